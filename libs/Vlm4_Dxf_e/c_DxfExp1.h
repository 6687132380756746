#pragma once
// The DXF export class: one object per export, its members called in the
// order of a DXF file (options window, header and tables, block
// definitions, entities, end). The file and the user's choices live in the
// library's state of the thread (Estado_Dxf_e), not in the object; they last
// for one export: the end of the file, or a refused header, clears them, so
// a later export never inherits a layer prefix or layer choices.
#include <cstdint>
#include <memory>
#include <string>

#include "libs/Vlm4_Dxf_e/escritor_dxf.h"
#include "types/records.h"
#include "types/varray.h"

namespace vlm::dxf {

struct Estado_Dxf_e {
    std::unique_ptr<Escritor_Dxf> NuFichero;  // the file being written
    std::string PrefijoCapa;
    bool Ptos = false, Poli = false, Tria = false, Curv = false, Text = false, Rotu = false, Pnte = false;
    bool elegido = false;  // the options window was accepted for this export
};
Estado_Dxf_e& Estado();
// Drops a file left unfinished and every choice (tests; the end of an export).
void Estado_Reinicia();

// The font list "fuentesok.txt" of the program folder: records "name..",file
// (the name's last two characters dropped). The font file of a style name
// (exact case) followed by ".TTF", or empty. Read once, when first needed.
std::string Archivo(const std::string& estilo);
void Fuentes_Reinicia();

}  // namespace vlm::dxf

class c_DxfExp1 {
public:
    double DeformaY = 0, DeformaZ = 0;

    // The options window; nothing shown when all five counts are 0.
    void A_Show_Seleccion_datos3(std::int32_t nPtos, std::int32_t nPoli, std::int32_t nTria, std::int32_t nCurv,
                                 std::int32_t nRotu, bool& Ptos, bool& Poli, bool& Tria, bool& Curv, bool& Text,
                                 bool& Rotu, double& AlturaR, bool& PorCapa, bool& Acaptar, std::int16_t& Decimls,
                                 bool& TresD, std::int32_t nBlq, bool& Bloq, bool& Pnte);
    // Creates the file (a temporary until D_TerminaDXF) and writes the header,
    // the tables and the opening of BLOCKS. Layer lists 1..NuCapas (window
    // colours); names repaired in place. NombreDxf comes back empty on failure.
    void D_Cabezera3(std::string& NombreDxf, double& AlturaRot, double& EscalaTipoLin, vlm::dxf::T_Unidades& TipoUnidades,
                     double minX, double maxX, double minY, double maxY, std::int32_t NuCapas,
                     VArray<std::string>& CapasNomb, const VArray<std::int32_t>& CapaCol,
                     const VArray<std::int16_t>& CapaEst, const VArray<VBool>& CapaAct, std::int32_t ColorCv,
                     std::int32_t ColorCvd, std::int32_t ColorTri, double minZ, double maxZ, double& DeformaY1,
                     double& DeformaZ1, std::int32_t Bloques, std::int32_t nEstilos, const VArray<std::string>& Estilos);
    void D_Entities();
    // Escala: the largest scale the block is inserted at.
    void D_bloqueIni(const std::string& Nombre, const std::string& Capa, double x, double y, double Escala = 1);
    void D_bloqueFin(const std::string& Capa);
    // z: the insertion point's height (0 in a plan file).
    void D_Insera_Bloque(const std::string& Nombre, const std::string& Capa, double x, double y, double Giro,
                         double Escala, double z = 0);
    // Ends the file and puts it in place of any older one.
    void D_TerminaDXF();
    void D_Textos1(const std::string& Texto, double X1, double Y1, double Angulo_Cent, const std::string& CapaDxf,
                   std::int32_t ColorTexto, double AlturaTexto, const std::string& Estilo);
    void D_Rotulos1(const std::string& Texto, double X1, double Y1, double Angulo_Cent, const std::string& CapaDxf,
                    std::int32_t ColorTexto, double AlturaTexto, const std::string& Estilo);
    void D_Pol2Vertices(double X1, double Y1, double Z1, double X2, double Y2, double Z2, const std::string& CapaDxf,
                        std::int32_t ColorPol, bool En3D);
    // Vertices 1..UBound(x); closed when Cerrada.
    void D_Polilinea(const VArray<double>& x, const VArray<double>& y, const VArray<double>& Z,
                     const std::string& CapaDxf, std::int32_t ColorPol, bool Cerrada, bool En3D, double Grosor = 0,
                     std::int16_t Tipolin = vlm::dxf::Continous);
    void D_Arco(double xc, double yc, double Zc, double Radio, double Ini, double Fin, const std::string& CapaDxf,
                std::int32_t ColorPol, bool Cerrada, bool En3D, double Grosor = 0,
                std::int16_t Tipolin = vlm::dxf::Continous);
    void D_Circulo(double xc, double yc, double Zc, double Radio, const std::string& CapaDxf, std::int32_t ColorPol,
                   bool Cerrada, bool En3D, double Grosor = 0, std::int16_t Tipolin = vlm::dxf::Continous);
    // Points 1..UBound(CapaDxf); Decimales outside 0..5 becomes 3.
    void D_Puntos3(const VArray<std::string>& NombrePuntos, const VArray<double>& X1, const VArray<double>& Y1,
                   const VArray<double>& Z1, const VArray<std::string>& Observacion, const VArray<std::string>& CapaDxf,
                   std::int32_t ColorDxf, std::int32_t ColorTexto, double AlturaTexto, std::int16_t Tipotextos,
                   std::int16_t& Decimales, bool Textos = false, bool TresD = false);
    // Triangles 0..UBound(X1) when the bound is 1 or more, one layer; the fourth corner is the first.
    void D_Cara3D(const VArray<double>& X1, const VArray<double>& Y1, const VArray<double>& Z1,
                  const VArray<double>& X2, const VArray<double>& Y2, const VArray<double>& Z2,
                  const VArray<double>& X3, const VArray<double>& Y3, const VArray<double>& Z3,
                  const std::string& CapaDxf, std::int32_t ColorDxf);
    // Four-cornered faces 0..UBound(X1), each on its layer.
    void D_Cara4D(const VArray<double>& X1, const VArray<double>& Y1, const VArray<double>& Z1,
                  const VArray<double>& X2, const VArray<double>& Y2, const VArray<double>& Z2,
                  const VArray<double>& X3, const VArray<double>& Y3, const VArray<double>& Z3,
                  const VArray<double>& X4, const VArray<double>& Y4, const VArray<double>& Z4,
                  const VArray<std::string>& CapaDxf);

private:
    bool Sin_Nombre = false;
    bool escribe() const;  // a file is open and the header was not refused
};
