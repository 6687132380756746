/*
 * Builds a CAD document from DXF text in one forward pass. The text is a run of code/value pairs;
 * Carga walks them section by section, gathers a group 0 and the pairs after it into a Registro,
 * and construye turns entity records into document entities. Sections act in file order, because
 * later ones lean on state left by earlier ones: the header fixes the text encoding, and the
 * blocks should stand before the inserts that name them. Failures surface as exceptions, so a
 * half-filled document is not returned.
 */
#include "libs/Vlm4_ZWCAD26x64/lee_documento_dxf.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <numbers>
#include <tuple>
#include <vector>

#include "common/errores.h"
#include "libs/Vlm4_Dxf_I/lector_dxf.h"
#include "libs/Vlm4_Dxf_I/pares_dxf.h"
#include "types/cp1252.h"

namespace vlm::cad {

namespace {

using dxf::dañado_dxf;
using dxf::recorta_dxf;

constexpr double RADIANES = std::numbers::pi / 180.0;

// Group codes whose value is a number, so that a damaged one is refused
// where it stands rather than read as zero.
bool es_numerico(int c) {
    // Codes outside these ranges, such as 1, 8 or 100, leave Par::numero at 0, so num() is of use
    // just for codes listed here.
    return (c >= 10 && c <= 99) || (c >= 110 && c <= 149) || (c >= 160 && c <= 179) || (c >= 210 && c <= 239) ||
           (c >= 270 && c <= 299) || (c >= 370 && c <= 389) || (c >= 400 && c <= 409) || (c >= 420 && c <= 429) ||
           (c >= 440 && c <= 469) || (c >= 1010 && c <= 1071);
}

// Tags are compared without case, as the CAD does.
bool misma_etiqueta(std::string_view a, std::string_view b) {
    // Folds a to z alone, byte by byte: "cota" matches "COTA", but an accented letter matches only
    // the same bytes.
    auto may = [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; };
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [&](char x, char y) { return may(x) == may(y); });
}

// valor is a view, not a copy, so the input bytes must outlive any record built from them.
struct Par {
    int codigo;
    std::string_view valor;
    double numero;
};

// One record: its group 0 and the pairs up to the next.
struct Registro {
    std::string tipo;
    std::int64_t linea = 0;
    std::vector<Par> pares;
    std::vector<Par> embebidos;  // an embedded object's ("101" on), a multi-line attribute's MTEXT

    // Returns the first pair with the code, or null. Entities that repeat a code, such as a
    // LWPOLYLINE with its many 10s, must walk pares themselves.
    const Par* busca(int c) const {
        for (const Par& p : pares)
            if (p.codigo == c) return &p;
        return nullptr;
    }
    // The default stands in for an absent group, not for a zero: an INSERT without 41 gets scale
    // 1, one with 41 = 0 keeps 0.
    double num(int c, double por_defecto = 0) const {
        const Par* p = busca(c);
        return p ? p->numero : por_defecto;
    }
    int entero(int c, int por_defecto = 0) const {
        const Par* p = busca(c);
        if (!p) return por_defecto;
        // Tested before rounding, and phrased as a negated "inside" so that a NaN, which fails
        // both comparisons, is refused as well.
        if (!(p->numero > -2147483648.0 && p->numero < 2147483648.0))
            dañado_dxf(linea, "número entero fuera de rango");
        return static_cast<int>(std::lround(p->numero));
    }
    // The codes of y and z lie 10 and 20 above that of x: punto(11) reads 11, 21 and 31. A missing
    // coordinate counts as 0.
    Punto punto(int c) const { return {num(c), num(c + 10), num(c + 20)}; }
};

// An entity drawn mirrored (its plane seen from below, extrusion 0,0,-1):
// its own X and Z axes point the other way from the world's.
bool en_espejo(const Registro& r) {
    // Group 230 defaults to 1, so a record without an extrusion is not mirrored.
    return r.num(230, 1) < 0 && std::fabs(r.num(210)) < 1e-12 && std::fabs(r.num(220)) < 1e-12;
}

// fmod keeps the sign of its argument, hence the added turn: -90 gives 270, and 450 gives 90.
double en_grados_360(double g) {
    g = std::fmod(g, 360.0);
    return g < 0 ? g + 360 : g;
}

class Carga {
public:
    Carga(std::string_view bytes, Document& doc) : p_(bytes, sin_avance_), doc_(doc) {}

