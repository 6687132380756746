#include "app/shell/cercania/tri_cercano.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "app/commands/motor/estado_interaccion.h"
#include "app/commands/motor/motor_ventana.h"
#include "app/core/entities/puntos.h"
#include "app/core/model/borra.h"
#include "app/core/model/limpieza.h"
#include "app/core/servicios/vista.h"
#include "app/render/teselas_planta.h"
#include "app/render/vista_3d_control.h"
#include "app/services/anula.h"
#include "app/shell/vista/vista_zoom.h"
#include "app/terrain/mdt.h"
#include "libs/Vlm4_Geo/predicados.h"

namespace vlm::cercania {

namespace {

// Slots whose three corners are points of the drawing; others offer nothing.
bool esquinas(const t_Dibujo_Actual& d, std::int32_t i, std::int32_t (&v)[3]) {
    const auto& t = d.Tr;
    const auto k = static_cast<std::size_t>(i);
    if (k >= t.V1.size() || k >= t.V2.size() || k >= t.V3.size()) return false;
    v[0] = t.V1[k], v[1] = t.V2[k], v[2] = t.V3[k];
    const auto n = static_cast<std::int64_t>(std::min(d.Pt.X.size(), d.Pt.Y.size()));
    for (auto p : v)
        if (p < 1 || p > d.Pt.nPtos || p >= n) return false;
    return true;
}

void pick(const t_Dibujo_Actual& d, const std::int32_t (&v)[3], double& x, double& y) {
    const auto X = [&](std::int32_t p) { return d.Pt.X[static_cast<std::size_t>(p)]; };
    const auto Y = [&](std::int32_t p) { return d.Pt.Y[static_cast<std::size_t>(p)]; };
    x = ((X(v[1]) + X(v[2])) / 2 + X(v[0])) / 2;
    y = ((Y(v[1]) + Y(v[2])) / 2 + Y(v[0])) / 2;
}

std::uint64_t huella(double x, double y) {
    std::uint64_t a, b;
    std::memcpy(&a, &x, 8);
    std::memcpy(&b, &y, 8);
    std::uint64_t h = a * 0x9E3779B97F4A7C15ull ^ (b + 0x632BE59BD9B4E019ull + (a << 6) + (a >> 2));
    h ^= h >> 31;
    h *= 0xBF58476D1CE4E5B9ull;
    h ^= h >> 29;
    return h | 1;
}

double muestra_de(const t_Dibujo_Actual& d) {
    double m = 0;
    const std::int32_t n = d.Tr.NoTri;
    for (std::int32_t k = 0; k < 16 && n >= 0; ++k) {
        const std::int32_t i = static_cast<std::int32_t>((static_cast<std::int64_t>(n) * k) / 15);
        std::int32_t v[3];
        if (!esquinas(d, i, v)) continue;
        double x, y;
        pick(d, v, x, y);
        m += x * (k + 1) + y * (k + 17) + v[0];
    }
    return m;
}

// Closed containment of one triangle (used for the model of a single slot,
// which the terrain's hit search does not take).
bool contiene(const t_Dibujo_Actual& d, std::int32_t i, double X, double Y) {
    std::int32_t v[3];
    if (!esquinas(d, i, v)) return false;
    double px[3], py[3];
    for (int k = 0; k < 3; ++k) px[k] = d.Pt.X[v[k]], py[k] = d.Pt.Y[v[k]];
    double s[3];
    for (int k = 0; k < 3; ++k) {
        const int j = (k + 1) % 3;
        s[k] = (px[j] - px[k]) * (Y - py[k]) - (py[j] - py[k]) * (X - px[k]);
    }
    return (s[0] >= 0 && s[1] >= 0 && s[2] >= 0) || (s[0] <= 0 && s[1] <= 0 && s[2] <= 0);
}

// Closed containment by exact orientations, as the terrain's hit search
// decides it.
bool contiene_exacto(const t_Dibujo_Actual& d, const std::int32_t (&v)[3], double X, double Y) {
    const auto x = [&](int k) { return d.Pt.X[static_cast<std::size_t>(v[k])]; };
    const auto y = [&](int k) { return d.Pt.Y[static_cast<std::size_t>(v[k])]; };
    using vlm::geo::pred::orient2d;
    const int o1 = orient2d(x(0), y(0), x(1), y(1), X, Y), o2 = orient2d(x(1), y(1), x(2), y(2), X, Y),
              o3 = orient2d(x(2), y(2), x(0), y(0), X, Y);
    const bool neg = o1 < 0 || o2 < 0 || o3 < 0, pos = o1 > 0 || o2 > 0 || o3 > 0;
    return !(neg && pos);
}

void contorno(std::int32_t p) {
    platform::Superficie* s = servicio_vista().draw;
    std::int32_t v[3];
    if (!s || !esquinas(Dibujo_Actual, p, v)) return;
    const auto sx = [](std::int32_t q) { return double(Pantalla_X(Dibujo_Actual.Pt.X[q])); };
    const auto sy = [](std::int32_t q) { return double(Pantalla_Y(Dibujo_Actual.Pt.Y[q])); };
    const std::int32_t c = Dibujo_Actual.Tri.ColorTriangulos;
    for (int k = 0; k < 3; ++k) s->Line(sx(v[k]), sy(v[k]), sx(v[(k + 1) % 3]), sy(v[(k + 1) % 3]), c);
}

}  // namespace

namespace {

// Arrays shorter than the model's count.
bool cortas(const t_Dibujo_Actual& d) {
    const auto& t = d.Tr;
    return t.V1.UBound() < t.NoTri || t.V2.UBound() < t.NoTri || t.V3.UBound() < t.NoTri;
}
// Slot k names one point twice (its three corners read).
bool slot_dañado(const u_Triangulos& t, std::size_t k) {
    return t.V1[k] == t.V2[k] || t.V2[k] == t.V3[k] || t.V1[k] == t.V3[k];
}

// Slots per block of a part of the check.
constexpr std::size_t Bloque_Slots = 4096;

}  // namespace

bool Indice_Triangulos::misma(const Clave& a, const Clave& b) {
    // The sample compared bit for bit: a pick point that is not a number
    // still lets the check end.
    return a.NoTri == b.NoTri && a.v1 == b.v1 && a.x == b.x && a.generacion == b.generacion &&
           std::memcmp(&a.muestra, &b.muestra, sizeof a.muestra) == 0;
}

Indice_Triangulos::Clave Indice_Triangulos::clave_de(const t_Dibujo_Actual& d) const {
    return {d.Tr.NoTri, d.Tr.V1.data(), d.Pt.X.data(), muestra_de(d), generacion_};
}

// The slots the check reads: those of the model and those the index last
// followed, which may be gone.
std::size_t Indice_Triangulos::slots_a_leer(const t_Dibujo_Actual& d) const {
    return static_cast<std::size_t>(std::max({d.Tr.NoTri, hecha_.NoTri, -1}) + 1);
}

void Indice_Triangulos::lee(const t_Dibujo_Actual& d, Parcial& p, std::size_t hasta) const {
    const std::size_t desde = p.hechos;
    if (hasta <= desde) return;
    const auto& t = d.Tr;
    // The damage test reads the model's slots only, and none of arrays
    // shorter than its count (damaged anyway).
    const std::size_t en_modelo =
        cortas(d) ? 0 : static_cast<std::size_t>(std::max(t.NoTri + 1, 0));
    // The edits stay on the short list every query scans: a few thousand at most.
    const std::size_t tope = std::clamp<std::size_t>(picks.Tamaño() / 4, 64, 4096);
    const std::size_t libres = tope - std::min(tope, picks.Editadas());
    const bool compara = construcciones_ > 0 && !p.excede;
    // On the workers, each range keeping its changes in slot order; a range
    // past the limit stops the comparison in all, and a damaged slot the
    // damage test.
    const std::size_t m = hasta - desde;
    const std::size_t trozos = vlm::render::Trozos_de(m);
    std::vector<std::vector<Cambio>> por_trozo(trozos);
    std::atomic<std::size_t> total{p.cambios.size()};
    std::atomic<bool> dañado{p.dañado};
    vlm::render::En_Trozos(m, trozos, [&](std::size_t a, std::size_t b, std::size_t tr) {
        auto& cambios = por_trozo[tr];
        bool sigue = compara;
        for (std::size_t k = desde + a; k < desde + b; ++k) {
            if (k < en_modelo && !dañado.load(std::memory_order_relaxed) && slot_dañado(t, k))
                dañado.store(true, std::memory_order_relaxed);
            sigue = sigue && total.load(std::memory_order_relaxed) <= libres;
            if (!sigue) {
                if (dañado.load(std::memory_order_relaxed)) return;
                continue;
            }
            const auto i = static_cast<std::int32_t>(k);
            std::int32_t v[3];
            double x = 0, y = 0;
            std::uint64_t h = 0;
            if (i <= t.NoTri && esquinas(d, i, v)) pick(d, v, x, y), h = huella(x, y);
            const std::uint64_t era = k < huellas_.size() ? huellas_[k] : 0;
            if (h == era) continue;
            cambios.push_back({i, x, y, h});
            total.fetch_add(1, std::memory_order_relaxed);
        }
    });
    p.hechos = hasta;
    p.dañado = dañado.load();
    if (!compara) return;
    if (total.load() > libres) {
        p.excede = true;
        p.cambios = {};
        return;
    }
    for (auto& cambios : por_trozo) p.cambios.insert(p.cambios.end(), cambios.begin(), cambios.end());
}

void Indice_Triangulos::aplica(const t_Dibujo_Actual& d, const Parcial& p) {
    huellas_.resize(static_cast<std::size_t>(std::max(d.Tr.NoTri + 1, 0)), 0);
    for (const auto& c : p.cambios) {
        if (c.h) picks.Pon(c.id, c.x, c.y);
        else picks.Quita(c.id);
        if (static_cast<std::size_t>(c.id) < huellas_.size()) huellas_[static_cast<std::size_t>(c.id)] = c.h;
    }
}

void Indice_Triangulos::Actualiza(const t_Dibujo_Actual& d) {
    ++consultas_;
    const Clave c = clave_de(d);
    if (construcciones_ > 0 && misma(c, hecha_)) return;
    // The slots the idle turns already read count, when read on this model.
    Parcial p = std::move(parcial_);
    parcial_ = Parcial{};
    if (p.hechos == 0 || !misma(p.clave, c)) p = Parcial{}, p.clave = c;
    lee(d, p, slots_a_leer(d));
    const bool hecho = construcciones_ > 0;
    hecha_ = c, gen_hecha_ = c.generacion;
    Dañado = p.dañado || cortas(d);
    if (hecho && !p.excede) {
        aplica(d, p);
        ++actualizaciones_;
        return;
    }
    ++construcciones_;
    std::vector<double> xs, ys;
    std::vector<std::int32_t> id;
    huellas_.assign(static_cast<std::size_t>(std::max(d.Tr.NoTri + 1, 0)), 0);
    for (std::int32_t i = 0; i <= d.Tr.NoTri; ++i) {
        std::int32_t v[3];
        if (!esquinas(d, i, v)) continue;
        double x, y;
        pick(d, v, x, y);
        xs.push_back(x), ys.push_back(y), id.push_back(i);
        huellas_[static_cast<std::size_t>(i)] = huella(x, y);
    }
    picks.Construye(std::move(xs), std::move(ys), std::move(id));
}

bool Indice_Triangulos::Comprueba_Parte(const t_Dibujo_Actual& d, std::size_t cuantos) {
    // Nothing built is nothing to check; without an Invalida the check is
    // the count, storage and sample.
    if (construcciones_ == 0) return true;
    if (!Por_Comprobar()) {
        Actualiza(d);
        return true;
    }
    const Clave c = clave_de(d);
    if (parcial_.hechos == 0 || !misma(parcial_.clave, c)) parcial_ = Parcial{}, parcial_.clave = c;
    const std::size_t n = slots_a_leer(d);
    const std::size_t paso = std::max(cuantos, Bloque_Slots);
    const std::size_t hasta = n - std::min(n, parcial_.hechos) > paso ? parcial_.hechos + paso : n;
    lee(d, parcial_, hasta);
    if (hasta < n) return false;
    Actualiza(d);
    return true;
}

bool Triangulos_Dañados(const t_Dibujo_Actual& d) {
    if (cortas(d)) return true;
    const auto& t = d.Tr;
    // Read at every check of the index: on the workers, a range at a time,
    // all stopping once one finds a damaged slot.
    const auto n = static_cast<std::size_t>(std::max(t.NoTri + 1, 0));
    std::atomic<bool> dañado{false};
    vlm::render::En_Trozos(n, vlm::render::Trozos_de(n), [&](std::size_t a, std::size_t b, std::size_t) {
        if (dañado.load(std::memory_order_relaxed)) return;
        for (std::size_t k = a; k < b; ++k)
            if (slot_dañado(t, k)) {
                dañado.store(true, std::memory_order_relaxed);
                return;
            }
    });
    return dañado.load();
}

std::int32_t Tri_Contiene_Barrido(const t_Dibujo_Actual& d, double X, double Y) {
    for (std::int32_t i = 0; i <= d.Tr.NoTri; ++i) {
        std::int32_t v[3];
        if (esquinas(d, i, v) && contiene_exacto(d, v, X, Y)) return i;
    }
    return -1;
}

Indice_Triangulos& indice_triangulos() {
    static Indice_Triangulos ix;
    return ix;
}

std::int32_t Tri_Proximo_Barrido(const t_Dibujo_Actual& d, double X, double Y, double T) {
    double mejor = 1000000;
    std::int32_t f = -1;
    for (std::int32_t i = 0; i <= d.Tr.NoTri; ++i) {
        std::int32_t v[3];
        if (!esquinas(d, i, v)) continue;
        double x, y;
        pick(d, v, x, y);
        const double dx = x - X, dy = y - Y;
        const double dd = std::sqrt(dx * dx + dy * dy);
        if (dd < T && dd < mejor) {
            mejor = dd;
            f = i;
        }
    }
    return f;
}

std::int32_t Tri_Proximo(const t_Dibujo_Actual&, const Indice_Triangulos& ix, double X, double Y, double T) {
    return ix.picks.Mas_Cercano(X, Y, std::min(T, 1000000.0));
}

void Tri_Cercano(double X, double Y, std::int16_t PorContencion, std::int16_t Marca, std::int16_t Elimina) {
    auto& d = Dibujo_Actual;
    auto& st = vlm::ordenes::interaccion();
    if (d.Tr.NoTri < 0) return;
    std::int32_t f = -1;
    const bool dos_puntos = Estado_Orden.Dos_Puntos_En_Curso;
    {
        // The 3D view is searched as it is shown, on the lent projection,
        // given back at the end of this block whatever happens. The pick
        // points' tree and the terrain's grid hold plan coordinates, so the
        // plain scans answer there (the lend projects every point anyway).
        vlm::render::Proyeccion_Prestada en_3d(vlm::render::Prestamo::Posiciones);
        const bool proyectado = Vista_3D.ON;
        auto& ix = indice_triangulos();
        if (PorContencion != 0) {
            if (!proyectado) ix.Actualiza(d);
            if (proyectado ? Triangulos_Dañados(d) : ix.Dañado) {
                // Flagged for the repair at the next cancel or redraw; no
                // pick on a damaged model meanwhile.
                vlm::Marca_Pon(vlm::Marca_MDT);
            } else if (proyectado) {
                f = Tri_Contiene_Barrido(d, X, Y);
            } else if (d.Tr.NoTri >= 1) {
                f = MDT_tocado(X, Y, 0, 0);
            } else if (contiene(d, 0, X, Y)) {
                f = 0;
            }
        } else if (Estado_Orden.Parar_Busqueda != 1) {
            if (proyectado) {
                f = Tri_Proximo_Barrido(d, X, Y, 100 * d.Zm.EE);
            } else {
                ix.Actualiza(d);
                f = Tri_Proximo(d, ix, X, Y, 100 * d.Zm.EE);
            }
        }
        const std::int32_t p = st.Tri_Cercano;
        if (Marca == -1 && p >= 0 && p <= d.Tr.NoTri && p != f && !dos_puntos) contorno(p);
    }
    st.Tri_Cercano = dos_puntos ? -1 : f;
    if (Elimina != -1 || f < 0) return;
    auto& t = d.Tr;
    for (std::int32_t i = f; i < t.NoTri; ++i) {
        const auto k = static_cast<std::size_t>(i);
        t.V1[k] = t.V1[k + 1], t.V2[k] = t.V2[k + 1], t.V3[k] = t.V3[k + 1];
        // The colouring by polylines follows its triangle.
        if (k + 1 < d.Capa_Tri.size()) d.Capa_Tri[k] = d.Capa_Tri[k + 1];
    }
    --t.NoTri;
    st.Tri_Cercano = -1;
    indice_triangulos().Invalida();
    if (auto& e = vlm::ordenes::fachada().Etiqueta) e(3, "Tri=" + std::to_string(f) + "->suprimido");
    Borra_Curvado();
    d.Tri.EstiloCurvas = 1;
    Dibuja_Vista();
}

}  // namespace vlm::cercania
