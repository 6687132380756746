#pragma once
// A word-processor document written the way the system drove its word
// processor: a current paragraph with a named style, the font of what is typed
// next (size, bold, underline, colour), typed text, paragraph ends, inline
// pictures from files and page breaks. The guide exports write through it;
// tests record the calls.
#include <cstdint>
#include <string>

namespace vlm::platform {

class Documento_Texto {
public:
    virtual ~Documento_Texto() = default;
    // The current paragraph's style ("Título", "Subtítulo", "Título 1",
    // "Título 2", "Título 3", "Normal"); the font goes back to the style's.
    virtual void Estilo(const std::string& nombre) = 0;
    virtual void Tamaño(double puntos) = 0;
    virtual void Negrita(bool si) = 0;
    virtual void Subrayado(bool si) = 0;
    // Red in the low byte, as the system's colours (RGB(r, g, b)).
    virtual void Color(std::int32_t rgb) = 0;
    virtual void Escribe(const std::string& texto) = 0;  // UTF-8
    // Ends the paragraph; the next one keeps its style.
    virtual void Parrafo() = 0;
    // An inline picture (GIF, PNG, JPEG, BMP) copied into the document.
    // Throws when the file cannot be read.
    virtual void Imagen(const std::string& fichero) = 0;
    virtual void Salto_Pagina() = 0;
};

}  // namespace vlm::platform
