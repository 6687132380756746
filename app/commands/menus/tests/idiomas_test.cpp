/*
 * Checks how a language file changes the captions and help texts of a menu. Lee_Idioma reads lines
 * of five fields parted by bars, Traduce_Menu finds groups, entries and sub-entries by id and
 * changes the menu in place, and Idioma_Pon does this for a language code, stores the code and
 * tells the view about the flag and the refresh. The flag needs the command table, which
 * Menu_Etiquetas builds from the menu. That table, the program folder and the error handler are
 * global, so the fixture sets them before a test and resets them after it.
 */
#include <gtest/gtest.h>

#include <QString>

#include <filesystem>
#include <fstream>
#include <map>

#include "app/commands/menus/idiomas.h"
#include "app/commands/menus/tabla_ordenes.h"
#include "common/errores.h"
#include "common/registro.h"
#include "libs/Vlm4_Sis/carpeta_programa.h"
#include "platform/dialogs/dialogos_guion.h"
#include "vlm_test/support.h"

namespace fs = std::filesystem;
using namespace vlm::idiomas;

namespace {

const std::string datos = VLM_DATOS;

// ASSERT_TRUE needs a function that returns void, so a failed read is only noted here: the test
// fails but goes on with whatever m holds.
T_menu01 menu_de(const std::string& fichero) {
    T_menu01 m;
    vlm::menu::Fallo f;
    EXPECT_TRUE(vlm::menu::Lee_Menu(fichero, m, f)) << fichero;
    return m;
}

// inst is declared after d, so it is destroyed before the recorder it was built on.
struct Lenguas : ::testing::Test {
    vlm::test::FreshProfile perfil;
    vlm::test::TempDir carpeta;
    vlm::platform::DialogosGuionados d;
    std::unique_ptr<vlm::platform::DialogosGuionados::Instala> inst;
    std::vector<std::string> informes;
    void SetUp() override {
        inst = std::make_unique<vlm::platform::DialogosGuionados::Instala>(d);
        vlm::set_informe_errores([this](const std::string& m, const std::string&) { informes.push_back(m); });
        // Tests start without a command table; one that expects a flag has to call Menu_Etiquetas
        // first.
        vlm::ordenes::Etiquetas_Reinicia();
        vlm::set_carpeta_programa(carpeta.str());
    }
    void TearDown() override {
        vlm::set_informe_errores({});
        vlm::set_carpeta_programa("");
        vlm::ordenes::Etiquetas_Reinicia();
    }
    // Traduce_Menu looks for its file in the program folder, so the small test file is put there
    // under the name the test will pass.
    void copia_fixture(const std::string& nombre) {
        fs::copy_file(datos + "/idioma.txt", carpeta.path() / nombre, fs::copy_options::overwrite_existing);
    }
};

// Stands in for the window. Flags and refreshes are kept apart because a change of language can
// refresh without setting a flag.
struct VistaAnotada : Vista_Idioma {
    std::vector<std::pair<std::int32_t, std::string>> banderas;
    int refrescos = 0;
    void Bandera(std::int32_t n, const std::string& icono) override { banderas.emplace_back(n, icono); }
    void Tras_Traducir() override { ++refrescos; }
};

}  // namespace

TEST_F(Lenguas, ElFicheroDePruebaDaSusLineasUtilesEnOrden) {
    std::vector<Linea_Idioma> t;
    vlm::menu::Fallo f;
    ASSERT_TRUE(Lee_Idioma(datos + "/idioma.txt", t, f));
    // Blank lines, four-field lines and ids that are not numbers above 1 are
    // skipped; group ids become g x 1000; fields are trimmed.
    std::vector<std::string> ids;
    // The reader keeps both lines with id 1101; choosing the first of them is left to the
    // translation.
    for (const auto& e : t) ids.push_back(e.id);
    EXPECT_EQ(ids, (std::vector<std::string>{"1000", "1101", "1101", "1411", "1200", "2000", "26000"}));
    EXPECT_EQ(t[4].Texto, "Export");
    EXPECT_EQ(t[4].Ayuda, "Export menu");
    EXPECT_EQ(t[5].Texto, "Vista é");  // Windows-1252 read into UTF-8
    EXPECT_EQ(t[3].Ayuda, "");
    // A missing file is told by the return value and by f, with no exception for the caller to
    // catch.
    EXPECT_FALSE(Lee_Idioma(datos + "/no_hay.txt", t, f));
    EXPECT_EQ(f.numero, 53);
}

