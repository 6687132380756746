// Lists, versions and destinations: what the links, resources and update
// windows read from the network, and what they agree to open.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "libs/Vlm4_Printer/actualizacion.h"
#include "libs/Vlm4_Printer/destinos.h"
#include "libs/Vlm4_Printer/listas_enlaces.h"
#include "vlm_test/support.h"

using namespace vlm::printer;

TEST(ListaEnlaces, InternaYDescargada) {
    const Lista_Enlaces l = Lee_Lista_Enlaces(Lista_Enlaces_Interna());
    // Entries count from 1, so e[32] is the last of 32.
    ASSERT_EQ(l.n(), 32);
    EXPECT_EQ(l.e[1].tipo, "HTM");
    EXPECT_EQ(l.e[13].titulo, "Clase 4 - Nivel Avanzado   (4 horas)");
    EXPECT_EQ(l.e[17].enlace, "\\Ejemplos\\Carretera\\Imprimir Formatos en PDF.vel");
    EXPECT_EQ(l.e[32].titulo, "Transversales  en Formato DIM A4");

    // Trimmed fields, missing fields empty, further ones ignored, at most 33.
    const Lista_Enlaces d = Lee_Lista_Enlaces(" V # Título # https://x.test/v # extra @@PDF#Solo título@@VEL");
    // "@@" separates entries and "#" separates fields. The first entry has four fields, and its
    // fourth, "extra", is dropped.
    ASSERT_EQ(d.n(), 3);
    EXPECT_EQ(d.e[1].tipo, "V");
    EXPECT_EQ(d.e[1].titulo, "Título");
    EXPECT_EQ(d.e[1].enlace, "https://x.test/v");
    EXPECT_EQ(d.e[2].enlace, "");
    EXPECT_EQ(d.e[3].titulo, "");
    std::string largo;
    for (int i = 0; i < 40; ++i) largo += "V#t#l@@";
    // Forty entries go in; those past the 33rd are dropped without an error.
    EXPECT_EQ(Lee_Lista_Enlaces(largo).n(), 33);
    EXPECT_EQ(Icono_Enlace("VEL"), "1201");
    EXPECT_EQ(Icono_Enlace("VN"), "8022");
    // An unknown type yields an empty icon name, not a default one.
    EXPECT_EQ(Icono_Enlace("otro"), "");
}

