#include "app/shell/ventana/estado_qt.h"

#include <QApplication>
#include <QCursor>
#include <QMenuBar>
#include <QStatusBar>

#include "app/core/servicios/motor.h"
#include "app/shell/vista/ayudas_puntero.h"
#include "app/shell/cercania/ayudas_dibujo.h"
#include "app/shell/cercania/marca_polilinea.h"
#include "app/shell/cercania/pto_cercano.h"

namespace vlm {

Estado_Ventana_Qt::Estado_Ventana_Qt(QMainWindow* w) : w_(w) {
    auto* sb = w->statusBar();
    for (auto*& l : lab_) {
        l = new QLabel(sb);
        sb->addWidget(l);
    }
    barra_ = new QProgressBar(sb);
    barra_->setObjectName("ProgressBar1");
    barra_->setVisible(false);
    sb->addPermanentWidget(barra_);
    barra_qt_ = std::make_unique<platform::BarraProgresoQt>(barra_);
    barra_previa_ = platform::set_barra_progreso(barra_qt_.get());
    set_ventana_proceso(this);
    set_ventana_orden(this);
}

Estado_Ventana_Qt::~Estado_Ventana_Qt() {
    set_ventana_proceso(nullptr);
    set_ventana_orden(nullptr);
    platform::set_barra_progreso(barra_previa_);
    if (reloj_puesto_) QApplication::restoreOverrideCursor();
}

void Estado_Ventana_Qt::Etiqueta(int i, const std::string& texto) {
    if (i >= 0 && i < 4) lab_[i]->setText(QString::fromStdString(texto));
}

void Estado_Ventana_Qt::Puntero(bool pantalla, int forma) {
    if (!pantalla) {
        if (forma == 11) w_->setCursor(Qt::WaitCursor);
        else w_->unsetCursor();
        return;
    }
    // One override at most: the busy state never stacks hourglasses.
    if (forma == 11 && !reloj_puesto_) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        reloj_puesto_ = true;
    } else if (forma != 11 && reloj_puesto_) {
        QApplication::restoreOverrideCursor();
        reloj_puesto_ = false;
    }
}

void Estado_Ventana_Qt::Controles_Activos(bool activos) {
    // Menus and the central area locked; the status strip stays live. The
    // strips of undo, redo and the pin and of the CAD and view switches are
    // hidden while locked, as the icon editor's lock hides them.
    if (auto* m = w_->menuWidget()) m->setEnabled(activos);
    if (auto* c = w_->centralWidget()) c->setEnabled(activos);
    for (const char* tira : {"FraBot", "Frame21"})
        if (auto* t = w_->findChild<QWidget*>(tira)) t->setVisible(activos);
}

void Estado_Ventana_Qt::Puntero_Pantalla_Defecto() { Puntero(true, 0); }
void Estado_Ventana_Qt::Cercano_Oculta() {
    cercania::Cercania.shpCercano.Visible = false;
    cercania::Cercania.shpCercano.Hueco = true;
    Etiqueta(3, "");
}
void Estado_Ventana_Qt::Pol_Marca_Oculta() { cercania::Ayudas.shpPol_Visible = false; }

void Estado_Ventana_Qt::Punteros_Defecto() {
    Puntero(true, 0);
    Puntero(false, 0);
}
void Estado_Ventana_Qt::Foco() { w_->activateWindow(); }
void Estado_Ventana_Qt::Marcas_Oculta() {
    for (auto* l : {&Superposiciones.lineTri0, &Superposiciones.lineTri1, &Superposiciones.lineTri2}) l->Visible = false;
    // The dynamic input's boxes go with the rubber line that placed them.
    Superposiciones.TxtDist.Visible = Superposiciones.txtAng.Visible = false;
    cercania::Cota_Lado_Oculta();  // the side dimension of the marked polyline
}
void Estado_Ventana_Qt::Informa_Oculta() {
    if (auto& f = fachada_motor().Pista_Oculta_Todo) f();
}
std::int32_t Estado_Ventana_Qt::Raton_X() { return QCursor::pos().x(); }
std::int32_t Estado_Ventana_Qt::Raton_Y() { return QCursor::pos().y(); }

}  // namespace vlm
