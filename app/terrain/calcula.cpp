// The terrain model build: the choice of method and the fast build, and
// the model's ordering, display switch and polygon cuts that it uses.
#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <memory>
#include <numeric>
#include <span>
#include <unordered_map>
#include <vector>

#include "app/core/model/borra.h"
#include "app/core/model/estado.h"
#include "app/core/model/limpieza.h"
#include "app/core/util/textos_valor.h"
#include "app/terrain/clasico.h"
#include "app/terrain/delaunay.h"
#include "app/terrain/interno.h"
#include "app/terrain/mdt.h"
#include "app/terrain/roturas.h"
#include "common/hilos.h"
#include "common/memoria_grande.h"
#include "libs/Vlm4_Geo/predicados.h"
#include "platform/dialogs/dialogos.h"
#include "platform/progress/progreso.h"

VBool Eliminar_Interiores = VFalse;

namespace vlm::terreno {
namespace {

using vlm::platform::dialogos;
namespace msg = vlm::platform::msg;

// The active points' heights i0+1..i1, in their order; `finitas` false
// when one is not a finite number (then the order of the points matters).
template <class Activo>
Cotas cotas_de(std::int32_t i0, std::int32_t i1, bool& finitas, const Activo& activo) {
    Cotas c;
    const auto& P = Dibujo_Actual.Pt;
    bool primero = true, primero0 = true;
    finitas = true;
    for (std::int32_t i = i0 + 1; i <= i1; ++i) {
        if (!activo(i)) continue;
        const double z = P.z[i];
        finitas = finitas && std::isfinite(z);
        ++c.activos;
        if (z == 0) ++c.en_cero;
        if (primero || z > c.maxZ) c.maxZ = z;
        if (primero || z < c.minZ) c.minZ = z;
        primero = false;
        if (z != 0 && (primero0 || z < c.minsin0)) {
            c.minsin0 = z;
            primero0 = false;
        }
    }
    return c;
}
template <class Activo>
Cotas cotas_activas_por(const Activo& activo) {
    const std::int32_t n = std::max(Dibujo_Actual.Pt.nPtos, 0);
    const int partes = partes_de(std::size_t(n));
    bool finitas = true;
    if (partes <= 1) return cotas_de(0, n, finitas, activo);
    // Ranges of points on threads, joined in order: the same values while
    // every height is finite.
    struct Tramo {
        Cotas c;
        bool finitas = true;
    };
    // On the kept workers: no thread is started for a pass this short.
    std::vector<Tramo> tr(static_cast<std::size_t>(partes));
    vlm::en_trozos(std::size_t(n), tr.size(), partes, [&](std::size_t i0, std::size_t i1, std::size_t p) {
        auto& t = tr[p];
        t.c = cotas_de(std::int32_t(i0), std::int32_t(i1), t.finitas, activo);
    });
    Cotas c;
    bool hay = false, hay0 = false;
    for (const Tramo& t : tr) {
        if (!t.finitas) return cotas_de(0, n, finitas, activo);
        if (t.c.activos == 0) continue;
        c.activos += t.c.activos;
        c.en_cero += t.c.en_cero;
        c.maxZ = hay ? std::max(c.maxZ, t.c.maxZ) : t.c.maxZ;
        c.minZ = hay ? std::min(c.minZ, t.c.minZ) : t.c.minZ;
        hay = true;
        // A range with no height but 0 keeps minsin0 at 0 and says nothing.
        if (t.c.activos > t.c.en_cero) {
            c.minsin0 = hay0 ? std::min(c.minsin0, t.c.minsin0) : t.c.minsin0;
            hay0 = true;
        }
    }
    return c;
}

}  // namespace

Cotas cotas_activas(bool por_capa_on) {
    if (!por_capa_on) return cotas_activas_por(Puntos_Activos());
    const Capas_On on;
    const std::int16_t* capa = Dibujo_Actual.Pt.CapaP.data();
    return cotas_activas_por([&](std::int32_t i) { return on(capa[i]); });
}

namespace {

std::string sin_blanco(std::string s) {
    if (!s.empty() && s.front() == ' ') s.erase(0, 1);
    return s;
}

// The usable points' extent in 0.1 mm units, as the core would see it.
struct Extension {
    std::int64_t x0 = 0, x1 = 0, y0 = 0, y1 = 0;
    bool hay = false, finita = true;
    double fx0 = 0, fx1 = 0, fy0 = 0, fy1 = 0;
};
// The extent of the usable points i0+1..i1, in their order.
Extension extension_de(const VArray<VBool>& usables, std::int32_t PtosZ0, std::int32_t i0, std::int32_t i1) {
    const auto& P = Dibujo_Actual.Pt;
    Extension e;
    auto& [x0, x1, y0, y1, hay, finita, fx0, fx1, fy0, fy1] = e;
    for (std::int32_t i = i0 + 1; i <= i1; ++i) {
        if (i >= std::int32_t(usables.size()) || usables[i] == VFalse) continue;
        if (P.z[i] == 0 && PtosZ0 > 0) continue;
        const std::int64_t x = escala_01mm(P.X[i]), y = escala_01mm(P.Y[i]);
        if (!hay) {
            x0 = x1 = x;
            y0 = y1 = y;
            fx0 = fx1 = P.X[i];
            fy0 = fy1 = P.Y[i];
            hay = true;
        }
        x0 = std::min(x0, x);
        x1 = std::max(x1, x);
        y0 = std::min(y0, y);
        y1 = std::max(y1, y);
        fx0 = std::min(fx0, P.X[i]);
        fx1 = std::max(fx1, P.X[i]);
        fy0 = std::min(fy0, P.Y[i]);
        fy1 = std::max(fy1, P.Y[i]);
        finita = finita && std::isfinite(P.X[i]) && std::isfinite(P.Y[i]);
    }
    return e;
}

bool extension_cabe(const VArray<VBool>& usables, std::int32_t PtosZ0, double& lx, double& ly) {
    const std::int32_t n = std::max(Dibujo_Actual.Pt.nPtos, 0);
    const int partes = partes_de(std::size_t(n));
    Extension e;
    if (partes > 1) {
        // Ranges of points on threads, joined in order: the same extent
        // while every coordinate is finite (a NaN makes the order matter).
        std::vector<Extension> tr(static_cast<std::size_t>(partes));
        vlm::en_tramos(std::size_t(n), partes, [&](std::size_t i0, std::size_t i1, int p) {
            tr[std::size_t(p)] = extension_de(usables, PtosZ0, std::int32_t(i0), std::int32_t(i1));
        });
        for (const Extension& t : tr) {
            if (!t.hay) continue;
            if (!e.hay) {
                e = t;
                continue;
            }
            e.x0 = std::min(e.x0, t.x0), e.x1 = std::max(e.x1, t.x1), e.y0 = std::min(e.y0, t.y0),
            e.y1 = std::max(e.y1, t.y1);
            e.fx0 = std::min(e.fx0, t.fx0), e.fx1 = std::max(e.fx1, t.fx1), e.fy0 = std::min(e.fy0, t.fy0),
            e.fy1 = std::max(e.fy1, t.fy1);
            e.finita = e.finita && t.finita;
        }
        if (!e.finita) e = extension_de(usables, PtosZ0, 0, n);
    } else {
        e = extension_de(usables, PtosZ0, 0, n);
    }
    lx = e.fx1 - e.fx0;
    ly = e.fy1 - e.fy0;
    return e.x1 - e.x0 <= kExtensionMax && e.y1 - e.y0 <= kExtensionMax;
}

// The model's neighbours of the points asked for, in the order the triangles
// name them: one pass over the triangles, on threads, keeps only the sides
// that meet a point asked for. A drawing of millions of points with a few
// break lines so visits the neighbourhoods it walks, not every point's.
class Vecinos_De {
public:
    explicit Vecinos_De(std::size_t puntos) : quiere_(puntos + 1, 0) {}
    bool tiene(std::int32_t v) const { return hecho_.count(v) > 0; }
    void pide(std::int32_t v) {
        if (quiere_[std::size_t(v)] || tiene(v)) return;
        quiere_[std::size_t(v)] = 1;
        pedidos_.push_back(v);
    }
    bool hay_pedidos() const { return !pedidos_.empty(); }
    // The sides of the pending points, taken in one pass.
    void recoge(const u_Triangulos& T, std::int32_t nptos) {
        const std::size_t nt = std::size_t(std::max(T.NoTri + 1, 0));
        const int partes = partes_de(nt);
        std::vector<std::vector<std::pair<std::int32_t, std::int32_t>>> tr(std::size_t(std::max(partes, 1)));
        const std::uint8_t* q = quiere_.data();
        const auto marcado = [&](std::int32_t v) { return v <= nptos && q[v]; };
        vlm::en_tramos(nt, partes, [&](std::size_t t0, std::size_t t1, int p) {
            auto& o = tr[std::size_t(p)];
            const auto da = [&](std::int32_t a, std::int32_t b) {
                if (a > nptos || b > nptos) return;
                if (q[a]) o.emplace_back(a, b);
                if (q[b]) o.emplace_back(b, a);
            };
            for (std::size_t t = t0; t < t1; ++t) {
                const std::int32_t a = T.V1[t], b = T.V2[t], c = T.V3[t];
                if (a < 1 || b < 1 || c < 1 || !(marcado(a) || marcado(b) || marcado(c))) continue;
                da(a, b);
                da(b, c);
                da(c, a);
            }
        });
        for (const std::int32_t v : pedidos_) hecho_[v], quiere_[std::size_t(v)] = 0;
        for (const auto& o : tr)
            for (const auto& [v, w] : o) hecho_[v].push_back(w);
        pedidos_.clear();
    }
    const std::vector<std::int32_t>& de(std::int32_t v) const { return hecho_.at(v); }

private:
    std::vector<std::uint8_t> quiere_;
    std::vector<std::int32_t> pedidos_;
    std::unordered_map<std::int32_t, std::vector<std::int32_t>> hecho_;
};

// Which break lines a crossing left out of the model: each segment by its
// polyline and stretch where it is one, else by its two points' names.
std::string texto_cruzadas(const std::vector<std::pair<std::int32_t, std::int32_t>>& v) {
    const auto& D = Dibujo_Actual;
    std::string t = "Líneas de rotura fuera del MDT por cruzarse con otras: " + std::to_string(v.size());
    const std::size_t max = 20;
    for (std::size_t i = 0; i < v.size() && i < max; ++i) {
        const auto [a, b] = v[i];
        std::string donde;
        for (std::int32_t k = 1; k <= D.Cn.NoPoli && donde.empty(); ++k) {
            const auto& c = D.Cn.Cn[k];
            for (std::int32_t l = 2; l <= c.nVer && l <= c.Ver.UBound(); ++l)
                if ((c.Ver[l - 1] == a && c.Ver[l] == b) || (c.Ver[l - 1] == b && c.Ver[l] == a)) {
                    donde = "Polilínea " + std::to_string(k) + ", tramo " + std::to_string(l - 1) + "-" + std::to_string(l);
                    break;
                }
        }
        if (donde.empty()) {
            auto nombre = [&](std::int32_t p) {
                const std::string n = p <= D.Pt.Nmb.UBound() ? D.Pt.Nmb[p].str() : std::string();
                return n.empty() ? std::to_string(p) : n;
            };
            donde = "Puntos " + nombre(a) + " - " + nombre(b);
        }
        t += "\r\n  " + donde;
    }
    if (v.size() > max) t += "\r\n  ... y " + std::to_string(v.size() - max) + " más";
    return t;
}

// Forces the break segments; false when the user aborted (model cleared).
bool fase_roturas(std::int32_t nseg, const VArray<std::int32_t>& ini, const VArray<std::int32_t>& fin,
                  const VArray<VBool>& usables, Reloj_Pasos& reloj) {
    auto& D = Dibujo_Actual;
    if (D.Pols.DibujaPol == 0) return true;
    Estado_Triangulacion = 2;
    MDT_Compacta_Triangulos();
    reloj.marca("compacta");
    Pol_Sanea();
    reloj.marca("Pol_Sanea");
    D.Tri.DibujarTrianulos = 1;
    D.Tri.DibujarCurvado = 0;
    D.Tri.EstiloCurvas = 0;
    D.Pun.DibujaPtos = 1;
    etiqueta(0, "Insertando lineas de rotura...");
    const std::int32_t N = progreso(nseg, 100);
    const auto aborta = [] {
        etiqueta(0, "");
        if (auto* b = vlm::platform::barra_progreso()) b->set_Visible(false);
        Borra_MDT();
        MDT_Modificado();
        return false;
    };
    Forzador f;
    std::vector<std::pair<std::int32_t, std::int32_t>> forzados;
    {
        // Esc is answered while the work ahead is planned too.
        std::vector<std::pair<std::int32_t, std::int32_t>> segmentos;
        for (std::int32_t i = 1; i <= nseg; ++i) segmentos.push_back({ini[i], fin[i]});
        bool abortado = false;
        f.anticipa(segmentos, [&] {
            atiende_mensajes();
            return !(abortado = abortar_pedido());
        });
        if (abortado) return aborta();
    }
    Pasos_Espaciados pasos;
    for (std::int32_t i = 1; i <= nseg; ++i) {
        if (pasos.avanza(i, N, nseg)) {
            etiqueta(1, Miles_con_Puntos(i) + " de" + Miles_con_Puntos(nseg));
            atiende_mensajes();
            if (abortar_pedido()) return aborta();
        }
        if (f.fuerza(ini[i], fin[i]) == Forzador::Resultado::NoForzado) ++resumen_roturas().no_forzadas;
        else forzados.push_back({ini[i], fin[i]});
    }
    f.escribe();
    reloj.marca("forzado");
    for (const auto& s : roturas_perdidas(forzados, usables)) resumen_roturas().cruzadas.push_back(s);
    etiqueta(0, "");
    if (auto* b = vlm::platform::barra_progreso()) b->set_Visible(false);
    atiende_mensajes();
    return true;
}

// Winding test of many points against one polygon: the sides are kept in
// horizontal bands so a point only meets the sides at its height.
class Poligono {
public:
    Poligono(const std::vector<std::int64_t>& x, const std::vector<std::int64_t>& y) : x_(x), y_(y) {
        const std::size_t n = x.size();
        y0_ = *std::min_element(y.begin(), y.end());
        const std::int64_t y1 = *std::max_element(y.begin(), y.end());
        nb_ = std::int64_t(std::clamp<std::size_t>(n, 1, 4096));
        alto_ = std::max<std::int64_t>((y1 - y0_) / nb_ + 1, 1);
        bandas_.resize(std::size_t(nb_));
        for (std::size_t i = 0; i < n; ++i) {
            const std::size_t j = (i + 1 == n) ? 0 : i + 1;
            const std::int64_t lo = std::min(y[i], y[j]), hi = std::max(y[i], y[j]);
            for (std::int64_t b = banda(lo); b <= banda(hi); ++b) bandas_[std::size_t(b)].push_back(std::int32_t(i));
        }
    }
    // Inside or on the boundary.
    bool dentro(std::int64_t px, std::int64_t py) const {
        const std::int64_t b = (py - y0_) / alto_;
        if (py < y0_ || b >= nb_) return false;
        long long w = 0;
        const std::size_t n = x_.size();
        for (std::int32_t i : bandas_[std::size_t(b)]) {
            const std::size_t j = (std::size_t(i) + 1 == n) ? 0 : std::size_t(i) + 1;
            const std::int64_t x0 = x_[i], y0 = y_[i], x1 = x_[j], y1 = y_[j];
            if (vlm::geo::pred::en_segmento(x0, y0, x1, y1, px, py)) return true;
            if (y0 <= py) {
                if (y1 > py && vlm::geo::pred::orient2d(x0, y0, x1, y1, px, py) > 0) ++w;
            } else if (y1 <= py && vlm::geo::pred::orient2d(x0, y0, x1, y1, px, py) < 0) {
                --w;
            }
        }
        return w != 0;
    }

private:
    std::vector<std::int64_t> x_, y_;
    std::int64_t y0_ = 0, alto_ = 1, nb_ = 1;
    std::vector<std::vector<std::int32_t>> bandas_;
    std::int64_t banda(std::int64_t y) const { return std::clamp<std::int64_t>((y - y0_) / alto_, 0, nb_ - 1); }
};

}  // namespace

std::vector<std::pair<std::int32_t, std::int32_t>> roturas_perdidas(
    std::span<const std::pair<std::int32_t, std::int32_t>> forzados, const VArray<VBool>& usables) {
    std::vector<std::pair<std::int32_t, std::int32_t>> perdidas;
    const auto& D = Dibujo_Actual;
    const auto& P = D.Pt;
    std::vector<std::pair<std::int32_t, std::int32_t>> tramos;
    for (const auto& [a, b] : forzados)
        if (a >= 1 && b >= 1 && a <= P.nPtos && b <= P.nPtos && a != b) tramos.emplace_back(a, b);
    if (tramos.empty()) return perdidas;
    // Every point a segment can meet is known before the walks: the sides
    // of all of them come from one pass over the triangles, so no walk ever
    // waits for another pass (a row met against point order used to cost a
    // pass per vertex).
    const auto dentro = puntos_dentro_de_tramos(tramos, usables);
    Vecinos_De vecinos(std::size_t(P.nPtos));
    for (std::size_t s = 0; s < tramos.size(); ++s) {
        vecinos.pide(tramos[s].first);
        vecinos.pide(tramos[s].second);
        for (const std::int32_t q : dentro[s]) vecinos.pide(q);
    }
    vecinos.recoge(D.Tr, P.nPtos);
    const auto junta = [&](std::int32_t u, std::int32_t w) {
        const auto& v = vecinos.de(u);
        return std::find(v.begin(), v.end(), w) != v.end();
    };
    std::vector<std::pair<std::int64_t, std::int32_t>> en;
    for (std::size_t s = 0; s < tramos.size(); ++s) {
        const auto [a, b] = tramos[s];
        // The model's vertices on the segment (those with sides), by their
        // distance from a along its longer axis.
        const std::int64_t xa = escala_01mm(P.X[a]), ya = escala_01mm(P.Y[a]);
        const bool por_x = std::llabs(escala_01mm(P.X[b]) - xa) >= std::llabs(escala_01mm(P.Y[b]) - ya);
        en.clear();
        for (const std::int32_t q : dentro[s])
            if (!vecinos.de(q).empty())
                en.emplace_back(std::llabs(por_x ? escala_01mm(P.X[q]) - xa : escala_01mm(P.Y[q]) - ya), q);
        std::sort(en.begin(), en.end());
        std::int32_t u = a;
        bool esta = true;
        for (const auto& [d, q] : en) {
            esta = esta && junta(u, q);
            u = q;
        }
        if (!(esta && junta(u, b))) perdidas.emplace_back(a, b);
    }
    return perdidas;
}

void dibuja_entidades() {
    if (auto& f = vlm::servicio_vista().Dibuja_Entidades) f();
}

bool capa_on(std::int32_t c) { return Capas_On()(c); }

void Perimetros_e_Islas_Aplica() {
    const auto& D = Dibujo_Actual;
    bool perimetro = false;
    for (std::int32_t i = 1; i <= D.Cn.NoPoli; ++i) {
        const auto& c = D.Cn.Cn[i];
        if (!capa_on(c.Capa) || c.nVer < 2) continue;
        if (c.Ver[1] != c.Ver[c.nVer]) continue;
        if (c.Ver[0] == -200 && !perimetro) {
            Eliminar_Interiores = VFalse;
            Triang_Elim_Ext_pol(i, false, true);
            perimetro = true;
        } else if (c.Ver[0] == -100) {
            Eliminar_Interiores = VTrue;
            Triang_Elim_Ext_pol(i, false, true);
        }
    }
}

}  // namespace vlm::terreno

