#include "app/shell/cercania/pto_cercano.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <exception>
#include <unordered_map>
#include <unordered_set>

#include "app/commands/motor/estado_interaccion.h"
#include "app/commands/motor/motor_ventana.h"
#include "app/core/entities/borrar.h"
#include "app/core/entities/puntos.h"
#include "app/core/model/borra.h"
#include "app/core/servicios/vista.h"
#include "app/project/deshacer.h"
#include "app/render/vista_3d_control.h"
#include "app/services/anula.h"
#include "app/render/teselas_planta.h"
#include "app/shell/cercania/pol_cercana.h"
#include "app/shell/cercania/tri_cercano.h"
#include "app/shell/vista/vista_zoom.h"
#include "common/errores.h"
#include "app/core/servicios/reinicio.h"

namespace vlm::cercania {

t_Cercania Cercania;
std::string Ultimo_Registro;

void Cercania_Reinicia() {
    Cercania = t_Cercania{};
    Ultimo_Registro.clear();
    // The indexes know a drawing by its arrays' addresses, which a new
    // project may reuse.
    Indices_Cercania_Invalida();
}

namespace {
const bool reinicio_registrado = vlm::Reinicio_Registra(&Cercania_Reinicia);
}  // namespace

void Registro_Busqueda(const std::string& linea) {
    if (linea == Ultimo_Registro) return;
    Ultimo_Registro = linea;
    std::fprintf(stderr, "%s\n", linea.c_str());
}

namespace {

constexpr double Mejor_Inicial = 1000000;
// Below this many candidates the selection is scanned directly: the scan is
// the rule itself and cheaper than gathering from the tree.
constexpr std::size_t Seleccion_Corta = 4096;

template <class T>
const T* en(const VArray<T>& a, std::int64_t i) {
    return (i >= 0 && static_cast<std::size_t>(i) < a.size()) ? &a[static_cast<std::size_t>(i)] : nullptr;
}

bool capa_mala(const t_Dibujo_Actual& d, std::int32_t i) {
    const auto c = d.Pt.CapaP[static_cast<std::size_t>(i)];
    return c < 0 || c > d.Cp.nocap || static_cast<std::size_t>(c) >= d.Cp.Capas.size();
}
bool capa_apagada(const t_Dibujo_Actual& d, std::int32_t i) {
    return d.Cp.Capas[static_cast<std::size_t>(d.Pt.CapaP[static_cast<std::size_t>(i)])].activa != -1;
}
bool codigo_bloque(const t_Dibujo_Actual& d, std::int32_t i) {
    const Texto_Compacto* c = en(d.Pt.Codigo, i);
    return c && c->size() >= 2 && (*c)[0] == '*' && (*c)[1] == '*';
}
double px(const t_Dibujo_Actual& d, std::int32_t i) { return d.Pt.X[static_cast<std::size_t>(i)]; }
double py(const t_Dibujo_Actual& d, std::int32_t i) { return d.Pt.Y[static_cast<std::size_t>(i)]; }

// Vertex count of polyline c that can be read (nVer bounded by its list).
std::int32_t vertices_de(const udt_Conexion& c) {
    return std::max(0, std::min(c.nVer, c.Ver.UBound()));
}

}  // namespace

Consulta_Punto Consulta_En(double X, double Y, double EE, double Def_Vert) {
    Consulta_Punto q;
    q.X = X;
    q.Y = Y;
    q.tol = 15 * EE * 1.5 / 4;
    q.tolY = q.tol / (Def_Vert == 0 ? 1 : Def_Vert);
    return q;
}

std::int32_t Puntos_Legibles(const t_Dibujo_Actual& d) {
    std::int64_t n = d.Pt.nPtos;
    for (std::size_t s : {d.Pt.X.size(), d.Pt.Y.size(), d.Pt.CapaP.size()})
        n = std::min<std::int64_t>(n, static_cast<std::int64_t>(s) - 1);
    return static_cast<std::int32_t>(std::max<std::int64_t>(0, n));
}

// ---- Indexes ----

Indices_Cercania::Firma Indices_Cercania::firma_de(const t_Dibujo_Actual& d) {
    Firma f;
    f.nPtos = d.Pt.nPtos;
    f.NoPoli = d.Cn.NoPoli;
    f.nocap = d.Cp.nocap;
    f.x = d.Pt.X.data();
    f.y = d.Pt.Y.data();
    f.capa = d.Pt.CapaP.data();
    f.cn = d.Cn.Cn.data();
    // A few coordinates spread over the arrays catch most edits in place
    // that nobody announced; Invalida is the sure way.
    const std::int32_t n = Puntos_Legibles(d);
    for (std::int32_t k = 0; k < 16 && n > 0; ++k) {
        const std::int32_t i = 1 + static_cast<std::int32_t>((static_cast<std::int64_t>(n - 1) * k) / 15);
        f.muestra += px(d, i) * (k + 1) + py(d, i) * (k + 17);
    }
    return f;
}

namespace {

// Points per block of the positions' fingerprints: an edit costs a check of
// its blocks' points only.
constexpr std::int32_t Bloque_Huella = 4096;

// Of the positions and layers of points desde..hasta. Four chains over the
// points in turn, joined at the end: one chain waits on each multiply, four
// keep pace with the memory.
std::uint64_t huella_bloque(const t_Dibujo_Actual& d, std::int32_t desde, std::int32_t hasta) {
    const double* X = d.Pt.X.data();
    const double* Y = d.Pt.Y.data();
    const auto* C = d.Pt.CapaP.data();
    std::uint64_t h[4] = {0x9E3779B97F4A7C15ull ^ static_cast<std::uint64_t>(hasta - desde), 0x632BE59BD9B4E019ull,
                          0xC2B2AE3D27D4EB4Full, 0x165667B19E3779F9ull};
    const auto mezcla = [&](std::uint64_t& c, std::int32_t i) {
        std::uint64_t x, y;
        std::memcpy(&x, &X[i], 8);
        std::memcpy(&y, &Y[i], 8);
        c = (c ^ x) * 0x100000001B3ull;
        c = (c ^ (y + 0x632BE59BD9B4E019ull)) * 0x9E3779B97F4A7C15ull;
        c ^= (c >> 29) + static_cast<std::uint16_t>(C[i]);
    };
    std::int32_t i = desde;
    for (; i + 3 <= hasta; i += 4)
        for (int k = 0; k < 4; ++k) mezcla(h[k], i + k);
    for (int k = 0; i <= hasta; ++i, ++k) mezcla(h[k], i);
    std::uint64_t r = h[0];
    for (int k = 1; k < 4; ++k) r = (r ^ (r >> 31) ^ h[k]) * 0xBF58476D1CE4E5B9ull;
    return r;
}

std::size_t bloques_de(std::int32_t n) {
    return static_cast<std::size_t>((std::max(n, 0) + Bloque_Huella - 1) / Bloque_Huella);
}

// The fingerprints of blocks desde..hasta-1 of n points into r, on the
// workers: the check after a change reads every point once.
void huellas_en(const t_Dibujo_Actual& d, std::int32_t n, std::vector<std::uint64_t>& r, std::size_t desde,
                std::size_t hasta) {
    const std::size_t m = hasta - std::min(desde, hasta);
    if (m == 0) return;
    vlm::render::En_Trozos(m, vlm::render::Trozos_de(m), [&](std::size_t a, std::size_t b, std::size_t) {
        for (std::size_t k = desde + a; k < desde + b; ++k) {
            const auto i0 = static_cast<std::int32_t>(k) * Bloque_Huella + 1;
            r[k] = huella_bloque(d, i0, std::min(n, i0 + Bloque_Huella - 1));
        }
    });
}

std::vector<std::uint64_t> huellas_bloques(const t_Dibujo_Actual& d, std::int32_t n) {
    std::vector<std::uint64_t> r(bloques_de(n));
    huellas_en(d, n, r, 0, r.size());
    return r;
}

// The parts are kept only for the drawing they were taken from; the sample
// compared bit for bit, so a coordinate that is not a number still lets the
// check end.
template <class F>
bool misma_firma(const F& a, const F& b) {
    return a.nPtos == b.nPtos && a.NoPoli == b.NoPoli && a.nocap == b.nocap && a.x == b.x && a.y == b.y &&
           a.capa == b.capa && a.cn == b.cn && std::memcmp(&a.muestra, &b.muestra, sizeof a.muestra) == 0;
}

}  // namespace

void Indices_Cercania::Actualiza(const t_Dibujo_Actual& d) {
    ++consultas_;
    const Firma f = firma_de(d);
    if (construcciones_ > 0 && f == firma_ && !comprobar_) return;
    // The vertex tree follows the polylines too: it is built again lazily.
    vertices_hechos_ = false;
    vertices_ = Vertices{};
    comprobar_ = false;
    const bool capas = f.nocap != firma_.nocap;
    firma_ = f;
    if (construcciones_ > 0) {
        std::vector<std::uint64_t> nuevas = huellas_al_dia(d, f);
        if (nuevas == bloques_ && Puntos_Legibles(d) == nPtos && !capas) return;
        if (sigue_ediciones(d, std::move(nuevas), capas)) {
            ++actualizaciones_;
            return;
        }
    }
    ++construcciones_;
    nPtos = Puntos_Legibles(d);
    {
        std::vector<double> x, y;
        std::vector<std::int32_t> id;
        x.reserve(static_cast<std::size_t>(nPtos));
        y.reserve(static_cast<std::size_t>(nPtos));
        id.reserve(static_cast<std::size_t>(nPtos));
        Capas_Malas.clear();
        for (std::int32_t i = 1; i <= nPtos; ++i) {
            if (capa_mala(d, i)) Capas_Malas.push_back(i);
            x.push_back(px(d, i));
            y.push_back(py(d, i));
            id.push_back(i);
        }
        puntos.Construye(std::move(x), std::move(y), std::move(id));
    }
    bloques_ = huellas_bloques(d, nPtos);
}

std::vector<std::uint64_t> Indices_Cercania::huellas_al_dia(const t_Dibujo_Actual& d, const Firma& f) {
    const std::int32_t n = Puntos_Legibles(d);
    Parcial p = std::move(parcial_);
    parcial_ = Parcial{};
    if (!misma_firma(p.firma, f) || p.huellas.size() != bloques_de(n)) p.hechos = 0;
    if (p.hechos == 0) return huellas_bloques(d, n);
    huellas_en(d, n, p.huellas, p.hechos, p.huellas.size());
    return std::move(p.huellas);
}

bool Indices_Cercania::Comprueba_Parte(const t_Dibujo_Actual& d, std::size_t puntos) {
    // Nothing built is nothing to check; without an Invalida the check is
    // the few fields of the signature.
    if (construcciones_ == 0) return true;
    if (!comprobar_) {
        Actualiza(d);
        return true;
    }
    const Firma f = firma_de(d);
    const std::int32_t n = Puntos_Legibles(d);
    const std::size_t nb = bloques_de(n);
    if (parcial_.hechos == 0 || !misma_firma(parcial_.firma, f) || parcial_.huellas.size() != nb) {
        parcial_.firma = f;
        parcial_.huellas.assign(nb, 0);
        parcial_.hechos = 0;
    }
    const std::size_t paso = std::max<std::size_t>(1, puntos / static_cast<std::size_t>(Bloque_Huella));
    const std::size_t hasta = nb - parcial_.hechos > paso ? parcial_.hechos + paso : nb;
    huellas_en(d, n, parcial_.huellas, parcial_.hechos, hasta);
    parcial_.hechos = hasta;
    if (hasta < nb) return false;
    Actualiza(d);
    return true;
}

bool Indices_Cercania::sigue_ediciones(const t_Dibujo_Actual& d, std::vector<std::uint64_t> nuevas, bool capas) {
    const std::int32_t n = Puntos_Legibles(d);
    // Each query also scans the edits: a few thousand cost microseconds,
    // far less than building the tree of a survey again; when a good part
    // of the drawing moved (a turn of the 3D view) building is the cheaper.
    const std::size_t limite =
        std::min<std::size_t>(4096, std::max<std::size_t>(1, static_cast<std::size_t>(n) / 4));
    if (puntos.Editadas() > limite) return false;
    std::vector<std::pair<std::int32_t, bool>> cambiadas;  // point, still there
    std::vector<std::size_t> distintos;                  // blocks
    const std::size_t bloques = std::max(nuevas.size(), bloques_.size());
    for (std::size_t b = 0; b < bloques; ++b) {
        if (b < nuevas.size() && b < bloques_.size() && nuevas[b] == bloques_[b]) continue;
        distintos.push_back(b);
        const std::int32_t desde = 1 + static_cast<std::int32_t>(b) * Bloque_Huella;
        const std::int32_t hasta = desde + Bloque_Huella - 1;
        for (std::int32_t i = desde; i <= hasta && (i <= n || i <= nPtos); ++i) {
            double x = 0, y = 0;
            const bool esta = puntos.Posicion(i, x, y);
            if (i > n) {
                if (esta) cambiadas.push_back({i, false});
            } else if (!esta || std::memcmp(&x, &d.Pt.X[static_cast<std::size_t>(i)], 8) != 0 ||
                       std::memcmp(&y, &d.Pt.Y[static_cast<std::size_t>(i)], 8) != 0) {
                cambiadas.push_back({i, true});
            }
            if (cambiadas.size() + puntos.Editadas() > limite) return false;
        }
    }
    for (const auto& [i, esta] : cambiadas) {
        if (esta) puntos.Pon(i, px(d, i), py(d, i));
        else puntos.Quita(i);
    }
    bloques_ = std::move(nuevas);
    nPtos = n;
    if (capas) {
        Capas_Malas.clear();
        for (std::int32_t i = 1; i <= n; ++i)
            if (capa_mala(d, i)) Capas_Malas.push_back(i);
        return true;
    }
    // The layers change in the changed blocks only.
    for (const std::size_t b : distintos) {
        const std::int32_t desde = 1 + static_cast<std::int32_t>(b) * Bloque_Huella;
        const std::int32_t hasta = desde + Bloque_Huella - 1;
        auto a = std::lower_bound(Capas_Malas.begin(), Capas_Malas.end(), desde);
        auto z = std::upper_bound(a, Capas_Malas.end(), hasta);
        std::vector<std::int32_t> malas;
        for (std::int32_t i = desde; i <= std::min(hasta, n); ++i)
            if (capa_mala(d, i)) malas.push_back(i);
        a = Capas_Malas.erase(a, z);
        Capas_Malas.insert(a, malas.begin(), malas.end());
    }
    return true;
}

const Indices_Cercania::Vertices& Indices_Cercania::Vertices_De(const t_Dibujo_Actual& d) const {
    if (vertices_hechos_) return vertices_;
    vertices_hechos_ = true;
    auto& Vc = vertices_.Vc;
    auto& Vj = vertices_.Vj;
    auto& Vp = vertices_.Vp;
    std::vector<double> x, y;
    std::vector<std::int32_t> id;
    const std::int32_t np = std::min<std::int32_t>(d.Cn.NoPoli, d.Cn.Cn.UBound());
    for (std::int32_t c = 1; c <= np; ++c) {
        const udt_Conexion& cn = d.Cn.Cn[static_cast<std::size_t>(c)];
        const std::int32_t nv = vertices_de(cn);
        for (std::int32_t j = 1; j <= nv; ++j) {
            const std::int32_t p = cn.Ver[static_cast<std::size_t>(j)];
            if (p < 1 || p > nPtos) continue;  // a vertex without its point offers nothing
            id.push_back(static_cast<std::int32_t>(Vc.size()));
            Vc.push_back(c);
            Vj.push_back(j);
            Vp.push_back(p);
            x.push_back(px(d, p));
            y.push_back(py(d, p));
        }
    }
    vertices_.arbol.Construye(std::move(x), std::move(y), std::move(id));
    return vertices_;
}

namespace {
// The 3D view's picks search the projection: a tree of their own, so the
// plan's tree and the projection's are not rebuilt in turn at every pick.
Indices_Cercania& indices_planta() {
    static Indices_Cercania ix;
    return ix;
}
Indices_Cercania& indices_proyeccion() {
    static Indices_Cercania ix;
    return ix;
}
}  // namespace

Indices_Cercania& indices_cercania() { return Vista_3D.ON ? indices_proyeccion() : indices_planta(); }
void Indices_Cercania_Invalida() {
    vlm::render::Proyeccion_Caduca();
    indices_planta().Invalida();
    indices_proyeccion().Invalida();
    indice_triangulos().Invalida();
    indice_polilineas().Invalida();
}

void Indices_Cercania_Al_Dia() {
    while (!Indices_Cercania_Al_Dia_Parte(SIZE_MAX)) {
    }
}

namespace {
// What a part of the triangle and polyline checks reads, in points' worth:
// a slot's three corners and its pick point, a vertex and its point, each
// read about as long as this many points of the point check.
constexpr std::size_t Puntos_Por_Slot = 2, Puntos_Por_Vertice = 2;
}  // namespace

bool Indices_Cercania_Al_Dia_Parte(std::size_t puntos) {
    // The 3D view's indexes hold the projection, lent only during a pick.
    if (Vista_3D.ON) return true;
    const auto& d = Dibujo_Actual;
    // One part a turn, of one index: the points, then the triangles, then
    // the polylines. The hover searches the points at every move: their
    // index is checked whenever it exists. The triangle and polyline indexes
    // only when a pick asked for them since the last check here, so a user
    // panning after one triangle pick does not pay a check of the model per
    // redraw.
    auto& p = indices_planta();
    bool leido = p.Construcciones() > 0 && p.Por_Comprobar();
    if (!p.Comprueba_Parte(d, puntos)) return false;
    const auto al_dia = [&](auto& ix, std::size_t cuantos) {
        if (ix.Construcciones() == 0 || !ix.Pedido_Desde_Reposo()) return true;
        if (ix.Por_Comprobar()) {
            if (leido) return false;  // the next turn
            leido = true;
            if (!ix.Comprueba_Parte(d, cuantos)) return false;
        } else {
            ix.Actualiza(d);  // the count and storage only
        }
        ix.Reposo_Hecho();
        return true;
    };
    return al_dia(indice_triangulos(), puntos / Puntos_Por_Slot) && al_dia(indice_polilineas(), puntos / Puntos_Por_Vertice);
}

// ---- The scan over all points ----

Hallazgo Primer_Punto_Barrido(const t_Dibujo_Actual& d, const Consulta_Punto& q) {
    const Rectangulo_Abierto r = q.cuadro();
    const std::int32_t n = Puntos_Legibles(d);
    for (std::int32_t i = 1; i <= n; ++i) {
        if (i == q.Pto_Moviendo) continue;
        if (capa_mala(d, i)) return {-1, true};
        if (capa_apagada(d, i)) continue;
        if (!r.contiene(px(d, i), py(d, i))) continue;
        if (q.Bloque_Modo && !codigo_bloque(d, i)) continue;
        return {i, false};
    }
    return {};
}

Hallazgo Primer_Punto(const t_Dibujo_Actual& d, const Indices_Cercania& ix, const Consulta_Punto& q) {
    const std::int32_t f = ix.puntos.Primero_En(q.cuadro(), [&](std::int32_t i) {
        return i != q.Pto_Moviendo && !capa_mala(d, i) && !capa_apagada(d, i) && (!q.Bloque_Modo || codigo_bloque(d, i));
    });
    // The plain scan gives up at a point whose layer is beyond the list when
    // it meets it before any hit.
    for (std::int32_t m : ix.Capas_Malas) {
        if (m == q.Pto_Moviendo) continue;
        if (f < 0 || m < f) return {-1, true};
        break;
    }
    return {f, false};
}

std::vector<std::int32_t> Puntos_Apilados_Barrido(const t_Dibujo_Actual& d, const Consulta_Punto& q, std::int32_t f) {
    std::vector<std::int32_t> r;
    const std::int32_t n = Puntos_Legibles(d);
    if (f < 1 || f > n) return r;
    const double xf = px(d, f), yf = py(d, f);
    for (std::int32_t j = 1; j <= n; ++j) {
        if (j == q.Pto_Moviendo || capa_mala(d, j) || capa_apagada(d, j)) continue;
        if (std::abs(px(d, j) - xf) < q.tol && std::abs(py(d, j) - yf) < q.tolY) r.push_back(j);
    }
    return r;
}

std::vector<std::int32_t> Puntos_Apilados(const t_Dibujo_Actual& d, const Indices_Cercania& ix,
                                          const Consulta_Punto& q, std::int32_t f) {
    std::vector<std::int32_t> r;
    if (f < 1 || f > ix.nPtos) return r;
    const double xf = px(d, f), yf = py(d, f);
    // A box a hair wider than the square: the exact test below decides.
    const double hx = q.tol * (1 + 1e-9) + std::abs(xf) * 1e-14;
    const double hy = q.tolY * (1 + 1e-9) + std::abs(yf) * 1e-14;
    ix.puntos.Todos_En({xf - hx, xf + hx, yf - hy, yf + hy}, [&](std::int32_t j, double x, double y) {
        if (j == q.Pto_Moviendo || capa_mala(d, j) || capa_apagada(d, j)) return;
        if (std::abs(x - xf) < q.tol && std::abs(y - yf) < q.tolY) r.push_back(j);
    });
    std::sort(r.begin(), r.end());
    return r;
}

// ---- The selection search ----

namespace {

bool polilineas_sanas(const t_Dibujo_Actual& d) {
    const auto& s = d.Sel_Pol;
    if (s.L.UBound() < s.n) return false;
    for (std::int32_t i = 1; i <= s.n; ++i)
        if (s.L[static_cast<std::size_t>(i)] > d.Cn.NoPoli) return false;
    return true;
}

// A vertex offered by a polyline against the best so far.
bool mejora(const t_Dibujo_Actual& d, const Consulta_Punto& q, std::int32_t p, double& mejor) {
    const double dx = std::abs(px(d, p) - q.X), dy = std::abs(py(d, p) - q.Y);
    const double dd = std::sqrt(dx * dx + dy * dy);
    if (!(dd < mejor)) return false;
    mejor = dd;
    return true;
}

const udt_Conexion* polilinea(const t_Dibujo_Actual& d, std::int32_t c) {
    return (c >= 1 && c <= d.Cn.Cn.UBound()) ? &d.Cn.Cn[static_cast<std::size_t>(c)] : nullptr;
}

std::int32_t vertice_barrido(const t_Dibujo_Actual& d, const Consulta_Punto& q, std::int32_t n, double& mejor) {
    const Rectangulo_Abierto r = q.cuadro();
    std::int32_t f = -1;
    for (std::int32_t i = 1; i <= d.Sel_Pol.n; ++i) {
        const udt_Conexion* cn = polilinea(d, d.Sel_Pol.L[static_cast<std::size_t>(i)]);
        if (!cn) continue;
        const std::int32_t nv = vertices_de(*cn);
        for (std::int32_t j = 1; j <= nv; ++j) {
            const std::int32_t p = cn->Ver[static_cast<std::size_t>(j)];
            if (p < 1 || p > n || p == q.Pto_Moviendo) continue;
            if (!r.contiene(px(d, p), py(d, p))) continue;
            if (!mejora(d, q, p, mejor)) continue;
            f = p;
            break;
        }
    }
    return f;
}

std::int32_t punto_barrido(const t_Dibujo_Actual& d, const Consulta_Punto& q, std::int32_t n) {
    const Rectangulo_Abierto r = q.cuadro();
    double mejor = Mejor_Inicial;
    for (std::int32_t i = 1; i <= d.Sel_Pun.n; ++i) {
        const std::int32_t p = d.Sel_Pun.L[static_cast<std::size_t>(i)];
        if (p == q.Pto_Moviendo || p > n || p < 1) continue;
        if (!r.contiene(px(d, p), py(d, p))) continue;
        if (!mejora(d, q, p, mejor)) continue;
        return p;
    }
    return -1;
}

std::size_t vertices_seleccionados(const t_Dibujo_Actual& d) {
    std::size_t t = 0;
    for (std::int32_t i = 1; i <= d.Sel_Pol.n; ++i)
        if (const udt_Conexion* cn = polilinea(d, d.Sel_Pol.L[static_cast<std::size_t>(i)]))
            t += static_cast<std::size_t>(vertices_de(*cn));
    return t;
}

}  // namespace

std::int32_t Seleccion_Cercana_Barrido(const t_Dibujo_Actual& d, const Consulta_Punto& q) {
    if (!polilineas_sanas(d)) return 0;
    const std::int32_t n = Puntos_Legibles(d);
    double mejor = Mejor_Inicial;
    const std::int32_t f = vertice_barrido(d, q, n, mejor);
    if (f > 0) return f;
    if (d.Sel_Pun.L.UBound() < d.Sel_Pun.n) return 0;
    return punto_barrido(d, q, n);
}

std::int32_t Seleccion_Cercana(const t_Dibujo_Actual& d, const Indices_Cercania& ix, const Consulta_Punto& q) {
    if (!polilineas_sanas(d)) return 0;
    const std::int32_t n = ix.nPtos;
    const Rectangulo_Abierto r = q.cuadro();
    std::int32_t f = -1;
    double mejor = Mejor_Inicial;
    if (vertices_seleccionados(d) <= Seleccion_Corta) {
        f = vertice_barrido(d, q, n, mejor);
    } else {
        // The vertices inside the square, by polyline, in list order.
        std::unordered_map<std::int32_t, std::vector<std::pair<std::int32_t, std::int32_t>>> dentro;
        const auto& v = ix.Vertices_De(d);
        v.arbol.Todos_En(r, [&](std::int32_t e, double x, double y) {
            const auto k = static_cast<std::size_t>(e);
            if (v.Vp[k] == q.Pto_Moviendo || !r.contiene(x, y)) return;
            dentro[v.Vc[k]].push_back({v.Vj[k], v.Vp[k]});
        });
        for (auto& [c, v] : dentro) std::sort(v.begin(), v.end());
        for (std::int32_t i = 1; i <= d.Sel_Pol.n && !dentro.empty(); ++i) {
            const auto it = dentro.find(d.Sel_Pol.L[static_cast<std::size_t>(i)]);
            if (it == dentro.end()) continue;
            for (const auto& [j, p] : it->second) {
                if (!mejora(d, q, p, mejor)) continue;
                f = p;
                break;
            }
        }
    }
    if (f > 0) return f;
    if (d.Sel_Pun.L.UBound() < d.Sel_Pun.n) return 0;
    if (static_cast<std::size_t>(d.Sel_Pun.n) <= Seleccion_Corta) return punto_barrido(d, q, n);
    std::unordered_set<std::int32_t> dentro;
    ix.puntos.Todos_En(r, [&](std::int32_t p, double x, double y) {
        if (p != q.Pto_Moviendo && r.contiene(x, y)) dentro.insert(p);
    });
    if (dentro.empty()) return -1;
    for (std::int32_t i = 1; i <= d.Sel_Pun.n; ++i) {
        const std::int32_t p = d.Sel_Pun.L[static_cast<std::size_t>(i)];
        if (!dentro.count(p)) continue;
        double m = Mejor_Inicial;
        if (mejora(d, q, p, m)) return p;
    }
    return -1;
}

}  // namespace vlm::cercania

