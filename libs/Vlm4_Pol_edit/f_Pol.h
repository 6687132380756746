#pragma once
// The analytic polyline editor: every polyline of the drawing as a table row
// (type, layer, layer colour, vertex text with point ranges). "Aceptar"
// rebuilds the polyline array, and appends the layers typed that do not
// exist; an unedited row keeps its type code and colour.
#include <QDialog>

#include <cstdint>
#include <string>
#include <vector>

#include "types/records.h"

class QPushButton;
class Tabla0;

namespace vlm::pol_edit {

class f_Pol : public QDialog {
    Q_OBJECT
public:
    f_Pol();
    ~f_Pol() override;
    bool A_Haz = false;
    Tabla0* tblPol = nullptr;
    QPushButton* cmdAceptar = nullptr;   // "Crear"
    QPushButton* cmdCancelar = nullptr;
    QPushButton* cmdRedibuja = nullptr;  // "Aceptar"

    // Fills the table and shows the window modally.
    void BaseDatos(std::int32_t N, const VArray<udt_Conexion>& cx, std::int32_t ncap, const VArray<udt_capa>& cap);
    void Rellena(std::int32_t N, const VArray<udt_Conexion>& cx, const VArray<udt_capa>& cap);
    // The drawing's point count: vertex texts name no point beyond it.
    std::int32_t puntos_ = 0;
    void A_Actualiza_Valores1(std::int32_t& N, VArray<udt_Conexion>& cx, std::int32_t& ncap, VArray<udt_capa>& cap);
    void Crear();

protected:
    void done(int r) override;

private:
    VArray<udt_Conexion> pols_;
    VArray<udt_capa> capas_;
    std::int32_t n_ = 0;
    bool guardado_ = false;
};

// The type names 0..29 and their codes; a code outside them shows entry 29.
const std::vector<std::pair<std::string, std::int32_t>>& Tipos_Polilinea();

}  // namespace vlm::pol_edit
