// Printer services of c_Print over the platform's current printer (the
// program's own print job).
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QPrinterInfo>
#include <exception>

#include "common/errores.h"
#include "common/registro.h"
#include "libs/Vlm4_Printer/c_print.h"
#include "libs/Vlm4_Printer/m_comunes.h"
#include "platform/dialogs/dialogos.h"
#include "platform/printer/impresora.h"

namespace {

// Turns a caught exception into the error box. Str puts a blank before a non-negative number, so
// number 484 reads "Error nº" followed by two blanks and 484.
void informa(const std::string& prefijo, std::exception_ptr e) {
    const vlm::ErrorInfo i = vlm::error_de(e);
    ErrBox(prefijo + " - Error nº " + m_comunes::Str(i.numero) + ": " + i.descripcion, "", i.fuente, 0);
}

}  // namespace

// PDF output answers the fixed text "PDF" instead of a device name. Print_Valores compares against
// that same text to skip the installed-printer lookup, so both must change together.
std::string Nombre_Impresora_Actual() {
    QPrinter& p = vlm::platform::impresora_actual();
    if (p.outputFormat() == QPrinter::PdfFormat) return "PDF";
    return p.printerName().toStdString();
}

// Orientation 2 means landscape and any other value portrait. The reference parameters are only
// read here, and with no current printer name the call returns without a message.
void SetOrientation(std::int32_t& duplex, std::int16_t& orientacion, std::int32_t&) {
    // Names the step reached, so that the message built in the handler tells whether the name
    // lookup ("1") or the change itself ("4") failed.
    const char* paso = "1";
    try {
        if (Nombre_Impresora_Actual().empty()) return;
        paso = "4";
        QPrinter& p = vlm::platform::impresora_actual();
        // Our job only: the printer's stored defaults belong to the user and
        // to every other program, and changing them needs rights a normal
        // user lacks.
        p.setPageOrientation(orientacion == 2 ? QPageLayout::Landscape : QPageLayout::Portrait);
        // Only 1 changes the mode, to single-sided; any other value writes back the mode already
        // set. The PrinterControl methods pass 1, so turning the page also switches double-sided
        // printing off for this job.
        p.setDuplex(duplex == 1 ? QPrinter::DuplexNone : p.duplex());
    } catch (...) {
        informa(std::string("SetOrientation ") + paso, std::current_exception());
    }
}

void PrinterControl::ChngOrientationLandscape() {
    orientacion_ = 2;
    std::int32_t d = 1, v = 0;
    std::int16_t o = 2;
    SetOrientation(d, o, v);
}

void PrinterControl::ChngOrientationPortrait() {
    orientacion_ = 1;
    std::int32_t d = 1, v = 0;
    std::int16_t o = 1;
    SetOrientation(d, o, v);
}

void PrinterControl::ReSetOrientation() {
    // Toggles from the remembered orientation, not from the printer's: 1 becomes 2 and anything
    // else becomes 1. The other two methods therefore store their value as well as applying it.
    orientacion_ = orientacion_ == 1 ? 2 : 1;
    std::int32_t d = 1, v = 0;
    std::int16_t o = orientacion_;
    SetOrientation(d, o, v);
}

c_Print::c_Print() = default;
c_Print::~c_Print() = default;

// Answers 0 when the page dialog reports true, and -1 both when it reports false and when it
// throws, so the caller cannot tell these two apart.
std::int32_t c_Print::Configuarar_Pagina(QWidget* HwndForm) {
    try {
        return vlm::platform::servicio_impresora().dialogo_pagina(HwndForm) ? 0 : -1;
    } catch (...) {
        return -1;
    }
}

