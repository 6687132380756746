/*
 * Keeps the current drawing's layer table, the layer numbers stored in its points, polylines and
 * texts, and the list that shows them in step with each other. Merging equal names and deleting
 * empty layers both shrink the table through compacta, which returns an old-to-new number table.
 * Entities and then the current layer are passed through that table, and CAPAS_ACTUALIZA recounts
 * and refills the list. Layers are numbered 1..nocap, and slot 0 is not listed. Capas_Lista_Al_Dia
 * avoids needless rebuilds by comparing a small fingerprint of the drawing with the one from the
 * last rebuild.
 */
#include "app/core/model/capas.h"

#include <cstdint>
#include <string>
#include <vector>

#include "app/core/model/estado.h"
#include "app/core/model/interaccion.h"
#include "common/errores.h"
#include "common/hilos.h"
#include "platform/dialogs/dialogos.h"

// Forces a rebuild in Capas_Lista_Al_Dia for changes the fingerprint cannot see, such as a new
// layer name or colour. CAPAS_ACTUALIZA clears it once the list is filled.
bool Capas_Lista_Pendiente = false;

namespace {
// What the layer list showed at its last rebuild.
struct Huella_Capas {
    // The -1 values match no ordinary count, so the first comparison asks for a rebuild. Only
    // totals are held: moving a point from one layer to another leaves the fingerprint equal.
    std::int32_t a = 0, nocap = -1, nPtos = -1, NoPoli = -1, NoTex = -1;
    bool operator==(const Huella_Capas&) const = default;
};
Huella_Capas g_huella_capas;
Huella_Capas huella_capas() {
    const auto& d = Dibujo_Actual;
    return {Dibujos.a, d.Cp.nocap, d.Pt.nPtos, d.Cn.NoPoli, d.TeX.NoTex};
}
}  // namespace

