// The plan axis in the installed program: an axis polyline drawn by the
// view's own redraw with its curves, computed again only when it changes,
// never writing into the user's points; the linear-works command on a
// picked polyline.
#include <QGroupBox>
#include <QLocale>
#include <QMouseEvent>

#include "app/commands/motor/estado_interaccion.h"
#include "app/commands/motor/teclas_orden.h"
#include "app/core/entities/puntos.h"
#include "app/core/util/textos_valor.h"
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTest>
#include <optional>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "app/project/fichero_vel.h"
#include "common/texto.h"
#include "libs/Vlm4_Visor1/c_visor1.h"
#include "app/project/ordenes_fichero.h"
#include "app/roads/rasante/rasante_obra.h"
#include "app/services/anula.h"
#include "app/project/proyecto.h"
#include "app/roads/alineacion/acuerdos_qt.h"
#include "app/roads/alineacion/eje_planta.h"
#include "app/render/servicios_render.h"
#include "app/roads/alineacion/obra_completa.h"
#include "app/roads/alineacion/obra_cubica.h"
#include "app/roads/alineacion/obra_datos.h"
#include "app/roads/alineacion/obra_qt.h"
#include "app/roads/alineacion/parametros_obra.h"
#include "app/shell/tests/eje_prueba.h"
#include "app/shell/tests/obra_comun.h"
#include "app/roads/secciones/medida_seccion.h"
#include "app/shell/tests/programa_comun.h"
#include "app/shell/vista/vista_caja.h"
#include "app/shell/vista/vista_zoom.h"
#include "libs/Vlm4_ejes/f_Acuerdos.h"
#include "vlm_test/teclea.h"
#include "libs/Vlm4_ejes/f_Radio.h"
#include "platform/window/ventana_qt.h"
#include "common/registro.h"
#include "libs/Vlm4_ejes/tabla_eje.h"
#include "libs/Vlm4_Tabla/Tabla0.h"
#include "app/core/model/clases.h"
#include "app/roads/secciones/secciones_por_pk.h"

namespace {

constexpr double kX = vlm::test::kEje_X, kY = vlm::test::kEje_Y;

struct Eje_Programa : Obra_Lineal_Fixture {
    explicit Eje_Programa(const char* ejemplo = "Parcela.vel") : Obra_Lineal_Fixture(ejemplo) {}
    std::int32_t pol = 0;
    std::int32_t primero = 0;

    void SetUp() override {
        Obra_Lineal_Fixture::SetUp();
        if (HasFatalFailure()) return;
        const auto eje = vlm::test::pon_eje_de_prueba();
        pol = eje.pol;
        primero = eje.primero;
        redibuja();
    }
    static void redibuja() {
        if (auto& f = vlm::servicio_vista().Dibuja_Entidades) f();
        pinta();
    }
    static QColor color_en(const QImage& im, double X, double Y) {
        return im.pixelColor(vlm::Pantalla_X(X), vlm::Pantalla_Y(Y));
    }
    // Whether the axis colour lies within a pixel of the world point.
    static bool verde_cerca(const QImage& im, double X, double Y) {
        const int x = vlm::Pantalla_X(X), y = vlm::Pantalla_Y(Y);
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy)
                if (im.valid(x + dx, y + dy) && im.pixelColor(x + dx, y + dy) == QColor(0, 255, 0)) return true;
        return false;
    }
};

TEST_F(Eje_Programa, LaVistaDibujaElEjeConSusCurvasHastaElFinal) {
    const auto& o = vlm::roads::Eje_Calculado(pol, false);
    ASSERT_GT(o.Eje.size(), 20u);
    const QImage im = imagen();
    ASSERT_FALSE(im.isNull());
    // Along the arc at the second vertex (the polyline itself would cut its corner)...
    const auto arco = std::find_if(o.Ele.begin(), o.Ele.end(), [](const auto& e) { return e.Ele_Tipo == "Arco"; });
    ASSERT_NE(arco, o.Ele.end());
    const auto medio = std::find_if(o.Eje.begin(), o.Eje.end(), [](const auto& m) { return m.Eje_Rotulo == "M."; });
    ASSERT_NE(medio, o.Eje.end());
    EXPECT_TRUE(verde_cerca(im, medio->Eje_X, medio->Eje_Y));
    // ... and the segment into the last sample.
    const auto& a = o.Eje[o.Eje.size() - 2];
    const auto& b = o.Eje.back();
    EXPECT_TRUE(verde_cerca(im, (a.Eje_X + b.Eje_X) / 2, (a.Eje_Y + b.Eje_Y) / 2));
    // Off the axis the view is as it was.
    EXPECT_NE(color_en(im, kX + 60, kY + 100), QColor(0, 255, 0));
}

TEST_F(Eje_Programa, ElEjeSeCalculaSoloCuandoCambiaYNoTocaLosPuntos) {
    const auto& p = Dibujo_Actual.Pt;
    const auto codigos = p.Codigo, notas = p.Inform, nombres = p.Nmb;
    const auto color = Dibujo_Actual.Cn.Cn[static_cast<std::size_t>(pol)].col;
    const auto antes = vlm::roads::Ejes_Calculados();
    redibuja();
    redibuja();
    EXPECT_EQ(vlm::roads::Ejes_Calculados(), antes);
    Dibujo_Actual.Pt.X[static_cast<std::size_t>(primero + 1)] += 5;
    redibuja();
    EXPECT_EQ(vlm::roads::Ejes_Calculados(), antes + 1);
    // The same axis whatever the polyline display switch says.
    const auto con = vlm::roads::Eje_Calculado(pol, false);
    Dibujo_Actual.Pols.DibujaPol = 0;
    redibuja();
    EXPECT_EQ(vlm::roads::Eje_Calculado(pol, false), con);
    EXPECT_EQ(p.Codigo, codigos);
    EXPECT_EQ(p.Inform, notas);
    EXPECT_EQ(p.Nmb, nombres);
    EXPECT_EQ(Dibujo_Actual.Cn.Cn[static_cast<std::size_t>(pol)].col, color);
}

// A linear work needs a plan with a terrain model.
TEST_F(Eje_Programa, SinModeloDelTerrenoNoHayObraLineal) {
    orden("5106");
    EXPECT_TRUE(mensaje_visto("No hay MDT creado"));
    EXPECT_EQ(vlm::ordenes::interaccion().Orden_Actual, "");
    EXPECT_EQ(Dibujo_Actual.Cn.Cn[static_cast<std::size_t>(pol)].Ver[0], -3200);
}

struct Obra_Programa : Eje_Programa {
    Obra_Programa() : Eje_Programa("Plataforma 01.vel") {}
};

// The curve editor's button follows the kind of curves: "Editar
// Clotoides" on an axis coded with clothoids, opening the vertex table; a
// table given up changes nothing, and the window stays. "Circulares" for
// circular curves, no button for none.
TEST_F(Obra_Programa, ElBotonDeAcuerdosSigueAlTipoYAbreLaTabla) {
    const auto& P = Dibujo_Actual.Pt;
    const auto k = static_cast<std::size_t>(primero + 2), j = static_cast<std::size_t>(primero + 3);
    const auto codigos = P.Codigo;
    orden("5106");
    bool tabla = false;
    vlm::test::responde<vlm::roads::f_Obra>(
        [&](vlm::roads::f_Obra& f) {
            ASSERT_TRUE(f.IcoN1[0]->isVisibleTo(&f));
            EXPECT_EQ(f.IcoN1[0]->text().toStdString(), "Editar Clotoides");
            vlm::test::responde<vlm::ejes::f_Clo>(
                [&](vlm::ejes::f_Clo& c) {
                    tabla = true;
                    c.cmdCancelar->click();
                },
                [&] { vlm::test::clic(f.IcoN1[0], Qt::LeftButton); });
            EXPECT_TRUE(f.isVisible());
            EXPECT_EQ(Dibujo_Actual.Cn.Cn[static_cast<std::size_t>(pol)].Ver[0], -3200);
            f.Combo1_0->setCurrentIndex(1);
            EXPECT_EQ(f.IcoN1[0]->text().toStdString(), "Circulares");
            EXPECT_TRUE(f.IcoN1[0]->isVisibleTo(&f));
            f.Combo1_0->setCurrentIndex(2);
            EXPECT_FALSE(f.IcoN1[0]->isVisibleTo(&f));
            f.Combo1_0->setCurrentIndex(0);
            EXPECT_EQ(f.IcoN1[0]->text().toStdString(), "Clotoides");
            vlm::test::clic(f.IcoN1[10], Qt::LeftButton);
        },
        [&] { clic(*w, (P.X[k] + P.X[j]) / 2, (P.Y[k] + P.Y[j]) / 2); });
    EXPECT_TRUE(tabla) << "the vertex table did not open";
    EXPECT_EQ(P.Codigo, codigos);
    EXPECT_EQ(Dibujo_Actual.Cn.Cn[static_cast<std::size_t>(pol)].Ver[0], -3200);
}

// The window opens where it was left ("Velmora Obra Lineal", twips; none
// stored: 1000 and 1000; a top above the screen: 500), and keeps the place
// it stands at however it closes: its cancel button (by mouse, and by the
// keyboard: Tab reaches it, Space presses it), Esc, the close box, its
// create button.
TEST_F(Obra_Programa, LaVentanaDeLaObraVuelveDondeSeDejo) {
    const auto& P = Dibujo_Actual.Pt;
    const auto k = static_cast<std::size_t>(primero + 2), j = static_cast<std::size_t>(primero + 3);
    enum Cierre { Cancelar, Teclado, Esc, Aspa, Crear };
    const struct {
        const char *rur, *left;  // nullptr: not stored
        double arriba, izquierda;
        Cierre cierre;
        int x, y;  // where the user moves it, pixels
    } casos[] = {{nullptr, nullptr, 1000, 1000, Cancelar, 30, 20},
                 {"-200", "1500", 500, 1500, Esc, 45, 25},
                 {"450", "900", 450, 900, Teclado, 50, 5},
                 {"750", "600", 750, 600, Aspa, 60, 10},
                 {"1200", "2400", 1200, 2400, Crear, 15, 35}};
    for (const auto& c : casos) {
        SCOPED_TRACE(std::to_string(c.cierre));
        R_Borra_datos_en_Win("Velmora", "Obra Lineal", "Rur", true);
        R_Borra_datos_en_Win("Velmora", "Obra Lineal", "Left", true);
        if (c.rur) R_Grabar_un_dato_en_Win("Velmora", "Obra Lineal", "Rur", std::string_view(c.rur));
        if (c.left) R_Grabar_un_dato_en_Win("Velmora", "Obra Lineal", "Left", std::string_view(c.left));
        double tpp = 0;
        bool visto = false;
        orden("5106");
        vlm::test::responde<vlm::roads::f_Obra>(
            [&](vlm::roads::f_Obra& f) {
                visto = true;
                vlm::platform::VentanaQt v(f);
                tpp = v.twips_por_pixel_y();
                EXPECT_NEAR(v.Top(), c.arriba, tpp);
                EXPECT_NEAR(v.Left(), c.izquierda, v.twips_por_pixel_x());
                f.move(c.x, c.y);
                switch (c.cierre) {
                    case Cancelar: vlm::test::clic(f.IcoN1[10], Qt::LeftButton); break;
                    case Teclado: {
                        EXPECT_TRUE(f.IcoN1[10]->focusPolicy() & Qt::TabFocus);
                        f.IcoN1[10]->setFocus();
                        QTest::keyClick(f.IcoN1[10], Qt::Key_Space);
                        break;
                    }
                    case Esc: QTest::keyClick(&f, Qt::Key_Escape); break;
                    case Aspa: f.close(); break;
                    case Crear: vlm::test::clic(f.IcoN1[9], Qt::LeftButton); break;
                }
                EXPECT_FALSE(f.isVisible());
            },
            [&] { clic(*w, (P.X[k] + P.X[j]) / 2, (P.Y[k] + P.Y[j]) / 2); });
        ASSERT_TRUE(visto);
        EXPECT_NEAR(S_Val(R_Lee_un_dato_en_Win("Velmora", "Obra Lineal", "Rur", std::string_view(""))), c.y * tpp, 1);
        EXPECT_NEAR(S_Val(R_Lee_un_dato_en_Win("Velmora", "Obra Lineal", "Left", std::string_view(""))), c.x * tpp, 1);
    }
}

