/*
 * Shows one polyline's data in a property dialog and writes the accepted choices back into its
 * record in the current drawing. The main method first measures area and perimeters and counts the
 * points lying on another layer, then fills the rows, and after the dialog closes reads them back
 * through the row numbers that were returned when they were added. The kinds table serves both
 * ways: a type code becomes a list position on opening, and a chosen position becomes a code on
 * acceptance. That code sits in element 0 of the vertex list, with the vertices from 1 on.
 */
#include "app/core/entities/polilineas_propiedades.h"

#include <cmath>
#include <string>

#include "app/core/entities/comun.h"
#include "app/core/entities/polilineas_registros.h"
#include "app/core/model/estado.h"
#include "common/texto.h"
#include "libs/Vlm4_prop/c_prop1.h"
#include "platform/dialogs/dialogos.h"

using vlm::entidades::en;

namespace {

// The array index plus 1 is the position used in the dialog, so moving an entry changes which code
// a choice stores.
struct Clase {
    const char* nombre;
    std::int32_t codigo;
};
// The kinds list of row 2, in its order.
constexpr Clase kClases[12] = {{"Normal", 0},
                               {"Arco (3 puntos)", 3},
                               {"Circulo (2 pun)", 2},
                               {"Acuerdo Circular", -1},
                               {"Acuerdo Parabólico", -2},
                               {"Sombreada", -50},
                               {"Isla del MDT", -100},
                               {"Perímetro del MDT ", -200},
                               {"Perfil Terreno", -300},
                               {"Perfíl Rasante", -400},
                               {"Eje en Planta", -600},
                               {"Rasante", -500}};

// The first and last vertex are one point, or lie on each other in X, Y and Z.
bool cerrada(const udt_Conexion& c) {
    // One entry alone would otherwise compare equal to itself and pass as closed.
    if (c.nVer < 2) return false;
    const auto& pt = Dibujo_Actual.Pt;
    const std::int32_t a = en(c.Ver, 1), b = en(c.Ver, c.nVer);
    if (a == b) return true;
    // The comparison is exact, without tolerance, and heights count too: ends that match in plan
    // but differ in z are open.
    return en(pt.X, a) == en(pt.X, b) && en(pt.Y, a) == en(pt.Y, b) && en(pt.z, a) == en(pt.z, b);
}

}  // namespace

// Several codes can share one position: -50 to -70 all give 6, and -603 gives 11 like -600. A code
// found nowhere gives 1, the same as "Normal", so a position cannot be turned back into the
// original code.
std::int32_t vlm::Posicion_Tipo_Polilinea(std::int32_t t) {
    if (t <= -50 && t >= -70) return 6;
    if (t == -603) return 11;
    for (std::int32_t i = 0; i < 12; ++i)
        if (kClases[i].codigo == t && i != 5) return i + 1;
    return 1;
}

// The area comes from summed cross products of successive vertices. For the square (0,0) (10,0)
// (10,10) (0,10) they add up to 200, so the area is 100. Listed with those 4 entries the
// horizontal perimeter is 30; with the first vertex repeated at the end it is 40.
void vlm::Polilinea_Superficie_Perimetros(std::int32_t p, double& area, double& horizontal, double& geometrico) {
    area = horizontal = geometrico = 0;
    const auto& d = Dibujo_Actual;
    const udt_Conexion& c = en(d.Cn.Cn, p);
    if (c.nVer < 3) return;
    // Relative to the first vertex, so large coordinates keep their digits.
    const std::int32_t p0 = en(c.Ver, 1);
    const double x0 = en(d.Pt.X, p0), y0 = en(d.Pt.Y, p0);
    double doble = 0;
    for (std::int32_t i = 1; i <= c.nVer; ++i) {
        const std::int32_t a = en(c.Ver, i), b = en(c.Ver, i == c.nVer ? 1 : i + 1);
        const double ax = en(d.Pt.X, a) - x0, ay = en(d.Pt.Y, a) - y0;
        const double bx = en(d.Pt.X, b) - x0, by = en(d.Pt.Y, b) - y0;
        doble += ax * by - bx * ay;
        // The last pass only closes the area sum; leaving here keeps the closing side out of both
        // perimeters.
        if (i == c.nVer) break;
        const double h = std::hypot(bx - ax, by - ay);
        horizontal += h;
        // The plan length and the height difference are the legs of the slope length: 3 in plan
        // and 4 in height give 5.
        geometrico += std::hypot(h, en(d.Pt.z, b) - en(d.Pt.z, a));
    }
    // The sum is negative when the vertices run clockwise, hence the absolute value.
    area = std::abs(doble) / 2;
}

