/*
 * Turns a typed answer into a point or a refusal message without touching the drawing. CDbl is
 * used as the number test and its value dropped, while S_Val reads the coordinates, so the test
 * has to come before the reading.
 */
#include "app/core/entities/punto_tecleado.h"

#include "common/texto.h"

namespace vlm {

namespace {
bool es_numero(const std::string& t) {
    try {
        (void)CDbl(t);
        return true;
    } catch (...) {
        return false;
    }
}
}  // namespace

std::int32_t Campo_No_Numero(const VArray<std::string>& f, std::int32_t n) {
    for (std::int32_t k = 1; k <= n; ++k)
        if (!es_numero(f[static_cast<std::size_t>(k)])) return k;
    return 0;
}

std::string Mensaje_No_Numero(const VArray<std::string>& f, std::int32_t k) {
    return "El dato " + std::to_string(k) + " <" + f[static_cast<std::size_t>(k)] +
           "> no es un número. Separa los datos con blancos o comas y usa el punto decimal.";
}

Punto_Tecleado Lee_Punto_Tecleado(const std::string& texto) {
    Punto_Tecleado p;
    std::int32_t n = 0;
    VArray<std::string> f;
    S_Lee_Tira_1(texto, n, f);
    if (n < 2) return p;
    if (n > 5) {
        p.rechazo = "Has introducido " + std::to_string(n) + " datos y son como máximo cinco: X Y Z N C.";
        return p;
    }
    // Tests no more coordinates than were typed: "10 20" checks two fields, "10 20 abc" checks
    // three and names field 3. Name and code may be any text.
    if (const std::int32_t k = Campo_No_Numero(f, n < 3 ? n : 3)) {
        p.rechazo = Mensaje_No_Numero(f, k);
        return p;
    }
    // Fields past n read as empty, so f is never indexed beyond what was split.
    auto campo = [&](std::int32_t k) { return k <= n ? f[static_cast<std::size_t>(k)] : std::string(); };
    p.punto = true;
    p.X = S_Val(campo(1));
    p.Y = S_Val(campo(2));
    p.Z = n >= 3 ? S_Val(campo(3)) : 0.0;
    p.nombre = campo(4);
    p.codigo = campo(5);
    return p;
}

}  // namespace vlm
