#pragma once
// 3D objects made from plan polylines: solids (the polyline extruded
// upwards) and walls (the polyline widened to one side into a closed ring,
// then extruded). An object is ordinary points coded "BIM" (its upper edge)
// and closed faces of type code -71 on the base polyline's layer; the base
// itself is not changed and gets no bottom face.
#include <cstdint>

namespace vlm::objetos3d {

inline constexpr std::int32_t kTipo_Solido = -71;

// Heights of a base polyline over its vertices (the closing vertex of a
// closed one counted once).
struct Cotas_Base {
    double maxima = 0, media = 0, minima = 0;
    bool plana() const { return maxima == minima; }
};
Cotas_Base Cotas_De_Base(std::int32_t pol);

// The parameters of one object; the dialog "Propiedades Sólido:" or
// "Propiedades Muro:" (a wall when `ancho` is not 0 on entry) unless
// `sin_dialogo`, then the stored ones. pol becomes 0 on a cancel. `ancho`
// comes back signed: negative to the left of the base's direction.
void Solido_Propiedades(std::int32_t& pol, double& altura, std::int32_t& coronacion, double& elevacion,
                        double& ancho, bool sin_dialogo);

// Builds one solid (muro false) or wall from polyline pol of the current
// drawing. pol becomes 0 when a message was shown or the dialog cancelled;
// after a wall it is the ring's index.
void Solido_Crear(std::int32_t& pol, bool muro);

// A building's parameters: floors, the clear height below each slab, the
// slab's thickness, the structure (1 walls and slabs, built as 3; 2 slabs
// only; 3 exterior faces), the crown (1 horizontal over `elevacion`, else
// parallel to the base).
struct Parametros_Edificio {
    std::int32_t plantas = 0;
    double altura_planta = 0, altura_forjado = 0, ancho_muros = 0;
    std::int32_t tipo = 0, coronacion = 0;
    double elevacion = 0;
};

// The dialog "Propiedades Edificio:", or with `repite` the stored values
// (the crown type and the elevation choice of the last dialog applied to
// this polyline's heights). plantas 0 on a cancel.
Parametros_Edificio Edificio_Propiedades(std::int32_t pol, bool repite);

// Builds the storeyed building of closed polyline pol, or with pol 0 of
// every closed polyline of the selection (the selection then emptied). pol
// becomes 0 when refused or cancelled; after the selection it holds the
// selection's last polyline.
void Edifico_Crear(std::int32_t& pol, bool repite);

}  // namespace vlm::objetos3d
