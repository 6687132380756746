// Active points in increasing X and the removal of repeated ones.
#include <algorithm>
#include <climits>
#include <cmath>
#include <atomic>
#include <functional>
#include <iterator>
#include <memory>
#include <span>
#include <utility>

#include "app/core/model/estado.h"
#include "app/core/util/textos_valor.h"
#include "app/terrain/delaunay.h"
#include "app/terrain/interno.h"
#include "app/terrain/mdt.h"
#include "common/hilos.h"
#include "common/memoria_grande.h"
#include "platform/progress/progreso.h"

namespace vlm::terreno {

bool punto_activo(std::int32_t i) { return Puntos_Activos()(i); }

Capas_On::Capas_On()
    : capas_(Dibujo_Actual.Cp.Capas.data()), n_(std::int32_t(Dibujo_Actual.Cp.Capas.size())) {}

Puntos_Activos::Puntos_Activos() : capa_(Dibujo_Actual.Pt.CapaP.data()), nocap_(Dibujo_Actual.Cp.nocap) {}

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
    template <class Lista>
    void pon(std::int64_t f, std::int32_t l, Lista& siguiente) {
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

namespace {

// f over `partes` consecutive ranges of [0, n) cut as vlm::en_tramos cuts
// them, on the kept workers: these passes are short, and on a survey a
// thread started per range, at every pass, costs as much as the pass.
void por_tramos(std::size_t n, int partes, const std::function<void(std::size_t, std::size_t, int)>& f) {
    const int h = std::max(partes, 1);
    vlm::en_trozos(n, std::size_t(h), h, [&](std::size_t i0, std::size_t i1, std::size_t k) { f(i0, i1, int(k)); });
}

}  // namespace

namespace {

// Positions a window may hold on average for the list to be swept by
// windows rather than cells: a window costs a look at each, the cells six
// table look-ups and their chains a position.
constexpr std::uint64_t kVentanaMedia = 16;

// The cell sweep of filtra_repetidos over list positions [desde, hasta]:
// positions before `decide` are settled and only enter the cells; from it on
// each position is decided (removed when a kept one earlier in the list lies
// within the distance, by the first such). A position removed before the
// filter (quitado, no quien) is skipped. `para(l)` true stops the sweep
// before l; the return is where it stopped (hasta + 1 when it did not).
// `cambia(l)` hears of every position whose decision differs from the one
// found in the arrays.
struct Barrido {
    std::span<const double> x, y;
    std::vector<char>& quitado;
    std::vector<std::int32_t>& quien;
    std::vector<std::int32_t, Memoria_Grande<std::int32_t>>& siguiente;
    double distancia, x0, y0, lado;

    bool quita(std::int32_t k, std::int32_t l) const {
        if (x[k] + distancia < x[l]) return false;
        const double dx = x[k] - x[l], dy = y[k] - y[l];
        return std::sqrt(dx * dx + dy * dy) <= distancia;
    }

    template <class Para, class Cambia, class Avance>
    std::int32_t barre(std::int32_t desde, std::int32_t decide, std::int32_t hasta, Para&& para, Cambia&& cambia,
                       Avance&& avance) const {
        Columna actual, previa;
        std::int64_t col = INT64_MIN;
        bool hay_previa = false;
        for (std::int32_t l = desde; l <= hasta; ++l) {
            const bool decidir = l >= decide;
            if (decidir) {
                if (para(l)) return l;
                avance(l);
            }
            if (quitado[l] && quien[l] == 0) continue;  // out before the filter
            if (!decidir && quitado[l]) continue;
            const std::int64_t cx = std::int64_t(std::floor((x[l] - x0) / lado));
            const std::int64_t cy = std::int64_t(std::floor((y[l] - y0) / lado));
            if (cx != col) {
                hay_previa = col != INT64_MIN && cx == col + 1;
                std::swap(actual, previa);
                actual.vacia();
                if (!hay_previa) previa.vacia();
                col = cx;
            }
            if (decidir) {
                std::int32_t primero = 0;
                for (const Columna* c : {&previa, &actual}) {
                    if (c == &previa && !hay_previa) continue;
                    for (std::int64_t f = cy - 1; f <= cy + 1; ++f)
                        for (std::int32_t k = c->cabeza(f); k != 0; k = siguiente[k])
                            if ((primero == 0 || k < primero) && quita(k, l)) primero = k;
                }
                if (primero != quien[l]) cambia(l);
                quien[l] = primero;
                quitado[l] = primero != 0;
                if (primero != 0) continue;
            }
            actual.pon(cy, l, siguiente);
        }
        return hasta + 1;
    }

    // barre's decisions read off the list itself (finite and in X order):
    // the kept positions near l are among those just before it, back to the
    // first beyond the distance in X. Cheaper than the cells while those
    // windows hold few positions, as in a survey at a millimetre.
    template <class Para, class Cambia, class Avance>
    std::int32_t barre_en_ventana(std::int32_t desde, std::int32_t decide, std::int32_t hasta, Para&& para,
                                  Cambia&& cambia, Avance&& avance) const {
        for (std::int32_t l = std::max(desde, decide); l <= hasta; ++l) {
            if (para(l)) return l;
            avance(l);
            if (quitado[l] && quien[l] == 0) continue;  // out before the filter
            // Back from l, so the last one found is the first in the list.
            std::int32_t primero = 0;
            for (std::int32_t k = l - 1; k >= desde && !(x[k] + distancia < x[l]); --k) {
                // Farther in Y than twice the distance (and not so near that
                // its square is lost): beyond it for sure, and no root taken.
                const double dy = std::abs(y[k] - y[l]);
                if (dy > 2 * distancia && dy > 1e-100) continue;
                if (!quitado[k] && quita(k, l)) primero = k;
            }
            if (primero != quien[l]) cambia(l);
            quien[l] = primero;
            quitado[l] = primero != 0;
        }
        return hasta + 1;
    }
};

}  // namespace

void filtra_repetidos(std::span<const double> x, std::span<const double> y, std::vector<char>& quitado,
                      double distancia, std::vector<std::int32_t>& quien,
                      const std::function<void(std::int32_t)>& avance, std::int32_t paso) {
    paso = std::max(paso, 1);
    const std::int32_t n = std::int32_t(x.size()) - 1;
    const int partes = partes_de(std::size_t(std::max(n, 0)));
    llena_en_hilos(quien, std::size_t(std::max(n, 0)) + 1, 0, partes);
    if (!(distancia >= 0)) return;  // no two points are that near
    // The list in X order with finite coordinates, its box, on threads for
    // a survey; in X order, `ventanas` counts the positions each one's
    // window holds (those before it in its range not beyond the distance
    // in X).
    struct Caja {
        bool en_orden = true, finitos = true;
        double x0 = INFINITY, y0 = INFINITY, x1 = -INFINITY, y1 = -INFINITY;
        std::uint64_t ventanas = 0;
    };
    std::vector<Caja> cajas(static_cast<std::size_t>(partes));
    por_tramos(std::size_t(std::max(n, 0)), partes, [&](std::size_t i0, std::size_t i1, int p) {
        Caja c;
        std::size_t j = i0 + 1;
        for (std::size_t i = i0 + 1; i <= i1; ++i) {
            if (i >= 2 && x[i] < x[i - 1]) c.en_orden = false;
            while (j < i && x[j] + distancia < x[i]) ++j;
            c.ventanas += i - j;
            if (!std::isfinite(x[i]) || !std::isfinite(y[i])) {
                c.finitos = false;
                continue;
            }
            c.x0 = std::min(c.x0, x[i]);
            c.x1 = std::max(c.x1, x[i]);
            c.y0 = std::min(c.y0, y[i]);
            c.y1 = std::max(c.y1, y[i]);
        }
        cajas[std::size_t(p)] = c;
    });
    Caja t;
    for (const Caja& c : cajas) {
        t.en_orden = t.en_orden && c.en_orden;
        t.finitos = t.finitos && c.finitos;
        t.x0 = std::min(t.x0, c.x0);
        t.x1 = std::max(t.x1, c.x1);
        t.y0 = std::min(t.y0, c.y0);
        t.y1 = std::max(t.y1, c.y1);
        t.ventanas += c.ventanas;
    }
    if (!t.en_orden) {
        // A list not in X order: the window scan, which stops at the first
        // position beyond the distance in X.
        const auto quita = [&](std::int32_t k, std::int32_t l) {
            if (x[k] + distancia < x[l]) return false;
            const double dx = x[k] - x[l], dy = y[k] - y[l];
            return std::sqrt(dx * dx + dy * dy) <= distancia;
        };
        for (std::int32_t l = 1; l <= n; ++l) {
            if (avance && l % paso == 0) avance(l);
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
    // A position with a coordinate that is not finite is never near anything.
    const double lado = std::max({distancia * (1 + 1e-6), std::max(t.x1 - t.x0, t.y1 - t.y0) * 1e-12, 1e-300});
    // Short windows (a few positions each on average): read off the list,
    // and no cells, nor their chains, are needed.
    const bool en_ventana = t.finitos && t.ventanas <= kVentanaMedia * std::uint64_t(std::max(n, 0));
    std::vector<std::int32_t, Memoria_Grande<std::int32_t>> siguiente;
    if (!en_ventana) llena_en_hilos(siguiente, std::size_t(std::max(n, 0)) + 1, 0, partes);
    std::vector<char> fuera;  // positions never near anything, marked so the sweep skips them
    if (!t.finitos) {
        fuera.assign(quitado.size(), 0);
        for (std::int32_t l = 1; l <= n; ++l)
            if (!quitado[l] && (!std::isfinite(x[l]) || !std::isfinite(y[l]))) quitado[l] = fuera[l] = 1;
    }
    const Barrido b{x, y, quitado, quien, siguiente, distancia, t.x0, t.y0, lado};
    const auto barre = [&](std::int32_t desde, std::int32_t decide, std::int32_t hasta, auto&& para, auto&& cambia,
                           auto&& avance) {
        return en_ventana ? b.barre_en_ventana(desde, decide, hasta, para, cambia, avance)
                          : b.barre(desde, decide, hasta, para, cambia, avance);
    };
    const auto nunca = [](std::int32_t) { return false; };
    const auto nada = [](std::int32_t) {};
    if (partes <= 1 || n < 2 * partes || !t.finitos) {
        barre(1, 1, n, nunca, nada, [&](std::int32_t l) {
            if (avance && l % paso == 0) avance(l);
        });
    } else {
        // On threads: each range of the list is swept as if it began the
        // list; then, range after range, the start of each is swept again
        // with what came before it settled. A decision depends only on the
        // kept positions before it within the distance in X, so once the
        // sweep is past the distance from both the range's start and the
        // last decision that changed, the rest of the range stands.
        std::vector<std::int32_t> inicio(std::size_t(partes) + 1);
        for (int p = 0; p <= partes; ++p) inicio[std::size_t(p)] = 1 + std::int32_t(std::int64_t(n) * p / partes);
        std::atomic<std::int32_t> hechos{0};
        {
            // One worker hands the ranges to the kept ones and sweeps too.
            vlm::Hilos_de_Trabajo h(1, [&](int) {
                por_tramos(std::size_t(partes), partes, [&](std::size_t, std::size_t, int p) {
                    std::int32_t cuenta = 0;
                    barre(inicio[std::size_t(p)], inicio[std::size_t(p)], inicio[std::size_t(p) + 1] - 1, nunca,
                            nada, [&](std::int32_t) {
                                if (++cuenta == 4096)
                                    hechos.fetch_add(std::exchange(cuenta, 0), std::memory_order_relaxed);
                            });
                    hechos.fetch_add(cuenta, std::memory_order_relaxed);
                });
            });
            // Progress on this thread, every position in order.
            std::int32_t visto = 0;
            const auto informa = [&] {
                const std::int32_t h = std::min(hechos.load(std::memory_order_relaxed), n);
                if (avance)
                    for (; visto + paso <= h; visto += paso) avance(visto + paso);
            };
            while (!h.espera(15)) informa();
            h.termina();
            informa();
        }
        for (int p = 1; p < partes; ++p) {
            const std::int32_t a = inicio[std::size_t(p)], z = inicio[std::size_t(p) + 1] - 1;
            // The settled positions whose cells the start of the range looks into.
            std::int32_t desde = a;
            while (desde > 1 && !(x[desde - 1] + 3 * lado < x[a])) --desde;
            double ultimo = x[a - 1];  // the X of the latest position that changed (or before the range)
            barre(
                desde, a, z, [&](std::int32_t l) { return ultimo + distancia < x[l]; },
                [&](std::int32_t l) { ultimo = x[l]; }, nada);
        }
    }
    if (!fuera.empty())
        for (std::int32_t l = 1; l <= n; ++l)
            if (fuera[l]) quitado[l] = 0;
}

void compacta_en_sitio(std::span<std::int32_t* const> v, std::size_t n, std::span<const std::size_t> quitados,
                       int partes) {
    if (quitados.empty()) return;
    const std::size_t s0 = quitados[0], nv = v.size();
    const std::size_t P = std::min<std::size_t>(std::size_t(std::max(partes, 1)), std::max<std::size_t>(n - s0, 1));
    // Range r is [s[r], s[r+1]); its survivors go from d[r] on. The ranges
    // after it write from d[r+1] on, over the end of its own positions,
    // [guarda[r], s[r+1]), which is set aside before any range moves.
    std::vector<std::size_t> s(P + 1), d(P + 1), guarda(P), desde(P + 1, 0);
    for (std::size_t r = 0; r <= P; ++r) {
        s[r] = s0 + (n - s0) * r / P;
        d[r] = s[r] - std::size_t(std::lower_bound(quitados.begin(), quitados.end(), s[r]) - quitados.begin());
    }
    for (std::size_t r = 0; r < P; ++r) {
        guarda[r] = std::max(d[r + 1], s[r]);
        desde[r + 1] = desde[r] + (s[r + 1] - guarda[r]);
    }
    const std::size_t na = desde[P];
    const auto aparte = bloque_grande<std::int32_t>(std::max<std::size_t>(na * nv, 1));
    const auto por_tramos = [&](auto&& f) {
        vlm::terreno::por_tramos(P, int(P), [&](std::size_t, std::size_t, int r) { f(std::size_t(r)); });
    };
    por_tramos([&](std::size_t r) {
        for (std::size_t k = 0; k < nv; ++k)
            std::copy(v[k] + guarda[r], v[k] + s[r + 1], aparte.get() + k * na + desde[r]);
    });
    por_tramos([&](std::size_t r) {
        auto q = std::lower_bound(quitados.begin(), quitados.end(), s[r]);
        std::size_t w = d[r];
        for (std::size_t i = s[r]; i < s[r + 1]; ++i) {
            if (q != quitados.end() && *q == i) {
                ++q;
                continue;
            }
            if (i < guarda[r]) {
                for (std::size_t k = 0; k < nv; ++k) v[k][w] = v[k][i];
            } else {
                for (std::size_t k = 0; k < nv; ++k) v[k][w] = aparte[k * na + desde[r] + i - guarda[r]];
            }
            ++w;
        }
    });
}

void remdups(std::int32_t& n_kept, VArray<std::int32_t>& orden, double distancia,
             std::vector<std::int32_t>* copia_de, bool activos, const En_Segundo_Plano* fondo) {
    const auto& P = Dibujo_Actual.Pt;
    const std::int32_t n = std::max(orden.UBound(), 0);
    // Every position but 0 is written before it is read: not cleared.
    const auto xa = bloque_grande<double>(std::size_t(n) + 1), ya = bloque_grande<double>(std::size_t(n) + 1);
    xa[0] = ya[0] = 0;
    const std::span<double> x(xa.get(), std::size_t(n) + 1), y(ya.get(), std::size_t(n) + 1);
    const int partes = partes_de(std::size_t(n));
    std::vector<char> quitado;
    llena_en_hilos(quitado, std::size_t(n) + 1, 0, partes);
    const Puntos_Activos activo;
    por_tramos(std::size_t(n), partes, [&](std::size_t i0, std::size_t i1, int) {
        // The points are read at random: asked for some places ahead, so
        // more reads wait for memory at once.
        constexpr std::size_t kAntes = 16;
        for (std::size_t i = i0 + 1; i <= i1; ++i) {
            if (i + kAntes <= i1) {
                const std::int32_t j = orden[i + kAntes];
                if (j >= 0 && j < std::int32_t(P.X.size()) && j < std::int32_t(P.Y.size()) &&
                    j < std::int32_t(P.CapaP.size())) {
                    __builtin_prefetch(P.X.data() + j);
                    __builtin_prefetch(P.Y.data() + j);
                    if (!activos) __builtin_prefetch(P.CapaP.data() + j);
                }
            }
            x[i] = P.X[orden[i]];
            y[i] = P.Y[orden[i]];
            quitado[i] = !activos && !activo(orden[i]);
        }
    });
    if (fondo && fondo->parar) return;
    if (!fondo) inicia("Filtrando Puntos a " + S_FM0(distancia, 3) + " metros...");
    const std::int32_t N = fondo ? std::max(n / 100, 1) : progreso(n, 100);
    std::vector<std::int32_t> quien;
    Pasos_Espaciados pasos;
    filtra_repetidos(
        x, y, quitado, distancia, quien,
        [&](std::int32_t l) {
            if (fondo) {
                fondo->hechos.store(l, std::memory_order_relaxed);
            } else if (pasos.muestra(l + N > n) && avanza(l, N)) {
                if (auto* b = vlm::platform::barra_progreso()) b->set_Visible(true);
                etiqueta(1, Miles_con_Puntos(l) + " de" + Miles_con_Puntos(n));
                atiende_mensajes();
            }
        },
        N);
    if (fondo && fondo->parar) return;
    // The list's positions name distinct points, so ranges of it write
    // their own points; the kept ones are counted per range, then copied
    // in order.
    if (copia_de) {
        llena_en_hilos(*copia_de, std::size_t(std::max(P.nPtos, 0)) + 1, 0, partes);
        por_tramos(std::size_t(n), partes, [&](std::size_t i0, std::size_t i1, int) {
            for (std::size_t j = i0 + 1; j <= i1; ++j)
                if (quien[j] > 0 && orden[j] >= 0 && orden[j] <= P.nPtos) (*copia_de)[orden[j]] = orden[quien[j]];
        });
    }
    if (partes <= 1) {
        std::int32_t k = 0;
        for (std::int32_t j = 1; j <= n; ++j)
            if (!quitado[j]) orden[++k] = orden[j];
        n_kept = k;
        return;
    }
    // The array keeps its length: the kept ones first, the rest as it was.
    std::vector<std::vector<std::size_t>> fuera(static_cast<std::size_t>(partes));
    por_tramos(std::size_t(n), partes, [&](std::size_t i0, std::size_t i1, int p) {
        auto& f = fuera[std::size_t(p)];
        for (std::size_t j = i0 + 1; j <= i1; ++j)
            if (quitado[j]) f.push_back(j - 1);
    });
    std::vector<std::size_t> quitados;
    for (const auto& f : fuera) quitados.insert(quitados.end(), f.begin(), f.end());
    std::int32_t* const v[] = {orden.data() + 1};
    compacta_en_sitio(v, std::size_t(n), quitados, partes);
    n_kept = n - std::int32_t(quitados.size());
}

void puntos_sin_repetir(VArray<VBool>& usables, double distancia, std::int32_t& cuenta,
                        std::vector<std::int32_t>* copia_de, const En_Segundo_Plano* fondo,
                        std::vector<std::int32_t>* en_x) {
    if (en_x) en_x->clear();
    VArray<std::int32_t> orden;
    std::int32_t kept = 0;
    cuenta = 0;
    ordena_indice_en_x(orden, fondo);
    bool filtrados = false;
    try {
        remdups(kept, orden, distancia, copia_de, true, fondo);
        filtrados = true;
    } catch (...) {
        // The report is the interface thread's.
        if (fondo) throw;
        informa(vlm::mensaje_de_error("Remdups - Error nº ", vlm::error_de(std::current_exception())), "Velmora");
    }
    if (fondo && fondo->parar) return;
    // The list holds the active points only, so the kept ones are the
    // active points the filter did not take out.
    const std::int32_t np = std::max(Dibujo_Actual.Pt.nPtos, 0);
    const int partes = partes_de(std::size_t(std::max(kept, 0)));
    usables.ReDim(-1);
    llena_en_hilos(usables.vec(), std::size_t(np) + 1, VFalse, partes);
    std::vector<std::int32_t> cuentas(std::size_t(partes), 0);
    if (copia_de && kept > 0 && copia_de->size() == std::size_t(np) + 1) {
        // Each point's copy is known: the points in order, each range its own.
        const Puntos_Activos activo;
        por_tramos(std::size_t(np), partes, [&](std::size_t i0, std::size_t i1, int p) {
            std::int32_t c = 0;
            for (std::size_t i = i0 + 1; i <= i1; ++i)
                if ((*copia_de)[i] == 0 && activo(std::int32_t(i))) {
                    usables[i] = VTrue;
                    ++c;
                }
            cuentas[std::size_t(p)] = c;
        });
    } else {
        // Kept positions name distinct points: ranges of them mark their own.
        por_tramos(std::size_t(std::max(kept, 0)), partes, [&](std::size_t k0, std::size_t k1, int p) {
            std::int32_t c = 0;
            for (std::size_t k = k0 + 1; k <= k1; ++k) {
                usables[orden[k]] = VTrue;
                ++c;
            }
            cuentas[std::size_t(p)] = c;
        });
    }
    cuenta = 0;
    for (std::int32_t c : cuentas) cuenta += c;
    // The kept ones lead the list, still in X order: handed over as they are.
    if (en_x && filtrados && kept > 0 && kept <= orden.UBound()) {
        *en_x = std::move(orden.vec());
        en_x->resize(std::size_t(kept) + 1);
    }
}

void ordena_indice_en_x(VArray<std::int32_t>& orden, const En_Segundo_Plano* fondo) {
    try {
        const auto& P = Dibujo_Actual.Pt;
        const std::int32_t N = fondo ? 0 : progreso(P.nPtos, 100);
        if (!fondo) {
            etiqueta(0, "Ordena en X ");
            etiqueta(1, "");
        }
        // The active points' indices, in index order, and the keys of their X.
        std::vector<std::int32_t> idx_serie;
        std::vector<std::uint64_t> claves_serie;
        vlm::Bloque<std::int32_t> idx_hilos;
        vlm::Bloque<std::uint64_t> claves_hilos;
        const std::int32_t* idx = nullptr;
        const std::uint64_t* claves = nullptr;
        std::size_t m = 0;
        const int partes = partes_de(std::size_t(std::max(P.nPtos, 0)));
        if (partes > 1) {
            // A survey: the active points gathered on threads, each range
            // counted first so the lists keep the points' order; written
            // before read, so not cleared.
            const auto n = std::size_t(P.nPtos);
            const Puntos_Activos activo;
            std::vector<std::size_t> desde(std::size_t(partes) + 1, 0);
            por_tramos(n, partes, [&](std::size_t i0, std::size_t i1, int p) {
                std::size_t c = 0;
                for (std::size_t i = i0 + 1; i <= i1; ++i) c += activo(std::int32_t(i)) ? 1 : 0;
                desde[std::size_t(p) + 1] = c;
            });
            for (std::size_t p = 1; p < desde.size(); ++p) desde[p] += desde[p - 1];
            m = desde.back();
            // Every point active (the usual survey): the list is the points
            // themselves, and their indices need no array.
            if (m < n) idx_hilos = vlm::bloque_grande<std::int32_t>(std::max<std::size_t>(m, 1));
            claves_hilos = vlm::bloque_grande<std::uint64_t>(std::max<std::size_t>(m, 1));
            por_tramos(n, partes, [&](std::size_t i0, std::size_t i1, int p) {
                std::size_t k = desde[std::size_t(p)];
                if (m == n) {
                    for (std::size_t i = i0 + 1; i <= i1; ++i) claves_hilos[i - 1] = clave_double(P.X[i]);
                    return;
                }
                for (std::size_t i = i0 + 1; i <= i1; ++i)
                    if (activo(std::int32_t(i))) {
                        claves_hilos[k] = clave_double(P.X[i]);
                        idx_hilos[k++] = std::int32_t(i);
                    }
            });
            idx = idx_hilos.get();
            claves = claves_hilos.get();
            if (!fondo) atiende_mensajes();
        } else {
            Pasos_Espaciados pasos;
            for (std::int32_t i = 1; i <= P.nPtos; ++i) {
                if (!fondo && pasos.avanza(i, N, P.nPtos)) {
                    etiqueta(1, Miles_con_Puntos(i) + " de" + Miles_con_Puntos(P.nPtos));
                    atiende_mensajes();
                }
                if (punto_activo(i)) {
                    claves_serie.push_back(clave_double(P.X[i]));
                    idx_serie.push_back(i);
                }
            }
            m = idx_serie.size();
            idx = idx_serie.data();
            claves = claves_serie.data();
        }
        if (m == 0) {
            orden.ReDim(0);
            return;
        }
        // Numeric order of X (equal X: by point index).
        // Written whole by the sort: not cleared first.
        const auto o = vlm::bloque_grande<std::int32_t>(m);
        const auto ordena = [&] {
            orden_radix(std::span<const std::uint64_t>(claves, m), std::span<std::int32_t>(o.get(), m), 64, partes,
                        fondo ? &fondo->parar : nullptr);
        };
        if (fondo) {
            ordena();
            if (fondo->parar) return;
        } else {
            // On a worker (it reads only its keys): the window's events go
            // through meanwhile, as between the steps around it.
            std::atomic<bool> nunca{false};
            trabaja_atendiendo(ordena, nunca, nullptr);
        }
        orden.ReDim(-1);
        vlm::llena_en_hilos(orden.vec(), m + 1, 0, partes);
        por_tramos(m, partes, [&](std::size_t k0, std::size_t k1, int) {
            if (!idx)
                for (std::size_t k = k0; k < k1; ++k) orden[k + 1] = o[k] + 1;
            else
                for (std::size_t k = k0; k < k1; ++k) orden[k + 1] = idx[std::size_t(o[k])];
        });
    } catch (...) {
        if (fondo) throw;
        informa(vlm::mensaje_de_error("Ordena_Index_en_X - Error nº ", vlm::error_de(std::current_exception())),
                "Velmora");
    }
}

}  // namespace vlm::terreno

using namespace vlm::terreno;

void Ordena_Index_en_X(VArray<std::int32_t>& orden) { ordena_indice_en_x(orden, nullptr); }

void Remdups(std::int32_t& n_kept, VArray<std::int32_t>& orden, double distancia) {
    try {
        remdups(n_kept, orden, distancia, nullptr);
    } catch (...) {
        informa(vlm::mensaje_de_error("Remdups - Error nº ", vlm::error_de(std::current_exception())), "Velmora");
    }
}

void Puntos_sin_Repetir_Activados(VArray<VBool>& usables, double distancia, std::int32_t& cuenta,
                                  std::vector<std::int32_t>* en_x) {
    try {
        puntos_sin_repetir(usables, distancia, cuenta, nullptr, nullptr, en_x);
    } catch (...) {
        if (en_x) en_x->clear();
        informa(vlm::mensaje_de_error("Puntos_sin_Repetir_Activados - Error nº ",
                                      vlm::error_de(std::current_exception())),
                "Velmora");
    }
}
