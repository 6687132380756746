// The coordinate grid as the user reaches it: "cuadrícula..." of the Proyecto
// menu adds it to the drawing as entities on its own layer, and the side
// panel's grid switch draws it over the plan in the view's redraw.
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "app/core/entities/capas.h"
#include "app/core/entities/puntos.h"
#include "app/core/model/dibujos.h"
#include "app/shell/tests/programa_comun.h"
#include "common/registro.h"
#include "libs/Vlm4_Sis/servicio_dialogos.h"
#include "libs/Vlm4_prop/multidialog.h"
#include "vlm_test/clic.h"
#include "vlm_test/modal.h"

namespace {

using Programa = Programa_Fixture;

// A new plan drawing: four points on a 40 x 30 m rectangle, seen whole.
void parcela() {
    M_Añade_planta("Parcela", false);
    for (auto [x, y] : {std::pair{1000.0, 2000.0}, {1040.0, 2000.0}, {1040.0, 2030.0}, {1000.0, 2030.0}})
        Ptos_crea_uno_NXYZC("", x, y, 50, "", 0);
    if (auto& f = vlm::servicio_vista().Zoom_Extensiones) f();
    Programa_Fixture::pinta();
}

vlm::Servicio_Guionado::Respuesta_Prop respuesta(std::map<int, std::string> textos,
                                                 std::map<int, std::int32_t> elegidos = {},
                                                 vlm::Cierre cierre = vlm::Cierre::Aceptar) {
    vlm::Servicio_Guionado::Respuesta_Prop r;
    r.cierre = cierre;
    r.textos = std::move(textos);
    r.elegidos = std::move(elegidos);
    return r;
}

std::int32_t capa_de_nombre(const std::string& n) {
    for (std::int32_t c = 1; c <= Dibujo_Actual.Cp.nocap; ++c)
        if (Dibujo_Actual.Cp.Capas[c].Nombre == n) return c;
    return 0;
}

std::int64_t pixeles_de(const QImage& im, QRgb color) {
    std::int64_t n = 0;
    for (int y = 0; y < im.height(); ++y)
        for (int x = 0; x < im.width(); ++x) n += (im.pixel(x, y) & 0xFFFFFF) == (color & 0xFFFFFF);
    return n;
}

}  // namespace

// Full lines every 10 m on the layer the dialog names, with their
// coordinate labels; the layer and height are remembered for the next time.
TEST_F(Programa, LaCuadriculaSeAñadeAlDibujoEnSuCapa) {
    parcela();
    const std::int32_t p0 = Dibujo_Actual.Pt.nPtos, l0 = Dibujo_Actual.Cn.NoPoli, t0 = Dibujo_Actual.TeX.NoTex;
    guion.propiedades.push_back(respuesta({{1, "Retícula"}, {3, "1,5"}, {7, "10"}, {8, "10"}}, {{5, 3}}));
    orden("5311");
    const std::int32_t capa = capa_de_nombre("Retícula");
    ASSERT_GT(capa, 0);
    EXPECT_EQ(Dibujo_Actual.Cua.TipoMarca, 3);
    const std::int32_t lineas = Dibujo_Actual.Cn.NoPoli - l0;
    // At least the rectangle's 5 columns and 4 rows, each a two-point line on the grid layer.
    EXPECT_GE(lineas, 9);
    EXPECT_EQ(Dibujo_Actual.Pt.nPtos - p0, 2 * lineas);
    for (std::int32_t k = p0 + 1; k <= Dibujo_Actual.Pt.nPtos; ++k) EXPECT_EQ(Dibujo_Actual.Pt.CapaP[k], capa) << k;
    EXPECT_GT(Dibujo_Actual.TeX.NoTex, t0);
    EXPECT_DOUBLE_EQ(Dibujo_Actual.TeX.TeX[Dibujo_Actual.TeX.NoTex].Alto, 1.5);
    EXPECT_EQ(Dibujo_Actual.Cua.DibujarCuadricula, 0);
    EXPECT_EQ(R_Lee_un_dato_en_Win("Velmora", "Cuadricula", "Capa", std::string_view("")), "Retícula");

    // Cancelled, it adds nothing.
    const std::int32_t p1 = Dibujo_Actual.Pt.nPtos;
    guion.propiedades.push_back(respuesta({}, {}, vlm::Cierre::Cancelar));
    orden("5311");
    EXPECT_EQ(Dibujo_Actual.Pt.nPtos, p1);
}

