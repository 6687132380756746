// LiDAR clouds from the File menu's "LiDAR (LAS/LAZ)..." and the finder's
// "inside a polyline": the LAS file typed into the file dialog, converted by
// the program's converter, previewed in its window and imported as a new
// plan drawing with one layer per class; refused files, a failed converter
// and a cancelled preview leave the project as it was.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <vector>

#include "app/commands/motor/despachador.h"
#include "app/commands/motor/estado_interaccion.h"
#include "app/core/model/almacen.h"
#include "app/core/model/estado.h"
#include "app/core/servicios/proceso.h"
#include "app/services/proceso.h"
#include "app/shell/tests/programa_comun.h"
#include "app/terrain/mdt.h"
#include "libs/Vlm4_Laz/f_Laz1.h"
#include "vlm_test/modal.h"

namespace {

using Programa = Programa_Fixture;

struct P {
    double x, y, z;
    int c, r, g, b;
};

// A cloud of 5 x 5 points 10 m apart, alternating ground and buildings, a
// medium-vegetation point (left out by the first ticks) and a class 7 point
// (dropped by the converter).
std::vector<P> nube() {
    std::vector<P> v;
    for (int i = 0; i < 5; ++i)
        for (int j = 0; j < 5; ++j)
            v.push_back({451000 + 10.0 * i + 0.125, 4612000 + 10.0 * j + 0.5, 600 + i + j * 0.01, (i + j) % 2 ? 6 : 2,
                         (200 << 8), (100 << 8) + 77, (50 << 8)});
    v.push_back({451005, 4612005, 650, 4, 0, 0, 0});
    v.push_back({451015, 4612015, 590, 7, 0, 0, 0});
    return v;
}

std::string escribe_las(const std::filesystem::path& ruta, const std::vector<P>& pts, const std::string& extra = "",
                        const std::string& desp = "451000,4612000,0") {
    const std::string entrada = ruta.string() + ".pts";
    {
        std::ofstream f(entrada);
        f.imbue(std::locale::classic());
        f.precision(12);
        for (const auto& p : pts) f << p.x << ' ' << p.y << ' ' << p.z << ' ' << p.c << ' ' << p.r << ' ' << p.g << ' ' << p.b << '\n';
    }
    const std::string cmd = "/usr/bin/python3 '" VLM_ESCRIBE_LAS "' '" + ruta.string() +
                            "' 4 7 0.001,0.001,0.001 " + desp + " " + extra + " < '" + entrada + "'";
    EXPECT_EQ(std::system(cmd.c_str()), 0) << cmd;
    return ruta.string();
}

// 40 points with heights repeated, in the classes ticked at first (ground,
// buildings) and one the preview leaves unticked (medium vegetation), each
// with a colour of its own.
std::vector<P> nube_de_alturas_iguales() {
    std::vector<P> pts;
    for (int k = 0; k < 40; ++k)
        pts.push_back({451000 + 3.0 * (k % 7) + 0.125, 4612000 + 2.0 * k + 0.5, 600 + 0.25 * (k * 5 % 4),
                       k % 9 == 4 ? 4 : k % 3 ? 6 : 2, (k * 6) << 8, (255 - k) << 8, (k % 5 * 50) << 8});
    return pts;
}

// The indices of the points of the classes ticked at first, in file order.
std::vector<std::size_t> marcados_al_abrir(const std::vector<P>& pts) {
    std::vector<std::size_t> r;
    for (std::size_t i = 0; i < pts.size(); ++i)
        if (pts[i].c != 4) r.push_back(i);
    return r;
}

// The current drawing holds pts[orden[0]], pts[orden[1]], ... as points 1,
// 2, ...: X, Y, Z, an empty name and description, the colour's code and
// the class's layer.
void puntos_en_su_orden(const std::vector<P>& pts, const std::vector<std::size_t>& orden) {
    const auto& D = Dibujo_Actual;
    ASSERT_EQ(D.Pt.nPtos, static_cast<std::int32_t>(orden.size()));
    ASSERT_EQ(D.Cp.nocap, 2);
    EXPECT_EQ(D.Cp.Capas[1].Nombre, "Laz_Terreno");
    EXPECT_EQ(D.Cp.Capas[2].Nombre, "Laz_Edificios");
    for (std::size_t i = 1; i <= orden.size(); ++i) {
        const P& p = pts[orden[i - 1]];
        SCOPED_TRACE(i);
        EXPECT_NEAR(D.Pt.X[i], p.x, 5e-4);
        EXPECT_NEAR(D.Pt.Y[i], p.y, 5e-4);
        EXPECT_NEAR(D.Pt.z[i], p.z, 5e-4);
        EXPECT_EQ(D.Pt.Nmb[i], "");
        EXPECT_EQ(D.Pt.Inform[i], "");
        EXPECT_EQ(D.Pt.Codigo[i], "C" + std::to_string((p.r >> 8) + 256 * (p.g >> 8) + 65536 * (p.b >> 8)));
        EXPECT_EQ(D.Pt.CapaP[i], p.c == 2 ? 1 : 2);
    }
}

// Spacing 0 typed into the preview's filter box: every point is imported.
void sin_espaciado(f_Laz1& w) {
    w.cmbFil->lineEdit()->selectAll();
    QTest::keyClicks(w.cmbFil->lineEdit(), "0");
    ASSERT_EQ(w.txtEqui->text(), "0");
}

// Waits in the preview window until its first pass has drawn the cloud.
void espera_vista(f_Laz1& w) {
    for (int i = 0; i < 500 && !w.Primera_Vista; ++i) QTest::qWait(10);
    ASSERT_TRUE(w.Primera_Vista);
}

}  // namespace

