/*
 * Decides who answers the program's printer dialogs: the installed service, or Qt's own dialogs
 * when none is set. Both Qt dialogs edit the one shared printer, so settings accepted in one are
 * there for the other and for whatever prints on it.
 */
#include "platform/printer/impresora.h"

#include <QApplication>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <atomic>

namespace vlm::platform {
namespace {

// Qt's dialogs need widgets; without them (a console run) nothing is asked.
bool interactivo() { return qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr; }

class ImpresoraQt : public ServicioImpresora {
public:
    void dialogo_impresora(QWidget* dueño, std::int32_t) override {
        if (!interactivo()) return;
        QPrintDialog d(&impresora_actual(), dueño);
        // The answer isn't needed: accepted settings are already in the shared printer.
        d.exec();
    }
    bool dialogo_pagina(QWidget* dueño) override {
        if (!interactivo()) return false;
        QPageSetupDialog d(&impresora_actual(), dueño);
        return d.exec() == QDialog::Accepted;
    }
};

// Not owned; whoever installs a service keeps it alive while it is set.
std::atomic<ServicioImpresora*> actual{nullptr};

}  // namespace

ServicioImpresora& servicio_impresora() {
    if (ServicioImpresora* s = actual.load()) return *s;
    static ImpresoraQt qt;
    return qt;
}

// Returns the previous service, so that a caller can put it back; nullptr restores the Qt dialogs.
ServicioImpresora* set_servicio_impresora(ServicioImpresora* s) { return actual.exchange(s); }

Dueños_Dialogo& dueños_dialogo() {
    static Dueños_Dialogo d;
    return d;
}

QPrinter& impresora_actual() {
    static QPrinter p(QPrinter::HighResolution);
    return p;
}

}  // namespace vlm::platform
