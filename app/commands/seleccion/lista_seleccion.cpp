/*
 * Keeps the drawing's selection lists of polylines, points, texts and triangles, draws their marks
 * and tells the properties panel when they change. The list builders turn marks or a test into a
 * 1-based list and raise a generation number, which the panel refresh compares with the one it
 * last showed. Each drawer takes a surface, or the view's own when given null. Point and triangle
 * drawers first try to paint a large list in tiles, and fall back to a paced loop when that
 * declines before drawing anything. Selecting a polyline also brings its vertices into the point
 * selection, so that step runs before the last panel refresh.
 */
#include "app/commands/seleccion/lista_seleccion.h"

#include <atomic>
#include <cmath>
#include <memory>
#include <string>

#include "app/commands/motor/estado_interaccion.h"
#include "app/core/entities/puntos.h"
#include "app/core/servicios/proceso.h"
#include "app/core/servicios/vista.h"
#include "app/render/estado_planta.h"
#include "app/render/teselas_planta.h"
#include "app/render/textos.h"
#include "app/render/vista_3d_control.h"
#include "app/services/proceso.h"
#include "app/terrain/edicion_mdt.h"
#include "common/errores.h"
#include "common/hilos.h"
#include "app/core/servicios/reinicio.h"
#include "platform/gdi/gdi_qt.h"

namespace gdi = vlm::platform;

