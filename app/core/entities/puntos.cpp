/*
 * Appends points, polylines, rectangles and layers to the global Dibujo_Actual, converts world
 * coordinates to pixels, and runs the commands that type in a point or select points by elevation.
 * An append works out the layer, grows the arrays, and then raises the count, so new entities are
 * found as the last number (nPtos, NoPoli, nocap). Polylines hold point numbers rather than
 * coordinates, which is why points are appended before the polyline that joins them. While
 * Vista_3D.ON is set, true coordinates go to the plan arrays and X, Y hold the projection.
 * Entidades_Inicia publishes part of this through service hooks.
 */
#include "app/core/entities/puntos.h"
#include "app/core/entities/punto_tecleado.h"

#include <cmath>

#include "app/core/entities/capas.h"
#include "app/core/entities/comun.h"
#include "app/core/entities/escala_pantalla.h"
#include "app/core/entities/nombres.h"
#include "app/core/entities/rotular.h"
#include "app/core/entities/vista3d.h"
#include "app/core/model/borra.h"
#include "app/core/model/estado.h"
#include "app/core/model/interaccion.h"
#include "app/core/model/registros.h"
#include "app/core/util/enlace.h"

using vlm::entidades::en;

namespace vlm::entidades {

// Layer numbers are counted in 32 bits but stored in 16. A plain cast would wrap silently, 40000
// becoming -25536, so a value outside the 16-bit range throws instead.
std::int16_t a_16(long long v) {
    if (v < -32768 || v > 32767) throw VbError(6, "Overflow");
    return static_cast<std::int16_t>(v);
}

}  // namespace vlm::entidades

namespace vlm {


// Builds an Escala_Pantalla for each call; a loop over many points is better served by
// Pantalla_XY, which builds one.
std::int32_t Pantalla_X(double X) { return Escala_Pantalla().x(X); }

std::int32_t Pantalla_Y(double Y) { return Escala_Pantalla().y(Y); }

namespace {
template <class Pon>
void pantalla_xy(const double* X, const double* Y, std::size_t desde, std::size_t hasta, double dx, double dy,
                 Pon&& pon) {
    // One scale object serves the whole loop, so every point is converted with the same view.
    // hasta is excluded, and an empty range calls pon for nothing.
    const Escala_Pantalla e;
    for (std::size_t k = desde; k < hasta; ++k) pon(k, e.x(X[k] + dx), e.y(Y[k] + dy));
}
}  // namespace

void Pantalla_XY(const double* X, const double* Y, std::size_t desde, std::size_t hasta, double dx, double dy,
                 std::int32_t* x, std::int32_t* y) {
    // Output uses the same index k as the input: for the range [100, 200) the results go to
    // x[100]..x[199], so the buffers must reach hasta, not just hold 100 elements.
    pantalla_xy(X, Y, desde, hasta, dx, dy, [x, y](std::size_t k, std::int32_t a, std::int32_t b) { x[k] = a, y[k] = b; });
}

void Pantalla_XY(const double* X, const double* Y, std::size_t desde, std::size_t hasta, double dx, double dy,
                 Pixel_XY* xy) {
    pantalla_xy(X, Y, desde, hasta, dx, dy, [xy](std::size_t k, std::int32_t a, std::int32_t b) {
        xy[k] = {static_cast<std::int16_t>(a), static_cast<std::int16_t>(b)};
    });
}

void Entidades_Inicia() {
    // These are pointers into the global drawing itself, so users of the service see later changes
    // to its tables without a new installation.
    vlm::servicio_entidades().puntos = &Dibujo_Actual.Pt;
    vlm::servicio_entidades().polilineas = &Dibujo_Actual.Cn;
    vlm::servicio_entidades().capas = &Dibujo_Actual.Cp;
    vlm::servicio_entidades().marcas = &Marcas_Limpieza;
    // Scale and current layer are handed out as functions because they are plain values: each call
    // reads what the drawing holds at that moment.
    vlm::servicio_entidades().EE = [] { return Dibujo_Actual.Zm.EE; };
    vlm::servicio_entidades().capa_actual = [] { return static_cast<std::int32_t>(Dibujo_Actual.Capa_Actual); };
    // Unlike the global Punto_crea, this returns the point count after the append, which is the
    // number of the new point.
    vlm::servicio_entidades().Punto_crea = [](const std::string& n, double X, double Y, double Z, const std::string& c,
                                              std::int32_t capa) {
        ::Punto_crea(n, X, Y, Z, c, capa);
        return Dibujo_Actual.Pt.nPtos;
    };
    vlm::servicio_entidades().crea_Pol = [](std::int32_t n) { ::crea_Pol(n); };
    vlm::servicio_entidades().Linea_Pinta_2P = [](double X1, double Y1, double X2, double Y2, std::int32_t col) {
        ::Linea_Pinta_2P(X1, Y1, X2, Y2, col);
    };
    servicio_entidades().LISTA_DE_CAPAS = [] { ::LISTA_DE_CAPAS(); };
    vlm::servicio_entidades().Capas_crea = [](const std::string& n, bool activa, std::int32_t color, std::int16_t tiplin) {
        ::Capas_crea(n, activa, color, tiplin, true, 0, false, false);
    };
    vlm::servicio_entidades().Comprueba_Nombres_capas = [] { ::Comprueba_Nombres_capas(); };
    vlm::servicio_vista().Vista_Repon_Imagen = [] { ::Vista_Repon_Imagen(); };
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
    // The cap applies to the result alone. With nocap 3 and a current layer of 7 this returns 3
    // and Capa_Actual stays 7, whereas a current layer of 0 has just been written back as 1.
    std::int32_t c = d.Capa_Actual;
    if (c > d.Cp.nocap) c = d.Cp.nocap < 1 ? 1 : d.Cp.nocap;
    return c;
}

}  // namespace

