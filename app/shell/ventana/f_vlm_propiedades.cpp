// The main window's answers to its properties panel uP1: bringing a point
// into view with a cross, marking a polyline, the refresh after an edit,
// the free selection, the panel's hover tips and dragging the panel over
// the drawing frame (its place kept in "Velmora Propiedades").
#include <QApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLayout>
#include <cmath>
#include <string>

#include "app/commands/menus/etiqueta_rica.h"
#include "app/commands/motor/caja_ordenes_qt.h"
#include "app/commands/motor/motor_ventana.h"
#include "app/commands/paneles/panel_propiedades.h"
#include "app/core/entities/puntos.h"
#include "app/core/model/capas.h"
#include "app/core/model/estado.h"
#include "app/core/util/ayudas.h"
#include "app/render/vista_3d_control.h"
#include "app/shell/ventana/f_vlm.h"
#include "app/shell/cercania/marca_polilinea.h"
#include "app/shell/vista/vista_zoom.h"
#include "common/registro.h"

namespace {

// The panel as the drag helpers see it (twips in the drawing frame).
class Panel_Movil : public vlm::ControlMovil {
public:
    explicit Panel_Movil(uP& p) : p_(p) {}
    double Left() const override { return p_.Left_Tw(); }
    double Top() const override { return p_.Top_Tw(); }
    void Move(double left, double top) override { p_.Mueve_Tw(left, top); }
    void ZOrder() override { p_.raise(); }

private:
    uP& p_;
};

// A point of the current drawing by its number, with the coordinates the
// view shows (the projection while the 3D view is shown); false for no point
// (slot 0 is no point).
bool punto_visto(std::int32_t p, double& X, double& Y) {
    const vlm::render::Proyeccion_Prestada prestada(vlm::render::Prestamo::Posiciones);
    const auto& pt = Dibujo_Actual.Pt;
    if (p < 1 || p > pt.nPtos || p > pt.X.UBound() || p > pt.Y.UBound()) return false;
    X = pt.X[static_cast<std::size_t>(p)];
    Y = pt.Y[static_cast<std::size_t>(p)];
    return std::isfinite(X) && std::isfinite(Y);
}

}  // namespace

void F_vlm::uP1_Crea() {
    uP1 = new uP(fradraw);
    connect(uP1, &uP::Puntito, this, [this](std::int32_t P) { uP1_Puntito(P); });
    connect(uP1, &uP::Polilin, this, [this](std::int32_t P) { uP1_Polilin(P); });
    connect(uP1, &uP::Redibuja, this, [this] { uP1_Redibuja(); });
    connect(uP1, &uP::Captura, this, [this] { uP1_Captura(); });
    connect(uP1, &uP::Etiqueta, this,
            [this](std::int16_t info, const QString& titulo, const QString& texto, const QString& ayuda) {
                uP1_Etiqueta(info, titulo.toStdString(), texto.toStdString(), ayuda.toStdString());
            });
    connect(uP1, &uP::Mueve, this, [this](int b, int s, float x, float y) { uP1_Mueve(b, s, x, y); });
    connect(uP1, &uP::Fija, this, [this](int b, int s, float x, float y) { uP1_Fija(b, s, x, y); });
    connect(uP1, &uP::Graba, this, [this](int b, int s, float x, float y) { uP1_Graba(b, s, x, y); });
    // What the panel hands on is typed into the command box while its strip
    // shows, else on the drawing.
    connect(uP1, &uP::Tecla_Programa, this, [this](QKeyEvent* e) {
        QKeyEvent copia(e->type(), e->key(), e->modifiers(), e->text(), e->isAutoRepeat(), static_cast<ushort>(e->count()));
        if (picSts && picSts->txtSts->isVisibleTo(this)) {
            picSts->txtSts->setFocus(Qt::OtherFocusReason);
            QApplication::sendEvent(picSts->txtSts, &copia);
        } else if (draw) {
            draw->setFocus(Qt::OtherFocusReason);
            keyPressEvent(&copia);
        }
    });
}

