#include "app/render/textos.h"

#include <cmath>
#include <exception>

#include "app/core/entities/puntos.h"
#include "app/core/model/estado.h"
#include "app/core/model/interaccion.h"
#include "app/core/model/limpieza.h"
#include "app/core/servicios/proceso.h"
#include "app/core/servicios/vista.h"
#include "app/core/util/textos_valor.h"
#include "app/core/util/topografia.h"
#include "app/render/salida.h"
#include "app/render/servicios_render.h"
#include "app/render/textos_pasos.h"
#include "common/errores.h"
#include "common/texto.h"

namespace gdi = vlm::platform;
using vlm::render::textos::P;
using vlm::render::textos::Pasos;

std::int32_t Textos_Dibujados = 0;
double Dxf_Texto_X = 0, Dxf_Texto_Y = 0;

namespace {

constexpr std::int32_t kGris = 0x808080;       // QBColor(8)
constexpr std::int32_t kGrisClaro = 0xC0C0C0;  // QBColor(7)
constexpr std::int32_t kAzulOscuro = 0x800000; // QBColor(1)
constexpr std::int32_t kAzul = 0xFF0000;       // QBColor(9)

gdi::Superficie* area() { return vlm::servicio_vista().draw; }

// Colour of layer k of a layer table; a missing layer is an error of the
// text (reported by the caller's handler).
std::int32_t color_capa(const u_Capas& c, std::int32_t k) {
    if (k < 0 || k > c.Capas.UBound()) throw vlm::VbError(9, "Subscript out of range");
    return c.Capas[static_cast<std::size_t>(k)].Color;
}

// A text the repair should look at: empty, without height or on a layer
// outside 1..nocap.
void comprueba_texto(const T_Texto& t) {
    if (t.Text.empty() || t.Alto == 0 || t.CAP < 1 || t.CAP > Dibujo_Actual.Cp.nocap) vlm::Marca_Pon(vlm::Marca_Textos);
}

bool capa_visible(std::int32_t k) {
    const auto& c = Dibujo_Actual.Cp.Capas;
    if (k == 0) k = Dibujo_Actual.Capa_Actual;
    if (k < 0 || k > c.UBound()) return false;
    return es_cierto(c[static_cast<std::size_t>(k)].activa);
}

bool aborto_pedido() {
    auto& f = vlm::servicio_proceso().Aborto_Pedido;
    return f && f();
}

// Pen colour and ColTexto of the drawing mode.
void colores_del_modo(Pasos& s, std::int32_t& modo_llamador) {
    const T_Texto& t = *s.t;
    const u_Capas& capas = Dibujo_Actual.Cp;
    gdi::Superficie* a = area();
    switch (s.modo) {
        case -8:
            // The PDF copy of the text layer: the screen's own rule, so a text
            // with a colour of its own prints in it.
            s.pluma = t.Color > 1 ? t.Color : color_capa(capas, s.capa);
            s.color_texto = s.pluma;
            break;
        case -7:
            if (t.Anch_R >= 0) {
                if (s.capa > Dibujo_Bloque.Cp.nocap) {
                    s.pluma = t.Color;
                    s.color_texto = color_capa(capas, s.capa);
                } else {
                    s.pluma = color_capa(Dibujo_Bloque.Cp, s.capa);
                    s.color_texto = s.pluma;
                }
            } else {
                s.pluma = static_cast<std::int32_t>(std::nearbyint(std::abs(t.Anch_R)));
                s.color_texto = s.pluma;
                modo_llamador = 1;
            }
            break;
        case -1:
            s.pluma = color_capa(Dibujo_Bloque.Cp, s.capa);
            s.color_texto = s.pluma;
            break;
        case 0:
            s.pluma = (t.Color == 0 || t.Color == 1) ? kGris : (t.Color == kAzulOscuro ? kAzul : t.Color);
            s.color_texto = t.Color;
            break;
        case 1:
            s.pluma = t.Color > 1 ? t.Color : color_capa(capas, s.capa);
            // Its PDF copy in the colour it shows (not black).
            s.color_texto = s.pluma;
            break;
        case 3: s.pluma = a ? a->BackColor : Blanco_Papel; break;
        case 5:
        case 6: s.pluma = kGrisClaro; break;
        case 11:
        case 12: s.pluma = kAzulOscuro; break;
        case 13: s.pluma = a ? a->ForeColor : 0; break;
        case 15:
            s.pluma = t.Color;
            s.color_texto = t.Color;
            break;
        case 16:
            if (s.capa == 0) {
                s.etiqueta = "1a-" + vlm::texto_de(t.Color);
                s.pluma = t.Color;
            } else {
                s.etiqueta = "1b-" + vlm::texto_de(s.capa) + " -" + vlm::texto_de(capas.nocap);
                s.pluma = color_capa(capas, s.capa);
                s.etiqueta = "1b-" + vlm::texto_de(s.pluma);
            }
            s.color_texto = s.pluma;
            break;
        default: s.pluma = color_capa(capas, s.capa) == kAzul ? kAzulOscuro : kAzul; break;
    }
}

// Text t in the caller's mode; what its kind derives is written into t.
void pinta(T_Texto& t, std::int32_t& modo_llamador) {
    Pasos s;
    s.modo = modo_llamador;
    try {
        s.t = &t;
        const auto& mdt = Dibujo_Actual.Tri;
        if ((mdt.EstiloCurvas == 0 || mdt.DibujarCurvado == 0) && t.JustV == 1) return;
        gdi::Superficie* a = area();
        if (a) a->DrawWidth = 1;
        // A text of no layer is on the current one, except an overlay's label
        // (the scale bar's), which has no layer and keeps its own colour.
        s.capa = t.CAP == 0 && s.modo != 16 ? Dibujo_Actual.Capa_Actual : t.CAP;
        const std::int32_t tope = s.modo == -1 ? Dibujo_Bloque.Cp.nocap : Dibujo_Actual.Cp.nocap;
        if (s.capa > tope) s.capa = Dibujo_Actual.Capa_Actual;
        if (!(t.Alto > 0)) return;
        s.etiqueta = "1-" + vlm::texto_de(s.modo);
        colores_del_modo(s, modo_llamador);
        // An erase paints the background itself: the contrast rule would
        // leave the text visible on a black or white background.
        if (s.modo != 3 && a) s.pluma = Color_Contraste(a->BackColor, s.pluma);
        if (a) {
            a->ForeColor = s.pluma;
            if (s.modo == 5) a->DrawMode = gdi::vbXorPen;
        }

        s.etiqueta = "2P-" + t.Tipo;
        namespace k = vlm::render::textos;
        const std::string& tipo = t.Tipo;
        if (tipo == "1" || tipo == "3") k::Coloca_Guia(s);
        else if (tipo == "5") k::Coloca_Cota_Alineada(s);
        else if (tipo == "6" || tipo == "7") k::Coloca_Cota_HV(s);
        else if (tipo == "8") k::Coloca_Cota_Angular(s);
        else if (tipo == "9") k::Coloca_Fondo(s);
        else if (tipo == "11" || tipo == "12") k::Coloca_Cuadricula_Escala(s);
        else if (tipo == "15") k::Coloca_Enmarcado(s);
        else if (tipo == "21") k::Coloca_3D(s);
        else k::Coloca_Ordinario(s);

        if (!k::Fuente_y_Salida(s)) return;

        s.etiqueta = "6T-" + t.Tipo;
        if (a) a->DrawWidth = 1;
        if (tipo == "1" || tipo == "3") k::Simbolos_Guia(s);
        else if (tipo == "5" || tipo == "6" || tipo == "7") k::Simbolos_Cota(s);
        else if (tipo == "8") k::Simbolos_Cota_Angular(s);
        else if (tipo == "11" || tipo == "12") k::Simbolos_Cuadricula_Escala(s);
        else if (tipo == "21") k::Simbolos_3D(s);
    } catch (...) {
        const vlm::ErrorInfo e = vlm::error_de(std::current_exception());
        vlm::informe_errores(vlm::mensaje_de_error("Dibuja_1_texto " + s.etiqueta + " - Error nº ", e), e.fuente);
    }
}

// Text record `indice` of the current drawing. A stored text (1 on) is
// drawn from a copy: a redraw, a highlight or a preview never writes the
// drawing. The scratch record 0 gets what its kind derives, which the
// previews that fill it read back.
void dibuja(std::int32_t indice, std::int32_t& modo_llamador) {
    auto& tx = Dibujo_Actual.TeX;
    if (tx.TeX.UBound() < 0) tx.TeX.ReDim(0);
    if (indice < 0 || indice > tx.NoTex || indice > tx.TeX.UBound()) return;
    T_Texto& registro = tx.TeX[static_cast<std::size_t>(indice)];
    if (indice == 0) {
        pinta(registro, modo_llamador);
        return;
    }
    T_Texto copia = registro;
    pinta(copia, modo_llamador);
}

}  // namespace

