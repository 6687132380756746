/*
 * Measures the cut and the fill between the two terrain lines of each section drawing of the
 * active axis, draws them into the section and turns the list of areas into a volume listing.
 * Volumen_2MDT walks the store, makes each matching section the current drawing and hands it to
 * Superf_dos_Pol0, which reads and adds entities through the shared Dibujo_Actual; a section must
 * therefore be loaded before it is measured. The areas go two ways: into the section's header and
 * into the list from which the volumes are computed once the walk is over.
 */
#include "app/commands/dos_mdt/volumen_2mdt.h"

#include <algorithm>
#include <string>
#include <vector>

#include "app/roads/secciones/areas_seccion.h"
#include "app/commands/dos_mdt/listado_volumen.h"
#include "app/core/entities/capas.h"
#include "app/core/entities/polilineas_registros.h"
#include "app/core/entities/puntos.h"
#include "app/core/entities/textos.h"
#include "app/core/model/almacen.h"
#include "app/core/model/dibujos.h"
#include "app/core/model/estado.h"
#include "app/core/model/interaccion.h"
#include "app/core/model/limpieza.h"
#include "app/core/entities/punto_en_poligono.h"
#include "app/core/servicios/vista.h"
#include "app/render/progreso_vista.h"
#include "app/services/proceso.h"
#include "common/errores.h"
#include "common/registro.h"
#include "common/texto.h"

namespace {

using vlm::secciones::Linea_Seccion;

constexpr const char* kTituloVolumen = "Calculando volumen perfiles transversales";

// Vertices are read from slot 1 on, since slot 0 of Ver is not a vertex. A polyline index out of
// range gives an empty line, and a vertex pointing at no existing point is left out, so the result
// may be shorter than nVer.
Linea_Seccion linea_de(std::int32_t p) {
    Linea_Seccion l;
    const auto& d = Dibujo_Actual;
    if (p < 1 || p > d.Cn.NoPoli || p > d.Cn.Cn.UBound()) return l;
    const udt_Conexion& c = d.Cn.Cn[static_cast<std::size_t>(p)];
    for (std::int32_t v = 1; v <= c.nVer && v <= c.Ver.UBound(); ++v) {
        const std::int32_t k = c.Ver[static_cast<std::size_t>(v)];
        if (k >= 1 && k <= d.Pt.nPtos && k <= d.Pt.X.UBound() && k <= d.Pt.Y.UBound())
            l.push_back({d.Pt.X[static_cast<std::size_t>(k)], d.Pt.Y[static_cast<std::size_t>(k)]});
    }
    return l;
}

// Only a value above zero counts as a stored colour, so a setting of 0 gives the default as well.
std::int32_t color_ajuste(const char* clave, std::int32_t por_defecto) {
    const std::string t = R_Lee_un_dato_en_Win("Velmora", "Transv. Terreno", clave, por_defecto);
    const double v = S_Val(t);
    return v > 0 ? static_cast<std::int32_t>(v) : por_defecto;
}

// The layer of that name, made when the drawing has none; its index.
std::int32_t capa_de(const std::string& nombre, std::int32_t color) {
    Capas_crea(nombre, true, color, 0, false, 0, true, false);
    return Capa_Indice(nombre);
}

// A closed outline through construction points of the layer.
void recinto(const Linea_Seccion& r, std::int32_t capa) {
    if (r.size() < 3) return;
    auto& d = Dibujo_Actual;
    // The new points must take consecutive indexes, because the polyline is numbered from the
    // first one. With 40 points in the drawing and 4 corners they are 41 to 44, and the outline is
    // 41, 42, 43, 44, 41: n + 1 vertices, the last one closing it.
    const std::int32_t primero = d.Pt.nPtos + 1;
    for (const auto& p : r) Ptos_crea_uno_NXYZC("", p.x, p.y, 0, "/", capa);
    const auto n = static_cast<std::int32_t>(r.size());
    // The numbering below holds only if every call added exactly one point; otherwise no polyline
    // is made.
    if (d.Pt.nPtos != primero + n - 1) return;
    Poli_crea(n + 1, capa);
    udt_Conexion& c = d.Cn.Cn[static_cast<std::size_t>(d.Cn.NoPoli)];
    for (std::int32_t v = 1; v <= n; ++v) c.Ver[static_cast<std::size_t>(v)] = primero + v - 1;
    c.Ver[static_cast<std::size_t>(n + 1)] = primero;
}

void redibuja() {
    if (auto& f = vlm::servicio_vista().Dibuja_Entidades) f();
}

}  // namespace

