#include "libs/Vlm4_Printer/c_DT.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <span>
#include <tuple>

#include "common/conjuntos_disjuntos.h"
#include "common/errores.h"
#include "common/hilos.h"
#include "common/memoria_grande.h"
#include "common/registro.h"
#include "libs/Vlm4_Geo/predicados.h"

namespace {

// Str() of a number: one blank before zero and positive numbers.
std::string num(std::int64_t v) { return (v >= 0 ? " " : "") + std::to_string(v); }

double redondea(double v) { return std::nearbyint(v); }  // halves to even

std::string mensaje(const std::string& prefijo, std::exception_ptr e) {
    const auto info = vlm::error_de(e);
    return prefijo + num(info.numero) + ": " + info.descripcion;
}

std::uint64_t clave(std::int32_t a, std::int32_t b) {
    if (a > b) std::swap(a, b);
    return (std::uint64_t(std::uint32_t(a)) << 32) | std::uint32_t(b);
}

// Ranges of the triangles for a pass over them on threads (one below a
// survey's size).
int partes_de_pasada(std::size_t n) { return std::max(1, std::min(vlm::hilos_de_calculo(), int(n / 200000) + 1)); }

// Every element of v written by f(i) in ranges on threads: fresh memory is
// then first touched on every core, and nothing runs over it serially
// before.
template <class T, class F>
void escribe_en_hilos(std::span<T> v, int partes, F f) {
    vlm::en_tramos(v.size(), std::max(partes, 1), [&](std::size_t i0, std::size_t i1, int) {
        for (std::size_t i = i0; i < i1; ++i) v[i] = f(i);
    });
}
template <class T, class F>
void escribe_en_hilos(const vlm::Bloque<T>& b, int partes, F f) {
    escribe_en_hilos(std::span<T>(b.get(), b.get_deleter().n), partes, f);
}
// v (kept from one model to the next) as n elements, each written so.
template <class T, class F>
void escribe_en_hilos(vlm::Vector_Sin_Iniciar<T>& v, std::size_t n, int partes, F f) {
    if (v.capacity() < n) {
        vlm::Vector_Sin_Iniciar<T>().swap(v);
        v.reserve(n);
    }
    v.resize(0);
    v.resize(n);
    escribe_en_hilos(std::span<T>(v), partes, f);
}

}  // namespace

c_DT::c_DT() = default;
c_DT::c_DT(const Roturas_En_Hilos& roturas) : roturas_en_hilos_(roturas) {}

void c_DT::paso(const char* nombre) {
    const auto ahora = std::chrono::steady_clock::now();
    const auto u = vlm::uso_proceso();
    pasos_.push_back({nombre, std::chrono::duration<double>(ahora - reloj_).count(), u - uso_});
    reloj_ = ahora;
    uso_ = u;
}

int c_DT::orienta(std::int32_t a, std::int32_t b, std::int32_t c) const {
    return vlm::geo::pred::orient2d(x_[a], y_[a], x_[b], y_[b], x_[c], y_[c]);
}

int c_DT::en_circulo(std::int32_t a, std::int32_t b, std::int32_t c, std::int32_t d) const {
    return vlm::geo::pred::incircle(x_[a], y_[a], x_[b], y_[b], x_[c], y_[c], x_[d], y_[d]);
}

// ---- Data in and out -------------------------------------------------------

void c_DT::Mete_datos(const VArray<double>& X1, const VArray<double>& Y1, const VArray<double>& Z1,
                      const VArray<std::int32_t>& L1a, const VArray<std::int32_t>& L2a) {
    n_ = std::max<std::int32_t>(X1.UBound(), 0);
    // Room for the start triangle's three corners, added later.
    for (auto* v : {&X_, &Y_, &Z_}) {
        v->clear();
        v->reserve(std::size_t(n_) + 4);
    }
    X_.assign(std::size_t(n_) + 1, 0.0);
    Y_.assign(X_.size(), 0.0);
    Z_.assign(X_.size(), 0.0);
    vlm::en_tramos(std::size_t(X1.UBound()) + 1, partes_de_pasada(std::size_t(X1.UBound()) + 1),
                   [&](std::size_t i0, std::size_t i1, int) {
                       for (std::size_t i = i0; i < i1; ++i) {
                           const auto k = std::int32_t(i);
                           X_[i] = X1[k];
                           if (k <= Y1.UBound()) Y_[i] = Y1[k];
                           if (k <= Z1.UBound()) Z_[i] = Z1[k];
                       }
                   });
    mete_segmentos(L1a, L2a);
}

void c_DT::Mete_datos(std::vector<double>&& X1, std::vector<double>&& Y1, std::vector<double>&& Z1,
                      const VArray<std::int32_t>& L1a, const VArray<std::int32_t>& L2a) {
    if (X1.empty() || Y1.size() != X1.size() || (!Z1.empty() && Z1.size() != X1.size())) {
        VArray<double> x, y, z;
        x.assign(std::move(X1));
        y.assign(std::move(Y1));
        z.assign(std::move(Z1));
        Mete_datos(x, y, z, L1a, L2a);
        return;
    }
    n_ = std::int32_t(X1.size()) - 1;
    X_ = std::move(X1);
    Y_ = std::move(Y1);
    Z_ = std::move(Z1);
    mete_segmentos(L1a, L2a);
}

void c_DT::mete_segmentos(const VArray<std::int32_t>& L1a, const VArray<std::int32_t>& L2a) {
    m_ = std::max<std::int32_t>(L1a.UBound(), 0);
    L1a_.assign(std::size_t(m_) + 1, 0);
    L2a_.assign(std::size_t(m_) + 1, 0);
    for (std::int32_t k = 0; k <= m_; ++k) {
        if (k <= L1a.UBound()) L1a_[k] = L1a[k];
        if (k <= L2a.UBound()) L2a_[k] = L2a[k];
    }
    n_reales_ = n_;
}

void c_DT::Triangula(vlm::Forma_Progreso* M, const double& Distancia0) {
    M_ = M;
    maximo_lado_ = Distancia0 > 0 ? Distancia0 : 40.0;
    pasos_.clear();
    reloj_ = std::chrono::steady_clock::now();
    uso_ = vlm::uso_proceso();
    try {
        GeneraTri(0);
        paso("puntos");
        // The break lines go in while the start triangle still closes the
        // model, so no piece runs out of triangles at the hull.
        if (!abortado_ && cuenta_ > 0) Rotura();
        paso("roturas");
        if (!abortado_ && cuenta_ > 0) {
            // The start triangle's corners go in the same pass as long sides.
            Elimina_Lados_Largos(maximo_lado_);
            roturas_largas(maximo_lado_);
        }
        paso("filtros");
    } catch (...) {
        // Nothing half-made is handed out: the caller keeps its model.
        sin_triangulos();
        libres_.clear();
        cuenta_ = cuenta_final_ = 0;
        Va_.clear();
        Vb_.clear();
        Vc_.clear();
        throw;
    }
    if (abortado_) {
        sin_triangulos();
        libres_.clear();
        cuenta_ = cuenta_final_ = 0;
    }
}

void c_DT::filtro_pol(const std::string& Pol) {
    if (Pol == "Pol") {
        Triang_Elim_Ext_pol();
    } else if (Pol == "Rotura") {
        --m_;
        Triang_Elim_Ext_pol();
    }
}

void c_DT::Saca(std::int32_t& Notr, VArray<std::int32_t>& Va, VArray<std::int32_t>& Vb, VArray<std::int32_t>& Vc,
                const std::string& Pol) {
    if (cuenta_ <= 0 || Va_.empty()) return;
    try {
        filtro_pol(Pol);
        Notr = std::int32_t(Va_.size()) - 1;
        Va.ReDim(Notr);
        Vb.ReDim(Notr);
        Vc.ReDim(Notr);
        for (std::int32_t i = 0; i <= Notr; ++i) {
            Va[i] = Va_[i];
            Vb[i] = Vb_[i];
            Vc[i] = Vc_[i];
        }
    } catch (...) {
    }
}

void c_DT::Entrega(std::int32_t& Notr, std::vector<std::int32_t>& Va, std::vector<std::int32_t>& Vb,
                   std::vector<std::int32_t>& Vc, const std::string& Pol) {
    if (cuenta_ <= 0 || Va_.empty()) return;
    try {
        filtro_pol(Pol);
        Notr = std::int32_t(Va_.size()) - 1;
        Va = std::move(Va_);
        Vb = std::move(Vb_);
        Vc = std::move(Vc_);
        Va_.clear();
        Vb_.clear();
        Vc_.clear();
    } catch (...) {
    }
}

// ---- Extremes and the start triangle ---------------------------------------

void c_DT::Maximos(std::int32_t P) {
    if (!hay_extremos_) {
        maxX_ = minX_ = X_[P];
        maxY_ = minY_ = Y_[P];
        maxZ_ = minZ_ = z(P);
        hay_extremos_ = true;
        return;
    }
    maxX_ = std::max(maxX_, X_[P]);
    maxY_ = std::max(maxY_, Y_[P]);
    maxZ_ = std::max(maxZ_, z(P));
}

void c_DT::Minimos(std::int32_t P) {
    minX_ = std::min(minX_, X_[P]);
    minY_ = std::min(minY_, Y_[P]);
    minZ_ = std::min(minZ_, z(P));
}

