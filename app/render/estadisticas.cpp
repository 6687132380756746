/*
 * Builds label and value rows from the counters of Dibujo_Actual, summing vertices line by line,
 * and hands them in the same order to a property dialog.
 */
#include "app/render/estadisticas.h"

#include <algorithm>

#include "app/core/model/estado.h"
#include "common/texto.h"
#include "libs/Vlm4_prop/c_prop1.h"

namespace vlm::render {

std::vector<std::pair<std::string, std::string>> Entidades_Filas() {
    const auto& d = Dibujo_Actual;
    long long vp = 0, vc = 0;
    // Entries count from 1, so element 0 is left out. The array bound also limits the loop: with
    // NoPoli 5 and UBound 3, only 1 to 3 are summed, while the row of polylines still shows 5.
    for (std::int32_t i = 1; i <= d.Cn.NoPoli && i <= d.Cn.Cn.UBound(); ++i) vp += d.Cn.Cn[static_cast<std::size_t>(i)].nVer;
    for (std::int32_t i = 1; i <= d.Cv.NoCurvas && i <= d.Cv.Cv.UBound(); ++i)
        vc += d.Cv.Cv[static_cast<std::size_t>(i)].nVer;
    auto f = [](long long v) { return S_FM0(static_cast<double>(v), 0, 15); };
    return {{"Puntos ", f(d.Pt.nPtos)},  {"Polílíneas", f(d.Cn.NoPoli)}, {"Vertices pol.", f(vp)},
            {"MDT", f(d.Tr.NoTri)},      {"Curvas", f(d.Cv.NoCurvas)},   {"Vertices curvas", f(vc)},
            {"Textos", f(d.TeX.NoTex)},  {"Bloques", f(0)},              {"Capas", f(d.Cp.nocap)}};
}

}  // namespace vlm::render

void Numero_Entidades() {
    c_Prop1 p;
    p.Caption = "Nº de Entidades:";
    for (const auto& [etiqueta, valor] : vlm::render::Entidades_Filas())
        p.Add(p0_Texto__, etiqueta, valor, 0, 0, true, false);
    p.Show();
}