TEST(ListaRecursos, LineasDelFichero) {
    const std::string t =
        "# comentario\r\n"
        "\r\n"
        "0|vel|2024-01-02|Ejemplo uno|Ejemplos/Parcela.vel\r\n"
        "  1 | youtube | 2024 | Vídeo | https://v.test/a  \r\n"
        "0|archivo|f|Sin destino|\r\n"
        "0|pdf|f|Cuatro campos\r\n"
        "9|pdf|f|Pestaña nueve|x\r\n"
        "x|pdf|f|Pestaña no numérica|y\r\n"
        "6.5|pdf_local|f|Seis y medio|z|extra\r\n"
        "8|Primera línea de información\r\n"
        "8|segunda|con barra|y|cinco|campos\r\n";
    const Lista_Recursos l = Lee_Recursos(t);
    // Kept are "Ejemplo uno", "Sin destino" and the "x" line. "Cuatro campos" is dropped for
    // lacking a fifth field, while "Sin destino" has one, though empty. Tab 9 does not exist, so
    // its line goes too.
    ASSERT_EQ(l.pestañas[0].size(), 3u);  // "x" reads 0
    EXPECT_EQ(l.pestañas[0][0].numero, "01");
    EXPECT_EQ(l.pestañas[0][0].etiqueta, "vel|Ejemplos/Parcela.vel");
    EXPECT_EQ(l.pestañas[0][1].titulo, "Sin destino");
    EXPECT_EQ(l.pestañas[0][1].etiqueta, "archivo|");
    EXPECT_EQ(l.pestañas[0][1].icono, 2);
    // Numbers count the rows kept in the tab, so the dropped line leaves no gap.
    EXPECT_EQ(l.pestañas[0][2].numero, "03");
    ASSERT_EQ(l.pestañas[1].size(), 1u);
    EXPECT_EQ(l.pestañas[1][0].tipo, "youtube");
    EXPECT_EQ(l.pestañas[1][0].fecha, "2024");
    EXPECT_EQ(l.pestañas[1][0].icono, 1);
    // The label joins type and destination with a bar, after the blanks around each are trimmed.
    EXPECT_EQ(l.pestañas[1][0].etiqueta, "youtube|https://v.test/a");
    ASSERT_EQ(l.pestañas[6].size(), 1u);  // 6.5 rounds to even
    // The sixth field, "extra", is ignored and does not disqualify the row.
    EXPECT_EQ(l.pestañas[6][0].icono, 2);
    for (int i : {2, 3, 4, 5, 7}) EXPECT_TRUE(l.pestañas[static_cast<std::size_t>(i)].empty()) << i;
    // Number 8 is not a tab but free text. Everything after the first bar is kept, further bars
    // included, so these lines need no five fields; each ends in CRLF.
    EXPECT_EQ(l.informacion, "Primera línea de información\r\nsegunda|con barra|y|cinco|campos\r\n");

    // Line ends: LF only or CR only read the same; the cache writes CRLF.
    EXPECT_EQ(Lee_Recursos("1|a|b|c|d\n1|a|b|c|e").pestañas[1].size(), 2u);
    EXPECT_EQ(Lee_Recursos("1|a|b|c|d\r1|a|b|c|e").pestañas[1].size(), 2u);
    // The final line feed opens one more, empty line, which also gets its CRLF; hence two at the
    // end.
    EXPECT_EQ(Texto_Con_CRLF("a\nb\n"), "a\r\nb\r\n\r\n");
    EXPECT_EQ(Texto_Con_CRLF("a\rb"), "a\r\nb\r\n");
    // CR followed by LF counts as one break, so text that already has CRLF does not gain blank
    // lines.
    EXPECT_EQ(Texto_Con_CRLF("a\r\nb"), "a\r\nb\r\n");
}

TEST(Version, PartesComparadasComoEnteros) {
    struct {
        const char *respuesta, *actual;
        bool nueva;
    } casos[] = {
        {"8.1.250", "8.0.600", true}, {"8.0.600", "8.0.600", false}, {"10.0.1", "8.10.2", true},
        {"8.10.2", "8.9.9", true},    {"8.9.9", "8.10.2", false},    {"1.2.601", "1.2.600", true},
        {"1.2", "1.2.0", false},      {"1.2.0.1", "1.2", true},      {"<html>", "1.2.600", false},
        {"", "1.2.600", false},
    };
    for (const auto& c : casos)
        EXPECT_EQ(Version_Mas_Nueva(c.respuesta, c.actual), c.nueva) << c.respuesta << " vs " << c.actual;
}

TEST(Version, RespuestaYBanderaDeConexion) {
    // The flag is shared by the whole program, so the test sets it here and puts it back to 0 at
    // the end.
    Conectado() = 0;
    auto r = Interpreta_Respuesta(std::string("8.1.250\n"), "8.0.600");
    EXPECT_TRUE(r.respondio);
    // The line feed that ends the answer is not part of the version.
    EXPECT_EQ(r.nueva, "8.1.250");
    EXPECT_EQ(Conectado(), -1);
    // A failed request leaves the flag as it was.
    r = Interpreta_Respuesta(std::nullopt, "8.0.600");
    EXPECT_FALSE(r.respondio);
    // Still -1 from the answer above; the order of these steps matters, because each one starts
    // from the flag the last one left.
    EXPECT_EQ(Conectado(), -1);
    r = Interpreta_Respuesta(std::string(""), "8.0.600");
    // An empty answer does clear the flag, unlike a request that got none.
    EXPECT_EQ(Conectado(), 0);
    EXPECT_EQ(r.nueva, "");
    // A page that is no version: connected, no update.
    r = Interpreta_Respuesta(std::string("<html>9.9.9</html>"), "8.0.600");
    EXPECT_EQ(Conectado(), -1);
    // 9.9.9 would be newer than 8.0.600, but it is not picked out of the surrounding markup.
    EXPECT_EQ(r.nueva, "");
    Conectado() = 0;
}

