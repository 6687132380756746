// The main window's drawing view: the area's services, the grid and dynamic
// input preferences, the vertical splitter of the lateral panel and the
// version window.
#include <QComboBox>
#include <QCheckBox>
#include <QCursor>
#include <QEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QSignalBlocker>
#include <QSlider>

#include <algorithm>
#include <cmath>

#include "libs/Vlm4_Ico1/IcoN.h"
#include "app/commands/menus/etiqueta_rica.h"
#include "app/commands/motor/motor_ventana.h"
#include "app/core/model/estado.h"
#include "app/core/servicios/vista.h"
#include "app/commands/menus/paneles_menu.h"
#include "app/shell/ventana/ayuda_flotante.h"
#include "app/shell/ventana/controles_vista.h"
#include "app/commands/motor/estado_interaccion.h"
#include "app/shell/vista/ayudas_puntero.h"
#include "app/shell/ventana/f_vlm.h"

#include "app/commands/barras/barras_iconos_qt.h"
#include "app/shell/ventana/panel_entidades_qt.h"
#include "app/shell/ventana/panel_lateral.h"
#include "app/shell/vista/raton_motor.h"
#include "app/shell/vista/reja.h"
#include "app/shell/vista/vista_caja.h"
#include "app/shell/vista/vista_zoom.h"
#include "common/registro.h"
#include "common/texto.h"
#include "libs/Vlm4_Printer/splash.h"

namespace {

// The vertical bar between the drawing area and the panel: the drag line
// follows the mouse, the drop sets the panel's width (4500..9000 twips) and
// stores the drop position.
class Separador_Vertical : public QObject {
public:
    Separador_Vertical(F_vlm& w, QWidget& barra) : QObject(&w), w_(w), barra_(barra) { barra.installEventFilter(this); }
    vlm::ventana::Panel_Lateral panel;

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (o != &barra_) return false;
        const double t = w_.logicalDpiX() > 0 ? 1440.0 / w_.logicalDpiX() : 15.0;
        panel.W = w_.width() * t;
        panel.H = w_.height() * t;
        panel.imgSepara.left = barra_.x() * t;
        switch (e->type()) {
            case QEvent::MouseButtonPress: panel.Separa_Abajo(2); return true;
            case QEvent::MouseMove: {
                const auto* m = static_cast<QMouseEvent*>(e);
                panel.Separa_Mueve(2, m->position().x() * t, m->position().y() * t);
                return true;
            }
            case QEvent::MouseButtonRelease:
                panel.Separa_Arriba(2);
                w_.Ancho_Lateral = panel.fraLateral.width;
                w_.Form_Resize();
                return true;
            default: return false;
        }
    }

private:
    F_vlm& w_;
    QWidget& barra_;
};

// Mouse movement over the status bar closes the hover panels.
class Barra_Estado : public QObject {
public:
    Barra_Estado(QWidget& barra, vlm::ventana::Ayuda_Flotante& a) : QObject(&barra), a_(a) {
        barra.setMouseTracking(true);
        barra.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::MouseMove) a_.stbPanel_MouseMove();
        return false;
    }

private:
    vlm::ventana::Ayuda_Flotante& a_;
};

}  // namespace

void F_vlm::Instala_Vista() {
    auto* vista = static_cast<vlm::Vista_Caja*>(draw);
    vista->Instala();
    vlm::Raton_Motor_Conecta(*vista);  // the area's clicks to the command engine
    Instala_Controles_Vista();
    // The typed grid interval and the dynamic input switch of the settings.
    const double reja = S_Val(R_Lee_un_dato_en_Win("Velmora", "Datos", "Reja", 10.0));
    Intervalo_Reja = reja > 0 ? reja : 5;
    vlm::ordenes::interaccion().Ver_Datos_Pol =
        S_Val(R_Lee_un_dato_en_Win("Velmora", "Polilinea", "Ver datos", 1)) == 0 ? 0 : 1;
    Entrada_Dinamica_Icono();
    auto* sep = new Separador_Vertical(*this, *imgSepara);
    // The panel opens at its least width; the window's width less 4000 asks
    // for a wider one than the limits allow on small screens.
    float x = static_cast<float>(width() * tpp() - 4000);
    sep->panel.W = width() * tpp();
    sep->panel.SizeControls(x);
    Ancho_Lateral = sep->panel.fraLateral.width;
    // The hover panels' timers.
    Ayuda = new vlm::ventana::Ayuda_Flotante(this);
    Ayuda->Fratool_Visible = [this](bool v) {
        if (v) Fratool->raise();
        Fratool->setVisible(v);
    };
    Ayuda->Fratool_Abierto = [this] { return Fratool->isVisible(); };
    Ayuda->Etiqueta_haz = [](int codigo) { ::Etiqueta_haz(static_cast<std::int16_t>(codigo)); };
    Ayuda->Timer4_Reinicia = [this] {
        Timer4.stop();
        Timer4.start();
    };
    Ayuda->FraInf_Oculta = [this] {
        FraInf->hide();
        timerInf.stop();
    };
    Ayuda->Menu_Sub_Crea = [this](const std::string& clave) {
        if (Paneles) Paneles->Menu_Sub_Crea(clave);
    };
    new Barra_Estado(*stbPanel, *Ayuda);
}

