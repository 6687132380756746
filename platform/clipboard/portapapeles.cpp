/*
 * Gives the program one clipboard, the desktop's through Qt unless a replacement is set.
 */
#include "platform/clipboard/portapapeles.h"

#include <QClipboard>
#include <QGuiApplication>
#include <atomic>

namespace vlm::platform {
namespace {

QClipboard* cb() {
    // The cast yields null both without an application and with a plain QCoreApplication, neither
    // of which has a clipboard.
    return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) ? QGuiApplication::clipboard() : nullptr;
}

class PortapapelesQt : public Portapapeles {
public:
    void borra() override {
        if (QClipboard* c = cb()) c->clear();
    }
    void pon_texto(const std::string& t) override {
        if (QClipboard* c = cb()) c->setText(QString::fromStdString(t));
    }
    std::string texto() override {
        QClipboard* c = cb();
        return c ? c->text().toStdString() : std::string();
    }
};

std::atomic<Portapapeles*> actual{nullptr};

}  // namespace

Portapapeles& portapapeles() {
    if (Portapapeles* p = actual.load()) return *p;
    static PortapapelesQt qt;
    return qt;
}

// Returns the previous replacement so a caller can restore it; null brings back the Qt one.
Portapapeles* set_portapapeles(Portapapeles* p) { return actual.exchange(p); }

}  // namespace vlm::platform
