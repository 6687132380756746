#pragma once
// The two coordinate converter windows over the data grid. "Utm a
// Geográficas:" lists the points with the latitude and longitude of the zone
// chosen (International 1924), recomputed at every change; "Geográficas a
// UTM:" takes typed latitudes and longitudes to UTM (WGS 84) as new points
// on the layer of its "Capa" column, in the standard zone of each longitude
// and hemisphere of each latitude, adding them to the points passed in.
#include <QDialog>

#include <cstdint>
#include <string>

#include "libs/Vlm4_Textos/editor_puntos.h"

class QComboBox;
class QPushButton;
class Tabla0;

namespace vlm::textos {

class f_Utm : public QDialog {
    Q_OBJECT
public:
    explicit f_Utm(QWidget* parent = nullptr);
    ~f_Utm() override;
    Tabla0* tblAutocro = nullptr;
    QComboBox* txtHuso1 = nullptr;
    QPushButton* Recalcula = nullptr;
    QPushButton* Aceptar = nullptr;
    QPushButton* Cancelar = nullptr;
    bool A_Haz1 = false;

    void A_Editor_Puntos(Puntos_Editor& p);
    void Recalcula_Geograficas();
    // Writes the table back when accepted; the names-changed message.
    void A_Actualiza_Editor(Puntos_Editor& p);

private:
    std::int32_t n_ = 0;
};

class f_Geograf : public QDialog {
    Q_OBJECT
public:
    explicit f_Geograf(QWidget* parent = nullptr);
    ~f_Geograf() override;
    Tabla0* tblAutocro = nullptr;
    QPushButton* Calcular = nullptr;
    QPushButton* Crear_Punto = nullptr;
    QPushButton* Aceptar = nullptr;
    QPushButton* Cancelar = nullptr;
    bool A_Haz1 = false;

    void A_Editor_Puntos(Puntos_Editor& p);
    // The X and Y of every row from its latitude and longitude. A row whose
    // values are no latitude (-90 to 90) or longitude (-180 to 180) gets no
    // X and Y; false then, and with `avisa` the user is told which rows.
    bool Calcula_UTM(bool avisa = false);
    void Crea_Punto();
    void A_Actualiza_Editor(Puntos_Editor& p);
};

}  // namespace vlm::textos
