/*
 * Turns chainages, slopes, large numbers, colours and paths into what the user sees, and reads a
 * slope typed as "H/V". The functions keep no state between calls, though PK_a_Texto and HV also
 * hand results back through reference arguments. Lengths and cuts in the grouping of thousands are
 * counted in UTF-8 characters by two local helpers. HV is the one that can open a message box, and
 * it runs its body under the central error report. Talud_Fraccion relies on Talud_Clave to
 * recognise common ratios despite rounding noise.
 */
#include "app/core/util/textos_valor.h"

#include <cmath>

#include "app/core/util/error_informe.h"
#include "common/errores.h"
#include "common/texto.h"
#include "platform/dialogs/dialogos.h"

namespace {

// Counts the bytes that are not UTF-8 continuation bytes (10xxxxxx), so "nº" is 2 characters in 3
// bytes.
std::size_t caracteres(std::string_view s) {
    std::size_t n = 0;
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

// Byte offset of character `k` (0-based) of a UTF-8 text.
std::size_t desplazamiento(std::string_view s, std::size_t k) {
    std::size_t n = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) {
            if (n == k) return i;
            ++n;
        }
    }
    // A position at or past the end gives the size, so the end of the last group is a valid cut.
    return s.size();
}

}  // namespace

// Splits the chainage into kilometres and metres, so 1234.5 becomes "1+234.500". On entry ancho is
// the width wanted for the kilometres; on return it is the number of blanks written before them.
std::string PK_a_Texto(double pk, std::int16_t& ancho) {
    bool neg = pk < 0;
    double a = std::fabs(pk);
    double I = std::trunc(a);
    double f = a - I;
    // The three decimals are rounded; a fraction that rounds up to a whole
    // metre carries into the metres (1234.9996 is 1+235.000, not 1+234.000).
    std::string dec;
    // With no fraction the decimals are left out altogether: 2000 is "2+000".
    if (f > 0) {
        std::string t = S_FM0(f, 3, 0);  // "0.xyz" or "1.000"
        if (!t.empty() && t[0] == '1') {
            // The carry comes before the split into kilometres, so 999.9999 reaches 1000 and is
            // written "1+000.000".
            I += 1;
            dec = ".000";
        } else {
            dec = t.substr(1);
        }
    }
    double K = std::trunc(I / 1000);
    double M = I - 1000 * K;
    std::string k = vlm::texto_de(K);
    int w = ancho - static_cast<int>(k.size());
    // Kilometres longer than the width are written whole. A negative count would turn into a huge
    // size when the blanks are built.
    if (w < 0) w = 0;
    ancho = static_cast<std::int16_t>(w);
    std::string m = vlm::texto_de(M);
    while (m.size() < 3) m.insert(m.begin(), '0');
    std::string r = std::string(static_cast<std::size_t>(w), ' ') + k + (pk >= 0 ? "+" : "-") + m + dec;
    // The minus already stands between kilometres and metres; it is repeated in front only when
    // there are kilometres, as in "-1-234.500" against "0-234.500".
    if (neg && K != 0) r.insert(r.begin(), '-');
    return r;
}

// Returns V / H, or -1 when the text is rejected with a message. The returns inside the lambda
// leave only the lambda; r carries the result out.
double HV(const std::string& texto, std::int16_t mostrar, double& H, double& V) {
    double r = 0;
    vlm::Atrapa(
        "HV - Error nº ",
        [&] {
            using namespace vlm::platform;
            std::size_t pos = texto.find('/');
            // Three characters is the shortest complete form, such as "1/2".
            if (caracteres(texto) >= 3 && pos != std::string::npos) {
                H = S_Val(std::string_view(texto).substr(0, pos));
                V = S_Val(std::string_view(texto).substr(pos + 1));
                const std::string aviso =
                    "Tu Talud " + texto + " debe tener valores mayores de 0 con el formato '3/2'";
                // Written as a negation so that a NaN would be rejected too. This message does not
                // depend on mostrar, and H and V keep the values read.
                if (!(H > 0 && V > 0)) {
                    r = -1;
                    dialogos().MsgBox(aviso, msg::Information, "Talud erroreo:");
                    return;
                }
                r = 1 / (H / V);
                // With both terms positive this needs H / V to overflow to infinity, as with 1e300
                // over 1e-300.
                if (r == 0) {
                    if (mostrar != 0) {
                        r = -1;
                        dialogos().MsgBox(aviso, msg::Information, "Talud mal esrito");
                    } else {
                        r = 1;
                        H = V = 1;
                    }
                }
                return;
            }
            // With no usable slash, mostrar decides: a message and -1 with H and V untouched, or a
            // silent 1/1.
            if (mostrar != 0) {
                r = -1;
                dialogos().MsgBox("Tu Talud " + texto + " debe tener el formato 'H/V' ejemplo:'1/2'",
                                  msg::Information, "Talud mal esrito");
            } else {
                r = 1;
                H = V = 1;
            }
        },
        vlm::Informe_Central);
    return r;
}