TEST_F(Programa, LidarEnteroEnUnDibujoNuevoConUnaCapaPorClase) {
    ASSERT_TRUE(vlm::ordenes::Hay_Rama("1422"));
    const std::int32_t N0 = Dibujos.N, c = Dibujos.a, antes = Dibujo_Actual.Pt.nPtos;
    const std::string las = escribe_las(carpeta.path() / "vuelo.las", nube());
    bool visto = false;
    vlm::test::responde<f_Laz1>(
        [&](f_Laz1& w) {
            espera_vista(w);
            visto = true;
            // The counts of the class rows, and the rows ticked at first.
            EXPECT_EQ(w.Nclas[2], 13);
            EXPECT_EQ(w.Nclas[6], 12);
            EXPECT_EQ(w.Nclas[4], 1);
            EXPECT_EQ(w.Nclas[7], 0);
            EXPECT_TRUE(w.Check1[2]->isChecked());
            EXPECT_FALSE(w.Check1[4]->isChecked());
            QTest::keyClick(&w, Qt::Key_Return);
        },
        [&] { en_el_dialogo_de_ficheros(las, [] { orden("1422"); }); });
    ASSERT_TRUE(visto);
    ASSERT_EQ(Dibujos.N, N0 + 1);
    EXPECT_EQ(Dibujos.a, N0 + 1);
    // Named after the file chosen (the library hands its path back).
    EXPECT_EQ(Dibujos.D[static_cast<std::size_t>(Dibujos.a)].Nombre, "vuelo.las");
    const auto& D = Dibujo_Actual;
    ASSERT_EQ(D.Pt.nPtos, 25);
    ASSERT_EQ(D.Cp.nocap, 2);
    EXPECT_EQ(D.Cp.Capas[1].Nombre, "Laz_Terreno");
    EXPECT_EQ(D.Cp.Capas[1].Color, 16711935);
    EXPECT_EQ(D.Cp.Capas[2].Nombre, "Laz_Edificios");
    // Every point to the file's scale, on its class's layer, its colour its code.
    const auto pts = nube();
    int vistos = 0;
    for (std::int32_t i = 1; i <= D.Pt.nPtos; ++i) {
        const auto k = static_cast<std::size_t>(i);
        for (const auto& p : pts) {
            if (std::abs(p.x - D.Pt.X[k]) > 5e-4 || std::abs(p.y - D.Pt.Y[k]) > 5e-4) continue;
            ++vistos;
            EXPECT_NEAR(D.Pt.z[k], p.z, 5e-4);
            EXPECT_EQ(D.Pt.CapaP[k], p.c == 2 ? 1 : 2);
            EXPECT_EQ(D.Pt.Codigo[k], "C" + std::to_string(200 + 256 * 100 + 65536 * 50));
        }
    }
    EXPECT_EQ(vistos, 25);
    // Sorted by height.
    for (std::int32_t i = 2; i <= D.Pt.nPtos; ++i)
        EXPECT_LE(D.Pt.z[static_cast<std::size_t>(i - 1)], D.Pt.z[static_cast<std::size_t>(i)]);
    // The former drawing is stored untouched.
    EXPECT_EQ(Dibujos.D[static_cast<std::size_t>(c)].Pt.nPtos, antes);
}

