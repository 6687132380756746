#pragma once
// c_Dxf: the DXF reader object of one import. Lee_Dxf3 reads the file into
// the drawing records (the model space and one record per block), warns
// about a version it does not know, and shows the layer and block window
// (F_Dxf); the import then takes the records and the user's choice out.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "libs/Vlm4_Dxf_I/lector_dxf.h"
#include "libs/Vlm4_Dxf_I/progreso_dxf.h"

class c_Dxf {
public:
    std::string Angular;
    std::string Ruta_Nombre;
    bool A_pasa = false;

    // The model space record, and record Numero (block k is Numero k + 1);
    // a Numero outside the list throws std::out_of_range.
    const vlm::dxf::T_DibujoN& GeT_Dib_N() const { return L_.Dib.at(1); }
    const vlm::dxf::T_DibujoN& GeT_Blq_N(std::int32_t Numero) const { return L_.Dib.at(static_cast<std::size_t>(Numero)); }
    std::int32_t n_Bloques() const { return L_.Dib.at(1).N_BLO(); }
    // What the reading left out, told to the user (empty: nothing).
    std::string Aviso_Omitidas() const { return vlm::dxf::Aviso_Omitidas(L_); }
    // The layers of the model space left out by the user (by position) and
    // whether the layers kept hold 3D faces; all false unless accepted.
    void A_Capas_Activas(std::vector<bool>& capasAct, bool& hay_Mdt) const;

    // The older readings, kept for their callers: the first says so.
    bool Lee_Dxf();
    bool Lee_Dxf1() { return false; }
    // Reads Fichero. False with an empty path; true when the file is
    // missing, the reading failed (after one message naming the line) or the
    // user stopped at the version warning or the layer window (Ejemplo then
    // true). Txt hears the lines read; Altura gets the largest height of the
    // point attributes.
    bool Lee_Dxf3(const std::string& Fichero, const vlm::dxf::Barra_Dxf& barra1,
                  const std::function<void(std::int64_t)>& Txt, bool& Ejemplo, double& Altura);

private:
    void Presenta_Entidades();
    vlm::dxf::Dxf_Leido L_;
    std::vector<bool> Capas_Apagadas;
    bool Con_Mdt = false;
};
