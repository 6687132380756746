/*
 * Writes the store as a work file, whole or in pieces, and turns the bytes of such a file back
 * into records. The 15-byte header decides everything on reading: it is checked first, then
 * selects which record is decoded from offset 15. Field layout is left to Escribe and Decodifica.
 */
#include "types/fichero_vel.h"

#include <algorithm>

#include "types/cp1252.h"
#include "types/persist.h"

namespace vlm {

std::string Bytes_Fichero_Vel(const u_Velmora2& almacen) {
    std::string out(kCabecera_Vel_600);
    {
        // The writer appends after the header and holds pointers into out, so its scope closes
        // before out is returned.
        Escritor w(out, Tamaño_Codificado(almacen));
        Escribe(w, almacen);
    }
    return out;
}

namespace {
void vierte(const u_Velmora2& almacen, std::string& bufer, const Vertedero& vierte, bool trabajo) {
    vierte(kCabecera_Vel_600);
    Escritor w(bufer, vierte);
    if (trabajo) {
        w.vista_neutra();
        w.resumen();
    }
    Escribe(w, almacen);
    // Pours what is still gathered in bufer, the tail of the body.
    w.termina();
}
}  // namespace

void Vierte_Fichero_Vel(const u_Velmora2& almacen, std::string& bufer, const Vertedero& vierte) {
    // The qualified name is needed because the parameter vierte hides the function.
    vlm::vierte(almacen, bufer, vierte, false);
}

void Vierte_Trabajo_Vel(const u_Velmora2& almacen, std::string& bufer, const Vertedero& vierte) {
    vlm::vierte(almacen, bufer, vierte, true);
}

Rechazo_Vel Examina_Cabecera_Vel(std::string_view bytes, std::string* cabecera) {
    if (bytes.empty()) return Rechazo_Vel::Vacio;
    // A file shorter than 15 bytes yields a shorter piece, which matches no header and is rejected
    // as Cabecera.
    const std::string_view c = bytes.substr(0, 15);
    if (c == kCabecera_Vel_600 || c == kCabecera_Vel_120 || c == kCabecera_Vel_700) return Rechazo_Vel::Ninguno;
    if (cabecera) {
        // The open command shows the first text field: up to a comma or line end.
        std::string_view campo = c.substr(0, c.find_first_of(",\r\n"));
        *cabecera = cp1252_a_utf8(campo);
    }
    return Rechazo_Vel::Cabecera;
}

Contenido_Vel Decodifica_Fichero_Vel(std::string_view bytes) {
    if (Examina_Cabecera_Vel(bytes) != Rechazo_Vel::Ninguno)
        throw ErrorFormato("No es un fichero de Velmora", 0);
    Contenido_Vel c;
    const std::string_view cab = bytes.substr(0, 15);
    if (cab == kCabecera_Vel_600) {
        c.version = Version_Vel::V600;
        c.almacen = Decodifica<u_Velmora2>(bytes, 15);
    } else if (cab == kCabecera_Vel_120) {
        c.version = Version_Vel::V120;
        c.antiguo = Decodifica<u_Velmora>(bytes, 15);
    } else {
        // Only the 700 header can reach here, after the check above; both records stay empty.
        c.version = Version_Vel::V700;
    }
    return c;
}

u_Velmora1* Dibujo_Plantilla(Contenido_Vel& c) {
    if (c.version != Version_Vel::V600) return nullptr;
    auto& S = c.almacen;
    // Records count from 1, and N may exceed the array, so the lower bound wins: with N = 3 and
    // UBound 5 the search starts at 3. The pointer returned points into c and lasts no longer than
    // its store.
    for (std::int32_t i = std::min(S.N, S.D.UBound()); i >= 1; --i)
        if (S.D[static_cast<std::size_t>(i)].CLASE != "DATOS1") return &S.D[static_cast<std::size_t>(i)];
    return nullptr;
}

}  // namespace vlm