// The rule that turns a current layer of 0 or beyond the table into nocap.
std::int32_t vlm::entidades::capa_regla_ultima() {
    // Here the correction is stored in the drawing as well: with nocap 3, a current layer of 0 or
    // 7 returns 3 and leaves 3 as the current layer. Switching a caller between this rule and
    // capa_regla_uno therefore changes more than the new entity.
    auto& d = Dibujo_Actual;
    if (d.Cp.nocap < 1) LISTA_DE_CAPAS();
    if (d.Capa_Actual <= 0 || d.Capa_Actual > d.Cp.nocap)
        d.Capa_Actual = vlm::entidades::a_16(d.Cp.nocap < 1 ? 1 : d.Cp.nocap);
    return d.Capa_Actual;
}

namespace {
using vlm::entidades::capa_regla_ultima;


// Common step of the polyline appenders. It throws on failure; reporting is left to the callers
// that wrap it in atrapa.
void añade_pol(std::int32_t n, std::int32_t capa) {
    if (n < 0) vlm::entidades::fuera_de_rango();
    auto& c = Dibujo_Actual.Cn;
    const std::int32_t k = c.NoPoli + 1;
    c.Cn.ReDimPreserve(k);
    udt_Conexion& r = c.Cn[static_cast<std::size_t>(k)];
    // The slot may still hold an old polyline, since Puntos_Redimensiona(0) sets NoPoli to 0
    // without shrinking this table. Without the reset, colour and other fields would carry over.
    r = udt_Conexion{};
    r.nVer = n;
    r.Ver.ReDim(n);
    r.Capa = capa;
    // Counted last, so an exception while growing the table or the vertex list leaves NoPoli as it
    // was.
    c.NoPoli = k;
}

}  // namespace

void Punto_crea(const std::string& nombre, double X, double Y, double Z, const std::string& codigo,
                std::int32_t capa) {
    vlm::entidades::atrapa(" Punto_crea - Error nº ", [&] {
        auto& d = Dibujo_Actual;
        auto& p = d.Pt;
        // With nocap 3, capa 2 is kept, while 0 or 9 falls to the current layer. In a drawing
        // without layers no capa can pass the test, so the call that creates the first layer is
        // reached.
        std::int32_t c = (capa >= 1 && capa <= d.Cp.nocap) ? capa : capa_regla_uno();
        const std::int32_t n = p.nPtos + 1;
        Puntos_Arrays_Tamaño(n);  // grown first: a failed growth leaves the count as it was
        p.nPtos = n;
        const auto s = static_cast<std::size_t>(n);
        p.CapaP[s] = vlm::entidades::a_16(c);
        p.Nmb[s] = nombre;
        p.Codigo[s] = codigo;
        // The plan arrays have the new slot already, because Puntos_Arrays_Tamaño resizes them
        // along with the point arrays.
        if (Vista_3D.ON) {
            en(X_Planta, n) = X;
            en(Y_Planta, n) = Y;
            en(Z_Planta, n) = Z;
            vlm::En3D_Proyecta_Vista(X, Y, Z, p.X[s], p.Y[s]);
        } else {
            p.X[s] = X;
            p.Y[s] = Y;
            p.z[s] = Z;
        }
    });
}

