#include "app/commands/entidades/curvas_ordenes.h"

#include "app/core/entities/comun.h"
#include "app/core/entities/polilineas_registros.h"
#include "app/core/entities/puntos.h"
#include "app/core/model/arrastre.h"
#include "app/core/model/estado.h"
#include "app/core/servicios/vista.h"
#include "app/core/util/topografia.h"
#include "app/terrain/medidas.h"
#include "common/texto.h"
#include "libs/Vlm4_prop/c_prop1.h"
#include "platform/dialogs/dialogos.h"

namespace {

std::size_t ix(std::int32_t i) { return static_cast<std::size_t>(i); }

void busca(double X, double Y, std::int32_t& indice, const double* Z) {
    const auto& d = Dibujo_Actual;
    if (d.Tri.DibujarCurvado == 0) return;
    if (d.Cv.NoCurvas < 1) {
        if (!Z)
            vlm::platform::dialogos().MsgBox("No hay curvado suavizado creado", vlm::platform::msg::Critical,
                                             "Curva cercana");
        return;
    }
    indice = 0;
    const double tol = 3 * d.Zm.EE;
    for (std::int32_t i = 1; i <= d.Cv.NoCurvas && i <= d.Cv.Cv.UBound(); ++i) {
        const auto& c = d.Cv.Cv[ix(i)];
        if (Z && c.Ver.UBound() >= 1) {
            const double z = c.Ver[1].z, e = d.Tri.EquidFinas;
            if (!(z > *Z - e && z < *Z + e)) continue;
        }
        for (std::int32_t j = 1; j <= c.nVer && j <= c.Ver.UBound(); ++j) {
            const auto& a = c.Ver[ix(j - 1)];
            const auto& b = c.Ver[ix(j)];
            if (a.X == b.X && a.Y == b.Y) continue;
            if (Punto_Cerca_Segmento(X, Y, a.X, a.Y, b.X, b.Y, tol)) {
                indice = i;
                return;
            }
        }
    }
}

bool es_curva(std::int32_t i) {
    const auto& cv = Dibujo_Actual.Cv;
    return i >= 1 && i <= cv.NoCurvas && i <= cv.Cv.UBound();
}

}  // namespace

void Curva_Cercana(double X, double Y, std::int32_t& indice) { busca(X, Y, indice, nullptr); }
void Curva_Cercana_Cota(double X, double Y, std::int32_t& indice, double Z) { busca(X, Y, indice, &Z); }

void Curva_a_pol(double X, double Y) {
    vlm::entidades::atrapa("Curva a pol - Error nº ", [&] {
        std::int32_t i = 0;
        Curva_Cercana(X, Y, i);
        if (i > 0) Curva_a_Polilinea(i);
        else
            vlm::platform::dialogos().MsgBox("No has tocado ninguna curva", vlm::platform::msg::Critical,
                                             "Pasar curva a pol");
    });
}

void Curva_a_Polilinea(std::int32_t i) {
    vlm::entidades::atrapa("Curva a Polilinea - Error nº ", [&] {
        if (!es_curva(i)) return;
        const auto& c = Dibujo_Actual.Cv.Cv[ix(i)];
        double A = 0, P = 0;
        std::string texto;
        curva_superficie_y_perímetro(i, A, P, texto, false);
        c_Prop1 dlg;
        dlg.Caption = "Convertir curva en Pol:";
        dlg.Add(p0_Texto__, "Número", S_FM0(i, 0), 0, 0, false);
        dlg.Add(p0_Texto__, "Nº de vértices", S_FM0(c.nVer + 1, 0), 0, 0, false);
        dlg.Add(p0_Texto__, "Cota", S_FM0(c.Ver.UBound() >= 0 ? c.Ver[0].z : 0, 3));
        dlg.Add(p0_Texto__, "Superfície", S_FM0(A, 2) + " m2");
        dlg.Add(p0_Texto__, "Perímetro", S_FM0(P, 3) + " m");
        dlg.Show();
        if (dlg.Cambios && !dlg.A_Anular) Curva_Convierte(i);
    });
}

void Curva_Convierte(std::int32_t i) {
    auto& d = Dibujo_Actual;
    if (!es_curva(i)) return;
    // A copy: the points appended may not touch the contour, but the
    // conversion reads it while the drawing grows.
    const auto c = d.Cv.Cv[ix(i)];
    const std::int32_t n = std::min(c.nVer, c.Ver.UBound()) + 1;
    if (n < 2) return;
    Poli_crea(n, d.Capa_Actual);
    const std::int32_t p = d.Cn.NoPoli;
    for (std::int32_t k = 0; k < n; ++k) {
        const auto& v = c.Ver[ix(k)];
        Ptos_crea_uno_NXYZC("", v.X, v.Y, v.z, "Curva", d.Capa_Actual);
        d.Cn.Cn[ix(p)].Ver[ix(k + 1)] = d.Pt.nPtos;
    }
    if (auto& f = vlm::servicio_vista().Dibuja_Entidades) f();
}

namespace vlm {

std::string Curva_Informe(std::int32_t i, std::int32_t nVer, double perimetro, bool maestra, double cota,
                          double area, const std::string& tabla) {
    const std::string n = "\r\n";
    std::string r;
    r += "              Curva nº:\t" + S_FM0(i, 0, 6) + n + n;
    r += "        Nº de vertices:\t" + S_FM0(nVer, 0, 6) + n + n;
    r += "   Longitud horizontal:\t" + S_FM0(perimetro, 3, 10) + " m." + n;
    r += std::string(maestra ? "          Cota Maestra:" : "             Cota Fina:") + "\t" + S_FM0(cota, 3, 10) + n + n;
    r += "            Superficie:";
    r += area != 0 ? "\t" + S_FM0(area, 2, 11) + " m2" : std::string("\t       no tiene");
    r += n + n + n;
    r += tabla;
    return r;
}

}  // namespace vlm

void Curva_Datos(double X, double Y) {
    vlm::entidades::atrapa("Curva Datos  - Error nº ", [&] {
        std::int32_t i = 0;
        Curva_Cercana(X, Y, i);
        if (!es_curva(i)) return;
        const auto& c = Dibujo_Actual.Cv.Cv[ix(i)];
        double A = 0, P = 0;
        std::string tabla;
        curva_superficie_y_perímetro(i, A, P, tabla, true);
        if (c.nVer < 2) return;
        std::string texto = vlm::Curva_Informe(i, c.nVer, P, es_cierto(c.Maest),
                                               c.Ver.UBound() >= 0 ? c.Ver[0].z : 0, A, tabla);
        std::string titulo = "Datos de una curva";
        Muestra_Mensaje(texto, titulo);
    });
}
