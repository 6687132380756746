#pragma once
// The modal error window shown by the central error report. It shows the
// apology, the heading "Ventajas", the advantages and the line
// place + " - " + order + CRLF + where, captioned with its own caption and the
// version, placed at the settings "error"/"daz2" and "error"/"left2" (twips,
// default 2000 each). The answer is true only for "Enviar Informe".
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
inline constexpr const char* kTituloVentanaError = "Velmora - Informe de error";

// The process-wide window: the one set, else the Qt window. Without a
// QApplication, or on the offscreen platform (nobody could answer), the texts
// go to stderr and the answer is "Cancelar".
VentanaError& ventana_error();
VentanaError* set_ventana_error(VentanaError* v);

}  // namespace vlm::platform

// The start-up library's class as the report calls it: one object per report.
class c_Error {
public:
    // Never throws; a failing window answers false.
    void A_Error(const std::string& lugar, const std::string& donde, bool& resultado, const std::string& version,
                 const std::string& disculpa, const std::string& ventajas, const std::string& orden) noexcept;
};