TEST_F(Obra_Programa, LaObraLinealHaceDeLaPolilineaSuEjeYLuegoLoRecalcula) {
    auto clic_eje = [&] {
        const auto& P = Dibujo_Actual.Pt;
        const auto k = static_cast<std::size_t>(primero + 2), j = static_cast<std::size_t>(primero + 3);
        clic(*w, (P.X[k] + P.X[j]) / 2, (P.Y[k] + P.Y[j]) / 2);
    };
    auto& t = Dibujo_Actual.Cn.Cn[static_cast<std::size_t>(pol)].Ver[0];
    auto guardado = [] {
        vlm::roads::T_Obra o;
        vlm::roads::Clo_Propiedades_Taludes(o);
        return o.P;
    };
    const auto antes = guardado();
    // Cancelled: nothing changes, whatever was typed.
    orden("5106");
    ASSERT_EQ(vlm::ordenes::interaccion().Orden_Actual, "Linear Work");
    vlm::test::responde<vlm::roads::f_Obra>(
        [](vlm::roads::f_Obra& f) {
            EXPECT_EQ(f.windowTitle().toStdString(), "Crear Obra Lineal");
            f.txtGeo[0]->selectAll();
            QTest::keyClicks(f.txtGeo[0], "15");
            f.Combo1_0->setCurrentIndex(2);
            f.IcoN1[10]->click();
        },
        clic_eje);
    EXPECT_EQ(t, -3200);
    EXPECT_EQ(guardado(), antes);
    EXPECT_EQ(Dibujo_Actual.Pt.Codigo[static_cast<std::size_t>(primero + 1)], "BORDE R=60 L=30");
    // Created with an interval typed in the real box.
    orden("5106");
    vlm::test::responde<vlm::roads::f_Obra>(
        [](vlm::roads::f_Obra& f) {
            EXPECT_EQ(f.Combo1_0->currentIndex(), 0);  // the codes hold clothoids
            f.txtGeo[0]->selectAll();
            QTest::keyClicks(f.txtGeo[0], "0");
            vlm::test::clic(f.IcoN1[9]);
            // An interval of 0 is refused: the window stays, the box as typed.
            EXPECT_TRUE(ventana_a_la_vista(&f, "Crear Obra Lineal", f.txtGeo[0]));
            EXPECT_EQ(f.txtGeo[0]->text().toStdString(), "0");
            f.txtGeo[0]->selectAll();
            QTest::keyClicks(f.txtGeo[0], "12,5");
            f.IcoN1[9]->click();
        },
        clic_eje);
    EXPECT_TRUE(mensaje_visto("Intérvalo no válido"));
    auto& o = vlm::roads::Obra_Actual();
    EXPECT_EQ(t, -3001);
    EXPECT_EQ(o.Numero, 1);
    ASSERT_FALSE(o.Eje.empty());
    EXPECT_EQ(o.Ver.size(), 4u);
    EXPECT_DOUBLE_EQ(o.P.Intervalo, 12.5);
    EXPECT_DOUBLE_EQ(guardado().Intervalo, 12.5);
    EXPECT_TRUE(o.Obra_Calculada);
    EXPECT_EQ(vlm::ordenes::interaccion().Orden_Actual, "");
    // Again on the axis: recalculated, curves removed by the kind chosen, other code words kept.
    orden("5106");
    vlm::test::responde<vlm::roads::f_Obra>(
        [](vlm::roads::f_Obra& f) {
            EXPECT_EQ(f.windowTitle().toStdString(), "Recalcular Obra Lineal");
            EXPECT_NE(f.cmbEje->currentText().toStdString().find("<Activo>"), std::string::npos);
            f.Combo1_0->setCurrentIndex(2);
            f.IcoN1[9]->click();
        },
        clic_eje);
    EXPECT_TRUE(mensaje_visto("Se recalculará el Eje 1"));
    EXPECT_EQ(t, -3001);
    EXPECT_EQ(Dibujo_Actual.Pt.Codigo[static_cast<std::size_t>(primero + 1)], "BORDE");
    EXPECT_EQ(std::count_if(o.Ele.begin(), o.Ele.end(), [](const auto& e) { return e.Ele_Tipo == "Arco"; }), 0);
}

}  // namespace

namespace {

// 5117: every linear-work axis becomes a plain alignment; alignments and
// -3099 stay; without a linear work it says so.
TEST_F(Eje_Programa, LasObrasLinealesPasanAAlineaciones) {
    auto& c = Dibujo_Actual.Cn;
    auto& t = c.Cn[static_cast<std::size_t>(pol)].Ver[0];
    struct Caso {
        std::int32_t antes, despues;
        bool mensaje;
    } casos[] = {{-3001, -3200, false}, {-3098, -3200, false}, {-3200, -3200, true}, {-3099, -3099, true}};
    for (const auto& k : casos) {
        SCOPED_TRACE(k.antes);
        guion.cajas.llamadas.clear();
        t = k.antes;
        orden("5117");
        EXPECT_EQ(t, k.despues);
        EXPECT_EQ(mensaje_visto("No hay ninguna Obra Lineal"), k.mensaje);
    }
}

}  // namespace

namespace {

// 5105: a click on a polyline opens the curve choice; what is typed there
// goes into the vertex codes beside their other words; cancel changes nothing.
TEST_F(Eje_Programa, LosAcuerdosTecleadosVanAlCodigoDeLosVertices) {
    auto& P = Dibujo_Actual.Pt;
    auto& t = Dibujo_Actual.Cn.Cn[static_cast<std::size_t>(pol)].Ver[0];
    t = 0;
    const auto k = static_cast<std::size_t>(primero + 1);
    auto clic_eje = [&] {
        const auto j = static_cast<std::size_t>(primero);
        clic(*w, (P.X[k] + P.X[j]) / 2, (P.Y[k] + P.Y[j]) / 2);
    };
    const auto codigos = P.Codigo;
    orden("5105");
    ASSERT_EQ(vlm::ordenes::interaccion().Orden_Actual, "Eje_Crea");
    vlm::test::responde<vlm::ejes::f_Acuerdos>(
        [](vlm::ejes::f_Acuerdos& f) {
            EXPECT_EQ(f.windowTitle().toStdString(), "Alineaciones");
            f.Text4->setText("55");
            f.txtpk->setText("0,2");  // positive, but too close for stations
            f.findChild<QPushButton*>("cmdAceptar")->click();
        },
        clic_eje);
    EXPECT_TRUE(mensaje_visto("El intervalo debe ser de al menos"));
    EXPECT_EQ(P.Codigo, codigos);
    EXPECT_EQ(t, 0);
    vlm::test::responde<vlm::ejes::f_Acuerdos>(
        [](vlm::ejes::f_Acuerdos& f) {
            f.Combo1->setCurrentIndex(1);
            f.Option2[1]->click();
            ASSERT_TRUE(f.Text4->isEnabled());
            f.Text4->selectAll();
            QTest::keyClicks(f.Text4, "55,5");
            f.txtpk->selectAll();
            QTest::keyClicks(f.txtpk, "25");
            f.findChild<QPushButton*>("cmdAceptar")->click();
        },
        clic_eje);
    EXPECT_EQ(P.Codigo[k], "BORDE R=55.500");
    EXPECT_EQ(P.Codigo[k + 1], "R=55.500");
    EXPECT_EQ(t, -3200);
    vlm::roads::T_Obra o;
    vlm::roads::Clo_Propiedades_Taludes(o);
    EXPECT_DOUBLE_EQ(o.P.Intervalo, 25);
    EXPECT_EQ(vlm::ordenes::interaccion().Orden_Actual, "Eje_Crea");
}

}  // namespace

namespace {

// 5111/5127/5112: accepted values reach the drawn axis and the project's
// record; a cancel or a refused interval stores nothing.
TEST_F(Eje_Programa, LasPropiedadesDelEjeSeGuardanSoloAlAceptar) {
    using R = vlm::Servicio_Guionado::Respuesta_Prop;
    auto guardado = [] {
        vlm::roads::T_Obra o;
        vlm::roads::Clo_Propiedades_Taludes(o);
        return o.P;
    };
    const auto antes = guardado();
    struct Caso {
        const char* orden;
        R respuesta;
        bool guarda;
        const char* mensaje;
    };
    R cancela;
    cancela.cierre = vlm::Cierre::Cancelar;
    cancela.textos[8] = "7";
    R cero;
    cero.textos[19] = "0";
    R altura;
    altura.textos[8] = "2,5";
    altura.textos[19] = "12,5";
    const Caso casos[] = {
        {"5111", cancela, false, nullptr},
        {"5127", cero, false, "Intérvalo no válido"},
        {"5127", altura, true, nullptr},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.orden);
        guion.cajas.llamadas.clear();
        guion.propiedades.push_back(c.respuesta);
        orden(c.orden);
        ASSERT_FALSE(guion.prop_pedidas.empty());
        EXPECT_EQ(guion.prop_pedidas.back().titulo, "Propiedades Eje en Planta:");
        if (c.mensaje) { EXPECT_TRUE(mensaje_visto(c.mensaje)); }
        if (!c.guarda) { EXPECT_EQ(guardado(), antes); }
    }
    EXPECT_DOUBLE_EQ(guardado().Altura, 2.5);
    EXPECT_DOUBLE_EQ(guardado().Intervalo, 12.5);
    EXPECT_DOUBLE_EQ(vlm::roads::Eje_Calculado(pol, false).P.Intervalo, 12.5);

    // The geometry: a new interval asks for the work to be built again.
    auto& t = Dibujo_Actual.Cn.Cn[static_cast<std::size_t>(pol)].Ver[0];
    t = -3001;
    vlm::roads::Obra_Numero_Pon(1);
    R geometria;
    geometria.textos[3] = "25";
    guion.propiedades.push_back(geometria);
    orden("5112");
    EXPECT_EQ(guion.prop_pedidas.back().titulo, "Geometría Obra Lineal:");
    EXPECT_DOUBLE_EQ(guardado().Intervalo, 25);
    const auto& o = vlm::roads::Obra_Actual();
    EXPECT_TRUE(o.Obra_Calculada);
    ASSERT_FALSE(o.Eje.empty());
    EXPECT_DOUBLE_EQ(o.P.Intervalo, 25);
}

// 5112 and 5127: a refused interval of 0 opens the window again on what was
// typed, the other rows as the user left them; the mended interval is then
// stored with them. Each window asked once more, nothing stored meanwhile.
TEST_F(Eje_Programa, UnIntervaloRechazadoVuelveALaVentanaConLoTecleado) {
    using R = vlm::Servicio_Guionado::Respuesta_Prop;
    auto guardado = [] {
        vlm::roads::T_Obra o;
        vlm::roads::Clo_Propiedades_Taludes(o);
        return o.P;
    };
    auto& t = Dibujo_Actual.Cn.Cn[static_cast<std::size_t>(pol)].Ver[0];
    t = -3001;
    vlm::roads::Obra_Numero_Pon(1);
    struct Caso {
        const char* orden;
        const char* titulo;
        int intervalo, otra;  // rows
        const char* otro_valor;
    };
    for (const Caso c : {Caso{"5112", "Geometría Obra Lineal:", 3, 4, "7"},
                         Caso{"5127", "Propiedades Eje en Planta:", 19, 8, "2,5"}}) {
        SCOPED_TRACE(c.orden);
        const auto antes = guardado();
        R cero;
        cero.textos[c.intervalo] = "0";
        cero.textos[c.otra] = c.otro_valor;
        R mendado;
        mendado.textos[c.intervalo] = "20";
        guion.propiedades = {cero, mendado};
        guion.prop_pedidas.clear();
        guion.cajas.llamadas.clear();
        orden(c.orden);
        EXPECT_TRUE(mensaje_visto("Intérvalo no válido"));
        ASSERT_EQ(guion.prop_pedidas.size(), 2u);
        for (const auto& pedida : guion.prop_pedidas) EXPECT_EQ(pedida.titulo, c.titulo);
        EXPECT_TRUE(guion.propiedades.empty());
        const auto despues = guardado();
        EXPECT_DOUBLE_EQ(despues.Intervalo, 20);
        if (c.otra == 4) {
            EXPECT_DOUBLE_EQ(despues.Ancho_Izq, 7);
        } else {
            EXPECT_DOUBLE_EQ(despues.Altura, 2.5);
        }
        EXPECT_NE(despues, antes);
    }
}

}  // namespace

