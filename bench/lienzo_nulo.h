/*
 * Answers the drawing interface with constants and empty paint methods, so code handed a
 * Superficie does its own calculation while nothing is rendered. The class adds no state of its
 * own to carry from one run to the next.
 */
#pragma once
// A canvas that draws nothing, for benchmarks that measure a computation
// which also draws.
#include <string>
#include <vector>

#include "platform/gdi/gdi.h"

namespace vlm::bench {

class Lienzo_Nulo : public vlm::platform::Superficie {
public:
    int32_t Ancho() const override { return 1000; }
    int32_t Alto() const override { return 1000; }
    int32_t GetPixel(int32_t, int32_t) const override { return -1; }

protected:
    void pinta_lineas(const std::vector<vlm::platform::PuntoD>&, bool, const vlm::platform::Estilo_Trazo&) override {}
    void pinta_elipse(double, double, double, double, const vlm::platform::Estilo_Trazo&) override {}
    void pinta_arco(double, double, double, double, double, double, const vlm::platform::Estilo_Trazo&) override {}
    void pinta_texto(double, double, const std::string&, const vlm::platform::Estilo_Texto&) override {}
    void pinta_pixel(int32_t, int32_t, int32_t, int16_t) override {}
    void rellena_todo(int32_t) override {}
    // Returns 0 for every text and leaves the double behind the pointer unwritten, so a caller
    // that reads it must set it first.
    double mide_texto(const std::string&, const vlm::platform::LOGFONT&, double*) override { return 0; }
    void copia_bloque(int32_t, int32_t, int32_t, int32_t, const vlm::platform::Superficie&, int32_t, int32_t,
                      uint32_t) override {}
};

}  // namespace vlm::bench
