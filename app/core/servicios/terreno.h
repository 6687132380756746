#pragma once
// The terrain model's queries and builds, as the layers below it ask for
// them. Installed by the terrain model at start-up; unset, the callers fall
// back to their own least sound answer (a scan of the triangles, the text
// unchanged, the parameters' defaults).
#include <cstdint>
#include <functional>
#include <string>

namespace vlm {

struct Servicio_Terreno {
    // The triangle containing (X, Y) from triangle Desde, or a negative
    // value; terrain model's index.
    std::function<std::int32_t(double X, double Y, std::int32_t Desde)> MDT_tocado;
    // 3D area of the model inside a polyline, set in the text; terrain model.
    std::function<void(std::int32_t pol, std::string& texto)> Superficie_3D_MDT;
    std::function<void(bool, bool)> Calcula_MDT2;  // the classic build (Mostrar, Redibujar), classic method
    std::function<void(bool)> Calcula_curvado;     // contours computed, contour module
    // The lines the drawing holds computed again, silently, with every
    // setting they were made with (a quiet load); contour module.
    std::function<void()> Curvado_Como_Estaba;
    // The triangulation parameters dialog: maximum side, filter distance,
    // cancel, triangle colour, zero-height count; in: heights, show flag,
    // lowest height, active count, method word. Main window.
    std::function<void(double& Distancia, double& Equi, double maxZ, double minZ, bool Mostrar, bool& Cancela,
                       std::int32_t& ColTri, double MinsinZ0, std::int32_t PtosT, std::int32_t& PtosZ0,
                       const std::string& Metodo)>
        Parametros_Triangulacion_Pide;
    // Triangle marks of the model inside the polylines of a layer cleared /
    // rebuilt, terrain-model editing.
    std::function<void(std::int32_t capa)> Tri_desac_por_pol, Tri_mira_por_pol;
    std::function<std::int32_t()> Estado_Triangulacion;  // above 0 while a triangulation runs
    std::function<void()> Triangulacion_Abortar;         // asks whether to abort it
};

Servicio_Terreno& servicio_terreno();

// The contour lines of a model that has not changed since they were made,
// made again quietly (an export's, a label's): from their record when the
// drawing made them (hechas: its record's flag), every setting as the user
// gave it; a drawing that never made any gets the machine's settings.
inline void Curvado_Callado(bool hechas) {
    auto& s = servicio_terreno();
    if (hechas && s.Curvado_Como_Estaba) s.Curvado_Como_Estaba();
    else if (!hechas && s.Calcula_curvado) s.Calcula_curvado(false);
}

}  // namespace vlm
