#pragma once
// Superelevation of the current linear work: its parameters (text 120 of the
// project data record, else the settings section "Velmora Clotoide"), the
// transition points built from the singular points of the computed axis,
// the cross slope of each half of the platform at any chainage, the lists the
// longitudinal drawing plots, and the turn of a typical section to given
// slopes.
//
// A value is the cross slope of one half of the platform in percent, from
// the axis outwards, negative when the edge is lower than the axis; the
// normal crown is -b on both halves. Side -1 is a curve to the left, 0 any
// other. Lists are 1-based (element 0 unused).
#include <cstdint>
#include <string>
#include <vector>

namespace vlm::roads {

struct T_Peralte_Parametros {
    std::int32_t Aplicar = 1;   // "Peralte_SiNo"
    double p = 8;               // "Peralte", at most 15
    double b = 2;               // "Bombeo", the existing crown
    double W = 1.5;             // "Sobreancho"
    std::int32_t Sobreancho_Dbl = 0;
    double T = 30;              // "Trancision": kept and stored, builds nothing (the fixed 30 m does)
    std::int32_t Trasv_pSing = 1;
    double Desbroce = 0.30;
    bool operator==(const T_Peralte_Parametros&) const = default;
};

// The step of the law a transition point marks: the start or end of the
// axis, where the platform starts to turn (Entrada, "Ent "), reaches its
// full superelevation (Pleno, "R.E "), leaves it (Fin_Pleno, "R.S ") and
// is back on the crown point (Salida, "Sal ").
enum class Paso_Transicion { Punto, Entrada, Pleno, Fin_Pleno, Salida };

struct Punto_Transicion {
    double pk = 0;
    Paso_Transicion paso = Paso_Transicion::Punto;
    bool izq = false;  // the curve turns left
    // The share of the full superelevation held at the point, 0 on the
    // crown point: where two arcs of one turn leave between them a straight
    // too short for their run-outs, the exit of the one and the entry of the
    // other meet part-way through their rotations; where an arc is too short
    // for its two, they meet inside it below the full superelevation.
    double f = 0;
    // Entrada and Salida: the metres the rotation takes from the crown point
    // to the full superelevation, which set its rate.
    double largo = 0;
    std::string rotulo;  // the singular point's label it carries
    // "Ent -Dch - T.E. DCHA. 2" and the like; the label alone at the ends.
    std::string texto() const;
};

struct T_Peraltes {
    T_Peralte_Parametros P;
    // Transition points (element 0 unused), and the same as chainage, text
    // and share lists for the report and the readers of the lists.
    std::vector<Punto_Transicion> T{Punto_Transicion{}};
    std::vector<double> PK{0};
    std::vector<std::string> X{""};
    std::vector<double> F{0};
    std::int32_t m() const { return static_cast<std::int32_t>(PK.size()) - 1; }
    // Superelevation lists (same count on both sides).
    std::int32_t n_p = 0;
    std::vector<double> PK_Izq{0}, V_Izq{0}, PK_Dch{0}, V_Dch{0};
    // Curvature list: chainage, side (-1 left, +1 right, 0 straight), label.
    std::vector<double> Cur_PK{0}, Cur_V{0};
    std::vector<std::string> Cur_Rot{""};
    std::int32_t n_cur() const { return static_cast<std::int32_t>(Cur_PK.size()) - 1; }
    // Half-width limits of the typical section in the current drawing.
    double XL = -10000, XR = 10000;
};

T_Peraltes& Peraltes();
void Peraltes_Reinicia();

// Loads the parameters into Peraltes().P: from text 120 when its X1 is -1,
// else from the settings (apply only when it is 0 now). A setting that is
// not a number gives that key's default; a percent above 15 becomes 15.
void Clo_Propiedades_Peralte(bool solo_carga = true);

// Rebuilds the transition points from the singular points of the computed
// axis (nothing when there are none); transicion becomes 30. With mostrar
// the "P.Singulares" report is shown.
void Clo_Ver_Ptos_Singul(bool mostrar, double& transicion);
// The report text of the last Clo_Ver_Ptos_Singul (what mostrar shows).
std::string Clo_Ver_Ptos_Singul_Informe();

// Both halves' slopes at chainage x and the side of the curve, read off the
// superelevation lists as Clo_Peralte reads them (-b where they do not
// reach); nothing is written when superelevation does not apply, and lado
// only inside a curve's transitions.
void Clo_Peralte_de_PK(double x, std::string& nota, std::int16_t& lado, double& izq, double& dch);
// Rebuilds the superelevation lists.
void Clo_Peraltes_Calcula();
// The slopes read off the superelevation lists at x (a side the lists do not
// cross keeps the caller's value) and the side of the curve.
void Clo_Peralte(double x, std::string& nota, std::int16_t& lado, double& izq, double& dch);
// Rebuilds the curvature list.
void Clo_Peraltes_Ordena();
// The short form of a singular-point label: "- T.E. IZDA. 3" -> "-TE Izda".
std::string Abrevia_Singular(std::string rotulo);

// Turns the typical section (every point of the current drawing, or the
// points of polyline 1 of the insertion buffer) to the slopes izq, dch:
// gira true turns and widens each half about the axis, false only shifts
// the points beyond 0.1 m of the side lado by desplaza. The side slopes
// follow the platform edges.
void Clo_Peralte_Haz(bool gira, std::int16_t lado, double izq, double dch, double desplaza, bool bloque);
// Half-widths of the typical section of the current drawing (XL, XR); with
// solo_mide false the limit points get "AnchoI" / "AnchoD" and the section
// lines are split at both limits.
void Clo_Peraltes_Mira(bool solo_mide);

// The crossfall labels of the crown of the typical section in the current
// drawing (the highest inner vertex on the axis of its design polylines):
// with crea_etiquetas added as texts, else painted only. With pte_dcha above
// 0 on entry the right crossfall (%, absolute) comes back in it instead of
// its label. Nothing without a crown and a neighbour on each side.
void Clo_Pte_Máxima(bool crea_etiquetas, double& pte_dcha);
// The existing crown b measured on the project's first typical-section
// drawing (2 without one); the drawing current before stays current.
void Clo_Bombeo(bool redibuja);

// Tilts the current drawing, just loaded over a cross-section, to the
// superelevation at chainage pk.
void Peralte_Aplica_en_PK(double pk);

}  // namespace vlm::roads
