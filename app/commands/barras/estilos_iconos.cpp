/*
 * Keeps one table in memory that pairs command numbers with style codes, and moves it to and from
 * a text file. Loading parses the text into a fresh table and copies over just the entries found
 * there; saving turns the whole shared table into text and writes it in one go. Lookups scan from
 * entry 1 and stop at the first match, so setting a style reuses a command's entry before taking a
 * free one. Numbers that cannot be read or do not fit become 0, which is also the mark of a free
 * entry.
 */
#include "app/commands/barras/estilos_iconos.h"

#include <cmath>
#include <filesystem>

#include "app/commands/barras/ficheros_barras.h"
#include "app/commands/menus/tabla_ordenes.h"
#include "common/errores.h"
#include "common/fichero_atomico.h"
#include "common/texto.h"
#include "app/core/servicios/reinicio.h"

std::array<T_Icono_Tipo, Maximo_Estilos + 1> Iconos_Tipo{};

namespace {
// A field read as a decimal number, blanks ignored; empty or not a number: 0.
double campo(std::string_view s) {
    std::string t;
    for (char c : s)
        if (c != ' ' && c != '\t') t += c;
    return t.empty() ? 0 : S_Val(t);
}
std::int32_t a_largo(double v) {
    // The range is tested before the cast, since the rounded value might not fit 32 bits. A
    // command written as 3000000000 becomes 0 here, and Lee_Estilos then skips its line.
    if (!std::isfinite(v) || std::abs(v) > 2147483647.0) return 0;
    return static_cast<std::int32_t>(std::lround(v));
}
std::int16_t a_entero(double v) {
    if (!std::isfinite(v) || v > 32767 || v < -32768) return 0;
    return static_cast<std::int16_t>(std::lround(v));
}
}  // namespace

namespace vlm::barras {

std::array<T_Icono_Tipo, Maximo_Estilos + 1> Lee_Estilos(std::string_view texto) {
    std::array<T_Icono_Tipo, Maximo_Estilos + 1> t{};
    int n = 0;
    for (const std::string& it : vlm::Items_Secuenciales(texto)) {
        // "command blank style": the first run of characters before a blank
        // is the command, the rest the style.
        const std::string s = vlm::Trim(it);
        const std::size_t b = s.find(' ');
        const std::int32_t orden = a_largo(campo(std::string_view(s).substr(0, b)));
        // Tested before the count, so the "0 0" lines of free entries use no place, and the
        // entries come out packed from 1 without gaps. Iconos_Lee relies on that when it stops at
        // the first 0.
        if (orden <= 0) continue;
        if (n == Maximo_Estilos) break;
        ++n;
        t[static_cast<std::size_t>(n)].Orden = orden;
        // Without a blank, b is npos and b + 1 would wrap to 0, reading the command as its own
        // style; hence the separate case. "6005 2" gives command 6005, style 2.
        t[static_cast<std::size_t>(n)].Tipo =
            b == std::string::npos ? std::int16_t{0} : a_entero(campo(std::string_view(s).substr(b + 1)));
    }
    return t;
}

std::string Texto_Estilos(const std::array<T_Icono_Tipo, Maximo_Estilos + 1>& t) {
    std::string r;
    r.reserve(Maximo_Estilos * 8);
    for (int i = 1; i <= Maximo_Estilos; ++i)
        r += std::to_string(t[static_cast<std::size_t>(i)].Orden) + " " +
             std::to_string(t[static_cast<std::size_t>(i)].Tipo) + "\r\n";
    return r;
}

bool Estilo_Pon(std::int32_t orden, std::int16_t tipo) {
    int libre = 0;
    for (int i = 1; i <= Maximo_Estilos; ++i) {
        T_Icono_Tipo& e = Iconos_Tipo[static_cast<std::size_t>(i)];
        // Only the first gap is remembered and the scan goes on, because the command may have its
        // entry further down; filling the gap at once could store it twice.
        if (e.Orden == 0 && libre == 0) libre = i;
        if (orden != 0 && e.Orden == orden) {
            e.Tipo = tipo;
            return true;
        }
    }
    if (libre == 0) return false;
    Iconos_Tipo[static_cast<std::size_t>(libre)] = {orden, tipo};
    return true;
}

void Estilos_Reinicia() { Iconos_Tipo.fill({}); }

namespace {
// The constant exists for its initialiser, which registers the reset during static initialisation.
const bool reinicio_registrado = vlm::Reinicio_Registra(&Estilos_Reinicia);
}  // namespace

}  // namespace vlm::barras

void Iconos_Lee() {
    const std::string f = vlm::barras::Fichero_Lectura(Fichero_Estilos);
    if (!std::filesystem::is_regular_file(f)) return;
    const auto leida = vlm::barras::Lee_Estilos(vlm::Lee_Fichero_Entero(f));
    // Entries after the last one read keep what they held.
    for (int i = 1; i <= Maximo_Estilos && leida[static_cast<std::size_t>(i)].Orden > 0; ++i)
        Iconos_Tipo[static_cast<std::size_t>(i)] = leida[static_cast<std::size_t>(i)];
}

bool Iconos_Guarda() {
    bool ok = false;
    vlm::Atrapa("Iconos_Guarda - Error nº ", [&] {
        vlm::Guarda_Atomico(vlm::barras::Fichero_Usuario(Fichero_Estilos), {vlm::barras::Texto_Estilos(Iconos_Tipo)});
        ok = true;
    }, vlm::informe_errores);
    return ok;
}

std::int16_t Ico_Tipo(const std::string& orden) {
    return vlm::Atrapa("Ico_Tipo - Error nº ", std::int16_t{0}, [&] {
        const std::int32_t v = a_largo(S_Val(orden));
        for (int i = 1; i <= Maximo_Estilos; ++i)
            if (Iconos_Tipo[static_cast<std::size_t>(i)].Orden == v) return Iconos_Tipo[static_cast<std::size_t>(i)].Tipo;
        return std::int16_t{0};
    }, vlm::informe_errores);
}

std::string Orden_Etiqueta(const std::string& orden) {
    const std::int32_t v = a_largo(S_Val(orden));
    for (std::int32_t i = 1; i <= NEtiquetas && i < static_cast<std::int32_t>(Etiquetas.size()); ++i)
        if (Etiquetas[static_cast<std::size_t>(i)].Numero == v) return vlm::Trim(Etiquetas[static_cast<std::size_t>(i)].Texto);
    return {};
}
