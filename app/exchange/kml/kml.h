#pragma once
// KML 2.2 export of the plan drawing for Google Earth: the polylines of every
// layer, each layer a folder and a style, in geographic coordinates of the
// chosen UTM zone. Names go into the XML escaped.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "app/core/servicios/vista.h"
#include "types/records.h"

namespace vlm {

struct Opciones_Kml {
    std::int16_t zona = 30;   // 1..60 north, -1..-60 south
    std::int32_t entidades = 1;  // 1 polylines, 2 terrain faces, 3 contours
    bool parar = false;       // the dialog was left
    std::int32_t grosor = 3;  // line width 1..10
    std::int32_t cotas = 1;   // 1 clamped to the ground, 2 absolute
    bool abrir = true;        // open the file in the desktop's KML viewer
    bool recuadro = false;    // the frame of the view made first
    std::int32_t opacidad = 99;
};

// A drawing colour (1..56 a palette entry, above 56 a screen colour with red
// in the low byte) with a transparency 0..100 as KML "AABBGGRR"; empty when
// it cannot be converted.
std::string Kml_Color(std::int32_t c, std::int32_t t);

// The whole file (UTF-8, CR LF lines): every layer's style, then a folder per
// layer with its polylines of two vertices or more; a polyline ending on its
// first point is a polygon.
std::string Texto_Kml_Dibujo(const u_Puntos& Pt, const u_Conexiones& Cn, const u_Capas& Cp,
                             const std::string& nombre, const Opciones_Kml& o);

// The faces of the coloured terrain model, each a polygon with its own
// style "Tr" i "_", in one folder "MDT"; a face whose second corner has X 0
// is left out.
std::string Texto_Kml_Caras(const std::vector<Cara_Color>& caras, const std::string& nombre, const Opciones_Kml& o);
// The contour lines with vertices, each a line with its own style "Cv" i
// "_" in the colour of its first vertex's height, in one folder "Curvado".
std::string Texto_Kml_Curvas(const udt_Curvas& cv, const std::function<std::int32_t(double)>& color_cota,
                             const std::string& nombre, const Opciones_Kml& o);
// One polyline alone, as a polygon styled like its layer, in a file named
// `fichero` (UTF-8, CR LF lines).
std::string Texto_Kml_Polilinea(const u_Puntos& Pt, const u_Conexiones& Cn, const u_Capas& Cp, std::int32_t pol,
                                const std::string& fichero, std::int16_t zona);
// The zone dialog "Crear KML:" of one polyline; false when the drawing has
// no points or the dialog was left.
bool Kml_Pol_Huso(std::int32_t pol, std::int16_t& zona);
// The picked polyline written alone to a KML file (command 1423's pick).
void Google_Kml_graba_POL(std::int32_t pol);

// The options dialog "Crear Kml:"; remembers the answers.
Opciones_Kml Kml_Opciones();
// The save dialog; "" when cancelled.
std::string Kml_grabar();
// Tells what the viewer needs, then opens the file with the desktop's program.
void GoogleEart(const std::string& ruta);
// The locate dialog "Localizat zona en Google Earth:": the zone and, when
// the frame is offered ("Si"), whether to make it; false when the drawing
// has no points or the dialog was left.
bool Kml_Localizar_Huso(const std::string& recuadro_ofrecido, std::int16_t& zona, bool& recuadro);
// The view's frame as a closed polyline of four points on the layer "Recuadro".
void Kml_Recuadro();
// The locate file: the view's frame as one red line.
std::string Texto_Kml_Localiza(const u_Zoom1& z, const std::string& nombre, std::int16_t zona);
// The export of the current drawing (options, file, writing, opening), or
// with `localiza` the view's frame written to "Velmora.Kml" in the user's
// data folder and opened in the desktop's viewer (the whole drawing brought
// in view first, once its dialog was accepted). True once the file is
// written or the drawing took the frame.
bool Google_Kml_graba(bool localiza = false);

// ---- Reading -------------------------------------------------------------

// What a KML text holds for the drawing: for each placemark, the tuples of
// its first coordinates element (longitude, latitude, height; a pair has
// height 0). `mala` tells that a tuple of four values or more stopped the
// reading there; what came before it is kept.
// A tuple that is no position on the globe: a value that is not a number, a
// longitude beyond ±180 or a latitude beyond ±90. It is left out and named.
struct Coordenada_Rechazada {
    std::string marca;  // the placemark's <name>, "" when it has none
    std::size_t linea;  // 1-based line of the file
    std::string tupla;
};
struct Lectura_Kml {
    std::vector<std::vector<std::array<double, 3>>> marcas;
    std::vector<Coordenada_Rechazada> rechazadas;
    bool mala = false;
};
// The message that names the rejected tuples; "" when there are none.
std::string Kml_Aviso_Rechazadas(const std::vector<Coordenada_Rechazada>& r);
// Tags are looked for whatever their letter case; the text is not parsed as
// XML, so a file that is not quite well formed still gives its coordinates.
Lectura_Kml Lee_Kml(std::string_view texto);

// The open dialog "Leer fichero KML:"; "" when cancelled.
std::string Kml_Leer_Fichero(const std::string& defecto);
// Command 1417: the placemarks of a KML file as points and polylines on a
// new layer named after the file, in the UTM zone the user confirms. False
// when nothing was read (the file or the zone left): the drawing is as it was.
bool Google_Kml_Leer();

}  // namespace vlm
