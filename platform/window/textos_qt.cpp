/*
 * Sets labels to plain text by two routes: an application-wide filter catches those polished
 * later, and a pass over the existing widgets covers those polished already.
 */
#include "platform/window/textos_qt.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QPointer>

namespace vlm::platform {

namespace {

void llano(QObject* o) {
    if (auto* l = qobject_cast<QLabel*>(o); l && l->textFormat() == Qt::AutoText) l->setTextFormat(Qt::PlainText);
}

// Every label passes through its polish before it is first shown.
class Filtro_Etiquetas : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Polish) llano(o);
        return false;
    }
};

}  // namespace

void Etiquetas_Texto_Llano(QCoreApplication& app) {
    static QPointer<Filtro_Etiquetas> filtro;
    // The QPointer goes null when the owning application is destroyed, so a later one gets its own
    // filter, while a repeated call adds none.
    if (!filtro || filtro->parent() != &app) {
        filtro = new Filtro_Etiquetas(&app);
        app.installEventFilter(filtro);
    }
    for (QWidget* w : QApplication::allWidgets()) llano(w);
}

}  // namespace vlm::platform
