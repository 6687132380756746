#pragma once
// Failures of the geometry library. A run-time error that a method does not
// trap reaches its caller as an ErrorGeo carrying the number, description and
// source the callers in other modules test and report.
#include <cstdint>
#include <stdexcept>
#include <string>

namespace vlm::geo {

// Run-time error numbers the library raises.
namespace err {
inline constexpr std::int32_t LlamadaNoValida = 5;   // invalid procedure call or argument
inline constexpr std::int32_t Desbordamiento = 6;    // overflow
inline constexpr std::int32_t MemoriaInsuficiente = 7;
inline constexpr std::int32_t FueraDeIntervalo = 9;  // subscript out of range
inline constexpr std::int32_t DivisionPorCero = 11;  // division by zero
}  // namespace err

// The error's source as callers see it.
inline constexpr const char* kFuente = "Vlm4_Geo";

// Description of a run-time error number, in the system's language.
const char* Descripcion_Error(std::int32_t numero);

class ErrorGeo : public std::runtime_error {
public:
    ErrorGeo(std::int32_t numero, std::string descripcion, std::string fuente = kFuente)
        : std::runtime_error(descripcion), Number(numero), Description(std::move(descripcion)),
          Source(std::move(fuente)) {}
    explicit ErrorGeo(std::int32_t numero) : ErrorGeo(numero, Descripcion_Error(numero)) {}

    std::int32_t Number;
    std::string Description;
    std::string Source;
};

}  // namespace vlm::geo
