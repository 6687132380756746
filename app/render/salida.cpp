/*
 * Repeats strokes, fills and texts on the surface that hdcSalida points to, and runs the PDF print
 * that sets that pointer. Salida_Pdf opens the file, publishes surface and page size in hdcSalida
 * and Pdf_Salida, and takes them back in Termina; the Api_ functions called in between draw there.
 * Straight strokes meet in Api_Polilinea and solid fills in rellena, so list cutting and the null
 * test sit in few places. Strokes, texts and hatches pass through tinta, which turns white to
 * black, while fills choose their own treatment of white. Pens, brushes and regions are local to a
 * call; the font in Fuentes_Salida stays until it is replaced or deleted.
 */
#include "app/core/servicios/vista.h"
#include "app/render/salida.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "app/core/entities/comun.h"
#include "app/core/model/estado.h"
#include "platform/gdi/gdi_pdf.h"
#include "app/core/servicios/reinicio.h"

namespace gdi = vlm::platform;

// Borrowed, not owned: the surface belongs to the Salida_Pdf that set the pointer, so nothing here
// deletes through it.
vlm::platform::Superficie* hdcSalida = nullptr;
std::vector<vlm::platform::HFONT> Fuentes_Salida;

namespace {

// With the default rounding mode halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
std::int32_t redondea(double v) { return static_cast<std::int32_t>(std::nearbyint(v)); }

// Lines, texts, arcs and hatches: white paper would hide them.
std::int32_t tinta(std::int32_t color) { return color == Blanco_Papel ? 0 : color; }

std::int32_t cuenta(const Puntos_Salida& p, std::int32_t N) {
    // The GDI calls get a bare pointer and a count, so the count must fit the list: for five
    // points, N = 9 becomes 5 and N = -1 becomes 0.
    return std::clamp<std::int32_t>(N, 0, static_cast<std::int32_t>(p.size()));
}

// Selects h into the output surface and restores the previous object and
// deletes h however the call ends.
class Seleccion {
public:
    // A null handle is not selected, and the destructor then has nothing to undo; the call draws
    // with the object the surface already holds.
    Seleccion(gdi::Superficie& s, gdi::HGDIOBJ h) : s_(s), h_(h), previo_(h ? s.SelectObject(h) : 0) {}
    ~Seleccion() {
        if (!h_) return;
        // The previous object goes back first, because GDI does not delete a pen or brush that is
        // still selected.
        s_.SelectObject(previo_);
        gdi::DeleteObject(h_);
    }
    // A copy would restore and delete the same handle a second time.
    Seleccion(const Seleccion&) = delete;
    Seleccion& operator=(const Seleccion&) = delete;

private:
    gdi::Superficie& s_;
    gdi::HGDIOBJ h_, previo_;
};

// A region that is deleted when it goes out of scope.
struct Region_Temporal {
    gdi::HRGN h;
    // Fewer than three points enclose no area: h stays 0 and the users of the region skip the
    // fill.
    Region_Temporal(const Puntos_Salida& p, std::int32_t N, std::int32_t modo)
        : h(N >= 3 ? gdi::CreatePolygonRgn(p.data(), N, modo) : 0) {}
    ~Region_Temporal() {
        if (h) gdi::DeleteObject(h);
    }
};

// Fills without an outline, in the colour exactly as given; the callers decide beforehand what a
// negative or white colour means. The sign of modo is dropped.
void rellena(const Puntos_Salida& p, std::int32_t N, std::int32_t color, std::int32_t modo) {
    if (!hdcSalida) return;
    N = cuenta(p, N);
    Region_Temporal r(p, N, std::abs(modo));
    if (!r.h) return;
    const gdi::HBRUSH b = gdi::CreateSolidBrush(color);
    hdcSalida->FillRgn(r.h, b);
    gdi::DeleteObject(b);
}

void nueva_fuente(gdi::LOGFONT lf) {
    // Emptying the list before adding is what keeps it at one handle and frees the font it
    // replaces.
    Fuentes_Borra();
    Fuentes_Salida.push_back(gdi::CreateFontIndirectA(lf));
}

}  // namespace

