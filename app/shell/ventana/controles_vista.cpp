/*
 * Applies the view controls for label height, point size, polyline width, vertical scale and
 * terrain colour to the current drawing, then repaints. A handler stores the new value first and
 * then picks a full Dibuja_Vista or, where growth can be painted over the picture, a partial
 * painter. Changing the vertical scale of one profile runs through all the profile records,
 * loading and saving each through the shared Dibujo_Actual, so the order of save, index change and
 * load matters there.
 */
#include "app/shell/ventana/controles_vista.h"

#include <algorithm>
#include <cmath>

#include "app/commands/motor/despachador.h"
#include "app/core/model/almacen.h"
#include "app/core/model/estado.h"
#include "app/core/servicios/proceso.h"
#include "app/core/servicios/vista.h"
#include "app/shell/vista/vista_zoom.h"
#include "app/terrain/mdt.h"
#include "common/numero_escrito.h"
#include "common/texto.h"
#include "platform/dialogs/dialogos.h"

// Last slider value, kept so that the next change can tell growth from shrinkage.
std::int16_t Pol_Ensanche = 0;
// True while the profile pass runs; that pass lets window messages in, and Combo1_Click uses the
// flag to refuse a nested change.
bool Perfiles_En_Curso = false;

namespace {

// An index outside the list gives an empty class, which matches no class name, so callers need no
// range check of their own.
std::string clase(std::int32_t a) {
    if (a < 0 || a > Dibujos.D.UBound()) return {};
    return Dibujos.D[static_cast<std::size_t>(a)].CLASE;
}

void altura_rotulos(const std::string& texto) {
    // The typed metres read whole: while the box holds no number ("2,5x",
    // or nothing yet) the height stays as it was.
    const auto m = vlm::Numero_Escrito(texto);
    if (!m) return;
    // Millimetres of the typed metres; a decimal such as 4.1 is 4100, not
    // the 4099 that the binary product would floor to.
    const double v = *m * 1000;
    // The tolerance grows with the value: 4.1 gets about 0.000004 added and reaches 4100, while
    // 4.0999 still floors to 4099.
    Dibujo_Actual.Pun.posCta = static_cast<std::int32_t>(std::floor(v + 1e-9 * std::max(1.0, std::abs(v))));
}

void pinta(const vlm::Servicio_Vista::Pintor& f) {
    if (f) f(nullptr, 0);
}

vlm::Controles_Puntos& controles() { return vlm::servicio_vista().Puntos_Controles; }

}  // namespace

void cmbEscala_Click(const std::string& texto) {
    altura_rotulos(texto);
    Dibuja_Vista();
}

void cmbEscala_Change(const std::string& texto) {
    altura_rotulos(texto);
    if (clase(Dibujos.a) != "PLANTA") Dibuja_Vista();
}

void Slider1_MouseUp(std::int32_t v) {
    auto& P = Dibujo_Actual.Pun;
    if (v == P.Tamaño) return;
    const bool menor = v < P.Tamaño;
    P.Tamaño = v;
    // Going from 5 to 7 only paints the points again on top; going from 7 to 5 needs the whole
    // view redrawn, or the larger marks would remain.
    if (menor || P.posNom == 1) Dibuja_Vista();
    else pinta(vlm::servicio_vista().Dibuja_Puntos_1);
}

void SliderFoto_Change(std::int32_t v) {
    const bool mayor = v > Pol_Ensanche;
    Pol_Ensanche = static_cast<std::int16_t>(v);
    if (mayor) pinta(vlm::servicio_vista().Dibuja_Polilinea1);
    else Dibuja_Vista();
}

void Slider2_Change(std::int32_t v) {
    const std::string k = clase(Dibujos.a);
    if (k != "PERFIL" && k != "LONGITUDINAL") return;
    if (k == "LONGITUDINAL") {
        Dibujo_Actual.Zm.Def_Vert = v;
    } else {
        const std::int32_t c = Dibujos.a;
        // Clears the flag however the block is left, by an abort or an exception too.
        struct En_Curso {
            En_Curso() { Perfiles_En_Curso = true; }
            ~En_Curso() { Perfiles_En_Curso = false; }
        } en_curso;
        // Saves the current drawing before the loop loads others over it.
        Velmora_Haz();
        bool guardado = true;  // the current drawing is what its record holds
        const std::string titulo = "Modificando escala vertical perfiles";
        auto& p = vlm::servicio_proceso();
        if (p.Inicia) p.Inicia(titulo, 0);
        const std::int32_t N = std::min(Dibujos.N, Dibujos.D.UBound());
        // Polls about a hundred times at most scales: every 10 records for 1000, every record for
        // fewer than 200.
        const std::int32_t paso = std::max(1, N / 100);
        Estado_Vista.Redibujo_Suspendido = true;
        for (std::int32_t i = 1; i <= N; ++i) {
            if (i % paso == 0) {
                if (p.Atiende_Mensajes) p.Atiende_Mensajes();
                if (p.Pregunta_Abortar && p.Pregunta_Abortar(titulo, i, N)) break;
            }
            if (clase(i) != "PERFIL") continue;
            // Descarta after a failed load keeps the half-loaded drawing from being taken as the
            // contents of a record.
            vlm::Pon_Indice(i, guardado ? vlm::Cambio::Guardado : vlm::Cambio::Descarta);
            // A drawing that failed to load is left, half loaded, for the next one.
            guardado = Velmora_Lee1(false);
            if (!guardado) continue;
            Dibujo_Actual.Zm.Def_Vert = v;
            Zoom_dibuja(2, false);  // no redraw while suppressed
            Velmora_Haz();
        }
        vlm::Pon_Indice(c, guardado ? vlm::Cambio::Guardado : vlm::Cambio::Descarta);
        Velmora_Lee1(false);
        // Set again because an abort may come before the loop reaches this drawing: with c at 8
        // and a stop at 5, its record still holds the old scale.
        Dibujo_Actual.Zm.Def_Vert = v;
        if (auto& t = vlm::servicio_vista().EV_Texto) t("EV: x" + vlm::texto_de(Dibujo_Actual.Zm.Def_Vert));
        if (p.Finaliza) p.Finaliza();
        // Must be lifted before the final zoom and redraw below, which would otherwise be
        // suppressed.
        Estado_Vista.Redibujo_Suspendido = false;
    }
    Zoom_dibuja(2, false);
    Dibuja_Vista();
}

