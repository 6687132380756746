// The parameters of the cut-and-fill balance of a platform, asked together
// with the platform's and the volume computation's settings (areas
// "Esplanada" and "Volumen"), checked before they are kept.
#include <cmath>
#include <string>

#include "common/numero_escrito.h"
#include "libs/Vlm4_Perf/ajustes.h"
#include "libs/Vlm4_Perf/c_perfil1.h"
#include "libs/Vlm4_Perf/interno.h"
#include "libs/Vlm4_prop/c_prop1.h"
#include "platform/dialogs/dialogos.h"

namespace {

namespace aj = vlm::perf::ajustes;
// Prop_Esplanada_Compensa and esplanada_saca share the keys of this area, so a slope, spacing or
// colour accepted in one dialog is the starting value in the other.
constexpr const char* kEsplanada = "Esplanada";
constexpr const char* kVolumen = "Volumen";

double real(const Variante& v) { return vlm::numero_de_variante(v); }
std::int32_t entero(const Variante& v) { return static_cast<std::int32_t>(std::nearbyint(vlm::numero_de_variante(v))); }

}  // namespace

// cIntentos carries the outcome: -1 for a cancel or a failure, 0 for accepted settings without
// balancing, 1 or more for accepted settings with it. Callers must look at it first, because
// cEsponj and cTolerancia may hold edited values after a cancel. The mesh step, slopes and colours
// leave through the settings.
void c_Perfil1::Prop_Esplanada_Compensa(double& cEsponj, std::int32_t& cIntentos, double& cTolerancia) {
    try {
        cEsponj = aj::lee(kEsplanada, "Esponj", 0);
        cIntentos = aj::lee_entero(kEsplanada, "Intentos", 10);
        cTolerancia = aj::lee(kEsplanada, "Tolerancia", 10);
        bool compensar = aj::lee_si_no(kVolumen, "Compensar", false);
        double intervalo = aj::lee(kVolumen, "Intervalo", 2);
        double h_rotulo = aj::lee(kVolumen, "H Rotulac", 2);
        double distancia = aj::lee(kEsplanada, "Distancia parcial", 10);
        double talud_h = aj::lee(kEsplanada, "Talud Horiz", 1);
        double talud_v = aj::lee(kEsplanada, "Talud Vertical", 1);
        const std::string capa_plataforma = aj::lee_texto(kEsplanada, "Capa Plataforma", "Plataforma");
        const std::string capa_contacto = aj::lee_texto(kEsplanada, "Capa Contacto", "Contacto");
        std::int32_t col_plataforma = aj::lee_entero(kEsplanada, "ColPlataforma", 65535);
        std::int32_t col_terraplen = aj::lee_entero(kEsplanada, "ColTerraplen", 16711680);
        std::int32_t col_desmonte = aj::lee_entero(kEsplanada, "ColDesmonte", 255);
        // The contact colour and the two layer names have no row in the list; they are read just
        // to be written back below.
        const std::int32_t col_contacto = aj::lee_entero(kEsplanada, "Color Contacto1", 65280);
        // Each pass builds a new list from the variables above, so answers refused by the checks
        // appear again for correction instead of the stored ones.
        for (;;) {
            c_Prop1 Prop;
            Prop.Caption = "Cálculo y Volumen Plataforma:";
            // Rows are numbered from 1 in the order they are added, headings included: this
            // heading is 1, the mesh step 5, the next heading 8, the colours 13 to 15. Adding or
            // moving a row means renumbering the PropertyGet and Numero_Necesario calls below.
            Prop.Add(p5_Encabez, "Cubicación");
            Prop.Add(p4_SiNo_10, "Compensar volúmenes", std::string(compensar ? "Si" : "No"));
            Prop.Add(p0_Texto__, "    Diferencia máx. (m3)", vlm::texto_de(cTolerancia));
            Prop.Add(p0_Texto__, "    Nº máx. de intentos", vlm::texto_de(static_cast<long long>(cIntentos)));
            Prop.Add(p7_ValorDc, "Paso de malla (metros)", intervalo);
            Prop.Add(p0_Texto__, "Esponjamiento en %", vlm::texto_de(cEsponj));
            Prop.Add(p7_ValorDc, "Altura rotulac. resultados", h_rotulo);
            Prop.Add(p5_Encabez, "Cálculo Plataforma:");
            Prop.Add(p7_ValorDc, "Equidist. de cálculo", distancia);
            Prop.Add(p7_ValorDc, "Talud en desmonte  1/", talud_h);
            Prop.Add(p7_ValorDc, "Talud en terraplén    1/", talud_v);
            Prop.Add(p5_Encabez, "Colores:");
            Prop.Add(p1_Colores, "Plataforma", std::string(), 0, col_plataforma);
            Prop.Add(p1_Colores, "Desmonte", std::string(), 0, col_desmonte);
            Prop.Add(p1_Colores, "Terraplen", std::string(), 0, col_terraplen);
            // These are the three numbers offered as plain text rows, and the same three that go
            // through lee below instead of real.
            for (std::int32_t f : {3, 4, 6}) Prop.Numero_Necesario(f);
            Prop.Show();
            std::string no_numero;
            // Without changes the variables stay as they were, and the checks below still run on
            // them, so an unusable stored value is caught too.
            if (Prop.Cambios) {
                compensar = entero(Prop.PropertyGet(2)) == 1;
                // The typed rows read whole, with either separator; one that is
                // no number keeps its value and the list opens again, naming it.
                auto lee = [&](int fila, const char* nombre, double& v) {
                    const std::string t = vlm::texto_de_variante(Prop.PropertyGet(fila));
                    // Just the first unreadable row is reported, while the others are still read:
                    // with bad text in rows 3 and 6 and 20 in row 4, the message names row 3 and
                    // the 20 is kept.
                    if (const auto n = vlm::Numero_Escrito(t)) v = *n;
                    else if (no_numero.empty()) no_numero = vlm::Aviso_No_Numero(t, nombre);
                };
                double intentos = cIntentos;
                lee(3, "Diferencia máx. (m3)", cTolerancia);
                lee(4, "Nº máx. de intentos", intentos);
                // Limits the count before the cast, since a double outside the range of
                // std::int32_t has no defined conversion. 5000000000 becomes 1000000, and -7
                // becomes -1, which is refused below when balancing is on.
                cIntentos = static_cast<std::int32_t>(std::clamp(std::nearbyint(intentos), -1.0, 1.0e6));
                intervalo = real(Prop.PropertyGet(5));
                lee(6, "Esponjamiento en %", cEsponj);
                h_rotulo = real(Prop.PropertyGet(7));
                distancia = real(Prop.PropertyGet(9));
                talud_h = real(Prop.PropertyGet(10));
                talud_v = real(Prop.PropertyGet(11));
                col_plataforma = entero(Prop.PropertyGet(13));
                col_desmonte = entero(Prop.PropertyGet(14));
                col_terraplen = entero(Prop.PropertyGet(15));
            }
            // Tested before the checks, so a wrong entry cannot keep the user from leaving, and
            // before the saving, so a cancel stores nothing.
            if (Prop.A_Anular) {
                cIntentos = -1;
                return;
            }
            std::string defecto = no_numero;
            // An unreadable number comes first: the empty branch keeps its message and skips the
            // other checks, which would judge the earlier value of that row. The comparisons below
            // are negated because a NaN fails every ordered comparison: !(x >= 0.01) refuses it,
            // where x < 0.01 would let it through.
            if (!defecto.empty()) {
            } else if (!(intervalo >= 0.01) || !(distancia >= 0.01) || !std::isfinite(intervalo + distancia))
                defecto = "El paso de malla y la equidistancia de cálculo deben ser de al menos 0.01 m.";
            else if (!(talud_h > 0) || !(talud_v > 0) || !std::isfinite(talud_h + talud_v))
                defecto = "Los taludes deben ser mayores que 0.";
            else if (compensar && (cIntentos < 1 || !(cTolerancia > 0)))
                defecto = "Para compensar volúmenes hacen falta al menos 1 intento y una diferencia mayor que 0.";
            else if (!(cEsponj >= 0) || !(h_rotulo > 0))
                defecto = "El esponjamiento no puede ser negativo y la altura de rotulación debe ser mayor que 0.";
            if (defecto.empty()) break;
            vlm::platform::dialogos().MsgBox(defecto, vlm::platform::msg::Exclamation, Prop.Caption);
        }
        aj::graba(kEsplanada, "Esponj", cEsponj);
        // With balancing off the count is not checked, so a 0 or -1 can be stored here; it is
        // refused in a later run once balancing is turned on.
        aj::graba(kEsplanada, "Intentos", cIntentos);
        aj::graba(kEsplanada, "Tolerancia", cTolerancia);
        aj::graba(kEsplanada, "Capa Plataforma", capa_plataforma);
        aj::graba(kEsplanada, "Capa Contacto", capa_contacto);
        aj::graba(kEsplanada, "Color Plataforma1", col_plataforma);
        aj::graba(kEsplanada, "Color Contacto1", col_contacto);
        aj::graba(kEsplanada, "Distancia parcial", distancia);
        aj::graba(kEsplanada, "Talud Horiz", talud_h);
        aj::graba(kEsplanada, "Talud Vertical", talud_v);
        aj::graba(kVolumen, "Compensar", compensar);
        aj::graba(kVolumen, "H Rotulac", h_rotulo);
        aj::graba(kVolumen, "Intervalo", intervalo);
        aj::graba(kEsplanada, "ColPlataforma", col_plataforma);
        aj::graba(kEsplanada, "ColTerraplen", col_terraplen);
        aj::graba(kEsplanada, "ColDesmonte", col_desmonte);
        // Must stay after the saving: with 10 attempts and balancing off, the settings keep 10 for
        // the next time while the caller gets 0.
        if (!compensar) cIntentos = 0;
    } catch (...) {
        // A failure inside the dialog reads as a cancel.
        cIntentos = -1;
        vlm::perf::detail::informa("*Prop_Esplanada_saca - Error nº ");
    }
}

