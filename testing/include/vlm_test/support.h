#pragma once
// Shared test support: temporary folders and a fresh per-user profile.
#include <condition_variable>
#include <filesystem>
#include <mutex>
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

// Points XDG_CONFIG_HOME and XDG_DATA_HOME at a new empty folder for the
// lifetime of the object, so settings and per-user files start empty.
class FreshProfile {
public:
    FreshProfile();
    ~FreshProfile();

    const std::filesystem::path& root() const { return dir_.path(); }

private:
    TempDir dir_;
    std::string old_config_, old_data_;
    bool had_config_ = false, had_data_ = false;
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
