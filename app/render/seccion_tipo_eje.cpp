/*
 * Draws the dash-dot axis and the title of a section on the view, and repeats the axis on the
 * output surface while Pdf_Salida.ON is set. The zoom's MaxY and MinY are read before the guarded
 * body and written back after it, also when the body returns early for lack of a view. In between,
 * the insertion offset is set to zero for the title and then restored.
 */
#include "app/render/seccion_tipo_eje.h"

#include <string>

#include "app/core/entities/comun.h"
#include "app/core/entities/puntos.h"
#include "app/core/model/dibujos.h"
#include "app/core/model/estado.h"
#include "app/core/model/interaccion.h"
#include "app/core/servicios/vista.h"
#include "app/render/salida.h"
#include "app/render/textos_caja.h"

namespace {

constexpr std::int32_t kBlanco = 0xFFFFFF;

// Upper case of a UTF-8 name: ASCII and the Latin-1 letters (á, ñ, ü ...).
std::string mayusculas(const std::string& s) {
    std::string r = s;
    for (std::size_t i = 0; i < r.size(); ++i) {
        const auto c = static_cast<unsigned char>(r[i]);
        if (c >= 'a' && c <= 'z') {
            r[i] = static_cast<char>(c - 32);
        } else if (c == 0xC3 && i + 1 < r.size()) {
            const auto d = static_cast<unsigned char>(r[i + 1]);
            // The capitals lie 0x20 lower in the second byte: ñ is C3 B1 and becomes C3 91, Ñ. B7
            // is the division sign, and ÿ (BF) has no capital in Latin-1, so both stay.
            if (d >= 0xA0 && d <= 0xBE && d != 0xB7) r[i + 1] = static_cast<char>(d - 0x20);
            ++i;
        }
    }
    return r;
}

}  // namespace

void Secc_Tipo_eje(std::int32_t& indice) {
    auto& z = Dibujo_Actual.Zm;
    const double max_y = z.MaxY, min_y = z.MinY;
    vlm::entidades::atrapa("Secc_Tipo_eje - Error nº ", [&] {
        auto* caja = vlm::servicio_vista().draw;
        if (!caja) return;
        double X0 = 0;
        if (indice == 0) indice = Dibujos.a;
        else X0 = Insercion.X;
        // A damaged polyline up to the typical section's grade line is marked
        // for the repair of the next cancel.
        const auto& cn = Dibujo_Actual.Cn;
        for (std::int32_t p = 1; p <= cn.NoPoli && p <= cn.Cn.UBound(); ++p) {
            const auto& c = cn.Cn[static_cast<std::size_t>(p)];
            if (c.Ver.UBound() != c.nVer && Marcas_Limpieza.size() > 1) Marcas_Limpieza[1] = '1';
            if (c.Ver.UBound() >= 0 && c.Ver[0] == -500) break;
        }
        const std::int32_t color = caja->BackColor == kBlanco ? 0 : kBlanco;
        caja->DrawStyle = vlm::platform::PS_DASHDOT;
        // With MaxY at 10 the line starts at 8.5 and the title is placed at 9.2, clear of it.
        const std::int32_t x = vlm::Pantalla_X(X0), y1 = vlm::Pantalla_Y(max_y - 1.5), y2 = vlm::Pantalla_Y(min_y);
        // Three lines side by side give the thickness on the view; the output gets a single one.
        for (int dx : {0, 1, -1}) caja->Line(x + dx, y1, x + dx, y2, color);
        if (Pdf_Salida.ON) Api_Linea(x, y1, x, y2, color, 0);
        caja->DrawStyle = vlm::platform::PS_SOLID;
        const std::string nombre = vlm::entidades::en(Dibujos.D, indice).Nombre;
        // The title is placed at the axis itself: the offset is not added twice.
        const double ix = Insercion.X, iy = Insercion.Y;
        Insercion.X = Insercion.Y = 0;
        std::string fuente = "Arial";
        Texto_Pinta_XY("SECCIÓN " + mayusculas(nombre), X0, max_y - 0.8, 0.3, 0, fuente, 15, color);
        Insercion.X = ix;
        Insercion.Y = iy;
    });
    z.MaxY = max_y;
    z.MinY = min_y;
}
