/*
 * Turns the choices of the contour dialog into the fields of c_Curvado1. Parametros_Curvado1 loads
 * a fresh f_Curv_P from the settings, overlays the caller's values, lets the installed window run
 * the handlers, and copies the outcome to the object and back to the caller. Segments, formation
 * and smoothing travel through the settings: cmdDatosaceptar_Click saves them and the getters read
 * them again. Heights, intervals and colours travel in the form's own members.
 */
#include "libs/Vlm4_Trilat/f_curv_p.h"

#include <cmath>
#include <utility>

#include "common/registro.h"
#include "common/texto.h"
#include "libs/Vlm4_Sis/c_color.h"
#include "libs/Vlm4_Trilat/c_curvado1.h"
#include "libs/Vlm4_Trilat/m_sys.h"

namespace {
Ventana_Curv_P g_ventana;

double lee_num(const char* clave, const char* defecto) {
    return S_Val(vlm::trilat::R_Lee_un_dato_en_Win("MDT", "Curvado", clave, std::string_view(defecto)));
}

void elige_color(const char* titulo, std::int32_t& boton, std::int32_t& destino) {
    c_Color c;
    c.titulo = titulo;
    c.NumColorPreSeleccVb = std::to_string(boton);
    c.PorCapa = false;
    c.NumColorPorCapaPreSeleccVb = 0;
    c.Expandircolores = false;
    c.ColorShow();
    boton = c.NumColorElegiVB;
    destino = c.NumColorElegiVB;
}
}  // namespace

Ventana_Curv_P Pon_Ventana_Curv_P(Ventana_Curv_P v) { return std::exchange(g_ventana, std::move(v)); }

void f_Curv_P::A_Cota_Maxima(double v) {
    cota_max_ = v;
    // Goes through the getter, so a maximum of 0 is shown as 5000.
    txtCotaMax = S_FM(A_Cota_Maxima(), 3);
}
void f_Curv_P::A_Cota_Minima(double v) {
    cota_min_ = v;
    txtCotaMin = S_FM(v, 3);
}

// Reads the saved value, not txtsegment, so an edit counts only once accepted; a negative one
// gives 5.
double f_Curv_P::A_Segmentos() const {
    const double s = lee_num("Segmentos", "5");
    return s < 0 ? 5 : s;
}
bool f_Curv_P::A_Ver_Formacion() const { return lee_num("Formacion", "1") != 0; }
bool f_Curv_P::A_Suavizar() const { return lee_num("Alineacion", "0") != 0; }

void f_Curv_P::Form_Load() {
    const double seg = lee_num("Segmentos", "5");
    const double form = lee_num("Formacion", "1");
    const double alin = lee_num("Alineacion", "1");
    cmbColorF = A_ColorF;
    cmbColorM = A_ColorM;
    txtMaestras = S_FM(A_EquiMa, 3);
    txtequidist = S_FM(A_EquiFi, 3);
    txtsegment = S_FM(seg, 2);
    chkFormCrv = form != 0 ? 1 : 0;
    chkcurvAli = alin != 0 ? 1 : 0;
    A_CancelarCrv1 = false;
    txtsegment_Enabled = chkcurvAli == 1;
}

void f_Curv_P::chkcurvAli_Click() { txtsegment_Enabled = chkcurvAli == 1; }

// Holds the text within 1 to 9: "0" becomes "1" and "12" becomes "9", while "4.5" stays.
void f_Curv_P::txtsegment_Change() {
    const double v = S_Val(txtsegment);
    if (v < 1) txtsegment = "1";
    else if (v > 9) txtsegment = "9";
}

void f_Curv_P::cmbColorF_Click() { elige_color("Color curvas finas:", cmbColorF, A_ColorF); }
void f_Curv_P::cmbColorM_Click() { elige_color("Color curvas maestras:", cmbColorM, A_ColorM); }

void f_Curv_P::cmdColor_Click() {
    cmbColorF = A_ColorF = kColorFinasDefecto;
    cmbColorM = A_ColorM = kColorMaestrasDefecto;
}

void f_Curv_P::cmdDatosaceptar_Click() {
    // An interval whose text is still the one shown for it keeps its value.
    if (txtMaestras != S_FM(A_EquiMa, 3)) A_EquiMa = S_Val(txtMaestras);
    if (txtequidist != S_FM(A_EquiFi, 3)) A_EquiFi = S_Val(txtequidist);
    if (A_EquiMa == 0) A_EquiMa = 5.0;
    if (A_EquiFi == 0) A_EquiFi = 1.0;
    R_Grabar_un_dato_en_Win("MDT", "Curvado", "Segmentos", S_Val(txtsegment));
    R_Grabar_un_dato_en_Win("MDT", "Curvado", "Formacion", static_cast<int>(chkFormCrv));
    R_Grabar_un_dato_en_Win("MDT", "Curvado", "Alineacion", static_cast<int>(chkcurvAli));
    // Stored without the setters, which would rewrite the texts; a maximum of 0 still reads as
    // 5000.
    cota_max_ = S_Val(txtCotaMax);
    cota_min_ = S_Val(txtCotaMin);
    A_Aceptar1 = true;
    Visible = false;
}

void f_Curv_P::bt_salir_Click() {
    A_Aceptar1 = false;
    A_CancelarCrv1 = true;
    Visible = false;
}

void c_Curvado1::Parametros_Curvado1(double& Mdt_MaxZ, double& Mdt_MinZ, bool& Show, double& E_finas_,
                                     double& E_Maestras_, std::int32_t& Colfinas, std::int32_t& ColMaestras) {
    f_Curv_P f;
    if (E_Maestras_ == 0) E_Maestras_ = 5.0;
    if (E_finas_ == 0) E_finas_ = 1.0;
    // Must come first: it fills the colours and intervals from members that are still 0, and the
    // lines below replace them.
    f.Form_Load();
    f.A_Cota_Maxima(Mdt_MaxZ);
    f.A_Cota_Minima(Mdt_MinZ);
    f.txtMaestras = S_FM(E_Maestras_, 3);
    f.txtequidist = S_FM(E_finas_, 3);
    f.cmbColorF = Colfinas;
    f.cmbColorM = ColMaestras;
    // The full value stays beside its three-decimal text: 0.3333 shows as 0.333, and accepting
    // that text untouched keeps 0.3333.
    f.A_EquiMa = E_Maestras_;
    f.A_EquiFi = E_finas_;
    f.A_ColorF = Colfinas;
    f.A_ColorM = ColMaestras;
    if (Show) {
        f.Visible = true;
        if (g_ventana) g_ventana(f);
        f.Visible = false;
    }
    Cota_Maxima = f.A_Cota_Maxima();
    Cota_Minima = f.A_Cota_Minima();
    E_Maestras = f.A_EquiMa;
    E_finas = f.A_EquiFi;
    Color_M = f.A_ColorM;
    Color_F = f.A_ColorF;
    // Under the default rounding mode halves go to the even number, so 4.5 segments become 4.
    Segmentos = static_cast<std::int32_t>(std::nearbyint(f.A_Segmentos()));
    Ver_Formacion = f.A_Ver_Formacion();
    Suavizar = f.A_Suavizar();
    // Without a shown window both flags are false, and the values still go back to the caller.
    Aceptado = f.A_Aceptar1;
    Cancelado_Dialogo = f.A_CancelarCrv1;
    E_finas_ = f.A_EquiFi;
    E_Maestras_ = f.A_EquiMa;
    Colfinas = f.A_ColorF;
    ColMaestras = f.A_ColorM;
}
