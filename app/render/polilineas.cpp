/*
 * Paints the polylines of the current drawing on a surface and feeds the PDF output as well while
 * that is on. Dibuja_Polilinea1 wraps the surface in a Pasada, dibuja picks the polylines from
 * Tipo and p, and dibuja_una reads the code in Ver[0] and hands the polyline to a helper that
 * converts its vertices to pixels and draws. The helpers share one buffer of screen points, so
 * points must be used before the next conversion. Colour and width travel through the surface
 * itself, so they are set before a helper runs. Painting also writes to the drawing: it can change
 * a polyline's layer, code or colour.
 */
#include "app/render/polilineas.h"

#include "app/render/banda_perfil.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "app/core/entities/puntos.h"
#include "app/core/entities/vista3d.h"
#include "app/core/model/interaccion.h"
#include "app/core/model/limpieza.h"
#include "app/core/model/registros.h"
#include "app/core/servicios/proceso.h"
#include "app/core/servicios/reinicio.h"
#include "app/core/servicios/vista.h"
#include "app/core/util/textos_valor.h"
#include "app/core/util/topografia.h"
#include "app/render/arcos.h"
#include "app/render/caras_3d.h"
#include "app/render/circulos_puntos.h"
#include "app/render/cuadricula_escala.h"
#include "app/render/geometria_vista.h"
#include "app/render/polilineas_bloque.h"
#include "app/render/polilineas_marcas.h"
#include "app/render/salida.h"
#include "app/render/servicios_render.h"
#include "common/errores.h"

namespace gdi = vlm::platform;
using vlm::Pantalla_X;
using vlm::Pantalla_Y;

// While true, codes of magnitude 50 to 69 are drawn as plain lines and the shaded fill of code -71
// is left out.
bool Sin_Rellenos = false;
bool Foto_Visible = false;
// Factor on the line width in trazo_generico, used only while Foto_Visible is true and the value
// is above 0: a width of 2 with 1.5 gives 3.
double SliderFoto = 0;
// Holds the count of the last pass that reached the closing stage of dibuja; drawing a single
// polyline or an aborted pass leaves it as it was.
std::int32_t Vertices_Dibujados = 0;
t_Lista_Sel Arrastre_Polilineas;
t_Arrastre_Segmentos Arrastre_Segmentos;
// Point number of the base of the move; a number outside 1..nPtos, such as 0, draws no mark.
std::int32_t Arrastre_Punto_Base = 0;

namespace {
// Drawing without fills is a switch of the running program, not kept.
const bool reinicio_registrado = vlm::Reinicio_Registra([] { Sin_Rellenos = false; });
}  // namespace

