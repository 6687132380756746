#pragma once
// The interaction state the prompts and the command box share with the
// command engine: the running command's step name, the pending prompt, the
// two-point input, the typed point and the flags around a typed entry. Kept
// in one place; the engine reads and writes the same record.
#include <cstdint>
#include <string>
#include <vector>

#include "types/records.h"

namespace vlm::ordenes {

struct Estado_Interaccion {
    std::string Orden_Actual;          // running command and step ("Pto_1", "Pto_4" ...)
    std::string Indicacion_Pendiente;  // prompt of the next step
    T_Dos_Puntos Dos_Puntos;           // X1, Y1 base point; ON a first point was given
    double Punto_Tecleado_X = 0, Punto_Tecleado_Y = 0;
    bool Entrada_Tecleada = false;
    bool Ventana_Pendiente = false;
    bool Snap_Punto = false;
    std::string Icono_Actual;          // icon file the hint shows (empty: none)

    // The rest of the engine's shared state. Entries the cancel already
    // keeps live in Estado_Orden (anula.h): the busy mark `Orden_En_Curso`
    // (Despachando), `Zoom_Modo`, `Puntero_Guardado` (Zoom_Cursor),
    // `Zoom_Ventana`, `Desplaza`, `Orbita_3D` (Orbita), `Pto_Cerca`
    // (Pto_Cerno), `Busqueda_En_Curso` (Buscando_Cercano), `Busqueda_Parar`
    // (Parar_Busqueda), `Foto_Orden` (Transformacion), `Tipo_Figura`
    // (Rectangulo), `Entrada_Dist_Ang` (Etapa_Tecleo), `Modo_Polirotura`
    // (Rotura_Crea), and the two-point flag `Dos_Puntos`
    // (Dos_Puntos_En_Curso). Above: `Etiqueta_Pendiente` is
    // Indicacion_Pendiente, `Dos_Ptos` is Dos_Puntos, `Tecleado_X`/`_Y` and
    // `Orden_X`/`_Y` are Punto_Tecleado_X/_Y, `Pto_Tecleado` is
    // Entrada_Tecleada, `Modo_Cercano` is Snap_Punto, `Ventana_Sel` is
    // Ventana_Pendiente.
    std::string Orden_Ultima;          // code of the last dispatcher call
    // A command refused by a failed "SEL" check, run again when the free
    // selection ends; kept apart so that keys run meanwhile do not replace it.
    std::string Orden_Pendiente;
    std::string Orden_Texto;           // log text of the command being run
    bool Usa_Seleccion = false;
    bool Pick_Bloques = false;
    bool Dibujando = false;            // the full redraw runs
    bool Dibujo_Abortar = false;       // a running redraw, search or preview is asked to stop
    bool Capas_Pendiente = false;
    bool Crear_Puntos = false;
    bool Pol_Secuencial = false;
    std::int16_t Ver_Datos_Pol = 1;    // 1: the length and angle read-out is off
    bool Modo_Orto = false, Modo_Forzar = false, Cercano_Menu = false, Modo_Texto = false;
    double Paso_Forzar = 5;
    bool Seleccion_Libre = false;
    std::int32_t Pol_Señalada = 0, Pol_Pulsada = 0, Pol_Resaltada = 0, Pol_Cercana = 0,
                 Pol_Encontrada = 0, Pol_Elegida = 0;
    std::int32_t Pol_Permuta = 0;      // the polyline F5 chose, which F7 accepts (0: none since the hover)
    float Puntero_X = 0, Puntero_Y = 0;  // the pointer's last pixel on the drawing area
    std::vector<std::int32_t> Pols_Cerca, Ptos_Cerca;  // from element 1
    std::int32_t Pols_Cerca_N = 0, Pols_Cerca_i = 0, Ptos_Cerca_N = 0, Ptos_Cerca_i = 0;
    std::int32_t Tri_Cercano = -1, Tex_Cercano = 0;
    // The drawing (its index in the store) that Pol_Cercana and Tri_Cercano
    // were found in; -1 before the first pointer move.
    std::int32_t Dibujo_Cercanos = -1;
    std::int32_t Vertice_Sel_Cercano = 0, Pto_Sel_Cercano = 0;
    std::int32_t Info_Punto = -2;
    bool Info_Visible = false;
    double Ventana_X1 = 0, Ventana_Y1 = 0, Ventana_X2 = 0, Ventana_Y2 = 0;
    bool Sel_Copiada = false;
    bool Orbita_Arrastre = false, Redibujo_3D_Pendiente = false;
    float Orbita_Ultimo_X = 0, Orbita_Ultimo_Y = 0;
    double Tiempo_Dibujo = 0;
    std::int32_t Contador_Dibujos = 10;
    float Raton_Ultimo_X = -1000.07f, Raton_Ultimo_Y = -1000.07f;
    double Previa_Ultimo_X = 0, Previa_Ultimo_Y = 0;
    double Ultimo_Mundo_X = 0, Ultimo_Mundo_Y = 0;
    bool Raton_En_Menu = false;
    bool Previa_Ocupada = false;
    std::int32_t Pto_Mover = 0;
    std::string Etiqueta_Caption;      // what labInforma shows (the hint)
    bool Bloque_De_Fichero = false;
    std::int32_t Ordenes_Sesion = 0;   // dispatcher calls since start-up (Numero_Ordenes)
    std::int32_t Puntos_Maximos = 0;
};

Estado_Interaccion& interaccion();
void Interaccion_Reinicia();

// The dynamic input switched off by a command that places its own points
// (the dimensions): the window's icon and boxes follow at once.
void Entrada_Dinamica_Apaga();

}  // namespace vlm::ordenes