namespace {

using vlm::platform::dialogos;
namespace msg = vlm::platform::msg;

void informa(const std::string& m, const std::string& l) { vlm::informe_errores(m, l); }

// Casts without checking: a negative number becomes a huge index, so layer numbers are tested for
// sign before they get here.
std::size_t z(std::int32_t i) { return static_cast<std::size_t>(i); }

// Points, polylines and texts of the current drawing, bounded by their arrays.
std::int32_t n_puntos() {
    const auto& p = Dibujo_Actual.Pt;
    return std::min<std::int32_t>(p.nPtos, p.CapaP.UBound());
}
std::int32_t n_polis() { return std::min<std::int32_t>(Dibujo_Actual.Cn.NoPoli, Dibujo_Actual.Cn.Cn.UBound()); }
std::int32_t n_textos() { return std::min<std::int32_t>(Dibujo_Actual.TeX.NoTex, Dibujo_Actual.TeX.TeX.UBound()); }

// Only ever grows the table, so that slots 1..nocap can be read even when nocap is ahead of the
// array.
void asegura_tabla() {
    auto& c = Dibujo_Actual.Cp;
    if (c.Capas.UBound() < c.nocap) c.Capas.ReDimPreserve(c.nocap);
}

// Every entity's layer goes through `nuevo` (indexed by old layer 0..nocap).
void renumera(const std::vector<std::int32_t>& nuevo) {
    // With nuevo = {0, 0, 1, 0, 2} an entity on layer 4 moves to 2. A number outside the table
    // throws midway, with earlier entities already changed, which is why Capas_eliminar_vacias
    // calls comprueba_rango first.
    auto& d = Dibujo_Actual;
    auto m = [&](std::int32_t v) -> std::int32_t {
        if (v < 0 || z(v) >= nuevo.size()) throw vlm::VbError(9, "Subscript out of range");
        return nuevo[z(v)];
    };
    for (std::int32_t i = 1; i <= n_puntos(); ++i) d.Pt.CapaP[z(i)] = static_cast<std::int16_t>(m(d.Pt.CapaP[z(i)]));
    for (std::int32_t i = 1; i <= n_polis(); ++i) d.Cn.Cn[z(i)].Capa = m(d.Cn.Cn[z(i)].Capa);
    for (std::int32_t i = 1; i <= n_textos(); ++i) d.TeX.TeX[z(i)].CAP = static_cast<std::int16_t>(m(d.TeX.TeX[z(i)].CAP));
}

// Changes nothing and throws on the first entity whose layer is outside 0..nocap. Layer 0 is
// accepted.
void comprueba_rango() {
    auto& d = Dibujo_Actual;
    const std::int32_t nc = d.Cp.nocap;
    auto ok = [&](std::int32_t v) {
        if (v < 0 || v > nc) throw vlm::VbError(9, "Subscript out of range");
    };
    for (std::int32_t i = 1; i <= n_puntos(); ++i) ok(d.Pt.CapaP[z(i)]);
    for (std::int32_t i = 1; i <= n_polis(); ++i) ok(d.Cn.Cn[z(i)].Capa);
    for (std::int32_t i = 1; i <= n_textos(); ++i) ok(d.TeX.TeX[z(i)].CAP);
}

// Keeps the layers with guarda[i] in order as 1..k; returns the new numbers.
std::vector<std::int32_t> compacta(const std::vector<char>& guarda, const std::vector<std::int32_t>& destino) {
    auto& c = Dibujo_Actual.Cp;
    // destino gives, for a dropped layer, the old number of the layer that absorbs it, or 0 for
    // none. Layers A, B, A, C with the third absorbed by the first return {0, 1, 2, 1, 3} and
    // leave nocap at 3.
    std::vector<std::int32_t> nuevo(z(c.nocap) + 1, 0);
    std::int32_t k = 0;
    for (std::int32_t i = 1; i <= c.nocap; ++i) {
        if (!guarda[z(i)]) continue;
        ++k;
        // k never exceeds i, so copying downwards cannot overwrite a layer that has yet to be
        // read.
        if (k != i) c.Capas[z(k)] = c.Capas[z(i)];
        nuevo[z(i)] = k;
    }
    // Needs its own pass, after every kept layer has its final number.
    for (std::int32_t i = 1; i <= c.nocap; ++i)
        if (!guarda[z(i)] && destino[z(i)] > 0) nuevo[z(i)] = nuevo[z(destino[z(i)])];
    // From here the table has new numbers while the entities still hold old ones, so the caller
    // must renumber them before anything else reads their layers.
    c.nocap = k;
    c.Capas.ReDimPreserve(k);
    return nuevo;
}

// The current layer follows its layer; one that is gone becomes the last.
void remapea_actual(const std::vector<std::int32_t>& nuevo) {
    // Relies on nocap being the new count, so it runs after compacta. If the current layer was 4
    // and nuevo[4] is 3, it becomes 3; if it maps to 0, the last layer is taken.
    auto& d = Dibujo_Actual;
    std::int32_t a = d.Capa_Actual;
    std::int32_t n = (a >= 0 && z(a) < nuevo.size()) ? nuevo[z(a)] : 0;
    if (n <= 0 || n > d.Cp.nocap) n = d.Cp.nocap;
    d.Capa_Actual = static_cast<std::int16_t>(n);
}

std::string n_txt(std::int32_t n) { return std::to_string(n); }

}  // namespace

