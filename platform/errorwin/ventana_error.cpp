/*
 * Carries the error report's question from c_Error::A_Error to the window set with
 * set_ventana_error, or to a console one that prints the texts and answers false.
 */
#include "platform/errorwin/ventana_error.h"

#include <atomic>
#include <cstdio>

namespace vlm::platform {
namespace {

class VentanaErrorConsola : public VentanaError {
public:
    bool muestra(const DatosVentanaError& d) override {
        std::fprintf(stderr, "%s%s\n%s - %s\n%s\n", kTituloVentanaError, d.version.c_str(), d.lugar.c_str(),
                     d.orden.c_str(), d.donde.c_str());
        return false;
    }
};

std::atomic<VentanaError*> actual{nullptr};

}  // namespace

VentanaError& ventana_error() {
    if (VentanaError* v = actual.load()) return *v;
    static VentanaErrorConsola consola;
    return consola;
}

// Returns the previous window, null if none was set, so that the caller can restore it; nothing
// here deletes either.
VentanaError* set_ventana_error(VentanaError* v) { return actual.exchange(v); }

}  // namespace vlm::platform

void c_Error::A_Error(const std::string& lugar, const std::string& donde, bool& resultado,
                      const std::string& version, const std::string& disculpa, const std::string& ventajas,
                      const std::string& orden) noexcept {
    resultado = false;
    try {
        // The string copies can throw too, so they are made inside the try.
        resultado = vlm::platform::ventana_error().muestra({lugar, donde, version, disculpa, ventajas, orden});
    } catch (...) {
        resultado = false;
    }
}
