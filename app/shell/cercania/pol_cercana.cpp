#include "app/shell/cercania/pol_cercana.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <exception>
#include <limits>
#include <string>

#include "app/commands/motor/estado_interaccion.h"
#include "app/core/model/limpieza.h"
#include "app/core/util/topografia.h"
#include "app/render/geometria_vista.h"
#include "app/render/vista_3d_control.h"
#include "app/services/anula.h"
#include "app/shell/cercania/marca_polilinea.h"
#include "app/shell/cercania/pto_cercano.h"
#include "app/shell/vista/vista_zoom.h"
#include "common/errores.h"
#include "app/core/servicios/reinicio.h"

namespace vlm::cercania {

t_Pol_Cercana Pol_Cercana_Estado;
void Pol_Cercana_Reinicia() { Pol_Cercana_Estado = t_Pol_Cercana{}; }

namespace {
const bool reinicio_registrado = vlm::Reinicio_Registra(&Pol_Cercana_Reinicia);
}  // namespace

namespace {

using Pieza = Indice_Polilineas::Pieza;
using Uso = Indice_Polilineas::Uso;

bool es_circulo(std::int32_t t) { return t == 2 || t == 4 || t == 5; }
bool es_curva(std::int32_t t) { return t >= 2 && t <= 5; }

std::int32_t tipo_de(const udt_Conexion& c) { return c.Ver.UBound() >= 0 ? c.Ver[0] : 0; }
std::int32_t polilineas_legibles(const t_Dibujo_Actual& d) {
    return std::max(0, std::min<std::int32_t>(d.Cn.NoPoli, d.Cn.Cn.UBound()));
}
// Point index p of the drawing, or -1 when it names no readable point.
bool punto_ok(const t_Dibujo_Actual& d, std::int32_t p, std::int32_t n) { return p >= 1 && p <= n; }
double X_(const t_Dibujo_Actual& d, std::int32_t p) { return d.Pt.X[static_cast<std::size_t>(p)]; }
double Y_(const t_Dibujo_Actual& d, std::int32_t p) { return d.Pt.Y[static_cast<std::size_t>(p)]; }
std::int32_t ver(const udt_Conexion& c, std::int32_t k) {
    return k >= 0 && k <= c.Ver.UBound() ? c.Ver[static_cast<std::size_t>(k)] : -1;
}
// Vertices the polyline claims and its list holds.
std::int32_t nver(const udt_Conexion& c) { return std::min(c.nVer, c.Ver.UBound()); }

bool capa_encendida(const t_Dibujo_Actual& d, std::int32_t c) {
    return c >= 0 && c <= d.Cp.Capas.UBound() && d.Cp.Capas[static_cast<std::size_t>(c)].activa == -1;
}

// Centre and radius of a circle or arc polyline; false when a defining
// vertex names no point.
bool circulo(const t_Dibujo_Actual& d, const udt_Conexion& cn, std::int32_t n, double& cx, double& cy, double& r) {
    const std::int32_t t = tipo_de(cn);
    const std::int32_t a = ver(cn, 1), b = ver(cn, 2);
    if (nver(cn) < 2 || !punto_ok(d, a, n) || !punto_ok(d, b, n)) return false;
    if (t == 2) {
        cx = X_(d, a), cy = Y_(d, a);
        r = std::hypot(X_(d, b) - cx, Y_(d, b) - cy);
        return true;
    }
    if (t == 4) {
        cx = (X_(d, a) + X_(d, b)) / 2, cy = (Y_(d, a) + Y_(d, b)) / 2;
        r = std::hypot(X_(d, a) - cx, Y_(d, a) - cy);
        return true;
    }
    const std::int32_t c = ver(cn, 3);
    if (nver(cn) < 3 || !punto_ok(d, c, n)) return false;
    vlm::render::Circulo_3P_Centro(cx, cy, X_(d, a), Y_(d, a), X_(d, b), Y_(d, b), X_(d, c), Y_(d, c), r);
    return true;
}

// The three-point arc test: whether the position lies within T of the arc
// (Punto_en_Arco_3P), with its half (0 from vertex 1 to 2, 1 from 2 to 3).
bool en_arco(const t_Dibujo_Actual& d, const udt_Conexion& cn, double X, double Y, double T, std::int32_t& parte,
             double& cx, double& cy, double& r) {
    const std::int32_t a = ver(cn, 1), b = ver(cn, 2), c = ver(cn, 3);
    return vlm::render::Punto_en_Arco_3P(X, Y, cx, cy, X_(d, a), Y_(d, a), X_(d, b), Y_(d, b), X_(d, c), Y_(d, c),
                                          parte, r, T);
}

// The exact tests of one piece. Cercana: circles on the rim, arcs on the arc
// (k back as the Part's segment end), segments within T. Juntas: circles
// inside or near, segments within T.
// A piece still readable in the drawing (an index is never trusted blindly).
bool legible(const t_Dibujo_Actual& d, const Pieza& p) {
    if (p.c < 1 || p.c > polilineas_legibles(d)) return false;
    const udt_Conexion& cn = d.Cn.Cn[static_cast<std::size_t>(p.c)];
    const std::int32_t n = Puntos_Legibles(d);
    if (p.k == 0) {
        const std::int32_t hasta = tipo_de(cn) == 2 || tipo_de(cn) == 4 ? 2 : 3;
        for (std::int32_t j = 1; j <= hasta; ++j)
            if (!punto_ok(d, ver(cn, j), n)) return false;
        return true;
    }
    return p.k <= nver(cn) && punto_ok(d, ver(cn, p.k - 1), n) && punto_ok(d, ver(cn, p.k), n);
}

bool toca_cercana(const t_Dibujo_Actual& d, const Pieza& p, const Consulta_Pol& q, std::int32_t& k) {
    if (!legible(d, p)) return false;
    const udt_Conexion& cn = d.Cn.Cn[static_cast<std::size_t>(p.c)];
    const std::int32_t n = Puntos_Legibles(d);
    if (p.k == 0) {
        double cx = 0, cy = 0, r = 0;
        if (p.tipo == 2 || p.tipo == 4) {
            circulo(d, cn, n, cx, cy, r);
            if (!(std::fabs(std::hypot(q.X - cx, q.Y - cy) - r) <= q.T)) return false;
            k = 2;
            return true;
        }
        std::int32_t parte = 0;
        double ax = 0, ay = 0, ar = 0;
        const bool sobre = en_arco(d, cn, q.X, q.Y, q.T, parte, ax, ay, ar);
        if (p.tipo == 3) {
            if (!sobre || !(std::fabs(std::hypot(q.X - ax, q.Y - ay) - ar) <= q.T)) return false;
        } else {
            circulo(d, cn, n, cx, cy, r);
            if (!(std::fabs(std::hypot(q.X - cx, q.Y - cy) - r) <= q.T)) return false;
            if (!sobre) parte = 0;  // the half is only set by a hit on the arc
        }
        k = parte + 2;
        return true;
    }
    const std::int32_t a = cn.Ver[static_cast<std::size_t>(p.k - 1)], b = cn.Ver[static_cast<std::size_t>(p.k)];
    if (!Punto_Cerca_Segmento(q.X, q.Y, X_(d, a), Y_(d, a), X_(d, b), Y_(d, b), q.T)) return false;
    k = p.k;
    return true;
}

bool toca_juntas(const t_Dibujo_Actual& d, const Pieza& p, const Consulta_Pol& q) {
    if (!legible(d, p)) return false;
    const udt_Conexion& cn = d.Cn.Cn[static_cast<std::size_t>(p.c)];
    if (p.k == 0) {
        double cx = 0, cy = 0, r = 0;
        circulo(d, cn, Puntos_Legibles(d), cx, cy, r);
        return std::hypot(q.X - cx, q.Y - cy) - r <= q.T;
    }
    const std::int32_t a = cn.Ver[static_cast<std::size_t>(p.k - 1)], b = cn.Ver[static_cast<std::size_t>(p.k)];
    return Punto_Cerca_Segmento(q.X, q.Y, X_(d, a), Y_(d, a), X_(d, b), Y_(d, b), q.T);
}

std::uint64_t mezcla(std::uint64_t h, std::uint64_t v) {
    h ^= v + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2);
    return h;
}
std::uint64_t bits(double v) {
    std::uint64_t b;
    std::memcpy(&b, &v, sizeof b);
    return b;
}

}  // namespace

