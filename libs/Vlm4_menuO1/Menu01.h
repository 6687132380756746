#pragma once
// Menu01: the menu bar control, a band of 16 group tabs across the top of the
// main window. It keeps the menu table read from the menu definition file and
// hands it out by copy, paints its tabs (normal, marked, signalled, clicked,
// disabled) and tells its host by signals when the pointer moves onto a tab,
// a tab is clicked or double-clicked, or a key is released. The drop-down
// panels are the host's. Geometry is in twips.
#include <QTimer>
#include <QWidget>
#include <array>
#include <cstdint>
#include <string>

#include "common/colores_interfaz.h"
#include "libs/Vlm4_menuO1/menu_tabla.h"

class QLabel;
class QFrame;

class Menu01 : public QWidget {
    Q_OBJECT
public:
    // One tab (element 0 is the unseen first element of the array).
    struct Pestaña {
        std::string caption;
        double left = 0, top = 100, width = 0, height = 320;  // twips
        bool borde = false;      // marked
        bool delante = false;    // in front of the base line
        std::int32_t fondo = 0;  // background colour
        bool habilitada = true;
        double ancho_titulo = 0;  // twips: the width its title asks, blanks included
        bool titulada = false;    // placed after the tab before it by Nombres1
    };
    static constexpr int NTabs = 16;
    static constexpr double AltoBanda = 390;
    static constexpr double Daz_Linea = 368;  // the base line across the band

    explicit Menu01(QWidget* parent = nullptr);
    ~Menu01() override;

    // Copies the menu table whole into Mens.
    void A_Ver_Menu1(T_menu01& Mens);
    // Titles tab i and places it after tab i - 1; a one-character Tex gets a
    // blank on each side (the caller's text too).
    void Nombres1(int i, std::string& Tex);
    // Width the row of tabs takes: tab 16's right edge + 360, or the
    // furthest titled tab's when the titles run past tab 16.
    int Ancho1() const;
    // A row of titled tabs wider than `twips` (Ancho1 above it) narrows every
    // titled tab alike, by at most three of the four blanks round its title,
    // until it fits; with room enough the tabs take their whole width again.
    void Cabe1(double twips);
    void aMarcaIconos1(int Index);
    void aSeñala1(int Index);
    void Quita1();
    void Bloquear1(bool Bloquea);
    bool Pulsar1(bool Valor);
    int Seleccion1() const { return TabActiva; }
    // Reads the menu definition file into the table. Returns false (after its
    // message) when the file is missing or damaged; the table is then the
    // previous one, and the host must not run on it.
    bool Guarda_todo1(const std::string& Fichero, bool NoGif = false);

    // Read-outs for hosts and tests.
    const Pestaña& pestaña(int i) const { return tabs_.at(static_cast<std::size_t>(i)); }
    const T_menu01& tabla() const { return menu_; }
    QLabel* etiqueta(int i) const { return labm_.at(static_cast<std::size_t>(i)); }
    const vlm::Esquema_Colores& colores() const { return colores_; }
    int TabSeñalada = 0;
    int TabActiva = 0;
    int TabRaton = 0;
    bool ModoPulsado = false;

signals:
    void MenuP1(int menu, int X);
    void MenuAct1(int Numero);
    void SubMenuQuiata1();
    void MouseMove1(int Index, int X);
    void IconosPon1(int Index);
    void TeclaKey1(int key, int Shif);
    void Clic1(int key, int X);
    void DbClic1(int key, int X);

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;

private:
    void a_Colores();
    void raton_en(int tab);
    void señalizacion();   // Timer1
    void repinta_hover();  // Timer2
    void marca(int tab, bool marcada);
    void aplica(int tab);
    void clic(int tab, bool doble);
    void error(const char* prefijo, int numero, const std::string& descripcion);
    int px(double twips) const;

    T_menu01 menu_;
    vlm::Esquema_Colores colores_;
    std::array<Pestaña, NTabs + 1> tabs_;
    double recorte_ = 0;  // twips taken from each titled tab's width (Cabe1)
    std::array<QLabel*, NTabs + 1> labm_{};
    QFrame* FraMwnu = nullptr;
    QFrame* Line1 = nullptr;
    QTimer Timer1, Timer2;
};