void c_Print::Show_Printer(QWidget* El_Formulario, std::int32_t Flags) {
    try {
        // An invalid printer is raised as error 484, so that it shares the handler with errors
        // thrown by the query itself and gets the message written for that number.
        if (!vlm::platform::impresora_actual().isValid())
            throw vlm::VbError(484, "Problem getting printer information from the system", "Velmora");
    } catch (...) {
        const vlm::ErrorInfo i = vlm::error_de(std::current_exception());
        if (i.numero == 484)
            ErrBox("Error al obtener información de la impresora.Asegurarse que está instalada correctamente.", "",
                   "Impresora PDF", 0);
        else
            ErrBox("Show_Printer - Error nº " + m_comunes::Str(i.numero) + ": " + i.descripcion, "", i.fuente, 0);
        return;
    }
    // Runs outside the try block: an exception from the dialog reaches the caller instead of the
    // error box.
    vlm::platform::servicio_impresora().dialogo_impresora(El_Formulario, Flags);
}

// Nombre and DPI are written only once the printer has been read; on failure they keep the
// caller's values, and the incoming Nombre appears in the title of the message. noVer hides the
// summary but not that failure message.
void c_Print::Print_Valores(std::string& Nombre, std::int32_t& DPI, bool noVer) {
    const std::string nombre = Nombre_Impresora_Actual();
    QPrinter& p = vlm::platform::impresora_actual();
    const bool abre = !nombre.empty() && p.isValid() &&
                      (nombre == "PDF" || !QPrinterInfo::printerInfo(QString::fromStdString(nombre)).isNull());
    if (!abre) {
        vlm::platform::dialogos().MsgBox("No se pudo obtener la configuración de la impresora",
                                         vlm::platform::msg::Information, "Impresora predeterminada:" + Nombre);
        return;
    }
    const QPageLayout lay = p.pageLayout();
    const int orient = lay.orientation() == QPageLayout::Landscape ? 2 : 1;
    const int dpi = p.resolution();
    // The page size is independent of the orientation, so an A4 sheet gives 210 x 297 mm in
    // landscape too. Below, 210 * 10 + 0.5 is cut to 2100 and 297 to 2970; the half makes the cast
    // round instead of truncate.
    const QSizeF mm = lay.pageSize().size(QPageSize::Millimeter);
    const int color = p.colorMode() == QPrinter::GrayScale ? 1 : 2;
    std::string r;
    // Each entry starts with its line break, so the finished text opens with an empty line.
    auto linea = [&](const char* etiqueta, const std::string& valor) {
        r += "\r\n";
        r += etiqueta;
        r += valor;
    };
    linea("Nombre: ", nombre);
    linea("Orientación del papel: ", orient == 1 ? "PORTRAIT" : "LANDSCAPE");
    const std::string ppp = std::to_string(dpi).append(" dpi");
    linea("Calidad de impresión: ", ppp);
    linea("TrueType Option: ", "UNDEFINED");
    linea("Color or Monochrome: ", color == 1 ? "MONOCHROME" : "COLOR");
    linea("Zoom: ", "100");
    linea("Resolución: ", ppp);
    linea("Copias: ", std::to_string(p.copyCount()));
    linea("Papel: ", std::to_string(lay.pageSize().windowsId()));
    // Tenths of a millimetre, of the sheet as it lies in the printer.
    linea("Ancho: ", std::to_string(static_cast<int>(mm.width() * 10 + 0.5)));
    linea("Alto:  ", std::to_string(static_cast<int>(mm.height() * 10 + 0.5)));
    Nombre = nombre;
    DPI = dpi;
    if (!noVer)
        vlm::platform::dialogos().MsgBox(r, vlm::platform::msg::Information, "Impresora predeterminada:" + Nombre);
}

// Index 0 sets landscape, 1 portrait and 2 swaps the two; other values are ignored.
void c_Print::Print_Orirentación(std::int16_t Index, std::int32_t) {
    try {
        if (Index < 0 || Index > 2) return;
        // Created on first use and then kept, because it holds the orientation from which index 2
        // toggles.
        if (!control_) control_ = std::make_unique<PrinterControl>();
        if (Index == 0) control_->ChngOrientationLandscape();
        else if (Index == 1) control_->ChngOrientationPortrait();
        else control_->ReSetOrientation();
    } catch (...) {
        informa(std::string("Print_Orirentación ").append(std::to_string(Index)), std::current_exception());
    }
}
