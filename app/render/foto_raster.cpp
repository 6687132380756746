/*
 * Loads, places and paints the drawing's one raster photo. Foto_Ráster_Inserta settles the path,
 * Foto_Mete opens the image and reads its overview, and Foto then takes the placement from a world
 * file or leaves it to Foto_Provisional. That order matters, because the provisional placement
 * divides by the size Foto_Mete stores. T_Foto holds the placement and g_cache the pixels, while
 * layer 0 and the "Foto" property of the drawing say whether there is a photo to paint. Foto_Pinta
 * chains photo pixel to world to screen, and reads from disk only when no kept piece covers the
 * view.
 */
#include "app/render/foto_raster.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "app/core/model/estado.h"
#include "app/core/model/foto_geometria.h"
#include "app/core/model/foto_mundo.h"
#include "app/core/model/propiedades.h"
#include "app/core/servicios/ordenes.h"
#include "app/core/servicios/ventana.h"
#include "app/core/servicios/vista.h"
#include "app/core/util/error_informe.h"
#include "app/render/estado_planta.h"
#include "app/render/servicios_render.h"
#include "common/errores.h"
#include "common/texto.h"
#include "platform/dialogs/dialogos.h"
#include "platform/gdi/imagen_raster.h"

namespace gdi = vlm::platform;
namespace m = vlm::platform::msg;
using vlm::foto::Afin;

namespace {

// The overview: the whole photo reduced to at most this side.
constexpr int kLado_General = 2048;

// A rectangle of the photo read at reduction 2^nivel. The rectangle is in full-size photo pixels
// while im holds the reduced ones, so the true scale is w / im.ancho. Level -1 means nothing has
// been read.
struct Trozo {
    int nivel = -1;
    int32_t x = 0, y = 0, w = 0, h = 0;  // in photo pixels
    gdi::Imagen_Rgb im;
};

// Pixels of one photo at a time, the one named by ruta. The overview stays until the cache is
// emptied; the finer pieces come and go with the zoom.
struct Cache {
    std::string ruta;
    int32_t ancho = 0, alto = 0;
    Trozo general;
    std::map<int, Trozo> niveles;  // one piece per zoom level, the last few kept
    int lecturas = 0;
    // Level chosen by the last paint, -1 before the first; only reported by Foto_Cache.
    int ultimo = -1;
} g_cache;

// The read counter and the last level start again too, not just the pixels.
void vacia_cache() { g_cache = Cache{}; }

std::size_t bytes_de(const Trozo& t) { return t.im.px.size() * 4; }

int msg(const std::string& texto, int estilo, const std::string& titulo) {
    return gdi::dialogos().MsgBox(texto, estilo, titulo);
}

// Layer 0 stands for the photo: activa says whether it is painted, and grosor equal to 1 marks a
// photo still waiting to be loaded. The layer is created when the drawing has none, so callers can
// use the reference without a check.
auto& capa0() {
    auto& c = Dibujo_Actual.Cp.Capas;
    if (c.empty()) c.ReDim(0);
    return c[0];
}

std::string carpeta_obra() {
    auto& f = vlm::servicio_ventana().Carpeta_Fichero_Actual;
    return f ? f() : std::string();
}

// Looks for the same file name in the folder of the current drawing. The separator is added only
// when the folder lacks one; without a folder the bare name comes back.
std::string en_obra(const std::string& ruta) {
    std::string c = carpeta_obra();
    if (!c.empty() && c.back() != '/' && c.back() != '\\') c += '/';
    return c + S_Extrae_Nombre_de_Ruta(ruta);
}

// The view's services are optional hooks. With none installed the step is skipped and the photo's
// data still change.
void redibuja() {
    if (auto& f = vlm::servicio_vista().Dibuja_Entidades) f();
}

void controles(bool v) {
    if (auto& f = vlm::servicio_vista().Foto_Controles) f(v);
}

void zoom_extensiones() {
    if (auto& f = vlm::servicio_vista().Zoom_Extensiones) f();
}

// Reads one rectangle reduced by 2^nivel. The piece is built aside and moved into t only after a
// good read, so a failure leaves t and the counter as they were.
bool lee_trozo(const std::string& ruta, int nivel, int32_t x, int32_t y, int32_t w, int32_t h, Trozo& t) {
    const int32_t k = int32_t{1} << nivel;
    // Rounded up so that a last partial block keeps its pixel: 1001 photo pixels at level 3 give
    // 126, not 125. At least one pixel is asked for.
    const int32_t ws = std::max<int32_t>(1, (w + k - 1) / k), hs = std::max<int32_t>(1, (h + k - 1) / k);
    Trozo n;
    n.nivel = nivel, n.x = x, n.y = y, n.w = w, n.h = h;
    if (!gdi::Imagen_Lee(ruta, x, y, w, h, ws, hs, n.im)) return false;
    ++g_cache.lecturas;
    t = std::move(n);
    return true;
}

// The view's world-to-pixel transform as an affine map.
Afin pantalla() {
    const auto& z = Dibujo_Actual.Zm;
    // A vertical exaggeration of 0 counts as 1; otherwise the height would collapse and the
    // transform would have no inverse.
    const double dv = z.Def_Vert == 0 ? 1 : z.Def_Vert;
    Afin s;
    s.a = 1 / z.EE, s.b = 0, s.c = -z.Ox / z.EE;
    // World Y grows upwards and screen Y downwards, hence the minus sign: y = DrawY - (Y - oY) *
    // dv / EE.
    s.d = 0, s.e = -dv / z.EE, s.f = z.DrawY + z.oY * dv / z.EE;
    return s;
}

}  // namespace

