#pragma once
// How Qt's widgets show the program's texts.
#include <QCoreApplication>

namespace vlm::platform {

// The system's texts are shown as they are written: a label left to guess
// its format reads "Estación Inicial <A>" as markup and hides the "<A>".
// Once installed, every label of the application that did not ask for a
// format shows plain text, those already made and those made later. A label
// that wants markup says so with setTextFormat(Qt::RichText).
void Etiquetas_Texto_Llano(QCoreApplication& app);

}  // namespace vlm::platform
