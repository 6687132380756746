#pragma once
// The program's entry sequence: splash, the main window's load, the wait for
// its ready flag, the splash closed. Qt-free: the shell hands in the splash
// and the load; tests drive it with fakes.
#include <cstdint>
#include <functional>
#include <string>

// The main window's ready flag (-1 once its load has finished).
extern std::int16_t Carga_Terminada;

namespace vlm {

// major.minor.revision, each plain decimal.
std::string Version_Texto(int mayor, int menor, int revision);

// The splash window of the start.
class Splash {
public:
    virtual ~Splash() = default;
    // Shown with the version text; true when the user declines to go on.
    virtual bool A_Splash(const std::string& version) = 0;
    virtual void A_Quita() = 0;        // hides its progress bar
    virtual void A_Spla_Unload() = 0;  // unloads the window
};

struct Entrada {
    Splash* splash = nullptr;
    // Loads the main window to the end of its load sequence (which sets
    // Carga_Terminada, or reports its own failure and leaves it down).
    std::function<void()> carga;
    std::function<void()> bombea;         // pending window events, once
    std::function<void(bool)> reloj;      // hourglass on (true) or default pointer
};

// Main: false when the user declined at the splash (nothing was loaded) or
// an error of its own ended it ("Main  - Error nº ..."), true once the
// splash was closed after the load. The wait never outlives a failed load.
bool Main(const Entrada& e, const std::string& version);

}  // namespace vlm
