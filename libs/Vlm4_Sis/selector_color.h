#pragma once
// The colour picker's behaviour without its window: what typing, clicking the
// colour areas, the by-layer button, "otros ..." and the buttons do to the
// chosen colour, the number box and the labels. F_color shows this state; the
// scripted dialog service drives it directly.
#include <cstdint>
#include <string>

namespace vlm::sis {

class Selector_Color {
public:
    static constexpr int ALTO_PLEGADO = 1785;     // twips
    static constexpr int ALTO_DESPLEGADO = 4245;  // twips

    // The chosen colour: its CAD number's name goes into the box, and the box's
    // change rule then settles the colour on the palette colour of that number.
    // A colour outside the palette is kept as it is, with an empty box, until
    // the box changes.
    void pon_elegido(std::int32_t color);
    // The box's text as set by the program or a click: runs the change rule
    // when it differs.
    void pon_texto(const std::string& t);
    // The user types a whole new text: a key hides "por capa", then the text changes.
    void teclea(const std::string& t);

    // Clicks at x, y (pixels) in areas of the given size (pixels).
    void clic_normales(double x, double ancho);
    void clic_grises(double x, double ancho);
    void clic_paleta(double x, double y, double ancho, double alto);
    // The number a palette cell writes (row outside 1..10: the column alone).
    static int numero_de_paleta(double x, double y, double ancho, double alto);

    // "Aceptar": refused (error label, beep) for a colour outside 1..16777215.
    bool aceptar();
    void cancelar() { aceptado_ = false; }
    void otros();  // toggles the expanded height
    void expandir() { alto_ = ALTO_DESPLEGADO; }
    // Offers the by-layer button with the layer's colour.
    void anade_por_capa(std::int32_t color_capa);
    void pulsa_por_capa();

    std::int32_t elegido() const { return elegido_; }
    bool aceptado() const { return aceptado_; }
    const std::string& texto() const { return texto_; }
    bool error_visible() const { return error_; }
    bool por_capa_visible() const { return por_capa_; }
    bool boton_capa_visible() const { return boton_capa_; }
    std::int32_t color_boton_capa() const { return color_capa_; }
    int alto() const { return alto_; }
    int pitidos() const { return pitidos_; }
    // "por capa" while that label shows, else empty.
    std::string C_Por_capa() const { return por_capa_ ? "por capa" : ""; }
    void oculta_por_capa() { por_capa_ = false; }

private:
    void cambia_texto();
    void pita() { ++pitidos_; }

    std::int32_t elegido_ = 0;
    bool aceptado_ = false;
    std::string texto_ = "0";
    bool error_ = false, por_capa_ = false, boton_capa_ = false;
    bool fuera_de_paleta_ = false;  // the preselected colour is kept, outside the palette
    std::int32_t color_capa_ = 65280;  // green until set
    int alto_ = ALTO_PLEGADO;
    int pitidos_ = 0;
};

// What the picker hands back: colour, CAD number and the text that named it.
struct Eleccion_Color {
    std::int32_t NumColorElegiVB = 0;
    std::int32_t NumColorAutocad = 0;
    std::string NomColorAutocad;
};
// Accepted: the chosen colour, its CAD number and the box's text; otherwise
// the preselection, its number and its name.
Eleccion_Color resultado_de(const Selector_Color& s, std::int32_t preseleccion);

}  // namespace vlm::sis
