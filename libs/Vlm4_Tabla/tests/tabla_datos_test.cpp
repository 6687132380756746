// The grid's content without its window: normalisation, the text functions,
// the table file, the clipboard blocks and the row operations.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "common/errores.h"
#include "libs/Vlm4_Tabla/tabla_datos.h"

using namespace vlm::tabla;

namespace {

// Sets three fields; the other fields of T_FormatoCol keep their defaults, so the cases below
// depend on type, decimals and lock alone.
T_FormatoCol formato(T_formato f, int decimales = 0, bool bloquea = false) {
    T_FormatoCol x;
    x.Formato = static_cast<std::int16_t>(f);
    x.Decimales = static_cast<std::int16_t>(decimales);
    x.Bloquea = bloquea ? Verdadero : Falso;
    return x;
}

// An independent writer of the file's byte layout, item by item.
struct Bytes {
    std::string s;
    // Low byte first, whatever the machine's own order: 10 is written as 0A 00.
    void i16(int v) { s += static_cast<char>(v & 0xFF); s += static_cast<char>((v >> 8) & 0xFF); }
    void i32(std::int64_t v) { for (int i = 0; i < 4; ++i) s += static_cast<char>((v >> (8 * i)) & 0xFF); }
    void texto(const std::string& t) { i16(static_cast<int>(t.size())); s += t; }
    // One array descriptor is 2 + 4 + 4 = 10 bytes: the number of dimensions, the element count
    // and a zero. The damaged-file test counts its offsets with that size.
    void desc(std::int64_t n) { i16(1); i32(n); i32(0); }
};

}  // namespace

// The column type decides what a text becomes. Real columns take a comma or a point and pad to
// their decimals, "2,5" with 3 giving "2.500". Integer columns drop leading zeros but do not
// round, so "12,7" keeps its fraction. Unreadable text becomes "0" in a numeric column and stays
// as typed in text and list columns.
TEST(Tabla_Texto, NormalizaPorTipoDeColumna) {
    struct Caso {
        const char* entrada;
        T_FormatoCol f;
        const char* salida;
    } casos[] = {
        {"2,5", formato(T_formato::Real__, 3), "2.500"},
        {"3", formato(T_formato::Real__, 2), "3.00"},
        {"3", formato(T_formato::RealPo, 0), "3"},
        {"007", formato(T_formato::Entero), "7"},
        {"12,7", formato(T_formato::Entero), "12.7"},  // "." whatever the locale
        {"abc", formato(T_formato::EntPos), "0"},
        {"", formato(T_formato::Real__, 3), ""},  // no value is not zero
        {"", formato(T_formato::Entero), ""},
        {"P.1", formato(T_formato::Alfanm), "P.1"},
        {"x", formato(T_formato::ListaU), "x"},
    };
    for (const auto& c : casos) EXPECT_EQ(Normaliza(c.entrada, c.f), c.salida) << c.entrada;
}

TEST(Tabla_Texto, FormateaNumeroYSeparadores) {
    EXPECT_EQ(Formatea_Numero("1.5", 3), "1.500");
    EXPECT_EQ(Formatea_Numero("2,251", 3), "2.251");
    EXPECT_EQ(Formatea_Numero("1", 20), "1.000000000000000");
    EXPECT_EQ(Formatea_Numero("7,5", 0), "7,5");
    EXPECT_EQ(Formatea_Numero("-0.0004", 3), "-0.000");
    EXPECT_EQ(Formatea_Numero("", 3), "");
    // The two separator functions change the first match and leave later ones, so "1.234.5" keeps
    // its second point.
    EXPECT_EQ(Punto_a_Coma("1.234.5"), "1,234.5");
    EXPECT_EQ(Coma_a_Punto("1,234,5"), "1.234,5");
    // The row number has one leading blank, not a fixed width: 1 is " 1" and 12 is " 12". The file
    // and row tests compare against this form.
    EXPECT_EQ(Numero_Fila(12), " 12");
}