TEST_F(Lenguas, TraduceGruposEntradasYSubentradasYMarcaLoQueFalta) {
    copia_fixture("Ingles.txt");
    T_menu01 m = menu_de(datos + "/menu.txt");
    const T_menu01 antes = m;
    // The second pass runs on the menu already translated and must leave it the same, so "** "
    // must not be put before another "** ".
    for (int vez = 0; vez < 2; ++vez) {
        Traduce_Menu(m, "Ingles.txt");
        EXPECT_EQ(m.Frm[1].Nombre, "File");
        EXPECT_EQ(m.Frm[2].Nombre, "Vista é");
        const auto& bt = m.Frm[1].Bt;
        EXPECT_EQ(bt[1].Texto, "New");  // the first of two lines with one id
        EXPECT_EQ(bt[1].Ayuda, "Starts a new project");
        EXPECT_EQ(bt[1].key, "N");
        EXPECT_EQ(bt[2].Tipo, 7);  // separator untouched
        EXPECT_EQ(bt[2].Ayuda, "");
        // The reader drops a line of four fields, so 1702 counts as missing: its caption stays and
        // its help gets the marker.
        EXPECT_EQ(bt[3].Texto, antes.Frm[1].Bt[3].Texto);  // 1702: its line has four fields
        EXPECT_EQ(bt[3].Ayuda, "** ");                     // one marker however many runs
        EXPECT_EQ(bt[5].Texto, "Export");
        EXPECT_EQ(bt[5].SubMn[1].Texto, "DXF export");  // by its own number
        // The line for this sub-entry exists and has an empty help, which stays empty; the marker
        // is for entries whose line was not found.
        EXPECT_EQ(bt[5].SubMn[1].Ayuda, "");
        EXPECT_EQ(bt[5].SubMn[1].key, "Ctrl+D");
        EXPECT_EQ(bt[5].SubMn[2].Texto, antes.Frm[1].Bt[5].SubMn[2].Texto);
        EXPECT_EQ(bt[5].SubMn[2].Ayuda, "** ");
        EXPECT_EQ(m.Frm[2].Bt[1].Ayuda, "** ");
    }
    EXPECT_TRUE(d.llamadas.empty());
    EXPECT_TRUE(informes.empty());
}

TEST_F(Lenguas, FicheroQueFaltaODañadoDejaElEspañol) {
    T_menu01 m = menu_de(datos + "/menu.txt");
    const std::string nombre = m.Frm[1].Nombre, texto = m.Frm[1].Bt[1].Texto;
    Traduce_Menu(m, "Ayuda 2025 Inglés.txt");
    // A missing file brings a dialog instead of an error report, and the translation ends before
    // it touches an entry.
    ASSERT_EQ(d.llamadas.size(), 1u);
    EXPECT_EQ(d.llamadas[0].prompt, "No está el archivo del idioma seleccionado Ayuda 2025 Inglés.txt");
    EXPECT_EQ(d.llamadas[0].style, vlm::platform::msg::OK);
    EXPECT_TRUE(informes.empty());
    EXPECT_EQ(m.Frm[1].Bt[1].Ayuda, "");  // nothing changed, not even a marker

    // A folder where the file should be, and an empty name (the program
    // folder itself): reported, nothing translated.
    fs::create_directory(carpeta.path() / "Carpeta.txt");
    Traduce_Menu(m, "Carpeta.txt");
    Traduce_Menu(m, "");
    ASSERT_EQ(informes.size(), 2u);
    EXPECT_EQ(informes[0].rfind("Traduce_Menu - Error nº 75: ", 0), 0u) << informes[0];
    EXPECT_EQ(m.Frm[1].Nombre, nombre);
    EXPECT_EQ(m.Frm[1].Bt[1].Ayuda, "");

    // Garbage with no usable line: captions stay Spanish, help texts marked.
    const char basura[] = "\x00\xff|\x81||\r\n\n||||\r\nzz";
    // The first byte is a zero, so building the string without a length would give an empty one.
    // sizeof counts the closing zero of the literal too, hence the - 1.
    std::ofstream(carpeta.path() / "Basura.txt", std::ios::binary) << std::string(basura, sizeof basura - 1);
    Traduce_Menu(m, "Basura.txt");
    EXPECT_EQ(m.Frm[1].Nombre, nombre);
    EXPECT_EQ(m.Frm[1].Bt[1].Texto, texto);
    // The file could be read, so this is a translation that found no line: the help is marked and
    // no third report is made.
    EXPECT_EQ(m.Frm[1].Bt[1].Ayuda, "** ");
    EXPECT_EQ(informes.size(), 2u);
}

