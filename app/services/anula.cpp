#include "app/services/anula.h"

#include "app/core/model/borra.h"
#include "app/core/model/estado.h"
#include "app/core/model/interaccion.h"
#include "app/core/model/limpieza.h"
#include "app/core/servicios/servicios.h"
#include "app/services/proceso.h"
#include "common/errores.h"
#include "common/registro.h"
#include "app/core/servicios/reinicio.h"

t_Estado_Orden Estado_Orden;
bool Cursor_Activado = true;

namespace vlm {
namespace {

Ventana_Orden g_nula;
Ventana_Orden* g_ventana = nullptr;
Ventana_Orden& ventana() { return g_ventana ? *g_ventana : g_nula; }

// Every statement of the cancel is guarded: a failure skips it.
template <class F>
void paso(F&& f) noexcept {
    try {
        f();
    } catch (...) {
    }
}

void anula_motor(int caso, bool conserva) noexcept {
    paso([&] {
        if (auto& f = servicio_ordenes().Anula_Interaccion) f(caso, conserva);
    });
    // A named element, not a structured binding: clang before 16 cannot
    // capture a binding in a lambda (the fuzz build uses clang 14).
    for (auto& par : servicio_ordenes().Anula_Pasos)
        paso([&] {
            if (auto& f = par.second) f(caso, conserva);
        });
}

}  // namespace

Ventana_Orden* set_ventana_orden(Ventana_Orden* w) {
    Ventana_Orden* previa = g_ventana;
    g_ventana = w;
    return previa;
}

void Orden_Reinicia() {
    Estado_Orden = {};
    Cursor_Activado = true;
    g_ventana = nullptr;
}

namespace {
const bool reinicio_registrado = vlm::Reinicio_Registra(&Orden_Reinicia);
}  // namespace

}  // namespace vlm

using vlm::anula_motor;
using vlm::paso;

