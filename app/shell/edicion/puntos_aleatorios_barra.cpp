/*
 * Connects a toolbar to the current drawing through callbacks. Puntos_aleatorios creates the
 * toolbar and hooks it up; each generated set then comes back to replace the points of
 * Dibujo_Actual, and each chosen option runs the model, the contours or both on them. A non-null
 * PtosAlea stands for "shown", from creation until the event loop turns after the unload callback.
 * A new set drops the model and contours, so they have to be run again after it.
 */
#include "app/shell/edicion/puntos_aleatorios_barra.h"

#include <QApplication>
#include <QTimer>

#include <memory>

#include "app/core/entities/puntos.h"
#include "app/core/model/borra.h"
#include "app/core/model/capas.h"
#include "app/core/model/estado.h"
#include "app/core/servicios/vista.h"
#include "app/render/vista_planta.h"
#include "app/shell/vista/vista_zoom.h"
#include "app/terrain/curvado.h"
#include "app/terrain/mdt.h"
#include "libs/Vlm4_Barras/c_ptosaleat1.h"
#include "platform/dialogs/dialogos.h"

namespace {

namespace msg = vlm::platform::msg;

// The toolbar while it is shown; the two first-use flags for the main
// window's life.
std::unique_ptr<c_PtosAleat1> PtosAlea;
bool mdt_pedido = false, curvado_pedido = false;

}  // namespace

void PtosAlea_GeneraPtosAleat1(std::int32_t nPtos, const std::vector<double>& X, const std::vector<double>& Y,
                               const std::vector<double>& Z, const std::vector<std::int16_t>& Cp) {
    auto& D = Dibujo_Actual;
    // Triangles and polyline vertices refer to points by number, so any left over would join the
    // new points at random.
    Borra_Curvado();
    Borra_MDT();
    D.TeX.TeX.ReDim(0);
    D.TeX.NoTex = 0;
    D.Cn.Cn.ReDim(0);
    D.Cn.NoPoli = 0;
    Sel_Anula();
    D.Pun.DibujaPtos = 1;
    D.Pun.EstiloColor = 4;
    Puntos_Arrays_Tamaño(nPtos);
    auto& P = D.Pt;
    for (std::int32_t i = 0; i <= nPtos; ++i) {
        P.Nmb[i].clear();
        P.Codigo[i].clear();
        P.Inform[i].clear();
        // Slot 0 and points beyond the end of a coordinate list become zeros. With nPtos = 3 and
        // an X of size 3 (indices 0 to 2), point 3 gets 0, 0, 0 and layer 0. A short Cp costs only
        // the layer.
        const bool hay = i >= 1 && std::size_t(i) < X.size() && std::size_t(i) < Y.size() && std::size_t(i) < Z.size();
        P.X[i] = hay ? X[std::size_t(i)] : 0;
        P.Y[i] = hay ? Y[std::size_t(i)] : 0;
        P.z[i] = hay ? Z[std::size_t(i)] : 0;
        P.CapaP[i] = hay && std::size_t(i) < Cp.size() ? Cp[std::size_t(i)] : 0;
    }
    P.nPtos = nPtos;
    bool b = false;
    CAPAS_ACTUALIZA(b);
    vlm::render::MaximosyMinimos(false, false, false);
    // The view fitted and redrawn, so each new set shows at once.
    Zoom_dibuja(2, false);
}

void PtosAlea_OpcionElegida(const std::string& Name) {
    auto& T = Dibujo_Actual.Tri;
    const auto contorno = T.Contorno;
    if (Name == "Mdt") {
        MDT_Elige_Metodo(!mdt_pedido, true);
        T.DibujarTrianulos = 1;
        mdt_pedido = true;
    } else if (Name == "Curv") {
        Calcula_curvado(!curvado_pedido);
        curvado_pedido = true;
    } else if (Name == "Todo") {
        MDT_Elige_Metodo(!mdt_pedido, false);
        // Puts back the value read before the model run, so a change made by that run does not
        // reach the contours.
        T.Contorno = contorno;
        QApplication::processEvents();
        Calcula_curvado(!curvado_pedido);
        mdt_pedido = curvado_pedido = true;
    }
}

void Puntos_aleatorios() {
    auto& D = Dibujo_Actual;
    if (PtosAlea) {
        PtosAlea->CargaBarraDibujo(QApplication::activeWindow());  // shown: this closes it
        return;
    }
    if (D.Pt.nPtos > 0 || D.TeX.NoTex > 0) {
        // Cancelling leaves the drawing untouched, and accepting clears nothing yet: the data go
        // when the first set arrives.
        if (vlm::platform::dialogos().MsgBox("Se perderán todos los datos ¿quieres seguir?", msg::OKCancel,
                                             "Puntos aletorios:") != vlm::platform::resp::OK)
            return;
        if (auto& f = vlm::servicio_vista().Dibuja_Entidades) f();
    }
    PtosAlea = std::make_unique<c_PtosAleat1>();
    PtosAlea->GeneraPtosAleat1 = [](std::int32_t& n, std::vector<double>& x, std::vector<double>& y,
                                    std::vector<double>& z, std::vector<std::int16_t>& cp) {
        PtosAlea_GeneraPtosAleat1(n, x, y, z, cp);
    };
    PtosAlea->OpcionElegida = [](std::string& n) { PtosAlea_OpcionElegida(n); };
    // Released once the toolbar's own event is over.
    PtosAlea->BarraDescargada1 = [] { QTimer::singleShot(0, [] { PtosAlea.reset(); }); };
    PtosAlea->CargaBarraDibujo(QApplication::activeWindow());
}
