// Active points in increasing X and the removal of repeated ones.
#include <algorithm>
#include <climits>
#include <cmath>
#include <functional>

#include "app/core/model/estado.h"
#include "app/core/util/textos_valor.h"
#include "app/terrain/delaunay.h"
#include "app/terrain/interno.h"
#include "app/terrain/mdt.h"
#include "common/hilos.h"
#include "platform/progress/progreso.h"

namespace vlm::terreno {

bool punto_activo(std::int32_t i) {
    const auto& Cp = Dibujo_Actual.Cp;
    std::int32_t c = Dibujo_Actual.Pt.CapaP[i];
    if (c > Cp.nocap) c = 1;
    if (c < 0 || c >= std::int32_t(Cp.Capas.size())) return false;
    return Cp.Capas[c].activa != VFalse;
}

namespace {

// The kept points of one column of cells, chained by row: an open-addressing
// table on the row number, emptied when the sweep leaves the column.
class Columna {
public:
    void vacia() {
        for (std::size_t k : usadas_) fila_[k] = kLibre;
        usadas_.clear();
    }
    std::int32_t cabeza(std::int64_t f) const {
        if (fila_.empty()) return 0;
        for (std::size_t k = hueco(f);; k = (k + 1) & mascara_) {
            if (fila_[k] == kLibre) return 0;
            if (fila_[k] == f) return primero_[k];
        }
    }
    // Puts list position l first in the chain of row f.
    void pon(std::int64_t f, std::int32_t l, std::vector<std::int32_t>& siguiente) {
        if (2 * (usadas_.size() + 1) > fila_.size()) crece();
        std::size_t k = hueco(f);
        while (fila_[k] != kLibre && fila_[k] != f) k = (k + 1) & mascara_;
        if (fila_[k] == kLibre) {
            fila_[k] = f;
            primero_[k] = 0;
            usadas_.push_back(k);
        }
        siguiente[l] = primero_[k];
        primero_[k] = l;
    }

private:
    static constexpr std::int64_t kLibre = INT64_MIN;
    std::vector<std::int64_t> fila_;
    std::vector<std::int32_t> primero_;
    std::vector<std::size_t> usadas_;
    std::size_t mascara_ = 0;
    int bits_ = 0;

