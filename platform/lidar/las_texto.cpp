#include "platform/lidar/las_texto.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>

#include "platform/lidar/laz_descompresor.h"

namespace vlm::lidar {

namespace {

template <class T>
T lee(std::string_view b, std::size_t at) {
    T v;
    std::memcpy(&v, b.data() + at, sizeof(T));
    return v;
}

// Where the colour of a format starts; -1 when it has none.
int inicio_rgb(int f) {
    switch (f) {
        case 2: return 20;
        case 3: case 5: return 28;
        case 7: case 8: case 10: return 30;
        default: return -1;
    }
}

std::uint64_t tamaño(const std::string& ruta) {
    std::error_code ec;
    const auto n = std::filesystem::file_size(ruta, ec);
    return ec ? 0 : n;
}

// Header and points of one file, read from an open stream.
struct Fichero_Las {
    std::string ruta;
    Cabecera_Las c;
    // A LAZ this converter decodes itself, its records read from it.
    std::unique_ptr<Laz_Propio> laz;
    // A LAZ the other decoder wrote this LAS of.
    bool de_laz = false;
};

std::string abre(const std::string& ruta, Fichero_Las& f) {
    f.ruta = ruta;
    std::ifstream in(ruta, std::ios::binary);
    if (!in) return "No se puede abrir el fichero " + ruta;
    std::string b(375, '\0');
    in.read(b.data(), static_cast<std::streamsize>(b.size()));
    b.resize(static_cast<std::size_t>(in.gcount()));
    const std::string e = Lee_Cabecera_Las(b, tamaño(ruta), f.c);
    return e.empty() ? e : ruta + ": " + e;
}

class Escritor {
public:
    explicit Escritor(std::FILE* f) : f_(f), b_(new char[kTope + kHolgura]) {}
    void pon(std::string_view s) {
        if (n_ + s.size() > kTope + kHolgura) vacia();
        if (s.size() > kTope + kHolgura) {
            if (std::fwrite(s.data(), 1, s.size(), f_) != s.size()) ok_ = false;
            return;
        }
        std::memcpy(b_.get() + n_, s.data(), s.size());
        n_ += s.size();
        if (n_ >= kTope) vacia();
    }
    // Room for n bytes (at most kHolgura) at the end, left unset: a line is
    // written straight into the block, and corta() says where it ended.
    char* sitio(std::size_t n) {
        if (n_ + n > kTope + kHolgura) vacia();
        return b_.get() + n_;
    }
    void corta(char* fin) {
        n_ = static_cast<std::size_t>(fin - b_.get());
        if (n_ >= kTope) vacia();
    }
    bool vacia() {
        if (n_ > 0 && std::fwrite(b_.get(), 1, n_, f_) != n_) ok_ = false;
        n_ = 0;
        return ok_;
    }
    bool ok() const { return ok_; }

private:
    static constexpr std::size_t kTope = 1 << 20, kHolgura = 256;
    std::FILE* f_;
    std::unique_ptr<char[]> b_;
    std::size_t n_ = 0;
    bool ok_ = true;
};

// What std::to_chars(v, fixed, d) writes, the common way through integers:
// a coordinate of a scaled file lies far from a rounding tie once multiplied
// by 10^d, so the nearest integer is the exact value's rounding. Values near
// a tie, or too large for the product to be that exact, take to_chars itself.
char* fijo(char* s, char* fin, double v, int d) {
    static constexpr double kPot[10] = {1, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9};
    static constexpr std::uint64_t kPotEnt[10] = {1,         10,         100,         1000,         10000,
                                                  100000,    1000000,    10000000,    100000000,    1000000000};
    if (d >= 0 && d <= 9) {
        const double t = v * kPot[d];
        // Below 2^40 the product is within 2^-13 of v * 10^d.
        if (std::fabs(t) < 1099511627776.0) {
            const double r = std::nearbyint(t);
            if (std::fabs(t - r) < 0.49) {
                const auto a = static_cast<std::uint64_t>(std::fabs(r));
                if (std::signbit(v)) *s++ = '-';
                s = std::to_chars(s, fin, a / kPotEnt[d]).ptr;
                if (d > 0) {
                    *s++ = '.';
                    std::uint64_t f = a % kPotEnt[d];
                    for (int k = d; k > 0; --k) s[k - 1] = static_cast<char>('0' + f % 10), f /= 10;
                    s += d;
                }
                return s;
            }
        }
    }
    return std::to_chars(s, fin, v, std::chars_format::fixed, d).ptr;
}

std::string numero(double v, int d) {
    char t[400];
    const auto r = std::to_chars(t, t + sizeof t, v, std::chars_format::fixed, d);
    return std::string(t, r.ptr);
}

// The header lines: the label fills the first 29 characters. A reader
// takes a line of 30 characters or fewer for one without a value (and keeps
// the line before's), so a short value, a count below 10, gets a blank after it.
void linea(Escritor& w, const char* etiqueta, const std::string& valor) {
    std::string l = etiqueta;
    l.resize(29, ' ');
    l += valor;
    if (l.size() <= 30) l.resize(31, ' ');
    w.pon(l + "\n");
}

}  // namespace

namespace {
// Starts the program of v (searched in PATH) as a child that ends when this
// converter ends, however it ends (the program that ran the converter
// killed): a decoder left running would write on beside the user's files.
// Its process number, or -1 when it could not be started.
pid_t lanza_atado(char* const* v) {
    int aviso[2];
    if (::pipe2(aviso, O_CLOEXEC) != 0) return -1;
    const pid_t yo = ::getpid();
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (::getppid() == yo) ::execvp(v[0], v);
        // Not started: the parent is told through the pipe (closed at a good exec).
        const int e = errno;
        (void)!::write(aviso[1], &e, sizeof e);
        ::_exit(127);
    }
    ::close(aviso[1]);
    if (pid < 0) {
        ::close(aviso[0]);
        return -1;
    }
    int e = 0;
    ssize_t n = 0;
    while ((n = ::read(aviso[0], &e, sizeof e)) < 0 && errno == EINTR) {
    }
    ::close(aviso[0]);
    if (n > 0) {
        while (::waitpid(pid, nullptr, 0) < 0 && errno == EINTR) {
        }
        return -1;
    }
    return pid;
}
}  // namespace

