#include "app/project/proyecto.h"

#include <unistd.h>


#include "app/core/model/estado.h"
#include "common/texto.h"
#include "app/core/servicios/reinicio.h"

t_Estado_Proyecto Estado_Proyecto;

namespace vlm {
namespace {



std::string sin_separador_final(std::string s) {
    while (s.size() > 1 && (s.back() == '/' || s.back() == '\\')) s.pop_back();
    return s;
}

}  // namespace

void Proyecto_Reinicia() {
    Estado_Proyecto = t_Estado_Proyecto{};
}

namespace {
const bool reinicio_registrado = vlm::Reinicio_Registra(&Proyecto_Reinicia);
}  // namespace

std::string Ruta_del_Titulo() {
    const std::string& t = vlm::Caption_Actual();
    if (t.size() < 15) return {};
    return Trim(t.substr(14));
}

void Pon_Titulo(const std::string& sep, const std::string& ruta) {
    const std::string t = "Velmora " + Edicion_Texto + sep + ruta;
    if (vlm::servicio_ventana().Caption_Pon) vlm::servicio_ventana().Caption_Pon(t);
}

std::string Carpeta_del_Programa() {
    return vlm::servicio_ventana().Carpeta_Programa ? vlm::servicio_ventana().Carpeta_Programa() : std::string();
}

bool En_Carpeta_Programa(const std::string& ruta) {
    if (S_Extrae_Ruta_de_Nombre(ruta).empty()) return true;  // a new project's bare name
    return sin_separador_final(S_Extrae_Ruta_de_Nombre(ruta)) == sin_separador_final(Carpeta_del_Programa());
}

std::string Ruta_Autoguardado() {
    // One copy per running instance: a second program open at the same time
    // must not overwrite the first one's copy.
    return Carpeta_Datos_Usuario() + "/Bak-" + std::to_string(::getpid()) + ".vel";
}

}  // namespace vlm
