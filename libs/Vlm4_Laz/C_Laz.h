#pragma once
// The LiDAR import: C_Laz has the converter turn LAZ or LAS files into the
// import's text (run as a child process with its argument vector, awaited
// while the program stays live, its failure an error), shows the preview
// window on it and hands the chosen points back with one layer per class.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "types/records.h"
#include "types/varray.h"

class QWidget;

class C_Laz {
public:
    double A_Filtrar_Laz = 0;
    std::string A_Nombre_RutaTxt;

    // The import buffer copied out, arrays 1-based; codes "C" + colour.
    // With `ordena`, given the heights z1[1..n] in the buffer's order, the
    // points come out in the order it gives (orden[i] the buffer's point
    // that goes to i, from 1) when it returns true, else as in the buffer:
    // each array is built once, in its final order.
    using Ordena_Alturas = std::function<bool(const double* z1, std::int32_t n, std::vector<std::int32_t>& orden)>;
    void A_Datos(std::int32_t& Nptos1, VArray<double>& X1, VArray<double>& Y1, VArray<double>& z1,
                 VArray<std::string>& Cod, VArray<std::int16_t>& CapaP1, std::int32_t& Ncap,
                 VArray<std::string>& CpNmb, VArray<VBool>& CpAct, VArray<std::int32_t>& CpCol,
                 const Ordena_Alturas& ordena = {});
    // The whole cloud (Poli 0) or its rectangle for polyline Poli.
    void A_Laz(QWidget* me2, std::string& Fich_Laz, std::int32_t& Poli);
    void A_Laz_Poli(QWidget* me2, std::string& Fich_Laz, std::int32_t& Poli, double P1x, double P1y, double P2x,
                    double P2y, std::int32_t Vn, const std::vector<double>& Vx, const std::vector<double>& Vy);
    // True when the converter can be run.
    void Laz_comprueba(bool& si, QWidget* me2);
    void Crea_Capas_LAZ();
    // The E57 cloud (empty: the user chooses it) converted into a LAS file
    // beside it; that file's path in Las, or empty when there is none to read.
    void A_E57(QWidget* me2, std::string& Fich_E57, std::string& Las);

    // The converter programs the import runs.
    // Removes what conversions of programs that no longer run left half
    // written beside the user's files (at start, and before each import).
    static void Limpia_Conversiones_Muertas();
    static std::string Conversor();
    static std::string Conversor_E57();

    // The temporary folder a conversion went to when the user's folder
    // could not take it (empty: none); removed with the instance at the latest.
    const std::string& Carpeta_Temporal_Usada() const { return temporal_.ruta; }
    // Removes it (the caller is done with the converted file).
    void Borra_Temporal() { temporal_.Borra(); }

private:
    struct Carpeta_Temporal {
        std::string ruta;
        ~Carpeta_Temporal();
        std::string Crea();
        void Borra();
    };
    Carpeta_Temporal temporal_;
    // The name a conversion writes under: `primero` (the system's), else
    // `propio`, then `propio` numbered, the first that no file of the
    // user's has; `propio` (true) when the file there is the program's own
    // conversion of `fuentes` as they are now, to be offered again.
    struct Nombre_Conversion {
        std::string ruta;
        bool propio = false;
    };
    Nombre_Conversion Nombre_de_Conversion(const std::string& primero, const std::string& propio,
                                           const std::vector<std::string>& fuentes);
    // Notes `ruta` as the conversion of `fuentes` just written.
    void Anota_Conversion(const std::string& ruta, const std::vector<std::string>& fuentes);
    std::string Destino_Conversion(const std::string& destino, const std::vector<std::string>& entradas,
                                   std::uintmax_t por_byte, const std::string& titulo);
    // Runs the converter, its arguments made for the output path it is given
    // (another name beside `txt`, renamed to `txt` once the converter has
    // ended well); empty when it wrote the text whole, else why not.
    std::string Ejecuta(const std::string& programa,
                        const std::function<std::vector<std::string>(const std::string&)>& args, const std::string& txt);
    // What the converter told of a conversion it did (its "aviso" lines), one a line.
    std::string avisos_;
    void Leer_Lidar(const std::string& txt, std::int32_t Vn, const std::vector<double>& Vx,
                    const std::vector<double>& Vy, double P1x, double P1y, double P2x, double P2y);
};
