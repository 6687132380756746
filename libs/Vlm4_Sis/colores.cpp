/*
 * Converts between CAD colour numbers, packed screen colours, names and a table of sixteen
 * colours. The constant tables feed paleta and color_puente, which give number to colour; inversa
 * and inversa_puente are built from those for the way back, so an edit to a table reaches both
 * directions. The picker's set and the bridge's set are kept apart and can answer differently for
 * the same number. The free functions look things up without changing anything, and the c_Colores
 * members below wrap them with a default answer for an exception.
 */
#include "libs/Vlm4_Sis/colores.h"

#include <array>
#include <exception>
#include <unordered_map>

#include "common/errores.h"
#include "common/texto.h"
#include "platform/dialogs/dialogos.h"

namespace vlm::sis {

namespace {

struct C3 {
    std::uint8_t r, g, b;
};

// Rows 10..249 of the palette: tens 10, 20, ... 240, units 0..9.
constexpr C3 REJILLA[24][10] = {
    {{255, 0, 0}, {255, 124, 128}, {208, 0, 0}, {200, 100, 96}, {152, 0, 0}, {152, 76, 72}, {128, 0, 0}, {120, 60, 56}, {72, 36, 32}, {80, 36, 40}},
    {{255, 60, 0}, {255, 156, 128}, {200, 52, 0}, {208, 124, 104}, {152, 36, 0}, {152, 92, 80}, {128, 28, 0}, {128, 76, 64}, {80, 20, 0}, {72, 44, 40}},
    {{255, 124, 0}, {255, 188, 128}, {200, 100, 0}, {208, 156, 104}, {152, 76, 0}, {160, 116, 80}, {128, 60, 0}, {128, 92, 64}, {80, 36, 0}, {72, 52, 40}},
    {{255, 188, 0}, {255, 220, 128}, {200, 148, 0}, {208, 180, 104}, {152, 108, 0}, {152, 132, 80}, {128, 92, 0}, {128, 108, 64}, {80, 60, 0}, {72, 60, 40}},
    {{255, 252, 0}, {255, 252, 128}, {208, 204, 0}, {200, 204, 96}, {152, 148, 0}, {152, 148, 72}, {128, 124, 0}, {128, 124, 64}, {72, 76, 0}, {80, 76, 40}},
    {{192, 252, 0}, {224, 252, 128}, {152, 204, 0}, {176, 204, 96}, {112, 148, 0}, {128, 148, 72}, {96, 124, 0}, {104, 124, 56}, {56, 76, 0}, {64, 76, 40}},
    {{120, 252, 0}, {192, 252, 128}, {104, 204, 0}, {152, 204, 96}, {80, 148, 0}, {112, 148, 72}, {64, 124, 0}, {96, 124, 64}, {32, 76, 0}, {56, 76, 40}},
    {{64, 252, 0}, {160, 252, 128}, {48, 204, 0}, {128, 204, 104}, {40, 148, 0}, {96, 156, 80}, {32, 124, 0}, {80, 124, 64}, {24, 76, 0}, {48, 76, 40}},
    {{0, 252, 0}, {128, 252, 128}, {0, 204, 0}, {104, 204, 104}, {0, 148, 0}, {80, 156, 80}, {0, 124, 0}, {64, 124, 64}, {0, 76, 0}, {40, 76, 40}},
    {{0, 252, 56}, {128, 252, 160}, {0, 204, 48}, {96, 204, 128}, {0, 148, 40}, {72, 148, 88}, {0, 124, 32}, {64, 124, 80}, {0, 76, 16}, {40, 76, 48}},
    {{0, 252, 128}, {128, 252, 192}, {0, 204, 104}, {96, 204, 152}, {0, 148, 80}, {72, 148, 112}, {0, 124, 64}, {56, 124, 88}, {0, 76, 32}, {40, 76, 56}},
    {{0, 252, 184}, {128, 252, 224}, {0, 204, 152}, {96, 204, 176}, {0, 148, 112}, {72, 148, 128}, {0, 124, 96}, {64, 124, 112}, {0, 76, 56}, {40, 76, 64}},
    {{0, 252, 255}, {128, 252, 255}, {0, 204, 200}, {104, 204, 208}, {0, 148, 152}, {80, 156, 160}, {0, 124, 128}, {64, 124, 128}, {0, 76, 80}, {40, 76, 72}},
    {{0, 188, 255}, {128, 220, 255}, {0, 148, 200}, {104, 180, 208}, {0, 108, 152}, {80, 132, 152}, {0, 92, 128}, {64, 108, 128}, {0, 60, 80}, {40, 60, 72}},
    {{0, 124, 255}, {128, 188, 255}, {0, 100, 200}, {104, 156, 208}, {0, 76, 152}, {80, 116, 160}, {0, 60, 128}, {64, 92, 128}, {0, 36, 80}, {40, 52, 72}},
    {{0, 60, 255}, {128, 156, 255}, {0, 52, 208}, {96, 124, 200}, {0, 36, 152}, {72, 92, 152}, {0, 28, 128}, {56, 76, 120}, {0, 12, 72}, {40, 44, 80}},
    {{0, 0, 255}, {128, 124, 255}, {0, 0, 208}, {96, 100, 200}, {0, 0, 152}, {72, 76, 152}, {0, 0, 128}, {64, 60, 128}, {0, 0, 72}, {40, 36, 80}},
    {{64, 0, 255}, {160, 124, 255}, {48, 0, 200}, {128, 100, 208}, {40, 0, 152}, {96, 76, 160}, {32, 0, 128}, {80, 60, 128}, {24, 0, 80}, {48, 36, 72}},
    {{128, 0, 255}, {192, 124, 255}, {104, 0, 200}, {160, 100, 208}, {72, 0, 152}, {120, 76, 152}, {64, 0, 128}, {96, 60, 128}, {40, 0, 80}, {56, 36, 72}},
    {{192, 0, 255}, {224, 124, 255}, {152, 0, 200}, {184, 100, 208}, {112, 0, 152}, {136, 76, 160}, {96, 0, 128}, {112, 60, 128}, {56, 0, 80}, {64, 36, 72}},
    {{255, 0, 255}, {255, 124, 255}, {208, 0, 208}, {200, 100, 200}, {152, 0, 152}, {152, 76, 152}, {128, 0, 128}, {120, 60, 120}, {72, 0, 72}, {80, 36, 80}},
    {{255, 0, 184}, {255, 124, 224}, {208, 0, 152}, {200, 100, 176}, {152, 0, 112}, {152, 76, 128}, {128, 0, 96}, {128, 60, 112}, {72, 0, 56}, {80, 36, 64}},
    {{255, 0, 128}, {255, 124, 192}, {208, 0, 104}, {200, 100, 152}, {152, 0, 80}, {152, 76, 112}, {128, 0, 64}, {120, 60, 88}, {72, 0, 32}, {80, 36, 56}},
    {{255, 0, 64}, {255, 124, 160}, {200, 0, 48}, {208, 100, 128}, {152, 0, 40}, {152, 76, 96}, {128, 0, 32}, {128, 60, 80}, {80, 0, 24}, {72, 36, 48}},
};

// Numbers 0 to 9. Entry 0, by layer, has the same grey as 8, and the reverse maps start at 1, so
// that grey comes back as 8.
constexpr C3 PRIMEROS[10] = {{128, 124, 128}, {255, 0, 0},   {255, 255, 0},   {0, 255, 0},     {0, 255, 255},
                             {0, 0, 255},     {255, 0, 255}, {255, 255, 255}, {128, 124, 128}, {192, 188, 192}};
constexpr C3 GRISES[6] = {{48, 52, 48}, {96, 92, 96}, {128, 132, 128}, {176, 172, 176}, {216, 212, 216}, {255, 255, 255}};

// Pairs a CAD number with the colour that replaces the palette's for the bridge: number 12 is
// (208, 0, 0) in the palette and (200, 0, 0) here.
struct Alt {
    int n;
    C3 c;
};
// The colours the CAD bridge gives these numbers when it reads a drawing.
constexpr Alt ALTERNATIVOS[] = {
    {12, {200, 0, 0}},    {17, {128, 60, 64}},  {18, {80, 0, 0}},     {22, {72, 5, 0}},     {28, {72, 20, 0}},
    {32, {208, 100, 0}},  {34, {160, 76, 0}},   {38, {72, 36, 0}},    {42, {208, 156, 0}},  {44, {152, 116, 0}},
    {46, {64, 9, 0}},     {48, {72, 52, 0}},    {51, {255, 252, 120}}, {52, {200, 204, 0}}, {54, {220, 14, 0}},
    {58, {80, 76, 0}},    {64, {38, 0, 0}},     {66, {112, 12, 0}},   {67, {112, 124, 64}}, {71, {184, 252, 120}},
    {72, {112, 20, 0}},   {74, {212, 14, 0}},   {78, {40, 76, 0}},    {82, {108, 20, 0}},   {84, {40, 156, 0}},
    {88, {16, 76, 0}},    {94, {0, 156, 0}},    {101, {120, 252, 152}}, {104, {0, 148, 32}}, {108, {0, 76, 24}},
    {112, {0, 204, 96}},  {114, {0, 148, 72}},  {117, {64, 124, 96}}, {118, {0, 76, 40}},   {121, {120, 252, 216}},
    {132, {0, 204, 208}}, {134, {0, 156, 160}}, {138, {0, 76, 72}},   {142, {0, 156, 208}}, {144, {0, 116, 152}},
    {148, {0, 52, 72}},   {152, {0, 100, 208}}, {154, {0, 76, 160}},  {158, {0, 36, 72}},   {162, {0, 44, 200}},
    {167, {64, 76, 128}}, {168, {0, 20, 80}},   {171, {120, 124, 255}}, {172, {0, 0, 200}}, {178, {0, 0, 80}},
    {182, {56, 0, 208}},  {184, {40, 0, 160}},  {188, {16, 0, 72}},   {192, {104, 0, 208}}, {194, {80, 0, 152}},
    {198, {40, 0, 72}},   {202, {152, 0, 208}}, {204, {120, 0, 160}}, {208, {56, 0, 72}},   {212, {200, 0, 200}},
    {217, {128, 60, 128}}, {218, {80, 0, 80}},  {221, {255, 124, 216}}, {222, {200, 0, 152}}, {228, {80, 0, 56}},
    {232, {200, 0, 96}},  {234, {152, 0, 72}},  {237, {128, 60, 96}}, {238, {80, 0, 40}},   {242, {208, 0, 56}},
    {248, {72, 0, 16}},
};
static_assert(std::size(ALTERNATIVOS) == 71);

// Packs red into the lowest byte: (255, 156, 128) gives 255 + 39936 + 8388608 = 8428799.
constexpr std::int32_t v(C3 c) { return RGB(c.r, c.g, c.b); }

const std::array<std::int32_t, 256>& paleta() {
    // Built on the first call and then shared; 10 + 240 + 6 entries fill all 256 places, so no
    // zero is left over.
    static const std::array<std::int32_t, 256> p = [] {
        std::array<std::int32_t, 256> a{};
        for (int i = 0; i < 10; ++i) a[static_cast<std::size_t>(i)] = v(PRIMEROS[i]);
        // Row t holds the numbers from 10 * (t + 1): number 21 is row 1, column 1, (255, 156,
        // 128).
        for (int t = 0; t < 24; ++t)
            for (int u = 0; u < 10; ++u) a[static_cast<std::size_t>(10 * (t + 1) + u)] = v(REJILLA[t][u]);
        for (int i = 0; i < 6; ++i) a[static_cast<std::size_t>(250 + i)] = v(GRISES[i]);
        return a;
    }();
    return p;
}

// Exact reverse look-up, built once: the palette wins over the alternative
// colours, and a colour at two numbers gives the lower one.
const std::unordered_map<std::int32_t, std::int32_t>& inversa() {
    static const std::unordered_map<std::int32_t, std::int32_t> m = [] {
        std::unordered_map<std::int32_t, std::int32_t> r;
        // Written first so the palette can overwrite them, and from the last row to the first so a
        // repeated colour keeps the lowest number. (200, 0, 0) is in no palette entry and stays as
        // 12.
        for (int i = static_cast<int>(std::size(ALTERNATIVOS)) - 1; i >= 0; --i)
            r[v(ALTERNATIVOS[i].c)] = ALTERNATIVOS[i].n;
        // Counting down lets the lower number write last: pure red sits at 10 and at 1 and ends as
        // 1. Number 0 is left out, so it is never an answer.
        for (int n = 255; n >= 1; --n) r[paleta()[static_cast<std::size_t>(n)]] = n;
        return r;
    }();
    return m;
}

// Needs n from 0 to 256, which both callers ensure; anything else would index outside the palette.
// 256 has to be settled before the tables, since it has no place in the palette.
std::int32_t color_puente(int n) {
    if (n == 255) return RGB(255, 252, 255);
    if (n == 256) return RGB(0, 0, 0);
    for (const Alt& a : ALTERNATIVOS)
        if (a.n == n) return v(a.c);
    return paleta()[static_cast<std::size_t>(n)];
}

const std::unordered_map<std::int32_t, std::int32_t>& inversa_puente() {
    static const std::unordered_map<std::int32_t, std::int32_t> m = [] {
        std::unordered_map<std::int32_t, std::int32_t> r;
        for (int n = 255; n >= 1; --n) {
            // These numbers are never given back from the map. For 7 that costs nothing, since a
            // colour not found already answers 7.
            if (n == 7 || n == 208 || n == 218 || n == 228 || n == 250 || n == 255) continue;
            r[color_puente(n)] = n;
        }
        return r;
    }();
    return m;
}

struct TB {
    const char* etiqueta;
    std::int32_t cad, consola;
};
// Index 0 doubles as the answer for numbers out of range; the rest sit at their own number. Each
// row gives label, CAD number and console number, so 8 is "8 Negro", 250 and 0.
constexpr TB TABLA16[17] = {
    {"7 Blanco", 7, 15},  // any number outside 1..16
    {"1 Rojo", 1, 12},          {"2 Amarillo", 2, 14},     {"3 Verde", 3, 10},        {"4 Ciano", 4, 11},
    {"5 Azul", 5, 9},           {"6 Magenta", 6, 13},      {"7 Blanco", 7, 15},       {"8 Negro", 250, 0},
    {"9 Rojo mate ", 22, 4},    {"10 Amarillo mate", 53, 6}, {"11 Verde mate", 85, 2}, {"12 Ciano mate", 133, 3},
    {"13 Azul mate", 175, 1},   {"14 Magenta mate", 200, 5}, {"15 Blanco mate", 254, 7}, {"16 Negro mate", 8, 8},
};
const TB& fila16(std::int32_t tb) { return TABLA16[(tb >= 1 && tb <= 16) ? tb : 0]; }

// Strips blanks only, not tabs, and lowers only A to Z, so the result does not change with the
// locale. Text of nothing but blanks becomes empty.
std::string minusculas_sin_blancos(std::string_view s) {
    std::size_t a = s.find_first_not_of(' '), b = s.find_last_not_of(' ');
    std::string r = a == std::string_view::npos ? std::string() : std::string(s.substr(a, b - a + 1));
    for (char& c : r)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return r;
}

}  // namespace

// 0 is in range and gives the grey of number 8, not white.
std::int32_t Color_de_NumCad(std::int32_t n) {
    if (n < 0 || n > 255) return RGB(255, 255, 255);
    return paleta()[static_cast<std::size_t>(n)];
}

// A colour not found gives 7, the same answer as white; black, for one, is in neither table.
// Hay_NumCad tells the two cases apart.
std::int32_t NumCad_de_Color(std::int32_t color) {
    auto it = inversa().find(color);
    return it == inversa().end() ? 7 : it->second;
}

// The map also holds the bridge's alternative colours, so (200, 0, 0) answers true as well.
bool Hay_NumCad(std::int32_t color) { return inversa().count(color) > 0; }

// A fractional index is turned down: 12.5 gives white, 12 gives (200, 0, 0). The range is tested
// first because converting a double that does not fit an int is undefined.
std::int32_t Cad_Indice_Color(double indice) {
    // NaN fails every comparison and so falls to white as well.
    if (!(indice >= 0 && indice <= 256) || indice != static_cast<double>(static_cast<int>(indice)))
        return RGB(255, 255, 255);
    return color_puente(static_cast<int>(indice));
}

// Differs from NumCad_de_Color where the bridge replaces a colour: (208, 0, 0) is 12 there but 7
// here, since the bridge's 12 is (200, 0, 0).
std::int32_t Cad_Color_Indice(std::int32_t color) {
    auto it = inversa_puente().find(color);
    return it == inversa_puente().end() ? 7 : it->second;
}

std::string Nombre_de_NumCad(std::int32_t n) {
    static const char* const NOMBRES[8] = {"por capa", "rojo", "amarillo", "verde", "ciano", "azul", "magenta", "blanco"};
    if (n >= 0 && n <= 7) return NOMBRES[n];
    return vlm::texto_de(static_cast<long long>(n));
}

// The case labels need RGB to be constexpr. White is caught by its own label, so the text "7"
// comes from colours that have no number, such as black.
std::string Nombre_de_Color(std::int32_t c) {
    switch (c) {
        case RGB(255, 0, 0): return "rojo";
        case RGB(0, 255, 0): return "verde";
        case RGB(255, 255, 0): return "amarillo";
        case RGB(128, 124, 128): return "8";
        case RGB(192, 188, 192): return "9";
        case RGB(0, 0, 255): return "azul";
        case RGB(255, 0, 255): return "magenta";
        case RGB(0, 255, 255): return "ciano";
        case RGB(255, 255, 255): return "blanco";
        default: return vlm::texto_de(static_cast<long long>(NumCad_de_Color(c)));
    }
}

// The whole text has to match one of the three spellings. "a" alone fits neither "am" nor "az" and
// gives white, as do "10" and "por capa".
std::int32_t Color_de_Nombre(std::string_view nombre) {
    std::string t = minusculas_sin_blancos(nombre);
    struct E {
        const char *a, *b, *c;
        std::int32_t color;
    };
    static const E TABLA[] = {
        {"rojo", "r", "1", RGB(255, 0, 0)},       {"amarillo", "am", "2", RGB(255, 255, 0)},
        {"verde", "v", "3", RGB(0, 255, 0)},      {"ciano", "c", "4", RGB(0, 255, 255)},
        {"azul", "az", "5", RGB(0, 0, 255)},      {"magenta", "m", "6", RGB(255, 0, 255)},
        {"blanco", "b", "7", RGB(255, 255, 255)}, {"8", "8", "8", RGB(128, 124, 128)},
        {"9", "9", "9", RGB(192, 188, 192)},
    };
    for (const E& e : TABLA)
        if (t == e.a || t == e.b || t == e.c) return e.color;
    return RGB(255, 255, 255);
}

std::int32_t NumCad_de_NumTB(std::int32_t tb) { return fila16(tb).cad; }
std::string Etiqueta_de_NumTB(std::int32_t tb) { return fila16(tb).etiqueta; }
std::int32_t Consola_de_NumTB(std::int32_t tb) { return fila16(tb).consola; }

void Error_Sis(std::int32_t numero, const std::string& descripcion, const std::string& cola) {
    std::string n = vlm::texto_de(static_cast<long long>(numero));
    // Non-negative numbers get a blank in the sign's place: 13 shows as "Nº 13" and -5 as "Nº-5".
    if (numero >= 0) n.insert(0, " ");
    // A failing message box is swallowed, because this is called from catch blocks and a second
    // exception would escape from them.
    try {
        platform::dialogos().MsgBox("ERROR en Vlm_Sys.DLL Nº" + n + "\n " + descripcion + cola, platform::msg::OK, "");
    } catch (...) {
    }
}

}  // namespace vlm::sis

