/*
 * Opens targets through QDesktopServices and holds the process-wide pointer that can put another
 * Shell in the desktop's place; shell() reads that pointer on every call.
 */
#include "platform/shell/shell.h"

#include <QDesktopServices>
#include <QGuiApplication>
#include <QUrl>
#include <atomic>

namespace vlm::platform {
namespace {

class ShellEscritorio : public Shell {
public:
    bool abrir(const std::string& destino) override {
        if (destino.empty() || !qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return false;
        QString d = QString::fromStdString(destino);
        QUrl u;
        // Text with one of these prefixes is parsed strictly as an already encoded URL. Anything
        // else is taken as a path, so a "%20" in it is part of the file name.
        if (d.startsWith("mailto:", Qt::CaseInsensitive) || d.startsWith("http://", Qt::CaseInsensitive) ||
            d.startsWith("https://", Qt::CaseInsensitive) || d.startsWith("file://", Qt::CaseInsensitive))
            u = QUrl::fromEncoded(d.toUtf8(), QUrl::StrictMode);
        else
            u = QUrl::fromLocalFile(d);
        if (!u.isValid()) return false;
        return QDesktopServices::openUrl(u);
    }
};

std::atomic<Shell*> actual{nullptr};

}  // namespace

Shell& shell() {
    if (Shell* s = actual.load()) return *s;
    static ShellEscritorio escritorio;
    return escritorio;
}

Shell* set_shell(Shell* s) { return actual.exchange(s); }

}  // namespace vlm::platform