namespace {

std::string bytes_de(const std::string& ruta) {
    std::ifstream f(ruta, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

// The two switches of the cross-section sheets are the linear-works
// window's boxes: ticked there, the sheets' options read them; the window
// opens again as it was left; cancelled, nothing is written.
TEST_F(Obra_Programa, GuitarraYVolumenesDeLosPerfilesSeEligenEnLaObraLineal) {
    auto clic_eje = [&] {
        const auto& P = Dibujo_Actual.Pt;
        const auto k = static_cast<std::size_t>(primero + 2), j = static_cast<std::size_t>(primero + 3);
        clic(*w, (P.X[k] + P.X[j]) / 2, (P.Y[k] + P.Y[j]) / 2);
    };
    auto lee = [](const char* clave) { return R_Lee_un_dato_en_Win("Velmora", "Clotoide", clave, "-"); };
    const struct {
        bool guitarra, volumenes, cancela;
    } pasos[] = {{true, false, false}, {false, true, true}, {true, true, false}, {false, false, false}};
    bool guitarra = false, volumenes = false;
    for (const auto& p : pasos) {
        SCOPED_TRACE(std::to_string(p.guitarra) + std::to_string(p.volumenes) + std::to_string(p.cancela));
        orden("5106");
        vlm::test::responde<vlm::roads::f_Obra>(
            [&](vlm::roads::f_Obra& f) {
                ASSERT_NE(f.ChkTr_Gui, nullptr);
                ASSERT_NE(f.ChkTraVol, nullptr);
                EXPECT_EQ(f.ChkTr_Gui->text().toStdString(), "Guitarra");
                EXPECT_EQ(f.ChkTraVol->text().toStdString(), "Volúmenes");
                EXPECT_EQ(f.ChkTr_Gui->isChecked(), guitarra);
                EXPECT_EQ(f.ChkTraVol->isChecked(), volumenes);
                if (f.ChkTr_Gui->isChecked() != p.guitarra) f.ChkTr_Gui->click();
                if (f.ChkTraVol->isChecked() != p.volumenes) f.ChkTraVol->click();
                (p.cancela ? f.IcoN1[10] : f.IcoN1[9])->click();
            },
            clic_eje);
        if (!p.cancela) guitarra = p.guitarra, volumenes = p.volumenes;
        const auto o = vlm::secciones::Opciones_Seccion_Obra();
        EXPECT_EQ(o.Secc_Guitarra, guitarra ? 1 : 0);
        EXPECT_EQ(o.Secc_Volumenes, volumenes ? 1 : 0);
        EXPECT_EQ(lee("Guitarra"), guitarra ? "1" : "0");
        EXPECT_EQ(lee("Volúmenes"), volumenes ? "1" : "0");
    }
}

// The linear work goes with the work file: its axis code and its parameters
// come back, and a file saved again unchanged has the same bytes.
TEST_F(Obra_Programa, LaObraLinealSeGuardaConElProyectoYVuelveIgual) {
    const auto registros = Dibujos.N;
    redibuja();
    EXPECT_EQ(Dibujos.N, registros);  // drawing an axis adds nothing to the project
    ASSERT_TRUE(vlm::roads::Clo_Obra_Lineal(pol));
    vlm::Servicio_Guionado::Respuesta_Prop r;
    r.textos[19] = "12,5";
    guion.propiedades.push_back(r);
    orden("5127");
    orden("1202");
    const std::string primero_guardado = bytes_de(obra);
    ASSERT_FALSE(primero_guardado.empty());
    Carga_Velmora(obra, false);
    pinta();
    vlm::roads::T_Obra o;
    vlm::roads::Clo_Propiedades_Taludes(o);
    EXPECT_DOUBLE_EQ(o.P.Intervalo, 12.5);
    EXPECT_EQ(Dibujo_Actual.Cn.Cn[static_cast<std::size_t>(pol)].Ver[0], -3001);
    EXPECT_EQ(Dibujo_Actual.Pt.Codigo[static_cast<std::size_t>(primero + 1)], "BORDE R=60.000 L=30.000");
    redibuja();
    orden("1202");
    EXPECT_EQ(bytes_de(obra), primero_guardado);
}

}  // namespace

namespace {

// 5104: a click on a polyline builds the axis its codes give and leaves it
// as an ordinary polyline on "Eje Clotoides"; undo takes it back.
TEST_F(Eje_Programa, ElEjeDeClotoidesQuedaComoPolilinea) {
    auto& d = Dibujo_Actual;
    const auto polis = d.Cn.NoPoli;
    const auto& P = d.Pt;
    const auto k = static_cast<std::size_t>(primero + 2), j = static_cast<std::size_t>(primero + 3);
    const auto codigos = P.Codigo;
    // Cancelled in the vertex table: nothing changes.
    orden("5104");
    vlm::test::responde<vlm::ejes::f_Clo>([](vlm::ejes::f_Clo& f) { f.cmdCancelar->click(); },
                                          [&] { clic(*w, (P.X[k] + P.X[j]) / 2, (P.Y[k] + P.Y[j]) / 2); });
    EXPECT_EQ(d.Cn.NoPoli, polis);
    EXPECT_EQ(P.Codigo, codigos);
    EXPECT_EQ(d.Cn.Cn[static_cast<std::size_t>(pol)].Ver[0], -3200);
    // The table shows each vertex's curve; a spiral typed at vertex 3.
    orden("5104");
    ASSERT_EQ(vlm::ordenes::interaccion().Orden_Actual, "Eje en PlantC");
    vlm::test::responde<vlm::ejes::f_Clo>(
        [](vlm::ejes::f_Clo& f) {
            // The interval, the label height and the geometry switch stand in
            // the window's frame "Opciones", where the user sees them.
            EXPECT_TRUE(f.Frame1->isVisibleTo(&f));
            const auto* caja = f.Frame1->findChild<QGroupBox*>();
            ASSERT_NE(caja, nullptr);
            EXPECT_EQ(caja->title(), "Opciones");
            for (QWidget* c : {static_cast<QWidget*>(f.Text1), static_cast<QWidget*>(f.txtAltura),
                               static_cast<QWidget*>(f.chcDatos)}) {
                EXPECT_TRUE(f.Frame1->isAncestorOf(c)) << c->objectName().toStdString();
                EXPECT_EQ(f.childAt(c->mapTo(&f, c->rect().center())), c) << c->objectName().toStdString();
            }
            ASSERT_EQ(f.tblEje->Rows(), 5);
            EXPECT_EQ(f.tblEje->TextMatrix(2, 5), "60,000");
            EXPECT_EQ(f.tblEje->TextMatrix(2, 6), "30,000");
            EXPECT_EQ(f.tblEje->TextMatrix(3, 5), "80,000");
            EXPECT_EQ(f.tblEje->TextMatrix(1, 5), "0,000");
            teclea_celda(*f.tblEje, 3, 6, "25");
            f.cmdAceptar->click();
        },
        [&] { clic(*w, (P.X[k] + P.X[j]) / 2, (P.Y[k] + P.Y[j]) / 2); });
    EXPECT_EQ(P.Codigo[k], "R=80.000 L=25.000");
    EXPECT_EQ(P.Codigo[k - 1], "BORDE R=60.000 L=30.000");
    ASSERT_EQ(d.Cn.NoPoli, polis + 1);
    EXPECT_EQ(d.Cn.Cn[static_cast<std::size_t>(pol)].Ver[0], -601);
    const auto& nueva = d.Cn.Cn[static_cast<std::size_t>(polis + 1)];
    EXPECT_EQ(d.Cp.Capas[static_cast<std::size_t>(nueva.Capa)].Nombre, "Eje Clotoides");
    EXPECT_GT(nueva.nVer, 20);
    EXPECT_EQ(vlm::ordenes::interaccion().Orden_Actual, "");
}

}  // namespace

namespace {

// 5124: the vertex nearer the click on an alignment's segment gets the
// radius and length typed, beside its other code words; 5116 opens the curve
// choice on an alignment and keeps it one.
TEST_F(Eje_Programa, EditarUnVerticeYLosAcuerdosDeUnaAlineacion) {
    auto& P = Dibujo_Actual.Pt;
    const auto v2 = static_cast<std::size_t>(primero + 1), v3 = static_cast<std::size_t>(primero + 2);
    orden("5124");
    ASSERT_EQ(vlm::ordenes::interaccion().Orden_Actual, "Eje_Edita_V");
    // A quarter of the way from vertex 2 to vertex 3: vertex 2 is the nearer,
    // shown as the clothoids its code holds.
    vlm::test::responde<vlm::ejes::f_Radio>(
        [](vlm::ejes::f_Radio& f) {
            EXPECT_TRUE(f.Option2[0]->isChecked());
            EXPECT_EQ(f.Text2->text().toStdString(), "60.000");
            EXPECT_EQ(f.Text1->text().toStdString(), "30.000");
            f.Text2->selectAll();
            QTest::keyClicks(f.Text2, "75");
            f.Text1->selectAll();
            QTest::keyClicks(f.Text1, "0");
            f.findChild<QPushButton*>("cmdAceptar")->click();
        },
        [&] { clic(*w, P.X[v2] + 0.25 * (P.X[v3] - P.X[v2]), P.Y[v2] + 0.25 * (P.Y[v3] - P.Y[v2])); });
    EXPECT_EQ(P.Codigo[v2], "BORDE R=75.000");
    EXPECT_EQ(P.Codigo[v3], "R=80");
    Orden_Anula(0);

    orden("5116");
    ASSERT_EQ(vlm::ordenes::interaccion().Orden_Actual, "Eje_Edita");
    vlm::test::responde<vlm::ejes::f_Acuerdos>(
        [](vlm::ejes::f_Acuerdos& f) {
            f.Combo1->setCurrentIndex(2);  // no curves
            f.Refresca();
            f.findChild<QPushButton*>("cmdAceptar")->click();
        },
        [&] { clic(*w, P.X[v2] + 0.25 * (P.X[v3] - P.X[v2]), P.Y[v2] + 0.25 * (P.Y[v3] - P.Y[v2])); });
    EXPECT_EQ(P.Codigo[v2], "BORDE");
    EXPECT_EQ(P.Codigo[v3], "");
    EXPECT_EQ(Dibujo_Actual.Cn.Cn[static_cast<std::size_t>(pol)].Ver[0], -3200);
}

}  // namespace

namespace {

// 5124 on the vertex of a curve: the radius typed in its dialog gives the
// axis that writing the same code at the vertex gives, and the view's redraw
// shows the new arc in place of the old; a cancel or a refused radius
// changes nothing.
TEST_F(Eje_Programa, ElRadioTecleadoEnUnVerticeRecalculaElEjeComoSuCodigo) {
    auto& P = Dibujo_Actual.Pt;
    const auto v3 = static_cast<std::size_t>(primero + 2), v4 = static_cast<std::size_t>(primero + 3);
    // The sample of an axis nearest vertex 3: the middle of its arc.
    auto medio = [&](const vlm::roads::T_Obra& o) {
        const vlm::roads::Muestra_Eje* m = nullptr;
        for (const auto& e : o.Eje)
            if (!m || std::hypot(e.Eje_X - P.X[v3], e.Eje_Y - P.Y[v3]) <
                          std::hypot(m->Eje_X - P.X[v3], m->Eje_Y - P.Y[v3]))
                m = &e;
        return *m;
    };
    const vlm::roads::Muestra_Eje viejo = medio(vlm::roads::Eje_Calculado(pol, false));
    P.Codigo[v3] = "R=120.000";
    const vlm::roads::T_Obra esperado = vlm::roads::Eje_Calculado(pol, false);
    P.Codigo[v3] = "R=80";
    redibuja();
    EXPECT_TRUE(verde_cerca(imagen(), viejo.Eje_X, viejo.Eje_Y));
    auto clic_v3 = [&] { clic(*w, P.X[v3] + 0.2 * (P.X[v4] - P.X[v3]), P.Y[v3] + 0.2 * (P.Y[v4] - P.Y[v3])); };
    orden("5124");
    vlm::test::responde<vlm::ejes::f_Radio>(
        [](vlm::ejes::f_Radio& f) {
            EXPECT_TRUE(f.Option2[1]->isChecked());  // the circular curve its code holds
            EXPECT_EQ(f.Text4->text().toStdString(), "80.000");
            f.Text4->selectAll();
            QTest::keyClicks(f.Text4, "12O");
            vlm::test::clic(f.findChild<QPushButton*>("cmdAceptar"));
            EXPECT_TRUE(ventana_a_la_vista(&f, "Editor de vértices", f.Text4));
            EXPECT_EQ(f.Text4->text().toStdString(), "12O");
            f.findChild<QPushButton*>("cmdCancelar")->click();
        },
        clic_v3);
    EXPECT_TRUE(mensaje_visto("no es un número válido"));
    EXPECT_EQ(P.Codigo[v3], "R=80");
    vlm::test::responde<vlm::ejes::f_Radio>(
        [](vlm::ejes::f_Radio& f) {
            f.Text4->selectAll();
            QTest::keyClicks(f.Text4, "120");
            QTest::keyClick(f.Text4, Qt::Key_Return);
        },
        clic_v3);
    EXPECT_EQ(P.Codigo[v3], "R=120.000");
    const vlm::roads::T_Obra& o = vlm::roads::Eje_Calculado(pol, false);
    EXPECT_EQ(o.Eje, esperado.Eje);
    EXPECT_EQ(o.Sing_Rotulo, esperado.Sing_Rotulo);
    redibuja();
    const QImage im = imagen();
    const vlm::roads::Muestra_Eje nuevo = medio(o);
    EXPECT_GT(std::hypot(nuevo.Eje_X - viejo.Eje_X, nuevo.Eje_Y - viejo.Eje_Y), 3);
    EXPECT_TRUE(verde_cerca(im, nuevo.Eje_X, nuevo.Eje_Y));
    EXPECT_FALSE(verde_cerca(im, viejo.Eje_X, viejo.Eje_Y));
}

}  // namespace

namespace {

// A new linear work takes the lowest free number 1..98; with all taken it
// says so and the polyline stays as it was.
TEST_F(Obra_Programa, UnaObraNuevaTomaElPrimerNumeroLibreYNuncaEl99) {
    auto& c = Dibujo_Actual.Cn;
    const auto base = c.NoPoli;
    auto otra = [&](std::int32_t tipo) {
        ++c.NoPoli;
        c.Cn.ReDimPreserve(c.NoPoli);
        auto& r = c.Cn[static_cast<std::size_t>(c.NoPoli)];
        r = c.Cn[static_cast<std::size_t>(pol)];
        r.Ver[0] = tipo;
    };
    otra(-3001);
    otra(-3099);
    EXPECT_EQ(vlm::roads::Eje_Numero_Libre(), 2);
    ASSERT_TRUE(vlm::roads::Clo_Obra_Lineal(pol));
    EXPECT_EQ(c.Cn[static_cast<std::size_t>(pol)].Ver[0], -3002);
    c.Cn[static_cast<std::size_t>(pol)].Ver[0] = -3200;
    for (std::int32_t n = 2; n <= 98; ++n) otra(-3000 - n);
    EXPECT_EQ(vlm::roads::Eje_Numero_Libre(), 0);
    EXPECT_FALSE(vlm::roads::Clo_Obra_Lineal(pol));
    EXPECT_TRUE(mensaje_visto("No quedan números de eje libres"));
    EXPECT_EQ(c.Cn[static_cast<std::size_t>(pol)].Ver[0], -3200);
    c.NoPoli = base;
}

}  // namespace

namespace {

// The panel over the view: the grade line chosen in a longitudinal, the
// typical section's slopes in a section drawing, nothing in a plan without
// a built work.
TEST_F(Eje_Programa, ElPanelDeLaObraDiceDondeEstaEnCadaDibujo) {
    auto* fra = w->FraPDF;
    auto& c = Dibujo_Actual.Cn.Cn[static_cast<std::size_t>(pol)].Ver[0];
    auto& clase = Dibujos.D[static_cast<std::size_t>(Dibujos.a)].CLASE;
    const std::string antes = clase;
    redibuja();
    EXPECT_FALSE(fra->isVisible());
    struct Caso {
        const char* clase;
        std::int32_t tipo;
        const char* texto;
    } casos[] = {
        {"LONGITUDINAL", -400, "Rasante vertical seleccionada para cajear"},
        {"SECCION", -500, "TALUDES    TERRAPLÉN     DESMONTE  \r\nIzquierda     2/1           1/2"},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.clase);
        clase = k.clase;
        c = k.tipo;
        redibuja();
        auto* l = fra->findChild<QLabel*>("labPDF");
        ASSERT_NE(l, nullptr);
        ASSERT_TRUE(a_la_vista(l));
        EXPECT_NE(l->text().toStdString().find(k.texto), std::string::npos) << l->text().toStdString();
        EXPECT_EQ(fra->palette().color(QPalette::Window), QColor(255, 0, 0));
    }
    clase = antes;
    c = -3200;
    redibuja();
    EXPECT_FALSE(fra->isVisible());
}

}  // namespace

namespace {

// 1425 then 1424: the axis goes out as a LandXML alignment and comes back
// as an axis polyline through the same vertices with the same curves, so
// its computed length is the same.
TEST_F(Eje_Programa, ElEjeSaleEnLandXMLYVuelveConSusCurvas) {
    const auto& o0 = vlm::roads::Eje_Calculado(pol, false);
    ASSERT_GT(o0.Ele.size(), 4u);
    const double pk0 = o0.PK_Final;
    const auto ruta = (carpeta.path() / "eje.xml").string();
    en_el_dialogo_de_ficheros(ruta, [&] { orden("1425"); });
    ASSERT_TRUE(std::filesystem::exists(ruta));

    guion.ficheros.push_back(ruta);
    orden("1424");
    const auto& d = Dibujo_Actual;
    std::int32_t eje = 0;
    for (std::int32_t k = 1; k <= d.Cn.NoPoli; ++k)
        if (d.Cn.Cn[static_cast<std::size_t>(k)].Ver[0] == -3200) eje = k;
    ASSERT_GT(eje, 0);
    const auto& r = d.Cn.Cn[static_cast<std::size_t>(eje)];
    ASSERT_EQ(r.nVer, 4);
    const double x[] = {0, 120, 200, 330}, y[] = {0, 10, 110, 120};
    const double radio[] = {0, 60, 80, 0}, clotoide[] = {0, 30, 0, 0};
    for (std::size_t i = 1; i <= 4; ++i) {
        SCOPED_TRACE(i);
        const auto k = static_cast<std::size_t>(r.Ver[i]);
        EXPECT_NEAR(d.Pt.X[k], kX + x[i - 1], 1e-6);
        EXPECT_NEAR(d.Pt.Y[k], kY + y[i - 1], 1e-6);
        double R = 0, L = 0;
        vlm::roads::Vertice_Valores(d.Pt.Codigo[k], R, L);
        EXPECT_NEAR(R, radio[i - 1], 1e-9);
        EXPECT_NEAR(L, clotoide[i - 1], 1e-9);
    }
    EXPECT_NEAR(vlm::roads::Eje_Calculado(eje, false).PK_Final, pk0, 1e-6);
}

}  // namespace

// What a linear work still lacks, read from the installed program's store
// (the plan lends its polylines while it is current), and the plan redraw's
// test of the setting-out plan.
TEST_F(Obra_Programa, LaObraLinealDiceQueLeFaltaYReconoceSuReplanteo) {
    Dibujo_Actual.Cn.Cn[static_cast<std::size_t>(pol)].Ver[0] = -3001;
    vlm::roads::Obra_Numero_Pon(1);
    auto añade = [](const char* clase, const char* nombre, std::int32_t tipo, std::int32_t vertices) {
        const std::int32_t n = ++Dibujos.N;
        Dibujos.D.ReDimPreserve(n);
        auto& r = Dibujos.D[static_cast<std::size_t>(n)];
        r = u_Velmora1{};
        r.CLASE = clase;
        r.Nombre = nombre;
        r.Pt.nPtos = vertices;
        for (auto* a : {&r.Pt.X, &r.Pt.Y}) a->ReDim(vertices);
        r.Pt.Codigo.ReDim(vertices);
        r.Cn.NoPoli = 1;
        r.Cn.Cn.ReDim(1);
        auto& c = r.Cn.Cn[1];
        c.nVer = vertices;
        c.Ver.ReDim(vertices);
        c.Ver[0] = tipo;
        for (std::int32_t i = 1; i <= vertices; ++i) {
            c.Ver[static_cast<std::size_t>(i)] = i;
            r.Pt.X[static_cast<std::size_t>(i)] = 20.0 * i;
        }
    };
    const struct {
        const char *clase, *nombre;
        std::int32_t tipo, vertices;
        const char* falta;
    } pasos[] = {
        {nullptr, nullptr, 0, 0, "El Eje 1 no tiene rasante\nNo hay Secciones Tipo"},
        {"LONGITUDINAL", "Rasante Obra Lineal", -400, 3, "No hay Secciones Tipo"},
        {"SECCION", "Calzada", -500, 4, ""},
    };
    for (const auto& p : pasos) {
        if (p.clase) añade(p.clase, p.nombre, p.tipo, p.vertices);
        EXPECT_EQ(vlm::roads::Obra_Lineal_Falta(), p.falta);
    }
    EXPECT_EQ(Dibujos.D[Dibujos.N - 1].Nombre, "Rasante Eje 1");
    auto& es_replanteo = vlm::render::servicios_render().Clo_Es_Replanteo;
    ASSERT_TRUE(es_replanteo);
    const std::string nombre = Dibujos.D[static_cast<std::size_t>(Dibujos.a)].Nombre;
    for (const auto& [n, es] : {std::pair{"Replanteo Eje 1  ", true}, {"Replanteo Eje 12", false}}) {
        Dibujos.D[static_cast<std::size_t>(Dibujos.a)].Nombre = n;
        EXPECT_EQ(es_replanteo(Dibujos.a), es) << n;
    }
    Dibujos.D[static_cast<std::size_t>(Dibujos.a)].Nombre = nombre;
}

// The superelevation of the work in the running program: the singular-point
// report key and the key that turns the typical section in hand.
TEST_F(Obra_Programa, LosPeraltesSeVenEnElInformeYGiranLaSeccionTipo) {
    orden("5106");
    vlm::test::responde<vlm::roads::f_Obra>([](vlm::roads::f_Obra& f) { f.IcoN1[9]->click(); },
                                            [&] {
                                                const auto& P = Dibujo_Actual.Pt;
                                                const auto k = static_cast<std::size_t>(primero + 2),
                                                           j = static_cast<std::size_t>(primero + 3);
                                                clic(*w, (P.X[k] + P.X[j]) / 2, (P.Y[k] + P.Y[j]) / 2);
                                            });
    ASSERT_FALSE(vlm::roads::Obra_Actual().Sing_PK.empty());
    guion.mensajes.clear();
    std::int16_t tecla = 88, mayus = 0;
    Form_KeyDown(tecla, mayus);
    ASSERT_FALSE(guion.mensajes.empty());
    EXPECT_EQ(guion.mensajes.back().titulo, "P.Singulares");
    const std::string& informe = guion.mensajes.back().mensaje;
    EXPECT_NE(informe.find("Transición 30"), std::string::npos) << informe;
    // The clothoid curve at vertex 2 and the circular one at vertex 3.
    EXPECT_NE(informe.find("Ent -Izq - T.E. IZDA."), std::string::npos) << informe;
    EXPECT_NE(informe.find("R.E -Dch - T.E. DCHA."), std::string::npos) << informe;

    // A typical section: bottom, slope foot, edge, axis, edge, slope foot, bottom.
    desde_el_menu_del_arbol(*w, "mn_arb_c_secc");
    pinta();
    ASSERT_EQ(Dibujos.D[static_cast<std::size_t>(Dibujos.a)].CLASE, "SECCION");
    const std::vector<std::pair<double, double>> v{{-8, 90},     {-8, 94.93}, {-3.5, 99.93}, {0, 100},
                                                   {3.5, 99.93}, {8, 94.93},  {8, 90}};
    const std::int32_t base = Dibujo_Actual.Pt.nPtos;
    for (const auto& [x, y] : v) Punto_crea("", x, y, 0, "", 0);
    crea_Pol(static_cast<std::int32_t>(v.size()));
    auto& c = Dibujo_Actual.Cn.Cn[static_cast<std::size_t>(Dibujo_Actual.Cn.NoPoli)];
    ASSERT_EQ(Dibujo_Actual.Cn.NoPoli, 1);
    for (std::int32_t i = 1; i <= c.nVer; ++i) c.Ver[static_cast<std::size_t>(i)] = base + i;
    c.Ver[0] = -500;
    Dibujo_Actual.Pols.DibujaPol = 1;
    Zoom_Ventana(0, 99, 3.5, 100.5);
    redibuja();
    const QImage antes = imagen();
    auto P = [&](int i) { return std::pair{Dibujo_Actual.Pt.X[static_cast<std::size_t>(base + i)],
                                           Dibujo_Actual.Pt.Y[static_cast<std::size_t>(base + i)]}; };
    // A: a curve to the left at 6 % on both halves, with the default
    // parameters (p 8, b 2, widening 1.5 on the inner half only).
    tecla = 65;
    Form_KeyDown(tecla, mayus);
    pinta();
    const double w_izq = 8.0 / 10 * 1.5;
    EXPECT_NEAR(P(5).first, 3.5, 1e-9);
    EXPECT_NEAR(P(5).second, 100 + 0.06 * 3.5, 1e-9);
    EXPECT_NEAR(P(3).first, -3.5 - w_izq, 1e-9);
    EXPECT_NEAR(P(3).second, 100 + 0.06 * (3.5 + w_izq), 1e-9);
    EXPECT_NEAR(P(5).first - P(6).first, 3.5 - 8, 1e-9);  // the slope follows its edge
    EXPECT_NEAR(P(5).second - P(6).second, 5, 1e-9);
    // The view's own redraw shows the platform at its new slope.
    const QImage despues = imagen();
    ASSERT_FALSE(despues.isNull());
    const double xm = 1.75, y_nueva = 100 + 0.06 * 1.75, y_vieja = 100 - 0.02 * 1.75;
    auto pinta_en = [](const QImage& im, double X, double Y) {
        const int x = vlm::Pantalla_X(X), y = vlm::Pantalla_Y(Y);
        const QColor fondo = im.pixelColor(2, 2);
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy)
                if (im.valid(x + dx, y + dy) && im.pixelColor(x + dx, y + dy) != fondo) return true;
        return false;
    };
    EXPECT_TRUE(pinta_en(antes, xm, y_vieja));
    EXPECT_FALSE(pinta_en(antes, xm, y_nueva));
    EXPECT_TRUE(pinta_en(despues, xm, y_nueva));
    EXPECT_FALSE(pinta_en(despues, xm, y_vieja));
}

