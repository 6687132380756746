#include "common/fichero_atomico.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <memory>
#include <vector>

#include "common/cerrojo.h"
#include "common/hilos.h"
#include "common/memoria_grande.h"
#include "common/nucleos.h"

namespace vlm {

std::string Razon_Sistema(int error) {
    switch (error) {
        case ENOSPC: return "el disco está lleno";
        case EDQUOT: return "se ha agotado tu cuota de disco";
        case EACCES:
        case EPERM: return "no tienes permiso de acceso";
        case EISDIR: return "es una carpeta, no un fichero";
        case ENOENT: return "no existe";
        case ENOTDIR: return "una parte de la ruta no es una carpeta";
        case EROFS: return "el disco es de solo lectura";
        case EIO: return "el disco no responde bien (error de entrada/salida)";
        case ELOOP: return "sus enlaces simbólicos forman un bucle";
        case ENAMETOOLONG: return "el nombre es demasiado largo";
        case EFBIG: return "el fichero es demasiado grande para este disco";
        case EMFILE:
        case ENFILE: return "hay demasiados ficheros abiertos";
        case ENOMEM: return "no queda memoria";
        default: return std::strerror(error);
    }
}

namespace {

// What every failed save adds: the file that was there is as it was.
constexpr const char* kSin_Cambios = "El fichero que había en el disco no ha cambiado.";

// Where the disk is full: the folder the save went into.
std::string en_carpeta(int err, const std::string& carpeta) {
    return err == ENOSPC || err == EDQUOT ? " (en " + carpeta + ")" : std::string();
}

std::string razon(int err) { return Razon_Sistema(err); }

std::atomic<int> fallo_simulado{0};

bool escribe_todo(int fd, std::string_view datos) {
    if (const int e = fallo_simulado.load(); e != 0 && !datos.empty()) {
        errno = e;
        return false;
    }
    const char* p = datos.data();
    std::size_t quedan = datos.size();
    while (quedan > 0) {
        // Large writes in 64 MiB slices: some file systems cap one write.
        const std::size_t trozo = quedan < (64u << 20) ? quedan : (64u << 20);
        const ssize_t n = ::write(fd, p, trozo);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += n;
        quedan -= static_cast<std::size_t>(n);
    }
    return true;
}

namespace fs = std::filesystem;

std::string maquina() {
    char h[HOST_NAME_MAX + 1] = {};
    if (::gethostname(h, sizeof h - 1) != 0) return "?";
    return h;
}

// ".<name>.tmp-": what every temporary of a file's save starts with.
std::string prefijo_temporal(const fs::path& destino) {
    std::string r = ".";
    r += destino.filename().string();
    r += ".tmp-";
    return r;
}

// The file a path names once its symbolic links are followed (a link to a
// link, relative or absolute targets); a dangling link names the file it
// points at. Throws ErrorFichero for a loop.
fs::path sigue_enlaces(const fs::path& ruta) {
    fs::path p = ruta;
    for (int saltos = 0; saltos < 40; ++saltos) {
        struct stat st{};
        if (::lstat(p.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return p;
        std::error_code ec;
        fs::path destino = fs::read_symlink(p, ec);
        if (ec) return p;
        p = destino.is_absolute() ? destino : p.parent_path() / destino;
    }
    throw ErrorFichero("No se puede escribir " + ruta.string() + ": " + razon(ELOOP), ELOOP);
}

// Removes the temporaries that earlier saves into `carpeta` left when they
// were killed, whatever file they were for (a "save as" to a new name is
// never saved again under that name): only those named with this machine
// whose lock no one holds. A save in progress holds the lock of its
// temporary (and of the second name it keeps) until it is done, whatever
// process number it has: numbers come back, a lock dies with its process.
void limpia_temporales_en(fs::path carpeta) {
    if (carpeta.empty()) carpeta = ".";
    const std::string yo = maquina();
    std::error_code ec;
    for (fs::directory_iterator it(carpeta, ec), fin; !ec && it != fin; it.increment(ec)) {
        const std::string n = it->path().filename().string();
        // .<name>.tmp-<pid>@<host>-XXXXXX
        const std::size_t marca = n.rfind(".tmp-");
        if (n.size() < 2 || n[0] != '.' || marca == std::string::npos || marca < 2) continue;
        const std::string resto = n.substr(marca + 5);
        if (resto.size() < 8) continue;
        const std::size_t arroba = resto.find('@');
        if (arroba == 0 || arroba == std::string::npos || resto[resto.size() - 7] != '-') continue;
        if (resto.find_first_not_of("0123456789") != arroba || arroba > 9) continue;
        if (arroba + 1 > resto.size() - 7 || resto.substr(arroba + 1, resto.size() - 7 - arroba - 1) != yo) continue;
        struct stat st{};
        if (::lstat(it->path().c_str(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
        int fd = -1;
        if (!Cerrojo_Libre_Abre(it->path().string(), fd)) continue;
        // Removed while its lock is held here: no save can take it meanwhile.
        ::unlink(it->path().c_str());
        ::close(fd);
    }
}

// Below this the old file goes with the rename: its freeing is short.
constexpr off_t kViejo_Grande = off_t{32} << 20;

// A second name for the file `real`, made beside it in the form of the
// temporary `temporal` (so a save killed before dropping it leaves a
// leftover the next save tidies); empty when the file system refuses links.
std::string segundo_nombre(const std::string& real, const std::string& temporal) {
    static std::atomic<unsigned> cuenta{0};
    static constexpr char kLetras[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    std::string n = temporal;
    for (int intento = 0; intento < 64; ++intento) {
        std::uint64_t v = (std::uint64_t(::getpid()) << 32) ^ (std::uint64_t(cuenta++) * 0x9E3779B97F4A7C15ull) ^
                          std::uint64_t(std::chrono::steady_clock::now().time_since_epoch().count());
        for (std::size_t i = n.size() - 6; i < n.size(); ++i, v /= 62) n[i] = kLetras[v % 62];
        if (::link(real.c_str(), n.c_str()) == 0) return n;
        if (errno != EEXIST) return {};
    }
    return {};
}

}  // namespace

void Limpia_Temporales(const std::string& ruta) noexcept {
    try {
        limpia_temporales_en(sigue_enlaces(ruta).parent_path());
    } catch (...) {
        // Tidying is a courtesy: it never stops an open or a save.
    }
}

void Simula_Fallo_Escritura(int error) noexcept { fallo_simulado.store(error); }

void Limpia_Temporales_En(const std::string& carpeta) noexcept {
    try {
        limpia_temporales_en(carpeta);
    } catch (...) {
    }
}

void Guarda_Atomico(const std::string& ruta, std::initializer_list<std::string_view> piezas) {
    Guarda_Atomico_Con(ruta, [&](const std::function<void(std::string_view)>& escribe) {
        for (std::string_view pieza : piezas) escribe(pieza);
    });
}

void Guarda_Atomico_Con(const std::string& ruta,
                        const std::function<void(const std::function<void(std::string_view)>&)>& produce) {
    Fichero_Atomico f(ruta);
    produce([&](std::string_view pieza) { f.Escribe(pieza); });
    f.Confirma();
}

Fichero_Atomico::Fichero_Atomico(const std::string& ruta) : ruta_(ruta) {
    // A work file that is a symbolic link is written into the file the link
    // names: the link stays a link.
    const fs::path destino = sigue_enlaces(ruta);
    real_ = destino.string();
    Limpia_Temporales(real_);
    fs::path carpeta = destino.parent_path();
    if (carpeta.empty()) carpeta = ".";
    carpeta_ = carpeta.string();
    // The saving process and machine in the name let a later save tell a
    // leftover from a save still running.
    temporal_ =
        (carpeta / (prefijo_temporal(destino) + std::to_string(::getpid()) + "@" + maquina() + "-XXXXXX")).string();
    const std::string forma = temporal_;
    for (int intento = 0;; ++intento) {
        temporal_ = forma;
        fd_ = ::mkstemp(temporal_.data());
        if (fd_ < 0) {
            const int err = errno;
            throw ErrorFichero("No se puede escribir en " + carpeta.string() + ": " + razon(err) + ". " + kSin_Cambios, err);
        }
        // Its lock tells every other save in this folder that it is in use.
        // Another tidy may have taken it for a leftover in the moment
        // before the lock: then it is gone, and a new one is made.
        struct stat st{};
        if (Cerrojo_Toma_Fd(fd_) && ::fstat(fd_, &st) == 0 && st.st_nlink > 0) break;
        ::close(fd_);
        fd_ = -1;
        if (intento == 8) throw ErrorFichero("No se puede escribir en " + carpeta.string() + ": " + razon(EBUSY) + ". " + kSin_Cambios, EBUSY);
    }
}

Fichero_Atomico::~Fichero_Atomico() { Abandona(); }

void Fichero_Atomico::Abandona() noexcept {
    if (fd_ < 0) return;
    ::close(fd_);
    ::unlink(temporal_.c_str());
    fd_ = -1;
}

void Fichero_Atomico::falla(const std::string& que) {
    const int err = errno;
    Abandona();
    throw ErrorFichero(que + " " + ruta_ + ": " + razon(err) + en_carpeta(err, carpeta_) + ". " + kSin_Cambios, err);
}

void Fichero_Atomico::Escribe(std::string_view pieza) {
    if (fd_ < 0) throw ErrorFichero("No se pudo escribir " + ruta_ + ": " + razon(EBADF));
    if (!escribe_todo(fd_, pieza)) falla("No se pudo escribir");
    escritos_ += pieza.size();
    // A large file is sent on to the disk as it is written, not all at the
    // flush: the disk writes while the rest is still being produced. Only a
    // start: the flush in Confirma still waits for every byte.
    constexpr std::size_t kTramo = std::size_t{16} << 20;
    if (escritos_ - en_camino_ >= kTramo) {
        ::sync_file_range(fd_, static_cast<off_t>(en_camino_), static_cast<off_t>(escritos_ - en_camino_),
                          SYNC_FILE_RANGE_WRITE);
        en_camino_ = escritos_;
    }
}

void Fichero_Atomico::Confirma() {
    if (fd_ < 0) throw ErrorFichero("No se pudo escribir " + ruta_ + ": " + razon(EBADF));
    // Keep the permissions of the file being replaced; a new file gets the
    // usual ones for the user's umask.
    struct stat st{};
    const bool habia = ::stat(real_.c_str(), &st) == 0;
    if (habia) {
        ::fchmod(fd_, st.st_mode & 07777);
    } else {
        const mode_t um = ::umask(0);
        ::umask(um);
        ::fchmod(fd_, 0666 & ~um);
    }
    if (::fsync(fd_) != 0) falla("No se pudo completar la escritura de");
    // The lock stays held through the rename on a second descriptor: the
    // temporary is never unlocked while it has its name.
    const int cerrojo = ::fcntl(fd_, F_DUPFD_CLOEXEC, 0);
    struct Suelta {
        int fd;
        ~Suelta() {
            if (fd >= 0) ::close(fd);
        }
    } suelta{cerrojo};
    const int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0) {
        const int err = errno;
        ::unlink(temporal_.c_str());
        throw ErrorFichero("No se pudo cerrar " + ruta_ + ": " + razon(err) + en_carpeta(err, carpeta_) + ". " + kSin_Cambios,
                           err);
    }
    // A large file being replaced keeps a second name through the rename,
    // so the rename does not free its blocks and cached pages here (a third
    // of a survey's save); the kept thread drops that name afterwards.
    std::string viejo;
    if (habia && S_ISREG(st.st_mode) && st.st_nlink == 1 && st.st_size >= kViejo_Grande)
        viejo = segundo_nombre(real_, temporal_);
    if (::rename(temporal_.c_str(), real_.c_str()) != 0) {
        const int err = errno;
        ::unlink(temporal_.c_str());
        if (!viejo.empty()) ::unlink(viejo.c_str());
        throw ErrorFichero("No se pudo reemplazar " + ruta_ + ": " + razon(err) + ". " + kSin_Cambios, err);
    }
    // The rename itself reaches the disk with the folder's entry.
    const int dfd = ::open(carpeta_.c_str(), O_RDONLY | O_DIRECTORY);
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
    if (!viejo.empty()) {
        // Locked until it is dropped, like the temporary whose form it has.
        int fv = -1;
        if (!Cerrojo_Libre_Abre(viejo, fv)) fv = -1;
        struct Viejo {
            std::string nombre;
            int fd;
        };
        suelta_aparte(std::shared_ptr<const Viejo>(new Viejo{std::move(viejo), fv}, [](const Viejo* v) {
            ::unlink(v->nombre.c_str());
            if (v->fd >= 0) ::close(v->fd);
            delete v;
        }));
    }
}

std::string Lee_Fichero_Entero(const std::string& ruta) {
    const int fd = ::open(ruta.c_str(), O_RDONLY);
    if (fd < 0) {
        const int err = errno;
        throw ErrorFichero("No se puede abrir " + ruta + ": " + razon(err), err);
    }
    struct stat st{};
    std::string datos;
    std::size_t usado = 0;
    // Read straight into the result; the size is a hint, the loop reads on
    // until the end in case the file grew meanwhile.
    datos.resize(::fstat(fd, &st) == 0 && st.st_size > 0 ? static_cast<std::size_t>(st.st_size) + 1 : 1 << 16);
    for (;;) {
        if (usado == datos.size()) datos.resize(datos.size() * 2);
        const ssize_t n = ::read(fd, datos.data() + usado, datos.size() - usado);
        if (n < 0) {
            if (errno == EINTR) continue;
            const int err = errno;
            ::close(fd);
            throw ErrorFichero("No se pudo leer " + ruta + ": " + razon(err), err);
        }
        if (n == 0) break;
        usado += static_cast<std::size_t>(n);
    }
    ::close(fd);
    datos.resize(usado);
    return datos;
}

namespace {

// Reads bytes [0, n) of `fd` into `destino` in pieces at once on the kept
// workers, each piece whole huge pages, from this size up (below it, one
// read). 0 when all are read; the system's error when a read failed; -1
// when the file ended sooner (it shrank meanwhile).
int lee_en_piezas(int fd, char* destino, std::size_t n) {
    constexpr std::size_t kPieza = std::size_t{32} << 20;
    const std::size_t piezas =
        std::max<std::size_t>(1, std::min<std::size_t>(n / kPieza, std::size_t(nucleos_del_proceso())));
    const std::size_t paso = (n / piezas + kPaginaGrande - 1) / kPaginaGrande * kPaginaGrande;
    std::vector<int> fallo(piezas, 0);
    en_trozos(piezas, piezas, int(piezas), [&](std::size_t d, std::size_t h, std::size_t) {
        for (std::size_t k = d; k < h; ++k) {
            std::size_t desde = std::min(n, k * paso);
            const std::size_t hasta = std::min(n, desde + paso);
            while (desde < hasta) {
                const ssize_t r = ::pread(fd, destino + desde, hasta - desde, static_cast<off_t>(desde));
                if (r < 0) {
                    if (errno == EINTR) continue;
                    fallo[k] = errno > 0 ? errno : EIO;
                    break;
                }
                if (r == 0) {
                    fallo[k] = -1;
                    break;
                }
                desde += static_cast<std::size_t>(r);
            }
        }
    });
    for (int f : fallo)
        if (f > 0) return f;
    for (int f : fallo)
        if (f < 0) return -1;
    return 0;
}

}  // namespace

Fichero_Leido::Fichero_Leido(const std::string& ruta) {
    const int fd = ::open(ruta.c_str(), O_RDONLY);
    if (fd < 0) {
        const int err = errno;
        throw ErrorFichero("No se puede abrir " + ruta + ": " + razon(err), err);
    }
    struct stat st{};
    constexpr std::size_t kGrande = std::size_t{2} << 20;  // below this, an ordinary read
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && static_cast<std::size_t>(st.st_size) >= kGrande) {
        // One spare page tells a file that grew meanwhile: it is then read
        // the ordinary way.
        const std::size_t pedido = static_cast<std::size_t>(st.st_size) + 4096;
        tamaño_ = (pedido + kGrande - 1) / kGrande * kGrande;
        void* m = ::mmap(nullptr, tamaño_, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (m != MAP_FAILED) {
            mapa_ = static_cast<char*>(m);
#ifdef MADV_HUGEPAGE
            ::madvise(mapa_, tamaño_, MADV_HUGEPAGE);
#endif
            // A survey's file is read in pieces at once, each on a core: the
            // system's clearing of the fresh pages and its copy into them
            // then run side by side. The rest (a file that grew) is read on
            // below; one that shrank meanwhile is read the ordinary way.
            const std::size_t tamaño_visto = static_cast<std::size_t>(st.st_size);
            int err_piezas = 0;
            try {
                err_piezas = lee_en_piezas(fd, mapa_, tamaño_visto);
            } catch (...) {
                ::close(fd);
                ::munmap(mapa_, tamaño_);
                mapa_ = nullptr;
                throw;
            }
            if (err_piezas > 0) {
                ::close(fd);
                ::munmap(mapa_, tamaño_);
                mapa_ = nullptr;
                throw ErrorFichero("No se pudo leer " + ruta + ": " + razon(err_piezas), err_piezas);
            }
            if (err_piezas == 0) usado_ = tamaño_visto;
            else usado_ = tamaño_;  // read below the ordinary way
            while (usado_ < tamaño_) {
                const ssize_t n = ::pread(fd, mapa_ + usado_, tamaño_ - usado_, static_cast<off_t>(usado_));
                if (n < 0) {
                    if (errno == EINTR) continue;
                    const int err = errno;
                    ::close(fd);
                    ::munmap(mapa_, tamaño_);
                    mapa_ = nullptr;
                    throw ErrorFichero("No se pudo leer " + ruta + ": " + razon(err), err);
                }
                if (n == 0) break;
                usado_ += static_cast<std::size_t>(n);
                if (usado_ == tamaño_) break;
            }
            ::close(fd);
            if (usado_ < tamaño_) return;
            ::munmap(mapa_, tamaño_);
            mapa_ = nullptr;
            usado_ = 0;
            resto_ = Lee_Fichero_Entero(ruta);
            return;
        }
    }
    ::close(fd);
    resto_ = Lee_Fichero_Entero(ruta);
}

Fichero_Leido::~Fichero_Leido() {
    if (mapa_) ::munmap(mapa_, tamaño_);
}

Fichero_Leido::Fichero_Leido(Fichero_Leido&& o) noexcept
    : mapa_(o.mapa_), tamaño_(o.tamaño_), usado_(o.usado_), resto_(std::move(o.resto_)) {
    o.mapa_ = nullptr;
    o.tamaño_ = o.usado_ = 0;
}

Fichero_Leido& Fichero_Leido::operator=(Fichero_Leido&& o) noexcept {
    if (this != &o) {
        if (mapa_) ::munmap(mapa_, tamaño_);
        mapa_ = o.mapa_;
        tamaño_ = o.tamaño_;
        usado_ = o.usado_;
        resto_ = std::move(o.resto_);
        o.mapa_ = nullptr;
        o.tamaño_ = o.usado_ = 0;
    }
    return *this;
}

}  // namespace vlm
