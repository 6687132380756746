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

// A command's start shows its icon on a grey rounded backing beside the
// prompt; Esc, or the command's own end, takes icon, backing and prompt off
// the view: the view looks as it did before the command.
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
        // The icon in its picture box, on the rounded backing that stands
        // a little out of it all round.
        ASSERT_EQ(w->imgIcon->parentWidget(), w->picImagen);
        ASSERT_TRUE(w->picImagen->isVisibleTo(w.get()));
        ASSERT_TRUE(w->imgIcon->isVisibleTo(w.get()));
        ASSERT_TRUE(w->Shape1->isVisibleTo(w.get()));
        ASSERT_FALSE(w->imgIcon->pixmap().isNull());
        // Box and backing where the hint's rule puts them beside the pointer
        // (630 x 540 and 555 x 465 twips at 15 twips a pixel).
        EXPECT_EQ(w->picImagen->geometry(), QRect(p.x() + 29, p.y() - 45, 37, 31));
        EXPECT_EQ(w->Shape1->geometry(), QRect(p.x() + 25, p.y() - 48, 42, 36));
        const QImage vista = area->grab().toImage();
        const QColor gris = w->Shape1->palette().color(QPalette::Window);
        // The backing's band left of the box shows its fill; its corners
        // are rounded off, the view showing there as it did before.
        int banda = 0;
        for (int y = p.y() - 40; y < p.y() - 20; ++y)
            for (int x = p.x() + 26; x < p.x() + 28; ++x) banda += vista.pixelColor(x, y) == gris;
        EXPECT_GT(banda, 30);
        for (const QPoint esquina : {QPoint(26, -47), QPoint(65, -47), QPoint(26, -14), QPoint(65, -14)}) {
            SCOPED_TRACE(esquina.x() * 1000 + esquina.y());
            EXPECT_EQ(vista.pixel(p + esquina), sin_orden.pixel(p + esquina));
        }
        // The icon's own picture, in the middle of the box.
        const QImage icono_img = w->imgIcon->pixmap().toImage().convertToFormat(QImage::Format_ARGB32);
        const QPoint o = w->picImagen->pos() + w->imgIcon->pos();
        int iguales = 0, opacos = 0;
        for (int y = 0; y < icono_img.height(); ++y)
            for (int x = 0; x < icono_img.width(); ++x) {
                if (qAlpha(icono_img.pixel(x, y)) < 255) continue;
                ++opacos;
                iguales += vista.pixel(o + QPoint(x, y)) == icono_img.pixel(x, y);
            }
        EXPECT_GT(opacos, 0);
        EXPECT_GT(iguales, opacos * 9 / 10);
        EXPECT_NE(area->grab().toImage(), sin_orden);
        QTest::keyClick(area, Qt::Key_Escape);
        pinta();
        EXPECT_TRUE(vlm::ordenes::interaccion().Orden_Actual.empty());
        EXPECT_FALSE(w->labInforma->isVisibleTo(w.get()));
        EXPECT_FALSE(w->picImagen->isVisibleTo(w.get()));
        EXPECT_FALSE(w->imgIcon->isVisibleTo(w->picImagen));
        EXPECT_FALSE(w->Shape1->isVisibleTo(w.get()));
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
    EXPECT_FALSE(w->Shape1->isVisibleTo(w.get()));
}

// Near the view's right edge the tip moves left so that its prompt reads
// whole; away from the edge it keeps beside the pointer. Swept across the
// edge for a long and a short prompt, the tip's right end never passes the
// view and it never jumps more than the rule's margin.
TEST_F(Programa, LaPistaCabeEnLaVistaJuntoASuBordeDerecho) {
    auto* area = w->draw;
    for (const char* n : {"3021", "2612"}) {
        SCOPED_TRACE(n);
        orden(n);
        int antes = -1;
        for (int x = area->width() - 400; x < area->width(); x += 3) {
            SCOPED_TRACE(x);
            const QPoint p(x, 200);
            mueve(area, p + QPoint(1, 0));
            mueve(area, p);
            ASSERT_TRUE(w->labInforma->isVisibleTo(w.get()));
            ASSERT_TRUE(w->picImagen->isVisibleTo(w.get()));
            const QRect l = w->labInforma->geometry(), i = w->picImagen->geometry(), s = w->Shape1->geometry();
            EXPECT_LE(l.right(), area->width() - 1);
            EXPECT_GE(s.left(), 0);
            // Icon, then prompt, in the order and gap the rule gives them.
            EXPECT_EQ(i.left() - s.left(), 4);
            EXPECT_EQ(l.left(), i.left() + i.width() + 6);
            EXPECT_EQ(i.top(), 200 - 45);
            // Going right it moves left only by the rule's margin, where
            // it leaves the pointer for the edge.
            EXPECT_GE(i.left(), antes - 10);
            antes = i.left();
        }
        QTest::keyClick(area, Qt::Key_Escape);
        pinta();
    }
}
