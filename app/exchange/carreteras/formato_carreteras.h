#pragma once
// The text files of the outside road-design program: the plan axis (.EJE),
// the grade line (.RAS) and the cross-sections (.TRA). Each line is split at
// every single blank, its first part ignored, the values read as numbers
// ("," or "." as separator). Blank lines are skipped; a line cut short or
// with a value that is no number refuses the file, naming the line.
// Everything is read and checked before the drawing changes.
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace vlm::carreteras {

struct Error_Carreteras : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// One element line of an axis: where the element starts, its clothoid
// parameter A and radius R (both without sign).
struct Linea_Eje {
    double x = 0, y = 0, a = 0, r = 0;
    int linea = 0;  // the file's line, for the messages
    bool operator==(const Linea_Eje&) const = default;
};

struct Vertice_Ras {
    double pk = 0, z = 0, kv = 0;
    bool operator==(const Vertice_Ras&) const = default;
};

struct Punto_Tra {
    double pk = 0, d = 0, z = 0;
    std::string codigo;  // the fourth value as written
    bool operator==(const Punto_Tra&) const = default;
};

std::vector<Linea_Eje> Lee_Eje(std::string_view texto);
std::vector<Vertice_Ras> Lee_Ras(std::string_view texto);
std::vector<Punto_Tra> Lee_Tra(std::string_view texto);

// The plan an axis file gives: its points in the order made, the line
// polylines of its straights (indices into puntos), and the alignment's
// vertices (empty when it has no curve).
struct Punto_Plano {
    double x = 0, y = 0;
    std::string nombre, codigo;
    bool operator==(const Punto_Plano&) const = default;
};
struct Plano_Eje {
    std::vector<Punto_Plano> puntos;
    std::vector<std::pair<int, int>> rectas;
    std::vector<int> vertices;
    std::string tipo_curva;  // "Clo", "Cir" or empty
};
// Throws Error_Carreteras for a clothoid vertex without the radius of its arc.
Plano_Eje Plano_Del_Eje(const std::vector<Linea_Eje>& lineas);

}  // namespace vlm::carreteras
