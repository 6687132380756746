/*
 * Intersects a plan polyline with the section line of each cross-section of the current axis and
 * draws every crossing found inside that section's own drawing. The vertices are copied out first,
 * because Dibujo_Actual stops being the plan once the loop loads a section; the plan's index is
 * kept so that it can be loaded again at the end. Crossings are computed in plan coordinates from
 * the section header, then turned into an offset from the axis and a height, which are the X and Y
 * of a section drawing.
 */
#include "app/roads/secciones/cruces_seccion.h"

#include <cmath>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "app/core/entities/capas.h"
#include "app/core/entities/comun.h"
#include "app/core/entities/polilineas_registros.h"
#include "app/core/entities/puntos.h"
#include "app/core/entities/textos.h"
#include "app/core/model/almacen.h"
#include "app/core/model/dibujos.h"
#include "app/core/model/estado.h"
#include "app/core/model/interaccion.h"
#include "app/core/util/topografia.h"
#include "common/texto.h"
#include "platform/dialogs/dialogos.h"

using vlm::entidades::en;
using vlm::platform::dialogos;
namespace msg = vlm::platform::msg;

double Distancia_XY(double x1, double y1, double x2, double y2) { return std::hypot(x1 - x2, y1 - y2); }

// The whole records are exchanged, so a number kept elsewhere for either polyline now leads to the
// other one. Index 1 returns before the range test, even in a drawing with no polylines.
void Pol_Pon_Primero(std::int32_t& indice) {
    vlm::entidades::atrapa("Pol_Pon_Primero - Error nº ", [&] {
        if (indice == 1) return;
        auto& c = Dibujo_Actual.Cn;
        if (indice < 1 || indice > c.NoPoli) vlm::entidades::fuera_de_rango();
        std::swap(en(c.Cn, 1), en(c.Cn, indice));
        indice = 1;
    });
}

namespace {

constexpr const char* kTitulo = "Proyectar Pol en Transversales";

// The mark of a crossing at offset d and height z in the current section.
void marca(double d, double z, double h) {
    // Comes first because Capa_Actual, read below, is the layer the points and the circle are put
    // on.
    Capas_crea("Intersección", true, 255, 0, true, 3, true, false);
    auto& D = Dibujo_Actual;
    std::int32_t capa = D.Capa_Actual;
    Ptos_crea_uno_NXYZC("", d, z, 0, "INTERS.", capa);
    std::int32_t a = D.Pt.nPtos;
    // The second point lies h / 2 above the crossing and gives the circle its radius. nPtos is
    // read straight after each creation, while the new point is still the last one.
    Ptos_crea_uno_NXYZC("", d, z + h / 2, 0, "", capa);
    std::int32_t b = D.Pt.nPtos, tipo = 2;
    Poli_crea_LINEA(a, b, capa, tipo);
    Crea_Texto("X=" + S_FM0(d, 3) + " Y=" + S_FM0(z, 3), d + 2 * h, z + 2 * h, -100, h, "Arial", 0, 0);
    auto& t = en(D.TeX.TeX, D.TeX.NoTex);
    // The label is drawn 2 * h away from the crossing, so the text keeps the measured spot itself
    // in X3 and Y3.
    t.X3 = d;
    t.Y3 = z;
    t.Tipo = "1";
}

}  // namespace

void Proyectar_Pol_Transversales(std::int32_t& pol) {
    auto& S = Dibujos;
    if (S.a < 1 || S.a > S.N || S.D[static_cast<std::size_t>(S.a)].CLASE != "PLANTA") {
        dialogos().MsgBox("La polilínea no pertenece a una planta", msg::Exclamation, "Intersección con Transversales");
        pol = -1;
        return;
    }
    Velmora_Haz();
    const std::int32_t planta = S.a;
    std::vector<double> X, Y, Z;
    bool es_3d = false;
    {
        const auto& d = Dibujo_Actual;
        const auto& c = en(d.Cn.Cn, pol);
        for (std::int32_t v = 1; v <= c.nVer; ++v) {
            const std::int32_t k = en(c.Ver, v);
            X.push_back(en(d.Pt.X, k));
            Y.push_back(en(d.Pt.Y, k));
            Z.push_back(en(d.Pt.z, k));
            // One non-zero height makes the whole polyline 3D: with heights 0, 0, 5 the zeros
            // count as real heights and the first segment gives crossings at 0.
            es_3d = es_3d || Z.back() != 0;
        }
    }
    const std::string nota = es_3d ? "" : "\r\nLa Poliíinea está en 2D y se ha puesto la cota del eje";
    const std::int32_t eje = Eje_Actual < 1 ? 1 : Eje_Actual;
    long cuenta = 0;
    bool alguna = false;
    for (std::int32_t k = 1; k <= S.N; ++k) {
        if (S.D[static_cast<std::size_t>(k)].CLASE != "PERFIL" || S.D[static_cast<std::size_t>(k)].Cb.CLASE != eje)
            continue;
        alguna = true;
        vlm::Haz_y_Lee(k);
        const u_Cabecera cb = S.D[static_cast<std::size_t>(k)].Cb;
        const auto& tx = Dibujo_Actual.TeX;
        // Marks are scaled to the section's first text, or to a height of 2 when it has none.
        const double h = tx.NoTex >= 1 && tx.TeX.UBound() >= 1 ? tx.TeX[1].Alto : 2;
        for (std::size_t i = 1; i < X.size(); ++i) {
            if (cb.Xeje != 0 && cb.Xeje == cb.Yeje) {
                dialogos().MsgBox("Para poder usar esta función debes de volver a sacar los Perfiles Transversales",
                                  0, "");
                pol = -1;
                return;
            }
            // The right half of the section line, then the left one.
            for (const auto& [xe, ye, signo] : {std::tuple{cb.XDch, cb.YDrh, 1.0}, {cb.XIzq, cb.YIzq, -1.0}}) {
                double x = 0, y = 0;
                if (!Se_Cortan_Segmentos(X[i - 1], Y[i - 1], X[i], Y[i], xe, ye, cb.Xeje, cb.Yeje, x, y)) continue;
                // The distance is unsigned, so the half being tested gives the side: with the axis
                // at (0, 0), a crossing at (3, 4) on the left half has offset -5.
                const double d = signo * Distancia_XY(cb.Xeje, cb.Yeje, x, y);
                const double z =
                    es_3d ? Cota_Interpola_Segmento(X[i - 1], Y[i - 1], Z[i - 1], X[i], Y[i], Z[i], x, y) : cb.ZEje;
                marca(d, z, h);
                ++cuenta;
            }
        }
        Haz_Dibujo_Actual();
    }
    // No section was loaded on this path, so there is no plan to bring back.
    if (!alguna) {
        dialogos().MsgBox("No hay Perfiles Transversales", msg::Information, kTitulo);
        pol = -1;
        return;
    }
    vlm::Haz_y_Lee(planta);
    dialogos().MsgBox("Se han dibujado " + std::to_string(cuenta) + " intersecciones " + (cuenta > 0 ? nota : ""),
                      msg::Information, kTitulo);
}
