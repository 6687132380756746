#include "app/core/entities/transformaciones_puntos.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "app/core/entities/comun.h"
#include "app/core/model/estado.h"
#include "app/core/servicios/vista.h"
#include "app/core/util/topografia.h"
#include "common/texto.h"
#include "libs/Vlm4_prop/c_prop1.h"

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

// (x, y) at the same azimuth from the base and at f times the distance.
void escala(double& x, double& y, double X0, double Y0, double f) {
    double az = 0, d = 0;
    Distancia_Acimut_2P(X0, Y0, x, y, az, d);
    Polar_a_XY(X0, Y0, az, f * d, x, y);
}
// (x, y) at the same distance from the base, the azimuth grown by a.
void gira(double& x, double& y, double X0, double Y0, double a) {
    double az = 0, d = 0;
    Distancia_Acimut_2P(X0, Y0, x, y, az, d);
    Polar_a_XY(X0, Y0, az + a, d, x, y);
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
        if (f == 0) return;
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
        // The lowest Y the drawing shows: its points and its texts.
        auto& P = Dibujo_Actual.Pt;
        double minimo = std::numeric_limits<double>::infinity();
        for (std::int32_t i = 1; i <= P.nPtos; ++i) minimo = std::min(minimo, P.Y[std::size_t(i)]);
        cada_texto([&](T_Texto& t) { minimo = std::min({minimo, t.Y1, t.Y2, t.Y3}); });
        if (!std::isfinite(minimo)) minimo = 0;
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