namespace vlm::seleccion {

// The static is built on the first call and every caller gets the same object, so a hook set
// through this reference is the one MOSTRAR_PROPIEDADES finds.
Panel_Seleccion& panel() {
    static Panel_Seleccion p;
    return p;
}

namespace {
// What the panel showed last: the three counts and the generation they belonged to.
// MOSTRAR_PROPIEDADES compares against it and then overwrites it.
t_Mostrado mostrado;
std::uint64_t generacion = 0;
}  // namespace

t_Mostrado& Cuentas_Mostradas() { return mostrado; }
std::uint64_t Generacion_Seleccion() { return generacion; }
// Needed after a change that may leave the counts equal: swapping three selected points for three
// others would otherwise not refresh the panel.
void Seleccion_Cambia() { ++generacion; }
void Seleccion_Reinicia() {
    mostrado = {};
    generacion = 0;
}

namespace {
// The value itself is not read; initialising it runs the registration during static
// initialisation.
const bool reinicio_registrado = vlm::Reinicio_Registra(&Seleccion_Reinicia);
}  // namespace

// Marks are indexed by element number and slot 0 is ignored. The first pass counts and the second
// fills, so the list comes out ascending and without duplicates: marks {0,1,0,1} give n = 2 and L
// = 1, 3. An empty vector gives an empty list.
void Lista_de_Marcas(t_Lista_Sel& s, const std::vector<char>& marcas) {
    std::int32_t n = 0;
    for (std::size_t i = 1; i < marcas.size(); ++i) n += marcas[i] ? 1 : 0;
    s.L.ReDim(n);
    std::int32_t k = 0;
    for (std::size_t i = 1; i < marcas.size(); ++i)
        if (marcas[i]) s.L[static_cast<std::size_t>(++k)] = static_cast<std::int32_t>(i);
    s.n = n;
    Seleccion_Cambia();
}

// Filters 1..n in parallel and keeps ascending order. The test may run on several threads at once,
// so it must not write shared state without synchronising. With ten numbers cut as [0,5) and
// [5,10), taking 2, 4 and 7, desde holds {0,2,1}, then {0,2,3} once summed, and the list is 2, 4,
// 7. A negative n counts as 0.
void Lista_de(t_Lista_Sel& s, std::int32_t n, const std::function<bool(std::int32_t)>& toma) {
    const auto m = static_cast<std::size_t>(std::max(n, 0));
    const std::size_t trozos = vlm::trozos_de_pasada(m);
    // Range [a, b) writes what it takes from tomados[a] on.
    const auto tomados = std::make_unique_for_overwrite<std::int32_t[]>(std::max<std::size_t>(m, 1));
    std::vector<std::size_t> desde(trozos + 1, 0);
    vlm::en_trozos(m, trozos, vlm::hilos_de_calculo(), [&](std::size_t a, std::size_t b, std::size_t k) {
        std::int32_t* const mis = tomados.get() + a;
        std::size_t j = 0;
        for (std::size_t i = a + 1; i <= b; ++i) {
            // The number is written whether taken or not and j advances only when it is, so the
            // next one overwrites a rejected one. j never passes i - a - 1, which keeps the writes
            // inside this range's own part of tomados.
            mis[j] = static_cast<std::int32_t>(i);
            j += toma(static_cast<std::int32_t>(i)) ? 1 : 0;
        }
        desde[k + 1] = j;
    });
    // The running sum turns the count of each range into its start in the final list; the last
    // entry is the total.
    for (std::size_t k = 1; k <= trozos; ++k) desde[k] += desde[k - 1];
    s.L.ReDim(static_cast<std::int32_t>(desde[trozos]));
    std::int32_t* const L = s.L.data() + 1;
    // Must cut the same ranges as the first pass, hence the same m and trozos: a finds what the
    // range took and k finds where it goes.
    vlm::en_trozos(m, trozos, vlm::hilos_de_calculo(), [&](std::size_t a, std::size_t, std::size_t k) {
        std::copy_n(tomados.get() + a, desde[k + 1] - desde[k], L + desde[k]);
    });
    s.n = static_cast<std::int32_t>(desde[trozos]);
    Seleccion_Cambia();
}

// Adds to the marks already set and clears none, so several lists can be merged. It stops with
// false at the first index outside marcas, and the marks set before it remain. Index 0 is accepted
// here, though Lista_de_Marcas later passes over it.
bool Marca_Lista(const t_Lista_Sel& s, std::vector<char>& marcas) {
    const std::int32_t n = std::min(s.n, s.L.UBound());
    for (std::int32_t k = 1; k <= n; ++k) {
        const std::int32_t i = s.L[static_cast<std::size_t>(k)];
        if (i < 0 || static_cast<std::size_t>(i) >= marcas.size()) return false;
        marcas[static_cast<std::size_t>(i)] = 1;
    }
    return true;
}

namespace {

void informa(const std::string& m) { vlm::informe_errores(m, "F_vlm"); }

// To be called inside a catch block, since it reads the exception being handled.
std::string mensaje(const std::string& prefijo) {
    return vlm::mensaje_de_error(prefijo, vlm::error_de(std::current_exception()));
}

// The result can still be null when the view has no drawing surface, so the drawers test it.
gdi::Superficie* superficie(gdi::Superficie* caja) { return caja ? caja : servicio_vista().draw; }

// The drawers' pacing: at every hundredth entry, once more than the
// interval has passed, the marks so far are shown, pending events run and a
// stop request of the redraw ends the drawer.
class Ritmo {
public:
    Ritmo(gdi::Superficie& c, std::int64_t intervalo) : c_(c), intervalo_(intervalo), t0_(T_Tiempo()) {}
    // True when the drawer is to stop.
    bool Paso(std::int32_t k) {
        // The clock is read only at multiples of 100: entry 250 returns at once, entry 300 looks
        // at the time.
        if (k % 100 != 0) return false;
        if (T_Tiempo_Desde(t0_) <= intervalo_) return false;
        c_.Refresh();
        if (auto& f = servicio_proceso().Atiende_Mensajes) f();
        // The time is taken again after the events have run, so their duration does not count
        // towards the next interval.
        t0_ = T_Tiempo();
        // Read after the events, because one of them may be what asks for the stop.
        return vlm::render::Estado_Planta.Dibujo_Abortar;
    }

private:
    gdi::Superficie& c_;
    std::int64_t intervalo_;
    std::int32_t t0_;
};

// A large selection's marks go to the tiles on the workers, the same
// picture as the drawers' loops; false (nothing drawn) where the loop is to
// draw them: another surface, a smaller list, or one the loop would stop in
// or report.
bool en_teselas(const gdi::Superficie& c, std::int32_t n) {
    // The cast holds only for an image surface, as the tiles do not serve other kinds.
    return n >= vlm::render::Teselas_Planta.Umbral && !vlm::render::Teselas_Ocupadas() &&
           dynamic_cast<const gdi::Superficie_Imagen*>(&c);
}

// One point's mark about (x, y), drawn as the loop draws it.
using Dibuja_Marca = std::function<void(gdi::Superficie&, std::int32_t x, std::int32_t y)>;

// The marks of points L[1..n], each filling a box over the ones before, so
// only the last mark of each pixel shows; the mark's pixels are drawn once
// the way the loop draws each, on two backgrounds to see every pixel it
// paints whatever its colour, with the pen and fill of the area; h bounds
// the box's half side.
bool marcas_de_puntos_en_teselas(gdi::Superficie& c, const std::int32_t* L, std::int32_t n, std::int32_t h,
                                 const Dibuja_Marca& marca) {
    namespace r = vlm::render;
    if (!en_teselas(c, n)) return false;
    const auto& P = Dibujo_Actual.Pt;
    // The lowest of the count and both array bounds, so an index up to np can be read in X and Y.
    const std::int32_t np = std::min({P.nPtos, P.X.UBound(), P.Y.UBound()});
    // Atomic because several workers may set it. A worker that finds a bad index leaves only its
    // own range; the others go on.
    std::atomic<bool> mala{false};
    r::En_Trozos(static_cast<std::size_t>(n), r::Trozos_de(static_cast<std::size_t>(n)),
                 [&](std::size_t a, std::size_t b, std::size_t) {
                     for (std::size_t k = a + 1; k <= b; ++k)
                         if (L[k] < 0 || L[k] > np) return mala.store(true);
                 });
    // Nothing has been painted yet, so the caller's loop can take over and treat the bad index in
    // its own way.
    if (mala) return false;
    r::Mascara_Simbolo m;
    {
        // The stamp leaves room around the mark for the pen: h = 5 with a pen of 1 gives rr = 8
        // and a side of 17 pixels, with the centre at (8, 8).
        const int rr = h + 2 + std::max(c.DrawWidth, 1), lado = 2 * rr + 1;
        const std::int32_t fondos[2] = {0x030201, 0x010203};
        std::vector<std::int32_t> pixeles[2];
        for (int f = 0; f < 2; ++f) {
            gdi::Superficie_Imagen sello(lado, lado);
            sello.BackColor = fondos[f];
            sello.Cls();
            sello.DrawMode = c.DrawMode;
            sello.DrawWidth = c.DrawWidth, sello.DrawStyle = c.DrawStyle;
            sello.FillStyle = c.FillStyle, sello.FillColor = c.FillColor, sello.ForeColor = c.ForeColor;
            marca(sello, rr, rr);
            for (int j = 0; j < lado; ++j)
                for (int i = 0; i < lado; ++i) pixeles[f].push_back(sello.GetPixel(i, j));
        }
        for (int j = 0; j < lado; ++j)
            for (int i = 0; i < lado; ++i) {
                const auto k = static_cast<std::size_t>(j * lado + i);
                // A pixel was painted if it differs from the background in either stamp. A mark
                // colour equal to one background goes unseen there but shows on the other.
                const bool a = pixeles[0][k] != fondos[0], b = pixeles[1][k] != fondos[1];
                if (!a && !b) continue;
                // Paint on the stamp's edge means the mark may have been cut off, so the mask
                // would be incomplete and the loop draws instead.
                if (i == 0 || j == 0 || i == lado - 1 || j == lado - 1) return false;
                m.dx.push_back(static_cast<std::int16_t>(i - rr));
                m.dy.push_back(static_cast<std::int16_t>(j - rr));
                m.color.push_back(a ? pixeles[0][k] : pixeles[1][k]);
            }
        m.radio = rr;
    }
    // The grid is wider than the surface by M on each side, so a mark centred just outside still
    // shows its inner part. With M = 8, a point at x = -3 falls in column 5.
    const int W = c.Ancho(), H = c.Alto(), M = m.radio, GW = W + 2 * M, GH = H + 2 * M;
    r::Puntos_Teselas pt;
    pt.ancho = W, pt.alto = H, pt.margen = M;
    // Zero stands for no mark, which works because places in the list start at 1.
    pt.ultimo.assign(static_cast<std::size_t>(GW) * static_cast<std::size_t>(GH), 0);
    // The cells keep the place in the list: the later mark of a pixel wins.
    r::En_Trozos(static_cast<std::size_t>(n), r::Trozos_de(static_cast<std::size_t>(n)),
                 [&](std::size_t a, std::size_t b, std::size_t) {
                     for (std::size_t k = a + 1; k <= b; ++k) {
                         const auto i = static_cast<std::size_t>(L[k]);
                         const int gx = vlm::Pantalla_X(P.X[i]) + M, gy = vlm::Pantalla_Y(P.Y[i]) + M;
                         if (gx < 0 || gy < 0 || gx >= GW || gy >= GH) continue;
                         // Many points can share a pixel across workers, so each cell keeps the
                         // highest place seen. If it holds 7, place 5 leaves it alone and place 9
                         // replaces it; a failed exchange reloads antes and the test is made
                         // again. Relaxed order suffices, as no other data depends on the cell.
                         std::atomic_ref<std::int32_t> celda(pt.ultimo[static_cast<std::size_t>(gy) * GW + gx]);
                         const auto v = static_cast<std::int32_t>(k);
                         std::int32_t antes = celda.load(std::memory_order_relaxed);
                         while (antes < v && !celda.compare_exchange_weak(antes, v, std::memory_order_relaxed)) {
                         }
                     }
                 });
    r::Pinta_Puntos_en_Teselas(c, std::move(pt), std::move(m), "");
    return true;
}

// The selection's mark: a filled box and its outline.
void marca_seleccion(gdi::Superficie& c, std::int32_t x, std::int32_t y, std::int32_t h) {
    // The fill goes first: the outline runs along the same corners and would be covered if drawn
    // before it.
    c.Caja(x - h, y - h, x + h, y + h, gdi::RGB(0, 188, 255), true);
    c.Caja(x - h, y - h, x + h, y + h, gdi::RGB(255, 255, 255), false);
}

// The triangle outlines: of one colour, so the order of their sides is of
// no account.
bool marcas_de_triangulos_en_teselas(gdi::Superficie& c, const t_Lista_Sel& s) {
    namespace r = vlm::render;
    // Painting the sides in any order needs a solid pen that copies its colour. In a mode such as
    // XOR, a side shared by two triangles would be drawn twice and the result would differ.
    if (s.L.UBound() < s.n || !en_teselas(c, s.n) || c.DrawWidth > 1 || c.DrawStyle != gdi::PS_SOLID ||
        c.DrawMode != gdi::vbCopyPen)
        return false;
    const auto& d = Dibujo_Actual;
    const auto& T = d.Tr;
    const auto& P = d.Pt;
    const std::int32_t nt = std::min({T.NoTri, T.V1.UBound(), T.V2.UBound(), T.V3.UBound()});
    const std::int32_t np = std::min({P.nPtos, P.X.UBound(), P.Y.UBound()});
    const std::int32_t* const L = &s.L[0];
    std::atomic<bool> mala{false};
    // The triangles and their corners are all checked before painting, because recoge indexes the
    // arrays without checks.
    r::En_Trozos(static_cast<std::size_t>(s.n), r::Trozos_de(static_cast<std::size_t>(s.n)),
                 [&](std::size_t a, std::size_t b, std::size_t) {
                     for (std::size_t k = a + 1; k <= b; ++k) {
                         const std::int32_t t = L[k];
                         if (t < 0 || t > nt) return mala.store(true);
                         const auto i = static_cast<std::size_t>(t);
                         for (std::int32_t q : {T.V1[i], T.V2[i], T.V3[i]})
                             if (q < 0 || q > np) return mala.store(true);
                     }
                 });
    if (mala) return false;
    // Every point's pixel once, not once per corner.
    const auto puntos = static_cast<std::size_t>(np) + 1;
    // Sized np + 1 so that a point number, 0 included, is used directly as the index.
    std::vector<std::int32_t> px(puntos), py(puntos);
    r::En_Trozos(puntos, r::Trozos_de(puntos), [&](std::size_t a, std::size_t b, std::size_t) {
        vlm::Pantalla_XY(&P.X[0], &P.Y[0], a, b, 0, 0, px.data(), py.data());
    });
    auto S = std::make_shared<r::Segmentos_Teselas>();
    const auto n = static_cast<std::size_t>(s.n);
    S->cuantos = [n] { return n; };
    // Holds px, py and T by reference, so it may be run only while this function is active. Ranges
    // count from 0 and the list from 1: range [0,2) reads L[1] and L[2] and yields six segments.
    S->recoge = [&, L](std::size_t a, std::size_t b, std::vector<r::Segmento_Teselas>& salida) {
        salida.reserve(salida.size() + 3 * (b - a));
        for (std::size_t k = a + 1; k <= b; ++k) {
            const auto t = static_cast<std::size_t>(L[k]);
            const std::size_t v[3] = {static_cast<std::size_t>(T.V1[t]), static_cast<std::size_t>(T.V2[t]),
                                      static_cast<std::size_t>(T.V3[t])};
            for (int j = 0; j < 3; ++j) {
                const std::size_t p = v[j], q = v[(j + 1) % 3];
                salida.push_back({px[p], py[p], px[q], py[q]});
            }
        }
    };
    r::Pinta_Segmentos_en_Teselas(c, std::move(S), gdi::RGB(0, 0, 255), "");
    // The loop ends each triangle with the side from V3 back to V1, so the pen is left at V1 of
    // the last one.
    const auto u = static_cast<std::size_t>(T.V1[static_cast<std::size_t>(L[s.n])]);
    c.CurrentX = vlm::Pantalla_X(P.X[u]), c.CurrentY = vlm::Pantalla_Y(P.Y[u]);
    return true;
}

}  // namespace
}  // namespace vlm::seleccion

