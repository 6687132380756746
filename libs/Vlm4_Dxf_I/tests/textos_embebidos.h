#pragma once
// The DXF tests/data/textos_embebidos.py writes with ezdxf (paragraph texts
// and attributes carrying another object inside their groups), and what
// ezdxf reads back from it, for a reader's test to compare with.
#include <charconv>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "vlm_test/programa.h"

namespace vlm::test {

struct Textos_De_Ezdxf {
    std::map<std::string, std::vector<double>> numeros;  // "LAYER KIND" -> ezdxf's numbers
    std::map<std::string, std::string> cadenas;         // layer -> ezdxf's plain text
};

// The file written into `ruta` by the script `guion`.
inline Textos_De_Ezdxf escribe_textos_embebidos(const std::string& guion, const std::string& ruta) {
    Textos_De_Ezdxf r;
    std::istringstream in(salida_de_programa({"/usr/bin/python3", guion, ruta}));
    for (std::string l; std::getline(in, l);) {
        const auto b = l.find('|'), e = l.find(' ');
        if (b == std::string::npos || e > b) continue;
        const std::string capa = l.substr(0, e), tipo = l.substr(e + 1, b - e - 1), resto = l.substr(b + 1);
        if (tipo == "CADENA") {
            r.cadenas[capa] = resto;
            continue;
        }
        std::istringstream n(resto);
        auto& v = r.numeros[capa + " " + tipo];
        for (std::string s; n >> s;) {
            double y = 0;
            std::from_chars(s.data(), s.data() + s.size(), y);  // whatever the locale
            v.push_back(y);
        }
    }
    return r;
}

}  // namespace vlm::test
