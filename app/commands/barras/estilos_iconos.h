#pragma once
// Icon styles of the menu commands: how a command's button looks in the
// menu-group icon bar (0 plain icon, 1 large icon with the caption under it,
// 2 small icon with the caption beside it). The table Iconos_Tipo (1..701,
// in the order filled, command 0 = free) is kept in "Iconos 2025.txt", one
// line "command blank style" per entry, 701 lines. The file is read back by
// splitting each line at its blank, so numbers of any length come back as
// written. The user's copy lives in the per-user data folder; the program
// ships a default beside the menu.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

inline constexpr int Maximo_Estilos = 701;
inline constexpr std::string_view Fichero_Estilos = "Iconos 2025.txt";

struct T_Icono_Tipo {
    std::int32_t Orden = 0;  // command number; 0 = free
    std::int16_t Tipo = 0;   // style code
};

// Entries 1..701; element 0 unused.
extern std::array<T_Icono_Tipo, Maximo_Estilos + 1> Iconos_Tipo;

// Loads the table from the file (the user's, else the shipped one); a missing
// file leaves it as it is. Failures reach the caller (the window's load).
void Iconos_Lee();
// Writes the whole table to the user's file; a failure is reported and the
// old file stays whole. False then.
bool Iconos_Guarda();
// The command's style (first matching entry), 0 when it has none.
std::int16_t Ico_Tipo(const std::string& orden);
// The command's caption from the command table, trimmed; empty when absent.
std::string Orden_Etiqueta(const std::string& orden);

namespace vlm::barras {

// The entries of a style file's text, in file order, from entry 1; lines
// whose command reads as 0 or less skipped; at most 701 (further lines are
// dropped).
std::array<T_Icono_Tipo, Maximo_Estilos + 1> Lee_Estilos(std::string_view texto);
// The file's text for a table: 701 lines.
std::string Texto_Estilos(const std::array<T_Icono_Tipo, Maximo_Estilos + 1>& t);
// The style chosen for a command: its entry takes it, else the first free
// entry; false (nothing stored) when the table is full.
bool Estilo_Pon(std::int32_t orden, std::int16_t tipo);
// All entries free (tests, start).
void Estilos_Reinicia();

}  // namespace vlm::barras
