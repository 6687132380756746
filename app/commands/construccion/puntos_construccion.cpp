/*
 * Makes, checks and removes the points of a running construction. Puntos_crear appends a point to
 * the seven point arrays and records its number, polyline and position in g_construccion; the two
 * removal functions take the last point back only when Punto_De_Construccion finds that record.
 * Points therefore come off in reverse order of making, and no other point is ever renumbered.
 * Construccion_Reinicia ends the chain: the points stay in the drawing but can no longer be
 * removed from here.
 */
#include "app/commands/construccion/puntos_construccion.h"

#include <algorithm>
#include <string>

#include "app/commands/motor/motor_ventana.h"
#include "app/commands/tablas/tabla_puntos.h"
#include "app/core/entities/capas_panel.h"
#include "app/core/entities/puntos.h"
#include "app/core/model/arrastre.h"
#include "app/core/model/estado.h"
#include "app/core/model/limpieza.h"
#include "app/core/servicios/terreno.h"
#include "app/core/servicios/vista.h"
#include "app/core/util/topografia.h"
#include "app/services/anula.h"
#include "common/errores.h"
#include "platform/gdi/gdi.h"

namespace vlm::ordenes {

namespace {
// Shared by the namespace's functions and, through the using declaration further down, by the
// global ones. Hechos and Pol_Actual must change together, since a record counts only while its
// pol equals Pol_Actual.
Construccion_Puntos g_construccion;

// The seven point arrays to nPtos = n, contents below kept. Done here, not
// through Puntos_Redimensiona, whose n = 0 also drops the polylines and the
// terrain model: undoing the only point must not lose them.
void puntos_a(std::int32_t n) {
    Puntos_Arrays_Tamaño(n);
    Dibujo_Actual.Pt.nPtos = n;
}

// True when index n exists in each of the seven arrays; longer arrays also pass. Callers test this
// before indexing, because nPtos alone does not prove that the arrays reach that far.
bool arrays_completos(std::int32_t n) {
    const auto& p = Dibujo_Actual.Pt;
    for (const std::int32_t u : {p.Nmb.UBound(), p.X.UBound(), p.Y.UBound(), p.z.UBound(), p.Codigo.UBound(),
                                 p.Inform.UBound(), p.CapaP.UBound()})
        if (u < n) return false;
    return true;
}

// Height of the terrain model at (X, Y), worked out in the triangle the hook reports there.
// Without a hook, a triangle or usable vertices the result is 0, which the caller cannot tell from
// a real height of 0.
double cota_mdt(double X, double Y) {
    auto& t = servicio_terreno().MDT_tocado;
    if (!t) return 0;
    const std::int32_t k = t(X, Y, 0);
    const auto& d = Dibujo_Actual;
    if (k < 1 || k > d.Tr.V1.UBound() || k > d.Tr.V2.UBound() || k > d.Tr.V3.UBound()) return 0;
    const auto i = static_cast<std::size_t>(k);
    const std::int32_t a = d.Tr.V1[i], b = d.Tr.V2[i], c = d.Tr.V3[i];
    const auto& p = d.Pt;
    // A triangle may name a point beyond the current count: vertex 12 with nPtos = 11 gives 0
    // instead of a height from a slot no longer in use.
    for (const std::int32_t v : {a, b, c})
        if (v < 1 || v > p.nPtos || v > p.z.UBound()) return 0;
    auto s = [](std::int32_t v) { return static_cast<std::size_t>(v); };
    return Cota_en_Triangulo(p.X[s(a)], p.Y[s(a)], p.z[s(a)], p.X[s(b)], p.Y[s(b)], p.z[s(b)], p.X[s(c)],
                             p.Y[s(c)], p.z[s(c)], X, Y);
}

double cota_nueva(double X, double Y) {
    auto& pc = Estado_Orden.Pto_Cerno;
    switch (pc.Tipo_Z) {
        case 1: return pc.z;
        case 2: {
            // A typo is refused and asked again; a cancelled question keeps
            // the last elevation: the point is still made.
            double z = pc.z;
            // The answer is written back to pc.z, so it becomes the default offered for the next
            // point.
            if (Pide_Cota("Cota del punto a crear:", z)) pc.z = z;
            return pc.z;
        }
        case 3: return cota_mdt(X, Y);
        default: return 0;
    }
}

// Drops the records of the last number before the arrays shrink. With nPtos = 21 the records of 21
// go and nPtos becomes 20; the next point made is 21 again and must not meet an old record.
// Callers have already checked that the point may go.
void quita_ultimo() {
    auto& h = g_construccion.Hechos;
    const std::int32_t n = Dibujo_Actual.Pt.nPtos;
    h.erase(std::remove_if(h.begin(), h.end(), [n](const Punto_Hecho& p) { return p.n == n; }), h.end());
    puntos_a(n - 1);
}
}  // namespace

Construccion_Puntos& construccion() { return g_construccion; }

void Construccion_Reinicia() { g_construccion = {}; }

bool Punto_De_Construccion(std::int32_t n) {
    const auto& p = Dibujo_Actual.Pt;
    const auto& c = g_construccion;
    // The range and array checks come first, as the search below reads p.X[i] and p.Y[i].
    if (c.Pol_Actual == 0 || n < 1 || n != p.nPtos || !arrays_completos(n)) return false;
    const auto i = static_cast<std::size_t>(n);
    return std::any_of(c.Hechos.begin(), c.Hechos.end(), [&](const Punto_Hecho& h) {
        // Exact comparison is intended: Puntos_crear puts the same X and Y in the record and in
        // the arrays, so a point moved since then no longer matches and is kept.
        return h.n == n && h.pol == c.Pol_Actual && h.X == p.X[i] && h.Y == p.Y[i];
    });
}

void Instala_Puntos_Construccion() {
    auto& f = fachada();
    // A hook that is already set stays in place.
    if (!f.Puntos_crear) f.Puntos_crear = [](double X, double Y, int flag) { ::Puntos_crear(X, Y, flag); };
}

}  // namespace vlm::ordenes

