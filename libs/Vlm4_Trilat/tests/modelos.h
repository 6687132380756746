#pragma once
// Small terrain models for the library's tests: a jittered grid split into
// triangles (always a valid triangulation), with a smooth height field.
#include <cmath>
#include <cstdint>
#include <random>

#include "types/records.h"

namespace vlm::trilat::prueba {

struct Modelo {
    std::int32_t nPun = 0;
    VArray<double> X, Y, Z;
    std::int32_t nTri = -1;
    VArray<std::int32_t> V1, V2, V3;
    double zmin = 0, zmax = 0;
};

// nx × ny points at spacing d from (x0, y0), each moved by up to ±jit·d.
template <class F>
Modelo Malla(int nx, int ny, double d, double x0, double y0, double jit, unsigned semilla, F altura) {
    Modelo m;
    std::mt19937_64 g(semilla);
    std::uniform_real_distribution<double> u(-jit, jit);
    m.nPun = nx * ny;
    m.X.ReDim(m.nPun);
    m.Y.ReDim(m.nPun);
    m.Z.ReDim(m.nPun);
    m.zmin = 1e300;
    m.zmax = -1e300;
    auto id = [&](int i, int j) { return j * nx + i + 1; };
    for (int j = 0; j < ny; ++j)
        for (int i = 0; i < nx; ++i) {
            const int p = id(i, j);
            m.X[p] = x0 + (i + u(g)) * d;
            m.Y[p] = y0 + (j + u(g)) * d;
            m.Z[p] = altura(m.X[p] - x0, m.Y[p] - y0);
            m.zmin = std::min(m.zmin, m.Z[p]);
            m.zmax = std::max(m.zmax, m.Z[p]);
        }
    const std::int32_t nt = 2 * (nx - 1) * (ny - 1);
    m.V1.ReDim(nt - 1);
    m.V2.ReDim(nt - 1);
    m.V3.ReDim(nt - 1);
    std::int32_t t = 0;
    for (int j = 0; j + 1 < ny; ++j)
        for (int i = 0; i + 1 < nx; ++i) {
            const bool diag = ((i + j) & 1) != 0;
            const int a = id(i, j), b = id(i + 1, j), c = id(i + 1, j + 1), e = id(i, j + 1);
            if (diag) {
                m.V1[t] = a, m.V2[t] = b, m.V3[t] = c, ++t;
                m.V1[t] = a, m.V2[t] = c, m.V3[t] = e, ++t;
            } else {
                m.V1[t] = a, m.V2[t] = b, m.V3[t] = e, ++t;
                m.V1[t] = b, m.V2[t] = c, m.V3[t] = e, ++t;
            }
        }
    m.nTri = nt - 1;
    return m;
}

inline double Colinas(double x, double y) {
    return 10 + 5 * std::sin(x / 3.1) * std::cos(y / 4.3) + 0.21 * x + 2 * std::sin((x + y) / 7.7);
}

}  // namespace vlm::trilat::prueba
