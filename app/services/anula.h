#pragma once
// The one reset of the interactive command engine (Orden_Anula) and its two
// small helpers: the cross-hair lines and the mouse's screen position.
// Qt-free; the controls over the drawing area are reached through
// Ventana_Orden, which the main window implements.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "types/records.h"

// Interaction state of the command engine that the cancel resets. The
// engine keeps it here so that the reset and the engine read one copy.
struct t_Estado_Orden {
    // Phase 1.
    bool Redibujo_Bloqueado = false;   // batch operations over every drawing
    bool Solido_Hecho = false;
    bool Rayo_Vertice = false;         // ray mark of a picked vertex, repeated by the redraw
    bool Bloque_En_Cursor = false;     // block-insertion preview
    bool Buscando_Cercano = false;     // a nearest-point search runs
    bool Punto_Tecleado = false;       // a typed point is pending
    std::vector<double> Curva_Vertical[3];   // vertical-curve working table
    double Curva_Vertical_n = 0;
    double Parar_Busqueda = 0;         // 1 stops a running nearest-entity search
    std::int32_t Pol_Perfil_Rapido = 0;
    bool Despachando = false;          // a command is being dispatched
    bool Orbita = false;
    bool Perfil_Rapido_Dentro = false;
    std::string Transformacion;        // "F_Gira", "F_EscalaX", ...
    std::int32_t Punto_Moviendo = 0;
    bool Seleccion_Ventana = false;
    bool Cruz_Situando = false;
    // Phase 2: zoom mode of the drawing area (1 "amplia", 2 "zoom+-").
    std::int32_t Zoom_Modo = 0;
    std::int32_t Zoom_Cursor = 0;      // pointer saved when the mode started
    // Phase 3.
    bool Redibujando = false;
    bool Sobre_Seleccion = false;
    bool Zoom_Ventana = false;
    std::string Rectangulo;            // name of the rectangle pick
    bool Dos_Puntos_En_Curso = false;
    std::int32_t Etapa_Tecleo = 0;     // typed distance/angle entry stage
    std::int32_t Pol_Construye_Modo = 0;
    std::int32_t Etapas[4] = {0, 0, 0, 0};  // stage counters of multi-point picks
    std::string Modo_Union;
    std::int32_t Pol_Construida = 0;
    std::string Rotura_Crea;
    std::int32_t Arco_Pol = 0;
    std::int32_t Pol_Seleccion = 0;
    bool Vista_Movida = false;
    std::string Orden_Texto;           // prompt of the running command
    std::int32_t Mueve_Etapa = 0, Mueve_Entidad = 0, Mueve_Tipo = 0;
    std::string Orden_Nombre;          // running interactive command (its step state)
    T_Desplaza Desplaza;
    T_Dos_Puntos Dos_Puntos;
    T_Pto_Cerno Pto_Cerno;
    // Text slot 0 of the drawing as the running interactive command found
    // it: a command draws its preview there (a dimension's kind and
    // corners), and its end puts the slot back, so no preview stays in the
    // drawing that is saved.
    std::optional<T_Texto> Texto_Cero;
    std::int32_t Texto_Cero_Dibujo = 0;
};
extern t_Estado_Orden Estado_Orden;
// The cross-hair lines LineH/LineV shown ("Cursor activado " preference).
extern bool Cursor_Activado;

namespace vlm {

// The controls the cancel hides and restores (main window). Every call
// defaults to doing nothing.
class Ventana_Orden {
public:
    virtual ~Ventana_Orden() = default;
    virtual void Puntero_Pantalla_Defecto() {}
    virtual void Puntero_Area(std::int32_t /*puntero*/) {}  // Area_Dibujo.MousePointer
    // line2P, lineTri(0..8), labTxt, LinC(0..2), ShpC(0..1) hidden.
    virtual void Marcas_Oculta() {}
    virtual void Foco() {}
    // Hand pan ends: pointer cur, icon cPrecise, Area_Dibujo at 20, 20 in
    // fradraw (width - 20, height - 20 - HScroll1 height), twips.
    virtual void Pan_Termina(std::int32_t /*cur*/) {}
    virtual void Cercano_Oculta() {}      // shpCercano hidden, transparent; LabXYZ(3) emptied
    virtual void Cajas_Tecleo_Oculta() {} // TxtDist, txtAng hidden at left -10000, &H80000003
    virtual void Teclas_Previas(bool) {}  // KeyPreview
    virtual void Pol_Marca_Oculta() {}    // shpPol
    virtual void Cruz(bool) {}            // LineH, LineV visible
    virtual void Punteros_Defecto() {}    // screen, main window, Area_Dibujo
    virtual void Mover_Desmarca() {}      // chkMover unticked
    virtual void Informa_Oculta() {}      // labInforma emptied, imgIcon, Shape1, picImagen hidden
    virtual void Caja_Ordenes_Oculta() {} // picSts
    virtual std::int32_t Raton_X() { return 0; }  // screen pixels
    virtual std::int32_t Raton_Y() { return 0; }
};
Ventana_Orden* set_ventana_orden(Ventana_Orden* w);

// The cancel's state back to start (tests).
void Orden_Reinicia();

}  // namespace vlm

// Resets the interactive state; conserva_seleccion 0 also cancels the
// selection. Never reports: a failing step is skipped. While a loop runs
// below (vlm::Bucle_En_Curso) its busy state is left alone.
void Orden_Anula(std::int16_t conserva_seleccion);
void Cursor(bool visible);
std::int32_t Raton_Pos_X();
std::int32_t Raton_Pos_Y();
