/*
 * Reads a language file of '|' separated lines and writes its captions and help texts over the
 * menu table in memory. Control starts at Idioma_Pon, which finds the language by its code,
 * updates the flag, the stored code and Qt's standard texts, and then has Traduce_Menu read the
 * file and apply it. Reading and applying are separate steps, so a file that cannot be read leaves
 * the menu as it was. Ids are matched as text, not as numbers, so their spelling in the file
 * counts.
 */
#include "app/commands/menus/idiomas.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <unordered_map>

#include "app/commands/menus/tabla_ordenes.h"
#include "common/errores.h"
#include "common/registro.h"
#include "libs/Vlm4_Sis/carpeta_programa.h"
#include "platform/dialogs/dialogos.h"
#include "platform/dialogs/textos_estandar.h"
#include "types/cp1252.h"

namespace vlm::idiomas {

namespace {

// Trims blanks only; tabs and other white space stay in the field.
std::string recorta(std::string_view s) {
    std::size_t a = 0, b = s.size();
    while (a < b && s[a] == ' ') ++a;
    while (b > a && s[b - 1] == ' ') --b;
    return std::string(s.substr(a, b - a));
}

// Plain decimal: an optional sign, digits, an optional fraction. The ids the
// menus need are whole numbers of four or five digits.
bool es_numero(const std::string& s, double& v) {
    std::size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    std::size_t cifras = 0;
    bool punto = false;
    for (; i < s.size(); ++i) {
        if (s[i] >= '0' && s[i] <= '9') ++cifras;
        else if (s[i] == '.' && !punto) punto = true;
        else return false;
    }
    // Rejects an empty text, a lone sign and a lone point, and guarantees that s[0] below exists.
    // from_chars does not accept a leading '+', so it is stepped over; a '-' is left for it to
    // read.
    if (cifras == 0) return false;
    // from_chars: the same reading whatever the user's locale.
    const char* b = s.data() + (s[0] == '+' ? 1 : 0);
    auto r = std::from_chars(b, s.data() + s.size(), v);
    return r.ec == std::errc() && std::isfinite(v);
}

// The file numbers groups from 10000 in steps of 1000, the menu from 1000: 10000 becomes 1000,
// 11000 becomes 2000 and 25000 becomes 16000. The ranges overlap, so an id is mapped once only:
// 19000 gives 10000 and stops there.
std::string id_de_grupo(const std::string& id) {
    for (int g = 1; g <= 16; ++g)
        if (id == std::to_string(10000 + 1000 * (g - 1))) return std::to_string(g * 1000);
    return id;
}

}  // namespace

std::vector<Linea_Idioma> Lineas_Idioma(const std::vector<std::string>& lineas) {
    std::vector<Linea_Idioma> r;
    for (const std::string& bruta : lineas) {
        std::string l = recorta(bruta);
        if (l.empty()) continue;
        std::vector<std::string_view> campos;
        std::string_view v(l);
        // The fields are views into l, which has to live until they are copied below. The rest
        // after the last '|' is added after the loop, so a line ending in '|' has an empty last
        // field.
        for (std::size_t p; (p = v.find('|')) != std::string_view::npos; v.remove_prefix(p + 1))
            campos.push_back(v.substr(0, p));
        campos.push_back(v);
        // Only the third, fourth and fifth fields are used: "a|b|1250| Abrir |Abre un plano" gives
        // id 1250, caption "Abrir" and that help. Shorter lines, and ids that are not numbers
        // above 1, are dropped without an error.
        if (campos.size() < 5) continue;
        Linea_Idioma e{id_de_grupo(recorta(campos[2])), recorta(campos[3]), recorta(campos[4])};
        double n = 0;
        if (!es_numero(e.id, n) || n <= 1) continue;
        r.push_back(std::move(e));
    }
    return r;
}

bool Lee_Idioma(const std::string& fichero, std::vector<Linea_Idioma>& tabla, vlm::menu::Fallo& fallo) {
    std::error_code ec;
    if (!std::filesystem::exists(fichero, ec)) {
        fallo = {53, "File not found"};
        return false;
    }
    std::ifstream f(fichero, std::ios::binary);
    // The folder test is needed because on some systems a folder opens as a stream without
    // failing.
    if (!f || std::filesystem::is_directory(fichero, ec)) {
        fallo = {75, "Path/File access error"};
        return false;
    }
    std::string todo((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    if (f.bad()) {
        fallo = {75, "Path/File access error"};
        return false;
    }
    std::vector<std::string> lineas;
    std::size_t a = 0;
    // A last line without a line break is still read, and a final break adds no empty line. The
    // '\r' of Windows line ends is removed before the conversion to UTF-8.
    while (a < todo.size()) {
        std::size_t z = todo.find('\n', a);
        if (z == std::string::npos) z = todo.size();
        std::string_view l(todo.data() + a, z - a);
        if (!l.empty() && l.back() == '\r') l.remove_suffix(1);
        lineas.push_back(vlm::cp1252_a_utf8(l));
        a = z + 1;
    }
    // The caller's table is replaced only here, so after a failure it keeps its contents.
    tabla = Lineas_Idioma(lineas);
    return true;
}

void Aplica_Idioma(const std::vector<Linea_Idioma>& tabla, T_menu01& menu) {
    // The first line of an id wins.
    std::unordered_map<std::string, const Linea_Idioma*> por_id;
    // The map points into tabla, which must stay unchanged while it is used. emplace ignores an id
    // already present.
    for (const Linea_Idioma& e : tabla) por_id.emplace(e.id, &e);
    auto traduce = [&](const std::string& info, std::string& texto, std::string& ayuda) {
        if (info.empty()) return;
        auto it = por_id.find(info);
        // A match replaces both texts, even with empty ones. An entry without a match keeps its
        // caption and has its help marked.
        if (it != por_id.end()) {
            texto = it->second->Texto;
            ayuda = it->second->Ayuda;
            return;
        }
        // An old mark comes off before the new one goes on, so that repeated loads do not pile
        // marks up. The 3 has to agree with the byte length of Marca_Sin_Traducir.
        if (ayuda.rfind(Marca_Sin_Traducir, 0) == 0) ayuda.erase(0, 3);
        ayuda.insert(0, Marca_Sin_Traducir);
    };
    // Characters of a caption (UTF-8 in memory, one byte each in the files).
    auto caracteres = [](const std::string& t) {
        return static_cast<std::int32_t>(
            std::count_if(t.begin(), t.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
    };
    for (std::int32_t g = 1; g <= menu.NuF && static_cast<std::size_t>(g) < menu.Frm.size(); ++g) {
        T_Form01& f = menu.Frm[static_cast<std::size_t>(g)];
        // A group without a translation keeps its name and gets no mark.
        if (auto it = por_id.find(std::to_string(g * 1000)); it != por_id.end()) f.Nombre = it->second->Texto;
        for (std::int32_t j = 1; j <= f.Nub && static_cast<std::size_t>(j) < f.Bt.size(); ++j) {
            T_Boton01& b = f.Bt[static_cast<std::size_t>(j)];
            if (b.Tipo != 7) traduce(b.Info, b.Texto, b.Ayuda);
            // A longer translation widens its drop-down by the menu file's
            // own measure (three characters more, 120 twips each), so no
            // caption is cut.
            const std::int32_t ancho = (caracteres(b.Texto) + 3) * 120;
            if (b.Tipo != 7 && ancho > f.AnchoB) {
                f.AnchoB = ancho;
                f.Ancho = ancho + 100;
            }
            if (b.Tipo != 4) continue;
            for (std::int32_t m = 1; m <= b.NumSub && static_cast<std::size_t>(m) < b.SubMn.size(); ++m) {
                T_SubMenu01& s = b.SubMn[static_cast<std::size_t>(m)];
                traduce(s.Info, s.Texto, s.Ayuda);
            }
        }
    }
}

const std::vector<Idioma>& Idiomas() {
    // Built once and kept for the whole run, so the pointers Busca_Idioma returns stay valid. The
    // order does not follow the command numbers, so a position cannot be worked out from them.
    static const std::vector<Idioma> t = {
        {"ES", "Ayuda 2025 Español.txt", 1851},   {"IN", "Ayuda 2025 Inglés.txt", 1854},
        {"IT", "Ayuda 2025 Italiano.txt", 1853},  {"PT", "Ayuda 2025 Portugués.txt", 1852},
        {"FR", "Ayuda 2025 Francés.txt", 1855},   {"AL", "Ayuda 2025 Alemán.txt", 1856},
    };
    return t;
}

const Idioma* Busca_Idioma(const std::string& codigo) {
    // The comparison is exact, letter case included; an unknown code gives null.
    for (const Idioma& i : Idiomas())
        if (codigo == i.codigo) return &i;
    return nullptr;
}

}  // namespace vlm::idiomas

void Traduce_Menu(T_menu01& menu, const std::string& Fich) {
    vlm::Atrapa(
        "Traduce_Menu - Error nº ",
        [&] {
            const std::string ruta = vlm::Carpeta_Programa() + "/" + Fich;
            std::error_code ec;
            // A missing file is told to the user and ends the call with the menu untouched. A file
            // that exists but cannot be read is thrown instead and goes to the error report.
            if (!std::filesystem::exists(ruta, ec)) {
                vlm::platform::dialogos().MsgBox("No está el archivo del idioma seleccionado " + Fich,
                                                 vlm::platform::msg::OK, "Velmora");
                return;
            }
            std::vector<vlm::idiomas::Linea_Idioma> tabla;
            vlm::menu::Fallo fallo;
            if (!vlm::idiomas::Lee_Idioma(ruta, tabla, fallo)) throw vlm::VbError(fallo.numero, fallo.descripcion);
            vlm::idiomas::Aplica_Idioma(tabla, menu);
        },
        vlm::informe_errores);
}

void Idioma_Pon(const std::string& codigo, T_menu01& menu, Vista_Idioma* vista) {
    const vlm::idiomas::Idioma* idioma = vlm::idiomas::Busca_Idioma(codigo);
    // The flag needs a known language, a view and the command in the command table; if one is
    // lacking the flag stays as it was and the rest goes on.
    if (idioma && vista) {
        if (const T_Etiqueta* e = vlm::ordenes::Busca_Etiqueta(idioma->bandera))
            vista->Bandera(e->Numero, Icono_Fichero(std::to_string(e->Numero), true));
    }
    R_Grabar_un_dato_en_Win("Velmora", "Configuaracion", "Idioma", std::string_view(codigo));
    vlm::platform::Textos_Estandar_Pon(codigo);  // Qt's own buttons and dialogs
    Traduce_Menu(menu, idioma ? idioma->fichero : std::string());
    // Also runs when Traduce_Menu stopped at a missing file, so the view must not assume that the
    // texts changed.
    if (vista) vista->Tras_Traducir();
}
