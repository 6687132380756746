/*
 * Exercises the command finder, from the parsing of its list up to its dialog, and the removal of
 * the program's stored settings. The first two tests call Lee_Lista and Busca_Fila on data written
 * in place; the others share a fixture with a fresh profile, a temporary program folder holding a
 * small command list, and scripted message boxes. Dialog tests pass two functions to responde: one
 * acts on the open window, the other opens it through Comando, whose result comes back in n.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "common/registro.h"
#include "libs/Cmdfindr/C_Comandos_Rf.h"
#include "libs/Vlm4_Sis/carpeta_programa.h"
#include "platform/dialogs/dialogos_guion.h"
#include "platform/settings/settings.h"
#include "vlm_test/modal.h"
#include "vlm_test/support.h"

using namespace vlm::buscador;

TEST(ListaComandos, CamposFilasYAyudas) {
    auto ref = [](const std::string& c) { return c == "12" ? std::string("ARC12") : c == "7" ? "X" : "????"; };
    const Lista_Comandos l = Lee_Lista({"  12 | 12 | Archivo -> Abrir | Abre | y sigue ", "3|3|sin ayuda", "   ", "",
                                        "7|7|Ver -> Zoom|Amplía", "8|99|Ver -> Otra|Sin código",
                                        "9|98|Ver -> Más|Última sin código"},
                                       ref);
    ASSERT_EQ(l.filas.size(), 4u);  // three fields and blank lines are not listed
    EXPECT_EQ(l.filas[0].numero, "12");
    EXPECT_EQ(l.filas[0].referencia, "ARC12");
    EXPECT_EQ(l.filas[0].ruta, "Archivo -> Abrir");
    EXPECT_EQ(l.ayudas.at("ARC12"), "Archivo -> Abrir|Abre y sigue");  // a fifth field joins with a blank
    // Rows that share a reference show the later line's help.
    EXPECT_EQ(l.ayudas.at("????"), "Ver -> Más|Última sin código");
}

TEST(ListaComandos, BusquedaPorNumeroReferenciaYRuta) {
    Lista_Comandos l;
    l.filas = {{"5", "AB12", "Archivo -> Abrir"}, {"12", "VER01", "Ver -> Zoom ventana"},
               {"13", "PUN01", "Puntos -> Crear puntos"}};
    struct Caso {
        const char* texto;
        int fila;
    };
    // Rows count from 1 and 0 means no match. An empty text picks the first row. "12" gives row 2
    // although row 1 has AB12, and "13.0" gives row 3, so numbers compare by value. Case is
    // ignored, but "crèar" finds nothing: accents are not.
    const Caso casos[] = {
        {"", 1},   {"12", 2},      {" 12 ", 2},    {"12x", 0}, {"pun", 3},  {"ab1", 1},
        {"zoom", 2}, {"CREAR", 3}, {"crèar", 0},  {"nada", 0}, {"13.0", 3},
    };
    for (const Caso& c : casos) EXPECT_EQ(Busca_Fila(l, c.texto), c.fila) << c.texto;
    EXPECT_EQ(Busca_Fila(Lista_Comandos{}, ""), 0);
}

namespace {
std::string lee(const std::filesystem::path& f) {
    // A file that cannot be opened reads as an empty string, so a deleted file fails the
    // comparison with ajeno.
    std::ifstream e(f, std::ios::binary);
    return {std::istreambuf_iterator<char>(e), std::istreambuf_iterator<char>()};
}

// inst is declared after d, so it is destroyed first, while the dialogs object it was built from
// still exists.
struct Buscador : ::testing::Test {
    vlm::test::FreshProfile perfil;
    vlm::test::TempDir carpeta;
    vlm::platform::DialogosGuionados d;
    std::unique_ptr<vlm::platform::DialogosGuionados::Instala> inst;
    void SetUp() override {
        inst = std::make_unique<vlm::platform::DialogosGuionados::Instala>(d);
        vlm::set_carpeta_programa(carpeta.str());
        // 1201 and 4315 have a reference here and 9999 has none, which makes 9999 the row that
        // cannot run.
        std::ofstream(carpeta.path() / "INTERCAMBIO.TXT", std::ios::binary) << "1201|ARC02\r\n4315|MDT07\r\n";
        std::ofstream(carpeta.path() / "Comandos Velmora 2025.txt", std::ios::binary)
            << "1201|1201|Archivo -> Abrir...|Abre un fichero de obra.\r\n"
               "4315|4315|MDT -> Mapa de pendientes|Colorea los triángulos.\r\n"
               "9999|9999|Sin referencia -> Nada|No se ejecuta.\r\n";
    }
    // Runs before the fixture's members are destroyed, so the program folder is reset while the
    // temporary directory still exists.
    void TearDown() override { vlm::set_carpeta_programa(""); }
};
}  // namespace

TEST_F(Buscador, EscribirYEjecutarDevuelveLaOrdenYCancelarNinguna) {
    C_Comandos_Rf c;
    std::int16_t n = -1;
    vlm::test::responde<fmComandos>(
        [](fmComandos& w) {
            EXPECT_EQ(w.txtBuscar->text(), "ARC01");
            EXPECT_EQ(w.lista().filas.size(), 3u);
            w.txtBuscar->setText("pendientes");
            EXPECT_TRUE(w.cmdEjecutar->isEnabled());
            EXPECT_NE(w.txtAyuda->toPlainText().indexOf("Colorea"), -1);
            QTest::keyClick(w.txtBuscar, Qt::Key_Return);
        },
        [&] { c.Comando(n); });
    EXPECT_EQ(n, 4315);
    vlm::test::responde<fmComandos>(
        [](fmComandos& w) {
            w.txtBuscar->setText("ARC02");
            // n still holds 4315 from the first run, so the 0 below shows that cancelling writes
            // the result and does not leave it alone.
            QTest::keyClick(&w, Qt::Key_Escape);
        },
        [&] { c.Comando(n); });
    EXPECT_EQ(n, 0);
    // A row whose reference has no command number runs nothing.
    vlm::test::responde<fmComandos>(
        [](fmComandos& w) {
            w.txtBuscar->setText("9999");
            w.cmdEjecutar->click();
            EXPECT_TRUE(w.isVisible());
            w.cmdSalir->click();
        },
        [&] { c.Comando(n); });
    EXPECT_EQ(n, 0);
}

TEST_F(Buscador, LoPrimeroQueSeEscribeSustituyeAlTextoInicial) {
    C_Comandos_Rf c;
    std::int16_t n = -1;
    vlm::test::responde<fmComandos>(
        [](fmComandos& w) {
            EXPECT_EQ(w.txtBuscar->text(), "ARC01");
            // Nothing clears the box first: if typing did not replace the initial text, the box
            // would hold ARC01 as well as 4315.
            QTest::keyClicks(w.txtBuscar, "4315");
            EXPECT_EQ(w.txtBuscar->text(), "4315");
            QTest::keyClick(w.txtBuscar, Qt::Key_Return);
        },
        [&] { c.Comando(n); });
    EXPECT_EQ(n, 4315);
}

TEST_F(Buscador, SinListaAvisaYDevuelveCero) {
    std::filesystem::remove(carpeta.path() / "Comandos Velmora 2025.txt");
    std::int16_t n = 5;
    C_Comandos_Rf().Comando(n);
    EXPECT_EQ(n, 0);
    ASSERT_EQ(d.llamadas.size(), 1u);
    // rfind from position 0 tests only the start of the message, so the path that follows may
    // change with the temporary folder.
    EXPECT_EQ(d.llamadas[0].prompt.rfind("No se encuentra el archivo:\r\n", 0), 0u);
}

TEST_F(Buscador, BorrarAjustesPideConfirmacionYCuentaLoBorrado) {
    R_Grabar_un_dato_en_Win("Velmora", "Colores", "Menu", std::string_view("1"));
    R_Grabar_un_dato_en_Win("Velmora", "Preferencias", "Idioma", std::string_view("IN"));
    // The grid formats of the library windows keep files of their own, under
    // their windows' titles whatever these look like, and a library keeps
    // its own sections under its own name.
    const char* const formatos[] = {"Editor de Puntos:Puntos 1", "Utm a Geográficas:UTM 1", "Tabla",
                                    "Vlm4_Varios Capas", "Vlm4_Pol_editEditar Pol"};
    for (const char* f : formatos) vlm::platform::settings_save(f, "Puntos", "Datos", "True");
    vlm::platform::settings_save("Vlm4_Varios Capas", "*.cap", "NombreN1", "Capa");
    // Another program's settings, beside the program's folder and in a
    // folder of their own: not the program's to remove.
    const auto config = perfil.root() / "config";
    const std::string ajeno = "[General]\nColor=3\n";
    // The second file is called Velmora.ini but lies in another program's folder, so matching on
    // the file name alone would delete it.
    for (const auto& f : {config / "Otro.ini", config / "Otro" / "Velmora.ini"}) {
        std::filesystem::create_directories(f.parent_path());
        std::ofstream(f, std::ios::binary) << ajeno;
    }
    frmRegistro w;
    d.respuestas = {vlm::platform::resp::No};
    w.cmdBorrar_Click();
    EXPECT_EQ(R_Lee_un_dato_en_Win("Velmora", "Preferencias", "Idioma", "?"), "IN");
    // One answer for the question and one for the closing message; with the refused run before,
    // that makes the three calls counted below.
    d.respuestas = {vlm::platform::resp::Yes, vlm::platform::resp::OK};
    w.cmdBorrar_Click();
    EXPECT_EQ(R_Lee_un_dato_en_Win("Velmora", "Preferencias", "Idioma", "?"), "?");
    EXPECT_TRUE(vlm::platform::settings_sections("Velmora").empty());
    for (const char* f : formatos) EXPECT_TRUE(vlm::platform::settings_sections(f).empty()) << f;
    for (const auto& f : {config / "Otro.ini", config / "Otro" / "Velmora.ini"})
        EXPECT_EQ(lee(f), ajeno) << f;
    ASSERT_EQ(d.llamadas.size(), 3u);
    EXPECT_EQ(d.llamadas[2].title, "Finalizado");
    // One key is reported although two sections and several window names were saved, so the figure
    // is not a count of values.
    EXPECT_NE(d.llamadas[2].prompt.find("Se han eliminado 1 clave(s)"), std::string::npos);
    EXPECT_EQ(Borra_Ajustes_Programa(), 0);  // nothing left
}
