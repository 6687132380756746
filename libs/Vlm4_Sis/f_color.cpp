/*
 * Shows a Selector_Color as a modal window and turns mouse and keyboard input into calls on it.
 * Area_Colores paints the colour cells and reports clicks as pixel positions; F_color passes these
 * to the selector with the area's size and then calls refresca, which copies the selector's state
 * back into the controls. The selector holds the choice, so a handler that changes it has to
 * refresh afterwards. The window's place is read from the settings on construction and written
 * back once, when the window is left or destroyed.
 */
#include "libs/Vlm4_Sis/f_color.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>

#include <algorithm>
#include <climits>
#include <cmath>

#include "common/texto.h"
#include "libs/Vlm4_Sis/colores.h"
#include "libs/Vlm4_Sis/ventanas_sis.h"
#include "platform/settings/settings.h"
#include "platform/gdi/nombres_controles.h"
#include "platform/window/ventana_qt.h"

namespace vlm::sis {

namespace {
// Red sits in the low byte and blue in the third: 255 is pure red and 65280 (0x00FF00) pure green.
QColor qcolor(std::int32_t c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }
}  // namespace

Area_Colores::Area_Colores(int columnas, int filas, int primero, QWidget* padre)
    : QWidget(padre), columnas_(columnas), filas_(filas), primero_(primero) {}

// A single row counts on from primero_; a grid ignores primero_ and takes the tens from the column
// and the units from the row. Column 0 reads 18, 16, 14, 12, 10, 11, 13, 15, 17, 19 downwards. The
// units table must stay equal to the one in Selector_Color::numero_de_paleta, or a click would
// choose another number than the cell painted there.
int Area_Colores::numero_en(int c, int f) const {
    static const int UNIDADES[10] = {8, 6, 4, 2, 0, 1, 3, 5, 7, 9};
    if (filas_ == 1) return primero_ + c;
    return 10 * (c + 1) + UNIDADES[f];
}

void Area_Colores::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // Cell sizes stay fractional, as in the selector's click arithmetic, so that painted borders
    // and click borders agree across the whole area.
    double w = double(width()) / columnas_, h = double(height()) / filas_;
    for (int c = 0; c < columnas_; ++c)
        for (int f = 0; f < filas_; ++f) {
            QRectF r(c * w, f * h, w, h);
            p.fillRect(r, qcolor(Color_de_NumCad(numero_en(c, f))));
            p.setPen(QColor(64, 64, 64));
            p.drawRect(r.adjusted(0, 0, -0.5, -0.5));
        }
}

void Area_Colores::mousePressEvent(QMouseEvent* e) { emit pulsado(e->position().x(), e->position().y()); }
void Area_Colores::mouseDoubleClickEvent(QMouseEvent* e) { emit doble(e->position().x(), e->position().y()); }

}  // namespace vlm::sis

using vlm::sis::Selector_Color;

int F_color::px(int twips) const { return vlm::sis::pixeles(this, twips); }

// The shift is measured from the leftmost control and applied to each one, which keeps the gaps
// between them. With the label's right() at 79, a gap of 4 pixels and the leftmost control at 75,
// d is 79 + 1 + 4 - 75 = 9.
int F_color::aparta(QLabel* etiqueta, std::initializer_list<QWidget*> siguientes) {
    int primero = INT_MAX;
    for (QWidget* w : siguientes) primero = std::min(primero, w->x());
    const int d = etiqueta->geometry().right() + 1 + px(60) - primero;
    if (d <= 0) return 0;
    for (QWidget* w : siguientes) w->move(w->x() + d, w->y());
    return d;
}

