#include "app/commands/tablas/tabla_ficheros.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>

#include "app/commands/motor/despachador.h"
#include "app/commands/motor/estado_interaccion.h"
#include "app/commands/motor/inicio_orden.h"
#include "app/commands/motor/pasos_raton.h"
#include "app/core/entities/precondiciones.h"
#include "app/exchange/carreteras/carreteras_dibujo.h"
#include "app/exchange/cad/exportar_cad.h"
#include "app/exchange/cad/importa_cad.h"
#include "app/exchange/kml/kml.h"
#include "app/exchange/landxml/landxml_dibujo.h"
#include "app/core/model/borra.h"
#include "app/core/servicios/ordenes.h"
#include "app/core/servicios/vista.h"
#include "app/core/util/servicios_ui.h"
#include "app/project/autoguardado.h"
#include "app/project/deshacer.h"
#include "app/project/f_ASCII_ex.h"
#include "app/project/gestion_dibujos.h"
#include "app/project/lectura_dxf.h"
#include "app/project/lectura_puntos.h"
#include "app/project/ordenes_fichero.h"
#include "app/render/progreso_vista.h"
#include "app/services/proceso.h"
#include "common/errores.h"
#include "libs/Vlm4_Excel/c_excel1.h"
#include "platform/dialogs/dialogos.h"
#include "app/project/proyecto.h"
#include "libs/Vlm4_Visor1/c_visor1.h"

