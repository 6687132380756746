// The survey and tool windows reached from the program's commands, through
// the composition root on a copy of an example project.
#include <QCheckBox>
#include <QFrame>
#include <QImage>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "app/core/entities/puntos.h"
#include "app/services/cajetin.h"
#include "app/shell/tests/programa_comun.h"
#include "common/registro.h"
#include "common/texto.h"
#include <QComboBox>
#include <cmath>

#include "libs/Vlm4_Ico1/boton_icono.h"
#include "libs/Vlm4_Rad/fr_obs1.h"
#include "libs/Vlm4_Tabla/Tabla0.h"
#include "libs/Vlm4_Textos/f_textos.h"
#include "libs/Vlm4_Textos/f_utm.h"
#include "libs/Vlm4_cmd/f_cmd.h"
#include "libs/Vlm4_cmd/f_color.h"
#include "libs/Vlm4_cmd/f_minimos.h"
#include "libs/Vlm4_cmd/f_propiedades.h"
#include "libs/Vlm4_cmd/herramientas.h"
#include "vlm_test/modal.h"

namespace {

struct Topografia : Programa_Fixture {};

TEST_F(Topografia, ConfiguracionDeColoresDesdeSuOrden) {
    vlm::test::responde<vlm::cmd::F_color>(
        [](vlm::cmd::F_color& f) {
            f.Restaurar();
            f.Aceptar->click();
        },
        [] { orden("9890"); });
    EXPECT_EQ(vlm::cmd::Lee_Colores(), vlm::cmd::kColores_Restaurar);
    EXPECT_TRUE(mensaje_visto("Necesitas cerrar y reiniciar el programa"));
}

// The colour window's sample, as its command opens it: the four icon
// pictures, the panel's and the three frames', each drawn over its frame's
// slot colour; a double click on the hovered icon's picture chooses that
// slot's colour and its frame is painted again behind the icon; a click on
// the bordered icon's picture goes to its slot's button; "Cancelar" writes
// no colour.
TEST_F(Topografia, LaMuestraDeColoresEnseñaSusIconosSobreSusColores) {
    using namespace vlm::cmd;
    // Screen colours as the settings hold them: red in the low byte.
    auto rgb = [](std::int32_t c) { return QColor(c & 0xff, (c >> 8) & 0xff, (c >> 16) & 0xff).rgb(); };
    // The pictures as the program folder holds them, read here on their own.
    const std::string gif = std::string(VLM_RECURSOS) + "/Gif/";
    struct Icono {
        const char* imagen;
        const char* marco;  // the frame that holds it
        const char* fichero;
    };
    const Icono iconos[] = {{"Image1_0", "fr_fondo", "1201.gif"},
                            {"Image1_1", "frasena", "2111.gif"},
                            {"Image1_2", "frafija", "2211.gif"},
                            {"Image1_3", "fraBorde", "2611.gif"}};
    // Where a picture stands in the grab of the window, each of its pixels:
    // the file's own where the picture is opaque, the frame's colour where it is clear.
    auto diferencias = [&](const QImage& captura, QWidget& f, const Icono& i, QRgb fondo) {
        auto* l = f.findChild<QLabel*>(i.imagen);
        const QImage dibujo = QImage(QString::fromStdString(gif + i.fichero)).convertToFormat(QImage::Format_ARGB32);
        const QPoint o = l->mapTo(&f, QPoint((l->width() - dibujo.width()) / 2, (l->height() - dibujo.height()) / 2));
        int n = 0;
        for (int y = 0; y < dibujo.height(); ++y)
            for (int x = 0; x < dibujo.width(); ++x) {
                const QRgb d = dibujo.pixel(x, y);
                if ((captura.pixel(o.x() + x, o.y() + y) & 0xffffff) != ((qAlpha(d) ? d : fondo) & 0xffffff)) ++n;
            }
        return n;
    };
    // A frame's colour just inside its border, off the picture.
    auto relleno = [](const QImage& captura, QWidget& f, const char* marco) {
        auto* m = f.findChild<QFrame*>(marco);
        return captura.pixel(m->mapTo(&f, QPoint(2, 2))) | 0xff000000;
    };
    const QRgb fondo = rgb(kColores_Defecto[Fondo]);
    bool vista = false;
    guion.colores.push_back({true, false, std::string("1")});  // CAD colour 1, red
    vlm::test::responde<F_color>(
        [&](F_color& f) {
            vista = true;
            for (const auto& i : iconos) {
                auto* l = f.findChild<QLabel*>(i.imagen);
                ASSERT_NE(l, nullptr) << i.imagen;
                EXPECT_TRUE(l->isVisible()) << i.imagen;
                EXPECT_EQ(l->parentWidget()->objectName().toStdString(), i.marco) << i.imagen;
                EXPECT_TRUE(l->parentWidget()->rect().contains(l->geometry())) << i.imagen;
            }
            QImage antes = f.grab().toImage();
            ASSERT_EQ(antes.size(), f.size());
            const QRgb señalado = rgb(kColores_Defecto[Señalado]), fijado = rgb(kColores_Defecto[Fijado]);
            EXPECT_EQ(relleno(antes, f, "frasena"), señalado);
            EXPECT_EQ(relleno(antes, f, "frafija"), fijado);
            EXPECT_EQ(relleno(antes, f, "fraBorde"), fondo);
            const QRgb rellenos[] = {fondo, señalado, fijado, fondo};
            for (std::size_t i = 0; i < std::size(iconos); ++i)
                EXPECT_EQ(diferencias(antes, f, iconos[i], rellenos[i]), 0) << iconos[i].imagen;
            // The frames' border takes the lines' colour.
            auto* borde = f.findChild<QFrame*>("fraBorde");
            EXPECT_EQ(antes.pixel(borde->mapTo(&f, QPoint(0, 20))) | 0xff000000, rgb(kColores_Defecto[Bordes]));

            vlm::test::doble_clic(f.findChild<QLabel*>("Image1_1"), Qt::LeftButton);
            ASSERT_EQ(guion.colores_pedidos.size(), 1u);
            EXPECT_EQ(f.Actuales()[Señalado], 255);
            const QImage despues = f.grab().toImage();
            EXPECT_EQ(relleno(despues, f, "frasena"), qRgb(255, 0, 0));
            EXPECT_EQ(diferencias(despues, f, iconos[1], qRgb(255, 0, 0)), 0);
            EXPECT_EQ(relleno(despues, f, "frafija"), fijado);
            EXPECT_EQ(diferencias(despues, f, iconos[2], fijado), 0);

            vlm::test::clic(f.findChild<QLabel*>("Image1_3"), Qt::LeftButton);
            EXPECT_EQ(f.focusWidget(), f.Botones[Bordes]);
            EXPECT_EQ(guion.colores_pedidos.size(), 1u);
            vlm::test::clic(f.Cancelar, Qt::LeftButton);
        },
        [] { orden("9890"); });
    EXPECT_TRUE(vista);
    EXPECT_EQ(Lee_Colores(), kColores_Defecto);
    for (const char* k : {"Menu", "Texto", "Fondo", "Señalado", "Fijado", "Bordes", "Pantalla", "FondoIco"})
        EXPECT_EQ(R_Lee_un_dato_en_Win("Velmora", "Colores", k, "ninguno"), "ninguno") << k;
}

// The sample's other slots, each chosen by a double click on its frame off
// the picture (the pinned and bordered icons): the pinned frame is painted
// again behind its picture, the lines' colour borders all three frames and
// underlines the menu bar; a single click on a frame gives the focus to its
// slot's button only where the sample's table says so. "Aceptar" stores the
// colours chosen, asking once to restart, and the main window's icons take
// them when the program starts again.
TEST_F(Topografia, LosOtrosHuecosDeLaMuestraSeGuardanYLosTomanLosIconos) {
    using namespace vlm::cmd;
    auto rgb = [](std::int32_t c) { return QColor(c & 0xff, (c >> 8) & 0xff, (c >> 16) & 0xff).rgb(); };
    // CAD colours 3 (green) and 2 (yellow), as the settings hold them.
    const std::int32_t verde = 0x00ff00, amarillo = 0x00ffff;
    guion.colores.push_back({true, false, std::string("3")});
    guion.colores.push_back({true, false, std::string("2")});
    bool vista = false;
    vlm::test::responde<F_color>(
        [&](F_color& f) {
            vista = true;
            auto* fija = f.findChild<QFrame*>("frafija");
            auto* borde = f.findChild<QFrame*>("fraBorde");
            auto* sena = f.findChild<QFrame*>("frasena");
            ASSERT_TRUE(fija && borde && sena);
            // A single click on the hovered and pinned frames leaves the focus where it was.
            f.Aceptar->setFocus();
            vlm::test::clic(fija, Qt::LeftButton, {}, QPoint(1, 1));
            vlm::test::clic(sena, Qt::LeftButton, {}, QPoint(1, 1));
            EXPECT_EQ(f.focusWidget(), f.Aceptar);
            vlm::test::clic(borde, Qt::LeftButton, {}, QPoint(1, 1));
            EXPECT_EQ(f.focusWidget(), f.Botones[Bordes]);
            EXPECT_TRUE(guion.colores_pedidos.empty());
            vlm::test::doble_clic(fija, Qt::LeftButton, {}, QPoint(1, 1));
            vlm::test::doble_clic(borde, Qt::LeftButton, {}, QPoint(1, 1));
            ASSERT_EQ(guion.colores_pedidos.size(), 2u);
            EXPECT_EQ(f.Actuales()[Fijado], verde);
            EXPECT_EQ(f.Actuales()[Bordes], amarillo);
            const QImage c = f.grab().toImage();
            const qreal k = c.devicePixelRatio();
            auto en = [&](QWidget* m, QPoint p) { return c.pixel(m->mapTo(&f, p) * k) | 0xff000000; };
            EXPECT_EQ(en(fija, QPoint(2, 2)), rgb(verde));
            EXPECT_EQ(en(sena, QPoint(2, 2)), rgb(kColores_Defecto[Señalado]));
            for (QFrame* m : {sena, fija, borde}) {
                SCOPED_TRACE(m->objectName().toStdString());
                EXPECT_EQ(en(m, QPoint(0, m->height() / 2)), rgb(amarillo));
                EXPECT_EQ(en(m, QPoint(m->width() / 2, m->height() - 1)), rgb(amarillo));
                // The picture stands whole inside its frame at the screen's scale.
                auto* l = m->findChild<QLabel*>();
                ASSERT_NE(l, nullptr);
                const QSizeF d = l->pixmap().deviceIndependentSize();
                EXPECT_LE(d.width(), l->width());
                EXPECT_LE(d.height(), l->height());
                EXPECT_TRUE(m->rect().contains(l->geometry()));
            }
            auto* menu = f.findChild<QFrame*>("fr_menu");
            EXPECT_EQ(en(menu, QPoint(menu->width() / 2, menu->height() - 1)), rgb(amarillo));
            vlm::test::clic(f.Aceptar, Qt::LeftButton);
        },
        [] { orden("9890"); });
    ASSERT_TRUE(vista);
    int avisos = 0;
    for (const auto& l : guion.cajas.llamadas)
        if (l.prompt.find("Necesitas cerrar y reiniciar el programa") != std::string::npos) ++avisos;
    EXPECT_EQ(avisos, 1);
    Colores esperados = kColores_Defecto;
    esperados[Fijado] = verde;
    esperados[Bordes] = amarillo;
    EXPECT_EQ(Lee_Colores(), esperados);
    EXPECT_EQ(R_Lee_un_dato_en_Win("Velmora", "Colores", "FondoIco", "ninguno"), "14737632");
    // Started again: the main window's icons border their shapes with the lines' colour.
    reinicia();
    int iconos = 0;
    for (auto* i : w->findChildren<vlm::ico::BotonIcono*>())
        if (i->isVisibleTo(w.get()) && i->Shape1.visible && i->borde) {
            ++iconos;
            EXPECT_EQ(i->borde_color, amarillo) << i->objectName().toStdString();
        }
    EXPECT_GT(iconos, 0);
}

TEST_F(Topografia, PropiedadesRapidasDesdeSuOrden) {
    vlm::test::responde<vlm::cmd::f_Propiedades>(
        [](vlm::cmd::f_Propiedades& f) {
            f.Check1[12]->click();
            f.Aceptar->click();
        },
        [] { orden("1892"); });
    EXPECT_EQ(R_Lee_un_dato_en_Win("Velmora", "Propiedades rápidas", "12", ""), "0");
}

}  // namespace

