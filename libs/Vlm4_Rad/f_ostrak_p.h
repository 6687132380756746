#pragma once
// The window "Importar puntos Ostrak:": the points of an older Ostrak point
// file in a table, imported on "Aceptar".
#include <QDialog>

#include <cstdint>
#include <string>

#include "types/varray.h"

class QPushButton;
class Tabla0;

namespace vlm::rad {

class F_ostrak_P : public QDialog {
    Q_OBJECT
public:
    explicit F_ostrak_P(QWidget* parent = nullptr);
    ~F_ostrak_P() override;
    Tabla0* puntos = nullptr;
    QPushButton* bt_importar = nullptr;
    QPushButton* bt_salir = nullptr;
    bool A_Aceptar = false;
    std::int32_t Leidos = 0;

    void A_Ostrak_Leer_Fichero_pun1(const std::string& Aplicacion, const std::string& rutaynombre);
    void A_Ostrak_puntos(std::int32_t& nPtos, VArray<std::string>& nombre, VArray<double>& X, VArray<double>& Y,
                         VArray<double>& Z, VArray<std::string>& Codigo, VArray<std::string>& Inform) const;
};

}  // namespace vlm::rad
