#include "app/core/entities/comun.h"

#include "app/core/entities/capas.h"
#include "app/core/entities/textos.h"
#include "app/core/model/estado.h"
#include "common/registro.h"
#include "common/texto.h"

namespace vlm::entidades {

void capa_añade(const std::string& nombre, bool activa, std::int32_t color, std::int32_t tiplin, bool actual,
                std::int16_t grosor) {
    Capas_crea(nombre, activa, color, tiplin, actual, grosor, false, false);
}

void texto_crea(const std::string& texto, double X1, double Y1, double angulo, double alto,
                const std::string& fuente, std::int16_t color, std::int32_t tipo) {
    Crea_Texto(texto, X1, Y1, angulo, alto, fuente, color, tipo);
}

double altura_textos_defecto() {
    const double h = S_Val(R_Lee_un_dato_en_Win("Velmora", "Preferencias", "Altura textos D", 2000)) / 1000.0;
    return h < 0.01 ? 2.0 : h;
}

}  // namespace vlm::entidades
