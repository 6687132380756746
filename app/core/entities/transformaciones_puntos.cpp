#include "app/core/entities/transformaciones_puntos.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "app/core/entities/comun.h"
#include "app/core/entities/seleccion_copia.h"
#include "app/core/servicios/ordenes.h"
#include "app/core/model/estado.h"
#include "app/core/servicios/vista.h"
#include "app/core/util/ordena.h"
#include "app/core/servicios/proceso.h"
#include "app/core/util/topografia.h"
#include "common/hilos.h"
#include "common/texto.h"
#include "libs/Vlm4_prop/c_prop1.h"
#include "platform/dialogs/dialogos.h"

namespace {

double numero(const c_Prop1& p, std::int32_t fila) { return vlm::numero_de_variante(p.PropertyGet(fila)); }
std::int32_t entero(const c_Prop1& p, std::int32_t fila) {
    return static_cast<std::int32_t>(std::lround(S_Val(vlm::texto_de_variante(p.PropertyGet(fila)))));
}

bool aceptado(c_Prop1& p) {
    p.Show();
    return !p.A_Anular && p.Cambios;
}

void zoom_extensiones() {
    if (auto& f = vlm::servicio_vista().Zoom_Extensiones) f();
}
void redibuja() {
    if (auto& f = vlm::servicio_vista().Dibuja_Entidades) f();
}

// (x, y) at the same azimuth from the base and at f times the distance
// (a negative f half a turn beyond the base). Straight on the differences:
// going through the azimuth and back would lose tenths of a micrometre in
// projected coordinates.
void escala(double& x, double& y, double X0, double Y0, double f) {
    x = X0 + f * (x - X0);
    y = Y0 + f * (y - Y0);
}
// (x, y) at the same distance from the base, the azimuth grown by a grads
// (clockwise on the plan).
void gira(double& x, double& y, double X0, double Y0, double a) {
    const double r = a * 3.14159265358979323846 / 200, c = std::cos(r), s = std::sin(r);
    const double dx = x - X0, dy = y - Y0;
    x = X0 + dx * c + dy * s;
    y = Y0 - dx * s + dy * c;
}

template <class F>
void cada_texto(F&& f) {
    auto& tx = Dibujo_Actual.TeX;
    for (std::int32_t t = 1; t <= tx.NoTex; ++t) f(tx.TeX[std::size_t(t)]);
}

// The range "Nº Inical:" - "Nº Final:" bounded to the drawing; empty when the
// end comes before the start.
void rango(std::int32_t inicio, std::int32_t fin, std::int32_t& a, std::int32_t& b) {
    b = std::min(fin, Dibujo_Actual.Pt.nPtos);
    a = b < inicio ? b + 1 : std::max(inicio, 1);
}

// The lowest Y of the drawing's extent: its points and its texts'
// insertion points, as the view's extent counts them (the second and third
// reference points of an ordinary text are unused zeros).
double Y_minima() {
    const auto& P = Dibujo_Actual.Pt;
    double minimo = std::numeric_limits<double>::infinity();
    for (std::int32_t i = 1; i <= P.nPtos; ++i) minimo = std::min(minimo, P.Y[std::size_t(i)]);
    cada_texto([&](T_Texto& t) { minimo = std::min(minimo, t.Y1); });
    return std::isfinite(minimo) ? minimo : 0;
}

void filas_rango(c_Prop1& p) {
    const std::int32_t n = Dibujo_Actual.Pt.nPtos;
    p.Add(p0_Texto__, "Puntos existentes:", std::to_string(n));
    p.Add(p6_EnteroP, "Nº Inical:", std::string("1"));
    p.Add(p6_EnteroP, "Nº Final:", std::to_string(n));
}

}  // namespace

void Escala_puntos_propiedades() {
    vlm::entidades::atrapa("Escala_puntos_propiedades - Error nº ", [] {
        c_Prop1 p;
        p.Caption = "Escalar todo:";
        p.Add(p7_ValorDc, "Factor de Escala:", 1.0);
        p.Add(p5_Encabez, "Punto Base:");
        p.Add(p7_ValorDc, "X", 0.0);
        p.Add(p7_ValorDc, "Y", 0.0);
        p.Add(p7_ValorDc, "Z", 0.0);
        if (!aceptado(p)) return;
        const double f = numero(p, 1), X0 = numero(p, 3), Y0 = numero(p, 4), Z0 = numero(p, 5);
        // A factor of 1 about height 0 (as the window comes) moves nothing:
        // no refit of the view either, which would change the saved one.
        if (f == 0 || (f == 1 && Z0 == 0)) return;
        auto& P = Dibujo_Actual.Pt;
        for (std::int32_t i = 1; i <= P.nPtos; ++i) {
            const auto k = std::size_t(i);
            escala(P.X[k], P.Y[k], X0, Y0, f);
            P.z[k] = f * (P.z[k] - Z0);
        }
        cada_texto([&](T_Texto& t) {
            escala(t.X1, t.Y1, X0, Y0, f);
            escala(t.X2, t.Y2, X0, Y0, f);
            escala(t.X3, t.Y3, X0, Y0, f);
            t.Alto *= f;
        });
        zoom_extensiones();
    });
}

