/*
 * Opens the polyline windows on a copy of the drawing's points and layer names, and sends what the
 * user does there back to the EnfocaPol handlers. Instala_Editor_Polilineas registers both the
 * factory in Enfoque.Crea_Pol and the two command branches. A branch only starts an order through
 * Iniciar; the window object comes from the factory, and its events are wired in the constructor,
 * before PasaDatos can show anything.
 */
#include "app/shell/cercania/ventana_pol_edit.h"

#include <QApplication>

#include <memory>

#include "app/commands/motor/despachador.h"
#include "app/commands/motor/inicio_orden.h"
#include "app/core/model/estado.h"
#include "app/shell/cercania/enfoque.h"
#include "libs/Vlm4_Pol_edit/C_Enf_Pol1.h"

namespace vlm::cercania {

namespace {

Punto_Enfocado punto_de(const vlm::pol_edit::Puntos_Pol& p, std::int32_t i) {
    Punto_Enfocado d;
    // A name outside 1..Nuput, such as 0 for no point, gives a default Punto_Enfocado, so the
    // EnfocaPol callback can pass on whatever number the window sends.
    if (i < 1 || i > p.Nuput) return d;
    const auto k = static_cast<std::size_t>(i);
    d.Nmb = p.Nombre[k];
    d.Codigo = p.Código[k];
    d.X = p.X[k];
    d.Y = p.Y[k];
    d.Z = p.Z[k];
    d.Capa = p.CapaPuntos[k];
    return d;
}

class Ventana_Pol_Edit : public Ventana_Enfoca_Pol {
public:
    Ventana_Pol_Edit() : clase_(std::make_shared<vlm::pol_edit::C_Enf_Pol1>()) {
        auto& e = clase_->eventos;
        // The handlers reach the drawing, never this object: the host
        // releases it from CancelarEnfoca while the window is still open.
        e.EnfocaPol = [](std::int32_t& Name, std::int32_t& nPtos, vlm::pol_edit::Puntos_Pol& pts, std::int32_t& PolN,
                         VArray<std::int32_t>& nVer, std::int16_t&, std::int32_t&, std::int32_t&) {
            EnfocaPol_EnfocaPol(Name, punto_de(pts, Name), PolN, nVer);
            // Read after the handler has run, so the window gets the drawing's count as the
            // handler left it.
            nPtos = Dibujo_Actual.Pt.nPtos;
        };
        e.EnfocaPuntito = [](std::int32_t& Name, std::int32_t& polM) { EnfocaPol_EnfocaPuntito(Name, polM); };
        e.Zoom = [](bool amplia, std::int32_t punto, std::int32_t polM) { EnfocaPol_Zoom(amplia, punto, polM); };
        e.CancelarEnfoca = [] { EnfocaPol_CancelarEnfoca(); };
        // The fourth argument is not passed on; the handler gets the polyline, its vertices, its
        // layer and its colour.
        e.newPolCambiala = [](std::int32_t& aPolN, VArray<std::int32_t>& aVertP, std::int16_t& acapP, std::int32_t&,
                              std::int32_t& acolpol) { EnfocaPol_newPolCambiala(aPolN, aVertP, acapP, acolpol); };
    }

    void PasaDatos(std::int16_t modo, std::int32_t polilinea, const VArray<std::int32_t>& vertices,
                   std::int16_t capa, std::int32_t color) override {
        const auto& d = Dibujo_Actual;
        vlm::pol_edit::Puntos_Pol p;
        p.Nuput = d.Pt.nPtos;
        p.X = d.Pt.X;
        p.Y = d.Pt.Y;
        p.Z = d.Pt.z;
        p.Nombre = d.Pt.Nmb;
        p.Código = d.Pt.Codigo;
        p.CapaPuntos = d.Pt.CapaP;
        p.noCapas = d.Cp.nocap;
        // ReDim takes the last index, not the size, so layers 1..nocap fit and slot 0 stays
        // unused. A negative count becomes 0.
        p.Capas.ReDim(std::max<std::int32_t>(d.Cp.nocap, 0));
        // Bounded by the layers really held as well as by nocap; a layer counted but not held
        // keeps an empty name.
        for (std::int32_t k = 1; k <= d.Cp.nocap && k < static_cast<std::int32_t>(d.Cp.Capas.size()); ++k)
            p.Capas[static_cast<std::size_t>(k)] = d.Cp.Capas[static_cast<std::size_t>(k)].Nombre;
        // Kept alive past a release from inside the window's events.
        const std::shared_ptr<vlm::pol_edit::C_Enf_Pol1> c = clase_;
        c->PasaDatos(modo, QApplication::activeWindow(), 0, p, polilinea, vertices, capa, d.Cn.NoPoli, color);
    }

private:
    std::shared_ptr<vlm::pol_edit::C_Enf_Pol1> clase_;
};

}  // namespace

void Instala_Editor_Polilineas() {
    Enfoque.Crea_Pol = [] { return std::make_unique<Ventana_Pol_Edit>(); };
    // Both branches differ only in the order name given to Iniciar: 2241 starts
    // Polilineas_Modifica and 2242 Polilineas_Enfoca, both under the "POL" group and registered
    // with Modifica::Si.
    vlm::ordenes::Registra_Rama(
        "2241",
        [] {
            std::int16_t cancelado = 0;
            Iniciar("POL", "Polilineas_Modifica", "POL", cancelado, 0, "P1", "");
        },
        vlm::ordenes::Modifica::Si);
    vlm::ordenes::Registra_Rama(
        "2242",
        [] {
            std::int16_t cancelado = 0;
            Iniciar("POL", "Polilineas_Enfoca", "POL", cancelado, 0, "P1", "");
        },
        vlm::ordenes::Modifica::Si);
}

}  // namespace vlm::cercania
