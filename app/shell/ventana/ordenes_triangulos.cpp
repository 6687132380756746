#include "app/shell/ventana/ordenes_triangulos.h"

#include <string>

#include "app/commands/construccion/dos_puntos.h"
#include "app/commands/motor/despachador.h"
#include "app/commands/motor/despacho.h"
#include "app/commands/motor/estado_interaccion.h"
#include "app/commands/motor/indicaciones.h"
#include "app/commands/motor/inicio_orden.h"
#include "app/commands/motor/pasos_raton.h"
#include "app/core/entities/precondiciones.h"
#include "app/core/model/transformadas.h"
#include "app/core/servicios/vista.h"
#include "app/services/anula.h"
#include "app/shell/cercania/tri_cercano.h"
#include "app/shell/ventana/controles_vista.h"
#include "app/terrain/edicion_triangulos.h"

namespace vlm::ventana {
namespace {

using ordenes::Clic;
using ordenes::Modifica;
using ordenes::Registra_Paso;
using ordenes::Registra_Rama;
using ordenes::Ruta;

void inicia(const char* filtro, const char* nombre, const char* pick, const char* primera) {
    std::int16_t cancelado = 0;
    Iniciar(filtro, nombre, pick, cancelado, 0, primera, "");
}

void indica(const std::string& texto) {
    ordenes::interaccion().Etiqueta_Caption = texto;
    const ordenes::Pista p = ordenes::Pon_Pista({});
    ordenes::Pon_Pista(p);
    if (p.Caption) p.Caption(texto);
}

}  // namespace

void Tri_Tres_Puntos(std::int32_t& punto) {
    auto& st = ordenes::interaccion();
    auto& d = st.Dos_Puntos;
    auto& e = ordenes::extremos();
    const std::int32_t antes = d.Nv++;
    if (antes == 0) {
        d.T1 = punto;
        indica("Señala el punto 2       ");
        e.Pol_Activa = 1;
        e.Seg_Ini = e.Seg_Fin = punto;
    } else if (antes == 1) {
        d.T2 = punto;
        indica("Señala el punto 3       ");
        e.Goma_Doble = 1;
        e.Seg_Fin = punto;
    } else if (antes == 2) {
        d.T3 = punto;
        const bool habia = MDT_Existe();
        const std::int32_t antes_tri = Dibujo_Actual.Tr.NoTri;
        MDT_crear_triangulo(d.T1, d.T2, d.T3, true);
        // A model shown neither filled nor by its edges would hide the new
        // triangle: its edges come on, as the model's display switch does.
        auto& T = Dibujo_Actual.Tri;
        const bool hecho = Dibujo_Actual.Tr.NoTri > antes_tri || (!habia && MDT_Existe());
        if (hecho && T.EstiloTriangulos < 2 && T.ContornoCol != 1) T.ContornoCol = 1;
        Orden_Anula(0);
        // The new triangle is the last one: the whole view is redrawn
        // rather than only it, which shows the same.
        if (auto& f = vlm::servicio_vista().Dibuja_Entidades) f();
        ordenes::Orden_Ejecuta(st.Orden_Ultima);
    }
}

void Instala_Ordenes_Triangulos() {
    Registra_Rama("2612", [] { inicia("PUN", "CrearTrian", "Pun", "1P"); }, Modifica::Si);
    Registra_Rama("2622", [] { inicia("Mdt", "BorraTriUno", "Mdt", "1T"); }, Modifica::Si);
    Registra_Rama("2652", [] { inicia("MDT", "Tri_Permutar", "Pol", "M1"); }, Modifica::Si);
    Registra_Rama("2722", [] { inicia("TRI", "Cota_media", "PUN", "1P"); }, Modifica::Si);

    Registra_Paso(Ruta::Un_Clic, "CrearTrian", [](Clic& c) {
        const auto& f = vlm::servicio_vista().Pto_Cercano;
        std::int32_t p = f ? f(c.X0, c.Y0) : 0;
        if (p > 0) Tri_Tres_Puntos(p);
    });
    Registra_Paso(Ruta::Un_Clic, "BorraTriUno", [](Clic& c) { cercania::Tri_Cercano(c.Xp, c.Yp, -1, -1, -1); });
    // The triangle whose centre lies nearest to the click (within 100 pixels).
    Registra_Paso(Ruta::Un_Clic, "BorraTriUnoSel", [](Clic& c) { cercania::Tri_Cercano(c.Xp, c.Yp, 0, -1, -1); });
    // The triangle to be deleted follows the pointer itself, not its snap.
    Registra_Paso(Ruta::Previa, "BorraTriUno", [](Clic& c) {
        cercania::Tri_Cercano(Pantalla_a_X(c.X), Pantalla_a_Y(c.Y), -1, -1, 0);
    });
    Registra_Paso(Ruta::Un_Clic, "Tri_Permutar", [](Clic& c) { Tri_Permuta_Arista(c.Xp, c.Yp); });
    Registra_Paso(Ruta::Un_Clic, "Cota_media", [](Clic& c) { Color_medio_MDT(c.X0, c.Y0); });
}

}  // namespace vlm::ventana
