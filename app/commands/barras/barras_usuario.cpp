/*
 * Turns a bar's list of entry texts into placed buttons. Llena_Vertical and Llena_Horizontal clear
 * the bar's flag in the command table, look each entry up there, set the flag and hand the table
 * entry to a small layout struct, which places a button relative to the one before it. The buttons
 * are reached only through the Botones interface, so no widget code is needed here. The flags left
 * in Etiquetas are what Icono_En_Barra_H and Icono_En_Barra_V read afterwards, so their answers
 * hold for the last filling.
 */
#include "app/commands/barras/barras_usuario.h"

#include <cmath>

#include "app/commands/barras/estilos_iconos.h"
#include "app/commands/menus/tabla_ordenes.h"
#include "common/errores.h"
#include "common/texto.h"

// Cuenta_Columnas returns its count without storing it here, and Llena_Horizontal does not write
// it either.
std::int32_t Columnas_Barra_H = 0;

namespace {
// The first character is skipped whatever it is and reading stops at the first non-digit, so
// "M1871x" gives 1871. A result of 0 means that there is no usable number.
std::int32_t numero_de_clave(const std::string& clave) {
    if (clave.size() < 2) return 0;
    // The leading digits after the letter.
    std::int64_t n = 0;
    for (std::size_t i = 1; i < clave.size() && clave[i] >= '0' && clave[i] <= '9'; ++i) {
        n = n * 10 + (clave[i] - '0');
        // Tested after each digit, so the 64-bit sum cannot overflow however long the key is.
        if (n > 2147483647) return 0;
    }
    return static_cast<std::int32_t>(n);
}

std::int16_t en_barra(const std::string& clave, VBool T_Etiqueta::*bandera) {
    const std::int32_t n = numero_de_clave(clave);
    if (n == 0) return 0;
    for (std::int32_t i = 1; i <= NEtiquetas && i < static_cast<std::int32_t>(Etiquetas.size()); ++i) {
        const T_Etiqueta& e = Etiquetas[static_cast<std::size_t>(i)];
        // The flag is part of the match: when several entries share a number, one with the flag
        // set is enough. -1 is the Basic True.
        if (e.Numero == n && e.*bandera == VTrue) return -1;
    }
    return 0;
}

// Only the fourth character counts: "1000" is a separator, "1871" is not, and a text shorter than
// four characters never is.
bool es_separador(const std::string& e) { return e.size() >= 4 && e[3] == '0'; }

void limpia(VBool T_Etiqueta::*bandera) {
    for (auto& e : Etiquetas) e.*bandera = VFalse;
}

// First command-table entry from `desde` whose number is `n`; 0 when none.
std::int32_t busca(std::int32_t n, std::int32_t desde) {
    // Index 0 is never searched, which leaves 0 free to mean "not found". The second limit
    // protects against a count larger than the table itself.
    for (std::int32_t i = std::max(1, desde); i <= NEtiquetas && i < static_cast<std::int32_t>(Etiquetas.size()); ++i)
        if (Etiquetas[static_cast<std::size_t>(i)].Numero == n) return i;
    return 0;
}

// The entry as a command number: the whole text must be a number.
std::int32_t numero_entrada(const std::string& e) {
    const double v = vlm::CDbl(e);
    // The range is tested before the conversion to 32 bits, which could not hold a larger value.
    if (!std::isfinite(v) || std::abs(v) > 2147483647.0) throw vlm::VbError(6, "Overflow");
    return static_cast<std::int32_t>(std::lround(v));
}

// k is the last button placed and segunda says that the next icon goes in the right-hand column of
// the same row.
struct Vertical {
    vlm::barras::Botones& b;
    int k = 0;
    bool segunda = false;

    void icono(const T_Etiqueta& e) {
        ++k;
        if (k == 1) {
            b.Pon_Left(0, 10);
            // The first row hangs from the template: with a template 360 high, -350 + 360 puts it
            // at 10.
            b.Pon_Rur(0, -350);
        }
        b.Crea(k);
        b.Prop(k, 50, std::to_string(e.Numero), e.Texto, true, e.Imagen);
        // With buttons 360 square the first icon is at Left 10, Rur 10, the second at Left 380,
        // Rur 10, and the third at Left 10, Rur 370.
        if (!segunda) {
            b.Pon_Left(k, 10);
            b.Pon_Rur(k, b.Rur(k - 1) + b.Height(k - 1));
            segunda = true;
        } else {
            b.Pon_Left(k, b.Width(k - 1) + 20);
            b.Pon_Rur(k, b.Rur(k - 1));
            segunda = false;
        }
        b.Pon_Visible(k, true);
    }
    void separador() {
        // A separator at the start of the bar or right after another one is dropped.
        if (k == 0 || b.Tipo(k) == 6) return;
        ++k;
        b.Crea(k);
        b.Pon_Visible(k, true);
        b.Prop(k, 6, "1000", "", true, "");
        b.Pon_Left(k, 10);
        b.Pon_Rur(k, b.Rur(k - 1) + b.Height(k - 1));
        // The next icon starts a new row, even when the row above the line holds a single icon.
        segunda = false;
    }
};

// x is the left edge of the column being filled, r the next row in it (0 to 2) and w the widest
// button seen so far.
struct Horizontal {
    vlm::barras::Botones& b;
    int k = 0, x = 0, r = 0, w = 0;

