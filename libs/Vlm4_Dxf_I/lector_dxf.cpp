#include "libs/Vlm4_Dxf_I/lector_dxf.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <unordered_map>

#include "common/errores.h"
#include "common/texto.h"
#include "libs/Vlm4_Dxf_I/pares_dxf.h"
#include "libs/Vlm4_Sis/colores.h"
#include "types/cp1252.h"

namespace vlm::dxf {

namespace {

using Pares = Pares_Dxf;
constexpr auto recorta = recorta_dxf;
constexpr double kPi = 3.14159265358979323846;

// MTEXT's inline formatting: "\P" a new paragraph and "\N" a new column
// (a blank here, a plan text being one line), one-letter codes and codes
// with a value ("\H2.5;") dropped, a stack "\S1/2;" as its parts, groups
// "{}" dropped, "\\", "\{" and "\}" kept as characters, "%%d", "%%p" and
// "%%c" as their signs. The caret notation comes first: "^J" (a line feed),
// "^I" (a tab) and the other control characters are blanks, "^ " a caret.
std::string texto_plano_mtext(std::string_view entrada) {
    std::string s;
    s.reserve(entrada.size());
    for (std::size_t i = 0; i < entrada.size(); ++i) {
        const char c = entrada[i];
        if (c == '^' && i + 1 < entrada.size()) {
            const char k = entrada[i + 1];
            if (k == ' ') { s += '^'; ++i; continue; }
            if (k >= '@' && k <= '_') { s += ' '; ++i; continue; }
        }
        s += static_cast<unsigned char>(c) < 0x20 ? ' ' : c;
    }
    std::string o;
    o.reserve(s.size());
    for (std::size_t i = 0; i < s.size(); ++i) {
        const char c = s[i];
        if (c == '{' || c == '}') continue;
        if (c == '%' && i + 2 < s.size() && s[i + 1] == '%') {
            switch (s[i + 2]) {
                case 'd': case 'D': o += "\xC2\xB0"; break;
                case 'p': case 'P': o += "\xC2\xB1"; break;
                case 'c': case 'C': o += "\xC3\x98"; break;
                default: o.append(s, i, 3);
            }
            i += 2;
            continue;
        }
        if (c != '\\') {
            o += c;
            continue;
        }
        if (i + 1 >= s.size()) break;
        const char k = s[++i];
        switch (k) {
            case 'P': case 'N': case '~': o += ' '; break;
            case '\\': case '{': case '}': o += k; break;
            case 'X': case 'L': case 'l': case 'O': case 'o': case 'K': case 'k': break;
            default: {
                // A code with a value runs to its ';'; without one it is no
                // code, and its characters stay.
                const std::size_t f = s.find(';', i);
                if (f == std::string::npos) {
                    o += '\\';
                    o += k;
                    break;
                }
                if (k == 'S')
                    for (std::size_t x = i + 1; x < f; ++x) o += (s[x] == '^' || s[x] == '#') ? '/' : s[x];
                i = f;
            }
        }
    }
    return o;
}

// The control codes of a TEXT's or an attribute's value: "%%d" degrees,
// "%%p" plus-minus, "%%c" diameter, "%%%" a percent sign; "%%u", "%%o" and
// "%%k" switch underline, overline and strike-through, which a plan text
// has not. Any other "%%" stays as it is.
std::string con_codigos_de_control(std::string_view s) {
    if (s.find("%%") == std::string_view::npos) return std::string(s);
    std::string o;
    o.reserve(s.size());
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] != '%' || i + 2 >= s.size() || s[i + 1] != '%') {
            o += s[i];
            continue;
        }
        switch (s[i + 2]) {
            case 'd': case 'D': o += "\xC2\xB0"; break;
            case 'p': case 'P': o += "\xC2\xB1"; break;
            case 'c': case 'C': o += "\xC3\x98"; break;
            case '%': o += '%'; break;
            case 'u': case 'U': case 'o': case 'O': case 'k': case 'K': break;
            default: o += "%%"; i += 1; continue;
        }
        i += 2;
    }
    return o;
}

// An affine map of the space, rows of [linear part | translation]: from a
// block's coordinates (less its base point) to where an insert puts them.
struct Afin {
    double m[3][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}};

    Tz_XYZ aplica(double x, double y, double z) const {
        return {m[0][0] * x + m[0][1] * y + m[0][2] * z + m[0][3], m[1][0] * x + m[1][1] * y + m[1][2] * z + m[1][3],
                m[2][0] * x + m[2][1] * y + m[2][2] * z + m[2][3]};
    }
    // This map after b: first b, then this.
    Afin tras(const Afin& b) const {
        Afin r;
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 4; ++j) {
                double v = j == 3 ? m[i][3] : 0;
                for (int k = 0; k < 3; ++k) v += m[i][k] * b.m[k][j];
                r.m[i][j] = v;
            }
        return r;
    }
    static Afin traslada(double x, double y, double z) {
        Afin r;
        r.m[0][3] = x, r.m[1][3] = y, r.m[2][3] = z;
        return r;
    }
    // The plan image of a plan figure is the figure turned, scaled evenly
    // and (espejo) mirrored: heights do not move the plan nor plan
    // positions the heights. Gives the scale and the turn of the X axis.
    bool plano_semejante(bool& espejo, double& escala, double& grados) const {
        const double a = m[0][0], b = m[1][0], c = m[0][1], d = m[1][1];
        escala = std::hypot(a, b);
        const double e = 1e-9 * std::max(escala, 1e-300);
        if (!(escala > 0) || std::fabs(m[0][2]) > e || std::fabs(m[1][2]) > e || std::fabs(m[2][0]) > e ||
            std::fabs(m[2][1]) > e)
            return false;
        espejo = a * d - b * c < 0;
        const bool bien = espejo ? std::fabs(c - b) <= e && std::fabs(d + a) <= e : std::fabs(c + b) <= e && std::fabs(d - a) <= e;
        grados = std::atan2(b, a) * 180 / 3.14159265358979323846;
        return bien;
    }
    // The plan direction of a plan angle (degrees) after the map.
    double angulo(double grados) const {
        const double r = grados * 3.14159265358979323846 / 180, c = std::cos(r), s = std::sin(r);
        return std::atan2(m[1][0] * c + m[1][1] * s, m[0][0] * c + m[0][1] * s) * 180 / 3.14159265358979323846;
    }
};

// The vertices of a circle (cerrado) or an arc of centre c and radius r on
// the plane whose angles are degrees, each taken where f puts it: one every
// 5 degrees at most, the ends on the arc's own ends.
template <class F>
std::vector<Tz_XYZ> vertices_de_arco(double cx, double cy, double cz, double r, double ini, double fin, bool cerrado,
                                     const F& f) {
    double barrido = 360;
    if (!cerrado) {
        barrido = std::fmod(fin - ini, 360.0);
        if (barrido <= 0) barrido += 360;
    }
    const int n = std::max(2, static_cast<int>(std::ceil(barrido / 5 - 1e-9)));
    std::vector<Tz_XYZ> v(1);
    v.reserve(static_cast<std::size_t>(n) + 2);
    for (int i = 0; i <= n; ++i) {
        if (cerrado && i == n) {
            v.push_back(v[1]);
            break;
        }
        const double g = (ini + barrido * i / n) * 3.14159265358979323846 / 180;
        v.push_back(f(cx + r * std::cos(g), cy + r * std::sin(g), cz));
    }
    return v;
}

// The object coordinate system of an entity drawn on a plane of its own
// (extrusion direction, groups 210/220/230): the DXF arbitrary-axis rule
// gives the plane's X and Y axes, and its points and angles are taken to the
// world. The direction (0, 0, -1) is the plane seen from below: a mirror.
struct Ocs {
    double n[3] = {0, 0, 1};
    double ax[3] = {1, 0, 0}, ay[3] = {0, 1, 0};
    bool mundo = true;

    void lee(int codigo, double v) { n[(codigo - 210) / 10] = v; }
    // The axes, once the direction is read.
    void prepara() {
        const double l = std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
        if (!(l > 0)) {
            n[0] = 0, n[1] = 0, n[2] = 1;
            return;
        }
        for (double& c : n) c /= l;
        mundo = n[0] == 0 && n[1] == 0 && n[2] > 0;
        if (mundo) return;
        constexpr double limite = 1.0 / 64;
        double a[3];
        if (std::fabs(n[0]) < limite && std::fabs(n[1]) < limite) a[0] = n[2], a[1] = 0, a[2] = -n[0];  // Wy x N
        else a[0] = -n[1], a[1] = n[0], a[2] = 0;                                                          // Wz x N
        const double la = std::sqrt(a[0] * a[0] + a[1] * a[1] + a[2] * a[2]);
        for (int i = 0; i < 3; ++i) ax[i] = a[i] / la;
        ay[0] = n[1] * ax[2] - n[2] * ax[1];
        ay[1] = n[2] * ax[0] - n[0] * ax[2];
        ay[2] = n[0] * ax[1] - n[1] * ax[0];
    }
    Tz_XYZ wcs(double x, double y, double z) const {
        if (mundo) return {x, y, z};
        return {x * ax[0] + y * ay[0] + z * n[0], x * ax[1] + y * ay[1] + z * n[1], x * ax[2] + y * ay[2] + z * n[2]};
    }
    // An angle of the plane (degrees) as the plan direction of its image.
    double angulo(double grados) const {
        if (mundo) return grados;
        const double r = grados * kPi / 180, c = std::cos(r), s = std::sin(r);
        return std::atan2(c * ax[1] + s * ay[1], c * ax[0] + s * ay[0]) * 180 / kPi;
    }
    bool espejo() const { return n[2] < 0; }
    // The plane as a map into the world.
    Afin afin() const {
        Afin r;
        for (int i = 0; i < 3; ++i) r.m[i][0] = ax[i], r.m[i][1] = ay[i], r.m[i][2] = n[i];
        if (mundo) r = Afin{};
        return r;
    }
};

