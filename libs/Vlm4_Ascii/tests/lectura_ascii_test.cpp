// The readers, one table of (separator, layout, options, line) -> point, and
// the walks over files: header lines, CR / LF / CR LF endings, left-out lines
// reported, the polygon filter, cancelling.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "libs/Vlm4_Ascii/lectura_ascii.h"
#include "vlm_test/support.h"
#include "vlm_test/programa.h"

using namespace vlm::ascii;

namespace {

// Tests the point readers from a single line up to whole files. Lector_Lineas turns a line into a
// point or a verdict (Vacia, Mal, Fuera); Lee_Fichero_Puntos and Lee_Texto_Puntos walk many lines
// and fill the global store Ptos_Ascii, counted by N_Ptos_Ascii. That store and the polygon filter
// belong to the whole process, so the tests that look at them first call Reinicia_Estado_Ascii.
// Further on, files written by Python and GDAL act as outside evidence, and the bare line splitter
// is compared with a simple walk over the text.
struct Caso {
    const char* nombre;
    Separador sep;
    const char* formato;
    bool dec_coma, miles;
    std::string linea;
    Linea esperado;
    const char* Nombre;
    double X, Y, Z;
    std::string Codigo;
};

// Fields not named here keep the defaults of Disposicion, so a test sets columns or heading lines
// on the result afterwards.
Disposicion disposicion(Separador s, const char* f, bool dc = false, bool mp = false) {
    Disposicion d;
    d.separador = s;
    d.formato = f;
    d.decimal_coma = dc;
    d.miles_punto = mp;
    return d;
}

// A colour becomes a code with red in the lowest byte: 10 + 5120 + 1966080 gives C1971210. A
// component of 0 gives no code, a code read from the line wins over the colour, and a component
// over 255 is divided by 256, so 300 becomes 1 while 255 stays.
const std::string kColor = "C" + std::to_string(10 + 256 * 20 + 65536 * 30);

}  // namespace

