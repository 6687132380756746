#pragma once
// The icon bars of the main window: the vertical user bar (CooBarV1, IcoV),
// the horizontal bar (CooBarH1, IcoH) in its two views (the user's bar, the
// icons of one menu group), the editor that ticks the commands of a user bar
// (fra_Ico, TreeView2), the right-click menu of the horizontal bar (Ico_ver)
// and the fixed icons Ico2(60), Ico2(52) and Ico2(63). The main window owns
// the frames and hands them in; the layouts and files are the Qt-free code
// beside this (barras_usuario.h, barra_grupos.h, ficheros_barras.h,
// estilos_iconos.h).
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/commands/barras/barra_grupos.h"
#include "app/commands/barras/botones_qt.h"
#include "app/commands/barras/looks_iconos.h"
#include "libs/Vlm4_menuO1/menu_tabla.h"

class IcoN;
class Menu01;
class QAction;
class QFrame;
class QGroupBox;
class QMenu;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;
class QWidget;

namespace vlm::barras {

// The main window's controls the bars use (not owned).
struct Marcos_Barras {
    QWidget* ventana = nullptr;     // the main window (its inner width)
    QWidget* fondo = nullptr;       // the client area the frames sit in
    QFrame* CooBarV1 = nullptr;
    QFrame* CooBarH1 = nullptr;
    QWidget* draw = nullptr;
    QWidget* fraLateral = nullptr;
    QFrame* FraBot = nullptr;
    QFrame* Fratool = nullptr;
    QFrame* FraInf = nullptr;
    Menu01* Menu011 = nullptr;
    T_menu01* Menu = nullptr;       // the window's copy of the menu table
    QFrame* Frame21 = nullptr;      // the strip after the menu tabs, the pin's
};

class Barras_Iconos : public QObject {
    Q_OBJECT
public:
    explicit Barras_Iconos(const Marcos_Barras& m);
    ~Barras_Iconos() override;

    // ---- The window's load (in this order) ------------------------------
    // The user bars from their files, the fixed icons; then, after the
    // captions are translated, the styles and the saved view.
    void Carga_Inicial();
    void Iconos_Fijos_Carga();
    // Reads "Iconos 2025.txt" and shows the saved view of the horizontal bar.
    void Vista_Inicial();

    // ---- Fillings ----------------------------------------------------------
    void Carga_IcoV(bool leer);
    void Carga_IcoH(bool leer, std::string& ruta, bool grabar);
    void Menu_iconos(std::int16_t grupo, std::int16_t pase = 0);

    // ---- Views and bars ------------------------------------------------
    void Menu_Fija_Conmuta();
    void Barra_Iconos_Conmuta(std::int16_t barra);
    // The menu bar's click on a group tab; true when the bar took it (the
    // group's icons laid out), false when the drop-down is to open.
    bool Menu011_Clic1(int grupo, bool desplegado_abierto);
    // The looks of the horizontal bar's icons for the state, by the rules of
    // the group (looks_iconos.h); the main window's Activa_Iconos.
    void Aplica_Looks(int grupo, const Estado_Iconos& estado);
    // After a change of language: the user bar refilled, or the saved group.
    void Idioma_Cambiado();
    // The main window laid out again: a group view measured against another
    // room (or before the window stood on the screen, when the drawing area
    // had no size yet) is measured and laid out again, so the captions it
    // shows are those that fit the room it has.
    void Sitio_Cambiado();
    // The toolbar's 3D switch (Ico2 85) follows the view: "Abrir 3D" 8803 off, "Cerrar 3D" 8861 on.
    void Boton_3D_Rotula(bool activa);
    // The 3D view switched on or off (the flag already changed).
    void Vista_3D_Cambiada(bool activa);
    // The menu group of the 3D view: 15, or the group titled "3D" of a
    // shorter menu; 0 when the menu has none.
    std::int16_t Grupo_3D() const;
    // The loaded menu has group g.
    bool Grupo_Existe(std::int32_t g) const;

    // ---- The editor ------------------------------------------------------
    void Personaliza_Barra_V();
    void Personaliza_Barra_H();
    void Menu_Presenta_Icono_Verticales();
    void Menu_Presenta_Icono_Horizontales();
    void TreeView2_NodeCheck();
    void cmdBarra_Click(int indice);
    void cmdCerrar_Click();

