// The windows' tests on a desktop the program's default window fits, the
// smallest one it is made for: a 1024 x 768 screen at 96 DPI (the offscreen
// platform's own is 800 x 800, narrower than the main window).
#include <gtest/gtest.h>

#include <QApplication>
#include <cstdlib>
#include <string>

#include "vlm_test/support.h"

int main(int argc, char** argv) {
    const char* plataforma = std::getenv("QT_QPA_PLATFORM");
    if (!plataforma || std::string(plataforma) == "offscreen")
        setenv("QT_QPA_PLATFORM", "offscreen:configfile=" VLM_PANTALLA, 1);
    testing::InitGoogleTest(&argc, argv);
    vlm::test::init_process_environment();
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    QApplication app(argc, argv);
    vlm::test::init_process_environment();
    return RUN_ALL_TESTS();
}
