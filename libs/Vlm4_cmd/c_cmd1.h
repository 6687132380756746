#pragma once
// The public class of the command tools: each member shows its window
// modally and hands back what it says; nothing lasts between calls but the
// settings.
#include <QPixmap>
#include <cstdint>
#include <string>

#include "types/varray.h"

class c_cmd1 {
public:
    // The shortcut list of the command table (1..Np); Np becomes the rows listed.
    void Comandos_1(std::int16_t& Np, VArray<std::string>& TInf, VArray<std::string>& TTex,
                    VArray<std::string>& TKey, VArray<QPixmap>& TImg);
    void Comandos(std::int16_t&, VArray<std::string>&, std::string&) {}
    void A_Configuracion();
    void A_Propiedades_rapidas();
    void A_Minimos_Cuadrados() {}
    // The traverse window: on acceptance of a computed traverse, sR stations
    // (names and adjusted X, Y in entries 0..sR - 1) and the label height;
    // otherwise sR = 0.
    void A_Minimos_Cuadrados1(std::int32_t& sR, VArray<std::string>& vS, VArray<double>& xC, VArray<double>& yC,
                              double& Hrot);
};
