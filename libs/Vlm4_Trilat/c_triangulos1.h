#pragma once
// The front-growing triangulation class: a first triangle near the leftmost
// points, then one unused point at a time attached to the open sides of the
// triangles built so far, each new triangle accepted only when its circle
// holds no other point. Triangles are never deleted or flipped. Points are
// taken in order of X and the work is kept to a window of recent triangles
// and the points within the search distance.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "types/records.h"

namespace vlm::platform {
class Superficie;
class BarraProgreso;
}  // namespace vlm::platform

// A working point: coordinates and the point's index in the caller's arrays.
struct XYZ {
    double X = 0, Y = 0, Z = 0;
    std::int32_t n = 0;
};

class c_Triangulos1 {
public:
    using Texto_Progreso = std::function<void(const std::string&)>;

    double DistMax = 100;   // search distance, metres
    double DistMaxR = 100;  // longest side of the result, metres

    void A_ABORTA(bool abortar) { aborta_ = abortar; }
    void CuantoVaYa(std::int32_t& Cuantos, std::int32_t& deptos) const {
        Cuantos = cuantos_;
        deptos = deptos_;
    }
    void CalculaContornos(std::int32_t& iNoCont, VArray<std::int32_t>& iV1, VArray<std::int32_t>& iV2) const {
        iNoCont = n_contornos_;
        iV1 = cont1_;
        iV2 = cont2_;
    }
    void Param_Dibujo(double, double, double, double, vlm::platform::Superficie*, vlm::platform::BarraProgreso*) {}
    void Param_Dibujo1(double oX1, double oY1, double EE1, double altoY, vlm::platform::Superficie* Draww,
                       vlm::platform::BarraProgreso* Progreso, Texto_Progreso TT = {}, bool pasa = false);

    void Parametros_Triangulacion(double, double, bool) {}
    void Parametros_Triangulacion1(double, double, bool, bool&) {}
    void Parametros_Triangulacion2(double, double, bool, bool&, std::int32_t&) {}
    // The parameters dialog f_Tri_P: the maximum side into both distances,
    // the colour, the formation display and the zero-height flag.
    void Parametros_Triangulacion4(double MaxZ, double MinZ, bool& Show, bool& Cancela, std::int32_t& colortri,
                                   bool* Formacion = nullptr, std::int16_t* Metodo = nullptr,
                                   double MinsinZ0 = 0, std::int32_t PtosT = 0, std::int32_t PtosZ0 = 0,
                                   double* Equi = nullptr);

    // The triangulation. X, Y, Z, Actic are 1..nPt; the result triangles are
    // 0..nTri in Vt1..Vt3 (caller indices); nTri -2 after an abort.
    void Calcula_Triangulos_Tradicional(std::int32_t nPt, const VArray<double>& X, const VArray<double>& Y,
                                        const VArray<double>& Z, const VArray<VBool>& Actic, std::int32_t& nTri,
                                        VArray<std::int32_t>& Vt1, VArray<std::int32_t>& Vt2,
                                        VArray<std::int32_t>& Vt3, std::int32_t& iNoCont,
                                        VArray<std::int32_t>& iV1, VArray<std::int32_t>& iV2, double& distan);

    // The circle routine: whether (Xp, Yp) lies inside the circle through the
    // three points by more than the tolerance.
    bool inCircle0(double Xp, double Yp, double X1, double Y1, double X2, double Y2, double X3, double Y3,
                   bool PIN = false);
    bool inCircle(double Xp, double Yp, double X1, double Y1, double X2, double Y2, double X3, double Y3,
                  bool PIN = false) {
        return inCircle0(Xp, Yp, X1, Y1, X2, Y2, X3, Y3, PIN);
    }
    void Anula();

    // Open sides after a triangulation (sides no other triangle shares), by
    // triangle: first-second, first-third, second-third.
    struct Lados_Triangulo {
        bool s12 = false, s13 = false, s23 = false, fin = false;
    };
    const std::vector<Lados_Triangulo>& Lados() const { return lados_; }
    // Centre and radius of the last circle computed.
    double Centro_X() const { return cx_; }
    double Centro_Y() const { return cy_; }
    double Radio() const { return r_; }

private:
    void triangula();
    void Primer_Triangulo();
    void Prueba_Lado(std::int32_t m, std::int32_t E1, std::int32_t E2, std::int32_t O, std::int32_t i, int cual);
    void Agrega_Triangulo(std::int32_t a, std::int32_t b, std::int32_t c, std::int32_t cuenta);
    bool Cierra_Lado_Vecino(std::int32_t p, std::int32_t q);
    void Revisa_Triangulo(std::int32_t t);
    bool Triangulo_Largo(std::int32_t a, std::int32_t b, std::int32_t c) const;
    void Invierte_Lados();
    void progreso(std::int32_t punto);
    void crece(std::size_t indice);

    std::vector<XYZ> wp_;
    std::int32_t deptos_ = 0;
    std::vector<std::int32_t> t1_, t2_, t3_;
    std::vector<Lados_Triangulo> lados_;
    std::vector<char> quitado_, usado_;
    std::int32_t ntri_ = 0;
    std::int32_t ventana_ = 0, inicio_ = 0, por_punto_ = 0, cuantos_ = 0;
    std::int32_t paso_ = 1;
    double cx_ = 0, cy_ = 0, r_ = 0, tol_ = 0.0001;
    bool aborta_ = false, pasa_ = false, formacion_ = false, cancela_ = false, abortado_ajuste_ = false;
    std::int32_t color_ = 0;
    vlm::platform::BarraProgreso* progreso_ = nullptr;
    Texto_Progreso tt_;
    std::int32_t n_contornos_ = 0;
    VArray<std::int32_t> cont1_, cont2_;
};
