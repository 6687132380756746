#include "app/core/util/ordena.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>
#include <vector>

#include "app/core/util/error_informe.h"
#include "common/errores.h"
#include "common/hilos.h"

namespace vlm {

bool menor_utf16(std::string_view a, std::string_view b) {
    std::size_t n = std::min(a.size(), b.size());
    const auto* pa = reinterpret_cast<const unsigned char*>(a.data());
    const auto* pb = reinterpret_cast<const unsigned char*>(b.data());
    std::size_t i = 0;
    while (i < n && pa[i] == pb[i]) ++i;
    if (i == n) return a.size() < b.size();
    unsigned char x = pa[i], y = pb[i];
    // UTF-8 byte order is code point order. It differs from UTF-16 order only
    // between characters beyond U+FFFF (surrogates D800-DFFF in UTF-16, lead
    // byte F0-F4) and U+E000-U+FFFF (lead byte EE-EF), which then swap.
    bool x4 = x >= 0xF0, y4 = y >= 0xF0;
    bool x3alto = x == 0xEE || x == 0xEF, y3alto = y == 0xEE || y == 0xEF;
    if (x4 && y3alto) return true;
    if (y4 && x3alto) return false;
    return x < y;
}

}  // namespace vlm

namespace {

// The system's quicksort: median of three, straight insertion below 8
// elements, an explicit stack of 64 entries with the larger part waiting.
void ordena_indices(const VArray<std::string>& S, VArray<std::int32_t>& Iarr, std::int32_t first,
                    std::int32_t last) {
    if (first == kSinLimite) first = 0;
    if (last == kSinLimite) last = Iarr.UBound();
    if (last < first) return;
    if (first < 0 || last > Iarr.UBound()) throw vlm::VbError(9, "Subscript out of range");
    const std::int32_t nS = S.UBound();
    for (std::int32_t k = first; k <= last; ++k)
        if (Iarr[k] < 0 || Iarr[k] > nS) throw vlm::VbError(9, "Subscript out of range");

    std::int32_t* I = Iarr.data();
    const std::string* s = S.data();
    auto gt = [&](std::int32_t a, std::int32_t b) { return vlm::menor_utf16(s[b], s[a]); };
    std::int32_t pila[65];
    int p = 0;
    for (;;) {
        if (last - first < 7) {
            for (std::int32_t j = first + 1; j <= last; ++j) {
                std::int32_t t = I[j];
                const std::string& a = s[t];
                std::int32_t i = j - 1;
                while (i >= first && vlm::menor_utf16(a, s[I[i]])) {
                    I[i + 1] = I[i];
                    --i;
                }
                I[i + 1] = t;
            }
            if (p == 0) return;
            last = pila[p];
            first = pila[p - 1];
            p -= 2;
            continue;
        }
        std::int32_t k = first + (last - first) / 2;
        std::swap(I[k], I[first + 1]);
        if (gt(I[first], I[last])) std::swap(I[first], I[last]);
        if (gt(I[first + 1], I[last])) std::swap(I[first + 1], I[last]);
        if (gt(I[first], I[first + 1])) std::swap(I[first], I[first + 1]);
        std::int32_t i = first + 1, j = last;
        std::int32_t t = I[first + 1];
        const std::string& a = s[t];  // the pivot is referred to, not copied
        for (;;) {
            do ++i; while (vlm::menor_utf16(s[I[i]], a));
            do --j; while (vlm::menor_utf16(a, s[I[j]]));
            if (j < i) break;
            std::swap(I[i], I[j]);
        }
        I[first + 1] = I[j];
        I[j] = t;
        p += 2;
        if (p > 64) throw vlm::VbError(9, "Subscript out of range");
        if (last - i + 1 >= j - first) {
            pila[p] = last;
            pila[p - 1] = i;
            last = j - 1;
        } else {
            pila[p] = j - 1;
            pila[p - 1] = first;
            first = i;
        }
    }
}

}  // namespace

