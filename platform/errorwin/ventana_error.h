#pragma once
// The error window the central error report asks whether to send a report:
// an interface, so that the report (app/core) does not depend on the library
// that draws the window. The window itself is f_Error of Vlm4_Printer, which
// the program installs at start-up (Vlm4_Printer/f_error.h); until then the
// texts go to stderr and the answer is "Cancelar".
#include <string>

namespace vlm::platform {

struct DatosVentanaError {
    std::string lugar, donde, version, disculpa, ventajas, orden;
};

class VentanaError {
public:
    virtual ~VentanaError() = default;
    // Shows the window modally; true when the user chose "Enviar Informe".
    virtual bool muestra(const DatosVentanaError& d) = 0;
};

// The window's own caption, before the version.
inline constexpr const char* kTituloVentanaError = "Informe de error de Velmora 2026 ";

// The process-wide window: the one set, else the console stand-in (the texts
// to stderr, the answer "Cancelar").
VentanaError& ventana_error();
VentanaError* set_ventana_error(VentanaError* v);

}  // namespace vlm::platform

// The error report's class as the report calls it: one object per report,
// showing the installed window.
class c_Error {
public:
    // Never throws; a failing window answers false.
    void A_Error(const std::string& lugar, const std::string& donde, bool& resultado, const std::string& version,
                 const std::string& disculpa, const std::string& ventajas, const std::string& orden) noexcept;
};
