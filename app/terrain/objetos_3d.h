#pragma once
// Lines laid over the model and 3D objects taken out of it: the line of
// maximum slope between two picks, and the deletion of the 3D objects
// (points coded "BIM" and the solid faces, type -71, that join them).
#include <cstdint>

// True when p (> 0) is a corner of some triangle of the model.
bool Es_Vertice_MDT(std::int32_t p);
// The first model corner, in triangle order, at exactly (x, y); 0 when none.
std::int32_t Vertice_MDT_en_XY(double x, double y);
// Both picks on model corners: the segment is forced into the model as an
// edge and a polyline of the two corners and four points coded "I" between
// them (heights growing evenly) is made. Otherwise Crea_MaximaPte_Cruces.
void Crea_MaximaPte(std::int32_t primero, std::int32_t segundo, double X1, double Y1, double X2, double Y2);
// The crossings of the picked segment with visible polyline segments whose
// two ends are model corners, as existing corners or new points coded "X"
// with interpolated heights, joined from the first pick onwards.
void Crea_MaximaPte_Cruces(double X1, double Y1, double X2, double Y2);

// Commands 5135/5136: every 3D object on layers that are on, after the
// question. Only the polylines the deletion emptied are dropped.
void Solidos_Eliminar();
// The 3D object of the picked polyline (pol; a and b the ends of its picked
// segment): the solid faces connected to it through "BIM" points. A picked
// polyline without "BIM" points leads to the solid face that has a or b as
// a vertex; each candidate is tried once, then "No es un Sólido".
void Solidos_Eliminar_Sel(std::int32_t& pol, std::int32_t a, std::int32_t b);
