#pragma once
// The alignment editors as the program creates them, one object per call:
// each member opens its modal window, waits, and hands back through its
// reference arguments what the user accepted. Arrays are the caller's,
// 1-based unless a member says otherwise; Cancelar comes back true when the
// user cancelled or closed the window, and then nothing else changed.
#include <cstdint>
#include <string>
#include <vector>

#include "libs/Vlm4_ejes/clotoide.h"

namespace vlm::ejes {

// The grade line's vertices.
class C_EjesV1 {
public:
    double A_intervaloV = 0;
    void A_EjesV(std::int32_t Nv, std::vector<std::string>& Vert, std::vector<double>& PK, std::vector<double>& Cota,
                 std::vector<double>& Kv, bool& Cancelar);
};

class c_Ejes1 {
public:
    double A_intervalo = 0;
    // Chainages and the typical section from each; with pasa nothing is
    // shown and Cancelar comes back true. Accepted, Cancelar stays as given.
    void A_Seccion_Tipo(std::int32_t& Filas, std::vector<double>& PK, std::vector<std::string>& Tangente,
                        std::vector<std::string>& Nombre_Sec, std::vector<std::string>& Secc, bool& Cancelar,
                        bool pasa = false);
    // The plan vertices and their radii: Angulo and RadioMax from index 0
    // (row i shows element i - 1).
    void A_Ejes(std::int32_t Vert, std::vector<double>& X1, std::vector<double>& Y1, std::vector<double>& Angulo,
                std::vector<double>& RadioMax, bool& Cancelar);
    void Radios_maximos() {}
    void A_Clotoide0(double xE, double yE, double xV, double yV, double Radio, double Parametro, double Bis,
                     std::int32_t Pto, Puntos_Clotoide& p, std::int32_t& iC, t_Clotoide& P, double intervalo,
                     std::int32_t Ve);
    void a_Clotoide_Dat(double& R, double& Longit, double Bis, double& Tgv);
    // Radius and spiral length (Parametro) per vertex; Circ: radii only.
    void A_Eje_Clotoides(std::int32_t Vert, std::vector<double>& X1, std::vector<double>& Y1,
                         std::vector<double>& Parametro, std::vector<double>& Angulo, std::vector<double>& RadioMax,
                         double& HRot, std::int16_t& DatV, bool& Cancelar, bool Circ = false);
};

class c_Acuerdos {
public:
    // The curve of one vertex in its code Cod, changed only when accepted;
    // Tipo1 the type selected when the dialog closed (0 none, 1 circular,
    // 2 clothoids); Rad1, Longitud1 and RadC what the incoming code says.
    void a_Editar_Vertice(std::int32_t& Tipo1, double& Rad1, double& Longitud1, double& RadC, std::string& Cod,
                          std::int32_t& V1);
    // The curves of a whole alignment: Tipo1 in 0 the last type, 1
    // circular, 2 only none, 3 clothoids; out -1 cancelled, 0 clothoids, 1
    // circular, 2 none. Rad1, Longitud1, RadC of 0 or less show "*VARIOS*"
    // and change only for a positive value typed with Opciones1 1; PK and
    // Altura (0: the remembered ones) only for positive values; DesI and
    // DesdI the offsets ticked, else 0 (also when cancelled).
    void a_Seleccion(std::int32_t& Tipo1, std::int32_t& Opciones1, double& Rad1, double& Longitud1, double& PK,
                     double& Altura, double& RadC, double& DesI, double& DesdI, double& HRec);
};

}  // namespace vlm::ejes