namespace {

// Over the example's terrain model, where the sections meet the terrain.
struct Cubica_Programa : Obra_Lineal_Fixture {
    Cubica_Programa() : Obra_Lineal_Fixture("Plataforma 01.vel") {}
    std::int32_t pol = 0;
    void SetUp() override {
        Obra_Lineal_Fixture::SetUp();
        if (HasFatalFailure()) return;
        // An axis across the middle of the model.
        const auto& T = Dibujo_Actual.Pt;
        double x0 = 1e300, x1 = -1e300, y0 = 1e300, y1 = -1e300;
        const auto& Tr = Dibujo_Actual.Tr;
        for (std::int32_t t = 0; t <= Tr.NoTri && t <= Tr.V1.UBound(); ++t)
            for (const auto* V : {&Tr.V1, &Tr.V2, &Tr.V3}) {
                const auto q = static_cast<std::size_t>((*V)[static_cast<std::size_t>(t)]);
                if (q < 1 || q > static_cast<std::size_t>(T.nPtos)) continue;
                x0 = std::min(x0, T.X[q]);
                x1 = std::max(x1, T.X[q]);
                y0 = std::min(y0, T.Y[q]);
                y1 = std::max(y1, T.Y[q]);
            }
        ASSERT_LT(x0, x1);
        const double ym = (y0 + y1) / 2, dx = x1 - x0;
        const std::int32_t a = Dibujo_Actual.Pt.nPtos + 1;
        for (double f : {0.2, 0.8}) Punto_crea("", x0 + f * dx, ym, 0, "", 0);
        crea_Pol(2);
        pol = Dibujo_Actual.Cn.NoPoli;
        auto& c = Dibujo_Actual.Cn.Cn[static_cast<std::size_t>(pol)];
        c.Ver[1] = a;
        c.Ver[2] = a + 1;
        ancho = std::min(8.0, (y1 - y0) / 6);
        medio = {x0 + 0.5 * dx, ym};
    }
    double ancho = 8;
    std::pair<double, double> medio;
    // A gallery file of one typical section written by the program's writer.
    // Its crown edges at 3.5 m each side, times `escala`.
    std::string galeria(const std::filesystem::path& carpeta_destino = {}, const std::string& nombre = "Calzada",
                        double escala = 1) const {
        u_Velmora2 g;
        g.N = 1;
        g.D.ReDim(1);
        auto& r = g.D[1];
        r.CLASE = "SECCION";
        r.Nombre = nombre;
        std::vector<std::pair<double, double>> v{{-6, -1.5}, {-3.5, 0}, {0, 0.07}, {3.5, 0}, {6, -1.5}};
        for (auto& [x, y] : v) x *= escala;
        r.Pt.nPtos = 5;
        for (auto* x : {&r.Pt.X, &r.Pt.Y, &r.Pt.z}) x->ReDim(5);
        for (auto* x : {&r.Pt.Nmb, &r.Pt.Codigo, &r.Pt.Inform}) x->ReDim(5);
        r.Pt.CapaP.ReDim(5);
        r.Cn.NoPoli = 1;
        r.Cn.Cn.ReDim(1);
        r.Cn.Cn[1].nVer = 5;
        r.Cn.Cn[1].Ver.ReDim(5);
        r.Cn.Cn[1].Ver[0] = -500;
        r.Cn.Cn[1].Capa = 1;
        for (std::size_t k = 1; k <= 5; ++k) {
            r.Pt.X[k] = v[k - 1].first;
            r.Pt.Y[k] = v[k - 1].second;
            r.Pt.CapaP[k] = 1;
            r.Cn.Cn[1].Ver[k] = static_cast<std::int32_t>(k);
        }
        r.Cp.nocap = 1;
        r.Cp.Capas.ReDim(1);
        r.Cp.Capas[1].Nombre = "Seccion";
        r.Cp.Capas[1].activa = VTrue;
        const std::string ruta =
            ((carpeta_destino.empty() ? carpeta.path() : carpeta_destino) / (nombre + ".vel")).string();
        vlm::Escribe_Fichero_Vel(ruta, g);
        return ruta;
    }
    static std::int32_t dibujo_llamado(const std::string& nombre) {
        for (std::int32_t j = 1; j <= Dibujos.N; ++j)
            if (Dibujos.D[static_cast<std::size_t>(j)].Nombre == nombre) return j;
        return 0;
    }
};

}  // namespace