std::uint64_t Huella_Puntos(const t_Dibujo_Actual& d) {
    const std::int32_t n = Puntos_Legibles(d);
    std::uint64_t h = mezcla(static_cast<std::uint64_t>(d.Pt.nPtos), static_cast<std::uint64_t>(d.Cp.nocap));
    for (std::int32_t i = 1; i <= n; ++i) {
        const auto k = static_cast<std::size_t>(i);
        h = mezcla(h, bits(d.Pt.X[k]) * 31 + bits(d.Pt.Y[k]) * 17 + static_cast<std::uint64_t>(d.Pt.CapaP[k]));
    }
    return h;
}

std::uint64_t Huella_Polilineas(const t_Dibujo_Actual& d) {
    std::uint64_t h = mezcla(Huella_Puntos(d), static_cast<std::uint64_t>(d.Cn.NoPoli));
    const std::int32_t np = polilineas_legibles(d);
    for (std::int32_t c = 1; c <= np; ++c) {
        const udt_Conexion& cn = d.Cn.Cn[static_cast<std::size_t>(c)];
        h = mezcla(h, static_cast<std::uint64_t>(static_cast<std::uint32_t>(cn.nVer)) << 32 |
                          static_cast<std::uint32_t>(cn.Capa));
        for (std::int32_t k = 0; k <= cn.Ver.UBound(); ++k)
            h = mezcla(h, static_cast<std::uint32_t>(cn.Ver[static_cast<std::size_t>(k)]));
    }
    return h;
}

// ---- The index ----

