/*
 * Fits parabolic vertical curves to the vertices of a grade line and gives either the traced
 * points with their labels or the height at one chainage. The Kv of a vertex is kept as text in
 * its point's code, read from there into lists and turned into a curve by one shared set of
 * parabola formulas. The tracing functions all pass through Acuerdos_Parabolicos, and
 * Cota_con_Acuerdos applies the same limit on curve length. Lists in the tracing path count from 1
 * with a filler at index 0, whereas Cota_con_Acuerdos counts from 0. The last trace stored for the
 * view sits in a single state shared by the whole program.
 */
#include "app/roads/rasante/acuerdos_verticales.h"
#include "app/roads/rasante/polilinea_rasante.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>

#include "app/core/entities/puntos.h"
#include "app/core/model/dibujos.h"
#include "app/core/model/estado.h"
#include "app/core/util/textos_valor.h"
#include "common/errores.h"
#include "common/texto.h"

namespace vlm::rasante {

namespace {

[[noreturn]] void fuera() { throw vlm::VbError(9, "Subscript out of range"); }

// Two vertices at the same chainage count as level, which avoids a division by zero.
double pendiente(double xa, double za, double xb, double zb) { return xb == xa ? 0.0 : (zb - za) / (xb - xa); }

// Heights are kept and typed to the millimetre: a vertex less than half of one
// off the straight line between its neighbours lies on a single grade, and a
// curve fitted to that rounding would take an absurd Kv (a length over a
// change of grade near zero).
bool en_la_recta(double PKP, double ZP, double PKV, double ZV, double PKN, double ZN) {
    // Without neighbours in increasing chainage there is no straight line to compare with, so the
    // vertex is not treated as lying on one.
    if (!(PKN > PKP)) return false;
    const double recta = ZP + (ZN - ZP) * (PKV - PKP) / (PKN - PKP);
    return std::fabs(ZV - recta) < 0.0005;
}

// The chainage texts of the labels.
std::string pk(double x) {
    std::int16_t ancho = 0;
    return PK_a_Texto(x, ancho);
}

// Kv of each vertex from its point's code; the ends have none.
std::vector<double> kv_de_codigos(const udt_Conexion& c) {
    // Sized to index by vertex number from 1; entry 0 and both ends stay at 0.
    std::vector<double> kv(static_cast<std::size_t>(c.nVer) + 1, 0.0);
    for (std::int32_t i = 2; i < c.nVer; ++i) kv[static_cast<std::size_t>(i)] = Lee_KV(Punto_Codigo(Vertice_Comprobado(c, i)));
    return kv;
}

// The parabola of vertex (x, z) with the incoming grade i1, Kv and L as given.
Acuerdo parabola(double x, double z, double i1, double theta, double Kv, double L) {
    // Kv carries the sign of theta, positive on a crest, so L = theta * Kv is positive. With i1 =
    // 0.02, an outgoing grade of -0.03 and Kv = 1000: theta = 0.05, L = 50, T = 25 and d = 0.3125.
    // The curve starts 0.5 below the vertex and ends at -0.5 + 1 - 1.25 = -0.75, which is the
    // outgoing grade over 25 m. Kv and L of 0 put both tangent points on the vertex.
    Acuerdo a;
    a.Kv = Kv;
    a.L = L;
    a.T = L / 2;
    a.i1 = i1;
    a.c = Kv == 0 ? 0.0 : -1 / (2 * Kv);
    a.d = theta * theta * Kv / 8;
    a.X_TE = x - a.T;
    a.Z_TE = z - L * i1 / 2;
    a.X_TS = x + a.T;
    a.Z_TS = a.Z_TE + i1 * L + a.c * L * L;
    return a;
}

// The longest curve at inner vertex i of the chainages X, whose end vertices
// are primero and ultimo: toward another inner vertex it takes at most half
// the interval, leaving the other half to that vertex's curve, so two curves
// never overlap and the grade line runs forward; toward an end vertex
// nothing limits it.
double longitud_que_cabe(const std::vector<double>& X, std::size_t i, std::size_t primero, std::size_t ultimo) {
    // For chainages 0, 100, 140 and 300 the vertex at 100 has an end on its left and an inner
    // vertex 40 m to its right, so T is 20 and the curve may be 40 long. With ends on both sides
    // the result stays infinite.
    double T = std::numeric_limits<double>::infinity();
    if (i - 1 > primero) T = std::min(T, (X[i] - X[i - 1]) / 2);
    if (i + 1 < ultimo) T = std::min(T, (X[i + 1] - X[i]) / 2);
    // Chainages that run backwards would give a negative length; they leave no room for a curve
    // instead.
    return std::max(0.0, 2 * T);
}

void añade(std::vector<double>& PK, std::vector<double>& Z, std::vector<std::string>& marcas, double x, double z,
           const std::string& marca) {
    // The filler at index 0 is put in on first use, so the three lists stay in step and their size
    // less one is the number of points.
    for (auto* v : {&PK, &Z})
        if (v->empty()) v->push_back(0);
    if (marcas.empty()) marcas.emplace_back();
    PK.push_back(x);
    Z.push_back(z);
    marcas.push_back(marca);
}

// The value in parametro goes in as whatever modo says it is and comes out as the signed Kv of the
// curve drawn, 0 when there is none. Points are added behind those already in the lists, so the
// vertices must be handled in order of chainage.
void curva(std::int32_t vertice, std::int16_t modo, double PKP, double ZP, double PKV, double ZV, double PKN,
           double ZN, double& parametro, std::vector<std::string>& marcas, double paso, std::vector<double>& PK,
           std::vector<double>& Z, std::string& rotulo, bool por_defecto, double L_maxima) {
    vlm::Atrapa("Acuerdo_Parabolico - Error nº ", [&] {
        if (!(paso > 0)) paso = 1;
        const Acuerdo a = Acuerdo_de_Parametro(modo, PKP, ZP, PKV, ZV, PKN, ZN, parametro, por_defecto, L_maxima);
        bool primero = true;
        // Where no curve fits, T is 0 and the loop runs once: the vertex then gives a "T.E." and a
        // "T.S." at the same place.
        for (double u = PKV - a.T; u <= PKV + a.T; u += paso) {
            añade(PK, Z, marcas, u, Cota_en_Acuerdo(a, u), primero ? "T.E." : "/");
            primero = false;
        }
        // The exit point is added apart because the steps seldom land exactly on it.
        añade(PK, Z, marcas, a.X_TS, a.Z_TS, "T.S.");
        parametro = a.Kv;
        rotulo = " V-" + std::to_string(vertice) + " # PK = " + pk(PKV) + " # ZV = " + S_FM0(ZV, 3) +
                 " # Kv = " + S_FM0(a.Kv, 3) + "# T  = " + S_FM0(a.T, 3) + "# d  = " + S_FM0(a.d, 3);
    }, &vlm::informe_errores);
}

}  // namespace

Acuerdo Acuerdo_en_Vertice(double x, double z, double g1, double g2, double L) {
    const double theta = g1 - g2;
    // Equal grades or no length leave a bare vertex; this also keeps theta out of the division
    // below when it is 0.
    if (L <= 0 || theta == 0) return parabola(x, z, g1, 0, 0, 0);
    return parabola(x, z, g1, theta, L / theta, L);
}

// Nothing checks that X lies between the tangent points; outside them the parabola simply carries
// on, so the caller has to test the range.
double Cota_en_Acuerdo(const Acuerdo& a, double X) {
    const double x = X - a.X_TE;
    return a.Z_TE + a.i1 * x + a.c * x * x;
}

Acuerdo Acuerdo_de_Parametro(std::int16_t modo, double PKP, double ZP, double PKV, double ZV, double PKN, double ZN,
                             double& parametro, bool por_defecto, double L_maxima) {
    const double i1 = pendiente(PKP, ZP, PKV, ZV), i2 = pendiente(PKV, ZV, PKN, ZN), theta = i1 - i2;
    // The default is written back to the caller and is read according to modo: intervals of 100
    // and 60 give 48, a Kv in mode 1 and a length in mode 2.
    if (parametro == 0 && por_defecto) parametro = 0.8 * std::min(PKV - PKP, PKN - PKV);
    double Kv = 0, L = 0;
    // Failing any of these tests, or with an unknown modo, Kv and L remain 0 and the vertex is
    // left without a curve.
    if (theta != 0 && parametro != 0 && !en_la_recta(PKP, ZP, PKV, ZV, PKN, ZN)) {
        switch (modo) {
            case 1:
                // Codes hold Kv without a sign, so it takes the sign of theta here; otherwise a
                // sag would get a negative length.
                Kv = std::copysign(std::fabs(parametro), theta);
                L = theta * Kv;
                break;
            case 2:
                L = parametro;
                Kv = L / theta;
                break;
            case 3:
                // This inverts d = theta * theta * Kv / 8: with d = 0.3125 and theta = 0.05 it
                // gives back Kv = 1000.
                Kv = 8 * parametro / (theta * theta);
                L = theta * Kv;
                break;
            default: break;
        }
        // Shortening a curve means a smaller Kv, as the change of grade is fixed. With theta =
        // 0.05 and Kv = 1000 the length is 50; if only 40 fits, Kv drops to 800.
        if (L > L_maxima) {
            L = L_maxima;
            Kv = L / theta;
        }
    }
    return parabola(PKV, ZV, i1, theta, Kv, L);
}

void Acuerdo_Parabolico(std::int32_t vertice, std::int16_t modo, double PKP, double ZP, double PKV, double ZV,
                        double PKN, double ZN, double& parametro, std::vector<std::string>& marcas, double paso,
                        std::vector<double>& PK, std::vector<double>& Z, std::string& rotulo) {
    // A single vertex knows nothing of the curves beside it, so no limit is set on the length.
    curva(vertice, modo, PKP, ZP, PKV, ZV, PKN, ZN, parametro, marcas, paso, PK, Z, rotulo, true,
          std::numeric_limits<double>::infinity());
}

void Acuerdos_Parabolicos(std::int16_t modo, std::int32_t& n, const std::vector<double>& PK,
                          const std::vector<double>& Z, std::vector<double>& parametros, std::int32_t& np,
                          std::vector<double>& PK_Puntos, std::vector<double>& Z_Puntos,
                          std::vector<std::string>& marcas, double paso, std::vector<std::string>& rotulos,
                          bool por_defecto) {
    // The outputs are reset before anything can fail, so after an error they hold just the points
    // added up to it and never those of an earlier call.
    PK_Puntos.assign(1, 0.0);
    Z_Puntos.assign(1, 0.0);
    marcas.assign(1, "");
    np = 0;
    vlm::Atrapa("Acuerdos Parabolicos - Error nº ", [&] {
        n = PK.empty() ? 0 : static_cast<std::int32_t>(PK.size()) - 1;
        if (n < 1 || Z.size() < PK.size()) fuera();
        const auto N = static_cast<std::size_t>(n);
        añade(PK_Puntos, Z_Puntos, marcas, PK[1], Z[1], "");
        rotulos.assign(N + 1, "");
        rotulos[1] = " V-1 # PK=" + pk(PK[1]) + " # ZV=" + S_FM0(Z[1], 3);
        if (parametros.size() < 2) parametros.assign(N + 1, 0.0);
        // A list that is too short keeps the values it has and is filled up with zeros, which
        // por_defecto may turn into default curves.
        if (parametros.size() < N + 1) parametros.resize(N + 1, 0.0);
        // Only inner vertices get a curve; the ends are added as plain points before and after the
        // loop. Each entry of parametros is replaced by the Kv actually used.
        for (std::size_t v = 2; v + 1 <= N; ++v)
            curva(static_cast<std::int32_t>(v), modo, PK[v - 1], Z[v - 1], PK[v], Z[v], PK[v + 1], Z[v + 1],
                  parametros[v], marcas, paso, PK_Puntos, Z_Puntos, rotulos[v], por_defecto,
                  longitud_que_cabe(PK, v, 1, N));
        rotulos[N] = " V-" + std::to_string(n) + " # PK = " + pk(PK[N]) + " # ZV = " + S_FM0(Z[N], 3);
        añade(PK_Puntos, Z_Puntos, marcas, PK[N], Z[N], "");
    }, &vlm::informe_errores);
    // Counted outside the trapped block so that np matches the lists even when an error cut the
    // work short.
    np = static_cast<std::int32_t>(PK_Puntos.size()) - 1;
}

Traza Traza_Acuerdos(std::int16_t modo, const std::vector<double>& VX, const std::vector<double>& VY,
                     std::vector<double>& Kv, double paso, bool por_defecto) {
    Traza t;
    std::int32_t n = 0, np = 0;
    Acuerdos_Parabolicos(modo, n, VX, VY, Kv, np, t.X, t.Y, t.Rotulo, paso, t.Rotulo_Vertice, por_defecto);
    return t;
}

// Upper and lower case are alike, and blanks after the sign are skipped, so "Kv= 1500.00" gives
// 1500. A code without the mark, or with a value that is not positive, gives 0, which stands for
// no curve asked.
double Lee_KV(const std::string& codigo) {
    std::string mayus = codigo;
    // The conversion goes byte by byte and keeps the length, so a position found in the copy is
    // valid in the original.
    std::transform(mayus.begin(), mayus.end(), mayus.begin(), [](unsigned char c) { return std::toupper(c); });
    const std::size_t k = mayus.find("KV=");
    if (k == std::string::npos) return 0;
    std::size_t i = k + 3;
    while (i < codigo.size() && (codigo[i] == ' ' || codigo[i] == '\t')) ++i;
    const double v = S_Val(std::string_view(codigo).substr(i));
    return v > 0 ? v : 0;
}

// One object for the whole program, created on first use: the number of the grade line and its
// trace, replaced together.
Curvas_Verticales_Estado& Curvas_Verticales() {
    static Curvas_Verticales_Estado e;
    return e;
}

void Curvas_Verticales_Reinicia() { Curvas_Verticales() = {}; }

// With Crear_Nueva the trace becomes a new polyline; without it the Kv values go into the codes of
// the vertices and the trace into the shared state. Errors do not leave this function: they are
// reported with the stage reached, and whatever trace exists by then is returned.
Traza Ajustar_Kv(std::int32_t n, bool Crear_Nueva, double& paso, std::vector<double>& Kv, bool Kv_de_Codigos) {
    Traza traza;
    std::string etapa = "1";
    try {
        const udt_Conexion c = Pol_Comprobada(n);
        const std::int32_t m0 = c.nVer;
        if (paso <= 0) paso = 1;
        etapa = "2";
        if (Kv_de_Codigos) Kv.assign(static_cast<std::size_t>(m0) + 1, 0.0);
        if (Kv.size() < static_cast<std::size_t>(m0) + 1) Kv.resize(static_cast<std::size_t>(m0) + 1, 0.0);
        std::vector<double> VX(static_cast<std::size_t>(m0) + 1, 0.0), VY(VX);
        for (std::int32_t i = 1; i <= m0; ++i) {
            const std::int32_t q = Vertice_Comprobado(c, i);
            VX[static_cast<std::size_t>(i)] = Punto_X(q);
            VY[static_cast<std::size_t>(i)] = Punto_Y(q);
        }
        if (Kv_de_Codigos) Kv = kv_de_codigos(c);
        etapa = Crear_Nueva || Kv_de_Codigos ? "3" : "4";
        // The list Kv holds Kv values in mode 1 and curve lengths in mode 2. After the call it
        // holds signed Kv values in either case, which the loop below depends on.
        traza = Traza_Acuerdos(Crear_Nueva || Kv_de_Codigos ? 1 : 2, VX, VY, Kv, paso);
        if (!Crear_Nueva) {
            etapa = "5";
            for (std::int32_t j = 1; j <= m0; ++j) {
                const double k = Kv[static_cast<std::size_t>(j)];
                // This replaces the whole code of the point, in the form Lee_KV reads back. The
                // sign is dropped because the grades supply it again; a vertex without a curve
                // keeps its code.
                if (k != 0) Punto_Codigo(Vertice_Comprobado(c, j)) = "Kv= " + S_FM0(std::fabs(k), 2);
            }
            etapa = "7";
            Curvas_Verticales() = {n, traza};
            etapa = "9  ";
            // Set only after the trace has been stored, so the mark goes with a trace that exists.
            // Making a new polyline, or an error, puts it back to 0.
            Pol_Comprobada(n).Ver[0] = -2;
            return traza;
        }
        etapa = "6";
        auto& d = Dibujo_Actual;
        if (d.Capa_Actual == 0) d.Capa_Actual = 1;
        VArray<std::int32_t> lista;
        lista.ReDim(traza.m());
        etapa = "8";
        for (std::int32_t k = 1; k <= traza.m(); ++k) {
            const auto s = static_cast<std::size_t>(k);
            Punto_crea("", traza.X[s], traza.Y[s], 0, traza.Rotulo[s], d.Capa_Actual);
            lista[s] = d.Pt.nPtos;
        }
        if (traza.m() >= 1) Pol_crea_Indices(traza.m(), lista);
        d.Cn.Cn[static_cast<std::size_t>(d.Cn.NoPoli)].Capa = d.Capa_Actual;
        etapa = "10";
        Pol_Comprobada(n).Ver[0] = 0;
    } catch (...) {
        vlm::detail::informa_seguro(vlm::Informe(&vlm::informe_errores), "Ajustar_Kv en " + etapa + " - Error nº ",
                                    std::current_exception());
        auto& C = Dibujo_Actual.Cn;
        // The failure may come from n itself, so every index is checked here before the polyline
        // is touched.
        if (n >= 1 && n <= C.NoPoli && n <= C.Cn.UBound() && C.Cn[static_cast<std::size_t>(n)].Ver.UBound() >= 0)
            C.Cn[static_cast<std::size_t>(n)].Ver[0] = 0;
    }
    return traza;
}

namespace {

// The Kv of each vertex as its code gives it, and as the curves take it.
struct Kv_Codigos {
    // The four lists share the vertex number as index. The curves overwrite tomado with the signed
    // Kv they used, while pedido keeps the values from the codes for comparison.
    std::vector<double> VX, VY, pedido, tomado;
};

Kv_Codigos kv_pedidos(std::int32_t n) {
    const udt_Conexion& c = Pol_Comprobada(n);
    Kv_Codigos r;
    r.pedido = kv_de_codigos(c);
    r.VX.assign(r.pedido.size(), 0.0);
    r.VY = r.VX;
    for (std::int32_t i = 1; i <= c.nVer; ++i) {
        const std::int32_t q = Vertice_Comprobado(c, i);
        r.VX[static_cast<std::size_t>(i)] = Punto_X(q);
        r.VY[static_cast<std::size_t>(i)] = Punto_Y(q);
    }
    r.tomado = r.pedido;
    return r;
}

}  // namespace

// Stores the trace for the view without changing the codes or the mark of the polyline. Unlike in
// Ajustar_Kv, an invalid n raises its error to the caller.
Traza Traza_Kv_Vista(std::int32_t n, double paso) {
    Kv_Codigos k = kv_pedidos(n);
    if (!(paso > 0)) paso = 1;
    Traza t = Traza_Acuerdos(1, k.VX, k.VY, k.tomado, paso);
    Curvas_Verticales() = {n, t};
    return t;
}

// Traces the line just to learn which Kv each curve ends up with and discards the points, leaving
// the shared state alone. A code asking for 1000 where only 800 fits gives one line of text; an
// empty result means that nothing was reduced.
std::string Kv_Que_No_Caben(std::int32_t n) {
    Kv_Codigos k = kv_pedidos(n);
    Traza_Acuerdos(1, k.VX, k.VY, k.tomado, 1);
    std::string r;
    for (std::size_t i = 2; i + 1 < k.pedido.size(); ++i) {
        const double pedido = k.pedido[i], tomado = std::fabs(k.tomado[i]);
        // The small margin keeps rounding in the recomputed Kv from being taken for a reduction.
        if (pedido > 0 && tomado < pedido * (1 - 1e-9))
            r += "V-" + std::to_string(i) + ": Kv= " + S_FM0(pedido, 0) + " no cabe, se dibuja con Kv= " +
                 S_FM0(tomado, 0) + "\r\n";
    }
    return r;
}

Traza Calcula_KV_Rasante(std::int32_t Ras) {
    const udt_Conexion& c = Pol_Comprobada(Ras);
    std::vector<double> kv = kv_de_codigos(c);
    bool hay = false;
    for (double k : kv) hay = hay || k > 0;
    // A grade line with no Kv in its codes gives an empty trace, not one made of straights.
    if (!hay) return {};
    std::vector<double> VX(kv.size(), 0.0), VY(VX);
    for (std::int32_t i = 1; i <= c.nVer; ++i) {
        const std::int32_t q = Vertice_Comprobado(c, i);
        VX[static_cast<std::size_t>(i)] = Punto_X(q);
        VY[static_cast<std::size_t>(i)] = Punto_Y(q);
    }
    // The final false turns default curves off, so vertices without a Kv in their code stay as
    // plain angles.
    return Traza_Acuerdos(1, VX, VY, kv, 1, false);
}

// Lists count from 0 and Kv values come without a sign. For X = 0, 100, 200, Z = 0, 2, -1 and Kv =
// 1000 at the middle vertex, L is 50 and the curve runs from 75 to 125. At x = 100 the height is
// 1.5 + 0.5 - 0.3125 = 1.6875, that is, d below the vertex.
double Cota_con_Acuerdos(const std::vector<double>& X, const std::vector<double>& Z, const std::vector<double>& kv,
                         double x) {
    const std::size_t n = std::min(X.size(), Z.size());
    if (n == 0) return 0;
    if (n == 1) return Z[0];
    auto g = [&](std::size_t a) { return pendiente(X[a], Z[a], X[a + 1], Z[a + 1]); };
    for (std::size_t i = 1; i + 1 < n; ++i) {
        // The Kv list may be shorter than the vertices; those beyond its end have no curve.
        const double k = i < kv.size() ? kv[i] : 0;
        if (k <= 0) continue;
        const double g1 = g(i - 1), g2 = g(i);
        // The same limit as in the trace, so the height found here agrees with the curve drawn.
        const double L = std::min(k * std::fabs(g2 - g1), longitud_que_cabe(X, i, 0, n - 1));
        const Acuerdo a = Acuerdo_en_Vertice(X[i], Z[i], g1, g2, L);
        if (a.L > 0 && x >= a.X_TE && x <= a.X_TS) return Cota_en_Acuerdo(a, x);
    }
    // On the straights: the segment that holds x, else the end ones extended.
    std::size_t b = 0;
    while (b + 2 < n && x > X[b + 1]) ++b;
    // Before the first vertex b is 0 and after the last it is n - 2, so the end grades carry on in
    // both directions.
    return Z[b] + (x - X[b]) * g(b);
}

// Returns the height of the grade line at chainage X, curves included, and not a Kv. The third
// argument is ignored.
double Kv_Ras(double X, std::int32_t Ras, double) {
    const udt_Conexion& c = Pol_Comprobada(Ras);
    const std::int32_t n = c.nVer;
    if (n < 2) fuera();
    std::vector<double> VX, VY;
    for (std::int32_t i = 1; i <= n; ++i) {
        const std::int32_t q = Vertice_Comprobado(c, i);
        VX.push_back(Punto_X(q));
        VY.push_back(Punto_Y(q));
    }
    std::vector<double> kv = kv_de_codigos(c);
    // The vertex lists were filled from index 0 and the Kv list from 1; dropping its filler lines
    // them up.
    kv.erase(kv.begin());
    return Cota_con_Acuerdos(VX, VY, kv, X);
}

}  // namespace vlm::rasante