void F_vlm::Instala_Controles_Vista() {
    auto* vista = static_cast<vlm::Vista_Caja*>(draw);
    auto& f = vlm::ordenes::fachada();
    // The dynamic input boxes over the area: what the user typed there.
    f.Caja_Angulo = [vista] { return vista->txtAng->text().toStdString(); };
    f.Caja_Distancia = [vista] { return vista->TxtDist->text().toStdString(); };
    // The auto-scroll switch (F12 and the corner box), and its start at the
    // pointer's screen position.
    f.Auto_Scroll = [this] { return chkMover->isChecked(); };
    f.Auto_Scroll_Pon = [this](bool on) { chkMover->setChecked(on); };
    f.Auto_Scroll_Arranca = [this] {
        const QPoint p = QCursor::pos();
        Ref_Scroll_X = p.x();
        Ref_Scroll_Y = p.y();
        if (chkMover->isChecked() && !TimerXY.isActive()) TimerXY.start();
    };
    // The context menu draws on the current layer: layer 0 is none.
    f.Capa_Actual_Pon_Si_Cero = [](int capa) {
        if (Dibujo_Actual.Capa_Actual == 0) Dibujo_Actual.Capa_Actual = static_cast<std::int16_t>(capa);
    };
    // The vertical exaggeration list of profiles: a value not in the list is
    // shown as its text with no entry chosen.
    auto& v = vlm::servicio_vista();
    v.EV_Texto = [this](const std::string& t) {
        const QString q = QString::fromStdString(t);
        const int i = Combo1->findText(q);
        if (i < 0) Combo1->setPlaceholderText(q);
        Combo1->setCurrentIndex(i);
    };
    v.EV_Visible = [this](bool on) {
        if (Combo1->isHidden() != on) return;
        Combo1->setVisible(on);
        FraBot_Ajusta();  // FraBot takes the list's room, or gives it back
    };
    // The vertical exaggeration slider of the drawing frame, hidden as
    // designed: it holds the current drawing's factor, and a move applies the
    // factor to the profiles. A drawing's load shows its factor without
    // applying it again.
    auto* s2 = fradraw->findChild<QSlider*>(QStringLiteral("Slider2"), Qt::FindDirectChildrenOnly);
    if (!s2) {
        s2 = new QSlider(Qt::Vertical, fradraw);
        s2->setObjectName(QStringLiteral("Slider2"));
        s2->setToolTip(QString::fromUtf8("Deformación Vertical"));
        s2->setRange(1, 100);
        s2->hide();
        connect(s2, &QSlider::valueChanged, this, [](int valor) { Slider2_Change(valor); });
    }
    v.EV_Slider = [s2 = QPointer<QSlider>(s2)](double valor) {
        if (!s2) return;
        const QSignalBlocker callado(s2);
        s2->setValue(std::clamp(static_cast<int>(std::lround(valor)), s2->minimum(), s2->maximum()));
    };
}

void F_vlm::Version_Muestra() {
    std::string version;
    try {
        version = std::to_string(VLM_VERSION_MAJOR) + "." + std::to_string(VLM_VERSION_MINOR) + "." +
                  std::to_string(VLM_VERSION_PATCH);
    } catch (...) {
    }
    try {
        c_Splash s;
        s.A_Splash_Show(version);
        s.A_Spla_Unload();
    } catch (...) {
    }
}

void F_vlm::Entrada_Dinamica_Icono() {
    if (!Lateral) return;
    if (auto it = Lateral->Ico2.find(66); it != Lateral->Ico2.end()) it->second->Fija(Entrada_Dinamica_Activa() ? 1 : 0);
    // The bar's icon of the same command follows, however the switch was reached.
    if (!Barras || !Barras->IcoH || !Barras->Activa_Iconos) return;
    const std::int16_t g = Barras->Grupos.Grupo_Iconos;
    if (g >= 1 && g <= 17) Barras->Activa_Iconos(g);
}
