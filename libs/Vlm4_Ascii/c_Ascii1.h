#pragma once
// The public class of the ASCII import library: runs the import window for
// one read and copies the points it read into the caller's arrays, in place
// of the caller's points or after them (the polygon read).
#include <cstdint>
#include <string>
#include <vector>

#include "types/texto_compacto.h"
#include "types/varray.h"

class c_Ascii1 {
public:
    // Path chosen in the file dialog of the last read (empty when the caller
    // named the file).
    std::string Nombre_ruta;

    // On return: pasa true, nothing to import and nothing changed; añadir
    // false, the arrays hold only the points read (Inform empty, CapaP 0).
    void LeerFicheroAscii_1(const std::string& Aplicacion, std::int32_t& nPtos, VArray<Texto_Compacto>& Nombre,
                            VArray<double>& x, VArray<double>& y, VArray<double>& Z, VArray<Texto_Compacto>& Codigo,
                            VArray<Texto_Compacto>& Inform, VArray<std::int16_t>& CapaP, bool& añadir, bool& pasa,
                            std::string& RutayNombre);
    // The selection polygon X1(1..Np), Y1(1..Np) for the next polygon read.
    void Seleciona_pol(std::int32_t Np, const std::vector<double>& X1, const std::vector<double>& Y1);
    // As LeerFicheroAscii_1, keeping the polygon filter and appending the
    // points read (layer 1) after the caller's: añadir true.
    void LeerFicheroAscii_POL(const std::string& Aplicacion, std::int32_t& nPtos, VArray<Texto_Compacto>& Nombre,
                              VArray<double>& x, VArray<double>& y, VArray<double>& Z, VArray<Texto_Compacto>& Codigo,
                              VArray<Texto_Compacto>& Inform, VArray<std::int16_t>& CapaP, bool& añadir, bool& pasa,
                              std::string& RutayNombre);
    bool F_Existe_fichero1(const std::string& Nombre);

    // LIDAR: choose a file (empty when none), hand the window its name,
    // and read the kept points in place of the caller's, every point on
    // layer Capa and Inform its class index + 1.
    void A_Leer_Lidarr(std::string& RutayNombre);
    void A_Cabecera(const std::string& Nombre_Fichero);
    void Leer_Fichero_Lidar(const std::string& Aplicacion, std::int32_t& nPtos, VArray<Texto_Compacto>& Nombre,
                            VArray<double>& x, VArray<double>& y, VArray<double>& Z, VArray<Texto_Compacto>& Codigo,
                            VArray<Texto_Compacto>& Inform, VArray<std::int16_t>& CapaP, bool& añadir, bool& pasa,
                            std::int32_t Capa);

private:
    void lee(bool poligono, const std::string& Aplicacion, std::int32_t& nPtos, VArray<Texto_Compacto>& Nombre,
             VArray<double>& x, VArray<double>& y, VArray<double>& Z, VArray<Texto_Compacto>& Codigo,
             VArray<Texto_Compacto>& Inform, VArray<std::int16_t>& CapaP, bool& añadir, bool& pasa,
             std::string& RutayNombre);
};
