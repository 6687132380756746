/*
 * Appends points, polylines and layers to Dibujo_Actual, converts drawing coordinates to screen
 * pixels and fills the service tables through which other modules reach these functions. An append
 * enlarges the arrays before it raises the count. Polylines are made in two steps: añade_pol adds
 * a record with a layer and n vertex slots, then point indices are written into it. Two layer
 * rules choose the layer when no usable one is given, and they differ in how they treat a current
 * layer of 0.
 */
#include "app/core/entities/e5_puntos.h"

#include <cmath>

#include "app/core/entities/e5_capas.h"
#include "app/core/entities/e5_comun.h"
#include "app/core/entities/e5_nombres.h"
#include "app/core/entities/e5_rotular.h"
#include "app/core/entities/e7_vista3d.h"
#include "app/core/model/borra.h"
#include "app/core/model/estado.h"
#include "app/core/model/m9_servicios.h"
#include "app/core/model/registros.h"
#include "app/core/util/enlace.h"

using vlm::e5::en;

namespace vlm::e5 {

std::int16_t a_16(long long v) {
    // Layer numbers are kept in 16 bits; 40000 raises Overflow here instead of being stored as
    // -25536.
    if (v < -32768 || v > 32767) throw VbError(6, "Overflow");
    return static_cast<std::int16_t>(v);
}

}  // namespace vlm::e5

namespace vlm {

Servicios_E5& servicios_e5() {
    static Servicios_E5 s;
    return s;
}
void Servicios_E5_Reinicia() { servicios_e5() = Servicios_E5{}; }
platform::Superficie* area_dibujo() { return servicios_modelo().draw; }

namespace {
std::int32_t limita_pantalla(double v) {
    // NaN and infinity have no integer value, and converting a double beyond the int range is
    // undefined, so both cases are settled before the cast.
    if (!std::isfinite(v)) return 0;
    if (std::fabs(v) >= 32001) return v < 0 ? -32000 : 32000;
    return static_cast<std::int32_t>(v);
}
}  // namespace

std::int32_t Pantalla_X(double X) {
    const auto& z = Dibujo_Actual.Zm;
    if (z.EE == 0) return 0;
    // floor, unlike a plain cast, keeps positions left of the origin apart: -0.4 becomes -1, not
    // 0. With Ox 100 and EE 0.5, X 110 lands on pixel 20.
    return limita_pantalla(std::floor((X - z.Ox) / z.EE));
}

std::int32_t Pantalla_Y(double Y) {
    const auto& z = Dibujo_Actual.Zm;
    if (z.EE == 0) return 0;
    const double v = std::nearbyint((Y - z.oY) * z.Def_Vert / z.EE);  // half to even (default rounding mode)
    // Screen rows grow downwards, hence the subtraction: with oY 100, Def_Vert 1, EE 0.5 and DrawY
    // 600, Y 110 gives 600 - 20 = 580.
    return limita_pantalla(z.DrawY - v);
}

void Entidades_E5_Inicia() {
    auto& e = enlace_dibujo();
    e.puntos = &Dibujo_Actual.Pt;
    e.polilineas = &Dibujo_Actual.Cn;
    e.capas = &Dibujo_Actual.Cp;
    e.marcas = &Marcas_Limpieza;
    e.EE = [] { return Dibujo_Actual.Zm.EE; };
    e.capa_actual = [] { return static_cast<std::int32_t>(Dibujo_Actual.Capa_Actual); };
    e.Punto_crea = [](const std::string& n, double X, double Y, double Z, const std::string& c, std::int32_t capa) {
        ::Punto_crea(n, X, Y, Z, c, capa);
    };
    e.crea_Pol = [](std::int32_t n) { ::crea_Pol(n); };
    e.Linea_Pinta_2P = [](double X1, double Y1, double X2, double Y2, std::int32_t col) {
        ::Linea_Pinta_2P(X1, Y1, X2, Y2, col);
    };
    // A redraw function already installed stays. The default looks the service up at each call, so
    // one set later is still used.
    if (!e.Dibuja_Entidades)
        e.Dibuja_Entidades = [] {
            if (auto& f = servicios().Dibuja_Entidades) f();
        };
    servicios().LISTA_DE_CAPAS = [] { ::LISTA_DE_CAPAS(); };
    auto& m = servicios_modelo();
    m.Punto_crea = [](const std::string& n, double x, double y, double z, const std::string& c) {
        ::Punto_crea(n, x, y, z, c, 0);
        return Dibujo_Actual.Pt.nPtos;
    };
    m.Capas_crea = [](const std::string& n, bool activa, std::int32_t color, std::int16_t tiplin) {
        ::Capas_crea(n, activa, color, tiplin, true, 0, false, false);
    };
    m.Comprueba_Nombres_capas = [] { ::Comprueba_Nombres_capas(); };
    m.Vista_Repon_Imagen = [] { ::Vista_Repon_Imagen(); };
}

}  // namespace vlm

