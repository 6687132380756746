#pragma once
// The drawing surface of the plan view and of every preview: the picture
// box's state (scale size, pen width and style, draw mode, colours, current
// position, enabled state) and the GDI calls the drawing code makes on its
// device context (pens, brushes, fonts, TextOutA, Polyline, Polygon, Arc,
// Ellipse, BitBlt, ROP2).
//
// GDI's meaning is kept: pixel coordinates with y growing down; colours are
// longs with red in the low byte; a positive font height is the cell height
// (ascent + descent) and a negative one the character height; TextOutA places
// the cell's top-left corner and turns about it by the escapement (tenths of
// a degree, counter-clockwise); Arc runs counter-clockwise from its start
// radial to its end radial; draw mode 7 (XOR) combines with what is already
// on the surface.
//
// Two implementations: Superficie_Imagen (gdi_qt.h, over QPainter on a QImage
// back buffer, shown by the widget Caja_Dibujo) and Superficie_Grabadora
// (below), which records every call for tests. This header is Qt-free.
#include <cstdint>
#include <string>
#include <vector>

namespace vlm::platform {

// ---- Colours -------------------------------------------------------------
constexpr int32_t RGB(int r, int g, int b) {
    return (r & 255) | ((g & 255) << 8) | ((b & 255) << 16);
}
constexpr int Rojo_de(int32_t c) { return c & 255; }
constexpr int Verde_de(int32_t c) { return (c >> 8) & 255; }
constexpr int Azul_de(int32_t c) { return (c >> 16) & 255; }

// ---- Geometry ------------------------------------------------------------
struct POINTAPI {
    int32_t x = 0, y = 0;
};
// Drops from p[0, n) each point equal to the one before it, in place, but
// within the runs that begin and end the line: the count left. The painter
// draws the same pixels either way (a repeated point is a segment of no
// length), for fewer points to stroke.
std::size_t Sin_Repetidos(POINTAPI* p, std::size_t n);
struct RECT {
    int32_t Left = 0, Top = 0, Right = 0, Bottom = 0;
};
// Picture-box coordinates (ScaleMode pixel, fractional allowed).
struct PuntoD {
    double x = 0, y = 0;
};

// ---- Constants -----------------------------------------------------------
// Draw modes (the picture box's DrawMode and GDI's ROP2 share the numbers).
constexpr int16_t vbCopyPen = 13;   // R2_COPYPEN
constexpr int16_t vbXorPen = 7;     // R2_XORPEN
constexpr int16_t vbNotXorPen = 10; // R2_NOTXORPEN
constexpr int16_t vbInvert = 6;     // R2_NOT

// Pen styles (GDI) and the picture box's DrawStyle use the same numbers.
constexpr int32_t PS_SOLID = 0, PS_DASH = 1, PS_DOT = 2, PS_DASHDOT = 3, PS_DASHDOTDOT = 4,
                  PS_NULL = 5, PS_INSIDEFRAME = 6;
// Brush styles and hatches (GDI).
constexpr int32_t BS_SOLID = 0, BS_NULL = 1, BS_HATCHED = 2;
constexpr int32_t HS_HORIZONTAL = 0, HS_VERTICAL = 1, HS_FDIAGONAL = 2, HS_BDIAGONAL = 3,
                  HS_CROSS = 4, HS_DIAGCROSS = 5;
// The picture box's FillStyle: 0 solid, 1 transparent, 2..7 the hatches
// HS_HORIZONTAL..HS_DIAGCROSS in the order horizontal, vertical, upward
// diagonal, downward diagonal, cross, diagonal cross.
constexpr int16_t vbFSSolid = 0, vbFSTransparent = 1;
// Polygon fill modes of regions (CreatePolygonRgn).
constexpr int32_t ALTERNATE = 1, WINDING = 2;
// Background modes for text.
constexpr int32_t TRANSPARENT = 1, OPAQUE = 2;
// BitBlt raster operations.
constexpr uint32_t SRCCOPY = 0x00CC0020u, SRCINVERT = 0x00660046u, SRCAND = 0x008800C6u,
                   SRCPAINT = 0x00EE0086u;
// Stock objects.
constexpr int32_t WHITE_BRUSH = 0, BLACK_BRUSH = 4, NULL_BRUSH = 5, WHITE_PEN = 6, BLACK_PEN = 7,
                  NULL_PEN = 8;
constexpr int32_t FW_NORMAL = 400, FW_BOLD = 700;

// ---- GDI objects ---------------------------------------------------------
// A handle of a pen, brush or font. 0 is no object. Handles are process-wide,
// as in GDI: any surface can select them.
using HGDIOBJ = uint32_t;
using HPEN = HGDIOBJ;
using HBRUSH = HGDIOBJ;
using HFONT = HGDIOBJ;
using HRGN = HGDIOBJ;

struct Pluma {
    int32_t estilo = PS_SOLID;
    int32_t ancho = 1;     // pixels; 0 draws one pixel wide
    int32_t color = 0;
};
struct Brocha {
    int32_t estilo = BS_SOLID;  // BS_SOLID, BS_NULL or BS_HATCHED
    int32_t trama = 0;          // HS_* when hatched
    int32_t color = 0;
};
// A polygon region: its vertices (device units) and fill mode.
struct Region {
    std::vector<PuntoD> puntos;
    int32_t modo = ALTERNATE;   // ALTERNATE (even-odd) or WINDING (non-zero)
};
// A block of pixels in memory (0xAARRGGBB, rows from the daz), such as a
// part of a raster photo read at a lower resolution.
struct Imagen_Rgb {
    int32_t ancho = 0, alto = 0;
    std::vector<uint32_t> px;
};

struct SIZE {
    int32_t cx = 0, cy = 0;
};
struct LOGFONT {
    int32_t lfHeight = 0;       // > 0 cell height, < 0 character height, 0 default
    int32_t lfWidth = 0;
    int32_t lfEscapement = 0;   // tenths of a degree, counter-clockwise
    int32_t lfOrientation = 0;
    int32_t lfWeight = FW_NORMAL;
    uint8_t lfItalic = 0, lfUnderline = 0, lfStrikeOut = 0, lfCharSet = 0;
    uint8_t lfOutPrecision = 0, lfClipPrecision = 0, lfQuality = 0, lfPitchAndFamily = 0;
    std::string lfFaceName;     // UTF-8
};

HPEN CreatePen(int32_t estilo, int32_t ancho, int32_t color);
HBRUSH CreateSolidBrush(int32_t color);
HBRUSH CreateHatchBrush(int32_t trama, int32_t color);
HFONT CreateFontIndirectA(const LOGFONT& lf);
// A region of the n points with the fill mode; 0 when n < 3, the list is
// missing or the mode is neither ALTERNATE nor WINDING.
HRGN CreatePolygonRgn(const POINTAPI* p, int32_t n, int32_t modo);
HGDIOBJ GetStockObject(int32_t cual);
// Frees a handle; stock objects and 0 are left alone. False for an unknown handle.
bool DeleteObject(HGDIOBJ h);
// What a handle holds (nullptr when it is not of that kind or was deleted).
const Pluma* Pluma_de(HGDIOBJ h);
const Brocha* Brocha_de(HGDIOBJ h);
const LOGFONT* Fuente_de(HGDIOBJ h);
const Region* Region_de(HGDIOBJ h);
// Live handles that are not stock objects nor shared fonts (leak checks in tests).
int Objetos_Gdi_Vivos();
// The one font cache of the texts: the font of a description is made once
// and shared by every text drawn with it, so a redraw of many texts creates
// no font per text. The cache owns the handle (DeleteObject leaves it alone)
// until Fuentes_Compartidas_Borra; a full cache starts over.
HFONT Fuente_Compartida(const LOGFONT& lf);
void Fuentes_Compartidas_Borra();
int Fuentes_Compartidas();

// ---- The resolved drawing state handed to an implementation -------------
struct Estilo_Trazo {
    Pluma pluma;
    Brocha brocha;         // estilo BS_NULL: no fill
    int16_t modo = vbCopyPen;
};
struct Estilo_Texto {
    LOGFONT fuente;        // resolved: lfHeight > 0 cell height in pixels
    int32_t color = 0;
    int32_t fondo = 0xFFFFFF;
    int32_t modo_fondo = TRANSPARENT;
    int16_t modo = vbCopyPen;
};

class Superficie;

// The drawing surface: picture-box state and methods, and the device
// context's GDI calls. Implementations override the protected primitives.
class Superficie {
public:
    virtual ~Superficie() = default;

