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

class PanelesMenu : public QObject {
    Q_OBJECT
public:
    // ventana: the window the panels sit in (the menu bar's parent).
    PanelesMenu(Menu01& barra, QWidget& ventana, T_menu01& menu);
    ~PanelesMenu() override;

    void Menu011_MenuP(int menu, int X);
    void Menu_crea(int a);
    void QuitaMenu();
    void IcoM_Tocado(int Index, const QString& menu);
    void IcoB_Tocado(const QString& menu);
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

    QFrame* fr_menu = nullptr;
    QFrame* fr_Sub = nullptr;
    std::vector<Ico1*> IcoM{nullptr};  // 1-based
    std::vector<Ico1*> IcoB{nullptr};
    std::string Menu_Actual;
    bool Menu_Abierto = false;
    bool Menu_Quitado = true;
    int Ico_Señalado = 0;

private:
    void habilita(Ico1* b, std::int16_t tipo, const std::string& numero);
    Ico1* boton(std::vector<Ico1*>& v, QFrame* padre, std::size_t i);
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
