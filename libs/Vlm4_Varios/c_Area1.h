#pragma once
// The Excel-compatible point editor: the points of a drawing in the
// Excel-type table of f_Puntos (name, X, Y, Z, code, layer, no numbers),
// after a warning that a drawing kept in that form holds only points. The
// answer to the warning decides whether the edited table is written back.
#include <cstdint>
#include <string>

#include "types/varray.h"

class QProgressBar;

namespace vlm::varios {

class c_Area1 {
public:
    // Opens the table in the layout Valores_actuales chose (the point table
    // before it) and writes the accepted table back under the go-ahead.
    void A_Editor_Puntos(std::int32_t& Nopun, VArray<double>& X, VArray<double>& Y, VArray<double>& Z,
                         VArray<std::string>& Nombre, VArray<std::string>& Código, VArray<std::int32_t>& Nivel,
                         VArray<std::int16_t>& CapaPuntos, std::int32_t& noCapas, VArray<std::string>& Capas,
                         QProgressBar* prograsbar);
    // Does nothing.
    void Actualiza_Valores(std::int32_t& Nopun, VArray<double>& X, VArray<double>& Y, VArray<double>& Z,
                           VArray<std::string>& Nombre, VArray<std::string>& Código, VArray<std::int32_t>& Nivel,
                           VArray<std::int16_t>& CapaPuntos, std::int32_t& noCapas, VArray<std::string>& Capas);
    // Warns of what would be lost (existing layers among it) and switches
    // this object to the Excel-type table for the rest of its life.
    void Valores_actuales(std::int32_t& Nopoli, std::int32_t& Nocurvi, std::int32_t& NoTri, bool& BorrarTodo);

private:
    bool excel_ = false;
    bool sigue_ = false;
    std::string perdidas_;
};

}  // namespace vlm::varios