using namespace vlm::terreno;
using vlm::platform::dialogos;
namespace msg = vlm::platform::msg;

// ---- Ordering, display and cuts of the model -----------------------------

bool MDT_Compacta_Triangulos(bool atiende) {
    auto& Tr = Dibujo_Actual.Tr;
    const std::int32_t* V[3] = {Tr.V1.data(), Tr.V2.data(), Tr.V3.data()};
    const std::size_t tam[3] = {Tr.V1.size(), Tr.V2.size(), Tr.V3.size()};
    // A count past the arrays' ends packs the slots they hold.
    const std::size_t n = std::min({std::size_t(std::max(Tr.NoTri + 1, 0)), tam[0], tam[1], tam[2]});
    const int partes = partes_de(n);
    // Into new arrays, which replace the old ones only once complete: a
    // stop, or events let through meanwhile, never meet a model half
    // packed. Ranges of slots count what they keep, then write it in order;
    // the places after the kept ones keep what the old arrays held there,
    // as a pack in place leaves them.
    std::vector<std::int32_t> W[3];
    std::atomic<bool> parar{false};
    std::size_t quedan = 0;
    const auto compacta = [&] {
        const auto lleno = [&](std::size_t i) { return V[0][i] > 0 && V[1][i] > 0 && V[2][i] > 0; };
        std::vector<std::size_t> desde(std::size_t(partes) + 1, 0);
        vlm::en_tramos(n, partes, [&](std::size_t i0, std::size_t i1, int p) {
            std::size_t c = 0;
            for (std::size_t i = i0; i < i1; ++i) c += lleno(i);
            desde[std::size_t(p) + 1] = c;
        });
        for (std::size_t p = 1; p < desde.size(); ++p) desde[p] += desde[p - 1];
        quedan = desde.back();
        for (int c = 0; c < 3 && !parar; ++c) {
            vlm::llena_en_hilos(W[c], tam[c], 0, partes);
            std::copy(V[c] + quedan, V[c] + tam[c], W[c].data() + quedan);
        }
        if (parar) return;
        vlm::en_tramos(n, partes, [&](std::size_t i0, std::size_t i1, int p) {
            std::size_t w = desde[std::size_t(p)];
            for (std::size_t i = i0; i < i1; ++i)
                if (lleno(i)) {
                    for (int c = 0; c < 3; ++c) W[c][w] = V[c][i];
                    ++w;
                }
        });
    };
    bool sigue = true;
    if (!atiende) {
        compacta();
    } else {
        // On a worker while this thread lets events through; the user's Esc
        // gets the busy state's question, as in the sort that follows. One
        // of the last moments keeps the packed model and leaves out what
        // would follow.
        sigue = !trabaja_atendiendo(compacta, parar, [&] {
            auto& f = vlm::servicio_proceso().Pregunta_Abortar;
            return f && f("Ordenando MDT ", 0, 2 * long(n));
        });
    }
    if (!parar) {
        Tr.V1.vec().swap(W[0]);
        Tr.V2.vec().swap(W[1]);
        Tr.V3.vec().swap(W[2]);
        Tr.NoTri = std::int32_t(quedan) - 1;
        MDT_Modificado();
    }
    return sigue;
}

