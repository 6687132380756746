/*
 * Puts cell texts into their column's stored form, packs each row into one string, and exchanges
 * cells as tab-separated text or table-file bytes. Text comes in through Pega_TSV or
 * Lee_Bytes_Tabla and ends in Celdas::pon; it goes out through Bloque_TSV or Bytes_Tabla, which
 * read it with Celdas::texto. Both ways in check before touching the caller's cells: the paste
 * with a first pass over the text, the file by filling a second Celdas that replaces the old at
 * the end. Colours sit in a map keyed by row and column, so moving or dropping rows must update it
 * too.
 */
#include "libs/Vlm4_Tabla/tabla_datos.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "common/errores.h"
#include "common/numero_escrito.h"
#include "common/texto.h"
#include "types/persist.h"

namespace vlm::tabla {

namespace {

bool es_digito(char c) { return c >= '0' && c <= '9'; }

// A number written with "." and no needless zeros (15 significant digits):
// the plain text the grid stores for a whole-kind cell.
std::string texto_numero(double v) { return vlm::texto_de(v); }

}  // namespace

std::string Formatea_Numero(std::string_view t, int d) {
    if (d <= 0) return std::string(t);
    if (vlm::Trim(t).empty()) return {};
    if (d > 15) d = 15;
    std::string s(t);
    s = Coma_a_Punto(std::move(s));
    const double v = S_Val(s);
    // An infinity or NaN leaves the cell empty, as a blank text does.
    if (!std::isfinite(v)) return {};
    // Rounded on the number's 15 significant digits, halves away from zero,
    // as the system's number formats round (1.2345 -> 1.235).
    return S_FM0(v, d);
}

std::string Punto_a_Coma(std::string t) {
    if (auto p = t.find('.'); p != std::string::npos) t[p] = ',';
    return t;
}

std::string Coma_a_Punto(std::string t) {
    if (auto p = t.find(','); p != std::string::npos) t[p] = '.';
    return t;
}

namespace {

// Already in the form the column writes: "-"? whole part without leading
// zeros, and "." with exactly d decimals (none for d = 0). Formats applied
// again after a paste or a format change then cost a scan.
bool ya_normalizado(std::string_view t, int d) {
    std::size_t i = 0;
    if (i < t.size() && t[i] == '-') ++i;
    const std::size_t ini = i;
    while (i < t.size() && es_digito(t[i])) ++i;
    const std::size_t enteros = i - ini;
    // "007" fails here and "0" passes; an empty text fails too and is left to Normaliza's own
    // empty case. Beyond 15 digits the text has to go through the number to be cut to its
    // significant digits.
    if (enteros == 0 || enteros > 15 || (enteros > 1 && t[ini] == '0')) return false;
    // A whole "-0" is sent on to be rewritten, unlike the "-0.000" accepted below.
    if (d <= 0) return i == t.size() && !(ini == 1 && enteros == 1 && t[ini] == '0');
    if (i >= t.size() || t[i] != '.') return false;
    ++i;
    std::size_t dec = 0;
    while (i < t.size() && es_digito(t[i])) ++i, ++dec;
    // "-0.000" is what rounding a tiny negative gives; keep it as it is.
    return i == t.size() && dec == static_cast<std::size_t>(d) && enteros + dec <= 15;
}

}  // namespace

std::string Normaliza(std::string_view t, const T_FormatoCol& f) {
    // The cap of 15 matches the one in Formatea_Numero; with another limit here, a column of more
    // decimals would be rewritten on each pass. For d = 2, "12.50" returns at once and "12.5" goes
    // on to become "12.50".
    if (es_numerica(f.Formato) && ya_normalizado(t, es_real(f.Formato) ? std::min<int>(f.Decimales, 15) : 0))
        return std::string(t);
    switch (f.Formato) {
        case 0:
        case 1:
            if (t.empty()) return {};
            return texto_numero(S_Val(t));
        case 2:
        case 3:
            if (t.empty()) return {};
            // No decimals set means no rounding, so "3.14" stays "3.14" in such a column.
            if (f.Decimales <= 0) return texto_numero(S_Val(t));
            return Formatea_Numero(texto_numero(S_Val(t)), f.Decimales);
        default:
            return std::string(t);
    }
}

std::string Incrementa_Texto(std::string_view t0) {
    std::string t = vlm::Trim(t0);
    std::size_t i = t.size();
    while (i > 0 && es_digito(t[i - 1])) --i;
    // The digits are copied out before t is cut down to its prefix. "P099" gives "P" and "099",
    // then "99", then "00" with k at -1, then "100": the result is "P100".
    std::string cifras = t.substr(i);
    t.resize(i);
    // Leading zeros are lost, as a number's text drops them.
    std::size_t z = 0;
    while (z + 1 < cifras.size() && cifras[z] == '0') ++z;
    cifras.erase(0, z);
    if (cifras.empty()) cifras = "0";
    // Adds one to the decimal string.
    int k = static_cast<int>(cifras.size()) - 1;
    while (k >= 0 && cifras[static_cast<std::size_t>(k)] == '9') cifras[static_cast<std::size_t>(k--)] = '0';
    // k below 0 means every digit was a 9 and has become 0, so the number grows by one digit.
    if (k < 0) cifras.insert(cifras.begin(), '1');
    else ++cifras[static_cast<std::size_t>(k)];
    return t + cifras;
}

std::string Incremento_Fila(std::string_view s, std::int64_t i) {
    std::size_t k = s.size();
    while (k > 0 && es_digito(s[k - 1])) --k;
    std::string prefijo(s.substr(0, k));
    std::string_view n = s.substr(k);
    // Without digits the count starts at 1: "AB" with i = 3 gives "AB4".
    if (n.empty()) return prefijo + std::to_string(i + 1);
    // The number's value plus i, as a whole number without leading zeros.
    std::string cifras(n);
    std::size_t z = 0;
    while (z + 1 < cifras.size() && cifras[z] == '0') ++z;
    cifras.erase(0, z);
    // Adding one i times keeps long runs of digits out of any integer type; the cost grows with i.
    // An i of 0 only drops the leading zeros: "P007" gives "P7".
    for (std::int64_t j = 0; j < i; ++j) cifras = Incrementa_Texto(cifras);
    return prefijo + cifras;
}

std::string Numero_Fila(std::int64_t i) { return " " + std::to_string(i); }

double Valor_Celda(std::string_view t, double guardado, int d) {
    // The comparison is by text: with 1.23456 and d = 2, a cell showing "1.23" gives back 1.23456,
    // even if the user typed that same text again.
    return t == S_FM0(guardado, d) ? guardado : S_Val(t);
}

// ---- Celdas ---------------------------------------------------------------

void Celdas::pon_largo(std::string& s, std::size_t n) {
    // Runs at least once, so length 0 is written as a single zero byte; redimensiona and
    // inserta_filas rely on that to make empty cells. Length 300 becomes the bytes AC 02: 300 = 2
    // * 128 + 44, low part first.
    do {
        unsigned char b = n & 0x7F;
        n >>= 7;
        if (n) b |= 0x80;
        s += static_cast<char>(b);
    } while (n);
}

std::pair<std::size_t, std::size_t> Celdas::tramo(const std::string& s, std::int32_t c) const {
    std::size_t p = 0;
    // lee_largo moves p past the length bytes before the sum is made, since the right side of +=
    // is evaluated first. For the cells "AB", "", "C" the row is 02 A B 00 01 C, and c = 2 gives
    // {4, 6}. c must be a column the row has.
    for (std::int32_t k = 0; k < c; ++k) p += lee_largo(s, p);
    const std::size_t ini = p;
    p += lee_largo(s, p);
    return {ini, p};
}

std::string_view Celdas::texto(std::int32_t r, std::int32_t c) const {
    const std::string& s = filas_[static_cast<std::size_t>(r)];
    std::size_t p = 0;
    for (std::int32_t k = 0; k < c; ++k) p += lee_largo(s, p);
    const std::size_t n = lee_largo(s, p);
    return std::string_view(s).substr(p, n);
}

void Celdas::pon(std::int32_t r, std::int32_t c, std::string_view t) {
    std::string& s = filas_[static_cast<std::size_t>(r)];
    const auto [ini, fin] = tramo(s, c);
    // Length and bytes are replaced together because the length itself may change size, from one
    // byte at 127 to two at 128. Building them apart also lets t be a view into this same row.
    std::string nuevo;
    pon_largo(nuevo, t.size());
    nuevo += t;
    s.replace(ini, fin - ini, nuevo);
}

void Celdas::redimensiona(std::int32_t filas, std::int32_t columnas) {
    filas = std::max<std::int32_t>(filas, 0);
    columnas = std::max<std::int32_t>(columnas, 0);
    // Kept because cols_ and filas_ change below, before the colours are checked.
    const std::int32_t viejas_filas = this->filas(), viejas_cols = cols_;
    if (columnas != cols_) {
        for (std::string& s : filas_) {
            if (columnas < cols_) {
                // Cuts where the first dropped cell's length begins, so the kept cells stay whole.
                s.resize(tramo(s, columnas).first);
            } else {
                // One zero byte is one empty cell, so each added column costs one byte per row.
                s.append(static_cast<std::size_t>(columnas - cols_), '\0');
            }
            s.shrink_to_fit();
        }
        cols_ = columnas;
    }
    // Must come after cols_ is set: added rows are built with the new number of columns.
    filas_.resize(static_cast<std::size_t>(filas), std::string(static_cast<std::size_t>(cols_), '\0'));
    // Only shrinking can leave colours outside the grid. Left there, they would show up again on
    // new cells if the grid grew later.
    if ((filas < viejas_filas || columnas < viejas_cols) && !estilos_.empty()) {
        for (auto it = estilos_.begin(); it != estilos_.end();) {
            // Undoes clave, which is r * 64 + c; row and column come back right only for columns
            // below 64.
            if (it->first / 64 >= filas || it->first % 64 >= columnas) it = estilos_.erase(it);
            else ++it;
        }
    }
}

Estilo_Celda Celdas::estilo(std::int32_t r, std::int32_t c) const {
    auto it = estilos_.find(clave(r, c));
    return it == estilos_.end() ? Estilo_Celda{} : it->second;
}

void Celdas::pon_texto_color(std::int32_t r, std::int32_t c, std::int32_t color) {
    if (!dentro(r, c)) return;
    auto& e = estilos_[clave(r, c)];
    e.texto = color;
    // An entry with both colours at -1 is removed, so the map holds just the cells that differ
    // from the grid's own colours.
    if (e == Estilo_Celda{}) estilos_.erase(clave(r, c));
}

void Celdas::pon_fondo(std::int32_t r, std::int32_t c, std::int32_t color) {
    if (!dentro(r, c)) return;
    auto& e = estilos_[clave(r, c)];
    e.fondo = color;
    if (e == Estilo_Celda{}) estilos_.erase(clave(r, c));
}

void Celdas::inserta_filas(std::int32_t en, std::int32_t n) {
    if (n <= 0) return;
    en = std::clamp<std::int32_t>(en, 0, filas());
    filas_.insert(filas_.begin() + en, static_cast<std::size_t>(n), std::string(static_cast<std::size_t>(cols_), '\0'));
    if (!estilos_.empty()) {
        // Moved rows change their keys, and rewriting them in place could hit a key not yet moved.
        // Inserting 2 rows at 3 takes the colour of row 3, column 4 from key 196 to 324.
        std::unordered_map<std::int64_t, Estilo_Celda> m;
        for (auto& [k, e] : estilos_) {
            const std::int64_t r = k / 64, c = k % 64;
            m[clave(r >= en ? r + n : r, c)] = e;
        }
        estilos_ = std::move(m);
    }
}

std::int32_t Celdas::elimina_filas_si(const std::function<bool(std::int32_t)>& quita) {
    // One compacting pass: each kept row moves once, whatever is removed.
    const std::int32_t total = filas();
    // The new number of each old row, -1 for a removed one. Removing row 2 of 0 to 4 gives 0, 1,
    // -1, 2, 3.
    std::vector<std::int32_t> nuevo(static_cast<std::size_t>(total), -1);
    std::int32_t w = 0;
    for (std::int32_t r = 0; r < total; ++r) {
        // Row 0, the heading, stays without asking. quita(r) runs while row r is still in its old
        // place, so it may read that row, but lower rows may already have moved.
        if (r >= 1 && quita(r)) continue;
        if (w != r) filas_[static_cast<std::size_t>(w)] = std::move(filas_[static_cast<std::size_t>(r)]);
        nuevo[static_cast<std::size_t>(r)] = w++;
    }
    const std::int32_t quitadas = total - w;
    filas_.resize(static_cast<std::size_t>(w));
    if (quitadas && !estilos_.empty()) {
        std::unordered_map<std::int64_t, Estilo_Celda> m;
        for (auto& [k, e] : estilos_) {
            const std::int64_t r = k / 64, c = k % 64;
            if (r < static_cast<std::int64_t>(nuevo.size()) && nuevo[static_cast<std::size_t>(r)] >= 0)
                m[clave(nuevo[static_cast<std::size_t>(r)], c)] = e;
        }
        estilos_ = std::move(m);
    }
    return quitadas;
}

void Celdas::elimina_filas(std::int32_t desde, std::int32_t hasta) {
    desde = std::max<std::int32_t>(desde, 1);
    // With only the heading row left this gives 0, below desde, and nothing is removed. The row
    // numbers in column 0 are not renewed here; numera does that.
    hasta = std::min<std::int32_t>(hasta, filas() - 1);
    if (hasta < desde) return;
    elimina_filas_si([&](std::int32_t r) { return r >= desde && r <= hasta; });
}

void Celdas::numera() {
    if (cols_ == 0) return;
    for (std::int32_t r = 1; r < filas(); ++r) {
        const std::string n = Numero_Fila(r);
        // Rows whose number is already right are not rewritten.
        if (texto(r, 0) != n) pon(r, 0, n);
    }
}

bool Celdas::fila_vacia(std::int32_t r) const {
    bool vacia = true;
    recorre_fila(r, [&](std::int32_t c, std::string_view s) {
        // recorre_fila cannot be stopped, so after the first filled cell the remaining calls
        // return at once. Only the space counts as blank; a tab fills the row.
        if (c == 0 || !vacia) return;
        for (char ch : s)
            if (ch != ' ') {
                vacia = false;
                return;
            }
    });
    return vacia;
}

// ---- Tab-separated blocks -------------------------------------------------

std::string Bloque_TSV(const Celdas& t, std::int32_t r1, std::int32_t r2, std::int32_t c1, std::int32_t c2,
                       bool decimal_coma, const T_FormatoCol* formatos) {
    if (r1 > r2) std::swap(r1, r2);
    if (c1 > c2) std::swap(c1, c2);
    // Clamped after the swap, so a block given from its far corner works too; one wholly outside
    // the grid gives an empty text.
    r1 = std::max(r1, 0);
    c1 = std::max(c1, 0);
    r2 = std::min(r2, t.filas() - 1);
    c2 = std::min(c2, t.columnas() - 1);
    std::string s;
    if (r2 < r1 || c2 < c1) return s;
    std::size_t total = 0;
    for (std::int32_t r = r1; r <= r2; ++r)
        for (std::int32_t c = c1; c <= c2; ++c) total += t.texto(r, c).size() + 1;
    // One byte per cell for its tab or the CR, and one per row for the LF: three cells need 2 tabs
    // and 2 line-end bytes, 3 + 1.
    s.reserve(total + static_cast<std::size_t>(r2 - r1 + 1));
    for (std::int32_t r = r1; r <= r2; ++r) {
        for (std::int32_t c = c1; c <= c2; ++c) {
            const std::string_view x = t.texto(r, c);
            // The heading row and the row numbers keep their points, whatever the column's format.
            const bool numerica = r >= 1 && c >= 1 && c < kColumnas && formatos && es_numerica(formatos[c].Formato);
            const std::size_t p = (decimal_coma && numerica) ? x.find('.') : std::string::npos;
            if (p == std::string::npos) {
                s += x;
            } else {
                s.append(x, 0, p);
                s += ',';
                s.append(x, p + 1, std::string::npos);
            }
            if (c < c2) s += '\t';
        }
        s += "\r\n";
    }
    return s;
}

Medida_TSV Mide_TSV(std::string_view texto) {
    Medida_TSV m;
    Recorre_TSV(texto, [&](std::int64_t l, std::int64_t k, std::string&) {
        // Lines and fields count from 0. A blank line still reports one empty field, so it counts
        // as a line of width 1.
        m.lineas = l + 1;
        m.ancho = std::max(m.ancho, k + 1);
    });
    return m;
}

Bloque_Pegado Lee_TSV(std::string_view texto) {
    Bloque_Pegado b;
    Recorre_TSV(texto, [&](std::int64_t l, std::int64_t, std::string& f) {
        // Each line reports at least one field, in order, so adding one line at a time is enough
        // and the last one is line l.
        if (static_cast<std::int64_t>(b.lineas.size()) <= l) b.lineas.emplace_back();
        b.lineas.back().push_back(std::move(f));
    });
    return b;
}

bool Lee_Numero_Celda(std::string& texto, const T_FormatoCol& f, std::string& aviso) {
    const auto n = vlm::Numero_Escrito(texto);
    if (!n) {
        aviso = "no es un número";
        return false;
    }
    // A real column with no decimals set also takes whole numbers only.
    const bool entero = !es_real(f.Formato) || f.Decimales <= 0;
    if (entero && !vlm::Es_Entero(*n)) {
        aviso = "no es un número entero";
        return false;
    }
    // Not padded to the column's decimals: 1.5 is stored as "1.5" even with two decimals set;
    // Normaliza does the padding.
    texto = vlm::texto_de(*n);
    return true;
}

std::string Aviso_Celda(std::string_view texto, std::int64_t fila, std::string_view columna, std::string_view aviso) {
    std::string t = "el valor < " + std::string(texto) + " > de la fila " + std::to_string(fila);
    const std::string nombre = vlm::Trim(columna);
    if (!nombre.empty()) t += ", columna < " + nombre + " >";
    return t + " " + std::string(aviso) + ".";
}

std::int32_t Pega_TSV(Celdas& t, std::string_view texto, std::int32_t r0, std::int32_t c0, bool /*decimal_coma*/,
                      const T_FormatoCol* formatos) {
    if (r0 < 1) r0 = 1;
    if (c0 < 1) c0 = 1;
    const Medida_TSV m = Mide_TSV(texto);
    // A numeric field is read whole or the block is refused before any cell
    // changes: never a prefix of what the user copied.
    auto numerica = [&](std::int64_t c) -> const T_FormatoCol* {
        // A null result means the field goes unchecked: its column is beyond the grid, has no
        // format, is locked or is not numeric. Text over a locked column therefore does not refuse
        // the block.
        if (c >= t.columnas() || !formatos || c >= kColumnas) return nullptr;
        const T_FormatoCol* fm = &formatos[c];
        return fm->Bloquea != Verdadero && es_numerica(fm->Formato) ? fm : nullptr;
    };
    Recorre_TSV(texto, [&](std::int64_t l, std::int64_t k, std::string& f) {
        const std::int64_t c = static_cast<std::int64_t>(c0) + k;
        const T_FormatoCol* fm = numerica(c);
        if (!fm || f.empty()) return;
        // Read on a copy, because the refusal has to quote the text as it was pasted.
        std::string aviso, v = f;
        if (!Lee_Numero_Celda(v, *fm, aviso)) {
            const std::string columna = c < t.columnas() && t.filas() > 0 ? std::string(t.texto(0, static_cast<std::int32_t>(c))) : "";
            throw vlm::VbError(13, "No se puede pegar: " + Aviso_Celda(f, r0 + l, columna, aviso));
        }
    });
    // Rows count from 0, so four lines from row 3 need 7 rows; a grid of 5 gets 2 more. Summed in
    // 64 bits so that the limit below can be tested.
    const std::int64_t necesarias = static_cast<std::int64_t>(r0) + m.lineas;
    std::int32_t añadidas = 0;
    if (necesarias > t.filas()) {
        if (necesarias > INT32_MAX) throw vlm::VbError(6, "Overflow");
        const std::int32_t antes = t.filas();
        t.pon_filas(static_cast<std::int32_t>(necesarias));
        añadidas = t.filas() - antes;
        t.numera();
    }
    std::int64_t ultima = -1;
    Recorre_TSV(texto, [&](std::int64_t l, std::int64_t k, std::string& f) {
        if (l != ultima) {
            // A row is compacted once, when the text moves on to the next line, and not after each
            // cell; the last row is done after the loop.
            if (ultima >= 0) t.compacta_fila(r0 + static_cast<std::int32_t>(ultima));
            ultima = l;
        }
        const std::int64_t c = static_cast<std::int64_t>(c0) + k;
        if (c >= t.columnas()) return;
        const T_FormatoCol* fm = (formatos && c < kColumnas) ? &formatos[c] : nullptr;
        if (fm && fm->Bloquea == Verdadero) return;
        if (fm && es_numerica(fm->Formato) && !f.empty()) {
            std::string aviso;
            // The result can be ignored: the first pass has already accepted this same field. An
            // empty field skips this and clears its cell.
            Lee_Numero_Celda(f, *fm, aviso);
        }
        t.pon(r0 + static_cast<std::int32_t>(l), static_cast<std::int32_t>(c), std::move(f));
    });
    if (ultima >= 0) t.compacta_fila(r0 + static_cast<std::int32_t>(ultima));
    return añadidas;
}

// ---- Table files ----------------------------------------------------------

namespace {

// The fields carry no names in the file, so this order and these widths must match lee_formato
// exactly.
void escribe_formato(vlm::Escritor& w, const T_FormatoCol& f) {
    w.texto(f.Nombre);
    w.i16(f.Invisible);
    w.i16(f.Bloquea);
    w.i16(f.Longitud);
    w.i16(f.Formato);
    w.i16(f.Decimales);
    w.i16(f.Alineacion);
    w.i16(f.Accion);
}

// Ten bytes: one dimension, n elements, lower bound 0. lee_descriptor accepts nothing else.
void descriptor(vlm::Escritor& w, std::int32_t n) {
    w.i16(1);
    w.i32(n);
    w.i32(0);
}

[[noreturn]] void refusa(const std::string& que) { throw vlm::VbError(321, "Formato de fichero no válido: " + que); }

void lee_descriptor(vlm::Lector& l, std::int32_t esperado, std::size_t min_elemento, const char* que) {
    if (l.quedan() < 10) refusa(std::string("falta el descriptor de ") + que);
    const std::int16_t dims = l.i16();
    const std::int32_t n = l.i32();
    const std::int32_t base = l.i32();
    if (dims != 1 || base != 0 || n != esperado) refusa(std::string("descriptor de ") + que + " erróneo");
    // Runs before the caller allocates. A million rows of 3 columns need at least 16 bytes each,
    // so 16,000,000 bytes must remain. The product is taken in 64 bits.
    if (static_cast<std::uint64_t>(n) * min_elemento > l.quedan()) refusa(std::string(que) + " más largo que el fichero");
}

T_FormatoCol lee_formato(vlm::Lector& l) {
    T_FormatoCol f;
    f.Nombre = l.texto();
    f.Invisible = l.i16();
    f.Bloquea = l.i16();
    f.Longitud = l.i16();
    f.Formato = l.i16();
    f.Decimales = l.i16();
    f.Alineacion = l.i16();
    f.Accion = l.i16();
    return f;
}

}  // namespace

std::string Bytes_Tabla(const Celdas& t, const std::string& titulo, const T_FormatoCol& formato25) {
    std::string out;
    // The 18 is two 32-bit numbers and a descriptor; the 16 is a format with an empty name, 2
    // bytes of length and seven 16-bit numbers.
    std::size_t previsto = 2 + titulo.size() + 18 + 26 * 16 + formato25.Nombre.size();
    for (std::int32_t r = 0; r < t.filas(); ++r) {
        previsto += 10;
        for (std::int32_t c = 0; c < t.columnas(); ++c) previsto += 2 + t.texto(r, c).size();
    }
    vlm::Escritor w(out, previsto);
    w.texto(titulo);
    // The last indices are written, not the counts; the reader adds one to each.
    w.i32(t.columnas() - 1);
    w.i32(t.filas() - 1);
    descriptor(w, t.filas());
    for (std::int32_t r = 0; r < t.filas(); ++r) {
        descriptor(w, t.columnas());
        for (std::int32_t c = 0; c < t.columnas(); ++c) w.texto(t.texto(r, c));
    }
    const T_FormatoCol vacio;
    for (int i = 0; i < 25; ++i) escribe_formato(w, vacio);
    escribe_formato(w, formato25);
    w.termina();
    return out;
}

void Lee_Bytes_Tabla(std::string_view bytes, Celdas& t, T_Tabla& cabecera) {
    try {
        vlm::Lector l(bytes);
        T_Tabla h;
        h.Titulo = l.texto();
        h.UltimaCol = l.i32();
        h.UltimaFila = l.i32();
        // The grid holds the columns 0 to 25 and at least the heading row.
        if (h.UltimaCol < 0 || h.UltimaCol > kColumnas - 1) refusa("número de columnas");
        // INT32_MAX is refused because the count, one more, would overflow.
        if (h.UltimaFila < 0 || h.UltimaFila == INT32_MAX) refusa("número de filas");
        const std::int32_t filas = h.UltimaFila + 1, cols = h.UltimaCol + 1;
        // Every row is at least its descriptor and one length per cell.
        lee_descriptor(l, filas, 10 + 2 * static_cast<std::size_t>(cols), "las filas");
        // Filled apart from t, so a refusal in a later row leaves the caller's grid as it was.
        Celdas n(filas, cols);
        std::string s;
        for (std::int32_t r = 0; r < filas; ++r) {
            lee_descriptor(l, cols, 2, "una fila");
            for (std::int32_t c = 0; c < cols; ++c) {
                l.texto_en(s);
                n.pon(r, c, s);
            }
            n.compacta_fila(r);
        }
        // Read only to move past them to entry 25.
        for (int i = 0; i < 25; ++i) (void)lee_formato(l);
        h.Formato25 = lee_formato(l);
        // Handed over last, once the whole file has been read.
        t = std::move(n);
        cabecera = std::move(h);
    } catch (const vlm::ErrorFormato& e) {
        // Turns the reader's own format error into the VbError 321 that the checks above throw.
        refusa(e.what());
    }
}

}  // namespace vlm::tabla
