#pragma once
// The point finder "Enfocar y Editar puntos:": one point at a time (number,
// name, X, Y, Z, code, layer), previous and next, a point by its number, the
// points that carry a name, and the edits of the point shown. The window is
// modal and works on copies of the host's lists; every move and edit goes to
// the host through the events of c_Enfoca1.
#include <QDialog>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "libs/Vlm4_Enfocar/enfoca_puntos.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

class F_Enfocar : public QDialog {
    Q_OBJECT
public:
    explicit F_Enfocar(QWidget* dueño = nullptr);
    // Fills the window with the lists and point PtoEnfoca (1 when not above
    // 0), tells the host to show it, and shows the window modally.
    void CargaBarra1(QWidget* frm, std::int32_t PtoEnfoca, const vlm::enfocar::Puntos_Enfoca& datos);
    void descargaBarra();
    // The current point and the window's lists.
    std::int32_t Actual() const { return actual_; }
    const vlm::enfocar::Puntos_Enfoca& Datos() const { return d_; }

    QGroupBox *fraPuntos = nullptr, *fraBusca = nullptr;
    QLineEdit *txtN = nullptr, *txtNom = nullptr, *txtX = nullptr, *txtY = nullptr, *txtZ = nullptr,
              *txtcod = nullptr, *txtBucaNom = nullptr;
    QComboBox *cmbCapa = nullptr, *cbxBucar = nullptr;
    std::array<QPushButton*, 2> cmdAv{}, cmdZm{};
    QPushButton *cmdBusca = nullptr, *cmdRedibuja = nullptr, *cmdAceptar = nullptr, *cmdCancelar = nullptr;
    QLabel* labExix = nullptr;

    // Signals to the class.
    std::function<void()> Cancela;
    std::function<void(std::int32_t& punto, std::int32_t& Nopun, vlm::enfocar::Puntos_Enfoca& datos)> RetornaOpcion;
    std::function<void(std::int32_t& punto)> RetornaPunto;
    std::function<void(bool amplia, std::int32_t punto)> ZoomR;

protected:
    void reject() override;
    void closeEvent(QCloseEvent* e) override;

private:
    void Muestra(std::int32_t p);
    bool Guarda_Punto(std::int32_t p);
    void Cambia_Numero();
    void Avanza(int indice);
    void Aplica();
    void Captura();
    void Conmuta_Busca();
    void Busca();
    void Termina();
    void coloca_botones(bool buscando);

    vlm::enfocar::Puntos_Enfoca d_;
    std::int32_t actual_ = 1, tecleado_ = 0, ultimo_ = 0;
    bool cargando_ = false, terminado_ = false;
};

class c_Enfoca1 {
public:
    c_Enfoca1();
    ~c_Enfoca1();
    c_Enfoca1(const c_Enfoca1&) = delete;
    c_Enfoca1& operator=(const c_Enfoca1&) = delete;

    // Shows the finder on the lists (none of them is changed) and returns
    // when it is hidden ("Capturar <<") or closed.
    void PasaDatos1(QWidget* frm1, std::int32_t PtoEnfo, const vlm::enfocar::Puntos_Enfoca& datos);
    F_Enfocar* EnfocaPtos() const { return ventana_.get(); }

    // Events.
    std::function<void(std::int32_t& Name, std::int32_t& nPtos, vlm::enfocar::Puntos_Enfoca& datos)> EnfocaPunto;
    std::function<void(std::int32_t& Name)> EnfocaPuntito;
    std::function<void(bool amplia, std::int32_t punto)> Zoom;
    std::function<void()> CancelarEnfoca;

private:
    std::unique_ptr<F_Enfocar> ventana_;
};
