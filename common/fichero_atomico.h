#pragma once
// Writing a user's file so that a failure or a crash never leaves it half
// written: the bytes go to a temporary file beside the target, are flushed to
// disk, and the temporary file is renamed over the target in one step. The
// target is then either the old file or the new one, whole. The temporary is
// named ".<name>.tmp-<pid>@<machine>-XXXXXX"; what a killed save left is
// removed by the next save into the same folder or open of a file there. A large file being
// replaced keeps a second name of that form through the rename, dropped on
// the kept thread of suelta_aparte: its freeing does not hold the save. A
// target that is a
// symbolic link is written into the file it points at (the link survives),
// keeping that file's permissions.
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace vlm {

class ErrorFichero : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
    // With the system's error number behind it (0 for none).
    ErrorFichero(const std::string& mensaje, int error) : std::runtime_error(mensaje), error_(error) {}
    int error() const { return error_; }

private:
    int error_ = 0;
};

// The system's reason for a failed read or write, in the interface's
// language ("el disco está lleno", "no tienes permiso para leerlo"...).
std::string Razon_Sistema(int error);

// Writes the pieces, in order, as the new content of `ruta`. Throws
// ErrorFichero with a message naming the file and the system's reason; the old
// file (if any) is then untouched and no temporary file is left behind.
void Guarda_Atomico(const std::string& ruta, std::initializer_list<std::string_view> piezas);

// The same for content produced as it is written: `produce` is called once
// with a function that writes each piece it is given, in order. Whatever
// `produce` throws is thrown on, with the old file untouched and no
// temporary left.
void Guarda_Atomico_Con(const std::string& ruta,
                        const std::function<void(const std::function<void(std::string_view)>&)>& produce);

// The same for a file written piece by piece over many calls (a long
// export): the pieces go to the temporary; Confirma() puts the file in
// place. Abandoned or destroyed before, the temporary goes and the old file
// stays as it was. Every failure throws ErrorFichero and abandons.
class Fichero_Atomico {
public:
    explicit Fichero_Atomico(const std::string& ruta);
    ~Fichero_Atomico();
    Fichero_Atomico(const Fichero_Atomico&) = delete;
    Fichero_Atomico& operator=(const Fichero_Atomico&) = delete;
    void Escribe(std::string_view pieza);
    void Confirma();
    void Abandona() noexcept;
    bool abierto() const { return fd_ >= 0; }

private:
    [[noreturn]] void falla(const std::string& que);
    std::string ruta_, real_, carpeta_, temporal_;
    int fd_ = -1;
    std::size_t escritos_ = 0, en_camino_ = 0;  // bytes written; of them, sent on to the disk
};

// Removes the temporaries earlier saves into the folder of `ruta` left
// there (those of this machine whose lock no running save holds, whatever
// file they were saving). Never fails.
void Limpia_Temporales(const std::string& ruta) noexcept;
// The same for the folder `carpeta` itself.
void Limpia_Temporales_En(const std::string& carpeta) noexcept;

// From now on every piece a save writes fails with the system error
// `error` (0 ends it): how a full disk (ENOSPC) is met without filling one.
void Simula_Fallo_Escritura(int error) noexcept;

// Reads a whole file. Throws ErrorFichero when it cannot be read.
std::string Lee_Fichero_Entero(const std::string& ruta);

// A whole file read into memory for decoding at once (a work file of a
// survey): the memory is neither zero-filled first nor faulted in page by
// page where the system gives large pages, and a large file is read in
// pieces at once on the kept workers. The bytes are a private copy,
// whatever happens to the file afterwards. Throws ErrorFichero.
class Fichero_Leido {
public:
    explicit Fichero_Leido(const std::string& ruta);
    ~Fichero_Leido();
    Fichero_Leido(Fichero_Leido&& o) noexcept;
    Fichero_Leido& operator=(Fichero_Leido&& o) noexcept;
    Fichero_Leido(const Fichero_Leido&) = delete;
    Fichero_Leido& operator=(const Fichero_Leido&) = delete;

    std::string_view bytes() const { return mapa_ ? std::string_view(mapa_, usado_) : std::string_view(resto_); }

private:
    char* mapa_ = nullptr;   // anonymous memory holding the bytes, or null
    std::size_t tamaño_ = 0; // of the mapping
    std::size_t usado_ = 0;
    std::string resto_;      // the bytes when there is no mapping
};

}  // namespace vlm