std::int32_t c_DT::SAcaPuntos() {
    try {
        if (n_ < 1) return n_;
        // Each range's box on a thread, then taken in as the points one by one.
        struct Caja {
            double x0, x1, y0, y1, z0, z1;
        };
        const int partes = partes_de_pasada(std::size_t(n_));
        std::vector<Caja> cajas(static_cast<std::size_t>(partes));
        vlm::en_tramos(std::size_t(n_), partes, [&](std::size_t i0, std::size_t i1, int p) {
            const auto zi = std::int32_t(i0 + 1);
            Caja c{X_[i0 + 1], X_[i0 + 1], Y_[i0 + 1], Y_[i0 + 1], z(zi), z(zi)};
            for (std::size_t i = i0 + 1; i <= i1; ++i) {
                c.x0 = std::min(c.x0, X_[i]), c.x1 = std::max(c.x1, X_[i]);
                c.y0 = std::min(c.y0, Y_[i]), c.y1 = std::max(c.y1, Y_[i]);
            }
            if (!Z_.empty())
                for (std::size_t i = i0 + 1; i <= i1; ++i) c.z0 = std::min(c.z0, Z_[i]), c.z1 = std::max(c.z1, Z_[i]);
            cajas[std::size_t(p)] = c;
        });
        for (const Caja& c : cajas) {
            if (!hay_extremos_) {
                maxX_ = c.x1, minX_ = c.x0, maxY_ = c.y1, minY_ = c.y0, maxZ_ = c.z1, minZ_ = c.z0;
                hay_extremos_ = true;
                continue;
            }
            maxX_ = std::max(maxX_, c.x1), maxY_ = std::max(maxY_, c.y1), maxZ_ = std::max(maxZ_, c.z1);
            minX_ = std::min(minX_, c.x0), minY_ = std::min(minY_, c.y0), minZ_ = std::min(minZ_, c.z0);
        }
        return n_;
    } catch (...) {
        ErrBox_Fuente(mensaje("SAcaPuntos - Error nº", std::current_exception()), "Vlm4_Printer");
        return 0;
    }
}

std::int32_t c_DT::GeneraTri(double) {
    sin_triangulos();
    libres_.clear();
    cuenta_ = cuenta_final_ = 0;
    if (SAcaPuntos() == 0) return 0;
    {
        // The first point that is no number, looked for in ranges on threads.
        const int partes = partes_de_pasada(std::size_t(n_));
        std::vector<std::int32_t> malo(static_cast<std::size_t>(partes), 0);
        vlm::en_tramos(std::size_t(n_), partes, [&](std::size_t i0, std::size_t i1, int p) {
            for (std::size_t i = i0 + 1; i <= i1; ++i)
                if (!std::isfinite(X_[i]) || !std::isfinite(Y_[i])) {
                    malo[std::size_t(p)] = std::int32_t(i);
                    return;
                }
        });
        for (std::int32_t i : malo)
            if (i > 0) throw vlm::VbError(6, "Coordenadas no válidas en el punto" + num(i));
    }
    const double cx = (minX_ + maxX_) / 2, cy = (maxY_ + minY_) / 2;
    double R = std::fabs(200 * std::hypot(cx - minX_, cy - minY_));
    if (!(R > 0)) R = 1;  // every point in one place: any start triangle serves
    X_.resize(std::size_t(n_) + 4);
    Y_.resize(X_.size());
    if (!Z_.empty()) Z_.resize(X_.size());
    X_[n_ + 1] = cx + R;
    Y_[n_ + 1] = cy;
    X_[n_ + 2] = cx - R;
    Y_[n_ + 2] = cy + R;
    X_[n_ + 3] = cx - R;
    Y_[n_ + 3] = cy - R;
    if (!Z_.empty()) Z_[n_ + 1] = Z_[n_ + 2] = Z_[n_ + 3] = 0;
    // Local coordinates: the predicates are exact on these, and near the
    // origin nearly every decision is made by their floating-point filter.
    const int partes = partes_de_pasada(X_.size());
    const auto reales = std::size_t(n_);
    escribe_en_hilos(x_, X_.size(), partes, [&](std::size_t i) { return i == 0 || i > reales ? 0.0 : X_[i] - cx; });
    escribe_en_hilos(y_, X_.size(), partes, [&](std::size_t i) { return i == 0 || i > reales ? 0.0 : Y_[i] - cy; });
    x_[n_ + 1] = R;
    y_[n_ + 1] = 0;
    x_[n_ + 2] = -R;
    y_[n_ + 2] = R;
    x_[n_ + 3] = -R;
    y_[n_ + 3] = -R;
    n_reales_ = n_;
    n_ += 3;
    // The repeats and the insertion's scratch are made when first needed:
    // a start triangulation of points none of which repeats another, with
    // none left to insert, needs neither (they would be fresh memory of the
    // points' size, written whole for nothing).
    con_iguales_ = con_cavidad_ = false;
    const auto ninguno = [](std::size_t) { return std::int32_t{-1}; };
    escribe_en_hilos(de_vertice_, std::size_t(n_) + 1, partes, ninguno);
    de_inicial_ = false;
    if (!inicial_.empty()) {
        de_inicial_ = parte_de_inicial();
        if (!de_inicial_) {
            sin_triangulos();
            marca_.clear();
            libres_.clear();
            de_vertice_.assign(std::size_t(n_) + 1, -1);
            con_iguales_ = false;
        }
    }
    if (de_inicial_) return 0;
    prepara_insercion();
    t_.reserve(std::size_t(n_reales_) * 7 + 16);
    forzado_.reserve(t_.capacity());
    marca_.reserve(t_.capacity());
    const std::int32_t t0 = crea(n_reales_ + 1, n_reales_ + 2, n_reales_ + 3, false);
    ultimo_ = t0;
    cuenta_ = 1;
    Triangula_Puntos();
    if (abortado_) cuenta_ = 0;
    return 0;
}

std::int32_t c_DT::crea(std::int32_t a, std::int32_t b, std::int32_t c, bool forzado) {
    std::int32_t t;
    if (!libres_.empty()) {
        // A slot just freed: the new triangles stay where the old ones were.
        t = libres_.back();
        libres_.pop_back();
        t_[std::size_t(t)] = {{a, b, c}, {-1, -1, -1}};
        forzado_[std::size_t(t)] = char(forzado);
        marca_[std::size_t(t)] = 0;
    } else {
        t_.push_back({{a, b, c}, {-1, -1, -1}});
        forzado_.push_back(char(forzado));
        marca_.push_back(0);
        t = std::int32_t(t_.size()) - 1;
    }
    de_vertice_[a] = de_vertice_[b] = de_vertice_[c] = t;
    return t;
}

// ---- Point insertion -------------------------------------------------------

void c_DT::prepara_iguales() {
    if (con_iguales_) return;
    escribe_en_hilos(igual_a_, std::size_t(n_) + 1, partes_de_pasada(std::size_t(n_) + 1),
                     [](std::size_t i) { return std::int32_t(i); });
    con_iguales_ = true;
}

void c_DT::prepara_insercion() {
    prepara_iguales();
    if (con_cavidad_) return;
    const int partes = partes_de_pasada(std::size_t(n_) + 1);
    const auto ninguno = [](std::size_t) { return std::int32_t{-1}; };
    escribe_en_hilos(primero_, std::size_t(n_) + 1, partes, ninguno);
    escribe_en_hilos(segundo_, std::size_t(n_) + 1, partes, ninguno);
    con_cavidad_ = true;
}

std::int32_t c_DT::localiza(std::int32_t p) {
    std::int32_t t = ultimo_;
    if (t < 0 || !vivo(t)) {
        t = -1;
        for (std::int32_t i = std::int32_t(t_.size()) - 1; i >= 0 && t < 0; --i)
            if (vivo(i)) t = i;
    }
    // A walk that starts its side tests at a rotating side cannot circle.
    std::uint32_t giro = 0;
    for (std::size_t pasos = 0; pasos <= 4 * t_.size() + 8; ++pasos) {
        const Tri& T = t_[std::size_t(t)];
        bool movido = false;
        const int k = int(giro++ % 3);
        for (int j = 0; j < 3; ++j) {
            const int i = (k + j) % 3;
            if (orienta(T.v[(i + 1) % 3], T.v[(i + 2) % 3], p) < 0) {
                if (T.nb[i] < 0) throw vlm::VbError(5, "Punto fuera del triángulo inicial");
                t = T.nb[i];
                movido = true;
                break;
            }
        }
        if (!movido) return t;
    }
    throw vlm::VbError(5, "No se encuentra el triángulo del punto");
}

void c_DT::Inserta_Punto(std::int32_t p) {
    std::size_t banda = 0;
    if (!banda_ultimo_.empty()) {
        const double b = std::floor((y_[p] - banda_y0_) / banda_alto_);
        banda = std::size_t(std::clamp(b, 0.0, double(banda_ultimo_.size() - 1)));
        const std::int32_t q = banda_ultimo_[banda];
        if (q > 0 && de_vertice_[q] >= 0 && vivo(de_vertice_[q])) ultimo_ = de_vertice_[q];
    }
    const std::int32_t t0 = localiza(p);
    if (!banda_ultimo_.empty()) banda_ultimo_[banda] = p;
    for (int i = 0; i < 3; ++i) {
        const std::int32_t v = t_[std::size_t(t0)].v[i];
        if (x_[v] == x_[p] && y_[v] == y_[p]) {
            // A repeat of a point already in: it makes no triangle.
            igual_a_[p] = igual_a_[v];
            return;
        }
    }
    ++sello_;
    auto& cavidad = cavidad_;
    auto& borde = borde_;
    auto& nuevos = nuevos_;
    cavidad.assign(1, t0);
    borde.clear();
    nuevos.clear();
    marca_[std::size_t(t0)] = sello_;
    for (std::size_t k = 0; k < cavidad.size(); ++k) {
        const Tri& T = t_[std::size_t(cavidad[k])];
        for (int i = 0; i < 3; ++i) {
            const std::int32_t o = T.nb[i];
            if (o >= 0 && marca_[std::size_t(o)] == sello_) continue;
            if (o >= 0) {
                const Tri& U = t_[std::size_t(o)];
                if (en_circulo(U.v[0], U.v[1], U.v[2], p) > 0) {
                    marca_[std::size_t(o)] = sello_;
                    cavidad.push_back(o);
                    continue;
                }
            }
            borde.push_back({T.v[(i + 1) % 3], T.v[(i + 2) % 3], o});
        }
    }
    for (const auto& e : borde)
        if (orienta(p, e.a, e.b) <= 0) throw vlm::VbError(5, "Cavidad no válida al insertar el punto" + num(p));
    for (std::int32_t c : cavidad) mata(c);
    for (const auto& e : borde) {
        const std::int32_t nt = crea(p, e.a, e.b, false);
        t_[std::size_t(nt)].nb[0] = e.fuera;
        if (e.fuera >= 0) {
            Tri& U = t_[std::size_t(e.fuera)];
            for (int j = 0; j < 3; ++j)
                if (U.v[j] != e.a && U.v[j] != e.b) U.nb[j] = nt;
        }
        primero_[e.a] = nt;
        segundo_[e.b] = nt;
        nuevos.push_back(nt);
    }
    for (std::int32_t nt : nuevos) {
        Tri& T = t_[std::size_t(nt)];
        T.nb[1] = primero_[T.v[2]];  // side b-p: the new triangle that starts at b
        T.nb[2] = segundo_[T.v[1]];  // side p-a: the one that ends at a
    }
    for (const auto& e : borde) primero_[e.a] = segundo_[e.b] = -1;
    ultimo_ = nuevos.back();
    cuenta_ += std::int32_t(nuevos.size()) - std::int32_t(cavidad.size());
}

