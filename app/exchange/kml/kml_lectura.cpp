/*
 * Lets the user choose a KML file and adds its placemarks to the current drawing. The text goes
 * whole through Lee_Kml, and each position it returns is converted to UTM in a single zone that
 * the user confirms. Points are created in file order, so a placemark's points carry consecutive
 * numbers and, when there are two or more, become a polyline over those numbers. Whatever can
 * cancel the import is settled before the first change to Dibujo_Actual, and notices about what
 * was not read come after the points are in.
 */
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "app/core/entities/capas.h"
#include "app/core/entities/puntos.h"
#include "app/core/model/arrastre.h"
#include "app/core/model/estado.h"
#include "app/core/servicios/ventana.h"
#include "app/core/util/textos_valor.h"
#include "app/exchange/comun/fichero.h"
#include "common/geodesia.h"
#include "app/exchange/kml/kml.h"
#include "common/errores.h"
#include "common/texto.h"
#include "platform/dialogs/dialogos.h"

namespace vlm {

namespace {

constexpr std::int32_t kAmarillo = 0x00FFFF;  // red 255, green 255

}  // namespace

std::string Kml_Leer_Fichero(const std::string& defecto) {
    std::string r;
    try {
        // A failure inside the dialog leaves the path empty, which the caller treats as no file
        // chosen.
        r = Elige_Fichero_Intercambio({"KML", "Leer fichero KML:", "Google Earth KML (*.kml)|*.kml", defecto, false});
    } catch (...) {
    }
    return r;
}

bool Google_Kml_Leer() {
    bool leido = false;
    Atrapa("Google_Kml_Leer en  - Error nº ", [&] {
        const std::string ruta = Kml_Leer_Fichero("");
        std::error_code ec;
        // With an error_code a bad path gives false instead of throwing, so a cancelled dialog or
        // a folder ends quietly.
        if (ruta.empty() || !std::filesystem::is_regular_file(ruta, ec)) return;
        std::string texto;
        {
            std::ifstream f(ruta, std::ios::binary);
            if (!f) throw VbError(53, "No se puede leer " + ruta);
            texto.assign(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
        }
        const Lectura_Kml l = Lee_Kml(texto);
        // The zone is asked once, before the drawing changes: leaving the
        // question leaves the drawing as it was.
        std::int16_t zona = 0;
        // Only the first placemark with positions is used, its first longitude giving the proposed
        // zone. If none has positions nothing is asked, and zona stays 0 with no point to convert.
        for (const auto& m : l.marcas) {
            if (m.empty()) continue;
            std::string titulo = "Huso a trabajar";
            const double z = Pide_Numero_1(Huso_de_Longitud(m.front()[0]), titulo);
            // The answer is rounded before it is tested: 0.4 becomes 0 and leaves, 30.4 becomes
            // 30, and -21 is taken as 21.
            const double h = std::nearbyint(z);
            if (!std::isfinite(h) || h == 0) return;
            if (std::fabs(h) > 60) {
                platform::dialogos().MsgBox("El huso debe estar entre 1 y 60", platform::msg::Critical, "KML");
                return;
            }
            zona = static_cast<std::int16_t>(std::fabs(h));
            break;
        }
        const std::string nombre = std::filesystem::path(Nombre_Fichero_de_Ruta(ruta)).stem().string();
        leido = true;
        Capa_Añade_Rapida(nombre, VTrue, kAmarillo, 0);
        auto& D = Dibujo_Actual;
        for (const auto& m : l.marcas) {
            // With 10 points in the drawing, a placemark of 3 gives primero 11 and n 3, so the
            // polyline gets 11, 12 and 13.
            const std::int32_t primero = D.Pt.nPtos + 1;
            for (const auto& t : m) {
                double X = 0, Y = 0;
                Geo_a_UTM_Precisa(t[0], t[1], X, Y, zona);
                Punto_crea("", X, Y, t[2], "", 0);
            }
            const std::int32_t n = D.Pt.nPtos - primero + 1;
            if (n < 2) continue;
            VArray<std::int32_t> v;
            v.ReDim(n);
            for (std::int32_t k = 1; k <= n; ++k) v[static_cast<std::size_t>(k)] = primero + k - 1;
            Pol_crea_Indices(n, v);
        }
        if (servicio_ventana().Capas_Actualiza) servicio_ventana().Capas_Actualiza();
        if (!l.rechazadas.empty())
            platform::dialogos().MsgBox(Kml_Aviso_Rechazadas(l.rechazadas), platform::msg::Exclamation, "KML");
        // The placemarks read before the faulty one stay in the drawing and the result is still
        // true.
        if (l.mala) {
            platform::dialogos().MsgBox("manda el archivo KML a Velmora, algo no está bien", platform::msg::Critical, "KML");
            return;
        }
        D.Pun.DibujaPtos = 1;
        D.Pols.DibujaPol = 1;
    }, informe_errores);
    return leido;
}

}  // namespace vlm