// The selector is held by reference, so it must outlive the window. Without a parent the active
// window becomes the owner, which makes the dialog modal over it.
F_color::F_color(Selector_Color& s, QWidget* padre) : QDialog(padre ? padre : QApplication::activeWindow()), s_(s) {
    setObjectName("F_color");
    setWindowTitle(QStringLiteral("Gama de colores"));
    setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
    setModal(true);

    auto* Frame3 = new QGroupBox(QStringLiteral("Colores normales"), this);
    Frame3->setObjectName("Frame3");
    Frame3->setGeometry(px(105), px(105), px(3705), px(675));
    Pc_color_normal = new vlm::sis::Area_Colores(9, 1, 1, Frame3);
    Pc_color_normal->setGeometry(px(105), px(210), px(2490), px(360));
    BT_otros = new QPushButton(QStringLiteral("otros ..."), Frame3);
    BT_otros->setGeometry(px(2730), px(210), px(750), px(330));

    auto* Frame1 = new QGroupBox(this);
    Frame1->setObjectName("Frame1");
    Frame1->setGeometry(px(105), px(735), px(3720), px(675));
    Label1 = new QLabel(QStringLiteral("Color elegido:"), Frame1);
    Label1->move(px(135), px(315));
    Label1->adjustSize();
    Label1->installEventFilter(this);
    TX_color = new QLineEdit(QStringLiteral("0"), Frame1);
    TX_color->setObjectName("TX_color");
    // Eight characters are just enough for "amarillo", the longest colour name the selector
    // recognises.
    TX_color->setMaxLength(8);
    TX_color->setGeometry(px(1125), px(225), px(1140), px(330));
    // The filter sees keys before the box does, including those that leave the text unchanged.
    TX_color->installEventFilter(this);
    SH_color = new QFrame(Frame1);
    SH_color->setGeometry(px(2340), px(225), px(375), px(360));
    SH_color->setAutoFillBackground(true);
    SH_color->setFrameShape(QFrame::Box);
    LB_error = new QLabel(QStringLiteral("color válido: de 1a 255"), Frame1);
    LB_error->setGeometry(px(2790), px(180), px(870), px(375));
    LB_error->setWordWrap(true);
    LB_por_capa = new QLabel(QStringLiteral("por capa"), Frame1);
    LB_por_capa->move(px(2835), px(270));
    LB_por_capa->adjustSize();

    auto* Frame2 = new QGroupBox(this);
    Frame2->setObjectName("Frame2");
    Frame2->setGeometry(px(3885), px(105), px(1395), px(1320));
    BT_aceptar = new QPushButton(QStringLiteral("Aceptar"), Frame2);
    BT_aceptar->setGeometry(px(105), px(210), px(1170), px(405));
    BT_aceptar->setAutoDefault(false);
    BT_cancelar = new QPushButton(QStringLiteral("Cancelar"), Frame2);
    BT_cancelar->setGeometry(px(105), px(740), px(1170), px(405));
    BT_cancelar->setAutoDefault(false);

    Frame4 = new QGroupBox(QStringLiteral("Colores especiales"), this);
    Frame4->setGeometry(px(105), px(1470), px(5160), px(2430));
    Pc_color_grises = new vlm::sis::Area_Colores(6, 1, 250, Frame4);
    Pc_color_grises->setGeometry(px(105), px(315), px(1680), px(360));
    LB_capa_principal = new QLabel(QStringLiteral("color capa principal :"), Frame4);
    LB_capa_principal->move(px(2205), px(315));
    LB_capa_principal->adjustSize();
    BT_por_capa = new QPushButton(Frame4);
    BT_por_capa->setGeometry(px(3780), px(210), px(540), px(330));
    BT_por_capa->setAutoDefault(false);

    // The labels are fitted to their text. In a font wider than the one the
    // layout was drawn for, a label would run under the control after it: the
    // controls after it in its row move right by what it needs, and the
    // frame (and for the chosen-colour row the buttons and the window) grow
    // with them.
    holgura_ = aparta(Label1, {TX_color, SH_color, LB_error, LB_por_capa});
    if (holgura_ > 0) {
        Frame1->resize(Frame1->width() + holgura_, Frame1->height());
        Frame2->move(Frame2->x() + holgura_, Frame2->y());
    }
    // The refusal's label wraps in its place, whole: as tall as its lines
    // and, where the frame has no room below it for them, wider, the frame
    // and the buttons beside it moving out as above.
    {
        // Height left for the label inside the frame, keeping a small margin at the bottom. The
        // widening below stops at px(3000) even if the text still needs more height.
        const int cabe = Frame1->height() - LB_error->y() - px(30);
        int ancho = LB_error->width();
        while (LB_error->heightForWidth(ancho) > cabe && ancho < px(3000)) ancho += px(30);
        LB_error->resize(ancho, std::max(LB_error->height(), LB_error->heightForWidth(ancho)));
        const int falta = LB_error->geometry().right() + px(60) - Frame1->width();
        if (falta > 0) {
            Frame1->resize(Frame1->width() + falta, Frame1->height());
            Frame2->move(Frame2->x() + falta, Frame2->y());
            // Added to the earlier shift, not put in its place: both widenings lie in the same row
            // and push Frame2 further right.
            holgura_ += falta;
        }
    }
    if (int d = aparta(LB_capa_principal, {BT_por_capa}); d > 0) {
        // By design the button ends at 3780 + 540 = 4320 twips; with the margin of 105 it can move
        // 735 twips before the frame of 5160 has to grow.
        const int falta = BT_por_capa->geometry().right() + px(105) - Frame4->width();
        if (falta > 0) Frame4->resize(Frame4->width() + falta, Frame4->height());
        // The larger value wins because this frame lies below the other row and shares the
        // window's width with it. Unwidened, 105 + 5160 + 75 gives the design width of 5340, so
        // nothing is added.
        holgura_ = std::max(holgura_, Frame4->geometry().right() + px(75) - px(5340));
    }
    // Twenty-four columns of ten cover 10 to 249; the normal strip has 1 to 9 and the grey one 250
    // to 255, so the three areas together offer each number from 1 to 255 once.
    Pc_color_especial = new vlm::sis::Area_Colores(24, 10, 10, Frame4);
    Pc_color_especial->setGeometry(px(105), px(735), px(4965), px(1620));

    // textEdited fires for the user's edits only, so the setText in refresca does not come back
    // here.
    connect(TX_color, &QLineEdit::textEdited, this, [this](const QString& t) {
        s_.pon_texto(t.toStdString());
        refresca();
    });
    connect(Pc_color_normal, &vlm::sis::Area_Colores::pulsado, this, [this](double x, double) {
        s_.clic_normales(x, Pc_color_normal->width());
        refresca();
    });
    // Qt delivers an ordinary press before the double click, so the cell is already chosen and
    // only accepting is left.
    connect(Pc_color_normal, &vlm::sis::Area_Colores::doble, this, [this](double, double) { acepta(); });
    connect(Pc_color_grises, &vlm::sis::Area_Colores::pulsado, this, [this](double x, double) {
        s_.clic_grises(x, Pc_color_grises->width());
        refresca();
    });
    connect(Pc_color_especial, &vlm::sis::Area_Colores::pulsado, this, [this](double x, double y) {
        s_.clic_paleta(x, y, Pc_color_especial->width(), Pc_color_especial->height());
        refresca();
    });
    connect(Pc_color_especial, &vlm::sis::Area_Colores::doble, this, [this](double, double) { acepta(); });
    connect(BT_aceptar, &QPushButton::clicked, this, [this] { acepta(); });
    connect(BT_cancelar, &QPushButton::clicked, this, [this] { reject(); });
    connect(BT_otros, &QPushButton::clicked, this, [this] {
        s_.otros();
        refresca();
    });
    connect(BT_por_capa, &QPushButton::clicked, this, [this] {
        s_.pulsa_por_capa();
        refresca();
    });

    // Place memory: a stored text that is no number ends the restoring there.
    // The place stored is the frame's (as it is written): set through the
    // window's placement, which frames a window not yet shown as it will be.
    int left = 1260, top = 1740;
    // Each value is assigned as soon as it is read: if Left holds 900 and Rur is no number, the
    // window opens at left 900 and top 1740. A value that is absent counts as 1000.
    try {
        auto l = vlm::platform::settings_get("Velmora", "ColorPosicion", "Left");
        left = static_cast<int>(vlm::CDbl(l.value_or("1000")));
        auto r = vlm::platform::settings_get("Velmora", "ColorPosicion", "Rur");
        top = static_cast<int>(vlm::CDbl(r.value_or("1000")));
    } catch (...) {
    }
    vlm::platform::VentanaQt lugar(*this);
    lugar.SetLeft(left);
    lugar.SetTop(top);
    // Beeps counted before the window existed are marked as heard; this has to precede refresca,
    // which sounds the difference.
    pitidos_vistos_ = s_.pitidos();
    refresca();
    vlm::sis::Ajusta_a_Pantallas(*this);
    VLM_NOMBRA_CONTROLES("F_color", Label1, Frame4);
}

