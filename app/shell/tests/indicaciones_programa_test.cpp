// The step hint of an interactive command beside the pointer: the prompt of
// its first step, readable over the view, and gone with the command.
#include <QApplication>
#include <QCursor>
#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QTest>

#include <map>
#include <utility>

#include "app/commands/motor/estado_interaccion.h"
#include "app/shell/tests/programa_comun.h"

namespace {

using Programa = Programa_Fixture;

// The middle of the first side of the example's boundary polyline, in
// world units and on the view.
std::pair<double, double> mitad_del_lindero() {
    const auto& d = Dibujo_Actual;
    const auto& c = d.Cn.Cn[1];
    const auto a = static_cast<std::size_t>(c.Ver[1]), b = static_cast<std::size_t>(c.Ver[2]);
    return {(d.Pt.X[a] + d.Pt.X[b]) / 2, (d.Pt.Y[a] + d.Pt.Y[b]) / 2};
}
QPoint sobre_el_lindero() {
    const auto [x, y] = mitad_del_lindero();
    return {vlm::Pantalla_X(x), vlm::Pantalla_Y(y)};
}

void mueve(QWidget* area, QPoint p) {
    QCursor::setPos(area->mapToGlobal(p));
    QMouseEvent e(QEvent::MouseMove, p, area->mapToGlobal(p), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(area, &e);
    Programa_Fixture::pinta();
}

}  // namespace

// Each command that asks for a polyline (or, 3024, a point) shows its
// first prompt beside the pointer, in white on dark blue over the view.
TEST_F(Programa, LasOrdenesQuePidenUnaPolilineaMuestranSuIndicacion) {
    ASSERT_GE(Dibujo_Actual.Cn.NoPoli, 1);
    const std::map<std::string, std::string> casos = {
        {"3021", "Señala una polilínea..."}, {"3022", "Señala una polilínea..."},
        {"3023", "Señala una polilínea..."}, {"3024", "Señala un punto existente..."},
        {"3071", "Señala una polilínea..."}, {"3161", "Señala una polilínea..."},
        {"3163", "Señala polilínea de contorno..."}, {"3164", "Señala polilínea de contorno..."},
        {"5301", "Señala una polilínea..."}, {"5305", "Señala una polilínea..."},
    };
    auto* area = w->draw;
    for (const auto& [n, indicacion] : casos) {
        SCOPED_TRACE(n);
        orden(n.c_str());
        ASSERT_FALSE(vlm::ordenes::interaccion().Orden_Actual.empty());
        mueve(area, sobre_el_lindero() + QPoint(1, 0));
        mueve(area, sobre_el_lindero());
        QLabel* l = w->labInforma;
        EXPECT_EQ(l->text().trimmed().toStdString(), indicacion);
        ASSERT_TRUE(l->isVisibleTo(w.get()));
        // What the view shows where the label is: its dark blue ground with
        // white letters.
        const QImage img = area->grab(l->geometry()).toImage();
        int azul = 0, blanco = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) {
                const QColor c = img.pixelColor(x, y);
                if (c == QColor(0, 0, 128)) ++azul;
                if (c.red() > 200 && c.green() > 200 && c.blue() > 200) ++blanco;
            }
        EXPECT_GT(azul, img.width() * img.height() / 3);
        EXPECT_GT(blanco, 10);
        QTest::keyClick(area, Qt::Key_Escape);
        pinta();
    }
}

// Esc, or a command's own end, takes its icon and prompt off the view: the
// view looks as it did before the command.
TEST_F(Programa, LaPistaSeVaConLaOrden) {
    auto* area = w->draw;
    const QPoint p = sobre_el_lindero() + QPoint(0, 30);
    mueve(area, p + QPoint(1, 0));
    mueve(area, p);
    const QImage sin_orden = area->grab().toImage();
    for (const char* n : {"3021", "2612"}) {
        SCOPED_TRACE(n);
        orden(n);
        mueve(area, p + QPoint(1, 0));
        mueve(area, p);
        ASSERT_TRUE(w->picImagen->isVisibleTo(w.get()));
        EXPECT_NE(area->grab().toImage(), sin_orden);
        QTest::keyClick(area, Qt::Key_Escape);
        pinta();
        EXPECT_TRUE(vlm::ordenes::interaccion().Orden_Actual.empty());
        EXPECT_FALSE(w->labInforma->isVisibleTo(w.get()));
        EXPECT_FALSE(w->picImagen->isVisibleTo(w.get()));
        // The pointer moved off and back, as the cross-hair follows it.
        mueve(area, p + QPoint(1, 0));
        mueve(area, p);
        EXPECT_EQ(area->grab().toImage(), sin_orden);
    }
    // 3022 ends by itself once the polyline is copied.
    orden("3022");
    mueve(area, sobre_el_lindero());
    const auto [x, y] = mitad_del_lindero();
    clic(*w, x, y);
    EXPECT_TRUE(vlm::ordenes::interaccion().Orden_Actual.empty());
    mueve(area, p);
    EXPECT_FALSE(w->labInforma->isVisibleTo(w.get()));
    EXPECT_FALSE(w->picImagen->isVisibleTo(w.get()));
}