    std::size_t hueco(std::int64_t f) const {
        return std::size_t((std::uint64_t(f) * 0x9E3779B97F4A7C15ULL) >> (64 - bits_));
    }
    void crece() {
        std::vector<std::pair<std::int64_t, std::int32_t>> viejas;
        for (std::size_t k : usadas_) viejas.push_back({fila_[k], primero_[k]});
        bits_ = std::max(bits_ + 1, 4);
        fila_.assign(std::size_t(1) << bits_, kLibre);
        primero_.assign(fila_.size(), 0);
        mascara_ = fila_.size() - 1;
        usadas_.clear();
        for (auto [f, p] : viejas) {
            std::size_t k = hueco(f);
            while (fila_[k] != kLibre) k = (k + 1) & mascara_;
            fila_[k] = f;
            primero_[k] = p;
            usadas_.push_back(k);
        }
    }
};

}  // namespace

void filtra_repetidos(const std::vector<double>& x, const std::vector<double>& y, std::vector<char>& quitado,
                      double distancia, std::vector<std::int32_t>& quien,
                      const std::function<void(std::int32_t)>& avance) {
    const std::int32_t n = std::int32_t(x.size()) - 1;
    quien.assign(std::size_t(std::max(n, 0)) + 1, 0);
    // Position l is removed by the first kept position k < l that is not
    // behind it by more than the distance in X and lies within the distance.
    const auto quita = [&](std::int32_t k, std::int32_t l) {
        if (x[k] + distancia < x[l]) return false;
        const double dx = x[k] - x[l], dy = y[k] - y[l];
        return std::sqrt(dx * dx + dy * dy) <= distancia;
    };
    if (!(distancia >= 0)) return;  // no two points are that near
    bool en_orden = true;
    for (std::int32_t i = 2; i <= n && en_orden; ++i) en_orden = !(x[i] < x[i - 1]);
    if (!en_orden) {
        // A list not in X order: the window scan, which stops at the first
        // position beyond the distance in X.
        for (std::int32_t l = 1; l <= n; ++l) {
            if (avance) avance(l);
            if (quitado[l]) continue;
            for (std::int32_t j = l + 1; j <= n; ++j) {
                if (x[l] + distancia < x[j]) break;
                if (quitado[j] || !quita(l, j)) continue;
                quitado[j] = 1;
                quien[j] = l;
            }
        }
        return;
    }
    // In X order the same result comes from a sweep over square cells a hair
    // larger than the distance: the kept points near a position lie in its
    // cell column or the one before, in its row or the two beside it. Kept
    // points are more than the distance apart, so a cell holds few of them.
    double x0 = INFINITY, y0 = INFINITY, x1 = -INFINITY, y1 = -INFINITY;
    for (std::int32_t i = 1; i <= n; ++i) {
        if (!std::isfinite(x[i]) || !std::isfinite(y[i])) continue;
        x0 = std::min(x0, x[i]);
        x1 = std::max(x1, x[i]);
        y0 = std::min(y0, y[i]);
        y1 = std::max(y1, y[i]);
    }
    const double lado = std::max({distancia * (1 + 1e-6), std::max(x1 - x0, y1 - y0) * 1e-12, 1e-300});
    std::vector<std::int32_t> siguiente(std::size_t(std::max(n, 0)) + 1, 0);
    Columna actual, previa;
    std::int64_t col = INT64_MIN;
    bool hay_previa = false;
    for (std::int32_t l = 1; l <= n; ++l) {
        if (avance) avance(l);
        if (quitado[l]) continue;
        if (!std::isfinite(x[l]) || !std::isfinite(y[l])) continue;  // never near anything
        const std::int64_t cx = std::int64_t(std::floor((x[l] - x0) / lado));
        const std::int64_t cy = std::int64_t(std::floor((y[l] - y0) / lado));
        if (cx != col) {
            hay_previa = col != INT64_MIN && cx == col + 1;
            std::swap(actual, previa);
            actual.vacia();
            if (!hay_previa) previa.vacia();
            col = cx;
        }
        std::int32_t primero = 0;
        for (const Columna* c : {&previa, &actual}) {
            if (c == &previa && !hay_previa) continue;
            for (std::int64_t f = cy - 1; f <= cy + 1; ++f)
                for (std::int32_t k = c->cabeza(f); k != 0; k = siguiente[k])
                    if ((primero == 0 || k < primero) && quita(k, l)) primero = k;
        }
        if (primero != 0) {
            quitado[l] = 1;
            quien[l] = primero;
        } else {
            actual.pon(cy, l, siguiente);
        }
    }
}

void remdups(std::int32_t& n_kept, VArray<std::int32_t>& orden, double distancia,
             std::vector<std::int32_t>* copia_de) {
    const auto& P = Dibujo_Actual.Pt;
    const std::int32_t n = std::max(orden.UBound(), 0);
    std::vector<double> x(static_cast<std::size_t>(n) + 1), y(static_cast<std::size_t>(n) + 1);
    std::vector<char> quitado(static_cast<std::size_t>(n) + 1);
    vlm::en_tramos(std::size_t(n), partes_de(std::size_t(n)), [&](std::size_t i0, std::size_t i1, int) {
        for (std::size_t i = i0 + 1; i <= i1; ++i) {
            x[i] = P.X[orden[i]];
            y[i] = P.Y[orden[i]];
            quitado[i] = !punto_activo(orden[i]);
        }
    });
    inicia("Filtrando Puntos a " + S_FM0(distancia, 3) + " metros...");
    const std::int32_t N = progreso(n, 100);
    std::vector<std::int32_t> quien;
    filtra_repetidos(x, y, quitado, distancia, quien, [&](std::int32_t l) {
        if (avanza(l, N)) {
            if (auto* b = vlm::platform::barra_progreso()) b->set_Visible(true);
            etiqueta(1, Miles_con_Puntos(l) + " de" + Miles_con_Puntos(n));
            atiende_mensajes();
        }
    });
    if (copia_de) {
        copia_de->assign(std::size_t(std::max(P.nPtos, 0)) + 1, 0);
        for (std::int32_t j = 1; j <= n; ++j)
            if (quien[j] > 0 && orden[j] >= 0 && orden[j] <= P.nPtos) (*copia_de)[orden[j]] = orden[quien[j]];
    }
    std::int32_t k = 0;
    for (std::int32_t j = 1; j <= n; ++j)
        if (!quitado[j]) orden[++k] = orden[j];
    n_kept = k;
}

void puntos_sin_repetir(VArray<VBool>& usables, double distancia, std::int32_t& cuenta,
                        std::vector<std::int32_t>* copia_de) {
    VArray<std::int32_t> orden;
    std::int32_t kept = 0;
    Ordena_Index_en_X(orden);
    try {
        remdups(kept, orden, distancia, copia_de);
    } catch (...) {
        informa(vlm::mensaje_de_error("Remdups - Error nº ", vlm::error_de(std::current_exception())), "Velmora");
    }
    usables.ReDim(Dibujo_Actual.Pt.nPtos);
    for (auto& u : usables) u = VFalse;
    cuenta = 0;
    for (std::int32_t k = 1; k <= kept; ++k) {
        if (punto_activo(orden[k])) {
            usables[orden[k]] = VTrue;
            ++cuenta;
        }
    }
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
        const int partes = partes_de(std::size_t(std::max(P.nPtos, 0)));
        if (partes > 1) {
            // A survey: the active points gathered on threads, each range
            // counted first so the lists keep the points' order.
            const auto n = std::size_t(P.nPtos);
            std::vector<std::size_t> desde(std::size_t(partes) + 1, 0);
            vlm::en_tramos(n, partes, [&](std::size_t i0, std::size_t i1, int p) {
                std::size_t c = 0;
                for (std::size_t i = i0 + 1; i <= i1; ++i) c += punto_activo(std::int32_t(i)) ? 1 : 0;
                desde[std::size_t(p) + 1] = c;
            });
            for (std::size_t p = 1; p < desde.size(); ++p) desde[p] += desde[p - 1];
            xs.resize(desde.back());
            idx.resize(desde.back());
            vlm::en_tramos(n, partes, [&](std::size_t i0, std::size_t i1, int p) {
                std::size_t k = desde[std::size_t(p)];
                for (std::size_t i = i0 + 1; i <= i1; ++i)
                    if (punto_activo(std::int32_t(i))) {
                        xs[k] = P.X[i];
                        idx[k++] = std::int32_t(i);
                    }
            });
            atiende_mensajes();
        } else {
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
        vlm::en_tramos(std::size_t(m), partes, [&](std::size_t k0, std::size_t k1, int) {
            for (std::size_t k = k0 + 1; k <= k1; ++k) orden[k] = idx[std::size_t(o[k]) - 1];
        });
    } catch (...) {
        informa(vlm::mensaje_de_error("Ordena_Index_en_X - Error nº ", vlm::error_de(std::current_exception())),
                "Velmora");
    }
}

void Remdups(std::int32_t& n_kept, VArray<std::int32_t>& orden, double distancia) {
    try {
        remdups(n_kept, orden, distancia, nullptr);
    } catch (...) {
        informa(vlm::mensaje_de_error("Remdups - Error nº ", vlm::error_de(std::current_exception())), "Velmora");
    }
}

void Puntos_sin_Repetir_Activados(VArray<VBool>& usables, double distancia, std::int32_t& cuenta) {
    try {
        puntos_sin_repetir(usables, distancia, cuenta, nullptr);
    } catch (...) {
        informa(vlm::mensaje_de_error("Puntos_sin_Repetir_Activados - Error nº ",
                                      vlm::error_de(std::current_exception())),
                "Velmora");
    }
}
