#pragma once
// Least-squares adjustment of a traverse by Crandall's method: the azimuths
// are held exact and only the lengths of the sides change, each by
// B dX + A dY, the two unknowns of the normal equations
//   a A + b B = -wY,  b A + c B = -wX
// with a = sum dY^2/D, b = sum dX dY/D, c = sum dX^2/D and (wX, wY) the
// misclosure. A closed traverse closes on its start station; an open one on
// the end station it is given (an open traverse without one is refused).
// Every degenerate case is an error, never an infinity or NaN in a station.
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace vlm::cmd {

struct Lado {
    std::string Est, Pv;  // stations at the start and at the end of the side
    double Azimut = 0, Distancia = 0;
};

struct Lado_Ajustado {
    double Ax = 0, Ay = 0;  // increments before the adjustment
    double p = 0, q = 0, s = 0;  // weight terms dY^2/D, dX^2/D, dX dY/D
    double AX = 0, AY = 0, Dc = 0;  // adjusted increments and distance
    std::string V;          // station reached
    double X = 0, Y = 0;    // its adjusted coordinates
};

struct Poligonal {
    std::string Nombre_Inicio;
    double X0 = 0, Y0 = 0;
    std::vector<Lado_Ajustado> lados;  // 0..n-1, side i + 1
    double SumaDX = 0, SumaDY = 0;     // misclosure (less the end's offset when open)
    double SumaAX = 0, SumaAY = 0;
    double A = 0, B = 0;
    // Set when a side has distance 0: its number (1..n); the sides before it
    // keep their increments, nothing else is computed.
    std::int32_t Lado_Cero = 0;
};

// The station of an open traverse's end.
struct Fin {
    double X = 0, Y = 0;
};

// An open traverse with no end station given.
class Sin_Fin : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Adjusts sides 1..n (n >= 3; fewer: an empty result, nothing computed).
// `grados`: azimuths in decimal degrees, else grads. Throws Sin_Fin for an
// open traverse without `fin`, vlm::VbError for a degenerate traverse (all
// sides on one line: 11 "Division by zero"; a negative distance: 5 "Invalid
// procedure call or argument"; anything not finite: 6 "Overflow").
Poligonal Calcula_Minimos_Cuadrados(const std::vector<Lado>& lados, bool grados, double X0, double Y0,
                                    bool cerrada = true, std::optional<Fin> fin = std::nullopt);

// The side names the window writes when the table is rebuilt (rows 2 to
// n + 1): letters "A"/"B" ... ("Z" is followed by "AA") or numbers "1"/"2"
// ...; a closed traverse's last side goes back to "A" (or "1").
std::vector<std::pair<std::string, std::string>> Nombres_Lados(std::int32_t n, bool letras, bool cerrada);

}  // namespace vlm::cmd
