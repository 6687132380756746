/*
 * Turns a LIDAR cloud in text form into counts per class or into stored points, working line by
 * line. The header is read by its own short walk, and an import needs that result first because
 * its offset places the window. Counting and importing then share one pass that parses each line,
 * reports the bad ones and hands good points to a callback. Both rely on the class index set by
 * the parser, which also selects the caption, colour and initial tick from one table.
 */
#include "libs/Vlm4_Ascii/lidar_texto.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace vlm::ascii {

namespace {
struct Clase {
    const char* nombre;
    bool marcada;
    int r, g, b;
};
// Row order must follow the numbers Indice_Clase returns; a moved row would give its caption,
// colour and tick to another class.
constexpr Clase kClases[kClases_Lidar] = {
    {"Sin Clasificar", true, 255, 255, 255},   {"No Clasificado", false, 255, 255, 128},
    {"Terreno", true, 255, 0, 255},            {"Vegetación Baja", false, 128, 255, 128},
    {"Vegetación Media", false, 0, 255, 0},    {"Vegetación Alta", false, 0, 128, 0},
    {"Edificios", true, 255, 0, 0},            {"Puntos Bajos", false, 255, 255, 255},
    {"Puntos Key", false, 255, 128, 0},        {"Agua", true, 0, 0, 255},
    {"Reservados", false, 128, 128, 255},      {"Superpuestos", false, 128, 128, 128}};

// The value from the 30th character on (the label fills the first 29); a
// line of exactly 30 characters holds a one-digit value.
std::string_view valor_cabecera(std::string_view l) { return l.size() >= 30 ? l.substr(29) : l; }

// Splits at blanks. A missing number leaves an empty piece, which S_Val_Campo turns into 0, so "10
// 20" gives 10, 20 and 0.
void tres(std::string_view t, double& a, double& b, double& c) {
    double v[3] = {0, 0, 0};
    std::size_t i = 0;
    for (int k = 0; k < 3; ++k) {
        while (i < t.size() && t[i] == ' ') ++i;
        std::size_t e = i;
        while (e < t.size() && t[e] != ' ') ++e;
        v[k] = S_Val_Campo(t.substr(i, e - i));
        i = e;
    }
    a = v[0], b = v[1], c = v[2];
}

std::int64_t entero(std::string_view f) {
    double d;
    // The bound stays below 2^53, where a double still holds whole numbers exactly, and well
    // within 64 bits for the cast.
    if (!Numero_Campo(f, d) || std::fabs(d) > 9e15) return 0;
    return static_cast<std::int64_t>(std::nearbyint(d));
}
}  // namespace

double S_Val_Campo(std::string_view f) {
    double d = 0;
    // The flag decides, not d: parsing "12abc" may leave 12 in d, yet the result must be 0.
    return Numero_Campo(f, d) ? d : 0.0;
}

std::string Fichero_Puntos_Lidar(const std::string& n) {
    // Drops the last four characters whatever they are: "nube.las" gives "nube.PUN".
    return (n.size() >= 4 ? n.substr(0, n.size() - 4) : std::string()) + ".PUN";
}

bool Lee_Cabecera_Lidar(const std::string& ruta, Cabecera_Lidar_Texto& c) {
    c = {};
    int n = 0;
    return Recorre_Lineas_Fichero(ruta, [&](std::string_view l) {
        ++n;
        const std::string_view v = valor_cabecera(l);
        // Clamped before narrowing to 32 bits: 3000000000 becomes 2147483647 and a negative count
        // 0.
        if (n == 14) c.N_Lidar = static_cast<std::int32_t>(std::clamp<std::int64_t>(entero(v), 0, INT32_MAX));
        else if (n == 17) tres(v, c.Desp_X, c.Desp_Y, c.Desp_Z);
        else if (n == 18) tres(v, c.Min_X, c.Min_Y, c.Min_Z);
        else if (n == 19) tres(v, c.Max_X, c.Max_Y, c.Max_Z);
        return n < 20;
    });
}

int Indice_Clase(std::int64_t clase) {
    if (clase >= 0 && clase <= 9) return static_cast<int>(clase);
    return clase == 12 ? 11 : 10;
}
const char* Nombre_Clase(int i) { return kClases[i].nombre; }
// Red is the lowest byte: 255, 255, 128 gives 255 + 65280 + 8388608 = 8454143.
std::int32_t Color_Clase(int i) { return kClases[i].r + 256 * kClases[i].g + 65536 * kClases[i].b; }
bool Clase_Marcada_al_Abrir(int i) { return kClases[i].marcada; }

