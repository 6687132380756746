/*
 * Keeps the layers panel and the layer table in step: choosing a row makes its layer current,
 * switches turn layers on and off, and two commands delete layers in bulk. Both switching roads
 * end in conmuta, which sets the flag, updates the row and redraws as much as the layer's contents
 * require. Both deletions only prepare a list of flags; Capas_Elimina_Varias then removes the
 * entities, renumbers what is left and closes up the table. The panel may be absent: the data
 * still changes and the row calls are skipped.
 */
#include "app/core/entities/capas_panel.h"

#include <string>

#include "app/core/entities/borrar.h"
#include "app/core/entities/comun.h"
#include "app/core/model/capas.h"
#include "app/core/model/estado.h"
#include "app/core/model/interaccion.h"
#include "common/errores.h"
#include "common/registro.h"
#include "common/texto.h"
#include "platform/dialogs/dialogos.h"

using vlm::entidades::en;

t_Panel_Capas Panel_Capas;

namespace {

namespace msg = vlm::platform::msg;
namespace resp = vlm::platform::resp;

void informa(const std::string& m, const std::string& l) { vlm::informe_errores(m, l); }
// Converts without checking: a negative number would become a huge index, so callers bound it
// first or use en.
std::size_t z(std::int32_t i) { return static_cast<std::size_t>(i); }

vlm::Vista_Capas* vista() { return vlm::servicio_ventana().capas; }

void redibuja_todo() {
    if (vlm::servicio_vista().Dibuja_Entidades) vlm::servicio_vista().Dibuja_Entidades();
}

std::int32_t icono(bool actual, bool on) { return actual ? (on ? 34 : 33) : (on ? 31 : 30); }

std::int32_t color_texto_interfaz() {
    return static_cast<std::int32_t>(S_Val(R_Lee_un_dato_en_Win("Velmora", "Colores", "Texto", "8388608")));
}

// Steps 4 and 5 of the switches: the row, then as much redraw as the layer needs.
void fila_y_redibujo(std::int16_t capa) {
    CAPAS_ACTUALIZA_Estado(capa);
    const auto& d = Dibujo_Actual;
    t_Cuenta_Capa k;
    if (capa >= 0 && capa <= Cuentas_Capas.UBound()) k = Cuentas_Capas[z(capa)];
    const bool on = es_cierto(d.Cp.Capas[z(capa)].activa);
    // A layer holding only points can be brought up to date by drawing just those points. The
    // exception is switching off a layer with more than a third of the drawing's points: out of
    // 900, 301 points cause a full redraw and 300 do not.
    if (k.Polis == 0 && k.Textos == 0 && k.Puntos > 0) {
        if (k.Puntos > static_cast<double>(d.Pt.nPtos) / 3.0 && !on) redibuja_todo();
        else if (vlm::servicio_vista().Dibuja_Puntos_1) vlm::servicio_vista().Dibuja_Puntos_1(nullptr, capa);
    } else {
        redibuja_todo();
    }
}

// Switching layer `capa`; teclado: the keyboard road's question and marks.
void conmuta(std::int16_t capa, bool teclado) {
    auto& d = Dibujo_Actual;
    if (capa > d.Cp.nocap || capa < 1) return;
    auto& l = en(d.Cp.Capas, capa);
    auto* v = vista();
    auto marcas = [](bool mira) {
        auto& t = vlm::servicio_terreno();
        auto& f = mira ? t.Tri_mira_por_pol : t.Tri_desac_por_pol;
        if (f) f(Dibujo_Actual.Capa_Actual);
    };
    if (es_cierto(l.activa)) {
        if (teclado) marcas(false);
        if (capa == d.Capa_Actual) {
            const int r = teclado
                ? vlm::platform::dialogos().MsgBox("Atención quieres desactivar la capa principal\r\n<" + l.Nombre + "> ",
                                                   msg::YesNoCancel + msg::Exclamation, "Capa Principal:")
                : vlm::platform::dialogos().MsgBox("¿Quieres desactivar la capa principal <" + l.Nombre + "> ",
                                                   msg::YesNoCancel + msg::Information, "Capa Principal:");
            // Any answer but Yes leaves the current layer on.
            if (r == resp::Yes) {
                l.activa = VFalse;
                if (v) v->Color_Capa_Principal(255);
            }
        } else {
            l.activa = VFalse;
        }
    } else {
        l.activa = VTrue;
        if (teclado) {
            marcas(true);
            // Replaces the 255 that was set when the current layer was switched off.
            if (capa == d.Capa_Actual && v) v->Color_Capa_Principal(color_texto_interfaz());
        }
    }
    // Runs after a refusal too, so the row's check mark is set again from the flag, whatever the
    // click or key did to it.
    fila_y_redibujo(capa);
}

}  // namespace