// ---- The platform's own dialog, with the heights under its outline ------------------

void c_Perfil1::Prop_Esplanada(double&, std::int32_t&, double&, double&) {}

void c_Perfil1::Prop_Esplanada1(double&, std::int32_t&, double&, double&, std::string&, std::string&, std::int32_t&,
                                std::int32_t&, std::string&, std::string&, std::string&) {}

// Takes the heights from the polyline's own vertices; Ver is counted from 1 and holds positions in
// z. Each vertex weighs the same in the mean, whatever the length of its sides: heights 10, 12 and
// 17 give a minimum of 10, a maximum of 17 and a mean of 39 / 3 = 13.
void c_Perfil1::Perfil_Pol_cotas_M(std::int32_t Poli, double& Pmin, double& Pmax, double& Pmed) {
    try {
        const udt_Conexion& p = vlm::perf::detail::en(Cn, Poli);
        const std::int32_t n = p.nVer;
        // The first vertex seeds all three results, so the loop starts at 2 and the polyline needs
        // at least one vertex.
        const double z1 = vlm::perf::detail::en(z, vlm::perf::detail::en(p.Ver, 1));
        Pmin = Pmax = z1;
        double suma = z1;
        for (std::int32_t i = 2; i <= n; ++i) {
            const double h = vlm::perf::detail::en(z, vlm::perf::detail::en(p.Ver, i));
            if (h > Pmax) Pmax = h;
            if (h < Pmin) Pmin = h;
            suma += h;
        }
        Pmed = suma / n;
    } catch (...) {
        vlm::perf::detail::informa("*Perfil_Pol_cotas_M - Error nº ");
    }
}

