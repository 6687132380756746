/*
 * Divides a closed polyline into parcels and labels their areas. Both commands share one click
 * step, which passes the picked segment to Parcela_Poli; that function checks the outline, asks
 * for the properties, has vlm::parcelas::Divide compute the cuts, and creates first the cut points
 * and then the parcel polylines. The step finds the new polylines by number, counting on from the
 * total before the division, with parcela_de giving the parcel of each in the same order.
 */
#include "app/commands/pasos/pasos_parcelas.h"

#include <stdexcept>
#include <string>
#include <vector>

#include "app/commands/motor/despachador.h"
#include "app/commands/motor/inicio_orden.h"
#include "app/commands/motor/pasos_raton.h"
#include "app/commands/pasos/pasos_comun.h"
#include "app/core/entities/acotar.h"
#include "app/core/entities/capas.h"
#include "app/core/entities/parcelacion.h"
#include "app/core/entities/puntos.h"
#include "app/core/model/estado.h"
#include "app/core/util/topografia.h"
#include "app/services/anula.h"
#include "common/errores.h"
#include "libs/Vlm4_Printer/c_print.h"
#include "platform/dialogs/dialogos.h"

namespace vlm::ordenes {

namespace {

std::size_t ix(std::int32_t i) { return static_cast<std::size_t>(i); }

void mensaje(const std::string& texto) {
    vlm::platform::dialogos().MsgBox(texto, vlm::platform::msg::Information, "Parcelación:");
}

}  // namespace

// On entry, partes below 1 asks for parcels by area, anything else for a number of parts.
// polilineas_antes is written only once the dialog has been accepted, so a caller that starts it
// at 0 can tell whether the division went ahead.
void Parcela_Poli(std::int32_t pol, std::int32_t pA, std::int32_t pB, std::int32_t& partes,
                  std::int32_t& polilineas_antes, double& azimut, double& alto, std::vector<std::int32_t>* parcela_de) {
    std::string etapa = "1";
    try {
        auto& d = Dibujo_Actual;
        if (pol < 1 || pol > d.Cn.NoPoli) return;
        const auto& c = d.Cn.Cn[ix(pol)];
        if (c.nVer < 2) return;
        double perimetro = 0;
        // Closed means that the first and last vertex are the same point number; equal coordinates
        // on two different points do not count.
        const double total = c.Ver[1] == c.Ver[ix(c.nVer)] ? vlm::Superf_Perimetro_Pol(pol, perimetro) : 0;
        if (!(total > 0)) {
            mensaje("La polilínea no es una superficie cerrada");
            return;
        }
        // The outline's corners, the closing vertex left out.
        std::vector<std::int32_t> esquinas;
        std::vector<double> xs, ys;
        for (std::int32_t k = 1; k < c.nVer; ++k) {
            const std::int32_t p = c.Ver[ix(k)];
            // Repeats in a row are dropped: vertices 4, 5, 5, 6, 4 give corners 4, 5, 6.
            if (!esquinas.empty() && esquinas.back() == p) continue;
            esquinas.push_back(p);
            xs.push_back(d.Pt.X[ix(p)]);
            ys.push_back(d.Pt.Y[ix(p)]);
        }
        // Starting values for the dialog, which hands its choices back in the same variables.
        double SS = total, parcela = 0, superf = total, alt = 1;
        std::int32_t tipo = 0, izq = 1, metodo = 1, n = 2, alin = 2, color = 255, dec = 2;
        std::string capa = "Parcelas", codigo = "INST";
        bool anular = false;
        const bool por_area = partes < 1;
        c_Print pr;
        if (por_area)
            pr.Parcela_propiedades_m2(SS, tipo, izq, metodo, parcela, n, superf, alt, alin, capa, color, anular,
                                      codigo, dec);
        else
            pr.Parcela_propiedades_Div(SS, tipo, izq, metodo, parcela, n, superf, alt, alin, capa, color, anular,
                                       codigo, dec);
        if (anular) return;
        if (!por_area) partes = n;
        // Read before any polyline is created, so the first new one is this number plus 1.
        polilineas_antes = d.Cn.NoPoli;
        alto = alt;
        Capas_crea(capa, true, color, 0, true, 0, true, false);

        etapa = "4";
        double az = 0, L = 0;
        Distancia_Acimut_2P(d.Pt.X[ix(pA)], d.Pt.Y[ix(pA)], d.Pt.X[ix(pB)], d.Pt.Y[ix(pB)], az, L);
        // Method 2 cuts at a right angle to the picked segment. A cut has the same direction both
        // ways, so the azimuth is folded below 200: 350 becomes 450, then 250, then 50.
        if (metodo == 2) az += 100;
        if (az >= 200) az -= 200;
        if (az >= 200) az -= 200;
        // This value is for the labels only; the cut itself uses az.
        azimut = alin == 1 ? 100 : az;

        etapa = "7";
        vlm::parcelas::Peticion pe;
        pe.por_area = por_area;
        pe.N = n;
        pe.A = parcela;
        pe.azimut = az;
        pe.desde_minimo = izq != 2;
        const auto division = vlm::parcelas::Divide(xs, ys, pe);

        etapa = "13";
        // Cut points are numbered on from here, so they must be created in the order of
        // division.cruces with no other point in between.
        const std::int32_t antes = d.Pt.nPtos;
        for (std::size_t i = 0; i < division.cruces.size(); ++i) {
            const auto& x = division.cruces[i];
            Punto_crea(std::to_string(i + 1) + "R", x.X, x.Y, 0, codigo, d.Capa_Actual);
        }
        etapa = "11";
        // A single parcel means there is nothing to separate: no polyline is created and
        // parcela_de stays empty.
        if (division.parcelas.size() > 1) {
            std::int32_t numero = 0;
            for (const auto& parcela_piezas : division.parcelas) {
                ++numero;
                for (const auto& anillo : parcela_piezas) {
                    VArray<std::int32_t> lista;
                    const auto m = static_cast<std::int32_t>(anillo.size());
                    lista.ReDim(m + 1);
                    for (std::int32_t k = 1; k <= m; ++k) {
                        const auto& v = anillo[ix(k - 1)];
                        // A vertex is either an old corner or a cut. With 40 points before the
                        // division, cut 0 is point 41.
                        lista[ix(k)] = v.esquina >= 0 ? esquinas[ix(v.esquina)] : antes + v.cruce + 1;
                    }
                    // Repeating the first point closes the ring, so m corners make m + 1 vertices.
                    lista[ix(m + 1)] = lista[1];
                    Pol_crea_Indices(m + 1, lista);
                    // One entry per ring, not per parcel: a second parcel in two pieces gives 1,
                    // 2, 2.
                    if (parcela_de) parcela_de->push_back(numero);
                }
            }
        }
        if (!division.completa)
            mensaje("No se alcanza la superficie pedida en la parcela nº " +
                    std::to_string(division.parcelas.size()) + ": queda como resto");
    } catch (...) {
        // The stage tells where the division stopped.
        vlm::informe_errores(
            vlm::mensaje_de_error("Parcela Poli en " + etapa + " - Error nº ", vlm::error_de(std::current_exception())),
            "Velmora");
    }
}

void Instala_Pasos_Parcelas() {
    for (const auto& orden : {std::pair{"5413", "ParcelacionDiv"}, std::pair{"5414", "ParcelacionPar"}}) {
        // Named copies: a lambda cannot capture a structured binding under every compiler.
        const char* const numero = orden.first;
        const char* const nombre = orden.second;
        Registra_Rama(numero, [nombre] {
            std::int16_t cancelado = 0;
            Iniciar("POL", nombre, "Pol", cancelado, 0, "P1", "");
        }, Modifica::Si);
        const bool div = std::string(nombre) == "ParcelacionDiv";
        Registra_Paso(Ruta::Un_Clic, nombre, [div](Clic& c) {
            pasos::Segmento s;
            if (!pasos::Segmento_En(c, s)) return;
            // The 2 only selects division by parts; the count used comes from the dialog.
            std::int32_t partes = div ? 2 : 0, antes = 0;
            double az = 0, alto = 0;
            std::vector<std::int32_t> parcela_de;
            Parcela_Poli(s.pol, s.p1, s.p2, partes, antes, az, alto, &parcela_de);
            // Each new parcel gets its area label, numbered in order; a parcel
            // a cut left in pieces is one parcel: every piece carries its
            // number and the area of all its pieces.
            if (antes > 0) {
                const auto n = static_cast<std::int32_t>(parcela_de.size());
                // Numbers start at 1 and never fall, so the last is the highest and slot 0 stays
                // unused: 1, 2, 2, 3 needs 4 slots.
                std::vector<double> area(static_cast<std::size_t>(n > 0 ? parcela_de.back() + 1 : 0), 0.0);
                for (std::int32_t k = 0; k < n && antes + 1 + k <= Dibujo_Actual.Cn.NoPoli; ++k) {
                    double per = 0;
                    area[ix(parcela_de[ix(k)])] += vlm::Superf_Perimetro_Pol(antes + 1 + k, per);
                }
                // A second pass, because a label needs the finished sum: pieces of 300 and 200 in
                // one parcel are both labelled 500.
                for (std::int32_t k = 0; k < n && antes + 1 + k <= Dibujo_Actual.Cn.NoPoli; ++k) {
                    double h = alto;
                    std::string modo = "SS";
                    std::int32_t numero = parcela_de[ix(k)];
                    Acotar_Pol_Superf(antes + 1 + k, h, modo, numero, az, alto, area[ix(numero)]);
                }
            }
            // Also reached when the dialog was cancelled or the outline refused, so only a click
            // that finds no segment leaves the command waiting.
            Orden_Anula(0);
            pasos::Redibuja();
        });
    }
}

}  // namespace vlm::ordenes