    // ---- Buttons ---------------------------------------------------------
    void IcoV_Tocado(int indice, const QString& orden);
    void IcoH_Tocado(int indice, const QString& orden);
    void IcoH_TocadoB2(int indice, const QString& orden);
    void Ico_eliminar_Click();
    void Ico_añadir_H_Click();
    void Ico_Tipo_Pon(int indice, std::int16_t estilo);

    // Commands 1871..1886 of the bars; true when the number is one of them.
    bool Orden(const std::string& numero);

    // ---- State -----------------------------------------------------------
    std::unique_ptr<Botones_IcoN> IcoV, IcoH;
    Barra_Grupos Grupos;
    std::int16_t Fija_H1 = 0;          // 1 the user bar, 0 a menu group ("Iconos"/"Fija H1")
    std::int16_t Grupo_Guardado = 5;   // "Preferencias"/"Fija iconos"
    std::int16_t Grupo_Mostrado = 5;   // passed to Activa_Iconos
    bool Editando_Barra_H = false;
    int Icono_Actual = 0;              // the button right-clicked last
    QString Orden_Icono_Actual;
    QString Tooltip_Pendiente;
    // The number of the last fixed or horizontal-bar icon entered, and of the
    // last vertical-bar icon: entering it again arms no help. Never cleared.
    QString Icono_Ultimo, IconoV_Ultimo;

    QGroupBox* fra_Ico = nullptr;
    QFrame* Shpcool = nullptr;
    QPushButton* cmdBarra[2] = {nullptr, nullptr};
    QPushButton* cmdCerrar = nullptr;
    QTreeWidget* TreeView2 = nullptr;
    QMenu* Ico_ver = nullptr;
    QAction *Ico_eliminar = nullptr, *Ico_añadir_H = nullptr, *Ico_Tipo0 = nullptr, *Ico_Tipo1 = nullptr,
            *Ico_Tipo2 = nullptr, *Ico_Cancelar = nullptr;
    std::map<int, IcoN*> Ico2;  // 52, 60, 63
    QTimer Timer2;

    // ---- Hooks of the main window ----------------------------------------
    std::function<void()> Relayout;                     // the window laid out again
    std::function<void(std::int16_t)> Activa_Iconos;    // icons enabled for the drawing's state
    std::function<void(const QString&)> Muestra_Tooltip;  // the rich tooltip of a command
    // The saved group and the view changed (the window keeps them in its preferences).
    std::function<void(std::int16_t grupo, std::int16_t vista)> Guardado_Cambia;
    // The pop-up menu shown (tests replace it: the menu is then only set up).
    std::function<void(QMenu&)> Muestra_Menu;
    // The window's hover help: armed for a command number once the help
    // panel is placed, and stopped with the panels hidden. Unset, the bars
    // keep their own one-second timer and Muestra_Tooltip.
    std::function<void(const QString&)> Ayuda_Arma;
    std::function<void()> Ayuda_Quita;
    // The fixed icons' events (index in Ico2, the number it reports); unset,
    // a click runs the number.
    std::function<void(int, const QString&)> Ico2_Tocado;
    std::function<void(int)> Ico2_Dentro, Ico2_Fuera;
    std::function<void(int indice, int boton)> Ico2_MouseDown;  // boton 1 left, 2 right

    // The room of the menu-group bar in twips: draw plus fraLateral.
    std::int64_t Sitio() const;
    // The room the group view was last measured against; -1 when it was
    // measured while the window was not shown.
    std::int64_t Sitio_Medido = -1;
    // Twips per pixel of the window.
    double tpp() const;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void Menu_Desactiva(bool activos);
    void Presenta(bool horizontal);
    void Construye_Arbol();
    void Pon_Marcas(bool horizontal);
    std::vector<std::string> Lista_Arbol(std::size_t maximo) const;
    void IcoH_dentro(int indice);
    void IcoV_dentro(int indice);
    void Oculta_Paneles();
    void guardado();

    Marcos_Barras m_;
    std::map<std::string, QPixmap> iconos_;  // the editor's pictures, kept across openings
};

}  // namespace vlm::barras