bool Foto_Mete(const std::string& ruta) {
    return vlm::Atrapa("Foto_Mete - Error nº ", false, [&] {
        int32_t w = 0, h = 0;
        if (!gdi::Imagen_Tamaño(ruta, w, h)) throw std::runtime_error("No se puede leer la imagen " + ruta);
        // Emptied only once the size is known, so an unreadable file leaves the previous photo's
        // pixels in place.
        vacia_cache();
        g_cache.ruta = ruta;
        g_cache.ancho = w, g_cache.alto = h;
        // Smallest reduction that brings the longer side within the overview's limit. A side of
        // 20000 passes 2048, 4096, 8192 and 16384 and stops at level 4, which gives 1250 pixels.
        int nivel = 0;
        while (std::max(w, h) > (kLado_General << nivel)) ++nivel;
        if (!lee_trozo(ruta, nivel, 0, 0, w, h, g_cache.general))
            throw std::runtime_error("No se puede leer la imagen " + ruta);
        auto& F = T_Foto;
        // Another photo must not inherit the world-file name and text of the last one. Loading the
        // same path again keeps them.
        if (F.Ruta_Cargada != ruta) {
            F.Mundo_Ajeno = false;
            F.Mundo_Ruta.clear();
            F.Mundo_Texto.clear();
        }
        F.Ruta_Cargada = ruta;
        F.Ancho = w, F.Alto = h;
        vlm::foto::Bordes(F);
        return true;
    }, vlm::Informe_Central);
}

void Foto_Duplica_Datos(const std::string& ruta) {
    // Beside the photo only (Foto_Graba checks), under this name.
    T_Foto.Mundo_Ruta = ruta;
    bool marca = false;
    Foto_Graba(T_Foto.Ruta_Cargada, marca);
}

