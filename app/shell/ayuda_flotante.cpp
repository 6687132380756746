/*
 * Turns mouse hovering into delayed calls to the window's hooks, with one timer for the help panel
 * and another for the sub-menu.
 */
#include "app/shell/ayuda_flotante.h"

#include "common/texto.h"

namespace vlm::ventana {

Ayuda_Flotante::Ayuda_Flotante(QObject* padre) : QObject(padre) {
    // Both timers repeat, so their handlers must stop them or the panel would be opened again each
    // second.
    for (QTimer* t : {&Timer2, &Timer3}) {
        t->setInterval(1000);
        t->setSingleShot(false);
    }
    connect(&Timer2, &QTimer::timeout, this, [this] { Timer2_Timer(); });
    connect(&Timer3, &QTimer::timeout, this, [this] { Timer3_Timer(); });
}

void Ayuda_Flotante::Icono_Encima(const std::string& clave) {
    Ayuda_Codigo = clave;
    Timer2.start();
}

void Ayuda_Flotante::Menu_Encima(const std::string& clave) {
    Submenu_Clave = clave;
    // Drops a pending help panel, which would otherwise open over the sub-menu.
    Timer2.stop();
    if (Fratool_Visible) Fratool_Visible(false);
    if (FraInf_Oculta) FraInf_Oculta();
    Timer3.start();
}

void Ayuda_Flotante::Timer2_Timer() {
    // Only command codes (four characters) have a help panel.
    if (Ayuda_Codigo.size() == 4) {
        if (Etiqueta_haz) Etiqueta_haz(static_cast<int>(S_Val(Ayuda_Codigo)));
        if (Fratool_Visible) Fratool_Visible(true);
        Timer2.stop();
        if (Timer4_Reinicia) Timer4_Reinicia();
        return;
    }
    Timer2.stop();
}

void Ayuda_Flotante::Timer3_Timer() {
    Timer3.stop();
    if (Fratool_Visible) Fratool_Visible(false);
    if (Menu_Sub_Crea) Menu_Sub_Crea(Submenu_Clave);
}

void Ayuda_Flotante::stbPanel_MouseMove() {
    // Without a Fratool_Abierto hook the panel is taken as open and hidden anyway.
    if (Fratool_Visible && (!Fratool_Abierto || Fratool_Abierto())) Fratool_Visible(false);
    if (FraInf_Oculta) FraInf_Oculta();
}

}  // namespace vlm::ventana
