#pragma once
// The delayed panels of the main window: the help panel of a command icon
// after the mouse rests on it one second (Timer2), the sub-menu of a
// drop-down menu icon after one second (Timer3), and the status bar's mouse
// movement that closes them. The hover handlers of the icons store the key
// and start the timer; what a panel shows belongs to the menus.
#include <QObject>
#include <QTimer>
#include <functional>
#include <string>

namespace vlm::ventana {

class Ayuda_Flotante : public QObject {
public:
    explicit Ayuda_Flotante(QObject* padre = nullptr);

    QTimer Timer2, Timer3;
    std::string Ayuda_Codigo;   // key of the icon whose help is pending
    std::string Submenu_Clave;  // key of the drop-down menu icon under the mouse

    // What the window does for them; empty hooks skip.
    std::function<void(int codigo)> Etiqueta_haz;       // fills the help panel
    std::function<void(bool)> Fratool_Visible;          // help panel shown / hidden (in front)
    std::function<void()> Timer4_Reinicia;              // the panel closes ten seconds later
    std::function<void(const std::string&)> Menu_Sub_Crea;
    std::function<void()> FraInf_Oculta;
    std::function<bool()> Fratool_Abierto;

    // The hover handlers' part: store the key and start the delay.
    void Icono_Encima(const std::string& clave);
    void Menu_Encima(const std::string& clave);

    void Timer2_Timer();
    void Timer3_Timer();
    void stbPanel_MouseMove();
};

}  // namespace vlm::ventana
