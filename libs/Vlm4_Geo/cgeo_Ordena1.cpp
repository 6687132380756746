/*
 * Gives the sorting functions of mOrdena an object interface. Arrays, index and bounds go on
 * unchanged, including the kSinLimite default, so the rules about ranges are settled in mOrdena
 * and a change there shows here at once. The sorting methods let errors through, while the removal
 * of repeated points turns an ErrorGeo into a returned number.
 */
#include "libs/Vlm4_Geo/cgeo_Ordena1.h"

#include <utility>

using namespace vlm::geo;

void cgeo_Ordena1::Ordena_Double_Index_Array(const VArray<double>& DoubleA,
                                             VArray<std::int32_t>& TheIndex,
                                             std::int32_t LowerBound, std::int32_t UpperBound) {
    mOrdena::Ordena_Double_Index_Array(DoubleA, TheIndex, LowerBound, UpperBound);
}
void cgeo_Ordena1::Ordena_Double_Array(VArray<double>& DoubleA, std::int32_t LowerBound,
                                       std::int32_t UpperBound) {
    mOrdena::Ordena_Double_Array(DoubleA, LowerBound, UpperBound);
}
void cgeo_Ordena1::Ordena_StringArray(VArray<std::string>& TheArray, std::int32_t LowerBound,
                                      std::int32_t UpperBound) {
    mOrdena::Ordena_StringArray(TheArray, LowerBound, UpperBound);
}
void cgeo_Ordena1::Ordena_LongArray(VArray<std::int32_t>& TheArray, std::int32_t LowerBound,
                                    std::int32_t UpperBound) {
    mOrdena::Ordena_LongArray(TheArray, LowerBound, UpperBound);
}
void cgeo_Ordena1::Ordena_StringIndexArray(const VArray<std::string>& TheArray,
                                           VArray<std::int32_t>& TheIndex,
                                           std::int32_t LowerBound, std::int32_t UpperBound) {
    mOrdena::Ordena_StringIndexArray(TheArray, TheIndex, LowerBound, UpperBound);
}
void cgeo_Ordena1::Ordena_LongIndexArray(const VArray<std::int32_t>& TheArray,
                                         VArray<std::int32_t>& TheIndex,
                                         std::int32_t LowerBound, std::int32_t UpperBound) {
    mOrdena::Ordena_LongIndexArray(TheArray, TheIndex, LowerBound, UpperBound);
}
std::int32_t cgeo_Ordena1::Quita_Puntos_Repetidos_XY_con_indice1(
    std::int32_t& nPtos, VArray<double>& X, VArray<double>& Y, VArray<double>& Z,
    VArray<std::int32_t>& Indice, IProgreso* Progreso1, double Precision, bool) {
    try {
        // The count, the coordinates and Indice go by reference, so the caller's own variables are
        // the ones updated.
        mOrdena::Quita_Puntos_Repetidos_XY_con_indice10(nPtos, X, Y, Z, Indice, Progreso1,
                                                        Precision);
        return 0;
    } catch (const ErrorGeo& e) {
        // Only ErrorGeo becomes a number; another exception, such as std::bad_alloc, continues to
        // the caller.
        return e.Number;
    }
}
void cgeo_Ordena1::SwapStrings(std::string& String1, std::string& String2, std::int32_t&) {
    // Exchanges the contents of both strings, and passing the same string twice leaves it
    // unchanged.
    std::swap(String1, String2);
}
