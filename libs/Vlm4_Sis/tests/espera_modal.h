#pragma once
// Answers a modal window from inside its own event loop: polls until the
// active modal widget is a T (or `intentos` polls have passed), then runs
// `paso` on it once.
#include <QApplication>
#include <QTimer>
#include <functional>
#include <memory>

#include <gtest/gtest.h>

namespace vlm::test {

template <class T>
void cuando_modal(std::function<void(T&)> paso, int intentos = 100) {
    auto* t = new QTimer;
    t->setInterval(30);
    auto n = std::make_shared<int>(0);
    QObject::connect(t, &QTimer::timeout, [t, n, paso, intentos] {
        if (auto* w = qobject_cast<T*>(QApplication::activeModalWidget()); w && w->isVisible()) {
            t->stop();
            t->deleteLater();
            paso(*w);
        } else if (++*n > intentos) {
            t->stop();
            t->deleteLater();
            ADD_FAILURE() << "no modal window appeared";
            if (QWidget* m = QApplication::activeModalWidget()) m->close();
        }
    });
    t->start();
}

// The same for a top-level window found by type among all visible ones
// (modeless windows).
template <class T>
T* ventana_visible() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* x = qobject_cast<T*>(w); x && x->isVisible()) return x;
    return nullptr;
}

}  // namespace vlm::test