void crea_Pol(std::int32_t n) {
    vlm::entidades::atrapa(" crea Pol - Error nº ", [&] { añade_pol(n, capa_regla_uno()); });
}

void Pol_crea_Indices(std::int32_t n, const VArray<std::int32_t>& lista) {
    vlm::entidades::atrapa(" crea Pol - Error nº ", [&] {
        // Checked before the append, so a list that is too short leaves no unfilled polyline
        // behind. A negative n gets past this line and is refused by añade_pol.
        if (n > lista.UBound()) vlm::entidades::fuera_de_rango();
        añade_pol(n, capa_regla_ultima());
        // Taken after the append, because growing the table can move its elements and leave an
        // earlier reference dangling.
        udt_Conexion& r = Dibujo_Actual.Cn.Cn[static_cast<std::size_t>(Dibujo_Actual.Cn.NoPoli)];
        // Slot 0 of the list is not copied, unlike in Pol_crea_Copia, so a type code held there
        // has no effect.
        for (std::int32_t i = 1; i <= n; ++i) r.Ver[static_cast<std::size_t>(i)] = lista[static_cast<std::size_t>(i)];
    });
}

void Pol_crea_Copia(std::int32_t n, const VArray<std::int32_t>& lista, std::int32_t capa) {
    if (n < 0 || n > lista.UBound()) vlm::entidades::fuera_de_rango();
    // The current-layer rule runs even when capa is given, so a current layer of 0 becomes 1 in
    // either case.
    añade_pol(n, capa_regla_uno());
    udt_Conexion& r = Dibujo_Actual.Cn.Cn[static_cast<std::size_t>(Dibujo_Actual.Cn.NoPoli)];
    // Starts at 0 because slot 0 carries the polyline's type code, not a vertex.
    for (std::int32_t i = 0; i <= n; ++i) r.Ver[static_cast<std::size_t>(i)] = lista[static_cast<std::size_t>(i)];
    // Both ends belong to the range: -3001 and -3098 are changed, -3000 and -3099 are kept.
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
// Draws one line as two new points and a polyline joining them.
void linea_banda(double xa, double ya, double xb, double yb, bool rojo) {
    Punto_crea("", xa, ya, 0, "/", 0);
    Punto_crea("", xb, yb, 0, "/", 0);
    crea_Pol(2);
    auto& c = Dibujo_Actual.Cn;
    udt_Conexion& r = en(c.Cn, c.NoPoli);
    const std::int32_t n = Dibujo_Actual.Pt.nPtos;
    // The two points just appended are the last ones: with 10 points before, they are 11 and 12.
    // Nothing may append a point between those calls and this line.
    r.Ver[1] = n - 1;
    r.Ver[2] = n;
    if (rojo) r.col = 255;
}
}  // namespace

// The corners run clockwise from the top left. With x0 = 0, y0 = 100, ancho = 50 and alto = 20
// they are (0,100), (50,100), (50,80) and (0,80); in a drawing that was empty the vertices become
// 1, 2, 3, 4, 1.
void Rectangulo_crea(double x0, double y0, double ancho, double alto, std::int32_t conserva, double d1, double d2) {
    const bool rojo = conserva == 0;
    Punto_crea("", x0, y0, 0, "/", 0);
    Punto_crea("", x0 + ancho, y0, 0, "/", 0);
    Punto_crea("", x0 + ancho, y0 - alto, 0, "/", 0);
    Punto_crea("", x0, y0 - alto, 0, "/", 0);
    // Read before any band line is added, since each of those appends two more points and the
    // corners would no longer be the last four.
    const std::int32_t n = Dibujo_Actual.Pt.nPtos;
    crea_Pol(5);
    auto& c = Dibujo_Actual.Cn;
    udt_Conexion& r = en(c.Cn, c.NoPoli);
    r.Ver[1] = n - 3;
    r.Ver[2] = n - 2;
    r.Ver[3] = n - 1;
    r.Ver[4] = n;
    r.Ver[5] = n - 3;
    // The colour is set before the bands: linea_banda appends polylines, which can move the table
    // and invalidate r.
    if (rojo) r.col = 255;
    // In the example above, d1 = 5 gives a line at y = 95 and d2 = 3 one at y = 83. Zero or a
    // negative distance draws no band.
    if (d1 > 0) linea_banda(x0, y0 - d1, x0 + ancho, y0 - d1, rojo);
    if (d2 > 0) linea_banda(x0, y0 - alto + d2, x0 + ancho, y0 - alto + d2, rojo);
}

