#pragma once
// Interaction state used by the drawing-store commands, the project tree,
// block drawing, drag previews, the layer list and the importers, and the
// basic entity operations they use when the entity appenders are not
// installed (append a point, create a layer, nothing drawn), so every
// routine runs headless and in tests.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "app/core/model/estado.h"
#include "platform/gdi/gdi.h"

// Mouse step state of the command engine (the drag and entity move).
struct t_Raton_Estado {
    double P1x = 0, P1y = 0;  // drag start, world
    double P2x = 0, P2y = 0;  // current pointer, world
    std::int32_t Punto_Picado = 0;
    std::int32_t Triangulos_Afectados = 0;
    std::int32_t Polis_Afectadas[2] = {0, 0};
    std::int32_t Punto_Moviendo = 0;
    std::int32_t Punto_Movido_Ultimo = 0;
};

// Insertion state shared with the block painter.
struct t_Insercion {
    double X = 0, Y = 0;          // insertion offset (also the drag vector)
    double Escala = 1;            // pending scale, 1 = none
    double Rotacion = 0;          // pending rotation, grads, 0 = none
};

// Display state of the view that the drag repaint reads.
struct t_Vista_Estado {
    std::int32_t Curvado_Color = 0;    // coloured-contour state
    std::int32_t Curvado_Rapido = 0;   // fast-contour state
    std::int32_t Triangulos_Lineas = 0;  // wireframe switch
    std::int32_t Flechas = 0;          // slope arrows shown
    bool Bloques_Suprimidos = false;   // PDF output: around one general redraw
    bool Imagen_Caducada = false;      // saved view image stale (zoom/pan)
    // Sheet frame recorded by the PDF output.
    std::string Marco_Nombre;
    std::int32_t Marco_Punto = 0;
    std::string Marco_Modo;            // "C": sheet mode
    std::int32_t Capa_Aplicada = 0;    // layer last applied from the list
    std::int32_t Color_Texto_Interfaz = 8388608;
    bool Perfil_Contraido = false;      // profile drawings contracted (annotation band)
    bool Compensacion_En_Curso = false; // earthworks balance running: fits without redrawing
};

// One attribute point of the loaded block.
struct t_Atributo {
    double X = 0, Y = 0, Xr = 0, Yr = 0;
    std::string Codigo;
};

// Per-layer counts: points, polylines, texts.
struct t_Cuenta_Capa {
    std::int32_t Puntos = 0, Polis = 0, Textos = 0;
};

extern t_Raton_Estado Raton_Estado;
extern t_Insercion Insercion;
extern t_Vista_Estado Vista_Estado;
extern std::int32_t Atributos_n;
extern VArray<t_Atributo> Atributos;        // 1..Atributos_n
extern VArray<t_Cuenta_Capa> Cuentas_Capas;  // 0..nocap
extern std::int32_t Eje_Actual;              // current axis of the linear works
// The axis the linear-work commands act on: none chosen yet means axis 1.
inline std::int32_t Eje_De_Trabajo() { return Eje_Actual == 0 ? 1 : Eje_Actual; }

namespace vlm {

// The state above back to start.
void Interaccion_Reinicia();

// Basic entity operations, used when the entity appenders are not installed.
std::int32_t Punto_Añade_Basico(const std::string& nombre, double x, double y, double z, const std::string& codigo);
void Capa_Añade_Basica(const std::string& nombre, bool activa, std::int32_t color, std::int16_t tiplin);
void Nombres_Capas_Repara_Basico();
void Pol_Color_Basico(bool);
void MaxMin_MDT_Basico();
// Its slices, for a scan in ranges: how many triangle slots it reads (0 when
// the drawing has no model); the extremes of slots desde..hasta-1 (bounded
// by the arrays as they stand); a range's joined after the ranges before
// it; the joined extremes into the view record, with the emptied slots
// dropped and the repair asked when a triangle was bad.
struct Extremos_MDT {
    bool hay = false, semilla_nan = false, invalidos = false;
    double mx = 0, mn = 0;
};
std::size_t Extremos_MDT_Cuantos();
Extremos_MDT Extremos_MDT_Tramo(std::size_t desde, std::size_t hasta);
void Extremos_MDT_Une(Extremos_MDT& a, const Extremos_MDT& b);
void Extremos_MDT_Aplica(const Extremos_MDT& e);
// "**name/scale/rotation" (cut at a comma from the second character on):
// rotation 0 and scale 1 unless given; scale 1 when not positive.
void Bloque_Codigo_Lee_Basico(std::string& codigo, std::string& nombre, double& rotacion, double& escala);
// First drawing 1..N, not "DATOS1", named exactly so; 0 when none.
std::int32_t Dibujo_Datos_Busca_Basico(const std::string& nombre);

}  // namespace vlm