// Merges layers with identical names into the first of each name, keeping the order of the rest.
// With callado set there are no messages, no question and no redraw.
void Capas_Agrupar_iguales(bool& callado) {
    vlm::Atrapa("Capas Agrupar iguales - Error nº ", [&] {
        auto& d = Dibujo_Actual;
        auto& c = d.Cp;
        asegura_tabla();
        const std::int32_t nc = c.nocap;
        std::vector<char> dup(z(nc) + 1, 0);
        std::vector<std::int32_t> destino(z(nc) + 1, 0);
        if (nc == 1) {
            if (!callado) dialogos().MsgBox("Solo existe una capa", msg::Critical, "Agrupar capas iguales:");
            return;
        }
        // Names are repaired before they are compared, by the installed service or else by the
        // basic version.
        if (auto& f = vlm::servicio_entidades().Comprueba_Nombres_capas) f();
        else vlm::Nombres_Capas_Repara_Basico();
        // Numbers above the table are pulled to the last layer. This happens before the search, so
        // it stays done even when no duplicates are found or the user cancels.
        for (std::int32_t i = 1; i <= n_puntos(); ++i)
            if (d.Pt.CapaP[z(i)] > nc) d.Pt.CapaP[z(i)] = static_cast<std::int16_t>(nc);
        for (std::int32_t i = 1; i <= n_polis(); ++i)
            if (d.Cn.Cn[z(i)].Capa > nc) d.Cn.Cn[z(i)].Capa = nc;
        std::int32_t cuenta = 0;
        // Layers already marked are skipped as k, so each duplicate points straight at the first
        // of its name and never at another duplicate. compacta can then resolve destino in a
        // single step.
        for (std::int32_t k = 1; k <= nc; ++k) {
            if (dup[z(k)]) continue;
            for (std::int32_t l = k + 1; l <= nc; ++l)
                if (!dup[z(l)] && c.Capas[z(l)].Nombre == c.Capas[z(k)].Nombre) {
                    dup[z(l)] = 1;
                    destino[z(l)] = k;
                    ++cuenta;
                }
        }
        if (cuenta == 0) {
            if (!callado) dialogos().MsgBox("No hay capas con nombres iguales", msg::Critical, "Agrupar capas:");
            return;
        }
        int r = vlm::platform::resp::No;  // quiet: colours by layer
        if (!callado) {
            r = dialogos().MsgBox("Se han agruparan" + n_txt(cuenta) + " capas con el mismo nombre\r\n\r\n"
                                  "¿ Quieres conservar el color individual de las polilíneas afectadas?,  No = PorCapa",
                                  msg::YesNoCancel + msg::Exclamation, "Agrupar capas:");
            if (r == vlm::platform::resp::Cancel) return;
            if (r == vlm::platform::resp::Yes) {
                // Runs while each polyline still carries its old layer number; after the merge the
                // duplicate's own colour would be gone.
                if (auto& f = vlm::servicio_entidades().Pol_Color_y_Dibuja) f(true);
                else vlm::Pol_Color_Basico(true);
            }
        }
        const bool si = r == vlm::platform::resp::Yes;
        // Texts on a duplicate take its colour when colours are kept.
        for (std::int32_t i = 1; i <= n_textos(); ++i) {
            auto& t = d.TeX.TeX[z(i)];
            // The range tests come before dup is indexed. The colour is read now because compacta
            // moves and drops table entries.
            if (t.CAP > 0 && t.CAP <= nc && dup[z(t.CAP)] && si) t.Color = c.Capas[z(t.CAP)].Color;
        }
        std::vector<char> guarda(z(nc) + 1, 1);
        for (std::int32_t i = 1; i <= nc; ++i) guarda[z(i)] = !dup[z(i)];
        // Points, polylines and texts: duplicates to their target, then the
        // dense numbering (both through one table).
        std::vector<std::int32_t> nuevo = compacta(guarda, destino);
        nuevo[0] = 0;
        // Unlike renumera, a number outside the table is left as it is instead of throwing.
        auto m = [&](std::int32_t v) { return (v >= 0 && v <= nc) ? nuevo[z(v)] : v; };
        for (std::int32_t i = 1; i <= n_puntos(); ++i) d.Pt.CapaP[z(i)] = static_cast<std::int16_t>(m(d.Pt.CapaP[z(i)]));
        for (std::int32_t i = 1; i <= n_polis(); ++i) d.Cn.Cn[z(i)].Capa = m(d.Cn.Cn[z(i)].Capa);
        for (std::int32_t i = 1; i <= n_textos(); ++i) d.TeX.TeX[z(i)].CAP = static_cast<std::int16_t>(m(d.TeX.TeX[z(i)].CAP));
        remapea_actual(nuevo);
        bool b = false;
        CAPAS_ACTUALIZA(b);
        if (!callado) {
            if (vlm::servicio_vista().Dibuja_Entidades) vlm::servicio_vista().Dibuja_Entidades();
        }
    }, informa);
}

