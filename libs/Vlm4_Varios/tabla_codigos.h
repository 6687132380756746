#pragma once
// The automatic sketch's code table file "dedevurizir.txt": one row a code
// (code, a spare number, join type, layer, CAD colour, line type), the 24
// built-in rows written when the file is missing, and the merge of the rows
// the user accepted. The file lives in the per-user data folder (an installed
// program folder is read-only); its texts are Windows-1252.
#include <cstdint>
#include <string>
#include <vector>

namespace vlm::varios {

struct Fila_Tabla_Codigos {
    std::string codigo, numero, union_, capa;
    std::int32_t color = 0;
    std::string linea;  // "0".."4"
    bool operator==(const Fila_Tabla_Codigos&) const = default;
};

std::string Fichero_Tabla_Codigos();
std::vector<Fila_Tabla_Codigos> Tabla_Codigos_Incorporada();
std::string Bytes_Tabla_Codigos(const std::vector<Fila_Tabla_Codigos>& filas);
// VbError 6 for a colour beyond 32 bits.
std::vector<Fila_Tabla_Codigos> Lee_Tabla_Codigos(const std::string& bytes);
// The table: read from the file, or the built-in one written to it first.
std::vector<Fila_Tabla_Codigos> Carga_Tabla_Codigos();
// Each row replaces the file's row of its code or is appended; the file is
// rewritten whole (a temporary renamed over it). Nothing when it is missing.
void Graba_Tabla_Codigos(const std::vector<Fila_Tabla_Codigos>& filas);

}  // namespace vlm::varios
