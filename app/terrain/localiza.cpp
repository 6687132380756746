/*
 * Reorders the current drawing's triangles by a chosen key and finds the triangle that holds a
 * point. The plain orders are handed to MDT_Ordena_X, while the depth order of an active 3D view
 * is worked out here. The searches give a slot number, with -1 for none, and a failure ends in a
 * message instead of leaving the public functions.
 */
#include "app/terrain/localiza.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <vector>

#include "app/core/entities/precondiciones.h"
#include "app/core/model/estado.h"
#include "app/core/servicios/vista.h"
#include "app/terrain/interno.h"
#include "app/terrain/mdt.h"

double Malla_Paso = 0;
std::int32_t Malla_Inicio = 0;
std::int32_t Triangulo_Hallado = -1;

using namespace vlm::terreno;

void MDT_Ordena() {
    try {
        // With dibujo false the key is the corners' mean of whatever array is passed, so handing
        // over X gives the order by centroid X.
        MDT_Ordena_X(Dibujo_Actual.Pt.X, false);
    } catch (...) {
        informa(vlm::mensaje_de_error("MDT_Ordena - Error nº ", vlm::error_de(std::current_exception())), "Velmora");
        finaliza();
    }
}

namespace {

// Depth in the 3D view: the plan distance from the view's bottom middle
// (pixels taken as drawing units, as the view's painter order has it) to the
// centroid of the plan corners; the farthest first.
void ordena_profundidad_3d() {
    auto& T = Dibujo_Actual.Tr;
    const auto& P = Dibujo_Actual.Pt;
    if (T.NoTri < 1) return;
    double w = 0, h = 0;
    if (auto* d = vlm::servicio_vista().draw) {
        w = d->ScaleWidth();
        h = d->ScaleHeight();
    }
    const double ox = w / 2, oy = h;
    // Slots run from 0 to NoTri inclusive, so NoTri = 4 means five triangles.
    const std::size_t n = std::size_t(T.NoTri) + 1;
    std::vector<double> k(n);
    for (std::size_t i = 0; i < n; ++i) {
        const auto a = std::size_t(T.V1[i]), b = std::size_t(T.V2[i]), c = std::size_t(T.V3[i]);
        const double cx = (P.X.vec().at(a) + P.X.vec().at(b) + P.X.vec().at(c)) / 3, cy = (P.Y.vec().at(a) + P.Y.vec().at(b) + P.Y.vec().at(c)) / 3;
        k[i] = std::hypot(cx - ox, cy - oy);
    }
    // Only slot numbers are sorted, and equal keys keep their former order. A bad corner number
    // has already thrown in at() above, before any triangle was moved.
    std::vector<std::uint32_t> o(n);
    std::iota(o.begin(), o.end(), 0u);
    std::stable_sort(o.begin(), o.end(), [&](std::uint32_t i, std::uint32_t j) { return k[i] < k[j]; });
    // The three corner arrays must go through the same permutation, or triangles would mix
    // corners: with o = {2, 0, 1}, slot 0 takes all three corners of old slot 2.
    for (VArray<std::int32_t>* V : {&T.V1, &T.V2, &T.V3}) {
        VArray<std::int32_t> nuevo;
        nuevo.ReDim(T.NoTri);
        for (std::size_t i = 0; i < n; ++i) nuevo[i] = (*V)[o[i]];
        *V = std::move(nuevo);
    }
    MDT_Modificado();
}

}  // namespace

void MDT_Ordena_por(char eje) {
    const auto& P = Dibujo_Actual.Pt;
    try {
        if (eje == 'X') MDT_Ordena_X(P.X, false);
        else if (eje == 'Y') MDT_Ordena_X(P.Y, false);
        else if (Vista_3D.Activa) ordena_profundidad_3d();  // the point arrays hold the plan outside a paint
        else MDT_Ordena_X(P.z, false);  // the plane's height at the centroid is the mean height
    } catch (...) {
        informa(vlm::mensaje_de_error("MDT_Ordena X - Error nº ", vlm::error_de(std::current_exception())),
                "Velmora");
        finaliza();
    }
    if (auto& f = vlm::servicio_vista().Dibuja_Entidades) f();
}

std::int32_t MDT_tocado1(double px, double py, double) {
    try {
        if (!MDT_Existe()) return -1;
        return MDT_Triangulo_en(px, py, std::max(Malla_Inicio, 0));
    } catch (...) {
        informa(vlm::mensaje_de_error("MDT_tocado1 - Error nº ", vlm::error_de(std::current_exception())), "Velmora");
        return -1;
    }
}

void Triangulo_cercano1(double x, double y) {
    try {
        if (!MDT_Existe()) return;
        const std::int32_t t = MDT_tocado(x, y, 0, 0);
        // If the search throws, this line is not reached and the previous result stays.
        Triangulo_Hallado = t >= 0 ? t : -1;
    } catch (...) {
        informa(vlm::mensaje_de_error("Triangulo_cercano1  - Error nº ", vlm::error_de(std::current_exception())),
                "Velmora");
    }
}
