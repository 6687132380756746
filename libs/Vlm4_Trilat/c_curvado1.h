#pragma once
// The contour class: cuts the triangles of a terrain model at every level of
// the fine interval, joins the cuts into lines, marks the master lines and
// stores each line straight or smoothed in a contour record, drawing it on
// the canvas of the library's drawing context.
//
// Cost: each triangle is bucketed only into the levels it spans, and the cuts
// of a level are joined through a hash of their ends (the same joins, in the
// same order, as a scan with the 0.001 tolerance), so a computation costs
// O(triangles + output). On large models the levels are traced, their lines
// formed, smoothed and turned to canvas pixels on worker threads while the
// calling thread stores and draws them in level order.
#include <cstdint>
#include <string>

#include "types/records.h"

namespace vlm::platform {
class Superficie;
class BarraProgreso;
}  // namespace vlm::platform

// How the last computation ended, so that a caller keeps its old contours
// unless it is Hecho or Abortado.
enum class Fin_Curvado {
    Sin_Calcular,  // no computation has run on this object
    Hecho,         // finished: the record holds the new lines
    Abortado,      // stopped by the abort setting: the lines traced so far
    Cancelado,     // the dialog was cancelled
    Rechazado,     // refused with a message (no model, flat at 0, range)
    Sin_Niveles,   // the height range holds no level
    Fallo,         // a run-time failure, shown and logged
};

class c_Curvado1 {
public:
    // Dialog entry without intervals: does nothing.
    void Parametros_Curvado(double& Mdt_MaxZ, double& Mdt_MinZ, bool& Show) {}
    // Fills the contour dialog, shows it when Show, and takes its values into
    // the object and the caller's intervals and colours.
    void Parametros_Curvado1(double& Mdt_MaxZ, double& Mdt_MinZ, bool& Show, double& E_finas,
                             double& E_Maestras, std::int32_t& Colfinas, std::int32_t& ColMaestras);

    // Sets the library's drawing context and keeps the progress bar.
    void Param_Dibujo(double oX1, double oY1, double EE1, double altoY, vlm::platform::Superficie* Draww,
                      vlm::platform::BarraProgreso* Progreso);

    // The computation. X, Y, Z are 1..nPun; triangles 0..nTri.
    void Curvado_calcula1(std::int32_t nPun, const VArray<double>& X, const VArray<double>& Y,
                          const VArray<double>& Z, std::int32_t nTri, const VArray<std::int32_t>& Vt1,
                          const VArray<std::int32_t>& Vt2, const VArray<std::int32_t>& Vt3, bool& Cancela);
    // Recomputes with the parameters of the record given by Let_Curvas.
    void Curvado_repinta1(std::int32_t nPun, const VArray<double>& X, const VArray<double>& Y,
                          const VArray<double>& Z, std::int32_t nTri, const VArray<std::int32_t>& Vt1,
                          const VArray<std::int32_t>& Vt2, const VArray<std::int32_t>& Vt3, bool& Cancela,
                          bool No_dibujes);
    // Entries kept for their callers: they do nothing.
    void Curvado_calcula(std::int32_t, const VArray<double>&, const VArray<double>&, const VArray<double>&,
                         std::int32_t, const VArray<std::int32_t>&, const VArray<std::int32_t>&,
                         const VArray<std::int32_t>&) {}
    void Curvado_repinta(std::int32_t, const VArray<double>&, const VArray<double>&, const VArray<double>&,
                         std::int32_t, const VArray<std::int32_t>&, const VArray<std::int32_t>&,
                         const VArray<std::int32_t>&, bool&) {}

    udt_Curvas Get_Curvas();
    // The record of the last computation handed over (this object's is left
    // empty): the lines of a large model are not copied.
    udt_Curvas Toma_Curvas();
    void Let_Curvas(const udt_Curvas& c) { curvas_ = c; }

    // How the last computation ended and, unless it ended well, why.
    Fin_Curvado Resultado() const { return fin_; }
    const std::string& Motivo() const { return motivo_; }

    // Object state (set by the dialog or by Curvado_repinta1).
    double Cota_Maxima = 0, Cota_Minima = 0;
    double E_Maestras = 0, E_finas = 0;
    std::int32_t Segmentos = 5;
    bool Suavizar = false;
    bool Ver_Formacion = false;
    std::int32_t Color_F = 0, Color_M = 0;
    bool Aceptado = false;
    bool Cancelado_Dialogo = false;
    // Worker threads of the computation (0: as vlm::hilos_de_calculo gives,
    // 1: none) and the fewest triangles worth them. The lines are the same,
    // in the same order, either way. Hilos_Por_Defecto is what a new object
    // takes, as the program's own computations create theirs.
    static inline int Hilos_Por_Defecto = 0;
    int Hilos = Hilos_Por_Defecto;
    std::int64_t Minimo_Hilos = 200000;

private:
    void calcula(std::int32_t nPun, const VArray<double>& X, const VArray<double>& Y, const VArray<double>& Z,
                 std::int32_t nTri, const VArray<std::int32_t>& Vt1, const VArray<std::int32_t>& Vt2,
                 const VArray<std::int32_t>& Vt3, bool& Cancela);
    T_Curvado0& nueva_linea();

    vlm::platform::BarraProgreso* progreso_ = nullptr;
    udt_Curvas curvas_;
    std::int32_t guardadas_ = 0;   // lines stored (only grows)
    std::int32_t publicadas_ = 0;  // count published by the last computation that ended
    Fin_Curvado fin_ = Fin_Curvado::Sin_Calcular;
    std::string motivo_;
};