void Orden_Anula(std::int16_t conserva_seleccion) {
    auto& e = Estado_Orden;
    auto& w = vlm::ventana();
    // Phase 1, always.
    paso([&] {
        e.Redibujo_Bloqueado = false;
        e.Solido_Hecho = false;
        e.Rayo_Vertice = false;
        e.Bloque_En_Cursor = false;
        e.Buscando_Cercano = false;
        e.Punto_Tecleado = false;
    });
    // The DXF capture switch belongs to the painters, which end it through
    // their own step of the cancel; the block insertion buffer's texts go
    // here.
    paso([] {
        if (auto& f = vlm::servicio_ordenes().Dxf_Captura_Termina) f();
    });
    paso([] {
        auto& t = Dibujo_Bloque.TeX;
        t.NoTex = 0;
        t.TeX.Erase();
    });
    paso([&] { w.Puntero_Pantalla_Defecto(); });
    paso([&] {
        e.Curva_Vertical_n = 0;
        for (auto& a : e.Curva_Vertical) std::vector<double>().swap(a);
    });
    paso([&] { e.Parar_Busqueda = 0; });
    // Repairs, layers first (an empty mask becomes "00000000" there).
    paso([] { vlm::Limpia_Marcadas(); });
    paso([&] {
        e.Pol_Perfil_Rapido = 0;
        e.Despachando = false;
        e.Orbita = false;
        e.Perfil_Rapido_Dentro = false;
        e.Transformacion.clear();
        e.Punto_Moviendo = 0;
        e.Pto_Cerno.NuA = 0;
        e.Pto_Cerno.Num = 0;
        e.Seleccion_Ventana = false;
        e.Cruz_Situando = false;
    });

    // Phase 2: a zoom mode ends only the mode.
    if (e.Zoom_Modo == 1 || e.Zoom_Modo == 2) {
        paso([&] { w.Puntero_Area(e.Zoom_Cursor); });
        e.Zoom_Modo = 0;
        anula_motor(1, conserva_seleccion != 0);
        return;
    }

    // Phase 3.
    paso([&] {
        e.Redibujando = false;
        e.Sobre_Seleccion = false;
    });
    paso([&] { w.Marcas_Oculta(); });
    paso([&] {
        auto& t = Dibujo_Actual.TeX;
        if (t.NoTex < 1) t.TeX.ReDim(0);
        if (t.TeX.UBound() >= 0) {
            if (e.Texto_Cero && e.Texto_Cero_Dibujo == Dibujos.a) t.TeX[0] = *e.Texto_Cero;
            else t.TeX[0].Text.clear();
        }
        e.Texto_Cero.reset();
    });
    paso([&] { w.Foco(); });
    if (e.Desplaza.Zoom) {
        paso([&] { w.Pan_Termina(e.Desplaza.cur); });
        e.Desplaza.Zoom = VFalse;
        e.Desplaza.ON = VFalse;
        anula_motor(2, conserva_seleccion != 0);
        return;
    }
    e.Desplaza.Zoom = VFalse;
    e.Desplaza.ON = VFalse;
    paso([&] { w.Cercano_Oculta(); });
    paso([&] {
        e.Zoom_Ventana = false;
        e.Rectangulo.clear();
        e.Dos_Puntos_En_Curso = false;
    });
    paso([&] { w.Cajas_Tecleo_Oculta(); });
    e.Etapa_Tecleo = 0;
    paso([&] { w.Teclas_Previas(true); });
    paso([&] {
        e.Pol_Construye_Modo = 0;
        e.Zoom_Modo = 0;
        auto& d = e.Dos_Puntos;
        d.Nv = 0;
        d.ON = VFalse;
        d.Rd = VTrue;
        d.T1 = d.T2 = d.T3 = 0;
        d.P1 = d.p2 = 0;
        for (auto& s : e.Etapas) s = 0;
        e.Modo_Union.clear();
        e.Pol_Construida = 0;
        e.Pto_Cerno.NuA = -1;
        e.Rotura_Crea.clear();
        e.Pto_Cerno.Num = -1;
        e.Arco_Pol = 0;
        e.Pol_Seleccion = 0;
    });
    paso([&] { w.Pol_Marca_Oculta(); });
    if (Cursor_Activado) paso([] { Cursor(true); });
    paso([&] { w.Punteros_Defecto(); });
    paso([&] { w.Mover_Desmarca(); });
    paso([&] { w.Informa_Oculta(); });
    if (conserva_seleccion == 0) paso([] { Sel_Anula(); });
    e.Vista_Movida = false;
    // A loop still running below this event keeps its busy state: ending it
    // here would unlock the window while the loop works on the data and lose
    // its stop request.
    const bool bucle = vlm::Bucle_En_Curso();
    if (!bucle) paso([] { Inicia_Barra_Progreso(false); });
    Insercion.X = 0;
    Insercion.Y = 0;
    paso([&] { w.Caja_Ordenes_Oculta(); });
    paso([] {
        if (auto& f = vlm::servicio_vista().Vista_Previa_Borra) f();
    });
    e.Orden_Texto.clear();
    e.Mueve_Etapa = e.Mueve_Entidad = e.Mueve_Tipo = 0;
    e.Orden_Nombre.clear();
    paso([] {
        if (auto& f = vlm::servicio_ordenes().Orden_Nombre_Vacia) f();
    });
    anula_motor(3, conserva_seleccion != 0);
    if (!bucle) {
        Estado_Proceso.clear();
        En_Proceso = 0;
        paso([] { Finaliza(); });
    }
}

void Cursor(bool visible) {
    vlm::Atrapa("Cursor - Error nº ", [&] {
        // The one writer of the preference, when it changes.
        if (Cursor_Activado != visible)
            R_Grabar_un_dato_en_Win("Velmora", "Preferencias", "Cursor activado ", visible);
        Cursor_Activado = visible;
        vlm::ventana().Cruz(visible);
    }, vlm::informe_errores);
}

std::int32_t Raton_Pos_X() { return vlm::ventana().Raton_X(); }
std::int32_t Raton_Pos_Y() { return vlm::ventana().Raton_Y(); }
