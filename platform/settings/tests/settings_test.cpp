#include "platform/settings/settings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <future>
#include <iterator>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "vlm_test/programa.h"
#include "vlm_test/support.h"

using namespace vlm::platform;

namespace {
const char* const APP = "Velmora";

// Runs this test program again as another process, running only `test` with
// VLM_SETTINGS_CHILD set; returns its exit status.
int corre_hijo(const std::string& test, const std::string& arg) {
    const char* cfg = std::getenv("XDG_CONFIG_HOME");
    const auto r = vlm::test::ejecuta({"/proc/self/exe", "--gtest_filter=" + test},
                                      vlm::test::opciones()
                                          .entorno("ASAN_OPTIONS=detect_leaks=0")
                                          .entorno("VLM_SETTINGS_CHILD=" + arg)
                                          .entorno("VLM_SETTINGS_CHILD_CONFIG=" + std::string(cfg ? cfg : ""))
                                          .a_fichero("/dev/null")
                                          .sin_errores());
    return r.estado;
}
}  // namespace

TEST(Settings, MissingGivesNothing) {
    vlm::test::FreshProfile p;
    EXPECT_FALSE(settings_get(APP, "Velmora Preferencias", "Nada").has_value());
    EXPECT_TRUE(settings_all(APP, "Velmora Preferencias").empty());
    settings_delete_key(APP, "Velmora Preferencias", "Nada");  // no effect, no failure
    settings_delete_section(APP, "No existe");
}

TEST(Settings, FileUnderConfigHome) {
    vlm::test::FreshProfile p;
    settings_save(APP, "Velmora Datos", "Reja", "1");
    EXPECT_EQ(settings_file(APP), p.root() / "config" / "Velmora" / "Velmora.ini");
    EXPECT_TRUE(std::filesystem::exists(settings_file(APP)));
}

TEST(Settings, NamesIgnoreCaseAndKeepAccentsBlanksAndSlashes) {
    vlm::test::FreshProfile p;
    settings_save(APP, "MDT Triangulación", "Distacia Maxima", "50");
    EXPECT_EQ(settings_get(APP, "mdt TRIANGULACIÓN", "distacia maxima"), "50");
    // A second write under another spelling replaces the same key.
    settings_save(APP, "MDT TRIANGULACIÓN", "DISTACIA MAXIMA", "60");
    auto todo = settings_all(APP, "mdt triangulación");
    ASSERT_EQ(todo.size(), 1u);
    EXPECT_EQ(todo[0].first, "Distacia Maxima");  // first spelling kept
    EXPECT_EQ(todo[0].second, "60");

    // "/" and "\" belong to the name: no groups, no clash with a shorter name.
    settings_save(APP, "Velmora Fichero/Datos", "a/b\\c", "1");
    settings_save(APP, "Velmora Fichero", "a", "2");
    settings_save(APP, "Velmora Fichero", "a%2Fb", "3");
    EXPECT_EQ(settings_get(APP, "Velmora Fichero/Datos", "A/B\\C"), "1");
    EXPECT_FALSE(settings_get(APP, "Velmora Fichero", "a/b\\c").has_value());
    EXPECT_FALSE(settings_get(APP, "Velmora Fichero/Datos", "a").has_value());
    EXPECT_EQ(settings_get(APP, "Velmora Fichero", "a%2Fb"), "3");
    EXPECT_EQ(settings_get(APP, "Velmora Fichero", "a"), "2");
    auto secciones = settings_sections(APP);
    EXPECT_NE(std::find(secciones.begin(), secciones.end(), "Velmora Fichero/Datos"), secciones.end());
    EXPECT_NE(std::find(secciones.begin(), secciones.end(), "MDT Triangulación"), secciones.end());
}

TEST(Settings, ValuesRoundTripVerbatim) {
    vlm::test::FreshProfile p;
    const std::string valores[] = {
        "",           "a, b, c",    "@Variant(x)",     "@",          "\"entre comillas\"",
        "línea1\nlínea2\r\n", "  blancos  ", ";comentario", "x=y",   "C:\\Datos\\plano.vel",
        "ñ€¤", "[seccion]", "\t", "#",
    };
    int n = 0;
    for (const auto& v : valores) settings_save(APP, "Velmora Prueba", "k" + std::to_string(n++), v);
    n = 0;
    for (const auto& v : valores) EXPECT_EQ(settings_get(APP, "Velmora Prueba", "k" + std::to_string(n++)), v);
}