    // Size of the drawing area in pixels (ScaleMode pixel).
    virtual int32_t Ancho() const = 0;
    virtual int32_t Alto() const = 0;
    double ScaleWidth() const { return Ancho(); }
    double ScaleHeight() const { return Alto(); }

    // Picture-box state. DrawMode is also the device context's ROP2.
    int32_t DrawWidth = 1;
    int16_t DrawStyle = PS_SOLID;
    int16_t DrawMode = vbCopyPen;
    int32_t ForeColor = 0;
    int32_t BackColor = 0xFFFFFF;
    int16_t FillStyle = vbFSTransparent;
    int32_t FillColor = 0;
    double CurrentX = 0, CurrentY = 0;
    bool AutoRedraw = true;
    std::string FontName = "Arial";
    double FontSize = 8;   // points
    bool FontBold = false;
    bool FontItalic = false;
    bool FontTransparent = true;

    // Enabled state of the control (the block drawing re-enables it).
    virtual void set_Enabled(bool v) { enabled_ = v; }
    bool Enabled() const { return enabled_; }

    // Picture-box methods. A colour of -1 means ForeColor. They move
    // CurrentX/CurrentY as the picture box does.
    void Line(double x1, double y1, double x2, double y2, int32_t color = -1);
    void LineTo_Caja(double x2, double y2, int32_t color = -1);  // Line -(x2, y2)
    void Caja(double x1, double y1, double x2, double y2, int32_t color = -1, bool rellena = false);
    void PSet(double x, double y, int32_t color = -1);
    void Circle(double x, double y, double radio, int32_t color = -1);
    void Print(const std::string& texto);        // at CurrentX/CurrentY; moves CurrentY down a line
    double TextWidth(const std::string& texto);  // with the box's font, pixels
    double TextHeight(const std::string& texto);
    void Cls();                                  // fills with BackColor, CurrentX/Y = 0
    // Paints the image opaque with its pixel corner (u, v) at (m[0]·u + m[1]·v
    // + m[2], m[3]·u + m[4]·v + m[5]) (StretchBlt and PlgBlt in one call),
    // smoothly resampled; only what falls on the surface costs time.
    virtual void Pinta_Imagen(const Imagen_Rgb& im, const double (&m)[6]);
    virtual void Refresh() {}
    // A long run of primitives between these may share one painter (what is
    // drawn is the same; surfaces without one ignore them). Nested runs count.
    virtual void Lote_Abre() {}
    virtual void Lote_Cierra() {}