void c_DT::Triangula_Puntos() {
    const std::int32_t total = n_reales_;
    const auto bandas = std::size_t(std::max(1.0, std::sqrt(double(total)) / 2));
    banda_ultimo_.assign(bandas, 0);
    banda_y0_ = minY_ - (minY_ + maxY_) / 2;
    banda_alto_ = std::max((maxY_ - minY_) / double(bandas), 1e-9);
    std::int32_t intervalo = total + 1;
    if (!nopreset_) intervalo = Progreso_Inicia_intervalo(total);
    if (M_ && !nopreset_) M_->LabXYZ(2, "");
    for (std::int32_t i = 1; i <= total; ++i) {
        if (!nopreset_ && paso_progreso(i, intervalo, "Analizando Puntos " + num(i) + " de" + num(total), true))
            return;
        Inserta_Punto(i);
    }
}

// ---- From a triangulation made elsewhere ------------------------------------

void c_DT::Triangulacion_Inicial(std::vector<std::int32_t> tri, std::vector<std::int32_t> repite) {
    inicial_.clear();
    inicial_.push_back(std::move(tri));
    orden_inicial_.clear();
    repite_ = std::move(repite);
    suma_inicial_ = 0;
}

void c_DT::Triangulacion_Inicial(std::vector<std::vector<std::int32_t>> piezas, std::vector<std::int32_t> orden,
                                 std::vector<std::int32_t> repite) {
    inicial_ = std::move(piezas);
    orden_inicial_ = std::move(orden);
    repite_ = std::move(repite);
    suma_inicial_ = 1;
}

// The edge opposite v[i] of t flipped: (p, a, b) and (q, b, a) become
// (p, a, q) and (q, b, p), the slots kept.
void c_DT::voltea(std::int32_t t, int i) {
    Tri& T = t_[std::size_t(t)];
    const std::int32_t o = T.nb[i];
    Tri& O = t_[std::size_t(o)];
    const std::int32_t p = T.v[i], a = T.v[(i + 1) % 3], b = T.v[(i + 2) % 3];
    int j = 0;
    while (O.v[j] == a || O.v[j] == b) ++j;
    const std::int32_t q = O.v[j];
    const std::int32_t nA = T.nb[(i + 1) % 3], nB = T.nb[(i + 2) % 3];
    const std::int32_t oA = O.nb[(j + 1) % 3], oB = O.nb[(j + 2) % 3];
    T = {{p, a, q}, {oA, o, nB}};
    O = {{q, b, p}, {nA, t, oB}};
    forzado_[std::size_t(t)] = forzado_[std::size_t(o)] = 0;
    const auto repunta = [&](std::int32_t u, std::int32_t de, std::int32_t a_) {
        if (u < 0) return;
        for (auto& x : t_[std::size_t(u)].nb)
            if (x == de) x = a_;
    };
    repunta(oA, o, t);
    repunta(nA, t, o);
    de_vertice_[p] = de_vertice_[a] = de_vertice_[q] = t;
    de_vertice_[b] = o;
}

