// Texts with a background box, framed texts, the grid and scale texts and
// the marked texts of the 3D view: their placement and their decoration.
#include "app/core/model/estado.h"
#include "app/core/model/interaccion.h"
#include "app/core/servicios/vista.h"
#include "app/render/salida.h"
#include "app/render/servicios_render.h"
#include "app/render/textos.h"
#include "app/render/textos_caja.h"
#include "app/render/textos_pasos.h"

namespace vlm::render::textos {

// The base line runs at Angl + 100, and the 0.1 Alto added to its length is the right margin that
// Texto_Fondo_Esquinas leaves out. The display offset is added here because Texto_Fondo_Pinta does
// not apply it. The output point is then raised by the cell height, 1.6 Alto, from the base line.
void Coloca_Fondo(Pasos& s) {
    const T_Texto& t = *s.t;
    s.etiqueta = "77";
    const double w = Texto_Ancho(t.Text, t.Alto, t.estilo) + 0.1 * t.Alto;
    const P P0{t.X1, t.Y1};
    const P P1 = polar(P0, t.Angl + 100, w);
    const double dx = Insercion.X, dy = Insercion.Y;
    Texto_Fondo_Pinta(pdf(), P0.x + dx, P0.y + dy, P1.x + dx, P1.y + dy, 1.6 * t.Alto);
    s.salida = polar(P0, t.Angl, 1.6 * t.Alto);
}

// Centres the text on X1 and frames it, without regard to its angle. With X1 = 100, Alto = 2 and w
// = 10 the text starts at 95, 1.4 above Y1, and the frame runs from 93 to 105.67 and 2 above and
// below Y1.
void Coloca_Enmarcado(Pasos& s) {
    const T_Texto& t = *s.t;
    s.etiqueta = "66 ";
    const double A = t.Alto;
    const double w = Texto_Ancho(t.Text, A, t.estilo) + 0.1 * A;
    const double xL = t.X1 - w / 2, xR = t.X1 + w / 2;
    s.salida = {xL, t.Y1 + 0.7 * A};
    const P a{xL - A, t.Y1 - A}, b{xR + A / 3, t.Y1 - A}, c{xL - A, t.Y1 + A}, d{xR + A / 3, t.Y1 + A};
    linea(a, b);
    linea(c, d);
    linea(a, c);
    linea(b, d);
    // The page gets one rectangle from two opposite corners instead of the four strokes.
    if (pdf()) {
        const platform::POINTAPI p = vista(a), q = vista(d);
        const platform::Superficie* area = servicio_vista().draw;
        Api_Rectangulo(p.x, p.y, q.x, q.y, area ? area->ForeColor : s.pluma, 1);
    }
}

void Coloca_Cuadricula_Escala(Pasos& s) { s.t->Text = s.t->Tipo == "11" ? "*Cuadricula*" : "*Escala*"; }

void Simbolos_Cuadricula_Escala(Pasos& s) {
    const T_Texto& t = *s.t;
    const platform::Superficie* area = servicio_vista().draw;
    std::int32_t color = area ? area->ForeColor : s.pluma;
    std::int32_t capa = s.capa;
    // Copies: the decoration may order the corners, the record keeps its own.
    double X1 = t.X1, Y1 = t.Y1, X2 = t.X2, Y2 = t.Y2, alto = t.Alto;
    auto& sr = servicios_render();
    auto& f = t.Tipo == "11" ? sr.Dibuja_Marco_Cuadricula : sr.Dibuja_Escala_Grafica;
    if (f) f(X1, Y1, X2, Y2, alto, color, capa);
}

// In the plan view the output point is r above the text's point. In the 3D view the projection
// replaces it, taking the point relative to the view's centre, with X3 as its height, exaggerated.
void Coloca_3D(Pasos& s) {
    const T_Texto& t = *s.t;
    const double r = t.Alto / 1.4;
    s.salida = {t.X1, t.Y1 + r};
    if (Vista_3D.ON) {
        auto& proyecta = servicios_render().En3D_Proyecta;
        const auto& v = Vista_3D;
        if (proyecta) proyecta(t.X1 - v.Xc, t.Y1 - v.Yc, (t.X3 - v.Zc) * v.Exagera, v.Ra, v.Rb, v.Rc + v.Desfase_Z, s.salida.x,
                               s.salida.y);
    }
}

// Draws a cross with arms of length r, centred r below the output point; in the plan view that
// centre is the text's own point, because Coloca_3D raised the output by the same r.
void Simbolos_3D(Pasos& s) {
    const double r = s.t->Alto / 1.4;
    const P O = s.salida;
    const P a{O.x - r, O.y - r}, b{O.x + r, O.y - r}, c{O.x, O.y - 2 * r};
    linea(a, b);
    linea(c, O);
    if (dxf()) {
        linea_dxf(a, b, s.capa);
        linea_dxf(c, O, s.capa);
    }
}

}  // namespace vlm::render::textos
