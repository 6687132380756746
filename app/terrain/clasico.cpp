// The classic terrain model build and the triangulation through the
// triangulation service.
#include "app/terrain/clasico.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <span>
#include <string_view>
#include <utility>

#include "app/core/model/borra.h"
#include "app/core/model/estado.h"
#include "app/core/servicios/edicion.h"
#include "app/core/servicios/terreno.h"
#include "app/core/servicios/vista.h"
#include "app/core/model/limpieza.h"
#include "app/core/util/textos_valor.h"
#include "app/terrain/delaunay.h"
#include "app/terrain/interno.h"
#include "app/terrain/mdt.h"
#include "common/hilos.h"
#include "common/memoria_grande.h"
#include "common/registro.h"
#include "libs/Vlm4_Printer/c_DT.h"
#include "libs/Vlm4_Printer/c_Tri.h"
#include "platform/dialogs/dialogos.h"
#include "platform/progress/progreso.h"

namespace vlm::terreno {

vlm::Bloque<std::int32_t> de_la_lista(std::span<const std::int32_t> lista, std::span<const char> marca,
                                      std::size_t cuantos, int partes) {
    const std::size_t n = lista.empty() ? 0 : lista.size() - 1;
    const auto marcado = [&](std::int32_t p) { return p >= 0 && std::size_t(p) < marca.size() && (marca[std::size_t(p)] & 2); };
    // Ranges of the list on threads, each counted, then written in its place.
    std::vector<std::size_t> desde(static_cast<std::size_t>(std::max(partes, 1)) + 1, 0);
    vlm::en_tramos(n, partes, [&](std::size_t i0, std::size_t i1, int p) {
        std::size_t c = 0;
        for (std::size_t i = i0 + 1; i <= i1; ++i) c += marcado(lista[i]);
        desde[std::size_t(p) + 1] = c;
    });
    for (std::size_t p = 1; p < desde.size(); ++p) desde[p] += desde[p - 1];
    if (cuantos == 0 || desde.back() != cuantos) return {};
    auto puntos = vlm::bloque_grande<std::int32_t>(cuantos);  // written whole
    vlm::en_tramos(n, partes, [&](std::size_t i0, std::size_t i1, int p) {
        std::size_t w = desde[std::size_t(p)];
        for (std::size_t i = i0 + 1; i <= i1; ++i)
            if (marcado(lista[i])) puntos[w++] = lista[i];
    });
    return puntos;
}

bool en_orden_de_x(std::span<const double> x, std::span<const std::int32_t> punto, int partes) {
    const std::size_t n = std::min(x.size(), punto.size());
    if (n < 3) return true;
    std::atomic<bool> bien{true};
    // Pairs (l - 1, l) for l = 2..n-1, in ranges on threads.
    vlm::en_tramos(n - 2, partes, [&](std::size_t i0, std::size_t i1, int) {
        for (std::size_t l = i0 + 2; l < i1 + 2; ++l) {
            const std::uint64_t a = clave_double(x[l - 1]), b = clave_double(x[l]);
            if (a > b || (a == b && punto[l - 1] >= punto[l])) {
                bien.store(false, std::memory_order_relaxed);
                return;
            }
        }
    });
    return bien;
}

namespace {

using vlm::platform::dialogos;
namespace msg = vlm::platform::msg;

std::vector<Rotura_No_Respetada> g_no_respetadas;

// The main window as the service's progress form.
class Forma_Principal : public vlm::Forma_Progreso {
public:
    vlm::platform::BarraProgreso* ProgressBar1() override { return vlm::platform::barra_progreso(); }
    void LabXYZ(int i, const std::string& t) override {
        if (i >= 0 && i < 4) etiqueta(i, t);
    }
    void Atiende_Mensajes() override { atiende_mensajes(); }
};

struct Segmento {
    std::int32_t a = 0, b = 0;        // point indices
    std::int32_t pol = 0, ver = 0;    // where it comes from
};

// The fast core's Delaunay triangulation of points 1..m on 0.1 mm units from
// their lowest corner, as pieces of triples of point numbers counted from 0
// with the order to take them in, and the point each one it took as a
// repeat was merged with (0: none). False when they do not fit its units.
// Progress as the service shows it; Esc answered Yes stops it (`parado`).
bool triangulacion_de_partida(const VArray<double>& X, const VArray<double>& Y, std::int32_t m,
                              std::vector<std::vector<std::int32_t>>& piezas, std::vector<std::int32_t>& orden,
                              std::vector<std::int32_t>& rep, bool& parado) {
    double x0 = X[1], y0 = Y[1], x1 = X[1], y1 = Y[1];
    {
        const int partes = partes_de(std::size_t(m));
        std::vector<std::array<double, 4>> cajas(static_cast<std::size_t>(partes));
        vlm::en_tramos(std::size_t(m), partes, [&](std::size_t i0, std::size_t i1, int p) {
            std::array<double, 4> c{X[i0 + 1], X[i0 + 1], Y[i0 + 1], Y[i0 + 1]};
            for (std::size_t l = i0 + 1; l <= i1; ++l) {
                c[0] = std::min(c[0], X[l]), c[1] = std::max(c[1], X[l]);
                c[2] = std::min(c[2], Y[l]), c[3] = std::max(c[3], Y[l]);
            }
            cajas[std::size_t(p)] = c;
        });
        for (const auto& c : cajas) {
            x0 = std::min(x0, c[0]), x1 = std::max(x1, c[1]);
            y0 = std::min(y0, c[2]), y1 = std::max(y1, c[3]);
        }
    }
    if (!(escala_01mm(x1 - x0) <= kExtensionMax && escala_01mm(y1 - y0) <= kExtensionMax)) return false;
    std::vector<std::int32_t> xi, yi;
    vlm::llena_en_hilos(xi, std::size_t(m), 0, partes_de(std::size_t(m)));
    vlm::llena_en_hilos(yi, std::size_t(m), 0, partes_de(std::size_t(m)));
    vlm::en_tramos(std::size_t(m), partes_de(std::size_t(m)), [&](std::size_t i0, std::size_t i1, int) {
        for (std::size_t i = i0; i < i1; ++i) {
            xi[i] = std::int32_t(escala_01mm(X[i + 1] - x0));
            yi[i] = std::int32_t(escala_01mm(Y[i + 1] - y0));
        }
    });
    const std::int32_t N = progreso(m, 500);
    Avance av;
    av.paso = std::max<std::int32_t>(N, 1);
    Pasos_Espaciados pasos;
    av.informa = [&](std::int32_t i) {
        if (!pasos.muestra(i + av.paso > m)) return false;
        avanza(i, N);
        etiqueta(1, "Analizando Puntos  " + std::to_string(i) + " de " + std::to_string(m));  // as the service says it
        atiende_mensajes();
        return abortar_pedido();
    };
    av.entre = [] {
        atiende_mensajes();
        return abortar_pedido();
    };
    std::vector<std::int32_t> repetido;
    if (!triangula_en_piezas(xi.data(), yi.data(), m, piezas, av, &repetido)) {
        parado = true;
        piezas.clear();
        return false;
    }
    xi = {};
    yi = {};
    // In the order of their first point in X (the points' order): the
    // triangles round a point then lie close together in memory, which the
    // service's neighbour search and every later pass read that way.
    orden = orden_por_menor_vertice(piezas, m, partes_de(std::size_t(m)));
    vlm::llena_en_hilos(rep, std::size_t(m) + 1, 0, partes_de(std::size_t(m) + 1));
    vlm::en_tramos(std::size_t(m) + 1, partes_de(std::size_t(m) + 1), [&](std::size_t i0, std::size_t i1, int) {
        for (std::size_t i = i0; i < i1; ++i)
            rep[i] = i == 0 || repetido[i - 1] < 0 ? 0 : repetido[i - 1] + 1;
    });
    return true;
}

// Hands the points that `carga` accepts (the segment ends always asked with
// marca true) and the segments to the service; the triangles come back as
// point indices. False with fewer than 3 points, before anything starts;
// with enough, the busy state `ocupado` (when given) starts before the
// service runs. `en_x` (positions 1..): points in the exact X order, equal
// X by index, which spares the sort when it holds every point handed; it is
// spent here. With `claves` the result carries the drawing order's keys.
template <class Carga>
bool por_el_servicio(const std::vector<Segmento>& segs, Carga carga, double lado, const std::string& pol,
                     bool silencioso, Triangulacion_Clasica& r, const char* ocupado = nullptr,
                     Reloj_Pasos* reloj = nullptr, std::vector<std::int32_t>* en_x = nullptr, bool claves = false) {
    const auto& P = Dibujo_Actual.Pt;
    std::vector<char> marca(std::size_t(P.nPtos) + 1, 0);
    for (const auto& s : segs) {
        if (s.a >= 1 && s.a <= P.nPtos) marca[s.a] = 1;
        if (s.b >= 1 && s.b <= P.nPtos) marca[s.b] = 1;
    }
    // Ranges on threads for a survey, each counted, then written in its place;
    // what `carga` answered is kept in the marks (bit 2), so it is asked once.
    std::size_t cuantos = 0;
    const std::size_t n = std::size_t(std::max(P.nPtos, 0));
    const int partes_n = partes_de(n);
    std::vector<std::size_t> desde(static_cast<std::size_t>(partes_n) + 1, 0);
    vlm::en_tramos(n, partes_n, [&](std::size_t k0, std::size_t k1, int p) {
        std::size_t c = 0;
        for (std::size_t k = k0 + 1; k <= k1; ++k)
            if (carga(std::int32_t(k), marca[k] != 0)) {
                marca[k] = char(marca[k] | 2);
                ++c;
            }
        desde[std::size_t(p) + 1] = c;
    });
    for (std::size_t p = 1; p < desde.size(); ++p) desde[p] += desde[p - 1];
    cuantos = desde.back();
    const auto m = std::int32_t(cuantos);
    if (m < 3) return false;
    if (ocupado) inicia(ocupado);
    const int partes = partes_de(std::size_t(m));
    // The handed points in the exact X order (equal X in the points' order):
    // the points' own order when a list in that order holds them, else one
    // sort by X, its keys taken straight from the points.
    const auto ordenados = [&] {
        auto cargados = vlm::bloque_grande<std::int32_t>(std::max<std::size_t>(cuantos, 1));  // written whole
        vlm::en_tramos(n, partes_n, [&](std::size_t k0, std::size_t k1, int p) {
            std::size_t w = desde[std::size_t(p)];
            for (std::size_t k = k0 + 1; k <= k1; ++k)
                if (marca[k] & 2) cargados[w++] = std::int32_t(k);
        });
        auto orden = vlm::bloque_grande<std::int32_t>(std::size_t(m));  // written whole by the sort
        {
            const auto claves = vlm::bloque_grande<std::uint64_t>(std::size_t(m));
            vlm::en_tramos(std::size_t(m), partes, [&](std::size_t i0, std::size_t i1, int) {
                for (std::size_t i = i0; i < i1; ++i) claves[i] = clave_double(P.X[cargados[i]]);
            });
            orden_radix(std::span<const std::uint64_t>(claves.get(), std::size_t(m)),
                        std::span<std::int32_t>(orden.get(), std::size_t(m)), 64, partes);
        }
        // The sort's positions become the points, in place.
        vlm::en_tramos(std::size_t(m), partes, [&](std::size_t i0, std::size_t i1, int) {
            constexpr std::size_t kAntes = 16;
            for (std::size_t i = i0; i < i1; ++i) {
                if (i + kAntes < i1) __builtin_prefetch(cargados.get() + orden[i + kAntes]);
                orden[i] = cargados[std::size_t(orden[i])];
            }
        });
        return orden;
    };
    // The list itself when it holds as many points as are handed (each is
    // checked handed as it is gathered), else the handed ones taken from it.
    vlm::Bloque<std::int32_t> puntos;
    const std::int32_t* en_orden = nullptr;
    if (en_x && en_x->size() == cuantos + 1) {
        en_orden = en_x->data() + 1;
    } else if (en_x) {
        puntos = de_la_lista(*en_x, std::span<const char>(marca), cuantos, partes);
        std::vector<std::int32_t>().swap(*en_x);
    }
    const bool de_lista = en_orden || puntos;
    if (!de_lista) puntos = ordenados();
    if (puntos) en_orden = puntos.get();
    // No heights: the service never reads them, and gathered they would be
    // one more array of the points' size written fresh.
    VArray<double> X, Y;
    // Room for the three corners the service's start triangle adds.
    vlm::llena_a_la_vez({&X.vec(), &Y.vec()}, std::size_t(m) + 4, 0.0, partes);
    for (auto* v : {&X, &Y}) v->ReDimPreserve(m);
    // Every entry 1..m is written below.
    const auto a_punto = vlm::bloque_grande<std::int32_t>(std::size_t(m) + 1);
    a_punto[0] = 0;
    // Where each segment end went (0: not handed over); only those are asked.
    std::vector<std::int32_t> a_ordenado;
    if (!segs.empty()) vlm::llena_en_hilos(a_ordenado, std::size_t(P.nPtos) + 1, 0, partes);
    // A point of the list not handed over (or none at all) stops the gather.
    std::atomic<bool> ajeno{false};
    const auto reune = [&] {
        vlm::en_tramos(std::size_t(m), partes, [&](std::size_t l0, std::size_t l1, int) {
            // The points are read at random: asked for some ahead, so more
            // reads wait for memory at once.
            constexpr std::size_t kAntes = 16;
            for (std::size_t l = l0 + 1; l <= l1; ++l) {
                if (l + kAntes <= l1) {
                    const std::size_t q = std::size_t(en_orden[l - 1 + kAntes]);
                    if (q < marca.size()) {
                        __builtin_prefetch(P.X.data() + q);
                        __builtin_prefetch(P.Y.data() + q);
                        __builtin_prefetch(marca.data() + q);
                    }
                }
                const std::int32_t p = en_orden[l - 1];
                if (p < 1 || std::size_t(p) >= marca.size() || !(marca[std::size_t(p)] & 2)) {
                    ajeno.store(true, std::memory_order_relaxed);
                    return;
                }
                X[l] = P.X[p];
                Y[l] = P.Y[p];
                a_punto[l] = p;
                if (marca[std::size_t(p)] & 1) a_ordenado[std::size_t(p)] = std::int32_t(l);
            }
        });
    };
    reune();
    // A list not in that order after all: sorted as when none is given.
    if (de_lista && (ajeno || !en_orden_de_x(std::span<const double>(X.data(), std::size_t(m) + 1),
                                             std::span<const std::int32_t>(a_punto.get(), std::size_t(m) + 1),
                                             partes))) {
        puntos = ordenados();
        en_orden = puntos.get();
        ajeno = false;
        reune();
    }
    puntos.reset();
    if (en_x) std::vector<std::int32_t>().swap(*en_x);
    // A segment whose end is not handed over (height 0 left out, "BIM")
    // cannot be a side: it is dropped here and reported.
    std::vector<std::size_t> origen;
    VArray<std::int32_t> L1, L2;
    L1.ReDim(0);
    L2.ReDim(0);
    r.no_respetadas.clear();
    for (std::size_t j = 0; j < segs.size(); ++j) {
        const auto& s = segs[j];
        const bool bien = s.a >= 1 && s.a <= P.nPtos && s.b >= 1 && s.b <= P.nPtos && a_ordenado[s.a] > 0 &&
                          a_ordenado[s.b] > 0;
        if (!bien) {
            r.no_respetadas.push_back({s.pol, s.ver, Rotura_No_Respetada::Motivo::Extremo});
            continue;
        }
        L1.push_back(a_ordenado[s.a]);
        L2.push_back(a_ordenado[s.b]);
        origen.push_back(j);
    }
    if (L1.UBound() == 0) {
        L1.Erase();
        L2.Erase();
    }
    if (reloj) reloj->marca("clásico_cargar");
    const auto& nucleo = clasico_por_nucleo();
    c_DT dt(nucleo.roturas);
    if (silencioso) dt.Nopreset(true);
    Forma_Principal forma;
    std::vector<std::vector<std::int32_t>> piezas;
    std::vector<std::int32_t> orden_inicial, rep;
    bool inicial = false;
    if (!silencioso && nucleo.activo && m >= nucleo.desde) {
        // The points' Delaunay triangulation from the fast core, on every
        // core, as the service's start: it gives the same triangulation as
        // inserting them one by one.
        bool parado = false;
        inicial = triangulacion_de_partida(X, Y, m, piezas, orden_inicial, rep, parado);
        if (parado) {
            r.n = 0;
            return true;
        }
        if (reloj) reloj->marca("clásico_núcleo");
    }
    // The plan coordinates go to the service as they are, not copied, and
    // no heights (it never reads them).
    dt.Mete_datos(std::move(X.vec()), std::move(Y.vec()), std::vector<double>{}, L1, L2);
    if (inicial) dt.Triangulacion_Inicial(std::move(piezas), std::move(orden_inicial), std::move(rep));
    dt.Triangula(&forma, lado);
    clasico_por_nucleo().ultima = dt.Partio_De_Inicial();
    if (reloj) {
        static const std::pair<const char*, const char*> nombres[] = {
            {"inicial_carga", "clásico_servicio_inicial_carga"},
            {"inicial_listas", "clásico_servicio_inicial_listas"},
            {"inicial_vecinos", "clásico_servicio_inicial_vecinos"},
            {"puntos", "clásico_servicio_puntos"},
            {"roturas", "clásico_servicio_roturas"},
            {"filtros", "clásico_servicio_filtros"}};
        for (const auto& q : dt.Pasos())
            for (const auto& [de, como] : nombres)
                if (std::string_view(q.nombre) == de) reloj->parte(como, q.segundos, q.uso);
        reloj->marca("clásico_servicio");
    }
    std::int32_t notr = -1;
    std::vector<std::int32_t> A, B, C;
    dt.Entrega(notr, A, B, C, pol);
    for (std::int32_t k : dt.Roturas_No_Respetadas()) {
        const auto& s = segs[origen[std::size_t(k - 1)]];
        const double largo = std::hypot(P.X[s.b] - P.X[s.a], P.Y[s.b] - P.Y[s.a]);
        // No triangle side is longer than `lado`, so neither is a side the model keeps.
        const auto motivo = lado > 0 && largo > lado ? Rotura_No_Respetada::Motivo::Largo : Rotura_No_Respetada::Motivo::Cruce;
        r.no_respetadas.push_back({s.pol, s.ver, motivo, largo});
    }
    r.n = notr + 1;
    if (notr < 0) return true;
    // The service's arrays become the result, renumbered in place. The
    // drawing order's keys are taken on the way, from the service's X: in X
    // order, so the corners' values lie near one another, where the sort
    // would read the drawing's at random. Each is the drawing's value
    // (copied from it), so the key is the one the sort works out.
    const std::size_t nt = std::size_t(notr) + 1;
    if (claves) r.claves_x = vlm::bloque_grande<std::uint64_t>(nt);
    const std::vector<double>& xs = dt.X();
    const double x0 = P.X.size() > 0 ? P.X[0] : 0.0;  // slot 0 is no point's
    vlm::en_tramos(nt, partes_de(nt), [&](std::size_t u0, std::size_t u1, int) {
        const auto x = [&](std::int32_t s) { return s > 0 ? xs[std::size_t(s)] : x0; };
        for (std::size_t u = u0; u < u1; ++u) {
            if (claves) r.claves_x[u] = clave_double((x(A[u]) + x(B[u]) + x(C[u])) / 3);
            A[u] = a_punto[std::size_t(A[u])];
            B[u] = a_punto[std::size_t(B[u])];
            C[u] = a_punto[std::size_t(C[u])];
        }
    });
    r.A.assign(std::move(A));
    r.B.assign(std::move(B));
    r.C.assign(std::move(C));
    return true;
}

// An axis drawn flat, at height 0 (the tangent polygon of a plan axis, of
// a linear work or of an imported road): it says where the road goes, not
// how the ground lies.
bool eje_sin_cotas(const udt_Conexion& c) {
    const std::int32_t t = c.Ver[0];
    const bool eje = (t <= -3001 && t >= -3099) || t == -3200 || t == -600 || t == -601 || t == -603;
    if (!eje) return false;
    const auto& P = Dibujo_Actual.Pt;
    for (std::int32_t l = 1; l <= c.nVer && l <= c.Ver.UBound(); ++l) {
        const std::int32_t q = c.Ver[l];
        if (q >= 1 && q <= P.nPtos && P.z[q] != 0) return false;
    }
    return true;
}

// The break segments of MDT: every polyline on an active layer except -71
// and the axes without heights.
std::vector<Segmento> segmentos_activos() {
    const auto& D = Dibujo_Actual;
    std::vector<Segmento> s;
    if (D.Pols.DibujaPol != 1) return s;
    for (std::int32_t k = 1; k <= D.Cn.NoPoli; ++k) {
        const auto& c = D.Cn.Cn[k];
        if (c.Ver.UBound() < 0 || c.Ver[0] == -71 || !capa_on(c.Capa) || eje_sin_cotas(c)) continue;
        for (std::int32_t l = 2; l <= c.nVer; ++l) s.push_back({c.Ver[l - 1], c.Ver[l], k, l});
    }
    return s;
}

std::vector<Segmento> segmentos_de(const udt_Conexion& c, std::int32_t pol, std::int32_t a, std::int32_t b) {
    std::vector<Segmento> s;
    for (std::int32_t l = 2; l <= c.nVer; ++l) s.push_back({c.Ver[l - 1], c.Ver[l], pol, l});
    if (a > 0 && b > 0) s.push_back({a, b, pol, 0});
    return s;
}

// The triangulation of MDT, not yet written into the model; `en_x` and
// `claves` as por_el_servicio takes them.
bool triangula_mdt(std::int32_t PtosZ0, double Lado, const VArray<VBool>* usables, Triangulacion_Clasica& r,
                   const char* ocupado = nullptr, Reloj_Pasos* reloj = nullptr,
                   std::vector<std::int32_t>* en_x = nullptr, bool claves = false) {
    const auto& P = Dibujo_Actual.Pt;
    const Puntos_Activos activo;
    const auto carga = [&](std::int32_t k, bool marcado) {
        if (!marcado && !activo(k)) return false;
        if (!marcado && usables && (k >= std::int32_t(usables->size()) || (*usables)[k] == VFalse)) return false;
        if (PtosZ0 >= 1 && P.z[k] == 0) return false;
        if (k < std::int32_t(P.Codigo.size()) && P.Codigo[k] == "BIM") return false;
        return true;
    };
    return por_el_servicio(segmentos_activos(), carga, Lado, "", false, r, ocupado, reloj, en_x, claves);
}

// The triangles go into the model, their arrays taken over.
void pon_modelo(Triangulacion_Clasica& r) {
    auto& Tr = Dibujo_Actual.Tr;
    if (r.n <= 0) return;
    Tr.V1 = std::move(r.A);
    Tr.V2 = std::move(r.B);
    Tr.V3 = std::move(r.C);
    Tr.NoTri = r.n - 1;
    MDT_Modificado();
}

}  // namespace

const std::vector<Rotura_No_Respetada>& Ultimas_Roturas_No_Respetadas() { return g_no_respetadas; }

// The report of the break lines the model could not keep, each with its
// cause and, for those longer than the longest side, what to change.
std::string aviso_no_respetadas(const std::vector<Rotura_No_Respetada>& v, double lado) {
    using M = Rotura_No_Respetada::Motivo;
    std::string t = "Líneas de rotura no respetadas en el MDT: " + std::to_string(v.size());
    const std::size_t max = 20;
    double mas_largo = 0;
    for (std::size_t i = 0; i < v.size(); ++i) {
        if (v[i].motivo == M::Largo) mas_largo = std::max(mas_largo, v[i].largo);
        if (i >= max) continue;
        t += "\r\n  Polilínea " + std::to_string(v[i].polilinea);
        if (v[i].vertice > 0)
            t += ", tramo " + std::to_string(v[i].vertice - 1) + "-" + std::to_string(v[i].vertice);
        switch (v[i].motivo) {
        case M::Largo:
            t += ": mide " + S_FM0(v[i].largo, 2) + " m, más que el lado máximo de los triángulos (" + S_FM0(lado, 2) + " m)";
            break;
        case M::Extremo: t += ": un extremo no se triangula (cota 0 excluida o código BIM)"; break;
        case M::Cruce: t += ": se cruza con otra línea de rotura"; break;
        }
    }
    if (v.size() > max) t += "\r\n  ... y " + std::to_string(v.size() - max) + " más";
    if (mas_largo > 0)
        t += "\r\nPara respetarlas, triangula con una distancia máxima mayor de " + S_FM0(std::ceil(mas_largo), 0) + " metros.";
    return t;
}


Clasico_Por_Nucleo& clasico_por_nucleo() {
    static Clasico_Por_Nucleo c;
    return c;
}

}  // namespace vlm::terreno

