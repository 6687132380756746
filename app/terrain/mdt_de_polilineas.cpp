/*
 * Rebuilds the triangle model from the two-vertex polylines of the active layers. The sides are
 * collected and confirmed by the user, then short and repeated ones are set aside and the
 * drawing's polyline list is cut down to the collected ones. A triple loop over the remaining
 * sides looks for three that close a triangle, and vacio rejects those with a side's end inside.
 * The triangles go straight into the drawing's corner arrays, so the point queries are told to
 * reindex before anything is redrawn.
 */
#include "app/terrain/mdt_de_polilineas.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <exception>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "app/core/model/estado.h"
#include "app/core/model/limpieza.h"
#include "app/core/servicios/proceso.h"
#include "app/core/servicios/vista.h"
#include "app/terrain/interno.h"
#include "app/terrain/mdt.h"
#include "common/errores.h"
#include "platform/dialogs/dialogos.h"

namespace {

using namespace vlm::terreno;
using vlm::platform::dialogos;
namespace msg = vlm::platform::msg;
namespace resp = vlm::platform::resp;

// Keeping the smaller number first gives 5-2 and 2-5 the same pair, which lets the set below
// recognise repeats.
struct Lado {
    std::int32_t A = 0, B = 0;  // A the smaller point number
};

// A count written as the original wrote numbers: a blank for the sign.
std::string num(std::int64_t n) { return " " + std::to_string(n); }

bool cierra(const Lado& k, std::int32_t a, std::int32_t b) {
    return (k.A == a && k.B == b) || (k.A == b && k.B == a);
}

// No end of any side strictly inside the triangle (P3, P1, P2), measured in
// whole centimetres from P3 (the floor of each difference).
bool vacio(std::int32_t p3, std::int32_t p1, std::int32_t p2, const std::vector<std::int32_t>& extremos) {
    // The test point must lie on the same side of all three edges, whichever way the triangle
    // turns. With corners (0,0), (100,0), (0,100), the point (30,30) gives 3000, 4000 and 3000, so
    // it is inside. The point (50,50) gives 0 on the slanted edge and does not count, so ends
    // lying on an edge don't reject a triangle.
    const auto& P = Dibujo_Actual.Pt;
    auto cm = [&](std::int32_t q, double& x, double& y) {
        x = std::floor((P.X[std::size_t(q)] - P.X[std::size_t(p3)]) * 100);
        y = std::floor((P.Y[std::size_t(q)] - P.Y[std::size_t(p3)]) * 100);
    };
    double x1, y1, x2, y2;
    cm(p1, x1, y1);
    cm(p2, x2, y2);
    const double xs[3] = {0, x1, x2}, ys[3] = {0, y1, y2};
    const double xmin = std::min({0.0, x1, x2}), xmax = std::max({0.0, x1, x2});
    const double ymin = std::min({0.0, y1, y2}), ymax = std::max({0.0, y1, y2});
    for (const std::int32_t q : extremos) {
        if (q == p3 || q == p1 || q == p2) continue;
        double qx, qy;
        cm(q, qx, qy);
        // The bounding box discards far ends cheaply before the three cross products, which
        // matters because this runs over all the ends for each candidate triangle.
        if (qx < xmin || qx > xmax || qy < ymin || qy > ymax) continue;
        int positivos = 0, negativos = 0;
        for (int i = 0; i < 3; ++i) {
            const int j = (i + 1) % 3;
            const double c = (xs[j] - xs[i]) * (qy - ys[i]) - (ys[j] - ys[i]) * (qx - xs[i]);
            if (c > 0) ++positivos;
            else if (c < 0) ++negativos;
        }
        if (positivos == 3 || negativos == 3) return false;
    }
    return true;
}

}  // namespace

