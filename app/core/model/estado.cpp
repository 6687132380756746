/*
 * Defines the drawing state shared by the whole program and rebuilds it in a fixed order. Services
 * and plain globals go back to their defaults first, then Borra_Todo empties the current drawing,
 * and last the store gets its one PLANTA record.
 */
#include "app/core/model/estado.h"

#include "app/core/model/almacen.h"
#include "app/core/model/borra.h"
#include "app/core/model/capas.h"

t_Dibujo_Actual Dibujo_Actual;
u_Velmora2 Dibujos;
t_Dibujo_Bloque Dibujo_Bloque;
u_Velmora1 Dibujo_Recibido;
u_Velmora Dibujo_Antiguo;
std::string Marcas_Limpieza = "00000000";
t_Banderas Banderas;
t_Transitorio Transitorio;
t_Vista_3D Vista_3D;
t_Pdf_Salida Pdf_Salida;
std::array<std::int32_t, 12> Numeros_de_Dibujos{};
std::int32_t Indice_Datos1 = 0;
std::string Edicion_Texto = "2026";

namespace vlm {

void Estado_Reinicia() {
    Servicios_Reinicia();
    Dibujo_Actual = t_Dibujo_Actual{};
    Dibujo_Bloque = t_Dibujo_Bloque{};
    Dibujo_Recibido = u_Velmora1{};
    Dibujo_Antiguo = u_Velmora{};
    Marcas_Limpieza = "00000000";
    Banderas = t_Banderas{};
    Transitorio = t_Transitorio{};
    Vista_3D = t_Vista_3D{};
    Pdf_Salida = t_Pdf_Salida{};
    Capas_Lista_Pendiente = false;
    Numeros_de_Dibujos.fill(0);
    Indice_Datos1 = 0;
    Edicion_Texto = "2026";
    // Set after Banderas is reassigned above, which would otherwise clear it.
    Banderas.Callado = true;  // nothing to show while the state is rebuilt
    Borra_Todo();
    Banderas.Callado = false;
    Dibujo_Actual.Cv.Cv.ReDim(0);
    Dibujos = u_Velmora2{};
    Dibujos.D.ReDim(1);
    Dibujos.N = 1;
    vlm::Pon_Indice(1, vlm::Cambio::Sigue);
    Dibujos.D[1].CLASE = "PLANTA";
    Dibujos.D[1].Nombre = "Dibujo_1";
}

u_Zoom1& Zoom_de_Planta() { return Vista_3D.Activa ? Vista_3D.Zoom_Planta : Dibujo_Actual.Zm; }

}  // namespace vlm