bool c_DT::parte_de_inicial() {
    std::vector<std::vector<std::int32_t>> piezas = std::move(inicial_);
    std::vector<std::int32_t> orden = std::move(orden_inicial_);
    std::vector<std::int32_t> rep = std::move(repite_);
    inicial_.clear();
    orden_inicial_.clear();
    repite_.clear();
    const std::int32_t nr = n_reales_;
    // Where each piece starts among the triangles end to end.
    std::vector<std::size_t> inicio_pieza{0};
    for (const auto& p : piezas) {
        if (p.size() % 3 != 0) return false;
        inicio_pieza.push_back(inicio_pieza.back() + p.size() / 3);
    }
    const std::size_t nt = inicio_pieza.back();
    if (nt == 0 || nt > std::size_t(INT32_MAX / 2)) return false;
    if (!orden.empty() && orden.size() != nt) return false;
    if (rep.size() != std::size_t(nr) + 1) return false;
    const std::int32_t suma = suma_inicial_;
    // The corners of the k-th triangle taken.
    const auto esquinas = [&](std::size_t k) -> const std::int32_t* {
        std::size_t g = k;
        if (!orden.empty()) {
            const std::int32_t o = orden[k];
            if (o < 0 || std::size_t(o) >= nt) return nullptr;
            g = std::size_t(o);
        }
        const std::size_t p = std::size_t(std::upper_bound(inicio_pieza.begin(), inicio_pieza.end(), g) - inicio_pieza.begin()) - 1;
        return piezas[p].data() + 3 * (g - inicio_pieza[p]);
    };
    const int partes = partes_de_pasada(nt);
    std::atomic<bool> mal{false};
    // Of points at the very same place the lowest is the vertex, as when
    // they are inserted in order: the maker may have kept another.
    const auto cero = [](std::size_t) { return std::int32_t{0}; };
    vlm::Bloque<std::int32_t> menor;  // made only when the maker merged some
    bool renombra = false;
    // The points the maker merged, looked for on threads (nearly none in a
    // survey), then taken in order.
    std::vector<std::int32_t> fundidos;
    {
        std::vector<std::vector<std::int32_t>> por_parte(static_cast<std::size_t>(partes));
        vlm::en_tramos(std::size_t(nr), partes, [&](std::size_t v0, std::size_t v1, int p) {
            for (std::size_t v = v0 + 1; v <= v1; ++v)
                if (rep[v] != 0) por_parte[std::size_t(p)].push_back(std::int32_t(v));
        });
        for (const auto& f : por_parte) fundidos.insert(fundidos.end(), f.begin(), f.end());
    }
    if (!fundidos.empty()) {
        menor = vlm::bloque_grande<std::int32_t>(std::size_t(nr) + 1);
        escribe_en_hilos(menor, partes, cero);
        // A point not at a corner is then taken as the repeat of one.
        prepara_iguales();
    }
    for (const std::int32_t v : fundidos) {
        const std::int32_t r = rep[std::size_t(v)];
        if (r < 1 || r > nr || r == v) return false;
        if (x_[r] != x_[v] || y_[r] != y_[v]) continue;
        if (v < r && (menor[std::size_t(r)] == 0 || v < menor[std::size_t(r)])) menor[std::size_t(r)] = v, renombra = true;
    }
    const auto sitio = [&](std::int32_t v) { return renombra && menor[std::size_t(v)] > 0 ? menor[std::size_t(v)] : v; };
    // The triangles as given, each checked counter-clockwise on the exact
    // coordinates, and every point's count of them.
    // Room for the corners' triangles and a few more: no copy of the whole.
    // In huge pages, first written on the threads.
    vlm::reserva_grande(t_, nt + nt / 64 + 1024);
    // First written on the threads, before the corners' triangles.
    vlm::reserva_grande(marca_, t_.capacity());
    t_.resize(nt);
    vlm::reserva_grande(forzado_, t_.capacity());
    forzado_.resize(nt);  // written with the triangles, on the threads
    const std::size_t nd = std::size_t(nr) + 2;
    auto desde = vlm::bloque_grande<std::int32_t>(nd);
    escribe_en_hilos(desde, partes, cero);
    vlm::en_tramos(nt, partes, [&](std::size_t t0, std::size_t t1, int) {
        // The triangles come from all over the pieces: each is asked for a
        // few ahead, so their reads overlap instead of waiting one by one.
        constexpr std::size_t kAntes = 16;
        for (std::size_t t = t0; t < t1 && !mal.load(std::memory_order_relaxed); ++t) {
            if (t + kAntes < t1)
                if (const std::int32_t* r = esquinas(t + kAntes)) __builtin_prefetch(r);
            const std::int32_t* q = esquinas(t);
            if (!q) {
                mal = true;
                break;
            }
            std::int32_t a = q[0] + suma, b = q[1] + suma, c = q[2] + suma;
            if (a < 1 || a > nr || b < 1 || b > nr || c < 1 || c > nr) {
                mal = true;
                break;
            }
            a = sitio(a), b = sitio(b), c = sitio(c);
            if (orienta(a, b, c) <= 0) {
                mal = true;
                break;
            }
            // Each corner's place among its point's triangles, kept in the
            // neighbour slots until the lists are filled: that pass then
            // needs no atomic count of its own.
            const auto lugar = [&](std::int32_t v) {
                return std::atomic_ref<std::int32_t>(desde[std::size_t(v)]).fetch_add(1, std::memory_order_relaxed);
            };
            const std::int32_t la = lugar(a), lb = lugar(b), lc = lugar(c);
            t_[t] = {{a, b, c}, {la, lb, lc}};
            forzado_[t] = 0;
        }
    });
    if (mal) return false;
    piezas = {};
    orden = {};
    paso("inicial_carga");
    // At each point its triangles, each named with the side from the point
    // to the one after (t * 4 + side: below 2^32, as nt is below 2^30). One
    // word an entry, not three: the list is a third of the fresh memory,
    // whose first writes cost the system a clearing, and the search below
    // reads the points after and before from the triangles, which lie round
    // the point close together in the drawing's order.
    vlm::suma_previa(std::span<std::int32_t>(desde.get(), nd), partes);
    // Every entry is written below, on the threads.
    const auto de = vlm::bloque_grande<std::uint32_t>(std::size_t(desde[nd - 1]));
    vlm::en_tramos(nt, partes, [&](std::size_t t0, std::size_t t1, int) {
        for (std::size_t t = t0; t < t1; ++t) {
            Tri& T = t_[t];
            for (int k = 0; k < 3; ++k) {
                const std::size_t w = std::size_t(desde[std::size_t(T.v[k])]) + std::size_t(T.nb[k]);
                // The side from v[k] to the next is the one opposite v[k + 2].
                de[w] = std::uint32_t(t) * 4 + std::uint32_t((k + 2) % 3);
            }
            T.nb[0] = T.nb[1] = T.nb[2] = -1;  // a side on the hull keeps it
        }
    });
    paso("inicial_listas");
    // Neighbours, each side between a and a higher point b from the list of
    // a: the triangle across a -> b holds b -> a, so in that list it is the
    // one whose point before a is b; both get their neighbour at once. Each
    // directed side once, or this is no triangulation: a side given twice is
    // seen twice here from its lower end, or with no side back it is two
    // hull sides from one point, which the hull below refuses. A side whose
    // far point lies strictly inside the circle of the triangle with the
    // lower slot is noted on the way, as (that slot, its side).
    struct Ilegal {
        std::int32_t t;
        int i;
        std::int32_t a, b;
    };
    const int partes_v = partes_de_pasada(std::size_t(nr));
    std::vector<std::vector<Ilegal>> ilegales(static_cast<std::size_t>(partes_v));
    vlm::en_tramos(std::size_t(nr), partes_v, [&](std::size_t a0, std::size_t a1, int parte) {
        auto& mias = ilegales[std::size_t(parte)];
        // The point's list with the points after and before it, taken once
        // from its triangles (their corners are not changed here).
        struct En_Punto {
            std::uint32_t t_lado;
            std::int32_t siguiente, anterior;
        };
        std::vector<En_Punto> lista;
        // The triangles are asked for some entries ahead, so their reads
        // overlap instead of waiting one by one.
        constexpr std::int32_t kAntes = 24;
        const std::int32_t fin = desde[a1 + 1];
        for (std::size_t a = a0 + 1; a <= a1 && !mal.load(std::memory_order_relaxed); ++a) {
            const std::int32_t k0 = desde[a], k1 = desde[a + 1];
            if (k0 < k1) de_vertice_[a] = std::int32_t(de[std::size_t(k0)] / 4);
            lista.resize(std::size_t(k1 - k0));
            for (std::int32_t k = k0; k < k1; ++k) {
                if (k + kAntes < fin) __builtin_prefetch(&t_[de[std::size_t(k + kAntes)] / 4]);
                const std::uint32_t e = de[std::size_t(k)];
                const Tri& T = t_[e / 4];
                // The side opposite v[s] runs from v[s + 1] to v[s + 2]: the
                // point is v[s + 1], after it v[s + 2], before it v[s].
                const std::uint32_t s = e % 4;
                lista[std::size_t(k - k0)] = {e, T.v[(s + 2) % 3], T.v[s]};
            }
            for (const En_Punto& q : lista) {
                const std::int32_t b = q.siguiente;
                if (b < std::int32_t(a)) continue;  // seen from b
                int mismo = 0, otros = 0;
                std::int32_t vecino = -1, lejano = -1, su_lado = 0;
                for (const En_Punto& r : lista) {
                    mismo += r.siguiente == b;
                    if (r.anterior == b) {
                        ++otros, vecino = std::int32_t(r.t_lado / 4), lejano = r.siguiente;
                        // Its side b -> a is the one opposite lejano, the
                        // corner before b, whose side the entry names.
                        su_lado = int((r.t_lado % 4 + 2) % 3);
                    }
                }
                if (mismo != 1 || otros > 1) {
                    mal = true;
                    break;
                }
                const std::int32_t t = std::int32_t(q.t_lado / 4);
                const int i = int(q.t_lado % 4);
                const std::int32_t c = q.anterior;
                if (vecino < 0) continue;
                t_[std::size_t(t)].nb[i] = vecino;
                t_[std::size_t(vecino)].nb[su_lado] = t;
                // (a, b, c) is t counter-clockwise, lejano the far point of
                // the other, whose corners from b are (b, a, lejano).
                if (vecino > t) {
                    if (en_circulo(std::int32_t(a), b, c, lejano) > 0) mias.push_back({t, i, std::int32_t(a), b});
                } else if (en_circulo(b, std::int32_t(a), lejano, c) > 0) {
                    mias.push_back({vecino, su_lado, b, std::int32_t(a)});
                }
            }
        }
    });
    if (mal) return false;
    paso("inicial_vecinos");
    desde.reset();
    // Every point is a corner, or repeats a lower one: looked at in ranges
    // on threads (each point only writes its own entries).
    std::vector<std::int32_t> despues;  // merged by the maker but not at the same place
    {
        std::vector<std::vector<std::int32_t>> por_parte(static_cast<std::size_t>(partes_v));
        vlm::en_tramos(std::size_t(nr), partes_v, [&](std::size_t v0, std::size_t v1, int p) {
            for (std::size_t u = v0 + 1; u <= v1 && !mal.load(std::memory_order_relaxed); ++u) {
                const auto v = std::int32_t(u);
                if (de_vertice_[v] >= 0) continue;
                std::int32_t r = rep[u] > 0 ? sitio(rep[u]) : sitio(v);
                if (r == v || de_vertice_[r] < 0) {
                    mal = true;
                    break;
                }
                if (x_[r] == x_[v] && y_[r] == y_[v]) {
                    if (r > v) {
                        mal = true;
                        break;
                    }
                    igual_a_[v] = r;
                } else {
                    por_parte[std::size_t(p)].push_back(v);
                    rep[u] = r;
                }
            }
        });
        if (mal) return false;
        for (const auto& d : por_parte) despues.insert(despues.end(), d.begin(), d.end());
    }
    menor.reset();
    // The hull, counter-clockwise: the sides with no neighbour, each from
    // the end of the one before.
    struct Lado_Casco {
        std::int32_t a, b, t;
        int i;
    };
    std::vector<Lado_Casco> casco;
    {
        std::vector<std::vector<Lado_Casco>> por_parte(static_cast<std::size_t>(partes));
        vlm::en_tramos(nt, partes, [&](std::size_t t0, std::size_t t1, int p) {
            for (std::size_t t = t0; t < t1; ++t)
                for (int i = 0; i < 3; ++i)
                    if (t_[t].nb[i] < 0)
                        por_parte[std::size_t(p)].push_back({t_[t].v[(i + 1) % 3], t_[t].v[(i + 2) % 3], std::int32_t(t), i});
        });
        std::vector<Lado_Casco> sueltos;
        for (const auto& v : por_parte) sueltos.insert(sueltos.end(), v.begin(), v.end());
        if (sueltos.size() < 3) return false;
        std::sort(sueltos.begin(), sueltos.end(), [](const Lado_Casco& u, const Lado_Casco& w) { return u.a < w.a; });
        for (std::size_t k = 1; k < sueltos.size(); ++k)
            if (sueltos[k].a == sueltos[k - 1].a) return false;
        casco.push_back(sueltos[0]);
        while (casco.size() < sueltos.size()) {
            const std::int32_t b = casco.back().b;
            auto it = std::lower_bound(sueltos.begin(), sueltos.end(), b,
                                       [](const Lado_Casco& u, std::int32_t v) { return u.a < v; });
            if (it == sueltos.end() || it->a != b || it->a == casco[0].a) return false;
            casco.push_back(*it);
        }
        if (casco.back().b != casco[0].a) return false;
    }
    escribe_en_hilos(marca_, nt, partes, cero);
    // The start triangle's corners, one by one, joined to the hull sides
    // they see (one run of them, on the outer side of each).
    for (std::int32_t c = nr + 1; c <= nr + 3; ++c) {
        const std::size_t h = casco.size();
        std::vector<char> ve(h);
        for (std::size_t k = 0; k < h; ++k) ve[k] = orienta(casco[k].a, casco[k].b, c) < 0;
        std::size_t inicio = h;
        for (std::size_t k = 0; k < h; ++k)
            if (ve[k] && !ve[(k + h - 1) % h]) {
                if (inicio != h) return false;  // two runs
                inicio = k;
            }
        if (inicio == h) return false;
        std::vector<Lado_Casco> nuevo;
        std::int32_t previo = -1, primero = -1;
        std::size_t k = inicio;
        for (; ve[k]; k = (k + 1) % h) {
            const Lado_Casco& e = casco[k];
            const std::int32_t t = crea(c, e.b, e.a, false);
            Tri& T = t_[std::size_t(t)];
            T.nb[0] = e.t;
            t_[std::size_t(e.t)].nb[e.i] = t;
            if (previo >= 0) {
                t_[std::size_t(previo)].nb[2] = t;
                T.nb[1] = previo;
            } else {
                primero = t;
            }
            previo = t;
            if ((k + 1) % h == inicio) return false;
        }
        // k: the first side not seen.
        nuevo.push_back({casco[inicio].a, c, primero, 1});
        nuevo.push_back({c, t_[std::size_t(previo)].v[1], previo, 2});
        for (std::size_t u = k; u != inicio; u = (u + 1) % h) nuevo.push_back(casco[u]);
        casco = std::move(nuevo);
    }
    if (casco.size() != 3) return false;
    for (const auto& e : casco)
        if (e.a <= nr) return false;
    // Delaunay on the exact coordinates: every side whose far point lies
    // strictly inside the circle is flipped, and the four round it looked
    // at again, until none is left.
    struct Arista {
        std::int32_t t, a, b;
    };
    const auto ilegal = [&](std::int32_t t, int i) {
        const Tri& T = t_[std::size_t(t)];
        const std::int32_t o = T.nb[i];
        if (o < 0) return false;
        const Tri& O = t_[std::size_t(o)];
        int j = 0;
        while (O.v[j] == T.v[(i + 1) % 3] || O.v[j] == T.v[(i + 2) % 3]) ++j;
        return en_circulo(T.v[0], T.v[1], T.v[2], O.v[j]) > 0;
    };
    // The sides noted above and those of the corners' triangles, taken from
    // the lowest slot and its lowest side on, as a scan over every slot would.
    std::vector<Ilegal> todas;
    for (const auto& v : ilegales) todas.insert(todas.end(), v.begin(), v.end());
    ilegales = {};
    for (std::size_t u = nt; u < t_.size(); ++u)
        for (int j = 0; j < 3; ++j) {
            const std::int32_t o = t_[u].nb[j];
            if (o < 0) continue;
            if (o > std::int32_t(u)) {
                if (ilegal(std::int32_t(u), j)) todas.push_back({std::int32_t(u), j, t_[u].v[(j + 1) % 3], t_[u].v[(j + 2) % 3]});
            } else if (std::size_t(o) < nt) {
                const Tri& O = t_[std::size_t(o)];
                const int k = O.nb[0] == std::int32_t(u) ? 0 : O.nb[1] == std::int32_t(u) ? 1 : 2;
                if (ilegal(o, k)) todas.push_back({o, k, O.v[(k + 1) % 3], O.v[(k + 2) % 3]});
            }
        }
    std::sort(todas.begin(), todas.end(), [](const Ilegal& x, const Ilegal& y) { return x.t != y.t ? x.t > y.t : x.i > y.i; });
    std::vector<Arista> pila;
    pila.reserve(todas.size());
    for (const auto& e : todas) pila.push_back({e.t, e.a, e.b});
    todas = {};
    while (!pila.empty()) {
        const Arista e = pila.back();
        pila.pop_back();
        const Tri& T = t_[std::size_t(e.t)];
        int i = 0;
        while (i < 3 && !((T.v[(i + 1) % 3] == e.a && T.v[(i + 2) % 3] == e.b) ||
                          (T.v[(i + 1) % 3] == e.b && T.v[(i + 2) % 3] == e.a)))
            ++i;
        if (i == 3 || !ilegal(e.t, i)) continue;
        const std::int32_t o = T.nb[i];
        voltea(e.t, i);
        for (std::int32_t u : {e.t, o}) {
            const Tri& U = t_[std::size_t(u)];
            // Sides 0 and 2 of both are the quadrilateral's (1 is the new diagonal).
            for (int k : {0, 2}) pila.push_back({u, U.v[(k + 1) % 3], U.v[(k + 2) % 3]});
        }
    }
    cuenta_ = std::int32_t(t_.size());
    ultimo_ = std::int32_t(t_.size()) - 1;
    // The points merged only by the maker's rounding go in as always.
    if (!despues.empty()) prepara_insercion();
    for (std::int32_t v : despues) {
        const std::int32_t r = rep[std::size_t(v)];
        if (de_vertice_[r] >= 0 && vivo(de_vertice_[r])) ultimo_ = de_vertice_[r];
        Inserta_Punto(v);
    }
    // The highest point first, as the insertion lists them.
    vlm::en_tramos(t_.size(), partes, [&](std::size_t t0, std::size_t t1, int) {
        for (std::size_t t = t0; t < t1; ++t) {
            Tri& T = t_[t];
            if (T.v[0] < 0) continue;
            while (T.v[0] < T.v[1] || T.v[0] < T.v[2]) {
                T = {{T.v[1], T.v[2], T.v[0]}, {T.nb[1], T.nb[2], T.nb[0]}};
            }
        }
    });
    return true;
}

