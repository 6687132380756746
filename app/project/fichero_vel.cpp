#include "app/project/fichero_vel.h"

#include "common/fichero_atomico.h"

namespace vlm {

void Escribe_Fichero_Vel(const std::string& ruta, const u_Velmora2& almacen) {
    // Encoded straight into the temporary file: a survey-sized project is
    // never held twice. A text too long for the file stops the save midway;
    // the temporary is then removed and the old file stays as it was.
    // The buffer is kept from one save to the next (saves run on the
    // interface thread; the autosave has its own).
    thread_local std::string bufer;
    Guarda_Atomico_Con(ruta, [&](const Vertedero& escribe) { Vierte_Fichero_Vel(almacen, bufer, escribe); });
}

}  // namespace vlm
