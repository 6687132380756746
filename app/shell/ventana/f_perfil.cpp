/*
 * Shows a quick profile in a tool window and reads it back under the mouse. Mete, Mete0 and Añade
 * store the caller's data in V; Dibuja and Dibuja1 hand V to the profile routines, which paint on
 * the surface of DPerf, and then show V's statistics in Label2. Mouse moves over the picture are
 * turned into profile positions through V's frame, drawn as a cursor and sent out as signals.
 * Unloading does not destroy the object: it sets descargada_, and the next use runs Form_Load
 * again before touching the window.
 */
#include "app/shell/ventana/f_perfil.h"

#include <QCloseEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>

#include <algorithm>
#include <cmath>

#include "app/commands/barras/colores_ventana.h"
#include "libs/Vlm4_Ico1/IcoN.h"
#include "app/core/servicios/proceso.h"
#include "app/profiles/perfil_rapido_ventana.h"
#include "app/profiles/servicio_perfil.h"
#include "app/render/paleta.h"
#include "common/errores.h"
#include "libs/Vlm4_Perf/entorno.h"
#include "platform/gdi/gdi_qt.h"
#include "platform/window/ventana_qt.h"
#include "platform/gdi/nombres_controles.h"

namespace pr = vlm::perfiles;

namespace {

// Undoes twips exactly for whole pixels, since px(twips(n)) is n. The resize code relies on this
// when it compares an adjusted height with the current one.
int px(double twips) { return static_cast<int>(std::lround(twips / 15.0)); }
double twips(int pixeles) { return pixeles * 15.0; }

// Runs a handler's body through the shared error wrapper, with the label to tell which handler it
// was.
void atrapa(const char* etiqueta, const std::function<void()>& f) {
    vlm::Atrapa(std::string(etiqueta) + " - Error nº ", f, &vlm::informe_errores);
}

struct Icono {
    std::int16_t estilo;
    const char* orden;
    const char* texto;
};
// Row i dresses button i, but the number here does not decide what a press does: IcoN1_Tocado asks
// Clave_Icono_Perfil by index. A change of order has to be made in both.
constexpr Icono kIconos[7] = {
    {15, "1311", "Exportar a DXF"},
    {15, "1841", "Listado de coordenadas XY"},
    {16, "1512", "Crear un dibujo de Longitudinal"},
    {16, "1513", "Crear un dibujo de Trasversal"},
    {16, "1511", "Crear un dibujo de Planta"},
    {15, "9355", "Permuta el color del punto"},
    {15, "7201", "Enviar el perfil al CAD"},
};

// Builds a label that stays hidden until the cursor has something to read. Mouse events go through
// it, so the picture underneath keeps receiving the moves when the pointer is over the label.
QLabel* etiqueta_cursor(QWidget* padre, const char* texto, const char* color) {
    auto* l = new QLabel(QString::fromUtf8(texto), padre);
    QFont f("MS Sans Serif");
    f.setPointSizeF(9.75);
    f.setBold(true);
    l->setFont(f);
    l->setAutoFillBackground(true);
    l->setStyleSheet(QString("background-color: rgb(0,255,255); color: %1;").arg(color));
    l->setAttribute(Qt::WA_TransparentForMouseEvents);
    l->hide();
    return l;
}

}  // namespace

