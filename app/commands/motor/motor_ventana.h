#pragma once
// What the command engine asks of the main window, the drawing view and the
// subsystems whose commands it starts: one hook each. The main window and
// the view fill them at start-up; an empty hook does the least sound thing
// (nothing shown, nothing asked), so the engine runs headless in tests.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace vlm::ordenes {

// One entry of the drawing area's context menu as the engine builds it
// before every show; the window only draws it.
struct Entrada_Menu {
    std::string nombre;   // the entry's design name ("mn_repetir_orden")
    std::string caption;
    bool visible = true;
    bool enabled = true;
    bool checked = false;
    bool separador = false;
};
using Menu_Modelo = std::vector<Entrada_Menu>;

struct Fachada_Motor {
    // The central error report (message, source, alternative source);
    // default Error_Informe with the three flags 0.
    std::function<void(const std::string&, const std::string&, const std::string&)> Informe_Error;
    // ---- Main window ----
    std::function<void(const std::string&)> Panel_Dato;  // status panel "Dato"
    std::function<void()> Tiempoo;                        // usage statistics written
    std::function<void()> Puntero_Pantalla_Defecto;       // screen pointer back to the default
    std::function<bool()> Caja_Visible;                   // the command box txtSts is shown
    std::function<void()> Caja_Foco;                      // focus to txtSts
    std::function<void()> Foco_Area;                      // focus to the drawing area
    std::function<void()> Recursos;                       // help and resources window (F1)
    std::function<void()> Registro_Borra_Abre;            // settings deletion dialog (Ctrl+F12)
    std::function<bool()> Auto_Scroll;                    // chkMover ticked
    std::function<void(bool)> Auto_Scroll_Pon;            // chkMover set
    std::function<void()> Auto_Scroll_Arranca;            // TimerXY on, pointer's screen position kept
    std::function<void(const std::string&)> Lateral_Actualiza;  // side panel refresh
    std::function<void()> Sugerencia;                     // tip-of-the-day window
    std::function<void()> Capas_Actualiza;                // CAPAS_ACTUALIZA: the layer list refreshed
    std::function<void(bool)> Menu_Bloquear;              // menu bar control's Bloquear1
    std::function<void(int, const std::string&)> Etiqueta; // LabXYZ(i)
    // ---- The hint beside the pointer ----
    std::function<void(bool)> Pista_Visible;   // labInforma, picImagen, Shape1 shown or hidden
    std::function<void()> Pista_Oculta_Todo;   // labInforma emptied and hidden, picImagen hidden
    std::function<void()> Paneles_Oculta;      // Fratool and FraInf hidden, timerInf stopped
    std::function<void()> Informacion_Oculta;  // FraInf hidden, timerInf stopped
    std::function<void(float, float)> Informa_Coloca;  // the tip moved beside the pointer
    // ---- Pointers and pick modes of the drawing area ----
    std::function<void()> Puntero_Ayuda;       // arrow with question mark
    std::function<void()> Cursor_Pol_Pon;      // polyline pick mode
    std::function<void()> Cercano_Pon;         // point pick mode
    std::function<void()> Cursor_Cruz_Pon;     // text pick mode
    std::function<void(bool)> Cercano_Activa;  // nearest-point snap on or off (status panel, menu check)
    std::function<void(std::int32_t)> Puntero_Area;  // the drawing area's pointer (saved value)
    std::function<void(std::int32_t cur)> Puntero_Mano_Repon;  // pointer kept when the hand tool started
    std::function<void()> Puntero_Agarre;       // the grabbing hand of a pan drag
    std::function<std::int32_t()> Puntero_Actual;  // pointer shape of the drawing area
    std::function<void(bool)> Cruz_Oculta;      // cross-hair hidden (true) or free
    std::function<void(float, float)> Cursor_Ver;  // cross-hair centred on a pixel
    // ---- The view ----
    std::function<void()> Dibuja;              // the full redraw (default: the view service's)
    std::function<void(int)> Zoom_dibuja;      // 1 zoom in, 0 zoom out (factor 1.5)
    std::function<void(float, float, std::int32_t)> Zoom_por;  // click zoom at a pixel
    std::function<void(float, float)> Zoom_Ventana_Clic;       // zoom window tool: a click
    std::function<void(float, float)> Zoom_Ventana_Goma;       // its rubber rectangle
    std::function<bool()> Zoom_Esquina;        // its first corner was given
    std::function<void()> Zoom_Extensiones;    // F2 (default: the view service's)
    std::function<void()> DRAW_DESPLAZA;       // the pan ends: the view shifts by the drag
    std::function<void()> Pan_Arranca;         // the box keeps its offset to the pointer (drag start)
    std::function<void()> Pan_Mueve;           // the box follows the pointer
    std::function<std::int32_t(double, double)> Pto_Cercano;  // nearest point within tolerance, 0 none
    std::function<std::int32_t(double, double)> Texto_cercano;
    std::function<void(std::int32_t, int, int)> Polilinea_Señala;  // polyline marked (XOR)
    // The polyline within 3 pixels of (X, Y): N (0 none), K its segment's first vertex; marks it.
    std::function<void(double&, double&, std::int32_t&, std::int32_t&)> Polilinea_cercana;
    std::function<void(double, double, double, double)> Ventana_Dibuja;  // window rectangle shaPol
    std::function<void()> Ventana_Oculta;      // shaPol hidden
    std::function<bool()> Marca_Pol_Visible;   // shpPol shown
    std::function<bool()> Cercano_Seleccionado;  // shpCercano marks a selected point (border 255)
    std::function<void()> Cercano_Oculta;      // shpCercano hidden
    std::function<void(double, double, std::int32_t)> Propiedades_Rapidas;  // hover properties, LabXYZ(0)
    // ---- The 3D view ----
    std::function<void(int)> Vision3D_Conmuta;
    std::function<void()> En3d_Pon;
    std::function<void()> Dibuja3D;
    std::function<void(bool)> Lupa_Visible;     // SapeLupa
    std::function<void()> Indicador_3D_Coloca;
    std::function<void(float, float)> Orbita_Inicia;  // drag start: pointer and view angles kept
    std::function<void(float, float)> Orbita_Mueve;
    // ---- Selection and entity panels ----
    std::function<void()> Seleccion_Inicia;     // free selection
    std::function<void(std::int32_t)> Sel_Pol_Añade;
    std::function<void(const std::string&)> Sel_Ventana;
    std::function<void()> Sel_Marcas;           // Sel_punt_señala and Sel_Pol_señala
    std::function<void()> Seleccionar_todo;
    std::function<void()> Editor_puntos_Sel;
    std::function<void(int, int, int, int, int)> Sel_elimina;
    std::function<void(std::int32_t)> Pol_Propiedades_y_Dibuja;
    std::function<void(std::int32_t, std::int32_t)> Punto_Informa;  // point quick information, count
    std::function<void(std::int32_t)> Informa_Poli;
    std::function<bool()> Sel_en_Disco_Hay;
    // ---- Tools and workers of other subsystems ----
    std::function<std::int32_t()> Estado_Triangulacion;  // above 0 while a triangulation runs
    std::function<void()> Triangulacion_Abortar;         // asks whether to abort it
    std::function<void(bool)> Barra_Polcrea;   // polyline construction toolbar loaded and shown / closed
    std::function<bool()> Barra_Polcrea_Visible;
    std::function<void()> Barra_Perfil_Oculta;
    std::function<void()> Pto_cercano_Mover;   // grip move of the marked selected point
    std::function<void(double, double, double, double, int)> Dos_puntos_Goma;  // rubber line
    std::function<void(double, double)> Dos_puntos_Mueve;  // rubber band of the figure
    // Takes a point of the two-point input; -1 when it completed a pair.
    // Unset: the plain pair of Dos_Ptos.
    std::function<int(double, double)> Dos_puntos_inicia;
    std::function<void(double, double, int)> Puntos_crear;
    std::function<void(int)> Pol_Mover_Haz;
    // Rubber lines of the join, extend and triangle steps from points p, q to the pointer.
    std::function<void(std::int32_t&, std::int32_t&, double, double)> Pinta_dos_rectas;
    std::function<void(int, int, int)> Limpiar_3D;                 // coincident points merged
    std::function<void(std::int32_t)> Pol_Quita_Punto_y_Dibuja;   // a point leaves the polylines' vertices
    std::function<void()> Borra_Pol_y_Puntos_Inicia;
    std::function<void()> Arbol_de_Trabajo;
    std::function<void()> Dibujo_Ultimo_Quita;   // the temporary block drawing dropped
    std::function<void(const std::string&, std::int32_t)> M_Dibujo_Salta;
    std::function<void(std::int32_t, std::int16_t, double, double, std::int32_t, std::int32_t)> Clo_Peralte_Haz;
    std::function<void()> Clo_Peraltes_Pinta;
    std::function<void(std::int32_t, std::int32_t)> Clo_Ver_Ptos_Singul;
    std::function<void()> E57;
    std::function<void()> Buscador_Ordenes;
    std::function<void(int)> Capa_Actual_Pon_Si_Cero;  // context menu: layer 0 current becomes 1
    // The context menu shown; the chosen entry's name ("" none).
    std::function<std::string(const Menu_Modelo&)> Menu_Muestra;
    std::function<std::string()> Caja_Angulo, Caja_Distancia;  // txtAng, TxtDist texts
};

Fachada_Motor& fachada();
void Fachada_Reinicia();

}  // namespace vlm::ordenes
