/*
 * Builds the earthwork table in one pass over the sections in walking order. From the second
 * section on, a row takes its volumes from its own areas and those of the row before, adds them to
 * the totals and is printed straight away, so the vector must already be in measuring order.
 */
#include "app/commands/dos_mdt/listado_volumen.h"

#include <algorithm>
#include <cmath>

#include "common/texto.h"

namespace vlm::dos_mdt {

namespace {

constexpr const char* kFin = "\r\n";

// Characters (not bytes) of a UTF-8 text.
std::size_t caracteres(const std::string& s) {
    // UTF-8 continuation bytes (10xxxxxx) are not counted, so "ó" counts as one and accented names
    // keep the columns aligned.
    std::size_t n = 0;
    for (unsigned char c : s) n += (c & 0xC0) != 0x80;
    return n;
}

}  // namespace

Listado_Volumen Volumen_Entre_Secciones(const std::vector<Seccion_Medida>& secciones) {
    Listado_Volumen r;
    std::string& t = r.texto;
    t += std::string(27, ' ') + "Volumen entre dos MDT" + kFin;
    t += kFin;
    t += std::string(" Nº   Nombre         Distancia    Sup.Desm.    Sup.Terr.      Vol.Desm.      Vol.Terr.") + kFin;
    t += std::string("----  ----------     ---------    ---------    ---------      ---------      ---------") + kFin;
    const Seccion_Medida* previa = nullptr;
    int k = 0;
    for (const auto& s : secciones) {
        ++k;
        Fila_Volumen f;
        if (previa) {
            f.distancia = std::abs(s.pk - previa->pk);
            // Cut areas 12.5 and 14.5 at 10 m apart give (12.5 + 14.5) * 10 / 2 = 135.
            f.desmonte = (s.desmonte + previa->desmonte) * f.distancia / 2;
            f.terraplen = (s.terraplen + previa->terraplen) * f.distancia / 2;
            r.total_desmonte += f.desmonte;
            r.total_terraplen += f.terraplen;
        }
        previa = &s;
        r.filas.push_back(f);
        // An 8-character name gets 2 spaces; from 9 characters on the padding stays at 1, so a
        // long name pushes its row right.
        t += S_FM0(k, 0, 4) + "  " + s.nombre + std::string(10 - std::min<std::size_t>(caracteres(s.nombre), 9), ' ');
        t += S_FM0(f.distancia, 2, 11) + S_FM0(s.desmonte, 2, 10) + S_FM0(s.terraplen, 2, 10) +
             S_FM0(f.desmonte, 3, 11) + S_FM0(f.terraplen, 3, 11) + kFin;
    }
    t += std::string(61, ' ') + "-------------   ------------" + kFin;
    t += "Totales" + std::string(49, ' ') + S_FM0(r.total_desmonte, 3, 11) + " m3" + S_FM0(r.total_terraplen, 3, 8) +
         " m3";
    return r;
}

}  // namespace vlm::dos_mdt