    // Expects each section reader to stop on ENDSEC or EOF without consuming it. ENDSEC is
    // consumed here, while EOF is left for the top of the loop, which needs to see it to accept
    // the file.
    void lee() {
        bool eof = false;
        while (p_.hay()) {
            if (p_.es(0, "EOF")) {
                eof = true;
                break;
            }
            if (!p_.es(0, "SECTION")) {
                p_.avanza();
                continue;
            }
            p_.avanza();
            // The pair is not skipped: the loop looks at it again, since it may itself be a new
            // SECTION or the EOF.
            if (!p_.hay() || p_.codigo() != 2) continue;
            const std::string seccion(recorta_dxf(p_.valor()));
            p_.avanza();
            if (seccion == "HEADER") cabecera();
            else if (seccion == "TABLES") tablas();
            else if (seccion == "BLOCKS") bloques();
            else if (seccion == "ENTITIES") entidades(doc_.ModelSpace(), true);
            else salta_seccion();
            if (p_.es(0, "ENDSEC")) p_.avanza();
        }
        // Running out of pairs before EOF means a cut file, which is refused even if what was read
        // made sense.
        if (!eof) dañado_dxf(p_.lineas(), "el fichero termina sin EOF");
    }

private:
    bool fin_de_seccion() const { return !p_.hay() || p_.es(0, "ENDSEC") || p_.es(0, "EOF"); }
    void salta_seccion() {
        while (!fin_de_seccion()) p_.avanza();
    }

    // The record at the scanner, which must stand on a group 0.
    // Another object's groups inside the record are not the record's: an
    // application's group "102 {NAME" to its "102 }" is passed over, and an
    // embedded object ("101" to the record's end) is kept apart.
    Registro registro() {
        Registro r;
        r.tipo = std::string(recorta_dxf(p_.valor()));
        r.linea = p_.linea();
        p_.avanza();
        bool en_grupo = false, embebido = false;
        while (p_.hay() && p_.codigo() != 0) {
            const int c = p_.codigo();
            const std::string_view v = recorta_dxf(p_.valor());
            // The 102 pairs themselves are dropped too. Inside an embedded object they have no
            // such meaning here and are kept with its other pairs.
            if (c == 102 && !embebido) {
                if (!en_grupo && v.substr(0, 1) == "{") en_grupo = true;
                else if (en_grupo && v.substr(0, 1) == "}") en_grupo = false;
                p_.avanza();
                continue;
            }
            // Never reset within the record: from the 101 on, pairs go to embebidos, so the
            // embedded text's own 10, 40 or 1 cannot be taken for the record's.
            if (c == 101 && !en_grupo) embebido = true;
            if (!en_grupo) {
                // Stored untrimmed, because blanks at the ends of a text are part of it; nombre()
                // trims when a name is wanted.
                Par par{c, p_.valor(), 0};
                if (es_numerico(par.codigo)) par.numero = p_.numero();
                (embebido ? r.embebidos : r.pares).push_back(par);
            }
            p_.avanza();
        }
        return r;
    }

    // Gives UTF-8 in both cases. A header without $ACADVER leaves utf8_ false, so its texts are
    // converted from cp1252.
    std::string texto(std::string_view v) const {
        return utf8_ ? std::string(v) : vlm::cp1252_a_utf8(v);
    }
    std::string nombre(const Registro& r, int c) const {
        const Par* p = r.busca(c);
        return p ? texto(recorta_dxf(p->valor)) : std::string();
    }
    // Unlike nombre(), keeps the blanks at both ends, as drawn texts need.
    std::string cadena(const Registro& r, int c) const {
        const Par* p = r.busca(c);
        return p ? texto(p->valor) : std::string();
    }