namespace {

TEST_F(Topografia, PoligonalAjustadaEntraEnElDibujo) {
    const auto& d = Dibujo_Actual;
    const std::int32_t puntos = d.Pt.nPtos, polis = d.Cn.NoPoli, capas = d.Cp.nocap;
    vlm::test::responde<vlm::cmd::f_Minimos>(
        [](vlm::cmd::f_Minimos& f) {
            f.cmdEjem[0]->click();
            f.txtX->setText("1000");
            f.txtY->setText("2000");
            f.botRadiacion->click();
            f.CmdAceptar->click();
        },
        [] { orden("2155"); });
    ASSERT_EQ(d.Cn.NoPoli, polis + 1);
    EXPECT_EQ(d.Pt.nPtos, puntos + 6);  // the closing station is the first point again
    EXPECT_EQ(d.Cp.nocap, capas + 1);
    EXPECT_EQ(d.Cp.Capas[d.Cp.nocap].Nombre, "Poligonal");
    const auto& p = d.Cn.Cn[d.Cn.NoPoli];
    ASSERT_EQ(p.nVer, 7);
    EXPECT_EQ(p.Ver[7], p.Ver[1]);
    EXPECT_EQ(d.Pt.Nmb[p.Ver[2]], "B");
    EXPECT_NEAR(d.Pt.X[p.Ver[4]], 1000 + 1415.361, 5e-4);  // station 3 is vertex 4
    EXPECT_NEAR(d.Pt.Y[p.Ver[5]], 2000 - 185.747, 5e-4);
    EXPECT_EQ(d.Pt.CapaP[p.Ver[2]], d.Cp.nocap);
}

// The start label names the station as the system writes it: "<A>" is text,
// not markup, so the label is as wide as the whole text.
TEST_F(Topografia, PoligonalMuestraLaEstacionInicialTalCual) {
    QString texto;
    int ancho = 0, necesario = 0;
    vlm::test::responde<vlm::cmd::f_Minimos>(
        [&](vlm::cmd::f_Minimos& f) {
            texto = f.lanEst->text();
            ancho = f.lanEst->sizeHint().width();
            necesario = QFontMetrics(f.lanEst->font()).horizontalAdvance(texto);
            f.BT_cancelar->click();
        },
        [] { orden("2155"); });
    EXPECT_EQ(texto.toStdString(), "Estación Inicial <A>");
    EXPECT_GE(ancho, necesario);
}

// The naming, type and unit options and the example buttons, found by the
// names their window gives them and clicked as a user clicks them.
TEST_F(Topografia, PoligonalOpcionesYEjemplosPorSuNombre) {
    struct Opcion {
        const char* nombre;
        const char* texto;
        bool marcada, activa;
        const char* ayuda;
    };
    const Opcion opciones[] = {
        {"OptionN_0", "1,2,3,4..", false, true, ""},
        {"OptionN_1", "A,B,C,D..", true, true, ""},
        {"optTipo_0", "Cerrada", true, true, ""},
        {"optTipo_1", "Abierta", false, true, ""},
        {"optGrados_0", "Centesimales ", false, true, "Angulos centesimales "},
        {"optGrados_1", "Sexagesimales", false, false, "Angulos sexagesimales con minutos y segundos"},
        {"optGrados_2", "Sexadecimales", true, true, "Angulos sexagesimales con fracción decimal"},
    };
    auto clic = [](QWidget* w) {
        ASSERT_NE(w, nullptr);
        vlm::test::clic(w, Qt::LeftButton, {}, QPoint(6, w->height() / 2));
    };
    // A control missing by its name fails the case and closes the window.
    auto cierra_si_falta = [](vlm::cmd::f_Minimos& f, QObject* c) {
        if (!c) f.BT_cancelar->click();
        return c != nullptr;
    };
    auto celda = [](vlm::cmd::f_Minimos& f, int fila, int col) { return f.Radiac->TextMatrix(fila, col); };
    vlm::test::responde<vlm::cmd::f_Minimos>(
        [&](vlm::cmd::f_Minimos& f) {
            for (const auto& o : opciones) {
                auto* b = f.findChild<QRadioButton*>(o.nombre);
                ASSERT_TRUE(cierra_si_falta(f, b)) << o.nombre;
                EXPECT_EQ(b->text().toStdString(), o.texto) << o.nombre;
                EXPECT_EQ(b->isChecked(), o.marcada) << o.nombre;
                EXPECT_EQ(b->isEnabled(), o.activa) << o.nombre;
                EXPECT_EQ(b->toolTip().toStdString(), o.ayuda) << o.nombre;
            }
            // Numbers, closed: the six sides run 1/2 .. 6/1.
            clic(f.findChild<QRadioButton*>("OptionN_0"));
            EXPECT_EQ(celda(f, 2, 1), "1");
            EXPECT_EQ(celda(f, 2, 2), "2");
            EXPECT_EQ(celda(f, 7, 1), "6");
            EXPECT_EQ(celda(f, 7, 2), "1");
            EXPECT_EQ(f.lanEst->text().toStdString(), "Estación Inicial <1>");
            // Open: the last side ends on a seventh station.
            clic(f.findChild<QRadioButton*>("optTipo_1"));
            EXPECT_EQ(celda(f, 7, 2), "7");
            // The never selectable unit stays unselected when clicked.
            clic(f.findChild<QRadioButton*>("optGrados_1"));
            EXPECT_TRUE(f.findChild<QRadioButton*>("optGrados_2")->isChecked());
            // Example 2: letters, neither type, four sides and their data.
            auto* ejemplo2 = f.findChild<QPushButton*>("cmdEjem_1");
            ASSERT_NE(ejemplo2, nullptr);
            EXPECT_EQ(ejemplo2->text().toStdString(), "Cargar ejemplo 2");
            clic(ejemplo2);
            EXPECT_EQ(f.txtlados->currentText().toStdString(), "4");
            EXPECT_TRUE(f.findChild<QRadioButton*>("OptionN_1")->isChecked());
            EXPECT_FALSE(f.findChild<QRadioButton*>("optTipo_0")->isChecked());
            EXPECT_FALSE(f.findChild<QRadioButton*>("optTipo_1")->isChecked());
            EXPECT_EQ(f.txtH->text().toStdString(), "3");
            EXPECT_EQ(celda(f, 2, 1), "A");
            EXPECT_EQ(celda(f, 5, 2), "E");
            EXPECT_EQ(S_Val(celda(f, 5, 3)), 269.9167);
            EXPECT_EQ(S_Val(celda(f, 4, 4)), 9.98);
            // Example 1: closed again, six sides.
            auto* ejemplo1 = f.findChild<QPushButton*>("cmdEjem_0");
            ASSERT_NE(ejemplo1, nullptr);
            EXPECT_EQ(ejemplo1->text().toStdString(), "Cargar ejemplo 1");
            clic(ejemplo1);
            EXPECT_TRUE(f.findChild<QRadioButton*>("optTipo_0")->isChecked());
            EXPECT_EQ(f.txtlados->currentText().toStdString(), "6");
            EXPECT_EQ(celda(f, 7, 2), "A");
            EXPECT_EQ(S_Val(celda(f, 3, 3)), 45.0);
            f.findChild<QPushButton*>("BT_cancelar")->click();
        },
        [] { orden("2155"); });
}

// The azimuth unit reaches the adjustment: example 1 read in grads puts
// its stations elsewhere than read in degrees (its closure is the same, so
// both close on the start).
TEST_F(Topografia, PoligonalConAzimutCentesimalAjustaOtraPoligonal) {
    const auto& d = Dibujo_Actual;
    auto calcula = [&](bool grados) {
        vlm::test::responde<vlm::cmd::f_Minimos>(
            [&](vlm::cmd::f_Minimos& f) {
                auto* ejemplo = f.findChild<QPushButton*>("cmdEjem_0");
                auto* unidad = f.findChild<QRadioButton*>("optGrados_0");
                auto* calcular = f.findChild<QPushButton*>("botRadiacion");
                auto* aceptar = f.findChild<QPushButton*>("CmdAceptar");
                if (!ejemplo || !unidad || !calcular || !aceptar) {
                    ADD_FAILURE() << "a control is not there by its name";
                    f.BT_cancelar->click();
                    return;
                }
                vlm::test::clic(ejemplo, Qt::LeftButton);
                if (grados) vlm::test::clic(unidad, Qt::LeftButton, {}, QPoint(6, unidad->height() / 2));
                vlm::test::clic(calcular, Qt::LeftButton);
                vlm::test::clic(aceptar, Qt::LeftButton);
            },
            [] { orden("2155"); });
        const auto& p = d.Cn.Cn[d.Cn.NoPoli];
        return std::pair{d.Pt.X[p.Ver[3]], d.Pt.Y[p.Ver[3]]};
    };
    const auto sexa = calcula(false);
    const auto cente = calcula(true);
    // Side 2 turns 4.5 degrees with the unit: over its 848.6 m station C
    // moves some 67 m before the adjustment spreads the closure.
    EXPECT_GT(std::hypot(sexa.first - cente.first, sexa.second - cente.second), 20.0);
}

// A square traverse of 100 m sides with its azimuths in grads (0, 100,
// 200, 300: north, east, south, west) closes exactly, so its stations are
// the square's corners from the typed start; the same numbers read in
// degrees make another, open figure.
TEST_F(Topografia, PoligonalCuadradaEnGradosDaSusEsquinas) {
    const auto& d = Dibujo_Actual;
    auto calcula = [&](const char* unidad) {
        vlm::test::responde<vlm::cmd::f_Minimos>(
            [&](vlm::cmd::f_Minimos& f) {
                auto* numeros = f.findChild<QRadioButton*>("OptionN_0");
                auto* grados = f.findChild<QRadioButton*>(unidad);
                auto* calcular = f.findChild<QPushButton*>("botRadiacion");
                auto* aceptar = f.findChild<QPushButton*>("CmdAceptar");
                if (!numeros || !grados || !calcular || !aceptar) {
                    ADD_FAILURE() << "a control is not there by its name";
                    f.BT_cancelar->click();
                    return;
                }
                f.txtlados->setCurrentText("4");
                vlm::test::clic(numeros, Qt::LeftButton, {}, QPoint(6, numeros->height() / 2));
                vlm::test::clic(grados, Qt::LeftButton, {}, QPoint(6, grados->height() / 2));
                for (auto [e, t] : {std::pair{f.txtX, "1000"}, {f.txtY, "2000"}}) {
                    e->setFocus();
                    e->selectAll();
                    QTest::keyClicks(e, t);
                }
                const char* azimut[4] = {"0", "100", "200", "300"};
                for (int i = 0; i < 4; ++i) {
                    f.Radiac->TextMatrix(2 + i, 3, azimut[i]);
                    f.Radiac->TextMatrix(2 + i, 4, "100");
                }
                vlm::test::clic(calcular, Qt::LeftButton);
                vlm::test::clic(aceptar, Qt::LeftButton);
            },
            [] { orden("2155"); });
    };
    const std::int32_t antes = d.Cn.NoPoli;
    calcula("optGrados_0");
    ASSERT_EQ(d.Cn.NoPoli, antes + 1);
    const auto& p = d.Cn.Cn[d.Cn.NoPoli];
    ASSERT_GE(p.nVer, 4);
    const double esquinas[4][2] = {{1000, 2000}, {1000, 2100}, {1100, 2100}, {1100, 2000}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(d.Pt.X[p.Ver[i + 1]], esquinas[i][0], 1e-3) << i;
        EXPECT_NEAR(d.Pt.Y[p.Ver[i + 1]], esquinas[i][1], 1e-3) << i;
    }
    calcula("optGrados_2");
    const auto& q = d.Cn.Cn[d.Cn.NoPoli];
    // Degrees: the second side runs 100 degrees, not due east, so the third
    // station is off the square's corner (by tens of metres).
    EXPECT_GT(std::hypot(d.Pt.X[q.Ver[3]] - 1100, d.Pt.Y[q.Ver[3]] - 2100), 10.0);
}

TEST_F(Topografia, TeclasRapidasMuestraLaTablaDeOrdenes) {
    std::int32_t filas = 0;
    vlm::test::responde<vlm::cmd::f_cmd>(
        [&](vlm::cmd::f_cmd& f) {
            filas = f.tblCapas->Rows() - 1;
            f.Aceptar->click();
        },
        [] { orden("1861"); });
    EXPECT_GT(filas, 100);
}

// The key column is a list column: F2 on a key cell offers the 145 key
// names in their order, and the one chosen is written into the cell.
TEST_F(Topografia, TeclasRapidasOfreceLosNombresDeTeclaEnSuColumna) {
    std::vector<std::string> nombres;
    std::string elegida;
    vlm::test::responde<vlm::cmd::f_cmd>(
        [&](vlm::cmd::f_cmd& f) {
            Tabla0* t = f.tblCapas;
            t->Selecciona(2, 4);
            QTest::keyClick(t->Tablero, Qt::Key_F2);
            if (t->cobLista->isVisible()) {
                for (int i = 0; i < t->cobLista->count(); ++i) nombres.push_back(t->cobLista->itemText(i).toStdString());
                t->cobLista->setCurrentText("Ctrl+K");
                QTest::keyClick(t->cobLista, Qt::Key_Return);
                elegida = t->TextMatrix(2, 4);
            }
            f.Cancelar->click();
        },
        [] { orden("1861"); });
    ASSERT_EQ(nombres.size(), 145u);
    const std::pair<std::size_t, const char*> muestras[] = {
        {0, "   "}, {1, "A"}, {26, "Z"}, {27, "Mayús+A"}, {53, "Ctrl+A"}, {104, "Alt+Z"},
        {105, "F1"}, {114, "F10"}, {115, "Mayús+F1"}, {125, "Ctrl+F1"}, {144, "Alt+F10"}};
    for (const auto& [i, n] : muestras) EXPECT_EQ(nombres[i], n) << i;
    EXPECT_EQ(elegida, "Ctrl+K");
}

}  // namespace

