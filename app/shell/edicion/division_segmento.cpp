/*
 * Splits one polyline segment by creating points along it and inserting them in the polyline's
 * vertex list. The six modes come in pairs: parts, spacing or picked distance, with the odd one of
 * each pair taking heights from the terrain model. A click step finds the polyline and segment and
 * calls the divider. That validates first, then turns the answer into a step and a count, creates
 * the points, and only afterwards opens a gap in the vertex list for them.
 */
#include "app/shell/edicion/division_segmento.h"

#include <cmath>
#include <exception>
#include <string>
#include <vector>

#include "app/commands/motor/despachador.h"
#include "app/commands/motor/estado_interaccion.h"
#include "app/commands/motor/inicio_orden.h"
#include "app/commands/motor/pasos_raton.h"
#include "app/core/entities/comun.h"
#include "app/core/entities/formas.h"
#include "app/core/entities/puntos.h"
#include "app/core/model/arrastre.h"
#include "app/core/model/estado.h"
#include "app/core/util/topografia.h"
#include "app/shell/cercania/pol_cercana.h"
#include "app/shell/cercania/pto_cercano.h"
#include "app/shell/vista/vista_zoom.h"
#include "common/errores.h"
#include "common/texto.h"
#include "platform/dialogs/dialogos.h"

