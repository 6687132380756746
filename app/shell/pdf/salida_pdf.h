#pragma once
// PDF output of the drawing: the view as shown, the whole drawing with the
// logo only, and one page per sheet format inserted in the drawing, composed
// by redrawing the current drawing onto landscape pages of a vector PDF
// document (A4, or the paper chosen for a series of section sheets; a sheet
// format's page is the format's own sheet). One document can span several runs (sequence 1 begins it, 2 and
// above print into it, the caller ends it), as the section sheets do.
//
// The print state of the other layers is used as they name it: the page
// surface hdcSalida (hdcPDF), Pdf_Salida.ON while a page is composed
// (Imprimiendo) with the page size Pdf_Salida.W x H (Pagina_Ancho, Pagina_Alto),
// and the sheet-format state Vista_Estado.Marco_Modo, Marco_Nombre and
// Marco_Punto (Formato_Modo, Formato_Nombre, Formato_Punto).
//
// A sheet format inserted with a rotation turns the page, never the drawing;
// every way out of a run (its end, a refusal, an error) gives back the
// drawing, its view and the drawing area as they were, and the busy state
// holds the menus off while the run lets the window breathe.
#include <cstdint>
#include <string>

#include "types/records.h"

namespace vlm::render {
class Salida_Pdf;
}

struct t_Impresion_Pdf {
    u_Zoom1 Zoom_Guardado;        // the view as it was before the page fit
    double Formato_Giro = 0;      // rotation (grads) of the format of the page
    double Formato_Escala = 1;    // its scale
    bool Dibujando_PDF = false;   // the page's drawing is being redrawn
    std::int32_t Carpeta_PDF = 0; // 1 while a series of section sheets runs
    std::int32_t Pagina = 0;      // the page number printed on pages with texts
    std::string Aviso;            // the notice shown while printing (Label3)
    std::string Papel;            // the paper of a series of sheets ("A4".."A0"); empty: A4
};
extern t_Impresion_Pdf Impresion_Pdf;

// The commands.
void Pdf_Pantalla();
void PDF_Extesion();
// False when the run was refused (no file chosen, no document begun) or
// failed, so that a caller printing a series stops there.
bool Pdf_Cajetines(std::int32_t secuencia, const std::string& nombre);
// The run: modo "Pantalla", "Todo" or "Cajetin"; formatos the sheet-format
// insertions counted; secuencia 0 a whole document, 1 begins a document the
// caller goes on with, 2 and above print into it. False as above.
bool Pdf_crear1(const std::string& modo, std::int32_t formatos, std::int32_t secuencia, const std::string& nombre);

// Page fit of the current view (modes "D", "P", "C"): the page's width and
// height from the page size, the standard scale denominator of the view's
// width into `escala`. The view is kept in Impresion_Pdf.Zoom_Guardado first
// except in mode "C".
void PDF_Pantalla_Escala(std::int32_t contador, double& escala, const std::string& clase, const std::string& modo);
// The paper of a series of sheets: "A4".."A0" into papel, or cancelado true.
void Propiedades_Carpeta_Pdf(const std::string& clase, std::string& papel, bool& cancelado);
// One scale for a series (found on sheet 1 from the widest drawing of the
// kind) and the view origin that centres the current drawing on its sheet.
// The scale text is drawing units per millimetre of paper, "0.500" for 1/500.
void Pdf_Extension_Dibujos(std::int32_t hoja, std::string& escala, const std::string& clase, const std::string& papel);

namespace vlm::pdf {

// The standard scale denominators of the two fits, from a width in metres
// (already divided by the paper's width factor for a series); a series'
// scale also fits the height of its tallest drawing.
double Escala_Pantalla(double ancho);
double Escala_Serie(double ancho, double alto = 0);
// The paper's width factor relative to 297 mm (0 for an unknown paper).
double Factor_Papel(const std::string& papel);
// The landscape sheet of a paper as the paper dialog offers it ("A3 - 410x297"),
// in millimetres; false for an unknown paper.
bool Tamaño_Papel(const std::string& papel, double& ancho_mm, double& alto_mm);

// The open document (hdcPDF). Abre asks the file it goes to (the save
// dialog, the name proposed) and begins it; false when the user declined or
// the file cannot be written (said in a message). The document is written
// beside its name and takes the name when it ends complete; an incomplete
// one leaves no file. Pages are of the paper given (A4 when it is unknown),
// landscape unless vertical.
bool Documento_Abre(const std::string& nombre, bool vertical = false, const std::string& papel = "A4");
// The same with its first page of ancho x alto millimetres.
bool Documento_Abre(const std::string& nombre, double ancho, double alto);
bool Documento_Abierto();
render::Salida_Pdf* Documento();
// The next page of the open document (the document's first page is begun
// with it); false without a document.
bool Pagina_Empieza();
std::int32_t Paginas();
bool Documento_Termina(bool completo);
// The file the last complete document was written to.
const std::string& Ultimo_Documento();

// The page printer of the listings (the reports' Pdf_Guarda_ImagenSECC):
// lines of text under a header and the column heading (tabs laid out at
// stops of eight), a new page when the page is full.
void Texto_Paginas(const std::string& pie, const std::string& cuerpo, const std::string& fichero,
                   const std::string& titulo, const std::string& subtitulo, const std::string& columnas,
                   bool sin_cabecera, std::int32_t pagina, bool cierra);

// Installs the page printer behind the listings service.
void Instala_Salida_Pdf();
// Back to start (tests): the document dropped unfinished, the state cleared.
void Salida_Pdf_Reinicia();

}  // namespace vlm::pdf
