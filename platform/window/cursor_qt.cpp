/*
 * Scales Qt's pointer position by the primary screen's logical DPI, taking 96 when there is no
 * screen: 200 pixels then give 3000 twips.
 */
#include "platform/window/cursor.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>

namespace vlm::platform {

bool Cursor_Escritorio_Twips(double& x, double& y) {
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return false;
    const QPoint p = QCursor::pos();
    const QScreen* s = QGuiApplication::primaryScreen();
    const double dpi = s ? s->logicalDotsPerInch() : 96.0;
    x = p.x() * 1440.0 / dpi;
    y = p.y() * 1440.0 / dpi;
    return true;
}

}  // namespace vlm::platform
