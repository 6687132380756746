#pragma once
// The layout of a point line: the format string (one letter per field), the
// separator kind, the number options and the header lines; the checks made
// while the user types and when the import starts; the predefined formats.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vlm::ascii {

// Index of the separator option of the window.
enum class Separador : int { Comas = 0, Espacios = 1, Columnas = 2, PuntoComa = 3, Tabuladores = 4 };

// Element codes of the format letters.
enum Elemento : int { Ignora = 0, Nombre = 1, CoordX = 2, CoordY = 3, CoordZ = 4, Codigo = 5, Altura = 6,
                      Rojo = 7, Verde = 8, Azul = 9 };
// Code of an upper-case format letter; -1 for any other character.
int Codigo_Letra(char c);

inline constexpr int kMax_Elementos = 7;
// Defaults of the seven column markers' left edges, twips.
inline constexpr std::array<std::int32_t, 7> kColumnas_Defecto{1860, 3120, 4490, 5535, 7010, 8270, 5520};

struct Disposicion {
    std::string formato = "NXYZC";
    Separador separador = Separador::Columnas;
    bool decimal_coma = false;  // "," is the decimal separator
    bool miles_punto = false;   // "." groups thousands
    std::int32_t lineas_cabecera = 0;
    std::array<std::int32_t, 7> columnas = kColumnas_Defecto;  // marker left edges, twips
};

// What the format box keeps after an edit: the accepted text and, when the
// edit was refused with a message, that message and its title.
struct Edicion_Formato {
    std::string texto;       // what stands in the box afterwards
    std::string aceptado;    // Formato_Aceptado afterwards
    std::string mensaje, titulo;  // empty when no message is shown
};
// The format edit: upper case, at most seven letters, no letter but I twice,
// only the ten letters; a refused text gives the last accepted one back.
Edicion_Formato Edita_Formato(std::string_view nuevo, std::string_view aceptado);

// The check made when the import starts: the message that refuses the layout
// (and its title), or an empty text when it may be read.
struct Rechazo {
    std::string mensaje, titulo;
    explicit operator bool() const { return !mensaje.empty(); }
};
Rechazo Valida_Formato(const Disposicion& d);

// The predefined formats of the format list, in order.
const std::vector<std::string>& Formatos_Predefinidos();
// The help text of "Informacion sobre el formato" and its title.
std::string Ayuda_Formato_Texto();
inline constexpr const char* kTitulo_Ayuda_Formato = "Ayuda para la lectura de ficheros Asccii de puntos:";

// `rellenaformato`: the format fitted to n letters.
std::string Rellena_Formato(std::string_view t, int n);

// The character (1-based) that closes the field of each column marker,
// from the markers' left edges in twips (105 twips a ruler character, the
// ruler's label at 60 twips, six characters of margin).
std::int32_t Caracter_de_Marcador(std::int32_t left_twips);
std::int32_t Marcador_de_Caracter(std::int32_t caracter);  // snapped left edge, twips

// The column ruler: one character is 105 twips; the marker closing
// character c stands at c x 105 + 705 twips.
inline constexpr std::int32_t kAncho_Caracter = 105;
// The snapped position of a press at x twips from the ruler's left edge.
std::int32_t Regla_Ajusta(std::int32_t x);
// The marker among the first n whose left edge is nearest to pos (the lower
// index among equals); `actual` when there is none.
int Marcador_Cercano(const std::array<std::int32_t, 7>& coll, int n, std::int32_t pos, int actual);
// The markers in left-to-right order (all seven, shown or hidden).
void Ordena_Marcadores(std::array<std::int32_t, 7>& coll);
// The two rows of the ruler's text.
const char* Texto_Regla_Unidades();
const char* Texto_Regla_Decenas();

// Screen colour number of R, G, B as decimal digits: components above 255
// divided by 255 (halves to even), then limited to 255.
std::string Codigo_Color(std::int64_t R, std::int64_t G, std::int64_t B);

}  // namespace vlm::ascii
