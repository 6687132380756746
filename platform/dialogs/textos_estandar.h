#pragma once
// The captions of Qt's own dialogs and buttons (message boxes, file, input,
// page setup and print dialogs) in the interface's language: Qt's own
// translation files of the system (Debian's qt6-translations-l10n), with a
// table of the program's over them for the few texts they lack.
#include <QLocale>
#include <string>

class QFileDialog;
class QString;

namespace vlm::platform {

// Shows Qt's standard texts in the language of `codigo` ("ES", "IN", "IT",
// "PT", "FR", "AL"); an unknown code leaves Qt's English. Open dialogs and
// buttons created afterwards take the new texts.
void Textos_Estandar_Pon(const std::string& codigo);

// The text Qt's `contexto` shows for `original` in the current language (the
// table's, else Qt's file's); the empty text when it keeps Qt's English.
QString Texto_Estandar(const char* contexto, const char* original);

// The locale of the interface's language (English for Qt's own).
QLocale Locale_Estandar();
// A file dialog of the program (Qt's own, not the desktop's) shows its file
// sizes in that language and its usual units.
void Ficheros_En_Lengua(QFileDialog& d);

}  // namespace vlm::platform