using namespace vlm::terreno;
using vlm::platform::dialogos;
namespace msg = vlm::platform::msg;

// ---- Through the triangulation service ------------------------------------

void MDT(std::int32_t PtosZ0, double Lado, std::int16_t& Resultado) {
    try {
        Triangulacion_Clasica r;
        if (!triangula_mdt(PtosZ0, Lado, nullptr, r, "Calculando MDT")) {
            Resultado = -1;
            return;
        }
        g_no_respetadas = r.no_respetadas;
        pon_modelo(r);
        Dibujo_Actual.Tri.DibujarTrianulos = 1;
        Dibujo_Actual.Tri.Contorno = 1;
        finaliza();
    } catch (...) {
        informa(vlm::mensaje_de_error("MDT - Error nº ", vlm::error_de(std::current_exception())), "Velmora");
    }
}

void MDT_Pol(std::int32_t n, bool Anadir, std::int32_t a, std::int32_t b) {
    try {
        auto& D = Dibujo_Actual;
        if (n < 0 || n > D.Cn.NoPoli) return;
        const auto segs = segmentos_de(D.Cn.Cn[n], n, a, b);
        Triangulacion_Clasica r;
        const auto carga = [](std::int32_t, bool marcado) { return marcado; };
        if (!por_el_servicio(segs, carga, 100000, (a < 1 || b < 1) ? "Pol" : "Rotura", false, r, "MDT de Pol"))
            return;
        if (r.n > 0) {
            auto& Tr = D.Tr;
            std::int32_t base = 0, hueco = 0;
            if (Anadir && Tr.NoTri > 0) {
                base = Tr.NoTri;
                hueco = 1;
            }
            const std::int32_t notr = r.n - 1;
            Tr.V1.ReDimPreserve(base + notr + hueco);
            Tr.V2.ReDimPreserve(base + notr + hueco);
            Tr.V3.ReDimPreserve(base + notr + hueco);
            Tr.NoTri = base + notr + hueco;
            // Appended after the old model's last slot, in the service's order.
            for (std::int32_t m = 0; m <= notr; ++m) {
                Tr.V1[base + hueco + m] = r.A[m];
                Tr.V2[base + hueco + m] = r.B[m];
                Tr.V3[base + hueco + m] = r.C[m];
            }
            MDT_Modificado();
        }
        Eliminar_Interiores = VFalse;
        D.Tri.DibujarTrianulos = 1;
        D.Tri.Contorno = 1;
        finaliza();
    } catch (...) {
        informa(vlm::mensaje_de_error("MDT Pol - Error nº ", vlm::error_de(std::current_exception())), "Velmora");
    }
}