TEST(Destinos, SoloWebYFicherosDelPrograma) {
    vlm::test::TempDir prog;
    namespace fs = std::filesystem;
    fs::create_directories(prog.path() / "Ejemplos" / "Sub");
    fs::create_directories(prog.path() / "Recursos");
    // The name has a blank, which is accepted in a local path; the table refuses one in a web
    // address.
    std::ofstream(prog.path() / "Ejemplos" / "Sub" / "Uno dos.vel") << "x";
    std::ofstream(prog.path() / "Recursos" / "guía.pdf") << "x";
    // This file and the script really exist inside Ejemplos, so they are refused for what they
    // are, not for being missing.
    std::ofstream(prog.path() / "Ejemplos" / "instala.exe") << "x";
    std::ofstream(prog.path() / "Ejemplos" / "script.sh") << "x";
    // It exists too, and has the same extension as the accepted guide, so its place alone decides.
    std::ofstream(prog.path() / "fuera.pdf") << "x";
    fs::create_symlink("/etc/hostname", prog.path() / "Ejemplos" / "enlace.txt");
    const std::string p = prog.str();

    struct {
        const char* objetivo;
        bool permitido;
    } casos[] = {
        {"https://www.example.org/manual.pdf", true},
        {"HTTP://example.org/v?id=1", true},
        {"\\Ejemplos\\Sub\\Uno dos.vel", true},
        {"Ejemplos/Sub/Uno dos.vel", true},
        {"Recursos/guía.pdf", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"mailto:a@b.c", false},
        {"ftp://example.org/x", false},
        {"https://", false},
        {"https:///x", false},
        {"https://a.test/x y", false},
        {"..\\..\\etc\\passwd", false},
        {"\\Ejemplos\\..\\fuera.pdf", false},
        {"Ejemplos/../../fuera.pdf", false},
        {"/etc/passwd", false},
        {"\\\\servidor\\c\\x.pdf", false},
        {"C:\\Windows\\notepad.exe", false},
        {"Ejemplos/instala.exe", false},
        {"Ejemplos/script.sh", false},
        {"fuera.pdf", false},            // in the program folder but not in its examples
        {"Ejemplos/enlace.txt", false},  // a link that leads outside
        {"~/x.pdf", false},
        {"", false},
    };
    for (const auto& c : casos) {
        // The second argument is the folder that relative targets start from. A leading backslash
        // counts as relative to it as well: "\Ejemplos\Sub\Uno dos.vel" gives the same file as the
        // form with slashes.
        const Destino d = Destino_De(c.objetivo, p);
        EXPECT_EQ(d.permitido, c.permitido) << c.objetivo;
        // A permitted local target must come back as a path that opens as it stands, with
        // backslashes already converted. Web targets have no file to look for.
        if (d.permitido && !d.web) { EXPECT_TRUE(fs::exists(d.abrir)) << c.objetivo; }
    }
    const Destino falta = Destino_Local("\\Ejemplos\\No está.vel", p);
    EXPECT_FALSE(falta.permitido);
    // Missing is reported apart from forbidden, and the full path is still filled in.
    EXPECT_TRUE(falta.no_encontrado);
    // The temporary folder may itself lie behind a link, so the expected path is resolved first,
    // as the returned one is.
    EXPECT_EQ(falta.abrir, (fs::weakly_canonical(prog.path()) / "Ejemplos" / "No está.vel").string());
}