namespace {

// Triangles of equal keys (the same mean X of their corners, as on a
// lattice or on coordinates given to the millimetre) would keep the order
// they came in, which on a large model is the core's and depends on how many
// threads shared its work: each run of them is put in the order of its
// corners, smallest first (whatever corner a triangle names first), so the
// model is the same on any machine. `o` holds the slots in the order of
// their keys, `iguales` marks each place whose key equals the one before.
void desempata(const std::uint8_t* iguales, std::int32_t* o, std::size_t n, const std::int32_t* const V[3], int partes) {
    if (n < 2) return;
    using Esquinas = std::array<std::int32_t, 6>;  // sorted corners, then as named
    const auto esquinas = [&](std::int32_t j) {
        Esquinas q{V[0][j], V[1][j], V[2][j], V[0][j], V[1][j], V[2][j]};
        std::sort(q.begin(), q.begin() + 3);
        return q;
    };
    // Each thread its range of places, the runs that start in it whole (a
    // run begun in the range before is that range's): one pass over the
    // marks, no list of the ties, however many runs a lattice makes.
    vlm::en_tramos(n, partes, [&](std::size_t i0, std::size_t i1, int) {
        std::size_t i = i0;
        while (i < i1 && i > 0 && iguales[i]) ++i;
        std::vector<std::pair<Esquinas, std::int32_t>> m;
        while (i < i1) {
            std::size_t e = i + 1;
            while (e < n && iguales[e]) ++e;
            if (e - i == 2) {
                const std::pair<Esquinas, std::int32_t> p{esquinas(o[i]), o[i]}, q{esquinas(o[i + 1]), o[i + 1]};
                if (q < p) std::swap(o[i], o[i + 1]);
            } else if (e - i > 2) {
                m.clear();
                for (std::size_t t = i; t < e; ++t) m.push_back({esquinas(o[t]), o[t]});
                std::sort(m.begin(), m.end());
                for (std::size_t t = i; t < e; ++t) o[t] = m[t - i].second;
            }
            i = e;
        }
    });
}

}  // namespace

