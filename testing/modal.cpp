#include "vlm_test/modal.h"

#include <QDialog>
#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>

#include <gtest/gtest.h>

namespace vlm::test {

struct Contestador::Estado {
    std::function<QWidget*()> busca;
    std::function<void(QWidget&)> paso;
    Opciones_Respuesta o;
    QElapsedTimer reloj;
    qint64 respondida_en = -1;  // ms on the clock of the first answer; -1: not yet
    qint64 ultima = -1;         // of the latest one
    QPointer<QWidget> ventana;
    bool en_paso = false;
    bool fallo = false;
    QTimer temporizador;

    qint64 limite() const { return (respondida_en < 0 ? 0 : respondida_en) + o.espera_ms; }

    // Closes the top modal window whatever it is: a dialog is rejected (and
    // hidden if it refuses), any other window closed (and hidden if it
    // refuses); hiding a modal dialog ends its exec.
    static void cierra(QWidget* w) {
        if (auto* d = qobject_cast<QDialog*>(w)) {
            d->reject();
            if (d->isVisible()) d->done(QDialog::Rejected);
        } else {
            w->close();
        }
        if (w->isVisible()) w->hide();
    }

    void tick() {
        if (reloj.elapsed() > limite()) {
            QWidget* m = QApplication::activeModalWidget();
            QWidget* abierta = m ? m : (ventana && ventana->isVisible() ? ventana.data() : nullptr);
            // Answered and nothing open: the call is busy with its own work.
            if (respondida_en >= 0 && !abierta) return;
            if (!fallo) {
                fallo = true;
                ADD_FAILURE() << (respondida_en < 0 ? "no window to answer appeared within "
                                                    : "a window was still open ")
                              << o.espera_ms << " ms" << (respondida_en < 0 ? "" : " after its answer")
                              << "; closing " << (abierta ? abierta->metaObject()->className() : "nothing") << " "
                              << (abierta ? abierta->windowTitle().toStdString() : std::string());
            }
            if (abierta) cierra(abierta);
            return;
        }
        if (en_paso) return;  // a window the answer itself opened
        if (respondida_en < 0) {
            if (QWidget* w = busca()) contesta(*w);
            return;
        }
        if (o.reintenta && ventana && ventana->isVisible() && QApplication::activeModalWidget() == ventana &&
            reloj.elapsed() - ultima >= o.reintento_ms)
            contesta(*ventana);
    }

    void contesta(QWidget& w) {
        ventana = &w;
        const bool primera = respondida_en < 0;
        // A retry does not move the bound: it counts from the first answer.
        if (primera) respondida_en = reloj.elapsed();
        en_paso = true;
        paso(w);
        en_paso = false;
        ultima = reloj.elapsed();
    }
};

Contestador::Contestador(std::function<QWidget*()> busca, std::function<void(QWidget&)> paso, Opciones_Respuesta o)
    : e_(std::make_shared<Estado>()) {
    e_->busca = std::move(busca);
    e_->paso = std::move(paso);
    e_->o = o;
    e_->reloj.start();
    e_->temporizador.setInterval(20);
    Estado* e = e_.get();
    QObject::connect(&e_->temporizador, &QTimer::timeout, [e] { e->tick(); });
    e_->temporizador.start();
}

Contestador::~Contestador() {
    e_->temporizador.stop();
    if (e_->respondida_en < 0 && !e_->fallo) ADD_FAILURE() << "the call returned before any window to answer appeared";
}

}  // namespace vlm::test
