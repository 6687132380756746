#include "app/core/model/entidades_visibles.h"

#include "app/core/model/estado.h"

void Entidades_Vista_Activa() {
    auto& d = Dibujo_Actual;
    if (d.Pt.nPtos >= 1) d.Pun.DibujaPtos = 1;
    // A lone triangle (slot 0) is not yet a model worth showing.
    if (d.Tr.NoTri >= 1) d.Tri.DibujarTrianulos = 1;
    if (d.Cn.NoPoli >= 1) d.Pols.DibujaPol = 1;
    if (d.TeX.NoTex >= 1) d.Pun.posNum = 1;
}
