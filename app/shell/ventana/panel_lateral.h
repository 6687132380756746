#pragma once
// The lateral panel's layout in twips: the drawings tree, the layer list and
// the entity section stacked in fraLateral, the two horizontal splitter bars
// between them, the vertical bar between the drawing area and the panel, the
// fold of the tree section and the four show variants. Qt-free: the main
// window applies the rectangles to its widgets. Every size routine runs each
// step on its own: a step that fails is skipped.
#include <array>
#include <cstdint>
#include <vector>

#include "app/shell/ventana/ventana_logica.h"

namespace vlm::ventana {

struct Panel_Lateral {
    // Designer geometry (left, daz, width, height).
    Rect fraLateral{16245, 1860, 4605, 25000};
    Rect FraArbol{0, 540, 5925, 1680}, TreeView1{30, 1005, 5865, 630};
    Rect FraCapas{0, 2340, 5865, 2580}, ListView1{15, 795, 5805, 1245}, fraCapP{2715, 420, 1845, 405};
    Rect FraEnti{0, 5100, 4215, 4620};
    std::array<Rect, 10> Fra1{};  // Fra1(2) is the body of the entity section
    std::array<double, 8> Line1_X2{};
    Rect Frame6{4410, 5085, 15, 4335};
    Rect imgSeparaV{150, 1950, 1530, 60}, picSeparaV{2055, 1980, 1500, 60};
    Rect imgSepara2{240, 4740, 1530, 60}, picSepara2{1860, 4680, 1500, 60};
    Rect imgSepara{16080, 4320, 75, 3345}, picSepara{16170, 1800, 72, 3360};
    bool FraArbol_Visible = true, FraCapas_Visible = true, FraEnti_Visible = true;
    // The point options Fra1(0) under the points row, shown while points
    // are; the rows block Fra1(2) stands under them, or under the points
    // row without them.
    bool Fra1_0_Visible = true;
    static constexpr double Daz_Opciones_Puntos = 760, Alto_Opciones_Puntos = 1080;
    static constexpr double Daz_Filas = Daz_Opciones_Puntos, Daz_Filas_Puntos = Daz_Opciones_Puntos + Alto_Opciones_Puntos;
    // The rows block under the points row, with the point options or without.
    void Filas_Coloca(bool puntos);
    // The two horizontal splitters with their drag lines: under the tree
    // (imgSeparaV, picSeparaV) and under the layers (imgSepara2, picSepara2).
    // The show variants set both; a fold of the tree or the layers its own.
    bool SeparadorV_Visible = true, Separador2_Visible = true;
    bool picSepara_Visible = false, picSeparaV_Arrastra = false, picSepara2_Arrastra = false;
    // Dragging flags of the three bars, from mouse-down to mouse-up.
    bool Arrastra_V = false, Arrastra_2 = false, Arrastra_H = false;
    float Alto_Arbol_Recordado = 0;  // tree height before the last fold
    // The twips the tree's part needs below its 360-twip header to show
    // every row, and to show its first Filas_Pocas_Arbol rows (the window
    // sets both from the tree before a layout; 0: not known).
    double Alto_Filas_Arbol = 0, Alto_Pocas_Filas_Arbol = 0;
    static constexpr int Filas_Pocas_Arbol = 5;
    // The same for its first two rows, which it keeps while the entity part
    // can give up its rows.
    double Alto_Dos_Filas_Arbol = 0;
    // The open entity part's least height in the view of all three parts:
    // its header and three rows; the rest scrolls.
    static constexpr double Alto_Minimo_Entidades = 1500;
    // The layers' least in the view of all three parts: never under 1500,
    // and room for the list's header, one whole row and its scroll bar (the
    // window sets it from the list before a layout).
    double Alto_Minimo_Capas = 1500;
    // The tree's height and the layers' bar as last asked (the stored
    // settings, a dropped bar, a fold): the fit to the panel's height starts
    // from them at every size, never from the fit to the size before.
    float Alto_Arbol_Pedido = 1500, Alto_Capas_Pedido = 4700;
    double Alto_draw = 8000;         // height of the drawing area
    double W = 20000, H = 12000;     // outer size of the main window

    Panel_Lateral();

    void SizeControlsV(float& y);
    void SizeControls2(float& y);
    // Returns after the limits; the main window re-lays itself after it.
    void SizeControls(float& x);
    void Lateral_Ancho_Pon(std::int16_t w);
    void Separador_Conmuta(std::int16_t k);
    void Arbol_Pliega();
    void Arbol_Despliega();
    void Lateral_Todo_Muestra();
    // In the view of all three parts, from the heights last asked: the tree
    // made as tall as its rows need (never shorter than asked) within the room the layers at their
    // least and the entity part whole leave, and tall enough for its first
    // few rows while the entity part (which then scrolls) keeps its least,
    // and for its first two while that part keeps its header; none left, it
    // stays as it is. The layers take what is left above the entity part
    // whole, and no more than their least where that is all there is.
    void Arbol_Ajusta();
    // The height of the entity part's window in the panel: the part whole
    // where it fits above the panel's bottom, else the room down to it (at
    // least its header); the rest of the part scrolls.
    double Alto_Entidades_Visto() const;
    void Lateral_Capas_Muestra();
    void Lateral_Arbol_Muestra();
    void Lateral_Entidades_Muestra();
    // Folds (0) or unfolds (1) the layers part, folds (2) or unfolds (3) the
    // entity part. `puntos`: the point switch is on and the drawing has
    // points (the terrain-model row shows then). Vista_Lateral 7 keeps the
    // entity part where it is.
    void Lateral_Parte_Pliega(std::int16_t k, bool puntos, std::int16_t Vista_Lateral);
    // 0 tree, 1 layers, 2 entities: folds the part when open, opens it when folded.
    void Lateral_Parte_Conmuta(std::int16_t k, bool puntos, std::int16_t Vista_Lateral);

    // The bars: 0 imgSeparaV (tree / layers), 1 imgSepara2 (layers /
    // entities), 2 imgSepara (drawing area / panel). X, Y: the mouse in the
    // bar's own twips.
    void Separa_Abajo(int barra);
    void Separa_Mueve(int barra, double X, double Y);
    void Separa_Arriba(int barra);

private:
    // The steps of SizeControlsV and SizeControls2; `graba`: the height is
    // the user's (stored, and the one the fit starts from).
    void Coloca_Arbol(float& y, bool graba);
    void Coloca_Capas(float& y, bool graba);
};

// What the side panel shows of the current drawing: its entity counts and
// display switches, in a fixed order. The panel's refresh does its costly
// part only when this differs from the values it last showed.
std::vector<std::int32_t> Lat_Valores_Toma();
// The vertices of the current drawing's contour lines, as the contours' row
// shows them.
long long Vertices_Curvas();

}  // namespace vlm::ventana
