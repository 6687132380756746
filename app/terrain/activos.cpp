// Active points in increasing X and the removal of repeated ones.
#include <cmath>

#include "app/core/model/estado.h"
#include "app/core/util/textos_valor.h"
#include "app/terrain/interno.h"
#include "app/terrain/mdt.h"
#include "platform/progress/progreso.h"

namespace vlm::terreno {

bool punto_activo(std::int32_t i) {
    const auto& Cp = Dibujo_Actual.Cp;
    std::int32_t c = Dibujo_Actual.Pt.CapaP[i];
    if (c > Cp.nocap) c = 1;
    if (c < 0 || c >= std::int32_t(Cp.Capas.size())) return false;
    return Cp.Capas[c].activa != VFalse;
}
}  // namespace vlm::terreno

using namespace vlm::terreno;

void Ordena_Index_en_X(VArray<std::int32_t>& orden) {
    try {
        const auto& P = Dibujo_Actual.Pt;
        const std::int32_t N = progreso(P.nPtos, 100);
        etiqueta(0, "Ordena en X ");
        etiqueta(1, "");
        std::vector<double> xs;
        std::vector<std::int32_t> idx;
        for (std::int32_t i = 1; i <= P.nPtos; ++i) {
            if (avanza(i, N)) {
                etiqueta(1, Miles_con_Puntos(i) + " de" + Miles_con_Puntos(P.nPtos));
                atiende_mensajes();
            }
            if (punto_activo(i)) {
                xs.push_back(P.X[i]);
                idx.push_back(i);
            }
        }
        const std::int32_t m = std::int32_t(xs.size());
        if (m == 0) {
            orden.ReDim(0);
            return;
        }
        // Numeric order of X (equal X: by point index).
        VArray<std::int32_t> o;
        Ordena_X_estable(m, xs, o);
        orden.ReDim(m);
        for (std::int32_t k = 1; k <= m; ++k) orden[k] = idx[o[k] - 1];
    } catch (...) {
        informa(vlm::mensaje_de_error("Ordena_Index_en_X - Error nº ", vlm::error_de(std::current_exception())),
                "Velmora");
    }
}

void Remdups(std::int32_t& n_kept, VArray<std::int32_t>& orden, double distancia) {
    try {
        const auto& P = Dibujo_Actual.Pt;
        const std::int32_t n = std::max(orden.UBound(), 0);
        std::vector<double> x(static_cast<std::size_t>(n) + 1), y(static_cast<std::size_t>(n) + 1);
        std::vector<char> quitado(static_cast<std::size_t>(n) + 1);
        for (std::int32_t i = 1; i <= n; ++i) {
            x[i] = P.X[orden[i]];
            y[i] = P.Y[orden[i]];
            quitado[i] = !punto_activo(orden[i]);
        }
        inicia("Filtrando Puntos a " + S_FM0(distancia, 3) + " metros...");
        const std::int32_t N = progreso(n, 100);
        for (std::int32_t l = 1; l <= n; ++l) {
            if (avanza(l, N)) {
                if (auto* b = vlm::platform::barra_progreso()) b->set_Visible(true);
                etiqueta(1, Miles_con_Puntos(l) + " de" + Miles_con_Puntos(n));
                atiende_mensajes();
            }
            if (quitado[l]) continue;
            for (std::int32_t j = l + 1; j <= n; ++j) {
                if (x[l] + distancia < x[j]) break;
                if (quitado[j]) continue;
                const double dx = x[l] - x[j], dy = y[l] - y[j];
                if (std::sqrt(dx * dx + dy * dy) <= distancia) quitado[j] = 1;
            }
        }
        std::int32_t k = 0;
        for (std::int32_t j = 1; j <= n; ++j)
            if (!quitado[j]) orden[++k] = orden[j];
        n_kept = k;
    } catch (...) {
        informa(vlm::mensaje_de_error("Remdups - Error nº ", vlm::error_de(std::current_exception())), "Velmora");
    }
}

void Puntos_sin_Repetir_Activados(VArray<VBool>& usables, double distancia, std::int32_t& cuenta) {
    try {
        VArray<std::int32_t> orden;
        std::int32_t kept = 0;
        Ordena_Index_en_X(orden);
        Remdups(kept, orden, distancia);
        usables.ReDim(Dibujo_Actual.Pt.nPtos);
        for (auto& u : usables) u = VFalse;
        cuenta = 0;
        for (std::int32_t k = 1; k <= kept; ++k) {
            if (punto_activo(orden[k])) {
                usables[orden[k]] = VTrue;
                ++cuenta;
            }
        }
    } catch (...) {
        informa(vlm::mensaje_de_error("Puntos_sin_Repetir_Activados - Error nº ",
                                      vlm::error_de(std::current_exception())),
                "Velmora");
    }
}
