#pragma once
// The list files of the user icon bars: "IconosV3.txt" (vertical bar, plan
// view), "IconosV_3D.txt" (vertical bar in the 3D view, shipped, never
// written), "IconosH2.txt" (horizontal bar) and the user's "*.BAR" copies of
// the horizontal bar. One command number per line, CR LF, at most 300; a
// number whose fourth character is "0" stands for a separator.
//
// The program folder is read-only once installed: the program ships default
// lists there, the user's own lists are written to the per-user data folder,
// and a reader takes the user's file when there is one, else the shipped
// one. Every write goes through the safe writer (temporary file, rename), so
// a failed or killed write leaves the old list whole.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "libs/Vlm4_menuO1/menu_tabla.h"

inline constexpr int Maximo_Iconos_Barra = 300;

// The shared entry list of the user bars (1..300) and its count: whichever
// list file was read last.
extern std::array<std::string, Maximo_Iconos_Barra + 1> Iconos_Sel;
extern std::int16_t Iconos_Sel_N;

// Vertical list into Iconos_Sel. In the 3D view "IconosV_3D.txt" whatever
// the path; otherwise an empty path becomes the user's "IconosV3.txt" (the
// shipped one while the user has none). False after a reported failure (a
// bad entry, a 301st entry): the entries before it are kept.
bool Iconos_Sel_Lee(std::string& ruta);
// Horizontal list into Iconos_Sel and the caller's entries (1-based,
// resized) and count; an empty path becomes "IconosH2.txt" as above.
bool Iconos_Sel_LeeH(std::int16_t& cuenta, std::vector<std::string>& entradas, std::string& ruta);
// Entries 1..cuenta of a 1-based list written to the user's list file.
// False after a reported failure; the old file is then untouched.
bool Iconos_Sel_Graba(std::int16_t cuenta, const std::vector<std::string>& entradas);
bool Iconos_Sel_GrabaH(std::int16_t cuenta, const std::vector<std::string>& entradas);
// The lists of the older version copied once to the current names, only
// when the current one is missing and the older one exists. Never fails the
// start-up: with neither file the readers fall back to the shipped lists.
void Iconos_Ficheros_Migra();

// Place of a command in the menu order (0 when absent).
std::int16_t Menu_Posicion(const std::string& orden, const T_menu01& menu);
// Adds the command to "IconosH2.txt" in menu order, with the system's
// warnings (already there, 300 lines) and its confirmation. True when written.
bool Iconos_Añade_H(const std::string& orden, const T_menu01& menu);
// Removes every line equal to the command from "IconosH2.txt" and writes the
// rest to `destino` (empty: "IconosH2.txt", written back into the argument).
// With an empty command it copies the bar without its empty lines. Refuses
// with "Debe haber al menos un icono" when nothing would remain. True when
// written.
bool Iconos_Quita_H(const std::string& orden, std::string& destino);

namespace vlm::barras {

inline constexpr std::string_view Fichero_V = "IconosV3.txt";
inline constexpr std::string_view Fichero_V3D = "IconosV_3D.txt";
inline constexpr std::string_view Fichero_H = "IconosH2.txt";
inline constexpr std::string_view Fichero_V_Antiguo = "IconosV.txt";
inline constexpr std::string_view Fichero_H_Antiguo = "IconosH.txt";

// The user's copy of a bar or style file (per-user data folder).
std::string Fichero_Usuario(std::string_view nombre);
// The shipped copy (program folder).
std::string Fichero_Programa(std::string_view nombre);
// What a reader opens: the user's copy when it exists, else the shipped one.
std::string Fichero_Lectura(std::string_view nombre);

// The item tests of the two readers over a file's text. `error` gets the
// system's number when the reading stopped (13 a vertical entry that is not
// a number, 9 a 301st entry), 0 otherwise.
std::vector<std::string> Entradas_Verticales(std::string_view texto, int& error);
std::vector<std::string> Entradas_Horizontales(std::string_view texto, int& error);
// One entry per line, CR LF.
std::string Texto_Lista(const std::vector<std::string>& entradas);
// The whole lines of a list file (no splitting at commas), line ends cut.
std::vector<std::string> Lineas(std::string_view texto);

// Empties the shared list (tests).
void Iconos_Sel_Reinicia();

}  // namespace vlm::barras
