#pragma once
// Sheets of cross-sections ("PERFIL") or typical sections ("SECCION") to
// PDF: every drawing of the kind on a paper-size sheet template (A4 to A0,
// the work files of "Formatos DIM" in the program folder) at one standard
// scale, filled in with the kind, scale, drawing name, sheet number, sheet
// count and date, one page per drawing in one document.
//
// The template is in the project only while the run lasts: every way out
// (the end, a cancelled dialog, a refused first sheet, an error) takes it out
// again, ends or drops the document and makes the kept drawing current.
#include <string>

// The command (1612 "PERFIL", 1618 "SECCION").
void Pdf_Carpeta(const std::string& clase);

namespace vlm::pdf {
// The template file of a paper size ("A3" -> <program>/Formatos DIM/A3.vel).
std::string Plantilla_Hoja(const std::string& papel);
}  // namespace vlm::pdf
