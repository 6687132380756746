/*
 * Tallies a model space record into a table of layer rows and grid columns, then answers the
 * window's questions from that table alone. Totals and the final choice both read the "Importar"
 * cells through one test, so they agree on which layers are chosen. Layers and blocks are numbered
 * from 1 throughout, entry 0 being a filler, and the cells must follow that same numbering.
 */
#include "libs/Vlm4_Dxf_I/capas_dxf.h"

#include <unordered_map>

namespace vlm::dxf {

namespace {
void suma(Entidades_por_Capa& e, std::int32_t capa, int columna, std::int64_t n = 1) {
    if (capa < 1 || capa > e.Ncap()) return;  // shown nowhere
    e.cuentas[static_cast<std::size_t>(capa)][static_cast<std::size_t>(columna)] += n;
}
// A layer with no cell, when the list is shorter than the layers, counts as not chosen.
bool importa(const std::vector<std::string>& importar, std::size_t i) {
    return i < importar.size() && importar[i] == "Si";
}
}  // namespace

Entidades_por_Capa Cuenta_Entidades(const T_DibujoN& d) {
    Entidades_por_Capa e;
    for (std::size_t i = 1; i < d.cap.size(); ++i) e.Capa.push_back(d.cap[i].Nombr);
    // Must come before the first suma, whose bound check looks at Capa's length and not at this
    // table's.
    e.cuentas.resize(e.Capa.size(), std::array<std::int64_t, 13>{});
    for (std::size_t i = 1; i < d.Pun.size(); ++i) suma(e, d.Pun[i].cap, 3);
    for (std::size_t i = 1; i < d.Cnx.size(); ++i) {
        suma(e, d.Cnx[i].cap, 4);
        // A closed polyline repeats its first vertex at the end, so a closed square without bulges
        // adds 5 here.
        suma(e, d.Cnx[i].cap, 5, d.Cnx[i].VT);
    }
    for (std::size_t i = 1; i < d.Lin.size(); ++i) suma(e, d.Lin[i].cap, 6);
    for (std::size_t i = 1; i < d.Tri.size(); ++i) suma(e, d.Tri[i].cap, 7);
    for (std::size_t i = 1; i < d.Tex.size(); ++i) suma(e, d.Tex[i].CAP, 8);
    for (std::size_t i = 1; i < d.Cir.size(); ++i) suma(e, d.Cir[i].cap, 9);
    for (std::size_t i = 1; i < d.Arc.size(); ++i) suma(e, d.Arc[i].cap, 10);
    for (std::size_t i = 1; i < d.Ins.size(); ++i) suma(e, d.Ins[i].cap, 12);
    std::unordered_map<std::string, std::int64_t> por_nombre;
    for (std::size_t i = 1; i < d.Ins.size(); ++i) ++por_nombre[d.Ins[i].nomb];
    std::unordered_map<std::string, std::int32_t> capas;
    // Runs backwards so that, of layers sharing a name, the lowest index is written last and
    // stays.
    for (std::size_t i = d.cap.size(); i-- > 1;) capas[d.cap[i].Nombr] = static_cast<std::int32_t>(i);
    for (std::size_t w = 1; w < d.BLQ.size(); ++w) {
        // Matched by name because a block's cap is an index into its own record's layers. With no
        // such layer here the block is in no row, yet still listed below.
        if (auto c = capas.find(d.BLQ[w].Capa); c != capas.end()) suma(e, c->second, 11);
        e.Bloques.push_back(d.BLQ[w].nomb);
        auto it = por_nombre.find(d.BLQ[w].nomb);
        e.Inserciones.push_back(it == por_nombre.end() ? 0 : it->second);
    }
    return e;
}

std::string Texto_Cuenta(std::int64_t n) { return n > 0 ? std::to_string(n) : std::string("-"); }

std::array<std::string, 13> Totales_Seleccion(const Entidades_por_Capa& e, const std::vector<std::string>& importar) {
    std::array<std::string, 13> t;
    t[1] = "Seleccionado...";
    t[2].assign(1, '-');  // assigned from a literal, g++ 12 warns falsely (-Wrestrict)
    for (int c = kPrimeraCuenta; c <= 12; ++c) {
        std::int64_t s = 0;
        for (std::int32_t i = 1; i <= e.Ncap(); ++i)
            if (importa(importar, static_cast<std::size_t>(i))) s += e.cuentas[static_cast<std::size_t>(i)][static_cast<std::size_t>(c)];
        t[static_cast<std::size_t>(c)] = Texto_Cuenta(s);
    }
    return t;
}

Caja_Bloques A_Bloques_Puntos(const std::vector<std::string>& Nombre, const std::vector<std::int64_t>& Iserccionas) {
    Caja_Bloques c;
    if (Nombre.size() <= 1) {
        c.texto = "No hay";
        return c;
    }
    c.activa = true;
    for (std::size_t i = 1; i < Nombre.size(); ++i) {
        // Blank names get no entry, so a position in entradas may differ from the block's number.
        if (Nombre[i].find_first_not_of(' ') == std::string::npos) continue;
        std::string e = Nombre[i];
        e += " (";
        e += std::to_string(i < Iserccionas.size() ? Iserccionas[i] : 0);
        e += ')';
        c.entradas.push_back(std::move(e));
    }
    c.texto = std::to_string(c.entradas.size());
    c.texto += " Bloques";
    return c;
}

Eleccion_Capas A_Capas_Des(const Entidades_por_Capa& e, const std::vector<std::string>& importar) {
    Eleccion_Capas r;
    r.CapasDesactivadas.assign(static_cast<std::size_t>(e.Ncap()) + 1, false);
    for (std::int32_t i = 1; i <= e.Ncap(); ++i) r.CapasDesactivadas[static_cast<std::size_t>(i)] = !importa(importar, static_cast<std::size_t>(i));
    // Relies on Texto_Cuenta giving "-" for zero: with 40 faces on a layer left out and none on
    // the chosen ones, the cell is "-" and hay_Mdt is false.
    r.hay_Mdt = Totales_Seleccion(e, importar)[kColumnaCaras] != "-";
    return r;
}

}  // namespace vlm::dxf