// Covers a window destroyed without having been accepted or cancelled; otherwise the place is
// already stored and the call does nothing.
F_color::~F_color() { guarda_lugar(); }

void F_color::C_Titulo(const std::string& t) { setWindowTitle(QString::fromStdString(t)); }
std::string F_color::C_Titulo() const { return windowTitle().toStdString(); }

// Refreshes first because the caller may have changed the selector since construction, for example
// by offering the layer colour.
void F_color::C_ejecuta() {
    refresca();
    exec();
}

void F_color::refresca() {
    // Rewriting equal text would disturb the cursor while the user types. When the text does
    // change, the old position is held within it: position 6 becomes 2 for a text of two
    // characters.
    if (TX_color->text().toStdString() != s_.texto()) {
        int cur = TX_color->cursorPosition();
        TX_color->setText(QString::fromStdString(s_.texto()));
        TX_color->setCursorPosition(std::min(cur, static_cast<int>(TX_color->text().size())));
    }
    QPalette p = SH_color->palette();
    p.setColor(QPalette::Window, vlm::sis::qcolor_de(s_.elegido()));
    SH_color->setPalette(p);
    LB_error->setVisible(s_.error_visible());
    LB_por_capa->setVisible(s_.por_capa_visible());
    BT_por_capa->setVisible(s_.boton_capa_visible());
    LB_capa_principal->setVisible(s_.boton_capa_visible());
    BT_por_capa->setStyleSheet(QStringLiteral("background-color: %1").arg(vlm::sis::qcolor_de(s_.color_boton_capa()).name()));
    Frame4->setVisible(s_.alto() >= Selector_Color::ALTO_DESPLEGADO);
    // The size is fixed anew on each refresh, since "otros ..." changes the height; holgura_ is in
    // pixels and is added after the conversion.
    setFixedSize(px(5340) + holgura_, px(s_.alto()));
    // The selector only counts its refusals; the window sounds those it has not yet played, so 3
    // counted against 2 seen gives one beep.
    while (pitidos_vistos_ < s_.pitidos()) {
        QApplication::beep();
        ++pitidos_vistos_;
    }
}

