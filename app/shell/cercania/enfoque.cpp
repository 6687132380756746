/*
 * Carries out what the focusing tool windows ask of the main window, and fills the capture buffer
 * from the property picks. Enfocar_Polilinea and Punto_Enfoca open a window through the makers
 * held in Enfoque; its events come back through the EnfocaPol_ and EnfocaPto_ functions, which
 * share enfoca for centring the view. Numbers received from a window are checked against
 * Dibujo_Actual before they index it, and an edit also invalidates the pick indexes. A property
 * pick takes two calls, Inicia and then Toma, and Toma writes one row of Capturas.
 */
#include "app/shell/cercania/enfoque.h"

#include "platform/dialogs/dialogos.h"

#include <exception>

#include "app/commands/motor/estado_interaccion.h"
#include "app/commands/motor/motor_ventana.h"
#include "app/commands/construccion/puntos_construccion.h"
#include "app/core/entities/precondiciones.h"
#include "app/core/entities/vista3d.h"
#include "app/core/model/estado.h"
#include "app/core/model/limpieza.h"
#include "app/core/model/registros.h"
#include "app/core/servicios/proceso.h"
#include "app/core/util/error_informe.h"
#include "app/render/polilineas_marcas.h"
#include "app/services/anula.h"
#include "app/shell/cercania/ayudas_dibujo.h"
#include "app/shell/cercania/marca_polilinea.h"
#include "app/shell/cercania/pto_cercano.h"
#include "app/shell/vista/vista_zoom.h"
#include "common/errores.h"
#include "app/core/servicios/reinicio.h"

