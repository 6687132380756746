/*
 * Turns the text typed in the command box into a point and plays it to the running command as a
 * mouse move followed by a release. Acepta_Entrada is the way in: Comprueba_Entrada judges the
 * form, Evalua_Entrada reads the type and numbers, and Orden_Haz computes the coordinates, writes
 * them to the shared interaction state and calls the drawing area through the Servicios_Caja
 * callbacks. The check has to come before the reading, which takes any text. The callbacks and the
 * last entry are process-wide and are cleared by the registered resets.
 */
#include "app/commands/motor/caja_ordenes.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <system_error>
#include <utility>

#include "app/commands/motor/estado_interaccion.h"
#include "common/errores.h"
#include "common/texto.h"
#include "platform/dialogs/dialogos.h"
#include "app/core/servicios/reinicio.h"

namespace vlm::ordenes {

namespace {
std::string ultima;

Servicios_Caja& servicios() {
    static Servicios_Caja s;
    return s;
}

// Needs at least one digit, with an optional leading minus and at most one point: "-.5" and "5."
// pass, "-", "1.2.3" and "1e5" do not.
bool es_numero(const std::string& t) {
    std::size_t i = 0, digitos = 0, puntos = 0;
    if (i < t.size() && t[i] == '-') ++i;
    for (; i < t.size(); ++i) {
        if (std::isdigit(static_cast<unsigned char>(t[i]))) ++digitos;
        else if (t[i] == '.') ++puntos;
        else return false;
    }
    if (digitos == 0 || puntos > 1) return false;
    // Past the largest double the reading would give 0, the point at the
    // origin or along azimuth 0: refused as malformed. Below the smallest
    // one it is 0, which it is worth.
    double v = 0;
    const auto r = std::from_chars(t.data(), t.data() + t.size(), v);
    // Too large and too small both come back as result_out_of_range; the first nonzero digit tells
    // them apart. Before the point, or with no point at all, the number is too large and is
    // refused; after the point it is too small and passes.
    return r.ec != std::errc::result_out_of_range || t.find_first_of("123456789") >= t.find('.');
}
}  // namespace

// Returns the set it replaces, so that a caller can put it back.
Servicios_Caja Pon_Servicios_Caja(Servicios_Caja s) { return std::exchange(servicios(), std::move(s)); }
Servicios_Caja& servicios_caja() { return servicios(); }

Entrada Evalua_Entrada(const std::string& texto) {
    bool relativa = false, polar = false, segundo = false, empezado = false;
    std::string n1, n2;
    for (char c : texto) {
        if (c == '@') relativa = true;
        else if (c == '<') polar = segundo = true;
        else if (c == ',') segundo = true;
        else if (c == ' ') {
            // A blank separates only once a number has begun: in "@ 5 3" the first blank is
            // skipped and the second sends the 3 to n2.
            if (empezado) segundo = true;
        } else if (std::isdigit(static_cast<unsigned char>(c)) || c == '.' || c == '-') {
            (segundo ? n2 : n1) += c;
            empezado = true;
        }
    }
    Entrada e;
    e.primero = S_Val(n1);
    e.segundo = S_Val(n2);
    e.tipo = polar ? (relativa ? "< Relativas" : "< Absolutas") : (relativa ? "@ Relativas" : "@ Absolutas");
    return e;
}

std::string Lectura_Entrada(const Entrada& e) {
    if (e.tipo == "@ Absolutas") return "Absolutas:    X = " + S_FM0(e.primero, 3) + " ,   Y = " + S_FM0(e.segundo, 3);
    if (e.tipo == "@ Relativas")
        return "Realativas:  Incremento en X = " + S_FM0(e.primero, 3) + ",   en Y= " + S_FM0(e.segundo, 3);
    if (e.tipo == "< Absolutas")
        return "Absolutas:    Distancia = " + S_FM0(e.primero, 3) + " ,    Acimut = " + S_FM0(e.segundo, 5);
    return "Relativas:  Distancia = " + S_FM0(e.primero, 3) + " ,    Ángulo = " + S_FM0(e.segundo, 5);
}

// A lone number passes; "5," does not, because the separator calls for a second number and
// es_numero refuses the empty n2.
std::string Comprueba_Entrada(const std::string& texto) {
    std::string t = vlm::Trim(texto);
    if (!t.empty() && t[0] == '@') t = vlm::Trim(t.substr(1));
    // At most one separator ("," "<" or a run of blanks, with blanks allowed
    // around "," and "<") between at most two numbers.
    std::string n1, n2;
    int separadores = 0;
    bool en_blancos = false;
    for (std::size_t i = 0; i < t.size(); ++i) {
        char c = t[i];
        if (c == ' ') {
            en_blancos = true;
            continue;
        }
        if (c == ',' || c == '<') {
            ++separadores;
            en_blancos = false;
            continue;
        }
        if (en_blancos) {
            // Blanks between two number characters separate them.
            char antes = t[t.find_last_not_of(' ', i - 1)];
            // In "5 3" the character before the blanks is the 5, so the blanks count as the
            // separator. In "5 , 3" it is the comma, already counted, and the total stays 1.
            if (antes != ',' && antes != '<') ++separadores;
            en_blancos = false;
        }
        if (separadores > 1) return Aviso_Mal_Escrita;
        (separadores ? n2 : n1) += c;
    }
    if (separadores > 1 || !es_numero(n1) || (separadores == 1 && !es_numero(n2))) return Aviso_Mal_Escrita;
    return {};
}

void Orden_Haz(const Entrada& e) {
    Estado_Interaccion& st = interaccion();
    const Servicios_Caja& s = servicios();
    vlm::Atrapa(
        "Orden_Haz -Error nº ",
        [&] {
            // Grads to radians, 400 to the turn. Sine for X and cosine for Y measure the azimuth
            // from the Y axis towards X: "10<100" from a base point (50, 20) gives (60, 20).
            constexpr double factor = 6.283185308 / 400;
            double X1 = st.Dos_Puntos.X1, Y1 = st.Dos_Puntos.Y1, X, Y;
            // A zero offset hands nothing over; absolute 0,0 is a point like any other and goes
            // on.
            if (e.tipo != "@ Absolutas" && e.primero == 0 && e.segundo == 0) return;
            if (e.tipo == "@ Absolutas") {
                X = e.primero;
                Y = e.segundo;
            } else if (e.tipo == "@ Relativas") {
                X = X1 + e.primero;
                Y = Y1 + e.segundo;
            } else if (e.tipo == "< Absolutas") {
                X = X1 + e.primero * std::sin(e.segundo * factor);
                Y = Y1 + e.primero * std::cos(e.segundo * factor);
            } else {
                return;
            }
            st.Dos_Puntos.X2 = X;
            st.Dos_Puntos.Y2 = Y;
            st.Punto_Tecleado_X = X;
            st.Punto_Tecleado_Y = Y;
            // The snap and the typed-input flag come back on every path, also
            // when the running command fails.
            struct Guarda {
                Estado_Interaccion& st;
                bool snap;
                ~Guarda() {
                    st.Snap_Punto = snap;
                    st.Entrada_Tecleada = false;
                    st.Ventana_Pendiente = false;
                }
            } guarda{st, st.Snap_Punto};
            // Must follow the construction of the guard, which has just copied the old value to
            // put back.
            st.Snap_Punto = false;
            st.Entrada_Tecleada = true;
            // Evaluated anew for each of the two calls, so a view changed by the move is taken
            // into account by the release.
            auto px = [&] { return s.Pantalla_X ? static_cast<float>(s.Pantalla_X(X)) : 0.f; };
            auto py = [&] { return s.Pantalla_Y ? static_cast<float>(s.Pantalla_Y(Y)) : 0.f; };
            if (s.draw_MouseMove) s.draw_MouseMove(10, 0, px(), py());
            if (s.draw_MouseUp) s.draw_MouseUp(10, 0, px(), py());
        },
        vlm::informe_errores);
}

bool Acepta_Entrada(const std::string& texto) {
    if (texto.empty()) return false;
    namespace msg = vlm::platform::msg;
    std::string mal = Comprueba_Entrada(texto);
    if (!mal.empty()) {
        vlm::platform::dialogos().MsgBox(mal, msg::Critical, Titulo_Relativa);
        return false;
    }
    Entrada e = Evalua_Entrada(texto);
    // "@d<az" is refused even with a base point, as Orden_Haz has no branch for it.
    if (e.tipo == "< Relativas" || (e.tipo != "@ Absolutas" && interaccion().Dos_Puntos.ON == VFalse)) {
        vlm::platform::dialogos().MsgBox(Aviso_Relativa, msg::Critical, Titulo_Relativa);
        return false;
    }
    Orden_Haz(e);
    // The prefix is 8 characters long and the strip's recall key cuts exactly 8, so the two must
    // change together.
    ultima = "Orden:  " + texto;
    if (servicios().Informacion_Oculta) servicios().Informacion_Oculta();
    return true;
}

const std::string& Ultima_Entrada() { return ultima; }
void Caja_Reinicia() { ultima.clear(); }

namespace {
// Assigning an empty set also drops the callbacks written through servicios_caja(), such as the
// strip's Comando_Enciende.
void Servicios_Caja_Reinicia() { servicios() = {}; }
const bool reinicio_registrado = vlm::Reinicio_Registra(&Caja_Reinicia);
const bool servicios_registrados = vlm::Reinicio_Registra(&Servicios_Caja_Reinicia);
}  // namespace

}  // namespace vlm::ordenes

void Comando_Enciende(const std::string& prompt) {
    auto& s = vlm::ordenes::servicios_caja();
    if (s.Comando_Enciende) s.Comando_Enciende(prompt);
}
