#include "common/fichero_atomico.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

namespace vlm {
namespace {

std::string razon(int err) { return std::strerror(err); }

bool escribe_todo(int fd, std::string_view datos) {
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

}  // namespace

void Guarda_Atomico(const std::string& ruta, std::initializer_list<std::string_view> piezas) {
    namespace fs = std::filesystem;
    const fs::path destino(ruta);
    fs::path carpeta = destino.parent_path();
    if (carpeta.empty()) carpeta = ".";
    std::string plantilla = (carpeta / ("." + destino.filename().string() + ".tmp-XXXXXX")).string();
    const int fd = ::mkstemp(plantilla.data());
    if (fd < 0) throw ErrorFichero("No se puede escribir en " + carpeta.string() + ": " + razon(errno));

    auto falla = [&](const std::string& que) {
        const int err = errno;
        ::close(fd);
        ::unlink(plantilla.c_str());
        throw ErrorFichero(que + " " + ruta + ": " + razon(err));
    };
    for (std::string_view pieza : piezas)
        if (!escribe_todo(fd, pieza)) falla("No se pudo escribir");
    // Keep the permissions of the file being replaced; a new file gets the
    // usual ones for the user's umask.
    struct stat st{};
    if (::stat(ruta.c_str(), &st) == 0) {
        ::fchmod(fd, st.st_mode & 07777);
    } else {
        const mode_t um = ::umask(0);
        ::umask(um);
        ::fchmod(fd, 0666 & ~um);
    }
    if (::fsync(fd) != 0) falla("No se pudo completar la escritura de");
    if (::close(fd) != 0) {
        const int err = errno;
        ::unlink(plantilla.c_str());
        throw ErrorFichero("No se pudo cerrar " + ruta + ": " + razon(err));
    }
    if (::rename(plantilla.c_str(), ruta.c_str()) != 0) {
        const int err = errno;
        ::unlink(plantilla.c_str());
        throw ErrorFichero("No se pudo reemplazar " + ruta + ": " + razon(err));
    }
    // The rename itself reaches the disk with the folder's entry.
    const int dfd = ::open(carpeta.c_str(), O_RDONLY | O_DIRECTORY);
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
}

std::string Lee_Fichero_Entero(const std::string& ruta) {
    const int fd = ::open(ruta.c_str(), O_RDONLY);
    if (fd < 0) throw ErrorFichero("No se puede abrir " + ruta + ": " + razon(errno));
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
            throw ErrorFichero("No se pudo leer " + ruta + ": " + razon(err));
        }
        if (n == 0) break;
        usado += static_cast<std::size_t>(n);
    }
    ::close(fd);
    datos.resize(usado);
    return datos;
}

}  // namespace vlm
