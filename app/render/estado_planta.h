#pragma once
// What every plan-view renderer reads beside the drawing: the pending move
// offsets, the work window, the triangles to redraw, the abort request, the
// face capture and shading switches, and the counts the last drawing left;
// and the one pacing of long drawing loops (progress, refresh, message pump,
// abort) over the process service.
#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/gdi/gdi.h"
#include "types/records.h"

namespace vlm::render {

struct t_Estado_Planta {
    // Offsets added to every world coordinate while points are being moved.
    double Arrastre_DX = 0, Arrastre_DY = 0;
    // The work window: only what lies inside it is painted while it is on.
    bool Ventana_Activa = false;
    double Ventana_MinX = 0, Ventana_MinY = 0, Ventana_MaxX = 0, Ventana_MaxY = 0;
    double Ventana_MinZ = 0, Ventana_MaxZ = 0;
    // Triangles to redraw in the list modes: 1..Triangulos_Lista_N.
    std::int32_t Triangulos_Lista_N = 0;
    VArray<std::int32_t> Triangulos_Lista;
    // The user's abort request (Esc); the loops also ask the process service.
    bool Dibujo_Abortar = false;
    // Full redraws of the plan under way on this thread (events are let
    // through inside them, so a key may come while one runs).
    std::int32_t Redibujos_En_Curso = 0;
    bool Captura_Caras = false;  // the colour bands hand their pieces to the face store
    // Counts of the last drawing: contour crossings and segments.
    std::int32_t Curvas_Segmentos = 0;
    // Stored contours: lines and vertices of the last drawing or count.
    std::int32_t Curvado_N_Lineas = 0, Curvado_N_Vertices = 0;
    // Full redraw: suspended while set; the counts it last saw (points,
    // polylines, triangles, texts); the last point count of the points drawing.
    bool Redibujo_Suspendido = false;
    std::int32_t Cuentas_Vistas[4] = {0, 0, 0, 0};
    std::int32_t Ultimo_nPtos = 0;
    // The On/Off switch of the linear-works side panel, on as the program
    // starts: the plan shows the isolated platform and the setting-out plans
    // of the project it opens until the user folds the panel.
    bool Panel_Obra_On = true;
};
extern t_Estado_Planta Estado_Planta;
void Estado_Planta_Reinicia();

// Input waits at most about this long inside a drawing, so Esc and the
// clicks are taken while a large picture is painted: its pacers look at
// the events when this long has passed since they last were let through.
inline constexpr double Pulso_Dibujo_ms = 8;

// The pacing of a long drawing loop: "texto" in LabXYZ(0) and the progress
// bar for n items in `pasos` steps; at every step that comes more than
// Pulso_Dibujo_ms after events were last let through (and after its start),
// waiting input is let through, and every 30 ms the bar moves and the
// surface is refreshed. Termina puts label and bar back. Inside a long
// process, whose caption and bar already show, neither is touched.
class Ritmo_Dibujo {
public:
    Ritmo_Dibujo(platform::Superficie& caja, const std::string& texto, std::int64_t n, std::int32_t pasos);
    ~Ritmo_Dibujo();
    Ritmo_Dibujo(const Ritmo_Dibujo&) = delete;
    Ritmo_Dibujo& operator=(const Ritmo_Dibujo&) = delete;
    // Item i done. True when the drawing is to stop (abort asked).
    bool Paso(std::int64_t i);
    // Abort asked, without pacing.
    bool Abortado() const { return abortado_; }
    // Milliseconds since events were let through, by this pacer or after its start by another.
    double Sin_Eventos_ms() const;
    void Termina();
    std::int64_t Por_Paso() const { return por_paso_; }

private:
    platform::Superficie& caja_;
    std::int64_t n_, por_paso_;
    std::int32_t pasos_;
    long long t_barra_;  // the last move of the bar
    std::chrono::steady_clock::time_point inicio_ = std::chrono::steady_clock::now();
    bool abortado_ = false, terminado_ = false, con_barra_;
};

// Pixel positions of the points 1..n of the current drawing with the move
// offsets, taken once for a drawing that reads each point many times.
struct Pixeles_Puntos {
    std::vector<std::int32_t> x, y;
    void Calcula();
    // Sized for every point, only the points listed computed (a drag's few
    // triangles need not the whole survey turned into pixels).
    void Calcula(const std::vector<std::int32_t>& puntos);
};

// One painter for the primitives of a long drawing, while this lives.
using platform::Lote_Superficie;

// The surface painted on: the one given, or the view when none.
platform::Superficie* Caja_o_Vista(platform::Superficie* caja);

}  // namespace vlm::render