namespace {

// The pieces of polyline c as the build numbers them, with their boxes;
// `daño` how many come before the scan meets damage (-1 none), `fin` whether
// the polyline ends the gathering.
void piezas_de(const t_Dibujo_Actual& d, std::int32_t c, std::int32_t n, std::vector<Indice_Polilineas::Nueva>& out,
               std::int32_t& daño, bool& fin) {
    out.clear();
    daño = -1;
    const udt_Conexion& cn = d.Cn.Cn[static_cast<std::size_t>(c)];
    const std::int32_t t = tipo_de(cn);
    const auto tipo = static_cast<std::int16_t>(std::clamp(t, -32768, 32767));
    const bool corta = cn.nVer < 2 || nver(cn) < 2;
    const bool capa_fuera_j = cn.Capa > d.Cp.nocap || cn.Capa < 0;
    fin = capa_fuera_j || corta;
    const auto daña = [&] {
        if (daño < 0) daño = static_cast<std::int32_t>(out.size());
    };
    if (fin) {
        daña();
        return;
    }
    // Layer 0 holds no polylines: the pick passes over them (flagged),
    // the gathering takes them.
    const bool solo_juntas = cn.Capa == 0;
    if (solo_juntas) daña();
    if (es_curva(t)) {
        double cx = 0, cy = 0, r = 0;
        if (!circulo(d, cn, n, cx, cy, r)) {
            daña();
            if (t == 3) return;
        } else if (t != 3 || !solo_juntas) {
            const Uso u = t == 3 ? Uso::Solo_Cercana : (solo_juntas ? Uso::Solo_Juntas : Uso::Ambas);
            out.push_back({{c, 0, u, tipo}, {cx - r, cy - r, cx + r, cy + r}});
        }
        if (t != 3) return;
    }
    // Straight segments (for a three-point arc, its chords serve the
    // gathering only).
    const Uso uso = (t == 3 || solo_juntas) ? Uso::Solo_Juntas : Uso::Ambas;
    const std::int32_t nv = nver(cn);
    for (std::int32_t k = 2; k <= nv; ++k) {
        const std::int32_t a = cn.Ver[static_cast<std::size_t>(k - 1)], b = cn.Ver[static_cast<std::size_t>(k)];
        if (!punto_ok(d, a, n) || !punto_ok(d, b, n)) {
            if (uso != Uso::Solo_Juntas) daña();
            break;
        }
        if (X_(d, a) == X_(d, b) && Y_(d, a) == Y_(d, b)) continue;  // zero length: never a hit
        out.push_back({{c, k, uso, tipo},
                       {std::min(X_(d, a), X_(d, b)), std::min(Y_(d, a), Y_(d, b)), std::max(X_(d, a), X_(d, b)),
                        std::max(Y_(d, a), Y_(d, b))}});
    }
}

// Everything polyline c's pieces depend on: its counts, layer (and whether
// the layer list holds it), type and vertices, and where each vertex lies
// or that it names no point. Odd, so 0 stands for no polyline.

// A vertex into a fingerprint: its number and place, or its number alone
// when it names no point.
std::uint64_t mezcla_vertice(std::uint64_t h, const t_Dibujo_Actual& d, std::int32_t v, std::int32_t n) {
    if (!punto_ok(d, v, n)) return mezcla(h, 0xA5A5A5A5ull ^ static_cast<std::uint32_t>(v));
    h = mezcla(h, bits(X_(d, v)) ^ static_cast<std::uint32_t>(v));
    return mezcla(h, bits(Y_(d, v)));
}

std::uint64_t huella_pol(const t_Dibujo_Actual& d, std::int32_t c, std::int32_t n) {
    const udt_Conexion& cn = d.Cn.Cn[static_cast<std::size_t>(c)];
    std::uint64_t h = mezcla(static_cast<std::uint64_t>(static_cast<std::uint32_t>(cn.nVer)) << 32 |
                                 static_cast<std::uint32_t>(cn.Capa),
                             static_cast<std::uint64_t>(static_cast<std::uint32_t>(cn.Ver.UBound())) << 1 |
                                 (cn.Capa > d.Cp.nocap ? 1u : 0u));
    const std::int32_t nv = nver(cn);
    if (cn.Ver.UBound() >= 0) h = mezcla(h, static_cast<std::uint32_t>(cn.Ver[0]));
    for (std::int32_t k = 1; k <= nv; ++k) {
        h = mezcla_vertice(h, d, cn.Ver[static_cast<std::size_t>(k)], n);
    }
    h ^= h >> 31;
    h *= 0xBF58476D1CE4E5B9ull;
    h ^= h >> 29;
    return h | 1;
}

// A long polyline's blocks: block b holds the segments k0..k1 (k the
// segment's second vertex), reading the vertices k0 - 1..k1.
constexpr std::int32_t B = Indice_Polilineas::Bloque;
std::size_t bloques_de(std::int32_t nv) { return nv < 2 ? 0 : static_cast<std::size_t>((nv - 1 + B - 1) / B); }
std::int32_t k0_de(std::size_t b) { return 2 + static_cast<std::int32_t>(b) * B; }
std::int32_t k1_de(std::size_t b, std::int32_t nv) { return std::min(nv, 1 + (static_cast<std::int32_t>(b) + 1) * B); }

bool es_larga(const udt_Conexion& cn) { return !es_curva(tipo_de(cn)) && nver(cn) > 2 * B + 1; }

// What a long polyline's pieces depend on besides its vertices: counts,
// layer (and whether the list holds it) and type.
std::uint64_t forma_pol(const t_Dibujo_Actual& d, const udt_Conexion& cn) {
    std::uint64_t h = mezcla(static_cast<std::uint64_t>(static_cast<std::uint32_t>(cn.nVer)) << 32 |
                                 static_cast<std::uint32_t>(cn.Capa),
                             static_cast<std::uint64_t>(static_cast<std::uint32_t>(cn.Ver.UBound())) << 1 |
                                 (cn.Capa > d.Cp.nocap ? 1u : 0u));
    return mezcla(h, static_cast<std::uint32_t>(tipo_de(cn)));
}

// The vertices of block b and where each lies (or that it names no point).
std::uint64_t huella_bloque(const t_Dibujo_Actual& d, const udt_Conexion& cn, std::size_t b, std::int32_t n) {
    std::uint64_t h = 0x51ED270B27A5ull + b;
    for (std::int32_t k = k0_de(b) - 1, hasta = k1_de(b, nver(cn)); k <= hasta; ++k) {
        h = mezcla_vertice(h, d, cn.Ver[static_cast<std::size_t>(k)], n);
    }
    return h;
}

}  // namespace

