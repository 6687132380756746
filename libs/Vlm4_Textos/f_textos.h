#pragma once
// The text editor "Editor de Textos:" (every text of the drawing in one
// table) and the title-block editor "Editor DIM:" (caption and text pairs),
// over the data grid.
#include <QDialog>

#include <cstdint>
#include <string>

#include "types/records.h"
#include "types/varray.h"

class QPushButton;
class Tabla0;

namespace vlm::textos {

class f_Textos : public QDialog {
    Q_OBJECT
public:
    explicit f_Textos(QWidget* parent = nullptr);
    ~f_Textos() override;
    Tabla0* tblPol = nullptr;
    QPushButton* Aceptar = nullptr;
    QPushButton* Cancelar = nullptr;
    bool A_Haz = false;
    // Fills the table (the window is shown by the caller).
    void BaseDatos(std::int32_t Notex, const VArray<T_Texto>& tx, const VArray<udt_capa>& cap);
    void A_Actualiza_Valores1(std::int32_t& Notex, VArray<T_Texto>& tx, const VArray<udt_capa>& cap);
};

class f_DIM : public QDialog {
    Q_OBJECT
public:
    explicit f_DIM(QWidget* parent = nullptr);
    ~f_DIM() override;
    Tabla0* tblPol = nullptr;
    QPushButton* Aceptar = nullptr;
    QPushButton* Cancelar = nullptr;
    bool A_Haz = false;
    void BaseDatos(std::int32_t Notx, const VArray<std::string>& TEX, const VArray<std::string>& TER);
    void A_Actualiza_Valores1(std::int32_t& Notx, VArray<std::string>& TEX, VArray<std::string>& TER);
};

}  // namespace vlm::textos
