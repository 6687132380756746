/*
 * Turns a chosen set of points into listing text and writes that text to disk. The flow is set,
 * then widths, then text, then file: the first step yields point indices, measuring them fills the
 * widths, and the text is built from both. The widths matter only for the column layout, while
 * quoting applies only when there is a separator. No state is kept between calls; the caller holds
 * the indices, the widths and the text.
 */
#include "app/project/exporta_puntos.h"

#include <algorithm>
#include <cctype>

#include "common/fichero_atomico.h"
#include "common/texto.h"
#include "types/cp1252.h"

namespace vlm::exporta {

namespace {

// A layer index outside the array gives an empty name, so the point is still listed, with a blank
// layer field.
std::string nombre_capa(const u_Puntos& P, const u_Capas& C, std::int32_t i) {
    const std::int32_t c = P.CapaP[static_cast<std::size_t>(i)];
    return c >= 0 && c <= C.Capas.UBound() ? C.Capas[static_cast<std::size_t>(c)].Nombre : std::string();
}

// An index outside the array counts as a layer that is off, which leaves its points or polylines
// out of sets 3 and 4.
bool capa_activa(const u_Capas& C, std::int32_t c) {
    return c >= 0 && c <= C.Capas.UBound() && es_cierto(C.Capas[static_cast<std::size_t>(c)].activa);
}

int digitos(long long n) { return static_cast<int>(std::to_string(n).size()); }

// Lengths count characters as the user sees them, not UTF-8 bytes.
int largo(const std::string& t) {
    // UTF-8 continuation bytes have the top bits 10 and are not counted: "Código" is 7 bytes but 6
    // characters.
    return static_cast<int>(std::count_if(t.begin(), t.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

// A negative count gives no blanks, so text wider than its column pushes the rest of the line
// along instead of failing.
std::string blancos(int n) { return std::string(static_cast<std::size_t>(std::max(n, 0)), ' '); }

// The whole part (sign included) brought to `ancho` + 1, then the decimals.
std::string columna_decimal(double v, int ancho) {
    // Padding is reckoned up to the decimal point, so the points line up. With a width of 8,
    // "1234.567" gets 5 blanks and "5.250" gets 8; both have the point after 9 characters.
    const std::string t = S_FM0(v, 3);
    const auto punto = t.find('.');
    return blancos(ancho + 1 - static_cast<int>(punto)) + t;
}

}  // namespace

std::vector<std::int32_t> Puntos_del_Conjunto(int conjunto, const u_Puntos& P, const u_Capas& C,
                                              const u_Conexiones& Cn, const std::vector<std::int32_t>& seleccion) {
    std::vector<std::int32_t> r;
    const std::int32_t n = P.nPtos;
    if (conjunto == 2) {
        // Repeated entries in the selection are kept, while indices that are not points of the
        // drawing are dropped.
        for (std::int32_t p : seleccion)
            if (p >= 1 && p <= n) r.push_back(p);
        return r;
    }
    std::vector<char> marca;
    if (conjunto == 4) {
        // One mark per point, with place 0 unused, removes repeats: a vertex shared by two
        // polylines, or met twice in one, is listed once. Vertices 5, 2, 5 come out as 2, 5.
        marca.assign(static_cast<std::size_t>(n) + 1, 0);
        for (std::int32_t k = 1; k <= Cn.NoPoli && k <= Cn.Cn.UBound(); ++k) {
            const auto& c = Cn.Cn[static_cast<std::size_t>(k)];
            // What counts is the polyline's layer; the layers of its points are not looked at.
            if (!capa_activa(C, c.Capa)) continue;
            for (std::int32_t v = 1; v <= c.nVer && v <= c.Ver.UBound(); ++v) {
                const std::int32_t p = c.Ver[static_cast<std::size_t>(v)];
                if (p >= 1 && p <= n) marca[static_cast<std::size_t>(p)] = 1;
            }
        }
    }
    for (std::int32_t i = 1; i <= n; ++i) {
        // The test on the set must come before the mark is read, because the marks are empty
        // except for set 4.
        if (conjunto == 1 || (conjunto == 3 && capa_activa(C, P.CapaP[static_cast<std::size_t>(i)])) ||
            (conjunto == 4 && marca[static_cast<std::size_t>(i)]))
            r.push_back(i);
    }
    return r;
}

void Mide(const std::vector<std::int32_t>& puntos, const u_Puntos& P, const u_Capas& C, Anchos& a) {
    auto sube = [](int& w, int v) { w = std::max(w, v); };
    sube(a.secuencia, digitos(static_cast<long long>(puntos.size())));
    for (std::int32_t i : puntos) {
        const auto s = static_cast<std::size_t>(i);
        sube(a.x, largo(S_FM0(P.X[s], 3)));
        sube(a.y, largo(S_FM0(P.Y[s], 3)));
        sube(a.z, largo(S_FM0(P.z[s], 3)));
        sube(a.codigo, largo(P.Codigo[s]));
        sube(a.nombre, largo(P.Nmb[s]));
        sube(a.capa, largo(nombre_capa(P, C, i)));
    }
    // Assigned, not raised: the field prints the point's index in the drawing, which is at most
    // nPtos whatever set is listed.
    a.numero = digitos(P.nPtos);
}

namespace {

// A text field that holds the separator, a double quote or a line break goes
// between double quotes, its quotes doubled, so that a reader of delimited
// text (a spreadsheet, Python's csv) gets the field back whole; any other
// field is written as it stands.
std::string entrecomilla(const std::string& v, const std::string& separador) {
    if (v.find(separador) == std::string::npos && v.find_first_of("\"\r\n") == std::string::npos) return v;
    std::string r = "\"";
    for (char c : v) {
        if (c == '"') r += '"';
        r += c;
    }
    return r + "\"";
}

}  // namespace

std::string Texto(const std::vector<std::int32_t>& puntos, const u_Puntos& P, const u_Capas& C, const Campos& campos,
                  const std::string& separador, std::int64_t inicio, const Anchos& a) {
    const bool columnas = separador.empty();
    std::string t;
    std::int64_t sec = inicio;
    for (std::int32_t i : puntos) {
        const auto s = static_cast<std::size_t>(i);
        std::string l;
        bool primero = true;
        // A flag marks the first field, because the line may still be empty after it: with ";" an
        // empty name followed by X = 1.000 must give ";1.000", or the fields would shift.
        auto pon = [&](const std::string& v) {
            if (!columnas && !primero) l += separador;
            l += v;
            primero = false;
        };
        auto texto_col = [&](const std::string& v, int ancho) {
            return columnas ? blancos(ancho + 1 - largo(v)) + v : entrecomilla(v, separador);
        };
        auto decimal = [&](double v, int ancho) { return columnas ? columna_decimal(v, ancho) : S_FM0(v, 3); };
        // The order of these tests is the order of the fields in the line, and it must stay that
        // of the Campo enum.
        if (campos[Secuencia]) pon(texto_col(std::to_string(sec), a.secuencia));
        if (campos[Numero]) pon(texto_col(std::to_string(i), a.numero));
        if (campos[Nombre]) pon(texto_col(P.Nmb[s], a.nombre));
        if (campos[X]) pon(decimal(P.X[s], a.x));
        if (campos[Y]) pon(decimal(P.Y[s], a.y));
        if (campos[Z]) pon(decimal(P.z[s], a.z));
        if (campos[Codigo]) pon(texto_col(P.Codigo[s], a.codigo));
        if (campos[Capa]) pon(texto_col(nombre_capa(P, C, i), a.capa));
        t += l;
        t += "\r\n";
        ++sec;
    }
    return t;
}

std::string Nombre_Fichero(const std::string& nombre) {
    // An empty name stays empty so that the caller can still tell that no file was chosen.
    if (nombre.empty()) return nombre;
    std::string m = nombre;
    // The upper-case copy serves only the comparison; the name returned keeps its own case. The
    // cast is needed because toupper is undefined for negative char values.
    for (char& c : m) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (m.find(".TXT") != std::string::npos || m.find(".PUN") != std::string::npos) return nombre;
    return nombre + ".Txt";
}

void Graba(const std::string& ruta, const std::string& texto) {
    // The listing is UTF-8 in memory and is converted only here. As its lines already end in CR
    // LF, the extra one leaves an empty line at the end of the file.
    std::string bytes;
    utf8_a_cp1252_append(texto, bytes);
    bytes += "\r\n";
    vlm::Guarda_Atomico(ruta, {bytes});
}

}  // namespace vlm::exporta
