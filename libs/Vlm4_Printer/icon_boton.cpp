/*
 * Creates a tool button that knows its place in a control array and passes its own click on as
 * Tocado with that index. Prop may be called again to replace everything it set before.
 */
#include "libs/Vlm4_Printer/icon_boton.h"

#include <QFile>
#include <QIcon>

#include "libs/Vlm4_Sis/carpeta_programa.h"

namespace vlm::printer {

IcoN::IcoN(std::int16_t indice, QWidget* padre) : QToolButton(padre), indice_(indice) {
    // m_comunes::REcorrer recognises these buttons by the "IcoN1" prefix and leaves their colours
    // alone.
    setObjectName(QStringLiteral("IcoN1_%1").arg(indice));
    setAutoRaise(true);
    connect(this, &QToolButton::clicked, this, [this] { emit Tocado(indice_); });
}

void IcoN::Prop(std::int16_t tipo, const std::string& icono, const std::string& caption, bool bloqueado) {
    icono_ = icono;
    const QString ruta = QString::fromStdString(vlm::Carpeta_Programa() + "/Gif/" + icono + ".gif");
    setIcon(QFile::exists(ruta) ? QIcon(ruta) : QIcon());
    setText(QString::fromStdString(caption));
    setToolButtonStyle(tipo == 14 ? Qt::ToolButtonIconOnly : Qt::ToolButtonTextBesideIcon);
    setCheckable(tipo == 22 && bloqueado);
    setAutoExclusive(tipo == 22 && bloqueado);
}

}  // namespace vlm::printer
