#pragma once
// The LAZ files the converter decodes itself, as LiDAR software writes most
// of them: point formats 0 to 3 compressed in chunks of a fixed count
// (LASzip's items POINT10, GPSTIME11 and RGB12 of version 1 or 2), and 6 to 8 of
// LAS 1.4 in layered chunks (POINT14, RGB14 and RGBNIR14 of version 3),
// with the table of chunks telling where each lies. Their chunks are
// decoded by threads ahead of the reader, each thread with its own models,
// and handed over in the file's order: no decompressed copy is written. Any
// other LAZ is left to the LASzip decoder run under Node.
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/lidar/las_texto.h"

namespace vlm::lidar {

class Laz_Propio;

// What a LAZ's LASzip record and table of chunks say, read once for both
// decoders: which one decodes it, the points to read (those its chunks
// hold, or the fewer its header announces) and what the user is told of it.
struct Plan_Laz {
    std::unique_ptr<Laz_Propio> propio;  // set when this converter decodes it
    std::uint64_t puntos = 0;
    std::vector<std::string> avisos;
    // Where each chunk's points start in the file's order, then their
    // total; empty when only the chunks' fixed count is known.
    std::vector<std::uint64_t> primeros;
    std::uint32_t puntos_bloque = 0;
    // The chunk (from 1) that holds point `i`.
    std::uint64_t Bloque_De(std::uint64_t i) const;
};

// The header's box in the records' integers, a unit of the scale around it
// for its rounding: a decoded point outside it comes of a damaged chunk. A
// header that leaves its box unset (all zeros) checks nothing, nor does an
// axis whose minimum lies above its maximum.
class Caja_Registros {
public:
    explicit Caja_Registros(const Cabecera_Las& c);
    bool Dentro(const unsigned char* registro) const;

private:
    bool hay_[3] = {};
    double lo_[3] = {}, hi_[3] = {};
};

class Laz_Propio {
public:
    // Reads `ruta`'s LASzip record and table of chunks (its header `c` says
    // it is compressed): empty when it can be read, `plan` saying how, else
    // the reason it is refused.
    static std::string Planea(const std::string& ruta, const Cabecera_Las& c, Plan_Laz* plan);
    // The same, keeping only this converter's decoder (null when the file
    // is left to the other one).
    static std::string Abre(const std::string& ruta, const Cabecera_Las& c, std::unique_ptr<Laz_Propio>* propio);
    ~Laz_Propio();
    Laz_Propio(const Laz_Propio&) = delete;
    Laz_Propio& operator=(const Laz_Propio&) = delete;

    // The points read: the chunks' own, or the fewer the header announces;
    // what the user is told of it.
    std::uint64_t Puntos() const { return leer_; }
    const std::vector<std::string>& Avisos() const { return avisos_; }
    // The records in the file's order, a run of whole records a call (`n`
    // of the record length each). Empty, or the reason the file cannot be
    // read whole (a damaged chunk, by its number); a chunk found damaged
    // stops the records before its own.
    std::string Recorre(const std::function<void(const unsigned char* registros, std::size_t n)>& f) const;

private:
    Laz_Propio() = default;
    struct Tarea;
    // `sigue` (when given) false stops the work within its chunk.
    std::size_t decodifica(const Tarea& t, unsigned char* salida, const std::function<bool()>* sigue = nullptr) const;

    const unsigned char* datos_ = nullptr;  // the file, mapped
    std::size_t tamaño_ = 0;
    int formato_ = 0;
    std::size_t largo_ = 0;
    // Of the formats 0 to 3, the version of each item: the point's, the
    // time's, the colour's, the extra bytes'.
    std::array<std::uint16_t, 4> versiones_{2, 2, 2, 2};
    std::vector<std::uint64_t> inicio_;    // where each chunk begins, then the table
    std::vector<std::uint64_t> primeros_;  // each chunk's first point, then their total
    std::uint64_t leer_ = 0;
    std::vector<std::string> avisos_;
    Caja_Registros caja_{Cabecera_Las{}};
};

}  // namespace vlm::lidar