void MDT_saca_de_Pol() {
    auto& D = Dibujo_Actual;
    const std::string titulo = "Obtener MDT de las Polilíneas:";
    try {
        if (D.Cn.NoPoli <= 0) {
            dialogos().MsgBox("No hay polilíneas", msg::Information, titulo);
            return;
        }
        // This must come before the sides are collected, because polis stores polyline numbers
        // that are used later to pick rows from the list.
        Limpia_Polis();
        std::vector<Lado> lados;
        std::vector<std::int32_t> polis;
        for (std::int32_t p = 1; p <= D.Cn.NoPoli; ++p) {
            const auto& c = D.Cn.Cn[std::size_t(p)];
            if (c.nVer != 2 || c.Capa < 0 || c.Capa > D.Cp.nocap) continue;
            if (D.Cp.Capas[std::size_t(c.Capa)].activa == VFalse) continue;
            const std::int32_t a = c.Ver[1], b = c.Ver[2];
            lados.push_back({std::min(a, b), std::max(a, b)});
            polis.push_back(p);
        }
        if (lados.empty()) {
            dialogos().MsgBox("No hay polilíneas en la capa actual", msg::Information, titulo);
            return;
        }
        const auto n = std::int32_t(lados.size());
        // Only the sides stay in the drawing: the user is told what goes
        // before agreeing to it.
        std::string pregunta = "Se buscaran Triángulos con los " + num(n) + " lados de las polilineas activas";
        if (const std::int32_t otras = D.Cn.NoPoli - n; n >= 3 && otras > 0)
            pregunta += "\r\n\r\nSe eliminarán las" + num(otras) +
                        " polilíneas que no son de dos vértices en una capa activa";
        if (dialogos().MsgBox(pregunta, msg::OKCancel | msg::Information, titulo) != resp::OK) return;
        // Too short sides go; of equal sides the last one stays.
        const auto& P = D.Pt;
        std::vector<Lado> unicos;
        std::set<std::pair<std::int32_t, std::int32_t>> despues;
        std::vector<char> queda(lados.size(), 0);
        // Walking backwards lets the last of equal sides enter the set first: with sides 1-2, 2-3,
        // 1-2 the first one is dropped. The forward pass after it restores the drawing's order in
        // unicos.
        for (std::size_t s = lados.size(); s-- > 0;) {
            const Lado& l = lados[s];
            const double d = std::hypot(P.X[std::size_t(l.A)] - P.X[std::size_t(l.B)],
                                        P.Y[std::size_t(l.A)] - P.Y[std::size_t(l.B)]);
            if (d < 0.003) continue;
            queda[s] = despues.insert({l.A, l.B}).second ? 1 : 0;
        }
        for (std::size_t s = 0; s < lados.size(); ++s)
            if (queda[s]) unicos.push_back(lados[s]);
        // Three sides are the least that can close a triangle. Leaving here keeps the polyline
        // list and the old model from being replaced.
        if (n < 3) return;
        // Only the sides' polylines stay, drawn in their layer's colour.
        {
            // The kept rows are read by their former numbers, so the old list is copied before the
            // array is resized. The count is n, not the size of unicos: short and repeated sides
            // keep their polylines although they make no triangles.
            VArray<udt_Conexion> viejas = D.Cn.Cn;
            D.Cn.Cn.ReDim(n);
            if (viejas.UBound() >= 0) D.Cn.Cn[0] = viejas[0];
            for (std::int32_t i = 0; i < n; ++i) {
                udt_Conexion& c = D.Cn.Cn[std::size_t(i + 1)];
                c = viejas[std::size_t(polis[std::size_t(i)])];
                c.col = 0;
            }
            D.Cn.NoPoli = n;
            D.Sel_Pol.n = 0;
        }
        const auto u = std::int32_t(unicos.size());
        auto& T = D.Tr;
        T.NoTri = 0;
        // Room enough for the whole search: a triangle adds one use to each of two sides and no
        // side goes past two uses, so there can be at most u triangles.
        for (auto* V : {&T.V1, &T.V2, &T.V3}) V->ReDim(std::max(3 * u, 1));
        std::int32_t hechos = 0;
        std::vector<std::int32_t> extremos;
        // Shared ends are reduced to one entry each, so vacio tests a point once however many
        // sides meet there.
        for (const Lado& l : unicos) extremos.push_back(l.A), extremos.push_back(l.B);
        std::sort(extremos.begin(), extremos.end());
        extremos.erase(std::unique(extremos.begin(), extremos.end()), extremos.end());
        const std::string calculo = "Calculando Triángulos de polilineas ";
        inicia(calculo + std::to_string(u) + "...");
        etiqueta(0, calculo + std::to_string(u) + "...");
        const std::int32_t paso = progreso(u, 100);
        Pasos_Espaciados pasos;
        std::vector<std::int32_t> usos(std::size_t(u), 0);
        bool abortado = false;
        for (std::int32_t i = 0; i < u && !abortado; ++i) {
            if (pasos.avanza(i + 1, paso, u)) {
                etiqueta(2, "");
                etiqueta(1, std::to_string(i + 1) + " / " + std::to_string(u));
                atiende_mensajes();
                if (auto& f = vlm::servicio_proceso().Pregunta_Abortar; f && f(calculo + " ", i + 1, u)) {
                    abortado = true;
                    break;
                }
            }
            const Lado& li = unicos[std::size_t(i)];
            // The indices always satisfy i < j < k, so the same three sides are met in one order
            // only and can't give the triangle twice.
            for (std::int32_t j = i + 1; j < u; ++j) {
                if (usos[std::size_t(j)] >= 2) continue;
                const Lado& lj = unicos[std::size_t(j)];
                // p3 becomes the free end of side j, and p1 and p2 the ends of side i; 0 means the
                // two sides share no end. For sides 1-2 and 1-3 this gives p3 = 3, p1 = 2, p2 = 1,
                // and the side still needed is 2-3.
                std::int32_t p3 = 0, p1 = 0, p2 = 0;
                if (lj.A == li.A) p3 = lj.B, p1 = li.B, p2 = li.A;
                if (lj.B == li.A) p3 = lj.A, p1 = li.A, p2 = li.B;
                if (lj.A == li.B) p3 = lj.B, p1 = li.B, p2 = li.A;
                if (lj.B == li.B) p3 = lj.A, p1 = li.A, p2 = li.B;
                if (p3 == 0) continue;
                for (std::int32_t k = j + 1; k < u; ++k) {
                    if (usos[std::size_t(k)] > 1) continue;
                    const Lado& lk = unicos[std::size_t(k)];
                    // One of the two pairs is side j itself, which can't turn up again because the
                    // sides are unique, so a match is the real third side.
                    if (!cierra(lk, p2, p3) && !cierra(lk, p1, p3)) continue;
                    if (!vacio(p3, p1, p2, extremos)) continue;
                    const auto t = std::size_t(hechos++);
                    T.V1[t] = p3, T.V2[t] = p1, T.V3[t] = p2;
                    ++usos[std::size_t(j)];
                    ++usos[std::size_t(k)];
                    // Sides i and j with their shared end fix the triangle, so no later k could
                    // add another.
                    break;
                }
            }
        }
        // The model's slots run from 0 to NoTri.
        T.NoTri = std::max(hechos - 1, 0);
        for (auto* V : {&T.V1, &T.V2, &T.V3}) V->ReDimPreserve(T.NoTri);
        // NoTri is 0 both for one triangle and for none, so in the empty case slot 0 gets corners
        // 0, which mark it as no triangle.
        if (hechos == 0) T.V1[0] = T.V2[0] = T.V3[0] = 0;
        MDT_Modificado();
        // After a stop the triangles found so far remain as the model, and the display settings
        // below are left as they were.
        if (abortado) {
            finaliza();
            return;
        }
        D.Pols.DibujaPol = 0;
        D.Tri.DibujarTrianulos = 1;
        D.Tri.EstiloTriangulos = 4;
        if (auto& f = vlm::servicio_vista().Dibuja_Entidades) f();
        finaliza();
        dialogos().MsgBox("Se han creado" + num(hechos) + " triángulos con" + num(u) + " líneas", msg::Information,
                          "Obtener el MDT de las polilíneas:");
    } catch (...) {
        finaliza();
        vlm::informe_errores(
            vlm::mensaje_de_error("MDT_saca_de_Pol - Error nº ", vlm::error_de(std::current_exception())), "Velmora");
    }
}
