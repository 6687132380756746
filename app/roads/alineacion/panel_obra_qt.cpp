#include "app/roads/alineacion/panel_obra_qt.h"

#include <QFrame>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/commands/motor/despacho.h"
#include "app/core/model/estado.h"
#include "app/core/model/interaccion.h"
#include "app/core/servicios/vista.h"
#include "app/roads/alineacion/panel_obra.h"

namespace vlm::roads {

namespace {

int px(double twips) { return static_cast<int>(twips / 15.0 + 0.5); }

template <class T>
T* hijo(QFrame* f, const char* nombre) {
    if (auto* w = f->findChild<T*>(nombre)) return w;
    auto* w = new T(f);
    w->setObjectName(nombre);
    return w;
}

void redibuja() {
    if (auto& f = vlm::servicio_vista().Dibuja_Entidades) f();
}

bool en_planta() {
    const std::int32_t a = Dibujos.a;
    return a >= 1 && a <= Dibujos.D.UBound() && Dibujos.D[static_cast<std::size_t>(a)].CLASE == "PLANTA";
}

// A click on icon 1 or 2: in a plan the volumes panel opens, turns compact
// or folds; elsewhere the invitation runs its pick, and without one the
// first icon contracts the profile view under its data band and the second
// drops the grade line or typical section chosen.
void icono(int n) {
    if (!Pdef_Modo().empty()) {
        if (n == 1) vlm::ordenes::Orden_Ejecuta(Pdef_Modo() == "ST" ? "4212" : "4211");
        return;
    }
    if (!en_planta()) {
        if (n == 1) {
            Vista_Estado.Perfil_Contraido = !Vista_Estado.Perfil_Contraido;
            redibuja();
        } else {
            Seleccion_Rasante_Anula();
        }
        return;
    }
    if (!Pdef_Abierto()) Pdef_Abierto() = true;
    else if (n == 1) Pdef_Compacto() = !Pdef_Compacto();
    else Pdef_Abierto() = false;
    redibuja();
}

}  // namespace

void FRA_Pdef(QFrame* fra) {
    if (!fra) return;
    if (auto* otro = fra->parentWidget()->findChild<QFrame*>("fraaPDF")) otro->hide();
    Pdef_Modo().clear();
    const Panel_Obra p = FRA_Pdef_Calcula();
    if (!p.visible) {
        fra->hide();
        return;
    }
    auto* titulo = hijo<QLabel>(fra, "labTitPDF");
    auto* texto = hijo<QLabel>(fra, "labPDF");
    auto* i1 = hijo<QToolButton>(fra, "IcoN1_1");
    auto* i2 = hijo<QToolButton>(fra, "IcoN1_2");
    if (!i1->property("conectado").toBool()) {
        QObject::connect(i1, &QToolButton::clicked, [] { icono(1); });
        QObject::connect(i2, &QToolButton::clicked, [] { icono(2); });
        i1->setText("+");
        i2->setText("-");
        i1->setProperty("conectado", true);
    }
    titulo->setStyleSheet("font-weight: bold;");
    titulo->setText(QString::fromStdString(p.titulo));
    titulo->setVisible(!p.titulo.empty());
    texto->setText(QString::fromStdString(p.texto));
    fra->setAutoFillBackground(true);
    QPalette pal = fra->palette();
    pal.setColor(QPalette::Window, p.invita ? QColor(0, 0, 255) : QColor(255, 0, 0));
    fra->setPalette(pal);
    const int w = px(p.ancho), h = px(p.alto);
    fra->resize(w, h);
    titulo->setGeometry(4, 2, w - 60, 16);
    texto->setGeometry(4, p.titulo.empty() ? 4 : 20, w - 60, h - (p.titulo.empty() ? 8 : 24));
    i2->setGeometry(w - px(450), 4, 22, 22);
    i1->setGeometry((p.iconos == 1 ? w - px(450) : w - px(450) - px(360)), 4, 22, 22);
    i1->setVisible(p.iconos == 1 || p.iconos == 2);
    i2->setVisible(p.iconos == 2 || p.iconos == 3);
    const int ancho_padre = fra->parentWidget() ? fra->parentWidget()->width() : w;
    fra->move(ancho_padre - w - px(p.margen), fra->y());
    fra->show();
    fra->raise();
}

}  // namespace vlm::roads