void Puntos_Redimensiona(std::int32_t n) {
    if (n < 0) vlm::entidades::fuera_de_rango();
    auto& d = Dibujo_Actual;
    auto& p = d.Pt;
    Puntos_Arrays_Tamaño(n);
    const std::int32_t c = capa_regla_uno();
    // Runs only when the table grows: going from 5 to 8 points sets the layer of 6, 7 and 8. It
    // uses the old nPtos, so the count is changed afterwards.
    for (std::int32_t i = p.nPtos + 1; i <= n; ++i) p.CapaP[static_cast<std::size_t>(i)] = vlm::entidades::a_16(c);
    p.nPtos = n;
    // Polylines and triangles name points by number, so with no points left they would refer to
    // nothing.
    if (n == 0) {
        d.Cn.NoPoli = 0;
        d.Tr.NoTri = 0;
        Borra_Curvado();
    }
}

void Capa_Añade_Rapida(const std::string& nombre, std::int16_t activa, std::int32_t color, std::int32_t tiplin) {
    auto& d = Dibujo_Actual;
    // Narrowed before anything is appended, so a value that does not fit in 16 bits throws with
    // the layer table untouched.
    const std::int16_t t = vlm::entidades::a_16(tiplin);
    const std::int32_t k = d.Cp.nocap + 1;
    d.Cp.Capas.ReDimPreserve(k);
    udt_capa& c = d.Cp.Capas[static_cast<std::size_t>(k)];
    c = udt_capa{};
    c.Nombre = nombre;
    c.activa = activa;
    c.Color = color;
    c.tiplin = t;
    d.Cp.nocap = k;
    d.Capa_Actual = vlm::entidades::a_16(k);
    // Comes last, when nocap and the current layer already include the new entry.
    LISTA_DE_CAPAS();
}

void Linea_Pinta_2P(double X1, double Y1, double X2, double Y2, std::int32_t color) {
    auto* s = vlm::servicio_vista().draw;
    // Without a drawing surface the call does nothing and gives no error.
    if (!s) return;
    // Black is also 0 as an RGB value, so a caller asking for black gets light cyan too.
    const std::int32_t c = color == 0 ? vlm::platform::RGB(0, 255, 255) : color;
    s->Line(vlm::Pantalla_X(X1), vlm::Pantalla_Y(Y1), vlm::Pantalla_X(X2), vlm::Pantalla_Y(Y2), c);
}

void Nada(const std::string&) {}

#include "app/core/entities/puntos.h"

#include <string>

#include "app/core/entities/capas.h"
#include "app/core/entities/comun.h"
#include "app/core/entities/vista3d.h"
#include "app/core/model/estado.h"
#include "app/core/model/registros.h"
#include "app/core/util/topografia.h"
#include "common/texto.h"
#include "libs/Vlm4_Geo/predicados.h"
#include "libs/Vlm4_Sis/servicio_dialogos.h"
#include "libs/Vlm4_prop/c_prop1.h"
#include "platform/dialogs/dialogos.h"

namespace msg = vlm::platform::msg;

