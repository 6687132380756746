#include "libs/Vlm4_Ascii/lectura_ascii.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>

#include "types/cp1252.h"

namespace vlm::ascii {

namespace {

std::string_view recorta(std::string_view s) {  // blanks only, as the readers trim lines
    std::size_t a = 0, b = s.size();
    while (a < b && s[a] == ' ') ++a;
    while (b > a && s[b - 1] == ' ') --b;
    return s.substr(a, b - a);
}
std::string_view recorta_numero(std::string_view s) {
    std::size_t a = 0, b = s.size();
    while (a < b && (s[a] == ' ' || s[a] == '\t')) ++a;
    while (b > a && (s[b - 1] == ' ' || s[b - 1] == '\t')) --b;
    return s.substr(a, b - a);
}

// Names and codes: files written as UTF-8 are kept, any other text is read
// in the Windows code page the survey programs write.
bool utf8_valido(std::string_view t) {
    for (std::size_t i = 0; i < t.size();) {
        const auto c = static_cast<unsigned char>(t[i]);
        const int n = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
        if (n < 0 || i + static_cast<std::size_t>(n) >= t.size() + (n == 0 ? 1 : 0)) return false;
        for (int k = 1; k <= n; ++k)
            if ((static_cast<unsigned char>(t[i + static_cast<std::size_t>(k)]) >> 6) != 2) return false;
        i += static_cast<std::size_t>(n) + 1;
    }
    return true;
}
bool es_ascii(std::string_view f) {
    for (char c : f)
        if (static_cast<unsigned char>(c) >= 0x80) return false;
    return true;
}
void pon_texto(std::string& out, std::string_view f) {
    if (es_ascii(f) || utf8_valido(f)) out.assign(f);
    else out = cp1252_a_utf8(f);
}
// The byte where character c (from 0) of a UTF-8 text begins; the size
// when the text is shorter.
std::size_t byte_de_caracter(std::string_view t, std::size_t c) {
    std::size_t i = 0;
    for (; c > 0 && i < t.size(); --c) {
        ++i;
        while (i < t.size() && (static_cast<unsigned char>(t[i]) >> 6) == 2) ++i;
    }
    return i;
}

bool lee_doble(std::string_view f, double& v) {
    if (!f.empty() && f[0] == '+') f.remove_prefix(1);
    if (f.empty()) return false;
    const auto r = std::from_chars(f.data(), f.data() + f.size(), v);
    return r.ec == std::errc() && r.ptr == f.data() + f.size() && std::isfinite(v);
}

// A colour component: a comma ends it; halves go to the even neighbour.
bool lee_componente(std::string_view f, std::int64_t& v) {
    f = recorta_numero(f);
    if (f.empty()) {
        v = 0;
        return true;
    }
    if (auto c = f.find(','); c != std::string_view::npos) f = recorta_numero(f.substr(0, c));
    double d;
    if (!lee_doble(f, d) || std::fabs(d) > 2147483647.0) return false;
    v = static_cast<std::int64_t>(std::nearbyint(d));
    return true;
}

// The UTF-8 byte-order mark that spreadsheets write at the start of every
// "CSV UTF-8": no part of the first line.
constexpr std::string_view kMarca_UTF8 = "\xEF\xBB\xBF";

// Calls f(line) for each line of the file; false from f stops.
template <class F>
bool recorre_fichero(const std::string& ruta, F&& f) {
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> fp(std::fopen(ruta.c_str(), "rb"), &std::fclose);
    if (!fp) return false;
    // A block of up to 1 MiB, no larger than the file (a small file should not
    // pay for a whole block), not zero-filled: fread fills what is read.
    std::size_t kBloque = std::size_t{1} << 20;
    std::error_code ec;
    if (const auto t = std::filesystem::file_size(ruta, ec); !ec && t < kBloque)
        kBloque = std::max<std::size_t>(static_cast<std::size_t>(t) + 1, 4096);
    const auto buf = std::make_unique_for_overwrite<char[]>(kBloque);
    std::string resto;
    bool cr_pendiente = false;  // the last block ended in CR: a LF first in the next belongs to it
    bool primero = true;
    for (;;) {
        const std::size_t n = std::fread(buf.get(), 1, kBloque, fp.get());
        if (n == 0) break;
        const char* p = buf.get();
        const char* fin = p + n;
        if (primero && std::string_view(p, n).starts_with(kMarca_UTF8)) p += kMarca_UTF8.size();
        primero = false;
        if (cr_pendiente && *p == '\n') ++p;
        cr_pendiente = false;
        // The next LF and the next CR of the block, each looked for again only
        // once passed: the line ends at the nearer, whichever ending the file uses.
        const char* lf = nullptr;
        const char* cr = nullptr;
        const auto siguiente = [&](const char*& c, char x) {
            if (c && c >= p) return;
            const void* r = std::memchr(p, x, static_cast<std::size_t>(fin - p));
            c = r ? static_cast<const char*>(r) : fin;
        };
        while (p < fin) {
            siguiente(lf, '\n');
            siguiente(cr, '\r');
            const char* e = std::min(lf, cr);
            if (e == fin) {
                resto.append(p, fin);
                break;
            }
            bool seguir;
            if (!resto.empty()) {
                resto.append(p, e);
                seguir = f(std::string_view(resto));
                resto.clear();
            } else {
                seguir = f(std::string_view(p, static_cast<std::size_t>(e - p)));
            }
            if (!seguir) return true;
            if (*e == '\r') {
                if (e + 1 < fin) {
                    if (e[1] == '\n') ++e;
                } else {
                    cr_pendiente = true;
                }
            }
            p = e + 1;
        }
    }
    if (!resto.empty()) f(std::string_view(resto));
    return true;
}

template <class F>
void recorre_texto(std::string_view t, F&& f) {
    if (t.starts_with(kMarca_UTF8)) t.remove_prefix(kMarca_UTF8.size());
    std::size_t p = 0;
    while (p < t.size()) {
        std::size_t e = p;
        while (e < t.size() && t[e] != '\n' && t[e] != '\r') ++e;
        if (!f(t.substr(p, e - p))) return;
        if (e < t.size() && t[e] == '\r' && e + 1 < t.size() && t[e + 1] == '\n') ++e;
        p = e + 1;
    }
}

// The common walk of every source: header, lines, progress, store.
class Recorrido {
public:
    Recorrido(const Disposicion& d, const Avance& a) : lector_(d), a_(a), cabecera_(std::max(0, d.lineas_cabecera)) {
        Prepara_Almacen(1000);
    }
    bool operator()(std::string_view linea) {
        ++r_.lineas;
        if (r_.lineas <= cabecera_) return true;
        if (a_.paso && a_.cada > 0 && (r_.lineas % a_.cada) == 0 && !a_.paso(r_.lineas)) {
            r_.cancelado = true;
            return false;
        }
        switch (lector_.Lee(linea, p_)) {
            case Linea::Punto: Añade_Punto() = std::move(p_); break;
            case Linea::Mal:
                ++r_.mal;
                if (r_.primeras.size() < kLineas_Mal_Informadas)
                    r_.primeras.push_back({r_.lineas, std::string(linea.substr(0, 200))});
                break;
            default: break;
        }
        return true;
    }
    Informe_Lectura r_;

private:
    Lector_Lineas lector_;
    const Avance& a_;
    std::int64_t cabecera_;
    T_Punto_Ascii p_;
};

}  // namespace

bool Numero_Campo(std::string_view f, double& v) {
    f = recorta_numero(f);
    const auto c = f.find(',');
    if (c == std::string_view::npos) return lee_doble(f, v);
    if (f.size() > 64) return false;
    char b[64];
    std::memcpy(b, f.data(), f.size());
    b[c] = '.';
    return lee_doble(std::string_view(b, f.size()), v);
}

Lector_Lineas::Lector_Lineas(const Disposicion& d) : d_(d) {
    n_ = static_cast<int>(std::min<std::size_t>(d_.formato.size(), kMax_Elementos));
    for (int k = 0; k < n_; ++k) codigos_[k] = std::max(0, Codigo_Letra(d_.formato[static_cast<std::size_t>(k)]));
    codigo_al_final_ = n_ > 0 && d_.formato[static_cast<std::size_t>(n_ - 1)] == 'C';
    if (d_.separador == Separador::Columnas) {
        // Marker k closes field k + 1; the first field starts at character 1.
        std::int32_t orden[kMax_Elementos];
        std::copy(d_.columnas.begin(), d_.columnas.end(), orden);
        std::sort(orden, orden + kMax_Elementos);
        std::int32_t previo = 0;
        for (int k = 0; k < n_; ++k) {
            const std::int32_t pos = Caracter_de_Marcador(orden[k]);
            inicio_[k] = previo + 1;
            ancho_[k] = std::max(0, pos - previo);
            previo = pos;
        }
    }
}

Linea Lector_Lineas::Lee(std::string_view linea, T_Punto_Ascii& p) {
    p.X = p.Y = p.Z = 0;
    p.Codigo.clear();
    p.Nombre.clear();
    p.Info.clear();
    std::string_view t = recorta(linea);
    if (t.empty()) return Linea::Vacia;

    std::string_view campos[kMax_Elementos];
    bool codigo_unido = false;
    if (d_.separador == Separador::Columnas) {
        // The columns count characters, as the preview shows them: a line
        // in UTF-8 (the preview's rows, or a file written so) is cut at the
        // bytes where those characters begin; in any other text a character
        // is a byte.
        const bool utf8 = !es_ascii(linea) && utf8_valido(linea);
        for (int k = 0; k < n_; ++k) {
            std::size_t a = static_cast<std::size_t>(inicio_[k] - 1), n = static_cast<std::size_t>(ancho_[k]);
            if (utf8) {
                const std::size_t b = byte_de_caracter(linea, a);
                n = byte_de_caracter(linea.substr(b), n);
                a = b;
            }
            campos[k] = (ancho_[k] > 0 && a < linea.size()) ? linea.substr(a, n) : std::string_view();
            if (codigos_[k] == Nombre || codigos_[k] == Codigo) campos[k] = recorta(campos[k]);
        }
    } else {
        if (d_.miles_punto || d_.decimal_coma) {
            tmp_.clear();
            for (char c : t) {
                if (d_.miles_punto && c == '.') continue;
                tmp_ += (d_.decimal_coma && c == ',') ? '.' : c;
            }
            t = tmp_;
        }
        if (d_.separador == Separador::Espacios) {
            int k = 0;
            std::size_t i = 0;
            while (i < t.size()) {
                while (i < t.size() && t[i] == ' ') ++i;
                if (i >= t.size()) break;
                std::size_t e = i;
                while (e < t.size() && t[e] != ' ') ++e;
                if (k < n_) {
                    campos[k++] = t.substr(i, e - i);
                } else if (codigo_al_final_) {
                    // A code standing last takes the remaining words, one blank apart.
                    if (!codigo_unido) {
                        campo_.assign(campos[n_ - 1]);
                        codigo_unido = true;
                    }
                    campo_ += ' ';
                    campo_.append(t.substr(i, e - i));
                } else {
                    break;
                }
                i = e;
            }
        } else {
            const char sep = d_.separador == Separador::Comas ? ',' : d_.separador == Separador::PuntoComa ? ';' : '\t';
            std::size_t i = 0;
            for (int k = 0; k < n_ && i <= t.size(); ++k) {
                if (i < t.size() && t[i] == '"') {
                    // A quoted field (as spreadsheets and CSV writers put a
                    // text holding the separator): "" stands for one quote.
                    std::string& q = comillas_[k];
                    q.clear();
                    std::size_t j = i + 1;
                    for (; j < t.size(); ++j) {
                        if (t[j] != '"') q += t[j];
                        else if (j + 1 < t.size() && t[j + 1] == '"') q += t[++j];
                        else break;
                    }
                    std::size_t e = t.find(sep, j);
                    if (e == std::string_view::npos) e = t.size();
                    campos[k] = q;
                    i = e + 1;
                    continue;
                }
                std::size_t e = t.find(sep, i);
                if (e == std::string_view::npos) e = t.size();
                campos[k] = t.substr(i, e - i);
                i = e + 1;
            }
        }
    }

    double H = 0;
    std::int64_t& R = R_;
    std::int64_t& G = G_;
    std::int64_t& B = B_;
    R = G = B = 0;
    for (int k = 0; k < n_; ++k) {
        const std::string_view f = campos[k];
        switch (codigos_[k]) {
            case Nombre: pon_texto(p.Nombre, f); break;
            case Codigo:
                if (codigo_unido && k == n_ - 1) pon_texto(p.Codigo, campo_);
                else pon_texto(p.Codigo, f);
                break;
            case CoordX:
                if (!Numero_Campo(f, p.X)) return Linea::Mal;
                break;
            case CoordY:
                if (!Numero_Campo(f, p.Y)) return Linea::Mal;
                break;
            case CoordZ:
                if (!Numero_Campo(f, p.Z)) return Linea::Mal;
                break;
            case Altura:
                if (!recorta_numero(f).empty() && !Numero_Campo(f, H)) return Linea::Mal;
                break;
            case Rojo:
                if (!lee_componente(f, R)) return Linea::Mal;
                break;
            case Verde:
                if (!lee_componente(f, G)) return Linea::Mal;
                break;
            case Azul:
                if (!lee_componente(f, B)) return Linea::Mal;
                break;
            default: break;
        }
    }
    if (filtra_ && Filtro.Filtro_Pol && !Punto_en_Poligono(p.X, p.Y)) return Linea::Fuera;
    p.Z -= H;
    if (R > 0 && G > 0 && B > 0 && p.Codigo.empty()) p.Codigo = "C" + Codigo_Color(R, G, B);
    return Linea::Punto;
}

namespace {
// Points a whole file will give, from its size and the lines of its first
// 64 KiB: reserved at once, the store of a large survey is never copied as
// it grows. Only without the polygon filter, when nearly every line is kept.
std::size_t Puntos_Estimados(const std::string& ruta) {
    std::error_code ec;
    const auto tam = std::filesystem::file_size(ruta, ec);
    if (ec || tam < (1u << 20)) return 0;
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> fp(std::fopen(ruta.c_str(), "rb"), &std::fclose);
    if (!fp) return 0;
    std::vector<char> b(1 << 16);
    const std::size_t n = std::fread(b.data(), 1, b.size(), fp.get());
    const auto lineas = static_cast<std::size_t>(std::count(b.begin(), b.begin() + static_cast<std::ptrdiff_t>(n), '\n'));
    if (lineas == 0) return 0;
    return static_cast<std::size_t>(static_cast<double>(tam) / (static_cast<double>(n) / static_cast<double>(lineas)) * 1.02) + 16;
}
}  // namespace

Informe_Lectura Lee_Fichero_Puntos(const std::string& ruta, const Disposicion& d, const Avance& a) {
    Recorrido r(d, a);
    if (!Filtro.Filtro_Pol)
        if (const std::size_t e = Puntos_Estimados(ruta)) Ptos_Ascii.reserve(e + 1);
    if (!recorre_fichero(ruta, [&](std::string_view l) { return r(l); })) {
        Vacia_Almacen();
        r.r_.error = true;
        r.r_.mensaje = "No se puede leer el fichero " + ruta;
    }
    return r.r_;
}

Informe_Lectura Lee_Lineas_Puntos(std::int64_t n, const std::function<std::string_view(std::int64_t)>& linea,
                                  const Disposicion& d, const Avance& a) {
    Recorrido r(d, a);
    for (std::int64_t i = 0; i < n; ++i)
        if (!r(linea(i))) break;
    return r.r_;
}

Informe_Lectura Lee_Texto_Puntos(std::string_view texto, const Disposicion& d, const Avance& a) {
    Recorrido r(d, a);
    recorre_texto(texto, [&](std::string_view l) { return r(l); });
    return r.r_;
}

std::string Mensaje_Lineas_Mal(const Informe_Lectura& r) {
    if (r.mal == 0) return {};
    std::string m = std::to_string(r.mal) + (r.mal == 1 ? " línea no se ha leído" : " líneas no se han leído") +
                    " (falta una coordenada o no es un número):";
    for (const auto& l : r.primeras) m += "\nlínea " + std::to_string(l.numero) + ": " + l.texto;
    if (r.mal > static_cast<std::int64_t>(r.primeras.size())) m += "\n...";
    return m;
}

bool Recorre_Lineas_Fichero(const std::string& ruta, const std::function<bool(std::string_view)>& f) {
    return recorre_fichero(ruta, f);
}

std::int64_t Cuenta_Lineas(const std::string& ruta) {
    std::int64_t n = 0;
    if (!recorre_fichero(ruta, [&](std::string_view) {
            ++n;
            return true;
        }))
        return -1;
    return n;
}

bool Primeras_Lineas(const std::string& ruta, std::int64_t max, std::vector<std::string>& lineas,
                     std::int64_t& total) {
    lineas.clear();
    total = 0;
    return recorre_fichero(ruta, [&](std::string_view l) {
        if (total < max) lineas.emplace_back(l);
        ++total;
        return true;
    });
}

std::string Texto_Leido(std::string_view linea) {
    std::string r;
    pon_texto(r, linea);
    return r;
}

}  // namespace vlm::ascii
