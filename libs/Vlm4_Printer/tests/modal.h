#pragma once
// Answering a modal window in a test, with a hard bound: `accion` runs on
// the first modal window that shows; after 10 s every top-level dialog is
// rejected and the test fails, so nothing hangs.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QTimer>
#include <functional>

namespace vlm::test {

inline void responde_modal(std::function<void(QWidget*)> accion) {
    auto* t = new QTimer;
    auto* reloj = new QElapsedTimer;
    reloj->start();
    t->setInterval(20);
    QObject::connect(t, &QTimer::timeout, [t, reloj, accion] {
        if (QWidget* w = QApplication::activeModalWidget()) {
            t->stop();
            t->deleteLater();
            delete reloj;
            accion(w);
            return;
        }
        if (reloj->elapsed() > 10000) {
            t->stop();
            t->deleteLater();
            delete reloj;
            ADD_FAILURE() << "no modal window showed within 10 s";
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* d = qobject_cast<QDialog*>(w)) d->reject();
        }
    });
    t->start();
}

// Processes events until `hecho` or 10 s; false when the time ran out.
inline bool espera(const std::function<bool()>& hecho) {
    QElapsedTimer r;
    r.start();
    while (!hecho()) {
        if (r.elapsed() > 10000) return false;
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

}  // namespace vlm::test