TEST_F(Lenguas, UnFicheroLargoSeLeeEntero) {
    // Far more lines than the old fixed table held: every one is used.
    std::ofstream f(carpeta.path() / "Largo.txt", std::ios::binary);
    // Ids must be above 1, so the loop starts at 2; up to 2999 that makes 2998 lines.
    for (int i = 2; i < 3000; ++i) {
        const std::string n = std::to_string(i);  // not the stream: the test locale groups digits
        f << "XX|0|" + n + "|T" + n + "|A" + n + "\r\n";
    }
    // Closed before the translation reads it, or the last lines could still be in the stream's
    // buffer.
    f.close();
    T_menu01 m = menu_de(datos + "/menu.txt");
    // Takes the id of the last line, so the caption T2999 shows that the reader got to the end of
    // the file.
    m.Frm[2].Bt[1].Info = "2999";
    Traduce_Menu(m, "Largo.txt");
    EXPECT_TRUE(informes.empty()) << informes[0];
    EXPECT_TRUE(d.llamadas.empty()) << d.llamadas[0].prompt;
    EXPECT_EQ(m.Frm[1].Nombre, "T1000");
    EXPECT_EQ(m.Frm[1].Bt[1].Texto, "T1101");
    EXPECT_EQ(m.Frm[2].Bt[1].Texto, "T2999");
}

