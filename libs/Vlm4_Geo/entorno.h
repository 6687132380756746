#pragma once
// What the geometry library needs from around it, kept as small interfaces so
// the library itself stays headless: message boxes, a progress object, a
// surface that sets single points, and the library's two windows (installed
// by the Vlm4_Geo_ui target).
#include <cstdint>
#include <functional>
#include <string>

#include "types/varray.h"

namespace vlm::geo {

// Message box style bits (the same values as the platform's dialog service).
namespace estilo {
inline constexpr int OK = 0;
inline constexpr int Critico = 16;
inline constexpr int Exclamacion = 48;
inline constexpr int Informacion = 64;
}  // namespace estilo

// Receives every message box of the library: text, style bits, title.
using SumideroMensajes = std::function<void(const std::string&, int, const std::string&)>;

// Installs the message receiver; an empty one goes back to the default, which
// writes to stderr. Returns the previous receiver.
SumideroMensajes Pon_Sumidero_Mensajes(SumideroMensajes s);
// Shows a message box through the current receiver. An empty title gives the
// library's name, as an untitled box of a component does.
void MsgBox(const std::string& texto, int estilo = estilo::OK, const std::string& titulo = {});

// Message of a trapped error: label, " - Error nº ", number, ":" and description.
// `con_blanco` writes the number with one leading blank, as Str() gives it.
std::string Texto_Error(const std::string& etiqueta, std::int32_t numero,
                        const std::string& descripcion, bool con_blanco);

// A progress object the long routines set "by name": Visible, Min, max, Value.
class IProgreso {
public:
    virtual ~IProgreso() = default;
    virtual void Visible(bool v) = 0;
    virtual void Min(std::int32_t v) = 0;
    virtual void max(std::int32_t v) = 0;
    virtual void Value(std::int32_t v) = 0;
};

// A window or picture area that sets one point in its own scale units.
class ISuperficiePSet {
public:
    virtual ~ISuperficiePSet() = default;
    virtual void PSet(std::int16_t step, double x, double y, std::int32_t color) = 0;
};

// The library's two windows. Without an installed implementation (headless
// use) the extents are not shown and the repeated-point window changes nothing.
class IVentanasGeo {
public:
    virtual ~IVentanasGeo() = default;
    // f_MaxiMin through A_Let_Parametros_Mdt1 (with positions), shown modally.
    virtual void MaxiMin_con_Posiciones(double MaxX, double MinX, double MaxY, double MinY,
                                        double MaxZ, double MinZ, std::int32_t MuMX,
                                        std::int32_t MuMy, std::int32_t MuMz, std::int32_t MunX,
                                        std::int32_t MunY, std::int32_t MunZ) = 0;
    // f_MaxiMin through A_Let_Parametros_Mdt (no positions), shown modally.
    virtual void MaxiMin(double MaxX, double MinX, double MaxY, double MinY, double MaxZ,
                         double MinZ) = 0;
    // f_Pts_Repet through A_Quita_Pts_Repetidos, shown modally.
    virtual void Pts_Repet(std::int32_t& nPtos, VArray<double>& X, VArray<double>& Y,
                           VArray<double>& Z, VArray<std::string>& codigo,
                           VArray<std::string>& Nombre, VArray<std::int16_t>& CapaP,
                           VArray<std::int32_t>& Indice, bool Aviso, double Precision) = 0;
};

// Installs the windows (not owned; nullptr removes them); returns the previous.
IVentanasGeo* Pon_Ventanas(IVentanasGeo* v);
IVentanasGeo* Ventanas();

}  // namespace vlm::geo