int Ejecuta_Programa(const std::vector<std::string>& args) {
    std::vector<char*> v;
    for (const auto& a : args) v.push_back(const_cast<char*>(a.c_str()));
    v.push_back(nullptr);
    const pid_t pid = lanza_atado(v.data());
    if (pid < 0) return -1;
    int st = 0;
    // A signal caught meanwhile interrupts the wait, not the child: wait on.
    pid_t r = 0;
    while ((r = waitpid(pid, &st, 0)) < 0 && errno == EINTR) {
    }
    if (r < 0) return -1;
    return WIFEXITED(st) ? WEXITSTATUS(st) : -1;
}

namespace {

template <class F>
std::string recorre(std::istream& in, const Cabecera_Las& c, F&& f) {
    in.seekg(static_cast<std::streamoff>(c.inicio_puntos));
    const std::size_t L = c.longitud_registro;
    // About 4 MB a read whatever the record length: a header may give up to 65 535 bytes a record.
    const std::size_t kBloque = std::max<std::size_t>(1, (std::size_t{1} << 22) / std::max<std::size_t>(L, 1));
    std::vector<char> b(L * kBloque);
    std::uint64_t quedan = c.n_puntos;
    while (quedan > 0) {
        const std::size_t n = static_cast<std::size_t>(std::min<std::uint64_t>(quedan, kBloque));
        in.read(b.data(), static_cast<std::streamsize>(n * L));
        if (static_cast<std::size_t>(in.gcount()) != n * L) return "el fichero está cortado: faltan puntos";
        for (std::size_t i = 0; i < n; ++i) f(std::string_view(b.data() + i * L, L));
        quedan -= n;
    }
    return {};
}

struct Punto {
    std::int32_t X, Y, Z;
    int clase;
    int r, g, b;
};

inline Punto punto(std::string_view p, int formato) {
    Punto q{lee<std::int32_t>(p, 0), lee<std::int32_t>(p, 4), lee<std::int32_t>(p, 8), 0, 0, 0, 0};
    q.clase = formato >= 6 ? static_cast<unsigned char>(p[16]) : (static_cast<unsigned char>(p[15]) & 31);
    const int k = inicio_rgb(formato);
    if (k >= 0) q.r = lee<std::uint16_t>(p, k), q.g = lee<std::uint16_t>(p, k + 2), q.b = lee<std::uint16_t>(p, k + 4);
    return q;
}

// What the decompressor tells of a file it converted (a header whose count
// is not the file's) it leaves, a line each, in `las`.avisos.
// It decodes the `puntos` this converter counted, no others.
std::string descomprime(const Opciones_Conversion& o, const std::string& laz, const std::string& las,
                        std::vector<std::string>* avisos, int desde, int hasta, std::uint64_t puntos) {
    if (o.guion_laz.empty()) return "No hay descompresor de ficheros LAZ";
    std::vector<std::string> a{o.node, o.guion_laz, laz, las, "--puntos=" + std::to_string(puntos)};
    if (!o.modulos_laz.empty()) a.push_back(o.modulos_laz);
    if (o.avance) a.push_back("--progreso=" + std::to_string(desde) + "," + std::to_string(hasta));
    const std::string dichos = las + ".avisos";
    std::error_code ec;
    std::filesystem::remove(dichos, ec);
    const int r = Ejecuta_Programa(a);
    if (r != 0 || tamaño(las) == 0) return "No se ha podido descomprimir el fichero LAZ " + laz;
    std::ifstream in(dichos, std::ios::binary);
    for (std::string l; std::getline(in, l);)
        if (avisos && !l.empty()) avisos->push_back(laz + ": " + l);
    return {};
}

}  // namespace