void Poli_estan_Puntos_a_su_Capa(std::int32_t p, std::int32_t& n) {
    vlm::entidades::atrapa("Poli estan Puntos a su Capa - Error nº ", [&] {
        const auto& d = Dibujo_Actual;
        if (d.Cn.NoPoli == 0) return;
        const udt_Conexion& c = en(d.Cn.Cn, p);
        n = 0;
        for (std::int32_t i = 1; i <= c.nVer; ++i)
            if (en(d.Pt.CapaP, en(c.Ver, i)) != c.Capa) ++n;
    });
}

void Poli_Puntos_a_su_Capa(std::int32_t p) {
    vlm::entidades::atrapa("Poli Puntos a su Capa - Error nº ", [&] {
        auto& d = Dibujo_Actual;
        if (d.Cn.NoPoli == 0) return;
        const udt_Conexion& c = en(d.Cn.Cn, p);
        // The layer belongs to the point, so a point shared with another polyline changes layer
        // for that one as well.
        for (std::int32_t i = 1; i <= c.nVer; ++i) en(d.Pt.CapaP, en(c.Ver, i)) = vlm::entidades::a_16(c.Capa);
    });
}

void Propiedades_Polilíneas1(std::int32_t& p) {
    vlm::entidades::atrapa("Propiedades Polilíneas1 - Error nº ", [&] {
        auto& d = Dibujo_Actual;
        udt_Conexion& c = en(d.Cn.Cn, p);
        double area = 0, ph = 0, pg = 0;
        vlm::Polilinea_Superficie_Perimetros(p, area, ph, pg);
        // Must start at 0, because the count leaves its argument untouched when the drawing has no
        // polylines.
        std::int32_t fuera = 0;
        Poli_estan_Puntos_a_su_Capa(p, fuera);
        // Closed here means the same point index at both ends, the test Polilínea_Abrir_Cerrar
        // also uses; two different points lying on each other show as open.
        const std::int32_t estado0 = c.nVer >= 1 && en(c.Ver, 1) == en(c.Ver, c.nVer) ? 1 : 2;
        const std::int32_t clase0 = vlm::Posicion_Tipo_Polilinea(en(c.Ver, 0));

        c_Prop1 dlg;
        dlg.Caption = "Propiedades Polilínea:";
        dlg.Add(p0_Texto__, "Número", std::to_string(p), 0, 0, false);
        const std::int32_t fTipo = dlg.Add(p3_ListaPs, "Tipo");
        for (const auto& k : kClases) dlg.AddItem(fTipo, k.nombre);
        dlg.DefaultItem(fTipo, clase0);
        dlg.Add(p5_Encabez, "Datos");
        dlg.Add(p0_Texto__, "Nº de vértices", std::to_string(c.nVer), 0, 0, false);
        const std::int32_t fVer = dlg.Add(p3_ListaPs, "Vértices:");
        for (std::int32_t i = 1; i <= c.nVer; ++i) {
            const std::int32_t v = en(c.Ver, i);
            std::string t = "Nº" + std::to_string(i) + " =" + S_FM0(v, 0, 8);
            const std::string& nombre = en(d.Pt.Nmb, v);
            if (!nombre.empty()) t += "  (" + nombre + ")";
            dlg.AddItem(fVer, t);
        }
        dlg.DefaultItem(fVer, 1);
        dlg.Add(p0_Texto__, "Superficie", S_FM0(area, 2, 20) + " m2");
        dlg.Add(p0_Texto__, "Perímetro horizontal", S_FM0(ph, 3, 20) + " m");
        dlg.Add(p0_Texto__, "Perímetro geométrico", S_FM0(pg, 3, 20) + " m");
        dlg.Add(p5_Encabez, "Capa");
        const std::int32_t fCapa = dlg.Add(p3_ListaPs, "Actual");
        for (std::int32_t i = 1; i <= d.Cp.nocap; ++i) dlg.AddItem(fCapa, en(d.Cp.Capas, i).Nombre);
        dlg.DefaultItem(fCapa, c.Capa >= 1 && c.Capa <= d.Cp.nocap ? c.Capa : 1);
        dlg.Add(p5_Encabez, "Color");
        const std::int32_t fModo = dlg.Add(p3_ListaPs, "Tipo");
        dlg.AddItem(fModo, "1 - Por Capa");
        dlg.AddItem(fModo, "2 - Individual");
        dlg.DefaultItem(fModo, c.col == 0 ? 1 : 2);
        const std::int32_t fColor = dlg.Add(p1_Colores, "Individual", std::string(), 0, c.col);
        dlg.Add(p5_Encabez, "Otros");
        const std::int32_t fEstado = dlg.Add(p3_ListaPs, "Estado");
        dlg.AddItem(fEstado, "1 - Cerrada");
        dlg.AddItem(fEstado, "2 - Abierta");
        dlg.DefaultItem(fEstado, estado0);
        std::int32_t fPasar = 0;
        // Offered only when some point is off the layer; fPasar stays 0 otherwise and is not read
        // back.
        if (fuera > 0) fPasar = dlg.Add(p4_SiNo_10, "Pasar " + std::to_string(fuera) + "ptos a su capa", std::string("No"));
        dlg.Show();
        if (!dlg.Cambios) return;

        auto entero = [&](std::int32_t fila) { return vlm::CLng(vlm::numero_de_variante(dlg.PropertyGet(fila))); };
        // A kind the list does not name is kept unless the user chose another.
        const std::int32_t clase = entero(fTipo);
        // Positions are compared, not codes. A -603 axis opens on 11, and writing the code back
        // without this test would turn it into -600.
        if (clase != clase0) {
            if (c.Ver[0] > 7) c.Ver[0] = 0;
            if (clase >= 1 && clase <= 12) {
                const std::int32_t t = c.Ver[0];
                if (clase == 6) {
                    if (!(t <= -50 && t >= -70)) c.Ver[0] = -50;
                } else if (clase == 8) {
                    // The test sees the vertex list as it was before the state change further
                    // down. A refusal does not stop the layer, colour and state from being
                    // applied.
                    if (cerrada(c)) c.Ver[0] = -200;
                    else
                        vlm::platform::dialogos().MsgBox("La polilínea no está cerrada", vlm::platform::msg::Information,
                                                         "Perímetro del MDT");
                } else {
                    c.Ver[0] = kClases[clase - 1].codigo;
                }
            }
        }
        c.Capa = entero(fCapa);
        // Colour 0 means by layer, so the individual colour row counts only in the second mode.
        c.col = entero(fModo) == 1 ? 0 : entero(fColor);
        const std::int32_t estado = entero(fEstado);
        if (estado != estado0) Polilínea_Abrir_Cerrar(p, estado == 1 ? -1 : 0);
        // Has to come after c.Capa is stored, since the points go to the layer the record holds at
        // this moment.
        if (fPasar > 0 && entero(fPasar) == 1) Poli_Puntos_a_su_Capa(p);
    });
}