using namespace vlm::seleccion;

// Half side in pixels of a point's mark, for a given point size. Size 5 gives 4.5, which rounds to
// 4; size 7 gives 5.5, which rounds to 6. Results under 4 become 5, so size 1 (2.5, rounded to 2)
// gives 5.
std::int32_t Lado_Marca_Punto(std::int32_t tamaño) {
    // Halves to even, as the original's rounding.
    const double h = std::nearbyint(tamaño / 2.0 + 2.0);
    const auto r = static_cast<std::int32_t>(h);
    return r < 4 ? 5 : r;
}

// Adds the polyline under the cursor to the selection. It does nothing while a command is active,
// when the polyline is already in the list, or when the number lies outside 1..NoPoli.
void Sel_Pol_Añade() {
    auto& d = Dibujo_Actual;
    if (!vlm::ordenes::interaccion().Orden_Actual.empty()) return;
    const std::int32_t p = d.Pol_Cursor;
    auto& s = d.Sel_Pol;
    for (std::int32_t k = 1; k <= std::min(s.n, s.L.UBound()); ++k)
        if (s.L[static_cast<std::size_t>(k)] == p) return;
    if (p > d.Cn.NoPoli || p < 1) return;
    s.L.ReDimPreserve(s.n + 1);
    s.L[static_cast<std::size_t>(++s.n)] = p;
    Seleccion_Cambia();
    // This already refreshes the panel, but before the vertices are in the point selection; the
    // call at the end shows them too.
    Sel_Pol_señala();
    Saca_S_pun_de_S_pol();
    MOSTRAR_PROPIEDADES();
}

