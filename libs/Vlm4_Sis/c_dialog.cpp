/*
 * Asks the user for a file to open or save and keeps the settings that go with it. Both public
 * methods of c_Dialog go through ejecuta, which turns the remembered path into a start folder with
 * Parte_Carpeta, shows the dialog, checks the answer and stores its folder. Carpeta_Ultima later
 * reads that stored folder back. Settings failures are swallowed here and only cost the remembered
 * value.
 */
#include "libs/Vlm4_Sis/c_dialog.h"

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <system_error>

#include "common/texto.h"
#include "libs/Vlm4_Sis/f_archivo.h"
#include "libs/Vlm4_Sis/servicio_dialogos.h"
#include "platform/dialogs/dialogos.h"
#include "platform/settings/settings.h"

namespace vlm::sis {

namespace {
bool separador(char c) { return c == '\\' || c == '/'; }

// The patterns a filter's list names, whatever their case and order, for a
// caption's list to be seen as the same as its filter's.
std::set<std::string> patrones(std::string_view lista) {
    std::set<std::string> r;
    std::string p;
    for (std::size_t i = 0; i <= lista.size(); ++i) {
        // One step past the end reads as ";", so the last pattern is stored without repeating the
        // insert after the loop. Empty pieces from ";;" or blanks are dropped.
        const char c = i < lista.size() ? lista[i] : ';';
        if (c == ';' || c == ' ') {
            if (!p.empty()) r.insert(p);
            p.clear();
        } else {
            p += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        }
    }
    return r;
}
}  // namespace

std::string Parte_Carpeta(std::string_view r) {
    if (r.size() <= 3) return {};
    // A folder whose name ends like a file's ("/home/ana.paz") is still a folder: what is on disk decides
    // before the name's look does.
    std::error_code ec;
    const bool carpeta = std::filesystem::is_directory(std::filesystem::path(std::string(r)), ec);
    // With "/tmp/a.dxf" the fourth character from the end is the dot, so the text is cut to
    // "/tmp"; "/tmp/planos" comes back whole.
    if (carpeta || r[r.size() - 4] != '.') {
        if (separador(r.back())) return std::string(r.substr(0, r.size() - 1));
        return std::string(r);
    }
    std::size_t p = r.find_last_of("\\/");
    return p == std::string_view::npos ? std::string() : std::string(r.substr(0, p));
}

std::string Parte_Nombre(std::string_view r) {
    std::size_t p = r.find_last_of("\\/");
    return p == std::string_view::npos ? std::string() : std::string(r.substr(p + 1));
}

std::vector<std::string> Filtros_Qt(std::string_view f) {
    std::vector<std::string> partes;
    std::size_t a = 0;
    while (a <= f.size()) {
        std::size_t b = f.find('|', a);
        if (b == std::string_view::npos) b = f.size();
        partes.emplace_back(f.substr(a, b - a));
        a = b + 1;
    }
    std::vector<std::string> r;
    // Parts are taken in pairs and an unpaired last one is dropped: "DXF|*.dxf;*.dwg|Otros" gives
    // just "DXF (*.dxf *.dwg)".
    for (std::size_t i = 0; i + 1 < partes.size(); i += 2) {
        std::string pat = partes[i + 1];
        for (char& c : pat)
            if (c == ';') c = ' ';
        // A caption that already names its patterns ("Velmora (*.vel)",
        // "Eje (*.EJE)" for *.eje, in any order) shows them once: they end it
        // in the dialog's own notation.
        std::string texto = partes[i];
        while (!texto.empty() && texto.back() == ' ') texto.pop_back();
        // For "Eje (*.EJE)", 11 characters with the bracket at 4, the piece compared is the 5
        // characters from 5, "*.EJE"; the lower-cased sets make it equal to "*.eje".
        if (const std::size_t abre = texto.rfind('(');
            abre != std::string::npos && !texto.empty() && texto.back() == ')' &&
            patrones(std::string_view(texto).substr(abre + 1, texto.size() - abre - 2)) == patrones(partes[i + 1]))
            texto.erase(abre);
        while (!texto.empty() && texto.back() == ' ') texto.pop_back();
        r.push_back(texto + " (" + pat + ")");
    }
    if (r.empty() && !f.empty()) r.push_back(std::string(f));
    return r;
}

std::string Carpeta_Ultima() {
    std::error_code ec;
    try {
        const std::string u = vlm::platform::settings_get("Velmora", "Velmora_Carpeta", "Ultima Carpeta").value_or("");
        if (!u.empty() && std::filesystem::is_directory(u, ec)) return u;
    } catch (...) {
    }
    const char* casa = std::getenv("HOME");
    if (casa && *casa && std::filesystem::is_directory(casa, ec)) return casa;
    // Last resort, when neither the stored folder nor HOME is an existing directory; on failure it
    // gives an empty string.
    return std::filesystem::current_path(ec).string();
}

Lugar Lugar_Anfitrion(Lugar actual) {
    Lugar l = actual;
    try {
        double left = vlm::CDbl(vlm::platform::settings_get("Velmora", "Fichero_0", "Left").value_or("1000"));
        // Assigned before the top is read, so a bad top still leaves the restored left in place.
        l.left = left <= 0 ? 1000 : left;
        double top = vlm::CDbl(vlm::platform::settings_get("Velmora", "Fichero_0", "Rur").value_or("1000"));
        l.top = top <= 0 ? 1000 : top;
    } catch (...) {
    }
    return l;
}

void Guarda_Lugar_Anfitrion(double left, double top) {
    try {
        vlm::platform::settings_save("Velmora", "Fichero_0", "Left", vlm::texto_de(left));
        vlm::platform::settings_save("Velmora", "Fichero_0", "Rur", vlm::texto_de(top));
    } catch (...) {
    }
}

}  // namespace vlm::sis