// The import brings in the points the preview read, in one pass over the
// converter's text: with the text left as it was and with it rewritten
// behind the open preview, the new drawing holds every point of the ticked
// classes, each with its X, Y, Z, empty name and description, its colour's
// code and its class's layer, in the order of a stable sort by height
// (equal heights in the file's order).
TEST_F(Programa, LidarImportaLosPuntosDeLaVistaEnOrdenEstableDeAltura) {
    const std::vector<P> pts = nube_de_alturas_iguales();
    std::vector<std::size_t> esperados = marcados_al_abrir(pts);  // then stably by height
    std::stable_sort(esperados.begin(), esperados.end(), [&](std::size_t a, std::size_t b) { return pts[a].z < pts[b].z; });
    struct Caso {
        const char* nombre;
        bool reescribe;  // the text rewritten while the preview is open
    };
    for (const Caso c : {Caso{"tal cual", false}, Caso{"reescrito", true}}) {
        SCOPED_TRACE(c.nombre);
        const std::string las = escribe_las(carpeta.path() / (std::string(c.reescribe ? "b" : "a") + ".las"), pts);
        guion.ficheros.push_back(las);
        vlm::test::responde<f_Laz1>(
            [&](f_Laz1& w) {
                espera_vista(w);
                if (c.reescribe) {
                    std::string t;
                    for (int i = 1; i <= 19; ++i) t += "#" + std::string(40, ' ') + "\n";
                    std::ofstream(w.Ruta_Txt) << t << "451001 4612001 1 2 0 0 0\n";
                }
                sin_espaciado(w);
                w.bt_importa->click();
            },
            [] { orden("1422"); });
        puntos_en_su_orden(pts, esperados);
    }
}

// Esc while the imported cloud is sorted by height, answered Yes: the
// question is asked and the cloud stays imported, in the file's order.
TEST_F(Programa, EscAlOrdenarLaNubeImportadaLaDejaEnElOrdenDelFichero) {
    const std::vector<P> pts = nube_de_alturas_iguales();
    guion.ficheros.push_back(escribe_las(carpeta.path() / "esc.las", pts));
    guion.cajas.respuestas.clear();
    guion.cajas.respuestas.push_back(vlm::platform::resp::Yes);  // "¿Quieres abortar ...?"
    bool pulsada = false, importando = false;
    auto& f = vlm::servicio_proceso().Atiende_Mensajes;
    const auto previa = f;
    f = [&] {
        if (!pulsada && importando && Estado_Proceso == "Activado") {
            pulsada = true;
            // Delivered at once: a cloud this small is sorted within one turn.
            QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            QCoreApplication::sendEvent(w.get(), &esc);
        }
        if (previa) previa();
    };
    vlm::test::responde<f_Laz1>(
        [&](f_Laz1& v) {
            espera_vista(v);
            sin_espaciado(v);
            v.bt_importa->click();
            importando = true;
        },
        [] { orden("1422"); });
    f = previa;
    EXPECT_TRUE(pulsada) << "the sort let no events through";
    EXPECT_TRUE(mensaje_visto("¿Quieres abortar el proceso en curso"));
    EXPECT_TRUE(Estado_Proceso.empty()) << "the busy state is left on";
    puntos_en_su_orden(pts, marcados_al_abrir(pts));
}