// Puts a blank in front and a dot between groups of three characters. Over 18 characters t stays
// empty and only the blank is returned.
std::string Miles_con_Puntos(std::string_view s) {
    if (s.empty()) return "";
    std::size_t L = caracteres(s);
    std::string t;
    if (L <= 3) {
        t = std::string(s);
    } else if (L <= 18) {
        // The head takes the 1 to 3 characters left over: for "1234567", L = 7 gives g = 2 and a
        // head of 1, hence "1", ".234" and ".567".
        std::size_t g = (L + 2) / 3 - 1;  // 1 for L <= 6, 2 for L <= 9, ...
        std::size_t cabeza = L - 3 * g;
        std::size_t p = desplazamiento(s, cabeza);
        t = std::string(s.substr(0, p));
        for (std::size_t i = 0; i < g; ++i) {
            std::size_t a = desplazamiento(s, cabeza + 3 * i), b = desplazamiento(s, cabeza + 3 * i + 3);
            t += ".";
            t += s.substr(a, b - a);
        }
    }
    return " " + t;
}

std::string Miles_con_Puntos(long long valor) { return Miles_con_Puntos(std::string_view(vlm::texto_de(valor))); }
std::string Miles_con_Puntos(double valor) { return Miles_con_Puntos(std::string_view(vlm::texto_de(valor))); }

std::int32_t Color_Contraste(std::int32_t fondo, std::int32_t color) {
    constexpr std::int32_t gris = 0x303430, blanco = 0xFFFFFF;
    // A colour is kept unless it equals the background or is the dark grey on black. Past this
    // line black and grey turn white, white turns black, and the rest stay the same.
    if (color != fondo && !(color == gris && fondo == 0)) return color;
    if (color == 0 || color == gris) return blanco;
    if (color == blanco) return 0;
    return color;
}

std::string Nombre_Fichero_de_Ruta(std::string_view ruta) {
    // Either separator counts, whichever comes last; if it ends the path, the name is empty.
    std::size_t p = ruta.find_last_of("\\/");
    if (p == std::string_view::npos) return std::string(ruta);
    return std::string(ruta.substr(p + 1));
}

// Makes a five-character key that is cut, not rounded, so 2/3 and 0.6666666667 both give "0.666".
std::string Talud_Clave(double v) {
    v = std::fabs(v);
    std::string t = vlm::texto_de(v);
    // A value just under a round one would be cut to a different key; the nudge lifts 1.9999999
    // over 2.
    if (t.find("99999") != std::string::npos) t = vlm::texto_de(v + 0.00001);
    // The zeros guarantee five characters even for a one-digit text.
    return (t + "000000000").substr(0, 5);
}

std::string Talud_Fraccion(double pendiente) {
    // Each value is V / H while its text reads H/V, so 0.5 goes with 2/1. The values pass through
    // the same key as the argument, so both sides are cut alike.
    static const struct {
        double v;
        const char* texto;
    } razones[] = {{1, " 1/1"},         {2, " 1/2"},         {3, " 1/3"},         {4, " 1/4"},  {5, " 1/5"},
                   {0.5, " 2/1"},       {1.5, " 2/3"},       {2.5, " 2/5"},       {1.0 / 3, " 3/1"}, {2.0 / 3, " 3/2"},
                   {4.0 / 3, " 3/4"},   {5.0 / 3, " 3/5"},   {0.25, " 4/1"},      {0.75, " 4/3"}, {1.25, " 4/5"},
                   {0.2, " 5/1"},       {0.4, " 5/2"},       {0.6, " 5/3"},       {0.8, " 5/4"},  {0, "  -"}};
    const double a = std::fabs(pendiente);
    // Five characters cannot tell 10 from 1: from 10 up the ratio is written as a number.
    if (a < 10) {
        const std::string clave = Talud_Clave(a);
        for (const auto& r : razones)
            if (Talud_Clave(r.v) == clave) return std::string("   Talud ") + r.texto;
    }
    const std::string tres = S_FM(a, 3);
    const double leido = S_Val(tres);
    // If the three decimals read back as a whole number they are dropped, so 35 gives "1/35". The
    // small addition keeps a value such as 11.999995 from falling to 11.
    const std::string numero = leido == std::floor(leido) ? vlm::texto_de(std::floor(a + 0.00001)) : tres;
    return "   Talud   1/" + numero;
}
