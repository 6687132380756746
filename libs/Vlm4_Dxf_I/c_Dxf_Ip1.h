#pragma once
// c_Dxf_Ip1: the door into the DXF import. Leer_DXF1 has the reader read
// the file and the user pick the layers, then turns the model space into a
// plan drawing ("PLANTA") and each block definition into a "BLOQUE" drawing,
// every vertex a point of its own. The set is handed out whole, and only
// when the whole import succeeded.
#include <cstdint>
#include <functional>
#include <string>
#include <unordered_set>

#include "libs/Vlm4_Dxf_I/progreso_dxf.h"
#include "libs/Vlm4_Dxf_I/registros_dxf.h"
#include "types/records.h"

class c_Dxf_Ip1 {
public:
    // Copies the working drawing into the caller's arrays (counts, and
    // arrays as long as the drawing's); ox1, oy1 and ee1 get 0.
    void Saca_Datos(std::int32_t& NuPun, VArray<double>& X1, VArray<double>& Y1, VArray<double>& Z1,
                    VArray<std::string>& Cd, VArray<std::string>& Nmb1, VArray<std::string>& infor,
                    VArray<std::int16_t>& Capa, std::int32_t& NuPolis, VArray<udt_Conexion>& Poli,
                    std::int32_t& nuCapas, VArray<udt_capa>& Capas1, std::int32_t& Nutri, VArray<std::int32_t>& B1,
                    VArray<std::int32_t>& B2, VArray<std::int32_t>& B3, std::int32_t& colTrilat, double& ox1,
                    double& oy1, double& ee1, std::int32_t& nTx, VArray<T_Texto>& Tex) const;
    // Appends the working drawing to the caller's arrays: layers after the
    // caller's, point layers and polyline vertices shifted, every triangle.
    void Saca_y_Añade_Datos(std::int32_t& NuPun, VArray<double>& X1, VArray<double>& Y1, VArray<double>& Z1,
                            VArray<std::string>& Cd, VArray<std::string>& Nmb1, VArray<std::string>& infor,
                            VArray<std::int16_t>& Capa, std::int32_t& NuPolis, VArray<udt_Conexion>& Poli,
                            std::int32_t& nuCapas, VArray<udt_capa>& Capas1, std::int32_t& Nutri,
                            VArray<std::int32_t>& B1, VArray<std::int32_t>& B2, VArray<std::int32_t>& B3,
                            std::int32_t& colTrilat) const;
    void Saca_Tri(std::int32_t& Nutri, VArray<std::int32_t>& B1, VArray<std::int32_t>& B2, VArray<std::int32_t>& B3,
                  std::int32_t& colTrilat) const;
    // Kept for the callers of the older import: does nothing.
    void Leer_DXF() {}
    // The import (see above). Salir comes back true when nothing was read
    // (no file, a failed reading, the user stopping); Pdf when the user
    // stopped; dT1 is assigned only on success. Caption becomes
    // "Velmora: " + Fichero once the conversion starts.
    void Leer_DXF1(const std::string& Fichero, bool& Salir, std::string& Caption, const vlm::dxf::Barra_Dxf& ProgressBar1,
                   const std::function<void(std::int64_t)>& LabelTxt, u_Velmora2& dT1, bool& Pdf, double& Altura);
    // After a Leer_DXF1 that read the file: what the file held that the
    // import left out, as the message that says so (empty: nothing).
    std::string Omitidas;
    // Direction of (dx, dY) clockwise from north in radians, 0 <= a < 2π;
    // along the X axis π/2 or 3π/2, and 0 for the null vector.
    static double Azimut(double dx, double dY);
    void Leer_DXF2() {}
    // Stores the working drawing into drawing Numero of the set.
    void Velmora_Haz(std::int32_t Numero);

    // One record into the working drawing, with the layers left out by
    // name and whether 3D faces come in. Public for the tests and the
    // benchmark, which convert records read without the window.
    void Convierte_Dibujo(const vlm::dxf::T_DibujoN& r, const std::unordered_set<std::string>& fuera, bool hay_Mdt,
                          const vlm::dxf::Barra_Dxf& barra = {});
    const u_Velmora1& Dibujo() const { return Dibujo_Trabajo; }

private:
    double Angulo_a_Grados(double a) const;

    std::string angular_;
    u_Velmora1 Dibujo_Trabajo;
    u_Velmora2 Dibujos_Dxf;
};
