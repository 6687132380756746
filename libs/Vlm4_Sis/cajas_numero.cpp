/*
 * Walks a window's number boxes in the order given, rewrites those whose text S_Val would read
 * differently, and stops at the first one that holds no number.
 */
#include "libs/Vlm4_Sis/cajas_numero.h"

#include <QLineEdit>
#include <QWidget>

#include "common/numero_escrito.h"
#include "common/texto.h"
#include "platform/dialogs/dialogos.h"

namespace vlm::sis {

bool Cajas_Con_Numero(QWidget& ventana, std::initializer_list<std::pair<QLineEdit*, const char*>> cajas) {
    for (const auto& [caja, nombre] : cajas) {
        // isHidden tells of a box hidden on purpose, unlike !isVisible, which would also skip
        // every box while the window is not shown.
        if (!caja || !caja->isEnabled() || caja->isHidden()) continue;
        const std::string t = caja->text().toStdString();
        if (const auto v = vlm::Numero_Escrito(t)) {
            // Left as typed when its leading number is the whole of it.
            if (S_Val(t) != *v) caja->setText(QString::fromStdString(vlm::texto_de(*v)));
            continue;
        }
        platform::dialogos().MsgBox(vlm::Aviso_No_Numero(t, nombre), platform::msg::Exclamation,
                                    ventana.windowTitle().toStdString());
        caja->setFocus();
        caja->selectAll();
        return false;
    }
    return true;
}

}  // namespace vlm::sis