// The digits at the end of the text are the number and what precedes them is a fixed prefix. That
// is why "2.9" gives "2.10", "-5" gives "-6", and "P009" loses its zeros. Text without final
// digits gets a "1". The last case has twenty digits, more than a 64-bit integer holds, so the sum
// must not pass through one.
TEST(Tabla_Texto, IncrementaTexto) {
    struct Caso {
        const char *de, *a;
    } casos[] = {{"P09", "P10"},   {"P009", "P10"}, {"ABC", "ABC1"}, {"", "1"},       {" 12 ", "13"},
                 {"2.9", "2.10"},  {"-5", "-6"},    {"P99", "P100"}, {"2147483647", "2147483648"},
                 {"99999999999999999999", "100000000000000000000"}};
    for (const auto& c : casos) EXPECT_EQ(Incrementa_Texto(c.de), c.a) << c.de;
}

// Row 0 repeats the seed when it ends in digits, though already without leading zeros: "P007"
// starts at "P7". A seed with no final digits starts at 1, so "abc" gives "abc1" on row 0, not
// "abc".
TEST(Tabla_Texto, IncrementoDeLaColumnaAlfanumerica) {
    struct Caso {
        const char* s;
        std::vector<std::string> filas;
    } casos[] = {{"P7", {"P7", "P8", "P9", "P10"}}, {"P007", {"P7", "P8", "P9"}}, {"12", {"12", "13", "14"}},
                 {"abc", {"abc1", "abc2", "abc3"}}, {"", {"1", "2", "3"}},          {"A-3", {"A-3", "A-4", "A-5"}},
                 {"3.5", {"3.5", "3.6", "3.7"}}};
    for (const auto& c : casos)
        for (std::size_t i = 0; i < c.filas.size(); ++i)
            EXPECT_EQ(Incremento_Fila(c.s, static_cast<std::int64_t>(i)), c.filas[i]) << c.s << " " << i;
}

TEST(Tabla_Fichero, EjemploByteAByte) {
    // Both sizes count the fixed part: row 0 holds the headings and column 0 the row numbers.
    Celdas t(3, 2);
    const char* textos[3][2] = {{"", "Nombre"}, {" 1", "P1"}, {" 2", "P2"}};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 2; ++c) t.pon(r, c, textos[r][c]);
    // The format of column 25, the last of the 26 in the record; the other 25 are written blank.
    T_FormatoCol f25;
    f25.Nombre = "Z";
    f25.Longitud = 10;
    f25.Formato = 4;
    Bytes b;
    b.texto("Puntos L");
    // The header stores last indices, not counts: 2 columns give 1 and 3 rows give 2. The
    // descriptors that follow store counts.
    b.i32(1);
    b.i32(2);
    // The cells are an array of rows: an outer descriptor with 3, then for each row its own
    // descriptor with 2 and its texts.
    b.desc(3);
    for (int r = 0; r < 3; ++r) {
        b.desc(2);
        for (int c = 0; c < 2; ++c) b.texto(textos[r][c]);
    }
    // A column format is its name followed by seven 16-bit fields, so an unnamed one takes 16
    // bytes.
    for (int i = 0; i < 25; ++i) {
        b.texto("");
        for (int k = 0; k < 7; ++k) b.i16(0);
    }
    b.texto("Z");
    // The width 10 is the third field and the type 4 the fourth; swapping fields in the writer
    // would show here.
    for (int v : {0, 0, 10, 4, 0, 0, 0}) b.i16(v);
    const std::string escrito = Bytes_Tabla(t, "Puntos L", f25);
    // The explicit length 10 is needed because the second byte is zero and would otherwise end the
    // literal.
    EXPECT_EQ(escrito.substr(0, 10), std::string("\x08\x00Puntos L", 10));
    EXPECT_EQ(escrito, b.s);

    Celdas leido;
    T_Tabla h;
    Lee_Bytes_Tabla(escrito, leido, h);
    EXPECT_EQ(h.Titulo, "Puntos L");
    EXPECT_EQ(h.Formato25, f25);
    ASSERT_EQ(leido.filas(), 3);
    ASSERT_EQ(leido.columnas(), 2);
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 2; ++c) EXPECT_EQ(leido.texto(r, c), textos[r][c]);
    // What a longer old file leaves after the record is not read.
    Lee_Bytes_Tabla(escrito + "cola antigua", leido, h);
    EXPECT_EQ(leido.texto(2, 1), "P2");
}

