// Command 4218 as the user reaches it: a plan polyline picked, its crossings
// with the section lines of the axis's cross-sections marked inside each
// section ("INTERS." point, circle and "X= Y=" label on the layer
// "Intersección"), the count told, and the marks shown by the redraw.
#include <QColor>
#include <QImage>

#include <array>
#include <string>
#include <vector>

#include "app/commands/motor/estado_interaccion.h"
#include "app/core/entities/puntos.h"
#include "app/core/entities/textos.h"
#include "app/core/model/almacen.h"
#include "app/core/model/dibujos.h"
#include "app/core/model/interaccion.h"
#include "app/shell/tests/programa_comun.h"
#include "app/shell/vista/vista_zoom.h"

namespace {

struct Cruces : Programa_Fixture {
    std::int32_t plano = 0;
    std::vector<std::int32_t> secciones;

    // Cross-sections of axis 1 across x = 10, 20, 30 (left end at y = 10,
    // right end at y = -10, terrain at the axis 101, 102, 103), each with a
    // terrain line and a first text 0.5 high; then the plan, current.
    void obra() {
        M_Añade_planta("Planta", false);
        plano = Dibujos.a;
        for (int k = 1; k <= 3; ++k) {
            M_Añade_planta("Perfil " + std::to_string(k), false);
            auto& r = Dibujos.D[Dibujos.a];
            r.CLASE = "PERFIL";
            r.Cb.CLASE = 1;
            r.Cb.Pk = 10.0 * k;
            r.Cb.XIzq = r.Cb.Xeje = r.Cb.XDch = 10.0 * k;
            r.Cb.YIzq = 10, r.Cb.Yeje = 0, r.Cb.YDrh = -10;
            r.Cb.ZEje = 100 + k;
            linea({{-10, 100.0 + k, 0}, {10, 100.0 + k, 0}});
            Crea_Texto("Perfil", -10, 95, 0, 0.5, "", 0, 0);
            Haz_Dibujo_Actual();
            secciones.push_back(Dibujos.a);
        }
        vlm::Haz_y_Lee(plano);
    }
    static std::int32_t linea(const std::vector<std::array<double, 3>>& v) {
        VArray<std::int32_t> l;
        l.ReDim(static_cast<std::int32_t>(v.size()));
        for (std::size_t k = 0; k < v.size(); ++k) {
            Punto_crea("", v[k][0], v[k][1], v[k][2], "", 0);
            l[k + 1] = Dibujo_Actual.Pt.nPtos;
        }
        Pol_crea_Indices(static_cast<std::int32_t>(v.size()), l);
        Dibujo_Actual.Pols.DibujaPol = 1;
        return Dibujo_Actual.Cn.NoPoli;
    }
    // The marks of a section: (offset, height, label) of each "INTERS." point.
    struct Marca {
        double d, z;
        std::string rotulo;
    };
    static std::vector<Marca> marcas(std::int32_t k) {
        const auto e = vlm::Entidades_de(k);
        std::vector<Marca> m;
        for (std::int32_t i = 1; i <= e.Pt.nPtos; ++i)
            if (e.Pt.Codigo[i] == "INTERS.") m.push_back({e.Pt.X[i], e.Pt.Y[i], ""});
        std::size_t j = 0;
        for (std::int32_t t = 1; t <= e.TeX.NoTex; ++t)
            if (e.TeX.TeX[t].Text.rfind("X=", 0) == 0 && j < m.size()) m[j++].rotulo = e.TeX.TeX[t].Text;
        return m;
    }
};

TEST_F(Cruces, LosCrucesDeLaPolilineaSeMarcanEnCadaTransversal) {
    obra();
    // A 2D polyline across the three sections, 4 m left of the axis, and a
    // 3D one across the second, 5 m right of it, rising from 50 to 60.
    linea({{5, 4, 0}, {35, 4, 0}});
    const std::int32_t en3d = linea({{15, -5, 50}, {25, -5, 60}});
    Zoom_Ventana(0, -20, 40, 20);
    pinta();

    orden("4218");
    ASSERT_EQ(vlm::ordenes::interaccion().Orden_Actual, "Poli_Intersecc_Transv");
    clic(*w, 20, 4);
    EXPECT_TRUE(mensaje_visto("Se han dibujado 3 intersecciones \r\nLa Poliíinea está en 2D y se ha puesto la cota del eje"));
    EXPECT_EQ(Dibujos.a, plano);
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        const auto m = marcas(secciones[k]);
        ASSERT_EQ(m.size(), 1u);
        EXPECT_NEAR(m[0].d, -4, 1e-9);
        EXPECT_NEAR(m[0].z, 101 + k, 1e-9);
        EXPECT_EQ(m[0].rotulo, "X=-4.000 Y=" + std::to_string(101 + k) + ".000");
    }

    orden("4218");
    clic(*w, 20, -5);
    ASSERT_TRUE(Dibujo_Actual.Cn.NoPoli >= en3d);
    EXPECT_TRUE(mensaje_visto("Se han dibujado 1 intersecciones "));
    const auto m = marcas(secciones[1]);
    ASSERT_EQ(m.size(), 2u);
    EXPECT_NEAR(m[1].d, 5, 1e-9);
    EXPECT_NEAR(m[1].z, 55, 1e-9);
    // The layer is reused by the second run, once in the drawing.
    const auto& capas = Dibujos.D[secciones[1]].Cp;
    int n = 0;
    for (std::int32_t i = 1; i <= capas.nocap; ++i) n += capas.Capas[i].Nombre == "Intersección";
    EXPECT_EQ(n, 1);

    // The section's own redraw shows the marks in red at the crossings.
    vlm::Haz_y_Lee(secciones[1]);
    Zoom_Ventana(-10, 50, 10, 110);
    if (auto& f = vlm::servicio_vista().Dibuja_Entidades) f();
    pinta();
    const QImage im = imagen();
    auto rojo_cerca = [&im](double X, double Y) {
        const int x = vlm::Pantalla_X(X), y = vlm::Pantalla_Y(Y);
        for (int dx = -6; dx <= 6; ++dx)
            for (int dy = -6; dy <= 6; ++dy)
                if (im.valid(x + dx, y + dy) && im.pixelColor(x + dx, y + dy) == QColor(255, 0, 0)) return true;
        return false;
    };
    EXPECT_TRUE(rojo_cerca(5, 55.125));
    EXPECT_TRUE(rojo_cerca(-4, 102.125));
    EXPECT_FALSE(rojo_cerca(0, 80));
}

TEST_F(Cruces, FueraDeUnaPlantaOSinTransversalesSeAvisa) {
    // No cross-section of the axis: told, nothing added.
    M_Añade_planta("Planta", false);
    linea({{5, 4, 0}, {35, 4, 0}});
    Zoom_Ventana(0, -20, 40, 20);
    pinta();
    const std::int32_t n = Dibujos.N;
    orden("4218");
    clic(*w, 20, 4);
    EXPECT_TRUE(mensaje_visto("No hay Perfiles Transversales"));
    EXPECT_EQ(Dibujos.N, n);
    // A polyline of a section drawing is not in a plan.
    Dibujos.D[Dibujos.a].CLASE = "PERFIL";
    orden("4218");
    clic(*w, 20, 4);
    EXPECT_TRUE(mensaje_visto("La polilínea no pertenece a una planta"));
}

}  // namespace