    void icono(const T_Etiqueta& e) {
        ++k;
        b.Crea(k);
        const std::string n = std::to_string(e.Numero);
        b.Prop(k, 71, n, Orden_Etiqueta(n), true, e.Imagen);
        // The three rows stand at 30, 390 and 750.
        b.Pon_Rur(k, 30 + 360 * r);
        b.Pon_Left(k, x);
        b.Pon_Infomacion(k, n);
        b.Pon_Visible(k, true);
        ++r;
        if (b.Width(k) > w) w = b.Width(k);
        // After the third icon the next column starts beyond the widest button, so a long caption
        // in an upper row is not overlapped.
        if (r > 2) {
            x = b.Left(k) + w;
            r = 0;
            w = 0;
        }
    }
    void separador() {
        if (k == 0 || b.Tipo(k) == 5) return;
        ++k;
        b.Crea(k);
        b.Prop(k, 5, "S", "", true, "");
        b.Pon_Rur(k, 0);
        b.Pon_Left(k, b.Left(k - 1) + b.Width(k - 1));
        b.Pon_Visible(k, true);
        // The separator closes the column even when it has fewer than three icons; the next icon
        // goes to row 0 on its right.
        x = b.Left(k) + b.Width(k);
        r = 0;
    }
};
}  // namespace

std::int16_t Icono_En_Barra_H(const std::string& clave) { return en_barra(clave, &T_Etiqueta::EnBarraH); }
std::int16_t Icono_En_Barra_V(const std::string& clave) { return en_barra(clave, &T_Etiqueta::EnBarraV); }

namespace vlm::barras {

// A column counts when it reaches three icons or when a separator cuts it short. "1871", "1872",
// "1000", "1873", "1874", "1875" gives 2: one at the separator, one at the third icon after it. An
// unfinished last column is not counted.
std::int32_t Cuenta_Columnas(const std::vector<std::string>& entradas) {
    std::int32_t cols = 0, c = 0;
    const std::size_t n = entradas.size();
    for (std::size_t j = 0; j < n; ++j) {
        if (es_separador(entradas[j])) {
            // j is 0-based: "j lower than the count" holds for every entry
            // but the last.
            if (c != 0 && j + 1 < n) ++cols;
            c = 0;
        } else if (++c == 3) {
            ++cols;
            c = 0;
        }
    }
    return cols;
}

void Llena_Vertical(Botones& b, const std::vector<std::string>& entradas, bool desde_arbol) {
    limpia(&T_Etiqueta::EnBarraV);
    if (desde_arbol) {
        b.Pon_Rur(0, -350);
        b.Pon_Visible(0, false);
        b.Destruye();
    } else {
        // Buttons of the earlier filling are hidden and reused, so those beyond the new count stay
        // out of sight.
        b.Oculta_Todos();
        b.Pon_Rur(0, -350);
    }
    Vertical v{b};
    std::int32_t desde = 1;
    for (const std::string& e : entradas) {
        if (!desde_arbol) {
            if (es_separador(e)) {
                v.separador();
                continue;
            }
            for (std::int32_t i = 1; i <= NEtiquetas && i < static_cast<std::int32_t>(Etiquetas.size()); ++i) {
                T_Etiqueta& t = Etiquetas[static_cast<std::size_t>(i)];
                // Compared as text, so an entry with leading zeros or blanks matches nothing and
                // is passed over without an error.
                if (std::to_string(t.Numero) == e) {
                    t.EnBarraV = VTrue;
                    v.icono(t);
                    break;
                }
            }
            continue;
        }
        // Searching from desde lets entries that share a number be taken in turn, and requires the
        // list to follow the table's order.
        const std::int32_t i = busca(static_cast<std::int32_t>(std::lround(S_Val(e))), desde);
        if (i == 0) continue;
        T_Etiqueta& t = Etiquetas[static_cast<std::size_t>(i)];
        t.EnBarraV = VTrue;
        // From the tree a separator must also be found in the table, and its entry is flagged. It
        // leaves desde alone, so the next search starts from the same place.
        if (es_separador(e)) v.separador();
        else {
            v.icono(t);
            desde = i + 1;
        }
    }
}

void Llena_Horizontal(Botones& b, const std::vector<std::string>& entradas, bool desde_arbol) {
    limpia(&T_Etiqueta::EnBarraH);
    Horizontal h{b};
    if (desde_arbol) {
        b.Pon_Rur(0, -360);
        b.Pon_Visible(0, false);
        b.Destruye();
        h.x = 10;
    } else {
        b.Oculta_Todos();
    }
    std::int32_t desde = 1;
    for (const std::string& e : entradas) {
        if (!desde_arbol) {
            if (es_separador(e)) {
                h.separador();
                continue;
            }
            // The search starts from the top for each entry, so a command listed twice gets two
            // buttons.
            const std::int32_t i = busca(numero_entrada(e), 1);
            if (i == 0) continue;
            Etiquetas[static_cast<std::size_t>(i)].EnBarraH = VTrue;
            h.icono(Etiquetas[static_cast<std::size_t>(i)]);
            continue;
        }
        const std::int32_t i = busca(static_cast<std::int32_t>(std::lround(S_Val(e))), desde);
        if (i == 0) continue;
        T_Etiqueta& t = Etiquetas[static_cast<std::size_t>(i)];
        t.EnBarraH = VTrue;
        // Here separators move the search on too: one found at index 5 makes the next search start
        // at 6.
        desde = i + 1;
        if (es_separador(e)) h.separador();
        else h.icono(t);
    }
}

}  // namespace vlm::barras
