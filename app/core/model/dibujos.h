#pragma once
// Creating, choosing and deleting the drawings of the project.
#include <cstdint>
#include <functional>
#include <string>

#include "app/core/model/estado.h"

// A new project of one plan drawing "Dibujo_1" (the current drawing is not
// cleared; the callers do that where they need it).
void M_inicia_fichero();
// Appends a record (or leaves the lone placeholder "*" to the caller) and
// makes it current.
void Crear(const std::string& clase, const std::string& nombre);
// a = N, then the current drawing is stored.
void Haz_en_Ultimo();
void M_Añade_planta(const std::string& nombre, bool conservar);
void M_crea_Plano();
void M_crea_Otro(const std::string& texto, const std::string& nombre);
void M_crea_Doc(const std::string& texto, const std::string& nombre);
// Stores the current drawing, then makes drawing n current.
void M_Dibujo_Pon(std::int32_t n, bool callado);
// Makes drawing n current without storing the current one.
bool Lee_Dibujo_N(std::int32_t n);
void Elige_Dibujo(std::int16_t& elegido, bool& añadir_mdt);
// Appends a copy of the record as the store's new last drawing; the current
// drawing and the current index stay as they are.
void M_añade_Fichero(const u_Velmora1& registro);
// Drops the store's last drawing (a block read from a file for an insertion
// given up); the current drawing stays current. Nothing with one drawing.
void Dibujo_Ultimo_Quita();
void Propiedades_Pol_a_copiar(std::int32_t n, std::string& eleccion);
// Deletes the drawing named by a tree key ("X" + index, or an index alone)
// or the drawings of a folder key ("PTL", "LON", "SEC", "PER" [+ axis],
// "BLF", "BLQ", "PLN", "OTR"). The current drawing is stored first.
void Eliminar_dibujo(const std::string& clave, std::int16_t nodo, bool sin_recarga, bool sin_redibujo);
// Removes the drawings `quita` picks, refused with the message under `titulo`
// when none would remain; a becomes the last remaining drawing (not loaded).
bool Dibujos_Elimina_Si(const std::function<bool(const u_Velmora1&)>& quita, const std::string& titulo);
// Deletes every drawing of a class (of one axis for "PERFIL").
void Eliminar_grupo_de_dibujo(const std::string& clase, std::int32_t eje);
// Files of a program sub-folder whose names contain the extension (capitals
// compared): the part of each name before the extension, or the full path.
void Lista_Ficheros_Carpeta(const std::string& subcarpeta, const std::string& extension, std::int32_t& n,
                            VArray<std::string>& nombres, bool rutas);