// An insert as the file has it: its block, its layer, the map from the
// block (less its base point) into the record, and its data as a point.
struct Insercion {
    std::string nomb, capa;
    Afin m;
    Tz_Inserta_Blq datos;
    bool punto = false;  // it carries a point's attributes: a point, not a figure
    bool codigo = false;  // it went into the record as a coded point
    std::size_t en_ins = 0;  // that point's place in the record's inserts
    // Its visible attributes as texts of the record that holds it, for a
    // block drawing to show them (a drawing's block holds no attributes).
    std::vector<Tz_Texto> textos;
};

struct Lectura {
    Lectura(Pares& pares, Dxf_Leido& leido) : p(pares), L(leido) {}
    Pares& p;
    Dxf_Leido& L;
    bool utf8 = false;
    std::vector<std::unordered_map<std::string, std::int32_t>> mapas = std::vector<std::unordered_map<std::string, std::int32_t>>(2);
    std::unordered_map<std::string, std::int32_t> tabla;  // LAYER table entry by name
    bool papel = false;  // the entity being read lies in the paper space (group 67 = 1)
    bool invisible = false;  // ... or is invisible (group 60 = 1)
    // Every record's inserts; those not coded wait to have their block placed.
    std::vector<std::vector<Insercion>> inserciones = std::vector<std::vector<Insercion>>(2);

    void comun() {
        const bool si = p.entero() == 1;
        if (p.codigo() == 67) papel = si;
        else invisible = si;
    }

    std::string texto() const {
        return utf8 ? std::string(p.valor()) : vlm::cp1252_a_utf8(p.valor());
    }
    std::string nombre() const {
        const std::string_view v = recorta(p.valor());
        return utf8 ? std::string(v) : vlm::cp1252_a_utf8(v);
    }

    // The layer's index in record d (made there when new).
    std::int32_t Busca_Capa(std::size_t d, std::string nombre) {
        if (nombre.empty()) nombre = "Capa 0";
        auto& m = mapas[d];
        auto it = m.find(nombre);
        if (it != m.end()) return it->second;
        auto& r = L.Dib[d];
        Tz_capa c;
        c.Nombr = nombre;
        auto t = tabla.find(nombre);
        if (t != tabla.end()) {
            c.COLOR = L.Tabla_Capas[static_cast<std::size_t>(t->second)].COLOR;
            c.Activ = L.Tabla_Capas[static_cast<std::size_t>(t->second)].Activ;
        } else {
            c.COLOR = Col_NuVB_de_NuCad(7);
        }
        r.cap.push_back(std::move(c));
        const std::int32_t k = r.N_cap();
        m.emplace(r.cap.back().Nombr, k);
        return k;
    }
    std::int32_t Color_de_Capa(std::size_t d, std::int32_t cap) const {
        return L.Dib[d].cap[static_cast<std::size_t>(cap)].COLOR;
    }
    // The entity's own colour, or its layer's for "by layer", "by block" or none.
    std::int32_t color(std::size_t d, std::int32_t cap, bool dado, std::int32_t n) const {
        if (!dado || n == 0 || n == 256 || n < 0) return Color_de_Capa(d, cap);
        return Col_NuVB_de_NuCad(n);
    }

    // Skips the pairs of a record up to the next group 0.
    void salta() {
        while (p.hay() && p.codigo() != 0) p.avanza();
    }

    // The text of an object embedded in an entity (a multi-line attribute's
    // MTEXT): its groups 3 and its group 1, in the file's order.
    struct Embebido {
        std::string partes, ultimo;
        bool hay = false;
    };

    // Whether the current pair is one of the record's own groups. Another
    // object's groups inside the record are passed over, so that no handler
    // takes them for the record's: an application's group "102 {NAME" up
    // to its "102 }", and an embedded object, which runs from "101" to the
    // record's end (its text into e when the reader wants it).
    bool propio(Embebido* e = nullptr) {
        while (p.hay() && p.codigo() != 0) {
            if (p.codigo() == 102 && recorta(p.valor()).substr(0, 1) == "{") {
                p.avanza();
                while (p.hay() && p.codigo() != 0 && !(p.codigo() == 102 && recorta(p.valor()).substr(0, 1) == "}"))
                    p.avanza();
                if (p.hay() && p.codigo() == 102) p.avanza();
                continue;
            }
            if (p.codigo() != 101) return true;
            p.avanza();
            for (; p.hay() && p.codigo() != 0; p.avanza()) {
                if (!e) continue;
                if (p.codigo() == 3) e->partes += texto(), e->hay = true;
                else if (p.codigo() == 1) e->ultimo = texto(), e->hay = true;
            }
        }
        return false;
    }

    void cabecera() {
        L.Paso = "1";
        while (p.hay() && !p.es(0, "ENDSEC") && !p.es(0, "EOF")) {
            if (p.codigo() != 9) {
                p.avanza();
                continue;
            }
            const std::string var(recorta(p.valor()));
            p.avanza();
            while (p.hay() && p.codigo() != 9 && p.codigo() != 0) {
                const int c = p.codigo();
                if (var == "$ACADVER" && c == 1) {
                    L.Version = std::string(recorta(p.valor()));
                    utf8 = L.Version.size() == 6 && L.Version.compare(0, 2, "AC") == 0 && L.Version >= "AC1021";
                } else if (var == "$EXTMIN" && c == 10) L.Dib[1].LIMT.nX = p.numero();
                else if (var == "$EXTMIN" && c == 20) L.Dib[1].LIMT.nY = p.numero();
                else if (var == "$EXTMAX" && c == 10) L.Dib[1].LIMT.MX = p.numero();
                else if (var == "$EXTMAX" && c == 20) L.Dib[1].LIMT.MY = p.numero();
                p.avanza();
            }
        }
    }

    void tablas() {
        L.Paso = "5";
        while (p.hay() && !p.es(0, "ENDSEC") && !p.es(0, "EOF")) {
            if (!p.es(0, "LAYER")) {
                p.avanza();
                continue;
            }
            p.avanza();
            Tz_capa c;
            std::int32_t color = 7, banderas = 0;
            while (propio()) {
                switch (p.codigo()) {
                    case 2: c.Nombr = nombre(); break;
                    case 62: color = p.entero(); break;
                    case 70: banderas = p.entero(); break;
                    case 6: c.Tipln = 0; break;
                    default: break;
                }
                p.avanza();
            }
            if (c.Nombr.empty()) continue;
            // A negative colour is a layer switched off; frozen is off too.
            c.COLOR = Col_NuVB_de_NuCad(color < 0 ? -color : color);
            c.Activ = (color < 0 || (banderas & 1)) ? -1 : 0;
            if (tabla.count(c.Nombr)) continue;
            L.Tabla_Capas.push_back(c);
            tabla.emplace(c.Nombr, static_cast<std::int32_t>(L.Tabla_Capas.size()) - 1);
            // The model space lists the table's layers first.
            Busca_Capa(1, c.Nombr);
        }
    }

    void bloques() {
        while (p.hay() && !p.es(0, "ENDSEC") && !p.es(0, "EOF")) {
            if (!p.es(0, "BLOCK")) {
                p.avanza();
                continue;
            }
            L.Paso = "19";
            p.avanza();
            Tz_bloque b;
            std::string capa;
            while (propio()) {
                switch (p.codigo()) {
                    case 2: if (b.nomb.empty()) b.nomb = nombre(); break;
                    case 8: capa = nombre(); break;
                    case 10: b.X = p.numero(); break;
                    case 20: b.Y = p.numero(); break;
                    case 30: b.Z = p.numero(); break;
                    default: break;
                }
                p.avanza();
            }
            // Model and paper space, anonymous blocks (hatches, dimensions)
            // and unnamed ones are no drawings of their own.
            const bool fuera = b.nomb.empty() || b.nomb[0] == '*' || b.nomb[0] == '$';
            std::size_t d = 0;
            if (!fuera) {
                L.Dib.emplace_back();
                mapas.emplace_back();
                inserciones.emplace_back();
                d = L.Dib.size() - 1;
                L.Dib[d].Dib_Nomb = b.nomb;
            }
            while (p.hay() && !p.es(0, "ENDBLK") && !p.es(0, "ENDSEC") && !p.es(0, "EOF")) {
                if (p.codigo() != 0) {
                    p.avanza();
                    continue;
                }
                if (fuera) {
                    p.avanza();
                    salta();
                } else {
                    entidad(d);
                }
            }
            if (p.es(0, "ENDBLK")) {
                p.avanza();
                salta();
            }
            if (!fuera) {
                b.cap = Busca_Capa(d, capa);
                b.Capa = L.Dib[d].cap[static_cast<std::size_t>(b.cap)].Nombr;
                // The drawing's blocks have their base point at height 0
                // (the writers and the CAD bridge put it there): the block's
                // heights are kept from its base's, so an insert puts them
                // where the file does.
                baja(d, b.Z);
                b.Z = 0;
                L.Dib[1].BLQ.push_back(std::move(b));
            }
        }
    }