TEST(Tabla_Fichero, RoundTripConAcentos) {
    Celdas t(2, 3);
    t.pon(1, 1, "Señal ñ");
    // Cells are texts, so the trailing zeros have to come back too.
    t.pon(1, 2, "12.500");
    Celdas l;
    T_Tabla h;
    Lee_Bytes_Tabla(Bytes_Tabla(t, "Radiación", {}), l, h);
    EXPECT_EQ(h.Titulo, "Radiación");
    EXPECT_EQ(l.texto(1, 1), "Señal ñ");
    EXPECT_EQ(l.texto(1, 2), "12.500");
}

// The file has no optional tail: cutting even its last byte must raise an error. The reader
// therefore has to finish checking before it touches the target table, which is why a table with
// known content is passed in.
TEST(Tabla_Fichero, RechazaDañadosYFabricados) {
    Celdas t(4, 3);
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 3; ++c) t.pon(r, c, "v" + std::to_string(r * 3 + c));
    const std::string bien = Bytes_Tabla(t, "Puntos", {});
    Celdas destino(2, 2);
    destino.pon(1, 1, "intacto");
    T_Tabla h;
    // Every truncation is refused, and the target keeps what it had.
    for (std::size_t n = 0; n < bien.size(); ++n) {
        EXPECT_THROW(Lee_Bytes_Tabla(bien.substr(0, n), destino, h), vlm::VbError) << n;
        ASSERT_EQ(destino.texto(1, 1), "intacto");
    }
    // Returns a copy of the good file with four bytes replaced at a position, so that each case
    // below has a single defect.
    auto con = [&](std::size_t pos, std::int32_t v) {
        std::string s = bien;
        std::memcpy(s.data() + pos, &v, 4);
        return s;
    };
    // Offsets in the good file: the title takes a 2-byte length and 6 letters, so the last column
    // is at 8, the last row at 12 and the outer descriptor at 16.
    const std::size_t cols = 2 + 6, filas = cols + 4, desc = filas + 4;
    EXPECT_THROW(Lee_Bytes_Tabla(con(filas, 0x7FFFFFFE), destino, h), vlm::VbError);  // billions of rows
    EXPECT_THROW(Lee_Bytes_Tabla(con(filas, -5), destino, h), vlm::VbError);
    EXPECT_THROW(Lee_Bytes_Tabla(con(cols, 26), destino, h), vlm::VbError);  // beyond the 26 columns
    // Two bytes into the descriptor, past the dimensions, lies the row count; it was 4 and must
    // agree with the last row index 3.
    EXPECT_THROW(Lee_Bytes_Tabla(con(desc + 2, 5), destino, h), vlm::VbError);  // rows' count differs
    std::string dos_dim = bien;
    dos_dim[desc] = 2;
    EXPECT_THROW(Lee_Bytes_Tabla(dos_dim, destino, h), vlm::VbError);
    std::string largo = bien;
    // Skips the outer descriptor and the first row's, 10 bytes each, and lands on the low byte of
    // the length of "v0", which was 2.
    largo[desc + 10 + 10] = '\x7F';  // first cell's length far past the end
    EXPECT_THROW(Lee_Bytes_Tabla(largo, destino, h), vlm::VbError);
    EXPECT_EQ(destino.texto(1, 1), "intacto");
}

// A break closes a line, so a final one adds no extra line, while a tab always opens another
// field, even an empty one at the end. A lone break is one line with one empty field; an empty
// text has no lines. The backspace character is dropped.
TEST(Tabla_Portapapeles, LeeLineasYCampos) {
    struct Caso {
        const char* texto;
        std::vector<std::vector<std::string>> lineas;
    } casos[] = {
        {"7", {{"7"}}},  // the last line without a break counts
        {"7\r\n", {{"7"}}},
        {"a\tb\t\r\n", {{"a", "b", ""}}},
        {"a\tb\t\n", {{"a", "b", ""}}},  // CR LF and LF count alike
        {"1\t2\n3\t4", {{"1", "2"}, {"3", "4"}}},
        {"x\by\r\n", {{"xy"}}},
        {"\r\n", {{""}}},
        {"", {}},
    };
    for (const auto& c : casos) EXPECT_EQ(Lee_TSV(c.texto).lineas, c.lineas) << c.texto;
}

