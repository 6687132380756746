// Windows under a real window manager (Xvfb with openbox): a window opens
// where it was closed, round after round, whether it was left with its own
// button or with Esc. The offscreen platform has no frames, so the test binary
// runs itself again on an X server of its own with openbox managing it.
#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QProcess>
#include <QPushButton>
#include <QTest>

#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <utility>
#include <string>
#include <thread>
#include <vector>

#include "app/project/f_ASCII_ex.h"
#include "libs/Vlm4_Dxf_e/f_Dxf_e.h"
#include "app/shell/tests/programa_comun.h"
#include "vlm_test/modal.h"
#include "vlm_test/programa.h"

namespace {

namespace fs = std::filesystem;

bool es_hijo() { return std::getenv("VLM_PRUEBA_GESTOR") != nullptr; }

using Ventanas_Gestor = Programa_Fixture;

// The frame's top-left on the screen once the window manager has framed it.
QPoint marco(QWidget& w) {
    // Framed when the frame stands outside the client area; then settled
    // when two looks 100 ms apart agree.
    for (int i = 0; i < 800 && w.frameGeometry().topLeft() == w.geometry().topLeft(); ++i) QTest::qWait(25);
    QPoint antes(-1, -1);
    for (int i = 0; i < 30 && w.frameGeometry().topLeft() != antes; ++i) {
        antes = w.frameGeometry().topLeft();
        QTest::qWait(100);
    }
    EXPECT_NE(w.frameGeometry().topLeft(), w.geometry().topLeft()) << "never framed";
    return w.frameGeometry().topLeft();
}

// Five rounds of a window, each closed by its own button (what it does
// answered) or by Esc; the frame's place on the screen every round. `antes`
// readies the file dialogs of a round.
template <class Ventana>
std::vector<QPoint> rondas(bool con_boton, const char* orden_, const std::function<void(Ventana&)>& boton,
                           const std::function<void()>& antes = [] {}) {
    std::vector<QPoint> vistos;
    for (int r = 0; r < 5; ++r) {
        antes();
        vlm::test::responde<Ventana>(
            [&](Ventana& f) {
                vistos.push_back(marco(f));
                if (con_boton) {
                    boton(f);
                } else {
                    // The window's own keys count when no control holds the focus.
                    f.setFocus();
                    QTest::keyClick(&f, Qt::Key_Escape);
                }
            },
            [&] { Programa_Fixture::orden(orden_); });
    }
    return vistos;
}

// The point export (its own place key) and the DXF export (the shared
// placement routines; its file is asked before it opens) open where they
// were closed, round after round.
TEST_F(Ventanas_Gestor, CadaVentanaAbreDondeSeCerro) {
    if (!es_hijo()) GTEST_SKIP() << "run under the window manager by Ventanas_Con_Gestor";
    {
        // The window manager may still be starting: a window of the test's
        // own is framed first, so every round is measured framed.
        QWidget prueba;
        prueba.resize(100, 100);
        prueba.show();
        for (int i = 0; i < 4 && prueba.frameGeometry().topLeft() == prueba.geometry().topLeft(); ++i) {
            prueba.hide();
            prueba.show();
            marco(prueba);
        }
        ASSERT_NE(prueba.frameGeometry().topLeft(), prueba.geometry().topLeft()) << "no window manager";
    }
    for (const bool con_boton : {true, false}) {
        SCOPED_TRACE(con_boton ? "closed by its button" : "closed by Esc");
        const auto txt = (carpeta.path() / "puntos.txt").string(), dxf = (carpeta.path() / "dibujo.dxf").string();
        const std::vector<std::pair<const char*, std::vector<QPoint>>> ventanas = {
            {"1414", rondas<f_ASCII_ex>(con_boton, "1414", [](f_ASCII_ex& f) { f.Orden(0); },
                                        [&] {
                                            if (con_boton) guion.ficheros.push_back(txt);
                                        })},
            {"1411", rondas<f_Dxf_e>(con_boton, "1411", [](f_Dxf_e& f) { f.cmdDatosaceptar->click(); },
                                     [&] { guion.ficheros.push_back(dxf); })},
        };
        for (const auto& [orden_, vistos] : ventanas) {
            ASSERT_EQ(vistos.size(), 5u) << orden_;
            for (std::size_t k = 1; k < vistos.size(); ++k)
                EXPECT_EQ(vistos[k], vistos[0]) << orden_ << " round " << k << ": " << vistos[k].x() << ","
                                                << vistos[k].y() << " after " << vistos[0].x() << "," << vistos[0].y();
        }
    }
}

// An X server and openbox of the test's own, and this binary run again on
// them for the tests above.
TEST(Ventanas_Con_Gestor, LasVentanasAbrenDondeSeCerraron) {
    if (es_hijo()) GTEST_SKIP();
    for (const char* p : {"/usr/bin/Xvfb", "/usr/bin/openbox"})
        if (!fs::exists(p)) GTEST_SKIP() << p << " missing: scripts/setup.sh installs it";
    auto entorno = [&](std::vector<std::string> extra) {
        QStringList l;
        for (const auto& v : vlm::test::entorno_del_hijo()) l << QString::fromStdString(v);
        for (const auto& v : extra) l << QString::fromStdString(v);
        return l;
    };
    struct Para {
        QProcess& p;
        ~Para() {
            p.terminate();
            if (!p.waitForFinished(3000)) p.kill(), p.waitForFinished(3000);
        }
    };
    // The server picks a free display and writes its number once it takes
    // connections: on a loaded machine the socket is there some time before.
    QProcess x, wm;
    x.setEnvironment(entorno({}));
    x.start("/usr/bin/Xvfb", {"-displayfd", "1", "-screen", "0", "1280x1024x24", "-nolisten", "tcp"});
    ASSERT_TRUE(x.waitForStarted());
    Para para_x{x};
    QByteArray numero;
    for (int i = 0; i < 600 && !numero.contains('\n') && x.state() == QProcess::Running; ++i)
        if (x.waitForReadyRead(100)) numero += x.readAllStandardOutput();
    ASSERT_TRUE(numero.contains('\n')) << "Xvfb gave no display";
    const std::string pantalla = ":" + numero.trimmed().toStdString();
    // openbox, started again should it end before it manages the screen.
    wm.setEnvironment(entorno({"DISPLAY=" + pantalla}));
    Para para_wm{wm};
    for (int intento = 0; intento < 5; ++intento) {
        wm.start("/usr/bin/openbox", {});
        ASSERT_TRUE(wm.waitForStarted());
        if (!wm.waitForFinished(1500)) break;
    }
    ASSERT_EQ(wm.state(), QProcess::Running) << "openbox did not stay up";
    // A window the manager never framed says nothing of where the program
    // put it (the manager, not the window, was late): that run is made again.
    vlm::test::Ejecucion r;
    for (int intento = 0; intento < 3; ++intento) {
        r = vlm::test::ejecuta({fs::read_symlink("/proc/self/exe").string(), "--gtest_filter=Ventanas_Gestor.*"},
                               vlm::test::opciones()
                                   .entorno("DISPLAY=" + pantalla)
                                   .entorno("QT_QPA_PLATFORM=xcb")
                                   .entorno("VLM_PRUEBA_GESTOR=1")
                                   // The X client libraries keep what they allocate to the end.
                                   .entorno("ASAN_OPTIONS=detect_leaks=0")
                                   .limite(240));
        if (r.salida.find("never framed") == std::string::npos) break;
    }
    EXPECT_EQ(r.estado, 0) << r.salida;
    EXPECT_NE(r.salida.find("[  PASSED  ]"), std::string::npos) << r.salida;
}

}  // namespace