void CAPAS_ACTUALIZA_Estado(std::int16_t capa) {
    auto& d = Dibujo_Actual;
    if (capa < 1 || capa > d.Cp.nocap) return;
    const bool on = es_cierto(en(d.Cp.Capas, capa).activa);
    // The last argument selects the row; the other calls to Fila pass false and leave the
    // selection alone.
    if (auto* v = vista()) v->Fila(capa, icono(capa == d.Capa_Actual, on), on, true);
}

bool Capa_Actual_Enciende() {
    auto& d = Dibujo_Actual;
    const std::int32_t c = d.Capa_Actual;
    // Layer 0 is let through on purpose of the lower bound: its element can be switched on, but it
    // has no row, hence the c >= 1 test below.
    if (c < 0 || c > d.Cp.nocap || c > d.Cp.Capas.UBound() || es_cierto(d.Cp.Capas[z(c)].activa)) return false;
    d.Cp.Capas[z(c)].activa = VTrue;
    if (auto* v = vista(); v && c >= 1) v->Fila(c, icono(true, true), true, false);
    return true;
}

void Capas_Lista_Actualiza() {
    // While this flag is set, selection events from the list do not change the current layer.
    if (Panel_Capas.Capas_Ignora_Clic) return;
    auto& d = Dibujo_Actual;
    auto* v = vista();
    // Every step skips what fails.
    auto paso = [](auto&& f) {
        try {
            f();
        } catch (...) {
        }
    };
    paso([&] {
        const std::int32_t i = v ? v->Fila_Elegida() : 0;
        if (i >= 1 && i <= d.Cp.nocap) d.Capa_Actual = static_cast<std::int16_t>(i);
    });
    // Checked after the row has been read, because the reference taken below needs an existing
    // element.
    if (d.Capa_Actual < 1 || d.Capa_Actual > d.Cp.nocap || d.Cp.Capas.UBound() < d.Capa_Actual) return;
    udt_capa& l = d.Cp.Capas[z(d.Capa_Actual)];
    paso([&] {
        if (v) v->Capa_Principal(l.Nombre, Vista_Estado.Color_Texto_Interfaz, l.Color);
    });
    // A layer that becomes current is also switched on.
    l.activa = VTrue;
    // A change of current layer alters the icons of the old row and the new one, so the rows are
    // refreshed. Choosing the same layer again skips this.
    if (d.Capa_Actual != Panel_Capas.Capa_Principal_Mostrada && v) {
        for (std::int32_t i = 1; i <= d.Cp.nocap; ++i)
            paso([&] {
                const bool on = es_cierto(d.Cp.Capas[z(i)].activa);
                v->Fila(i, icono(i == d.Capa_Actual, on), on, false);
            });
    }
    Panel_Capas.Capa_Principal_Mostrada = d.Capa_Actual;
}

void Capa_activa_descativa(std::int16_t capa) {
    vlm::Atrapa("Capa_activa_descativa  - Error nº ", [&] { conmuta(capa, false); }, informa);
}

void Capa_Cambia_activa(std::int16_t capa) {
    vlm::Atrapa("Capa_Cambia_activa  - Error nº ", [&] { conmuta(capa, true); }, informa);
}

