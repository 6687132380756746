#include "vlm_test/pantalla.h"
#include "vlm_test/support.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <locale>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <utility>

namespace fs = std::filesystem;

namespace vlm::test {

Vigilante::Vigilante(const char* quien, int segundos)
    : hilo_([this, quien, segundos] {
          std::unique_lock l(m_);
          if (!cv_.wait_for(l, std::chrono::seconds(segundos), [this] { return fin_; })) {
              // The bound is on the whole test: a slow machine reaches it too,
              // so the message says what was measured.
              std::fprintf(stderr,
                           "%s: the test ran more than %d s and is taken as hung (a window waiting for an answer, "
                           "or a machine too loaded to finish it)\n",
                           quien, segundos);
              std::abort();
          }
      }) {}

Vigilante::~Vigilante() {
    {
        std::lock_guard l(m_);
        fin_ = true;
    }
    cv_.notify_all();
    hilo_.join();
}

TempDir::TempDir() {
    std::string tmpl = (fs::temp_directory_path() / "vlmtest-XXXXXX").string();
    if (!mkdtemp(tmpl.data())) throw std::runtime_error("mkdtemp failed");
    path_ = tmpl;
}

TempDir::~TempDir() {
    std::error_code ec;
    fs::remove_all(path_, ec);
}

namespace {
void (*aviso_perfil)(const char*) = nullptr;
void avisa_perfil() {
    if (const char* c = std::getenv("XDG_CONFIG_HOME"); aviso_perfil && c) aviso_perfil(c);
}
}  // namespace

void FreshProfile::al_cambiar(void (*aviso)(const char*)) {
    aviso_perfil = aviso;
    avisa_perfil();
}

// The folders a profile gives a process, and the programs it starts: settings,
// data, and caches (openbox's log, matplotlib's font list), none in the home.
namespace {
constexpr std::pair<const char*, const char*> kCarpetasPerfil[] = {
    {"XDG_CONFIG_HOME", "config"}, {"XDG_DATA_HOME", "data"}, {"XDG_CACHE_HOME", "cache"}};
}  // namespace

FreshProfile::FreshProfile() {
    for (std::size_t i = 0; i < std::size(kCarpetasPerfil); ++i) {
        const auto [variable, carpeta] = kCarpetasPerfil[i];
        if (const char* v = std::getenv(variable)) antes_[i] = v;
        fs::create_directories(dir_.path() / carpeta);
        setenv(variable, (dir_.path() / carpeta).c_str(), 1);
    }
    avisa_perfil();
}

FreshProfile::~FreshProfile() {
    for (std::size_t i = 0; i < std::size(kCarpetasPerfil); ++i) {
        if (antes_[i]) setenv(kCarpetasPerfil[i].first, antes_[i]->c_str(), 1);
        else unsetenv(kCarpetasPerfil[i].first);
    }
    avisa_perfil();
}

std::string& pantalla_offscreen() {
    static std::string p;
    return p;
}

std::string& escala_pantalla() {
    static std::string e;
    return e;
}

namespace {

// What Qt 6 reads from the environment that changes a window's layout, its
// picture or how synthetic input lands: the screen's scale and font DPI, the
// style, the platform theme (its fonts, palette and icons), the layout
// direction, synthesized font faces, the double-click distance, the input
// method, file selectors and QString::arg's digits. A desktop commonly sets
// some of them; the tests, and the programs they start, run with Qt's
// defaults. A style chosen on the command line (-style) still holds.
constexpr const char* qt_del_escritorio[] = {
    "QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS", "QT_SCALE_FACTOR_ROUNDING_POLICY",
    "QT_DPI_ADJUSTMENT_POLICY", "QT_ENABLE_HIGHDPI_SCALING", "QT_USE_PHYSICAL_DPI", "QT_FONT_DPI",
    "QT_HIGHDPI_DISABLE_2X_IMAGE_LOADING", "QT_WIDGETS_HIGHDPI_DOWNSCALE", "QT_WIDGETS_RHI",
    "QT_WIDGETS_RHI_BACKEND", "QT_STYLE_OVERRIDE", "QT_QPA_PLATFORMTHEME", "QT_QPA_SYSTEM_ICON_THEME",
    "QT_QPA_FONTDIR", "QT_QPA_GENERIC_PLUGINS", "QT_LAYOUT_DIRECTION", "QT_NO_SYNTHESIZED_BOLD",
    "QT_NO_SYNTHESIZED_BOLD_LIMIT", "QT_NO_SYNTHESIZED_ITALIC", "QT_SUBPIXEL_AA_TYPE", "QT_DBL_CLICK_DIST",
    "QT_DBL_TAP_DIST", "QT_IM_MODULE", "QT_FILE_SELECTORS", "QT_NO_BUILTIN_SELECTORS",
    "QT_USE_UNICODE_DIGIT_VALUES_IN_STRING_ARG", "QT_QPA_UPDATE_IDLE_TIME",
};

// The test locale's numbers without digit grouping: its decimal comma still
// shows a leak, while GoogleTest's line numbers (a failure's, a trace's) and
// counts stay plain, as an editor reads them.
class Sin_Grupos : public std::numpunct_byname<char> {
public:
    using std::numpunct_byname<char>::numpunct_byname;

protected:
    std::string do_grouping() const override { return ""; }
};

// GoogleTest's own report, its printers and its XML or JSON file, made in
// the classic locale: its times are decimals. Neither locale has a name, so
// the swap leaves the C locale alone.
class Informe_Clasico : public testing::TestEventListener {
public:
    explicit Informe_Clasico(testing::TestEventListener* d) : d_(d) {}
    void OnTestProgramStart(const testing::UnitTest& u) override { en_c([&] { d_->OnTestProgramStart(u); }); }
    void OnTestIterationStart(const testing::UnitTest& u, int i) override {
        en_c([&] { d_->OnTestIterationStart(u, i); });
    }
    void OnEnvironmentsSetUpStart(const testing::UnitTest& u) override {
        en_c([&] { d_->OnEnvironmentsSetUpStart(u); });
    }
    void OnEnvironmentsSetUpEnd(const testing::UnitTest& u) override { en_c([&] { d_->OnEnvironmentsSetUpEnd(u); }); }
    void OnTestSuiteStart(const testing::TestSuite& s) override { en_c([&] { d_->OnTestSuiteStart(s); }); }
    void OnTestStart(const testing::TestInfo& t) override { en_c([&] { d_->OnTestStart(t); }); }
    void OnTestDisabled(const testing::TestInfo& t) override { en_c([&] { d_->OnTestDisabled(t); }); }
    void OnTestPartResult(const testing::TestPartResult& r) override { en_c([&] { d_->OnTestPartResult(r); }); }
    void OnTestEnd(const testing::TestInfo& t) override { en_c([&] { d_->OnTestEnd(t); }); }
    void OnTestSuiteEnd(const testing::TestSuite& s) override { en_c([&] { d_->OnTestSuiteEnd(s); }); }
    void OnEnvironmentsTearDownStart(const testing::UnitTest& u) override {
        en_c([&] { d_->OnEnvironmentsTearDownStart(u); });
    }
    void OnEnvironmentsTearDownEnd(const testing::UnitTest& u) override {
        en_c([&] { d_->OnEnvironmentsTearDownEnd(u); });
    }
    void OnTestIterationEnd(const testing::UnitTest& u, int i) override {
        en_c([&] { d_->OnTestIterationEnd(u, i); });
    }
    void OnTestProgramEnd(const testing::UnitTest& u) override { en_c([&] { d_->OnTestProgramEnd(u); }); }

private:
    template <class F>
    static void en_c(F&& f) {
        static const std::locale clasico(std::locale::classic(), new std::numpunct<char>);
        const std::locale antes = std::locale::global(clasico);
        try {
            f();
        } catch (...) {
            std::locale::global(antes);
            throw;
        }
        std::locale::global(antes);
    }
    std::unique_ptr<testing::TestEventListener> d_;
};

void informe_en_cifras_llanas() {
    static bool hecho = false;
    if (hecho) return;
    hecho = true;
    auto& l = testing::UnitTest::GetInstance()->listeners();
    for (auto* d : {l.default_result_printer(), l.default_xml_generator()})
        if (d) l.Append(new Informe_Clasico(l.Release(d)));
}

}  // namespace

void init_process_environment() {
    // A run in shards (scripts/en_trozos.sh) gives each of its processes its own number in
    // GTEST_VLM_PROCESO. A test binary that finds another process's number there was started with its
    // parent's environment (ejecuta and entorno_del_hijo leave every GTEST_ variable out): it would run
    // a shard of its own tests, or none, and pass for it. It says so and fails.
    if (const char* p = std::getenv("GTEST_VLM_PROCESO"); p && std::atol(p) != static_cast<long>(::getpid())) {
        std::fprintf(stderr,
                     "this test process (%ld) has its parent's (%s) test-runner variables: start it through "
                     "vlm::test::ejecuta, or give it vlm::test::entorno_del_hijo()\n",
                     static_cast<long>(::getpid()), p);
        std::_Exit(3);
    }
    // The fonts of scripts/setup.sh and no other, before anything asks
    // fontconfig: another family for "monospace" or "sans-serif" on the
    // machine would change every text's metrics, and so the results and the
    // pictures. The programs a test starts inherit them, as they inherit
    // Qt's defaults for the desktop's own settings. VLM_PRUEBAS_FUENTES=maquina
    // keeps the machine's own fonts instead, for the runs that check that the
    // windows fit whatever fonts the user has.
    if (const char* f = std::getenv("VLM_PRUEBAS_FUENTES"); !f || std::string_view(f) != "maquina")
        setenv("FONTCONFIG_FILE", VLM_FUENTES_PRUEBAS, 1);
    for (const char* v : qt_del_escritorio) unsetenv(v);
    // One profile for the whole process, removed at exit; tests that need an
    // empty store make their own FreshProfile. A death test's child (its
    // binary run again) keeps its parent's, which the parent removes: the
    // child dies and would leave its own behind.
    if (GTEST_FLAG_GET(internal_run_death_test).empty()) {
        static FreshProfile process_profile;
        (void)process_profile;
    }
    // With no desktop session (a build machine) XDG_RUNTIME_DIR is unset and Qt makes a runtime-<user>
    // folder in the temporary folder that nothing removes: the process gets one of its own (mkdtemp's
    // 0700, as Qt wants it), removed at exit. The programs a test starts share their parent's.
    if (!std::getenv("XDG_RUNTIME_DIR")) {
        static TempDir runtime;
        setenv("XDG_RUNTIME_DIR", runtime.path().c_str(), 1);
    }
    // A locale whose decimal separator is "," catches code that formats or
    // parses numbers through the C or C++ locale.
    for (const char* name : {"es_ES.UTF-8", "es_ES.utf8", "de_DE.UTF-8", "fr_FR.UTF-8"}) {
        if (std::setlocale(LC_ALL, name)) {
            try { std::locale::global(std::locale(std::locale(name), new Sin_Grupos(name))); } catch (...) {}
            break;
        }
    }
    informe_en_cifras_llanas();
}

std::string data_file(const char* module_data_dir, const std::string& name) {
    return (fs::path(module_data_dir) / name).string();
}

}  // namespace vlm::test