void Indice_Polilineas::Actualiza(const t_Dibujo_Actual& d) {
    ++consultas_;
    const Firma f{d.Pt.nPtos, d.Cn.NoPoli, d.Cp.nocap, d.Pt.X.data(), d.Pt.Y.data(), d.Cn.Cn.data()};
    if (construcciones_ > 0 && !comprobar_ && f == firma_) return;
    // The polylines the idle turns already compared count, when compared
    // on this drawing.
    Parcial p = std::move(parcial_);
    parcial_ = Parcial{};
    if (p.hechos == 0 || !(p.firma == f)) empieza(p, f);
    firma_ = f;
    comprobar_ = false;
    if (construcciones_ > 0) {
        compara(d, p, SIZE_MAX);
        if (!p.excede) {
            aplica(d, p);
            return;
        }
    }
    construye(d);
}

bool Indice_Polilineas::Comprueba_Parte(const t_Dibujo_Actual& d, std::size_t vertices) {
    // Nothing built is nothing to check; without an Invalida the check is
    // the counts and storage.
    if (construcciones_ == 0) return true;
    if (!comprobar_) {
        Actualiza(d);
        return true;
    }
    const Firma f{d.Pt.nPtos, d.Cn.NoPoli, d.Cp.nocap, d.Pt.X.data(), d.Pt.Y.data(), d.Cn.Cn.data()};
    if (parcial_.hechos == 0 || !(parcial_.firma == f)) empieza(parcial_, f);
    // Past the limit the index is built again, at once: nothing more to compare.
    if (!parcial_.excede) compara(d, parcial_, std::max<std::size_t>(vertices, 1));
    if (!parcial_.excede && parcial_.hechos < polilineas_a_comparar(d)) return false;
    Actualiza(d);
    return true;
}

// The polylines of the drawing and those the index last followed, which may be gone.
std::int32_t Indice_Polilineas::polilineas_a_comparar(const t_Dibujo_Actual& d) const {
    return std::max(polilineas_legibles(d), Polilineas());
}

void Indice_Polilineas::empieza(Parcial& p, const Firma& f) const {
    p = Parcial{};
    p.firma = f;
    p.nuevas_tras = piezas_nuevas_;
}

void Indice_Polilineas::construye(const t_Dibujo_Actual& d) {
    ++construcciones_;
    piezas.clear();
    primera.assign(1, 0);
    nuevas.clear();
    piezas_nuevas_ = 0;
    std::vector<Caja_Plana> cajas;
    const std::int32_t n = Puntos_Legibles(d);
    const std::int32_t np = polilineas_legibles(d);
    estado_.assign(static_cast<std::size_t>(np) + 1, Estado_Pol{});
    largas_.clear();
    std::vector<Nueva> suyas;
    for (std::int32_t c = 1; c <= np; ++c) {
        primera.push_back(static_cast<std::int32_t>(piezas.size()));
        Estado_Pol& e = estado_[static_cast<std::size_t>(c)];
        piezas_de(d, c, n, suyas, e.daño, e.fin);
        e.huella = huella_pol(d, c, n);
        for (const Nueva& p : suyas) piezas.push_back(p.p), cajas.push_back(p.caja);
        const udt_Conexion& cn = d.Cn.Cn[static_cast<std::size_t>(c)];
        if (e.daño < 0 && !e.fin && es_larga(cn)) {
            Larga& l = largas_[c];
            l.forma = forma_pol(d, cn);
            l.bloques.resize(bloques_de(nver(cn)));
            for (std::size_t b = 0; b < l.bloques.size(); ++b) l.bloques[b] = huella_bloque(d, cn, b, n);
            l.fuera.assign(l.bloques.size(), 0);
        }
    }
    primera.push_back(static_cast<std::int32_t>(piezas.size()));
    apartada_.assign(piezas.size(), 0);
    arbol.Construye(cajas);
    Total_Vertices = 0;
    for (std::int32_t c = 1; c <= np; ++c) Total_Vertices += std::max(0, d.Cn.Cn[static_cast<std::size_t>(c)].nVer);
    resume();
}

