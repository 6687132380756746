#include "app/render/rasante_vista.h"

#include <cmath>
#include <string>
#include <vector>

#include "app/core/model/ranura_cero.h"
#include "app/core/entities/puntos.h"
#include "app/core/model/estado.h"
#include "app/core/servicios/render.h"
#include "app/render/salida.h"
#include "app/render/servicios_render.h"
#include "app/render/taludes_vista.h"
#include "app/render/textos.h"
#include "app/core/util/textos_valor.h"
#include "app/core/util/topografia.h"
#include "app/profiles/seccion_tipo.h"
#include "common/texto.h"
#include "app/roads/rasante/acuerdos_verticales.h"

namespace vlm::render {

namespace {

constexpr std::int32_t kRojo = 255, kBlanco = 16777215;
constexpr double kSeparacion = 135, kTramo = 54, kAlto = 9;  // pixels

// The lowest and highest Y of the points of the layers that are on.
void extremos(double& ymin, double& ymax) {
    const auto& d = Dibujo_Actual;
    bool hay = false;
    ymin = ymax = 0;
    for (std::int32_t q = 1; q <= d.Pt.nPtos && q <= d.Pt.Y.UBound() && q <= d.Pt.CapaP.UBound(); ++q) {
        const std::int32_t c = d.Pt.CapaP[static_cast<std::size_t>(q)];
        if (c >= 0 && c <= d.Cp.nocap && c <= d.Cp.Capas.UBound() && d.Cp.Capas[static_cast<std::size_t>(c)].activa == 0)
            continue;
        const double y = d.Pt.Y[static_cast<std::size_t>(q)];
        if (!hay || y < ymin) ymin = y;
        if (!hay || y > ymax) ymax = y;
        hay = true;
    }
}

T_Texto& registro_0() {
    auto& t = Dibujo_Actual.TeX.TeX;
    if (t.UBound() < 0) t.ReDim(0);
    return t[0];
}

void escribe_0() {
    std::int32_t i = 0, modo = 1;
    Dibuja_1_texto(i, modo, 0);
}

double def_vert() {
    const double v = Dibujo_Actual.Zm.Def_Vert;
    return v == 0 ? 1 : v;
}

// The grade line with its curves, red and 4 pixels wide.
void curva(platform::Superficie& caja, const rasante::Traza& t) {
    Puntos_Salida q(static_cast<std::size_t>(t.m()));
    for (std::int32_t k = 1; k <= t.m(); ++k) {
        const auto s = static_cast<std::size_t>(k);
        q[s - 1] = {Pantalla_X(t.X[s]), Pantalla_Y(t.Y[s])};
    }
    const std::int32_t ancho = caja.DrawWidth, color = caja.ForeColor;
    caja.DrawWidth = 4;
    caja.ForeColor = kRojo;
    caja.Polyline(q.data(), t.m());
    if (Pdf_Salida.ON) Api_Polilinea(q, t.m(), kRojo, 4);
    caja.DrawWidth = ancho;
    caja.ForeColor = color;
}


// The vertices' leader labels above the profile and the named curve
// points' labels with their small circle. The curves are the ones just
// computed for this polyline (none for a plain grade line).
void rotulos_vertices(platform::Superficie& caja, std::int32_t p, const rasante::Traza& curvas) {
    auto& d = Dibujo_Actual;
    const double EE = d.Zm.EE, DV = def_vert();
    double ymin = 0, ymax = 0;
    extremos(ymin, ymax);
    registro_0();
    std::int32_t q = p;
    Pol_ordena_Izq_Dch(q, 0);
    const auto& c = d.Cn.Cn[static_cast<std::size_t>(p)];
    const std::int32_t n = c.nVer;
    auto punto = [&](std::int32_t k) { return c.Ver[static_cast<std::size_t>(k)]; };
    auto X = [&](std::int32_t v) { return d.Pt.X[static_cast<std::size_t>(v)]; };
    auto Y = [&](std::int32_t v) { return d.Pt.Y[static_cast<std::size_t>(v)]; };
    const bool hay_curvas = curvas.m() > 0;
    double x0 = X(punto(1));
    bool anterior_saltado = false;
    for (std::int32_t k = 1; k <= n; ++k) {
        const std::int32_t v = punto(k);
        // A construction vertex is neither labelled nor counted in the spacing.
        if (d.Pt.Codigo[static_cast<std::size_t>(v)] == "/") continue;
        const bool siguiente_igual = k < n && X(punto(k + 1)) == X(v);
        bool rotula = true;
        double sube = 0;
        if (k > 1 && k < n) {
            rotula = x0 + kSeparacion * EE <= X(v) || siguiente_igual;
            if (x0 + kSeparacion * EE <= X(v)) x0 = X(v);
        } else if (k == n && n > 1) {
            const double xa = X(punto(n - 1));
            if (anterior_saltado && X(v) - xa < kSeparacion * EE && xa != X(v))
                sube = (6.5 + (hay_curvas ? 2 : 1)) * kAlto * EE / DV;
        }
        if (k > 1 && k < n) anterior_saltado = !rotula;
        if (!rotula) continue;
        std::string g;
        if (k < n) {
            const std::int32_t w = punto(k + 1);
            if (w <= d.Pt.nPtos && X(w) != X(v)) g = "# Pte= " + S_FM0((Y(w) - Y(v)) * 100 / (X(w) - X(v)), 5);
        }
        std::int16_t ancho = 0;
        const std::string texto =
            hay_curvas && static_cast<std::size_t>(k) < curvas.Rotulo_Vertice.size()
                ? curvas.Rotulo_Vertice[static_cast<std::size_t>(k)] + g
                : " V- " + std::to_string(k) + "# PK  = " + PK_a_Texto(X(v), ancho) + "# Cota= " + S_FM0(Y(v), 3) + g;
        T_Texto& r = registro_0();
        r.Text = texto;
        r.CAP = 3;
        r.X1 = X(v);
        r.Y1 = ymax + (ymax - ymin) / 10 + sube;
        r.X3 = X(v);
        r.Y3 = Y(v);
        r.Angl = 0;
        r.Alto = kAlto * EE;
        r.Tipo = "1";
        r.estilo = "Courier New";
        escribe_0();
    }
    for (std::int32_t k = 1; k <= curvas.m(); ++k) {
        const auto i = static_cast<std::size_t>(k);
        const std::string& nombre = curvas.Rotulo[i];
        if (nombre.empty() || nombre == "/") continue;
        T_Texto& r = registro_0();
        r.Text = nombre + " ZR= " + S_FM0(curvas.Y[i], 3);
        r.Alto = kAlto * EE;
        r.Angl = 300;
        r.Tipo = "1";
        r.X1 = curvas.X[i];
        r.Y1 = curvas.Y[i] + (ymax - ymin) / 10;
        r.X3 = curvas.X[i];
        r.Y3 = curvas.Y[i];
        r.CAP = 3;
        escribe_0();
        const std::int32_t color = caja.ForeColor;
        caja.ForeColor = kBlanco;
        caja.Circle(Pantalla_X(curvas.X[i]), Pantalla_Y(curvas.Y[i]), 2, kBlanco);
        caja.ForeColor = color;
    }
}

// Each segment's grade in percent along it, where it is long enough to hold it.
void rotulos_pendientes(std::int32_t p) {
    auto& d = Dibujo_Actual;
    const double EE = d.Zm.EE, DV = def_vert();
    registro_0();
    std::int32_t q = p;
    Pol_ordena_Izq_Dch(q, 0);
    const auto& c = d.Cn.Cn[static_cast<std::size_t>(p)];
    for (std::int32_t k = 2; k <= c.nVer; ++k) {
        const auto u = static_cast<std::size_t>(c.Ver[static_cast<std::size_t>(k) - 1]),
                   v = static_cast<std::size_t>(c.Ver[static_cast<std::size_t>(k)]);
        const double dx = d.Pt.X[v] - d.Pt.X[u], dy = d.Pt.Y[v] - d.Pt.Y[u];
        if (std::sqrt(dx * dx + dy * dy) <= kTramo * EE) continue;
        const double a = Acimut_2P(0, 0, dx, dy * DV);
        const double pte = dx == 0 ? 0 : dy * 100 / dx;
        T_Texto& r = registro_0();
        r.Alto = kAlto * EE;
        r.Angl = a - 100;
        r.Tipo = "0";
        r.X1 = d.Pt.X[v] - dx / 2;
        r.Y1 = d.Pt.Y[v] - dy / 2 + 5 * EE / DV;
        r.CAP = 3;
        r.Text = S_FM0(pte, 2) + "%";
        escribe_0();
    }
}

bool dibuja(platform::Superficie& caja, std::int32_t p, std::int16_t tipo, std::int16_t modo) {
    if (tipo == -500) {
        if (modo != 2) Dibuja_Taludes_Pol(caja, p);
        return false;
    }
    if (tipo != -2 && tipo != -400 && tipo != -401) return false;
    // Erasing leaves the curves and labels to the redraw that follows.
    if (modo == 2) return true;
    // The labels pass through the drawing's slot 0, put back after.
    const Ranura_Cero_Prestada prestada;
    if (tipo == -401) {
        rotulos_pendientes(p);
        return true;
    }
    rasante::Traza t;
    // The grade line of a linear work with Kv labels shows its curves too,
    // and stays the work's grade line.
    const auto& tiene_kv = servicios_render().Pol_Tiene_KV;
    const bool con_kv = tipo == -400 && tiene_kv && tiene_kv(p);
    // The redraw reads the vertices' codes and writes nothing: a curve
    // that cannot be fitted leaves the polyline drawn plain, unlabelled.
    if (tipo == -2 || con_kv) {
        try {
            t = rasante::Traza_Kv_Vista(p, 0.5);
        } catch (...) {
            return false;
        }
        if (t.m() < 2) return false;
    }
    if (t.m() >= 2) curva(caja, t);
    rotulos_vertices(caja, p, t);
    rotulos_pendientes(p);
    return true;
}

}  // namespace

void Instala_Rasante_Vista() { servicios_render().Polilinea_Especial = dibuja; }

}  // namespace vlm::render
