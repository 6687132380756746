#include "app/terrain/curvado.h"

#include <chrono>

#include "app/core/entities/precondiciones.h"
#include "app/core/model/almacen.h"
#include "app/core/model/borra.h"
#include "app/core/model/estado.h"
#include "app/core/model/interaccion.h"
#include "app/core/servicios/proceso.h"
#include "app/core/servicios/terreno.h"
#include "app/core/servicios/vista.h"
#include "app/core/util/error_informe.h"
#include "app/terrain/interno.h"
#include "libs/Vlm4_Trilat/c_curvado1.h"
#include "libs/Vlm4_Trilat/entorno.h"
#include "platform/dialogs/dialogos.h"
#include "platform/progress/progreso.h"

void Calcula_curvado(bool Show, bool Como_estaba) {
    auto& D = Dibujo_Actual;
    const u_Param hechas = D.Cv.Param;
    if (!Show && D.Tr.NoTri <= 0) return;
    if (Hay_MDT("Curvado:") == 0 || D.Tr.NoTri < 1) return;
    namespace t = vlm::terreno;
    try {
        Estado_Triangulacion = 3;
        c_Curvado1 c;
        auto& T = D.Tri;
        // Cancelled, the window leaves the drawing as it was: its contours,
        // their settings and the heights it showed.
        const auto antes = T;
        const auto extension = D.Zm;
        T.DibujarCurvado = 1;
        T.EstiloCurvas = 2;
        vlm::MaxMin_MDT_Basico();
        if (Como_estaba) {
            // The held lines are made again from their own record, every
            // setting as they were made (range, intervals, colours,
            // smoothing), as the library's recompute from a stored record
            // does; a record that cannot make them leaves them as they are.
            if (hechas.finas < 0 || hechas.Maestras < 0) {
                T = antes;
                D.Zm = extension;
                Estado_Triangulacion = 0;
                return;
            }
            udt_Curvas registro;
            registro.Param = hechas;
            c.Let_Curvas(registro);
        } else {
            bool mostrar = Show;
            // The window offers the colours the contours are drawn in.
            T.ColorFinas = vlm::Color_Finas_Mostrado(T);
            T.ColorMaestras = vlm::Color_Maestras_Mostrado(T);
            c.Parametros_Curvado1(D.Zm.MaxZ, D.Zm.MinZ, mostrar, T.EquidFinas, T.EquidMaestras, T.ColorFinas,
                                  T.ColorMaestras);
        }
        if (Show && c.Cancelado_Dialogo) {
            T = antes;
            D.Zm = extension;
            Estado_Triangulacion = 0;
            return;
        }
        if (!Como_estaba && (!(T.EquidFinas > 0) || !(T.EquidMaestras > 0))) {
            vlm::platform::dialogos().MsgBox("La equidistancia debe ser mayor de 0.000", vlm::platform::msg::Critical,
                                             "Curvado");
            Estado_Triangulacion = 0;
            return;
        }
        // The old contours stay until the new ones are there: the user's Esc
        // during the computation leaves them, and their settings, as they were.
        if (auto& f = vlm::servicio_proceso().Inicia) f("Calculando curvado...", 0);
        t::etiqueta(2, "");
        t::atiende_mensajes();
        const auto t0 = std::chrono::steady_clock::now();
        c.Param_Dibujo(D.Zm.Ox, D.Zm.oY, D.Zm.EE, D.Zm.DrawY, vlm::servicio_vista().draw,
                       vlm::platform::barra_progreso());
        bool cancela = false;
        if (Como_estaba)
            c.Curvado_repinta1(D.Pt.nPtos, D.Pt.X, D.Pt.Y, D.Pt.z, D.Tr.NoTri, D.Tr.V1, D.Tr.V2, D.Tr.V3, cancela,
                               es_cierto(hechas.FormacC));
        else
            c.Curvado_calcula1(D.Pt.nPtos, D.Pt.X, D.Pt.Y, D.Pt.z, D.Tr.NoTri, D.Tr.V1, D.Tr.V2, D.Tr.V3, cancela);
        const auto fin = c.Resultado();
        if (Como_estaba && fin != Fin_Curvado::Hecho && fin != Fin_Curvado::Abortado) cancela = true;
        const double segundos = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        if (cancela) {
            T = antes;
            D.Zm = extension;
        } else {
            Borra_Curvado();
            D.Cv = c.Toma_Curvas();
        }
        Estado_Triangulacion = 0;
        if (!cancela && D.Cv.NoCurvas > 0) {
            if (Show) T.DibujarCurvado = 1;
            T.EstiloCurvas = 2;
            T.ColorFinas = D.Cv.Param.color_F;
            T.ColorMaestras = D.Cv.Param.color_m;
            T.EquidFinas = D.Cv.Param.finas;
            T.EquidMaestras = D.Cv.Param.Maestras;
        }
        if (!cancela) {
            T.DibujarCurvado = 1;
            T.EstiloCurvas = 2;
        }
        // The smoothed contours are one of the full redraw's painters.
        t::dibuja_entidades();
        t::finaliza();
        t::etiqueta(0, "Curvado= " + S_FM0(segundos, 2) + " s");
    } catch (...) {
        Estado_Triangulacion = 0;
        const vlm::ErrorInfo e = vlm::error_de(std::current_exception());
        vlm::Informe_Central("Calcula curvado en - Error nº " + std::to_string(e.numero) + ": " + e.descripcion,
                             "Calcula_curvado");
        if (auto& f = vlm::servicio_proceso().Finaliza) f();
    }
}

namespace vlm::terreno {

void Instala_Curvado() {
    servicio_terreno().Calcula_curvado = [](bool show) { Calcula_curvado(show); };
    servicio_terreno().Curvado_Como_Estaba = [] { Calcula_curvado(false, true); };
    // The contour loops let the window's events through at every step: Esc
    // (the abort question) and the paint of the lines drawn as they form.
    vlm::trilat::Pon_Atiende_Eventos([] { atiende_mensajes(); });
}

}  // namespace vlm::terreno