using vlm::ordenes::g_construccion;

void Puntos_crear(double X, double Y, int) {
    try {
        auto& d = Dibujo_Actual;
        auto& p = d.Pt;
        const std::int32_t n = p.nPtos + 1;
        // The elevation first: a prompt that fails leaves the drawing as it was.
        const double z = vlm::ordenes::cota_nueva(X, Y);
        if (n == 1) d.Pun.DibujaPtos = 1;
        vlm::ordenes::puntos_a(n);
        const auto i = static_cast<std::size_t>(n);
        p.Nmb[i].clear();
        p.X[i] = X;
        p.Y[i] = Y;
        p.z[i] = z;
        p.Codigo[i].clear();
        p.Inform[i].clear();
        auto& cp = d.Cp;
        // The layer number is corrected before the layer is switched on and stored in CapaP: with
        // nocap = 2, a current layer of 0 or 5 becomes 2.
        if (d.Capa_Actual <= 0 || d.Capa_Actual > cp.nocap) d.Capa_Actual = static_cast<std::int16_t>(cp.nocap);
        // The point goes on the current layer: shown, with the rest of it.
        const bool encendida = Capa_Actual_Enciende();
        p.CapaP[i] = d.Capa_Actual;
        auto& k = g_construccion;
        // Set before the record is added, so that the first point already carries its polyline's
        // number: with 3 polylines in the table, 4.
        if (k.Pol_Actual == 0) k.Pol_Actual = d.Cn.NoPoli + 1;
        k.Hechos.push_back({n, k.Pol_Actual, X, Y});
        auto& v = vlm::servicio_vista();
        if (v.draw) v.draw->PSet(vlm::Pantalla_X(X), vlm::Pantalla_Y(Y));
        if (n == 1 || encendida) {
            if (v.Dibuja_Entidades) v.Dibuja_Entidades();
        }
        if (v.Dibuja_Puntos_1) v.Dibuja_Puntos_1(nullptr, 7);
    } catch (...) {
        vlm::detail::informa_seguro(vlm::informe_errores, "Puntos crear  - Error nº ", std::current_exception());
    }
}

void Puntos_quita(std::int32_t n) {
    try {
        const auto& p = Dibujo_Actual.Pt;
        if (n < 1 || p.nPtos < 1 || n > p.nPtos || !vlm::ordenes::arrays_completos(n)) {
            vlm::Marca_Pon(vlm::Marca_Puntos);
            return;
        }
        // A valid point that the construction did not make is left alone without a message.
        if (!vlm::ordenes::Punto_De_Construccion(n)) return;
        vlm::ordenes::quita_ultimo();
    } catch (...) {
        vlm::detail::informa_seguro(vlm::informe_errores,
                                    "Puntos quita 1 -" + std::to_string(n) + "-" +
                                        std::to_string(Dibujo_Actual.Pt.nPtos) + "- Error nº ",
                                    std::current_exception());
    }
}

void Puntos_quita_ultimo() {
    try {
        const auto& p = Dibujo_Actual.Pt;
        // An empty drawing also raises the points mark here, as arrays that are too short do.
        if (p.nPtos <= 0 || !vlm::ordenes::arrays_completos(p.nPtos)) {
            vlm::Marca_Pon(vlm::Marca_Puntos);
            return;
        }
        if (!vlm::ordenes::Punto_De_Construccion(p.nPtos)) return;
        vlm::ordenes::quita_ultimo();
    } catch (...) {
        vlm::detail::informa_seguro(vlm::informe_errores, "Puntos quita último en 1 - Error nº ",
                                    std::current_exception());
    }
}

void Punto_Marca_Cruz(std::int32_t n) {
    auto* caja = vlm::servicio_vista().draw;
    const auto& d = Dibujo_Actual;
    if (!caja || n < 1 || n > d.Pt.nPtos || !vlm::ordenes::arrays_completos(n)) return;
    const auto i = static_cast<std::size_t>(n);
    const auto capa = static_cast<std::int32_t>(d.Pt.CapaP[i]);
    // A layer number outside the table counts as off, and the bounds test keeps it from being used
    // as an index.
    const bool encendida = capa >= 0 && capa <= d.Cp.Capas.UBound() && d.Cp.Capas[static_cast<std::size_t>(capa)].activa;
    caja->DrawMode = vlm::platform::vbCopyPen;
    caja->DrawWidth = 1;
    caja->DrawStyle = static_cast<std::int16_t>(encendida ? 2 : 4);
    const double y = vlm::Pantalla_Y(d.Pt.Y[i]), x = vlm::Pantalla_X(d.Pt.X[i]);
    const std::int32_t gris = vlm::platform::RGB(192, 192, 192);
    caja->Line(0, y, 2000, y, gris);
    caja->Line(x, 0, x, 2000, gris);
    // Puts the pen back to solid, width 1, so later drawing does not inherit the broken line.
    caja->DrawMode = vlm::platform::vbCopyPen;
    caja->DrawStyle = 0;
    caja->DrawWidth = 1;
    caja->Refresh();
}
