#pragma once
// The captions of Qt's own dialogs and buttons (message-box buttons, file
// and input dialogs) in the interface's language. The system carries no Qt
// translation files, so the program holds the few texts those dialogs show.
#include <QLocale>
#include <string>

class QFileDialog;
class QString;

namespace vlm::platform {

// Shows Qt's standard texts in the language of `codigo` ("ES", "IN", "IT",
// "PT", "FR", "AL"); an unknown code leaves Qt's English. Open dialogs and
// buttons created afterwards take the new texts.
void Textos_Estandar_Pon(const std::string& codigo);

// The text Qt's `contexto` shows for `original` in the current language;
// the empty text when it keeps Qt's own.
QString Texto_Estandar(const char* contexto, const char* original);

// The locale of the interface's language (English for Qt's own).
QLocale Locale_Estandar();
// A file dialog of the program (Qt's own, not the desktop's) shows its file
// sizes in that language and its usual units.
void Ficheros_En_Lengua(QFileDialog& d);

}  // namespace vlm::platform