    void cabecera() {
        while (!fin_de_seccion()) {
            if (p_.codigo() == 9 && recorta_dxf(p_.valor()) == "$ACADVER") {
                p_.avanza();
                if (p_.hay() && p_.codigo() == 1) {
                    // With the length fixed at six, comparing as text orders the versions:
                    // "AC1015" comes before "AC1021" and is read as cp1252, "AC1032" comes after
                    // and is UTF-8.
                    const std::string v(recorta_dxf(p_.valor()));
                    // From 2007 on a DXF is UTF-8; before, the Windows code page.
                    utf8_ = v.size() == 6 && v.compare(0, 2, "AC") == 0 && v >= "AC1021";
                }
                // The scanner may already stand on the next variable's group 9, so nothing is
                // skipped here; a value pair is passed over on the next turn.
                continue;
            }
            if (p_.codigo() == 9 && (recorta_dxf(p_.valor()) == "$LIMMIN" || recorta_dxf(p_.valor()) == "$LIMMAX")) {
                // Slots 0 and 1 hold the minimum x and y, 2 and 3 the maximum: a $LIMMAX of 420,
                // 297 sets limites_[2] = 420 and limites_[3] = 297.
                const std::size_t k = recorta_dxf(p_.valor()) == "$LIMMIN" ? 0 : 2;
                p_.avanza();
                for (; p_.hay() && (p_.codigo() == 10 || p_.codigo() == 20); p_.avanza())
                    limites_[k + (p_.codigo() == 20 ? 1 : 0)] = p_.numero();
                con_limites_ = true;
                continue;
            }
            p_.avanza();
        }
        // Without either variable the document keeps the limits it was created with.
        if (con_limites_) doc_.Limits(limites_);
    }

    void tablas() {
        while (!fin_de_seccion()) {
            if (p_.codigo() != 0) {
                p_.avanza();
                continue;
            }
            // Consumes the whole record, leaving the scanner on the next group 0. The record that
            // opens a table has type TABLE, so it is not mistaken for a LAYER or STYLE entry.
            const Registro r = registro();
            if (r.tipo == "LAYER") {
                const std::string n = nombre(r, 2);
                if (n.empty()) continue;
                LayerCad& c = doc_.Layers().Add(n);
                const int color = r.entero(62, 7);
                c.LayerOn = color >= 0;
                // The sign is the on/off switch and the magnitude the colour: -3 is an off layer
                // of colour 3. Magnitudes outside 1 to 255 become 7.
                c.Color = std::abs(color) >= 1 && std::abs(color) <= 255 ? std::abs(color) : 7;
                if (const std::string t = nombre(r, 6); !t.empty()) c.Linetype = t;
            } else if (r.tipo == "STYLE") {
                const std::string n = nombre(r, 2);
                if (n.empty()) continue;  // shape files have a style without a name
                TextStyle& t = doc_.TextStyles().Add(n);
                t.fontFile = nombre(r, 3);
                t.Height = r.num(40);
            }
        }
    }

    void bloques() {
        while (!fin_de_seccion()) {
            if (!p_.es(0, "BLOCK")) {
                p_.avanza();
                continue;
            }
            const Registro r = registro();
            const std::string n = nombre(r, 2);
            // The layout blocks hold paper space and the model space's own copy.
            const bool propio = !n.empty() && n[0] != '*';
            // Add may meet a block that an earlier reference created empty, so it must hand back
            // that same block. The pointer is used while entidad may add further blocks, so adding
            // must not move existing ones.
            BlockContainer* b = propio ? &doc_.Blocks().Add(r.punto(10), n) : nullptr;
            // Sets the origin again because a block created by a forward reference was given
            // 0,0,0. Its definition has now come, so it is no longer owed.
            if (b) b->Origin(r.punto(10)), adelantados_.erase(b->Name());
            while (!fin_de_seccion() && !p_.es(0, "ENDBLK")) {
                if (p_.codigo() != 0) {
                    p_.avanza();
                    continue;
                }
                // Both branches consume at least one record, which keeps the loop moving; for a
                // skipped block the content is read and dropped.
                if (b) entidad(*b, false);
                else registro();
            }
            // Read as a record so that the pairs ENDBLK carries go with it.
            if (p_.es(0, "ENDBLK")) registro();
        }
        // Can be judged only once the section is over, since a definition may be its last block.
        // The block named is the first in name order, not in file order.
        if (!adelantados_.empty())
            dañado_dxf(adelantados_.begin()->second, "no existe el bloque " + adelantados_.begin()->first);
    }

