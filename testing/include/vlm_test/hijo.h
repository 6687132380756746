#pragma once
// A copy of the test process (a fork) that runs a part of the test, for a
// test that kills it at a chosen moment: a save killed in the middle. Only
// the child the fork gave is ever signalled: a failed fork gives -1, and
// kill(-1, SIGKILL) reaches every process the user may signal (as root,
// every process of the machine).
//
//   vlm::test::Hijo hijo([&] { for (;;) Guarda(ruta); });
//   ASSERT_TRUE(hijo.empezado()) << hijo.error();
//   ...
//   hijo.mata();
#include <signal.h>
#include <sys/types.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <string>

namespace vlm::test {

// Whether pid is a running process started by this one, or by one it started (a converter the
// program under test runs): never this process itself, a zombie, pid <= 0 or another's process.
bool es_descendiente(pid_t pid);

// The system's kill for a running process this test started (es_descendiente), refusing any other
// (ESRCH): a second guard behind Hijo::mata's own, so that a fault there cannot reach kill(-1, ...),
// and a number the test read elsewhere (a failed fork's -1, a process that ended and whose number
// went to another) signals nothing of anyone else's.
int mata_hijo(pid_t pid, int senal);

// How a Hijo forks and signals: the system's, or a test's own to see a fork that fails.
struct Sistema_Hijo {
    pid_t (*fork)() = ::fork;
    int (*kill)(pid_t, int) = mata_hijo;
};

class Hijo {
public:
    using Sistema = Sistema_Hijo;

    // The child runs `cuerpo` and ends there (_exit: never back into the test runner), 1 if it threw.
    explicit Hijo(const std::function<void()>& cuerpo, Sistema s = {});
    // A child still running is killed.
    ~Hijo();
    Hijo(const Hijo&) = delete;
    Hijo& operator=(const Hijo&) = delete;

    bool empezado() const { return pid_ > 0; }
    pid_t pid() const { return pid_; }
    // Why the fork failed.
    const std::string& error() const { return error_; }
    // Killed (SIGKILL) and its end waited for; false, and nothing signalled, when there is no child
    // of its own to kill: the fork failed, or its end was already waited for.
    bool mata();
    // Its end waited for: its wait status, or -1 when there is no child.
    int espera();

private:
    Sistema s_;
    pid_t pid_ = -1;
    std::string error_;
};

// Waits up to `limite` for a file whose name holds `trozo` in `carpeta` (a temporary the child writes);
// whether it came.
bool espera_fichero_con(const std::string& carpeta, const std::string& trozo, std::chrono::milliseconds limite);

// A file held locked (flock, exclusive) by another process, as a running instance or a save running
// elsewhere holds it, until this is destroyed or `suelta` kills that process. The file is made when it
// is not there. `tomado`: the lock was taken before the constructor returned; a child that has not taken
// it within `limite` (the lock held for good elsewhere) is killed, and `error` says so.
class Cerrojo_En_Otro_Proceso {
public:
    explicit Cerrojo_En_Otro_Proceso(const std::string& fichero,
                                     std::chrono::milliseconds limite = std::chrono::seconds(60));
    bool tomado() const { return tomado_; }
    const std::string& error() const { return error_.empty() ? hijo_.error() : error_; }
    void suelta() { hijo_.mata(); }

private:
    int tubo_[2] = {-1, -1};
    bool tomado_ = false;
    std::string error_;
    Hijo hijo_;
};

// A child that runs `primero` once and then `siempre` over and over (a save again and again), killed
// (SIGKILL) while a temporary of its own, a name holding ".tmp-<pid>@", is on disk in `carpeta`:
// killed in the middle of a save however slow the machine, where a fixed sleep may land between two.
struct Matado_A_Medias {
    pid_t pid = -1;              // the child's number, now free
    bool empezado = false;       // the fork gave a child
    bool primero_hecho = false;  // `primero` ended before the kill
    bool con_temporal = false;   // killed with its temporary on disk, within `limite`
    std::string error;           // no child, or `primero` not ended within `limite`
};
Matado_A_Medias mata_con_temporal_en_disco(const std::string& carpeta, const std::function<void()>& primero,
                                           const std::function<void()>& siempre,
                                           std::chrono::milliseconds limite = std::chrono::seconds(60));

}  // namespace vlm::test
