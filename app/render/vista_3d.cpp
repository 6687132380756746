/*
 * Keeps the box that encloses the displayed model, points and polylines, and draws it or turns it
 * into drawing entities. The model's extents go into Dibujo_Actual.Zm first, the centre
 * calculation then widens them into En3D.Caja and sets the view centre, and the extents routine
 * projects the box's corners back into Zm. Edges and faces read En3D.Caja as it stands, so the
 * centre must have been calculated before them. The stored options of a drawing are read
 * separately into En3D and Vista_3D.
 */
#include "app/render/vista_3d.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "app/core/entities/capas.h"
#include "app/core/entities/puntos.h"
#include "app/core/entities/vista3d.h"
#include "app/core/model/estado.h"
#include "app/core/model/propiedades.h"
#include "app/core/model/registros.h"
#include "app/core/servicios/reinicio.h"
#include "app/core/servicios/vista.h"
#include "app/core/util/error_informe.h"
#include "app/render/colores_triangulos.h"
#include "app/render/salida.h"
#include "app/render/triangulos.h"
#include "common/errores.h"
#include "common/texto.h"

namespace gdi = vlm::platform;

namespace vlm::render {

t_En3D En3D;

namespace {

// The options live with the program, not with a drawing that lacks them: a
// program started anew starts from their defaults.
const bool reinicio_registrado = vlm::Reinicio_Registra([] { En3D = t_En3D{}; });

// Colours are in GDI order, blue in the high byte and red in the low one, which makes 0x00FFFF
// yellow.
constexpr std::int32_t Blanco = 0xFFFFFF, Amarillo = 0x00FFFF, Gris = 0x808080;

// True coordinates of point i (the plan arrays while the view is on).
bool punto(std::int32_t i, double& x, double& y, double& z) {
    const bool en3d = Vista_3D.ON;
    const auto& P = Dibujo_Actual.Pt;
    const auto& X = en3d ? X_Planta : P.X;
    const auto& Y = en3d ? Y_Planta : P.Y;
    const auto& Z = en3d ? Z_Planta : P.z;
    // An index outside any of the three arrays returns false and leaves x, y and z unset, so
    // callers must test the result before using them.
    if (i < 0 || i > X.UBound() || i > Y.UBound() || i > Z.UBound()) return false;
    const auto k = static_cast<std::size_t>(i);
    x = X[k], y = Y[k], z = Z[k];
    return true;
}

// A layer number outside the table counts as hidden, so its points and polylines do not widen the
// box.
bool capa_visible(std::int32_t capa) {
    const auto& C = Dibujo_Actual.Cp;
    if (capa < 0 || capa > C.Capas.UBound()) return false;
    return es_cierto(C.Capas[static_cast<std::size_t>(capa)].activa);
}

void proyecta(double X, double Y, double Z, double& x, double& y) {
    vlm::En3D_Proyecta_Vista(X, Y, Z, x, y);
}

// A Boolean text as the system converts it; anything else does not convert.
std::int16_t booleano(const std::string& s) {
    // Results follow the -1 and 0 convention that the option tests here compare against. The words
    // are matched with exact case; any other number is true unless it is zero, so "2" gives -1.
    const std::string t = vlm::Trim(s);
    if (t == "True" || t == "Verdadero") return -1;
    if (t == "False" || t == "Falso") return 0;
    return vlm::CDbl(t) != 0 ? -1 : 0;  // VbError 13 for a text that is not a number
}
double numero(const std::string& s) { return vlm::CDbl(s); }

}  // namespace

// Measures the corners of the triangles in true coordinates. On false, Zm and the box are left as
// they were. On true, Zm is always replaced, but the box only while points are not displayed;
// otherwise the centre calculation builds it from Zm.
bool En3D_Extension_MDT() {
    const auto& T = Dibujo_Actual.Tr;
    // Triangles run 0..NoTri: 0 is a model of one, or none while the
    // corner arrays are empty.
    if (T.NoTri < 0) return false;
    auto& Zm = Dibujo_Actual.Zm;
    const std::int32_t n = std::min({T.NoTri, T.V1.UBound(), T.V2.UBound(), T.V3.UBound()});
    bool primero = true;
    for (std::int32_t t = 0; t <= n; ++t) {
        const auto k = static_cast<std::size_t>(t);
        for (std::int32_t v : {T.V1[k], T.V2[k], T.V3[k]}) {
            double x, y, z;
            if (v < 1 || !punto(v, x, y, z)) continue;  // point 0 is no point
            // The first real corner sets both ends of each range. Starting from zero instead would
            // stretch the extents to the origin, far away from a model with large coordinates.
            if (primero) {
                Zm.MaxX = Zm.MinX = x;
                Zm.MaxY = Zm.MinY = y;
                Zm.MaxZ = Zm.MinZ = z;
                primero = false;
                continue;
            }
            Zm.MaxX = std::max(Zm.MaxX, x), Zm.MinX = std::min(Zm.MinX, x);
            Zm.MaxY = std::max(Zm.MaxY, y), Zm.MinY = std::min(Zm.MinY, y);
            Zm.MaxZ = std::max(Zm.MaxZ, z), Zm.MinZ = std::min(Zm.MinZ, z);
        }
    }
    if (primero) return false;  // no triangle of real points
    if (Dibujo_Actual.Pun.DibujaPtos == 0)
        En3D.Caja = {Zm.MaxX, Zm.MaxY, Zm.MaxZ, Zm.MinX, Zm.MinY, Zm.MinZ};
    return true;
}

// Rebuilds the box from what is displayed and sets the view centre to its middle. A failure while
// measuring the model counts as having no model. With neither points nor polylines displayed, the
// box is the model's, and without a model the centre stays unchanged.
void En3D_Centro_Calcula() {
    bool modelo = false;
    try {
        modelo = En3D_Extension_MDT();
    } catch (...) {
    }
    auto& C = En3D.Caja;
    auto& Zm = Dibujo_Actual.Zm;
    const auto& D = Dibujo_Actual;
    const bool puntos = D.Pun.DibujaPtos == 1, polis = D.Pols.DibujaPol == 1;
    auto centro = [&] {
        Vista_3D.Xc = (C.MaxX + C.MinX) / 2;
        Vista_3D.Yc = (C.MaxY + C.MinY) / 2;
        Vista_3D.Zc = (C.MaxZ + C.MinZ) / 2;
    };
    if (!puntos && !polis) {
        if (modelo) centro();
        return;
    }
    // A model that exists but shows neither triangles nor contours does not count, so the box then
    // starts from the first accepted point alone.
    const bool sin_modelo = !modelo || (D.Tri.DibujarTrianulos == 0 && D.Tri.DibujarCurvado == 0);
    const bool sin_cero = En3D.Cotas_Cero_2D == -1;
    bool empezada = false;
    // Takes one point into the box. With zero heights excluded, a point at height 0 still widens a
    // started box in plan but not in height: after (10, 10, 50), the point (20, 5, 0) moves MaxX
    // to 20 and MinY to 5 while both heights remain 50.
    auto toma = [&](std::int32_t i) {
        double x, y, z;
        if (!punto(i, x, y, z)) return;
        if (!empezada) {
            if (sin_cero && z == 0) return;  // does not start the box
            empezada = true;
            if (sin_modelo) {
                // The order is the three maxima and then the three minima, so a single point fills
                // both ends.
                C = {x, y, z, x, y, z};
                return;
            }
            C = {Zm.MaxX, Zm.MaxY, Zm.MaxZ, Zm.MinX, Zm.MinY, Zm.MinZ};  // the model's, widened below
        }
        C.MaxX = std::max(C.MaxX, x), C.MinX = std::min(C.MinX, x);
        C.MaxY = std::max(C.MaxY, y), C.MinY = std::min(C.MinY, y);
        if (!(sin_cero && z == 0)) C.MaxZ = std::max(C.MaxZ, z), C.MinZ = std::min(C.MinZ, z);
    };
    if (puntos) {
        const auto& P = D.Pt;
        for (std::int32_t i = 1; i <= P.nPtos && i <= P.CapaP.UBound(); ++i)
            if (capa_visible(P.CapaP[static_cast<std::size_t>(i)])) toma(i);
    }
    if (polis) {
        const auto& Cn = D.Cn;
        for (std::int32_t j = 1; j <= Cn.NoPoli && j <= Cn.Cn.UBound(); ++j) {
            const auto& p = Cn.Cn[static_cast<std::size_t>(j)];
            // Only the polyline's own layer decides here; its vertices count even when the layer
            // of the points themselves is hidden.
            if (!capa_visible(p.Capa)) continue;
            for (std::int32_t k = 1; k <= p.nVer && k <= p.Ver.UBound(); ++k) {
                const std::int32_t v = p.Ver[static_cast<std::size_t>(k)];
                if (v >= 1 && v <= D.Pt.nPtos) toma(v);
            }
        }
    }
    centro();
    // The model's height range in Zm gives way to the box's, from which LonZ is later computed.
    Zm.MinZ = C.MinZ;
    Zm.MaxZ = C.MaxZ;
}

// Replaces the plan extents in Zm with those of the box as seen in the view. From here on MinX to
// MaxY hold projected coordinates, not true ones, while MinZ and MaxZ remain true heights. All
// eight corners are needed because after a rotation any of them may be the outermost.
void En3D_Caja_Extensiones() {
    En3D_Centro_Calcula();
    const auto& C = En3D.Caja;
    auto& z = Dibujo_Actual.Zm;
    const vlm::Proyeccion_Vista m = vlm::En3D_Proyeccion_Vista();
    bool primera = true;
    for (const double x : {C.MinX, C.MaxX})
        for (const double y : {C.MinY, C.MaxY})
            for (const double h : {C.MinZ, C.MaxZ}) {
                double px, py;
                m.Proyecta(x, y, h, px, py);
                if (primera) {
                    z.MinX = z.MaxX = px, z.MinY = z.MaxY = py;
                    primera = false;
                    continue;
                }
                z.MinX = std::min(z.MinX, px), z.MaxX = std::max(z.MaxX, px);
                z.MinY = std::min(z.MinY, py), z.MaxY = std::max(z.MaxY, py);
            }
    // The window gets a margin of 5% on each side: a projected range of 100 to 300 gives LonX =
    // 220 and Ox = 90, so it ends at 310.
    z.LonX = 1.1 * (z.MaxX - z.MinX);
    z.LonY = 1.1 * (z.MaxY - z.MinY);
    z.LonZ = z.MaxZ - z.MinZ;
    z.Ox = z.MinX - 0.05 * (z.MaxX - z.MinX);
    z.oY = z.MinY - 0.05 * (z.MaxY - z.MinY);
}

void En3D_Dibuja_Linea(double X1, double Y1, double Z1, double X2, double Y2, double Z2, std::int32_t color,
                       std::int32_t ancho, std::int32_t estilo, double& x1, double& y1, double& x2, double& y2) {
    // The projected ends are returned even if nothing is drawn, so a width of 0 serves to project
    // only. Capital names are the true coordinates, lower-case ones the results.
    proyecta(X1, Y1, Z1, x1, y1);
    proyecta(X2, Y2, Z2, x2, y2);
    gdi::Superficie* caja = servicio_vista().draw;
    if (ancho == 0 || !caja) return;
    caja->DrawWidth = ancho;
    caja->DrawStyle = static_cast<std::int16_t>(estilo);
    const std::int32_t a = vlm::Pantalla_X(x1), b = vlm::Pantalla_Y(y1), c = vlm::Pantalla_X(x2),
                       d = vlm::Pantalla_Y(y2);
    caja->Line(a, b, c, d, color);
    if (Pdf_Salida.ON) Api_Linea(a, b, c, d, color, ancho);
    caja->DrawWidth = 1;
    caja->DrawStyle = gdi::PS_SOLID;
}

// Corners must follow the outline, since the normal comes from the sides 0-1 and 0-3 and the fill
// joins the points in order.
void En3D_Dibuja_Poligono(const double X[4], const double Y[4], const double Z[4], std::int32_t color) {
    gdi::Superficie* caja = servicio_vista().draw;
    if (!caja) return;
    const double k = Vista_3D.Exagera;
    // Shaded by the face's normal (the true geometry, heights exaggerated).
    const double ax = X[1] - X[0], ay = Y[1] - Y[0], az = (Z[1] - Z[0]) * k;
    const double bx = X[3] - X[0], by = Y[3] - Y[0], bz = (Z[3] - Z[0]) * k;
    const double nx = ay * bz - az * by, ny = az * bx - ax * bz, nz = ax * by - ay * bx;
    const double n = std::sqrt(nx * nx + ny * ny + nz * nz);
    // A horizontal face keeps its colour and a vertical one gets half of it. The absolute value
    // makes the direction of the outline irrelevant, and a face without area keeps the full colour
    // instead of dividing by zero.
    const double f = n > 0 ? 0.5 + 0.5 * std::fabs(nz) / n : 1;
    auto c = [&](int s) { return static_cast<std::int32_t>(std::nearbyint(((color >> s) & 255) * f)) & 255; };
    const std::int32_t sombra = c(0) | (c(8) << 8) | (c(16) << 16);
    gdi::POINTAPI P[4];
    for (int i = 0; i < 4; ++i) {
        double x, y;
        proyecta(X[i], Y[i], Z[i], x, y);
        P[i] = {vlm::Pantalla_X(x), vlm::Pantalla_Y(y)};
    }
    const gdi::HBRUSH b = gdi::CreateSolidBrush(sombra);
    const gdi::HRGN r = gdi::CreatePolygonRgn(P, 4, gdi::ALTERNATE);
    if (r) {
        caja->FillRgn(r, b);
        gdi::DeleteObject(r);
    }
    gdi::DeleteObject(b);
    if (Pdf_Salida.ON) Api_Poligono_Relleno(Puntos_Salida(P, P + 4), 4, sombra, gdi::ALTERNATE);
    caja->DrawMode = gdi::vbCopyPen;
    caja->DrawWidth = 1;
    caja->DrawStyle = gdi::PS_SOLID;
}

void En3D_Caja_Aristas(std::int16_t mostrar) {
    if (mostrar != -1) return;
    const auto& C = En3D.Caja;
    struct V {
        double x, y, z;
    };
    const V a{C.MinX, C.MinY, C.MinZ}, b{C.MinX, C.MaxY, C.MinZ}, c{C.MaxX, C.MaxY, C.MinZ}, d{C.MaxX, C.MinY, C.MinZ};
    const V e{C.MinX, C.MinY, C.MaxZ}, f{C.MinX, C.MaxY, C.MaxZ}, g{C.MaxX, C.MaxY, C.MaxZ}, h{C.MaxX, C.MinY, C.MaxZ};
    // The third value is the pen style, 0 solid and 1 dashed. It is fixed for each edge and does
    // not follow the rotation of the view.
    const struct {
        V p, q;
        int estilo;
    } tramos[12] = {{a, b, 0}, {b, c, 0}, {c, d, 0}, {d, a, 0}, {e, f, 1}, {f, g, 1},
                    {g, h, 1}, {h, e, 0}, {a, e, 0}, {b, f, 1}, {c, g, 1}, {d, h, 0}};
    double x1, y1, x2, y2;
    // Each line has its own catch, so one that fails does not stop the rest. The projected ends
    // are discarded.
    auto linea = [&](const V& p, const V& q, std::int32_t color, int estilo) {
        try {
            En3D_Dibuja_Linea(p.x, p.y, p.z, q.x, q.y, q.z, color, 1, estilo, x1, y1, x2, y2);
        } catch (...) {
        }
    };
    for (const auto& t : tramos) linea(t.p, t.q, Blanco, t.estilo);
    const auto& R = Caja_Recorte;
    if (R.Activa && Vista_3D.ON) {
        // Only the plan limits of the clipping box are used. The zero heights are overwritten
        // below with the bottom and top of the enclosing box.
        const V r[4] = {{R.MinX, R.MinY, 0}, {R.MinX, R.MaxY, 0}, {R.MaxX, R.MaxY, 0}, {R.MaxX, R.MinY, 0}};
        for (int i = 0; i < 4; ++i) {
            V p = r[i], q = r[(i + 1) % 4];
            p.z = q.z = C.MinZ;
            linea(p, q, Blanco, 0);
            p.z = q.z = C.MaxZ;
            linea(p, q, Amarillo, 0);
            V s = r[i], u = r[i];
            s.z = C.MinZ;
            u.z = C.MaxZ;
            linea(s, u, Blanco, 0);
        }
    }
    if (gdi::Superficie* caja = servicio_vista().draw) caja->Refresh();
}

void En3D_Caja_Caras(std::int16_t) {
    // The option in En3D decides, not the argument. Just two faces are filled, the floor and the
    // wall at MaxY; the grey 0x808080 stays as it is on the floor and becomes 0x404040 on the
    // wall.
    if (En3D.Caras != -1) return;
    const auto& C = En3D.Caja;
    try {
        const double X1[4] = {C.MinX, C.MinX, C.MaxX, C.MaxX}, Y1[4] = {C.MinY, C.MaxY, C.MaxY, C.MinY},
                     Z1[4] = {C.MinZ, C.MinZ, C.MinZ, C.MinZ};
        En3D_Dibuja_Poligono(X1, Y1, Z1, Gris);
    } catch (...) {
    }
    try {
        const double X2[4] = {C.MinX, C.MinX, C.MaxX, C.MaxX}, Y2[4] = {C.MaxY, C.MaxY, C.MaxY, C.MaxY},
                     Z2[4] = {C.MinZ, C.MaxZ, C.MaxZ, C.MinZ};
        En3D_Dibuja_Poligono(X2, Y2, Z2, Gris);
    } catch (...) {
    }
}

void En3D_Panos_Crea() {
    En3D_Centro_Calcula();
    // A copy, so both rectangles and the uprights use the same corners whatever the creation calls
    // do to the shared box.
    const auto C = En3D.Caja;
    auto rectangulo = [&](double z) {
        Punto_crea("", C.MinX, C.MinY, z, "/", Dibujo_Actual.Capa_Actual);
        Punto_crea("", C.MinX, C.MaxY, z, "/", Dibujo_Actual.Capa_Actual);
        Punto_crea("", C.MaxX, C.MaxY, z, "/", Dibujo_Actual.Capa_Actual);
        Punto_crea("", C.MaxX, C.MinY, z, "/", Dibujo_Actual.Capa_Actual);
        const std::int32_t n = Dibujo_Actual.Pt.nPtos;
        VArray<std::int32_t> v;
        v.ReDim(5);
        // Relies on each Punto_crea adding exactly one point at the end. With n = 104 the list is
        // 101, 102, 103, 104, 101, the repeated first point closing the rectangle; entry 0 is not
        // used.
        v[1] = n - 3, v[2] = n - 2, v[3] = n - 1, v[4] = n, v[5] = n - 3;
        Pol_crea_Indices(5, v);
    };
    Capas_crea("Panos3D_Inferior", true, Blanco, 0, true, 0, false, false);
    rectangulo(C.MinZ);
    Capas_crea("Panos3D_Superior", true, Amarillo, 1, true, 0, false, false);
    rectangulo(C.MaxZ);
    const std::int32_t n = Dibujo_Actual.Pt.nPtos;
    for (std::int32_t i = 0; i < 4; ++i) {
        VArray<std::int32_t> v;
        v.ReDim(2);
        // The last eight points are the lower four and then the upper four, in the same corner
        // order. With n = 108 the uprights are 101-105, 102-106, 103-107 and 104-108, so no point
        // may be created in between.
        v[1] = n - 7 + i;
        v[2] = n - 3 + i;
        Pol_crea_Indices(2, v);
    }
    Dibujo_Actual.Pols.DibujaPol = 1;
}

void En3D_Saca_val() {
    // Without this mark the current options stay untouched. Values are assigned one by one, so if
    // a text does not convert, those read before it remain in force and the later ones keep their
    // previous values.
    if (Dato_Dibujo_Lee("3D_Si") != "Si") return;
    vlm::Atrapa("En3D_Saca_val - Error nº ", [] {
        En3D.Aristas = booleano(Dato_Dibujo_Lee("3D_cj"));
        En3D.Caras = booleano(Dato_Dibujo_Lee("3D_cS"));
        En3D.Ejes = booleano(Dato_Dibujo_Lee("3D_Ej"));
        En3D.Cotas_Cero_2D = booleano(Dato_Dibujo_Lee("3D_2D"));
        Vista_3D.Ra = numero(Dato_Dibujo_Lee("3D_Rx"));
        Vista_3D.Rb = numero(Dato_Dibujo_Lee("3D_Ry"));
        Vista_3D.Rc = numero(Dato_Dibujo_Lee("3D_Rz"));
        Vista_3D.Desfase_Z = numero(Dato_Dibujo_Lee("3D_of"));
    }, [](const std::string& m, const std::string&) {
        En3D.Terreno_del_Dibujo = false;
        vlm::informe_errores(m, "Velmora_Lee1");
    });
}

}  // namespace vlm::render
