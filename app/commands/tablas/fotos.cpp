/*
 * Runs the commands that place, adjust, describe and remove the drawing's raster photo, whose live
 * state is the global T_Foto. Immediate edits go through Foto_Edita, while mouse commands start in
 * inicia, which keeps a copy of T_Foto in g_previa, and then move through named steps that fill
 * the reference slots. Previews write straight into T_Foto; completion drops the copy and saves
 * the placement, and a cancel copies it back. Instala_Ordenes_Fotos ties this together, and the
 * step names it registers must match those given to inicia and Orden_Actual.
 */
#include "app/commands/tablas/fotos.h"

#include <cmath>
#include <optional>

#include "app/commands/motor/despachador.h"
#include "app/commands/motor/despacho.h"
#include "app/commands/motor/estado_interaccion.h"
#include "app/commands/motor/inicio_orden.h"
#include "app/commands/motor/pasos_raton.h"
#include "app/core/model/estado.h"
#include "app/core/model/foto_geometria.h"
#include "app/core/model/foto_mundo.h"
#include "app/core/model/propiedades.h"
#include "app/core/model/transformadas.h"
#include "app/core/servicios/ordenes.h"
#include "app/core/servicios/vista.h"
#include "app/core/util/error_informe.h"
#include "app/render/foto_raster.h"
#include "app/services/anula.h"
#include "common/errores.h"
#include "common/texto.h"
#include "libs/Vlm4_prop/c_prop1.h"
#include "platform/dialogs/dialogos.h"

namespace gdi = vlm::platform;
namespace m = vlm::platform::msg;
using namespace vlm::foto;

namespace {

// The placement when the running photo command started.
std::optional<t_Foto> g_previa;

int msg(const std::string& texto, int estilo, const std::string& titulo) {
    return gdi::dialogos().MsgBox(texto, estilo, titulo);
}

// The drawing's "Foto" entry decides whether there is a photo, not what T_Foto holds.
bool sin_foto() { return Dato_Dibujo_Lee("Foto").empty(); }

void redibuja() {
    // The view service may have no drawing callback installed; then nothing is redrawn.
    if (auto& f = vlm::servicio_vista().Dibuja_Entidades) f();
}

// Saves under the path the photo was loaded from, and falls back on the drawing's entry when no
// path was recorded.
void graba() {
    bool marca = true;
    Foto_Graba(T_Foto.Ruta_Cargada.empty() ? Dato_Dibujo_Lee("Foto") : T_Foto.Ruta_Cargada, marca);
}

// Copies the placement and nothing else. Assigning the whole structure would also bring back old
// reference points, visibility and path, and so lose the clicks of the running command.
void pon_colocacion(const t_Foto& de, t_Foto& a) {
    a.X1 = de.X1, a.Y1 = de.Y1, a.X2 = de.X2, a.Y2 = de.Y2;
    a.EscalaX = de.EscalaX, a.EscalaY = de.EscalaY, a.Rotacion = de.Rotacion, a.Girada = de.Girada;
}

// The whole structure is kept, not just the placement, because previa_restaura compares the loaded
// path as well.
void previa_empieza() { g_previa = T_Foto; }

// The command completed: what it left is the placement, on file.
void previa_termina() {
    // The copy goes before the command is closed, so a previa_restaura that runs later returns at
    // once and cannot undo the finished placement. Callers therefore use previa_termina before
    // termina.
    g_previa.reset();
    graba();
}

void previa_restaura() {
    if (!g_previa) return;
    // A drawing cleared or changed meanwhile holds another photo, or none.
    const bool misma = g_previa->Ruta_Cargada == T_Foto.Ruta_Cargada;
    // The path comparison keeps the position of one photo from being written onto another; in that
    // case the copy is simply dropped.
    if (misma) pon_colocacion(*g_previa, T_Foto);
    g_previa.reset();
    if (misma) redibuja();
}

// Tokens are key, value, key, value... separated by blanks.
void quita_clave(std::string& s, const std::string& clave) {
    // Example: removing Foto from "Escala 5 Foto a.jpg Zona 3" leaves "Escala 5  Zona 3". The
    // double blank does no harm here, since runs of blanks are skipped when the string is split.
    std::vector<std::pair<std::size_t, std::size_t>> t;  // start, end
    for (std::size_t i = 0; i < s.size();) {
        if (s[i] == ' ') {
            ++i;
            continue;
        }
        // The last token has no blank after it; find then returns npos and the minimum turns that
        // into the end of the string.
        const std::size_t j = std::min(s.find(' ', i), s.size());
        t.push_back({i, j});
        i = j;
    }
    // Stepping by two compares keys only, so a value that happens to read "Foto" is not mistaken
    // for one. A key without a value is left alone, and the search ends at the first match.
    for (std::size_t k = 0; k + 1 < t.size(); k += 2)
        if (s.compare(t[k].first, t[k].second - t[k].first, clave) == 0) {
            s.erase(t[k].first, t[k + 1].second - t[k].first);
            return;
        }
}

// Turn and scale previews start from the placement at the beginning of the command. Starting from
// T_Foto would add each pointer movement on top of the previous preview.
const t_Foto& base() { return g_previa ? *g_previa : T_Foto; }

// In the turn and scales, slot 1 is the fixed point, 2 the reference and 3 its new position. In
// the six-point fit, 1 to 3 are points on the photo and slot i + 3 is the place for point i. A
// move uses slot 1 only.
void P(int i, double x, double y) {
    T_Foto.Ref_X[i] = x;
    T_Foto.Ref_Y[i] = y;
}

void termina() {
    vlm::ordenes::interaccion().Dos_Puntos.ON = VFalse;
    Orden_Anula(0);
}

void inicia(const std::string& nombre, const std::string& a, const std::string& b, const std::string& orden) {
    std::int16_t cancelado = 0;
    Iniciar("", nombre, "Pun", cancelado, 0, a, b);
    // A refused start leaves before any state is touched, so no copy exists that a later cancel
    // could restore.
    if (cancelado == -1) return;
    Estado_Orden.Dos_Puntos_En_Curso = true;
    // An empty name stands for the commands without a turn or scale: the move and the six-point
    // fit. The later steps branch on this text.
    Estado_Orden.Transformacion = orden;
    auto& F = T_Foto;
    F.Rotacion0 = F.Rotacion, F.EscalaX0 = F.EscalaX, F.EscalaY0 = F.EscalaY;
    previa_empieza();
}

}  // namespace

