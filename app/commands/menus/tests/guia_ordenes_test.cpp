/*
 * Checks the two guides made from a menu tree: a plain text list of commands and a formatted
 * document. A small menu built by hand goes to Guia_Texto and Guia_Documento, whose result the
 * tests see directly, and to Menú_nm_txt and Menú_nm_Word, which write a file and have the shell
 * open it. The fixture puts recorders in place of the dialogs, the shell and the error report, and
 * points the program folder to a temporary one. The last test takes the shipped menu through
 * LibreOffice and pdftotext, and is skipped where LibreOffice is absent.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "app/commands/menus/guia_ordenes.h"
#include "app/commands/menus/intercambio.h"
#include "common/carpetas.h"
#include "common/errores.h"
#include "common/fichero_atomico.h"
#include "libs/Vlm4_Sis/carpeta_programa.h"
#include "platform/dialogs/dialogos_guion.h"
#include "platform/office/documento_grabador.h"
#include "platform/shell/shell_grabador.h"
#include "types/cp1252.h"
#include "vlm_test/support.h"
#include "vlm_test/programa.h"

namespace fs = std::filesystem;
using namespace vlm::ordenes;

namespace {

// Tipo 3 is the plain entry; menu_ejemplo passes 4 for the entry that opens a sub-menu and 7 for
// the separator.
T_Boton01 entrada(const std::string& info, const std::string& texto, const std::string& ayuda, int tipo = 3) {
    T_Boton01 b;
    b.Info = info;
    b.Texto = texto;
    b.Ayuda = ayuda;
    b.Tipo = static_cast<std::int16_t>(tipo);
    return b;
}
T_SubMenu01 sub(const std::string& info, const std::string& texto, const std::string& ayuda) {
    T_SubMenu01 s;
    s.Info = info;
    s.Texto = texto;
    s.Ayuda = ayuda;
    s.Tipo = 3;
    return s;
}
// The menu lists count from 1 and slot 0 is filler, so the counts are size - 1: two entries give
// Bt three elements and Nub 2. The caller must have put slot 0 into m.Frm first; the first group
// then lands at index 1 and NuF becomes 1.
void grupo(T_menu01& m, const std::string& nombre, std::vector<T_Boton01> bt) {
    T_Form01 f;
    f.Nombre = nombre;
    f.Bt.push_back({});
    for (auto& b : bt) f.Bt.push_back(std::move(b));
    f.Nub = static_cast<std::int32_t>(f.Bt.size() - 1);
    m.Frm.push_back(std::move(f));
    m.NuF = static_cast<std::int32_t>(m.Frm.size() - 1);
}

// Two groups: the second lists nothing in the text guide.
T_menu01 menu_ejemplo() {
    T_menu01 m;
    m.Frm.push_back({});
    T_Boton01 importar = entrada("1300", "Importar", "", 4);
    // Slot 0 is empty here too, so five elements go with NumSub 4. The guides pick differently
    // among the four: the text lists 1311 and 1250, the document 1311 and 1705, and 1712 is in
    // neither.
    importar.SubMn = {{}, sub("1311", "DXF", ""), sub("1250", "Sub cero", ""), sub("1705", "Quinta", "Ayuda larga"),
                      sub("1712", "Duodécima", "Ayuda larga")};
    importar.NumSub = 4;
    T_Boton01 sep = entrada("-", "", "", 7);
    grupo(m, "Archivo",
          {entrada("1101", "Nuevo", "Crea un proyecto"), entrada("1201", "Abrir", "abc "), entrada("1202", "Guardar", ""),
           sep, entrada("1702", "Reciente 1", ""), importar});
    grupo(m, "Vacío", {entrada("1703", "Reciente 2", "")});
    return m;
}

// di and si are declared after d and shell, so they are destroyed before the recorders they were
// built on. Error reports land in informes and dialogs in d.llamadas, which lets a test tell one
// from the other.
struct Guia : ::testing::Test {
    vlm::test::FreshProfile perfil;
    vlm::test::TempDir carpeta;
    vlm::platform::DialogosGuionados d;
    vlm::platform::ShellGrabador shell;
    std::unique_ptr<vlm::platform::DialogosGuionados::Instala> di;
    std::unique_ptr<vlm::platform::ShellGrabador::Instala> si;
    std::vector<std::string> informes;
    void SetUp() override {
        di = std::make_unique<vlm::platform::DialogosGuionados::Instala>(d);
        si = std::make_unique<vlm::platform::ShellGrabador::Instala>(shell);
        // The handler captures this, so TearDown has to replace it before the fixture goes away.
        vlm::set_informe_errores([this](const std::string& m, const std::string&) { informes.push_back(m); });
        vlm::set_carpeta_programa(carpeta.str());
        fs::create_directories(carpeta.path() / "Gif");
        // Only 1101 has a partner and shows as ARC01; 1201 shows as its own number with a blank in
        // front. The temporary stream closes at the end of the statement, so the file is complete
        // before it is read.
        std::ofstream(carpeta.path() / "INTERCAMBIO.TXT", std::ios::binary) << "1101|ARC01\r\n";
        // This is the one icon in the folder, so it serves 1201 and is also what 1101 falls back
        // to.
        QImage im(16, 16, QImage::Format_RGB32);
        im.fill(Qt::green);
        // GIF is read-only in Qt; a PNG under the icon's name reads the same.
        ASSERT_TRUE(im.save(QString::fromStdString((carpeta.path() / "Gif" / "1201.gif").string()), "PNG"));
        // The exchange table is read once and then kept, so the reset lets the next lookup read
        // the file just written.
        Intercambio_Reinicia();
    }
    void TearDown() override {
        vlm::set_informe_errores({});
        vlm::set_carpeta_programa("");
        Intercambio_Reinicia();
    }
};

}  // namespace

TEST_F(Guia, TextoExactoConExclusionesSinAyudaYCuentas) {
    // A line break opens each group and each listed entry. The second group lists nothing, so its
    // break alone makes the blank line before the counts. Two of the five listed commands lack
    // help, 1202 and 1311; 1250, whose fourth character is 0, has none either but is neither
    // marked nor counted.
    const std::string esperado =
        "Menú Velmora "
        "\r\n"
        "\r\n 1 | ARC01 | Archivo -> Nuevo | Crea un proyecto"
        "\r\n 2 |  1201 | Archivo -> Abrir | abc "
        "\r\n 3 |  1202 | Archivo -> Guardar | ¿?"
        "\r\n 4 |  1311 | Archivo -> Importar -> DXF | \r\n¿?"
        "\r\n 5 |  1250 | Archivo -> Importar -> Sub cero | "
        "\r\n"
        "\r\nNº de órdenes          = 5"
        "\r\nNº de órdenes sin ayuda= 2";
    // In the text guide "abc " passes as help, while the document treats it as missing. The call
    // with true numbers its lines afresh, so 1202 goes from 3 to 1, and its total counts only what
    // it lists.
    EXPECT_EQ(Guia_Texto(menu_ejemplo(), false), esperado);
    // Only the commands without help, sub-menu entries by the same rule.
    EXPECT_EQ(Guia_Texto(menu_ejemplo(), true),
              "Menú Velmora \r\n"
              "\r\n 1 |  1202 | Archivo -> Guardar | ¿?"
              "\r\n 2 |  1311 | Archivo -> Importar -> DXF | \r\n¿?"
              "\r\n"
              "\r\nNº de órdenes          = 2"
              "\r\nNº de órdenes sin ayuda= 2");
    // With no groups there is no group break, so the counts follow the title directly.
    EXPECT_EQ(Guia_Texto(T_menu01{}, false),
              "Menú Velmora \r\nNº de órdenes          = 0\r\nNº de órdenes sin ayuda= 0");
}

TEST_F(Guia, TextoOddInfoNoDetieneLaGuia) {
    // An entry whose number is shorter than four characters, or has no
    // partner and is no number, is listed like any other.
    T_menu01 m;
    m.Frm.push_back({});
    // 12 is still a number and gets the leading blank, which makes two blanks after the bar; abcd
    // is printed as it stands.
    grupo(m, "G", {entrada("12", "Corta", ""), entrada("abcd", "Letras", "x")});
    EXPECT_EQ(Guia_Texto(m, false),
              "Menú Velmora \r\n\r\n 1 |  12 | G -> Corta | ¿?\r\n 2 | abcd | G -> Letras | x"
              "\r\nNº de órdenes          = 2\r\nNº de órdenes sin ayuda= 1");
}

TEST_F(Guia, TextoVaAlFicheroDelUsuarioEnWindows1252YSeAbreConSuRuta) {
    Menú_nm_txt(menu_ejemplo(), false);
    // The streamed part is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(informes.empty()) << informes.front();
    const std::string ruta = Fichero_Guia_Texto();
    EXPECT_EQ(fs::path(ruta).parent_path(), fs::path(vlm::Carpeta_Datos_Usuario()));
    EXPECT_EQ(fs::path(ruta).filename(), "texto_temp.txt");
    // rfind with start 0 asks whether the path begins with this prefix; 0 would mean yes.
    EXPECT_NE(ruta.rfind(fs::temp_directory_path().string() + "/texto_temp", 0), 0u);
    ASSERT_EQ(shell.abiertos, std::vector<std::string>{ruta});
    const std::string bytes = vlm::Lee_Fichero_Entero(ruta);
    // The file ends with one line break more than Guia_Texto returns. In Windows-1252 ú is the
    // single byte 0xFA, where UTF-8 takes two.
    EXPECT_EQ(bytes, vlm::utf8_a_cp1252(Guia_Texto(menu_ejemplo(), false) + "\r\n"));
    EXPECT_NE(bytes.find("Men\xfa Velmora "), std::string::npos);
    // A desktop that cannot open it: a plain message naming the file, which
    // stays written; no error report.
    shell.respuesta = false;
    Menú_nm_txt(menu_ejemplo(), false);
    EXPECT_TRUE(informes.empty());
    ASSERT_FALSE(d.llamadas.empty());
    EXPECT_EQ(d.llamadas.back().prompt.rfind("No se puede abrir " + ruta, 0), 0u);
    EXPECT_EQ(vlm::Lee_Fichero_Entero(ruta), bytes);
}

TEST_F(Guia, DocumentoEnElOrdenDeLasLlamadasConSaltoTrasCadaGrupo) {
    // The recorder keeps each call as one string, the name and then its argument, so order and
    // content are checked without a document file.
    vlm::platform::Documento_Grabador g;
    Guia_Documento(menu_ejemplo(), g, "hoy");
    const auto& l = g.llamadas;
    // Gives the index of the first exact match. A missing string fails the test without stopping
    // it, so the calls below that ignore the result are plain checks that the string exists. The
    // exact match keeps "Archivo -> Importar" apart from the longer headings of its sub-entries.
    auto pos = [&](const std::string& s) {
        auto it = std::find(l.begin(), l.end(), s);
        EXPECT_NE(it, l.end()) << s;
        return it - l.begin();
    };
    EXPECT_EQ(std::vector<std::string>(l.begin(), l.begin() + 10),
              (std::vector<std::string>{"Estilo Título", "Tamaño 20", "Escribe Menú Velmora 2026", "Parrafo",
                                        "Estilo Subtítulo", "Tamaño 14",
                                        "Escribe Guía completa de comandos • Generado el hoy", "Parrafo", "Parrafo",
                                        "Estilo Título 1"}));
    const std::string icono = (carpeta.path() / "Gif" / "1201.gif").string();
    // 1101: the fallback icon; its help as written.
    EXPECT_LT(pos("Escribe Archivo -> Nuevo"), pos("Escribe Rf-ARC01"));
    EXPECT_EQ(l[static_cast<std::size_t>(pos("Escribe Rf-ARC01")) + 1], "Imagen " + icono);
    EXPECT_LT(pos("Escribe Rf-ARC01"), pos("Escribe Crea un proyecto"));
    // A help of four characters or fewer once trimmed.
    EXPECT_LT(pos("Escribe Rf- 1201"), pos("Escribe Sin descripción disponible."));
    // The recent-files entry keeps its place in the document; the opener
    // of a sub-menu (fourth character 0) has its heading only.
    pos("Escribe Archivo -> Reciente 1");
    const auto importar = pos("Escribe Archivo -> Importar");
    // A single call stands between the opener's heading and the style of its first sub-entry, so
    // there is no room for a reference, an icon or a help text.
    EXPECT_EQ(l[static_cast<std::size_t>(importar) + 2], "Estilo Título 3");
    pos("Escribe Archivo -> Importar -> DXF");
    pos("Escribe Archivo -> Importar -> Quinta");
    pos("Escribe    Sin descripción disponible.");  // three blanks before it
    pos("Escribe      Rf- 1705");
    EXPECT_EQ(std::count(l.begin(), l.end(), "Escribe Archivo -> Importar -> Sub cero"), 0);
    EXPECT_EQ(std::count(l.begin(), l.end(), "Escribe Archivo -> Importar -> Duodécima"), 0);
    // Each group, the last one too, ends with a page break; the group with
    // nothing else still has its heading.
    EXPECT_EQ(std::count(l.begin(), l.end(), "SaltoPagina"), 2);
    // pos finds the first break, the one that closes group 1.
    EXPECT_LT(pos("SaltoPagina"), pos("Escribe Módulo 2 - Vacío"));
    EXPECT_EQ(l.back(), "SaltoPagina");
}

TEST_F(Guia, DocumentoCanceladoNoEscribeNadaYAceptadoSeAbreYAvisa) {
    // The scripted Cancel serves the first dialog only; the second export finds no answer left and
    // gets the default.
    d.respuestas = {vlm::platform::resp::Cancel};
    Menú_nm_Word(menu_ejemplo());
    EXPECT_TRUE(shell.abiertos.empty());
    EXPECT_FALSE(fs::exists(Fichero_Guia_Documento()));
    ASSERT_EQ(d.llamadas.size(), 1u);
    EXPECT_EQ(d.llamadas[0].title, " Velmora 2026 ? Exportar a Word");
    Menú_nm_Word(menu_ejemplo());  // the default button: OK
    ASSERT_EQ(shell.abiertos, std::vector<std::string>{Fichero_Guia_Documento()});
    EXPECT_GT(fs::file_size(Fichero_Guia_Documento()), 500u);
    EXPECT_EQ(d.llamadas.back().title, "Éxito");
    // A folder that cannot take the file: the error box, nothing opened.
    fs::remove(Fichero_Guia_Documento());
    // A folder with something in it can neither be overwritten by a file nor removed like an empty
    // one, so the write has to fail.
    fs::create_directories(Fichero_Guia_Documento());
    std::ofstream(fs::path(Fichero_Guia_Documento()) / "dentro") << "x";
    Menú_nm_Word(menu_ejemplo());
    EXPECT_EQ(d.llamadas.back().title, "Error");
    EXPECT_EQ(d.llamadas.back().prompt.rfind("Error al abrir Word: ", 0), 0u);
    // Still the one opening from the successful export, as the recorder is not cleared between
    // calls.
    EXPECT_EQ(shell.abiertos.size(), 1u);
}

TEST_F(Guia, DocumentoDelProgramaLoAbreLibreOfficeConLosTitulosDeLasOrdenes) {
    if (!vlm::test::hay_programa("soffice"))
        GTEST_SKIP() << "LibreOffice (Debian libreoffice-writer-nogui) is not installed";
    vlm::set_carpeta_programa(VLM_RECURSOS);
    // The program folder has changed, so the table is dropped to make the references come from the
    // shipped exchange file.
    Intercambio_Reinicia();
    T_menu01 m;
    vlm::menu::Fallo f;
    ASSERT_TRUE(vlm::menu::Lee_Menu(std::string(VLM_RECURSOS) + "/Menu 2025.txt", m, f));
    Menú_nm_Word(m);
    // On failure this prints the last dialog, which is where Menú_nm_Word tells of an export
    // error.
    ASSERT_EQ(shell.abiertos.size(), 1u) << d.llamadas.back().prompt;
    const fs::path dir = carpeta.path() / "pdf";
    fs::create_directories(dir);
    // Working on a copy keeps the PDF and the text file out of the folder of the real guide.
    fs::copy_file(Fichero_Guia_Documento(), dir / "guia.odt");
    const auto pdf = vlm::test::pdf_con_libreoffice((dir / "guia.odt").string(), (dir / "guia.pdf").string());
    ASSERT_EQ(pdf.estado, 0) << pdf.salida;
    const auto txt =
        vlm::test::ejecuta({"pdftotext", "guia.pdf", "guia.txt"}, vlm::test::opciones().carpeta(dir.string()));
    ASSERT_EQ(txt.estado, 0) << txt.salida;
    const std::string t = vlm::Lee_Fichero_Entero((dir / "guia.txt").string());
    for (const char* s : {"Menú Velmora 2026", "Módulo 1 - Archivo", "Archivo -> Nuevo proyecto", "Rf-ARC01",
                          "Módulo 14 - ?"})
        EXPECT_NE(t.find(s), std::string::npos) << s;
    EXPECT_LT(t.find("Módulo 1 - Archivo"), t.find("Módulo 2 - Ver"));
}
