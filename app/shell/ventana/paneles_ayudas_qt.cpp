/*
 * Puts the drawing-aid labels and the side-length icon on the status bar and keeps them, with four
 * icons found elsewhere in the window, in step with the aids' state. Clicks go out to the panel
 * handlers or the command dispatcher by key or code; no widget here changes its own look on a
 * click. The look comes back through the shared hook Ayudas.Refresca, which rereads the state and
 * repaints the widgets.
 */
#include "app/shell/ventana/paneles_ayudas_qt.h"

#include <QEvent>
#include <memory>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QStatusBar>
#include <vector>

#include "libs/Vlm4_Ico1/IcoN.h"
#include "app/commands/menus/tabla_ordenes.h"
#include "app/commands/motor/despacho.h"
#include "app/shell/cercania/ayudas_dibujo.h"
#include "app/shell/cercania/marca_polilinea.h"

namespace vlm::cercania {

namespace {

class Panel_Qt : public QLabel {
public:
    Panel_Qt(const std::string& clave, QWidget* padre) : QLabel(padre), clave_(clave) {
        setFrameShape(QFrame::Panel);
        setFrameShadow(QFrame::Sunken);
        setMargin(2);
    }
    // An unknown key gives null, and the label then keeps what it last showed.
    void Refresca() {
        if (const Panel_Estado* p = vlm::cercania::Panel(clave_)) {
            setText(QString::fromStdString(p->Text));
            setToolTip(QString::fromStdString(p->ToolTipText));
            setEnabled(p->Enabled);
        }
    }

protected:
    // A disabled panel still takes its click: the click is what turns it on.
    bool event(QEvent* e) override {
        if (e->type() == QEvent::MouseButtonRelease) {
            stbPanel_PanelClick(clave_);
            return true;
        }
        // Qt sends a double click as release, double click, release, so the click handler runs
        // before and after this one.
        if (e->type() == QEvent::MouseButtonDblClick) {
            stbPanel_PanelDblClick(clave_);
            return true;
        }
        return QLabel::event(e);
    }

private:
    std::string clave_;
};

}  // namespace

void Paneles_Ayudas_Instala(QStatusBar& barra) {
    auto paneles = std::make_shared<std::vector<QPointer<Panel_Qt>>>();
    for (const char* k : {"Cercano", "Cercana", "orto", "Reja", "Forzar"}) {
        auto* p = new Panel_Qt(k, &barra);
        barra.addPermanentWidget(p);
        paneles->push_back(p);
    }
    // Icon 77: the side lengths of the marked polyline, pressed while shown.
    QPointer<IcoN> lados = new IcoN(&barra);
    lados->setObjectName("Ico277");
    lados->Index1 = 77;
    lados->Prop(1, "1867", "", false, QPixmap(QString::fromStdString(Icono_Fichero("1867", true))));
    lados->setToolTip(QString::fromUtf8("Cota de los lados de la polilínea señalada"));
    barra.addPermanentWidget(lados);
    QObject::connect(lados, &IcoN::Tocado, lados, [](const QString&) { vlm::ordenes::Orden_Ejecuta("1867"); });
    // The window's fixed icons of the grid, snap, ortho and forcing show
    // their switch pressed, whichever way (key, menu, panel, icon) it changed.
    auto fijos = std::make_shared<std::vector<QPointer<IcoN>>>();
    // The search runs once, so the icons must already exist in the window. One not found stays as
    // a null entry, keeping position i matched to icon 56 + i: icon 58 reads Ico2_Fija[2].
    if (QWidget* ventana = barra.window())
        for (int i = 56; i <= 59; ++i) fijos->emplace_back(ventana->findChild<IcoN*>(QStringLiteral("Ico2%1").arg(i)));
    // The earlier hook is kept and called last, so its listeners still hear each refresh. The hook
    // can outlive the widgets, hence the QPointers tested before use.
    auto previo = std::move(Ayudas.Refresca);
    Ayudas.Refresca = [paneles, previo, lados, fijos] {
        for (auto& p : *paneles)
            if (p) p->Refresca();
        if (lados) lados->Fija(Marca_Pol.Acotar_Lado ? 1 : 0);
        for (std::size_t i = 0; i < fijos->size(); ++i)
            if (IcoN* b = (*fijos)[i]) b->Fija(Ayudas.Ico2_Fija[i] ? 1 : 0);
        if (previo) previo();
    };
    // The labels have no text until this first run.
    Ayudas.Refresca();
}

}  // namespace vlm::cercania