bool MDT_Ordena_X(const VArray<double>& z, bool dibujo, bool atiende, vlm::Bloque<std::uint64_t> claves) {
    auto& Tr = Dibujo_Actual.Tr;
    const auto& P = Dibujo_Actual.Pt;
    if (Tr.NoTri < 1) return true;
    etiqueta(0, "Ordenando MDT ");
    // The drawing order of the plan view: by the mean X of the corners;
    // otherwise by the mean of the given values.
    const VArray<double>& v = dibujo ? P.X : z;
    const auto valor = [&](std::int32_t i) { return (i >= 0 && i < std::int32_t(v.size())) ? v[i] : 0.0; };
    // A count past the arrays' ends sorts the slots they hold.
    const std::int32_t n = std::int32_t(std::min<std::int64_t>(
        {std::int64_t(Tr.NoTri) + 1, std::int64_t(Tr.V1.size()), std::int64_t(Tr.V2.size()), std::int64_t(Tr.V3.size())}));
    if (n < 2) {
        finaliza();
        return true;
    }
    const int partes = partes_de(std::size_t(n));
    if (!dibujo || !claves || claves.get_deleter().n != std::size_t(n)) claves.reset();
    // Keys, sort and moves over ranges of triangles on threads on large
    // models: the same stable order. The triangles go to new arrays that
    // replace the old ones only once complete, so a sort stopped by the
    // user, or events let through meanwhile, never meet a model half
    // moved (slots past the count keep their values).
    const std::int32_t* V[3] = {Tr.V1.data(), Tr.V2.data(), Tr.V3.data()};
    const std::size_t tam[3] = {Tr.V1.size(), Tr.V2.size(), Tr.V3.size()};
    std::vector<std::int32_t> nuevos[3];
    std::atomic<bool> parar{false};
    std::atomic<std::int64_t> hechos{0};
    // Ranges checked for a stop, and counted for the progress, in blocks.
    constexpr std::size_t kBloque = std::size_t(1) << 16;
    const auto por_bloques = [&](std::size_t i0, std::size_t i1, const auto& f) {
        for (std::size_t b = i0; b < i1 && !parar.load(std::memory_order_relaxed); b += kBloque) {
            const std::size_t e = std::min(i1, b + kBloque);
            f(b, e);
            hechos.fetch_add(std::int64_t(e - b), std::memory_order_relaxed);
        }
    };
    const auto ordena = [&] {
        // In huge pages: in plain ones, the faults of their first writes and
        // their release cost more than the sort (hundreds of MB on 20 M
        // triangles).
        const auto o = vlm::bloque_grande<std::int32_t>(std::size_t(n));
        {
            // The keys given are freed as the sort's own would be.
            const bool dadas = bool(claves);
            const auto k = dadas ? std::move(claves) : vlm::bloque_grande<std::uint64_t>(std::size_t(n));
            if (dadas) hechos.fetch_add(n, std::memory_order_relaxed);
            else vlm::en_tramos(std::size_t(n), partes, [&](std::size_t i0, std::size_t i1, int) {
                por_bloques(i0, i1, [&](std::size_t b, std::size_t e) {
                    // The corners' values are read at random: asked for some
                    // triangles ahead, so more reads wait for memory at once.
                    constexpr std::size_t kAntes = 16;
                    for (std::size_t i = b; i < e; ++i) {
                        if (i + kAntes < e)
                            for (int c = 0; c < 3; ++c) {
                                const std::int32_t j = V[c][i + kAntes];
                                if (j >= 0 && j < std::int32_t(v.size())) __builtin_prefetch(v.data() + j);
                            }
                        k[i] = clave_double((valor(V[0][i]) + valor(V[1][i]) + valor(V[2][i])) / 3);
                    }
                });
            });
            if (parar) return;
            // Smaller models come from the core on one thread: their order
            // is already the same on any machine, and is kept.
            const bool desempate = n >= std::max(reparto().minimo, 0);
            const auto iguales = desempate ? vlm::bloque_grande<std::uint8_t>(std::size_t(n)) : vlm::Bloque<std::uint8_t>{};
            if (!orden_radix(std::span<const std::uint64_t>(k.get(), std::size_t(n)),
                             std::span<std::int32_t>(o.get(), std::size_t(n)), 64, partes, &parar,
                             desempate ? std::span<std::uint8_t>(iguales.get(), std::size_t(n))
                                       : std::span<std::uint8_t>{}))
                return;
            if (parar) return;
            if (desempate) desempata(iguales.get(), o.get(), std::size_t(n), V, partes);
        }
        if (parar) return;
        // The three arrays made at once, each on a third of the threads.
        vlm::en_tramos(3, partes > 1 ? 3 : 1, [&](std::size_t c0, std::size_t c1, int) {
            for (std::size_t c = c0; c < c1; ++c) {
                vlm::llena_en_hilos(nuevos[c], tam[c], 0, std::max(partes / 3, 1));
                std::copy(V[c] + n, V[c] + tam[c], nuevos[c].data() + n);
            }
        });
        std::int32_t* W[3] = {nuevos[0].data(), nuevos[1].data(), nuevos[2].data()};
        vlm::en_tramos(std::size_t(n), partes, [&](std::size_t i0, std::size_t i1, int) {
            por_bloques(i0, i1, [&](std::size_t b, std::size_t e) {
                constexpr std::size_t kAntes = 16;
                for (std::size_t i = b; i < e; ++i) {
                    if (i + kAntes < e)
                        for (int c = 0; c < 3; ++c) __builtin_prefetch(V[c] + o[i + kAntes]);
                    const std::size_t j = std::size_t(o[i]);
                    W[0][i] = V[0][j];
                    W[1][i] = V[1][j];
                    W[2][i] = V[2][j];
                }
            });
        });
    };
    bool sigue = true;
    if (!atiende) {
        ordena();
    } else {
        // On a worker while this thread lets events through and answers the
        // user's Esc with the question of the busy state; the progress counts
        // the keys, then the moves.
        const std::int32_t N = progreso(2 * n, 100);
        const auto pregunta = [&] {
            const std::int64_t h = std::min<std::int64_t>(hechos.load(std::memory_order_relaxed), 2 * std::int64_t(n));
            if (N > 0) avanza(std::int32_t(h / N * N), N);
            auto& f = vlm::servicio_proceso().Pregunta_Abortar;
            return f && f("Ordenando MDT ", long(h), 2 * long(n));
        };
        // An Esc of the last moments is asked about too: the work after the
        // sort is then left out.
        sigue = !trabaja_atendiendo(ordena, parar, pregunta);
    }
    if (!parar) {
        Tr.V1.vec().swap(nuevos[0]);
        Tr.V2.vec().swap(nuevos[1]);
        Tr.V3.vec().swap(nuevos[2]);
        MDT_Modificado();
    }
    finaliza();
    return sigue;
}

