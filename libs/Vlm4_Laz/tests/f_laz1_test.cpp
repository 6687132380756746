// The preview window over a text of many points: its passes let the window
// handle events, so Esc stops a running preview and Enter during it
// defers the import until the whole pass has counted the cloud; the raster photo is written at one
// pixel a metre with its world file.
#include "libs/Vlm4_Laz/f_Laz1.h"
#include "libs/Vlm4_Laz/mLaz.h"
#include "platform/progress/progreso.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QMouseEvent>
#include <QRadioButton>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <cmath>
#include <set>
#include <sstream>
#include <utility>
#include <fstream>
#include <locale>

#include "common/fichero_atomico.h"
#include "platform/dialogs/dialogos_guion.h"
#include "vlm_test/support.h"

namespace {

using namespace vlm::laz;

std::string nube(const vlm::test::TempDir& t, std::int64_t n, double ancho, double alto) {
    const std::string r = (t.path() / "nube.TXT").string();
    std::ofstream f(r);
    f.imbue(std::locale::classic());
    for (int i = 1; i <= 19; ++i) {
        std::string l = "# linea";
        l.resize(29, ' ');
        if (i == 14) l += std::to_string(n);
        else if (i == 18) l += "1000.000 2000.000 0.000";
        else if (i == 19) l += std::to_string(1000 + ancho) + " " + std::to_string(2000 + alto) + " 10.000";
        else l += "x";
        f << l << "\n";
    }
    for (std::int64_t i = 0; i < n; ++i)
        f << 1000 + (i % 100) * ancho / 100 << " " << 2000 + (i / 100 % 100) * alto / 100 << " 5 2 0 255 0\n";
    return r;
}

struct Ventana_Laz : ::testing::Test {
    vlm::test::FreshProfile perfil;
    vlm::test::TempDir t;
    vlm::platform::DialogosGuionados cajas;
    vlm::platform::Dialogos* previo = vlm::platform::set_dialogos(&cajas);
    ~Ventana_Laz() override { vlm::platform::set_dialogos(previo); }
};

TEST_F(Ventana_Laz, EscParaLaVistaYIntroImportaAlTerminarla) {
    struct Caso {
        Qt::Key tecla;
        bool importa;
    };
    for (const Caso k : {Caso{Qt::Key_Escape, false}, Caso{Qt::Key_Return, true}}) {
        SCOPED_TRACE(k.tecla);
        const std::int64_t n = 20 * kCada;
        f_Laz1 w;
        w.A_Cabecera(nube(t, n, 200, 100), 0, {}, {}, 0, 0, 0, 0);
        ASSERT_FALSE(w.Imagen.isNull());
        bool durante = false;
        // The key arrives while the first pass runs, as the user's would.
        QTimer::singleShot(0, &w, [&] {
            QTimer::singleShot(0, &w, [&] {
                durante = w.Leyendo;
                QTest::keyClick(&w, k.tecla);
            });
        });
        cajas.respuestas.push_back(vlm::platform::resp::No);  // "¿Quieres salir?" only when not reading
        w.show();
        for (int i = 0; i < 400 && w.isVisible() && !(w.Parar && !w.Leyendo); ++i) QTest::qWait(10);
        EXPECT_TRUE(durante);
        std::int64_t contados = 0;
        for (auto c : w.Nclas) contados += c;
        if (k.importa) {
            EXPECT_FALSE(w.isVisible());
            EXPECT_EQ(w.result(), QDialog::Accepted);
            // The import waited for the whole pass: all its points counted
            // as ticked, and thinned at the mean spacing of all of them,
            // sqrt(200 m x 100 m / n) = 0.28 m, finer than the cloud's 10 000
            // places (2 m x 1 m apart, each repeated): one point a place.
            EXPECT_EQ(contados, n);
            EXPECT_EQ(buffer_laz().Laz_Marcados, n);
            EXPECT_DOUBLE_EQ(buffer_laz().Laz_Espaciado, 0.28);
            EXPECT_EQ(buffer_laz().Laz_Nptos(), 10000);
        } else {
            EXPECT_TRUE(w.Parar);
            EXPECT_LT(contados, n);  // stopped part-way
            EXPECT_TRUE(w.isVisible());
        }
        buffer_laz().Vacia();
        w.close();
    }
}

// The preview's picture: each point of the cloud in its colour on the pixel
// Pantalla gives it, every other pixel black, after the first pass and
// again after a pass run over it ("Redibuja puntos" with the screen wiped).
TEST_F(Ventana_Laz, CadaPuntoSePintaEnElPixelQueLeDaLaVista) {
    f_Laz1 w;
    const std::int64_t n = 3 * kCada + 5;
    w.A_Cabecera(nube(t, n, 330.7, 140.3), 0, {}, {}, 0, 0, 0, 0);
    w.show();
    for (int i = 0; i < 500 && !w.Primera_Vista; ++i) QTest::qWait(10);
    ASSERT_TRUE(w.Primera_Vista);
    std::set<std::pair<int, int>> pixeles;
    // The coordinates as the cloud's text has them (printed to 6 digits).
    const auto escrito = [](double v) {
        std::ostringstream o;
        o.imbue(std::locale::classic());
        o << v;
        std::istringstream i(o.str());
        i.imbue(std::locale::classic());
        double r = 0;
        i >> r;
        return r;
    };
    for (std::int64_t i = 0; i < n; ++i) {
        const QPointF p = w.Pantalla(escrito(1000 + (i % 100) * 330.7 / 100), escrito(2000 + (i / 100 % 100) * 140.3 / 100));
        pixeles.insert({static_cast<int>(p.x()), static_cast<int>(p.y())});
    }
    for (bool redibujo : {false, true}) {
        SCOPED_TRACE(redibujo);
        if (redibujo) {
            w.chkB->setChecked(true);
            w.cmdRedibuja->click();
        }
        int verdes = 0, otros = 0;
        for (int y = 0; y < w.Imagen.height(); ++y)
            for (int x = 0; x < w.Imagen.width(); ++x) {
                const QRgb c = w.Imagen.pixel(x, y);
                if (pixeles.count({x, y})) verdes += c == qRgb(0, 255, 0);
                else otros += c != qRgb(0, 0, 0);
            }
        EXPECT_EQ(verdes, static_cast<int>(pixeles.size()));
        EXPECT_EQ(otros, 0);
    }
    w.close();
}

TEST_F(Ventana_Laz, FotoRasterAUnPixelPorMetro) {
    f_Laz1 w;
    const std::string txt = nube(t, 100, 250.4, 100.5);
    w.A_Cabecera(txt, 0, {}, {}, 0, 0, 0, 0);
    w.show();
    for (int i = 0; i < 200 && !w.Primera_Vista; ++i) QTest::qWait(10);
    ASSERT_TRUE(w.Primera_Vista);
    w.cmdJPG_Click();
    const std::string base = txt.substr(0, txt.size() - 4);
    const QImage foto(QString::fromStdString(base + ".bmp"));
    EXPECT_EQ(foto.size(), QSize(250, 100));  // 100.5 rounds to the even 100
    std::ifstream f(base + ".bpw", std::ios::binary);
    const std::string mundo((std::istreambuf_iterator<char>(f)), {});
    EXPECT_EQ(mundo, "1.0000000000\r\n0.0\r\n0.0\r\n-1.0000000000\r\n1000.0000000000\r\n2100.5000000000\r\n");
    bool visto = false;
    for (const auto& l : cajas.llamadas) visto = visto || l.prompt == "Fotografía georeferenciada en formato BMP creada";
    EXPECT_TRUE(visto);
    // The window's place is kept for the next one.
    w.move(137, 91);
    const QPoint lugar = w.pos();
    w.close();
    f_Laz1 otra;
    EXPECT_EQ(otra.pos(), lugar);
}

// The selection modes as the user works them on the drawing: a rectangle
// dragged, a polygon clicked vertex by vertex, a spacing picked from the
// list; the import keeps the points inside, thinned.
TEST_F(Ventana_Laz, VentanaPoligonoYEspaciadoElegidosConElRaton) {
    struct Caso {
        const char* nombre;
        int modo;
        std::vector<QPointF> clics;  // world points
        int espaciado;               // entry of the spacing list, -1 none
    };
    const Caso casos[] = {
        {"ventana", 1, {{1050, 2075}, {1100, 2025}}, -1},
        {"poligono", 2, {{1010, 2010}, {1190, 2010}, {1010, 2090}}, -1},
        {"espaciado", 0, {}, 1},
    };
    const std::string ruta = nube(t, 10000, 200, 100);  // a 2 m x 1 m grid
    for (const auto& k : casos) {
        SCOPED_TRACE(k.nombre);
        f_Laz1 w;
        w.A_Cabecera(ruta, 0, {}, {}, 0, 0, 0, 0);
        w.show();
        for (int i = 0; i < 300 && !w.Primera_Vista; ++i) QTest::qWait(10);
        ASSERT_TRUE(w.Primera_Vista);
        w.Option2[static_cast<std::size_t>(k.modo)]->click();
        auto raton = [&](QEvent::Type tipo, QPointF m, Qt::MouseButton b, Qt::MouseButtons bs) {
            const QPointF p = w.Pantalla(m.x(), m.y());
            QMouseEvent e(tipo, p, w.Draw->mapToGlobal(p), b, bs, Qt::NoModifier);
            QApplication::sendEvent(w.Draw, &e);
        };
        if (k.modo == 1) {
            raton(QEvent::MouseButtonPress, k.clics[0], Qt::LeftButton, Qt::LeftButton);
            raton(QEvent::MouseMove, k.clics[1], Qt::NoButton, Qt::LeftButton);
            raton(QEvent::MouseButtonRelease, k.clics[1], Qt::LeftButton, Qt::NoButton);
        } else {
            for (const auto& c : k.clics) {
                raton(QEvent::MouseButtonPress, c, Qt::LeftButton, Qt::LeftButton);
                raton(QEvent::MouseButtonRelease, c, Qt::LeftButton, Qt::NoButton);
            }
        }
        // The first preview chose the mean spacing: the filter has it.
        EXPECT_NEAR(w.Equi, std::sqrt(200.0 * 100 / 10000), 0.01);
        double equi = w.Equi;
        if (k.espaciado >= 0) {
            ASSERT_GT(w.cmbFil->count(), k.espaciado);
            w.cmbFil->setCurrentIndex(k.espaciado);
            EXPECT_GT(w.Equi, equi);  // the list's next entries thin more
            equi = w.Equi;
        }
        w.bt_importa->click();
        ASSERT_EQ(w.result(), QDialog::Accepted);
        const auto& b = buffer_laz();
        ASSERT_GT(b.Laz_Nptos(), 0);
        if (k.modo == 1) {
            const QRectF r = w.Rectangulo;
            EXPECT_NEAR(r.width(), 50, 1);
            for (std::size_t i = 0; i < b.X.size(); ++i) EXPECT_TRUE(r.adjusted(-0.02, -0.02, 0.02, 0.02).contains(b.X[i], b.Y[i]));
            EXPECT_LE(b.Laz_Nptos(), 27 * 52);
        } else if (k.modo == 2) {
            ASSERT_EQ(w.PolX.size(), 3u);
            // Inside the triangle: below the line from (1190, 2010) to (1010, 2090).
            for (std::size_t i = 0; i < b.X.size(); ++i) {
                EXPECT_GE(b.X[i], 1009.5);
                EXPECT_GE(b.Y[i], 2009.5);
                EXPECT_LE((b.X[i] - 1010) / 180 + (b.Y[i] - 2010) / 80, 1.01);
            }
            EXPECT_LE(b.Laz_Nptos(), 3600 + 200);
        }
        {
            // One point a cell of the spacing at most.
            EXPECT_LE(static_cast<double>(b.Laz_Nptos()), (200 / equi + 2) * (100 / equi + 2));
            EXPECT_LT(b.Laz_Nptos(), 10000);
            EXPECT_GT(b.Laz_Nptos(), 0);
        }
        buffer_laz().Vacia();
        w.close();
    }
}

TEST(Progreso_Laz, LaBarraYElPunteroDelConversor) {
    vlm::platform::BarraProgresoMemoria barra;
    auto* previa = vlm::platform::set_barra_progreso(&barra);
    barra.set_Value(40);
    Inicia_Progreso(true);
    EXPECT_TRUE(barra.Visible());
    EXPECT_EQ(barra.Value(), 0);
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    Inicia_Fin();
    EXPECT_FALSE(barra.Visible());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    vlm::platform::set_barra_progreso(previa);
}

}  // namespace

namespace {

// The class rows show their tick (a checked and an unchecked box look apart)
// with the class's colour beside them; the caller's polygon names the import
// button after it.
TEST_F(Ventana_Laz, LasClasesMuestranSuMarcaYElPoligonoDadoNombraElBoton) {
    const std::string ruta = nube(t, 100, 20, 10);
    f_Laz1 w;
    w.A_Cabecera(ruta, 3, {1001, 1019, 1001}, {2001, 2001, 2009}, 1000, 2000, 1020, 2010);
    EXPECT_EQ(w.bt_importa->text(), QString::fromUtf8("Importar Polígono"));
    w.show();
    QApplication::processEvents();
    auto* c = w.Check1[1];
    c->setChecked(true);
    const QImage con = c->grab().toImage();
    c->setChecked(false);
    const QImage sin = c->grab().toImage();
    EXPECT_NE(con, sin) << "the tick does not show";
    ASSERT_NE(w.shpCol[1], nullptr);
    EXPECT_TRUE(w.shpCol[1]->isVisible());
    w.close();
}

}  // namespace
