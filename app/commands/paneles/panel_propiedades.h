#pragma once
// uP: the properties panel that floats over the main window's drawing frame.
// A header strip (title, collapse/expand, close), a selector strip (page
// combo, capture icon) and four pages (points, polylines, texts, all). The
// panel calls nothing of the window: it reports by its signals, and the
// window answers them. Sizes are the design's twips; the widget converts at
// the screen's DPI but keeps its size in twips, so a 1 x 1 twip panel (the
// hidden state) stays exactly that.
//
// The pages' fields are filled from the selection lists of the current
// drawing; the counts the selector shows come from the `Seleccion` hook
// (none selected when unset). Edits go straight into the current drawing,
// each after one undo level, and ask for the redraw by Redibuja or Polilin.
#include <QString>
#include <QWidget>
#include <array>
#include <cstdint>
#include <functional>

class IcoN;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QScrollBar;

// Counts of the selected points, polylines and texts.
struct Cuentas_Seleccion {
    std::int32_t puntos = 0, polilineas = 0, textos = 0;
};

class uP : public QWidget {
    Q_OBJECT
public:
    explicit uP(QWidget* parent = nullptr);

    // Design sizes, twips.
    static constexpr double Ancho_Selector = 2850;  // FraEnt's width, the control's width
    static constexpr double Alto_Selector = 480;    // FraEnt's height, the collapsed height
    static constexpr double Daz_Selector = 420;
    static constexpr double Alto_Cabecera = 405;    // Frame6
    static constexpr double Alto_Carga = 5890;      // CargaBarra's height
    static constexpr std::array<double, 4> Alto_Pagina{4020, 5025, 1380, 1380};  // Frame4(0..3)

    // The selection's counts (the selection lists set it).
    std::function<Cuentas_Seleccion()> Seleccion;

    // Public operations.
    void CargaBarra(const QString& ignorado);
    void descargaBarra();  // pages disabled, 1 x 1 twip
    void Mostrar();
    void Limpia();
    void REcorrer1(bool Texbox);

    // The pages' fills (the panel passes PP 0: the first selected point).
    void Rellena_Pun(std::int32_t PP);
    void Pun_Llena(std::int32_t P1);
    void Rellena_Pol();
    void Mira_Pol();
    void Capa_Pol(std::int32_t Poli);  // Puntito with the polyline's first vertex point
    void Rellena_Todo(std::int32_t PP);
    // Applies the text of field Text1(indice); an "@" before a value makes
    // it an increment (names and codes get it appended). "*VARIOS*" and a
    // text the user did not give (a shown value) are never applied.
    void Haz(int indice);
    // Asks the field's new value (the typed character, or the field's text
    // for a double-click) and applies the answer.
    void Pide_Valor(int indice, const QString& caracter);
    std::int32_t Pol_Actual = 0, Pol_Orden = 0;
    bool Rellenando = false;
    static constexpr const char* Varios = "*VARIOS*";

    // The collapsed flag (Check1); setting it collapses or expands.
    bool Contraido() const;
    void Contrae(bool si);
    double Alto_Abierto = 0;
    bool Puntos_Elegido = false;  // Option1(0)
    int Pagina_Visible() const;   // 0, 1, 3; -1 none

    // Place and size in twips; the place in the parent's coordinates.
    double Left_Tw() const;
    double Top_Tw() const;
    double Width_Tw() const { return ancho_; }
    double Height_Tw() const { return alto_; }
    void Mueve_Tw(double left, double top);
    void Tamaño_Tw(double ancho, double alto);

    // Controls (names of the design).
    QFrame* Frame6 = nullptr;   // header strip
    QLabel* Label4 = nullptr;   // title
    QFrame* FraEnt = nullptr;   // selector strip
    QComboBox* ComEnt = nullptr;
    std::array<IcoN*, 4> IcoN1{};   // 0 collapse, 1 capture, 2 "@" help, 3 close
    std::array<QFrame*, 4> Frame4{};  // pages: points, polylines, texts, all
    QFrame* Frame7 = nullptr;   // drag grip of the points page
    QCheckBox* Check1 = nullptr;  // the collapsed flag, hidden
    // Text1(i): points page 1 "Número", 17 "Nombre", 16/15/14 "Vértice X/Y/Z",
    // 4 "Código"; polylines page 0 "Polilínea", 5 "Vértice", 6 "Punto", 7
    // "Nombre", 8/9/10 "Vértice X/Y/Z", 11 "Código", 12 "Área", 13 "Longitud".
    std::array<QLineEdit*, 18> Text1{};
    std::array<QLabel*, 18> Label1{};  // the caption of Text1(i) (the design's Label1(10 i))
    std::array<QScrollBar*, 3> HScroll1{};  // 0 polylines, 1 vertices, 2 points
    QComboBox* ComboP1 = nullptr;  // points page layer
    QLineEdit* ComboP = nullptr;   // its colour
    std::array<QComboBox*, 1> Combo1{};  // polylines page layer
    QLineEdit* Combo1_Color = nullptr;   // its colour (the design's Combo1(1))
    QComboBox* CombT = nullptr;    // all page layer
    QLineEdit* CombTc = nullptr;   // its colour

signals:
    void Puntito(std::int32_t P);
    void Polilin(std::int32_t P);
    void Redibuja();
    void Captura();
    void Etiqueta(std::int16_t info, const QString& Titulo, const QString& Texto, const QString& Ayuda);
    void Mueve(int Button, int Shift, float X, float y);
    void Fija(int Button, int Shift, float X, float y);
    void Graba(int Button, int Shift, float X, float y);
    // A key typed in the panel that is the program's, not a value for a
    // field: the main window handles it as typed on the drawing.
    void Tecla_Programa(QKeyEvent* e);

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    // Keys typed in the panel stay in it: they never reach the window's
    // shortcut keys, but for F12, the command finder from anywhere.
    void keyPressEvent(QKeyEvent* e) override;

private:
    void crea_campos();
    void muestra_pagina(int k);
    void Muestra_Vertice(std::int32_t p);
    void paso_puntos(int v);
    void paso_polilineas(int v);
    void paso_vertices(int v);
    void capa_puntos(const QString& t);
    void capa_polilineas(const QString& t);
    void capa_todo(const QString& t);
    void campo(int i, const QString& t);
    void color_de_capa(QLineEdit* e, std::int32_t capa);
    void fondo_panel(QLineEdit* e);
    bool editable(int i) const;
    bool campo_evento(QObject* o, QEvent* e);  // gestures on the text fields
    std::array<bool, 18> editado_{};  // the field holds a text the user gave
    // The field keeps the focus after its value was applied (Enter applies
    // it again), but what is typed next is for the program until the user
    // clicks or tabs into the field.
    std::array<bool, 18> aplicado_{};
    void selector(const QString& texto);
    void contraido_cambia(bool si);
    void coloca();
    bool raton(QEvent* e);
    double tpp() const;
    int px(double twips) const;

    double ancho_ = 0, alto_ = 0;
    std::array<bool, 4> dentro_{};
};
