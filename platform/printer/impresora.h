#pragma once
// The printer services the program asks of the printer library: the printer
// dialog and the page set-up dialog, both working on the one current printer
// (device, orientation, paper size, duplex) that printing code then uses.
#include <cstdint>

class QWidget;
class QPrinter;

namespace vlm::platform {

class ServicioImpresora {
public:
    virtual ~ServicioImpresora() = default;
    // The printer dialog, owned by `dueño` (may be nullptr), preset from the
    // current printer; flags as the caller passes them (0).
    virtual void dialogo_impresora(QWidget* dueño, std::int32_t flags) = 0;
    // The page set-up dialog; true when accepted.
    virtual bool dialogo_pagina(QWidget* dueño) = 0;
};

// The process-wide service: the one set, else the Qt dialogs (which show
// nothing and answer false without a QApplication or on the offscreen
// platform, where nobody could answer a modal dialog).
ServicioImpresora& servicio_impresora();
ServicioImpresora* set_servicio_impresora(ServicioImpresora* s);

// The windows that own the printer dialogs the program opens: the main
// window and its drawing area. Set by the main window; nullptr until then.
struct Dueños_Dialogo {
    QWidget* principal = nullptr;
    QWidget* area_dibujo = nullptr;
};
Dueños_Dialogo& dueños_dialogo();

// The current printer (created on first use; needs a QApplication).
QPrinter& impresora_actual();

// The printer library's class as the program calls it: one object per call.
class c_Print {
public:
    void Show_Printer(QWidget* formulario, std::int32_t flags) { servicio_impresora().dialogo_impresora(formulario, flags); }
    bool Configuarar_Pagina(QWidget* dueño) { return servicio_impresora().dialogo_pagina(dueño); }
};

}  // namespace vlm::platform