namespace vlm::edicion {
namespace {

// Shared by all the modes and handed out by reference, so a change made through
// division_recuerdo() alters what the next question offers.
Division_Recuerdo g_recuerdo;
std::size_t z(std::int32_t i) { return static_cast<std::size_t>(i); }

void aviso(const std::string& texto) {
    vlm::platform::dialogos().MsgBox(texto, vlm::platform::msg::Exclamation, "Dividir segmento");
}

bool punto_valido(const t_Dibujo_Actual& d, std::int32_t p) {
    return p >= 1 && p <= d.Pt.nPtos && p <= d.Pt.X.UBound() && p <= d.Pt.Y.UBound() && p <= d.Pt.z.UBound();
}

// The model's height at (X, Y); false outside it.
bool cota_mdt(double X, double Y, double& Z) {
    const auto& d = Dibujo_Actual;
    // A negative number means no triangle was hit, while 0 is a triangle like the others. Z is
    // written only once all three corners have proved valid.
    const std::int32_t t = Triangulo_Tocado(X, Y, 0);
    if (t < 0 || t > d.Tr.NoTri || t > d.Tr.V1.UBound() || t > d.Tr.V2.UBound() || t > d.Tr.V3.UBound()) return false;
    const std::int32_t a = d.Tr.V1[z(t)], b = d.Tr.V2[z(t)], c = d.Tr.V3[z(t)];
    if (!punto_valido(d, a) || !punto_valido(d, b) || !punto_valido(d, c)) return false;
    const auto& P = d.Pt;
    Z = Cota_en_Triangulo(P.X[z(a)], P.Y[z(a)], P.z[z(a)], P.X[z(b)], P.Y[z(b)], P.z[z(b)], P.X[z(c)], P.Y[z(c)],
                          P.z[z(c)], X, Y);
    return true;
}

}  // namespace

Division_Recuerdo& division_recuerdo() { return g_recuerdo; }

std::int32_t Divide_segmento_de_Poli(std::int32_t n, std::int32_t k, std::int16_t modo, double X, double Y) {
    try {
        auto& d = Dibujo_Actual;
        if (n < 1 || n > d.Cn.NoPoli || n > d.Cn.Cn.UBound() || modo < 0 || modo > 5) return 0;
        // An arc or circle record's defining points are no segment: points
        // put between them would make it another curve.
        if (Curva_Sin_Segmentos(n)) return 0;
        udt_Conexion& pol = d.Cn.Cn[z(n)];
        // Segment k needs vertex k + 1 as well, so a polyline of 4 vertices accepts k from 1 to 3.
        if (k < 1 || k + 1 > pol.nVer || k + 1 > pol.Ver.UBound()) return 0;
        const std::int32_t pa = pol.Ver[z(k)], pb = pol.Ver[z(k + 1)];
        if (!punto_valido(d, pa) || !punto_valido(d, pb)) return 0;
        auto& r = g_recuerdo;
        if (r.Partes == 0) r.Partes = 2;
        if (r.Espaciado == 0) r.Espaciado = 10.0;
        const double XA = d.Pt.X[z(pa)], YA = d.Pt.Y[z(pa)], ZA = d.Pt.z[z(pa)], ZB = d.Pt.z[z(pb)];
        double az = 0, L = 0;
        Distancia_Acimut_2P(XA, YA, d.Pt.X[z(pb)], d.Pt.Y[z(pb)], az, L);
        // Written as a negation so that a NaN length is refused too. The height steps below divide
        // by L.
        if (!(L > 0)) {
            aviso("El segmento no tiene longitud: no se puede dividir.");
            return 0;
        }
        double s = 0, h = 0;
        std::int64_t c = 0;
        std::int16_t dec = 3;
        if (modo <= 1) {
            std::string t = "Nº de partes a insertar:";
            const double v = Pide_Numero(static_cast<double>(r.Partes), t, dec);
            if (!std::isfinite(v) || v < 2) return 0;
            const double partes = std::trunc(v);
            // Compared while still a double, before any conversion to an integer, so a huge answer
            // cannot overflow.
            if (partes - 1 > Division_Maximo) {
                aviso("Demasiadas partes: como mucho " + std::to_string(Division_Maximo + 1) + ".");
                return 0;
            }
            r.Partes = static_cast<std::int32_t>(std::nearbyint(v));
            // Four parts of a 12 m segment rising from 100 to 108 give s = 3, c = 3 and h = 2:
            // points at 3, 6 and 9 m with heights 102, 104 and 106. The last part ends on the
            // existing vertex B, hence one point fewer than parts.
            s = L / partes;
            c = static_cast<std::int64_t>(partes) - 1;
            h = (ZB - ZA) / partes;
        } else if (modo <= 3) {
            std::string t = "Distancias a insertar (L=" + S_FM0(L, 3) + "m :";
            const double v = Pide_Numero(r.Espaciado, t, dec);
            // Zero, negative (the cancelled question too) or not shorter than
            // the segment: nothing to insert.
            if (!std::isfinite(v) || v <= 0 || v >= L) return 0;
            const double cuenta = std::floor(L / v);
            // A spacing that divides L exactly would put a vertex on B.
            const double sin_b = std::fabs(cuenta * v - L) <= 1e-9 * L ? cuenta - 1 : cuenta;
            if (sin_b > Division_Maximo) {
                aviso("La distancia da " + S_FM0(sin_b, 0) + " vértices: como mucho " +
                      std::to_string(Division_Maximo) + ". Indica una distancia mayor.");
                return 0;
            }
            r.Espaciado = v;
            s = v;
            c = static_cast<std::int64_t>(sin_b);
            h = (ZB - ZA) * v / L;
        } else {
            // Only the straight distance from A to the pick counts; the point is then laid off
            // along the segment's own direction. A pick 3 m east and 4 m north of A gives s = 5,
            // so the click need not lie exactly on the line.
            s = Distancia_2P(XA, YA, X, Y);
            if (!(s > 0)) return 0;  // the pick on A adds nothing
            c = 1;
            h = (ZB - ZA) * s / L;
        }
        // A spacing shorter than L by less than the tolerance ends here: cuenta is 1 and drops to
        // 0.
        if (c < 1) return 0;
        const bool con_mdt = modo % 2 == 1;
        std::vector<std::int32_t> nuevos;
        nuevos.reserve(static_cast<std::size_t>(c));
        std::int32_t fuera = 0;
        // The layer is copied now and the polyline is looked up afresh after the loop, so nothing
        // after the first Punto_crea relies on the reference pol.
        const std::int32_t capa = pol.Capa;
        for (std::int64_t i = 1; i <= c; ++i) {
            double x = 0, y = 0;
            // Each position is measured from A as i * s and not from the previous point, so
            // rounding errors do not add up along the segment.
            Polar_a_XY(XA, YA, az, static_cast<double>(i) * s, x, y);
            const double z_pol = ZA != ZB ? ZA + static_cast<double>(i) * h : ZA;
            double zz = z_pol;
            std::string codigo = "Z_Pol";
            if (con_mdt) {
                if (cota_mdt(x, y, zz)) {
                    codigo = "Z_Mdt";
                } else {
                    zz = z_pol;  // the segment's own height, flagged
                    codigo = "Z_Fuera";
                    ++fuera;
                }
            }
            const std::int32_t antes = d.Pt.nPtos;
            Punto_crea("", x, y, zz, codigo, capa);
            // The growth of the point count by exactly one is the proof that the point was
            // created, and its number is the new count. Otherwise the loop stops, and the points
            // made so far are still inserted.
            if (d.Pt.nPtos != antes + 1) break;
            nuevos.push_back(d.Pt.nPtos);
        }
        const auto m = static_cast<std::int32_t>(nuevos.size());
        if (m > 0) {
            udt_Conexion& p = d.Cn.Cn[z(n)];
            const std::int32_t nv = p.nVer;
            p.Ver.ReDimPreserve(nv + m);
            // Moves the tail from the end backwards so no vertex is overwritten before it has been
            // copied. With 4 vertices, k = 2 and 2 new points, slot 4 goes to 6 and 3 to 5, then
            // the new points take slots 3 and 4.
            for (std::int32_t j = nv; j > k; --j) p.Ver[z(j + m)] = p.Ver[z(j)];
            for (std::int32_t j = 0; j < m; ++j) p.Ver[z(k + 1 + j)] = nuevos[z(j)];
            p.nVer = nv + m;
            // The snap's indexes were built without the new points and the changed vertex list, so
            // they must be dropped before the next click searches.
            vlm::cercania::Indices_Cercania_Invalida();
        }
        Dibuja_Vista();
        if (fuera > 0)
            aviso(std::to_string(fuera) + (fuera == 1 ? " punto queda" : " puntos quedan") +
                  " fuera del modelo: llevan la cota del segmento y el código Z_Fuera.");
        return m;
    } catch (...) {
        vlm::detail::informa_seguro(vlm::informe_errores, "Divide segmento de Poli - Error nº ", std::current_exception());
        return 0;
    }
}

void Instala_Division_Segmento() {
    using namespace vlm::ordenes;
    // Menu "dividir segmento": parts, spacing and pick, each with heights
    // along the segment or from the model.
    for (int modo = 0; modo <= 5; ++modo) {
        // The same name starts the command and registers its click step; a difference between the
        // two would leave the click without its handler. The lambdas capture it and modo by value
        // because they run long after this loop has ended.
        const std::string nombre = "DivideSegmento" + std::to_string(modo);
        auto inicia = [nombre] {
            std::int16_t cancelado = 0;
            Iniciar("POL", nombre, "POL", cancelado, 0, "S1", "");
        };
        switch (modo) {
            case 0: Registra_Rama("2261", inicia, Modifica::Si); break;
            case 1: Registra_Rama("2262", inicia, Modifica::Si); break;
            case 2: Registra_Rama("2263", inicia, Modifica::Si); break;
            case 3: Registra_Rama("2264", inicia, Modifica::Si); break;
            case 4: Registra_Rama("2265", inicia, Modifica::Si); break;
            default: Registra_Rama("2266", inicia, Modifica::Si); break;
        }
        // The click finds the segment; the command stays for the next one.
        Registra_Paso(Ruta::Un_Clic, nombre, [modo](Clic& c) {
            double X = c.X0, Y = c.Y0;
            std::int32_t N = 0, K = 0;
            vlm::cercania::Polilinea_cercana(X, Y, N, K);
            // The division gets the click as it came in c, whatever the search may have left in X
            // and Y.
            if (N > 0) Divide_segmento_de_Poli(N, K, static_cast<std::int16_t>(modo), c.X0, c.Y0);
        });
    }
}

}  // namespace vlm::edicion