void MDT_Rotura(std::int32_t& Cuenta, VArray<std::int32_t>& Tri_A, VArray<std::int32_t>& Tri_B,
                VArray<std::int32_t>& Tri_C, std::int32_t a, std::int32_t b) {
    try {
        auto& D = Dibujo_Actual;
        if (D.Cn.Cn.UBound() < 0) return;
        const auto segs = segmentos_de(D.Cn.Cn[0], 0, a, b);
        const auto carga = [](std::int32_t, bool marcado) { return marcado; };
        std::int32_t marcados = 0;
        {
            std::vector<char> m(std::size_t(D.Pt.nPtos) + 1, 0);
            for (const auto& s : segs)
                for (std::int32_t v : {s.a, s.b})
                    if (v >= 1 && v <= D.Pt.nPtos && !m[v]) {
                        m[v] = 1;
                        ++marcados;
                    }
        }
        if (marcados < 3) return;
        Cuenta = 0;
        Triangulacion_Clasica r;
        if (!por_el_servicio(segs, carga, 100000, "Rotura", true, r)) return;
        if (r.n < 2) return;  // Cuenta (index of the last) below 1
        Cuenta = r.n - 1;
        Tri_A = std::move(r.A);
        Tri_B = std::move(r.B);
        Tri_C = std::move(r.C);
    } catch (...) {
        informa(vlm::mensaje_de_error("MDT Rotura - Error nº ", vlm::error_de(std::current_exception())),
                "Velmora");
    }
}

