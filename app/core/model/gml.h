#pragma once
// One polyline of the current drawing written as an INSPIRE cadastral parcel
// (GML 3.2, ETRS89 / UTM zone 27..31).
#include <cstdint>
#include <string>
#include <vector>

void GML_Exporta(std::int32_t polilinea);
// The zone as text, "-1" when the user left the dialog.
std::string GML_Crear();
// The chosen path ("" when cancelled), ".Gml" added when missing.
std::string GML_Guardar();
// Area of a polyline, 0 when open (first and last vertex differ in X and Y).
double Superficie_Pol_Cerrada(std::int32_t polilinea);
// Writes the file; the ring is closed when its last vertex is not its first.
void GML_graba(const std::string& ruta, std::int32_t n, const std::vector<double>& X, const std::vector<double>& Y,
               double area, const std::string& id_local, const std::string& huso);

namespace vlm {
// The file's text (CR LF lines, UTF-8); X and Y indexed 1..n.
std::string Texto_GML(std::int32_t n, const std::vector<double>& X, const std::vector<double>& Y, double area,
                      const std::string& id_local, const std::string& huso);
// Shoelace area of the closed ring 1..n.
double Area_Anillo(std::int32_t n, const std::vector<double>& X, const std::vector<double>& Y);
}  // namespace vlm