    // Device-context calls. SelectObject returns the object previously
    // selected of the same kind (0 = the box's own pen/brush/font, which
    // follows ForeColor/DrawWidth/DrawStyle, FillColor/FillStyle and the
    // Font* properties; a selected object since deleted draws as the box's
    // own and is returned as 0). An unknown handle selects nothing.
    HGDIOBJ SelectObject(HGDIOBJ h);
    // Where h is selected, the box's own pen, brush or font again: what
    // selecting back a previous 0 means (SelectObject(0) selects nothing).
    void Deselecciona(HGDIOBJ h);
    // Puts back `previa`, what SelectObject returned when `puesta` was
    // selected; a previous 0, or one deleted meanwhile, is the box's own.
    void Repon(HGDIOBJ previa, HGDIOBJ puesta);
    int32_t SetROP2(int32_t modo);           // returns the previous mode
    int32_t SetTextColor(int32_t color);     // -1 (default): ForeColor
    int32_t SetBkColor(int32_t color);
    int32_t SetBkMode(int32_t modo);
    bool MoveToEx(int32_t x, int32_t y, POINTAPI* anterior = nullptr);
    bool LineTo(int32_t x, int32_t y);
    bool Polyline(const POINTAPI* p, int32_t n);
    bool Polygon(const POINTAPI* p, int32_t n);
    bool Rectangle(int32_t l, int32_t t, int32_t r, int32_t b);
    bool Ellipse(int32_t l, int32_t t, int32_t r, int32_t b);
    bool Arc(int32_t l, int32_t t, int32_t r, int32_t b, int32_t xs, int32_t ys, int32_t xe, int32_t ye);
    bool TextOutA(int32_t x, int32_t y, const std::string& texto);
    // Width and height of the text in the selected font, device units.
    bool GetTextExtentPoint32A(const std::string& texto, SIZE* tam);
    // Fills the region with the brush, without outline; false for a handle
    // that is not a region or not a brush.
    bool FillRgn(HRGN region, HBRUSH brocha);
    // The same fill as CreatePolygonRgn + CreateSolidBrush + FillRgn and
    // their DeleteObject, without making the handles (drawing loops that
    // fill millions of small polygons); false where no region would be made.
    bool Rellena_Poligono(const POINTAPI* p, int32_t n, int32_t modo, int32_t color);
    int32_t SetPixel(int32_t x, int32_t y, int32_t color);
    virtual int32_t GetPixel(int32_t x, int32_t y) const = 0;  // -1 outside

