#pragma once
// The triangulation parameters of the classic and the fast terrain builds:
// shows f_Tril (or only loads it) and hands back the maximum side, the filter
// distance, the triangle colour and the cancel flag.
#include <cstdint>
#include <string>

class C_Tri {
public:
    // Show true: the form is shown modally (without a running application
    // it is only loaded, as with Show false). Cancelled: Cancela true and
    // nothing else written.
    void Parametros_Triangulacion4(double& Distancia, double& Equi, double maxZ, double minZ, bool& Show,
                                   bool& Cancela, std::int32_t& coortri, bool& Formación, double& MinsinZ0,
                                   std::int32_t& PtosT, std::int32_t& PtosZ0, std::string& Rapido,
                                   std::int32_t& ColTri);
};