void Dibuja_1_texto(std::int32_t& indice, std::int32_t& modo, std::int32_t) { dibuja(indice, modo); }

void Dibuja_Textos() {
    auto& tx = Dibujo_Actual.TeX;
    const std::int32_t n = tx.NoTex;
    if (n == 0) return;
    Textos_Dibujados = 0;
    for (std::int32_t i = 1; i <= n && i <= tx.TeX.UBound(); ++i) {
        T_Texto& t = tx.TeX[static_cast<std::size_t>(i)];
        comprueba_texto(t);
        if (t.CAP > Dibujo_Actual.Cp.nocap) t.CAP = static_cast<std::int16_t>(Dibujo_Actual.Cp.nocap);
        if (!capa_visible(t.CAP)) continue;
        std::int32_t modo = Pdf_Salida.ON ? -8 : 1;
        if (!Pdf_Salida.ON) ++Textos_Dibujados;
        dibuja(i, modo);
    }
}

void Dibuja_Textos_Seleccion(gdi::Superficie&, double Angulo, bool Conservar) {
    auto& tx = Dibujo_Actual.TeX;
    if (tx.NoTex == 0 || aborto_pedido()) return;
    Textos_Dibujados = 0;
    const auto& sel = Dibujo_Actual.Sel_Tex;
    for (std::int32_t k = 1; k <= sel.n && k <= sel.L.UBound(); ++k) {
        const std::int32_t i = sel.L[static_cast<std::size_t>(k)];
        if (i < 1 || i > tx.NoTex || i > tx.TeX.UBound()) continue;
        T_Texto& t = tx.TeX[static_cast<std::size_t>(i)];
        if (t.CAP > Dibujo_Actual.Cp.nocap) t.CAP = static_cast<std::int16_t>(Dibujo_Actual.Cp.nocap);
        if (!capa_visible(t.CAP)) continue;
        ++Textos_Dibujados;
        if (aborto_pedido()) break;
        t.Angl -= Angulo;
        std::int32_t modo = 1;
        dibuja(i, modo);
        if (!Conservar) t.Angl += Angulo;
    }
}

