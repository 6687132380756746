#include "app/commands/construccion/previas.h"

#include "app/commands/construccion/dos_puntos.h"
#include "app/commands/motor/estado_interaccion.h"
#include "app/commands/motor/motor_ventana.h"
#include "app/core/entities/polilineas.h"
#include "app/core/entities/rotular.h"
#include "app/core/model/arrastre.h"
#include "app/core/model/interaccion.h"
#include "app/services/anula.h"

namespace vlm::ordenes {

namespace {
bool deja_ocupada = false;
}  // namespace

void Previa_Deja_Ocupada() { deja_ocupada = true; }

void Previa_Orden(Clic& clic) {
    auto& st = interaccion();
    if (st.Previa_Ocupada) {
        if (!st.Dibujo_Abortar) st.Dibujo_Abortar = true;
        st.Previa_Ocupada = false;
        return;
    }
    st.Dibujo_Abortar = false;
    st.Previa_Ocupada = true;
    st.Previa_Ultimo_X = clic.X;
    st.Previa_Ultimo_Y = clic.Y;
    deja_ocupada = false;
    // A failing preview leaves the guard set, as the move's trap does: the
    // next move only asks it to stop, the one after previews again.
    Ejecuta_Paso(Ruta::Previa_Orden, st.Orden_Actual, clic);
    if (deja_ocupada) {
        deja_ocupada = false;
        return;
    }
    st.Previa_Ocupada = false;
    st.Dibujo_Abortar = false;
}

void Previa_Nombre(Clic& clic) {
    auto& st = interaccion();
    if (Ejecuta_Paso(Ruta::Previa, st.Orden_Actual, clic)) return;
    auto& e = extremos();
    if (e.Pol_Activa <= 0 || (clic.X0 == st.Ultimo_Mundo_X && clic.Y0 == st.Ultimo_Mundo_Y)) return;
    auto& f = fachada();
    if (!f.Pinta_dos_rectas) return;
    if (st.Orden_Actual == "CrearTrian") f.Pinta_dos_rectas(e.Seg_Ini, e.Seg_Fin, clic.X0, clic.Y0);
    else if (e.Seg_Pto1_Fijo > 0 && e.Seg_Pto2_Fijo > 0)
        f.Pinta_dos_rectas(e.Seg_Pto1_Fijo, e.Seg_Pto2_Fijo, clic.X0, clic.Y0);
    else f.Pinta_dos_rectas(e.Seg_Pto1, e.Seg_Pto2, clic.X0, clic.Y0);
}

void Instala_Previas() {
    // The selection shown displaced from the pair's first point to the pointer.
    auto arrastre = [](Clic& c) {
        const auto& d = interaccion().Dos_Puntos;
        Raton_Estado.P1x = d.X1, Raton_Estado.P1y = d.Y1;
        Raton_Estado.P2x = c.X0, Raton_Estado.P2y = c.Y0;
        Desplaza_Vista_Arrastre(c.X0, c.Y0);
    };
    auto mover = [arrastre](Clic& c) {
        arrastre(c);
        Sel_Puntos_Polilineas();
    };
    Registra_Paso(Ruta::Previa_Orden, "seleccion_mover", mover);
    Registra_Paso(Ruta::Previa_Orden, "seleccion_copiar", arrastre);
    // The text or dimension spans the pair's first point and the pointer.
    auto del_par = [](void (*previa)()) {
        return [previa](Clic& c) {
            const auto& d = interaccion().Dos_Puntos;
            Raton_Estado.P1x = d.X1, Raton_Estado.P1y = d.Y1;
            Raton_Estado.P2x = c.X0, Raton_Estado.P2y = c.Y0;
            previa();
        };
    };
    Registra_Paso(Ruta::Previa_Orden, "Crear_texto_d", del_par(&Rotular_Previo_Texto));
    for (const char* n : {"Crear_Acotar", "Crear_AcotarC", "Crear_Acotar_Continua"})
        Registra_Paso(Ruta::Previa_Orden, n, del_par(&Rotular_Previo_Cota));
    // The point drag and the polyline move preview through their own steps
    // (the drag's mouse-move rows), so each move runs once.
}

}  // namespace vlm::ordenes