// Moves by the distance from reference 1 and then puts reference 1 at the target, so repeated
// calls add up correctly. From 100, pointer positions 103 and 105 shift the photo by 3 and then 2,
// in total 5.
void Foto_Desplaza(double X, double Y) {
    auto& F = T_Foto;
    if (F.EscalaX == 0) F.EscalaX = 1;
    if (F.EscalaY == 0) F.EscalaY = 1;
    const double dx = X - F.Ref_X[1], dy = Y - F.Ref_Y[1];
    F.X1 += dx, F.Y1 += dy;
    P(1, X, Y);
    // Only the first corner was shifted above; the opposite edges are brought up to date here.
    Bordes(F);
}

// Returns true only when a new placement was written to T_Foto; on the other returns it stays as
// it was. This runs for each pointer movement in a preview, so degenerate turn and scale points
// are refused without a message.
bool Foto_Gira_y_Escala() {
    return vlm::Atrapa("Foto_Gira_y_Escala: Error nº ", false, [&] {
        auto& F = T_Foto;
        if (sin_foto()) {
            msg("No ehay foto Ráster insertada", m::Exclamation, "Fotografía Ráster:");
            Orden_Anula(0);
            return false;
        }
        const double* X = F.Ref_X;
        const double* Y = F.Ref_Y;
        // Coinciding references 1 and 2 give neither a direction to turn from nor a length to
        // scale by.
        if (X[1] == X[2] && Y[1] == Y[2]) return false;
        const std::string& o = Estado_Orden.Transformacion;
        const t_Foto& b = base();
        if (o == "F_Gira" || o == "F_EscalaX" || o == "F_EscalaY") {
            Afin t;
            if (o == "F_Gira") {
                // The turn about reference 1 is the direction towards the new position minus the
                // direction towards the reference.
                const double d = Acimut(X[1], Y[1], X[3], Y[3]) - Acimut(X[1], Y[1], X[2], Y[2]);
                t = Giro(X[1], Y[1], d);
            } else {
                // Along the photo's own axis, so a turned photo scales true.
                double ux, uy;
                if (o == "F_EscalaX") Eje_X(b, ux, uy);
                else Eje_Y(b, ux, uy);
                // Both distances are projected on the photo's axis, so sideways movement does not
                // count. With axis (1,0), reference 1 at (0,0), 2 at (10,4) and 3 at (15,-2), den
                // is 10 and k is 1.5.
                const double den = (X[2] - X[1]) * ux + (Y[2] - Y[1]) * uy;
                // Zero means that the reference lies square to the axis, and no factor can be
                // formed.
                if (den == 0) return false;
                const double k = ((X[3] - X[1]) * ux + (Y[3] - Y[1]) * uy) / den;
                // Refuses zero, which would flatten the photo, negative factors, which would
                // mirror it, and NaN, for which each comparison is false.
                if (!(k > 0)) return false;
                t = Escala_Eje(X[1], Y[1], ux, uy, k);
            }
            // A working copy from the start of the command; it still holds that moment's reference
            // points, which is why only its placement is copied back.
            t_Foto n = b;
            Pon_Afin(Compone(t, Foto_Afin(b)), n);
            pon_colocacion(n, F);
            return true;
        }
        // Six points: the references onto their positions, one fit.
        std::vector<Par> pares;
        for (int i = 1; i <= 3; ++i) pares.push_back({X[i], Y[i], X[i + 3], Y[i + 3]});
        const auto t = Ajuste_Foto(pares);
        // No result means that the three pairs do not determine a placement; the photo stays where
        // it is.
        if (!t) {
            msg("Los puntos de referencia no bastan para situar la foto: señala tres puntos distintos.",
                m::Exclamation, "Fotografía Ráster:");
            return false;
        }
        // The six-point steps show no preview, so the references were clicked on the photo as
        // T_Foto places it and the fit is applied to that.
        t_Foto n = F;
        Pon_Afin(Compone(*t, Foto_Afin(F)), n);
        pon_colocacion(n, F);
        return true;
    }, vlm::Informe_Central);
}

