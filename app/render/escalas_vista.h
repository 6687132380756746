#pragma once
// The two overlays painted over the drawing area after the drawing: the
// graphic scale bar (five bands of a 1-2-5 length, bottom left) and the
// colour scale (the legend of the colours by height of a coloured terrain
// model on a plan, daz left). Each has a toolbar button and a setting of
// the area "Inicio"; on a PDF page the same painters use wider margins and
// darker texts. Positions are pixels of the drawing area turned into drawing
// coordinates, so the screen and the page share the code.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace vlm::render {

// Both off until the main window's load reads their settings (Escalas_Carga).
struct t_Escalas_Vista {
    bool Escala_Grafica_Visible = false;  // setting "Inicio" / "Escal_grafica"
    bool Escala_Color_Visible = false;    // setting "Inicio" / "Escal_Color"
    // A PDF page's device pixels per inch, given by the PDF output: on the
    // paper the overlays keep the sizes they have on a 96-dpi screen.
    std::int32_t Pagina_Ppp = 600;
};
extern t_Escalas_Vista Escalas_Vista;

// What the overlays ask of the main window is servicio_vista().Escalas.

// The scale bar's label for i segments of s metres ("300m", "4Km") and its
// estimated width in pixels.
std::string Escala_Grafica_Rotulo(std::int32_t i, double s, double& ancho);
// The legend's label positions: for N colours, the class indices where a
// height is written (first 0, last N).
std::vector<double> Escala_Color_Rotulos(std::int32_t N);

// Pixels kept free at the bottom of the drawing area for the scale bar while
// it is shown on the screen: the fit to extents leaves the drawing above
// them and the bar is drawn inside them, so it never hides the drawing. 0
// while the bar is hidden, in the 3D view and on a PDF page.
double Escala_Grafica_Franja();
// The height of an area of `alto` pixels left for the drawing by the fit,
// the bar's strip taken off (all of it when the area is too low for both).
double Alto_Libre_de_Escala(double alto);

void Escala_Grafica_Conmuta();
void Escala_Grafica_Dibuja();
void Escala_Color_Conmuta();
void Escala_Color_Pon();
void Escala_Pon_iconos();
void Escala_Color();

// The steps of the full redraw: before painting, and at its end.
void Escalas_Antes_Redibujo();
void Escalas_Tras_Redibujo();
// The main window's load: both settings read (default on), the bar drawn and
// stored, the colour scale on.
void Escalas_Carga();
void Escalas_Reinicia();

}  // namespace vlm::render