// Ends with the placement in T_Foto and the outcome in estado, which the caller sets to 0
// beforehand because a world file found at once does not write it.
void Foto(const std::string& ruta, std::int16_t& estado) {
    vlm::Atrapa("Foto - Error nº ", [&] {
        auto& F = T_Foto;
        const std::string carpeta = S_Extrae_Ruta_de_Nombre(ruta);
        std::string datos;
        if (!carpeta.empty() && !Existe_Fichero(carpeta)) {
            estado = 2;
        } else {
            // The candidate names are tried in order and the first existing file wins. With none,
            // the first name becomes the one to create.
            const auto nombres = vlm::foto::Nombres_Mundo(ruta);
            for (const auto& n : nombres)
                if (!n.empty() && Existe_Fichero(n)) {
                    datos = n;
                    break;
                }
            if (datos.empty()) {
                datos = nombres[0];
                estado = 1;
            }
            F.ExtDatos = datos.substr(datos.rfind('.') + 1);
        }
        if (estado == 1) {
            // The "Foto" property must already be set by the caller here: a nonempty value
            // together with a nonzero scale is what lets the new photo take over the present
            // placement.
            const std::string v = Dato_Dibujo_Lee("Foto");
            if (!v.empty() && v != "X" && F.EscalaX != 0) {
                // A changed photo without data inherits the placement shown.
                F.Mundo_Ruta.clear();
                Foto_Duplica_Datos(datos);
                // With the file just written, the search counts as successful and the placement is
                // read back below like any other.
                estado = 0;
            } else {
                msg("No hemos encontrado el fichero de datos de la foto:\r\n" + datos +
                        "\r\n\r\nCreamos el fichero de datos georreferenciado provisional",
                    m::Information, "Foto georreferenciada");
            }
        }
        if (estado == 2) {
            msg("No existe la ruta del fichero de datos de la foto:\r\n" + ruta +
                    "\r\n\r\nCreamos el fichero de datos provisional",
                m::Information, "Foto georreferenciada");
            return;
        }
        F.Girada = false;
        if (estado == 1) {
            Foto_Provisional();
        } else {
            F.Mundo_Ruta.clear();
            Foto_Lee(datos);
            // A scale of 0 after reading means the data cannot place the photo, so it is treated
            // as if no file had been found.
            if (F.EscalaX == 0) {
                msg("Recalculo posision", m::OK, "");
                Foto_Provisional();
                estado = 1;
            }
        }
        vlm::foto::Bordes(F);
    }, vlm::Informe_Central);
}

// Recalculates only when a scale is 0 or all four corner values are 0. A usable placement is kept
// and simply written out again.
void Foto_Provisional() {
    auto& F = T_Foto;
    // The pixel size is needed for the fit, so the drawing's photo is loaded first if none is.
    if (F.Ruta_Cargada.empty()) {
        const std::string r = Dato_Dibujo_Lee("Foto");
        if (!r.empty() && r != "X") Foto_Mete(r);
    }
    if (F.EscalaX == 0 || F.EscalaY == 0 || (F.X1 == 0 && F.Y1 == 0 && F.X2 == 0 && F.Y2 == 0)) {
        // The drawing's own extents, the photo left out of them.
        const bool visible = F.Visible;
        // Hidden while the extents are worked out, because the photo's old borders would otherwise
        // count towards the size it is being fitted to.
        F.Visible = false;
        F.X1 = F.Y1 = F.X2 = F.Y2 = 0;
        if (auto& mm = vlm::render::servicios_render().MaximosyMinimos) mm();
        F.Visible = visible;
        const auto& z = Dibujo_Actual.Zm;
        const double w = std::max(1, F.Ancho), h = std::max(1, F.Alto);
        const double LonX = z.MaxX - z.MinX, LonY = z.MaxY - z.MinY;
        // An empty drawing gives no width: one unit per pixel.
        F.EscalaX = F.EscalaY = LonX > 0 ? LonX / w : 1;
        // Fits the width and centres the height. A 4000 x 2000 photo over X 0..800, Y 0..300 gets
        // scale 0.2, X1 = 0 and Y1 = 300 + (400 - 300) / 2 = 350, so it hangs 50 over at top and
        // bottom.
        F.X1 = z.MinX - (w * F.EscalaX - LonX) / 2;
        F.Y1 = z.MaxY + (h * F.EscalaY - LonY) / 2;
        F.Rotacion = 0;
        F.Girada = false;
        vlm::foto::Bordes(F);
        F.Visible = true;
        capa0().activa = VTrue;
        controles(true);
        zoom_extensiones();
    }
    if (F.EscalaX != 0) {
        bool marca = false;
        Foto_Graba(F.Ruta_Cargada.empty() ? Dato_Dibujo_Lee("Foto") : F.Ruta_Cargada, marca);
    }
}

