/*
 * Starts a program with posix_spawnp, gathers what it writes through a pipe and reaps it with
 * wait4, one deadline covering both the reading and the waiting. A run that cannot start comes
 * back as an Ejecucion with estado -1 and the reason in salida, not as an exception. The child's
 * environment is rebuilt for each run from this process's own, filtered first and then overlaid.
 * The LibreOffice conversion is built on that same run, inside a temporary folder that it removes
 * afterwards.
 */
#include "vlm_test/programa.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <poll.h>
#include <signal.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <string_view>

extern char** environ;

namespace vlm::test {

namespace {

// What GoogleTest and ctest hand a test run: its shard, its filters and
// output files, the file whose removal says the run reached its end.
const char* const del_ejecutor[] = {"GTEST_", "TEST_PREMATURE_EXIT_FILE=", "XML_OUTPUT_FILE=", "TEST_SHARD_STATUS_FILE="};

// The test's environment less the names left out, with the extra names set over it.
std::vector<std::string> entorno_de(const std::vector<std::string>& extra, const std::vector<std::string>& fuera) {
    // The whole entry is kept by name, and `orden` remembers where each name first came. With
    // LANG=C inherited and LANG=es_ES in `extra`, one entry results, LANG=es_ES, in the inherited
    // one's place.
    std::map<std::string, std::string> por_nombre;
    std::vector<std::string> orden;
    auto pon = [&](const std::string& e) {
        const std::string nombre = e.substr(0, e.find('='));
        if (!por_nombre.count(nombre)) orden.push_back(nombre);
        por_nombre[nombre] = e;
    };
    for (char** e = environ; e && *e; ++e) {
        const std::string_view v(*e);
        const auto empieza = [&](std::string_view p) { return v.starts_with(p); };
        // A plain prefix test on the whole entry: "FOO" also drops FOOBAR=1, while "FOO=" drops
        // FOO alone.
        if (std::none_of(std::begin(del_ejecutor), std::end(del_ejecutor), empieza) &&
            std::none_of(fuera.begin(), fuera.end(), empieza))
            pon(*e);
    }
    // Not filtered, so a name dropped above can be set again here.
    for (const auto& e : extra) pon(e);
    std::vector<std::string> r;
    for (const auto& n : orden) r.push_back(por_nombre[n]);
    return r;
}

// Ties the spawn actions to the scope, so that every return from ejecuta frees them.
struct Acciones {
    posix_spawn_file_actions_t a;
    Acciones() { posix_spawn_file_actions_init(&a); }
    ~Acciones() { posix_spawn_file_actions_destroy(&a); }
};

}  // namespace

std::vector<std::string> entorno_del_hijo(const Opciones_Ejecucion& o) { return entorno_de(o.entorno_, o.fuera_); }

Ejecucion ejecuta(const std::vector<std::string>& argumentos, const Opciones_Ejecucion& o) {
    Ejecucion r;
    if (argumentos.empty()) return r;
    int tubo[2] = {-1, -1};
    // A pipe is needed when either stream ends in salida: with a_fichero alone it carries just the
    // errors, and with a_fichero plus sin_errores or errores there is none.
    const bool captura = o.a_fichero_.empty() || (o.errores_.empty() && !o.sin_errores_);
    if (captura && ::pipe2(tubo, O_CLOEXEC) != 0) {
        r.salida = std::string("pipe: ") + std::strerror(errno);
        return r;
    }
    Acciones f;
    auto* a = &f.a;
    posix_spawn_file_actions_addopen(a, 0, o.entrada_.empty() ? "/dev/null" : o.entrada_.c_str(), O_RDONLY, 0);
    if (o.a_fichero_.empty()) posix_spawn_file_actions_adddup2(a, tubo[1], 1);
    else posix_spawn_file_actions_addopen(a, 1, o.a_fichero_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // The actions run in the order they are added: descriptor 1 must be in place before 2 is
    // copied from it. The copies made by dup2 lose close-on-exec, so the child keeps those and not
    // the pipe's own descriptors.
    if (o.sin_errores_) posix_spawn_file_actions_addopen(a, 2, "/dev/null", O_WRONLY, 0);
    else if (!o.errores_.empty())
        posix_spawn_file_actions_addopen(a, 2, o.errores_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    else if (o.a_fichero_.empty()) posix_spawn_file_actions_adddup2(a, 1, 2);
    else posix_spawn_file_actions_adddup2(a, tubo[1], 2);  // the output to its file, the errors to salida
    // Added last, so relative names given for the redirections above are opened from the test's
    // folder, not from `carpeta`.
    if (!o.carpeta_.empty()) posix_spawn_file_actions_addchdir_np(a, o.carpeta_.c_str());

    std::vector<char*> v;
    for (const auto& s : argumentos) v.push_back(const_cast<char*>(s.c_str()));
    v.push_back(nullptr);
    // Must outlive the spawn call: `e` only points into these strings.
    const std::vector<std::string> entorno = entorno_de(o.entorno_, o.fuera_);
    std::vector<char*> e;
    for (const auto& s : entorno) e.push_back(const_cast<char*>(s.c_str()));
    e.push_back(nullptr);

    pid_t pid = 0;
    // Returns the error number itself; errno is not used here.
    const int error = posix_spawnp(&pid, v[0], a, nullptr, v.data(), e.data());
    // While this process held a write end, the read below would never see the end of the output.
    if (captura) ::close(tubo[1]);
    if (error != 0) {
        if (captura) ::close(tubo[0]);
        r.salida = argumentos[0] + ": " + std::strerror(error);
        return r;
    }
    using Reloj = std::chrono::steady_clock;
    const auto fin = Reloj::now() + std::chrono::seconds(o.limite_);
    // Each poll waits 60 s at most. With 600 s left it gets 60000, and a poll that ends with
    // nothing to read before `fin` just goes round again.
    const auto queda_ms = [&] {
        const auto q = std::chrono::duration_cast<std::chrono::milliseconds>(fin - Reloj::now()).count();
        return static_cast<int>(std::clamp<long long>(q, 0, 60'000));
    };
    // Read before waiting: a child that fills the pipe blocks until someone empties it, and would
    // never end.
    if (captura) {
        char b[65536];
        for (;;) {
            pollfd p{tubo[0], POLLIN, 0};
            const int k = ::poll(&p, 1, queda_ms());
            if (k < 0) {
                if (errno == EINTR) continue;
                break;
            }
            if (k == 0) {
                if (Reloj::now() < fin) continue;
                r.vencido = true;
                break;
            }
            const ssize_t n = ::read(tubo[0], b, sizeof b);
            if (n > 0) r.salida.append(b, static_cast<std::size_t>(n));
            else if (n == 0 || errno != EINTR) break;
        }
        ::close(tubo[0]);
    }
    int st = 0;
    struct rusage uso {};
    // The child may close its output and go on running, so its end is looked for every 5 ms until
    // the deadline. Until wait4 reaps it the number stays the child's, which keeps the kill from
    // reaching another process.
    for (;;) {
        // `estado` stays -1 and `señal` 0 here: our own SIGKILL is reported through `vencido`
        // alone.
        if (r.vencido) {
            ::kill(pid, SIGKILL);
            while (::wait4(pid, &st, 0, &uso) < 0 && errno == EINTR) {
            }
            break;
        }
        const pid_t w = ::wait4(pid, &st, WNOHANG, &uso);
        if (w == pid) {
            if (WIFEXITED(st)) r.estado = WEXITSTATUS(st);
            else if (WIFSIGNALED(st)) r.señal = WTERMSIG(st);
            break;
        }
        if (w < 0 && errno != EINTR) break;
        if (Reloj::now() >= fin) r.vencido = true;
        else ::usleep(5'000);
    }
    r.pico_kb = uso.ru_maxrss;
    if (r.vencido)
        r.salida += "\n[" + argumentos[0] + ": sin acabar a los " + std::to_string(o.limite_) + " s; terminado]\n";
    else if (r.señal != 0) {
        // Gives the name without its prefix, "SEGV" for SIGSEGV, and null for a number it has no
        // name for; then the number is shown.
        const char* nombre = ::sigabbrev_np(r.señal);
        r.salida += "\n[" + argumentos[0] + ": terminado por la señal " +
                    (nombre ? "SIG" + std::string(nombre) : std::to_string(r.señal)) + "]\n";
    }
    return r;
}

std::vector<std::string> palabras(const std::string& opciones) {
    std::vector<std::string> r;
    std::string w;
    for (char c : opciones) {
        if (c == ' ' || c == '\t' || c == '\n') {
            // The clear gives the moved-from string a known value again. Blanks in a row add no
            // empty word.
            if (!w.empty()) r.push_back(std::move(w)), w.clear();
        } else {
            w += c;
        }
    }
    if (!w.empty()) r.push_back(std::move(w));
    return r;
}

std::vector<std::string> junta(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

std::string url_de_fichero(const std::string& ruta) {
    static const char* hex = "0123456789ABCDEF";
    // An absolute `ruta` brings the third slash.
    std::string r = "file://";
    for (unsigned char c : ruta) {
        if (std::isalnum(c) || std::strchr("/-._~", c)) {
            r += static_cast<char>(c);
        } else {
            r += '%';
            // High half of the byte, then the low one: a blank, 0x20, becomes "%20".
            r += hex[c >> 4];
            r += hex[c & 15];
        }
    }
    return r;
}

Ejecucion pdf_con_libreoffice(const std::string& odt, const std::string& pdf, int limite_segundos) {
    namespace fs = std::filesystem;
    // An array and not a literal pointer, since mkdtemp writes the final name over the X's.
    char plantilla[] = "/tmp/vlm-libreoffice-XXXXXX";
    Ejecucion r;
    if (!::mkdtemp(plantilla)) {
        r.salida = std::string("mkdtemp: ") + std::strerror(errno);
        return r;
    }
    const fs::path dir = plantilla;
    std::error_code ec;
    fs::copy_file(odt, dir / "documento.odt", ec);
    if (ec) {
        r.salida = "copy " + odt + ": " + ec.message();
    } else {
        // The profile lies inside `dir` and goes with it; the input's bare name works because
        // `dir` is the working folder.
        r = ejecuta({"soffice", "-env:UserInstallation=" + url_de_fichero((dir / "perfil").string()), "--headless",
                     "--convert-to", "pdf", "--outdir", dir.string(), "documento.odt"},
                    opciones().carpeta(dir.string()).limite(limite_segundos));
        const fs::path hecho = dir / "documento.pdf";
        // Status 0 alone does not prove a conversion, so a missing file turns it into a failure.
        if (r.estado == 0 && !fs::is_regular_file(hecho, ec)) {
            r.estado = 1;
            r.salida += "\n(no PDF written)";
        } else if (r.estado == 0) {
            fs::copy_file(hecho, pdf, fs::copy_options::overwrite_existing, ec);
            if (ec) r.estado = 1, r.salida += "\ncopy to " + pdf + ": " + ec.message();
        }
    }
    // Reached after a failed copy or run too; the `ec` form keeps a failed removal from throwing.
    fs::remove_all(dir, ec);
    return r;
}

bool hay_programa(const std::string& nombre) {
    if (nombre.find('/') != std::string::npos) return ::access(nombre.c_str(), X_OK) == 0;
    const char* path = std::getenv("PATH");
    std::string_view resto = path ? path : "/usr/local/bin:/usr/bin:/bin";
    while (true) {
        const auto k = resto.find(':');
        std::string carpeta(resto.substr(0, k));
        // An empty PATH element, as in "/bin::/usr/bin", means the current folder.
        if (carpeta.empty()) carpeta = ".";
        if (::access((carpeta + "/" + nombre).c_str(), X_OK) == 0) return true;
        // Tested after the lookup, so that the last element, which has no colon behind it, is
        // tried as well.
        if (k == std::string_view::npos) return false;
        resto.remove_prefix(k + 1);
    }
}

}  // namespace vlm::test