void MDT_Render_Activa(bool estilo, bool con_polilineas) {
    auto& D = Dibujo_Actual;
    if (D.Tr.NoTri <= 0) {
        dialogos().MsgBox("No hay MDT creado", msg::Information, "Renderizado:");
        return;
    }
    D.Tri.DibujarTrianulos = 0;
    D.Tri.DibujarCurvado = 1;
    D.Tri.Contorno = 2;
    D.Tri.EstiloCurvas = estilo ? 1 : 0;
    D.Pun.DibujaPtos = 0;
    D.Cua.DibujarCuadricula = 0;
    if (!con_polilineas) D.Pols.DibujaPol = 0;
    if (auto& f = vlm::servicio_vista().MDT_Sombreado_Pon) f(true);
}

void Triang_Elim_Ext_pol(std::int32_t n, bool forzar, bool sin_redibujar) {
    auto& D = Dibujo_Actual;
    auto& Tr = D.Tr;
    if (Tr.NoTri < 0) return;
    if (n == 0 || Tr.NoTri == 0) return;
    if (n < 0 || n > D.Cn.NoPoli) return;
    const auto& c = D.Cn.Cn[n];
    const bool cerrada = c.nVer >= 2 && c.Ver[1] == c.Ver[c.nVer];
    if (!forzar && !cerrada && c.nVer <= 2) return;
    if (c.nVer < 3) return;
    const auto& P = D.Pt;
    // Millimetres relative to the polygon's first vertex.
    const double ox = P.X[c.Ver[1]], oy = P.Y[c.Ver[1]];
    std::vector<std::int64_t> px, py;
    for (std::int32_t v = 1; v <= c.nVer; ++v) {
        px.push_back(std::int64_t(std::floor((P.X[c.Ver[v]] - ox) * 1000)));
        py.push_back(std::int64_t(std::floor((P.Y[c.Ver[v]] - oy) * 1000)));
    }
    Poligono pol(px, py);
    inicia(std::string("Eliminando triángulos ") + (Eliminar_Interiores != VFalse ? "interiores" : "exteriores") +
           " a Pol");
    const std::int32_t N = progreso(Tr.NoTri + 1, 100);
    std::int32_t w = -1;
    for (std::int32_t i = 0; i <= Tr.NoTri; ++i) {
        avanza(i, N);
        const std::int32_t a = Tr.V1[i], b = Tr.V2[i], cc = Tr.V3[i];
        bool quita = true;
        if (triangulo_valido(a, b, cc, P.nPtos)) {
            const double tx = (2 * P.X[a] + P.X[b] + P.X[cc]) / 4, ty = (2 * P.Y[a] + P.Y[b] + P.Y[cc]) / 4;
            const bool dentro = pol.dentro(std::int64_t(std::floor((tx - ox) * 1000)),
                                           std::int64_t(std::floor((ty - oy) * 1000)));
            quita = (Eliminar_Interiores != VFalse) ? dentro : !dentro;
        }
        if (!quita) {
            ++w;
            Tr.V1[w] = a;
            Tr.V2[w] = b;
            Tr.V3[w] = cc;
        }
    }
    Tr.NoTri = w;
    MDT_Modificado();
    finaliza();
    if (!sin_redibujar) dibuja_entidades();
}

