#pragma once
// The side panel's widgets around the drawings tree and the layers list: the
// view tabs and section headers IcoM1(0..7), the layers frame FraCapas with
// its main-layer frame fraCapP, the entity frame FraEnti (in the scroll area
// scrEnti, which shows what of it the panel has room for) with the terrain
// row Fra1(1), the rows block Fra1(2) and the edge line Frame6, the two
// horizontal splitters, and the photo row of the rows block (Ico2(80), the
// photo count labN(0), the options Fra1(8) with Ico2(81), Ico2(82) and
// SliderFoto), and the colour frame fraColor under the rows (the colour-map
// icons Ico2(92), Ico2(93), Ico2(90) and the colour count list cmbColor).
// Every rectangle comes from Panel_Lateral (twips); this file only puts them
// on the widgets. The entity rows of switches are not here.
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
    std::array<QFrame*, 10> Fra1{};  // 1, 2 and 8 exist
    std::map<int, IcoN*> Ico2;       // the rows 0 to 6, the blocks mark 74, the photo 80, 81, 82, the colours 90, 92, 93
    QSlider* SliderFoto = nullptr;
    QLabel* labN0 = nullptr;          // photo count
    // Counts by row: 2 points, 3 polylines, 4 triangles, 5 contour vertices,
    // 6 texts, 7 blocks; LabPol the polylines' vertices.
    std::array<QLabel*, 9> labN{};
    QLabel* LabPol = nullptr;
    // Hidden until a redraw shows the colour scale of a coloured terrain model.
    QFrame* fraColor = nullptr;
    QComboBox* cmbColor = nullptr;
    // The rows' icons and counts from the current drawing.
    void Filas_Actualiza();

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
