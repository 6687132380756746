#pragma once
// The plan view's large drawings painted in tiles on worker threads. Each
// tile is a picture of its own that starts as a copy of the surface there;
// one worker paints it and the interface thread puts it back on the surface
// as soon as it is done, answering progress and abort meanwhile. Only what
// the view shows at its resolution is painted: points merged per pixel (the
// last point of a pixel covers the symbols of the earlier ones there, the
// symbols being equal), triangles of a few pixels written as the pixels the
// painter fills for them. The picture is the one the one-painter path gives.
#include <algorithm>
#include <atomic>
#include <bit>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/core/entities/puntos.h"  // Pixel_XY
#include "common/hilos.h"  // suelta_aparte: what a painter gathered, handed back aside
#include "common/memoria_grande.h"
#include "platform/gdi/gdi.h"
#include "platform/gdi/gdi_qt.h"

class QImage;

namespace vlm::render {

// From how many points (or triangles) a drawing takes the tiled path:
// below it threads cost more than they give. Hilos 0: the machine's share.
// Pan_Aplazado: the redraw after a pan of such a drawing is finished
// between events (redibujo_planta.h) instead of at once.
// Recogida_ms: what the tiles need is gathered in slices of about this
// long between events, at once as in a redraw put off; Tajada, when above
// 0, caps the elements of each call a slice makes.
// Por_Pixeles: triangles of a few pixels each are drawn by the pixels they
// cover, the work bounded by the picture (off, the general way alone: the
// benchmarks' reference).
// Paginas_Grandes: the corners' pixels of a large drawing are held in huge
// pages, read at random rows apart by every triangle (off: the usual pages,
// the benchmarks' reference).
// Criba: the colour bands drop the triangles that cover no pixel's centre on
// their corners' pixels alone, before reading any coordinate of the rest
// (off: one triangle at a time, the benchmarks' reference).
// Extension_en_Trozos: the extents of a large drawing are counted on the
// threads, and the model's corners not at all when every point counted
// (off: one pass on this thread, the benchmarks' reference).
// Extension_Una_Vez: a zoom to extents counts them once for its two fits
// (off: each fit counts them itself, the benchmarks' reference).
// Esquinas_en_Lugar: the wireframe by pixels reads its corners numbered by
// where the triangles first meet them, kept beside the drawing (off: by the
// drawing's own numbers, the benchmarks' reference).
// Repaso_Cercano: where the wireframe by pixels sets sides aside after its
// first pass, only the small triangles near the pixels it covered for them
// are taken again (off: every triangle, the benchmarks' reference).
struct t_Teselas_Planta {
    std::int64_t Umbral = 200000;
    int Hilos = 0;
    bool Pan_Aplazado = true;
    double Recogida_ms = 8;
    std::int64_t Tajada = 0;
    bool Por_Pixeles = true;
    bool Paginas_Grandes = true;
    bool Criba = true;
    bool Extension_en_Trozos = true;
    bool Extension_Una_Vez = true;
    bool Esquinas_en_Lugar = true;
    bool Repaso_Cercano = true;
};
extern t_Teselas_Planta Teselas_Planta;

// What painters keep beside the drawing's model from redraw to redraw (the
// wireframe's corner numbering, the arrows' order by place: hundreds of MB
// on a survey) goes with the model: Olvida_Modelo lets all of it go when a
// new project, another one opened or a cleared model takes its place, and
// what a gathering begun before makes after it is not kept
// (Generacion_Modelo has moved on). A painter registers what it keeps once,
// at static initialisation: how to let it go and its bytes.
bool Guardado_Modelo_Registra(void (*olvida)(), std::size_t (*bytes)());
void Olvida_Modelo();
std::uint64_t Generacion_Modelo();
// Bytes of all that is kept so.
std::size_t Guardado_Modelo_Bytes();

// The pixels the painter covers with a symbol drawn about (0, 0), as offsets;
// `color`, when given, the colour of each offset (a symbol of several
// colours, such as a selection mark), else every offset takes its cell's.
struct Mascara_Simbolo {
    std::vector<std::int16_t> dx, dy;
    std::vector<std::int32_t> color;
    int radio = 0;  // every offset within -radio..radio
};

// The points to paint: pixel position, colour and, per pixel, the last
// point there (0 none), for the pixels of the surface widened by the
// symbol's radius on every side.
struct Puntos_Teselas {
    int ancho = 0, alto = 0, margen = 0;      // surface size and widening
    std::vector<std::int32_t> ultimo;         // (ancho + 2 margen) x (alto + 2 margen), row-major
    std::vector<std::int32_t> color;          // the colour of the point in `ultimo`, same cells
};

// Paints the symbol of every cell with a point on `caja` (a picture surface),
// in the points' order; false when `caja` is no picture (nothing is drawn)
// or the abort was asked (the finished tiles stay). The cells and the symbol
// go to the workers.
bool Pinta_Puntos_en_Teselas(platform::Superficie& caja, Puntos_Teselas p, Mascara_Simbolo m,
                             const std::string& texto);

// The gathering a tiled painter makes before its tiles, as steps over
// ranges: each step runs over [0, n), n asked when the step starts, in
// slices taken one after another, each on the threads and reading the
// drawing as it stands then: each slice bounds itself by the arrays it
// finds, so the drawing may change between slices. `fin` runs after the
// last step on this thread: it starts the tiles, and says false when they
// cannot draw what was gathered (the caller draws it another way).
class Recogida {
public:
    using Tramo = std::function<void(std::size_t desde, std::size_t hasta)>;
    void Paso(std::function<std::size_t()> n, Tramo f);
    std::function<bool()> fin;
    // Every step, in slices with the events waiting let through between
    // them, then fin; its answer. An abort asked meanwhile stops it short
    // (true: nothing is to be drawn another way).
    bool Corre();
    // A slice of about ms milliseconds, in short calls of the steps (at
    // most `tajada` elements each when above 0); false once every step is
    // done (fin not yet run).
    bool Avanza(double ms, std::int64_t tajada = 0);

private:
    // Step k: cuantos_[k]() elements, done a range at a time by tramos_[k].
    std::vector<std::function<std::size_t()>> cuantos_;
    std::vector<Tramo> tramos_;
    std::size_t paso_ = 0, hecho_ = 0, total_ = 0;
    bool empezado_ = false;
    double tiempo_ = 0;  // milliseconds of the step's calls so far: its pace with hecho_
};
// Under a Teselas_Aplazadas on `caja` the first gathering is handed over
// (true; Toma_Recogida takes it) instead of run; otherwise it runs at once
// and this gives fin's answer.
bool Recoge(const platform::Superficie& caja, std::unique_ptr<Recogida> r);
// Whether Recoge would hand a gathering on `caja` over now.
bool Recogida_Aplazable(const platform::Superficie& caja);
std::unique_ptr<Recogida> Toma_Recogida();
// A gathering runs at once (Corre) below the caller: its slices let the
// events through.
bool Recogida_En_Curso();

// The triangles to paint in their order: t from 0 to nt, each with its pixel
// corners from `px` by the vertex numbers and its colour from `color`,
// called on the workers (it must only read). `lee` gives the triangles'
// arrays as they stand, asked before each slice of the gathering; vertices
// outside 1..np are passed over and reported in `malos`. `en_tajada` runs each
// slice (the colours' settings set around it). The tiles get the visible
// triangles' corners and colours, nothing of the drawing.
struct Pixeles_Teselas;
struct Triangulos_Teselas {
    struct Arreglos {
        std::int32_t nt = -1, np = 0;
        const std::int32_t *v1 = nullptr, *v2 = nullptr, *v3 = nullptr;
    };
    std::function<Arreglos()> lee;
    std::shared_ptr<const Pixeles_Teselas> px;
    std::function<std::int32_t(std::int32_t)> color;
    std::function<void(const std::function<void()>&)> en_tajada;
    bool malos = false;
};
// Gathers them after the steps already in `r` (their pixels) and paints
// them, through Recoge (handed over under a redraw put off); `tras` runs once
// the gathering is done, before the tiles, with `malos` set.
bool Pinta_Triangulos_en_Teselas(platform::Superficie& caja, std::unique_ptr<Recogida> r,
                                 std::shared_ptr<Triangulos_Teselas> t, const std::string& texto,
                                 std::function<void(const Triangulos_Teselas&)> tras);

// Filled pieces without outline, in their order: 3 or 4 pixel corners each,
// painted as a surface's Polygon paints them (a triangle as a convex
// polygon, a quadrilateral as a polygon). `recoge` appends the pieces of
// elements [a, b) of the drawing as it stands, in order; it runs on the
// workers for several ranges at once, so it must only read. `cuantos` gives
// the elements, asked before each slice of the gathering. The tiles get the
// visible pieces, nothing of the drawing.
struct Pieza_Teselas {
    std::int32_t x[4], y[4];
    std::int32_t n, color;
};
struct Piezas_Teselas {
    std::function<std::size_t()> cuantos;
    std::function<void(std::size_t a, std::size_t b, std::vector<Pieza_Teselas>& salida)> recoge;
};
// Gathers them after the steps already in `r` and paints them, through
// Recoge (handed over under a redraw put off); `tras` runs once the
// gathering is done, before the tiles.
bool Pinta_Piezas_en_Teselas(platform::Superficie& caja, std::unique_ptr<Recogida> r,
                             std::shared_ptr<Piezas_Teselas> p, const std::string& texto,
                             std::function<void()> tras);

// Segments of one colour between integer pixels, as a surface's Line draws
// them with a solid pen of one pixel in copy mode. One colour makes their
// order of no account: each tile paints those that reach it, a segment
// within a box of 4 x 4 pixels as the pixels the painter draws for it (made
// once with the painter itself). `recoge` appends the segments of elements
// [a, b) of the drawing; it runs on the workers for several ranges at once,
// so it must only read. Through Recoge, as the other painters.
struct Segmento_Teselas {
    std::int32_t x0, y0, x1, y1;
};
// A triangle's closed outline, as a surface's Polyline draws its corners
// and the first again (not the pixels of its three sides).
struct Contorno_Teselas {
    std::int32_t x[3], y[3];
};
struct Segmentos_Teselas {
    std::function<std::size_t()> cuantos;
    std::function<void(std::size_t a, std::size_t b, std::vector<Segmento_Teselas>& salida)> recoge;
    // When given, in place of `recoge`: the segments and closed outlines of [a, b).
    std::function<void(std::size_t a, std::size_t b, std::vector<Segmento_Teselas>& salida,
                       std::vector<Contorno_Teselas>& contornos)>
        recoge_contornos;
    std::shared_ptr<std::vector<std::uint8_t>> cubiertos;
};

// The pixels the painter draws for the three sides of a triangle whose
// integer corners lie within 4 pixels of one another each way, where they
// are the same however the sides are drawn: each alone either way round or
// all three as one closed outline. Then a side shared by several triangles
// paints the same whichever of them draws it, and a model of such triangles
// is its sides' pixels, in any order. Pixel (x + i - 1, y + j - 1) is bit
// 7 j + i of `bits`.
struct Lados_Pequeños {
    std::int32_t x = 0, y = 0;
    std::uint64_t bits = 0;
};
// Their table, made once with the painter itself (with those of one side
// and of one closed outline): asked on the interface thread, read by the
// workers.
const std::uint64_t* Tabla_Lados_Pequeños();
// Iguales: `l` holds them. Segun_Quien: small, but its sides' pixels depend
// on how they are drawn (each is known alone and as the closed outline, in
// the functions below). Grandes: wider, or the painter reaches further.
enum class Clase_Lados { Iguales, Segun_Quien, Grandes };
namespace lados_pequeños {
// The box of a segment or an outline: ends at most 4 apart each way (rows of 7 bits).
inline constexpr int Lado = 5;
// The place of a small triangle's corners in the outlines' tables, or none.
inline bool lugar_contorno(const std::int32_t x[3], const std::int32_t y[3], std::int32_t& lx, std::int32_t& ly,
                           std::size_t& k) {
    lx = std::min({x[0], x[1], x[2]}), ly = std::min({y[0], y[1], y[2]});
    const std::int32_t hx = std::max({x[0], x[1], x[2]}), hy = std::max({y[0], y[1], y[2]});
    if (hx - lx >= Lado || hy - ly >= Lado) return false;
    k = 0;
    for (int e = 0; e < 3; ++e)
        k = (k * Lado + static_cast<std::size_t>(x[e] - lx)) * Lado + static_cast<std::size_t>(y[e] - ly);
    return true;
}
}  // namespace lados_pequeños
// Inline: asked of every triangle of a model in the wireframe's first pass.
inline Clase_Lados Lados_Pequeños_de(const std::uint64_t* tabla, const std::int32_t x[3], const std::int32_t y[3],
                                     Lados_Pequeños& l) {
    std::int32_t lx = 0, ly = 0;
    std::size_t k = 0;
    if (!lados_pequeños::lugar_contorno(x, y, lx, ly, k)) return Clase_Lados::Grandes;
    const std::uint64_t m = tabla[k];
    if (m >> 63) return Clase_Lados::Grandes;
    if (m >> 62) return Clase_Lados::Segun_Quien;
    l = {lx, ly, m};
    return Clase_Lados::Iguales;
}
// The pixels of one side drawn from its first end to its second, and of a
// triangle's closed outline, as the painter draws them; false where they
// reach beyond. Only once the table above was asked.
bool Segmento_Pequeño_de(std::int32_t x0, std::int32_t y0, std::int32_t x1, std::int32_t y1, Lados_Pequeños& l);
bool Contorno_Pequeño_de(const std::int32_t x[3], const std::int32_t y[3], Lados_Pequeños& l);
// Marks those of its pixels that lie in a picture of w x h in `cubiertos`
// (row-major); several threads may mark at once.
void Cubre_Lados(std::uint8_t* cubiertos, int w, int h, const Lados_Pequeños& l);
// As Cubre_Lados, but counting on each pixel how often it is covered, up to
// Tope_Cuenta_Lados: several threads at once may count fewer than there
// were, never more.
inline constexpr std::uint8_t Tope_Cuenta_Lados = 4;
inline void Cuenta_Lados(std::uint8_t* cubiertos, int w, int h, const Lados_Pequeños& l) {
    constexpr int L = lados_pequeños::Lado;
    for (std::uint64_t bits = l.bits; bits; bits &= bits - 1) {
        const int k = std::countr_zero(bits);
        const int x = l.x + k % (L + 2) - 1, y = l.y + k / (L + 2) - 1;
        if (x < 0 || y < 0 || x >= w || y >= h) continue;
        // Read and written apart: two threads at once may count one, never more than there are.
        // Once at the top the pixel is only read: a line the threads share stays shared.
        std::atomic_ref<std::uint8_t> c(cubiertos[static_cast<std::size_t>(y) * static_cast<std::size_t>(w) +
                                                  static_cast<std::size_t>(x)]);
        const std::uint8_t n = c.load(std::memory_order_relaxed);
        if (n < Tope_Cuenta_Lados) c.store(static_cast<std::uint8_t>(n + 1), std::memory_order_relaxed);
    }
}
// `r`, when given, holds steps gathered before the segments (their pixels).
// `cubiertos`, when of the picture's size (row-major), holds pixels those
// steps have already covered, painted with the segments.
bool Pinta_Segmentos_en_Teselas(platform::Superficie& caja, std::shared_ptr<Segmentos_Teselas> s, std::int32_t color,
                                const std::string& texto, std::unique_ptr<Recogida> r = nullptr);

// The tiles' size in pixels (those at the right and bottom edges smaller).
inline constexpr int Ancho_Tesela = 256, Alto_Tesela = 128;

// Every tile of `caja` painted by `pinta` on the workers, each from a copy
// of the picture there (its rectangle on the picture given), put back as
// the painters above do; false when the abort was asked.
bool Pinta_en_Teselas(platform::Superficie_Imagen& caja, const std::string& texto,
                      std::function<void(const QRect&, QImage&)> pinta);

// The pixels the painter fills for a triangle whose integer corners lie in
// a box of 4 x 4 pixels, by the corners' places in the box (each 0..4): bit
// 4 row + column of the box's pixels. Made once with the painter itself.
std::uint16_t Mascara_Triangulo_Pequeño(int x0, int y0, int x1, int y1, int x2, int y2);
// That table, for a worker to look up without a call for each triangle (the
// first call makes it: not on a worker).
const std::uint16_t* Tabla_Triangulos_Pequeños();
inline std::uint16_t Mascara_en_Tabla(const std::uint16_t* tabla, int x0, int y0, int x1, int y1, int x2, int y2) {
    constexpr int L = 5;
    return tabla[((((x0 * L + y0) * L + x1) * L + y1) * L + x2) * L + y2];
}

// Pixel positions of points 1..n of the current drawing with an offset
// (element 0 unused), as a first step of `r`: nothing to do when the last
// ones made hold for this view. The buffer is kept from call to call and
// never rewritten while a gathering or its tiles hold them; while a
// Pixeles_de_Redibujo lives the positions are turned once for all the
// painters of that redraw (made again when the point arrays were replaced).
struct Pixeles_Teselas {
    // One pair a point, x beside y: a triangle's corner is one line of
    // memory. Left unfilled when made: the workers write it first.
    vlm::Bloque<vlm::Pixel_XY> v;
    std::size_t n = 0, tope = 0;
    bool grandes = false;  // v in huge pages
    const vlm::Pixel_XY& operator[](std::size_t k) const { return v[k]; }
    std::size_t size() const { return n; }
    vlm::Pixel_XY* data() { return v.get(); }
    const vlm::Pixel_XY* data() const { return v.get(); }
    void dimensiona(std::size_t m, bool en_grandes) {
        if (m > tope || en_grandes != grandes) {
            v.reset();
            v = vlm::bloque_grande<vlm::Pixel_XY>(m, en_grandes);
            tope = m, grandes = en_grandes;
        }
        n = m;
    }
};
std::shared_ptr<const Pixeles_Teselas> Pixeles_en_Pasos(double dx, double dy, Recogida& r);
// How many triangles ahead a gathering asks for their corners' pixels: a
// model in the build's order (by X) reads points rows apart, and the misses
// of triangles asked early overlap instead of following one another.
inline constexpr std::size_t Adelanto_Pixeles = 16;
class Pixeles_de_Redibujo {
public:
    Pixeles_de_Redibujo();
    ~Pixeles_de_Redibujo();
    Pixeles_de_Redibujo(const Pixeles_de_Redibujo&) = delete;
    Pixeles_de_Redibujo& operator=(const Pixeles_de_Redibujo&) = delete;
};

// A tiled drawing runs (its workers read the shared buffers): one started
// from the events let through meanwhile takes the one-painter loop.
bool Teselas_Ocupadas();
class Teselas_en_Curso {
public:
    Teselas_en_Curso();
    ~Teselas_en_Curso();
    Teselas_en_Curso(const Teselas_en_Curso&) = delete;
    Teselas_en_Curso& operator=(const Teselas_en_Curso&) = delete;
};

// The threads a tiled drawing uses.
int Hilos_Teselas();

// f(desde, hasta, trozo) over [0, n) cut into `trozos` consecutive ranges
// (numbered in order), taken by this thread and by up to Hilos_Teselas() - 1
// kept workers as each comes free: a worker woken late finds the work taken,
// so a busy machine never holds the call for a thread it has not run yet.
// Returns once every range is done, rethrowing the first exception one threw.
// Trozos_de(n): how many ranges suit n elements.
std::size_t Trozos_de(std::size_t n);
void En_Trozos(std::size_t n, std::size_t trozos, const std::function<void(std::size_t, std::size_t, std::size_t)>& f);

// The tiles of one tiled painter, painted by the workers from what the
// painter handed over; the interface thread puts the finished ones back on
// the surface (Compone) whenever it likes. Destroying them stops the
// workers after their current tile.
struct Tesela;
class Teselas_Pendientes {
public:
    // Starts the workers; `aviso` runs on a worker when a tile is done and
    // none was waiting to be put back.
    Teselas_Pendientes(platform::Superficie_Imagen& caja, const std::string& texto,
                       std::function<void(Tesela&)> pinta, std::function<void()> aviso);
    ~Teselas_Pendientes();
    Teselas_Pendientes(const Teselas_Pendientes&) = delete;
    Teselas_Pendientes& operator=(const Teselas_Pendientes&) = delete;
    // Puts every finished tile back; their rectangles. A picture resized
    // since the start takes none (and the workers stop).
    std::vector<QRect> Compone();
    // Every worker ended and every finished tile put back.
    bool Terminadas();
    // Waits at most ms for the workers to end; true when they have.
    bool Espera(int ms);
    // Stops the workers after their current tile (abort).
    void Para();
    int Total() const;
    int Puestas() const;
    const std::string& Texto() const;  // the progress label of the painter ("" none)

private:
    struct Datos;
    std::unique_ptr<Datos> d_;
};

// While one lives, the first tiled painter to run on `caja` hands its tiles
// over instead of waiting for them (its call returns at once, the picture
// not yet painted); Toma_Teselas_Pendientes takes them. `aviso` as above.
// Retira: painters from now on wait for their tiles (a drawing begun inside
// from events let through).
class Teselas_Aplazadas {
public:
    Teselas_Aplazadas(const platform::Superficie& caja, std::function<void()> aviso);
    static void Retira();
    ~Teselas_Aplazadas();
    Teselas_Aplazadas(const Teselas_Aplazadas&) = delete;
    Teselas_Aplazadas& operator=(const Teselas_Aplazadas&) = delete;

private:
    void* previo_;
};
std::unique_ptr<Teselas_Pendientes> Toma_Teselas_Pendientes();

}  // namespace vlm::render
