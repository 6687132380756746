#pragma once
// The layer editor: layers 1..NoCap as rows of a table in the modal window
// F_Capas; on "Aceptar" the five layer arrays are rewritten from the rows
// and A_vale becomes True. Layers are only appended ("Crear Capa"), never
// removed.
#include <cstdint>
#include <string>
#include <vector>

#include "libs/Vlm4_Varios/ventana_tabla.h"
#include "types/varray.h"

namespace vlm::varios {

// The five line-type patterns, 0 to 4.
const std::vector<std::string>& Patrones_Linea();

class F_Capas : public Ventana_Tabla {
    Q_OBJECT
public:
    F_Capas();
    ~F_Capas() override;

    void A_Editor_Capas2(std::int32_t& NoCap, VArray<std::string>& Nombres, VArray<std::string>& estado,
                         VArray<std::int32_t>& colorr, VArray<std::int32_t>& grosor, VArray<std::int32_t>& Tipolin,
                         std::int32_t& Principal, VArray<std::int32_t>& PunCp, VArray<std::int32_t>& PolCp,
                         VArray<std::int32_t>& PlVCp, VArray<std::int32_t>& texCp);
    void A_Actualiza_Valores1(std::int32_t& NoCap, VArray<std::string>& Nombres, VArray<std::string>& estado,
                              VArray<std::int32_t>& colorr, VArray<std::int32_t>& grosor,
                              VArray<std::int32_t>& Tipolin, std::int32_t& Principal);

protected:
    void Crear() override;
    void done(int r) override;

private:
    // What each handed-in row was filled with: a cell the user left alone
    // gives back the value it came with (a colour 0 stays 0, a weight 0 stays 0).
    struct Original {
        std::int32_t color = 0, grosor = 0, tipolin = 0;
        std::string texto_color, texto_grosor, texto_tipo;
        std::int32_t fondo = 0;
    };
    std::vector<Original> originales_;
};

class c_Capas1 {
public:
    bool A_vale = false;

    void A_Editor_Capas3(std::int32_t& NoCap, VArray<std::string>& Nombres, VArray<std::string>& estado,
                         VArray<std::int32_t>& colorr, VArray<std::int32_t>& grosor, VArray<std::int32_t>& Tipolin,
                         std::int32_t& Principal, VArray<std::int32_t>& PunCp, VArray<std::int32_t>& PolCp,
                         VArray<std::int32_t>& PlVCp, VArray<std::int32_t>& texCp);
};

}  // namespace vlm::varios
