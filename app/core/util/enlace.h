#pragma once
// What the common utilities read of the rest of the main program, given to
// them at start-up. The utilities sit below the drawing model and the main
// window, so they take the current drawing's parts and the window's values
// through this link instead of including those modules. Until a member is
// set it is empty: routines that need it report an error (helpers of the
// drawing) or skip the step (the error report).
#include <cstdint>
#include <functional>
#include <string>

#include "types/records.h"

class QWidget;

namespace vlm {

// The current drawing and the view, for the helpers that work on it.
struct EnlaceDibujo {
    u_Puntos* puntos = nullptr;         // Dibujo_Actual.Pt
    u_Conexiones* polilineas = nullptr; // Dibujo_Actual.Cn
    u_Capas* capas = nullptr;           // Dibujo_Actual.Cp
    std::string* marcas = nullptr;      // Marcas_Limpieza: eight "0"/"1"
    std::function<double()> EE;         // metres per screen pixel of the view
    std::function<std::int32_t()> capa_actual;  // the current layer
    // The appenders of the entity operations.
    std::function<void(const std::string& nombre, double X, double Y, double Z, const std::string& codigo,
                       std::int32_t capa)>
        Punto_crea;
    std::function<void(std::int32_t n)> crea_Pol;
    // The view: full redraw, and a line drawn at once (world coordinates,
    // colour as red + 256 green + 65536 blue).
    std::function<void()> Dibuja_Entidades;
    std::function<void(double X1, double Y1, double X2, double Y2, std::int32_t color)> Linea_Pinta_2P;
};
EnlaceDibujo& enlace_dibujo();

// What the error report reads of the drawings store and the main window.
struct EstadoPrograma {
    bool almacen_dimensionado = false;  // Dibujos.D has elements
    std::int32_t N = 0;                 // Dibujos.N
    std::int32_t ubound_D = -1;         // upper bound of Dibujos.D
    std::int32_t a = 0;                 // current drawing
    std::string nombre_actual;          // Dibujos.D(a).Nombre
    std::string titulo_ventana;         // caption of the main window
    std::string etiqueta_version;       // caption of LabVersion
};
// Set by the main window at start-up; unset, the report leaves these out.
void set_proveedor_estado(std::function<EstadoPrograma()> proveedor);
EstadoPrograma estado_programa();  // empty values when there is no provider

// The main window's other hooks used by the helpers.
struct EnlaceVentanas {
    QWidget* ventana_principal = nullptr;  // F_vlm
    QWidget* area_dibujo = nullptr;        // draw
    // The forms library's notice windows (Compativilidad, Novedades).
    std::function<void()> Compativilidad, Novedades;
    // Lets pending window messages be processed (the program's DoEvents).
    std::function<void()> DoEvents;
    // Cursor position in twips of the screen; unset: the desktop's cursor.
    std::function<void(double& x, double& y)> cursor_twips;
};
EnlaceVentanas& enlace_ventanas();

// The edition label, "2026" (Edicion_Texto of the main window).
std::string Edicion();
void set_Edicion(std::string e);

}  // namespace vlm
