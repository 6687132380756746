/*
 * Carries out the point commands on the current drawing. A click is resolved to a point number by
 * punto_en, a dialog or prompt asks for the new values, and they are written into the parallel
 * arrays of Dibujo_Actual.Pt before the view is redrawn. Point numbers start at 1, and 0 stands
 * for no point, which ends a command quietly. The deleting commands do not remove points
 * themselves: they work through the shared selection Sel_Pun, which Sel_elimina then processes, so
 * whatever the user had selected before may be replaced.
 */
#include "app/commands/entidades/puntos_ordenes.h"

#include <string>
#include <vector>


#include "app/commands/entidades/propiedades_ordenes.h"
#include "app/core/entities/borrar.h"
#include "app/core/entities/capas.h"
#include "app/core/entities/comun.h"
#include "app/core/entities/puntos.h"
#include "app/core/model/arrastre.h"
#include "app/core/model/borra.h"
#include "app/core/model/estado.h"
#include "app/core/servicios/seleccion.h"
#include "app/core/servicios/vista.h"
#include "app/core/util/textos_valor.h"
#include "app/project/deshacer.h"
#include "app/services/anula.h"
#include "app/services/proceso.h"
#include "common/registro.h"
#include "common/texto.h"
#include "libs/Vlm4_prop/c_prop1.h"
#include "platform/dialogs/dialogos.h"

namespace {

void redibuja() {
    // The view service is a replaceable callable. While none is set the data still changes and
    // only the repaint is left out.
    if (auto& f = vlm::servicio_vista().Dibuja_Entidades) f();
}

// The nearest displayed point within the snap distance, 0 when none.
std::int32_t punto_en(double x, double y) {
    auto& f = vlm::servicio_vista().Pto_Cercano;
    const std::int32_t n = f ? f(x, y) : 0;
    // The service's answer is checked against the current count, so a caller that gets a number
    // above 0 can index the point arrays without another test.
    return n >= 1 && n <= Dibujo_Actual.Pt.nPtos ? n : 0;
}

// A negative number would turn into a huge index here, so ranges are checked before calling this.
std::size_t ix(std::int32_t i) { return static_cast<std::size_t>(i); }

}  // namespace

namespace vlm {

// For point 7, "" gives "+7", "12" gives "+12" and "+12" gives "12" again. "A@+3" gives "A3", and
// that step cannot be undone by a second call because the "@" is lost.
std::string Nombre_Estacion_Permutado(const std::string& nombre, std::int32_t n) {
    if (nombre.empty()) return "+" + std::to_string(n);
    // One leading "+" is removed at a time, so "++5" becomes "+5". A name that is just "+" becomes
    // empty, and the next switch then gives it the point number.
    if (nombre.find('@') == std::string::npos) return nombre[0] == '+' ? nombre.substr(1) : "+" + nombre;
    std::string r;
    for (char c : nombre)
        if (c != '@' && c != '+') r += c;
    return r;
}

}  // namespace vlm

void Punto_Codigo_Cambia(double& x, double& y) {
    auto& d = Dibujo_Actual;
    auto& s = d.Sel_Pun;
    // A selection takes precedence over the click: x and y are not looked at while any point is
    // selected.
    if (s.n > 0) {
        std::string texto;
        // The prompt starts from the first non-empty code found in selection order, or from an
        // empty text when no selected point has one.
        for (std::int32_t i = 1; i <= s.n; ++i) {
            const std::int32_t p = s.L[ix(i)];
            if (p >= 1 && p <= d.Pt.nPtos && !d.Pt.Codigo[ix(p)].empty()) {
                texto = d.Pt.Codigo[ix(p)];
                break;
            }
        }
        std::string titulo = "Código de los " + Miles_con_Puntos(static_cast<long long>(s.n)) + " puntos seleccionados";
        const std::string r = Pide_Texto(texto, titulo);
        // Either answer leaves every code as it was, so this command cannot be used to blank the
        // codes of a selection.
        if (r.empty() || r == "-0.0007") return;
        for (std::int32_t i = 1; i <= s.n; ++i) {
            const std::int32_t p = s.L[ix(i)];
            // Numbers in the selection that no longer name a point are skipped. All the others get
            // the same code, including those that had a different one.
            if (p >= 1 && p <= d.Pt.nPtos) d.Pt.Codigo[ix(p)] = r;
        }
        Orden_Anula(0);
        redibuja();
        return;
    }
    const std::int32_t n = punto_en(x, y);
    if (n == 0) return;
    std::string texto = d.Pt.Codigo[ix(n)];
    std::string titulo = "Codigo del punto nº " + std::to_string(n) + " :";
    const std::string r = Pide_Texto(texto, titulo);
    // An empty answer keeps the old code.
    if (r.empty()) return;
    d.Pt.Codigo[ix(n)] = r;
    redibuja();
}

