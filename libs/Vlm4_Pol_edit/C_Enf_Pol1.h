#pragma once
// The polyline editor of Vlm4_Pol_edit. The host creates C_Enf_Pol1 for one
// command and calls PasaDatos: the focus window F_Enf_Pol or the vertex
// editor F_Pol_Edt opens modally on one polyline with copies of the drawing's
// points, and every step the user
// takes reaches the host at once through the class's events, raised
// synchronously while PasaDatos is still running. Nothing is written back
// through PasaDatos' arguments.
#include <QDialog>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "types/records.h"
#include "types/varray.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class Tabla0;

namespace vlm::pol_edit {

class F_Enf_Pol;

// The point array set the windows copy: points 1..Nuput, layers 0..noCapas.
struct Puntos_Pol {
    std::int32_t Nuput = 0;
    VArray<double> X, Y, Z;
    VArray<std::string> Nombre, Código;
    VArray<std::int16_t> CapaPuntos;
    std::int32_t noCapas = 0;
    VArray<std::string> Capas;
};

// The events, with the arguments the host may write into.
struct Eventos_Pol {
    std::function<void(std::int32_t& Name, std::int32_t& nPtos, Puntos_Pol& puntos, std::int32_t& PolN,
                       VArray<std::int32_t>& nVer, std::int16_t& capP, std::int32_t& Nopoli, std::int32_t& colPol)>
        EnfocaPol;
    std::function<void(std::int32_t& Name, std::int32_t& polM)> EnfocaPuntito;
    std::function<void(bool amplia, std::int32_t punto, std::int32_t polM)> Zoom;
    std::function<void()> CancelarEnfoca;
    std::function<void(std::int32_t& aPolN, VArray<std::int32_t>& aVertP, std::int16_t& acapP,
                       std::int32_t& aNoPoli, std::int32_t& acolpol)>
        newPolCambiala;
};

// The vertex editor window (private to the library; tests reach it while shown).
class F_Pol_Edt : public QDialog {
    Q_OBJECT
public:
    explicit F_Pol_Edt(QWidget* padre);
    ~F_Pol_Edt() override;

    // Loads the polyline and shows the window modally.
    void CargaBarra1(const Puntos_Pol& puntos, std::int32_t PolN, const VArray<std::int32_t>& VertP,
                     std::int16_t capP, std::int32_t Nopoli, std::int32_t Polcol);

    // The window's events (the class relays them under its own names).
    Eventos_Pol eventos;

    // Controls.
    QPushButton* cmdAvP[2] = {};
    QLineEdit* txPolis = nullptr;
    QLabel* labPolis = nullptr;
    QPushButton* cmdAv[2] = {};
    QLineEdit* txtVert = nullptr;
    QLabel* labPol = nullptr;
    QComboBox* cmbCapaPol = nullptr;
    QPushButton* cmdColor = nullptr;
    QToolButton* z_amplia = nullptr;
    QToolButton* z_reduce = nullptr;
    // The toolbar's other four keys; they act on nothing in this window and
    // are shown disabled, so a click is seen to do nothing.
    QToolButton* Z_todo = nullptr;
    QToolButton* Elim_vert = nullptr;
    QToolButton* elim_ptos = nullptr;
    QToolButton* eli_pol = nullptr;
    Tabla0* tblPol = nullptr;
    QLabel* Label4 = nullptr;
    QPushButton* cmdCancelar = nullptr;
    QPushButton* cmdRedibuja = nullptr;
    QPushButton* cmdAceptar = nullptr;

    // Handlers (also what tests press).
    void Tabla_Aplica();
    void Vertice_Paso(int sentido);   // 0 "<", 1 ">"
    void Polilinea_Paso(int sentido);
    void Zoom_Vertice(bool amplia);
    void CambiaCasilla();
    void SelChange();

    const VArray<std::int32_t>& Vertices() const { return ver_; }
    std::int32_t Punto_Actual() const { return actual_; }

protected:
    void reject() override;
    void closeEvent(QCloseEvent* e) override;

private:
    void Poli_Carga();
    void Tabla_Rellena();
    void Fila_Rellena(std::int32_t r, std::int32_t p);
    bool Fila_Guarda(std::int32_t r);
    VArray<std::int32_t> Vertices_Validos() const;
    void Vertices_de_Tabla();
    std::int32_t punto_de_fila(std::int32_t r) const;
    void raise_RetornaOpcion(std::int32_t punto, VArray<std::int32_t>& lista);
    void raise_RetornaPunto(std::int32_t punto);
    void guarda_sitio();

    Puntos_Pol p_;
    // The points as handed in or last handed back: a row that still shows
    // them is not handed over again.
    Puntos_Pol entregados_;
    std::int32_t PolN_ = 0, Nopoli_ = 0, Polcol_ = 0;
    std::int16_t capP_ = 0;
    VArray<std::int32_t> ver_;
    std::int32_t n_ = 0;
    std::int32_t actual_ = 0;
    bool cargando_ = false;
    bool cerrado_ = false;
};

class C_Enf_Pol1 {
public:
    C_Enf_Pol1();
    ~C_Enf_Pol1();
    Eventos_Pol eventos;

    // Tipo 0 opens the focus window, any other Tipo the vertex editor.
    void PasaDatos(std::int16_t Tipo, QWidget* frm1, std::int32_t PtoEnfo, const Puntos_Pol& puntos,
                   std::int32_t PolN, const VArray<std::int32_t>& VertP, std::int16_t capP, std::int32_t Nopoli,
                   std::int32_t Polcol);
    // The analytic editor of all polylines: the four arguments are rebuilt
    // on "Aceptar" and untouched otherwise. nPuntos bounds the vertex texts.
    void PasaDatos_Pol(std::int32_t& Notx, VArray<udt_Conexion>& cx, std::int32_t& ncap, VArray<udt_capa>& cap,
                       std::int32_t nPuntos);
    F_Pol_Edt* EditarPol() const { return editar_.get(); }
    F_Enf_Pol* EnfocaPol() const { return enfoca_.get(); }

private:
    std::unique_ptr<F_Pol_Edt> editar_;
    std::unique_ptr<F_Enf_Pol> enfoca_;
};

}  // namespace vlm::pol_edit