// Pairs each edit code with a command number registered in Instala_Ordenes_Fotos; a number changed
// there has to change here too.
const std::vector<std::pair<std::string, std::string>>& Foto_Ordenes() {
    static const std::vector<std::pair<std::string, std::string>> t{
        {"G_E", "6024"}, {"M2P", "6026"}, {"G3P", "6027"}, {"EX", "6031"},  {"EY", "6032"},
        {"FOTO", "6021"}, {"PROP", "6023"}, {"ELDAT", "6033"}, {"ELFOT", "6025"}};
    return t;
}

void Foto_Edita(const std::string& codigo) {
    vlm::Atrapa("Foto_Escala: Error nº ", [&] {
        auto& F = T_Foto;
        // VSI, FOTO and MAS are let through without a photo; other codes stop with the message.
        if (sin_foto() && codigo != "MAS" && codigo != "VSI" && codigo != "FOTO") {
            msg("No hay foto Ráster insertada", m::Exclamation, "Fotohrafía Ráster:");
            return;
        }
        if (F.EscalaX == 0) F.EscalaX = 1;
        if (F.EscalaY == 0) F.EscalaY = 1;
        const double EE = Dibujo_Actual.Zm.EE;
        // The nudges follow the zoom value EE: with EE = 0.5, a single sign moves 1 unit and a
        // double sign 10.
        const double s = 2 * EE, S = 20 * EE;
        // These codes start a command of their own, so they leave before the saving and redrawing
        // at the end.
        for (const auto& [c, n] : Foto_Ordenes())
            if (codigo == c) {
                vlm::ordenes::Orden_Ejecuta(n);
                return;
            }
        if (codigo == "VSI" || codigo == "VNO") {
            F.Visible = codigo == "VNO";
            Foto_Ráster_activa();
            // VSI can arrive here without a photo, and then there is nothing to save.
            if (!sin_foto()) graba();
            return;
        }
        // Each pair holds both edges of one axis, so a nudge shifts them equally and keeps the
        // size.
        double* X[2] = {&F.X1, &F.X2};
        double* Y[2] = {&F.Y1, &F.Y2};
        auto mueve = [](double* v[2], double d) { *v[0] += d, *v[1] += d; };
        // Plus codes multiply the scale by less than one and minus codes by more. They are not
        // exact inverses: EX+ followed by EX- leaves 899 * 901 / 810000, just under one. The G
        // codes return from inside the chain, so the edge update, saving and redrawing below do
        // not run for them.
        if (codigo == "DX+") mueve(X, s);
        else if (codigo == "DX-") mueve(X, -s);
        else if (codigo == "DX++") mueve(X, S);
        else if (codigo == "DX--") mueve(X, -S);
        else if (codigo == "DY+") mueve(Y, s);
        else if (codigo == "DY-") mueve(Y, -s);
        else if (codigo == "DY++") mueve(Y, S);
        else if (codigo == "DY--") mueve(Y, -S);
        else if (codigo == "EX+") F.EscalaX *= 899.0 / 900;
        else if (codigo == "EX-") F.EscalaX *= 901.0 / 900;
        else if (codigo == "EX++") F.EscalaX *= 99.0 / 100;
        else if (codigo == "EX--") F.EscalaX *= 101.0 / 100;
        else if (codigo == "EY+") F.EscalaY *= 899.0 / 900;
        else if (codigo == "EY-") F.EscalaY *= 901.0 / 900;
        else if (codigo == "EY++") F.EscalaY *= 99.0 / 100;
        else if (codigo == "EY--") F.EscalaY *= 101.0 / 100;
        else if (codigo == "G+") return Foto_Gira(0.05);
        else if (codigo == "G-") return Foto_Gira(-0.05);
        else if (codigo == "G++") return Foto_Gira(1);
        else if (codigo == "G--") return Foto_Gira(-1);
        // Scales keep the daz-left corner; the far edges follow.
        Bordes(F);
        // Saved after the edges are recomputed, so that the file and the screen agree with the new
        // scale.
        graba();
        redibuja();
    }, vlm::Informe_Central);
}

