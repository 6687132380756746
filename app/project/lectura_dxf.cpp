/*
 * Asks for a DXF path, reads the file into a local set of drawings and moves them to the end of
 * the global store Dibujos. Nothing is appended until the reader has returned at least one drawing
 * and a name. Each appended drawing is then made current, loaded, fitted and saved in turn, and
 * the first of them ends as the current one. Progress, labels and zooming go through service
 * callbacks, called only when set.
 */
#include "app/project/lectura_dxf.h"

#include <cmath>
#include <memory>
#include <string>

#include "app/core/entities/polilineas_registros.h"
#include "app/core/model/almacen.h"
#include "app/core/model/arbol.h"
#include "app/core/model/entidades_visibles.h"
#include "app/core/model/estado.h"
#include "app/core/servicios/proceso.h"
#include "app/core/servicios/ventana.h"
#include "app/core/servicios/vista.h"
#include "app/core/util/textos_valor.h"
#include "app/exchange/comun/fichero.h"
#include "app/terrain/clasico.h"
#include "common/errores.h"
#include "libs/Vlm4_Dxf_I/c_Dxf_Ip1.h"
#include "libs/Vlm4_Dxf_I/lector_dxf.h"
#include "libs/Vlm4_Sis/c_dialog.h"
#include "platform/dialogs/dialogos.h"

namespace {

// The busy state of the reading, ended on every way out.
struct Ocupado {
    explicit Ocupado(const std::string& texto) {
        if (auto& f = vlm::servicio_proceso().Inicia) f(texto, 0);
    }
    ~Ocupado() {
        if (auto& f = vlm::servicio_proceso().Finaliza) f();
    }
};

// The main window's progress bar for the import's passes.
vlm::dxf::Barra_Dxf barra_principal() {
    struct Estado {
        int min = 0, max = 100, valor = 0;
        bool visible = false;
    };
    // The three callbacks outlive this function and must see the same values, so each lambda holds
    // a share of one state.
    auto e = std::make_shared<Estado>();
    const auto pinta = [e] {
        // The value is capped at the maximum: after Rango(0, 50), Valor(60) draws 50.
        if (auto& f = vlm::servicio_proceso().Progreso) f(e->min, e->max, std::min(e->valor, e->max), e->visible);
    };
    vlm::dxf::Barra_Dxf b;
    b.Visible = [e, pinta](bool v) { e->visible = v; pinta(); };
    b.Rango = [e, pinta](std::int32_t mn, std::int32_t mx) { e->min = mn; e->max = mx; e->valor = mn; pinta(); };
    b.Valor = [e, pinta](std::int32_t v) { e->valor = v; pinta(); };
    return b;
}

void ajusta_vista() {
    if (auto& f = vlm::servicio_vista().Zoom_Extensiones) f();
}

std::int32_t redondea_par(double v) { return static_cast<std::int32_t>(std::nearbyint(v)); }

}  // namespace

void DXF_lee(std::string& nombre) {
    vlm::Atrapa("DXF_lee - Error nº ", [&] {
        // The files of other programs end in .dxf, .DXF or .Dxf alike, and
        // this file system tells them apart.
        nombre = vlm::Elige_Fichero_Intercambio({"DXF", "Leer fichero DXF AutoCad R12 / LT2:",
                                                 "DXF Autocad R12/LT2 (*.dxf)|*.dxf;*.DXF;*.Dxf", nombre, false});
    }, vlm::informe_errores);
}

