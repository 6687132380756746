#include "app/commands/construccion/pasos_textos.h"

#include "app/commands/motor/estado_interaccion.h"
#include "app/commands/motor/motor_ventana.h"
#include "app/commands/motor/pasos_raton.h"
#include "app/core/entities/rotular.h"
#include "app/core/model/interaccion.h"
#include "app/services/anula.h"

namespace vlm::ordenes {

namespace {

void redibuja() {
    if (auto& f = servicio_vista().Dibuja_Entidades) f();
}

// The text or dimension being placed spans the pair just taken, whatever
// the pointer moves showed: a typed point has no move before it.
void a_la_pareja(void (*previa)()) {
    const auto& d = interaccion().Dos_Puntos;
    Raton_Estado.P1x = d.X1, Raton_Estado.P1y = d.Y1;
    Raton_Estado.P2x = d.X2, Raton_Estado.P2y = d.Y2;
    previa();
}

void siguiente(const char* paso) {
    // The two points are in: the next click is a single one.
    Estado_Orden.Dos_Puntos_En_Curso = false;
    interaccion().Orden_Actual = paso;
}

}  // namespace

void Instala_Pasos_Textos() {
    Registra_Paso(Ruta::Dos_Puntos, "Crear_AcotarC", [](Clic&) {
        a_la_pareja(&Rotular_Previo_Cota);
        Rotular_Crea_Cota();
        Orden_Anula(0);
        redibuja();
    });
    Registra_Paso(Ruta::Dos_Puntos, "Crear_Acotar", [](Clic&) {
        a_la_pareja(&Rotular_Previo_Cota);
        siguiente("Crear_Acotar_3");
    });
    Registra_Paso(Ruta::Dos_Puntos, "Crear_Acotar_Continua", [](Clic&) {
        a_la_pareja(&Rotular_Previo_Cota);
        siguiente("Crear_Acotar_3_Continua");
    });
    Registra_Paso(Ruta::Un_Clic, "Crear_Acotar_3", [](Clic&) {
        Rotular_Crea_Cota();
        Orden_Anula(0);
    });
    // Each further click places one more dimension of the chain.
    for (const char* paso : {"Acotar H", "Crear_Acotar_3_Continua"})
        Registra_Paso(Ruta::Un_Clic, paso, [](Clic&) {
            Rotular_Crea_Cota();
            auto& st = interaccion();
            st.Tex_Cercano = 0;
            Vista_Guarda_Imagen();
            st.Orden_Actual = "Acotar H";
        });
    Registra_Paso(Ruta::Dos_Puntos, "Crear_texto_d", [](Clic&) {
        a_la_pareja(&Rotular_Previo_Texto);
        Rotular_Crea_Texto();
        Orden_Anula(0);
    });
    Registra_Paso(Ruta::Un_Clic, "texto_crea", [](Clic& c) { Rotular_crea(c.X0, c.Y0); });
    Registra_Paso(Ruta::Un_Clic, "texto_crea_MDT", [](Clic& c) { Rotular_crea_Z_MDT(c.X0, c.Y0); });
}

}  // namespace vlm::ordenes
