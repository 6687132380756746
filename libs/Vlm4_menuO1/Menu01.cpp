/*
 * Draws a band of tab labels and turns mouse and key events into signals for the host. The state
 * of each tab lives in tabs_, with geometry in twips; methods change it there and then call
 * aplica, which copies it to the label. When the pointer reaches a tab, the event only records the
 * tab and starts two short timers: one makes the tab active and reports it, the other repaints the
 * hover colours and reports the pointer. Titles should go in from tab 1 upward, because each
 * titled tab is placed from the one before it.
 */
#include "libs/Vlm4_menuO1/Menu01.h"

#include <QEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <algorithm>
#include <cmath>

#include "common/texto.h"
#include "libs/Vlm4_Sis/ventanas_sis.h"
#include "platform/dialogs/dialogos.h"
#include "platform/teclas/teclas.h"

namespace {
constexpr double lefts_iniciales[Menu01::NTabs + 1] = {4560, 75,   915,  1335, 1980, 2790, 3435, 4065, 4635,
                                                       5130, 5865, 6540, 7320, 8130, 8580, 8970, 9555};
const char* const captions_iniciales[Menu01::NTabs + 1] = {
    "00",       "Archivo", "Ver",  "Puntos",  "Polilíneas", "Textos", "Capas", "Herr.", "MDT",
    "Curvado",  "Perfiles", "Proyecto", "Autocad", "3D", "?", "Lateral", "Lateral"};
}  // namespace

Menu01::Menu01(QWidget* parent) : QWidget(parent) {
    FraMwnu = new QFrame(this);
    FraMwnu->setObjectName("FraMwnu");
    FraMwnu->setFrameShape(QFrame::NoFrame);
    FraMwnu->setAutoFillBackground(true);
    Line1 = new QFrame(FraMwnu);
    Line1->setFrameShape(QFrame::NoFrame);
    Line1->setAutoFillBackground(true);
    Line1->setPalette(QPalette(Qt::black));
    for (int i = 0; i <= NTabs; ++i) {
        // Label 0 hangs from the widget itself and stays hidden. It lets index 0, the value
        // TabActiva holds when no tab is active, be painted and read like the others.
        auto* l = new QLabel(i == 0 ? static_cast<QWidget*>(this) : FraMwnu);
        l->setAlignment(Qt::AlignCenter);
        l->setAutoFillBackground(true);
        // Without tracking, Qt sends move events only while a button is down, and eventFilter
        // would miss plain hovering inside a label.
        l->setMouseTracking(true);
        l->installEventFilter(this);
        l->setObjectName(QStringLiteral("Labm_%1").arg(i));
        labm_[i] = l;
        Pestaña& t = tabs_[i];
        t.caption = captions_iniciales[i];
        t.left = lefts_iniciales[i];
        if (i == 0) {
            t.top = 1140;
            l->hide();
        }
        t.width = std::round(l->fontMetrics().horizontalAdvance(QString::fromStdString(t.caption)) *
                             vlm::sis::twips_por_pixel(this));
    }
    tabs_[1].borde = true;
    // A click gives the bar the keyboard focus that keyReleaseEvent needs; the Tab key does not.
    setFocusPolicy(Qt::ClickFocus);
    // For the tabs this fills only the stored state, so the loop after it must run aplica to reach
    // the labels. It leaves borde alone, which keeps the mark just set on tab 1.
    a_Colores();
    for (int i = 0; i <= NTabs; ++i) aplica(i);
    setFixedHeight(px(AltoBanda));

    // Both one-shot timers run once right after creation.
    for (QTimer* t : {&Timer1, &Timer2}) {
        t->setSingleShot(true);
        t->setInterval(5);
    }
    connect(&Timer1, &QTimer::timeout, this, [this] { señalizacion(); });
    connect(&Timer2, &QTimer::timeout, this, [this] { repinta_hover(); });
    // TabSeñalada and TabRaton are still 0, so the first run emits MenuAct1(0) and MouseMove1(0,
    // 4560). Neither can arrive before the event loop runs, which leaves the host time to connect.
    Timer1.start();
    Timer2.start();
}