void Punto_Nombre_Cambia(double& x, double& y) {
    auto& d = Dibujo_Actual;
    // The name is changed only for the picked point. Unlike the code command, this one ignores the
    // selection.
    const std::int32_t n = punto_en(x, y);
    if (n == 0) return;
    std::string texto = d.Pt.Nmb[ix(n)];
    std::string titulo = "Nombre del punto nº " + std::to_string(n) + " :";
    const std::string r = Pide_Texto(texto, titulo);
    if (r.empty()) return;
    d.Pt.Nmb[ix(n)] = r;
    redibuja();
}

void Pto_Permuta_Estacion(double& x, double& y) {
    vlm::entidades::atrapa("Pto_Permuta_Estacion - Error nº ", [&] {
        const std::int32_t n = punto_en(x, y);
        if (n == 0) return;
        // nom is a reference into the name array, so the assignment below stores the result in the
        // drawing. The function returns a new string, which makes it fine to pass nom as its own
        // source.
        auto& nom = Dibujo_Actual.Pt.Nmb[ix(n)];
        nom = vlm::Nombre_Estacion_Permutado(nom, n);
        redibuja();
    });
}

void Incrementar_puntos_nuevos(double& x, double& y, std::int16_t& nuevo) {
    vlm::entidades::atrapa("Incrementar_puntos_nuevos - Error nº ", [&] {
        auto& p = Dibujo_Actual.Pt;
        const std::int32_t n = punto_en(x, y);
        if (n < 1) return;
        c_Prop1 dlg;
        dlg.Caption = nuevo == -1 ? "Crear un punto incrementado XYZ:" : "Incrementar XYZ de un punto:";
        // Properties are numbered from 1 in the order they are added, and the heading counts too.
        // The increments are therefore 3, 4 and 5, and a property inserted before them would shift
        // the numbers read below.
        dlg.Add(p6_EnteroP, "Punto", n);
        dlg.Add(p5_Encabez, "Incrementos:", std::string());
        dlg.Add(p7_ValorDc, "en X", 0.0);
        dlg.Add(p7_ValorDc, "en Y", 0.0);
        dlg.Add(p7_ValorDc, "en Z", 0.0);
        dlg.Show();
        if (dlg.A_Anular) return;
        // Accepting the list untouched creates no copy and moves nothing; the drawing is only
        // repainted.
        if (dlg.Cambios) {
            const double dx = vlm::numero_de_variante(dlg.PropertyGet(3));
            const double dy = vlm::numero_de_variante(dlg.PropertyGet(4));
            const double dz = vlm::numero_de_variante(dlg.PropertyGet(5));
            if (nuevo == -1) {
                // The copy gets no name and no code but stays on the layer of the picked point,
                // which keeps its place. From (100, 200, 10), increments 5, 0 and -1 give a new
                // point at (105, 200, 9).
                Punto_crea("", p.X[ix(n)] + dx, p.Y[ix(n)] + dy, p.z[ix(n)] + dz, "", p.CapaP[ix(n)]);
            } else {
                p.X[ix(n)] += dx;
                p.Y[ix(n)] += dy;
                p.z[ix(n)] += dz;
            }
        }
        redibuja();
    });
}

void Eliminar_por_cotas() {
    auto& d = Dibujo_Actual;
    // The elevation interval is handled by this call. What follows relies on its result being in
    // Sel_Pun, whose count decides whether there is anything to ask about.
    Puntos_Elimina_por_Cotas();
    if (auto& f = vlm::servicio_seleccion().Sel_Marcas) f();
    if (d.Sel_Pun.n <= 0) return;
    const std::string q = "Se elimiran " + std::to_string(d.Sel_Pun.n) + " puntos\n¿Quieres seguir?";
    const int r = vlm::platform::dialogos().MsgBox(
        q, vlm::platform::msg::YesNo | vlm::platform::msg::Information, "Eliminar por cotas:");
    // Any answer but Yes returns with the points still selected and nothing deleted.
    if (r != vlm::platform::resp::Yes) return;
    // The undo call sits between the confirmation and the deletion, so a refused deletion does not
    // reach it.
    Deshacer(0);
    std::int32_t pu = 1, po = 1, te = 1, tr = 1;
    bool re = false;
    Sel_elimina(pu, po, te, tr, re);
    redibuja();
}

