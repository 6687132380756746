#pragma once
// One side of a symmetric clothoid transition at a vertex of a plan
// alignment: the spiral that leaves the straight at its tangent point and,
// on the entry side, the circular arc that follows it up to the bisector of
// the vertex. Lengths in metres, angles in grads, azimuths clockwise from
// north. The points are appended to four parallel arrays (name, X, Y, code)
// for labelling; the geometry goes to a t_Clotoide.
#include <cstdint>
#include <string>
#include <vector>

namespace vlm::ejes {

struct t_Clotoide {
    double xC_TE = 0, yC_TE = 0;      // tangent point on the straight
    double xC_TS = 0, yC_TS = 0;      // spiral end, start of the circle
    double xC_Vert = 0, yC_Vert = 0;  // meeting of the spiral's end tangents
    double xR_Cen = 0, yR_Cen = 0;    // centre of the arc
    double xR_Incr = 0, yR_Incr = 0;  // shifted circle's point nearest the straight
    double xR_Base = 0, yR_Base = 0;  // foot of the centre on the straight
    double xR_Vert = 0, yR_Vert = 0;  // meeting of the arc's end tangents (entry side)
    double x_Vertic = 0, y_Vertic = 0;  // the alignment vertex
    double Radio = 0, Paramet = 0, incRad = 0, Long_X = 0, Long_Y = 0, Tau = 0, Longitud = 0, Tc = 0, TL = 0;
    double Az_Entr = 0, Az_Sali = 0, Az_EntrP = 0, Az_SaliP = 0, Lon_Tang = 0, Lon_Arco = 0, Ang_Vert = 0;
};
static_assert(sizeof(t_Clotoide) == 32 * sizeof(double));

// The four-term series of the clothoid's local coordinates at arc length s
// where the radius of curvature is rho (x along the tangent at its start).
double Clotoide_X(double s, double rho);
double Clotoide_Y(double s, double rho);

// The point arrays the layout appends to: index 0 unused, nP the last used.
struct Puntos_Clotoide {
    std::int32_t nP = 0;
    std::vector<std::string> nB, Cd;
    std::vector<double> X0, Y0;
};

// Pto 0: the entry side (spiral from E's straight into the curve, then the
// arc up to the bisector); otherwise the exit spiral listed from the curve
// out to the straight. iC gets the index of the last spiral point. Throws a
// VbError (11) on a zero radius, parameter, vertex angle or step where the
// series needs them; points appended until then stay.
void A_Clotoide0(double xE, double yE, double xV, double yV, double Radio, double Parametro, double Bis,
                 std::int32_t Pto, Puntos_Clotoide& p, std::int32_t& iC, t_Clotoide& P, double intervalo,
                 std::int32_t Ve);

// The tangent length, vertex to tangent point, of a radius R (made
// positive), a spiral length and a vertex angle.
void a_Clotoide_Dat(double& R, double& Longit, double Bis, double& Tgv);

}  // namespace vlm::ejes
