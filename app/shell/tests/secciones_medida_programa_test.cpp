// A cross-section of a linear work measured against its typical section in
// the installed program: the regions, the frame and the label block with its
// volume lines (from the linear work's settings) drawn by the program's own
// redraw of the section drawing.
#include <QColor>
#include <QImage>

#include <string>
#include <utility>
#include <vector>

#include "app/core/entities/capas.h"
#include "app/core/entities/puntos.h"
#include "app/core/model/almacen.h"
#include "app/core/model/dibujos.h"
#include "app/roads/secciones/medida_seccion.h"
#include "app/shell/tests/programa_comun.h"
#include "app/shell/vista/vista_zoom.h"
#include "common/registro.h"

namespace {

using Programa = Programa_Fixture;

std::int32_t linea(const std::vector<std::pair<double, double>>& v, const char* inform) {
    VArray<std::int32_t> l;
    l.ReDim(static_cast<std::int32_t>(v.size()));
    for (std::size_t k = 0; k < v.size(); ++k) {
        Punto_crea("", v[k].first, v[k].second, 0, "", 1);
        Dibujo_Actual.Pt.Inform[Dibujo_Actual.Pt.nPtos] = inform;
        l[k + 1] = Dibujo_Actual.Pt.nPtos;
    }
    Pol_crea_Indices(static_cast<std::int32_t>(v.size()), l);
    return Dibujo_Actual.Cn.NoPoli;
}

void redibuja() {
    Zoom_Ventana(-50, -25, 25, 30);
    if (auto& f = vlm::servicio_vista().Dibuja_Entidades) f();
    Programa_Fixture::pinta();
}

// Pixels of the colour in the world rectangle (x1, y1)-(x2, y2).
int cuenta(const QImage& im, double x1, double y1, double x2, double y2, QColor color) {
    int n = 0;
    for (int x = vlm::Pantalla_X(x1); x <= vlm::Pantalla_X(x2); ++x)
        for (int y = vlm::Pantalla_Y(y2); y <= vlm::Pantalla_Y(y1); ++y)
            n += im.valid(x, y) && im.pixelColor(x, y) == color;
    return n;
}

TEST_F(Programa, LaSeccionMedidaMuestraSusRecintosYSuBloqueDeRotulos) {
    M_Añade_planta("Sección 0+020", false);
    auto& r = Dibujos.D[Dibujos.a];
    r.CLASE = "PERFIL";
    r.Cb.Pk = 20;
    r.Cb.ZTerr = 8;
    r.Cb.ZEje = 10;
    for (const char* n : {"Terreno", "Rasante", "Cotas"}) Capas_crea(n, true, 0xFFFFFF, 0, false, 0, true, false);
    ASSERT_GE(Dibujo_Actual.Cp.nocap, 3);
    // Terrain over a 2 m cut at the axis, filled on the right.
    linea({{-20, 10}, {0, 10}, {20, 8}}, "");
    std::int32_t s = linea({{-10, 10}, {-8, 8}, {8, 8}, {16, 12}}, "Rasante");
    Dibujo_Actual.Pols.DibujaPol = 1;
    Haz_Dibujo_Actual();
    redibuja();
    const QImage antes = imagen();
    ASSERT_FALSE(antes.isNull());

    R_Grabar_un_dato_en_Win("Velmora", "Clotoide", "Volúmenes", std::string_view("1"));
    R_Grabar_un_dato_en_Win("Velmora", "Clotoide", "Guitarra", std::string_view("1"));
    Secc_Acumulados_Reinicia(0);
    double cut = 0, fill = 0, veg = 0;
    Superf_Sec_Tipo(1, s, 0, cut, fill, veg, vlm::secciones::Opciones_Seccion_Obra());
    EXPECT_GT(cut, 20);
    EXPECT_GT(fill, 1);
    EXPECT_DOUBLE_EQ(Secc_Acumulados.Desm_Acu, cut * 20 / 2);
    Haz_Dibujo_Actual();
    redibuja();
    const QImage im = imagen();

    // The cut region in the cut colour (red), the fill one in the fill
    // colour (green), where nothing of those colours was before.
    const QColor rojo(255, 0, 0), verde(0, 255, 0);
    EXPECT_EQ(cuenta(antes, -7, 8.3, 7, 9.7, rojo), 0);
    EXPECT_GT(cuenta(im, -7, 8.3, 7, 9.7, rojo), 20);
    EXPECT_EQ(cuenta(antes, 13, 9.5, 15.5, 11, verde), 0);
    EXPECT_GT(cuenta(im, 13, 9.5, 15.5, 11, verde), 3);
    // The label block left of the section (its box and lines in white) and
    // the band under the datum, empty before.
    const double PC = 8 - 1 - 2;
    const QColor blanco(255, 255, 255);
    EXPECT_EQ(cuenta(antes, -44, PC, -22, PC + 17, blanco), 0);
    EXPECT_GT(cuenta(im, -43, PC + 1, -23, PC + 16, blanco), 50);
    EXPECT_EQ(cuenta(antes, -20, PC - 16, 20, PC - 6, blanco), 0);
    EXPECT_GT(cuenta(im, -20, PC - 16, 20, PC - 6, blanco), 50);
}

}  // namespace