void Fuente_Crea_Courier() {
    gdi::LOGFONT lf;
    lf.lfWeight = 0;
    lf.lfHeight = 45;
    const auto& pun = Dibujo_Actual.Pun;
    const double EE = Dibujo_Actual.Zm.EE;
    // With posCta 2000 and EE 0.05 the height is 2000 / 1000 / 0.05 = 40. An EE of 0 would divide
    // by zero, so the fixed height stays.
    if (pun.posCód != 0 && EE != 0) lf.lfHeight = redondea(pun.posCta / 1000.0 / EE);
    lf.lfEscapement = pun.colCód != 0 ? 4501 : 0;
    lf.lfFaceName = "Courier New";
    nueva_fuente(lf);
}

void Fuente_Crea_Arial() {
    gdi::LOGFONT lf;
    lf.lfWeight = 0;
    lf.lfHeight = 60;
    lf.lfFaceName = "Arial";
    nueva_fuente(lf);
}

void Fuentes_Borra() {
    // Handles are deleted before the list forgets them; calling this again on the empty list does
    // nothing.
    for (gdi::HFONT f : Fuentes_Salida) gdi::DeleteObject(f);
    Fuentes_Salida.clear();
}

// Draws with the caller's font if the handle resolves to one, else with the font already selected.
// The text colour returns to its earlier value; the background mode ends as OPAQUE whatever it
// was.
void Api_Texto(const std::string& texto, std::int32_t X, std::int32_t Y, std::int32_t color, gdi::HFONT fuente) {
    if (!hdcSalida) return;
    gdi::Superficie& s = *hdcSalida;
    // The caller's font stays the caller's: it is selected, not deleted.
    const gdi::HGDIOBJ previa = gdi::Fuente_de(fuente) ? s.SelectObject(fuente) : 0;
    s.SetBkMode(gdi::TRANSPARENT);
    const std::int32_t color_previo = s.SetTextColor(tinta(color));
    s.TextOutA(X, Y, texto);
    s.SetBkMode(gdi::OPAQUE);
    s.SetTextColor(color_previo);
    if (gdi::Fuente_de(fuente)) s.SelectObject(previa);
}

void Api_Elipse(std::int32_t X1, std::int32_t Y1, std::int32_t X2, std::int32_t Y2, std::int32_t color,
                std::int32_t ancho) {
    if (!hdcSalida) return;
    Seleccion pluma(*hdcSalida, gdi::CreatePen(gdi::PS_SOLID, ancho, tinta(color)));
    hdcSalida->Ellipse(X1, Y1, X2, Y2);
}

void Api_Arco(std::int32_t X1, std::int32_t Y1, std::int32_t X2, std::int32_t Y2, std::int32_t X3, std::int32_t Y3,
              std::int32_t X4, std::int32_t Y4, std::int32_t color, std::int32_t ancho) {
    if (!hdcSalida) return;
    Seleccion pluma(*hdcSalida, gdi::CreatePen(gdi::PS_SOLID, ancho, tinta(color)));
    // The first two points are corners of the ellipse's box; the last two only give the directions
    // in which the arc starts and ends, and need not lie on it.
    hdcSalida->Arc(X1, Y1, X2, Y2, X3, Y3, X4, Y4);
}

void Api_Polilinea(const Puntos_Salida& puntos, std::int32_t N, std::int32_t color, std::int32_t ancho) {
    if (!hdcSalida) return;
    N = cuenta(puntos, N);
    if (N < 2) return;
    Seleccion pluma(*hdcSalida, gdi::CreatePen(gdi::PS_SOLID, ancho, tinta(color)));
    hdcSalida->Polyline(puntos.data(), N);
}

void Api_Linea(std::int32_t X1, std::int32_t Y1, std::int32_t X2, std::int32_t Y2, std::int32_t color,
               std::int32_t ancho) {
    Api_Polilinea({{X1, Y1}, {X2, Y2}}, 2, color, ancho);
}