TEST(Tabla_Portapapeles, BloqueYPegadoPorTipo) {
    T_FormatoCol f[kColumnas];
    f[1] = formato(T_formato::Alfanm);
    f[2] = formato(T_formato::Real__, 3);
    f[3] = formato(T_formato::Alfanm, 0, true);
    Celdas t(3, 4);
    t.pon(1, 1, "P.1");
    t.pon(1, 2, "1.500");
    t.pon(1, 3, "fijo");
    // Only numeric columns change their separator.
    EXPECT_EQ(Bloque_TSV(t, 1, 1, 1, 3, true, f), "P.1\t1,500\tfijo\r\n");
    EXPECT_EQ(Bloque_TSV(t, 1, 1, 1, 3, false, f), "P.1\t1.500\tfijo\r\n");
    // Rows 0 to 1 of column 0, both empty: a row still gives its line break.
    EXPECT_EQ(Bloque_TSV(t, 0, 1, 0, 0, false, f), "\r\n\r\n");

    // Paste: text keeps its comma, numbers take ".", the locked column is
    // left as it was, fields beyond the last column dropped, rows added.
    const auto b = Lee_TSV("Madrid, 2\t2,5\tX\textra\r\nB\t3\r\nC\t4");
    // Three lines pasted from row 1 need rows 1 to 3 and the table ends at row 2, so one row is
    // added, which matches the result.
    EXPECT_EQ(Pega_Bloque(t, b, 1, 1, false, f), 1);
    ASSERT_EQ(t.filas(), 4);
    EXPECT_EQ(t.texto(1, 1), "Madrid, 2");
    // The pasted number is not padded to the column's three decimals.
    EXPECT_EQ(t.texto(1, 2), "2.5");
    EXPECT_EQ(t.texto(1, 3), "fijo");
    EXPECT_EQ(t.texto(3, 1), "C");
    // The added row already has its number, with no call to numera() here.
    EXPECT_EQ(t.texto(3, 0), " 3");
}

TEST(Tabla_Filas, InsertaEliminaYVacias) {
    // Builds a table with a heading row above the given texts, hence the size + 1, and numbers its
    // rows.
    auto tabla = [](std::vector<std::string> col1) {
        Celdas t(static_cast<std::int32_t>(col1.size()) + 1, 3);
        for (std::size_t i = 0; i < col1.size(); ++i) t.pon(static_cast<std::int32_t>(i) + 1, 1, col1[i]);
        t.numera();
        return t;
    };
    auto col = [](const Celdas& t) {
        std::vector<std::string> v;
        for (std::int32_t r = 1; r < t.filas(); ++r) v.push_back(t.texto(r, 0) + "|" + t.texto(r, 1));
        return v;
    };
    Celdas t = tabla({"a", "b", "c", "d", "e"});
    t.pon_texto_color(5, 1, 0xFF);
    // Deletion takes a first and last row, both included: b, c and d go, and e moves from row 5 to
    // row 2.
    t.elimina_filas(2, 4);
    t.numera();
    EXPECT_EQ(col(t), (std::vector<std::string>{" 1|a", " 2|e"}));
    EXPECT_EQ(t.estilo(2, 1).texto, 0xFF);  // colours travel with their row

    t = tabla({"a", "b", "c", "d", "e"});
    // Insertion takes a position and a count, unlike deletion: three blank rows appear from row 3
    // and "c" moves to row 6.
    t.inserta_filas(3, 3);
    t.numera();
    EXPECT_EQ(col(t), (std::vector<std::string>{" 1|a", " 2|b", " 3|", " 4|", " 5|", " 6|c", " 7|d", " 8|e"}));

    t = tabla({"", "0", "  ", "\t", ""});
    // Column 0 already holds a row number, so the emptiness test has to ignore it. Blanks count as
    // empty; "0" and a tab do not.
    t.elimina_filas_si([&](std::int32_t r) { return t.fila_vacia(r); });
    t.numera();
    EXPECT_EQ(col(t), (std::vector<std::string>{" 1|0", " 2|\t"}));

    t = tabla({"", " "});
    t.elimina_filas_si([&](std::int32_t r) { return t.fila_vacia(r); });
    EXPECT_EQ(t.filas(), 1);  // the heading row stays
}
