#pragma once
// The output primitives of a print run: while the PDF output redraws the
// view (Pdf_Salida.ON, the system's Salida_PDF, with the page size
// Pdf_Salida.W x Pdf_Salida.H, its Pagina_Ancho and Pagina_Alto), every
// painter repeats its strokes, fills and texts on the output surface
// hdcSalida through these Api_ members, with its pixel coordinates as device
// coordinates. Also the one output font, the page background and sheet
// frame, and the width of a text in world units.
//
// Each member makes its pen, brush or region, draws, and frees them again;
// no object outlives a call. A member draws nothing while hdcSalida is null.
// A point list is taken from index 0; a count beyond the list is cut to it.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/gdi/gdi.h"

// The output surface of the current print run (null outside one).
extern vlm::platform::Superficie* hdcSalida;
// The output font list: empty or exactly one handle, at index 0.
extern std::vector<vlm::platform::HFONT> Fuentes_Salida;

// The colour of paper.
inline constexpr std::int32_t Blanco_Papel = 16777215;

// Font of the point labels of the redraw: "Courier New", height 45 or, with
// metric label heights, posCta / 1000 / EE; escapement 4501 for vertical
// labels. Replaces the list's font.
void Fuente_Crea_Courier();
// "Arial", height 60: the sheet titles. Replaces the list's font.
void Fuente_Crea_Arial();
// Deletes the list's font, if any, and empties the list.
void Fuentes_Borra();

using Puntos_Salida = std::vector<vlm::platform::POINTAPI>;

void Api_Texto(const std::string& texto, std::int32_t X, std::int32_t Y, std::int32_t color,
               vlm::platform::HFONT fuente);
void Api_Elipse(std::int32_t X1, std::int32_t Y1, std::int32_t X2, std::int32_t Y2, std::int32_t color,
                std::int32_t ancho);
void Api_Arco(std::int32_t X1, std::int32_t Y1, std::int32_t X2, std::int32_t Y2, std::int32_t X3, std::int32_t Y3,
              std::int32_t X4, std::int32_t Y4, std::int32_t color, std::int32_t ancho);
void Api_Polilinea(const Puntos_Salida& puntos, std::int32_t N, std::int32_t color, std::int32_t ancho);
void Api_Linea(std::int32_t X1, std::int32_t Y1, std::int32_t X2, std::int32_t Y2, std::int32_t color,
               std::int32_t ancho);
void Api_Rectangulo(std::int32_t X1, std::int32_t Y1, std::int32_t X2, std::int32_t Y2, std::int32_t color,
                    std::int32_t ancho);
// Nothing when the view's vertical exaggeration is above 1.
void Api_Triangulo_Relleno(std::int32_t X1, std::int32_t Y1, std::int32_t X2, std::int32_t Y2, std::int32_t X3,
                           std::int32_t Y3, std::int32_t color, std::int32_t modo);
// Solid fill of |colour| (white stays white), fill mode |modo| (1 alternate, 2 winding).
void Api_Poligono_Relleno(const Puntos_Salida& puntos, std::int32_t N, std::int32_t color, std::int32_t modo);
// Hatch fill of the GDI hatch style, outlined in the colour.
void Api_Poligono_Trama(const Puntos_Salida& puntos, std::int32_t N, std::int32_t color, std::int32_t modo,
                        std::int32_t trama);
// Solid fill; a negative colour is used as its absolute value exactly.
void Api_Poligono_Solido(const Puntos_Salida& puntos, std::int32_t N, std::int32_t color, std::int32_t modo,
                         std::int32_t no_usado = 0);
// The page background, 500 units beyond the page on every side.
void Api_Fondo_Rellena(std::int32_t color);
// The sheet frame: bands 150 units deep at the daz and bottom edges and 100
// units wide at the sides of the page, in the colour exactly.
void Api_Marco_Pinta(std::int32_t color);

// Width in world units of the text written with the given height (a font
// cell of 1.6 x the height) in the face, measured on the drawing area.
double Texto_Ancho(const std::string& texto, double alto, const std::string& fuente);

namespace vlm::platform {
class Superficie_Pdf;
}

namespace vlm::render {
// A print run onto a vector PDF file: while it lives the output surface is a
// page of ancho_mm x alto_mm at ppp device units per inch, Pdf_Salida is on
// with the page's size, and the painters repeat their primitives on it.
// Nueva_Pagina starts the next sheet; the end of the run (Termina or the
// destructor) closes the file and puts the output state back.
class Salida_Pdf {
public:
    Salida_Pdf(const std::string& ruta, double ancho_mm, double alto_mm, int ppp = 600,
               const std::string& titulo = {});
    ~Salida_Pdf();
    Salida_Pdf(const Salida_Pdf&) = delete;
    Salida_Pdf& operator=(const Salida_Pdf&) = delete;
    // False when the file could not be opened.
    bool Valida() const;
    bool Nueva_Pagina();
    // The sheet (millimetres) of the pages begun after this call.
    void Hoja_Siguiente(double ancho_mm, double alto_mm);
    // The page turned counter-clockwise by `grados` about the device point
    // (cx, cy) for what is drawn next (0: upright again).
    void Gira_Pagina(double grados, double cx, double cy);
    // True when the file was written whole.
    bool Termina();
    vlm::platform::Superficie& Superficie();

private:
    std::unique_ptr<vlm::platform::Superficie_Pdf> pdf_;
    bool terminada_ = false;
};

// The page's own extent in device units: Pdf_Salida.W x Pdf_Salida.H, or
// the output surface's size while those are unset.
std::int32_t Pagina_Ancho();
std::int32_t Pagina_Alto();
// Output state back to start (no surface, no font).
void Salida_Reinicia();
}  // namespace vlm::render
