#pragma once
// The field book window "Radiaciones:": the known points in one table, the
// observations and their computed points in another, the book type, angle
// unit and scale factor, the field book files and the older Ostrak
// observations. On "Aceptar" the points table goes back to the caller by
// each row's original point (kept in a hidden column, so rows inserted or
// deleted in the table never move a name or coordinates onto another
// point), followed by the missing stations and the computed points.
#include <QDialog>

#include <cstdint>
#include <string>

#include "libs/Vlm4_Rad/libreta_rad.h"
#include "libs/Vlm4_Rad/radiacion.h"
#include "types/varray.h"

class QAction;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QRadioButton;
class QPushButton;
class Tabla0;

namespace vlm::rad {

class FR_OBS1 : public QDialog {
    Q_OBJECT
public:
    explicit FR_OBS1(QWidget* parent = nullptr);
    ~FR_OBS1() override;

    Tabla0* puntos = nullptr;
    Tabla0* Radiac = nullptr;
    QRadioButton* optGrados[3] = {};
    QComboBox* cmbGrados = nullptr;
    QComboBox* cmbTipo = nullptr;
    QLineEdit* txtFactoEsca = nullptr;
    QLabel* labFactor = nullptr;
    QFrame* fraTipo = nullptr;
    QCheckBox* ChkGenera = nullptr;
    QCheckBox* chkPromediar = nullptr;
    QLabel* labToleranc = nullptr;
    QLineEdit* Text1 = nullptr;
    QPushButton* botRadiacion = nullptr;
    QPushButton* BT_cancelar = nullptr;
    QPushButton* CmdAceptar = nullptr;
    QAction* mn_leer = nullptr;
    QAction* mn_guardar = nullptr;
    QAction* Leer_ostrak = nullptr;
    QAction* mn_ayuda = nullptr;

    // Fills the points table, shows the window and, when accepted, writes
    // the points back and appends the new ones (arrays 1-based).
    void PuntosIN(std::int32_t& NuPuntos, VArray<std::string>& nombre, VArray<double>& X, VArray<double>& Y,
                  VArray<double>& Z, VArray<std::string>& Cod, VArray<std::string>& Inform,
                  VArray<std::int16_t>& Capap, std::int16_t CapaPrinc);

    // The computation of the book as it stands; false when it failed.
    bool Calcula();
    // False, after naming the first, while a known point lacks its X or Y.
    bool conocidos_completos();
    void Titulos_Libreta();
    void Colorea_Estaciones();
    void Guardar_Radiacion();
    void Leer_Radiacion();
    void Lee_Fichero_Obs();
    // The record of the window and back.
    T_Libreta_Rad Tabla_a_Libreta() const;
    void Libreta_a_Tabla(const T_Libreta_Rad& l);

    std::int32_t Tipo_Angulos() const { return tipo_angulos_; }
    std::int32_t Tipo_Libreta() const { return tipo_libreta_; }
    const Libreta& Tablas() const { return libreta_; }
    const VArray<std::int32_t>& Estados() const { return estado_; }

protected:
    // "Cancelar" and Esc cancel (the book's choices are not stored); the
    // close box also returns nothing, but the choices are stored.
    void reject() override;
    void closeEvent(QCloseEvent* e) override;

private:
    void cambia_angulos(int nuevo);
    void cambia_tipo(int nuevo);
    void Pon_Opciones();
    void ver_factor();
    void Lee_Opciones();
    void Graba_Opciones();
    void Llena_Listas();
    bool confirma(const std::string& que);
    Libreta libreta_;
    VArray<std::int32_t> estado_;
    std::int32_t tipo_angulos_ = 0, tipo_libreta_ = 3;
    bool cargando_ = false;
    std::int16_t cancelado_ = 0;
    bool aceptado_ = false;
    bool por_cierre_ = false;
};

// The help window "ayuda radiación".
class F_ayudaRadiar : public QDialog {
    Q_OBJECT
public:
    explicit F_ayudaRadiar(QWidget* parent = nullptr);
};

}  // namespace vlm::rad
