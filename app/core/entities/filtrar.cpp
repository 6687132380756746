/*
 * Removes polyline vertices that add little shape. The dialog function gathers the two limits and,
 * for curves, two layers, then hands them to the filtering loop. That loop marks points in the
 * drawing's point selection, has Sel_elimina delete them and starts again on the changed
 * polylines. The shared selection lists are therefore overwritten by a run, and whatever the user
 * had selected is lost.
 */
#include "app/core/entities/filtrar.h"

#include <cmath>
#include <string>

#include "app/core/entities/borrar.h"
#include "app/core/entities/comun.h"
#include "app/core/model/estado.h"
#include "app/core/servicios/ordenes.h"
#include "app/core/servicios/proceso.h"
#include "app/core/util/topografia.h"
#include "common/texto.h"
#include "libs/Vlm4_prop/c_prop1.h"
#include "platform/dialogs/dialogos.h"

using vlm::entidades::en;

namespace {

// A layer number outside the table counts as off instead of being used as an index.
bool capa_encendida(std::int32_t capa) {
    const auto& cp = Dibujo_Actual.Cp;
    return capa >= 0 && capa <= cp.Capas.UBound() && cp.Capas[static_cast<std::size_t>(capa)].activa != VFalse;
}

// Non-negative numbers get a leading blank: 7 becomes " 7" and -3 stays "-3".
std::string n_txt(long long n) { return (n >= 0 ? " " : "") + std::to_string(n); }

// Busy state on for the run, off on every road out.
struct Ocupado {
    Ocupado() {
        // Both hooks are optional; an unset one is skipped.
        if (auto& f = vlm::servicio_proceso().Inicia) f("", 0);
    }
    ~Ocupado() {
        if (auto& f = vlm::servicio_proceso().Finaliza) f();
    }
};

// The angle at B between B->A and B->C, folded into 0..200 grads.
double angulo_en(double ax, double ay, double bx, double by, double cx, double cy) {
    // Azimuths of 390 to C and 10 to A differ by 380, which folds to 20. A straight run gives 200.
    double a = Acimut_2P(bx, by, cx, cy) - Acimut_2P(bx, by, ax, ay);
    while (a < 0) a += 400;
    while (a >= 400) a -= 400;
    return a > 200 ? 400 - a : a;
}

// The first vertex of r from position k on, stepping by `paso`, that stands
// elsewhere than (bx, by); false when the polyline ends first.
bool vertice_aparte(const udt_Conexion& r, std::int32_t k, std::int32_t paso, double bx, double by, double& x,
                    double& y) {
    const auto& Pt = Dibujo_Actual.Pt;
    // The caller chooses the direction with paso, -1 towards the start and 1 towards the end. x
    // and y are overwritten while searching, so they mean something only when the result is true.
    for (; k >= 1 && k <= r.nVer; k += paso) {
        const std::int32_t q = en(r.Ver, k);
        x = en(Pt.X, q), y = en(Pt.Y, q);
        if (x != bx || y != by) return true;
    }
    return false;
}

}  // namespace

std::int64_t vlm::Filtra_Vertices(double distancia, double angulo, bool curvas, std::int32_t maestras,
                                  std::int32_t finas) {
    auto& d = Dibujo_Actual;
    std::int64_t total = 0;
    // Deleting a vertex gives its neighbours new sides and shifts the positions tested, hence the
    // repeated passes. The loop ends on a pass without marks, so it depends on Sel_elimina really
    // removing what was marked.
    for (;;) {
        auto& sel = d.Sel_Pun;
        sel.n = 0;
        sel.L.ReDim(0);
        std::int64_t marcas = 0;
        for (std::int32_t i = 1; i <= d.Cn.NoPoli; ++i) {
            const udt_Conexion& r = en(d.Cn.Cn, i);
            const bool toca = curvas ? (r.Capa == maestras || r.Capa == finas) : capa_encendida(r.Capa);
            if (!toca) continue;
            // Vertices are taken in separate triples, and only the middle one of each can go, so
            // two marks in one pass never fall on adjacent positions. With 7 vertices, k is 3 and
            // 6 and the vertices tested are 2 and 5; the first and last are not candidates.
            for (std::int32_t k = 3; k < r.nVer; k += 3) {
                const std::int32_t A = en(r.Ver, k - 2), B = en(r.Ver, k - 1), C = en(r.Ver, k);
                const double ax = en(d.Pt.X, A), ay = en(d.Pt.Y, A), bx = en(d.Pt.X, B), by = en(d.Pt.Y, B);
                const double cx = en(d.Pt.X, C), cy = en(d.Pt.Y, C);
                // A neighbour at B's very place (two shots at one spot) gives
                // no direction: the line is followed on past it to the first
                // vertex elsewhere. With none on one side the turn at B is
                // unknown and B stays.
                double dax = 0, day = 0, dcx = 0, dcy = 0;
                if (!vertice_aparte(r, k - 2, -1, bx, by, dax, day) || !vertice_aparte(r, k, 1, bx, by, dcx, dcy))
                    continue;
                const double ang = angulo_en(dax, day, bx, by, dcx, dcy);
                // The lengths use the immediate neighbours, not the ones found further on, so a
                // neighbour at B's place adds 0.
                const double ba = std::hypot(ax - bx, ay - by), bc = std::hypot(cx - bx, cy - by);
                // 200 - ang is the bend away from straight. With limits of 15 and 20, an angle of
                // 190 bends by 10, and sides of 8 and 9 add up to 17, so B is marked.
                if (200 - ang < angulo && ba + bc <= distancia) {
                    // A point shared by two polylines can be marked by both, and the total counts
                    // each mark.
                    sel.L.push_back(B);
                    ++sel.n;
                    ++marcas;
                }
            }
        }
        total += marcas;
        if (marcas == 0) break;
        std::int32_t uno = 1, cero = 0, t = 0, tri = 0;
        bool redibuja = false;
        // The other selections are emptied so that only the points marked here are selected when
        // Sel_elimina runs.
        d.Sel_Pol.n = d.Sel_Tex.n = d.Sel_Tri.n = 0;
        Sel_elimina(uno, cero, t, tri, redibuja);
        sel.n = 0;
        sel.L.ReDim(0);
    }
    return total;
}