std::string c_Dialog::ejecuta(bool grabar) {
    std::string recordada;
    try {
        recordada = vlm::platform::settings_get("Velmora", "Velmora_Carpeta", "Directorio y Nombre").value_or("");
    } catch (...) {
    }
    vlm::Peticion_Fichero p;
    p.titulo = titulo;
    p.filtro = FiltroNombre;
    p.indice = FiltroIndex;
    p.nombre = Nonbredefecto;
    p.carpeta = vlm::sis::Parte_Carpeta(recordada);
    p.grabar = grabar;
    std::string r;
    try {
        r = vlm::Fichero_Elige(p);
    } catch (...) {
        return {};
    }
    // A name typed in the open dialog need not exist; folders and missing files are treated like a
    // cancel.
    if (!grabar && !r.empty()) {
        std::error_code ec;
        if (!std::filesystem::is_regular_file(r, ec)) r.clear();
    }
    if (grabar && !r.empty() && !Extension.empty()) {
        std::string m = r, e = Extension;
        for (char& c : m) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        for (char& c : e) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        // Compared in lower case, so "Plano.DXF" passes for ".dxf", while "plano" becomes
        // "plano.dxf". The size test also keeps the subtraction from wrapping below zero.
        if (m.size() <= e.size() || m.compare(m.size() - e.size(), e.size(), e) != 0) {
            r += Extension;
            std::error_code ec;
            namespace msg = vlm::platform::msg;
            if (std::filesystem::exists(r, ec) &&
                vlm::platform::dialogos().MsgBox("El fichero " + r + " ya existe.\n¿Quieres reemplazarlo?",
                                                 msg::YesNo + msg::Exclamation + msg::DefaultButton2,
                                                 titulo) != vlm::platform::resp::Yes)
                r.clear();
        }
    }
    // This is a different setting from the "Directorio y Nombre" read above, which is not written
    // here. A failed save does not lose the chosen path.
    if (!r.empty()) {
        try {
            vlm::platform::settings_save("Velmora", "Velmora_Carpeta", "Ultima Carpeta",
                                         std::filesystem::path(r).parent_path().string());
        } catch (...) {
        }
    }
    return r;
}

std::string c_Dialog::Fich_NonbreRuta_a_Leer() { return ejecuta(false); }
std::string c_Dialog::Fich_NonbreRuta_a_Grabar() { return ejecuta(true); }
