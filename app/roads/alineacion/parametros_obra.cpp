/*
 * Holds the one T_Obra of the current linear work and moves its parameters between memory, the
 * project's DATOS1 record and the "Clotoide" section of the settings. Clo_Propiedades_Taludes
 * loads them, preferring the record when it holds saved values, and ends by correcting what is out
 * of range. Clo_Datos_Guarda writes to both places, using the same record slots and setting keys
 * as the load, so the two functions have to change together. The work's number belongs to
 * Estado_Proyecto, and Obra_Actual copies it into the object on each call.
 */
#include "app/roads/alineacion/parametros_obra.h"

#include <cmath>

#include "app/core/model/clases.h"
#include "app/core/model/estado.h"
#include "app/core/model/interaccion.h"
#include "app/project/proyecto.h"
#include "common/registro.h"
#include "common/texto.h"

namespace vlm::roads {

namespace {

constexpr const char* kSeccion = "Clotoide";

T_Obra& obra() {
    static T_Obra o;
    return o;
}

// The project data record, when the project has one.
u_Velmora1* datos1() {
    for (std::int32_t j = 1; j <= Dibujos.N && j <= Dibujos.D.UBound(); ++j)
        if (Dibujos.D[static_cast<std::size_t>(j)].CLASE == "DATOS1") return &Dibujos.D[static_cast<std::size_t>(j)];
    return nullptr;
}

double lee(const char* clave, double defecto) {
    const std::string t = Trim(R_Lee_un_dato_en_Win("Velmora", kSeccion, clave, S_FM0(defecto, 6)));
    // A setting stored as blank text counts as absent and gives the default, not zero.
    return t.empty() ? defecto : S_Val(t);
}
std::string lee_si_no(const char* clave) {
    // A missing entry is read as "1", so these options are on until saved otherwise. A stored
    // value other than 1, such as 2, turns the option off.
    const std::string t = Trim(R_Lee_un_dato_en_Win("Velmora", kSeccion, clave, std::string_view("1")));
    return S_Val(t) == 1 ? "1" : "0";
}
// Rounds to the nearest whole number instead of cutting off, because the record keeps colours as
// doubles: 254.6 becomes 255.
std::int32_t color(double v) { return static_cast<std::int32_t>(std::lround(v)); }
// Only exactly 1 means yes; a -1 gives "0".
std::string si_no(double v) { return v == 1 ? "1" : "0"; }

void graba(const char* clave, double v) { R_Grabar_un_dato_en_Win("Velmora", kSeccion, clave, v); }
void graba(const char* clave, const std::string& v) {
    R_Grabar_un_dato_en_Win("Velmora", kSeccion, clave, std::string_view(v));
}

// The tests are written as negations so that a NaN, which fails every comparison, is replaced as
// well. The widths become 20 here, while a missing setting gives 30: an absent width loads as 30
// and a stored 0 ends as 20.
void valida(T_Parametros_Obra& p) {
    if (!(p.Intervalo >= kIntervalo_Minimo)) p.Intervalo = 20;
    if (!(p.Ancho_Izq > 0)) p.Ancho_Izq = 20;
    if (!(p.Ancho_Drc > 0)) p.Ancho_Drc = 20;
    if (!(p.Altura > 0)) p.Altura = 1;
    if (!(p.Altura_Esp > 0)) p.Altura_Esp = 1;
}

}  // namespace

T_Obra& Obra_Actual() {
    auto& o = obra();
    // The number is refreshed on each call, so a value written straight into Numero is lost at the
    // next one. Obra_Numero_Pon is the way to change it.
    o.Numero = Estado_Proyecto.Obra_Actual;
    return o;
}
// The box-cut, volumes, setting-out, listings and profiles read the current
// axis from Eje_Actual: it follows the work's number so they act on the axis
// the user is working on.
void Obra_Numero_Pon(std::int32_t n) {
    Estado_Proyecto.Obra_Actual = n;
    obra().Numero = n;
    Eje_Actual = n;
}
void Obra_Reinicia() {
    // The object is overwritten in place, not replaced, so references obtained earlier from
    // Obra_Actual stay valid and see the default values.
    obra() = T_Obra{};
    Estado_Proyecto.Obra_Actual = 1;
    Eje_Actual = 0;  // none chosen yet: its readers take axis 1, as the work does
}

// Turns a horizontal/vertical text into vertical over horizontal: "2/1" gives 0.5 and "1/2" gives
// 2. A text without a slash, or with a part that is not above zero, gives -1, which callers can
// tell apart because a valid ratio is positive.
double Talud_Razon(const std::string& hv) {
    const auto b = hv.find('/');
    if (b == std::string::npos) return -1;
    const double H = S_Val(std::string_view(hv).substr(0, b)), V = S_Val(std::string_view(hv).substr(b + 1));
    if (!(H > 0) || !(V > 0)) return -1;
    return V / H;
}

Taludes_Nombrados Taludes_De_Las_Secciones() {
    T_Obra& o = Obra_Actual();
    // Loads the parameters first, so asking for the names also refreshes the shared work and can
    // clear its calculated flag.
    Clo_Propiedades_Taludes(o);
    auto nombre = [](const std::string& iz, const std::string& dc) {
        // Equal sides give a single text, such as "1/2"; different ones give "izq= 1/2 dch= 1/1".
        return iz == dc ? iz : "izq= " + iz + " dch= " + dc;
    };
    return {nombre(o.P.Talud_Desmonte_Iz, o.P.Talud_Desmonte_Dc), nombre(o.P.Talud_Terraplen_Iz, o.P.Talud_Terraplen_Dc)};
}

void Clo_Propiedades_Taludes(T_Obra& o) {
    auto& p = o.P;
    // The copy is taken before anything is overwritten, because the old slope ratios are needed
    // below to detect a change.
    const T_Parametros_Obra antes = p;
    const u_Velmora1* r = datos1();
    // One test covers each slot used below, all of them under 211. With a shorter record or none,
    // the slope texts are empty and the defaults apply.
    const bool con_textos = r && r->TeX.TeX.UBound() >= 211;
    auto texto = [&](std::size_t i) { return con_textos ? r->TeX.TeX[i].Text : std::string(); };
    // Slopes: the record's, each invalid one replaced by its default.
    auto talud = [&](std::string t, const char* defecto, double& razon) {
        t = Trim(t);
        // The shortest usable slope has three characters, as in "2/1". The ratio is computed again
        // after the default is put in, so the text and the number always agree.
        if (t.size() < 3 || Talud_Razon(t) <= 0) t = defecto;
        razon = Talud_Razon(t);
        return t;
    };
    p.Talud_Terraplen_Iz = talud(texto(100), "2/1", p.Pte_Terraplen_Iz);
    p.Talud_Desmonte_Iz = talud(texto(101), "1/2", p.Pte_Desmonte_Iz);
    p.Talud_Terraplen_Dc = talud(texto(102), "2/1", p.Pte_Terraplen_Dc);
    p.Talud_Desmonte_Dc = talud(texto(103), "1/2", p.Pte_Desmonte_Dc);
    // Ratios are compared, not texts: going from "2/1" to "4/2" keeps 0.5 and the work stays
    // calculated, while "3/1" clears the flag.
    if (p.Pte_Terraplen_Iz != antes.Pte_Terraplen_Iz || p.Pte_Desmonte_Iz != antes.Pte_Desmonte_Iz ||
        p.Pte_Terraplen_Dc != antes.Pte_Terraplen_Dc || p.Pte_Desmonte_Dc != antes.Pte_Desmonte_Dc)
        o.Obra_Calculada = false;

    // These values come from the settings even when the record has parameters of its own.
    p.Cr_Ancho_Izq = lee("Cr_Ancho Izqu", 0);
    p.Cr_Ancho_Dcha = lee("Cr_Ancho Dcha", 0);
    p.Trasv_Singulares = static_cast<std::int32_t>(lee("Trasv_pSing", 1));
    // "Tipo" holds the first figure of the curve list's entry: "3" is no curves.
    p.Tipo_Acuerdo = static_cast<std::int32_t>(lee("Tipo", 1));
    if (p.Tipo_Acuerdo == 3) p.Tipo_Acuerdo = 0;
    // A positive interval marks the record as holding saved parameters. The choice is all or
    // nothing: either this whole group comes from the record or it comes from the settings.
    if (con_textos && r->TeX.TeX[105].Y1 > 0) {
        const auto& t = r->TeX.TeX;
        p.PK_Origen = t[105].X1;
        p.Intervalo = t[105].Y1;
        p.Ancho_Izq = t[106].X1;
        // The right-hand value sits in Y2, not in Y1, here and in slot 107. Clo_Datos_Guarda
        // writes it to the same place.
        p.Ancho_Drc = t[106].Y2;
        p.Desplazada_Izq = t[107].X1;
        p.Desplazada_Dcha = t[107].Y2;
        p.Dibujar_Trans = si_no(t[108].X1);
        p.Etiq_Tras = si_no(t[108].Y1);
        p.Etiq_Vert = si_no(t[108].X2);
        p.Altura_Esp = t[108].Y2;
        p.Etiq_Esp = si_no(t[108].X3);
        p.Altura = t[108].Y3;
        p.Color_Eje = color(t[109].X1);
        p.Color_Espec = color(t[109].Y1);
        p.Color_Texto = color(t[109].X2);
        p.Color_Tex_Esp = color(t[109].Y2);
    } else {
        p.PK_Origen = lee("PK Origen", 0);
        p.Intervalo = lee("Intervalo", 20);
        p.Altura = lee("Altura", 1);
        p.Ancho_Izq = lee("Ancho Izq", 30);
        p.Ancho_Drc = lee("Ancho Drc", 30);
        p.Desplazada_Dcha = lee("Desplado_Dcha", 3);
        p.Desplazada_Izq = lee("Desplado_Izqu", 3);
        p.Dibujar_Trans = lee_si_no("Dibujar Trans");
        p.Etiq_Tras = lee_si_no("Etiq Tras");
        p.Etiq_Vert = lee_si_no("Etiq Vert");
        p.Etiq_Esp = lee_si_no("Etiq Esp");
        p.Altura_Esp = lee("Altura Esp", 1);
        p.Color_Eje = color(lee("Color Eje", 65280));
        p.Color_Espec = color(lee("Color Espec", 65535));
        // The key has to be spelled exactly as in Clo_Datos_Guarda. Changing it on one side only
        // would make the load miss the saved colour and use the default.
        p.Color_Texto = color(lee("Colro Texto", 65535));
        p.Color_Tex_Esp = color(lee("Colro Tex ESp", 255));
    }
    // Runs after both branches, so values from the record and from the settings end up within the
    // same limits.
    valida(p);
}

// Stores the parameters as given, without passing them through valida. An interval of 0 therefore
// makes the next load turn to the settings, where it reads the same 0 and corrects it to 20. The
// slopes, the Cr_ widths and the curve type are not saved here.
void Clo_Datos_Guarda(const T_Parametros_Obra& p) {
    if (!datos1()) Busca_Datos1("");
    u_Velmora1* r = datos1();
    if (r && r->TeX.TeX.UBound() < 211) Busca_Datos1("");
    // The record is looked up again instead of reusing the earlier pointer, since Busca_Datos1 may
    // have run in between.
    r = datos1();
    if (r) {
        auto& t = r->TeX.TeX;
        t[105].X1 = p.PK_Origen;
        t[105].Y1 = p.Intervalo;
        t[106].X1 = p.Ancho_Izq;
        t[106].Y2 = p.Ancho_Drc;
        t[107].X1 = p.Desplazada_Izq;
        t[107].Y2 = p.Desplazada_Dcha;
        // The "1" and "0" texts are stored as numbers, which si_no turns back into text on
        // loading.
        t[108].X1 = S_Val(p.Dibujar_Trans);
        t[108].Y1 = S_Val(p.Etiq_Tras);
        t[108].X2 = S_Val(p.Etiq_Vert);
        t[108].Y2 = p.Altura_Esp;
        t[108].X3 = S_Val(p.Etiq_Esp);
        t[108].Y3 = p.Altura;
        t[109].X1 = p.Color_Eje;
        t[109].Y1 = p.Color_Espec;
        t[109].X2 = p.Color_Texto;
        t[109].Y2 = p.Color_Tex_Esp;
    }
    // The settings are written even when there is no record, so the last values saved also serve
    // projects whose record has none.
    graba("PK Origen", p.PK_Origen);
    graba("Intervalo", p.Intervalo);
    graba("Ancho Izq", p.Ancho_Izq);
    graba("Ancho Drc", p.Ancho_Drc);
    graba("Desplado_Dcha", p.Desplazada_Dcha);
    graba("Desplado_Izqu", p.Desplazada_Izq);
    graba("Dibujar Trans", p.Dibujar_Trans);
    graba("Etiq Tras", p.Etiq_Tras);
    graba("Etiq Esp", p.Etiq_Esp);
    graba("Etiq Vert", p.Etiq_Vert);
    graba("Altura", p.Altura);
    graba("Altura Esp", p.Altura_Esp);
    graba("Color Eje", static_cast<double>(p.Color_Eje));
    graba("Color Espec", static_cast<double>(p.Color_Espec));
    graba("Colro Texto", static_cast<double>(p.Color_Texto));
    graba("Colro Tex ESp", static_cast<double>(p.Color_Tex_Esp));
}

}  // namespace vlm::roads
