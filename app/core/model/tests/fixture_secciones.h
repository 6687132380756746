#pragma once
// The store of the typical-section, box-cut and earthwork tests: polylines
// of a type code (typical section -500, grade line -400, axes) drawn into
// the store's drawings, and the box-cut's settings on the project data
// record.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "app/core/entities/puntos.h"
#include "app/core/model/clases.h"
#include "app/core/model/dibujos.h"
#include "app/core/model/tests/fixture_modelo.h"

namespace vlm::test_modelo {

// What the points of a polyline carry besides their place, and its colour.
struct Puntos_Polilinea {
    std::vector<std::string> nombres{}, codigos{};  // by vertex, when given
    std::int32_t col = 0;
};

struct Almacen_Secciones : Modelo {
    // Store drawing i made current, with a polyline of type code tipo
    // through the (x, y) points, and stored back; the polyline's number.
    static std::int32_t pon(std::int32_t i, const std::vector<std::pair<double, double>>& v, std::int32_t tipo,
                            const Puntos_Polilinea& p = {}) {
        M_Dibujo_Pon(i, true);
        auto& d = Dibujo_Actual;
        if (d.Cp.nocap < 1) {
            d.Cp.nocap = 1;
            d.Cp.Capas.ReDim(1);
            d.Capa_Actual = 1;
        }
        VArray<std::int32_t> l;
        l.ReDim(static_cast<std::int32_t>(v.size()));
        for (std::size_t k = 0; k < v.size(); ++k) {
            Punto_crea(k < p.nombres.size() ? p.nombres[k] : "", v[k].first, v[k].second, 0,
                       k < p.codigos.size() ? p.codigos[k] : "", 1);
            l[k + 1] = d.Pt.nPtos;
        }
        Pol_crea_Indices(static_cast<std::int32_t>(v.size()), l);
        auto& c = d.Cn.Cn[static_cast<std::size_t>(d.Cn.NoPoli)];
        c.Ver[0] = tipo;
        c.col = p.col;
        Haz_Dibujo_Actual();
        return d.Cn.NoPoli;
    }
    // The texts of the project data record, its box-cut settings (text 120)
    // read from there, with that topsoil clearing depth.
    static auto& datos(double desbroce = 0) {
        Busca_Datos1("");
        auto& T = Dibujos.D[static_cast<std::size_t>(Indice_Datos1)].TeX.TeX;
        T[120].X1 = -1;
        T[120].Anch_R = desbroce;
        return T;
    }
};

}  // namespace vlm::test_modelo