namespace {

TEST_F(Topografia, LibretaDeRadiacionAñadeSusPuntosAlDibujo) {
    auto& d = Dibujo_Actual;
    ASSERT_GE(d.Pt.nPtos, 2);
    const std::int32_t antes = d.Pt.nPtos;
    const std::string e = d.Pt.Nmb[1], r = d.Pt.Nmb[2];
    const double Xe = d.Pt.X[1], Ye = d.Pt.Y[1];
    vlm::test::responde<vlm::rad::FR_OBS1>(
        [&](vlm::rad::FR_OBS1& f) {
            // Book type 1 (horizontal distances) in grads, no confirmation asked
            // for the type the settings give.
            guion.cajas.respuestas.assign(4, vlm::platform::resp::Yes);
            f.cmbTipo->setCurrentIndex(1);
            Tabla0* t = f.Radiac;
            t->Rows(3);
            const std::string filas[2][8] = {{e, r, "10", "0", "100", "0", "0", ""},
                                             {e, "Nuevo", "25", "0", "100", "1.5", "1.5", "radiado"}};
            for (int i = 0; i < 2; ++i)
                for (int c = 0; c < 8; ++c) t->TextMatrix(i + 1, c + 1, filas[i][c]);
            f.CmdAceptar->click();
        },
        [] { orden("2154"); });
    ASSERT_EQ(d.Pt.nPtos, antes + 2);  // the reference point R again, and "Nuevo"
    EXPECT_EQ(d.Pt.Nmb[antes + 2], "Nuevo");
    EXPECT_EQ(d.Pt.Codigo[antes + 2], "radiado");
    // Along the bearing from E to R, 25 m from E.
    const double az = std::atan2(d.Pt.X[2] - Xe, d.Pt.Y[2] - Ye);
    EXPECT_NEAR(d.Pt.X[antes + 2], Xe + 25 * std::sin(az), 1e-3);
    EXPECT_NEAR(d.Pt.Y[antes + 2], Ye + 25 * std::cos(az), 1e-3);
    EXPECT_EQ(static_cast<std::int32_t>(d.Pt.Nmb.size()), d.Pt.nPtos + 1);
}

// The scale factor is asked only for the UTM book (type 4): its box and its
// label show together, whether the type comes from the settings when the
// window opens or from the list afterwards.
TEST_F(Topografia, FactorDeEscalaSoloEnLaLibretaUtm) {
    struct Visto {
        bool etiqueta = false, caja = false;
    };
    auto mira = [](vlm::rad::FR_OBS1& f) {
        Visto v;
        for (QLabel* l : f.findChildren<QLabel*>())
            if (l->text() == "Factor Escala :") v.etiqueta = l->isVisible();
        v.caja = f.txtFactoEsca->isVisible();
        return v;
    };
    for (int tipo = 0; tipo < 6; ++tipo) {
        SCOPED_TRACE(tipo);
        R_Grabar_un_dato_en_Win("Velmora", "Radiación", "TipoRadiac", tipo);
        const int otro = (tipo + 1) % 6;
        Visto al_abrir, al_cambiar;
        int tipo_visto = -1;
        vlm::test::responde<vlm::rad::FR_OBS1>(
            [&](vlm::rad::FR_OBS1& f) {
                tipo_visto = f.cmbTipo->currentIndex();
                al_abrir = mira(f);
                guion.cajas.respuestas.assign(1, vlm::platform::resp::Yes);
                f.cmbTipo->setCurrentIndex(otro);
                al_cambiar = mira(f);
                f.BT_cancelar->click();
            },
            [] { orden("2154"); });
        EXPECT_EQ(tipo_visto, tipo);
        EXPECT_EQ(al_abrir.etiqueta, tipo == 4);
        EXPECT_EQ(al_abrir.caja, tipo == 4);
        EXPECT_EQ(al_cambiar.etiqueta, otro == 4);
        EXPECT_EQ(al_cambiar.caja, otro == 4);
    }
}

}  // namespace

