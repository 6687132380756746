#include "platform/settings/settings.h"

#include <QHash>
#include <QSettings>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <unistd.h>

#include <cstdlib>
#include <map>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <system_error>

namespace fs = std::filesystem;

namespace vlm::platform {
namespace {

// QSettings reads "/" and "\" as group separators; the registry did not, so
// both (and "%", to keep the escape reversible) are written as %XX first.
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

struct Seccion {
    QString grupo;                  // escaped name, as first written
    QHash<QString, QString> claves; // folded key -> escaped key, as first written
};

// One application's file: the QSettings over it and an index from folded
// names to the spelling stored, rebuilt whenever the file changes on disk.
struct Almacen {
    fs::path ruta;
    std::unique_ptr<QSettings> qs;
    bool indexado = false;
    Sello sello;
    QHash<QString, Seccion> secciones;

    explicit Almacen(fs::path r) : ruta(std::move(r)) { abre(); }

    void abre() {
        qs = std::make_unique<QSettings>(QString::fromStdString(ruta.string()), QSettings::IniFormat);
        indexado = false;
    }

    void indexa() {
        secciones.clear();
        const QStringList grupos = qs->childGroups();
        for (const QString& g : grupos) {
            QString clave = pliega_raw(g);
            // A hand-edited "[" or "[]" names no section of ours (the store
            // refuses an empty name); QSettings keeps its lines in the file.
            if (clave.isEmpty() || secciones.contains(clave)) continue;  // a duplicate: first one wins
            Seccion s;
            s.grupo = g;
            qs->beginGroup(g);
            const QStringList claves = qs->childKeys();
            for (const QString& k : claves) {
                QString fk = pliega_raw(k);
                // A hand-edited line with no key ("=5") is no key of ours:
                // QSettings keeps it in the file, and a delete of "" would
                // empty the whole section.
                if (!fk.isEmpty() && !s.claves.contains(fk)) s.claves.insert(fk, k);
            }
            qs->endGroup();
            secciones.insert(clave, std::move(s));
        }
        indexado = true;
    }

    // Picks up what another process wrote since we last looked.
    void refresca() {
        Sello ahora = sello_de(ruta);
        if (indexado && ahora == sello) return;
        qs->sync();
        indexa();
        sello = sello_de(ruta);
    }

    bool escribible() const {
        std::error_code ec;
        return fs::is_regular_file(ruta, ec) && ::access(ruta.c_str(), W_OK) == 0;
    }