// ---- Break lines -----------------------------------------------------------

bool c_DT::existe_lado(std::int32_t a, std::int32_t b) const {
    const std::int32_t inicio = de_vertice_[a];
    if (inicio < 0) return false;
    for (int sentido = 1; sentido <= 2; ++sentido) {
        std::int32_t t = inicio;
        for (std::size_t pasos = 0; pasos < t_.size() + 1; ++pasos) {
            const Tri& T = t_[std::size_t(t)];
            int i = 0;
            while (i < 3 && T.v[i] != a) ++i;
            if (i == 3) return false;
            if (T.v[(i + 1) % 3] == b || T.v[(i + 2) % 3] == b) return true;
            t = T.nb[(i + sentido) % 3];
            if (t < 0) break;
            if (t == inicio) return false;
        }
    }
    return false;
}

void c_DT::OrdenaPuntos(std::span<const std::int32_t> P, std::int32_t a, std::int32_t b, bool izquierda,
                        std::vector<std::int32_t>& nuevos) {
    if (P.empty()) return;
    std::size_t ci = 0;
    std::int32_t c = P[0];
    for (std::size_t k = 1; k < P.size(); ++k) {
        const std::int32_t x = P[k];
        if (orienta(a, b, x) == 0) continue;
        if (orienta(a, b, c) == 0) {
            c = x;
            ci = k;
            continue;
        }
        // Strictly inside the circle through a, b, c (counter-clockwise).
        const int dentro = izquierda ? en_circulo(a, b, c, x) : en_circulo(c, b, a, x);
        if (dentro > 0) {
            c = x;
            ci = k;
        }
    }
    OrdenaPuntos(P.first(ci), a, c, izquierda, nuevos);
    OrdenaPuntos(P.subspan(ci + 1), c, b, izquierda, nuevos);
    const std::int32_t u = izquierda ? a : c, w = izquierda ? c : a;
    if (orienta(u, b, w) <= 0) throw vlm::VbError(5, "Triángulo nulo al insertar una línea de rotura");
    nuevos.push_back(u);
    nuevos.push_back(b);
    nuevos.push_back(w);
}

std::vector<c_DT::Medio> c_DT::bordes_exteriores(const std::vector<std::int32_t>& muertos, std::int32_t sello) const {
    std::vector<Medio> fuera;
    for (std::int32_t d : muertos) {
        const Tri& T = t_[std::size_t(d)];
        for (int i = 0; i < 3; ++i) {
            const std::int32_t o = T.nb[i];
            if (o < 0 || marca_[std::size_t(o)] == sello) continue;
            const Tri& U = t_[std::size_t(o)];
            int j = 0;
            while (j < 3 && U.nb[j] != d) ++j;
            if (j < 3) fuera.push_back({clave(T.v[(i + 1) % 3], T.v[(i + 2) % 3]), o, j});
        }
    }
    return fuera;
}

void c_DT::enlaza(const std::vector<std::int32_t>& nuevos, std::vector<Medio>& fuera) {
    std::vector<Medio> dentro;
    for (std::int32_t t : nuevos)
        for (int i = 0; i < 3; ++i) {
            const Tri& T = t_[std::size_t(t)];
            dentro.push_back({clave(T.v[(i + 1) % 3], T.v[(i + 2) % 3]), t, i});
        }
    const auto menor = [](const Medio& a, const Medio& b) { return a.k < b.k; };
    std::sort(fuera.begin(), fuera.end(), menor);
    std::sort(dentro.begin(), dentro.end(), menor);
    for (std::size_t i = 0; i < dentro.size();) {
        if (i + 1 < dentro.size() && dentro[i + 1].k == dentro[i].k) {
            t_[std::size_t(dentro[i].t)].nb[dentro[i].i] = dentro[i + 1].t;
            t_[std::size_t(dentro[i + 1].t)].nb[dentro[i + 1].i] = dentro[i].t;
            i += 2;
            continue;
        }
        auto f = std::lower_bound(fuera.begin(), fuera.end(), dentro[i], menor);
        if (f == fuera.end() || f->k != dentro[i].k)
            throw vlm::VbError(5, "Lado sin vecino al insertar una línea de rotura");
        t_[std::size_t(dentro[i].t)].nb[dentro[i].i] = f->t;
        t_[std::size_t(f->t)].nb[f->i] = dentro[i].t;
        ++i;
    }
}

bool c_DT::sobre_tramo(std::int32_t p, std::int32_t q, std::int32_t f) const {
    if (f == p || f == q) return false;
    const double dx = x_[q] - x_[p], dy = y_[q] - y_[p], fx = x_[f] - x_[p], fy = y_[f] - y_[p];
    const double l2 = dx * dx + dy * dy, a = fx * dx + fy * dy;
    if (!(l2 > 0) || !(a > 0) || !(a < l2)) return false;
    const double d = fx * dy - fy * dx;
    return d * d <= sobre_tramo_ * sobre_tramo_ * l2;
}

