// The parameters of a run of cross-sections along a polyline axis, over one
// terrain model or between two, asked in a property list and remembered in
// the settings area "Transv. Terreno". Stored numbers are read with either
// separator and a text that is no number gives the default, so a setting
// written under another locale never locks the command out. Accepted values
// are checked before they reach the section loop and the sheet grid.
#include <cmath>
#include <string>

#include "common/registro.h"
#include "common/texto.h"
#include "libs/Vlm4_Perf/ajustes.h"
#include "libs/Vlm4_Perf/c_perfil1.h"
#include "libs/Vlm4_Perf/interno.h"
#include "libs/Vlm4_prop/c_prop1.h"
#include "platform/dialogs/dialogos.h"

using vlm::perf::detail::en;

namespace {

// Both section dialogs and the sheet dialog keep their values in this one area, so what is
// accepted in one of them is the starting value in the others wherever they use the same key.
constexpr const char* kArea = "Transv. Terreno";
// Bounds that keep a run and its sheets finite.
constexpr double kMaxPerfiles = 100000;     // sections along the axis
constexpr double kMaxLineasRejilla = 5000;  // vertical grid lines of one sheet

double lee(const char* clave, double por_defecto) { return vlm::perf::ajustes::lee(kArea, clave, por_defecto); }
std::int32_t lee_entero(const char* clave, std::int32_t por_defecto) {
    return vlm::perf::ajustes::lee_entero(kArea, clave, por_defecto);
}
void graba(const char* clave, double v) { vlm::perf::ajustes::graba(kArea, clave, v); }
void graba(const char* clave, std::int32_t v) { vlm::perf::ajustes::graba(kArea, clave, v); }

double real(const Variante& v) { return vlm::numero_de_variante(v); }
std::int32_t entero(const Variante& v) { return static_cast<std::int32_t>(std::nearbyint(vlm::numero_de_variante(v))); }

// What the run would do with these answers; empty when they are sound.
std::string defecto_de(const T_Perfiles& P, double Longitud) {
    // With an axis of 1000 m, an interval of 10 gives 100 sections, while 0.005 gives 200000 and
    // is refused. The test for a positive interval comes first, so the division never meets a 0,
    // and its negated form also refuses a NaN.
    if (!(P.eParcial > 0) || Longitud / P.eParcial > kMaxPerfiles)
        return "El intervalo entre perfiles debe ser mayor que 0 y dar como mucho " +
               vlm::texto_de(static_cast<long long>(kMaxPerfiles)) + " perfiles.";
    if (!(P.Izq >= 0) || !(P.Dch >= 0) || !std::isfinite(P.Izq + P.Dch))
        return "Los anchos a la izquierda y a la derecha no pueden ser negativos.";
    if (!(P.eHrot > 0) || !std::isfinite(P.eHrot)) return "La altura de rotulación debe ser mayor que 0.";
    // 0 means no grid and must skip the division. With widths of 50 and 50, a horizontal interval
    // of 0.05 gives 2000 lines and passes, while 0.01 gives 10000 and is refused. The vertical
    // interval is held to a floor of 0.01 instead of a line count.
    if (!(P.CuaH >= 0) || !(P.CuaV >= 0) || (P.CuaH > 0 && (P.Izq + P.Dch) / P.CuaH > kMaxLineasRejilla) ||
        (P.CuaV > 0 && P.CuaV < 0.01))
        return "Los intervalos de la cuadrícula deben ser 0 (sin cuadrícula) o dar como mucho " +
               vlm::texto_de(static_cast<long long>(kMaxLineasRejilla)) + " líneas.";
    return {};
}

// These colours are not handed back to the caller: they live for one dialog and leave it through
// the settings. With one terrain just inicial is used and the other three stay 0.
struct Colores_Transversal {
    std::int32_t inicial = 0, final_ = 0, terraplen = 0, desmonte = 0;
};

}  // namespace

void c_Perfil1::Prop_Transver(T_Perfiles&) {}

// Measures the axis and passes its length and number of vertices on, as the list shows both and
// the length limits the interval. The other two measurements are not used.
void c_Perfil1::Prop_Transver_2(T_Perfiles& P1, std::int32_t& Poli, double& hRotPl) {
    try {
        double superficie = 0, perimetro = 0, real3d = 0;
        Polili_Superfic_y_long1(Poli, superficie, perimetro, real3d);
        std::int32_t vertices = en(Cn, Poli).nVer;
        Prop_Transver_1(P1, hRotPl, Poli, vertices, perimetro);
    } catch (...) {
        vlm::perf::detail::informa("*Prop_Transver_2 - Error nº ");
    }
}

