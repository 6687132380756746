#pragma once
// All the listings of a linear work in one PDF document: the user ticks the
// eight listings (each chosen by default when the project holds the drawings
// it reads), a cover page lists those chosen, numbered, and each is printed
// after it by its writer of the reports. A writer not yet installed prints a
// line saying that its listing has no data, and the rest go on. Every way out
// ends the document (an error leaves no file) and makes the kept drawing
// current.
#include <array>
#include <cstdint>
#include <string>

// The command (5519).
void IMPRIMIR_TODO();

namespace vlm::pdf {

// The eight listings in their order: label, progress text.
struct Listado_Obra {
    const char* etiqueta;
    const char* progreso;
};
extern const std::array<Listado_Obra, 8> Listados_Obra;

// Which listings are chosen by default from the kinds of the store's drawings.
std::array<bool, 8> Listados_Por_Defecto();
// The cover: nine line breaks, the heading and one numbered line per chosen
// listing, each after 20 blanks.
std::string Portada_Listados(const std::array<bool, 8>& elegidos);

}  // namespace vlm::pdf
