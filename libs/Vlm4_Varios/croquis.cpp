/*
 * Turns the code texts of points into layers and polylines in two stages. Lista_Codigos splits the
 * texts and records, for each code, which points carry it. Construye_Croquis then combines that
 * index with the table's rows, matched to the codes by position, so the rows must be in the order
 * of codigos. Points and layers are numbered from 1 throughout, while codes and rows count from 0.
 */
#include "libs/Vlm4_Varios/croquis.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <unordered_map>

#include "common/palabras.h"
#include "common/texto.h"
#include "libs/Vlm4_Sis/colores.h"
#include "libs/Vlm4_Varios/c_Capas1.h"

namespace vlm::varios {

namespace {

bool menor_sin_caja(const std::string& a, const std::string& b) {
    const std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i) {
        // tolower is undefined for negative values, which bytes of accented letters can be, hence
        // the cast.
        const int x = std::tolower(static_cast<unsigned char>(a[i])), y = std::tolower(static_cast<unsigned char>(b[i]));
        if (x != y) return x < y;
    }
    // When one text begins the other, the shorter sorts first: "ab" before "abc".
    return a.size() < b.size();
}

}  // namespace

// Case matters: "i" is an ordinary code, "I" is a command.
bool Es_Codigo(const std::string& w) { return !(w.empty() || w == "I" || w == "F" || w == "A" || w == "C"); }

std::int16_t Tipo_Linea_de_Patron(const std::string& texto) {
    const double v = S_Val(texto);
    // A positive number is the type itself, capped to fit 16 bits before the cast. Other text must
    // match a pattern exactly and gives its index; no match gives 0.
    if (v > 0) return static_cast<std::int16_t>(std::nearbyint(std::min(v, 32767.0)));
    const auto& p = Patrones_Linea();
    for (std::size_t i = 0; i < p.size(); ++i)
        if (p[i] == texto) return static_cast<std::int16_t>(i);
    return 0;
}

Codigos_Croquis Lista_Codigos(const VArray<std::string>& textos, std::int32_t n) {
    Codigos_Croquis c;
    // Slot 0 stays empty so that a point's number is its index; Construye_Croquis gets n back as
    // the size less one.
    c.palabras.resize(static_cast<std::size_t>(std::max(n, 0)) + 1);
    std::unordered_map<std::string, std::int32_t> vistos;
    std::vector<std::string> orden;
    VArray<std::string> w;
    for (std::int32_t i = 1; i <= n; ++i) {
        // A text array shorter than n is allowed; the points beyond it count as having no text.
        std::string t = i < static_cast<std::int32_t>(textos.size()) ? textos[static_cast<std::size_t>(i)] : std::string();
        if (t.empty()) t = "Puntos";
        std::int32_t k = 0;
        S_Palabras(t, k, w);
        auto& pw = c.palabras[static_cast<std::size_t>(i)];
        for (std::int32_t j = 1; j <= k; ++j) pw.push_back(std::move(w[static_cast<std::size_t>(j)]));
        for (const std::string& x : pw)
            if (Es_Codigo(x) && vistos.emplace(x, 0).second) orden.push_back(x);
    }
    // Codes differing just in case stay separate but compare equal, and the stable sort leaves
    // them in order of first appearance.
    std::stable_sort(orden.begin(), orden.end(), menor_sin_caja);
    for (std::size_t k = 0; k < orden.size(); ++k) vistos[orden[k]] = static_cast<std::int32_t>(k);
    c.codigos = orden;
    c.cuentas.assign(orden.size(), 0);
    c.puntos.resize(orden.size());
    // A second pass is needed because a code's position is known only after sorting. The texts "M
    // I", "M" and "B M" give codes B and M, with puntos {3} and {1, 2, 3}.
    for (std::int32_t i = 1; i <= n; ++i) {
        const auto& pw = c.palabras[static_cast<std::size_t>(i)];
        for (std::size_t j = 0; j < pw.size(); ++j) {
            if (!Es_Codigo(pw[j])) continue;
            // A point naming a code twice counts once.
            if (std::find(pw.begin(), pw.begin() + static_cast<std::ptrdiff_t>(j), pw[j]) != pw.begin() + static_cast<std::ptrdiff_t>(j)) continue;
            const auto k = static_cast<std::size_t>(vistos[pw[j]]);
            ++c.cuentas[k];
            c.puntos[k].push_back(i);
        }
    }
    return c;
}

