/*
 * Measures and annotates the drawing from the points, polylines and pair of picks in the shared
 * interaction state. The report only reads and returns text, while labels, dimensions and the
 * construction table add texts through Crea_Texto and then complete the newest one through
 * ultimo_texto. Point and polyline numbers start at 1 and are checked against both the counters
 * and the array bounds before use. Rotulo.Altura is shared: Rotular_Coordenadas sets it and
 * Acotar_Angulo_Pol takes its text height from it.
 */
#include "app/shell/edicion/medidas_dibujo.h"

#include <algorithm>
#include <cmath>

#include "app/commands/motor/estado_interaccion.h"
#include "app/commands/motor/motor_ventana.h"
#include "app/core/entities/capas.h"
#include "app/core/entities/paralelas.h"
#include "app/core/entities/puntos.h"
#include "app/core/entities/rotular.h"
#include "app/core/entities/textos.h"
#include "app/core/model/arrastre.h"
#include "app/core/model/estado.h"
#include "app/core/servicios/vista.h"
#include "app/core/util/topografia.h"
#include "app/project/deshacer.h"
#include "app/render/angulos.h"
#include "app/services/anula.h"
#include "common/errores.h"
#include "common/registro.h"
#include "common/texto.h"
#include "libs/Vlm4_Util/c_resol_tria1.h"

namespace {

using vlm::ordenes::fachada;
using vlm::ordenes::interaccion;

constexpr const char* kFin = "\r\n";

void redibuja() {
    if (auto& f = fachada().Dibuja_Entidades) f();
}

// Each coordinate array and the name array is checked by itself, so a number that passes can index
// all four. Slot 0 fails, which is how a free position is told from a point.
bool punto_valido(std::int32_t n) {
    const auto& p = Dibujo_Actual.Pt;
    return n >= 1 && n <= p.nPtos && n <= p.X.UBound() && n <= p.Y.UBound() && n <= p.z.UBound() &&
           n <= p.Nmb.UBound();
}

std::string v(double x, int d, int w) { return S_FM0(x, d, w); }

// Meant to be called straight after Crea_Texto: it counts on the new text being the one at NoTex.
T_Texto& ultimo_texto() {
    auto& t = Dibujo_Actual.TeX;
    return t.TeX[static_cast<std::size_t>(t.NoTex)];
}

// A text of the construction table on the current layer.
void texto(const std::string& s, double X, double Y, double alto, std::int32_t color) {
    Crea_Texto(s, X, Y, 0, alto, "Arial", 0, 0);
    ultimo_texto().Color = color;
}

}  // namespace

namespace vlm {

std::string Distancia_Informe() {
    const auto& d = ordenes::interaccion().Dos_Puntos;
    const auto& P = Dibujo_Actual.Pt;
    double az = 0, D = 0;
    Acimut_y_Distancia(d.X1, d.Y1, d.X2, d.Y2, az, D);
    // A free position is no point: its elevation is 0 and it has no name,
    // whatever the scratch slot 0 holds (the block insertion mark uses it).
    auto cota = [&](std::int32_t n) { return punto_valido(n) ? P.z[static_cast<std::size_t>(n)] : 0.0; };
    auto nombre = [&](std::int32_t n) { return punto_valido(n) ? P.Nmb[static_cast<std::size_t>(n)].str() : std::string(); };
    const double Z1 = cota(d.P1), Z2 = cota(d.p2);
    // The slope distance: 30 on the plane with a rise of 40 gives 50.
    const double D3 = std::sqrt((Z1 - Z2) * (Z1 - Z2) + D * D);
    double p3 = 0, p2 = 0;
    // Coincident positions keep both slopes at 0 instead of dividing by zero. The 3D slope is the
    // rise over the slope distance, 40 over 50 giving 80%; the 2D one is dY over |dX|, so its sign
    // follows dY, and it stays 0 on a vertical line.
    if (D3 > 0) {
        p3 = (Z2 - Z1) * 100 / D3;
        if (d.X2 != d.X1) p2 = (d.Y2 - d.Y1) / std::fabs(d.X2 - d.X1) * 100;
    }
    // From 400 units a turn to 360: 100 becomes 90.
    const double sexa = az * 360 / 400;
    std::string t;
    t += "    D. Reducida   =" + v(D, 3, 15) + " metros" + kFin;
    t += "    D. Geométrica =" + v(D3, 3, 15) + " metros" + kFin;
    t += "    Orientación   =" + v(az, 4, 14) + " centesimal" + kFin;
    t += std::string(19, ' ') + v(sexa, 4, 14) + " sexagesimal" + kFin;
    t += "    Pendiente 2D  =" + v(p2, 6, 12) + "%" + kFin;
    t += "    Pendiente 3D  =" + v(p3, 6, 12) + "%" + kFin;
    t += "    Diferenc. en X=" + v(d.X2 - d.X1, 3, 15) + " metros" + kFin;
    t += "    Diferenc. en Y=" + v(d.Y2 - d.Y1, 3, 15) + " metros" + kFin;
    t += "    Diferenc. en Z=" + v(Z2 - Z1, 3, 15) + " metros" + kFin;
    t += kFin;
    t += kFin;
    t += std::string("     Nº          X                Y                Z             Nombre") + kFin;
    t += std::string("   _____   ______________   ______________   ______________   _____________   ") + kFin;
    t += kFin;
    t += v(d.P1, 0, 6) + "   " + v(d.X1, 3, 10) + "   " + v(d.Y1, 3, 10) + "   " + v(Z1, 3, 10) +
         std::string(10, ' ') + nombre(d.P1) + kFin;
    t += v(d.p2, 0, 6) + "   " + v(d.X2, 3, 10) + "   " + v(d.Y2, 3, 10) + "   " + v(Z2, 3, 10) +
         std::string(10, ' ') + nombre(d.p2) + kFin;
    return t;
}

}  // namespace vlm

