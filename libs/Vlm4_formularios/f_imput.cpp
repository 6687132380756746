/*
 * Runs a modal box for one line of text, with Aceptar, Cancelar and a help button shown on demand,
 * and remembers its place and size under its title. A_Input fills the window through prepara,
 * blocks in exec, then returns A_Respuesta with cierre. The handlers that end the window set those
 * two before done stops the modal loop. Layout is computed in twips by disposicion_imput and
 * converted to pixels at the edges.
 */
#include "libs/Vlm4_formularios/f_imput.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>

#include "common/texto.h"
#include "libs/Vlm4_Sis/ventanas_sis.h"
#include "libs/Vlm4_formularios/imput_logica.h"
#include "platform/dialogs/dialogos.h"
#include "platform/settings/settings.h"
#include "platform/window/ventana_qt.h"
#include "platform/gdi/nombres_controles.h"

namespace {
// The title is part of the settings section, so questions with different titles keep separate
// places and those with the same title share one.
std::string seccion(const std::string& t) { return "Input " + t; }

// The text box. Taking the focus when the window comes up selects a line
// edit's whole text; a box opened with the key the user typed keeps that key
// and adds what follows, so the focus gives the box back as it was prepared.
class Caja_Texto : public QLineEdit {
public:
    Caja_Texto(QWidget* padre, std::function<void()> prepara) : QLineEdit(padre), prepara_(std::move(prepara)) {}

protected:
    void focusInEvent(QFocusEvent* e) override {
        QLineEdit::focusInEvent(e);
        // The base handler runs first because it may select the text, which prepara_ then
        // overrides. A mouse click is left alone so the caret stays where the user clicked.
        if (e->reason() != Qt::MouseFocusReason && prepara_) prepara_();
    }

private:
    std::function<void()> prepara_;
};
}  // namespace

// Without a parent the active window takes that role, which keeps the box above the window that
// asked.
f_Imput::f_Imput(QWidget* padre) : QDialog(padre ? padre : QApplication::activeWindow()) {
    setObjectName("f_Imput");
    setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
    setSizeGripEnabled(true);
    auto px = [this](double tw) { return vlm::sis::pixeles(this, tw); };
    TxtInput = new Caja_Texto(this, [this] { Pon_Seleccion(); });
    TxtInput->setGeometry(0, 0, px(4605), px(315));
    cmdCancel = new QPushButton(QStringLiteral("Cancelar"), this);
    cmdCancel->setGeometry(px(2550), px(810), px(1020), px(345));
    // With autoDefault off here and on Ayuda, Enter still triggers Aceptar when one of those
    // buttons has the focus.
    cmdCancel->setAutoDefault(false);
    cmdAceptar = new QPushButton(QStringLiteral("Aceptar"), this);
    cmdAceptar->setGeometry(px(3630), px(810), px(1050), px(345));
    cmdAceptar->setDefault(true);
    cmdAyuda = new QPushButton(QStringLiteral("Ayuda"), this);
    cmdAyuda->setGeometry(px(1350), px(810), px(1095), px(345));
    cmdAyuda->setAutoDefault(false);
    cmdAyuda->hide();
    setTabOrder(TxtInput, cmdCancel);
    setTabOrder(cmdCancel, cmdAceptar);
    setTabOrder(cmdAceptar, cmdAyuda);
    connect(cmdAceptar, &QPushButton::clicked, this, [this] {
        // The answer, cierre and the saved place must be settled before done, since A_Input reads
        // the first two as soon as exec returns.
        A_Respuesta = TxtInput->text().toStdString();
        A_Cancelar = false;
        cierre = vlm::Cierre::Aceptar;
        guarda_lugar();
        done(QDialog::Accepted);
    });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { reject(); });
    connect(cmdAyuda, &QPushButton::clicked, this, [this] {
        vlm::platform::dialogos().MsgBox(informacion, vlm::platform::msg::Information, titulo_);
    });
    // The smallest size keeps the text box's computed size from going negative.
    setMinimumSize(px(3800), px(800));
    resize(px(4725), px(1215));
    vlm::sis::Mantiene_en_Pantalla(*this);
    VLM_NOMBRA_CONTROLES("f_Imput", TxtInput, cmdCancel, cmdAceptar, cmdAyuda);
}

void f_Imput::prepara(const std::string& Texto, const std::string& titulo, const std::string& ayuda, bool sel) {
    // An empty help text leaves the button hidden, as the constructor set it.
    if (!ayuda.empty()) {
        cmdAyuda->setVisible(true);
        informacion = ayuda;
    }
    titulo_ = titulo;
    inicial_ = Texto;
    TxtInput->setText(QString::fromStdString(Texto));
    setWindowTitle(QString::fromStdString(titulo));
    selecciona_ = sel;
    Pon_Seleccion();
    vlm::platform::VentanaQt v(*this);
    // Each row ties a settings key to its default, its setter and, for the two sizes, the member
    // that showEvent reads later. The top position is stored under "Rur", the same key
    // guarda_lugar writes.
    struct {
        const char* clave;
        double defecto;
        void (vlm::platform::VentanaQt::*pon)(double);
        double* guarda;
    } claves[] = {{"Left", 5000, &vlm::platform::VentanaQt::SetLeft, nullptr},
                  {"Rur", 5000, &vlm::platform::VentanaQt::SetTop, nullptr},
                  {"Width", 4300, &vlm::platform::VentanaQt::SetWidth, &ancho_},
                  {"Height", 1100, &vlm::platform::VentanaQt::SetHeight, &alto_}};
    for (auto& c : claves) {
        // The try sits inside the loop so that a failure with one key skips that key alone and the
        // others are still applied.
        try {
            auto s = vlm::platform::settings_get("Velmora", seccion(titulo), c.clave);
            double valor = s ? vlm::CDbl(*s) : c.defecto;
            (v.*c.pon)(valor);
            if (c.guarda) *c.guarda = valor;
        } catch (...) {
        }
    }
}

