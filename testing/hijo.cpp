#include "vlm_test/hijo.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/wait.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

namespace vlm::test {

namespace {

// The parent of a running process and whether it runs (not a zombie), from /proc/<pid>/stat: "pid (name)
// state ppid ...", the name holding any character, so read after its last ')'.
bool padre_de(pid_t pid, pid_t& padre) {
    std::ifstream f("/proc/" + std::to_string(pid) + "/stat");
    std::string linea;
    if (!std::getline(f, linea)) return false;
    const std::size_t fin = linea.rfind(')');
    if (fin == std::string::npos) return false;
    std::istringstream resto(linea.substr(fin + 1));
    char estado = 0;
    long p = 0;
    if (!(resto >> estado >> p) || estado == 'Z' || estado == 'X') return false;
    padre = static_cast<pid_t>(p);
    return true;
}

}  // namespace

bool es_descendiente(pid_t pid) {
    if (pid <= 0) return false;
    const pid_t yo = ::getpid();
    pid_t p = pid;
    for (int salto = 0; salto < 4096; ++salto) {
        pid_t padre = 0;
        if (!padre_de(p, padre)) return false;
        if (padre == yo) return true;
        if (padre <= 1) return false;
        p = padre;
    }
    return false;
}

int mata_hijo(pid_t pid, int senal) {
    if (!es_descendiente(pid)) {
        errno = ESRCH;
        return -1;
    }
    return ::kill(pid, senal);
}

Hijo::Hijo(const std::function<void()>& cuerpo, Sistema s) : s_(s) {
    const pid_t p = s_.fork();
    if (p == 0) {
        int r = 0;
        try {
            cuerpo();
        } catch (...) {
            r = 1;
        }
        ::_exit(r);
    }
    if (p < 0) {
        error_ = std::string("fork: ") + std::strerror(errno);
        return;
    }
    pid_ = p;
}

Hijo::~Hijo() { mata(); }

bool Hijo::mata() {
    if (pid_ <= 0) return false;
    s_.kill(pid_, SIGKILL);
    espera();
    return true;
}

int Hijo::espera() {
    if (pid_ <= 0) return -1;
    int st = 0;
    while (::waitpid(pid_, &st, 0) < 0 && errno == EINTR) {
    }
    // Waited for: the number may now be given to another process.
    pid_ = -1;
    return st;
}

bool espera_fichero_con(const std::string& carpeta, const std::string& trozo, std::chrono::milliseconds limite) {
    const auto hasta = std::chrono::steady_clock::now() + limite;
    for (;;) {
        std::error_code e;
        for (std::filesystem::directory_iterator i(carpeta, e), fin; !e && i != fin; i.increment(e))
            if (i->path().filename().string().find(trozo) != std::string::npos) return true;
        if (std::chrono::steady_clock::now() >= hasta) return false;
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
}

namespace {
// The pipe's write end, from a child that has made its ready mark.
void avisa(int fd) {
    const char listo = 1;
    (void)!::write(fd, &listo, 1);
}
// The parent's side: the write end closed, the mark waited for up to `limite` (false when the child ended
// first or has not marked by then; `tarde` then tells the second).
bool espera_aviso(int tubo[2], bool empezado, std::chrono::milliseconds limite, bool* tarde = nullptr) {
    ::close(tubo[1]);
    const auto hasta = std::chrono::steady_clock::now() + limite;
    bool visto = false, a_tiempo = true;
    while (empezado) {
        const auto queda = std::chrono::duration_cast<std::chrono::milliseconds>(hasta - std::chrono::steady_clock::now());
        pollfd p{tubo[0], POLLIN, 0};
        const int r = ::poll(&p, 1, static_cast<int>(std::max<long long>(0, queda.count())));
        if (r < 0 && errno == EINTR) continue;
        if (r == 0) a_tiempo = false;
        char listo = 0;
        visto = r > 0 && ::read(tubo[0], &listo, 1) == 1;
        break;
    }
    ::close(tubo[0]);
    if (tarde) *tarde = !a_tiempo;
    return visto;
}
}  // namespace

Cerrojo_En_Otro_Proceso::Cerrojo_En_Otro_Proceso(const std::string& fichero, std::chrono::milliseconds limite)
    : hijo_((::pipe(tubo_) == 0 ? std::function<void()>([this, fichero] {
                ::close(tubo_[0]);
                const int fd = ::open(fichero.c_str(), O_RDONLY | O_CREAT, 0600);
                if (fd < 0 || ::flock(fd, LOCK_EX) != 0) ::_exit(1);
                avisa(tubo_[1]);
                for (;;) ::pause();
            })
                                   : std::function<void()>([] { ::_exit(1); }))) {
    bool tarde = false;
    if (tubo_[0] >= 0) tomado_ = espera_aviso(tubo_, hijo_.empezado(), limite, &tarde);
    // A lock held elsewhere for good would keep the child waiting for it: the test is told, not hung.
    if (tarde) {
        error_ = "the child did not take the lock on " + fichero + " within " + std::to_string(limite.count()) + " ms";
        hijo_.mata();
    }
}

Matado_A_Medias mata_con_temporal_en_disco(const std::string& carpeta, const std::function<void()>& primero,
                                           const std::function<void()>& siempre, std::chrono::milliseconds limite) {
    Matado_A_Medias r;
    int tubo[2];
    if (::pipe(tubo) != 0) {
        r.error = std::string("pipe: ") + std::strerror(errno);
        return r;
    }
    Hijo hijo([&] {
        ::close(tubo[0]);
        if (primero) primero();
        avisa(tubo[1]);
        for (;;) siempre();
    });
    r.empezado = hijo.empezado();
    r.error = hijo.error();
    bool tarde = false;
    r.primero_hecho = espera_aviso(tubo, r.empezado, limite, &tarde);
    if (tarde) r.error = "the child did not end its first step within " + std::to_string(limite.count()) + " ms";
    if (!r.primero_hecho) return r;
    r.pid = hijo.pid();
    r.con_temporal = espera_fichero_con(carpeta, ".tmp-" + std::to_string(r.pid) + "@", limite);
    hijo.mata();
    return r;
}

}  // namespace vlm::test
