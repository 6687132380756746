#pragma once
// Number, text and file-name helpers shared by the program and its
// libraries. Numbers are read with "," or "." as decimal separator and
// written with ".", whatever the locale, so what the system writes reads the
// same everywhere.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "types/varray.h"

// Leading number of a text (blanks and tabs inside ignored, first "," taken
// as the decimal point, exponent E or D, "&H" hexadecimal, "&O" octal); 0
// when there is none or it overflows.
double S_Val(std::string_view texto);

// value with exactly N decimals (0 to 15, N <= 0 a whole number), "." as
// separator, rounded half away from zero; with W > 0 padded on the left so
// that the whole part (sign included) is W wide. A text value is read with
// S_Val first; a text that is not a number gives the formatted 0.
std::string S_FM0(double valor, int N, int W = 0);
std::string S_FM0(std::string_view valor, int N, int W = 0);
std::string S_FM(double valor, int N, int W = 0);
std::string S_FM(std::string_view valor, int N, int W = 0);

// Text padded on the left to W characters, whose first character is then
// replaced by a blank.
std::string S_Sp(std::string_view valor, int W);
std::string S_Sp(double valor, int W);

// Splits a line into fields: runs of blanks with at most one "," separate
// them, ",," gives an empty field, a field may be quoted. Words go to
// palabras(1..count), element 0 present.
void S_Lee_Tira_1(std::string_view texto, std::int32_t& count, VArray<std::string>& palabras);
void S_LeeTira(std::string texto, VArray<std::string>& palabras);
// The count left by the last S_LeeTira.
std::int32_t S_LeeTira_Cuenta();

// File-name parts. Folders are separated by "/" as well as by "\" (names
// stored by older copies of the system use "\").
std::string S_Extrae_Nombre_de_Ruta(std::string_view nombre);
std::string S_Extrae_Nomb_sin_Ext(std::string_view nombre);
std::string S_Extrae_Ruta_de_Nombre(std::string_view nombre);

// True when the path names an existing file or folder.
bool Existe_Fichero(std::string_view ruta);

namespace vlm {

// The text without leading and trailing blanks (as the system's Trim: blanks
// only, tabs stay).
std::string Trim(std::string_view texto);

// Text form of a number as the system stores it: "." as decimal separator,
// at most 15 significant digits for a Double and 7 for a Single, exponent as
// "E+20" / "E-05", whole numbers without decimals.
std::string texto_de(double v);
// S_FM's text of a value appended to `destino`, without a text of its own
// (a file writer formats millions); a value that is not finite gives 0.
void S_FM_Añade(std::string& destino, double valor, int N);
// The same text written at p (room for 32 characters) for the values that
// need no decimal text to round (nearly all of them); the end of what was
// written, or nullptr, writing nothing, for the others.
char* S_FM_Corto(char* p, double valor, int N);
std::string texto_de(float v);
std::string texto_de(long long v);
inline std::string texto_de(int v) { return texto_de(static_cast<long long>(v)); }
inline std::string texto_de(long v) { return texto_de(static_cast<long long>(v)); }
inline std::string texto_de(short v) { return texto_de(static_cast<long long>(v)); }
inline std::string texto_de(bool v) { return v ? "True" : "False"; }

// Strict conversions of a stored text, as the system's conversions to
// Integer, Long, Single and Double: the whole text (blanks aside) must be a
// number ("," or "." as separator), or VbError 13 "Type mismatch" is thrown;
// a value outside the type throws VbError 6 "Overflow". Integer and Long
// round half to even.
double CDbl(std::string_view texto);
float CSng(std::string_view texto);
std::int16_t CInt(std::string_view texto);
std::int32_t CLng(std::string_view texto);
std::int16_t CInt(double v);
std::int32_t CLng(double v);
float CSng(double v);

// The items of a text as the system's sequential input reads them: an item
// ends at a comma or a line end (CR LF counts once), leading blanks and tabs
// are skipped, a quoted item runs to the next quote (what follows it up to
// the separator is dropped) keeping its blanks; an unquoted item loses its
// trailing blanks. Empty items are kept; a line end at the very end gives none.
std::vector<std::string> Items_Secuenciales(std::string_view texto);

}  // namespace vlm
