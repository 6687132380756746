/*
 * Finds which points hold the largest and smallest X, Y and Z and shows them in a property window.
 * Two passes, over the points and then over the polyline vertices, feed the same six indices
 * through one lambda, so both sources compete on equal terms. The report is built after both
 * passes and reads the coordinates back through those indices.
 */
#include "app/core/entities/extremos.h"

#include <string>

#include "app/core/entities/comun.h"
#include "app/core/model/estado.h"
#include "common/texto.h"
#include "libs/Vlm4_prop/c_prop1.h"

using vlm::entidades::en;

void Ver_MaximosyMinimos() {
    // Names the phase reached, so that the message in the catch tells where the run failed.
    const char* paso = "";
    try {
        auto& d = Dibujo_Actual;
        const auto& p = d.Pt;
        d.Zm.PasaMaxMin = VTrue;
        std::int32_t mx = 0, my = 0, mz = 0, nx = 0, ny = 0, nz = 0;
        bool hay = false;
        // The first index taken seeds all six extremes, which avoids an artificial starting value.
        // The strict comparisons then leave the earlier index in place on a tie.
        auto toma = [&](std::int32_t i) {
            const double x = en(p.X, i), y = en(p.Y, i), z = en(p.z, i);
            if (!hay) {
                mx = my = mz = nx = ny = nz = i;
                hay = true;
                return;
            }
            if (x > p.X[static_cast<std::size_t>(mx)]) mx = i;
            if (x < p.X[static_cast<std::size_t>(nx)]) nx = i;
            if (y > p.Y[static_cast<std::size_t>(my)]) my = i;
            if (y < p.Y[static_cast<std::size_t>(ny)]) ny = i;
            if (z > p.z[static_cast<std::size_t>(mz)]) mz = i;
            if (z < p.z[static_cast<std::size_t>(nz)]) nz = i;
        };
        auto encendida = [&](std::int32_t c) { return en(d.Cp.Capas, c).activa == VTrue; };
        paso = "1";
        for (std::int32_t i = 1; i <= p.nPtos; ++i)
            if (encendida(en(p.CapaP, i))) toma(i);
        paso = "2";
        if (d.Pols.DibujaPol == 1) {
            for (std::int32_t k = 1; k <= d.Cn.NoPoli; ++k) {
                const udt_Conexion& c = en(d.Cn.Cn, k);
                // The polyline's own layer decides here, so a vertex counts even when its point
                // lies on a layer that is off.
                if (!encendida(c.Capa)) continue;
                for (std::int32_t v = 1; v <= c.nVer; ++v) toma(en(c.Ver, v));
            }
        }
        paso = "3";
        // With nothing counted the indices are still 0, and hay keeps them from being read as
        // points.
        auto val = [&](const VArray<double>& a, std::int32_t i) { return hay ? S_FM0(en(a, i), 3, 20) : std::string(); };
        auto dif = [&](const VArray<double>& a, std::int32_t i, std::int32_t j) {
            return hay ? S_FM0(en(a, i) - en(a, j), 3, 20) : std::string();
        };
        auto nº = [](std::int32_t i) { return " (nº " + vlm::texto_de(i) + ")"; };
        c_Prop1 r;
        r.Caption = "Valores máximos y mínimos:";
        r.Add(p5_Encabez, "Máximos");
        r.Add(p0_Texto__, "  en X" + nº(mx), val(p.X, mx));
        r.Add(p0_Texto__, "  en Y" + nº(my), val(p.Y, my));
        r.Add(p0_Texto__, "  en Z" + nº(mz), val(p.z, mz));
        r.Add(p5_Encabez, "Mínimos");
        r.Add(p0_Texto__, "  en X" + nº(nx), val(p.X, nx));
        r.Add(p0_Texto__, "  en Y" + nº(ny), val(p.Y, ny));
        r.Add(p0_Texto__, "  en Z" + nº(nz), val(p.z, nz));
        r.Add(p5_Encabez, "Diferencias");
        // Maximum minus minimum on one axis: 120.5 and 100.25 make a difference of 20.25.
        r.Add(p0_Texto__, "  en X ", dif(p.X, mx, nx));
        r.Add(p0_Texto__, "  en Y ", dif(p.Y, my, ny));
        r.Add(p0_Texto__, "  en Z ", dif(p.z, mz, nz));
        r.Show();
    } catch (...) {
        vlm::entidades::informa(std::string("Ver_MaximosyMinimos ") + paso + " - Error nº ", std::current_exception());
    }
}
