/*
 * Keeps the colour picker's state and applies its rules without any window. Most choices go
 * through the box's text: a click or the layer button writes a name or number with pon_texto, and
 * cambia_texto derives the colour from it. Refusals set the error flag and raise a beep counter
 * that the window reads. resultado_de finally picks between the choice and the preselection,
 * depending on whether aceptar succeeded.
 */
#include "libs/Vlm4_Sis/selector_color.h"

#include <cmath>

#include "common/texto.h"
#include "libs/Vlm4_Sis/colores.h"

namespace vlm::sis {

namespace {
std::string recorta(const std::string& s) {
    std::size_t a = s.find_first_not_of(' '), b = s.find_last_not_of(' ');
    return a == std::string::npos ? std::string() : s.substr(a, b - a + 1);
}
}  // namespace

void Selector_Color::pon_elegido(std::int32_t color) {
    elegido_ = color;
    if (!Hay_NumCad(color)) {
        // A colour the palette has no number for (a black background, say):
        // the box names none and the colour stays as it is until the user
        // picks another, so Aceptar untouched gives it back.
        texto_.clear();
        error_ = false;
        fuera_de_paleta_ = true;
        return;
    }
    pon_texto(Nombre_de_NumCad(NumCad_de_Color(color)));
}

void Selector_Color::pon_texto(const std::string& t) {
    // An unchanged text stops here, so the colour, the error flag and the beep count stay as they
    // are.
    if (t == texto_) return;
    texto_ = t;
    // From here on aceptar checks the colour's range again.
    fuera_de_paleta_ = false;
    cambia_texto();
}

void Selector_Color::teclea(const std::string& t) {
    por_capa_ = false;
    pon_texto(t);
}

void Selector_Color::cambia_texto() {
    std::string t = recorta(texto_);
    std::string m = t;
    for (char& c : m)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    static const char* const NOMBRES[10] = {"", "rojo", "amarillo", "verde", "ciano", "azul", "magenta", "blanco", "", ""};
    int n = -1;
    // The test for a non-empty name keeps an empty box from matching 8 and 9, which have digits
    // but no name.
    for (int i = 1; i <= 9; ++i)
        if ((NOMBRES[i][0] && m == NOMBRES[i]) || m == vlm::texto_de(static_cast<long long>(i))) n = i;
    if (n < 0) {
        // A whole 16-bit number, halves to even; beyond the range it is held
        // at the range's end.
        double d = std::nearbyint(S_Val(t));
        // Limiting comes before the cast, since converting a double outside the int range is
        // undefined. 40000 becomes 32767, and 2.5 has already been rounded to 2.
        if (d > 32767) d = 32767;
        if (d < -32768) d = -32768;
        n = static_cast<int>(d);
    }
    // A negative number is refused, but elegido_ keeps the last valid colour.
    if (n < 0) {
        error_ = true;
        pita();
        return;
    }
    error_ = false;
    elegido_ = Color_de_NumCad(n);
}

void Selector_Color::clic_normales(double x, double ancho) {
    static const char* const NOMBRES[10] = {"", "rojo", "amarillo", "verde", "ciano", "azul", "magenta", "blanco", "8", "9"};
    // With a width of 90 each cell takes 10 pixels, so x = 25 falls in cell 3, "verde".
    int celda = ancho > 0 ? static_cast<int>(std::floor(x / (ancho / 9))) + 1 : 0;
    // Cleared here because pon_texto does nothing when the box already holds this name.
    error_ = false;
    por_capa_ = false;
    pon_texto((celda >= 1 && celda <= 9) ? NOMBRES[celda] : "");
}

void Selector_Color::clic_grises(double x, double ancho) {
    // With a width of 60, x = 35 gives 3 + 250 = 253.
    int n = (ancho > 0 ? static_cast<int>(std::floor(x / (ancho / 6))) : 0) + 250;
    error_ = false;
    por_capa_ = false;
    pon_texto(vlm::texto_de(static_cast<long long>(n)));
}

// In an area of 240 by 100, the point 25, 45 lies in column 3 and row 5, whose unit is 0, so the
// result is 30. Both sizes must be above zero; clic_paleta checks this first.
int Selector_Color::numero_de_paleta(double x, double y, double ancho, double alto) {
    static const int UNIDADES[10] = {8, 6, 4, 2, 0, 1, 3, 5, 7, 9};
    int col = static_cast<int>(std::floor(x / (ancho / 24))) + 1;
    int fila = static_cast<int>(std::floor(y / (alto / 10))) + 1;
    if (fila < 1 || fila > 10) return col;
    return 10 * col + UNIDADES[fila - 1];
}

void Selector_Color::clic_paleta(double x, double y, double ancho, double alto) {
    if (ancho <= 0 || alto <= 0) return;
    por_capa_ = false;
    pon_texto(vlm::texto_de(static_cast<long long>(numero_de_paleta(x, y, ancho, alto))));
}

bool Selector_Color::aceptar() {
    // Tested before the range, so a preselected colour of 0 that the palette lacks can be given
    // back untouched.
    if (fuera_de_paleta_) {
        aceptado_ = true;
        return true;
    }
    if (elegido_ <= 0 || elegido_ > 16777215) {
        error_ = true;
        pita();
        return false;
    }
    aceptado_ = true;
    return true;
}

void Selector_Color::otros() { alto_ = alto_ >= ALTO_DESPLEGADO ? ALTO_PLEGADO : ALTO_DESPLEGADO; }

// Only offers the layer colour: the label shows at once, but the chosen colour and the box change
// only in pulsa_por_capa.
void Selector_Color::anade_por_capa(std::int32_t color_capa) {
    por_capa_ = true;
    boton_capa_ = true;
    color_capa_ = color_capa;
}

void Selector_Color::pulsa_por_capa() {
    pon_texto(Nombre_de_NumCad(NumCad_de_Color(color_capa_)));
    por_capa_ = true;
    error_ = false;
}

Eleccion_Color resultado_de(const Selector_Color& s, std::int32_t pre) {
    // An accepted colour from outside the palette comes back with an empty name, as the box was
    // cleared for it.
    if (s.aceptado()) return {s.elegido(), NumCad_de_Color(s.elegido()), s.texto()};
    return {pre, NumCad_de_Color(pre), Nombre_de_Color(pre)};
}

}  // namespace vlm::sis
