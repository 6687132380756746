#pragma once
// The busy state and the cancel as the plain start-up window shows them: the
// status strip's labels LabXYZ(0..3) and ProgressBar1, the hourglass, and
// the window's controls locked while a process runs. The full main window
// replaces it with its own controls.
#include <QLabel>
#include <QMainWindow>
#include <QProgressBar>
#include <memory>

#include "app/services/anula.h"
#include "app/services/proceso.h"
#include "platform/progress/progreso_qt.h"

namespace vlm {

class Estado_Ventana_Qt : public Ventana_Proceso, public Ventana_Orden {
public:
    explicit Estado_Ventana_Qt(QMainWindow* w);
    ~Estado_Ventana_Qt() override;

    void Etiqueta(int i, const std::string& texto) override;
    void Puntero(bool pantalla, int forma) override;
    void Controles_Activos(bool activos) override;
    void Puntero_Pantalla_Defecto() override;
    void Punteros_Defecto() override;
    void Foco() override;
    // The snap marker, the polyline-pick marker and the side dimension.
    void Cercano_Oculta() override;
    void Pol_Marca_Oculta() override;
    void Marcas_Oculta() override;
    // The step hint beside the pointer: labInforma emptied, the icon hidden.
    void Informa_Oculta() override;
    std::int32_t Raton_X() override;
    std::int32_t Raton_Y() override;

private:
    QMainWindow* w_;
    QLabel* lab_[4];
    QProgressBar* barra_;
    std::unique_ptr<platform::BarraProgresoQt> barra_qt_;
    platform::BarraProgreso* barra_previa_ = nullptr;
    bool reloj_puesto_ = false;
};

}  // namespace vlm
