#pragma once
// The break-line class: forces break segments into a terrain model that is
// already triangulated. The crossed triangles are taken out, the outline of
// the cavity they leave is chained, and the cavity is filled again with
// triangles of which the segment is a side; the new triangles are written
// over the removed ones and the caller's arrays compacted.
//
// Every geometric decision (crossing, touching, collinearity) is exact,
// through the shared predicate core, and symmetric in its arguments.
#include <cstdint>
#include <string>
#include <vector>

#include "types/records.h"

namespace vlm::platform {
class Superficie;
class BarraProgreso;
}  // namespace vlm::platform

class c_Rotura1 {
public:
    void Param_Dibujo(double oX1, double oY1, double EE1, double altoY, vlm::platform::Superficie* Draww,
                      vlm::platform::BarraProgreso* Progreso = nullptr);
    void Param_Dibujo1(double oX1, double oY1, double EE1, double altoY, vlm::platform::Superficie* Draww,
                       std::int32_t tricolor, vlm::platform::BarraProgreso* Progreso = nullptr);
    void Mete_Triang_con_Rotura(std::int32_t nPt, const VArray<double>& X1, const VArray<double>& Y1,
                                const VArray<double>& Z1, std::int32_t nTri, const VArray<std::int32_t>& V1,
                                const VArray<std::int32_t>& V2, const VArray<std::int32_t>& V3);
    void Calcula_Triang_con_Rotura_Total(std::int32_t, const VArray<double>&, const VArray<double>&,
                                         const VArray<double>&, std::int32_t&, VArray<std::int32_t>&,
                                         VArray<std::int32_t>&, VArray<std::int32_t>&, std::int32_t,
                                         VArray<std::int32_t>&, VArray<std::int32_t>&) {}
    // Forces Pto1-Pto2. A segment that cannot be forced is told to the user
    // (and Forzada() is false); the model then keeps its triangles.
    void Calcula_Triang_con_Rotura(std::int32_t nPt, const VArray<double>& X1, const VArray<double>& Y1,
                                   const VArray<double>& Z1, std::int32_t& nTri, VArray<std::int32_t>& V1,
                                   VArray<std::int32_t>& V2, VArray<std::int32_t>& V3, std::int32_t Pto1,
                                   std::int32_t Pto2);
    void Calcula_Triang_con_Polilineas(std::int32_t nPt, const VArray<double>& X1, const VArray<double>& Y1,
                                       const VArray<double>& Z1, std::int32_t& nTri, VArray<std::int32_t>& V1,
                                       VArray<std::int32_t>& V2, VArray<std::int32_t>& V3, std::int32_t nPol,
                                       const VArray<udt_Conexion>& Pol);
    void Calcula_Triang_con_Rotura1(std::int32_t nPt, const VArray<double>& X1, const VArray<double>& Y1,
                                    const VArray<double>& Z1, std::int32_t& nTri, VArray<std::int32_t>& V1,
                                    VArray<std::int32_t>& V2, VArray<std::int32_t>& V3, std::int32_t Pto1,
                                    std::int32_t Pto2, std::int32_t& v);
    // Whether (xPt, yTt) lies inside the polygon Vert(1..nVrt) of point
    // indices, on a 1/100 grid relative to Vert(0). Loc = 2 on a polygon
    // point, 0 with fewer than 3 corners.
    bool Pto_en_Poligono(const std::vector<std::int32_t>& Vert, std::int32_t nVrt, double xPt, double yTt,
                         std::int32_t* Loc = nullptr) const;
    bool Pto_en_Poligono_0(const std::vector<std::int32_t>&, std::int32_t, double, double,
                           std::int32_t* = nullptr) const {
        return false;
    }

    // How two segments meet: 3 the same segment (either direction), 2 a
    // common end point only, 0 they cross or touch, 1 apart.
    static std::int32_t Relacion_2Segmentos(double X1, double Y1, double X2, double Y2, double X3, double Y3,
                                            double X4, double Y4);

    // Whether the last computing call forced every segment, and why not.
    bool Forzada() const { return motivo_.empty(); }
    const std::string& Motivo() const { return motivo_; }

private:
    struct Tri {
        bool Cruza12 = false, Cruza13 = false, Cruza23 = false;
        std::int32_t V1 = 0, V2 = 0, V3 = 0;
        bool Anulado = false;
        std::int32_t N = 0;
    };
    struct Lado {
        bool Usado = false;
        std::int32_t A = 0, B = 0;
    };
    bool tablas(std::int32_t nPt, const VArray<double>& X1, const VArray<double>& Y1, std::int32_t nTri,
                const VArray<std::int32_t>& V1, const VArray<std::int32_t>& V2, const VArray<std::int32_t>& V3,
                std::int32_t Pto1, std::int32_t Pto2, bool mira_lado);
    bool Pto_en_Triangulacion(std::int32_t& P) const;
    void parte_en_puntos(std::int32_t a, std::int32_t b);
    void Ruptura_Cambia_Triangulos();
    bool fuerza(std::int32_t P1, std::int32_t P2);
    bool rellena_por_lados(std::int32_t P1, std::int32_t P2, std::int32_t nT, std::vector<Tri>& Tq) const;
    void Ruptura_Contorno(std::int32_t nT, const std::vector<Tri>& Tq, std::int32_t& nVrt,
                          std::vector<std::int32_t>& Vert) const;
    void Ruptura_Diagonales(std::int32_t P1, std::int32_t P2, std::int32_t nVrt, const std::vector<std::int32_t>& Vert,
                            std::int32_t& nLados, std::vector<Lado>& Lados) const;
    void Ruptura_Forma_Triangulos(std::int32_t nLados, const std::vector<Lado>& Lados, std::int32_t nT,
                                  std::vector<Tri>& Tq) const;
    void escribe(std::int32_t& nTri, VArray<std::int32_t>& V1, VArray<std::int32_t>& V2,
                 VArray<std::int32_t>& V3) const;
    void no_forzada(std::int32_t a, std::int32_t b, const std::string& porque);
    std::int32_t rel(std::int32_t a, std::int32_t b, std::int32_t c, std::int32_t d) const;
    void pon_puntos(std::int32_t nPt, const VArray<double>& X1, const VArray<double>& Y1);

    std::vector<double> X_, Y_;  // point table 1..nPt
    // The same points on the 0.1 mm lattice the model is laid out on (whole
    // numbers of 0.1 mm): every geometric question of the forcing is asked
    // there, so it meets the model's sides and its points on a segment as the
    // model's builds and its check see them.
    std::vector<double> MX_, MY_;
    std::vector<Tri> tab_;       // triangle table 1..nTab
    std::vector<std::pair<std::int32_t, std::int32_t>> seg_;
    std::int32_t tricolor_ = 0;
    std::string motivo_;
    std::int32_t paso_ = 0;  // the forcing step running, for the error log
};
