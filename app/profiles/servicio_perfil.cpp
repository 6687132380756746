#include "app/profiles/servicio_perfil.h"

#include <memory>

#include "app/core/model/almacen.h"
#include "app/core/model/arrastre.h"
#include "app/core/model/estado.h"
#include "app/core/servicios/ventana.h"
#include "app/terrain/mdt.h"
#include "libs/Vlm4_Perf/c_perfil1.h"
#include "libs/Vlm4_Perf/entorno.h"
#include "platform/progress/progreso.h"

namespace vlm::perfiles {

namespace {
std::unique_ptr<c_Perfil1> g_servicio;
}

c_Perfil1& Perfil_Servicio() {
    if (!g_servicio) g_servicio = std::make_unique<c_Perfil1>();
    return *g_servicio;
}

void Instala_Perfiles() {
    g_servicio = std::make_unique<c_Perfil1>();
    vlm::perf::Pon_Atiende_Eventos([] { Atiende_Eventos(); });
}

void Desinstala_Perfiles() {
    g_servicio.reset();
    vlm::perf::Pon_Atiende_Eventos(nullptr);
}

}  // namespace vlm::perfiles

void MDT_inserta_pol(std::int32_t p, VBool& proyectar) {
    Haz_Dibujo_Actual();
    if (auto& f = vlm::servicio_ventana().Etiqueta) f(0, "Insertando perímetro... ");
    auto& S = Dibujos;
    if (S.a < 0 || S.a > S.D.UBound()) return;
    u_Velmora1 registro = S.D[static_cast<std::size_t>(S.a)];
    {
        c_Perfil1 servicio;
        bool drapea = es_cierto(proyectar);
        servicio.MDT_inserta_pol(p, registro, drapea, vlm::platform::barra_progreso());
    }
    S.D[static_cast<std::size_t>(S.a)] = std::move(registro);
    Velmora_Lee1(false);
    // The triangles changed under the point queries' index.
    vlm::terreno::MDT_Modificado();
}
