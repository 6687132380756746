#pragma once
// The menus of the main window: the drop-down panel fr_menu of a group, a
// column of Ico1 rows, and the sub-menu panel fr_Sub, opened in answer to
// the menu bar's events; a release on an entry closes the menus and hands its
// command number to the dispatcher. The panels are children of the window
// that holds the menu bar; the main window's copy of the menu table is the
// one they read (and the recent-file captions are written into).
#include <QObject>
#include <QPointer>
#include <functional>
#include <string>
#include <vector>

#include "libs/Vlm4_menuO1/menu_tabla.h"

class Ico1;
class Menu01;
class QFrame;
class QWidget;

namespace vlm::ordenes {

// The sub-menu holds 26 buttons and hides only up to its 21st before it
// fills; the drop-down has a button for every entry of its group.
inline constexpr std::size_t Botones_Submenu = 26;
inline constexpr std::size_t Ocultos_Submenu = 21;

// What a sub-menu shows: its buttons (1-based index, sub-entry, width and
// top in twips), the buttons hidden first, and the frame's size.
struct Boton_Submenu {
    std::size_t indice = 0;
    const T_SubMenu01* s = nullptr;
    std::int32_t ancho = 0, rur = 0;
};
struct Plan_Submenu {
    bool hallado = false;  // an entry of the table has that number
    std::vector<Boton_Submenu> botones;
    std::size_t oculta_desde = 1, oculta_hasta = 0;  // inclusive; none when desde > hasta
    std::int32_t ancho = 0, alto = 0;
};
// The first entry of the table (groups in order) whose number equals
// `numero` exactly; 7110 joins the sub-menus of its group's first two
// entries. Throws when the sub-menu needs more buttons than exist, when a
// 7110 group has fewer than two entries, or when a width leaves 16 bits.
Plan_Submenu Plan_Sub_Menu(const T_menu01& menu, const std::string& numero);

class PanelesMenu : public QObject {
    Q_OBJECT
public:
    // ventana: the window the panels sit in (the menu bar's parent).
    PanelesMenu(Menu01& barra, QWidget& ventana, T_menu01& menu);
    ~PanelesMenu() override;

    void Menu011_MenuP(int menu, int X);
    // A click on tab `key` at X twips (also the logo, the wheel over the bars
    // and the entry into the 3D view): the group's icons on the bar, or its
    // drop-down 10 twips to the left.
    void Menu011_Clic(int key, int X);
    void Menu_crea(int a);
    // Lays the open drop-down of group a out to fit the window: one column
    // when it fits below the bar, further columns when it is taller.
    void Desplegable_Coloca(int a);
    void QuitaMenu();
    void IcoM_Tocado(int Index, const QString& menu);
    void IcoB_Tocado(const QString& menu);
    // The pointer entering and leaving an entry of the drop-down and of the
    // sub-menu: help after a second, a sub-menu after a second.
    void IcoM_Dentro(int Index);
    void IcoM_Fuera(int Index);
    void IcoB_Dentro(int Index);
    void IcoB_Fuera();
    // Fills and shows fr_Sub with the sub-menu of the entry that has that number.
    void Menu_Sub_Crea(const std::string& numero);
    // Places fr_Sub (twips in the window; a top of 0 stays at 360) and fills it.
    void Sub_menu(std::int16_t numero, std::int16_t left, std::int16_t daz);
    // The captions of entries 1702, 1703 and 1704 of group 1 from the recent
    // work files.
    void Recientes_Refresca();

    // The key released on the menu bar, after the menus have closed.
    std::function<void(int key, int shift)> Tecla_Arriba;
    // Hides the main window's other floating panels (tooltip, information).
    std::function<void()> Oculta_Paneles;
    // Whether the command of an entry runs (unset: every entry does); an
    // entry whose command does not is shown greyed and takes no click.
    std::function<bool(const std::string&)> Habilitada;
    // A click on a group tab offered first to the menu-group icon bar
    // (group, X); true when it took the click and no drop-down opens.
    std::function<bool(int, int)> Clic_Grupo;
    // The window's hover panels: the help of a code armed with the help
    // panel's place (twips in the window); help timer stopped and the help
    // and information panels hidden; the sub-menu timer armed for a number
    // or stopped; the one-second guard after a sub-menu (Timesub) switched
    // on, off and asked; the status label LabXYZ(2).
    std::function<void(const std::string&, double left, double daz)> Ayuda_Arma;
    std::function<void()> Ayuda_Quita;
    std::function<void(const std::string&)> Submenu_Arma;
    std::function<void()> Submenu_Para;
    std::function<void()> Guarda_Pon;
    std::function<void()> Guarda_Quita;
    std::function<bool()> Guarda_Activa;
    std::function<void(const std::string&)> Estado_Menu;

    QFrame* fr_menu = nullptr;
    QFrame* fr_Sub = nullptr;
    std::vector<Ico1*> IcoM{nullptr};  // 1-based
    std::vector<Ico1*> IcoB{nullptr};
    std::string Menu_Actual;
    bool Menu_Abierto = false;
    bool Menu_Quitado = true;
    int Ico_Señalado = 0;
    std::string Orden_Sub;   // the entry whose sub-menu is armed or shown
    std::string Sub_Ultimo;  // the sub-menu entry that reacted last
    QFrame* Line3[4] = {nullptr, nullptr, nullptr, nullptr};  // shadows: 0, 1 drop-down; 2, 3 sub-menu

private:
    void habilita(Ico1* b, std::int16_t tipo, const std::string& numero);
    Ico1* boton(std::vector<Ico1*>& v, QFrame* padre, std::size_t i);
    void sombra(QFrame* marco, QFrame* abajo, QFrame* derecha, bool derecha_entera);
    int px(double twips) const;
    double twips(int px) const;

    Menu01& barra_;
    QWidget& ventana_;
    T_menu01& menu_;
};

// The shortened caption of a recent file: its first three characters, "...",
// the separator and the file name.
std::string Ruta_Corta(const std::string& ruta);

}  // namespace vlm::ordenes
