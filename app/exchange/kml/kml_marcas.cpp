#include <algorithm>
#include <cctype>

#include "app/exchange/kml/kml.h"
#include "common/texto.h"

namespace vlm {

namespace {

bool blanco(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// One coordinates text: false at a tuple of four values or more.
bool tuplas(std::string_view t, std::vector<std::array<double, 3>>& r) {
    std::size_t i = 0;
    while (i < t.size()) {
        while (i < t.size() && blanco(t[i])) ++i;
        std::size_t e = i;
        while (e < t.size() && !blanco(t[e])) ++e;
        if (e == i) break;
        const std::string_view tupla = t.substr(i, e - i);
        i = e;
        std::array<std::string_view, 4> v{};
        std::size_t n = 0, desde = 0;
        for (;;) {
            const std::size_t c = tupla.find(',', desde);
            if (n == 4) return false;
            v[n++] = tupla.substr(desde, c == std::string_view::npos ? std::string_view::npos : c - desde);
            if (c == std::string_view::npos) break;
            desde = c + 1;
        }
        if (n > 3) return false;
        if (n < 2) continue;  // a lone value is no position
        r.push_back({S_Val(v[0]), S_Val(v[1]), n == 3 ? S_Val(v[2]) : 0.0});
    }
    return true;
}

}  // namespace

Lectura_Kml Lee_Kml(std::string_view texto) {
    std::string b(texto);
    std::transform(b.begin(), b.end(), b.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    Lectura_Kml r;
    constexpr std::string_view kMarca = "<placemark", kFinMarca = "</placemark", kAbre = "<coordinates>",
                               kCierra = "</coordinates>";
    std::size_t pos = 0;
    for (;;) {
        const std::size_t m = b.find(kMarca, pos);
        if (m == std::string::npos) break;
        // A placemark's coordinates are looked for inside it, so one without
        // geometry does not take the next one's.
        const std::size_t fin = b.find(kFinMarca, m);
        const std::size_t c = b.find(kCierra, m);
        if (c == std::string::npos) break;
        if (fin != std::string::npos && fin < c) {
            pos = fin + kFinMarca.size();
            continue;
        }
        const std::size_t a = b.rfind(kAbre, c);
        std::vector<std::array<double, 3>> marca;
        bool bien = true;
        if (a != std::string::npos && a > m) bien = tuplas(texto.substr(a + kAbre.size(), c - a - kAbre.size()), marca);
        r.marcas.push_back(std::move(marca));
        if (!bien) {
            r.mala = true;
            break;
        }
        pos = c + kCierra.size();
    }
    return r;
}

}  // namespace vlm
