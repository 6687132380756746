#pragma once
// The row model of the property-list dialogs (Vlm4_prop and its capture
// variant in Vlm4_Captura): row kinds, the row record and the answer value.
// Kept here, under both, so the dialog service can hand rows to a scripted
// answerer without either dialog library.
#include <cstdint>
#include <string>
#include <variant>

#include "types/varray.h"

// Row kinds. p9_PolCapt exists only in the capture list.
enum T_Propiedades : std::int32_t {
    p0_Texto__ = 0,
    p1_Colores = 1,
    p2_RutaFch = 2,
    p3_ListaPs = 3,
    p4_SiNo_10 = 4,
    p5_Encabez = 5,
    p6_EnteroP = 6,
    p7_ValorDc = 7,
    p8_ListaTx = 8,
    p9_PtoCapt = 9,
    p9_PolCapt = 10,
};

// Published with the row kinds; nothing uses it.
enum MultiPropDialogConstants : std::int32_t {
    mdSimpleText = 0,
    mdColor = 1,
    mdTextChoose = 2,
    mdCombo = 2,
};

struct T_FilaProp {
    std::int16_t Tipo = 0;
    std::string Label;
    std::string Text;
    std::int16_t AskFor = 0;       // p2_RutaFch: 0 picture file, 1 font
    std::int32_t Color = 0;        // screen colour, red in the low byte
    VArray<std::string> Items;     // choices 1..NItems, element 0 empty
    std::int32_t NItems = 0;
    std::int32_t ItemDefecto = 0;  // 1-based, 0 none
    bool Enabled = false;
    std::int32_t ItemElegido = 0;  // 1-based, 0 none
    bool TextLock = false;
    std::int16_t Decimales = 0;
    // A number the caller cannot go without (in a text, whole or decimal
    // row): the window's "Aceptar" refuses it empty or not a number read
    // whole, naming the row, whether or not it was edited.
    bool Numero_Necesario = false;
};

// Rows numbered from 1; element 0 is present and never shown.
using Filas_Prop = VArray<T_FilaProp>;

// A value handed to or returned by the dialogs: empty, a text, a number or a
// truth value.
using Variante = std::variant<std::monostate, std::string, double, std::int32_t, std::int16_t, bool>;

namespace vlm {

// The value's text: numbers with "." (vlm::texto_de), truth values
// "True"/"False", empty for the empty value.
std::string texto_de_variante(const Variante& v);
// Numbers as they are, texts read with S_Val, True -1, empty 0.
double numero_de_variante(const Variante& v);
bool es_numero(const Variante& v);

// What loading the window does to the rows before showing them: a list
// row's default choice becomes its chosen one when it is among the choices.
// Scripted answerers call it too, so reading back behaves as after a real
// showing.
void prepara_filas_al_cargar(Filas_Prop& filas, std::int32_t nfilas);

// Row n of a list of nfilas rows (0 is the empty row once a row exists);
// any other number throws std::out_of_range ("Subscript out of range").
T_FilaProp& fila_prop(Filas_Prop& filas, std::int32_t nfilas, std::int32_t n);
// Appends a choice to a list row.
void anade_item(T_FilaProp& f, const std::string& valor);
// Default choice: Item, or 1 for 0.
void defecto_item(T_FilaProp& f, std::int32_t item);
// Default choice by text (exact); 1 when none matches.
void defecto_texto(T_FilaProp& f, const std::string& texto);

// Text of a capture row after a pick: the point's digits, and from drawing 2
// on, padded to 8 characters, "D" and the drawing number.
std::string texto_de_captura(std::int32_t punto, std::int16_t ndib);

}  // namespace vlm