// The next polylines, up to `vertices` of them read (at least one), against
// their state as followed.
void Indice_Polilineas::compara(const t_Dibujo_Actual& d, Parcial& p, std::size_t vertices) const {
    if (p.excede) return;  // built again anyway
    const std::int32_t n = Puntos_Legibles(d);
    const std::int32_t np = polilineas_legibles(d);
    const std::int32_t antes = Polilineas();
    // The edits stay on the short list every query scans: a few thousand
    // pieces at most.
    const std::size_t tope = std::clamp<std::size_t>(piezas.size() / 4, 64, 4096);
    std::size_t leidos = 0;
    for (std::int32_t c = p.hechos + 1, hasta = std::max(np, antes); c <= hasta && leidos < vertices; ++c) {
        p.hechos = c;
        if (c <= np) {
            const std::int32_t nv = std::max(0, d.Cn.Cn[static_cast<std::size_t>(c)].nVer);
            p.total += nv;
            leidos += static_cast<std::size_t>(nv) + 1;
        }
        const std::uint64_t h = c <= np ? huella_pol(d, c, n) : 0;
        const std::uint64_t era = c <= antes ? estado_[static_cast<std::size_t>(c)].huella : 0;
        if (h == era) continue;
        Cambio cambio;
        cambio.c = c, cambio.h = h;
        // A polyline changed again gives its earlier list back; every change
        // counts one besides its pieces.
        const auto ya = nuevas.find(c);
        if (ya != nuevas.end()) p.nuevas_tras -= ya->second.size() + 1;
        if (h && c <= antes && por_bloques(d, n, cambio)) p.nuevas_tras += cambio.piezas.size() + 1;
        else if (h) p.nuevas_tras += nver(d.Cn.Cn[static_cast<std::size_t>(c)]) + 1;
        else p.nuevas_tras += 1;
        if (p.nuevas_tras > tope) {
            p.excede = true;
            p.cambios = {};
            return;
        }
        p.cambios.push_back(std::move(cambio));
    }
}

void Indice_Polilineas::aplica(const t_Dibujo_Actual& d, Parcial& p) {
    const std::int32_t n = Puntos_Legibles(d);
    const std::int32_t np = polilineas_legibles(d);
    Total_Vertices = p.total;
    if (p.cambios.empty()) return;
    estado_.resize(static_cast<std::size_t>(np) + 1);
    for (auto& cambio : p.cambios) {
        const std::int32_t c = cambio.c;
        auto& suyas = nuevas[c];
        if (cambio.parcial) {
            // Only the blocks that changed leave the tree; the polyline keeps its state.
            Larga& l = largas_[c];
            const std::int32_t nv = nver(d.Cn.Cn[static_cast<std::size_t>(c)]);
            for (std::size_t b = 0; b < l.fuera.size(); ++b)
                if (cambio.fuera[b] && !l.fuera[b]) aparta(c, k0_de(b), k1_de(b, nv));
            l.bloques = std::move(cambio.bloques);
            l.fuera = std::move(cambio.fuera);
            suyas = std::move(cambio.piezas);
            estado_[static_cast<std::size_t>(c)].huella = cambio.h;
            continue;
        }
        largas_.erase(c);
        aparta(c, 0, std::numeric_limits<std::int32_t>::max());
        if (!cambio.h) {
            suyas.clear();  // gone: nothing of it answers
            continue;
        }
        Estado_Pol& e = estado_[static_cast<std::size_t>(c)];
        piezas_de(d, c, n, suyas, e.daño, e.fin);
        e.huella = cambio.h;
    }
    piezas_nuevas_ = 0;
    for (const auto& [c, suyas] : nuevas) piezas_nuevas_ += suyas.size() + 1;
    ++actualizaciones_;
    resume();
}

// A long polyline as built whose points only moved (its form the same, no
// vertex naming no point in a block that changed): the blocks that changed
// join those already off the tree, and the pieces of all of them are made
// as the build makes them. False when the whole polyline must be followed.
bool Indice_Polilineas::por_bloques(const t_Dibujo_Actual& d, std::int32_t n, Cambio& cambio) const {
    const auto it = largas_.find(cambio.c);
    if (it == largas_.end()) return false;
    const Larga& l = it->second;
    const udt_Conexion& cn = d.Cn.Cn[static_cast<std::size_t>(cambio.c)];
    if (forma_pol(d, cn) != l.forma) return false;
    const std::int32_t nv = nver(cn);
    if (bloques_de(nv) != l.bloques.size()) return false;
    cambio.bloques.resize(l.bloques.size());
    cambio.fuera = l.fuera;
    for (std::size_t b = 0; b < l.bloques.size(); ++b) {
        cambio.bloques[b] = huella_bloque(d, cn, b, n);
        if (cambio.bloques[b] != l.bloques[b]) cambio.fuera[b] = 1;
    }
    const auto tipo = static_cast<std::int16_t>(std::clamp(tipo_de(cn), -32768, 32767));
    for (std::size_t b = 0; b < l.bloques.size(); ++b) {
        if (!cambio.fuera[b]) continue;
        for (std::int32_t k = k0_de(b), hasta = k1_de(b, nv); k <= hasta; ++k) {
            const std::int32_t a = cn.Ver[static_cast<std::size_t>(k - 1)], e = cn.Ver[static_cast<std::size_t>(k)];
            if (!punto_ok(d, a, n) || !punto_ok(d, e, n)) return false;  // damage: the polyline's state changes
            if (X_(d, a) == X_(d, e) && Y_(d, a) == Y_(d, e)) continue;  // zero length: never a hit
            cambio.piezas.push_back({{cambio.c, k, Uso::Ambas, tipo},
                                     {std::min(X_(d, a), X_(d, e)), std::min(Y_(d, a), Y_(d, e)),
                                      std::max(X_(d, a), X_(d, e)), std::max(Y_(d, a), Y_(d, e))}});
        }
    }
    cambio.parcial = true;
    return true;
}

// Sets aside the tree pieces of polyline c whose segment end lies in k0..k1.
void Indice_Polilineas::aparta(std::int32_t c, std::int32_t k0, std::int32_t k1) {
    if (c < 1 || static_cast<std::size_t>(c) + 1 >= primera.size()) return;  // not in the tree
    const auto desde = piezas.begin() + primera[static_cast<std::size_t>(c)];
    const auto hasta = piezas.begin() + primera[static_cast<std::size_t>(c) + 1];
    auto i = std::lower_bound(desde, hasta, k0, [](const Pieza& p, std::int32_t k) { return p.k < k; });
    for (; i != hasta && i->k <= k1; ++i) apartada_[static_cast<std::size_t>(i - piezas.begin())] = 1;
}