    void entidades(BlockContainer& destino, bool modelo) {
        while (!fin_de_seccion()) {
            if (p_.codigo() != 0) {
                p_.avanza();
                continue;
            }
            entidad(destino, modelo);
        }
    }

    // The records that follow a POLYLINE or an INSERT, up to their SEQEND.
    std::vector<Registro> secuencia(const char* tipo) {
        // Stops at the first record of another type, so a missing SEQEND costs nothing: that
        // record stays for the caller.
        std::vector<Registro> v;
        while (p_.hay() && p_.codigo() == 0 && recorta_dxf(p_.valor()) == tipo) v.push_back(registro());
        if (p_.es(0, "SEQEND")) registro();
        return v;
    }

    LayerCad& capa(const std::string& n) {
        // An entity on a layer the table lacks: the CAD makes the layer.
        return doc_.Layers().Add(n.empty() ? "0" : n);
    }

    void comunes(Entity& e, const Registro& r) {
        // Takes the name from the layer itself, so the entity carries the table's spelling.
        e.Layer(capa(nombre(r, 8)).Name);
        const int color = r.entero(62, PorCapa);
        // A negative colour or one above PorCapa falls back to PorCapa, as does an absent one.
        e.Color(color >= 0 && color <= PorCapa ? color : PorCapa);
        if (const std::string t = nombre(r, 6); !t.empty()) e.Linetype(t);
    }
    void estilo(Entity& e, const Registro& r) {
        const std::string s = nombre(r, 7);
        if (s.empty()) return;
        e.StyleName(doc_.TextStyles().Add(s).Name);
    }

    void entidad(BlockContainer& b, bool modelo) {
        const Registro r = registro();
        std::vector<Registro> siguen;
        // The followers are read before the paper-space test below; otherwise a discarded POLYLINE
        // would leave its VERTEX records to be taken as entities of their own.
        if (r.tipo == "POLYLINE") siguen = secuencia("VERTEX");
        else if (r.tipo == "INSERT" && r.entero(66) == 1) siguen = secuencia("ATTRIB");
        if (modelo && r.entero(67) == 1) return;  // paper space
        try {
            // Errors raised by the document know nothing of the file, so they are raised again
            // with the record's line and type.
            construye(b, r, siguen, !modelo);
        } catch (const Error& e) {
            dañado_dxf(r.linea, std::string(e.what()) + " (" + r.tipo + ")");
        }
    }

    // For arcs and circles, whose centre is given in their own plane: 5,2,1 in a mirrored one is
    // -5,2,-1 in the world.
    static Punto centro(const Registro& r) {
        const Punto c = r.punto(10);
        return en_espejo(r) ? Punto{-c[0], c[1], -c[2]} : c;
    }

