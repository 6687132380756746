#include "app/commands/perfiles/cortes_solidos.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "app/commands/motor/estado_interaccion.h"
#include "app/core/model/estado.h"
#include "app/core/util/ayudas.h"
#include "app/core/util/topografia.h"
#include "app/terrain/mdt.h"
#include "common/errores.h"
#include "app/core/servicios/reinicio.h"

namespace vlm::perfiles {

namespace {

constexpr std::int32_t kSolido = -71;

Revit_Longitudinal_t g_longitudinal;

bool punto(std::int32_t k) {
    const auto& p = Dibujo_Actual.Pt;
    return k >= 1 && k <= p.nPtos && k <= p.X.UBound() && k <= p.Y.UBound() && k <= p.z.UBound();
}

// The layer of a polyline when it is a solid on a layer that is on, else -1.
std::int32_t capa_de_solido(std::int32_t i) {
    const auto& c = Dibujo_Actual.Cn;
    const auto& cp = Dibujo_Actual.Cp;
    if (i < 1 || i > c.NoPoli || i > c.Cn.UBound()) return -1;
    const udt_Conexion& s = c.Cn[static_cast<std::size_t>(i)];
    if (s.Ver.UBound() < 0 || s.Ver[0] != kSolido) return -1;
    if (s.Capa < 0 || s.Capa > cp.nocap || s.Capa > cp.Capas.UBound()) return -1;
    return es_cierto(cp.Capas[static_cast<std::size_t>(s.Capa)].activa) ? s.Capa : -1;
}

// The segments found so far; sized to what they hold, never to a guess.
struct Segmentos {
    std::vector<double> x1{0}, y1{0}, x2{0}, y2{0};
    std::vector<std::int32_t> col{0}, cap{0};
    void añade(double a, double b, double c, double d, std::int32_t color, std::int32_t capa) {
        x1.push_back(a), y1.push_back(b), x2.push_back(c), y2.push_back(d);
        col.push_back(color), cap.push_back(capa);
    }
    void vuelca(T_Perfiles& Pf) const {
        Pf.Lin = static_cast<std::int32_t>(x1.size()) - 1;
        Pf.X1.assign(x1), Pf.Y1.assign(y1), Pf.X2.assign(x2), Pf.Y2.assign(y2);
        Pf.Col.assign(col), Pf.Cap.assign(cap);
    }
};

// The crossings of one solid, as (key distance, height) from element 1.
struct Cruces {
    VArray<double> D, Z;
    std::int32_t n = 0;
    Cruces() { D.ReDim(0), Z.ReDim(0); }
    void añade(double d, double z) {
        ++n;
        D.push_back(d);
        Z.push_back(z);
    }
    // Sorted by key, repeats within 0.001 dropped: a line through a vertex
    // of the outline meets both edges there and counts once.
    void ordena() { Perfil_Ordena_sin_Repetir(n, D, Z, false); }
};

// Every solid edge A-B of solid s in turn, with the heights of its ends.
template <class F>
void aristas(std::int32_t s, F&& f) {
    const udt_Conexion& c = Dibujo_Actual.Cn.Cn[static_cast<std::size_t>(s)];
    const auto& p = Dibujo_Actual.Pt;
    const std::int32_t n = std::min(c.nVer, c.Ver.UBound());
    for (std::int32_t k = 2; k <= n; ++k) {
        const std::int32_t a = c.Ver[static_cast<std::size_t>(k - 1)], b = c.Ver[static_cast<std::size_t>(k)];
        if (!punto(a) || !punto(b)) continue;
        const auto ia = static_cast<std::size_t>(a), ib = static_cast<std::size_t>(b);
        f(p.X[ia], p.Y[ia], p.z[ia], p.X[ib], p.Y[ib], p.z[ib]);
    }
}

// P where the section or axis segment C-D meets the solid edge A-B, within
// 0.01 m of both, and the height there along the edge.
bool cruce(double cx, double cy, double dx, double dy, double ax, double ay, double az, double bx, double by,
           double bz, double& px, double& py, double& h) {
    bool hay = false, toca = false;
    Interseccion_Segmentos_Dentro(cx, cy, dx, dy, ax, ay, bx, by, px, py, hay, toca);
    if (hay) h = Cota_Interpola_Segmento(ax, ay, az, bx, by, bz, px, py);
    return hay;
}

template <class Emparejar>
void recorre_solidos(std::int32_t excepto, Segmentos& seg, const std::function<void(std::int32_t, Cruces&)>& corta,
                     Emparejar&& empareja) {
    const auto& cp = Dibujo_Actual.Cp;
    for (std::int32_t s = 1; s <= Dibujo_Actual.Cn.NoPoli; ++s) {
        if (s == excepto) continue;
        const std::int32_t capa = capa_de_solido(s);
        if (capa < 0) continue;
        Cruces c;
        corta(s, c);
        c.ordena();
        const std::int32_t color = cp.Capas[static_cast<std::size_t>(capa)].Color;
        // Pairs in order; an odd last crossing (an open outline) is dropped.
        for (std::int32_t k = 1; k + 1 <= c.n; k += 2) empareja(c, k, color, capa);
    }
}

}  // namespace

Revit_Longitudinal_t& Revit_Longitudinal() { return g_longitudinal; }
void Revit_Longitudinal_Reinicia() { g_longitudinal = {}; }

namespace {
const bool reinicio_registrado = vlm::Reinicio_Registra(&Revit_Longitudinal_Reinicia);
}  // namespace

bool Hay_Solidos() {
    std::int32_t primero = 0;
    return Poli_Tipo_Hay(kSolido, primero);
}

bool Cortes_Solidos_Linea(T_Perfiles& Pf, double x1, double y1, double x2, double y2) {
    std::int32_t primero = 0;
    if (!Poli_Tipo_Hay(kSolido, primero)) return false;
    Segmentos seg;
    try {
        const double L = Distancia_2P(x1, y1, x2, y2);
        recorre_solidos(
            0, seg,
            [&](std::int32_t s, Cruces& c) {
                aristas(s, [&](double ax, double ay, double az, double bx, double by, double bz) {
                    double px = 0, py = 0, h = 0;
                    if (cruce(x1, y1, x2, y2, ax, ay, az, bx, by, bz, px, py, h))
                        c.añade(Distancia_2P(px, py, x2, y2), h);
                });
            },
            [&](const Cruces& c, std::int32_t k, std::int32_t color, std::int32_t capa) {
                const auto i = static_cast<std::size_t>(k);
                seg.añade(L - c.D[i], c.Z[i], L - c.D[i + 1], c.Z[i + 1], color, capa);
            });
    } catch (...) {
        seg.vuelca(Pf);
        throw;
    }
    seg.vuelca(Pf);
    return true;
}

}  // namespace vlm::perfiles

