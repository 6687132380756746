/*
 * Runs two property windows, one for the calculation of a platform and one for adding a survey
 * base, and hands the answers back through reference parameters. Both take the same path:
 * remembered values fill the rows, the window is shown, the rows are read back by position, and an
 * accepted answer is stored for the next time. A cancelled window stores nothing and is told to
 * the caller by a value: Equidistancia at 0 in the first, Cancelado at -1 in the second. Both
 * bodies run inside Atrapa, with informa as the reporter.
 */
#include "app/commands/entidades/propiedades_ordenes.h"

#include <cmath>

#include "app/core/model/arrastre.h"
#include "app/core/model/estado.h"
#include "app/core/util/textos_valor.h"
#include "common/errores.h"
#include "common/registro.h"
#include "common/texto.h"
#include "libs/Vlm4_prop/c_prop1.h"

namespace {

// Section names of the remembered values. Reading and storing share them, so a changed spelling
// loses what users have stored.
constexpr const char* kEsplanada = "Esplanada";
constexpr const char* kPuntos = "Puntoss";
// The light yellow, blue, red and green of the 16-colour palette.
constexpr std::int32_t kAmarilloClaro = 0xFFFF, kAzulClaro = 0xFF0000, kRojoClaro = 0xFF, kVerdeClaro = 0xFF00;

std::string lee(const char* area, const char* clave, std::string_view defecto) {
    return R_Lee_un_dato_en_Win("Velmora", area, clave, defecto);
}
// A remembered number; a text that is no number gives the default.
double lee_numero(const char* area, const char* clave, double defecto) {
    // The search for a digit tells a stored 0, which is kept, from an empty or wordy text, which
    // gives the default. A result that is not finite gives the default too.
    const std::string t = vlm::Trim(R_Lee_un_dato_en_Win("Velmora", area, clave, defecto));
    if (t.find_first_of("0123456789") == std::string::npos) return defecto;
    const double v = S_Val(t);
    return std::isfinite(v) ? v : defecto;
}
// Colours run from 0 to 16777215 (0xFFFFFF). A stored 255.4 is rounded to 255, while -1 or
// 16777216 gives the default.
std::int32_t lee_color(const char* area, const char* clave, std::int32_t defecto) {
    const double v = std::nearbyint(lee_numero(area, clave, defecto));
    return v >= 0 && v <= 16777215.0 ? static_cast<std::int32_t>(v) : defecto;
}
void graba(const char* area, const char* clave, const std::string& v) {
    R_Grabar_un_dato_en_Win("Velmora", area, clave, std::string_view(v));
}
void graba(const char* area, const char* clave, double v) { graba(area, clave, vlm::texto_de(v)); }
void graba(const char* area, const char* clave, std::int32_t v) {
    graba(area, clave, vlm::texto_de(static_cast<long long>(v)));
}

// Rows are numbered from 1 in the order of the Add calls, headings included.
std::string texto(const c_Prop1& p, std::int32_t fila) { return vlm::texto_de_variante(p.PropertyGet(fila)); }
double numero(const c_Prop1& p, std::int32_t fila) { return S_Val(texto(p, fila)); }
// An answer outside the colour range becomes 0, black, since there is no default to fall back on
// here.
std::int32_t color(const c_Prop1& p, std::int32_t fila) {
    const double v = std::nearbyint(vlm::numero_de_variante(p.PropertyGet(fila)));
    return v >= 0 && v <= 16777215.0 ? static_cast<std::int32_t>(v) : 0;
}

// A remembered slope (horizontal per vertical) as the dialog's "H/V" text;
// a slope that is none gives the default 1/1.
std::string talud_texto(double h) { return vlm::texto_de(h > 0 && std::isfinite(h) ? h : 1.0) + "/1"; }

void informa(const std::string& m, const std::string& l) { vlm::informe_errores(m, l); }

}  // namespace