// Works with the old layer numbers until the points and texts have been deleted, and only then
// applies the new ones; mixing the two would test entities against the wrong flags. Failures are
// not trapped here but pass to the calling command.
void vlm::Capas_Elimina_Varias(const std::vector<char>& quita) {
    auto& d = Dibujo_Actual;
    auto& cn = d.Cn;
    auto& pt = d.Pt;
    const std::int32_t nc = d.Cp.nocap;
    // A number outside the table, or beyond the end of quita, counts as kept, so entities with
    // such a layer are not deleted.
    auto quitada = [&](std::int32_t c) { return c >= 1 && c <= nc && z(c) < quita.size() && quita[z(c)]; };
    // New number of each old layer, 0 for a deleted one. With four layers and the second deleted,
    // layers 1 to 4 map to 1, 0, 2, 3, and otra, the lowest kept layer, is 1.
    std::vector<std::int32_t> nuevo(z(nc) + 1, 0);
    std::int32_t k = 0, otra = 0;
    for (std::int32_t i = 1; i <= nc; ++i)
        if (!quitada(i)) {
            nuevo[z(i)] = ++k;
            if (otra == 0) otra = i;
        }
    if (k == nc) return;
    // Polylines of the deleted layers go, the others move down in order.
    std::int32_t m = 0;
    for (std::int32_t i = 1; i <= cn.NoPoli; ++i) {
        udt_Conexion& c = en(cn.Cn, i);
        if (quitada(c.Capa)) continue;
        ++m;
        // The test avoids moving a polyline onto itself, which could leave it empty.
        if (m != i) cn.Cn[z(m)] = std::move(c);
    }
    cn.NoPoli = m;
    // Old selections may hold numbers that have just shifted and must not reach the Sel_elimina
    // call below, which is meant to work on the lists built here.
    d.Sel_Pol.n = 0;
    d.Sel_Pun.n = 0;
    d.Sel_Tri.n = 0;
    // Points still used by what remains are kept.
    if (pt.CapaP.UBound() < pt.nPtos) vlm::entidades::fuera_de_rango();
    // Use of each point: 0 for none, a positive number for the layer of the first kept polyline
    // through it, -1 for a use that offers no layer.
    std::vector<std::int32_t> usado(z(pt.nPtos) + 1, 0);
    for (std::int32_t i = 1; i <= cn.NoPoli; ++i) {
        const udt_Conexion& c = cn.Cn[z(i)];
        for (std::int32_t v = 1; v <= c.nVer && v <= c.Ver.UBound(); ++v) {
            const std::int32_t p = c.Ver[z(v)];
            if (p >= 1 && p <= pt.nPtos && usado[z(p)] == 0) usado[z(p)] = c.Capa >= 1 ? c.Capa : -1;
        }
    }
    const auto& tr = d.Tr;
    // Triangles count from 0 up to and including NoTri. They mark only points that no polyline has
    // claimed, so a polyline's layer wins over the terrain model.
    for (std::int32_t t = 0; t <= tr.NoTri && t <= tr.V1.UBound() && t <= tr.V2.UBound() && t <= tr.V3.UBound(); ++t)
        for (std::int32_t p : {tr.V1[z(t)], tr.V2[z(t)], tr.V3[z(t)]})
            if (p >= 1 && p <= pt.nPtos && usado[z(p)] == 0) usado[z(p)] = -1;
    std::vector<std::int32_t> sel;
    for (std::int32_t i = pt.nPtos; i >= 1; --i) {
        const auto s = z(i);
        if (!quitada(pt.CapaP[s])) continue;
        // A point of a deleted layer that is still used changes layer instead of going: to 3 if a
        // kept polyline on layer 3 uses it, to otra if only the terrain model does. These are
        // still old numbers.
        if (usado[s] == 0) sel.push_back(i);
        else pt.CapaP[s] = static_cast<std::int16_t>((usado[s] > 0 && !quitada(usado[s])) ? usado[s] : otra);
    }
    d.Sel_Pun.L.ReDim(static_cast<std::int32_t>(sel.size()));
    for (std::size_t i = 0; i < sel.size(); ++i) d.Sel_Pun.L[i + 1] = sel[i];
    d.Sel_Pun.n = static_cast<std::int32_t>(sel.size());
    std::vector<std::int32_t> tex;
    for (std::int32_t i = 1; i <= d.TeX.NoTex; ++i)
        if (quitada(en(d.TeX.TeX, i).CAP)) tex.push_back(i);
    d.Sel_Tex.L.ReDim(static_cast<std::int32_t>(tex.size()));
    for (std::size_t i = 0; i < tex.size(); ++i) d.Sel_Tex.L[i + 1] = tex[i];
    d.Sel_Tex.n = static_cast<std::int32_t>(tex.size());
    std::int32_t p1 = 1, p0 = 0, t1 = 1, tr0 = 0;
    bool redibuja = false;
    // Removes the points and texts selected above. The counts are read again afterwards, so the
    // renumbering covers only what is left.
    Sel_elimina(p1, p0, t1, tr0, redibuja);
    // Kept points with no kept layer left go to layer 1, which the layer
    // refresh recreates as "Puntos".
    auto renumera = [&](std::int32_t c) -> std::int32_t {
        if (c < 1 || c > nc) return c;
        return nuevo[z(c)] > 0 ? nuevo[z(c)] : 1;
    };
    for (std::int32_t i = 1; i <= pt.nPtos; ++i) {
        auto& c = en(pt.CapaP, i);
        c = static_cast<std::int16_t>(renumera(c));
    }
    for (std::int32_t i = 1; i <= cn.NoPoli; ++i) en(cn.Cn, i).Capa = renumera(en(cn.Cn, i).Capa);
    for (std::int32_t i = 1; i <= d.TeX.NoTex; ++i) {
        auto& c = en(d.TeX.TeX, i).CAP;
        c = static_cast<std::int16_t>(renumera(c));
    }
    auto& cp = d.Cp;
    // Going upwards is safe for the data because a new number is never above the old one: the
    // place written to has already been moved or belonged to a deleted layer.
    for (std::int32_t i = 1; i <= nc; ++i)
        if (nuevo[z(i)] > 0 && nuevo[z(i)] != i) en(cp.Capas, nuevo[z(i)]) = std::move(en(cp.Capas, i));
    cp.nocap = k;
    cp.Capas.ReDimPreserve(k);
    const std::int32_t a = d.Capa_Actual;
    // The current layer follows its own layer to the new number. If it was deleted, the first kept
    // layer takes over, or 0 when none is left.
    d.Capa_Actual = static_cast<std::int16_t>((a >= 1 && a <= nc && nuevo[z(a)] > 0) ? nuevo[z(a)] : (k > 0 ? 1 : 0));
}