// Deletes layers that no point, polyline or text uses. Without interactivo it deletes without
// asking, and sin_redibujo suppresses only the final repaint, not the list refresh.
void Capas_eliminar_vacias(bool& interactivo, bool& sin_redibujo) {
    vlm::Atrapa("Capas eliminar vacias - Error nº ", [&] {
        auto& d = Dibujo_Actual;
        auto& c = d.Cp;
        asegura_tabla();
        const std::int32_t nc = c.nocap;
        // Brings the current layer back into the table: 0 or a number above nocap becomes the last
        // layer.
        auto fin = [&] {
            if (d.Capa_Actual > c.nocap || d.Capa_Actual == 0) d.Capa_Actual = static_cast<std::int16_t>(c.nocap);
        };
        if (nc == 1 && interactivo) {
            dialogos().MsgBox("Solo existe una capa", msg::Critical, "Eliminar capas vacias:");
            return;
        }
        if (auto& f = vlm::servicio_entidades().Comprueba_Nombres_capas) f();
        else vlm::Nombres_Capas_Repara_Basico();
        // A layer number outside the table is refused before anything moves.
        comprueba_rango();
        // The marks below index this vector directly by layer number, which is valid only because
        // comprueba_rango has passed.
        std::vector<char> usada(z(nc) + 1, 0);
        for (std::int32_t i = 1; i <= n_puntos(); ++i) usada[z(d.Pt.CapaP[z(i)])] = 1;
        for (std::int32_t i = 1; i <= n_polis(); ++i) usada[z(d.Cn.Cn[z(i)].Capa)] = 1;
        for (std::int32_t i = 1; i <= n_textos(); ++i) usada[z(d.TeX.TeX[z(i)].CAP)] = 1;
        std::int32_t vacias = 0;
        for (std::int32_t i = 1; i <= nc; ++i)
            if (!usada[z(i)]) ++vacias;
        // When every layer is empty nothing is deleted either, so the drawing is not left without
        // layers.
        if (vacias == 0 || vacias == nc) {
            if (interactivo) dialogos().MsgBox("No hay capas vacias", msg::Critical, "Eliminar capas vacias");
            fin();
            return;
        }
        if (interactivo) {
            int r = dialogos().MsgBox("Hay " + n_txt(vacias) + " capas vacias.\r\n¿ Quieres eliminarlas ?",
                                      msg::YesNoCancel + msg::Critical, "Eliminar capas vacias");
            if (r != vlm::platform::resp::Yes) {
                fin();
                return;
            }
        }
        // No destination is needed: a dropped layer has no entities to move. With only 2 and 4
        // used out of four layers, they become 1 and 2.
        std::vector<std::int32_t> destino(z(nc) + 1, 0);
        std::vector<std::int32_t> nuevo = compacta(usada, destino);
        nuevo[0] = 0;
        renumera(nuevo);
        remapea_actual(nuevo);
        bool b = false;
        CAPAS_ACTUALIZA(b);
        if (!sin_redibujo) {
            if (vlm::servicio_vista().Dibuja_Entidades) vlm::servicio_vista().Dibuja_Entidades();
        }
        fin();
    }, informa);
}

// True when the drawing has no layers and its record is not of class "OTROS". An index a outside
// the store also gives true.
bool Dibujo_Pide_Capa() {
    if (Dibujo_Actual.Cp.nocap > 0) return false;
    const std::int32_t a = Dibujos.a;
    return !(a >= 1 && a <= Dibujos.D.UBound() && Dibujos.D[static_cast<std::size_t>(a)].CLASE == "OTROS");
}

