#pragma once
// Logarithms, hyperbolic functions and trigonometric functions of angles in a
// unit the caller chooses: the angle is multiplied by RPi (pi / 200 for grads).

class cgeo_FuncDeriv1 {
public:
    double Pi = 0;   // free for the caller; no method reads it
    double RPi = 0;  // factor applied to the angles of the trigonometric functions

    double F_Log10(double X);
    double F_LogN(double X);
    double F_SenH(double X);
    double F_CosH(double X);
    double F_TanH(double X);
    double F_ArcSen(double Angulo_Centec);
    double F_ArcCos(double Angulo_Centec);
    double F_Sen(double Angulo_Centec);
    double F_Cos(double Angulo_Centec);
    double F_Tan(double Angulo_Centec);
};
