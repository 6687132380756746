#include "libs/Vlm4_cmd/c_cmd1.h"

#include "common/errores.h"
#include "libs/Vlm4_cmd/f_color.h"
#include "libs/Vlm4_cmd/f_propiedades.h"

void c_cmd1::A_Configuracion() {
    vlm::Atrapa(
        "Configuración - Error nº ",
        [] {
            vlm::cmd::F_color f;
            f.exec();
        },
        vlm::informe_caja);
}

void c_cmd1::A_Propiedades_rapidas() {
    vlm::Atrapa(
        "A_Propiedades_rapidas - Error nº ",
        [] {
            vlm::cmd::f_Propiedades f;
            f.exec();
        },
        vlm::informe_caja);
}