std::int32_t c_DT::fuerza_tramo(std::int32_t p, std::int32_t q, Forzado& fz) {
    if (existe_lado(p, q)) return q;
    // The same direction from p along the line p-q (points known collinear).
    const auto delante = [&](std::int32_t u) {
        const double dx = x_[q] - x_[p], ux = x_[u] - x_[p];
        if (dx != 0) return (dx > 0) == (ux > 0) && ux != 0;
        const double dy = y_[q] - y_[p], uy = y_[u] - y_[p];
        return (dy > 0) == (uy > 0) && uy != 0;
    };
    // The triangle at p whose angle holds the direction of q.
    const std::int32_t inicio = de_vertice_[p];
    if (inicio < 0) return -1;
    std::int32_t t = inicio, u = -1, w = -1;
    for (std::size_t pasos = 0;; ++pasos) {
        if (pasos > t_.size()) return -1;
        const Tri& T = t_[std::size_t(t)];
        int i = 0;
        while (i < 3 && T.v[i] != p) ++i;
        if (i == 3) return -1;
        u = T.v[(i + 1) % 3];
        w = T.v[(i + 2) % 3];
        const int ou = orienta(p, q, u), ow = orienta(p, q, w);
        // A side along the segment up to a point on it.
        if ((ou == 0 && delante(u)) || sobre_tramo(p, q, u)) return u;
        if ((ow == 0 && delante(w)) || sobre_tramo(p, q, w)) return w;
        if (ou < 0 && ow > 0) break;
        t = T.nb[(i + 1) % 3];
        if (t < 0 || t == inicio) return -1;
    }
    std::vector<std::int32_t> izq{w}, der{u}, cruzados{t};
    std::int32_t fin = -1;
    for (;;) {
        const Tri& T = t_[std::size_t(t)];
        int j = 0;
        while (j < 3 && (T.v[j] == u || T.v[j] == w)) ++j;
        const std::int32_t s = T.nb[j];
        if (s < 0) return -1;
        const Tri& S = t_[std::size_t(s)];
        int k = 0;
        while (k < 3 && (S.v[k] == u || S.v[k] == w)) ++k;
        const std::int32_t f = S.v[k];
        cruzados.push_back(s);
        t = s;
        if (f == q) {
            fin = q;
            break;
        }
        const int o = orienta(p, q, f);
        if (o == 0) {
            fin = f;  // a point on the segment: this piece ends there
            break;
        }
        // A point a rounding off the segment: the piece runs to it on its own
        // line, the walk so far is dropped (nothing has changed yet).
        if (sobre_tramo(p, q, f)) return fuerza_tramo(p, f, fz);
        if (o < 0) {
            der.push_back(f);
            u = f;
        } else {
            izq.push_back(f);
            w = f;
        }
    }
    std::vector<std::int32_t> tri;
    OrdenaPuntos(izq, p, fin, true, tri);
    OrdenaPuntos(der, p, fin, false, tri);
    const std::int32_t sello = ++fz.sello;
    for (std::int32_t c : cruzados) marca_[std::size_t(c)] = sello;
    auto fuera = bordes_exteriores(cruzados, sello);
    // As many new triangles as crossed ones (each side's chain of k points
    // gives k): they take the crossed ones' slots, last first, as the free
    // list would give them back, and the free list is left alone, so runs on
    // separate triangles touch nothing shared.
    if (tri.size() != 3 * cruzados.size()) throw vlm::VbError(5, "Triángulo nulo al insertar una línea de rotura");
    std::vector<std::int32_t> nuevos;
    for (std::size_t i = 0; i < tri.size(); i += 3) {
        const std::int32_t t = cruzados[cruzados.size() - 1 - i / 3];
        const std::int32_t a = tri[i], b = tri[i + 1], c = tri[i + 2];
        t_[std::size_t(t)] = {{a, b, c}, {-1, -1, -1}};
        forzado_[std::size_t(t)] = 1;
        marca_[std::size_t(t)] = 0;
        for (const std::int32_t v : {a, b, c}) {
            if (v <= n_reales_) {
                de_vertice_[v] = t;
            } else {
                fz.esquina[v - n_reales_ - 1] = t;
                fz.esquina_k[v - n_reales_ - 1] = fz.k;
            }
        }
        nuevos.push_back(t);
    }
    enlaza(nuevos, fuera);
    fz.ultimo = nuevos.back();
    fz.ultimo_k = fz.k;
    return fin;
}

void c_DT::fuerza_segmento(std::int32_t k, Forzado& f, std::vector<Tramo>& tramos, std::vector<char>& mal) {
    std::int32_t a = L1a_[k], b = L2a_[k];
    if (a < 1 || a > n_reales_ || b < 1 || b > n_reales_) {
        mal[k] = 1;
        return;
    }
    a = igual(a);
    b = igual(b);
    f.k = k;
    std::int32_t actual = a;
    while (actual != b) {
        const std::int32_t r = fuerza_tramo(actual, b, f);
        if (r < 0) {
            mal[k] = 1;
            break;
        }
        tramos.push_back({k, actual, r});
        actual = r;
    }
}

bool c_DT::cerca_del_tramo(std::int32_t t, std::int32_t p, std::int32_t q, double cerca) const {
    const Tri& T = t_[std::size_t(t)];
    if (T.v[0] < 0) return false;
    const double px = x_[p], py = y_[p], qx = x_[q], qy = y_[q];
    const double e2 = cerca * cerca;
    // Squared distance from (cx, cy) to the segment (ax, ay)-(bx, by).
    const auto d2 = [](double ax, double ay, double bx, double by, double cx, double cy) {
        const double dx = bx - ax, dy = by - ay, l2 = dx * dx + dy * dy;
        double u = l2 > 0 ? ((cx - ax) * dx + (cy - ay) * dy) / l2 : 0;
        u = std::clamp(u, 0.0, 1.0);
        const double ex = ax + u * dx - cx, ey = ay + u * dy - cy;
        return ex * ex + ey * ey;
    };
    const auto giro = [](double ax, double ay, double bx, double by, double cx, double cy) {
        return (bx - ax) * (cy - ay) - (by - ay) * (cx - ax);
    };
    const double vx[3] = {x_[T.v[0]], x_[T.v[1]], x_[T.v[2]]}, vy[3] = {y_[T.v[0]], y_[T.v[1]], y_[T.v[2]]};
    {
        // Most triangles looked at lie wholly to one side of the segment's
        // line, farther than `cerca`: told by three products.
        const double dx = qx - px, dy = qy - py, l2 = dx * dx + dy * dy;
        if (l2 > 0) {
            const double lim = 2 * cerca * std::sqrt(l2);
            const double g0 = giro(px, py, qx, qy, vx[0], vy[0]), g1 = giro(px, py, qx, qy, vx[1], vy[1]),
                         g2 = giro(px, py, qx, qy, vx[2], vy[2]);
            if ((g0 > lim && g1 > lim && g2 > lim) || (g0 < -lim && g1 < -lim && g2 < -lim)) return false;
        }
    }
    // An end inside (counter-clockwise): a rounding at an edge is caught by
    // the distances below.
    for (const auto& [ex, ey] : {std::pair{px, py}, std::pair{qx, qy}}) {
        bool dentro = true;
        for (int i = 0; i < 3 && dentro; ++i)
            dentro = giro(vx[i], vy[i], vx[(i + 1) % 3], vy[(i + 1) % 3], ex, ey) >= 0;
        if (dentro) return true;
    }
    for (int i = 0; i < 3; ++i) {
        const double ux = vx[i], uy = vy[i], wx = vx[(i + 1) % 3], wy = vy[(i + 1) % 3];
        // A crossing misjudged by rounding has an end on the other segment.
        if (giro(ux, uy, wx, wy, px, py) * giro(ux, uy, wx, wy, qx, qy) < 0 &&
            giro(px, py, qx, qy, ux, uy) * giro(px, py, qx, qy, wx, wy) < 0)
            return true;
        if (d2(ux, uy, wx, wy, px, py) <= e2 || d2(ux, uy, wx, wy, qx, qy) <= e2 || d2(px, py, qx, qy, ux, uy) <= e2 ||
            d2(px, py, qx, qy, wx, wy) <= e2)
            return true;
    }
    return false;
}

bool c_DT::zona_de(std::int32_t k0, std::int32_t k1, std::vector<std::int32_t>& puntos) const {
    // Forcing a piece touches the triangles it crosses, those round its
    // ends and their neighbours, and makes triangles within the crossed
    // ones; a piece runs within a micrometre of its segment (a point that
    // near is taken as on it), so a centimetre holds every piece.
    constexpr double cerca = 0.01;
    puntos.clear();
    std::vector<std::int32_t> cola, vistos;
    // The triangles seen, in an open-addressed table (-1 free).
    std::size_t llenos = 0;
    const auto mete = [&](std::int32_t t) {
        if (2 * (llenos + 1) > vistos.size()) {
            std::vector<std::int32_t> viejo(std::max<std::size_t>(2 * vistos.size(), 1024), -1);
            viejo.swap(vistos);
            llenos = 0;
            for (std::int32_t v : viejo)
                if (v >= 0) {
                    std::size_t h = (std::uint32_t(v) * 2654435761u) & (vistos.size() - 1);
                    while (vistos[h] >= 0) h = (h + 1) & (vistos.size() - 1);
                    vistos[h] = v, ++llenos;
                }
        }
        std::size_t h = (std::uint32_t(t) * 2654435761u) & (vistos.size() - 1);
        while (vistos[h] >= 0) {
            if (vistos[h] == t) return false;
            h = (h + 1) & (vistos.size() - 1);
        }
        vistos[h] = t, ++llenos;
        return true;
    };
    for (std::int32_t k = k0; k <= k1; ++k) {
        std::int32_t a = L1a_[k], b = L2a_[k];
        if (a < 1 || a > n_reales_ || b < 1 || b > n_reales_) continue;
        a = igual(a);
        b = igual(b);
        if (a == b) continue;
        const std::int32_t s = de_vertice_[a];
        if (s < 0 || !vivo(s)) return false;
        const Tri& S = t_[std::size_t(s)];
        if (S.v[0] != a && S.v[1] != a && S.v[2] != a) return false;
        // The triangles near the segment touch one another by sides: a walk
        // over sides from one at its end finds them all.
        vistos.assign(1024, -1);
        llenos = 0;
        mete(s);
        cola.assign(1, s);
        while (!cola.empty()) {
            const std::int32_t t = cola.back();
            cola.pop_back();
            const Tri& T = t_[std::size_t(t)];
            for (const std::int32_t v : T.v)
                if (v <= n_reales_) puntos.push_back(v);
            for (int i = 0; i < 3; ++i) {
                const std::int32_t o = T.nb[i];
                if (o < 0) continue;
                // The neighbour's point across the shared side.
                const Tri& O = t_[std::size_t(o)];
                for (const std::int32_t v : O.v)
                    if (v != T.v[(i + 1) % 3] && v != T.v[(i + 2) % 3] && v <= n_reales_) puntos.push_back(v);
                if (!cerca_del_tramo(o, a, b, cerca)) continue;
                if (mete(o)) cola.push_back(o);
            }
        }
    }
    // The start triangle's corners are left out: every line at the hull
    // reaches them, and a triangle two lines share has a point of the
    // survey that both hold. Points may repeat.
    return true;
}

