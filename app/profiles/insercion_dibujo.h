#pragma once
// A closed polyline against the current terrain model, and one plan's model
// inserted into another's: the contact points of a polyline's sides with the
// terrain, the polyline put into the model with the model and the polyline
// work inside it removed, and the insertion of a drawing's model bounded by
// its perimeter.
#include <cstdint>

#include "types/records.h"

namespace vlm::platform {
class Superficie;
}

// Adds to closed polyline p the points where its sides meet the terrain held
// by the main window's profile service ("Contac i", with a "Paso i" point
// half-way between two contacts of one side), all on the last layer, and
// moves the polyline to that layer. Crossings within 1 mm of a side's ends,
// or of the crossing before, add nothing. An open polyline changes nothing
// and is said.
void Pol_Inser_Contac_Terr(std::int32_t p, vlm::platform::Superficie* dperf);

// Closed polyline p into the terrain model as a break line (not draped), the
// triangles inside it deleted and the polyline work inside it cut away.
void Pol_recorta_y_Elimina_Interior_de_Polilinea_3D(std::int32_t p, VBool& sin_redibujar);

// The model of plan drawing `insertar` into the model of plan drawing
// `inicial`, cut along the inserted perimeter (asked for when missing); the
// contact line stays as a polyline on layer "Contacto". With `inicial` 0 the
// user chooses both plans. Two indexes that are not two different plans of
// the store are refused with a message. False when nothing was merged:
// refused, the choice or the perimeter's question declined, or a failure
// reported; a caller merging several plans then knows its run is not whole.
bool Inserta_Dibujo(std::int32_t& inicial, std::int32_t& insertar);
