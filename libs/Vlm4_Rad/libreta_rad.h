#pragma once
// The field book file "*.rad": one record, fields one after another with no
// gaps, numbers little-endian, texts as a 16-bit length and that many bytes
// of Windows-1252:
//   header "Velmora Radiaciones v1"; int32 angle type; int32 book type;
//   double scale factor; int32 "No crear ptos de referencia"; int32
//   "Promediar repetidos"; 8 reserved bytes; an empty text; int32 N; the row
//   list's descriptor (int16 1, int32 N, int32 1); N rows of eight texts:
//   station, target, horizontal reading, vertical value, distance,
//   instrument height, target height, code.
// Numbers in the rows are written with "."; both "," and "." read back.
// Reading checks the header and that every count fits in the bytes left, so
// a damaged file is refused without taking memory it does not describe.
#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace vlm::rad {

inline constexpr const char* kCabecera_Rad = "Velmora Radiaciones v1";

struct T_Libreta_Rad {
    std::int32_t Tipo_Angulos = 0;
    std::int32_t Tipo_Libreta = 0;
    double Factor = 1;
    std::int32_t Sin_Referencia = 0;
    std::int32_t Promediar = 0;
    std::vector<std::array<std::string, 8>> Filas;
};

// Another kind of file: its first field is not the header.
class No_Es_Libreta : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

std::string Libreta_a_Bytes(const T_Libreta_Rad& l);
// Throws No_Es_Libreta for another header and vlm::VbError 62 "Input past end
// of file" for a record its bytes do not hold.
T_Libreta_Rad Bytes_a_Libreta(std::string_view bytes);

// Writes through a temporary file renamed over the target.
void Guarda_Libreta(const std::string& ruta, const T_Libreta_Rad& l);
T_Libreta_Rad Lee_Libreta(const std::string& ruta);

// The text stored for a numeric cell: its number with "." ("0" when empty).
std::string Numero_de_Celda(std::string_view celda);

}  // namespace vlm::rad