void Revit_Perfil_Rápido(T_Perfiles& Pf, bool UsarLinea) {
    vlm::Atrapa("Revit_Perfil_Rápido - Error nº ", [&] {
        // The section line is read, never written back: the user's pick
        // state stays as the user left it.
        const auto& d = vlm::ordenes::interaccion().Dos_Puntos;
        if (UsarLinea) vlm::perfiles::Cortes_Solidos_Linea(Pf, Pf.S.X1, Pf.S.Y1, Pf.S.X2, Pf.S.Y2);
        else vlm::perfiles::Cortes_Solidos_Linea(Pf, d.X1, d.Y1, d.X2, d.Y2);
    }, &vlm::informe_errores);
}

void Revit_Perfil_Longitud(std::int32_t& Eje, T_Perfiles& Pf) {
    using namespace vlm::perfiles;
    vlm::Atrapa("Revit_Perfil_Longitud - Error nº ", [&] {
        std::int32_t primero = 0;
        if (!Poli_Tipo_Hay(kSolido, primero)) return;
        auto& store = g_longitudinal;
        store.n = 0;
        const auto& cn = Dibujo_Actual.Cn;
        if (Eje < 1 || Eje > cn.NoPoli || Eje > cn.Cn.UBound())
            throw vlm::VbError(9, "Subíndice fuera del intervalo");
        const udt_Conexion& eje = cn.Cn[static_cast<std::size_t>(Eje)];
        if (eje.Ver.UBound() >= 0 && eje.Ver[0] == kSolido) return;
        // The axis vertices in plan, the unusable ones left out.
        std::vector<double> ex, ey;
        const auto& p = Dibujo_Actual.Pt;
        for (std::int32_t k = 1; k <= std::min(eje.nVer, eje.Ver.UBound()); ++k) {
            const std::int32_t v = eje.Ver[static_cast<std::size_t>(k)];
            if (!punto(v)) continue;
            ex.push_back(p.X[static_cast<std::size_t>(v)]);
            ey.push_back(p.Y[static_cast<std::size_t>(v)]);
        }
        Segmentos seg;
        auto guarda = [&] {
            seg.vuelca(Pf);
            store.n = Pf.Lin;
            store.X1 = Pf.X1, store.Y1 = Pf.Y1, store.X2 = Pf.X2, store.Y2 = Pf.Y2;
            store.Col = Pf.Col;
        };
        try {
            recorre_solidos(
                Eje, seg,
                [&](std::int32_t s, Cruces& c) {
                    aristas(s, [&](double ax, double ay, double az, double bx, double by, double bz) {
                        // Every axis segment is tried: one edge may cross the axis often.
                        double R = 0;
                        for (std::size_t k = 1; k < ex.size(); ++k) {
                            double px = 0, py = 0, h = 0;
                            if (cruce(ex[k - 1], ey[k - 1], ex[k], ey[k], ax, ay, az, bx, by, bz, px, py, h))
                                c.añade(R + Distancia_2P(ex[k - 1], ey[k - 1], px, py), h);
                            R += Distancia_2P(ex[k - 1], ey[k - 1], ex[k], ey[k]);
                        }
                    });
                },
                [&](const Cruces& c, std::int32_t k, std::int32_t color, std::int32_t capa) {
                    const auto i = static_cast<std::size_t>(k);
                    seg.añade(c.D[i], c.Z[i], c.D[i + 1], c.Z[i + 1], color, capa);
                });
        } catch (...) {
            guarda();
            throw;
        }
        guarda();
    }, &vlm::informe_errores);
}