Croquis Construye_Croquis(const Codigos_Croquis& c, const std::vector<Fila_Croquis>& filas,
                          const std::vector<std::string>& capas_previas, VArray<std::int16_t>& CapaP) {
    Croquis r;
    for (const std::string& nombre : capas_previas) r.capas.push_back({nombre, 0, 0});
    r.capas.push_back({"Puntos", 16777215, 0});
    const std::size_t m = c.codigos.size();
    // Codes without a row stay on layer 1, which is capas[0]: the first layer passed in or, if
    // there were none, "Puntos".
    std::vector<std::int32_t> capa_de(m, 1);
    c_Colores colores;
    for (std::size_t i = 0; i < m && i < filas.size(); ++i) {
        const Fila_Croquis& f = filas[i];
        const std::int32_t color = colores.Col_NumVB_de_NumCad(static_cast<std::int16_t>(f.color_cad));
        const std::int16_t tipo = Tipo_Linea_de_Patron(f.linea);
        // Names are compared exactly. When several rows name one layer, the last sets its colour
        // and type.
        std::size_t j = 0;
        while (j < r.capas.size() && r.capas[j].nombre != f.capa) ++j;
        if (j == r.capas.size()) r.capas.push_back({f.capa, color, tipo});
        else {
            r.capas[j].color = color;
            r.capas[j].tipo = tipo;
        }
        // With "0" passed in, the list starts as "0", "Puntos"; a row naming "Muro" is appended at
        // index 2 and becomes layer 3.
        capa_de[i] = static_cast<std::int32_t>(j) + 1;
    }
    std::unordered_map<std::string, std::size_t> indice;
    for (std::size_t i = 0; i < m; ++i) indice.emplace(c.codigos[i], i);
    const auto n = static_cast<std::int32_t>(c.palabras.size()) - 1;
    // The array is lengthened but not shortened, so entries past n keep their values.
    if (CapaP.UBound() < n) CapaP.ReDimPreserve(n);
    for (std::int32_t p = 1; p <= n; ++p) {
        std::int16_t capa = 1;
        const auto& pw = c.palabras[static_cast<std::size_t>(p)];
        if (!pw.empty())
            if (auto it = indice.find(pw[0]); it != indice.end())
                capa = static_cast<std::int16_t>(capa_de[it->second]);
        CapaP[static_cast<std::size_t>(p)] = capa;
    }
    for (std::size_t i = 0; i < m; ++i) {
        const std::string& u = i < filas.size() ? filas[i].union_ : std::string();
        if (u != "Lineal" && u != "Area") continue;
        const std::string& codigo = c.codigos[i];
        // f counts the vertices held, primero is the first of them, and actual points to the open
        // polyline exactly when f is 2 or more. Each case below must keep this true.
        std::int32_t f = 0, primero = 0;
        T_ConexAutocro* actual = nullptr;
        auto nueva = [&](std::int32_t a, std::int32_t b) {
            T_ConexAutocro pl;
            pl.Capa = capa_de[i];
            pl.nVer = 2;
            pl.ver.assign({0, a, b});
            // Growing the vector may move its elements, so actual is taken again from the back
            // right after the push.
            r.polis.push_back(std::move(pl));
            actual = &r.polis.back();
        };
        for (const std::int32_t p : c.puntos[i]) {
            const auto& pw = c.palabras[static_cast<std::size_t>(p)];
            // The first occurrence of the code decides; the word after it is its command. A
            // following word that is no command means the line goes on.
            const auto at = std::find(pw.begin(), pw.end(), codigo);
            T_Tipo_Codigo t = T_Tipo_Codigo::cd_1_Sigue;
            if (at + 1 != pw.end()) {
                const std::string& s = *(at + 1);
                if (s == "I") t = T_Tipo_Codigo::cd_2_Inicia;
                else if (s == "F") t = T_Tipo_Codigo::cd_4_Termina;
                else if (s == "A" || s == "C") t = T_Tipo_Codigo::cd_3_Cierra;
            }
            switch (t) {
                case T_Tipo_Codigo::cd_1_Sigue:
                    ++f;
                    if (f == 1) primero = p;
                    else if (f == 2) nueva(primero, p);
                    else {
                        actual->ver.push_back(p);
                        actual->nVer = f;
                    }
                    break;
                case T_Tipo_Codigo::cd_2_Inicia:
                    // A polyline already begun stays in the result as it is; a single held vertex
                    // is dropped.
                    f = 1;
                    primero = p;
                    actual = nullptr;
                    break;
                case T_Tipo_Codigo::cd_3_Cierra:
                    // Two vertices held and this one make a triangle, closed on the first.
                    if (f >= 2) {
                        actual->ver.push_back(p);
                        // Holding 4 and 5 and closing at 6 gives ver {0, 4, 5, 6, 4} and nVer 4,
                        // which is f + 2. With fewer than two held, the point is ignored.
                        actual->ver.push_back(primero);
                        actual->nVer = f + 2;
                        f = 0;
                        actual = nullptr;
                    }
                    break;
                case T_Tipo_Codigo::cd_4_Termina:
                    // One vertex held and this one make a two-point line.
                    if (f == 1) nueva(primero, p);
                    else if (f >= 2) {
                        actual->ver.push_back(p);
                        // Holding 4 and 5 and ending at 6 gives ver {0, 4, 5, 6} and nVer 3.
                        actual->nVer = f + 1;
                    }
                    if (f >= 1) {
                        f = 0;
                        primero = 0;
                        actual = nullptr;
                    }
                    break;
            }
        }
    }
    return r;
}

}  // namespace vlm::varios