void Quita_Puntos_Z0_Orden() {
    auto& d = Dibujo_Actual;
    // The candidates: height exactly 0 (no tolerance) on a layer that is on.
    auto candidato = [&](std::int32_t i) {
        // The layer number is tested before it is used as an index, so a point with a layer
        // outside 0 to nocap is never a candidate.
        const std::int32_t c = d.Pt.CapaP[ix(i)];
        return c >= 0 && c <= d.Cp.nocap && es_cierto(d.Cp.Capas[ix(c)].activa) && d.Pt.z[ix(i)] == 0;
    };
    std::int32_t cuenta = 0;
    // Counting first, before anything is altered, lets the command leave the selection alone when
    // there is nothing to delete.
    for (std::int32_t i = d.Pt.nPtos; i >= 1; --i) cuenta += candidato(i);
    if (cuenta == 0) {
        vlm::platform::dialogos().MsgBox("No hay puntos en 2D o con cota = 0.000", vlm::platform::msg::Information,
                                         "Eliminar puntos en 2D");
        return;
    }
    // What goes with them: the polylines that use them lose those vertices
    // (a parcel whose corners are crossing points at 0 collapses).
    std::vector<char> usado(static_cast<std::size_t>(d.Pt.nPtos) + 1, 0);
    std::int32_t polilineas = 0;
    for (std::int32_t p = 1; p <= d.Cn.NoPoli && p <= d.Cn.Cn.UBound(); ++p) {
        const auto& c = d.Cn.Cn[ix(p)];
        bool toca = false;
        for (std::int32_t v = 1; v <= c.nVer && v <= c.Ver.UBound(); ++v) {
            const std::int32_t k = c.Ver[ix(v)];
            // The range test must come first, because candidato indexes the point arrays without
            // checking its argument.
            if (k < 1 || k > d.Pt.nPtos || !candidato(k)) continue;
            // Points are marked rather than counted, so a corner shared by three polylines adds 1
            // to the vertices and 3 to the polylines. The repeated closing vertex of a polyline is
            // not counted twice either.
            usado[ix(k)] = 1;
            toca = true;
        }
        polilineas += toca;
    }
    std::int32_t vertices = 0;
    for (char u : usado) vertices += u;
    std::string aviso;
    if (vertices > 0)
        aviso = std::to_string(vertices) + " de ellos son vértices de " + std::to_string(polilineas) +
                " polilíneas, que los perderán.\r\n";
    const int r = vlm::platform::dialogos().MsgBox(
        "Se eliminran " + std::to_string(cuenta) + " puntos en capas activas \r\n" + aviso + "¿Quieres continuar?",
        vlm::platform::msg::YesNoCancel | vlm::platform::msg::Critical, "Eliminar puntos a cota 0:");
    if (r != vlm::platform::resp::Yes) return;
    Inicia_Barra_Progreso(true);
    // The destructor takes the progress bar down on every way out of the function, also when an
    // exception passes through.
    struct Fin {
        ~Fin() { Inicia_Barra_Progreso(false); }
    } fin;
    vlm::entidades::atrapa("Quita ptos con Z=0 - Error nº ", [&] {
        // The points go through the selection's deletion: one renumbering pass.
        auto& s = d.Sel_Pun;
        // The user's selection is discarded here. The list is filled from L(1), the position where
        // the loops over a selection start reading.
        s.n = 0;
        s.L.ReDim(0);
        s.L.reserve(cuenta + 1);
        for (std::int32_t i = d.Pt.nPtos; i >= 1; --i)
            if (candidato(i)) {
                s.L.push_back(i);
                ++s.n;
            }
        // The other selections are emptied as well, so that only the points listed here are up for
        // deletion.
        d.Sel_Pol.n = d.Sel_Tex.n = d.Sel_Tri.n = 0;
        std::int32_t pu = 1, po = 0, te = 0, tr = 0;
        bool re = false;
        Sel_elimina(pu, po, te, tr, re);
        // This is reached only when at least one point was a candidate, so contour lines survive a
        // run that finds none.
        Borra_Curvado();
        Orden_Anula(0);
        redibuja();
    });
}

void Bases_crear() {
    // The variables are declared inside the loop, so each round hands blank values to the dialog
    // and nothing typed for one base leaks into the next.
    for (;;) {
        auto& d = Dibujo_Actual;
        std::string nombre, codigo, capa;
        double X = 0, Y = 0, Z = 0;
        std::int32_t color = 0, sin_uso = 0;
        std::int16_t cancelado = 0;
        Bases_propiedades(nombre, X, Y, Z, codigo, capa, color, sin_uso, cancelado);
        // The cancel is tested before anything is created. Bases accepted in earlier rounds stay
        // in the drawing.
        if (cancelado == -1) break;
        if (capa.empty()) capa = "BASES";
        if (color == 0) color = 255;
        // The layer call must precede the point: Punto_crea receives Capa_Actual, which is read
        // only after this call.
        Capas_crea(capa, true, color, 0, true, 0, true, false);
        Punto_crea(nombre, X, Y, Z, codigo, d.Capa_Actual);
        redibuja();
    }
    Orden_Anula(0);
}

