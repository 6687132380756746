/*
 * Turns a click code of the side panel into a change of the current drawing's display switches,
 * and then into a redraw or a dialog. Ejecuta_Lat changes the switches and only returns what
 * should follow; Lateral_Orden calls it, refreshes the panel and acts on the answer. The
 * dispatcher reaches Lateral_Orden through the range registered at the end. The switches live in
 * the shared drawing and in the render globals, so a change stays until another code or other code
 * resets it.
 */
#include "app/shell/ventana/lateral_ordenes.h"

#include <exception>

#include "app/commands/motor/despachador.h"
#include "app/commands/motor/despacho.h"
#include "app/commands/motor/motor_ventana.h"
#include "app/core/model/estado.h"
#include "app/render/polilineas_marcas.h"
#include "app/render/triangulos.h"
#include "app/render/vista_planta.h"
#include "app/services/propiedades.h"
#include "common/errores.h"

namespace vlm::ventana {
namespace {

// The three toggles of the panel.
void uno_cero(std::int32_t& v) { v = v == 1 ? 0 : 1; }
// Differs from uno_cero for values other than 0 and 1: -1 becomes 0 here but 1 there.
void por_cero(std::int32_t& v) { v = v != 0 ? 0 : 1; }
// A label code also brings the points and posNom on, so that the label it toggles is not left
// hidden by them.
void puntos_on(T_Puntos& p) { p.DibujaPtos = 1, p.posNom = 1; }

// Block insertions of the drawing: points whose code starts with "**".
bool hay_bloques(const t_Dibujo_Actual& d) {
    // Elements count from 1; the smaller of the count and the array's bound keeps the index inside
    // the array.
    const std::int32_t n = std::min(d.Pt.nPtos, d.Pt.Codigo.UBound());
    for (std::int32_t i = 1; i <= n; ++i)
        if (d.Pt.Codigo[static_cast<std::size_t>(i)].rfind("**", 0) == 0) return true;
    return false;
}

// A platform polyline (-4001) on a layer that is on: switching polylines on
// then redraws everything, as the platform is drawn under the rest.
bool hay_plataforma(const t_Dibujo_Actual& d) {
    const std::int32_t n = std::min(d.Cn.NoPoli, d.Cn.Cn.UBound());
    for (std::int32_t i = 1; i <= n; ++i) {
        const auto& c = d.Cn.Cn[static_cast<std::size_t>(i)];
        // A polyline with an empty vertex array is skipped before its element 0 is read.
        if (c.Ver.UBound() < 0 || c.Ver[0] != -4001) continue;
        // A layer number outside the layer array counts as off.
        if (c.Capa >= 0 && c.Capa <= d.Cp.Capas.UBound() && es_cierto(d.Cp.Capas[static_cast<std::size_t>(c.Capa)].activa))
            return true;
    }
    return false;
}

}  // namespace

Lat_Redibujo Ejecuta_Lat(const std::string& c) {
    using R = Lat_Redibujo;
    // The full redraw is the default, so a branch sets r only when it wants something else.
    R r = R::Todo;
    try {
        auto& d = Dibujo_Actual;
        auto& P = d.Pun;
        auto& T = d.Tri;
        auto& rot = vlm::render::Rotulos_Puntos;
        if (c == "9101") uno_cero(P.DibujaPtos);
        else if (c == "9111" || c == "9112" || c == "9113" || c == "9114") {
            // The last digit is the style: "9113" gives 3.
            P.EstiloColor = c[3] - '0';
            r = R::Puntos;
        } else if (c == "2144") r = R::Dialogo_Puntos;
        else if (c == "9121") P.DibujaPtos = 1, P.posCód = 0;
        else if (c == "9122") P.DibujaPtos = 1, P.posCód = 1;
        else if (c == "9131") P.DibujaPtos = 1, por_cero(P.posNom);
        else if (c == "9141") puntos_on(P), por_cero(P.RotNum);
        else if (c == "9142") puntos_on(P), por_cero(P.RotNom);
        else if (c == "9143") puntos_on(P), uno_cero(rot.RotX);
        else if (c == "9144") puntos_on(P), uno_cero(rot.RotY);
        else if (c == "9145") puntos_on(P), por_cero(P.RotCta);
        else if (c == "9146") puntos_on(P), por_cero(P.RotCód);
        else if (c == "9147" || c == "9148") puntos_on(P), uno_cero(P.colCód);
        else if (c == "9201") {
            uno_cero(d.Pols.DibujaPol);
            if (d.Pols.DibujaPol == 1 && !hay_plataforma(d)) r = R::Polilineas;
        } else if (c == "2281") r = R::Propiedades_Polilineas;
        else if (c == "9203" || c == "9204") {
            // The vertex and direction marks: drawn over the polylines when
            // switched on, the whole drawing again when off.
            std::int16_t& v = c == "9203" ? Ver_Vertices : Ver_Sentido;
            // These two flags use -1 for on, unlike the 0 and 1 of the other switches.
            v = v != 0 ? 0 : -1;
            if (v != 0) r = R::Polilineas;
        }
        else if (c == "9301") {
            uno_cero(T.DibujarTrianulos);
            // With a style below 2 the edges are switched on too, as otherwise the model could be
            // on with nothing of it seen.
            if (T.DibujarTrianulos == 1 && T.EstiloTriangulos < 2) T.ContornoCol = 1;
        } else if (c == "9311") T.DibujarTrianulos = 1, uno_cero(T.ContornoCol);
        else if (c == "9321" || c == "9322" || c == "9323") {
            // The style is the last digit plus one, so "9321" gives 2 and "9323" gives 4. The same
            // code again returns the style to 0; a new style clears Contorno, just as 9421 and
            // 9422 clear the style, so choosing one drops the other.
            const std::int16_t v = static_cast<std::int16_t>(c[3] - '0' + 1);
            T.DibujarTrianulos = 1;
            if (T.EstiloTriangulos == v) T.EstiloTriangulos = 0;
            else T.EstiloTriangulos = v, T.Contorno = 0;
        } else if (c == "9324") {
            // The triangles in the colours of the closed polylines around
            // them, whose layers the next drawing works out.
            auto& S = vlm::render::Triangulos_Vista;
            T.DibujarTrianulos = 1;
            S.MDT_Color_Pol = !S.MDT_Color_Pol;
            if (S.MDT_Color_Pol) S.MDT_Color_Pol_Recalcula = true;
        } else if (c == "2641") r = R::Dialogo_Mdt;
        else if (c == "4319" || c == "4331") {
            auto& s = vlm::render::Triangulos_Vista.MDT_Sombreado;
            s = !s;
        } else if (c == "4315") {
            // The centre mark can always be switched off, but comes on only if there is at least
            // one triangle.
            if (T.DibujaCentroT == 1) T.DibujaCentroT = 0;
            else T.DibujaCentroT = d.Tr.NoTri < 1 ? 0 : 1;
        } else if (c == "9401") {
            uno_cero(T.DibujarCurvado);
            // Curves switched on with neither Contorno nor a curve style set get style 1.
            if (T.DibujarCurvado == 1 && T.Contorno == 0 && T.EstiloCurvas == 0) T.EstiloCurvas = 1;
        } else if (c == "9411") T.DibujarCurvado = 1, T.EstiloCurvas = T.EstiloCurvas == 1 ? 0 : 1;
        else if (c == "9412") {
            T.DibujarCurvado = 1;
            T.EstiloCurvas = T.EstiloCurvas == 2 ? 0 : 2;
            // Asks for the curves when none are held yet, even if this click has just put the
            // style back to 0.
            if (d.Tr.NoTri >= 0 && d.Cv.NoCurvas == 0) r = R::Curvado;
        } else if (c == "9421" || c == "9422") {
            const std::int32_t v = c[3] - '0';
            T.DibujarCurvado = 1;
            if (T.Contorno == v) T.Contorno = 0;
            else T.Contorno = v, T.EstiloTriangulos = 0;
        } else if (c == "2743") r = R::Dialogo_Curvas;
        else if (c == "9501") {
            uno_cero(P.posNum);
            if (P.posNum == 1) r = R::Textos;
        } else if (c == "9511" || c == "2385") r = R::Dialogo_Textos;
        else if (c == "9551") {
            // Nothing to show: the switch goes off whatever it was.
            if (hay_bloques(d)) d.Mostrar_Bloques = d.Mostrar_Bloques == 0 ? 1 : 0;
            else d.Mostrar_Bloques = 0;
        } else if (c == "9601") {
            uno_cero(d.Cua.DibujarCuadricula);
            if (d.Cua.DibujarCuadricula == 1) r = R::Reja;
        } else if (c == "9611") r = R::Dialogo_Reja;
    } catch (...) {
        // The error is reported and goes no further; switches changed before the throw stay
        // changed, and r keeps its last value.
        vlm::detail::informa_seguro(vlm::informe_errores, "Ejecuta_Lat - Error nº ", std::current_exception());
    }
    return r;
}

void Lateral_Orden(const std::string& codigo) {
    using R = Lat_Redibujo;
    const R r = Ejecuta_Lat(codigo);
    auto& f = vlm::ordenes::fachada();
    // The panel is refreshed before any dialog or redraw, so it already shows the new switches.
    if (f.Lateral_Actualiza) f.Lateral_Actualiza("");
    const char* dialogo = nullptr;
    switch (r) {
        case R::Dialogo_Puntos: dialogo = "2144"; break;
        case R::Propiedades_Polilineas: dialogo = "2281"; break;
        case R::Dialogo_Mdt: dialogo = "2641"; break;
        case R::Dialogo_Curvas: dialogo = "2743"; break;
        case R::Dialogo_Textos: dialogo = "2385"; break;
        case R::Dialogo_Reja:
            // The grid's display dialog (not the grid-into-the-drawing command), then the full redraw.
            Propiedades_cuadricula();
            // Leaves dialogo null, so control goes on to the redraw below.
            break;
        default: break;
    }
    if (dialogo) {
        // These numbers lie outside the range registered below, so that registration does not send
        // them back here.
        vlm::ordenes::Orden_Ejecuta(dialogo);
        return;
    }
    // The partial kinds are drawn by the full redraw, which computes the
    // contours a drawing needs and refreshes the panel at its end.
    if (f.Dibuja_Entidades) f.Dibuja_Entidades();
}

void Instala_Lateral_Ordenes() {
    // Codes such as 4315 and 4319, which Ejecuta_Lat also handles, are not covered by this range.
    vlm::ordenes::Registra_Rango("9100", "9900", [](const std::string& c) { Lateral_Orden(c); },
                                 vlm::ordenes::Modifica::No);
}

}  // namespace vlm::ventana
