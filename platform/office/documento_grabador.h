#pragma once
// A document for tests: records every call as one line ("Estilo Título 1",
// "Escribe Módulo 1 - Archivo", "Parrafo", "Imagen <file>", "SaltoPagina" ...).
#include <string>
#include <vector>

#include "platform/office/documento.h"

namespace vlm::platform {

class Documento_Grabador : public Documento_Texto {
public:
    std::vector<std::string> llamadas;
    void Estilo(const std::string& n) override { llamadas.push_back("Estilo " + n); }
    void Tamaño(double p) override { llamadas.push_back("Tamaño " + std::to_string(static_cast<int>(p))); }
    void Negrita(bool si) override { llamadas.push_back(si ? "Negrita 1" : "Negrita 0"); }
    void Subrayado(bool si) override { llamadas.push_back(si ? "Subrayado 1" : "Subrayado 0"); }
    void Color(std::int32_t c) override { llamadas.push_back("Color " + std::to_string(c)); }
    void Escribe(const std::string& t) override { llamadas.push_back("Escribe " + t); }
    void Parrafo() override { llamadas.push_back("Parrafo"); }
    void Imagen(const std::string& f) override { llamadas.push_back("Imagen " + f); }
    void Salto_Pagina() override { llamadas.push_back("SaltoPagina"); }
};

}  // namespace vlm::platform
