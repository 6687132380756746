// The text typed into the command box of a running command ("x,y",
// "@dx,dy", "d<az"), through Enter as the box takes it: a refusal with its
// message that hands nothing, or the point handed to the command, once, at
// the coordinates the text says (read here on their own with strtod), with
// the snap and the typed-input flag put back. The first byte says whether
// the command has its base point yet; the rest is the text.
#include <cmath>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "app/commands/motor/caja_ordenes.h"
#include "app/commands/motor/estado_interaccion.h"
#include "fuzz/comun.h"
#include "platform/dialogs/dialogos_guion.h"

namespace {

constexpr double kX1 = 431250.125, kY1 = 4581730.5;  // the base point
constexpr double kFactor = 6.283185308 / 400;       // grads, as the box turns them

bool cerca(double a, double b) { return std::abs(a - b) <= 1e-9 * std::max({1.0, std::abs(a), std::abs(b)}); }

// The numbers of a text the box accepted: "@" and the separators taken away.
std::vector<double> numeros(std::string t) {
    for (char& c : t)
        if (c == '@' || c == ',' || c == '<') c = ' ';
    std::istringstream s(t);
    std::vector<double> r;
    std::string palabra;
    while (s >> palabra) r.push_back(std::strtod(palabra.c_str(), nullptr));
    return r;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t n) {
    using namespace vlm::ordenes;
    if (n == 0) return 0;
    static vlm::platform::DialogosGuionados cajas;
    static vlm::platform::DialogosGuionados::Instala pon(cajas);
    struct Clic {
        int boton;
        double x, y;
    };
    static std::vector<Clic> clics;
    static const bool instalado = [] {
        Servicios_Caja s;
        // The click the command gets, with the point the box typed for it.
        s.draw_MouseUp = [](int boton, int, float, float) {
            clics.push_back({boton, interaccion().Punto_Tecleado_X, interaccion().Punto_Tecleado_Y});
        };
        Pon_Servicios_Caja(s);
        return true;
    }();
    (void)instalado;
    cajas.llamadas.clear();
    clics.clear();
    Estado_Interaccion& st = interaccion();
    st.Dos_Puntos.ON = (datos[0] & 1) ? VTrue : VFalse;
    st.Dos_Puntos.X1 = kX1, st.Dos_Puntos.Y1 = kY1;
    st.Snap_Punto = (datos[0] & 2) != 0;
    const bool snap = st.Snap_Punto;
    const std::string texto(vlm::fuzz::bytes_de(datos + 1, n - 1));

    const bool tomada = Acepta_Entrada(texto);
    VLM_FUZZ_CUMPLE(st.Snap_Punto == snap && !st.Entrada_Tecleada);
    if (!tomada) {
        VLM_FUZZ_CUMPLE(clics.empty());
        VLM_FUZZ_CUMPLE(texto.empty() || cajas.llamadas.size() == 1);
        return 0;
    }
    VLM_FUZZ_CUMPLE(cajas.llamadas.empty());
    VLM_FUZZ_CUMPLE(clics.size() <= 1);
    const std::vector<double> v = numeros(texto);
    VLM_FUZZ_CUMPLE(v.size() == 1 || v.size() == 2);
    const double a = v[0], b = v.size() > 1 ? v[1] : 0.0;
    const bool relativa = texto.find('@') != std::string::npos, polar = texto.find('<') != std::string::npos;
    VLM_FUZZ_CUMPLE(!(relativa && polar));
    VLM_FUZZ_CUMPLE(!(relativa || polar) || st.Dos_Puntos.ON != VFalse);
    double X = a, Y = b;
    if (relativa) X = kX1 + a, Y = kY1 + b;
    if (polar) X = kX1 + a * std::sin(b * kFactor), Y = kY1 + a * std::cos(b * kFactor);
    // A relative or polar entry of nothing hands no point.
    if ((relativa || polar) && a == 0 && b == 0) {
        VLM_FUZZ_CUMPLE(clics.empty());
        return 0;
    }
    VLM_FUZZ_CUMPLE(clics.size() == 1 && clics[0].boton == 10);
    VLM_FUZZ_CUMPLE(std::isfinite(clics[0].x) && std::isfinite(clics[0].y));
    VLM_FUZZ_CUMPLE(cerca(clics[0].x, X) && cerca(clics[0].y, Y));
    return 0;
}