void Giro_puntos_propiedades() {
    vlm::entidades::atrapa("Giro_puntos_propiedades - Error nº ", [] {
        c_Prop1 p;
        p.Caption = "Giro de Puntos:";
        filas_rango(p);
        p.Add(p5_Encabez, "Punto Base:");
        p.Add(p7_ValorDc, "X", 0.0);
        p.Add(p7_ValorDc, "Y", 0.0);
        p.Add(p5_Encabez, "Giro:");
        p.Add(p7_ValorDc, "Ángulo", 0.0);
        if (!aceptado(p)) return;
        std::int32_t a = 0, b = 0;
        rango(entero(p, 2), entero(p, 3), a, b);
        const double X0 = numero(p, 5), Y0 = numero(p, 6), ang = numero(p, 8);
        auto& P = Dibujo_Actual.Pt;
        for (std::int32_t i = a; i <= b; ++i) gira(P.X[std::size_t(i)], P.Y[std::size_t(i)], X0, Y0, ang);
        cada_texto([&](T_Texto& t) {
            gira(t.X1, t.Y1, X0, Y0, ang);
            gira(t.X2, t.Y2, X0, Y0, ang);
            gira(t.X3, t.Y3, X0, Y0, ang);
            t.Angl += ang;
        });
        redibuja();
    });
}

void Escalar_en_Y() {
    vlm::entidades::atrapa("Escalar_en_Y - Error nº ", [] {
        c_Prop1 p;
        p.Caption = "Escalar en Y:";
        p.Add(p7_ValorDc, "Deformacion en Y", 1.0);
        if (!aceptado(p)) return;
        const double a = numero(p, 1);
        if (a == 0) return;
        auto& P = Dibujo_Actual.Pt;
        const double minimo = Y_minima();
        for (std::int32_t i = 1; i <= P.nPtos; ++i) P.Y[std::size_t(i)] = a * (P.Y[std::size_t(i)] - minimo);
        cada_texto([&](T_Texto& t) {
            t.Y1 = a * (t.Y1 - minimo);
            t.Y2 = a * (t.Y2 - minimo);
            t.Y3 = a * (t.Y3 - minimo);
            t.Alto *= a;
        });
        zoom_extensiones();
        zoom_extensiones();
    });
}

void Traslación_puntos_propiedades() {
    vlm::entidades::atrapa("Traslación_puntos_propiedades - Error nº ", [] {
        c_Prop1 p;
        p.Caption = "Traslación de Puntos:";
        filas_rango(p);
        p.Add(p5_Encabez, "Traslación:");
        p.Add(p7_ValorDc, "En X", 0.0);
        p.Add(p7_ValorDc, "En Y", 0.0);
        p.Add(p7_ValorDc, "En Z", 0.0);
        if (!aceptado(p)) return;
        std::int32_t a = 0, b = 0;
        rango(entero(p, 2), entero(p, 3), a, b);
        const double dx = numero(p, 5), dy = numero(p, 6), dz = numero(p, 7);
        auto& P = Dibujo_Actual.Pt;
        for (std::int32_t i = a; i <= b; ++i) {
            const auto k = std::size_t(i);
            P.X[k] += dx, P.Y[k] += dy, P.z[k] += dz;
        }
        redibuja();
    });
}