    // The state the next primitive will use (tests and implementations).
    Estilo_Trazo estilo_actual() const;
    Estilo_Texto estilo_texto_actual() const;

protected:
    // Primitives. Coordinates in pixels, y down.
    virtual void pinta_lineas(const std::vector<PuntoD>& p, bool cerrada, const Estilo_Trazo& e) = 0;
    virtual void pinta_elipse(double l, double t, double r, double b, const Estilo_Trazo& e) = 0;
    // Counter-clockwise arc of the ellipse inscribed in (l,t,r,b) from angle
    // a0 to a1 (degrees, counter-clockwise from +x, screen y down).
    virtual void pinta_arco(double l, double t, double r, double b, double a0, double a1,
                            const Estilo_Trazo& e) = 0;
    virtual void pinta_texto(double x, double y, const std::string& texto, const Estilo_Texto& e) = 0;
    // Fill of a region without outline. By default a polygon with a null pen
    // (surfaces without a fill rule of their own).
    virtual void rellena_region(const Region& r, const Brocha& b, int16_t modo);
    virtual void pinta_pixel(int32_t x, int32_t y, int32_t color, int16_t modo) = 0;
    virtual void rellena_todo(int32_t color) = 0;
    virtual double mide_texto(const std::string& texto, const LOGFONT& f, double* alto) = 0;
    // Copies a w×h block of src at (xs, ys) to (x, y) of this surface.
    virtual void copia_bloque(int32_t x, int32_t y, int32_t w, int32_t h, const Superficie& src,
                              int32_t xs, int32_t ys, uint32_t rop) = 0;