// Poli and the T and P heights are only read, for display. ColContac goes both ways, and the two
// unnamed parameters are left untouched.
void Prop_Esplanada_saca(double& Equidistancia, std::int32_t& Poli, double& TalH, double& TalV,
                         std::string& CapaPlataf, std::string& CapaContac, std::int32_t& ColPlataf,
                         std::int32_t& ColContac, std::int32_t&, std::string& Modificado, std::string&,
                         double& Tmax, double& Tmin, double& Tmed, double& Pmax, double& Pmin, double& Pmed,
                         std::int32_t& ColDesmonte, std::int32_t& ColTerraplen, bool& TaludRedondo,
                         std::int32_t& NumPolis) {
    vlm::Atrapa("Prop_Esplanada_saca - Error nº ", [&] {
        const auto& d = Dibujo_Actual;
        // Thrown before an output is written, so a bad index leaves the caller's values as they
        // were.
        if (Poli < 1 || Poli > d.Cn.NoPoli) throw vlm::VbError(9, "Subscript out of range");
        const std::int32_t capa = d.Cn.Cn[static_cast<std::size_t>(Poli)].Capa;
        const std::string nombre_capa =
            capa >= 0 && capa <= d.Cp.Capas.UBound() ? d.Cp.Capas[static_cast<std::size_t>(capa)].Nombre : "";
        // A further pass happens only after a wrong slope. It starts from the remembered values
        // again, so what was typed in the refused window is not kept.
        for (;;) {
            Equidistancia = lee_numero(kEsplanada, "Distancia parcial", 10);
            // The slopes are the pair every platform command reads (horizontal
            // per vertical), shown as "H/1": the same pad gets the same slopes
            // whichever command ran first.
            std::string talud_desmonte = talud_texto(lee_numero(kEsplanada, "Talud Horiz", 1));
            // Despite its key, this is the whole fill slope, not the vertical part of the cut
            // slope: a stored 1.5 is shown as "1.5/1".
            std::string talud_terraplen = talud_texto(lee_numero(kEsplanada, "Talud Vertical", 1));
            CapaPlataf = lee(kEsplanada, "Capa Plataforma", "Plataforma");
            CapaContac = lee(kEsplanada, "Capa Contacto", "Contacto");
            // Not shown in the window: it is stored again as read, and at the end only decides
            // between "Si" and "No".
            const std::string modificado = lee(kEsplanada, "Modificado", "1");
            TaludRedondo = vlm::Trim(lee(kEsplanada, "Talud Redondo", "False")) == "True";
            ColPlataf = lee_color(kEsplanada, "ColPlataforma", kAmarilloClaro);
            ColTerraplen = lee_color(kEsplanada, "ColTerraplen", kAzulClaro);
            ColDesmonte = lee_color(kEsplanada, "ColDesmonte", kRojoClaro);
            // A colour other than 0 from the caller wins; 0 means none was given. The window has
            // no row for it, yet it is stored with the rest.
            if (ColContac == 0) ColContac = lee_color(kEsplanada, "Color Contacto1", kVerdeClaro);
            // The platform takes its polyline's layer colour, whatever is remembered.
            if (capa >= 0 && capa <= d.Cp.Capas.UBound()) ColPlataf = d.Cp.Capas[static_cast<std::size_t>(capa)].Color;
            // The polylines on any layer of that name (a name may be repeated).
            NumPolis = 0;
            // The picked polyline counts as well when its layer is in range.
            for (std::int32_t j = 1; j <= d.Cn.NoPoli; ++j) {
                const std::int32_t c = d.Cn.Cn[static_cast<std::size_t>(j)].Capa;
                if (c >= 0 && c <= d.Cp.nocap && c <= d.Cp.Capas.UBound() &&
                    d.Cp.Capas[static_cast<std::size_t>(c)].Nombre == nombre_capa)
                    ++NumPolis;
            }
            // Shows the second height in brackets, then second minus first: 100 and 102.5 give
            // 2.5, positive when the P height is above the T height.
            auto diferencia = [](double primero, double segundo) {
                return "( " + S_FM0(segundo, 2) + " ) " + S_FM0(segundo - primero, 2, 10);
            };
            c_Prop1 Prop;
            Prop.Caption = "Plataforma:";
            // This heading is row 1, which puts the equidistance at row 6, the slopes at 7 and 8
            // and the colours at 10 to 12. A row added or moved here needs the same shift in the
            // reads after Show.
            Prop.Add(p5_Encabez, "Alturas al terreno", "Pol nº" + std::to_string(Poli));
            Prop.Add(p0_Texto__, "  Cota máxima: " + S_FM0(Tmax, 2), diferencia(Tmax, Pmax));
            Prop.Add(p0_Texto__, "  Cota   media: " + S_FM0(Tmed, 2), diferencia(Tmed, Pmed));
            Prop.Add(p0_Texto__, "  Cota mínima: " + S_FM0(Tmin, 2), diferencia(Tmin, Pmin));
            Prop.Add(p5_Encabez, "Cálculo Plataforma:");
            Prop.Add(p7_ValorDc, "  Equidist. de cálculo", S_FM0(Equidistancia, 2));
            Prop.Add(p0_Texto__, "  Talud Desmonte (H/V) ", talud_desmonte);
            Prop.Add(p0_Texto__, "  Talud Terraplén  (H/V) ", talud_terraplen);
            Prop.Add(p5_Encabez, "Colores:");
            Prop.Add(p1_Colores, "  Plataforma", std::string(), 0, ColPlataf);
            Prop.Add(p1_Colores, "  Terraplen", std::string(), 0, ColTerraplen);
            Prop.Add(p1_Colores, "  Desmonte", std::string(), 0, ColDesmonte);
            Prop.Add(p5_Encabez, "Polilíneas de Rotura", nombre_capa);
            Prop.Add(p0_Texto__, "  Capa", nombre_capa);
            Prop.Add(p0_Texto__, "  Nº de Polilíneas", std::to_string(NumPolis));
            Prop.Show();
            if (Prop.Cambios && !Prop.A_Anular) {
                Equidistancia = numero(Prop, 6);
                talud_desmonte = texto(Prop, 7);
                talud_terraplen = texto(Prop, 8);
                double h = 0, v = 0;
                const double desmonte = HV(talud_desmonte, 1, h, v);
                // The fill slope is not parsed once the cut slope has failed, so HV explains one
                // mistake at a time.
                const double terraplen = desmonte == -1 ? -1 : HV(talud_terraplen, 1, h, v);
                // A wrong slope was explained by HV: the dialog again.
                if (desmonte == -1 || terraplen == -1 || desmonte == 0 || terraplen == 0) continue;
                // The 0 refused just above would divide by zero here. The inverse is the
                // horizontal per vertical form that is stored and later shown as "H/1".
                TalH = 1 / desmonte;
                TalV = 1 / terraplen;
                ColPlataf = color(Prop, 10);
                ColTerraplen = color(Prop, 11);
                ColDesmonte = color(Prop, 12);
            }
            // An answer without changes is treated like a cancelled one. The other outputs may
            // already hold remembered values by now, so the caller has to test Equidistancia
            // before using them.
            if (Prop.A_Anular || !Prop.Cambios) {
                Equidistancia = 0;
                return;
            }
            graba(kEsplanada, "Distancia parcial", Equidistancia);
            graba(kEsplanada, "Capa Plataforma", CapaPlataf);
            graba(kEsplanada, "Capa Contacto", CapaContac);
            graba(kEsplanada, "Modificado", modificado);
            graba(kEsplanada, "Talud Redondo", std::string(TaludRedondo ? "True" : "False"));
            graba(kEsplanada, "ColPlataforma", ColPlataf);
            // The platform colour is stored under two keys; this function reads back only
            // "ColPlataforma".
            graba(kEsplanada, "Color Plataforma1", ColPlataf);
            graba(kEsplanada, "ColTerraplen", ColTerraplen);
            graba(kEsplanada, "ColDesmonte", ColDesmonte);
            graba(kEsplanada, "Color Contacto1", ColContac);
            graba(kEsplanada, "Talud Horiz", TalH);
            graba(kEsplanada, "Talud Vertical", TalV);
            Modificado = modificado == "1" ? "Si" : "No";
            return;
        }
    }, informa);
}