// ---- Strokes of the symbols ------------------------------------------------

namespace vlm::render::textos {

gdi::POINTAPI vista(const P& p) {
    return {vlm::Pantalla_X(p.x + Insercion.X), vlm::Pantalla_Y(p.y + Insercion.Y)};
}

P polar(const P& p, double az, double d) {
    P r;
    Polar_a_XY(p.x, p.y, az, d, r.x, r.y);
    return r;
}

double acimut(const P& a, const P& b) {
    double az = 0, d = 0;
    Distancia_Acimut_2P(a.x, a.y, b.x, b.y, az, d);
    return az;
}

double distancia(const P& a, const P& b) { return std::hypot(b.x - a.x, b.y - a.y); }

bool pdf() { return Pdf_Salida.ON; }
bool dxf() { return servicios_render().Captura_Dxf; }

void linea(const P& a, const P& b) {
    gdi::Superficie* s = area();
    if (!s) return;
    const gdi::POINTAPI p = vista(a), q = vista(b);
    s->Line(p.x, p.y, q.x, q.y);
}

void linea_pdf(const P& a, const P& b, std::int32_t color) {
    if (!pdf()) return;
    const gdi::POINTAPI p = vista(a), q = vista(b);
    Api_Linea(p.x, p.y, q.x, q.y, color, 1);
}

void linea_dxf(const P& a, const P& b, std::int32_t capa) {
    auto& sr = servicios_render();
    if (!sr.Captura_Dxf || !sr.Dxf_Guarda_Linea) return;
    sr.Dxf_Guarda_Linea(a.x + Insercion.X, a.y + Insercion.Y, b.x + Insercion.X, b.y + Insercion.Y, capa);
}

void flecha(const P& a, const P& b, const P& c, std::int32_t color, std::int16_t espejo) {
    gdi::Superficie* s = area();
    auto& f = servicios_render().Pinta_Triangulo_Relleno;
    if (!s || !f) return;
    gdi::POINTAPI p = vista(a), q = vista(b), r = vista(c);
    f(*s, p, q, r, color, gdi::ALTERNATE, espejo);
}

void flecha_pdf(const P& a, const P& b, const P& c, std::int32_t color) {
    if (!pdf()) return;
    const gdi::POINTAPI p = vista(a), q = vista(b), r = vista(c);
    Api_Triangulo_Relleno(p.x, p.y, q.x, q.y, r.x, r.y, color, 1);
}

void flecha_dxf(const P& a, const P& b, const P& c, std::int32_t capa) {
    auto& sr = servicios_render();
    if (!sr.Captura_Dxf || !sr.Dxf_Guarda_Solido) return;
    const double dx = Insercion.X, dy = Insercion.Y;
    sr.Dxf_Guarda_Solido(a.x + dx, a.y + dy, b.x + dx, b.y + dy, c.x + dx, c.y + dy, capa);
}

}  // namespace vlm::render::textos

namespace vlm::render {

void Instala_Textos() {
    auto& sv = servicio_vista();
    sv.Dibuja_1_texto = [](std::int32_t indice, std::int32_t modo, std::int32_t bandera) {
        Dibuja_1_texto(indice, modo, bandera);
    };
    // The view drag: the selection as it stands.
    sv.Dibuja_Textos_Seleccion = [](gdi::Superficie& caja) { ::Dibuja_Textos_Seleccion(caja, 0, false); };
    servicios_render().Dibuja_Textos = ::Dibuja_Textos;
    // Labels built in the scratch record (grid and scale figures): no overrides.
    servicios_render().Texto_solo = [](std::int32_t indice, double X, double Y, std::int32_t color) {
        ::Texto_solo(indice, X, Y, 0, 0, color, "", 0, 0, 0);
    };
}

}  // namespace vlm::render
