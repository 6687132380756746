/*
 * Runs the open and save dialogs of the exchange formats and keeps the folder last chosen for a
 * kind of file. Both choosers read the kind's folder, copy it to a shared setting, fill a
 * c_Dialog, run it and store the folder of an accepted path. Two small helpers give the program
 * folder and the current drawing's name.
 */
#include "app/exchange/comun/fichero.h"

#include <filesystem>

#include "app/core/model/estado.h"
#include "app/core/servicios/ventana.h"
#include "common/registro.h"
#include "common/texto.h"
#include "libs/Vlm4_Sis/c_dialog.h"
#include "libs/Vlm4_Sis/carpeta_programa.h"
#include "platform/settings/settings.h"

namespace vlm {

std::string Carpeta_Del_Programa() {
    return servicio_ventana().Carpeta_Programa ? servicio_ventana().Carpeta_Programa() : Carpeta_Programa();
}

std::string Nombre_Dibujo_Actual() {
    if (Dibujos.a >= 0 && static_cast<std::size_t>(Dibujos.a) < Dibujos.D.size())
        return Dibujos.D[static_cast<std::size_t>(Dibujos.a)].Nombre;
    return {};
}

std::string Elige_Fichero_Intercambio(const Fichero_Intercambio& f) {
    const std::string carpeta = R_Lee_un_dato_en_Win("Velmora", f.clase, "Directorio y Nombre", sis::Carpeta_Ultima());
    // None of the fields set on d carries the folder; it goes into this setting instead, so the
    // write comes before the dialog runs.
    platform::settings_save("Velmora", "Velmora_Carpeta", "Directorio y Nombre", carpeta);
    c_Dialog d;
    d.Aplicac = "Velmora";
    d.titulo = f.titulo;
    d.FiltroNombre = f.filtro;
    d.FiltroIndex = 0;
    d.Nonbredefecto = f.defecto;
    std::string r = f.grabar ? d.Fich_NonbreRuta_a_Grabar() : d.Fich_NonbreRuta_a_Leer();
    if (!r.empty()) R_Grabar_un_dato_en_Win("Velmora", f.clase, "Directorio y Nombre", S_Extrae_Ruta_de_Nombre(r));
    return r;
}

std::string Fichero_Leer(std::string& nombre, const std::string& titulo, const std::string& filtro,
                         const std::string& clase, bool grabar) {
    std::error_code ec;
    // nombre is the caller's own string, so a name dropped here is gone for the caller too. The
    // error_code overloads answer false on a failed lookup instead of throwing.
    if (!std::filesystem::exists(nombre, ec)) nombre.clear();
    const std::string carpeta = R_Lee_un_dato_en_Win("Velmora", clase, "Directorio y Nombre", sis::Carpeta_Ultima());
    platform::settings_save("Velmora", "Velmora_Carpeta", "Directorio y Nombre", carpeta);
    if (!std::filesystem::is_directory(carpeta, ec)) nombre.clear();
    c_Dialog d;
    d.Aplicac = "Velmora";
    d.titulo = titulo;
    d.FiltroNombre = filtro;
    d.FiltroIndex = 0;
    d.Nonbredefecto = nombre;
    std::string r = grabar ? d.Fich_NonbreRuta_a_Grabar() : d.Fich_NonbreRuta_a_Leer();
    if (!r.empty()) R_Grabar_un_dato_en_Win("Velmora", clase, "Directorio y Nombre", S_Extrae_Ruta_de_Nombre(r));
    return r;
}

}  // namespace vlm