namespace {

// One more slot in every point array (and the plan arrays while the 3D view
// is on), on the layer `capa` or the corrected current layer.
void añade_hueco(std::int32_t capa) {
    auto& d = Dibujo_Actual;
    auto& p = d.Pt;
    // A drawing without user layers gets its first one, so the point never
    // lands on layer 0 (the property string).
    if (d.Cp.nocap < 1) LISTA_DE_CAPAS();
    // The steps that follow depend on this number: the slot is grown to n, counted, and then given
    // its layer.
    const std::int32_t n = p.nPtos + 1;
    // Grow first, count after: a failed growth leaves the count as it was.
    Puntos_Arrays_Tamaño(n);
    p.nPtos = n;
    std::int16_t c;
    if (capa > 0 && capa <= d.Cp.nocap) {
        c = static_cast<std::int16_t>(capa);
    } else {
        // The correction is kept in the drawing, not just used for this point: with nocap 3, a
        // current layer of 0 or 5 becomes 3. Punto_crea differs, turning 0 into 1.
        if (d.Capa_Actual > d.Cp.nocap || d.Capa_Actual == 0) d.Capa_Actual = static_cast<std::int16_t>(d.Cp.nocap);
        c = d.Capa_Actual;
    }
    p.CapaP[static_cast<std::size_t>(n)] = c;
}

// Fills point i with true coordinates; while the 3D view is on they go to
// the plan arrays and the point shows its projection, as every appended
// point does.
void llena(std::int32_t i, const std::string& nombre, double X, double Y, double Z, const std::string& codigo) {
    // The slot must exist already; callers run añade_hueco first and pass the new nPtos.
    auto& p = Dibujo_Actual.Pt;
    const auto s = static_cast<std::size_t>(i);
    p.Nmb[s] = nombre;
    p.Codigo[s] = codigo;
    if (Vista_3D.ON) {
        X_Planta[s] = X;
        Y_Planta[s] = Y;
        Z_Planta[s] = Z;
        vlm::En3D_Proyecta_Vista(X, Y, Z, p.X[s], p.Y[s]);
        // The projection yields only X and Y; the true elevation is kept in Z_Planta.
        p.z[s] = 0;
    } else {
        p.X[s] = X;
        p.Y[s] = Y;
        p.z[s] = Z;
    }
}

// The input box: the text typed, empty when cancelled.
std::string pide_texto(const std::string& inicial, const std::string& titulo) {
    // The dialog service is used when one is installed, otherwise the platform's input box, with
    // titulo as both prompt and caption. Accepting an empty box looks the same as cancelling, and
    // the callers stop quietly on either.
    if (vlm::Servicio_Dialogos* s = vlm::servicio_dialogos()) {
        vlm::Respuesta_Imput r = s->Imput(inicial, titulo, std::string());
        return r.cierre == vlm::Cierre::Aceptar ? r.texto : std::string();
    }
    return vlm::platform::dialogos().InputBox(titulo, titulo, inicial);
}

int mensaje(const std::string& texto, int estilo, const std::string& titulo) {
    return vlm::platform::dialogos().MsgBox(texto, estilo, titulo);
}

void dibuja_tras_insertar() {
    // Relies on the count after the append: the first point of a drawing asks for all entities to
    // be drawn, later ones only for the points. Either hook may be unset, and then nothing is
    // drawn.
    if (Dibujo_Actual.Pt.nPtos == 1) {
        if (auto& f = vlm::servicio_vista().Dibuja_Entidades) f();
    }
    if (auto& f = vlm::servicio_vista().Dibuja_Puntos_1) f(nullptr, 0);
}

// The triangle of the current drawing containing (X, Y), edges included;
// negative when none (also without a terrain model).
std::int32_t mdt_tocado(double X, double Y, std::int32_t desde) { return vlm::Triangulo_Tocado(X, Y, desde); }

}  // namespace

void Ptos_crea_uno_NXYZC(const std::string& Nombre, double X, double Y, double Z, const std::string& Codigo,
                         std::int32_t Capa) {
    try {
        añade_hueco(Capa);
        llena(Dibujo_Actual.Pt.nPtos, Nombre, X, Y, Z, Codigo);
    } catch (...) {
        // The current exception can be picked up only inside the handler, so it is passed on from
        // here.
        vlm::entidades::informa(" Ptos_crea_uno_NXYZC - Error nº ", std::current_exception());
    }
}

// Layer 0 never passes as a valid choice in añade_hueco, so this selects the current layer.
void Ptos_crea_uno_vacio() { añade_hueco(0); }

