#include "app/core/entities/seleccion_copia.h"

#include <exception>
#include <string>

#include "app/core/entities/comun.h"
#include "app/core/entities/puntos.h"
#include "app/core/model/estado.h"
#include "app/core/model/interaccion.h"
#include "app/core/servicios/ordenes.h"

namespace {

std::vector<std::int32_t> marcas;

template <class F>
void sin_fallos(F&& f) noexcept {
    try {
        f();
    } catch (...) {
    }
}

void marca(std::int32_t& count) {
    auto& D = Dibujo_Actual;
    const std::int32_t n = D.Pt.nPtos;
    marcas.assign(std::size_t(std::max(n, 0)) + 1, 0);
    auto señala = [&](std::int32_t p) {
        if (p >= 1 && p <= n) marcas[std::size_t(p)] = -1;
    };
    for (std::int32_t i = 1; i <= D.Sel_Pol.n; ++i) {
        const std::int32_t p = D.Sel_Pol.L[std::size_t(i)];
        if (p < 1 || p > D.Cn.NoPoli) continue;
        const auto& c = D.Cn.Cn[std::size_t(p)];
        for (std::int32_t v = 1; v <= c.nVer; ++v) señala(c.Ver[std::size_t(v)]);
    }
    for (std::int32_t i = 1; i <= D.Sel_Pun.n; ++i) señala(D.Sel_Pun.L[std::size_t(i)]);
    for (std::int32_t m = 1; m <= n; ++m)
        if (marcas[std::size_t(m)] != 0) marcas[std::size_t(m)] = n + ++count;
}

bool texto_valido(std::int32_t t) { return t >= 1 && t <= Dibujo_Actual.TeX.NoTex; }

}  // namespace

void Marca_seleccion_puntos_y_Pol(std::int32_t& count) {
    vlm::entidades::atrapa("Marca_seleccion_puntos_y_Pol - Error nº ", [&] { marca(count); });
}

const std::vector<std::int32_t>& Marcas_Seleccion() { return marcas; }

void Copiar_seleccion_ya() {
    vlm::entidades::atrapa("Copiar_seleccion_ya - Error nº ", [&] {
        auto& D = Dibujo_Actual;
        std::int32_t count = 0;
        marca(count);
        const double dX = Insercion.X, dY = Insercion.Y;
        const std::int32_t n = D.Pt.nPtos;
        for (std::int32_t m = 1; m <= n; ++m) {
            if (marcas[std::size_t(m)] == 0) continue;
            const auto k = std::size_t(m);
            // Copied before the call: Punto_crea may grow the arrays.
            const double X = D.Pt.X[k] + dX, Y = D.Pt.Y[k] + dY, Z = D.Pt.z[k];
            const std::string codigo = D.Pt.Codigo[k];
            const std::int32_t capa = D.Pt.CapaP[k];
            Punto_crea("", X, Y, Z, codigo, capa);
        }
        for (std::int32_t i = 1; i <= D.Sel_Pol.n; ++i) {
            const std::int32_t p = D.Sel_Pol.L[std::size_t(i)];
            if (p < 1 || p > D.Cn.NoPoli) continue;
            const udt_Conexion c = D.Cn.Cn[std::size_t(p)];
            VArray<std::int32_t> lista;
            lista.ReDim(c.nVer);
            lista[0] = c.Ver[0];
            for (std::int32_t v = 1; v <= c.nVer; ++v) {
                const std::int32_t q = c.Ver[std::size_t(v)];
                lista[std::size_t(v)] = q >= 1 && q <= n ? marcas[std::size_t(q)] : 0;
            }
            Pol_crea_Copia(c.nVer, lista, c.Capa);
            D.Cn.Cn[std::size_t(D.Cn.NoPoli)].col = 0;
        }
        auto& tx = D.TeX;
        const std::int32_t s = D.Sel_Tex.n, t = tx.NoTex;
        if (s > 0) {
            tx.TeX.ReDimPreserve(t + s);
            for (std::int32_t b = 1; b <= s; ++b) {
                const std::int32_t o = D.Sel_Tex.L[std::size_t(b)];
                T_Texto x = texto_valido(o) ? tx.TeX[std::size_t(o)] : T_Texto{};
                x.X1 += dX, x.Y1 += dY, x.X2 += dX, x.Y2 += dY;
                if (x.Tipo != "0") x.X3 += dX, x.Y3 += dY;
                tx.TeX[std::size_t(t + b)] = x;
            }
            tx.NoTex = t + s;
        }
        Insercion.X = Insercion.Y = 0;
    });
}

void Mover_seleccion_ya() {
    auto& D = Dibujo_Actual;
    std::int32_t count = 0;
    sin_fallos([&] { marca(count); });
    const double dX = Insercion.X, dY = Insercion.Y;
    sin_fallos([&] {
        for (std::int32_t m = 1; m < std::int32_t(marcas.size()) && m <= D.Pt.nPtos; ++m) {
            if (marcas[std::size_t(m)] == 0) continue;
            D.Pt.X[std::size_t(m)] += dX;
            D.Pt.Y[std::size_t(m)] += dY;
            marcas[std::size_t(m)] = 0;
        }
    });
    sin_fallos([&] {
        for (std::int32_t i = 1; i <= D.Sel_Tex.n; ++i) {
            const std::int32_t t = D.Sel_Tex.L[std::size_t(i)];
            if (!texto_valido(t)) continue;
            T_Texto& x = D.TeX.TeX[std::size_t(t)];
            x.X1 += dX, x.X2 += dX, x.X3 += dX;
            x.Y1 += dY, x.Y2 += dY, x.Y3 += dY;
        }
    });
    Insercion.X = Insercion.Y = 0;
    sin_fallos([] {
        if (auto& f = vlm::servicio_ordenes().Orden_Anula) f(true);
    });
}
