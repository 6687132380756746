#include "app/core/model/extension_dibujo.h"

#include <algorithm>
#include <cmath>

std::array<std::pair<double, double>, 3> Esquinas_Texto(const T_Texto& t) {
    // Angles are in grads, turned as the polar routine turns them (its rounded
    // factor), so the box is the one the view has always fitted.
    constexpr double grado = 0.01570796327;
    const double arriba = t.Angl * grado, lado = (t.Angl + 100) * grado;
    const double largo = t.Alto * 0.7 * static_cast<double>(t.Text.size());
    return {{{t.X1, t.Y1},
             {t.X1 + std::sin(arriba) * t.Alto, t.Y1 + std::cos(arriba) * t.Alto},
             {t.X1 + std::sin(lado) * largo, t.Y1 + std::cos(lado) * largo}}};
}