// ---- The builds ----------------------------------------------------------

void MDT_Elige_Metodo(bool Mostrar, bool Redibujar) {
    const auto& D = Dibujo_Actual;
    std::int32_t polis = 0, ptos = 0;
    for (std::int32_t i = 1; i <= D.Cn.NoPoli; ++i)
        if (capa_on(D.Cn.Cn[i].Capa)) ++polis;
    // Here a layer index above nocap is no layer (not layer 1).
    // The points in ranges on the kept workers, each range counted apart.
    const std::size_t n = std::size_t(std::max(D.Pt.nPtos, 0));
    const std::size_t trozos = vlm::trozos_de_pasada(n);
    std::vector<std::int32_t> en(trozos, 0);
    vlm::en_trozos(n, trozos, vlm::hilos_de_calculo(), [&](std::size_t a, std::size_t b, std::size_t k) {
        std::int32_t c = 0;
        for (std::size_t i = a + 1; i <= b; ++i) c += capa_on(D.Pt.CapaP[i]);
        en[k] = c;
    });
    for (const std::int32_t c : en) ptos += c;
    if (ptos > 100000 && polis <= 1) {
        Calcula_MDT(Mostrar, Redibujar);
    } else if (auto& clasico = vlm::servicio_terreno().Calcula_MDT2) {
        clasico(Mostrar, Redibujar);
    } else {
        double factor = 0;
        Calcula_MDT2(Mostrar, Redibujar, factor, false);
    }
}

