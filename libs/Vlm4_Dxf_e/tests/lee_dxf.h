#pragma once
// A DXF file as ezdxf reads it (tests/data/lee_dxf.py), for the tests to
// compare with what was written; and the entity count GDAL reads.
#include <charconv>
#include <sstream>
#include <string>
#include <vector>

#include "vlm_test/programa.h"
#include "vlm_test/support.h"

namespace vlm::test {

struct Dxf_Leido {
    std::string salida;  // what the reader printed, for failure messages
    int errores = -1;    // audit errors; -1: the file did not open
    struct Item {
        std::string tipo;
        std::vector<std::string> campos;
    };
    std::vector<Item> capas, bloques, entidades;
    std::vector<const Item*> de(const std::string& tipo) const {
        std::vector<const Item*> r;
        for (const auto& e : entidades)
            if (e.tipo == tipo) r.push_back(&e);
        return r;
    }
    const Item* capa(const std::string& nombre) const {
        for (const auto& c : capas)
            if (!c.campos.empty() && c.campos[0] == nombre) return &c;
        return nullptr;
    }
};

inline std::vector<std::string> trozos(const std::string& s, char sep) {
    std::vector<std::string> r;
    std::string t;
    std::istringstream in(s);
    while (std::getline(in, t, sep)) r.push_back(t);
    if (!s.empty() && s.back() == sep) r.emplace_back();
    return r;
}

// A number as the reader printed it, whatever the locale.
inline double numero(const std::string& s) {
    double v = 0;
    std::from_chars(s.data(), s.data() + s.size(), v);
    return v;
}
inline std::vector<double> coordenadas(const std::string& s) {
    std::vector<double> r;
    for (const auto& t : trozos(s, ',')) r.push_back(numero(t));
    return r;
}

inline Dxf_Leido lee_dxf(const std::string& lector, const std::string& ruta) {
    Dxf_Leido d;
    d.salida = salida_de_programa({"/usr/bin/python3", lector, ruta});
    std::istringstream in(d.salida);
    std::string l;
    while (std::getline(in, l)) {
        const auto b = l.find(' ');
        if (b == std::string::npos) continue;
        const std::string tipo = l.substr(0, b), resto = l.substr(b + 1);
        if (tipo == "AUDITORIA") d.errores = std::stoi(resto.substr(0, resto.find(' ')));
        else if (tipo == "CAPA") d.capas.push_back({tipo, trozos(resto, '|')});
        else if (tipo == "BLOQUE") d.bloques.push_back({tipo, trozos(resto, '|')});
        else if (tipo[0] >= '0' && tipo[0] <= 'Z' && tipo != "Traceback") d.entidades.push_back({tipo, trozos(resto, '|')});
    }
    return d;
}

// The model space's entity count GDAL's DXF driver gives for the file, an
// insert counted once (-1: unreadable).
inline long cuenta_ogr(const std::string& ruta) {
    const std::string s =
        salida_de_programa({"ogrinfo", "-ro", "-al", "-so", "--config", "DXF_INLINE_BLOCKS", "FALSE", ruta});
    const auto p = s.find("Feature Count: ", s.find("Layer name: entities"));
    return p == std::string::npos ? -1 : std::stol(s.substr(p + 15));
}

}  // namespace vlm::test