namespace vlm::render {

namespace {

// Limit on both sides of zero for a screen coordinate, and also the length to which a segment
// leaving the safe range is cut.
constexpr double kTope = 32000;
// Colours keep red in the lowest byte, as GDI does, so 0xFF is red and 0x00FF00 green.
constexpr std::int32_t kBlanco = 0xFFFFFF, kRojo = 0xFF, kGris = 0x808080, kVerde = 0x00FF00;

// One screen coordinate within the safe range (a value that is no number
// goes to 0).
double acota(double v) {
    // Only NaN differs from itself. It has to be caught first, because std::clamp would hand it
    // back and the later cast to an integer would be undefined.
    if (!(v == v)) return 0;
    return std::clamp(v, -kTope, kTope);
}

// Working rows of one extraction, reused from call to call.
struct Trabajo {
    std::vector<double> x, y;
    std::vector<char> fuera;
};
// There is one static instance, so its rows are good only until the next extraction. They are
// resized but not cleared; Pol_Saca_de writes the rows 0..k-1 before it reads them.
Trabajo& trabajo() {
    static Trabajo t;
    return t;
}

}  // namespace

// Converts the vertices of pol to pixels and returns how many were written. Vertices that name no
// point of P are skipped, so the result can be shorter than nVer and its positions need not match
// those in Ver. A first pass writes straight to puntos; the first coordinate out of range abandons
// it and a second pass does the whole polyline again with the pulling-in.
std::int32_t Pol_Saca_de(const u_Puntos& P, const udt_Conexion& pol, std::vector<gdi::POINTAPI>& puntos) {
    const auto& z = Dibujo_Actual.Zm;
    // EE is the divisor below. This exit leaves puntos with whatever it held, so callers must go
    // by the returned count and not by the size of the vector.
    if (z.EE == 0) return 0;
    // Ver[0] holds the drawing code and the vertices start at 1, so UBound is also the largest
    // vertex count the array can hold.
    const std::int32_t n = std::clamp(pol.nVer, 0, std::max(pol.Ver.UBound(), 0));
    const std::int32_t nP = std::min({P.nPtos, P.X.UBound(), P.Y.UBound()});
    puntos.resize(static_cast<std::size_t>(n));
    // The arithmetic of Pantalla_X and Pantalla_Y, in their order, so that a
    // vertex lands on the very pixel they give.
    const double ix = Insercion.X, iy = Insercion.Y, Ox = z.Ox, oY = z.oY, EE = z.EE, dv = z.Def_Vert;
    const double* X = P.X.data();
    const double* Y = P.Y.data();
    const std::int32_t* V = pol.Ver.data();
    std::int32_t k = 0;
    bool alguno_fuera = false;
    // The plain case first: every vertex inside the safe range.
    for (std::int32_t j = 1; j <= n; ++j) {
        const std::int32_t v = V[j];
        if (v < 1 || v > nP) continue;
        // With Ox = 100, no insertion offset and EE = 0.5, X = 110.3 gives 10.3 / 0.5 = 20.6, so
        // pixel 20. The sum is kept in this order because another grouping could round differently
        // and move the floor by one pixel.
        const double sx = std::floor(((X[v] + ix) - Ox) / EE);
        // Screen Y grows downwards, hence the subtraction from DrawY; dv stretches the heights
        // only.
        const double sy = z.DrawY - std::floor(((Y[v] + iy) - oY) * dv / EE);
        // Written as a negated "inside" test so that NaN, which fails every comparison, counts as
        // outside and is never cast.
        if (!(std::fabs(sx) <= kTope && std::fabs(sy) <= kTope)) {
            alguno_fuera = true;
            break;
        }
        puntos[static_cast<std::size_t>(k++)] = {static_cast<std::int32_t>(sx),
                                                 static_cast<std::int32_t>(std::nearbyint(sy))};
    }
    if (alguno_fuera) {
        auto& t = trabajo();
        t.x.resize(static_cast<std::size_t>(n));
        t.y.resize(static_cast<std::size_t>(n));
        t.fuera.resize(static_cast<std::size_t>(n));
        // The second pass starts over, since the points already written by the first one are
        // produced again here.
        k = 0;
        for (std::int32_t j = 1; j <= n; ++j) {
            const std::int32_t v = V[j];
            if (v < 1 || v > nP) continue;
            const auto q = static_cast<std::size_t>(k++);
            t.x[q] = std::floor(((X[v] + ix) - Ox) / EE);
            t.y[q] = z.DrawY - std::floor(((Y[v] + iy) - oY) * dv / EE);
            // The flag records the position before any pulling. A vertex that has been pulled in
            // keeps it, so the next vertex is not pulled towards an artificial point.
            t.fuera[q] = !(std::fabs(t.x[q]) <= kTope && std::fabs(t.y[q]) <= kTope);
        }
        for (std::int32_t j = 0; j < k; ++j) {
            const auto q = static_cast<std::size_t>(j);
            if (t.fuera[q]) {
                // The neighbour it is pulled towards: the next one for the
                // first vertex, the previous one for the others.
                const std::int32_t m = j == 0 ? 1 : j - 1;
                // Pulling needs a neighbour that exists, was inside from the start, and a finite
                // target. Otherwise each axis is simply clamped below, which keeps the point in
                // range but may change the direction of the segment.
                if (m < k && !t.fuera[static_cast<std::size_t>(m)] && std::isfinite(t.x[q]) && std::isfinite(t.y[q])) {
                    const auto r = static_cast<std::size_t>(m);
                    double az = 0, d = 0;
                    Distancia_Acimut_2P(t.x[r], t.y[r], t.x[q], t.y[q], az, d);
                    // Moves the vertex along its own direction to 32000 from the neighbour, so the
                    // visible part of the segment keeps its slope. From (1000, 500) towards
                    // (101000, 500) it lands on (33000, 500).
                    Polar_a_XY(t.x[r], t.y[r], az, kTope, t.x[q], t.y[q]);
                }
                // Still needed after the pull, because the neighbour itself may lie away from the
                // origin: the 33000 of such a case becomes 32000 here.
                t.x[q] = acota(t.x[q]);
                t.y[q] = acota(t.y[q]);
            }
            puntos[q] = {static_cast<std::int32_t>(std::nearbyint(t.x[q])),
                         static_cast<std::int32_t>(std::nearbyint(t.y[q]))};
        }
    }
    puntos.resize(static_cast<std::size_t>(k));
    return k;
}

std::int32_t Pol_Saca(const udt_Conexion& pol, std::vector<gdi::POINTAPI>& puntos, std::int32_t) {
    return Pol_Saca_de(Dibujo_Actual.Pt, pol, puntos);
}

namespace {

// One call of the painter: its surface, the erasing pass, the screen points
// buffer and the step reached (named in the error message).
struct Pasada {
    gdi::Superficie& caja;
    bool borra = false;
    std::int32_t fondo = 0;     // the surface's background at entry
    std::int32_t extra = 0;     // extra width of the moving preview
    std::int32_t contados = 0;  // vertices turned into screen points
    std::string etapa = "1";
    Puntos_Salida& pts;