void Calcula_MDT(bool Mostrar, bool Redibujar) {
    std::int32_t etapa = 0;
    auto& D = Dibujo_Actual;
    Reloj_Pasos reloj;
    try {
        VArray<VBool> usables;  // dimensioned by the repeats filter
        VArray<std::int32_t> ini, fin;
        ini.ReDim(500);
        fin.ReDim(500);
        if (D.Pt.nPtos < 3) {
            dialogos().MsgBox("No hay puntos para triangular", msg::Critical, "Triangulacion:");
            return;
        }
        const Cotas cz = cotas_activas();
        reloj.marca("cotas");
        // The old model stays the drawing's until the new one is complete.
        Modelo_Apartado apartado(true);
        etapa = 1;
        Estado_Triangulacion = 1;
        abortar_escribe("No");
        resumen_roturas() = {};
        etapa = 100;
        Limpia_Polis();
        double Distancia = 0, Equi = 0;
        bool Cancela = false;
        std::int32_t PtosZ0 = cz.en_cero;
        std::int32_t col = D.Tri.ColorTriangulos;
        using Pide = decltype(vlm::Servicio_Terreno::Parametros_Triangulacion_Pide);
        const Pide& pide = vlm::servicio_terreno().Parametros_Triangulacion_Pide;
        (pide ? pide : Pide(Parametros_por_defecto))(Distancia, Equi, cz.maxZ, cz.minZ, Mostrar, Cancela, col,
                                                      cz.minsin0, cz.activos, PtosZ0, "Rápido");
        if (Cancela) {
            Estado_Triangulacion = 0;
            finaliza();
            return;
        }
        D.Tri.ColorTriangulos = col;
        reloj.marca("parámetros");
        inicia("");
        etapa = 200;
        etiqueta(0, "Calculando Triangulación...");
        etiqueta(1, "");
        etiqueta(2, "");
        if (Equi <= 0) Equi = 0.001;
        // Set aside before the first moment the user can stop the build (the
        // triangulation's question clears the drawing's model): a stop, or a
        // drawing the fast method cannot take, leaves the old one.
        const bool habia = apartado.aparta();
        std::int32_t quedan = 0;
        std::vector<std::int32_t> copia_de;
        bool parado = false;
        try {
            // On a worker while this thread lets events through and shows
            // its progress; Esc answered Yes (the triangulation's question)
            // stops the build.
            inicia("Filtrando Puntos a " + S_FM0(Equi, 3) + " metros...");
            const std::int32_t n = cz.activos, N = progreso(n, 100);
            std::atomic<bool> parar{false};
            std::atomic<std::int32_t> hechos{0};
            const En_Segundo_Plano fondo{parar, hechos};
            std::int32_t visto = 0;
            parado = trabaja_atendiendo([&] { puntos_sin_repetir(usables, Equi, quedan, &copia_de, &fondo); }, parar,
                                        [&] {
                                            const std::int32_t h = hechos.load(std::memory_order_relaxed);
                                            if (N > 0 && h / N > visto / N && avanza(h / N * N, N)) {
                                                visto = h;
                                                if (auto* b = vlm::platform::barra_progreso()) b->set_Visible(true);
                                                etiqueta(1, Miles_con_Puntos(h) + " de" + Miles_con_Puntos(n));
                                            }
                                            return abortar_pedido();
                                        });
        } catch (...) {
            quedan = 0;
            informa(vlm::mensaje_de_error("Puntos_sin_Repetir_Activados - Error nº ",
                                          vlm::error_de(std::current_exception())),
                    "Velmora");
        }
        reloj.marca("repetidos");
        // A stop before the core: the points are as they were, the old model
        // goes back.
        const auto detenido = [] {
            Estado_Triangulacion = 0;
            finaliza();
        };
        if (parado) return detenido();
        if (quedan < 5) {
            dialogos().MsgBox("No hay puntos para triangular", msg::Critical, "Triangulacion:");
            Estado_Triangulacion = 0;
            finaliza();
            return;
        }
        double lx = 0, ly = 0;
        bool cabe = true;
        {
            // A pass over every point: on a worker as well.
            std::atomic<bool> parar{false};
            if (trabaja_atendiendo([&] { cabe = extension_cabe(usables, PtosZ0, lx, ly); }, parar, abortar_pedido))
                return detenido();
        }
        if (!cabe) {
            dialogos().MsgBox("Dimensiones del dibujo muy grandes:\r\n\r\nX: " + S_FM0(lx, 3) + " m   Y: " +
                                  S_FM0(ly, 3) +
                                  " m\r\n\r\nComprueba los valores máximos y mínimos en X e Y (el método rápido "
                                  "admite hasta " +
                                  S_FM0(double(kExtensionMax) / 10000, 3) + " m)",
                              msg::Critical, "Triangulacion:");
            Estado_Triangulacion = 0;
            finaliza();
            return;
        }
        reloj.marca("extensión");
        etapa = 33;
        if (habia) dibuja_entidades();
        reloj.marca("borra");
        std::int32_t nseg = 0;
        if (D.Cn.NoPoli > 0 && D.Pols.DibujaPol == 1) {
            std::int32_t cr = 0, rep = 0, cor = 0;
            sanea_rotura(nseg, ini, fin, cr, rep, cor, Redibujar, usables, PtosZ0, &copia_de);
        }
        reloj.marca("sanea roturas");
        etiqueta(0, "Calculando Triángulos ");
        etiqueta(1, "");
        etiqueta(2, "");
        Triangulate_1(usables, PtosZ0, Distancia, 0, &reloj);
        reloj.marca("Triangulate_1");
        if (Estado_Triangulacion == 2) {
            D.Tr.NoTri = 0;
            MDT_Modificado();
        }
        etapa = 10;
        if (D.Tr.NoTri <= 0) {
            // No model made: the drawing is left without one, as before,
            // unless the user stopped the build.
            if (!abortar_pedido()) apartado.acepta();
            Estado_Triangulacion = 0;
            finaliza();
            return;
        }
        etapa = 11;
        Borra_Curvado();
        if (D.Tr.NoTri > 0) etapa = 12;
        if (D.Tr.NoTri > 0 && D.Cn.NoPoli > 0) {
            etapa = 13;
            const bool forzadas = fase_roturas(nseg, ini, fin, usables, reloj);
            reloj.marca("forzador liberado");
            if (!forzadas) {
                Estado_Triangulacion = 0;
                finaliza();
                return;
            }
        }
        etapa = 15;
        if (D.Tr.NoTri <= 0) {
            apartado.acepta();
            Estado_Triangulacion = 0;
            finaliza();
            atiende_mensajes();
            return;
        }
        if (D.Pols.DibujaPol == 1) {
            etapa = 16;
            Pol_Sanea();
            Perimetros_e_Islas_Aplica();
        }
        reloj.marca("perímetros");
        etapa = 17;
        Estado_Triangulacion = 0;
        finaliza();
        etiqueta(1, "");
        etapa = 18;
        // The model is complete: the sort runs in the busy state, so Esc
        // asks, and a stop puts the old model back.
        // The core's empty slots go first, on threads: the sort has less to
        // move and the repair at the end none to pack one by one (the same
        // model, in the same order: the sort keeps the order of equals, or on
        // a large model orders them by their corners).
        // In the busy state already, so Esc asks; the sort names itself.
        inicia("");
        const bool compactado = MDT_Compacta_Triangulos(true);
        reloj.marca("compacta");
        const bool ordenado = compactado && MDT_Ordena_X(D.Pt.z, true, true);
        reloj.marca("MDT_Ordena_X");
        if (!ordenado) {
            acaba_parada_en_la_ordenacion();
            return;
        }
        apartado.acepta();
        MDT_Render_Activa(false, true);
        reloj.marca("estilo");
        // The redraw lets events through: in the busy state again, which
        // also spends a stop the user asked for, so the model is drawn.
        inicia("");
        dibuja_entidades();
        reloj.marca("dibujo");
        etiqueta(1, "");
        etiqueta(2, "");
        etiqueta(0, "");
        if (auto* b = vlm::platform::barra_progreso()) b->set_Visible(false);
        finaliza();
        Limpia_MDT(reparto().hilos);
        reloj.marca("Limpia_MDT");
        MDT_Modificado();
        reloj.marca("final");
        if (Mostrar) {
            const double ahora = hora_del_dia();
            std::int32_t seg = 0;
            const std::string T = Tiempo_Texto(ahora, Hora_Inicio_MDT, seg);
            etiqueta(2, "MDT=" + T);
            const std::string cab = "Tiempo = " + T + "\r\n\r\n";
            std::string nota, parte;
            if (Equi > 0.001) {
                nota = " Filtrados a " + S_FM0(Equi, 1) + " metros ";
                parte = std::to_string(quedan) + " de ";
            }
            std::string texto = cab + "Triangulados " + parte + sin_blanco(Miles_con_Puntos(D.Pt.nPtos)) +
                                " puntos a " + S_FM0(Distancia, 2) + " metros " + "\r\n\r\n" +
                                hora_texto(Hora_Inicio_MDT) + " --> " + hora_texto(ahora);
            if (nota.size() > 10) texto += "\r\n\r\nNota:" + nota;
            const auto& r = Ultimo_Resumen_Roturas();
            if (r.descartadas_cruce > 0)
                texto += "\r\n\r\nLíneas de rotura descartadas por cruzarse con otras: " +
                         std::to_string(r.descartadas_cruce);
            if (r.no_forzadas > 0)
                texto += "\r\n\r\nLíneas de rotura que no se han podido insertar: " + std::to_string(r.no_forzadas);
            if (!r.cruzadas.empty()) texto += "\r\n\r\n" + texto_cruzadas(r.cruzadas);
            dialogos().MsgBox(texto, msg::Information, "MDT - Método Rápido");
            etapa = 19;
        } else {
            const auto& r = Ultimo_Resumen_Roturas();
            // The clean-up's drops are counted among the crossed ones.
            const std::int32_t perdidas = std::int32_t(r.cruzadas.size()) - r.descartadas_cruce;
            if (r.descartadas_cruce > 0 || r.no_forzadas > 0 || perdidas > 0)
                dialogos().MsgBox("Líneas de rotura no usadas en el MDT: " +
                                      std::to_string(r.descartadas_cruce + r.no_forzadas + std::max(perdidas, 0)) +
                                      "\r\n(se cruzaban con otras o salían del MDT)" +
                                      (r.cruzadas.empty() ? std::string() : "\r\n\r\n" + texto_cruzadas(r.cruzadas)),
                                  msg::Information, "MDT - Método Rápido");
            etapa = 20;
        }
    } catch (...) {
        const auto e = vlm::error_de(std::current_exception());
        dialogos().MsgBox(vlm::mensaje_de_error("Calcula MDT " + std::to_string(etapa) + " - Error nº ", e),
                          msg::Critical, "Velmora");
        finaliza();
        Estado_Triangulacion = 0;
    }
}
