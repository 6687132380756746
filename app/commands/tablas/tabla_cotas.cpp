#include "app/commands/tablas/tabla_cotas.h"

#include <cstdint>
#include <string>
#include <tuple>

#include "app/commands/motor/despachador.h"
#include "app/commands/motor/estado_interaccion.h"
#include "app/commands/motor/inicio_orden.h"
#include "app/core/entities/cuadricula.h"
#include "app/core/entities/rotular.h"
#include "app/core/servicios/vista.h"
#include "app/core/model/estado.h"
#include "app/services/anula.h"
#include "app/services/propiedades.h"
#include "app/services/propiedades_textos.h"

namespace vlm::ordenes {

namespace {

bool inicia(const std::string& nombre, const char* primera, const char* segunda) {
    std::int16_t cancelado = 0;
    Iniciar("", nombre, "Pun", cancelado, 0, primera, segunda);
    return cancelado != -1;
}

// The two-point input of a dimension of kind tipo, once a height is set.
void arma_cota(const std::string& nombre, const char* tipo) {
    if (Rotulo.Altura <= 0) return;
    if (!inicia(nombre, "1", "2")) return;
    // First, as its redraw uses the scratch text the dimension is armed in.
    Entrada_Dinamica_Apaga();
    auto& tx = Dibujo_Actual.TeX;
    if (tx.TeX.UBound() < 0) tx.TeX.ReDim(0);
    tx.TeX[0].Tipo = tipo;
    Estado_Orden.Dos_Puntos_En_Curso = true;
    Vista_Guarda_Imagen();
}

// The dialog only while no height is set; a cancelled one (height 0)
// starts nothing.
void inicia_cota(const char* letra, const std::string& nombre, const char* tipo) {
    if (Rotulo.Altura == 0) Rotular_Datos_Cota(letra);
    arma_cota(nombre, tipo);
}

}  // namespace

void Instala_Ordenes_Cotas() {
    // The dialog's letter, the command and the kind of dimension it places.
    for (auto [codigo, letra, orden, tipo] :
         {std::tuple{"2391", "G", "Crear_Acotar", "5"}, std::tuple{"2392", "H", "Crear_Acotar", "6"},
          std::tuple{"2393", "V", "Crear_Acotar", "7"}, std::tuple{"2395", "H", "Crear_Acotar_Continua", "6"},
          std::tuple{"2396", "V", "Crear_Acotar_Continua", "7"}})
        Registra_Rama(codigo, [l = letra, o = orden, t = tipo] { inicia_cota(l, o, t); }, Modifica::Si);
    // The grid into the drawing: its dialog, one pass that adds it as
    // entities when accepted, and the redraw that shows them.
    Registra_Rama("5311", [] {
        Crear_cuadricula();
        // A cancelled or refused dialog adds nothing.
        if (!Propiedades_Aceptadas) return;
        if (auto* caja = servicio_vista().draw) Cuadricula_crea(*caja);
        if (auto& f = servicio_vista().Dibuja_Entidades) f();
    }, Modifica::Si);
    // The grid dimension asks its height every time; the scale dimension
    // only while none is set.
    Registra_Rama("5312", [] {
        Rotular_Datos_Cota("C");
        arma_cota("Crear_AcotarC", "11");
    }, Modifica::Si);
    Registra_Rama("5313", [] { inicia_cota("E", "Crear_AcotarC", "12"); }, Modifica::Si);
    Registra_Rama("2351", [] {
        Rotular_Datos(-1);
        if (Rotulo.Altura > 0) inicia("texto_crea", "", "");
    }, Modifica::Si);
    // The dynamic text starts whatever its dialog answered.
    Registra_Rama("2352", [] {
        Rotular_Datos(0);
        if (inicia("Crear_texto_d", "", "")) Estado_Orden.Dos_Puntos_En_Curso = true;
    }, Modifica::Si);
    // The text properties' height is the one the labels take; a cancelled
    // dialog keeps the height set before.
    Registra_Rama("2353", [] {
        Propiedades_Textos();
        if (Altura_Texto_Actual > 0) Rotulo.Altura = Altura_Texto_Actual;
        if (Rotulo.Altura > 0) inicia("texto_crea_MDT", "", "");
    }, Modifica::Si);
}

}  // namespace vlm::ordenes
