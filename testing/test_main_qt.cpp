#include <gtest/gtest.h>

#include <QApplication>
#include <clocale>
#include <cstdlib>

#include "vlm_test/support.h"

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    testing::InitGoogleTest(&argc, argv);
    vlm::test::init_process_environment();
    QApplication app(argc, argv);
    // QApplication resets the C locale from the environment; put the
    // decimal-comma locale back so that leaks still show.
    vlm::test::init_process_environment();
    return RUN_ALL_TESTS();
}