// The selector decides. When it refuses, the window stays open and the closing refresca shows the
// error label and sounds the beep.
void F_color::acepta() {
    if (s_.aceptar()) {
        guarda_lugar();
        done(QDialog::Accepted);
    }
    refresca();
}

// Escape, "Cancelar" and the close box all arrive here, so the selector's accepted flag is cleared
// whichever way the user backs out.
void F_color::reject() {
    s_.cancelar();
    guarda_lugar();
    done(QDialog::Rejected);
}

// The close box is refused: the window is hidden without accepting.
void F_color::closeEvent(QCloseEvent* e) {
    e->ignore();
    reject();
}

bool F_color::eventFilter(QObject* o, QEvent* e) {
    if (o == TX_color && e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        // Escape and the Enter keys are left out because they do not edit the text. The event is
        // passed on afterwards, so the box still receives the key.
        if (k->key() != Qt::Key_Escape && k->key() != Qt::Key_Return && k->key() != Qt::Key_Enter) {
            s_.oculta_por_capa();
            // Hidden directly, since a key such as an arrow edits nothing and therefore brings no
            // refresca.
            LB_por_capa->setVisible(false);
        }
    }
    if (o == Label1 && e->type() == QEvent::MouseButtonPress) {
        acepta();
        return true;
    }
    return QDialog::eventFilter(o, e);
}

// The flag is set before writing, so the place is written at most once per window object and a
// failed attempt is not repeated.
void F_color::guarda_lugar() {
    if (lugar_guardado_) return;
    lugar_guardado_ = true;
    double tpp = vlm::sis::twips_por_pixel(this);
    // Errors are swallowed because the destructor also comes through here, and an exception
    // leaving a destructor would end the program.
    try {
        // Whole twips are stored: at 15 twips per pixel, x = 84 is written as 1260.
        vlm::platform::settings_save("Velmora", "ColorPosicion", "Left", vlm::texto_de(static_cast<long long>(std::lround(x() * tpp))));
        vlm::platform::settings_save("Velmora", "ColorPosicion", "Rur", vlm::texto_de(static_cast<long long>(std::lround(y() * tpp))));
    } catch (...) {
    }
}