f_Perfil::f_Perfil(QWidget* propietario)
    : QWidget(propietario, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    setWindowTitle(QString::fromUtf8("Perfil  rápido:"));
    // The window is still hidden, so Qt holds the resize event back until it is shown. That
    // matters because resizeEvent reads IcoN1.back(), and the buttons do not exist yet.
    resize(px(20505), px(7365));
    CoolBar1 = new QFrame(this);
    CoolBar1->setObjectName("CoolBar1");
    CoolBar1->setFrameShape(QFrame::NoFrame);
    CoolBar1->setGeometry(0, 0, px(19350), px(1170));
    for (int i = 0; i < 7; ++i) {
        auto* c = new IcoN(CoolBar1);
        c->setObjectName(QString("IcoN1_%1").arg(i));
        connect(c, &IcoN::Tocado, this, [this, i](const QString&) { IcoN1_Tocado(i); });
        IcoN1.push_back(c);
    }
    Label2 = new QLabel(QStringLiteral("Datos:"), CoolBar1);
    Label2->setObjectName("Label2");
    Label2->setFrameShape(QFrame::Box);
    {
        QFont f("MS Sans Serif");
        f.setPointSizeF(8.25);
        f.setBold(true);
        Label2->setFont(f);
    }
    Label2->setGeometry(px(6300), px(30), px(6855), px(1095));
    DPerf = new vlm::platform::Caja_Dibujo(this);
    DPerf->setObjectName("DPerf");
    DPerf->setCursor(Qt::CrossCursor);
    // Without tracking, Qt sends moves only while a button is held, and the cursor would not
    // follow a free pointer.
    DPerf->setMouseTracking(true);
    // Routes the picture's mouse moves to eventFilter of this window.
    DPerf->installEventFilter(this);
    DPerf->Superficie_().BackColor = 0;
    Shape1 = new QFrame(DPerf);
    Shape1->setStyleSheet("background-color: rgb(255,0,0); border: 2px solid rgb(0,255,255);");
    Shape1->resize(px(180), px(150));
    Shape1->setAttribute(Qt::WA_TransparentForMouseEvents);
    Shape1->hide();
    Line1 = new QFrame(DPerf);
    Line1->setStyleSheet("background-color: rgb(0,255,255);");
    Line1->setAttribute(Qt::WA_TransparentForMouseEvents);
    Line1->hide();
    labDist = etiqueta_cursor(DPerf, "Dist", "black");
    labCota = etiqueta_cursor(DPerf, "cota", "rgb(64,64,64)");
    // Has to follow the creation of the buttons, Label2 and DPerf, which it dresses and places.
    Form_Load();
    VLM_NOMBRA_CONTROLES("f_Perfil", IcoN1, Label2, labDist, labCota);
}

f_Perfil::~f_Perfil() = default;

// Runs from the constructor and again on the first use after an unload. It resets the look and the
// colour mode but leaves the profile data in V alone.
void f_Perfil::Form_Load() {
    atrapa("P-Form_Load ", [&] {
        descargada_ = false;
        // With no readable position the window stays where it is and loading goes on.
        try {
            vlm::platform::VentanaQt w(*this);
            pr::Lee_Posicion_Perfil(w);
        } catch (...) {
        }
        // A mode chosen with the colour button is therefore lost when the window is unloaded.
        V.Modo_Color = 3;
        // Each of the first two starts where the one before ends; the three
        // caption buttons stand one under the other; the colour button follows.
        for (int i = 0; i < 7; ++i)
            IcoN1[static_cast<std::size_t>(i)]->Prop(kIconos[i].estilo, QString::fromUtf8(kIconos[i].orden),
                                                     QString::fromUtf8(kIconos[i].texto), true);
        // The right edge of a button is the left edge of the next, so the row has no gaps. The
        // widths are those the buttons have after Prop, which is why the loop above comes first.
        auto fin = [](IcoN* c) { return c->x() + c->width(); };
        IcoN1[0]->move(0, 0);
        IcoN1[1]->move(fin(IcoN1[0]), 0);
        IcoN1[2]->move(fin(IcoN1[1]), 0);
        IcoN1[3]->move(IcoN1[2]->x(), px(345));
        IcoN1[4]->move(IcoN1[2]->x(), px(690));
        // After the widest of the three caption buttons, which it would cover.
        IcoN1[5]->move(std::max({fin(IcoN1[2]), fin(IcoN1[3]), fin(IcoN1[4])}), 0);
        IcoN1[6]->move(fin(IcoN1[5]), 0);
        // At 420 pixels or further right: if the last button ends at 450, the box starts at 454.
        Label2->move(std::max(px(6300), fin(IcoN1[6]) + px(60)), px(30));
        Colores_Formulario(*this, false);
        // Set again after Colores_Formulario, so the picture's background is black whatever that
        // call does to the controls.
        DPerf->Superficie_().BackColor = 0;
    });
}