void Api_Rectangulo(std::int32_t X1, std::int32_t Y1, std::int32_t X2, std::int32_t Y2, std::int32_t color,
                    std::int32_t ancho) {
    // Polyline does not close a figure, so the fifth point repeats the first. The inside is not
    // filled.
    Api_Polilinea({{X1, Y1}, {X1, Y2}, {X2, Y2}, {X2, Y1}, {X1, Y1}}, 5, color, ancho);
}

void Api_Triangulo_Relleno(std::int32_t X1, std::int32_t Y1, std::int32_t X2, std::int32_t Y2, std::int32_t X3,
                           std::int32_t Y3, std::int32_t color, std::int32_t modo) {
    if (Dibujo_Actual.Zm.Def_Vert > 1) return;
    Api_Poligono_Relleno({{X1, Y1}, {X2, Y2}, {X3, Y3}}, 3, color, modo);
}

void Api_Poligono_Relleno(const Puntos_Salida& puntos, std::int32_t N, std::int32_t color, std::int32_t modo) {
    rellena(puntos, N, std::abs(color), modo);
}

// Two points give only the line, three or more also the hatch. The outline in the colour comes
// last, so that the hatch does not cover it.
void Api_Poligono_Trama(const Puntos_Salida& puntos, std::int32_t N, std::int32_t color, std::int32_t modo,
                        std::int32_t trama) {
    if (!hdcSalida) return;
    gdi::Superficie& s = *hdcSalida;
    N = cuenta(puntos, N);
    const std::int32_t c = tinta(color);
    // In transparent mode the gaps between the hatch lines keep what was drawn below.
    s.SetBkMode(gdi::TRANSPARENT);
    {
        Region_Temporal r(puntos, N, std::abs(modo));
        const gdi::HBRUSH b = gdi::CreateHatchBrush(trama, c);
        if (N >= 2) s.Polyline(puntos.data(), N);
        if (r.h) s.FillRgn(r.h, b);
        gdi::DeleteObject(b);
    }
    s.SetBkMode(gdi::OPAQUE);
    Api_Polilinea(puntos, N, color, 0);
}

void Api_Poligono_Solido(const Puntos_Salida& puntos, std::int32_t N, std::int32_t color, std::int32_t modo,
                         std::int32_t) {
    // The sign chooses the treatment of white: 16777215 passes through tinta and prints black,
    // -16777215 is negated and prints white.
    rellena(puntos, N, color < 0 ? -color : tinta(color), modo);
}

void Api_Fondo_Rellena(std::int32_t color) {
    // From the page itself, so any page size is covered whole.
    const std::int32_t W = vlm::render::Pagina_Ancho(), H = vlm::render::Pagina_Alto();
    // Goes straight to rellena, so a white background is not turned to black ink.
    rellena({{-500, -500}, {W + 500, -500}, {W + 500, H + 500}, {-500, H + 500}}, 4, color, gdi::WINDING);
}

void Api_Marco_Pinta(std::int32_t color) {
    const std::int32_t W = vlm::render::Pagina_Ancho(), H = vlm::render::Pagina_Alto();
    const std::int32_t c = -color;  // negated: the colour exactly, white included
    // On a page of 5000 x 7000 the bands cover y 0 to 150, y 6850 to 7000, x 0 to 100 and x 4900
    // to 5000. They overlap at the corners, which is harmless in one colour.
    Api_Poligono_Solido({{0, 0}, {W, 0}, {W, 150}, {0, 150}}, 4, c, gdi::WINDING);
    Api_Poligono_Solido({{0, H - 150}, {W, H - 150}, {W, H}, {0, H}}, 4, c, gdi::WINDING);
    Api_Poligono_Solido({{0, 0}, {100, 0}, {100, H}, {0, H}}, 4, c, gdi::WINDING);
    Api_Poligono_Solido({{W - 100, 0}, {W, 0}, {W, H}, {W - 100, H}}, 4, c, gdi::WINDING);
}

