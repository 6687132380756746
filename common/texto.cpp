/*
 * Reads numbers out of text, writes them with fixed decimals, and splits lines and paths. One
 * scanner, lee_numero, serves both kinds of reading: S_Val turns its failures into 0, CDbl turns
 * them into exceptions, and the text forms of CInt, CLng and CSng go through CDbl. Fixed decimals
 * go from fm0 through formatea to S_FM_Añade, which tries the quick S_FM_Corto and falls back on
 * decimal digits when a value lies too near a half. S_LeeTira keeps its field count in a variable
 * shared by the whole file, which S_Lee_Tira_1 copies out and S_LeeTira_Cuenta returns until the
 * next split changes it.
 */
#include "common/texto.h"
#include "common/texto_xml.h"

#include <charconv>
#include <cfloat>
#include <cmath>
#include <cstring>
#include <algorithm>
#include <filesystem>
#include <system_error>

#include "common/errores.h"
#include "common/registro.h"

namespace {

bool blanco(char c) { return c == ' ' || c == '\t'; }
bool digito(char c) { return c >= '0' && c <= '9'; }

// The leading number of a text, read as the system's Val reads it; the text
// has had its first "," turned into "." already.
struct Lectura {
    double v = 0;
    bool digitos = false;   // at least one digit was read
    bool desborde = false;  // does not fit a Double (or the hex/octal integers)
    std::size_t fin = 0;    // just after the last character that belongs to the number
};

// Copies the characters of the number, without their blanks, into a text for from_chars. `fin`
// moves only when a character is accepted, so a strict caller can see what was left over: "12x"
// gives 12 with fin = 2, on the x.
Lectura lee_numero(std::string_view s) {
    Lectura r;
    std::size_t i = 0, n = s.size();
    auto salta = [&] { while (i < n && blanco(s[i])) ++i; };
    salta();
    if (i < n && s[i] == '&') {
        ++i;
        salta();
        // Octal is the default: "&" with no letter after it is read in base 8.
        int base = 8;
        if (i < n && (s[i] == 'H' || s[i] == 'h')) { base = 16; ++i; }
        else if (i < n && (s[i] == 'O' || s[i] == 'o')) { ++i; }
        r.fin = i;
        // &HFFFF reaches 65535, fits 16 bits and becomes -1; &H10000 needs a 17th bit, so it is
        // taken as 32 bits and stays 65536.
        unsigned long long v = 0;
        for (;;) {
            salta();
            if (i >= n) break;
            int d = -1;
            char c = s[i];
            if (digito(c)) d = c - '0';
            else if (base == 16 && c >= 'a' && c <= 'f') d = c - 'a' + 10;
            else if (base == 16 && c >= 'A' && c <= 'F') d = c - 'A' + 10;
            if (d < 0 || d >= base) break;
            // Past 32 bits the value stops growing, so it cannot wrap round and look small again;
            // the remaining digits are still consumed, to keep `fin` right.
            if (v > 0xFFFFFFFFull) r.desborde = true;
            else v = v * static_cast<unsigned>(base) + static_cast<unsigned>(d);
            r.digitos = true;
            r.fin = ++i;
        }
        // As the system's literals: up to 16 bits an Integer, up to 32 a Long,
        // both signed.
        if (v > 0xFFFFFFFFull) r.desborde = true;
        else if (v <= 0xFFFF) r.v = static_cast<std::int16_t>(static_cast<std::uint16_t>(v));
        else r.v = static_cast<std::int32_t>(static_cast<std::uint32_t>(v));
        return r;
    }
    std::string limpio;
    // A plus is skipped and not copied, because from_chars does not accept one in front of a
    // number.
    if (i < n && (s[i] == '+' || s[i] == '-')) {
        if (s[i] == '-') limpio += '-';
        ++i;
    }
    bool punto = false;
    for (;;) {
        // Blanks are skipped between digits as well, so " 7 5" reads as 75.
        salta();
        if (i >= n) break;
        if (digito(s[i])) { limpio += s[i]; r.digitos = true; r.fin = ++i; }
        else if (s[i] == '.' && !punto) { limpio += '.'; punto = true; r.fin = ++i; }
        else break;
    }
    if (r.digitos) {
        // The exponent is tried with a cursor of its own, and `fin` follows it only once a digit
        // has been read. "1E" thus gives 1 with the E left over, which S_Val ignores and CDbl
        // rejects. A D is written as "e", the only form passed to from_chars.
        std::size_t j = i;
        if (j < n && (s[j] == 'E' || s[j] == 'e' || s[j] == 'D' || s[j] == 'd')) {
            ++j;
            std::string exp = "e";
            while (j < n && blanco(s[j])) ++j;
            if (j < n && (s[j] == '+' || s[j] == '-')) { exp += s[j]; ++j; }
            bool hay = false;
            for (;;) {
                while (j < n && blanco(s[j])) ++j;
                if (j < n && digito(s[j])) { exp += s[j]; hay = true; ++j; r.fin = j; }
                else break;
            }
            if (hay) limpio += exp;
        }
        if (limpio == "-" || limpio == "." || limpio == "-.") limpio += '0';
        double v = 0;
        auto res = std::from_chars(limpio.data(), limpio.data() + limpio.size(), v);
        if (res.ec == std::errc::result_out_of_range) r.desborde = true;
        else r.v = v;
    }
    return r;
}

// Only the first comma changes, and the length stays the same, so positions found in the result
// also hold in the original text.
std::string coma_a_punto(std::string_view s) {
    std::string t(s);
    auto p = t.find(',');
    if (p != std::string::npos) t[p] = '.';
    return t;
}

std::string recorta(std::string_view s) {
    std::size_t a = s.find_first_not_of(' ');
    // A text of blanks alone must leave here: substr throws when it is given npos as its start.
    if (a == std::string_view::npos) return {};
    std::size_t b = s.find_last_not_of(' ');
    return std::string(s.substr(a, b - a + 1));
}

// Number of characters of a UTF-8 text.
std::size_t caracteres(std::string_view s) {
    std::size_t n = 0;
    // Bytes of the form 10xxxxxx continue a character and are not counted: "ñu" has three bytes
    // and two characters.
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

// x with exactly n decimals (0..15), rounded half away from zero on its
// 15-significant-digit decimal form. Rounding that decimal text, not the
// binary value, is what makes 1.005 give 1.01 and 2.675 give 2.68 as the
// system's formatting did, although neither is exact in binary.
std::string formatea(double x, int n) {
    // S_FM_Añade would write such a value as 0; throwing here lets fm0 return an empty text
    // instead.
    if (!std::isfinite(x)) throw vlm::VbError(6, "Overflow");
    std::string out;
    vlm::S_FM_Añade(out, x, n);
    return out;
}

std::string fm0(double x, int N, int W) {
    try {
        int n = N <= 0 ? 0 : std::min(N, 15);
        std::string r = formatea(x, n);
        if (W > 0) {
            std::string t = recorta(r);
            // d is the length of the whole part, sign included: the text less its N decimals and
            // the point. For 12.3 with N = 2 and W = 6, "12.30" has 5 characters, d = 5 - 3 = 2,
            // and 4 blanks go in front. A whole part wider than W is left as it is.
            long d = static_cast<long>(t.size()) - (N > 0 ? N + 1 : 0);
            if (d < W) r = std::string(static_cast<std::size_t>(W - d), ' ') + t;
        }
        return r;
    } catch (...) {
        return {};
    }
}

// Set to 0 and counted up by S_LeeTira. S_Lee_Tira_1 returns before touching it on a blank line,
// so there it still holds the count of an earlier split.
std::int32_t cuenta_leetira = 0;


// Whichever separator comes last counts, so a path that mixes both is cut at the right place.
std::size_t ultimo_separador(std::string_view s) { return s.find_last_of("\\/"); }

}  // namespace

double S_Val(std::string_view texto) {
    try {
        Lectura r = lee_numero(coma_a_punto(texto));
        if (r.desborde) return 0;
        return r.v + 0.0;  // no "-0"
    } catch (...) {
        return 0;
    }
}

std::string S_FM0(double valor, int N, int W) { return fm0(valor, N, W); }
std::string S_FM0(std::string_view valor, int N, int W) { return fm0(S_Val(valor), N, W); }
std::string S_FM(double valor, int N, int W) { return fm0(valor, N, W); }
std::string S_FM(std::string_view valor, int N, int W) { return fm0(S_Val(valor), N, W); }

// Width is counted in characters, not bytes. When the text is shorter than W, the blank that
// replaces the first character falls on the padding and nothing is lost; otherwise the text loses
// its own first character, with all its bytes: "ñu" with W = 0 gives " u".
std::string S_Sp(std::string_view valor, int W) {
    std::string t(valor);
    std::size_t n = caracteres(t);
    if (W > 0 && n < static_cast<std::size_t>(W)) t.insert(0, static_cast<std::size_t>(W) - n, ' ');
    if (!t.empty()) {
        std::size_t largo = 1;
        while (largo < t.size() && (static_cast<unsigned char>(t[largo]) & 0xC0) == 0x80) ++largo;
        t.replace(0, largo, " ");
    }
    return t;
}

std::string S_Sp(double valor, int W) { return S_Sp(vlm::texto_de(valor), W); }

std::int32_t S_LeeTira_Cuenta() { return cuenta_leetira; }

void S_LeeTira(std::string texto, VArray<std::string>& palabras) {
    palabras.ReDim(0);
    cuenta_leetira = 0;
    if (texto.empty()) return;
    // The added blank closes the last field in the same branch as the others, and lets a quote
    // that ends the line be followed by a separator.
    texto += ' ';
    const std::size_t n = texto.size();
    std::size_t i = 0;
    while (i < n && texto[i] == ' ') ++i;
    std::string campo;
    bool inicio = true;  // at the start of a field
    auto guarda = [&](std::string t) {
        ++cuenta_leetira;
        palabras.ReDimPreserve(cuenta_leetira);
        palabras[static_cast<std::size_t>(cuenta_leetira)] = std::move(t);
    };
    for (; i < n; ++i) {
        std::string c(1, texto[i]);
        // A quote opens a field only at its start, and only if the closing one is followed by a
        // blank or a comma. Otherwise it is an ordinary character, as in ab"c or an unclosed "abc.
        if (texto[i] == '"' && inicio && i + 1 < n) {
            std::size_t j = texto.find('"', i + 1);
            if (j != std::string::npos && j + 1 < n && (texto[j + 1] == ' ' || texto[j + 1] == ',')) {
                c = texto.substr(i + 1, j - i - 1);
                // An empty quoted field becomes a blank so that the branch below stores the empty
                // `campo`; appending nothing would lose the field.
                if (c.empty()) c = " ";
                i = j;
            }
        }
        if (c == " " || c == ",") {
            guarda(std::move(campo));
            campo.clear();
            inicio = true;
            // Records whether this run of separators has had its comma. In "a ,b" the blank closes
            // the field and the comma is the first, so nothing is added; in "a,,b" the second
            // comma stores an empty field. After "a," only the added blank remains, so no empty
            // field follows.
            bool coma = c == ",";
            std::size_t k = i + 1;
            while (k < n) {
                if (texto[k] == ' ') { ++k; continue; }
                if (texto[k] == ',') {
                    if (coma) guarda({});  // ",," delimits an empty field
                    coma = true;
                    ++k;
                    continue;
                }
                break;
            }
            // The loop's own ++i then lands on k, the first character of the next field.
            i = k - 1;
        } else {
            campo += c;
            inicio = false;
        }
    }
}

// On a blank line the words of an earlier call stay in `palabras`, so a caller must go by `count`
// and not by the array's size.
void S_Lee_Tira_1(std::string_view texto, std::int32_t& count, VArray<std::string>& palabras) {
    if (recorta(texto).empty()) {
        count = 0;
        return;
    }
    cuenta_leetira = 0;
    S_LeeTira(std::string(texto), palabras);
    count = cuenta_leetira;
}

std::string S_Extrae_Nombre_de_Ruta(std::string_view nombre) {
    return vlm::Atrapa(
        "S_Extrae_Nombre_de_Ruta - Error nº ", std::string(),
        [&] {
            if (nombre.empty()) return std::string();
            std::size_t p = ultimo_separador(nombre);
            if (p == std::string_view::npos) return std::string(nombre);
            // For a name that ends in a separator, p + 1 is the length of the text and substr
            // gives an empty one, not an error.
            return std::string(nombre.substr(p + 1));
        },
        vlm::informe_modulo);
}

std::string S_Extrae_Nomb_sin_Ext(std::string_view nombre) {
    return vlm::Atrapa(
        "S_Extrae_Nomb_sin_Ext - Error nº ", std::string(),
        [&] {
            std::string p = S_Extrae_Nombre_de_Ruta(nombre);
            // The first point is used, not the last: for "a.b.dxf" what follows it is "b.dxf",
            // five characters, so the result is empty. A name without a point or with a longer
            // extension, such as "foto.jpeg", also gives an empty text and not the name.
            std::size_t pos = p.find('.');
            if (p.empty() || pos == std::string::npos) return std::string();
            if (caracteres(std::string_view(p).substr(pos + 1)) > 3) return std::string();
            return p.substr(0, pos);
        },
        vlm::informe_modulo);
}

std::string S_Extrae_Ruta_de_Nombre(std::string_view nombre) {
    return vlm::Atrapa(
        "S_Extrae_Ruta_de_Nombre - Error nº ", std::string(),
        [&] {
            std::size_t p = ultimo_separador(nombre);
            // Names of up to three characters have no folder here, which covers a bare root such
            // as "C:\" as well as "/a".
            if (nombre.empty() || p == std::string_view::npos || caracteres(nombre) <= 3) return std::string();
            // A name ending in a separator (a folder) gives itself without it.
            return std::string(nombre.substr(0, p));
        },
        vlm::informe_modulo);
}

bool Existe_Fichero(std::string_view ruta) {
    if (ruta.empty()) return false;
    std::error_code ec;
    // The form with an error_code reports a failed look-up through ec instead of throwing, and
    // such a path counts as absent.
    auto st = std::filesystem::status(std::filesystem::path(std::string(ruta)), ec);
    return !ec && std::filesystem::exists(st);
}

namespace vlm {

namespace {
// to_chars writes the exponent with a small e, while the stored form has a capital: "1e+20"
// becomes "1E+20".
std::string con_E(std::string s) {
    auto e = s.find('e');
    if (e != std::string::npos) s[e] = 'E';
    return s;
}
}  // namespace

char* S_FM_Corto(char* p, double x, int n) {
    n = n <= 0 ? 0 : std::min(n, 15);
    if (!std::isfinite(x)) x = 0;
    const bool negativo = std::signbit(x);
    x = std::fabs(x);
    // The value scaled to whole units of the last decimal kept. Rounding the
    // 15-digit text moves the scaled value by less than `margen`, so when its
    // fraction is farther than that from a half, rounding it directly gives
    // the same digits; otherwise the long form decides.
    static constexpr double kPotencias[] = {1, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9};
    // The table of powers ends at 1e9, hence the limit on n. The margin grows with the value, so
    // from about 5e12 units it exceeds one half and the test below already sends the value to the
    // long form.
    if (n > 9 || !(x * kPotencias[n] < 1e14)) return nullptr;
    const double v = x * kPotencias[n];
    const auto entero = static_cast<std::uint64_t>(v);  // v is not negative: the cast floors
    const double fraccion = v - static_cast<double>(entero);
    const double margen = v * 1e-13 + 1e-9;
    // 1.005 with two decimals scales to just under 100.5; its distance from the half is below the
    // margin of about 1e-9, so the long form must decide, and gives 1.01. 12.3 scales to 1230, far
    // from a half, and goes on as "12.30".
    if (!(std::fabs(fraccion - 0.5) > margen)) return nullptr;
    const std::uint64_t m = entero + (fraccion > 0.5 ? 1 : 0);
    static constexpr char kPares[] =
        "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
        "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
        "8081828384858687888990919293949596979899";
    // Digits from the right into a scratch, then copied in place.
    char b[24];
    char* fin = b + sizeof b;
    char* q = fin;
    std::uint64_t r = m;
    int i = 0;
    // The decimals come out first, two at a time, with an odd one alone, and exactly n of them
    // even when r has run down to 0. That keeps their leading zeros: 0.05 with n = 2 has m = 5 and
    // gives "05", then the point, then "0".
    for (; i + 1 < n; i += 2) {
        const auto k = static_cast<std::size_t>(r % 100) * 2;
        r /= 100;
        *--q = kPares[k + 1], *--q = kPares[k];
    }
    if (i < n) *--q = static_cast<char>('0' + r % 10), r /= 10;
    if (n > 0) *--q = '.';
    while (r >= 100) {
        const auto k = static_cast<std::size_t>(r % 100) * 2;
        r /= 100;
        *--q = kPares[k + 1], *--q = kPares[k];
    }
    if (r >= 10) *--q = kPares[r * 2 + 1], *--q = kPares[r * 2];
    else *--q = static_cast<char>('0' + r);
    // The sign depends on the rounded m, so -0.001 with two decimals gives "0.00".
    if (negativo && m != 0) *--q = '-';
    const auto largo = static_cast<std::size_t>(fin - q);
    // p is first written here, after both nullptr exits, so a refused value leaves it untouched.
    std::memcpy(p, q, largo);
    return p + largo;
}

void S_FM_Añade(std::string& destino, double x, int n) {
    {
        char corto[40];
        if (char* fin = S_FM_Corto(corto, x, n)) {
            destino.append(corto, fin);
            return;
        }
    }
    n = n <= 0 ? 0 : std::min(n, 15);
    if (!std::isfinite(x)) x = 0;
    const bool negativo = std::signbit(x);
    x = std::fabs(x);
    // The 15 significant digits and the place of the decimal point, on the
    // stack: the DXF writer formats millions of values.
    char digs[16];
    int p;  // digits before the decimal point
    if (x == 0) {
        std::fill(digs, digs + 15, '0');
        p = 1;
    } else {
        char buf[40];
        auto r = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::scientific, 14);  // d.dddde+XX
        char* e = std::find(buf, r.ptr, 'e');
        digs[0] = buf[0];
        // Starts at buf + 2 to leave out the point; digs then holds 15 digits without one.
        std::copy(buf + 2, e, digs + 1);
        int exp = 0;
        // from_chars takes a minus but not a plus, so the plus is stepped over.
        std::from_chars(e + 1 + (e[1] == '+'), r.ptr, exp);
        p = exp + 1;
    }
    // For 1.005 with n = 2, p = 1 and k = 3: "100" is kept and the next digit, 5, rounds it to
    // "101". The largest finite Double has p = 309, so with n = 15 k reaches 324, which fits in
    // `guarda` together with the carry.
    const int k = p + n;  // digits kept
    // Kept digits, with room for a carry and for leading zeros of small values.
    char guarda[360];
    int largo = 0;
    char redondeo = '0';
    if (k <= 0) {
        // With k = 0 the first digit is the one just after the last decimal kept, so it alone
        // decides: 0.005 with n = 2 rounds up. With k < 0 the value is below a tenth of the last
        // decimal and stays 0.
        if (k == 0) redondeo = digs[0];
    } else {
        // Places beyond the 15 significant digits are filled with zeros.
        for (int i = 0; i < k; ++i) guarda[largo++] = i < 15 ? digs[i] : '0';
        if (k < 15) redondeo = digs[k];
    }
    int inicio = 1;  // guarda[0] is kept for a carry
    std::memmove(guarda + 1, guarda, static_cast<std::size_t>(largo));
    guarda[0] = '0';
    ++largo;
    if (redondeo >= '5') {
        // Nines turn to 0 until a digit can take the carry. 99999999999.9995 with three decimals
        // keeps fourteen nines, so the carry reaches guarda[0], and inicio = 0 brings that 1 into
        // the number: 100000000000.000.
        int i = largo - 1;
        while (i >= 1 && guarda[i] == '9') guarda[i--] = '0';
        if (i >= 1) ++guarda[i];
        else guarda[0] = '1', inicio = 0;
    }
    // At least one digit before the point.
    int usados = largo - inicio;
    char* g = guarda + inicio;
    char relleno[32];
    int nr = 0;
    // 0.005 with n = 2 has only the carried "1", one digit where three are needed; two zeros in
    // front make "001", written as 0.01.
    if (usados < n + 1) nr = n + 1 - usados;
    std::fill(relleno, relleno + nr, '0');
    auto digito_en = [&](int j) { return j < nr ? relleno[j] : g[j - nr]; };
    const int total = nr + usados;
    const int enteros = total - n;
    bool cero = true;
    for (int j = 0; j < total; ++j)
        if (digito_en(j) != '0') { cero = false; break; }
    // A negative value that rounds to zero is written without its sign.
    if (negativo && !cero) destino += '-';
    int j = 0;
    while (j < enteros - 1 && digito_en(j) == '0') ++j;
    for (; j < enteros; ++j) destino += digito_en(j);
    if (n > 0) {
        destino += '.';
        for (j = enteros; j < total; ++j) destino += digito_en(j);
    }
}

std::string texto_de(double v) {
    // Also catches negative zero, which to_chars would write with its sign.
    if (v == 0) return "0";
    char buf[64];
    // Fifteen digits hide the binary tail: 0.1 + 0.2 is written 0.3.
    auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::general, 15);
    return con_E(std::string(buf, r.ptr));
}

