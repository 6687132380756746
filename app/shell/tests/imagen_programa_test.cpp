// The polylines of the shipped examples in the program's own redraw: the
// picture the view keeps, looked at where each polyline's segments fall on
// the screen, after opening and after the commands that draw other things
// in between (a sheet of sections, the terrain model, contours, a profile,
// the 3D view and back).
#include <QImage>
#include <fstream>
#include <string>

#include "app/commands/motor/estado_interaccion.h"
#include "app/shell/tests/programa_comun.h"
#include "common/registro.h"
#include "libs/Vlm4_Printer/f_Tril.h"
#include "vlm_test/modal.h"

namespace {

struct Imagen_Programa : Programa_Fixture {
    explicit Imagen_Programa(const char* ejemplo = "Plataforma 01.vel") : Programa_Fixture(ejemplo) {}
    // The scale bar and the colour scale off, as a user may leave them: they
    // sit over the drawing, where they would hide stretches of polyline.
    void SetUp() override {
        R_Grabar_un_dato_en_Win("Velmora", "Inicio", "Escal_grafica", std::string_view("False"));
        R_Grabar_un_dato_en_Win("Velmora", "Inicio", "Escal_Color", std::string_view("False"));
        Programa_Fixture::SetUp();
    }

    // The share of the points a quarter, half and three quarters along each
    // segment of polyline `pol` (those well inside the view and long enough
    // to tell) that have a pixel of the polyline's colour within 2 pixels;
    // -1 when no segment can be looked at.
    static double trazada(std::int32_t pol) {
        const auto& d = Dibujo_Actual;
        const auto& c = d.Cn.Cn[static_cast<std::size_t>(pol)];
        const std::int32_t color = c.col > 0 ? c.col : d.Cp.Capas[static_cast<std::size_t>(c.Capa)].Color;
        const QRgb buscado = qRgb(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
        const QImage im = imagen();
        const QRect dentro = im.rect().adjusted(3, 3, -3, -3);
        int vistos = 0, hallados = 0;
        for (std::int32_t k = 1; k < c.nVer; ++k) {
            const auto a = static_cast<std::size_t>(c.Ver[static_cast<std::size_t>(k)]);
            const auto b = static_cast<std::size_t>(c.Ver[static_cast<std::size_t>(k + 1)]);
            const QPoint pa(vlm::Pantalla_X(d.Pt.X[a]), vlm::Pantalla_Y(d.Pt.Y[a]));
            const QPoint pb(vlm::Pantalla_X(d.Pt.X[b]), vlm::Pantalla_Y(d.Pt.Y[b]));
            if ((pb - pa).manhattanLength() < 16) continue;
            for (const double t : {0.25, 0.5, 0.75}) {
                const QPoint p(vlm::Pantalla_X(d.Pt.X[a] + t * (d.Pt.X[b] - d.Pt.X[a])),
                               vlm::Pantalla_Y(d.Pt.Y[a] + t * (d.Pt.Y[b] - d.Pt.Y[a])));
                if (!dentro.contains(p)) continue;
                ++vistos;
                bool hay = false;
                for (int dy = -2; dy <= 2 && !hay; ++dy)
                    for (int dx = -2; dx <= 2 && !hay; ++dx) hay = im.pixel(p.x() + dx, p.y() + dy) == buscado;
                hallados += hay ? 1 : 0;
            }
        }
        return vistos ? double(hallados) / vistos : -1;
    }
    // Every polyline of the current drawing drawn in its colour along its
    // segments (a point or a text drawn over one spot is allowed for).
    static void polilineas_dibujadas() {
        const std::int32_t n = Dibujo_Actual.Cn.NoPoli;
        ASSERT_GT(n, 0);
        for (std::int32_t i = 1; i <= n; ++i) {
            const double t = trazada(i);
            ASSERT_GE(t, 0) << "polyline " << i << " is not in view";
            EXPECT_GE(t, 0.8) << "polyline " << i;
        }
    }
};

struct Imagen_Ejemplo : Imagen_Programa, ::testing::WithParamInterface<const char*> {
    Imagen_Ejemplo() : Imagen_Programa(GetParam()) {}
};

// Opened, and again after each zoom extents: a redraw after one that drew
// the points' dots still draws the polylines.
TEST_P(Imagen_Ejemplo, SusPolilineasSeVenAlAbrirYTrasCadaRedibujo) {
    {
        SCOPED_TRACE("opened");
        polilineas_dibujadas();
    }
    for (int i = 1; i <= 2; ++i) {
        SCOPED_TRACE("zoom extents " + std::to_string(i));
        orden("1814");
        polilineas_dibujadas();
    }
}

INSTANTIATE_TEST_SUITE_P(Ejemplos, Imagen_Ejemplo, ::testing::Values("Plataforma 01.vel", "Acotaciones.vel"));

TEST_F(Imagen_Programa, ElBordeSigueDibujadoTrasLaHojaElModeloLasCurvasUnPerfilYEl3D) {
    const std::int32_t plano = Dibujos.a;
    ASSERT_EQ(Dibujos.D[static_cast<std::size_t>(plano)].CLASE, "PLANTA");
    auto comprueba = [&](const char* tras) {
        SCOPED_TRACE(tras);
        ASSERT_EQ(Dibujos.a, plano);
        polilineas_dibujadas();
        orden("1814");
        polilineas_dibujadas();
    };

    // Two sections read from a file, their sheet, then the plan again from the tree.
    const auto tra = carpeta.path() / "secciones.tra";
    std::ofstream(tra, std::ios::binary) << "100 -5 20.1 T\r\n100 0 20.4 E\r\n100 5 20.2 T\r\n120 -5 21.0\r\n"
                                            "120 5 21.3\r\n";
    guion.ficheros.push_back(tra.string());
    orden("4215");
    const std::int32_t antes = Dibujos.N;
    orden("5402");
    ASSERT_EQ(Dibujos.N, antes + 1);
    ASSERT_EQ(Dibujos.D[static_cast<std::size_t>(Dibujos.a)].CLASE, "PLANOS");
    elige(plano);
    comprueba("a sheet of sections");

    vlm::test::responde<f_Tril>([](f_Tril& f) { f.Aceptar(); }, [] { orden("2611"); });
    ASSERT_GT(Dibujo_Actual.Tr.NoTri, 0);
    comprueba("the terrain model");

    orden("2711");
    ASSERT_GT(Dibujo_Actual.Cv.NoCurvas, 0);
    comprueba("the contours");

    // The profile of the boundary, picked by the middle of its first side.
    const auto& d = Dibujo_Actual;
    const auto& borde = d.Cn.Cn[1];
    const auto a = static_cast<std::size_t>(borde.Ver[1]), b = static_cast<std::size_t>(borde.Ver[2]);
    orden("4203");
    ASSERT_EQ(vlm::ordenes::interaccion().Orden_Actual, "Perfi_Poli");
    clic(*w, (d.Pt.X[a] + d.Pt.X[b]) / 2, (d.Pt.Y[a] + d.Pt.Y[b]) / 2);
    EXPECT_TRUE(vlm::ordenes::interaccion().Orden_Actual.empty());
    comprueba("a profile");

    orden("8801");
    ASSERT_TRUE(Vista_3D.Activa);
    orden("8801");
    ASSERT_FALSE(Vista_3D.Activa);
    comprueba("the 3D view and back");
}

}  // namespace
