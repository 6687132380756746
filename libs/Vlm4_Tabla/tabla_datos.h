#pragma once
// The data grid's content without its window: the column formats, the cells
// (one contiguous row-major block of texts, so a million rows cost the texts
// and nothing per cell beyond them), the per-cell colours kept sparsely, and
// the whole-table operations the control runs on them (normalising a column,
// inserting, deleting and clearing rows, the tab-separated copy and paste, the
// table file). Nothing here knows Qt, so readers, tests and benchmarks run
// headless.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace vlm::tabla {

// The format table holds the columns 0 (row numbers) to 25.
inline constexpr int kColumnas = 26;

enum class T_formato : std::int16_t { Entero = 0, EntPos = 1, Real__ = 2, RealPo = 3, Alfanm = 4, ListaU = 5, Color_ = 6, Imagen = 7 };
enum class T_Alineacion : std::int16_t { Izqda = 0, Centr = 1, Drcha = 2 };
enum class T_Accion : std::int16_t { Nada__ = 0, Repite = 1, Increm = 2, Decrem = 3 };
enum class T_colores : std::int32_t { Negro = 0, Rojo = 1, Amarll = 2, Verde = 3, Ciano = 4, Azul = 5, Magent = 6, Blanco = 7 };

inline constexpr std::int16_t Verdadero = -1;
inline constexpr std::int16_t Falso = 0;

// One column's format; flags are 16-bit truth values (-1 / 0).
struct T_FormatoCol {
    std::string Nombre;
    std::int16_t Invisible = 0;
    std::int16_t Bloquea = 0;
    std::int16_t Longitud = 0;
    std::int16_t Formato = 0;
    std::int16_t Decimales = 0;
    std::int16_t Alineacion = 0;
    std::int16_t Accion = 0;
    bool operator==(const T_FormatoCol&) const = default;
};

struct T_Col {
    std::vector<std::string> Col;
};

// Kinds 0 to 3 hold numbers.
inline bool es_numerica(std::int16_t formato) { return formato >= 0 && formato <= 3; }
inline bool es_real(std::int16_t formato) { return formato == 2 || formato == 3; }

// ---- Text functions -------------------------------------------------------

// Number text with d decimals and "." (d <= 0: t unchanged; more than 15:
// 15). The text is read as S_Val reads it. An empty text stays empty: a
// numeric cell without a value is not zero.
std::string Formatea_Numero(std::string_view t, int d);
// The first "." -> "," and the first "," -> "."; the rest stays.
std::string Punto_a_Coma(std::string t);
std::string Coma_a_Punto(std::string t);
// A cell text normalised by its column's kind (what a column's format does to
// a cell that holds text): whole kinds the number with "." (007 -> 7), real
// kinds with the column's decimals; empty stays empty; other kinds unchanged.
std::string Normaliza(std::string_view t, const T_FormatoCol& f);
// One added to the run of digits at the end (trimmed; "P09" -> "P10", "ABC"
// -> "ABC1", "" -> "1"). The run is added to as a decimal string, so no
// length overflows.
std::string Incrementa_Texto(std::string_view t);
// The alphanumeric fill-down: the text's trailing digits plus i ("P7", 3 ->
// "P10"); without trailing digits the prefix and i + 1.
std::string Incremento_Fila(std::string_view s, std::int64_t i);
// " 12": a row number as the row-number column shows it.
std::string Numero_Fila(std::int64_t i);
// The number of a real cell that was filled with `guardado` written with d
// decimals: `guardado` itself, every digit, while the cell still shows what
// it was filled with; once edited, what the cell reads.
double Valor_Celda(std::string_view t, double guardado, int d);

// ---- Cells ---------------------------------------------------------------

struct Estilo_Celda {
    std::int32_t texto = -1;  // screen colour, -1 the grid's own
    std::int32_t fondo = -1;
    bool operator==(const Estilo_Celda&) const = default;
};

// The cells, one text per row: each cell its length (7 bits a byte, the
// high bit set while more follow) and its bytes, so a row of short texts
// costs its texts and a few bytes, and inserting or removing rows moves only
// the rows' handles.
class Celdas {
public:
    Celdas(std::int32_t filas = 2, std::int32_t columnas = 2) { redimensiona(filas, columnas); }

    std::int32_t filas() const { return static_cast<std::int32_t>(filas_.size()); }
    std::int32_t columnas() const { return cols_; }
    // Keeps what fits; new cells are empty.
    void redimensiona(std::int32_t filas, std::int32_t columnas);
    void pon_filas(std::int32_t filas) { redimensiona(filas, cols_); }
    bool dentro(std::int64_t r, std::int64_t c) const { return r >= 0 && r < filas() && c >= 0 && c < cols_; }

    // The view lasts until the row changes.
    std::string_view texto(std::int32_t r, std::int32_t c) const;
    void pon(std::int32_t r, std::int32_t c, std::string_view t);
    // Gives back what a row's edits left spare (after writing a whole row).
    void compacta_fila(std::int32_t r) { filas_[static_cast<std::size_t>(r)].shrink_to_fit(); }
    // Every cell of a row, in order.
    template <class F>
    void recorre_fila(std::int32_t r, F&& f) const {
        const std::string& s = filas_[static_cast<std::size_t>(r)];
        std::size_t p = 0;
        for (std::int32_t c = 0; c < cols_; ++c) {
            const std::size_t n = lee_largo(s, p);
            f(c, std::string_view(s).substr(p, n));
            p += n;
        }
    }

    Estilo_Celda estilo(std::int32_t r, std::int32_t c) const;
    void pon_texto_color(std::int32_t r, std::int32_t c, std::int32_t color);
    void pon_fondo(std::int32_t r, std::int32_t c, std::int32_t color);

