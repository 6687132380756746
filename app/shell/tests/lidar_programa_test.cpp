// LiDAR clouds from the File menu's "LiDAR (LAS/LAZ)..." and the finder's
// "inside a polyline": the LAS file typed into the file dialog, converted by
// the program's converter, previewed in its window and imported as a new
// plan drawing with one layer per class; refused files, a failed converter
// and a cancelled preview leave the project as it was.
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <QApplication>
#include <QCheckBox>
#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QProcess>
#include <QProcessEnvironment>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <random>
#include <set>
#include <signal.h>
#include <sys/prctl.h>
#include <sstream>
#include <tuple>
#include <vector>

#include "app/commands/motor/despachador.h"
#include "app/commands/motor/estado_interaccion.h"
#include "app/core/model/almacen.h"
#include "app/core/model/estado.h"
#include "libs/Vlm4_Printer/icon_boton.h"
#include "app/core/servicios/proceso.h"
#include "app/services/proceso.h"
#include "app/shell/tests/programa_comun.h"
#include "app/shell/tests/textos_legibles.h"
#include "common/carpetas.h"
#include "common/texto.h"
#include "common/registro.h"
#include "app/terrain/mdt.h"
#include "libs/Vlm4_Laz/f_Laz1.h"
#include "libs/Vlm4_Laz/laz_lectura.h"
#include "platform/dialogs/dialogos.h"
#include "platform/progress/progreso.h"
#include "vlm_test/modal.h"
#include "vlm_test/hijo.h"
#include "vlm_test/programa.h"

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
                        const std::string& desp = "451000,4612000,0", const std::string& version_formato = "4 7") {
    const std::string entrada = ruta.string() + ".pts";
    {
        std::ofstream f(entrada);
        f.imbue(std::locale::classic());
        f.precision(12);
        for (const auto& p : pts) f << p.x << ' ' << p.y << ' ' << p.z << ' ' << p.c << ' ' << p.r << ' ' << p.g << ' ' << p.b << '\n';
    }
    const auto r = vlm::test::ejecuta(
        vlm::test::junta(vlm::test::junta({"/usr/bin/python3", VLM_ESCRIBE_LAS, ruta.string()},
                                          vlm::test::palabras(version_formato + " 0.001,0.001,0.001 " + desp)),
                         vlm::test::palabras(extra)),
        vlm::test::opciones().entrada(entrada));
    EXPECT_EQ(r.estado, 0) << ruta << "\n" << r.salida;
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

// Answers the preview once its first pass has drawn a cloud too large for
// one turn of the window's events: the answer is tried again until then (a
// wait inside the answer would sit inside the pass it waits for), and is
// given once.
void responde_tras_la_vista(const std::function<void(f_Laz1&)>& paso, const std::function<void()>& llamada) {
    bool dado = false;
    vlm::test::Opciones_Respuesta o;
    o.reintenta = true;
    o.reintento_ms = 100;
    vlm::test::responde<f_Laz1>(
        [&](f_Laz1& w) {
            if (dado || !w.Primera_Vista || w.Leyendo) return;
            dado = true;
            paso(w);
        },
        llamada, o);
    EXPECT_TRUE(dado);
}

std::string bytes_de(const std::filesystem::path& f) {
    std::ifstream in(f, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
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
// question is asked and the import is cancelled, the project as it was.
TEST_F(Programa, EscAlOrdenarLaNubeImportadaYConfirmarNoTraeNada) {
    const std::vector<P> pts = nube_de_alturas_iguales();
    guion.ficheros.push_back(escribe_las(carpeta.path() / "esc.las", pts));
    const std::int32_t N0 = Dibujos.N, a0 = Dibujos.a, n0 = Dibujo_Actual.Pt.nPtos;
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
    EXPECT_EQ(Dibujos.N, N0);
    EXPECT_EQ(Dibujos.a, a0);
    EXPECT_EQ(Dibujo_Actual.Pt.nPtos, n0);
}

// Two files chosen together in the open dialog are read as one merged cloud,
// its text named after the first with "_M2".
TEST_F(Programa, DosLidarElegidosJuntosSeLeenFundidos) {
    std::vector<P> otra = nube();
    for (auto& p : otra) p.y += 100;
    const std::string a = escribe_las(carpeta.path() / "norte.las", nube());
    const std::string b = escribe_las(carpeta.path() / "sur.las", otra);
    vlm::test::responde<f_Laz1>([&](f_Laz1& w) { espera_vista(w); QTest::keyClick(&w, Qt::Key_Return); },
                                [&] { en_el_dialogo_de_ficheros(carpeta.path(), {"norte.las", "sur.las"}, [] { orden("1422"); }); });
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

// The preview's commands are its icon buttons, each with its picture:
// cancel brings nothing, the import follows the selection mode ("Poligono"
// shows the delete-polygon one), and a click on it brings the points.
TEST_F(Programa, LosIconosDeLaVistaLidarCancelanEImportan) {
    std::vector<P> pts;
    for (int i = 0; i < 3; ++i) pts.push_back({451000 + 40.0 * i, 4612000 + 40.0 * i, 600, 2, 0, 255 << 8, 0});
    const std::string las = escribe_las(carpeta.path() / "iconos.las", pts);
    const std::int32_t antes = Dibujo_Actual.Pt.nPtos;
    guion.ficheros.push_back(las);
    vlm::test::responde<f_Laz1>(
        [&](f_Laz1& w) {
            espera_vista(w);
            ASSERT_EQ(w.IcoN1.size(), 5u);
            for (auto* b : w.IcoN1) EXPECT_FALSE(b->icon().isNull()) << b->text().toStdString();
            EXPECT_EQ(w.IcoN1[0]->text().toStdString(), "Cancelar");
            guion.cajas.respuestas.clear();
            guion.cajas.respuestas.push_back(vlm::platform::resp::Yes);  // "¿Quieres salir? "
            vlm::test::clic(w.IcoN1[0], Qt::LeftButton);
        },
        [] { orden("1422"); });
    EXPECT_EQ(Dibujo_Actual.Pt.nPtos, antes) << "Cancelar brought points";
    guion.ficheros.push_back(las);
    vlm::test::responde<f_Laz1>(
        [&](f_Laz1& w) {
            espera_vista(w);
            EXPECT_FALSE(w.IcoN1[4]->isVisibleTo(&w));
            vlm::test::clic(w.Option2[2], Qt::LeftButton);
            EXPECT_TRUE(w.IcoN1[4]->isVisibleTo(&w));
            EXPECT_EQ(w.IcoN1[1]->text().toStdString(), "Importar Polígono");
            vlm::test::clic(w.Option2[0], Qt::LeftButton);
            EXPECT_FALSE(w.IcoN1[4]->isVisibleTo(&w));
            EXPECT_EQ(w.IcoN1[1]->text().toStdString(), "Importar Todo");
            ASSERT_TRUE(w.IcoN1[1]->isEnabled());
            vlm::test::clic(w.IcoN1[1], Qt::LeftButton);
        },
        [] { orden("1422"); });
    EXPECT_EQ(Dibujo_Actual.Pt.nPtos, 3);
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
    // A sound file whose preview is left with "Cancelar" and "Sí" to the question.
    guion.ficheros.push_back(escribe_las(carpeta.path() / "bueno.las", nube()));
    guion.cajas.respuestas.push_front(vlm::platform::resp::Yes);
    vlm::test::responde<f_Laz1>([&](f_Laz1& w) { espera_vista(w); w.bt_salir->click(); }, [] { orden("1422"); });
    EXPECT_TRUE(mensaje_visto("¿Quieres salir?"));
    EXPECT_EQ(Dibujos.N, N0);
    EXPECT_EQ(Dibujo_Actual.Pt.nPtos, antes);
}

// Esc on the preview, pressed as the user presses it (the key through the
// window system to the window's focus), closes it at once with nothing
// imported: the project saves byte for byte as before, and a Return that
// follows reaches no preview.
TEST_F(Programa, EscCierraLaVistaLidarSinTraerNada) {
    orden("1202");
    const std::string antes = bytes_de(obra);
    const std::int32_t N0 = Dibujos.N, a0 = Dibujos.a, n0 = Dibujo_Actual.Pt.nPtos;
    guion.ficheros.push_back(escribe_las(carpeta.path() / "vuelo.las", nube()));
    // A question on the way is answered as Esc answers the system's box: Cancel.
    guion.cajas.respuestas.assign(4, vlm::platform::resp::Cancel);
    int pulsaciones = 0;
    bool cerrada = false;
    vlm::test::responde<f_Laz1>(
        [&](f_Laz1& w) {
            espera_vista(w);
            w.activateWindow();
            // As many presses as a user gives before giving up on the key.
            for (; pulsaciones < 4 && w.isVisible(); ++pulsaciones) {
                QTest::keyClick(w.windowHandle(), Qt::Key_Escape);
                for (int i = 0; i < 50 && w.isVisible(); ++i) QTest::qWait(10);
            }
            cerrada = !w.isVisible();
            // The Return meant for another window.
            if (w.isVisible()) QTest::keyClick(w.windowHandle(), Qt::Key_Return);
            if (w.isVisible()) w.close();
        },
        [] { orden("1422"); });
    guion.cajas.respuestas.assign({vlm::platform::resp::No});
    EXPECT_TRUE(cerrada) << "the preview is still open after " << pulsaciones << " presses of Esc";
    EXPECT_EQ(pulsaciones, 1);
    EXPECT_FALSE(mensaje_visto("¿Quieres salir?"));
    EXPECT_EQ(Dibujos.N, N0);
    EXPECT_EQ(Dibujos.a, a0);
    EXPECT_EQ(Dibujo_Actual.Pt.nPtos, n0);
    EXPECT_FALSE(mensaje_visto("Importados"));
    orden("1202");
    EXPECT_TRUE(bytes_de(obra) == antes) << "the project changed";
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
    ASSERT_EQ(vlm::test::ejecuta({"/usr/bin/python3", VLM_ESCRIBE_E57, e57},
                                 vlm::test::opciones().entrada((carpeta.path() / "p.txt").string()))
                  .estado,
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

// The E57 command's first question in the system's own box: its lines break
// where the message breaks them (a lone carriage return among them) and the
// "<ñ>,<ó>" it names read as typed. Declined, it leaves the project as it was.
TEST_F(Programa, LaPreguntaDelE57SeLeeComoSeEscribe) {
    const std::int32_t N0 = Dibujos.N;
    const std::int32_t puntos = Dibujo_Actual.Pt.nPtos;
    auto* guionadas = vlm::platform::set_dialogos(nullptr);
    std::string titulo;
    std::vector<std::string> lineas;
    bool plano = false;
    vlm::test::responde<QMessageBox>(
        [&](QMessageBox& b) {
            titulo = b.windowTitle().toStdString();
            auto* l = b.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
            ASSERT_NE(l, nullptr);
            plano = l->textFormat() == Qt::PlainText;
            for (const QString& t : l->text().split(u'\n')) lineas.push_back(t.toStdString());
            b.button(QMessageBox::No)->click();
        },
        [] { orden("1428"); });
    vlm::platform::set_dialogos(guionadas);
    EXPECT_EQ(titulo, "Ficheros E57:");
    EXPECT_TRUE(plano);
    EXPECT_EQ(lineas, (std::vector<std::string>{"Debes usar una ruta del directorio y un nombre que no contenga ",
                                                "carácteres como <ñ>,<ó> con acentos o carácteres especiales",
                                                "¿Quieres continuar?"}));
    EXPECT_EQ(Dibujos.N, N0);
    EXPECT_EQ(Dibujo_Actual.Pt.nPtos, puntos);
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

namespace {

// The spacing filter worked apart: the first point of each cell of side s
// counted from the extents' corner, halves rounded to even.
std::size_t guardados_por_celdas(const std::vector<P>& pts, int clase, double s, double x0, double y0) {
    std::set<std::pair<long, long>> celdas;
    for (const auto& p : pts)
        if (p.c == clase) celdas.insert({std::lround(std::nearbyint((p.x - x0) / s)), std::lround(std::nearbyint((p.y - y0) / s))});
    return celdas.size();
}

// What the spacing list shows cut, closed with each entry chosen and open:
// the texts as its font draws them against the room the style gives them.
std::vector<std::string> entradas_cortadas(f_Laz1& w) {
    std::vector<std::string> r;
    const int elegida = w.cmbFil->currentIndex();
    for (int i = 0; i < w.cmbFil->count(); ++i) {
        w.cmbFil->setCurrentIndex(i);
        for (const auto& c : vlm::test::Textos_Cortados(w))
            if (c.find("QComboBox") != std::string::npos) r.push_back("closed: " + c);
    }
    w.cmbFil->setCurrentIndex(elegida);
    w.cmbFil->showPopup();
    QApplication::processEvents();
    auto* vista = w.cmbFil->view();
    const QFontMetrics fm = vista->fontMetrics();
    for (int i = 0; i < w.cmbFil->count(); ++i) {
        const QModelIndex m = vista->model()->index(i, 0);
        const QString t = m.data().toString();
        // The row's room inside the open list, as its viewport clips it
        // (rows below the list's fold are as wide as those shown).
        const int fila_ancho = std::min(vista->visualRect(m).width(), vista->viewport()->width());
        const int necesita = fm.horizontalAdvance(t) + 2 * vista->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, vista);
        if (fila_ancho < necesita)
            r.push_back("open: \"" + t.toStdString() + "\" needs " + std::to_string(necesita) + " px, has " +
                        std::to_string(fila_ancho));
    }
    w.cmbFil->hidePopup();
    return r;
}

// The last import's summary as the user reads it: the message after the command.
std::string resumen_mostrado(const vlm::Servicio_Guionado& g) {
    for (auto l = g.cajas.llamadas.rbegin(); l != g.cajas.llamadas.rend(); ++l)
        if (l->title == "Importar Lidar") return l->prompt;
    return {};
}

// The preview's entries, what of them the window shows cut and, after
// Enter, the summary, with the new drawing's count.
struct Visto_Lidar {
    std::vector<std::string> entradas, cortadas;
    std::string resumen;
};
Visto_Lidar importa_con_la_entrada_por_defecto(const std::string& las, const std::function<void()>& lanza,
                                               const std::function<void(f_Laz1&)>& mira,
                                               const vlm::Servicio_Guionado& g) {
    Visto_Lidar v;
    const std::size_t antes = g.cajas.llamadas.size();
    responde_tras_la_vista(
        [&](f_Laz1& w) {
            for (int i = 0; i < w.cmbFil->count(); ++i) v.entradas.push_back(w.cmbFil->itemText(i).toStdString());
            v.cortadas = entradas_cortadas(w);
            if (mira) mira(w);
            QTest::keyClick(&w, Qt::Key_Return);
        },
        [&] { en_el_dialogo_de_ficheros(las, lanza); });
    if (g.cajas.llamadas.size() > antes) v.resumen = resumen_mostrado(g);
    return v;
}

}  // namespace

// A 3 m grid of 3 600 points, its lower half ground and its upper half
// medium vegetation (unticked at first): the preview's first entry, the
// mean spacing, says the ticked points are the most it keeps, the others
// that theirs are estimates, each read whole in the list closed and open;
// after Enter a message says how many
// came in, of how many ticked, by which spacing, and those are the
// drawing's points and the cells of the spacing counted apart. A random
// cloud keeps some 1 - 1/e of its points at the mean spacing: told as well.
TEST_F(Programa, LidarDiceCuantosPuntosEntraronDeCuantosMarcadosYConQueEspaciado) {
    std::vector<P> rejilla;
    for (int i = 0; i < 60; ++i)
        for (int j = 0; j < 60; ++j)
            rejilla.push_back({451000 + 3.0 * i, 4612000 + 3.0 * j, 600 + 0.01 * i, j < 30 ? 2 : 4, 0, 0, 0});
    const std::string las = escribe_las(carpeta.path() / "rejilla.las", rejilla);
    const Visto_Lidar v = importa_con_la_entrada_por_defecto(las, [&] { orden("1422"); }, [](f_Laz1& w) {
        EXPECT_EQ(w.Label3[2]->text(), " 1.800");
        EXPECT_TRUE(w.Check1[2]->isChecked());
        EXPECT_FALSE(w.Check1[4]->isChecked());
        EXPECT_EQ(w.txtEqui->text(), "4.17");
    }, guion);
    EXPECT_EQ(v.cortadas, std::vector<std::string>{});
    // sqrt(177 m x 177 m / 1 800) = 4.1719 m.
    ASSERT_GE(v.entradas.size(), 2u);
    EXPECT_EQ(v.entradas[0], " 4.17m -> hasta        1.800 ptos");
    for (std::size_t i = 1; i < v.entradas.size(); ++i) EXPECT_NE(v.entradas[i].find("m -> aprox."), std::string::npos) << v.entradas[i];
    const std::size_t celdas = guardados_por_celdas(rejilla, 2, 4.17, 451000, 4612000);
    EXPECT_EQ(celdas, 946u);
    ASSERT_EQ(Dibujo_Actual.Pt.nPtos, static_cast<std::int32_t>(celdas));
    EXPECT_EQ(v.resumen, "Importados 946 de 1.800 puntos marcados, espaciado 4.17 m");

    // 15 000 points at random over 200 m x 100 m, all ground.
    std::vector<P> azar;
    std::mt19937 g(7);
    std::uniform_real_distribution<double> ux(0, 200), uy(0, 100);
    for (int k = 0; k < 15000; ++k) azar.push_back({451000 + ux(g), 4612000 + uy(g), 600, 2, 0, 0, 0});
    const std::string las2 = escribe_las(carpeta.path() / "azar.las", azar);
    double x0 = 1e300, y0 = 1e300, x1 = -1e300, y1 = -1e300;
    for (const auto& p : azar) {
        // To the file's millimetre, as the converter's header gives them.
        x0 = std::min(x0, std::round(p.x * 1000) / 1000), y0 = std::min(y0, std::round(p.y * 1000) / 1000);
        x1 = std::max(x1, std::round(p.x * 1000) / 1000), y1 = std::max(y1, std::round(p.y * 1000) / 1000);
    }
    std::string espaciado;
    const Visto_Lidar v2 = importa_con_la_entrada_por_defecto(las2, [&] { orden("1422"); }, [&](f_Laz1& w) { espaciado = w.txtEqui->text().toStdString(); }, guion);
    EXPECT_EQ(v2.cortadas, std::vector<std::string>{});
    const double s = std::sqrt((x1 - x0) * (y1 - y0) / 15000);
    double mostrado = 0;
    {
        std::istringstream l(espaciado);
        l.imbue(std::locale::classic());
        l >> mostrado;
    }
    EXPECT_NEAR(mostrado, s, 0.005 + 1e-9);
    ASSERT_FALSE(v2.entradas.empty());
    EXPECT_EQ(v2.entradas[0], " " + espaciado + "m -> hasta       15.000 ptos");
    const std::int32_t n = Dibujo_Actual.Pt.nPtos;
    EXPECT_GT(n, 0.55 * 15000);
    EXPECT_LT(n, 0.70 * 15000);
    EXPECT_EQ(v2.resumen,
              "Importados " + vlm::laz::Pon_miles(n).substr(1) + " de 15.000 puntos marcados, espaciado " + espaciado + " m");

    // The E57 import (1428) tells the same, after its redraw.
    const std::string e57 = (carpeta.path() / "rejilla.e57").string();
    {
        std::ofstream f(carpeta.path() / "rejilla_e57.txt");
        f.imbue(std::locale::classic());
        f.precision(12);
        // A quarter of the grid: one scan's packet holds it.
        for (const auto& p : rejilla)
            if (p.x < 451000 + 90 && p.y < 4612000 + 90) f << p.x << ' ' << p.y << ' ' << p.z << " 200 100 50\n";
    }
    ASSERT_EQ(vlm::test::ejecuta({"/usr/bin/python3", VLM_ESCRIBE_E57, e57},
                                 vlm::test::opciones().entrada((carpeta.path() / "rejilla_e57.txt").string()))
                  .estado,
              0);
    guion.cajas.respuestas.assign({vlm::platform::resp::Yes, vlm::platform::resp::Yes});
    std::string espaciado_e57;
    const Visto_Lidar v3 = importa_con_la_entrada_por_defecto(e57, [&] { orden("1428"); }, [&](f_Laz1& w) {
        espaciado_e57 = w.txtEqui->text().toStdString();
    }, guion);
    // An E57 has no classes: every point unclassified, all ticked.
    std::vector<P> sin_clase;
    for (auto p : rejilla)
        if (p.x < 451000 + 90 && p.y < 4612000 + 90) p.c = 0, sin_clase.push_back(p);
    ASSERT_EQ(sin_clase.size(), 900u);
    const std::size_t celdas_e57 = guardados_por_celdas(sin_clase, 0, std::stod(espaciado_e57), 451000, 4612000);
    ASSERT_EQ(Dibujo_Actual.Pt.nPtos, static_cast<std::int32_t>(celdas_e57));
    EXPECT_EQ(v3.resumen, "Importados " + vlm::laz::Pon_miles(static_cast<std::int64_t>(celdas_e57)).substr(1) +
                              " de 900 puntos marcados, espaciado " + espaciado_e57 + " m");
    EXPECT_EQ(v3.cortadas, std::vector<std::string>{});
}

namespace {

// An entry of the spacing list chosen as the user chooses it: the list
// opened from the keyboard (Alt+Down; the window is wider than the 800-px
// test screen, which hides the list's arrow), then a click on the entry
// where the open list shows it.
void elige_espaciado(f_Laz1& w, int i) {
    QComboBox* caja = w.cmbFil;
    ASSERT_LT(i, caja->count());
    QTest::keyClick(caja->lineEdit(), Qt::Key_Down, Qt::AltModifier);
    QApplication::processEvents();
    QAbstractItemView* lista = caja->view();
    ASSERT_TRUE(lista->isVisible());
    const QModelIndex m = lista->model()->index(i, caja->modelColumn());
    lista->scrollTo(m);
    QApplication::processEvents();
    ASSERT_TRUE(vlm::test::clic(lista->viewport(), Qt::LeftButton, {}, lista->visualRect(m).center()));
    QApplication::processEvents();
    EXPECT_FALSE(lista->isVisible());
    EXPECT_EQ(caja->currentText(), caja->itemText(i));
}

}  // namespace

// The spacing typed into the preview's list is read whole: "3" and "2,5"
// filter at 3 m and 2.5 m, "2m" (a number and "m", as the list writes it)
// at 2 m, one of the window's own entries at the figure it shows, whatever
// its length; "3abc", "abc", "3 4", "-2" or "-2m" are refused naming the
// box, with nothing imported (not 3 m, nor 0 that keeps every point). A
// 20 x 20 grid 1 m apart keeps the cells of the spacing counted apart. A
// cloud of 600 km x 600 km with 16 points offers a mean spacing of
// sqrt(600 000² / 16) = 150 000 m, "150000.00m -> hasta ...": offered
// first, or chosen in the list after typing, it filters at 150 000 m, which
// keeps the 4 corners and 3 of the 12 points of a row 30 km apart (x / 150
// 000 rounds to 0, 1 or 2), not the 16 that its first five figures (15 000
// m) would keep.
TEST_F(Programa, LaDistanciaEntrePuntosEscritaSeLeeEnteraORechaza) {
    std::vector<P> rejilla;
    for (int i = 0; i < 20; ++i)
        for (int j = 0; j < 20; ++j) rejilla.push_back({451000.0 + i, 4612000.0 + j, 600 + 0.01 * i, 2, 0, 0, 0});
    std::vector<P> lejos;
    for (const double x : {0.0, 600000.0})
        for (const double y : {0.0, 600000.0}) lejos.push_back({451000 + x, 4612000 + y, 600, 2, 0, 0, 0});
    for (int k = 0; k < 12; ++k) lejos.push_back({451000 + 30000.0 * k, 4612000 + 300000.0, 610, 2, 0, 0, 0});
    const std::string las = escribe_las(carpeta.path() / "metro.las", rejilla);
    const std::string las_lejos = escribe_las(carpeta.path() / "lejos.las", lejos);
    struct Caso {
        const char* escrito;  // typed into the list's box (nullptr: nothing)
        double espaciado;     // < 0: refused
        int entrada = -1;     // the list's entry then chosen in it
        bool en_lejos = false;
        std::int32_t puntos = -1;  // the count worked by hand, where given
    };
    for (const Caso c : {Caso{"3", 3}, Caso{"2,5", 2.5}, Caso{nullptr, 0, 1}, Caso{"3abc", -1}, Caso{"abc", -1},
                         Caso{"3 4", -1}, Caso{"2m", 2}, Caso{" 2.5m ", 2.5}, Caso{"-2", -1}, Caso{"-2m", -1},
                         Caso{nullptr, 150000, -1, true, 7}, Caso{"3", 150000, 0, true, 7}}) {
        SCOPED_TRACE(std::string(c.escrito ? c.escrito : "") + " entry " + std::to_string(c.entrada) +
                     (c.en_lejos ? " far" : ""));
        const std::int32_t N0 = Dibujos.N, n0 = Dibujo_Actual.Pt.nPtos;
        guion.ficheros.push_back(c.en_lejos ? las_lejos : las);
        guion.cajas.llamadas.clear();
        double esperado = c.espaciado;
        bool visto = false;
        vlm::test::responde<f_Laz1>(
            [&](f_Laz1& w) {
                espera_vista(w);
                visto = true;
                if (c.escrito) {
                    w.cmbFil->lineEdit()->selectAll();
                    QTest::keyClicks(w.cmbFil->lineEdit(), c.escrito);
                }
                if (c.entrada >= 0) {
                    elige_espaciado(w, c.entrada);
                    // The figure before "m -> ", as the entry reads, goes whole to the box.
                    const std::string e = w.cmbFil->itemText(c.entrada).toStdString();
                    const std::string cifra = vlm::Trim(e.substr(0, e.find("m -> ")));
                    EXPECT_EQ(w.txtEqui->text().toStdString(), cifra);
                    std::istringstream l(cifra);
                    l.imbue(std::locale::classic());
                    l >> esperado;
                    EXPECT_GT(esperado, 0) << e;
                }
                if (c.en_lejos) {
                    // The mean spacing, offered first.
                    EXPECT_EQ(w.cmbFil->itemText(0).toStdString().rfind("150000.00m -> hasta ", 0), 0u)
                        << w.cmbFil->itemText(0).toStdString();
                    EXPECT_EQ(w.txtEqui->text().toStdString(), "150000.00");
                }
                vlm::test::clic(w.IcoN1[1], Qt::LeftButton);  // "Importar Todo"
                if (c.espaciado < 0) {
                    // Refused: the window stays in front with what was typed, left
                    // with "Cancelar" and "Sí".
                    EXPECT_EQ(QApplication::activeModalWidget(), &w);
                    EXPECT_EQ(w.cmbFil->currentText().toStdString(), c.escrito);
                    guion.cajas.respuestas.push_front(vlm::platform::resp::Yes);
                    vlm::test::clic(w.IcoN1[0], Qt::LeftButton);  // "Cancelar"
                }
            },
            [] { orden("1422"); });
        ASSERT_TRUE(visto);
        if (c.espaciado < 0) {
            EXPECT_TRUE(mensaje_visto("Distancia entre puntos"));
            EXPECT_TRUE(mensaje_visto(c.escrito));
            EXPECT_EQ(Dibujos.N, N0);
            EXPECT_EQ(Dibujo_Actual.Pt.nPtos, n0);
        } else {
            EXPECT_FALSE(mensaje_visto("Distancia entre puntos"));
            EXPECT_EQ(Dibujos.N, N0 + 1);
            if (Dibujos.N != N0 + 1) continue;
            const auto& nube = c.en_lejos ? lejos : rejilla;
            const auto guardados = static_cast<std::int32_t>(guardados_por_celdas(nube, 2, esperado, 451000, 4612000));
            if (c.puntos >= 0) {
                EXPECT_EQ(guardados, c.puntos);
            }
            EXPECT_EQ(Dibujo_Actual.Pt.nPtos, guardados);
        }
    }
}

// Esc while the points are being imported asks; No goes on and imports,
// Yes stops and the project stays as it was. Esc while the imported cloud
// is sorted by height, answered Yes: nothing comes in either.
TEST_F(Programa, EscAlImportarLidarPreguntaYCancelarDejaElProyectoComoEstaba) {
    std::vector<P> pts;
    // More points than the pass reads between two looks at the window.
    for (int i = 0; i < 150; ++i)
        for (int j = 0; j < 100; ++j) pts.push_back({451000 + 0.5 * i, 4612000 + 0.5 * j, 600 + 0.001 * (i * j % 97), 2, 0, 0, 0});
    for (const bool si : {false, true}) {
        SCOPED_TRACE(si ? "Yes" : "No");
        const std::int32_t N0 = Dibujos.N, a0 = Dibujos.a, n0 = Dibujo_Actual.Pt.nPtos;
        guion.ficheros.push_back(escribe_las(carpeta.path() / (si ? "esc_si.las" : "esc_no.las"), pts));
        guion.cajas.respuestas.clear();
        guion.cajas.respuestas.push_back(si ? vlm::platform::resp::Yes : vlm::platform::resp::No);
        const std::size_t antes = guion.cajas.llamadas.size();
        bool pulsada = false;
        responde_tras_la_vista(
            [&](f_Laz1& v) {
                sin_espaciado(v);
                // Esc once the import pass has begun, from inside it.
                QTimer::singleShot(0, &v, [&] {
                    pulsada = v.Leyendo;
                    QTest::keyClick(&v, Qt::Key_Escape);
                });
                v.bt_importa->click();
            },
            [] { orden("1422"); });
        EXPECT_TRUE(pulsada);
        std::string pregunta;
        for (std::size_t k = antes; k < guion.cajas.llamadas.size(); ++k)
            if (guion.cajas.llamadas[k].prompt.rfind("¿Quieres abortar el proceso en curso", 0) == 0)
                pregunta = guion.cajas.llamadas[k].prompt;
        // Out of the 15 000 points ticked, not of the preview's and the import's counts added.
        ASSERT_FALSE(pregunta.empty());
        const std::string fin = " de 15.000 ?";
        EXPECT_EQ(pregunta.substr(pregunta.size() - std::min(pregunta.size(), fin.size())), fin) << pregunta;
        if (si) {
            EXPECT_EQ(Dibujos.N, N0);
            EXPECT_EQ(Dibujos.a, a0);
            EXPECT_EQ(Dibujo_Actual.Pt.nPtos, n0);
        } else {
            ASSERT_EQ(Dibujos.N, N0 + 1);
            EXPECT_EQ(Dibujo_Actual.Pt.nPtos, 15000);
        }
    }
}

// A converter killed halfway leaves no text under the name the next import
// offers as whole: that import asks nothing and converts again. A folder
// the program cannot write (read-only) still imports: the text goes to a
// temporary folder of the program's, the user is told, and the folder is
// gone afterwards; nothing is written beside the file.
TEST_F(Programa, LidarConversionMatadaOCarpetaDeSoloLecturaNoDejanTextoAMedias) {
    const std::string las = escribe_las(carpeta.path() / "matada.las", nube());
    {
        // Writes a first line of text where it is told to and is killed.
        std::filesystem::create_directories(carpeta.path() / "lastools" / "bin");
        const auto guion_conversor = carpeta.path() / "lastools" / "bin" / "las2txt";
        std::ofstream(guion_conversor) << "#!/bin/sh\nwhile [ $# -gt 0 ]; do [ \"$1\" = -o ] && o=\"$2\"; shift; done\n"
                                          "printf '# a medias\\n451000 4612000 600 2 0 0 0\\n' > \"$o\"\nkill -9 $$\n";
        std::filesystem::permissions(guion_conversor, std::filesystem::perms::owner_all);
    }
    const std::int32_t N0 = Dibujos.N;
    const std::string propios = (carpeta.path() / "lastools").string();
    R_Grabar_un_dato_en_Win("Velmora", "Control", "LASTools", std::string_view(propios));
    guion.ficheros.push_back(las);
    orden("1422");
    R_Grabar_un_dato_en_Win("Velmora", "Control", "LASTools", std::string_view(""));
    EXPECT_TRUE(mensaje_visto("El archivo LAZ no se ha decomprimido"));
    EXPECT_EQ(Dibujos.N, N0);
    EXPECT_FALSE(std::filesystem::exists(carpeta.path() / "matada.TXT"));
    for (const auto& e : std::filesystem::directory_iterator(carpeta.path()))
        EXPECT_EQ(e.path().filename().string().find("TXT"), std::string::npos) << e.path();
    guion.cajas.llamadas.clear();
    guion.ficheros.push_back(las);
    vlm::test::responde<f_Laz1>([&](f_Laz1& w) { espera_vista(w); sin_espaciado(w); w.bt_importa->click(); },
                                [] { orden("1422"); });
    EXPECT_FALSE(mensaje_visto("Ya existe el fichero TXT"));
    ASSERT_EQ(Dibujos.N, N0 + 1);
    EXPECT_EQ(Dibujo_Actual.Pt.nPtos, 25);
    EXPECT_TRUE(std::filesystem::exists(carpeta.path() / "matada.TXT"));

    // A folder no file can be made in, even by root.
    const auto cerrada = carpeta.path() / "cerrada";
    std::filesystem::create_directories(cerrada);
    std::filesystem::copy_file(escribe_las(carpeta.path() / "vuelo.las", nube()), cerrada / "vuelo.las");
    const std::string las2 = (cerrada / "vuelo.las").string();
    std::filesystem::permissions(cerrada, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    bool cerrada_de_verdad = !std::ofstream(cerrada / "prueba");
    if (!cerrada_de_verdad) {
        std::filesystem::remove(cerrada / "prueba");
        cerrada_de_verdad = vlm::test::ejecuta({"chattr", "+i", cerrada.string()}, vlm::test::opciones().sin_errores()).estado == 0 &&
                            !std::ofstream(cerrada / "prueba");
    }
    struct Abre {
        std::filesystem::path p;
        ~Abre() {
            (void)vlm::test::ejecuta({"chattr", "-i", p.string()}, vlm::test::opciones().sin_errores());
            std::filesystem::permissions(p, std::filesystem::perms::owner_all);
        }
    } abre{cerrada};
    if (!cerrada_de_verdad) GTEST_SKIP() << "no folder can be made read-only here";
    const std::string temporal_prefijo = "Velmora_Lidar_" + std::to_string(QCoreApplication::applicationPid()) + "_";
    bool temporal_visto = false;
    guion.cajas.llamadas.clear();
    guion.ficheros.push_back(las2);
    vlm::test::responde<f_Laz1>(
        [&](f_Laz1& w) {
            espera_vista(w);
            // The text the preview reads is in the temporary folder.
            temporal_visto = w.Ruta_Txt.find(temporal_prefijo) != std::string::npos;
            sin_espaciado(w);
            w.bt_importa->click();
        },
        [] { orden("1422"); });
    EXPECT_TRUE(mensaje_visto("No se puede escribir en la carpeta"));
    EXPECT_TRUE(mensaje_visto("(de solo lectura)."));
    EXPECT_TRUE(mensaje_visto("carpeta temporal"));
    EXPECT_TRUE(temporal_visto);
    ASSERT_EQ(Dibujos.N, N0 + 2);
    EXPECT_EQ(Dibujo_Actual.Pt.nPtos, 25);
    EXPECT_EQ(Dibujos.D[static_cast<std::size_t>(Dibujos.a)].Nombre, "vuelo.las");
    std::vector<std::string> dentro;
    for (const auto& e : std::filesystem::directory_iterator(cerrada)) dentro.push_back(e.path().filename().string());
    EXPECT_EQ(dentro, std::vector<std::string>{"vuelo.las"});
    for (const auto& e : std::filesystem::directory_iterator(std::filesystem::temp_directory_path()))
        EXPECT_NE(e.path().filename().string().rfind(temporal_prefijo, 0), 0u) << e.path() << " left behind";
}

namespace {

// The number of a process that ran and is gone.
long proceso_terminado() {
    const auto r = vlm::test::ejecuta({"/usr/bin/python3", "-c", "import os; print(os.getpid())"});
    return r.estado == 0 ? std::atol(r.salida.c_str()) : 0;
}

}  // namespace

// A header that announces fewer points than its file holds is read as it
// announces, and the user is told; a cancelled import tells no summary;
// what a program killed while converting
// left half written is removed at the next import (and at start), while a
// running program's conversion keeps its file.
TEST_F(Programa, LidarCabeceraQueAnunciaMenosYConversionDeUnProgramaMuerto) {
    const std::int32_t N0 = Dibujos.N;
    guion.ficheros.push_back(escribe_las(carpeta.path() / "corto.las", nube(), "--anuncia 20"));
    std::string filas;
    vlm::test::responde<f_Laz1>([&](f_Laz1& w) {
        espera_vista(w);
        filas = w.Lb_filas->text().toStdString();
        sin_espaciado(w);
        w.bt_importa->click();
    }, [] { orden("1422"); });
    bool dicho = false;
    for (const auto& l : guion.cajas.llamadas)
        dicho = dicho || (l.title == "Ficheros Lidar:" &&
                          l.prompt.find("la cabecera anuncia 20 puntos y el fichero tiene 27; se leen los 20 anunciados") !=
                              std::string::npos);
    EXPECT_TRUE(dicho);
    EXPECT_EQ(filas, "Nº de puntos = 20");
    ASSERT_EQ(Dibujos.N, N0 + 1);

    const long muerto = proceso_terminado();
    ASSERT_GT(muerto, 0);
    const auto datos = std::filesystem::path(vlm::Carpeta_Datos_Usuario());
    const auto dejado = carpeta.path() / "~vuelo.parcial.TXT", en_curso = carpeta.path() / "~otro.parcial.TXT",
               ajeno = carpeta.path() / "vuelo.TXT", de_numero_vivo = carpeta.path() / "~vivo.parcial.TXT";
    for (const auto& f : {dejado, en_curso, ajeno, de_numero_vivo}) std::ofstream(f) << "# a medias\n";
    std::ofstream(datos / ("Conversion_Lidar-" + std::to_string(muerto) + ".txt")) << dejado.string() << '\n'
                                                                                    << ajeno.string() << '\n';
    // A note is judged by its lock, never by the number in its name: one
    // named after the machine's first process, held by no one, is what a
    // killed program left (numbers come back); one whose conversion still
    // runs elsewhere is held by it, whatever its number.
    std::ofstream(datos / "Conversion_Lidar-1.txt") << de_numero_vivo.string() << '\n';
    const auto nota_en_curso = datos / ("Conversion_Lidar-" + std::to_string(muerto) + "0.txt");
    std::ofstream(nota_en_curso) << en_curso.string() << '\n';
    vlm::test::Cerrojo_En_Otro_Proceso conversion(nota_en_curso.string());
    ASSERT_TRUE(conversion.tomado()) << conversion.error();
    guion.cajas.llamadas.clear();
    orden("1422");  // the file choice cancelled
    // Nothing came in: no summary, not the last import's either.
    for (const auto& l : guion.cajas.llamadas) EXPECT_NE(l.title, "Importar Lidar") << l.prompt;
    EXPECT_FALSE(std::filesystem::exists(dejado));
    EXPECT_FALSE(std::filesystem::exists(datos / ("Conversion_Lidar-" + std::to_string(muerto) + ".txt")));
    EXPECT_TRUE(std::filesystem::exists(ajeno)) << "a name no conversion writes under is not removed";
    EXPECT_FALSE(std::filesystem::exists(de_numero_vivo));
    EXPECT_FALSE(std::filesystem::exists(datos / "Conversion_Lidar-1.txt"));
    EXPECT_TRUE(std::filesystem::exists(en_curso));
    EXPECT_TRUE(std::filesystem::exists(nota_en_curso));
    conversion.suelta();
    std::filesystem::remove(nota_en_curso);
    std::filesystem::remove(en_curso);
    EXPECT_EQ(Dibujos.N, N0 + 1);
}

// A LAS 1.4 whose points are followed by an extended record (60 bytes of
// its header and a body, longer than a point): a count one too many, which
// the file's size would allow, is refused naming both counts, nothing drawn;
// its own count imports its 27 points (25 of them in classes kept), none made
// of the record's bytes.
TEST_F(Programa, LasConRegistroTrasLosPuntosSeCuentaHastaDondeAcabanSusPuntos) {
    const auto pts = nube();
    for (const std::uint64_t anuncia : {28, 27}) {
        SCOPED_TRACE(anuncia);
        const std::int32_t N0 = Dibujos.N;
        const std::string las = escribe_las(carpeta.path() / ("tras" + std::to_string(anuncia) + ".las"), pts);
        std::string b = bytes_de(las);
        const std::uint64_t fin = b.size();
        const std::uint32_t uno = 1;
        std::memcpy(b.data() + 235, &fin, 8);
        std::memcpy(b.data() + 243, &uno, 4);
        std::memcpy(b.data() + 247, &anuncia, 8);
        b += std::string(60 + 240, '\x5a');
        std::ofstream(las, std::ios::binary | std::ios::trunc).write(b.data(), static_cast<std::streamsize>(b.size()));
        guion.ficheros.push_back(las);
        guion.cajas.llamadas.clear();
        if (anuncia == 28) {
            orden("1422");
            EXPECT_TRUE(mensaje_visto("la cabecera anuncia más puntos de los que hay en el fichero (anuncia 28 y tiene 27)"));
            EXPECT_EQ(Dibujos.N, N0);
            continue;
        }
        std::string filas;
        vlm::test::responde<f_Laz1>([&](f_Laz1& w) {
            espera_vista(w);
            filas = w.Lb_filas->text().toStdString();
            QTest::keyClick(&w, Qt::Key_Return);
        }, [] { orden("1422"); });
        EXPECT_FALSE(mensaje_visto("anuncia"));
        EXPECT_EQ(filas, "Nº de puntos = 27");
        ASSERT_EQ(Dibujos.N, N0 + 1);
        const auto& D = Dibujo_Actual;
        ASSERT_EQ(D.Pt.nPtos, 25);
        for (std::int32_t i = 1; i <= D.Pt.nPtos; ++i) {
            const auto k = static_cast<std::size_t>(i);
            EXPECT_TRUE(std::any_of(pts.begin(), pts.end(), [&](const P& p) {
                return std::abs(p.x - D.Pt.X[k]) < 5e-4 && std::abs(p.y - D.Pt.Y[k]) < 5e-4 && std::abs(p.z - D.Pt.z[k]) < 5e-4;
            })) << D.Pt.X[k] << " " << D.Pt.Y[k] << " " << D.Pt.z[k];
        }
    }
}

// A LAZ whose header announces more points than its blocks hold (by many,
// by one) or fewer: the preview and the drawing get the points the file
// holds, up to the announced, none made of what follows its last block (at
// height 0, outside the cloud), and the user is told both counts; the LAZ
// itself is left as it was.
TEST_F(Programa, LazQueAnunciaOtraCuentaTraeLosPuntosQueTieneYLoDice) {
    const auto pts = nube();
    const struct {
        int anuncia, filas, importados;
        std::string aviso;
    } casos[] = {
        {52, 27, 25, "la cabecera anuncia 52 puntos y el fichero tiene 27; se leen los 27 que hay"},
        {28, 27, 25, "la cabecera anuncia 28 puntos y el fichero tiene 27; se leen los 27 que hay"},
        {26, 26, 25, "la cabecera anuncia 26 puntos y el fichero tiene 27; se leen los 26 anunciados"},
    };
    // Chunks of one point, of ten (the converter's own decoder), of ten
    // whose records hold 27 extra bytes (another writer's, the converter's
    // own decoder too), both in items of version 1 as older writers left
    // them, and of varying counts (the decoder under Node), written by the
    // tests' writers.
    for (const std::string bloques : {"1", "10", "v10", "10+27", "10v1", "10+27v1"})
    for (const auto& c : casos) {
        SCOPED_TRACE(bloques + " " + std::to_string(c.anuncia));
        const std::int32_t N0 = Dibujos.N;
        const std::string nombre = "vuelo" + bloques + "_" + std::to_string(c.anuncia);
        std::string laz;
        if (bloques == "1") {
            laz = escribe_las(carpeta.path() / (nombre + ".laz"), pts, "--laz 1 --anuncia " + std::to_string(c.anuncia),
                              "451000,4612000,0", "2 3");
        } else {
            const bool extra = bloques.rfind("10+27", 0) == 0, v1 = bloques.ends_with("v1");
            const std::string las =
                escribe_las(carpeta.path() / (nombre + ".las"), pts, extra ? "--extra 27" : "", "451000,4612000,0", "2 3");
            laz = (carpeta.path() / (nombre + ".laz")).string();
            std::vector<std::string> w{VLM_ESCRIBE_LAZ, las, laz, extra || v1 ? "10" : bloques};
            if (v1) w.push_back("v1");
            const auto r = vlm::test::ejecuta(w);
            ASSERT_EQ(r.estado, 0) << r.salida;
            std::filesystem::remove(las);
            std::fstream f(laz, std::ios::in | std::ios::out | std::ios::binary);
            const auto n = static_cast<std::uint32_t>(c.anuncia);
            f.seekp(107);
            f.write(reinterpret_cast<const char*>(&n), sizeof n);
        }
        std::ifstream f0(laz, std::ios::binary);
        const std::string antes{std::istreambuf_iterator<char>(f0), std::istreambuf_iterator<char>()};
        guion.ficheros.push_back(laz);
        guion.cajas.llamadas.clear();
        std::string filas;
        vlm::test::responde<f_Laz1>([&](f_Laz1& w) {
            espera_vista(w);
            filas = w.Lb_filas->text().toStdString();
            QTest::keyClick(&w, Qt::Key_Return);
        }, [] { orden("1422"); });
        bool dicho = false;
        for (const auto& l : guion.cajas.llamadas)
            dicho = dicho || (l.title == "Ficheros Lidar:" && l.prompt.find(laz + ": " + c.aviso) != std::string::npos);
        EXPECT_TRUE(dicho);
        EXPECT_EQ(filas, "Nº de puntos = " + std::to_string(c.filas));
        ASSERT_EQ(Dibujos.N, N0 + 1);
        const auto& D = Dibujo_Actual;
        ASSERT_EQ(D.Pt.nPtos, c.importados);
        for (std::int32_t i = 1; i <= D.Pt.nPtos; ++i) {
            const auto k = static_cast<std::size_t>(i);
            EXPECT_TRUE(std::any_of(pts.begin(), pts.end(), [&](const P& p) {
                return std::abs(p.x - D.Pt.X[k]) < 5e-4 && std::abs(p.y - D.Pt.Y[k]) < 5e-4 && std::abs(p.z - D.Pt.z[k]) < 5e-4;
            })) << D.Pt.X[k] << " " << D.Pt.Y[k] << " " << D.Pt.z[k];
        }
        std::ifstream f1(laz, std::ios::binary);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(f1), std::istreambuf_iterator<char>()), antes);
    }
}

// A damaged LAZ (a chunk's first point moved far outside the header's box)
// and one of a point format no decoder reads are refused with their reason,
// by chunk and by format: no preview, nothing imported, the project as it was.
TEST_F(Programa, LazDanadoODeOtroFormatoSeRechazaConSuRazon) {
    const auto pts = nube();
    const std::int32_t N0 = Dibujos.N;
    const std::string las = escribe_las(carpeta.path() / "roto.las", pts, "", "451000,4612000,0", "2 3");
    const std::string laz = (carpeta.path() / "roto.laz").string();
    ASSERT_EQ(vlm::test::ejecuta({VLM_ESCRIBE_LAZ, las, laz, "10"}).estado, 0);
    std::filesystem::remove(las);
    std::string b;
    {
        std::ifstream f(laz, std::ios::binary);
        b.assign(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
    }
    // The second chunk begins after the first's bytes: a file of its ten points alone has its table there.
    const std::string diez = escribe_las(carpeta.path() / "diez.las", std::vector<P>(pts.begin(), pts.begin() + 10), "",
                                         "451000,4612000,0", "2 3");
    ASSERT_EQ(vlm::test::ejecuta({VLM_ESCRIBE_LAZ, diez, diez + ".laz", "10"}).estado, 0);
    std::int64_t segundo = 0;
    {
        std::ifstream f(diez + ".laz", std::ios::binary);
        std::uint32_t inicio = 0;
        f.seekg(96);
        f.read(reinterpret_cast<char*>(&inicio), 4);
        f.seekg(inicio);
        f.read(reinterpret_cast<char*>(&segundo), 8);
    }
    std::filesystem::remove(diez);
    std::filesystem::remove(diez + ".laz");
    std::int32_t x = 0;
    std::memcpy(&x, b.data() + segundo, 4);
    x += 100'000'000;
    std::memcpy(b.data() + segundo, &x, 4);
    std::ofstream(laz, std::ios::binary | std::ios::trunc).write(b.data(), static_cast<std::streamsize>(b.size()));
    guion.ficheros.push_back(laz);
    guion.cajas.llamadas.clear();
    orden("1422");
    EXPECT_TRUE(mensaje_visto("el fichero LAZ está dañado: el bloque 2 da puntos fuera de la caja de la cabecera"));
    EXPECT_EQ(Dibujos.N, N0);
    // A chunk of wave packets said in the LASzip record: format 4.
    const std::string ondas_las = escribe_las(carpeta.path() / "ondas.las", pts, "", "451000,4612000,0", "2 1");
    const std::string ondas = (carpeta.path() / "ondas.laz").string();
    ASSERT_EQ(vlm::test::ejecuta({VLM_ESCRIBE_LAZ, ondas_las, ondas, "10"}).estado, 0);
    std::filesystem::remove(ondas_las);
    {
        std::ifstream f(ondas, std::ios::binary);
        b.assign(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
    }
    const auto registro = b.find("laszip encoded") - 2;
    std::uint16_t items = 0, largo = 0, L = 0;
    std::uint32_t inicio = 0;
    std::int64_t tabla = 0;
    std::memcpy(&items, b.data() + registro + 54 + 32, 2);
    std::memcpy(&largo, b.data() + registro + 20, 2);
    std::memcpy(&inicio, b.data() + 96, 4);
    std::memcpy(&tabla, b.data() + inicio, 8);
    std::memcpy(&L, b.data() + 105, 2);
    const std::uint16_t item[3] = {9, 29, 2};
    b.insert(registro + 54 + 34 + 6 * std::size_t{items}, reinterpret_cast<const char*>(item), 6);
    ++items, largo += 6, inicio += 6, tabla += 6, L += 29;
    std::memcpy(b.data() + registro + 54 + 32, &items, 2);
    std::memcpy(b.data() + registro + 20, &largo, 2);
    std::memcpy(b.data() + 96, &inicio, 4);
    std::memcpy(b.data() + inicio, &tabla, 8);
    std::memcpy(b.data() + 105, &L, 2);
    b[104] = static_cast<char>(0x80 | 4);
    std::ofstream(ondas, std::ios::binary | std::ios::trunc).write(b.data(), static_cast<std::streamsize>(b.size()));
    guion.ficheros.push_back(ondas);
    guion.cajas.llamadas.clear();
    orden("1422");
    EXPECT_TRUE(mensaje_visto(ondas + ": formato de punto 4 no admitido"));
    EXPECT_FALSE(mensaje_visto("dañado"));
    EXPECT_EQ(Dibujos.N, N0);
    // No text nor decompressed copy of either is left.
    for (const auto& e : std::filesystem::directory_iterator(carpeta.path())) {
        const std::string x = e.path().extension().string();
        EXPECT_TRUE(x != ".TXT" && x != ".txt" && x != ".tmp" && x != ".las") << e.path();
    }
}

// The status bar's progress follows a LAZ conversion as the converter tells
// it, a LAZ of one-point chunks of 30 000 points read as it is, forward in
// steps up to the end; the converter's lines of progress are no part of what
// the user is told.
TEST_F(Programa, LazConvertidoConLaBarraDeProgresoQueAvanza) {
    struct Grabadora : vlm::platform::BarraProgreso {
        vlm::platform::BarraProgreso* real;
        std::vector<double> valores;
        explicit Grabadora(vlm::platform::BarraProgreso* r) : real(r) {}
        void set_Visible(bool v) override { if (real) real->set_Visible(v); }
        void set_min(double v) override { if (real) real->set_min(v); }
        void set_max(double v) override { if (real) real->set_max(v); }
        void set_Value(double v) override {
            valores.push_back(v);
            if (real) real->set_Value(v);
        }
        bool Visible() const override { return real && real->Visible(); }
        double min() const override { return real ? real->min() : 0; }
        double max() const override { return real ? real->max() : 100; }
        double Value() const override { return valores.empty() ? 0 : valores.back(); }
    } barra(vlm::platform::barra_progreso());
    vlm::platform::set_barra_progreso(&barra);
    const std::int32_t N0 = Dibujos.N;
    std::vector<P> pts;
    for (int k = 0; k < 30'000; ++k)
        pts.push_back({451000 + (k % 200) * 0.5 + 0.125, 4612000 + (k / 200) * 0.5 + 0.5, 600 + (k % 7) * 0.1,
                       k % 2 ? 6 : 2, 0, 0, 0});
    guion.ficheros.push_back(escribe_las(carpeta.path() / "avance.laz", pts, "--laz 1", "451000,4612000,0", "2 1"));
    guion.cajas.llamadas.clear();
    responde_tras_la_vista([&](f_Laz1& w) { w.bt_importa->click(); }, [] { orden("1422"); });
    vlm::platform::set_barra_progreso(barra.real);
    EXPECT_EQ(Dibujos.N, N0 + 1);
    for (const auto& l : guion.cajas.llamadas) EXPECT_EQ(l.prompt.find("progreso"), std::string::npos) << l.prompt;
    // Reset to 0 as the conversion starts, then forward in steps to the end.
    const auto& v = barra.valores;
    ASSERT_FALSE(v.empty());
    const auto cero = std::find(v.begin(), v.end(), 0.0);
    const auto cien = std::find(cero, v.end(), 100.0);
    ASSERT_NE(cien, v.end());
    EXPECT_TRUE(std::is_sorted(cero, cien + 1));
    std::vector<double> pasos(cero + 1, cien);
    pasos.erase(std::unique(pasos.begin(), pasos.end()), pasos.end());
    EXPECT_GT(pasos.size(), 4u) << ::testing::PrintToString(v);
}

namespace {

// A text of the user's in the import's own layout (19 "#" lines, the count
// on line 14, the extents on 18 and 19, then "x y z c R G B" lines): were it
// taken for the conversion, these points would come in.
void escribe_texto_del_usuario(const std::filesystem::path& ruta, const std::vector<P>& pts) {
    std::ofstream t(ruta, std::ios::binary);
    t.imbue(std::locale::classic());
    t.setf(std::ios::fixed);
    t.precision(3);
    for (int l = 1; l <= 19; ++l) {
        std::string e = "# linea " + std::to_string(l);
        e.resize(29, ' ');
        std::ostringstream v;
        v.imbue(std::locale::classic());
        v.setf(std::ios::fixed);
        v.precision(3);
        const P& a = pts.front();
        const P& b = pts.back();
        if (l == 14) v << pts.size() << "  ";
        else if (l == 18) v << a.x << ' ' << a.y << ' ' << a.z;
        else if (l == 19) v << b.x << ' ' << b.y << ' ' << b.z;
        else v << "0  ";
        t << e << v.str() << '\n';
    }
    for (const auto& p : pts) t << p.x << ' ' << p.y << ' ' << p.z << ' ' << p.c << " 0 0 0\n";
}

// A scan of three points, apart from the user's and the LAS clouds.
std::vector<P> escaneo_de_tres() {
    return {{451000.125, 4612000.5, 600.25, 0, 0, 0, 0},
            {451010.5, 4612010.25, 601, 0, 0, 0, 0},
            {451020, 4612005, 602.5, 0, 0, 0, 0}};
}

// The E57 of those points, written by the tests' E57 writer from "x y z R G
// B" lines, which stay beside it as "p.txt".
void escribe_e57(const std::string& e57, const std::vector<P>& pts) {
    const auto txt = std::filesystem::path(e57).parent_path() / "p.txt";
    {
        std::ofstream f(txt);
        f.imbue(std::locale::classic());
        f.precision(12);
        for (const auto& p : pts) f << p.x << ' ' << p.y << ' ' << p.z << " 200 100 50\n";
    }
    ASSERT_EQ(vlm::test::ejecuta({"/usr/bin/python3", VLM_ESCRIBE_E57, e57}, vlm::test::opciones().entrada(txt.string())).estado, 0);
}

// Four points of the user's, far from every cloud the tests write.
std::vector<P> puntos_del_usuario() {
    return {{452000, 4613000, 10, 2, 0, 0, 0}, {452001, 4613001, 11, 2, 0, 0, 0}, {452002, 4613002, 12, 2, 0, 0, 0},
            {452003, 4613003, 13, 2, 0, 0, 0}};
}

// The drawing's points are those of pts (in any order), to the millimetre.
void son_los_puntos(const std::vector<P>& pts) {
    const auto& D = Dibujo_Actual;
    ASSERT_EQ(D.Pt.nPtos, static_cast<std::int32_t>(pts.size()));
    std::multiset<std::tuple<long, long, long>> a, b;
    for (const auto& p : pts) a.insert({std::lround(p.x * 1000), std::lround(p.y * 1000), std::lround(p.z * 1000)});
    for (std::int32_t i = 1; i <= D.Pt.nPtos; ++i) {
        const auto k = static_cast<std::size_t>(i);
        b.insert({std::lround(D.Pt.X[k] * 1000), std::lround(D.Pt.Y[k] * 1000), std::lround(D.Pt.z[k] * 1000)});
    }
    EXPECT_TRUE(a == b);
}

// The prompts of the questions asked since call k of the script.
std::vector<std::string> preguntas_desde(const vlm::Servicio_Guionado& g, std::size_t k) {
    std::vector<std::string> r;
    for (; k < g.cajas.llamadas.size(); ++k) r.push_back(g.cajas.llamadas[k].prompt);
    return r;
}

bool alguna_empieza(const std::vector<std::string>& v, const std::string& t) {
    return std::any_of(v.begin(), v.end(), [&](const std::string& s) { return s.rfind(t, 0) == 0; });
}

}  // namespace

// A LAS of the user's beside an E57 of the same name, and a text of the
// user's beside that LAS: the E57 import (1428) writes neither, calls
// neither its conversion and imports the E57's points, converted under the
// E57's whole name. Its own conversion is offered again the next time, with
// its questions; a text of the user's beside a LAS is not taken for that
// LAS's conversion (1422) either, and the program's own text of a LAS the
// user has since changed is converted again.
TEST_F(Programa, LaConversionNoTomaNiEscribeLosFicherosDelUsuario) {
    using vlm::platform::resp::No;
    using vlm::platform::resp::Yes;
    const auto d = carpeta.path();
    const std::vector<P> del_usuario = puntos_del_usuario();
    // The user's LAS and its text, under the E57's name.
    escribe_las(d / "c2m.las", nube());
    escribe_texto_del_usuario(d / "c2m.TXT", del_usuario);
    const std::string las_usuario = bytes_de(d / "c2m.las"), txt_usuario = bytes_de(d / "c2m.TXT");
    const std::vector<P> escaneo = escaneo_de_tres();
    const std::string e57 = (d / "c2m.e57").string();
    ASSERT_NO_FATAL_FAILURE(escribe_e57(e57, escaneo));
    const std::string propio = e57 + ".las";
    struct Vez {
        const char* nombre;
        std::vector<int> respuestas;  // "Debes usar...", then the conversion's and the text's questions
        bool ofrecido;                // the earlier conversion offered again
    };
    for (const Vez& v : {Vez{"primera", {Yes, Yes}, false}, Vez{"otra vez", {Yes, No, No}, true}}) {
        SCOPED_TRACE(v.nombre);
        const std::int32_t N0 = Dibujos.N;
        const std::size_t k = guion.cajas.llamadas.size();
        guion.ficheros.push_back(e57);
        guion.cajas.respuestas.assign(v.respuestas.begin(), v.respuestas.end());
        vlm::test::responde<f_Laz1>([&](f_Laz1& w) { espera_vista(w); sin_espaciado(w); w.bt_importa->click(); },
                                    [] { orden("1428"); });
        const auto p = preguntas_desde(guion, k);
        EXPECT_EQ(alguna_empieza(p, "Se va a descomprimir el archivo E57:\r\n" + e57 + "\r\n\r\nY se creará el archivo LAS:\r\n" +
                                        propio + "\r\n"),
                  !v.ofrecido);
        EXPECT_EQ(alguna_empieza(p, "Ya existe el fichero LAS descomprimido del archivo E57: \n" + propio + "\n"), v.ofrecido);
        EXPECT_EQ(alguna_empieza(p, "Ya existe el fichero TXT descomprimido del archivo LAZ: \n" + (d / "c2m.e57.TXT").string() + "\n"),
                  v.ofrecido);
        EXPECT_FALSE(alguna_empieza(p, "Ya existe el fichero LAS descomprimido del archivo E57: \n" + (d / "c2m.las").string()));
        EXPECT_FALSE(alguna_empieza(p, "Ya existe el fichero TXT descomprimido del archivo LAZ: \n" + (d / "c2m.TXT").string()));
        ASSERT_EQ(Dibujos.N, N0 + 1);
        son_los_puntos(escaneo);
        EXPECT_TRUE(bytes_de(d / "c2m.las") == las_usuario) << "the user's LAS changed";
        EXPECT_TRUE(bytes_de(d / "c2m.TXT") == txt_usuario) << "the user's text changed";
    }
    // The cloud the E57 became, read by the independent reader.
    {
        const std::string lector = (std::filesystem::path(VLM_ESCRIBE_LAS).parent_path() / "lee_las.py").string();
        std::istringstream t(vlm::test::salida_de_programa({"/usr/bin/python3", lector, propio, "3,3,3"}));
        t.imbue(std::locale::classic());
        std::vector<P> leidos;
        for (std::string l; std::getline(t, l);) {
            std::istringstream c(l);
            c.imbue(std::locale::classic());
            P q{};
            if (c >> q.x >> q.y >> q.z) leidos.push_back(q);
        }
        ASSERT_EQ(leidos.size(), escaneo.size());
        for (std::size_t i = 0; i < leidos.size(); ++i) {
            EXPECT_NEAR(leidos[i].x, escaneo[i].x, 5e-4);
            EXPECT_NEAR(leidos[i].y, escaneo[i].y, 5e-4);
            EXPECT_NEAR(leidos[i].z, escaneo[i].z, 5e-4);
        }
    }

    // A LAS of the user's with a text of the user's of its conversion's name.
    const auto vuelo = d / "vuelo.las";
    escribe_las(vuelo, nube());
    escribe_texto_del_usuario(d / "vuelo.TXT", del_usuario);
    const std::string txt_vuelo = bytes_de(d / "vuelo.TXT");
    std::vector<P> importados;  // what the converter keeps of nube(): class 7 is dropped
    for (const auto& p : nube())
        if (p.c != 7) importados.push_back(p);
    std::vector<P> movidos = nube();
    for (auto& p : movidos) p.y += 500;
    std::vector<P> importados_movidos;
    for (const auto& p : movidos)
        if (p.c != 7) importados_movidos.push_back(p);
    struct Vez_Las {
        const char* nombre;
        bool reescrito;  // the user's LAS rewritten with other points before
        bool ofrecido;
        const std::vector<P>* esperados;
    };
    for (const Vez_Las& v : {Vez_Las{"primera", false, false, &importados}, Vez_Las{"otra vez", false, true, &importados},
                             Vez_Las{"LAS cambiado", true, false, &importados_movidos}}) {
        SCOPED_TRACE(v.nombre);
        if (v.reescrito) escribe_las(vuelo, movidos);
        const std::size_t k = guion.cajas.llamadas.size();
        guion.ficheros.push_back(vuelo.string());
        guion.cajas.respuestas.assign({No});  // the text of the earlier conversion kept
        vlm::test::responde<f_Laz1>([&](f_Laz1& w) {
            espera_vista(w);
            // All classes: the medium vegetation point too.
            for (auto* c : w.Check1)
                if (c->isEnabled()) c->setChecked(true);
            sin_espaciado(w);
            w.bt_importa->click();
        }, [] { orden("1422"); });
        const auto p = preguntas_desde(guion, k);
        EXPECT_EQ(alguna_empieza(p, "Ya existe el fichero TXT descomprimido del archivo LAZ: \n" + vuelo.string() + ".TXT\n"),
                  v.ofrecido);
        EXPECT_FALSE(alguna_empieza(p, "Ya existe el fichero TXT descomprimido del archivo LAZ: \n" + (d / "vuelo.TXT").string()));
        son_los_puntos(*v.esperados);
        EXPECT_TRUE(bytes_de(d / "vuelo.TXT") == txt_vuelo) << "the user's text changed";
    }
}

namespace {

// The program run in a process of its own, as a user starts it: this test
// binary again, running Programa_Aparte.DISABLED_Paso alone with the user's
// data folder of the test that runs it (VLM_PRUEBA_DATOS) and its step
// (VLM_PRUEBA_PASO): "arranca", the start alone, or a command number and
// the cloud it imports ("1422 /ruta/vuelo.laz"), which it converts until it
// is killed.
struct Programa_Aparte : Programa_Fixture {
    void SetUp() override {
        if (const char* d = std::getenv("VLM_PRUEBA_DATOS")) ::setenv("XDG_DATA_HOME", d, 1);
        Programa_Fixture::SetUp();
    }
};

QProcess* programa_aparte(const std::string& paso, const std::filesystem::path& bin, QObject* dueño) {
    auto* p = new QProcess(dueño);
    QProcessEnvironment e;  // this test's own, less what its runner hands it
    for (const auto& v : vlm::test::entorno_del_hijo()) {
        const auto k = v.find('=');
        e.insert(QString::fromLocal8Bit(v.substr(0, k)), QString::fromLocal8Bit(v.substr(k + 1)));
    }
    e.insert("VLM_PRUEBA_PASO", QString::fromStdString(paso));
    e.insert("VLM_PRUEBA_DATOS", QString::fromLocal8Bit(std::getenv("XDG_DATA_HOME")));
    e.insert("PATH", QString::fromStdString(bin.string()) + ":" + e.value("PATH"));
    e.insert("QT_QPA_PLATFORM", "offscreen");
    // Its temporary folder inside the test's own (beside `bin`): a program
    // killed leaves its profile and its work there, and the test removes them.
    const std::filesystem::path temporal = bin.parent_path() / "tmp";
    std::filesystem::create_directories(temporal);
    e.insert("TMPDIR", QString::fromStdString(temporal.string()));
    p->setProcessEnvironment(e);
    p->setProcessChannelMode(QProcess::MergedChannels);
    p->start(QCoreApplication::applicationFilePath(),
             {"--gtest_filter=Programa_Aparte.DISABLED_Paso", "--gtest_also_run_disabled_tests"});
    return p;
}

// The processes whose command line names a file in `carpeta`.
std::vector<long> procesos_en(const std::filesystem::path& carpeta) {
    std::vector<long> r;
    std::error_code ec;
    for (std::filesystem::directory_iterator e("/proc", ec), fin; !ec && e != fin; e.increment(ec)) {
        const std::string n = e->path().filename().string();
        if (n.find_first_not_of("0123456789") != std::string::npos) continue;
        std::ifstream f(e->path() / "cmdline", std::ios::binary);
        const std::string c{std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
        if (c.find(carpeta.string() + "/") != std::string::npos) r.push_back(std::stol(n));
    }
    return r;
}

std::vector<std::string> nombres_en(const std::filesystem::path& carpeta) {
    std::vector<std::string> r;
    for (const auto& e : std::filesystem::directory_iterator(carpeta)) r.push_back(e.path().filename().string());
    std::sort(r.begin(), r.end());
    return r;
}

// The fixture with a longer bound: the test starts the program four times.
struct Programa_Vigilado_Largo : Programa_Fixture {
    Programa_Vigilado_Largo() : Programa_Fixture("Parcela.vel", 400) {}
};

}  // namespace

TEST_F(Programa_Aparte, DISABLED_Paso) {
    const char* paso = std::getenv("VLM_PRUEBA_PASO");
    if (!paso) GTEST_SKIP() << "run by ConversorTerminaConElProgramaYNoQuedaNada";
    const std::string p = paso;
    if (p == "arranca") return;
    guion.ficheros.push_back(p.substr(5));
    guion.cajas.respuestas.assign({vlm::platform::resp::Yes, vlm::platform::resp::Yes});
    orden(p.substr(0, 4).c_str());
}

// The program killed (kill -9) while its converter decodes a LAZ (1422) or
// reads an E57 (1428): the converter and the decoder it runs end with it;
// the next start removes what they left, and nothing but the user's cloud,
// byte for byte as it was, stays in its folder.
TEST_F(Programa_Vigilado_Largo, ConversorTerminaConElProgramaYNoQuedaNada) {
    namespace fs = std::filesystem;
    // What the killed program leaves running comes to this test, not to init: still the test's own
    // processes, which mata_hijo signals.
    ASSERT_EQ(::prctl(PR_SET_CHILD_SUBREAPER, 1), 0);
    struct Sin_Recogedor {
        ~Sin_Recogedor() { ::prctl(PR_SET_CHILD_SUBREAPER, 0); }
    } sin_recogedor;
    // The decoder under Node as both converters find it, first in PATH: a
    // stand-in that writes the start of its output (its third argument)
    // and goes on, as Node halfway through a large cloud (a LAZ the LAS
    // converter does not decode itself, and an E57).
    const fs::path bin = carpeta.path() / "bin";
    fs::create_directories(bin);
    std::ofstream(bin / "node") << "#!/bin/sh\nprintf 'a medias' > \"$3\"\nwhile :; do sleep 1; done\n";
    fs::permissions(bin / "node", fs::perms::owner_all);
    const fs::path nubes = carpeta.path() / "nubes";
    fs::create_directories(nubes);
    {
        std::ofstream f(carpeta.path() / "p.txt");
        f << "451000.125 4612000.5 600.25 2 0 0 0\n451010.5 4612010.25 601 2 0 0 0\n";
    }
    const std::string p = (carpeta.path() / "p.txt").string();
    // Chunks of varying counts: a LAZ the converter leaves to the decoder under Node.
    const std::string las = (carpeta.path() / "vuelo.las").string();
    ASSERT_EQ(vlm::test::ejecuta({"/usr/bin/python3", VLM_ESCRIBE_LAS, las, "2", "3", "0.001,0.001,0.001", "451000,4612000,0"},
                                 vlm::test::opciones().entrada(p))
                  .estado,
              0);
    ASSERT_EQ(vlm::test::ejecuta({VLM_ESCRIBE_LAZ, las, (nubes / "vuelo.laz").string(), "v10"}).estado, 0);
    ASSERT_EQ(vlm::test::ejecuta({"/usr/bin/python3", VLM_ESCRIBE_E57, (nubes / "escaneo.e57").string()}, vlm::test::opciones().entrada(p)).estado,
              0);
    const std::vector<std::string> del_usuario = nombres_en(nubes);
    std::vector<std::string> bytes;
    for (const auto& n : del_usuario) bytes.push_back(bytes_de(nubes / n));
    const fs::path datos = vlm::Carpeta_Datos_Usuario();
    QObject dueño;
    for (const char* caso : {"1422 vuelo.laz", "1428 escaneo.e57"}) {
        SCOPED_TRACE(caso);
        const std::string c = caso;
        QProcess* hijo = programa_aparte(c.substr(0, 5) + (nubes / c.substr(5)).string(), bin, &dueño);
        ASSERT_TRUE(hijo->waitForStarted(30000));
        // Converting: the stand-in has written.
        bool escrito = false;
        for (int i = 0; i < 1200 && !escrito && hijo->state() == QProcess::Running; ++i) {
            for (const auto& n : nombres_en(nubes)) {
                std::error_code ec;
                escrito = escrito || (n[0] == '~' && fs::file_size(nubes / n, ec) > 0 && !ec);
            }
            if (!escrito) QTest::qWait(100);
        }
        ASSERT_TRUE(escrito) << hijo->readAll().toStdString();
        // Through mata_hijo: a process already ended gives pid 0, and kill(0, ...) is the whole group.
        vlm::test::mata_hijo(static_cast<pid_t>(hijo->processId()), SIGKILL);
        ASSERT_TRUE(hijo->waitForFinished(30000));
        std::vector<long> quedan = procesos_en(nubes);
        for (int i = 0; i < 100 && !quedan.empty(); ++i) {
            QTest::qWait(100);
            quedan = procesos_en(nubes);
        }
        EXPECT_EQ(quedan, std::vector<long>{}) << "converters still running after the program was killed";
        // This run leaves none behind whatever the code under test did.
        for (long q : quedan) vlm::test::mata_hijo(static_cast<pid_t>(q), SIGKILL);
        for (int i = 0; i < 100 && !procesos_en(nubes).empty(); ++i) QTest::qWait(100);
        QProcess* otra = programa_aparte("arranca", bin, &dueño);
        ASSERT_TRUE(otra->waitForFinished(300000));
        EXPECT_EQ(otra->exitCode(), 0) << otra->readAll().toStdString();
        EXPECT_EQ(nombres_en(nubes), del_usuario);
        for (std::size_t k = 0; k < del_usuario.size(); ++k) EXPECT_TRUE(bytes_de(nubes / del_usuario[k]) == bytes[k]) << del_usuario[k] << " changed";
        for (const auto& n : nombres_en(datos)) EXPECT_NE(n.rfind("Conversion_Lidar-", 0), 0u) << n;
        // Whatever failed above, the next case starts with the user's files alone.
        for (const auto& n : nombres_en(nubes))
            if (std::find(del_usuario.begin(), del_usuario.end(), n) == del_usuario.end()) fs::remove(nubes / n);
    }
}

// Files of the user's under the names a conversion writes under until it
// is whole ("~<name>.parcial<ext>") and under longer names beside them,
// next to an E57: the E57 import (1428) converts it and imports its points,
// and opens, writes and removes none of them, whether the conversion ends
// well or fails; nothing of the program's is left beside them. So too when
// only a longer name is the user's and the name itself is free (what the
// converter writes beside that name would be the user's file).
TEST_F(Programa, LosNombresAMediasDeLaConversionNoSonLosDelUsuario) {
    using vlm::platform::resp::Yes;
    const std::vector<std::vector<const char*>> casos = {
        {"~c2m.parcial.las", "~c2m.parcial.las.bak", "~c2m.parcial.las.tmp", "~c2m.parcial.TXT", "~c2m.parcial.TXT.bak",
         "~roto.parcial.las", "~roto.parcial.las.tmp"},
        {"~c2m.parcial.TXT.tmp"},
        {"~roto.parcial.las.bak"},
    };
    for (std::size_t caso = 0; caso < casos.size(); ++caso) {
        SCOPED_TRACE(caso);
        guion.cajas.llamadas.clear();
        const auto d = carpeta.path() / ("con nombres a medias " + std::to_string(caso));
        std::filesystem::create_directories(d);
        const std::vector<P> escaneo = escaneo_de_tres();
        const std::string e57 = (d / "c2m.e57").string();
        ASSERT_NO_FATAL_FAILURE(escribe_e57(e57, escaneo));
        // The same E57 cut short: its converter fails.
        const std::string roto = (d / "roto.e57").string();
        {
            const std::string b = bytes_de(e57);
            std::ofstream(roto, std::ios::binary) << b.substr(0, b.size() / 2);
        }
        // The E57's LAS goes to "c2m.las", its text to "c2m.TXT"; the cut one's LAS to "roto.las".
        for (const char* n : casos[caso])
            std::ofstream(d / n, std::ios::binary) << "del usuario: " << n << '\n';
        std::filesystem::remove(d / "p.txt");
        const std::vector<std::string> antes = nombres_en(d);
        std::vector<std::string> bytes;
        for (const auto& n : antes) bytes.push_back(bytes_de(d / n));
        const auto intactos = [&] {
            for (std::size_t k = 0; k < antes.size(); ++k) {
                ASSERT_TRUE(std::filesystem::exists(d / antes[k])) << antes[k] << " removed";
                EXPECT_TRUE(bytes_de(d / antes[k]) == bytes[k]) << antes[k] << " changed";
            }
        };

        const std::int32_t N0 = Dibujos.N;
        guion.ficheros.push_back(e57);
        guion.cajas.respuestas.assign({Yes, Yes});  // "Debes usar...", "Se va a descomprimir..."
        vlm::test::responde<f_Laz1>([&](f_Laz1& w) { espera_vista(w); sin_espaciado(w); w.bt_importa->click(); },
                                    [] { orden("1428"); });
        ASSERT_EQ(Dibujos.N, N0 + 1);
        son_los_puntos(escaneo);
        intactos();
        // The user's files and the conversion's own, whole: the LAS and its text.
        std::vector<std::string> esperados = antes;
        for (const char* n : {"c2m.las", "c2m.TXT"}) esperados.push_back(n);
        std::sort(esperados.begin(), esperados.end());
        EXPECT_EQ(nombres_en(d), esperados);

        guion.cajas.llamadas.clear();
        guion.ficheros.push_back(roto);
        guion.cajas.respuestas.assign({Yes, Yes});
        orden("1428");
        EXPECT_TRUE(mensaje_visto("El archivo E57 no se ha convertido"));
        EXPECT_EQ(Dibujos.N, N0 + 1);
        intactos();
        EXPECT_EQ(nombres_en(d), esperados);
    }
}

// A folder where every name a conversion writes under until it is whole is
// a file of the user's ("~vuelo.parcial.TXT", "~vuelo.parcial.2.TXT" ...
// ".99.TXT") still imports: the text goes to the temporary folder, and the
// user is told that reason, not a folder that cannot be written; the
// user's files are left as they were.
TEST_F(Programa, LidarConTodosLosNombresAMediasTomadosDiceLaRazon) {
    const auto d = carpeta.path() / "nombres tomados";
    std::filesystem::create_directories(d);
    std::filesystem::copy_file(escribe_las(carpeta.path() / "vuelo.las", nube()), d / "vuelo.las");
    std::vector<std::string> del_usuario;
    for (int k = 1; k < 100; ++k) {
        del_usuario.push_back("~vuelo.parcial" + (k > 1 ? "." + std::to_string(k) : std::string()) + ".TXT");
        std::ofstream(d / del_usuario.back(), std::ios::binary) << "del usuario " << k << '\n';
    }
    const std::int32_t N0 = Dibujos.N;
    guion.cajas.llamadas.clear();
    guion.ficheros.push_back((d / "vuelo.las").string());
    vlm::test::responde<f_Laz1>([&](f_Laz1& w) { espera_vista(w); sin_espaciado(w); w.bt_importa->click(); },
                                [] { orden("1422"); });
    EXPECT_TRUE(mensaje_visto("(todos los nombres a medias de vuelo.TXT los tienen otros ficheros)"));
    EXPECT_FALSE(mensaje_visto("de solo lectura"));
    EXPECT_TRUE(mensaje_visto("carpeta temporal"));
    ASSERT_EQ(Dibujos.N, N0 + 1);
    EXPECT_EQ(Dibujo_Actual.Pt.nPtos, 25);
    std::vector<std::string> esperados = del_usuario;
    esperados.push_back("vuelo.las");
    std::sort(esperados.begin(), esperados.end());
    EXPECT_EQ(nombres_en(d), esperados);
    for (int k = 1; k < 100; ++k)
        EXPECT_EQ(bytes_de(d / del_usuario[static_cast<std::size_t>(k - 1)]), "del usuario " + std::to_string(k) + "\n");
}
