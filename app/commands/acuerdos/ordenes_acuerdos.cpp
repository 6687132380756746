/*
 * Registers three curve commands and runs them on the polyline picked with one click. Each command
 * has a branch that starts the pick and a step that handles the click; the step reads the picked
 * polyline from the interaction state, runs the profile routine and ends the order. The profile
 * routines receive the table editor as a callback, which returns false on cancel. For the vertical
 * curves the pick is first corrected towards a nearby grade line, measured in screen pixels.
 */
#include "app/commands/acuerdos/ordenes_acuerdos.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "app/commands/motor/despachador.h"
#include "app/commands/motor/estado_interaccion.h"
#include "app/commands/motor/inicio_orden.h"
#include "app/commands/motor/pasos_raton.h"
#include "app/core/entities/puntos.h"
#include "app/core/model/estado.h"
#include "app/core/servicios/vista.h"
#include "app/profiles/acuerdo_circular.h"
#include "app/profiles/acuerdo_parabolico.h"
#include "app/services/anula.h"
#include "libs/Vlm4_ejes/c_Ejes1.h"

namespace {

void redibuja() {
    // The redraw is a hook that may be unset; then nothing is drawn.
    if (auto& f = vlm::servicio_vista().Dibuja_Entidades) f();
}

// Distance on screen, in pixels, from the click to polyline p of the
// current drawing (its segments as drawn, vertical exaggeration included).
double pixeles_a(std::int32_t p, const vlm::ordenes::Clic& c) {
    const auto& d = Dibujo_Actual;
    // 1e300 stands for "cannot be measured", so an invalid index loses against any polyline that
    // has a real distance.
    if (p < 1 || p > d.Cn.NoPoli || p > d.Cn.Cn.UBound()) return 1e300;
    const auto& r = d.Cn.Cn[static_cast<std::size_t>(p)];
    const double cx = vlm::Pantalla_X(c.Xp), cy = vlm::Pantalla_Y(c.Yp);
    double mejor = 1e300;
    for (std::int32_t i = 2; i <= r.nVer && i <= r.Ver.UBound(); ++i) {
        const std::int32_t a = r.Ver[static_cast<std::size_t>(i - 1)], b = r.Ver[static_cast<std::size_t>(i)];
        if (a < 1 || b < 1 || a > d.Pt.nPtos || b > d.Pt.nPtos) continue;
        const double ax = vlm::Pantalla_X(d.Pt.X[static_cast<std::size_t>(a)]),
                     ay = vlm::Pantalla_Y(d.Pt.Y[static_cast<std::size_t>(a)]),
                     bx = vlm::Pantalla_X(d.Pt.X[static_cast<std::size_t>(b)]),
                     by = vlm::Pantalla_Y(d.Pt.Y[static_cast<std::size_t>(b)]);
        const double ex = bx - ax, ey = by - ay, l2 = ex * ex + ey * ey;
        // u is the foot of the perpendicular along the segment, held to its ends. From (0,0) to
        // (10,0) with a click at (4,3), u is 0.4 and the distance 3; a click at (14,3) gives u = 1
        // and distance 5. A segment of no length uses its first point.
        const double u = l2 > 0 ? std::clamp(((cx - ax) * ex + (cy - ay) * ey) / l2, 0.0, 1.0) : 0.0;
        mejor = std::min(mejor, std::hypot(ax + u * ex - cx, ay + u * ey - cy));
    }
    return mejor;
}

// The polyline the vertical-curve commands work on: the grade line of the
// drawing when it lies at least as near the click as the polyline the pick
// took (a terrain line drawn before it is found first).
std::int32_t prefiere_rasante(std::int32_t p, const vlm::ordenes::Clic& c) {
    const auto& d = Dibujo_Actual;
    if (p < 1 || p > d.Cn.NoPoli || p > d.Cn.Cn.UBound()) return p;
    const std::int32_t t = d.Cn.Cn[static_cast<std::size_t>(p)].Ver.UBound() >= 0 ? d.Cn.Cn[static_cast<std::size_t>(p)].Ver[0] : 0;
    // Ver[0] carries the polyline's type code, not a vertex, which is why pixeles_a starts its
    // segments at elements 1 and 2. A pick that already has one of these two codes is kept.
    if (t == -400 || t == -2) return p;
    double cerca = pixeles_a(p, c);
    std::int32_t r = p;
    for (std::int32_t k = 1; k <= d.Cn.NoPoli && k <= d.Cn.Cn.UBound(); ++k) {
        const auto& x = d.Cn.Cn[static_cast<std::size_t>(k)];
        if (x.Ver.UBound() < 0 || (x.Ver[0] != -400 && x.Ver[0] != -2)) continue;
        const double e = pixeles_a(k, c);
        // The <= lets a grade line win a tie with the picked polyline; among equally near grade
        // lines the last one in the drawing wins.
        if (e <= cerca) cerca = e, r = k;
    }
    return r;
}

// The vertical curves of the picked polyline, the editor being the
// alignment editors' vertex table.
void parabolico(bool completo, const vlm::ordenes::Clic& clic) {
    std::int32_t p = prefiere_rasante(vlm::ordenes::interaccion().Pol_Señalada, clic);
    if (p <= 0) return;
    double paso = 1;
    vlm::perfiles::Acuerdo_Parabolico_automatico(p, paso, completo,
                                                [](std::vector<double>& pk, std::vector<double>& z,
                                                   std::vector<double>& kv) {
                                                    std::vector<std::string> nombres;
                                                    bool cancelar = true;
                                                    // The vectors are 1-based, so 5 elements mean 4
                                                    // vertices.
                                                    const auto n = static_cast<std::int32_t>(pk.size()) - 1;
                                                    vlm::ejes::C_EjesV1().A_EjesV(n, nombres, pk, z, kv, cancelar);
                                                    return !cancelar;
                                                });
    Orden_Anula(0);
    redibuja();
}

void inicia(const char* nombre) {
    std::int16_t cancelado = 0;
    Iniciar("POL", nombre, "Pol", cancelado, 0, "P1", "");
}

}  // namespace