// Two files chosen together in the open dialog are read as one merged cloud,
// its text named after the first with "_M2".
TEST_F(Programa, DosLidarElegidosJuntosSeLeenFundidos) {
    std::vector<P> otra = nube();
    for (auto& p : otra) p.y += 100;
    const std::string a = escribe_las(carpeta.path() / "norte.las", nube());
    const std::string b = escribe_las(carpeta.path() / "sur.las", otra);
    vlm::test::responde<f_Laz1>([&](f_Laz1& w) { espera_vista(w); QTest::keyClick(&w, Qt::Key_Return); },
                                [&] { en_el_dialogo_de_ficheros("\"" + a + "\" \"" + b + "\"", [] { orden("1422"); }); });
    EXPECT_TRUE(std::filesystem::exists(carpeta.path() / "norte_M2.TXT"));
    const auto& D = Dibujo_Actual;
    ASSERT_EQ(D.Pt.nPtos, 50);
    int al_sur = 0;
    for (std::int32_t i = 1; i <= D.Pt.nPtos; ++i) al_sur += D.Pt.Y[static_cast<std::size_t>(i)] > 4612060;
    EXPECT_EQ(al_sur, 25);
}

TEST_F(Programa, LidarDibujadoPorElProgramaConSuColor) {
    std::vector<P> pts;
    for (int i = 0; i < 3; ++i) pts.push_back({451000 + 40.0 * i, 4612000 + 40.0 * i, 600, 2, 0, 255 << 8, 0});
    const std::string las = escribe_las(carpeta.path() / "verde.las", pts);
    guion.ficheros.push_back(las);
    vlm::test::responde<f_Laz1>([&](f_Laz1& w) { espera_vista(w); w.bt_importa->click(); }, [] { orden("1422"); });
    ASSERT_EQ(Dibujo_Actual.Pt.nPtos, 3);
    pinta();
    const QImage im = imagen();
    ASSERT_FALSE(im.isNull());
    // The view's own redraw: each point a green mark where it lies.
    for (const auto& p : pts) {
        const int x = vlm::Pantalla_X(p.x), y = vlm::Pantalla_Y(p.y);
        bool verde = false;
        for (int dx = -2; dx <= 2; ++dx)
            for (int dy = -2; dy <= 2; ++dy)
                if (im.rect().contains(x + dx, y + dy) && im.pixelColor(x + dx, y + dy) == QColor(0, 255, 0)) verde = true;
        EXPECT_TRUE(verde) << p.x << "," << p.y;
    }
}

TEST_F(Programa, LidarRechazadoFallidoOCanceladoNoTocaElProyecto) {
    // A first import leaves its points in the library's buffer; none of
    // them may come back with the imports that follow.
    guion.ficheros.push_back(escribe_las(carpeta.path() / "primero.las", nube()));
    vlm::test::responde<f_Laz1>([&](f_Laz1& w) { espera_vista(w); w.bt_importa->click(); }, [] { orden("1422"); });
    ASSERT_EQ(Dibujo_Actual.Pt.nPtos, 25);
    const std::int32_t N0 = Dibujos.N, antes = Dibujo_Actual.Pt.nPtos;
    // A file whose header announces more points than it holds: the converter
    // refuses it, and no preview opens.
    guion.ficheros.push_back(escribe_las(carpeta.path() / "miente.las", nube(), "--anuncia 500"));
    orden("1422");
    EXPECT_TRUE(mensaje_visto("El archivo LAZ no se ha decomprimido"));
    EXPECT_TRUE(mensaje_visto("más puntos"));
    EXPECT_EQ(Dibujos.N, N0);
    EXPECT_EQ(Dibujo_Actual.Pt.nPtos, antes);
    EXPECT_FALSE(std::filesystem::exists(carpeta.path() / "miente.TXT"));
    // Not a LAS file at all.
    {
        std::ofstream(carpeta.path() / "texto.las") << "no soy una nube";
    }
    guion.ficheros.push_back((carpeta.path() / "texto.las").string());
    guion.cajas.llamadas.clear();
    orden("1422");
    EXPECT_TRUE(mensaje_visto("LASF"));
    EXPECT_EQ(Dibujos.N, N0);
    // A sound file whose preview is left with Esc and "Sí" to the question.
    guion.ficheros.push_back(escribe_las(carpeta.path() / "bueno.las", nube()));
    guion.cajas.respuestas.push_front(vlm::platform::resp::Yes);
    vlm::test::responde<f_Laz1>([&](f_Laz1& w) { espera_vista(w); QTest::keyClick(&w, Qt::Key_Escape); },
                                [] { orden("1422"); });
    EXPECT_TRUE(mensaje_visto("¿Quieres salir?"));
    EXPECT_EQ(Dibujos.N, N0);
    EXPECT_EQ(Dibujo_Actual.Pt.nPtos, antes);
}