    // Every height of record d, its inserts' included, lowered by dz.
    void baja(std::size_t d, double dz) {
        if (dz == 0) return;
        auto& r = L.Dib[d];
        for (std::size_t i = 1; i < r.Pun.size(); ++i) r.Pun[i].Z -= dz;
        for (std::size_t i = 1; i < r.Lin.size(); ++i) r.Lin[i].Z1 -= dz, r.Lin[i].Z2 -= dz;
        for (std::size_t i = 1; i < r.Tri.size(); ++i) r.Tri[i].Z1 -= dz, r.Tri[i].Z2 -= dz, r.Tri[i].Z3 -= dz;
        for (std::size_t i = 1; i < r.Cnx.size(); ++i)
            for (std::size_t k = 1; k < r.Cnx[i].VER.size(); ++k) r.Cnx[i].VER[k].Z -= dz;
        for (std::size_t i = 1; i < r.Cir.size(); ++i) r.Cir[i].Z -= dz;
        for (std::size_t i = 1; i < r.Arc.size(); ++i) r.Arc[i].Z -= dz;
        for (std::size_t i = 1; i < r.Ins.size(); ++i) r.Ins[i].Z -= dz;
        for (Insercion& ins : inserciones[d]) ins.m.m[2][3] -= dz;
    }

    void entidades() {
        L.Paso = "4";
        while (p.hay() && !p.es(0, "ENDSEC") && !p.es(0, "EOF")) {
            if (p.codigo() != 0) {
                p.avanza();
                continue;
            }
            entidad(1);
        }
    }

    // One entity of record d; the pair (0, type) is the current one.
    void entidad(std::size_t d) {
        const std::string_view tipo = p.valor();
        auto& r = L.Dib[d];
        const std::size_t antes[] = {r.Tri.size(), r.Cnx.size(), r.Pun.size(), r.Lin.size(),
                                     r.Cir.size(), r.Arc.size(), r.Ins.size(), r.Tex.size(), r.cap.size(),
                                     inserciones[d].size()};
        papel = false;
        invisible = false;
        if (!lee_entidad(d, tipo)) {
            const std::string t(tipo);
            p.avanza();
            while (propio()) {
                if (p.codigo() == 67) papel = p.entero() == 1;
                p.avanza();
            }
            if (papel) ++L.En_Papel;
            else if (t != "SEQEND" && t != "VERTEX" && t != "ATTRIB" && t != "ATTDEF") ++L.Omitidas[t];
            return;
        }
        // The paper space's entities are the sheet's, not the plan's; an
        // invisible one is not drawn anywhere.
        if ((papel && d == 1) || invisible) {
            ++(papel && d == 1 ? L.En_Papel : L.Invisibles);
            inserciones[d].resize(antes[9]);
            r.Tri.resize(antes[0]), r.Cnx.resize(antes[1]), r.Pun.resize(antes[2]), r.Lin.resize(antes[3]);
            r.Cir.resize(antes[4]), r.Arc.resize(antes[5]), r.Ins.resize(antes[6]), r.Tex.resize(antes[7]);
            // Nor a layer only it used.
            for (std::size_t k = antes[8]; k < r.cap.size(); ++k) mapas[d].erase(r.cap[k].Nombr);
            r.cap.resize(antes[8]);
        }
    }

    // The readers of the kinds taken; false for any other kind (not read).
    bool lee_entidad(std::size_t d, std::string_view tipo) {
        // "PUNTO", "CARA3D" and "POLYLINE3D": the older exports' own words.
        if (tipo == "LINE") linea(d);
        else if (tipo == "POINT" || tipo == "PUNTO") punto(d);
        else if (tipo == "CIRCLE" || tipo == "ARC") circulo_o_arco(d, tipo == "ARC");
        else if (tipo == "3DFACE" || tipo == "CARA3D") cara(d);
        else if (tipo == "TEXT" || tipo == "MTEXT") texto_entidad(d, tipo == "MTEXT");
        else if (tipo == "LWPOLYLINE") lwpolilinea(d);
        else if (tipo == "POLYLINE" || tipo == "POLYLINE3D") polilinea(d);
        else if (tipo == "INSERT") inserta(d);
        else if (tipo == "ATTDEF" && d != 1) definicion_de_atributo(d);
        else return false;
        return true;
    }

    void linea(std::size_t d) {
        L.Paso = "7";
        p.avanza();
        Tz_Linea l;
        std::string capa;
        bool dado = false;
        std::int32_t n = 0;
        while (propio()) {
            switch (p.codigo()) {
                case 8: capa = nombre(); break;
                case 62: n = p.entero(); dado = true; break;
                case 5: l.nom = std::string(recorta(p.valor())); break;
                case 60: case 67: comun(); break;
                case 10: l.X1 = p.numero(); break;
                case 20: l.Y1 = p.numero(); break;
                case 30: l.Z1 = p.numero(); break;
                case 11: l.X2 = p.numero(); break;
                case 21: l.Y2 = p.numero(); break;
                case 31: l.Z2 = p.numero(); break;
                default: break;
            }
            p.avanza();
        }
        l.cap = Busca_Capa(d, capa);
        l.co = color(d, l.cap, dado, n);
        L.Dib[d].Lin.push_back(std::move(l));
    }

    void punto(std::size_t d) {
        L.Paso = "8";
        p.avanza();
        Tz_Punto t;
        std::string capa;
        bool dado = false;
        std::int32_t n = 0;
        while (propio()) {
            switch (p.codigo()) {
                case 8: capa = nombre(); break;
                case 62: n = p.entero(); dado = true; break;
                case 5: t.nom = std::string(recorta(p.valor())); break;
                case 60: case 67: comun(); break;
                case 10: t.X = p.numero(); break;
                case 20: t.Y = p.numero(); break;
                case 30: t.Z = p.numero(); break;
                default: break;
            }
            p.avanza();
        }
        t.cap = Busca_Capa(d, capa);
        t.col = color(d, t.cap, dado, n);
        L.Dib[d].Pun.push_back(std::move(t));
    }

    void circulo_o_arco(std::size_t d, bool arco) {
        L.Paso = arco ? "10" : "9";
        p.avanza();
        Tz_Arco a;
        std::string capa;
        bool dado = false;
        std::int32_t n = 0;
        Ocs o;
        while (propio()) {
            switch (p.codigo()) {
                case 8: capa = nombre(); break;
                case 62: n = p.entero(); dado = true; break;
                case 5: a.nom = std::string(recorta(p.valor())); break;
                case 60: case 67: comun(); break;
                case 210: case 220: case 230: o.lee(p.codigo(), p.numero()); break;
                case 10: a.X = p.numero(); break;
                case 20: a.Y = p.numero(); break;
                case 30: a.Z = p.numero(); break;
                case 40: a.RAD = p.numero(); break;
                case 50: a.INI = p.numero(); break;
                case 51: a.FIN = p.numero(); break;
                default: break;
            }
            p.avanza();
        }
        o.prepara();
        if (!o.mundo && (o.n[0] != 0 || o.n[1] != 0)) {
            // On a tilted plane the plan sees an ellipse: a polyline along
            // it, whose ends are where the arc's ends project.
            Tz_Conexion c;
            c.cap = Busca_Capa(d, capa);
            c.C = color(d, c.cap, dado, n);
            c.VER = vertices_de_arco(a.X, a.Y, a.Z, a.RAD, a.INI, a.FIN, !arco,
                                     [&](double x, double y, double z) { return o.wcs(x, y, z); });
            c.VT = static_cast<std::int32_t>(c.VER.size()) - 1;
            L.Dib[d].Cnx.push_back(std::move(c));
            return;
        }
        if (!o.mundo) {
            const Tz_XYZ c = o.wcs(a.X, a.Y, a.Z);
            a.X = c.X, a.Y = c.Y, a.Z = c.Z;
            double ini = o.angulo(a.INI), fin = o.angulo(a.FIN);
            // Seen from below the arc runs clockwise: its ends change places.
            if (o.espejo()) std::swap(ini, fin);
            a.INI = ini < 0 ? ini + 360 : ini;
            a.FIN = fin < 0 ? fin + 360 : fin;
        }
        a.cap = Busca_Capa(d, capa);
        a.co = color(d, a.cap, dado, n);
        if (arco) {
            L.Dib[d].Arc.push_back(std::move(a));
        } else {
            L.Dib[d].Cir.push_back(Tz_Circulo{a.cap, a.co, a.X, a.Y, a.Z, a.RAD, std::move(a.nom)});
        }
    }

