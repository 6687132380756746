#include "app/commands/plataformas/ordenes_plataforma.h"

#include <algorithm>
#include <string>

#include "app/commands/entidades/propiedades_ordenes.h"
#include "app/commands/motor/despachador.h"
#include "app/commands/motor/estado_interaccion.h"
#include "app/commands/motor/inicio_orden.h"
#include "app/commands/motor/pasos_raton.h"
#include "app/core/model/estado.h"
#include "app/core/servicios/ordenes.h"
#include "app/core/servicios/vista.h"
#include "app/core/util/ayudas.h"
#include "app/profiles/talud_terreno.h"
#include "app/roads/plataformas/plataforma.h"
#include "app/services/proceso.h"
#include "app/terrain/medidas.h"
#include "common/errores.h"

namespace vlm::ordenes {

namespace {

bool es_polilinea(std::int32_t pol) {
    const auto& c = Dibujo_Actual.Cn;
    return pol >= 1 && pol <= c.NoPoli && pol <= c.Cn.UBound() && c.Cn[static_cast<std::size_t>(pol)].nVer >= 3;
}

// The terrain's heights along the polyline's sides: lowest, highest, mean.
void cotas_terreno(std::int32_t pol, double& minimo, double& maximo, double& media) {
    const auto& D = Dibujo_Actual;
    const auto& c = D.Cn.Cn[static_cast<std::size_t>(pol)];
    double suma = 0;
    std::int32_t n = 0;
    minimo = maximo = media = 0;
    for (std::int32_t k = 1; k < c.nVer; ++k) {
        const auto a = static_cast<std::size_t>(c.Ver[static_cast<std::size_t>(k)]);
        const auto b = static_cast<std::size_t>(c.Ver[static_cast<std::size_t>(k + 1)]);
        double x1 = D.Pt.X[a], y1 = D.Pt.Y[a], x2 = D.Pt.X[b], y2 = D.Pt.Y[b];
        std::int32_t ct = 0;
        VArray<double> dx, cz;
        Perfil_Rapido1(x1, y1, x2, y2, ct, dx, cz);
        for (std::int32_t i = 1; i <= ct; ++i) {
            const double z = cz[static_cast<std::size_t>(i)];
            if (n == 0) minimo = maximo = z;
            minimo = std::min(minimo, z), maximo = std::max(maximo, z);
            suma += z;
            ++n;
        }
    }
    if (n > 0) media = suma / n;
}

void inicia(const char* nombre) {
    std::int16_t cancelado = 0;
    Iniciar("MDT", nombre, "POL", cancelado, 0, "P1", "");
}

}  // namespace

double Prop_Esplanada2(std::int32_t pol) {
    double parcial = 0;
    Atrapa("Prop_Esplanada2 - Error nº ", [&] {
        double area = 0, l2 = 0, l3 = 0;
        std::string texto;
        Polili_Superfic_y_long1(pol, area, l2, l3, texto, false);
        if (area == 0) return;
        double tmin = 0, tmax = 0, tmed = 0, pmin = 0, pmax = 0, pmed = 0;
        cotas_terreno(pol, tmin, tmax, tmed);
        Poli_MaxyMin_Z(pol, pmin, pmax, pmed);
        roads::Ajustes_Plataforma a = roads::Ajustes_Plataforma_Lee();
        std::int32_t p = pol, sin_uso = 0, polis = 0;
        std::string modificado, sin_uso11;
        bool redondo = false;
        parcial = a.parcial;
        Prop_Esplanada_saca(parcial, p, a.talud_desmonte, a.talud_terraplen, a.capa, a.capa_contacto, a.color,
                            a.color_contacto, sin_uso, modificado, sin_uso11, tmax, tmin, tmed, pmax, pmin, pmed,
                            a.color_desmonte, a.color_terraplen, redondo, polis);
    }, informe_errores);
    return parcial;
}

void Plataforma1(std::int32_t pol, std::int32_t automatico) {
    Atrapa("Plataforma1 en  - Error nº ", [&] {
        if (!es_polilinea(pol) || Poli_Cerrada(pol, true) == 0) return;
        double cota = 0;
        // A cancelled height prompt ends the design: there is no platform to build.
        if (!roads::Plataforma_Cota(pol, cota)) return;
        if (Prop_Esplanada2(pol) == 0) return;
        std::int32_t n = 1;
        if (automatico != 0) roads::Plataforma_Haz_A(pol, n, cota);
        else roads::Plataforma_Haz1(pol, n, cota);
        if (es_polilinea(pol)) Dibujo_Actual.Cn.Cn[static_cast<std::size_t>(pol)].Ver[0] = -4001;
        if (auto& f = servicio_vista().Dibuja_Entidades) f();
    }, [](const std::string& m, const std::string& lugar) {
        Finaliza();
        informe_errores(m, lugar);
    });
}

void Instala_Ordenes_Plataforma() {
    Registra_Rama("5403", [] { inicia("Plataforma"); }, Modifica::Si);
    Registra_Rama("5411", [] { inicia("Plataforma auto"); }, Modifica::Si);
    for (auto [nombre, automatico] : {std::pair{"Plataforma", 0}, std::pair{"Plataforma auto", -1}}) {
        const std::int32_t a = automatico;
        Registra_Paso(Ruta::Un_Clic, nombre, [a](Clic&) {
            const std::int32_t pol = interaccion().Pol_Señalada;
            if (pol > 0) Plataforma1(pol, a);
            if (auto& f = servicio_ordenes().Orden_Anula) f(false);
        });
    }
}

}  // namespace vlm::ordenes
