/*
 * Shows the contour and triangulation forms as property dialogs. Instala_Ventanas registers one
 * show function per form; each builds rows from the form's fields, shows them, and then either
 * calls the form's exit handler with the fields untouched or copies the rows back and calls its
 * accept handler. Accepting comes last because the handler works on the fields just filled. Rows
 * are read back by number, so the order of the Add calls and those numbers must change together.
 */
#include "libs/Vlm4_Trilat/ui/ventanas_trilat.h"

#include <string>

#include "libs/Vlm4_Sis/filas_prop.h"
#include "libs/Vlm4_Trilat/f_curv_p.h"
#include "libs/Vlm4_Trilat/f_tri_p.h"
#include "libs/Vlm4_prop/c_prop1.h"

namespace vlm::trilat {

namespace {
// Rows of the dialog, in the order the form shows its controls.
enum Fila : std::int32_t {
    // Numbering starts at 1 and serves both PropertyGet and Filas.
    kCotaMax = 1,
    kCotaMin,
    kFinas,
    kMaestras,
    kColorF,
    kColorM,
    kRestaura,
    kFormacion,
    kSuavizar,
    kSegmentos,
};

void muestra(f_Curv_P& f) {
    c_Prop1 p;
    p.Caption = "Curvado:";
    p.Forma = "f_Curv_P";
    p.Add(p7_ValorDc, "Cota Maxima:", f.txtCotaMax, 0, 0, true, false, 3);
    p.Add(p7_ValorDc, "Cota Minima:", f.txtCotaMin, 0, 0, true, false, 3);
    p.Add(p7_ValorDc, "Curvas Finas :", f.txtequidist, 0, 0, true, false, 3);
    p.Add(p7_ValorDc, "Curvas Maestras :", f.txtMaestras, 0, 0, true, false, 3);
    p.Add(p1_Colores, "Color curvas finas:", std::string(), 0, f.cmbColorF);
    p.Add(p1_Colores, "Color curvas maestras:", std::string(), 0, f.cmbColorM);
    p.Add(p4_SiNo_10, "Restaurar colores", std::string("No"));
    p.Add(p4_SiNo_10, "Ver formacion del curvado", std::string(f.chkFormCrv ? "Si" : "No"));
    p.Add(p4_SiNo_10, "Suavizar", std::string(f.chkcurvAli ? "Si" : "No"));
    p.Add(p7_ValorDc, "Suavizado de 1 a 9 :", f.txtsegment, 0, 0, true, false, 2);
    // Taken from the rows after Add, not from the form, so that the later comparison sets shown
    // text against shown text. They are copies because Show can change the rows.
    const std::string finas = p.Filas()[kFinas].Text, maestras = p.Filas()[kMaestras].Text;
    p.Show();
    // "Cancelar", Esc and the close box all cancel.
    if (p.A_Anular || !p.Cambios) {
        f.bt_salir_Click();
        return;
    }
    auto texto = [&](std::int32_t n) { return texto_de_variante(p.PropertyGet(n)); };
    auto si = [&](std::int32_t n) { return numero_de_variante(p.PropertyGet(n)) == 1; };
    f.txtCotaMax = texto(kCotaMax);
    f.txtCotaMin = texto(kCotaMin);
    // An interval left as shown keeps the form's text: the form then keeps
    // the digits its value has beyond the three shown.
    if (p.Filas()[kFinas].Text != finas) f.txtequidist = texto(kFinas);
    if (p.Filas()[kMaestras].Text != maestras) f.txtMaestras = texto(kMaestras);
    const auto& filas = p.Filas();
    const std::int32_t cf = filas[kColorF].Color, cm = filas[kColorM].Color;
    // A colour row left alone does not touch A_ColorF.
    if (cf != f.cmbColorF) f.cmbColorF = f.A_ColorF = cf;
    if (cm != f.cmbColorM) f.cmbColorM = f.A_ColorM = cm;
    // Runs after the colour rows, so restoring overrides a colour picked in the same dialog.
    if (si(kRestaura)) f.cmdColor_Click();
    f.chkFormCrv = si(kFormacion) ? 1 : 0;
    f.chkcurvAli = si(kSuavizar) ? 1 : 0;
    // Sets txtsegment_Enabled, which the next test reads; with smoothing off the segments row is
    // ignored.
    f.chkcurvAli_Click();
    if (f.txtsegment_Enabled) {
        f.txtsegment = texto(kSegmentos);
        f.txtsegment_Change();
    }
    f.cmdDatosaceptar_Click();
}
// The triangulation parameters dialog, rows in the order of its controls.
void muestra_tri(f_Tri_P& f) {
    c_Prop1 p;
    p.Caption = "Cálculo del MDT- Triangulación:";
    p.Forma = "f_Tri_P";
    p.Add(p7_ValorDc, "Distáncia máxima de los lados:", f.txtDistMax, 0, 0, true, false, 0);
    p.Add(p1_Colores, "Color triángulos:", std::string(), 0, f.cmbColorF);
    p.Add(p0_Texto__, "Puntos a triangular en capas activas:", f.TxtPuntos, 0, 0, false, true);
    p.Add(p0_Texto__, "Cota máxima:", f.txtCotaMax, 0, 0, false, true);
    p.Add(p0_Texto__, "Cota mínima:", f.txtCotaMin, 0, 0, false, true);
    p.Add(p4_SiNo_10, f.chkSinCota0_Caption, std::string(f.chkSinCota0 ? "Si" : "No"), 0, 0, f.chkSinCota0_Enabled);
    p.Add(p4_SiNo_10, "Filtrar puntos por equidistancia", std::string(f.chkfiltrar ? "Si" : "No"));
    p.Add(p7_ValorDc, "Equidistancia", f.txtEqui, 0, 0, true, false, 2);
    p.Show();
    if (p.A_Anular || !p.Cambios) {
        f.bt_salir_Click();
        return;
    }
    // Rows 3 to 5 only inform and are not read back.
    f.txtDistMax = texto_de_variante(p.PropertyGet(1));
    f.cmbColorF = p.Filas()[2].Color;
    // When the row is disabled, the form keeps its own value.
    if (f.chkSinCota0_Enabled) f.chkSinCota0 = numero_de_variante(p.PropertyGet(6)) == 1 ? 1 : 0;
    f.chkfiltrar = numero_de_variante(p.PropertyGet(7)) == 1 ? 1 : 0;
    f.txtEqui = texto_de_variante(p.PropertyGet(8));
    f.cmdDatosaceptar_Click();
}
}  // namespace

void Instala_Ventanas() {
    Pon_Ventana_Curv_P(muestra);
    Pon_Ventana_Tri_P(muestra_tri);
}

}  // namespace vlm::trilat
