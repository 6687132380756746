// The slope-arrow driver of the terrain model: which triangles get their
// arrow painted, with the pacing of a long drawing.
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <memory>
#include <mutex>
#include <span>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "app/core/entities/escala_pantalla.h"
#include "app/core/entities/puntos.h"
#include "app/core/model/estado.h"
#include "app/core/model/interaccion.h"
#include "app/core/model/limpieza.h"
#include "app/core/servicios/vista.h"
#include "app/render/colores_triangulos.h"
#include "app/render/comprobaciones.h"
#include "app/render/flechas.h"
#include "app/render/paleta.h"
#include "app/render/progreso_vista.h"
#include "app/render/salida.h"
#include "app/render/servicios_render.h"
#include "app/render/teselas_planta.h"
#include "app/render/triangulos.h"
#include "common/memoria_grande.h"

namespace gdi = vlm::platform;

namespace {

using namespace vlm::render;

// One arrow in the drawing area's pixels, with the box its pen reaches.
struct Flecha_Pixeles {
    std::int32_t x0, y0, x1, y1;
    gdi::POINTAPI cabeza[3];
    bool con_cabeza;
    std::int32_t color;
    std::int32_t lx, ly, hx, hy;
    std::int32_t t;  // its triangle: the arrows are painted by it, whatever order gathered them
};

// Tiles paint an arrow whole on a copy of the picture widened by this many
// pixels: an arrow whose pen reaches further takes the drawing to the
// surface itself (a clipped line steps elsewhere than a whole one).
constexpr int Margen_Flechas = 32;

// A triangle whose three corners lie beyond one side of the view, widened
// by 50 pixels, gets no arrow.
bool fuera_de_vista(const gdi::POINTAPI (&p)[3], double W, double H) {
    const auto todos = [&](auto f) { return f(p[0]) && f(p[1]) && f(p[2]); };
    return todos([](const gdi::POINTAPI& q) { return q.x < -50; }) ||
           todos([&](const gdi::POINTAPI& q) { return q.x > W; }) ||
           todos([](const gdi::POINTAPI& q) { return q.y < -50; }) ||
           todos([&](const gdi::POINTAPI& q) { return q.y > H; });
}

// The view widened by 50 pixels (W, H as fuera_de_vista takes them) held
// in world units for corners shifted by (dX, dY), two pixels inside its
// edges: a corner strictly inside has its pixel in that view whatever the
// rounding of the turn, so no pixel need be asked for it. Empty (every
// corner's pixel asked) for a scale whose turn is not the product's, or
// where the rounding of the coordinates could reach a good part of a
// pixel.
struct Vista_Segura {
    double x0 = 0, x1 = -1, y0 = 0, y1 = -1;
    Vista_Segura() = default;
    Vista_Segura(const vlm::Escala_Pantalla_Rapida& esc, double W, double H, double dX, double dY) {
        if (!esc.vale || !(esc.Def_Vert > 0) || !std::isfinite(dX) || !std::isfinite(dY) || !(W < 30000) ||
            !(H < 30000) || !(std::fabs(esc.DrawY) < 30000))
            return;
        const double ex = esc.EE, ey = esc.EE / esc.Def_Vert;  // world units a column, a row
        const double a = esc.Ox - dX - 48 * ex, b = esc.Ox - dX + (W - 2) * ex;
        const double c = esc.oY - dY + (esc.DrawY - H + 2) * ey, d = esc.oY - dY + (esc.DrawY + 48) * ey;
        const auto fino = [](double e, double o, double s, double u, double v) {
            return 1e-12 * (std::fabs(o) + std::fabs(s) + std::fabs(u) + std::fabs(v)) < e;
        };
        if (!(a < b && c < d) || !fino(ex, esc.Ox, dX, a, b) || !fino(ey, esc.oY, dY, c, d)) return;
        x0 = a, x1 = b, y0 = c, y1 = d;
    }
    bool dentro(double x, double y) const { return x > x0 && x < x1 && y > y0 && y < y1; }
};

// The columns and rows esc turns every point of a square about (gx, gy)
// into, or a few more: the floors of the products at its sides, taken from
// its centre's and widened far beyond their rounding and the quotient esc
// may take instead. Where esc does not turn by the product, or rows do not
// run down as Y grows, or the square is far out, the sides are turned by
// esc itself.
struct Pixeles_Cuadrado {
    const vlm::Escala_Pantalla_Rapida& esc;
    double fy = 0;  // rows a unit of Y
    double alto;    // the room of the products across Y for rows esc holds unclamped
    bool vale;
    int fila = 0;  // DrawY, whole and under 29000 when vale
    explicit Pixeles_Cuadrado(const vlm::Escala_Pantalla_Rapida& e)
        : esc(e), alto(29000 - std::fabs(e.DrawY)), vale(e.vale && e.Def_Vert > 0 && alto > 0) {
        if (vale) fy = e.Def_Vert * e.inv_x, fila = static_cast<int>(e.DrawY);
    }
    // The columns lx..hx and rows ly..hy of the square of half-side r.
    void operator()(double gx, double gy, double r, int& lx, int& hx, int& ly, int& hy) const {
        const double ux = (gx - esc.Ox) * esc.inv_x, rx = r * esc.inv_x;
        const double uy = (gy - esc.oY) * fy, ry = r * fy;
        if (vale && std::fabs(ux) + rx < 29000 && std::fabs(uy) + ry < alto) {
            const double mx = 1e-12 * (std::fabs(gx) + std::fabs(esc.Ox) + r) * esc.inv_x + 1e-9 * (1 + std::fabs(ux) + rx);
            const double my = 1e-12 * (std::fabs(gy) + std::fabs(esc.oY) + r) * fy + 1e-9 * (1 + std::fabs(uy) + ry);
            // The margins stay far below a pixel but for a view at absurd
            // coordinates: there the floors as they come.
            if (mx < 1e6 && my < 1e6) {
                lx = vlm::Piso_Entero(ux - rx - mx), hx = vlm::Piso_Entero(ux + rx + mx);
                ly = fila - vlm::Piso_Entero(uy + ry + my), hy = fila - vlm::Piso_Entero(uy - ry - my);
                return;
            }
            lx = static_cast<int>(std::floor(ux - rx - mx)), hx = static_cast<int>(std::floor(ux + rx + mx));
            ly = static_cast<int>(esc.DrawY - std::floor(uy + ry + my));
            hy = static_cast<int>(esc.DrawY - std::floor(uy - ry - my));
            return;
        }
        lx = esc.x(gx - r), hx = esc.x(gx + r), ly = esc.y(gy + r), hy = esc.y(gy - r);
    }
};

// Whether a line from a pixel to itself paints anything with the pen of
// `caja`, asked of the painter.
bool punto_pinta(const gdi::Superficie& caja) {
    const int c = std::max<int>(caja.DrawWidth, 1) + 4;
    gdi::Superficie_Imagen s(2 * c, 2 * c);
    s.DrawWidth = caja.DrawWidth, s.DrawStyle = caja.DrawStyle, s.DrawMode = caja.DrawMode;
    s.Imagen().fill(0);
    s.Line(c, c, c, c, gdi::RGB(255, 255, 255));
    const QImage& q = s.Imagen();
    for (int y = 0; y < q.height(); ++y)
        for (int x = 0; x < q.width(); ++x)
            if ((q.pixel(x, y) & 0xffffff) != 0) return true;
    return false;
}

// The pixels the surface's pen paints for a shaft of at most Lado pixels
// each way, asked of the painter: with a solid pen in copy mode a pixel
// takes the colour of the last shaft over it, so an arrow whose every pixel
// a later shaft paints is never seen. Only then `vale`.
struct Trazos_Pluma {
    static constexpr int Lado = 2;
    static constexpr int Filas = 2 * Lado + 1;
    std::vector<std::array<std::int8_t, 2>> pixeles[Filas * Filas];  // by (dx + Lado) * Filas + dy + Lado
    int alcance = 0;  // how far a shaft's pixels reach beyond the box of its ends
    bool vale = false;
    const std::vector<std::array<std::int8_t, 2>>& de(int dx, int dy) const {
        return pixeles[(dx + Lado) * Filas + dy + Lado];
    }
};

Trazos_Pluma trazos_pluma(const gdi::Superficie& caja) {
    Trazos_Pluma t;
    if (caja.DrawStyle != gdi::PS_SOLID || caja.DrawMode != gdi::vbCopyPen) return t;
    const int c = std::max<int>(caja.DrawWidth, 1) + Trazos_Pluma::Lado + 4;
    gdi::Superficie_Imagen s(2 * c + 1, 2 * c + 1);
    s.DrawWidth = caja.DrawWidth, s.DrawStyle = caja.DrawStyle, s.DrawMode = caja.DrawMode;
    for (int dx = -Trazos_Pluma::Lado; dx <= Trazos_Pluma::Lado; ++dx)
        for (int dy = -Trazos_Pluma::Lado; dy <= Trazos_Pluma::Lado; ++dy) {
            s.Imagen().fill(0);
            s.Line(c, c, c + dx, c + dy, gdi::RGB(255, 255, 255));
            const QImage& q = s.Imagen();
            auto& mios = t.pixeles[(dx + Trazos_Pluma::Lado) * Trazos_Pluma::Filas + dy + Trazos_Pluma::Lado];
            for (int y = 0; y < q.height(); ++y)
                for (int x = 0; x < q.width(); ++x) {
                    if ((q.pixel(x, y) & 0xffffff) == 0) continue;
                    // A pen reaching the border: its reach is not known.
                    if (x == 0 || y == 0 || x == q.width() - 1 || y == q.height() - 1) return Trazos_Pluma{};
                    const int u = x - c, v = y - c;
                    mios.push_back({static_cast<std::int8_t>(u), static_cast<std::int8_t>(v)});
                    t.alcance = std::max({t.alcance, std::min(0, dx) - u, u - std::max(0, dx), std::min(0, dy) - v,
                                          v - std::max(0, dy)});
                }
        }
    t.vale = true;
    return t;
}

// Per pixel of the picture, 1 + the last triangle whose arrow is known to
// paint it (0 none), written by the workers as they go. By columns: a model
// in the build's order (by X) meets the pixels a column at a time.
// `en_grandes`: its zeros written here on the threads, in huge pages. Left
// to the system (fresh pages of zeros), the workers' first reads and writes
// fault each page on all of them at once, waiting on one another, and each
// write after a read copies the page with every core's address cache
// flushed: in a first redraw, a good part of its time.
struct Dueños_Pixel {
    std::int32_t* v = nullptr;
    std::size_t bytes = 0;
    bool grande = false;
    int ancho = 0, alto = 0;
    Dueños_Pixel(int w, int h, bool en_grandes)
        : bytes(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * sizeof(std::int32_t)),
          grande(en_grandes), ancho(w), alto(h) {
        if (!grande) {
            v = static_cast<std::int32_t*>(std::calloc(bytes / sizeof(std::int32_t), sizeof(std::int32_t)));
            return;
        }
        v = static_cast<std::int32_t*>(vlm::memoria_grande::pide(bytes));
        vlm::estrena_en_hilos(v, bytes, Hilos_Teselas());
    }
    Dueños_Pixel(const Dueños_Pixel&) = delete;
    Dueños_Pixel& operator=(const Dueños_Pixel&) = delete;
    ~Dueños_Pixel() {
        if (grande) vlm::memoria_grande::devuelve(v, bytes);
        else std::free(v);
    }
    std::atomic_ref<std::int32_t> en(int x, int y) const {
        return std::atomic_ref<std::int32_t>(v[static_cast<std::size_t>(x) * static_cast<std::size_t>(alto) +
                                               static_cast<std::size_t>(y)]);
    }
    // Whether a later arrow than t's is known to paint (x, y).
    bool tapado(int x, int y, std::int32_t t) const { return en(x, y).load(std::memory_order_relaxed) > t + 1; }
    void marca(int x, int y, std::int32_t t) const {
        auto a = en(x, y);
        std::int32_t previo = a.load(std::memory_order_relaxed);
        while (previo < t + 1 && !a.compare_exchange_weak(previo, t + 1, std::memory_order_relaxed)) {
        }
    }
};

// The triangles in an order by place, kept apart from the stored one: a
// model in the build's order (by X) reads its points rows apart, page after
// page. Each run of Ventana_Orden stored triangles (a few columns of the
// model, whose corner numbers stay in the processor's cache) is taken by
// bands of the points' box across Y, so their points are read a few rows
// at a time. A triangle's band is its first corner's, taken from a byte a
// point filled in the points' order: in the triangles' order the corners'
// coordinates lie pages apart, their bytes a few pages in all. The runs go
// from the last and within a band the later triangles come first, so the
// hidden arrows are met after those over them. Only a speed matter: the
// arrows are painted by their triangle's number and a pixel's owner is
// the highest number, whatever order gathered them, so any permutation
// gives the loop's picture and a stale one (corners edited in place) is
// only slower. Made again when the triangle count or the corner arrays
// change.
struct Orden_Lugar {
    // A permutation of [0, n), left unfilled when made (no 4 bytes a
    // triangle written twice on the interface thread); in huge pages when
    // the tiles take them, its first writes at random within each run.
    vlm::Bloque<std::uint32_t> t;
    const std::int32_t *v1 = nullptr, *v2 = nullptr, *v3 = nullptr;
    std::size_t n = 0;
    bool vale_para(std::size_t cuantos) const {
        const auto& T = Dibujo_Actual.Tr;
        return t && n == cuantos && v1 == T.V1.data() && v2 == T.V2.data() && v3 == T.V3.data();
    }
};
std::shared_ptr<const Orden_Lugar>& orden_lugar() {
    static std::shared_ptr<const Orden_Lugar> o;  // read and replaced on the interface thread only
    return o;
}
const bool orden_registrado = Guardado_Modelo_Registra([] { orden_lugar().reset(); }, [] {
    const auto& o = orden_lugar();
    return o && o->t ? sizeof(std::uint32_t) * o->n : std::size_t{0};
});

constexpr int Bandas_Orden = 256;           // bands of a few pixels at full extent
constexpr std::size_t Ventana_Orden = 32768;  // their corner numbers: 384 KB

// f(i, j) on the threads for each whole run of Ventana_Orden triangles of
// [0, n) that ends in (a, b]: a run is taken once by the call that reaches
// its end, however the calls cut the triangles.
void por_ventanas_enteras(std::size_t a, std::size_t b, std::size_t n,
                          const std::function<void(std::size_t, std::size_t)>& f) {
    const std::size_t ventanas = (n + Ventana_Orden - 1) / Ventana_Orden;
    const std::size_t w0 = a / Ventana_Orden, w1 = b >= n ? ventanas : b / Ventana_Orden;
    if (w0 >= w1) return;
    En_Trozos(w1 - w0, w1 - w0, [&](std::size_t i, std::size_t j, std::size_t) {
        for (std::size_t w = w0 + i; w < w0 + j; ++w) f(w * Ventana_Orden, std::min(n, (w + 1) * Ventana_Orden));
    });
}

// Steps of `r` that make the order for n triangles (the points' span, each
// point's band, then run by run each triangle's band counted and the
// triangles filed), reading the drawing as each slice finds it; `hecho`
// gets the order once the last step ends. Every triangle number is filed
// once whatever the drawing does meanwhile, so the result is always a
// permutation. The runs go from the last (neighbouring runs share the
// picture's columns at full extent, and a later run's arrows paint over an
// earlier one's); a run's bands are its own, so the runs are counted and
// filed on the threads side by side.
void orden_en_pasos(Recogida& r, std::size_t n, std::shared_ptr<std::shared_ptr<const Orden_Lugar>> hecho) {
    struct Obra {
        std::shared_ptr<Orden_Lugar> o = std::make_shared<Orden_Lugar>();
        std::uint64_t generacion = Generacion_Modelo();  // kept only for the model it was begun on
        std::mutex caja_m;
        double y0 = HUGE_VAL, y1 = -HUGE_VAL;  // the points' span across Y
        vlm::Bloque<std::uint8_t> de_punto;     // each point's band, 0 unnumbered
        std::size_t puntos = 0;                 // of de_punto
    };
    auto w = std::make_shared<Obra>();
    const auto& T = Dibujo_Actual.Tr;
    w->o->v1 = T.V1.data(), w->o->v2 = T.V2.data(), w->o->v3 = T.V3.data(), w->o->n = n;
    const auto puntos = [] { return static_cast<std::size_t>(std::max(Triangulos_Validos().np, 0)); };
    r.Paso(puntos, [w, puntos](std::size_t a, std::size_t b) {
        b = std::min(b, puntos());
        if (a >= b) return;
        const auto& P = Dibujo_Actual.Pt;
        En_Trozos(b - a, Trozos_de(b - a), [&](std::size_t i, std::size_t j, std::size_t) {
            double y0 = HUGE_VAL, y1 = -HUGE_VAL;
            for (std::size_t k = a + i + 1; k <= a + j; ++k)
                if (const double y = P.Y[k]; std::isfinite(y)) y0 = std::min(y0, y), y1 = std::max(y1, y);
            const std::lock_guard l(w->caja_m);
            w->y0 = std::min(w->y0, y0), w->y1 = std::max(w->y1, y1);
        });
    });
    r.Paso(
        [w, puntos] {
            w->puntos = puntos();
            w->de_punto = vlm::bloque_grande<std::uint8_t>(w->puntos + 1, Teselas_Planta.Paginas_Grandes);
            w->de_punto[0] = 0;
            return w->puntos;
        },
        [w](std::size_t a, std::size_t b) {
            const auto& P = Dibujo_Actual.Pt;
            // Points added meanwhile have no byte; points gone keep theirs.
            const std::size_t hay = std::min(w->puntos, static_cast<std::size_t>(std::max(P.Y.UBound(), 0)));
            const double ay = Bandas_Orden / std::max(w->y1 - w->y0, 1e-9);
            En_Trozos(b - a, Trozos_de(b - a), [&](std::size_t i, std::size_t j, std::size_t) {
                for (std::size_t k = a + i + 1; k <= a + j; ++k) {
                    const double y = k <= hay ? (P.Y[k] - w->y0) * ay : 0;  // NaN and the box's far side to the bands
                    w->de_punto[k] = y >= 0 ? static_cast<std::uint8_t>(std::min(y, Bandas_Orden - 1.0)) : 0;
                }
            });
        });
    r.Paso(
        [w, n] {
            w->o->t = vlm::bloque_grande<std::uint32_t>(n, Teselas_Planta.Paginas_Grandes);
            return n;
        },
        [w, n, hecho](std::size_t a, std::size_t b) {
            const Triangulos_Validos lim;
            const auto& T = Dibujo_Actual.Tr;
            const auto ultimo = static_cast<std::int32_t>(w->puntos);
            // A run's bands are its own and its slots of the order known
            // (the later runs' triangles before them): each run counts and
            // files its triangles at once, its bytes kept on the thread.
            por_ventanas_enteras(a, std::min(b, n), n, [&](std::size_t i, std::size_t j) {
                thread_local std::array<std::uint8_t, Ventana_Orden> banda;
                std::array<std::uint32_t, Bandas_Orden + 1> cuenta{};
                for (std::size_t k = i; k < j; ++k) {
                    if (const std::size_t u = k + Adelanto_Pixeles; u < j && static_cast<std::int32_t>(u) <= lim.nt)
                        if (const std::int32_t c = T.V1[u]; c >= 1 && c <= ultimo)
                            __builtin_prefetch(&w->de_punto[static_cast<std::size_t>(c)]);
                    std::uint8_t ba = 0;  // a triangle gone or whose first corner is no point: the first band
                    if (static_cast<std::int32_t>(k) <= lim.nt) {
                        const std::int32_t v = T.V1[k];
                        if (v >= 1 && v <= ultimo) ba = w->de_punto[static_cast<std::size_t>(v)];
                    }
                    banda[k - i] = ba;
                    ++cuenta[ba + 1u];
                }
                // Each band's end: its triangles are filed from there down.
                cuenta[0] = static_cast<std::uint32_t>(n - j);
                for (std::size_t c = 1; c < cuenta.size(); ++c) cuenta[c] += cuenta[c - 1];
                for (std::size_t k = i; k < j; ++k) w->o->t[--cuenta[banda[k - i] + 1u]] = static_cast<std::uint32_t>(k);
            });
            if (b < n) return;
            w->de_punto.reset();
            *hecho = w->o;
            if (w->generacion == Generacion_Modelo()) orden_lugar() = w->o;
        });
}

// The arrows of triangles [a, b) (by `orden` when given, positions in it)
// that the loop would paint on the drawing area; `malo` set for a triangle
// whose vertices are not points. With `dueños` (the pen's shafts known) an
// arrow whose every pixel a later one paints is left out, and one that may
// only paint such pixels is not even computed; without an order the
// triangles are then taken from the last, so those are met afterwards.
void recoge_flechas(std::size_t a, std::size_t b, double W, double H, double dX, double dY, bool por_cota,
                    int pluma, bool sin_punto, const Trazos_Pluma& trazos, const Dueños_Pixel* dueños,
                    const Pixeles_Teselas* px, const std::uint32_t* orden, vlm::Vector_Sin_Iniciar<Flecha_Pixeles>& salida,
                    std::atomic<bool>& malo) {
    auto& sr = servicios_render();
    const Triangulos_Validos lim;
    const auto& T = Dibujo_Actual.Tr;
    const auto& P = Dibujo_Actual.Pt;
    const vlm::Escala_Pantalla_Rapida esc;  // the view as this redraw found it
    const double EE = esc.EE;
    const std::size_t inicio = salida.size();
    // The corners' pixels turned here from their coordinates, which the
    // centroid reads anyway: one read of memory a corner instead of two.
    // With `px`, as the view's turned them for this redraw (those of points
    // past them turned here).
    const std::size_t hay_px = px ? px->size() : 0;
    const auto pixel = [&](std::size_t v) {
        return v < hay_px ? gdi::POINTAPI{(*px)[v].x, (*px)[v].y}
                          : gdi::POINTAPI{esc.x(P.X[v] + dX), esc.y(P.Y[v] + dY)};
    };
    // Where the view's pixels are given, they are read rather than turned.
    const Vista_Segura segura = px ? Vista_Segura() : Vista_Segura(esc, W, H, dX, dY);
    const Pixeles_Cuadrado cuadrado(esc);
    const auto triangulo = [&](std::size_t n) -> std::size_t { return orden ? orden[n] : dueños ? b - 1 - (n - a) : n; };
    Flecha f;  // each arrow's, written whole by the call that finds it
    for (std::size_t n = a; n < b; ++n) {
        const std::size_t k = triangulo(n);
        if (orden && n + 2 * Adelanto_Pixeles < b) {
            // By place the corner numbers are read out of the stored order:
            // asked twice as far ahead, so that they have come when the
            // coordinates are asked for below.
            const std::size_t u = orden[n + 2 * Adelanto_Pixeles];
            if (static_cast<std::int32_t>(u) <= lim.nt)
                __builtin_prefetch(&T.V1[u]), __builtin_prefetch(&T.V2[u]), __builtin_prefetch(&T.V3[u]);
        }
        if (!px && n + Adelanto_Pixeles < b) {
            // The corners' coordinates asked well ahead, and their heights:
            // the arrows computed read them at once, and nothing before
            // them brings them.
            const std::size_t u = triangulo(n + Adelanto_Pixeles);
            if (static_cast<std::int32_t>(u) <= lim.nt)
                for (const std::int32_t w : {T.V1[u], T.V2[u], T.V3[u]})
                    if (w >= 1 && w <= lim.np)
                        __builtin_prefetch(&P.X[static_cast<std::size_t>(w)]),
                            __builtin_prefetch(&P.Y[static_cast<std::size_t>(w)]),
                            __builtin_prefetch(&P.z[static_cast<std::size_t>(w)]);
        }
        // The corners' pixels asked well ahead; their coordinates, which
        // only a triangle in the view reads, half as far ahead once its
        // first corner's pixel has come.
        if (px && n + Adelanto_Pixeles < b) {
            const std::size_t u = triangulo(n + Adelanto_Pixeles);
            if (static_cast<std::int32_t>(u) <= lim.nt)
                for (const std::int32_t w : {T.V1[u], T.V3[u]})
                    if (w >= 1 && static_cast<std::size_t>(w) < hay_px)
                        __builtin_prefetch(px->data() + w);
        }
        if (px && n + Adelanto_Pixeles / 2 < b) {
            const std::size_t u = triangulo(n + Adelanto_Pixeles / 2);
            const std::int32_t w = static_cast<std::int32_t>(u) <= lim.nt ? T.V1[u] : 0;
            if (w >= 1 && static_cast<std::size_t>(w) < hay_px && w <= lim.np) {
                const auto [x, y] = (*px)[static_cast<std::size_t>(w)];
                if (x > -100 && y > -100 && x < W + 50 && y < H + 50)
                    for (const std::int32_t c : {w, T.V3[u]})
                        if (c >= 1 && c <= lim.np)
                            __builtin_prefetch(&P.X[static_cast<std::size_t>(c)]),
                                __builtin_prefetch(&P.Y[static_cast<std::size_t>(c)]);
            }
        }
        if (static_cast<std::int32_t>(k) > lim.nt) {
            if (dueños || orden) continue;
            break;
        }
        const auto t = static_cast<std::int32_t>(k);
        const std::int32_t v[3] = {T.V1[k], T.V2[k], T.V3[k]};
        if (std::any_of(v, v + 3, [&](std::int32_t i) { return i < 1 || i > lim.np; })) {
            malo.store(true, std::memory_order_relaxed);
            continue;
        }
        // A first corner in the view widened by 50 pixels keeps the
        // triangle (all three must lie beyond one side); else all three.
        // Well inside, its coordinates tell without its pixel.
        if (const auto a0 = static_cast<std::size_t>(v[0]); !segura.dentro(P.X[a0], P.Y[a0])) {
            const gdi::POINTAPI p0 = pixel(a0);
            if (p0.x < -50 || p0.y < -50 || p0.x > W || p0.y > H) {
                const gdi::POINTAPI p[3] = {p0, pixel(static_cast<std::size_t>(v[1])), pixel(static_cast<std::size_t>(v[2]))};
                if (fuera_de_vista(p, W, H)) continue;
            }
        }
        // The arrow's centre when the skips below have found it.
        Centro_Flecha centro;
        const bool con_centro = sin_punto || dueños;
        if (con_centro) {
            // The arrow's ends lie within two thirds of its centre's
            // distance to the farthest corner (the shaft's half-length is at
            // most that of the room to a side or a side's midpoint, all in
            // the triangle), and a head needs a room of two pixels: when that
            // disc falls in one pixel and the corners are nearer than two
            // pixels, the shaft goes from a pixel to itself and there is no
            // head. About the centre the arrow takes, not the corners' mean
            // (far apart on a nearly straight triangle); wider by the
            // crossing test's nearness (0.015, it may answer a segment's
            // end) and a hair for rounding. No centre: no arrow, left to the
            // steps.
            const auto a0 = static_cast<std::size_t>(v[0]), a1 = static_cast<std::size_t>(v[1]),
                       a2 = static_cast<std::size_t>(v[2]);
            double gx = NAN, gy = NAN;
            centro.hay = Flecha_Centro(P.X[a0], P.Y[a0], P.X[a1], P.Y[a1], P.X[a2], P.Y[a2], gx, gy);
            centro.x = gx, centro.y = gy;
            if (!centro.hay) gx = gy = NAN;
            double r2 = 0;
            for (const std::size_t u : {a0, a1, a2})
                r2 = std::max(r2, (P.X[u] - gx) * (P.X[u] - gx) + (P.Y[u] - gy) * (P.Y[u] - gy));
            const double lejos = std::sqrt(r2);
            if (centro.hay) centro.lejos = lejos;  // the arrow's own stop asks it again
            const double d = lejos + 0.015;
            const double r = d * (2.0 / 3.0) * 1.001 + 1e-9 * (std::fabs(gx) + std::fabs(gy) + EE);
            if (d < 1.9 * EE) {
                int lx, hx, ly, hy;
                cuadrado(gx, gy, r, lx, hx, ly, hy);
                if (sin_punto && lx == hx && ly == hy) continue;
                // No head either way: the shaft's pixels lie in the box of
                // the disc's pixels widened by the pen's reach.
                if (dueños && hx - lx <= Trazos_Pluma::Lado && hy - ly <= Trazos_Pluma::Lado) {
                    const int e = trazos.alcance;
                    if (lx - e >= 0 && ly - e >= 0 && hx + e < dueños->ancho && hy + e < dueños->alto) {
                        bool tapada = true;
                        for (int y = ly - e; y <= hy + e && tapada; ++y)
                            for (int x = lx - e; x <= hx + e && tapada; ++x) tapada = dueños->tapado(x, y, t);
                        if (tapada) continue;
                    }
                }
            }
        }
        double hueco = 0;
        bool sin_punto_de_dibujo = false;
        const bool hay = Flecha_Calcula(f, t, hueco, &sin_punto_de_dibujo, sin_punto ? &esc : nullptr,
                                        con_centro ? &centro : nullptr);
        if (sin_punto_de_dibujo) malo.store(true, std::memory_order_relaxed);
        if (!hay) continue;
        Flecha_Pixeles q;
        q.x0 = esc.x(f.AX), q.y0 = esc.y(f.AY);
        q.x1 = esc.x(f.BX), q.y1 = esc.y(f.BY);
        q.con_cabeza = f.cabeza;
        for (int i = 0; i < 3; ++i)
            q.cabeza[i] = f.cabeza ? gdi::POINTAPI{esc.x(f.P[i][0]), esc.y(f.P[i][1])}
                                   : gdi::POINTAPI{q.x0, q.y0};
        // A head with no area fills nothing; a shaft from a pixel to itself
        // may paint nothing either.
        if (q.con_cabeza) {
            const auto [ax, bx] = std::minmax({q.cabeza[0].x, q.cabeza[1].x, q.cabeza[2].x});
            const auto [ay, by] = std::minmax({q.cabeza[0].y, q.cabeza[1].y, q.cabeza[2].y});
            if (ax == bx || ay == by) q.con_cabeza = false;
        }
        if (!q.con_cabeza && sin_punto && q.x0 == q.x1 && q.y0 == q.y1) continue;
        if (dueños && !q.con_cabeza && std::abs(q.x1 - q.x0) <= Trazos_Pluma::Lado &&
            std::abs(q.y1 - q.y0) <= Trazos_Pluma::Lado) {
            // Its pixels, when wholly in the picture (a clipped shaft may step
            // elsewhere): taken by this arrow, and it is left out when later
            // ones paint them all.
            const auto& px = trazos.de(q.x1 - q.x0, q.y1 - q.y0);
            const bool dentro = std::all_of(px.begin(), px.end(), [&](const auto& o) {
                const int x = q.x0 + o[0], y = q.y0 + o[1];
                return x >= 0 && y >= 0 && x < dueños->ancho && y < dueños->alto;
            });
            if (dentro) {
                bool tapada = true;
                for (const auto& o : px) {
                    tapada = tapada && dueños->tapado(q.x0 + o[0], q.y0 + o[1], t);
                    dueños->marca(q.x0 + o[0], q.y0 + o[1], t);
                }
                if (tapada) continue;
            }
        }
        q.color = por_cota && sr.Color_Triangulo_por_Cota ? sr.Color_Triangulo_por_Cota(t) : 65280;
        q.t = t;
        q.lx = std::min(q.x0, q.x1), q.hx = std::max(q.x0, q.x1);
        q.ly = std::min(q.y0, q.y1), q.hy = std::max(q.y0, q.y1);
        if (q.con_cabeza)
            for (const auto& c : q.cabeza) {
                q.lx = std::min(q.lx, c.x), q.hx = std::max(q.hx, c.x);
                q.ly = std::min(q.ly, c.y), q.hy = std::max(q.hy, c.y);
            }
        q.lx -= pluma, q.ly -= pluma, q.hx += pluma, q.hy += pluma;
        salida.push_back(q);
    }
    if (dueños && !orden) std::reverse(salida.begin() + static_cast<std::ptrdiff_t>(inicio), salida.end());
}

// The storage of one gathering's arrow lists: blocks of Bloque bytes or
// more, each taken by one worker and cut in turn for its ranges' lists,
// all freed with the gathering. In huge pages when asked: as many small
// vectors the lists fault their fresh memory page by page on every worker
// at once in a first redraw, where the later ones find it in the heap.
class Bloques_Flechas {
public:
    static constexpr std::size_t Bloque = std::size_t(8) << 20;
    explicit Bloques_Flechas(bool en_grandes) : grandes(en_grandes) {}
    Bloques_Flechas(const Bloques_Flechas&) = delete;
    Bloques_Flechas& operator=(const Bloques_Flechas&) = delete;
    ~Bloques_Flechas() {
        for (const auto& [p, n] : bloques) vlm::memoria_grande::devuelve(p, n);
    }
    // Room for `bytes`, aligned for the arrows and their indices, on the
    // calling thread's block of this gathering.
    std::byte* toma(std::size_t bytes) {
        // The thread's block, known by its gathering's number: another
        // gathering may come to hold this one's address.
        thread_local struct {
            std::uint64_t de = 0;
            std::byte* p = nullptr;
            std::size_t queda = 0;
        } mio;
        bytes = (bytes + Alineado - 1) / Alineado * Alineado;
        if (mio.de != numero || mio.queda < bytes) {
            const std::size_t n = std::max(bytes, Bloque);
            auto* p = static_cast<std::byte*>(vlm::memoria_grande::pide(n, grandes));
            try {
                const std::lock_guard l(m);
                bloques.emplace_back(p, n);
            } catch (...) {
                vlm::memoria_grande::devuelve(p, n);
                throw;
            }
            mio.de = numero, mio.p = p, mio.queda = n;
        }
        std::byte* r = mio.p;
        mio.p += bytes, mio.queda -= bytes;
        return r;
    }

private:
    static constexpr std::size_t Alineado = 64;
    static_assert(std::is_trivially_copyable_v<Flecha_Pixeles> && alignof(Flecha_Pixeles) <= Alineado &&
                  Alineado % alignof(std::uint32_t) == 0);
    static std::uint64_t siguiente() {
        static std::atomic<std::uint64_t> n{0};
        return ++n;
    }
    const bool grandes;
    const std::uint64_t numero = siguiente();
    std::mutex m;
    std::vector<std::pair<std::byte*, std::size_t>> bloques;
};

// Paints one arrow on `s` shifted by (ox, oy), as the loop paints it.
void pinta_flecha(gdi::Superficie& s, const Flecha_Pixeles& q, int ox, int oy) {
    s.Line(q.x0 - ox, q.y0 - oy, q.x1 - ox, q.y1 - oy, q.color);
    if (!q.con_cabeza) return;
    const gdi::POINTAPI p[3] = {{q.cabeza[0].x - ox, q.cabeza[0].y - oy},
                                {q.cabeza[1].x - ox, q.cabeza[1].y - oy},
                                {q.cabeza[2].x - ox, q.cabeza[2].y - oy}};
    s.Rellena_Poligono(p, 3, gdi::WINDING, q.color);
}

// The arrows of every triangle gathered on the threads and painted in
// tiles, the loop's picture; false when this drawing must take the loop.
bool flechas_en_teselas(gdi::Superficie& caja) {
    using namespace vlm::render;
    gdi::Superficie* destino = vlm::servicio_vista().draw;
    auto* img = destino ? dynamic_cast<gdi::Superficie_Imagen*>(destino) : nullptr;
    const auto& sr = servicios_render();
    if (!img || Pdf_Salida.ON || (sr.Captura_Dxf && sr.Dxf_Guarda_Linea) || Teselas_Ocupadas() ||
        Dibujo_Actual.Tr.NoTri + 1 < Teselas_Planta.Umbral)
        return false;
    const Teselas_en_Curso en_curso;
    const double W = caja.ScaleWidth() + 50, H = caja.ScaleHeight() + 50;
    const double dX = Insercion.X, dY = Insercion.Y;
    const std::int32_t contorno = Dibujo_Actual.Tri.Contorno;
    const bool por_cota = contorno != 1 && contorno != 2;
    const int pluma = std::max<int>(img->DrawWidth, 1);
    const bool sin_punto = !punto_pinta(*img);
    const int IW = img->Ancho(), IH = img->Alto();
    const int ntx = (IW + Ancho_Tesela - 1) / Ancho_Tesela, nty = (IH + Alto_Tesela - 1) / Alto_Tesela;
    // Per range of triangles: its arrows, and those
    // that reach each tile, one list after another (tile k's from inicio[k]
    // to inicio[k + 1]; none for a range without arrows).
    // Their storage is the gathering's, in Bloques_Flechas.
    struct Tramo {
        std::span<const Flecha_Pixeles> todas;
        const std::uint32_t *inicio = nullptr, *indices = nullptr;
        std::span<const std::uint32_t> de(std::size_t k) const {
            if (!inicio) return {};
            return {indices + inicio[k], indices + inicio[k + 1]};
        }
    };
    struct Reunidas {
        std::vector<Tramo> tramos;
        std::atomic<bool> malo{false}, grande{false};
        std::size_t total = 0;  // the triangles when the gathering began
        Trazos_Pluma trazos;
        std::unique_ptr<Dueños_Pixel> dueños;
        std::shared_ptr<const Orden_Lugar> orden;  // the triangles by place, when one suits the gathering
        Bloques_Flechas bloques{Teselas_Planta.Paginas_Grandes};
    };
    auto R = std::make_shared<Reunidas>();
    R->trazos = trazos_pluma(*img);
    // Known shafts let the hidden arrows go: the slices then run from the
    // last triangles to the first, so that those painted over are met after
    // the ones over them.
    if (R->trazos.vale) R->dueños = std::make_unique<Dueños_Pixel>(IW, IH, Teselas_Planta.Paginas_Grandes);
    auto r = std::make_unique<Recogida>();
    // The view's pixels of every point only for the general way (the
    // benchmarks' reference): the arrows turn their corners themselves.
    const auto px = Teselas_Planta.Por_Pixeles ? nullptr : Pixeles_en_Pasos(dX, dY, *r);
    auto cuantos = [] { return static_cast<std::size_t>(std::max(Triangulos_Validos().nt + 1, 0)); };
    // The order by place on the threads' way only (the general way is the
    // benchmarks' reference), made first when none suits this model.
    auto orden = std::make_shared<std::shared_ptr<const Orden_Lugar>>();
    if (Teselas_Planta.Por_Pixeles) {
        const std::size_t n = cuantos();
        if (orden_lugar() && orden_lugar()->vale_para(n)) *orden = orden_lugar();
        else orden_en_pasos(*r, n, orden);
    }
    r->Paso(
        [R, cuantos, orden] {
            R->total = cuantos();
            if (*orden && (*orden)->vale_para(R->total)) R->orden = *orden;
            return R->total;
        },
        [=](std::size_t a, std::size_t b) {
        const std::uint32_t* o = R->orden ? R->orden->t.get() : nullptr;
        if (R->dueños && !o) {
            const std::size_t n = R->total;
            std::tie(a, b) = std::pair{n - std::min(b, n), n - std::min(a, n)};
        }
        // Positions in the order all stand (a triangle gone is passed over).
        b = std::min(b, o ? R->total : cuantos());
        if (a >= b) return;
        // Many short ranges: a slice waits for its last range, and the
        // arrows to compute are unevenly spread among the triangles.
        const std::size_t trozos = std::clamp<std::size_t>((b - a) / 512, Trozos_de(b - a),
                                                           8 * static_cast<std::size_t>(Hilos_Teselas()));
        const std::size_t base = R->tramos.size();
        R->tramos.resize(base + trozos);
        const std::size_t m = b - a;
        En_Trozos(m, trozos, [&](std::size_t i, std::size_t j, std::size_t trozo) {
            // From the last range down, as the triangles within one.
            if (R->dueños && !o) std::tie(i, j) = std::pair{m - j, m - i};
            Tramo& mio = R->tramos[base + trozo];
            // The buffers of this thread, kept from range to range: most
            // ranges of a view from afar hold few arrows.
            thread_local vlm::Vector_Sin_Iniciar<Flecha_Pixeles> fs;
            thread_local std::vector<std::uint32_t> cuenta;
            fs.clear();
            recoge_flechas(a + i, a + j, W, H, dX, dY, por_cota, pluma, sin_punto, R->trazos, R->dueños.get(), px.get(),
                           o, fs, R->malo);
            const auto teselas = [&](const Flecha_Pixeles& q, auto&& f) {
                const int tx0 = std::max(q.lx, 0) / Ancho_Tesela, tx1 = std::min(q.hx, IW - 1) / Ancho_Tesela;
                const int ty0 = std::max(q.ly, 0) / Alto_Tesela, ty1 = std::min(q.hy, IH - 1) / Alto_Tesela;
                for (int ty = ty0; ty <= ty1; ++ty)
                    for (int tx = tx0; tx <= tx1; ++tx) f(static_cast<std::size_t>(ty * ntx + tx));
            };
            cuenta.assign(static_cast<std::size_t>(ntx * nty) + 1, 0);
            std::size_t quedan = 0;  // those in the picture, kept at the front of fs
            for (const Flecha_Pixeles& q : fs) {
                if (q.hx < 0 || q.hy < 0 || q.lx >= IW || q.ly >= IH) continue;
                if (q.hx - q.lx >= Margen_Flechas || q.hy - q.ly >= Margen_Flechas)
                    R->grande.store(true, std::memory_order_relaxed);
                fs[quedan++] = q;
                teselas(q, [&](std::size_t k) { ++cuenta[k + 1]; });
            }
            if (quedan == 0) return;
            for (std::size_t k = 1; k < cuenta.size(); ++k) cuenta[k] += cuenta[k - 1];
            auto* sitio = R->bloques.toma(quedan * sizeof(Flecha_Pixeles) +
                                          (cuenta.size() + cuenta.back()) * sizeof(std::uint32_t));
            auto* todas = reinterpret_cast<Flecha_Pixeles*>(sitio);
            auto* inicio = reinterpret_cast<std::uint32_t*>(todas + quedan);
            auto* indices = inicio + cuenta.size();
            std::copy_n(fs.begin(), quedan, todas);
            std::copy(cuenta.begin(), cuenta.end(), inicio);
            for (std::uint32_t n = 0; n < quedan; ++n)
                teselas(todas[n], [&](std::size_t k) { indices[cuenta[k]++] = n; });
            mio.todas = {todas, quedan}, mio.inicio = inicio, mio.indices = indices;
        });
    });
    r->fin = [R, img, IW, IH, ntx] {
        if (R->malo.load() || Dibujo_Actual.Tr.NoTri > Triangulos_Validos().nt) vlm::Marca_Pon(vlm::Marca_MDT);
        if (img->Ancho() != IW || img->Alto() != IH) return true;
        R->dueños.reset();
        // Arrows are painted by their triangle's number, as the loop paints
        // them, whatever order the ranges gathered them in.
        const auto por_triangulo = [](const Flecha_Pixeles* x, const Flecha_Pixeles* y) { return x->t < y->t; };
        if (R->grande.load()) {
            // Long arrows (a view close in, few of them): the surface itself
            // paints them in order, as the loop.
            std::vector<const Flecha_Pixeles*> todas;
            for (const Tramo& t : R->tramos)
                for (const Flecha_Pixeles& q : t.todas) todas.push_back(&q);
            std::sort(todas.begin(), todas.end(), por_triangulo);
            gdi::Lote_Superficie lote(*img);
            for (const Flecha_Pixeles* q : todas) pinta_flecha(*img, *q, 0, 0);
            img->Refresh();
            return true;
        }
        const int dw = img->DrawWidth;
        const std::int16_t ds = img->DrawStyle, dm = img->DrawMode;
        Pinta_en_Teselas(*img, "", [R, ntx, dw, ds, dm, IW, IH, por_triangulo](const QRect& r, QImage& t) {
            constexpr int M = Margen_Flechas;
            const std::size_t it =
                static_cast<std::size_t>((r.y() / Alto_Tesela) * ntx + r.x() / Ancho_Tesela);
            std::vector<const Flecha_Pixeles*> mias;
            for (const Tramo& tr : R->tramos)
                for (const std::uint32_t k : tr.de(it)) mias.push_back(&tr.todas[k]);
            std::sort(mias.begin(), mias.end(), por_triangulo);
            // A tile whose arrows are all shafts of known pixels wholly in
            // the picture takes them as those pixels, in order.
            const auto conocida = [&](const Flecha_Pixeles& q) {
                if (!R->trazos.vale || q.con_cabeza || std::abs(q.x1 - q.x0) > Trazos_Pluma::Lado ||
                    std::abs(q.y1 - q.y0) > Trazos_Pluma::Lado)
                    return false;
                const auto& px = R->trazos.de(q.x1 - q.x0, q.y1 - q.y0);
                return std::all_of(px.begin(), px.end(), [&](const auto& o) {
                    const int x = q.x0 + o[0], y = q.y0 + o[1];
                    return x >= 0 && y >= 0 && x < IW && y < IH;
                });
            };
            const bool todas_conocidas =
                std::all_of(mias.begin(), mias.end(), [&](const Flecha_Pixeles* q) { return conocida(*q); });
            if (todas_conocidas) {
                auto* base = reinterpret_cast<QRgb*>(t.bits());
                const auto paso = static_cast<std::size_t>(t.bytesPerLine() / 4);
                for (const Flecha_Pixeles* f : mias) {
                    const Flecha_Pixeles& q = *f;
                    const QRgb c = qRgb(gdi::Rojo_de(q.color), gdi::Verde_de(q.color), gdi::Azul_de(q.color));
                    for (const auto& o : R->trazos.de(q.x1 - q.x0, q.y1 - q.y0)) {
                        const int x = q.x0 + o[0] - r.x(), y = q.y0 + o[1] - r.y();
                        if (x >= 0 && y >= 0 && x < r.width() && y < r.height())
                            base[static_cast<std::size_t>(y) * paso + static_cast<std::size_t>(x)] = c;
                    }
                }
                return;
            }
            // The tile widened, but never beyond the picture: the painter
            // clips an arrow at the picture's edge where the loop's does.
            const QRect e = r.adjusted(-M, -M, M, M).intersected(QRect(0, 0, IW, IH));
            const int mx = r.x() - e.x(), my = r.y() - e.y();
            gdi::Superficie_Imagen s(e.width(), e.height());
            s.DrawWidth = dw, s.DrawStyle = ds, s.DrawMode = dm;
            {
                QPainter p(&s.Imagen());
                p.setCompositionMode(QPainter::CompositionMode_Source);
                p.drawImage(mx, my, t);
            }
            {
                gdi::Lote_Superficie lote(s);
                for (const Flecha_Pixeles* q : mias) pinta_flecha(s, *q, e.x(), e.y());
            }
            QPainter p(&t);
            p.setCompositionMode(QPainter::CompositionMode_Source);
            p.drawImage(0, 0, s.Imagen(), mx, my, r.width(), r.height());
        });
        return true;
    };
    const bool hecho = Recoge(*img, std::move(r));
    vlm::suelta_aparte(std::move(R));  // the arrows handed back off the interface thread
    return hecho;
}

}  // namespace

