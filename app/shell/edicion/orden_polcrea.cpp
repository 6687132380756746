/*
 * Supplies the order box with its read-out, its five-place history and its character filter,
 * without holding any state outside Historial_Polcrea.
 */
#include "app/shell/edicion/orden_polcrea.h"

#include <cctype>

#include "app/commands/construccion/polilinea_construccion.h"
#include "common/texto.h"

namespace vlm {

const char* const Polcrea_Ejemplos[5] = {
    "Orden: <Ejemplos>", "Orden: 100,100  <Coordenadas absolutas>", "Orden: @10,10   <Coordenadas relativas>",
    "Orden: 20<150   <Ángulo y distáncia>", "Orden: @20<50  <Ángulo relativo y distáncia>"};

std::string Polcrea_Lectura(const std::string& texto) {
    std::string tipo;
    double a = 0, b = 0;
    if (!ordenes::Polcrea_Linea_Lee(texto, tipo, a, b)) return {};
    // In the kind, "@" marks an X and Y pair and "<" a distance and angle; the second word tells
    // absolute from relative. Whatever matches none of the three tests is read as relative polar.
    if (tipo == "@ Absolutas") return "Absolutas:    X = " + S_FM0(a, 3) + " ,   Y = " + S_FM0(b, 3);
    if (tipo == "< Absolutas") return "Absolutas:    Distancia = " + S_FM0(a, 3) + " ,    Acimut = " + S_FM0(b, 5);
    if (tipo == "@ Relativas") return "Realativas:  Incremento en X = " + S_FM0(a, 3) + ",   en Y= " + S_FM0(b, 3);
    return "Relativas:  Distancia = " + S_FM0(a, 3) + " ,    Ángulo = " + S_FM0(b, 5);
}

void Historial_Polcrea::Añade(const std::string& orden) {
    // Moves each order one place forward, dropping the oldest, and leaves the last place for the
    // new one.
    for (std::size_t i = 0; i + 1 < h.size(); ++i) h[i] = h[i + 1];
    h.back() = Prefijo + orden;
}

std::string Historial_Polcrea::Ultima() const {
    const std::string& u = h.back();
    // The 8 is the length of Prefijo and must change with it; an unused place is empty and gives
    // an empty order.
    return u.size() > 8 ? u.substr(8) : std::string();
}

bool Polcrea_Caracter_Valido(char c) {
    return std::isdigit(static_cast<unsigned char>(c)) || c == ' ' || c == ',' || c == '-' || c == '.' || c == '<' ||
           c == '@';
}

}  // namespace vlm