// The drawing-wide figures from the per-polyline state.
void Indice_Polilineas::resume() {
    Daño_Pol = -1, Daño_Pieza = 0, Fin_Juntas = -1;
    for (std::size_t c = 1; c < estado_.size(); ++c) {
        const Estado_Pol& e = estado_[c];
        if (Daño_Pol < 0 && e.daño >= 0) Daño_Pol = static_cast<std::int32_t>(c), Daño_Pieza = e.daño;
        if (Fin_Juntas < 0 && e.fin) Fin_Juntas = static_cast<std::int32_t>(c);
        if (Daño_Pol >= 0 && Fin_Juntas >= 0) break;
    }
}

Indice_Polilineas& indice_polilineas() {
    static Indice_Polilineas ix;
    return ix;
}

namespace {
// A box test a hair wider than T: the exact test decides.
double margen(const Consulta_Pol& q) { return q.T * (1 + 1e-9) + 1e-9 * (std::fabs(q.X) + std::fabs(q.Y)); }
}  // namespace

Pol_Hallada Polilinea_Primera(const t_Dibujo_Actual& d, const Indice_Polilineas& ix, const Consulta_Pol& q) {
    Pol_Hallada r;
    std::int32_t desde = 1, m = 0;  // the polyline the search goes on from
    const bool cicla = q.Juntas_N > 1;
    const double mg = margen(q);
    const auto acepta = [&](const Pieza& p) {
        if (p.uso == Uso::Solo_Juntas || !legible(d, p)) return false;
        if (!capa_encendida(d, d.Cn.Cn[static_cast<std::size_t>(p.c)].Capa)) return false;
        if (q.En_3D && es_curva(p.tipo)) return false;
        std::int32_t kk = 0;
        return toca_cercana(d, p, q, kk);
    };
    while (true) {
        const std::int32_t e = ix.arbol.Primero(q.X, q.Y, mg, ix.Primera_Pieza(desde), [&](std::int32_t id) {
            return !ix.Apartada(id) && acepta(ix.piezas[static_cast<std::size_t>(id)]);
        });
        const Pieza* p = e >= 0 ? &ix.piezas[static_cast<std::size_t>(e)] : nullptr;
        std::int32_t j = p ? e - ix.primera[static_cast<std::size_t>(p->c)] : 0;
        // The pieces changed since the build, in order, up to the tree's hit
        // (a long polyline may have both: its segments in order decide).
        for (auto it = ix.nuevas.lower_bound(desde); it != ix.nuevas.end() && (!p || it->first <= p->c); ++it) {
            const auto& suyas = it->second;
            const auto hit = std::find_if(suyas.begin(), suyas.end(), [&](const Indice_Polilineas::Nueva& n) {
                const Caja_Plana& c = n.caja;
                return !(q.X < c.x0 - mg || q.X > c.x1 + mg || q.Y < c.y0 - mg || q.Y > c.y1 + mg) && acepta(n.p);
            });
            if (hit == suyas.end()) continue;
            if (p && it->first == p->c && hit->p.k > p->k) break;
            p = &hit->p;
            j = static_cast<std::int32_t>(hit - suyas.begin());
            break;
        }
        if (!p) break;
        std::int32_t k = 0;
        toca_cercana(d, *p, q, k);
        if (p->k != 0) {
            ++m;
            if (cicla && m < q.Juntas_Pos) {
                desde = p->c + 1;
                continue;
            }
        }
        r.N = p->c;
        r.k = k;
        r.Dañada = ix.Dañada_Hasta(p->c, j);
        return r;
    }
    r.Dañada = ix.Daño_Pol >= 0;
    return r;
}

Pol_Hallada Polilinea_Primera_Barrido(const t_Dibujo_Actual& d, const Consulta_Pol& q) {
    Pol_Hallada r;
    const std::int32_t n = Puntos_Legibles(d);
    const std::int32_t np = polilineas_legibles(d);
    std::int32_t m = 0;
    for (std::int32_t i = 1; i <= np; ++i) {
        const udt_Conexion& cn = d.Cn.Cn[static_cast<std::size_t>(i)];
        if (cn.nVer < 2 || nver(cn) < 2 || cn.Capa < 1 || cn.Capa > d.Cp.nocap) {
            r.Dañada = true;
            continue;
        }
        const std::int32_t t = tipo_de(cn);
        if ((q.En_3D && es_curva(t)) || !capa_encendida(d, cn.Capa)) continue;
        if (es_curva(t)) {
            double cx = 0, cy = 0, R = 0;
            if (!circulo(d, cn, n, cx, cy, R)) {
                r.Dañada = true;
                continue;
            }
            std::int32_t k = 0;
            if (toca_cercana(d, {i, 0, Uso::Ambas, static_cast<std::int16_t>(t)}, q, k)) {
                r.N = i, r.k = k;
                return r;
            }
            continue;
        }
        for (std::int32_t k = 2; k <= nver(cn); ++k) {
            const std::int32_t a = cn.Ver[static_cast<std::size_t>(k - 1)], b = cn.Ver[static_cast<std::size_t>(k)];
            if (!punto_ok(d, a, n) || !punto_ok(d, b, n)) {
                r.Dañada = true;
                break;
            }
            if (X_(d, a) == X_(d, b) && Y_(d, a) == Y_(d, b)) continue;
            if (!Punto_Cerca_Segmento(q.X, q.Y, X_(d, a), Y_(d, a), X_(d, b), Y_(d, b), q.T)) continue;
            ++m;
            if (q.Juntas_N > 1 && m < q.Juntas_Pos) break;
            r.N = i, r.k = k;
            return r;
        }
    }
    return r;
}