void Puntos_insertar(std::string& Titulo) {
    static const std::string titulo_msg = "Insertar punto";
    try {
        if (Titulo.empty()) Titulo = vlm::Titulo_Insertar_Punto;
        const std::string r = pide_texto(std::string(), Titulo);
        if (r.empty()) return;
        // Checked before anything is appended: a refused answer leaves no
        // point behind.
        const vlm::Punto_Tecleado p = vlm::Lee_Punto_Tecleado(r);
        // Tested before p.punto: a refused answer also has punto false, so the other order would
        // drop its message.
        if (!p.rechazo.empty()) {
            mensaje(p.rechazo, msg::Critical, titulo_msg);
            return;
        }
        if (!p.punto) return;
        Ptos_crea_uno_vacio();
        llena(Dibujo_Actual.Pt.nPtos, p.nombre, p.X, p.Y, p.Z, p.codigo);
        dibuja_tras_insertar();
    } catch (...) {
        vlm::entidades::informa("Puntos insertar - Error nº ", std::current_exception());
    }
}

void Puntos_insertar_XY_y_Z_del_MDT() {
    static const std::string titulo = "Insertar X e Y y Z del MDT";
    try {
        auto& d = Dibujo_Actual;
        // A model with a single triangle is turned away as well, before anything is asked.
        if (d.Tr.NoTri < 2) {
            mensaje("No hay MDT creado", msg::Critical, titulo);
            return;
        }
        const std::string r = pide_texto(std::string(), "Escribe X e Y:");
        if (r.empty()) return;
        std::int32_t n = 0;
        VArray<std::string> f;
        S_Lee_Tira_1(r, n, f);
        // Exactly two fields are required. As commas separate fields, "125,5 451,4" typed with
        // decimal commas splits into four and is refused.
        if (n != 2) {
            mensaje("Has introducido " + std::to_string(n) + " datos y son dos X e Y.\r\n" +
                        "Ej: <125.145   451.458> o <125.145,451.458>",
                    msg::Critical, titulo);
            return;
        }
        if (const std::int32_t k = vlm::Campo_No_Numero(f, 2)) {
            mensaje(vlm::Mensaje_No_Numero(f, k), msg::Critical, titulo);
            return;
        }
        const double X = S_Val(f[1]), Y = S_Val(f[2]);
        const std::int32_t t = mdt_tocado(X, Y, 0);
        // Only a negative result means no triangle; 0 goes on as a found one.
        if (t < 0) {
            mensaje("Estas fuera del MDT, no hay cota.", msg::Critical, titulo);
            return;
        }
        using vlm::entidades::en;
        // Corners in plan coordinates: while the 3D view is on the point
        // arrays hold projections.
        const bool en3d = Vista_3D.ON;
        auto& p = d.Pt;
        auto cx = [&](std::int32_t i) { return en3d ? en(X_Planta, i) : en(p.X, i); };
        auto cy = [&](std::int32_t i) { return en3d ? en(Y_Planta, i) : en(p.Y, i); };
        auto cz = [&](std::int32_t i) { return en3d ? en(Z_Planta, i) : en(p.z, i); };
        const std::int32_t a = en(d.Tr.V1, t), b = en(d.Tr.V2, t), c = en(d.Tr.V3, t);
        // Computed before the slot is appended, so a failure here leaves no empty point in the
        // drawing.
        const double Z = Cota_en_Triangulo(cx(a), cy(a), cz(a), cx(b), cy(b), cz(b), cx(c), cy(c), cz(c), X, Y);
        Ptos_crea_uno_vacio();
        // p refers to the drawing's own table, so nPtos is already the number of the new slot.
        llena(p.nPtos, std::string(), X, Y, Z, "Z_MDT");
        dibuja_tras_insertar();
    } catch (...) {
        vlm::entidades::informa("Puntos insertar XY y Z del MDT - Error nº ", std::current_exception());
    }
}

namespace vlm {

void Cotas_Extremas(double& Zmax, double& Zmin, std::int32_t& Nmax, std::int32_t& Nmin) {
    const auto& d = Dibujo_Actual;
    const auto& p = d.Pt;
    Nmax = Nmin = 0;
    // These are only the values returned when no point qualifies. The tests on Nmax and Nmin make
    // the first qualifying point replace them: with z(0) = 0 and elevations 500 and 600, the
    // minimum is 500.
    Zmax = Zmin = p.z.size() > 0 ? p.z[0] : 0.0;
    for (std::int32_t i = 1; i <= p.nPtos; ++i) {
        const std::int32_t c = entidades::en(p.CapaP, i);
        // The range test must come first, as it keeps the layer table from being read with a
        // number it does not have. Points on such layers are skipped.
        if (c < 0 || c > d.Cp.nocap || !es_cierto(entidades::en(d.Cp.Capas, c).activa)) continue;
        const double z = entidades::en(p.z, i);
        // The strict comparison keeps the first of equal elevations.
        if (Nmax == 0 || z > Zmax) { Zmax = z; Nmax = i; }
        if (Nmin == 0 || z < Zmin) { Zmin = z; Nmin = i; }
    }
}

}  // namespace vlm