// Makes the point selection the union of itself and the vertices of the selected polylines. With
// points 4 and 9 selected and a polyline through 9 and 2, the result is 2, 4, 9: ascending, each
// point once.
void Saca_S_pun_de_S_pol() {
    // Names the stage reached, for the error message.
    std::string paso = "1";
    try {
        auto& d = Dibujo_Actual;
        if (d.Sel_Pol.n <= 0) return;
        const std::int32_t np = std::max(0, d.Pt.nPtos);
        std::vector<char> marcas(static_cast<std::size_t>(np) + 1, 0);
        paso = "2";
        auto& S = d.Sel_Pun;
        if (S.n > 0) {
            paso = "21";
            const std::int32_t ub = std::max(0, S.L.UBound());
            // A count beyond the array is cut down to it before the list is read.
            if (ub < S.n) S.n = ub;
            paso = "22";
            for (std::int32_t k = 1; k <= S.n; ++k) {
                const std::int32_t i = S.L[static_cast<std::size_t>(k)];
                // Thrown before the list is rebuilt, so the selected points stay as they were; the
                // catch below reports it.
                if (i < 0 || i > np) throw vlm::VbError(9, "Subscript out of range");
                marcas[static_cast<std::size_t>(i)] = 1;
            }
        }
        paso = "3";
        const auto& P = d.Sel_Pol;
        for (std::int32_t k = 1; k <= std::min(P.n, P.L.UBound()); ++k) {
            const std::int32_t i = P.L[static_cast<std::size_t>(k)];
            // An invalid polyline abandons the whole merge and clears the cursor, leaving the
            // point list as it was.
            if (i < 1 || i > d.Cn.NoPoli || i > d.Cn.Cn.UBound()) {
                d.Pol_Cursor = 0;
                return;
            }
            const auto& c = d.Cn.Cn[static_cast<std::size_t>(i)];
            const std::int32_t nv = std::min(c.nVer, c.Ver.UBound());
            for (std::int32_t v = 1; v <= nv; ++v) {
                const std::int32_t q = c.Ver[static_cast<std::size_t>(v)];
                // A vertex outside the points is skipped without a report, unlike a bad index in
                // the point selection itself.
                if (q >= 0 && q <= np) marcas[static_cast<std::size_t>(q)] = 1;
            }
        }
        paso = "4";
        Lista_de_Marcas(S, marcas);
    } catch (...) {
        informa(mensaje("Saca_S_pun_de_S_pol en " + paso + " - Error nº "));
    }
}