namespace {

// The layer of the appenders whose rule turns a current layer of 0 into 1.
// A drawing without layers gets its first one; a current layer beyond the
// table puts the entity on the highest layer (the current layer itself is
// left for the layer list to bring back).
std::int32_t capa_regla_uno() {
    auto& d = Dibujo_Actual;
    if (d.Cp.nocap < 1) LISTA_DE_CAPAS();
    if (d.Capa_Actual <= 0) d.Capa_Actual = 1;
    std::int32_t c = d.Capa_Actual;
    // With 3 layers and current layer 7 the entity goes to layer 3 while Capa_Actual stays 7.
    if (c > d.Cp.nocap) c = d.Cp.nocap < 1 ? 1 : d.Cp.nocap;
    return c;
}

}  // namespace

// The rule that turns a current layer of 0 or beyond the table into nocap.
std::int32_t vlm::e5::capa_regla_ultima() {
    auto& d = Dibujo_Actual;
    if (d.Cp.nocap < 1) LISTA_DE_CAPAS();
    // Here the correction is written back: with 3 layers, a current layer of 0 or 7 becomes 3,
    // where capa_regla_uno would turn 0 into 1.
    if (d.Capa_Actual <= 0 || d.Capa_Actual > d.Cp.nocap)
        d.Capa_Actual = vlm::e5::a_16(d.Cp.nocap < 1 ? 1 : d.Cp.nocap);
    return d.Capa_Actual;
}

namespace {
using vlm::e5::capa_regla_ultima;

// One more element in each point array (and the plan copies in the 3D view).
void crece_puntos(std::int32_t n) {
    // The arrays are indexed in parallel and must share the upper bound n, which may also be lower
    // than before.
    auto& p = Dibujo_Actual.Pt;
    p.Nmb.ReDimPreserve(n);
    p.X.ReDimPreserve(n);
    p.Y.ReDimPreserve(n);
    p.z.ReDimPreserve(n);
    p.Codigo.ReDimPreserve(n);
    p.Inform.ReDimPreserve(n);
    p.CapaP.ReDimPreserve(n);
    vlm::Planta_Redimensiona(n);
}

void añade_pol(std::int32_t n, std::int32_t capa) {
    if (n < 0) vlm::e5::fuera_de_rango();
    auto& c = Dibujo_Actual.Cn;
    const std::int32_t k = c.NoPoli + 1;
    c.Cn.ReDimPreserve(k);
    udt_Conexion& r = c.Cn[static_cast<std::size_t>(k)];
    // Puntos_Redimensiona(0) resets NoPoli without shrinking this table, so the slot can still
    // hold an old record.
    r = udt_Conexion{};
    r.nVer = n;
    // Slots 0 to n: slot 0 carries a kind code and the vertices start at 1.
    r.Ver.ReDim(n);
    r.Capa = capa;
    c.NoPoli = k;
}

}  // namespace