    void cara(std::size_t d) {
        L.Paso = "11";
        p.avanza();
        double v[4][3] = {};
        bool cuarto = false;
        std::string capa;
        bool dado = false;
        std::int32_t n = 0;
        while (propio()) {
            const int c = p.codigo();
            if (c == 8) capa = nombre();
            else if (c == 60 || c == 67) comun();
            else if (c == 62) { n = p.entero(); dado = true; }
            else if (c >= 10 && c <= 13) { v[c - 10][0] = p.numero(); if (c == 13) cuarto = true; }
            else if (c >= 20 && c <= 23) v[c - 20][1] = p.numero();
            else if (c >= 30 && c <= 33) v[c - 30][2] = p.numero();
            p.avanza();
        }
        if (capa.empty()) capa = "MDT";
        Tz_Triangulo t;
        t.cap = Busca_Capa(d, capa);
        t.co = color(d, t.cap, dado, n);
        const auto pon = [&](int a, int b, int c) {
            Tz_Triangulo r = t;
            r.X1 = v[a][0]; r.Y1 = v[a][1]; r.Z1 = v[a][2];
            r.X2 = v[b][0]; r.Y2 = v[b][1]; r.Z2 = v[b][2];
            r.X3 = v[c][0]; r.Y3 = v[c][1]; r.Z3 = v[c][2];
            L.Dib[d].Tri.push_back(r);
        };
        pon(0, 1, 2);
        // A fourth corner apart from the third makes a quadrilateral: two triangles.
        const bool cuadro = cuarto && (v[3][0] != v[2][0] || v[3][1] != v[2][1] || v[3][2] != v[2][2]) &&
                            (v[3][0] != v[0][0] || v[3][1] != v[0][1] || v[3][2] != v[0][2]);
        if (cuadro) pon(0, 2, 3);
    }

    void texto_entidad(std::size_t d, bool mtext) {
        L.Paso = "6";
        p.avanza();
        Tz_Texto t;
        std::string capa, partes;
        bool segundo = false, angulo = false, dado = false;
        std::int32_t n = 0;
        double dir_x = 0, dir_y = 0, z1 = 0, z2 = 0;
        Ocs o;
        while (propio()) {
            switch (p.codigo()) {
                case 8: capa = nombre(); break;
                case 62: n = p.entero(); dado = true; break;
                case 60: case 67: comun(); break;
                case 210: case 220: case 230: o.lee(p.codigo(), p.numero()); break;
                case 10: t.X1 = p.numero(); break;
                case 20: t.Y1 = p.numero(); break;
                case 30: z1 = p.numero(); break;
                case 31: z2 = p.numero(); break;
                case 11: if (mtext) dir_x = p.numero(); else t.X2 = p.numero(); segundo = true; break;
                case 21: if (mtext) dir_y = p.numero(); else t.Y2 = p.numero(); break;
                case 50: t.Angl = p.numero(); angulo = true; break;
                case 40: t.Alto = p.numero(); break;
                case 1: t.Text = mtext ? texto() : con_codigos_de_control(texto()); break;
                case 3: partes += texto(); break;
                case 7: t.estilo = nombre(); break;
                case 72: if (!mtext) t.JustH = static_cast<std::int16_t>(p.entero()); break;
                case 73: if (!mtext) t.JustV = static_cast<std::int16_t>(p.entero()); break;
                default: break;
            }
            p.avanza();
        }
        if (mtext) {
            t.Text = texto_plano_mtext(partes + t.Text);
            // A direction vector stands for the rotation.
            if (segundo && !angulo && (dir_x != 0 || dir_y != 0)) {
                t.Angl = std::atan2(dir_y, dir_x) * 180.0 / kPi;
                angulo = true;
            }
            segundo = false;
        } else {
            // A TEXT's points and angle are of its own plane (an MTEXT's are the world's).
            en_su_plano(t, o, z1, z2, segundo, angulo);
        }
        acaba_texto(d, t, capa, dado ? n : 0, segundo, angulo);
        L.Dib[d].Tex.push_back(std::move(t));
    }

    // A TEXT's (or an ATTRIB's) points and angle from its own plane o to the world's.
    static void en_su_plano(Tz_Texto& t, Ocs& o, double z1, double z2, bool segundo, bool& angulo) {
        o.prepara();
        if (o.mundo) return;
        const Tz_XYZ a = o.wcs(t.X1, t.Y1, z1), b = o.wcs(t.X2, t.Y2, z2);
        t.X1 = a.X, t.Y1 = a.Y;
        if (segundo) t.X2 = b.X, t.Y2 = b.Y;
        t.Angl = o.angulo(t.Angl);
        angulo = angulo || !segundo;
    }

    // A text's layer in record d, its colour (CAD number n; 0 when not
    // given), its style and its geometry.
    void acaba_texto(std::size_t d, Tz_Texto& t, const std::string& capa, std::int32_t n, bool segundo, bool angulo) {
        t.CAP = static_cast<std::int16_t>(Busca_Capa(d, capa));
        if (n > 0 && n != 256) t.Color = Col_NuVB_de_NuCad(n);
        if (recorta(t.estilo).empty()) t.estilo = "Txt";
        for (char& c : t.estilo)
            if (c == '_') c = ' ';
        geometria_texto(t, segundo, angulo);
    }

    static void geometria_texto(Tz_Texto& t, bool segundo, bool angulo) {
        if (!segundo && !angulo) {
            t.X2 = t.X1 + static_cast<double>(t.Text.size()) * t.Alto;
            t.Y2 = t.Y1;
        }
        if (angulo) {
            // Counter-clockwise degrees to an azimuth in grads.
            t.Angl = (360.0 - t.Angl + 90.0) * 400.0 / 360.0;
            const double k = 2 * kPi / 400.0;
            t.X2 = t.X1 + 10 * std::sin(t.Angl * k);
            t.Y2 = t.Y1 + 10 * std::cos(t.Angl * k);
        } else {
            const double dx = t.X2 - t.X1, dy = t.Y2 - t.Y1;
            double az = 0;
            if (dx == 0 && dy == 0) az = 0;
            else if (dy == 0) az = t.X2 >= t.X1 ? 100 : 300;
            else if (dx == 0) az = t.Y2 >= t.Y1 ? 0 : 200;
            else {
                const double a = std::atan(dy / dx) * 400.0 / (2 * kPi);
                az = dx > 0 ? 100 - a : 300 - a;
                if (az == 400) az = 0;
            }
            t.Angl = az;
        }
        t.Angl -= 100;
    }

    // The vertices along an arc segment from a to b (a and b left out).
    static void arco_de_comba(const Tz_XYZ& a, const Tz_XYZ& b, double comba, std::vector<Tz_XYZ>& out) {
        const double dx = b.X - a.X, dy = b.Y - a.Y;
        const double c = std::hypot(dx, dy);
        if (comba == 0 || c == 0 || !std::isfinite(comba)) return;
        const double theta = 4 * std::atan(comba);
        const double h = c * (1 - comba * comba) / (4 * comba);  // centre off the chord's midpoint, to the left
        const double cx = (a.X + b.X) / 2 - dy / c * h, cy = (a.Y + b.Y) / 2 + dx / c * h;
        const double r = std::hypot(a.X - cx, a.Y - cy);
        const double a0 = std::atan2(a.Y - cy, a.X - cx);
        // One vertex every 5 degrees of the arc.
        const int n = std::max(2, static_cast<int>(std::ceil(std::fabs(theta) / (kPi / 36))));
        for (int i = 1; i < n; ++i) {
            const double f = static_cast<double>(i) / n;
            const double g = a0 + theta * f;
            out.push_back({cx + r * std::cos(g), cy + r * std::sin(g), a.Z + (b.Z - a.Z) * f});
        }
    }

    // The vertices with their bulges into the polyline, closed by vertex 1.
    static void vertices(Tz_Conexion& c, const std::vector<Tz_XYZ>& v, const std::vector<double>& comba, bool cerrada) {
        c.VER.assign(1, Tz_XYZ{});
        c.VER.reserve(v.size() + 2);
        for (std::size_t i = 0; i < v.size(); ++i) {
            c.VER.push_back(v[i]);
            const bool ultimo = i + 1 == v.size();
            if (ultimo && !cerrada) break;
            const Tz_XYZ& sig = ultimo ? v[0] : v[i + 1];
            if (i < comba.size() && comba[i] != 0) arco_de_comba(v[i], sig, comba[i], c.VER);
        }
        if (cerrada && !v.empty()) c.VER.push_back(v[0]);
        c.VT = static_cast<std::int32_t>(c.VER.size()) - 1;
    }