void distancia_dos_Puntos() {
    try {
        std::string t = vlm::Distancia_Informe();
        std::string titulo = "Distancia entre dos puntos:";
        Muestra_Mensaje(t, titulo);
    } catch (...) {
        vlm::detail::informa_seguro(vlm::informe_errores, "distancia dos Puntos : Error nº ",
                                    std::current_exception());
    }
}

void Rotular_Coordenadas(double X, double Y, const std::string& tipo) {
    auto& f = fachada().Pto_Cercano;
    const std::int32_t n = f ? f(X, Y) : -1;
    // Without the hook n is -1, so the label is dropped here before the height or the drawing is
    // touched.
    if (n <= 0 || !punto_valido(n)) return;
    const auto& P = Dibujo_Actual.Pt;
    const auto i = static_cast<std::size_t>(n);
    // The preference is kept in thousandths: "2000" gives a height of 2, and a stored 0 falls back
    // to 2 as well.
    double h = S_Val(R_Lee_un_dato_en_Win("Velmora", "Preferencias", "Altura textos D", std::string_view("2000"))) / 1000;
    if (h == 0) h = 2;
    Rotulo.Altura = h;
    const double Xp = P.X[i], Yp = P.Y[i], Zp = P.z[i];
    const std::string sx = S_FM0(Xp, 3), sy = S_FM0(Yp, 3), sz = S_FM0(Zp, 3);
    std::string s;
    // The text starts 2h above the point, and the flat "Z" and "XY" kinds also 2h to its right.
    // For a point at (100, 50) with h = 2, "X" goes to (100, 54) and "Z" to (104, 54).
    double xi = Xp, yi = Yp + 2 * h, ang = 0;
    if (tipo == "X=") s = "X= " + sx, ang = -100;
    else if (tipo == "Y=") s = "Y= " + sy, ang = -100;
    else if (tipo == "Z=") s = "Z= " + sz, ang = -100;
    else if (tipo == "XY=") s = "X= " + sx + ", Y= " + sy, ang = -100;
    else if (tipo == "X") s = " X= " + sx;
    else if (tipo == "Y") s = " Y= " + sy;
    else if (tipo == "Z") s = "Z= " + sz, xi = Xp + 2 * h;
    else if (tipo == "XY") s = "X= " + sx + ", Y= " + sy, xi = Xp + 2 * h;
    else return;
    Crea_Texto(s, xi, yi, ang, h, "Arial", 0, 0);
    auto& t = ultimo_texto();
    // X3 and Y3 hold the labelled point itself, apart from where the text stands.
    t.X3 = Xp;
    t.Y3 = Yp;
    t.Tipo = "1";
    redibuja();
}