TEST_F(Lenguas, CadaFicheroDelProgramaTraduceTodoElMenu) {
    const std::string rec = VLM_RECURSOS;
    const T_menu01 base = menu_de(rec + "/Menu 2025.txt");
    std::size_t entradas = 0;
    for (std::int32_t g = 1; g <= base.NuF; ++g) {
        ++entradas;
        // Counts what needs a line of its own: the group, its entries except separators, and the
        // sub-entries of a Tipo 4 entry. A group with one plain entry, one separator and one
        // opener with two sub-entries adds 1 + 1 + 0 + 1 + 2 = 5.
        for (std::int32_t j = 1; j <= base.Frm[g].Nub; ++j) {
            const auto& b = base.Frm[g].Bt[j];
            if (b.Tipo != 7) ++entradas;
            if (b.Tipo == 4) entradas += static_cast<std::size_t>(b.NumSub);
        }
    }
    vlm::set_carpeta_programa(rec);
    for (const Idioma& i : Idiomas()) {
        SCOPED_TRACE(i.codigo);
        std::vector<Linea_Idioma> t;
        vlm::menu::Fallo f;
        ASSERT_TRUE(Lee_Idioma(rec + "/" + i.fichero, t, f));
        // Every line of the file is usable: the menu's entries and the
        // commands offered elsewhere (the command finder) alike.
        std::ifstream fichero(rec + "/" + i.fichero, std::ios::binary);
        std::size_t lineas = 0;
        // Adds 1 for a line with something besides blanks and the CR that a binary read leaves at
        // its end. If the reader dropped a line that is not blank, t.size() would fall below this
        // count.
        for (std::string l; std::getline(fichero, l);) lineas += l.find_first_not_of("\r ") != std::string::npos;
        EXPECT_EQ(t.size(), lineas);
        EXPECT_GE(t.size(), entradas);
        // A help text the file marks untranslated keeps the mark; every
        // other one is the file's own, never the mark of a missing line.
        std::map<std::string, std::string> ayuda_del_fichero;
        // emplace keeps the first line of a repeated id, the same one the translation uses.
        for (const Linea_Idioma& l : t) ayuda_del_fichero.emplace(l.id, l.Ayuda);
        // True if the help has no marker, or if the file itself has that marked text under the
        // same id. A marker that Traduce_Menu added for a missing line gives false.
        auto sin_marca_ajena = [&](const std::string& info, const std::string& ayuda) {
            if (ayuda.rfind("** ", 0) != 0) return true;
            auto it = ayuda_del_fichero.find(info);
            return it != ayuda_del_fichero.end() && it->second == ayuda;
        };
        // Each language starts from a fresh copy of the Spanish menu, so a caption left over from
        // the language before cannot hide a missing one.
        T_menu01 m = base;
        Traduce_Menu(m, i.fichero);
        for (std::int32_t g = 1; g <= m.NuF; ++g)
            for (std::int32_t j = 1; j <= m.Frm[g].Nub; ++j) {
                const auto& b = m.Frm[g].Bt[j];
                // Every caption fits its drop-down by the menu file's measure.
                const auto letras = QString::fromStdString(b.Texto).size();
                // letras comes from a QString, so é counts as one letter and not as two UTF-8
                // bytes. A caption of 10 letters needs (10 + 3) * 120 = 1560 of AnchoB.
                if (b.Tipo != 7) { EXPECT_LE((letras + 3) * 120, m.Frm[g].AnchoB) << b.Info << " " << b.Texto; }
                EXPECT_EQ(m.Frm[g].Ancho, m.Frm[g].AnchoB + 100);
                EXPECT_TRUE(sin_marca_ajena(b.Info, b.Ayuda)) << b.Info;
                EXPECT_FALSE(b.Texto.empty() && b.Tipo != 7) << b.Info;
                for (std::int32_t s = 1; s <= b.NumSub; ++s)
                    EXPECT_TRUE(sin_marca_ajena(b.SubMn[s].Info, b.SubMn[s].Ayuda)) << b.SubMn[s].Info;
            }
        if (std::string(i.codigo) == "ES") {  // the Spanish file keeps the menu file's captions
            for (std::int32_t g = 1; g <= m.NuF; ++g) {
                EXPECT_EQ(m.Frm[g].Nombre, base.Frm[g].Nombre);
                for (std::int32_t j = 1; j <= m.Frm[g].Nub; ++j) EXPECT_EQ(m.Frm[g].Bt[j].Texto, base.Frm[g].Bt[j].Texto);
            }
        } else {
            // Without this check a file that left the Spanish captions in place would pass for any
            // language.
            EXPECT_NE(m.Frm[1].Nombre, base.Frm[1].Nombre);
        }
    }
    EXPECT_TRUE(d.llamadas.empty());
    EXPECT_TRUE(informes.empty());
}

