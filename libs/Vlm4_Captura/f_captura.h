#pragma once
// The capture list's window: the property-list window in its modeless
// capture form.
#include "libs/Vlm4_prop/ventana_filas.h"

class c_captura1;

class f_captura : public vlm::prop::Ventana_Filas {
    Q_OBJECT
public:
    f_captura(c_captura1& dueño, QWidget* padre);
    // The owner lets go of the window (it is closing it or ending).
    void desliga() { dueño_ = nullptr; }
    // Closes without telling the owner (the owner closes it itself).
    void cierra_sin_aviso();
    // The capture list's text boxes: white, "Courier New" 9.75 bold.
    void aplica_fuente();

protected:
    void aceptar() override;
    void cancelar() override;
    void escape() override;
    void captura(std::int32_t c) override;
    void foco_por_tipo(std::int32_t c) override;
    void closeEvent(QCloseEvent* e) override;

private:
    static Forma forma();
    c_captura1* dueño_;
};
