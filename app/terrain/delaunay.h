#pragma once
// The exact Delaunay triangulation behind the fast terrain model. It works
// on integer coordinates (0.1 mm units) whose extent is at most kExtensionMax
// in X and in Y: orientation then fits in 64-bit integers and the in-circle
// test in 128-bit ones, so collinear, cocircular and repeated points give a
// valid triangulation (no overlapping or zero-area triangle, every edge in at
// most two triangles). Cocircular ties follow one symbolic rule (see
// en_circulo_perturbado), so the triangulation of a set is unique: it does
// not depend on the order of the points nor on how the work is shared.
//
// Points are inserted in rounds of growing size, each round in Hilbert
// order, with a walk from the last triangle made, and the convex hull is
// closed with a vertex at infinity, so the result is the Delaunay
// triangulation of the whole point set. Large sets are
// triangulated in vertical strips on worker threads and joined along the
// seams (see Reparto), with the same triangles.
#include <atomic>
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

namespace vlm::terreno {

// Largest extent (max - min) of the integer coordinates in X or Y.
inline constexpr std::int64_t kExtensionMax = (std::int64_t{1} << 30) - 1;

// Exact predicates on integer coordinates within kExtensionMax of each other.
// Sign of the turn a -> b -> c (+1 counter-clockwise).
int orienta(std::int64_t ax, std::int64_t ay, std::int64_t bx, std::int64_t by, std::int64_t cx,
            std::int64_t cy);
// +1 when d lies inside the circle through a, b, c (counter-clockwise),
// 0 on it, -1 outside.
int en_circulo(std::int64_t ax, std::int64_t ay, std::int64_t bx, std::int64_t by, std::int64_t cx,
               std::int64_t cy, std::int64_t dx, std::int64_t dy);

// en_circulo with the tie rule of the core: on a tie, each point's lift is
// taken as raised by an infinitesimal that grows with its order by (x, y), so
// the greatest of the four points decides. Never 0 for distinct points.
int en_circulo_perturbado(std::int64_t ax, std::int64_t ay, std::int64_t bx, std::int64_t by, std::int64_t cx,
                          std::int64_t cy, std::int64_t dx, std::int64_t dy);

// How the core shares its work among threads (process-wide).
struct Reparto {
    int hilos = 0;                  // 0: as vlm::hilos_de_calculo gives; 1: always serial
    std::int32_t minimo = 300000;   // fewer points: serial (threads would cost more than they give)
    int franjas_ultima = 0;         // strips of the last triangulation (1: serial)
};
Reparto& reparto();
// Threads for a step over n items of a build: 1 below Reparto::minimo, or
// below `desde` when that is lower (short passes that pay for threads on
// fewer items).
int partes_de(std::size_t n, std::size_t desde = SIZE_MAX);

// Called every `paso` insertions with the number inserted so far; returning
// true stops the triangulation (the result is then empty).
struct Avance {
    std::int32_t paso = 0;  // 0: never called
    std::function<bool(std::int32_t hechos)> informa;
    // Every 15 ms where the work on worker threads crosses no report (the
    // split into strips, the seam joining them): lets events through; true
    // to stop.
    std::function<bool()> entre;
};

// Triangulates points 0..n-1. Triangles go to `tri` as index triples,
// counter-clockwise. A point equal to an earlier one gets no triangle
// (repetido[i] = the index it repeats, else -1, when `repetido` is given).
// On worker threads `avance` is still called on the calling thread, with
// the insertions of all strips together. Returns false when stopped through
// `avance`. Throws std::range_error when
// the extent exceeds kExtensionMax.
bool triangula(const std::int32_t* x, const std::int32_t* y, std::int32_t n, std::vector<std::int32_t>& tri,
               const Avance& avance = {}, std::vector<std::int32_t>* repetido = nullptr);

// Called with each piece of triangula_en_piezas as soon as it is complete,
// on the worker thread that made it (a serial result's on the calling
// thread), so work on the triangles overlaps the strips still
// running; it may rewrite the piece's values in place, and the pieces are
// then given as it left them. A piece it saw may still be dropped (a stop,
// or the serial core answering when the seam does not close).
using Al_Acabar = std::function<void(std::vector<std::int32_t>& pieza)>;

// triangula giving the triangles as pieces whose concatenation, in order,
// is what triangula gives (one piece per strip and one for the seam on
// worker threads), so they need not be copied into one array.
bool triangula_en_piezas(const std::int32_t* x, const std::int32_t* y, std::int32_t n,
                         std::vector<std::vector<std::int32_t>>& piezas, const Avance& avance = {},
                         std::vector<std::int32_t>* repetido = nullptr, const Al_Acabar& acaba = {});

// A counting sort's places: `cuenta` holds each range's count per bucket
// (range p, bucket b at nc * p + b); each becomes where that range writes its
// first record of the bucket, buckets in order and ranges in order within
// each, so the sort keeps the order of equals. Returns each bucket's start
// (nc + 1 entries, the last one the total).
std::vector<std::size_t> Posiciones_De_Cubos(std::size_t* cuenta, std::size_t nc, std::size_t partes);

// Stable sort of 0..n-1 by unsigned 64-bit keys (radix); `bits` is how many
// low bits of the keys are significant; `partes` threads share each pass.
std::vector<std::int32_t> orden_radix(std::span<const std::uint64_t> claves, int bits = 64, int partes = 1);
// The same order written to `orden` (as many as the keys; every one is
// written, so it need not be cleared first). With `parar`, a survey-sized
// sort looks at it as it goes: false once it is set (`orden` then maybe
// unfinished), so a stop need not wait for the whole sort. With `iguales`
// (as many as the keys), each place is marked 1 when its key equals the one
// before it, 0 otherwise: the sort sees that as it goes, where a pass after
// it would read every key again at random.
bool orden_radix(std::span<const std::uint64_t> claves, std::span<std::int32_t> orden, int bits = 64,
                 int partes = 1, const std::atomic<bool>* parar = nullptr, std::span<std::uint8_t> iguales = {});
// The triangles of `piezas` (triples of corners 0..m-1, taken as their
// concatenation) in the stable order of their smallest corner: what
// orden_radix gives on those keys. When every piece but the last keeps its
// keys within a range of its own (the strips of triangula_en_piezas on
// points in X order), the triangles are counted and placed on `partes`
// threads a piece each, the last one after them.
std::vector<std::int32_t> orden_por_menor_vertice(const std::vector<std::vector<std::int32_t>>& piezas,
                                                  std::int32_t m, int partes = 1);
// The key of a double that orders as the double does.
std::uint64_t clave_double(double v);

// Metres to 0.1 mm units: nearest, halves to even. The same for every
// origin, so the model and later edits of it agree on every coordinate.
std::int64_t escala_01mm(double metros);
// Where c stands against the line a->b (1 left, -1 right, 0 on it) as the
// model sees it: exactly, on that lattice. Forcing a break line, splitting
// it at the points on it and telling whether the model kept it all ask this
// question, so none of them calls a point on the line that another calls off
// it (points given to the mm at UTM size are seldom collinear in doubles).
int orienta_01mm(double ax, double ay, double bx, double by, double cx, double cy);
// c strictly inside the segment a-b on that lattice: on its line and
// strictly between its ends along the longer axis.
bool dentro_del_tramo_01mm(double ax, double ay, double bx, double by, double cx, double cy);

}  // namespace vlm::terreno