void f_Perfil::CargaBarra(QWidget* frm) {
    atrapa("P-CargaBarra", [&] {
        if (descargada_) Form_Load();
        // Without an owner both sizes go on to the placement as 0.
        std::int32_t alto_padre = 0, ancho_padre = 0;
        if (frm) {
            vlm::platform::VentanaQt p(*frm);
            alto_padre = static_cast<std::int32_t>(p.Height());
            ancho_padre = static_cast<std::int32_t>(p.Width());
        }
        // Keeps the window flags, which a plain setParent would clear, making this a child inside
        // the owner. The window comes out hidden, hence show afterwards.
        if (frm && parentWidget() != frm) setParent(frm, windowFlags());
        show();
        raise();
        vlm::platform::VentanaQt w(*this);
        pr::Coloca_Junto_Al_Padre(w, alto_padre, ancho_padre);
    });
}

// Saves the position and marks the window as unloaded, even when the saving fails. It neither
// hides the window nor clears V; its callers see to the hiding. The signal goes out after the
// guarded part, so listeners hear of the unload in that case too.
void f_Perfil::Form_Unload() {
    atrapa("P-Form_Unload", [&] {
        try {
            vlm::platform::VentanaQt w(*this);
            pr::Graba_Posicion_Perfil(w);
        } catch (...) {
        }
        descargada_ = true;
    });
    emit cierra();
}

void f_Perfil::descargaBarra() {
    // A window unloaded already is loaded by the call, as any use loads it.
    if (descargada_) Form_Load();
    // Called directly because hide raises no close event; this way cierra is emitted once.
    Form_Unload();
    hide();
}

void f_Perfil::closeEvent(QCloseEvent* e) {
    Form_Unload();
    QWidget::closeEvent(e);
}

// Lends the surface to a caller that paints its own picture; DPerf keeps ownership. Clearing
// Con_Marco switches the mouse readout off, since V's frame would not match what is painted.
vlm::platform::Superficie* f_Perfil::Panel() {
    if (descargada_) Form_Load();
    oculta_cursor();
    V.Con_Marco = false;
    coloca_imagen();
    return &DPerf->Superficie_();
}

void f_Perfil::keyPressEvent(QKeyEvent* e) {
    // The request to stop that the profile library polls while it computes;
    // asked again with the first request still untaken (nothing was
    // computing to take it), Esc closes the window.
    if (e->key() == Qt::Key_Escape) {
        e->accept();
        if (!vlm::perf::Aborto_Pedido()) {
            vlm::perf::Pon_Aborto("Si");
            return;
        }
        // The request is withdrawn before closing; left standing, it would be there for the next
        // computation to find.
        vlm::perf::Pon_Aborto("No");
        close();
        return;
    }
    QWidget::keyPressEvent(e);
}

// Gives DPerf all the room under the icon bar: a window 491 pixels high with a bar of 78 leaves
// 413. A window lower than the bar gives 0, not a negative height.
void f_Perfil::coloca_imagen() {
    DPerf->setGeometry(0, CoolBar1->height(), width(), std::max(0, height() - CoolBar1->height()));
    // The data box shows where the window has room for it whole.
    Label2->setVisible(Label2->x() + Label2->width() <= width());
    // The picture follows the box at once, also while the window is hidden
    // (a hidden widget gets its resize only when shown).
    auto& img = DPerf->Imagen();
    // The picture is at least 1 by 1, even when the box has shrunk to nothing.
    if (img.Ancho() != DPerf->width() || img.Alto() != DPerf->height())
        img.Redimensiona(std::max(1, DPerf->width()), std::max(1, DPerf->height()));
}

// Fits the window's height before a new profile is drawn. The flag keeps resizeEvent from drawing
// in the middle, as Mete and Mete0 draw once themselves right after.
void f_Perfil::Resize1() {
    atrapa("P-Resize1", [&] {
        en_resize1_ = true;
        const double alto = pr::Alto_Perfil_Ajustado(twips(height()), twips(CoolBar1->height()));
        if (px(alto) != height()) resize(width(), px(alto));
        en_resize1_ = false;
        coloca_imagen();
    });
    // Repeated outside the guarded part: an error before the inner reset would otherwise leave
    // resizeEvent ignoring the user's resizing for good.
    en_resize1_ = false;
}

