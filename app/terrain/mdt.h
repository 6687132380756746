#pragma once
// Terrain model construction of the current drawing (Dibujo_Actual): the
// fast build with its Delaunay core, active points and repeats, break lines,
// point queries and profile samples, the triangulation state and the abort
// question. The classic build plugs in through vlm::servicio_terreno().
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "common/memoria_grande.h"
#include "common/uso_proceso.h"
#include "types/records.h"

// ---- Triangulation state and abort --------------------------------------

// 0 idle, 1 a build is triangulating, 2 abort confirmed (or break lines
// being inserted), 3 contours being computed, -1 extent refused.
extern std::int32_t Estado_Triangulacion;
// Time of day the current triangulation started, as a fraction of a day.
extern double Hora_Inicio_MDT;
// The question Esc or the cancel menu item asks while the state is above 0.
void Triangulacion_Abortar();

// ---- Builds --------------------------------------------------------------

void MDT_Elige_Metodo(bool Mostrar, bool Redibujar);
void Calcula_MDT(bool Mostrar, bool Redibujar);

// ---- Incremental Delaunay ------------------------------------------------

// (The routine's name carries a "*" in the system's listings.)
namespace vlm::terreno {
class Reloj_Pasos;
}
// `reloj`, when given, closes the core's step ("núcleo") before the model's
// arrays are filled.
void Triangulate_1(const VArray<VBool>& usables, std::int32_t PtosZ0, double Lado_Maximo, std::int16_t dibuja,
                   vlm::terreno::Reloj_Pasos* reloj = nullptr);
void Triangulate0(std::int32_t n, const VArray<double>& X, const VArray<double>& Y, std::int32_t& cuenta,
                  VArray<std::int32_t>& A, VArray<std::int32_t>& B, VArray<std::int32_t>& C,
                  const VArray<VBool>& usables, double Lado_Maximo, std::int16_t dibuja);
void Triangulate2(std::int32_t n, std::int32_t& ntri);
VBool Punto_en_Circunferencia(std::int32_t xp, std::int32_t yp, std::int32_t x1, std::int32_t y1, std::int32_t x2,
                              std::int32_t y2, std::int32_t x3, std::int32_t y3, double& xc, double& yc,
                              double& r);
// Duration text "h:mm:ss" from two times of day (fractions of a day).
std::string Tiempo_Texto(double ahora, double inicio, std::int32_t& segundos);

// ---- Active points -------------------------------------------------------

void Ordena_Index_en_X(VArray<std::int32_t>& orden);
void Remdups(std::int32_t& n_kept, VArray<std::int32_t>& orden, double distancia);
// `en_x`, when given: positions 1.. the kept points in the exact X order,
// equal X by index (left empty on an error).
void Puntos_sin_Repetir_Activados(VArray<VBool>& usables, double distancia, std::int32_t& cuenta,
                                  std::vector<std::int32_t>* en_x = nullptr);

// ---- Break lines ---------------------------------------------------------

struct udt_TriCruce {
    VBool Cruza12 = VFalse, Cruza31 = VFalse, Cruza23 = VFalse;
    std::int32_t V1 = 0, V2 = 0, V3 = 0;
    std::int32_t Triangulo = 0;
};

void Calcula_Triang_con_Rotura1(std::int32_t a, std::int32_t b, std::int32_t& k);
// Forces every pair of the module's break-segment list in turn; n and Lista
// get the triangles the last segment crossed.
void Ruptura_Cambia_Triangulos(std::int32_t& n, VArray<udt_TriCruce>& Lista);
std::int32_t Relacion_Segmentos(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                                double y4);
void Cambia_Diagonal(std::int32_t n, VArray<udt_TriCruce>& Lista, std::int32_t a, std::int32_t b, VBool& Hecho);
void Saca_Perimetro(std::int32_t n, const VArray<udt_TriCruce>& Lista, std::int32_t a, std::int32_t& m,
                    VArray<std::int32_t>& Anillo);

void Pol_Sanea();
void Sanea_rotura(std::int32_t& n, VArray<std::int32_t>& inicios, VArray<std::int32_t>& finales,
                  std::int32_t& cruces, std::int32_t& repetidas, std::int32_t& cortas, bool Formacion,
                  const VArray<VBool>& usables, std::int32_t PtosZ0);
