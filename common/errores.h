#pragma once
// Trapping a procedure's failure the way the system reports it: the message
// is the procedure's fixed prefix (spacing included, e.g.
// "S_Extrae_Nombre_de_Ruta - Error nº "), the error number, ": " and the
// description; it goes to a reporter and the procedure returns its default.
#include <cstdint>
#include <exception>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

namespace vlm {

// A failure with the system's error number and description. Computation code
// may throw it (or any std exception, mapped by error_de).
class VbError : public std::runtime_error {
public:
    VbError(std::int32_t numero, std::string descripcion, std::string fuente = "Velmora")
        : std::runtime_error(descripcion), numero_(numero), descripcion_(std::move(descripcion)),
          fuente_(std::move(fuente)) {}
    std::int32_t numero() const { return numero_; }
    const std::string& descripcion() const { return descripcion_; }
    const std::string& fuente() const { return fuente_; }

private:
    std::int32_t numero_;
    std::string descripcion_, fuente_;
};

struct ErrorInfo {
    std::int32_t numero = 0;
    std::string descripcion;
    std::string fuente = "Velmora";
};

// Number and description of a caught failure: VbError as it is; bad_alloc 7
// "Out of memory"; out_of_range 9 "Subscript out of range"; overflow_error
// and range_error 6 "Overflow"; any other exception 5 with its what().
ErrorInfo error_de(std::exception_ptr e);

// prefijo + number + ": " + description.
std::string mensaje_de_error(std::string_view prefijo, const ErrorInfo& e);

// Receives a finished message and the failure's source.
using Informe = std::function<void(const std::string& mensaje, const std::string& lugar)>;

// The main program's central error report. Until it is installed, messages
// are shown and logged as ErrBox does. An empty function restores that.
void set_informe_errores(Informe informe);
void informe_errores(const std::string& mensaje, const std::string& lugar);

// The reporter of the shared helper module: ErrBox_Fuente.
void informe_modulo(const std::string& mensaje, const std::string& lugar);

// The reporter of the libraries' own windows: one message box with the
// critical icon and the source as title; nothing is logged.
void informe_caja(const std::string& mensaje, const std::string& lugar);

namespace detail {
void informa_seguro(const Informe& informa, std::string_view prefijo, std::exception_ptr e) noexcept;
}

// Runs cuerpo(); on any failure hands the message to informa and returns
// por_defecto. Never throws.
template <class T, class Cuerpo, class Reporter>
T Atrapa(std::string_view prefijo, T por_defecto, Cuerpo&& cuerpo, Reporter&& informa) noexcept {
    try {
        return std::forward<Cuerpo>(cuerpo)();
    } catch (...) {
        detail::informa_seguro(Informe(std::forward<Reporter>(informa)), prefijo, std::current_exception());
        return por_defecto;
    }
}

// The same for a procedure without a result.
template <class Cuerpo, class Reporter>
void Atrapa(std::string_view prefijo, Cuerpo&& cuerpo, Reporter&& informa) noexcept {
    try {
        std::forward<Cuerpo>(cuerpo)();
    } catch (...) {
        detail::informa_seguro(Informe(std::forward<Reporter>(informa)), prefijo, std::current_exception());
    }
}

}  // namespace vlm
