#pragma once
// A terrain line (the ground profile along an axis) as samples of distance
// from the origin and height, at subscripts 1..n: heights by linear
// interpolation (extending the first and last segments), extreme heights, the
// order check and the sort of the samples with exact repeats removed.
#include <cstdint>

#include "types/varray.h"

class cgeo_Terreno1 {
public:
    void TR_Cotas_en_unTerreno_dando_DistOr(const VArray<double>& Xterr,
                                            const VArray<double>& Yterr,
                                            const VArray<double>& DistOr, VArray<double>& Cotas);
    double TF_Y_del_Terreno_dando_su_X(const VArray<double>& X, const VArray<double>& Y,
                                       double X1);
    double TF_ProyeccVertical_de_X_en_1R(double Xt1, double Yt1, double Xt2, double Yt2,
                                         double X1);
    double TF_Yminima_del_Terreno(const VArray<double>& Y);
    double TF_Ymaxima_del_Terreno(const VArray<double>& Y);
    // False (after an error message) when a distance is below the one before it.
    bool TF_DistaOrigen_estan_ordenadas(const VArray<double>& DistO);
    void Ordena_terreno_y_quita_repetidos(std::int32_t& Ptos, VArray<double>& DistO,
                                          VArray<double>& Z);
};
