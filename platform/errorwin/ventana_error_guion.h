#pragma once
// A scripted error window for tests: records every call, answers from a queue
// (false, "Cancelar", when it is empty).
#include <deque>
#include <vector>

#include "platform/errorwin/ventana_error.h"

namespace vlm::platform {

class VentanaErrorGuionada : public VentanaError {
public:
    std::deque<bool> respuestas;
    std::vector<DatosVentanaError> llamadas;

    bool muestra(const DatosVentanaError& d) override {
        llamadas.push_back(d);
        if (respuestas.empty()) return false;
        bool r = respuestas.front();
        respuestas.pop_front();
        return r;
    }

    class Instala {
    public:
        explicit Instala(VentanaErrorGuionada& v) : previo_(set_ventana_error(&v)) {}
        ~Instala() { set_ventana_error(previo_); }
        Instala(const Instala&) = delete;
        Instala& operator=(const Instala&) = delete;

    private:
        VentanaError* previo_;
    };
};

}  // namespace vlm::platform
