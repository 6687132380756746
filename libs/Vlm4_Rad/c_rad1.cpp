#include "libs/Vlm4_Rad/c_rad1.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>
#include <filesystem>

#include "common/errores.h"
#include "common/fichero_atomico.h"
#include "common/registro.h"
#include "libs/Vlm4_Rad/f_ostrak_p.h"
#include "libs/Vlm4_Rad/fr_obs1.h"
#include "libs/Vlm4_Sis/c_dialog.h"
#include "libs/Vlm4_Sis/carpeta_programa.h"

void C_Rad1::radiacion(std::int32_t& NuPuntos, VArray<std::string>& nombre, VArray<double>& X, VArray<double>& Y,
                       VArray<double>& Z, VArray<std::string>& Cod, VArray<std::string>& Inform,
                       VArray<std::int16_t>& Capap, std::int16_t& CapaPrinc) {
    vlm::Atrapa(
        "Radiaciones - Error nº ",
        [&] {
            vlm::rad::FR_OBS1 f;
            f.PuntosIN(NuPuntos, nombre, X, Y, Z, Cod, Inform, Capap, CapaPrinc);
        },
        vlm::informe_caja);
}

namespace {
std::string elige(const char* titulo, const char* filtro, bool ejemplo, const char* fichero_ejemplo) {
    return vlm::Atrapa(
        " Error nº ", std::string(),
        [&] {
            std::string ruta;
            if (ejemplo) {
                ruta = (std::filesystem::path(vlm::Carpeta_Programa()) / "Ejemplos" / fichero_ejemplo).string();
            } else {
                c_Dialog d;
                d.Aplicac = "Vlm4_Rad";
                d.titulo = titulo;
                d.FiltroNombre = filtro;
                d.FiltroIndex = 0;
                ruta = d.Fich_NonbreRuta_a_Leer();
            }
            std::error_code ec;
            return !ruta.empty() && std::filesystem::is_regular_file(ruta, ec) ? ruta : std::string();
        },
        vlm::informe_caja);
}
}  // namespace

std::string c_Ostrk1::Elige_Fichero_Obserbacionaes(bool Ejemplo) {
    return elige("Leer fichero de Obserbaciones Ostrak:", "Ostrak (*.obs)|*.obs", Ejemplo, "Ostrak.obs");
}

std::string c_Ostrk1::Elige_Fichero_Puntos(bool Ejemplo) {
    return elige("Leer fichero de puntos Ostrak:", "Ostrak (*.pts)|*.pts", Ejemplo, "Ostrak.pts");
}

void c_Ostrk1::Ostrak_Leer_Fichero_pun(const std::string& Aplicacion, std::int32_t& nPtos, VArray<std::string>& nombre,
                                       VArray<double>& X, VArray<double>& Y, VArray<double>& Z,
                                       VArray<std::string>& Codigo, VArray<std::string>& Inform,
                                       const std::string& rutaynombre) {
    vlm::Atrapa(
        " Error nº ",
        [&] {
            vlm::rad::F_ostrak_P f;
            f.A_Ostrak_Leer_Fichero_pun1(Aplicacion, rutaynombre);
            f.exec();
            if (f.A_Aceptar) f.A_Ostrak_puntos(nPtos, nombre, X, Y, Z, Codigo, Inform);
        },
        vlm::informe_caja);
}
