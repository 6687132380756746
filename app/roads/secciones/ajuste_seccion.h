#pragma once
// The typical section of a road fitted to the terrain line of one
// cross-section, as plain numbers: X is the offset from the axis (negative
// to the left), Y the height. The section is drawn relative to the grade
// (Y 0 at the grade); vertices 1 and n are the outer ends of its slope
// stubs, 2 and n - 1 the edges the side slopes start from. Slopes are V/H
// ratios. Also the topsoil clearing of the section and its cut and fill
// areas.
#include <string>
#include <vector>

namespace vlm::secciones {

// A polyline of a section, 0-based.
struct Linea {
    std::vector<double> X, Y;
    std::size_t n() const { return X.size(); }
    void pon(double x, double y) {
        X.push_back(x);
        Y.push_back(y);
    }
    bool operator==(const Linea&) const = default;
};

// V/H of the four side slopes.
struct Taludes {
    double Desmonte_Iz = 2, Terraplen_Iz = 0.5, Desmonte_Dc = 2, Terraplen_Dc = 0.5;
};

// Where one side slope met the ground.
struct Lado {
    bool ajustado = false;  // some slope met the terrain or the vertical at its end
    bool desmonte = false;  // in cut ("D"), else in fill ("T")
    bool fuera = false;     // met beyond the terrain's end, on its vertical
    double X = 0, Y = 0;    // the slope's end (the catch point)
    double Y_desbroce = 0;  // height of the clearing limit there
};

struct Seccion_Ajustada {
    Linea terreno;  // the terrain line, lengthened where the section is wider
    Linea seccion;  // the placed section, heights absolute, ends at the catch points
    Lado izq, dch;
    bool alargado = false;  // the terrain line was lengthened
    // "Seccion" and the letters of both sides: "T" fill, "D" cut.
    std::string Otro() const;
};

// The terrain line without consecutive repeated vertices.
Linea Sin_Repetidos(const Linea& l);

// Section tipo (relative heights, at least 4 vertices, left to right) placed
// at grade z over terreno (left to right). On each side the slope that
// leaves the edge above ground (cut when the terrain there lies above the
// edge, fill when below) is cast first, the other when it meets nothing;
// the crossing farthest out wins, then the vertical at the terrain's end.
// When no slope meets the ground on a side, its outer vertex stays where it
// was drawn and the side is not fitted.
Seccion_Ajustada Ajusta_Seccion(const Linea& terreno, const Linea& tipo, double z, const Taludes& t);

// One point of a cleared terrain line and its code: "Dsbr" on the lowered
// line, "Ds" on the right slope end, empty elsewhere. Suelo is the terrain's
// height at X: Y + b under the terrain's own vertices, not at the foot of an
// inclined edge, where the ground above is not the slope end's height.
struct Punto_Desbroce {
    double X = 0, Y = 0;
    std::string Codigo;
    double Suelo = 0;
};

// The terrain line lowered by the clearing depth b between the slope ends
// (xL, yL) and (xR, yR), with edges along the cut slopes (V/H vL, vR); an
// end fitted beyond the terrain (fuera) drops vertically instead. With b 0
// the terrain line as it is.
std::vector<Punto_Desbroce> Linea_Desbroce(const Linea& terreno, double b, const Lado& izq, const Lado& dch,
                                           double vL, double vR);

// Areas between the ground and the placed section over the section's
// width: cut where the ground lies above the section, fill where below.
// Outside its ends the ground keeps its end heights.
struct Areas {
    double Desmonte = 0, Terraplen = 0;
};
Areas Areas_Entre(const Linea& suelo, const Linea& seccion);

// Area between two lines over the X range both cover, |upper - lower| taken
// where they cross; the topsoil strip between terrain and cleared line.
double Area_Franja(const Linea& a, const Linea& b);

}  // namespace vlm::secciones
