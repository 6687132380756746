/*
 * Turns the menu definition file into the table of groups, entries and sub-menus, with panel sizes
 * worked out from the texts. The first character of a line decides its kind: "*" opens a group,
 * "=" is a command, "+" an entry with a sub-menu, "." a separator and "-" a sub-menu entry; the
 * builder skips other lines. Each group is measured ahead, so its entry array has its full size
 * before entries are placed. Failures inside the builder are thrown as Fallo and turned into a
 * false return at its edge.
 */
#include "libs/Vlm4_menuO1/menu_tabla.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "types/cp1252.h"

namespace vlm::menu {

namespace {

// Lines are handled in Windows-1252 bytes, so that a column is one byte as in
// the file; the texts taken out go back to UTF-8.
std::string bytes_a_texto(std::string_view b) { return cp1252_a_utf8(b); }

// Strips spaces only, so tabs stay; a text of nothing but spaces comes out empty.
std::string trim_blancos(std::string_view s) {
    std::size_t a = 0, z = s.size();
    while (a < z && s[a] == ' ') ++a;
    while (z > a && s[z - 1] == ' ') --z;
    return std::string(s.substr(a, z - a));
}

// Columns from `col` (1-based) to the end; empty when the line is shorter.
std::string_view desde(std::string_view linea, std::size_t col) {
    // The test comes first because substr throws when its start lies beyond the end of the line.
    return col - 1 < linea.size() ? linea.substr(col - 1) : std::string_view{};
}

// Columns 2 to 5, as they stand.
std::string numero_de(std::string_view linea) { return bytes_a_texto(linea.substr(1, std::min<std::size_t>(4, linea.size() - 1))); }

// Column 6 holds the icon letter: A gives 1, B gives 2, and anything else, or a shorter line,
// gives 0.
std::int16_t icono_de(std::string_view linea) {
    if (linea.size() < 6) return 0;
    return linea[5] == 'A' ? 1 : linea[5] == 'B' ? 2 : 0;
}

// Upper case of one Windows-1252 letter (accented ones included).
char mayuscula(char c) {
    auto u = static_cast<unsigned char>(c);
    if (u >= 'a' && u <= 'z') return static_cast<char>(u - 32);
    // Accented letters sit 32 above their capitals, as ñ (F1) and Ñ (D1) do. F7 is the division
    // sign and has no capital, so it is left out.
    if (u >= 0xE0 && u <= 0xFE && u != 0xF7) return static_cast<char>(u - 32);
    if (u == 0x9A || u == 0x9C || u == 0x9E) return static_cast<char>(u - 16);
    if (u == 0xFF) return static_cast<char>(0x9F);
    return c;
}

// Caption and shortcut from column `col` on, split at the first ";".
void texto_y_tecla(std::string_view linea, std::size_t col, std::string& texto, std::string& tecla) {
    // "abrir ; Ctrl+A" gives "Abrir" and "Ctrl+A". Any later ";" stays in the shortcut text.
    std::string_view resto = desde(linea, col);
    std::size_t p = resto.find(';');
    std::string t = trim_blancos(p == std::string_view::npos ? resto : resto.substr(0, p));
    std::string k = p == std::string_view::npos ? std::string() : trim_blancos(resto.substr(p + 1));
    // This must happen before the change to UTF-8, where an accented first letter would be two
    // bytes.
    if (!t.empty()) t[0] = mayuscula(t[0]);
    texto = bytes_a_texto(t);
    tecla = bytes_a_texto(k);
}

// An empty line yields a null character, which mide_grupo takes as the end of a group.
char primero(std::string_view linea) { return linea.empty() ? '\0' : linea[0]; }

[[noreturn]] void sin_sitio() { throw Fallo{9, "Subscript out of range"}; }
[[noreturn]] void desborde() { throw Fallo{6, "Overflow"}; }

// Sizes are summed in 64 bits, which no file can overflow, and must fit the
// table's 32-bit fields.
std::int32_t a_32(std::int64_t v) {
    if (v > INT32_MAX || v < INT32_MIN) desborde();
    return static_cast<std::int32_t>(v);
}

// H starts at the same -330 as the placeholder's Rur, and W at 2, the least width in characters a
// panel is sized for.
struct Medida {
    std::int64_t k = 0, H = -330, W = 2;
};

Medida mide_grupo(const std::vector<std::string>& L, std::size_t desde_i) {
    Medida m;
    for (std::size_t i = desde_i; i < L.size(); ++i) {
        char c = primero(L[i]);
        // Construye does not restart its count at an empty line, so an entry after one finds no
        // place in the group and the file is refused with failure 9.
        if (c == '*' || c == '\0') break;
        if (c != '=' && c != '+' && c != '.') continue;
        std::string s = trim_blancos(desde(L[i], 7));
        auto largo = static_cast<std::int64_t>(s.size());
        // The search starts at the seventh character of the text, so an earlier comma adds nothing
        // to the width.
        std::size_t coma = s.find(',', 6);
        if (coma != std::string::npos) largo += 4;
        ++m.k;
        m.H += c == '.' ? 115 : 360;
        m.W = std::max(m.W, largo);
    }
    // Three commands and a separator give -330 + 3 * 360 + 115 + 360 = 1225, and Construye then
    // sets alto to 1325.
    m.H += 360;
    return m;
}

}  // namespace

bool Construye(const std::vector<std::string>& lineas, T_menu01& tabla, Fallo& fallo) {
    std::vector<std::string> L;
    L.reserve(lineas.size());
    for (const auto& l : lineas) L.push_back(utf8_a_cp1252(l));

    // The old contents go before any check, so a caller that must keep its table on failure has to
    // pass a fresh one, as Lee_Menu does.
    tabla = T_menu01{};
    // A line longer than any panel could show is a damaged file.
    if (std::any_of(L.begin(), L.end(), [](const std::string& l) { return l.size() > kLargoMaximoLinea; })) {
        fallo = Fallo{6, "Overflow"};
        return false;
    }
    tabla.NuF = static_cast<std::int32_t>(std::count_if(L.begin(), L.end(), [](const std::string& l) { return primero(l) == '*'; }));
    tabla.Frm.assign(static_cast<std::size_t>(tabla.NuF) + 1, T_Form01{});
    try {
        std::size_t j = 0, l = 0;
        for (std::size_t i = 0; i < L.size(); ++i) {
            const std::string& ln = L[i];
            char c = primero(ln);
            if (c == '*') {
                ++j;
                T_Form01& g = tabla.Frm[j];
                g.Nombre = bytes_a_texto(trim_blancos(desde(ln, 7)));
                Medida m = mide_grupo(L, i + 1);
                // A longest text of 20 characters gives AnchoB = 23 * 120 = 2760 and Ancho = 2860.
                g.AnchoB = a_32((m.W + 3) * 120);
                g.alto = a_32(m.H + 100);
                g.Ancho = a_32((m.W + 3) * 120 + 100);
                g.Nub = a_32(m.k);
                g.Bt.assign(static_cast<std::size_t>(m.k) + 1, T_Boton01{});
                g.Bt[0].Rur = -330;
                l = 0;
                continue;
            }
            if (c != '=' && c != '.' && c != '+') continue;
            ++l;
            // Catches an entry before the first group as well as one beyond the number mide_grupo
            // counted.
            if (j == 0 || l >= tabla.Frm[j].Bt.size()) sin_sitio();
            auto& bt = tabla.Frm[j].Bt;
            T_Boton01& e = bt[l];
            // The step depends on the entry above. Starting from -330, a command lands at 30, a
            // separator after it at 390 and the next command at 505.
            e.Rur = a_32(std::int64_t{bt[l - 1].Rur} + (bt[l - 1].Tipo == 7 ? 115 : 360));
            if (c == '.') {
                e.Tipo = 7;
                e.Info = "-";
                continue;
            }
            e.Tipo = c == '=' ? 3 : 4;
            e.Info = numero_de(ln);
            texto_y_tecla(ln, 7, e.Texto, e.key);
            e.Icono = icono_de(ln);
            if (c == '=') continue;

            // The sub-menu: the run of "-" lines right after this one.
            std::size_t m = 0;
            std::int64_t W2 = 2;
            while (i + m + 1 < L.size() && primero(L[i + m + 1]) == '-') {
                ++m;
                std::string s = trim_blancos(desde(L[i + m], 12));
                auto largo = static_cast<std::int64_t>(s.size());
                std::size_t p = s.find(',');
                // The part after the comma counts twice, plus 4: a text of 20 with its comma in
                // position 8 measures 40 - 8 + 4 = 36. A comma in first position is ignored.
                if (p != std::string::npos && p + 1 >= 2) largo = 2 * largo - static_cast<std::int64_t>(p + 1) + 4;
                W2 = std::max(W2, largo);
            }
            // Two sub-entries give H2 = 390 and a panel height of 780. With none, the "+" entry
            // keeps just the placeholder and a height of 60.
            const std::int64_t H2 = -330 + 360 * static_cast<std::int64_t>(m);
            e.NumSub = a_32(static_cast<std::int64_t>(m));
            e.AltoSb = a_32(H2 + 390);
            e.AnchoSb = a_32((W2 + 5) * 120 + 100);
            e.AnchoB = a_32((W2 + 5) * 120);
            e.SubMn.assign(m + 1, T_SubMenu01{});
            e.SubMn[0].Rur = -330;
            for (std::size_t q = 1; q <= m; ++q) {
                const std::string& sl = L[i + q];
                T_SubMenu01& s = e.SubMn[q];
                s.Tipo = 3;
                s.Info = numero_de(sl);
                texto_y_tecla(sl, 12, s.Texto, s.key);
                s.Rur = a_32(std::int64_t{e.SubMn[q - 1].Rur} + 360);
                s.Icono = icono_de(sl);
            }
            // The sub-menu lines are already placed, so the outer loop goes on after them.
            i += m;
        }
    } catch (const Fallo& f) {
        fallo = f;
        return false;
    }
    return true;
}

bool Lee_Lineas(const std::string& fichero, std::vector<std::string>& lineas, Fallo& fallo) {
    std::error_code ec;
    // The error_code form does not throw; a directory also ends here, with failure 53.
    if (!std::filesystem::is_regular_file(fichero, ec)) {
        fallo = Fallo{53, "File not found"};
        return false;
    }
    // Binary mode keeps the bytes as they are in the file, so the CR is removed by hand below.
    std::ifstream f(fichero, std::ios::binary);
    if (!f) {
        fallo = Fallo{75, "Path/File access error"};
        return false;
    }
    std::string todo((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    if (f.bad()) {
        fallo = Fallo{75, "Path/File access error"};
        return false;
    }
    // Cleared only once the file has been read, so a failure above leaves the caller's lines
    // alone.
    lineas.clear();
    std::size_t a = 0;
    // A line break at the very end adds no empty line, but empty lines in between are kept, since
    // they matter to the grouping.
    while (a < todo.size()) {
        std::size_t z = todo.find('\n', a);
        std::string_view ln(todo.data() + a, (z == std::string::npos ? todo.size() : z) - a);
        if (!ln.empty() && ln.back() == '\r') ln.remove_suffix(1);
        lineas.push_back(cp1252_a_utf8(ln));
        if (z == std::string::npos) break;
        a = z + 1;
    }
    return true;
}

bool Lee_Menu(const std::string& fichero, T_menu01& tabla, Fallo& fallo) {
    std::vector<std::string> lineas;
    if (!Lee_Lineas(fichero, lineas, fallo)) return false;
    T_menu01 nueva;
    if (!Construye(lineas, nueva, fallo)) return false;
    tabla = std::move(nueva);
    return true;
}

}  // namespace vlm::menu
