/*
 * Works out the formwork pieces for an outline and writes their take-off as text. Calcula sweeps
 * lines of constant X across the outline, fills each with pieces and ties it with battens to the
 * line before. Points, index pairs and counts gather in one Despiece, which Listado only reads.
 * The layer offsets given to the points follow the same order as the table in Capas.
 */
#include "app/core/entities/encofrado.h"

#include <algorithm>
#include <cmath>

#include "common/texto.h"

namespace vlm::encofrado {

namespace {

// For example, rgb(0, 128, 128) is 32768 + 8388608 = 8421376.
constexpr std::int32_t rgb(int r, int g, int b) { return r + 256 * g + 65536 * b; }

const char* prefijo(int tipo, int largo) {
    static const char* p[2][5] = {{"", "S1", "S2", "S3", "S4"}, {"", "I1", "I2", "I3", "I4"}};
    return p[tipo][largo];
}

// Layers run from the longest piece to the shortest, so an intermediate of 3 m gives I4 + 1, which
// is I3.
std::int32_t capa_de(int tipo, int largo) { return (tipo == 0 ? S4 : I4) + (4 - largo); }

// Whole(v): no decimals, right-aligned to five characters.
std::string entero(double v) {
    std::string s = S_FM0(v, 0);
    // Longer numbers are kept whole and push the column out.
    if (s.size() < 5) s.insert(0, 5 - s.size(), ' ');
    return s;
}

}  // namespace

const std::array<Capa_Encofrado, 10>& Capas() {
    static const std::array<Capa_Encofrado, 10> c{{{"Sopa_4", rgb(0, 255, 0)},
                                                    {"Sopa_3", rgb(0, 255, 255)},
                                                    {"Sopa_2", rgb(255, 0, 0)},
                                                    {"Sopa_1", rgb(255, 0, 255)},
                                                    {"Inter_4", rgb(0, 0, 255)},
                                                    {"Inter_3", rgb(0, 128, 0)},
                                                    {"Inter_2", rgb(0, 128, 128)},
                                                    {"Inter_1", rgb(128, 0, 0)},
                                                    {"Regleta", rgb(255, 255, 255)},
                                                    {"Madera", rgb(255, 255, 0)}}};
    return c;
}

Despiece Calcula(const std::vector<double>& X, const std::vector<double>& Y, double Xs, bool hay3, bool hay2,
                 bool hay1) {
    Despiece d;
    // Surplus values in the longer vector are ignored; fewer than two vertices give an empty
    // result.
    const std::size_t n = std::min(X.size(), Y.size());
    if (n < 2) return d;
    const auto [minx, maxx] = std::minmax_element(X.begin(), X.begin() + static_cast<std::ptrdiff_t>(n));
    const double W = std::fabs(*maxx - *minx);
    // With Xs 10.5 and a width of 6 the sweep starts at floor(4.5) - 1 = 3. For an Xs no greater
    // than the largest X, that is west of the outline. The kinds alternate from here, so moving Xs
    // can swap them.
    const double x0 = std::floor(Xs - W) - 1;
    auto punto = [&](double x, double y, std::string nombre, std::int32_t capa) {
        d.puntos.push_back({x, y, std::move(nombre), capa});
        return static_cast<std::int32_t>(d.puntos.size() - 1);
    };
    int tipo = 0;  // 0 S, 1 I
    bool previa = false;
    double bajo_p = 0, alto_p = 0;
    for (double x = x0; x <= *maxx; x += 1, tipo = 1 - tipo) {
        // Where the line x meets the outline; a side along it meets nothing.
        bool hay = false;
        double bajo = 0, alto = 0;
        int cruces = 0;
        for (std::size_t k = 1; k < n; ++k) {
            const double xa = X[k - 1], ya = Y[k - 1], xb = X[k], yb = Y[k];
            // Skipping sides of constant X also avoids a division by zero. Both ends count, so a
            // vertex on the line is met once by each sloping side that shares it.
            if (xa == xb || x < std::min(xa, xb) || x > std::max(xa, xb)) continue;
            const double y = ya + (x - xa) * (yb - ya) / (xb - xa);
            if (!hay) bajo = alto = y, hay = true;
            // Only the extremes are kept: crossings at 0, 4, 6 and 10 make one stretch from 0 to
            // 10.
            bajo = std::min(bajo, y), alto = std::max(alto, y);
            ++cruces;
        }
        if (cruces < 2) {
            // A line without pieces breaks the chain, so the next one gets no battens back to it.
            previa = false;
            continue;
        }
        const double L = alto - bajo;
        std::int32_t anterior = punto(x, bajo, "", capa_de(tipo, 4));
        // A stretch of 9.5 gives q = 2 and F = 8, leaving 1.5 for the end piece.
        const auto q = static_cast<std::int32_t>(std::floor(L / 4));
        const double F = 4.0 * q;
        auto& c = d.cuenta[static_cast<std::size_t>(tipo)];
        for (std::int32_t j = 1; j <= q; ++j) {
            const std::int32_t p =
                punto(x, bajo + 4.0 * j, prefijo(tipo, 4) + std::to_string(c[4] + j), capa_de(tipo, 4));
            d.piezas.push_back({anterior, p});
            anterior = p;
        }
        // Raised before the end piece is chosen, so a 4 m end piece takes the next free number.
        c[4] += q;
        double fin = alto;
        // A rest of up to 0.3 is left uncovered.
        if (L - 0.3 > F) {
            const double r = L - F;
            // The shortest available piece that covers the rest: for 1.5 it is 2, else 3, else 4.
            // It may pass the outline, and fin records where it really ends.
            const int largo = r <= 1 && hay1 ? 1 : r <= 2 && hay2 ? 2 : r <= 3 && hay3 ? 3 : 4;
            ++c[static_cast<std::size_t>(largo)];
            const std::int32_t p = punto(x, bajo + F + largo, prefijo(tipo, largo) + std::to_string(c[largo]),
                                         capa_de(tipo, largo));
            d.piezas.push_back({anterior, p});
            fin = bajo + F + largo;
        }
        d.longitud += fin - bajo;
        // Battens over the stretch both neighbouring lines cover.
        if (previa) {
            const double desde = std::max(bajo_p, bajo), hasta = std::min(alto_p, alto);
            if (hasta >= desde) {
                // Battens stand at both the start and each full 1.5 after it: a shared stretch of
                // 4 gives m = 2 and three battens, at 0, 1.5 and 3.
                const auto m = static_cast<std::int32_t>(std::floor((hasta - desde) / 1.5));
                for (std::int32_t u = 0; u <= m; ++u) {
                    ++d.regletas;
                    const double y = desde + 1.5 * u;
                    const std::int32_t a = punto(x - 1, y, "", Regleta);
                    const std::int32_t b = punto(x, y, "R" + std::to_string(d.regletas), Regleta);
                    d.piezas.push_back({a, b});
                }
            }
        }
        // A line that only touches the outline at one height ties no battens to the next line.
        previa = L > 0;
        bajo_p = bajo, alto_p = alto;
    }
    return d;
}

std::string Listado(std::int32_t pol, double superficie, double perimetro, const Despiece& d) {
    const auto& S = d.cuenta[0];
    const auto& I = d.cuenta[1];
    const std::string fin = "\r\n";
    std::string t = " Polilinea nº=" + std::to_string(pol) + fin;
    t += "   Superficie:" + S_FM0(superficie, 3) + "m2" + fin;
    t += "   Perimetro :" + S_FM0(perimetro, 2) + "m" + fin + fin;
    const char* cab[2] = {"   Sopandas de 4 =", "   Intermedias 4 ="};
    for (int k = 0; k < 2; ++k) {
        const auto& c = k == 0 ? S : I;
        t += cab[k] + entero(c[4]) + "  " + entero(4.0 * c[4]) + " m" + fin;
        t += "               3 =" + entero(c[3]) + "  " + entero(3.0 * c[3]) + " m" + fin;
        t += "               2 =" + entero(c[2]) + "  " + entero(2.0 * c[2]) + " m" + fin;
        t += "               1 =" + entero(c[1]) + "  " + entero(c[1]) + " m" + fin;
        t += "           Total =" + entero(4.0 * c[4] + 3.0 * c[3] + 2.0 * c[2] + c[1]) + " m" + fin;
    }
    t += "        Regletas =" + entero(d.regletas) + " m" + fin;
    // Each batten is 1 m long, so their number is added as metres to the line lengths, which leave
    // them out.
    t += "   Total :" + S_FM0(d.longitud + d.regletas, 1) + " m\n";
    return t;
}

}  // namespace vlm::encofrado
