#pragma once
// Area and perimeter labels of closed polylines: the parameter dialog and the
// label writer. Settings: "Velmora Acotar Pol" ("Alto", "Azimut", "Angulo")
// and "Velmora Parcela" ("Decimales").
#include <cstdint>
#include <string>

// The label parameters for a dimensioning command of mode `mode` ("" sides
// and angles, "S", "SP", "P", "3D", "Auto", "Cuadro"). `height` comes in
// as the proposed height and goes out as the height to use, or 0 when the
// dialog was cancelled or the answer was not above 0 (after a warning).
void Acota_pol(double& height, const std::string& mode);

// Writes the label texts of closed polyline `polyline` (first and last
// vertex the same point) at the centre of its extent. Outside mode "SS" the
// texts go on the layer "Pol_Angulos", found or created once and made
// current. A `height` of 0 becomes the shortest side of positive length / 15
// (written back); a `givenHeight` above 0 turns `mode` into "SS" (the
// parcel-division label along `direction`, on the current layer); `number`
// 0 becomes 1. An `area` of 0 or more is written in place of the
// polyline's own (a parcel in pieces labels each piece with the whole).
// Errors: "Acotar Pol Superf- Error nº ".
void Acotar_Pol_Superf(std::int32_t polyline, double& height, std::string& mode, std::int32_t& number,
                       double direction, double givenHeight, double area = -1);

namespace vlm {
// Plan area of polyline `pol` (|sum (X[k-1] - X[k]) (Y[k-1] + Y[k]) / 2|)
// and its plan length in `perimetro`.
double Superf_Perimetro_Pol(std::int32_t pol, double& perimetro);
}  // namespace vlm
