/*
 * Reads, edits and saves the box-cut parameters, which live both in the settings and in the
 * project data record of class DATOS1. Reading prefers the record and falls back on the settings;
 * saving writes the two together, so a later project without the record starts from the latest
 * values. Two dialogs work on them: one for slopes, topsoil and superelevation, the other for
 * slopes and the naming and colours of the results. Each opens again while a slope is refused, and
 * saves only after everything has been accepted. The slopes are common to both dialogs and pass
 * through one shared writer.
 */
#include "app/roads/secciones/propiedades_cajeo.h"

#include <cmath>

#include "app/core/model/clases.h"
#include "app/core/model/estado.h"
#include "app/core/util/textos_valor.h"
#include "app/roads/alineacion/parametros_obra.h"
#include "app/roads/peralte/peralte.h"
#include "common/errores.h"
#include "common/registro.h"
#include "common/texto.h"
#include "libs/Vlm4_prop/c_prop1.h"
#include "platform/dialogs/dialogos.h"

namespace vlm::secciones {

namespace {

// Names of the two groups of settings. Superelevation values and topsoil go in the first, slopes
// and result options in the second.
constexpr const char* kClotoide = "Clotoide";
constexpr const char* kSeccion_Tipo = "Seccion Tipo";

void graba_tipo(const char* clave, const std::string& v) {
    R_Grabar_un_dato_en_Win("Velmora", kSeccion_Tipo, clave, std::string_view(v));
}

// The four slopes (fill left, cut left, fill right, cut right) where the work's
// windows read them: the settings and the project data record's texts
// 100-103, which it gives back for the caller's other values.
VArray<T_Texto>& graba_taludes(const std::string& ti, const std::string& di, const std::string& td,
                               const std::string& dd) {
    graba_tipo("Talud Terraplen Iz H/V", ti);
    graba_tipo("Talud desmonte Iz H/V", di);
    graba_tipo("Talud Terraplen Dc H/V", td);
    graba_tipo("Talud desmonte Dc H/V", dd);
    // Must run before the next line, which indexes the list with the `Indice_Datos1` it sets. The
    // reference returned points into that list, so it should be used at once and not held while
    // drawings are added or removed.
    Busca_Datos1("");
    auto& T = Dibujos.D[static_cast<std::size_t>(Indice_Datos1)].TeX.TeX;
    // Only the text is replaced. The other fields of these entries stay, among them `Alto` of
    // entry 103, where the lettering height is kept.
    T[100].Text = ti;
    T[101].Text = di;
    T[102].Text = td;
    T[103].Text = dd;
    return T;
}

// The project data record's texts, when the project has the record.
VArray<T_Texto>* textos() {
    for (std::int32_t j = 1; j <= Dibujos.N && j <= Dibujos.D.UBound(); ++j) {
        auto& d = Dibujos.D[static_cast<std::size_t>(j)];
        if (d.CLASE != "DATOS1") continue;
        auto& T = d.TeX.TeX;
        // Entry 120 holds the superelevation values, so a shorter record counts as none. Only the
        // first DATOS1 record is considered, and unlike the writer this search does not ask for
        // one to be found or made.
        return T.UBound() >= 120 ? &T : nullptr;
    }
    return nullptr;
}

double ajuste(const char* clave, double defecto) {
    // The default is passed as text with 3 decimals for a missing key; a key that exists but is
    // blank gives the unrounded default instead.
    const std::string t = Trim(R_Lee_un_dato_en_Win("Velmora", kClotoide, clave, S_FM0(defecto, 3)));
    return t.empty() ? defecto : S_Val(t);
}

std::string texto(const c_Prop1& d, std::int32_t fila) { return Trim(vlm::texto_de_variante(d.PropertyGet(fila))); }
// A decimal row gives the stored value while it shows it untouched; a text
// row is read as typed.
double numero(const c_Prop1& d, std::int32_t fila) { return vlm::numero_de_variante(d.PropertyGet(fila)); }

}  // namespace

// The slopes and the other values are decided apart: slopes found in the record are kept even when
// the rest has to come from the settings.
Parametros_Cajeo Parametros_Cajeo_Lee() {
    Parametros_Cajeo p;
    if (auto* T = textos()) {
        auto talud = [&](std::size_t i, std::string& t) {
            const std::string v = Trim((*T)[i].Text);
            // Three characters is the shortest full ratio, such as "3/2"; a shorter text leaves
            // the default slope in place.
            if (v.size() >= 3) t = v;
        };
        talud(100, p.Terraplen_Iz);
        talud(101, p.Desmonte_Iz);
        talud(102, p.Terraplen_Dc);
        talud(103, p.Desmonte_Dc);
        const T_Texto& t = (*T)[120];
        // -1 marks an entry that has been filled in by the writer. Without the mark its zeros
        // would pass for real values, so the settings are used instead.
        if (t.X1 == -1) {
            p.Aplicar_Peralte = t.Alto == 1 ? 1 : 0;
            p.Peralte = t.Y1;
            p.Bombeo = t.X2;
            p.Sobreancho = t.Y2;
            p.Transicion = t.X3;
            p.Sobreancho_Dbl = t.Y3 == 1 ? 1 : 0;
            p.Singulares = t.CAP == 1 ? 1 : 0;
            p.Desbroce = t.Anch_R;
            return p;
        }
    }
    // A project without them takes the settings, and a fresh profile the
    // new project's values.
    const Parametros_Cajeo d{};
    p.Aplicar_Peralte = ajuste("Peralte_SiNo", d.Aplicar_Peralte) == 1 ? 1 : 0;
    p.Peralte = ajuste("Peralte", d.Peralte);
    p.Bombeo = ajuste("Bombeo", d.Bombeo);
    p.Sobreancho = ajuste("Sobreancho", d.Sobreancho);
    p.Sobreancho_Dbl = ajuste("Sobreancho_Dbl", d.Sobreancho_Dbl) == 1 ? 1 : 0;
    // The key is spelled this way in the writer too; changing only one of them would lose the
    // stored value.
    p.Transicion = ajuste("Trancision", d.Transicion);
    p.Singulares = ajuste("Trasv_pSing", d.Singulares) == 1 ? 1 : 0;
    p.Desbroce = std::abs(ajuste("Desbroce", d.Desbroce));
    return p;
}

// The field layout of entry 120 mirrors the reader's and must change together with it. The record
// keeps full precision, while the settings get 3 decimals.
void Parametros_Cajeo_Graba(const Parametros_Cajeo& p) {
    auto& T = graba_taludes(p.Terraplen_Iz, p.Desmonte_Iz, p.Terraplen_Dc, p.Desmonte_Dc);
    T_Texto& t = T[120];
    t.X1 = -1;
    t.Alto = p.Aplicar_Peralte;
    t.Y1 = p.Peralte;
    t.X2 = p.Bombeo;
    t.Y2 = p.Sobreancho;
    t.X3 = p.Transicion;
    t.Y3 = p.Sobreancho_Dbl;
    t.CAP = static_cast<std::int16_t>(p.Singulares);
    t.Anch_R = p.Desbroce;
    auto graba = [](const char* clave, double v) {
        R_Grabar_un_dato_en_Win("Velmora", kClotoide, clave, std::string_view(S_FM0(v, 3)));
    };
    graba("Peralte_SiNo", p.Aplicar_Peralte);
    graba("Peralte", p.Peralte);
    graba("Bombeo", p.Bombeo);
    graba("Sobreancho", p.Sobreancho);
    graba("Sobreancho_Dbl", p.Sobreancho_Dbl);
    graba("Trancision", p.Transicion);
    // The sections at the singular points are the linear-works window's
    // to set: text 120 carries the flag as loaded, the settings keep theirs.
    graba("Desbroce", p.Desbroce);
}

bool Taludes_Propiedades(bool solo_carga) {
    return Atrapa("Taludes_Propiedades - Error nº ", false, [solo_carga] {
        // Load only: finds the data record and brings the stored slopes and superelevation into
        // the current work, with no dialog and always true unless something throws.
        if (solo_carga) {
            Busca_Datos1("");
            vlm::roads::Clo_Propiedades_Taludes(vlm::roads::Obra_Actual());
            vlm::roads::Clo_Propiedades_Peralte(true);
            return true;
        }
        const Parametros_Cajeo antes = Parametros_Cajeo_Lee();
        Parametros_Cajeo p = antes;
        const std::string desbroce_visto = S_FM0(antes.Desbroce, 3);
        // Each pass builds a new dialog. The slopes come from `p`, so a refused text is shown
        // again for correction, while the other rows start again from the stored values in
        // `antes`.
        for (;;) {
            c_Prop1 d;
            d.Caption = "Parámetro de Cajeo:";
            d.Add(p5_Encabez, "Talud Terraplén H/V");
            d.Add(p0_Texto__, "Por la izquierda ", p.Terraplen_Iz);
            d.Add(p0_Texto__, "Por la derecha   ", p.Terraplen_Dc);
            d.Add(p5_Encabez, "Talud Desmonte H/V ");
            d.Add(p0_Texto__, "Por la izquierda  ", p.Desmonte_Iz);
            d.Add(p0_Texto__, "Por la derecha    ", p.Desmonte_Dc);
            d.Add(p5_Encabez, "Desbroce     ");
            d.Add(p0_Texto__, "Altura    ", desbroce_visto);
            d.Add(p5_Encabez, "Peralte ");
            d.Add(p4_SiNo_10, "Aplicar Peraltes", std::string(antes.Aplicar_Peralte == 1 ? "1" : "0"));
            d.Add(p7_ValorDc, "Peralte %", antes.Peralte, 0, 0, true, false, 3);
            d.Add(p7_ValorDc, "Bombeo Existente", antes.Bombeo, 0, 0, true, false, 3);
            d.Add(p7_ValorDc, "SobreAncho", antes.Sobreancho, 0, 0, true, false, 3);
            d.Add(p4_SiNo_10, "SobreA. ambos Lados", std::string(antes.Sobreancho_Dbl == 1 ? "1" : "0"));
            d.Add(p7_ValorDc, "Transición (sin clotoides)", antes.Transicion, 0, 0, true, false, 3);
            d.A_GrandeS(false);
            d.Numero_Necesario(8);  // the topsoil depth, typed as text
            d.Show();
            // Cancelling and accepting with nothing changed are treated alike: nothing is saved
            // and the caller sees false.
            if (d.A_Anular || !d.Cambios) return false;
            p.Terraplen_Iz = texto(d, 2);
            p.Terraplen_Dc = texto(d, 3);
            p.Desmonte_Iz = texto(d, 5);
            p.Desmonte_Dc = texto(d, 6);
            // The first slope its check rejects (it says why) opens the list again.
            bool valido = true;
            for (const std::string* t : {&p.Terraplen_Iz, &p.Desmonte_Iz, &p.Terraplen_Dc, &p.Desmonte_Dc}) {
                double H = 0, V = 0;
                if (HV(*t, 1, H, V) <= 0) {
                    valido = false;
                    break;
                }
            }
            if (!valido) continue;
            // The topsoil row is a text shown with 3 decimals: left as shown, it keeps the stored value.
            p.Desbroce = texto(d, 8) == desbroce_visto ? antes.Desbroce : std::abs(S_Val(texto(d, 8)));
            p.Aplicar_Peralte = numero(d, 10) == 1 ? 1 : 0;
            p.Peralte = std::abs(numero(d, 11));
            p.Bombeo = std::abs(numero(d, 12));
            p.Sobreancho = std::abs(numero(d, 13));
            p.Sobreancho_Dbl = numero(d, 14) == 1 ? 1 : 0;
            p.Transicion = std::abs(numero(d, 15));
            break;
        }
        // Applied after the sign is dropped, so -18 becomes 18 and is then saved as 15. The user
        // is told, but the dialog does not open again.
        if (p.Peralte > 15) {
            p.Peralte = 15;
            vlm::platform::dialogos().MsgBox("Peralte máximo de 15%", vlm::platform::msg::Information, "Peralte:");
        }
        Parametros_Cajeo_Graba(p);
        return true;
    }, &informe_errores);
}

namespace {

// Returned untrimmed, so callers that compare the text trim it themselves.
std::string ajuste_tipo(const char* clave, const char* defecto) {
    return R_Lee_un_dato_en_Win("Velmora", kSeccion_Tipo, clave, std::string_view(defecto));
}
// The slopes in the order they are checked: fill left, cut left, fill
// right, cut right; the first one refused (its check says why) or none.
bool taludes_validos(const std::string& a, const std::string& b, const std::string& c, const std::string& d) {
    for (const std::string* t : {&a, &b, &c, &d}) {
        double H = 0, V = 0;
        if (HV(*t, 1, H, V) <= 0) return false;
    }
    return true;
}

}  // namespace

Resultados_Cajeo Resultados_Cajeo_Lee() {
    Resultados_Cajeo r;
    const Parametros_Cajeo p = Parametros_Cajeo_Lee();
    r.Terraplen_Iz = p.Terraplen_Iz;
    r.Desmonte_Iz = p.Desmonte_Iz;
    r.Terraplen_Dc = p.Terraplen_Dc;
    r.Desmonte_Dc = p.Desmonte_Dc;
    // A height of 0 in the record means none was set and reads as 0.5. Without a record the
    // structure's own default stands.
    if (auto* T = textos()) r.Altura_Rotulacion = (*T)[103].Alto == 0 ? 0.5 : (*T)[103].Alto;
    r.Capa_Replanteo = ajuste_tipo("Capa", "Replanteo");
    r.Nombre_Movimientos = ajuste_tipo("Volumen1", "Volumen");
    r.Color_Desmonte = static_cast<std::int32_t>(S_Val(ajuste_tipo("Color Desm1", "255")));
    r.Color_Terraplen = static_cast<std::int32_t>(S_Val(ajuste_tipo("Color Terr", "65280")));
    r.Relleno = Trim(ajuste_tipo("Color Relleno", "1")) == "1";
    return r;
}

// Refused slopes reopen the dialog, but an empty layer name ends it with a message and false. In
// both cases nothing has been written yet, since all saving comes after the checks.
bool Sec_Tipo_Obra_Lineal() {
    std::string etapa = "1";
    try {
        const Resultados_Cajeo antes = Resultados_Cajeo_Lee();
        Resultados_Cajeo r = antes;
        for (;;) {
            etapa = "4";
            c_Prop1 d;
            d.Caption = "Cajear Obra Lineal:";
            d.Add(p5_Encabez, "Taludes Izquier.(H/V)");
            d.Add(p0_Texto__, "Terraplén     ", r.Terraplen_Iz);
            d.Add(p0_Texto__, "Desmonte   ", r.Desmonte_Iz);
            d.Add(p5_Encabez, "Taludes Derecha (H/V)");
            d.Add(p0_Texto__, "Terraplén    ", r.Terraplen_Dc);
            d.Add(p0_Texto__, "Desmonte    ", r.Desmonte_Dc);
            d.Add(p5_Encabez, "Resultados");
            // Result rows are filled from `antes`, so after a refused slope they show the stored
            // values again; only the slope rows carry over what was typed.
            d.Add(p0_Texto__, "Planta de replanteo", antes.Capa_Replanteo);
            d.Add(p0_Texto__, "Movimientos de tierra", antes.Nombre_Movimientos);
            d.Add(p7_ValorDc, "Altura rotulac. perfiles", antes.Altura_Rotulacion, 0, 0, true, false, 3);
            d.Add(p5_Encabez, "Colores ");
            d.Add(p1_Colores, "Superf. Desmonte", std::string(), 0, antes.Color_Desmonte);
            d.Add(p1_Colores, "Superf. Terraplen", std::string(), 0, antes.Color_Terraplen);
            d.Add(p4_SiNo_10, "Superf. Rellenas", std::string(antes.Relleno ? "Si" : "No"));
            d.A_GrandeS(false);
            etapa = "9";
            d.Show();
            if (d.A_Anular || !d.Cambios) return false;
            r.Terraplen_Iz = texto(d, 2);
            r.Desmonte_Iz = texto(d, 3);
            // Rows 5 and 6 keep their former texts when a left slope is refused.
            double H = 0, V = 0;
            // The left slopes are tested before the right ones are read, so a bad left slope
            // brings up a single complaint at a time.
            if (HV(r.Terraplen_Iz, 1, H, V) <= 0 || HV(r.Desmonte_Iz, 1, H, V) <= 0) continue;
            r.Terraplen_Dc = texto(d, 5);
            r.Desmonte_Dc = texto(d, 6);
            if (!taludes_validos(r.Terraplen_Iz, r.Desmonte_Iz, r.Terraplen_Dc, r.Desmonte_Dc)) continue;
            r.Capa_Replanteo = texto(d, 8);
            r.Nombre_Movimientos = texto(d, 9);
            r.Altura_Rotulacion = numero(d, 10);
            r.Color_Desmonte = static_cast<std::int32_t>(vlm::numero_de_variante(d.PropertyGet(12)));
            r.Color_Terraplen = static_cast<std::int32_t>(vlm::numero_de_variante(d.PropertyGet(13)));
            r.Relleno = vlm::numero_de_variante(d.PropertyGet(14)) == 1;
            break;
        }
        etapa = "10";
        if (r.Capa_Replanteo.empty()) {
            vlm::platform::dialogos().MsgBox("El nombre de la capa no es correcto", vlm::platform::msg::Critical,
                                             "Cajear secion tipo:");
            return false;
        }
        graba_tipo("Capa", r.Capa_Replanteo);
        graba_tipo("AlturaR", S_FM0(r.Altura_Rotulacion, 3));
        graba_tipo("Volumen1", r.Nombre_Movimientos);
        graba_tipo("Color Desm1", std::to_string(r.Color_Desmonte));
        graba_tipo("Color Terr", std::to_string(r.Color_Terraplen));
        graba_tipo("Color Relleno", r.Relleno ? "1" : "0");
        etapa = "11";
        // The slopes are written first, and the array handed back is used to put the lettering
        // height beside the right cut slope in entry 103, where `Resultados_Cajeo_Lee` looks for
        // it.
        graba_taludes(r.Terraplen_Iz, r.Desmonte_Iz, r.Terraplen_Dc, r.Desmonte_Dc)[103].Alto = r.Altura_Rotulacion;
        return true;
    } catch (...) {
        detail::informa_seguro(Informe(&informe_errores), "Sec_Tipo_Obra_Lineal " + etapa + " - Error nº ",
                               std::current_exception());
        return false;
    }
}

}  // namespace vlm::secciones