void Capas_Elimina_Aislar(std::int16_t capa) {
    vlm::Atrapa("Capas_Elimina_Aislar(  - Error nº ", [&] {
        auto& d = Dibujo_Actual;
        if (capa < 1 || capa > d.Cp.nocap) return;
        for (std::int32_t i = 1; i <= d.Cn.NoPoli; ++i) {
            const udt_Conexion& c = en(d.Cn.Cn, i);
            if (c.Capa != capa) continue;
            for (std::int32_t v = 1; v <= c.nVer && v <= c.Ver.UBound(); ++v) {
                const std::int32_t p = c.Ver[z(v)];
                // Vertex points lying on other layers join the isolated layer first, so they no
                // longer count as part of a deleted one.
                if (p >= 1 && p <= d.Pt.nPtos) en(d.Pt.CapaP, p) = capa;
            }
        }
        // Starts with every layer marked for deletion, then clears the one to keep and element 0,
        // which is no layer.
        std::vector<char> quita(z(d.Cp.nocap) + 1, 1);
        quita[0] = 0;
        quita[z(capa)] = 0;
        vlm::Capas_Elimina_Varias(quita);
        redibuja_todo();
    }, informa);
}

void Capas_Elimina_Desactivadas() {
    vlm::Atrapa("Capas_Elimina_Desactivadas  - Error nº ", [&] {
        auto& d = Dibujo_Actual;
        // The loop below indexes the table without a check, so a table shorter than the count is
        // reported as error 9 here.
        if (d.Cp.Capas.UBound() < d.Cp.nocap) vlm::entidades::fuera_de_rango();
        std::vector<char> quita(z(d.Cp.nocap) + 1, 0);
        // If every layer is off, all are marked: the table is emptied and the current layer
        // becomes 0 before the list is refreshed.
        for (std::int32_t i = 1; i <= d.Cp.nocap; ++i) quita[z(i)] = !es_cierto(d.Cp.Capas[z(i)].activa);
        vlm::Capas_Elimina_Varias(quita);
        bool b = false;
        CAPAS_ACTUALIZA(b);
        redibuja_todo();
    }, informa);
}