void Translación_Sel_puntos() {
    vlm::entidades::atrapa("Translación_Sel_puntos - Error nº ", [] {
        auto& D = Dibujo_Actual;
        if (D.Sel_Pun.n <= 0 && D.Sel_Pol.n <= 0 && D.Sel_Tex.n <= 0) {
            vlm::platform::dialogos().MsgBox("No hay entidades seleccionadas", vlm::platform::msg::Exclamation,
                                             "Traladar Entidades Seleccionadas:");
            return;
        }
        std::int32_t marcados = 0;
        Marca_seleccion_puntos_y_Pol(marcados);
        c_Prop1 p;
        p.Caption = "Traslación Seleccion:";
        p.Add(p0_Texto__, "Nº Puntos :", std::to_string(marcados));
        p.Add(p0_Texto__, "Nº Polilíneas:", std::to_string(D.Sel_Pol.n));
        p.Add(p0_Texto__, "Nº Textos:", std::to_string(D.Sel_Tex.n));
        p.Add(p5_Encabez, "Incrementos:");
        p.Add(p7_ValorDc, "En X", 0.0);
        p.Add(p7_ValorDc, "En Y", 0.0);
        p.Add(p7_ValorDc, "En Z", 0.0);
        if (!aceptado(p)) return;
        const double dx = numero(p, 5), dy = numero(p, 6), dz = numero(p, 7);
        // The arrays keep the plan coordinates while the 3D view is shown:
        // its next redraw projects them afresh.
        const auto& marcas = Marcas_Seleccion();
        auto& P = D.Pt;
        for (std::int32_t i = 1; i <= P.nPtos && i < static_cast<std::int32_t>(marcas.size()); ++i) {
            if (marcas[std::size_t(i)] == 0) continue;
            const auto k = std::size_t(i);
            P.X[k] += dx, P.Y[k] += dy, P.z[k] += dz;
        }
        Marcas_Seleccion_Vacia();
        auto& tx = D.TeX;
        for (std::int32_t k = 1; k <= D.Sel_Tex.n; ++k) {
            const std::int32_t t = D.Sel_Tex.L[std::size_t(k)];
            if (t < 1 || t > tx.NoTex) continue;
            T_Texto& x = tx.TeX[std::size_t(t)];
            x.X1 += dx, x.Y1 += dy, x.X2 += dx, x.Y2 += dy, x.X3 += dx, x.Y3 += dy;
        }
        if (auto& f = vlm::servicio_ordenes().Orden_Anula) f(false);
    });
}

void Quitar_Deformacion_Y(std::int32_t indice) {
    vlm::entidades::atrapa("Quitar_Deformacion_Y - Error nº ", [&] {
        auto& P = Dibujo_Actual.Pt;
        if (indice < 1 || indice > P.nPtos) return;
        const auto n = std::size_t(indice);
        c_Prop1 p;
        p.Caption = "Quitar Deformacion en Y:";
        p.Add(p7_ValorDc, "Deformacion existente", 2.0);
        p.Add(p5_Encabez, "Punto conocido:", std::to_string(indice));
        p.Add(p7_ValorDc, "X verdadera", P.X[n]);
        p.Add(p7_ValorDc, "Y verdadera", P.Y[n]);
        if (!aceptado(p)) return;
        const double Xv = numero(p, 3), Yv = numero(p, 4), d = numero(p, 1);
        // A stretch of 0 has no inverse: nothing is changed.
        if (d == 0) throw vlm::VbError(11, "Division by zero");
        const double r = 1 / d;
        if (r != 1) {
            const double minimo = Y_minima();
            for (std::int32_t i = 1; i <= P.nPtos; ++i) P.Y[std::size_t(i)] = r * (P.Y[std::size_t(i)] - minimo);
            cada_texto([&](T_Texto& t) {
                t.Y1 = r * (t.Y1 - minimo);
                t.Y2 = r * (t.Y2 - minimo);
                t.Y3 = r * (t.Y3 - minimo);
                t.Alto *= r;
            });
        }
        const double dx = Xv - P.X[n], dy = Yv - P.Y[n];
        if (std::fabs(dx) < 0.001 && std::fabs(dy) < 0.001) return;
        for (std::int32_t i = 1; i <= P.nPtos; ++i) P.X[std::size_t(i)] += dx, P.Y[std::size_t(i)] += dy;
        cada_texto([&](T_Texto& t) {
            t.X1 += dx, t.Y1 += dy, t.X2 += dx, t.Y2 += dy, t.X3 += dx, t.Y3 += dy;
        });
        zoom_extensiones();
        zoom_extensiones();
    });
}

