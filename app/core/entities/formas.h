#pragma once
// Shapes made of points and a closed polyline (regular polygons,
// rectangles), circle and arc records and their conversion into polylines of
// many vertices, the fixed zoom window, and the search for a point already
// at a position that these constructors reuse instead of making a second
// one there. Angles are grads, azimuths clockwise from north. Nothing here
// redraws unless it says so.
#include <cstdint>
#include <vector>

#include "types/records.h"

// The lowest-index point on a layer that is on whose X and Y both lie
// strictly within 0.005 of (X, Y); 0 when none.
std::int32_t Busca_Punto_XY(double X, double Y);
namespace vlm {
// That point, or a new one at (X, Y) with Z 0 and empty texts on layer capa
// (0 becoming 1, also for the caller). Returns its index.
std::int32_t Punto_Busca_o_Crea(double X, double Y, std::int16_t& capa);
}  // namespace vlm

// A closed regular polygon of `lados` sides, centre (Xc, Yc), first vertex
// (Xv, Yv), the others clockwise. Errors: "Crea_Poligono - Error nº ".
void Crea_Poligono(double Xc, double Yc, double Xv, double Yv, std::int16_t& capa, std::int32_t lados);
// The axis-parallel rectangle (X1, Y1), (X1, Y2), (X2, Y2), (X2, Y1), closed;
// switches the polyline display on.
void Crea_Rectangulo(double X1, double Y1, double X2, double Y2, std::int16_t& capa);
// The rectangle through four corners in order around it, on the current
// layer (Crea_RectanguloGirado's body; the caller redraws).
void Crea_Rectangulo_Esquinas(const double X[4], const double Y[4]);

// The fixed zoom window: while On the views draw only the points inside.
struct t_Ventana_Fija {
    double Xmin = 0, Ymin = 0, Xmax = 0, Ymax = 0, Zmax = 0, Zmin = 0;
    std::int16_t On = 0;  // -1 on
};
extern t_Ventana_Fija Ventana_Fija;
// Sets the window from two corners and the heights of the points on layers
// that are on strictly inside it; switched on (and resultado -1) when at
// least one such point exists. Two equal corners or no points: untouched.
void Crea_RectanguloV(double X1, double Y1, double X2, double Y2, std::int16_t& resultado);

// Circle and arc records: only their defining points, type 2 (centre and a
// point), 4 (diameter ends), 3 (arc through three), 5 (circle through three).
// Three aligned positions are refused with a message and make nothing;
// positions known only to `precision` metres (clicks: one pixel) are
// aligned when one lies within it of the line through the other two.
void Crea_Circulo_3P(double X1, double Y1, double X2, double Y2, double X3, double Y3, std::int16_t& capa,
                     std::int16_t tipo, double precision = 0);
void Crea_circulo_CR(double X1, double Y1, double X2, double Y2, std::int16_t& capa, std::int16_t tipo);
void Crea_Circulo_3P_Numero(std::int32_t p1, std::int32_t p2, std::int32_t p3, std::int16_t capa);

namespace vlm {
// Centre and radius of the circle through three positions; false when they
// are aligned (or two coincide), which gives no circle: to the digits of a
// double, or, with `precision` > 0, when the triangle's least height (one
// position's distance from the line through the other two) is within it.
bool Circulo_Por_3_Puntos(double X1, double Y1, double X2, double Y2, double X3, double Y3, double& Xc,
                          double& Yc, double& R, double precision = 0);
}  // namespace vlm

// The newest polyline, a record through three points, becomes the arc
// (tipo other than 5) or the whole circle (tipo 5) with a point coded "/"
// every 10 grads; aligned positions are refused with a message and change
// nothing. Returns whether it was converted.
bool Pol_Arco_Circulo_3P(double X1, double Y1, double X2, double Y2, double X3, double Y3, std::int16_t tipo);
// The newest polyline, a circle by the ends of a diameter, becomes a closed
// polyline with a point every whole metre of arc near a fortieth of the
// circumference (every 10 grads below 40 m around).
void Pol_Circulo_Arco_2P(double X1, double Y1, double X2, double Y2);
// Any polyline p holding an arc or circle record (type codes 2 to 5 with
// their defining points) becomes the vertex polyline of its curve in place,
// type code 0, its new points on its own layer, as the two conversions
// above build them; a circle by centre and point starts on the point.
// Nothing is redrawn. False, and nothing changed, for any other polyline or
// points that define no curve.
bool Pol_Curva_a_Vertices(std::int32_t p);
// The coordinates of the line polyline p shows, in order: an arc or circle
// record's vertex polyline (built, read and taken away again: the drawing
// keeps the record), else its vertices.
void Pol_Coordenadas_Vistas(std::int32_t p, std::vector<double>& x, std::vector<double>& y, std::vector<double>& z);
// An arc or circle record (type codes 2 to 5) picked where a straight
// segment is wanted: its defining points, a centre among them, are no line.
// Says so ("Un arco o un círculo no tiene segmentos rectos: señala un
// segmento de polilínea") and returns true; false, and nothing said, for any
// other polyline.
bool Curva_Sin_Segmentos(std::int32_t p);
namespace vlm {
// The circle a closed curve record draws (type 2, 4 or 5 with its defining
// points): its centre and radius. False for any other polyline, an arc
// (type 3) or points that define no circle.
bool Circulo_de_Registro(const u_Puntos& Pt, const udt_Conexion& r, double& Xc, double& Yc, double& R);
bool Circulo_de_Registro(std::int32_t p, double& Xc, double& Yc, double& R);
struct Punto_Curva {
    double X = 0, Y = 0, Z = 0;
};
// The line an arc or circle record draws, in order, its chords within `sag`
// metres of the curve (at most 65536 of them): an arc from its first point
// through its middle one to its last, a circle from its first point on the
// rim (a centre's point for type 2) round through its second point (type 5)
// and closed there. One height, as the DXF export gives the curve: the
// centre's point's for type 2, else its defining points' mean. Empty for
// any other polyline or points that define no curve. Nothing is changed.
std::vector<Punto_Curva> Curva_de_Registro(const u_Puntos& Pt, const udt_Conexion& r, double sag);
// The circle an arc or circle record lies on: a circle record's, or the one
// through an arc's (type 3) three points. False for any other polyline.
bool Circulo_de_Curva(const u_Puntos& Pt, const udt_Conexion& r, double& Xc, double& Yc, double& R);
// A crossing (X, Y) of the line through A-B found on chords within `sag` of
// the circle (Xc, Yc, R), put on the circle itself: the line's crossing with
// it nearest to (X, Y). Left where it is when the line misses the circle or
// that crossing lies farther than the chords can put it (a line nearly
// touching meets a chord far along from the curve).
void Cruce_en_Circulo(double XA, double YA, double XB, double YB, double Xc, double Yc, double R, double sag,
                      double& X, double& Y);
// The sag of the chords a boundary's curve is followed by when crossings
// are looked for on it.
inline constexpr double Flecha_de_Borde = 1e-4;
// The line boundary polyline p shows, for crossings with it: an arc or
// circle record's curve by chords within Flecha_de_Borde, with its circle
// (true), else its vertices as Pol_Coordenadas_Vistas gives them (false).
bool Borde_de_Polilinea(std::int32_t p, std::vector<double>& x, std::vector<double>& y, std::vector<double>& z,
                        double& Xc, double& Yc, double& R);
}  // namespace vlm
