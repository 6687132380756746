#include "app/render/redibujo_planta.h"
#include "app/render/vista_3d_orden.h"

#include <algorithm>
#include <chrono>
#include <string>

#include "app/core/entities/alargar.h"
#include "app/core/model/bloques.h"
#include "app/core/model/capas.h"
#include "app/core/model/estado.h"
#include "app/core/model/foto_mundo.h"
#include "app/core/model/interaccion.h"
#include "app/core/servicios/proceso.h"
#include "app/core/servicios/seleccion.h"
#include "app/core/servicios/ventana.h"
#include "app/core/servicios/vista.h"
#include "app/core/util/ayudas.h"
#include "app/core/util/error_informe.h"
#include "common/errores.h"
#include "app/render/curvado_color.h"
#include "app/render/curvado_rapido.h"
#include "app/render/curvado_suavizado.h"
#include "app/render/estado_planta.h"
#include "app/render/polilineas.h"
#include "app/render/servicios_render.h"
#include "app/render/teselas_planta.h"
#include "app/render/escalas_vista.h"
#include "app/render/vista_3d_control.h"
#include "app/render/vista_3d.h"
#include "app/render/vista_planta.h"

namespace gdi = vlm::platform;

namespace vlm::render {

std::int32_t Color_control_por_capa(const gdi::Superficie& caja) {
    return vlm::Atrapa(
        "Color_control_por_capa - Error nº ", std::int32_t{0},
        [&] {
            const auto& C = Dibujo_Actual.Cp;
            const std::int32_t n = std::min(C.nocap, C.Capas.UBound());
            std::int32_t iguales = 0;
            for (std::int32_t i = 1; i <= n; ++i)
                if (C.Capas[static_cast<std::size_t>(i)].Color == caja.BackColor) ++iguales;
            return iguales;
        },
        vlm::Informe_Central);
}

namespace {

void pinta(const Servicio_Vista::Pintor& p, gdi::Superficie& caja, std::int16_t modo) {
    if (p) p(&caja, modo);
}

std::string nombre_actual() {
    const auto a = Dibujos.a;
    if (a < 0 || a > Dibujos.D.UBound()) return {};
    return Dibujos.D[static_cast<std::size_t>(a)].Nombre;
}

void redibuja(gdi::Superficie& caja, bool NoBorrar) {
    auto& D = Dibujo_Actual;
    auto& E = Estado_Planta;
    auto& sv = servicio_vista();
    auto& sr = servicios_render();
    if (E.Redibujo_Suspendido) return;
    if (auto& f = servicio_seleccion().MOSTRAR_PROPIEDADES) f();
    if (D.Zm.Def_Vert == 0) D.Zm.Def_Vert = 1;
    if (sr.FRA_Pdef) sr.FRA_Pdef();
    Color_control_por_capa(caja);
    if (!NoBorrar) caja.Cls();
    caja.DrawMode = gdi::vbCopyPen;
    caja.DrawWidth = 1;
    E.Cuentas_Vistas[0] = D.Pt.nPtos, E.Cuentas_Vistas[1] = D.Cn.NoPoli;
    E.Cuentas_Vistas[2] = D.Tr.NoTri, E.Cuentas_Vistas[3] = D.TeX.NoTex;
    // A zero-size area draws nothing and reports nothing.
    if (caja.ScaleWidth() <= 0 || caja.ScaleHeight() <= 0) return;
    if (D.Zm.EE == 0) {
        // The fit of the zoom to extents, without the redraw it would start.
        Zoom_Calcula(2, true);
        Zoom_Calcula(2, true);
        if (D.Zm.EE == 0) return;
    }
    caja.AutoRedraw = true;
    // The photo lies under everything, also in a drawing with no entities;
    // the polylines over it take the photo's widening.
    Foto_Visible = T_Foto.Visible && !Vista_3D.ON;
    if (Foto_Visible) pinta(sv.Foto_Pinta, caja, 0);
    // The reference grid lies over the photo and under every entity.
    if (sv.Reja_Dibuja) sv.Reja_Dibuja(caja);
    // A new redraw: an abort asked during the last one is spent.
    E.Dibujo_Abortar = false;
    Escalas_Antes_Redibujo();
    if ((D.Pt.nPtos < 1 && D.TeX.NoTex == 0) || !es_cierto(D.Zm.PasaMaxMin)) {
        if (auto& f = servicio_proceso().Cursor_Ocupado) f(false);
        Dibuja_Origen(caja);
        Escalas_Tras_Redibujo();
        return;
    }
    const auto& T = D.Tri;
    if (D.Pun.DibujaPtos == 1) pinta(sv.Dibuja_Puntos_1, caja, 0);
    if (T.DibujarCurvado == 1) {
        if (T.Contorno > 0 && D.Tr.NoTri >= 0)
            vlm::Atrapa("Dibuja_Curvado_Color - Error nº ", [&] { pinta(sv.Dibujo_Curvado_Color1, caja, 0); },
                        vlm::Informe_Central);
        // The stored contour lines are plan lines: in 3D the fast ones,
        // drawn from the projected triangles, stand in for them.
        if (T.EstiloCurvas == 1 || (Vista_3D.ON && T.EstiloCurvas == 2)) pinta(sv.Dibuja_Curvado_Rapido, caja, 0);
        else if (T.EstiloCurvas == 2) Dibuja_Curvado_Suavizado(caja);
    }
    if (D.Pols.DibujaPol == 1) pinta(sv.Dibuja_Polilinea1, caja, 0);
    // Filled triangles and colour bands are never both drawn.
    if (T.DibujarTrianulos == 1 && (T.Contorno == 0 || T.DibujarCurvado != 1)) pinta(sv.Dibuja_Triangulos, caja, 0);
    if (T.DibujarTrianulos == 1 && T.ContornoCol == 1) pinta(sv.Dibuja_Triangulos_Lineas, caja, 0);
    if (T.DibujaCentroT == 1) pinta(sv.Dibuja_Flechas_Pendiente, caja, 0);
    // Texts are not drawn in 3D; their switch stays as the user set it.
    if (D.Pun.posNum == 1 && !Vista_3D.ON && sr.Dibuja_Textos) sr.Dibuja_Textos();
    if (E.Panel_Obra_On && nombre_actual() != "Plataforma_Aislada") {
        std::int32_t i = 0;
        if (Poli_Tipo_Hay(-4001, i) && sr.Dibuja_Dibujo_Superpuesto) sr.Dibuja_Dibujo_Superpuesto("Plataforma_Aislada");
    }
    if (E.Panel_Obra_On && !Vista_Estado.Compensacion_En_Curso) {
        const bool replanteo = sr.Clo_Es_Replanteo && sr.Clo_Es_Replanteo(Dibujos.a);
        std::int32_t i = 0;
        if (!replanteo && Poli_Eje_Hay(i) && sr.Dibuja_Replanteo_Eje) sr.Dibuja_Replanteo_Eje();
    }
    // The selection's marks lie over the entities of the view (not of a page printed).
    if (auto& f = servicio_seleccion().Seleccion_Dibuja; f && !E.Dibujo_Abortar && &caja == sv.draw) f(&caja);
    if (!Vista_3D.ON) Dibuja_Origen(caja);
    caja.DrawStyle = gdi::PS_SOLID;
    if (D.Mostrar_Bloques == 1) {
        std::int32_t todos = 0;
        Dibuja_Bloques(caja, todos);
    }
    Dibuja_Rayo_Activo(caja);  // the ray of the segment commands, while they run
    En3D_Tras_Redibujo();
    Escalas_Tras_Redibujo();
}

}  // namespace

void Dibuja_Entidades(gdi::Superficie& caja, bool NoBorrar) {
    const auto t0 = std::chrono::steady_clock::now();
    {
        // The 3D view lends its projection to the points for the paint only,
        // projected afresh for it.
        Proyeccion_Caduca();
        Proyeccion_Prestada en_3d;
        En3D_Ordena_Si_Toca();  // near faces over far ones
        Lote_Superficie lote(caja);
        const Pixeles_de_Redibujo pixeles;  // the points turned to pixels once for every painter
        vlm::Atrapa("dibuja 1 - Error nº ", [&] { redibuja(caja, NoBorrar); }, vlm::Informe_Central);
    }
    En3D.Duracion_Redibujo = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

void Dibuja_Entidades(bool NoBorrar) {
    auto& sv = servicio_vista();
    if (sv.Redibujo_Antes) sv.Redibujo_Antes();
    if (auto* d = sv.draw) Dibuja_Entidades(*d, NoBorrar);
    if (sv.Redibujo_Tras) sv.Redibujo_Tras();
    Capas_Lista_Al_Dia();  // an opened file or an edit shows in the layer list
    // The entity panel shows the counts and switches just drawn.
    if (auto& f = vlm::servicio_ventana().Lateral_Actualiza) f("");
}

void Instala_Redibujo_Planta() {
    auto& sv = servicio_vista();
    sv.Dibuja_Entidades = [] { Dibuja_Entidades(false); };
    sv.Dibujo_Curvado_Color1 = [](gdi::Superficie* caja, std::int16_t modo) {
        if (auto* c = Caja_o_Vista(caja)) Dibujo_Curvado_Color1(*c, modo);
    };
    sv.Dibuja_Curvado_Rapido = [](gdi::Superficie* caja, std::int16_t modo) {
        if (auto* c = Caja_o_Vista(caja)) Dibuja_Curvado_Rapido(*c, modo);
    };
}

}  // namespace vlm::render