namespace {

// The points of the code search: on a layer that is on, the code equal
// (exacto) or holding the text, case counted; an empty code holds nothing.
bool por_codigo(std::int32_t i, const std::string& c, bool exacto) {
    const auto& d = Dibujo_Actual;
    const std::int32_t capa = d.Pt.CapaP[ix(i)];
    if (capa < 0 || capa > d.Cp.nocap || !es_cierto(d.Cp.Capas[ix(capa)].activa)) return false;
    const std::string& k = d.Pt.Codigo[ix(i)];
    // With an exact match an empty search text finds the points that have no code.
    if (exacto) return k == c;
    // "AR" is found in "ARBOL" but not in "arbol". An empty search text is contained in every
    // non-empty code, so it matches all points that have one.
    return !k.empty() && k.find(c) != std::string::npos;
}

void aviso_codigo(const std::string& texto, std::int32_t n) {
    vlm::platform::dialogos().MsgBox(texto + " " + std::to_string(n) + " puntos encontrados",
                                     vlm::platform::msg::Information, "Filtrar por Código");
}

}  // namespace

void Propiedades_Filtrado2D() {
    vlm::entidades::atrapa("Propiedades_Filtrado2D - Error nº ", [] {
        auto& d = Dibujo_Actual;
        c_Prop1 p;
        p.Caption = "Filtrado por Código:";
        p.Add(p0_Texto__, "Codigos igual a", std::string());
        p.Add(p4_SiNo_10, "Coincidencia exacta", std::string("No"));
        p.Add(p0_Texto__, "Pasar a la capa", std::string("Filtrado por Codigo"));
        p.Show();
        // Accepting the list without editing it counts as a cancel, so the defaults alone never
        // start a search.
        if (p.A_Anular || !p.Cambios) return;
        const std::string c = vlm::texto_de_variante(p.PropertyGet(1));
        const bool exacto = vlm::numero_de_variante(p.PropertyGet(2)) != 0;
        std::string capa = vlm::texto_de_variante(p.PropertyGet(3));
        if (capa.empty()) capa = "Filtrado por Codigo";
        std::int32_t n = 0;
        for (std::int32_t i = 1; i <= d.Pt.nPtos; ++i) {
            if (!por_codigo(i, c, exacto)) continue;
            // The layer is made once something is to go on it, always a new one.
            if (++n == 1) Capas_crea(capa, false, 0xFFFFFF, 0, false, 0, false, false);
            // A newly made layer is the last one, so nocap is its number for every match. Each
            // point is tested before its own layer changes, so the moves do not affect later
            // tests.
            d.Pt.CapaP[ix(i)] = d.Cp.nocap;
        }
        aviso_codigo("Se han cambiado de capa", n);
    });
}

void Propiedades_Eliminar_Por_Codigo() {
    vlm::entidades::atrapa("Propiedades_Eliminar_Por_Codigo - Error nº ", [] {
        auto& d = Dibujo_Actual;
        c_Prop1 p;
        p.Caption = "Eliminar por Código:";
        p.Add(p0_Texto__, "Codigos igual a", std::string());
        p.Add(p4_SiNo_10, "Coincidencia exacta", std::string("No"));
        p.Show();
        if (p.A_Anular || !p.Cambios) return;
        const std::string c = vlm::texto_de_variante(p.PropertyGet(1));
        const bool exacto = vlm::numero_de_variante(p.PropertyGet(2)) != 0;
        auto& s = d.Sel_Pun;
        s.n = 0;
        s.L.ReDim(0);
        for (std::int32_t i = 1; i <= d.Pt.nPtos; ++i)
            if (por_codigo(i, c, exacto)) {
                s.L.push_back(i);
                ++s.n;
            }
        // The number is kept now because the message is shown after the deletion and after the
        // selection has been cancelled.
        const std::int32_t n = s.n;
        std::int32_t pu = 1, po = 0, te = 0, tr = 0;
        bool re = true;
        Sel_elimina(pu, po, te, tr, re);
        Sel_Anula();
        redibuja();
        aviso_codigo("Se han eliminado ", n);
    });
}