namespace vlm {

bool ordena_por_valor(const double* V, std::int32_t n, std::int32_t* I, const std::atomic<bool>* parar) {
    // The numbers themselves are compared. The order was once defined
    // by texts of V + 3E11 (V + 2E11 below 0) with 15 significant
    // digits, so values less than a thousandth apart could come in
    // either order and callers accept any order among them; exact
    // numeric order is one of those orders, and it stays right where
    // the texts did not (beyond -1E11 .. 7E11). Equal values keep their
    // index order so that a sort is repeatable; NaN goes last.
    // Sorted as (value, index) pairs side by side, which keeps the
    // comparisons in cache, then the indices are written back. The pairs
    // are all different, so sorting ranges on threads and merging them
    // gives the one order a single sort gives.
    const auto parado = [&] { return parar && parar->load(std::memory_order_relaxed); };
    using Par = std::pair<double, std::int32_t>;
    std::vector<Par> par;
    par.reserve(static_cast<std::size_t>(std::max<std::int32_t>(n, 0)));
    std::vector<std::int32_t> nan;
    for (std::int32_t i = 1; i <= n; ++i) {
        double x = V[i];
        if (std::isnan(x)) nan.push_back(i);
        else par.emplace_back(x == 0 ? 0.0 : x, i);  // -0 and 0 are one value
    }
    const std::size_t m = par.size();
    // Below a few hundred thousand, threads cost more than they save.
    const int partes = m < 200000 ? 1 : std::min<int>(hilos_de_calculo(), int(m / 100000));
    if (partes <= 1) {
        std::sort(par.begin(), par.end());
    } else {
        std::vector<std::size_t> b(std::size_t(partes) + 1);
        for (int k = 0; k <= partes; ++k) b[std::size_t(k)] = m * std::size_t(k) / std::size_t(partes);
        en_tramos(std::size_t(partes), partes, [&](std::size_t k0, std::size_t k1, int) {
            for (std::size_t k = k0; k < k1 && !parado(); ++k)
                std::sort(par.begin() + std::ptrdiff_t(b[k]), par.begin() + std::ptrdiff_t(b[k + 1]));
        });
        // Neighbouring runs merged in pairs, each round on threads, until one is left.
        std::vector<Par> otro(m);
        while (b.size() > 2 && !parado()) {
            const std::size_t tramos = b.size() - 1, pares = (tramos + 1) / 2;
            en_tramos(pares, int(pares), [&](std::size_t j0, std::size_t j1, int) {
                for (std::size_t j = j0; j < j1; ++j) {
                    const auto i0 = std::ptrdiff_t(b[2 * j]), i1 = std::ptrdiff_t(b[std::min(2 * j + 1, tramos)]),
                               i2 = std::ptrdiff_t(b[std::min(2 * j + 2, tramos)]);
                    std::merge(par.begin() + i0, par.begin() + i1, par.begin() + i1, par.begin() + i2,
                               otro.begin() + i0);
                }
            });
            std::vector<std::size_t> nb;
            for (std::size_t k = 0; k < b.size(); k += 2) nb.push_back(b[k]);
            if (nb.back() != m) nb.push_back(m);
            b.swap(nb);
            par.swap(otro);
        }
    }
    if (parado()) return false;
    std::size_t k = 1;
    for (const auto& p : par) I[k++] = p.second;
    for (std::int32_t i : nan) I[k++] = i;
    return true;
}

}  // namespace vlm

void Ordena_StringIndexArray0(const VArray<std::string>& S, VArray<std::int32_t>& I, std::int32_t first,
                              std::int32_t last) {
    vlm::Atrapa("Ordena_StringIndexArray0- Error nº ", [&] { ordena_indices(S, I, first, last); },
                vlm::Informe_Central);
}

void Ordena_Double_Index_Array0(const VArray<double>& V, VArray<std::int32_t>& I, std::int32_t /*first*/,
                                std::int32_t last) {
    vlm::Atrapa(
        "Ordena_Double_Index_Array0 - Error nº ",
        [&] {
            if (last == kSinLimite) last = V.UBound();
            if (last < 0) last = 0;
            I.ReDim(last);
            for (std::int32_t i = 1; i <= last; ++i) I[i] = i;
            if (last > V.UBound()) throw vlm::VbError(9, "Subscript out of range");
            vlm::ordena_por_valor(V.data(), last, I.data(), nullptr);
        },
        vlm::Informe_Central);
}

void Ordena_Doubles_con_Indice(std::int32_t n, const VArray<double>& V, VArray<std::int32_t>& I, const void*,
                               std::string_view) {
    Ordena_Double_Index_Array0(V, I, 1, n);
}

void Intercambia_Long(std::int32_t& a, std::int32_t& b) {
    std::int32_t t = a;
    a = b;
    b = t;
}

void Copia_Lista_Long(std::int32_t n, const VArray<std::int32_t>& A, VArray<std::int32_t>& B, std::int32_t inverso) {
    if (inverso == 1) {
        if (n < 0 || n > A.UBound()) throw vlm::VbError(9, "Subscript out of range");
        VArray<std::int32_t> r;
        r.ReDim(n);
        for (std::int32_t k = 1; k <= n; ++k) r[k] = A[n + 1 - k];
        B = std::move(r);
    } else {
        B = A;
    }
}

void MaxMin_3_Matriz(const VArray<double>& X, const VArray<double>& Y, const VArray<double>& Z, double& maxX,
                     double& minX, double& maxY, double& minY, double& maxZ, double& minZ, bool& error) {
    std::string paso = "1";
    vlm::Atrapa(
        "",
        [&] {
            std::int32_t u = X.dimensioned() ? X.UBound() : 0;
            if (u < 2) {
                error = true;
                return;
            }
            paso = "2";
            if (Y.UBound() < 1 || Z.UBound() < 1) throw vlm::VbError(9, "Subscript out of range");
            double mxX = X[1], mnX = X[1], mxY = Y[1], mnY = Y[1], mxZ = Z[1], mnZ = Z[1];
            paso = "3";
            paso = "4-" + std::to_string(u);
            for (std::int32_t i = 2; i <= u; ++i) {
                if (i > Y.UBound() || i > Z.UBound()) {
                    maxX = mxX, minX = mnX, maxY = mxY, minY = mnY, maxZ = mxZ, minZ = mnZ;
                    throw vlm::VbError(9, "Subscript out of range");
                }
                if (X[i] > mxX) mxX = X[i];
                if (X[i] < mnX) mnX = X[i];
                if (Y[i] > mxY) mxY = Y[i];
                if (Y[i] < mnY) mnY = Y[i];
                if (Z[i] > mxZ) mxZ = Z[i];
                if (Z[i] < mnZ) mnZ = Z[i];
            }
            maxX = mxX, minX = mnX, maxY = mxY, minY = mnY, maxZ = mxZ, minZ = mnZ;
        },
        [&](const std::string& m, const std::string& l) {
            // The step reached goes between the name and the error number.
            vlm::Informe_Central("MaxMin_3_Matriz " + paso + " - Error nº " + m, l);
        });
}