void Acuerdo_Circular_automatico(std::int32_t& p) {
    Acuerdo_Circular_Automatico(p, [](std::int32_t m, const std::vector<double>& X, const std::vector<double>& Y,
                                      const std::vector<double>& angulo, std::vector<double>& radio, double& s) {
        vlm::ejes::c_Ejes1 e;
        // Starts as true, so the run counts as cancelled unless the editor clears the flag.
        bool cancelar = true;
        // The editor works on copies of the coordinates and angles; only the radii and the
        // interval travel back to the curve routine.
        std::vector<double> x = X, y = Y, a = angulo;
        e.A_Ejes(m, x, y, a, radio, cancelar);
        if (cancelar) return false;
        s = e.A_intervalo;
        return true;
    });
    redibuja();
}

namespace vlm::ordenes {

void Instala_Ordenes_Acuerdos() {
    Registra_Rama("5101", [] { inicia("Eje en Planta"); }, Modifica::Si);
    // The step is registered under the same text that inicia was given as the order's name; the
    // pairs below follow this too, so a renaming has to touch both.
    Registra_Paso(Ruta::Un_Clic, "Eje en Planta", [](Clic&) {
        std::int32_t p = interaccion().Pol_Señalada;
        if (p <= 0) return;
        Acuerdo_Circular_automatico(p);
        Orden_Anula(0);
    });
    Registra_Rama("5103", [] { inicia("Eje en Alzado"); }, Modifica::Si);
    Registra_Paso(Ruta::Un_Clic, "Eje en Alzado", [](Clic& c) { parabolico(true, c); });
    Registra_Rama("5126", [] { inicia("Eje Parabólico"); }, Modifica::Si);
    Registra_Paso(Ruta::Un_Clic, "Eje Parabólico", [](Clic& c) { parabolico(false, c); });
}

}  // namespace vlm::ordenes