std::string Junto_Al_Programa(const std::string& nombre, const std::string& construido) {
    std::error_code ec;
    const auto yo = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        const auto junto = yo.parent_path() / nombre;
        if (std::filesystem::exists(junto, ec)) return junto.string();
    }
    return construido;
}

int Longitud_Minima_Formato(int f) {
    static constexpr int k[11] = {20, 28, 26, 34, 57, 63, 30, 36, 38, 59, 67};
    return f >= 0 && f <= 10 ? k[f] : 0;
}

int Decimales_Escala(double s) {
    int d = 0;
    while (d < 9 && std::fabs(s * std::pow(10.0, d) - std::nearbyint(s * std::pow(10.0, d))) > 1e-6 * s * std::pow(10.0, d))
        ++d;
    return d;
}

std::string Lee_Cabecera_Las(std::string_view b, std::uint64_t n_fichero, Cabecera_Las& c) {
    c = {};
    if (b.size() < 4 || b.substr(0, 4) != "LASF") return "no es un fichero LAS (falta la firma LASF)";
    if (b.size() < 227) return "la cabecera LAS está cortada";
    c.version_mayor = static_cast<unsigned char>(b[24]);
    c.version_menor = static_cast<unsigned char>(b[25]);
    if (c.version_mayor != 1 || c.version_menor > 4) return "versión LAS no admitida";
    c.tamaño_cabecera = lee<std::uint16_t>(b, 94);
    c.inicio_puntos = lee<std::uint32_t>(b, 96);
    const int byte_formato = static_cast<unsigned char>(b[104]);
    c.comprimido = (byte_formato & 0xC0) != 0;
    c.formato = byte_formato & 0x3F;
    c.longitud_registro = lee<std::uint16_t>(b, 105);
    c.n_puntos = lee<std::uint32_t>(b, 107);
    for (int k = 0; k < 3; ++k) {
        c.escala[k] = lee<double>(b, 131 + 8 * k);
        c.desplazamiento[k] = lee<double>(b, 155 + 8 * k);
        c.maximo[k] = lee<double>(b, 179 + 16 * k);
        c.minimo[k] = lee<double>(b, 187 + 16 * k);
    }
    const std::size_t minima = c.version_menor >= 4 ? 375 : c.version_menor == 3 ? 235 : 227;
    if (c.tamaño_cabecera < minima) return "la cabecera LAS es más corta que la de su versión";
    // Where the points end: at the waveform data or the first extended
    // record, whichever comes first. A start left stale by a writer (zero,
    // before the points, or extended records announced with none amid the
    // points the header counts) ends nothing.
    const auto acaba_en = [&](std::uint64_t en) {
        if (en > c.inicio_puntos && (c.fin_puntos == 0 || en < c.fin_puntos)) c.fin_puntos = en;
    };
    if (c.version_menor >= 3 && b.size() >= 235) acaba_en(lee<std::uint64_t>(b, 227));
    if (c.version_menor >= 4) {
        if (b.size() < 375) return "la cabecera LAS está cortada";
        const auto n64 = lee<std::uint64_t>(b, 247);
        if (c.n_puntos == 0 || n64 != 0) c.n_puntos = n64;
        // Of none, a start past the points the header counts agrees with it:
        // writers that set it to the points' end with nothing after them.
        const auto evlr = lee<std::uint64_t>(b, 235);
        if (lee<std::uint32_t>(b, 243) > 0 ||
            (evlr > c.inicio_puntos && c.longitud_registro > 0 && (evlr - c.inicio_puntos) / c.longitud_registro >= c.n_puntos))
            acaba_en(evlr);
    }
    if (Longitud_Minima_Formato(c.formato) == 0) return "formato de punto " + std::to_string(c.formato) + " no admitido";
    if (c.longitud_registro < Longitud_Minima_Formato(c.formato))
        return "la longitud de los puntos es menor que la de su formato";
    for (int k = 0; k < 3; ++k) {
        if (!std::isfinite(c.escala[k]) || !(c.escala[k] > 0) || c.escala[k] > 1e6)
            return "escala de coordenadas no válida";
        // Beyond ten million kilometres no survey lies, and no line could print it.
        for (double v : {c.desplazamiento[k], c.minimo[k], c.maximo[k]})
            if (!std::isfinite(v) || std::fabs(v) > 1e10) return "desplazamiento o extensión no válidos";
    }
    if (c.inicio_puntos < c.tamaño_cabecera || c.inicio_puntos > n_fichero)
        return "el comienzo de los puntos está fuera del fichero";
    // A compressed file holds fewer bytes than its points; the decoder checks
    // it. The records end where the waveform data or the extended records
    // begin: what lies past them is no point.
    if (const auto caben = Puntos_Que_Caben(c, n_fichero); !c.comprimido && c.n_puntos > caben)
        return "la cabecera anuncia más puntos de los que hay en el fichero (anuncia " + std::to_string(c.n_puntos) +
               " y tiene " + std::to_string(caben) + ")";
    return {};
}