// The earthwork command: the typical sections from the file typed in the
// dialog, the first grade line on the longitudinal drawing, the work run
// again; the longitudinal drawing shows its grade line.
TEST_F(Cubica_Programa, ElMovimientoDeTierrasTraeLaSeccionTipoYCreaLaRasante) {
    // Without an axis the command says what is missing.
    orden("5113");
    EXPECT_TRUE(mensaje_visto("La obra lineal no tiene eje"));
    orden("5106");
    vlm::test::responde<vlm::roads::f_Obra>(
        [&](vlm::roads::f_Obra& f) {
            EXPECT_FALSE(f.FraSeccTipo->isVisibleTo(&f));  // no earthwork rows outside that mode
            // The cross-section sheets' settings, from the dialog's own button.
            vlm::Servicio_Guionado::Respuesta_Prop altura;
            altura.textos[2] = "0,75";
            guion.propiedades.push_back(altura);
            f.IcoN1[3]->click();
            ASSERT_FALSE(guion.prop_pedidas.empty());
            EXPECT_EQ(guion.prop_pedidas.back().titulo, "Perfiles Transversales:");
            EXPECT_EQ(S_Val(R_Lee_un_dato_en_Win("Velmora", "Transv. Terreno", "Altura rotulac", std::string_view("0"))),
                      0.75);
            for (std::size_t i : {2u, 3u}) {
                f.txtGeo[i]->selectAll();
                QTest::keyClicks(f.txtGeo[i], QString::number(ancho));
            }
            f.IcoN1[9]->click();
        },
        [&] { clic(*w, medio.first, medio.second); });
    ASSERT_EQ(Dibujo_Actual.Cn.Cn[static_cast<std::size_t>(pol)].Ver[0], -3001);
    const std::int32_t lon = dibujo_llamado("Rasante Eje 1");
    ASSERT_GT(lon, 0) << "the cross-section run rebuilds the longitudinal drawing";
    EXPECT_EQ(Dibujos.D[static_cast<std::size_t>(lon)].CLASE, "LONGITUDINAL");
    // No grade line and no typical section: both are named.
    EXPECT_EQ(vlm::roads::Obra_Lineal_Falta(), "El Eje 1 no tiene rasante\nNo hay Secciones Tipo");

    const std::string ruta = galeria();
    guion.cajas.llamadas.clear();
    vlm::test::responde<vlm::roads::f_Obra>(
        [&](vlm::roads::f_Obra& f) {
            EXPECT_EQ(f.windowTitle().toStdString(), "Cubicar Obra Lineal");
            ASSERT_TRUE(f.FraSeccTipo->isVisibleTo(&f));
            f.Combo1_1->lineEdit()->selectAll();
            vlm::test::teclea(f.Combo1_1->lineEdit(), QString::fromStdString(ruta));
            EXPECT_TRUE(f.chkPerslte->isChecked());
            EXPECT_EQ(f.labRas->text().toStdString(), "Provisional ");
            f.IcoN1[5]->click();
        },
        [] { orden("5113"); });
    EXPECT_EQ(vlm::roads::Obra_Lineal_Falta(), "");
    EXPECT_FALSE(mensaje_visto("no tiene rasante"));
    EXPECT_GT(dibujo_llamado("Calzada"), 0);
    EXPECT_EQ(Dibujos.D[static_cast<std::size_t>(Dibujos.a)].CLASE, "PLANTA");  // the plan stays current
    const auto& r = vlm::roads::Rasante_Obra();
    ASSERT_EQ(r.Ras_PK.size(), 5u);
    ASSERT_EQ(r.Sec_PK.size(), r.Sec_Z.size());
    // Vertex 2 is 2 m above the terrain line at its chainage.
    const double pk2 = r.Ras_PK[1];
    const auto k = std::lower_bound(r.Sec_PK.begin(), r.Sec_PK.end(), pk2) - r.Sec_PK.begin();
    ASSERT_GT(k, 0);
    const auto i = static_cast<std::size_t>(k);
    const double zt = r.Sec_Z[i - 1] + (r.Sec_Z[i] - r.Sec_Z[i - 1]) * (pk2 - r.Sec_PK[i - 1]) / (r.Sec_PK[i] - r.Sec_PK[i - 1]);
    EXPECT_NEAR(r.Ras_Z[1], zt + 2, 1e-6);

    // The longitudinal drawing as the view redraws it: the grade line in red.
    elige(dibujo_llamado("Rasante Eje 1"));
    const auto& L = Dibujo_Actual;
    ASSERT_GE(L.Cn.NoPoli, 2);
    EXPECT_EQ(L.Cn.Cn[2].Ver[0], -400);
    EXPECT_EQ(L.Cp.Capas[2].Nombre, "Rasante Vertical");
    const double z0 = *std::min_element(r.Ras_Z.begin(), r.Ras_Z.end()) - 5,
                 z1 = *std::max_element(r.Ras_Z.begin(), r.Ras_Z.end()) + 5;
    Zoom_Ventana(r.Ras_PK.front() - 2, z0, r.Ras_PK.back() + 2, z1);
    if (auto& f = vlm::servicio_vista().Dibuja_Entidades) f();
    pinta();
    const QImage im = imagen();
    ASSERT_FALSE(im.isNull());
    const double xm = (r.Ras_PK[1] + r.Ras_PK[2]) / 2, ym = (r.Ras_Z[1] + r.Ras_Z[2]) / 2;
    bool rojo = false;
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy) {
            const int x = vlm::Pantalla_X(xm) + dx, y = vlm::Pantalla_Y(ym) + dy;
            rojo = rojo || (im.valid(x, y) && im.pixelColor(x, y) == QColor(255, 0, 0));
        }
    EXPECT_TRUE(rojo);
}

// The earthworks typed as the guide says: a typical section named relative
// to the program folder ("Secciones Tipo/Camino rural.vel"). A name that
// does not exist keeps the window open with what to do; the right one runs.
TEST_F(Cubica_Programa, LaSeccionTipoEscritaComoDiceLaGuiaSeBuscaEnLaCarpetaDelPrograma) {
    crea_obra_tecleada(*w, medio.first, medio.second, "10", "8", "8");
    ASSERT_TRUE(vlm::roads::Obra_Actual().Obra_Calculada);
    guion.cajas.llamadas.clear();
    bool abierta = false;
    vlm::test::responde<vlm::roads::f_Obra>(
        [&](vlm::roads::f_Obra& f) {
            ASSERT_TRUE(a_la_vista(f.FraSeccTipo));
            f.Combo1_1->lineEdit()->selectAll();
            QTest::keyClicks(f.Combo1_1->lineEdit(), "Secciones Tipo/Camino sin nombre.vel");
            vlm::test::clic(f.IcoN1[5]);
            abierta = f.isVisible();
            EXPECT_TRUE(mensaje_visto("No encuentro la Sección Tipo \"Secciones Tipo/Camino sin nombre.vel\""));
            EXPECT_TRUE(mensaje_visto("Añadir Sección"));
            f.Combo1_1->lineEdit()->selectAll();
            QTest::keyClicks(f.Combo1_1->lineEdit(), "Secciones Tipo/Camino rural.vel");
            vlm::test::clic(f.IcoN1[5]);
        },
        [] { orden("5113"); });
    EXPECT_TRUE(abierta) << "a missing typical section leaves the window open";
    EXPECT_FALSE(mensaje_visto("No hay Secciones Tipo"));
    EXPECT_EQ(vlm::roads::Obra_Lineal_Falta(), "");
    EXPECT_GT(dibujo_llamado("Camino rural"), 0);
    std::size_t cajeadas = 0;
    for (const auto* p : secciones_del_eje(vlm::roads::Obra_Actual().Numero)) cajeadas += p->Cb.Otro.rfind("Seccion", 0) == 0;
    EXPECT_GT(cajeadas, 0u);
}

