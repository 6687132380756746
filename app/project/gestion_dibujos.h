#pragma once
// The drawings of the project as the main window manages them: adding a
// drawing of a kind, switching the current drawing, the drawing tree's
// events and popup menu, deleting, duplicating, renaming, sorting, the
// drawings editor, the example projects and the checks every redraw runs.
// Qt-free: the tree panel (app/core/model_ui) calls these.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "app/core/model/arbol_panel.h"
#include "app/core/model/estado.h"

namespace vlm {

// One drawing kind with what adding one takes.
struct Clase_Dibujo {
    std::string_view clase;     // CLASE text
    std::string_view operacion; // add operation of the main window
    std::int32_t orden;         // command code
    std::string_view menu;      // item of the tree's "Crear" submenu
    std::string_view texto_menu;
    std::string_view prefijo;   // new name: prefix + count
    std::string_view error;     // start of the error report
};
// PLANTA, LONGITUDINAL, PERFIL, SECCION, PLANOS, BLOQUE, OTROS.
extern const std::array<Clase_Dibujo, 7> Clases_Dibujo;
// Class text of a numeric kind code 0..5 (no code for BLOQUE); empty otherwise.
std::string Clase_de_Codigo(std::int32_t codigo);
// Records 1..N whose class equals `clase`, case ignored.
std::int32_t Dibujos_Cuenta_Nombre(const std::string& clase);
// Appends an empty drawing of kind k (position in Clases_Dibujo) and makes it
// current: the seven add operations.
void Dibujo_Añade_de_Clase(std::size_t k);

// Row lists of the drawings editor (parallel, index 0 unused).
struct Lista_Dibujos {
    std::int32_t n = 0;
    std::vector<std::string> nombres, clases;
    std::vector<std::int32_t> puntos, polilineas, triangulos, textos, reserva, ordenes;
};
// The list Editod_Dibujos hands to the editor.
Lista_Dibujos Lista_para_Editor();
// The drawings editor window (c_dibujos1): edits the list in place, true
// when accepted (A_vale). Unset: cancelled.
std::function<bool(Lista_Dibujos&)>& Editor_Dibujos();

// The tree panel's actions bound to the operations below.
Acciones_Arbol Acciones_Arbol_Proyecto();

// The example files by command number (8111..8122); empty when none.
std::string Ejemplo_Fichero(std::int32_t orden);

}  // namespace vlm

// Kinds and adding drawings.
void Añadir_Planta_Velmora();
void Añade_LONGITUDINAL_Velmora();
void Añade_PERFIL_Velmora();
void Añade_SECCION_Velmora();
void Añade_PLANOS_Velmora();
void Añade_BLOQUES_Velmora();
void Añade_OTROS_Velmora();
void Dibujo_Añade_Tipo(std::int32_t tipo1, const std::string& nombre1, std::int32_t tipo, const std::string& nombre);
void Dibujo_Añade_Clase(std::int32_t tipo, const std::string& nombre);
void Dibujo_Pon_Registro(std::int32_t indice, const u_Velmora1& registro);
void Dibujo_Uno_Pon(const u_Velmora1& registro);
void M_Añade_Longitudinal(const std::string& nombre);
void M_Elige_Tipo(std::string& tipo);
void Inicia_Dibujo_Vacio(bool conservar_capas);
void Inicia_Fichero_Vacio(bool conservar_capas);

// Switching.
void M_Dibujo(const std::string& codigo, std::int32_t indice);
void M_Dibujo_Salta(const std::string& codigo, std::int32_t indice);
// After a listing: the document it wrote (new, or an existing one of the
// same name, replaced) is shown; `antes` and `actual` are the drawing count
// and the current drawing before it. False when it left no document current.
bool Muestra_Documento_de_Listado(std::int32_t antes, std::int32_t actual);
void Dibujo_Salta_Clave(const std::string& texto);

// The tree's events: a node clicked, a key pressed on the selected node
// (hijos: its number of children).
void TreeView1_NodeClick(const std::string& clave);
void TreeView1_KeyDown(std::int32_t tecla, const std::string& clave, std::int32_t hijos);

// Deleting, duplicating, renaming, exporting.
void Dibujo_Elimina(std::int32_t indice);
// The ticked nodes' keys.
void Dibujos_Elimina_Marcados(const std::vector<std::string>& claves);
void Arb_Duplicar(const std::string& Tocado);
void Arb_CambiarNombre(const std::string& Tocado);
void Arb_Exportar(const std::string& Tocado);
void Cambiar_nombre(bool& cancelado);

// Sorting and the drawings editor.
void Ordena_Dibujos();
void Editod_Dibujos(std::int16_t& sin_uso);

// Example projects.
void Ejemplo_Abre(std::int32_t orden);
void Ejemplo_Lee(const std::string& fichero);
// The links window at the end of start-up and command 1399: only with an
// empty command line or "w2"; opens the work file chosen there, or the
// command finder for "F12".
void Ejemplos(const std::string& linea_ordenes);
// Command 4213: the news document of the program folder, result not looked at.
void Novedades_Abre();


// Checks of every redraw.
extern std::int32_t Bloques_Numero;
extern std::int32_t Pol_Vertices_Total;
void Comprueba_Ali();
void Numero_Bloques();
// Also returns the text of LabPol.
std::string Pol_Numero_Vertices();

namespace vlm {
// The drawing store's services: the new project's empty drawing, the drawing
// chooser, the layer list refresh and the drop of an appended block drawing.
void Instala_Gestion_Dibujos();
}  // namespace vlm
