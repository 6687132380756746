#include "app/shell/edicion/figuras_tres_puntos.h"

#include <cstdint>
#include <string>
#include <utility>

#include "app/commands/construccion/dos_puntos.h"
#include "app/commands/motor/despachador.h"
#include "app/commands/motor/estado_interaccion.h"
#include "app/commands/motor/inicio_orden.h"
#include "app/commands/motor/pasos_raton.h"
#include "app/commands/perfiles/perfiles_rapidos.h"
#include "app/commands/polilineas/ordenes_polilineas.h"
#include "app/render/rectangulos_previa.h"
#include "app/services/anula.h"
#include "app/shell/vista/gomas.h"
#include "platform/gdi/gdi_qt.h"

namespace vlm {
namespace {

using ordenes::Clic;
using ordenes::interaccion;
using ordenes::Ruta;

struct Figura {
    const char* primera;   // step of the second click
    const char* segunda;   // step of the third click
    const char* goma;      // the rubber band between the second and third clicks
    bool girado;           // a side and its opposite, not an axis
    void (*hecho)();       // what the third click makes of the rectangle
};
constexpr Figura kFiguras[] = {
    {"RectG 3P", "RectG 3PS", "RectGi3P", true, &Crea_RectanguloGirado},
    {"Rectang 3P", "Rectang 3PS", "Rectang3P", false, &Crea_RectanguloGirado},
    // The band of a profile with width (4251): the line and the half width.
    {"EjeAnhc 3P", "EjeAnhc 3PS", "EjeAnhc3P", false, &vlm::perfiles::Perfil_Por_Ancho},
};

// The corners of the rectangle from the three clicks themselves, whatever
// the last pointer move left: a typed third point has no move before it.
void esquinas(const Figura& f) {
    const auto& d = interaccion().Dos_Puntos;
    vlm::platform::Superficie_Imagen nada(1, 1);
    std::int32_t color = 0, ancho = 1, libre = 0;
    std::int16_t graba = 0;
    if (f.girado)
        Previa_Rectangulo_Girado_3P(d.X2, d.Y2, d.X1, d.Y1, Gomas.Pto2_X, Gomas.Pto2_Y, color, ancho, nada, graba,
                                    libre);
    else Previa_Rectangulo_3P(d.X2, d.Y2, d.X1, d.Y1, Gomas.Pto2_X, Gomas.Pto2_Y, color, ancho, nada, graba, libre);
}

}  // namespace

void Instala_Figuras_Tres_Puntos() {
    for (auto [codigo, primera] : {std::pair{"2317", "RectG 3P"}, std::pair{"2318", "Rectang 3P"}})
        ordenes::Registra_Rama(
            codigo,
            [primera = std::string(primera)] {
                std::int16_t cancelado = 0;
                ::Iniciar("", primera, "pun", cancelado, 0, "1", "2");
                if (cancelado != -1) Estado_Orden.Dos_Puntos_En_Curso = true;
            },
            ordenes::Modifica::Si);
    for (const Figura& f : kFiguras) {
        ordenes::Registra_Paso(Ruta::Dos_Puntos, f.primera, [f](Clic&) {
            auto& st = interaccion();
            Gomas.Pto2_X = st.Dos_Puntos.X1;
            Gomas.Pto2_Y = st.Dos_Puntos.Y1;
            Dos_puntos_inicia(st.Dos_Puntos.X2, st.Dos_Puntos.Y2);
            st.Dos_Puntos.Rd = VTrue;
            Rectangulo_Previa.Ventana_Rellena = 0;
            Estado_Orden.Rectangulo = f.goma;
            st.Orden_Actual = f.segunda;
            st.Etiqueta_Caption = st.Indicacion_Pendiente = "Indica el tercer punto...";
        });
        ordenes::Registra_Paso(Ruta::Dos_Puntos, f.segunda, [f](Clic&) {
            Dos_puntos_haz(-1);
            esquinas(f);
            f.hecho();
            Orden_Anula(0);
        });
    }
}

}  // namespace vlm
