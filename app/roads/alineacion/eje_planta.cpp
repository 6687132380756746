#include "app/roads/alineacion/eje_planta.h"

#include "app/roads/alineacion/obra_completa.h"
#include "app/roads/alineacion/obra_datos.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <sstream>

#include "app/core/entities/puntos.h"
#include "app/core/model/estado.h"
#include "app/core/util/topografia.h"
#include "app/render/escape_texto.h"
#include "app/render/linea_pantalla.h"
#include "app/render/salida.h"
#include "app/render/servicios_render.h"
#include "app/core/servicios/ventana.h"
#include "app/core/servicios/vista.h"
#include "app/roads/alineacion/parametros_obra.h"
#include "platform/gdi/gdi.h"

namespace vlm::roads {

namespace {

namespace gdi = vlm::platform;

struct Guardado {
    std::int32_t tipo = 0;
    bool cerrado = false;
    std::int32_t numero = 0;
    std::vector<Vertice_Eje> v;
    T_Parametros_Obra P;
    T_Obra eje;
};

std::map<std::int32_t, Guardado>& guardados() {
    static std::map<std::int32_t, Guardado> m;
    return m;
}
std::int64_t& calculos() {
    static std::int64_t n = 0;
    return n;
}

std::int32_t tipo_de(std::int32_t pol) {
    const auto& c = Dibujo_Actual.Cn;
    if (pol < 1 || pol > c.NoPoli || pol > c.Cn.UBound()) return 0;
    const auto& r = c.Cn[static_cast<std::size_t>(pol)];
    return r.Ver.UBound() < 0 ? 0 : r.Ver[0];
}

const T_Obra& vacio() {
    static const T_Obra o;
    return o;
}

gdi::POINTAPI px(double X, double Y) { return {Pantalla_X(X), Pantalla_Y(Y)}; }

// A station line, at height 0 of the 3D view when it is on; also on the page.
void linea(gdi::Superficie& s, double X1, double Y1, double X2, double Y2, std::int32_t color) {
    const std::int32_t antes = s.ForeColor;
    render::Linea_Pantalla_3D(s, X1, Y1, 0, X2, Y2, 0, color, 0);
    s.ForeColor = antes;
}

// The long lines go as one polyline each, on the page too.
void traza(gdi::Superficie& s, std::vector<gdi::POINTAPI>& p, std::int32_t color) {
    if (p.size() < 2) return;
    const std::int32_t antes = s.ForeColor;
    s.ForeColor = color;
    s.Polyline(p.data(), static_cast<std::int32_t>(p.size()));
    if (Pdf_Salida.ON) Api_Polilinea(p, static_cast<std::int32_t>(p.size()), color, s.DrawWidth);
    s.ForeColor = antes;
}

// The triangle on a vertex whose curve does not fit.
void marca_vertice(gdi::Superficie& s, double X, double Y) {
    const auto c = px(X, Y);
    std::vector<gdi::POINTAPI> p{{c.x + 20, c.y + 20}, {c.x, c.y - 20}, {c.x - 20, c.y + 20}, {c.x + 20, c.y + 20},
                                 {c.x, c.y - 20}};
    s.DrawWidth = 4;
    traza(s, p, 255);
    s.DrawWidth = 2;
    traza(s, p, 0x00FFFF);
}

void texto(gdi::Superficie& s, const Texto_Eje& t, double ee) {
    // Labels smaller than a few pixels would only blot the axis.
    if (ee <= 0 || t.Tex_Alto / ee < 4) return;
    const auto p = px(t.Tex_X, t.Tex_Y);
    // A label whose direction points leftwards (an axis running north puts
    // its station labels at 200 grads) would read upside down: it is turned
    // half a turn and starts at the other end, so that it covers the same
    // place and reads from left to right.
    std::int32_t escape = Escapamiento_Texto(t.Tex_Ang) % 3600;
    if (escape < 0) escape += 3600;
    const bool vuelta = escape > 900 && escape <= 2700;
    gdi::LOGFONT lf;
    lf.lfEscapement = vuelta ? escape - 1800 : escape;
    lf.lfFaceName = "Arial";
    const double alto = 1.6 * t.Tex_Alto / ee;
    lf.lfHeight = static_cast<std::int32_t>(std::lround(alto));
    const auto fuente = gdi::Fuente_Compartida(lf);
    const auto previa = s.SelectObject(fuente);
    const std::int32_t color = s.SetTextColor(t.Tex_Color);
    // "#" breaks the lines, each one under the last across the text's
    // direction (as laid out before any turn).
    const double a = escape / 10.0 * 3.14159265358979 / 180;
    const double ca = std::cos(a), sa = std::sin(a);
    std::istringstream in(t.Tex_Texto);
    std::string linea_t;
    int k = 0;
    while (std::getline(in, linea_t, '#')) {
        const double d = alto * k++;
        double x = p.x + d * sa, y = p.y + d * ca;
        if (vuelta) {
            gdi::SIZE tam{};
            s.GetTextExtentPoint32A(linea_t, &tam);
            x += tam.cx * ca + alto * sa;
            y += -tam.cx * sa + alto * ca;
        }
        const auto X = static_cast<std::int32_t>(std::lround(x)), Y = static_cast<std::int32_t>(std::lround(y));
        s.TextOutA(X, Y, linea_t);
        // The page gets the label too, in the same font: its size follows
        // the page's own scale.
        if (Pdf_Salida.ON) Api_Texto(linea_t, X, Y, t.Tex_Color, fuente);
    }
    s.SetTextColor(color);
    s.Repon(previa, fuente);
}

}  // namespace

std::vector<Vertice_Eje> Vertices_Polilinea(std::int32_t pol, bool& cerrado) {
    cerrado = false;
    std::vector<Vertice_Eje> v;
    const auto& c = Dibujo_Actual.Cn;
    if (pol < 1 || pol > c.NoPoli || pol > c.Cn.UBound()) return v;
    const auto& r = c.Cn[static_cast<std::size_t>(pol)];
    const auto& P = Dibujo_Actual.Pt;
    const std::int32_t n = std::min(r.nVer, r.Ver.UBound());
    v.reserve(static_cast<std::size_t>(std::max(n, 0)));
    for (std::int32_t i = 1; i <= n; ++i) {
        const std::int32_t k = r.Ver[static_cast<std::size_t>(i)];
        if (k < 0 || k > P.X.UBound() || k > P.Y.UBound()) continue;
        const auto q = static_cast<std::size_t>(k);
        v.push_back({P.X[q], P.Y[q], k <= P.z.UBound() ? P.z[q] : 0, k <= P.Codigo.UBound() ? P.Codigo[q] : ""});
    }
    cerrado = n >= 3 && r.Ver[1] == r.Ver[static_cast<std::size_t>(n)];
    return v;
}

const T_Obra& Eje_Calculado(std::int32_t pol, bool completo) {
    const std::int32_t tipo = tipo_de(pol);
    if (!Es_Tipo_Eje(tipo) && tipo != kEje_Plataforma) return vacio();
    auto& o = Obra_Actual();
    if (o.Numero < 1) Obra_Numero_Pon(1);
    Clo_Propiedades_Taludes(o);
    bool cerrado = false;
    auto v = Vertices_Polilinea(pol, cerrado);
    auto& g = guardados()[pol];
    if (g.tipo != tipo || g.cerrado != cerrado || g.numero != o.Numero || !(g.P == o.P) || g.v != v) {
        g.tipo = tipo;
        g.cerrado = cerrado;
        g.numero = o.Numero;
        g.P = o.P;
        g.v = std::move(v);
        g.eje = T_Obra{};
        g.eje.Numero = o.Numero;
        g.eje.P = o.P;
        g.eje.Distancia_Rotulos = 1e300;  // the first vertex label is always placed
        Clo_Calcula(g.eje, g.v, cerrado, tipo, true);
        ++calculos();
    }
    if (completo) {
        const bool calculada = o.Obra_Calculada;
        o = g.eje;
        o.Obra_Calculada = calculada;
    }
    return g.eje;
}

std::int64_t Ejes_Calculados() { return calculos(); }
void Ejes_Olvida() { guardados().clear(); }

void Clo_Dibuja(gdi::Superficie& s, const T_Obra& o, std::int32_t tipo, bool resaltado) {
    if (o.Eje.empty()) return;
    const auto& P = o.P;
    gdi::Lote_Superficie lote(s);
    const auto estilo = s.DrawStyle;
    const auto ancho = s.DrawWidth;
    std::vector<gdi::POINTAPI> p;
    // The vertex polygon, dotted.
    s.DrawWidth = 1;
    s.DrawStyle = gdi::PS_DOT;
    p.reserve(std::max(o.Ver.size(), o.Eje.size()));
    const std::int32_t antes = s.ForeColor;
    for (std::size_t i = 1; i < o.Ver.size(); ++i)
        render::Linea_Pantalla(s, o.Ver[i - 1].X, o.Ver[i - 1].Y, o.Ver[i].X, o.Ver[i].Y, P.Color_Espec, 0);
    s.ForeColor = antes;
    // Station lines: dotted for an axis that is not the current work's.
    const bool actual = tipo == -3200 || tipo == -3000 - Obra_Actual().Numero;
    s.DrawStyle = actual ? gdi::PS_SOLID : gdi::PS_DOT;
    if (P.Dibujar_Trans == "1")
        for (const auto& m : o.Eje) {
            if (!m.Eje_Marca) continue;
            const double q = m.Eje_PK / P.Intervalo;
            const bool entero = std::fabs(q - std::round(q)) < 1e-9;
            if (!(m.Eje_Rotulo.size() < 4 || P.Trasv_Singulares != 0 || entero)) continue;
            if (tipo != -3200) {
                linea(s, m.Izq_X, m.Izq_Y, m.Dch_X, m.Dch_Y, P.Color_Espec);
                continue;
            }
            // A plain alignment shows short station marks: as wide as its
            // offset lines or its labels, whatever its sections' widths.
            const double az = m.Eje_Dir + 200;
            double X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
            Polar_a_XY(m.Eje_X, m.Eje_Y, az - 100, std::max(P.Altura, P.Desplazada_Izq), X1, Y1);
            Polar_a_XY(m.Eje_X, m.Eje_Y, az + 100, std::max(P.Altura, P.Desplazada_Dcha), X2, Y2);
            linea(s, X1, Y1, X2, Y2, P.Color_Espec);
        }
    // The axis line, every segment to the last sample.
    s.DrawStyle = gdi::PS_SOLID;
    s.DrawWidth = resaltado ? 6 : 2;
    p.clear();
    for (const auto& m : o.Eje) p.push_back(px(m.Eje_X, m.Eje_Y));
    traza(s, p, P.Color_Eje);
    // Offset lines.
    s.DrawWidth = resaltado ? 4 : 1;
    for (const double lado : {-1.0, 1.0}) {
        const double d = lado < 0 ? P.Desplazada_Dcha : P.Desplazada_Izq;
        if (!(d > 0) || o.Eje.size() < 2) continue;
        p.clear();
        for (const auto& m : o.Eje) {
            // Eje_Dir + 200 is the travel; its left normal is at -100.
            double X = 0, Y = 0;
            Polar_a_XY(m.Eje_X, m.Eje_Y, m.Eje_Dir + 200 - lado * 100, d, X, Y);
            p.push_back(px(X, Y));
        }
        traza(s, p, P.Color_Espec);
        s.Circle(p.front().x, p.front().y, 2, P.Color_Eje);
        s.Circle(p.back().x, p.back().y, 2, P.Color_Eje);
    }
    s.DrawWidth = 1;
    const double ee = Dibujo_Actual.Zm.EE;
    for (const auto& t : o.Tex) texto(s, t, ee);
    for (const auto& r : o.Rechazados) marca_vertice(s, r.X, r.Y);
    // The marker alone does not say why: the status line names the vertices.
    if (!o.Rechazados.empty())
        if (auto& f = vlm::servicio_ventana().Etiqueta) {
            std::string t = o.Rechazados.size() == 1 ? "La curva no cabe en el vértice" : "Las curvas no caben en los vértices";
            for (const auto& r : o.Rechazados) t += " V-" + std::to_string(r.Vertice);
            f(0, t);
        }
    s.DrawStyle = estilo;
    s.DrawWidth = ancho;
}

void Clo_Pinta(gdi::Superficie& s, std::int32_t pol, bool resaltado) {
    if (Vista_3D.Activa) return;
    const std::int32_t tipo = tipo_de(pol);
    if (!Es_Tipo_Eje(tipo)) return;
    Clo_Dibuja(s, Eje_Calculado(pol, false), tipo, resaltado);
}

void Instala_Alineacion() {
    auto& r = render::servicios_render();
    // The plan redraw lays the setting-out over a plan unless it is the setting-out plan itself.
    r.Clo_Es_Replanteo = Clo_Es_Replanteo;
    // The grade line with Kv labels is drawn thin under its vertical curves.
    r.Pol_Tiene_KV = Pol_Tiene_KV;
    // Other road painters answer the codes that are not axes.
    auto otro = r.Polilinea_Especial;
    r.Polilinea_Especial = [otro](gdi::Superficie& s, std::int32_t p, std::int16_t tipo, std::int16_t modo) {
        if (Es_Tipo_Eje(tipo) && tipo != -3000) {
            if (modo == 2 || Vista_3D.Activa) return false;
            Clo_Pinta(s, p, false);
            return true;
        }
        return otro ? otro(s, p, tipo, modo) : false;
    };
    r.Clo_Pinta_Resaltado = [](std::int32_t n) {
        if (auto* d = servicio_vista().draw) Clo_Pinta(*d, n, true);
    };
}

}  // namespace vlm::roads
