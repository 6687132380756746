/*
 * Writes the colour schemes into Paleta_Actual, turns heights, slopes and plain colours into
 * palette colours or numbers, and shows the legends of the terrain model. Each scheme function
 * creates an Esquema, which settles the density on entry and stores the class count when it goes
 * out of scope. Lookups by height depend on that count, so a scheme has to be built before they
 * are used. Paleta_Clases and Paleta_Pasos carry the chosen density from one scheme to the next.
 */
#include "app/render/paleta.h"

#include <cmath>
#include <vector>

#include "app/core/model/estado.h"
#include "app/core/model/propiedades.h"
#include "app/core/servicios/reinicio.h"
#include "app/core/util/error_informe.h"
#include "app/render/colores_triangulos.h"
#include "app/render/geometria_vista.h"
#include "common/errores.h"
#include "common/texto.h"
#include "libs/Vlm4_prop/c_prop1.h"

namespace vlm::render {

// Density of the schemes. Both at 0 mean no choice has been made yet; a larger value gives wider
// steps and so fewer colours.
std::int32_t Paleta_Clases = 0, Paleta_Pasos = 0;

namespace {

constexpr std::int32_t Blanco = 0xFFFFFF;

// Red goes in the lowest byte and blue in the third: rgb(255, 0, 0) is 255 and rgb(0, 0, 255) is
// 0xFF0000.
constexpr std::int32_t rgb(std::int32_t r, std::int32_t g, std::int32_t b) {
    return (r & 255) | ((g & 255) << 8) | ((b & 255) << 16);
}

// Halves to the even neighbour, as the system's whole-number conversion.
std::int32_t entero(double v) { return static_cast<std::int32_t>(std::nearbyint(v)); }

// One scheme being written from entry 0.
class Esquema {
public:
    // Fills in a missing density with the same values as "x16". The table only grows, so entries
    // of a longer former scheme may remain after the new ones; the class count keeps lookups away
    // from them.
    Esquema() {
        if (Paleta_Pasos == 0) {
            Paleta_Clases = 16;
            Paleta_Pasos = 50;
        } else if (Paleta_Clases == 0) {
            Paleta_Clases = 1;
        }
        auto& c = Paleta_Actual.Colores;
        if (c.size() < static_cast<std::size_t>(Paleta_Tamaño)) c.resize(static_cast<std::size_t>(Paleta_Tamaño), 0);
    }
    ~Esquema() {
        // The class count: the last entry written - 1, at least 1.
        const std::int32_t n = i_ - 2;
        Paleta_Actual.N = n <= 0 ? 1 : n;
    }
    void pon(std::int32_t color) {
        if (i_ < Paleta_Tamaño) Paleta_Actual.Colores[static_cast<std::size_t>(i_)] = color;
        ++i_;  // an entry beyond the table is passed over
    }
    // v = a, a + s, ... while v <= b. A step below 1 would never end.
    template <class F>
    void rampa(std::int32_t a, std::int32_t b, std::int32_t s, F color) {
        if (s < 1) s = 1;
        for (std::int32_t v = a; v <= b; v += s) pon(color(v));
    }

private:
    std::int32_t i_ = 0;
};

double cota_referencia() {
    const auto a = Dibujos.a;
    if (a < 0 || a > Dibujos.D.UBound()) return 0;
    return Dibujos.D[static_cast<std::size_t>(a)].Cb.ZEje;
}

struct Vcadd_Fila {
    std::int32_t r, g, b;
    std::int16_t numero;
};
// Matched by exact colour in Vcadd; near shades such as (255, 63, 0) and (255, 60, 0) need their
// own rows.
constexpr Vcadd_Fila Tabla_Vcadd[] = {
    {64, 129, 0, 74},    {0, 191, 255, 140},  {0, 127, 255, 150}, {0, 63, 255, 172},  {0, 0, 189, 174},
    {0, 0, 129, 176},    {0, 0, 104, 178},    {0, 0, 79, 18},     {79, 0, 0, 16},     {104, 0, 0, 14},
    {129, 0, 0, 12},     {189, 0, 0, 1},      {255, 0, 0, 10},    {255, 63, 0, 20},   {255, 127, 0, 30},
    {255, 191, 0, 40},   {0, 0, 255, 5},      {0, 255, 255, 130}, {0, 255, 191, 120}, {255, 255, 0, 2},
    {255, 60, 0, 20},    {255, 124, 0, 30},   {255, 188, 0, 40},  {255, 252, 0, 50},  {192, 252, 0, 60},
    {120, 252, 0, 70},   {64, 252, 0, 80},    {0, 252, 0, 90},    {0, 252, 56, 100},  {0, 252, 128, 110},
    {0, 252, 184, 120},  {0, 252, 255, 130},  {0, 188, 255, 140}, {0, 124, 255, 150}, {0, 60, 255, 160},
    {64, 0, 255, 180},   {128, 0, 255, 190},  {192, 0, 255, 200}, {255, 0, 255, 210}, {255, 0, 184, 220},
    {255, 0, 128, 230},  {255, 0, 64, 240},   {48, 52, 48, 250},
};

// Ten rows of heights from MaxZ down to MinZ, coloured by `color`.
template <class F>
void filas_de_cotas(c_Prop1& p, double MaxZ, double MinZ, F color) {
    // Ten rows make nine steps. The two ends show three decimals; the rows between are cut down to
    // whole heights and coloured by that cut value, so from 100.5 to 10.5 the second row reads 90.
    const double paso = (MaxZ - MinZ) / 9;
    p.Add(p1_Colores, "Z = " + S_FM0(MaxZ, 3, 10), std::string(), 0, color(MaxZ), true, false);
    for (int i = 1; i <= 8; ++i) {
        const double z = std::floor(MaxZ - i * paso);
        p.Add(p1_Colores, "Z = " + S_FM0(z, 0, 10), std::string(), 0, color(z), true, false);
    }
    p.Add(p1_Colores, "Z = " + S_FM0(MinZ, 3, 10), std::string(), 0, color(MinZ), true, false);
}

}  // namespace

// Only records the density; the colours change when a scheme is next built. A text not in the
// table gives the values of "x16".
void Paleta_Densidad(const std::string& texto) {
    static const struct {
        const char* texto;
        std::int32_t clases, pasos;
    } tabla[] = {{"x8", 32, 100}, {"x16", 16, 50}, {"x32", 8, 25}, {"x64", 4, 12}, {"x128", 2, 6}, {"x256", 1, 3}};
    for (const auto& f : tabla)
        if (texto == f.texto) {
            Paleta_Clases = f.clases;
            Paleta_Pasos = f.pasos;
            return;
        }
    Paleta_Clases = 16;
    Paleta_Pasos = 50;
}

namespace {
// The colour count list's choice lasts the session; a new start has none.
const bool reinicio_registrado = vlm::Reinicio_Registra([] { Paleta_Clases = Paleta_Pasos = 0; });
}  // namespace

// Runs from magenta for the lowest class through red, yellow, green and cyan to blue. At 50 steps
// s is 125, so each of the five ramps gives 3 entries: 15 in all and N = 13.
void Paleta_Colores_Crea() {
    Esquema e;
    const std::int32_t s = entero(Paleta_Pasos * 5.0 / 2);
    e.rampa(1, 255, s, [](std::int32_t v) { return rgb(255, 0, 255 - v); });
    e.rampa(1, 255, s, [](std::int32_t v) { return rgb(255, v, 0); });
    e.rampa(1, 255, s, [](std::int32_t v) { return rgb(255 - v, 255, 0); });
    e.rampa(1, 255, s, [](std::int32_t v) { return rgb(0, 255, v); });
    e.rampa(1, 255, s, [](std::int32_t v) { return rgb(0, 255 - v, 255); });
}

// Bright to dark red. With 16 classes the step is 48, the ramp gives 255, 207, 159, 111 and 63,
// and the closing 50 makes six entries, so N = 4.
void Paleta_Rojos() {
    Esquema e;
    e.rampa(0, 200, Paleta_Clases * 3, [](std::int32_t v) { return rgb(255 - v, 0, 0); });
    e.pon(rgb(50, 0, 0));
}

void Paleta_Azules() {
    Esquema e;
    e.rampa(0, 200, Paleta_Clases * 3, [](std::int32_t v) { return rgb(0, 0, 255 - v); });
    e.pon(rgb(0, 0, 50));
}

void Paleta_Calidos() {
    Esquema e;
    const std::int32_t s = entero(Paleta_Pasos * 2.0 / 3);
    e.rampa(125, 255, s, [](std::int32_t v) { return rgb(255, 0, 255 - v); });
    e.rampa(1, 255, s, [](std::int32_t v) { return rgb(255, v, 0); });
    e.rampa(1, 200, s, [](std::int32_t v) { return rgb(255, 255, v); });
}

// The single entries between the ramps fix the exact white, cyan and blue, which the steps would
// usually miss.
void Paleta_Frios() {
    Esquema e;
    const std::int32_t s = Paleta_Clases * 3;
    e.rampa(1, 200, s, [](std::int32_t v) { return rgb(v, 255, 255); });
    e.pon(rgb(255, 255, 255));
    e.rampa(1, 255, s, [](std::int32_t v) { return rgb(255, 255 - v, 255); });
    e.pon(rgb(0, 255, 255));
    e.rampa(125, 255, s, [](std::int32_t v) { return rgb(255 - v, 0, 255); });
    e.pon(rgb(0, 0, 255));
}

void Paleta_Rojo_Azul() {
    Esquema e;
    const std::int32_t s = Paleta_Pasos;
    // With a reference the order is bright to dark blue, then dark to bright red, so the dark
    // middle falls on class N / 2, where Color_Rojo_por_Cota puts the reference. At 50 steps there
    // are ten entries and N = 8: class 4 is the darkest blue and class 5 the darkest red.
    if (cota_referencia() == 0) {
        e.rampa(0, 200, s, [](std::int32_t v) { return rgb(255 - v, 0, 0); });
        e.rampa(50, 255, s, [](std::int32_t v) { return rgb(0, 0, v); });
    } else {
        e.rampa(0, 200, s, [](std::int32_t v) { return rgb(0, 0, 255 - v); });
        e.rampa(50, 255, s, [](std::int32_t v) { return rgb(v, 0, 0); });
    }
}

void Paleta_Tierras() {
    const std::int32_t v = entero(Dato_Dibujo_Valor("Tierras"));
    const auto& Z = Dibujo_Actual.Zm;
    // 0 when the heights include zero, -1 when they are all below it, 1 when all above. The
    // "Tierras" property matters only in the last two cases, where 1 picks the single-hue scheme.
    const int modo = (Z.MinZ <= 0 && 0 <= Z.MaxZ) ? 0 : (Z.MinZ < 0 && Z.MaxZ < 0) ? -1 : 1;
    if (modo == 0) Paleta_Rojo_Azul();
    else if (modo == 1) v == 1 ? Paleta_Rojos() : Paleta_Calidos();
    else v == 1 ? Paleta_Azules() : Paleta_Frios();
}

std::int32_t Color_por_Cota_Rango(double Z, double Max, double Min) {
    const double N = Paleta_Actual.N;
    double paso = N == 0 ? 0 : std::fabs((Max - Min) / N);
    // Flat ground, or a range that is not finite, falls back to one unit per class.
    if (paso == 0 || !std::isfinite(paso)) paso = 1;
    // Without this the absolute value below would colour a height under the minimum like one above
    // it. Heights over the maximum run on to class N + 1 and then turn white.
    if (Z < Min) return Paleta_Color(0);
    return Paleta_Color(std::fabs(Z - Min) / paso);
}

std::int32_t Color_por_Cota(double Z) {
    // A height of exactly 0 is left white, whatever the palette holds for it.
    if (Z == 0) return Blanco;
    const auto& Zm = Dibujo_Actual.Zm;
    return Color_por_Cota_Rango(Z, Zm.MaxZ, Zm.MinZ);
}

std::int32_t Color_por_Pendiente(double p) {
    static const struct {
        double desde;
        std::int32_t g;
    } clases[] = {{70, 250}, {52, 225}, {32, 205}, {20, 180}, {12, 160}, {8, 140},
                  {5, 120},  {2.5, 100}, {0.5, 80}, {0, 60}};
    // The classes go from steepest down and the first limit reached wins: 20 gives green 180, 19.9
    // gives 160. Negative slopes match none and get the darkest green.
    for (const auto& c : clases)
        if (p >= c.desde) return rgb(0, c.g, 0);
    return rgb(0, 50, 0);
}

std::int16_t Vcadd(std::int32_t color) {
    const std::int32_t r = color & 255, g = (color >> 8) & 255, b = (color >> 16) & 255;
    // Anything outside the 24 colour bits gets 7, the same answer as a colour without a row: (255,
    // 60, 0) gives 20, but (255, 61, 0) gives 7.
    if (color < 0 || color > 0xFFFFFF) return 7;
    for (const auto& f : Tabla_Vcadd)
        if (f.r == r && f.g == g && f.b == b) return f.numero;
    return 7;
}

void Coloree_MDT() {
    vlm::Atrapa("Coloree MDT - Error nº ", [] {
        // Must come before the rows, which read the class count and colours it leaves. It also
        // replaces the current palette for whatever is drawn later.
        Paleta_Colores_Crea();
        const double MaxZ = Dibujo_Actual.Zm.MaxZ, MinZ = Dibujo_Actual.Zm.MinZ;
        c_Prop1 p;
        p.Caption = "MDT en color rojo por cotas:";
        filas_de_cotas(p, MaxZ, MinZ, [&](double z) { return Color_por_Cota_Rango(z, MaxZ, MinZ); });
        p.Show();
    }, vlm::informe_errores);
}

void Color_Rojo_MDT() {
    vlm::Atrapa("Color Rojo MDT - Error nº ", [] {
        const double MaxZ = Dibujo_Actual.Zm.MaxZ, MinZ = Dibujo_Actual.Zm.MinZ;
        // This scheme and Color_Rojo_por_Cota both look at the drawing's reference elevation, so
        // the legend stays centred on it when there is one.
        Paleta_Rojo_Azul();
        c_Prop1 p;
        p.Caption = "MDT en color rojo por cotas:";
        filas_de_cotas(p, MaxZ, MinZ, [](double z) { return Color_Rojo_por_Cota(z); });
        p.Show();
    }, vlm::informe_errores);
}

void Color_por_pte_MDT() {
    // Kept outside the guarded block so that the error report can name the stage reached: 1
    // setting up, 2 adding rows, 3 showing.
    std::string etiqueta = "1";
    vlm::Atrapa("", [&] {
        static const double clases[][2] = {{70, 100}, {52, 70}, {32, 52}, {20, 32}, {12, 20},
                                           {8, 12},   {5, 8},   {2.5, 5}, {0.5, 2.5}, {0, 0.5}};
        c_Prop1 p;
        p.Caption = "MDT: color por pendientes:";
        etiqueta = "2";
        for (const auto& c : clases) {
            // Working copies, as the table is constant and the call receives variables of its own
            // to fill or adjust.
            double lo = c[0], hi = c[1];
            std::string texto;
            std::int32_t color = 0;
            Texto_Clase_Pendiente(lo, hi, texto, color);
            p.Add(p1_Colores, texto, std::string(), 0, color, true, false);
        }
        etiqueta = "3";
        p.Show();
    }, [&](const std::string& m, const std::string& lugar) {
        vlm::informe_errores("Color por pte MDT en " + etiqueta + " - Error nº " + m, lugar);
    });
}

}  // namespace vlm::render