    void lwpolilinea(std::size_t d) {
        L.Paso = "12 ";
        p.avanza();
        Tz_Conexion c;
        std::string capa;
        bool dado = false;
        std::int32_t n = 0, banderas = 0;
        double elev = 0;
        std::vector<Tz_XYZ> v;
        std::vector<double> comba;
        Ocs o;
        while (propio()) {
            switch (p.codigo()) {
                case 8: capa = nombre(); break;
                case 62: n = p.entero(); dado = true; break;
                case 60: case 67: comun(); break;
                case 210: case 220: case 230: o.lee(p.codigo(), p.numero()); break;
                case 70: banderas = p.entero(); break;
                case 40: case 41: case 43: c.G = static_cast<float>(p.numero()); break;
                case 6: c.E = nombre(); break;
                case 38: elev = p.numero(); for (auto& x : v) x.Z = elev; break;
                case 10: v.push_back({p.numero(), 0, elev}); comba.resize(v.size(), 0); break;
                case 20: if (v.empty()) dañado_dxf(p.linea(), "coordenada Y sin X en una LWPOLYLINE"); v.back().Y = p.numero(); break;
                case 42: if (!v.empty()) comba[v.size() - 1] = p.numero(); break;
                default: break;
            }
            p.avanza();
        }
        c.cap = Busca_Capa(d, capa);
        c.C = color(d, c.cap, dado, n);
        vertices(c, v, comba, (banderas & 1) != 0);
        o.prepara();
        al_mundo(o, c);
        L.Dib[d].Cnx.push_back(std::move(c));
    }

    // The vertices of a polyline drawn on its own plane, arcs included.
    static void al_mundo(const Ocs& o, Tz_Conexion& c) {
        if (o.mundo) return;
        for (std::size_t k = 1; k < c.VER.size(); ++k) c.VER[k] = o.wcs(c.VER[k].X, c.VER[k].Y, c.VER[k].Z);
    }

    void polilinea(std::size_t d) {
        L.Paso = "13";
        p.avanza();
        Tz_Conexion c;
        std::string capa;
        bool dado = false;
        std::int32_t n = 0, banderas = 0;
        double elev = 0;
        std::vector<Tz_XYZ> v;
        std::vector<double> comba;
        std::vector<std::array<std::int32_t, 4>> caras;  // a polyface mesh's faces, vertices from 1
        Ocs o;
        while (propio()) {
            switch (p.codigo()) {
                case 8: capa = nombre(); break;
                case 62: n = p.entero(); dado = true; break;
                case 60: case 67: comun(); break;
                case 210: case 220: case 230: o.lee(p.codigo(), p.numero()); break;
                case 30: elev = p.numero(); break;
                case 70: banderas = p.entero(); break;
                case 40: case 41: c.G = static_cast<float>(p.numero()); break;
                case 6: c.E = nombre(); break;
                default: break;
            }
            p.avanza();
        }
        const bool malla = (banderas & 64) != 0;
        // A 2D polyline lies on its plane at its elevation (a 3D one and a
        // mesh have world vertices).
        const bool plana = (banderas & (8 | 16 | 64)) == 0;
        while (p.es(0, "VERTEX")) {
            L.Paso = "14";
            p.avanza();
            Tz_XYZ x;
            double b = 0;
            std::int32_t fv = 0;
            std::array<std::int32_t, 4> f = {0, 0, 0, 0};
            while (propio()) {
                switch (p.codigo()) {
                    case 10: x.X = p.numero(); break;
                    case 20: x.Y = p.numero(); break;
                    case 30: x.Z = p.numero(); break;
                    case 42: b = p.numero(); break;
                    case 70: fv = p.entero(); break;
                    case 71: case 72: case 73: case 74: f[static_cast<std::size_t>(p.codigo() - 71)] = p.entero(); break;
                    default: break;
                }
                p.avanza();
            }
            // A polyface mesh's face records (a negative number hides the edge).
            if ((fv & 128) && !(fv & 64)) {
                if (malla) caras.push_back({std::abs(f[0]), std::abs(f[1]), std::abs(f[2]), std::abs(f[3])});
                continue;
            }
            if (plana && x.Z == 0) x.Z = elev;
            v.push_back(x);
            comba.push_back(b);
        }
        if (p.es(0, "SEQEND")) {
            p.avanza();
            salta();
        }
        c.cap = Busca_Capa(d, capa);
        c.C = color(d, c.cap, dado, n);
        if (malla) return malla_de_caras(d, c.cap, c.C, v, caras);
        vertices(c, v, comba, (banderas & 1) != 0);
        o.prepara();
        if (plana) al_mundo(o, c);
        L.Dib[d].Cnx.push_back(std::move(c));
    }

    // A polyface mesh's faces as 3D faces: a triangle, or a quadrilateral
    // in two; a face naming a vertex the mesh has not is left out.
    void malla_de_caras(std::size_t d, std::int32_t cap, std::int32_t co, const std::vector<Tz_XYZ>& v,
                        const std::vector<std::array<std::int32_t, 4>>& caras) {
        const auto nv = static_cast<std::int32_t>(v.size());
        Tz_Triangulo t;
        t.cap = cap, t.co = co;
        const auto pon = [&](std::int32_t a, std::int32_t b, std::int32_t c) {
            const Tz_XYZ &A = v[static_cast<std::size_t>(a - 1)], &B = v[static_cast<std::size_t>(b - 1)],
                         &C = v[static_cast<std::size_t>(c - 1)];
            Tz_Triangulo r = t;
            r.X1 = A.X, r.Y1 = A.Y, r.Z1 = A.Z;
            r.X2 = B.X, r.Y2 = B.Y, r.Z2 = B.Z;
            r.X3 = C.X, r.Y3 = C.Y, r.Z3 = C.Z;
            L.Dib[d].Tri.push_back(r);
        };
        for (const auto& f : caras) {
            const auto bien = [&](std::int32_t k) { return k >= 1 && k <= nv; };
            if (!bien(f[0]) || !bien(f[1]) || !bien(f[2])) continue;
            pon(f[0], f[1], f[2]);
            if (bien(f[3]) && f[3] != f[2] && f[3] != f[0]) pon(f[0], f[2], f[3]);
        }
    }

    void inserta(std::size_t d) {
        L.Paso = "16";
        p.avanza();
        Tz_Inserta_Blq s;
        std::string capa;
        std::int32_t relleno = 0;
        std::int32_t columnas = 1, filas = 1;
        double paso_columnas = 0, paso_filas = 0;
        Ocs o;
        while (propio()) {
            switch (p.codigo()) {
                case 8: capa = nombre(); break;
                case 60: case 67: comun(); break;
                case 210: case 220: case 230: o.lee(p.codigo(), p.numero()); break;
                // A MINSERT's array: columns along the block's X, rows along its Y.
                case 70: columnas = p.entero(); break;
                case 71: filas = p.entero(); break;
                case 44: paso_columnas = p.numero(); break;
                case 45: paso_filas = p.numero(); break;
                // Extended data "HATCH" or "SOLID": the polyline read just
                // before is the outline of a hatch or a solid fill.
                case 1000:
                    if (recorta(p.valor()) == "HATCH") relleno = -51;
                    else if (recorta(p.valor()) == "SOLID") relleno = -61;
                    break;
                case 2: s.nomb = nombre(); break;
                case 10: s.X = p.numero(); break;
                case 20: s.Y = p.numero(); break;
                case 30: s.Z = p.numero(); break;
                case 41: s.dx = p.numero(); break;
                case 42: s.dY = p.numero(); break;
                case 43: s.Dz = p.numero(); break;
                case 50: s.Ang = p.numero(); break;
                default: break;
            }
            p.avanza();
        }
        // The attributes that follow belong to this insert.
        bool atributos = false;
        std::vector<Tz_Texto> textos;
        while (p.es(0, "ATTRIB")) {
            atributos = true;
            atributo(d, s, textos);
        }
        if (atributos && p.es(0, "SEQEND")) {
            p.avanza();
            salta();
        }
        if (relleno != 0 && L.Dib[d].N_cnx() > 0) L.Dib[d].Cnx.back().C = relleno;
        // Anonymous blocks (hatches, dimensions) were not read.
        if (!s.nomb.empty() && s.nomb[0] == '*') return;
        s.cap = Busca_Capa(d, capa);
        o.prepara();
        columnas = std::max(columnas, 1), filas = std::max(filas, 1);
        // An array past the bound comes in as its first copies, row by row;
        // the notice counts the rest.
        const std::int64_t todas = static_cast<std::int64_t>(columnas) * filas;
        const std::int64_t cabe = std::min(todas, kCopiasMinsert);
        L.Copias_Fuera += todas - cabe;
        const double g = s.Ang * kPi / 180, cg = std::cos(g), sg = std::sin(g);
        // The block turned and scaled on the insert's plane, then the plane
        // into the world.
        Afin giro;
        giro.m[0][0] = cg * s.dx, giro.m[0][1] = -sg * s.dY;
        giro.m[1][0] = sg * s.dx, giro.m[1][1] = cg * s.dY;
        giro.m[2][2] = s.Dz;
        const Afin plano = o.afin();
        Insercion ins;
        ins.nomb = s.nomb;
        ins.capa = L.Dib[d].cap[static_cast<std::size_t>(s.cap)].Nombr;
        ins.punto = s.pNivel == "-100";
        ins.datos = std::move(s);
        std::int64_t hechas = 0;
        for (std::int32_t f = 0; f < filas && hechas < cabe; ++f)
            for (std::int32_t k = 0; k < columnas && hechas < cabe; ++k, ++hechas) {
                const double dx = k * paso_columnas, dy = f * paso_filas;
                Afin m = giro;
                m.m[0][3] = ins.datos.X + cg * dx - sg * dy, m.m[1][3] = ins.datos.Y + sg * dx + cg * dy;
                m.m[2][3] = ins.datos.Z;
                ins.m = plano.tras(m);
                // The attributes stand where the file puts them: by the first copy.
                if (hechas == 0) ins.textos = textos;
                else ins.textos.clear();
                // Inside a block an insert is placed as its block's entities:
                // the writers and the CAD bridge take a block's drawing as
                // the entities it holds, never a code in it.
                ins.codigo = ins.punto || (d == 1 && se_codifica(ins.m));
                if (ins.codigo) {
                    ins.en_ins = L.Dib[d].Ins.size();
                    L.Dib[d].Ins.push_back(codificada(d, ins));
                }
                // A block's inserts all go where the block is placed; the
                // model space's coded ones are kept until their code is
                // checked against their block, once the whole file is read.
                inserciones[d].push_back(ins);
            }
    }

