/*
 * Tests, measures, builds, levels and deletes polylines of Dibujo_Actual, whose records list
 * 1-based indices into the shared point table rather than coordinates. Building therefore appends
 * the points first and then a record that refers to them, while deleting moves records and leaves
 * the points alone. The operations that change data run inside vlm::e5::atrapa with their own
 * error prefix. The wrappers at the end call a command through a service hook, if one is set, and
 * may then ask for a repaint.
 */
#include "app/core/entities/e5_polilineas.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "app/core/entities/e5_comun.h"
#include "app/core/entities/e5_puntos.h"
#include "app/core/entities/e7_vista3d.h"
#include "app/core/model/estado.h"
#include "app/core/model/m9_arrastre.h"
#include "common/texto.h"

using vlm::e5::en;

namespace {
void redibuja() {
    if (auto& f = vlm::servicios().Dibuja_Entidades) f();
}
void redibuja_polilineas() {
    if (auto& f = vlm::servicios_e5().Dibuja_Polilinea1) f();
}
}  // namespace

std::int16_t Pol_Cerrada_Comprueba(std::int32_t pol) {
    const auto& d = Dibujo_Actual;
    if (pol < 1 || pol > d.Cn.NoPoli || pol > d.Cn.Cn.UBound()) return VFalse;
    const udt_Conexion& c = d.Cn.Cn[static_cast<std::size_t>(pol)];
    if (c.nVer < 1 || c.Ver.UBound() < c.nVer) return VFalse;
    const std::int32_t a = c.Ver[1], b = c.Ver[static_cast<std::size_t>(c.nVer)];
    // A shared index settles it without reading coordinates: vertices 4, 5, 6, 4 are closed
    // whatever the point table holds.
    if (a == b) return VTrue;
    const bool en3d = Vista_3D.ON;
    // In the 3D view Pt.X and Pt.Y hold projected positions, where distinct points can coincide,
    // so the plan arrays are compared instead.
    const auto& X = en3d ? X_Planta : d.Pt.X;
    const auto& Y = en3d ? Y_Planta : d.Pt.Y;
    if (a < 0 || b < 0 || a > X.UBound() || b > X.UBound() || a > Y.UBound() || b > Y.UBound()) return VFalse;
    const auto sa = static_cast<std::size_t>(a), sb = static_cast<std::size_t>(b);
    return a_VBool(X[sa] == X[sb] && Y[sa] == Y[sb]);
}

double Pol_Diagonal_Doble(std::int32_t pol) {
    const auto& d = Dibujo_Actual;
    const udt_Conexion& c = en(d.Cn.Cn, pol);
    if (c.nVer < 1) return 0;
    double x0 = 0, x1 = 0, y0 = 0, y1 = 0;
    for (std::int32_t v = 1; v <= c.nVer; ++v) {
        const std::int32_t p = en(c.Ver, v);
        const double x = en(d.Pt.X, p), y = en(d.Pt.Y, p);
        if (v == 1) {
            // The first vertex seeds the box; starting from zero would stretch it to the origin. A
            // box 3 wide and 4 high has diagonal 5 and gives 10.
            x0 = x1 = x;
            y0 = y1 = y;
        }
        x0 = std::min(x0, x);
        x1 = std::max(x1, x);
        y0 = std::min(y0, y);
        y1 = std::max(y1, y);
    }
    return 2 * std::sqrt((x1 - x0) * (x1 - x0) + (y1 - y0) * (y1 - y0));
}