    // Background of the main view when there is one, even if the pass paints on another surface.
    // Fill and preview colours are compared with this one, while erasing uses fondo.
    std::int32_t fondo_area() const {
        const auto* d = vlm::servicio_vista().draw;
        return d ? d->BackColor : fondo;
    }
    // In the erasing pass every colour becomes the background, so a helper that sends its colour
    // through here erases with the same code that draws.
    std::int32_t contraste(std::int32_t c) const { return borra ? fondo : Color_Contraste(fondo, c); }
};

// Kept between calls so its memory is reused. Each Pasada refers to this same buffer.
Puntos_Salida& buffer() {
    static Puntos_Salida b;
    return b;
}

// The layer a polyline is drawn with: its own when in 1..nocap, else the
// current layer (stored when `repara`); nullptr when the drawing has none.
const udt_capa* capa_de(udt_Conexion& pol, bool repara) {
    auto& Cp = Dibujo_Actual.Cp;
    const std::int32_t nocap = std::min(Cp.nocap, Cp.Capas.UBound());
    std::int32_t c = pol.Capa;
    if (c < 1 || c > nocap) {
        c = Dibujo_Actual.Capa_Actual;
        if (repara) pol.Capa = c;
    }
    if (c < 1 || c > nocap) return nullptr;
    return &Cp.Capas[static_cast<std::size_t>(c)];
}

// Rounds to the nearest integer, halves to the even one in the default rounding mode: 2.5 gives 2
// and 3.5 gives 4. NaN and values beyond a million either way give 1, a usable line width.
std::int32_t entero(double v) {
    const double r = std::nearbyint(v);
    if (!(r >= -1e6 && r <= 1e6)) return 1;
    return static_cast<std::int32_t>(r);
}

// Sends one stroke to the surface and, with PDF on, to the PDF with the same width. Fewer than two
// points draw nothing, so callers need not check for an empty extraction.
void polilinea_caja(Pasada& s, const Puntos_Salida& p, std::int32_t n, std::int32_t color_pdf) {
    if (n > 1) {
        s.caja.Polyline(p.data(), n);
        if (Pdf_Salida.ON) Api_Polilinea(p, n, color_pdf, s.caja.DrawWidth);
    }
}

std::int32_t saca(Pasada& s, const udt_Conexion& pol) {
    const std::int32_t n = Pol_Saca(pol, s.pts);
    s.contados += n;
    return n;
}

// The ordinary stroke, with the width the caller left on the surface. A colour of its own (col not
// 0) is drawn solid; with col 0 both colour and line style come from the layer.
void trazo_generico(Pasada& s, udt_Conexion& pol, const udt_capa& capa) {
    s.etapa = "45";
    auto& c = s.caja;
    if (Foto_Visible && SliderFoto > 0) c.DrawWidth = std::max(1, entero(c.DrawWidth * SliderFoto));
    const std::int32_t n = saca(s, pol);
    std::int32_t fore;
    if (pol.col != 0) {
        // A negative colour is replaced by white in the polyline itself, so the change outlasts
        // this drawing.
        if (pol.col < 0) pol.col = kBlanco;
        fore = pol.col;
        c.DrawStyle = gdi::PS_SOLID;
    } else {
        fore = capa.Color;
        c.DrawStyle = capa.tiplin;
    }
    c.ForeColor = s.contraste(fore);
    s.etapa = "4g";
    polilinea_caja(s, s.pts, n, c.ForeColor);
}

// Draws in the colour already on the surface. Passing it through contraste again matters after
// rojo_o_blanco, which sets red or white even in an erasing pass: here it turns back into the
// background.
void trazo_pluma(Pasada& s, const Puntos_Salida& p, std::int32_t n) {
    s.caja.ForeColor = s.contraste(s.caja.ForeColor);
    polilinea_caja(s, p, n, s.caja.ForeColor);
}

// Leaves out the first and last converted points: of 5 points the middle 3 are drawn. With 3
// points a single one remains and nothing is drawn. The copy is needed because polilinea_caja
// takes a whole buffer and counts from its start.
void trazo_interior(Pasada& s, const udt_Conexion& pol) {
    const std::int32_t n = saca(s, pol);
    if (n < 3) return;
    const Puntos_Salida dentro(s.pts.begin() + 1, s.pts.begin() + (n - 1));
    trazo_pluma(s, dentro, n - 2);
}

// Draws the line three times, moved by (0,0), (1,0) and (1,-1) pixels. Callers set width 1, so the
// line looks thicker without a wide pen and keeps the layer's line style.
void trazo_triple(Pasada& s, const udt_Conexion& pol, const udt_capa& capa) {
    const std::int32_t n = saca(s, pol);
    s.caja.DrawStyle = capa.tiplin;
    const std::int32_t color = s.contraste(s.caja.ForeColor);
    for (const auto& [ox, oy] : {std::pair{0, 0}, std::pair{1, 0}, std::pair{1, -1}}) {
        Puntos_Salida q(s.pts.begin(), s.pts.begin() + n);
        for (auto& p : q) p.x += ox, p.y += oy;
        s.caja.ForeColor = color;
        polilinea_caja(s, q, n, color);
    }
}

// The screen points of a fill: its vertices up to the first that names no
// point (the polyline is then marked for repair, its count kept).
std::int32_t conversion(Pasada& s, const udt_Conexion& pol) {
    s.etapa = "48 ";
    const auto& P = Dibujo_Actual.Pt;
    const std::int32_t nP = std::min({P.nPtos, P.X.UBound(), P.Y.UBound()});
    s.pts.resize(static_cast<std::size_t>(std::max(pol.nVer, 0)));
    std::int32_t k = 0;
    for (std::int32_t j = 1; j <= pol.nVer; ++j) {
        const std::int32_t v = pol.Ver[static_cast<std::size_t>(j)];
        // A lone vertex has no segment to draw and is no damage to repair.
        if (pol.nVer == 1) break;
        if (v < 1 || v > nP) {
            vlm::Marca_Pon(vlm::Marca_Polis);
            break;
        }
        const auto q = static_cast<std::size_t>(v);
        s.pts[static_cast<std::size_t>(k++)] = {Pantalla_X(P.X[q] + Insercion.X), Pantalla_Y(P.Y[q] + Insercion.Y)};
    }
    s.pts.resize(static_cast<std::size_t>(k));
    s.contados += k;
    return k;
}

// A fill in the colour of the view's background would be invisible, so it turns grey.
std::int32_t color_relleno(const Pasada& s, const udt_Conexion& pol, const udt_capa& capa) {
    std::int32_t c = pol.col != 0 ? pol.col : capa.Color;
    if (c == s.fondo_area()) c = kGris;
    return c;
}

// The hatch is painted through a region, and the outline with the colour and width dibuja_una left
// on the surface. Both GDI objects are created here and must be deleted here, or each redraw would
// use up handles.
void trama(Pasada& s, const udt_Conexion& pol, const udt_capa& capa, std::int32_t estilo) {
    const std::int32_t n = conversion(s, pol);
    s.etapa = "22 ";
    const std::int32_t c = color_relleno(s, pol, capa);
    const gdi::HBRUSH b = gdi::CreateHatchBrush(estilo, s.borra ? s.fondo : c);
    const gdi::HRGN r = gdi::CreatePolygonRgn(s.pts.data(), n, gdi::WINDING);
    if (n > 1) s.caja.Polyline(s.pts.data(), n);
    // Creating the region can fail, for instance with too few points; then only the outline is
    // drawn.
    if (r) {
        s.caja.FillRgn(r, b);
        gdi::DeleteObject(r);
    }
    gdi::DeleteObject(b);
    if (Pdf_Salida.ON) {
        Api_Poligono_Trama(s.pts, n, c, gdi::WINDING, estilo);
        Api_Polilinea(s.pts, n, c, 1);
    }
}

// Fills with a solid brush and then draws the outline over it. `sombreado` asks for the shaded
// colour of polyline i, used for code -71.
void solido(Pasada& s, const udt_Conexion& pol, const udt_capa& capa, std::int32_t i, bool sombreado) {
    const std::int32_t n = conversion(s, pol);
    s.etapa = "21";
    const std::int32_t c = color_relleno(s, pol, capa);
    // Codes -60, -61 and -63 have already become plain lines when fills are off, so in practice
    // this test serves -71, which keeps its outline.
    if (!Sin_Rellenos) {
        // The erasing pass must not leave a fill behind.
        std::int32_t cr = sombreado ? En3D_colorr_Pol(i, c, 2.0) : c;
        if (s.borra) cr = s.fondo;
        const gdi::HBRUSH b = gdi::CreateSolidBrush(cr);
        const gdi::HRGN r = gdi::CreatePolygonRgn(s.pts.data(), n, gdi::WINDING);
        if (r) {
            s.caja.FillRgn(r, b);
            gdi::DeleteObject(r);
        }
        gdi::DeleteObject(b);
    }
    s.caja.ForeColor = s.borra ? s.fondo : c;
    if (n > 1) s.caja.Polyline(s.pts.data(), n);
    if (Pdf_Salida.ON) Api_Poligono_Relleno(s.pts, n, c, gdi::WINDING);
}

bool contiene(const std::string& s, const char* t) { return s.find(t) != std::string::npos; }

void marcas_tangente(Pasada& s, const udt_Conexion& pol) {
    const auto& P = Dibujo_Actual.Pt;
    // The names and codes are read with the same index as the coordinates, so their bounds limit
    // it too.
    const std::int32_t nP = std::min({P.nPtos, P.X.UBound(), P.Y.UBound(), P.Nmb.UBound(), P.Codigo.UBound()});
    for (std::int32_t k = 1; k <= pol.nVer; ++k) {
        const std::int32_t v = pol.Ver[static_cast<std::size_t>(k)];
        if (v < 1 || v > nP) continue;
        const auto q = static_cast<std::size_t>(v);
        const std::string& cod = P.Codigo[q];
        const std::string& nom = P.Nmb[q];
        // The code must match exactly, but in a name the text may stand anywhere: "PTE4" is marked
        // because it contains "TE". The dotted forms need their own test, since "T.E." does not
        // contain "TE". The two ends of the polyline are marked whatever they are called.
        const bool marca = k == 1 || k == pol.nVer || cod == "TE" || cod == "TS" || cod == "T.E." || cod == "T.S." ||
                           contiene(nom, "T.E.") || contiene(nom, "T.S.") || contiene(nom, "TE") ||
                           contiene(nom, "TS");
        if (!marca) continue;
        const std::int32_t x = Pantalla_X(P.X[q]), y = Pantalla_Y(P.Y[q]);
        s.caja.DrawWidth = 2;
        s.caja.Circle(x, y, 6, s.borra ? s.fondo : kRojo);
        s.caja.Circle(x, y, 3, s.contraste(kBlanco));
    }
}

// The shape of codes 2 to 5 in the 3D view, as chords between projected
// points of its true coordinates.
void arcos_3d(Pasada& s, const udt_Conexion& pol, std::int16_t t, std::int32_t color) {
    const auto& P = Dibujo_Actual.Pt;
    const std::int32_t nP = std::min({P.nPtos, X_Planta.UBound(), Y_Planta.UBound(), Z_Planta.UBound()});
    double x[3] = {}, y[3] = {}, z1 = 0;
    const std::int32_t nv = t == 2 || t == 4 ? 2 : 3;
    for (std::int32_t k = 0; k < nv; ++k) {
        const std::int32_t v = pol.Ver[static_cast<std::size_t>(k + 1)];
        if (v < 1 || v > nP) return;
        x[k] = X_Planta[static_cast<std::size_t>(v)];
        y[k] = Y_Planta[static_cast<std::size_t>(v)];
        if (k == 0) z1 = Z_Planta[static_cast<std::size_t>(v)];
    }
    std::vector<gdi::PuntoD> q;
    double Xc = 0, Yc = 0, R = 0;
    if (t == 3) {
        Circulo_3P_Centro(Xc, Yc, x[0], y[0], x[1], y[1], x[2], y[2], R);
        // Pushes the midpoint of a chord out to the circle. With centre (0,0), R = 5 and ends
        // (5,0) and (0,5), the midpoint (2.5, 2.5) moves to about (3.54, 3.54). The arc thus
        // becomes four chords through five points.
        const auto medio = [&](int a, int b) {
            double az = 0, d = 0, mx = 0, my = 0;
            Distancia_Acimut_2P(Xc, Yc, (x[a] + x[b]) / 2, (y[a] + y[b]) / 2, az, d);
            Polar_a_XY(Xc, Yc, az, R, mx, my);
            return gdi::PuntoD{mx, my};
        };
        q = {{x[0], y[0]}, medio(0, 1), {x[1], y[1]}, medio(1, 2), {x[2], y[2]}};
    } else {
        // Code 2 gives the centre and a point of the circle, code 4 the two ends of a diameter,
        // code 5 three points of the circle.
        if (t == 2) Xc = x[0], Yc = y[0], R = Distancia_2P(x[0], y[0], x[1], y[1]);
        if (t == 4) Xc = (x[0] + x[1]) / 2, Yc = (y[0] + y[1]) / 2, R = Distancia_2P(Xc, Yc, x[0], y[0]);
        if (t == 5) {
            Circulo_3P_Centro(Xc, Yc, x[0], y[0], x[1], y[1], x[2], y[2], R);
            R = Distancia_2P(Xc, Yc, x[0], y[0]);
        }
        // The full turn is 400, so steps of 20 give 21 points and 20 chords, the last point
        // closing on the first.
        for (int a = 0; a <= 400; a += 20) {
            double px = 0, py = 0;
            Polar_a_XY(Xc, Yc, a, R, px, py);
            q.push_back({px, py});
        }
    }
    const std::int32_t c = t == 5 ? kRojo : color;
    double ax = 0, ay = 0;
    for (std::size_t k = 0; k < q.size(); ++k) {
        double X = 0, Y = 0;
        vlm::En3D_Proyecta_Vista(q[k].x, q[k].y, z1, X, Y);
        const double bx = Pantalla_X(X), by = Pantalla_Y(Y);
        // The first point only sets the start; every later one draws the chord from the point
        // before.
        if (k > 0) s.caja.Line(ax, ay, bx, by, s.borra ? s.fondo : c);
        ax = bx, ay = by;
    }
}

// Codes 2 to 5 with their vertex count; false when the count does not fit.
bool arcos_puntos(Pasada& s, udt_Conexion& pol, const udt_capa& capa, std::int16_t t) {
    const std::int32_t pide = t == 2 || t == 4 ? 2 : 3;
    if (pol.nVer != pide) {
        // The code is reset to 0 in the polyline itself, so from then on it is an ordinary line.
        // The false result makes the caller draw it as one at once.
        pol.Ver[0] = 0;
        return false;
    }
    const std::int32_t c = color_relleno(s, pol, capa);
    s.caja.ForeColor = s.contraste(c);
    if (Vista_3D.ON) {
        arcos_3d(s, pol, t, c);
        return true;
    }
    const auto& P = Dibujo_Actual.Pt;
    const std::int32_t nP = std::min({P.nPtos, P.X.UBound(), P.Y.UBound()});
    double x[3] = {}, y[3] = {};
    for (std::int32_t k = 0; k < pide; ++k) {
        const std::int32_t v = pol.Ver[static_cast<std::size_t>(k + 1)];
        if (v < 1 || v > nP) {
            vlm::Marca_Pon(vlm::Marca_Polis);
            // True although nothing was drawn: the polyline is marked for repair and must not fall
            // back to the ordinary stroke.
            return true;
        }
        x[k] = P.X[static_cast<std::size_t>(v)];
        y[k] = P.Y[static_cast<std::size_t>(v)];
    }
    const std::int16_t modo = 0;
    if (t == 3) Dibuja_Arco_3P(x[0], y[0], x[1], y[1], x[2], y[2], c, pol.Capa, s.caja, modo);
    if (t == 2) Dibuja_Circulo_Centro(x[0], y[0], x[1], y[1], c, pol.Capa, s.caja, modo);
    if (t == 4) Dibuja_Circulo_2P(x[0], y[0], x[1], y[1], c, pol.Capa, s.caja, modo);
    if (t == 5) Dibuja_Circulo_3P(x[0], y[0], x[1], y[1], x[2], y[2], c, pol.Capa, s.caja, modo);
    return true;
}

// Offers the polyline to the installed painter, with 2 for erasing and 1 for drawing. False means
// that no painter is installed or that it declined, which lets callers fall back to the ordinary
// stroke.
bool especial(Pasada& s, std::int32_t i, std::int16_t t) {
    auto& f = servicios_render().Polilinea_Especial;
    return f && f(s.caja, i, t, s.borra ? 2 : 1);
}

std::string clase_actual() {
    const std::int32_t a = Dibujos.a;
    return a >= 1 && a <= Dibujos.D.UBound() ? Dibujos.D[static_cast<std::size_t>(a)].CLASE : std::string();
}

// Picks a colour for a thin second stroke that stands out from the wide one below it: white on a
// red line, red on any other.
void rojo_o_blanco(Pasada& s) { s.caja.ForeColor = s.caja.ForeColor == kRojo ? kBlanco : kRojo; }

// Polyline i as its code says; `capa` is the layer it is drawn with.
void dibuja_una(Pasada& s, std::int32_t i, const udt_capa& capa) {
    auto& pol = Dibujo_Actual.Cn.Cn[static_cast<std::size_t>(i)];
    auto& c = s.caja;
    // Every helper below relies on this: Ver[0] exists and Ver reaches up to nVer. A polyline that
    // breaks it is only marked for repair.
    if (pol.Ver.UBound() < pol.nVer || pol.Ver.UBound() < 0) {
        vlm::Marca_Pon(vlm::Marca_Polis);
        return;
    }
    c.ForeColor = s.contraste(capa.Color);
    if (pol.Ver[0] == -700) pol.Ver[0] = -500;
    const std::int32_t codigo = pol.Ver[0];
    // A code that does not fit in 16 bits is treated as 0. Without the test the cast would wrap,
    // and 65534 would pass for -2.
    std::int16_t t = codigo >= -32768 && codigo <= 32767 ? static_cast<std::int16_t>(codigo) : 0;
    // Only the local code changes, so the fill returns once fills are switched on again.
    if (Sin_Rellenos && std::abs(t) >= 50 && std::abs(t) <= 69) t = 0;
    s.etapa = "4";
    // An unset width (0) is drawn 1 wide, the preview's extra on top of it.
    std::int32_t w = entero(s.extra + (capa.grosor == 0 ? 1 : capa.grosor));
    if (w < 1) w = 1;
    c.DrawWidth = w;
    s.etapa = "6-Tipo " + std::to_string(t);
    switch (t) {
    case -200: {
        c.DrawWidth = std::max(c.DrawWidth, 3);
        // Closed means that the first and last vertex name the same point number; equal
        // coordinates do not count. An open polyline loses the code for good and is drawn as an
        // ordinary line.
        if (pol.nVer >= 1 && pol.Ver[1] != pol.Ver[static_cast<std::size_t>(pol.nVer)]) {
            pol.Ver[0] = 0;
            c.DrawWidth = 1;
        }
        trazo_generico(s, pol, capa);
        break;
    }
    case -100:
        c.DrawWidth = std::max(c.DrawWidth, 3);
        trazo_generico(s, pol, capa);
        break;
    case -50: case -51: case -52: case -53: case -54: case -55: {
        static constexpr std::int32_t estilos[6] = {gdi::HS_FDIAGONAL, gdi::HS_BDIAGONAL, gdi::HS_HORIZONTAL,
                                                    gdi::HS_VERTICAL,  gdi::HS_CROSS,     gdi::HS_DIAGCROSS};
        // The codes run downwards from -50, so -53 gives index 3, the vertical hatch.
        trama(s, pol, capa, estilos[-50 - t]);
        if (t == -55) trazo_generico(s, pol, capa);
        break;
    }
    case -60: case -61: case -63:
        c.DrawMode = gdi::vbCopyPen;
        solido(s, pol, capa, i, false);
        break;
    case -71:
        solido(s, pol, capa, i, true);
        break;
    case -300:
        c.DrawWidth = 3;
        trazo_generico(s, pol, capa);
        break;
    case -400: case -2: {
        // A grade line with vertical curves leaves the thick stroke to its curves.
        const auto& kv = servicios_render().Pol_Tiene_KV;
        if (!(kv && kv(i))) c.DrawWidth = 4;
        trazo_generico(s, pol, capa);
        // The result of especial is ignored here because the painter adds to the stroke already
        // drawn and does not replace it.
        c.DrawWidth = 1;
        especial(s, i, t);
        marcas_tangente(s, pol);
        if (Vista_Estado.Perfil_Contraido && clase_actual() == "LONGITUDINAL") {
            s.etapa = "36";
            Banda_Longitudinal(c, s.borra, s.fondo);
        }
        break;
    }
    case -401:
        c.DrawWidth = 1;
        trazo_triple(s, pol, capa);
        especial(s, i, t);
        break;
    case -500:
        c.DrawWidth = 6;
        // The wide stroke goes first and the 3 wide one on top, leaving a coloured border on both
        // sides. The other order would hide the inner line.
        trazo_interior(s, pol);
        c.DrawWidth = 3;
        rojo_o_blanco(s);
        trazo_interior(s, pol);
        c.DrawWidth = 1;
        especial(s, i, t);
        if (Vista_Estado.Perfil_Contraido) {
            s.etapa = "25";
            Banda_Seccion(c, pol, s.borra, s.fondo);
        }
        break;
    case -600: case -603: case -4001: {
        c.DrawWidth = 6;
        trazo_generico(s, pol, capa);
        c.DrawWidth = 3;
        rojo_o_blanco(s);
        // The points are extracted again and drawn with trazo_pluma, since trazo_generico would
        // put the layer's or the polyline's own colour back in place of the red or white.
        const std::int32_t n = saca(s, pol);
        trazo_pluma(s, s.pts, n);
        marcas_tangente(s, pol);
        break;
    }
    case -601:
        c.DrawWidth = 1;
        trazo_triple(s, pol, capa);
        break;
    case -3200:
        // Without the linear-works painter the axis is still shown.
        if (!especial(s, i, t)) trazo_generico(s, pol, capa);
        break;
    case -1:
        trazo_generico(s, pol, capa);
        Pol_Pinta_Arcos_R(i, c);
        break;
    case 2: case 3: case 4: case 5:
        if (!arcos_puntos(s, pol, capa, t)) trazo_generico(s, pol, capa);
        break;
    default:
        if (t >= 101) break;  // pipes are not drawn on the plan
        // Codes -3001 to -3099 go to the special painter first; if it declines, they are drawn
        // below like any unlisted code.
        if (t <= -3001 && t >= -3099 && especial(s, i, t)) break;
        trazo_generico(s, pol, capa);
        break;
    }
    c.DrawWidth = 1;
}

// Draws the loose segments that stretch during a move. A segment without a valid layer is not
// drawn, but the erasing pass still wipes it with width 5.
void segmentos_arrastre(Pasada& s) {
    auto& A = Arrastre_Segmentos;
    auto& Cp = Dibujo_Actual.Cp;
    const std::int32_t n = std::min({A.n, A.Inicio.UBound(), A.Fin.UBound(), A.Capa.UBound()});
    const std::int32_t nocap = std::min(Cp.nocap, Cp.Capas.UBound());
    for (std::int32_t k = 1; k <= n; ++k) {
        s.etapa = "47- " + std::to_string(k);
        const auto q = static_cast<std::size_t>(k);
        const std::int32_t capa = A.Capa[q];
        s.caja.DrawMode = gdi::vbCopyPen;
        std::int32_t color;
        if (capa < 1 || capa > nocap) {
            if (!s.borra) continue;
            color = s.fondo;
            s.caja.DrawWidth = 5;
        } else {
            const auto& L = Cp.Capas[static_cast<std::size_t>(capa)];
            // A layer width of 0 draws 1 wide (the layer itself is left as it is).
            const double g = L.grosor == 0 ? 1 : L.grosor;
            if (s.borra) {
                color = s.fondo;
                // Erases 4 wider than the segment is drawn, so a segment of width 3 is wiped with
                // 7 and leaves no edge.
                s.caja.DrawWidth = std::max(1, entero(g + 4));
            } else {
                color = L.Color;
                s.caja.DrawWidth = std::max(1, entero(g));
            }
        }
        if (color == s.fondo_area() && !s.borra) color = kGris;
        Dibuja_Linea_Entre_Puntos(s.caja, A.Inicio[q], A.Fin[q], color);
    }
}

// With p above 0 it draws that one polyline, with p below 0 it highlights polyline -p, and in both
// cases layer visibility is ignored. With p = 0, Tipo chooses: 0 for all, 3 for the selection, and
// -3, -1, 1 or 2 for the moving preview, where 2 erases.
void dibuja(Pasada& s, std::int16_t Tipo, std::int32_t p) {
    auto& D = Dibujo_Actual;
    auto& C = D.Cn;
    auto& c = s.caja;
    const std::int32_t nPol = std::min(C.NoPoli, C.Cn.UBound());
    if (nPol < C.NoPoli) vlm::Marca_Pon(vlm::Marca_Polis);
    s.fondo = c.BackColor;
    c.DrawMode = gdi::vbCopyPen;
    c.ForeColor = kVerde;
    c.DrawWidth = 1;
    c.DrawStyle = gdi::PS_SOLID;
    const std::int32_t nocap = std::min(D.Cp.nocap, D.Cp.Capas.UBound());
    // Has to come before the polylines, because capa_de falls back on the current layer. An
    // invalid one becomes the last layer, or 0 when there are none.
    if (D.Capa_Actual < 1 || D.Capa_Actual > nocap) D.Capa_Actual = static_cast<std::int16_t>(std::max(nocap, 0));
    const auto visible = [&](const udt_capa* capa, const udt_Conexion& pol, bool solo_activa) {
        if (!capa || pol.nVer <= 1) return false;
        // The two tests differ for a layer whose state is neither VTrue nor VFalse: it is drawn in
        // the normal passes but left out of the preview.
        return solo_activa ? capa->activa == VTrue : capa->activa != VFalse;
    };
    if (p > 0) {
        if (p > nPol) return;
        auto& pol = C.Cn[static_cast<std::size_t>(p)];
        if (const udt_capa* capa = capa_de(pol, false)) dibuja_una(s, p, *capa);
        return;
    }
    if (p < 0) {
        const std::int32_t q = -p;
        if (q > nPol) return;
        auto& pol = C.Cn[static_cast<std::size_t>(q)];
        const udt_capa* capa = capa_de(pol, false);
        if (!capa || pol.Ver.UBound() < pol.nVer) return;
        // The highlight borrows white for this stroke only.
        const std::int32_t propio = pol.col;
        // trazo_generico takes its colour from the polyline, so the white is lent through col. It
        // must be given back on both ways out, or the highlight would stay in the drawing.
        pol.col = kBlanco;
        c.DrawWidth = 3;
        try {
            trazo_generico(s, pol, *capa);
        } catch (...) {
            pol.col = propio;
            throw;
        }
        pol.col = propio;
        c.DrawWidth = 1;
        return;
    }
    const auto aborto = [] {
        auto& f = servicio_proceso().Aborto_Pedido;
        return f && f();
    };
    if (Tipo == 0) {
        s.etapa = "20";
        for (std::int32_t i = 1; i <= nPol; ++i) {
            auto& pol = C.Cn[static_cast<std::size_t>(i)];
            const udt_capa* capa = capa_de(pol, true);
            if (visible(capa, pol, false)) dibuja_una(s, i, *capa);
        }
    } else if (Tipo == 3) {
        s.etapa = "3";
        if (aborto()) return;
        const auto& L = D.Sel_Pol;
        const std::int32_t n = std::min(L.n, L.L.UBound());
        for (std::int32_t k = 1; k <= n; ++k) {
            // Asked again before each polyline, so a long selection can be stopped. Leaving here
            // skips the closing stage.
            if (aborto()) return;
            const std::int32_t i = L.L[static_cast<std::size_t>(k)];
            if (i < 1 || i > nPol) continue;
            auto& pol = C.Cn[static_cast<std::size_t>(i)];
            const udt_capa* capa = capa_de(pol, true);
            if (visible(capa, pol, false)) dibuja_una(s, i, *capa);
        }
    } else if (Tipo == -3 || Tipo == -1 || Tipo == 1 || Tipo == 2) {
        s.etapa = "2- ";
        // Drawing and erasing both take this branch, so they use the same extra width and the
        // erasing stroke covers what was drawn: a layer of width 0 gives 3 in both.
        s.extra = 2;
        const auto& L = Arrastre_Polilineas;
        const std::int32_t n = std::min(L.n, L.L.UBound());
        for (std::int32_t k = 1; k <= n; ++k) {
            s.etapa = "2a";
            const std::int32_t i = L.L[static_cast<std::size_t>(k)];
            if (i < 1 || i > nPol) continue;
            auto& pol = C.Cn[static_cast<std::size_t>(i)];
            const udt_capa* capa = capa_de(pol, true);
            s.etapa = "2b";
            if (visible(capa, pol, true)) dibuja_una(s, i, *capa);
        }
        s.extra = 0;
        s.etapa = "2c";
        segmentos_arrastre(s);
        s.etapa = "2d";
        const auto& P = D.Pt;
        const std::int32_t b = Arrastre_Punto_Base;
        if (b >= 1 && b <= std::min({P.nPtos, P.X.UBound(), P.Y.UBound()})) {
            const auto q = static_cast<std::size_t>(b);
            const std::int32_t x = Pantalla_X(P.X[q]), y = Pantalla_Y(P.Y[q]);
            // The box reaches 5 pixels to each side: a base at x = 100 covers 95 to 105.
            c.Caja(x - 5, y - 5, x + 5, y + 5, c.BackColor, true);
        }
    }
    // The closing stage.
    if (Ver_Vertices != 0 || Ver_Sentido != 0) Dibuja_Pol_Vertices(c);
    Vertices_Dibujados = s.contados;
    c.DrawWidth = 1;
    c.DrawStyle = gdi::PS_SOLID;
}

}  // namespace

}  // namespace vlm::render

