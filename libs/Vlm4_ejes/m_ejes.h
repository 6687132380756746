#pragma once
// What the alignment editors need of the surveying helpers, in grads (400 to
// the turn) with azimuths clockwise from north. The library stands below the
// program, so it carries these few itself.
#include <optional>
#include <string>

namespace vlm::ejes {

void Acimut_y_Distancia(double X1, double Y1, double X2, double Y2, double& az, double& D);
void Polar_a_XY(double X0, double Y0, double az, double D, double& X, double& Y);
// The clockwise sweep at C from the direction of P1 to that of P3, in
// [0, 400), and the azimuth halfway along it.
void Angulo_Bisectriz(double X1, double Y1, double Xc, double Yc, double X3, double Y3, double& angulo,
                      double& bisectriz);

// A number typed into a cell or box: "," or "." as the decimal point,
// blanks around it allowed; nothing when the text is not a number.
std::optional<double> Numero_Tecleado(const std::string& texto);

}  // namespace vlm::ejes
