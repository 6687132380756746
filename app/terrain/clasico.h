#pragma once
// The classic terrain model build: the points and break lines of the current
// drawing handed to the triangulation service (c_DT) and the triangles
// brought back as the drawing's point indices; and the repeated-point merge.
#include <cstdint>
#include <string>
#include <vector>

#include "libs/Vlm4_Printer/c_DT.h"
#include "types/records.h"

// Mostrar: dialog and report; Redibujar: redraw after clearing and at the
// end; Factor: scales the maximum side (0 becomes 1 and is written back);
// Sin_Cota_Cero: the zero-height count measured before the dialog stays.
void Calcula_MDT2(bool Mostrar, bool Redibujar, double& Factor, bool Sin_Cota_Cero);
void Calcula_cotas_activas(double& minZ, double& maxZ, double& MinsinZ0, std::int32_t& PtosT, std::int32_t& PtosZ0);
void Parametros_Triangulacion_Pide(double& Distancia, double& Equi, double maxZ, double minZ, bool Show,
                                   bool& Cancela, std::int32_t& ColTri, double MinsinZ0, std::int32_t PtosT,
                                   std::int32_t& PtosZ0, const std::string& Rapido);

// Resultado -1: fewer than 3 points to triangulate (else not written).
void MDT(std::int32_t PtosZ0, double Lado, std::int16_t& Resultado);
// The vertices of polyline n (and the extra segment a-b when both are above
// 0) triangulated with its sides as break lines, keeping the triangles inside
// it; appended after the model's last triangle or replacing the model.
void MDT_Pol(std::int32_t n, bool Anadir, std::int32_t a, std::int32_t b);
// The same on the scratch polyline 0, silently; the triangles come back in
// the arrays, 0..Cuenta (Cuenta the index of the last), the model untouched.
void MDT_Rotura(std::int32_t& Cuenta, VArray<std::int32_t>& Tri_A, VArray<std::int32_t>& Tri_B,
                VArray<std::int32_t>& Tri_C, std::int32_t a, std::int32_t b);

// Repeated points: one pass (cuenta -1 counts only), the clean-up command
// and its dialog.
void Puntos_sin_Repetir_3(double precision, bool en3D, std::int32_t& cuenta);
void Limpiar_3D(bool& en3D, bool sin_dialogo, bool fija);
void Puntos_Repetidos_Parametros(std::int32_t puntos, bool& cancelado);

namespace vlm::terreno {

// A break-line segment the last classic build could not honour: polyline
// and the vertex its segment ends at.
struct Rotura_No_Respetada {
    std::int32_t polilinea = 0, vertice = 0;
    // Why: an end the model leaves out (height 0, "BIM"), a side longer
    // than the longest triangle side asked for, or a crossing.
    enum class Motivo { Cruce, Extremo, Largo } motivo = Motivo::Cruce;
    double largo = 0;  // plan length of the segment
};
const std::vector<Rotura_No_Respetada>& Ultimas_Roturas_No_Respetadas();
// "Líneas de rotura no respetadas en el MDT: n", each by its polyline and
// stretch with its cause; `lado` the longest side asked for.
std::string aviso_no_respetadas(const std::vector<Rotura_No_Respetada>& v, double lado);

// How the classic build triangulates its points before the break lines
// (process-wide): from `desde` points on, the fast core's triangulation of
// them on every core is its start (the same triangulation, cocircular ties
// settled by the core's rule); `activo` false inserts them one by one on
// this thread, as the service alone does. `roturas`: when the service
// forces break lines on threads.
struct Clasico_Por_Nucleo {
    bool activo = true;
    std::int32_t desde = 20000;
    c_DT::Roturas_En_Hilos roturas;
    bool ultima = false;  // the last build started from the core's triangulation
};
Clasico_Por_Nucleo& clasico_por_nucleo();

// Triangulates the marked points and segments: `usables` (may be null) leaves
// out the points flagged false unless they end a segment. Writes nothing of
// the model; throws what the service throws.
struct Triangulacion_Clasica {
    std::int32_t n = 0;  // triangles 0..n-1
    VArray<std::int32_t> A, B, C;
    // The drawing order's key of each triangle, as MDT_Ordena_X takes them
    // (empty when the build did not work them out).
    vlm::Bloque<std::uint64_t> claves_x;
    std::vector<Rotura_No_Respetada> no_respetadas;
};

}  // namespace vlm::terreno

namespace vlm::terreno {
// The classic build's longest triangle side ("Distacia Maxima") set for the
// builds of a command's own model while this lives; the user's value is put
// back on every way out.
class Lado_Maximo_Provisional {
public:
    explicit Lado_Maximo_Provisional(double lado);
    ~Lado_Maximo_Provisional();
    Lado_Maximo_Provisional(const Lado_Maximo_Provisional&) = delete;
    Lado_Maximo_Provisional& operator=(const Lado_Maximo_Provisional&) = delete;

private:
    std::string previo_;
};

// The engine's classic build (Factor 0, the zero-height count measured) and
// its repeated-point clean-up (flags nonzero as true).
void Instala_Terreno_Clasico();
}  // namespace vlm::terreno