    void graba() {
        std::error_code ec;
        fs::create_directories(ruta.parent_path(), ec);
        qs->sync();
        // A hand-edited line QSettings cannot parse ("[Colores" with no
        // "]") leaves FormatError for the object's life, though it writes
        // the file all the same: only a write that failed counts then.
        const QSettings::Status st = qs->status();
        if (st == QSettings::AccessError || (st == QSettings::FormatError && !escribible())) {
            // QSettings keeps its first error: start again from the disk so the
            // next call does not fail for this one's reason.
            abre();
            throw std::runtime_error("No se puede escribir el fichero de configuración " + ruta.string());
        }
        sello = sello_de(ruta);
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

QString texto(std::string_view s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

std::string valor_texto(const QVariant& v) {
    // A hand-edited value with unquoted commas reads back as a list; one
    // whose piece QSettings wrote in its own notation ("@String(...)" for a
    // NUL) as a list of variants.
    if (v.typeId() == QMetaType::QStringList || v.typeId() == QMetaType::QVariantList)
        return v.toStringList().join(QStringLiteral(", ")).toStdString();
    return v.toString().toStdString();
}

void exige_nombre(std::string_view nombre, const char* que) {
    if (nombre.empty()) throw std::invalid_argument(std::string("Nombre de ") + que + " vacío");
}

}  // namespace

fs::path settings_file(std::string_view app) {
    return carpeta_config() / "Velmora" / nombre_fichero(app);
}

std::optional<std::string> settings_get(std::string_view app, std::string_view section,
                                        std::string_view key) {
    std::lock_guard lock(mutex_almacenes);
    Almacen& a = almacen(app);
    const Seccion* s = a.busca(section);
    if (!s) return std::nullopt;
    auto k = s->claves.constFind(pliega(key));
    if (k == s->claves.constEnd()) return std::nullopt;
    a.qs->beginGroup(s->grupo);
    QVariant v = a.qs->value(k.value());
    a.qs->endGroup();
    if (!v.isValid()) return std::nullopt;
    return valor_texto(v);
}

namespace {
// Sets one value in memory; the caller writes the file.
void pon_valor(Almacen& a, std::string_view section, std::string_view key, std::string_view value) {
    QString fs_ = pliega(section);
    auto it = a.secciones.find(fs_);
    if (it == a.secciones.end()) {
        Seccion nueva;
        nueva.grupo = escapa(section);
        it = a.secciones.insert(fs_, std::move(nueva));
    }
    QString fk = pliega(key);
    auto k = it->claves.find(fk);
    if (k == it->claves.end()) k = it->claves.insert(fk, escapa(key));
    a.qs->beginGroup(it->grupo);
    a.qs->setValue(k.value(), texto(value));
    a.qs->endGroup();
}
}  // namespace

void settings_save(std::string_view app, std::string_view section, std::string_view key,
                   std::string_view value) {
    exige_nombre(section, "sección");
    exige_nombre(key, "clave");
    std::lock_guard lock(mutex_almacenes);
    Almacen& a = almacen(app);
    pon_valor(a, section, key, value);
    a.graba();
}

void settings_save_all(std::string_view app, std::string_view section,
                       const std::vector<std::pair<std::string, std::string>>& valores) {
    exige_nombre(section, "sección");
    for (const auto& [k, v] : valores) exige_nombre(k, "clave");
    std::lock_guard lock(mutex_almacenes);
    Almacen& a = almacen(app);
    for (const auto& [k, v] : valores) pon_valor(a, section, k, v);
    a.graba();
}

void settings_delete_key(std::string_view app, std::string_view section, std::string_view key) {
    std::lock_guard lock(mutex_almacenes);
    Almacen& a = almacen(app);
    auto it = a.secciones.find(pliega(section));
    if (it == a.secciones.end()) return;
    auto k = it->claves.find(pliega(key));
    if (k == it->claves.end()) return;
    a.qs->beginGroup(it->grupo);
    a.qs->remove(k.value());
    a.qs->endGroup();
    it->claves.erase(k);
    a.graba();
}

void settings_delete_section(std::string_view app, std::string_view section) {
    std::lock_guard lock(mutex_almacenes);
    Almacen& a = almacen(app);
    auto it = a.secciones.find(pliega(section));
    if (it == a.secciones.end()) return;
    a.qs->remove(it->grupo);
    a.secciones.erase(it);
    a.graba();
}

std::vector<std::pair<std::string, std::string>> settings_all(std::string_view app,
                                                              std::string_view section) {
    std::vector<std::pair<std::string, std::string>> out;
    std::lock_guard lock(mutex_almacenes);
    Almacen& a = almacen(app);
    const Seccion* s = a.busca(section);
    if (!s) return out;
    a.qs->beginGroup(s->grupo);
    const QStringList claves = a.qs->childKeys();
    for (const QString& k : claves) {
        std::string nombre = desescapa(k);
        if (!nombre.empty()) out.emplace_back(std::move(nombre), valor_texto(a.qs->value(k)));
    }
    a.qs->endGroup();
    return out;
}

std::vector<std::string> settings_sections(std::string_view app) {
    std::vector<std::string> out;
    std::lock_guard lock(mutex_almacenes);
    Almacen& a = almacen(app);
    const QStringList grupos = a.qs->childGroups();
    for (const QString& g : grupos) {
        std::string nombre = desescapa(g);
        if (!nombre.empty()) out.push_back(std::move(nombre));
    }
    return out;
}

}  // namespace vlm::platform