std::string texto_de(float v) {
    if (v == 0) return "0";
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::general, 7);
    return con_E(std::string(buf, r.ptr));
}

std::string texto_de(long long v) {
    char buf[32];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}

// The form is checked before the size, so "1E400" is an overflow but "1E400x" is a type mismatch.
// `fin` indexes t, the text with its comma replaced, which is the one scanned.
double CDbl(std::string_view texto) {
    std::string t = coma_a_punto(texto);
    Lectura r = lee_numero(t);
    if (!r.digitos) throw VbError(13, "Type mismatch");
    for (std::size_t i = r.fin; i < t.size(); ++i)
        if (!blanco(t[i])) throw VbError(13, "Type mismatch");
    if (r.desborde) throw VbError(6, "Overflow");
    return r.v + 0.0;
}

std::int16_t CInt(double v) {
    double r = std::nearbyint(v);  // half to even, as the system's Integer conversion
    // The rounded value is tested, so -32768.5 goes to the even -32768 and fits. Written as a
    // negation, the test also refuses a NaN, which fails both comparisons.
    if (!(r >= -32768.0 && r <= 32767.0)) throw VbError(6, "Overflow");
    return static_cast<std::int16_t>(r);
}

std::int32_t CLng(double v) {
    double r = std::nearbyint(v);
    if (!(r >= -2147483648.0 && r <= 2147483647.0)) throw VbError(6, "Overflow");
    return static_cast<std::int32_t>(r);
}

