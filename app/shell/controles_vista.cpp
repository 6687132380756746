/*
 * Turns the values of the view's sliders and combo boxes into fields of the current drawing, then
 * repaints as little as the change allows. A mark that grows can be painted over the picture,
 * while one that shrinks needs Dibuja_Vista to remove the old one. The vertical scale goes
 * further: for a profile, Slider2_Change makes the PERFIL drawings current one after another,
 * which moves the shared Dibujos.a, and comes back to the first.
 */
#include "app/shell/controles_vista.h"

#include <algorithm>
#include <cmath>

#include "app/core/model/almacen.h"
#include "app/core/model/estado.h"
#include "app/core/servicios/proceso.h"
#include "app/core/servicios/vista.h"
#include "app/shell/vista_zoom.h"
#include "app/terrain/mdt.h"
#include "common/texto.h"
#include "platform/dialogs/dialogos.h"

std::int16_t Pol_Ensanche = 0;
bool Perfiles_En_Curso = false;

namespace {

// An index outside the array gives an empty class, which matches none of the names the callers
// compare with.
std::string clase(std::int32_t a) {
    if (a < 0 || a > Dibujos.D.UBound()) return {};
    return Dibujos.D[static_cast<std::size_t>(a)].CLASE;
}

void altura_rotulos(const std::string& texto) {
    // Millimetres of the typed metres; a decimal such as 4.1 is 4100, not
    // the 4099 that the binary product would floor to.
    const double v = S_Val(texto) * 1000;
    // The margin is relative above 1 and 1e-9 below it: for 4.1 it is about 0.0000041, enough to
    // lift a product just under 4100 over it, and far too small to alter a typed 4.0995, which
    // still gives 4099.
    Dibujo_Actual.Pun.posCta = static_cast<std::int32_t>(std::floor(v + 1e-9 * std::max(1.0, std::abs(v))));
}

void pinta(const vlm::Servicio_Vista::Pintor& f) {
    if (f) f(nullptr, 0);
}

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
    // Compared before Tamaño is overwritten, since the old size decides how to repaint.
    const bool menor = v < P.Tamaño;
    P.Tamaño = v;
    if (menor || P.posNom == 1) Dibuja_Vista();
    else pinta(vlm::servicio_vista().Dibuja_Puntos_1);
}

void SliderFoto_Change(std::int32_t v) {
    // Taken before Pol_Ensanche changes: a wider line covers the old one, so only the polylines
    // are painted again.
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
        // The destructor lowers the flag on leaving the block, also by an exception; left up, it
        // would make Combo1_Click refuse later choices.
        struct En_Curso {
            En_Curso() { Perfiles_En_Curso = true; }
            ~En_Curso() { Perfiles_En_Curso = false; }
        } en_curso;
        Velmora_Haz();
        const std::string titulo = "Modificando escala vertical perfiles";
        auto& p = vlm::servicio_proceso();
        if (p.Inicia) p.Inicia(titulo, 0);
        const std::int32_t N = std::min(Dibujos.N, Dibujos.D.UBound());
        // About a hundred progress steps: N 250 gives a step of 2. The floor of 1 keeps the modulo
        // below from dividing by zero when N is under 100.
        const std::int32_t paso = std::max(1, N / 100);
        Estado_Vista.Redibujo_Suspendido = true;
        for (std::int32_t i = 1; i <= N; ++i) {
            if (i % paso == 0) {
                if (p.Atiende_Mensajes) p.Atiende_Mensajes();
                if (p.Pregunta_Abortar && p.Pregunta_Abortar(titulo, i, N)) break;
            }
            if (clase(i) != "PERFIL") continue;
            Dibujos.a = i;
            if (!Velmora_Lee1(false)) continue;
            Dibujo_Actual.Zm.Def_Vert = v;
            Zoom_dibuja(2, false);  // no redraw while suppressed
            Velmora_Haz();
        }
        // Reached after an abort too. Drawing c becomes current again and gets v even if the sweep
        // stopped before its turn; profiles already passed keep the new scale.
        Dibujos.a = c;
        Velmora_Lee1(false);
        Dibujo_Actual.Zm.Def_Vert = v;
        if (auto& t = vlm::servicio_vista().EV_Texto) t("EV: x" + vlm::texto_de(Dibujo_Actual.Zm.Def_Vert));
        if (p.Finaliza) p.Finaliza();
        Estado_Vista.Redibujo_Suspendido = false;
    }
    Zoom_dibuja(2, false);
    Dibuja_Vista();
}

std::int32_t Combo1_Valor(const std::string& texto) {
    // Reads what follows the first 'x', so "EV: x5" gives 5 and a plain "5" also gives 5. The
    // clamp keeps the value inside 32 bits before CLng.
    const std::size_t x = texto.find('x');
    const double v = S_Val(x == std::string::npos ? std::string_view(texto) : std::string_view(texto).substr(x + 1));
    return vlm::CLng(std::clamp(v, -2.0e9, 2.0e9));
}

bool Combo1_Click(const std::string& texto) {
    // The sweep attends messages while it runs, so a choice can arrive in the middle of it; a
    // second sweep would move Dibujos.a under the first. False tells the caller that nothing was
    // applied.
    if (Perfiles_En_Curso) return false;
    Slider2_Change(Combo1_Valor(texto));
    return true;
}

void Color_medio_MDT(double X, double Y) {
    std::int16_t fuera = 0;
    const double z = MDT_Cota_en_XY(X, Y, fuera);
    // Outside the terrain z is no height to use, so the drawing is left untouched.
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
