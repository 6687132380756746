/*
 * Fills the global Dibujo_Actual directly with layers, points, polylines and a triangle model.
 * dibujo_vacio comes first because it resets the state; points are then added before the polylines
 * and triangles that refer to them by number. Points and polylines count from 1, with slot 0 as
 * padding, while triangles fill their arrays from 0. triangulos_ccw reads the model back as
 * 0-based corners.
 */
#pragma once
// Building a current drawing for the terrain tests.
#include <cstdint>
#include <vector>

#include "app/core/model/estado.h"
#include "app/terrain/mdt.h"
#include "app/terrain/tests/conjuntos.h"

namespace vlm::terreno::prueba {

// Empty drawing with layers 0..2 (1 on, 2 off), polylines drawn.
inline void dibujo_vacio() {
    vlm::Estado_Reinicia();
    Reinicia_MDT();
    auto& D = Dibujo_Actual;
    D.Cp.nocap = 2;
    D.Cp.Capas.ReDim(2);
    D.Cp.Capas[0].activa = VTrue;
    D.Cp.Capas[1].activa = VTrue;
    D.Cp.Capas[2].activa = VFalse;
    D.Pols.DibujaPol = 1;
    // NoTri is the index of the last triangle, not a count: -1 means none, and two triangles give
    // 1.
    D.Tr.NoTri = -1;
    D.Tr.V1.ReDim(0);
    D.Tr.V2.ReDim(0);
    D.Tr.V3.ReDim(0);
}

// The first call creates slot 0 in each array, so the numbers returned start at 1 and equal nPtos.
inline std::int32_t pon_punto(double x, double y, double z = 1, std::int16_t capa = 1) {
    auto& P = Dibujo_Actual.Pt;
    if (P.X.empty()) {
        P.Nmb.ReDim(0);
        P.X.ReDim(0);
        P.Y.ReDim(0);
        P.z.ReDim(0);
        P.Codigo.ReDim(0);
        P.Inform.ReDim(0);
        P.CapaP.ReDim(0);
    }
    ++P.nPtos;
    P.Nmb.push_back(std::to_string(P.nPtos));
    P.X.push_back(x);
    P.Y.push_back(y);
    P.z.push_back(z);
    P.Codigo.push_back("");
    P.Inform.push_back("");
    P.CapaP.push_back(capa);
    return P.nPtos;
}

inline void pon_nube(const Nube& c) {
    for (std::size_t i = 0; i < c.x.size(); ++i) pon_punto(c.x[i], c.y[i], c.z[i]);
}

inline std::int32_t pon_polilinea(const std::vector<std::int32_t>& v, std::int32_t tipo = 0, std::int32_t capa = 1) {
    auto& C = Dibujo_Actual.Cn;
    if (C.Cn.empty()) C.Cn.ReDim(0);
    udt_Conexion c;
    c.nVer = std::int32_t(v.size());
    c.Ver.ReDim(c.nVer);
    // Slot 0 carries the type and the vertices follow: {4, 5} is stored as {tipo, 4, 5} with nVer
    // 2.
    c.Ver[0] = tipo;
    for (std::size_t i = 0; i < v.size(); ++i) c.Ver[i + 1] = v[i];
    c.Capa = capa;
    C.Cn.push_back(c);
    C.NoPoli = C.Cn.UBound();
    return C.NoPoli;
}

inline void pon_triangulos(const std::vector<std::array<std::int32_t, 3>>& t) {
    auto& Tr = Dibujo_Actual.Tr;
    Tr.NoTri = std::int32_t(t.size()) - 1;
    Tr.V1.ReDim(Tr.NoTri);
    Tr.V2.ReDim(Tr.NoTri);
    Tr.V3.ReDim(Tr.NoTri);
    for (std::size_t i = 0; i < t.size(); ++i) {
        Tr.V1[i] = t[i][0];
        Tr.V2[i] = t[i][1];
        Tr.V3[i] = t[i][2];
    }
    MDT_Modificado();
}

// The valid triangles of the model, 0-based point indices, counter-clockwise
// in the drawing's scaled coordinates (for the validity checks).
inline std::vector<std::int32_t> triangulos_ccw(std::vector<std::int32_t>& xi, std::vector<std::int32_t>& yi) {
    const auto& P = Dibujo_Actual.Pt;
    const auto& Tr = Dibujo_Actual.Tr;
    xi.assign(std::size_t(P.nPtos), 0);
    yi.assign(std::size_t(P.nPtos), 0);
    // Needs at least one point, since point 1 is the origin. The subtraction is done in 64 bits,
    // so only the offset from that point has to fit in 32.
    const std::int64_t x0 = escala_01mm(P.X[1]), y0 = escala_01mm(P.Y[1]);
    for (std::int32_t i = 1; i <= P.nPtos; ++i) {
        xi[i - 1] = std::int32_t(escala_01mm(P.X[i]) - x0);
        yi[i - 1] = std::int32_t(escala_01mm(P.Y[i]) - y0);
    }
    std::vector<std::int32_t> t;
    for (std::int32_t k = 0; k <= Tr.NoTri; ++k) {
        std::int32_t a = Tr.V1[k] - 1, b = Tr.V2[k] - 1, c = Tr.V3[k] - 1;
        // A stored corner of 0 or less is negative here and marks a slot without a triangle.
        if (a < 0 || b < 0 || c < 0) continue;
        if (orienta(xi[a], yi[a], xi[b], yi[b], xi[c], yi[c]) < 0) std::swap(b, c);
        t.insert(t.end(), {a, b, c});
    }
    return t;
}

}  // namespace vlm::terreno::prueba