namespace {
// Each conversion member traps its own failure and answers its empty value.
template <class T, class F>
T atrapa(T defecto, F&& f, bool con_aviso = false) {
    try {
        return f();
    } catch (...) {
        if (con_aviso) {
            vlm::ErrorInfo e = vlm::error_de(std::current_exception());
            vlm::sis::Error_Sis(e.numero, e.descripcion);
        }
        return defecto;
    }
}
}  // namespace

std::int32_t c_Colores::Col_NuVB_de_Nombre_o_inicial(const std::string& n) {
    return atrapa<std::int32_t>(0, [&] { return vlm::sis::Color_de_Nombre(n); });
}
// Here n is a row of the sixteen-colour table and the answer a CAD number, so 8 gives 250.
std::int32_t c_Colores::Col_NuTB_de_NuCad(std::int16_t n) {
    return atrapa<std::int32_t>(0, [&] { return vlm::sis::NumCad_de_NumTB(n); });
}
std::string c_Colores::Col_NuyNomTB_de_NuTB(std::int16_t n) {
    return atrapa<std::string>({}, [&] { return vlm::sis::Etiqueta_de_NumTB(n); });
}
// The one member here that asks for the error box; the others fail silently with their default.
std::string c_Colores::Col_NombCad_de_NuVb(std::int32_t c) {
    return atrapa<std::string>({}, [&] { return vlm::sis::Nombre_de_Color(c); }, true);
}
std::string c_Colores::Col_NombreCad_NuCad(std::int32_t n) {
    return atrapa<std::string>({}, [&] { return vlm::sis::Nombre_de_NumCad(n); });
}
// Gives the table's console number, not a packed colour: 1 gives 12.
std::int32_t c_Colores::Col_NuVB_de_NuTB(std::int16_t n) {
    return atrapa<std::int32_t>(0, [&] { return vlm::sis::Consola_de_NumTB(n); });
}
std::int32_t c_Colores::Col_NumVB_de_NumCad(std::int16_t n) {
    return atrapa<std::int32_t>(0, [&] { return vlm::sis::Color_de_NumCad(n); });
}
std::int32_t c_Colores::Col_NuCad_de_NuVB(std::int32_t c) {
    return atrapa<std::int32_t>(0, [&] { return vlm::sis::NumCad_de_Color(c); });
}
