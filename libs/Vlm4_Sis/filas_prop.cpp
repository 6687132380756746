/*
 * Works on the rows of the property lists and on the values exchanged with them. The variant
 * helpers pick the conversion by the type held, while the row helpers keep list choices numbered
 * from 1 and NItems in step with Items. Defaults are only noted by defecto_item and defecto_texto;
 * prepara_filas_al_cargar later turns them into the chosen item, so it must run after the choices
 * and defaults are set.
 */
#include "libs/Vlm4_Sis/filas_prop.h"

#include <stdexcept>

#include "common/texto.h"

namespace vlm {

std::string texto_de_variante(const Variante& v) {
    struct V {
        std::string operator()(std::monostate) const { return {}; }
        std::string operator()(const std::string& s) const { return s; }
        std::string operator()(double d) const { return texto_de(d); }
        std::string operator()(std::int32_t i) const { return texto_de(static_cast<long long>(i)); }
        std::string operator()(std::int16_t i) const { return texto_de(static_cast<long long>(i)); }
        // A separate overload for bool keeps truth values from being written as integers.
        std::string operator()(bool b) const { return texto_de(b); }
    };
    return std::visit(V{}, v);
}

double numero_de_variante(const Variante& v) {
    struct V {
        double operator()(std::monostate) const { return 0; }
        double operator()(const std::string& s) const { return S_Val(s); }
        double operator()(double d) const { return d; }
        double operator()(std::int32_t i) const { return i; }
        double operator()(std::int16_t i) const { return i; }
        double operator()(bool b) const { return b ? -1 : 0; }
    };
    return std::visit(V{}, v);
}

// Goes by the type held: the text "5" and a truth value both give false, although
// numero_de_variante can read them.
bool es_numero(const Variante& v) {
    return std::holds_alternative<double>(v) || std::holds_alternative<std::int32_t>(v) ||
           std::holds_alternative<std::int16_t>(v);
}

void prepara_filas_al_cargar(Filas_Prop& filas, std::int32_t nfilas) {
    for (std::int32_t i = 1; i <= nfilas && i <= filas.UBound(); ++i) {
        T_FilaProp& f = filas[static_cast<std::size_t>(i)];
        if (f.Tipo != p3_ListaPs && f.Tipo != p8_ListaTx) continue;
        // Only a default within 1..NItems is taken: 3 with two choices leaves ItemElegido
        // unchanged.
        if (f.ItemDefecto - 1 >= 0 && f.ItemDefecto - 1 <= f.NItems - 1) f.ItemElegido = f.ItemDefecto;
    }
}

T_FilaProp& fila_prop(Filas_Prop& filas, std::int32_t nfilas, std::int32_t n) {
    // Both limits are checked, so an nfilas larger than the array throws instead of reading past
    // its end.
    if (nfilas <= 0 || n < 0 || n > nfilas || n > filas.UBound()) throw std::out_of_range("Subscript out of range");
    return filas[static_cast<std::size_t>(n)];
}

// With NItems 2 the array is set to 0..2, the new value lands at 3 and NItems follows. The first
// choice lands at 1.
void anade_item(T_FilaProp& f, const std::string& valor) {
    f.Items.ReDimPreserve(f.NItems);  // element 0 stays empty
    f.Items.push_back(valor);
    f.NItems += 1;
}

void defecto_item(T_FilaProp& f, std::int32_t item) { f.ItemDefecto = item == 0 ? 1 : item; }

// The search stops at the first match, so among equal texts the lowest number wins.
void defecto_texto(T_FilaProp& f, const std::string& texto) {
    std::int32_t pos = 1;
    for (std::int32_t i = 1; i <= f.NItems && i <= f.Items.UBound(); ++i)
        if (f.Items[static_cast<std::size_t>(i)] == texto) {
            pos = i;
            break;
        }
    f.ItemDefecto = pos;
}

// Point 12 of drawing 3 gives "12", six spaces and "D3"; a number longer than 8 characters is not
// cut.
std::string texto_de_captura(std::int32_t punto, std::int16_t ndib) {
    std::string s = texto_de(static_cast<long long>(punto));
    if (ndib <= 1) return s;
    if (s.size() < 8) s.append(8 - s.size(), ' ');
    s += 'D';
    s += texto_de(static_cast<long long>(ndib));
    return s;
}

}  // namespace vlm