// Collects two sets of heights for the outline and lets esplanada_saca ask for the rest. Intervalo
// tells how it ended: 0 for a zero area or a cancel, -1 for accepted settings when both sets
// agree, otherwise the accepted spacing. cMod is filled even after a cancel, so it is no sign of
// acceptance.
void c_Perfil1::Prop_Esplanada2(double& Intervalo, std::int32_t& Poli, double& TalH, double& TalV,
                                std::string& CapaPlataf, std::string& CapaContac, std::int32_t& ColPlataf,
                                std::int32_t& ColContac, std::int32_t& ColDesmonte, std::int32_t& ColTerraplen,
                                std::string&, std::string& iMod, std::string& cMod) {
    try {
        double superficie = 0, plana = 0, real3d = 0;
        Polili_Superfic_y_long1(Poli, superficie, plana, real3d);
        if (superficie == 0) {
            Intervalo = 0;
            return;
        }
        double Tmax = 0, Tmin = 0, Tmed = 0, Pmin = 0, Pmax = 0, Pmed = 0;
        Perfil_Pol_cotas(Poli, Tmax, Tmin, Tmed);
        Perfil_Pol_cotas_M(Poli, Pmin, Pmax, Pmed);
        vlm::perf::detail::en(Cn, Poli);
        esplanada_saca(Intervalo, Poli, TalH, TalV, CapaPlataf, CapaContac, ColPlataf, ColContac, iMod, Tmax, Tmin,
                       Tmed, Pmin, Pmax, Pmed, ColDesmonte, ColTerraplen);
        cMod = Num_Texto_Perfil(Pmed, 3, 0);
    } catch (...) {
        vlm::perf::detail::informa("*Prop_Esplanada2 - Error nº ");
    }
}