// Serves two cases: a photo pending from a loaded drawing, whose path is already in the "Foto"
// property, and the user's command, which asks for a file. Both then load, place and show it the
// same way.
void Foto_Ráster_Inserta() {
    vlm::Atrapa("Foto_Ráster_Inserta - Error nº ", [&] {
        auto& F = T_Foto;
        auto& c0 = capa0();
        std::string ruta;
        if (c0.grosor == 1) {
            // Cleared before anything else, since Foto_Pinta calls this function while the mark is
            // 1 and a repaint during the steps below would enter it again.
            c0.grosor = 0;
            ruta = Dato_Dibujo_Lee("Foto");
            if (!Existe_Fichero(ruta)) {
                const std::string otra = en_obra(ruta);
                if (Existe_Fichero(otra)) {
                    ruta = otra;
                    Dato_Dibujo_Pon("Foto", ruta);
                } else {
                    msg("No se ha encontrado la foto <" + S_Extrae_Nombre_de_Ruta(ruta) + "> en el directorio <" +
                            carpeta_obra() + ">",
                        m::Information, "Fotografia Ráster");
                    F.Visible = false;
                    c0.activa = VFalse;
                    c0.grosor = 0;
                    // "X" stands for a photo that was lost: Foto_Pinta, Foto and Foto_Provisional
                    // treat it like an empty name, and a later insertion does not ask about
                    // replacing it.
                    Dato_Dibujo_Pon("Foto", "X");
                    controles(false);
                    return;
                }
            }
        } else {
            const std::string v = Dato_Dibujo_Lee("Foto");
            if (!v.empty() && v != "X") {
                const int r = msg("Ya exite una foto insertada en el dibujo: \r\n" + v +
                                      "\r\n\r\n¿Quieres eliminar su referencia para continuar?",
                                  m::Information + m::YesNoCancel, "Insertar fotografia Ráster");
                // No and Cancel both leave the present photo alone.
                if (r != gdi::resp::Yes) return;
            }
            std::string t = "Insertar fotografia Ráster:", fl = "Fotografía *.Jpg,*.Bmp|*.jpg;*.Bmp", k = "VEL";
            ruta = Fichero_elige(t, fl, k);
            if (ruta.empty()) return;
            Dato_Dibujo_Pon("P_Hch", "Si");
            Dato_Dibujo_Pon("Foto", ruta);
            c0.activa = VTrue;
            // Loaded here at once: the pending mark is not left for the redraw.
            c0.grosor = 0;
        }
        if (!Foto_Mete(ruta)) return;
        std::int16_t estado = 0;
        Foto(ruta, estado);
        F.Visible = true;
        capa0().activa = VTrue;
        controles(true);
        // A drawing with points keeps its present view; one without them is zoomed so that the
        // photo can be seen.
        if (Dibujo_Actual.Pt.nPtos < 1) zoom_extensiones();
        redibuja();
    }, vlm::Informe_Central);
}

void Foto_Ráster_activa() {
    vlm::Atrapa("Foto_Ráster_activa - Error nº ", [&] {
        auto& F = T_Foto;
        const std::string v = Dato_Dibujo_Lee("Foto");
        if (v.empty()) {
            if (msg("No hay ninguna fotografia Ráster insertada\r\n\r\n¿Quieres insertar una?",
                    m::Information + m::YesNoCancel, "Fotografia Ráster:") == gdi::resp::Yes)
                Foto_Ráster_Inserta();
            return;
        }
        // The flag, the layer and the screen controls change together; painting looks at the
        // layer, not at F.Visible.
        F.Visible = !F.Visible;
        capa0().activa = F.Visible ? VTrue : VFalse;
        controles(F.Visible);
        redibuja();
    }, vlm::Informe_Central);
}

