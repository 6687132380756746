#include "app/core/servicios/servicios.h"

namespace vlm {
namespace {

std::string g_caption, g_texto1;

Servicio_Ventana ventana_por_defecto() {
    Servicio_Ventana s;
    s.Caption_Pon = [](const std::string& c) { g_caption = c; };
    s.Texto1_Pon = [](const std::string& t) { g_texto1 = t; };
    s.Texto1_Lee = [] { return g_texto1; };
    s.Carpeta_Programa = [] { return std::string(); };
    s.Tipo_Fichero_Obra = [] { return std::string("VEL"); };
    return s;
}

}  // namespace

Servicio_Vista& servicio_vista() {
    static Servicio_Vista s;
    return s;
}
Servicio_Ventana& servicio_ventana() {
    static Servicio_Ventana s = ventana_por_defecto();
    return s;
}
Servicio_Proceso& servicio_proceso() {
    static Servicio_Proceso s;
    return s;
}
Servicio_Ordenes& servicio_ordenes() {
    static Servicio_Ordenes s;
    return s;
}
Servicio_Terreno& servicio_terreno() {
    static Servicio_Terreno s;
    return s;
}
Servicio_Entidades& servicio_entidades() {
    static Servicio_Entidades s;
    return s;
}

Servicio_Cad& servicio_cad() {
    static Servicio_Cad s;
    return s;
}

const std::string& Caption_Actual() { return g_caption; }

void Servicios_Reinicia() {
    servicio_vista() = {};
    servicio_ventana() = ventana_por_defecto();
    servicio_proceso() = {};
    servicio_ordenes() = {};
    servicio_terreno() = {};
    servicio_entidades() = {};
    servicio_cad() = {};
    g_caption.clear();
    g_texto1.clear();
}

}  // namespace vlm
