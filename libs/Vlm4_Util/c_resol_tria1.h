#pragma once
// The public class of the triangle solver: one call shows the window
// modally; nothing is kept once it is closed.
class c_Resol_Tria1 {
public:
    void A_Triangulo_Resolucion();
};
