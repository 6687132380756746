/*
 * Does the search and the write-back for the repeated-points window, with Pts_Repet_Datos carrying
 * the state between them. Pts_Repet_Buscar fills the group count, the list of kept positions and
 * the old-to-new map; the result text and Pts_Repet_Aplicar read them, so they need a successful
 * search first. Positions count from 1 throughout.
 */
#include "libs/Vlm4_Geo/ui/f_Pts_Repet_logica.h"

#include "common/numero_escrito.h"
#include "libs/Vlm4_Geo/m_sys.h"
#include "libs/Vlm4_Geo/mOrdena.h"
#include "libs/Vlm4_Geo/vb.h"

namespace vlm::geo {

std::optional<double> Pts_Repet_Precision(const std::string& texto) { return vlm::Numero_Escrito(texto); }

bool Pts_Repet_Buscar(Pts_Repet_Datos& d, bool tres_d, double precision, IProgreso* progreso) {
    d.nGrupos = 0;
    // The function names do not follow the flag: the 3D choice calls the one ending in 2D, and the
    // plan choice the one ending in 2Z. Do not swap them to match: a plan search must join points
    // that differ in height.
    const bool ok =
        tres_d ? mOrdena::m_Indice_de_Puntos_sin_Repetir_2D(d.nPtos, d.X, d.Y, d.Z, d.nGrupos,
                                                            d.Conservar, d.NuevoIndice,
                                                            precision, progreso)
               : mOrdena::m_Indice_de_Puntos_sin_Repetir_2Z(d.nPtos, d.X, d.Y, d.Z, d.nGrupos,
                                                            d.Conservar, d.NuevoIndice,
                                                            precision, progreso);
    // A failed search may have left a count behind; 0 is the mark for no result.
    if (!ok) d.nGrupos = 0;
    return ok && d.nGrupos > 0;
}

std::string Pts_Repet_Texto_Resultado(const Pts_Repet_Datos& d) {
    // Each group keeps one point, so 100 points in 97 groups make 3 repeated.
    return "Hay " + std::to_string(d.nPtos - d.nGrupos) + " puntos repetidos";
}

void Pts_Repet_Aplicar(const Pts_Repet_Datos& d, std::int32_t& nPtos1, VArray<double>& X1,
                       VArray<double>& Y1, VArray<double>& Z1, VArray<std::string>& codigo1,
                       VArray<std::string>& Nombre1, VArray<std::int16_t>& CapaP1,
                       VArray<std::int32_t>& Indice1) {
    using vb::En;
    const std::int32_t g = d.nGrupos;
    // Check every element first, so a short array changes nothing.
    for (std::int32_t i = 1; i <= g; ++i) {
        // Conservar[i] is the old position of the point that becomes number i.
        const std::int32_t k = d.Conservar[static_cast<std::size_t>(i)];
        (void)En(d.X, k); (void)En(d.Y, k); (void)En(d.Z, k);
        (void)En(d.codigo, k); (void)En(d.CapaP, k); (void)En(d.Nombre, k);
    }
    // Reads from the record and writes to the caller's array, so no value is overwritten before it
    // is read.
    auto copia = [&](auto& destino, const auto& origen) {
        // Grows a short array before writing; the ReDimPreserve after the loop cuts a long one
        // down to g.
        if (destino.UBound() < g) destino.ReDimPreserve(g);
        for (std::int32_t i = 1; i <= g; ++i) {
            destino[static_cast<std::size_t>(i)] =
                origen[static_cast<std::size_t>(d.Conservar[static_cast<std::size_t>(i)])];
        }
        destino.ReDimPreserve(g);
    };
    copia(X1, d.X);
    copia(Y1, d.Y);
    copia(Z1, d.Z);
    copia(codigo1, d.codigo);
    copia(CapaP1, d.CapaP);
    copia(Nombre1, d.Nombre);
    nPtos1 = g;
    // This map runs over the old positions, so it keeps the old length: 100 entries when 97 points
    // remain.
    Indice1 = d.NuevoIndice;
}

}  // namespace vlm::geo