// The marking is done by the view's hook, which gets the polyline number but not the surface; here
// the surface serves the pacing.
void Sel_Pol_señala(vlm::platform::Superficie* caja) {
    try {
        auto& d = Dibujo_Actual;
        auto& s = d.Sel_Pol;
        if (s.n == 0) return;
        auto* c = superficie(caja);
        auto& marca = vlm::servicio_vista().Polilinea_Señala;
        if (c && marca) {
            Ritmo ritmo(*c, 100);
            for (std::int32_t k = 1; k <= s.n && k <= s.L.UBound(); ++k) {
                marca(s.L[static_cast<std::size_t>(k)], 3, 0);
                if (ritmo.Paso(k)) break;
                // The hook or the events run by the pacing may have emptied the selection. In that
                // case it leaves without the panel refresh, whereas a stop request still reaches
                // it.
                if (s.n == 0) return;
            }
        }
        MOSTRAR_PROPIEDADES();
    } catch (...) {
        informa(mensaje("Sel_Pol_señala  - Error nº "));
    }
}

void Sel_punt_señala(vlm::platform::Superficie* caja) {
    // Declared outside the try so that the error message can name the point being drawn.
    std::int32_t i = 0;
    const auto& d = Dibujo_Actual;
    try {
        const auto& s = d.Sel_Pun;
        if (s.n == 0) return;
        auto* c = superficie(caja);
        if (!c) return;
        // The view's coordinates: the projection while the 3D view is shown.
        const vlm::render::Proyeccion_Prestada prestada;
        const auto& P = d.Pt;
        const std::int32_t h = Lado_Marca_Punto(d.Pun.Tamaño);
        const auto mode = c->DrawMode;
        c->DrawMode = gdi::vbCopyPen;
        // The bound is tested first because the tile painter reads L[1..n] through a bare pointer,
        // and the pen position below uses the last entry.
        if (s.L.UBound() >= s.n &&
            marcas_de_puntos_en_teselas(*c, &s.L[0], s.n, h, [h](gdi::Superficie& c, std::int32_t x, std::int32_t y) {
                marca_seleccion(c, x, y, h);
            })) {
            // The pen where the loop leaves it.
            const auto u = static_cast<std::size_t>(s.L[static_cast<std::size_t>(s.n)]);
            c->CurrentX = vlm::Pantalla_X(P.X[u]) + h, c->CurrentY = vlm::Pantalla_Y(P.Y[u]) + h;
            c->DrawMode = mode;
            return;
        }
        Ritmo ritmo(*c, 50);
        for (std::int32_t k = 1; k <= s.n && k <= s.L.UBound(); ++k) {
            i = s.L[static_cast<std::size_t>(k)];
            // An index above the points ends the marking quietly, and the break still reaches the
            // line that restores the draw mode; a negative one is reported as an error.
            if (i > P.nPtos || i > P.X.UBound() || i > P.Y.UBound()) break;
            if (i < 0) throw vlm::VbError(9, "Subscript out of range");
            marca_seleccion(*c, vlm::Pantalla_X(P.X[static_cast<std::size_t>(i)]),
                            vlm::Pantalla_Y(P.Y[static_cast<std::size_t>(i)]), h);
            if (ritmo.Paso(k)) break;
        }
        c->DrawMode = mode;
    } catch (...) {
        informa(mensaje("Sel_punt_señala " + std::to_string(i) + "/" + std::to_string(d.Pt.nPtos) + " - Error nº "));
    }
}

