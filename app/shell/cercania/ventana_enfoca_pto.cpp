/*
 * Hands the drawing's points to a c_Enfoca1 window and routes the window's events back to the
 * focusing handlers. Instala_Buscador_Puntos leaves a factory in Enfoque.Crea_Pto; the object it
 * makes wires its callbacks in the constructor, so they are in place before PasaDatos1 fills a
 * Puntos_Enfoca and passes it on. The callbacks capture nothing and act through free functions.
 */
#include "app/shell/cercania/ventana_enfoca_pto.h"

#include <QApplication>

#include <algorithm>
#include <memory>

#include "app/core/model/estado.h"
#include "app/shell/cercania/enfoque.h"
#include "libs/Vlm4_Enfocar/c_enfoca1.h"

namespace vlm::cercania {

namespace {

Punto_Enfocado punto_de(const vlm::enfocar::Puntos_Enfoca& p, std::int32_t i) {
    Punto_Enfocado d;
    // Slot 0 is no point: with Nuput 3 the indexes 1 to 3 are read, and 0 or 4 gives a default
    // Punto_Enfocado instead of a read past the arrays.
    if (i < 1 || i > p.Nuput) return d;
    const auto k = static_cast<std::size_t>(i);
    d.Nmb = p.Nombre[k];
    d.Codigo = p.Codigo[k];
    d.X = p.X[k];
    d.Y = p.Y[k];
    d.Z = p.Z[k];
    d.Capa = p.CapaPuntos[k];
    return d;
}

class Ventana_Buscador_Puntos : public Ventana_Enfoca_Pto {
public:
    Ventana_Buscador_Puntos() : clase_(std::make_shared<c_Enfoca1>()) {
        // The handlers reach the drawing, never this object: the host
        // releases it from CancelarEnfoca while the window is still open.
        clase_->EnfocaPunto = [](std::int32_t& Name, std::int32_t& nPtos, vlm::enfocar::Puntos_Enfoca& d) {
            std::int32_t n = 0;
            EnfocaPto_EnfocaPunto(Name, punto_de(d, Name), n);
            (void)nPtos;  // the window keeps its own count of its copies
        };
        clase_->EnfocaPuntito = [](std::int32_t& Name) { EnfocaPto_EnfocaPuntito(Name); };
        clase_->Zoom = [](bool amplia, std::int32_t punto) { EnfocaPto_Zoom(amplia, punto); };
        clase_->CancelarEnfoca = [] { EnfocaPto_CancelarEnfoca(); };
    }

    void PasaDatos1(std::int32_t primero) override {
        const auto& d = Dibujo_Actual;
        vlm::enfocar::Puntos_Enfoca p;
        p.Nuput = d.Pt.nPtos;
        // One slot more than the count, as points are numbered from 1: 5 points take 6 slots. A
        // negative count is taken as 0, and the copy loop then does not run.
        const auto n = static_cast<std::size_t>(std::max<std::int32_t>(p.Nuput, 0)) + 1;
        p.X.resize(n);
        p.Y.resize(n);
        p.Z.resize(n);
        p.Nombre.resize(n);
        p.Codigo.resize(n);
        p.CapaPuntos.resize(n);
        for (std::int32_t i = 1; i <= p.Nuput; ++i) {
            const Punto_Enfocado q = Punto_Lee(i);  // true coordinates in the 3D view too
            const auto k = static_cast<std::size_t>(i);
            p.X[k] = q.X;
            p.Y[k] = q.Y;
            p.Z[k] = q.Z;
            p.Nombre[k] = q.Nmb;
            p.Codigo[k] = q.Codigo;
            p.CapaPuntos[k] = q.Capa;
        }
        p.noCapas = d.Cp.nocap;
        p.Capas.assign(static_cast<std::size_t>(std::max<std::int32_t>(d.Cp.nocap, 0)) + 1, std::string());
        // The second bound stops at the layers really held: with nocap 4 and a Capas of size 3,
        // names 1 and 2 are copied and 3 and 4 stay empty.
        for (std::int32_t k = 1; k <= d.Cp.nocap && k < static_cast<std::int32_t>(d.Cp.Capas.size()); ++k)
            p.Capas[static_cast<std::size_t>(k)] = d.Cp.Capas[static_cast<std::size_t>(k)].Nombre;
        // Kept alive past a release from inside the window's events.
        const std::shared_ptr<c_Enfoca1> c = clase_;
        c->PasaDatos1(QApplication::activeWindow(), primero, p);
    }

private:
    std::shared_ptr<c_Enfoca1> clase_;
};

}  // namespace

void Instala_Buscador_Puntos() {
    Enfoque.Crea_Pto = [] { return std::make_unique<Ventana_Buscador_Puntos>(); };
}

}  // namespace vlm::cercania
