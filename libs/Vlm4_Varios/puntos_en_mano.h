#pragma once
// What the two point windows (the browsing toolbar f_editP and the single
// point editor f_Edit_Punt) share: their own copy of the caller's point
// arrays, the boxes that show one of those points, and how the boxes are
// stored back into that copy. The caller's arrays are only ever read.
#include <QDialog>

#include <cstdint>
#include <string>

#include "types/varray.h"

class QComboBox;
class QGridLayout;
class QGroupBox;
class QLineEdit;
class QPushButton;

namespace vlm::varios {

// Points 1..n with their name, code and layer number, and layer names 1..nocap.
struct Puntos_En_Mano {
    std::int32_t n = 0, nocap = 0;
    VArray<double> X, Y, Z;
    VArray<std::string> Nom, Cod, Capas;
    VArray<std::int16_t> Cap;

    void Carga(std::int32_t Nopun, const VArray<double>& X, const VArray<double>& Y, const VArray<double>& Z,
               const VArray<std::string>& Nombre, const VArray<std::string>& Código,
               const VArray<std::int16_t>& CapaPuntos, std::int32_t noCapas, const VArray<std::string>& Capas);
    // Lengthens every point array to the count, for callers whose arrays may
    // be shorter than it.
    void Alarga_Al_Numero();
    bool Existe(std::int32_t k) const { return k >= 1 && k <= n; }
    // The layer named `capa` into point k, when k is one of 1..n; a name that
    // is no layer leaves the point's layer, and a point left on none goes to 1.
    void Guarda_Capa(std::int32_t k, const std::string& capa);
};

// The frame of both point windows: the "Datos:" group with the number box
// and "<" / ">" on row 0, then Nombre, X, Y, Z, Código and the editable Capa
// list from row `fila_nombre` on (the rows between are the window's own), and
// the working copy of the points with the point in hand.
class Ventana_Puntos : public QDialog {
    Q_OBJECT
public:
    // Copies the working arrays out (the point in hand and the count too).
    void A_PuntosCambiados(std::int32_t& punto, std::int32_t& Nopun, VArray<double>& X, VArray<double>& Y,
                           VArray<double>& Z, VArray<std::string>& Nombre, VArray<std::string>& Código,
                           VArray<std::int16_t>& CapaPuntos);

    QGroupBox* fraPuntos = nullptr;
    QLineEdit *txtN = nullptr, *txtNom = nullptr, *txtX = nullptr, *txtY = nullptr, *txtZ = nullptr,
              *txtcod = nullptr;
    QComboBox* cmbCapa = nullptr;
    QPushButton* cmdAv[2] = {};
    QPushButton* cmdCancelar = nullptr;
    QPushButton* cmdAceptar = nullptr;

protected:
    Ventana_Puntos(const char* titulo, int fila_nombre);
    // "Cancelar" and "Aceptar" at the foot, under the "Datos:" group and
    // `bajo_datos` when given; no button of the window is a default one.
    // Called last in the window's construction, so they come last on Tab.
    void arma_pie(QWidget* bajo_datos);

    // The layer list filled with layers 1..nocap.
    void llena_capas();
    // Point k in the boxes (a point past the arrays shows empty).
    void muestra(std::int32_t k);
    // The boxes' name, X, Y, Z and code into point k, when k is one of 1..n.
    void guarda_cajas(std::int32_t k);
    // The layer named in the list into point k (Puntos_En_Mano::Guarda_Capa).
    void guarda_capa(std::int32_t k);

    QGridLayout* rejilla_ = nullptr;
    Puntos_En_Mano p_;
    std::int32_t actual_ = 0;
};

}  // namespace vlm::varios
