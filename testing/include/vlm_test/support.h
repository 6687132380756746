#pragma once
// Shared test support: temporary folders and a fresh per-user profile.
#include <array>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace vlm::test {

// A temporary folder removed with everything in it when the object dies.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& path() const { return path_; }
    std::string str() const { return path_.string(); }

private:
    std::filesystem::path path_;
};

// Points XDG_CONFIG_HOME, XDG_DATA_HOME and XDG_CACHE_HOME at a new empty
// folder for the lifetime of the object, so settings, per-user files and
// caches start empty and none lands in the home.
class FreshProfile {
public:
    // Told the settings folder each time a profile starts or ends: a library
    // that reads the folder once (Qt's settings) keeps writing into the first
    // profile's, after it was removed, unless it is told.
    static void al_cambiar(void (*aviso)(const char* carpeta));

    FreshProfile();
    ~FreshProfile();

    const std::filesystem::path& root() const { return dir_.path(); }

private:
    TempDir dir_;
    // Each variable as it was: a value, or unset.
    std::array<std::optional<std::string>, 3> antes_;
};

// A hard bound for a test that drives windows: when the object is still
// alive after `segundos` (a window waits on an unanswered dialog), the run
// ends with a message naming `quien` instead of hanging.
class Vigilante {
public:
    explicit Vigilante(const char* quien, int segundos = 60);
    ~Vigilante();
    Vigilante(const Vigilante&) = delete;
    Vigilante& operator=(const Vigilante&) = delete;

private:
    std::mutex m_;
    std::condition_variable cv_;
    bool fin_ = false;
    std::thread hilo_;
};

// Called by the test mains: profile folders, the decimal-comma locale and the
// fonts of scripts/setup.sh (testing/fuentes/fonts.conf).
void init_process_environment();

// Path of a file under the module's tests/data folder.
std::string data_file(const char* module_data_dir, const std::string& name);

}  // namespace vlm::test
