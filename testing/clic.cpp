/*
 * Sends test clicks only where a user's pointer could land. Clicks go through envia, which asks
 * bajo_el_puntero for the widget on top at that place; a hidden, covered or out-of-range target
 * fails the running test with the reason and receives nothing. Menu entries take the same path
 * once their rectangle is found.
 */
#include "vlm_test/clic.h"

#include <gtest/gtest.h>

#include <QMenu>
#include <QWidget>

namespace vlm::test {

namespace {

std::string nombre(const QWidget* w) {
    if (!w) return "nothing";
    std::string s = w->metaObject()->className();
    if (!w->objectName().isEmpty()) s += " \"" + w->objectName().toStdString() + "\"";
    const QRect g = w->geometry();
    s += " at " + std::to_string(g.x()) + "," + std::to_string(g.y()) + " " + std::to_string(g.width()) + " x " +
         std::to_string(g.height());
    if (!w->isWindow()) {
        // geometry() is relative to the parent, so the place within the window is added to locate
        // a nested control in the message.
        const QPoint o = w->mapTo(w->window(), QPoint(0, 0));
        s += " (" + std::to_string(o.x()) + "," + std::to_string(o.y()) + " in its window)";
    }
    return s;
}

enum class Accion { Clic, Doble, Pulsa, Suelta };

bool envia(Accion a, QWidget* w, Qt::MouseButton boton, Qt::KeyboardModifiers teclas, QPoint sitio) {
    if (!w) {
        ADD_FAILURE() << "a click on a control that is not there";
        return false;
    }
    // A null QPoint is (0, 0), so that place stands for the centre and not for the corner pixel.
    if (sitio.isNull()) sitio = w->rect().center();
    std::string motivo;
    QWidget* destino = bajo_el_puntero(w, sitio, &motivo);
    if (!destino) {
        ADD_FAILURE() << "the user cannot click " << nombre(w) << " at " << sitio.x() << "," << sitio.y() << ": "
                      << motivo;
        return false;
    }
    // The event goes to the widget on top, which may be a child of w, so the place is restated in
    // its coordinates: 50,10 in w is 10,5 in a child standing at 40,5.
    const QPoint p = destino->mapFrom(w, sitio);
    switch (a) {
        case Accion::Clic: QTest::mouseClick(destino, boton, teclas, p); break;
        case Accion::Doble: QTest::mouseDClick(destino, boton, teclas, p); break;
        case Accion::Pulsa: QTest::mousePress(destino, boton, teclas, p); break;
        case Accion::Suelta: QTest::mouseRelease(destino, boton, teclas, p); break;
    }
    return true;
}

}  // namespace

QWidget* bajo_el_puntero(QWidget* w, QPoint sitio, std::string* motivo) {
    const auto no = [&](const std::string& m) -> QWidget* {
        if (motivo) *motivo = m;
        return nullptr;
    };
    if (!w) return no("no control");
    if (sitio.isNull()) sitio = w->rect().center();
    if (!w->isVisible()) return no("it is not shown");
    if (!w->rect().contains(sitio)) return no("the place is outside it");
    QWidget* ventana = w->window();
    const QPoint en_ventana = w->mapTo(ventana, sitio);
    if (!ventana->rect().contains(en_ventana)) return no("the place is outside its window " + nombre(ventana));
    QWidget* arriba = ventana->childAt(en_ventana);
    if (!arriba) arriba = ventana;  // the window's own surface
    // A descendant of w on top still counts, since pressing there is pressing inside w; a sibling
    // lying over it does not.
    if (arriba == w || w->isAncestorOf(arriba)) return arriba;
    return no(nombre(arriba) + " covers it");
}

bool clic(QWidget* w, Qt::MouseButton b, Qt::KeyboardModifiers t, QPoint s) { return envia(Accion::Clic, w, b, t, s); }
bool doble_clic(QWidget* w, Qt::MouseButton b, Qt::KeyboardModifiers t, QPoint s) {
    return envia(Accion::Doble, w, b, t, s);
}
bool pulsa(QWidget* w, Qt::MouseButton b, Qt::KeyboardModifiers t, QPoint s) { return envia(Accion::Pulsa, w, b, t, s); }
bool suelta(QWidget* w, Qt::MouseButton b, Qt::KeyboardModifiers t, QPoint s) {
    return envia(Accion::Suelta, w, b, t, s);
}

// The menu must be open already: membership is checked here, but a closed menu is found out only
// by clic, which fails the test as not shown.
bool elige_entrada(QMenu* menu, QAction* entrada) {
    if (!menu || !entrada || !menu->actions().contains(entrada)) {
        ADD_FAILURE() << "the entry is not in that menu";
        return false;
    }
    const QPoint p = menu->actionGeometry(entrada).center();
    QTest::mouseMove(menu, p);
    return clic(menu, Qt::LeftButton, {}, p);
}

}  // namespace vlm::test