    // An insert the drawing's block code holds: the block turned and scaled
    // evenly in the plan, not mirrored.
    static bool se_codifica(const Afin& m) {
        bool espejo = false;
        double escala = 1, grados = 0;
        return m.plano_semejante(espejo, escala, grados) && !espejo;
    }

    // The insert as the drawing's coded point: where the map puts the base
    // point, the plan turn of the block's X axis and its scale.
    Tz_Inserta_Blq codificada(std::size_t d, const Insercion& ins) {
        Tz_Inserta_Blq c = ins.datos;
        const Tz_XYZ w = ins.m.aplica(0, 0, 0);
        c.X = w.X, c.Y = w.Y, c.Z = w.Z;
        const auto& m = ins.m.m;
        c.Ang = std::atan2(m[1][0], m[0][0]) * 180 / kPi;
        c.dx = std::hypot(m[0][0], m[1][0]);
        c.dY = std::hypot(m[0][1], m[1][1]);
        if (m[0][0] * m[1][1] - m[1][0] * m[0][1] < 0) c.dY = -c.dY;
        c.cap = Busca_Capa(d, ins.capa);
        return c;
    }

    // After the whole file: the blocks of the inserts the code cannot hold
    // are placed, their geometry put where the insert puts it.
    std::unordered_map<std::string, std::size_t> por_nombre;
    std::vector<std::array<std::size_t, 7>> leidos;  // each record's counts before placing
    std::int64_t colocadas = 0;
    static constexpr std::int64_t kMaxColocadas = 1000000;  // entities and inserts placed, in all

    void coloca_bloques() {
        for (std::size_t k = 2; k < L.Dib.size(); ++k) por_nombre.emplace(L.Dib[k].Dib_Nomb, k);
        leidos.resize(L.Dib.size());
        for (std::size_t k = 1; k < L.Dib.size(); ++k) {
            const auto& r = L.Dib[k];
            leidos[k] = {r.Pun.size(), r.Lin.size(), r.Tri.size(), r.Cnx.size(), r.Cir.size(), r.Arc.size(), r.Tex.size()};
        }
        // A coded insert whose code would put its block elsewhere than the
        // file does has its block placed instead.
        for (std::size_t d = 1; d < L.Dib.size(); ++d) {
            std::vector<bool> fuera;
            for (Insercion& ins : inserciones[d]) {
                if (!ins.codigo || ins.punto || codigo_exacto(ins)) continue;
                ins.codigo = false;
                fuera.resize(L.Dib[d].Ins.size());
                fuera[ins.en_ins] = true;
                if (d == 1) ++L.Colocadas_Por_Codigo[ins.nomb];
            }
            if (fuera.empty()) continue;
            auto& v = L.Dib[d].Ins;
            std::size_t k = 0;
            for (std::size_t i = 0; i < v.size(); ++i)
                if (i >= fuera.size() || !fuera[i]) {
                    if (k != i) v[k] = std::move(v[i]);
                    ++k;
                }
            v.resize(k);
        }
        // A model space insert of a block the file lacks keeps its code
        // but draws nothing: it is told like any insert not placed.
        for (const Insercion& ins : inserciones[1])
            if (ins.codigo && !ins.punto && !por_nombre.count(ins.nomb)) ++L.Sin_Colocar[ins.nomb];
        for (std::size_t d = 1; d < L.Dib.size(); ++d)
            for (std::size_t i = 0; i < inserciones[d].size(); ++i) {
                if (inserciones[d][i].codigo) continue;
                std::vector<std::size_t> pila{d};
                coloca(d, inserciones[d][i], pila);
            }
    }

    // Whether the insert's code gives back its plan scale and turn closely
    // enough that every entity of its block lands within the drawing's
    // precision of where the file puts it. A block not in the file has
    // nothing to place: its code stays.
    bool codigo_exacto(const Insercion& ins) {
        const auto it = por_nombre.find(ins.nomb);
        if (it == por_nombre.end()) return true;
        const auto& m = ins.m.m;
        const double angulo = std::atan2(m[1][0], m[0][0]) * 180 / kPi;
        const std::string sufijo = Sufijo_Codigo_Insercion(std::hypot(m[0][0], m[1][0]), angulo, L.Angular);
        // The code read back as the drawing reads it: scale 1 when missing
        // or not positive, no turn when missing.
        double escala = 1, giro = 0;
        const std::size_t b = sufijo.find('/', 1);
        const std::string_view e = std::string_view(sufijo).substr(sufijo.empty() ? 0 : 1, b == std::string::npos ? std::string::npos : b - 1);
        if (!e.empty() && S_Val(e) > 0) escala = S_Val(e);
        if (b != std::string::npos) giro = S_Val(std::string_view(sufijo).substr(b + 1));
        const double g = (400 - giro) * kPi / 200;
        const double error = std::hypot(m[0][0] - escala * std::cos(g), m[1][0] - escala * std::sin(g));
        // The code's one scale stands for the heights too (a CAD gets it on
        // all three axes): a block drawn in height must keep its heights.
        const double error_z = std::fabs(m[2][2] - escala);
        return error * radio(it->second) <= kPrecision && error_z * alto(it->second) <= kPrecision;
    }

    // The height from block b's base point within which all its entities
    // lie, its own inserts' blocks included (a block that holds itself
    // counts its other entities).
    std::vector<double> altos;
    double alto(std::size_t b) {
        altos.resize(L.Dib.size(), -1);
        if (altos[b] >= 0) return altos[b];
        if (altos[b] == -2) return 0;
        altos[b] = -2;
        const Tz_bloque& q = L.Dib[1].BLQ[b - 1];
        const T_DibujoN& o = L.Dib[b];
        const auto& n = leidos[b];
        double r = 0;
        const auto pon = [&](double z, double mas = 0) { r = std::max(r, std::fabs(z - q.Z) + mas); };
        for (std::size_t i = 1; i < n[0]; ++i) pon(o.Pun[i].Z);
        for (std::size_t i = 1; i < n[1]; ++i) pon(o.Lin[i].Z1), pon(o.Lin[i].Z2);
        for (std::size_t i = 1; i < n[2]; ++i) pon(o.Tri[i].Z1), pon(o.Tri[i].Z2), pon(o.Tri[i].Z3);
        for (std::size_t i = 1; i < n[3]; ++i)
            for (std::size_t k = 1; k < o.Cnx[i].VER.size(); ++k) pon(o.Cnx[i].VER[k].Z);
        for (std::size_t i = 1; i < n[4]; ++i) pon(o.Cir[i].Z);
        for (std::size_t i = 1; i < n[5]; ++i) pon(o.Arc[i].Z);
        for (const Insercion& j : inserciones[b]) {
            const auto hijo = por_nombre.find(j.nomb);
            double norma = 0;
            for (int f = 0; f < 3; ++f)
                for (int c = 0; c < 3; ++c) norma += j.m.m[f][c] * j.m.m[f][c];
            const double dentro = hijo == por_nombre.end() ? 0 : std::max(radio(hijo->second), alto(hijo->second));
            pon(j.m.aplica(0, 0, 0).Z, std::sqrt(norma) * dentro);
        }
        return altos[b] = r;
    }

