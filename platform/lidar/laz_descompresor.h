#pragma once
// The LAZ files the converter decodes itself, as LiDAR software writes most
// of them: point formats 0 to 3 compressed in chunks of a fixed count
// (LASzip's items POINT10, GPSTIME11 and RGB12 of version 2), and 6 to 8 of
// LAS 1.4 in layered chunks (POINT14, RGB14 and RGBNIR14 of version 3),
// with the table of chunks telling where each lies. Their chunks are
// decoded by threads ahead of the reader, each thread with its own models,
// and handed over in the file's order: no decompressed copy is written. Any
// other LAZ is left to the LASzip decoder run under Node.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/lidar/las_texto.h"

namespace vlm::lidar {

class Laz_Propio {
public:
    // Opens `ruta`, whose header `c` says it is compressed. Empty when the
    // file is one this decoder takes (`*propio` set) or one it leaves to the
    // other decoder (`*propio` null); else the reason it is refused, as the
    // other decoder would refuse it (a count no chunk can hold).
    static std::string Abre(const std::string& ruta, const Cabecera_Las& c, std::unique_ptr<Laz_Propio>* propio);
    ~Laz_Propio();
    Laz_Propio(const Laz_Propio&) = delete;
    Laz_Propio& operator=(const Laz_Propio&) = delete;

    // The points read: the header's count, or the chunks' when the header
    // announces more than they hold; what the user is told of it.
    std::uint64_t Puntos() const { return leer_; }
    const std::vector<std::string>& Avisos() const { return avisos_; }
    // The records in the file's order, a run of whole records a call (`n`
    // of the record length each). Empty, or the reason the file cannot be
    // read whole.
    std::string Recorre(const std::function<void(const unsigned char* registros, std::size_t n)>& f) const;

private:
    Laz_Propio() = default;
    struct Tarea;
    void decodifica(const Tarea& t, unsigned char* salida) const;

    const unsigned char* datos_ = nullptr;  // the file, mapped
    std::size_t tamaño_ = 0;
    int formato_ = 0;
    std::size_t largo_ = 0;
    std::uint32_t puntos_bloque_ = 0;
    std::vector<std::uint64_t> inicio_;  // where each chunk begins
    std::uint64_t leer_ = 0;
    std::vector<std::string> avisos_;
};

}  // namespace vlm::lidar
