#pragma once
// The property-list window of c_Prop1.
#include "libs/Vlm4_prop/ventana_filas.h"

class c_Prop1;

class MultiDialog : public vlm::prop::Ventana_Filas {
    Q_OBJECT
public:
    MultiDialog(c_Prop1& dueño, QWidget* padre);
    // Shows the window without blocking, owned by `ff`.
    void Muestra(QWidget* ff);
    void PuntoCercano(std::int32_t punto);

private:
    static Forma forma();
    c_Prop1& dueño_;
};
