/*
 * Turns the text of a link into a Destino and opens it through the shell. Destino_De chooses the
 * web or the local check by the scheme; both start from a refused Destino and set permitido as
 * their last step, so each early return is a refusal. Abre_Destino decides from the flags alone,
 * and uses the original text just for the message.
 */
#include "libs/Vlm4_Printer/destinos.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "platform/dialogs/dialogos.h"
#include "platform/shell/shell.h"

namespace vlm::printer {
namespace {

namespace fs = std::filesystem;

// The cast to unsigned char is needed: std::tolower is undefined for negative values, which
// accented bytes can give where char is signed.
std::string minusculas(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

bool tiene_control(const std::string& s) {
    return std::any_of(s.begin(), s.end(), [](unsigned char c) { return c < 0x20 || c == 0x7F || c == ' '; });
}

// Documents and work files the lists point at; never programs or scripts.
bool extension_permitida(const fs::path& p) {
    static const char* const ok[] = {".vel", ".pdf", ".txt", ".jpg", ".jpeg", ".png", ".dxf",
                                     ".csv", ".kml", ".kmz", ".las", ".laz", ".xlsx", ".mp3"};
    const std::string e = minusculas(p.extension().string());
    return std::any_of(std::begin(ok), std::end(ok), [&](const char* x) { return e == x; });
}

// Compares whole path components, so "Ejemplos2/a.vel" does not count as inside "Ejemplos", as a
// text prefix would. The last test refuses the folder itself.
bool dentro(const fs::path& p, const fs::path& raiz) {
    auto r = raiz.begin(), q = p.begin();
    for (; r != raiz.end(); ++r, ++q)
        if (q == p.end() || *q != *r) return false;
    return q != p.end();
}

}  // namespace

Destino Destino_Web(const std::string& objetivo) {
    Destino d;
    const std::string m = minusculas(objetivo);
    std::size_t resto = 0;
    if (m.rfind("https://", 0) == 0) resto = 8;
    else if (m.rfind("http://", 0) == 0) resto = 7;
    else return d;
    if (tiene_control(objetivo) || objetivo.size() <= resto) return d;
    const char h = objetivo[resto];
    if (h == '/' || h == '?' || h == '#' || h == '@' || h == ':') return d;  // no host
    d.permitido = true;
    d.web = true;
    d.abrir = objetivo;
    return d;
}

Destino Destino_Local(const std::string& objetivo, const std::string& carpeta_programa) {
    Destino d;
    if (objetivo.empty() || carpeta_programa.empty()) return d;
    std::string t = objetivo;
    std::replace(t.begin(), t.end(), '\\', '/');
    if (t.find(':') != std::string::npos) return d;  // a scheme or a drive letter
    // "\Ejemplos\a.vel" arrives here as "/Ejemplos/a.vel" and loses its slash; left absolute, it
    // would replace base in base / t. A second slash is refused below.
    if (t[0] == '/') t.erase(0, 1);                   // the lists' own leading separator
    if (t.empty() || t[0] == '/' || t[0] == '~') return d;
    for (const auto& parte : fs::path(t))
        if (parte == "..") return d;
    std::error_code ec;
    const fs::path base = fs::weakly_canonical(fs::path(carpeta_programa), ec);
    if (ec) return d;
    // weakly_canonical accepts a path whose end does not exist, so a missing file gets as far as
    // the no_encontrado branch.
    const fs::path p = fs::weakly_canonical(base / t, ec);
    if (ec || !extension_permitida(p)) return d;
    // Links inside the folders must not lead out of them either.
    bool ok = false;
    for (const char* raiz : {"Ejemplos", "Recursos"}) {
        const fs::path r = fs::weakly_canonical(base / raiz, ec);
        if (!ec && dentro(p, r)) ok = true;
    }
    if (!ok) return d;
    d.abrir = p.string();
    if (!fs::is_regular_file(p, ec)) {
        d.no_encontrado = true;
        return d;
    }
    d.permitido = true;
    return d;
}

Destino Destino_De(const std::string& objetivo, const std::string& carpeta_programa) {
    const std::string m = minusculas(objetivo);
    if (m.rfind("http://", 0) == 0 || m.rfind("https://", 0) == 0) return Destino_Web(objetivo);
    return Destino_Local(objetivo, carpeta_programa);
}

std::string Mensaje_Destino_Rechazado(const std::string& objetivo) {
    return "Enlace no permitido: " + objetivo +
           "\r\nSolo se abren páginas web (http o https) y documentos de las carpetas de ejemplos y recursos del "
           "programa.";
}

bool Abre_Destino(const Destino& d, const std::string& objetivo) {
    // Tested before permitido, which is false for a missing file as well.
    if (d.no_encontrado) {
        platform::dialogos().MsgBox("Archivo no encontrado: " + d.abrir, platform::msg::Exclamation, "Velmora");
        return false;
    }
    if (!d.permitido) {
        platform::dialogos().MsgBox(Mensaje_Destino_Rechazado(objetivo), platform::msg::Exclamation, "Velmora");
        return false;
    }
    return platform::shell().abrir(d.abrir);
}

}  // namespace vlm::printer
