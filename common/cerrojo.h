#pragma once
// Whether a file still belongs to a running process, told by a lock that
// process holds rather than by its number: process numbers come back (a
// new run in a PID namespace is pid 1 every time, after a reboot another
// process may have the old number), a lock goes with the process however
// it ends (the kernel drops it at a crash or a kill -9).
#include <string>

namespace vlm {

// An exclusive lock (flock) on a file, held while the object lives. The
// file is created when missing; its content is never touched.
class Cerrojo {
public:
    Cerrojo() = default;
    // Tries once, without waiting: tomado() tells whether it was got.
    explicit Cerrojo(const std::string& ruta);
    ~Cerrojo();
    Cerrojo(Cerrojo&& o) noexcept;
    Cerrojo& operator=(Cerrojo&& o) noexcept;
    Cerrojo(const Cerrojo&) = delete;
    Cerrojo& operator=(const Cerrojo&) = delete;

    bool tomado() const { return fd_ >= 0; }
    const std::string& ruta() const { return ruta_; }
    // Let go without removing the file.
    void suelta() noexcept;

private:
    int fd_ = -1;
    std::string ruta_;
};

// A running process holds the lock of `ruta` (this one included, through
// another Cerrojo). A missing file is held by no one.
bool Cerrojo_Ocupado(const std::string& ruta);

// The lock on a file already open (a file being written): taken without
// waiting; false when another holder has it.
bool Cerrojo_Toma_Fd(int fd);
// The same on a file opened here: true when it could be opened and its lock
// was free, and then `fd` is left open holding it (the caller closes it).
bool Cerrojo_Libre_Abre(const std::string& ruta, int& fd);

}  // namespace vlm
