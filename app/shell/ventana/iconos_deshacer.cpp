/*
 * Makes the undo label and the two icons as hidden widgets, then points the window service's two
 * undo hooks at them, so that engine code can show or hide them without knowing Qt. A later call
 * finds the same widgets by object name and only fills the hooks again. A click on an icon goes
 * back the other way, as a command number to the dispatcher.
 */
#include "app/shell/ventana/iconos_deshacer.h"

#include <QLabel>
#include <QPixmap>
#include <QPointer>

#include "libs/Vlm4_Ico1/IcoN.h"
#include "app/commands/menus/tabla_ordenes.h"
#include "app/commands/motor/despacho.h"
#include "app/core/servicios/ventana.h"
#include "app/shell/ventana/f_vlm.h"

namespace vlm::ventana {
namespace {

// The object name joins "Ico2" and the index, so 49 gives "Ico249", the name a later install looks
// up. The bar is the icon's Qt parent and deletes it.
IcoN* icono(QWidget& barra, int indice, const char* orden) {
    auto* b = new IcoN(&barra);
    b->setObjectName(QStringLiteral("Ico2%1").arg(indice));
    b->Index1 = static_cast<std::int16_t>(indice);
    b->setToolTip(QString::fromUtf8(orden));
    b->Prop(1, QString::fromUtf8(orden), "", false, QPixmap(QString::fromStdString(Icono_Fichero(orden, false))));
    b->hide();
    const std::string n = orden;
    QObject::connect(b, &IcoN::Tocado, b, [n](const QString&) { vlm::ordenes::Orden_Ejecuta(n); });
    return b;
}

}  // namespace

Iconos_Deshacer Instala_Iconos_Deshacer(F_vlm& w) {
    // The shift label in the status strip; undo and redo in the strip
    // after the menu tabs.
    QWidget& barra = *w.coolStatus;
    QWidget& tira = *w.Frame21;
    Iconos_Deshacer c;
    c.labX = barra.findChild<QLabel*>(QStringLiteral("labX"), Qt::FindDirectChildrenOnly);
    c.deshacer = tira.findChild<IcoN*>(QStringLiteral("Ico249"), Qt::FindDirectChildrenOnly);
    c.rehacer = tira.findChild<IcoN*>(QStringLiteral("Ico250"), Qt::FindDirectChildrenOnly);
    // The label answers for all three, as they are built together.
    if (!c.labX) {
        c.labX = new QLabel(QStringLiteral("X"), &barra);
        c.labX->setObjectName(QStringLiteral("labX"));
        c.labX->setAlignment(Qt::AlignCenter);
        c.labX->hide();
        c.deshacer = icono(tira, 49, "1831");
        c.rehacer = icono(tira, 50, "1832");
        w.Form_Resize();  // the strips make room for them
    }
    QPointer<QLabel> x(c.labX);
    QPointer<IcoN> d(c.deshacer), r(c.rehacer);
    auto& v = vlm::servicio_ventana();
    // Shown while the oldest levels move down to make room for a new one.
    v.Etiqueta_Deshacer = [x](bool visible) {
        if (!x) return;
        x->setVisible(visible);
        // Paints at once, since the level shifting may keep the event loop from running.
        if (visible) x->repaint();
    };
    v.Iconos_Deshacer = [d, r](bool deshacer, bool rehacer) {
        if (d) d->setVisible(deshacer);
        if (r) r->setVisible(rehacer);
    };
    return c;
}

}  // namespace vlm::ventana
