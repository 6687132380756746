#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFont>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <QSettings>
#include <clocale>
#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "vlm_test/pantalla.h"
#include "vlm_test/support.h"

namespace {

// Qt reads the platform's arguments as Latin-1: a configuration file under a
// folder named with other letters is named by its path from the working
// folder, which leaves the common part of both out.
std::string ruta_para_qt(const std::string& ruta) {
    const auto ascii = [](const std::string& t) {
        return std::all_of(t.begin(), t.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    };
    if (ascii(ruta)) return ruta;
    std::error_code ec;
    const std::string relativa = std::filesystem::relative(ruta, ec).string();
    return !ec && !relativa.empty() && ascii(relativa) ? relativa : ruta;
}

// A message box nobody answers: a test whose code shows one it did not script
// (a refusal it did not expect) would wait on it until the run is cut short.
// Left open a minute, far longer than any scripted answer takes, it fails the
// test and is closed, so the test ends and says why.
void vigila_mensajes_sin_respuesta(int limite_ms) {
    auto* t = new QTimer(qApp);
    auto visto = std::make_shared<QPointer<QMessageBox>>();
    auto desde = std::make_shared<qint64>(0);
    auto reloj = std::make_shared<QElapsedTimer>();
    reloj->start();
    QObject::connect(t, &QTimer::timeout, qApp, [=] {
        auto* caja = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!caja) {
            *visto = nullptr;
            return;
        }
        if (visto->data() != caja) {
            *visto = caja;
            *desde = reloj->elapsed();
            return;
        }
        if (reloj->elapsed() - *desde < limite_ms) return;
        ADD_FAILURE() << "a message box nobody answered stayed open " << limite_ms / 1000 << " s: \""
                      << caja->windowTitle().toStdString() << "\" " << caja->text().toStdString();
        *visto = nullptr;
        caja->done(QMessageBox::Cancel);
        if (caja->isVisible()) caja->hide();
    });
    t->start(250);
}

}  // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    // A binary's own screen, on the offscreen platform only.
    const char* plataforma = std::getenv("QT_QPA_PLATFORM");
    if (!vlm::test::pantalla_offscreen().empty() && plataforma && std::string(plataforma) == "offscreen")
        setenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + ruta_para_qt(vlm::test::pantalla_offscreen())).c_str(), 1);
    testing::InitGoogleTest(&argc, argv);
    vlm::test::init_process_environment();
    // A binary's own scale, set after the desktop's was cleared: Qt reads it
    // once, as the application starts, and has no call to set it. A run may
    // ask for another (VLM_PRUEBAS_ESCALA_PANTALLA=1.5, as a high-DPI desktop
    // scales): the same tests at that scale, on whatever screen they run.
    std::string escala = vlm::test::escala_pantalla();
    if (const char* e = std::getenv("VLM_PRUEBAS_ESCALA_PANTALLA")) {
        double k = 0;
        const std::string_view t(e);
        const auto [fin, error] = std::from_chars(t.data(), t.data() + t.size(), k);
        if (error != std::errc() || fin != t.data() + t.size() || !(k >= 1 && k <= 4)) {
            std::fprintf(stderr, "VLM_PRUEBAS_ESCALA_PANTALLA=%s is no scale from 1 to 4\n", e);
            return 2;
        }
        escala = std::string(t);
    }
    if (!escala.empty()) setenv("QT_SCALE_FACTOR", escala.c_str(), 1);
    // Qt's own dialogs everywhere, whatever the desktop: tests answer their
    // widgets directly.
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    QApplication app(argc, argv);
    {
        int limite_ms = 60000;
        if (const char* e = std::getenv("VLM_PRUEBAS_MENSAJE_SIN_RESPUESTA_MS"))
            limite_ms = std::max(1000, std::atoi(e));
        vigila_mensajes_sin_respuesta(limite_ms);
    }
    // QApplication resets the C locale from the environment; put the
    // decimal-comma locale back so that leaks still show.
    vlm::test::init_process_environment();
    // VLM_PRUEBAS_ESCALA_FUENTE=1.2: the default font that much larger, as a
    // desktop with a wider face or a larger size gives it.
    if (const char* e = std::getenv("VLM_PRUEBAS_ESCALA_FUENTE")) {
        // Read whatever the locale's decimal mark.
        double k = 0;
        const std::string_view t(e);
        const auto [fin, error] = std::from_chars(t.data(), t.data() + t.size(), k);
        if (error == std::errc() && fin == t.data() + t.size() && k > 0.5 && k < 4) {
            QFont f = QApplication::font();
            f.setPointSizeF(f.pointSizeF() * k);
            QApplication::setFont(f);
        }
    }
    // Qt's own settings (its file dialog's state) follow each test's profile,
    // until the process ends: the process's profile goes after Qt does.
    vlm::test::FreshProfile::al_cambiar([](const char* carpeta) {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, QString::fromLocal8Bit(carpeta));
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, QString::fromLocal8Bit(carpeta));
    });
    std::atexit([] { vlm::test::FreshProfile::al_cambiar(nullptr); });
    return RUN_ALL_TESTS();
}
