/*
 * Turns the solid polylines of the current drawing into triangles of its terrain model and into
 * coloured faces appended to the caller's list. Polylines on inactive layers are passed over.
 * Four-cornered outlines are split here directly; larger ones go through the general
 * triangulation, and the triangles it adds are read back as faces.
 */
#include "app/roads/secciones/caras_solidos.h"

#include "app/core/entities/comun.h"
#include "app/core/model/estado.h"
#include "app/terrain/clasico.h"

using vlm::entidades::en;

namespace {

constexpr std::int32_t kSolido = -71;

// A count of -1 is treated as none, so the first triangle goes to slot 1. The arrays roughly
// double when full: a bound of 10 grows to 21.
void añade_triangulo(std::int32_t a, std::int32_t b, std::int32_t c) {
    auto& T = Dibujo_Actual.Tr;
    const std::int32_t n = std::max(T.NoTri, 0) + 1;
    if (T.V1.UBound() < n) {
        const std::int32_t m = std::max(n, 2 * T.V1.UBound() + 1);
        T.V1.ReDimPreserve(m), T.V2.ReDimPreserve(m), T.V3.ReDimPreserve(m);
    }
    T.V1[static_cast<std::size_t>(n)] = a;
    T.V2[static_cast<std::size_t>(n)] = b;
    T.V3[static_cast<std::size_t>(n)] = c;
    T.NoTri = n;
}

// Callers pass four indexes; a triangle repeats its first as the fourth corner.
Cara_3D cara(std::initializer_list<std::int32_t> puntos, const udt_capa& capa) {
    const auto& P = Dibujo_Actual.Pt;
    Cara_3D f;
    int i = 0;
    for (std::int32_t p : puntos) {
        f.X[i] = en(P.X, p), f.Y[i] = en(P.Y, p), f.Z[i] = en(P.z, p);
        ++i;
    }
    f.color = capa.Color;
    f.capa = capa.Nombre;
    return f;
}

}  // namespace

void Crea_Cara3D(std::int32_t& antes, bool /*dxf*/, std::vector<Cara_3D>& caras) {
    auto& d = Dibujo_Actual;
    // Read before the next line changes it, so an empty model reports 0 and not -1.
    antes = d.Tr.NoTri;
    // Left at 0, the read-back loop below would run once over slot 0 even if no triangle had been
    // added.
    if (d.Tr.NoTri == 0) d.Tr.NoTri = -1;
    vlm::entidades::atrapa("Crea_Cara3D - Error nº ", [&] {
        const std::int32_t n = d.Cn.NoPoli;
        for (std::int32_t p = 1; p <= n; ++p) {
            const udt_Conexion& c = en(d.Cn.Cn, p);
            if (c.Ver.UBound() < 0 || c.Ver[0] != kSolido) continue;
            if (c.Capa < 0 || c.Capa > d.Cp.Capas.UBound()) continue;
            const udt_capa& capa = d.Cp.Capas[static_cast<std::size_t>(c.Capa)];
            if (capa.activa == VFalse) continue;
            // The fifth vertex is not read. The quad is cut along the diagonal from a to e, but
            // yields a single face.
            if (c.nVer == 5) {
                const std::int32_t a = en(c.Ver, 1), b = en(c.Ver, 2), e = en(c.Ver, 3), f = en(c.Ver, 4);
                añade_triangulo(a, b, e);
                añade_triangulo(a, e, f);
                caras.push_back(cara({a, b, e, f}, capa));
            } else if (c.nVer >= 6) {
                // The triangulation appends after the last triangle, or
                // starts at slot 0 when the model holds none.
                const std::int32_t desde = d.Tr.NoTri > 0 ? d.Tr.NoTri + 1 : 0;
                MDT_Pol(p, true, 0, 0);
                for (std::int32_t t = desde; t <= d.Tr.NoTri; ++t) {
                    const std::int32_t a = en(d.Tr.V1, t);
                    caras.push_back(cara({a, en(d.Tr.V2, t), en(d.Tr.V3, t), a}, capa));
                }
            }
        }
    });
}
