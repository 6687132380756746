/*
 * Turns a polyline's vertex list into text and back, and measures its length and area. Poli_Reduce
 * writes the list as words and range marks; Poli_Saca_Vertices splits such a line, expands the
 * ranges and rebuilds the list, so a change to the notation has to be made in both. Vertex lists
 * and coordinate arrays are used from index 1. No state is kept between calls: results go back to
 * the caller, into pol, or to a message box when a line is refused.
 */
#include "libs/Vlm4_Pol_edit/vertices_polilinea.h"

#include <optional>
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "common/palabras.h"
#include "common/numero_escrito.h"
#include "common/texto.h"
#include "platform/dialogs/dialogos.h"

namespace vlm::pol_edit {

// Skips leading blanks and tabs, then stops at the first character that is not a digit: "  12a"
// gives 12 and "a12" gives 0.
std::int64_t Numero_de_Celda(std::string_view t) {
    std::size_t i = 0;
    while (i < t.size() && (t[i] == ' ' || t[i] == '\t')) ++i;
    std::int64_t v = 0;
    bool hay = false;
    for (; i < t.size() && t[i] >= '0' && t[i] <= '9'; ++i) {
        hay = true;
        // Past any point count: the caller refuses it.
        if (v < 100000000000LL) v = v * 10 + (t[i] - '0');
    }
    return hay ? v : 0;
}

std::string Perimetro_Superficie(const VArray<std::int32_t>& ver, std::int32_t n, const VArray<double>& X,
                                 const VArray<double>& Y) {
    double A = 0, P = 0;
    const auto npt = static_cast<std::int64_t>(std::min(X.size(), Y.size()));
    // Checks the position in the list first, then the point number against the shorter of X and Y,
    // so neither array is read out of range. Point 0 counts as invalid.
    auto ok = [&](std::int32_t i) {
        if (i < 1 || i >= static_cast<std::int32_t>(ver.size())) return false;
        const std::int32_t p = ver[static_cast<std::size_t>(i)];
        return p >= 1 && p < npt;
    };
    bool sano = n >= 1 && ok(1);
    for (std::int32_t i = 2; i <= n && sano; ++i) {
        if (!ok(i)) {
            sano = false;
            break;
        }
        const auto a = static_cast<std::size_t>(ver[static_cast<std::size_t>(i - 1)]);
        const auto b = static_cast<std::size_t>(ver[static_cast<std::size_t>(i)]);
        // Each side adds the signed trapezoid between itself and the X axis. For (0,0), (10,0),
        // (10,10), (0,10), (0,0) the terms are 0, 0, 100 and 0: area 100, perimeter 40.
        A += (X[a] - X[b]) * 0.5 * (Y[a] + Y[b]);
        P += std::hypot(X[a] - X[b], Y[a] - Y[b]);
    }
    // The sign only reflects the direction in which the outline is travelled.
    A = std::fabs(A);
    if (!sano || !ok(n)) A = 0;
    else {
        const auto p1 = static_cast<std::size_t>(ver[1]), pn = static_cast<std::size_t>(ver[static_cast<std::size_t>(n)]);
        // Closed means exactly equal coordinates, so two different point numbers at the same place
        // also close the outline.
        if (X[p1] != X[pn] || Y[p1] != Y[pn]) A = 0;
    }
    std::string s = "Perimetro=  " + S_FM0(P, 3) + " m, ";
    if (A != 0) s += "  , Superf.= " + S_FM0(A, 2) + " m2";
    return s;
}

std::string Poli_Reduce(const udt_Conexion& pol) {
    const std::int32_t n = std::min<std::int32_t>(pol.nVer, pol.Ver.UBound());
    auto p = [&](std::int32_t j) { return static_cast<std::int64_t>(pol.Ver[static_cast<std::size_t>(j)]); };
    // Entries: a point number, or -1 for the mark of a run's inner vertex.
    std::vector<std::int64_t> e;
    for (std::int32_t j = 1; j <= n; ++j) {
        // Both neighbours must continue by one in the same direction: in 1 2 3 4 1 only 2 and 3
        // are inner, because 4 is followed by 1.
        const bool interior = j > 1 && j < n &&
                              ((p(j) == p(j - 1) + 1 && p(j + 1) == p(j) + 1) || (p(j) == p(j - 1) - 1 && p(j + 1) == p(j) - 1));
        e.push_back(interior ? -1 : p(j));
    }
    std::string t;
    for (std::size_t k = 0; k < e.size(); ++k) {
        // Folds a run's marks into one: 1, -1, -1, 4, 1 becomes "1 - 4 1 ". A point repeated in a
        // row is also written once.
        if (k > 0 && e[k] == e[k - 1]) continue;
        t += e[k] < 0 ? std::string("-") : std::to_string(e[k]);
        t += ' ';
    }
    return t;
}

bool Poli_Saca_Vertices(std::string_view texto, std::int32_t n_puntos, udt_Conexion& pol, std::string_view donde) {
    const char* const titulo = "Crear Polilínea por números:";
    auto refusa = [&](const std::string& m) {
        vlm::platform::dialogos().MsgBox(std::string(donde) + m, vlm::platform::msg::Critical, titulo);
        return false;
    };
    std::int32_t nw = 0;
    VArray<std::string> w;
    S_Palabras(texto, nw, w);
    if (nw == 0) return false;
    std::vector<std::int32_t> L;
    bool pendiente = false;
    std::int64_t s = 0;
    for (std::int32_t k = 1; k <= nw; ++k) {
        const std::string& x = w[static_cast<std::size_t>(k)];
        // A word is the range mark or a number read whole: "1-5" or "abc"
        // typed for a point is refused, not read as its leading digits.
        const auto n = x == "-" || x.empty() ? std::optional<double>(0) : vlm::Numero_Escrito(x);
        if (!n) return refusa("No es un número de punto: (" + x + ")");
        const double d = std::nearbyint(*n);
        if (x == "-") {
            if (k == 1) return refusa("El primer punto no puede ser el comando <->");
            // The start of the range is already in L, so the expansion begins one step past it: "5
            // - 2" adds 4, 3 and 2 after the 5.
            s = L.empty() ? 0 : L.back();
            pendiente = true;
        }
        // The range mark was given the value 0 and ends its turn here, leaving pendiente set for
        // the next number.
        if (d == 0) continue;
        if (d < 0) return refusa("Los números tienen que ser positivos mayores de cero: (" + x + ")");
        // A number past the points would name no point: refused before a
        // range up to it is expanded.
        if (d > n_puntos)
            return refusa("Los números tienen que ser menores o iguales que el nº de puntos (" +
                          std::to_string(n_puntos) + "): (" + x + ")");
        const auto v = static_cast<std::int64_t>(d);
        if (pendiente) {
            pendiente = false;
            if (v != s) {
                const std::int64_t paso = v > s ? 1 : -1;
                L.reserve(L.size() + static_cast<std::size_t>(v > s ? v - s : s - v));
                for (std::int64_t q = s + paso;; q += paso) {
                    L.push_back(static_cast<std::int32_t>(q));
                    if (q == v) break;
                }
            }
        } else {
            L.push_back(static_cast<std::int32_t>(v));
        }
    }
    // Merges neighbours only, so a last vertex equal to the first survives and the polyline stays
    // closed.
    L.erase(std::unique(L.begin(), L.end()), L.end());
    // pol is first touched here, after every word has been accepted, which is what leaves it
    // intact on a refusal.
    pol.Ver.ReDim(0);
    pol.Ver[0] = 0;
    pol.nVer = 0;
    if (L.size() < 2) return true;
    pol.nVer = static_cast<std::int32_t>(L.size());
    pol.Ver.ReDim(pol.nVer);
    for (std::size_t k = 0; k < L.size(); ++k) pol.Ver[k + 1] = L[k];
    return true;
}

}  // namespace vlm::pol_edit