    friend bool BitBlt(Superficie& dst, int32_t x, int32_t y, int32_t w, int32_t h, const Superficie& src,
                       int32_t xs, int32_t ys, uint32_t rop);

private:
    LOGFONT fuente_caja() const;
    Pluma pluma_caja(int32_t color) const;
    bool enabled_ = true;
    HPEN pluma_ = 0;
    HBRUSH brocha_ = 0;
    HFONT fuente_ = 0;
    int32_t color_texto_ = -1;
    int32_t color_fondo_ = 0xFFFFFF;
    int32_t modo_fondo_ = TRANSPARENT;
    POINTAPI pos_{};
};

class Lote_Superficie {
public:
    explicit Lote_Superficie(Superficie& s) : s_(s) { s_.Lote_Abre(); }
    ~Lote_Superficie() { s_.Lote_Cierra(); }
    Lote_Superficie(const Lote_Superficie&) = delete;
    Lote_Superficie& operator=(const Lote_Superficie&) = delete;

private:
    Superficie& s_;
};

// Copies a block between surfaces (SRCCOPY, SRCINVERT, SRCAND, SRCPAINT).
// The same surface as source and destination is allowed.
bool BitBlt(Superficie& dst, int32_t x, int32_t y, int32_t w, int32_t h, const Superficie& src, int32_t xs,
            int32_t ys, uint32_t rop);

// ---- Recording surface ---------------------------------------------------
// One recorded primitive: "lineas" (open), "poligono", "region" (a0 holds
// the fill mode), "elipse", "arco", "texto", "pixel", "cls", "bitblt".
struct Trazo {
    std::string orden;
    std::vector<PuntoD> puntos;   // lines/polygons: vertices; ellipse/arc: (l,t),(r,b); text/pixel: position
    double a0 = 0, a1 = 0;        // arc angles, degrees
    Estilo_Trazo estilo;
    Estilo_Texto estilo_texto;
    std::string texto;
    int32_t color = 0;            // pixel / cls colour
    uint32_t rop = 0;             // bitblt
};

// Records every primitive in order. GetPixel answers from the pixels set by
// SetPixel/PSet and Cls only (it does not rasterise lines). Text is measured
// at 0.6 × cell height per character.
class Superficie_Grabadora : public Superficie {
public:
    explicit Superficie_Grabadora(int32_t ancho = 800, int32_t alto = 600) : ancho_(ancho), alto_(alto) {}
    int32_t Ancho() const override { return ancho_; }
    int32_t Alto() const override { return alto_; }
    void Redimensiona(int32_t ancho, int32_t alto) { ancho_ = ancho; alto_ = alto; }
    int32_t GetPixel(int32_t x, int32_t y) const override;

    std::vector<Trazo> trazos;
    void Borra_Trazos() { trazos.clear(); }
    // How many recorded primitives have this orden.
    int Cuenta(const std::string& orden) const;

protected:
    void pinta_lineas(const std::vector<PuntoD>& p, bool cerrada, const Estilo_Trazo& e) override;
    void pinta_elipse(double l, double t, double r, double b, const Estilo_Trazo& e) override;
    void pinta_arco(double l, double t, double r, double b, double a0, double a1, const Estilo_Trazo& e) override;
    void pinta_texto(double x, double y, const std::string& texto, const Estilo_Texto& e) override;
    void rellena_region(const Region& r, const Brocha& b, int16_t modo) override;
    void pinta_pixel(int32_t x, int32_t y, int32_t color, int16_t modo) override;
    void rellena_todo(int32_t color) override;
    double mide_texto(const std::string& texto, const LOGFONT& f, double* alto) override;
    void copia_bloque(int32_t x, int32_t y, int32_t w, int32_t h, const Superficie& src, int32_t xs, int32_t ys,
                      uint32_t rop) override;

public:
    // "imagen": puntos = where pixel corners (0, 0), (w, 0) and (0, h) land;
    // color = the image's size as w · 65536 + h.
    void Pinta_Imagen(const Imagen_Rgb& im, const double (&m)[6]) override;

private:
    int32_t ancho_, alto_;
    int32_t fondo_ = 0xFFFFFF;
    std::vector<std::pair<int64_t, int32_t>> pixeles_;
};

}  // namespace vlm::platform