    // n empty rows at `en` (1 .. filas()); the rows from there move down.
    void inserta_filas(std::int32_t en, std::int32_t n);
    // Removes every row r >= 1 for which quita(r) holds, in one pass.
    std::int32_t elimina_filas_si(const std::function<bool(std::int32_t)>& quita);
    void elimina_filas(std::int32_t desde, std::int32_t hasta);  // inclusive, >= 1
    // Column 0 of every data row := its row number.
    void numera();
    // Every cell of columns 1.. is blank (trimmed).
    bool fila_vacia(std::int32_t r) const;

private:
    static std::size_t lee_largo(const std::string& s, std::size_t& p) {
        std::size_t n = 0;
        int desplaza = 0;
        for (;;) {
            const auto b = static_cast<unsigned char>(s[p++]);
            n |= static_cast<std::size_t>(b & 0x7F) << desplaza;
            if (!(b & 0x80)) return n;
            desplaza += 7;
        }
    }
    static void pon_largo(std::string& s, std::size_t n);
    // Start of cell c's length in row s, and the end of its bytes.
    std::pair<std::size_t, std::size_t> tramo(const std::string& s, std::int32_t c) const;
    static std::int64_t clave(std::int64_t r, std::int64_t c) { return r * 64 + c; }
    std::vector<std::string> filas_;
    std::int32_t cols_ = 0;
    std::unordered_map<std::int64_t, Estilo_Celda> estilos_;
};

// ---- Tab-separated blocks -----------------------------------------------

// The block of rows r1..r2 and columns c1..c2: Tab between cells, CR LF after
// every line. With decimal_coma, the first "." of each numeric column's cell
// becomes ","; `formatos` (26 entries) tells which columns are numeric.
std::string Bloque_TSV(const Celdas& t, std::int32_t r1, std::int32_t r2, std::int32_t c1, std::int32_t c2,
                       bool decimal_coma, const T_FormatoCol* formatos);

// What a paste finds in a text, field by field, without storing the block: a
// last line without a line break counts; CR LF and LF end lines alike;
// Backspace is dropped; nothing after the last line break is a line.
// campo(line, field, text) runs for every field in order (text may be moved from).
template <class F>
void Recorre_TSV(std::string_view texto, F&& campo) {
    std::string f;
    std::int64_t linea = 0, k = 0;
    bool hay = false;  // something since the last line break
    for (std::size_t i = 0; i < texto.size(); ++i) {
        const char ch = texto[i];
        if (ch == '\b') continue;
        if (ch == '\r' || ch == '\n') {
            if (ch == '\r' && i + 1 < texto.size() && texto[i + 1] == '\n') ++i;
            campo(linea, k, f);
            f.clear();
            ++linea;
            k = 0;
            hay = false;
        } else if (ch == '\t') {
            hay = true;
            campo(linea, k++, f);
            f.clear();
        } else {
            hay = true;
            f += ch;
        }
    }
    if (hay) campo(linea, k, f);
}

struct Medida_TSV {
    std::int64_t lineas = 0;
    std::int64_t ancho = 0;  // most fields in a line
};
Medida_TSV Mide_TSV(std::string_view texto);

// The lines and fields, stored (for small blocks and tests).
struct Bloque_Pegado {
    std::vector<std::vector<std::string>> lineas;
};
Bloque_Pegado Lee_TSV(std::string_view texto);

// A number typed or pasted into a cell of a numeric column, read whole
// (common/numero_escrito.h): true with the text replaced by the number as
// the table stores it ("." as separator); false, the text left, with why in
// `aviso` when it is not a number, or not whole in a column of whole numbers.
bool Lee_Numero_Celda(std::string& texto, const T_FormatoCol& f, std::string& aviso);
// The refusal of a cell's value, naming its row (and column, when named):
// "el valor < abc > de la fila 3, columna < X > no es un número."
std::string Aviso_Celda(std::string_view texto, std::int64_t fila, std::string_view columna, std::string_view aviso);

// Writes the text's block from (r0, c0) on, straight from the text: fields
// beyond the last column are dropped, the rows needed are added (and
// numbered); locked columns are skipped (the block's columns keep their
// places). A numeric column's field is read whole, with "." or "," as its
// decimal mark or the locale's group separators, and stored with "."; one
// that is not a number (or not whole where the column is) refuses the whole
// block, nothing changed, with VbError 13 naming its cell. decimal_coma is
// not read any more: a pasted number is read the same either way. Returns
// the rows added.
std::int32_t Pega_TSV(Celdas& t, std::string_view texto, std::int32_t r0, std::int32_t c0, bool decimal_coma,
                      const T_FormatoCol* formatos);

// ---- Table files (*.tb0) ---------------------------------------------------

struct T_Tabla {
    std::string Titulo;
    std::int32_t UltimaCol = 0;
    std::int32_t UltimaFila = 0;
    T_FormatoCol Formato25;  // only the format of column 25 travels
};

// The file's bytes: the grid's cells (rows 0.., columns 0..), titled
// `titulo`, with format entry 25. Texts are Windows-1252 (the cells are UTF-8).
std::string Bytes_Tabla(const Celdas& t, const std::string& titulo, const T_FormatoCol& formato25);
// Reads a table file's bytes into `t` (resized) and `cabecera`; every count
// and length is checked against the bytes, so a damaged or crafted file is
// refused before anything larger than the file is allocated. Throws
// vlm::VbError (number 321, "Formato de fichero no válido") and leaves `t`
// untouched on a refusal.
void Lee_Bytes_Tabla(std::string_view bytes, Celdas& t, T_Tabla& cabecera);

}  // namespace vlm::tabla
