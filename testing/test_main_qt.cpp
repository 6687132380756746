#include <gtest/gtest.h>

#include <QApplication>
#include <QFont>
#include <QSettings>
#include <clocale>
#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <filesystem>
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
    // once, as the application starts, and has no call to set it.
    if (!vlm::test::escala_pantalla().empty()) setenv("QT_SCALE_FACTOR", vlm::test::escala_pantalla().c_str(), 1);
    // Qt's own dialogs everywhere, whatever the desktop: tests answer their
    // widgets directly.
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    QApplication app(argc, argv);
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
