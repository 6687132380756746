#pragma once
// Sorting of arrays, in place or through an index array that lists the
// positions in ascending order of their elements. Arrays are used from
// subscript 1; a bound not given (mOrdena::kSinLimite) takes the array's own.
// Reals are compared as the doubles themselves.
#include <cstdint>
#include <string>

#include "libs/Vlm4_Geo/entorno.h"
#include "libs/Vlm4_Geo/mOrdena.h"
#include "types/varray.h"

class cgeo_Ordena1 {
public:
    static constexpr std::int32_t kSinLimite = mOrdena::kSinLimite;

    // TheIndex becomes 1..hi ordered by DoubleA; DoubleA is not changed.
    // The sort always starts at 1 (LowerBound is accepted and not used).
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
    // Index positions 1..UpperBound (LowerBound is accepted and not used).
    void Ordena_LongIndexArray(const VArray<std::int32_t>& TheArray,
                               VArray<std::int32_t>& TheIndex,
                               std::int32_t LowerBound = kSinLimite,
                               std::int32_t UpperBound = kSinLimite);
    // Repeated points in plan, arrays compacted (see mOrdena); 0 or an error number.
    std::int32_t Quita_Puntos_Repetidos_XY_con_indice1(std::int32_t& nPtos, VArray<double>& X,
                                                       VArray<double>& Y, VArray<double>& Z,
                                                       VArray<std::int32_t>& Indice,
                                                       vlm::geo::IProgreso* Progreso1,
                                                       double Precision = 0,
                                                       bool Aviso = false);
    // Exchanges the two texts; SwpVal is left as it was.
    void SwapStrings(std::string& String1, std::string& String2, std::int32_t& SwpVal);
};