// Loads the settings into the caller's variables and edits them there, so after a cancel they may
// hold edited values; Intervalo, then 0, is the one to test.
void c_Perfil1::esplanada_saca(double& Intervalo, std::int32_t Poli, double& TalH, double& TalV,
                               std::string& CapaPlataf, std::string& CapaContac, std::int32_t& ColPlataf,
                               std::int32_t& ColContac, std::string& iMod, double Tmax, double Tmin, double Tmed,
                               double Pmin, double Pmax, double Pmed, std::int32_t& ColDesmonte,
                               std::int32_t& ColTerraplen) {
    try {
        Intervalo = aj::lee(kEsplanada, "Distancia parcial", 10);
        TalH = aj::lee(kEsplanada, "Talud Horiz", 1);
        TalV = aj::lee(kEsplanada, "Talud Vertical", 1);
        CapaPlataf = aj::lee_texto(kEsplanada, "Capa Plataforma", "Plataforma");
        CapaContac = aj::lee_texto(kEsplanada, "Capa Contacto", "Contacto");
        iMod = aj::lee_texto(kEsplanada, "Modificado", "1");
        ColPlataf = aj::lee_entero(kEsplanada, "ColPlataforma", 65535);
        ColTerraplen = aj::lee_entero(kEsplanada, "ColTerraplen", 16711680);
        ColDesmonte = aj::lee_entero(kEsplanada, "ColDesmonte", 255);
        // A contact colour other than 0 passed by the caller wins over the stored one, and is then
        // what gets saved.
        if (ColContac == 0) ColContac = aj::lee_entero(kEsplanada, "Color Contacto1", 65280);
        // Builds one row from a height t and its counterpart p: the label with t, then p in
        // brackets and the difference p - t. With t = 100 and p = 103 the difference is 3.
        auto fila = [](const char* etiqueta, double t, double p) {
            return std::pair{etiqueta + Num_Texto_Perfil(t, 2, 0),
                             "( " + Num_Texto_Perfil(p, 2, 0) + " ) " + Num_Texto_Perfil(p - t, 2, 10)};
        };
        const auto f2 = fila("  Cota máxima: ", Tmax, Pmin);
        const auto f3 = fila("  Cota   media: ", Tmed, Pmed);
        const auto f4 = fila("  Cota mínima: ", Tmin, Pmax);
        for (;;) {
            c_Prop1 Prop;
            Prop.Caption = "Plataforma:";
            // Row 1 of the list. The heights in rows 2 to 4 are shown but not read back; the
            // headings at 5 and 9 put the editable values at 6 to 8 and the colours at 10 to 12.
            Prop.Add(p5_Encabez, "Alturas al terreno", "Pol nº" + vlm::texto_de(static_cast<long long>(Poli)));
            Prop.Add(p0_Texto__, f2.first, f2.second);
            Prop.Add(p0_Texto__, f3.first, f3.second);
            Prop.Add(p0_Texto__, f4.first, f4.second);
            Prop.Add(p5_Encabez, "Cálculo Plataforma:");
            Prop.Add(p7_ValorDc, "  Equidist. de cálculo", Intervalo);
            Prop.Add(p7_ValorDc, "  Talud en desmonte  1/", TalH);
            Prop.Add(p7_ValorDc, "  Talud en terraplén    1/", TalV);
            Prop.Add(p5_Encabez, "Colores:");
            Prop.Add(p1_Colores, "  Plataforma", std::string(), 0, ColPlataf);
            Prop.Add(p1_Colores, "  Desmonte", std::string(), 0, ColDesmonte);
            Prop.Add(p1_Colores, "  Terraplen", std::string(), 0, ColTerraplen);
            Prop.Show();
            if (Prop.Cambios) {
                Intervalo = real(Prop.PropertyGet(6));
                TalH = real(Prop.PropertyGet(7));
                TalV = real(Prop.PropertyGet(8));
                ColPlataf = entero(Prop.PropertyGet(10));
                ColDesmonte = entero(Prop.PropertyGet(11));
                ColTerraplen = entero(Prop.PropertyGet(12));
            }
            if (Prop.A_Anular) {
                Intervalo = 0;
                return;
            }
            std::string defecto;
            if (!(Intervalo >= 0.01) || !std::isfinite(Intervalo))
                defecto = "La equidistancia de cálculo debe ser de al menos 0.01 m.";
            else if (!(TalH > 0) || !(TalV > 0) || !std::isfinite(TalH + TalV))
                defecto = "Los taludes deben ser mayores que 0.";
            if (defecto.empty()) break;
            vlm::platform::dialogos().MsgBox(defecto, vlm::platform::msg::Exclamation, Prop.Caption);
        }
        aj::graba(kEsplanada, "Capa Plataforma", CapaPlataf);
        aj::graba(kEsplanada, "Capa Contacto", CapaContac);
        aj::graba(kEsplanada, "Color Plataforma1", ColPlataf);
        aj::graba(kEsplanada, "Color Contacto1", ColContac);
        aj::graba(kEsplanada, "Distancia parcial", Intervalo);
        aj::graba(kEsplanada, "Talud Horiz", TalH);
        aj::graba(kEsplanada, "Talud Vertical", TalV);
        // Saved in its stored form, before the change to "Si" or "No" below. Saving it afterwards
        // would make the next run read "Si", which is not "1", and return "No".
        aj::graba(kEsplanada, "Modificado", iMod);
        aj::graba(kEsplanada, "ColPlataforma", ColPlataf);
        aj::graba(kEsplanada, "ColTerraplen", ColTerraplen);
        aj::graba(kEsplanada, "ColDesmonte", ColDesmonte);
        // Replaces the spacing after it has been saved, so the -1 does not reach the settings. The
        // heights are compared exactly, with no tolerance.
        if (Pmed == Tmed && Pmax == Tmin && Pmin == Tmax) Intervalo = -1;
        iMod = iMod == "1" ? "Si" : "No";
    } catch (...) {
        // A failure inside the dialog reads as a cancel.
        Intervalo = 0;
        vlm::perf::detail::informa("*Prop_Esplanada_saca - Error nº ");
    }
}
