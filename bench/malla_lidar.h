#pragma once
// The LiDAR-sized lattice some benchmarks share: lado x lado points into the
// current drawing (their place, height and layer from `punto`, called with
// the point's number and its column and row) and the model of two triangles
// a cell, in row order.
#include <cstddef>
#include <cstdint>
#include <string>

#include "app/core/model/estado.h"

namespace vlm::bench {

template <class Punto>
inline void Malla_Lidar(int lado, Punto&& punto) {
    auto& D = Dibujo_Actual;
    auto& P = D.Pt;
    const int n = lado * lado;
    P.nPtos = n;
    P.Nmb.ReDim(n), P.X.ReDim(n), P.Y.ReDim(n), P.z.ReDim(n), P.Codigo.ReDim(n), P.Inform.ReDim(n);
    P.CapaP.ReDim(n);
    for (int j = 0; j < lado; ++j)
        for (int i = 0; i < lado; ++i) punto(static_cast<std::size_t>(j * lado + i + 1), i, j);
    auto& T = D.Tr;
    T.NoTri = static_cast<std::int32_t>(2LL * (lado - 1) * (lado - 1) - 1);
    T.V1.ReDim(T.NoTri), T.V2.ReDim(T.NoTri), T.V3.ReDim(T.NoTri);
    std::size_t t = 0;
    for (int j = 0; j + 1 < lado; ++j)
        for (int i = 0; i + 1 < lado; ++i) {
            const std::int32_t a = j * lado + i + 1;
            T.V1[t] = a, T.V2[t] = a + 1, T.V3[t] = a + lado + 1, ++t;
            T.V1[t] = a, T.V2[t] = a + lado + 1, T.V3[t] = a + lado, ++t;
        }
}

// The five layers of their own colours the LiDAR drawings file their points
// on, in squares of 200 columns and rows (Capa_Lidar).
inline void Capas_Lidar() {
    auto& C = Dibujo_Actual.Cp;
    C.nocap = 5;
    C.Capas.ReDim(5);
    const std::int32_t colores[5] = {0x00FFFF, 0x00FF00, 0xFF8000, 0x8080FF, 0xFFFFFF};
    for (int c = 1; c <= 5; ++c) {
        C.Capas[c].Nombre = "Capa" + std::to_string(c);
        C.Capas[c].activa = VTrue;
        C.Capas[c].Color = colores[c - 1];
    }
}
inline std::int16_t Capa_Lidar(int i, int j) { return static_cast<std::int16_t>(1 + (i / 200 + j / 200) % 5); }

}  // namespace vlm::bench
