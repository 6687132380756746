/*
 * Copies one polyline of the current drawing into another drawing of the store. The vertex
 * coordinates are gathered first, then the user's entry is turned into a store index, and only
 * then is that drawing made current and the polyline built in it. The order matters: after
 * M_Dibujo, Dibujo_Actual is the destination and the source can no longer be read through it.
 */
#include "app/project/resultados_dibujos.h"

#include <cctype>

#include "app/core/entities/polilineas.h"
#include "app/core/model/dibujos.h"
#include "app/core/model/estado.h"
#include "app/core/servicios/vista.h"
#include "app/project/gestion_dibujos.h"
#include "common/errores.h"

std::int32_t Indice_Destino(const std::string& entrada) {
    std::size_t i = entrada.size();
    while (i > 0 && std::isdigit(static_cast<unsigned char>(entrada[i - 1]))) --i;
    // Ten digits could overflow the int of std::stoi, so more than nine give 0, which the caller's
    // range test refuses. "PLANTA-> eje 12" gives 12, "PLANTA-> eje" gives 0.
    if (i == entrada.size() || entrada.size() - i > 9) return 0;
    return std::stoi(entrada.substr(i));
}

void Polilinea_a_Copiar(std::int32_t p) {
    std::string paso;
    try {
        const auto& D = Dibujo_Actual;
        if (p > D.Cn.NoPoli || p < 1) return;
        paso = "3";
        const auto& c = D.Cn.Cn[std::size_t(p)];
        const std::int32_t n = c.nVer;
        VArray<double> PX, PY, PZ;
        PX.ReDim(n);
        PY.ReDim(n);
        PZ.ReDim(n);
        paso = "4";
        for (std::int32_t i = 1; i <= n; ++i) {
            // Ver holds point numbers, not coordinates.
            const auto k = std::size_t(c.Ver[std::size_t(i)]);
            PX[std::size_t(i)] = D.Pt.X[k];
            PY[std::size_t(i)] = D.Pt.Y[k];
            PZ[std::size_t(i)] = D.Pt.z[k];
        }
        paso = "5";
        std::string eleccion;
        Propiedades_Pol_a_copiar(p, eleccion);
        paso = "6";
        // Read whole, so a destination beyond 999 is told apart too.
        const std::int32_t t = Indice_Destino(eleccion);
        if (t < 1 || t > Dibujos.N) return;
        paso = "7";
        M_Dibujo("D", t);
        paso = "9";
        Poli_crea_con_XYZ(n, PX, PY, PZ);
        paso = "10";
        if (auto& f = vlm::servicio_vista().Dibuja_Entidades) f();
    } catch (...) {
        vlm::informe_errores(
            vlm::mensaje_de_error("Polilinea_a_Copiar " + paso + " - Error nº ", vlm::error_de(std::current_exception())),
            "Velmora");
    }
}
