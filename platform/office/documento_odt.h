#pragma once
// The word-processor document as an OpenDocument text file (.odt), the
// format LibreOffice writes and Word opens. The document defines its own
// paragraph styles, so a style is found whatever the reader's language: the
// headings carry outline levels (the reader's navigator lists them) and
// "Normal" is the body text. XML through pugixml, the package through libzip.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/office/documento.h"

namespace vlm::platform {

class Documento_Odt : public Documento_Texto {
public:
    Documento_Odt();
    ~Documento_Odt() override;

    void Estilo(const std::string& nombre) override;
    void Tamaño(double puntos) override;
    void Negrita(bool si) override;
    void Subrayado(bool si) override;
    void Color(std::int32_t rgb) override;
    void Escribe(const std::string& texto) override;
    void Parrafo() override;
    void Imagen(const std::string& fichero) override;
    void Salto_Pagina() override;

    // Writes the package. The file is replaced whole or not at all; throws
    // std::runtime_error naming the file and the reason. A style name the
    // document does not define throws std::invalid_argument at Estilo.
    void Guarda(const std::string& ruta) const;

    // The styles the document defines.
    static bool Estilo_Conocido(const std::string& nombre);

private:
    struct Datos;
    std::unique_ptr<Datos> d_;
};

}  // namespace vlm::platform
