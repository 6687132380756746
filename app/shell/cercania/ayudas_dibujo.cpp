/*
 * Keeps the state of the status bar's drawing aids in the shared Ayudas and mirrors it into the
 * flags of the command engine. A panel click is sent by its key to a toggle, which updates the
 * panel, its icon and the engine flag where it has them, and the cross-hair refresh then has the
 * window show the result. Point snap and nearest polyline exclude each other, and the pick cursors
 * set several aids at once.
 */
#include "app/shell/cercania/ayudas_dibujo.h"

#include "app/commands/motor/estado_interaccion.h"
#include "app/commands/motor/motor_ventana.h"
#include "app/commands/motor/pregunta_numero.h"
#include "app/services/anula.h"
#include "app/shell/vista/ayudas_puntero.h"
#include "app/shell/cercania/pto_cercano.h"
#include "app/shell/vista/reja.h"
#include "app/shell/vista/vista_zoom.h"
#include "common/registro.h"
#include "platform/dialogs/dialogos.h"
#include "app/core/servicios/reinicio.h"

namespace vlm::cercania {

t_Ayudas_Dibujo Ayudas;

namespace {

// The keys must match those compared in stbPanel_PanelClick. Enabled doubles as the on state of an
// aid, so a fresh bar has "Cercana" on and the other four aids off.
std::vector<Panel_Estado> paneles() {
    return {{},
            {"XYZ", "", ""},
            {"Dato", "", ""},
            {"Nombre", "", ""},
            {"", "", ""},
            {"Cercano", "Cercano", "Captura el punto cercano al cursor", false},
            {"Cercana", "Cercana", "Señala la polilinea cercana al cursor", true},
            {"orto", "Orto", "Modo ORTO: Lineas en Horiz. o Vertical", false},
            {"Reja", "Reja", "Dibuja la reja, doble click para cambiar intervalo", false},
            {"Forzar", "Forzar", "Fuerza el cursor a coincidir con la reja", false},
            {"", "", ""}};
}

auto& st() { return vlm::ordenes::interaccion(); }

// Writes both flags together so that the menu check and the mouse handlers cannot disagree.
void modo(bool v) {
    st().Cercano_Menu = v;
    st().Snap_Punto = v;
}

// A key without a panel counts as off.
bool habilitado(const char* k) {
    const Panel_Estado* p = Panel(k);
    return p && p->Enabled;
}
void habilita(const char* k, bool v) {
    if (Panel_Estado* p = Panel(k)) p->Enabled = v;
}

void refresca() {
    if (Ayudas.Refresca) Ayudas.Refresca();
}

// The grid interval the forcing aid uses, after any change of either.
void paso_forzar() { st().Paso_Forzar = Intervalo_Forzado(); }

// The toggles of the point snap stand still while the break-line mode runs
// (its name is "CreaPolirotura").
bool rotura() { return Estado_Orden.Rotura_Crea == "CreaPolirotura"; }

void oculta_marca() {
    std::string l;
    Pto_Cercano(0, 0, l, 0);
}

}  // namespace

// The two hooks are set aside and put back because assigning a fresh model would erase them, and
// the window would no longer be told of changes.
void Ayudas_Reinicia() {
    auto refresca = std::move(Ayudas.Refresca);
    auto pide = std::move(Ayudas.Pide_Numero);
    Ayudas = t_Ayudas_Dibujo{};
    Ayudas.Panels = paneles();
    Ayudas.Refresca = std::move(refresca);
    Ayudas.Pide_Numero = std::move(pide);
}

namespace {
// The constant exists for its initialiser, which registers the reset during static initialisation.
const bool reinicio_registrado = vlm::Reinicio_Registra(&Ayudas_Reinicia);
}  // namespace

// Fills the list on first use, so a lookup works before any reset. The pointer goes into the
// Panels vector and must not be kept across Ayudas_Reinicia, which replaces it. The empty key is
// refused because some panels have no key.
Panel_Estado* Panel(const std::string& Key) {
    if (Ayudas.Panels.empty()) Ayudas.Panels = paneles();
    if (Key.empty()) return nullptr;
    for (auto& p : Ayudas.Panels)
        if (p.Key == Key) return &p;
    return nullptr;
}

void stbPanel_PanelClick(const std::string& Key) {
    if (Key == "Cercano") Cercano_Pulsa();
    else if (Key == "Cercana") Cercana_Conmuta();
    else if (Key == "orto") Orto_Conmuta();
    else if (Key == "Reja") Reja_Conmuta();
    else if (Key == "Forzar") Forzar_Conmuta();
    // Runs for an unknown key too, which then just refreshes the display.
    Cruz_Actualiza();
}

void stbPanel_PanelDblClick(const std::string& Key) {
    if (Key == "Reja") Reja_Pide_Intervalo();
}

void Cruz_Actualiza() {
    // Either the forcing aid or the activated cursor is enough to show both lines.
    const bool v = st().Modo_Forzar || Cursor_Activado;
    Superposiciones.LineH.Visible = v;
    Superposiciones.LineV.Visible = v;
    refresca();
}

void Cercano_Pulsa() {
    if (rotura()) return;
    Cercano_Activa(st().Cercano_Menu ? 0 : -1);
}

// Only -1 switches the snap on; any other value switches it off. The "Cercana" panel always takes
// the opposite state. Switching off leaves Cercano_Activo as it was.
void Cercano_Activa(std::int16_t on) {
    if (rotura()) return;
    auto& m = Cercania.shpCercano;
    if (on == -1) {
        modo(true);
        m.Visible = true;
        m.Left = -100;  // parked outside the picture
        Cercania.Cercano_Activo = true;
        habilita("Cercana", false);
        oculta_marca();
    } else {
        modo(false);
        m.Visible = false;
        Ayudas.LabXYZ_3.clear();
        if (auto& e = vlm::ordenes::fachada().Etiqueta) e(3, "");
        habilita("Cercana", true);
        // Forgets the captured point, so none is left over once the snap is off.
        Estado_Orden.Pto_Cerno.NuA = 0;
    }
    Cruz_Actualiza();
}

// Unlike Cercano_Activa(0), this leaves the "Cercana" panel alone and also works while the
// break-line mode runs.
void Cercano_Quita() {
    modo(false);
    Cercania.shpCercano.Visible = false;
    oculta_marca();
    Cruz_Actualiza();
}

// Switching the nearest polyline off hands over to the point snap, and switching it on takes the
// snap away.
void Cercana_Conmuta() {
    if (rotura()) return;
    if (habilitado("Cercana")) {
        habilita("Cercana", false);
        Cercano_Activa(-1);
    } else {
        habilita("Cercana", true);
        Cercano_Activa(0);
        modo(false);
    }
}

// Flips the snap's own switch and icon, leaving the cursor mode flags and the panels untouched.
void Cercano_Conmuta() {
    Cercania.Cercano_Activo = !Cercania.Cercano_Activo;
    Ayudas.Ico2_Fija[1] = Cercania.Cercano_Activo;
    Cruz_Actualiza();
}

void Orto_Conmuta() {
    // The panel holds the current state; the icon and the engine flag are set from it, so the
    // three stay equal.
    const bool on = !habilitado("orto");
    habilita("orto", on);
    Ayudas.Ico2_Fija[2] = on;
    st().Modo_Orto = on;
    Cruz_Actualiza();
}

void Orto_Apaga() {
    habilita("orto", false);
    Ayudas.Ico2_Fija[2] = false;
    st().Modo_Orto = false;
    Cruz_Actualiza();
}

void Forzar_Conmuta() {
    const bool on = !habilitado("Forzar");
    habilita("Forzar", on);
    Ayudas.Ico2_Fija[3] = on;
    st().Modo_Forzar = on;
    paso_forzar();
    Cruz_Actualiza();
}

void Reja_Conmuta() {
    const bool on = !habilitado("Reja");
    habilita("Reja", on);
    Ayudas.Ico2_Fija[0] = on;
    Reja_Activa = on;
    // An interval of zero or less is replaced by 5 before the redraw, which needs a usable
    // spacing.
    if (Intervalo_Reja <= 0) Intervalo_Reja = 5;
    Dibuja_Vista();
    paso_forzar();
    Cruz_Actualiza();
}

void Reja_Pide_Intervalo() {
    if (Intervalo_Reja <= 0) Intervalo_Reja = 5;
    if (Ayudas.Pide_Numero) {
        Ayudas.Pide_Numero("Intervalo de la Reja:", Intervalo_Reja, [](bool cancelada, double v) {
            if (!cancelada) Reja_Intervalo_Toma(v);
        });
        // The strip answers later through the callback, so the input box below must not ask a
        // second time.
        return;
    }
    // Without the command strip, the input box (an empty answer cancels; a
    // text that is no number changes nothing).
    const std::string t = vlm::platform::dialogos().InputBox("Intervalo de la Reja:", "Reja",
                                                             vlm::ordenes::Numero_Sistema(Intervalo_Reja));
    double v = 0;
    if (!t.empty() && vlm::ordenes::Lee_Numero_Tecleado(t, v)) Reja_Intervalo_Toma(v);
}

void Reja_Intervalo_Toma(double v) {
    // Written as a negation so that a NaN is refused along with zero and negative values.
    if (!(v > 0)) return;
    Intervalo_Reja = v;
    R_Grabar_un_dato_en_Win("Velmora", "Datos", "Reja", v);  // kept for the next start
    if (Panel_Estado* p = Panel("Reja")) {
        p->Text = "Reja " + vlm::ordenes::Numero_Sistema(v) + "m";
        // Giving an interval also switches the grid on, whatever its state was, so panel, icon and
        // Reja_Activa are all raised here.
        p->Enabled = true;
    }
    Ayudas.Ico2_Fija[0] = true;
    Reja_Activa = true;
    Dibuja_Vista();
    paso_forzar();
    Cruz_Actualiza();
}

void Cursor_Pol_Pon() {
    Ayudas.Puntero = Puntero_Pick::Polilinea;
    Ayudas.shpPol_Visible = true;
    Orto_Apaga();
    Cercano_Quita();
    st().Modo_Texto = false;
    modo(false);
    refresca();
}

void Cursor_Flecha_Pon() {
    Ayudas.Puntero = Puntero_Pick::Flecha;
    Ayudas.shpPol_Visible = false;
    Orto_Apaga();
    Cercano_Activa(-1);
    st().Modo_Texto = false;
    // Cercano_Activa returns at once in the break-line mode, so the flags are raised here to hold
    // in that case too.
    modo(true);
    refresca();
}

void Cursor_Cruz_Pon() {
    // Cercano_Quita is used below rather than Cercano_Activa(0), so the snap goes off even in the
    // break-line mode.
    st().Modo_Texto = true;
    Ayudas.Puntero = Puntero_Pick::Cruz;
    Ayudas.shpPol_Visible = false;
    Orto_Apaga();
    Cercano_Quita();
    refresca();
}

}  // namespace vlm::cercania
