/*
 * Works out what the linear-work panel shows from the class of the current drawing, the type codes
 * of its polylines and the texts of the DATOS1 record, with the program settings as a fallback for
 * the slopes. FRA_Pdef_Calcula returns a plain Panel_Obra, and a default one means the panel stays
 * hidden. Its one side effect is to set Pdef_Modo when it invites a pick; it does not empty it, so
 * the caller clears it beforehand. Seleccion_Rasante_Anula goes the other way, setting the chosen
 * polylines' type to 0 and refreshing the views.
 */
#include "app/roads/alineacion/panel_obra.h"

#include "app/core/model/almacen.h"
#include "app/core/model/arbol.h"
#include "app/core/model/estado.h"
#include "app/core/servicios/vista.h"
#include "app/roads/alineacion/parametros_obra.h"
#include "app/render/estado_planta.h"
#include "app/roads/alineacion/polilinea_eje.h"
#include "common/registro.h"
#include "common/texto.h"
#include "platform/dialogs/dialogos.h"

namespace vlm::roads {

bool Resumen_Volumenes_Es_De(const std::string& resumen, std::int32_t n) {
    // The " (" after the number is part of the match. Without it, work 1 would also claim a
    // summary that begins "Volúmenes Eje 12 (".
    return resumen.rfind("Volúmenes Eje " + std::to_string(n) + " (", 0) == 0;
}

void Resumen_Volumenes_Olvida(std::int32_t n) {
    for (std::int32_t i = 1; i <= Dibujos.N && i <= Dibujos.D.UBound(); ++i) {
        auto& d = Dibujos.D[static_cast<std::size_t>(i)];
        // Records too short to have slot 121 are passed over. The first one long enough settles
        // the matter: its text is cleared only if it belongs to work n, and the search ends either
        // way.
        if (d.CLASE != "DATOS1" || d.TeX.TeX.UBound() < 121) continue;
        auto& t = d.TeX.TeX[121].Text;
        if (Resumen_Volumenes_Es_De(t, n)) t.clear();
        return;
    }
}

namespace {

const char* kFin = "\r\n";

bool hay_tipo(std::int32_t tipo) {
    const auto& c = Dibujo_Actual.Cn;
    for (std::int32_t j = 1; j <= c.NoPoli && j <= c.Cn.UBound(); ++j) {
        const auto& v = c.Cn[static_cast<std::size_t>(j)].Ver;
        if (v.UBound() >= 0 && v[0] == tipo) return true;
    }
    return false;
}

// Gives 0 for an index out of range and for a polyline without a type entry, so a caller cannot
// tell these from a polyline whose type is 0.
std::int32_t tipo_de(std::int32_t j) {
    const auto& c = Dibujo_Actual.Cn;
    if (j < 1 || j > c.NoPoli || j > c.Cn.UBound()) return 0;
    const auto& v = c.Cn[static_cast<std::size_t>(j)].Ver;
    return v.UBound() < 0 ? 0 : v[0];
}

std::int32_t cuenta_clase(const char* clase) {
    std::int32_t n = 0;
    for (std::int32_t j = 1; j <= Dibujos.N && j <= Dibujos.D.UBound(); ++j)
        if (Dibujos.D[static_cast<std::size_t>(j)].CLASE == clase) ++n;
    return n;
}

// The result points into the drawing store, so it should be used at once and not kept across calls
// that may add or remove drawings.
const u_Velmora1* datos1() {
    for (std::int32_t j = 1; j <= Dibujos.N && j <= Dibujos.D.UBound(); ++j)
        if (Dibujos.D[static_cast<std::size_t>(j)].CLASE == "DATOS1") return &Dibujos.D[static_cast<std::size_t>(j)];
    return nullptr;
}
std::string slot(std::size_t i) {
    const auto* r = datos1();
    // A missing record, a record that is too short and a blank text all come out as an empty
    // string, which callers take as "no data".
    return r && r->TeX.TeX.UBound() >= static_cast<std::int32_t>(i) ? r->TeX.TeX[i].Text : std::string();
}

std::string ajuste(const char* area, const char* clave, const char* defecto) {
    return R_Lee_un_dato_en_Win("Velmora", area, clave, std::string_view(defecto));
}

// The fill text padded to 14 characters, then the cut text.
std::string lado(const std::string& rotulo, const std::string& terraplen, const std::string& desmonte) {
    // The length is tested first because the subtraction is unsigned and would wrap to a huge
    // count. "2/1" gets 11 spaces; a text of 14 characters or more gets none.
    const std::size_t n = terraplen.size() >= 14 ? 0 : 14 - terraplen.size();
    return rotulo + terraplen + std::string(n, ' ') + desmonte;
}

}  // namespace

std::string& Pdef_Modo() {
    // One string for the whole program, shared by reference: FRA_Pdef_Calcula sets it, and the
    // panel's icon handler reads it to choose which pick to run.
    static std::string m;
    return m;
}
// The panel's On/Off is the plan redraw's switch of the overlays of the
// work (the isolated platform, the setting-out plans): one value, so what
// the panel says is what the plan shows.
bool& Pdef_Abierto() { return vlm::render::Estado_Planta.Panel_Obra_On; }
bool& Pdef_Compacto() {
    static bool b = false;
    return b;
}

bool Dibujo_Nombre_Hay(const std::string& nombre) {
    for (std::int32_t j = 1; j <= Dibujos.N && j <= Dibujos.D.UBound(); ++j)
        if (Dibujos.D[static_cast<std::size_t>(j)].Nombre == nombre) return true;
    return false;
}

Panel_Obra FRA_Pdef_Calcula() {
    Panel_Obra p;
    const std::int32_t a = Dibujos.a;
    if (a < 1 || a > Dibujos.D.UBound()) return p;
    const auto& dibujo = Dibujos.D[static_cast<std::size_t>(a)];
    const std::string& clase = dibujo.CLASE;
    const auto& c = Dibujo_Actual.Cn;
    if (clase == "LONGITUDINAL") {
        if (hay_tipo(-401) || hay_tipo(-400)) {
            // The braces fill Panel_Obra in field order: visible, invita, title, text, width 5900,
            // height 650, margin 300, icons 2. Width, height and margin have the same type, so
            // reordering those fields would still compile and mix up the sizes.
            p = {true, false, "LONGITUDINAL - " + dibujo.Nombre, "Rasante vertical seleccionada para cajear", 5900, 650,
                 300, 2};
            return p;
        }
        // The invitation needs an empty Pdef_Modo, so a second call without clearing it returns a
        // hidden panel. Two polylines qualify only if the second is not of type -77; with three or
        // more, its type no longer matters.
        const bool candidata = Pdef_Modo().empty() && ((c.NoPoli >= 2 && tipo_de(2) != -77) || c.NoPoli >= 3);
        // The project must also have at least one SECCION drawing and three PERFIL ones, since 3 +
        // 1 reaches 4.
        if (candidata && cuenta_clase("SECCION") >= 1 && cuenta_clase("PERFIL") + 1 >= 4) {
            p = {true, true, "", "Pulsa para seleccionar la Rasante", 4500, 650, 300, 1};
            Pdef_Modo() = "LG";
        }
        return p;
    }
    if (clase == "SECCION") {
        if (!hay_tipo(-500)) {
            if (c.NoPoli < 1) return p;
            p = {true, true, "", "Pulsa para seleccionar la Secc. Tipo", 4500, 650, 300, 1};
            Pdef_Modo() = "ST";
            return p;
        }
        std::string ti = slot(100), di = slot(101), td = slot(102), dd = slot(103);
        // Only the left fill slope is tested. If it is blank, all four slopes come from the
        // settings; if it is present, the other three are shown as the record has them, even when
        // blank.
        if (ti.empty()) {
            ti = ajuste("Seccion Tipo", "Talud Terraplen Iz H/V", "2/1");
            di = ajuste("Seccion Tipo", "Talud desmonte Iz H/V", "1/2");
            td = ajuste("Seccion Tipo", "Talud Terraplen Dc H/V", "2/1");
            dd = ajuste("Seccion Tipo", "Talud desmonte Dc H/V", "1/2");
        }
        const bool peralte = S_Val(ajuste("Clotoide", "Peralte_SiNo", "0")) == 1;
        // While Peralte_SiNo is not 1, both figures are shown as 0, whatever values the settings
        // hold.
        const double pe = peralte ? S_Val(ajuste("Clotoide", "Peralte", "0")) : 0;
        const double so = peralte ? S_Val(ajuste("Clotoide", "Sobreancho", "0")) : 0;
        const double desbroce = S_Val(ajuste("Clotoide", "Desbroce", "0"));
        p.visible = true;
        p.titulo = "SECCION TIPO - " + dibujo.Nombre;
        p.texto = std::string("Seleccionada para cajear") + kFin + kFin + "TALUDES    TERRAPLÉN     DESMONTE  " + kFin +
                  lado("Izquierda     ", ti, di) + kFin + lado("Derecha       ", td, dd) + kFin + kFin +
                  "Peralte  = " + S_FM(pe, 2) + "%" + "  SobreAncho = " + S_FM(so, 2);
        p.alto = 2000;
        p.ancho = 4500;
        if (desbroce > 0) {
            p.texto += kFin + std::string("Desbroce = ") + S_FM(desbroce, 2);
            // The additional line of text takes 100 twips more, so the height goes from 2000 to
            // 2100.
            p.alto += 100;
        }
        p.margen = 300;
        p.iconos = 2;
        return p;
    }
    if (clase != "PLANTA" || c.NoPoli < 1) return p;
    // The current work's axis has its number in its type: work 4 looks for -3004.
    const std::int32_t eje = -3000 - Obra_Actual().Numero;
    // The platform panel appears only while the plan lacks the current work's axis. Once that axis
    // is there, control falls through to the volumes.
    if (hay_tipo(-4001) && !hay_tipo(eje) && Dibujo_Nombre_Hay("Plataforma_Aislada")) {
        p = {true, false, "Plataforma", Pdef_Abierto() ? "On" : "Off", 1300, 735, 200, 3};
        return p;
    }
    // The volumes of a built work: its summary is in the data record, and
    // only the current work's is shown.
    const std::string resumen = slot(121);
    if (!hay_tipo(eje) || resumen.empty() || !Resumen_Volumenes_Es_De(resumen, Obra_Actual().Numero)) return p;
    p.visible = true;
    p.margen = 200;
    // A closed panel and a compact one look the same except for their icons: closed offers only
    // the first, to open it, and compact offers both. A closed panel gets one icon even if the
    // compact flag is still set.
    if (!Pdef_Abierto() || Pdef_Compacto()) {
        p.ancho = 2100;
        p.alto = 735;
        p.texto = "Volumenes";
        p.iconos = Pdef_Abierto() ? 2 : 1;
        return p;
    }
    p.ancho = 3900;
    p.alto = S_Val(ajuste("Clotoide", "Desbroce", "0")) > 0 ? 1700 : 1500;
    p.texto = resumen;
    p.iconos = 2;
    return p;
}

void Seleccion_Rasante_Anula() {
    const std::int32_t a = Dibujos.a;
    if (a < 1 || a > Dibujos.D.UBound()) return;
    const bool seccion = Dibujos.D[static_cast<std::size_t>(a)].CLASE == "SECCION";
    namespace msg = vlm::platform::msg;
    const int r = vlm::platform::dialogos().MsgBox(
        seccion ? "¿Quienes anular la selección de esta Typical Cross-Section?" : "¿Quienes anular la selección de la Rasante ?",
        msg::OKCancel, seccion ? "Typical Cross-Section seleccionada" : "Longitudinal Rasante seleccionada");
    // Any answer other than OK leaves the drawing as it was.
    if (r != vlm::platform::resp::OK) return;
    const std::int32_t tipo = seccion ? -500 : -400;
    auto& c = Dibujo_Actual.Cn;
    // The loop does not stop at the first match, so each polyline of that type becomes ordinary.
    // The types change before the calls below, which therefore work on the new state.
    for (std::int32_t k = 1; k <= c.NoPoli && k <= c.Cn.UBound(); ++k) {
        auto& v = c.Cn[static_cast<std::size_t>(k)].Ver;
        if (v.UBound() >= 0 && v[0] == tipo) v[0] = 0;
    }
    Velmora_Haz();
    if (auto& f = vlm::servicio_vista().Dibuja_Entidades) f();
    Arbol_de_Trabajo();
}

}  // namespace vlm::roads