void f_Perfil::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    if (en_resize1_) return;
    atrapa("P-Form_Resize", [&] {
        // Adjusting a height that is already adjusted has to give the same height; otherwise the
        // resize below would call this handler again without end.
        const int alto = px(pr::Alto_Perfil_Ajustado(twips(height()), twips(CoolBar1->height())));
        // Never narrower than the row of icons, whose captions it would cut.
        const int fila = IcoN1.back()->x() + IcoN1.back()->width();
        const int ancho = std::max(px(pr::Ancho_Perfil_Ajustado(twips(width()))), fila);
        if (alto != height() || ancho != width()) {
            resize(ancho, alto);  // comes back here with the kept size
            return;
        }
        coloca_imagen();
        Dibuja();
    });
}

// The cursor belongs to the picture it was read from, so each redraw takes it away first.
void f_Perfil::oculta_cursor() {
    for (QWidget* c : {static_cast<QWidget*>(Shape1), static_cast<QWidget*>(Line1),
                       static_cast<QWidget*>(labDist), static_cast<QWidget*>(labCota)})
        c->hide();
}

// The order matters: the picture gets its size before it is painted, and the statistics are read
// from V after the drawing call. Heights are coloured through the function passed in, which asks
// the renderer's palette.
void f_Perfil::Dibuja() {
    oculta_cursor();
    coloca_imagen();
    pr::Dibuja(V, DPerf->Superficie_(), pr::Perfil_Rapido_Datos(), [](double z) { return vlm::render::Color_por_Cota(z); });
    Label2->setText(QString::fromStdString(V.Estadistica).replace("\r\n", "\n"));
}

// Follows the same steps as Dibuja but paints with pr::Dibuja1; Mete0 is its caller.
void f_Perfil::Dibuja1() {
    oculta_cursor();
    coloca_imagen();
    pr::Dibuja1(V, DPerf->Superficie_(), pr::Perfil_Rapido_Datos(), [](double z) { return vlm::render::Color_por_Cota(z); });
    Label2->setText(QString::fromStdString(V.Estadistica).replace("\r\n", "\n"));
}

// Stores the profile and draws nothing. The points that Añade stored are not touched, so they stay
// in V until Añade is called again.
void f_Perfil::copia(std::int32_t Ct1, const VArray<double>& dx1, const VArray<double>& Ze1, double X1a, double Y1a,
                     double X2A, double Y2A, std::int32_t Polia) {
    if (descargada_) Form_Load();
    V.Ct1 = Ct1;
    V.dx1 = dx1;
    V.Ze1 = Ze1;
    V.X1a = X1a;
    V.Y1a = Y1a;
    V.X2A = X2A;
    V.Y2A = Y2A;
    V.Polia = Polia;
}

// Does nothing when no message handler is installed.
void f_Perfil::atiende_eventos() {
    if (auto& a = vlm::servicio_proceso().Atiende_Mensajes) a();
}

// Stores, fits the height, then draws, so the drawing is made at the final size. Messages are
// attended last; handlers may run then, so a caller should not count on the window being unchanged
// on return.
void f_Perfil::Mete(std::int32_t Ct1, const VArray<double>& dx1, const VArray<double>& Ze1, double X1a, double Y1a,
                    double X2A, double Y2A, std::int32_t Polia) {
    atrapa("P-Mete", [&] {
        copia(Ct1, dx1, Ze1, X1a, Y1a, X2A, Y2A, Polia);
        Resize1();
        Dibuja();
    });
    atiende_eventos();
}

// Works as Mete does, except that the picture is made by Dibuja1.
void f_Perfil::Mete0(std::int32_t Ct1, const VArray<double>& dx1, const VArray<double>& Ze1, double X1a, double Y1a,
                     double X2A, double Y2A, std::int32_t Polia, T_Perfiles&) {
    atrapa("P-Mete", [&] {
        copia(Ct1, dx1, Ze1, X1a, Y1a, X2A, Y2A, Polia);
        Resize1();
        Dibuja1();
    });
    atiende_eventos();
}

