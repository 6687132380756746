/*
 * Loads tips from a text file, picks one at random and gathers what a tip window shows for it.
 * LoadTips fills the list and calls sortea, which sets actual, a number counted from 1.
 * muestra_sugerencia uses that number for both the tip and the picture, and the picture's file
 * name then leads to a matching command whose details replace the tip's text.
 */
#include "libs/Vlm4_formularios/sugerencias.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <system_error>

#include "types/cp1252.h"

namespace vlm::formularios {

std::string texto_sin_sugerencias() {
    return "de que no se ha encontrado el archivo TIPOFDAY.txt\n\nCree un archivo de texto llamado TIPOFDAY.txt"
           " con el Bloc de notas, con una sugerencia por línea. A continuación, colóquelo en el mismo directorio que "
           "la aplicación.";
}

// Drops the first four characters, not bytes: UTF-8 continuation bytes (10xxxxxx) are skipped with
// their lead byte. "ñabcTexto" is cut after 5 bytes and gives "Texto"; four characters or fewer
// give an empty string.
std::string desde_quinto(const std::string& s) {
    std::size_t i = 0;
    for (int k = 0; k < 4 && i < s.size(); ++k) {
        ++i;
        while (i < s.size() && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) ++i;
    }
    return i < s.size() ? s.substr(i) : std::string();
}

bool Sugerencias::LoadTips(const std::string& ruta) {
    std::error_code ec;
    // Both failure returns come before the clear, so a failed load keeps the earlier tips and
    // actual.
    if (ruta.empty() || !std::filesystem::is_regular_file(ruta, ec)) return false;
    std::ifstream f(ruta, std::ios::binary);
    if (!f) return false;
    tips_.clear();
    std::string linea;
    while (std::getline(f, linea)) {
        if (!linea.empty() && linea.back() == '\r') linea.pop_back();
        // Empty lines take no number, so a tip's position counts just the lines that were kept.
        if (linea.empty()) continue;
        tips_.push_back(cp1252_a_utf8(linea));
    }
    sortea();
    return true;
}

void Sugerencias::sortea() {
    // An azar set beforehand is used as it is, which allows a fixed draw. Otherwise the generator
    // is held by shared_ptr so that copies of the function advance the same sequence.
    if (!azar) {
        auto gen = std::make_shared<std::mt19937>(static_cast<std::uint32_t>(
            std::chrono::steady_clock::now().time_since_epoch().count()));
        azar = [gen] { return std::uniform_real_distribution<double>(0.0, 1.0)(*gen); };
    }
    const std::int32_t n = cuenta();
    if (n <= 0) {
        // With no tips actual is still 1, so readers must compare it with cuenta() before using
        // it.
        actual = 1;
        return;
    }
    // Every tip as likely as any other, the last one included.
    double r = azar();
    std::int32_t k = static_cast<std::int32_t>(r * n) + 1;
    // With 5 tips, 0.99 gives 4 + 1 = 5 and 0.0 gives 1; the clamp covers a draw of exactly 1.0,
    // which would give 6.
    actual = std::clamp(k, 1, n);
}

std::vector<std::string> tabla_imagenes(const std::string& carpeta) {
    std::vector<std::string> r;
    std::error_code ec;
    // The error_code forms do not throw on a missing folder or a failed step; the loop ends and
    // the names found so far are returned.
    for (auto it = std::filesystem::directory_iterator(carpeta, ec); !ec && it != std::filesystem::directory_iterator();
         it.increment(ec)) {
        std::string n = it->path().filename().string();
        // Shorter names must be skipped, or size() - 4 would wrap around and substr would throw.
        if (n.size() < 4) continue;
        std::string ext = n.substr(n.size() - 4);
        std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
        if (ext == ".bmp") r.push_back(n);
    }
    // Directory order is unspecified; sorting gives each picture a stable position.
    std::sort(r.begin(), r.end());
    return r;
}

// Fills v step by step and returns early when there is no picture, leaving the remaining fields as
// the caller had them.
void muestra_sugerencia(const Sugerencias& s, const std::vector<std::string>& imagenes, const std::string& carpeta_jpg,
                        const Tabla_Ordenes& t, Vista_Sugerencia& v) {
    if (s.cuenta() >= 1 && s.actual >= 1 && s.actual <= s.cuenta()) v.texto = desde_quinto(s.tip(s.actual));
    if (s.actual < 1 || s.actual > static_cast<std::int32_t>(imagenes.size())) return;
    std::string nombre = imagenes[static_cast<std::size_t>(s.actual - 1)];
    while (!nombre.empty() && nombre.back() == ' ') nombre.pop_back();
    std::filesystem::path ruta = std::filesystem::path(carpeta_jpg) / nombre;
    std::error_code ec;
    if (!std::filesystem::is_regular_file(ruta, ec)) return;
    v.imagen = ruta.string();
    std::string clave = nombre.size() >= 4 ? nombre.substr(0, nombre.size() - 4) : std::string();
    auto elem = [](const VArray<std::string>& a, std::int32_t i) -> std::string {
        // An index outside the array reads as empty, so a table shorter than nIco does no harm.
        return i >= 0 && i <= a.UBound() ? a[static_cast<std::size_t>(i)] : std::string();
    };
    for (std::int32_t i = 1; i <= t.nIco; ++i) {
        std::string inf = elem(t.TInf, i);
        // The file name without its last four characters is the key: "0123.jpg" matches a TInf
        // entry starting with "0123". There is no break, so among several matches the last one
        // stays.
        if (clave.empty() || inf.substr(0, 4) != clave) continue;
        v.menu = "Menú " + elem(t.Titu, i) + ":";
        v.orden = elem(t.TTex, i);
        v.texto = desde_quinto(inf);
        std::string k = elem(t.TKey, i);
        v.atajo = k.empty() ? std::string() : "Puebalo usando " + k;
        v.icono = elem(t.TImg, i);
    }
}

std::string Novedades::imagen(const std::string& carpeta) const {
    char b[16];
    // The number is padded to two digits: 3 gives "image003.jpg".
    std::snprintf(b, sizeof b, "image0%02d.jpg", static_cast<int>(n));
    return (std::filesystem::path(carpeta) / "Novedades" / b).string();
}

std::string Novedades::texto(const Sugerencias& s) const {
    // n counts from 1; outside the loaded tips the text is empty.
    if (n >= 1 && n <= s.cuenta()) return desde_quinto(s.tip(n));
    return {};
}

}  // namespace vlm::formularios