void Punto_crea(const std::string& nombre, double X, double Y, double Z, const std::string& codigo,
                std::int32_t capa) {
    vlm::e5::atrapa(" Punto_crea - Error nº ", [&] {
        auto& d = Dibujo_Actual;
        auto& p = d.Pt;
        // A layer outside 1..nocap, such as 0, leaves the choice to the current layer.
        std::int32_t c = (capa >= 1 && capa <= d.Cp.nocap) ? capa : capa_regla_uno();
        const std::int32_t n = p.nPtos + 1;
        crece_puntos(n);  // grown first: a failed growth leaves the count as it was
        p.nPtos = n;
        const auto s = static_cast<std::size_t>(n);
        p.CapaP[s] = vlm::e5::a_16(c);
        p.Nmb[s] = nombre;
        p.Codigo[s] = codigo;
        if (Vista_3D.ON) {
            // The true coordinates go to the plan arrays, and X and Y receive the projection. Only
            // the height is exaggerated: Z 15, Zc 10 and Exagera 2 enter as 10.
            const auto& v = Vista_3D;
            en(X_Planta, n) = X;
            en(Y_Planta, n) = Y;
            en(Z_Planta, n) = Z;
            vlm::En3D_Proyecta(X - v.Xc, Y - v.Yc, (Z - v.Zc) * v.Exagera, v.Ra, v.Rb, v.Rc, p.X[s], p.Y[s]);
        } else {
            p.X[s] = X;
            p.Y[s] = Y;
            p.z[s] = Z;
        }
    });
}

// The vertices are left to the caller, who must write Ver[1] to Ver[n] of record NoPoli.
void crea_Pol(std::int32_t n) {
    vlm::e5::atrapa(" crea Pol - Error nº ", [&] { añade_pol(n, capa_regla_uno()); });
}

void Pol_crea_Indices(std::int32_t n, const VArray<std::int32_t>& lista) {
    vlm::e5::atrapa(" crea Pol - Error nº ", [&] {
        if (n > lista.UBound()) vlm::e5::fuera_de_rango();
        añade_pol(n, capa_regla_ultima());
        udt_Conexion& r = Dibujo_Actual.Cn.Cn[static_cast<std::size_t>(Dibujo_Actual.Cn.NoPoli)];
        for (std::int32_t i = 1; i <= n; ++i) r.Ver[static_cast<std::size_t>(i)] = lista[static_cast<std::size_t>(i)];
    });
}

void Pol_crea_Copia(std::int32_t n, const VArray<std::int32_t>& lista, std::int32_t capa) {
    if (n < 0 || n > lista.UBound()) vlm::e5::fuera_de_rango();
    añade_pol(n, capa_regla_uno());
    udt_Conexion& r = Dibujo_Actual.Cn.Cn[static_cast<std::size_t>(Dibujo_Actual.Cn.NoPoli)];
    for (std::int32_t i = 0; i <= n; ++i) r.Ver[static_cast<std::size_t>(i)] = lista[static_cast<std::size_t>(i)];
    // A code of -3050 becomes -3200 in the copy; -500 stays as it is.
    if (r.Ver[0] >= -3098 && r.Ver[0] <= -3001) r.Ver[0] = -3200;
    if (capa > 0) r.Capa = capa;
}

void Pol_crea_2_Puntos(std::int32_t p1, std::int32_t p2, std::int32_t capa) {
    añade_pol(2, capa_regla_uno());
    udt_Conexion& r = Dibujo_Actual.Cn.Cn[static_cast<std::size_t>(Dibujo_Actual.Cn.NoPoli)];
    r.Ver[1] = p1;
    r.Ver[2] = p2;
    if (capa > 0) r.Capa = capa;
}

