// The drawings of a project through the program: switching between them,
// adding and deleting drawings around the current one, undo, the save, the
// autosave and reopening, each seeing the drawing the user has in front of
// them; the saved bytes are those the program wrote for the same steps when
// every store also copied the drawing into the exchange record.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QApplication>
#include <QCryptographicHash>
#include <QMessageBox>
#include <QMouseEvent>
#include <QFileDialog>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <bit>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <condition_variable>
#include <fstream>
#include <functional>
#include <iterator>
#include <mutex>
#include <utility>
#include <vector>

#include "app/core/model/almacen.h"
#include "app/core/model/dibujos.h"
#include "app/core/model/sumar.h"
#include "app/core/model_ui/arbol_qt.h"
#include "app/core/model_ui/paneles_qt.h"
#include "app/project/autoguardado.h"
#include "app/project/fichero_vel.h"
#include "app/project/gestion_dibujos.h"
#include "app/project/ordenes_fichero.h"
#include "app/shell/tests/programa_comun.h"
#include "common/hilos.h"
#include "platform/dialogs/dialogos.h"
#include "libs/Vlm4_Printer/f_Tril.h"
#include "types/fichero_vel.h"
#include "types/records_texto.h"
#include "vlm_test/modal.h"

namespace {

std::string lee(const std::string& ruta) {
    std::ifstream f(ruta, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

struct Almacen_Programa : Programa_Fixture {
    vlm::Panel_Arbol_Qt& panel() { return *w->FraArbol; }

    // An item of the menu a right click on drawing n opens.
    void menu(std::int32_t n, const char* item) { desde_el_menu_del_arbol(*w, item, n); }
    // Deletes the drawings ticked in the tree's delete mode.
    void borra(std::initializer_list<std::int32_t> n) {
        panel().chkArbol->setChecked(true);
        pinta();
        for (std::int32_t i : n) {
            auto* nodo = panel().TreeView1->Nodo("X" + std::to_string(i));
            ASSERT_NE(nodo, nullptr) << i;
            nodo->setCheckState(0, Qt::Checked);
        }
        desde_el_menu_del_arbol(*w, "mn_arb_Eliminar");
    }
    // A new plan drawing from the tree's menu, holding k points.
    std::int32_t añade_planta(int k) {
        desde_el_menu_del_arbol(*w, "mn_arb_c_Planta");
        for (int i = 1; i <= k; ++i)
            Punto_crea("A" + std::to_string(Dibujos.a) + "_" + std::to_string(i), 100.0 * Dibujos.a + i, 50.0 + i,
                       7.0 + i, "TN", 0);
        return Dibujos.a;
    }
    // The survey's plan with its model built (2611 accepted), shown, and a
    // second plan of two points: their indices.
    std::pair<std::int32_t, std::int32_t> plano_con_modelo() {
        const std::int32_t plano = Dibujos.a;
        const std::int32_t otro = añade_planta(2);
        elige(plano);
        vlm::test::responde<f_Tril>([](f_Tril& f) { f.Aceptar(); }, [] { orden("2611"); });
        return {plano, otro};
    }
    // The exchange record carries no entities: the drawing is not held a
    // third time beside the current drawing and its record.
    void sin_tercera_copia() const {
        EXPECT_EQ(Dibujo_Recibido.Pt, u_Puntos{});
        EXPECT_EQ(Dibujo_Recibido.Tr, u_Triangulos{});
        EXPECT_EQ(Dibujo_Recibido.Cn, u_Conexiones{});
        EXPECT_EQ(Dibujo_Recibido.TeX, u_Texto{});
        EXPECT_FALSE(Dibujo_Recibido.Cv.Cv.dimensioned());
    }
    void guarda() {
        orden("1202");
        ASSERT_FALSE(vlm::Proyecto_Con_Cambios());
    }
    // The saved file's SHA-256, taken from the file the program wrote for
    // the same steps when every store also filled the exchange record (taken
    // again once a look stopped rewriting the drawings' terrain-model
    // settings, the layers' unset widths and the project's data record).
    void como_antes(const char* sha256) {
        const std::string escrito = lee(obra);
        ASSERT_FALSE(escrito.empty());
        const QByteArray h = QCryptographicHash::hash(QByteArray(escrito.data(), static_cast<qsizetype>(escrito.size())),
                                                      QCryptographicHash::Sha256);
        EXPECT_EQ(h.toHex().toStdString(), sha256);
    }
};

// Returns once the kept thread of suelta_aparte has dropped everything
// handed to it so far (it drops them in order); false after a guard of some
// seconds, which only keeps a fault from hanging the test.
bool espera_sueltas() {
    struct Aviso {
        std::mutex m;
        std::condition_variable cv;
        bool hecho = false;
    };
    auto a = std::make_shared<Aviso>();
    vlm::suelta_aparte(std::shared_ptr<const int>(new int(0), [a](const int* p) {
        {
            std::lock_guard<std::mutex> l(a->m);
            a->hecho = true;
        }
        a->cv.notify_all();
        delete p;
    }));
    std::unique_lock<std::mutex> l(a->m);
    return a->cv.wait_for(l, std::chrono::seconds(20), [&] { return a->hecho; });
}

}  // namespace

// "Guardar" over a work file of a survey's size: the file holds the
// project's bytes as the command returns; the old file, freed beside the
// save, is whole to whoever still had it open, and once freed nothing but
// the work file is left in its folder.
TEST_F(Almacen_Programa, GuardarSobreUnaObraGrandeDejaSoloLaNueva) {
    auto& P = Dibujo_Actual.Pt;
    const std::int32_t n = 1400000;
    P.nPtos = n;
    P.Nmb.ReDim(n), P.X.ReDim(n), P.Y.ReDim(n), P.z.ReDim(n), P.Codigo.ReDim(n), P.Inform.ReDim(n);
    P.CapaP.ReDim(n);
    for (std::int32_t k = 1; k <= n; ++k) {
        P.X[k] = 500000 + 0.5 * (k % 1000), P.Y[k] = 4500000 + 0.5 * (k / 1000), P.z[k] = 300 + 0.001 * k;
        P.CapaP[k] = 1;
    }
    guarda();
    const std::string viejo = lee(obra);
    ASSERT_GT(viejo.size(), std::size_t{40} << 20);
    const int fd = ::open(obra.c_str(), O_RDONLY);
    ASSERT_GE(fd, 0);
    P.z[n] = 1.5;
    guarda();
    const std::string nuevo = lee(obra);
    EXPECT_EQ(nuevo, vlm::Bytes_Fichero_Vel(Dibujos));
    EXPECT_NE(nuevo, viejo);
    ASSERT_TRUE(espera_sueltas());
    for (const auto& e : std::filesystem::directory_iterator(carpeta.path()))
        EXPECT_EQ(e.path().filename().string().find(".tmp-"), std::string::npos) << e.path();
    struct stat st{};
    ASSERT_EQ(::fstat(fd, &st), 0);
    EXPECT_EQ(st.st_nlink, 0u);
    std::string leido(viejo.size(), '\0');
    EXPECT_EQ(::pread(fd, leido.data(), leido.size(), 0), static_cast<ssize_t>(viejo.size()));
    EXPECT_EQ(leido, viejo);
    ::close(fd);
}

TEST_F(Almacen_Programa, CambiarDeDibujoIdaYVueltaGuardaYReabreLoMismo) {
    const std::int32_t plano = Dibujos.a;
    const u_Puntos del_plano = Dibujo_Actual.Pt;
    ASSERT_GT(del_plano.nPtos, 0);
    const std::int32_t nuevo = añade_planta(3);
    const u_Puntos del_nuevo = Dibujo_Actual.Pt;
    ASSERT_EQ(del_nuevo.nPtos, 3);
    elige(plano);
    EXPECT_EQ(Dibujo_Actual.Pt, del_plano);
    EXPECT_EQ(Dibujos.D[static_cast<std::size_t>(nuevo)].Entidades().Pt, del_nuevo);
    // An edit not yet stored goes with the drawing through every switch.
    Dibujo_Actual.Pt.X[1] += 0.125;
    Dibujo_Actual.Pt.Nmb[2] = "movido";
    const u_Puntos editado = Dibujo_Actual.Pt;
    for (int vuelta = 0; vuelta < 3; ++vuelta) {
        SCOPED_TRACE(vuelta);
        elige(nuevo);
        EXPECT_EQ(Dibujo_Actual.Pt, del_nuevo);
        EXPECT_EQ(Dibujos.D[static_cast<std::size_t>(plano)].Entidades().Pt, editado);
        sin_tercera_copia();
        elige(plano);
        EXPECT_EQ(Dibujo_Actual.Pt, editado);
        EXPECT_EQ(Dibujos.D[static_cast<std::size_t>(nuevo)].Entidades().Pt, del_nuevo);
        sin_tercera_copia();
    }
    guarda();
    sin_tercera_copia();
    como_antes("000a65e9ac8a187be418d12c20dd11428012fac0c288534736a46d312e6f2125");
    const u_Velmora2 guardado = Dibujos;
    EXPECT_EQ(guardado.D[static_cast<std::size_t>(plano)].Pt, editado);
    // Saved again with nothing changed: the same bytes.
    guarda();
    como_antes("000a65e9ac8a187be418d12c20dd11428012fac0c288534736a46d312e6f2125");
    Carga_Velmora(obra, false);
    pinta();
    EXPECT_EQ(Dibujos, guardado);
    EXPECT_EQ(Dibujo_Actual.Pt, editado);
    elige(nuevo);
    EXPECT_EQ(Dibujo_Actual.Pt, del_nuevo);
}

// The drawing shown follows the tree's current row however the row was
// reached: the Down and Up keys and a drag from one row to another change it
// as a click on the row does, its points and the tree's labels with it.
TEST_F(Almacen_Programa, LasFlechasYUnArrastreEnElArbolMuestranElDibujoDeLaFila) {
    const std::int32_t plano = Dibujos.a;
    const u_Puntos del_plano = Dibujo_Actual.Pt;
    const std::int32_t nuevo = añade_planta(3);
    const u_Puntos del_nuevo = Dibujo_Actual.Pt;
    elige(plano);
    auto* t = panel().TreeView1;
    auto fila = [&](std::int32_t n) { return t->Nodo("X" + std::to_string(n)); };
    ASSERT_NE(fila(nuevo), nullptr);
    // Both plans sit in one folder, the new one the last row below the plan.
    ASSERT_EQ(fila(plano)->parent(), fila(nuevo)->parent());
    const int desde = fila(plano)->parent()->indexOfChild(fila(plano));
    const int hasta = fila(plano)->parent()->indexOfChild(fila(nuevo));
    ASSERT_LT(desde, hasta);
    t->setFocus();
    for (int i = desde; i < hasta; ++i) QTest::keyClick(t, Qt::Key_Down);
    pinta();
    EXPECT_EQ(Dibujos.a, nuevo);
    EXPECT_EQ(Dibujo_Actual.Pt, del_nuevo);
    EXPECT_EQ(panel().labClase->text().toStdString(), Dibujos.D[static_cast<std::size_t>(nuevo)].Nombre);
    for (int i = desde; i < hasta; ++i) QTest::keyClick(t, Qt::Key_Up);
    pinta();
    EXPECT_EQ(Dibujos.a, plano);
    EXPECT_EQ(Dibujo_Actual.Pt, del_plano);
    // Pressed on the plan, dragged to the new drawing's row and released there.
    const QPoint a = t->visualItemRect(fila(plano)).center();
    const QPoint b = t->visualItemRect(fila(nuevo)).center();
    vlm::test::pulsa(t->viewport(), Qt::LeftButton, {}, a);
    QMouseEvent mueve(QEvent::MouseMove, b, t->viewport()->mapToGlobal(b), Qt::NoButton, Qt::LeftButton, {});
    QApplication::sendEvent(t->viewport(), &mueve);
    vlm::test::suelta(t->viewport(), Qt::LeftButton, {}, b);
    pinta();
    EXPECT_EQ(Dibujos.a, nuevo);
    EXPECT_EQ(Dibujo_Actual.Pt, del_nuevo);
    // A plain click on the current row changes nothing.
    vlm::test::clic(t->viewport(), Qt::LeftButton, {}, t->visualItemRect(fila(nuevo)).center());
    pinta();
    EXPECT_EQ(Dibujos.a, nuevo);
}

// Names, codes and information either side of the 7 bytes a point's text
// keeps inline, with Windows-1252 letters (one byte in the file, two or
// three in memory): the file holds each as its length and cp1252 bytes, the
// reopened project holds the same texts, and saving it again writes the
// same bytes.
TEST_F(Almacen_Programa, LosTextosDeLosPuntosSeGuardanYReabrenTalCual) {
    struct Caso {
        std::string utf8, en_fichero;
    };
    const std::vector<Caso> casos = {
        {"1234567", "1234567"},   {"12345678", "12345678"},       {"Año 12", "A\xF1o 12"},
        {"Año 123", "A\xF1o 123"}, {"12,5 €", "12,5 \x80"},        {"", ""},
        {std::string(300, 'n') + "ü", std::string(300, 'n') + "\xFC"},
    };
    añade_planta(0);
    const std::int32_t n = static_cast<std::int32_t>(casos.size());
    for (std::int32_t i = 0; i < n; ++i)
        Punto_crea(casos[i].utf8, 10.0 + i, 20.0 + i, 1.5, casos[(i + 1) % n].utf8, 0);
    for (std::int32_t i = 0; i < n; ++i) Dibujo_Actual.Pt.Inform[static_cast<std::size_t>(i + 1)] = casos[(i + 2) % n].utf8;
    const u_Puntos creados = Dibujo_Actual.Pt;
    ASSERT_EQ(creados.nPtos, n);
    guarda();
    const std::string escrito = lee(obra);
    // Each point's three texts in the file's order for one point array.
    auto en_fichero = [](const std::string& t) {
        const auto l = static_cast<std::uint16_t>(t.size());
        return std::string{static_cast<char>(l & 0xFF), static_cast<char>(l >> 8)} + t;
    };
    for (int desfase : {0, 1, 2}) {
        std::string seguidos;
        for (std::int32_t i = 0; i < n; ++i) seguidos += en_fichero(casos[(i + desfase) % n].en_fichero);
        EXPECT_NE(escrito.find(seguidos), std::string::npos) << desfase;
    }
    Carga_Velmora(obra, false);
    pinta();
    EXPECT_EQ(Dibujo_Actual.Pt, creados);
    for (std::int32_t i = 0; i < n; ++i) {
        const auto k = static_cast<std::size_t>(i + 1);
        EXPECT_EQ(Dibujo_Actual.Pt.Nmb[k], casos[i].utf8) << i;
        EXPECT_EQ(Dibujo_Actual.Pt.Codigo[k], casos[(i + 1) % n].utf8) << i;
        EXPECT_EQ(Dibujo_Actual.Pt.Inform[k], casos[(i + 2) % n].utf8) << i;
    }
    // Saved as a new file: the bytes it was read from.
    const std::string otra = obra + ".otra.vel";
    guion.ficheros.push_back(otra);
    orden("1203");
    EXPECT_TRUE(guion.ficheros.empty());
    EXPECT_EQ(lee(otra), escrito);
}

TEST_F(Almacen_Programa, BorrarYAñadirDibujosAlrededorDelActual) {
    const std::int32_t plano = Dibujos.a;
    const std::int32_t b = añade_planta(2), c = añade_planta(4), d = añade_planta(1);
    ASSERT_EQ(d, c + 1);
    elige(c);
    Punto_crea("sin_guardar", 1, 2, 3, "TN", 0);  // not stored before the deletions
    u_Puntos de_c = Dibujo_Actual.Pt;
    // The drawing before the current one: the current one moves down one place.
    borra({b});
    ASSERT_EQ(Dibujos.a, c - 1);
    EXPECT_EQ(Dibujo_Actual.Pt, de_c);
    EXPECT_EQ(Dibujos.D[static_cast<std::size_t>(Dibujos.a)].Entidades().Pt, de_c);
    sin_tercera_copia();
    const std::int32_t actual = Dibujos.a;
    // A copy of the current drawing holds what the user sees, unsaved edit included.
    Dibujo_Actual.Pt.X[2] = 4.25;
    de_c = Dibujo_Actual.Pt;
    menu(actual, "mn_arb_duplicar");
    const std::int32_t copia = Dibujos.N;
    ASSERT_EQ(copia, d);
    EXPECT_EQ(Dibujos.D[static_cast<std::size_t>(copia)].Entidades().Pt, de_c);
    EXPECT_EQ(Dibujos.D[static_cast<std::size_t>(copia)].Nombre,
              Dibujos.D[static_cast<std::size_t>(actual)].Nombre + " copia");
    sin_tercera_copia();
    elige(actual);
    Dibujo_Actual.Pt.z[1] = -1.5;
    u_Puntos editado = Dibujo_Actual.Pt;
    // The drawing after the current one.
    borra({actual + 1});
    ASSERT_EQ(Dibujos.a, actual);
    EXPECT_EQ(Dibujo_Actual.Pt, editado);
    ASSERT_EQ(Dibujos.N, actual + 1);
    EXPECT_EQ(Dibujos.D[static_cast<std::size_t>(actual + 1)].Entidades().Pt, de_c);  // the copy, moved down
    // A plan added beside it and left again.
    const std::int32_t otro = añade_planta(2);
    const u_Puntos del_otro = Dibujo_Actual.Pt;
    elige(actual);
    EXPECT_EQ(Dibujo_Actual.Pt, editado);
    elige(otro);
    EXPECT_EQ(Dibujo_Actual.Pt, del_otro);
    // The current drawing itself: the first drawing becomes current.
    const std::int32_t n = Dibujos.N;
    borra({otro});
    ASSERT_EQ(Dibujos.N, n - 1);
    ASSERT_EQ(Dibujos.a, 1);
    EXPECT_EQ(Dibujo_Actual.Pt, Dibujos.D[1].Entidades().Pt);
    sin_tercera_copia();
    elige(actual);
    EXPECT_EQ(Dibujo_Actual.Pt, editado);
    elige(plano);
    guarda();
    como_antes("fdf0af6fee42cfdc088a91444cfc7a6f384b66a68ebf8c87f73719bb1a3460e2");
    Carga_Velmora(obra, false);
    pinta();
    elige(actual);
    EXPECT_EQ(Dibujo_Actual.Pt, editado);
}

TEST_F(Almacen_Programa, ElAutoguardadoDuranteUnaEdicionGuardaLoQueSeVe) {
    const std::int32_t plano = Dibujos.a;
    const std::int32_t nuevo = añade_planta(2);
    elige(plano);
    // An edit in progress: nothing stored since it was made.
    Punto_crea("en_curso", 5, 6, 7, "TN", 0);
    Dibujo_Actual.Pt.Y[1] -= 2;
    const u_Puntos en_curso = Dibujo_Actual.Pt;
    std::filesystem::remove(vlm::Ruta_Autoguardado());
    auto& e = Estado_Proyecto;
    e.Minutos_Autoguardado = 1;
    e.Minutos_Contados = 0;
    e.Redibujos_Guardados = Banderas.Contador_Redibujos - 1;
    w->timerAutoG.setInterval(1);
    w->timerAutoG.start();
    for (int i = 0; i < 200 && !std::filesystem::exists(vlm::Ruta_Autoguardado()); ++i) QTest::qWait(5);
    w->timerAutoG.stop();
    ASSERT_TRUE(std::filesystem::exists(vlm::Ruta_Autoguardado()));
    EXPECT_EQ(Dibujo_Actual.Pt, en_curso);
    sin_tercera_copia();
    const u_Velmora2 al_autoguardar = Dibujos;
    const auto copia = vlm::Decodifica_Fichero_Vel(lee(vlm::Ruta_Autoguardado()));
    ASSERT_EQ(copia.almacen.N, Dibujos.N);
    EXPECT_EQ(copia.almacen.D[static_cast<std::size_t>(plano)].Pt, en_curso);
    EXPECT_EQ(copia.almacen.D[static_cast<std::size_t>(nuevo)].Pt,
              Dibujos.D[static_cast<std::size_t>(nuevo)].Entidades().Pt);
    // The copy is the store but for the path it keeps in drawing 1.
    u_Velmora2 sin_ruta = copia.almacen;
    sin_ruta.D[1].OT = al_autoguardar.D[1].OT;
    EXPECT_TRUE(sin_ruta == al_autoguardar);
    guarda();
    como_antes("97aafba033ba999902074663fa32b045a3c015dd2b09cd51d4d113572cae35e2");
}

TEST_F(Almacen_Programa, DeshacerYRehacerElModeloTrasCambiarDeDibujo) {
    const std::int32_t plano = Dibujos.a;
    const std::int32_t nuevo = añade_planta(2);
    elige(plano);
    const u_Triangulos sin_modelo = Dibujo_Actual.Tr;
    vlm::test::responde<f_Tril>([](f_Tril& f) { f.Aceptar(); }, [] { orden("2611"); });
    ASSERT_GT(Dibujo_Actual.Tr.NoTri, 0);
    orden("2711");
    ASSERT_GT(Dibujo_Actual.Cv.NoCurvas, 0);
    const u_Triangulos modelo = Dibujo_Actual.Tr;
    const udt_Curvas curvas = Dibujo_Actual.Cv;
    orden("1831");
    EXPECT_EQ(Dibujo_Actual.Tr, modelo);  // the contours undone first
    EXPECT_NE(Dibujo_Actual.Cv.NoCurvas, curvas.NoCurvas);
    orden("1831");
    EXPECT_EQ(Dibujo_Actual.Tr, sin_modelo);
    EXPECT_EQ(Dibujos.D[static_cast<std::size_t>(plano)].Entidades().Tr, sin_modelo);
    sin_tercera_copia();
    // Redo brings the model back, and then its contour lines.
    orden("1832");
    orden("1832");
    EXPECT_EQ(Dibujo_Actual.Tr, modelo);
    EXPECT_EQ(Dibujo_Actual.Cv, curvas);
    sin_tercera_copia();
    const udt_Curvas rehechas = Dibujo_Actual.Cv;
    elige(nuevo);
    elige(plano);
    EXPECT_EQ(Dibujo_Actual.Tr, modelo);
    EXPECT_EQ(Dibujo_Actual.Cv, rehechas);
    guarda();
    como_antes("018e9d2c8db24947d5121c24d8bc239bf69bb2c0d25d3ed904e109aee058d2a2");
}

namespace {

// A vertex's 24 bytes as a work file holds them: X, Y, z.
std::string en_fichero(const T_vert0& v) {
    std::string s(24, '\0');
    std::memcpy(s.data(), &v.X, 8);
    std::memcpy(s.data() + 8, &v.Y, 8);
    std::memcpy(s.data() + 16, &v.z, 8);
    return s;
}
double nan_de_carga(std::uint64_t carga) { return std::bit_cast<double>(0x7FF8000000000000ULL | carga); }

}  // namespace

// Contour lines of a file made elsewhere need not lie at one height: read,
// drawn and saved again they keep every vertex bit for bit (0.0 beside
// -0.0, NaNs with their payloads), and the lines at one height hold it once.
TEST_F(Almacen_Programa, LasCurvasDeAlturasDistintasSeReabrenYGuardanTalCual) {
    struct Caso {
        const char* nombre;
        std::vector<T_vert0> v;
        bool una_altura;
    };
    const double nan1 = nan_de_carga(1), nan2 = nan_de_carga(2);
    const std::vector<Caso> casos = {
        {"una altura", {{1, 2, 100}, {3, 4, 100}, {5, 6, 100}}, true},
        {"alturas distintas", {{1, 2, 100}, {3, 4, 101.5}, {5, 6, 100}}, false},
        {"la última distinta", {{1, 2, 7}, {3, 4, 7}, {5, 6, 8}}, false},
        {"cero y menos cero", {{1, 2, 0.0}, {3, 4, -0.0}, {5, 6, 0.0}}, false},
        {"todas a menos cero", {{1, 2, -0.0}, {3, 4, -0.0}}, true},
        {"NaN de cargas distintas", {{1, 2, nan1}, {3, 4, nan2}}, false},
        {"un mismo NaN", {{1, 2, nan1}, {3, 4, nan1}, {5, 6, nan1}}, true},
        {"un vértice", {{1, 2, -5}}, true},
        {"sin vértices", {}, true},
    };
    añade_planta(0);
    udt_Curvas& cv = Dibujo_Actual.Cv;
    const auto n = static_cast<std::int32_t>(casos.size());
    cv.Cv.ReDim(n);  // line 0 stays undimensioned
    cv.NoCurvas = n;
    for (std::int32_t i = 0; i < n; ++i) {
        T_Curvado0& c = cv.Cv[static_cast<std::size_t>(i + 1)];
        c.Ver.assign(casos[static_cast<std::size_t>(i)].v);
        c.nVer = c.Ver.UBound();
        c.col = 3;
    }
    guarda();
    const std::string escrito = lee(obra);
    for (const Caso& k : casos) {
        std::string seguidos;
        for (const T_vert0& v : k.v) seguidos += en_fichero(v);
        EXPECT_NE(escrito.find(seguidos), std::string::npos) << k.nombre;
    }
    Carga_Velmora(obra, false);
    pinta();
    ASSERT_EQ(Dibujo_Actual.Cv.NoCurvas, n);
    EXPECT_FALSE(Dibujo_Actual.Cv.Cv[0].Ver.dimensioned());
    for (std::int32_t i = 0; i < n; ++i) {
        const Caso& k = casos[static_cast<std::size_t>(i)];
        const Vertices_Curva& ver = Dibujo_Actual.Cv.Cv[static_cast<std::size_t>(i + 1)].Ver;
        EXPECT_TRUE(ver.dimensioned()) << k.nombre;
        ASSERT_EQ(ver.size(), k.v.size()) << k.nombre;
        for (std::size_t j = 0; j < k.v.size(); ++j) EXPECT_EQ(en_fichero(ver[j]), en_fichero(k.v[j])) << k.nombre << j;
        EXPECT_EQ(ver.una_altura(), k.una_altura) << k.nombre;
        EXPECT_EQ(ver.bytes(), k.v.size() * (k.una_altura ? 16 : 24)) << k.nombre;
    }
    // Saved as a new file: the bytes it was read from.
    const std::string otra = obra + ".otra.vel";
    guion.ficheros.push_back(otra);
    orden("1203");
    EXPECT_TRUE(guion.ficheros.empty());
    EXPECT_EQ(lee(otra), escrito);
}

namespace {

// Contour vertices held in memory: the current drawing's and every stored
// record's own (a lent record holds none of its own).
std::size_t vertices_de(const udt_Curvas& c) {
    std::size_t n = 0;
    for (const T_Curvado0& l : c.Cv) n += l.Ver.size();
    return n;
}
std::size_t vertices_en_memoria() {
    std::size_t n = vertices_de(Dibujo_Actual.Cv);
    for (const u_Velmora1& r : Dibujos.D) n += vertices_de(r.Cv);
    return n;
}

}  // namespace

// "Guardar" on a drawing with contour lines: the saved drawing and the one on
// screen hold the lines once, as they hold the points and the model, while
// the file, a reopen and an undo see them as before.
TEST_F(Almacen_Programa, LasCurvasGuardadasSeTienenUnaSolaVez) {
    const auto planos = plano_con_modelo();
    const std::int32_t plano = planos.first, otro = planos.second;
    ASSERT_GT(Dibujo_Actual.Tr.NoTri, 0);
    orden("2711");
    ASSERT_GT(Dibujo_Actual.Cv.NoCurvas, 0);
    const udt_Curvas curvas = Dibujo_Actual.Cv;
    const std::size_t una_vez = vertices_de(curvas);
    ASSERT_GT(una_vez, 0u);
    struct Paso {
        const char* nombre;
        std::function<void()> hace;
        bool guarda;  // the step ends with "Guardar"
    };
    // An undo of the contours takes them from the drawing and its record
    // alike: the file saved then has none of them.
    const auto deshace = [&] {
        orden("1831");
        EXPECT_NE(Dibujo_Actual.Cv.NoCurvas, curvas.NoCurvas);
        guarda();
        const u_Velmora2 deshecho = Dibujos;
        EXPECT_EQ(deshecho.D[static_cast<std::size_t>(plano)].Cv, Dibujo_Actual.Cv);
        EXPECT_EQ(lee(obra), vlm::Bytes_Fichero_Vel(deshecho));
        orden("1832");
        guarda();
    };
    const Paso pasos[] = {
        {"Guardar", [&] { guarda(); }, true},
        {"Guardar otra vez", [&] { guarda(); }, true},
        {"deshecho, guardado y rehecho", deshace, true},
        {"a otro dibujo y vuelta", [&] { elige(otro); elige(plano); guarda(); }, true},
        {"reabierto", [&] { Carga_Velmora(obra, false); pinta(); }, false},
    };
    for (const Paso& p : pasos) {
        SCOPED_TRACE(p.nombre);
        p.hace();
        EXPECT_EQ(Dibujo_Actual.Cv, curvas);
        EXPECT_EQ(vertices_en_memoria(), una_vez);
        sin_tercera_copia();
        // The file holds the lines as a store of whole records encodes them.
        const u_Velmora2 entero = Dibujos;
        EXPECT_EQ(entero.D[static_cast<std::size_t>(plano)].Cv, curvas);
        if (p.guarda) {
            EXPECT_EQ(lee(obra), vlm::Bytes_Fichero_Vel(entero));
        }
    }
}

// The quiet switches of a command (there and back, as the road commands
// make them) bring the plan's lines back as 2711 made them, smoothed or
// not, whatever the contour window's smoothing setting has become since:
// only the window applies it.
TEST_F(Almacen_Programa, UnCambioCalladoDejaLasCurvasComoSeHicieron) {
    const auto planos = plano_con_modelo();
    const std::int32_t plano = planos.first, otro = planos.second;
    ASSERT_GT(Dibujo_Actual.Tr.NoTri, 0);
    std::size_t vertices[2] = {0, 0};
    for (const bool suavizadas : {false, true}) {
        SCOPED_TRACE(suavizadas ? "smoothed" : "straight");
        R_Grabar_un_dato_en_Win("MDT", "Curvado", "Alineacion", suavizadas ? 1 : 0);
        R_Grabar_un_dato_en_Win("MDT", "Curvado", "Segmentos", 5);
        orden("2711");
        const udt_Curvas hechas = Dibujo_Actual.Cv;
        ASSERT_GT(hechas.NoCurvas, 0);
        vertices[suavizadas] = vertices_de(hechas);
        R_Grabar_un_dato_en_Win("MDT", "Curvado", "Alineacion", suavizadas ? 0 : 1);
        M_Dibujo_Pon(otro, true);
        M_Dibujo_Pon(plano, true);
        ASSERT_EQ(Dibujos.a, plano);
        EXPECT_EQ(Dibujo_Actual.Cv, hechas);
    }
    EXPECT_GT(vertices[1], vertices[0]) << "the setting smooths what 2711 makes";
}

// Every setting the contour window gives the lines is in their record, and
// the quiet switches of a command make the held lines again from it: the
// range typed (not the model's), the intervals, the colours, the formation
// flag, the smoothing and its segments, each varied in turn from the
// window, while the window's own settings have moved on since.
TEST_F(Almacen_Programa, UnCambioCalladoRehaceLasCurvasConCadaAjusteConQueSeHicieron) {
    const std::int32_t plano = Dibujos.a;
    const std::int32_t otro = añade_planta(2);
    elige(plano);
    vlm::test::responde<f_Tril>([](f_Tril& f) { f.Aceptar(); }, [] { orden("2611"); });
    const auto& Tr = Dibujo_Actual.Tr;
    ASSERT_GT(Tr.NoTri, 0);
    double alta = -1e300, baja = 1e300;
    for (std::int32_t t = 0; t <= Tr.NoTri; ++t)
        for (const auto* v : {&Tr.V1, &Tr.V2, &Tr.V3}) {
            const double z = Dibujo_Actual.Pt.z[(*v)[t]];
            alta = std::max(alta, z), baja = std::min(baja, z);
        }
    ASSERT_GT(alta - baja, 4.0) << "a range that holds levels inside the model's";
    auto numero = [](double v) {
        char b[32];
        std::snprintf(b, sizeof b, "%.3f", v);
        return std::string(b);
    };
    using R = vlm::Servicio_Guionado::Respuesta_Prop;
    struct Caso {
        const char* que;
        R respuesta;
    };
    const Caso casos[] = {
        {"range", R{vlm::Cierre::Aceptar,
                    {{1, numero(std::floor(alta) - 1)}, {2, numero(std::ceil(baja) + 1)}, {8, "No"}}}},
        {"fine interval", R{vlm::Cierre::Aceptar, {{3, "0,5"}, {8, "No"}}}},
        {"master interval", R{vlm::Cierre::Aceptar, {{4, "2,5"}, {8, "No"}}}},
        {"colours", R{vlm::Cierre::Aceptar, {{8, "No"}}, {}, {{5, 255}, {6, 65280}}}},
        {"formation", R{vlm::Cierre::Aceptar, {{8, "Si"}}}},
        {"smoothed, 3 segments", R{vlm::Cierre::Aceptar, {{8, "No"}, {9, "Si"}, {10, "3"}}}},
        {"smoothed, 7 segments", R{vlm::Cierre::Aceptar, {{8, "No"}, {9, "Si"}, {10, "7"}}}},
        {"straight, 3 segments kept", R{vlm::Cierre::Aceptar, {{8, "No"}, {9, "No"}, {10, "3"}}}},
        {"range past the model's top",
         R{vlm::Cierre::Aceptar, {{1, numero(std::ceil(alta) + 3)}, {2, numero(std::ceil(baja) + 1)}, {8, "No"}}}},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.que);
        guion.propiedades.push_back(k.respuesta);
        orden("2711");
        ASSERT_TRUE(guion.propiedades.empty()) << "the window was not shown";
        const udt_Curvas hechas = Dibujo_Actual.Cv;
        ASSERT_GT(hechas.NoCurvas, 0);
        // The window's settings move on: smoothing, segments, formation
        // flipped, as another computation would leave them.
        R_Grabar_un_dato_en_Win("MDT", "Curvado", "Alineacion", hechas.Param.AlineaC != 0 ? 0 : 1);
        R_Grabar_un_dato_en_Win("MDT", "Curvado", "Segmentos", hechas.Param.segment == 5 ? 2 : 5);
        R_Grabar_un_dato_en_Win("MDT", "Curvado", "Formacion", hechas.Param.FormacC != 0 ? 0 : 1);
        M_Dibujo_Pon(otro, true);
        M_Dibujo_Pon(plano, true);
        ASSERT_EQ(Dibujos.a, plano);
        EXPECT_EQ(Dibujo_Actual.Cv.Param, hechas.Param);
        EXPECT_EQ(Dibujo_Actual.Cv.NoCurvas, hechas.NoCurvas);
        EXPECT_TRUE(Dibujo_Actual.Cv == hechas) << "the lines are not those 2711 made";
    }
}

// A work file whose model has a triangle the open's repair drops, with the
// contour lines made from it stored in the style that draws them: the
// repair takes the lines and the model's quick contours stand in, so the
// file saved after one open is the file saved after the next.
TEST_F(Almacen_Programa, AbrirYGuardarDosVecesDaLosMismosBytes) {
    const std::int32_t plano = Dibujos.a;
    vlm::test::responde<f_Tril>([](f_Tril& f) { f.Aceptar(); }, [] { orden("2611"); });
    orden("2711");
    ASSERT_GT(Dibujo_Actual.Cv.NoCurvas, 0);
    guarda();
    u_Velmora2 dañado = Dibujos;
    auto& r = dañado.D[static_cast<std::size_t>(plano)];
    ASSERT_TRUE(es_cierto(r.Cv.Param.Hecho));
    ASSERT_EQ(r.Pr.Tri.EstiloCurvas, 2);
    const std::int32_t triangulos = r.Tr.NoTri;
    ASSERT_GT(triangulos, 1);
    r.Tr.V2[1] = r.Tr.V1[1];  // two equal corners
    vlm::Escribe_Fichero_Vel(obra, dañado);

    Carga_Velmora(obra, false);
    pinta();
    EXPECT_EQ(Dibujo_Actual.Tr.NoTri, triangulos - 1);
    EXPECT_EQ(Dibujo_Actual.Cv.NoCurvas, 0);
    EXPECT_EQ(Dibujo_Actual.Tri.EstiloCurvas, 1);
    guarda();
    const std::string primera = lee(obra);
    Carga_Velmora(obra, false);
    pinta();
    guarda();
    const std::string segunda = lee(obra);
    EXPECT_TRUE(segunda == primera) << "the second save differs from the first (" << segunda.size() << " and "
                                    << primera.size() << " bytes)";
    EXPECT_EQ(Dibujo_Actual.Tri.EstiloCurvas, 1);
}

namespace {

// What a step of the store must leave: the drawing on screen, each record's
// entities and the current index.
struct Esperado {
    u_Velmora2 almacen;  // whole records, nothing lent
    u_Puntos actual;
};

// Every operation of the store from the same start: the plan of the example
// with an edit not yet stored, and a small second plan. None loses the edit
// or brings back what it replaced; afterwards the current drawing and its
// record are one copy (the record lends its arrays), and the file saved is
// byte for byte what the same store of whole records encodes.
struct Paso_Almacen {
    const char* nombre;
    std::function<void(Almacen_Programa&, std::int32_t plano, std::int32_t nuevo, Esperado&)> hace;
};

}  // namespace

TEST_F(Almacen_Programa, CadaOperacionDelAlmacenNoPierdeNiDevuelveEdiciones) {
    const std::string ejemplo = (std::filesystem::path(VLM_RECURSOS) / "Ejemplos" / "Parcela.vel").string();
    const std::vector<Paso_Almacen> pasos = {
        {"guardar", [](Almacen_Programa& f, std::int32_t, std::int32_t, Esperado&) { f.guarda(); }},
        {"cambiar a un dibujo pequeño y volver",
         [](Almacen_Programa& f, std::int32_t plano, std::int32_t nuevo, Esperado&) {
             f.elige(nuevo);
             f.elige(plano);
         }},
        {"guardar y reabrir",
         [](Almacen_Programa& f, std::int32_t, std::int32_t, Esperado&) {
             f.guarda();
             Carga_Velmora(f.obra, false);
             pinta();
         }},
        {"autoguardado", [](Almacen_Programa&, std::int32_t, std::int32_t, Esperado&) { Autoguardado_Graba(); }},
        {"deshacer un modelo",
         [](Almacen_Programa&, std::int32_t, std::int32_t, Esperado&) {
             vlm::test::responde<f_Tril>([](f_Tril& t) { t.Aceptar(); }, [] { orden("2611"); });
             ASSERT_GT(Dibujo_Actual.Tr.NoTri, 0);
             orden("1831");
         }},
        {"quitar el dibujo actual",
         [](Almacen_Programa& f, std::int32_t plano, std::int32_t, Esperado& e) {
             f.borra({plano});
             auto& S = e.almacen;
             for (std::int32_t i = plano; i < S.N; ++i)
                 S.D[static_cast<std::size_t>(i)] = std::move(S.D[static_cast<std::size_t>(i + 1)]);
             S.N -= 1;
             S.D.ReDimPreserve(S.N);
             e.actual = S.D[static_cast<std::size_t>(Dibujos.a)].Pt;
         }},
        {"duplicar y editar la copia",
         [](Almacen_Programa& f, std::int32_t plano, std::int32_t, Esperado& e) {
             f.menu(plano, "mn_arb_duplicar");
             ASSERT_EQ(Dibujos.a, Dibujos.N);
             Dibujo_Actual.Pt.z[1] += 3;  // in the copy only
             auto& S = e.almacen;
             S.N += 1;
             S.D.ReDimPreserve(S.N);
             S.D[static_cast<std::size_t>(S.N)] = S.D[static_cast<std::size_t>(plano)];
             S.D[static_cast<std::size_t>(S.N)].Pt = Dibujo_Actual.Pt;
             e.actual = Dibujo_Actual.Pt;
         }},
        {"sumar el otro dibujo",
         [](Almacen_Programa&, std::int32_t plano, std::int32_t nuevo, Esperado& e) {
             std::int16_t fuente = static_cast<std::int16_t>(nuevo);
             bool mdt = false;
             Sumar_Dibujo(fuente, mdt, true, false, false);
             const u_Puntos& antes = e.actual;
             const u_Puntos& suma = Dibujo_Actual.Pt;
             ASSERT_EQ(suma.nPtos, antes.nPtos + 3);
             for (std::int32_t i = 1; i <= antes.nPtos; ++i) {
                 ASSERT_EQ(suma.X[static_cast<std::size_t>(i)], antes.X[static_cast<std::size_t>(i)]) << i;
                 ASSERT_EQ(suma.Nmb[static_cast<std::size_t>(i)], antes.Nmb[static_cast<std::size_t>(i)]) << i;
             }
             EXPECT_EQ(suma.Nmb[static_cast<std::size_t>(antes.nPtos + 1)],
                       "A" + std::to_string(nuevo) + "_1");
             e.actual = suma;
             e.almacen.D[static_cast<std::size_t>(plano)].Pt = suma;
         }},
    };
    for (const auto& p : pasos) {
        SCOPED_TRACE(p.nombre);
        std::filesystem::copy_file(ejemplo, obra, std::filesystem::copy_options::overwrite_existing);
        Carga_Velmora(obra, false);
        pinta();
        const std::int32_t plano = Dibujos.a;
        const std::int32_t nuevo = añade_planta(3);
        elige(plano);
        Dibujo_Actual.Pt.X[1] += 0.5;
        Dibujo_Actual.Pt.Nmb[2] = "editado";
        Esperado e{Dibujos, Dibujo_Actual.Pt};
        ASSERT_EQ(e.almacen.D[static_cast<std::size_t>(plano)].Pt, Dibujo_Actual.Pt);
        ASSERT_FALSE(e.almacen.D[static_cast<std::size_t>(plano)].Prestado.activo());
        p.hace(*this, plano, nuevo, e);
        if (HasFatalFailure()) return;

        EXPECT_EQ(Dibujo_Actual.Pt, e.actual);
        ASSERT_EQ(Dibujos.N, e.almacen.N);
        for (std::int32_t i = 1; i <= Dibujos.N; ++i) {
            const Entidades_Ref r = vlm::Entidades_de(i);
            const u_Velmora1& q = e.almacen.D[static_cast<std::size_t>(i)];
            EXPECT_EQ(r.Pt, q.Pt) << i;
            EXPECT_EQ(r.Tr, q.Tr) << i;
            EXPECT_EQ(r.Cn, q.Cn) << i;
            EXPECT_EQ(r.TeX, q.TeX) << i;
        }
        // One copy: the current record lends its arrays and holds none.
        const u_Velmora1& actual = Dibujos.D[static_cast<std::size_t>(Dibujos.a)];
        EXPECT_EQ(vlm::modelo::Registro_Prestado(), &actual);
        EXPECT_EQ(actual.Pt, u_Puntos{});
        EXPECT_EQ(actual.Tr, u_Triangulos{});
        sin_tercera_copia();

        guarda();
        const u_Velmora2 entero = Dibujos;
        EXPECT_FALSE(entero.D[static_cast<std::size_t>(Dibujos.a)].Prestado.activo());
        EXPECT_TRUE(lee(obra) == vlm::Bytes_Fichero_Vel(entero));
        Carga_Velmora(obra, false);
        pinta();
        EXPECT_TRUE(Dibujos == entero);
        EXPECT_EQ(Dibujo_Actual.Pt, e.actual);
    }
}

TEST_F(Almacen_Programa, UnDibujoDeOtroFicheroDeObraSeAñadeAlProyecto) {
    // Another work file of the examples: its first drawing taken.
    const auto otra = carpeta.path() / "otra.vel";
    std::filesystem::copy_file(std::filesystem::path(VLM_RECURSOS) / "Ejemplos" / "Acotaciones.vel", otra);
    const std::int32_t antes = Dibujos.N;
    vlm::Servicio_Guionado::Respuesta_Prop que;
    que.elegidos[1] = 1;  // "1 - Un Dibujo"
    guion.propiedades.push_back(que);
    guion.ficheros.push_back(otra.string());
    vlm::Servicio_Guionado::Respuesta_Prop cual;
    cual.elegidos[3] = 1;
    guion.propiedades.push_back(cual);
    orden("1313");
    ASSERT_GE(guion.prop_pedidas.size(), 2u);
    EXPECT_EQ(guion.prop_pedidas[0].titulo, "Importar de Velmora (Vel):");
    EXPECT_EQ(guion.prop_pedidas[1].titulo, "Importar un Dibujo de Velmora (Vel):");
    EXPECT_TRUE(guion.prop_pedidas[1].grande);
    ASSERT_EQ(Dibujos.N, antes + 1);
    EXPECT_EQ(Dibujos.a, antes + 1);
    // Given up at the first question, nothing is asked further.
    vlm::Servicio_Guionado::Respuesta_Prop no;
    no.cierre = vlm::Cierre::Cancelar;
    guion.propiedades.push_back(no);
    const auto pedidos = guion.ficheros_pedidos.size();
    orden("1313");
    EXPECT_EQ(Dibujos.N, antes + 1);
    EXPECT_EQ(guion.ficheros_pedidos.size(), pedidos);
}

// The tree's delete question, the real message box: a letter typed on (the
// one the "Sí" button underlines, as a path typed into the tree would bring
// it) never answers it; only a click on "Sí" deletes.
TEST_F(Almacen_Programa, UnaLetraTecleadaNoContestaALaPreguntaDeBorrarDelArbol) {
    const std::int32_t nuevo = añade_planta(3);
    const std::int32_t n = Dibujos.N;
    elige(nuevo);
    auto* t = panel().TreeView1;
    t->setFocus();
    auto* guionado = vlm::platform::set_dialogos(nullptr);
    std::string pregunta;
    bool abierta = false;
    vlm::test::responde<QMessageBox>(
        [&](QMessageBox& b) {
            pregunta = b.text().toStdString();
            auto* si = b.button(QMessageBox::Yes);
            ASSERT_NE(si, nullptr);
            const QKeySequence letra = QKeySequence::mnemonic(si->text());
            ASSERT_FALSE(letra.isEmpty()) << si->text().toStdString();
            QTest::keyClick(&b, static_cast<Qt::Key>(letra[0].key()));
            // A button's shortcut clicks it after its animation.
            QTest::qWait(400);
            abierta = b.isVisible();
            if (abierta) b.button(QMessageBox::No)->click();
        },
        [&] {
            QTest::keyClick(t, Qt::Key_0);
            pinta();
        });
    vlm::platform::set_dialogos(guionado);
    EXPECT_NE(pregunta.find("borrar"), std::string::npos) << pregunta;
    EXPECT_TRUE(abierta);
    EXPECT_EQ(Dibujos.N, n);
}

// "Guardar como" from the file menu's row through the file dialog, the name
// typed into its name box: the dialog opens on the project's own file, chosen
// in its list, and the typed name is the one written (never a question about
// replacing the file the dialog had chosen). Into a folder whose name holds a
// blank and an ñ, then a second time in a row from there: each file holds
// the work, the title names it, and every file saved before keeps its bytes.
TEST_F(Almacen_Programa, GuardarComoDesdeElMenuEscribeElNombreTecleado) {
    const std::filesystem::path carpeta_nueva = carpeta.path() / "Obras del año 2";
    std::filesystem::create_directories(carpeta_nueva);
    // Any question shown inside the dialog is noted and answered "No", and
    // the dialog then closed, so a fault fails here instead of waiting.
    std::vector<std::string> preguntas;
    QTimer vigia;
    QObject::connect(&vigia, &QTimer::timeout, [&] {
        for (QWidget* v : QApplication::topLevelWidgets()) {
            auto* m = qobject_cast<QMessageBox*>(v);
            if (!m || !m->isVisible()) continue;
            preguntas.push_back(m->text().toStdString());
            m->done(QMessageBox::No);
            for (QWidget* d : QApplication::topLevelWidgets())
                if (auto* f = qobject_cast<QFileDialog*>(d); f && f->isVisible()) f->reject();
        }
    });
    vigia.start(100);
    std::vector<std::pair<std::filesystem::path, std::string>> guardados = {{std::filesystem::path(obra), lee(obra)}};
    for (const char* nombre : {"Obra de Peña.vel", "Otra obra 2.vel"}) {
        SCOPED_TRACE(nombre);
        const std::filesystem::path nueva = carpeta_nueva / nombre;
        Punto_crea(std::string("P ") + nombre, 10, 20, 30, "", 1);
        Haz_Dibujo_Actual();
        const std::int32_t puntos = Dibujo_Actual.Pt.nPtos;
        auto& p = *w->Paneles;
        p.Menu011_MenuP(1, 500);
        pinta();
        Ico1* como = entrada_visible(p.IcoM, "1203");
        ASSERT_NE(como, nullptr);
        en_el_dialogo_de_ficheros(nueva.string(), [como] { vlm::test::clic(como, Qt::LeftButton, {}, QPoint(3, 3)); });
        pinta();
        EXPECT_TRUE(preguntas.empty()) << preguntas.front();
        ASSERT_TRUE(std::filesystem::is_regular_file(nueva));
        EXPECT_EQ(vlm::Ruta_del_Titulo(), nueva.string());
        const vlm::Contenido_Vel c = vlm::Decodifica_Fichero_Vel(lee(nueva.string()));
        ASSERT_GE(c.almacen.D.UBound(), Dibujos.a);
        const auto& pt = c.almacen.D[static_cast<std::size_t>(Dibujos.a)].Entidades().Pt;
        ASSERT_EQ(pt.nPtos, puntos);
        EXPECT_EQ(pt.Nmb[static_cast<std::size_t>(puntos)], std::string("P ") + nombre);
        for (const auto& [ruta, bytes] : guardados) EXPECT_EQ(lee(ruta.string()), bytes) << ruta;
        guardados.emplace_back(nueva, lee(nueva.string()));
    }
}