// ---- The snap as the main window runs it ----

namespace vlm::cercania {

namespace {

bool zona_caliente_aplica() {
    const std::string& o = vlm::ordenes::interaccion().Orden_Actual;
    const bool en_3d = Vista_3D.Activa || Estado_Vista.Vista_3D;
    return (o == "MoverPunto" || o == "seleccion_mover_Pto" || o.empty()) && !en_3d;
}

// Red border and the hot point when the cursor is within a third of the
// tolerance, else green.
void zona_caliente(const Consulta_Punto& q, std::int32_t p, std::int32_t& hot) {
    auto& m = Cercania.shpCercano;
    const double dx = std::abs(px(Dibujo_Actual, p) - q.X), dy = std::abs(py(Dibujo_Actual, p) - q.Y);
    if (dx < q.tol / 3 && dy < q.tolY / 3) {
        m.BorderColor = 0xFF;
        hot = p;
    } else {
        m.BorderColor = 0xFF00;
    }
    m.BorderWidth = 4;
}

void marca_oculta() { Cercania.shpCercano.Visible = false; }

void marca_centra(std::int32_t f) {
    auto& m = Cercania.shpCercano;
    m.Top = Pantalla_Y(py(Dibujo_Actual, f)) - m.Height / 2;
    m.Left = Pantalla_X(px(Dibujo_Actual, f)) - m.Width / 2;
}

void lectura(const std::string& texto) {
    Cercania.LabXYZ_2 = texto;
    if (auto& e = vlm::ordenes::fachada().Etiqueta) e(2, texto);
}

std::string lectura_de(std::int32_t f) {
    const auto& d = Dibujo_Actual;
    const Texto_Compacto* nombre = en(d.Pt.Nmb, f);
    std::string capa;
    const auto c = d.Pt.CapaP[static_cast<std::size_t>(f)];
    if (c >= 0 && static_cast<std::size_t>(c) < d.Cp.Capas.size()) capa = d.Cp.Capas[static_cast<std::size_t>(c)].Nombre;
    return "Nº=" + std::to_string(f) + " (" + (nombre ? nombre->str() : std::string()) + ") - " + capa;
}

// The red, white and dotted teal cross of 20 pixels, into the view's picture.
void cruz(std::int32_t f) {
    platform::Superficie* s = servicio_vista().draw;
    if (!s) return;
    const double x = Pantalla_X(px(Dibujo_Actual, f)), y = Pantalla_Y(py(Dibujo_Actual, f));
    const struct {
        std::int32_t ancho, estilo, color;
    } trazos[] = {{3, platform::PS_SOLID, 0x0000FF}, {2, platform::PS_SOLID, 0xFFFFFF}, {1, platform::PS_DOT, 0x808000}};
    for (const auto& t : trazos) {
        s->DrawWidth = t.ancho;
        s->DrawStyle = static_cast<std::int16_t>(t.estilo);
        s->Line(x - 10, y, x + 10, y, t.color);
        s->Line(x, y + 10, x, y - 10, t.color);
    }
}

Consulta_Punto consulta(double X, double Y) {
    Consulta_Punto q = Consulta_En(X, Y, Dibujo_Actual.Zm.EE, Dibujo_Actual.Zm.Def_Vert);
    q.Pto_Moviendo = Estado_Orden.Punto_Moviendo;
    q.Bloque_Modo = Cercania.Bloque_Modo;
    return q;
}

void registra(const char* metodo, const std::string& paso, std::exception_ptr e) {
    Registro_Busqueda(mensaje_de_error(std::string(metodo) + paso + " - Error nº ", error_de(e)));
}

}  // namespace

std::int32_t Pto_Cercano_Pol(double X, double Y, std::string& /*Lista*/, std::int16_t Marca) {
    std::int32_t resultado = 0;
    std::string paso = "1";
    try {
        auto& c = Cercania;
        c.Pto_Mover_Sel = 0;
        const Consulta_Punto q = consulta(X, Y);
        c.shpCercano.BorderColor = 0xFF00;
        c.shpCercano.BorderWidth = 4;
        paso = "2";
        auto& ix = indices_cercania();
        ix.Actualiza(Dibujo_Actual);
        const std::int32_t f = Seleccion_Cercana(Dibujo_Actual, ix, q);
        if (f == 0) return 0;  // inconsistent selection: quiet, the full scan decides
        if (f < 0) {
            paso = "7";
            marca_oculta();
            lectura("");
            Estado_Orden.Pto_Cerno.NuA = -1;
            return -1;
        }
        paso = "5d";
        if (zona_caliente_aplica()) zona_caliente(q, f, c.Pto_Mover_Sel);
        paso = "6  ";
        resultado = f;
        c.shpCercano.Visible = true;
        if (f == Estado_Orden.Pto_Cerno.NuA) return f;
        marca_centra(f);
        if (Marca == -1) cruz(f);
        lectura(lectura_de(f));
        Estado_Orden.Pto_Cerno.NuA = f;
        return f;
    } catch (...) {
        registra("Pto_Cercano_Pol ", paso + "+", std::current_exception());
        return resultado;
    }
}

std::int32_t Pto_Cercano(double X, double Y, std::string& Lista, std::int16_t Marca) {
    auto& c = Cercania;
    auto& eo = Estado_Orden;
    if (!c.Cercano_Activo) return 0;
    std::int32_t resultado = -1;
    std::string paso = "1";
    // Every ending clears the running flag: a failure must not stop the snap.
    struct Fin {
        ~Fin() { Estado_Orden.Buscando_Cercano = false; }
    } fin;
    const auto parado = [&] {
        marca_oculta();
        return -1;
    };
    try {
        c.Pto_Mover = 0;
        if (Dibujo_Actual.Pt.nPtos < 2) {
            eo.Pto_Cerno.NuA = -1;
            return parado();
        }
        std::int32_t f = -1;
        c.nPtos_Repetidos = 0;
        if (Estado_Vista.Esc_Pulsado) return parado();
        if (eo.Zoom_Ventana && !vlm::ordenes::interaccion().Cercano_Menu) {
            eo.Pto_Cerno.NuA = -1;
            return parado();
        }
        if (X == 0 && Y == 0) return parado();
        paso = "2";
        const Consulta_Punto q = consulta(X, Y);
        eo.Buscando_Cercano = true;
        const auto& d = Dibujo_Actual;
        if ((d.Sel_Pol.n > 0 || d.Sel_Pun.n > 0) && !c.Bloque_Modo) {
            paso = "3";
            f = Pto_Cercano_Pol(X, Y, Lista, Marca);
        }
        auto& ix = indices_cercania();
        if (f < 1 && (d.Pun.DibujaPtos == 1 || c.Bloque_Modo)) {
            paso = "5";
            c.shpCercano.BorderColor = 0xFF00;
            c.shpCercano.BorderWidth = 4;
            if (eo.Parar_Busqueda == 1) return parado();
            ix.Actualiza(d);
            const Hallazgo h = Primer_Punto(d, ix, q);
            if (h.parado) return parado();
            f = h.f;
            if (f > 0) {
                c.shpCercano.Hueco = true;
                if (!c.Bloque_Modo && zona_caliente_aplica()) zona_caliente(q, f, c.Pto_Mover);
                if (d.Pun.DibujaPtos == 1) {
                    paso = "8";
                    const auto ap = Puntos_Apilados(d, ix, q, f);
                    paso = "9";
                    if (c.Ptos_Repetidos.size() < ap.size() + 1) c.Ptos_Repetidos.resize(ap.size() + 1);
                    std::string l;
                    for (std::size_t k = 0; k < ap.size(); ++k) {
                        c.Ptos_Repetidos[k + 1] = ap[k];
                        l += (k ? "," : "") + std::to_string(ap[k]);
                    }
                    c.nPtos_Repetidos = static_cast<std::int32_t>(ap.size());
                    Lista = ap.size() == 1 ? std::string() : l;
                }
                paso = "10";
                c.shpCercano.Visible = true;
                if (f != eo.Pto_Cerno.NuA) {
                    marca_centra(f);
                    if (Marca == -1) cruz(f);
                    paso = "11";
                    eo.Pto_Cerno.NuA = f;
                }
            }
        }
        paso = "4  ";
        if (f < 1 || f > d.Pt.nPtos || f > ix.nPtos) {
            marca_oculta();
            lectura("");
            eo.Pto_Cerno.NuA = -1;
            return -1;
        }
        resultado = f;
        c.shpCercano.Visible = true;
        marca_centra(f);
        lectura(lectura_de(f));
        return f;
    } catch (...) {
        registra("Pto_Cercano en ", paso, std::current_exception());
        return resultado;
    }
}

void Pto_cercano_Elimina(double X, double Y) {
    std::string lista;
    const std::int32_t f = Pto_Cercano(X, Y, lista, 0);
    if (f < 1) return;
    Sel_Anula();
    Deshacer(0);
    auto& s = Dibujo_Actual.Sel_Pun;
    s.L.ReDim(1);
    s.L[1] = f;
    s.n = 1;
    std::int32_t pts = 1, pols = 0, tex = 0, tri = 0;
    bool redibuja = false;
    Sel_elimina(pts, pols, tex, tri, redibuja);
    Indices_Cercania_Invalida();
    Dibuja_Vista();
}

void Instala_Pto_Cercano() {
    vlm::ordenes::fachada().Pto_Cercano = [](double X, double Y) {
        std::string lista;
        if (!Vista_3D.Activa) return Pto_Cercano(X, Y, lista, 0);
        // The 3D view is picked on its projection, with the projection's tree.
        vlm::render::Proyeccion_Prestada en_3d(vlm::render::Prestamo::Posiciones);
        return Pto_Cercano(X, Y, lista, 0);
    };
    // Block picking: only the points coded "**", the one found marked.
    vlm::ordenes::fachada().Pto_Cercano_Bloque = [](double X, double Y) {
        std::string lista;
        const bool antes = Cercania.Bloque_Modo;
        Cercania.Bloque_Modo = true;
        const std::int32_t n = Pto_Cercano(X, Y, lista, 0);
        Cercania.Bloque_Modo = antes;
        return n;
    };
}

}  // namespace vlm::cercania