void Sel_Tex_señala(vlm::platform::Superficie* caja) {
    std::string paso = "1";
    try {
        const auto& d = Dibujo_Actual;
        const auto& s = d.Sel_Tex;
        if (s.n == 0 || d.TeX.NoTex == 0 || s.L.UBound() < s.n) return;
        auto* c = superficie(caja);
        if (!c) return;
        Ritmo ritmo(*c, 100);
        for (std::int32_t k = 1; k <= s.n && k <= s.L.UBound(); ++k) {
            paso = "2";
            std::int32_t t = s.L[static_cast<std::size_t>(k)];
            // A bad text number is passed over and the rest are still marked.
            if (t < 1 || t > d.TeX.NoTex || t > d.TeX.TeX.UBound()) continue;
            paso = "2a";
            // A copy, so the two handles use the positions the text had before it was drawn.
            const T_Texto tx = d.TeX.TeX[static_cast<std::size_t>(t)];
            paso = "3";
            std::int32_t modo = 1;
            // The text is drawn before its handles so that they lie on top of it.
            Dibuja_1_texto(t, modo);
            for (const auto& [X, Y] : {std::pair{tx.X1, tx.Y1}, std::pair{tx.X2, tx.Y2}}) {
                const std::int32_t x = vlm::Pantalla_X(X), y = vlm::Pantalla_Y(Y);
                // A grey frame 5 pixels out from the point, with a blue square reaching 4 pixels
                // inside it.
                c->Caja(x - 5, y - 5, x + 5, y + 5, gdi::RGB(128, 128, 128), false);
                c->Caja(x - 4, y - 4, x + 4, y + 4, gdi::RGB(0, 0, 255), true);
            }
            paso = "4";
            if (ritmo.Paso(k)) break;
        }
    } catch (...) {
        informa(mensaje("Sel_Tex_señala en " + paso + " - Error nº "));
    }
}

