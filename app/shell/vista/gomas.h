#pragma once
// The rubber bands of the two- and three-point input on the drawing area:
// the figure the next click would make, from the points taken to the
// pointer, and the rubber line with its length read-out. Figures are drawn
// with the exclusive-or pen on the view's surface, so drawing one again
// erases it and a pointer move costs two drawings of the figure, never a
// redraw of the view.
#include <cstdint>
#include <string>

struct t_Gomas {
    double Goma_Ultimo_X = 0, Goma_Ultimo_Y = 0;  // position of the last Dos_puntos_Mueve
    double Pto2_X = 0, Pto2_Y = 0;                // first click of a three-point figure
    std::int32_t Lados_Poligono = 4;
    bool Goma_Redibujada = false;  // a full redraw took the read-out's marks
    bool Marca_Visible = false;    // the pointer cross is on the picture
    double Goma_Anterior_X1 = 0, Goma_Anterior_Y1 = 0, Goma_Anterior_X2 = 0, Goma_Anterior_Y2 = 0;
    bool Goma_Anterior = false;    // a segment's marks were drawn
};
extern t_Gomas Gomas;

// The pointer moved to world (X, Y): the old figure of Tipo_Figura
// (Estado_Orden.Rectangulo) erased, the new one drawn, the free pointer
// marked with a small green cross. A repeated position draws nothing.
void Dos_puntos_Mueve(double X, double Y);
// The rubber line from P1 to P2 and, with the read-out on, the length in
// TxtDist beside a dimension-style parallel. Borrar -1 paints the marks
// with the background (the end of a point move wipes them).
void Dos_puntos_Goma(double X1, double Y1, double X2, double Y2, int Borrar);
// The dimension-style parallel of P1-P2 at 50 pixels on the side of its
// azimuth, in the current pen; the length text (3 decimals) and the middle
// of the parallel.
void Dibuja_Paralela_2P(double X1, double Y1, double X2, double Y2, std::string& Texto, double& Xm, double& Ym);
// The figure of the angle mark of P1-P2 against the east direction: the
// angle (0 to 200 grads) and its text with 4 decimals, the reference point E
// east of P1 at the segment's length, the arc between the directions of P2
// and E that holds the bisector (radians counter-clockwise from the east,
// drawn from `inicio` counter-clockwise to `fin`), and the label point on
// the bisector, moved 30 pixels off P2's height when it lies within 15
// pixels of it (EE: drawing units per pixel).
struct Cota_Angulo {
    double angulo = 0;
    std::string texto;
    double radio = 0;
    double ex = 0, ey = 0;
    double inicio = 0, fin = 0;
    double lx = 0, ly = 0;
    int lado = 0;  // +1 the arc lies south of the east line, -1 north
};
Cota_Angulo Angulo_Cota_Figura(double X1, double Y1, double X2, double Y2, double EE);
// The angle mark drawn in the current pen, dotted: the arc around P1, the
// line from P1 to E and a small solid circle at E; the angle text and its
// label point.
void Angulo_Cota_Arco(double X1, double Y1, double X2, double Y2, std::string& Texto, double& Xl, double& Yl,
                      std::int16_t& flag);
// The rubber lines of the join, extend and triangle steps: lineTri1 from
// point p to the pointer, lineTri0 from q, lineTri2 from q to p once the
// triangle has two points. In join mode p and q become the nearer end of
// Pol_Activa.
void Pinta_dos_rectas(std::int32_t& p, std::int32_t& q, double X, double Y);
// The full redraw took every figure off the picture.
void Gomas_Redibujado();

namespace vlm {
void Gomas_Reinicia();
// Fills the engine's Pinta_dos_rectas hook.
void Gomas_Instala();
}
