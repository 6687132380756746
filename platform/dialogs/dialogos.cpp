#include "platform/dialogs/dialogos.h"

#include <QApplication>
#include <QInputDialog>
#include <QKeySequence>
#include <QMessageBox>
#include <QPushButton>
#include <QString>

#include <atomic>
#include <iostream>

namespace vlm::platform {

int botones_de_estilo(int style, int out[3]) {
    switch (style & 7) {
        case msg::OKCancel: out[0] = resp::OK; out[1] = resp::Cancel; return 2;
        case msg::AbortRetryIgnore: out[0] = resp::Abort; out[1] = resp::Retry; out[2] = resp::Ignore; return 3;
        case msg::YesNoCancel: out[0] = resp::Yes; out[1] = resp::No; out[2] = resp::Cancel; return 3;
        case msg::YesNo: out[0] = resp::Yes; out[1] = resp::No; return 2;
        case msg::RetryCancel: out[0] = resp::Retry; out[1] = resp::Cancel; return 2;
        default: out[0] = resp::OK; return 1;
    }
}

int boton_por_defecto(int style) {
    int b[3];
    int n = botones_de_estilo(style, b);
    int i = (style & msg::DefaultButton3) ? 2 : (style & msg::DefaultButton2) ? 1 : 0;
    return b[i < n ? i : 0];
}

namespace {

QString q(const std::string& s) { return QString::fromStdString(s); }

// A message as the system's boxes show it: plain text, whatever it holds
// ("<ñ>" is no markup), with a line broken at a carriage return, a line feed
// or the pair of them (Qt would draw a lone carriage return as a blank).
QString texto_caja(const std::string& s) {
    return q(s).replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
}

// Without a window system: the message goes to stderr and the default
// button answers, so a headless run never blocks.
class DialogosConsola : public Dialogos {
public:
    int MsgBox(const std::string& prompt, int style, const std::string& title) override {
        std::cerr << (title.empty() ? std::string("Velmora") : title) << ": " << prompt << '\n';
        return boton_por_defecto(style);
    }
    std::string InputBox(const std::string& prompt, const std::string& title,
                         const std::string& default_text) override {
        std::cerr << (title.empty() ? std::string("Velmora") : title) << ": " << prompt << " [" << default_text
                  << "]\n";
        return default_text;
    }
};

class DialogosQt : public Dialogos {
public:
    int MsgBox(const std::string& prompt, int style, const std::string& title) override {
        QMessageBox box(QApplication::activeWindow());
        box.setWindowTitle(title.empty() ? QStringLiteral("Velmora") : q(title));
        box.setTextFormat(Qt::PlainText);
        box.setText(texto_caja(prompt));
        switch (style & 0x70) {
            case msg::Critical: box.setIcon(QMessageBox::Critical); break;
            case msg::Question: box.setIcon(QMessageBox::Question); break;
            case msg::Exclamation: box.setIcon(QMessageBox::Warning); break;
            case msg::Information: box.setIcon(QMessageBox::Information); break;
            default: break;
        }
        int codigos[3];
        int n = botones_de_estilo(style, codigos);
        QAbstractButton* botones[3] = {};
        for (int i = 0; i < n; ++i) botones[i] = box.addButton(boton_qt(codigos[i]));
        int def = boton_por_defecto(style);
        for (int i = 0; i < n; ++i)
            if (codigos[i] == def) box.setDefaultButton(static_cast<QPushButton*>(botones[i]));
        // A question whose safe answer is a later button (a deletion whose
        // default is "No") is not answered by a letter typed on: the buttons
        // lose the letters they underline, as keys meant for the window
        // behind would answer them.
        if ((style & (msg::DefaultButton2 | msg::DefaultButton3)) != 0)
            for (int i = 0; i < n; ++i) botones[i]->setShortcut(QKeySequence());
        // Esc answers Cancel where there is one, else the only button.
        for (int i = 0; i < n; ++i)
            if (codigos[i] == resp::Cancel || n == 1) box.setEscapeButton(botones[i]);
        box.exec();
        for (int i = 0; i < n; ++i)
            if (box.clickedButton() == botones[i]) return codigos[i];
        return def;
    }

    std::string InputBox(const std::string& prompt, const std::string& title,
                         const std::string& default_text) override {
        bool ok = false;
        QString r = QInputDialog::getText(QApplication::activeWindow(),
                                          title.empty() ? QStringLiteral("Velmora") : q(title), texto_caja(prompt),
                                          QLineEdit::Normal, q(default_text), &ok);
        return ok ? r.toStdString() : std::string();
    }

private:
    static QMessageBox::StandardButton boton_qt(int codigo) {
        switch (codigo) {
            case resp::Cancel: return QMessageBox::Cancel;
            case resp::Abort: return QMessageBox::Abort;
            case resp::Retry: return QMessageBox::Retry;
            case resp::Ignore: return QMessageBox::Ignore;
            case resp::Yes: return QMessageBox::Yes;
            case resp::No: return QMessageBox::No;
            default: return QMessageBox::Ok;
        }
    }
};

std::atomic<Dialogos*> actual{nullptr};

}  // namespace

Dialogos& dialogos() {
    if (Dialogos* d = actual.load()) return *d;
    static DialogosQt qt;
    static DialogosConsola consola;
    if (qobject_cast<QApplication*>(QCoreApplication::instance())) return qt;
    return consola;
}

Dialogos* set_dialogos(Dialogos* d) { return actual.exchange(d); }

}  // namespace vlm::platform