// Works without a list view as well: the default layer, the counts and the current layer are still
// settled. bandera is an output, true when the layer in Capa_Aplicada holds entities of a kind
// that is currently displayed.
void CAPAS_ACTUALIZA(bool& bandera) {
    vlm::Atrapa("CAPAS_ACTUALIZA en  - Error nº ", [&] {
        auto& d = Dibujo_Actual;
        auto& c = d.Cp;
        auto* vista = vlm::servicio_ventana().capas;
        if (vista) vista->Limpia();
        if (c.nocap == 0 && Dibujo_Pide_Capa()) {
            c.Capas.ReDimPreserve(1);
            c.Capas[1] = udt_capa{"Puntos", VTrue, 65535, 0, 0};
            c.nocap = 1;
            d.Capa_Actual = 1;
        }
        asegura_tabla();
        // Per-layer counts.
        Cuentas_Capas.ReDim(c.nocap);
        // The member pointer selects which counter to raise; layer numbers outside the table are
        // ignored.
        auto cuenta = [&](std::int32_t capa, std::int32_t t_Cuenta_Capa::*campo) {
            if (capa >= 0 && capa <= c.nocap) ++(Cuentas_Capas[z(capa)].*campo);
        };
        {
            // A survey's millions of points are counted in ranges on the kept
            // workers, each into its own table, summed in order after.
            const std::int32_t np = n_puntos();
            const std::size_t total = np > 0 ? z(np) : 0;
            const std::size_t trozos = vlm::trozos_de_pasada(total);
            const std::size_t capas = z(std::max(c.nocap, 0)) + 1;
            std::vector<std::vector<std::int32_t>> parciales(trozos);
            // Points start at element 1, so the workers' index 0 is point 1. Without points the
            // pointer is null and is not followed, as the range is empty.
            const std::int16_t* const capa = total ? &d.Pt.CapaP[1] : nullptr;
            // Each range writes only to parciales[k], so the workers need no lock, and the global
            // table is touched only in the sum afterwards.
            vlm::en_trozos(total, trozos, vlm::hilos_de_calculo(), [&](std::size_t i0, std::size_t i1, std::size_t k) {
                auto& n = parciales[k];
                n.assign(capas, 0);
                for (std::size_t i = i0; i < i1; ++i)
                    if (const std::int32_t v = capa[i]; v >= 0 && z(v) < capas) ++n[z(v)];
            });
            for (const auto& n : parciales)
                for (std::size_t l = 0; l < n.size(); ++l) Cuentas_Capas[l].Puntos += n[l];
        }
        for (std::int32_t i = 1; i <= n_polis(); ++i) cuenta(d.Cn.Cn[z(i)].Capa, &t_Cuenta_Capa::Polis);
        for (std::int32_t i = 1; i <= n_textos(); ++i) cuenta(d.TeX.TeX[z(i)].CAP, &t_Cuenta_Capa::Textos);
        // Whatever was counted on layer 0 is discarded, as that slot is no listed layer.
        Cuentas_Capas[0] = t_Cuenta_Capa{};
        bandera = false;
        for (std::int32_t i = 1; i <= c.nocap; ++i) {
            const udt_capa& l = c.Capas[z(i)];
            const t_Cuenta_Capa& k = Cuentas_Capas[z(i)];
            const bool on = es_cierto(l.activa);
            const bool actual = i == d.Capa_Actual;
            vlm::Item_Capa it;
            it.indice = i;
            it.nombre = l.Nombre;
            // The icon combines two states: 36 current and active, 33 current but off, 35 active,
            // 30 off.
            it.icono = actual ? (on ? 36 : 33) : (on ? 35 : 30);
            it.color = l.Color;
            it.tiplin = l.tiplin;
            if (k.Puntos > 0) it.sub[1] = n_txt(k.Puntos);
            if (k.Polis > 0) it.sub[2] = n_txt(k.Polis);
            if (k.Textos > 0) it.sub[3] = n_txt(k.Textos);
            if (k.Puntos > 0) it.tooltip += "Pun=" + n_txt(k.Puntos) + "  ";
            if (k.Polis > 0) it.tooltip += "Pol=" + n_txt(k.Polis);
            if (k.Textos > 0) it.tooltip += "Tex=" + n_txt(k.Textos);
            if (k.Puntos + k.Polis + k.Textos == 0) it.tooltip = "Capa vacía";
            it.marcada = on;
            if (vista) vista->Añade(it);
            if (i == Vista_Estado.Capa_Aplicada &&
                ((k.Puntos > 0 && d.Pun.DibujaPtos == 1) || (k.Polis > 0 && d.Pols.DibujaPol == 1) ||
                 (k.Textos > 0 && d.Pun.posNum == 1)))
                bandera = true;
        }
        // In a drawing that stays without layers this gives 0, and the heading is then taken from
        // slot 0.
        if (d.Capa_Actual > c.nocap || d.Capa_Actual == 0) d.Capa_Actual = static_cast<std::int16_t>(c.nocap);
        // A negative current layer names no layer: reported, never read.
        if (d.Capa_Actual < 0) throw vlm::VbError(9, "Subscript out of range");
        const udt_capa& l = c.Capas[z(d.Capa_Actual)];
        if (vista)
            vista->Capa_Principal(l.Nombre, es_cierto(l.activa) ? Vista_Estado.Color_Texto_Interfaz : 255, l.Color);
        // Both marks are set before messages are let through, so a call to Capas_Lista_Al_Dia made
        // meanwhile finds the list up to date and does not start another rebuild.
        Capas_Lista_Pendiente = false;
        g_huella_capas = huella_capas();
        if (auto& f = vlm::servicio_proceso().Atiende_Mensajes) f();
    }, informa);
}

// Cheap enough to call at every redraw: without a list view, or with nothing pending and an equal
// fingerprint, it returns at once.
void Capas_Lista_Al_Dia() {
    if (!vlm::servicio_ventana().capas) return;
    if (!Capas_Lista_Pendiente && g_huella_capas == huella_capas()) return;
    // Taken first: a rebuild that fails is reported once, not at every redraw.
    g_huella_capas = huella_capas();
    bool bandera = false;
    CAPAS_ACTUALIZA(bandera);
}
