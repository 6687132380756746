// Panels of the parcel division: into equal parts and into parcels of a
// given area. Both share their remembered settings (section "Velmora
// Parcela").
#include "libs/Vlm4_Printer/c_print.h"
#include "libs/Vlm4_Printer/paneles_comun.h"
#include "libs/Vlm4_prop/c_prop1.h"

using namespace vlm::paneles;
using m_comunes::Entero;
using m_comunes::Val;

namespace {

// Asks for the settings of a parcel division in two panels that differ in their first rows and
// share the others. Each panel loads its own figures and then the shared ones, adds its first
// rows, lets Comunes add the shared rows and finishes with the height and the decimals. After an
// acceptance the answers are read by row number, corrected where out of range, and stored as the
// next presets. A cancelled panel stores nothing.
constexpr const char* kArea = "Parcela";

// Holds references to the caller's parameters, so whatever its methods assign is at once the
// panel's result. It must not outlive the call that built it. The braces fill the members in this
// order, and several neighbours share a type, so swapping Izq and Parall would still compile.
struct Comunes {
    std::int32_t& Izq;
    std::int32_t& Parall;
    double& Alt;
    std::int32_t& Alin;
    std::string& Capa;
    std::int32_t& Color;
    std::string& Codigo;
    std::int32_t& Dec;

    // Replaces whatever the caller passed in these eight parameters with the remembered settings
    // or their defaults, so incoming values are not used as presets.
    void lee_ajustes() {
        paso([&] { Parall = Entero(lee(kArea, "Metodo", std::int32_t(1))); });
        paso([&] { Izq = Entero(lee(kArea, "Orden", std::int32_t(1))); });
        paso([&] { Codigo = vlm::texto_de_variante(lee(kArea, "Codigo1", std::string("INST"))); });
        paso([&] { Capa = vlm::texto_de_variante(lee(kArea, "Capa", std::string("Parcelas"))); });
        paso([&] { Color = Entero(lee(kArea, "Color", std::int32_t(255))); });
        paso([&] { Alin = Entero(lee(kArea, "Alineación", std::int32_t(2))); });
        paso([&] { Alt = Val(lee(kArea, "Altura", std::int32_t(1))); });
        paso([&] { Dec = Entero(Variante(Val(lee(kArea, "Decimales", std::int32_t(2))))); });
    }

    // The rows from "Método" on.
    void filas(c_Prop1& p) {
        // Add returns the row number, which the items need because the lists sit at different rows
        // in the two panels.
        const std::int32_t m = p.Add(p3_ListaPs, "Método");
        p.AddItem(m, "Paralela ");
        p.AddItem(m, "Perpendicular");
        p.DefaultItem(m, Parall);
        const std::int32_t o = p.Add(p3_ListaPs, "Orden");
        p.AddItem(o, "De Izquierda a Dcha");
        p.AddItem(o, "De Dcha a Izquierda");
        p.DefaultItem(o, Izq);
        p.Add(p0_Texto__, "Código puntos calculados", Codigo);
        p.Add(p0_Texto__, "Capa", Capa);
        p.Add(p1_Colores, "Color", std::string(), 0, Color);
        p.Add(p5_Encabez, "Rotulación:");
        const std::int32_t a = p.Add(p3_ListaPs, "Orientación");
        p.AddItem(a, "Horizontal");
        p.AddItem(a, "Alineada");
        p.DefaultItem(a, Alin);
    }

    // Answers of the shared rows; `m` is the row number of "Método".
    void respuestas(const c_Prop1& p, std::int32_t m) {
        // Offsets follow filas: m + 5 is the heading and is skipped, while m + 7 and m + 8 are the
        // height and decimals that each panel adds itself right after filas. With m = 3 the height
        // is row 10 and the decimals row 11.
        paso([&] { Parall = Entero(p.PropertyGet(m)); });
        paso([&] { Izq = Entero(p.PropertyGet(m + 1)); });
        paso([&] { Codigo = vlm::texto_de_variante(p.PropertyGet(m + 2)); });
        paso([&] { Capa = vlm::texto_de_variante(p.PropertyGet(m + 3)); });
        paso([&] { Color = Entero(p.PropertyGet(m + 4)); });
        paso([&] { Alin = Entero(p.PropertyGet(m + 6)); });
        paso([&] { Alt = Val(p.PropertyGet(m + 7)); });
        paso([&] { Dec = Entero(Variante(Val(p.PropertyGet(m + 8)))); });
        // Written as a negated test so that a NaN also becomes 1, along with zero and negative
        // heights.
        if (!(Alt > 0)) Alt = 1;
        // Negative counts become 0, so -2 is stored and returned as 0 decimals.
        if (Dec < 1) Dec = 0;
    }

