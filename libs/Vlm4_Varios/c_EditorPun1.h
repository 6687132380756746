#pragma once
// The single point editor: one point's number, name, X, Y, Z, code and layer
// in the small modal window f_Edit_Punt, stepping by number, by "<" / ">"
// (held down, it keeps stepping) or by a name search. "Aceptar" stores the
// boxes into the point on screen and hands the arrays back; DibujaPunto
// tells the host each point the window shows.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "libs/Vlm4_Varios/puntos_en_mano.h"
#include "types/varray.h"

class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace vlm::varios {

class f_Edit_Punt : public Ventana_Puntos {
    Q_OBJECT
public:
    f_Edit_Punt();
    ~f_Edit_Punt() override;
    bool A_Haz = false;
    // The window's point notification.
    std::function<void(std::int32_t& punto)> Punto_Mostrado;

    void A_Editor_Punto(std::int32_t punto, std::int32_t Nopun, const VArray<double>& X, const VArray<double>& Y,
                        const VArray<double>& Z, const VArray<std::string>& Nombre, const VArray<std::string>& Código,
                        const VArray<std::int16_t>& CapaPuntos, std::int32_t noCapas, const VArray<std::string>& Capas);
    // A_PuntosCambiados (Ventana_Puntos) copies the working arrays out.

    QPushButton* cmdBusca = nullptr;
    QGroupBox* fraBusca = nullptr;
    QLineEdit* txtBucaNom = nullptr;
    QLabel* labExix = nullptr;
    QComboBox* cbxBucar = nullptr;

    // One step of "<" (0) or ">" (1), as a press makes it.
    void Paso(int sentido);
    void Aceptar();
    std::int32_t Actual() const { return actual_; }

protected:
    void done(int r) override;

private:
    void numero_cambiado();
    void busca();
    std::int32_t numero_caja() const;

    bool cargando_ = false;
    bool guardado_ = false;
};

class c_EditorPun1 {
public:
    bool Abortar = false;
    std::function<void(std::int32_t& punto)> DibujaPunto;

    void A_Editor_Punto(std::int32_t& punto, std::int32_t Nopun, VArray<double>& X, VArray<double>& Y,
                        VArray<double>& Z, VArray<std::string>& Nombre, VArray<std::string>& Código,
                        VArray<std::int16_t>& CapaPuntos, std::int32_t& noCapas, VArray<std::string>& Capas,
                        bool& redibuja);
};

}  // namespace vlm::varios