void Dibuja_Flechas_Pendiente(gdi::Superficie& caja, std::int16_t modo) {
    using namespace vlm::render;
    const double W = caja.ScaleWidth() + 50, H = caja.ScaleHeight() + 50;
    if (Dibujo_Actual.Tri.Contorno == 0) Paleta_Colores_Crea();
    Etiqueta_Estado(0, "Dibujando Flechas de Pendiente...");
    if (modo == 0 && flechas_en_teselas(caja)) {
        Etiqueta_Estado(0, "");
        Progreso_Oculta();
        return;
    }
    gdi::Lote_Superficie lote(caja);
    Reloj reloj;
    const auto& T = Dibujo_Actual.Tr;
    const auto& P = Dibujo_Actual.Pt;
    const auto& S = Triangulos_Vista;
    const std::int32_t n = modo == 0 ? T.NoTri : std::min(S.Tri_Lista_N, S.Tri_Lista.UBound());
    const std::int32_t c = Progreso_Barra(n, 500);
    const double dX = Insercion.X, dY = Insercion.Y;
    const bool pdf = Pdf_Salida.ON;
    const std::int32_t desde = modo == 0 ? 0 : 1;
    for (std::int32_t j = desde; j <= n; ++j) {
        const std::int32_t t = modo == 0 ? j : S.Tri_Lista[static_cast<std::size_t>(j)];
        bool malo = false;
        if (Triangulo_Comprueba(t, &malo) || malo) continue;  // costs only its own arrow
        const auto k = static_cast<std::size_t>(t);
        gdi::POINTAPI p[3];
        const std::int32_t v[3] = {T.V1[k], T.V2[k], T.V3[k]};
        for (int i = 0; i < 3; ++i) {
            p[i].x = vlm::Pantalla_X(P.X[static_cast<std::size_t>(v[i])] + dX);
            p[i].y = vlm::Pantalla_Y(P.Y[static_cast<std::size_t>(v[i])] + dY);
        }
        if (!pdf) {
            if (fuera_de_vista(p, W, H)) continue;
        }
        double hueco = 0;
        MDT_Flechas_Pendiente(t, hueco, modo);
        if (t % c == 0) {
            if (reloj.ms() > 100) {
                Progreso_Valor(t / c);
                Etiqueta_Estado(1, "");
                if (gdi::Superficie* d = vlm::servicio_vista().draw) d->Refresh();
                Atiende_Eventos();
                reloj.Reinicia();
            }
            if (Aborto_Pedido()) break;
        }
    }
    Etiqueta_Estado(0, "");
    Progreso_Oculta();
}
