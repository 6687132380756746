#pragma once
// The Aceptar and Cancelar buttons of the alignment editors' windows: named
// as their design names them; only the default one takes Enter.
#include <QPushButton>

namespace vlm::ejes {

inline QPushButton* Boton_Eje(QWidget* padre, const char* nombre, const char* texto, bool defecto) {
    auto* b = new QPushButton(QString::fromUtf8(texto), padre);
    b->setObjectName(nombre);
    if (defecto) b->setDefault(true);
    else b->setAutoDefault(false);
    return b;
}

}  // namespace vlm::ejes