namespace {
void linea_banda(double xa, double ya, double xb, double yb, bool rojo) {
    Punto_crea("", xa, ya, 0, "/", 0);
    Punto_crea("", xb, yb, 0, "/", 0);
    crea_Pol(2);
    auto& c = Dibujo_Actual.Cn;
    udt_Conexion& r = en(c.Cn, c.NoPoli);
    // The two points just appended are the last two; nothing may add points between their creation
    // and this line.
    const std::int32_t n = Dibujo_Actual.Pt.nPtos;
    r.Ver[1] = n - 1;
    r.Ver[2] = n;
    if (rojo) r.col = 255;
}
}  // namespace

void Rectangulo_crea(double x0, double y0, double ancho, double alto, std::int32_t conserva, double d1, double d2) {
    const bool rojo = conserva == 0;
    Punto_crea("", x0, y0, 0, "/", 0);
    Punto_crea("", x0 + ancho, y0, 0, "/", 0);
    Punto_crea("", x0 + ancho, y0 - alto, 0, "/", 0);
    Punto_crea("", x0, y0 - alto, 0, "/", 0);
    const std::int32_t n = Dibujo_Actual.Pt.nPtos;
    crea_Pol(5);
    auto& c = Dibujo_Actual.Cn;
    udt_Conexion& r = en(c.Cn, c.NoPoli);
    // Four points, five vertices: with n at 14 the indices are 11, 12, 13, 14, 11, which closes
    // the outline.
    r.Ver[1] = n - 3;
    r.Ver[2] = n - 2;
    r.Ver[3] = n - 1;
    r.Ver[4] = n;
    r.Ver[5] = n - 3;
    if (rojo) r.col = 255;
    // d1 is measured down from the top edge and d2 up from the bottom: with y0 100, alto 10, d1 2
    // and d2 3 the lines lie at 98 and 93.
    if (d1 > 0) linea_banda(x0, y0 - d1, x0 + ancho, y0 - d1, rojo);
    if (d2 > 0) linea_banda(x0, y0 - alto + d2, x0 + ancho, y0 - alto + d2, rojo);
}

void Puntos_Redimensiona(std::int32_t n) {
    if (n < 0) vlm::e5::fuera_de_rango();
    auto& d = Dibujo_Actual;
    auto& p = d.Pt;
    crece_puntos(n);
    const std::int32_t c = capa_regla_uno();
    for (std::int32_t i = p.nPtos + 1; i <= n; ++i) p.CapaP[static_cast<std::size_t>(i)] = vlm::e5::a_16(c);
    p.nPtos = n;
    // With no points left, polyline and triangle indices would refer to nothing. A shrink to any
    // other size leaves those records alone.
    if (n == 0) {
        d.Cn.NoPoli = 0;
        d.Tr.NoTri = 0;
        Borra_Curvado();
    }
}

void Capa_Añade_Rapida(const std::string& nombre, std::int16_t activa, std::int32_t color, std::int32_t tiplin) {
    auto& d = Dibujo_Actual;
    // Converted first, so an overflowing line type leaves the layer table untouched.
    const std::int16_t t = vlm::e5::a_16(tiplin);
    const std::int32_t k = d.Cp.nocap + 1;
    d.Cp.Capas.ReDimPreserve(k);
    udt_capa& c = d.Cp.Capas[static_cast<std::size_t>(k)];
    c = udt_capa{};
    c.Nombre = nombre;
    c.activa = activa;
    c.Color = color;
    c.tiplin = t;
    d.Cp.nocap = k;
    d.Capa_Actual = vlm::e5::a_16(k);
    LISTA_DE_CAPAS();
}

void Linea_Pinta_2P(double X1, double Y1, double X2, double Y2, std::int32_t color) {
    auto* s = vlm::area_dibujo();
    if (!s) return;
    // 0 stands for cyan, so black cannot be asked for through this function.
    const std::int32_t c = color == 0 ? vlm::platform::RGB(0, 255, 255) : color;
    s->Line(vlm::Pantalla_X(X1), vlm::Pantalla_Y(Y1), vlm::Pantalla_X(X2), vlm::Pantalla_Y(Y2), c);
}

void Nada(const std::string&) {}
