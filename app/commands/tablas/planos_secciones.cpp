#include "app/commands/tablas/planos_secciones.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "app/core/entities/capas.h"
#include "app/core/entities/puntos.h"
#include "app/core/model/almacen.h"
#include "app/core/model/arbol.h"
#include "app/core/model/dibujos.h"
#include "app/core/model/estado.h"
#include "app/core/model/interaccion.h"
#include "app/core/servicios/vista.h"
#include "common/errores.h"
#include "common/texto.h"
#include "libs/Vlm4_Sis/filas_prop.h"
#include "libs/Vlm4_prop/c_prop1.h"
#include "platform/dialogs/dialogos.h"

namespace {

constexpr std::int32_t kBlanco = 0xFFFFFF;

std::int32_t eje_actual() { return Eje_Actual == 0 ? 1 : Eje_Actual; }

void zoom() {
    if (auto& f = vlm::servicio_vista().Zoom_Extensiones) f();
}

struct Caja {
    double x0 = std::numeric_limits<double>::infinity(), x1 = -x0, y0 = x0, y1 = -x0;
    void pon(double x, double y) {
        if (!std::isfinite(x) || !std::isfinite(y)) return;
        x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
    }
    double ancho() const { return x1 >= x0 ? x1 - x0 : 0; }
    double alto() const { return y1 >= y0 ? y1 - y0 : 0; }
};

// A section's extents from its points and texts, read in the store: no
// section is loaded, so nothing of the drawings changes while measuring.
Caja extension(const u_Velmora1& r) {
    Caja c;
    const Entidades_Ref e = r.Entidades();
    const auto& P = e.Pt;
    for (std::int32_t i = 1; i <= P.nPtos && i <= P.X.UBound() && i <= P.Y.UBound(); ++i)
        c.pon(P.X[static_cast<std::size_t>(i)], P.Y[static_cast<std::size_t>(i)]);
    const auto& T = e.TeX;
    for (std::int32_t i = 1; i <= T.NoTex && i <= T.TeX.UBound(); ++i)
        c.pon(T.TeX[static_cast<std::size_t>(i)].X1, T.TeX[static_cast<std::size_t>(i)].Y1);
    return c;
}

}  // namespace

void Propiedades_Planos(std::int32_t& cuenta, double& ancho, double& alto, double& filas, double& deformacion,
                        std::int16_t tipicas) {
    vlm::Atrapa("Propiedades_Planos   - Error nº ", [&] {
        c_Prop1 p;
        p.Caption = tipicas ? std::string("Planos Secciones Tipo:")
                            : "Planos Transversales - Eje " + std::to_string(eje_actual()) + ":";
        p.Add(p6_EnteroP, tipicas ? "Nº Secciones Tipo" : "Nº Transversales", static_cast<double>(cuenta));
        const std::int32_t f2 = p.Add(p7_ValorDc, "Ancho celda", ancho);
        const std::int32_t f3 = p.Add(p7_ValorDc, "Alto  celda", alto);
        const std::int32_t f4 = p.Add(p6_EnteroP, "Filas", filas);
        const std::int32_t f5 = p.Add(p7_ValorDc, "Deformación vertical", deformacion);
        p.Show();
        if (p.A_Anular || !p.Cambios) {
            cuenta = 0;
            return;
        }
        auto lee = [&](std::int32_t f) { return S_Val(vlm::texto_de_variante(p.PropertyGet(f))); };
        ancho = lee(f2);
        alto = lee(f3);
        filas = lee(f4);
        deformacion = lee(f5);
    }, &vlm::informe_errores);
}

void Planos(std::int16_t automatico, std::int16_t tipicas) {
    vlm::Atrapa("Planos - Error nº ", [&] {
        const std::string K = tipicas ? "SECCION" : "PERFIL";
        Haz_Dibujo_Actual();
        const std::int32_t eje = eje_actual();
        std::vector<std::int32_t> tomadas;
        double maxW = 0, maxH = 0;
        for (std::int32_t b = 1; b <= Dibujos.N && b <= Dibujos.D.UBound(); ++b) {
            const u_Velmora1& r = Dibujos.D[static_cast<std::size_t>(b)];
            const std::int32_t puntos = r.Entidades().Pt.nPtos;
            const bool toma = tipicas ? r.CLASE == "SECCION" && puntos > 3
                                      : r.CLASE == "PERFIL" && (r.Cb.CLASE == 0 ? 1 : r.Cb.CLASE) == eje && puntos > 1;
            if (!toma) continue;
            tomadas.push_back(b);
            const Caja c = extension(r);
            maxW = std::max(maxW, c.ancho());
            maxH = std::max(maxH, c.alto());
        }
        if (!automatico) maxH *= 1.4;
        auto& dlg = vlm::platform::dialogos();
        if (tomadas.empty()) {
            if (tipicas)
                dlg.MsgBox("No hay Secciones Tipo", vlm::platform::msg::Exclamation, "Crear Planos de Secciones Tipo");
            else
                dlg.MsgBox("No hay Perfiles Transversales", vlm::platform::msg::Exclamation, "Crear Planos de transversales");
            return;
        }
        auto cuenta = static_cast<std::int32_t>(tomadas.size());
        double ancho = maxW * 1.3, alto = maxH * 1.3;
        if (tipicas) ancho *= 1.2, alto *= 1.5;
        // The most rows whose column stays within three quarters of the grid's width.
        std::int32_t c = 1;
        while (!(0.75 * (static_cast<double>(cuenta) / c) * ancho < c * alto) && c <= cuenta) ++c;
        double filas = std::clamp<double>(c - 1, 1, cuenta);
        if (!automatico) {
            double deformacion = 0;
            Propiedades_Planos(cuenta, ancho, alto, filas, deformacion, tipicas);
            if (cuenta == 0) return;
        }
        M_crea_Plano();
        Capas_crea(tipicas ? "Secciones Tipo" : "Transversales", true, kBlanco, 0, false, 0, false, false);
        const std::int32_t capa = Dibujo_Actual.Cp.nocap;
        Dibujos.D[static_cast<std::size_t>(Dibujos.a)].Nombre =
            tipicas ? std::string("Secciones Tipo") : "Transversales Eje " + std::to_string(eje);
        const auto por_columna = static_cast<std::int32_t>(std::floor(filas));
        double x = 0, y = 0;
        std::int32_t fila = 0;
        for (std::size_t i = 0; i < tomadas.size(); ++i) {
            if (++fila > por_columna) fila = 1, x += ancho, y = 0;
            y -= alto;
            Ptos_crea_uno_NXYZC("P" + std::to_string(i + 1), x, y, 0,
                                "**" + Dibujos.D[static_cast<std::size_t>(tomadas[i])].Nombre, capa);
        }
        // The cells' points stay hidden; their sections show as blocks.
        Dibujo_Actual.Mostrar_Bloques = 1;
        Dibujo_Actual.Pun.DibujaPtos = 1;
        zoom();
        Dibujo_Actual.Pun.DibujaPtos = 0;
        Arbol_de_Trabajo();
        if (!automatico) zoom();
    }, &vlm::informe_errores);
}
