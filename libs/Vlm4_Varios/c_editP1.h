#pragma once
// The point browsing toolbar: steps through a drawing's points one at a time
// in the small modal window f_editP, lets the user correct the point on
// screen, and tells the host every point it shows (EnfocaPunto, with the
// window's working arrays) and every zoom asked for around it (Zoom).
// "Aceptar" stores the point on screen and hands the arrays over once more
// through EnfocaPunto, so a host that keeps what it is handed keeps the edit;
// the caller's own arrays are never written.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "libs/Vlm4_Varios/puntos_en_mano.h"
#include "types/varray.h"

class QPushButton;

namespace vlm::varios {

using Evento_Punto_Mostrado =
    std::function<void(std::int32_t& Name, std::int32_t& nPtos, VArray<double>& X, VArray<double>& Y,
                       VArray<double>& Z, VArray<std::string>& Nombre, VArray<std::string>& Código,
                       VArray<std::int16_t>& CapaPuntos)>;
using Evento_Zoom = std::function<void(bool& amplia, std::int32_t& punto)>;

class f_editP : public Ventana_Puntos {
    Q_OBJECT
public:
    f_editP();
    ~f_editP() override;

    void CargaBarra(QWidget* frm1, std::int32_t Nuput, const VArray<double>& X, const VArray<double>& Y,
                    const VArray<double>& Z, const VArray<std::string>& Nombre, const VArray<std::string>& Código,
                    const VArray<std::int16_t>& CapaPuntos, std::int32_t noCapas, const VArray<std::string>& Capas);
    // A_PuntosCambiados (Ventana_Puntos) copies the working arrays out.

    Evento_Punto_Mostrado RetornaOpcion;
    Evento_Zoom ZoomR;

    QPushButton* cmdZm[2] = {};
    QPushButton* cmdRedibuja = nullptr;

    // Handlers (also what tests press).
    void Paso(int sentido);  // 0 "<", 1 ">"
    void Zoom(int boton);    // 0 "+", 1 "-"
    void Redibuja();
    void Aceptar();

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void numero_cambiado();
    void avisa(std::int32_t punto);
    void graba_sitio();

    std::int32_t mostrado_ = 0, previo_ = 0;
};

class c_editP1 {
public:
    c_editP1();
    ~c_editP1();

    Evento_Punto_Mostrado EnfocaPunto;
    Evento_Zoom Zoom;

    // Loads the toolbar on points 1..Nuput and shows it until it is closed.
    // Fewer than one point is refused with a message.
    void CargaBarraDibujo(QWidget*& frm1, std::int32_t Nuput, VArray<double>& X, VArray<double>& Y, VArray<double>& Z,
                          VArray<std::string>& Nombre, VArray<std::string>& Código, VArray<std::int16_t>& CapaPuntos,
                          std::int32_t& noCapas, VArray<std::string>& Capas);
    bool Visible() const { return visible_; }
    f_editP* Ventana() const { return PtosAlea1_.get(); }

private:
    std::unique_ptr<f_editP> PtosAlea1_;
    bool visible_ = false;
};

}  // namespace vlm::varios
