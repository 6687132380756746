#include "libs/Vlm4_Barras/puntos_aleatorios.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <stdexcept>

#include "common/errores.h"

namespace vlm::barras {

namespace {
// The number at the start of [s, e) with "." as separator whatever the
// locale; `fin` where it ended (s when there is none).
double lee_numero(const char* s, const char* e, const char*& fin) {
    if (s < e && *s == '+') ++s;
    double v = 0;
    const auto r = std::from_chars(s, e, v);
    fin = r.ec == std::errc() || r.ec == std::errc::result_out_of_range ? r.ptr : s;
    return fin == s ? 0 : v;
}
}  // namespace

double Valor_Inicial(const std::string& texto) {
    const char* s = texto.c_str();
    while (*s == ' ') ++s;
    const char* fin = nullptr;
    return lee_numero(s, texto.c_str() + texto.size(), fin);
}

namespace {
// The text as a 32-bit whole number, rounded; a text that is not wholly a
// number fails, as a conversion of it did.
std::int32_t entero(const std::string& texto) {
    std::size_t i = 0;
    while (i < texto.size() && texto[i] == ' ') ++i;
    std::size_t j = texto.size();
    while (j > i && texto[j - 1] == ' ') --j;
    const std::string t = texto.substr(i, j - i);
    const char* fin = nullptr;
    const double v = lee_numero(t.c_str(), t.c_str() + t.size(), fin);
    if (t.empty() || fin != t.c_str() + t.size() || !std::isfinite(v)) throw VbError(13, "Type mismatch");
    if (std::fabs(v) > 2147483647.0) throw VbError(6, "Overflow");
    return static_cast<std::int32_t>(std::nearbyint(v));
}
}  // namespace

bool Genera_Puntos_Aleatorios(const std::string& texto, std::mt19937_64& azar, Puntos_Aleatorios& p) {
    if (Valor_Inicial(texto) < 3) return false;
    const std::int32_t n = entero(texto);
    if (n <= 2) {
        p.nPtos = 0;
        return false;
    }
    const double r = std::nearbyint(std::sqrt(static_cast<double>(n)));
    std::uniform_real_distribution<double> u(0.0, 1.0);
    p.X.assign(static_cast<std::size_t>(n) + 1, 0);
    p.Y.assign(static_cast<std::size_t>(n) + 1, 0);
    p.Z.assign(static_cast<std::size_t>(n) + 1, 0);
    p.Cp.assign(static_cast<std::size_t>(n) + 1, 0);
    for (std::int32_t i = 1; i <= n; ++i) {
        p.X[i] = u(azar) * (30 * r);
        p.Y[i] = u(azar) * (20 * r);
        p.Z[i] = u(azar) * 10 + 1;
        p.Cp[i] = 1;
    }
    p.nPtos = n;
    return true;
}

Tecleo Efecto_Del_Tecleo(const std::string& texto) {
    const double v = Valor_Inicial(texto);
    if (v < 7) return Tecleo::Nada;
    return std::floor(v) <= kMaximo_Puntos ? Tecleo::Genera : Tecleo::Recorta;
}

}  // namespace vlm::barras