// Stores the points without drawing: call it before Mete, or they wait for the next redraw.
void f_Perfil::Añade(std::int32_t Ptos, const VArray<std::int32_t>& nP1, const VArray<double>& Dis,
                     const VArray<double>& Cota, const VArray<double>& Ach) {
    atrapa("P-Añade", [&] {
        if (descargada_) Form_Load();
        V.Puntos = Ptos;
        V.nP1 = nP1;
        V.Dis = Dis;
        V.Cota = Cota;
        V.Ach = Ach;
    });
}

// The key "Redibuja" is dealt with here, by moving to the next colour mode and redrawing. Other
// keys leave through Tool for the listener to carry out, and an empty key does nothing.
void f_Perfil::IcoN1_Tocado(int indice) {
    atrapa("IcoN1_Tocado", [&] {
        const std::string clave = pr::Clave_Icono_Perfil(indice);
        if (clave == "Redibuja") {
            V.Modo_Color = pr::Modo_Color_Siguiente(V.Modo_Color);
            Dibuja();
            return;
        }
        if (!clave.empty()) emit Tool(QString::fromStdString(clave));
    });
}

bool f_Perfil::eventFilter(QObject* o, QEvent* e) {
    if (o == DPerf && e->type() == QEvent::MouseMove) {
        const auto* m = static_cast<QMouseEvent*>(e);
        DPerf_MouseMove(m->position().x(), m->position().y());
    }
    // The move is only observed; the base class's answer lets DPerf receive it as well.
    return QWidget::eventFilter(o, e);
}

// Only x decides the reading: the height shown is the profile's at that distance, not the
// pointer's.
void f_Perfil::DPerf_MouseMove(double x, double y) {
    (void)y;
    atrapa("DPerf_MouseMove", [&] {
        // What the picture shows is in the window's frame only after its own redraw.
        if (!V.Con_Marco) return;
        const double W = DPerf->width(), H = DPerf->height();
        const auto l = pr::Lee_Cursor(V, pr::Pixel_a_Marco_X(V.Marco, W, x));
        // With no reading at this x, the cursor stays where it last was and no signal is sent.
        if (!l) return;
        auto X = [&](double u) { return static_cast<int>(std::lround(pr::Marco_a_Pixel_X(V.Marco, W, u))); };
        auto Y = [&](double v) { return static_cast<int>(std::lround(pr::Marco_a_Pixel_Y(V.Marco, H, v))); };
        const int cx = X(l->x), cz = Y(l->z), sup = Y(V.Cota_Sup), inf = Y(V.Cota_Inf);
        // Pixel rows grow downwards, so the top is the smaller of the two: 40 and 300 give a line
        // from row 40, 260 high.
        Line1->setGeometry(cx - 1, std::min(sup, inf), 2, std::abs(inf - sup));
        Shape1->move(cx - Shape1->width() / 2, cz - Shape1->height() / 2);
        labCota->setText(QString::fromStdString(l->Cota));
        labDist->setText(QString::fromStdString(l->Dist));
        // The sizes must fit the new texts before the moves below, which are worked out from them.
        labCota->adjustSize();
        labDist->adjustSize();
        // Up and to the left of the point: a label 50 by 16 for a point at 200, 100 goes to 140,
        // 76, ending 10 pixels short of it and 8 above.
        labCota->move(static_cast<int>(cx - 1.2 * labCota->width()), static_cast<int>(cz - 1.5 * labCota->height()));
        // Below the profile's foot, yet inside the picture: a window made
        // short would otherwise cut the figures' bottoms.
        labDist->move(cx - labDist->width() / 2,
                      std::max(0, std::min(inf + labDist->height() / 2, DPerf->height() - labDist->height())));
        // The last one raised lies on top, so the order puts the texts over the marker and the
        // marker over the line.
        for (QWidget* c : {static_cast<QWidget*>(Line1), static_cast<QWidget*>(Shape1),
                           static_cast<QWidget*>(labCota), static_cast<QWidget*>(labDist)}) {
            c->show();
            c->raise();
        }
        const QString T = QString::fromStdString(l->Texto);
        // With a polyline number the listener gets the position within the profile, x and z, and
        // that number; with 0 it gets the reading's X and Y instead.
        if (l->Pol != 0) emit PintaLong(l->x, l->z, T, l->Pol);
        else emit PintaPerf(l->X, l->Y, T);
    });
}
