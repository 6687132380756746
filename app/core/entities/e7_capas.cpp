/*
 * Updates a layer found by name or appends a new one to Dibujo_Actual. Both functions look the
 * name up with Capa_Indice and append through vlm::e7::capa_añade, after which the new layer is
 * the last one, nocap.
 */
#include "app/core/entities/e7_capas.h"

#include "app/core/entities/e7_comun.h"
#include "app/core/entities/e7_punto_en_poligono.h"
#include "app/core/model/estado.h"

void Capa_Busca_o_Crea(std::string& Nombre, std::int32_t& Color, std::int16_t& Grosor, bool& Actual,
                       std::int32_t& Tiplin, std::int32_t& Indice) {
    auto& d = Dibujo_Actual;
    const std::int32_t i = Capa_Indice(Nombre);
    if (i > 0) {
        // The range is checked before any field is written, so an overflow leaves the layer
        // unchanged.
        if (Tiplin < -32768 || Tiplin > 32767) throw vlm::VbError(6, "Overflow");
        auto& k = d.Cp.Capas[static_cast<std::size_t>(i)];
        k.grosor = static_cast<float>(Grosor);
        k.Color = Color;
        k.tiplin = static_cast<std::int16_t>(Tiplin);
        if (Actual) d.Capa_Actual = static_cast<std::int16_t>(i);
        Indice = i;
        return;
    }
    vlm::e7::capa_añade(Nombre, true, Color, Tiplin, Actual, Grosor);
    Indice = d.Cp.nocap;
}

void Capa_crea_nueva(std::string& Nombre, std::int32_t& Color, std::int16_t& Grosor, bool& Actual,
                     std::int32_t& Tiplin, std::int32_t& Indice) {
    if (Capa_Indice(Nombre) > 0) {
        // An empty name cannot lose its last character.
        if (Nombre.empty()) throw vlm::VbError(5, "Invalid procedure call or argument");
        // The last character, not the last byte: an accented letter is one.
        std::size_t k = Nombre.size() - 1;
        while (k > 0 && (static_cast<unsigned char>(Nombre[k]) & 0xC0) == 0x80) --k;
        // A taken name "Cañ" becomes "Ca1": both UTF-8 bytes of the ñ go.
        Nombre = Nombre.substr(0, k) + "1";
    }
    vlm::e7::capa_añade(Nombre, true, Color, Tiplin, Actual, Grosor);
    Indice = Dibujo_Actual.Cp.nocap;
}