// Entry point for all drawing of polylines. An error while drawing is not passed on: it is
// reported with the stage reached, and then the polylines are tidied.
void Dibuja_Polilinea1(gdi::Superficie& draw, std::int16_t Tipo, std::int32_t p) {
    if (Dibujo_Actual.Cn.NoPoli == 0) return;
    vlm::render::Pasada s{draw, Tipo == 2, 0, 0, 0, "1", vlm::render::buffer()};
    try {
        vlm::render::dibuja(s, Tipo, p);
    } catch (...) {
        vlm::informe_errores(vlm::mensaje_de_error("Dibuja polilínea1 en " + s.etapa + " - Error nº ",
                                                   vlm::error_de(std::current_exception())),
                             "Dibuja_Polilinea1");
        // An error in the tidying is dropped, since the one that led here has already been
        // reported.
        try {
            Limpia_Polis();
        } catch (...) {
        }
    }
}

namespace vlm::render {

// Fills the service slots through which other modules reach these drawing functions, so it must
// run before they are called through them.
void Instala_Polilineas() {
    servicio_vista().Dibuja_Polilinea1 = [](gdi::Superficie* caja, std::int16_t modo) {
        // Without a surface the main view's is used; if there is none either, the call does
        // nothing.
        if (!caja) caja = servicio_vista().draw;
        if (caja) Dibuja_Polilinea1(*caja, modo, 0);
    };
    servicios_render().Dibuja_Polilinea_Bloque = [](gdi::Superficie& caja, std::int32_t color, std::int16_t modo,
                                                    bool hoja) {
        std::int32_t c = color;
        // The flag `hoja` is passed on as a number, -1 for true and 0 for false.
        std::int16_t m = modo, marco = hoja ? -1 : 0;
        Dibuja_Polilinea_Bloque(caja, c, m, marco);
    };
    // What the texts draw beside them: arcs of angular dimensions, the grid
    // frame and the graphic scale bar.
    auto& sr = servicios_render();
    sr.Dibuja_Arco_3P = [](double X1, double Y1, double X2, double Y2, double X3, double Y3, std::int32_t color,
                           std::int32_t capa, gdi::Superficie& caja, std::int16_t modo) {
        ::Dibuja_Arco_3P(X1, Y1, X2, Y2, X3, Y3, color, capa, caja, modo);
    };
    sr.Dibuja_Marco_Cuadricula = ::Dibuja_Marco_Cuadricula;
    sr.Dibuja_Escala_Grafica = ::Dibuja_Escala_Grafica;
}

}  // namespace vlm::render
