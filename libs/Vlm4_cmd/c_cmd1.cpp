/*
 * Opens the command windows for the main program. Each call builds its window on the stack, runs
 * it with exec and destroys it on leaving the lambda, under vlm::Atrapa with an error title of its
 * own.
 */
#include "libs/Vlm4_cmd/c_cmd1.h"

#include "common/errores.h"
#include "libs/Vlm4_cmd/f_cmd.h"
#include "libs/Vlm4_cmd/f_color.h"
#include "libs/Vlm4_cmd/f_minimos.h"
#include "libs/Vlm4_cmd/f_propiedades.h"

void c_cmd1::Comandos_1(std::int16_t& Np, VArray<std::string>& TInf, VArray<std::string>& TTex,
                        VArray<std::string>& TKey, VArray<QPixmap>& TImg) {
    vlm::Atrapa(
        "Comandos - Error nº ",
        [&] {
            vlm::cmd::f_cmd f;
            // The list has to be filled before exec, which blocks until the window closes.
            f.Comandos_1(Np, TInf, TTex, TKey, TImg);
            f.exec();
        },
        vlm::informe_caja);
}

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

void c_cmd1::A_Minimos_Cuadrados1(std::int32_t& sR, VArray<std::string>& vS, VArray<double>& xC,
                                  VArray<double>& yC, double& Hrot) {
    vlm::Atrapa(
        "Minimos Cuadrados - Error nº ",
        [&] {
            vlm::cmd::f_Minimos f;
            f.exec();
            // Runs after exec, while f still exists, and however the window was closed; Saca_Datos
            // itself settles what is handed back.
            f.Saca_Datos(sR, vS, xC, yC, Hrot);
        },
        vlm::informe_caja);
}