// The project as its file would hold it, every drawing included.
std::string proyecto_en_bytes(const std::filesystem::path& ruta) {
    Haz_Dibujo_Actual();
    vlm::Escribe_Fichero_Vel(ruta.string(), Dibujos);
    std::ifstream f(ruta, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

// The window's commands: each icon button with its picture and caption,
// placed by the mode (the create strip under the cross-sections, or every
// group with the volume strip), each doing what its index says; the
// window inside 1024 x 700 in both modes.
TEST_F(Cubica_Programa, LaVentanaDeLaObraTieneSusBotonesYFranjasPorModo) {
    struct Boton {
        std::size_t indice;
        const char *icono, *caption;
    };
    const Boton botones[] = {{1, "5112", "Propiedades Geometría"}, {3, "4205", "Propiedades Perfiles"},
                             {4, "5114", "Añadir Sección"},        {5, "5113", "Cubicar"},
                             {6, "1031", "Cancelar"},              {7, "4206", "Propiedades Cajeo"},
                             {8, "4212", "PK Secc. Tipo"},         {9, "5106", "Crear"},
                             {10, "1031", "Cancelar"},             {11, "5111", "Propiedades Eje"}};
    auto mira_botones = [&](vlm::roads::f_Obra& f) {
        EXPECT_EQ(f.IcoN1[2], nullptr);
        ASSERT_NE(f.IcoN1[0], nullptr);
        EXPECT_EQ(f.IcoN1[0]->Icono(), "5104");
        EXPECT_FALSE(f.IcoN1[0]->isVisibleTo(&f)) << "a straight axis has no curves to edit";
        for (const Boton& b : botones) {
            ASSERT_NE(f.IcoN1[b.indice], nullptr) << b.indice;
            EXPECT_EQ(f.IcoN1[b.indice]->Icono(), b.icono) << b.indice;
            EXPECT_FALSE(f.IcoN1[b.indice]->icon().isNull()) << b.indice << " shows no picture";
            if (b.indice != 9) {
                EXPECT_EQ(f.IcoN1[b.indice]->text().toStdString(), b.caption) << b.indice;
            }
        }
        // With room for a window manager's title bar (some 25 px).
        EXPECT_LE(f.width(), 1024);
        EXPECT_LE(f.height(), 700 - 25);
    };
    const std::filesystem::path foto = carpeta.path() / "foto.vel";
    const std::string antes = proyecto_en_bytes(foto);
    // Crear: the create strip right under the cross-section group, nothing of the earthwork.
    orden("5106");
    for (bool cierra_con_la_caja : {false, true}) {
        bool visto = false;
        vlm::test::responde<vlm::roads::f_Obra>(
            [&](vlm::roads::f_Obra& f) {
                visto = true;
                mira_botones(f);
                EXPECT_EQ(f.IcoN1[9]->text().toStdString(), "Crear");
                EXPECT_EQ(f.windowTitle().toStdString(), "Crear Obra Lineal");
                EXPECT_TRUE(f.FraCrea->isVisibleTo(&f));
                EXPECT_GE(f.FraCrea->y(), f.FraAnchos->geometry().bottom());
                for (QWidget* x :
                     std::initializer_list<QWidget*>{f.FraCub, f.fraRas, f.FraSeccTipo, f.Frame8, f.IcoN1[7]})
                    EXPECT_FALSE(x->isVisibleTo(&f)) << x->objectName().toStdString();
                EXPECT_TRUE(f.ChkTr_Gui->isVisibleTo(&f) && f.ChkTraVol->isVisibleTo(&f));
                EXPECT_TRUE(f.IcoN1[3]->isVisibleTo(&f));
                EXPECT_EQ(f.FraAnchos->title().toStdString(), "2 - Perfiles Transversales (0)");
                // Typed into, then given up: the project stays as it was.
                f.txtGeo[0]->selectAll();
                QTest::keyClicks(f.txtGeo[0], "35");
                if (cierra_con_la_caja) {
                    f.close();
                } else {
                    vlm::test::clic(f.IcoN1[10], Qt::LeftButton);
                    EXPECT_TRUE(f.Salir);
                }
                EXPECT_FALSE(f.A_Haz);
            },
            [&] { clic(*w, medio.first, medio.second); });
        ASSERT_TRUE(visto);
        if (!cierra_con_la_caja) orden("5106");
    }
    EXPECT_EQ(proyecto_en_bytes(foto), antes) << "a cancelled window changed the project";
    for (int k = 0; k < 4 && !vlm::ordenes::interaccion().Orden_Actual.empty(); ++k) QTest::keyClick(w->draw, Qt::Key_Escape);

    crea_obra_tecleada(*w, medio.first, medio.second, "10", "8", "8");
    ASSERT_TRUE(vlm::roads::Obra_Actual().Obra_Calculada);
    std::int32_t perfiles = 0;
    for (std::int32_t j = 1; j <= Dibujos.N; ++j)
        perfiles += Dibujos.D[static_cast<std::size_t>(j)].CLASE == "PERFIL" &&
                    Dibujos.D[static_cast<std::size_t>(j)].Cb.CLASE == 1;
    ASSERT_GT(perfiles, 0);
    // Cubica given up after typing and choosing: the project as it was.
    const std::string con_obra = proyecto_en_bytes(foto);
    bool visto = false;
    vlm::test::responde<vlm::roads::f_Obra>(
        [&](vlm::roads::f_Obra& f) {
            visto = true;
            f.txtTalud[0]->selectAll();
            QTest::keyClicks(f.txtTalud[0], "1/3");
            f.Combo1_1->setFocus();
            QTest::keyClick(f.Combo1_1, Qt::Key_Up);
            vlm::test::clic(f.Check1, Qt::LeftButton, {}, QPoint(4, f.Check1->height() / 2));
            EXPECT_TRUE(f.Check1->isChecked());
            vlm::test::clic(f.IcoN1[6], Qt::LeftButton);
            EXPECT_TRUE(f.Salir);
            EXPECT_FALSE(f.A_Cubica);
        },
        [] { orden("5113"); });
    ASSERT_TRUE(visto);
    EXPECT_EQ(proyecto_en_bytes(foto), con_obra) << "a cancelled earthwork window changed the project";
    // Cubica: every group, the volume strip, the grade line still to be made.
    guion.prop_pedidas.clear();
    visto = false;
    vlm::test::responde<vlm::roads::f_Obra>(
        [&](vlm::roads::f_Obra& f) {
            visto = true;
            mira_botones(f);
            EXPECT_EQ(f.windowTitle().toStdString(), "Cubicar Obra Lineal");
            EXPECT_FALSE(f.FraCrea->isVisibleTo(&f));
            for (QWidget* x : std::initializer_list<QWidget*>{f.FraCub, f.fraRas, f.FraSeccTipo, f.Frame8, f.IcoN1[7],
                                                              f.ChkTraVol, f.ChkTr_Gui, f.Check1})
                EXPECT_TRUE(x->isVisibleTo(&f)) << x->objectName().toStdString();
            EXPECT_FALSE(f.IcoN1[3]->isVisibleTo(&f));
            EXPECT_EQ(f.FraAnchos->title().toStdString(),
                      "4 - Perfiles Transversales (" + std::to_string(perfiles) + ")");
            EXPECT_LT(f.fraRas->y(), f.FraSeccTipo->y());
            EXPECT_LT(f.FraSeccTipo->y(), f.FraAnchos->y());
            EXPECT_LT(f.FraAnchos->y(), f.Frame8->y());
            EXPECT_LT(f.Frame8->y(), f.FraCub->y());
            EXPECT_EQ(f.labRas->text().toStdString(), "Provisional ");
            ASSERT_EQ(f.cmbRas->count(), 4);
            EXPECT_EQ(f.cmbRas->currentText().toStdString(), "Crear con Alineaciones Rectas");
            // The gallery the program ships, numbered; with fewer than four files its last.
            ASSERT_EQ(f.Combo1_1->count(), 3);
            EXPECT_EQ(f.Combo1_1->itemText(0).toStdString(), "1 - Autovía.vel");
            EXPECT_EQ(f.Combo1_1->itemText(1).toStdString(), "2 - Camino rural.vel");
            EXPECT_EQ(f.Combo1_1->currentIndex(), 2);
            EXPECT_EQ(f.FraSeccTipo->title().toStdString(), "3 - Secciones Tipo");
            // The property buttons, each its own dialog; the window stays.
            for (const auto& [k, titulo] : {std::pair{std::size_t{1}, "Geometría Obra Lineal:"},
                                            std::pair{std::size_t{11}, "Propiedades Eje en Planta:"},
                                            std::pair{std::size_t{7}, "Cajear Obra Lineal:"}}) {
                const std::size_t n = guion.prop_pedidas.size();
                vlm::test::clic(f.IcoN1[k], Qt::LeftButton);
                ASSERT_EQ(guion.prop_pedidas.size(), n + 1) << k;
                EXPECT_EQ(guion.prop_pedidas.back().titulo, titulo) << k;
                EXPECT_TRUE(f.isVisible()) << k;
            }
            // "Añadir Sección": the gallery's viewer, given up.
            bool visor = false;
            vlm::test::responde<f_Visor1>(
                [&](f_Visor1& v) {
                    visor = true;
                    v.cmdCancelae->click();
                },
                [&] { vlm::test::clic(f.IcoN1[4], Qt::LeftButton); });
            EXPECT_TRUE(visor);
            EXPECT_EQ(f.Combo1_1->count(), 3) << "a cancelled pick keeps the list";
            // A section added: the project's sections are the file's, the list its one entry.
            vlm::test::responde<f_Visor1>(
                [&](f_Visor1& v) {
                    const auto l = v.List1->findItems(QStringLiteral("Camino rural"), Qt::MatchContains);
                    ASSERT_EQ(l.size(), 1);
                    vlm::test::clic(v.List1->viewport(), Qt::LeftButton, {}, v.List1->visualItemRect(l[0]).center());
                    v.CmdAceptar->click();
                },
                [&] { vlm::test::clic(f.IcoN1[4], Qt::LeftButton); });
            ASSERT_EQ(f.Combo1_1->count(), 1);
            EXPECT_EQ(f.Combo1_1->currentText().toStdString(), "Camino rural.vel");
            EXPECT_EQ(f.Lista_Secciones.size(), 1u);
            EXPECT_TRUE(f.isVisible());
            vlm::test::clic(f.IcoN1[6], Qt::LeftButton);
            EXPECT_TRUE(f.Salir);
            EXPECT_FALSE(f.A_Cubica);
        },
        [] { orden("5113"); });
    ASSERT_TRUE(visto);
    EXPECT_GT(dibujo_llamado("Camino rural"), 0) << "the added section stays, as the gallery's pick does";
}

// The typical section chosen in the list is the one the earthwork boxes
// in: a gallery of two sections of our own, crown edges at 3.5 m and at
// 1.75 m; the list opens on the last, the user steps up to the first with
// the keyboard, and every boxed cross-section carries the first one's
// crown edges, never the other's.
TEST_F(Cubica_Programa, LaSeccionTipoElegidaEnLaListaEsLaQueSeCajea) {
    const auto programa = carpeta.path() / "programa";
    std::filesystem::create_directories(programa / "Secciones Tipo");
    galeria(programa / "Secciones Tipo", "Ancha", 1);
    galeria(programa / "Secciones Tipo", "Estrecha", 0.5);
    crea_obra_tecleada(*w, medio.first, medio.second, "10", "8", "8");
    ASSERT_TRUE(vlm::roads::Obra_Actual().Obra_Calculada);
    vlm::set_carpeta_programa(programa.string());
    bool visto = false;
    vlm::test::responde<vlm::roads::f_Obra>(
        [&](vlm::roads::f_Obra& f) {
            visto = true;
            ASSERT_EQ(f.Combo1_1->count(), 2);
            EXPECT_EQ(f.Combo1_1->currentText().toStdString(), "2 - Estrecha.vel");
            f.Combo1_1->setFocus();
            QTest::keyClick(f.Combo1_1, Qt::Key_Up);
            EXPECT_EQ(f.Combo1_1->currentText().toStdString(), "1 - Ancha.vel");
            vlm::test::clic(f.IcoN1[5], Qt::LeftButton);
            EXPECT_TRUE(f.A_Cubica);
        },
        [] { orden("5113"); });
    vlm::set_carpeta_programa(VLM_RECURSOS);
    ASSERT_TRUE(visto);
    EXPECT_GT(dibujo_llamado("Ancha"), 0);
    EXPECT_EQ(dibujo_llamado("Estrecha"), 0);
    std::int32_t cajeadas = 0;
    for (std::int32_t i = 1; i <= Dibujos.N; ++i) {
        const auto& d = Dibujos.D[static_cast<std::size_t>(i)];
        if (d.CLASE != "PERFIL" || d.Cb.Otro.rfind("Seccion", 0) != 0) continue;
        const Entidades_Ref e = vlm::Entidades_de(i);
        bool ancha = false, estrecha = false;
        for (std::int32_t k = 1; k <= e.Cn.NoPoli; ++k) {
            const auto& c = e.Cn.Cn[static_cast<std::size_t>(k)];
            if (c.Ver[0] != -505) continue;
            for (std::int32_t v = 1; v <= c.nVer; ++v) {
                const double x = std::abs(e.Pt.X[static_cast<std::size_t>(c.Ver[static_cast<std::size_t>(v)])]);
                ancha = ancha || std::abs(x - 3.5) < 1e-6;
                estrecha = estrecha || std::abs(x - 1.75) < 1e-6;
            }
        }
        if (!ancha && !estrecha) continue;
        ++cajeadas;
        EXPECT_TRUE(ancha) << d.Cb.Pk;
        EXPECT_FALSE(estrecha) << d.Cb.Pk;
    }
    EXPECT_GT(cajeadas, 0);

    // Opened again: the grade line the run made, as long as the straight
    // axis (its two points' distance), and the project's own section listed.
    const auto& c = Dibujo_Actual.Cn.Cn[static_cast<std::size_t>(pol)];
    const auto& P = Dibujo_Actual.Pt;
    const auto a = static_cast<std::size_t>(c.Ver[1]), b = static_cast<std::size_t>(c.Ver[2]);
    const double largo = std::hypot(P.X[b] - P.X[a], P.Y[b] - P.Y[a]);
    visto = false;
    vlm::test::responde<vlm::roads::f_Obra>(
        [&](vlm::roads::f_Obra& f) {
            visto = true;
            EXPECT_EQ(f.labRas->text().toStdString(), "Existente");
            ASSERT_EQ(f.cmbRas->count(), 1);
            EXPECT_EQ(f.cmbRas->currentText().toStdString(),
                      "Eje 1 Alineaciones -  Longitud =" + S_FM0(largo, 3) + "m");
            ASSERT_EQ(f.Combo1_1->count(), 1);
            EXPECT_EQ(f.Combo1_1->currentText().toStdString(), "Ancha");
            EXPECT_EQ(f.FraSeccTipo->title().toStdString(), "3 - Secciones Tipo (1)");
            f.close();
        },
        [] { orden("5113"); });
    EXPECT_TRUE(visto);
}

// The section chosen in the list sets the earthwork's figures, worked here
// by hand: the terrain made flat at 100, two gallery sections whose edges
// stand at 3.5 m and at 1.75 m from the axis, crown 0.07 m above the grade
// at the axis, slopes 2/1 in fill and 1/2 in cut, no clearing. At grade z
// each cross-section's section runs from one catch point to the other:
// ground, edge (z), crown, edge, ground, each slope's run |z - 100| / (V/H);
// its cut and fill are the areas below and above the ground, and the
// volumes those areas by average end areas. Each choice gives its own.
TEST_F(Cubica_Programa, ElVolumenDeLaSeccionElegidaEsElCalculadoAMano) {
    const auto programa = carpeta.path() / "programa";
    std::filesystem::create_directories(programa / "Secciones Tipo");
    galeria(programa / "Secciones Tipo", "Ancha", 1);
    galeria(programa / "Secciones Tipo", "Estrecha", 0.5);
    constexpr double kSuelo = 100;
    for (std::int32_t i = 1; i <= Dibujo_Actual.Pt.nPtos; ++i) Dibujo_Actual.Pt.z[static_cast<std::size_t>(i)] = kSuelo;
    crea_obra_tecleada(*w, medio.first, medio.second, "10", "8", "8");
    ASSERT_TRUE(vlm::roads::Obra_Actual().Obra_Calculada);
    const std::int32_t plano = Dibujos.a;
    // Cut and fill of the section with edges at e from the axis at grade z.
    auto a_mano = [](double e, double z) {
        const double h = z - kSuelo;
        const double talud = h > 0 ? 0.5 : 2;  // V/H of the slope that leaves the edge
        const double pie = e + std::abs(h) / talud;
        const std::vector<std::pair<double, double>> s{{-pie, 0}, {-e, h}, {0, h + 0.07}, {e, h}, {pie, 0}};
        double desmonte = 0, terraplen = 0;
        for (std::size_t k = 0; k + 1 < s.size(); ++k) {
            auto [x0, y0] = s[k];
            auto [x1, y1] = s[k + 1];
            // A segment across the ground is split where it meets it.
            if (y0 * y1 < 0) {
                const double xc = x0 + (x1 - x0) * y0 / (y0 - y1);
                (y0 > 0 ? terraplen : desmonte) += std::abs(y0) * (xc - x0) / 2;
                (y1 > 0 ? terraplen : desmonte) += std::abs(y1) * (x1 - xc) / 2;
            } else {
                ((y0 + y1) > 0 ? terraplen : desmonte) += std::abs(y0 + y1) * (x1 - x0) / 2;
            }
        }
        return std::pair{desmonte, terraplen};
    };
    const struct {
        const char* eleccion;
        double borde;
    } casos[] = {{"1 - Ancha.vel", 3.5}, {"2 - Estrecha.vel", 1.75}};
    std::vector<double> terraplenes;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.eleccion);
        // Each choice starts from a project without typical sections: the list offers the gallery.
        vlm::roads::Clo_Secciones_Elimina();
        elige(plano);
        vlm::set_carpeta_programa(programa.string());
        bool visto = false;
        vlm::test::responde<vlm::roads::f_Obra>(
            [&](vlm::roads::f_Obra& f) {
                visto = true;
                ASSERT_EQ(f.Combo1_1->count(), 2);
                EXPECT_EQ(f.FraSeccTipo->title().toStdString(), "3 - Secciones Tipo");
                f.Combo1_1->setFocus();
                const int k = f.Combo1_1->findText(c.eleccion);
                while (f.Combo1_1->currentIndex() != k && k >= 0)
                    QTest::keyClick(f.Combo1_1, f.Combo1_1->currentIndex() > k ? Qt::Key_Up : Qt::Key_Down);
                EXPECT_EQ(f.Combo1_1->currentText().toStdString(), c.eleccion);
                f.txtDesbroc->selectAll();
                QTest::keyClicks(f.txtDesbroc, "0");
                vlm::test::clic(f.IcoN1[5], Qt::LeftButton);
            },
            [] { orden("5113"); });
        vlm::set_carpeta_programa(VLM_RECURSOS);
        ASSERT_TRUE(visto);
        const auto& r = vlm::roads::Rasante_Obra();
        ASSERT_GE(r.Ras_PK.size(), 2u);
        auto rasante = [&](double pk) {
            const auto k = std::clamp<std::ptrdiff_t>(
                std::upper_bound(r.Ras_PK.begin(), r.Ras_PK.end(), pk) - r.Ras_PK.begin(), 1,
                static_cast<std::ptrdiff_t>(r.Ras_PK.size()) - 1);
            const auto i = static_cast<std::size_t>(k);
            return r.Ras_Z[i - 1] + (r.Ras_Z[i] - r.Ras_Z[i - 1]) * (pk - r.Ras_PK[i - 1]) / (r.Ras_PK[i] - r.Ras_PK[i - 1]);
        };
        struct Perfil {
            double pk, desmonte, terraplen;
        };
        std::vector<Perfil> p;
        for (std::int32_t i = 1; i <= Dibujos.N; ++i) {
            const auto& d = Dibujos.D[static_cast<std::size_t>(i)];
            if (d.CLASE != "PERFIL" || d.Cb.CLASE != 1) continue;
            const auto [des, ter] = a_mano(c.borde, rasante(d.Cb.Pk));
            EXPECT_NEAR(d.Cb.Desmonte, des, 1e-6) << d.Cb.Pk;
            EXPECT_NEAR(d.Cb.Terraplen, ter, 1e-6) << d.Cb.Pk;
            p.push_back({d.Cb.Pk, des, ter});
        }
        ASSERT_GE(p.size(), 3u);
        std::sort(p.begin(), p.end(), [](const Perfil& a, const Perfil& b) { return a.pk < b.pk; });
        double vd = 0, vt = 0;
        for (std::size_t k = 1; k < p.size(); ++k) {
            vd += (p[k].desmonte + p[k - 1].desmonte) * (p[k].pk - p[k - 1].pk) / 2;
            vt += (p[k].terraplen + p[k - 1].terraplen) * (p[k].pk - p[k - 1].pk) / 2;
        }
        // The summary the run leaves in the project data record.
        const std::string& resumen = Dibujos.D[static_cast<std::size_t>(Indice_Datos1)].TeX.TeX[121].Text;
        auto valor = [&](const std::string& clave) {
            const auto k = resumen.find(clave);
            return k == std::string::npos ? -1.0 : S_Val(vlm::Trim(resumen.substr(k + clave.size(), 15)));
        };
        // The listing rounds each area to 0.01 m2 and each stretch's volume to 0.001 m3.
        const double tolerancia =
            0.005 * (p.back().pk - p.front().pk) + 0.0005 * static_cast<double>(p.size());
        EXPECT_NEAR(valor("Desmonte   ="), vd, tolerancia) << resumen;
        EXPECT_NEAR(valor("Terraplén  ="), vt, tolerancia) << resumen;
        terraplenes.push_back(vt);
    }
    ASSERT_EQ(terraplenes.size(), 2u);
    EXPECT_GT(terraplenes[0], terraplenes[1] + 1);
}

