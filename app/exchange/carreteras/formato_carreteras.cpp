/*
 * Turns the text of the three road files into plain records and builds the plan of an axis from
 * its elements. The three readers share one path: the text is split into numbered lines, each line
 * is checked for parts, values and numbers, and only then converted, so an error thrown at any
 * line leaves the caller with no partial list. The axis records then go to the plan builder, which
 * walks them in file order and refers to points by their index in the list it is filling.
 */
#include "app/exchange/carreteras/formato_carreteras.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "app/core/util/topografia.h"
#include "app/roads/alineacion/eje.h"
#include "common/texto.h"

namespace vlm::carreteras {

namespace {

// The parts are views into the text being read, so a line must not outlive that text.
struct Linea {
    int numero = 0;
    std::vector<std::string_view> partes;  // split at every single blank
};

// The lines of a text, without their CR; a NUL byte means the file is no text.
std::vector<Linea> lineas_de(std::string_view texto) {
    std::vector<Linea> v;
    int numero = 0;
    std::size_t i = 0;
    // Empty lines are counted too, which keeps numero equal to the line's place in the file; a
    // final newline adds no line.
    while (i < texto.size()) {
        std::size_t fin = texto.find('\n', i);
        if (fin == std::string_view::npos) fin = texto.size();
        std::string_view l = texto.substr(i, fin - i);
        i = fin + 1;
        ++numero;
        if (!l.empty() && l.back() == '\r') l.remove_suffix(1);
        if (l.find('\0') != std::string_view::npos)
            throw Error_Carreteras("El fichero no es de texto: la línea " + std::to_string(numero) +
                                   " tiene un carácter nulo");
        Linea x;
        x.numero = numero;
        // Two blanks in a row give an empty part: "1  0" becomes "1", "", "0". An empty line still
        // gives one empty part.
        std::size_t a = 0;
        for (;;) {
            const std::size_t b = l.find(' ', a);
            x.partes.push_back(l.substr(a, b == std::string_view::npos ? std::string_view::npos : b - a));
            if (b == std::string_view::npos) break;
            a = b + 1;
        }
        v.push_back(std::move(x));
    }
    return v;
}

// The non-empty parts after the first, at most n.
std::vector<std::string_view> valores(const Linea& l, std::size_t n) {
    std::vector<std::string_view> v;
    for (std::size_t k = 1; k < l.partes.size() && v.size() < n; ++k)
        if (!l.partes[k].empty()) v.push_back(l.partes[k]);
    return v;
}

bool en_blanco(const Linea& l) {
    return std::all_of(l.partes.begin(), l.partes.end(), [](std::string_view p) { return p.empty(); });
}

bool digito(char c) { return c >= '0' && c <= '9'; }

// A whole number as the files write it: a sign, digits with "." or "," as
// decimal separator, an exponent; nothing else in the part.
bool es_numero(std::string_view t) {
    // cifras counts the digits on both sides of the separator, so "5," and ",5" pass while a lone
    // "," or sign does not.
    std::size_t i = 0, cifras = 0;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    while (i < t.size() && digito(t[i])) ++i, ++cifras;
    if (i < t.size() && (t[i] == '.' || t[i] == ',')) {
        ++i;
        while (i < t.size() && digito(t[i])) ++i, ++cifras;
    }
    if (cifras == 0) return false;
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        ++i;
        if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
        std::size_t e = 0;
        while (i < t.size() && digito(t[i])) ++i, ++e;
        if (e == 0) return false;
    }
    // Anything left over refuses the part: in "11O0" the scan stops at the letter, at position 2
    // of 4.
    return i == t.size();
}

// The values of a line that counts: a blank line gives none; any other line
// needs `partes` parts (empty ones included) and `n` values, those at the
// positions `numeros` whole numbers, or the file is refused with its line.
std::vector<std::string_view> exige(const Linea& l, std::size_t partes, std::size_t n,
                                    std::initializer_list<std::size_t> numeros) {
    if (en_blanco(l)) return {};
    auto v = valores(l, n);
    // The parts needed exceed the label plus the n values, so an axis line that ends right after
    // its sixth value (7 parts of 8) is refused as cut short.
    if (l.partes.size() < partes || v.size() < n)
        throw Error_Carreteras("La línea " + std::to_string(l.numero) + " está incompleta");
    for (const std::size_t k : numeros)
        if (!es_numero(v[k]))
            throw Error_Carreteras("La línea " + std::to_string(l.numero) + " tiene \"" + std::string(v[k]) +
                                   "\", que no es un número");
    return v;
}

double numero(const std::vector<std::string_view>& v, std::size_t k) { return k < v.size() ? S_Val(v[k]) : 0; }

}  // namespace

std::vector<Linea_Eje> Lee_Eje(std::string_view texto) {
    std::vector<Linea_Eje> r;
    for (const auto& l : lineas_de(texto)) {
        // Values 0 and 3 must be present but are neither checked as numbers nor used.
        const auto v = exige(l, 8, 6, {1, 2, 4, 5});
        if (v.empty()) continue;
        r.push_back({numero(v, 1), numero(v, 2), std::fabs(numero(v, 4)), std::fabs(numero(v, 5)), l.numero});
    }
    return r;
}