TEST(Settings, DeleteKeyAndSection) {
    vlm::test::FreshProfile p;
    settings_save(APP, "Velmora Errores", "Numero", "2");
    settings_save(APP, "Velmora Errores", "Lugar 1", "x");
    settings_delete_key(APP, "VELMORA ERRORES", "numero");
    EXPECT_FALSE(settings_get(APP, "Velmora Errores", "Numero").has_value());
    EXPECT_EQ(settings_get(APP, "Velmora Errores", "Lugar 1"), "x");
    settings_delete_section(APP, "velmora errores");
    EXPECT_FALSE(settings_get(APP, "Velmora Errores", "Lugar 1").has_value());
    // Writing again after the delete creates it anew.
    settings_save(APP, "Velmora Errores", "Numero", "1");
    EXPECT_EQ(settings_get(APP, "Velmora Errores", "Numero"), "1");
}

TEST(Settings, EmptyNamesAreRefused) {
    vlm::test::FreshProfile p;
    EXPECT_THROW(settings_save(APP, "", "k", "v"), std::invalid_argument);
    EXPECT_THROW(settings_save(APP, "s", "", "v"), std::invalid_argument);
}

TEST(Settings, SeveralValuesAtOnceKeepSpellingsAndRefuseAnEmptyKeyBeforeWriting) {
    vlm::test::FreshProfile p;
    settings_save(APP, "Tabla UTM", "NombreN1", "X");
    settings_save_all(APP, "tabla utm", {{"NOMBREN1", "Y"}, {"Datos", "True"}, {"Vacía", ""}});
    auto todo = settings_all(APP, "Tabla UTM");
    ASSERT_EQ(todo.size(), 3u);
    EXPECT_NE(std::find(todo.begin(), todo.end(), std::pair<std::string, std::string>{"NombreN1", "Y"}), todo.end());
    EXPECT_EQ(settings_get(APP, "Tabla UTM", "datos"), "True");
    EXPECT_EQ(settings_get(APP, "Tabla UTM", "Vacía"), "");
    EXPECT_THROW(settings_save_all(APP, "Tabla UTM", {{"Datos", "False"}, {"", "1"}}), std::invalid_argument);
    EXPECT_EQ(settings_get(APP, "Tabla UTM", "Datos"), "True");
}

TEST(Settings, EachProfileHasItsOwnStore) {
    std::filesystem::path primero;
    {
        vlm::test::FreshProfile p;
        settings_save(APP, "Velmora Proceso", "conecta", "1");
        primero = settings_file(APP);
    }
    vlm::test::FreshProfile q;
    EXPECT_NE(settings_file(APP), primero);
    EXPECT_FALSE(settings_get(APP, "Velmora Proceso", "conecta").has_value());
}

// Helper run as a second process by the tests below.
TEST(SettingsChild, Act) {
    const char* arg = std::getenv("VLM_SETTINGS_CHILD");
    if (!arg) GTEST_SKIP() << "only run as a child process";
    std::string a = arg;
    // The test main gave this process a profile of its own: use the parent's.
    setenv("XDG_CONFIG_HOME", std::getenv("VLM_SETTINGS_CHILD_CONFIG"), 1);
    if (a == "read") {
        auto v = settings_get(APP, "velmora proceso", "TERMINA");
        std::exit(v == std::optional<std::string>("0") ? 0 : 3);
    }
    if (a == "write") {
        settings_save(APP, "Velmora Proceso", "Termina", "1");
        std::exit(0);
    }
    if (a.starts_with("keys:")) {  // 300 keys of its own, one write each
        for (int i = 0; i < 300; ++i) settings_save(APP, "Velmora Ventanas", a.substr(5) + std::to_string(i), "1");
        std::exit(0);
    }
    std::exit(4);
}

TEST(Settings, AnotherProcessSeesWritesBothWays) {
    vlm::test::FreshProfile p;
    settings_save(APP, "Velmora Proceso", "Termina", "0");
    EXPECT_EQ(corre_hijo("SettingsChild.Act", "read"), 0);
    // The other process changes the value to one of the same length: this
    // process must still notice it.
    EXPECT_EQ(corre_hijo("SettingsChild.Act", "write"), 0);
    EXPECT_EQ(settings_get(APP, "Velmora Proceso", "Termina"), "1");
}

