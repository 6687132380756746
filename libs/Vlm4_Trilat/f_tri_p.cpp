/*
 * Gathers the triangulation parameters for c_Triangulos1. Parametros_Triangulacion4 fills a fresh
 * f_Tri_P from the settings and the model's figures, shows it if asked, and then takes distance
 * and formation from the settings, which cmdDatosaceptar_Click has updated by then if the user
 * accepted. Colour and the cancel flag come from the form itself, and the zero-height choice goes
 * to the library-wide Sin_Cota_Cero.
 */
#include "libs/Vlm4_Trilat/f_tri_p.h"

#include <cmath>
#include <utility>

#include "common/errores.h"
#include "common/registro.h"
#include "common/texto.h"
#include "libs/Vlm4_Trilat/c_triangulos1.h"
#include "libs/Vlm4_Trilat/entorno.h"
#include "libs/Vlm4_Trilat/m_sys.h"

namespace {
Ventana_Tri_P g_ventana;
constexpr const char* kArea = "Triangulación";

double lee_num(const char* clave, const char* defecto) {
    return S_Val(vlm::trilat::R_Lee_un_dato_en_Win("MDT", kArea, clave, std::string_view(defecto)));
}
}  // namespace

Ventana_Tri_P Pon_Ventana_Tri_P(Ventana_Tri_P v) { return std::exchange(g_ventana, std::move(v)); }

void f_Tri_P::A_Cota_Maxima(double v) {
    cota_max_ = v;
    txtCotaMax = S_FM(v, 3);
}
void f_Tri_P::A_Cota_Minima(double v) {
    cota_min_ = v;
    txtCotaMin = S_FM(v, 3);
}
void f_Tri_P::A_Cota_MinSin0(double v) {
    cota_min0_ = v;
    // Compares with cota_min_, so A_Cota_Minima has to run first; equal minima turn the
    // zero-height option off, and nothing here turns it on again.
    if (v == cota_min_) chkSinCota0_Enabled = false;
}
void f_Tri_P::A_Ptos(double v) {
    ptos_ = v;
    TxtPuntos = vlm::texto_de(static_cast<long long>(v));
}
void f_Tri_P::A_PtosZ0(double v) {
    ptosz0_ = v;
    if (v > 0)
        chkSinCota0_Caption =
            "No triangular " + vlm::texto_de(static_cast<long long>(v)) + " puntos en 2D con Z = 0.000";
}

double f_Tri_P::A_Distac_Maxima() const {
    const double d = lee_num("Distacia Maxima", "100");
    // Zero and negative distances give 100, so the result is positive.
    return d > 0 ? d : 100;
}
bool f_Tri_P::A_Ver_Formacion() const { return lee_num("Formacion", "1") != 0; }
bool f_Tri_P::A_Suavizar() const { return lee_num("Alineacion", "0") != 0; }

void f_Tri_P::Form_Load() {
    txtDistMax = S_FM(lee_num("Distacia Maxima", "100"), 0);
    chkTriForm = lee_num("Formacion", "1") != 0 ? 1 : 0;
    chkTriVerZona = lee_num("Alineacion", "0") != 0 ? 1 : 0;
    A_color = static_cast<std::int32_t>(lee_num("Color", "8454016"));
    cmbColorF = A_color;
    const double f = lee_num("FiltrarD", "0");
    txtEqui = f < 0 ? "0.00" : S_FM(f, 2);
    chkfiltrar = lee_num("Filtrar", "0") != 0 ? 1 : 0;
    A_CancelarMDT1 = false;
}

void f_Tri_P::cmdDatosaceptar_Click() {
    // Saved as typed, without a check: a text of "-5" is stored, and A_Distac_Maxima then answers
    // 100.
    R_Grabar_un_dato_en_Win("MDT", kArea, "Distacia Maxima", std::string_view(txtDistMax));
    R_Grabar_un_dato_en_Win("MDT", kArea, "Formacion", static_cast<int>(chkTriForm));
    R_Grabar_un_dato_en_Win("MDT", kArea, "Alineacion", static_cast<int>(chkTriVerZona));
    R_Grabar_un_dato_en_Win("MDT", kArea, "Color", cmbColorF);
    R_Grabar_un_dato_en_Win("MDT", kArea, "FiltrarD", std::string_view(txtEqui));
    R_Grabar_un_dato_en_Win("MDT", kArea, "Filtrar", static_cast<int>(chkfiltrar));
    A_color = cmbColorF;
    cota_max_ = S_Val(txtCotaMax);
    cota_min_ = S_Val(txtCotaMin);
    A_Aceptar = true;
    A_CancelarMDT1 = false;
}

// Writes no settings, so the saved values stay in force after a cancel.
void f_Tri_P::bt_salir_Click() {
    A_CancelarMDT1 = true;
    A_Aceptar = false;
}

void c_Triangulos1::Parametros_Triangulacion4(double MaxZ, double MinZ, bool& Show, bool& Cancela,
                                              std::int32_t& colortri, bool* Formacion, std::int16_t* Metodo,
                                              double MinsinZ0, std::int32_t PtosT, std::int32_t PtosZ0,
                                              double* Equi) {
    try {
        f_Tri_P f;
        f.Form_Load();
        f.A_Cota_Maxima(MaxZ);
        f.A_Cota_Minima(MinZ);
        f.A_Cota_MinSin0(MinsinZ0);
        f.A_Ptos(PtosT);
        f.A_PtosZ0(PtosZ0);
        // With Show false or no window installed, the saved settings decide.
        if (Show && g_ventana) g_ventana(f);
        DistMax = f.A_Distac_Maxima();
        DistMaxR = f.A_Distac_Maxima();
        // The caller can only switch formation off: null or false wins over the setting, true lets
        // the setting decide.
        formacion_ = (Formacion && *Formacion) ? f.A_Ver_Formacion() : false;
        colortri = f.A_color;
        cancela_ = f.A_CancelarMDT1;
        if (Metodo) *Metodo = Show ? f.A_Metodo() : 0;
        // This box is not kept in the settings and starts at 0 in a fresh form, so a call without
        // a window clears the flag.
        vlm::trilat::Sin_Cota_Cero() = f.chkSinCota0;
        if (Equi) *Equi = DistMax;
        Cancela = cancela_;
        color_ = colortri;
    } catch (...) {
        const vlm::ErrorInfo e = vlm::error_de(std::current_exception());
        // The final true asks for silence: the failure goes to the log, and a box appears only
        // when "Verlos" is on.
        vlm::trilat::ErrBox("*Parametros_Triangulacion4 - Error nº " + std::string(e.numero >= 0 ? " " : "") +
                                std::to_string(e.numero) + ":" + e.descripcion,
                            "16", e.fuente, true);
    }
}
