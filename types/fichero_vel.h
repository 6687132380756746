#pragma once
// The work file (.vel): a 15-byte version header followed by its body.
//   "Velmora 1.2.600"  the whole drawings store (u_Velmora2): written and read
//   "Velmora 1.2.120"  one older single-drawing record (u_Velmora): read only
//   "Velmora 1.2.700"  recognised, no body defined
// Bytes after the body are ignored.
#include <string>
#include <string_view>

#include "types/persist.h"
#include "types/records.h"

namespace vlm {

inline constexpr std::string_view kCabecera_Vel_600 = "Velmora 1.2.600";
inline constexpr std::string_view kCabecera_Vel_120 = "Velmora 1.2.120";
inline constexpr std::string_view kCabecera_Vel_700 = "Velmora 1.2.700";

enum class Version_Vel { V120, V600, V700 };

// What a work file holds, decoded. Only the member of its version is filled.
struct Contenido_Vel {
    Version_Vel version = Version_Vel::V600;
    u_Velmora2 almacen;  // V600
    u_Velmora antiguo;   // V120
};

// The bytes of a work file for a store.
std::string Bytes_Fichero_Vel(const u_Velmora2& almacen);

// The same bytes poured into `vierte` in pieces, gathered in `bufer` (its
// storage is kept for the next call). Throws ErrorFormato midway for a text
// too long for the file: what was poured until then is not a whole file.
void Vierte_Fichero_Vel(const u_Velmora2& almacen, std::string& bufer, const Vertedero& vierte);

// The work alone, for telling whether it changed since it was saved: the
// same bytes with every drawing's view neutral (Vista_Neutra) and a
// survey's points and triangles as the Huella of each array (taken at once
// on threads). Never a file.
void Vierte_Trabajo_Vel(const u_Velmora2& almacen, std::string& bufer, const Vertedero& vierte);

// Why a file is not a work file, told the way the open command tells it.
enum class Rechazo_Vel { Ninguno, Vacio, Cabecera };

// Looks at the first 15 bytes: Ninguno for a known header; else why not,
// with the characters found in `cabecera` (for "Fichero no valido  >> ...").
Rechazo_Vel Examina_Cabecera_Vel(std::string_view bytes, std::string* cabecera = nullptr);

// Decodes a whole work file held in memory. Throws ErrorFormato for a body
// that ends early or cannot be genuine; the caller's data is never touched.
Contenido_Vel Decodifica_Fichero_Vel(std::string_view bytes);

// The drawing a sheet template (a work file of "Formatos DIM") brings: the
// last record of its store, within the count, that is not the data record
// "DATOS1"; nullptr when there is none (or the file is not a store).
u_Velmora1* Dibujo_Plantilla(Contenido_Vel& c);

}  // namespace vlm