// Two program windows writing at once: every key of each is kept.
TEST(Settings, TwoProcessesWritingAtOnceLoseNothing) {
    vlm::test::FreshProfile p;
    settings_save(APP, "Velmora Ventanas", "inicio", "1");
    auto a = std::async(std::launch::async, corre_hijo, "SettingsChild.Act", "keys:a");
    auto b = std::async(std::launch::async, corre_hijo, "SettingsChild.Act", "keys:b");
    ASSERT_EQ(a.get(), 0);
    ASSERT_EQ(b.get(), 0);
    const auto todo = settings_all(APP, "Velmora Ventanas");
    EXPECT_EQ(todo.size(), 601u);
    for (const char* q : {"a", "b"})
        for (int i = 0; i < 300; ++i)
            EXPECT_EQ(settings_get(APP, "Velmora Ventanas", q + std::to_string(i)), "1") << q << i;
}

// A name the file holds in other spellings is the same name for a write
// and a delete as for a read: a key or a section repeated in another case,
// and a file an editor began with a UTF-8 byte-order mark.
TEST(Settings, AWriteReachesEverySpellingOfItsNameAndABomHidesNothing) {
    struct Caso {
        const char* fichero;
        const char* seccion;
        const char* clave;
        const char* antes;
    };
    const Caso casos[] = {
        {"[Velmora Colores]\nColor=1\nCOLOR=2\n", "Velmora Colores", "Color", "2"},
        {"[Velmora Fuzz]\nClave=1\nCLAVE=2\n", "Velmora Fuzz", "Clave", "2"},
        {"[Velmora Fuzz]\nClave=1\n[VELMORA FUZZ]\nClave=2\n", "Velmora Fuzz", "Clave", "2"},
        {"[velmora fuzz]\nclave=1\n", "Velmora Fuzz", "Clave", "1"},
        {"\xEF\xBB\xBF[Opciones]\nColor=2\n", "Opciones", "Color", "2"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.fichero);
        vlm::test::FreshProfile p;
        settings_save(APP, "Otra", "x", "1");
        std::ofstream(settings_file(APP), std::ios::binary | std::ios::trunc) << c.fichero;
        EXPECT_EQ(settings_get(APP, c.seccion, c.clave), c.antes);
        settings_save(APP, c.seccion, c.clave, "9");
        EXPECT_EQ(settings_get(APP, c.seccion, c.clave), "9");
        // As the next run reads it.
        std::filesystem::last_write_time(settings_file(APP), std::filesystem::file_time_type(std::chrono::seconds(7)));
        EXPECT_EQ(settings_get(APP, c.seccion, c.clave), "9");
        std::ifstream f(settings_file(APP), std::ios::binary);
        const std::string t((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
        const std::string bytes = c.fichero;
        // The mark stays first and no second section of the name is added.
        EXPECT_EQ(t.starts_with("\xEF\xBB\xBF"), bytes.starts_with("\xEF\xBB\xBF"));
        EXPECT_EQ(std::count(t.begin(), t.end(), '['), std::count(bytes.begin(), bytes.end(), '['));
        settings_delete_key(APP, c.seccion, c.clave);
        EXPECT_FALSE(settings_get(APP, c.seccion, c.clave).has_value());
        settings_save(APP, c.seccion, "otra", "1");
        settings_delete_section(APP, c.seccion);
        EXPECT_FALSE(settings_get(APP, c.seccion, "otra").has_value());
    }
}

// A hand-edited line with no key ("=5") is no key of the store: it is not
// listed, cannot be read or deleted, and stays in the file through writes;
// the same for a section line with no name.
TEST(Settings, ALineWithoutKeyIsKeptAndNeverListed) {
    vlm::test::FreshProfile p;
    settings_save(APP, "Velmora Datos", "a", "1");
    std::ofstream(settings_file(APP), std::ios::binary | std::ios::trunc) << "[\nb=7\n[Velmora Datos]\n=5\na=1\n";
    const std::vector<std::pair<std::string, std::string>> solo_a{{"a", "1"}};
    EXPECT_EQ(settings_all(APP, "Velmora Datos"), solo_a);
    EXPECT_FALSE(settings_get(APP, "Velmora Datos", "").has_value());
    // Nor is a section line with no name ("[" or "[]") a section.
    EXPECT_EQ(settings_sections(APP), std::vector<std::string>{"Velmora Datos"});
    EXPECT_TRUE(settings_all(APP, "").empty());
    settings_delete_key(APP, "Velmora Datos", "");
    EXPECT_EQ(settings_get(APP, "Velmora Datos", "a"), "1");
    settings_save(APP, "Velmora Datos", "b", "2");
    settings_delete_key(APP, "Velmora Datos", "a");
    EXPECT_EQ(settings_all(APP, "Velmora Datos"), (std::vector<std::pair<std::string, std::string>>{{"b", "2"}}));
    std::ifstream f(settings_file(APP), std::ios::binary);
    std::string linea;
    bool sigue = false;
    while (std::getline(f, linea)) sigue = sigue || linea == "=5";
    EXPECT_TRUE(sigue);
}

// A section line without its "]" leaves QSettings with a format error for
// good; the file is still written, and a write is no failure.
TEST(Settings, AMalformedLineDoesNotStopWrites) {
    vlm::test::FreshProfile p;
    settings_save(APP, "Velmora Datos", "a", "1");
    std::ofstream(settings_file(APP), std::ios::binary | std::ios::trunc) << "[Velmora Colores\ntexto=abc\n[Velmora Datos]\na=1\n";
    EXPECT_NO_THROW(settings_save(APP, "Velmora Datos", "b", "2"));
    EXPECT_NO_THROW(settings_save_all(APP, "Velmora Datos", {{"c", "3"}}));
    EXPECT_EQ(settings_get(APP, "Velmora Datos", "a"), "1");
    EXPECT_EQ(settings_get(APP, "Velmora Datos", "b"), "2");
    EXPECT_EQ(settings_get(APP, "Velmora Colores", "texto"), "abc");
}

// A hand-edited value with unquoted commas reads as one text, also when one
// of its pieces holds a character QSettings writes back in its own notation
// (a NUL as "@String(...)"): the value survives a write of another key.
TEST(Settings, AListValueReadsAsOneTextAfterAWrite) {
    vlm::test::FreshProfile p;
    settings_save(APP, "Velmora Errores", "Numero", "1");
    std::ofstream(settings_file(APP), std::ios::binary | std::ios::trunc)
        << "[Velmora Errores]\nLugar 1=Form_Load, " << std::string("e\0s", 3) << "\nLugar 2=a, @String(b)\n";
    const std::string lugar1 = std::string("Form_Load, e\0s", 14);
    EXPECT_EQ(settings_get(APP, "Velmora Errores", "Lugar 1"), lugar1);
    EXPECT_EQ(settings_get(APP, "Velmora Errores", "Lugar 2"), "a, b");
    settings_save(APP, "Velmora Errores", "Numero", "2");
    // Read again from the disk, as the next run would.
    std::filesystem::last_write_time(settings_file(APP), std::filesystem::file_time_type(std::chrono::seconds(5)));
    EXPECT_EQ(settings_get(APP, "Velmora Errores", "Lugar 1"), lugar1);
    EXPECT_EQ(settings_get(APP, "Velmora Errores", "Lugar 2"), "a, b");
}

// A write changes the line of the key written and no other: a hand-edited
// file keeps its comments, blank lines, both key-less lines, the keys of a
// "[]" section where they stand, its own spacing and the order of its
// keys; a key added goes after its section's last key, a new section at
// the end; a delete takes away only its lines.
TEST(Settings, AWriteChangesOnlyTheLineOfItsKey) {
    vlm::test::FreshProfile p;
    settings_save(APP, "Velmora Datos", "a", "1");
    const std::string original =
        "; hecho a mano\n"
        "[]\n"
        "suelta=1\n"
        "[Velmora Datos]\n"
        "=5\n"
        "=6\n"
        "zeta = 9\n"
        "a=1\n"
        "# nota\n"
        "\n"
        "[Velmora Otros]\n"
        "x=1\n";
    std::ofstream(settings_file(APP), std::ios::binary | std::ios::trunc) << original;
    auto fichero = [] {
        std::ifstream f(settings_file(APP), std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    };
    auto cambia = [](std::string t, const std::string& de, const std::string& a) {
        const std::size_t i = t.find(de);
        EXPECT_NE(i, std::string::npos) << de;
        return i == std::string::npos ? t : t.replace(i, de.size(), a);
    };
    settings_save(APP, "velmora datos", "A", "2");
    std::string esperado = cambia(original, "\na=1\n", "\na=2\n");
    EXPECT_EQ(fichero(), esperado);
    settings_save(APP, "Velmora Datos", "b", "3");
    esperado = cambia(esperado, "\na=2\n", "\na=2\nb=3\n");
    EXPECT_EQ(fichero(), esperado);
    settings_save_all(APP, "Velmora Nueva", {{"c", "x y"}, {"d", " blancos, comas; "}});
    EXPECT_EQ(fichero(), esperado + "\n[Velmora%20Nueva]\nc=x y\nd=\" blancos, comas; \"\n");
    EXPECT_EQ(settings_get(APP, "Velmora Nueva", "d"), " blancos, comas; ");
    settings_delete_key(APP, "Velmora Nueva", "c");
    EXPECT_EQ(fichero(), esperado + "\n[Velmora%20Nueva]\nd=\" blancos, comas; \"\n");
    settings_delete_section(APP, "Velmora Nueva");
    settings_delete_key(APP, "Velmora Datos", "b");
    settings_save(APP, "Velmora Datos", "a", "1");
    EXPECT_EQ(fichero(), original + "\n");
    // Everything still reads as before.
    EXPECT_EQ(settings_get(APP, "Velmora Datos", "zeta"), "9");
    EXPECT_EQ(settings_get(APP, "Velmora Otros", "x"), "1");
    EXPECT_EQ(settings_all(APP, "Velmora Datos"),
              (std::vector<std::pair<std::string, std::string>>{{"a", "1"}, {"zeta", "9"}}));
}

// Settings are read from more than one thread (a worker beside the window):
// the observer is told of one use at a time, so that it may keep what it is
// told in plain containers, and once it is replaced no call of it is still
// running, so that what it captured may go.
TEST(Settings, AnObserverIsCalledOneAtATimeAndNotAfterItIsReplaced) {
    vlm::test::FreshProfile p;
    std::atomic<int> dentro{0}, mas_dentro{0};
    std::promise<void> entro;
    std::atomic<bool> primera{true}, acabo{false};
    std::vector<std::string> visto;  // unguarded, as an observer keeps it
    vlm::platform::settings_observe([&](std::string_view, std::string_view, std::string_view key,
                                        vlm::platform::SettingUse) {
        const int n = ++dentro;
        mas_dentro = std::max(mas_dentro.load(), n);
        if (primera.exchange(false)) {
            entro.set_value();
            // Long enough for the other thread's call, and the replacement, to
            // come in while this one runs.
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            acabo = true;
        }
        visto.emplace_back(key);
        --dentro;
    });
    auto fin_entrada = entro.get_future();
    std::thread a([] { vlm::platform::settings_get("App", "S", "a"); });
    fin_entrada.wait();
    std::thread b([] { vlm::platform::settings_get("App", "S", "b"); });
    std::thread c([&] {
        vlm::platform::settings_observe({});
        // Replaced: the call that was running has ended.
        EXPECT_TRUE(acabo.load());
    });
    a.join();
    b.join();
    c.join();
    EXPECT_EQ(mas_dentro.load(), 1);
    EXPECT_TRUE(visto.size() == 1 || visto.size() == 2) << visto.size();
    EXPECT_EQ(visto.front(), "a");
}

TEST(Settings, AnObserverIsToldOfEveryKeyReadWrittenOrRemoved) {
    vlm::test::FreshProfile p;
    std::vector<std::string> visto;
    vlm::platform::settings_observe([&](std::string_view app, std::string_view sec, std::string_view key,
                                        vlm::platform::SettingUse use) {
        const char* u[] = {"found", "missing", "written", "removed"};
        visto.push_back(std::string(app) + "|" + std::string(sec) + "|" + std::string(key) + "|" +
                        u[static_cast<int>(use)]);
    });
    vlm::platform::settings_get("App", "S", "k");
    vlm::platform::settings_save("App", "S", "k", "1");
    vlm::platform::settings_get("App", "s", "K");
    vlm::platform::settings_save_all("App", "S", {{"a", "1"}, {"b", "2"}});
    vlm::platform::settings_delete_key("App", "S", "a");
    vlm::platform::settings_delete_key("App", "S", "nada");
    vlm::platform::settings_observe({});
    vlm::platform::settings_get("App", "S", "k");
    EXPECT_EQ(visto, (std::vector<std::string>{"App|S|k|missing", "App|S|k|written", "App|s|K|found", "App|S|a|written",
                                               "App|S|b|written", "App|S|a|removed"}));
}
