#pragma once
// The main window's results box while a long balance runs: the report of the
// last pass over a progress that only moves forward. It goes away on every
// way out, an error's too.
#include <string>

#include "app/core/servicios/ventana.h"

namespace vlm {

class Marco_Resultados {
public:
    Marco_Resultados(const std::string& texto, int maximo) : maximo_(maximo) {
        this->texto(texto);
        avanza(1);
    }
    ~Marco_Resultados() { oculta(); }
    Marco_Resultados(const Marco_Resultados&) = delete;
    Marco_Resultados& operator=(const Marco_Resultados&) = delete;

    void texto(const std::string& t) const {
        if (auto& f = servicio_ventana().Resultados_Muestra) f(t);
    }
    void avanza(int v) {
        if (v <= valor_ || v > maximo_) return;
        valor_ = v;
        if (auto& f = servicio_ventana().Resultados_Progreso) f(valor_, maximo_);
    }
    void completa() { avanza(maximo_); }
    void oculta() {
        if (!visible_) return;
        visible_ = false;
        if (auto& f = servicio_ventana().Resultados_Oculta) f();
    }

private:
    int valor_ = 0, maximo_;
    bool visible_ = true;
};

}  // namespace vlm
