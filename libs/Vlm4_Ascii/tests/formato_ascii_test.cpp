// The format box's checks, the import's check, and the point-format files.
#include <gtest/gtest.h>

#include <tuple>

#include "libs/Vlm4_Ascii/formato_ascii.h"
#include "libs/Vlm4_Ascii/formatos_for.h"

using namespace vlm::ascii;

// Takes a point-format layout through typing, validation and storage. Edita_Formato turns newly
// typed text plus the last accepted format into the text to show, the format to keep and a
// message. Valida_Formato then judges a whole Disposicion, where format, separator and decimal
// option depend on each other. Escribe_Formato_For and Lee_Formato_For are held to be inverses,
// first byte for byte and then with texts that could shift the fields.
TEST(Formato_Ascii, EdicionDelFormato) {
    // Each row holds the text typed, the format accepted before it, the text expected back and the
    // message. A repeated X or an unknown Q falls back to the accepted format, the Q silently,
    // while eight letters are cut to seven.
    struct {
        const char *nuevo, *aceptado, *texto, *mensaje;
    } casos[] = {
        {"nxyzc", "NXYZ", "NXYZC", ""},
        {"NXYZCIII", "NXYZCII", "NXYZCII", "el nº de elementos está limitado a 7"},
        {"NXYZX", "NXYZ", "NXYZ", "Ya hay una X en el formato"},
        {"NXIIY", "NXII", "NXIIY", ""},
        {"NXYQ", "NXY", "NXY", ""},
        {"", "NXY", "", ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nuevo);
        const auto e = Edita_Formato(c.nuevo, c.aceptado);
        EXPECT_EQ(e.texto, c.texto);
        EXPECT_EQ(e.mensaje, c.mensaje);
        // Emptying the box keeps the earlier accepted format; in the other rows the text shown
        // becomes the accepted one.
        EXPECT_EQ(e.aceptado, std::string(c.nuevo).empty() ? std::string(c.aceptado) : std::string(c.texto));
    }
}

TEST(Formato_Ascii, ValidaAlImportar) {
    Disposicion d;
    for (const char* f : {"NXC", "N", "NXYQ"}) {
        d.formato = f;
        EXPECT_EQ(Valida_Formato(d).mensaje, std::string("El formato ") + f + " no es válido");
    }
    for (const char* f : {"NXY", "XZ"}) {
        d.formato = f;
        // The result converts to true when the layout is refused, so false means it passes; XZ
        // shows that Y is not compulsory.
        EXPECT_FALSE(Valida_Formato(d));
    }
    d.formato = "XYZ";
    d.separador = Separador::Comas;
    d.decimal_coma = true;
    EXPECT_TRUE(Valida_Formato(d));  // the decimal comma cannot go with comma separators
    d.separador = Separador::PuntoComa;
    EXPECT_FALSE(Valida_Formato(d));
    // The second argument is the length wanted: NX is filled up to five letters and NXYZCH is cut
    // to five.
    EXPECT_EQ(Rellena_Formato("NX", 5), "NXYZC");
    EXPECT_EQ(Rellena_Formato("NXYZCH", 5), "NXYZC");
}

TEST(Formato_Ascii, FicheroFor) {
    Formato_Fichero f;
    f.formato = "NXYZC";
    f.separador = 1;
    for (std::size_t k = 0; k < 7; ++k) f.columnas[k] = static_cast<std::int16_t>(kColumnas_Defecto[k]);
    const std::string b = Escribe_Formato_For(f);
    // Eight empty texts give seven commas, and each number has a blank on both sides.
    EXPECT_EQ(b,
              "NXYZC\r\n 1 \r\n 1860 , 3120 , 4490 , 5535 , 7010 , 8270 , 5520 \r\n,,,,,,,\r\n"
              " 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 \r\n");
    const auto g = Lee_Formato_For(b);
    EXPECT_EQ(g.formato, "NXYZC");
    EXPECT_EQ(g.separador, 1);
    EXPECT_EQ(g.columnas, f.columnas);
    // The eighth text and the eighth number go to the reserved fields; the quotes keep h,i as one
    // text.
    const auto h = Lee_Formato_For("nxyz\r\n 2 \r\n1,2,3,4,5,6,7\r\na,b,c,d,e,f,g,\"h,i\"\r\n1,2,3,4,5,6,7,8\r\n");
    EXPECT_EQ(h.formato, "nxyz");
    EXPECT_EQ(h.reservado_texto, "h,i");
    EXPECT_EQ(h.reservado_numero, 8);
    EXPECT_EQ(h.columnas[6], 7);
    // Texts that hold a separator, blanks or a quote at an end are saved
    // quoted, so a layout read back keeps every number in its place.
    for (auto [formato, reservado, formato_leido, reservado_leido] :
         {std::tuple{"NXYZC", "h,i", "NXYZC", "h,i"}, std::tuple{" N,X ", "", " N,X ", ""},
          std::tuple{"NXYZ", "\"a\"b", "NXYZ", "ab"}, std::tuple{"NX\r\nYZ", " 0, 8", "NX\r\nYZ", " 0, 8"},
          std::tuple{"a\"b", "c", "a\"b", "c"}}) {
        // Each round starts from f, so a comma or line break taken for a separator would show in
        // separador, columnas or the closing -7. The one text that changes is "a"b, read back as
        // ab.
        Formato_Fichero e = f;
        e.formato = formato;
        e.reservado_texto = reservado;
        e.reservado_numero = -7;
        const auto l = Lee_Formato_For(Escribe_Formato_For(e));
        EXPECT_EQ(l.formato, formato_leido) << formato;
        EXPECT_EQ(l.reservado_texto, reservado_leido) << formato;
        EXPECT_EQ(l.separador, 1) << formato;
        EXPECT_EQ(l.columnas, f.columnas) << formato;
        EXPECT_EQ(l.reservado_numero, -7) << formato;
    }
    EXPECT_THROW(Lee_Formato_For("NXYZ\r\n 1 \r\n 1 , 2 , 3\r\n"), Error_Formato);
    // All the other records are well formed here, so it is the separator 7 that is refused, and
    // the word uno in the next check.
    EXPECT_THROW(Lee_Formato_For("NXYZ\r\n 7 \r\n1,2,3,4,5,6,7\r\n,,,,,,,\r\n0,0,0,0,0,0,0,0\r\n"), Error_Formato);
    EXPECT_THROW(Lee_Formato_For("NXYZ\r\n uno \r\n1,2,3,4,5,6,7\r\n,,,,,,,\r\n0,0,0,0,0,0,0,0\r\n"), Error_Formato);
}