std::string Lee_Argumentos(const std::vector<std::string>& a, Opciones_Conversion& o) {
    o = {};
    auto num = [](const std::string& s, double& v) {
        const auto r = std::from_chars(s.data(), s.data() + s.size(), v);
        return r.ec == std::errc() && r.ptr == s.data() + s.size();
    };
    for (std::size_t i = 0; i < a.size(); ++i) {
        const std::string& s = a[i];
        if (s == "-i") {
            while (i + 1 < a.size() && (a[i + 1].empty() || a[i + 1][0] != '-')) o.entradas.push_back(a[++i]);
        } else if (s == "-o") {
            if (i + 1 >= a.size()) return "falta el fichero de salida";
            o.salida = a[++i];
        } else if (s == "-merged") {
            o.fusionar = true;
        } else if (s == "-inside") {
            if (i + 4 >= a.size() || !num(a[i + 1], o.x_min) || !num(a[i + 2], o.y_min) || !num(a[i + 3], o.x_max) ||
                !num(a[i + 4], o.y_max))
                return "-inside necesita cuatro números";
            o.con_ventana = true;
            i += 4;
        } else if (s == "-scale_rgb_down") {
            o.rgb_a_8_bits = true;
        } else if (s == "-keep_class") {
            o.con_clases = true;
            while (i + 1 < a.size() && !a[i + 1].empty() && a[i + 1][0] != '-') {
                double v;
                if (!num(a[++i], v) || v < 0 || v > 255) return "clase no válida: " + a[i];
                o.clases[static_cast<std::size_t>(v)] = true;
            }
        } else if (s == "-parse") {
            if (i + 1 >= a.size() || a[i + 1] != "xyzcRGB") return "solo se escribe xyzcRGB";
            ++i;
        } else if (s == "-header") {
            if (i + 1 >= a.size() || a[i + 1] != "pound") return "solo se escribe la cabecera pound";
            ++i;
        } else if (s == "-node") {
            if (i + 1 >= a.size()) return "falta el programa node";
            o.node = a[++i];
        } else if (s == "-laz") {
            if (i + 1 >= a.size()) return "falta el descompresor LAZ";
            o.guion_laz = a[++i];
        } else {
            return "opción desconocida: " + s;
        }
    }
    if (o.entradas.empty()) return "falta el fichero de entrada";
    if (o.salida.empty()) return "falta el fichero de salida";
    if (o.entradas.size() > 1 && !o.fusionar) return "varios ficheros necesitan -merged";
    return {};
}

