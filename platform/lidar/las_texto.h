#pragma once
// The LiDAR converter: LAS 1.0 to 1.4 files (point formats 0 to 10) read in
// a stream and written as the text the LiDAR import reads: a block of "#"
// header lines (line 14 the point count, 18 the minimum and 19 the maximum
// x y z, each value from the 30th character) and one "x y z c R G B" line a
// point, coordinates with the decimals the file's scale gives. LAZ files of
// the chunks laz_descompresor.h reads are decoded as they are read; others
// are first decompressed into a LAS by the LASzip decoder run under Node. A file
// that is not whole or lies in its header is refused with a message, and the
// text is written under a temporary name, renamed only when it is complete.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace vlm::lidar {

struct Cabecera_Las {
    int version_mayor = 0, version_menor = 0;
    std::uint16_t tamaño_cabecera = 0;
    std::uint32_t inicio_puntos = 0;
    int formato = 0;  // point data format 0 to 10 (compression bits cleared)
    bool comprimido = false;
    std::uint16_t longitud_registro = 0;
    std::uint64_t n_puntos = 0;
    std::array<double, 3> escala{}, desplazamiento{}, minimo{}, maximo{};
    // Where the point records may end: the waveform data (1.3) or the
    // extended records (1.4) that follow them, else 0 (the file's end).
    std::uint64_t fin_puntos = 0;
};

// The smallest record of a point format; 0 for a format that does not exist.
int Longitud_Minima_Formato(int formato);
// Decimals that print a value of the scale whole (0.01 -> 2).
int Decimales_Escala(double escala);

// Reads the header from the file's first bytes; `tamaño_fichero` is the
// file's length. Empty when it is sound, else the reason it is refused.
std::string Lee_Cabecera_Las(std::string_view bytes, std::uint64_t tamaño_fichero, Cabecera_Las& c);

struct Opciones_Conversion {
    std::vector<std::string> entradas;
    std::string salida;
    bool fusionar = false;
    bool con_ventana = false;
    double x_min = 0, y_min = 0, x_max = 0, y_max = 0;
    bool rgb_a_8_bits = false;
    bool con_clases = false;
    std::array<bool, 256> clases{};
    // The Node program and the decoder script for LAZ input.
    std::string node = "node", guion_laz, modulos_laz;
    // Told the part done, in hundredths, as the conversion goes (the
    // decompression of LAZ input the first half); the decompressor, run
    // with it set, tells its own on its standard error as las2txt does.
    std::function<void(int)> avance;
};

// Reads the command line of the converter (the switches of the LiDAR
// import's command); empty when it is sound, else what is wrong.
std::string Lee_Argumentos(const std::vector<std::string>& args, Opciones_Conversion& o);

// Runs a program with its argument vector (never a shell) and waits for
// it; its exit code, -1 when it could not be started or did not end normally.
int Ejecuta_Programa(const std::vector<std::string>& args);

// The file `nombre` beside the running program when it is there (an
// installed converter), else `construido` (where the build left it).
std::string Junto_Al_Programa(const std::string& nombre, const std::string& construido);

// Converts; empty when the text file was written whole, else the message.
// What the user should know of a conversion that went through (a header
// that announces fewer points than its file holds: the announced are read)
// goes to `avisos`.
std::string Convierte(const Opciones_Conversion& o, std::vector<std::string>* avisos = nullptr);
// The whole point records a file of `tamaño_fichero` bytes holds past its
// header's start of points, up to where they may end.
std::uint64_t Puntos_Que_Caben(const Cabecera_Las& c, std::uint64_t tamaño_fichero);

// The points of one LAS file as the converter reads them (tests and fuzzing):
// f gets x, y, z, class, r, g, b (16-bit colours as stored).
std::string Recorre_Puntos_Las(const std::string& ruta,
                               const std::function<void(double, double, double, int, int, int, int)>& f);
// The same over bytes already in memory.
std::string Recorre_Puntos_Las_Bytes(std::string_view bytes,
                                     const std::function<void(double, double, double, int, int, int, int)>& f);

}  // namespace vlm::lidar