    void construye(BlockContainer& b, const Registro& r, const std::vector<Registro>& siguen, bool en_bloque) {
        const std::string& t = r.tipo;
        Entity* e = nullptr;
        if (t == "POINT") {
            e = &b.AddPoint(r.punto(10));
        } else if (t == "LINE") {
            e = &b.AddLine(r.punto(10), r.punto(11));
        } else if (t == "LWPOLYLINE") {
            std::vector<double> xy;
            std::vector<double> bultos;
            for (const Par& p : r.pares) {
                // A 10 opens a vertex with y and bulge at 0, and the 20 and 42 that follow amend
                // the last one. Pairs 10=1, 20=2, 42=0.5, 10=4, 20=6 give xy {1,2,4,6} and bultos
                // {0.5,0}, so the two lists stay in step.
                if (p.codigo == 10) xy.push_back(p.numero), xy.push_back(0), bultos.push_back(0);
                else if (p.codigo == 20 && !xy.empty()) xy.back() = p.numero;
                else if (p.codigo == 42 && !bultos.empty()) bultos.back() = p.numero;
            }
            const double s = en_espejo(r) ? -1 : 1;
            for (std::size_t i = 0; i < xy.size(); i += 2) xy[i] *= s;
            e = &b.AddLightWeightPolyline(xy);
            // Mirroring x reverses the sense of turn, so the bulge changes sign along with x and
            // the elevation.
            for (std::size_t i = 0; i < bultos.size(); ++i) e->SetBulge(static_cast<int>(i), s * bultos[i]);
            e->Closed((r.entero(70) & 1) != 0);
            e->Elevation(s * r.num(38));
        } else if (t == "POLYLINE") {
            const int flags = r.entero(70);
            std::vector<double> xyz;
            std::vector<double> bultos;
            const bool malla = (flags & 64) != 0;
            for (const Registro& v : siguen) {
                // A polyface mesh's face records carry no place.
                if (malla && (v.entero(70) & 64) == 0) continue;
                const Punto q = v.punto(10);
                xyz.insert(xyz.end(), q.begin(), q.end());
                bultos.push_back(v.num(42));
            }
            if (malla) {
                e = &b.AddPolyfaceMesh(xyz);
            } else if (flags & 8) {
                // Vertices of a 3D polyline are taken as world coordinates: no mirroring, and
                // their bulges are unused.
                e = &b.Add3DPoly(xyz);
                e->Closed((flags & 1) != 0);
            } else {
                const double s = en_espejo(r) ? -1 : 1;
                for (std::size_t i = 0; i < xyz.size(); i += 3) xyz[i] *= s;
                e = &b.AddPolyline(xyz);
                for (std::size_t i = 0; i < bultos.size(); ++i) e->SetBulge(static_cast<int>(i), s * bultos[i]);
                e->Closed((flags & 1) != 0);
                e->Elevation(s * r.num(30));
            }
        } else if (t == "ARC") {
            // For a mirrored arc from 10 to 60 degrees the ends become 180-60 = 120 and 180-10 =
            // 170. The pair is computed whole before it is assigned, so the new a0 does not leak
            // into a1.
            double a0 = r.num(50), a1 = r.num(51);
            // Seen from above a mirrored arc runs the other way.
            if (en_espejo(r)) std::tie(a0, a1) = std::pair(en_grados_360(180 - a1), en_grados_360(180 - a0));
            e = &b.AddArc(centro(r), r.num(40), a0 * RADIANES, a1 * RADIANES);
        } else if (t == "CIRCLE") {
            e = &b.AddCircle(centro(r), r.num(40));
        } else if (t == "TEXT") {
            e = &b.AddText(cadena(r, 1), r.punto(10), r.num(40));
            e->Rotation(r.num(50) * RADIANES);
            estilo(*e, r);
        } else if (t == "MTEXT") {
            // A multiline text as one text: its words run on through the
            // 250-character pieces of group 3 before the last one, group 1,
            // read as the file reader reads them.
            std::string palabras;
            for (const Par& p : r.pares)
                if (p.codigo == 3) palabras += texto(p.valor);
            palabras += cadena(r, 1);
            e = &b.AddText(dxf::Texto_Plano_Mtext(palabras), r.punto(10), r.num(40));
            const double dx = r.num(11), dy = r.num(21);
            // Group 50 wins when present, even at 0. Otherwise the direction vector gives the
            // angle, already in radians: 11=0, 21=1 is a quarter turn.
            e->Rotation(r.busca(50) ? r.num(50) * RADIANES : (dx != 0 || dy != 0 ? std::atan2(dy, dx) : 0));
            estilo(*e, r);
        } else if (t == "3DFACE") {
            e = &b.Add3DFace(r.punto(10), r.punto(11), r.punto(12), r.punto(13));
        } else if (t == "ATTDEF") {
            e = &b.AddAttribute(r.num(40), r.punto(10), cadena(r, 3), nombre(r, 2), cadena(r, 1));
            e->Rotation(r.num(50) * RADIANES);
            estilo(*e, r);
        } else if (t == "INSERT") {
            const std::string bloque = nombre(r, 2);
            // A block may refer to one defined further on: it stands empty
            // until its definition comes, which must come.
            if (en_bloque && !bloque.empty() && !doc_.Blocks().Existe(bloque))
                adelantados_.emplace(doc_.Blocks().Add({0, 0, 0}, bloque).Name(), r.linea);
            e = &b.InsertBlock(r.punto(10), bloque, r.num(41, 1), r.num(42, 1), r.num(43, 1), r.num(50) * RADIANES);
            // Each attribute as the CAD left it: value, place, height and angle.
            // One the block does not define is kept all the same.
            auto atributos = e->GetAttributes();
            for (const Registro& a : siguen) {
                const std::string etiqueta = nombre(a, 2);
                auto d = std::find_if(atributos.begin(), atributos.end(),
                                      [&](const Entity* x) { return misma_etiqueta(x->TagString(), etiqueta); });
                Entity* at = nullptr;
                // A matched attribute leaves the list, so a second one with the same tag pairs
                // with the next definition, not the same one again.
                if (d != atributos.end()) at = *d, atributos.erase(d);
                else at = &e->AppendAttribute(etiqueta, "", a.punto(10), a.num(40));
                comunes(*at, a);
                // A multi-line attribute's value is its embedded MTEXT's (its
                // own group 1 may hold the first line alone).
                std::string valor;
                // Two passes, pieces of group 3 first and group 1 after, put the words in order
                // wherever the 1 stands.
                for (const Par& p : a.embebidos)
                    if (p.codigo == 3) valor += texto(p.valor);
                bool con_texto = !valor.empty();
                for (const Par& p : a.embebidos)
                    if (p.codigo == 1) valor += texto(p.valor), con_texto = true;
                // con_texto is also set by an empty group 1, so an embedded value that is truly
                // empty is kept and the attribute's own text is not used instead.
                at->TextString(con_texto ? dxf::Texto_Plano_Mtext(valor) : cadena(a, 1));
                at->InsertionPoint(a.punto(10));
                at->Height(a.num(40));
                at->Rotation(a.num(50) * RADIANES);
                estilo(*at, a);
            }
        } else {
            e = &b.AddOther(t);
        }
        // Reached with e set by whichever branch ran, so unknown kinds get their layer, colour and
        // linetype too.
        comunes(*e, r);
    }

