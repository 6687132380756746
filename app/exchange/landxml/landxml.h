#pragma once
// LandXML 1.2 documents as plain records: the first surface (its points,
// faces and breaklines), the point groups and the horizontal alignments, the
// text the program writes for them and the reader of such texts. No drawing
// and no Qt here: the commands convert to and from the current drawing.
#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace vlm::landxml {

// A position as LandXML gives it: northing, easting, elevation.
struct Punto3 {
    double n = 0, e = 0, z = 0;
    bool operator==(const Punto3&) const = default;
};

struct Punto_Superficie {
    std::string id;  // the P element's id, kept as text
    Punto3 p;
    bool operator==(const Punto_Superficie&) const = default;
};

struct Linea_Rotura {
    std::string desc;
    std::vector<Punto3> vertices;
    bool operator==(const Linea_Rotura&) const = default;
};

struct Superficie {
    std::string nombre;
    std::vector<Punto_Superficie> puntos;
    // Vertices of each face as positions in `puntos` (from 0).
    std::vector<std::array<std::int32_t, 3>> caras;
    std::vector<Linea_Rotura> roturas;
    bool operator==(const Superficie&) const = default;
};

// A point of a group (CgPoint): its name, code and the id of the surface
// point it stands for (oID, empty when it is a point of its own).
struct Punto_Grupo {
    std::string nombre, codigo, oid;
    Punto3 p;
    bool operator==(const Punto_Grupo&) const = default;
};

struct Grupo_Puntos {
    std::string nombre;
    std::vector<Punto_Grupo> puntos;
    bool operator==(const Grupo_Puntos&) const = default;
};

// One element of a plan alignment (CoordGeom): a straight from `inicio` to
// `fin`; a circular arc with its centre and tangents' intersection `pi`; a
// clothoid from the straight into the arc (entrada) or out of it (salida),
// with its length and the arc's radius. The radius is below 0 for a
// clockwise turn.
struct Elemento_Eje {
    enum class Tipo { Recta, Arco, ClotoideE, ClotoideS };
    Tipo tipo = Tipo::Recta;
    Punto3 inicio, fin, pi, centro;  // plan positions (z unused)
    double radio = 0, longitud = 0;
    bool operator==(const Elemento_Eje&) const = default;
};

struct Alineacion {
    std::string nombre;
    // The alignment's length and the chainage of its start (both required
    // by the schema).
    double longitud = 0, pk_inicio = 0;
    std::vector<Elemento_Eje> elementos;
    bool operator==(const Alineacion&) const = default;
};

struct Documento {
    std::vector<Alineacion> alineaciones;
    Superficie superficie;
    std::vector<Grupo_Puntos> grupos;
    bool operator==(const Documento&) const = default;
};

// The position in the surface's list of the point with an id. Ids are most
// often the points' numbers in order, each once: then an id is its number
// and no table is made. A repeated id names the last point that has it.
// The points must outlive the index.
class Indice_Ids {
public:
    explicit Indice_Ids(const std::vector<Punto_Superficie>& puntos);
    std::int32_t busca(std::string_view id) const;  // -1: no point has it

private:
    static std::size_t numero(std::string_view id);  // 0 unless a plain number
    std::size_t n_;
    bool en_orden_;
    std::unordered_map<std::string_view, std::int32_t> tabla_;
};

// A document refused: what is wrong, naming the element ("<P id="7">",
// "<Faces>", ...).
struct Error_LandXML : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The document as the program writes it: UTF-8, CR LF lines, fixed
// indentation; the units, the project, the alignments, the surface with its
// breaklines, points (one P per line, id first) and faces, then the groups.
// Every text is escaped for XML.
std::string Texto_LandXML(const Documento& d);

// Reads a LandXML text (any layout). Throws Error_LandXML for a text that is
// no well-formed LandXML, or whose points, faces or alignment elements lack
// their numbers. Faces on ids that no point has are left out and counted in
// `caras_sueltas`.
Documento Lee_LandXML(std::string_view texto, std::int64_t* caras_sueltas = nullptr);

}  // namespace vlm::landxml