    // The plan distance from block b's base point within which all its
    // entities lie, its own inserts' blocks included (a block that holds
    // itself counts its other entities).
    std::vector<double> radios;
    double radio(std::size_t b) {
        radios.resize(L.Dib.size(), -1);
        if (radios[b] >= 0) return radios[b];
        if (radios[b] == -2) return 0;
        radios[b] = -2;
        const Tz_bloque& q = L.Dib[1].BLQ[b - 1];
        const T_DibujoN& o = L.Dib[b];
        const auto& n = leidos[b];
        double r = 0;
        const auto pon = [&](double x, double y, double mas = 0) { r = std::max(r, std::hypot(x - q.X, y - q.Y) + mas); };
        for (std::size_t i = 1; i < n[0]; ++i) pon(o.Pun[i].X, o.Pun[i].Y);
        for (std::size_t i = 1; i < n[1]; ++i) pon(o.Lin[i].X1, o.Lin[i].Y1), pon(o.Lin[i].X2, o.Lin[i].Y2);
        for (std::size_t i = 1; i < n[2]; ++i) {
            const Tz_Triangulo& t = o.Tri[i];
            pon(t.X1, t.Y1), pon(t.X2, t.Y2), pon(t.X3, t.Y3);
        }
        for (std::size_t i = 1; i < n[3]; ++i)
            for (std::size_t k = 1; k < o.Cnx[i].VER.size(); ++k) pon(o.Cnx[i].VER[k].X, o.Cnx[i].VER[k].Y);
        for (std::size_t i = 1; i < n[4]; ++i) pon(o.Cir[i].X, o.Cir[i].Y, std::fabs(o.Cir[i].RAD));
        for (std::size_t i = 1; i < n[5]; ++i) pon(o.Arc[i].X, o.Arc[i].Y, std::fabs(o.Arc[i].RAD));
        // A text reaches from its corners by its height for each character.
        for (std::size_t i = 1; i < n[6]; ++i) {
            const Tz_Texto& t = o.Tex[i];
            const double largo = std::fabs(t.Alto) * static_cast<double>(t.Text.size() + 1);
            pon(t.X1, t.Y1, largo), pon(t.X2, t.Y2, largo), pon(t.X3, t.Y3, largo);
        }
        for (const Insercion& j : inserciones[b]) {
            const Tz_XYZ base = j.m.aplica(0, 0, 0);
            const auto hijo = por_nombre.find(j.nomb);
            double norma = 0;
            for (int f = 0; f < 3; ++f)
                for (int c = 0; c < 3; ++c) norma += j.m.m[f][c] * j.m.m[f][c];
            pon(base.X, base.Y, hijo == por_nombre.end() ? 0 : std::sqrt(norma) * radio(hijo->second));
        }
        return radios[b] = r;
    }

    void coloca(std::size_t d, const Insercion& ins, std::vector<std::size_t>& pila) {
        const auto it = por_nombre.find(ins.nomb);
        const std::size_t b = it == por_nombre.end() ? 0 : it->second;
        if (b == 0 || std::find(pila.begin(), pila.end(), b) != pila.end() || pila.size() > 16 ||
            colocadas > kMaxColocadas) {
            // The code then holds what it can: the point, the X axis's turn and scale.
            ++L.Sin_Colocar[ins.nomb];
            L.Dib[d].Ins.push_back(codificada(d, ins));
            return;
        }
        const Tz_bloque& q = L.Dib[1].BLQ[b - 1];
        const Afin m = ins.m.tras(Afin::traslada(-q.X, -q.Y, -q.Z));
        bool espejo = false;
        double escala = 1, grados = 0;
        const bool semejante = m.plano_semejante(espejo, escala, grados);
        const T_DibujoN& o = L.Dib[b];
        const auto& n = leidos[b];
        // Its attributes stay on a point at its base point, as a point
        // block's do: no coded point draws the block twice.
        if (!ins.datos.Atributos.empty()) {
            Tz_Inserta_Blq c = codificada(d, ins);
            c.pNivel = "-100";
            L.Dib[d].Ins.push_back(std::move(c));
        }
        // In a block drawing the point is not written: the texts are.
        if (d != 1)
            for (const Tz_Texto& t : ins.textos) L.Dib[d].Tex.push_back(t);
        // Each list holds an empty element 0.
        colocadas += 1 + static_cast<std::int64_t>(n[0] + n[1] + n[2] + n[3] + n[4] + n[5] + n[6] - 7 + inserciones[b].size());
        // The block's layer 0 is the insert's.
        const auto capa = [&](std::int32_t c) {
            const std::string& nombre = o.cap[static_cast<std::size_t>(c)].Nombr;
            return Busca_Capa(d, nombre == "0" ? ins.capa : nombre);
        };
        const auto en = [&](double x, double y, double z) { return m.aplica(x, y, z); };
        auto& r = L.Dib[d];
        for (std::size_t i = 1; i < n[0]; ++i) {
            Tz_Punto x = o.Pun[i];
            const Tz_XYZ w = en(x.X, x.Y, x.Z);
            x.X = w.X, x.Y = w.Y, x.Z = w.Z, x.cap = capa(x.cap);
            r.Pun.push_back(std::move(x));
        }
        for (std::size_t i = 1; i < n[1]; ++i) {
            Tz_Linea x = o.Lin[i];
            const Tz_XYZ a = en(x.X1, x.Y1, x.Z1), e = en(x.X2, x.Y2, x.Z2);
            x.X1 = a.X, x.Y1 = a.Y, x.Z1 = a.Z, x.X2 = e.X, x.Y2 = e.Y, x.Z2 = e.Z, x.cap = capa(x.cap);
            r.Lin.push_back(std::move(x));
        }
        for (std::size_t i = 1; i < n[2]; ++i) {
            Tz_Triangulo x = o.Tri[i];
            const Tz_XYZ a = en(x.X1, x.Y1, x.Z1), b2 = en(x.X2, x.Y2, x.Z2), c = en(x.X3, x.Y3, x.Z3);
            x.X1 = a.X, x.Y1 = a.Y, x.Z1 = a.Z, x.X2 = b2.X, x.Y2 = b2.Y, x.Z2 = b2.Z, x.X3 = c.X, x.Y3 = c.Y, x.Z3 = c.Z;
            x.cap = capa(x.cap);
            r.Tri.push_back(x);
        }
        for (std::size_t i = 1; i < n[3]; ++i) {
            Tz_Conexion x = o.Cnx[i];
            for (std::size_t k = 1; k < x.VER.size(); ++k) x.VER[k] = en(x.VER[k].X, x.VER[k].Y, x.VER[k].Z);
            x.cap = capa(x.cap);
            r.Cnx.push_back(std::move(x));
        }
        // Circles and arcs stay so under an even scale; otherwise they are
        // ellipses, polylines along them.
        const auto elipse = [&](std::int32_t cap, std::int32_t co, std::vector<Tz_XYZ> v) {
            Tz_Conexion x;
            x.cap = capa(cap), x.C = co, x.VER = std::move(v);
            x.VT = static_cast<std::int32_t>(x.VER.size()) - 1;
            r.Cnx.push_back(std::move(x));
        };
        for (std::size_t i = 1; i < n[4]; ++i) {
            Tz_Circulo x = o.Cir[i];
            if (!semejante) {
                elipse(x.cap, x.co, vertices_de_arco(x.X, x.Y, x.Z, x.RAD, 0, 360, true, en));
                continue;
            }
            const Tz_XYZ c = en(x.X, x.Y, x.Z);
            x.X = c.X, x.Y = c.Y, x.Z = c.Z, x.RAD *= escala, x.cap = capa(x.cap);
            r.Cir.push_back(std::move(x));
        }
        for (std::size_t i = 1; i < n[5]; ++i) {
            Tz_Arco x = o.Arc[i];
            if (!semejante) {
                elipse(x.cap, x.co, vertices_de_arco(x.X, x.Y, x.Z, x.RAD, x.INI, x.FIN, false, en));
                continue;
            }
            const Tz_XYZ c = en(x.X, x.Y, x.Z);
            x.X = c.X, x.Y = c.Y, x.Z = c.Z, x.RAD *= escala, x.cap = capa(x.cap);
            double ini = m.angulo(x.INI), fin = m.angulo(x.FIN);
            // A mirror runs the arc the other way: its ends change places.
            if (espejo) std::swap(ini, fin);
            x.INI = ini < 0 ? ini + 360 : ini;
            x.FIN = fin < 0 ? fin + 360 : fin;
            r.Arc.push_back(std::move(x));
        }
        const double area = std::sqrt(std::fabs(m.m[0][0] * m.m[1][1] - m.m[1][0] * m.m[0][1]));
        const auto acimut = [](double dx, double dy) { return std::atan2(dx, dy) * 200 / kPi; };
        // A text of the block where the insert puts it, on record d's layer.
        const auto lleva = [&](Tz_Texto x) {
            const double dx = x.X2 - x.X1, dy = x.Y2 - x.Y1;
            const Tz_XYZ a = en(x.X1, x.Y1, 0), e = en(x.X2, x.Y2, 0), c = en(x.X3, x.Y3, 0);
            x.X1 = a.X, x.Y1 = a.Y, x.X2 = e.X, x.Y2 = e.Y, x.X3 = c.X, x.Y3 = c.Y;
            if (dx != 0 || dy != 0)
                x.Angl += acimut(m.m[0][0] * dx + m.m[0][1] * dy, m.m[1][0] * dx + m.m[1][1] * dy) - acimut(dx, dy);
            x.Alto *= area;
            x.CAP = static_cast<std::int16_t>(capa(x.CAP));
            return x;
        };
        for (std::size_t i = 1; i < n[6]; ++i) r.Tex.push_back(lleva(o.Tex[i]));
        // The block's own inserts, through this one.
        pila.push_back(b);
        for (const Insercion& j : inserciones[b]) {
            Insercion k = j;
            k.m = m.tras(j.m);
            for (Tz_Texto& t : k.textos) t = lleva(std::move(t));
            k.capa = j.capa == "0" ? ins.capa : j.capa;
            if (k.punto || (d == 1 && se_codifica(k.m) && codigo_exacto(k))) {
                r.Ins.push_back(codificada(d, k));
                continue;
            }
            if (d == 1 && se_codifica(k.m)) ++L.Colocadas_Por_Codigo[k.nomb];
            coloca(d, k, pila);
        }
        pila.pop_back();
    }

