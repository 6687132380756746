/*
 * Builds or refreshes the longitudinal profile drawing of the current work from its cross sections
 * and hands back the drawing's index. Clo_Crea_Lon_Rasante collects the sections, brings grade
 * line and superelevation data up to date, then composes points, polylines and texts in local
 * containers and moves them into the drawing at the end. Before the eight fixed layers are
 * rewritten, propio_de copies out what lies on other layers, and añade_propio puts it back behind
 * the new content with layers and vertices renumbered. Modo_Obra is shared state that decides
 * whether an earthwork run is being drawn and which solid cuts appear.
 */
#include "app/roads/rasante/longitudinal_obra.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <string>

#include "app/core/model/arbol.h"
#include "app/core/model/clases.h"
#include "app/core/model/dibujos.h"
#include "app/core/model/estado.h"
#include "app/core/servicios/reinicio.h"
#include "app/roads/alineacion/obra_completa.h"
#include "app/roads/alineacion/parametros_obra.h"
#include "app/roads/peralte/peralte.h"
#include "app/roads/rasante/rasante_obra.h"
#include "common/errores.h"
#include "common/texto.h"

namespace vlm::roads {

namespace {

// Red sits in the lowest byte, then green, then blue: rgb(128, 128, 0) gives 128 + 32768 = 32896.
constexpr std::int32_t rgb(int r, int g, int b) { return r + 256 * g + 65536 * b; }

struct Capa_Fija {
    const char* nombre;
    std::int32_t color;
};
constexpr Capa_Fija kCapas[8] = {{"Terreno", rgb(0, 255, 0)},         {"Rasante Vertical", rgb(255, 0, 0)},
                                 {"Puntos Singulares", rgb(255, 255, 255)}, {"BIM", rgb(255, 0, 0)},
                                 {"Peralte Izq", rgb(0, 255, 255)},   {"Peralte Dch", rgb(0, 255, 0)},
                                 {"Peralte Eje", rgb(128, 128, 0)},   {"Curvatura", rgb(0, 0, 255)}};

// Where the drawing's parts are written: the current drawing's while the
// record is the one on screen, else the record's own.
struct Destino {
    // References, not copies: assigning through them changes the drawing itself, and they must not
    // outlive the record they were bound to.
    u_Puntos& Pt;
    u_Conexiones& Cn;
    u_Texto& TeX;
    u_Capas& Cp;
    u_Zoom1& Zm;
    T_Puntos& Pun;
    T_Polilineas& Pols;
};

// d must be a valid index of Dibujos.D. A record with an active Prestado is also redirected to
// Dibujo_Actual, even when it is not drawing Dibujos.a. In a stored record the zoom, point and
// polyline settings sit one level deeper, in Pr.
Destino destino_de(std::int32_t d) {
    auto& r = Dibujos.D[static_cast<std::size_t>(d)];
    if (d == Dibujos.a || r.Prestado.activo())
        return {Dibujo_Actual.Pt, Dibujo_Actual.Cn, Dibujo_Actual.TeX, Dibujo_Actual.Cp,
                Dibujo_Actual.Zm, Dibujo_Actual.Pun, Dibujo_Actual.Pols};
    return {r.Pt, r.Cn, r.TeX, r.Cp, r.Pr.Zm, r.Pr.Pun, r.Pr.Pols};
}

// Whether layer k of the drawing is one the rebuild does not own.
bool capa_propia(const u_Capas& Cp, std::int32_t k) {
    // An index outside the layer table, 0 included, counts as not the user's, so whatever lies on
    // it is not carried over.
    if (k < 1 || k > Cp.nocap || k > Cp.Capas.UBound()) return false;
    const std::string& n = Cp.Capas[static_cast<std::size_t>(k)].Nombre;
    return std::none_of(std::begin(kCapas), std::end(kCapas), [&](const Capa_Fija& f) { return n == f.nombre; });
}

// Whether a polyline type is one the rebuild draws itself.
bool tipo_de_la_obra(std::int32_t t) {
    // Type 0, which the rebuild gives to an empty grade line, is not in the list; that polyline is
    // left out of the kept ones because it has no vertices and its layer bears a fixed name.
    return t == -300 || t == -400 || t == -77 || t == -72 || t == -401 || (t >= -105 && t <= -101);
}

// The user's polylines and texts of the longitudinal drawing, with their
// points and their layers.
struct Propio {
    // Runs parallel to capa_antes: entry i of both describes the same layer, which becomes layer 9
    // + i in the rebuilt drawing.
    std::vector<udt_capa> capas;
    std::vector<std::int32_t> capa_antes;  // the old index of each kept layer
    u_Puntos P;                            // 0-based copies of the points used
    std::vector<udt_Conexion> C;           // vertices index P from 1
    std::vector<T_Texto> T;
};

// Must run before the fixed layers are written, because it recognises the user's layers by the
// names they have at that moment; a user layer at index 3 would already be called "Puntos
// Singulares" afterwards. The result holds copies, so it survives the replacement of the drawing's
// parts.
Propio propio_de(const Destino& D) {
    Propio r;
    // ReDim(0) leaves a filler element 0, so the first push_back lands at index 1 and nPtos stays
    // equal to the last index of each list.
    for (auto* a : {&r.P.X, &r.P.Y, &r.P.z}) a->ReDim(0);
    for (auto* a : {&r.P.Nmb, &r.P.Codigo, &r.P.Inform}) a->ReDim(0);
    r.P.CapaP.ReDim(0);
    // Notes a layer once, in order of first use; that order fixes its new number.
    auto capa = [&](std::int32_t k) {
        for (std::size_t i = 0; i < r.capa_antes.size(); ++i)
            if (r.capa_antes[i] == k) return;
        r.capa_antes.push_back(k);
        r.capas.push_back(D.Cp.Capas[static_cast<std::size_t>(k)]);
    };
    // Maps an old point number to its number in r.P, 0 meaning not copied yet. A point shared by
    // two polylines is therefore copied once and stays shared.
    std::vector<std::int32_t> nuevo(static_cast<std::size_t>(std::max(D.Pt.nPtos, 0)) + 1, 0);
    for (std::int32_t j = 1; j <= D.Cn.NoPoli && j <= D.Cn.Cn.UBound(); ++j) {
        const auto& c = D.Cn.Cn[static_cast<std::size_t>(j)];
        // The type is read from Ver[0], so a polyline whose vertex list has no elements has to be
        // rejected before that test.
        if (c.Ver.UBound() < 0 || c.nVer < 1 || tipo_de_la_obra(c.Ver[0]) || !capa_propia(D.Cp, c.Capa)) continue;
        capa(c.Capa);
        udt_Conexion k = c;
        for (std::int32_t i = 1; i <= c.nVer && i <= c.Ver.UBound(); ++i) {
            const std::int32_t q = c.Ver[static_cast<std::size_t>(i)];
            if (q < 1 || q > D.Pt.nPtos || q > D.Pt.X.UBound()) continue;
            auto& n = nuevo[static_cast<std::size_t>(q)];
            if (n == 0) {
                const auto s = static_cast<std::size_t>(q);
                n = ++r.P.nPtos;
                r.P.X.push_back(D.Pt.X[s]);
                r.P.Y.push_back(D.Pt.Y[s]);
                // The height, name, code, information and layer lists may be shorter than X; a
                // point beyond their end gets 0 or an empty text.
                r.P.z.push_back(s <= static_cast<std::size_t>(D.Pt.z.UBound()) ? D.Pt.z[s] : 0);
                r.P.Nmb.push_back(s <= static_cast<std::size_t>(D.Pt.Nmb.UBound()) ? D.Pt.Nmb[s] : "");
                r.P.Codigo.push_back(s <= static_cast<std::size_t>(D.Pt.Codigo.UBound()) ? D.Pt.Codigo[s] : "");
                r.P.Inform.push_back(s <= static_cast<std::size_t>(D.Pt.Inform.UBound()) ? D.Pt.Inform[s] : "");
                const std::int16_t cp = s <= static_cast<std::size_t>(D.Pt.CapaP.UBound()) ? D.Pt.CapaP[s] : 0;
                // The point's own layer may differ from its polyline's, so it is noted as well.
                // The old number is stored here and translated in añade_propio.
                if (capa_propia(D.Cp, cp)) capa(cp);
                r.P.CapaP.push_back(cp);
            }
            k.Ver[static_cast<std::size_t>(i)] = n;
        }
        r.C.push_back(std::move(k));
    }
    for (std::int32_t j = 1; j <= D.TeX.NoTex && j <= D.TeX.TeX.UBound(); ++j) {
        const auto& t = D.TeX.TeX[static_cast<std::size_t>(j)];
        if (!capa_propia(D.Cp, t.CAP)) continue;
        capa(t.CAP);
        r.T.push_back(t);
    }
    return r;
}

// The kept entities appended to the rebuilt parts, on their layers from 9 on.
void añade_propio(const Propio& r, u_Puntos& P, u_Conexiones& C, u_Texto& T, u_Capas& Cp) {
    // With nothing to carry over, the layer table keeps just its eight fixed entries.
    if (r.C.empty() && r.T.empty()) return;
    // New number of a kept layer, 0 if it was not kept. If old layers 12 and 10 were noted in that
    // order, 12 becomes 9 and 10 becomes 10.
    auto indice = [&](std::int32_t antes) -> std::int16_t {
        for (std::size_t i = 0; i < r.capa_antes.size(); ++i)
            if (r.capa_antes[i] == antes) return static_cast<std::int16_t>(9 + i);
        return 0;
    };
    Cp.nocap = 8 + static_cast<std::int32_t>(r.capas.size());
    Cp.Capas.ReDimPreserve(Cp.nocap);
    for (std::size_t i = 0; i < r.capas.size(); ++i) Cp.Capas[9 + i] = r.capas[i];
    // Offset for the kept vertices, taken before nPtos grows: after 40 rebuilt points, kept vertex
    // 3 becomes 43. It relies on the lists of P ending exactly at nPtos, since the copies are
    // appended with push_back.
    const std::int32_t base = P.nPtos;
    for (std::int32_t i = 1; i <= r.P.nPtos; ++i) {
        const auto s = static_cast<std::size_t>(i);
        P.X.push_back(r.P.X[s]);
        P.Y.push_back(r.P.Y[s]);
        P.z.push_back(r.P.z[s]);
        P.Nmb.push_back(r.P.Nmb[s]);
        P.Codigo.push_back(r.P.Codigo[s]);
        P.Inform.push_back(r.P.Inform[s]);
        const std::int16_t k = indice(r.P.CapaP[s]);
        // A kept layer takes its new number first; otherwise a fixed layer 1 to 8 keeps its own,
        // and anything else falls to layer 1. The order matters because a user layer may have had
        // an old number below 9.
        P.CapaP.push_back(k > 0 ? k : r.P.CapaP[s] >= 1 && r.P.CapaP[s] <= 8 ? r.P.CapaP[s] : std::int16_t{1});
    }
    P.nPtos += r.P.nPtos;
    for (const auto& c0 : r.C) {
        udt_Conexion c = c0;
        for (std::int32_t i = 1; i <= c.nVer && i <= c.Ver.UBound(); ++i)
            if (c.Ver[static_cast<std::size_t>(i)] > 0) c.Ver[static_cast<std::size_t>(i)] += base;
        c.Capa = indice(c.Capa);
        C.Cn.ReDimPreserve(++C.NoPoli);
        C.Cn[static_cast<std::size_t>(C.NoPoli)] = std::move(c);
    }
    for (const auto& t0 : r.T) {
        T_Texto t = t0;
        t.CAP = indice(t.CAP);
        T.TeX.ReDimPreserve(++T.NoTex);
        T.TeX[static_cast<std::size_t>(T.NoTex)] = std::move(t);
    }
}

}  // namespace

// One instance for the whole process, built on first use, so it can also be reached during static
// initialisation.
T_Modo_Obra& Modo_Obra() {
    static T_Modo_Obra m;
    return m;
}

namespace {
// A new process (or a test after another) starts without the last work's mode and files.
void Modo_Obra_Reinicia() { Modo_Obra() = T_Modo_Obra{}; }
// The constant exists for its initialiser, which registers the reset when the program's statics
// are set up.
const bool reinicio_registrado = vlm::Reinicio_Registra(&Modo_Obra_Reinicia);
}  // namespace

// Returns the index of the drawing in Dibujos, or 0 when the work has no end chainage, no section
// belongs to its axis, or an error stopped the build; hecho is set as the very last step for that
// reason.
std::int32_t Clo_Crea_Lon_Rasante() {
    auto& o = Obra_Actual();
    if (o.PK_Final == 0) return 0;
    std::int32_t hecho = 0;
    vlm::Atrapa("Clo_Crea_Lon_Rasante - Error nº ", [&] {
        // 2. The sections of the axis, by chainage.
        struct Sec {
            double pk, z;
        };
        std::vector<Sec> sec;
        for (std::int32_t j = 1; j <= Dibujos.N && j <= Dibujos.D.UBound(); ++j) {
            const auto& r = Dibujos.D[static_cast<std::size_t>(j)];
            const std::int32_t eje = r.Cb.Eje();
            if ((r.CLASE == "PERFIL" || r.CLASE == "PERF") && eje == o.Numero) sec.push_back({r.Cb.Pk, r.Cb.ZEje});
        }
        // Leaves before any drawing or shared list has been touched.
        if (sec.empty()) return;
        // The grade line the user drew or edited is what the rebuild keeps.
        bool igual = true;
        Clo_Rasante_Comprueba(igual);
        std::int32_t ras_pol = 0;
        double ras_longitud = 0;
        bool ras_kv = false;
        // Has to be asked before the polylines are replaced: a ras_pol other than 0 is what later
        // says that the drawing already had a grade line to draw again.
        Clo_Busca_Rasante(ras_pol, ras_longitud, ras_kv);
        // Stable, so sections with the same chainage keep the order of their drawings.
        std::stable_sort(sec.begin(), sec.end(), [](const Sec& a, const Sec& b) { return a.pk < b.pk; });
        auto& ras = Rasante_Obra();
        ras.Sec_PK.clear();
        ras.Sec_Z.clear();
        for (const auto& s : sec) {
            ras.Sec_PK.push_back(s.pk);
            ras.Sec_Z.push_back(s.z);
        }
        // 3. The drawing, found or appended.
        const std::string nombre = "Rasante Eje " + std::to_string(o.Numero);
        std::int32_t d = 0;
        for (std::int32_t j = 1; j <= Dibujos.N && j <= Dibujos.D.UBound() && d == 0; ++j)
            if (Clo_Es_Rasante(j) && Dibujos.D[static_cast<std::size_t>(j)].CLASE == "LONGITUDINAL") d = j;
        const bool nuevo = d == 0;
        if (nuevo) {
            u_Velmora1 r;
            r.CLASE = "LONGITUDINAL";
            r.Nombre = nombre;
            // Fitted to its extent when it is first shown.
            r.Cb.Otro = "Redibuja";
            M_añade_Fichero(r);
            d = Dibujos.N;
        }
        // 4-6. Crown and superelevation.
        auto& pe = Peraltes();
        Clo_Propiedades_Peralte(true);
        Clo_Bombeo(false);
        Busca_Datos1("");
        // The value is written only if the data drawing was found and has at least 120 texts;
        // otherwise this step is skipped and the build goes on.
        if (Indice_Datos1 >= 1 && Indice_Datos1 <= Dibujos.D.UBound()) {
            auto& t = Dibujos.D[static_cast<std::size_t>(Indice_Datos1)].TeX.TeX;
            if (t.UBound() >= 120) t[120].X2 = std::fabs(pe.P.b);
        }
        double transicion = 30;
        Clo_Ver_Ptos_Singul(false, transicion);
        if (pe.P.Aplicar == 1) Clo_Peraltes_Calcula();
        Clo_Peraltes_Ordena();

        // Bound only now because d is still 0 for a new drawing until its record has been
        // appended.
        Destino D = destino_de(d);
        // 7. A grade alignment (-401) is kept.
        struct Pv {
            double x, y;
            std::string cod, nmb;
        };
        std::vector<Pv> alineacion;
        // Takes the first -401 polyline with a usable vertex, whatever its layer. propio_de
        // rejects that type, so the alignment is not carried over twice.
        for (std::int32_t j = 1; j <= D.Cn.NoPoli && j <= D.Cn.Cn.UBound() && alineacion.empty(); ++j) {
            const auto& c = D.Cn.Cn[static_cast<std::size_t>(j)];
            if (c.Ver.UBound() < 0 || c.Ver[0] != -401) continue;
            for (std::int32_t i = 1; i <= c.nVer && i <= c.Ver.UBound(); ++i) {
                const std::int32_t q = c.Ver[static_cast<std::size_t>(i)];
                if (q < 1 || q > D.Pt.nPtos || q > D.Pt.X.UBound()) continue;
                const auto s = static_cast<std::size_t>(q);
                alineacion.push_back({D.Pt.X[s], D.Pt.Y[s], D.Pt.Codigo[s], D.Pt.Nmb[s]});
            }
        }
        // What lies on the user's own layers (the grade line designed by
        // hand, with its alignment, on "Rasante_Final" and
        // "Rasante_Alineacion") is no part of the rebuild: it is carried over
        // as it was, its layers after the eight of the drawing.
        const Propio propio = propio_de(D);
        // 8. The layers.
        if (D.Cp.Capas.UBound() < 8) D.Cp.Capas.ReDimPreserve(8);
        D.Cp.nocap = std::max(D.Cp.nocap, 8);
        for (std::size_t k = 1; k <= 8; ++k) {
            D.Cp.Capas[k].Nombre = kCapas[k - 1].nombre;
            D.Cp.Capas[k].Color = kCapas[k - 1].color;
            D.Cp.Capas[k].activa = VTrue;
        }
        // Layers above 8 drop out of the count here; those in use were copied by propio_de, and
        // añade_propio raises the count again.
        D.Cp.nocap = 8;
        // 9. The named stations: the singular points, the ends named.
        std::vector<double> st_pk = o.Sing_PK;
        std::vector<std::string> st_tx = o.Sing_Rotulo;
        // Done on a copy, so the work's own labels stay as they are. Naming the ends also
        // guarantees they pass the filter for empty labels below; a single station ends up as
        // "FINAL".
        if (!st_tx.empty()) {
            st_tx.front() = "INICIO";
            st_tx.back() = "FINAL";
        }
        std::vector<std::size_t> nombradas;
        for (std::size_t i = 0; i < st_tx.size(); ++i)
            if (!st_tx[i].empty()) nombradas.push_back(i);
        // 10. What is drawn.
        // Drawn whenever the drawing has one (a plain recompute must not wipe
        // it) or the earthwork run has just made the first one.
        const bool con_rasante = !ras.Ras_PK.empty() && (ras_pol != 0 || Modo_Obra().Cubica);
        const auto S = static_cast<std::int32_t>(sec.size());
        const auto G = con_rasante ? static_cast<std::int32_t>(ras.Ras_PK.size()) : 0;
        const auto K = static_cast<std::int32_t>(nombradas.size());
        const auto& cortes = Modo_Obra().Cortes;
        const auto B = static_cast<std::int32_t>(cortes.size());
        const auto V = static_cast<std::int32_t>(alineacion.size());
        const bool diagramas = o.Ver.size() >= 3;
        // Without typical sections, superelevation or the earthwork run the
        // drawing shows no superelevation diagram; the lists themselves stay,
        // for the box-cut and the other readers of the work's superelevation.
        const bool sin_peralte = Clo_Secc_Hay() == 0 || pe.P.Aplicar == 0 || !Modo_Obra().Cubica;
        // Zero counts do not remove the diagram polylines, they leave them empty, so the polyline
        // numbering does not depend on the superelevation.
        const std::int32_t np = diagramas && !sin_peralte ? pe.n_p : 0, m = diagramas ? pe.n_cur() : 0;

        u_Puntos P;
        // Must equal the number of calls to punto below, which writes into lists of this size
        // without growing them. With S = 10, G = 4, K = 3, one cut, no alignment, np = 5 and m = 6
        // it is 10 + 4 + 3 + 2 + 15 + 12 = 46.
        const std::int32_t nP = S + G + K + 2 * B + V + (diagramas ? 3 * np + 2 * m : 0);
        P.nPtos = nP;
        for (auto* a : {&P.X, &P.Y, &P.z}) a->ReDim(nP);
        for (auto* a : {&P.Nmb, &P.Codigo, &P.Inform}) a->ReDim(nP);
        P.CapaP.ReDim(nP);
        std::int32_t k = 0;
        // Fills the next free point and returns its number, ready to be stored as a vertex.
        auto punto = [&](double x, double y, std::int16_t capa, const std::string& cod = "", const std::string& nmb = "") {
            const auto s = static_cast<std::size_t>(++k);
            P.X[s] = x;
            P.Y[s] = y;
            P.CapaP[s] = capa;
            P.Codigo[s] = cod;
            P.Nmb[s] = nmb;
            return k;
        };
        u_Conexiones C;
        // Terrain, grade line and singular points are the fixed three. Two cuts, an alignment and
        // the diagrams make 2 + 3 + 1 + 5 = 11.
        const std::int32_t nC = B + 3 + (V > 0 ? 1 : 0) + (diagramas ? 5 : 0);
        C.NoPoli = nC;
        C.Cn.ReDim(nC);
        // Element 0 of Ver carries the type and the vertices start at 1. The returned references
        // stay usable together because C.Cn already has its full size; it grows again only in
        // añade_propio, when they are no longer used.
        auto pol = [&](std::int32_t j, std::int32_t tipo, std::int32_t capa, std::int32_t n) -> udt_Conexion& {
            auto& c = C.Cn[static_cast<std::size_t>(j)];
            c.nVer = n;
            c.Ver.ReDim(n);
            c.Ver[0] = tipo;
            c.Capa = capa;
            return c;
        };
        // 11. The terrain line.
        double zmin = sec.front().z, zmax = sec.front().z;
        auto& terreno = pol(1, -300, 1, S);
        for (std::int32_t i = 1; i <= S; ++i) {
            const auto& s = sec[static_cast<std::size_t>(i - 1)];
            terreno.Ver[static_cast<std::size_t>(i)] = punto(s.pk, s.z, 1);
            zmin = std::min(zmin, s.z);
            zmax = std::max(zmax, s.z);
        }
        // 12. The grade line.
        auto& rasante = pol(2, con_rasante ? -400 : 0, 2, G);
        // The grade line widens the height range too, so the singular points and diagrams are
        // placed clear below both lines. Without a grade line G is 0 and polyline 2 stays as an
        // empty placeholder.
        for (std::int32_t j = 1; j <= G; ++j) {
            const auto q = static_cast<std::size_t>(j - 1);
            const std::string texto = q < ras.Ras_Texto.size() ? ras.Ras_Texto[q] : std::string();
            rasante.Ver[static_cast<std::size_t>(j)] = punto(ras.Ras_PK[q], ras.Ras_Z[q], 2, texto);
            zmin = std::min(zmin, ras.Ras_Z[q]);
            zmax = std::max(zmax, ras.Ras_Z[q]);
        }
        // 13. The singular points and their names.
        const double base = zmin - (zmax - zmin) / 2;
        u_Texto T;
        T.NoTex = K;
        T.TeX.ReDim(K);
        auto& singulares = pol(3, -77, 3, K);
        singulares.col = 0;
        for (std::int32_t i = 1; i <= K; ++i) {
            const std::size_t e = nombradas[static_cast<std::size_t>(i - 1)];
            // base lies half the height range under the lowest point: lines between 100 and 120
            // give 90, with the label's anchor points at 91 and 90.
            singulares.Ver[static_cast<std::size_t>(i)] = punto(st_pk[e], base, 3);
            auto& t = T.TeX[static_cast<std::size_t>(i)];
            t.Text = st_tx[e];
            t.CAP = 3;
            t.X1 = t.X2 = t.X3 = st_pk[e];
            t.Y1 = t.Y2 = base + 1;
            t.Y3 = base;
            t.Angl = -100;
            t.Alto = 3;
            t.Tipo = "1";
        }
        // 14. The cuts of 3D solids.
        for (std::int32_t i = 1; i <= B; ++i) {
            const auto& c = cortes[static_cast<std::size_t>(i - 1)];
            auto& p = pol(3 + i, -72, 4, 2);
            p.col = c.Color;
            p.Ver[1] = punto(c.X1, c.Y1, 4);
            p.Ver[2] = punto(c.X2, c.Y2, 4);
        }
        // Last polyline number used so far; the alignment advances it, so the diagrams follow
        // without a gap whether or not there is one.
        std::int32_t j = 3 + B;
        // 15. The kept grade alignment.
        if (V > 0) {
            auto& p = pol(++j, -401, 0, V);
            for (std::int32_t i = 1; i <= V; ++i) {
                const auto& a = alineacion[static_cast<std::size_t>(i - 1)];
                p.Ver[static_cast<std::size_t>(i)] = punto(a.x, a.y, 4, a.cod, a.nmb);
            }
        }
        // 16. The superelevation and curvature diagrams under the profile.
        if (diagramas) {
            auto& cero_c = pol(j + 1, -105, 7, m);
            auto& curv = pol(j + 2, -104, 8, m);
            auto& cero_p = pol(j + 3, -103, 7, np);
            auto& dch = pol(j + 4, -102, 6, np);
            auto& izq = pol(j + 5, -101, 5, np);
            auto rotulo = [](double v) { return Trim(S_FM(v, 2)) + "%"; };
            for (std::int32_t i = 1; i <= np; ++i) {
                const auto s = static_cast<std::size_t>(i);
                // Drawn at a tenth of its value around the zero line at base - 10: with base 90, a
                // value of 7 lies at 80.7 over a zero line at 80. The label shows the undivided
                // value.
                izq.Ver[s] = punto(pe.PK_Izq[s], pe.V_Izq[s] / 10 + base - 10, 5, rotulo(pe.V_Izq[s]));
            }
            for (std::int32_t i = 1; i <= np; ++i) {
                const auto s = static_cast<std::size_t>(i);
                dch.Ver[s] = punto(pe.PK_Dch[s], pe.V_Dch[s] / 10 + base - 10, 6, rotulo(pe.V_Dch[s]));
            }
            // The zero line takes its chainages from the right-hand list and serves both sides.
            for (std::int32_t i = 1; i <= np; ++i) cero_p.Ver[static_cast<std::size_t>(i)] = punto(pe.PK_Dch[static_cast<std::size_t>(i)], base - 10, 7);
            for (std::int32_t i = 1; i <= m; ++i) {
                const auto s = static_cast<std::size_t>(i);
                // Curvature is doubled around its own zero line at base - 5: with base 90, a value
                // of 1 lies at 87. Points of zero curvature carry no label.
                curv.Ver[s] = punto(pe.Cur_PK[s], 2 * pe.Cur_V[s] + base - 5, 8, pe.Cur_V[s] != 0 ? pe.Cur_Rot[s] : "");
            }
            for (std::int32_t i = 1; i <= m; ++i) cero_c.Ver[static_cast<std::size_t>(i)] = punto(pe.Cur_PK[static_cast<std::size_t>(i)], base - 5, 7);
        }
        // Comes after the last call to punto, since it appends behind the filled points, and
        // before the moves below, which empty P, C and T.
        añade_propio(propio, P, C, T, D.Cp);
        D.Pt = std::move(P);
        D.Cn = std::move(C);
        D.TeX = std::move(T);
        // 17. Display.
        D.Pols.DibujaPol = 1;
        D.Pun.posNum = 1;
        D.Zm.Def_Vert = 5;
        if (nuevo) {
            // Only a new drawing has EE set; on a refresh the existing value is left alone.
            D.Zm.EE = -1;
            Arbol_de_Trabajo();
        }
        hecho = d;
    }, vlm::informe_errores);
    return hecho;
}

}  // namespace vlm::roads
