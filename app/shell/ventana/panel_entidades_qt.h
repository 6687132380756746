#pragma once
// The side panel's widgets around the drawings tree and the layers list: the
// view tabs and section headers IcoM1(0..7), the layers frame FraCapas with
// its main-layer frame fraCapP, the entity frame FraEnti (in the scroll area
// scrEnti, which shows what of it the panel has room for) with the points
// row, the point options Fra1(0) under it, the rows block Fra1(2) and the
// edge line Frame6, the two horizontal splitters, the rows of the rows block
// with the option frames shown while their kind is (polylines Fra1(5), texts
// Fra1(6), triangles Fra1(1), contours Fra1(3), grid Fra1(7)), the photo row
// (Ico2(80), the photo count labN(0), the options Fra1(8) with Ico2(81),
// Ico2(82) and SliderFoto), and the colour frame fraColor under the rows
// (the colour-map icons Ico2(92), Ico2(93), Ico2(90) and the colour count
// list cmbColor after its caption labColores). The parts' rectangles come from Panel_Lateral (twips); the
// option frames stand at the right end of their rows.
#include <QObject>
#include <array>
#include <cstdint>
#include <map>

#include "app/shell/ventana/panel_lateral.h"

class Ico1;
class IcoN;
class QFrame;
class QComboBox;
class QScrollArea;
class QLabel;
class QSlider;
class QWidget;

namespace vlm::ventana {

class Panel_Entidades_Qt : public QObject {
    Q_OBJECT
public:
    // `arbol` (FraArbol) stays a child of fraLateral under its header;
    // `lista` (ListView1) moves into FraCapas.
    Panel_Entidades_Qt(QWidget& fraLateral, QWidget& arbol, QWidget& lista);
    ~Panel_Entidades_Qt() override;

    Panel_Lateral geo;

    std::array<Ico1*, 8> IcoM1{};
    QWidget& fraLateral;
    QWidget& FraArbol;
    QWidget& ListView1;
    QFrame *FraCapas = nullptr, *fraCapP = nullptr, *FraEnti = nullptr, *Frame6 = nullptr;
    // Placed where geo puts FraEnti, as tall as the panel has room for.
    QScrollArea* scrEnti = nullptr;
    QFrame *imgSeparaV = nullptr, *picSeparaV = nullptr, *imgSepara2 = nullptr, *picSepara2 = nullptr;
    QLabel* labCapaPrinc = nullptr;
    QFrame* linPrinc = nullptr;
    // 0 the point options (with 4, the colour modes, and 9, the size), 1
    // triangles, 2 the rows block, 3 contours, 5 polylines, 6 texts, 7 grid,
    // 8 photo.
    std::array<QFrame*, 10> Fra1{};
    QFrame* FrsAtr = nullptr;        // the point labels' switches, in Fra1(0)
    std::map<int, IcoN*> Ico2;       // by index, each carrying its click code
    // The point size in pixels, in Fra1(9); its release applies it.
    QSlider* Slider1 = nullptr;
    // The label height in metres, at the slider's place, shown instead of it
    // while the points are sized in metres.
    QComboBox* cmbEscala = nullptr;
    QSlider* SliderFoto = nullptr;
    QLabel* labN0 = nullptr;          // photo count
    // Counts by row: 2 points, 1 those on layers that are on, 3 polylines,
    // 4 triangles, 5 contour vertices, 6 texts, 7 blocks, 8 the grid's
    // switch; LabPol the polylines' vertices.
    std::array<QLabel*, 9> labN{};
    QLabel* LabPol = nullptr;
    // Hidden until a redraw shows the colour scale of a coloured terrain model.
    QFrame* fraColor = nullptr;
    QComboBox* cmbColor = nullptr;
    QLabel* labColores = nullptr;  // "Color", the list's caption
    // The rows' icons and counts, the pressed option icons and the option
    // frames shown, from the current drawing's display switches.
    void Filas_Actualiza();
    // The status strip's icons: in fraSt(0) the drawing aids' switches (56
    // grid, 57 snap, 58 ortho, 59 forcing), pressed by the aids, the dynamic
    // input (66), pressed while it is on, and the zoom window (84); in Frame3 the slope map (72) and the extents (91).
    void Iconos_Estado(QWidget& fraSt0, QWidget& Frame3);
    // Icon `i` of code `numero` in `padre`, released, its caption for a tip.
    IcoN* Icono(int i, QWidget* padre, const char* numero);
    // The icons' captions again, from the command table of the language in use.
    void Rotulos_Pon();
    // The option frames at the right end of their rows, in the entity
    // part's width (narrower by the scroll bar when that shows).
    void Opciones_Coloca();

    // Twips per pixel of the window (tests and the window set it).
    double tpp = 15;

    // Puts geo's rectangles and visibilities on the widgets.
    void Aplica();
    // The tabs' and headers' pictures from the window's image list.
    void Imagenes_Pon();
    // Photo row: Ico2(80) latched or released, Fra1(8) shown or hidden.
    void Foto_Controles(bool visible);
    // The colour-map icons: 1 shown, 0 hidden; -1 the whole frame hidden.
    void Botones_Color(int estado);

    // Set by the window: the hooks its hooks go through, cleared with the
    // panel so no hook outlives the widgets.
    bool hooks_instalados = false;

signals:
    void IcoM1_Tocado(int Index);
    void IcoM1_Dentro(int Index);
    void IcoM1_Fuera(int Index);
    void labCapaPrinc_Click();
    void linPrinc_Click();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    int px(double twips) const;
    void pon(QWidget* w, const Rect& r) const;
};

}  // namespace vlm::ventana