    // A block's ATTDEF: a constant one (flag 2) shows its value on every
    // insert, as a text of the block does, and is read as one; the others
    // are the forms of the inserts' own attributes.
    void definicion_de_atributo(std::size_t d) {
        Tz_Inserta_Blq s;
        std::vector<Tz_Texto> textos;
        const std::int32_t banderas = atributo(d, s, textos, true);
        if (!(banderas & 2)) return;
        if (banderas & 1) ++L.Invisibles;
        for (Tz_Texto& t : textos) L.Dib[d].Tex.push_back(std::move(t));
    }

    // An ATTRIB of insert s (in record d), or an ATTDEF (definicion): its
    // value into s's data and, when visible, a text as a TEXT of the same
    // place would be. Gives its flags.
    std::int32_t atributo(std::size_t d, Tz_Inserta_Blq& s, std::vector<Tz_Texto>& textos, bool definicion = false) {
        L.Paso = "18";
        p.avanza();
        std::string valor, marca, capa;
        double alto = 0;
        Tz_Texto t;
        bool segundo = false, angulo = false, dado = false;
        std::int32_t n = 0, banderas = 0;
        double z1 = 0, z2 = 0;
        Ocs o;
        Embebido embebido;
        while (propio(&embebido)) {
            switch (p.codigo()) {
                case 1: valor = con_codigos_de_control(texto()); break;
                case 2: marca = nombre(); break;
                case 40: alto = p.numero(); break;
                case 8: capa = nombre(); break;
                case 62: n = p.entero(); dado = true; break;
                case 70: banderas = p.entero(); break;
                case 210: case 220: case 230: o.lee(p.codigo(), p.numero()); break;
                case 10: t.X1 = p.numero(); break;
                case 20: t.Y1 = p.numero(); break;
                case 30: z1 = p.numero(); break;
                case 11: t.X2 = p.numero(); segundo = true; break;
                case 21: t.Y2 = p.numero(); break;
                case 31: z2 = p.numero(); break;
                case 50: t.Angl = p.numero(); angulo = true; break;
                case 7: t.estilo = nombre(); break;
                case 72: t.JustH = static_cast<std::int16_t>(p.entero()); break;
                case 74: t.JustV = static_cast<std::int16_t>(p.entero()); break;
                default: break;
            }
            p.avanza();
        }
        // A multi-line attribute's value is its embedded MTEXT's, read as
        // an MTEXT is (its own group 1 may hold only the first line).
        if (embebido.hay) valor = texto_plano_mtext(embebido.partes + embebido.ultimo);
        if (!(banderas & 1) && !valor.empty()) {
            t.Text = valor;
            t.Alto = alto;
            en_su_plano(t, o, z1, z2, segundo, angulo);
            acaba_texto(d, t, capa, dado ? n : 0, segundo, angulo);
            textos.push_back(std::move(t));
        }
        const bool del_punto = marca == "NPUNTO" || marca == "COTA" || marca == "CODIGO" || marca == "NIVEL";
        if (marca == "NPUNTO") s.pNumero = valor;
        else if (marca == "COTA") s.pCota = valor;
        else if (marca == "CODIGO") s.pCodigo = valor;
        else if (!marca.empty() && marca != "NIVEL") {
            if (!s.Atributos.empty()) s.Atributos += "; ";
            s.Atributos += marca + "=" + valor;
        }
        if (del_punto && !definicion) {
            s.pNivel = "-100";
            if (alto > L.Altura_Atributos) L.Altura_Atributos = alto;
        }
        return banderas;
    }
};

}  // namespace

std::int32_t Col_NuVB_de_NuCad(std::int32_t n) {
    if (n == 0 || n == 256) return 0;
    if (n < 0 || n > 256 || n == 7) return 0xFFFFFF;
    return vlm::sis::Color_de_NumCad(n);
}

std::string Texto_Plano_Mtext(std::string_view mtext) { return texto_plano_mtext(mtext); }

std::string Aviso_Omitidas(const Dxf_Leido& L) {
    std::string r;
    if (!L.Omitidas.empty() || L.En_Papel != 0 || L.Invisibles != 0 || L.Copias_Fuera != 0 || !L.Sin_Colocar.empty())
        r = "Entidades del fichero DXF que no se han leído:\r\n";
    for (const auto& [tipo, n] : L.Omitidas) r += "\r\n    " + tipo + ": " + std::to_string(n);
    if (L.En_Papel > 0) r += "\r\n    en el espacio papel: " + std::to_string(L.En_Papel);
    if (L.Invisibles > 0) r += "\r\n    invisibles: " + std::to_string(L.Invisibles);
    if (L.Copias_Fuera > 0)
        r += "\r\n    copias de MINSERT más allá de las " + std::to_string(kCopiasMinsert) + " de cada uno: " +
             std::to_string(L.Copias_Fuera);
    for (const auto& [bloque, n] : L.Sin_Colocar)
        r += "\r\n    inserciones del bloque " + bloque + " que no se han podido colocar: " + std::to_string(n);
    if (!L.Colocadas_Por_Codigo.empty()) {
        if (!r.empty()) r += "\r\n\r\n";
        r += "Inserciones puestas como las entidades de su bloque, porque su código no guarda la escala y el giro del "
             "fichero:\r\n";
        for (const auto& [bloque, n] : L.Colocadas_Por_Codigo)
            r += "\r\n    inserciones del bloque " + bloque + ": " + std::to_string(n);
    }
    return r;
}

double Angulo_a_Centesimales(double a, std::string_view unidad) {
    if (unidad == "CENTESIMAL") return a;
    if (unidad == "SEXAGESIMAL" || unidad.empty()) return a * 400.0 / 360.0;
    if (unidad == "RADIANES") return a * 200.0 / 3.141592654;
    return 0;
}

std::string Sufijo_Codigo_Insercion(double escala, double angulo, std::string_view unidad) {
    std::string r = escala != 1 ? "/" + S_FM0(escala, 2) : std::string();
    if (angulo != 0) {
        // A turn within 0-400 grads, as the drawing's codes hold it.
        double giro = std::fmod(400 - Angulo_a_Centesimales(angulo, unidad), 400);
        if (giro < 0) giro += 400;
        r += (r.empty() ? "//" : "/") + S_FM0(giro, 2);
    }
    return r;
}

Version_Dxf Nombre_Version_Dxf(std::string_view v) {
    Version_Dxf r;
    if (v.size() < 6) return r;
    if (v.substr(0, 4) != "AC10") {
        r.aviso = true;
        return r;
    }
    int n = 0;
    std::from_chars(v.data() + 4, v.data() + v.size(), n);
    switch (n) {
        case 6: case 9: r.nombre = "AutoCAD R12"; return r;
        case 12: r.nombre = "AutoCAD R13"; return r;
        case 14: r.nombre = "AutoCAD R14"; return r;
        case 15: r.nombre = "AutoCAD 2000"; return r;
        case 18: r.nombre = "AutoCAD 2004"; return r;
        case 21: r.nombre = "AutoCAD 2007"; return r;
        case 24: r.nombre = "AutoCAD 2010"; return r;
        case 27: r.nombre = "AutoCAD 2013"; return r;
        case 32: r.nombre = "AutoCAD 2018"; return r;
        default: break;
    }
    r.aviso = true;
    if (n > 9) r.nombre = "AutoCAD 20??";
    return r;
}

void Lee_Texto_Dxf(std::string_view bytes, Dxf_Leido& L, const Avance_Dxf& avance) {
    L = Dxf_Leido{};
    // A byte-order mark before the first code is no part of it.
    if (bytes.substr(0, 3) == "\xEF\xBB\xBF") bytes.remove_prefix(3);
    // A binary DXF opens with its own sentinel: not damaged, another form.
    if (bytes.substr(0, 18) == "AutoCAD Binary DXF")
        throw Dxf_Dañado(62,
                         "El fichero es un DXF binario, que Velmora no lee: grábalo como DXF ASCII (de texto) "
                         "desde el programa de CAD y se podrá leer",
                         "Vlm4_Dxf_I");
    Pares p(bytes, avance);
    Lectura r(p, L);
    bool eof = false;
    while (p.hay()) {
        if (p.es(0, "EOF")) {
            eof = true;
            break;
        }
        if (!p.es(0, "SECTION")) {
            p.avanza();
            continue;
        }
        p.avanza();
        if (!p.hay() || p.codigo() != 2) continue;
        const std::string seccion(recorta(p.valor()));
        p.avanza();
        if (seccion == "HEADER") r.cabecera();
        else if (seccion == "TABLES") r.tablas();
        else if (seccion == "BLOCKS") { L.Paso = "15"; r.bloques(); }
        else if (seccion == "ENTITIES") r.entidades();
        else {
            while (p.hay() && !p.es(0, "ENDSEC") && !p.es(0, "EOF")) p.avanza();
        }
        if (p.es(0, "ENDSEC")) p.avanza();
    }
    L.Lineas = p.lineas();
    if (!eof) dañado_dxf(p.lineas(), "el fichero termina sin EOF");
    r.coloca_bloques();
    L.Paso = "5";
}

}  // namespace vlm::dxf
