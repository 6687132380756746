#include "app/project/deshacer.h"

#include <string>

#include "app/core/model/almacen.h"
#include "app/core/model/estado.h"
#include "app/project/proyecto.h"
#include "common/errores.h"
#include "platform/dialogs/dialogos.h"

namespace {

bool demasiado_grande() {
    const auto& d = Dibujo_Actual;
    return d.Pt.nPtos > vlm::kDeshacer_Max_Puntos || d.Cn.NoPoli > vlm::kDeshacer_Max_Polilineas ||
           d.Tr.NoTri > vlm::kDeshacer_Max_Triangulos;
}

// Puts a level back as the current drawing.
void restaura(std::int32_t nivel) {
    auto& e = Estado_Proyecto;
    Dibujo_Recibido = e.Niveles_Deshacer[static_cast<std::size_t>(nivel)];
    if (Dibujos.a >= 0 && Dibujos.a <= Dibujos.D.UBound())
        Dibujos.D[static_cast<std::size_t>(Dibujos.a)] = Dibujo_Recibido;
    if (Velmora_Lee1(false)) {
        if (vlm::servicio_vista().Dibuja_Entidades) vlm::servicio_vista().Dibuja_Entidades();
    }
}

}  // namespace

void Deshacer(std::int32_t Tipo) {
    vlm::Atrapa("Deshacer en  - Error nº ", [&] {
        auto& e = Estado_Proyecto;
        if (Vista_3D.ON) return;
        if (demasiado_grande()) {
            // Undo is silently off in this state; say so once, so the user
            // does not rely on it.
            if (Tipo == 0 && !e.Aviso_Deshacer_Dado) {
                e.Aviso_Deshacer_Dado = true;
                vlm::platform::dialogos().MsgBox(
                    "El dibujo supera 50000 puntos, 50000 polilíneas o 150000 triángulos:" "\n"
                    "no se guardan niveles para deshacer.",
                    64, "Deshacer");
            }
            return;
        }
        std::string marca;
        switch (Tipo) {
        case 0: {
            const auto& d = Dibujo_Actual;
            if (d.Pt.nPtos <= 0 && d.TeX.NoTex <= 0) return;  // nothing recorded, icons unchanged
            if (Velmora_Haz_rapido()) {
                ++e.Nivel_Deshacer;
                bool parado = false;
                if (e.Nivel_Deshacer >= 20) {
                    if (vlm::servicio_ventana().Etiqueta_Deshacer) vlm::servicio_ventana().Etiqueta_Deshacer(true);
                    for (int i = 2; i <= 20; ++i) {
                        if (vlm::servicio_proceso().Pregunta_Abortar && vlm::servicio_proceso().Pregunta_Abortar("Reboca graba", i, 20)) {
                            parado = true;
                            break;
                        }
                        e.Niveles_Deshacer[static_cast<std::size_t>(i - 1)] =
                            std::move(e.Niveles_Deshacer[static_cast<std::size_t>(i)]);
                    }
                    e.Nivel_Deshacer = 20;
                }
                if (!parado) e.Niveles_Deshacer[static_cast<std::size_t>(e.Nivel_Deshacer)] = Dibujo_Recibido;
                if (vlm::servicio_ventana().Etiqueta_Deshacer) vlm::servicio_ventana().Etiqueta_Deshacer(false);
                // A new edit abandons what lay above the current level: redo
                // must never bring back a state the user left behind.
                e.Nivel_Maximo = e.Nivel_Deshacer;
            }
            marca = "REC";
            break;
        }
        case 1:
            marca = "revoca";
            --e.Nivel_Deshacer;
            if (e.Nivel_Deshacer < 1) {
                e.Nivel_Deshacer = 1;
                marca = " xxxx";
            } else {
                restaura(e.Nivel_Deshacer);
                marca.clear();
            }
            break;
        case 2:
            marca = "invoca";
            // After a clear no level holds a drawing yet: restoring "level 1"
            // would put an empty drawing in place of the user's.
            if (e.Nivel_Maximo < e.Nivel_Deshacer + 1 || e.Nivel_Deshacer == 0) {
                if (e.Nivel_Deshacer != 0) e.Nivel_Deshacer = e.Nivel_Maximo;
                marca = "inxxx";
            } else {
                ++e.Nivel_Deshacer;
                if (e.Nivel_Deshacer > 20) {
                    e.Nivel_Deshacer = 20;
                    vlm::platform::dialogos().MsgBox("Revoca 20", 16, "superado");
                }
                restaura(e.Nivel_Deshacer);
                marca.clear();
            }
            break;
        case -1:
            for (std::size_t i = 1; i <= 20; ++i) e.Niveles_Deshacer[i] = u_Velmora1{};
            e.Nivel_Maximo = 1;
            e.Nivel_Deshacer = 0;
            e.Aviso_Deshacer_Dado = false;
            break;
        default:
            return;
        }
        if (vlm::servicio_ventana().Iconos_Deshacer)
            vlm::servicio_ventana().Iconos_Deshacer(marca != " xxxx" && e.Nivel_Deshacer > 0, marca != "inxxx" && e.Nivel_Maximo > 0);
    }, vlm::informe_errores);
}