void c_DT::Rotura() {
    no_respetadas_.clear();
    if (m_ < 1) return;
    std::int32_t intervalo = m_ + 1;
    if (!nopreset_) intervalo = Progreso_Inicia_intervalo(m_);
    auto& tramos = tramos_;
    tramos.clear();
    std::vector<char> mal(std::size_t(m_) + 1, 0);
    if (roturas_en_hilos(intervalo, mal)) {
        if (abortado_) return;
    } else {
        Forzado f{sello_, ultimo_};
        for (std::int32_t k = 1; k <= m_; ++k) {
            if (!nopreset_ && paso_progreso(k, intervalo, "Insertando ruptura " + num(k) + " de" + num(m_), true))
                return;
            fuerza_segmento(k, f, tramos, mal);
        }
        sello_ = f.sello;
        ultimo_ = f.ultimo;
        for (int i = 0; i < 3; ++i)
            if (f.esquina_k[i] > 0) de_vertice_[std::size_t(n_reales_) + 1 + std::size_t(i)] = f.esquina[i];
    }
    // A later piece that crossed an earlier one took its place: tell which.
    for (const auto& t : tramos)
        if (!existe_lado(t.a, t.b)) mal[t.k] = 1;
    for (std::int32_t k = 1; k <= m_; ++k)
        if (mal[k]) no_respetadas_.push_back(k);
}

bool c_DT::roturas_en_hilos(std::int32_t intervalo, std::vector<char>& mal) {
    const int hilos = vlm::hilos_de_calculo(roturas_en_hilos_.hilos);
    if (hilos < 2 || n_reales_ < roturas_en_hilos_.desde) return false;
    // Polylines: runs of segments each starting where the last ended.
    std::vector<std::pair<std::int32_t, std::int32_t>> lineas;
    for (std::int32_t k = 1; k <= m_; ++k) {
        if (k == 1 || L1a_[k] != L2a_[k - 1]) lineas.push_back({k, k});
        else lineas.back().second = k;
    }
    const std::size_t nl = lineas.size();
    if (nl < 2) return false;
    // Each line's zone, read on threads from the triangulation as it is.
    std::vector<std::vector<std::int32_t>> zonas(nl);
    std::atomic<bool> sin_zona{false};
    vlm::en_trozos(nl, nl, hilos, [&](std::size_t l0, std::size_t l1, std::size_t) {
        for (std::size_t l = l0; l < l1; ++l)
            if (!zona_de(lineas[l].first, lineas[l].second, zonas[l])) sin_zona = true;
    });
    if (sin_zona) return false;
    // Lines whose zones share a point are joined, and go in one after the
    // other in their order; the groups so made share no triangle, neither
    // as they are nor as any of their segments leaves them (what a group
    // makes lies within the triangles it crossed), so they go at once and
    // the result is the one of the segments in order.
    std::vector<std::int32_t> duenyo;
    vlm::llena_en_hilos(duenyo, std::size_t(n_) + 1, -1, partes_de_pasada(std::size_t(n_) + 1));
    std::vector<std::vector<std::pair<std::int32_t, std::int32_t>>> juntas(nl);
    vlm::en_trozos(nl, nl, hilos, [&](std::size_t l0, std::size_t l1, std::size_t) {
        for (std::size_t l = l0; l < l1; ++l)
            for (std::int32_t v : zonas[l]) {
                std::int32_t antes = -1;
                std::atomic_ref<std::int32_t> d(duenyo[std::size_t(v)]);
                if (!d.compare_exchange_strong(antes, std::int32_t(l)) && antes != std::int32_t(l))
                    juntas[l].push_back({antes, std::int32_t(l)});
            }
    });
    zonas = {};
    duenyo = {};
    vlm::Conjuntos_Disjuntos juntos(nl);
    for (const auto& j : juntas)
        for (const auto& [u, w] : j) juntos.une(u, w);
    juntas = {};
    std::vector<std::vector<std::int32_t>> grupos;
    {
        std::vector<std::int32_t> de(nl, -1);
        for (std::size_t l = 0; l < nl; ++l) {
            const std::int32_t r = juntos.busca(std::int32_t(l));
            if (de[std::size_t(r)] < 0) {
                de[std::size_t(r)] = std::int32_t(grupos.size());
                grupos.emplace_back();
            }
            grupos[std::size_t(de[std::size_t(r)])].push_back(std::int32_t(l));
        }
    }
    if (grupos.size() < 2) return false;
    const std::size_t ng = grupos.size();
    std::vector<Forzado> forzados(ng, Forzado{sello_, -1});
    std::vector<std::vector<Tramo>> sus_tramos(ng);
    std::atomic<std::int32_t> hechos{0};
    std::atomic<bool> parar{false};
    const auto trabajo = [&] {
        vlm::en_trozos(ng, ng, hilos, [&](std::size_t g0, std::size_t g1, std::size_t) {
            for (std::size_t g = g0; g < g1; ++g)
                for (std::int32_t l : grupos[g])
                    for (std::int32_t k = lineas[std::size_t(l)].first; k <= lineas[std::size_t(l)].second; ++k) {
                        if (parar) return;
                        fuerza_segmento(k, forzados[g], sus_tramos[g], mal);
                        ++hechos;
                    }
        });
    };
    if (nopreset_) {
        trabajo();
    } else {
        // The bar and Esc as the segments go in, on this thread.
        vlm::trabaja_por_turnos(trabajo, parar, [&](bool parado) {
            if (parado) return false;
            const std::int32_t k = std::max<std::int32_t>(hechos.load() / intervalo * intervalo, intervalo);
            return paso_progreso(k, intervalo, "Insertando ruptura " + num(k) + " de" + num(m_), true);
        });
        if (abortado_) return true;
    }
    // What the last segment in order left, as going in one by one.
    std::int32_t ultimo_de = 0, esquina_de[3] = {0, 0, 0};
    for (std::size_t g = 0; g < ng; ++g) {
        const Forzado& f = forzados[g];
        sello_ = std::max(sello_, f.sello);
        if (f.ultimo_k > ultimo_de) ultimo_de = f.ultimo_k, ultimo_ = f.ultimo;
        for (int i = 0; i < 3; ++i)
            if (f.esquina_k[i] > esquina_de[i]) {
                esquina_de[i] = f.esquina_k[i];
                de_vertice_[std::size_t(n_reales_) + 1 + std::size_t(i)] = f.esquina[i];
            }
        tramos_.insert(tramos_.end(), sus_tramos[g].begin(), sus_tramos[g].end());
    }
    std::stable_sort(tramos_.begin(), tramos_.end(), [](const Tramo& a, const Tramo& b) { return a.k < b.k; });
    return true;
}

// A forced stretch as long as the maximum side or longer is no side of a kept
// triangle: the side filter took it out, and its segment is not respected.
void c_DT::roturas_largas(double D) {
    if (!(D > 0) || tramos_.empty()) return;
    std::vector<char> mal(std::size_t(m_) + 1, 0);
    for (std::int32_t k : no_respetadas_) mal[std::size_t(k)] = 1;
    bool nuevas = false;
    for (const auto& t : tramos_) {
        if (mal[std::size_t(t.k)]) continue;
        const double dx = X_[t.a] - X_[t.b], dy = Y_[t.a] - Y_[t.b];
        if (std::sqrt(dx * dx + dy * dy) < D) continue;
        mal[std::size_t(t.k)] = 1;
        nuevas = true;
    }
    tramos_.clear();
    tramos_.shrink_to_fit();
    if (!nuevas) return;
    no_respetadas_.clear();
    for (std::int32_t k = 1; k <= m_; ++k)
        if (mal[std::size_t(k)]) no_respetadas_.push_back(k);
}

// ---- The result ------------------------------------------------------------

