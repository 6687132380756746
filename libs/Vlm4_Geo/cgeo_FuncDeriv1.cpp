/*
 * Builds logarithms by change of base, hyperbolic functions from a pair of exponentials, and
 * trigonometric functions on an argument first multiplied by RPi. RPi starts at 0, so the caller
 * must set it before using the trigonometric methods; otherwise each argument counts as 0. With
 * RPi = pi / 200, F_Sen(100) is the sine of a quarter turn, 1.
 */
#include "libs/Vlm4_Geo/cgeo_FuncDeriv1.h"

#include <cmath>

#include "libs/Vlm4_Geo/vb.h"

using namespace vlm::geo;

double cgeo_FuncDeriv1::F_Log10(double X) { return vb::Log(X) / std::log(10.0); }
double cgeo_FuncDeriv1::F_LogN(double X) { return vb::Log(X) / std::log(std::exp(1.0)); }
double cgeo_FuncDeriv1::F_SenH(double X) { return vb::Chk((vb::Exp(X) - vb::Exp(-X)) / 2); }
double cgeo_FuncDeriv1::F_CosH(double X) { return vb::Chk((vb::Exp(X) + vb::Exp(-X)) / 2); }
double cgeo_FuncDeriv1::F_TanH(double X) {
    return vb::Div(vb::Exp(X) - vb::Exp(-X), vb::Exp(-X) + vb::Exp(X));
}
double cgeo_FuncDeriv1::F_ArcSen(double Angulo_Centec) {
    const double b = vb::Chk(Angulo_Centec * RPi);
    return std::atan(vb::Div(b, vb::Sqr(1 - b * b)));
}
double cgeo_FuncDeriv1::F_ArcCos(double Angulo_Centec) {
    const double b = vb::Chk(Angulo_Centec * RPi);
    return std::atan(vb::Div(-b, vb::Sqr(1 - b * b))) + 2 * std::atan(1.0);
}
double cgeo_FuncDeriv1::F_Sen(double Angulo_Centec) { return std::sin(vb::Chk(Angulo_Centec * RPi)); }
double cgeo_FuncDeriv1::F_Cos(double Angulo_Centec) { return std::cos(vb::Chk(Angulo_Centec * RPi)); }
double cgeo_FuncDeriv1::F_Tan(double Angulo_Centec) { return std::tan(vb::Chk(Angulo_Centec * RPi)); }