void Sel_Tri_senala(vlm::platform::Superficie* caja) {
    std::string paso = "1";
    try {
        const auto& d = Dibujo_Actual;
        const auto& s = d.Sel_Tri;
        auto* c = superficie(caja);
        if (!c || s.n == 0) return;
        const vlm::render::Proyeccion_Prestada prestada;
        // Tried while the projection is in place, so that tiles and loop use the same coordinates.
        if (marcas_de_triangulos_en_teselas(*c, s)) return;
        const auto& T = d.Tr;
        const auto& P = d.Pt;
        Ritmo ritmo(*c, 100);
        for (std::int32_t k = 1; k <= s.n; ++k) {
            paso = "2";
            // Tested on each round because the events run by the pacing may change the list; one
            // shorter than its count is not drawn at all.
            if (s.L.UBound() < s.n) break;
            const std::int32_t t = s.L[static_cast<std::size_t>(k)];
            if (t > T.NoTri) break;
            paso = "2a";
            if (t < 0 || t > T.V1.UBound() || t > T.V2.UBound() || t > T.V3.UBound())
                throw vlm::VbError(9, "Subscript out of range");
            const std::int32_t v[3] = {T.V1[static_cast<std::size_t>(t)], T.V2[static_cast<std::size_t>(t)],
                                       T.V3[static_cast<std::size_t>(t)]};
            // Corners outside the points are the original's bounds fault: reported.
            for (std::int32_t q : v)
                if (q < 0 || q > P.nPtos || q > P.X.UBound() || q > P.Y.UBound())
                    throw vlm::VbError(9, "Subscript out of range");
            // The remainder closes the outline: sides 0-1, 1-2 and 2-0.
            for (int j = 0; j < 3; ++j) {
                const auto a = static_cast<std::size_t>(v[j]), b = static_cast<std::size_t>(v[(j + 1) % 3]);
                c->Line(vlm::Pantalla_X(P.X[a]), vlm::Pantalla_Y(P.Y[a]), vlm::Pantalla_X(P.X[b]),
                        vlm::Pantalla_Y(P.Y[b]), gdi::RGB(0, 0, 255));
            }
            paso = "3";
            if (ritmo.Paso(k)) break;
        }
    } catch (...) {
        informa(mensaje("Sel_Tri_senala en " + paso + " - Error nº "));
    }
}