void c_DT::Elimina_Lados_Largos(double D) {
    // A side shorter than D: its square against D's, the root taken only
    // within a rounding of it, so the decision is the one of the lengths.
    const double D2 = D * D;
    const bool cuadrados = std::isfinite(D2) && D2 > 1e-290;
    const double bajo = D2 * (1 - 1e-14), alto = D2 * (1 + 1e-14);
    const auto corto = [&](std::int32_t a, std::int32_t b) {
        const double dx = X_[a] - X_[b], dy = Y_[a] - Y_[b], l2 = dx * dx + dy * dy;
        if (cuadrados && l2 < bajo) return true;
        if (cuadrados && l2 > alto) return false;
        return std::sqrt(l2) < D;
    };
    Va_.clear();
    Vb_.clear();
    Vc_.clear();
    // Ranges on threads: each counts what it keeps, then writes it in its
    // place, so the order is the one of a single pass. More ranges than
    // threads, taken as each comes free: a thread the busy machine holds
    // back does not hold the pass.
    const int partes = partes_de_pasada(t_.size());
    const std::size_t trozos = vlm::trozos_de_pasada(t_.size());
    const int hilos = vlm::hilos_de_calculo();
    std::vector<std::size_t> desde(trozos + 1, 0);
    const auto recorre = [&](std::size_t t0, std::size_t t1, auto&& pon, std::int32_t& vivos) {
        // The corners' coordinates lie scattered: asked for some triangles
        // ahead, so many reads are on their way at once.
        constexpr std::size_t delante = 16;
        for (std::size_t t = t0; t < t1; ++t) {
            if (t + delante < t1) {
                const Tri& F = t_[t + delante];
                if (F.v[0] >= 0)
                    for (const std::int32_t v : F.v) {
                        __builtin_prefetch(&X_[std::size_t(v)]);
                        __builtin_prefetch(&Y_[std::size_t(v)]);
                    }
            }
            const Tri& T = t_[t];
            // A triangle on a corner of the start triangle is no model's.
            if (T.v[0] < 0 || T.v[0] > n_reales_ || T.v[1] > n_reales_ || T.v[2] > n_reales_) continue;
            ++vivos;
            std::int32_t a = T.v[0], b = T.v[1], c = T.v[2];
            if (!forzado_[t]) {
                // The inserted point, then the cavity side low to high.
                if (b > c) std::swap(b, c);
            }
            if (D > 0 && !(corto(a, b) && corto(a, c) && corto(b, c))) continue;
            pon(t, a, b, c);
        }
    };
    // The first pass marks what it keeps, so the second only writes.
    std::vector<char> queda;
    vlm::llena_en_hilos(queda, t_.size(), char(0), partes);
    std::vector<std::int32_t> vivos(trozos, 0);
    vlm::en_trozos(t_.size(), trozos, hilos, [&](std::size_t t0, std::size_t t1, std::size_t p) {
        // Counted here, written once: the ranges' counts share a cache line.
        std::size_t k = 0;
        std::int32_t v = 0;
        recorre(t0, t1, [&](std::size_t t, std::int32_t, std::int32_t, std::int32_t) { ++k, queda[t] = 1; }, v);
        vivos[p] = v;
        desde[p + 1] = k;
    });
    for (std::size_t p = 1; p < desde.size(); ++p) desde[p] += desde[p - 1];
    cuenta_ = 0;
    for (std::int32_t c : vivos) cuenta_ += c;
    vlm::llena_a_la_vez({&Va_, &Vb_, &Vc_}, desde.back(), 0, partes);
    vlm::en_trozos(t_.size(), trozos, hilos, [&](std::size_t t0, std::size_t t1, std::size_t p) {
        std::size_t k = desde[p];
        for (std::size_t t = t0; t < t1; ++t) {
            if (!queda[t]) continue;
            const Tri& T = t_[t];
            std::int32_t b = T.v[1], c = T.v[2];
            if (!forzado_[t] && b > c) std::swap(b, c);
            Va_[k] = T.v[0], Vb_[k] = b, Vc_[k] = c;
            ++k;
        }
    });
    const auto kept = std::int32_t(Va_.size());
    if (kept == 0) {
        Va_.assign(1, 0);
        Vb_.assign(1, 0);
        Vc_.assign(1, 0);
    }
    cuenta_final_ = kept > 0 ? kept - 1 : 0;
    sin_triangulos();
    libres_.clear();
    t_.shrink_to_fit();
    forzado_.shrink_to_fit();
}

void c_DT::Triang_Elim_Ext_pol() {
    try {
        const std::int32_t c = cuenta_final_;
        if (c < 1) return;
        if (m_ < 1) return;
        const auto punto = [&](std::int32_t i) {
            if (i < 1 || i > n_reales_) throw std::out_of_range("segmento");
            return i;
        };
        const auto entero = [](double v) {
            const double f = std::floor(v * 1000);
            if (!(f >= -2147483648.0 && f <= 2147483647.0)) throw std::overflow_error("Overflow");
            return std::int64_t(f);
        };
        const std::int32_t o = punto(L1a_[1]);
        const double X0 = X_[o], Y0 = Y_[o];
        std::vector<std::int64_t> px, py;
        for (std::int32_t j = 1; j <= m_; ++j) {
            const std::int32_t v = punto(L1a_[j]);
            px.push_back(entero(X_[v] - X0));
            py.push_back(entero(Y_[v] - Y0));
        }
        std::int32_t intervalo = c + 1;
        if (!nopreset_) {
            Inicia(std::string("Eliminando triángulos ") + "exteriores" + " a pol");
            std::int16_t d = 100;
            intervalo = Progreso_Inicia_intervalo(c, d, false);
        }
        std::vector<std::int32_t> a, b, cc;
        std::int32_t quitados = 0;
        for (std::int32_t i = 0; i <= c; ++i) {
            if (i % intervalo == 0) paso_progreso(i, intervalo, "", false);
            const std::int32_t A = Va_[i], B = Vb_[i], C = Vc_[i];
            const double tx = (((X_[C] + X_[B]) / 2 + X_[A]) / 2 - X0);
            const double ty = (((Y_[C] + Y_[B]) / 2 + Y_[A]) / 2 - Y0);
            const auto pos = vlm::geo::pred::punto_en_poligono(px.data(), py.data(), px.size(), entero(tx),
                                                               entero(ty));
            if (pos != vlm::geo::pred::Posicion::Fuera) {
                a.push_back(A);
                b.push_back(B);
                cc.push_back(C);
            } else {
                ++quitados;
            }
        }
        if (!nopreset_) Inicia_Fin();
        if (quitados > 0) {
            const auto k = std::int32_t(a.size());
            cuenta_final_ = k > 0 ? k - 1 : 0;
            if (k == 0) {
                a.assign(1, 0);
                b.assign(1, 0);
                cc.assign(1, 0);
            }
            Va_ = std::move(a);
            Vb_ = std::move(b);
            Vc_ = std::move(cc);
        }
    } catch (...) {
        ErrBox_Fuente(mensaje("Triang_Elim_Ext_pol  - Error nº", std::current_exception()), "Vlm4_Printer");
        Inicia_Fin();
    }
}

// ---- Progress and abort ----------------------------------------------------

std::int32_t c_DT::Progreso_Inicia_intervalo(std::int32_t ValorMaximo) {
    std::int16_t d = 500;
    return Progreso_Inicia_intervalo(ValorMaximo, d, false);
}

std::int32_t c_DT::Progreso_Inicia_intervalo(std::int32_t ValorMaximo, std::int16_t& Divisones, bool Corre) {
    double mx = ValorMaximo;
    if (mx < 0) mx = 1;
    if (Corre && mx < 10000) Divisones = std::int16_t(redondea(mx / 5 + 1));
    if (mx < Divisones) Divisones = std::int16_t(redondea(mx / 5 + 1));
    if (Divisones < 1) Divisones = 1;
    double intervalo = redondea(mx / Divisones);
    if (intervalo < 1) intervalo = 1;
    if (mx / 5 < intervalo) intervalo = redondea(mx / 5 + 1);
    if (mx / 5 < intervalo) intervalo = redondea(mx / 10 + 1);
    if (intervalo < 1) intervalo = mx;
    if (intervalo < 1) intervalo = 1;
    max_barra_ = std::int32_t(std::floor(mx / intervalo)) + 1;
    paso_hecho_ = false;  // the first step of each bar shows
    if (M_) {
        if (auto* b = M_->ProgressBar1()) {
            b->set_Visible(true);
            b->set_min(0);
            b->set_max(max_barra_);
        }
    }
    return std::int32_t(intervalo);
}

bool c_DT::paso_progreso(std::int32_t i, std::int32_t intervalo, const std::string& texto, bool con_abortar) {
    if (intervalo <= 0 || i % intervalo != 0) return false;
    const auto ahora = std::chrono::steady_clock::now();
    if (paso_hecho_ && ahora - ultimo_paso_ < std::chrono::milliseconds(15)) return false;
    paso_hecho_ = true;
    ultimo_paso_ = ahora;
    if (M_) {
        if (auto* b = M_->ProgressBar1()) {
            const double v = double(i / intervalo);
            if (v <= b->max()) b->set_Value(v);
        }
        if (!texto.empty()) M_->LabXYZ(1, texto);
        M_->Atiende_Mensajes();
    }
    if (con_abortar && R_Lee_un_dato_en_Win("Velmora", "Control", "Abortar", std::string_view("No")) == "Si") {
        abortado_ = true;
        return true;
    }
    return false;
}

void c_DT::Inicia_Barra_Progreso(bool mostrar) {
    try {
        if (!M_) return;
        if (auto* b = M_->ProgressBar1()) {
            b->set_Visible(mostrar);
            b->set_Value(0);
        }
        M_->MousePointer(mostrar ? 11 : 0);
    } catch (...) {
        ErrBox_Fuente(mensaje("Inicia Barra Progreso - Error nº", std::current_exception()), "Vlm4_Printer");
    }
}

void c_DT::Inicia(const std::string& Pon, bool) {
    try {
        Inicia_Barra_Progreso(true);
        if (M_) {
            M_->LabXYZ(0, Pon);
            for (int i = 1; i <= 3; ++i) M_->LabXYZ(i, "");
            M_->MousePointer(0);
            M_->labInforma("", false);
            M_->Oculta_Informacion();
        }
        R_Grabar_un_dato_en_Win("Velmora", "Proceso", "Termina", std::string_view("0"));
        if (M_) {
            M_->MousePointer(11);
            M_->Atiende_Mensajes();
        }
    } catch (...) {
        ErrBox_Fuente(mensaje("Inicia en  - Error nº", std::current_exception()), "Vlm4_Printer");
    }
}

void c_DT::Inicia_Fin() {
    Inicia_Barra_Progreso(false);
    if (M_) {
        M_->MousePointer(0);
        M_->LabXYZ(0, "");
        M_->LabXYZ(1, "");
    }
}
