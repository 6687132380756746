#include "app/roads/rasante/acuerdos_verticales.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "app/core/entities/puntos.h"
#include "app/core/model/dibujos.h"
#include "app/core/model/estado.h"
#include "app/core/util/textos_valor.h"
#include "common/errores.h"
#include "common/texto.h"

namespace vlm::rasante {

namespace {

[[noreturn]] void fuera() { throw vlm::VbError(9, "Subscript out of range"); }

udt_Conexion& pol(std::int32_t p) {
    auto& C = Dibujo_Actual.Cn;
    if (p < 1 || p > C.NoPoli || p > C.Cn.UBound()) fuera();
    auto& c = C.Cn[static_cast<std::size_t>(p)];
    if (c.nVer < 0 || c.nVer > c.Ver.UBound()) fuera();
    return c;
}

std::int32_t vertice(const udt_Conexion& c, std::int32_t i) {
    const std::int32_t q = c.Ver[static_cast<std::size_t>(i)];
    const auto& P = Dibujo_Actual.Pt;
    if (q < 1 || q > P.nPtos || q > P.X.UBound() || q > P.Y.UBound() || q > P.Codigo.UBound()) fuera();
    return q;
}

double& PX(std::int32_t q) { return Dibujo_Actual.Pt.X[static_cast<std::size_t>(q)]; }
double& PY(std::int32_t q) { return Dibujo_Actual.Pt.Y[static_cast<std::size_t>(q)]; }
std::string& Codigo(std::int32_t q) { return Dibujo_Actual.Pt.Codigo[static_cast<std::size_t>(q)]; }

double pendiente(double xa, double za, double xb, double zb) { return xb == xa ? 0.0 : (zb - za) / (xb - xa); }

// The chainage and height texts of the labels.
std::string pk(double x) {
    std::int16_t ancho = 0;
    return PK_a_Texto(x, ancho);
}

// Kv of each vertex from its point's code; the ends have none.
std::vector<double> kv_de_codigos(const udt_Conexion& c) {
    std::vector<double> kv(static_cast<std::size_t>(c.nVer) + 1, 0.0);
    for (std::int32_t i = 2; i < c.nVer; ++i) kv[static_cast<std::size_t>(i)] = Lee_KV(Codigo(vertice(c, i)));
    return kv;
}

}  // namespace

Acuerdo Acuerdo_en_Vertice(double x, double z, double g1, double g2, double L) {
    Acuerdo a;
    const double dg = g2 - g1;
    a.X_TE = a.X_TS = x;
    a.Z_TE = a.Z_TS = z;
    if (L <= 0 || dg == 0) return a;
    a.L = L;
    a.Kv = L / dg;
    a.T = L / 2;
    a.d = std::fabs(dg) * L / 8;
    a.X_TE = x - a.T;
    a.Z_TE = z - g1 * a.T;
    a.X_TS = x + a.T;
    a.Z_TS = z + g2 * a.T;
    return a;
}

double Cota_en_Acuerdo(const Acuerdo& a, double g1, double X) {
    if (a.L <= 0) return a.Z_TE + g1 * (X - a.X_TE);
    const double s = X - a.X_TE;
    return a.Z_TE + g1 * s + (a.Kv == 0 ? 0.0 : s * s / (2 * a.Kv));
}

Traza Acuerdos_Parabolicos(std::int16_t modo, const std::vector<double>& VX, const std::vector<double>& VY,
                           std::vector<double>& Kv, double paso, bool por_defecto) {
    Traza t;
    vlm::Atrapa("Acuerdos Parabolicos - Error nº ", [&] {
        const std::size_t n = std::min(VX.size(), VY.size()) - 1;
        if (VX.size() < 2 || VY.size() < 2 || Kv.size() < n + 1) fuera();
        if (paso <= 0) paso = 1;
        Traza r;
        r.X.push_back(0);
        r.Y.push_back(0);
        r.Rotulo.emplace_back();
        r.Rotulo_Vertice.assign(n + 1, "");
        auto añade = [&](double x, double y, const std::string& rotulo) {
            r.X.push_back(x);
            r.Y.push_back(y);
            r.Rotulo.push_back(rotulo);
        };
        añade(VX[1], VY[1], "");
        for (std::size_t i = 1; i <= n; ++i) {
            const bool primero = i == 1, interior = i > 1 && i < n;
            std::string& rv = r.Rotulo_Vertice[i];
            rv = " V-" + std::to_string(i) + (primero ? " # PK=" : " # PK = ") + pk(VX[i]) +
                 (primero ? " # ZV=" : " # ZV = ") + S_FM0(VY[i], 3);
            if (!interior) continue;
            const double g1 = pendiente(VX[i - 1], VY[i - 1], VX[i], VY[i]);
            const double g2 = pendiente(VX[i], VY[i], VX[i + 1], VY[i + 1]);
            const double dg = g2 - g1;
            double L = std::fabs(Kv[i]);
            if (modo == 1) L *= std::fabs(dg);
            if (Kv[i] == 0 && por_defecto) L = 0.8 * std::min(VX[i] - VX[i - 1], VX[i + 1] - VX[i]);
            const Acuerdo a = Acuerdo_en_Vertice(VX[i], VY[i], g1, g2, L);
            Kv[i] = a.Kv;
            rv += " # Kv = " + S_FM0(std::fabs(a.Kv), 2) + "# T  = " + S_FM0(a.T, 3) + "# d  = " + S_FM0(a.d, 3);
            if (a.L <= 0) {
                añade(VX[i], VY[i], "");
                continue;
            }
            // Every step from the entry point, the exit point itself last.
            const auto pasos = static_cast<std::int64_t>(std::floor(a.L / paso + 1e-9));
            for (std::int64_t k = 0; k <= pasos; ++k) {
                const double s = static_cast<double>(k) * paso;
                if (k > 0 && a.L - s < 1e-9) break;
                añade(a.X_TE + s, Cota_en_Acuerdo(a, g1, a.X_TE + s), k == 0 ? "T.S." : "/");
            }
            añade(a.X_TS, a.Z_TS, "T.E.");
        }
        if (n >= 2) añade(VX[n], VY[n], "");
        t = std::move(r);
    }, &vlm::informe_errores);
    return t;
}

double Lee_KV(const std::string& codigo) {
    std::string mayus = codigo;
    std::transform(mayus.begin(), mayus.end(), mayus.begin(), [](unsigned char c) { return std::toupper(c); });
    const std::size_t k = mayus.find("KV=");
    if (k == std::string::npos) return 0;
    std::size_t i = k + 3;
    while (i < codigo.size() && (codigo[i] == ' ' || codigo[i] == '\t')) ++i;
    const double v = S_Val(std::string_view(codigo).substr(i));
    return v > 0 ? v : 0;
}

Curvas_Verticales_Estado& Curvas_Verticales() {
    static Curvas_Verticales_Estado e;
    return e;
}

void Curvas_Verticales_Reinicia() { Curvas_Verticales() = {}; }

Traza Ajustar_Kv(std::int32_t n, bool Crear_Nueva, double& paso, std::vector<double>& Kv, bool Kv_de_Codigos) {
    Traza traza;
    std::string etapa = "1";
    try {
        const udt_Conexion c = pol(n);
        const std::int32_t m0 = c.nVer;
        if (paso <= 0) paso = 1;
        etapa = "2";
        if (Kv_de_Codigos) Kv.assign(static_cast<std::size_t>(m0) + 1, 0.0);
        if (Kv.size() < static_cast<std::size_t>(m0) + 1) Kv.resize(static_cast<std::size_t>(m0) + 1, 0.0);
        std::vector<double> VX(static_cast<std::size_t>(m0) + 1, 0.0), VY(VX);
        for (std::int32_t i = 1; i <= m0; ++i) {
            const std::int32_t q = vertice(c, i);
            VX[static_cast<std::size_t>(i)] = PX(q);
            VY[static_cast<std::size_t>(i)] = PY(q);
        }
        if (Kv_de_Codigos) Kv = kv_de_codigos(c);
        etapa = Crear_Nueva || Kv_de_Codigos ? "3" : "4";
        traza = Acuerdos_Parabolicos(Crear_Nueva || Kv_de_Codigos ? 1 : 2, VX, VY, Kv, paso);
        if (!Crear_Nueva) {
            etapa = "5";
            for (std::int32_t j = 1; j <= m0; ++j) {
                const double k = Kv[static_cast<std::size_t>(j)];
                if (k != 0) Codigo(vertice(c, j)) = "Kv= " + S_FM0(std::fabs(k), 2);
            }
            etapa = "7";
            Curvas_Verticales() = {n, traza};
            etapa = "9  ";
            pol(n).Ver[0] = -2;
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
        pol(n).Ver[0] = 0;
    } catch (...) {
        vlm::detail::informa_seguro(vlm::Informe(&vlm::informe_errores), "Ajustar_Kv en " + etapa + " - Error nº ",
                                    std::current_exception());
        auto& C = Dibujo_Actual.Cn;
        if (n >= 1 && n <= C.NoPoli && n <= C.Cn.UBound() && C.Cn[static_cast<std::size_t>(n)].Ver.UBound() >= 0)
            C.Cn[static_cast<std::size_t>(n)].Ver[0] = 0;
    }
    return traza;
}

Traza Calcula_KV_Rasante(std::int32_t Ras) {
    const udt_Conexion& c = pol(Ras);
    std::vector<double> kv = kv_de_codigos(c);
    bool hay = false;
    for (double k : kv) hay = hay || k > 0;
    if (!hay) return {};
    std::vector<double> VX(kv.size(), 0.0), VY(VX);
    for (std::int32_t i = 1; i <= c.nVer; ++i) {
        const std::int32_t q = vertice(c, i);
        VX[static_cast<std::size_t>(i)] = PX(q);
        VY[static_cast<std::size_t>(i)] = PY(q);
    }
    return Acuerdos_Parabolicos(1, VX, VY, kv, 1, false);
}

double Kv_Ras(double X, std::int32_t Ras, double) {
    const udt_Conexion& c = pol(Ras);
    const std::int32_t n = c.nVer;
    if (n < 2) fuera();
    std::vector<double> VX(static_cast<std::size_t>(n) + 1), VY(VX);
    for (std::int32_t i = 1; i <= n; ++i) {
        const std::int32_t q = vertice(c, i);
        VX[static_cast<std::size_t>(i)] = PX(q);
        VY[static_cast<std::size_t>(i)] = PY(q);
    }
    const std::vector<double> kv = kv_de_codigos(c);
    auto g = [&](std::int32_t a) {  // grade of the segment from vertex a to a + 1
        return pendiente(VX[static_cast<std::size_t>(a)], VY[static_cast<std::size_t>(a)],
                         VX[static_cast<std::size_t>(a) + 1], VY[static_cast<std::size_t>(a) + 1]);
    };
    for (std::int32_t i = 2; i < n; ++i) {
        const auto s = static_cast<std::size_t>(i);
        if (kv[s] <= 0) continue;
        const double g1 = g(i - 1), g2 = g(i);
        const Acuerdo a = Acuerdo_en_Vertice(VX[s], VY[s], g1, g2, kv[s] * std::fabs(g2 - g1));
        if (a.L > 0 && X >= a.X_TE && X <= a.X_TS) return Cota_en_Acuerdo(a, g1, X);
    }
    // On the straights: the segment that holds X, else the end ones extended.
    std::int32_t b = 1;
    while (b < n - 1 && X > VX[static_cast<std::size_t>(b) + 1]) ++b;
    const auto s = static_cast<std::size_t>(b);
    if (VX[s + 1] == VX[s]) return 0;
    return VY[s] + (X - VX[s]) * g(b);
}

}  // namespace vlm::rasante