void Translación_Forzada(std::int32_t indice, double X, double Y, double Z) {
    vlm::entidades::atrapa("Translación_Forzada - Error nº ", [&] {
        c_Prop1 p;
        p.Caption = "Traslación Forzada a un Punto:";
        if (indice >= 1) p.Add(p6_EnteroP, "Punto base:", std::to_string(indice), 0, 0, false);
        else p.Add(p0_Texto__, "Punto base:", std::string("Señalado gráficamente"));
        p.Add(p5_Encabez, "Nuevas coordenadas:");
        p.Add(p7_ValorDc, "En X", S_FM0(X, 3));
        p.Add(p7_ValorDc, "En Y", S_FM0(Y, 3));
        p.Add(p7_ValorDc, "En Z", S_FM0(Z, 3));
        if (!aceptado(p)) return;
        const double dx = numero(p, 3) - X, dy = numero(p, 4) - Y, dz = numero(p, 5) - Z;
        auto& P = Dibujo_Actual.Pt;
        for (std::int32_t i = 1; i <= P.nPtos; ++i) {
            const auto k = std::size_t(i);
            P.X[k] += dx, P.Y[k] += dy, P.z[k] += dz;
        }
        cada_texto([&](T_Texto& t) {
            t.X1 += dx, t.Y1 += dy, t.X2 += dx, t.Y2 += dy, t.X3 += dx, t.Y3 += dy;
        });
        zoom_extensiones();
    });
}

namespace {
// `trabajo` on a worker under the busy state "Ordenando puntos en <clave>",
// the window's events let through and Esc asking whether to stop (out of
// `total` steps, `hechos` done). True when stopped.
bool ordena_por_turnos(const std::string& clave, const std::function<void()>& trabajo, std::atomic<bool>& parar,
                       const std::atomic<long>& hechos, long total) {
    auto& proceso = vlm::servicio_proceso();
    if (proceso.Inicia) proceso.Inicia("Ordenando puntos en " + clave, 0);
    bool parado = false;
    try {
        parado = vlm::trabaja_por_turnos(trabajo, parar, [&](bool ya) {
            if (auto& f = proceso.Atiende_Mensajes) f();
            return !ya && proceso.Pregunta_Abortar && proceso.Pregunta_Abortar("Ordenando puntos ", hechos.load(), total);
        });
    } catch (...) {
        if (proceso.Finaliza) proceso.Finaliza();
        throw;
    }
    if (proceso.Finaliza) proceso.Finaliza();
    return parado;
}
}  // namespace

bool Orden_de_Puntos(const std::string& clave, const double* v, std::int32_t n, std::vector<std::int32_t>& orden) {
    if (n < 1) return false;
    orden.assign(static_cast<std::size_t>(n) + 1, 0);
    std::atomic<bool> parar{false};
    std::atomic<long> hechos{0};
    bool hecho = false;
    const bool parado = ordena_por_turnos(clave, [&] {
        hecho = vlm::ordena_por_valor(v, n, orden.data(), &parar);
        hechos = n;
    }, parar, hechos, n);
    return !parado && hecho;
}

