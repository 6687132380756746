#include "platform/settings/settings.h"

#include <QHash>
#include <QString>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <system_error>
#include <vector>

namespace fs = std::filesystem;

namespace vlm::platform {
namespace {

// The file's notation (QSettings' INI files, which older copies wrote) reads
// "/" and "\" in a name as group separators; the registry did not, so both
// (and "%", to keep the escape reversible) are written as %XX first.
QString escapa(std::string_view nombre) {
    QString in = QString::fromUtf8(nombre.data(), static_cast<qsizetype>(nombre.size()));
    QString out;
    out.reserve(in.size());
    for (QChar c : in) {
        if (c == u'%') out += QStringLiteral("%25");
        else if (c == u'/') out += QStringLiteral("%2F");
        else if (c == u'\\') out += QStringLiteral("%5C");
        else out += c;
    }
    return out;
}

std::string desescapa(const QString& raw) {
    QString out;
    out.reserve(raw.size());
    for (qsizetype i = 0; i < raw.size(); ++i) {
        if (raw[i] == u'%' && i + 2 < raw.size()) {
            QStringView hex = QStringView(raw).mid(i + 1, 2);
            if (hex == u"25") { out += u'%'; i += 2; continue; }
            if (hex.compare(u"2F", Qt::CaseInsensitive) == 0) { out += u'/'; i += 2; continue; }
            if (hex.compare(u"5C", Qt::CaseInsensitive) == 0) { out += u'\\'; i += 2; continue; }
        }
        out += raw[i];
    }
    return out.toStdString();
}

// Names compare as the registry compared them: without regard to case, for
// every alphabet (Unicode case folding).
QString pliega(std::string_view nombre) {
    return QString::fromUtf8(nombre.data(), static_cast<qsizetype>(nombre.size())).toCaseFolded();
}

QString pliega_raw(const QString& raw) { return QString::fromStdString(desescapa(raw)).toCaseFolded(); }

// The one rule for two names as stored (escaped): the same name whatever
// their case, in the file's lines as in the index.
bool mismo_nombre(const QString& a, const QString& b) { return pliega_raw(a) == pliega_raw(b); }

// What identifies one version of the file on disk.
struct Sello {
    bool existe = false;
    std::uintmax_t tam = 0;
    fs::file_time_type mod{};
    bool operator==(const Sello&) const = default;
};

Sello sello_de(const fs::path& ruta) {
    Sello s;
    std::error_code ec;
    auto tam = fs::file_size(ruta, ec);
    if (ec) return s;
    auto mod = fs::last_write_time(ruta, ec);
    if (ec) return s;
    s.existe = true;
    s.tam = tam;
    s.mod = mod;
    return s;
}

// ---- The file as its lines ------------------------------------------------
// A write edits only the lines of the key written (or adds one), so every
// other line, comment, key-less line and section of a hand-edited file stays
// byte for byte. Every line is one entry: a section, a key, or a line of
// no meaning to the store (blank, ";" or "#" comment, key-less), kept.

// A name as it stands on a key or section line: "\" for "/",
// %XX and %UXXXX escapes, the rest UTF-8.
QString nombre_de_linea(std::string_view raw) {
    QString out;
    std::size_t i = 0;
    auto hex = [&](std::size_t desde, std::size_t n, uint& v) {
        if (desde + n > raw.size()) return false;
        v = 0;
        for (std::size_t k = desde; k < desde + n; ++k) {
            const char c = raw[k];
            const int d = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : c >= 'A' && c <= 'F' ? c - 'A' + 10 : -1;
            if (d < 0) return false;
            v = v * 16 + static_cast<uint>(d);
        }
        return true;
    };
    while (i < raw.size()) {
        const char c = raw[i];
        uint v = 0;
        if (c == '\\') {
            out += u'/';
            ++i;
        } else if (c == '%' && i + 1 < raw.size() && raw[i + 1] == 'U' && hex(i + 2, 4, v)) {
            out += QChar(static_cast<char16_t>(v));
            i += 6;
        } else if (c == '%' && hex(i + 1, 2, v)) {
            out += QChar(static_cast<char16_t>(v));
            i += 3;
        } else {
            std::size_t j = i + 1;
            while (j < raw.size() && raw[j] != '\\' && raw[j] != '%') ++j;
            out += QString::fromUtf8(raw.data() + i, static_cast<qsizetype>(j - i));
            i = j;
        }
    }
    return out;
}

// A name as it is written on a key or section line (as QSettings wrote it).
std::string nombre_a_linea(const QString& nombre) {
    std::string out;
    static const char* const H = "0123456789ABCDEF";
    for (QChar q : nombre) {
        const char16_t ch = q.unicode();
        if (ch == u'/') out += '\\';
        else if ((ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9') || ch == '_' ||
                 ch == '-' || ch == '.')
            out += static_cast<char>(ch);
        else if (ch <= 0xFF) {
            out += '%';
            out += H[ch / 16];
            out += H[ch % 16];
        } else {
            out += "%U";
            for (int k = 3; k >= 0; --k) out += H[(ch >> (4 * k)) & 0xF];
        }
    }
    return out;
}

// A value written so that it reads back verbatim: plain when nothing in it
// means anything to the reader, else quoted with C escapes; a leading "@"
// doubled, as "@..." is QSettings' own notation.
std::string valor_a_linea(std::string_view v) {
    std::string t;
    if (!v.empty() && v.front() == '@') t += '@';
    t += v;
    bool comillas = !t.empty() && (t.front() == ' ' || t.front() == '\t' || t.back() == ' ' || t.back() == '\t');
    for (char c : t)
        if (c == '"' || c == '\\' || c == ',' || c == ';' || c == '=' || c == '#' ||
            static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
            comillas = true;
    if (!comillas) return t;
    static const char* const H = "0123456789abcdef";
    std::string out = "\"";
    bool tras_hex = false;
    for (char c : t) {
        const auto u = static_cast<unsigned char>(c);
        const bool es_hex = std::isxdigit(u) != 0;
        if (tras_hex && es_hex) {
            // A hex digit after "\x.." would lengthen that escape.
            out += "\\x";
            out += H[u / 16];
            out += H[u % 16];
            continue;
        }
        tras_hex = false;
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            case '\a': out += "\\a"; break;
            case '\b': out += "\\b"; break;
            case '\f': out += "\\f"; break;
            case '\v': out += "\\v"; break;
            default:
                if (u < 0x20 || u == 0x7F) {
                    out += "\\x";
                    out += H[u / 16];
                    out += H[u % 16];
                    tras_hex = true;
                } else {
                    out += c;
                }
        }
    }
    out += '"';
    return out;
}

// A value as the store reads it from the text after "=": C escapes in and
// out of double quotes, commas outside them separating pieces joined again
// by ", " (a hand-edited list reads as one text), ";" outside them ending
// the value, blanks outside them dropped at both ends of each piece, and
// QSettings' own notation for a piece: "@@" for "@", "@String(...)" and
// "@ByteArray(...)" for the text inside.
std::string valor_de_linea(std::string_view raw) {
    std::vector<std::string> piezas;
    std::string actual;
    std::vector<char> fija;  // per byte of `actual`: quoted or escaped, never trimmed
    bool comillas = false;
    auto cierra = [&] {
        std::size_t a = 0, b = actual.size();
        while (a < b && !fija[a] && (actual[a] == ' ' || actual[a] == '\t')) ++a;
        while (b > a && !fija[b - 1] && (actual[b - 1] == ' ' || actual[b - 1] == '\t' || actual[b - 1] == '\r')) --b;
        std::string p = actual.substr(a, b - a);
        if (p.starts_with("@@")) p.erase(0, 1);
        else if (p.ends_with(')') && p.starts_with("@String(")) p = p.substr(8, p.size() - 9);
        else if (p.ends_with(')') && p.starts_with("@ByteArray(")) p = p.substr(11, p.size() - 12);
        piezas.push_back(std::move(p));
        actual.clear();
        fija.clear();
    };
    auto pon = [&](char c, bool f) {
        actual += c;
        fija.push_back(f ? 1 : 0);
    };
    auto hex = [](char c) {
        return c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : c >= 'A' && c <= 'F' ? c - 'A' + 10 : -1;
    };
    for (std::size_t i = 0; i < raw.size(); ++i) {
        const char c = raw[i];
        if (c == '"') {
            comillas = !comillas;
        } else if (c == '\\' && i + 1 < raw.size()) {
            const char e = raw[++i];
            switch (e) {
                case 'a': pon('\a', true); break;
                case 'b': pon('\b', true); break;
                case 'f': pon('\f', true); break;
                case 'n': pon('\n', true); break;
                case 'r': pon('\r', true); break;
                case 't': pon('\t', true); break;
                case 'v': pon('\v', true); break;
                case 'x': {
                    unsigned v = 0;
                    while (i + 1 < raw.size() && hex(raw[i + 1]) >= 0) v = (v * 16 + static_cast<unsigned>(hex(raw[++i]))) & 0xFFFF;
                    if (v < 0x80) pon(static_cast<char>(v), true);
                    else for (char u : QString(QChar(static_cast<char16_t>(v))).toStdString()) pon(u, true);
                    break;
                }
                default:
                    if (e >= '0' && e <= '7') {
                        unsigned v = static_cast<unsigned>(e - '0');
                        while (i + 1 < raw.size() && raw[i + 1] >= '0' && raw[i + 1] <= '7')
                            v = (v * 8 + static_cast<unsigned>(raw[++i] - '0')) & 0xFFFF;
                        if (v < 0x80) pon(static_cast<char>(v), true);
                        else for (char u : QString(QChar(static_cast<char16_t>(v))).toStdString()) pon(u, true);
                    } else {
                        pon(e, true);  // \" \' \? \\ and any other: the character itself
                    }
            }
        } else if (!comillas && c == ',') {
            cierra();
        } else if (!comillas && c == ';') {
            break;
        } else {
            pon(c, comillas);
        }
    }
    cierra();
    std::string v;
    for (std::size_t k = 0; k < piezas.size(); ++k) v += (k ? ", " : "") + piezas[k];
    return v;
}

std::string_view recorta(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r' || s.back() == '\n')) s.remove_suffix(1);
    return s;
}

// The file's lines, each with its own line end, so joining them gives the
// bytes read.
struct Texto_Ini {
    std::vector<std::string> lineas;
    std::string fin = "\n";  // the file's own line end, for lines added
    std::string bom;         // a UTF-8 byte-order mark an editor put first, kept

    explicit Texto_Ini(const std::string& bytes) {
        std::size_t i = 0;
        if (bytes.starts_with("\xEF\xBB\xBF")) {
            bom = bytes.substr(0, 3);
            i = 3;
        }
        while (i < bytes.size()) {
            std::size_t j = bytes.find('\n', i);
            j = j == std::string::npos ? bytes.size() : j + 1;
            lineas.emplace_back(bytes, i, j - i);
            i = j;
        }
        if (!lineas.empty() && lineas.front().size() >= 2 && lineas.front().ends_with("\r\n")) fin = "\r\n";
    }
    std::string bytes() const {
        std::string b = bom;
        for (const auto& l : lineas) b += l;
        return b;
    }
    static bool es_seccion(const std::string& l) { return recorta(l).starts_with('['); }
    // The section a header line opens, as QSettings named it ("" for
    // "[General]").
    static QString seccion_de(const std::string& l) {
        std::string_view t = recorta(l);
        t.remove_prefix(1);
        const std::size_t c = t.find(']');
        if (c != std::string_view::npos) t = t.substr(0, c);
        t = recorta(t);
        if (t.size() == 7 && QString::fromLatin1(t.data(), 7).compare(u"general", Qt::CaseInsensitive) == 0) return {};
        if (t.size() == 8 && QString::fromLatin1(t.data(), 8).compare(u"%general", Qt::CaseInsensitive) == 0)
            return QStringLiteral("General");
        return nombre_de_linea(t);
    }
    // The key of a key line, or nothing for any other line.
    static std::optional<QString> clave_de(const std::string& l) {
        std::string_view t = recorta(l);
        if (t.empty() || t.front() == ';' || t.front() == '#' || t.front() == '[') return std::nullopt;
        const std::size_t igual = t.find('=');
        if (igual == std::string_view::npos) return std::nullopt;
        return nombre_de_linea(recorta(t.substr(0, igual)));
    }
    // [begin, end) of every block of lines under a header of `grupo`.
    std::vector<std::pair<std::size_t, std::size_t>> bloques(const QString& grupo) const {
        std::vector<std::pair<std::size_t, std::size_t>> b;
        for (std::size_t i = 0; i < lineas.size(); ++i) {
            if (!es_seccion(lineas[i]) || !mismo_nombre(seccion_de(lineas[i]), grupo)) continue;
            std::size_t j = i + 1;
            while (j < lineas.size() && !es_seccion(lineas[j])) ++j;
            b.emplace_back(i, j);
        }
        return b;
    }
    static bool es_clave(const std::string& l, const QString& clave) {
        const auto k = clave_de(l);
        return k && mismo_nombre(*k, clave);
    }
    void termina_ultima() {
        if (!lineas.empty() && !lineas.back().ends_with('\n')) lineas.back() += fin;
    }
    // Every line of the key set to the value; a key not there yet goes after
    // the last key line of its section's last block, a new section at the end.
    void pon(const QString& grupo, const QString& clave, std::string_view valor) {
        const std::string linea = nombre_a_linea(clave) + "=" + valor_a_linea(valor);
        const auto b = bloques(grupo);
        bool puesta = false;
        for (const auto& [ini, fin_b] : b)
            for (std::size_t i = ini + 1; i < fin_b; ++i)
                if (es_clave(lineas[i], clave)) {
                    const std::string& l = lineas[i];
                    const std::string resto = l.ends_with("\r\n") ? "\r\n" : l.ends_with('\n') ? "\n" : "";
                    lineas[i] = linea + resto;
                    puesta = true;
                }
        if (puesta) return;
        termina_ultima();
        if (!b.empty()) {
            std::size_t tras = b.back().first + 1;
            for (std::size_t i = b.back().first + 1; i < b.back().second; ++i)
                if (clave_de(lineas[i]) || recorta(lineas[i]).starts_with('=')) tras = i + 1;
            lineas.insert(lineas.begin() + static_cast<std::ptrdiff_t>(tras), linea + fin);
            return;
        }
        if (!lineas.empty() && !recorta(lineas.back()).empty()) lineas.push_back(fin);
        std::string cabecera = nombre_a_linea(grupo);
        if (grupo.compare(u"general", Qt::CaseInsensitive) == 0) cabecera = "%" + cabecera;
        lineas.push_back("[" + cabecera + "]" + fin);
        lineas.push_back(linea + fin);
    }
    void quita(const QString& grupo, const QString& clave) {
        const auto b = bloques(grupo);
        for (auto it = b.rbegin(); it != b.rend(); ++it)
            for (std::size_t i = it->second; i-- > it->first + 1;)
                if (es_clave(lineas[i], clave)) lineas.erase(lineas.begin() + static_cast<std::ptrdiff_t>(i));
    }
    void quita_seccion(const QString& grupo) {
        const auto b = bloques(grupo);
        for (auto it = b.rbegin(); it != b.rend(); ++it)
            lineas.erase(lineas.begin() + static_cast<std::ptrdiff_t>(it->first),
                         lineas.begin() + static_cast<std::ptrdiff_t>(it->second));
    }
};

struct Clave {
    QString nombre;     // escaped name, as first written
    std::string valor;  // of its last line
};
struct Seccion {
    QString grupo;                // escaped name, as first written
    QHash<QString, Clave> claves; // folded key -> its name and value
};

// An exclusive lock on "<file>.lock" for as long as it lives; a folder that
// takes no lock file leaves the write to fail or succeed on its own.
struct Cerrojo {
    int fd = -1;
    explicit Cerrojo(const fs::path& ruta) {
        std::error_code ec;
        fs::create_directories(ruta.parent_path(), ec);
        fd = ::open((ruta.string() + ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        if (fd >= 0)
            while (::flock(fd, LOCK_EX) != 0 && errno == EINTR) {
            }
    }
    ~Cerrojo() {
        if (fd >= 0) ::close(fd);
    }
    Cerrojo(const Cerrojo&) = delete;
    Cerrojo& operator=(const Cerrojo&) = delete;
};

// One application's file: its sections and keys with their values, by
// folded names, read again whenever the file changes on disk.
struct Almacen {
    fs::path ruta;
    bool indexado = false;
    Sello sello;
    QHash<QString, Seccion> secciones;

    explicit Almacen(fs::path r) : ruta(std::move(r)) {}

    std::string lee() const {
        std::ifstream f(ruta, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
    }

    void indexa(const Texto_Ini& t) {
        secciones.clear();
        Seccion* s = nullptr;
        for (const std::string& l : t.lineas) {
            if (Texto_Ini::es_seccion(l)) {
                const QString g = Texto_Ini::seccion_de(l);
                const QString clave = pliega_raw(g);
                // A hand-edited "[" or "[]" names no section of ours (the store
                // refuses an empty name), nor "[General]"; their lines stay.
                if (g.isEmpty() || clave.isEmpty()) {
                    s = nullptr;
                    continue;
                }
                auto it = secciones.find(clave);  // a section again: one with the first
                if (it == secciones.end()) it = secciones.insert(clave, Seccion{g, {}});
                s = &it.value();
                continue;
            }
            if (!s) continue;
            const auto k = Texto_Ini::clave_de(l);
            // A hand-edited line with no key ("=5") is no key of ours.
            if (!k || pliega_raw(*k).isEmpty()) continue;
            std::string_view r = recorta(l);
            const std::string valor = valor_de_linea(recorta(r.substr(r.find('=') + 1)));
            const QString fk = pliega_raw(*k);
            auto c = s->claves.find(fk);
            if (c == s->claves.end()) s->claves.insert(fk, Clave{*k, valor});
            else c->valor = valor;
        }
        indexado = true;
    }

    // Picks up what another process wrote since we last looked.
    void refresca() {
        Sello ahora = sello_de(ruta);
        if (indexado && ahora == sello) return;
        indexa(Texto_Ini(lee()));
        sello = ahora;
    }

    // Edits the file's lines as `cambio` says, writes them and reads the
    // file again. The file is read from the disk first, so what another
    // process wrote since stays too. No flush to the disk's surface: the
    // store writes on every change a window makes, and a waiting flush for
    // each cost tens of milliseconds; the new file replaces the old one
    // whole, so a crash leaves one or the other.
    // Another process (a second program window) may edit the same file: the
    // read, the change and the rename are done holding a lock on a file
    // beside it, so neither write undoes the other's.
    template <class F>
    void edita(F&& cambio) {
        const Cerrojo cerrojo(ruta);
        Texto_Ini t(lee());
        indexa(t);  // the names of what is on disk now, for the change
        cambio(t);
        escribe(t.bytes());
        indexa(t);
        sello = sello_de(ruta);
    }

    void escribe(const std::string& bytes) {
        std::error_code ec;
        fs::create_directories(ruta.parent_path(), ec);
        const bool existe = fs::exists(ruta, ec);
        if (existe && ::access(ruta.c_str(), W_OK) != 0) falla();
        const fs::path tmp = ruta.string() + ".tmp" + std::to_string(::getpid());
        bool hecho = false;
        {
            std::ofstream f(tmp, std::ios::binary | std::ios::trunc);
            if (f) {
                f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
                f.close();
                hecho = !f.fail();
            }
        }
        if (hecho) {
            if (existe) fs::permissions(tmp, fs::status(ruta, ec).permissions(), ec);
            fs::rename(tmp, ruta, ec);
            hecho = !ec;
        }
        if (!hecho) {
            fs::remove(tmp, ec);
            // A folder that takes no new file may still let the file be
            // rewritten where it is.
            std::ofstream f(ruta, std::ios::binary | std::ios::trunc);
            if (!f) falla();
            f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
            f.close();
            if (f.fail()) falla();
        }
    }

    [[noreturn]] void falla() {
        indexado = false;
        throw std::runtime_error("No se puede escribir el fichero de configuración " + ruta.string());
    }

    const Seccion* busca(std::string_view section) const {
        auto it = secciones.constFind(pliega(section));
        return it == secciones.constEnd() ? nullptr : &it.value();
    }
};

std::mutex mutex_almacenes;
std::map<std::string, std::unique_ptr<Almacen>>& almacenes() {
    static std::map<std::string, std::unique_ptr<Almacen>> m;
    return m;
}

fs::path carpeta_config() {
    // XDG: an unset, empty or relative value means the default.
    const char* x = std::getenv("XDG_CONFIG_HOME");
    if (x && *x && fs::path(x).is_absolute()) return fs::path(x);
    const char* home = std::getenv("HOME");
    if (home && *home) return fs::path(home) / ".config";
    return fs::temp_directory_path();
}

std::string nombre_fichero(std::string_view app) {
    std::string n;
    for (char c : app) n += (c == '/' || c == '\\' || c == '\0') ? '_' : c;
    if (n.empty() || n == "." || n == "..") n = "Velmora";
    return n + ".ini";
}

Almacen& almacen(std::string_view app) {
    fs::path ruta = settings_file(app);
    auto& m = almacenes();
    auto& slot = m[ruta.string()];
    if (!slot) slot = std::make_unique<Almacen>(ruta);
    slot->refresca();
    return *slot;
}

void exige_nombre(std::string_view nombre, const char* que) {
    if (nombre.empty()) throw std::invalid_argument(std::string("Nombre de ") + que + " vacío");
}

}  // namespace

fs::path settings_file(std::string_view app) {
    return carpeta_config() / "Velmora" / nombre_fichero(app);
}

std::vector<std::string> settings_apps() {
    std::vector<std::string> out;
    std::error_code ec;
    for (fs::directory_iterator it(carpeta_config() / "Velmora", ec), fin; !ec && it != fin; it.increment(ec)) {
        const fs::path& p = it->path();
        // A file's name is its application's, "/" and "\\" aside (never in the
        // program's names).
        if (p.extension() == ".ini" && it->is_regular_file(ec)) out.push_back(p.stem().string());
    }
    std::sort(out.begin(), out.end());
    return out;
}

namespace {
// Held while the observer runs: it is told of one use at a time whatever the
// thread, and replacing it waits for the call in flight, so that what it
// captured may go once it is replaced. Recursive: an observer may read a
// setting itself.
std::recursive_mutex mutex_observador;
SettingsObserver observador;

void avisa(std::string_view app, std::string_view section, std::string_view key, SettingUse uso) {
    std::lock_guard lock(mutex_observador);
    if (!observador) return;
    // A copy: the observer may replace itself as it runs.
    const SettingsObserver f = observador;
    f(app, section, key, uso);
}

std::optional<std::string> busca_valor(std::string_view app, std::string_view section, std::string_view key) {
    std::lock_guard lock(mutex_almacenes);
    Almacen& a = almacen(app);
    const Seccion* s = a.busca(section);
    if (!s) return std::nullopt;
    auto k = s->claves.constFind(pliega(key));
    if (k == s->claves.constEnd()) return std::nullopt;
    return k->valor;
}
}  // namespace

void settings_observe(SettingsObserver observer) {
    std::lock_guard lock(mutex_observador);
    observador = std::move(observer);
}

std::optional<std::string> settings_get(std::string_view app, std::string_view section,
                                        std::string_view key) {
    auto v = busca_valor(app, section, key);
    avisa(app, section, key, v ? SettingUse::found : SettingUse::missing);
    return v;
}

namespace {
// Sets one value in the file's lines and in the index; the caller writes
// the file.
void pon_valor(Almacen& a, Texto_Ini& t, std::string_view section, std::string_view key, std::string_view value) {
    QString fs_ = pliega(section);
    auto it = a.secciones.find(fs_);
    if (it == a.secciones.end()) {
        Seccion nueva;
        nueva.grupo = escapa(section);
        it = a.secciones.insert(fs_, std::move(nueva));
    }
    QString fk = pliega(key);
    auto k = it->claves.find(fk);
    if (k == it->claves.end()) k = it->claves.insert(fk, Clave{escapa(key), {}});
    t.pon(it->grupo, k->nombre, value);
}
}  // namespace

void settings_save(std::string_view app, std::string_view section, std::string_view key,
                   std::string_view value) {
    exige_nombre(section, "sección");
    exige_nombre(key, "clave");
    {
        std::lock_guard lock(mutex_almacenes);
        Almacen& a = almacen(app);
        a.edita([&](Texto_Ini& t) { pon_valor(a, t, section, key, value); });
    }
    avisa(app, section, key, SettingUse::written);
}

void settings_save_all(std::string_view app, std::string_view section,
                       const std::vector<std::pair<std::string, std::string>>& valores) {
    exige_nombre(section, "sección");
    for (const auto& [k, v] : valores) exige_nombre(k, "clave");
    {
        std::lock_guard lock(mutex_almacenes);
        Almacen& a = almacen(app);
        a.edita([&](Texto_Ini& t) {
            for (const auto& [k, v] : valores) pon_valor(a, t, section, k, v);
        });
    }
    for (const auto& [k, v] : valores) avisa(app, section, k, SettingUse::written);
}

void settings_delete_key(std::string_view app, std::string_view section, std::string_view key) {
    std::unique_lock lock(mutex_almacenes);
    Almacen& a = almacen(app);
    auto it = a.secciones.find(pliega(section));
    if (it == a.secciones.end()) return;
    auto k = it->claves.find(pliega(key));
    if (k == it->claves.end()) return;
    const QString grupo = it->grupo, clave = k->nombre;
    a.edita([&](Texto_Ini& t) { t.quita(grupo, clave); });
    lock.unlock();
    avisa(app, section, key, SettingUse::removed);
}

void settings_delete_section(std::string_view app, std::string_view section) {
    std::lock_guard lock(mutex_almacenes);
    Almacen& a = almacen(app);
    auto it = a.secciones.find(pliega(section));
    if (it == a.secciones.end()) return;
    const QString grupo = it->grupo;
    a.edita([&](Texto_Ini& t) { t.quita_seccion(grupo); });
}

std::vector<std::pair<std::string, std::string>> settings_all(std::string_view app,
                                                              std::string_view section) {
    std::vector<std::pair<std::string, std::string>> out;
    std::lock_guard lock(mutex_almacenes);
    Almacen& a = almacen(app);
    const Seccion* s = a.busca(section);
    if (!s) return out;
    std::vector<const Clave*> claves;
    for (const Clave& c : s->claves) claves.push_back(&c);
    std::sort(claves.begin(), claves.end(), [](const Clave* x, const Clave* y) { return x->nombre < y->nombre; });
    for (const Clave* c : claves) out.emplace_back(desescapa(c->nombre), c->valor);
    return out;
}

std::vector<std::string> settings_sections(std::string_view app) {
    std::vector<std::string> out;
    std::lock_guard lock(mutex_almacenes);
    Almacen& a = almacen(app);
    std::vector<QString> grupos;
    // A section whose keys are all gone is none, though its line stays.
    for (const Seccion& s : a.secciones)
        if (!s.claves.isEmpty()) grupos.push_back(s.grupo);
    std::sort(grupos.begin(), grupos.end());
    for (const QString& g : grupos) out.push_back(desescapa(g));
    return out;
}

}  // namespace vlm::platform