void F_vlm::uP1_Coloca() {
    // Held inside the frame by the size the panel has when it shows its
    // points page: at load it is still 1 x 1 twip, which would let it sit
    // wholly below or right of the frame.
    // The load runs before the window is first shown: its frames get their
    // real sizes only once the window's layout has been applied.
    if (auto* l = layout()) l->activate();
    Form_Resize();
    double daz = Pref.Situa_X, left = Pref.Situa_Y;
    const double alto = uP::Alto_Pagina[0] + uP::Alto_Selector + 200, ancho = uP::Ancho_Selector;
    vlm::ventana::Sujeta_Panel(daz, left, alto, ancho, fradraw->height() * tpp(), fradraw->width() * tpp());
    Pref.Situa_X = daz;
    Pref.Situa_Y = left;
    uP1->Mueve_Tw(left, daz);
    uP1->raise();
}

void F_vlm::uP1_Puntito(std::int32_t P) {
    // Each step that fails is skipped and the next one runs.
    double w = 0, h = 0;
    Area_Dibujo(w, h);
    auto& z = Dibujo_Actual.Zm;
    if (z.EE == 0) z.EE = 1;
    const double derecha = w * z.EE + z.Ox, daz = h * z.EE + z.oY;
    const std::int32_t n = Dibujo_Actual.Pt.nPtos;
    if (P < 0) P = 1;
    if (P > n) P = n;
    double X = 0, Y = 0;
    if (!punto_visto(P, X, Y)) return;
    if (!(z.Ox < X && X < derecha && z.oY < Y && Y < daz)) {
        z.Ox = X - w * z.EE / 2;
        z.oY = Y - h * z.EE / 2;
        Dibuja_Vista();
    }
    const double sx = vlm::Pantalla_X(X), sy = vlm::Pantalla_Y(Y);
    auto& L = vlm::cercania::Marca_Pol.LinC;
    L[1] = {sx - 20, sy - 20, sx + 20, sy + 20, true, true};
    L[0] = {sx - 20, sy + 20, sx + 20, sy - 20, true, true};
    if (draw) draw->update();
}

void F_vlm::uP1_Polilin(std::int32_t P) {
    if (auto& f = vlm::ordenes::fachada().Polilinea_Señala) f(P, 7, -1);
    else vlm::cercania::Polilinea_Señala(P, 7, -1);
}

void F_vlm::uP1_Redibuja() {
    if (Vista_3D.Activa) {
        if (auto& f = vlm::ordenes::fachada().En3d_Pon) f();
        else vlm::render::En3d_Pon();
    }
    bool b = false;
    CAPAS_ACTUALIZA(b);
    Dibuja_Vista();
}

void F_vlm::uP1_Captura() {
    if (auto& f = vlm::ordenes::fachada().Seleccion_Inicia) f();
}

void F_vlm::uP1_Etiqueta(std::int16_t info, const std::string& Titulo, const std::string& Texto,
                         const std::string& Ayuda) {
    const double t = tpp();
    const double X = fradraw->x() * t + uP1->Left_Tw() + uP1->Width_Tw();
    double Y = fradraw->y() * t + uP1->Top_Tw();
    if (info == 8011) Y += uP1->Height_Tw() - 400;
    Etiqueta_pon(info, Titulo, Texto, Ayuda, static_cast<std::int32_t>(std::lround(X)),
                 static_cast<std::int32_t>(std::lround(Y)));
}

void F_vlm::uP1_Fija(int Button, int Shift, float X, float Y) {
    Panel_Movil m(*uP1);
    Mueve_CtrlSeleccionar(static_cast<std::int16_t>(Button), m);
}

void F_vlm::uP1_Mueve(int Button, int Shift, float X, float Y) {
    if (!(Button & 1)) return;
    fradraw->lower();
    Panel_Movil m(*uP1);
    Mueve_CtrlMover(static_cast<std::int16_t>(Button), 2, m);
}

void F_vlm::uP1_Graba(int Button, int Shift, float X, float Y) {
    if (!(Button & 1)) return;
    // "Situa X" holds the daz and "Situa Y" the left.
    Pref.Situa_X = static_cast<double>(std::lround(uP1->Top_Tw()));
    Pref.Situa_Y = static_cast<double>(std::lround(uP1->Left_Tw()));
    R_Grabar_un_dato_en_Win("Velmora", "Propiedades", "Situa X", Pref.Situa_X);
    R_Grabar_un_dato_en_Win("Velmora", "Propiedades", "Situa Y", Pref.Situa_Y);
}
