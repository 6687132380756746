/*
 * Moves the linear-works dialog's values between the current work, the settings and a Datos_Obra,
 * and builds the axis from them. Obra_Datos_Carga fills the struct, Obra_Datos_Valida checks it,
 * Obra_Datos_Guarda stores it, and Clo_Obra_Lineal then reads the stored parameters, not the
 * struct, so storing has to come first. What ties a polyline to its work is the type code in
 * element 0 of its Ver array: -3000 minus the axis number. Obra_Calculada is cleared on storing
 * and set again once the axis is computed.
 */
#include "app/roads/alineacion/obra_datos.h"

#include "app/core/model/estado.h"
#include "app/roads/alineacion/eje.h"
#include "app/roads/alineacion/eje_planta.h"
#include "app/roads/alineacion/parametros_obra.h"
#include "app/roads/alineacion/polilinea_eje.h"
#include "common/registro.h"
#include "common/texto.h"
#include "platform/dialogs/dialogos.h"

namespace vlm::roads {

// The leading digit is the value kept in the "Tipo" setting, so kind 0 is stored there as "3".
const char* const kTipos_Acuerdo[3] = {"1 - Acuerdos máximos con Clotoides", "2 - Acuerdos máximos Circulares",
                                       "3 - Alineaciones sin acuerdos"};

namespace {

// A layer index outside the table counts as switched on, so such an axis stays in the list.
bool encendida(std::int32_t capa) {
    const auto& c = Dibujo_Actual.Cp.Capas;
    return capa < 0 || capa > c.UBound() || es_cierto(c[static_cast<std::size_t>(capa)].activa);
}

// An index out of range or an empty Ver gives 0, which is no axis code, so callers can test the
// result directly.
std::int32_t tipo_de(std::int32_t pol) {
    const auto& c = Dibujo_Actual.Cn;
    if (pol < 1 || pol > c.NoPoli || pol > c.Cn.UBound()) return 0;
    const auto& v = c.Cn[static_cast<std::size_t>(pol)].Ver;
    return v.UBound() < 0 ? 0 : v[0];
}

// Axis 1 is -3001 and axis 98 is -3098; the platform code -4001 falls outside.
bool es_obra(std::int32_t t) { return t <= -3001 && t >= -3098; }

}  // namespace

// Gaps are reused: with axes 1, 2 and 4 present it returns 3. Axes on switched-off layers still
// hold their number.
std::int32_t Eje_Numero_Libre() {
    const auto& c = Dibujo_Actual.Cn;
    for (std::int32_t n = 1; n <= 98; ++n) {
        bool usado = false;
        for (std::int32_t j = 1; j <= c.NoPoli && j <= c.Cn.UBound() && !usado; ++j) usado = tipo_de(j) == -3000 - n;
        if (!usado) return n;
    }
    return 0;
}

// Loading also touches the current work: a number outside 1..98 is set to 1 before anything is
// read.
Datos_Obra Obra_Datos_Carga(std::int32_t pol) {
    Datos_Obra d;
    auto& o = Obra_Actual();
    if (o.Numero < 1 || o.Numero > 98) Obra_Numero_Pon(1);
    Clo_Propiedades_Taludes(o);
    // A polyline coded -3005 gives 5; one that is no axis yet shows the current work's number.
    d.Numero = es_obra(tipo_de(pol)) ? -tipo_de(pol) - 3000 : o.Numero;
    d.pol = pol;
    const auto& c = Dibujo_Actual.Cn;
    for (std::int32_t j = 1; j <= c.NoPoli && j <= c.Cn.UBound(); ++j) {
        const std::int32_t t = tipo_de(j);
        if (!es_obra(t) || !encendida(c.Cn[static_cast<std::size_t>(j)].Capa)) continue;
        Entrada_Eje e;
        e.numero = -t - 3000;
        e.pol = j;
        // The end chainage from the computed axis, not from the user's point.
        e.texto = "Eje " + std::to_string(e.numero) + " ->   " + S_FM0(Eje_Calculado(j, false).PK_Final, 3) + " m";
        if (e.numero == d.Numero) e.texto += "  <Activo> ";
        d.Ejes.push_back(std::move(e));
    }
    // The curve kind: the stored one, then what the vertex codes show.
    const double guardado = S_Val(R_Lee_un_dato_en_Win("Velmora", "Clotoide", "Tipo", std::string_view("1")));
    // Stored 2 gives circular, 3 or 0 gives none, and anything else, 4 included, gives clothoids.
    d.Tipo_Acuerdo = guardado == 2 ? 2 : guardado == 3 || guardado == 0 ? 0 : 1;
    bool cerrado = false;
    const auto v = Vertices_Polilinea(pol, cerrado);
    bool radio = false, clotoide = false;
    // The two end vertices are skipped; k + 1 < size also holds for an empty list, where size - 1
    // would wrap around.
    for (std::size_t k = 1; k + 1 < v.size(); ++k) {
        const bool r = v[k].Codigo.find("R=") != std::string::npos;
        radio = radio || r;
        clotoide = clotoide || (r && v[k].Codigo.find("L=") != std::string::npos);
    }
    // One "R=" vertex overrides the stored kind, and one that also has "L=" makes the whole axis
    // clothoid. Without any, the stored kind stands.
    if (radio) d.Tipo_Acuerdo = clotoide ? 1 : 2;
    // Two vertices leave no corner to round.
    if (v.size() == 2) {
        d.Tipo_Acuerdo = 0;
        d.Curvas_Fijas = true;
    }
    const auto& p = o.P;
    d.Rotular = p.Etiq_Vert == "1" || p.Etiq_Esp == "1";
    d.Altura = p.Altura;
    d.Intervalo = p.Intervalo;
    d.PK_Origen = p.PK_Origen;
    d.Ancho_Izq = p.Ancho_Izq;
    d.Ancho_Drc = p.Ancho_Drc;
    d.Trasv_Singulares = p.Trasv_Singulares != 0;
    d.Secc_Volumenes = S_Val(R_Lee_un_dato_en_Win("Velmora", "Clotoide", "Volúmenes", std::string_view("0"))) != 0;
    d.Secc_Guitarra = S_Val(R_Lee_un_dato_en_Win("Velmora", "Clotoide", "Guitarra", std::string_view("0"))) != 0;
    d.Altura_Perfiles = S_Val(R_Lee_un_dato_en_Win("Velmora", "Seccion Tipo", "AlturaR", std::string_view("1")));
    if (!(d.Altura_Perfiles > 0)) d.Altura_Perfiles = 1;
    return d;
}

std::string Obra_Datos_Valida(const Datos_Obra& d) {
    // The build takes an interval of 1 m or less as 10 m: the window says so
    // rather than build another spacing than the one typed.
    if (!(d.Intervalo > 1)) return "Intérvalo no válido: debe ser mayor de 1 m";
    // Written as negated comparisons so that a NaN is rejected too.
    if (!(d.Ancho_Izq > 0) || !(d.Ancho_Drc > 0)) return "Los anchos de los perfiles deben ser mayores que 0";
    if (!(d.Altura > 0) || !(d.Altura_Perfiles > 0)) return "La altura de rotulación debe ser mayor que 0";
    return {};
}

void Obra_Datos_Guarda(const Datos_Obra& d) {
    auto& o = Obra_Actual();
    Obra_Numero_Pon(d.Numero);
    auto& p = o.P;
    const std::string r = d.Rotular ? "1" : "0";
    p.Etiq_Vert = p.Etiq_Esp = p.Etiq_Tras = r;
    // The special-point label height follows only when the height was changed; otherwise it keeps
    // its own value.
    if (d.Altura != p.Altura) p.Altura = p.Altura_Esp = d.Altura;
    p.Intervalo = d.Intervalo;
    p.PK_Origen = d.PK_Origen;
    p.Ancho_Izq = d.Ancho_Izq;
    p.Ancho_Drc = d.Ancho_Drc;
    p.Trasv_Singulares = d.Trasv_Singulares ? 1 : 0;
    p.Tipo_Acuerdo = d.Tipo_Acuerdo;
    Clo_Datos_Guarda(p);
    R_Grabar_un_dato_en_Win("Velmora", "Clotoide", "Tipo",
                            std::string_view(d.Tipo_Acuerdo == 0 ? "3" : d.Tipo_Acuerdo == 2 ? "2" : "1"));
    R_Grabar_un_dato_en_Win("Velmora", "Clotoide", "Trasv_pSing", std::string_view(d.Trasv_Singulares ? "1" : "0"));
    // The section sheets read these two when they draw each section.
    R_Grabar_un_dato_en_Win("Velmora", "Clotoide", "Volúmenes", std::string_view(d.Secc_Volumenes ? "1" : "0"));
    R_Grabar_un_dato_en_Win("Velmora", "Clotoide", "Guitarra", std::string_view(d.Secc_Guitarra ? "1" : "0"));
    R_Grabar_un_dato_en_Win("Velmora", "Seccion Tipo", "AlturaR", std::string_view(S_FM0(d.Altura_Perfiles, 3)));
    o.Obra_Calculada = false;
}

// The order matters: the work's number first, then the vertex codes, and the axis computed last
// from the final codes.
bool Clo_Obra_Lineal(std::int32_t pol) {
    auto& c = Dibujo_Actual.Cn;
    if (pol < 1 || pol > c.NoPoli || pol > c.Cn.UBound() || c.Cn[static_cast<std::size_t>(pol)].Ver.UBound() < 0)
        return false;
    auto& o = Obra_Actual();
    auto& t = c.Cn[static_cast<std::size_t>(pol)].Ver[0];
    // A platform's axis keeps its own code; its work takes a number no axis of the drawing carries.
    const bool plataforma = t == kEje_Plataforma;
    if (es_obra(t)) {
        Obra_Numero_Pon(-t - 3000);
    } else if (plataforma) {
        const std::int32_t n = Eje_Numero_Libre();
        // With all 98 numbers taken, a platform's work goes on as number 1 instead of stopping,
        // since its polyline carries no axis number.
        Obra_Numero_Pon(n == 0 ? 1 : n);
    } else {
        const std::int32_t n = Eje_Numero_Libre();
        if (n == 0) {
            vlm::platform::dialogos().MsgBox("No quedan números de eje libres: elimina alguna obra lineal",
                                             vlm::platform::msg::Information, "Linear Work");
            return false;
        }
        Obra_Numero_Pon(n);
        // t refers into Ver, so this marks the polyline itself: n = 5 writes -3005, and the next
        // run finds it as axis 5.
        t = -3000 - n;
    }
    Clo_Propiedades_Taludes(o);
    // Kind 4 (only from a stored setting): no special-point labels.
    if (o.P.Tipo_Acuerdo == 4) o.P.Etiq_Esp = "0";
    if (o.P.Tipo_Acuerdo == 0) {
        // No curves: only the "R="/"L=" words of the vertex codes go.
        const auto& r = c.Cn[static_cast<std::size_t>(pol)];
        auto& P = Dibujo_Actual.Pt;
        // Starts at 1 because element 0 holds the type code, not a vertex.
        for (std::int32_t k = 1; k <= std::min(r.nVer, r.Ver.UBound()); ++k) {
            const auto q = static_cast<std::size_t>(r.Ver[static_cast<std::size_t>(k)]);
            if (q <= static_cast<std::size_t>(P.Codigo.UBound())) P.Codigo[q] = Vertice_Codigo_Con(P.Codigo[q], 0, 0);
        }
    } else {
        std::int32_t p = pol;
        Clotoide_Acuerdos(p, false, false);
        // The fitting marks the polyline as the work's axis; a platform stays one.
        if (plataforma) c.Cn[static_cast<std::size_t>(pol)].Ver[0] = kEje_Plataforma;
    }
    // Catches an interval that did not pass through Obra_Datos_Valida, and stores the replacement.
    if (o.P.Intervalo <= 1) {
        o.P.Intervalo = 10;
        Clo_Datos_Guarda(o.P);
    }
    Eje_Calculado(pol, true);
    o.Obra_Calculada = true;
    return true;
}

}  // namespace vlm::roads