// Both areas are handed back before anything is drawn, so the caller has them even when the labels
// are skipped.
void Superf_dos_Pol0(std::int32_t p1, std::int32_t p2, double alto, double& desmonte, double& terraplen) {
    desmonte = terraplen = 0;
    // Written as a negation so that zero, a negative height and a NaN all end as 2.
    if (!(alto > 0)) alto = 2;
    const Linea_Seccion li = linea_de(p1), lf = linea_de(p2);
    const auto a = vlm::secciones::Areas_Entre_Lineas(li, lf);
    desmonte = a.desmonte;
    terraplen = a.terraplen;
    const std::int32_t cd = capa_de("Desmonte", color_ajuste("Color Desmonte", 255));
    const std::int32_t ct = capa_de("Terraplen", color_ajuste("Color Terraplen", 16711680));
    for (const auto& r : a.recintos_desmonte) recinto(r, cd);
    for (const auto& r : a.recintos_terraplen) recinto(r, ct);
    // The labels under the section, below its lowest point on a layer that
    // is on, at the X and the height of the sheet's second text (the datum
    // label), on layer 4.
    auto& d = Dibujo_Actual;
    if (d.TeX.NoTex < 2 || d.TeX.TeX.UBound() < 2) return;
    const double x = d.TeX.TeX[2].X1, h = d.TeX.TeX[2].Alto > 0 ? d.TeX.TeX[2].Alto : alto;
    // The flag marks the first point found: starting from 0 alone, a section lying between 600 and
    // 620 would keep 0 as its lowest height.
    double abajo = 0;
    bool hay = false;
    for (std::int32_t i = 1; i <= d.Pt.nPtos && i <= d.Pt.Y.UBound() && i <= d.Pt.CapaP.UBound(); ++i) {
        const std::int32_t c = d.Pt.CapaP[static_cast<std::size_t>(i)];
        if (c < 0 || c > d.Cp.Capas.UBound() || d.Cp.Capas[static_cast<std::size_t>(c)].activa == VFalse) continue;
        const double y = d.Pt.Y[static_cast<std::size_t>(i)];
        if (!hay || y < abajo) abajo = y, hay = true;
    }
    d.Capa_Actual = 4;
    // With the lowest point at 100 and a label height of 2, the cut stands at 94 and the fill at
    // 91.
    Crea_Texto("Des= " + S_FM0(desmonte, 2, 6) + " m2", x, abajo - 3 * h, 0, h, "", 0, 0);
    Crea_Texto("Terr= " + S_FM0(terraplen, 2, 6) + " m2", x, abajo - 4.5 * h, 0, h, "", 0, 0);
}

// Runs inside Atrapa, so an error anywhere in the walk is reported through informe_errores under
// this title.
void Volumen_2MDT(std::int32_t primero, double h_planta) {
    vlm::Atrapa("Volumen_2MDT- Error nº ", [&] {
        auto& S = Dibujos;
        const std::int32_t recordado = S.a;
        Velmora_Haz();
        Inicia(kTituloVolumen, false);
        const std::int32_t N = S.N;
        // At least 1, because the loop divides by it.
        const std::int32_t paso = std::max<std::int32_t>(vlm::render::Progreso_Barra(N, 100), 1);
        const std::int32_t eje = Eje_Actual < 1 ? 1 : Eje_Actual;
        std::vector<vlm::dos_mdt::Seccion_Medida> medidas;
        // The sections of this run follow primero: with primero 12 and 20 drawings, 13 to 20 are
        // looked at. A negative value starts at 1.
        for (std::int32_t i = std::max(primero, 0) + 1; i <= N; ++i) {
            if (i % paso == 0) {
                vlm::render::Progreso_Valor(i / paso);
                vlm::render::Atiende_Eventos();
                // Stopping leaves the whole lambda: no listing is made, while the sections already
                // measured keep their marks and header values.
                if (Pregunta_Abortar(kTituloVolumen, i, N, true)) return;
            }
            const u_Velmora1& r = S.D[static_cast<std::size_t>(i)];
            if (r.CLASE != "PERFIL" || r.Cb.CLASE != eje) continue;
            vlm::Haz_y_Lee(i);
            double desmonte = 0, terraplen = 0;
            // Polylines 1 and 2 must be the initial and the final terrain, in that order; swapping
            // them would exchange cut and fill.
            Superf_dos_Pol0(1, 2, 1.5 * h_planta, desmonte, terraplen);
            Limpia_Textos();
            Dibujo_Actual.Pun.posNum = 1;
            Velmora_Haz();
            // Taken again by index, as r was bound before the calls above worked on the store.
            u_Velmora1& g = S.D[static_cast<std::size_t>(i)];
            medidas.push_back({g.Nombre, g.Cb.Pk, desmonte, terraplen});
            if (auto& f = vlm::servicio_vista().Zoom_Extensiones) f();
            vlm::render::Atiende_Eventos();
            g.Cb.Otro = "CUVICADO";
            // The header gets the areas after a trip through S_FM0's text, while medidas keeps
            // them as measured for the volumes.
            g.Cb.Desmonte = S_Val(S_FM0(desmonte, 3));
            g.Cb.Terraplen = S_Val(S_FM0(terraplen, 3));
        }
        const auto listado = vlm::dos_mdt::Volumen_Entre_Secciones(medidas);
        // Must come before the return to the starting drawing, while S.a still stands for the one
        // the walk ended on.
        if (S.a >= 0 && S.a <= S.D.UBound()) S.D[static_cast<std::size_t>(S.a)].Cb.Otro = listado.texto;
        if (recordado >= 1 && recordado <= S.N && recordado != S.a) vlm::Haz_y_Lee(recordado);
        redibuja();
        vlm::render::Atiende_Eventos();
        M_crea_Otro(listado.texto, "");
    }, &vlm::informe_errores);
}