std::string Color_RGB(std::int64_t r, std::int64_t g, std::int64_t b) {
    auto c = [](std::int64_t v) {
        // 25500 gives 100, but 65535 gives 257; without the clamp that would spill into the next
        // component's byte.
        return std::clamp<std::int64_t>(static_cast<std::int64_t>(std::nearbyint(static_cast<double>(v) / 255.0)), 0, 255);
    };
    return std::to_string(c(r) + 256 * c(g) + 65536 * c(b));
}

Linea Lee_Linea_Lidar(std::string_view l, Punto_Lidar& p) {
    std::size_t i = 0;
    while (i < l.size() && l[i] == ' ') ++i;
    if (i >= l.size() || l[i] == '#') return Linea::Vacia;
    std::string_view f[8];
    int k = 0;
    // Fields past the eighth are ignored and absent ones stay empty. An empty coordinate makes the
    // line Mal, while an empty class reads as 0.
    while (k < 8 && i < l.size()) {
        while (i < l.size() && l[i] == ' ') ++i;
        std::size_t e = i;
        while (e < l.size() && l[e] != ' ') ++e;
        if (e > i) f[k++] = l.substr(i, e - i);
        i = e;
    }
    p = {};
    if (!Numero_Campo(f[0], p.X) || !Numero_Campo(f[1], p.Y) || !Numero_Campo(f[2], p.Z)) return Linea::Mal;
    p.intensidad = entero(f[3]);
    p.indice = Indice_Clase(entero(f[4]));
    p.R = entero(f[5]), p.G = entero(f[6]), p.B = entero(f[7]);
    return Linea::Punto;
}

namespace {
// The callback receives the same point object on every line, so it must copy what it keeps. A
// cancelled walk is no error: the walker returns false only when the file cannot be opened.
template <class F>
Informe_Lectura pasada(const std::string& ruta, const Avance& a, F&& f) {
    Informe_Lectura r;
    Punto_Lidar p;
    if (!Recorre_Lineas_Fichero(ruta, [&](std::string_view l) {
            ++r.lineas;
            if (a.paso && a.cada > 0 && r.lineas % a.cada == 0 && !a.paso(r.lineas)) {
                r.cancelado = true;
                return false;
            }
            const Linea t = Lee_Linea_Lidar(l, p);
            // The increment precedes the comparison, so bad lines beyond the fifth are still
            // counted and only their text is dropped.
            if (t == Linea::Punto) f(p);
            else if (t == Linea::Mal && ++r.mal <= static_cast<std::int64_t>(kLineas_Mal_Informadas))
                r.primeras.push_back({r.lineas, std::string(l.substr(0, 200))});
            return true;
        })) {
        r.error = true;
        r.mensaje = "El fichero Lidar no se ha descomprimido";
    }
    return r;
}
}  // namespace

Informe_Lectura Cuenta_Clases_Lidar(const std::string& ruta, std::array<std::int64_t, kClases_Lidar>& cuenta,
                                    const Avance& a) {
    cuenta.fill(0);
    // The index needs no range check, as Indice_Clase yields only 0 to 11.
    return pasada(ruta, a, [&](const Punto_Lidar& p) { ++cuenta[static_cast<std::size_t>(p.indice)]; });
}

Informe_Lectura Importa_Lidar(const std::string& ruta, const Cabecera_Lidar_Texto& c,
                              const std::array<bool, kClases_Lidar>& clases, const Ventana_Lidar& v,
                              const Avance& a) {
    Prepara_Almacen(1000);
    // The window is drawn relative to the offset; the file holds absolute coordinates.
    const double x0 = v.izquierda + c.Desp_X, x1 = v.derecha + c.Desp_X;
    const double y0 = v.abajo + c.Desp_Y, y1 = v.arriba + c.Desp_Y;
    return pasada(ruta, a, [&](const Punto_Lidar& p) {
        if (!clases[static_cast<std::size_t>(p.indice)]) return;
        // Edges count as inside: with izquierda 100 and Desp_X 500000, a point at X 500100 is
        // kept.
        if (p.X < x0 || p.X > x1 || p.Y < y0 || p.Y > y1) return;
        T_Punto_Ascii& q = Añade_Punto();
        // Stored coordinates stay absolute; the offset serves only the window test.
        q.X = p.X, q.Y = p.Y, q.Z = p.Z;
        q.Codigo = "C" + Color_RGB(p.R, p.G, p.B);
        q.Info = std::to_string(p.indice);
    });
}

}  // namespace vlm::ascii
