/*
 * Sends hand-made wheel events to small widgets and checks who receives them: the control through
 * its signal, or the widget through its own counter. The cases cover switching on and off, two
 * controls wanting the same window, and either side being destroyed first. Widgets need a
 * QApplication to exist before they are built.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QSignalSpy>
#include <QWheelEvent>

#include "libs/Vlm4_MWheel1/MWheel0.h"

namespace {
// A widget that counts the wheel turns it handles itself.
class Ventana : public QWidget {
public:
    int propias = 0;

protected:
    void wheelEvent(QWheelEvent* e) override {
        ++propias;
        e->accept();
    }
};

void rueda(QWidget& w, int delta, Qt::KeyboardModifiers mod = Qt::NoModifier, Qt::MouseButtons b = Qt::NoButton,
           QPointF global = {-50, 20}) {
    // sendEvent delivers before it returns, so the counts can be checked right afterwards without
    // an event loop. The pixel delta stays null; the control reads only the angle delta.
    QWheelEvent e(QPointF(5, 5), global, QPoint(), QPoint(0, delta), b, mod, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&w, &e);
}
}  // namespace

TEST(MWheel0, CapturaYLiberacion) {
    Ventana v;
    MWheel0 m;
    QSignalSpy spy(&m, &MWheel0::WheelScroll1);
    EXPECT_FALSE(m.EnableWheel1());  // nothing set
    m.setHWndCapture1(&v);
    ASSERT_TRUE(m.EnableWheel1());
    ASSERT_TRUE(m.EnableWheel1());  // twice: still one filter
    rueda(v, 120);
    rueda(v, -120, Qt::ControlModifier);
    rueda(v, 240, Qt::ShiftModifier, Qt::LeftButton);
    ASSERT_EQ(spy.count(), 3);
    EXPECT_EQ(spy[0][1].toInt(), 120);
    EXPECT_EQ(spy[0][0].toInt(), 0);
    // A negative X, as on a screen left of the primary one, has to come through with its sign.
    EXPECT_FLOAT_EQ(spy[0][2].toFloat(), -50.f);
    EXPECT_EQ(spy[1][1].toInt(), -120);
    EXPECT_EQ(spy[1][0].toInt(), 8);
    // Left button 1 plus Shift key 4.
    EXPECT_EQ(spy[2][0].toInt(), 5);
    EXPECT_EQ(v.propias, 0);
    m.DisableWheel1();
    rueda(v, 120);
    EXPECT_EQ(spy.count(), 3);
    EXPECT_EQ(v.propias, 1);
}

TEST(MWheel0, SegundaCapturaRechazadaYFiltroQuitadoAlIrse) {
    Ventana v, otra;
    MWheel0 a;
    a.setHWndCapture1(&v);
    ASSERT_TRUE(a.EnableWheel1());
    {
        MWheel0 b;
        b.setHWndCapture1(&v);
        EXPECT_FALSE(b.EnableWheel1());
        QSignalSpy sb(&b, &MWheel0::WheelScroll1);
        rueda(v, 120);
        // The refused control installed no filter, so it reports nothing of a turn on v.
        EXPECT_EQ(sb.count(), 0);
        b.setHWndCapture1(&otra);
        EXPECT_TRUE(b.EnableWheel1());
        rueda(otra, 120);
        EXPECT_EQ(sb.count(), 1);
    }
    // b went with its capture on: the other window handles its wheel again.
    rueda(otra, 120);
    EXPECT_EQ(otra.propias, 1);
    {
        auto* c = new MWheel0;
        c->setHWndCapture1(&v);
        EXPECT_FALSE(c->EnableWheel1());
        // c never captured v, so its destructor must leave a's map entry and filter alone; the
        // single report below shows that a is still on.
        delete c;
    }
    QSignalSpy sa(&a, &MWheel0::WheelScroll1);
    rueda(v, 120);
    EXPECT_EQ(sa.count(), 1);
}

TEST(MWheel0, LaVentanaSeVaAntes) {
    MWheel0 a, b;
    auto* v = new Ventana;
    a.setHWndCapture1(v);
    ASSERT_TRUE(a.EnableWheel1());
    delete v;
    EXPECT_FALSE(a.WheelEnabled());
    a.DisableWheel1();  // nothing left to release
    Ventana otra;
    b.setHWndCapture1(&otra);
    EXPECT_TRUE(b.EnableWheel1());
}
