/*
 * Shows a message in a resizable modal window that can copy its text to the clipboard or write it
 * to a workbook and open that. A_Mensaje fills the window and restores its stored place through
 * prepara, then runs it; showEvent applies the size again, resizeEvent lays out the controls, and
 * done stores the place on closing. The title ties these steps together, since it selects the
 * settings section both read and written. Layout is reckoned in twips and converted to pixels when
 * applied to the controls.
 */
#include "libs/Vlm4_Poli/f_mensajes.h"

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QFont>
#include <QLocale>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>
#include <QUrl>

#include <cmath>

#include "common/errores.h"
#include "common/fichero_atomico.h"
#include "common/texto.h"
#include "libs/Vlm4_Poli/mensajes_logica.h"
#include "libs/Vlm4_Sis/ventanas_sis.h"
#include "platform/dialogs/dialogos.h"
#include "platform/settings/settings.h"
#include "platform/window/ventana_qt.h"
#include "platform/gdi/nombres_controles.h"

namespace {
QIcon icono_copia() {
    QPixmap pm(16, 16);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setPen(Qt::black);
    p.setBrush(Qt::white);
    p.drawRect(1, 1, 9, 10);
    p.drawRect(5, 4, 9, 10);
    return QIcon(pm);
}
// Each title gets its own section, so windows with different titles remember separate places.
std::string seccion(const std::string& titulo) { return "Mensaje: " + titulo; }
}  // namespace

// Returns a reference to one shared function, so assigning to it replaces the opener for every
// window. The default hands the file to the desktop and reports whether that was accepted.
std::function<bool(const std::string&)>& F_mensajes::abridor() {
    static std::function<bool(const std::string&)> f = [](const std::string& ruta) {
        return QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(ruta)));
    };
    return f;
}

// Without a given parent the active window is used, which may be null. The controls are created
// before the first resize because resizeEvent reads all four of them.
F_mensajes::F_mensajes(bool con_excel, QWidget* padre)
    : QDialog(padre ? padre : QApplication::activeWindow()), con_excel_(con_excel) {
    setObjectName("F_mensajes");
    setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
    setWindowTitle(QStringLiteral("Mensaje:"));
    setWindowIcon(icono_copia());
    setSizeGripEnabled(true);
    // Positions here are in twips: at 15 twips per pixel, the text box's width of 4635 becomes 309
    // pixels.
    auto px = [this](double tw) { return vlm::sis::pixeles(this, tw); };
    TxtMensaje = new QPlainTextEdit(this);
    TxtMensaje->setGeometry(px(60), px(60), px(4635), px(3015));
    TxtMensaje->setLineWrapMode(QPlainTextEdit::NoWrap);
    TxtMensaje->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    TxtMensaje->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QFont f(QStringLiteral("Courier New"));
    f.setStyleHint(QFont::Monospace);
    f.setPointSizeF(8.25);
    TxtMensaje->setFont(f);
    cmdAceptar = new QPushButton(QStringLiteral("Aceptar"), this);
    cmdAceptar->setGeometry(px(3420), px(3240), px(1245), px(405));
    // Push buttons in a QDialog are auto-default unless told otherwise, and Enter could then press
    // one unasked.
    cmdAceptar->setAutoDefault(false);
    cmdcopy = new QToolButton(this);
    cmdcopy->setIcon(icono_copia());
    cmdcopy->setToolTip(QStringLiteral("Copia todo al portapapeles"));
    cmdcopy->setGeometry(px(30), px(3450), px(375), px(375));
    buton1 = new QPushButton(QStringLiteral("Excel"), this);
    buton1->setGeometry(px(450), px(3450), px(615), px(375));
    buton1->setAutoDefault(false);
    buton1->setVisible(con_excel_);
    connect(cmdAceptar, &QPushButton::clicked, this, [this] { accept(); });
    connect(cmdcopy, &QToolButton::clicked, this, [this] { copia(); });
    connect(buton1, &QPushButton::clicked, this, [this] { excel(); });
    setMinimumSize(px(2400), px(1200));  // keeps the text box from a negative size
    resize(px(4890), px(3930));
    vlm::sis::Mantiene_en_Pantalla(*this);
    VLM_NOMBRA_CONTROLES("F_mensajes", TxtMensaje, cmdAceptar, cmdcopy);
}

