/*
 * Builds a wall from a polyline: a parallel copy is raised to form the crest, and two-vertex
 * polylines tie it to the foot. The dialog answers fix the size and sign of the offset; for a
 * closed polyline two trial parallels settle which sign points outwards. The trials must be
 * dropped from the counts before the real crest is appended, because the crest is found as the
 * last polyline. Crest and ties go on the source's layer.
 */
#include "app/core/entities/pared.h"

#include <algorithm>
#include <string>

#include "app/core/entities/comun.h"
#include "app/core/entities/paralelas.h"
#include "app/core/entities/polilineas.h"
#include "app/core/entities/puntos.h"
#include "app/core/entities/vista3d.h"
#include "app/core/model/estado.h"
#include "common/registro.h"
#include "common/texto.h"
#include "libs/Vlm4_prop/c_prop1.h"
#include "platform/dialogs/dialogos.h"

using vlm::entidades::en;
namespace msg = vlm::platform::msg;

namespace {
// True elevation of point p (the plan copy while the 3D view is on).
double& Z(std::int32_t p) { return Vista_3D.ON ? en(Z_Planta, p) : en(Dibujo_Actual.Pt.z, p); }

// Only the 2D perimeter is kept, so differences in elevation have no say when the two trial
// parallels are compared.
double perimetro(std::int32_t pol) {
    double a = 0, p = 0, l = 0;
    vlm::Pol_Superficie_Perimetro(pol, a, p, l);
    return p;
}
}  // namespace

