/*
 * Builds the key names and the filtered command list, and carries the colour scheme and the
 * quick-property states to and from the settings store. Stored values are read leniently, each bad
 * one falling back alone, while an imported scheme is refused whole if its header or line count is
 * wrong. The colour text written here is the same seven-line layout the reader expects, so export
 * and import must change together.
 */
#include "libs/Vlm4_cmd/herramientas.h"

#include <stdexcept>

#include "common/errores.h"
#include "common/fichero_atomico.h"
#include "common/registro.h"
#include "common/texto.h"

namespace vlm::cmd {

// Position follows from the loops: letter k (A = 0) with modifier m sits at 1 + 26m + k, so
// "Alt+Z" is 1 + 78 + 25 = 104 and "F1" starts at 105.
std::vector<std::string> Nombres_Teclas() {
    std::vector<std::string> t;
    t.reserve(145);
    t.emplace_back("   ");
    for (const char* pre : {"", "Mayús+", "Ctrl+", "Alt+"})
        for (char c = 'A'; c <= 'Z'; ++c) t.push_back(std::string(pre) + c);
    for (const char* pre : {"", "Mayús+", "Ctrl+", "Alt+"})
        for (int f = 1; f <= 10; ++f) t.push_back(std::string(pre) + "F" + std::to_string(f));
    return t;
}

std::vector<Fila_Comando> Lista_Comandos(std::int32_t Np, const VArray<std::string>& TInf,
                                         const VArray<std::string>& TKey, bool solo_con_teclas) {
    std::vector<Fila_Comando> r;
    for (std::int32_t i = 1; i <= Np && i <= TInf.UBound(); ++i) {
        const std::string& n = TInf[i];
        if (n == "1711" || n == "1712" || n == "1713") continue;
        const bool grupo = n.size() >= 3 && n.compare(n.size() - 3, 3, "000") == 0;
        // Group heads must be recognised first: "1000" also has "0" as its fourth character and
        // would be dropped here, as "1010" is.
        if (!grupo && n.size() >= 4 && n[3] == '0') continue;
        // An entry beyond the end of TKey counts as having no key; the bound is tested before the
        // element is read.
        if (solo_con_teclas && !grupo && (i > TKey.UBound() || Trim(TKey[i]).empty())) continue;
        r.push_back({i, grupo});
    }
    return r;
}

Colores Lee_Colores() {
    Colores c{};
    for (std::size_t i = 0; i < c.size(); ++i) {
        const std::string t = R_Lee_un_dato_en_Win("Velmora", "Colores", kClaves_Color[i], kColores_Defecto[i]);
        try {
            // Text that CLng refuses costs only this slot, which takes its default; the other
            // slots are still read.
            c[i] = CLng(t);
        } catch (...) {
            c[i] = kColores_Defecto[i];
        }
    }
    return c;
}

void Graba_Colores(const Colores& c) {
    for (std::size_t i = 0; i < c.size(); ++i) R_Grabar_un_dato_en_Win("Velmora", "Colores", kClaves_Color[i], c[i]);
    R_Grabar_un_dato_en_Win("Velmora", "Colores", "FondoIco", kFondo_Icono);
}

std::string Colores_a_Texto(const Colores& c) {
    std::string s = std::string(kCabecera_Col) + "\r\n";
    // Fondo is written twice, the second time in the sixth place, and Bordes not at all, so a file
    // cannot carry the border colour.
    for (const std::int32_t v : {c[Menu], c[Texto], c[Fondo], c[Señalado], c[Fijado], c[Fondo], c[Pantalla]})
        s += std::to_string(v) + "\r\n";
    return s;
}

void Texto_a_Colores(std::string_view texto, Colores& c) {
    std::vector<std::string> lineas;
    std::size_t p = 0;
    // Accepts CR LF, a lone CR or a lone LF. A blank line counts as a line, but the final line end
    // adds none.
    while (p < texto.size()) {
        std::size_t f = texto.find_first_of("\r\n", p);
        if (f == std::string_view::npos) f = texto.size();
        lineas.emplace_back(texto.substr(p, f - p));
        p = f;
        if (p < texto.size() && texto[p] == '\r') ++p;
        if (p < texto.size() && texto[p] == '\n') ++p;
    }
    if (lineas.empty() || lineas[0] != kCabecera_Col) throw No_Es_Col("cabecera");
    if (lineas.size() < 8) throw VbError(62, "Input past end of file");
    const Hueco destino[7] = {Menu, Texto, Fondo, Señalado, Fijado, Fondo, Pantalla};
    // The values go into a copy, and the caller's scheme is replaced only after the last line has
    // been read.
    Colores r = c;
    for (int i = 0; i < 7; ++i) {
        if (i == 5) continue;  // the bordered icon's fill follows the background
        const double v = S_Val(Trim(lineas[static_cast<std::size_t>(i + 1)]));
        // 16777215 is 0xFFFFFF, the largest 24-bit colour; a larger number keeps the slot just as
        // 0 does.
        if (v > 0 && v <= 16777215) r[destino[i]] = static_cast<std::int32_t>(v);
    }
    c = r;
}

void Exporta_Colores(const std::string& ruta, const Colores& c) { Guarda_Atomico(ruta, {Colores_a_Texto(c)}); }

void Importa_Colores(const std::string& ruta, Colores& c) { Texto_a_Colores(Lee_Fichero_Entero(ruta), c); }

bool Casilla_Fija(int i) { return i == 4 || i == 5 || i == 13 || i == 21 || i == 23; }

std::array<std::int16_t, kCasillas> Lee_Propiedades() {
    std::array<std::int16_t, kCasillas> r{};
    for (int i = 0; i < kCasillas; ++i) {
        const double v = S_Val(R_Lee_un_dato_en_Win("Velmora", "Propiedades rápidas", std::to_string(i), 1));
        // Anything outside 0..2 reads as 1. The fixed boxes are not forced to 2 here, only when
        // written, so an unstored one also reads 1.
        r[static_cast<std::size_t>(i)] = static_cast<std::int16_t>(v >= 0 && v <= 2 ? v : 1);
    }
    return r;
}

// The caller needs the returned state to show what was really stored: box 4 sent as 1 comes back
// as 2.
std::int16_t Graba_Propiedad(int i, std::int16_t estado) {
    if (Casilla_Fija(i)) estado = 2;
    R_Grabar_un_dato_en_Win("Velmora", "Propiedades rápidas", std::to_string(i), estado);
    return estado;
}

}  // namespace vlm::cmd
