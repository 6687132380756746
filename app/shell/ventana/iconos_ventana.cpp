/*
 * Holds the fixed tables behind the icon buttons as pure functions of an index and some
 * measurements, with no widget touched. One table turns a click into an action and a command text;
 * another sorts the same indices into frame groups, from which the help panel's place is worked
 * out. The wheel's step through the menu groups stands apart from both.
 */
#include "app/shell/ventana/iconos_ventana.h"

#include <algorithm>
#include <initializer_list>


namespace vlm::ventana {

namespace {
bool en(int i, std::initializer_list<int> l) { return std::find(l.begin(), l.end(), i) != l.end(); }
bool entre(int i, int a, int b) { return i >= a && i <= b; }
}  // namespace

// The first match wins. Index 41 sends its tooltip as the command, index 5 its info or, when that
// is empty, its tooltip.
Ruta_Ico2 Ico2_Ruta(int i, const std::string& tooltip, const std::string& info) {
    if (i == 40) return {Accion_Ico2::Propiedades_Rapidas, {}};
    if (i == 63) return {Accion_Ico2::Fija_Conmuta, {}};
    if (en(i, {38, 41, 42, 43, 44, 77, 78, 79, 91})) return {Accion_Ico2::Orden, tooltip};
    // The side panel's icons carry their click code; their tooltips say
    // what they do.
    if (entre(i, 1, 35) || en(i, {65, 72, 83, 90})) return {Accion_Ico2::Lateral_Orden, info.empty() ? tooltip : info};
    // These two carry their own numbers whatever their tooltips say.
    if (i == 52) return {Accion_Ico2::Orden, "7120"};
    if (i == 60) return {Accion_Ico2::Orden, "1850"};
    // Any other index sends its info even when it is empty.
    return {Accion_Ico2::Orden, info};
}

// Independent of the click table: 72 is a side panel command there, yet its help belongs to
// Frame3.
Grupo_Ayuda Ico2_Grupo(int i) {
    if (i == 0 || entre(i, 7, 23) || i == 43 || i == 64) return Grupo_Ayuda::Entidades;
    if (entre(i, 1, 6) || entre(i, 24, 35) || en(i, {65, 74, 83})) return Grupo_Ayuda::Filas;
    if (en(i, {36, 37, 47, 48})) return Grupo_Ayuda::Capas;
    if (i == 95) return Grupo_Ayuda::Arbol;
    if (en(i, {38, 41, 42, 44, 46, 52, 53, 60, 70, 78, 79})) return Grupo_Ayuda::FraBot;
    if (en(i, {49, 50})) return Grupo_Ayuda::Frame2_1;
    if (i == 40 || entre(i, 55, 59) || en(i, {66, 77, 84})) return Grupo_Ayuda::fraSt0;
    if (en(i, {54, 61, 72, 91})) return Grupo_Ayuda::Frame3;
    if (en(i, {63, 69})) return Grupo_Ayuda::Otro;
    return Grupo_Ayuda::Ninguno;
}

Lugar Ico2_Lugar_Ayuda(int i, const Marcos_Ico2& m) {
    // Leaves 400 twips between the help panel and the side panel: with the side panel at 12000 and
    // a width of 3000, left is 8600.
    const double lateral = m.fraLateral_left - m.Fratool_W - 400;
    const double bajo_barra = m.CooBarH1_daz + m.CooBarH1_alto;
    const double sobre_estado = m.coolStatus_daz - 250 - m.Fratool_H;
    switch (Ico2_Grupo(i)) {
    case Grupo_Ayuda::Entidades: return {lateral, m.boton_daz + m.fraLateral_daz + m.FraEnti_daz - 50};
    case Grupo_Ayuda::Filas: {
        double daz = m.boton_daz + m.fraLateral_daz + m.FraEnti_daz + m.Fra1_2_daz - 50;
        // A panel that would run past the status strip is pulled up to end 200 twips above it:
        // strip 9000, height 2000 and place 7500 give 6800.
        if (daz + m.Fratool_H > m.coolStatus_daz) daz = m.coolStatus_daz - m.Fratool_H - 200;
        return {lateral, daz};
    }
    case Grupo_Ayuda::Capas: return {lateral, m.boton_daz + m.fraLateral_daz + m.FraCapas_daz - 50};
    case Grupo_Ayuda::Arbol: return {lateral, m.boton_daz + m.fraLateral_daz + m.FraArbol_daz - 50};
    case Grupo_Ayuda::FraBot: return {m.boton_left + m.FraBot_left, bajo_barra - 390};
    case Grupo_Ayuda::Frame2_1: return {m.boton_left + m.Frame2_1_left, bajo_barra + 50};
    case Grupo_Ayuda::fraSt0: return {m.boton_left + m.fraSt0_left + 50, sobre_estado};
    case Grupo_Ayuda::Frame3: return {m.boton_left + m.Frame3_left + 50, sobre_estado};
    case Grupo_Ayuda::Otro: return {m.Fratool_left + 900, bajo_barra + 300};
    case Grupo_Ayuda::Ninguno: break;
    }
    return {m.Fratool_left, m.Fratool_daz};
}

std::int16_t Grupo_Rueda(std::int16_t actual, int delta) {
    // A group outside 1 to 15 counts as 5 before the step, so 0 with a positive delta gives 4.
    int g = actual < 1 || actual > 15 ? 5 : actual;
    if (delta > 0) g = g <= 1 ? 15 : g - 1;
    else if (delta < 0) g = g >= 15 ? 1 : g + 1;
    return static_cast<std::int16_t>(g);
}

}  // namespace vlm::ventana