// ---- The classic build ----------------------------------------------------

void Calcula_cotas_activas(double& minZ, double& maxZ, double& MinsinZ0, std::int32_t& PtosT, std::int32_t& PtosZ0) {
    try {
        const Cotas c = cotas_activas(true);
        PtosT = c.activos;
        if (c.activos > 0) minZ = c.minZ, maxZ = c.maxZ;
        // The lowest height other than 0: what the dialog shows when the
        // points at height 0 are left out.
        const bool hay_sin0 = c.activos > c.en_cero;
        if (hay_sin0) MinsinZ0 = c.minsin0;
        if (c.en_cero == 0 || !hay_sin0) MinsinZ0 = minZ;
        if (minZ < 0) {
            MinsinZ0 = minZ;
            PtosZ0 = 0;
        } else {
            PtosZ0 = c.en_cero;
        }
    } catch (...) {
        informa(vlm::mensaje_de_error("Calcula cotas activas - Error nº ", vlm::error_de(std::current_exception())),
                "Velmora");
    }
}

void Parametros_Triangulacion_Pide(double& Distancia, double& Equi, double maxZ, double minZ, bool Show,
                                   bool& Cancela, std::int32_t& ColTri, double MinsinZ0, std::int32_t PtosT,
                                   std::int32_t& PtosZ0, const std::string& Rapido) {
    C_Tri c;
    bool formacion = false;
    std::string metodo = Rapido;
    // The drawing's colour goes in as both the chosen colour and the
    // button's; the button's (the one picked, or the drawing's) comes back.
    std::int32_t elegido = ColTri;
    c.Parametros_Triangulacion4(Distancia, Equi, maxZ, minZ, Show, Cancela, elegido, formacion, MinsinZ0, PtosT,
                                PtosZ0, metodo, ColTri);
}

