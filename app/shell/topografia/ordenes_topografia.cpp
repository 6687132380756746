#include "app/shell/topografia/ordenes_topografia.h"

#include <QPixmap>

#include "app/commands/menus/abridores.h"
#include "app/commands/menus/tabla_ordenes.h"
#include "app/commands/motor/despachador.h"
#include "app/core/entities/capas.h"
#include "app/core/entities/puntos.h"
#include "app/core/model/estado.h"
#include "app/core/servicios/vista.h"
#include "common/errores.h"
#include "libs/Vlm4_Rad/c_rad1.h"
#include "libs/Vlm4_cmd/c_cmd1.h"

namespace vlm::topografia {

namespace {

void redibuja(bool extensiones) {
    auto& v = vlm::servicio_vista();
    if (extensiones && v.Zoom_Extensiones) v.Zoom_Extensiones();
    else if (v.Dibuja_Entidades) v.Dibuja_Entidades();
}

// Command 2155: the adjusted traverse becomes a closed polyline of new
// points on a new white layer "Poligonal".
void Minimos_cuadrados() {
    std::int32_t sR = 0;
    VArray<std::string> vS;
    VArray<double> xC, yC;
    double Hrot = 10;
    c_cmd1().A_Minimos_Cuadrados1(sR, vS, xC, yC, Hrot);
    if (sR < 3) return;
    auto& d = Dibujo_Actual;
    Capas_crea("Poligonal", true, 16777215, 0, true, 0, false, false);
    crea_Pol(sR);
    const std::int32_t pol = d.Cn.NoPoli;
    for (std::int32_t i = 0; i < sR; ++i) {
        std::int32_t vertice = 0;
        if (i == sR - 1 && vS[i] == vS[0]) {
            vertice = d.Cn.Cn[pol].Ver[1];
        } else {
            Punto_crea(vS[i], xC[i], yC[i], 0, "", d.Capa_Actual);
            vertice = d.Pt.nPtos;
        }
        d.Cn.Cn[pol].Ver[i + 1] = vertice;
    }
    if (d.Cn.NoPoli > 0) d.Pols.DibujaPol = 1;
    if (d.Pt.nPtos > 0) d.Pun.DibujaPtos = 1;
    redibuja(true);
}

// Command 2154: the radiation field book on the drawing's points; the
// points it computes are appended to them.
void Radiacion() {
    auto& pt = Dibujo_Actual.Pt;
    const std::int32_t antes = pt.nPtos;
    std::int16_t capa = Dibujo_Actual.Capa_Actual;
    if (capa < 1 && Dibujo_Actual.Cp.nocap >= 1) capa = 1;
    C_Rad1().radiacion(pt.nPtos, pt.Nmb, pt.X, pt.Y, pt.z, pt.Codigo, pt.Inform, pt.CapaP, capa);
    if (pt.nPtos == antes) return;
    if (antes == 0 && pt.nPtos > 0) Dibujo_Actual.Pun.DibujaPtos = 1;
    redibuja(false);
}

// Command 1861: the command table with its keys; nothing comes back.
void Comandos_T() {
    const auto n = static_cast<std::int16_t>(std::min<std::int32_t>(NEtiquetas, 32767));
    VArray<std::string> inf, tex, key;
    VArray<QPixmap> img;
    inf.ReDim(n);
    tex.ReDim(n);
    key.ReDim(n);
    img.ReDim(n);
    for (std::int32_t i = 1; i <= n && i < static_cast<std::int32_t>(Etiquetas.size()); ++i) {
        const T_Etiqueta& e = Etiquetas[static_cast<std::size_t>(i)];
        inf[i] = std::to_string(e.Numero);
        tex[i] = e.Texto;
        key[i] = e.Tecla;
        if (!e.Imagen.empty()) img[i] = QPixmap(QString::fromStdString(e.Imagen));
    }
    std::int16_t np = n;
    c_cmd1().Comandos_1(np, inf, tex, key, img);
}

}  // namespace

void Instala_Ordenes_Topografia() {
    using vlm::ordenes::Modifica;
    using vlm::ordenes::Registra_Rama;
    auto& h = vlm::ordenes::ventanas_herramientas();
    h.A_Configuracion = [] { c_cmd1().A_Configuracion(); };
    h.A_Propiedades_rapidas = [] { c_cmd1().A_Propiedades_rapidas(); };
    Registra_Rama("2154", Radiacion, Modifica::Si);
    Registra_Rama("2155", Minimos_cuadrados, Modifica::Si);
    Registra_Rama("1861", Comandos_T, Modifica::No);
}

}  // namespace vlm::topografia
