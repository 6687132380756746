#pragma once
// Answering the windows a call under test shows and waits for, with a hard
// bound: a test that answers a window can fail, never hang.
//
//   EXPECT_EQ(vlm::test::responde<f_Imput>([](f_Imput& w) { ... },
//                                          [&] { return c.A_Imput1("abc", "Nombre"); }),
//             "nuevo");
//
// The answer runs from inside the window's own event loop once the active
// modal window is a visible T. From then until the call returns the window is
// watched: when it (or any modal window) is still open `espera_ms` after it
// was answered, or no T came up within `espera_ms` of the start, the test
// fails with a message and every modal window then up is closed, again and
// again, until the call returns. With `reintenta` the answer is given again while the window stays
// up (for answers that may not take the first time, such as a file dialog
// still loading its folder); leave it off for answers that must run once.
#include <QApplication>
#include <QWidget>

#include <functional>
#include <memory>
#include <utility>

namespace vlm::test {

struct Opciones_Respuesta {
    int espera_ms = 30000;
    bool reintenta = false;
    int reintento_ms = 400;
};

// The watcher behind responde: alive for the whole call under test.
class Contestador {
public:
    Contestador(std::function<QWidget*()> busca, std::function<void(QWidget&)> paso, Opciones_Respuesta o);
    ~Contestador();
    Contestador(const Contestador&) = delete;
    Contestador& operator=(const Contestador&) = delete;

    struct Estado;

private:
    std::shared_ptr<Estado> e_;
};

template <class T, class Llamada>
decltype(auto) responde(std::function<void(T&)> paso, Llamada&& llamada, Opciones_Respuesta o = {}) {
    Contestador c(
        [] {
            auto* w = qobject_cast<T*>(QApplication::activeModalWidget());
            return w && w->isVisible() ? static_cast<QWidget*>(w) : nullptr;
        },
        [paso](QWidget& w) { paso(static_cast<T&>(w)); }, o);
    return std::forward<Llamada>(llamada)();
}

// A top-level window found by type among all visible ones (modeless windows).
template <class T>
T* ventana_visible() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* x = qobject_cast<T*>(w); x && x->isVisible()) return x;
    return nullptr;
}

}  // namespace vlm::test
