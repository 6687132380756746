/*
 * Connects the terrain model's painters to the service hooks through which the rest of the program
 * calls them. The lambdas capture nothing and look up the view's surface, the drawing and the
 * palette when called, so installing them paints nothing and a later change of surface or drawing
 * is followed. Most only forward; filling one triangle, capturing coloured faces and colouring a
 * height do their work here.
 */
#include "app/render/terreno_vista.h"
#include "app/render/servicios_render.h"
#include "app/render/colores_triangulos.h"
#include "app/render/paleta.h"

#include "app/core/entities/puntos.h"
#include "app/core/model/interaccion.h"
#include "app/core/servicios/entidades.h"
#include "app/core/servicios/vista.h"
#include "app/render/caras_color.h"
#include "app/render/colores_cota.h"
#include "app/render/estado_planta.h"
#include "app/render/geometria_vista.h"
#include "app/render/triangulos.h"
#include "app/render/vista_3d.h"
#include "app/render/vista_planta.h"
#include "app/render/vista_previa.h"

namespace gdi = vlm::platform;

namespace vlm::render {

void Instala_Terreno_Vista() {
    // The full redraw's colour bands take the real palettes and shading.
    auto& sr = servicios_render();
    sr.Paleta_Tierras = [] { Paleta_Tierras(); };
    sr.Paleta_Colores_Crea = [] { Paleta_Colores_Crea(); };
    sr.MDT_Tri_Color_Sombra = [](std::int32_t t, std::int32_t color, std::int32_t factor) {
        return MDT_Tri_Color_Sombra(t, color, factor);
    };
    // The model's height range, from its triangles' vertices.
    servicio_entidades().MaxMin_MDT = [] { vlm::MaxMin_MDT_Basico(); };
    auto& sv = servicio_vista();
    // A null surface means the view's; with neither, nothing is painted. The count in n is
    // dropped, as the hook has no way to return it.
    sv.Dibuja_Triangulos = [](gdi::Superficie* caja, std::int16_t modo) {
        if (!caja) caja = servicio_vista().draw;
        std::int32_t n = 0;
        if (caja) Dibuja_Triangulos(*caja, n, modo);
    };
    sv.MDT_Sombreado_Pon = [](bool on) { Triangulos_Vista.MDT_Sombreado = on; };
    sv.MDT_Tri_Rellena = [](std::int32_t t, std::int32_t color, double factor) {
        auto* caja = servicio_vista().draw;
        const auto& T = Dibujo_Actual.Tr;
        const auto& P = Dibujo_Actual.Pt;
        // NoTri is itself a valid index, hence the test with > and not >=.
        if (!caja || t < 0 || t > T.NoTri || t > T.V1.UBound() || t > T.V2.UBound() || t > T.V3.UBound()) return;
        const std::int32_t v[3] = {T.V1[std::size_t(t)], T.V2[std::size_t(t)], T.V3[std::size_t(t)]};
        gdi::POINTAPI q[3];
        for (int i = 0; i < 3; ++i) {
            // One vertex number out of range drops the whole triangle before anything is painted.
            if (v[i] < 1 || v[i] > P.X.UBound() || v[i] > P.Y.UBound()) return;
            q[i] = {vlm::Pantalla_X(P.X[std::size_t(v[i])]), vlm::Pantalla_Y(P.Y[std::size_t(v[i])])};
        }
        std::int32_t c = color;
        const std::int32_t sombra = MDT_Tri_Color_Sombra(t, c, factor);
        Triangulo_Relleno_Basico(*caja, q[0], q[1], q[2], sombra, gdi::WINDING, 0);
    };
    sv.Dibuja_Triangulos_Lineas = [](gdi::Superficie* caja, std::int16_t modo) {
        if (!caja) caja = servicio_vista().draw;
        if (caja) Dibuja_Triangulos_Lineas(*caja, modo);
    };
    sv.En3D_Saca_val = [] { En3D_Saca_val(); };
    sv.Caras_Color_Captura = [] {
        // Emptied first, so faces of an earlier capture do not mix with these.
        Caras.Vacia();
        Estado_Planta.Captura_Caras = true;
        // The faces are gathered by a full redraw of the entities with the capture flag up; with
        // no such hook the result is empty.
        if (auto& f = servicio_vista().Dibuja_Entidades) f();
        Estado_Planta.Captura_Caras = false;
        std::vector<Cara_Color> r;
        r.reserve(static_cast<std::size_t>(Caras.Caras_N()));
        // Faces are numbered from 1, unlike the vector they are copied into.
        for (std::int32_t i = 1; i <= Caras.Caras_N(); ++i) {
            Cara_Color c;
            for (int k = 0; k < 4; ++k) c.X[k] = Caras[i].X[k], c.Y[k] = Caras[i].Y[k], c.Z[k] = Caras[i].Z[k];
            c.Color = Caras[i].Color;
            r.push_back(c);
        }
        return r;
    };
    sv.Color_Cota = [](double z) {
        // Local copies, so working out the range leaves the limits stored with the drawing alone.
        // The maximum goes before the minimum in both calls below.
        double zmax = Dibujo_Actual.Zm.MaxZ, zmin = Dibujo_Actual.Zm.MinZ;
        Rango_Alturas_MDT(zmax, zmin);
        // The palette is built on first need, before the height is turned into a colour.
        if (Paleta_Actual.N == 0) Paleta_Construye(false);
        return Color_Cota_en_Rango(z, zmax, zmin);
    };
    sv.Vista_Previa_Borra = [] { Vista_Previa_Borra(); };
}

}  // namespace vlm::render
