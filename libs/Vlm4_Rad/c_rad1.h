#pragma once
// The public classes of the field book library: C_Rad1 opens the field book
// on the caller's points; c_Ostrk1 chooses and reads an older Ostrak point
// file into them.
#include <cstdint>
#include <string>

#include "types/varray.h"

class C_Rad1 {
public:
    // On acceptance the arrays (1-based) come back with the edited points
    // and the new ones appended; on cancel unchanged.
    void radiacion(std::int32_t& NuPuntos, VArray<std::string>& nombre, VArray<double>& X, VArray<double>& Y,
                   VArray<double>& Z, VArray<std::string>& Cod, VArray<std::string>& Inform,
                   VArray<std::int16_t>& Capap, std::int16_t& CapaPrinc);
};

class c_Ostrk1 {
public:
    std::string Nombre_ruta;
    // The chosen file's path, or empty.
    std::string Elige_Fichero_Obserbacionaes(bool Ejemplo = false);
    std::string Elige_Fichero_Puntos(bool Ejemplo = false);
    void Ostrak_Leer_Fichero_OBs(const std::string&, std::int32_t&, VArray<std::string>&, VArray<double>&,
                                 VArray<double>&, VArray<double>&, VArray<std::string>&, VArray<std::string>&,
                                 const std::string& = {}) {}
    // Shows the file's points; on "Aceptar" they replace the arrays (1..nPtos).
    void Ostrak_Leer_Fichero_pun(const std::string& Aplicacion, std::int32_t& nPtos, VArray<std::string>& nombre,
                                 VArray<double>& X, VArray<double>& Y, VArray<double>& Z, VArray<std::string>& Codigo,
                                 VArray<std::string>& Inform, const std::string& rutaynombre);
};