void c_Perfil1::Prop_Transver_2MDT(T_Perfiles& P1, std::int32_t& Poli, double& hRotPl) {
    try {
        double superficie = 0, perimetro = 0, real3d = 0;
        Polili_Superfic_y_long1(Poli, superficie, perimetro, real3d);
        std::int32_t vertices = en(Cn, Poli).nVer;
        Prop_Transver_1_2MDT(P1, hRotPl, Poli, vertices, perimetro);
    } catch (...) {
        vlm::perf::detail::informa("*Prop_Transver_2MDT - Error nº ");
    }
}

// Polilinea, Vertices and Longitud are passed on by value, so the dialog can change just P1 and
// HrotPlanta.
void c_Perfil1::Prop_Transver_1(T_Perfiles& P1, double& HrotPlanta, std::int32_t& Polilinea, std::int32_t& Vertices,
                                double& Longitud) {
    transversales(false, P1, HrotPlanta, Polilinea, Vertices, Longitud);
}

void c_Perfil1::Prop_Transver_1_2MDT(T_Perfiles& P1, double& HrotPlanta, std::int32_t& Polilinea,
                                     std::int32_t& Vertices, double& Longitud) {
    transversales(true, P1, HrotPlanta, Polilinea, Vertices, Longitud);
}

// Serves both section dialogs, with dos choosing the two-terrain one. It loads the settings into
// P1 and HrotPlanta, lets the user edit them until defecto_de finds nothing wrong, and then saves
// them. P1.eParcial gives the outcome: 0 for a cancel or a failure, otherwise above 0. Other
// members of P1 may hold edited values after a cancel.
void c_Perfil1::transversales(bool dos, T_Perfiles& P1, double& HrotPlanta, std::int32_t Polilinea,
                              std::int32_t Vertices, double Longitud) {
    try {
        // One terrain: a stored 0 reads as the default.
        auto no_cero = [dos](double v, double d) { return !dos && v == 0 ? d : v; };
        P1.eParcial = no_cero(lee("Distancia parcial", 10), 10);
        // A width of 0 can be accepted and saved in both modes, but it comes back as 0 with two
        // terrains and as 50 with one.
        P1.Izq = no_cero(lee("Ancho Izquda", 50), 50);
        P1.Dch = no_cero(lee("Ancho Decha", 50), 50);
        // Read without no_cero, because 0 is an ordinary value for the origin.
        P1.ePkOrig = lee("Pk origen poli", 0);
        P1.eHrot = no_cero(lee("Altura rotulac", 0.5), 0.5);
        P1.eINVERT = lee_entero("Invetir sentido Poli", 0);
        // This value and the next have no row in the list; they reach P1 from the settings and are
        // saved again unchanged.
        P1.ePCyEje = lee_entero("Dibujar PC y Eje", 0);
        P1.eRotNoP = lee_entero("Rotular el nº de perfil", 0);
        HrotPlanta = no_cero(lee("Altura rotulac en planta", 0.5), 0.5);
        if (!dos) P1.CuaDib = lee_entero("Dibuja Cuadricula", 0);
        P1.CuaH = lee("Cuadricula interv horiz", 10);
        P1.CuaV = lee("Cuadricula interv vertical", 5);
        Colores_Transversal c;
        if (!dos) {
            c.inicial = lee_entero("Color Terreno Inicial", 65280);
            if (c.inicial == 0) c.inicial = 65280;
            P1.CuaCol = lee_entero("Cuadricula color1", 16711680);
            if (P1.CuaCol == 0) P1.CuaCol = 16711680;
        } else {
            // Same key as with one terrain but another default, which therefore counts just until
            // one of the dialogs has saved a grid colour.
            P1.CuaCol = lee_entero("Cuadricula color1", 12632256);
            c.inicial = lee_entero("Color Terreno Inicial", 65280);
            c.final_ = lee_entero("Color Terreno Final", 65535);
            c.terraplen = lee_entero("Color Terraplen", 16776960);
            c.desmonte = lee_entero("Color Desmonte", 255);
        }
        const std::string info = Num_Texto_Perfil(Longitud, 2, 10) + " m  (" + vlm::texto_de(static_cast<long long>(Vertices)) + "v)";
        for (;;) {
            c_Prop1 Prop;
            Prop.Caption = dos ? "Perfiles transversales a dos MDT:" : "Perfiles transversales a un MDT:";
            // Row 1: headings count too, and PropertyGet below relies on these positions. Rows 1
            // to 9 are common. With one terrain the grid intervals follow at 10 and 11 and the
            // colours at 13 and 14; with two, the colours take 11 to 14 and the grid 16 to 18. A
            // new row in the common part shifts both sets.
            Prop.Add(p5_Encabez, "Eje Polilínea nº" + vlm::texto_de(static_cast<long long>(Polilinea)));
            Prop.Add(p0_Texto__, "Longitud ", info);
            Prop.Add(p7_ValorDc, "Intervalo entre perfiles", P1.eParcial);
            Prop.Add(p7_ValorDc, "Ancho a la izquierda", P1.Izq);
            Prop.Add(p7_ValorDc, "Ancho a la derecha", P1.Dch);
            Prop.Add(p7_ValorDc, "PK del origen", P1.ePkOrig);
            Prop.Add(p7_ValorDc, "H rotulac. Transvers.", P1.eHrot);
            Prop.Add(p7_ValorDc, "H rotulac. en Planta", HrotPlanta);
            Prop.Add(p4_SiNo_10, "Invertir Eje", P1.eINVERT);
            if (!dos) {
                Prop.Add(p7_ValorDc, "Cuadricula horizontal", P1.CuaH);
                Prop.Add(p7_ValorDc, "Cuadricula vertical", P1.CuaV);
                Prop.Add(p5_Encabez, "Colores");
                Prop.Add(p1_Colores, "Terreno", std::string(), 0, c.inicial);
                Prop.Add(p1_Colores, "Cuadricula", std::string(), 0, P1.CuaCol);
            } else {
                Prop.Add(p5_Encabez, "Colores");
                Prop.Add(p1_Colores, "Terreno inicial", std::string(), 0, c.inicial);
                Prop.Add(p1_Colores, "Terreno final", std::string(), 0, c.final_);
                Prop.Add(p1_Colores, "Superficie terraplen", std::string(), 0, c.terraplen);
                Prop.Add(p1_Colores, "Superficie desmonte", std::string(), 0, c.desmonte);
                Prop.Add(p5_Encabez, "Cuadrícula");
                Prop.Add(p7_ValorDc, "Intérvalo horizontal", P1.CuaH);
                Prop.Add(p7_ValorDc, "Intérvalo vertical", P1.CuaV);
                Prop.Add(p1_Colores, "Color", std::string(), 0, P1.CuaCol);
                Prop.A_GrandeS(true);
            }
            Prop.Show();
            // Edited values go straight into P1, before they are checked, so a refused answer is
            // shown again when the list is rebuilt.
            if (Prop.Cambios) {
                P1.eParcial = real(Prop.PropertyGet(3));
                P1.Izq = real(Prop.PropertyGet(4));
                P1.Dch = real(Prop.PropertyGet(5));
                P1.ePkOrig = real(Prop.PropertyGet(6));
                P1.eHrot = real(Prop.PropertyGet(7));
                HrotPlanta = real(Prop.PropertyGet(8));
                P1.eINVERT = entero(Prop.PropertyGet(9));
                if (!dos) {
                    P1.CuaH = real(Prop.PropertyGet(10));
                    P1.CuaV = real(Prop.PropertyGet(11));
                    c.inicial = entero(Prop.PropertyGet(13));
                    P1.CuaCol = entero(Prop.PropertyGet(14));
                } else {
                    c.inicial = entero(Prop.PropertyGet(11));
                    c.final_ = entero(Prop.PropertyGet(12));
                    c.terraplen = entero(Prop.PropertyGet(13));
                    c.desmonte = entero(Prop.PropertyGet(14));
                    P1.CuaH = real(Prop.PropertyGet(16));
                    P1.CuaV = real(Prop.PropertyGet(17));
                    P1.CuaCol = entero(Prop.PropertyGet(18));
                }
            }
            if (Prop.A_Anular) {
                P1.eParcial = 0;
                return;
            }
            // Runs even when nothing was edited. With two terrains a stored interval of 0 is not
            // replaced on loading, and this is where it is caught.
            const std::string defecto = defecto_de(P1, Longitud);
            if (defecto.empty()) break;
            vlm::platform::dialogos().MsgBox(defecto, vlm::platform::msg::Exclamation, Prop.Caption);
        }
        graba("Distancia parcial", P1.eParcial);
        graba("Ancho Izquda", P1.Izq);
        graba("Ancho Decha", P1.Dch);
        graba("Pk origen poli", P1.ePkOrig);
        graba("Altura rotulac", P1.eHrot);
        graba("Invetir sentido Poli", P1.eINVERT);
        graba("Dibujar PC y Eje", P1.ePCyEje);
        graba("Rotular el nº de perfil", P1.eRotNoP);
        graba("Altura rotulac en planta", HrotPlanta);
        graba("Cuadricula interv horiz", P1.CuaH);
        graba("Cuadricula interv vertical", P1.CuaV);
        graba("Cuadricula color1", P1.CuaCol);
        graba("Color Terreno Inicial", c.inicial);
        // With one terrain these three are still 0, and saving them would overwrite the colours
        // kept from a two-terrain run.
        if (dos) {
            graba("Color Terreno Final", c.final_);
            graba("Color Terraplen", c.terraplen);
            graba("Color Desmonte", c.desmonte);
        }
    } catch (...) {
        // A failure inside the dialog reads as a cancel: no run starts on
        // half-read answers.
        P1.eParcial = 0;
        vlm::perf::detail::informa("*Propiedades Perfiles transversales - Error nº ");
    }
}

