#pragma once
// The program's own windows as a user meets them while a command of the
// menu runs: each looked at once it is laid out, then left as a user leaves
// it. Shared by the tests that walk every window (how they read, which
// controls they hold).
#include <QApplication>
#include <QFileDialog>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <set>
#include <string>
#include <vector>

#include "app/commands/motor/estado_interaccion.h"
#include "app/shell/tests/programa_comun.h"
#include "app/shell/tests/textos_legibles.h"
#include "libs/Vlm4_Sis/servicio_dialogos.h"
#include "platform/dialogs/dialogos.h"

namespace {

std::string rect(const QRect& r) {
    return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) + "x" +
           std::to_string(r.height());
}

// Where a window stands against the main window and the screen: a window
// that fits in the main window opens inside it, and every window opens
// inside the screen's available area. Empty when it does.
std::string mal_puesta(const QWidget& v, const QWidget& principal) {
    const QRect f = v.frameGeometry(), m = principal.frameGeometry();
    const QScreen* s = principal.screen() ? principal.screen() : QGuiApplication::primaryScreen();
    const QRect a = s ? s->availableGeometry() : QRect();
    if (!a.isNull() && !a.contains(f)) return "at " + rect(f) + ", outside the screen " + rect(a);
    if (f.width() <= m.width() && f.height() <= m.height() && !m.contains(f))
        return "at " + rect(f) + ", partly outside the main window " + rect(m);
    return {};
}

// The program's own windows met while a command runs, each looked at once,
// when it is laid out, then left as a user leaves it: Esc; a question
// answered by its negative button; a window that takes no Esc closed as its
// title bar would.
class Mirador : public QObject {
public:
    // `deja_ficheros`: a file dialog (Qt's own) is left to the test that answers it.
    Mirador(const QWidget& principal, std::string orden, std::vector<std::string>& fallos, bool deja_ficheros = false)
        : principal_(principal), orden_(std::move(orden)), fallos_(fallos), deja_ficheros_(deja_ficheros) {
        t_.setInterval(15);
        QObject::connect(&t_, &QTimer::timeout, this, [this] { mira(); });
        t_.start();
    }
    int vistas = 0;
    std::vector<std::string> titulos;  // of the windows looked at, in order
    // Windows left to the test that answers them (looked at all the same).
    std::function<bool(const QWidget&)> deja;
    // Called with each window as it is looked at (laid out, before it is left).
    std::function<void(QWidget&)> al_mirar;
    // A window shown and not modal (a panel, a tool window): looked at the same way.
    void Mira(QWidget& v) {
        Visto& e = de(v);
        if (e.mirado) return;
        e.mirado = true;
        ++vistas;
        if (al_mirar) al_mirar(v);
        titulos.push_back(v.windowTitle().toStdString());
        const std::string quien = orden_ + " " + v.metaObject()->className() + " \"" + v.windowTitle().toStdString() + "\"";
        for (const auto& t : vlm::test::Textos_Cortados(v)) fallos_.push_back(quien + ": " + t);
        if (const std::string p = mal_puesta(v, principal_); !p.empty()) fallos_.push_back(quien + ": " + p);
    }

private:
    void mira() {
        if (QWidget* m = QApplication::activePopupWidget()) {
            m->close();
            return;
        }
        QWidget* w = QApplication::activeModalWidget();
        if (!w || !w->isVisible()) return;
        if (deja_ficheros_ && qobject_cast<QFileDialog*>(w)) return;
        if (deja && deja(*w)) {
            Mira(*w);
            return;
        }
        // Counted per window: one that a question covered comes back to
        // where it was left.
        const int veces = ++de(*w).veces;
        // The second look: the window has laid out and painted.
        if (veces == 2) Mira(*w);
        if (veces < 2) return;
        // Each answer is posted: what it opens (a question on leaving) is met
        // by this timer again, which does not run while its own call lasts.
        if (auto* caja = qobject_cast<QMessageBox*>(w)) {
            for (QAbstractButton* b : caja->buttons()) {
                const auto papel = caja->buttonRole(b);
                if (papel == QMessageBox::RejectRole || papel == QMessageBox::NoRole) {
                    QMetaObject::invokeMethod(b, &QAbstractButton::click, Qt::QueuedConnection);
                    return;
                }
            }
        }
        if (veces < 5) {
            QCoreApplication::postEvent(w, new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
            return;
        }
        QMetaObject::invokeMethod(w, &QWidget::close, Qt::QueuedConnection);
    }
    const QWidget& principal_;
    std::string orden_;
    std::vector<std::string>& fallos_;
    bool deja_ficheros_ = false;
    // The windows met, each while it lives (a new window may take the place
    // in memory of one closed).
    struct Visto {
        QPointer<QWidget> w;
        int veces = 0;
        bool mirado = false;
    };
    Visto& de(QWidget& v) {
        std::erase_if(vistos_, [](const Visto& e) { return e.w.isNull(); });
        for (Visto& e : vistos_)
            if (e.w == &v) return e;
        return vistos_.emplace_back(Visto{&v});
    }
    std::vector<Visto> vistos_;
    QTimer t_;
};

// The program at its example with its own windows (not the scripted ones).
struct Ventanas_Reales : Programa_Fixture {
    explicit Ventanas_Reales(const char* ejemplo = "Parcela.vel") : Programa_Fixture(ejemplo, 900) {}
    vlm::Servicio_Dialogos* guionado_ = nullptr;
    vlm::platform::Dialogos* cajas_ = nullptr;

    void SetUp() override {
        Programa_Fixture::SetUp();
        if (HasFatalFailure()) return;
        // The program's own windows, as the user gets them.
        guionado_ = vlm::set_servicio_dialogos(nullptr);
        cajas_ = vlm::platform::set_dialogos(nullptr);
    }
    void TearDown() override {
        for (QWidget* v : QApplication::topLevelWidgets())
            if (v != w.get() && v->isVisible()) v->close();
        vlm::platform::set_dialogos(cajas_);
        vlm::set_servicio_dialogos(guionado_);
        Programa_Fixture::TearDown();
    }

    std::set<QWidget*> ventanas() const {
        std::set<QWidget*> s;
        for (QWidget* v : QApplication::topLevelWidgets())
            if (v != w.get() && v->isVisible() && !(v->windowFlags() & Qt::ToolTip) &&
                (v->windowType() != Qt::Popup))
                s.insert(v);
        return s;
    }

    // Runs command n as a user who looks and leaves; what it showed cut,
    // unreadable or misplaced, one line each.
    // `al_mirar`: given each window as it is looked at.
    int corre(const std::string& n, std::vector<std::string>& fallos,
              const std::function<void(QWidget&)>& al_mirar = {}) {
        const auto antes = ventanas();
        const auto dibujo = Dibujos.a;
        Mirador mirador(*w, n, fallos);
        mirador.al_mirar = al_mirar;
        if (std::getenv("CENSO_TRAZA")) std::cerr << "orden " << n << std::endl;
        orden(n.c_str());
        for (int k = 0; k < 8 && !vlm::ordenes::interaccion().Orden_Actual.empty(); ++k) {
            QTest::keyClick(w->draw, Qt::Key_Escape);
            pinta();
        }
        for (QWidget* v : ventanas())
            if (!antes.count(v)) {
                mirador.Mira(*v);
                v->close();
            }
        pinta();
        if (Dibujos.a != dibujo && Dibujos.a >= 1 && Dibujos.a <= Dibujos.N) {
            vlm::Pon_Indice(dibujo, vlm::Cambio::Descarta);
            Velmora_Lee1(false);
            pinta();
        }
        return mirador.vistas;
    }
};

}  // namespace
