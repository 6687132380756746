#pragma once
// The tips of "TIPOFDAY.txt" and what the tip, news and notice windows show,
// without the windows: loading, drawing a tip, the example picture and the
// command it belongs to, and the news pages.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "types/varray.h"

namespace vlm::formularios {

// The text shown when the tips file is missing (after "Sabía que...").
std::string texto_sin_sugerencias();
// A text from its fifth character (characters, not bytes); empty when shorter.
std::string desde_quinto(const std::string& s);

// The command table the main program hands over: 1..nIco.
struct Tabla_Ordenes {
    std::int16_t nIco = 0;
    VArray<std::string> TInf, Titu, TTex, TKey;
    VArray<std::string> TImg;  // icon picture files
    std::string DD;
};

// What the tip window shows beside the tip.
struct Vista_Sugerencia {
    std::string menu, orden, texto, atajo, icono, imagen;
};

class Sugerencias {
public:
    // Reads the tips file (Windows-1252): every non-empty line is a tip.
    // False when the path is empty or names no file.
    bool LoadTips(const std::string& ruta);
    std::int32_t cuenta() const { return static_cast<std::int32_t>(tips_.size()); }
    const std::string& tip(std::int32_t n) const { return tips_.at(static_cast<std::size_t>(n - 1)); }
    // Draws the current tip, uniformly over all tips.
    void sortea();
    std::int32_t actual = 0;
    // [0, 1); the clock-seeded generator unless replaced (tests).
    std::function<double()> azar;

private:
    std::vector<std::string> tips_;
};

// The names of the pictures "*.bmp" (any case) of a folder, sorted by name.
std::vector<std::string> tabla_imagenes(const std::string& carpeta);

// The tip's text, then its picture (same number) and the command whose key is
// the picture's name; without a picture of that number, or no such file, the
// picture and command lines keep what they showed.
void muestra_sugerencia(const Sugerencias& s, const std::vector<std::string>& imagenes,
                        const std::string& carpeta_jpg, const Tabla_Ordenes& t, Vista_Sugerencia& v);

// News pages: 1..11 in a cycle; picture "Novedades/image0NN.jpg"; text the tip
// of that number.
struct Novedades {
    std::int32_t n = 0;
    void avanza() { n = n + 1 > 11 ? 1 : n + 1; }
    std::string imagen(const std::string& carpeta_programa) const;
    std::string texto(const Sugerencias& s) const;
};

}  // namespace vlm::formularios
