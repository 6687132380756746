#pragma once
// Point-file parsing: one line of text to one point by the layout, and the
// walks over the lines of a file (streamed, for surveys of millions of
// lines) or of the preview grid, into the library's point store. A line that
// holds text where a coordinate is wanted is not read as 0: it is left out,
// counted and reported (its number and text for the first few).
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "libs/Vlm4_Ascii/almacen_ascii.h"
#include "libs/Vlm4_Ascii/formato_ascii.h"

namespace vlm::ascii {

enum class Linea { Vacia, Punto, Fuera, Mal };

// A layout prepared for reading many lines.
class Lector_Lineas {
public:
    explicit Lector_Lineas(const Disposicion& d);
    // Reads one line (without its line end) into p, which is reset first.
    // Fuera: the point lies outside the selection polygon (filter on).
    Linea Lee(std::string_view linea, T_Punto_Ascii& p);
    const Disposicion& disposicion() const { return d_; }
    // Off: every point is read whatever the selection polygon (the preview).
    void Filtra(bool f) { filtra_ = f; }
    // The colour components of the last line read (0 when the layout has none).
    bool Con_Color() const { return R_ > 0 && G_ > 0 && B_ > 0; }

private:
    Disposicion d_;
    int n_ = 0;
    int codigos_[kMax_Elementos] = {};
    int inicio_[kMax_Elementos] = {}, ancho_[kMax_Elementos] = {};  // fixed columns, characters
    bool codigo_al_final_ = false;
    bool filtra_ = true;
    std::int64_t R_ = 0, G_ = 0, B_ = 0;
    std::string tmp_, campo_;
    std::string comillas_[kMax_Elementos];
};

struct Linea_Mal {
    std::int64_t numero = 0;  // line of the file (or row of the grid), from 1
    std::string texto;
};

struct Informe_Lectura {
    std::int64_t lineas = 0;      // lines walked, header lines included
    std::int64_t mal = 0;         // lines left out for their content
    std::vector<Linea_Mal> primeras;  // the first few of them
    bool cancelado = false;
    bool error = false;           // the file could not be read (mensaje says why)
    std::string mensaje;
};
inline constexpr std::size_t kLineas_Mal_Informadas = 5;

// Progress: called every `cada` lines with the lines walked so far; false
// stops the walk (the points read so far stay in the store).
struct Avance {
    std::function<bool(std::int64_t)> paso;
    std::int64_t cada = 12453;
};

// Reads the file at `ruta` line by line (a line ends at CR, LF or CR LF),
// drops the layout's header lines and fills the point store, which is
// emptied first.
Informe_Lectura Lee_Fichero_Puntos(const std::string& ruta, const Disposicion& d, const Avance& a = {});
// The same over n lines given one by one (the preview grid's rows).
Informe_Lectura Lee_Lineas_Puntos(std::int64_t n, const std::function<std::string_view(std::int64_t)>& linea,
                                  const Disposicion& d, const Avance& a = {});
// The same over a text held in memory (fuzzing, the clipboard).
Informe_Lectura Lee_Texto_Puntos(std::string_view texto, const Disposicion& d, const Avance& a = {});

// The message that reports the left-out lines; empty when there are none.
std::string Mensaje_Lineas_Mal(const Informe_Lectura& r);

// Calls f(line) for each line of the file (CR, LF or CR LF end a line)
// until f returns false; false when the file cannot be opened.
bool Recorre_Lineas_Fichero(const std::string& ruta, const std::function<bool(std::string_view)>& f);
// Counts the lines of a file as the reader sees them; -1 when it cannot be opened.
std::int64_t Cuenta_Lineas(const std::string& ruta);
// The first `max` lines of a file (for the preview), and the total count.
bool Primeras_Lineas(const std::string& ruta, std::int64_t max, std::vector<std::string>& lineas,
                     std::int64_t& total);

// A text of a point file as the readers take it: UTF-8 is kept, any other
// text is read in the Windows code page the survey programs write.
std::string Texto_Leido(std::string_view linea);

// Number of a field as the readers read it: blanks and tabs around it
// skipped, the first "," taken as ".", the whole text a finite number.
bool Numero_Campo(std::string_view f, double& v);

}  // namespace vlm::ascii
