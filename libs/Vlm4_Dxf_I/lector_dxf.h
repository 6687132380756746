#pragma once
// The DXF reader: the whole file as group code / value pairs (an entity type
// is only ever the value of a group 0, so a layer named "ENDSEC" or "TEXT"
// is a layer name), into the drawing records of registros_dxf.h. A damaged
// file (cut short, a group code that is not a number, a number that is not
// one, no EOF) throws vlm::VbError naming the line; the caller keeps nothing
// of a failed reading.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "libs/Vlm4_Dxf_I/pares_dxf.h"
#include "libs/Vlm4_Dxf_I/registros_dxf.h"

namespace vlm::dxf {

struct Dxf_Leido {
    std::vector<T_DibujoN> Dib = std::vector<T_DibujoN>(2);  // 1 the model space, k + 1 block k
    std::vector<Tz_capa> Tabla_Capas{1};                    // the LAYER table
    std::string Version;                                    // $ACADVER
    // DXF stores angles in degrees whatever $AUNITS says (an empty one too).
    std::string Angular = "SEXAGESIMAL";
    double Altura_Atributos = 0;  // largest height of a point attribute
    std::int64_t Lineas = 0;      // lines read
    std::string Paso;             // stage reached, for the error message
    // What the reading left out: entities of kinds it does not take, by
    // kind (in the model space and in the blocks), and the paper space's.
    std::map<std::string, std::int64_t> Omitidas;
    std::int64_t En_Papel = 0;
    std::int64_t Invisibles = 0;      // entities marked invisible (group 60 = 1)
    std::int64_t Copias_Fuera = 0;    // MINSERT copies past the bound of one array
    // Inserts whose block could not be placed as the file has it (no such
    // block, a block that holds itself, too deep or too large), by block.
    std::map<std::string, std::int64_t> Sin_Colocar;
    // Inserts of the model space whose block is placed because their code
    // would not give back the file's scale and turn, by block.
    std::map<std::string, std::int64_t> Colocadas_Por_Codigo;
};

// The drawing's precision: the import takes two points closer than this
// for one, and a coded insert must put its block's entities within it of
// where the file puts them.
inline constexpr double kPrecision = 0.0001;

// An angle of the file in the reader's angle unit ("SEXAGESIMAL",
// "CENTESIMAL", "RADIANES"; an empty one is degrees, as DXF stores them)
// in grads; 0 for any other unit.
double Angulo_a_Centesimales(double angulo, std::string_view unidad);

// The scale and turn part of an insert's block code: "/" the X scale with 2
// decimals when it is not 1, then, when the angle is not 0, "/" the turn
// (400 less the angle in grads, within 0-400) with 2 decimals, after an
// empty scale field when there is no scale.
std::string Sufijo_Codigo_Insercion(double escala, double angulo, std::string_view unidad);

// The copies one MINSERT brings in at most; the rest are counted out.
inline constexpr std::int64_t kCopiasMinsert = 100000;

// The message that tells what the reading left out; empty when nothing was.
std::string Aviso_Omitidas(const Dxf_Leido& leido);

// An MTEXT's string (its groups 3 and then 1) as the plan's one-line text:
// inline formatting dropped, paragraphs, columns and control characters as
// blanks, escapes and special signs decoded.
std::string Texto_Plano_Mtext(std::string_view mtext);

// Reads a whole DXF text (the file's bytes). Throws vlm::VbError on damage,
// its description naming the line (`leido.Paso` then holds the stage), and
// on a binary DXF, saying that it is one and how to have it read. Inserts
// the drawing's block code cannot hold have their block placed once the
// whole file is read.
void Lee_Texto_Dxf(std::string_view bytes, Dxf_Leido& leido, const Avance_Dxf& avance = {});

// The name the version warning shows for an $ACADVER text, and whether the
// reader warns at all: only versions it does not know are warned about.
struct Version_Dxf {
    bool aviso = false;
    std::string nombre;
};
Version_Dxf Nombre_Version_Dxf(std::string_view acadver);

// CAD colour number to screen colour: 256 (by layer) and 0 (by block) give
// 0, 7, negative numbers and numbers past 256 white.
std::int32_t Col_NuVB_de_NuCad(std::int32_t n);

}  // namespace vlm::dxf
