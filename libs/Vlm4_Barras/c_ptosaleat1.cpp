/*
 * Builds a small floating window with a number box and four buttons, and wraps it in an object
 * that passes the window's events on to a host. A button press and a change of the text can both
 * reach generapuntosSin, which draws a set with the window's own random engine and hands it out
 * through GeneraPtosAleat. The wrapper's handlers look up the host's callbacks only when an event
 * fires, so the host may connect them after construction. The wrapper's visible_ is set just
 * before the window is shown and cleared by the close notice, whoever closed it.
 */
#include "libs/Vlm4_Barras/c_ptosaleat1.h"

#include <QAction>
#include <QIcon>
#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPointer>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>

#include <algorithm>
#include <chrono>
#include <string>

#include "common/errores.h"
#include "common/registro.h"
#include "libs/Vlm4_Sis/carpeta_programa.h"
#include "libs/Vlm4_Sis/ventanas_sis.h"
#include "platform/dialogs/dialogos.h"
#include "platform/window/ventana_qt.h"
#include "platform/gdi/nombres_controles.h"

namespace {
constexpr const char* kPrefijo = "Barra ptos aleatorios 1";
constexpr const char* kArea = "Pos PtosAlea4";
namespace msg = vlm::platform::msg;
}  // namespace

// The engine is seeded from the clock, so sets differ from one window to the next. The number box
// gets its "150" before textChanged is connected, so building the window makes no set.
f_PtosAleat::f_PtosAleat(QWidget* dueño)
    : QWidget(dueño, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      azar_(static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count())) {
    setObjectName("f_PtosAleat");
    setWindowTitle(QStringLiteral("Ptos Aleatorios:"));
    auto px = [this](double tw) { return vlm::sis::pixeles(this, tw); };
    setFixedSize(px(3495), px(615));
    Toolbar1 = new QToolBar(this);
    Toolbar1->setObjectName("Toolbar1");
    Toolbar1->setGeometry(0, 0, px(3495), px(615));
    auto* marco = new QFrame(Toolbar1);
    marco->setFrameShape(QFrame::NoFrame);
    marco->setFixedSize(px(1080), px(555));
    auto* etiqueta = new QLabel(QStringLiteral("Nº de Ptos:"), marco);
    etiqueta->setObjectName("Label1");
    // Its place, and room for its whole caption, colon included.
    etiqueta->setGeometry(px(120), px(30), std::max(px(870), etiqueta->sizeHint().width()),
                          std::max(px(195), etiqueta->sizeHint().height()));
    // The frame grows with the caption: a font wider than the design would otherwise push the
    // label past the frame's fixed width and be clipped.
    marco->setFixedWidth(std::max(marco->width(), etiqueta->geometry().right() + px(60)));
    txtNptos = new QLineEdit(QStringLiteral("150"), marco);
    txtNptos->setObjectName("txtNptos");
    txtNptos->setGeometry(px(90), px(240), px(900), px(285));
    Toolbar1->addWidget(marco);
    // Each button its picture over its caption, small enough for the four
    // to fit the window beside the box: none goes behind the bar's "»".
    Toolbar1->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    Toolbar1->setIconSize(QSize(px(240), px(240)));
    Toolbar1->setMovable(false);
    Toolbar1->setContentsMargins(0, 0, 0, 0);
    if (Toolbar1->layout()) Toolbar1->layout()->setSpacing(0);
    struct B {
        const char* caption;
        const char* tip;
        const char* imagen;  // the program's picture of the same thing
    };
    const std::string gif = vlm::Carpeta_Programa() + "/Gif/";
    for (const B b : {B{"Ptos", "Genera puntos aleatorios", "9101"}, B{"Mdt", "Mdt y curvado", "9301"},
                      B{"Curv", "", "9401"}, B{"Todo", "", "2611"}}) {
        QAction* a = Toolbar1->addAction(QIcon(QString::fromStdString(gif + b.imagen + ".gif")), QString::fromUtf8(b.caption));
        // The caption doubles as the action's object name, by which it can be found, and as the
        // key Boton compares, so changing a caption means changing Boton too.
        a->setObjectName(QString::fromUtf8(b.caption));
        if (*b.tip) a->setToolTip(QString::fromUtf8(b.tip));
        const std::string c = b.caption;
        connect(a, &QAction::triggered, this, [this, c] { Boton(c); });
    }
    // The four share what the box leaves of the window's width.
    QStyle* st = Toolbar1->style();
    const int borde = 2 * (st->pixelMetric(QStyle::PM_ToolBarFrameWidth, nullptr, Toolbar1) +
                           st->pixelMetric(QStyle::PM_ToolBarItemMargin, nullptr, Toolbar1));
    const int entre = 4 * st->pixelMetric(QStyle::PM_ToolBarItemSpacing, nullptr, Toolbar1);
    // With a window 233 pixels wide, a box of 72 and 9 for borders and gaps, a button gets (233 -
    // 72 - 9) / 4 = 38 pixels. The gaps are four because the bar holds five items, the box and the
    // buttons.
    const int ancho = (width() - marco->width() - borde - entre) / 4;
    // The box is among these actions as well, but its widget is a QFrame, so the cast gives null
    // and its width stays. A caption wider than the share wins over the share.
    for (QAction* a : Toolbar1->actions())
        if (auto* b = qobject_cast<QToolButton*>(Toolbar1->widgetForAction(a)))
            b->setFixedWidth(std::max(ancho, b->fontMetrics().horizontalAdvance(a->text()) + 4));
    connect(txtNptos, &QLineEdit::textChanged, this, [this] { Tecleado(); });
    VLM_NOMBRA_CONTROLES("f_PtosAleat", txtNptos);
}

