#pragma once
// The four selection lists of the current drawing (Dibujo_Actual.Sel_Pun,
// Sel_Pol, Sel_Tex, Sel_Tri: count n and entries L(1..n)), the pick of one
// polyline into them, the vertex points of the selected polylines, the
// selection marks drawn over the view's picture and the hand-over to the
// properties panel. Qt-free; the panel is reached through Panel_Seleccion.
#include <cstdint>
#include <functional>
#include <vector>

#include "app/core/model/estado.h"
#include "platform/gdi/gdi.h"

namespace vlm::seleccion {

// What the selection asks of the properties panel.
struct Panel_Seleccion {
    std::function<void()> Mostrar;
    std::function<void()> Limpia;
};
Panel_Seleccion& panel();

// Counts of points, polylines and texts last handed to the panel, and the
// generation they belonged to: every selecting operation takes a new
// generation, so the panel follows a changed selection of equal counts.
struct t_Mostrado {
    std::int32_t Puntos = 0, Polilineas = 0, Textos = 0;
    std::uint64_t Generacion = 0;
};
t_Mostrado& Cuentas_Mostradas();
std::uint64_t Generacion_Seleccion();
void Seleccion_Cambia();  // a new generation
void Seleccion_Reinicia();  // tests: shown counts and generation back to 0

// Rebuilds list s from a mark table (index 0..n), ascending, without repeats.
void Lista_de_Marcas(t_Lista_Sel& s, const std::vector<char>& marcas);
// Rebuilds list s as the entities 1..n that toma takes, ascending, as a
// new generation; toma runs on the kept workers by ranges of a large n, so
// it must only read.
void Lista_de(t_Lista_Sel& s, std::int32_t n, const std::function<bool(std::int32_t)>& toma);
// Marks the entries 1..s.n of s that lie in 0..size-1 of the table; false
// when an entry lies outside it (the table's kind has fewer entities).
bool Marca_Lista(const t_Lista_Sel& s, std::vector<char>& marcas);

}  // namespace vlm::seleccion

// Adds Dibujo_Actual.Pol_Cursor to S_pol when no command runs and it is not
// there yet, draws the marks and adds its vertex points.
void Sel_Pol_Añade();
// The vertex points of every selected polyline into S_pun, which comes out
// ascending and free of repeats.
void Saca_S_pun_de_S_pol();
// The marks of each list on the view's picture (or on caja).
void Sel_Pol_señala(vlm::platform::Superficie* caja = nullptr);
void Sel_punt_señala(vlm::platform::Superficie* caja = nullptr);
void Sel_Tex_señala(vlm::platform::Superficie* caja = nullptr);
void Sel_Tri_senala(vlm::platform::Superficie* caja = nullptr);
// The marks of the points a window took (Ventana_Selecciona's a_marcar),
// as the window's point pass draws them (Marca_Puntos_Ventana).
void Sel_Marcas_Ventana(const std::vector<std::int32_t>& puntos);
// The four drawers in turn, each for a list that is not empty; `entre`,
// when given, runs before each drawer after the first.
void Seleccion_Dibuja(vlm::platform::Superficie* caja = nullptr, const std::function<void()>& entre = {});
// Mostrar of the panel when the counts or the generation changed; Limpia
// when no point, polyline or text is selected.
void MOSTRAR_PROPIEDADES();
// Half-size of a point mark for a point symbol size.
std::int32_t Lado_Marca_Punto(std::int32_t tamaño);
