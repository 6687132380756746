#pragma once
// A click where the user clicks: at a place of a control (its centre unless
// given), delivered to whatever the window shows there, after checking that
// it is the control or one of its children. QTest::mouseClick hands the event
// to the object it is given, so a button covered by a frame, off its window or
// hidden behind a sibling still "works" in a test while the user cannot reach
// it; these fail instead, naming what covers the place.
//
//   vlm::test::clic(f.cmdAceptar);
//   vlm::test::clic(t->viewport(), Qt::RightButton, {}, t->visualItemRect(fila).center());
#include <QPoint>
#include <QTest>
#include <string>

class QAction;
class QMenu;
class QWidget;

namespace vlm::test {

// What a user's pointer at `sitio` of `w` (its centre when null) reaches: the
// deepest widget its window shows there, or null when the place is not on `w`
// (hidden, outside its rectangle or its window's, covered by another widget).
// `motivo` says why, naming the widget on top.
QWidget* bajo_el_puntero(QWidget* w, QPoint sitio, std::string* motivo = nullptr);

// QTest::mouseClick, mouseDClick, mousePress and mouseRelease at that place,
// sent to the widget found there (the event climbs to `w` as a user's does);
// a test failure and no event when the place does not show `w`. True when sent.
bool clic(QWidget* w, Qt::MouseButton boton = Qt::LeftButton, Qt::KeyboardModifiers teclas = {},
          QPoint sitio = QPoint());
bool doble_clic(QWidget* w, Qt::MouseButton boton = Qt::LeftButton, Qt::KeyboardModifiers teclas = {},
                QPoint sitio = QPoint());
bool pulsa(QWidget* w, Qt::MouseButton boton = Qt::LeftButton, Qt::KeyboardModifiers teclas = {},
           QPoint sitio = QPoint());
bool suelta(QWidget* w, Qt::MouseButton boton = Qt::LeftButton, Qt::KeyboardModifiers teclas = {},
            QPoint sitio = QPoint());

// An entry of an open menu clicked where the menu shows it, the pointer moved
// onto it first as the user's hand moves (a submenu's entry opens it).
bool elige_entrada(QMenu* menu, QAction* entrada);

}  // namespace vlm::test