Juntas Polilineas_Juntas(const t_Dibujo_Actual& d, const Indice_Polilineas& ix, const Consulta_Pol& q) {
    Juntas j;
    std::vector<char> visto(std::max(static_cast<std::size_t>(std::max(ix.Polilineas(), 0)), ix.primera.size()) + 2, 0);
    const auto toma = [&](const Pieza& p) {
        if (p.uso == Uso::Solo_Cercana || visto[static_cast<std::size_t>(p.c)]) return;
        if ((ix.Fin_Juntas > 0 && p.c >= ix.Fin_Juntas) || !legible(d, p)) return;
        if (!capa_encendida(d, d.Cn.Cn[static_cast<std::size_t>(p.c)].Capa)) return;
        if (q.En_3D && es_curva(p.tipo)) return;
        if (!toca_juntas(d, p, q)) return;
        visto[static_cast<std::size_t>(p.c)] = 1;
        j.pols.push_back(p.c);
    };
    const double mg = margen(q);
    ix.arbol.Todos(q.X, q.Y, mg, [&](std::int32_t id) {
        if (!ix.Apartada(id)) toma(ix.piezas[static_cast<std::size_t>(id)]);
    });
    for (const auto& [c, suyas] : ix.nuevas)
        for (const auto& n : suyas)
            if (!(q.X < n.caja.x0 - mg || q.X > n.caja.x1 + mg || q.Y < n.caja.y0 - mg || q.Y > n.caja.y1 + mg))
                toma(n.p);
    std::sort(j.pols.begin(), j.pols.end());
    j.fin_temprano = ix.Fin_Juntas > 0;
    j.fin = std::max(ix.Fin_Juntas, 0);
    return j;
}

Juntas Polilineas_Juntas_Barrido(const t_Dibujo_Actual& d, const Consulta_Pol& q) {
    Juntas j;
    const std::int32_t n = Puntos_Legibles(d);
    const std::int32_t np = polilineas_legibles(d);
    for (std::int32_t i = 1; i <= np; ++i) {
        const udt_Conexion& cn = d.Cn.Cn[static_cast<std::size_t>(i)];
        if (cn.Capa > d.Cp.nocap || cn.Capa < 0 || cn.nVer < 2 || nver(cn) < 2) {
            j.fin_temprano = true;
            j.fin = i;
            return j;
        }
        const std::int32_t t = tipo_de(cn);
        if (!capa_encendida(d, cn.Capa) || (q.En_3D && es_curva(t))) continue;
        if (es_circulo(t)) {
            double cx = 0, cy = 0, R = 0;
            if (circulo(d, cn, n, cx, cy, R) && std::hypot(q.X - cx, q.Y - cy) - R <= q.T) j.pols.push_back(i);
            continue;
        }
        for (std::int32_t k = 2; k <= nver(cn); ++k) {
            const std::int32_t a = cn.Ver[static_cast<std::size_t>(k - 1)], b = cn.Ver[static_cast<std::size_t>(k)];
            if (!punto_ok(d, a, n) || !punto_ok(d, b, n)) break;
            if (X_(d, a) == X_(d, b) && Y_(d, a) == Y_(d, b)) continue;
            if (Punto_Cerca_Segmento(q.X, q.Y, X_(d, a), Y_(d, a), X_(d, b), Y_(d, b), q.T)) {
                j.pols.push_back(i);
                break;
            }
        }
    }
    return j;
}

// ---- As the main window runs them ----

namespace {

bool en_3d() { return Vista_3D.Activa || Estado_Vista.Vista_3D; }

void registra(const std::string& texto, std::exception_ptr e) {
    Registro_Busqueda(mensaje_de_error(texto, error_de(e)));
}

// Pol_Total_Vertices, read without the index.
std::int64_t vertices_totales(const t_Dibujo_Actual& d) {
    std::int64_t t = 0;
    const std::int32_t np = polilineas_legibles(d);
    for (std::int32_t c = 1; c <= np; ++c) t += std::max(0, d.Cn.Cn[static_cast<std::size_t>(c)].nVer);
    return t;
}

Consulta_Pol consulta(double X, double Y) {
    Consulta_Pol q;
    q.X = X, q.Y = Y;
    q.T = 3 * Dibujo_Actual.Zm.EE;
    q.En_3D = en_3d();
    return q;
}

}  // namespace