void Filtrar_Polis(bool curvas) {
    vlm::entidades::atrapa("Filtrar_Polis - Error nº ", [&] {
        auto& d = Dibujo_Actual;
        std::int64_t npol = 0, nver = 0;
        for (std::int32_t i = 1; i <= d.Cn.NoPoli; ++i) {
            const udt_Conexion& r = en(d.Cn.Cn, i);
            if (!capa_encendida(r.Capa)) continue;
            ++npol;
            nver += r.nVer;
        }
        double distancia = 20, angulo = 15;
        std::int32_t maestras = 0, finas = 0;
        {
            c_Prop1 dlg;
            dlg.Caption = curvas ? "Filtrar Curvas de Polilíneas:" : "Filtrar Polilíneas Activas:";
            dlg.Add(p0_Texto__, "Nº de polilíneas ", n_txt(npol));
            dlg.Add(p0_Texto__, "No de vértices", n_txt(nver));
            dlg.Add(p5_Encabez, "Eliminar vértices");
            dlg.Add(p7_ValorDc, "Distancia minimas", 20.0);
            dlg.Add(p7_ValorDc, "Ángulo mínimo  ", 15.0);
            std::int32_t fm = 0, ff = 0;
            if (curvas) {
                dlg.Add(p5_Encabez, "Capas del curvado:");
                fm = dlg.Add(p3_ListaPs, "Curvas Maestras");
                for (std::int32_t c = 1; c <= d.Cp.nocap; ++c) dlg.AddItem(fm, n_txt(c) + " - " + en(d.Cp.Capas, c).Nombre);
                dlg.DefaultItem(fm, 1);
                ff = dlg.Add(p3_ListaPs, "Curvas Finas");
                for (std::int32_t c = 1; c <= d.Cp.nocap; ++c) dlg.AddItem(ff, n_txt(c) + " - " + en(d.Cp.Capas, c).Nombre);
                // The fine curves start on the second layer, or on the first when there is no
                // other.
                dlg.DefaultItem(ff, d.Cp.nocap >= 2 ? 2 : 1);
            }
            dlg.Show();
            // Cancelling, or closing without changes, ends here with the drawing untouched.
            if (dlg.A_Anular || !dlg.Cambios) return;
            // Rows are numbered in the order of the Add calls: two texts, a heading, then these
            // two values as 4 and 5. A row inserted before them shifts both numbers.
            distancia = vlm::numero_de_variante(dlg.PropertyGet(4));
            angulo = vlm::numero_de_variante(dlg.PropertyGet(5));
            if (curvas) {
                // The list's items are the layers in order: item k is layer k.
                maestras = vlm::CLng(vlm::numero_de_variante(dlg.PropertyGet(fm)));
                finas = d.Cp.nocap > 1 ? vlm::CLng(vlm::numero_de_variante(dlg.PropertyGet(ff))) : 0;
                // Without a separate fine layer both names stand for the same layer, so the layer
                // test still works.
                if (finas == 0) finas = maestras;
            }
        }
        if (auto& f = vlm::servicio_ordenes().Orden_Anula) f(false);
        std::int64_t T = 0;
        {
            // The inner block ends the busy state before the message box opens.
            Ocupado ocupado;
            T = vlm::Filtra_Vertices(distancia, angulo, curvas, maestras, finas);
        }
        vlm::platform::dialogos().MsgBox(T > 0 ? "Se han eliminado " + std::to_string(T) + " puntos."
                                               : std::string("No se econtraron puntos a eliminar."),
                                         vlm::platform::msg::Information, "Filtrar Polilíneas:");
    });
}