// Cancelado is written only when the answer is refused, so the caller must clear it before the
// call. The name, code, layer and colour are overwritten before the window opens and stay so after
// a cancel; X, Y and Z change only on success.
void Bases_propiedades(std::string& Nombre, double& X, double& Y, double& Z, std::string& Codigo, std::string& Capa,
                       std::int32_t& Color, std::int32_t&, std::int16_t& Cancelado) {
    vlm::Atrapa("Bases_propiedades - Error nº ", [&] {
        // With 41 points in the drawing the name offered is "+42".
        const std::string siguiente = "+" + std::to_string(Dibujo_Actual.Pt.nPtos + 1);
        Codigo = lee(kPuntos, "Codigo", "");
        Capa = lee(kPuntos, "Capa", "BASES");
        // 255 is 0xFF, the same light red as kRojoClaro.
        Color = lee_color(kPuntos, "Color", 255);
        Nombre = siguiente;
        c_Prop1 dlg;
        dlg.Caption = "Añadir Bases";
        dlg.Add(p0_Texto__, "Nombre ", Nombre);
        dlg.Add(p7_ValorDc, "X", std::string());
        dlg.Add(p7_ValorDc, "Y", std::string());
        dlg.Add(p7_ValorDc, "Z", std::string());
        dlg.Add(p0_Texto__, "Código", std::string("Base"));
        dlg.Add(p0_Texto__, "Capa", Capa);
        dlg.Add(p1_Colores, "Color", std::string(), 0, Color);
        // A base needs its X and Y: the window refuses them empty while what
        // else was typed is still in it. An empty Z is a base without height.
        dlg.Numero_Necesario(2);
        dlg.Numero_Necesario(3);
        dlg.Show();
        if (dlg.A_Anular || !dlg.Cambios) {
            Cancelado = -1;
            return;
        }
        Nombre = texto(dlg, 1);
        // A lone "+" asks for the offered number. A name with no "+" gets one in front, so "B7"
        // becomes "+B7", and "+B7" stays as typed.
        if (Nombre == "+") Nombre = siguiente;
        else if (Nombre.find('+') == std::string::npos) Nombre = "+" + Nombre;
        // Read whole again for an answer that did not come through the window.
        const auto x = Numero_de_Campo(texto(dlg, 2), "X");
        // Y is read only if X was good, so an empty y stands for a failure of either one and the
        // single test below covers both.
        const auto y = x ? Numero_de_Campo(texto(dlg, 3), "Y") : std::nullopt;
        if (!y) {
            Cancelado = -1;
            return;
        }
        X = *x;
        Y = *y;
        Z = numero(dlg, 4);
        Codigo = texto(dlg, 5);
        Capa = texto(dlg, 6);
        Color = color(dlg, 7);
        // Stored only after X and Y have been accepted, so a refused base does not change what the
        // next window offers.
        graba(kPuntos, "Codigo", Codigo);
        graba(kPuntos, "Capa", Capa);
        graba(kPuntos, "Color", Color);
    }, informa);
}