float CSng(double v) {
    // Checked before the cast, since converting a finite value outside the range of float is
    // undefined. Infinities and NaN pass through.
    if (std::isfinite(v) && std::fabs(v) > static_cast<double>(FLT_MAX)) throw VbError(6, "Overflow");
    return static_cast<float>(v);
}

float CSng(std::string_view texto) { return CSng(CDbl(texto)); }
std::int16_t CInt(std::string_view texto) { return CInt(CDbl(texto)); }
std::int32_t CLng(std::string_view texto) { return CLng(CDbl(texto)); }

}  // namespace vlm

namespace vlm {
std::string Trim(std::string_view texto) { return recorta(texto); }
}  // namespace vlm

namespace vlm {
// Each turn of the loop takes one item and the separator after it, so the next turn starts on
// fresh text. `"x y" , 5` followed by CR LF gives "x y" and "5".
std::vector<std::string> Items_Secuenciales(std::string_view t) {
    std::vector<std::string> r;
    std::size_t i = 0;
    const std::size_t n = t.size();
    auto fin_de_linea = [&](std::size_t k) { return k < n && (t[k] == '\n' || t[k] == '\r'); };
    while (i < n) {
        while (i < n && (t[i] == ' ' || t[i] == '\t')) ++i;
        if (i >= n) break;
        std::string item;
        const bool entre_comillas = t[i] == '"';
        if (entre_comillas) {
            std::size_t c = t.find('"', i + 1);
            // A quote that is never closed runs to the end of the text, commas and line ends
            // included.
            if (c == std::string_view::npos) c = n;
            item.assign(t.substr(i + 1, c - i - 1));
            i = c < n ? c + 1 : n;
            while (i < n && t[i] != ',' && !fin_de_linea(i)) ++i;
        } else {
            std::size_t k = i;
            while (k < n && t[k] != ',' && !fin_de_linea(k)) ++k;
            item.assign(t.substr(i, k - i));
            i = k;
        }
        if (i < n && t[i] == ',') ++i;
        else if (i < n && t[i] == '\r') i += (i + 1 < n && t[i + 1] == '\n') ? 2 : 1;
        else if (i < n && t[i] == '\n') ++i;
        // A quoted item keeps its blanks: the font list pads its names inside the quotes.
        if (!entre_comillas)
            while (!item.empty() && item.back() == ' ') item.pop_back();
        // An empty unquoted item is dropped when its separator was the last thing in the text:
        // "a,,b" gives three items but "a,," only "a". A quoted empty item in that place is kept.
        if (item.empty() && !entre_comillas && i >= n) break;
        r.push_back(std::move(item));
    }
    return r;
}

// Control characters below 0x20 other than the tab are dropped, line ends included, so "a", LF,
// "b" becomes "ab". The cast to unsigned matters: where char is signed, the bytes of an accented
// letter are negative and would be dropped too. Text already escaped is escaped again.
std::string Escapa_XML(std::string_view s) {
    std::string r;
    r.reserve(s.size());
    for (char c : s) {
        switch (c) {
            case '&': r += "&amp;"; break;
            case '<': r += "&lt;"; break;
            case '>': r += "&gt;"; break;
            case '"': r += "&quot;"; break;
            case '\'': r += "&apos;"; break;
            default:
                if (static_cast<unsigned char>(c) >= 0x20 || c == '\t') r += c;
        }
    }
    return r;
}

}  // namespace vlm