namespace {

// The plan coordinates of every polyline's vertices, in order.
std::vector<std::vector<std::pair<double, double>>> vertices(std::int32_t quitado) {
    const auto& d = Dibujo_Actual;
    std::vector<std::vector<std::pair<double, double>>> r;
    for (std::int32_t i = 1; i <= d.Cn.NoPoli; ++i) {
        std::vector<std::pair<double, double>> v;
        for (std::int32_t j = 1; j <= d.Cn.Cn[i].nVer; ++j) {
            const std::int32_t p = d.Cn.Cn[i].Ver[j];
            if (p != quitado) v.emplace_back(d.Pt.X[p], d.Pt.Y[p]);
        }
        if (v.size() >= 2) r.push_back(v);
    }
    return r;
}

TEST_F(Topografia, UtmAGeograficasBorraUnaFilaYLasPolilineasLaSiguen) {
    auto& d = Dibujo_Actual;
    ASSERT_GE(d.Pt.nPtos, 3);
    const std::int32_t antes = d.Pt.nPtos;
    // A terrain model over the points, so that its triangles have to follow.
    if (d.Tr.NoTri < 1) {
        d.Tr.V1.ReDim(1);
        d.Tr.V2.ReDim(1);
        d.Tr.V3.ReDim(1);
        d.Tr.V1[0] = 1, d.Tr.V2[0] = 2, d.Tr.V3[0] = 3;  // uses the point deleted: goes
        d.Tr.V1[1] = 2, d.Tr.V2[1] = 3, d.Tr.V3[1] = antes;
        d.Tr.NoTri = 1;
    }
    const double x_tri = d.Pt.X[d.Tr.V3[d.Tr.NoTri]];
    const auto esperadas = vertices(1);
    const std::string segundo = d.Pt.Nmb[2];
    vlm::test::responde<vlm::textos::f_Utm>(
        [](vlm::textos::f_Utm& f) {
            f.tblAutocro->Selecciona(1, 2);
            f.tblAutocro->Eliminar_Filas();
            f.Aceptar->click();
        },
        [] { orden("2156"); });
    ASSERT_EQ(d.Pt.nPtos, antes - 1);
    EXPECT_EQ(d.Pt.Nmb[1], segundo);
    ASSERT_GE(d.Tr.NoTri, 0);
    EXPECT_DOUBLE_EQ(d.Pt.X[d.Tr.V3[d.Tr.NoTri]], x_tri);
    EXPECT_EQ(vertices(0), esperadas);
    for (std::int32_t i = 1; i <= d.Cn.NoPoli; ++i)
        for (std::int32_t j = 1; j <= d.Cn.Cn[i].nVer; ++j) {
            EXPECT_GE(d.Cn.Cn[i].Ver[j], 1);
            EXPECT_LE(d.Cn.Cn[i].Ver[j], d.Pt.nPtos);
        }
    for (std::int32_t i = 0; i <= d.Tr.NoTri; ++i)
        for (const std::int32_t v : {d.Tr.V1[i], d.Tr.V2[i], d.Tr.V3[i]}) {
            EXPECT_GE(v, 1);
            EXPECT_LE(v, d.Pt.nPtos);
        }
}

// The converter's table takes a drawing of any size: past 32 700 points
// every point is a row, and the accepted table gives every point back with
// all its digits, though the cells show three decimals; a height typed with
// a decimal comma into the real cell is that number.
TEST_F(Topografia, UtmAGeograficasConMasDe32700Puntos) {
    auto& d = Dibujo_Actual;
    const std::int32_t n = 40000;
    for (std::int32_t i = d.Pt.nPtos + 1; i <= n; ++i)
        Punto_crea("M" + std::to_string(i), 440000.0 + i + 0.000123 * (i % 7), 4474000.0 + i % 97 + 0.0004567,
                   650.0001 * (1 + i % 3), "", 1);
    ASSERT_EQ(d.Pt.nPtos, n);
    d.Pt.X[1] += 0.00031;
    const u_Puntos antes = d.Pt;
    std::int32_t filas = 0;
    vlm::test::responde<vlm::textos::f_Utm>(
        [&](vlm::textos::f_Utm& f) {
            filas = f.tblAutocro->Rows() - 1;
            f.tblAutocro->Selecciona(2, 5);
            QTest::keyClick(f.tblAutocro->Tablero, '6');
            ASSERT_TRUE(casilla_sobre(*f.tblAutocro, 2, 5));
            QTest::keyClicks(f.tblAutocro->Casilla, "50,5");
            QTest::keyClick(f.tblAutocro->Casilla, Qt::Key_Return);
            f.Aceptar->click();
        },
        [] { orden("2156"); });
    EXPECT_FALSE(mensaje_visto("El máximo nº de puntos"));
    EXPECT_EQ(filas, n);
    ASSERT_EQ(d.Pt.nPtos, n);
    EXPECT_EQ(d.Pt.Nmb[n], "M" + std::to_string(n));
    EXPECT_EQ(d.Pt.z[2], 650.5);
    std::int32_t distintos = 0;
    for (std::int32_t i = 1; i <= n; ++i)
        if (d.Pt.X[i] != antes.X[i] || d.Pt.Y[i] != antes.Y[i] || (i != 2 && d.Pt.z[i] != antes.z[i])) ++distintos;
    EXPECT_EQ(distintos, 0);
}

TEST_F(Topografia, GeograficasAUtmAñadeLosPuntosTecleados) {
    auto& d = Dibujo_Actual;
    const std::int32_t antes = d.Pt.nPtos, polis = d.Cn.NoPoli;
    vlm::test::responde<vlm::textos::f_Geograf>(
        [](vlm::textos::f_Geograf& f) {
            f.tblAutocro->TextMatrix(1, 1, "GPS1");
            f.tblAutocro->TextMatrix(1, 2, "40.4168");
            f.tblAutocro->TextMatrix(1, 3, "-3.7038");
            f.Aceptar->click();
        },
        [] { orden("2157"); });
    ASSERT_EQ(d.Pt.nPtos, antes + 1);
    EXPECT_EQ(d.Cn.NoPoli, polis);
    EXPECT_EQ(d.Pt.Nmb[antes + 1], "GPS1");
    EXPECT_NEAR(d.Pt.X[antes + 1], 440290.458, 1e-3);
    EXPECT_EQ(static_cast<std::int32_t>(d.Pt.Inform.size()), d.Pt.nPtos + 1);
}

TEST_F(Topografia, EditorDeTextosAceptadoSinCambiosNoCambiaNada) {
    auto& t = Dibujo_Actual.TeX;
    if (t.NoTex == 0) {
        t.TeX.ReDim(1);
        t.NoTex = 1;
        t.TeX[1].Text = "rótulo";
        t.TeX[1].Alto = 1.234;
        t.TeX[1].ancho = 5;
    }
    const auto antes = t;
    vlm::test::responde<vlm::textos::f_Textos>([](vlm::textos::f_Textos& f) { f.Aceptar->click(); },
                                               [] { orden("2341"); });
    EXPECT_EQ(t.NoTex, antes.NoTex);
    for (std::int32_t i = 1; i <= t.NoTex; ++i) EXPECT_TRUE(t.TeX[i] == antes.TeX[i]) << i;
    vlm::test::responde<vlm::textos::f_Textos>(
        [](vlm::textos::f_Textos& f) {
            f.tblPol->TextMatrix(1, 1, "cambiado");
            f.Aceptar->click();
        },
        [] { orden("2341"); });
    EXPECT_EQ(t.TeX[1].Text, "cambiado");
}

}  // namespace

namespace {

// The attribute table of an inserted sheet format goes through the pairs
// editor the composition root installs; what is accepted is stored.
TEST_F(Topografia, AtributosDelCajetinEnElEditorDePares) {
    auto& t = Dibujo_Actual.TeX;
    t.TeX.ReDim(40);
    t.NoTex = 40;
    for (int i = 1; i <= 40; ++i) t.TeX[i].Text = "etiqueta " + std::to_string(i);
    vlm::test::responde<vlm::textos::f_DIM>(
        [](vlm::textos::f_DIM& f) {
            EXPECT_EQ(f.tblPol->Rows(), 18);
            f.tblPol->TextMatrix(1, 2, "Parcela 7");
            f.Aceptar->click();
        },
        [] { Propiedades_Cajetin1(); });
    EXPECT_EQ(vlm::Cajetin_Carga_Todos()[1], "Parcela 7");
}

}  // namespace
