#pragma once
// The property dialogs that ask the parameters of two commands of the main
// window: the platform built on a closed polyline and a new survey base. Each
// shows one property list, remembers some answers in the settings and hands
// them back through its arguments. (The heights-from-texts dialog lives with
// its command in app/terrain/cotas_textos.h.)
#include <cstdint>
#include <string>

// The platform's dialog for polyline Poli ("Plataforma:"). The heights are
// the polyline's over the terrain profile (first three) and its vertices'
// (second three). On a cancel Equidistancia comes back 0 and no setting
// changes; a slope that is no "H/V" with both above 0 is explained and the
// dialog starts again from the remembered values. The slopes come back as
// horizontal per vertical; NumPolis counts the polylines on a layer of the
// polyline's layer name.
void Prop_Esplanada_saca(double& Equidistancia, std::int32_t& Poli, double& TalH, double& TalV,
                         std::string& CapaPlataf, std::string& CapaContac, std::int32_t& ColPlataf,
                         std::int32_t& ColContac, std::int32_t& sin_uso9, std::string& Modificado,
                         std::string& sin_uso11, double& Tmax, double& Tmin, double& Tmed, double& Pmax,
                         double& Pmin, double& Pmed, std::int32_t& ColDesmonte, std::int32_t& ColTerraplen,
                         bool& TaludRedondo, std::int32_t& NumPolis);

// A new survey base ("Añadir Bases"): name ("+" and the next point number
// offered; "+" put in front of a name without one), X, Y, Z, code (always
// "Base" offered), layer and colour. Cancelado becomes -1 on a cancel; the
// code, layer and colour are remembered on acceptance.
void Bases_propiedades(std::string& Nombre, double& X, double& Y, double& Z, std::string& Codigo,
                       std::string& Capa, std::int32_t& Color, std::int32_t& sin_uso, std::int16_t& Cancelado);