void Poli_crea_con_XYZ(std::int32_t n, const VArray<double>& X, const VArray<double>& Y, const VArray<double>& Z) {
    vlm::e5::atrapa("Poli_crea_con_XYZ - Error nº ", [&] {
        if (n < 2) return;
        if (X.UBound() < n || Y.UBound() < n || Z.UBound() < n) vlm::e5::fuera_de_rango();
        auto& d = Dibujo_Actual;
        if (d.Pt.nPtos == 0) d.Pun.DibujaPtos = 1;
        if (d.Cn.NoPoli == 0) d.Pols.DibujaPol = 1;
        const auto s1 = std::size_t{1}, sn = static_cast<std::size_t>(n);
        const bool cerrada = X[s1] == X[sn] && Y[s1] == Y[sn] && Z[s1] == Z[sn];
        const std::int32_t capa = vlm::e5::capa_regla_ultima();
        // A closed outline reuses its first point: five coordinates with the last equal to the
        // first create four points, and vertex 5 refers to base + 1.
        const std::int32_t m = cerrada ? n - 1 : n;
        const std::int32_t base = d.Pt.nPtos;
        for (std::int32_t i = 1; i <= m; ++i) {
            const auto s = static_cast<std::size_t>(i);
            Punto_crea("", X[s], Y[s], Z[s], "", capa);
        }
        // Punto_crea returns no result, so the point count shows whether all m were added before
        // any index is derived from base.
        if (d.Pt.nPtos != base + m) throw vlm::VbError(7, "Out of memory");
        crea_Pol(n);
        // The new record is the last one; the reference is taken only now because growing the
        // table can move the records.
        udt_Conexion& c = en(d.Cn.Cn, d.Cn.NoPoli);
        c.Capa = capa;
        for (std::int32_t i = 1; i <= m; ++i) c.Ver[static_cast<std::size_t>(i)] = base + i;
        if (cerrada) c.Ver[sn] = base + 1;
        redibuja();
    });
}

void Polilinea_Igualar_Cotas(std::int32_t& pol) {
    vlm::e5::atrapa("Polilinea_Igualar_Cotas - Error nº ", [&] {
        auto& d = Dibujo_Actual;
        const udt_Conexion& c = en(d.Cn.Cn, pol);
        if (c.nVer < 1) throw vlm::VbError(11, "Division by zero");
        double suma = 0;
        for (std::int32_t v = 1; v <= c.nVer; ++v) {
            const double z = en(d.Pt.z, en(c.Ver, v));
            if (z != -0.0007) suma += z;
        }
        std::string texto = S_FM0(suma / c.nVer, 2), titulo = "Nueva cota de la polilinea:";
        const std::string r = Pide_Texto(texto, titulo);
        // An empty answer leaves the heights as they were.
        if (r.empty()) return;
        const double z = S_Val(r);
        // Heights belong to the points, so other polylines through the same vertices change too.
        for (std::int32_t v = 1; v <= c.nVer; ++v) en(d.Pt.z, en(c.Ver, v)) = z;
        redibuja();
    });
}

void Polilinea_Suprime(std::int32_t pol, std::int16_t sin_redibujo) {
    vlm::e5::atrapa("Polilinea_Suprime - Error nº ", [&] {
        auto& cn = Dibujo_Actual.Cn;
        if (pol < 1 || pol > cn.NoPoli) return;
        if (cn.Cn.UBound() < cn.NoPoli) vlm::e5::fuera_de_rango();
        // Closing the gap renumbers the later polylines: deleting 2 of 4 turns 3 into 2 and 4 into
        // 3, so indices above pol that are kept elsewhere must be lowered.
        for (std::int32_t i = pol; i < cn.NoPoli; ++i)
            cn.Cn[static_cast<std::size_t>(i)] = std::move(cn.Cn[static_cast<std::size_t>(i + 1)]);
        cn.NoPoli -= 1;
        cn.Cn.ReDimPreserve(cn.NoPoli);
        if (sin_redibujo == 0) redibuja();
    });
}

void Pol_Propiedades_y_Dibuja(std::int32_t pol) {
    if (auto& f = vlm::servicios_e5().Propiedades_Polilineas1) f(pol);
    redibuja_polilineas();
}
void Pol_Quita_Punto_y_Dibuja(std::int32_t punto) {
    if (auto& f = vlm::servicios_e5().Quita_pto_de_Pol) f(punto);
    redibuja();
}
void Pol_Crea_Numero_y_Dibuja() {
    if (auto& f = vlm::servicios_e5().Polilinea_crea_por_numero) f(Dibujo_Actual.Capa_Actual);
    if (Dibujo_Actual.Cn.NoPoli >= 2) {
        Dibujo_Actual.Pols.DibujaPol = 1;
        redibuja();
    }
}
void Pol_Color_Capa_y_Dibuja() {
    if (auto& f = vlm::servicios_e5().Polilinea_colores_Por_Capa) f();
    redibuja();
}
void Pol_Color_y_Dibuja(std::int16_t bandera) {
    if (auto& f = vlm::servicios_e5().Poli_color_Individual) f(bandera);
    redibuja();
}
