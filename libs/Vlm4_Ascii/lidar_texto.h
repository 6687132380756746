#pragma once
// LIDAR clouds converted to text (las2txt style): a header of "#" lines
// whose lines 14, 17, 18 and 19 hold the point count, the offset and the
// extents, then one "x y z intensity class r g b" line per point. The class
// counts of the preview and the import by class and window into the point
// store. The window is given in the drawing's frame (relative to the
// offset) and tested against the file's absolute coordinates.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "libs/Vlm4_Ascii/lectura_ascii.h"

namespace vlm::ascii {

inline constexpr int kClases_Lidar = 12;

struct Cabecera_Lidar_Texto {
    std::int32_t N_Lidar = 0;
    double Desp_X = 0, Desp_Y = 0, Desp_Z = 0;
    double Min_X = 0, Min_Y = 0, Min_Z = 0;
    double Max_X = 0, Max_Y = 0, Max_Z = 0;
};

// The number a field holds, 0 when it holds none.
double S_Val_Campo(std::string_view f);

// The points file of a LIDAR name: the name less its extension, ".PUN".
std::string Fichero_Puntos_Lidar(const std::string& nombre_lidar);
// Reads the header; false when the file cannot be opened.
bool Lee_Cabecera_Lidar(const std::string& ruta, Cabecera_Lidar_Texto& c);

// Index 0 to 11 of an ASPRS class (0-9 theirs, 12 is 11, any other 10),
// its caption, its colour (screen colour number) and whether it is ticked
// when the window opens.
int Indice_Clase(std::int64_t clase);
const char* Nombre_Clase(int indice);
std::int32_t Color_Clase(int indice);
bool Clase_Marcada_al_Abrir(int indice);
// 16-bit colour components to the screen colour number, as decimal text.
std::string Color_RGB(std::int64_t r, std::int64_t g, std::int64_t b);

struct Punto_Lidar {
    double X = 0, Y = 0, Z = 0;
    std::int64_t intensidad = 0, R = 0, G = 0, B = 0;
    int indice = 0;
};
// A data line; Vacia for blank and "#" lines, Mal when a coordinate is missing.
Linea Lee_Linea_Lidar(std::string_view linea, Punto_Lidar& p);

// Counts the points of each class index (the preview's pass).
Informe_Lectura Cuenta_Clases_Lidar(const std::string& ruta, std::array<std::int64_t, kClases_Lidar>& cuenta,
                                    const Avance& a = {});

// The window in the drawing's frame: left, right, bottom, top.
struct Ventana_Lidar {
    double izquierda = 0, derecha = 0, abajo = 0, arriba = 0;
};
// Keeps, in the point store (emptied first), the points of the ticked
// classes inside the window; Codigo "C" + colour, Info the class index.
Informe_Lectura Importa_Lidar(const std::string& ruta, const Cabecera_Lidar_Texto& c,
                              const std::array<bool, kClases_Lidar>& clases, const Ventana_Lidar& v,
                              const Avance& a = {});

}  // namespace vlm::ascii