// 5114: a typical section picked from the gallery of the program folder is
// added to the project and shown.
TEST_F(Cubica_Programa, LaSeccionTipoDeLaGaleriaSeAñadeAlProyecto) {
    const auto programa = carpeta.path() / "programa";
    std::filesystem::create_directories(programa / "Secciones Tipo");
    galeria(programa / "Secciones Tipo");
    const std::int32_t n = Dibujos.N;
    vlm::set_carpeta_programa(programa.string());
    vlm::test::responde<f_Visor1>(
        [](f_Visor1& f) {
            ASSERT_EQ(f.List1->count(), 1);
            f.CmdAceptar->click();
        },
        [] { orden("5114"); });
    vlm::set_carpeta_programa(VLM_RECURSOS);
    ASSERT_EQ(Dibujos.N, n + 1);
    EXPECT_EQ(Dibujos.D[static_cast<std::size_t>(Dibujos.a)].Nombre, "Calzada");
    EXPECT_EQ(Dibujos.D[static_cast<std::size_t>(Dibujos.a)].CLASE, "SECCION");
    EXPECT_EQ(vlm::roads::Clo_Secc_Hay(), 1);
    // Cancelled: nothing more.
    vlm::set_carpeta_programa(programa.string());
    vlm::test::responde<f_Visor1>([](f_Visor1& f) { f.cmdCancelae->click(); }, [] { orden("5114"); });
    vlm::set_carpeta_programa(VLM_RECURSOS);
    EXPECT_EQ(Dibujos.N, n + 1);
}

// The typical section of each chainage, chosen in the linear-works window:
// two sections of the shipped gallery, the chainage typed into the editor's
// grid, the box-cut placing each section's own typical section, and the
// table saved with the work file and read back.
TEST_F(Cubica_Programa, CadaTramoDelEjeSeCajeaConSuSeccionTipo) {
    orden("5106");
    vlm::test::responde<vlm::roads::f_Obra>(
        [&](vlm::roads::f_Obra& f) {
            for (std::size_t i : {2u, 3u}) {
                f.txtGeo[i]->selectAll();
                QTest::keyClicks(f.txtGeo[i], "20");
            }
            f.IcoN1[9]->click();
        },
        [&] { clic(*w, medio.first, medio.second); });
    const std::int32_t planta = Dibujos.a;
    ASSERT_EQ(Dibujo_Actual.Cn.Cn[static_cast<std::size_t>(pol)].Ver[0], -3001);
    // Two typical sections from the gallery the program ships.
    for (const char* nombre : {"Camino rural", "Carretera convencional"}) {
        vlm::test::responde<f_Visor1>(
            [&](f_Visor1& f) {
                ASSERT_EQ(f.List1->count(), 3);
                const auto l = f.List1->findItems(QString::fromUtf8(nombre), Qt::MatchContains);
                ASSERT_EQ(l.size(), 1) << f.List1->item(0)->text().toStdString();
                vlm::test::clic(f.List1->viewport(), Qt::LeftButton, {}, f.List1->visualItemRect(l[0]).center());
                f.CmdAceptar->click();
            },
            [] { orden("5114"); });
    }
    const std::int32_t camino = dibujo_llamado("Camino rural"), carretera = dibujo_llamado("Carretera convencional");
    ASSERT_GT(camino, 0);
    ASSERT_GT(carretera, 0);
    elige(planta);

    // In the earthwork window: the chainage editor, where the second row
    // moves to the middle of the axis and takes the road.
    double medio_pk = 0;
    guion.cajas.llamadas.clear();
    vlm::test::responde<vlm::roads::f_Obra>(
        [&](vlm::roads::f_Obra& f) {
            ASSERT_NE(f.IcoN1[8], nullptr);
            vlm::test::responde<vlm::ejes::f_PK>(
                [&](vlm::ejes::f_PK& e) {
                    // The transitions stand in the interval frame, shown, where
                    // the user sees them beside the table, which nothing covers.
                    EXPECT_TRUE(e.Frame1->isVisibleTo(&e));
                    const auto* caja = e.Frame1->findChild<QGroupBox*>();
                    ASSERT_NE(caja, nullptr);
                    EXPECT_EQ(caja->title(), "Transiciones en TE y TS");
                    for (QWidget* c : {static_cast<QWidget*>(e.Text1), static_cast<QWidget*>(e.cmdTrans),
                                       static_cast<QWidget*>(e.cmdElimaTrans)}) {
                        EXPECT_TRUE(caja->isAncestorOf(c)) << c->objectName().toStdString();
                        EXPECT_EQ(e.childAt(c->mapTo(&e, c->rect().center())), c) << c->objectName().toStdString();
                    }
                    const QWidget* sobre = e.childAt(e.tblEje->mapTo(&e, e.tblEje->rect().center()));
                    EXPECT_TRUE(sobre == e.tblEje || e.tblEje->isAncestorOf(sobre));
                    ASSERT_EQ(e.tblEje->Rows(), 3);
                    EXPECT_EQ(e.tblEje->TextMatrix(1, 3), "INICIO");
                    EXPECT_EQ(e.tblEje->TextMatrix(2, 3), "FINAL");
                    EXPECT_EQ(e.tblEje->TextMatrix(2, 4), "Camino rural");
                    medio_pk = std::floor(S_Val(e.tblEje->TextMatrix(2, 1)) / 2);
                    const QString t = QString::number(medio_pk, 'f', 0);
                    e.tblEje->Selecciona(2, 1);
                    QTest::keyClick(e.tblEje->Tablero, t[0].toLatin1());
                    ASSERT_TRUE(e.tblEje->Casilla->isVisible());
                    QTest::keyClicks(e.tblEje->Casilla, t.mid(1));
                    QTest::keyClick(e.tblEje->Casilla, Qt::Key_Return);
                    e.tblEje->TextMatrix(2, 4, "Carretera convencional");
                    e.cmdAceptar->click();
                },
                [&] { f.IcoN1[8]->click(); });
            f.IcoN1[5]->click();
        },
        [] { orden("5102"); });  // the finder's number of the earthwork command
    ASSERT_GT(medio_pk, 10);
    EXPECT_EQ(Dibujos.a, planta);
    Busca_Datos1("");
    {
        const auto& r = Dibujos.D[static_cast<std::size_t>(Indice_Datos1)];
        EXPECT_EQ(r.Nombre, "PK de Secciones");
        EXPECT_EQ(r.Pt.CapaP[1], 2);
        EXPECT_EQ(r.Pt.Nmb[2], "Carretera convencional");
        EXPECT_EQ(r.Pt.X[2], medio_pk);
    }
    // Each boxed section carries the section of its stretch: the road's
    // seven-vertex line from the middle on, the path's five before it.
    std::int32_t antes = 0, despues = 0, vista = 0;
    for (std::int32_t i = 1; i <= Dibujos.N; ++i) {
        const auto& d = Dibujos.D[static_cast<std::size_t>(i)];
        if (d.CLASE != "PERFIL" || d.Cb.Otro.rfind("Seccion", 0) != 0) continue;
        const Entidades_Ref e = vlm::Entidades_de(i);
        // The offsets of the placed section's vertices: the crown edges tell its section.
        bool colocada = false, a_5_5 = false, a_2_5 = false;
        for (std::int32_t k = 1; k <= e.Cn.NoPoli; ++k) {
            const auto& c = e.Cn.Cn[static_cast<std::size_t>(k)];
            if (c.Ver[0] != -505) continue;
            colocada = true;
            for (std::int32_t v = 1; v <= c.nVer; ++v) {
                const double x = std::abs(e.Pt.X[static_cast<std::size_t>(c.Ver[static_cast<std::size_t>(v)])]);
                a_5_5 = a_5_5 || std::abs(x - 5.5) < 1e-6;
                a_2_5 = a_2_5 || std::abs(x - 2.5) < 1e-6;
            }
        }
        if (!colocada) continue;
        const bool carretera_aqui = d.Cb.Pk >= medio_pk;
        EXPECT_EQ(a_5_5, carretera_aqui) << d.Cb.Pk;
        EXPECT_EQ(a_2_5, !carretera_aqui) << d.Cb.Pk;
        if (carretera_aqui) {
            ++despues;
            if (vista == 0) vista = i;
        } else {
            ++antes;
        }
    }
    EXPECT_GT(antes, 0);
    EXPECT_GT(despues, 0);

    // The redraw of a section past the middle shows the road's crown.
    ASSERT_GT(vista, 0);
    elige(vista);
    const double z = Dibujos.D[static_cast<std::size_t>(vista)].Cb.ZTerr;
    Zoom_Ventana(-12, z - 6, 12, z + 6);
    if (auto& f = vlm::servicio_vista().Dibuja_Entidades) f();
    pinta();
    const QImage im = imagen();
    ASSERT_FALSE(im.isNull());
    const QColor fondo = im.pixelColor(vlm::Pantalla_X(0), vlm::Pantalla_Y(z + 5));
    for (double x : {-5.0, -4.0, 4.0, 5.0}) {
        const double y = z - 0.11 * std::abs(x) / 5.5;
        bool visto = false;
        for (int dy = -1; dy <= 1 && !visto; ++dy)
            visto = im.pixelColor(vlm::Pantalla_X(x), vlm::Pantalla_Y(y) + dy) != fondo;
        EXPECT_TRUE(visto) << x;
    }

    // The setting-out plan follows each section as it was boxed: in plan,
    // along the section's line, a point named by its chainage at every
    // vertex of its placed section (its height too), the earthwork edges
    // at its ends.
    const std::int32_t plano = dibujo_llamado("Replanteo Eje " + std::to_string(vlm::roads::Obra_Actual().Numero));
    ASSERT_GT(plano, 0);
    const Entidades_Ref r = vlm::Entidades_de(plano);
    auto hay_punto = [&](const std::string& nombre, double x, double y, double z) {
        for (std::int32_t k = 1; k <= r.Pt.nPtos; ++k) {
            const auto q = static_cast<std::size_t>(k);
            if (r.Pt.Nmb[q] == nombre && std::abs(r.Pt.X[q] - x) < 1e-6 && std::abs(r.Pt.Y[q] - y) < 1e-6 &&
                std::abs(r.Pt.z[q] - z) < 1e-6)
                return true;
        }
        return false;
    };
    struct Borde {
        double x, y;
    };
    std::vector<Borde> bordes_carretera;  // the road's right platform edge in plan
    int comprobadas = 0;
    for (std::int32_t i = 1; i <= Dibujos.N; ++i) {
        const auto& d = Dibujos.D[static_cast<std::size_t>(i)];
        if (d.CLASE != "PERFIL" || d.Cb.Otro.rfind("Seccion", 0) != 0) continue;
        const Entidades_Ref e = vlm::Entidades_de(i);
        const auto& cb = d.Cb;
        const double lx = cb.XDch - cb.Xeje, ly = cb.YDrh - cb.Yeje, l = std::hypot(lx, ly);
        ASSERT_GT(l, 0);
        std::int16_t ancho = 0;
        const std::string pk = PK_a_Texto(cb.Pk, ancho);
        for (std::int32_t k = 1; k <= e.Cn.NoPoli; ++k) {
            const auto& c = e.Cn.Cn[static_cast<std::size_t>(k)];
            if (c.Ver[0] != -505) continue;
            ++comprobadas;
            for (std::int32_t v = 1; v <= c.nVer; ++v) {
                const auto q = static_cast<std::size_t>(c.Ver[static_cast<std::size_t>(v)]);
                const double x = e.Pt.X[q];
                EXPECT_TRUE(hay_punto(pk, cb.Xeje + lx / l * x, cb.Yeje + ly / l * x, e.Pt.Y[q]))
                    << pk << " vertex " << v << " at " << x;
                if (v == c.nVer - 1 && cb.Pk >= medio_pk) bordes_carretera.push_back({cb.Xeje + lx / l * x, cb.Yeje + ly / l * x});
            }
            break;
        }
    }
    EXPECT_EQ(comprobadas, antes + despues);
    // The plan's redraw draws the road's platform edge between its
    // sections, its chainages beside them: what the lines of the fill and
    // cut layers put there, the redraw without them does not show.
    ASSERT_GE(bordes_carretera.size(), 2u);
    elige(plano);
    auto redibujo = [] {
        if (auto& f = vlm::servicio_vista().Dibuja_Entidades) f();
        pinta();
        return imagen();
    };
    const QImage pl = redibujo();
    auto& capas = Dibujo_Actual.Cp.Capas;
    std::vector<std::size_t> de_borde;
    for (std::int32_t k = 1; k <= Dibujo_Actual.Cp.nocap; ++k)
        if (capas[static_cast<std::size_t>(k)].Nombre == "Terraplen" || capas[static_cast<std::size_t>(k)].Nombre == "Desmonte")
            de_borde.push_back(static_cast<std::size_t>(k));
    ASSERT_EQ(de_borde.size(), 2u);
    for (std::size_t k : de_borde) capas[k].activa = VFalse;
    const QImage sin_bordes = redibujo();
    for (std::size_t k : de_borde) capas[k].activa = VTrue;
    {
        const Borde a = bordes_carretera[0], b = bordes_carretera[1];
        const int px = vlm::Pantalla_X((a.x + b.x) / 2), py = vlm::Pantalla_Y((a.y + b.y) / 2);
        bool linea = false;
        for (int dx = -2; dx <= 2; ++dx)
            for (int dy = -2; dy <= 2; ++dy) {
                if (!pl.valid(px + dx, py + dy)) continue;
                const QRgb c = pl.pixel(px + dx, py + dy) & 0xFFFFFF;
                linea = linea || ((c == 0x00FF00 || c == 0xFF0000) && pl.pixel(px + dx, py + dy) != sin_bordes.pixel(px + dx, py + dy));
            }
        EXPECT_TRUE(linea);
    }
    // Its points are drawn with their names, the chainages.
    EXPECT_EQ(Dibujo_Actual.Pun.DibujaPtos, 1);
    EXPECT_EQ(Dibujo_Actual.Pun.RotNom, 1);
    redibujo();
    elige(planta);

    // Saved and opened again: the same bytes, and the table the quiet run reads.
    orden("1202");
    const std::string guardado = bytes_de(obra);
    ASSERT_FALSE(guardado.empty());
    Carga_Velmora(obra, false);
    pinta();
    orden("1202");
    EXPECT_EQ(bytes_de(obra), guardado);
    vlm::secciones::Secc_Tipo_Pk().clear();
    std::int16_t cancelado = 0;
    vlm::secciones::Secion_Tipo_por_Pk(cancelado, 0, -1);
    EXPECT_EQ(cancelado, 0);
    ASSERT_EQ(vlm::secciones::Secc_Tipo_Pk().size(), 2u);
    EXPECT_EQ(vlm::secciones::Secc_Tipo_Pk()[1].Pk, medio_pk);
    EXPECT_EQ(vlm::secciones::Seccion_de_Pk(medio_pk + 1, 0), dibujo_llamado("Carretera convencional"));
}