void Foto_Centra() {
    if (msg("Se perderán los datos de georreferencia de la foto y se centrará con el dibujo\r\n\r\n¿Quieres continuar?",
            m::Information + m::YesNoCancel, "Fotografia Ráster:") != gdi::resp::Yes)
        return;
    if (auto& f = vlm::servicio_ordenes().Orden_Anula) f(false);
    // Zero scales are what make Foto_Provisional recalculate. It also resets the turn and
    // overwrites the world file, which is why the question comes first.
    T_Foto.EscalaX = T_Foto.EscalaY = 0;
    Foto_Provisional();
    zoom_extensiones();
    redibuja();
}

// Angles count 400 to the full turn. 1300 becomes 900, 500 and then 100; 1700 stops at 500 after
// three steps. 400 itself and negative angles are left as they are.
void Foto_Rota(double& angulo) {
    for (int i = 0; i < 3 && angulo > 400; ++i) angulo -= 400;
    T_Foto.Girada = angulo != 0;
}

void Foto_Gira(double incremento) {
    auto& F = T_Foto;
    F.Rotacion += incremento;
    // Reduces F.Rotacion in place and sets Girada, so it has to run before the borders are worked
    // out and the file is written.
    Foto_Rota(F.Rotacion);
    vlm::foto::Bordes(F);
    bool marca = true;
    Foto_Graba(F.Ruta_Cargada.empty() ? Dato_Dibujo_Lee("Foto") : F.Ruta_Cargada, marca);
    redibuja();
}

