/*
 * Turns prompt codes into their Spanish texts and fills the pointer's hint through the callbacks
 * of the installed Pista. Etiqueta_Ico shows the command's caption and icon, resolves the first
 * code, then the second, and leaves the pending prompt in the shared interaction record. Each step
 * has its own table, so a code is resolved only in the position it belongs to; elsewhere it counts
 * as plain text.
 */
#include "app/commands/motor/indicaciones.h"

#include <utility>

#include "app/commands/motor/caja_ordenes.h"
#include "app/commands/motor/estado_interaccion.h"
#include "app/commands/menus/tabla_ordenes.h"
#include "common/errores.h"
#include "common/texto.h"
#include "app/core/servicios/reinicio.h"

namespace vlm::ordenes {

namespace {
// Built on first use, so a hint can be installed even while other static objects are still being
// set up.
Pista& pista() {
    static Pista p;
    return p;
}

struct Codigo {
    const char* codigo;
    const char* texto;
};

constexpr Codigo primeras[] = {
    {"SCT", "Señala polilínea como Typical Cross-Section..."},
    {"LNG", "Señala polilínea como Rasante..."},
    {"PA", "Señala polilínea de contorno..."},
    {"1GI", "Señala el punto base del giro..."},
    {"1GF", "Señala en la foto por dónde girar..."},
    {"1XF", "Señala en la foto por dónde escalar en X..."},
    {"1YF", "Señala en la foto por dónde escalar en Y..."},
    {"1GEF", "Señala en la foto la primera referencia..."},
    {"1G0F", "Señala en la foto de nuevo la primera referencia..."},
    {"1DF", "Señala en la foto por donde desplazar..."},
    {"Sel", "Selecciona Entidades y pulsa ratón derecho para terminar."},
    {"1B", "Selecciona Entidades a borrar..."},
    {"1BQ", "Selecciona un bloque..."},
    {"1BP", "Indica el nuevo punto base del bloque..."},
    {"1C", "Señala un punto existente..."},
    {"1P", "Indica un punto..."},
    {"1S", "Indica un punto..."},
    {"1", "Indica el primer punto..."},
    {"1F", "Señala el primer punto en la foto.."},
    {"P1", "Señala una polilínea..."},
    {"S1", "Señala un segmento de polilínea..."},
    {"V1", "Señala un vertice de una polilínea..."},
    {"T1", "Señala un texto..."},
    {"T2", "Señala su texto (Cota)..."},
    {"1T", "Señala un triángulo..."},
    {"C1", "Señala una curva de nivel..."},
    {"PT", "Señala el terreno..."},
    {"Pk", "Señala el eje en planta..."},
    {"M1", "Señala una arista del MDT..."},
    {"MT1", "Señala un vértice del MDT..."},
    {"1R", "Señala una recta..."},
    {"1SE", "Señala un segmento de polilínea..."},
};

constexpr Codigo segundas[] = {
    {"PB", "Señala polilínea a alargar..."},
    {"2GF", "Señala en la foto desde dónde girar..."},
    {"2XF", "Señala en la foto desde dónde escalar en X..."},
    {"2YF", "Señala en la foto desde dónde escalar en Y..."},
    {"2GEF", "Señala en la foto la segunda referencia..."},
    {"2DF", "Señala en el punto a donde desplazar..."},
    {"2GI", "Indica el comienzo del giro..."},
    {"2", "Indica el segundo punto..."},
    {"2F", "Señala su nueva posición..."},
    {"2N", "Señala su nueva posición..."},
    {"2S", "Indica el siguiente punto..."},
    {"PR", "Señala la rasante..."},
    {"MT2", "Señala otro vértice del MDT..."},
    {"2R", "Señala otra recta..."},
    {"PP", "Indica por donde quieres la paralela..."},
    {"2SE", "Señala otro segmento de polilínea..."},
};

template <std::size_t N>
std::string busca(const Codigo (&tabla)[N], const std::string& c) {
    // The match is exact and case-sensitive: "Sel" finds its prompt, "SEL" gives an empty text.
    for (const auto& e : tabla)
        if (c == e.codigo) return e.texto;
    return {};
}
}  // namespace

Pista Pon_Pista(Pista p) { return std::exchange(pista(), std::move(p)); }

namespace {
void Pista_Reinicia() { pista() = {}; }
// The constant exists for its initializer, which registers the reset during static initialization.
const bool reinicio_registrado = vlm::Reinicio_Registra(&Pista_Reinicia);
}  // namespace

std::string Indicacion_Primera(const std::string& c) { return busca(primeras, c); }
std::string Indicacion_Segunda(const std::string& c) { return busca(segundas, c); }

}  // namespace vlm::ordenes

void Etiqueta_Ico(std::int32_t numero, std::string& first, const std::string& second) {
    using namespace vlm::ordenes;
    vlm::Atrapa(
        "Etiqueta_Ico - Error nº ",
        [&] {
            const Pista& p = pista();
            Estado_Interaccion& st = interaccion();
            const T_Etiqueta* e = Busca_Etiqueta(numero);
            // Shown first so that a command without a first prompt keeps its caption; a prompt
            // found below replaces it.
            if (e && p.Caption) p.Caption(vlm::Trim(e->Texto) + "    ");
            // A missing icon (its files and "1000.gif" alike) shows no
            // picture; the prompts still follow.
            bool cargada = p.Imagen_Carga ? p.Imagen_Carga(Icono_Fichero(std::to_string(numero), true)) : false;
            // Also left empty when no loader is installed, so the record names an icon only if its
            // picture was loaded.
            st.Icono_Actual = cargada ? Icono_Fichero(std::to_string(numero), true) : std::string();
            if (!cargada && p.Imagen_Quita) p.Imagen_Quita();
            // In these two steps only the caption and icon change: first and the pending prompt
            // stay as they were.
            if (st.Orden_Actual == "Pto_4" || st.Orden_Actual == "Pto_5_6") return;
            std::string t = Indicacion_Primera(first);
            if (!t.empty()) {
                // Tested before first is overwritten, since the codes are gone once the prompt
                // text takes their place.
                const bool abre_caja = first == "1S" || first == "1";
                first = t;
                if (abre_caja) Comando_Enciende(first);
            }
            // A first that is no code still holds the caller's own text, which is shown as it
            // stands.
            if (!first.empty() && p.Caption) p.Caption(vlm::Trim(first) + "     ");
            std::string t2 = Indicacion_Segunda(second);
            if (!t2.empty()) first = t2;
            // With "1S" and "2S", first ends as "Indica el siguiente punto..." and so does the
            // pending prompt. An empty second leaves first alone and uses the fixed text; an
            // unknown second makes the first prompt pending again.
            st.Indicacion_Pendiente = second.empty() ? std::string("Indica el segundo punto...") : first;
            // A number without a table entry shows no picture, even if an icon was loaded for it
            // above; the prompts resolved so far stay.
            if (!e) {
                st.Icono_Actual.clear();
                if (p.Imagen_Quita) p.Imagen_Quita();
            }
            if (p.Fuera_de_Vista) p.Fuera_de_Vista();
        },
        vlm::informe_errores);
}
