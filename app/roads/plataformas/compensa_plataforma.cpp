// The platform's cut and fill balance: the platform built at a height,
// measured against the plan's terrain model, and moved up or down by the
// difference spread over the area it touches, until cut and fill agree.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "app/core/entities/polilineas.h"
#include "app/core/model/almacen.h"
#include "app/core/model/arbol.h"
#include "app/core/model/dibujos.h"
#include "app/core/model/estado.h"
#include "app/core/servicios/marco_resultados.h"
#include "app/core/servicios/ventana.h"
#include "app/core/servicios/vista.h"
#include "app/profiles/insercion_dibujo.h"
#include "app/profiles/servicio_perfil.h"
#include "app/roads/plataformas/plataforma.h"
#include "app/services/proceso.h"
#include "app/terrain/clasico.h"
#include "app/terrain/mdt.h"
#include "app/terrain/medidas.h"
#include "app/terrain/volumen_dos_mdt.h"
#include "common/errores.h"
#include "common/texto.h"
#include "libs/Vlm4_Perf/c_perfil1.h"
#include "platform/dialogs/dialogos.h"

namespace vlm::roads {

namespace {

constexpr const char* kCrLf = "\r\n";

// The drawings after the first `n` go: those one attempt appended, and no
// other (a measurement that appended fewer never takes the user's with them).
void quita_desde(std::int32_t n) {
    if (Dibujos.N <= n) return;
    Haz_Dibujo_Actual();
    Dibujos_Elimina_Si([n](const u_Velmora1& r) { return &r - &Dibujos.D[0] > n; }, "Compensar Plataforma");
}

void pon_actual(std::int32_t k) {
    Pon_Indice(k, Cambio::Descarta);
    Velmora_Lee1(false);
}

// The report of one attempt, its lines closed by CR LF.
std::string informe(std::int32_t n, std::int32_t intentos, double Vd, double Ad, double Vt, double At, double D,
                    double e, double relativa, double absoluta) {
    std::string r = "COMPENSANDO VOLUMENES PLATAFORMA - Intento Nº " + std::to_string(n) + "/" +
                    std::to_string(intentos) + kCrLf;
    r += "Desmonte  =" + S_FM0(Vd, 3, 10) + " m3 " + S_FM0(Ad, 2, 10) + " m2" + kCrLf;
    r += "Terraplen =" + S_FM0(Vt, 3, 10) + " m3 " + S_FM0(At, 2, 10) + " m2" + kCrLf;
    r += "Difer.    =" + S_FM0(D, 3, 10) + " m3   Esponjamiento = " + S_FM0(e, 2, 10) + "%" + kCrLf;
    r += "Corrección relativa en altura = " + S_FM0(relativa, 3, 10) + " m" + kCrLf;
    r += "Corrección absoluta en Z      = " + S_FM0(absoluta, 3, 10) + " m" + kCrLf + kCrLf;
    return r;
}

}  // namespace

void Plataforma_Compensa(std::int32_t pol) {
    bool en_proceso = false;
    Atrapa("Plataforma_Compensa en  - Error nº ", [&] {
        auto& D0 = Dibujo_Actual;
        if (pol < 1 || pol > D0.Cn.NoPoli || D0.Cn.Cn[static_cast<std::size_t>(pol)].nVer < 3) return;
        if (Poli_Cerrada(pol, true) == 0) return;
        const std::int32_t P = Dibujos.a;
        double H = 0;
        if (!Plataforma_Cota(pol, H)) return;
        std::vector<std::int32_t> vertices;
        {
            const auto& c = D0.Cn.Cn[static_cast<std::size_t>(pol)];
            for (std::int32_t k = 1; k <= c.nVer; ++k) vertices.push_back(c.Ver[static_cast<std::size_t>(k)]);
        }
        auto cota_de = [&](std::size_t i) -> double& { return Dibujo_Actual.Pt.z[static_cast<std::size_t>(vertices[i])]; };
        // A point used twice by the outline (its closing vertex) is moved once.
        std::vector<std::size_t> unicos;
        for (std::size_t i = 0; i < vertices.size(); ++i)
            if (std::find(vertices.begin(), vertices.begin() + static_cast<std::ptrdiff_t>(i), vertices[i]) ==
                vertices.begin() + static_cast<std::ptrdiff_t>(i))
                unicos.push_back(i);
        const double h_ref = cota_de(0);

        double e = 0, tolerancia = 0;
        std::int32_t intentos = 0;
        vlm::perfiles::Perfil_Servicio().Prop_Esplanada_Compensa(e, intentos, tolerancia);
        if (intentos < 1) return;
        e = std::clamp(e, 0.0, 30.0);
        if (tolerancia == 0) tolerancia = 1;

        Inicia("Compensar Plataforma", false);
        en_proceso = true;
        Marco_Resultados marco(std::string("VOLUMENES PLATAFORMA:") + kCrLf + kCrLf + kCrLf +
                                   "Espera, estoy estudiando el terreno...",
                               10 * intentos + 11);
        Haz_Dibujo_Actual();
        const std::int32_t N0 = Dibujos.N;
        double b_mas = 0, b_menos = 0, pendiente = 0;
        double construida = H;  // the height of the last platform built
        std::string R;
        bool con_informe = false, medida = false;
        for (std::int32_t j = 1; j <= intentos; ++j) {
            // Stopped by the user: the last platform measured makes the terrain.
            if (Pregunta_Abortar("Compensar Plataforma ", j, intentos, true)) break;
            if (j > 1) {
                quita_desde(N0);
                pon_actual(P);
                Arbol_de_Trabajo();
                // The correction of the attempt before, made only now that
                // this one builds it.
                for (const std::size_t i : unicos) cota_de(i) += pendiente;
                H += pendiente;
                Haz_Dibujo_Actual();
            }
            std::int32_t n = j;
            Plataforma_Haz(pol, n, H);
            if (n == 0) {
                quita_desde(N0);
                pon_actual(P);
                Arbol_de_Trabajo();
                medida = false;
                break;
            }
            construida = H;
            marco.avanza(10 * j + 3);
            Haz_Dibujo_Actual();
            Volumen_2_MDT(-1, P);
            // The isolated platform, the volume drawing and its document: a
            // measurement that made fewer has told the user why.
            if (Dibujos.N != N0 + 3) {
                quita_desde(N0);
                pon_actual(P);
                Arbol_de_Trabajo();
                medida = false;
                break;
            }
            medida = true;
            marco.avanza(10 * j + 6);
            const double Vt = Vol_Terraplen, Vd = Vol_Desmonte, At = Sup_Terraplen, Ad = Sup_Desmonte;
            const double dif = (1 + e / 100) * Vd - Vt;
            if (!(At + Ad > 0)) {
                platform::dialogos().MsgBox("La plataforma no queda sobre el terreno: no hay desmonte ni terraplén que "
                                            "compensar",
                                            platform::msg::Critical, "Compensar Plataforma");
                quita_desde(N0);
                pon_actual(P);
                Arbol_de_Trabajo();
                medida = false;
                break;
            }
            double c = dif / (At + Ad);
            if (intentos == 1) break;
            // Damping: a correction that overshoots the smallest one of its
            // sign seen so far is cut to a third, so the height settles.
            if (b_mas == 0 && c > 0) b_mas = c;
            if (b_menos == 0 && c < 0) b_menos = c;
            if (c > b_mas) c /= 3;
            if (c < b_menos) c /= 3;
            if (c > 0 && c < b_mas) b_mas = c;
            if (c < 0 && c > b_menos) b_menos = c;
            Haz_Dibujo_Actual();
            Arbol_de_Trabajo();
            pon_actual(P);
            R = informe(j, intentos, Vd, Ad, Vt, At, dif, e, cota_de(0) - h_ref, cota_de(0));
            con_informe = true;
            marco.texto(R);
            auto& doc = Dibujos.D[static_cast<std::size_t>(Dibujos.N)];
            doc.OT += std::string(kCrLf) + kCrLf + R + kCrLf + "Nota: se ha aplicado un esponjamiento del" +
                      S_FM0(e, 2) + "% al terraplén";
            marco.avanza(10 * j + 8);
            // Balanced, or no attempt left to build it: the platform keeps the
            // height it was measured at, the one the modified terrain shows.
            if (std::fabs(dif) < tolerancia || j == intentos) break;
            pendiente = c;
        }
        if (!medida) {
            marco.oculta();
            Finaliza();
            en_proceso = false;
            return;
        }

        // The modified terrain: the plan without the platform outline, the
        // last platform built inserted into its model.
        Haz_Dibujo_Actual();
        if (Dibujos.a != P) pon_actual(P);
        const std::int32_t aislada = N0 + 1;
        M_Añade_planta("Terreno Modificado", true);
        std::int32_t modificado = Dibujos.a;
        Polilinea_Suprime(pol, -1);
        Haz_Dibujo_Actual();
        std::int32_t insertar = aislada;
        Inserta_Dibujo(modificado, insertar);
        auto& D = Dibujo_Actual;
        auto& reg = Dibujos.D[static_cast<std::size_t>(modificado)];
        reg.CLASE = "PLANTA";
        reg.Nombre = "Terreno modificado";
        reg.Cb.ZEje = construida;
        D.Tri.Contorno = 1;
        D.Tri.EstiloTriangulos = 2;
        D.Tri.DibujaCentroT = 0;
        D.Tri.DibujarCurvado = 1;
        D.Tri.DibujarTrianulos = 1;
        bool en3d = true;
        Limpiar_3D(en3d, true, false);
        MDT_Ordena_X(D.Pt.z, false);
        Haz_Dibujo_Actual();
        Arbol_de_Trabajo();
        marco.completa();
        if (auto& f = servicio_vista().Zoom_Extensiones) f();
        if (con_informe)
            platform::dialogos().MsgBox(R, platform::msg::Information, "Compensación Volúmenes Plataforma");
        marco.oculta();
        Finaliza();
        en_proceso = false;
    }, [&](const std::string& m, const std::string& lugar) {
        if (en_proceso) Finaliza();
        informe_errores(m, lugar);
    });
}

}  // namespace vlm::roads