TEST_F(Lenguas, CambiarAInglésYVolverAlEspañol) {
    const std::string rec = VLM_RECURSOS;
    T_menu01 m = menu_de(rec + "/Menu 2025.txt");
    vlm::set_carpeta_programa(rec);
    // Builds the command table before the first change of language, since the flag depends on it.
    Menu_Etiquetas(m, true);
    VistaAnotada v;
    auto idioma_guardado = [] { return R_Lee_un_dato_en_Win("Velmora", "Configuaracion", "Idioma", "ES"); };

    Idioma_Pon("IN", m, &v);
    // Idioma_Pon changes the menu; the table is built again from it before Busca_Etiqueta is asked
    // for the new caption and group.
    Menu_Etiquetas(m, true);
    EXPECT_EQ(m.Frm[1].Nombre, "File");
    EXPECT_EQ(vlm::ordenes::Busca_Etiqueta(1201)->Texto, "Open...");
    EXPECT_EQ(vlm::ordenes::Busca_Etiqueta(1201)->Grupo, "File");
    EXPECT_EQ(idioma_guardado(), "IN");
    ASSERT_EQ(v.banderas.size(), 1u);
    EXPECT_EQ(v.banderas[0].first, 1854);
    EXPECT_EQ(v.banderas[0].second, Icono_Fichero("1854", true));
    EXPECT_EQ(v.refrescos, 1);

    // Goes back on the same menu, which now holds the English captions; the menu file is not read
    // again.
    Idioma_Pon("ES", m, &v);
    Menu_Etiquetas(m, true);
    EXPECT_EQ(m.Frm[1].Nombre, "Archivo");
    EXPECT_EQ(vlm::ordenes::Busca_Etiqueta(1201)->Texto, "Abrir...");
    EXPECT_EQ(idioma_guardado(), "ES");
    EXPECT_EQ(v.banderas.back().first, 1851);

    // A code not in the table (lower case): stored, no flag, the translation
    // has no file and reports it; the captions stay.
    Idioma_Pon("es", m, &v);
    EXPECT_EQ(idioma_guardado(), "es");
    EXPECT_EQ(v.banderas.size(), 2u);
    // The refresh comes even when the translation fails, so it counts three changes against two
    // flags.
    EXPECT_EQ(v.refrescos, 3);
    ASSERT_EQ(informes.size(), 1u);
    EXPECT_EQ(informes[0].rfind("Traduce_Menu - Error nº ", 0), 0u);
    EXPECT_EQ(m.Frm[1].Nombre, "Archivo");
    EXPECT_TRUE(d.llamadas.empty());

    ASSERT_NE(Busca_Idioma("PT"), nullptr);
    // Compares the characters; EXPECT_EQ on two C strings would compare their addresses.
    EXPECT_STREQ(Busca_Idioma("PT")->fichero, "Ayuda 2025 Portugués.txt");
    EXPECT_EQ(Busca_Idioma("PT")->bandera, 1852);
}

TEST_F(Lenguas, SinTablaDeOrdenesNoHayBanderaPeroSeTraduce) {
    const std::string rec = VLM_RECURSOS;
    T_menu01 m = menu_de(rec + "/Menu 2025.txt");
    vlm::set_carpeta_programa(rec);
    VistaAnotada v;
    Idioma_Pon("PT", m, &v);  // before the command table is built
    EXPECT_TRUE(v.banderas.empty());
    EXPECT_EQ(v.refrescos, 1);
    EXPECT_EQ(m.Frm[1].Nombre, "Arquivo");
    // The default is empty here, so "PT" can only come from the stored setting.
    EXPECT_EQ(R_Lee_un_dato_en_Win("Velmora", "Configuaracion", "Idioma", ""), "PT");
    // Twice gives the same as once.
    const T_menu01 una = m;
    Idioma_Pon("PT", m, &v);
    for (std::int32_t g = 1; g <= m.NuF; ++g)
        for (std::int32_t j = 1; j <= m.Frm[g].Nub; ++j) {
            EXPECT_EQ(m.Frm[g].Bt[j].Texto, una.Frm[g].Bt[j].Texto);
            EXPECT_EQ(m.Frm[g].Bt[j].Ayuda, una.Frm[g].Bt[j].Ayuda);
        }
}

TEST_F(Lenguas, MasDeTreintaYDosGruposSeTraducen) {
    // Ids past the 16-bit range of group numbers: every group is reached.
    T_menu01 m;
    // Group ids are the number times 1000: group 32 gives 32000, which still fits in 16 signed
    // bits, group 33 gives 33000, which is past 32767, and group 40 gives 40000.
    m.NuF = 40;
    // Forty groups and the unused slot 0.
    m.Frm.resize(41);
    std::ofstream f(carpeta.path() / "Grupos.txt", std::ios::binary);
    // The closing bar makes an empty fifth field; without it the line would have four and be
    // skipped.
    f << "XX|0|40000|Cuarenta|\r\n";
    f.close();
    Traduce_Menu(m, "Grupos.txt");
    EXPECT_TRUE(informes.empty());
    EXPECT_EQ(m.Frm[40].Nombre, "Cuarenta");
}
