/*
 * Applies the zoom record of Dibujo_Actual to each value at the time of the call. With
 * Pdf_Salida.ON, positions and the DPI length are first multiplied by page size over area size,
 * and Metros_a_Pixeles uses the opposite ratio. The page scaling goes through checked division and
 * narrowing to float, which raise the errors.
 */
#include "app/core/model/transformadas.h"

#include <cmath>

#include "app/core/model/estado.h"
#include "common/errores.h"

namespace {

double divide(double a, double b) {
    if (b == 0) throw vlm::VbError(11, "Division by zero");
    const double r = a / b;
    if (!std::isfinite(r)) throw vlm::VbError(6, "Overflow");
    return r;
}

float simple(double v) {
    if (!std::isfinite(v) || std::fabs(v) > 3.402823466e38) throw vlm::VbError(6, "Overflow");
    return static_cast<float>(v);
}

void area(float& sw, float& sh) {
    // The zeros remain when no callback is installed, and dividing by them then throws error 11.
    sw = sh = 0;
    if (vlm::servicio_vista().Area_Dibujo_Tamaño) vlm::servicio_vista().Area_Dibujo_Tamaño(sw, sh);
}

float a_pagina_x(float x) {
    float sw, sh;
    area(sw, sh);
    return simple(divide(static_cast<double>(x) * Pdf_Salida.W, sw));
}

}  // namespace

double Pantalla_a_X(float x) {
    if (Pdf_Salida.ON) x = a_pagina_x(x);
    const auto& z = Dibujo_Actual.Zm;
    return x * z.EE + z.Ox;
}

double Pantalla_a_Y(float y) {
    if (Pdf_Salida.ON) {
        float sw, sh;
        area(sw, sh);
        y = simple(divide(static_cast<double>(y) * Pdf_Salida.H, sh));
    }
    auto& z = Dibujo_Actual.Zm;
    if (z.Def_Vert == 0) z.Def_Vert = 1;
    return (z.DrawY - y) * z.EE / z.Def_Vert + z.oY;
}

double Pixeles_a_Metros(float p) { return p * Dibujo_Actual.Zm.EE; }

double Pixeles_sin_Escala(float p) { return p; }

double Pixeles_a_Metros_DPI(float p) {
    if (Pdf_Salida.ON) p = a_pagina_x(p);
    return p * Dibujo_Actual.Zm.EE;
}

double Metros_a_Pixeles(float m) {
    if (Pdf_Salida.ON) {
        float sw, sh;
        area(sw, sh);
        // Undoes a_pagina_x: with an 800 area and a 1600 page, 10 becomes 5.
        m = simple(divide(static_cast<double>(sw) * m, Pdf_Salida.W));
    }
    return divide(m, Dibujo_Actual.Zm.EE);
}