// Runs on each pointer move with crear 0 and once more on the final click with -1, so both take
// the same path up to the drawing. The two lines are intersected, the pointer's distance to the
// meeting becomes the radius, and the arc's ends are set on the two sides at that radius.
void Acotar_Angulo_Pol(double X, double Y, std::int16_t crear) {
    if (auto& f = fachada().Pto_Cercano) f(X, Y);  // moves the snap marker only
    const auto& st = interaccion();
    const auto& d = st.Dos_Puntos;
    const auto& C = Dibujo_Actual.Cn;
    // Answers 0 for a polyline or vertex out of range; 0 is no valid point, so the check further
    // down stops the dimension.
    auto vertice = [&](std::int32_t pol, std::int32_t k) -> std::int32_t {
        if (pol < 1 || pol > std::min(C.NoPoli, C.Cn.UBound())) return 0;
        const auto& c = C.Cn[static_cast<std::size_t>(pol)];
        if (k < 1 || k > std::min(c.nVer, c.Ver.UBound())) return 0;
        return c.Ver[static_cast<std::size_t>(k)];
    };
    const std::int32_t A1 = vertice(d.T1, d.P1), A2 = vertice(d.T1, d.P1 + 1);
    const std::int32_t B1 = vertice(d.T2, d.p2), B2 = vertice(d.T2, d.p2 + 1);
    // The same segment picked twice has no angle with itself, so the order is cancelled. Four
    // vertices that were not found, all 0, end here too.
    if (A1 == B1 && A2 == B2) {
        Orden_Anula(0);
        return;
    }
    for (const std::int32_t p : {A1, A2, B1, B2})
        if (!punto_valido(p)) return;
    const auto& P = Dibujo_Actual.Pt;
    auto x = [&](std::int32_t p) { return P.X[static_cast<std::size_t>(p)]; };
    auto y = [&](std::int32_t p) { return P.Y[static_cast<std::size_t>(p)]; };
    double Xi = 0, Yi = 0;
    if (!Interseccion_Rectas(x(A1), y(A1), x(A2), y(A2), x(B1), y(B1), x(B2), y(B2), Xi, Yi)) return;
    // Only R is used afterwards; it makes the arc pass through the pointer.
    double az = 0, R = 0;
    Distancia_Acimut_2P(Xi, Yi, X, Y, az, R);
    // Each side's direction from the meeting towards its segment's end (A1,
    // B2); a segment that ends on the meeting points away from it through
    // its other end, as the azimuth of a point to itself is no direction.
    // An end within a millimetre of the meeting is on it: lines drawn to
    // meet stop a hair short of it or past it, and past it the end would
    // point back the other way.
    auto hacia = [&](std::int32_t fin, std::int32_t otro) {
        const double largo = std::hypot(x(otro) - x(fin), y(otro) - y(fin));
        const double cerca = std::hypot(x(fin) - Xi, y(fin) - Yi);
        // With a segment 10 long and its end 0.0005 from the meeting, the other end gives the
        // direction. The half-length test protects tiny segments: at a length of 0.001, an end
        // 0.0008 away still counts as a real end.
        return cerca <= 1e-6 * largo || (cerca <= 0.001 && cerca < largo / 2) ? otro : fin;
    };
    double azA = 0, azB = 0, dd = 0;
    const std::int32_t FA = hacia(A1, A2), FB = hacia(B2, B1);
    Distancia_Acimut_2P(Xi, Yi, x(FA), y(FA), azA, dd);
    Distancia_Acimut_2P(Xi, Yi, x(FB), y(FB), azB, dd);
    double E1x = 0, E1y = 0, E2x = 0, E2y = 0;
    Polar_a_XY(Xi, Yi, azA, R, E1x, E1y);
    Polar_a_XY(Xi, Yi, azB, R, E2x, E2y);
    double angulo = 0, bisectriz = 0;
    Angulo_Bisectriz(E1x, E1y, Xi, Yi, E2x, E2y, angulo, bisectriz);
    // Puts the kept picture back before anything new is drawn, so that previews do not pile up as
    // the pointer moves.
    if (auto& r = vlm::servicio_vista().Vista_Repon_Imagen) r();
    const std::string s = S_FM0(angulo, 3);
    // Shared by the final text and the preview, so both carry the same geometry: X1, Y1 is one end
    // of the arc, X2, Y2 the other, and X3, Y3 the pointer.
    auto llena = [&](T_Texto& t) {
        t.Tipo = "8";
        t.X2 = E2x;
        t.Y2 = E2y;
        t.X3 = X;
        t.Y3 = Y;
    };
    // The new text is not drawn here; the click step that passes -1 cancels the order and redraws
    // afterwards.
    if (crear == -1) {
        Crea_Texto(s, E1x, E1y, angulo + 100, Rotulo.Altura, "Arial", 0, 0);
        llena(ultimo_texto());
        return;
    }
    auto& tx = Dibujo_Actual.TeX;
    // The preview lives in slot 0 and leaves NoTex alone, so it is never counted among the
    // drawing's texts. The slot may not exist yet in a drawing without texts.
    if (tx.TeX.UBound() < 0) tx.TeX.ReDim(0);
    T_Texto& t = tx.TeX[0];
    t.Text = s;
    t.X1 = E1x;
    t.Y1 = E1y;
    t.Alto = Rotulo.Altura;
    t.Angl = angulo + 100;
    t.CAP = Dibujo_Actual.Capa_Actual;
    llena(t);
    if (auto& f = vlm::servicio_vista().Dibuja_1_texto) f(0, 1, -1);
}

