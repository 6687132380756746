/*
 * Builds the las2txt commands that turn point clouds into text, then reads that text back, filters
 * it and fills a shared buffer of points. Importa_Txt drives a whole import: Recorre_Txt hands it
 * one point at a time, and the ticked classes, the spacing and the region then decide which ones
 * reach the Buffer_Laz. A first complete pass can leave its points in a Nube_Txt, and later passes
 * replay them from memory instead of reading the file. Crea_Capas_LAZ comes after the import and
 * replaces the class numbers in Capa by positions in the list of layers present.
 */
#include "libs/Vlm4_Laz/laz_lectura.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "common/hilos.h"
#include "common/texto.h"
#include "libs/Vlm4_Ascii/lectura_ascii.h"

namespace vlm::laz {

namespace {

// A field as the reading takes it: the number, "," as ".", 0 when none.
double campo(std::string_view f) {
    // The quick reading counts only if it uses up the whole field: in "12,5" from_chars stops at
    // the comma, so the field goes on to Numero_Campo. NaN and infinity become 0 on both ways.
    double v = 0;
    const auto r = std::from_chars(f.data(), f.data() + f.size(), v);
    if (r.ec == std::errc() && r.ptr == f.data() + f.size()) return std::isfinite(v) ? v : 0.0;
    return vlm::ascii::Numero_Campo(f, v) && std::isfinite(v) ? v : 0.0;
}

// Rounds to the nearest whole number. Beyond 9e15, close to where a double stops holding each
// integer exactly, the answer is 0 and the cast is not reached.
std::int64_t entero(std::string_view f) {
    const double d = campo(f);
    if (!std::isfinite(d) || std::fabs(d) > 9e15) return 0;
    return static_cast<std::int64_t>(std::nearbyint(d));
}

std::int32_t componente(std::string_view f) { return static_cast<std::int32_t>(std::clamp<std::int64_t>(entero(f), 0, 255)); }

// The header's value: from the 30th character, blanks trimmed.
std::string_view valor(std::string_view l) {
    // Needs at least 29 characters, as substr throws on a shorter line; Lee_Cabecera_Txt calls it
    // for lines over 30.
    l = l.substr(29);
    while (!l.empty() && l.front() == ' ') l.remove_prefix(1);
    while (!l.empty() && (l.back() == ' ' || l.back() == '\r')) l.remove_suffix(1);
    return l;
}

// Cuts at single blanks, so two blanks in a row use up one of the three places.
void tres(std::string_view t, double& a, double& b, double& c) {
    double v[3] = {0, 0, 0};
    for (int k = 0; k < 3; ++k) {
        const auto e = t.find(' ');
        v[k] = campo(t.substr(0, e));
        t = e == std::string_view::npos ? std::string_view() : t.substr(e + 1);
    }
    a = v[0], b = v[1], c = v[2];
}

struct Capa_Laz {
    const char* nombre;
    std::int32_t color;
};
// Indexed by a point's row, which is the layer number less one. Colours hold red in the low byte,
// then green, then blue, so 255 is pure red and 16711680 pure blue.
constexpr Capa_Laz kCapas[kFilas] = {
    {"Laz_Sin_Clasif", 16777215}, {"Laz_No_Clasif", 8454143}, {"Laz_Terreno", 16711935},
    {"Laz_Veg_Baja", 8454016},    {"Laz_Veg_Media", 65280},   {"Laz_Veg_Alta", 32768},
    {"Laz_Edificios", 255},       {"Laz_Puntos_Low", 16777215}, {"Laz_Puntos_Key", 33023},
    {"Laz_Agua", 16711680},       {"Laz_Reservados", 16744576}, {"Laz_Superpuestos", 8421504}};

}  // namespace

std::string Pon_miles(std::string_view s) {
    if (s.size() > 18) return " ";
    std::string r;
    // Length of the first group: "1234567" has 7 digits, so it is 1 and the dots fall before
    // positions 1 and 4, giving " 1.234.567".
    const std::size_t primero = s.size() % 3 == 0 ? 3 : s.size() % 3;
    for (std::size_t i = 0; i < s.size(); ++i) {
        // The subtraction is unsigned and wraps before the first group ends: with primero 3 and i
        // 2 it gives a multiple of 3, and i >= primero is what keeps a dot out there.
        if (i > 0 && (i - primero) % 3 == 0 && i >= primero) r += '.';
        r += s[i];
    }
    return " " + r;
}
std::string Pon_miles(std::int64_t n) { return Pon_miles(std::to_string(n)); }

// With two or more entries the first is the folder and the rest are names inside it; a single
// entry is a full path.
std::string Lista_Entrada(const std::vector<std::string>& a) {
    if (a.empty()) return {};
    if (a.size() == 1) return "\"" + a[0] + "\"";
    if (a.size() == 2) return "\"" + a[0] + "/" + a[1] + "\"";
    std::string s;
    for (std::size_t i = 1; i < a.size(); ++i) s += "\"" + a[0] + "/" + a[i] + "\" ";
    return s;
}

// Drops the last four characters as the extension, then adds the marks: "a.las" with n 3 and poli
// 2 gives "a_M3_2.TXT". A name under four characters leaves an empty stem.
std::string Nombre_Txt(const std::string& primero, int n, std::int32_t poli) {
    std::string s = primero.size() >= 4 ? primero.substr(0, primero.size() - 4) : std::string();
    if (n > 1) s += "_M" + std::to_string(n);
    if (poli > 0) s += "_" + std::to_string(poli);
    return s + ".TXT";
}

// Carries its own blank at each end, because Comando_Las2txt joins it straight after the quoted
// output name.
std::string Clausula_Ventana(std::int32_t poli, double p1x, double p1y, double p2x, double p2y) {
    if (poli <= 0) return {};
    std::string s = " -inside ";
    for (double v : {p1x, p1y, p2x, p2y}) s += S_FM0(v, 3) + " ";
    return s;
}

// The order given to -parse is the order in which Lee_Linea_Txt takes its fields, and -header
// pound produces the "#" lines it skips. Changing either option means changing that reader too.
std::string Comando_Las2txt(const std::string& entrada, bool fusion, const std::string& txt, const std::string& v) {
    return "las2txt -i " + entrada + (fusion ? " -merged" : "") + " -o \"" + txt + "\"" + v +
           " -scale_rgb_down -keep_class 0 1 2 3 4 5 6 8 -parse xyzcRGB -header pound";
}

// The same options as Comando_Las2txt, one argument per element and so without quotes; the two
// must be kept in step. Here each element of f is a complete path, with no leading folder.
std::vector<std::string> Argumentos_Las2txt(const std::vector<std::string>& f, const std::string& txt,
                                            std::int32_t poli, double p1x, double p1y, double p2x, double p2y) {
    std::vector<std::string> a{"-i"};
    for (const auto& x : f) a.push_back(x);
    if (f.size() > 1) a.push_back("-merged");
    a.insert(a.end(), {"-o", txt});
    if (poli > 0) {
        a.push_back("-inside");
        for (double v : {p1x, p1y, p2x, p2y}) a.push_back(S_FM0(v, 3));
    }
    a.insert(a.end(), {"-scale_rgb_down", "-keep_class", "0", "1", "2", "3", "4", "5", "6", "8", "-parse", "xyzcRGB",
                       "-header", "pound"});
    return a;
}

bool Lee_Cabecera_Txt(const std::string& ruta, Cabecera_Txt& c) {
    c = {};
    int n = 0;
    std::string_view v;
    std::string guardado;
    return vlm::ascii::Recorre_Lineas_Fichero(ruta, [&](std::string_view l) {
        ++n;
        // A line of 30 characters or fewer keeps the previous line's value.
        if (l.size() > 30) guardado = std::string(valor(l));
        // Taken again on each line, since assigning to guardado may move its characters and leave
        // the old view dangling.
        v = guardado;
        if (n == 14) c.Npuntos_Cabecera = std::max<std::int64_t>(0, entero(v));
        else if (n == 18) tres(v, c.Xmin, c.Ymin, c.Zmin);
        else if (n == 19) tres(v, c.Xmax, c.Ymax, c.Zmax);
        return n < 20;
    });
}

// Returns false for blank and "#" lines and leaves p untouched, so the caller must look at the
// result before using p.
bool Lee_Linea_Txt(std::string_view l, Punto_Txt& p) {
    std::size_t i = 0;
    while (i < l.size() && (l[i] == ' ' || l[i] == '\t')) ++i;
    if (i >= l.size() || l[i] == '#') return false;
    // Single blanks part the fields; a missing one reads as 0.
    std::string_view f[7];
    std::size_t a = 0;
    // a may equal the length when the line ends in a blank; substr then gives an empty field
    // instead of throwing.
    for (int k = 0; k < 7 && a <= l.size(); ++k) {
        const auto e = l.find(' ', a);
        f[k] = l.substr(a, e == std::string_view::npos ? std::string_view::npos : e - a);
        if (e == std::string_view::npos) break;
        a = e + 1;
    }
    p.X = campo(f[0]), p.Y = campo(f[1]), p.Z = campo(f[2]);
    p.fila = vlm::ascii::Indice_Clase(entero(f[3]));
    p.R = componente(f[4]), p.G = componente(f[5]), p.B = componente(f[6]);
    return true;
}

Filtro_Espaciado::Filtro_Espaciado(double equi, double x0, double y0, double x1, double y1)
    : equi_(equi), x0_(x0), y0_(y0) {
    // Written as a negation so that a NaN spacing also ends here; Filtra then lets all points
    // through.
    if (!(equi > 0)) return;
    // The extra one covers the far edge: 100 m at a spacing of 10 gives cells 0 to 10, eleven in
    // all.
    const double ni = std::nearbyint((x1 - x0) / equi) + 1, nj = std::nearbyint((y1 - y0) / equi) + 1;
    // At most 2^30 cells: 128 MB of bits; a larger grid keeps the hash alone.
    if (!(ni >= 1 && nj >= 1 && ni * nj <= static_cast<double>(1ll << 30))) return;
    ni_ = static_cast<std::int64_t>(ni), nj_ = static_cast<std::int64_t>(nj);
    // One bit per cell, rounded up to whole 64-bit words: 121 cells take 2 words.
    rejilla_.assign(static_cast<std::size_t>((ni_ * nj_ + 63) / 64), 0);
}

// Keeps the first point that falls in each cell and refuses later ones, so the result depends on
// the order of the points and each call changes the state. Cells are centred on multiples of the
// spacing from the origin: with a spacing of 2, an offset of 0.9 goes to cell 0 and 1.1 to cell 1.
bool Filtro_Espaciado::Filtra(double x, double y) {
    if (!(equi_ > 0)) return true;
    const double i = std::nearbyint((x - x0_) / equi_), j = std::nearbyint((y - y0_) / equi_);
    // Keeps both indices within 32 bits, which the key below relies on, and refuses coordinates
    // that are not finite.
    if (!std::isfinite(i) || !std::isfinite(j) || std::fabs(i) > 2e9 || std::fabs(j) > 2e9) return false;
    if (i >= 0 && j >= 0 && i < static_cast<double>(ni_) && j < static_cast<double>(nj_)) {
        // Row by row: with 11 columns, i 3 and j 6 give cell 69, which is bit 5 of word 1.
        const auto k = static_cast<std::uint64_t>(static_cast<std::int64_t>(i) + ni_ * static_cast<std::int64_t>(j));
        std::uint64_t& w = rejilla_[static_cast<std::size_t>(k >> 6)];
        const std::uint64_t b = std::uint64_t{1} << (k & 63);
        if (w & b) return false;
        w |= b;
        return true;
    }
    // Cells off the grid are remembered by a key with i in the high half and j in the low one.
    // Passing j through an unsigned 32-bit type stops a negative value from spreading its sign
    // over i.
    const std::uint64_t k = (static_cast<std::uint64_t>(static_cast<std::uint32_t>(static_cast<std::int32_t>(i))) << 32) |
                            static_cast<std::uint32_t>(static_cast<std::int32_t>(j));
    return ocupado_.insert(k).second;
}

namespace {
// Whole centimetres of a distance, refused where the integer cannot hold them
// (a damaged file's coordinate or a NaN) instead of converting out of range.
bool centimetros(double d, std::int64_t& c) {
    // floor, not a plain cast, so that cells on both sides of the origin are equally wide: 0.004
    // gives 0 and -0.004 gives -1, where a cast would put both in 0.
    const double f = std::floor(d * 100);
    if (!(std::fabs(f) < 4e15)) return false;
    c = static_cast<std::int64_t>(f);
    return true;
}
}  // namespace

Region::Region(const std::vector<double>& x, const std::vector<double>& y) {
    if (x.empty() || x.size() != y.size()) return;
    // Vertices are kept in centimetres from the first one, which keeps the numbers small; Dentro
    // has to subtract the same origin.
    x1_ = x[0], y1_ = y[0];
    for (std::size_t k = 0; k < x.size(); ++k) {
        std::int64_t cx = 0, cy = 0;
        // A vertex no centimetre index can hold leaves no polygon to test against.
        if (!centimetros(x[k] - x1_, cx) || !centimetros(y[k] - y1_, cy)) {
            vx_.clear(), vy_.clear();
            return;
        }
        vx_.push_back(cx), vy_.push_back(cy);
    }
    xmin_ = *std::min_element(vx_.begin(), vx_.end()), xmax_ = *std::max_element(vx_.begin(), vx_.end());
    ymin_ = *std::min_element(vy_.begin(), vy_.end()), ymax_ = *std::max_element(vy_.begin(), vy_.end());
}

bool Region::Dentro(double x, double y) const {
    // Without a polygon there is nothing to cut by, so every point counts as inside.
    if (vacia()) return true;
    std::int64_t px = 0, py = 0;
    if (!centimetros(x - x1_, px) || !centimetros(y - y1_, py)) return false;
    if (px < xmin_ || px > xmax_ || py < ymin_ || py > ymax_) return false;
    // Non-zero winding over the closed ring, with the pixel centre rule.
    const double cx = px + 0.5, cy = py + 0.5;
    int w = 0;
    const std::size_t n = vx_.size();
    for (std::size_t i = 0; i < n; ++i) {
        const double ax = static_cast<double>(vx_[i]), ay = static_cast<double>(vy_[i]);
        const double bx = static_cast<double>(vx_[(i + 1) % n]), by = static_cast<double>(vy_[(i + 1) % n]);
        // Positive when the point lies to the left of the edge. An upward edge then adds one and a
        // downward edge with the point on its right takes one off, so either direction of drawing
        // works and overlapping turns still count as inside.
        const double lado = (bx - ax) * (cy - ay) - (cx - ax) * (by - ay);
        if (ay <= cy) {
            if (by > cy && lado > 0) ++w;
        } else if (by <= cy && lado < 0) {
            --w;
        }
    }
    return w != 0;
}

// clear alone would keep the memory of a large cloud, hence the request to shrink the arrays held
// per point.
void Buffer_Laz::Vacia() {
    X.clear(), Y.clear(), Z.clear(), Color.clear(), Capa.clear(), CpNmb.clear(), CpCol.clear();
    X.shrink_to_fit(), Y.shrink_to_fit(), Z.shrink_to_fit(), Color.shrink_to_fit(), Capa.shrink_to_fit();
    Laz_Filtro = 0;
    Laz_Marcados = 0;
    Laz_Espaciado = 0;
}

// One buffer for the whole program, made on the first call; its points stay until Vacia or the
// next import.
Buffer_Laz& buffer_laz() {
    static Buffer_Laz b;
    return b;
}

const char* Nombre_Capa_Laz(int v) { return v >= 1 && v <= kFilas ? kCapas[v - 1].nombre : ""; }
std::int32_t Color_Capa_Laz(int v) { return v >= 1 && v <= kFilas ? kCapas[v - 1].color : 0; }

// Run it once per import: it rewrites Capa in place, and a second run would take the new positions
// for class numbers. Capa {3, 7, 3} becomes {1, 2, 1}, with the layers Laz_Terreno and
// Laz_Edificios; a value out of range becomes 0, no layer.
void Crea_Capas_LAZ(Buffer_Laz& b) {
    b.CpNmb.clear(), b.CpCol.clear();
    std::array<bool, kFilas + 1> hay{};
    for (auto c : b.Capa)
        if (c >= 1 && c <= kFilas) hay[static_cast<std::size_t>(c)] = true;
    std::array<std::int16_t, kFilas + 1> num{};
    for (int v = 1; v <= kFilas; ++v) {
        if (!hay[static_cast<std::size_t>(v)]) continue;
        b.CpNmb.emplace_back(Nombre_Capa_Laz(v));
        b.CpCol.push_back(Color_Capa_Laz(v));
        num[static_cast<std::size_t>(v)] = static_cast<std::int16_t>(b.CpNmb.size());
    }
    for (auto& c : b.Capa) c = c >= 1 && c <= kFilas ? num[static_cast<std::size_t>(c)] : 0;
}

// Clearing entera makes the next pass read the text again. previstos is left alone because
// Recorre_Txt uses it just after calling this.
void Nube_Txt::Vacia() {
    X.clear(), Y.clear(), Z.clear(), Color.clear(), fila.clear();
    X.shrink_to_fit(), Y.shrink_to_fit(), Z.shrink_to_fit(), Color.shrink_to_fit(), fila.shrink_to_fit();
    lineas = 0;
    entera = false;
}

namespace {
// Progress is counted in points here, not in lines of text; only a finished pass reports the line
// count of the text. The point at which avance says stop is not handed to f.
Informe_Pasada recorre_nube(const Nube_Txt& c, const std::function<void(const Punto_Txt&)>& f,
                            const std::function<bool(std::int64_t)>& avance) {
    Informe_Pasada r;
    Punto_Txt p;
    for (std::size_t i = 0; i < c.size(); ++i) {
        if (avance && (i + 1) % kCada == 0 && !avance(static_cast<std::int64_t>(i + 1))) {
            r.lineas = static_cast<std::int64_t>(i + 1);
            r.parado = true;
            return r;
        }
        p.X = c.X[i], p.Y = c.Y[i], p.Z = c.Z[i];
        p.fila = c.fila[i];
        p.R = c.Color[i] & 0xFF, p.G = (c.Color[i] >> 8) & 0xFF, p.B = (c.Color[i] >> 16) & 0xFF;
        ++r.datos;
        f(p);
    }
    r.lineas = c.lineas;
    return r;
}
}  // namespace

Informe_Pasada Recorre_Txt(const std::string& ruta, const std::function<void(const Punto_Txt&)>& f,
                           const std::function<bool(std::int64_t)>& avance, Nube_Txt* nube) {
    // A complete cloud answers without looking at ruta, so it must be emptied before it is used
    // with another text.
    if (nube && nube->entera) return recorre_nube(*nube, f, avance);
    if (nube) {
        nube->Vacia();
        // The header's count, held to what the file could hold (a line takes
        // at least 14 characters), so that a damaged count asks no more.
        std::error_code ec;
        const auto t = std::filesystem::file_size(ruta, ec);
        // A file of 1400 bytes reserves room for 100 points at most, and none if its size cannot
        // be had.
        const auto m = static_cast<std::size_t>(
            std::clamp<std::int64_t>(nube->previstos, 0, ec ? 0 : static_cast<std::int64_t>(t / 14)));
        nube->X.reserve(m), nube->Y.reserve(m), nube->Z.reserve(m), nube->Color.reserve(m), nube->fila.reserve(m);
    }
    Informe_Pasada r;
    // Lines gathered in batches and read on every core (reading a line
    // changes nothing), then handed to f in the file's order with the
    // progress asked between them as one line at a time would: the reading
    // was most of a pass over a cloud of millions of points.
    constexpr std::size_t kLote = 8 * static_cast<std::size_t>(kCada);
    std::string texto;
    // End of each line within texto, where the lines are joined without separators: "ab" and "cde"
    // give 2 and 5, and a line starts where the one before it ends.
    std::vector<std::size_t> fin;
    std::vector<Punto_Txt> pts;
    // char and not bool: vector<bool> packs its flags into shared words, and threads writing
    // neighbouring ones would race.
    std::vector<char> dato;
    const int hilos = vlm::hilos_de_calculo();
    const auto vacia = [&] {
        const std::size_t n = fin.size();
        pts.resize(n), dato.resize(n);
        // Each piece writes only the elements of its own range in pts and dato, so no lock is
        // needed.
        vlm::en_trozos(n, vlm::trozos_de_pasada(n), hilos, [&](std::size_t a, std::size_t b, std::size_t) {
            const std::string_view t(texto);
            for (std::size_t i = a; i < b; ++i) {
                const std::size_t i0 = i ? fin[i - 1] : 0;
                dato[i] = Lee_Linea_Txt(t.substr(i0, fin[i] - i0), pts[i]);
            }
        });
        texto.clear(), fin.clear();
        for (std::size_t i = 0; i < n; ++i) {
            ++r.lineas;
            // Asked before the line is handed over, so a stop here counts the line in r.lineas but
            // its point reaches neither the cloud nor f.
            if (avance && r.lineas % kCada == 0 && !avance(r.lineas)) {
                r.parado = true;
                return false;
            }
            // pts is reused between batches, and for a line without data it may still hold an
            // earlier point.
            if (!dato[i]) continue;
            ++r.datos;
            const Punto_Txt& p = pts[i];
            if (nube) {
                nube->X.push_back(p.X), nube->Y.push_back(p.Y), nube->Z.push_back(p.Z);
                nube->Color.push_back(p.R + 256 * p.G + 65536 * p.B);
                nube->fila.push_back(static_cast<std::int8_t>(p.fila));
            }
            f(p);
        }
        return true;
    };
    bool sigue = true;
    r.error = !vlm::ascii::Recorre_Lineas_Fichero(ruta, [&](std::string_view l) {
        texto.append(l);
        fin.push_back(texto.size());
        if (fin.size() == kLote) sigue = vacia();
        return sigue;
    });
    // The last batch is seldom full and has to be emptied here, unless the pass failed or was
    // stopped. A stop inside it is already noted in r.parado.
    if (!r.error && sigue && !fin.empty()) vacia();
    if (nube) {
        // Only a pass read to the end stands for the text.
        if (r.error || r.parado) nube->Vacia();
        else nube->lineas = r.lineas, nube->entera = true;
    }
    return r;
}

// cuenta is added to and not cleared, so the caller passes it in zeroed. It counts each point
// read, before any filter, and keeps its partial figures when a stopped pass empties b.
Informe_Pasada Importa_Txt(const std::string& ruta, const Seleccion& s, Buffer_Laz& b,
                           std::array<std::int64_t, kFilas>& cuenta, const std::function<bool(std::int64_t)>& avance,
                           const std::function<void(double, double, std::int32_t, bool)>& dibuja,
                           Nube_Txt* nube) {
    b.Vacia();
    if (s.previstos > 0) {
        const auto m = static_cast<std::size_t>(s.previstos);
        b.X.reserve(m), b.Y.reserve(m), b.Z.reserve(m), b.Color.reserve(m), b.Capa.reserve(m);
    }
    // Without an extent in the selection the filter gets just its origin and spacing.
    Filtro_Espaciado filtro = s.Xmax > s.Xmin || s.Ymax > s.Ymin
                                  ? Filtro_Espaciado(s.equi, s.Xmin, s.Ymin, s.Xmax, s.Ymax)
                                  : Filtro_Espaciado(s.equi, s.Xmin, s.Ymin);
    Informe_Pasada r = Recorre_Txt(ruta, [&](const Punto_Txt& p) {
        // The row indexes both arrays unchecked and must be below kFilas.
        ++cuenta[static_cast<std::size_t>(p.fila)];
        if (!s.filas[static_cast<std::size_t>(p.fila)]) return;
        // The order matters: a point of an unticked class takes no cell, but one outside the
        // region does, and a later point inside that shares the cell is left out.
        if (!filtro.Filtra(p.X, p.Y)) return;
        const std::int32_t col = p.R + 256 * p.G + 65536 * p.B;
        const bool dentro = s.region.Dentro(p.X, p.Y);
        // Points outside are drawn in red and those inside without their red component; the buffer
        // below stores the full colour.
        if (dibuja) dibuja(p.X, p.Y, dentro ? (p.G << 8 | p.B << 16) : 255, dentro);
        if (!dentro) return;
        b.X.push_back(p.X), b.Y.push_back(p.Y), b.Z.push_back(p.Z);
        b.Color.push_back(col);
        // Starts at 1, as Crea_Capas_LAZ expects, leaving 0 for no layer.
        b.Capa.push_back(static_cast<std::int16_t>(p.fila + 1));
    }, avance, nube);
    // A stopped or failed pass brings nothing in.
    if (r.parado || r.error) b.Vacia();
    // The room of the points the filters left out is handed back.
    if (b.X.capacity() > 2 * b.X.size() + 1024)
        b.X.shrink_to_fit(), b.Y.shrink_to_fit(), b.Z.shrink_to_fit(), b.Color.shrink_to_fit(), b.Capa.shrink_to_fit();
    return r;
}

}  // namespace vlm::laz