void Polilinea_juntas(double& X, double& Y, std::int32_t& N) {
    auto& st = vlm::ordenes::interaccion();
    N = 0;
    try {
        const auto& d = Dibujo_Actual;
        if (d.Pols.DibujaPol == 0) return;
        st.Pols_Cerca.assign(static_cast<std::size_t>(std::max(0, d.Cn.NoPoli)) + 1, 0);
        if (Estado_Orden.Parar_Busqueda == 1) return;
        // The 3D view is searched as it is shown, on the lent projection;
        // the box tree holds plan coordinates, so the plain scan answers.
        vlm::render::Proyeccion_Prestada en_3d(vlm::render::Prestamo::Posiciones);
        Juntas j;
        if (Vista_3D.ON) {
            j = Polilineas_Juntas_Barrido(d, consulta(X, Y));
        } else {
            auto& ix = indice_polilineas();
            ix.Actualiza(d);
            j = Polilineas_Juntas(d, ix, consulta(X, Y));
        }
        if (j.fin > 0 && j.fin <= d.Cn.Cn.UBound()) {
            // The short polyline that ends the gathering is repaired later,
            // never under a running command.
            const auto& cn = d.Cn.Cn[static_cast<std::size_t>(j.fin)];
            if (cn.nVer < 2) vlm::Marca_Pon(vlm::Marca_Polis);
        }
        const auto cuenta = static_cast<std::int32_t>(j.pols.size());
        for (std::int32_t i = 0; i < cuenta; ++i) st.Pols_Cerca[static_cast<std::size_t>(i) + 1] = j.pols[i];
        if (j.fin_temprano) return;
        st.Pols_Cerca_N = cuenta;
        if (cuenta == 0 || st.Pols_Cerca_i > cuenta) st.Pols_Cerca_i = 1;
        st.Pols_Cerca.resize(static_cast<std::size_t>(cuenta) + 1);
        N = cuenta > 1 ? cuenta : 0;
    } catch (...) {
        N = 0;
        registra("Polilinea_juntas + - Error nº ", std::current_exception());
    }
}

void Polilinea_cercana(double& X, double& Y, std::int32_t& N, std::int32_t& K) {
    auto& st = vlm::ordenes::interaccion();
    auto& eo = Estado_Orden;
    // Every ending clears the running flag: a failure must not stop the snap.
    struct Fin {
        ~Fin() { Estado_Orden.Buscando_Cercano = false; }
    } fin;
    std::string paso = "1";
    try {
        auto& d = Dibujo_Actual;
        if (d.Pols.DibujaPol == 0) return;
        if (d.Cn.NoPoli < 1) {
            N = 0;
            return;
        }
        if (d.Cn.Cn.UBound() < d.Cn.NoPoli) {
            vlm::Marca_Pon(vlm::Marca_Polis);
            return;
        }
        paso = "2";
        eo.Buscando_Cercano = true;
        // The 3D view is searched as it is shown: the projection is lent to
        // the point arrays until this returns or fails. The box tree holds
        // plan coordinates, so the plain scan answers there: the lend
        // projects every point anyway, so the scan keeps the pick's order of
        // cost, while a tree on the projection would be rebuilt at every turn.
        vlm::render::Proyeccion_Prestada en_3d(vlm::render::Prestamo::Posiciones);
        const bool proyectado = Vista_3D.ON;
        auto& ix = indice_polilineas();
        if (!proyectado) ix.Actualiza(d);
        st.Pols_Cerca_N = 0;
        const std::int64_t total = proyectado ? vertices_totales(d) : ix.Total_Vertices;
        if (total < 2000 && d.Cn.NoPoli < 500) {
            std::int32_t nj = 0;
            Polilinea_juntas(X, Y, nj);
            st.Pols_Cerca_N = nj;
        }
        paso = "3";
        if (d.Capa_Actual > d.Cp.nocap || d.Capa_Actual < 0) d.Capa_Actual = static_cast<std::int16_t>(d.Cp.nocap);
        if (st.Pol_Encontrada > d.Cn.NoPoli) st.Pol_Cercana = 1;
        if (eo.Parar_Busqueda == 1) return;
        Consulta_Pol q = consulta(X, Y);
        q.Juntas_N = st.Pols_Cerca_N;
        q.Juntas_Pos = st.Pols_Cerca_i;
        paso = "4";
        const Pol_Hallada h = proyectado ? Polilinea_Primera_Barrido(d, q) : Polilinea_Primera(d, ix, q);
        if (h.Dañada) vlm::Marca_Pon(vlm::Marca_Polis);
        auto& e = Pol_Cercana_Estado;
        if (h.N > 0) {
            paso = "5";
            const udt_Conexion& cn = d.Cn.Cn[static_cast<std::size_t>(h.N)];
            e.Seg_Vert1 = h.k - 1;
            e.Seg_Vert2 = h.k;
            e.Seg_Pto1 = ver(cn, h.k - 1);
            e.Seg_Pto2 = ver(cn, h.k);
            e.Seg_Clic[0] = X;
            e.Seg_Clic[1] = Y;
            if (st.Pol_Resaltada != h.N) {
                Polilinea_Señala(st.Pol_Resaltada, 0, 0);
                Polilinea_Señala(h.N, 0, 0);
            }
            st.Pol_Resaltada = h.N;
            N = h.N;
            K = h.k - 1;
            st.Pol_Encontrada = h.N;
            return;
        }
        paso = "6";
        Polilinea_Señala(st.Pol_Resaltada, 0, 0);
        st.Pol_Resaltada = 0;
        N = 0;
        st.Pols_Cerca_i = 1;
        // A position on the projection names no plan place: the commands
        // that read this spot keep the last plan one.
        if (!proyectado) {
            e.Pto_Sin_Polilinea[0] = X;
            e.Pto_Sin_Polilinea[1] = Y;
        }
    } catch (...) {
        registra("Polilinea_cercana en " + paso + " - Error nº ", std::current_exception());
    }
}

}  // namespace vlm::cercania