Menu01::~Menu01() {
    // Termination: the group array is cut down to its placeholder.
    menu_.Frm.resize(1);
}

int Menu01::px(double twips) const { return vlm::sis::pixeles(this, twips); }

void Menu01::error(const char* prefijo, int numero, const std::string& descripcion) {
    vlm::platform::dialogos().MsgBox(prefijo + std::to_string(numero) + ": " + descripcion,
                                     vlm::platform::msg::Critical, "Velmora: Vlm4_menuO1");
}

void Menu01::a_Colores() {
    // Each colour on its own: one bad value falls back to its default only.
    vlm::Esquema_Colores e = vlm::Lee_Esquema_Colores();
    colores_ = e;
    QPalette p = FraMwnu->palette();
    p.setColor(QPalette::Window, vlm::sis::qcolor_de(colores_.Menu));
    FraMwnu->setPalette(p);
    for (int i = 1; i <= NTabs; ++i) {
        tabs_[i].fondo = colores_.Menu;
        tabs_[i].height = 320;
        tabs_[i].top = 100;
        tabs_[i].delante = false;
    }
    tabs_[0].fondo = colores_.Menu;
}

void Menu01::aplica(int i) {
    QLabel* l = labm_[i];
    const Pestaña& t = tabs_[i];
    l->setText(QString::fromStdString(t.caption));
    // A titled tab ends at 60 + 500 = 560 twips, 192 below the base line at 368; the bottom margin
    // set next takes about that much in pixels.
    l->setGeometry(px(t.left), px(t.top), std::max(1, px(t.width)), px(t.height));
    // The caption is centred in what shows of the tab above the base line:
    // the band cuts the tab below it, and the line crosses it.
    l->setContentsMargins(0, 0, 0, std::max(0, px(t.top) + px(t.height) - px(Daz_Linea)));
    QPalette p = l->palette();
    p.setColor(QPalette::Window, vlm::sis::qcolor_de(t.fondo));
    p.setColor(QPalette::WindowText, vlm::sis::qcolor_de(colores_.Texto));
    l->setPalette(p);
    l->setFrameShape(t.borde ? QFrame::Box : QFrame::NoFrame);
    l->setEnabled(t.habilitada);
    // lower() puts an unmarked tab under its siblings, Line1 included, so the line shows across
    // it; a marked tab is raised and covers the line.
    if (i > 0) {
        if (t.delante) l->raise();
        else l->lower();
    }
}

void Menu01::resizeEvent(QResizeEvent*) {
    // The pixel height depends on the twips per pixel, so it is checked again here. The test also
    // stops setFixedHeight from causing resize events without end.
    if (height() != px(AltoBanda)) setFixedHeight(px(AltoBanda));
    FraMwnu->setGeometry(0, 0, px(30950), px(AltoBanda));
    Line1->setGeometry(0, px(Daz_Linea), px(30000), 1);
    // The order matters: the line goes above all the tabs first, then the marked tab goes above
    // the line.
    Line1->raise();
    for (int i = 1; i <= NTabs; ++i)
        if (tabs_[i].delante) labm_[i]->raise();
}

void Menu01::A_Ver_Menu1(T_menu01& Mens) { Mens = menu_; }

void Menu01::Nombres1(int i, std::string& Tex) {
    if (i < 0 || i > NTabs) {
        error("*Nombres - Error nº ", 9, "Subscript out of range");
        return;
    }
    // The length is taken from the QString, so an accented letter counts as one character although
    // it is two bytes in UTF-8.
    if (QString::fromStdString(Tex).size() == 1) Tex = " " + Tex + " ";
    Pestaña& t = tabs_[i];
    t.caption = "  " + Tex + "  ";
    t.top = 60;
    // Room for the box a marked tab draws round its caption, one pixel a side.
    t.ancho_titulo = std::round((labm_[i]->fontMetrics().horizontalAdvance(QString::fromStdString(t.caption)) + 2) *
                                vlm::sis::twips_por_pixel(this));
    t.width = t.ancho_titulo - recorte_;
    t.titulada = true;
    t.height = 500;
    // Uses the neighbour's place as it stands now, so the tab before must already have its final
    // width. After a tab at 60 with width 900, the next starts at 980.
    t.left = i <= 1 ? 60 : tabs_[i - 1].left + tabs_[i - 1].width + 20;
    aplica(i);
}