TEST(Lectura_Ascii, UnaLineaPorCadaCaso) {
    // Some rows fix results that are easy to change by accident. The thousands option removes
    // points from names as well as numbers, so P.1 becomes P1 and 10.5 becomes 105. H is
    // subtracted from Z, 100 - 1.5 = 98.5. With blanks as separator a tab does not split words, so
    // 1, tab, 2 is one bad number. Runs of blanks inside a code shrink to one, and between commas
    // a code keeps its leading blank but loses the trailing one.
    const Caso casos[] = {
        {"comas", Separador::Comas, "NXYZC", false, false, "P1,100.5,200.25,10,ARB", Linea::Punto, "P1", 100.5, 200.25, 10, "ARB"},
        {"comas, blancos alrededor", Separador::Comas, "NXYC", false, false, " P1, 100.5 ,200, ARB ", Linea::Punto, "P1", 100.5, 200, 0, " ARB"},
        {"comas, falta la Y", Separador::Comas, "NXYZC", false, false, "P1,100.5", Linea::Mal, "", 0, 0, 0, ""},
        {"texto donde va un número", Separador::Espacios, "NXYZ", false, false, "N X Y Z", Linea::Mal, "", 0, 0, 0, ""},
        {"espacios, código con blancos", Separador::Espacios, "NXYZC", false, false, "P1  100   200 10  ARBOL    GRANDE", Linea::Punto, "P1", 100, 200, 10, "ARBOL GRANDE"},
        {"espacios, palabras de más", Separador::Espacios, "NXYZ", false, false, "P1 100 200 10 ARBOL GRANDE", Linea::Punto, "P1", 100, 200, 10, ""},
        {"espacios, el tabulador es parte de la palabra", Separador::Espacios, "XYZ", false, false, "1\t2 3", Linea::Mal, "", 0, 0, 0, ""},
        {"punto y coma con las dos opciones", Separador::PuntoComa, "XYZ", true, true, "1.234,5;2.000,25;3", Linea::Punto, "", 1234.5, 2000.25, 3, ""},
        {"solo miles", Separador::PuntoComa, "NXY", false, true, "P.1;10.5;20", Linea::Punto, "P1", 105, 20, 0, ""},
        {"coma decimal sin opción (primera coma)", Separador::Espacios, "XYZ", false, false, "1,5 2 3", Linea::Punto, "", 1.5, 2, 3, ""},
        {"altura de mira", Separador::Espacios, "NXYZH", false, false, "A 1 2 100 1.5", Linea::Punto, "A", 1, 2, 98.5, ""},
        {"tabuladores", Separador::Tabuladores, "XYZC", false, false, "1\t2\t3\tMURO ALTO", Linea::Punto, "", 1, 2, 3, "MURO ALTO"},
        {"RGB", Separador::Espacios, "XYZRGB", false, false, "1 2 3 10 20 30", Linea::Punto, "", 1, 2, 3, kColor},
        {"RGB con R 0", Separador::Espacios, "XYZRGB", false, false, "1 2 3 0 20 30", Linea::Punto, "", 1, 2, 3, ""},
        {"RGB de 16 bits", Separador::Espacios, "XYZRGB", false, false, "1 2 3 65535 300 255", Linea::Punto, "", 1, 2, 3, "C" + std::to_string(255 + 256 * 1 + 65536 * 255)},
        {"RGB con código leído", Separador::Espacios, "NXYCRGB", false, false, "P 1 2 ARB 10 20 30", Linea::Punto, "P", 1, 2, 0, "ARB"},
        {"ignorados repetidos", Separador::Comas, "NIIXY", false, false, "P,a,b,5,6", Linea::Punto, "P", 5, 6, 0, ""},
        {"línea en blanco", Separador::Comas, "XYZ", false, false, "    ", Linea::Vacia, "", 0, 0, 0, ""},
        {"infinito no es un número", Separador::Comas, "XYZ", false, false, "inf,1,2", Linea::Mal, "", 0, 0, 0, ""},
        {"nombre en la página de códigos de Windows", Separador::Comas, "NXY", false, false, "Esquina\xF1o,1,2", Linea::Punto, "Esquinaño", 1, 2, 0, ""},
        {"nombre en UTF-8", Separador::Comas, "NXY", false, false, "Esquinaño,1,2", Linea::Punto, "Esquinaño", 1, 2, 0, ""},
        {"exponente y signo", Separador::Comas, "XYZ", false, false, "+1e3,-2.5E-1,0", Linea::Punto, "", 1000, -0.25, 0, ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        Lector_Lineas l(disposicion(c.sep, c.formato, c.dec_coma, c.miles));
        // A new point for each row, so no field can pass a check with a value left by the row
        // before.
        T_Punto_Ascii p;
        ASSERT_EQ(l.Lee(c.linea, p), c.esperado);
        // Lines that are empty or bad give no point, so the remaining columns of those rows are
        // only fillers.
        if (c.esperado != Linea::Punto) continue;
        EXPECT_EQ(p.Nombre, c.Nombre);
        EXPECT_DOUBLE_EQ(p.X, c.X);
        EXPECT_DOUBLE_EQ(p.Y, c.Y);
        EXPECT_DOUBLE_EQ(p.Z, c.Z);
        EXPECT_EQ(p.Codigo, c.Codigo);
    }
}

TEST(Lectura_Ascii, ColumnasFijas) {
    // Markers snapped to characters 4, 12 and 20 close N, X and Y; the code
    // runs to marker 3 at character 30 and keeps its inner blanks.
    Disposicion d = disposicion(Separador::Columnas, "NXYC");
    // The format has four letters and uses the first four markers; the last three only fill the
    // array, in ascending order.
    d.columnas = {Marcador_de_Caracter(4), Marcador_de_Caracter(12), Marcador_de_Caracter(20),
                  Marcador_de_Caracter(30), 9000, 9100, 9200};
    EXPECT_EQ(Caracter_de_Marcador(Marcador_de_Caracter(12)), 12);
    Lector_Lineas l(d);
    T_Punto_Ascii p;
    // The pieces are 4, 8, 8 and 10 characters long and so end at 4, 12, 20 and 30; what follows
    // character 30 is ignored. The decimal comma in 200,25 is read with its option off.
    ASSERT_EQ(l.Lee(std::string(" P1 ") + "   100.5" + "  200,25" + " MURO ALTO" + "   resto", p), Linea::Punto);
    EXPECT_EQ(p.Nombre, "P1");
    EXPECT_DOUBLE_EQ(p.X, 100.5);
    EXPECT_DOUBLE_EQ(p.Y, 200.25);
    EXPECT_EQ(p.Codigo, "MURO ALTO");
}

TEST(Lectura_Ascii, FiltroPoligono) {
    Reinicia_Estado_Ascii();
    // The origin is the first vertex to the whole metre, halves to even.
    Seleciona_pol(4, {0, 500000.25, 500010.25, 500010.25, 500000.25}, {0, 4200000.75, 4200000.75, 4200010.75, 4200010.75});
    EXPECT_EQ(Filtro.X0_Pol, 500000);
    EXPECT_EQ(Filtro.Y0_Pol, 4200001);
    // Vertices are kept in hundredths from the origin, and from index 0, although the input starts
    // at 1. The second vertex gives (500010.25 - 500000) * 100 = 1025 and (4200000.75 - 4200001) *
    // 100 = -25.
    EXPECT_EQ(Filtro.rx[1], 1025);
    EXPECT_EQ(Filtro.ry[1], -25);
    EXPECT_TRUE(Punto_en_Poligono(500005, 4200005));
    EXPECT_TRUE(Punto_en_Poligono(500000.25, 4200005));  // on a side: inside
    EXPECT_FALSE(Punto_en_Poligono(500011, 4200005));
    Lector_Lineas l(disposicion(Separador::Espacios, "XY"));
    T_Punto_Ascii p;
    // Fuera is a verdict of its own: the line is well formed, but its point lies outside the
    // polygon.
    EXPECT_EQ(l.Lee("500011 4200005", p), Linea::Fuera);
    EXPECT_EQ(l.Lee("500005 4200005", p), Linea::Punto);
    // The reader is not built again. The same line changes from Fuera to Punto, so the filter is
    // consulted at each Lee and not fixed at construction.
    Reinicia_Estado_Ascii();
    EXPECT_EQ(l.Lee("500011 4200005", p), Linea::Punto);
}

TEST(Lectura_Ascii, FicheroConCabeceraFinalesMezcladosYLineasMal) {
    Reinicia_Estado_Ascii();
    vlm::test::TempDir dir;
    const std::string ruta = (dir.path() / "p.txt").string();
    {
        std::ofstream f(ruta, std::ios::binary);
        // One file mixes CR LF, LF and a lone CR, with an empty line, a bad number and no ending
        // after the last line. Counting the heading and the empty line, that makes 7 lines.
        f << "N X Y Z\r\n1 10 20 30\r\n2 11 21 31\r3 12 22 32\n\n4 x 23 33\r\n5 14 24 34";
    }
    Disposicion d = disposicion(Separador::Espacios, "NXYZ");
    d.lineas_cabecera = 1;
    EXPECT_EQ(Cuenta_Lineas(ruta), 7);
    const auto r = Lee_Fichero_Puntos(ruta, d);
    EXPECT_FALSE(r.error);
    ASSERT_EQ(N_Ptos_Ascii, 4);
    EXPECT_EQ(Ptos_Ascii[3].Nombre, "3");
    EXPECT_DOUBLE_EQ(Ptos_Ascii[4].Z, 34);
    ASSERT_EQ(r.mal, 1);
    EXPECT_EQ(r.primeras[0].numero, 6);
    EXPECT_EQ(r.primeras[0].texto, "4 x 23 33");
    EXPECT_NE(Mensaje_Lineas_Mal(r).find("línea 6: 4 x 23 33"), std::string::npos);

    // Without the header the title line is reported, never read as a point at 0.
    d.lineas_cabecera = 0;
    const auto r2 = Lee_Fichero_Puntos(ruta, d);
    // Still 4 and not 8: a read starts the store again instead of adding to it.
    EXPECT_EQ(N_Ptos_Ascii, 4);
    EXPECT_EQ(r2.mal, 2);
    EXPECT_EQ(r2.primeras[0].numero, 1);
}

// A file saved as "CSV UTF-8" starts with the byte-order mark: the first
// point reads as the others, whether its first field is a name or a number,
// from a file, from its first lines and from a text.
TEST(Lectura_Ascii, LaMarcaUtf8DelPrincipioNoEsDelPrimerPunto) {
    vlm::test::TempDir dir;
    const std::string marca = "\xEF\xBB\xBF";
    for (const char* formato : {"NXYZ", "XYZN"}) {
        SCOPED_TRACE(formato);
        // The mark would end up in a name in one layout and in front of a number in the other,
        // where it would make the first line unreadable.
        const bool nombre_primero = formato[0] == 'N';
        const std::string texto = marca + (nombre_primero ? "P1;10,5;20;30\r\nP2;11;21;31\r\n"
                                                         : "10,5;20;30;P1\r\n11;21;31;P2\r\n");
        const std::string ruta = (dir.path() / (std::string(formato) + ".csv")).string();
        std::ofstream(ruta, std::ios::binary) << texto;
        const Disposicion d = disposicion(Separador::PuntoComa, formato, true);
        // Round 0 reads from the file and round 1 from the text in memory; both have to drop the
        // mark.
        for (int via = 0; via < 2; ++via) {
            SCOPED_TRACE(via);
            Reinicia_Estado_Ascii();
            const auto r = via == 0 ? Lee_Fichero_Puntos(ruta, d) : Lee_Texto_Puntos(texto, d);
            EXPECT_EQ(r.mal, 0);
            ASSERT_EQ(N_Ptos_Ascii, 2);
            EXPECT_EQ(Ptos_Ascii[1].Nombre, "P1");
            EXPECT_DOUBLE_EQ(Ptos_Ascii[1].X, 10.5);
        }
        std::vector<std::string> lineas;
        std::int64_t total = 0;
        ASSERT_TRUE(Primeras_Lineas(ruta, 1, lineas, total));
        ASSERT_EQ(lineas.size(), 1u);
        // rfind from position 0 compares only the start of the line, so a mark left in front of it
        // would fail here.
        EXPECT_EQ(lineas[0].rfind(nombre_primero ? "P1;" : "10,5;", 0), 0u);
    }
}

TEST(Lectura_Ascii, CancelarDejaLoLeido) {
    Reinicia_Estado_Ascii();
    std::string t;
    for (int i = 0; i < 1000; ++i) t += std::to_string(i) + " 1 2\n";
    Avance a;
    a.cada = 100;
    // The callback is asked every 100 lines and returns false to stop. It agrees at 100 and 200
    // and refuses at 300, before that line is stored, which leaves 299 points.
    a.paso = [](std::int64_t n) { return n < 300; };
    const auto r = Lee_Texto_Puntos(t, disposicion(Separador::Espacios, "XYZ"), a);
    EXPECT_TRUE(r.cancelado);
    EXPECT_EQ(N_Ptos_Ascii, 299);
    const auto r2 = Lee_Fichero_Puntos("/no/existe.txt", disposicion(Separador::Espacios, "XYZ"));
    EXPECT_TRUE(r2.error);
    // A file that cannot be opened still empties the store, so the 299 points of the cancelled
    // read are gone.
    EXPECT_EQ(N_Ptos_Ascii, 0);
}

namespace {
// Only the exit status is used: anything but 0 makes the caller skip the rest of the test instead
// of failing it.
int ejecuta(const std::vector<std::string>& orden) { return vlm::test::ejecuta(orden).estado; }
}  // namespace

TEST(Lectura_Ascii, FicherosDeHerramientasIndependientes) {
    Reinicia_Estado_Ascii();
    vlm::test::TempDir dir;
    const std::string csv = (dir.path() / "p.csv").string();
    // Python's csv module quotes the names that hold a comma or a quote.
    if (ejecuta({"/usr/bin/python3", "-c",
                 "import csv,sys\nw=csv.writer(open(sys.argv[1],'w',newline=''))\n"
                 "w.writerow(['Nombre','X','Y','Z','Codigo'])\n"
                 "[w.writerow([f'P,{i}' if i%2 else f'Q \"{i}\"', 1000+i*0.125, 2000-i*0.5, i/8, 'MURO, ALTO']) for i in range(1,51)]",
                 csv}) != 0)
        GTEST_SKIP() << "python3 is not available";
    Disposicion d = disposicion(Separador::Comas, "NXYZC");
    d.lineas_cabecera = 1;
    const auto r = Lee_Fichero_Puntos(csv, d);
    EXPECT_EQ(r.mal, 0);
    ASSERT_EQ(N_Ptos_Ascii, 50);
    // Odd names hold a comma and even ones hold quotes, which the CSV writer doubles inside a
    // quoted field. The coordinates are multiples of 0.125, which binary holds exactly, so they
    // must come back without loss.
    for (int i = 1; i <= 50; ++i) {
        const auto& p = Ptos_Ascii[static_cast<std::size_t>(i)];
        EXPECT_EQ(p.Nombre, i % 2 ? "P," + std::to_string(i) : "Q \"" + std::to_string(i) + "\"");
        EXPECT_DOUBLE_EQ(p.X, 1000 + i * 0.125);
        EXPECT_DOUBLE_EQ(p.Y, 2000 - i * 0.5);
        EXPECT_DOUBLE_EQ(p.Z, i / 8.0);
        EXPECT_EQ(p.Codigo, "MURO, ALTO");
    }

    // gdal_translate -of XYZ writes one "X Y Z" line per cell centre.
    const std::string asc = (dir.path() / "g.asc").string(), xyz = (dir.path() / "g.xyz").string();
    {
        std::ofstream f(asc);
        f << "ncols 4\nnrows 3\nxllcorner 440000\nyllcorner 4470000\ncellsize 2.5\n";
        for (int fila = 0; fila < 3; ++fila) {
            for (int c = 0; c < 4; ++c) f << 600 + fila * 10 + c * 0.25 << " ";
            f << "\n";
        }
    }
    if (ejecuta({"gdal_translate", "-q", "-of", "XYZ", asc, xyz}) != 0) GTEST_SKIP() << "gdal_translate is not available";
    const auto g = Lee_Fichero_Puntos(xyz, disposicion(Separador::Espacios, "XYZ"));
    EXPECT_EQ(g.mal, 0);
    ASSERT_EQ(N_Ptos_Ascii, 12);
    for (int fila = 0; fila < 3; ++fila)
        for (int c = 0; c < 4; ++c) {
            const auto& p = Ptos_Ascii[static_cast<std::size_t>(fila * 4 + c + 1)];
            // A cell's X is that of its centre, half a cell in from the left edge: column 0 gives
            // 440000 + 1.25.
            EXPECT_DOUBLE_EQ(p.X, 440000 + (c + 0.5) * 2.5);
            // Rows run from north to south while the grid's origin is its lower corner, so row 0
            // has the highest Y: 4470000 + 2.5 * 2.5 = 4470006.25.
            EXPECT_DOUBLE_EQ(p.Y, 4470000 + (3 - fila - 0.5) * 2.5);
            EXPECT_NEAR(p.Z, 600 + fila * 10 + c * 0.25, 1e-4);
        }
}

// The lines of a file, whatever its endings (LF, CR LF, CR alone, mixed),
// with a leading UTF-8 mark, empty lines, no last ending, lines longer than
// the reading's 1 MiB block and a CR LF split across two blocks: each line
// as a plain walk over the text finds it.
TEST(Lectura_Ascii, LineasDeUnFicheroConCadaFinal) {
    // The plain walk used as reference. It stops once the text is used up, so an ending at the
    // very end adds no empty line, while two endings in a row do give one.
    const auto partes = [](std::string_view t) {
        std::vector<std::string> r;
        if (t.starts_with("\xEF\xBB\xBF")) t.remove_prefix(3);
        std::size_t p = 0;
        while (p < t.size()) {
            std::size_t e = p;
            while (e < t.size() && t[e] != '\n' && t[e] != '\r') ++e;
            r.emplace_back(t.substr(p, e - p));
            // A CR followed by LF is one ending, so both are stepped over; otherwise each CR LF
            // would add an empty line.
            if (e < t.size() && t[e] == '\r' && e + 1 < t.size() && t[e + 1] == '\n') ++e;
            p = e + 1;
        }
        return r;
    };
    const std::size_t kBloque = std::size_t{1} << 20;
    std::string largo;
    // Numbers with the three endings in turn, over more than three blocks, so a lost or repeated
    // line shows as a wrong number.
    for (int i = 0; largo.size() < 3 * kBloque; ++i) largo += std::to_string(i) + (i % 3 == 0 ? "\r\n" : i % 3 == 1 ? "\r" : "\n");
    std::string cortado(kBloque - 1, 'a');  // its CR the block's last byte, the LF the next block's first
    cortado += "\r\nb\r\rc\n\nd";
    struct Caso {
        const char* nombre;
        std::string texto;
    };
    const Caso casos[] = {
        {"LF", "a 1\nb 2\n\nc 3\n"},
        {"CR LF", "a 1\r\nb 2\r\n\r\nc 3"},
        {"CR", "a 1\rb 2\r\rc 3\r"},
        {"mezclados", "\xEF\xBB\xBFx\r\ny\rz\n\r\nw"},
        {"largos y mezclados", largo},
        {"línea de más de un bloque", std::string(kBloque + 12345, 'x') + "\r\n" + std::string(kBloque, 'y') + "\rz"},
        {"CR LF partido entre bloques", cortado},
    };
    vlm::test::TempDir t;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        const std::string ruta = (t.path() / "lineas.txt").string();
        // The same path is used for each case: opening it truncates the old content, and the
        // unnamed stream closes before the read begins.
        std::ofstream(ruta, std::ios::binary) << c.texto;
        std::vector<std::string> leidas;
        ASSERT_TRUE(Recorre_Lineas_Fichero(ruta, [&](std::string_view l) {
            // The view is copied into a string at once, so the comparison does not depend on the
            // reader's buffer after the callback returns.
            leidas.emplace_back(l);
            return true;
        }));
        const auto esperadas = partes(c.texto);
        // The sizes are compared first because the loop below indexes both lists with the same i.
        ASSERT_EQ(leidas.size(), esperadas.size());
        for (std::size_t i = 0; i < leidas.size(); ++i) ASSERT_EQ(leidas[i], esperadas[i]) << "line " << i;
    }
}