std::vector<Vertice_Ras> Lee_Ras(std::string_view texto) {
    std::vector<Vertice_Ras> r;
    for (const auto& l : lineas_de(texto)) {
        const auto v = exige(l, 8, 3, {0, 1, 2});
        if (v.empty()) continue;
        r.push_back({numero(v, 0), numero(v, 1), numero(v, 2)});
    }
    return r;
}

std::vector<Punto_Tra> Lee_Tra(std::string_view texto) {
    std::vector<Punto_Tra> r;
    for (const auto& l : lineas_de(texto)) {
        // The fourth value may be any text; it is copied into the point, which can then outlive
        // the text.
        const auto v = exige(l, 6, 4, {0, 1, 2});
        if (v.empty()) continue;
        r.push_back({numero(v, 0), numero(v, 1), numero(v, 2), std::string(v[3])});
    }
    return r;
}

Plano_Eje Plano_Del_Eje(const std::vector<Linea_Eje>& lineas) {
    Plano_Eje p;
    // Signed, so an empty list gives n - 1 = -1 and the loop does not run.
    const int n = static_cast<int>(lineas.size());
    // 1-based as the file's element numbers.
    auto L = [&](int i) -> const Linea_Eje& { return lineas[static_cast<std::size_t>(i - 1)]; };
    auto punto = [&](int i, const char* nombre, const char* codigo) {
        p.puntos.push_back({L(i).x, L(i).y, nombre, codigo});
        return static_cast<int>(p.puntos.size()) - 1;
    };
    int anterior = 0;  // the previous straight
    bool curvas = false;
    // An element ends where the next line starts, so the last line only supplies an end point.
    for (int i = 1; i <= n - 1; ++i) {
        const Linea_Eje& e = L(i);
        // A is tested first: a line with both A and R counts as a clothoid.
        if (e.a != 0) {
            punto(i, "", ".    CL-I");
            punto(i + 1, "", "CL-V");
            curvas = true;
            continue;
        }
        if (e.r != 0) {
            punto(i, "C-I", "");
            punto(i + 1, "C-f", "");
            curvas = true;
            continue;
        }
        if (anterior == 0) {
            anterior = i;
            p.vertices.push_back(punto(i, "", "L-I"));
        } else {
            // curvas is never reset, so after the first curve every further straight makes a
            // vertex.
            if (curvas) {
                double x = 0, y = 0;
                bool paralelas = false;
                // The straights are prolonged until they meet: (0,0)-(100,0) and
                // (300,200)-(300,400) give (300,0).
                Interseccion_Segmentos(L(anterior).x, L(anterior).y, L(anterior + 1).x, L(anterior + 1).y, e.x, e.y,
                                       L(i + 1).x, L(i + 1).y, x, y, paralelas);
                if (!paralelas) p.puntos.push_back({x, y, "Vértice", ""});
                // With parallel straights no point was added, so v is the last point of the curve
                // and takes the vertex code itself.
                const int v = static_cast<int>(p.puntos.size()) - 1;
                p.vertices.push_back(v);
                const Linea_Eje& antes = L(i - 1);
                if (antes.a > 0) {
                    // The exit clothoid's length over the radius of the arc before it.
                    if (i < 3 || L(i - 2).r == 0)
                        throw Error_Carreteras("La clotoide de la línea " + std::to_string(antes.linea) +
                                               " no tiene el radio de su curva");
                    // The length is A²/R: A = 100 after an arc of R = 250 gives 40, coded
                    // "R=250.000 L=40.000".
                    const double r = L(i - 2).r;
                    p.puntos[static_cast<std::size_t>(v)].codigo = roads::Vertice_Codigo_Con("", r, antes.a * antes.a / r);
                    p.tipo_curva = "Clo";
                } else if (antes.r > 0) {
                    p.puntos[static_cast<std::size_t>(v)].codigo = roads::Vertice_Codigo_Con("", antes.r, 0);
                    if (p.tipo_curva.empty()) p.tipo_curva = "Cir";
                }
            }
            anterior = i;
        }
        // Taken before punto adds the end. It is the straight's own start, the vertex just made,
        // or the end of the straight before, so three lines without curves give the pairs (0,1)
        // and (1,2).
        const int desde = static_cast<int>(p.puntos.size()) - 1;
        p.rectas.push_back({desde, punto(i + 1, "", "L-F")});
    }
    // A start and at least one vertex make an alignment, which replaces the separate straights and
    // is closed with the last point made. With fewer, the straights stay and the lone start is
    // dropped.
    if (p.vertices.size() >= 2) {
        p.rectas.clear();
        p.vertices.push_back(static_cast<int>(p.puntos.size()) - 1);
    } else {
        p.vertices.clear();
    }
    return p;
}

}  // namespace vlm::carreteras