namespace {

// 5104 on a polyline while the work already has its axis: the alignment is
// built from the polyline picked, which becomes its vertex polygon; the
// work's axis keeps its code, its vertices and its stations.
TEST_F(Eje_Programa, ElEjeDeClotoidesSeHaceDeLaPolilineaElegida) {
    auto& d = Dibujo_Actual;
    const auto& P = d.Pt;
    d.Cn.Cn[static_cast<std::size_t>(pol)].Ver[0] = -3001;
    const udt_Conexion eje_antes = d.Cn.Cn[static_cast<std::size_t>(pol)];
    // A second polyline 60 m north with a curve at its middle vertex.
    const std::int32_t base = d.Pt.nPtos;
    Punto_crea("", kX, kY + 60, 0, "", 1);
    Punto_crea("", kX + 150, kY + 70, 0, "R=90 L=20", 1);
    Punto_crea("", kX + 320, kY + 60, 0, "", 1);
    VArray<std::int32_t> l;
    l.ReDim(3);
    for (std::int32_t i = 1; i <= 3; ++i) l[static_cast<std::size_t>(i)] = base + i;
    Pol_crea_Indices(3, l);
    const std::int32_t elegida = d.Cn.NoPoli;
    redibuja();
    orden("5104");
    vlm::test::responde<vlm::ejes::f_Clo>([](vlm::ejes::f_Clo& f) { f.cmdAceptar->click(); },
                                          [&] { clic(*w, kX + 75, kY + 65); });
    // The work's axis as it was.
    const auto& eje = d.Cn.Cn[static_cast<std::size_t>(pol)];
    EXPECT_EQ(eje.Ver[0], -3001);
    EXPECT_EQ(eje.nVer, eje_antes.nVer);
    EXPECT_EQ(eje.Ver, eje_antes.Ver);
    // The picked polyline is the vertex polygon of the new alignment, which
    // runs from its first vertex to its last.
    EXPECT_EQ(d.Cn.Cn[static_cast<std::size_t>(elegida)].Ver[0], -601);
    ASSERT_EQ(d.Cn.NoPoli, elegida + 1);
    const auto& nueva = d.Cn.Cn[static_cast<std::size_t>(elegida + 1)];
    EXPECT_EQ(d.Cp.Capas[static_cast<std::size_t>(nueva.Capa)].Nombre, "Eje Clotoides");
    ASSERT_GT(nueva.nVer, 2);
    const auto a = static_cast<std::size_t>(nueva.Ver[1]), z = static_cast<std::size_t>(nueva.Ver[static_cast<std::size_t>(nueva.nVer)]);
    EXPECT_NEAR(P.X[a], kX, 1e-6);
    EXPECT_NEAR(P.Y[a], kY + 60, 1e-6);
    EXPECT_NEAR(P.X[z], kX + 320, 1e-6);
    EXPECT_NEAR(P.Y[z], kY + 60, 1e-6);
}

}  // namespace

namespace {

// A curve too big for its straights shows the marker at its vertex, and the
// status line says which vertex it is.
TEST_F(Eje_Programa, UnaCurvaQueNoCabeLoDiceEnLaLineaDeEstado) {
    Dibujo_Actual.Pt.Codigo[static_cast<std::size_t>(primero + 1)] = "R=900 L=300";
    redibuja();
    EXPECT_EQ(w->LabXYZ[0]->text().toStdString(), "La curva no cabe en el vértice V-2");
}

}  // namespace

namespace {

// 5104 on the axis of the linear work itself: the curves typed into its
// vertex table go into its codes and its alignment polyline is built, and
// the axis keeps the work's code (-3001), so the work is still found on it;
// a vertex polygon (-601) draws nothing and no work hangs on it.
TEST_F(Eje_Programa, EditarLasClotoidesDelEjeDeLaObraLoDejaEjeDeLaObra) {
    auto& d = Dibujo_Actual;
    const auto& P = d.Pt;
    const auto k = static_cast<std::size_t>(primero + 2), j = static_cast<std::size_t>(primero + 3);
    const double xm = (P.X[k] + P.X[j]) / 2, ym = (P.Y[k] + P.Y[j]) / 2;
    // The axis of linear work 1 (this plan has no terrain to make its
    // sections on).
    vlm::roads::Obra_Numero_Pon(1);
    d.Cn.Cn[static_cast<std::size_t>(pol)].Ver[0] = -3001;
    redibuja();
    orden("5104");
    vlm::test::responde<vlm::ejes::f_Clo>(
        [](vlm::ejes::f_Clo& f) {
            teclea_celda(*f.tblEje, 3, 6, "25");
            f.cmdAceptar->click();
        },
        [&] { clic(*w, xm, ym); });
    EXPECT_EQ(P.Codigo[k], "R=80.000 L=25.000");
    EXPECT_EQ(d.Cn.Cn[static_cast<std::size_t>(pol)].Ver[0], -3001);
    EXPECT_EQ(polilinea_de_tipo(-601), 0);
    EXPECT_EQ(polilinea_de_tipo(-3001), pol);
}

}  // namespace

namespace {

// The road example's plan shows its volume panel, the summary of the
// earthwork run on its sections; "Recalcular" of its linear work makes its
// sections anew with no box-cut yet, and the panel no longer shows the
// figures of the sections it replaced (the panel is read on screen).
struct Panel_Volumenes_Programa : Obra_Lineal_Fixture {
    Panel_Volumenes_Programa() : Obra_Lineal_Fixture("Carretera/Carretera 04 - Resultados.vel") {}
    void SetUp() override {
        Obra_Lineal_Fixture::SetUp();
        if (HasFatalFailure()) return;
        std::int32_t planta = 0;
        for (std::int32_t i = 1; i <= Dibujos.N; ++i)
            if (Dibujos.D[static_cast<std::size_t>(i)].CLASE == "PLANTA" &&
                Dibujos.D[static_cast<std::size_t>(i)].Nombre == "Carretera")
                planta = i;
        ASSERT_GT(planta, 0);
        elige(planta);
    }
    std::string panel() {
        if (auto& f = vlm::servicio_vista().Dibuja_Entidades) f();
        pinta();
        if (!w->FraPDF->isVisible()) return "";
        auto* l = w->FraPDF->findChild<QLabel*>("labPDF");
        return l ? l->text().toStdString() : "";
    }
};

TEST_F(Panel_Volumenes_Programa, RecalcularLaObraQuitaLosVolumenesDeLasSeccionesViejas) {
    vlm::roads::Obra_Numero_Pon(1);
    const std::string antes = panel();
    ASSERT_TRUE(antes.find("Desmonte") != std::string::npos || antes.find("Volumenes") != std::string::npos)
        << antes;
    obra_en_el_eje_del_ejemplo(*w);
    if (HasFatalFailure()) return;
    const std::string despues = panel();
    EXPECT_EQ(despues.find("Desmonte"), std::string::npos) << despues;
    EXPECT_EQ(despues.find("Volumenes"), std::string::npos) << despues;
    // The box-cut of the new sections: the panel shows their cut, the sum
    // of the average end areas worked here from each section's chainage
    // and cut area, the areas to the centiare the listing prints them to.
    movimiento_de_tierras_con("Secciones Tipo/Camino rural.vel");
    if (HasFatalFailure()) return;
    std::vector<std::pair<double, double>> areas;
    for (std::int32_t i = 1; i <= Dibujos.N; ++i) {
        const auto& d = Dibujos.D[static_cast<std::size_t>(i)];
        if (d.CLASE == "PERFIL" && d.Cb.Eje() == vlm::roads::Obra_Actual().Numero)
            areas.emplace_back(d.Cb.Pk, std::round(d.Cb.Desmonte * 100) / 100);
    }
    std::sort(areas.begin(), areas.end());
    ASSERT_GT(areas.size(), 3u);
    double desmonte = 0;
    for (std::size_t i = 1; i < areas.size(); ++i)
        desmonte += (areas[i].second + areas[i - 1].second) / 2 * (areas[i].first - areas[i - 1].first);
    ASSERT_GT(desmonte, 1);
    const std::string cubicada = panel();
    const auto at = cubicada.find("Desmonte");
    ASSERT_NE(at, std::string::npos) << cubicada;
    const auto igual = cubicada.find('=', at);
    ASSERT_NE(igual, std::string::npos) << cubicada;
    EXPECT_NE(cubicada.find("(" + std::to_string(areas.size()) + " Perf.)"), std::string::npos) << cubicada;
    EXPECT_NEAR(S_Val(cubicada.substr(igual + 1)), desmonte, 0.0005 * static_cast<double>(areas.size())) << cubicada;
}

}  // namespace

// A value typed into the linear-works and curve windows is read whole, or is
// no value: "1.2.3" is no 1.2, "700.000,5" under Spanish is 700000.5, and
// "*VARIOS*" stands for several.
TEST(Acuerdos_Valor_Tecleado, SeLeeEnteroONoEsUnValor) {
    const QLocale previo;
    QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
    const struct {
        const char* texto;
        std::optional<double> valor;
    } casos[] = {{"700.000,5", 700000.5}, {"3,5", 3.5},          {" 7 ", 7.0},         {"1e3", 1000.0},
                 {"*VARIOS*", -1.0},      {"1.2.3", std::nullopt}, {"12abc", std::nullopt}, {"abc", std::nullopt},
                 {"", std::nullopt},      {"2,5,1", std::nullopt}};
    for (const auto& c : casos) EXPECT_EQ(vlm::roads::Acuerdos_Valor(c.texto), c.valor) << c.texto;
    QLocale::setDefault(previo);
}