namespace vlm::ordenes {

// Rows are built afresh from T_Foto on each call, so they also show a placement still in preview.
// Sizes in metres are pixels times scale: 4000 pixels at 0.05 make 200.
std::vector<std::pair<std::string, std::string>> Foto_Propiedades_Filas() {
    const auto& F = T_Foto;
    const std::string ruta = Dato_Dibujo_Lee("Foto");
    const double w = F.Ancho, h = F.Alto;
    return {{"Nombre fotografia", S_Extrae_Nombre_de_Ruta(ruta)},
            {"Nombre de los datos", S_Extrae_Nomb_sin_Ext(S_Extrae_Nombre_de_Ruta(ruta)) + "." + F.ExtDatos},
            {"Ruta", S_Extrae_Ruta_de_Nombre(ruta)},
            {"Escala en X ", S_FM0(F.EscalaX, 7)},
            {"Escala en Y ", S_FM0(F.EscalaY, 7)},
            {"Rotación ", texto_de(F.Rotacion)},
            {"X1", S_FM0(F.X1, 3)},
            {"Y1", S_FM0(F.Y1, 3)},
            {"X2", S_FM0(F.X2, 3)},
            {"Y2", S_FM0(F.Y2, 3)},
            {"Ancho en pixel", texto_de(F.Ancho)},
            {"Alto  en pixel", texto_de(F.Alto)},
            {"Ancho en metros", S_FM0(w * F.EscalaX, 3)},
            {"Alto  en metros", S_FM0(h * F.EscalaY, 3)}};
}

// True from the start of a mouse command until it completes or is cancelled.
bool Foto_En_Previa() { return g_previa.has_value(); }

}  // namespace vlm::ordenes

void Foto_Propiedades() {
    if (sin_foto()) {
        msg("No hay ninguna fotografia Ráster insertada", m::Information, "Propiedades fotografia Ráster:");
        return;
    }
    c_Prop1 p;
    p.Caption = "Propiedades fotografia Ráster:";
    for (const auto& [k, v] : vlm::ordenes::Foto_Propiedades_Filas()) p.Add(p0_Texto__, k, v);
    p.Show();
}