namespace {

// Pixels of colour `color` on the pixel column of world X between two heights.
int en_columna(const QImage& im, double X, double y1, double y2, QColor color) {
    int n = 0;
    const int x = vlm::Pantalla_X(X);
    for (int y = vlm::Pantalla_Y(y2); y <= vlm::Pantalla_Y(y1); ++y) n += im.valid(x, y) && im.pixelColor(x, y) == color;
    return n;
}

TEST_F(Programa, UnaSeccionTipoMuestraSuEjeYSuTitulo) {
    M_Añade_planta("Calzada 2 carriles", false);
    Dibujos.D[Dibujos.a].CLASE = "SECCION";
    Capas_crea("Rasante", true, 0x00FFFF, 0, false, 0, true, false);
    const std::int32_t s = linea({{-6, 0}, {-5, 0.2}, {5, 0.2}, {6, 0}}, "");
    Dibujo_Actual.Cn.Cn[s].Ver[0] = -500;
    Dibujo_Actual.Pols.DibujaPol = 1;
    Haz_Dibujo_Actual();
    Zoom_Ventana(-8, -4, 8, 4);
    if (auto& f = vlm::servicio_vista().Dibuja_Entidades) f();
    pinta();
    const QImage im = imagen();
    ASSERT_FALSE(im.isNull());
    const auto& z = Dibujo_Actual.Zm;
    // The dash-dot axis, three pixels wide, between the extents' bottom and
    // 1.5 under their top, in white on the dark background; nothing of it
    // beside the axis.
    const QColor blanco(255, 255, 255);
    const int alto = vlm::Pantalla_Y(z.MinY) - vlm::Pantalla_Y(z.MaxY - 1.5);
    for (double dx : {0.0, 1.0, -1.0}) {
        const double X = dx * z.EE;  // one pixel to each side
        EXPECT_GT(en_columna(im, X, z.MinY, -0.5, blanco), alto / 4) << dx;
    }
    EXPECT_EQ(en_columna(im, 3, z.MinY, -0.5, blanco), 0);
    // The title above the axis: "SECCIÓN " and the name in capitals.
    int titulo = 0;
    for (double X = -3; X <= 6; X += z.EE) titulo += en_columna(im, X, z.MaxY - 1, z.MaxY - 0.3, blanco);
    EXPECT_GT(titulo, 20);
}

}  // namespace

namespace {

// The redraw of a typical section paints the crossfall on each side of its
// crown and stores nothing: a section whose top vertex lies off the axis,
// drawn the same, shows no such label.
TEST_F(Programa, ElRedibujoDeUnaSeccionTipoPintaLasPendientesDeSuCorona) {
    M_Añade_planta("Calzada con bombeo", false);
    Dibujos.D[Dibujos.a].CLASE = "SECCION";
    Capas_crea("Rasante", true, 0x00FFFF, 0, false, 0, true, false);
    const std::int32_t s = linea({{-6, -0.1}, {-5, -0.1}, {0, 0}, {5, -0.1}, {6, -0.1}}, "");
    Dibujo_Actual.Cn.Cn[s].Ver[0] = -500;
    Dibujo_Actual.Pols.DibujaPol = 1;
    Haz_Dibujo_Actual();
    const std::int32_t corona = Dibujo_Actual.Cn.Cn[s].Ver[3];
    auto vista = [&](double x_corona) {
        Dibujo_Actual.Pt.X[corona] = x_corona;
        Zoom_Ventana(-8, -3, 8, 3);
        if (auto& f = vlm::servicio_vista().Dibuja_Entidades) f();
        pinta();
        return imagen();
    };
    const u_Texto textos = Dibujo_Actual.TeX;
    const QImage con = vista(0);
    // The labels pass through text slot 0, given back as it was.
    EXPECT_EQ(Dibujo_Actual.TeX, textos);
    const QImage sin = vista(0.05);
    ASSERT_FALSE(con.isNull());
    ASSERT_FALSE(sin.isNull());
    // Light pixels of the white labels over each side, clear of the axis,
    // where the section without a crown is dark.
    auto solo_en = [&](double x1, double x2) {
        int n = 0;
        for (int x = vlm::Pantalla_X(x1); x <= vlm::Pantalla_X(x2); ++x)
            for (int y = vlm::Pantalla_Y(1); y <= vlm::Pantalla_Y(-0.5); ++y)
                n += con.valid(x, y) && con.pixelColor(x, y).lightness() > 150 && sin.pixelColor(x, y).lightness() < 60;
        return n;
    };
    EXPECT_GT(solo_en(-5.5, -0.5), 15);
    EXPECT_GT(solo_en(0.5, 5.5), 15);
}

}  // namespace