// The panel's grid switch: the redraw draws the grid's lines in its colour
// over the plan, and switched off again they are gone.
TEST_F(Programa, LaCuadriculaDelPanelSeVeEnElRedibujo) {
    parcela();
    auto& c = Dibujo_Actual.Cua;
    c.IntervH = c.IntervV = 10;
    c.TipoMarca = 3;
    c.ColorLineas = 0x00C0FF;  // BGR as the drawing keeps it
    const QRgb visto = qRgb(0xFF, 0xC0, 0x00);
    const std::int64_t antes = pixeles_de(imagen(), visto);
    orden("9601");
    ASSERT_EQ(c.DibujarCuadricula, 1);
    const QImage con = imagen();
    EXPECT_GT(pixeles_de(con, visto), antes + 500);
    orden("9601");
    EXPECT_EQ(c.DibujarCuadricula, 0);
    EXPECT_EQ(pixeles_de(imagen(), visto), antes);
    // The panel's grid options open the display dialog, and its switch draws it.
    guion.propiedades.push_back(respuesta({{1, "Si"}, {5, "5"}, {6, "5"}}));
    orden("9611");
    EXPECT_EQ(c.DibujarCuadricula, 1);
    EXPECT_DOUBLE_EQ(c.IntervH, 5);
    EXPECT_GT(pixeles_de(imagen(), visto), antes + 500);
}

// The grid dialogs in the program's own window, left by "Cancelar" or Esc:
// the intervals shown are those the grid would take (a vertical one of 0
// shows the horizontal, one above 100 shows 100), and the drawing keeps
// the ones it had, whatever was typed.
TEST_F(Programa, UnDialogoDeCuadriculaCanceladoDejaSusIntervalos) {
    parcela();
    auto& c = Dibujo_Actual.Cua;
    const struct {
        const char* orden;
        std::size_t horizontal;  // row index of "Horizontal" in the window
        double h, v;
        const char* visto_h;
        const char* visto_v;
    } casos[] = {{"5311", 6, 500, 0, "100.00", "100.00"},
                 {"5311", 6, 40, 250, "40.00", "100.00"},
                 {"9611", 4, 25, 0, "25", "25"}};
    for (const auto& k : casos) {
        for (bool con_esc : {false, true}) {
            SCOPED_TRACE(std::string(k.orden) + (con_esc ? " Esc" : " Cancelar") + " " + k.visto_h);
            c.IntervH = k.h;
            c.IntervV = k.v;
            const auto antes = c;
            std::string h, v;
            auto* servicio = vlm::set_servicio_dialogos(nullptr);
            vlm::test::responde<MultiDialog>([&](MultiDialog& f) {
                h = f.Text[k.horizontal]->text().toStdString();
                v = f.Text[k.horizontal + 1]->text().toStdString();
                QLineEdit* e = f.Text[k.horizontal];
                e->setFocus();
                e->selectAll();
                QTest::keyClicks(e, "7");
                if (con_esc) QTest::keyClick(e, Qt::Key_Escape);
                else vlm::test::clic(f.cmdCancelar);
            }, [&] { orden(k.orden); });
            vlm::set_servicio_dialogos(servicio);
            EXPECT_EQ(h, k.visto_h);
            EXPECT_EQ(v, k.visto_v);
            EXPECT_EQ(c.IntervH, antes.IntervH);
            EXPECT_EQ(c.IntervV, antes.IntervV);
            EXPECT_EQ(c.DibujarCuadricula, antes.DibujarCuadricula);
            EXPECT_EQ(c.TipoMarca, antes.TipoMarca);
        }
    }
}

namespace {

// The scale bar of the view labels its lengths in its own white, whatever
// the colour of the layer the user works on: a red current layer leaves no
// red in the bar.
TEST_F(Programa, LaEscalaGraficaRotulaEnSuColorNoEnElDeLaCapaActual) {
    parcela();
    Capas_crea("Roja", true, 0x0000FF, 0, true, 0, true, false);
    Dibujo_Actual.Capa_Actual = Dibujo_Actual.Cp.nocap;
    if (auto& f = vlm::servicio_vista().Dibuja_Entidades) f();
    pinta();
    const QImage img = imagen();
    ASSERT_FALSE(img.isNull());
    // The bar and its labels, in the strip it keeps at the view's foot, from
    // 10 pixels in over up to five quarters of the view's width.
    int rojos = 0, blancos = 0;
    for (int y = img.height() - 45; y < img.height(); ++y)
        for (int x = 10; x < img.width(); ++x) {
            const QRgb c = img.pixel(x, y);
            rojos += qRed(c) > 200 && qGreen(c) < 80 && qBlue(c) < 80;
            blancos += qRed(c) > 200 && qGreen(c) > 200 && qBlue(c) > 200;
        }
    EXPECT_GT(blancos, 50) << "no bar drawn";
    EXPECT_EQ(rojos, 0) << "the bar's labels in the current layer's colour";
}

}  // namespace
