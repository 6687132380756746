#pragma once
// The library's file chooser and file test: the open and save dialogs of the
// point files, the point-format files and the LIDAR files, starting in the
// folder of the last file chosen through them (setting "Directorio Defecto"
// of "Vlm_Ascii Ascii Directorio y Nombre").
#include <cstdint>
#include <string>

namespace vlm::ascii {

class F_Archivo {
public:
    std::string A_Aplicacion;  // kept, not used
    std::string A_Titulo;
    std::string A_Filtro_archivos;
    std::int16_t A_Numero_de_Filtro_archivos = 0;
    std::string A_nombre_por_defecto;

    // Open: afterwards A_ruta_y_archivo is an existing file or empty.
    void A_leer();
    // Save: the chosen path (need not exist), empty after a cancel.
    std::string A_grabar();
    const std::string& A_ruta_y_archivo() const { return nombre_; }

private:
    std::string nombre_;
};

// The folder the dialogs open in while none is stored: the caller's open
// project's folder. Empty: the folder of the user's last file dialog, else
// the home folder (never the process's current folder).
void Pon_Carpeta_Defecto(std::string carpeta);

// Folder part (with its final separator) and name part of a path; "/" and
// "\" both separate.
std::string Carpeta_de(const std::string& ruta);
std::string Nombre_de(const std::string& ruta);

// Whether a file of that name exists; false for an empty name.
bool F_Existe_fichero(const std::string& nombre);

}  // namespace vlm::ascii