void Calcula_MDT2(bool Mostrar, bool Redibujar, double& Factor, bool Sin_Cota_Cero) {
    std::int32_t etapa = 0;
    auto& D = Dibujo_Actual;
    Reloj_Pasos reloj;
    try {
        if (D.Pt.nPtos < 3) {
            dialogos().MsgBox("No hay puntos para triangular", msg::Critical, "Triangulacion:");
            return;
        }
        double minZ = 0, maxZ = 0, MinsinZ0 = 0;
        std::int32_t PtosT = 0, PtosZ0 = 0;
        Calcula_cotas_activas(minZ, maxZ, MinsinZ0, PtosT, PtosZ0);
        // The old model stays the drawing's until the new one is complete.
        Modelo_Apartado apartado(Redibujar);
        Estado_Triangulacion = 1;
        abortar_escribe("No");
        Limpia_Polis();
        etapa = 102;
        const std::int32_t z0_medido = PtosZ0;
        double Distancia = 0, Equi = 0;
        bool Cancela = false;
        std::int32_t color = D.Tri.ColorTriangulos;
        using Pide = decltype(vlm::Servicio_Terreno::Parametros_Triangulacion_Pide);
        const Pide& pide = vlm::servicio_terreno().Parametros_Triangulacion_Pide;
        (pide ? pide : Pide(Parametros_Triangulacion_Pide))(Distancia, Equi, maxZ, minZ, Mostrar, Cancela, color,
                                                            MinsinZ0, PtosT, PtosZ0, "Clasico");
        if (Sin_Cota_Cero) PtosZ0 = z0_medido;
        etapa = 103;
        if (Cancela) {
            Estado_Triangulacion = 0;
            finaliza();
            return;
        }
        D.Tri.ColorTriangulos = color;
        reloj.marca("parámetros");
        const auto& Z = D.Zm;
        if (!(Z.LonX <= 300000 && Z.LonY <= 300000)) {
            dialogos().MsgBox("Dimensiones del dibujo muy grandes:\r\nMax X=" + S_FM0(Z.MaxX, 3) +
                                  " Min X=" + S_FM0(Z.MinX, 3) + "\r\nMáx Y=" + S_FM0(Z.MaxY, 3) +
                                  " Min Y=" + S_FM0(Z.MinY, 3) +
                                  "\r\n\r\nComprueba los valores máximos y mínimos en X e Y",
                              msg::Exclamation, "Terreno no válido:");
            dialogos().MsgBox("Max X=" + S_FM0(Z.MaxX, 3) + " Min X=" + S_FM0(Z.MinX, 3) + "\r\nMáx Y=" +
                                  S_FM0(Z.MaxY, 3) + " Min Y=" + S_FM0(Z.MinY, 3) +
                                  "\r\nComprueba los valores máximos y mínimos en X e Y",
                              msg::Exclamation, "Terreno no válido");
            abortar_escribe("No");
            Estado_Triangulacion = -1;
            return;
        }
        inicia("");
        etapa = 200;
        // Set aside before the first moment the user can stop the build (the
        // triangulation's question clears the drawing's model); a stop, or
        // no model made, puts it back.
        const bool habia = apartado.aparta();
        etiqueta(0, "Calculando Triangulación...");
        if (Equi <= 0.001) Equi = 0.001;
        // Repeats are left out of the triangulation (the first in X of each
        // group at the filter distance is kept); the user's points and the
        // repeated-point settings stay as they are.
        VArray<VBool> usables;
        std::int32_t quedan = 0;
        // The kept points' X order, which spares the build its own sort.
        std::vector<std::int32_t> en_x;
        Puntos_sin_Repetir_Activados(usables, Equi, quedan, &en_x);
        reloj.marca("repetidos");
        const double t0 = hora_del_dia();
        Hora_Inicio_MDT = t0;
        etiqueta(0, "Calculando Triángulos ");
        for (int i = 1; i < 4; ++i) etiqueta(i, "");
        if (Factor == 0) Factor = 1;
        Triangulacion_Clasica r;
        const bool hay = triangula_mdt(PtosZ0, Distancia * Factor, &usables, r, nullptr, &reloj, &en_x, true);
        reloj.marca("clásico");
        if (Estado_Triangulacion == 2) r.n = 0;  // aborted at the triangulation's question
        etapa = 33;
        if (Redibujar && habia && r.n > 0) dibuja_entidades();
        reloj.marca("borra");
        if (!hay) {
            dialogos().MsgBox("No hay puntos para triangular", msg::Exclamation, "MDT:");
            Estado_Triangulacion = 0;
            finaliza();
            return;
        }
        g_no_respetadas = r.no_respetadas;
        pon_modelo(r);
        D.Tri.DibujarTrianulos = 1;
        D.Tri.Contorno = 1;
        if (D.Tr.NoTri < 1) {
            // A model of one triangle, or none, stays unless the user
            // stopped the build; it is not sorted.
            if (!abortar_pedido()) apartado.acepta();
            Estado_Triangulacion = 0;
            finaliza();
            return;
        }
        const double ms = (hora_del_dia() - t0) * 86400000.0;
        // The build's keys serve the sort while the model is the one they
        // were worked out for.
        const std::uint64_t de_las_claves = Huella_MDT();
        reloj.marca("modelo");
        if (D.Pols.DibujaPol == 1) {
            Pol_Sanea();
            Perimetros_e_Islas_Aplica();
        }
        reloj.marca("perímetros");
        Estado_Triangulacion = 0;
        finaliza();
        etiqueta(1, "");
        if (Redibujar) atiende_mensajes();
        // The sort in the busy state, letting events through: Esc asks, and
        // a stop puts the old model back, without a report.
        inicia("Ordenando MDT ");
        if (Huella_MDT() != de_las_claves) r.claves_x.reset();
        const bool ordenado = MDT_Ordena_X(D.Pt.z, true, true, std::move(r.claves_x));
        reloj.marca("MDT_Ordena_X");
        if (!ordenado) {
            acaba_parada_en_la_ordenacion();
            return;
        }
        apartado.acepta();
        MDT_Render_Activa(false, true);
        // The redraw lets events through: in the busy state again, which
        // also spends a stop the user asked for, so the model is drawn.
        inicia("");
        if (Redibujar) dibuja_entidades();
        reloj.marca("dibujo");
        for (int i : {1, 2, 0}) etiqueta(i, "");
        if (auto* b = vlm::platform::barra_progreso()) b->set_Visible(false);
        finaliza();
        Limpia_MDT();
        reloj.marca("Limpia_MDT");
        MDT_Modificado();
        std::string aviso;
        if (!g_no_respetadas.empty()) aviso = aviso_no_respetadas(g_no_respetadas, Distancia * Factor);
        if (Mostrar) {
            std::int32_t seg = std::int32_t(ms / 1000);
            const double ahora = hora_del_dia();
            const std::string T = Tiempo_Texto(ahora, Hora_Inicio_MDT, seg);
            etiqueta(2, "MDT=" + T);
            std::string nota, parte;
            if (D.Tr.NoTri < 1) nota = "Aumenta la distancia de Triangulación";
            if (Equi > 0.001) {
                nota = " Filtrados a " + S_FM0(Equi, 1) + " metros ";
                parte = Miles_con_Puntos(quedan) + " de ";
                if (!parte.empty() && parte.front() == ' ') parte.erase(0, 1);
            }
            std::string nptos = Miles_con_Puntos(D.Pt.nPtos);
            if (!nptos.empty() && nptos.front() == ' ') nptos.erase(0, 1);
            std::string texto = "Tiempo = " + T + "\r\n\r\nTriangulados " + parte + nptos + " puntos a " +
                                S_FM0(Distancia, 2) + " metros \r\n\r\n" + hora_texto(Hora_Inicio_MDT) + " --> " +
                                hora_texto(ahora);
            if (nota.size() > 10) texto += "\r\n\r\nNota:" + nota;
            if (!aviso.empty()) texto += "\r\n\r\n" + aviso;
            dialogos().MsgBox(texto, msg::Information, "MDT - Método Clasico: ");
        } else if (!aviso.empty()) {
            dialogos().MsgBox(aviso, msg::Information, "MDT - Método Clasico: ");
        }
    } catch (...) {
        informa(vlm::mensaje_de_error("Calcula MDT2 en " + std::to_string(etapa) + " - Error nº ",
                                      vlm::error_de(std::current_exception())),
                "Velmora");
        finaliza();
        Estado_Triangulacion = 0;
    }
}

namespace vlm::terreno {
Lado_Maximo_Provisional::Lado_Maximo_Provisional(double lado)
    : previo_(R_Lee_un_dato_en_Win("MDT", "Triangulación", "Distacia Maxima", std::string_view("100"))) {
    if (previo_.empty()) previo_ = "100";
    R_Grabar_un_dato_en_Win("MDT", "Triangulación", "Distacia Maxima", lado);
}
Lado_Maximo_Provisional::~Lado_Maximo_Provisional() {
    R_Grabar_un_dato_en_Win("MDT", "Triangulación", "Distacia Maxima", std::string_view(previo_));
}

void Instala_Terreno_Clasico() {
    servicio_terreno().Calcula_MDT2 = [](bool mostrar, bool redibujar) {
        double factor = 0;
        ::Calcula_MDT2(mostrar, redibujar, factor, false);
    };
    servicio_edicion().Limpiar_3D = [](int en3d, int sin_dialogo, int fija) {
        bool en3D = en3d != 0;
        ::Limpiar_3D(en3D, sin_dialogo != 0, fija != 0);
    };
}
}  // namespace vlm::terreno