void Lee_DXF() {
    std::string paso = "1";
    try {
        Haz_Dibujo_Actual();
        paso = "2 ";
        std::string ruta;
        DXF_lee(ruta);
        if (ruta.empty()) return;
        paso = "3";
        // Created only once a path is known, so a cancelled dialog never starts the busy state.
        // Its destructor runs before the catch block below, so an error is reported with the busy
        // state already ended.
        Ocupado ocupado("Leyendo lineas del fichero DXF");
        c_Dxf_Ip1 lector;
        bool salir = false, pdf = false;
        std::string caption = "Lee DXF";
        double altura = 0;
        u_Velmora2 leidos;
        paso = "6";
        lector.Leer_DXF1(ruta, salir, caption, barra_principal(),
                         [](std::int64_t n) {
                             if (auto& f = vlm::servicio_ventana().Etiqueta) f(1, std::to_string(n));
                         },
                         leidos, pdf, altura);
        if (caption.empty() || salir || pdf || leidos.N < 1) return;
        // The name comes from caption as the reader left it, not from ruta, and goes to the first
        // drawing read only.
        const std::string nombre = Nombre_Fichero_de_Ruta(caption);
        if (nombre.empty()) return;
        paso = "6b";
        leidos.D[1].Nombre = nombre;
        // Every new drawing keeps a view fitted to it.
        paso = "7";
        auto& S = Dibujos;
        const std::int32_t antes = S.N;
        // The new records follow the old ones: with 3 drawings in the store and 2 read, they take
        // places 4 and 5, and the current index finally returns to 4.
        S.D.ReDimPreserve(antes + leidos.N);
        for (std::int32_t i = 1; i <= leidos.N; ++i) {
            S.D[static_cast<std::size_t>(antes + i)] = std::move(leidos.D[static_cast<std::size_t>(i)]);
            S.N = antes + i;
            vlm::Pon_Indice(antes + i, vlm::Cambio::Guardado);
            Velmora_Lee1(false);
            ajusta_vista();
            // Runs after the fit, because the next turn loads another drawing and this one's view
            // must be kept first.
            Haz_Dibujo_Actual();
        }
        paso = "8 ";
        vlm::Pon_Indice(antes + 1, vlm::Cambio::Guardado);
        Velmora_Lee1(false);
        auto& d = Dibujo_Actual;
        if (S.N > 1) d.Mostrar_Bloques = 1;
        Entidades_Vista_Activa();
        if (auto& f = vlm::servicio_ventana().Capas_Actualiza) f();
        d.Pun.EstiloColor = 4;
        d.Pun.DibujaPtos = 1;
        d.Pun.posCód = 1;
        if (altura == 0) {
            d.Pun.Tamaño = redondea_par(0.5);
        } else {
            d.Pun.RotNom = 1;
            d.Pun.RotCta = 1;
            d.Pun.RotCód = 1;
            // Holds the height in thousandths, as a whole number: 2.5 becomes 2500.
            d.Pun.posCta = redondea_par(altura * 1000);
            d.Pun.posNom = 1;
        }
        Polis_Por_Capa_Sin_Aviso();
        Haz_Dibujo_Actual();
        Arbol_de_Trabajo();
        ajusta_vista();
        // Every vertex came in as a point of its own: shared corners repeat.
        paso = "9";
        if (d.Pt.nPtos > 3) {
            // Starts at -1 so that a count left unset fails the test for more than 0 and no
            // question is asked.
            std::int32_t repetidos = -1;
            Puntos_sin_Repetir_3(vlm::dxf::kPrecision, true, repetidos);
            if (repetidos > 0 && repetidos < d.Pt.nPtos &&
                vlm::platform::dialogos().MsgBox(
                    "El dibujo contiene " + std::to_string(repetidos) +
                        " puntos repetidos o muy cercanos en las capas activas\r\n\r\n"
                        "¿Quieres eliminarlos para optimizar y evitar errores?",
                    vlm::platform::msg::YesNo | vlm::platform::msg::Information,
                    "Puntos repetidos") == vlm::platform::resp::Yes) {
                bool en3d = true;
                Limpiar_3D(en3d, true, false);
                Haz_Dibujo_Actual();
                if (auto& f = vlm::servicio_vista().Dibuja_Entidades) f();
            }
        }
        paso = "10";
        if (!lector.Omitidas.empty())
            vlm::platform::dialogos().MsgBox(lector.Omitidas, vlm::platform::msg::Information, "Leer DXF");
    } catch (...) {
        vlm::detail::informa_seguro(vlm::informe_errores, "Leer DXF en " + paso + " Error nº ",
                                    std::current_exception());
    }
}
