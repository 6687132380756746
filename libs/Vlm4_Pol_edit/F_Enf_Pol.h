#pragma once
// The polyline focus window: steps through the drawing's polylines and,
// within one, through its vertices, showing the point of each vertex for the
// user to correct. Only "Capturar <<" hands a point back (one point, the one
// on screen); every step reaches the host at once through the events.
#include <QDialog>

#include <cstdint>
#include <functional>

#include "libs/Vlm4_Pol_edit/C_Enf_Pol1.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace vlm::pol_edit {

class F_Enf_Pol : public QDialog {
    Q_OBJECT
public:
    explicit F_Enf_Pol(QWidget* padre);
    ~F_Enf_Pol() override;

    // Loads polyline PolN and shows the window modally until it is closed.
    void CargaBarra1(const Puntos_Pol& puntos, std::int32_t PolN, const VArray<std::int32_t>& VertP,
                     std::int16_t capP, std::int32_t Nopoli, std::int32_t Polcol);

    // The window's events under the class's names (the class relays them);
    // ActualizaPol ("Aplicar") is the window's own and nobody hears it there.
    Eventos_Pol eventos;
    std::function<void(std::int32_t& PolN, VArray<std::int32_t>& ver, std::int16_t& capP, std::int32_t& Nopoli,
                       std::int32_t& Polcol)>
        ActualizaPol;

    QGroupBox* fraPuntos = nullptr;
    QLineEdit* txPolis = nullptr;
    QLabel* labPolis = nullptr;
    QPushButton* cmdAvP[2] = {};
    QGroupBox* fraPoli = nullptr;
    QLineEdit* txtVert = nullptr;
    QLabel* labPol = nullptr;
    QPushButton* cmdAv[2] = {};
    QPushButton* cmdColor = nullptr;
    QComboBox* cmbCapaPol = nullptr;
    QGroupBox* fraVert = nullptr;
    QLineEdit *txtN = nullptr, *txtNom = nullptr, *txtX = nullptr, *txtY = nullptr, *txtZ = nullptr,
              *txtcod = nullptr;
    QComboBox* cmbCapa = nullptr;
    QPushButton* cmdZm[2] = {};
    QPushButton* cmdCancelar = nullptr;
    QPushButton* cmdRedibuja = nullptr;
    QPushButton* cmdAceptar = nullptr;

    // Handlers (also what tests press).
    void Vertice_Paso(int sentido);   // 0 "<", 1 ">"
    void Polilinea_Paso(int sentido);
    void Zoom_Vertice(int boton);     // 0 "+", 1 "-"
    void Aplicar();
    void Capturar();

    std::int32_t Punto_Actual() const { return actual_; }
    const Puntos_Pol& Puntos() const { return p_; }
    std::int16_t Capa_Polilinea() const { return capP_; }

protected:
    void reject() override;
    void closeEvent(QCloseEvent* e) override;

private:
    void Poli_Carga();
    void Punto_Guarda();
    void vertice_cambiado();
    void muestra_punto();
    std::int32_t vertice(std::int64_t v) const;
    void guarda_sitio();
    void cierra();

    Puntos_Pol p_;
    std::int32_t PolN_ = 0, Nopoli_ = 0, Polcol_ = 0;
    std::int16_t capP_ = 0;
    VArray<std::int32_t> ver_;
    std::int32_t n_ = 0;
    std::int32_t actual_ = 0;
    bool cargando_ = false;
    bool cerrado_ = false;
};

}  // namespace vlm::pol_edit
