/*
 * Keeps pens, brushes, fonts and regions in a process-wide table of handles, and turns two styles
 * of drawing call into a small set of pinta_* primitives. The box-style calls (Line, Caja, Circle,
 * Print) work from the surface's properties and CurrentX/CurrentY; the GDI-style ones (LineTo,
 * Polygon, TextOutA) use the selected objects and pos_, falling back on the properties when
 * nothing is selected. Both gather pen, brush, font and mode into a style before calling a
 * primitive. Superficie_Grabadora implements the primitives by recording each call, with a simple
 * memory of pixels and a fixed rule for text sizes.
 */
#include "platform/gdi/gdi.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <unordered_map>
#include <unordered_set>
#include <variant>

namespace vlm::platform {

namespace {

using Objeto = std::variant<Pluma, Brocha, LOGFONT, Region>;

// Stock objects take the handles 1..9 (GetStockObject(n) = n + 1) and are
// never freed; created objects count up from 1000.
constexpr HGDIOBJ kPrimerCreado = 1000;

// Owner of the objects behind the handles. The handles in de_la_cache are the same ones that
// compartidas maps to, so both must change together.
struct Tabla {
    std::map<HGDIOBJ, Objeto> objetos;
    // Shared fonts by their description (see Fuente_Compartida).
    std::unordered_map<std::string, HFONT> compartidas;
    // Fonts that DeleteObject must leave alone and that Objetos_Gdi_Vivos leaves out.
    std::unordered_set<HGDIOBJ> de_la_cache;
    // Only ever counts up, so a deleted handle finds nothing rather than some newer object.
    HGDIOBJ siguiente = kPrimerCreado;
    // The + 1 keeps 0 free to mean "no object".
    Tabla() {
        objetos[WHITE_BRUSH + 1] = Brocha{BS_SOLID, 0, 0xFFFFFF};
        objetos[BLACK_BRUSH + 1] = Brocha{BS_SOLID, 0, 0};
        objetos[NULL_BRUSH + 1] = Brocha{BS_NULL, 0, 0};
        objetos[WHITE_PEN + 1] = Pluma{PS_SOLID, 1, 0xFFFFFF};
        objetos[BLACK_PEN + 1] = Pluma{PS_SOLID, 1, 0};
        objetos[NULL_PEN + 1] = Pluma{PS_NULL, 1, 0};
    }
    HGDIOBJ alta(Objeto o) {
        HGDIOBJ h = siguiente++;
        objetos.emplace(h, std::move(o));
        return h;
    }
};

// Built at first use, so the stock objects are there before any lookup, even one made during
// static initialisation.
Tabla& tabla() {
    static Tabla t;
    return t;
}

// Null both for an unknown handle and for one of another kind, which is how SelectObject tells the
// kinds apart. The pointer leads into a map node: adding objects leaves it valid, erasing that
// object does not.
template <class T>
const T* busca(HGDIOBJ h) {
    auto& t = tabla();
    auto it = t.objetos.find(h);
    if (it == t.objetos.end()) return nullptr;
    return std::get_if<T>(&it->second);
}

constexpr double kPi = 3.14159265358979323846;

}  // namespace

HPEN CreatePen(int32_t estilo, int32_t ancho, int32_t color) { return tabla().alta(Pluma{estilo, ancho, color}); }
HBRUSH CreateSolidBrush(int32_t color) { return tabla().alta(Brocha{BS_SOLID, 0, color}); }
HBRUSH CreateHatchBrush(int32_t trama, int32_t color) { return tabla().alta(Brocha{BS_HATCHED, trama, color}); }
HFONT CreateFontIndirectA(const LOGFONT& lf) { return tabla().alta(lf); }
HRGN CreatePolygonRgn(const POINTAPI* p, int32_t n, int32_t modo) {
    // A refused polygon gives 0, which FillRgn in turn answers with false.
    if (!p || n < 3 || (modo != ALTERNATE && modo != WINDING)) return 0;
    Region r;
    r.modo = modo;
    r.puntos.reserve(static_cast<size_t>(n));
    for (int32_t i = 0; i < n; ++i) r.puntos.push_back({double(p[i].x), double(p[i].y)});
    return tabla().alta(std::move(r));
}
HGDIOBJ GetStockObject(int32_t cual) {
    HGDIOBJ h = static_cast<HGDIOBJ>(cual) + 1;
    // A stock number with no entry in the table gives 0.
    return tabla().objetos.count(h) ? h : 0;
}
// Stock objects and shared fonts report success but stay. Any other object goes the first time,
// and a second call returns false. Surfaces are not told: one that still has the handle selected
// finds no object and returns to its own properties.
bool DeleteObject(HGDIOBJ h) {
    if (h == 0) return false;
    if (h < kPrimerCreado) return true;
    auto& t = tabla();
    if (t.de_la_cache.count(h)) return true;  // the cache's own
    return t.objetos.erase(h) > 0;
}
const Pluma* Pluma_de(HGDIOBJ h) { return busca<Pluma>(h); }
const Brocha* Brocha_de(HGDIOBJ h) { return busca<Brocha>(h); }
const LOGFONT* Fuente_de(HGDIOBJ h) { return busca<LOGFONT>(h); }
const Region* Region_de(HGDIOBJ h) { return busca<Region>(h); }
int Objetos_Gdi_Vivos() {
    int n = 0;
    for (auto& [h, o] : tabla().objetos)
        if (h >= kPrimerCreado) ++n;
    // With three pens and two shared fonts alive, n is 5 and the result 3.
    return n - static_cast<int>(tabla().de_la_cache.size());
}

namespace {
// Every field of the description, the face last.
std::string clave_fuente(const LOGFONT& f) {
    std::string k;
    k.reserve(48 + f.lfFaceName.size());
    // Raw bytes of fixed width, 5 x 4 + 8 = 28 in all, need no separators; the face name is the
    // only part of variable length, so it goes last.
    for (int32_t v : {f.lfHeight, f.lfWidth, f.lfEscapement, f.lfOrientation, f.lfWeight}) {
        k.append(reinterpret_cast<const char*>(&v), sizeof v);
    }
    for (uint8_t v : {f.lfItalic, f.lfUnderline, f.lfStrikeOut, f.lfCharSet, f.lfOutPrecision, f.lfClipPrecision,
                      f.lfQuality, f.lfPitchAndFamily})
        k.push_back(static_cast<char>(v));
    k += f.lfFaceName;
    return k;
}
constexpr size_t kFuentesMaximas = 4096;
}  // namespace

// Equal descriptions get the same handle, which belongs to the cache and not to the caller. It
// stops resolving once the cache is emptied, so ask again rather than keep it for long.
HFONT Fuente_Compartida(const LOGFONT& lf) {
    auto& t = tabla();
    std::string k = clave_fuente(lf);
    auto it = t.compartidas.find(k);
    if (it != t.compartidas.end()) return it->second;
    // Zooming through many scales makes many sizes: start over rather than grow.
    if (t.compartidas.size() >= kFuentesMaximas) Fuentes_Compartidas_Borra();
    // Added after the possible emptying, so the new font is not swept away with the old ones: the
    // 4097th description ends up alone in the cache.
    const HFONT h = t.alta(lf);
    t.compartidas.emplace(std::move(k), h);
    t.de_la_cache.insert(h);
    return h;
}

void Fuentes_Compartidas_Borra() {
    auto& t = tabla();
    // de_la_cache says which objects to erase, so it is cleared only after this loop.
    for (HGDIOBJ h : t.de_la_cache) t.objetos.erase(h);
    t.de_la_cache.clear();
    t.compartidas.clear();
}

int Fuentes_Compartidas() { return static_cast<int>(tabla().de_la_cache.size()); }

// ---- Superficie ------------------------------------------------------------

Pluma Superficie::pluma_caja(int32_t color) const {
    // A negative colour stands for ForeColor, and a DrawWidth of 0 still draws one pixel wide.
    return Pluma{DrawStyle, std::max<int32_t>(DrawWidth, 1), color < 0 ? ForeColor : color};
}

// The font of the surface's properties. 12 points give 12 x 96 / 72 = 16, stored as -16; 10 points
// give 13.33, stored as -13.
LOGFONT Superficie::fuente_caja() const {
    LOGFONT f;
    // Points to pixels at 96 DPI; a negative height is the character height.
    f.lfHeight = -static_cast<int32_t>(std::lround(FontSize * 96.0 / 72.0));
    f.lfWeight = FontBold ? FW_BOLD : FW_NORMAL;
    f.lfItalic = FontItalic ? 1 : 0;
    f.lfFaceName = FontName;
    return f;
}

// Pen and brush are settled separately: a selected pen can go with a brush taken from FillStyle. A
// handle whose object was deleted counts as not selected.
Estilo_Trazo Superficie::estilo_actual() const {
    Estilo_Trazo e;
    const Pluma* p = pluma_ ? Pluma_de(pluma_) : nullptr;
    e.pluma = p ? *p : pluma_caja(-1);
    const Brocha* b = brocha_ ? Brocha_de(brocha_) : nullptr;
    if (b) {
        e.brocha = *b;
    } else if (FillStyle == vbFSSolid) {
        e.brocha = Brocha{BS_SOLID, 0, FillColor};
    } else if (FillStyle >= 2 && FillStyle <= 7) {
        // FillStyle 2 to 7 becomes hatch 0 to 5.
        e.brocha = Brocha{BS_HATCHED, FillStyle - 2, FillColor};
    } else {
        e.brocha = Brocha{BS_NULL, 0, 0};
    }
    e.modo = DrawMode;
    return e;
}

Estilo_Texto Superficie::estilo_texto_actual() const {
    Estilo_Texto e;
    const LOGFONT* f = fuente_ ? Fuente_de(fuente_) : nullptr;
    e.fuente = f ? *f : fuente_caja();
    // A negative color_texto_ means that no text colour was set, so the text follows ForeColor.
    e.color = color_texto_ < 0 ? ForeColor : color_texto_;
    e.fondo = color_fondo_;
    // SetBkMode's value counts only while a font handle is selected; otherwise FontTransparent
    // decides.
    e.modo_fondo = fuente_ ? modo_fondo_ : (FontTransparent ? TRANSPARENT : OPAQUE);
    e.modo = DrawMode;
    return e;
}

// Uses the properties' pen even if another is selected. The current point moves to the end, so
// after a line to (10, 5) LineTo_Caja continues from there.
void Superficie::Line(double x1, double y1, double x2, double y2, int32_t color) {
    Estilo_Trazo e;
    e.pluma = pluma_caja(color);
    e.brocha.estilo = BS_NULL;
    e.modo = DrawMode;
    pinta_lineas({{x1, y1}, {x2, y2}}, false, e);
    CurrentX = x2;
    CurrentY = y2;
}

void Superficie::LineTo_Caja(double x2, double y2, int32_t color) { Line(CurrentX, CurrentY, x2, y2, color); }

void Superficie::Caja(double x1, double y1, double x2, double y2, int32_t color, bool rellena) {
    // Taken for the sake of the brush, selected or from FillStyle; the pen is replaced at once by
    // the one for this colour.
    Estilo_Trazo e = estilo_actual();
    e.pluma = pluma_caja(color);
    if (rellena) e.brocha = Brocha{BS_SOLID, 0, e.pluma.color};
    else if (brocha_ == 0 && FillStyle == vbFSTransparent) e.brocha.estilo = BS_NULL;
    // The corners are used as given, unlike Rectangle, which pulls the right and bottom edges in
    // by one.
    pinta_lineas({{x1, y1}, {x2, y1}, {x2, y2}, {x1, y2}}, true, e);
    CurrentX = x2;
    CurrentY = y2;
}

void Superficie::PSet(double x, double y, int32_t color) {
    int32_t c = color < 0 ? ForeColor : color;
    if (DrawWidth <= 1) {
        // floor sends -0.5 to pixel -1; a bare cast would give 0 and pull points from outside into
        // the surface.
        pinta_pixel(static_cast<int32_t>(std::floor(x)), static_cast<int32_t>(std::floor(y)), c, DrawMode);
    } else {
        // A wide point is a filled disc: DrawWidth 5 at x = 10 runs from 7.5 to 12.5. The null pen
        // keeps an outline from widening it.
        double r = DrawWidth / 2.0;
        Estilo_Trazo e;
        e.pluma = Pluma{PS_NULL, 1, c};
        e.brocha = Brocha{BS_SOLID, 0, c};
        e.modo = DrawMode;
        pinta_elipse(x - r, y - r, x + r, y + r, e);
    }
    CurrentX = x;
    CurrentY = y;
}

void Superficie::Circle(double x, double y, double radio, int32_t color) {
    Estilo_Trazo e = estilo_actual();
    e.pluma = pluma_caja(color);
    if (brocha_ == 0 && FillStyle == vbFSTransparent) e.brocha.estilo = BS_NULL;
    pinta_elipse(x - radio, y - radio, x + radio, y + radio, e);
    // The current point becomes the centre, not a point on the edge.
    CurrentX = x;
    CurrentY = y;
}

// Writes with the properties' font and colours, ignoring the selected font and SetTextColor.
void Superficie::Print(const std::string& texto) {
    Estilo_Texto e;
    e.fuente = fuente_caja();
    e.color = ForeColor;
    e.fondo = BackColor;
    e.modo_fondo = FontTransparent ? TRANSPARENT : OPAQUE;
    e.modo = DrawMode;
    pinta_texto(CurrentX, CurrentY, texto, e);
    double alto = 0;
    mide_texto(texto, e.fuente, &alto);
    // Moves to the start of the next line, one text height further down.
    CurrentX = 0;
    CurrentY += alto;
}

// Measures with the font Print uses; GetTextExtentPoint32A is the counterpart for TextOutA.
double Superficie::TextWidth(const std::string& texto) { return mide_texto(texto, fuente_caja(), nullptr); }
double Superficie::TextHeight(const std::string& texto) {
    double alto = 0;
    mide_texto(texto, fuente_caja(), &alto);
    return alto;
}

void Superficie::Cls() {
    rellena_todo(BackColor);
    CurrentX = 0;
    CurrentY = 0;
}

// Each kind has its own slot, so choosing a pen leaves brush and font alone. The result is 0 when
// the slot was empty or its object has been deleted; a region or unknown handle changes nothing
// and also gives 0.
HGDIOBJ Superficie::SelectObject(HGDIOBJ h) {
    HGDIOBJ prev = 0;
    if (Pluma_de(h)) {
        prev = Pluma_de(pluma_) ? pluma_ : 0;
        pluma_ = h;
    } else if (Brocha_de(h)) {
        prev = Brocha_de(brocha_) ? brocha_ : 0;
        brocha_ = h;
    } else if (Fuente_de(h)) {
        prev = Fuente_de(fuente_) ? fuente_ : 0;
        fuente_ = h;
    }
    return prev;
}

// Undoes a SelectObject. When previa names no pen, brush or font, there is nothing to select
// again, so puesta is taken out and the properties rule once more.
void Superficie::Repon(HGDIOBJ previa, HGDIOBJ puesta) {
    if (Pluma_de(previa) || Brocha_de(previa) || Fuente_de(previa)) SelectObject(previa);
    else Deselecciona(puesta);
}

void Superficie::Deselecciona(HGDIOBJ h) {
    // 0 marks an empty slot, so there is nothing to take out.
    if (h == 0) return;
    if (pluma_ == h) pluma_ = 0;
    if (brocha_ == h) brocha_ = 0;
    if (fuente_ == h) fuente_ = 0;
}

// Shares DrawMode with the box-style calls, so a changed mode affects them too until it is set
// back.
int32_t Superficie::SetROP2(int32_t modo) {
    int32_t prev = DrawMode;
    DrawMode = static_cast<int16_t>(modo);
    return prev;
}
// Reports the colour in effect, ForeColor if none was set. Passing a negative colour makes text
// follow ForeColor again.
int32_t Superficie::SetTextColor(int32_t color) {
    int32_t prev = color_texto_ < 0 ? ForeColor : color_texto_;
    color_texto_ = color;
    return prev;
}
int32_t Superficie::SetBkColor(int32_t color) {
    int32_t prev = color_fondo_;
    color_fondo_ = color;
    return prev;
}
int32_t Superficie::SetBkMode(int32_t modo) {
    int32_t prev = modo_fondo_;
    modo_fondo_ = modo;
    return prev;
}

// Moves pos_, which is separate from CurrentX and CurrentY; anterior may be null.
bool Superficie::MoveToEx(int32_t x, int32_t y, POINTAPI* anterior) {
    if (anterior) *anterior = pos_;
    pos_ = {x, y};
    return true;
}

bool Superficie::LineTo(int32_t x, int32_t y) {
    Estilo_Trazo e = estilo_actual();
    e.brocha.estilo = BS_NULL;
    pinta_lineas({{double(pos_.x), double(pos_.y)}, {double(x), double(y)}}, false, e);
    pos_ = {x, y};
    return true;
}

// Drops consecutive equal points in place and returns the new count; what lies beyond it is left
// over. With A A B B C C, a is 1 and b is 4, the middle shrinks to one B, and the result is A A B
// C C, count 5.
std::size_t Sin_Repetidos(POINTAPI* p, std::size_t n) {
    const auto igual = [](const POINTAPI& a, const POINTAPI& b) { return a.x == b.x && a.y == b.y; };
    if (n < 3) return n;
    // The runs at either end stay whole: a fine pen's first and last pixels
    // depend on them. p[0..a] and p[b..n) are those runs.
    std::size_t a = 0;
    while (a + 1 < n && igual(p[a + 1], p[0])) ++a;
    // All points equal: kept whole. Past this line some point differs from the last, which is what
    // stops the backward search for b.
    if (a + 1 == n) return n;
    std::size_t b = n - 1;
    while (igual(p[b - 1], p[n - 1])) --b;
    std::size_t m = a + 1;
    for (std::size_t i = a + 1; i < b; ++i)
        if (!igual(p[i], p[m - 1])) p[m++] = p[i];
    // m never exceeds i, so copying forwards overwrites no point still to be read.
    for (std::size_t i = b; i < n; ++i) p[m++] = p[i];
    return m;
}

// Needs two points and draws with no brush, since the line is open; pos_ stays where it was.
bool Superficie::Polyline(const POINTAPI* p, int32_t n) {
    if (!p || n < 2) return false;
    std::vector<PuntoD> v(static_cast<size_t>(n));
    for (int32_t i = 0; i < n; ++i) v[size_t(i)] = {double(p[i].x), double(p[i].y)};
    Estilo_Trazo e = estilo_actual();
    e.brocha.estilo = BS_NULL;
    pinta_lineas(v, false, e);
    return true;
}

bool Superficie::Polygon(const POINTAPI* p, int32_t n) {
    // Two points are enough here, while the region calls ask for three.
    if (!p || n < 2) return false;
    std::vector<PuntoD> v(static_cast<size_t>(n));
    for (int32_t i = 0; i < n; ++i) v[size_t(i)] = {double(p[i].x), double(p[i].y)};
    pinta_lineas(v, true, estilo_actual());
    return true;
}

bool Superficie::Rectangle(int32_t l, int32_t t, int32_t r, int32_t b) {
    // GDI excludes the right and bottom edges.
    pinta_lineas({{double(l), double(t)}, {double(r - 1), double(t)}, {double(r - 1), double(b - 1)},
                  {double(l), double(b - 1)}},
                 true, estilo_actual());
    return true;
}

bool Superficie::Ellipse(int32_t l, int32_t t, int32_t r, int32_t b) {
    // The same exclusion as in Rectangle: a box from 0 to 10 reaches 9.
    pinta_elipse(l, t, r - 1, b - 1, estilo_actual());
    return true;
}

bool Superficie::Arc(int32_t l, int32_t t, int32_t r, int32_t b, int32_t xs, int32_t ys, int32_t xe, int32_t ye) {
    // Centre of the full box, before its edges are pulled in. In a box from (0, 0) to (10, 10) it
    // is (5, 5); a start at (10, 5) gives 0 degrees and an end at (5, 0) gives 90, the upper right
    // quarter.
    double cx = (l + r) / 2.0, cy = (t + b) / 2.0;
    // Screen y grows down, so counter-clockwise on screen is the angle of (dx, -dy).
    double a0 = std::atan2(-(ys - cy), xs - cx) * 180.0 / kPi;
    double a1 = std::atan2(-(ye - cy), xe - cx) * 180.0 / kPi;
    Estilo_Trazo e = estilo_actual();
    e.brocha.estilo = BS_NULL;
    pinta_arco(l, t, r - 1, b - 1, a0, a1, e);
    return true;
}

bool Superficie::TextOutA(int32_t x, int32_t y, const std::string& texto) {
    pinta_texto(x, y, texto, estilo_texto_actual());
    return true;
}

bool Superficie::GetTextExtentPoint32A(const std::string& texto, SIZE* tam) {
    if (!tam) return false;
    // The same style TextOutA draws with, so the size matches the text it will write, rounded to
    // whole pixels.
    const Estilo_Texto e = estilo_texto_actual();
    double alto = 0;
    const double ancho = mide_texto(texto, e.fuente, &alto);
    tam->cx = static_cast<int32_t>(std::lround(ancho));
    tam->cy = static_cast<int32_t>(std::lround(alto));
    return true;
}

// Fills with the brush passed in, not the selected one; a handle of the wrong kind gives false and
// paints nothing.
bool Superficie::FillRgn(HRGN region, HBRUSH brocha) {
    const Region* r = Region_de(region);
    const Brocha* b = Brocha_de(brocha);
    if (!r || !b) return false;
    rellena_region(*r, *b, DrawMode);
    return true;
}

// Fills like CreatePolygonRgn plus FillRgn, but puts nothing in the handle table.
bool Superficie::Rellena_Poligono(const POINTAPI* p, int32_t n, int32_t modo, int32_t color) {
    if (!p || n < 3 || (modo != ALTERNATE && modo != WINDING)) return false;
    // One region reused: no allocation once it has grown to the largest n.
    static thread_local Region r;
    r.modo = modo;
    // resize drops points left from a longer polygon and the loop overwrites the rest. The next
    // call on this thread reuses r, so a rellena_region that keeps the points must copy them.
    r.puntos.resize(static_cast<size_t>(n));
    for (int32_t i = 0; i < n; ++i) r.puntos[static_cast<size_t>(i)] = {double(p[i].x), double(p[i].y)};
    rellena_region(r, Brocha{BS_SOLID, 0, color}, DrawMode);
    return true;
}

// Default fill: a closed polygon with no outline. pinta_lineas takes no fill rule, so r.modo goes
// no further here.
void Superficie::rellena_region(const Region& r, const Brocha& b, int16_t modo) {
    Estilo_Trazo e;
    e.pluma = Pluma{PS_NULL, 1, b.color};
    e.brocha = b;
    e.modo = modo;
    pinta_lineas(r.puntos, true, e);
}

int32_t Superficie::SetPixel(int32_t x, int32_t y, int32_t color) {
    if (x < 0 || y < 0 || x >= Ancho() || y >= Alto()) return -1;
    // Copies the colour whatever DrawMode says, unlike PSet.
    pinta_pixel(x, y, color, vbCopyPen);
    return color;
}

bool BitBlt(Superficie& dst, int32_t x, int32_t y, int32_t w, int32_t h, const Superficie& src, int32_t xs,
            int32_t ys, uint32_t rop) {
    // An empty block is refused before the destination surface is asked to copy.
    if (w <= 0 || h <= 0) return false;
    dst.copia_bloque(x, y, w, h, src, xs, ys, rop);
    return true;
}

// ---- Superficie_Grabadora ------------------------------------------------

int Superficie_Grabadora::Cuenta(const std::string& orden) const {
    return static_cast<int>(std::count_if(trazos.begin(), trazos.end(),
                                          [&](const Trazo& t) { return t.orden == orden; }));
}

// Knows only single pixels and the last full fill; recorded lines, text and blocks do not show up
// here.
int32_t Superficie_Grabadora::GetPixel(int32_t x, int32_t y) const {
    if (x < 0 || y < 0 || x >= ancho_ || y >= alto_) return -1;
    // With a width of 100, the pixel (3, 2) has key 203. The search runs backwards so that the
    // latest write wins.
    int64_t k = int64_t(y) * ancho_ + x;
    for (auto it = pixeles_.rbegin(); it != pixeles_.rend(); ++it)
        if (it->first == k) return it->second;
    return fondo_;
}

void Superficie_Grabadora::pinta_lineas(const std::vector<PuntoD>& p, bool cerrada, const Estilo_Trazo& e) {
    Trazo t;
    // These words are the names that Cuenta compares with.
    t.orden = cerrada ? "poligono" : "lineas";
    t.puntos = p;
    t.estilo = e;
    trazos.push_back(std::move(t));
}
void Superficie_Grabadora::pinta_elipse(double l, double t, double r, double b, const Estilo_Trazo& e) {
    Trazo z;
    z.orden = "elipse";
    z.puntos = {{l, t}, {r, b}};
    z.estilo = e;
    trazos.push_back(std::move(z));
}
void Superficie_Grabadora::pinta_arco(double l, double t, double r, double b, double a0, double a1,
                                      const Estilo_Trazo& e) {
    Trazo z;
    z.orden = "arco";
    // An ellipse or arc is kept as two corners of its box, top left and bottom right.
    z.puntos = {{l, t}, {r, b}};
    z.a0 = a0;
    z.a1 = a1;
    z.estilo = e;
    trazos.push_back(std::move(z));
}
void Superficie_Grabadora::pinta_texto(double x, double y, const std::string& texto, const Estilo_Texto& e) {
    Trazo z;
    z.orden = "texto";
    z.puntos = {{x, y}};
    z.texto = texto;
    z.estilo_texto = e;
    z.color = e.color;
    trazos.push_back(std::move(z));
}
void Superficie_Grabadora::rellena_region(const Region& r, const Brocha& b, int16_t modo) {
    Trazo z;
    z.orden = "region";
    z.puntos = r.puntos;
    // a0, an angle for arcs, holds the fill rule for regions.
    z.a0 = r.modo;
    z.estilo.pluma = Pluma{PS_NULL, 1, b.color};
    z.estilo.brocha = b;
    z.estilo.modo = modo;
    trazos.push_back(std::move(z));
}
void Superficie_Grabadora::pinta_pixel(int32_t x, int32_t y, int32_t color, int16_t modo) {
    Trazo z;
    z.orden = "pixel";
    z.puntos = {{double(x), double(y)}};
    z.color = color;
    z.estilo.modo = modo;
    trazos.push_back(std::move(z));
    // The call is recorded even off the surface, but only pixels inside are remembered.
    if (x >= 0 && y >= 0 && x < ancho_ && y < alto_) {
        // XOR combines with what is there now: 0xFFFFFF with 0x0000FF leaves 0xFFFF00, and the
        // same colour again restores 0xFFFFFF.
        int32_t c = modo == vbXorPen ? (GetPixel(x, y) ^ color) & 0xFFFFFF : color;
        pixeles_.emplace_back(int64_t(y) * ancho_ + x, c);
    }
}
void Superficie_Grabadora::rellena_todo(int32_t color) {
    Trazo z;
    z.orden = "cls";
    z.color = color;
    trazos.push_back(std::move(z));
    // The new background replaces the remembered pixels, so GetPixel gives this colour everywhere
    // inside.
    fondo_ = color;
    pixeles_.clear();
}
double Superficie_Grabadora::mide_texto(const std::string& texto, const LOGFONT& f, double* alto) {
    // Height 0 counts as 16, a negative one gets a fifth more for the line, and a positive one is
    // taken as it is: -10 gives 12, 10 gives 10.
    double h = f.lfHeight == 0 ? 16 : std::abs(f.lfHeight) * (f.lfHeight < 0 ? 1.2 : 1.0);
    if (alto) *alto = h;
    // Characters, not bytes, of the UTF-8 text.
    size_t n = 0;
    // UTF-8 continuation bytes have the form 10xxxxxx and are skipped: "Año" has 4 bytes but
    // counts 3, so at height 12 it is 0.6 x 12 x 3 = 21.6 wide.
    for (unsigned char c : texto)
        if ((c & 0xC0) != 0x80) ++n;
    return 0.6 * h * double(n);
}
void Superficie_Grabadora::copia_bloque(int32_t x, int32_t y, int32_t w, int32_t h, const Superficie& src,
                                        int32_t xs, int32_t ys, uint32_t rop) {
    Trazo z;
    z.orden = "bitblt";
    // Three pairs: destination, size and source origin. No pixels are copied.
    z.puntos = {{double(x), double(y)}, {double(w), double(h)}, {double(xs), double(ys)}};
    z.rop = rop;
    trazos.push_back(std::move(z));
}

// A surface without images of its own draws nothing.
void Superficie::Pinta_Imagen(const Imagen_Rgb&, const double (&)[6]) {}

void Superficie_Grabadora::Pinta_Imagen(const Imagen_Rgb& im, const double (&m)[6]) {
    Trazo z;
    z.orden = "imagen";
    const double w = im.ancho, h = im.alto;
    // Where the image's corners (0, 0), (w, 0) and (0, h) land. With m = {2, 0, 10, 0, 2, 20} and
    // a 4 x 3 image they are (10, 20), (18, 20) and (10, 26).
    z.puntos = {{m[2], m[5]}, {m[0] * w + m[2], m[3] * w + m[5]}, {m[1] * h + m[2], m[4] * h + m[5]}};
    // Packs the size into one number: 4 x 3 gives 4 x 65536 + 3 = 262147.
    z.color = static_cast<int32_t>(im.ancho * 65536 + im.alto);
    trazos.push_back(std::move(z));
}

}  // namespace vlm::platform
