#pragma once
// The coordinate windows' conversions and the helpers of their tables: the
// UTM to geographic window works on International 1924, the geographic to
// UTM window on WGS 84, both by the closed series of common/utm_serie.h with
// pi taken as 3.14159265358979. Geographic angles are decimal degrees.
//
// Southern zones: the "S" entries of the zone list get the 10 000 000 m
// false northing of the southern hemisphere both ways (a southern northing
// such as 7 000 000 reads as a southern latitude, and a southern latitude
// gives a positive northing).
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vlm::textos {

inline constexpr double kPi_Utm = 3.14159265358979;
inline constexpr double kFalso_Norte_Sur = 10000000.0;

// UTM (X, Y metres) to longitude and latitude, International 1924.
void GE_Utm_Geogr(double X, double Y, double& Lon, double& lat, const std::int16_t& huso, bool sur = false);
// Longitude and latitude to UTM, WGS 84; the zone passed in is the one used.
void GE_Geogr_Utm(double Lon, double lat, double& X, double& Y, std::int16_t Huso1, bool sur = false);

// The standard zone of a longitude, Int(Lon / 6 + 31), held to 1..60.
std::int16_t Huso_de_Longitud(double Lon);

// The zone list: "Huso 0 N" ... "Huso 60 N", then "Huso 0 S" ... "Huso 60 S".
std::vector<std::string> Carga_Husos();
inline constexpr const char* kHuso_Inicial = "Huso 30 N";
struct Huso {
    std::int16_t numero = 0;
    bool sur = false;
};
// The zone of a list text: the whole number from its fifth character on
// (eight characters at most); southern when the text ends in "S".
Huso Huso_de_Texto(std::string_view texto);

// A layer name the drawing can hold: empty gives "Puntos_"; each character
// other than a digit, a letter A-Z or a-z, "_" and the code-page characters
// 164 and 165 becomes "_" and sets `cambiado`.
std::string Limpia_Nombre_Capa(std::string_view nombre, bool& cambiado);

// The question of Valores_actuales: empty when nothing would be lost.
std::string Lista_Perdidas(std::int32_t Nopoli, std::int32_t Nocurvi, std::int32_t NoTri);
std::string Texto_Perdidas(const std::string& lista);
inline constexpr const char* kTitulo_Excel = "Editor de puntos compatible con Excel:";

}  // namespace vlm::textos