int Menu01::Ancho1() const {
    // Tab 16 ends the row, titled or not; titles wider than the design's can
    // carry the titled tabs past it, and what stands after the row must not
    // cover them.
    double derecha = tabs_[NTabs].left + tabs_[NTabs].width;
    for (int i = 1; i < NTabs; ++i) derecha = std::max(derecha, tabs_[i].left + tabs_[i].width);
    return static_cast<int>(std::lround(derecha + 360));
}

void Menu01::Cabe1(double twips) {
    const double t = vlm::sis::twips_por_pixel(this);
    // The cut grows one pixel at a time up to three blanks. With 15 twips a pixel and a blank of 4
    // pixels, that is at most 180 twips in 12 steps.
    const double paso = t, tope = 3 * labm_[1]->fontMetrics().horizontalAdvance(QLatin1Char(' ')) * t;
    auto coloca = [this](double recorte) {
        recorte_ = recorte;
        for (int i = 1; i <= NTabs; ++i) {
            Pestaña& p = tabs_[i];
            if (!p.titulada) continue;
            p.width = p.ancho_titulo - recorte;
            p.left = i <= 1 ? 60 : tabs_[i - 1].left + tabs_[i - 1].width + 20;
        }
    };
    const double antes = recorte_;
    double r = 0;
    // Each call starts again from no cut at all, which is how the tabs regain their width when the
    // room grows.
    coloca(r);
    while (Ancho1() > twips && r + paso <= tope) coloca(r += paso);
    if (recorte_ != antes)
        for (int i = 1; i <= NTabs; ++i)
            if (tabs_[i].titulada) aplica(i);
}

void Menu01::marca(int i, bool marcada) {
    Pestaña& t = tabs_[i];
    t.fondo = marcada ? colores_.Fondo : colores_.Menu;
    t.borde = marcada;
    t.delante = marcada;
    aplica(i);
}

void Menu01::aMarcaIconos1(int Index) {
    // An Index outside 1 to 16 matches no tab, so it clears every mark.
    for (int i = 1; i <= NTabs; ++i) marca(i, i == Index);
    // marca has just lowered and raised labels one by one; this call puts the line and the marked
    // tab back in their stacking order. The event argument is not used, so null will do.
    resizeEvent(nullptr);
}

// The mark shows at once, while TabActiva and MenuAct1 follow when Timer1 fires.
void Menu01::aSeñala1(int Index) {
    TabSeñalada = Index;
    Timer1.start();
    aMarcaIconos1(Index);
}

void Menu01::Quita1() {
    Timer1.stop();
    // With no active tab the colours stay as they are, but a pending Timer1 has already been
    // cancelled.
    if (TabActiva == 0) return;
    for (int i = 1; i <= NTabs; ++i) {
        tabs_[i].fondo = tabs_[i].borde ? colores_.Fondo : colores_.Menu;
        aplica(i);
    }
}

// Bloquea goes straight into habilitada: true enables the tabs and false disables them. Either way
// the active tab loses its border and the selection returns to 0.
void Menu01::Bloquear1(bool Bloquea) {
    // TabActiva is public, so a host can store any number in it; one out of range is taken as tab
    // 0 instead of indexing past the array.
    int a = TabActiva >= 0 && TabActiva <= NTabs ? TabActiva : 0;
    tabs_[a].borde = false;
    aplica(a);
    TabActiva = 0;
    for (int i = 1; i <= NTabs; ++i) {
        tabs_[i].habilitada = Bloquea;
        aplica(i);
    }
}