TEST_F(Programa, LidarDentroDeUnaPoliliniaSeñalada) {
    ASSERT_TRUE(vlm::ordenes::Hay_Rama("1421"));
    auto& d = Dibujo_Actual;
    auto& Pt = d.Pt;
    const std::int32_t antes = Pt.nPtos, N0 = Dibujos.N, c = Dibujos.a;
    // A closed triangle of three new points, 40 m on its legs.
    const double x0 = std::floor(Pt.X[1]) + 1000, y0 = std::floor(Pt.Y[1]) + 1000;
    const double v[3][2] = {{x0, y0}, {x0 + 40, y0}, {x0, y0 + 40}};
    for (auto* a : {&Pt.X, &Pt.Y, &Pt.z}) a->ReDimPreserve(antes + 3);
    for (auto* a : {&Pt.Nmb, &Pt.Codigo, &Pt.Inform}) a->ReDimPreserve(antes + 3);
    Pt.CapaP.ReDimPreserve(antes + 3);
    for (int i = 0; i < 3; ++i) {
        Pt.X[antes + 1 + i] = v[i][0];
        Pt.Y[antes + 1 + i] = v[i][1];
        Pt.CapaP[antes + 1 + i] = 1;
    }
    Pt.nPtos = antes + 3;
    const std::int32_t pol = ++d.Cn.NoPoli;
    d.Cn.Cn.ReDimPreserve(pol);
    d.Cn.Cn[pol].nVer = 4;
    d.Cn.Cn[pol].Ver.assign({0, antes + 1, antes + 2, antes + 3, antes + 1});
    d.Cn.Cn[pol].Capa = 1;
    d.Pols.DibujaPol = 1;
    if (auto& f = vlm::servicio_vista().Zoom_Extensiones) f();
    pinta();
    // A 5 x 5 grid over the triangle's box: 15 points inside it.
    std::vector<P> pts;
    for (int i = 0; i < 5; ++i)
        for (int j = 0; j < 5; ++j) pts.push_back({x0 + 3 + 8.0 * i, y0 + 3 + 8.0 * j, 100.0 + i, 2, 0, 0, 0});
    guion.ficheros.push_back(escribe_las(carpeta.path() / "zona.las", pts, "",
                                         std::to_string(static_cast<long long>(x0)) + "," +
                                             std::to_string(static_cast<long long>(y0)) + ",0"));
    orden("1421");
    ASSERT_EQ(vlm::ordenes::interaccion().Orden_Actual, "LAZ_Pol");
    const QPoint p(vlm::Pantalla_X(x0 + 20), vlm::Pantalla_Y(y0));
    auto* area = w->draw;
    auto raton = [&](QEvent::Type t, Qt::MouseButton boton, Qt::MouseButtons botones) {
        QMouseEvent e(t, p, area->mapToGlobal(p), boton, botones, Qt::NoModifier);
        QApplication::sendEvent(area, &e);
        pinta();
    };
    raton(QEvent::MouseMove, Qt::NoButton, Qt::NoButton);
    ASSERT_EQ(vlm::ordenes::interaccion().Pol_Resaltada, pol);
    raton(QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton);
    vlm::test::responde<f_Laz1>(
        [&](f_Laz1& w) {
            espera_vista(w);
            EXPECT_TRUE(w.Option2[2]->isChecked());  // the polygon handed over
            w.bt_importa->click();
        },
        [&] { raton(QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton); });
    ASSERT_EQ(Dibujos.N, N0 + 1);
    EXPECT_EQ(Dibujos.D[static_cast<std::size_t>(Dibujos.a)].Nombre, "zona.las");
    // The converted text carries the polyline in its name.
    EXPECT_TRUE(std::filesystem::exists(carpeta.path() / ("zona_" + std::to_string(pol) + ".TXT")));
    ASSERT_EQ(Dibujo_Actual.Pt.nPtos, 15);
    for (std::int32_t i = 1; i <= 15; ++i) {
        const auto k = static_cast<std::size_t>(i);
        EXPECT_LT(Dibujo_Actual.Pt.X[k] - x0 + Dibujo_Actual.Pt.Y[k] - y0, 40) << i;
    }
    // The drawing with the polyline is stored as it was.
    EXPECT_EQ(Dibujos.D[static_cast<std::size_t>(c)].Cn.NoPoli, pol);
    EXPECT_EQ(Dibujos.D[static_cast<std::size_t>(c)].Pt.nPtos, antes + 3);
}

