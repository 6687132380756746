#include "app/shell/vista/zoom_dibujos.h"

#include <algorithm>
#include <string>
#include <vector>

#include "app/core/model/almacen.h"
#include "app/core/model/arbol.h"
#include "app/core/model/estado.h"
#include "app/core/servicios/proceso.h"
#include "app/core/servicios/ventana.h"
#include "app/shell/vista/vista_zoom.h"
#include "platform/dialogs/dialogos.h"

namespace {

bool tomada(const std::string& clase, bool solo_perfiles) {
    if (solo_perfiles) return clase == "PERFIL";
    return clase == "PERFIL" || clase == "SECCION" || clase == "BLOQUE" || clase == "PLANTA" ||
           clase == "LONGITUDINAL" || clase == "PLANOS";
}

void etiqueta(int i, const std::string& t) {
    if (auto& f = vlm::servicio_ventana().Etiqueta) f(i, t);
}

// " 5": a number with its leading blank.
std::string con_blanco(long v) { return (v < 0 ? "" : " ") + std::to_string(v); }

}  // namespace

void Zoom_Perfiles(std::int16_t solo_perfiles) {
    const bool solo = solo_perfiles != 0;
    const std::int32_t a = Dibujos.a;
    const std::int32_t N = std::min(Dibujos.N, Dibujos.D.UBound());
    // The current drawing's unsaved edits go into the store before the
    // loop loads other drawings over it.
    bool guardado = a >= 1 && a <= N;  // the current drawing is what its record holds
    if (guardado) Velmora_Haz();
    // The nodes in the tree's order; drawing keys are "X" and the index.
    std::vector<std::int32_t> nodos;
    Arbol_de_Trabajo();
    for (const auto& n : vlm::Arbol_Ultimo().nodos) nodos.push_back(vlm::Indice_de_Clave(n.clave));
    if (nodos.empty())
        for (std::int32_t e = 1; e <= N; ++e) nodos.push_back(e);
    const long s = std::max<long>(1, N / 100);
    auto& proceso = vlm::servicio_proceso();
    if (proceso.Progreso) proceso.Progreso(0, 100, 0, true);
    etiqueta(0, "Zoom todo Perfiles ");
    bool alguno = false, cargado = false;
    for (std::size_t k = 0; k < nodos.size(); ++k) {
        const long i = static_cast<long>(k) + 1;
        if (i % s == 0 && i / s <= 100) {
            if (proceso.Progreso) proceso.Progreso(0, 100, static_cast<int>(i / s), true);
            etiqueta(1, con_blanco(i) + " de" + con_blanco(N));
            if (proceso.Atiende_Mensajes) proceso.Atiende_Mensajes();
        }
        const std::int32_t e = nodos[k];
        if (e <= 0 || e > N || !tomada(Dibujos.D[static_cast<std::size_t>(e)].CLASE, solo)) continue;
        vlm::Pon_Indice(e, guardado ? vlm::Cambio::Guardado : vlm::Cambio::Descarta);
        cargado = true;
        // A drawing that failed to load is left, half loaded, for the next one.
        guardado = Velmora_Lee1(false);
        if (!guardado) continue;
        // Block insertions stay out of the extents; each drawing keeps its
        // own switch.
        const std::int16_t bloques = Dibujo_Actual.Mostrar_Bloques;
        Dibujo_Actual.Mostrar_Bloques = 0;
        Zoom_dibuja(2, true);
        Dibujo_Actual.Mostrar_Bloques = bloques;
        Velmora_Haz();
        alguno = true;
    }
    if (!alguno) {
        vlm::Pon_Indice(a, vlm::Cambio::Descarta);
        if (cargado) Velmora_Lee1(false);
        vlm::platform::dialogos().MsgBox("No hay Dibujos", vlm::platform::msg::OK, "");
        return;
    }
    vlm::Pon_Indice(a, guardado ? vlm::Cambio::Guardado : vlm::Cambio::Descarta);
    Velmora_Lee1(false);
    Arbol_de_Trabajo();
    Dibuja_Vista();
}
