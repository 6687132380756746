#include <gtest/gtest.h>

#include <QProgressBar>

#include "platform/progress/progreso_qt.h"

TEST(BarraProgreso, AdaptadorQtPasaLasPropiedadesAlWidget) {
    QProgressBar w;
    vlm::platform::BarraProgresoQt b(&w);
    b.set_min(0);
    b.set_max(101);
    b.set_Value(7);
    EXPECT_EQ(w.minimum(), 0);
    EXPECT_EQ(w.maximum(), 101);
    EXPECT_EQ(w.value(), 7);
    b.set_max(1e12);  // beyond an int: clamped for the widget, kept as given
    EXPECT_EQ(w.maximum(), INT_MAX);
    EXPECT_EQ(b.max(), 1e12);
}

// Expects that no bar is installed on entry, so a test that leaves one behind breaks this one.
TEST(BarraProgreso, InstalarYQuitar) {
    using namespace vlm::platform;
    EXPECT_EQ(barra_progreso(), nullptr);
    BarraProgresoMemoria m;
    set_barra_progreso(&m);
    EXPECT_EQ(barra_progreso(), &m);
    // The bar is not owned: it must be uninstalled before `m` leaves scope, or the installed
    // pointer would dangle.
    set_barra_progreso(nullptr);
    EXPECT_EQ(barra_progreso(), nullptr);
}
