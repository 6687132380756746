#pragma once
// The block commands of the main window: inserting a block of the project
// (9251), a sheet format of the program's "Formatos DIM" (9254) or a block
// of the program's library "Bloques/En Planta" (9255) or "Bloques/En
// Alzado" (9263); another plan drawing laid over the current one (9252);
// the name and base point of a block drawing (9253 in a block drawing,
// 9262 with the mouse); editing (9253 elsewhere), moving (9256) and
// deleting (9257) one inserted block, and deleting them all (9261).
//
// An insertion hands over to the engine's step "InsertaBloque": the code
// the new point takes, the block drawing's index, scale and rotation are
// kept here until the click or the cancel.
#include <cstdint>
#include <string>

struct t_Insercion_Pendiente {
    std::string Codigo;       // the code of the insertion point
    std::int32_t Indice = 0;  // the block drawing in the store
    double Giro = 0, Escala = 1;
    bool Añadido = false;     // the command appended the drawing: the cancel drops it
};
extern t_Insercion_Pendiente Insercion_Pendiente;

void Bloque_Inserta_Proyecto();
void Bloque_Referencia_Dibujo();
void Propiedades_Insertar();
void Bloque_Inserta_Formato();
void Bloque_Importa(bool alzado);
void Bloques_Eliminar();

// Clicks of the steps "Insertar_Edita", "MoverBloque", "EliminaBloque",
// "PuntoInseccion"; the mouse move of the first three marks the block
// point under the pointer.
void Insertar_Editar(double x, double y, bool& redibuja);
void Pto_cercano_Bloque_Mueve(double x, double y);
void Bloque_Elimina_Uno(double x, double y);
void Bloque_Punto_Base(double x, double y);
std::int32_t Pto_cercano_Bloque(double x, double y);

namespace vlm::ordenes {
// Registers the commands and their steps; once, by the composition root.
void Instala_Ordenes_Bloques();
}  // namespace vlm::ordenes
