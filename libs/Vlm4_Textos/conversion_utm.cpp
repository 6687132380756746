/*
 * Converts between UTM and geographic coordinates and prepares the zone and layer texts of the
 * coordinate windows. The zone texts from Carga_Husos are read back by Huso_de_Texto, so their
 * format must change in both together.
 */
#include "libs/Vlm4_Textos/conversion_utm.h"

#include <cmath>

#include "common/geodesia.h"
#include "common/texto.h"
#include "common/utm_serie.h"
#include "types/cp1252.h"

namespace vlm::textos {

// The series works with northings measured from the equator: a southern 7 000 000 goes in as -3
// 000 000.
void GE_Utm_Geogr(double X, double Y, double& Lon, double& lat, const std::int16_t& huso, bool sur) {
    utm::Serie_a_Geograficas(utm::kHayford, kPi_Utm, X, sur ? Y - kFalso_Norte_Sur : Y, huso, Lon, lat);
}

// The exact series the KML files use, so a point typed here and one read
// from Google Earth land on the same millimetre.
void GE_Geogr_Utm(double Lon, double lat, double& X, double& Y, std::int16_t Huso1, bool sur) {
    Geo_a_TM_Huso(Lon, lat, Huso1, X, Y);
    if (sur) Y += kFalso_Norte_Sur;
}

std::int16_t Huso_de_Longitud(double Lon) {
    // A NaN or infinity passes no range test usefully and its cast to an integer is undefined, so
    // it gets a fixed zone.
    if (!std::isfinite(Lon)) return 30;
    const double h = std::floor(Lon / 6 + 31);
    // Longitude -3.7 gives 30.38, zone 30; longitude 180 gives 61 and is held to 60.
    return static_cast<std::int16_t>(h < 1 ? 1 : (h > 60 ? 60 : h));
}

std::vector<std::string> Carga_Husos() {
    std::vector<std::string> l;
    l.reserve(122);
    for (const char* fin : {" N", " S"})
        for (int h = 0; h <= 60; ++h) l.push_back("Huso " + std::to_string(h) + fin);
    return l;
}

Huso Huso_de_Texto(std::string_view texto) {
    Huso h;
    if (texto.size() > 4) {
        // Skips "Huso"; a text of four characters or fewer leaves zone 0.
        std::string_view resto = texto.substr(4, 8);
        h.numero = static_cast<std::int16_t>(S_Val(resto));
    }
    std::string t = Trim(texto);
    h.sur = !t.empty() && (t.back() == 'S' || t.back() == 's');
    return h;
}

std::string Limpia_Nombre_Capa(std::string_view nombre, bool& cambiado) {
    if (nombre.empty()) return "Puntos_";
    // In the code page an accented letter is one byte, so it becomes one "_" rather than one per
    // UTF-8 byte.
    std::string b = utf8_a_cp1252(nombre);
    for (char& ch : b) {
        const auto c = static_cast<unsigned char>(ch);
        const bool vale = (c >= 48 && c <= 57) || (c >= 65 && c <= 90) || c == 95 || (c >= 97 && c <= 122) ||
                          c == 164 || c == 165;
        if (!vale) {
            ch = '_';
            cambiado = true;
        }
    }
    return cp1252_a_utf8(b);
}

std::string Lista_Perdidas(std::int32_t Nopoli, std::int32_t Nocurvi, std::int32_t NoTri) {
    std::string l;
    if (Nopoli > 0) l += "polilineas";
    if (NoTri > 0) l += ",MDT";
    if (Nocurvi > 0) l += ",curvado ";
    return l;
}

std::string Texto_Perdidas(const std::string& lista) {
    return "Con el editor tipo Excel solo se pueden tener puntos y capas.\n\n¡¡ ATENCIÓN !! Se perderan " + lista +
           "\n\n          ¿Quieres continuar?";
}

}  // namespace vlm::textos