// Returns false for both modes. The new mode takes effect the next time señalizacion runs.
bool Menu01::Pulsar1(bool Valor) {
    ModoPulsado = Valor;
    return false;
}

bool Menu01::Guarda_todo1(const std::string& Fichero, bool) {
    vlm::menu::Fallo f;
    if (vlm::menu::Lee_Menu(Fichero, menu_, f)) return true;
    vlm::platform::dialogos().MsgBox("Guarda_todo - Error nº " + std::to_string(f.numero) + ": " + f.descripcion,
                                     vlm::platform::msg::Critical, "Velmora: Vlm4_menuO1");
    return false;
}

void Menu01::raton_en(int tab) {
    if (tab == TabActiva) return;
    TabSeñalada = tab;
    // Starting a running timer restarts its 5 ms, so a pointer crossing several tabs quickly
    // reports only the last one.
    Timer1.start();
    TabRaton = tab;
    Timer2.start();
}

void Menu01::señalizacion() {
    Timer1.stop();
    Quita1();
    int s = TabSeñalada;
    if (s < 0 || s > NTabs) {
        error("Timer1_Timer - Error nº ", 9, "Subscript out of range");
        return;
    }
    tabs_[s].fondo = colores_.Señalado;
    aplica(s);
    // MenuP1 goes out before TabActiva changes, so a directly connected slot that calls Seleccion1
    // still gets the previous tab; in MenuAct1 it gets the new one.
    if (s != TabActiva && ModoPulsado) emit MenuP1(s, static_cast<int>(std::lround(tabs_[s].left)));
    TabActiva = s;
    emit MenuAct1(s);
    Timer1.stop();
}

void Menu01::repinta_hover() {
    for (int i = 1; i <= NTabs; ++i) {
        // A marked tab keeps its colour under the pointer.
        if (tabs_[i].borde) continue;
        tabs_[i].fondo = i == TabSeñalada ? colores_.Señalado : colores_.Menu;
        aplica(i);
    }
    // Only the lookup of the position is clamped; the signal carries TabRaton as it stands.
    int r = TabRaton >= 0 && TabRaton <= NTabs ? TabRaton : 0;
    emit MouseMove1(TabRaton, static_cast<int>(std::lround(tabs_[r].left)));
    Timer2.stop();
}

void Menu01::clic(int tab, bool doble) {
    tabs_[tab].fondo = colores_.Fondo;
    aplica(tab);
    int x = static_cast<int>(std::lround(tabs_[tab].left));
    if (doble) emit DbClic1(tab, x);
    else emit Clic1(tab, x);
    // A slot run by the signal may have repainted the tabs, through aMarcaIconos1 or Quita1 for
    // example, so the clicked colour is applied again.
    tabs_[tab].fondo = colores_.Fondo;
    aplica(tab);
}

bool Menu01::eventFilter(QObject* o, QEvent* e) {
    for (int i = 1; i <= NTabs; ++i) {
        if (o != labm_[i]) continue;
        // A disabled tab gives no signals; its events go on to the label untouched.
        if (!tabs_[i].habilitada) return false;
        switch (e->type()) {
        case QEvent::Enter:
        case QEvent::MouseMove: raton_en(i); break;
        case QEvent::MouseButtonRelease:
            // A click is a release over the tab it was pressed on.
            if (labm_[i]->rect().contains(static_cast<QMouseEvent*>(e)->position().toPoint())) clic(i, false);
            break;
        // Returning true ends the event here, while the other events still reach the label.
        case QEvent::MouseButtonDblClick: clic(i, true); return true;
        default: break;
        }
        return false;
    }
    return QWidget::eventFilter(o, e);
}

void Menu01::keyReleaseEvent(QKeyEvent* e) {
    vlm::platform::Tecla t = vlm::platform::Tecla_de(*e);
    emit TeclaKey1(t.codigo, t.mayus);
}