void PARED(std::int32_t pol) {
    vlm::entidades::atrapa("PARED - Error nº ", [&] {
        auto& d = Dibujo_Actual;
        // A copy, not a reference: polylines are appended to d.Cn.Cn further down, and the source
        // is still read after that.
        const udt_Conexion fuente = en(d.Cn.Cn, pol);
        const std::int32_t N = fuente.nVer;
        if (N < 2) return;
        bool inclinada = false;
        const double z1 = Z(en(fuente.Ver, 1));
        for (std::int32_t i = 2; i <= N; ++i)
            if (Z(en(fuente.Ver, i)) != z1) inclinada = true;
        const std::string elev = R_Lee_un_dato_en_Win("Velmora", "Pared", "Elevacion", "2");
        const std::string izqu = R_Lee_un_dato_en_Win("Velmora", "Pared", "Izqu", "No");
        const std::string hori = R_Lee_un_dato_en_Win("Velmora", "Pared", "Hori", "No");
        // One closedness test for crest, ties and raising alike.
        const bool cerrada = Pol_Cerrada_Comprueba(pol) != 0;
        if (!cerrada)
            if (auto& f = vlm::servicio_vista().Pinta_Flecha_Sentido) f();
        c_Prop1 p;
        p.Caption = "Pared:";
        p.Add(p7_ValorDc, "Distancia", std::string("0.003"), 0, 0, true, false, 3);
        p.Add(p7_ValorDc, "Elevación", elev, 0, 0, true, false, 2);
        if (cerrada) p.Add(p4_SiNo_10, "Crear en Interior", std::string("Si"));
        else p.Add(p4_SiNo_10, "Crear a la Izquierda", izqu);
        // The heading takes place 4 in the property list, so the yes/no answer under it is read as
        // property 5. Both rows exist only when the elevations differ.
        if (inclinada) {
            p.Add(p5_Encabez, "Coronación", std::string());
            p.Add(p4_SiNo_10, "Horizontal", hori);
        }
        p.Show();
        if (p.A_Anular || !p.Cambios) return;
        double dist = vlm::numero_de_variante(p.PropertyGet(1));
        // Zero and negative answers land here too: -0.5 becomes 0.003 after OK. Any other reply
        // leaves before a setting is stored.
        if (dist < 0.003) {
            if (vlm::platform::dialogos().MsgBox("La distancia minima es 0.003", msg::Critical | msg::OKCancel,
                                                 "Pared:") != vlm::platform::resp::OK)
                return;
            dist = 0.003;
        }
        const double h = vlm::numero_de_variante(p.PropertyGet(2));
        const bool si3 = vlm::numero_de_variante(p.PropertyGet(3)) == 1;
        bool interior = false, horizontal = false;
        if (cerrada) {
            interior = si3;
        } else {
            R_Grabar_un_dato_en_Win("Velmora", "Pared", "Izqu", std::string_view(si3 ? "Si" : "No"));
            // A negative distance puts the parallel on the left of the direction of travel.
            if (si3) dist = -dist;
        }
        if (inclinada) {
            horizontal = vlm::numero_de_variante(p.PropertyGet(5)) == 1;
            R_Grabar_un_dato_en_Win("Velmora", "Pared", "Hori", std::string_view(horizontal ? "1" : "0"));
        }
        R_Grabar_un_dato_en_Win("Velmora", "Pared", "Elevacion", h);
        if (cerrada) {
            // Two probes tell the outside (the longer parallel).
            const std::int32_t n0 = d.Pt.nPtos, p0 = d.Cn.NoPoli;
            double mas = 0.1, menos = -0.1;
            Paralela_a_Pol(pol, mas, -1, -1);
            // A trial that added no polyline counts as perimeter 0 and so loses to one that did.
            const double pmas = d.Cn.NoPoli > p0 ? perimetro(d.Cn.NoPoli) : 0;
            const std::int32_t p1 = d.Cn.NoPoli;
            Paralela_a_Pol(pol, menos, -1, -1);
            const double pmenos = d.Cn.NoPoli > p1 ? perimetro(d.Cn.NoPoli) : 0;
            d.Pt.nPtos = n0;
            d.Cn.NoPoli = p0;
            // On a clockwise 10 by 10 square, +0.1 falls inside (perimeter 39.2) and -0.1 outside
            // (40.8), so the sign is flipped to build outside. A request for the interior flips it
            // back.
            if (pmas < pmenos) dist = -dist;
            if (interior) dist = -dist;
        }
        const std::int32_t p0 = d.Cn.NoPoli;
        Paralela_a_Pol(pol, dist, -1, -1);
        // Without exactly one new polyline, C would name something other than the crest.
        if (d.Cn.NoPoli != p0 + 1) return;
        const std::int32_t C = d.Cn.NoPoli;
        // In a closed polyline vertex N repeats vertex 1. Stopping at N - 1 keeps a point shared
        // by both from being raised twice.
        const std::int32_t hasta = cerrada ? N - 1 : N;
        double zmax = 0;
        for (std::int32_t i = 1; i <= hasta; ++i) {
            double& z = Z(en(en(d.Cn.Cn, C).Ver, i));
            z += h;
            // The first vertex seeds the maximum, so crests below zero work too. Raised elevations
            // of 102 and 103 give a horizontal crest at 103.
            zmax = i == 1 ? z : std::max(zmax, z);
        }
        if (horizontal)
            for (std::int32_t i = 1; i <= hasta; ++i) Z(en(en(d.Cn.Cn, C).Ver, i)) = zmax;
        en(d.Cn.Cn, C).Capa = fuente.Capa;
        // Both point numbers are read before crea_Pol adds a polyline, and t is taken after it. A
        // tie uses the existing foot and crest points and makes none of its own.
        auto ata = [&](std::int32_t a, std::int32_t b) {
            const std::int32_t pa = en(fuente.Ver, a), pb = en(en(d.Cn.Cn, C).Ver, b);
            crea_Pol(2);
            udt_Conexion& t = en(d.Cn.Cn, d.Cn.NoPoli);
            t.Ver[1] = pa;
            t.Ver[2] = pb;
            t.Capa = fuente.Capa;
        };
        for (std::int32_t i = 2; i <= N; ++i) {
            if (cerrada) {
                // Crest vertex i - 1 is paired with foot vertex i. With N = 5 the pairs are 2-1,
                // 3-2, 4-3 and 5-4, one tie per corner, as foot vertex 5 is the first corner
                // again.
                ata(i, i - 1);
            } else {
                ata(i - 1, i - 1);
                if (i == N) ata(N, N);
            }
        }
        if (!Vista_3D.ON)
            if (auto& f = vlm::servicio_vista().Dibuja_Entidades) f();
    });
}