// Deletes nothing itself: it leaves the matching points in Sel_Pun.
void Puntos_Elimina_por_Cotas() {
    try {
        auto& d = Dibujo_Actual;
        double zmax = 0, zmin = 0;
        std::int32_t nmax = 0, nmin = 0;
        vlm::Cotas_Extremas(zmax, zmin, nmax, nmin);
        bool aceptado = false;
        // Declared outside the block because the dialog is destroyed at its end.
        double inferior = 0, superior = 0;
        {
            c_Prop1 dlg;
            dlg.Caption = "Eliminar puntos por cotas:";
            dlg.Add(p0_Texto__, "Puntos existentes:", std::to_string(d.Pt.nPtos));
            dlg.Add(p5_Encabez, "Cotas:", std::string());
            dlg.Add(p7_ValorDc, "Máxima (en nº " + std::to_string(nmax) + ")", zmax);
            dlg.Add(p7_ValorDc, "Mínima (en nº " + std::to_string(nmin) + ")", zmin);
            dlg.Add(p5_Encabez, "Eliminar intervalo entre:", std::string());
            dlg.Add(p7_ValorDc, "Máxima", zmax);
            dlg.Add(p7_ValorDc, "Mínima", zmin);
            dlg.Show();
            aceptado = !dlg.A_Anular && dlg.Cambios;
            if (aceptado) {
                // Rows are read by their position in the Add calls, headings included and counted
                // from 1: row 6 is the editable maximum and row 7 the minimum. Adding or moving a
                // row above them means changing these numbers.
                inferior = vlm::numero_de_variante(dlg.PropertyGet(7));
                superior = vlm::numero_de_variante(dlg.PropertyGet(6));
            }
        }
        if (!aceptado) return;
        // The 3D option goes off for the selection, once it is asked for: a
        // cancelled dialog leaves the project's display as it was.
        if (auto& f = vlm::servicio_vista().En3D_2D) f(false);
        if (auto& f = vlm::servicio_ordenes().Orden_Anula) f(false);
        auto& s = d.Sel_Pun;
        s.n = 0;
        // Leaves just the unused slot 0, so the first push_back lands at index 1 and s.n is also
        // the index of the last match. The reserve below counts that slot with its + 1.
        s.L.ReDim(0);
        s.L.reserve(static_cast<std::size_t>(d.Pt.nPtos) + 1);
        for (std::int32_t i = 1; i <= d.Pt.nPtos; ++i) {
            const std::int32_t c = vlm::entidades::en(d.Pt.CapaP, i);
            // The same filter as in Cotas_Extremas, so the limits offered in the dialog come from
            // the points that can be selected.
            if (c < 0 || c > d.Cp.nocap || !es_cierto(vlm::entidades::en(d.Cp.Capas, c).activa)) continue;
            // While the 3D view is on, llena leaves 0 in z, so this loop depends on the view
            // having been switched off above.
            const double z = vlm::entidades::en(d.Pt.z, i);
            // With limits 10 and 20, elevations 9.995 and 20.008 are selected and 20.02 is not.
            // Limits entered the wrong way round select nothing once they differ by more than
            // 0.02.
            if (inferior - 0.01 <= z && z <= superior + 0.01) {
                s.L.push_back(i);
                ++s.n;
            }
        }
        // The previous selection has been emptied by now, so finding nothing leaves no points
        // selected.
        if (s.n == 0)
            mensaje("No se han encontrado puntos con los criterios dados", msg::Information, "Eliminar por cotas:");
    } catch (...) {
        vlm::entidades::informa("Puntos_Elimina_por_Cotas - Error nº ", std::current_exception());
    }
}

// One index addresses all these arrays, so they must keep the same length, and a new per-point
// array has to be resized here too. If growth fails halfway, some arrays are longer than others,
// but each still covers the old nPtos.
void Puntos_Arrays_Tamaño(std::int32_t n) {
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