std::uint64_t Puntos_Que_Caben(const Cabecera_Las& c, std::uint64_t t) {
    std::uint64_t fin = c.fin_puntos > c.inicio_puntos && c.fin_puntos < t ? c.fin_puntos : t;
    if (fin <= c.inicio_puntos || c.longitud_registro == 0) return 0;
    return (fin - c.inicio_puntos) / c.longitud_registro;
}

std::string Convierte(const Opciones_Conversion& o, std::vector<std::string>* avisos) {
    namespace fs = std::filesystem;
    std::vector<Fichero_Las> f(o.entradas.size());
    std::vector<std::string> temporales;
    auto limpia = [&] {
        std::error_code ec;
        for (const auto& t : temporales) fs::remove(t, ec);
    };
    // A LAZ of the chunks this converter decodes is read as it is; any other
    // is decompressed first, which takes the first half of the progress,
    // each file its share.
    // Each LAZ's record and table are read here, once: the points to read
    // and what the user is told of them, whichever decoder reads it.
    std::vector<std::string> rechazos(f.size());
    std::vector<Plan_Laz> planes(f.size());
    std::size_t comprimidos = 0, descomprimidos = 0;
    for (std::size_t k = 0; k < f.size(); ++k) {
        if (!abre(o.entradas[k], f[k]).empty() || !f[k].c.comprimido) continue;
        rechazos[k] = Laz_Propio::Planea(o.entradas[k], f[k].c, &planes[k]);
        f[k].laz = std::move(planes[k].propio);
        if (rechazos[k].empty() && !f[k].laz) ++comprimidos;
    }
    const int mitad = comprimidos ? 50 : 0;
    for (std::size_t k = 0; k < f.size(); ++k) {
        std::string e = abre(o.entradas[k], f[k]);
        if (e.empty() && !rechazos[k].empty()) e = o.entradas[k] + ": " + rechazos[k];
        if (e.empty() && f[k].laz) {
            f[k].c.n_puntos = f[k].laz->Puntos();
            if (avisos)
                for (const auto& a : f[k].laz->Avisos()) avisos->push_back(o.entradas[k] + ": " + a);
            continue;
        }
        if (e.empty() && f[k].c.comprimido) {
            const std::string las = o.salida + ".laz" + std::to_string(k) + ".las";
            temporales.push_back(las);
            temporales.push_back(las + ".avisos");
            const auto parte = [&](std::size_t i) { return static_cast<int>(50 * i / comprimidos); };
            e = descomprime(o, o.entradas[k], las, avisos, parte(descomprimidos), parte(descomprimidos + 1),
                            planes[k].puntos);
            ++descomprimidos;
            if (e.empty()) e = abre(las, f[k]);
            if (e.empty() && f[k].c.comprimido) e = o.entradas[k] + ": el fichero descomprimido sigue comprimido";
            f[k].de_laz = true;
            if (e.empty() && f[k].c.n_puntos != planes[k].puntos)
                e = o.entradas[k] + ": el descompresor no ha dado los " + std::to_string(planes[k].puntos) + " puntos del fichero";
            if (e.empty() && avisos)
                for (const auto& a : planes[k].avisos) avisos->push_back(o.entradas[k] + ": " + a);
            if (!e.empty()) return limpia(), e;
            continue;
        }
        if (!e.empty()) return limpia(), e;
        // More records than announced: the announced are read, and the user told.
        const std::uint64_t caben = Puntos_Que_Caben(f[k].c, tamaño(f[k].ruta));
        if (avisos && caben > f[k].c.n_puntos)
            avisos->push_back(o.entradas[k] + ": la cabecera anuncia " + std::to_string(f[k].c.n_puntos) +
                              " puntos y el fichero tiene " + std::to_string(caben) + "; se leen los " +
                              std::to_string(f[k].c.n_puntos) + " anunciados");
    }
    // The header block: counts summed and extents joined over the inputs.
    std::uint64_t n = 0;
    std::array<double, 3> mn = f[0].c.minimo, mx = f[0].c.maximo;
    int dec = 0;
    for (const auto& x : f) {
        n += x.c.n_puntos;
        for (int k = 0; k < 3; ++k) mn[k] = std::min(mn[k], x.c.minimo[k]), mx[k] = std::max(mx[k], x.c.maximo[k]);
        for (int k = 0; k < 3; ++k) dec = std::max(dec, Decimales_Escala(x.c.escala[k]));
    }
    const std::string tmp = o.salida + ".tmp";
    std::FILE* out = std::fopen(tmp.c_str(), "wb");
    if (!out) return limpia(), "No se puede escribir " + tmp;
    std::string error;
    {
        Escritor w(out);
        const auto& c0 = f[0].c;
        linea(w, "# file signature:", "'LASF'");
        linea(w, "# file source ID:", "0");
        linea(w, "# global_encoding:", "0");
        linea(w, "# project ID GUID data 1-4:", "00000000-0000-0000-0000-000000000000");
        linea(w, "# version major.minor:", std::to_string(c0.version_mayor) + "." + std::to_string(c0.version_menor));
        linea(w, "# system identifier:", "''");
        linea(w, "# generating software:", "'Velmora'");
        linea(w, "# file creation day/year:", "0/0");
        linea(w, "# header size:", std::to_string(c0.tamaño_cabecera));
        linea(w, "# offset to point data:", std::to_string(c0.inicio_puntos));
        linea(w, "# number var. length records:", "0");
        linea(w, "# point data format:", std::to_string(c0.formato));
        linea(w, "# point data record length:", std::to_string(c0.longitud_registro));
        linea(w, "# number of point records:", std::to_string(n));
        linea(w, "# number of points by return:", "0 0 0 0 0");
        linea(w, "# scale factor x y z:",
              numero(c0.escala[0], 10) + " " + numero(c0.escala[1], 10) + " " + numero(c0.escala[2], 10));
        linea(w, "# offset x y z:", numero(c0.desplazamiento[0], dec) + " " + numero(c0.desplazamiento[1], dec) + " " +
                                       numero(c0.desplazamiento[2], dec));
        linea(w, "# min x y z:", numero(mn[0], dec) + " " + numero(mn[1], dec) + " " + numero(mn[2], dec));
        linea(w, "# max x y z:", numero(mx[0], dec) + " " + numero(mx[1], dec) + " " + numero(mx[2], dec));
        std::uint64_t hechos = 0;
        int dicho = -1;
        const auto avanza = [&] {
            const int v = mitad + static_cast<int>(static_cast<double>(100 - mitad) * static_cast<double>(hechos) /
                                                   static_cast<double>(std::max<std::uint64_t>(n, 1)));
            if (v != dicho) o.avance(dicho = std::min(v, 100));
        };
        if (o.avance) avanza();
        for (std::size_t fichero = 0; fichero < f.size(); ++fichero) {
            const auto& x = f[fichero];
            const auto& c = x.c;
            const int d[3] = {Decimales_Escala(c.escala[0]), Decimales_Escala(c.escala[1]), Decimales_Escala(c.escala[2])};
            const auto escribe = [&](std::string_view p) {
                if (o.avance && (++hechos & 0xfff) == 0) avanza();
                const Punto q = punto(p, c.formato);
                const double X = q.X * c.escala[0] + c.desplazamiento[0];
                const double Y = q.Y * c.escala[1] + c.desplazamiento[1];
                if (o.con_clases && !o.clases[static_cast<std::size_t>(q.clase)]) return;
                if (o.con_ventana && (X < o.x_min || X > o.x_max || Y < o.y_min || Y > o.y_max)) return;
                const double Z = q.Z * c.escala[2] + c.desplazamiento[2];
                char* s = w.sitio(160);
                char* const fin = s + 160;
                s = fijo(s, fin, X, d[0]);
                *s++ = ' ';
                s = fijo(s, fin, Y, d[1]);
                *s++ = ' ';
                s = fijo(s, fin, Z, d[2]);
                const int sh = o.rgb_a_8_bits ? 8 : 0;
                for (int v : {q.clase, q.r >> sh, q.g >> sh, q.b >> sh}) {
                    *s++ = ' ';
                    s = std::to_chars(s, fin, v).ptr;
                }
                *s++ = '\n';
                w.corta(s);
            };
            if (x.laz) {
                const std::size_t L = c.longitud_registro;
                error = x.laz->Recorre([&](const unsigned char* r, std::size_t m) {
                    const char* p = reinterpret_cast<const char*>(r);
                    for (std::size_t i = 0; i < m; ++i) escribe(std::string_view(p + i * L, L));
                });
            } else {
                // A LAZ the other decoder read: a point outside the header's box comes of a damaged chunk.
                std::ifstream in(x.ruta, std::ios::binary);
                const bool de_laz = x.de_laz;
                const Caja_Registros caja(c);
                std::uint64_t i = 0, fuera = 0;
                error = recorre(in, c, [&](std::string_view p) {
                    if (fuera) return;
                    if (de_laz && !caja.Dentro(reinterpret_cast<const unsigned char*>(p.data())))
                        fuera = planes[fichero].Bloque_De(i);
                    else
                        ++i, escribe(p);
                });
                if (error.empty() && fuera)
                    error = "el fichero LAZ está dañado: el bloque " + std::to_string(fuera) +
                            " da puntos fuera de la caja de la cabecera";
            }
            if (!error.empty()) {
                error = o.entradas[fichero] + ": " + error;
                break;
            }
        }
        if (o.avance && error.empty()) hechos = n, avanza();
        if (error.empty() && !w.vacia()) error = "No se puede escribir " + tmp;
    }
    if (std::fclose(out) != 0 && error.empty()) error = "No se puede escribir " + tmp;
    limpia();
    std::error_code ec;
    if (!error.empty()) {
        fs::remove(tmp, ec);
        return error;
    }
    fs::rename(tmp, o.salida, ec);
    if (ec) {
        fs::remove(tmp, ec);
        return "No se puede escribir " + o.salida;
    }
    return {};
}

