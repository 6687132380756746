#pragma once
// The LiDAR import without windows: the converter's command text and the
// name of its text file, the reading of that text (header lines 14, 18 and
// 19; data lines "x y z c R G B"), the class rows, the spacing filter, the
// selection region, the import buffer and its class layers.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "libs/Vlm4_Ascii/lidar_texto.h"

namespace vlm::laz {

inline constexpr int kFilas = vlm::ascii::kClases_Lidar;  // class rows 0 to 11
inline constexpr std::int64_t kCada = 12453;             // lines between refreshes

// A count grouped in threes with "." and one leading blank; a text of more
// than 18 characters gives the blank alone.
std::string Pon_miles(std::string_view s);
std::string Pon_miles(std::int64_t n);

// The input list of the command: one file quoted, or each file of a folder
// quoted and followed by a blank.
std::string Lista_Entrada(const std::vector<std::string>& archivos);
// The text file a conversion writes: the (first) input less its last four
// characters, "_M" + the count for several files, "_" + the polyline, ".TXT".
std::string Nombre_Txt(const std::string& primero, int n_ficheros, std::int32_t poli);
// The window clause " -inside x1 y1 x2 y2 " for a polyline above 0, else empty.
std::string Clausula_Ventana(std::int32_t poli, double p1x, double p1y, double p2x, double p2y);
// The las2txt command as the user would run it by hand.
std::string Comando_Las2txt(const std::string& entrada, bool fusion, const std::string& txt,
                            const std::string& ventana);
// The same command as an argument vector (no shell ever reads it).
std::vector<std::string> Argumentos_Las2txt(const std::vector<std::string>& ficheros, const std::string& txt,
                                            std::int32_t poli, double p1x, double p1y, double p2x, double p2y);

struct Cabecera_Txt {
    std::int64_t Npuntos_Cabecera = 0;
    double Xmin = 0, Ymin = 0, Zmin = 0, Xmax = 0, Ymax = 0, Zmax = 0;
};
// False when the file cannot be read.
bool Lee_Cabecera_Txt(const std::string& ruta, Cabecera_Txt& c);

struct Punto_Txt {
    double X = 0, Y = 0, Z = 0;
    int fila = 0;
    std::int32_t R = 0, G = 0, B = 0;
};
// A data line: false for blank and "#" lines. Missing fields read as 0.
bool Lee_Linea_Txt(std::string_view l, Punto_Txt& p);

// The spacing filter: the first point of each cell of side `equi` centred on
// (x0, y0) in file order; a spacing of 0 or less keeps every point. Given
// the cloud's far corner (x1, y1), the cells between the corners are one
// bit each (one look a point, where a hash of millions of cells took most
// of the import); a point outside them still gets its cell, in a hash.
class Filtro_Espaciado {
public:
    Filtro_Espaciado(double equi, double x0, double y0) : equi_(equi), x0_(x0), y0_(y0) {}
    Filtro_Espaciado(double equi, double x0, double y0, double x1, double y1);
    bool Filtra(double x, double y);

private:
    double equi_, x0_, y0_;
    std::unordered_set<std::uint64_t> ocupado_;
    std::vector<std::uint64_t> rejilla_;  // bit i + ni * j: cell (i, j) taken
    std::int64_t ni_ = 0, nj_ = 0;
};

// The selection region: the polygon in whole centimetres from its first
// vertex, filled by the non-zero winding rule.
class Region {
public:
    Region() = default;
    Region(const std::vector<double>& x, const std::vector<double>& y);  // 0-based vertices
    bool vacia() const { return vx_.size() < 3; }
    bool Dentro(double x, double y) const;

private:
    double x1_ = 0, y1_ = 0;
    std::vector<std::int64_t> vx_, vy_;
    std::int64_t xmin_ = 0, xmax_ = 0, ymin_ = 0, ymax_ = 0;
};

// The import buffer, kept until the next reading replaces it.
struct Buffer_Laz {
    std::vector<double> X, Y, Z;       // 0-based here; A_Datos hands them 1-based
    std::vector<std::int32_t> Color;   // r + 256 g + 65536 b
    std::vector<std::int16_t> Capa;    // class row + 1, then the layer number
    std::vector<std::string> CpNmb;
    std::vector<std::int32_t> CpCol;
    double Laz_Filtro = 0;
    bool Laz_Poli = false;
    // What the import pass was asked for: the points of the ticked classes
    // and the spacing of the filter (0: none). The user is told them beside
    // the points kept.
    std::int64_t Laz_Marcados = 0;
    double Laz_Espaciado = 0;
    std::int64_t Laz_Nptos() const { return static_cast<std::int64_t>(X.size()); }
    void Vacia();
};
Buffer_Laz& buffer_laz();

// Layer name and colour number of the value class row + 1 (1 to 12).
const char* Nombre_Capa_Laz(int valor);
std::int32_t Color_Capa_Laz(int valor);
// One layer per class row present, in row order; Capa renumbered.
void Crea_Capas_LAZ(Buffer_Laz& b);

struct Informe_Pasada {
    std::int64_t lineas = 0, datos = 0;
    bool parado = false, error = false;
};
// The data points of a whole pass over a text, in its order, kept so that
// the next pass over the same text (the import after the preview) reads
// memory instead of reading and parsing hundreds of megabytes again.
struct Nube_Txt {
    std::vector<double> X, Y, Z;
    std::vector<std::int32_t> Color;  // R + 256 G + 65536 B
    std::vector<std::int8_t> fila;
    std::int64_t lineas = 0;          // the text's lines, comments and blanks too
    bool entera = false;              // false until a pass has read the whole text
    std::int64_t previstos = 0;       // points expected (the header's): room made at once
    std::size_t size() const { return X.size(); }
    void Vacia();
};

// Every data line of the file to f; `avance` every kCada lines, false stops.
// With a whole `nube` its points are walked instead of the file (`avance`
// every kCada points); with one not yet whole the file is read and every
// point kept in it, which is whole once the pass reaches the end.
Informe_Pasada Recorre_Txt(const std::string& ruta, const std::function<void(const Punto_Txt&)>& f,
                           const std::function<bool(std::int64_t)>& avance = {}, Nube_Txt* nube = nullptr);

struct Seleccion {
    std::array<bool, kFilas> filas{};
    double equi = 0;
    double Xmin = 0, Ymin = 0;
    double Xmax = 0, Ymax = 0;  // the far corner: the filter's cells between them in a grid
    Region region;
    std::int64_t previstos = 0;  // at most this many points kept: room made for them at once
};
// The import pass into `b` (emptied first): points of the ticked rows that
// the spacing filter and the region keep. `cuenta` adds the rows' counts.
// A kept or taken-back point goes to `dibuja` (x, y, colour, kept).
Informe_Pasada Importa_Txt(const std::string& ruta, const Seleccion& s, Buffer_Laz& b,
                           std::array<std::int64_t, kFilas>& cuenta,
                           const std::function<bool(std::int64_t)>& avance = {},
                           const std::function<void(double, double, std::int32_t, bool)>& dibuja = {},
                           Nube_Txt* nube = nullptr);

}  // namespace vlm::laz
