#include "app/roads/alineacion/secciones_obra.h"

#include <cmath>
#include <vector>

#include "app/commands/transversales/transversales.h"
#include "app/core/model/estado.h"
#include "app/core/util/textos_valor.h"
#include "app/core/util/topografia.h"
#include "app/roads/alineacion/panel_obra.h"
#include "app/roads/alineacion/parametros_obra.h"

namespace vlm::roads {

namespace {

bool es_singular(bool singulares, const std::string& rotulo) { return singulares && rotulo.size() > 3; }

}  // namespace

bool Estacion_Con_Seccion(double pk, double intervalo, bool extremo, bool singulares, const std::string& rotulo) {
    if (extremo || es_singular(singulares, rotulo)) return true;
    if (!(intervalo > 0)) return false;
    const double resto = std::fabs(pk - std::round(pk / intervalo) * intervalo);
    return resto <= kMilimetro;
}

std::string Nombre_Seccion_Obra(double pk, bool singulares, const std::string& rotulo) {
    // Named by the chainage to the millimetre it is written with: a point
    // that the geometry puts a rounding error off a whole metre reads as
    // that metre, wherever the axis lies.
    std::int16_t ancho = 0;
    std::string nombre = PK_a_Texto(std::round(pk * 1000) / 1000, ancho);
    if (!es_singular(singulares, rotulo)) return nombre;
    std::string corto;
    for (char c : rotulo)
        if (c != ' ' && c != '.') corto += c;
    for (const auto& [marca, fin] : {std::pair{"IZDA", " Izda"}, std::pair{"DCHA", " Dcha"}})
        if (const auto k = corto.find(marca); k != std::string::npos) {
            corto = corto.substr(0, k) + fin;
            break;
        }
    return nombre + " (" + corto + ")";
}

std::int32_t Clo_Perf_Transversales(std::int32_t pol) {
    T_Obra& o = Obra_Actual();
    if (o.PK_Final == 0 || o.Eje.empty()) return 0;
    const bool singulares = o.P.Trasv_Singulares == 1;
    std::vector<vlm::transversales::Estacion_Seccion> E;
    bool propia_anterior = false;  // the last station is an end or a singular point
    for (std::size_t i = 0; i < o.Eje.size(); ++i) {
        auto& m = o.Eje[i];
        const bool extremo = i == 0 || i + 1 == o.Eje.size();
        if (!Estacion_Con_Seccion(m.Eje_PK, o.P.Intervalo, extremo, singulares, m.Eje_Rotulo)) continue;
        // Two stations closer than the chainage is printed to are one
        // section: the end's or the singular point's, where it is.
        const bool propia = extremo || es_singular(singulares, m.Eje_Rotulo);
        if (!E.empty() && std::fabs(m.Eje_PK - E.back().pk) <= kMilimetro && propia != propia_anterior) {
            if (!propia) continue;
            E.pop_back();
        }
        propia_anterior = propia;
        // The ends at the work's widths in the direction the axis gave them.
        Punto_en_Direccion(m.Eje_X, m.Eje_Y, m.Izq_X, m.Izq_Y, o.P.Ancho_Izq, m.Izq_X, m.Izq_Y);
        Punto_en_Direccion(m.Eje_X, m.Eje_Y, m.Dch_X, m.Dch_Y, o.P.Ancho_Drc, m.Dch_X, m.Dch_Y);
        E.push_back({m.Eje_PK, m.Eje_Dir + 200, m.Eje_X, m.Eje_Y, m.Izq_X, m.Izq_Y, m.Dch_X, m.Dch_Y,
                     Nombre_Seccion_Obra(m.Eje_PK, singulares, m.Eje_Rotulo)});
    }
    // Counted before the cut: replacing the old sections reloads the plan.
    const auto& c = Dibujo_Actual.Cn;
    const bool largo =
        pol >= 1 && pol <= c.NoPoli && pol <= c.Cn.UBound() && c.Cn[static_cast<std::size_t>(pol)].nVer > 10;
    const std::int32_t n = vlm::transversales::Transversales_Estaciones(E, o.P.Ancho_Izq, o.P.Ancho_Drc, o.Numero);
    if (n > 0) Resumen_Volumenes_Olvida(o.Numero);
    if (largo) {
        o.P.Etiq_Tras = "0";
        o.P.Etiq_Esp = "0";
        o.P.Etiq_Vert = "0";
    }
    return n;
}

}  // namespace vlm::roads