namespace vlm::ordenes {

namespace {

// Command 1205: the work-file viewer on the examples; the file picked is
// opened (an example of the program folder as the user's own copy).
void Visor_Vel() {
    c_Visor1 v;
    std::int32_t numero = -1;
    std::string ruta;
    bool visor = true;
    v.Visor1("Ejemplos", numero, "Velmora Viewer", "Elige el fichero de obra", ruta, visor);
    if (ruta.empty()) return;
    if (!vlm::Pregunta_Guardar_Con("Abrir fichero de Velmora:", "¿Quieres guardar los cambios?", true)) return;
    // An example anywhere below the program's examples folder (the road's
    // ones live in sub-folders) opens as the user's own copy.
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::path ejemplos = fs::weakly_canonical(fs::path(vlm::Carpeta_del_Programa()) / "Ejemplos", ec);
    const fs::path dentro = fs::weakly_canonical(fs::path(ruta), ec).lexically_relative(ejemplos);
    if (!vlm::Carpeta_del_Programa().empty() && !dentro.empty() && *dentro.begin() != "..") {
        Ejemplo_Lee(dentro.generic_string());
    } else {
        Carga_Velmora(ruta, false);
    }
    if (auto& f = servicio_vista().Dibuja_Entidades) f();
}

}  // namespace

void Instala_Ordenes_Ficheros() {
    Registra_Rama("1205", [] { Visor_Vel(); }, Modifica::Si);
    // The undo keys take no undo level of their own (the dispatcher knows).
    Registra_Rama("1001", [] { Deshacer(0); }, Modifica::No);
    Registra_Rama("1002", [] { Deshacer(1); }, Modifica::No);
    Registra_Rama("1003", [] { Deshacer(2); }, Modifica::No);
    Registra_Rama(
        "1101",
        [] {
            bool cancelado = false;
            Nuevo_fichero(cancelado);
        },
        Modifica::No);
    Registra_Rama("1102", [] { Leer_Bak(); }, Modifica::No);
    Registra_Rama("1201", [] { Leer_Velmora(); }, Modifica::Si);
    // Saving, exporting and the dialogs change nothing an undo level keeps.
    Registra_Rama("1202", [] { Guarda_Velmora(true); }, Modifica::No);
    Registra_Rama("1203", [] { Guarda_Velmora(false); }, Modifica::No);
    Registra_Rama("1204", [] { Autoguardado_Intervalo(); }, Modifica::No);
    Registra_Rama("1311", [] { Lee_DXF(); }, Modifica::Si);
    Registra_Rama("1312", [] { std::string ruta; Leer_Ascii(0, ruta); }, Modifica::Si);
    // Drawings of another work file: what to take, then the file and the drawings.
    Registra_Rama("1313", [] { Añade_Velmora_Leer(Propiedades_Importar_Velmora()); }, Modifica::Si);
    // A point file read inside a picked polyline: the pick ends the command.
    Registra_Rama("1316", [] {
        std::int16_t cancelado = 0;
        Iniciar("POL", "ASCII_Pol", "POL", cancelado, 0, "P1", "");
    }, Modifica::Si);
    Registra_Paso(Ruta::Un_Clic, "ASCII_Pol", [](Clic&) {
        std::int32_t pol = interaccion().Pol_Señalada;
        if (pol <= 0) return;
        if (auto& f = vlm::servicio_ordenes().Orden_Anula) f(false);
        Leer_Ascii_Pol(pol);
        if (auto& f = vlm::servicio_vista().Dibuja_Entidades) f();
    });
    // The points to a spreadsheet workbook, with the busy state and the bar.
    Registra_Rama("1413", [] {
        vlm::Atrapa("Excel - Error nº ", [] {
            const auto& P = Dibujo_Actual.Pt;
            if (!Hay_Puntos("Exportar a Excel")) return;
            Inicia("Exportando a Excel", false);
            struct Fin {
                ~Fin() {
                    vlm::render::Progreso_Oculta();
                    Finaliza();
                }
            } fin;
            const std::int32_t paso = vlm::render::Progreso_Barra(P.nPtos, 100);
            c_Excel1().Excel1(P.nPtos, P.Nmb, P.X, P.Y, P.z, P.Codigo,
                              static_cast<std::int16_t>(std::min(paso + 1, 32767)), [](std::int32_t v) {
                                  vlm::render::Progreso_Valor(v);
                                  vlm::render::Atiende_Eventos();
                              });
        }, vlm::informe_errores);
    }, Modifica::No);
    Registra_Rama("1414", [] { Ascii(); }, Modifica::No);
    // Placemarks of a KML file as points and polylines, then the whole drawing in view.
    Registra_Rama("1417", [] {
        if (!Google_Kml_Leer()) return;
        if (auto& f = vlm::servicio_vista().Zoom_Extensiones) f(), f();
    }, Modifica::Si);
    // The drawing for Google Earth, then the whole drawing in view.
    Registra_Rama("1416", [] {
        if (!Google_Kml_graba()) return;
        if (auto& f = vlm::servicio_vista().Zoom_Extensiones) f();
    }, Modifica::No);
    // LandXML points, surface and axes, then the whole drawing in view.
    Registra_Rama("1424", [] {
        if (!Leer_XML()) return;
        if (auto& f = vlm::servicio_vista().Zoom_Extensiones) f(), f();
    }, Modifica::Si);
    Registra_Rama("1425", [] { Graba_XML(); }, Modifica::No);
    // The road-design program's axis, cross-section and grade-line files.
    Registra_Rama("1426", [] { Aplitop_Propiedades(); }, Modifica::Si);
    // Reading from the CAD: one polyline, the active drawing, every open
    // drawing, a selection, the blocks; the statistics report alone.
    Registra_Rama("7201", [] { vlm::cad_enlace::Exportar_Cad(); }, Modifica::No);
    Registra_Rama("7301", [] { vlm::cad_lectura::Importar_de_Autocad(); }, Modifica::Si);
    for (auto [orden, modo] : {std::pair{"7302", "Dibujo"}, std::pair{"7303", "Todo"}, std::pair{"7304", "Seleccion"},
                               std::pair{"7305", "Bloques"}, std::pair{"7311", "Analiza"}}) {
        const std::string m = modo;
        Registra_Rama(orden, [m] { vlm::cad_lectura::Importar_Dibujo_de_Cad(m); },
                      m == "Analiza" ? Modifica::No : Modifica::Si);
    }
    // The guide on reading DWG drawings; the blocks exploded have a number of their own.
    Registra_Rama("7312", [] { vlm::cad_lectura::PDF_Muestra(); }, Modifica::No);
    Registra_Rama("7313", [] { vlm::cad_lectura::Autocad_Bloques_descompon(); }, Modifica::Si);
    // One picked polyline alone to a KML file: the pick ends the command.
    Registra_Rama("1423", [] {
        std::int16_t cancelado = 0;
        Iniciar("POL", "KML_Pol", "POL", cancelado, 0, "P1", "");
    }, Modifica::No);
    Registra_Paso(Ruta::Un_Clic, "KML_Pol", [](Clic&) {
        const std::int32_t pol = interaccion().Pol_Señalada;
        if (pol > 0) Google_Kml_graba_POL(pol);
        if (auto& f = vlm::servicio_ordenes().Orden_Anula) f(false);
        Sel_Anula();
        if (auto& f = vlm::servicio_vista().Dibuja_Entidades) f();
    });
    // The view's frame located in Google Earth (the locate brings the whole
    // drawing in view); given up, the view stays where it was.
    Registra_Rama("6011", [] {
        if (!Google_Kml_graba(true)) return;
        if (auto& zoom = vlm::servicio_vista().Zoom_Extensiones) zoom();
    }, Modifica::No);
    Registra_Rama("1427", [] { Dib_Exportar(); }, Modifica::No);
    Registra_Rama("1511", [] { Añadir_Planta_Velmora(); }, Modifica::Si);
    Registra_Rama("1512", [] { Añade_LONGITUDINAL_Velmora(); }, Modifica::Si);
    Registra_Rama("1513", [] { Añade_PERFIL_Velmora(); }, Modifica::Si);
    Registra_Rama("1514", [] { Añade_SECCION_Velmora(); }, Modifica::Si);
    Registra_Rama("1515", [] { Añade_PLANOS_Velmora(); }, Modifica::Si);
    Registra_Rama("1516", [] { Añade_BLOQUES_Velmora(); }, Modifica::Si);
    Registra_Rama("1517", [] { Añade_OTROS_Velmora(); }, Modifica::Si);
    Registra_Rama("1616", [] { Show_Printer0(); }, Modifica::No);
    Registra_Rama("1617", [] { Configura_Pagina_Dibujo(); }, Modifica::No);
    for (std::int16_t n = 1; n <= 3; ++n)
        Registra_Rama(std::to_string(1701 + n), [n] { Leer_ultimo_fichero(n); }, Modifica::Si);
}

}  // namespace vlm::ordenes
