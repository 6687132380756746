#pragma once
// Block codes and block insertions. A point whose code begins with "**"
// inserts the drawing named in the code ("**" name ["/" scale ["/"
// rotation]], cut at its first ","), "***" marks a sheet-format block and
// "##" name shows another drawing at its own coordinates. The dialogs build
// the codes the insert commands use; Bloq_pinta paints the insertion buffer
// (Dibujo_Bloque) after making its pending scale and rotation (Insercion
// .Escala and .Rotacion) real; the painters add the insertion offset
// (Insercion.X, .Y) to everything they paint, triangles included.
#include <cstdint>
#include <string>

#include "platform/gdi/gdi.h"

// Splits a "**" code (the caller's text is cut at its first ","): name,
// rotation in grads (0 when missing), scale (1 when missing or not positive).
// An empty code leaves the name as it was.
void Bloque_Codigo_Lee(std::string& codigo, std::string& nombre, double& rotacion, double& escala);
// Index of the first drawing 1..N of that exact name that is not "DATOS1"; 0 when none.
std::int32_t Dibujo_Datos_Busca(const std::string& nombre);
// The scale and rotation part of a code: "/" scale when the scale is not 1,
// "/" rotation when it is not 0 (after an empty scale field), two decimals.
std::string Bloque_Sufijo(double escala, double rotacion);

// "Insertar Bloque:": the complete code of a block of the project; "" when
// abandoned, unchanged when refused.
void Propiedades_Bloque(std::string& codigo);
// "Importar Bloques en Planta:" / "... en Alzado:": the block's name from the
// library file's path and the suffix of its code; name "" when abandoned.
void Propiedades_Bloque_Importar(std::string& nombre, const std::string& ruta, std::string& sufijo, bool alzado,
                                 std::int32_t no_usado = 0);
// "Insertar referencia a dibujo como bloque:": the chosen plan drawing.
void Inserta_Bloque_referencia(std::string& nombre);

// Pending flag of the triangle painter's per-triangle table.
extern bool Triangulos_Tabla_Vieja;
// The drawing shown over the current one (0 when none).
extern std::int32_t Dibujo_Superpuesto_Indice;

// Paints the buffer about (X0, Y0) in the colour; hoja: a sheet-format block
// whose panels hide what lies under them.
void Bloq_pinta(vlm::platform::Superficie& caja, double X0, double Y0, double Z0, std::int32_t color, bool hoja);
void Bloque_Escalar(double X0, double Y0, double no_usado = 0);
void Bloque_Girar(double X0, double Y0, double no_usado = 0);
void Dibuja_Tex_Bloq(vlm::platform::Superficie& caja, bool hoja);
