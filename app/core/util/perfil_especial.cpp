#include "app/core/util/perfil_especial.h"

#include <cmath>
#include <string>

#include "app/core/servicios/servicios.h"
#include "app/core/util/enlace.h"
#include "app/core/util/error_informe.h"
#include "app/core/util/topografia.h"
#include "common/errores.h"

namespace vlm {
Division_Segmento& division_segmento() {
    static Division_Segmento d;
    return d;
}
}  // namespace vlm

namespace {

template <class T>
T& en(VArray<T>& a, std::int64_t i) {
    if (i < 0 || i > a.UBound()) throw vlm::VbError(9, "Subscript out of range");
    return a[static_cast<std::size_t>(i)];
}

struct Dibujo {
    u_Puntos& pt;
    u_Conexiones& cn;
};

Dibujo dibujo() {
    if (!vlm::servicio_entidades().puntos || !vlm::servicio_entidades().polilineas)
        throw vlm::VbError(91, "Object variable or With block variable not set (puntos)");
    return {*vlm::servicio_entidades().puntos, *vlm::servicio_entidades().polilineas};
}

double EE() {
    return vlm::servicio_entidades().EE ? vlm::servicio_entidades().EE() : 0;
}

void redibuja() {
    if (auto& f = vlm::servicio_vista().Dibuja_Entidades) f();
}

void crea_punto(double X, double Y, double Z, std::int32_t capa) {
    auto& f = vlm::servicio_entidades().Punto_crea;
    if (!f) throw vlm::VbError(91, "Object variable or With block variable not set (Punto_crea)");
    f("", X, Y, Z, "@", capa);
}

// Puts point `nuevo` at vertex position `pos`, the later vertices moving up.
void inserta_vertice(udt_Conexion& p, std::int32_t pos, std::int32_t nuevo) {
    if (pos < 1 || pos > p.nVer + 1) throw vlm::VbError(9, "Subscript out of range");
    if (p.Ver.UBound() < p.nVer) throw vlm::VbError(9, "Subscript out of range");
    if (p.Ver.UBound() < p.nVer + 1) p.Ver.ReDimPreserve(p.nVer + 1);
    for (std::int32_t i = p.nVer; i >= pos; --i) p.Ver[static_cast<std::size_t>(i + 1)] = p.Ver[static_cast<std::size_t>(i)];
    p.Ver[static_cast<std::size_t>(pos)] = nuevo;
    ++p.nVer;
}

// Appends "@" to the code of point v; true when it was already there.
bool marca(u_Puntos& pt, std::int32_t v, bool barra_vacia) {
    auto& c = en(pt.Codigo, v);
    if (barra_vacia && c == "/") c.clear();
    if (c.find('@') != std::string::npos) return true;
    c += "@";
    return false;
}

}  // namespace

void Pol_Inserta_Punto_de_Perfil(std::int32_t n, std::int32_t k, double PX, double PY) {
    vlm::Atrapa(
        "Pol_Inserta_Punto_de_Perfil - Error nº ",
        [&] {
            auto& div = vlm::division_segmento();
            if (div.partes == 0) div.partes = 2;
            if (div.distancia == 0) div.distancia = 10;
            if (n < 1) return;
            Dibujo d = dibujo();
            udt_Conexion& p = en(d.cn.Cn, n);
            std::int32_t v1 = en(p.Ver, k), v2 = en(p.Ver, k + 1);
            double X1 = en(d.pt.X, v1), Y1 = en(d.pt.Y, v1), Z1 = en(d.pt.z, v1);
            double X2 = en(d.pt.X, v2), Y2 = en(d.pt.Y, v2), Z2 = en(d.pt.z, v2);
            double az, D;
            Acimut_y_Distancia(X1, Y1, X2, Y2, az, D);
            double tol = 10 * EE();
            if (Distancia_2P(X2, Y2, PX, PY) < tol) {
                marca(d.pt, v2, false);
                redibuja();
                return;
            }
            double d1 = Distancia_2P(X1, Y1, PX, PY);
            if (d1 < tol) {
                marca(d.pt, v1, false);
                redibuja();
                return;
            }
            double Z = Z1;
            if (Z1 != Z2) {
                if (D == 0) throw vlm::VbError(11, "Division by zero");
                Z = Z1 + d1 * (Z2 - Z1) / D;
            }
            double X, Y;
            Polar_a_XY(X1, Y1, az, d1, X, Y);
            crea_punto(X, Y, Z, p.Capa);
            // The appender may have grown the polyline array: look it up again.
            udt_Conexion& q = en(d.cn.Cn, n);
            inserta_vertice(q, k + 1, d.pt.nPtos);
            redibuja();
        },
        vlm::Informe_Central);
}

void Pol_Inserta_Punto_Perfil(std::int32_t n, std::int32_t pt, double& X, double& Y) {
    vlm::Atrapa(
        "Pol_Inserta_Punto_Perfil - Error nº ",
        [&] {
            Dibujo d = dibujo();
            double tol = 10 * EE();
            if (pt >= 1) {
                X = en(d.pt.X, pt);
                Y = en(d.pt.Y, pt);
                tol = 0.03;
            }
            udt_Conexion& p = en(d.cn.Cn, n);
            auto pie = [&](std::int32_t i, double& FX, double& FY, std::int32_t& a, std::int32_t& b) {
                a = en(p.Ver, i - 1);
                b = en(p.Ver, i);
                double AX = en(d.pt.X, a), AY = en(d.pt.Y, a), BX = en(d.pt.X, b), BY = en(d.pt.Y, b);
                double az, L;
                Acimut_y_Distancia(AX, AY, BX, BY, az, L);
                double dd = Distancia_2P(AX, AY, X, Y);
                double C1X, C1Y, C2X, C2Y;
                Polar_a_XY(X, Y, az - 100, 2 * dd, C1X, C1Y);
                Polar_a_XY(X, Y, az - 100, -2 * dd, C2X, C2Y);
                if (!Segmentos_se_Cortan(AX, AY, BX, BY, C1X, C1Y, C2X, C2Y)) return false;
                return Interseccion_Rectas(AX, AY, BX, BY, C1X, C1Y, C2X, C2Y, FX, FY);
            };
            double mejor = 10000;
            std::int32_t elegido = 0;
            for (std::int32_t i = 2; i <= p.nVer; ++i) {
                double FX = 0, FY = 0;
                std::int32_t a, b;
                if (!pie(i, FX, FY, a, b)) continue;
                double e = Distancia_2P(X, Y, FX, FY);
                if (e < mejor) {
                    mejor = std::nearbyint(e);  // kept as a whole number, halves to even
                    elegido = i;
                }
            }
            if (elegido == 0) return;
            double FX = 0, FY = 0;
            std::int32_t a, b;
            pie(elegido, FX, FY, a, b);
            if (Distancia_2P(en(d.pt.X, a), en(d.pt.Y, a), FX, FY) < tol) {
                if (!marca(d.pt, a, true)) redibuja();
                return;
            }
            if (Distancia_2P(en(d.pt.X, b), en(d.pt.Y, b), FX, FY) < tol) {
                if (!marca(d.pt, b, true)) redibuja();
                return;
            }
            std::int32_t capa = p.Capa;
            crea_punto(FX, FY, 0, capa);
            udt_Conexion& q = en(d.cn.Cn, n);
            inserta_vertice(q, elegido, d.pt.nPtos);
            redibuja();
            if (auto& l = vlm::servicio_entidades().Linea_Pinta_2P) l(FX, FY, X, Y, 0xFFFFFF);
        },
        vlm::Informe_Central);
}
