#include "vlm_test/pantalla.h"
#include "vlm_test/support.h"

#include <chrono>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <locale>
#include <memory>
#include <stdexcept>

namespace fs = std::filesystem;

namespace vlm::test {

Vigilante::Vigilante(const char* quien, int segundos)
    : hilo_([this, quien, segundos] {
          std::unique_lock l(m_);
          if (!cv_.wait_for(l, std::chrono::seconds(segundos), [this] { return fin_; })) {
              std::fprintf(stderr, "%s: a window waited more than %d s for an answer\n", quien, segundos);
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

FreshProfile::FreshProfile() {
    if (const char* c = std::getenv("XDG_CONFIG_HOME")) { had_config_ = true; old_config_ = c; }
    if (const char* d = std::getenv("XDG_DATA_HOME")) { had_data_ = true; old_data_ = d; }
    fs::create_directories(dir_.path() / "config");
    fs::create_directories(dir_.path() / "data");
    setenv("XDG_CONFIG_HOME", (dir_.path() / "config").c_str(), 1);
    setenv("XDG_DATA_HOME", (dir_.path() / "data").c_str(), 1);
}

FreshProfile::~FreshProfile() {
    if (had_config_) setenv("XDG_CONFIG_HOME", old_config_.c_str(), 1); else unsetenv("XDG_CONFIG_HOME");
    if (had_data_) setenv("XDG_DATA_HOME", old_data_.c_str(), 1); else unsetenv("XDG_DATA_HOME");
}

std::string& pantalla_offscreen() {
    static std::string p;
    return p;
}

void init_process_environment() {
    // The fonts of scripts/setup.sh and no other, before anything asks
    // fontconfig: another family for "monospace" or "sans-serif" on the
    // machine would change every text's metrics, and so the results and the
    // pictures. The programs a test starts inherit them.
    setenv("FONTCONFIG_FILE", VLM_FUENTES_PRUEBAS, 1);
    // One profile for the whole process, removed at exit; tests that need an
    // empty store make their own FreshProfile.
    static FreshProfile process_profile;
    (void)process_profile;
    // A locale whose decimal separator is "," catches code that formats or
    // parses numbers through the C or C++ locale.
    for (const char* name : {"es_ES.UTF-8", "es_ES.utf8", "de_DE.UTF-8", "fr_FR.UTF-8"}) {
        if (std::setlocale(LC_ALL, name)) {
            try { std::locale::global(std::locale(name)); } catch (...) {}
            break;
        }
    }
}

std::string data_file(const char* module_data_dir, const std::string& name) {
    return (fs::path(module_data_dir) / name).string();
}

std::string salida_de(const std::string& orden) {
    std::string salida;
    std::unique_ptr<FILE, int (*)(FILE*)> p(popen((orden + " 2>&1").c_str(), "r"), pclose);
    if (!p) return salida;
    char b[4096];
    std::size_t n;
    while ((n = std::fread(b, 1, sizeof b, p.get())) > 0) salida.append(b, n);
    return salida;
}

}  // namespace vlm::test