void f_PtosAleat::CargaBarra(QWidget* dueño) {
    // The flags are passed again because setParent without them would turn the tool window into a
    // child embedded in its owner. Changing the parent also hides the window, so show() must come
    // after.
    if (dueño && parentWidget() != dueño) setParent(dueño, windowFlags());
    vlm::platform::VentanaQt v(*this);
    R_Lee_Pos_Form(v, kPrefijo, kArea);
    show();
}

void f_PtosAleat::descargaBarra() { close(); }

// The place is stored while the window is still up, then the host is told. A close() made from
// inside BarraDescargada comes back with cerrando_ set and goes straight to the base class, so
// place and notice are not repeated. The window must outlive the callback, since cerrando_ is
// written after it.
void f_PtosAleat::closeEvent(QCloseEvent* e) {
    if (!cerrando_) {
        cerrando_ = true;
        vlm::platform::VentanaQt v(*this);
        R_Graba_Pos_Form(v, kPrefijo, kArea);
        QWidget::closeEvent(e);
        if (BarraDescargada) BarraDescargada();
        cerrando_ = false;
        return;
    }
    QWidget::closeEvent(e);
}

void f_PtosAleat::generapuntosSin() {
    try {
        // The set is built apart and moved in only when complete, so a refused text such as "2" or
        // a failing one such as "5x" leaves the last set in puntos.
        vlm::barras::Puntos_Aleatorios p;
        if (!vlm::barras::Genera_Puntos_Aleatorios(txtNptos->text().toStdString(), azar_, p)) return;
        puntos = std::move(p);
        // The host gets references to the stored set itself, so what it changes there stays in
        // puntos.
        if (GeneraPtosAleat) GeneraPtosAleat(puntos.nPtos, puntos.X, puntos.Y, puntos.Z, puntos.Cp);
    } catch (...) {
        const auto e = vlm::error_de(std::current_exception());
        vlm::platform::dialogos().MsgBox(vlm::mensaje_de_error("Generar Puntos Sin -  Error nº ", e), msg::Critical,
                                         e.fuente);
    }
}

void f_PtosAleat::Boton(const std::string& caption) {
    if (caption == "Ptos") {
        generapuntosSin();
    } else if (caption == "Mdt" || caption == "Curv") {
        std::string n = caption;
        if (RetornaOpcion) RetornaOpcion(n);
    } else if (caption == "Todo") {
        generapuntosSin();
        std::string n = caption;
        if (RetornaOpcion) RetornaOpcion(n);
    }
}

// Runs at every change of the text, so typing "250" does nothing at "2" and makes 25 and then 250
// points. For "2000000" the text is replaced by "1000000", and the nested change this fires takes
// the Genera branch, so the recursion stops there.
void f_PtosAleat::Tecleado() {
    switch (vlm::barras::Efecto_Del_Tecleo(txtNptos->text().toStdString())) {
        case vlm::barras::Tecleo::Nada:
            break;
        case vlm::barras::Tecleo::Genera:
            generapuntosSin();
            break;
        case vlm::barras::Tecleo::Recorta:
            txtNptos->setText(QString::number(vlm::barras::kMaximo_Puntos));  // fires the change again
            break;
    }
}

c_PtosAleat1::c_PtosAleat1() : ventana_(new f_PtosAleat) {
    ventana_->RetornaOpcion = [this](std::string& n) {
        if (OpcionElegida) OpcionElegida(n);
    };
    ventana_->BarraDescargada = [this] {
        visible_ = false;
        if (BarraDescargada1) BarraDescargada1();
    };
    ventana_->GeneraPtosAleat = [this](std::int32_t& n, std::vector<double>& x, std::vector<double>& y,
                                       std::vector<double>& z, std::vector<std::int16_t>& cp) {
        if (GeneraPtosAleat1) GeneraPtosAleat1(n, x, y, z, cp);
    };
}

c_PtosAleat1::~c_PtosAleat1() {
    // The window may be closing inside its own event: it goes once the event
    // loop is back, never under the caller's feet.
    if (!ventana_) return;  // gone with its owner window
    // These handlers capture this object, and the window lives on until deleteLater takes effect,
    // so they are dropped first. hide() sends no close event: the place is not stored and the host
    // gets no notice.
    ventana_->RetornaOpcion = nullptr;
    ventana_->BarraDescargada = nullptr;
    ventana_->GeneraPtosAleat = nullptr;
    if (ventana_->isVisible()) ventana_->hide();
    ventana_->deleteLater();
}

void c_PtosAleat1::CargaBarraDibujo(QWidget* frm1) {
    try {
        if (!ventana_) return;
        if (!visible_) {
            visible_ = true;
            ventana_->CargaBarra(frm1);
        } else {
            // visible_ is left alone here: closeEvent raises BarraDescargada, whose handler clears
            // it, just as when the user presses the close box.
            ventana_->descargaBarra();
        }
    } catch (...) {
        const auto e = vlm::error_de(std::current_exception());
        vlm::platform::dialogos().MsgBox(e.fuente + " " + std::to_string(e.numero) + "\n" + e.descripcion,
                                         msg::Critical, "");
    }
}

void c_PtosAleat1::Visible(bool v, QWidget* frm1) {
    // CargaBarraDibujo is a toggle, so it is called only when the state differs; asking twice for
    // true leaves the bar open.
    if (v != visible_) CargaBarraDibujo(frm1);
}
