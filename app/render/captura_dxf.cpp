/*
 * Stores the line segments and filled triangles handed over by painters in arrays that the export
 * has sized beforehand. One flag in servicios_render governs both kinds: preparing raises it, and
 * finishing or running out of room lowers it. Entries are numbered from 1.
 */
#include "app/render/captura_dxf.h"

#include <algorithm>

#include "app/render/polilineas_marcas.h"
#include "app/render/servicios_render.h"

t_Dxf_Lineas Dxf_Lineas;
t_Dxf_Solidos Dxf_Solidos;

void Dxf_Guarda_Linea(double x1, double y1, double x2, double y2, std::int32_t color) {
    auto& sr = vlm::render::servicios_render();
    if (!sr.Captura_Dxf) return;
    auto& L = Dxf_Lineas;
    // The smallest bound of the five arrays decides, so that an entry is stored whole or not at
    // all. With room for 100 and N at 100, the next one needs 101 and is refused.
    const std::int32_t tope = std::min({Ubound_Seguro(L.X1, false), Ubound_Seguro(L.Y1, false),
                                        Ubound_Seguro(L.X2, false), Ubound_Seguro(L.Y2, false),
                                        Ubound_Seguro(L.Col, false)});
    if (tope < 1 || tope < L.N + 1) {
        sr.Captura_Dxf = false;
        return;
    }
    ++L.N;
    const auto k = static_cast<std::size_t>(L.N);
    L.X1[k] = x1, L.Y1[k] = y1, L.X2[k] = x2, L.Y2[k] = y2, L.Col[k] = color;
}

void Dxf_Guarda_Solido(double x1, double y1, double x2, double y2, double x3, double y3, std::int32_t color) {
    auto& sr = vlm::render::servicios_render();
    if (!sr.Captura_Dxf) return;
    auto& S = Dxf_Solidos;
    const std::int32_t tope =
        std::min({Ubound_Seguro(S.X1, false), Ubound_Seguro(S.Y1, false), Ubound_Seguro(S.X2, false),
                  Ubound_Seguro(S.Y2, false), Ubound_Seguro(S.X3, false), Ubound_Seguro(S.Y3, false),
                  Ubound_Seguro(S.Col, false)});
    if (tope < 1 || tope < S.N + 1) {
        // The flag is shared, so full triangle arrays stop the capture of lines too, and the
        // reverse.
        sr.Captura_Dxf = false;
        return;
    }
    ++S.N;
    const auto k = static_cast<std::size_t>(S.N);
    S.X1[k] = x1, S.Y1[k] = y1, S.X2[k] = x2, S.Y2[k] = y2, S.X3[k] = x3, S.Y3[k] = y3, S.Col[k] = color;
}

namespace vlm::render {

void Dxf_Captura_Prepara(std::int32_t lineas, std::int32_t solidos) {
    auto& L = Dxf_Lineas;
    L.N = 0;
    for (auto* a : {&L.X1, &L.Y1, &L.X2, &L.Y2}) a->ReDim(lineas);
    L.Col.ReDim(lineas);
    auto& S = Dxf_Solidos;
    S.N = 0;
    for (auto* a : {&S.X1, &S.Y1, &S.X2, &S.Y2, &S.X3, &S.Y3}) a->ReDim(solidos);
    S.Col.ReDim(solidos);
    // Raised last, once both sets of arrays are sized and their counts are back to 0.
    servicios_render().Captura_Dxf = true;
}

void Dxf_Captura_Termina() { servicios_render().Captura_Dxf = false; }

}  // namespace vlm::render
