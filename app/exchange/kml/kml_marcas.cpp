#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

#include "app/exchange/kml/kml.h"
#include "common/texto.h"

namespace vlm {

namespace {

bool blanco(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// A value of a tuple read whole: a number and nothing else. The tuple's
// commas are its separators, so the decimal point is ".".
bool valor(std::string_view v, double& x) {
    while (!v.empty() && blanco(v.front())) v.remove_prefix(1);
    while (!v.empty() && blanco(v.back())) v.remove_suffix(1);
    if (!v.empty() && v.front() == '+') v.remove_prefix(1);
    if (v.empty()) return false;
    const auto [fin, ec] = std::from_chars(v.data(), v.data() + v.size(), x);
    return ec == std::errc() && fin == v.data() + v.size() && std::isfinite(x);
}

// One coordinates text, starting at `desde_texto` of the file: false at a
// tuple of four values or more. A tuple that is no position goes to
// `fuera` with its line.
bool tuplas(std::string_view texto, std::size_t inicio, std::size_t fin, const std::string& marca,
            std::vector<std::array<double, 3>>& r, std::vector<Coordenada_Rechazada>& fuera) {
    const std::string_view t = texto.substr(inicio, fin - inicio);
    std::size_t i = 0;
    while (i < t.size()) {
        while (i < t.size() && blanco(t[i])) ++i;
        std::size_t e = i;
        while (e < t.size() && !blanco(t[e])) ++e;
        if (e == i) break;
        const std::string_view tupla = t.substr(i, e - i);
        const std::size_t en = inicio + i;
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
        std::array<double, 3> p{0, 0, 0};
        bool bien = true;
        for (std::size_t k = 0; k < n; ++k) bien = bien && valor(v[k], p[k]);
        if (!bien || std::fabs(p[0]) > 180 || std::fabs(p[1]) > 90) {
            const auto linea = static_cast<std::size_t>(std::count(texto.begin(), texto.begin() + static_cast<std::ptrdiff_t>(en), '\n')) + 1;
            fuera.push_back({marca, linea, std::string(tupla)});
            continue;
        }
        r.push_back(p);
    }
    return true;
}

// The placemark's own <name> between `m` and `c` (`b` is the text in lower case).
std::string nombre_marca(std::string_view texto, const std::string& b, std::size_t m, std::size_t c) {
    const std::size_t a = b.find("<name>", m);
    if (a == std::string::npos || a > c) return "";
    const std::size_t z = b.find("</name>", a);
    if (z == std::string::npos || z > c) return "";
    return std::string(texto.substr(a + 6, z - a - 6));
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
        if (a != std::string::npos && a > m)
            bien = tuplas(texto, a + kAbre.size(), c, nombre_marca(texto, b, m, c), marca, r.rechazadas);
        r.marcas.push_back(std::move(marca));
        if (!bien) {
            r.mala = true;
            break;
        }
        pos = c + kCierra.size();
    }
    return r;
}

std::string Kml_Aviso_Rechazadas(const std::vector<Coordenada_Rechazada>& r) {
    if (r.empty()) return "";
    constexpr std::size_t kMuestra = 20;
    std::string m = "Coordenadas no válidas, no se han leído (" + std::to_string(r.size()) + "):";
    for (std::size_t i = 0; i < r.size() && i < kMuestra; ++i)
        m += "\n" + (r[i].marca.empty() ? std::string("(sin nombre)") : r[i].marca) + ", línea " +
             std::to_string(r[i].linea) + ": " + r[i].tupla;
    if (r.size() > kMuestra) m += "\n...";
    return m;
}

}  // namespace vlm
