#pragma once
// Sorting through index arrays: the values stay where they are and an array
// of 32-bit indices is rearranged so that reading the values through it gives
// them in order. Arrays are used from 1 (element 0 present, holding nothing).
#include <atomic>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

#include "types/varray.h"

// "Bound not given": first means the lower bound of I, last its upper bound.
inline constexpr std::int32_t kSinLimite = std::numeric_limits<std::int32_t>::min();

// Sorts I(first..last) so that S(I(first)) <= ... <= S(I(last)), comparing
// texts by their UTF-16 code units (so "Z" before "a", "ab" before "abc").
// S is not modified; equal texts have no defined order. Failures (an index
// outside S or I) are reported through the central error report and leave
// I partly sorted.
void Ordena_StringIndexArray0(const VArray<std::string>& S, VArray<std::int32_t>& I, std::int32_t first,
                              std::int32_t last);
// Fills I(1..last) with 1..last (I sized 0..last) and sorts it by V. The
// range always starts at 1; last = kSinLimite means the upper bound of V.
void Ordena_Double_Index_Array0(const VArray<double>& V, VArray<std::int32_t>& I, std::int32_t first,
                                std::int32_t last);
namespace vlm {
// The order of Ordena_Double_Index_Array0: I[1..n] (filled here) sorted by
// V[1..n], ties in index order, NaN last; on threads for many values.
// Nothing is reported (safe on a worker); false, I unset, when `parar`
// was set before the end.
bool ordena_por_valor(const double* V, std::int32_t n, std::int32_t* I, const std::atomic<bool>* parar);
}  // namespace vlm

// Ordena_Double_Index_Array0(V, I, 1, n). `barra` and `titulo` are not used.
void Ordena_Doubles_con_Indice(std::int32_t n, const VArray<double>& V, VArray<std::int32_t>& I,
                               const void* barra, std::string_view titulo);

void Intercambia_Long(std::int32_t& a, std::int32_t& b);
// inverso = 1: B(1..n) = A(n..1) (B sized 0..n); otherwise B = a copy of A.
void Copia_Lista_Long(std::int32_t n, const VArray<std::int32_t>& A, VArray<std::int32_t>& B, std::int32_t inverso);
// Extremes of X(1..u), Y(1..u), Z(1..u), u the upper bound of X. With u
// below 2 sets `error` (never clears it) and leaves the outputs alone.
void MaxMin_3_Matriz(const VArray<double>& X, const VArray<double>& Y, const VArray<double>& Z, double& maxX,
                     double& minX, double& maxY, double& minY, double& maxZ, double& minZ, bool& error);

namespace vlm {
// Text order of the sort: binary order of UTF-16 code units, for UTF-8 texts.
bool menor_utf16(std::string_view a, std::string_view b);
}  // namespace vlm