// Marks the points found by a selection window, given as a plain list that starts at 0.
void Sel_Marcas_Ventana(const std::vector<std::int32_t>& puntos) {
    auto* c = vlm::servicio_vista().draw;
    if (puntos.empty() || !c) return;
    // Where the window's pass found them: the projection while the 3D view is shown.
    const vlm::render::Proyeccion_Prestada prestada;
    const std::int32_t h = Lado_Marca_Ventana(Dibujo_Actual.Pun.Tamaño);
    // The loop's own colours and the state it leaves the area in.
    const std::int32_t azul = 0xFFBC00, blanco = gdi::RGB(255, 255, 255);
    // Shifted by one place because the tile painter reads from L[1]; slot 0 is not used.
    std::vector<std::int32_t> L(puntos.size() + 1);
    std::copy(puntos.begin(), puntos.end(), L.begin() + 1);
    // The draw mode is tested and not changed here: under another mode the marks go to the
    // ordinary loop below.
    if (c->DrawMode == gdi::vbCopyPen &&
        marcas_de_puntos_en_teselas(*c, L.data(), static_cast<std::int32_t>(puntos.size()), h + 1,
                                    [=](gdi::Superficie& s, std::int32_t x, std::int32_t y) {
                                        // With red in the low byte, 0xFFBC00 is the same blue as
                                        // RGB(0, 188, 255) in the other point marks.
                                        s.FillStyle = gdi::vbFSSolid, s.FillColor = azul, s.ForeColor = blanco;
                                        s.Rectangle(x - h, y - h, x + h, y + h);
                                    })) {
        c->FillStyle = gdi::vbFSTransparent, c->FillColor = azul, c->ForeColor = blanco;
        return;
    }
    Marca_Puntos_Ventana(puntos);
}

// Later kinds are drawn over earlier ones: polylines, points, texts, then triangles. The optional
// entre runs between kinds.
void Seleccion_Dibuja(vlm::platform::Superficie* caja, const std::function<void()>& entre) {
    const auto& d = Dibujo_Actual;
    const auto parar = [&] {
        // The stop flag is read before entre, to avoid running it needlessly, and again after it,
        // since entre may have set it.
        if (vlm::render::Estado_Planta.Dibujo_Abortar) return true;
        if (entre) entre();
        return vlm::render::Estado_Planta.Dibujo_Abortar;
    };
    if (d.Sel_Pol.n > 0) Sel_Pol_señala(caja);
    if (parar()) return;
    if (d.Sel_Pun.n > 0) Sel_punt_señala(caja);
    if (parar()) return;
    if (d.Sel_Tex.n > 0) Sel_Tex_señala(caja);
    if (parar()) return;
    if (d.Sel_Tri.n > 0) Sel_Tri_senala(caja);
}

// Refreshes the panel when a count or the generation differs from what it last showed, so repeated
// calls cost little. Triangles have no count here; a change in them is noticed through the
// generation.
void MOSTRAR_PROPIEDADES() {
    const auto& d = Dibujo_Actual;
    auto& m = Cuentas_Mostradas();
    const std::int32_t n = d.Sel_Pun.n, l = d.Sel_Pol.n, t = d.Sel_Tex.n;
    if (n != m.Puntos || l != m.Polilineas || t != m.Textos || m.Generacion != Generacion_Seleccion()) {
        if (auto& f = panel().Mostrar) f();
        // Recorded after the hook has run: if it throws, the old values stay and the next call
        // tries again.
        m.Puntos = n;
        m.Polilineas = l;
        m.Textos = t;
        m.Generacion = Generacion_Seleccion();
    }
    // Runs on every call with these three lists empty, even when nothing has changed since the
    // last one.
    if (n == 0 && l == 0 && t == 0)
        if (auto& f = panel().Limpia) f();
}