void Foto_Pinta(gdi::Superficie& caja) {
    auto& F = T_Foto;
    // A pending photo is loaded on the first paint that meets it, before the property and the
    // layer are read, because the loading may change both.
    if (capa0().grosor == 1) Foto_Ráster_Inserta();
    const std::string v = Dato_Dibujo_Lee("Foto");
    if (v.empty() || v == "X" || !es_cierto(capa0().activa)) return;
    // The cache may hold another photo or have been emptied; the pixels are then read again
    // without touching the placement's scale or corners.
    if (g_cache.ruta != F.Ruta_Cargada || F.Ruta_Cargada.empty()) {
        if (F.Ruta_Cargada.empty() || !Foto_Mete(F.Ruta_Cargada)) return;
    }
    const auto& z = Dibujo_Actual.Zm;
    if (z.EE == 0 || F.EscalaX == 0 || F.EscalaY == 0 || g_cache.ancho <= 0) return;
    // Photo pixel -> screen pixel, and back.
    const Afin P = vlm::foto::Compone(pantalla(), vlm::foto::Foto_Afin(F));
    const auto inv = vlm::foto::Invierte(P);
    if (!inv) return;
    const double W = caja.ScaleWidth(), H = caja.ScaleHeight();
    double u0 = INFINITY, v0 = INFINITY, u1 = -INFINITY, v1 = -INFINITY;
    // The four corners of the surface are taken back to photo pixels and boxed. With a turned
    // photo the box is larger than what is seen, but it leaves no visible part out.
    for (const auto& [x, y] : {std::pair<double, double>{0, 0}, {W, 0}, {0, H}, {W, H}}) {
        double u, w;
        inv->Aplica(x, y, u, w);
        u0 = std::min(u0, u), u1 = std::max(u1, u), v0 = std::min(v0, w), v1 = std::max(v1, w);
    }
    const double A = g_cache.ancho, B = g_cache.alto;
    u0 = std::max(0.0, std::floor(u0)), v0 = std::max(0.0, std::floor(v0));
    u1 = std::min(A, std::ceil(u1)), v1 = std::min(B, std::ceil(v1));
    // A photo wholly outside the view leaves an empty or reversed range after the clamping.
    if (!(u1 > u0 && v1 > v0)) return;
    // Photo pixels per screen pixel: the reduction the zoom allows.
    const double k = 1 / std::sqrt(std::fabs(P.a * P.e - P.b * P.d));
    // Largest reduction not above k, so the piece is never coarser than the screen needs until the
    // overview takes over. With k = 10 it passes 2, 4 and 8 and stops at level 3. The limit of 20
    // keeps the shift within an int.
    int nivel = 0;
    while (nivel < 20 && (2 << nivel) <= k) ++nivel;
    // The overview serves whenever it is fine enough, and also stands in when a finer piece cannot
    // be read.
    const Trozo* t = &g_cache.general;
    if (nivel < g_cache.general.nivel) {
        auto it = g_cache.niveles.find(nivel);
        const bool vale = it != g_cache.niveles.end() && it->second.x <= u0 && it->second.y <= v0 &&
                          it->second.x + it->second.w >= u1 && it->second.y + it->second.h >= v1;
        if (!vale) {
            // What is shown and a quarter of it around, on the level's grid, so
            // that short pans reuse the piece.
            const int32_t s = int32_t{1} << nivel;
            const double mu = (u1 - u0) / 4, mv = (v1 - v0) / 4;
            // At level 3, a view from 1003 to 1803 gets a margin of 200, and the piece runs from
            // 800 to 2008: the start rounded down and the end up to multiples of 8. The photo's
            // edges cut it where needed.
            const int32_t x = std::max<int32_t>(0, static_cast<int32_t>(std::floor((u0 - mu) / s)) * s);
            const int32_t y = std::max<int32_t>(0, static_cast<int32_t>(std::floor((v0 - mv) / s)) * s);
            const int32_t x2 = std::min<int32_t>(g_cache.ancho, static_cast<int32_t>(std::ceil((u1 + mu) / s)) * s);
            const int32_t y2 = std::min<int32_t>(g_cache.alto, static_cast<int32_t>(std::ceil((v1 + mv) / s)) * s);
            Trozo n;
            if (x2 > x && y2 > y && lee_trozo(g_cache.ruta, nivel, x, y, x2 - x, y2 - y, n)) {
                // Far levels go first: one piece near the present zoom stays.
                for (auto i = g_cache.niveles.begin(); i != g_cache.niveles.end();)
                    i = std::abs(i->first - nivel) > 1 ? g_cache.niveles.erase(i) : std::next(i);
                g_cache.niveles[nivel] = std::move(n);
                it = g_cache.niveles.find(nivel);
            } else {
                it = g_cache.niveles.end();
            }
        }
        if (it != g_cache.niveles.end()) t = &it->second;
        g_cache.ultimo = nivel;
    } else {
        g_cache.ultimo = g_cache.general.nivel;
    }
    // Both sizes are divisors just below.
    if (t->im.ancho <= 0 || t->im.alto <= 0) return;
    // The piece's pixel -> photo pixel -> screen.
    Afin q;
    // Uses the real size of the reduced image instead of 2^nivel: 1001 photo pixels held in 126
    // are 7.94 each, and taking 8 would stretch the piece past its rectangle.
    q.a = static_cast<double>(t->w) / t->im.ancho, q.b = 0, q.c = t->x;
    q.d = 0, q.e = static_cast<double>(t->h) / t->im.alto, q.f = t->y;
    const Afin M = vlm::foto::Compone(P, q);
    const double mm[6] = {M.a, M.b, M.c, M.d, M.e, M.f};
    caja.Pinta_Imagen(t->im, mm);
}

void Foto_Pinta() {
    if (auto* d = vlm::servicio_vista().draw) Foto_Pinta(*d);
}

namespace vlm::render {

void Instala_Foto() {
    servicio_vista().Foto_Pinta = [](gdi::Superficie* caja, std::int16_t) {
        // The leading :: reaches the global painter from inside this namespace. The number passed
        // by the redraw is not used.
        if (auto* c = Caja_o_Vista(caja)) ::Foto_Pinta(*c);
    };
}

Foto_Cache_Estado Foto_Cache() {
    // The reads are those since the cache was last emptied, so a freshly loaded photo reports 1,
    // its overview.
    Foto_Cache_Estado e;
    e.lecturas = g_cache.lecturas;
    e.bytes = bytes_de(g_cache.general);
    for (const auto& [n, t] : g_cache.niveles) e.bytes += bytes_de(t);
    e.nivel = g_cache.ultimo;
    return e;
}

void Foto_Cache_Vacia() { vacia_cache(); }

}  // namespace vlm::render
