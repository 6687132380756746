#pragma once
// The frame of the listings of a linear work: their options dialog, and the
// two ways a finished listing leaves the program, as a document drawing of
// the project ("OTROS", its text shown in the main window) and as portrait
// PDF pages under the listing's header and column heading. Listing texts are
// lines ending in CR LF with tab-separated columns.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// The options of a listing that reads the cross-sections of the current
// axis: cancelado -1 when cancelled (or nothing found), pdf and documento 1
// when chosen, cuenta the sections found (0: nothing to list). In print-all
// mode (todos -1) no dialog or message is shown and pdf is 1.
void Listados_Propiedades(std::int32_t& cancelado, std::int32_t& pdf, std::int32_t& documento, std::int32_t& cuenta,
                          const std::string& titulo, std::int16_t todos);

// The options of a listing of the typical sections: every "SECCION" drawing
// with a grade polyline of the section (type -500), its store index in
// dibujos and that polyline's index (its first such) in polilineas, in store
// order (at most 5000). Nothing found: "No hay dibujos de Secciones" (not in
// print-all mode), lists emptied and cuenta 0; so also when cancelled.
void Listados_Propiedades_Secc(std::int32_t& cancelado, std::int32_t& pdf, std::int32_t& documento,
                               std::int32_t& cuenta, const std::string& titulo, std::vector<std::int32_t>& dibujos,
                               std::vector<std::int32_t>& polilineas, std::int16_t todos);

// A listing of several sections (one per material): each printed from a page
// of its own under "LISTADO DE " and the name in upper case, its heading as
// the column heading; the document drawing named nombre holds each heading,
// its body and three empty lines.
void Listados_TXT(const std::vector<std::string>& cuerpos, const std::vector<std::string>& cabeceras,
                  const std::string& nombre, std::int32_t pdf, std::int32_t documento, std::int16_t todos);

namespace vlm::listados {

// The parts of a finished listing.
struct Listado {
    std::string titulo;          // the document drawing's name
    std::string titulo_pagina;   // the title on its pages
    std::string cabecera;        // the document's header block
    std::string columnas;        // heading line and dash line, CR LF each
    std::string lineas;          // the body, CR LF each
};

// Whether store drawing i is a cross-section of the current axis.
bool Perfil_Del_Eje(std::int32_t i);

// A text cut or padded with blanks to n characters (not bytes).
std::string Ajusta(const std::string& texto, std::size_t n);

// A text in upper case (letters of Latin-1 too), and in lower case.
std::string Mayusculas(const std::string& t);
std::string Minusculas(const std::string& t);

// Runs paginas inside a PDF document: one of its own, asked under nombre and
// kept only when complete, unless the print-all run holds one open. False
// when the user declined the file.
bool En_Documento(const std::string& nombre, std::int16_t todos, const std::function<void()>& paginas);

// The standard run's output: PDF pages when pdf is 1 (a document of its own
// unless the print-all run holds one open), the document drawing when
// documento is 1. A PDF is written whole or not at all.
void Salida(const Listado& l, std::int32_t pdf, std::int32_t documento, std::int16_t todos);

}  // namespace vlm::listados