vlm::Respuesta_Imput f_Imput::A_Input(const std::string& Texto, const std::string& titulo, const std::string& ayuda,
                                      bool sel) {
    prepara(Texto, titulo, ayuda, sel);
    exec();
    return {A_Respuesta, cierre};
}

void f_Imput::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    vlm::platform::VentanaQt v(*this);
    // The size from prepara is applied again now that the window is being shown. Zeroing both
    // members makes this happen once per prepara, so a later show keeps the current size.
    if (ancho_ > 0) v.SetWidth(ancho_);
    if (alto_ > 0) v.SetHeight(alto_);
    ancho_ = alto_ = 0;
    // The title bar cuts a caption longer than itself: the window widens to
    // hold its caption beside the bar's icon and buttons, within the screen.
    // Widened, it is moved left as far as needed to keep its buttons on
    // the screen.
    const QFontMetrics fm(QApplication::font());
    // The bar's icon and buttons are allowed four squares of font height plus 8 pixels: a height
    // of 16 adds 4 * 24 = 96 to the caption's width.
    int ancho = fm.horizontalAdvance(windowTitle()) + 4 * (fm.height() + 8);
    const QScreen* pantalla = screen();
    const QRect libre = pantalla ? pantalla->availableGeometry() : QRect();
    // The frame's extra width counts against the screen, while resize takes the inner width, so it
    // is kept apart.
    const int marco = frameGeometry().width() - width();
    if (pantalla) ancho = std::min(ancho, libre.width() - marco);
    if (width() < ancho) {
        resize(ancho, height());
        // QRect::right() is the last pixel inside, hence the + 1. On a screen from 0 to 1919, a
        // 600-pixel frame at 1500 moves to 1920 - 600 = 1320. The outer max stops it from passing
        // the left edge.
        const int x = std::max(libre.left(), std::min(frameGeometry().x(), libre.right() + 1 - (ancho + marco)));
        if (pantalla && x != frameGeometry().x()) move(x, frameGeometry().y());
    }
    // This focus does not come from the mouse, so Caja_Texto calls Pon_Seleccion again.
    TxtInput->setFocus();
}

void f_Imput::Pon_Seleccion() {
    const int n = static_cast<int>(TxtInput->text().size());
    if (selecciona_) TxtInput->setSelection(0, n);
    else TxtInput->setCursorPosition(n);
}

// Moves the buttons to the bottom right and gives the text box the rest. For an inner size of 4725
// x 1215 twips with Aceptar at 1050 x 345, Aceptar goes to left 3622, top 852, Cancelar to left
// 2520 and Ayuda to left 1347. The text box becomes 4725 x 818, before rounding to pixels.
void f_Imput::resizeEvent(QResizeEvent* e) {
    QDialog::resizeEvent(e);
    double tpp = vlm::sis::twips_por_pixel(this);
    auto tw = [tpp](int p) { return static_cast<int>(std::lround(p * tpp)); };
    auto caja = [&](QWidget* w) {
        return vlm::formularios::Caja_Imput{tw(w->x()), tw(w->y()), tw(w->width()), tw(w->height())};
    };
    auto d = vlm::formularios::disposicion_imput(tw(width()), tw(height()), caja(TxtInput), caja(cmdAceptar),
                                                 caja(cmdCancel), caja(cmdAyuda));
    auto pon = [&](QWidget* w, const vlm::formularios::Caja_Imput& c) {
        w->setGeometry(vlm::sis::pixeles(this, c.left), vlm::sis::pixeles(this, c.top), vlm::sis::pixeles(this, c.width),
                       vlm::sis::pixeles(this, c.height));
    };
    pon(cmdAceptar, d.aceptar);
    pon(cmdCancel, d.cancelar);
    pon(cmdAyuda, d.ayuda);
    // When the computed width or height would be negative the text box keeps its previous
    // geometry.
    if (d.texto_valido) pon(TxtInput, d.texto);
}

// Reached from Cancelar and from Esc. The initial text is put back as the answer, so callers must
// look at cierre to tell this from an acceptance.
void f_Imput::reject() {
    A_Respuesta = inicial_;
    A_Cancelar = true;
    cierre = vlm::Cierre::Cancelar;
    guarda_lugar();
    done(QDialog::Rejected);
}

// The close box saves nothing.
void f_Imput::closeEvent(QCloseEvent* e) {
    // The base closeEvent is not called because it would go through reject, which saves the place
    // and reports Cancelar instead of Ventana.
    cierre = vlm::Cierre::Ventana;
    A_Respuesta.clear();
    e->accept();
    done(QDialog::Rejected);
}

// Writes the values that prepara reads back, rounded to whole numbers. A failed write is swallowed
// key by key, so it cannot keep the window from closing.
void f_Imput::guarda_lugar() {
    vlm::platform::VentanaQt v(*this);
    const std::string s = seccion(titulo_);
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
