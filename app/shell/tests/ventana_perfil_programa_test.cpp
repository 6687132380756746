// The quick profile window through the installed program: shown and handed a
// profile as the profile commands do through its service, the cursor over
// the profile marking the plan point on the main window, its icons building
// drawings and the listing, its close cancelling the running command and
// Esc asking the profile library to stop.
#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QTest>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

#include "app/commands/motor/estado_interaccion.h"
#include "app/core/servicios/perfil_rapido.h"
#include "app/core/servicios/vista.h"
#include "app/profiles/perfil_rapido_ventana.h"
#include "app/profiles/servicio_perfil.h"
#include "app/shell/tests/programa_comun.h"
#include "app/shell/ventana/f_perfil.h"
#include "libs/Vlm4_Ico1/IcoN.h"
#include "common/registro.h"
#include "libs/Vlm4_Dxf_e/tests/lee_dxf.h"
#include "libs/Vlm4_Perf/entorno.h"
#include "platform/gdi/gdi_qt.h"

namespace {

using Programa = Programa_Fixture;

VArray<double> arr(std::initializer_list<double> v) {
    VArray<double> a;
    a.ReDim(static_cast<std::int32_t>(v.size()));
    std::int32_t i = 1;
    for (double x : v) a[static_cast<std::size_t>(i++)] = x;
    return a;
}

// A profile from the first point of the drawing 40 m towards the north-east,
// handed over as the quick profile commands do.
struct Perfil_Entregado {
    double X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
    VArray<double> d = arr({0, 10, 25, 40}), z = arr({100, 104, 101, 103});
};
Perfil_Entregado entrega(std::int32_t pol = 0) {
    Perfil_Entregado p;
    p.X1 = Dibujo_Actual.Pt.X[1];
    p.Y1 = Dibujo_Actual.Pt.Y[1];
    p.X2 = p.X1 + 40 * 0.6;
    p.Y2 = p.Y1 + 40 * 0.8;
    auto& s = vlm::servicio_perfil_rapido();
    s.CargaBarra();
    // The band: two drawing points beside the line.
    VArray<std::int32_t> np;
    np.ReDim(2);
    np[1] = 1;
    np[2] = 2;
    s.Añade(2, np, arr({5, 30}), arr({102, 103.5}), arr({-1, 2}));
    s.Mete(4, p.d, p.z, p.X1, p.Y1, p.X2, p.Y2, pol);
    Programa::pinta();
    return p;
}

void raton(QWidget* w, QPoint p) {
    QMouseEvent e(QEvent::MouseMove, p, w->mapToGlobal(p), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
    Programa::pinta();
}

// The pixel of the profile's distance d in the window's frame.
int pixel_de(const f_Perfil& v, double d) {
    return static_cast<int>(std::lround(vlm::perfiles::Marco_a_Pixel_X(v.V.Marco, v.DPerf->width(), d)));
}

TEST_F(Programa, LaVentanaMuestraElPerfilYElCursorMarcaElPuntoEnPlanta) {
    ASSERT_TRUE(w->BPf);  // loaded with the main window, hidden
    EXPECT_FALSE(w->BPf->isVisible());
    const auto p = entrega();
    f_Perfil& v = *w->BPf;
    ASSERT_TRUE(ventana_a_la_vista(&v, "Perfil  rápido:", v.DPerf));
    EXPECT_EQ(v.windowTitle(), QString::fromUtf8("Perfil  rápido:"));
    EXPECT_EQ(v.V.Ct1, 4);
    EXPECT_EQ(v.V.Puntos, 2);
    EXPECT_TRUE(v.Label2->text().contains("Ptos=2"));
    EXPECT_TRUE(v.Label2->text().contains("Vertices =4"));
    EXPECT_TRUE(v.Label2->text().contains("Longitud=40.000m."));
    // The profile line is in the picture, cyan on black.
    const QImage img = vlm::platform::Imagen_de(v.DPerf->Superficie_())->copy();
    int cian = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) cian += img.pixelColor(x, y) == QColor(0, 255, 255);
    EXPECT_GT(cian, 50);
    // The cursor at distance 10 marks the plan point 10 m along the line.
    const int px = pixel_de(v, 10);
    raton(v.DPerf, QPoint(px, v.DPerf->height() / 2));
    const auto l = vlm::perfiles::Lee_Cursor(v.V, vlm::perfiles::Pixel_a_Marco_X(v.V.Marco, v.DPerf->width(), px));
    ASSERT_TRUE(l);
    EXPECT_NEAR(l->x, 10, 0.5);
    EXPECT_TRUE(v.labDist->isVisible());
    EXPECT_TRUE(v.Line1->isVisible());
    // Where the user sees them: the cursor's line at the pointer's column and
    // the distance under it, inside the picture, the distance on top.
    EXPECT_NEAR(v.Line1->geometry().center().x(), px, 2);
    EXPECT_TRUE(v.DPerf->rect().contains(v.Line1->geometry()));
    EXPECT_NEAR(v.labDist->geometry().center().x(), px, 2);
    EXPECT_TRUE(v.DPerf->rect().contains(v.labDist->geometry()));
    {
        // The pointer passes through it, so no childAt: no sibling stacked above covers it.
        const auto hijos = v.DPerf->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        const auto yo = std::find(hijos.begin(), hijos.end(), v.labDist);
        ASSERT_NE(yo, hijos.end());
        for (auto it = yo + 1; it != hijos.end(); ++it)
            if ((*it)->isVisible()) {
                EXPECT_FALSE((*it)->geometry().intersects(v.labDist->geometry())) << (*it)->objectName().toStdString();
            }
    }
    EXPECT_EQ(v.labCota->text().toStdString(), l->Cota);
    ASSERT_TRUE(w->ImgPerf->isVisible());
    EXPECT_EQ(w->labPerf->text().toStdString(), l->Texto);
    EXPECT_NEAR(w->ImgPerf->x() + w->ImgPerf->width() / 2.0, vlm::Pantalla_X(p.X1 + l->x * 0.6), 1.5);
    EXPECT_NEAR(w->ImgPerf->y() + w->ImgPerf->height(), vlm::Pantalla_Y(p.Y1 + l->x * 0.8), 1.5);
    // Left of the profile the cursor reads its start.
    w->ImgPerf->hide();
    raton(v.DPerf, QPoint(0, 5));
    EXPECT_NEAR(w->ImgPerf->x() + w->ImgPerf->width() / 2.0, vlm::Pantalla_X(p.X1), 1.5);
}

// The marker shown and the pointer still: the view is not painted again and
// again (placing the marker from a paint must not ask for another).
TEST_F(Programa, LaMarcaDelPerfilQuietaNoRepintaLaVista) {
    entrega();
    f_Perfil& v = *w->BPf;
    ASSERT_TRUE(ventana_a_la_vista(&v, "Perfil  rápido:", v.DPerf));
    raton(v.DPerf, QPoint(pixel_de(v, 10), v.DPerf->height() / 2));
    ASSERT_TRUE(w->ImgPerf->isVisible());
    struct Cuenta : QObject {
        int n = 0;
        bool eventFilter(QObject*, QEvent* e) override {
            n += e->type() == QEvent::Paint;
            return false;
        }
    } cuenta;
    w->draw->installEventFilter(&cuenta);
    w->draw->update();
    QTest::qWait(1000);
    w->draw->removeEventFilter(&cuenta);
    EXPECT_LE(cuenta.n, 3);
}

// The plan marker of the profile's cursor goes with the window: closed by
// the user, or hidden as opening a work file or an interactive command hides
// it, no marker is left over the view at a point nothing measures any more.
TEST_F(Programa, LaMarcaDelPerfilSeVaConSuVentana) {
    for (bool cerrada : {true, false}) {
        SCOPED_TRACE(cerrada ? "closed" : "hidden");
        entrega();
        f_Perfil& v = *w->BPf;
        ASSERT_TRUE(ventana_a_la_vista(&v, "Perfil  rápido:", v.DPerf));
        raton(v.DPerf, QPoint(pixel_de(v, 10), v.DPerf->height() / 2));
        ASSERT_TRUE(w->ImgPerf->isVisible());
        if (cerrada)
            v.close();
        else
            vlm::servicio_vista().Oculta_Perfil();
        pinta();
        ASSERT_FALSE(v.isVisible());
        EXPECT_FALSE(w->ImgPerf->isVisible());
        EXPECT_FALSE(w->labPerf->isVisible());
    }
}

// The plan marker of the profile's cursor after the view is zoomed by the
// wheel, in and out: it stands at its point's new pixel, not where the point was.
TEST_F(Programa, LaMarcaDelPerfilSigueASuPuntoTrasUnZoom) {
    const auto p = entrega();
    f_Perfil& v = *w->BPf;
    ASSERT_TRUE(ventana_a_la_vista(&v, "Perfil  rápido:", v.DPerf));
    raton(v.DPerf, QPoint(pixel_de(v, 10), v.DPerf->height() / 2));
    const auto l = vlm::perfiles::Lee_Cursor(v.V, vlm::perfiles::Pixel_a_Marco_X(v.V.Marco, v.DPerf->width(),
                                                                                  pixel_de(v, 10)));
    ASSERT_TRUE(l);
    ASSERT_TRUE(w->ImgPerf->isVisible());
    const double x = p.X1 + l->x * 0.6, y = p.Y1 + l->x * 0.8;
    for (int paso : {120, -120, -120}) {
        SCOPED_TRACE(paso);
        const int antes = vlm::Pantalla_X(x);
        // The wheel over the view, away from the point.
        const QPoint g = w->draw->mapToGlobal(QPoint(w->draw->width() / 4, w->draw->height() / 4));
        QWheelEvent rueda(QPointF(w->mapFromGlobal(g)), QPointF(g), QPoint(), QPoint(0, paso), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(w.get(), &rueda);
        pinta();
        ASSERT_NE(vlm::Pantalla_X(x), antes) << "the wheel did not zoom";
        ASSERT_TRUE(w->ImgPerf->isVisible());
        EXPECT_NEAR(w->ImgPerf->x() + w->ImgPerf->width() / 2.0, vlm::Pantalla_X(x), 1.5);
        EXPECT_NEAR(w->ImgPerf->y() + w->ImgPerf->height(), vlm::Pantalla_Y(y), 1.5);
        EXPECT_NEAR(w->labPerf->x() + w->labPerf->width() / 2.0, vlm::Pantalla_X(x), 1.5);
    }
}

TEST_F(Programa, UnPerfilPorPolilineaSeMarcaSobreElla) {
    auto& d = Dibujo_Actual;
    // A polyline from point 1 to point 2.
    const std::int32_t pol = ++d.Cn.NoPoli;
    d.Cn.Cn.ReDimPreserve(pol);
    d.Cn.Cn[pol].nVer = 2;
    d.Cn.Cn[pol].Ver.assign({0, 1, 2});
    d.Cn.Cn[pol].Capa = d.Capa_Actual;
    entrega(pol);
    f_Perfil& v = *w->BPf;
    raton(v.DPerf, QPoint(0, 5));  // distance 0: the polyline's start
    ASSERT_TRUE(w->ImgPerf->isVisible());
    EXPECT_NEAR(w->ImgPerf->x() + w->ImgPerf->width() / 2.0, vlm::Pantalla_X(d.Pt.X[1]), 1.5);
    EXPECT_NEAR(w->ImgPerf->y() + w->ImgPerf->height(), vlm::Pantalla_Y(d.Pt.Y[1]), 1.5);
}

struct Programa_Iconos : Programa_Fixture {
    void rellena_muestras(std::int32_t banda) {
        auto& e = vlm::perfiles::Perfil_Rapido_Estado();
        e.Perfil_Texto = "PK 0+000  Z 100.000#PK 0+010  Z 104.000";
        e.Perfil_nPtos = 3;
        e.Perfil_Dis = arr({0, 10, 40});
        e.Perfil_Cota = arr({100, 104, 103});
        e.Ancho_Ptos = banda;
        e.Ancho_Dis = arr({5, 30});
        e.Ancho_Ach = arr({-1, 2});
        e.Ancho_Cota = arr({102, 103.5});
    }
    void TearDown() override {
        vlm::perfiles::Perfil_Rapido_Estado() = {};
        Programa_Fixture::TearDown();
    }
};

TEST_F(Programa_Iconos, PlantaYLongitudinalCreanSusDibujosYLaVentanaSigue) {
    rellena_muestras(2);
    entrega();
    f_Perfil& v = *w->BPf;
    const std::int32_t N = Dibujos.N, a = Dibujos.a;
    v.IcoN1_Tocado(4);  // "Crear un dibujo de Planta"
    pinta();
    ASSERT_EQ(Dibujos.N, N + 1);
    EXPECT_EQ(Dibujos.D[N + 1].CLASE, "PLANTA");
    EXPECT_EQ(Dibujos.D[N + 1].Pt.nPtos, 5);  // the samples and the band
    EXPECT_EQ(Dibujos.a, a);
    EXPECT_TRUE(mensaje_visto("Se ha creado con exito el dibujo de Planta"));
    EXPECT_TRUE(ventana_a_la_vista(&v, "Perfil  rápido:", v.DPerf));
    // With band points the longitudinal is a new current drawing of the samples.
    v.IcoN1_Tocado(2);
    pinta();
    ASSERT_EQ(Dibujos.N, N + 2);
    EXPECT_EQ(Dibujos.a, N + 2);
    EXPECT_EQ(Dibujos.D[Dibujos.a].CLASE, "LONGITUDINAL");
    EXPECT_EQ(Dibujo_Actual.Pt.nPtos, 3);
    EXPECT_EQ(Dibujo_Actual.Cn.NoPoli, 1);
    EXPECT_TRUE(mensaje_visto("Se ha creado con exito el dibujo de Lon"));
    EXPECT_TRUE(ventana_a_la_vista(&v, "Perfil  rápido:", v.DPerf));
    // Without them a cross-section is appended and the current one stays.
    vlm::perfiles::Perfil_Rapido_Estado().Ancho_Ptos = 0;
    v.IcoN1_Tocado(3);
    pinta();
    ASSERT_EQ(Dibujos.N, N + 3);
    EXPECT_EQ(Dibujos.D[N + 3].CLASE, "PERFIL");
    EXPECT_EQ(Dibujos.a, N + 2);
}

TEST_F(Programa_Iconos, ElListadoSeMuestraYLaVentanaSeDescargaCancelandoLaOrden) {
    rellena_muestras(0);
    orden("2221");  // an interactive command; starting it hides the window
    ASSERT_FALSE(vlm::ordenes::interaccion().Orden_Actual.empty());
    entrega();
    f_Perfil& v = *w->BPf;
    ASSERT_TRUE(ventana_a_la_vista(&v, "Perfil  rápido:", v.DPerf));
    v.IcoN1_Tocado(1);  // "Listado de coordenadas XY"
    pinta();
    ASSERT_FALSE(guion.mensajes.empty());
    EXPECT_EQ(guion.mensajes.back().titulo, "Perfil:");
    EXPECT_EQ(guion.mensajes.back().mensaje, vlm::perfiles::Perfil_Rapido_Estado().Perfil_Texto);
    EXPECT_FALSE(v.isVisible());
    EXPECT_TRUE(v.Descargada());
    EXPECT_TRUE(vlm::ordenes::interaccion().Orden_Actual.empty());
    // The placement went to its settings.
    EXPECT_EQ(R_Lee_un_dato_en_Win("PERFIL", "Pos", "Estado", std::string_view("")), "0");
    // The DXF icon writes the profile as one polyline, chainage along X and
    // height along Y, and unloads the window.
    entrega();
    ASSERT_TRUE(ventana_a_la_vista(&v, "Perfil  rápido:", v.DPerf));
    const std::string ruta = (carpeta.path() / "perfil.dxf").string();
    guion.ficheros.push_back(ruta);
    v.IcoN1_Tocado(0);
    pinta();
    EXPECT_FALSE(v.isVisible());
    const auto l = vlm::test::lee_dxf(VLM_LEE_DXF, ruta);
    ASSERT_EQ(l.errores, 0) << l.salida;
    ASSERT_EQ(l.entidades.size(), 1u) << l.salida;
    const auto& p = l.entidades[0];
    EXPECT_EQ(p.tipo, "POLYLINE");
    EXPECT_EQ(p.campos[0], "0");
    EXPECT_EQ(p.campos[5], "0.0,100.0,0.0;10.0,104.0,0.0;40.0,103.0,0.0");
    EXPECT_NE(l.capa("PERFIL"), nullptr);
    EXPECT_EQ(vlm::test::cuenta_ogr(ruta), 1);
}

TEST_F(Programa, CerrarLaVentanaCancelaLaOrdenYOcultarlaNo) {
    orden("2221");
    entrega();
    f_Perfil& v = *w->BPf;
    ASSERT_FALSE(vlm::ordenes::interaccion().Orden_Actual.empty());
    // Hidden by the program (a tree node, a work file): nothing is cancelled.
    vlm::servicio_vista().Oculta_Perfil();
    EXPECT_FALSE(v.isVisible());
    EXPECT_FALSE(v.Descargada());
    EXPECT_FALSE(vlm::ordenes::interaccion().Orden_Actual.empty());
    EXPECT_EQ(v.V.Ct1, 4);  // the profile stays
    // The close box: the running command is cancelled.
    vlm::servicio_perfil_rapido().CargaBarra();
    pinta();
    ASSERT_TRUE(ventana_a_la_vista(&v, "Perfil  rápido:", v.DPerf));
    v.close();
    pinta();
    EXPECT_TRUE(v.Descargada());
    EXPECT_TRUE(vlm::ordenes::interaccion().Orden_Actual.empty());
    // The next use loads it again, the colour mode back to 3, the profile kept.
    v.V.Modo_Color = 5;
    vlm::servicio_perfil_rapido().CargaBarra();
    EXPECT_EQ(v.V.Modo_Color, 3);
    EXPECT_EQ(v.V.Ct1, 4);
    // Starting the construction of a polyline hides it.
    pinta();
    ASSERT_TRUE(ventana_a_la_vista(&v, "Perfil  rápido:", v.DPerf));
    orden("2211");
    EXPECT_FALSE(v.isVisible());
    EXPECT_FALSE(v.Descargada());
}

TEST_F(Programa, EscEnLaVentanaPidePararAlCalculoDelPerfil) {
    entrega();
    vlm::perf::Pon_Aborto("No");
    ASSERT_FALSE(vlm::perf::Aborto_Pedido());
    QKeyEvent e(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier, QString(QChar(27)));
    QApplication::sendEvent(w->BPf->DPerf, &e);
    EXPECT_TRUE(vlm::perf::Aborto_Pedido());
}

TEST_F(Programa, ElBotonDeColorCambiaElModoYRedibuja) {
    entrega();
    f_Perfil& v = *w->BPf;
    ASSERT_EQ(v.V.Modo_Color, 3);
    v.Label2->setText("x");
    // The button clicked where the window shows it; what changes is the
    // picture the user reads.
    const QImage por_codigo = v.DPerf->grab().toImage();
    ASSERT_TRUE(vlm::test::clic(v.IcoN1[5], Qt::LeftButton));
    pinta();
    EXPECT_EQ(v.V.Modo_Color, 4);
    EXPECT_TRUE(v.Label2->text().contains("Vertices =4"));
    EXPECT_NE(v.DPerf->grab().toImage(), por_codigo) << "the picture was not redrawn in the new colours";
    // Round the modes (none, layer, height by steps) back to the code's: the
    // first picture again.
    for (int k = 0; k < 4; ++k) ASSERT_TRUE(vlm::test::clic(v.IcoN1[5], Qt::LeftButton));
    pinta();
    EXPECT_EQ(v.V.Modo_Color, 3);
    EXPECT_EQ(v.DPerf->grab().toImage(), por_codigo);
    // The canvas lent to the library: the cursor reads nothing until the next hand-over.
    ASSERT_NE(vlm::servicio_perfil_rapido().Panel(), nullptr);
    w->ImgPerf->hide();
    raton(v.DPerf, QPoint(10, 10));
    EXPECT_FALSE(w->ImgPerf->isVisible());
}

}  // namespace
