#include "app/project/fichero_vel.h"

#include "common/fichero_atomico.h"

namespace vlm {

void Escribe_Fichero_Vel(const std::string& ruta, const u_Velmora2& almacen) {
    // Encoded first: a text too long for the file fails before anything is
    // written.
    const std::string bytes = Bytes_Fichero_Vel(almacen);
    Guarda_Atomico(ruta, {bytes});
}

}  // namespace vlm
