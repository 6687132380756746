#pragma once
// A vector PDF page as a drawing surface: every primitive becomes a PDF
// path, fill or text (QPdfWriter), in device units of the chosen resolution
// with y growing down from the page's top-left corner. Pages follow one
// another with Nueva_Pagina; the file is complete after Termina (or the
// destructor).
#include <memory>
#include <string>

#include "platform/gdi/gdi_qt.h"

class QPdfWriter;

namespace vlm::platform {

class Superficie_Pdf : public Superficie_Pintor {
public:
    // A page of ancho_mm x alto_mm at ppp device units per inch, no margins.
    Superficie_Pdf(const std::string& ruta, double ancho_mm, double alto_mm, int ppp = 600,
                   const std::string& titulo = {});
    ~Superficie_Pdf() override;
    Superficie_Pdf(const Superficie_Pdf&) = delete;
    Superficie_Pdf& operator=(const Superficie_Pdf&) = delete;

    // False when the file could not be opened for writing.
    bool Valida() const;
    int32_t Ancho() const override;
    int32_t Alto() const override;
    // A PDF cannot be read back.
    int32_t GetPixel(int32_t, int32_t) const override { return -1; }
    bool Nueva_Pagina();
    // The sheet of the pages begun after this call (the page under way
    // keeps its own), in millimetres.
    void Hoja_Siguiente(double ancho_mm, double alto_mm);
    // Turns all that is drawn next on the page by `grados` counter-clockwise
    // as seen, about the device point (cx, cy); 0 puts the page upright.
    // The page's content turns, never the coordinates it is drawn from.
    void Gira_Pagina(double grados, double cx, double cy);
    // Ends the document; true when it was written whole.
    bool Termina();

protected:
    QPaintDevice* dispositivo() override;
    QPainter* pintor_abierto() override;
    bool admite_xor() const override { return false; }
    void pinta_pixel(int32_t x, int32_t y, int32_t color, int16_t modo) override;
    void rellena_todo(int32_t color) override;
    void copia_bloque(int32_t x, int32_t y, int32_t w, int32_t h, const Superficie& src, int32_t xs, int32_t ys,
                      uint32_t rop) override;

private:
    struct Datos;
    std::unique_ptr<Datos> d_;
};

}  // namespace vlm::platform
