/*
 * Builds the properties panel, lays it out in twips and decides which page it shows and how tall
 * it is. Mostrar asks the Seleccion callback for the counts, fills the selector and opens the
 * points page; a choice in the selector leads to muestra_pagina, which sizes the panel and runs
 * the fill of that page. The hidden Check1 holds the collapsed state, and Alto_Abierto the height
 * to return to. Closing shrinks the panel to almost nothing and does not hide it. The panel does
 * not move itself when dragged: mouse events on its drag surfaces go out as the signals Fija,
 * Mueve and Graba.
 */
#include "app/commands/paneles/panel_propiedades.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <cmath>

#include "libs/Vlm4_Ico1/IcoN.h"
#include "app/core/model/estado.h"
#include "app/core/util/error_informe.h"
#include "common/colores_interfaz.h"
#include "common/errores.h"

namespace {

const QString Desplazar = QString::fromUtf8("Pulsa para desplazar");

QColor color_qt(std::int32_t c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

// The original's mouse codes: buttons 1 left, 2 right, 4 middle; shift bits
// 1 Shift, 2 Ctrl, 4 Alt.
int botones_vb(Qt::MouseButtons b) {
    // The codes add up: left and right held together give 3.
    return (b & Qt::LeftButton ? 1 : 0) | (b & Qt::RightButton ? 2 : 0) | (b & Qt::MiddleButton ? 4 : 0);
}
int mayusculas_vb(Qt::KeyboardModifiers m) {
    return (m & Qt::ShiftModifier ? 1 : 0) | (m & Qt::ControlModifier ? 2 : 0) | (m & Qt::AltModifier ? 4 : 0);
}

QFrame* marco(QWidget* padre, const char* nombre) {
    auto* f = new QFrame(padre);
    f->setObjectName(nombre);
    f->setFrameShape(QFrame::StyledPanel);
    return f;
}

// Hover tips of the icons: info, title, caption, help.
struct Pista {
    std::int16_t info;
    const char *titulo, *texto, *ayuda;
};
// In the order of IcoN1, so the icon's index picks its tip. An info of 0 means that no tip is sent
// when the pointer comes in.
constexpr Pista Pistas[4] = {
    {9368, "Propiedades:", "Contraer / Expandir", "Reduce o maximiza el cuadro de proiedades."},
    {2216, "Propiedades:", "Captura entidades",
     "Cambia el cursor para poder capturar entidades por selección o por ventana"},
    {8011, "Propiedades:", "Uso de <@> Arroba",
     "Si pones '@1' en la propiedad X/Y/Z incrementará en esa coordenada los valores exitentes en 1m cada vez "
     "que se pulsa enter."
     "Si lo escribes en el código o en el nombre lo añadirá al final del valor exitente."},
    {0, "", "", ""},  // the close icon has none
};

}  // namespace

uP::uP(QWidget* parent) : QWidget(parent) {
    setObjectName("uP");
    setAutoFillBackground(true);
    Frame6 = marco(this, "Frame6");
    Label4 = new QLabel(QString::fromUtf8("Propiedades:"), Frame6);
    Label4->setObjectName("Label4");
    FraEnt = marco(this, "FraEnt");
    ComEnt = new QComboBox(FraEnt);
    ComEnt->setObjectName("ComEnt");
    ComEnt->setEditable(true);
    for (int k = 0; k < 4; ++k) {
        Frame4[k] = marco(this, "Frame4");
        Frame4[k]->setProperty("Index", k);
        Frame4[k]->hide();
    }
    // A child of page 0, so it shows and hides with that page.
    Frame7 = marco(Frame4[0], "Frame7");
    // Needs the pages above as parents, and must come before any call that writes fields, such as
    // Limpia.
    crea_campos();
    // Not shown: it only keeps the collapsed state, and its toggled signal does the work, whether
    // the icon or Contrae changed it.
    Check1 = new QCheckBox(this);
    Check1->setObjectName("Check1");
    Check1->hide();
    QWidget* padres[4] = {Frame6, FraEnt, Frame4[0], Frame6};
    for (int i = 0; i < 4; ++i) {
        IcoN1[i] = new IcoN(padres[i]);
        IcoN1[i]->setObjectName(QString("IcoN1_%1").arg(i));
    }
    for (QWidget* w : {static_cast<QWidget*>(Frame6), static_cast<QWidget*>(Label4), static_cast<QWidget*>(Frame7)}) {
        w->setCursor(Qt::SizeAllCursor);
        w->setToolTip(Desplazar);
    }
    // The drag surfaces forward the mouse; the selector strip swallows it so
    // that a press there is no drag of the panel.
    for (QWidget* w : {static_cast<QWidget*>(Frame6), static_cast<QWidget*>(Label4), static_cast<QWidget*>(Frame7),
                       static_cast<QWidget*>(FraEnt)})
        w->installEventFilter(this);
    for (QFrame* f : Frame4) f->installEventFilter(this);

    connect(Check1, &QCheckBox::toggled, this, [this](bool si) { contraido_cambia(si); });
    connect(ComEnt, &QComboBox::textActivated, this, [this](const QString& t) { selector(t); });
    // Typing in the selector changes the page too. textEdited comes only from the user, so the
    // texts muestra_pagina sets do not call back here.
    connect(ComEnt->lineEdit(), &QLineEdit::textEdited, this, [this](const QString& t) { selector(t); });
    connect(IcoN1[0], &IcoN::Tocado, this, [this](const QString&) { Check1->setChecked(!Check1->isChecked()); });
    connect(IcoN1[1], &IcoN::Tocado, this, [this](const QString&) { emit Captura(); });
    connect(IcoN1[3], &IcoN::Tocado, this, [this](const QString&) { Tamaño_Tw(1, 1); });
    for (int i = 0; i < 4; ++i) {
        // One tip when the pointer comes in (the icon reports every move
        // inside), the empty one when it leaves.
        connect(IcoN1[i], &IcoN::dentro, this, [this, i] {
            if (dentro_[i]) return;
            dentro_[i] = true;
            const Pista& p = Pistas[i];
            if (p.info != 0)
                emit Etiqueta(p.info, QString::fromUtf8(p.titulo), QString::fromUtf8(p.texto),
                              QString::fromUtf8(p.ayuda));
        });
        connect(IcoN1[i], &IcoN::Fuera, this, [this, i] {
            dentro_[i] = false;
            emit Etiqueta(0, QString(), QString(), QString());
        });
    }

    vlm::Atrapa(
        "Initialize - Error nº ",
        [&] {
            // The first layout: coloca touches the strips, pages and icons, so all of them must
            // have been made by now.
            Tamaño_Tw(Ancho_Selector, 5990);
            ComEnt->addItem(QString::fromUtf8("Puntos (0)"));
            ComEnt->addItem(QString::fromUtf8("Polilíneas (0)"));
            ComEnt->addItem(QString::fromUtf8("Todo (0)"));
            IcoN1[0]->Prop(14, "9368", "Contraer");
            IcoN1[1]->Prop(14, "2216", "Capturar Entidades");
            IcoN1[2]->Prop(14, "8011", "Ayuda");
            IcoN1[3]->Prop(14, "1031", "Acerrar");
            // With true the text fields keep their own colours.
            REcorrer1(true);
            Limpia();
            // Hidden until the first Mostrar.
            Tamaño_Tw(1, 1);
        },
        vlm::Informe_Central);
}

// There are 1440 twips to the inch: 96 dpi gives 15 twips a pixel, also the value used when no dpi
// is known. The horizontal scale serves both directions.
double uP::tpp() const {
    const int dpi = logicalDpiX();
    return dpi > 0 ? 1440.0 / dpi : 15.0;
}
// Rounds to the nearest pixel: 360 twips are 24 pixels at 96 dpi, and 1 twip is 0, which is how
// Tamaño_Tw(1, 1) makes the panel vanish.
int uP::px(double twips) const { return static_cast<int>(std::lround(twips / tpp())); }

double uP::Left_Tw() const { return x() * tpp(); }
double uP::Top_Tw() const { return y() * tpp(); }
void uP::Mueve_Tw(double left, double top) { move(px(left), px(top)); }
// The size is kept in twips as given, not read back from the pixels, so rounding does not build
// up. Callers reuse alto_ and ancho_ to change one side only.
void uP::Tamaño_Tw(double ancho, double alto) {
    ancho_ = ancho;
    alto_ = alto;
    resize(px(ancho), px(alto));
    coloca();
}

// The strips and pages at their design places (only the sizes are given;
// the places inside the strips are this control's own).
void uP::coloca() {
    // Places come from the design width, not from the current size: a panel shrunk to nothing only
    // clips its contents, and they are in place when it grows again.
    const int w = px(Ancho_Selector), icono = px(360);
    Frame6->setGeometry(0, 0, w, px(Alto_Cabecera));
    Label4->setGeometry(px(60), 0, w - 2 * icono - px(180), px(Alto_Cabecera));
    IcoN1[0]->move(w - 2 * icono - px(90), px(22));
    IcoN1[3]->move(w - icono - px(30), px(22));
    FraEnt->setGeometry(0, px(Daz_Selector), w, px(Alto_Selector));
    ComEnt->setGeometry(px(60), px(60), w - icono - px(180), px(360));
    IcoN1[1]->move(w - icono - px(60), px(60));
    for (int k = 0; k < 4; ++k)
        Frame4[k]->setGeometry(px(30), px(Daz_Selector + Alto_Selector - 200), w - px(60), px(Alto_Pagina[k]));
    // This and the next line read the size of page 0, so they must follow the loop that sets it.
    Frame7->setGeometry(Frame4[0]->width() - px(120), 0, px(120), Frame4[0]->height());
    IcoN1[2]->move(px(60), Frame4[0]->height() - icono - px(60));
    // The pages start 200 twips inside the selector strip: the strip stays
    // in front so its combo shows whole.
    FraEnt->raise();
}

bool uP::Contraido() const { return Check1->isChecked(); }
void uP::Contrae(bool si) { Check1->setChecked(si); }

int uP::Pagina_Visible() const {
    // isHidden tells whether the page itself was hidden, so the answer holds even while the panel
    // is not on screen. Page 2 is not looked at, and -1 means none.
    for (int k : {0, 1, 3})
        if (!Frame4[k]->isHidden()) return k;
    return -1;
}

void uP::CargaBarra(const QString&) {
    Limpia();
    if (Contraido()) {
        Tamaño_Tw(Ancho_Selector, alto_);
        // A collapsed panel keeps its height for now and opens to this one later.
        Alto_Abierto = Alto_Carga;
    } else {
        Tamaño_Tw(Ancho_Selector, Alto_Carga);
    }
}

void uP::descargaBarra() {
    // The pages stay disabled until Mostrar enables them again.
    for (QFrame* f : Frame4) f->setEnabled(false);
    Tamaño_Tw(1, 1);
}

void uP::Mostrar() {
    vlm::Atrapa(
        "Mostrar - Error nº ",
        [&] {
            // With no callback set the counts are all zero and the panel stays as it is.
            const Cuentas_Seleccion c = Seleccion ? Seleccion() : Cuentas_Seleccion{};
            const std::int32_t n = c.puntos, m = c.polilineas, t = c.textos;
            // Polylines are not counted in this test: without points or texts the panel does not
            // open.
            if (n == 0 && t == 0) return;
            Tamaño_Tw(Ancho_Selector, alto_);
            for (QFrame* f : Frame4) f->setEnabled(true);
            ComEnt->clear();
            ComEnt->addItem(QString("Puntos (%1)").arg(n));
            if (m > 0) {
                ComEnt->addItem(QString::fromUtf8("Polilíneas (%1)").arg(m));
                ComEnt->addItem(QString("Todo (%1)").arg(static_cast<std::int64_t>(n) + m));
            }
            Label4->setText(n + m >= 1 ? QString("Propiedades (%1)").arg(static_cast<std::int64_t>(n) + m)
                                       : QString("Propiedades"));
            if (n >= 1) Puntos_Elegido = true;
            if (Puntos_Elegido) muestra_pagina(0);
            // Does nothing while points are selected, so it does not wipe the page just filled.
            Limpia();
        },
        vlm::Informe_Central);
}

void uP::muestra_pagina(int k) {
    const Cuentas_Seleccion c = Seleccion ? Seleccion() : Cuentas_Seleccion{};
    for (QFrame* f : Frame4) f->hide();
    Frame4[k]->show();
    const double alto = Alto_Pagina[k] + Alto_Selector + 200;
    // Kept also while collapsed, so that expanding gives the height of the page chosen last.
    Alto_Abierto = alto;
    // Collapsed, only the header shows (also after the close icon).
    Tamaño_Tw(Ancho_Selector, Contraido() ? Alto_Selector : alto);
    switch (k) {
        case 0:
            ComEnt->setCurrentText(QString("Puntos (%1)").arg(c.puntos));
            Rellena_Pun(0);
            break;
        case 1:
            ComEnt->setCurrentText(QString::fromUtf8("Polilíneas (%1)").arg(c.polilineas));
            Rellena_Pol();
            break;
        case 3:
            // Widened before adding, since two 32-bit counts may add up to more than 32 bits hold.
            ComEnt->setCurrentText(QString("Todo (%1)").arg(static_cast<std::int64_t>(c.polilineas) + c.puntos));
            Rellena_Todo(0);
            break;
        default: break;
    }
}

void uP::selector(const QString& texto) {
    // Four letters are enough to tell the pages apart and leave out the count and the accent:
    // "Polilíneas (3)" gives "Poli". Any other text, such as "No hay selección", changes nothing.
    const QString s = texto.left(4);
    if (s == "Punt") muestra_pagina(0);
    else if (s == "Poli") muestra_pagina(1);
    else if (s == "Todo") muestra_pagina(3);
}

// Puts the panel in its state for no selection. Two spaces stand for an empty field.
void uP::Limpia() {
    vlm::Atrapa(
        "Limpia_pun - Error nº ",
        [&] {
            // Guards the fields against being cleared while they describe selected points.
            if (Seleccion && Seleccion().puntos > 0) return;
            Puntos_Elegido = false;
            const QString dos = "  ";
            campo(1, dos);
            {
                const QSignalBlocker b(ComboP1);
                ComboP1->clear();
                const auto& C = Dibujo_Actual.Cp;
                for (std::int32_t i = 1; i <= std::min(C.nocap, C.Capas.UBound()); ++i)
                    ComboP1->addItem(QString::fromStdString(C.Capas[static_cast<std::size_t>(i)].Nombre));
                ComboP1->setCurrentText(dos);
            }
            {
                const QSignalBlocker b(HScroll1[2]);
                // Blocked because pulling the range in to 0 moves the bar's value, which would
                // count as a step.
                HScroll1[2]->setRange(0, 0);
                HScroll1[2]->setValue(0);
            }
            for (int i : {17, 16, 15, 14, 4}) campo(i, dos);
            fondo_panel(ComboP);
            ComboP->setText(dos);
            {
                const QSignalBlocker b(Combo1[0]);
                Combo1[0]->setCurrentText(dos);
            }
            campo(5, dos);
            campo(6, dos);
            ComEnt->clear();
            ComEnt->addItem(QString::fromUtf8("No hay selección"));
            ComEnt->setCurrentText(QString::fromUtf8("No hay selección"));
            Label4->setText("Propiedades");
        },
        vlm::Informe_Central);
}

void uP::contraido_cambia(bool si) {
    if (si) {
        // Collapsing keeps the width and takes the height of the selector strip; Alto_Abierto is
        // left alone for the way back.
        Tamaño_Tw(ancho_, Alto_Selector);
        IcoN1[0]->Prop(14, "9352", "Expandir");
    } else {
        IcoN1[0]->Prop(14, "9368", "Contraer");
        Tamaño_Tw(ancho_, Alto_Abierto);
    }
}

void uP::REcorrer1(bool Texbox) {
    std::int32_t texto = 0, fondo = 0;
    try {
        // The defaults read as colours with red lowest: 8388608 is 0x800000, a dark blue, and
        // 12566463 is 0xBFBFBF, a light grey.
        texto = vlm::Lee_Color_Interfaz("Texto", 8388608);
        fondo = vlm::Lee_Color_Interfaz("Fondo", 12566463);
    } catch (...) {
    }
    // 0 stands for "not given", also when the reading failed, and takes the button colours. A
    // stored black, being 0 as well, is treated the same way.
    const QColor T = texto == 0 ? color_qt(vlm::ico::color_texto_boton()) : color_qt(texto);
    const QColor F = fondo == 0 ? color_qt(vlm::ico::color_cara_boton()) : color_qt(fondo);
    // A null colour leaves that part of the palette as it was.
    auto pinta = [](QWidget* w, const QColor* fondo_c, const QColor* texto_c) {
        QPalette p = w->palette();
        if (fondo_c) {
            p.setColor(QPalette::Window, *fondo_c);
            p.setColor(QPalette::Base, *fondo_c);
            p.setColor(QPalette::Button, *fondo_c);
        }
        if (texto_c) {
            p.setColor(QPalette::WindowText, *texto_c);
            p.setColor(QPalette::Text, *texto_c);
            p.setColor(QPalette::ButtonText, *texto_c);
        }
        w->setPalette(p);
    };
    pinta(this, &F, nullptr);
    for (QWidget* w : findChildren<QWidget*>()) {
        // The icons and their direct children keep their own look.
        if (w->objectName().startsWith("IcoN1")) continue;
        if (w->parentWidget() && w->parentWidget()->objectName().startsWith("IcoN1")) continue;
        if (qobject_cast<QLineEdit*>(w)) {
            if (!Texbox) {
                const QColor negro(Qt::black);
                // Text of the same colour as the background would not be seen, so it turns black.
                pinta(w, &F, T == F ? &negro : &T);
            }
        } else if (qobject_cast<QPushButton*>(w)) {
            pinta(w, &F, nullptr);
        } else {
            pinta(w, &F, &T);
        }
    }
}

// The position is in twips inside the widget that got the event, which may be the header, its
// label or a page, not always the panel. Callers pass only mouse events, as the cast comes before
// the type is looked at.
bool uP::raton(QEvent* e) {
    auto* m = static_cast<QMouseEvent*>(e);
    const double t = tpp();
    const float X = static_cast<float>(m->position().x() * t), Y = static_cast<float>(m->position().y() * t);
    const int shift = mayusculas_vb(m->modifiers());
    switch (e->type()) {
        case QEvent::MouseButtonPress: emit Fija(botones_vb(m->button()), shift, X, Y); return true;
        // A move reports every button held, a press or release only the one that changed.
        case QEvent::MouseMove: emit Mueve(botones_vb(m->buttons()), shift, X, Y); return true;
        case QEvent::MouseButtonRelease: emit Graba(botones_vb(m->button()), shift, X, Y); return true;
        default: return false;
    }
}

// The order matters: the fields have first say through campo_evento, and what they leave goes on
// to them as usual, so a press in a field does not drag the panel.
bool uP::eventFilter(QObject* o, QEvent* e) {
    if (campo_evento(o, e)) return true;
    for (QLineEdit* t : Text1)
        if (t && t == o) return QWidget::eventFilter(o, e);
    const auto tipo = e->type();
    if (tipo != QEvent::MouseButtonPress && tipo != QEvent::MouseMove && tipo != QEvent::MouseButtonRelease)
        return QWidget::eventFilter(o, e);
    // Returning true ends the event here.
    if (o == FraEnt) return true;
    return raton(e);
}

// Presses on the panel's bare surface act like those on the header.
void uP::mousePressEvent(QMouseEvent* e) { raton(e); }
void uP::mouseMoveEvent(QMouseEvent* e) { raton(e); }
void uP::mouseReleaseEvent(QMouseEvent* e) { raton(e); }
void uP::keyPressEvent(QKeyEvent* e) {
    // F12 is ignored so that it goes on to the parent widget; other keys stop here.
    if (e->key() == Qt::Key_F12) e->ignore();
    else e->accept();
}