void Rotura_lados(std::int32_t& n, VArray<std::int32_t>& inicios, VArray<std::int32_t>& finales,
                  const VArray<VBool>& usables);

// ---- Point queries -------------------------------------------------------

std::int32_t MDT_tocado(double X, double Y, double no_usado, std::int32_t Desde);
// MDT_tocado for computations: the same triangle, but never given up because
// the pointer moved (a read-out under the pointer gives up; a grid must not).
std::int32_t MDT_Triangulo_en(double X, double Y, std::int32_t Desde);
double MDT_Cota_en_XY(double X, double Y, std::int16_t& Fuera);
std::int16_t Pto_en_Triangulo_Idx(std::int32_t P, std::int32_t A, std::int32_t B, std::int32_t C);
std::int16_t Orientacion_Idx(std::int32_t a, std::int32_t b, std::int32_t c);
void Ordena_Valores_con_Indice(std::int32_t n, const VArray<double>& valores, VArray<std::int32_t>& orden);

double Precisa(double x1, double y1, double x2, double y2);
void Perfil_Ordena_sin_Repetir(std::int32_t& n, VArray<double>& D, VArray<double>& Z, bool sin_filtro);

// ---- Ordering, display switch and polygon cuts of the model -------------

// True: Triang_Elim_Ext_pol removes the triangles inside the polyline.
extern VBool Eliminar_Interiores;
void Triang_Elim_Ext_pol(std::int32_t n, bool forzar, bool sin_redibujar);
// Packs the model's slots that have a corner that is no point (0 or less)
// out, the others in their order. With `atiende` on a worker while events
// go through, Esc asking the busy state's question: false when the user
// stopped it (the model then unpacked, unless it was already complete).
bool MDT_Compacta_Triangulos(bool atiende = false);
// Reorders the triangles (by the mean X of their corners with `dibujo`,
// else by the mean of z). With `atiende` the sort runs on workers while
// this thread lets events through and asks about the user's Esc (the busy
// state's question): false when the user chose to stop, the triangles then
// in their old order or, when the sort had ended, in the new one.
// `claves`, with `dibujo`: the keys of the triangles 0..NoTri already worked
// out (clave_double of their corners' mean X, added in corner order),
// which spare their pass; of another length they are not used.
bool MDT_Ordena_X(const VArray<double>& z, bool dibujo, bool atiende = false, vlm::Bloque<std::uint64_t> claves = {});
void MDT_Render_Activa(bool estilo, bool con_polilineas);

namespace vlm::terreno {

// Back to the idle state, empty labels and no query index.
void Reinicia_MDT();
// The last text given to LabXYZ(i) (0..3).
const std::string& Etiqueta_Actual(int i);

// Code that rewrites the triangle arrays in place (not through the routines
// here, Borra_MDT or Limpia_MDT) calls this so the point queries reindex.
void MDT_Modificado();
// A fingerprint of the model (the count, the arrays, a sample of the slots
// and every MDT_Modificado): what is worked out from the model serves while
// it stays the same.
std::uint64_t Huella_MDT();

// Segments the last fast build could not use: crossing ones dropped by the
// clean-up, and ones that could not be forced into the model.
struct Resumen_Roturas {
    std::int32_t descartadas_cruce = 0;
    std::int32_t no_forzadas = 0;
    // Every segment a crossing left out of the model, as its two point
    // numbers: the ones the clean-up dropped, and ones forced and then cut
    // away by a later segment that crossed them.
    std::vector<std::pair<std::int32_t, std::int32_t>> cruzadas;
};
const Resumen_Roturas& Ultimo_Resumen_Roturas();

// The wall-clock seconds of each step of the last build, in the order the
// build ran them, with the process's CPU seconds (all threads) and minor
// page faults in it (for the benchmarks and the report of where time goes).
struct Paso_MDT {
    const char* nombre;
    double segundos;
    vlm::Uso_Proceso uso{};
};
const std::vector<Paso_MDT>& Ultimos_Pasos_MDT();

}  // namespace vlm::terreno
