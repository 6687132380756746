/*
 * Connects the 3D view and the command engine in both directions. The view's interface gets
 * callbacks that reach the engine's facade and its cancel, the facade gets the view's 3D routines,
 * and the menu codes become branches registered as not modifying. The orbit mode is held twice, in
 * Estado_Orden.Orbita and in En3D.Orbita_Activa, so code that changes one has to bring the other
 * into line.
 */
#include "app/commands/tablas/tabla_vista3d.h"

#include "app/commands/motor/despachador.h"
#include "app/commands/motor/motor_ventana.h"
#include "app/core/model/estado.h"
#include "app/render/escalas_vista.h"
#include "app/render/vista_3d.h"
#include "app/render/vista_3d_control.h"
#include "app/services/anula.h"

namespace r = vlm::render;

namespace vlm::ordenes {

namespace {

void zoom_extensiones() {
    if (auto& z = servicio_vista().Zoom_Extensiones) z();
}

// The engine's side of the view's interface, looked up at each call.
void une_interfaz() {
    // Only empty slots are filled: a callback set earlier is kept, and a second call changes
    // nothing.
    auto& i = servicio_vista().Ventana_3D;
    if (!i.Puntero) i.Puntero = [](int p) {
        if (auto& f = fachada().Puntero_Area) f(p);
    };
    // The two hooks have opposite senses, hence the negation: Cruz_Visible(true) calls
    // Cruz_Oculta(false).
    if (!i.Cruz_Visible) i.Cruz_Visible = [](bool v) {
        if (auto& f = fachada().Cruz_Oculta) f(!v);
    };
    if (!i.Menu_Grupos) i.Menu_Grupos = [](bool v) {
        if (auto& f = fachada().Menu_Bloquear) f(v);
    };
    if (!i.Orden_Anula) i.Orden_Anula = [] { ::Orden_Anula(-1); };
    if (!i.Orbita_Modo) i.Orbita_Modo = [](bool on) { Estado_Orden.Orbita = on; };
}

}  // namespace

void Instala_Ordenes_Vista3D() {
    une_interfaz();
    auto& f = fachada();
    f.Vision3D_Conmuta = [](int fuerza) { r::Vision_3D_Conmuta(static_cast<std::int16_t>(fuerza)); };
    f.En3d_Pon = [] { r::En3d_Pon(); };
    f.Dibuja3D = [] { r::Dibuja3D(""); };
    f.Indicador_3D_Coloca = [] {
        // A cancel from the context menu switches the engine's orbit mode off.
        r::En3D.Orbita_Activa = Estado_Orden.Orbita;
        r::Indicador_3D_Coloca();
    };
    f.Orbita_Inicia = [](float x, float y) { r::Orbita_3D_Inicia(x, y); };
    f.Orbita_Mueve = [](float x, float y) { r::Orbita_3D_Arrastra(x, y); };

    Registra_Rama("6005", [] { r::Escala_Grafica_Conmuta(); }, Modifica::No);
    Registra_Rama("6006", [] { r::Escala_Color_Conmuta(); }, Modifica::No);

    Registra_Rama("8801", [] { r::Vision_3D_Conmuta(0); }, Modifica::No);
    Registra_Rama("8803", [] { r::Vision_3D_Conmuta(0); }, Modifica::No);
    Registra_Rama("8861", [] {
        // Unlike 8801 and 8803, this code calls the switch only while the view is active, so it
        // does nothing when the view is closed.
        if (Vista_3D.Activa) r::Vision_3D_Conmuta(0);
    }, Modifica::No);
    static const int factores[] = {1, 2, 3, 4, 5, 10, 15, 20, 30};
    // The code's last digit is the 1-based place in the table: 8851 gives 1, 8856 gives 10 and
    // 8859 gives 30. A tenth factor would produce the five-digit code 88510.
    for (int k = 0; k < 9; ++k) {
        const int e = factores[k];
        Registra_Rama("885" + std::to_string(k + 1), [e] {
            Vista_3D_Asegura();
            r::En3D_Exageracion_Pon(e);
        }, Modifica::No);
    }
    // Makes sure of the view before the work that needs it. The work is a plain function pointer,
    // so the lambdas passed here cannot capture anything.
    auto tras_paso = [](const char* codigo, void (*obra)()) {
        Registra_Rama(codigo, [obra] {
            Vista_3D_Asegura();
            obra();
        }, Modifica::No);
    };
    tras_paso("8862", [] { r::En3D_Orbita_Conmuta(0); });
    tras_paso("8863", [] { r::En3D_Aristas_Conmuta(); });
    tras_paso("8864", [] { r::En3D_Caras_Conmuta(); });
    tras_paso("8865", [] { r::En3D_2D_Conmuta(); });
    tras_paso("8866", [] {
        r::En3D_Ejes_Conmuta();
        zoom_extensiones();
        zoom_extensiones();
    });
    tras_paso("8867", [] { r::En3D_Recentra(); });
    // The orbit cursor alone: the mode and the pointer.
    tras_paso("8869", [] {
        // The engine's flag is flipped and then copied to the view's, so both agree afterwards
        // even if they differed before.
        Estado_Orden.Orbita = !Estado_Orden.Orbita;
        r::En3D.Orbita_Activa = Estado_Orden.Orbita;
        if (auto& p = servicio_vista().Ventana_3D.Puntero) p(Estado_Orden.Orbita ? 15 : 0);
        r::Indicador_3D_Coloca();
    });
    // The presets are stored first; the view then opens showing them.
    auto preset = [](const char* codigo, void (*obra)()) {
        Registra_Rama(codigo, [obra] {
            obra();
            Vista_3D_Asegura();
        }, Modifica::No);
    };
    preset("8871", [] { r::En3D_Vista_1(); });
    preset("8872", [] { r::En3D_Vista_2(); });
    preset("8873", [] { r::En3D_Vista_3(); });
    preset("8874", [] { r::En3D_Vista_Inicial(); });
}

}  // namespace vlm::ordenes