// ---- The sheet settings of the cross-sections of a linear work ------------------

void c_Perfil1::Prop_Transver_Rápidos(T_Perfiles& P1, bool& Salir, bool Presenta) {
    try {
        // P1 is filled from the settings in either case; Presenta decides whether the user gets to
        // edit the values.
        P1.eHrot = lee("Altura rotulac", 0.5);
        if (P1.eHrot == 0) P1.eHrot = 0.5;
        P1.CuaH = lee("Cuadricula interv horiz", 10);
        P1.CuaV = lee("Cuadricula interv vertical", 5);
        // The ground colour has a key of its own here, apart from the one used by transversales,
        // and it is not handed back: it leaves through the settings.
        std::int32_t terreno = lee_entero("Color Terreno Inicial0", 65280);
        P1.CuaCol = lee_entero("Cuadricula color1", 16711680);
        if (P1.CuaCol == 0) P1.CuaCol = 16711680;
        // Without the dialog the stored values go out as read: the checks and the saving are
        // skipped, and Salir is left as it was.
        if (!Presenta) return;
        for (;;) {
            c_Prop1 Prop;
            Prop.Caption = "Perfiles Transversales:";
            // Row 1. The headings at 1, 3 and 6 leave the height at 2, the intervals at 4 and 5
            // and the colours at 7 and 8 for PropertyGet.
            Prop.Add(p5_Encabez, "Rotulación");
            Prop.Add(p7_ValorDc, "Altura ", P1.eHrot);
            Prop.Add(p5_Encabez, "Cuadrícula");
            Prop.Add(p7_ValorDc, "Interv. Horizontal", P1.CuaH);
            Prop.Add(p7_ValorDc, "Interv. Vertical", P1.CuaV);
            Prop.Add(p5_Encabez, "Colores");
            Prop.Add(p1_Colores, "Terreno", std::string(), 0, terreno);
            Prop.Add(p1_Colores, "Cuadrícula", std::string(), 0, P1.CuaCol);
            Prop.Show();
            if (Prop.Cambios) {
                P1.eHrot = real(Prop.PropertyGet(2));
                P1.CuaH = real(Prop.PropertyGet(4));
                P1.CuaV = real(Prop.PropertyGet(5));
                terreno = entero(Prop.PropertyGet(7));
                P1.CuaCol = entero(Prop.PropertyGet(8));
            }
            if (Prop.A_Anular) {
                // Salir is set to true here or on a failure and is not cleared, so the caller must
                // pass it in as false.
                Salir = true;
                return;
            }
            std::string defecto;
            // The grid is held to a smallest interval here instead of a number of lines: 0 passes
            // as no grid, 0.005 is refused and 0.01 is accepted.
            if (!(P1.eHrot > 0) || !std::isfinite(P1.eHrot))
                defecto = "La altura de rotulación debe ser mayor que 0.";
            else if (!(P1.CuaH == 0 || P1.CuaH >= 0.01) || !(P1.CuaV == 0 || P1.CuaV >= 0.01) ||
                     !std::isfinite(P1.CuaH + P1.CuaV))
                defecto = "Los intervalos de la cuadrícula deben ser 0 (sin cuadrícula) o de al menos 0.01.";
            if (defecto.empty()) break;
            vlm::platform::dialogos().MsgBox(defecto, vlm::platform::msg::Exclamation, Prop.Caption);
        }
        // This key and the next three are also read by transversales, so what is accepted here
        // opens its list next time.
        graba("Altura rotulac", P1.eHrot);
        graba("Cuadricula interv horiz", P1.CuaH);
        graba("Cuadricula interv vertical", P1.CuaV);
        graba("Cuadricula color1", P1.CuaCol);
        graba("Color Terreno Inicial0", terreno);
    } catch (...) {
        // A failure inside the dialog reads as a cancel.
        if (Presenta) Salir = true;
        vlm::perf::detail::informa("Prop_Transver_Rápidos - Error nº ");
    }
}