void ordenar_puntos(const std::string& clave, bool callado) {
    vlm::entidades::atrapa("ordenar puntos - Error nº ", [&] {
        auto& D = Dibujo_Actual;
        auto& P = D.Pt;
        const std::int32_t n = P.nPtos;
        if (n < 1) return;
        const VArray<double>* v = clave == "X" ? &P.X : clave == "Y" ? &P.Y : clave == "Z" ? &P.z : nullptr;
        if (!v) vlm::entidades::fuera_de_rango();
        if (P.X.UBound() < n || P.Y.UBound() < n || P.z.UBound() < n || P.Nmb.UBound() < n ||
            P.Codigo.UBound() < n || P.Inform.UBound() < n || P.CapaP.UBound() < n)
            vlm::entidades::fuera_de_rango();
        // The sort and the point arrays in their new order are made on
        // workers while the window's events are let through (tens of
        // seconds of a frozen window on LiDAR clouds otherwise); the drawing
        // takes them only once they are complete, so a stop (Esc, answered
        // Yes) leaves every point as it was.
        std::vector<std::int32_t> orden(static_cast<std::size_t>(n) + 1, 0);
        struct Puntos_Nuevos {
            VArray<Texto_Compacto> Nmb, Codigo, Inform;
            VArray<double> X, Y, z;
            VArray<std::int16_t> CapaP;
        } q;
        // Each array of the points with its new copy.
        const auto cada_arreglo = [&](auto&& f) {
            f(P.Nmb, q.Nmb), f(P.X, q.X), f(P.Y, q.Y), f(P.z, q.z);
            f(P.Codigo, q.Codigo), f(P.Inform, q.Inform), f(P.CapaP, q.CapaP);
        };
        std::atomic<bool> parar{false};
        std::atomic<long> hechos{0};
        const int partes = vlm::hilos_de_calculo();
        const auto trabajo = [&] {
            if (!vlm::ordena_por_valor(v->data(), n, orden.data(), &parar)) return;
            hechos = n;
            // Slot 0 and any slots past the count keep their places.
            const auto en_orden = [&](const auto& a, auto& b) {
                if (parar) return;
                // Texts all empty (a cloud's names and descriptions) are the
                // same in any order: that array is kept, `b` left empty.
                if constexpr (std::is_same_v<std::decay_t<decltype(a[0])>, Texto_Compacto>)
                    if (std::all_of(a.vec().begin() + 1, a.vec().begin() + n + 1, [](const Texto_Compacto& t) { return t.empty(); })) {
                        hechos += n;
                        return;
                    }
                b.vec().resize(a.size());
                b[0] = a[0];
                for (std::size_t k = static_cast<std::size_t>(n) + 1; k < a.size(); ++k) b[k] = a[k];
                vlm::en_tramos(static_cast<std::size_t>(n), partes, [&](std::size_t i0, std::size_t i1, int) {
                    for (std::size_t i = i0 + 1; i <= i1; ++i) {
                        if ((i & 0xFFFF) == 0 && parar.load(std::memory_order_relaxed)) return;
                        b[i] = a[static_cast<std::size_t>(orden[i])];
                    }
                });
                hechos += n;
            };
            cada_arreglo(en_orden);
        };
        if (ordena_por_turnos(clave, trabajo, parar, hechos, 8L * n)) return;
        const auto toma = [](auto& a, auto& b) {
            if (b.size() == a.size()) a.vec().swap(b.vec());
        };
        cada_arreglo(toma);
        // The former arrays are handed back on a thread of their own.
        vlm::suelta_aparte(std::make_shared<Puntos_Nuevos>(std::move(q)));
        // Old index -> new index.
        std::vector<std::int32_t> nuevo(static_cast<std::size_t>(n) + 1, 0);
        for (std::int32_t i = 1; i <= n; ++i) nuevo[static_cast<std::size_t>(orden[static_cast<std::size_t>(i)])] = i;
        auto renumera = [&](std::int32_t& k) {
            if (k >= 1 && k <= n) k = nuevo[static_cast<std::size_t>(k)];
        };
        for (std::int32_t c = 1; c <= D.Cn.NoPoli && c <= D.Cn.Cn.UBound(); ++c) {
            auto& pol = D.Cn.Cn[static_cast<std::size_t>(c)];
            for (std::int32_t k = 1; k <= pol.nVer && k <= pol.Ver.UBound(); ++k) renumera(pol.Ver[static_cast<std::size_t>(k)]);
        }
        // A selection of points keeps naming the same points.
        for (std::int32_t k = 1; k <= D.Sel_Pun.n && k <= D.Sel_Pun.L.UBound(); ++k) renumera(D.Sel_Pun.L[static_cast<std::size_t>(k)]);
        // Slot 0 may hold the first triangle; an empty slot has corners 0 and is left alone.
        auto& T = D.Tr;
        if (T.NoTri >= 0)
            for (std::int32_t t = 0; t <= T.NoTri && t <= T.V1.UBound() && t <= T.V2.UBound() && t <= T.V3.UBound(); ++t) {
                auto& a = T.V1[static_cast<std::size_t>(t)];
                auto& b = T.V2[static_cast<std::size_t>(t)];
                auto& c = T.V3[static_cast<std::size_t>(t)];
                if (a > 0 && b > 0 && c > 0) renumera(a), renumera(b), renumera(c);
            }
        if (!callado)
            vlm::platform::dialogos().MsgBox("Puntos ordenados correctamente en " + clave,
                                             vlm::platform::msg::Information, "Ordenar puntos en " + clave + ":");
    });
}

void CambiarY_por_X() {
    vlm::entidades::atrapa("CambiarY_por_X - Error nº ", [] {
        auto& P = Dibujo_Actual.Pt;
        for (std::int32_t i = 1; i <= P.nPtos && i <= P.X.UBound() && i <= P.Y.UBound(); ++i)
            std::swap(P.X[static_cast<std::size_t>(i)], P.Y[static_cast<std::size_t>(i)]);
    });
}

void CambiarY_por_Z() {
    vlm::entidades::atrapa("CambiarY_por_Z - Error nº ", [] {
        auto& P = Dibujo_Actual.Pt;
        for (std::int32_t i = 1; i <= P.nPtos && i <= P.Y.UBound() && i <= P.z.UBound(); ++i)
            std::swap(P.Y[static_cast<std::size_t>(i)], P.z[static_cast<std::size_t>(i)]);
    });
}

