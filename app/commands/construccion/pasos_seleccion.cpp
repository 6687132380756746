#include "app/commands/construccion/pasos_seleccion.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "app/commands/motor/estado_interaccion.h"
#include "app/commands/motor/motor_ventana.h"
#include "app/commands/motor/pasos_raton.h"
#include "app/core/entities/polilineas.h"
#include "app/core/entities/rotular.h"
#include "app/core/entities/seleccion_copia.h"
#include "app/core/entities/transformaciones_puntos.h"
#include "app/core/model/estado.h"
#include "app/core/model/interaccion.h"
#include "app/services/anula.h"

namespace vlm::ordenes {

namespace {

void redibuja() {
    if (auto& f = servicio_vista().Dibuja_Entidades) f();
}

// The displacement is the pair's, whatever the last pointer move showed: a
// typed point has no move before it.
void desplazamiento_del_par() {
    const auto& d = interaccion().Dos_Puntos;
    Insercion.X = d.X2 - d.X1;
    Insercion.Y = d.Y2 - d.Y1;
}

}  // namespace

void Instala_Pasos_Seleccion() {
    for (const char* nombre : {"seleccion_mover", "Pto_Mover"})
        Registra_Paso(Ruta::Dos_Puntos, nombre, [](Clic&) {
            desplazamiento_del_par();
            Mover_seleccion_ya();
            redibuja();
        });
    // Every further click adds one more copy; the base point stays the first.
    Registra_Paso(Ruta::Dos_Puntos, "seleccion_copiar", [](Clic&) {
        desplazamiento_del_par();
        Copiar_seleccion_ya();
        redibuja();
        Vista_Guarda_Imagen();
        interaccion().Dos_Puntos.ON = VTrue;
    });
    // The rotation: the second click gives the start of the turn, the pointer
    // turns the selection about the first, the third click fixes it.
    Registra_Paso(Ruta::Dos_Puntos, "seleccion_girar", [](Clic&) {
        auto& st = interaccion();
        auto& d = st.Dos_Puntos;
        const double Xc = d.X1, Yc = d.Y1;
        d.X1 = d.X2, d.Y1 = d.Y2;
        d.ON = VTrue;
        Seleccion_Memoriza(Xc, Yc, d.X1, d.Y1);
        Sel_Puntos_Polilineas();
        st.Etiqueta_Caption = st.Indicacion_Pendiente = "Indica el segundo punto...";
        st.Orden_Actual = "seleccion_girar1";
    });
    Registra_Paso(Ruta::Previa_Orden, "seleccion_girar1", [](Clic& c) { Seleccion_girar(c.X0, c.Y0, false); });
    // The turn of the click itself: a typed point has no move before it.
    Registra_Paso(Ruta::Dos_Puntos, "seleccion_girar1", [](Clic&) {
        const auto& d = interaccion().Dos_Puntos;
        Seleccion_girar(d.X2, d.Y2, false);
        Seleccion_girar(0, 0, true);
        redibuja();
        Orden_Anula(-1);
    });
    // The base is the point nearest the click, else the click at height 0.
    Registra_Paso(Ruta::Un_Clic, "Translación_Forzada_pto", [](Clic& c) {
        const auto& cerca = fachada().Pto_Cercano;
        const std::int32_t p = cerca ? cerca(c.Xp, c.Yp) : 0;
        const auto& P = Dibujo_Actual.Pt;
        if (p >= 1 && p <= P.nPtos)
            Translación_Forzada(p, P.X[std::size_t(p)], P.Y[std::size_t(p)], P.z[std::size_t(p)]);
        else Translación_Forzada(0, c.Xp, c.Yp, 0);
        Orden_Anula(0);
    });
    for (auto [nombre, copia] : {std::pair{"seleccion_SimetrX", false}, std::pair{"seleccion_SimetrC", true}})
        Registra_Paso(Ruta::Dos_Puntos, nombre, [copia = copia](Clic&) {
            const auto d = interaccion().Dos_Puntos;
            Simetria_seleccion(copia, "", d.X1, d.Y1, d.X2, d.Y2);
            Orden_Anula(0);
            redibuja();
        });
    // The copy of a point on the axis lands on it: only the copies made here
    // are merged, never the drawing's other repeated points.
    for (auto [nombre, eje] : {std::pair{"seleccion_SimetrXX", "X"}, std::pair{"seleccion_SimetrYY", "Y"},
                               std::pair{"seleccion_SimetrXP", "XP"}, std::pair{"seleccion_SimetrYP", "YP"}})
        Registra_Paso(Ruta::Un_Clic, nombre, [eje = std::string(eje)](Clic& c) {
            const std::int32_t antes = Dibujo_Actual.Pt.nPtos;
            // A point near the pointer gives the axis its exact position.
            double X = c.X0, Y = c.Y0;
            const auto& cerca = fachada().Pto_Cercano;
            const std::int32_t p = cerca ? cerca(c.Xp, c.Yp) : 0;
            if (p >= 1 && p <= antes) X = Dibujo_Actual.Pt.X[std::size_t(p)], Y = Dibujo_Actual.Pt.Y[std::size_t(p)];
            Simetria_seleccion(true, eje, X, Y);
            Orden_Anula(0);
            std::vector<std::int32_t> nuevos;
            for (std::int32_t p = antes + 1; p <= Dibujo_Actual.Pt.nPtos; ++p) nuevos.push_back(p);
            Une_Puntos_Repetidos(nuevos, 0.0001);
            redibuja();
        });
}

}  // namespace vlm::ordenes
