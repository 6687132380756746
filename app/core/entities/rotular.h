#pragma once
// Texts, elevation labels and dimensions placed with the mouse: the two
// dialogs that set the pending text, height, font and background, the
// previews drawn under the mouse over the saved copy of the view (text slot
// 0 of TeX), and the creators called on each click. The drag points P1 and
// P2 are those of the command engine (Raton_Estado).
#include <cstdint>
#include <string>

#include "types/varray.h"

// Label state, kept for the whole run.
struct t_Rotulo {
    std::string Texto;                 // pending text
    double Altura = 0;                 // pending height; 0 keeps the command from starting
    std::int32_t Altura_Recordada = 2000;  // thousandths, as in "Altura textos D"
    std::string Fuente;                // pending font
    std::int16_t Fondo = 0;            // 1: opaque background
    std::int32_t Texto_Picado = 0;     // text a text-editing command works on; -1 or 0 none
};
extern t_Rotulo Rotulo;

// The font list 1..116 ("fuentes_.txt", read by the main window at start-up).
extern VArray<std::string> Fuentes_Nombres;

// The text dialog: fijo -1 "Crear un texto:", else "Crear un texto
// dinámico:". Errors: "Rotular Datos - Error nº ".
void Rotular_Datos(std::int16_t fijo);
// The dimension dialog for kind letter "H", "V", "G", "C", "E" or "A".
void Rotular_Datos_Cota(const std::string& letra);
// The fixed text at a clicked point; the command ends. Errors:
// "Rotular crea- Error nº ".
void Rotular_crea(double X, double Y);
// "   Z=" + the terrain height at the point (Tipo "21", X3 the height);
// nothing outside the terrain model. The command goes on.
void Rotular_crea_Z_MDT(double X, double Y);
// Dynamic text spanning P1-P2; nothing for a zero drag or an empty text.
void Rotular_Previo_Texto();
void Rotular_Crea_Texto();
// Dimension of the slot's kind for P1-P2; nothing for a zero measure.
void Rotular_Previo_Cota();
void Rotular_Crea_Cota();
// The view into the saved image, and back (erasing every preview).
void Vista_Guarda_Imagen();
void Vista_Repon_Imagen();