double Texto_Ancho(const std::string& texto, double alto, const std::string& fuente) {
    if (texto.empty()) return 0;
    // The drawing's own EE is changed here, and the 1 remains after the call.
    if (Dibujo_Actual.Zm.EE == 0) Dibujo_Actual.Zm.EE = 1;
    // Without a drawing area (headless) the recording surface's estimate.
    static gdi::Superficie_Grabadora estimacion(1, 1);
    gdi::Superficie* s = vlm::servicio_vista().draw;
    if (!s) s = &estimacion;
    gdi::LOGFONT lf;
    lf.lfWeight = 0;
    // Measured at a fixed 0.01 units per pixel, independent of the zoom: a height of 0.3 gives a
    // cell of 48 pixels, and a measured width of 250 pixels returns 2.5.
    lf.lfHeight = redondea(alto * 1.6 / 0.01);
    lf.lfFaceName = fuente;
    gdi::SIZE tam;
    // The texts' one font cache: measuring makes no font per text.
    const gdi::HFONT f = gdi::Fuente_Compartida(lf);
    const gdi::HGDIOBJ previa = s->SelectObject(f);
    s->GetTextExtentPoint32A(texto, &tam);
    // The font belongs to the shared cache: it is taken out of the surface but not deleted.
    if (previa) s->SelectObject(previa);
    else s->Deselecciona(f);
    return tam.cx * 0.01;
}

namespace vlm::render {

std::int32_t Pagina_Ancho() {
    if (Pdf_Salida.W > 0) return Pdf_Salida.W;
    return hdcSalida ? hdcSalida->Ancho() : 0;
}
std::int32_t Pagina_Alto() {
    if (Pdf_Salida.H > 0) return Pdf_Salida.H;
    return hdcSalida ? hdcSalida->Alto() : 0;
}

Salida_Pdf::Salida_Pdf(const std::string& ruta, double ancho_mm, double alto_mm, int ppp, const std::string& titulo)
    : pdf_(std::make_unique<vlm::platform::Superficie_Pdf>(ruta, ancho_mm, alto_mm, ppp, titulo)) {
    // When the file did not open, the global output state is left untouched, so the run does not
    // redirect any painter.
    if (!pdf_->Valida()) return;
    hdcSalida = pdf_.get();
    Pdf_Salida.ON = true;
    Pdf_Salida.W = pdf_->Ancho();
    Pdf_Salida.H = pdf_->Alto();
}

Salida_Pdf::~Salida_Pdf() { Termina(); }

bool Salida_Pdf::Valida() const { return pdf_->Valida(); }
// Once the run has ended no page can be begun; the flag is tested before the surface is reached.
bool Salida_Pdf::Nueva_Pagina() { return !terminada_ && pdf_->Nueva_Pagina(); }
void Salida_Pdf::Hoja_Siguiente(double ancho_mm, double alto_mm) {
    if (!terminada_) pdf_->Hoja_Siguiente(ancho_mm, alto_mm);
}
vlm::platform::Superficie& Salida_Pdf::Superficie() { return *pdf_; }
void Salida_Pdf::Gira_Pagina(double grados, double cx, double cy) {
    if (!terminada_) pdf_->Gira_Pagina(grados, cx, cy);
}

// Can be called by hand to learn the result and again by the destructor: the second call only
// reports the surface's state.
bool Salida_Pdf::Termina() {
    if (terminada_) return pdf_->Valida();
    terminada_ = true;
    // The global state is cleared only while it still points to this run's surface; a surface set
    // by someone else meanwhile is kept.
    if (hdcSalida == pdf_.get()) {
        Fuentes_Borra();
        hdcSalida = nullptr;
        Pdf_Salida.ON = false;
        Pdf_Salida.W = Pdf_Salida.H = 0;
    }
    return pdf_->Termina();
}

void Salida_Reinicia() {
    Fuentes_Borra();
    hdcSalida = nullptr;
}

namespace {
// The constant exists for its initialiser, which registers the reset when the program's statics
// are built.
const bool reinicio_registrado = vlm::Reinicio_Registra(&Salida_Reinicia);
}  // namespace

}  // namespace vlm::render
