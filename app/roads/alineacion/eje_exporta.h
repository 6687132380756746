#pragma once
// The axis as the exchange formats take it: a cross line at each whole
// station and at both ends, the axis as one line through every sample, and
// the axis labels. Plain records that the DXF and CAD exports and the
// listings read; nothing is added to the drawing.
#include <cstdint>
#include <vector>

#include "types/records.h"

#include "app/roads/alineacion/eje.h"

namespace vlm::roads {

struct Punto_3D {
    double X = 0, Y = 0, Z = 0;
    bool operator==(const Punto_3D&) const = default;
};

struct Geometria_Eje {
    std::vector<double> PK_Estacion;                        // chainage of each cross line
    std::vector<std::pair<Punto_3D, Punto_3D>> Estaciones;  // left end, right end
    std::vector<Punto_3D> Eje;                              // every sample, heights as computed
    std::vector<Texto_Eje> Textos;
};

// Cross lines where the chainage is a whole multiple of the interval (to
// within rounding) or at the ends.
Geometria_Eje Clo_Dib_Genera(const T_Obra& o);

// The exported copy of the current drawing takes its axes as entities: for
// the axis of the current linear work and every alignment polyline (-3200)
// on a layer that is on, the cross lines (two points and a line on the last
// layer), one polyline through every sample (at the heights the computed
// axis holds: 0, as a plan axis) and the axis labels as texts; the texts
// are switched on. The exports keep the drawing's points, polylines, texts
// and text switch before the call and put them back after writing.
void Clo_Dib_Añade();

// The axes added to the current drawing (Clo_Dib_Añade) for as long as an
// export runs: the drawing's points, polylines, texts and point-number
// switch are kept on construction and put back, the drawing stored again,
// when it goes out of scope, whichever way the export ends.
class Ejes_Para_Exportar {
public:
    Ejes_Para_Exportar();
    ~Ejes_Para_Exportar();
    Ejes_Para_Exportar(const Ejes_Para_Exportar&) = delete;
    Ejes_Para_Exportar& operator=(const Ejes_Para_Exportar&) = delete;

private:
    u_Puntos Pt_;
    u_Conexiones Cn_;
    u_Texto TeX_;
    std::int32_t posNum_ = 0;
};

}  // namespace vlm::roads
