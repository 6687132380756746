/*
 * Tests the openers of the tool windows, the help document and the tips table. Callbacks put into
 * ventanas_herramientas() stand in for the windows, and the fixture records what comes out:
 * commands dispatched, work files opened, error reports and scripted dialog calls. Those hooks
 * outlive a test while their lambdas capture the fixture, so TearDown takes them out. The last
 * test also sets the command table and the program folder, and resets both itself.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QTextBrowser>
#include <filesystem>
#include <fstream>

#include "app/commands/menus/abridores.h"
#include "app/commands/menus/ayuda.h"
#include "app/commands/motor/despacho.h"
#include "app/commands/menus/tabla_ordenes.h"
#include "common/errores.h"
#include "libs/Vlm4_Sis/carpeta_programa.h"
#include "platform/dialogs/dialogos_guion.h"
#include "platform/shell/shell_grabador.h"
#include "vlm_test/support.h"

namespace fs = std::filesystem;
using namespace vlm::ordenes;

namespace {

struct Abridores : ::testing::Test {
    vlm::platform::DialogosGuionados d;
    // Declared after d so that it is destroyed first, while the dialogs it was given still exist.
    std::unique_ptr<vlm::platform::DialogosGuionados::Instala> inst;
    std::vector<std::string> despachadas, abiertas, informes;
    Despachador previo;
    void SetUp() override {
        inst = std::make_unique<vlm::platform::DialogosGuionados::Instala>(d);
        previo = Pon_Despachador([this](const std::string& n) { despachadas.push_back(n); });
        ventanas_herramientas() = {};
        ventanas_herramientas().Abre_Obra = [this](const std::string& r) { abiertas.push_back(r); };
        vlm::set_informe_errores([this](const std::string& m, const std::string&) { informes.push_back(m); });
    }
    void TearDown() override {
        Pon_Despachador(previo);
        ventanas_herramientas() = {};
        vlm::set_informe_errores({});
    }
};

}  // namespace

TEST_F(Abridores, BuscadorDespachaLaOrdenElegidaYNadaSiSeCierraSinElegir) {
    // The first search picks 4315; the second hands back 0, a window closed without a choice, and
    // must dispatch nothing.
    std::deque<std::int16_t> elecciones = {4315, 0};
    ventanas_herramientas().Comando = [&](std::int16_t& n) {
        n = elecciones.front();
        elecciones.pop_front();
    };
    Buscador_Ordenes();
    Buscador_Ordenes();
    EXPECT_EQ(despachadas, std::vector<std::string>{"4315"});
}

TEST_F(Abridores, RecursosSegunLaRespuesta) {
    vlm::test::TempDir dir;
    const std::string obra = (dir.path() / "a.vel").string();
    std::ofstream(obra) << "x";
    fs::create_directories(dir.path() / "b");
    std::string respuesta;
    // Starts at a value other than the expected -1, so the last check proves that Conectado's
    // result was passed on.
    std::int16_t conectado_visto = 7;
    ventanas_herramientas().Recursos = [&](std::int16_t c) {
        conectado_visto = c;
        return respuesta;
    };
    ventanas_herramientas().Conectado = [] { return std::int16_t{-1}; };
    // The "F12" answer leads to the command search, whose pick of 1201 is what gets dispatched.
    ventanas_herramientas().Comando = [](std::int16_t& n) { n = 1201; };
    struct Caso {
        std::string respuesta;
        std::vector<std::string> abiertas, despachadas;
    };
    const std::string cinco = (dir.path() / "b").string();  // a folder is no work file
    // Just "F12" and the path of an existing regular file have an effect; an empty answer, a short
    // name, a missing file and a folder do nothing.
    const Caso casos[] = {
        {"", {}, {}},
        {"F12", {}, {"1201"}},
        {"a.ve", {}, {}},
        {(dir.path() / "ya_no_esta.vel").string(), {}, {}},
        {cinco, {}, {}},
        {obra, {obra}, {}},
    };
    for (const Caso& c : casos) {
        abiertas.clear();
        despachadas.clear();
        respuesta = c.respuesta;
        Recursos();
        EXPECT_EQ(abiertas, c.abiertas) << c.respuesta;
        EXPECT_EQ(despachadas, c.despachadas) << c.respuesta;
    }
    EXPECT_EQ(conectado_visto, -1);
}

TEST_F(Abridores, RespuestaDeCincoCaracteresQueNombraUnFicheroSeAbre) {
    vlm::test::TempDir dir;
    const fs::path antes = fs::current_path();
    // The relative name "a.vel" must resolve, so the working directory is moved. It belongs to the
    // whole process and is put back before TempDir goes away.
    fs::current_path(dir.path());
    std::ofstream("a.vel") << "x";
    EXPECT_EQ(Interpreta_Recursos("a.vel"), Respuesta_Recursos::Abre);
    EXPECT_EQ(Interpreta_Recursos("a.ve"), Respuesta_Recursos::Nada);
    fs::current_path(antes);
}

TEST_F(Abridores, VentanaQueNoHayLoDiceYNoHaceNada) {
    Buscador_Ordenes();
    Registro_Borra_Abre();
    Configuración();
    Propiedades_rápidas();
    Recursos();
    ASSERT_EQ(d.llamadas.size(), 5u);
    for (const auto& l : d.llamadas) EXPECT_EQ(l.prompt, Aviso_Sin_Ventana);
    EXPECT_TRUE(despachadas.empty());
    int conf = 0;
    ventanas_herramientas().A_Configuracion = [&] { ++conf; };
    // The exception must not leave the opener: it ends as a report with the opener's name, number
    // 5 and the exception's text.
    ventanas_herramientas().A_Propiedades_rapidas = [] { throw std::runtime_error("roto"); };
    Configuración();
    Propiedades_rápidas();
    EXPECT_EQ(conf, 1);
    EXPECT_EQ(informes, std::vector<std::string>{"Propiedades_rápidas - Error nº 5: roto"});
}

TEST_F(Abridores, AyudaYSugerencias) {
    vlm::platform::ShellGrabador shell;
    vlm::platform::ShellGrabador::Instala si(shell);
    vlm::set_carpeta_programa(VLM_RECURSOS);
    Excel_Ayuda();
    ASSERT_EQ(shell.abiertos, std::vector<std::string>{Fichero_Ayuda()});
    EXPECT_TRUE(fs::is_regular_file(Fichero_Ayuda())) << "the program folder ships its help";
    // No desktop viewer: the document opens in the program's help window,
    // with no error report; asked again, the same window shows it.
    shell.respuesta = false;
    for (int vez = 0; vez < 2; ++vez) {
        Excel_Ayuda();
        EXPECT_TRUE(informes.empty());
        int ventanas = 0;
        for (QWidget* t : QApplication::topLevelWidgets())
            if (t->objectName() == "Ayuda_Velmora" && t->isVisible()) {
                ++ventanas;
                auto* b = t->findChild<QTextBrowser*>("Documento");
                ASSERT_NE(b, nullptr);
                EXPECT_EQ(fs::path(b->source().toLocalFile().toStdString()), fs::absolute(Fichero_Ayuda()));
                EXPECT_FALSE(b->toPlainText().isEmpty());
            }
        EXPECT_EQ(ventanas, 1);
    }
    // The help window is top level and would otherwise stay open for later tests in the process.
    for (QWidget* t : QApplication::topLevelWidgets())
        if (t->objectName() == "Ayuda_Velmora") t->close();
    QApplication::processEvents();
    // A document that is not there either is still reported.
    vlm::test::TempDir vacia;
    vlm::set_carpeta_programa(vacia.str());
    Excel_Ayuda();
    // informes was empty until here, so the one report is the missing document's. rfind at
    // position 0 tests the prefix and leaves the rest of the text open.
    ASSERT_EQ(informes.size(), 1u);
    EXPECT_EQ(informes[0].rfind("Ayuda - Error nº 53: ", 0), 0u);
    vlm::set_carpeta_programa(VLM_RECURSOS);
    // The tips window gets entries 1..n of the command table, never slot 0.
    Etiquetas.assign(3, T_Etiqueta{});
    Etiquetas[0].Texto = "cero";
    Etiquetas[1] = {"a.gif", 1201, "Archivo", "Abrir", "", VFalse, VFalse, "Ctrl+A"};
    Etiquetas[2] = {"b.gif", 4315, "MDT", "Triangular", "Crea el modelo.", VFalse, VFalse, ""};
    NEtiquetas = 2;
    const auto t = Tabla_Sugerencias();
    EXPECT_EQ(t.nIco, 2);
    // Number, blank and help are joined, so an entry without help ends in the blank.
    EXPECT_EQ(t.TInf[1], "1201 ");
    EXPECT_EQ(t.TInf[2], "4315 Crea el modelo.");
    EXPECT_EQ(t.Titu[2], "MDT");
    EXPECT_EQ(t.TTex[1], "Abrir");
    EXPECT_EQ(t.TKey[1], "Ctrl+A");
    EXPECT_EQ(t.TImg[2], "b.gif");
    EXPECT_EQ(t.DD, VLM_RECURSOS);
    Etiquetas_Reinicia();
    vlm::set_carpeta_programa("");
}