void Cuadro_Construccion(std::int32_t pol, double X, double Y, double H) {
    if (H == 0) return;
    const auto& C = Dibujo_Actual.Cn;
    if (pol < 1 || pol > std::min(C.NoPoli, C.Cn.UBound())) return;
    // Placed after the checks and before the first change, so a call that is turned away never
    // gets here.
    Deshacer(0);
    std::string nombre = "Cuadro_Construccion";
    std::int32_t color = 0xFFFFFF, tiplin = 0, indice = 0;
    std::int16_t grosor = 0;
    bool actual = true;
    // Has to come before the first texto(), which writes on the current layer.
    Capa_Busca_o_Crea(nombre, color, grosor, actual, tiplin, indice);
    double A = 0, per = 0, l3 = 0;
    vlm::Pol_Superficie_Perimetro(pol, A, per, l3);
    // The sign of the area depends on the direction in which the vertices run; the table shows
    // only its size.
    A = std::fabs(A);
    // Copied: creating the frame below grows the polyline table.
    const udt_Conexion c = C.Cn[static_cast<std::size_t>(pol)];
    const std::int32_t n = std::min(c.nVer, c.Ver.UBound());
    // The row pitch. Row k stands at Y - (k + 1) * s, so with H = 2 the headings are at Y - 4.8
    // and the first vertex at Y - 8.
    const double s = 2 * H;
    texto("CUADRO DE CONSTRUCCIÓN", X, Y, 1.2 * H, 255);
    texto("Nº", X + 0.7 * s, Y - 1.2 * s, H, 255);
    texto("X", X + 5 * H + 1.7 * s, Y - 1.2 * s, H, 255);
    texto("Y", X + 15.5 * H + 2.2 * s, Y - 1.2 * s, H, 255);
    // The last row repeats number 1 only when it is the first vertex again:
    // an open polyline's last vertex is its own.
    const bool cerrada = n >= 2 && c.Ver[1] == c.Ver[static_cast<std::size_t>(n)];
    const auto& P = Dibujo_Actual.Pt;
    for (std::int32_t k = 1; k <= n; ++k) {
        const double yk = Y - (k + 1) * s;
        // A square stored with five vertices, the last equal to the first, is numbered 1, 2, 3, 4,
        // 1.
        texto(S_FM0(k == n && cerrada ? 1 : k, 0, 5), X, yk, H, 0);
        const std::int32_t p = c.Ver[static_cast<std::size_t>(k)];
        // A vertex without a valid point still gets its row, with zeros, so the numbering stays in
        // step with the polyline.
        const double px = punto_valido(p) ? P.X[static_cast<std::size_t>(p)] : 0;
        const double py = punto_valido(p) ? P.Y[static_cast<std::size_t>(p)] : 0;
        texto(S_FM0(px, 3, 5), X + 5 * H, yk, H, 0);
        texto(S_FM0(py, 3, 5), X + 15.5 * H, yk, H, 0);
    }
    // This line and the frame's height grow with n. For H = 1 and n = 5 the last row is at Y - 12,
    // the area at Y - 15, and the frame is given a height of 18.
    texto("Superficie =" + S_FM0(A, 3, 9) + " m2", X + s, Y - (n + 2.5) * s, 1.2 * H, 255);
    Rectangulo_crea(X - s / 2, Y + 1.2 * s, 13 * s, (n + 4) * s, -1, 2.5 * s, 1.5 * s);
    redibuja();
}

void Resolucion_triangulo() {
    try {
        c_Resol_Tria1 r;
        r.A_Triangulo_Resolucion();
    } catch (...) {
        vlm::detail::informa_seguro(vlm::informe_errores, "Resolucion_triangulo - Error nº ", std::current_exception());
    }
}