std::string Recorre_Puntos_Las_Bytes(std::string_view b,
                                     const std::function<void(double, double, double, int, int, int, int)>& f) {
    Cabecera_Las c;
    if (std::string e = Lee_Cabecera_Las(b, b.size(), c); !e.empty()) return e;
    if (c.comprimido) return "fichero comprimido";
    const std::size_t L = c.longitud_registro;
    for (std::uint64_t i = 0; i < c.n_puntos; ++i) {
        const Punto q = punto(b.substr(c.inicio_puntos + i * L, L), c.formato);
        f(q.X * c.escala[0] + c.desplazamiento[0], q.Y * c.escala[1] + c.desplazamiento[1],
          q.Z * c.escala[2] + c.desplazamiento[2], q.clase, q.r, q.g, q.b);
    }
    return {};
}

std::string Recorre_Puntos_Las(const std::string& ruta,
                               const std::function<void(double, double, double, int, int, int, int)>& f) {
    Fichero_Las x;
    if (std::string e = abre(ruta, x); !e.empty()) return e;
    std::ifstream in(ruta, std::ios::binary);
    const auto& c = x.c;
    return recorre(in, c, [&](std::string_view p) {
        const Punto q = punto(p, c.formato);
        f(q.X * c.escala[0] + c.desplazamiento[0], q.Y * c.escala[1] + c.desplazamiento[1],
          q.Z * c.escala[2] + c.desplazamiento[2], q.clase, q.r, q.g, q.b);
    });
}

}  // namespace vlm::lidar
