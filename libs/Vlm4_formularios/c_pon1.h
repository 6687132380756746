#pragma once
// The tip of the day, the compatibility notice and the news window, each
// shown modally.
#include <cstdint>
#include <string>

#include "types/varray.h"

class c_pon1 {
public:
    void Compativilidad();
    void Novedades();
    // The main program's command table (1..nIco): key + help text, menu title,
    // caption, shortcut, icon picture file; DD the program's folder.
    void Sugerencia(std::int16_t nIco, const VArray<std::string>& TInf, const VArray<std::string>& Titu,
                    const VArray<std::string>& TTex, const VArray<std::string>& TKey, const VArray<std::string>& TImg,
                    const std::string& DD);
};
