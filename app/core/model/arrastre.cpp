/*
 * Redraws the drawing while the mouse drags a point or a selection, and passes small questions to
 * the user on to dialogs. Both drag routines first restore the saved view image, then update the
 * shared state (a point's coordinates or Insercion), and then call the painters installed in
 * servicio_vista(). The painters are optional, so a missing one is passed over.
 */
#include "app/core/model/arrastre.h"

#include "app/core/model/estado.h"
#include "app/core/model/interaccion.h"
#include "common/numero_escrito.h"
#include "common/texto.h"
#include "libs/Vlm4_Sis/colores.h"
#include "libs/Vlm4_formularios/c_imput1.h"
#include "platform/dialogs/dialogos.h"

namespace {

// Runs one step and drops any exception from it. Callers wrap their steps separately, so a failed
// one doesn't stop those after it.
template <class F>
void sin_fallos(F&& f) noexcept {
    try {
        f();
    } catch (...) {
    }
}

// Needs both an installed painter and a drawing surface; without either it does nothing.
void pinta(const vlm::Servicio_Vista::Pintor& p, std::int16_t tipo) {
    auto* d = vlm::servicio_vista().draw;
    if (p && d) p(d, tipo);
}

}  // namespace

// Writes the cursor position straight into the picked point of the current drawing, so the drag
// edits real data and not a preview. Nothing is moved when no point is picked or its number is
// beyond nPtos or either array.
void Mueve_Punto_Cursor(double& X, double& Y) {
    sin_fallos([&] {
        if (vlm::servicio_vista().Vista_Repon_Imagen) vlm::servicio_vista().Vista_Repon_Imagen();
    });
    sin_fallos([&] {
        const std::int32_t p = Raton_Estado.Punto_Picado;
        if (p <= 0) return;
        auto& pt = Dibujo_Actual.Pt;
        if (p > pt.nPtos || static_cast<std::size_t>(p) >= pt.X.size() || static_cast<std::size_t>(p) >= pt.Y.size())
            return;
        pt.X[static_cast<std::size_t>(p)] = X;
        pt.Y[static_cast<std::size_t>(p)] = Y;
        // A named variable is needed because Redibuja_Arrastre takes its argument by non-const
        // reference.
        std::int16_t t = -3;
        Redibuja_Arrastre(t);
    });
}

// Ignores its arguments and takes the shift from the mouse state: P1 at (100, 50) and P2 at (130,
// 45) give an Insercion of (30, -5). It must be set before the painters run; the drawing's own
// coordinates are not changed here.
void Desplaza_Vista_Arrastre(double&, double&) {
    sin_fallos([&] {
        if (vlm::servicio_vista().Vista_Repon_Imagen) vlm::servicio_vista().Vista_Repon_Imagen();
    });
    sin_fallos([&] {
        Insercion.X = Raton_Estado.P2x - Raton_Estado.P1x;
        Insercion.Y = Raton_Estado.P2y - Raton_Estado.P1y;
    });
    sin_fallos([&] { pinta(vlm::servicio_vista().Dibuja_Puntos_1, 3); });
    sin_fallos([&] { pinta(vlm::servicio_vista().Dibuja_Polilinea1, 3); });
    // This painter takes the surface by reference and has no type argument, so it can't go through
    // pinta and checks both conditions itself.
    sin_fallos([&] {
        if (vlm::servicio_vista().Dibuja_Textos_Seleccion && vlm::servicio_vista().draw) vlm::servicio_vista().Dibuja_Textos_Seleccion(*vlm::servicio_vista().draw);
    });
}

// Repaints just the kinds of entity the drag affects and the view has switched on, in a fixed
// order, with points last so they are painted over the rest.
void Redibuja_Arrastre(std::int16_t& tipo) {
    auto& T = Dibujo_Actual.Tri;
    if (Raton_Estado.Triangulos_Afectados > 0) {
        if (T.DibujarCurvado != 0) {
            // Lowers the mode from 2 to 1 in the shared view state, and nothing here puts it back.
            if (Vista_Estado.Curvado_Rapido == 2) Vista_Estado.Curvado_Rapido = 1;
            if (Vista_Estado.Curvado_Color > 0) pinta(vlm::servicio_vista().Dibujo_Curvado_Color1, tipo);
            if (Vista_Estado.Curvado_Rapido > 0) pinta(vlm::servicio_vista().Dibuja_Curvado_Rapido, tipo);
        }
        if (Vista_Estado.Triangulos_Lineas == 1) pinta(vlm::servicio_vista().Dibuja_Triangulos_Lineas, tipo);
        // Plain triangles are left out while coloured contouring is on.
        if (T.DibujarTrianulos != 0 && Vista_Estado.Curvado_Color == 0) pinta(vlm::servicio_vista().Dibuja_Triangulos, tipo);
        if (Vista_Estado.Flechas != 0) pinta(vlm::servicio_vista().Dibuja_Flechas_Pendiente, tipo);
    }
    if (Raton_Estado.Polis_Afectadas[0] > 0 || Raton_Estado.Polis_Afectadas[1] > 0) pinta(vlm::servicio_vista().Dibuja_Polilinea1, tipo);
    if (Dibujo_Actual.Pun.DibujaPtos != 0) pinta(vlm::servicio_vista().Dibuja_Puntos_1, tipo);
}

void Atiende_Eventos() {
    // Does nothing when no message handler is installed.
    if (auto& f = vlm::servicio_proceso().Atiende_Mensajes) f();
}

std::string Pide_Texto(std::string& texto, std::string& titulo) { return c_imput1().A_Imput1(texto, titulo); }
std::string Pide_Texto2(std::string& texto, std::string& titulo) { return c_Imput2().A_Imput2(texto, titulo); }
// An empty answer gives no value and no warning; other text goes to Numero_de_Campo, which warns
// when it isn't a number.
std::optional<double> Numero_Respondido(const std::string& respuesta, const std::string& titulo) {
    if (respuesta.empty()) return std::nullopt;
    return Numero_de_Campo(respuesta, titulo);
}
// Returns the number, or shows a warning titled with the trimmed field name and returns nothing.
// Callers must test the result before using it, since 0 is a valid number.
std::optional<double> Numero_de_Campo(const std::string& texto, const std::string& campo) {
    if (const auto v = vlm::Numero_Escrito(texto)) return v;
    vlm::platform::dialogos().MsgBox(vlm::Aviso_No_Numero(texto, vlm::Trim(campo)), vlm::platform::msg::Exclamation,
                                     vlm::Trim(campo));
    return std::nullopt;
}
void Muestra_Mensaje(std::string& mensaje, std::string& titulo) { c_imput1().A_Mensaje1(mensaje, titulo); }
// Passes 0 where Pide_Numero passes its decimales argument; otherwise the two make the same call.
double Pide_Numero_1(double valor, std::string& titulo) { return c_imput1().A_Imput_Numero_R_F1(valor, titulo, 0); }
std::string Pide_Texto_Inf(std::string& texto, std::string& titulo, std::string& informacion) {
    return c_imput1().A_Imput_Inf1(texto, titulo, informacion);
}
double Pide_Numero(double valor, std::string& titulo, std::int16_t& decimales) {
    return c_imput1().A_Imput_Numero_R_F1(valor, titulo, decimales);
}
std::int32_t Color_Cad_de_VB(std::int32_t& color) { return c_Colores().Col_NuCad_de_NuVB(color); }
