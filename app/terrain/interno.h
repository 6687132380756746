#pragma once
// Plumbing shared by the terrain routines (not for other modules).
#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "app/core/servicios/proceso.h"
#include "app/terrain/mdt.h"
#include "common/errores.h"
#include "common/hilos.h"
#include "common/memoria_grande.h"
#include "common/texto.h"
#include "types/records.h"

namespace vlm::terreno {

void etiqueta(int i, const std::string& texto);  // LabXYZ(i)
void atiende_mensajes();
void inicia(const std::string& titulo);
void finaliza();
// Sets up the progress bar for n items in `partes` parts; the reporting step.
std::int32_t progreso(std::int32_t n, std::int16_t partes);
// At a whole multiple of the step: advances the bar and returns true.
bool avanza(std::int32_t i, std::int32_t paso);
// Whether a progress step is shown: not within 15 ms of the last one shown,
// unless it is the last. Work on threads is reported from this thread in
// bursts, and each step shown repaints the bar at once and lets events
// through (half a millisecond): hundreds in a row cost more than the work.
class Pasos_Espaciados {
public:
    bool muestra(bool ultimo = false) {
        const auto ahora = std::chrono::steady_clock::now();
        if (!ultimo && ahora - mostrado_ < std::chrono::milliseconds(15)) return false;
        mostrado_ = ahora;
        return true;
    }
    // avanza() for item i of n, at a step that is shown: a loop whose items
    // take microseconds each (a few hundred break segments) reports every
    // 15 ms, not at each of its hundred steps.
    bool avanza(std::int32_t i, std::int32_t paso, std::int32_t n) {
        if (paso <= 0 || i % paso != 0 || !muestra(i + paso > n)) return false;
        return vlm::terreno::avanza(i, paso);
    }

private:
    std::chrono::steady_clock::time_point mostrado_{};
};
bool abortar_pedido();  // "Velmora Control"/"Abortar" is "Si"
// Runs `trabajo` on a worker while this thread lets the window's events
// through every 15 ms and, after each pump, asks `pedido` (when given)
// whether the user stopped it: then `parar` is set for the work to end
// early, and `pedido` is not asked again. Once the work has ended, a stop
// of the last moments is asked for too (the work was complete: `parar`
// stays clear). True when a stop was asked. The work's exception is thrown
// here.
bool trabaja_atendiendo(const std::function<void()>& trabajo, std::atomic<bool>& parar,
                        const std::function<bool()>& pedido);
// The same wait with a turn of the caller's own in place of the pump and
// the question: vlm::trabaja_por_turnos (common/hilos.h).
using vlm::trabaja_por_turnos;
void abortar_escribe(const char* valor);
double hora_del_dia();
std::string hora_texto(double dia);
Resumen_Roturas& resumen_roturas();
// For each segment, the usable points strictly inside it, on the line as the
// model sees it (dentro_del_tramo_01mm), in index order.
std::vector<std::vector<std::int32_t>> puntos_dentro_de_tramos(
    std::span<const std::pair<std::int32_t, std::int32_t>> tramos, const VArray<VBool>& usables);
// The forced segments the model does not hold: a segment stands when the
// model's vertices on it, in their order along it, are joined by sides. One
// pass over the triangles whatever the segments' directions.
std::vector<std::pair<std::int32_t, std::int32_t>> roturas_perdidas(
    std::span<const std::pair<std::int32_t, std::int32_t>> forzados, const VArray<VBool>& usables);
// Starts the step list of a build afresh; marca() closes the step running
// since the last mark (or the start) under the given name.
class Reloj_Pasos {
public:
    Reloj_Pasos();
    void marca(const char* nombre);
    // A step timed elsewhere that ran since the last mark: listed, and the
    // next mark counts from its end.
    void parte(const char* nombre, double segundos, const vlm::Uso_Proceso& uso = {});

private:
    std::chrono::steady_clock::time_point t_;
    vlm::Uso_Proceso uso_;
};

void Parametros_por_defecto(double& Distancia, double& Equi, double maxZ, double minZ, bool Mostrar, bool& Cancela,
                            std::int32_t& ColTri, double MinsinZ0, std::int32_t PtosT, std::int32_t& PtosZ0,
                            const std::string& Metodo);

// Stable numeric order of v[0..n-1]: orden(1..n) = positions 1..n.
void Ordena_X_estable(std::int32_t n, const std::vector<double>& v, VArray<std::int32_t>& orden);
// A layer index that exists and is on (an index above nocap: off).
bool capa_on(std::int32_t c);
// capa_on for passes over many points, over the drawing's layers as they
// are when it is made (they must not change while it is used).
class Capas_On {
public:
    Capas_On();
    bool operator()(std::int32_t c) const { return c >= 0 && c < n_ && capas_[c].activa != VFalse; }

private:
    const udt_capa* capas_;
    std::int32_t n_;
};
void dibuja_entidades();  // full redraw through the plan-view service
// The first closed perimeter (-200) cuts the model and every closed island
// (-100) cuts it, whatever their order in the drawing.
void Perimetros_e_Islas_Aplica();
// A point is active when its layer is on (an index above nocap: layer 1).
bool punto_activo(std::int32_t i);
// The active points' heights: how many, how many at 0, the extremes and
// the lowest other than 0 (each 0 when there is none), as one pass over
// the points in their order gives them. `por_capa_on`: active when
// capa_on(its layer), an index above nocap being no layer.
struct Cotas {
    double maxZ = 0, minZ = 0, minsin0 = 0;
    std::int32_t activos = 0, en_cero = 0;
};
Cotas cotas_activas(bool por_capa_on = false);
// punto_activo for passes over many points (the drawing's points and
// layers must not change while it is used).
class Puntos_Activos {
public:
    Puntos_Activos();
    bool operator()(std::int32_t i) const {
        const std::int32_t c = capa_[i];
        return on_(c > nocap_ ? 1 : c);
    }

private:
    const std::int16_t* capa_;
    std::int32_t nocap_;
    Capas_On on_;
};

// The repeats filter over list positions 1..n (x, y from index 1): a
// position not yet removed is removed when an earlier kept one lies within
// the distance; `quien` gets that kept position (0 for the others). `avance`
// sees every position that is a multiple of `paso`, in order.
void filtra_repetidos(std::span<const double> x, std::span<const double> y, std::vector<char>& quitado,
                      double distancia, std::vector<std::int32_t>& quien,
                      const std::function<void(std::int32_t)>& avance = {}, std::int32_t paso = 1);
// Work run on a worker by trabaja_atendiendo: no window calls; it tells how
// far it got in `hechos` and ends early, its result unfinished, once
// `parar` is set.
struct En_Segundo_Plano {
    const std::atomic<bool>& parar;
    std::atomic<std::int32_t>& hechos;
};
// The `cuantos` points marked (bit 2 of `marca`) in the order of `lista`
// (positions 1..): empty when it does not hold as many of them.
vlm::Bloque<std::int32_t> de_la_lista(std::span<const std::int32_t> lista, std::span<const char> marca,
                                      std::size_t cuantos, int partes);
// True when positions 1.. rise strictly by the key of X (clave_double) and
// then by the point: the order one stable sort by X gives, each point once.
bool en_orden_de_x(std::span<const double> x, std::span<const std::int32_t> punto, int partes);
// Ordena_Index_en_X, on a worker with `fondo`.
void ordena_indice_en_x(VArray<std::int32_t>& orden, const En_Segundo_Plano* fondo);
// Remdups and Puntos_sin_Repetir_Activados that also give, by point index,
// the kept point that took the place of each removed repeat (0: none).
// `activos`: every point of the list is known to be active (as
// Ordena_Index_en_X gives it), so their layers are not looked at again.
// On a worker with `fondo` (`hechos`: the positions filtered); an error is
// then thrown to the caller, not reported.
void remdups(std::int32_t& n_kept, VArray<std::int32_t>& orden, double distancia, std::vector<std::int32_t>* copia_de,
             bool activos = false, const En_Segundo_Plano* fondo = nullptr);
void puntos_sin_repetir(VArray<VBool>& usables, double distancia, std::int32_t& cuenta,
                        std::vector<std::int32_t>* copia_de, const En_Segundo_Plano* fondo = nullptr,
                        std::vector<std::int32_t>* en_x = nullptr);
// Sanea_rotura with a polyline vertex removed as a repeat taken as the copy
// that was kept.
void sanea_rotura(std::int32_t& n, VArray<std::int32_t>& inicios, VArray<std::int32_t>& finales,
                  std::int32_t& cruces, std::int32_t& repetidas, std::int32_t& cortas, bool Formacion,
                  const VArray<VBool>& usables, std::int32_t PtosZ0, const std::vector<std::int32_t>* copia_de);

// Moves the elements of each array v[k] over [0, n) that are not at the
// positions `quitados` (ascending, distinct) down over those that are, in
// their order; the places from n - quitados.size() on keep what they held.
// On `partes` threads, with the serial result.
void compacta_en_sitio(std::span<std::int32_t* const> v, std::size_t n, std::span<const std::size_t> quitados,
                       int partes);

// A whole number as the messages write it with a blank for its sign (" 5", "-5").
inline std::string str_signo(long long n) { return (n >= 0 ? " " : "") + std::to_string(n); }

// A number with N decimals followed by blanks, so that its whole part and the
// blanks take W characters (the stockpile and stake-out columns).
inline std::string num_columna(double v, int N, int W) {
    std::string t = S_FM0(v, N);
    const std::size_t punto = std::min(t.find('.'), t.size());
    if (punto < std::size_t(W)) t.append(std::size_t(W) - punto, ' ');
    return t;
}

// The drawing's terrain model while a build makes a new one. aparta()
// moves its triangles and contour lines out of the drawing (no copy: the
// build then holds the old model and the new one, as a build that replaced
// the model only at its end would); the display settings are kept from the
// start. Unless the build keeps its result (acepta(), which frees the old
// model), all of it goes back when this ends: the user's stop, a drawing the
// build refuses or an error leaves the drawing as it was, redrawn when
// `redibujar`.
class Modelo_Apartado {
public:
    explicit Modelo_Apartado(bool redibujar);
    ~Modelo_Apartado();
    Modelo_Apartado(const Modelo_Apartado&) = delete;
    Modelo_Apartado& operator=(const Modelo_Apartado&) = delete;
    // The drawing is left with no model, as Borra_MDT and Borra_Curvado
    // leave it. True when it had one.
    bool aparta();
    void acepta();

private:
    bool redibujar_, apartado_ = false, aceptado_ = false;
    T_Mdt tri_;
    T_Puntos pun_;
    T_Polilineas pols_;
    T_Cuadricula cua_;
    u_Triangulos tr_;
    udt_Curvas cv_;
    std::int32_t triangulos_pintados_ = 0, curvas_pintadas_[2] = {0, 0};
};

// The end of a build the user stopped in its sort (the old model is put
// back by its Modelo_Apartado): every label cleared, the bar hidden, out of
// the busy state.
void acaba_parada_en_la_ordenacion();

// While it lives, point searches do not give up when the pointer moves: a
// batch of searches is no read-out under the pointer, and a search given up
// would read as "no triangle there".
class Busqueda_Por_Lotes {
public:
    Busqueda_Por_Lotes() : previo_(std::move(vlm::servicio_proceso().Movimiento_Pendiente)) {
        vlm::servicio_proceso().Movimiento_Pendiente = nullptr;
    }
    ~Busqueda_Por_Lotes() { vlm::servicio_proceso().Movimiento_Pendiente = std::move(previo_); }
    Busqueda_Por_Lotes(const Busqueda_Por_Lotes&) = delete;
    Busqueda_Por_Lotes& operator=(const Busqueda_Por_Lotes&) = delete;

private:
    std::function<bool()> previo_;
};

// The central error report, as the trapping routines use it.
inline void informa(const std::string& mensaje, const std::string& lugar) { vlm::informe_errores(mensaje, lugar); }

// True when the slot's three indices are points 1..nPtos, pairwise different.
bool triangulo_valido(std::int32_t a, std::int32_t b, std::int32_t c, std::int32_t nPtos);

}  // namespace vlm::terreno