namespace vlm::cercania {

t_Enfoque Enfoque;
t_Capturas Capturas;

// Assigning fresh values destroys any open window through its unique_ptr and also empties the
// makers and capture callbacks, so after a reset Punto_Enfoca shows its notice until a maker is
// installed again.
void Enfoque_Reinicia() {
    Enfoque = t_Enfoque{};
    Capturas = t_Capturas{};
}

namespace {
const bool reinicio_registrado = vlm::Reinicio_Registra(&Enfoque_Reinicia);
}  // namespace

namespace {

// Slot 0 is not a point. Each array that Punto_Lee or escribe_punto indexes is checked as well as
// nPtos, because count and bounds are separate values: with nPtos 10 and Codigo ending at 8, point
// 9 is refused.
bool punto_valido(std::int32_t i) {
    const auto& p = Dibujo_Actual.Pt;
    return i >= 1 && i <= p.nPtos && i <= p.X.UBound() && i <= p.Y.UBound() && i <= p.z.UBound() &&
           i <= p.Nmb.UBound() && i <= p.Codigo.UBound() && i <= p.CapaP.UBound();
}
// The true coordinates of a valid point. Events are answered during a redraw,
// while the 3D view may be lending its projection to the point arrays: the
// tool windows and the capture list are then given the plan values.
bool en_planta(std::int32_t i) {
    return Vista_3D.ON && i <= X_Planta.UBound() && i <= Y_Planta.UBound() && i <= Z_Planta.UBound();
}
struct XYZ {
    double X, Y, Z;
};
XYZ coordenadas(std::int32_t i) {
    const auto k = static_cast<std::size_t>(i);
    const auto& p = Dibujo_Actual.Pt;
    if (en_planta(i)) return {X_Planta[k], Y_Planta[k], Z_Planta[k]};
    return {p.X[k], p.Y[k], p.z[k]};
}
bool polilinea_valida(std::int32_t i) { return i >= 1 && i <= Dibujo_Actual.Cn.NoPoli && i <= Dibujo_Actual.Cn.Cn.UBound(); }

// Serving the queue can run other handlers, which may change the drawing; enfoca therefore does it
// last and reads nothing afterwards.
void bombea() {
    if (auto& f = servicio_proceso().Atiende_Mensajes) f();
}

// Belongs inside a catch block: outside one std::current_exception() is null and there is no error
// to report.
void informa(const char* prefijo) {
    vlm::detail::informa_seguro(Informe_Central, prefijo, std::current_exception());
}

std::int32_t color_capa(std::int32_t capa) {
    const auto& c = Dibujo_Actual.Cp.Capas;
    return capa >= 0 && capa <= c.UBound() ? c[static_cast<std::size_t>(capa)].Color : 0;
}

// Steps 1, 4, 5 and 6 of focusing a point: the number limited to the
// points, the view recentred on it when it lies outside (strict), redraw and
// the cross mark.
void enfoca(std::int32_t& punto, bool atiende) {
    // punto is corrected in place, so the window gets back the number really used: with 20 points,
    // 25 becomes 20 and -3 becomes 1. Zero stays zero, and in an empty drawing any number ends at
    // 0; the view is then redrawn without centring or mark.
    double w = 0, h = 0;
    Area_Dibujo(w, h);
    auto& z = Dibujo_Actual.Zm;
    // The visibility test uses the scale as found. With EE at 0 the view has no extent, so no
    // point counts as visible and the recentring below runs with the substituted scale of 1.
    const double EE = z.EE, Ox = z.Ox, oY = z.oY;
    if (z.EE == 0) z.EE = 1;
    const std::int32_t n = Dibujo_Actual.Pt.nPtos;
    if (punto < 0) punto = 1;
    if (punto > n) punto = n;
    if (punto_valido(punto)) {
        const double X = Dibujo_Actual.Pt.X[static_cast<std::size_t>(punto)];
        const double Y = Dibujo_Actual.Pt.Y[static_cast<std::size_t>(punto)];
        const bool en_vista = Ox < X && X < Ox + w * EE && oY < Y && Y < oY + h * EE;
        if (!en_vista) {
            // Puts the point mid-window: w 800, EE 0.5 and X 1000 give Ox 800, so the view spans
            // 800 to 1200.
            z.Ox = X - w * z.EE / 2;
            z.oY = Y - h * z.EE / 2;
        }
    }
    Dibuja_Vista();
    if (punto_valido(punto)) Punto_Marca_Cruz(punto);
    if (atiende) bombea();
}

// Precondition: punto_valido(i), since the writes are unchecked. The indexes are invalidated once
// all fields are in place, so the next pick does not rely on the old position.
void escribe_punto(std::int32_t i, const Punto_Enfocado& p) {
    auto& d = Dibujo_Actual.Pt;
    const auto k = static_cast<std::size_t>(i);
    d.Nmb[k] = p.Nmb;
    d.Codigo[k] = p.Codigo;
    if (en_planta(i)) {
        // An edit while the projection is lent goes to the plan; the point
        // shows its new projection until the lend ends.
        X_Planta[k] = p.X;
        Y_Planta[k] = p.Y;
        Z_Planta[k] = p.Z;
        vlm::En3D_Proyecta_Vista(p.X, p.Y, p.Z, d.X[k], d.Y[k]);
        d.z[k] = p.Z;
    } else {
        d.X[k] = p.X;
        d.Y[k] = p.Y;
        d.z[k] = p.Z;
    }
    d.CapaP[k] = p.Capa;
    Indices_Cercania_Invalida();
}

}  // namespace

Punto_Enfocado Punto_Lee(std::int32_t i) {
    Punto_Enfocado p;
    if (!punto_valido(i)) return p;
    const auto& d = Dibujo_Actual.Pt;
    const auto k = static_cast<std::size_t>(i);
    const XYZ c = coordenadas(i);
    p.Nmb = d.Nmb[k], p.Codigo = d.Codigo[k], p.X = c.X, p.Y = c.Y, p.Z = c.Z, p.Capa = d.CapaP[k];
    return p;
}

void Enfocar_Polilinea(std::int32_t i, std::int16_t modo) {
    try {
        // The mode outlives this call: EnfocaPol_EnfocaPol reads it later to decide whether the
        // vertex list is written back.
        Enfoque.Modo_Pol = modo;
        if (Hay_Polilineas("Enfocar Polilinea:") == 0) return;
        if (auto& f = vlm::ordenes::fachada().Pista_Visible) f(true);
        Dibuja_Vista();
        Polilinea_Señala(i, 0, 0);
        if (!polilinea_valida(i)) return;
        const udt_Conexion& cn = Dibujo_Actual.Cn.Cn[static_cast<std::size_t>(i)];
        const VArray<std::int32_t> vertices = cn.Ver;
        const auto capa = static_cast<std::int16_t>(cn.Capa);
        // Propiedades_Rapidas takes this flag as a polyline pick in progress and then skips
        // points, texts and triangles. It is raised only after the window has its data; if opening
        // throws, it stays down.
        Ayudas.shpPol_Visible = false;
        // The assignment destroys a window left from an earlier call. Without a maker, a window
        // already present is reused and gets the new data.
        if (Enfoque.Crea_Pol) Enfoque.EnfocaPol = Enfoque.Crea_Pol();
        if (Enfoque.EnfocaPol) Enfoque.EnfocaPol->PasaDatos(modo, i, vertices, capa, color_capa(capa));
        Ayudas.shpPol_Visible = true;
    } catch (...) {
        informa("Enfocar Polilinea - Error nº ");
    }
}

void Punto_Enfoca() {
    try {
        if (Hay_Puntos("Enfocar puntos:") == 0) return;
        // The finder's window comes with its library: until then the user is told.
        if (!Enfoque.Crea_Pto) {
            vlm::platform::dialogos().MsgBox("Disponible próximamente", vlm::platform::msg::OK, "Velmora");
            return;
        }
        if (auto& f = vlm::ordenes::fachada().Pista_Visible) f(false);
        Dibuja_Vista();
        if (Enfoque.Crea_Pto) Enfoque.EnfocaPto = Enfoque.Crea_Pto();
        if (Enfoque.EnfocaPto) Enfoque.EnfocaPto->PasaDatos1(1);
    } catch (...) {
        informa("Punto Enfoca - Error nº ");
    }
}

void EnfocaPol_EnfocaPol(std::int32_t& punto, const Punto_Enfocado& dato, std::int32_t polilinea,
                         const VArray<std::int32_t>& vertices) {
    try {
        // With fewer than two vertices there is no segment, so nothing is written, neither list
        // nor point.
        const std::int32_t ub = Ubound_Seguro(vertices, true);
        if (ub <= 1) {
            vlm::Marca_Pon(vlm::Marca_Polis);
            return;
        }
        if (Enfoque.Modo_Pol == 1) {
            // Only vertices that name points of the drawing as it is now are
            // written; the polyline keeps its layer and colour.
            bool sanos = polilinea_valida(polilinea);
            // One bad number rejects the whole list: vertices 4, 7 and 99 in a drawing of 50
            // points leave the polyline as it was. Slot 0 is not tested because it is no vertex;
            // Informa_Poli reads it as the polyline's type.
            for (std::int32_t k = 1; sanos && k <= ub; ++k) sanos = punto_valido(vertices[static_cast<std::size_t>(k)]);
            if (sanos) {
                auto& cn = Dibujo_Actual.Cn.Cn[static_cast<std::size_t>(polilinea)];
                cn.nVer = ub;
                cn.Ver = vertices;
                Indices_Cercania_Invalida();
            }
            Dibuja_Vista();
        }
        if (punto != 0) {
            std::int32_t n = 0;
            EnfocaPto_EnfocaPunto(punto, dato, n);
        }
        Polilinea_Señala(polilinea, 4, 0);
    } catch (...) {
        informa("EnfocaPol_EnfocaPol - Error nº ");
    }
}

void EnfocaPol_EnfocaPuntito(std::int32_t& punto, std::int32_t polilinea) {
    // Centring comes before marking because enfoca redraws the view.
    EnfocaPto_EnfocaPuntito(punto);
    Polilinea_Señala(polilinea, 4, 0);
}

void EnfocaPol_Zoom(bool amplia, std::int32_t punto, std::int32_t polilinea) {
    Zoom_dibuja(amplia ? 1 : 0, false);
    bombea();
    Polilinea_Señala(polilinea, 4, 0);
    if (punto_valido(punto)) Punto_Marca_Cruz(punto);
}

void EnfocaPol_CancelarEnfoca() {
    Enfoque.EnfocaPol.reset();
    Dibuja_Vista();
}

void EnfocaPol_newPolCambiala(std::int32_t polilinea, VArray<std::int32_t>& vertices, std::int16_t& capa,
                              std::int32_t& color) {
    Polilinea_Señala(polilinea, 4, 0);
    // For an unknown polyline the three outputs keep the caller's values.
    if (!polilinea_valida(polilinea)) return;
    const udt_Conexion& cn = Dibujo_Actual.Cn.Cn[static_cast<std::size_t>(polilinea)];
    vertices = cn.Ver;
    capa = static_cast<std::int16_t>(cn.Capa);
    color = color_capa(capa);
}

bool EnfocaPto_EnfocaPunto(std::int32_t& punto, const Punto_Enfocado& dato, std::int32_t& nPtos) {
    nPtos = Dibujo_Actual.Pt.nPtos;
    // A number outside the points is the finder's failure: nothing written,
    // the view stays.
    if (!punto_valido(punto)) return false;
    // Writing precedes centring: enfoca reads the coordinates from the drawing, so the view
    // follows the point to its new place.
    escribe_punto(punto, dato);
    enfoca(punto, true);
    return true;
}

void EnfocaPto_EnfocaPuntito(std::int32_t& punto) { enfoca(punto, false); }

void EnfocaPto_Zoom(bool amplia, std::int32_t punto) {
    Zoom_dibuja(amplia ? 1 : 0, false);
    if (punto_valido(punto)) Punto_Marca_Cruz(punto);
    bombea();
}

void EnfocaPto_CancelarEnfoca() {
    Enfoque.EnfocaPto.reset();
    Dibuja_Vista();
}

// ---- Property picks ----

void Pto_Cercano_Prop_Inicia() {
    // The running command is cancelled first, so whatever the cancel resets cannot undo the mode
    // set up below.
    Orden_Anula(0);
    auto& f = vlm::ordenes::fachada();
    if (f.Puntero_Ayuda) f.Puntero_Ayuda();
    Cercania.Cercano_Activo = true;  // the switch alone: panel, check and marker stay
    vlm::ordenes::interaccion().Orden_Actual = "Pto cercano Prop";
    if (f.Pista_Visible) f.Pista_Visible(true);
}

void Pto_Cercano_Prop_Toma(double x, double y) {
    std::string lista;
    const std::int32_t f = Pto_Cercano(x, y, lista, -1);
    Orden_Anula(0);
    const auto dib = static_cast<std::int16_t>(Dibujos.a);
    if (Enfoque.Captura_PuntoCercano) Enfoque.Captura_PuntoCercano(f, dib);
    // Asked after the pick has been handed over, so both match the list as the callback left it.
    // Without callbacks they are 0 and the pick goes to row 0.
    const std::int32_t filas = Enfoque.Captura_Count ? Enfoque.Captura_Count() : 0;
    const std::int32_t fila = Enfoque.Captura_Fila ? Enfoque.Captura_Fila() : 0;
    Captura_Punto_Llena(filas, fila, f, dib, x, y);
}

void Pol_Cercana_Prop_Inicia() {
    Orden_Anula(0);
    auto& f = vlm::ordenes::fachada();
    if (f.Puntero_Ayuda) f.Puntero_Ayuda();
    Cursor_Pol_Pon();
    vlm::ordenes::interaccion().Orden_Actual = "Pol cercana Prop";
    if (f.Pista_Visible) f.Pista_Visible(true);
}

void Pol_Cercana_Prop_Toma() {
    // Copied before Orden_Anula, so the pick survives whatever the cancel resets.
    const std::int32_t p = vlm::ordenes::interaccion().Pol_Cercana;
    Orden_Anula(0);
    const auto dib = static_cast<std::int16_t>(Dibujos.a);
    if (Enfoque.Captura_PuntoCercano) Enfoque.Captura_PuntoCercano(p, dib);
    const std::int32_t filas = Enfoque.Captura_Count ? Enfoque.Captura_Count() : 0;
    const std::int32_t fila = Enfoque.Captura_Fila ? Enfoque.Captura_Fila() : 0;
    Captura_Pol_Llena(filas, fila, p, dib);
}

namespace {
// The rows resized keeping their contents; the row asked for, or nullptr
// when it lies outside them.
Captura* fila_de(std::int32_t filas, std::int32_t fila) {
    // Recorded even when the request is then refused. Rows run from 0 to filas inclusive: filas 3
    // admits rows 0 to 3. The returned pointer holds only until Cap is resized again.
    Capturas.Filas = filas;
    Capturas.Fila = fila;
    if (filas < 0) return nullptr;
    Capturas.Cap.ReDimPreserve(filas);
    if (fila < 0 || fila > filas) return nullptr;
    return &Capturas.Cap[static_cast<std::size_t>(fila)];
}
}  // namespace

void Captura_Punto_Llena(std::int32_t filas, std::int32_t fila, std::int32_t punto, std::int16_t dibujo, double x,
                         double y) {
    Captura* c = fila_de(filas, fila);
    if (!c) return;
    c->nVer = 1;
    c->Dibujo = dibujo;
    c->Punto = punto;
    c->Ver.ReDim(1);
    auto& v = c->Ver[1];
    // A pick that hit no point still gives a one-vertex capture, at the pointer's position with Z
    // 0.
    if (punto >= 1 && punto_valido(punto)) {
        const XYZ q = coordenadas(punto);
        v.X = q.X, v.Y = q.Y, v.Z = q.Z;
    } else {
        v.X = x, v.Y = y, v.Z = 0;
    }
}

void Captura_Pol_Llena(std::int32_t filas, std::int32_t fila, std::int32_t polilinea, std::int16_t dibujo) {
    Captura* c = fila_de(filas, fila);
    if (!c || !polilinea_valida(polilinea)) return;
    const udt_Conexion& cn = Dibujo_Actual.Cn.Cn[static_cast<std::size_t>(polilinea)];
    // Reconciles count and array: nVer 5 with slots up to 4 gives 4 vertices, and a negative count
    // gives none.
    const std::int32_t nv = std::max(0, std::min(cn.nVer, cn.Ver.UBound()));
    c->Dibujo = dibujo;
    c->Polilinea = polilinea;
    c->nVer = nv;
    c->Color = color_capa(cn.Capa);
    c->Ver.ReDim(nv);
    for (std::int32_t k = 1; k <= nv; ++k) {
        const std::int32_t p = cn.Ver[static_cast<std::size_t>(k)];
        // A vertex naming no valid point leaves its slot unfilled instead of closing the gap, so
        // later vertices keep their numbers.
        if (!punto_valido(p)) continue;
        const XYZ v = coordenadas(p);
        c->Ver[static_cast<std::size_t>(k)].X = v.X;
        c->Ver[static_cast<std::size_t>(k)].Y = v.Y;
        c->Ver[static_cast<std::size_t>(k)].Z = v.Z;
    }
}

void Polilinea_Cierra(std::int32_t& i) {
    if (!polilinea_valida(i)) return;
    auto& cn = Dibujo_Actual.Cn.Cn[static_cast<std::size_t>(i)];
    if (cn.nVer < 1 || cn.Ver.UBound() < cn.nVer) return;
    // Compares point numbers, not coordinates: two different points at the same place still count
    // as open. A single vertex equals itself and is left alone.
    if (cn.Ver[1] == cn.Ver[static_cast<std::size_t>(cn.nVer)]) return;
    ++cn.nVer;
    // The array must reach the new slot before it is written. Vertices 4, 7, 9 become 4, 7, 9, 4
    // with nVer 4.
    cn.Ver.ReDimPreserve(cn.nVer);
    cn.Ver[static_cast<std::size_t>(cn.nVer)] = cn.Ver[1];
    Indices_Cercania_Invalida();
}

}  // namespace vlm::cercania
