#pragma once
// Sorting and repeated-point routines behind cgeo_Ordena1 and cgeo_Matrices1.
// One non-recursive quicksort serves every sort: ranges of up to seven
// elements by insertion, the larger part of each partition kept on a fixed
// 64-slot stack of pending ranges.
#include <cstdint>
#include <limits>
#include <string>
#include <utility>

#include "libs/Vlm4_Geo/entorno.h"
#include "libs/Vlm4_Geo/errores.h"
#include "types/varray.h"

namespace mOrdena {

// A bound that was not given.
inline constexpr std::int32_t kSinLimite = std::numeric_limits<std::int32_t>::min();

// The system's case-insensitive text comparison: letters compare by their
// base letter first (accents and case aside, "ñ" after "n"), then by accent;
// case never separates two texts. Negative, zero or positive.
int Compara_Texto(const std::string& a, const std::string& b);

// Total order on doubles for the sorts: numeric, -0 equal to 0, NaN last.
inline bool Menor_Double(double a, double b) {
    if (a < b) return true;
    return b != b && a == a;
}

// Sorts positions lo..hi of `a` (any indexable whose elements can be swapped)
// ascending by `menor`. Elements are moved, never copied.
template <class Arr, class Menor>
void Quicksort(Arr& a, std::int64_t lo, std::int64_t hi, Menor menor) {
    using std::swap;
    if (hi <= lo) return;
    std::int64_t pila[65] = {};
    int cima = 0;
    std::int64_t l = lo, r = hi;
    for (;;) {
        if (r - l < 7) {
            for (std::int64_t j = l + 1; j <= r; ++j) {
                auto t = std::move(a[j]);
                std::int64_t i = j - 1;
                for (; i >= l && menor(t, a[i]); --i) a[i + 1] = std::move(a[i]);
                a[i + 1] = std::move(t);
            }
            if (cima == 0) return;
            r = pila[cima];
            l = pila[cima - 1];
            cima -= 2;
        } else {
            const std::int64_t m = (l + r) / 2;
            swap(a[m], a[l + 1]);
            if (menor(a[r], a[l])) swap(a[l], a[r]);
            if (menor(a[r], a[l + 1])) swap(a[l + 1], a[r]);
            if (menor(a[l + 1], a[l])) swap(a[l], a[l + 1]);
            // The pivot stays at l + 1 while the scans run (they never touch it).
            const auto& piv = a[l + 1];
            std::int64_t i = l + 1, j = r;
            for (;;) {
                do ++i; while (menor(a[i], piv));
                do --j; while (menor(piv, a[j]));
                if (j < i) break;
                swap(a[i], a[j]);
            }
            swap(a[l + 1], a[j]);
            cima += 2;
            if (r - i + 1 >= j - l) {
                pila[cima] = r;
                pila[cima - 1] = i;
                r = j - 1;
            } else {
                pila[cima] = j - 1;
                pila[cima - 1] = l;
                l = i;
            }
        }
    }
}

// The six sorts (see cgeo_Ordena1). A missing lower bound of the string and
// whole-number sorts (Ordena_StringArray, Ordena_LongArray,
// Ordena_StringIndexArray) is the array's first subscript, 0; the other three
// always start at 1. A missing upper bound is the array's last subscript. A
// range or an index entry outside the array is run-time error 9, raised
// before anything is moved.
void Ordena_Double_Index_Array(const VArray<double>& DoubleA, VArray<std::int32_t>& TheIndex,
                               std::int32_t LowerBound = kSinLimite,
                               std::int32_t UpperBound = kSinLimite);
void Ordena_Double_Array(VArray<double>& DoubleA, std::int32_t LowerBound = kSinLimite,
                         std::int32_t UpperBound = kSinLimite);
void Ordena_StringArray(VArray<std::string>& TheArray, std::int32_t LowerBound = kSinLimite,
                        std::int32_t UpperBound = kSinLimite);
void Ordena_LongArray(VArray<std::int32_t>& TheArray, std::int32_t LowerBound = kSinLimite,
                      std::int32_t UpperBound = kSinLimite);
void Ordena_StringIndexArray(const VArray<std::string>& TheArray,
                             VArray<std::int32_t>& TheIndex,
                             std::int32_t LowerBound = kSinLimite,
                             std::int32_t UpperBound = kSinLimite);
void Ordena_LongIndexArray(const VArray<std::int32_t>& TheArray,
                           VArray<std::int32_t>& TheIndex,
                           std::int32_t LowerBound = kSinLimite,
                           std::int32_t UpperBound = kSinLimite);

// ---- Repeated points --------------------------------------------------------
// Each member traps its failure with a critical message box and then returns
// false (true when it ran to the end). A precision of 0 means 0.0002.

// Groups of repeats: walking the X order, a point joins the first group whose
// first point has it within the open box |dx|, |dy| < precision (2D); the
// highest point represents a group (lowest position on equal heights).
bool m_Indice_de_Puntos_sin_Repetir_2Z(std::int32_t n, const VArray<double>& X,
                                       const VArray<double>& Y, const VArray<double>& Z,
                                       std::int32_t& nGrupos, VArray<std::int32_t>& Conservar,
                                       VArray<std::int32_t>& NuevoIndice, double Precision,
                                       vlm::geo::IProgreso* Progreso);
// The same with the box in X, Y and Z; the lowest position represents a run.
bool m_Indice_de_Puntos_sin_Repetir_2D(std::int32_t n, const VArray<double>& X,
                                       const VArray<double>& Y, const VArray<double>& Z,
                                       std::int32_t& nGrupos, VArray<std::int32_t>& Conservar,
                                       VArray<std::int32_t>& NuevoIndice, double Precision,
                                       vlm::geo::IProgreso* Progreso);
// 2D box, highest point represents; kept list in run order, no index map.
bool m_Indice_de_Puntos_sin_Repetir_ORDENADOS_EN_X(std::int32_t n, const VArray<double>& X,
                                                   const VArray<double>& Y,
                                                   const VArray<double>& Z,
                                                   std::int32_t& nGrupos,
                                                   VArray<std::int32_t>& Conservar,
                                                   double Precision,
                                                   vlm::geo::IProgreso* Progreso);
// 2D box, lowest position represents; Repetido(i) is true for every point that
// does not represent its run (1, else 0). Trabajo1 and Trabajo2 are work arrays.
bool m_Indice_de_Puntos_sin_Repetir_2(std::int32_t n, const VArray<double>& X,
                                      const VArray<double>& Y, const VArray<double>& Z,
                                      std::int32_t& nGrupos, VArray<std::int32_t>& Trabajo1,
                                      VArray<std::int32_t>& Trabajo2, VArray<std::uint8_t>& Repetido,
                                      double Precision, vlm::geo::IProgreso* Progreso);
// Compacts X, Y, Z to the representatives of m_Indice_de_Puntos_sin_Repetir_2
// in ascending position; Indice(1..nPtos) receives their former positions.
void Quita_Puntos_Repetidos_XY_con_indice10(std::int32_t& nPtos, VArray<double>& X,
                                            VArray<double>& Y, VArray<double>& Z,
                                            VArray<std::int32_t>& Indice,
                                            vlm::geo::IProgreso* Progreso, double Precision);
// Each point against its predecessor in the X order; one point is kept per
// chain of consecutive repeats, written back from element 1 in ascending X.
bool Quita_Puntos_Repetidos_2D_0(std::int32_t& nPtos, VArray<double>& X, VArray<double>& Y,
                                 VArray<double>& Z, double Precision);

}  // namespace mOrdena
