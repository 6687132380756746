#pragma once
// The start of an interactive command (Iniciar: cancel what ran, check the
// entities it needs, the hint, the step name, the pick mode), the common
// start of polyline construction, the context menu's "Cancelar", the shared
// step endings of the step tables, and the engine's share of the cancel.
#include <cstdint>
#include <string>

// cancelado comes back -1 when the start failed and is untouched otherwise.
// A failed "SEL" check starts the free selection; the command is kept as the
// pending command that the end of that selection runs again.
void Iniciar(const std::string& filtro, const std::string& nombre, const std::string& pick, std::int16_t& cancelado,
             std::int16_t usa_seleccion, std::string primera, const std::string& segunda);
void Polilinea_Crear_Inicia();
void mn_Raton1_Cancelar_Click();
// Small entries beside the start.
void Cad_pol_pegar_Inicia();                // a polyline pasted from the CAD program: pick it
void Limpiar_3D_Ejecuta();                  // the 3D clean-up with its three flags 0
void Pol_Quita_punto(double X, double Y);   // the vertex nearest to the position leaves its polylines

// Step endings (the step tables call them).
void Orden_Termina();    // light end: hint hidden, two-point input off, no command
void Informa_Borra();    // hint emptied, two-point input off, band fresh, no window selection
void Deshacer_Simple();  // an undo level
void Cadena_Fin();       // the second point becomes the first of the next pair, no command

namespace vlm::ordenes {
// The engine's share of Orden_Anula (installed into the command service).
void Anula_Interaccion(int caso, bool conserva);
// The command the end of a free selection runs: the pending one, else the last.
std::string Orden_A_Repetir();
}  // namespace vlm::ordenes
