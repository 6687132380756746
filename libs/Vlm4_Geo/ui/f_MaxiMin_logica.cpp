/*
 * Builds the texts of the extremes table, with or without point positions. A format string split
 * at its bars gives the header, and one loop over X, Y and Z gives the body rows. Header pieces,
 * alignments and cells per row must agree in number, because the window indexes all three by the
 * same column.
 */
#include "libs/Vlm4_Geo/ui/f_MaxiMin_logica.h"

#include <cmath>

#include "libs/Vlm4_Geo/m_sys.h"

namespace vlm::geo {

namespace {
const char* const kEtiquetas[3] = {"    X", "    Y", "    Z"};
// Lengths carry three decimals, so 1234.5 becomes "1234.500"; positions carry none.
std::string num(double v) { return m_sys::S_FM0(v, 3, 0); }
std::string pos(std::int32_t v) { return m_sys::S_FM0(v, 0, 0); }
}  // namespace

// Empty pieces are kept: "a||b" gives "a", "" and "b", "a|" gives "a" and "", and an empty string
// gives one empty piece. The result therefore has one entry more than there are bars.
std::vector<std::string> Piezas_Formato(const std::string& formato) {
    std::vector<std::string> r;
    std::size_t i = 0;
    for (;;) {
        const auto b = formato.find('|', i);
        r.push_back(formato.substr(i, b == std::string::npos ? std::string::npos : b - i));
        // Leaves after the push, so that the piece behind the last bar is not lost.
        if (b == std::string::npos) break;
        i = b + 1;
    }
    return r;
}

Tabla_MaxiMin Tabla_con_Posiciones(double MaxX, double MinX, double MaxY, double MinY,
                                   double MaxZ, double MinZ, std::int32_t MuMX,
                                   std::int32_t MuMy, std::int32_t MuMz, std::int32_t MunX,
                                   std::int32_t MunY, std::int32_t MunZ) {
    Tabla_MaxiMin t;
    // The spaces inside the pieces matter: the window measures these texts to set its column
    // widths.
    t.cabecera = Piezas_Formato("       |   Mínimos   |  Pto  |  Máximos   |  Pto  | Diferencias");
    t.alineacion = {AlineaCelda::Izquierda, AlineaCelda::Derecha, AlineaCelda::Centro,
                    AlineaCelda::Derecha,   AlineaCelda::Centro,  AlineaCelda::Derecha};
    // Regroups the arguments by axis, so that index r means X, Y or Z in all four arrays and in
    // kEtiquetas.
    const double mn[3] = {MinX, MinY, MinZ}, mx[3] = {MaxX, MaxY, MaxZ};
    const std::int32_t pmn[3] = {MunX, MunY, MunZ}, pmx[3] = {MuMX, MuMy, MuMz};
    for (int r = 0; r < 3; ++r) {
        // The absolute value keeps the difference positive whichever way round the extremes come:
        // -0.5 and 3 give 3.500.
        t.filas.push_back({kEtiquetas[r], num(mn[r]), pos(pmn[r]), num(mx[r]), pos(pmx[r]),
                           num(std::fabs(mn[r] - mx[r]))});
    }
    return t;
}

Tabla_MaxiMin Tabla_sin_Posiciones(double MaxX, double MinX, double MaxY, double MinY,
                                   double MaxZ, double MinZ) {
    Tabla_MaxiMin t;
    t.cabecera = Piezas_Formato("          |   Mínimos   |  Máximos   |  Diferencias");
    // Four entries for four header pieces; without the position columns nothing is centred.
    t.alineacion = {AlineaCelda::Izquierda, AlineaCelda::Derecha, AlineaCelda::Derecha,
                    AlineaCelda::Derecha};
    const double mn[3] = {MinX, MinY, MinZ}, mx[3] = {MaxX, MaxY, MaxZ};
    for (int r = 0; r < 3; ++r) {
        t.filas.push_back({kEtiquetas[r], num(mn[r]), num(mx[r]), num(std::fabs(mn[r] - mx[r]))});
    }
    return t;
}

}  // namespace vlm::geo