std::int32_t Combo1_Valor(const std::string& texto) {
    const std::size_t x = texto.find('x');
    const double v = S_Val(x == std::string::npos ? std::string_view(texto) : std::string_view(texto).substr(x + 1));
    // Clamped first so that the conversion cannot overflow 32 bits; "x10" gives 10, and text
    // without an x is read whole.
    return vlm::CLng(std::clamp(v, -2.0e9, 2.0e9));
}

bool Combo1_Click(const std::string& texto) {
    if (Perfiles_En_Curso) return false;
    Slider2_Change(Combo1_Valor(texto));
    return true;
}

void Color_medio_MDT(double X, double Y) {
    std::int16_t fuera = 0;
    const double z = MDT_Cota_en_XY(X, Y, fuera);
    if (fuera != 0) {
        vlm::platform::dialogos().MsgBox("Has señalado fuera del MdT", vlm::platform::msg::Critical,
                                         "Cota media del color");
        return;
    }
    const auto a = Dibujos.a;
    if (a >= 0 && a <= Dibujos.D.UBound()) Dibujos.D[static_cast<std::size_t>(a)].Cb.ZEje = z;
    Dibujo_Actual.Tri.DibujarCurvado = 1;
    Dibujo_Actual.Tri.Contorno = 1;
    Dibuja_Vista();
}


// Moves one place along a fixed list: "2" with "+" gives "2.5", and "100" with "+" stays at the
// end. A value not in the list, such as "2.2", comes back unchanged.
std::string Escala_Lista_Paso(const std::string& texto, const std::string& paso) {
    static const double lista[] = {0.1, 0.2, 0.4, 0.5, 1, 1.5, 2, 2.5, 3, 4, 5, 10, 20, 25, 30, 40, 50, 100};
    constexpr int n = static_cast<int>(sizeof lista / sizeof lista[0]);
    const double v = S_Val(texto);
    for (int i = 0; i < n; ++i) {
        if (v != lista[i]) continue;
        int j = i;
        if (paso == "+" && i + 1 < n) j = i + 1;
        else if (paso == "-" && i > 0) j = i - 1;
        return vlm::texto_de(lista[j]);
    }
    return texto;
}

void Puntos_Tamaño_Paso(const std::string& paso) {
    auto& P = Dibujo_Actual.Pun;
    if (P.DibujaPtos == 0) return;
    if (P.posCód == 1) {
        const std::string antes =
            controles().Escala_Texto ? controles().Escala_Texto() : vlm::texto_de(P.posCta / 1000.0);
        const std::string despues = Escala_Lista_Paso(antes, paso);
        // With the hook present the new text goes to the control; otherwise the height is stored
        // here directly.
        if (controles().Escala_Pon) controles().Escala_Pon(despues);
        else altura_rotulos(despues);
    } else {
        std::int32_t minimo = 1, maximo = 100;
        if (controles().Slider_Limites) controles().Slider_Limites(minimo, maximo);
        std::int32_t t = P.Tamaño + (paso == "+" ? 1 : paso == "-" ? -1 : 0);
        // The inner max keeps the upper bound from falling below the lower one, which std::clamp
        // does not allow.
        t = std::clamp(t, minimo, std::max(minimo, maximo));
        P.Tamaño = t;
        if (controles().Slider_Pon) controles().Slider_Pon(t);
    }
    Dibuja_Vista();
}

void Instala_Ordenes_Tamaño_Puntos() {
    vlm::ordenes::Registra_Rama("9123", [] { Puntos_Tamaño_Paso("+"); }, vlm::ordenes::Modifica::No);
    vlm::ordenes::Registra_Rama("9124", [] { Puntos_Tamaño_Paso("-"); }, vlm::ordenes::Modifica::No);
}
