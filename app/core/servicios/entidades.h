#pragma once
// The current drawing's parts and the entity appenders, for the helpers that
// sit below the drawing model and the entity operations. Installed by the
// entity operations (Entidades_Inicia); unset, the drawing model's callers
// use their basic appenders and the helpers report an error.
#include <cstdint>
#include <functional>
#include <string>

#include "types/records.h"

namespace vlm {

struct Servicio_Entidades {
    u_Puntos* puntos = nullptr;         // Dibujo_Actual.Pt
    u_Conexiones* polilineas = nullptr; // Dibujo_Actual.Cn
    u_Capas* capas = nullptr;           // Dibujo_Actual.Cp
    std::string* marcas = nullptr;      // Marcas_Limpieza: eight "0"/"1"
    std::function<double()> EE;         // metres per screen pixel of the view
    std::function<std::int32_t()> capa_actual;  // the current layer
    // Appends one point on layer `capa` (0: the current one); returns nPtos.
    std::function<std::int32_t(const std::string& nombre, double X, double Y, double Z, const std::string& codigo,
                               std::int32_t capa)>
        Punto_crea;
    std::function<void(std::int32_t n)> crea_Pol;  // appends n empty polylines
    // A line drawn at once (world coordinates, colour red + 256 green + 65536 blue).
    std::function<void(double X1, double Y1, double X2, double Y2, std::int32_t color)> Linea_Pinta_2P;
    // Appends a layer, made current.
    std::function<void(const std::string& nombre, bool activa, std::int32_t color, std::int16_t tiplin)> Capas_crea;
    std::function<void()> Comprueba_Nombres_capas;  // layer names repaired
    std::function<void(bool)> Pol_Color_y_Dibuja;   // polylines coloured by layer and redrawn
    std::function<void()> MaxMin_MDT;               // the drawing's extents recomputed
    std::function<void()> LISTA_DE_CAPAS;           // ensures a layer exists
};

Servicio_Entidades& servicio_entidades();

}  // namespace vlm
