// The smoothed contours' redraw: turned to pixels on worker threads, it
// paints the picture the one-thread redraw paints and that of each line
// drawn whole through all its points, fine and master lines, long and short.
#include <gtest/gtest.h>

#include <QImage>

#include <cmath>
#include <vector>

#include "app/core/model/estado.h"
#include "app/render/curvado_suavizado.h"
#include "app/render/teselas_planta.h"
#include "app/render/tests/comun.h"
#include "platform/gdi/gdi_qt.h"

namespace {

namespace gdi = vlm::platform;
using vlm::render::Teselas_Planta;

class CurvadoSuavizado : public vlm::test_render::Render {
protected:
    void TearDown() override {
        Teselas_Planta = {};
        Render::TearDown();
    }
};

TEST_F(CurvadoSuavizado, OnThreadsPaintsTheOneThreadPicture) {
    auto& D = Dibujo_Actual;
    D.Tr.NoTri = 0;
    D.Tr.V1.ReDim(0), D.Tr.V2.ReDim(0), D.Tr.V3.ReDim(0);
    D.Tri.Contorno = 1;  // every line white
    auto& C = D.Cv;
    const int lineas = 300;
    C.NoCurvas = lineas;
    C.Cv.ReDim(lineas);
    for (int i = 1; i <= lineas; ++i) {
        auto& L = C.Cv[static_cast<std::size_t>(i)];
        // Dense samples (many on one pixel), a spiral from the middle.
        const int n = 5 + (i * 37) % 400;
        L.Ver.ReDim(n);
        for (int k = 0; k <= n; ++k) {
            const double a = 0.01 * k + i, r = 0.05 * k + i % 40;
            L.Ver.pon(static_cast<std::size_t>(k), {200 + r * std::cos(a), 150 + r * std::sin(a), 10.0 + i % 7});
        }
        L.nVer = i % 50 == 0 ? 1 : n;  // a few too short to draw
        L.Maest = i % 5 == 0 ? VTrue : VFalse;
    }
    QImage r[3];
    for (int pasada = 0; pasada < 3; ++pasada) {
        Teselas_Planta.Hilos = pasada == 0 ? 1 : 3;
        gdi::Superficie_Imagen s(400, 300);
        s.BackColor = 0;
        s.Cls();
        if (pasada < 2) {
            vlm::render::Dibuja_Curvado_Suavizado(s);
        } else {
            for (int i = 1; i <= lineas; ++i) {
                const auto& L = C.Cv[static_cast<std::size_t>(i)];
                if (L.nVer <= 1) continue;
                std::vector<gdi::POINTAPI> p;
                for (int k = 0; k <= L.nVer; ++k)
                    p.push_back({vlm::Pantalla_X(L.Ver[k].X), vlm::Pantalla_Y(L.Ver[k].Y)});
                s.DrawWidth = es_cierto(L.Maest) ? 2 : 1;
                s.ForeColor = 0xFFFFFF;
                s.Polyline(p.data(), static_cast<std::int32_t>(p.size()));
            }
        }
        r[pasada] = s.Imagen().copy();
    }
    int pintados = 0;
    for (int y = 0; y < 300; ++y)
        for (int x = 0; x < 400; ++x) pintados += r[0].pixel(x, y) != r[0].pixel(0, 0);
    EXPECT_GT(pintados, 2000);
    EXPECT_TRUE(r[0] == r[1]);
    EXPECT_TRUE(r[0] == r[2]);
}

}  // namespace
