#include "common/cerrojo.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

namespace vlm {

bool Cerrojo_Toma_Fd(int fd) {
    int r;
    while ((r = ::flock(fd, LOCK_EX | LOCK_NB)) != 0 && errno == EINTR) {
    }
    return r == 0;
}

bool Cerrojo_Libre_Abre(const std::string& ruta, int& fd) {
    fd = ::open(ruta.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) return false;
    if (Cerrojo_Toma_Fd(fd)) return true;
    ::close(fd);
    fd = -1;
    return false;
}

Cerrojo::Cerrojo(const std::string& ruta) : ruta_(ruta) {
    // Close-on-exec: a program this one starts must not keep the lock alive
    // after this one has died.
    const int fd = ::open(ruta.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) return;
    if (!Cerrojo_Toma_Fd(fd)) {
        ::close(fd);
        return;
    }
    fd_ = fd;
}

Cerrojo::~Cerrojo() { suelta(); }

Cerrojo::Cerrojo(Cerrojo&& o) noexcept : fd_(o.fd_), ruta_(std::move(o.ruta_)) { o.fd_ = -1; }

Cerrojo& Cerrojo::operator=(Cerrojo&& o) noexcept {
    if (this != &o) {
        suelta();
        fd_ = o.fd_;
        ruta_ = std::move(o.ruta_);
        o.fd_ = -1;
    }
    return *this;
}

void Cerrojo::suelta() noexcept {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
}

bool Cerrojo_Ocupado(const std::string& ruta) {
    const int fd = ::open(ruta.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) return errno == ELOOP;  // a link in its place is no one's lock to judge: left alone
    const bool libre = Cerrojo_Toma_Fd(fd);
    ::close(fd);
    return !libre;
}

}  // namespace vlm