    // Must stay declared before p_, whose constructor receives it: members are built in
    // declaration order.
    const dxf::Avance_Dxf sin_avance_;
    dxf::Pares_Dxf p_;
    Document& doc_;
    bool utf8_ = false;
    bool con_limites_ = false;
    std::array<double, 4> limites_{};
    std::map<std::string, std::int64_t> adelantados_;  // block name, line of the first reference
};

}  // namespace

std::unique_ptr<Document> Lee_Texto_Documento_Dxf(std::string_view bytes, const std::string& nombre) {
    // The mark would otherwise stick to the first group code and spoil it as a number.
    if (bytes.substr(0, 3) == "\xEF\xBB\xBF") bytes.remove_prefix(3);
    auto doc = std::make_unique<Document>(nombre);
    Carga(bytes, *doc).lee();
    return doc;
}

std::unique_ptr<Document> Lee_Documento_Dxf(const std::string& ruta) {
    // Binary, so that the bytes reach the scanner without line-end translation.
    std::ifstream f(ruta, std::ios::binary);
    if (!f) throw vlm::VbError(53, "No se puede abrir el fichero " + ruta, "Vlm4_ZWCAD26x64");
    const std::string bytes((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    // A read that fails midway ends the iteration just like the end of the file, so it has to be
    // asked for afterwards.
    if (f.bad()) throw vlm::VbError(57, "Error al leer el fichero " + ruta, "Vlm4_ZWCAD26x64");
    return Lee_Texto_Documento_Dxf(bytes, std::filesystem::path(ruta).filename().string());
}

}  // namespace vlm::cad