TEST_F(Programa, NubeE57ConvertidaEImportada) {
    ASSERT_TRUE(vlm::ordenes::Hay_Rama("1428"));
    const std::int32_t N0 = Dibujos.N;
    const std::string e57 = (carpeta.path() / "escaneo.e57").string();
    std::ofstream(carpeta.path() / "p.txt") << "451000.125 4612000.5 600.25 200 100 50\n451010.5 4612010.25 601 10 20 30\n"
                                               "451020 4612005 602.5 255 0 0\n";
    ASSERT_EQ(std::system(("/usr/bin/python3 '" VLM_ESCRIBE_E57 "' '" + e57 + "' < '" +
                           (carpeta.path() / "p.txt").string() + "'").c_str()),
              0);
    guion.ficheros.push_back(e57);
    guion.cajas.respuestas.assign({vlm::platform::resp::Yes, vlm::platform::resp::Yes});
    // The Q key of the main window, as the user starts it.
    vlm::test::responde<f_Laz1>([&](f_Laz1& v) { espera_vista(v); v.bt_importa->click(); },
                                [&] { QTest::keyClick(w.get(), Qt::Key_Q); });
    EXPECT_TRUE(mensaje_visto("Se va a descomprimir el archivo E57"));
    EXPECT_TRUE(std::filesystem::exists(carpeta.path() / "escaneo.las"));
    ASSERT_EQ(Dibujos.N, N0 + 1);
    const auto& D = Dibujo_Actual;
    ASSERT_EQ(D.Pt.nPtos, 3);
    ASSERT_EQ(D.Cp.nocap, 1);
    EXPECT_EQ(D.Cp.Capas[1].Nombre, "Laz_Sin_Clasif");
    // Sorted by height: the first point of the scan comes first.
    EXPECT_DOUBLE_EQ(D.Pt.X[1], 451000.125);
    EXPECT_DOUBLE_EQ(D.Pt.Y[1], 4612000.5);
    EXPECT_DOUBLE_EQ(D.Pt.z[1], 600.25);
    EXPECT_EQ(D.Pt.Codigo[1], "C" + std::to_string(200 + 256 * 100 + 65536 * 50));
    EXPECT_EQ(D.Pt.Codigo[3], "C255");
}

TEST_F(Programa, LidarDeUnSoloPuntoLoPoneEnLaCapaDeSuClase) {
    const std::int32_t N0 = Dibujos.N;
    guion.ficheros.push_back(escribe_las(carpeta.path() / "uno.las", {{451010, 4612010, 610, 6, 0, 0, 0}}));
    vlm::test::responde<f_Laz1>([&](f_Laz1& w) { espera_vista(w); w.bt_importa->click(); }, [] { orden("1422"); });
    ASSERT_EQ(Dibujos.N, N0 + 1);
    const auto& D = Dibujo_Actual;
    ASSERT_EQ(D.Pt.nPtos, 1);
    ASSERT_EQ(D.Cp.nocap, 1);
    EXPECT_EQ(D.Cp.Capas[1].Nombre, "Laz_Edificios");
    EXPECT_EQ(D.Pt.CapaP[1], 1);
}
