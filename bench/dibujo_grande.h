/*
 * Builds synthetic data from loop indices alone, so the same offset gives the same values.
 * Triangles and polylines refer to points by number from 1, and points and texts to layers
 * likewise, so sizes and index formulas must change together.
 */
#pragma once
// The survey-sized drawing the benchmarks share: 1 M points, 2 M triangles,
// 100 k polylines of 10 vertices, 10 k texts and 5 layers.
#include <cstdint>
#include <string>

#include "types/records.h"

inline void Llena_Dibujo_Grande(u_Velmora1& d, double desplaza = 0) {
    const int np = 1'000'000, nt = 2'000'000, nl = 100'000, nx = 10'000;
    d.CLASE = "PLANTA";
    auto& p = d.Pt;
    p.nPtos = np;
    p.Nmb.ReDim(np); p.X.ReDim(np); p.Y.ReDim(np); p.z.ReDim(np);
    p.Codigo.ReDim(np); p.Inform.ReDim(np); p.CapaP.ReDim(np);
    for (int i = 1; i <= np; ++i) {
        p.Nmb[i] = std::to_string(i);
        p.X[i] = 400000.0 + i * 0.37 + desplaza;
        p.Y[i] = 4500000.0 + (i % 1000) * 0.41;
        p.z[i] = 600.0 + (i % 97) * 0.01;
        p.Codigo[i] = (i % 10) ? "TN" : "BORDE";
        // Cycles through layers 1 to 5, which nocap below has to cover.
        p.CapaP[i] = static_cast<std::int16_t>(i % 5 + 1);
    }
    d.Tr.NoTri = nt;
    d.Tr.V1.ReDim(nt); d.Tr.V2.ReDim(nt); d.Tr.V3.ReDim(nt);
    // NoTri is the last index, so slot 0 is filled too. The modulo keeps corners within 1..np: t =
    // 999999 gives 1000000, 1 and 7.
    for (int t = 0; t <= nt; ++t) {
        d.Tr.V1[t] = t % np + 1; d.Tr.V2[t] = (t + 1) % np + 1; d.Tr.V3[t] = (t + 7) % np + 1;
    }
    d.Cn.NoPoli = nl;
    d.Cn.Cn.ReDim(nl);
    for (int l = 1; l <= nl; ++l) {
        auto& c = d.Cn.Cn[l];
        c.nVer = 10;
        c.Ver.ReDim(10);
        // Wraps at the end: l = 100000, v = 10 gives point 11.
        for (int v = 1; v <= 10; ++v) c.Ver[v] = (l * 10 + v) % np + 1;
        c.Capa = 1;
    }
    d.TeX.NoTex = nx;
    d.TeX.TeX.ReDim(nx);
    for (int t = 1; t <= nx; ++t) {
        d.TeX.TeX[t].Text = "Texto " + std::to_string(t);
        d.TeX.TeX[t].CAP = 1;
        d.TeX.TeX[t].X1 = t;
    }
    d.Cp.nocap = 5;
    d.Cp.Capas.ReDim(5);
    for (int c = 1; c <= 5; ++c) d.Cp.Capas[c].Nombre = "Capa" + std::to_string(c);
    d.Pr.Zm.Def_Vert = 1;
    d.Pr.Zm.EE = 1;
}