// Must run before the window is shown or closed: it sets titulo_, which guarda_lugar uses to
// choose the section, and the size that showEvent applies again.
void F_mensajes::prepara(const std::string& Mensaje, const std::string& titulo) {
    titulo_ = titulo;
    TxtMensaje->setPlainText(QString::fromStdString(Mensaje));
    setWindowTitle(QString::fromStdString(titulo));
    TxtMensaje->move(0, 0);
    // Each stored value is read and applied on its own; a bad one is skipped.
    vlm::platform::VentanaQt v(*this);
    // Pairs each settings key with its setter and the value used when nothing is stored. The keys
    // must match those in guarda_lugar, including "Rur" for the top edge.
    struct {
        const char* clave;
        double defecto;
        void (vlm::platform::VentanaQt::*pon)(double);
    } claves[] = {{"Left", 1000, &vlm::platform::VentanaQt::SetLeft},
                  {"Rur", 1000, &vlm::platform::VentanaQt::SetTop},
                  {"Width", 6000, &vlm::platform::VentanaQt::SetWidth},
                  {"Height", 2800, &vlm::platform::VentanaQt::SetHeight}};
    for (auto& c : claves) {
        try {
            auto s = vlm::platform::settings_get("Velmora", seccion(titulo), c.clave);
            double valor = s ? vlm::CDbl(*s) : c.defecto;
            (v.*c.pon)(valor);
            // Reached only if the setter did not throw, so a stored value that cannot be converted
            // leaves no size pending for showEvent.
            if (c.pon == &vlm::platform::VentanaQt::SetWidth) ancho_ = valor;
            if (c.pon == &vlm::platform::VentanaQt::SetHeight) alto_ = valor;
        } catch (...) {
        }
    }
}

// The frame is known only once the window is shown: the stored outer size is
// applied again then, so a window reopens exactly as large as it was left.
void F_mensajes::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    vlm::platform::VentanaQt v(*this);
    if (ancho_ > 0) v.SetWidth(ancho_);
    if (alto_ > 0) v.SetHeight(alto_);
    // Zero means nothing is pending; without this reset a later show would undo the size the user
    // has given the window since.
    ancho_ = alto_ = 0;
}

void F_mensajes::A_Mensaje(const std::string& Mensaje, const std::string& titulo) {
    prepara(Mensaje, titulo);
    exec();
}

// Measures the window and controls in twips, lets disposicion compute the new boxes, and converts
// them back to pixels. The current boxes are part of its input, so the result can depend on the
// previous layout as well as on the window size.
void F_mensajes::resizeEvent(QResizeEvent* e) {
    QDialog::resizeEvent(e);
    double tpp = vlm::sis::twips_por_pixel(this);
    auto tw = [tpp](int p) { return static_cast<int>(std::lround(p * tpp)); };
    auto caja = [&](QWidget* w) { return vlm::poli::Caja{tw(w->x()), tw(w->y()), tw(w->width()), tw(w->height())}; };
    vlm::poli::Disposicion_Mensaje d =
        vlm::poli::disposicion(tw(width()), tw(height()), caja(TxtMensaje), caja(cmdAceptar), caja(cmdcopy), caja(buton1));
    auto pon = [&](QWidget* w, const vlm::poli::Caja& c) {
        w->setGeometry(vlm::sis::pixeles(this, c.left), vlm::sis::pixeles(this, c.top), vlm::sis::pixeles(this, c.width),
                       vlm::sis::pixeles(this, c.height));
    };
    pon(cmdAceptar, d.aceptar);
    pon(cmdcopy, d.copia);
    pon(buton1, d.excel);
    // The text box keeps its previous geometry when the layout reports no valid box for it.
    if (d.texto_valido) pon(TxtMensaje, d.texto);
}

// Accepting, rejecting and the title bar's close button all end in QDialog::done, so the place is
// stored whichever way the window is closed. It is read before the base call hides the window.
void F_mensajes::done(int r) {
    guarda_lugar();
    QDialog::done(r);
}

void F_mensajes::guarda_lugar() {
    vlm::platform::VentanaQt v(*this);
    const std::string s = seccion(titulo_);
    // Each value is rounded to a whole number and saved in its own try, so one failed write
    // neither stops the others nor keeps the window from closing.
    auto graba = [&](const char* clave, double valor) {
        try {
            vlm::platform::settings_save("Velmora", s, clave, vlm::texto_de(static_cast<long long>(std::lround(valor))));
        } catch (...) {
        }
    };
    graba("Left", v.Left());
    graba("Rur", v.Top());
    graba("Width", v.Width());
    graba("Height", v.Height());
}

void F_mensajes::copia() {
    QClipboard* c = QApplication::clipboard();
    c->clear();
    // Takes the whole content of the box, not just the selected part.
    c->setText(TxtMensaje->toPlainText());
}

// The spreadsheet copy: the text written as a new workbook in the per-user
// folder and opened with the desktop's spreadsheet program. The user's
// clipboard is left alone.
void F_mensajes::excel() {
    // Everything runs inside the try because an exception must not escape into Qt's event loop;
    // any failure ends as a message box and the window stays open.
    try {
        std::string ruta = vlm::poli::ruta_hoja_nueva();
        vlm::Guarda_Atomico(ruta, {vlm::poli::hoja_xlsx(TxtMensaje->toPlainText().toStdString())});
        // Set once the file is written but before it is opened, so hoja_ names the workbook even
        // if opening fails.
        hoja_ = ruta;
        // A refused opening is thrown as an error so that it reaches the user through the same
        // handler as a failed write.
        if (!abridor()(ruta)) throw vlm::VbError(429, "No se puede abrir la hoja de cálculo " + ruta, "Vlm4_Poli");
    } catch (...) {
        vlm::ErrorInfo i = vlm::error_de(std::current_exception());
        vlm::platform::dialogos().MsgBox(vlm::mensaje_de_error("Excel no se puede abrir - Error nº ", i),
                                         vlm::platform::msg::Critical, i.fuente);
    }
}