    // The names must match those in lee_ajustes, or a setting would be stored but never come back.
    void graba_ajustes() {
        paso([&] { graba(kArea, "Metodo", Parall); });
        paso([&] { graba(kArea, "Orden", Izq); });
        paso([&] { graba(kArea, "Codigo1", Codigo); });
        paso([&] { graba(kArea, "Capa", Capa); });
        paso([&] { graba(kArea, "Color", Color); });
        paso([&] { graba(kArea, "Alineación", Alin); });
        paso([&] { graba(kArea, "Altura", Alt); });
        paso([&] { graba(kArea, "Decimales", Dec); });
    }
};

}  // namespace

// Division into equal parts. SS is only displayed, and the unnamed parameters are not used. The
// result is Nparc plus the shared settings; Anular is set on cancel and otherwise left alone.
void c_Print::Parcela_propiedades_Div(double& SS, std::int32_t&, std::int32_t& Izq, std::int32_t& Parall, double&,
                                      std::int32_t& Nparc, double&, double& Alt, std::int32_t& Alin,
                                      std::string& Capa, std::int32_t& Color, bool& Anular, std::string& Codigo,
                                      std::int32_t& Dec) {
    Comunes c{Izq, Parall, Alt, Alin, Capa, Color, Codigo, Dec};
    paso([&] { Nparc = Entero(lee(kArea, "Partes", std::int32_t(2))); });
    c.lee_ajustes();
    c_Prop1 p;
    paso([&] {
        p.Caption = "Parcelación en partes iguales";
        p.Add(p0_Texto__, "Superficie total", S_FM0(SS, 3) + " m2");
        p.Add(p6_EnteroP, "Nº de partes:", Nparc);
        c.filas(p);
        p.Add(p7_ValorDc, "Altura", Alt);
        p.Add(p6_EnteroP, "Decimales", Dec);
        p.Show();
    });
    if (p.A_Anular) {
        Anular = true;
        return;
    }
    // Closing without changes is not a cancel: the loaded presets stand as the result and nothing
    // is stored.
    if (!p.Cambios) return;
    // Starts from the preset, so the count keeps its value if the answer is not assigned.
    std::int32_t partes = Nparc;
    paso([&] { partes = Entero(Variante(Val(p.PropertyGet(2)))); });
    // The count goes on as typed: one part sets up the parcel layer and
    // divides nothing, none or fewer is refused by the division with its
    // error report. Only a count that divides is remembered as the next
    // preset.
    Nparc = partes;
    c.respuestas(p, 3);
    // A typed 1 is stored as well; 0 or a negative count goes to the caller but leaves the earlier
    // "Partes" in place.
    if (Nparc >= 1) paso([&] { graba(kArea, "Partes", Nparc); });
    c.graba_ajustes();
}

// Division into Nparc parcels of Parc square metres. It differs from the equal-parts panel in
// checking both figures itself and turning unusable ones into a cancel.
void c_Print::Parcela_propiedades_m2(double& SS, std::int32_t&, std::int32_t& Izq, std::int32_t& Parall,
                                     double& Parc, std::int32_t& Nparc, double&, double& Alt, std::int32_t& Alin,
                                     std::string& Capa, std::int32_t& Color, bool& Anular, std::string& Codigo,
                                     std::int32_t& Dec) {
    Comunes c{Izq, Parall, Alt, Alin, Capa, Color, Codigo, Dec};
    // The default area is 0, so without a stored area the user has to type one.
    paso([&] { Parc = Val(lee(kArea, "Parcela", std::int32_t(0))); });
    paso([&] { Nparc = Entero(Variante(Val(lee(kArea, "Cantidad", std::int32_t(1))))); });
    c.lee_ajustes();
    c_Prop1 p;
    paso([&] {
        p.Caption = "Parcelación por m2";
        p.Add(p0_Texto__, "Superficie total", S_FM0(SS, 3) + " m2");
        p.Add(p7_ValorDc, "Pacelas de (m2)", Parc);
        p.Add(p6_EnteroP, "Cantidad", Nparc);
        c.filas(p);
        p.Add(p7_ValorDc, "Altura", Alt);
        p.Add(p6_EnteroP, "Decimales superf.", Dec);
        p.Show();
    });
    if (p.A_Anular) {
        Anular = true;
        return;
    }
    if (p.Cambios) {
        paso([&] { Parc = Val(p.PropertyGet(2)); });
        paso([&] { Nparc = Entero(p.PropertyGet(3)); });
        // Checked before anything is stored: an area of 500 with a quantity of 0 sets Anular and
        // leaves all the remembered settings untouched.
        if (!(Parc > 0) || Nparc < 1) {
            Anular = true;
            return;
        }
        // One more row than in the other panel precedes "Método", so the shared rows start at 4.
        c.respuestas(p, 4);
        paso([&] { graba(kArea, "Cantidad", Nparc); });
        paso([&] { graba(kArea, "Parcela", Parc); });
        c.graba_ajustes();
    }
    // Matters for a panel closed without changes: the presets were not checked above, and an area
    // of 0 must not reach the division.
    if (!(Parc > 0) || Nparc < 1) Anular = true;
}
