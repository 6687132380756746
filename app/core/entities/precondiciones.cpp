/*
 * Decides from the entity counts of the current drawing, a global, whether a command may go on. A
 * failed check that has a message ends in falso, directly or through comprueba, so it shows one
 * box at most. Comprueba_Filtro picks the check from a filter text. Hay_Planta_con_MDT can change
 * which drawing is current, so drawing state is best read after it.
 */
#include "app/core/entities/precondiciones.h"

#include "app/core/entities/comun.h"
#include "app/core/model/clases.h"
#include "app/core/model/estado.h"
#include "app/core/model/dibujos.h"
#include "app/core/util/ayudas.h"
#include "platform/dialogs/dialogos.h"

namespace {

namespace msg = vlm::platform::msg;

std::int16_t falso(const std::string& mensaje, const std::string& titulo) {
    vlm::platform::dialogos().MsgBox(mensaje, msg::OK | msg::Information, titulo);
    return VFalse;
}

std::int16_t comprueba(bool hay, const char* mensaje, const std::string& titulo) {
    return hay ? VTrue : falso(mensaje, titulo);
}

}  // namespace

std::int16_t Hay_Puntos(const std::string& t) { return comprueba(Dibujo_Actual.Pt.nPtos != 0, "No hay Puntos", t); }
std::int16_t Hay_Polilineas(const std::string& t) {
    return comprueba(Dibujo_Actual.Cn.NoPoli != 0, "No hay polilineas", t);
}
std::int16_t Hay_Textos(const std::string& t) { return comprueba(Dibujo_Actual.TeX.NoTex != 0, "No hay textos", t); }
bool MDT_Existe() { return MDT_Existe(Dibujo_Actual.Tr); }
bool MDT_Existe(const u_Triangulos& T) {
    if (T.NoTri > 0) return true;
    // The UBound tests come first because && stops at the first false, so slot 0 is read only when
    // all three arrays have one. With NoTri 0, corners 1, 2, 3 make a model; a negative NoTri
    // never does.
    return T.NoTri == 0 && T.V1.UBound() >= 0 && T.V2.UBound() >= 0 && T.V3.UBound() >= 0 && T.V1[0] > 0 &&
           T.V2[0] > 0 && T.V3[0] > 0;
}
std::int16_t Hay_MDT(const std::string& t) { return comprueba(MDT_Existe(), "No hay MDT creado", t); }
std::int16_t Hay_MDT_o_Pol_Tipo(const std::string& t) {
    std::int32_t i = 0;
    return comprueba(Poli_Tipo_Hay(-71, i) || MDT_Existe(), "No hay MDT creado", t);
}
std::int16_t Hay_Curvado_Suavizado(const std::string& t) {
    return comprueba(Dibujo_Actual.Cv.NoCurvas != 0, "No hay curvado suavizado creado", t);
}
std::int16_t Hay_Seleccion(const std::string&) {
    const auto& d = Dibujo_Actual;
    return a_VBool(d.Sel_Pol.n != 0 || d.Sel_Pun.n != 0 || d.Sel_Tex.n != 0 || d.Sel_Tri.n != 0);
}

std::int16_t Hay_Entidades(const std::string& t) {
    const auto& d = Dibujo_Actual;
    // The message grows with each missing kind: a drawing with points alone gives "No hay
    // polilineas,ni MDT". A text still empty at the end means that all three were found.
    std::string m;
    if (d.Pt.nPtos == 0) m = "No hay puntos";
    if (d.Cn.NoPoli == 0) m = m.empty() ? std::string("No hay polilineas") : m + ",ni polilineas";
    if (!MDT_Existe()) m = m.empty() ? std::string("No hay MDT creado") : m + ",ni MDT";
    return m.empty() ? VTrue : falso(m, t);
}

std::int16_t Hay_Planta_con_MDT(const std::string& t) {
    Halla_Datos1();
    std::int32_t P = 0;
    if (Indice_Datos1 >= 1 && Indice_Datos1 <= Dibujos.D.UBound()) {
        const auto& tx = Dibujos.D[static_cast<std::size_t>(Indice_Datos1)].TeX.TeX;
        if (tx.UBound() >= 121) P = tx[121].CAP;
    }
    // A number that names no drawing of the store designates nothing.
    if (P < 1 || P > Dibujos.N || P > Dibujos.D.UBound()) P = 0;
    auto clase = [](std::int32_t i) -> std::string {
        return (i >= 1 && i <= Dibujos.D.UBound()) ? Dibujos.D[static_cast<std::size_t>(i)].CLASE : std::string();
    };
    // With P 0 the current drawing itself must be a plan. With P above 0 only the class of drawing
    // P decides, even when the current one is a plan.
    const bool en_planta = clase(Dibujos.a) == vlm::Clase_Planta;
    if ((!en_planta && P == 0) || (P > 0 && clase(P) != vlm::Clase_Planta))
        return falso("Debes estar en un dibujo de Planta", t);
    if (auto& f = vlm::servicio_ventana().Texto1_Oculta) f();
    // A switch answers VTrue at once; the terrain model is tested only when the current drawing
    // stays.
    if (P > 0 && P != Dibujos.a) {
        M_Dibujo_Pon(P, false);
        return VTrue;
    }
    return comprueba(MDT_Existe(), "No hay MDT creado", t);
}

std::int16_t vlm::Comprueba_Filtro(const std::string& f, const std::string& t) {
    // The comparison is exact, so "pun" counts as an unknown filter and passes.
    if (f == "PUN") return Hay_Puntos(t);
    if (f == "POL") return Hay_Polilineas(t);
    if (f == "TEX") return Hay_Textos(t);
    if (f == "MDT") return Hay_MDT(t);
    if (f == "BIM") return Hay_MDT_o_Pol_Tipo(t);
    if (f == "CURV") return Hay_Curvado_Suavizado(t);
    if (f == "PPM") return Hay_Entidades(t);
    if (f == "SEL") return Hay_Seleccion(t);
    return VTrue;
}
