#include "app/shell/ventana/ganchos_ventana.h"

#include <QComboBox>
#include <QCursor>
#include <QLineEdit>
#include <QPointer>
#include <QSlider>

#include <algorithm>

#include "app/commands/barras/barras_iconos_qt.h"
#include "app/commands/menus/paneles_menu.h"
#include "app/commands/motor/caja_ordenes_qt.h"
#include "app/commands/motor/pregunta_numero.h"
#include "app/core/model/estado.h"
#include "app/core/servicios/ventana.h"
#include "app/core/servicios/vista.h"
#include "app/shell/cercania/ayudas_dibujo.h"
#include "app/shell/ventana/controles_vista.h"
#include "app/shell/ventana/f_vlm.h"
#include "app/shell/ventana/iconos_deshacer.h"
#include "app/shell/vista/vista_zoom.h"
#include "app/project/proyecto.h"
#include "common/texto.h"
#include "app/shell/ventana/panel_entidades_qt.h"
#include "libs/Vlm4_menuO1/Menu01.h"

namespace vlm::ventana {

void Instala_Ganchos_Ventana(F_vlm& w) {
    QPointer<F_vlm> yo(&w);
    // The point labels' height is the text of the side panel's height box;
    // setting it runs the box's change handler as a user's typing would.
    auto& puntos = vlm::servicio_vista().Puntos_Controles;
    QPointer<QComboBox> escala(w.Lateral->cmbEscala);  // the panel is made with the window
    puntos.Escala_Texto = [escala] { return escala ? escala->currentText().toStdString() : std::string(); };
    puntos.Escala_Pon = [escala](const std::string& t) {
        if (!escala) return;
        escala->setCurrentText(QString::fromStdString(t));
        cmbEscala_Change(t);
    };
    // The point symbol's size in pixels, Slider1, beside the label height
    // box: one of the two is in use (posCód). Its release applies the size.
    QPointer<QSlider> slider(w.Lateral->Slider1);
    puntos.Slider_Limites = [slider](std::int32_t& minimo, std::int32_t& maximo) {
        if (!slider) return;
        minimo = slider->minimum();
        maximo = slider->maximum();
    };
    puntos.Slider_Pon = [slider](std::int32_t v) {
        if (slider) slider->setValue(v);
    };

    Instala_Iconos_Deshacer(w);  // labX, Ico2(49), Ico2(50)

    auto& v = vlm::servicio_ventana();
    // The work file's path is the caption's, set on every open and save.
    v.Carpeta_Fichero_Actual = [] { return S_Extrae_Ruta_de_Nombre(Ruta_del_Titulo()); };
    v.cursor_twips = [yo](double& x, double& y) {
        const QPoint p = QCursor::pos();
        const int dpi = yo ? yo->logicalDpiX() : 0;
        const double t = dpi > 0 ? 1440.0 / dpi : 15.0;
        x = p.x() * t;
        y = p.y() * t;
    };
    // The command box and the drawing area share the keyboard.
    v.Caja_Visible = [yo] { return yo && yo->picSts && yo->picSts->isVisible(); };
    v.Caja_Foco = [yo] {
        if (yo && yo->picSts && yo->picSts->txtSts) yo->picSts->txtSts->setFocus();
    };
    v.Foco_Area = [yo] {
        if (yo && yo->draw) yo->draw->setFocus();
    };
    v.Menu_Bloquear = [yo](bool b) {
        if (yo && yo->Menu011) yo->Menu011->Bloquear1(b);
    };
    // The status panel "Dato" of the drawing-aid panels.
    v.Panel_Dato = [](const std::string& t) {
        auto& a = vlm::cercania::Ayudas;
        for (auto& p : a.Panels)
            if (p.Key == "Dato") p.Text = t;
        if (a.Refresca) a.Refresca();
    };

    // The wheel over the bars turns the menu pages as a click on their tab.
    vlm::servicios_vista_dibujo().Menu_Pagina_Abre = [yo](std::int16_t pagina) {
        if (yo && yo->Paneles) yo->Paneles->Menu011_Clic(pagina, 9880);
    };
    // The 3D view opens the bar's 3D group with no drop-down left open.
    vlm::servicio_vista().Ventana_3D.Menu_Grupo_3D = [yo] {
        if (!yo || !yo->Barras || !yo->Paneles) return;
        const std::int16_t g = yo->Barras->Grupo_3D();
        if (g > 0) yo->Paneles->Menu011_Clic(g, 9880);
        if (yo->Menu011) yo->Menu011->SubMenuQuiata1();
    };

    // The drawing aids' number prompt is the command strip's.
    vlm::cercania::Ayudas.Pide_Numero = [yo](const std::string& pregunta, double valor,
                                             std::function<void(bool, double)> al_responder) {
        if (!yo || !yo->picSts || !yo->coolStatus) {
            if (al_responder) al_responder(true, valor);
            return;
        }
        A_Imput_Numero_R1(*yo->picSts, *yo->coolStatus, valor, pregunta, "",
                          [al_responder](const vlm::ordenes::Respuesta_Numero& r) {
                              if (al_responder) al_responder(r.cancelada, r.valor);
                          });
    };
}

}  // namespace vlm::ventana