void Foto_Elimina() {
    const std::string ruta = Dato_Dibujo_Lee("Foto");
    if (ruta.empty()) {
        msg("No hay ninguna fotografia Ráster insertada", m::Information, "Fotografia Ráster:");
        return;
    }
    // Any answer other than OK leaves the drawing unchanged.
    if (msg("Se eliminará la referencia a la foto existente\r\n" + ruta, m::Information + m::OKCancel,
            "Fotografia Ráster:") != gdi::resp::OK)
        return;
    auto& c = Dibujo_Actual.Cp.Capas;
    // The entry is removed from the name of layer 0, so that layer has to exist first; the upper
    // bound 0 gives an array of one element.
    if (c.empty()) c.ReDim(0);
    c[0].grosor = 0;
    c[0].activa = VFalse;
    // Only this key and its value leave the property string.
    quita_clave(c[0].Nombre, "Foto");
    T_Foto.Visible = false;
    if (auto& f = vlm::servicio_vista().Foto_Controles) f(false);
    redibuja();
}

namespace vlm::ordenes {

void Instala_Ordenes_Fotos() {
    Registra_Rama("6021", [] { Foto_Ráster_Inserta(); }, Modifica::Si);
    Registra_Rama("6022", [] { Foto_Ráster_activa(); }, Modifica::Si);
    Registra_Rama("6023", [] { Foto_Propiedades(); }, Modifica::Si);
    Registra_Rama("6024", [] { inicia("Pto_1", "1GEF", "2GEF", ""); }, Modifica::Si);
    Registra_Rama("6025", [] { Foto_Elimina(); }, Modifica::Si);
    Registra_Rama("6026", [] { inicia("Foto_Desplaza", "1DF", "2DF", ""); }, Modifica::Si);
    Registra_Rama("6027", [] { inicia("Pto_1", "1GF", "2GF", "F_Gira"); }, Modifica::Si);
    Registra_Rama("6031", [] { inicia("Pto_1", "1XF", "2XF", "F_EscalaX"); }, Modifica::Si);
    Registra_Rama("6032", [] { inicia("Pto_1", "1YF", "2YF", "F_EscalaY"); }, Modifica::Si);
    Registra_Rama("6033", [] { Foto_Centra(); }, Modifica::Si);

    // The steps below capture this by reference and run long after this function has returned, so
    // it has to be the shared state itself and not a local copy.
    auto& st = interaccion();
    // Move by two points: the photo follows the pointer, the second click keeps it.
    Registra_Paso(Ruta::Primer_Punto, "Foto_Desplaza", [](Clic& c) {
        if (sin_foto()) {
            msg("No ehay foto Ráster insertada", m::Exclamation, "Desplazar Foto:");
            termina();
            return;
        }
        // Foto_Desplaza measures its first shift from this point.
        P(1, c.X0, c.Y0);
    });
    Registra_Paso(Ruta::Previa, "Foto_Desplaza", [&st](Clic& c) {
        // Without the saved copy a preview could not be taken back, so none is shown.
        if (st.Dos_Puntos.ON != VTrue || !g_previa) return;
        Foto_Desplaza(c.X0, c.Y0);
        redibuja();
    });
    Registra_Paso(Ruta::Dos_Puntos, "Foto_Desplaza", [](Clic& c) {
        // The previews have already moved the photo up to the last pointer position, so this adds
        // only what remains to the click.
        Foto_Desplaza(c.X0, c.Y0);
        previa_termina();
        redibuja();
        termina();
    });
    // Turn, scales and the six-point fit share their first steps.
    Registra_Paso(Ruta::Dos_Puntos, "Pto_1", [&st](Clic&) {
        auto& d = st.Dos_Puntos;
        P(0, base().X1, base().Y1);
        P(1, d.X1, d.Y1);
        P(2, d.X2, d.Y2);
        // The second point becomes the first of the next pair and ON stays set, so one more click
        // completes the pair that "Pto_2_3" receives.
        d.X1 = d.X2, d.Y1 = d.Y2;
        d.ON = VTrue;
        const std::string& o = Estado_Orden.Transformacion;
        st.Indicacion_Pendiente = (o == "F_Gira" || o == "F_EscalaX" || o == "F_EscalaY")
                                      ? "Indica la nueva posición..."
                                      : "Indica en la foto la tercera referencia...";
        st.Orden_Actual = "Pto_2_3";
    });
    Registra_Paso(Ruta::Previa, "Pto_2_3", [&st](Clic& c) {
        const std::string& o = Estado_Orden.Transformacion;
        // The six-point fit needs all its points before it can show anything.
        if (o != "F_Gira" && o != "F_EscalaX" && o != "F_EscalaY") return;
        P(2, st.Dos_Puntos.X1, st.Dos_Puntos.Y1);
        P(3, c.X0, c.Y0);
        // A pointer position that gives no usable turn or factor keeps the last preview on screen.
        if (Foto_Gira_y_Escala()) redibuja();
    });
    Registra_Paso(Ruta::Dos_Puntos, "Pto_2_3", [&st](Clic&) {
        auto& d = st.Dos_Puntos;
        P(2, d.X1, d.Y1);
        P(3, d.X2, d.Y2);
        const std::string& o = Estado_Orden.Transformacion;
        if (o == "F_Gira" || o == "F_EscalaX" || o == "F_EscalaY") {
            Foto_Gira_y_Escala();
            previa_termina();
            redibuja();
            termina();
            return;
        }
        st.Etiqueta_Caption = "Indica el primer punto...";
        st.Indicacion_Pendiente = "Indica el segundo punto...";
        st.Orden_Actual = "Pto_4";
        // The photo side is complete; clearing ON makes the next click open a new pair for the
        // target positions instead of continuing from reference 3.
        d.ON = VFalse;
    });
    Registra_Paso(Ruta::Dos_Puntos, "Pto_4", [&st](Clic&) {
        auto& d = st.Dos_Puntos;
        P(4, d.X1, d.Y1);
        // As in the first step, the second target is carried over: "Pto_5_6" finds it in X1, Y1
        // and the third target in X2, Y2.
        d.X1 = d.X2, d.Y1 = d.Y2;
        d.ON = VTrue;
        st.Etiqueta_Caption = st.Indicacion_Pendiente = "Indica el tercer punto...";
        st.Orden_Actual = "Pto_5_6";
    });
    Registra_Paso(Ruta::Dos_Puntos, "Pto_5_6", [&st](Clic&) {
        auto& d = st.Dos_Puntos;
        P(5, d.X1, d.Y1);
        P(6, d.X2, d.Y2);
        // A failed fit leaves the command at this step, with nothing saved and the copy still
        // there for a cancel.
        if (!Foto_Gira_y_Escala()) return;
        redibuja();
        st.Etiqueta_Caption = st.Indicacion_Pendiente = "Indica otra vez el primer punto en la foto...";
        st.Orden_Actual = "Pto_6_7";
        d.ON = VFalse;
    });
    // Reference 1 clicked once more on the fitted photo goes onto its place.
    Registra_Paso(Ruta::Primer_Punto, "Pto_6_7", [&st](Clic& c) {
        auto& d = st.Dos_Puntos;
        d.X2 = T_Foto.Ref_X[4], d.Y2 = T_Foto.Ref_Y[4];
        // Replaces the original reference 1 by the spot now clicked, so the move corrects only the
        // remaining error. With target (500,200) and a click at (500.3,199.8), the photo shifts by
        // (-0.3, 0.2).
        P(1, Pantalla_a_X(c.X), Pantalla_a_Y(c.Y));
        Foto_Desplaza(T_Foto.Ref_X[4], T_Foto.Ref_Y[4]);
        // The fit and this correction are saved together here; until now a cancel would have
        // undone both.
        previa_termina();
        if (auto& z = servicio_vista().Zoom_Extensiones) z(), z();
        redibuja();
        termina();
    });

    // A cancel puts back the placement the running photo command started from.
    servicio_ordenes().Anula_Pasos["fotos"] = [](int, bool) { previa_restaura(); };
}

}  // namespace vlm::ordenes
