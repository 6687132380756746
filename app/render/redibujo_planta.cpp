#include "app/render/redibujo_planta.h"

#include "app/core/entities/cuadricula.h"
#include "app/render/vista_3d_orden.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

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
#include "app/render/triangulos.h"
#include "app/render/salida.h"
#include "app/render/progreso_vista.h"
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

// The passes of the full redraw after its start, in their fixed order
// (later kinds over earlier ones). Each tests its switches as it runs.
void pasa_puntos(gdi::Superficie& caja) {
    auto& D = Dibujo_Actual;
    auto& sv = servicio_vista();
    if (D.Pun.DibujaPtos == 1) pinta(sv.Dibuja_Puntos_1, caja, 0);
}

void pasa_bandas(gdi::Superficie& caja) {
    auto& D = Dibujo_Actual;
    auto& sv = servicio_vista();
    const auto& T = D.Tri;
    if (T.DibujarCurvado != 1) return;
    if (T.Contorno > 0 && D.Tr.NoTri >= 0)
        vlm::Atrapa("Dibuja_Curvado_Color - Error nº ", [&] { pinta(sv.Dibujo_Curvado_Color1, caja, 0); },
                    vlm::Informe_Central);
}

void pasa_curvas(gdi::Superficie& caja) {
    auto& D = Dibujo_Actual;
    auto& sv = servicio_vista();
    const auto& T = D.Tri;
    if (T.DibujarCurvado != 1) return;
    // The stored contour lines are plan lines: in 3D the fast ones,
    // drawn from the projected triangles, stand in for them.
    if (T.EstiloCurvas == 1 || (Vista_3D.ON && T.EstiloCurvas == 2)) pinta(sv.Dibuja_Curvado_Rapido, caja, 0);
    else if (T.EstiloCurvas == 2) Dibuja_Curvado_Suavizado(caja);
}

void pasa_polilineas(gdi::Superficie& caja) {
    auto& D = Dibujo_Actual;
    auto& sv = servicio_vista();
    if (D.Pols.DibujaPol == 1) pinta(sv.Dibuja_Polilinea1, caja, 0);
}

void pasa_triangulos(gdi::Superficie& caja) {
    auto& D = Dibujo_Actual;
    auto& sv = servicio_vista();
    const auto& T = D.Tri;
    // Filled triangles and colour bands are never both drawn.
    if (T.DibujarTrianulos == 1 && (T.Contorno == 0 || T.DibujarCurvado != 1))
        pinta(sv.Dibuja_Triangulos, caja, 0);
}

void pasa_lineas(gdi::Superficie& caja) {
    const auto& T = Dibujo_Actual.Tri;
    if (T.DibujarTrianulos == 1 && T.ContornoCol == 1) pinta(servicio_vista().Dibuja_Triangulos_Lineas, caja, 0);
}

void pasa_flechas(gdi::Superficie& caja) {
    if (Dibujo_Actual.Tri.DibujaCentroT == 1) pinta(servicio_vista().Dibuja_Flechas_Pendiente, caja, 0);
}

void pasa_resto(gdi::Superficie& caja) {
    auto& D = Dibujo_Actual;
    auto& E = Estado_Planta;
    auto& sv = servicio_vista();
    auto& sr = servicios_render();
    // Texts are not drawn in 3D; their switch stays as the user set it.
    if (D.Pun.posNum == 1 && !Vista_3D.ON && sr.Dibuja_Textos) sr.Dibuja_Textos();
    // The drawing the user referenced, over the plan in red.
    if (sr.Dibuja_Dibujo_Superpuesto) sr.Dibuja_Dibujo_Superpuesto("");
    if (E.Panel_Obra_On && nombre_actual() != "Plataforma_Aislada") {
        std::int32_t i = 0;
        if (Poli_Tipo_Hay(-4001, i) && sr.Dibuja_Dibujo_Superpuesto)
            sr.Dibuja_Dibujo_Superpuesto("Plataforma_Aislada");
    }
    if (E.Panel_Obra_On && !Vista_Estado.Compensacion_En_Curso) {
        const bool replanteo = sr.Clo_Es_Replanteo && sr.Clo_Es_Replanteo(Dibujos.a);
        std::int32_t i = 0;
        if (!replanteo && Poli_Eje_Hay(i) && sr.Dibuja_Replanteo_Eje) sr.Dibuja_Replanteo_Eje();
    }
    // The selection's marks lie over the entities of the view (not of a page printed).
    if (auto& f = servicio_seleccion().Seleccion_Dibuja; f && !E.Dibujo_Abortar && &caja == sv.draw) f(&caja);
    if (!Vista_3D.ON) Dibuja_Origen(caja);
    // The coordinate grid the user switched on, over the entities of the plan.
    if (D.Cua.DibujarCuadricula == 1 && !Vista_3D.ON) Cuadricula_crea(caja);
    caja.DrawStyle = gdi::PS_SOLID;
    if (D.Mostrar_Bloques == 1) {
        std::int32_t todos = 0;
        Dibuja_Bloques(caja, todos);
    }
    // A typical section shows its axis and title over what it holds, and
    // the crossfall on each side of its crown.
    if (const auto a = Dibujos.a;
        a >= 0 && a <= Dibujos.D.UBound() && Dibujos.D[static_cast<std::size_t>(a)].CLASE == "SECCION") {
        if (sv.Secc_Tipo_eje) sv.Secc_Tipo_eje(0);
        double pte_dcha = 0;
        if (sv.Clo_Pte_Máxima) sv.Clo_Pte_Máxima(false, pte_dcha);
    }
    Dibuja_Rayo_Activo(caja);  // the ray of the segment commands, while they run
    En3D_Tras_Redibujo();
    Escalas_Tras_Redibujo();
}

// A redraw put off hands over the tiles of a pass's first tiled painter and
// draws the next pass once they are in: a tiled painter ends its pass, so
// nothing drawn after it in the fixed order lands under its tiles.
using Pasada = void (*)(gdi::Superficie&);
constexpr Pasada Pasadas[] = {pasa_puntos,     pasa_bandas, pasa_curvas,  pasa_polilineas,
                              pasa_triangulos, pasa_lineas, pasa_flechas, pasa_resto};

// The start of the full redraw: clearing, photo, grid. False when it ends
// there (nothing more to draw).
bool comienza(gdi::Superficie& caja, bool NoBorrar) {
    auto& D = Dibujo_Actual;
    auto& E = Estado_Planta;
    auto& sv = servicio_vista();
    auto& sr = servicios_render();
    if (E.Redibujo_Suspendido) return false;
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
    if (caja.ScaleWidth() <= 0 || caja.ScaleHeight() <= 0) return false;
    if (D.Zm.EE == 0) {
        // The fit of the zoom to extents, without the redraw it would start.
        Zoom_Calcula(2, true);
        Zoom_Calcula(2, true);
        if (D.Zm.EE == 0) return false;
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
        // No legend over an empty drawing: the colour frame goes too.
        if (auto& f = sv.Escalas.Botones_Color) f(-1);
        Dibuja_Origen(caja);
        Escalas_Tras_Redibujo();
        return false;
    }
    return true;
}

void redibuja(gdi::Superficie& caja, bool NoBorrar) {
    if (!comienza(caja, NoBorrar)) return;
    for (const Pasada p : Pasadas) p(caja);
}

void tras_redibujo() {
    auto& sv = servicio_vista();
    if (sv.Redibujo_Tras) sv.Redibujo_Tras();
    Capas_Lista_Al_Dia();  // an opened file or an edit shows in the layer list
    // The entity panel shows the counts and switches just drawn.
    if (auto& f = vlm::servicio_ventana().Lateral_Actualiza) f("");
}

// The redraw after a pan of a large drawing: the view shows the kept picture
// moved at once, the passes run one after another on this thread between
// events, and a tiled pass leaves its gathering (run here in slices, one
// per round of events) and then its tiles to the workers: they are put
// back on the picture as they come, and the next pass waits for the last.
// The view shows the moved picture until the last pass ends: a tile put
// back holds only the passes drawn so far. A redraw started meanwhile
// abandons it (a new generation).
std::uint64_t generacion = 0;
std::int32_t pan_dx = 0, pan_dy = 0;
bool pan_pedido = false;

// What the view shows while a redraw of it runs at once: the picture it
// showed before, moved by the pan asked for it. The painters refresh the
// view as they go and let events through; the picture half drawn (cleared
// to the background) is never what the user sees.
QImage conservada;
int redibujos_conservando = 0;  // the outermost keeps its picture for those inside it

class Redibujo_Aplazado {
public:
    Redibujo_Aplazado(gdi::Superficie_Imagen& caja, std::uint64_t gen) : caja_(caja), gen_(gen) {}
    gdi::Superficie_Imagen& caja_;
    const std::uint64_t gen_;
    QImage provisional;                   // what the view shows until the end
    std::size_t siguiente = 0, pasos = 0;  // the next pass; how many run
    std::unique_ptr<Teselas_Pendientes> teselas;
    std::unique_ptr<Recogida> recogida;  // what the tiles of the pass need, gathered in slices
    std::size_t pasada = 0;              // the pass that handed it
    bool turno = false;                  // its next slice is queued behind the events waiting
    std::unique_ptr<gdi::Lote_Superficie> lote;
    std::unique_ptr<Pixeles_de_Redibujo> pixeles;
    std::vector<std::function<void()>> despues;  // run at the end
    std::chrono::steady_clock::time_point t0 = std::chrono::steady_clock::now();
    bool en_paso = false, con_barra = false;
};
std::unique_ptr<Redibujo_Aplazado> aplazado;

void avisa(std::uint64_t gen);
void pide_turno(Redibujo_Aplazado& r);

void empieza_barra(Redibujo_Aplazado& r) {
    if (!r.teselas || r.teselas->Texto().empty()) return;
    r.con_barra = true;
    if (auto& f = vlm::servicio_ventana().Etiqueta) f(0, r.teselas->Texto());
    if (auto& f = servicio_proceso().Progreso) f(0, r.teselas->Total(), 0, true);
}

void termina_barra(Redibujo_Aplazado& r) {
    if (!r.con_barra) return;
    r.con_barra = false;
    if (auto& f = vlm::servicio_ventana().Etiqueta) f(0, "");
    if (auto& f = servicio_proceso().Progreso) f(0, 100, 0, false);
}

// Runs the passes from where they stopped until one leaves tiles or all
// are done; at the end the view shows the picture itself.
void avanza() {
    while (aplazado && !aplazado->en_paso) {
        auto& r = *aplazado;
        if (r.gen_ != generacion) {
            aplazado.reset();
            return;
        }
        if (r.recogida) {
            // One slice of the gathering, then the events waiting; Esc drops
            // it (the rest of the passes see the abort). Other notices leave
            // it to its own turn.
            if (r.turno) return;
            if (!Estado_Planta.Dibujo_Abortar && Aborto_Pedido()) Estado_Planta.Dibujo_Abortar = true;
            if (Estado_Planta.Dibujo_Abortar) {
                r.recogida.reset();
                continue;
            }
            bool mas = false;
            try {
                mas = r.recogida->Avanza(Teselas_Planta.Recogida_ms, Teselas_Planta.Tajada);
            } catch (...) {
                r.recogida.reset();
                vlm::Informe_Central("dibuja 1 - Error nº 5: las teselas fallaron", "F_vlm");
                continue;
            }
            if (mas) {
                pide_turno(r);
                return;
            }
            // Gathered: its tiles start (or a further gathering); where they
            // cannot draw it, the pass is drawn again at once.
            auto g = std::move(r.recogida);
            bool hecha = true;
            {
                const std::uint64_t gen = r.gen_;
                const Teselas_Aplazadas aplaza(r.caja_, [gen] { avisa(gen); });
                r.en_paso = true;
                try {
                    vlm::Atrapa("dibuja 1 - Error nº ", [&] { hecha = !g->fin || g->fin(); }, vlm::Informe_Central);
                } catch (...) {
                }
                r.en_paso = false;
                r.teselas = Toma_Teselas_Pendientes();
                r.recogida = Toma_Recogida();
            }
            g.reset();
            if (!hecha) {
                r.en_paso = true;
                try {
                    vlm::Atrapa("dibuja 1 - Error nº ", [&] { Pasadas[r.pasada](r.caja_); }, vlm::Informe_Central);
                } catch (...) {
                }
                r.en_paso = false;
            }
            empieza_barra(r);
            continue;
        }
        if (r.teselas) {
            auto& t = *r.teselas;
            t.Compone();  // on the picture: the view shows it at the end
            if (t.Total() > 0 && r.con_barra)
                if (auto& f = servicio_proceso().Progreso) f(0, t.Total(), t.Puestas(), true);
            // Esc stops the workers; the tiles done stay, the rest of the passes see the abort.
            if (!Estado_Planta.Dibujo_Abortar && Aborto_Pedido()) Estado_Planta.Dibujo_Abortar = true;
            if (Estado_Planta.Dibujo_Abortar) t.Para();
            bool hechas = false;
            try {
                // Every tile back: the workers are ending, not working.
                if (t.Puestas() == t.Total() || Estado_Planta.Dibujo_Abortar) t.Espera(100);
                hechas = t.Terminadas();
            } catch (...) {
                r.teselas.reset();
                termina_barra(r);
                vlm::Informe_Central("dibuja 1 - Error nº 5: las teselas fallaron", "F_vlm");
                hechas = true;
            }
            if (!hechas) return;  // the next tile's notice comes back here
            if (r.teselas) r.teselas->Compone();
            r.teselas.reset();
            termina_barra(r);
        }
        if (r.siguiente >= r.pasos) {
            // Done: the view shows its picture, the redraw's followers run.
            auto despues = std::move(r.despues);
            r.lote.reset();
            r.pixeles.reset();
            auto& caja = r.caja_;
            En3D.Duracion_Redibujo = std::chrono::duration<double>(std::chrono::steady_clock::now() - r.t0).count();
            aplazado.reset();
            caja.Refresh();
            tras_redibujo();
            for (auto& f : despues) f();
            return;
        }
        {
            const std::uint64_t gen = r.gen_;
            const Teselas_Aplazadas aplaza(r.caja_, [gen] { avisa(gen); });
            r.en_paso = true;
            r.pasada = r.siguiente;
            try {
                vlm::Atrapa("dibuja 1 - Error nº ", [&] { Pasadas[r.siguiente++](r.caja_); }, vlm::Informe_Central);
            } catch (...) {
            }
            r.en_paso = false;
            r.teselas = Toma_Teselas_Pendientes();
            r.recogida = Toma_Recogida();
        }
        // The pass's gathering starts after the events waiting.
        if (r.recogida && r.gen_ == generacion) {
            pide_turno(r);
            return;
        }
        empieza_barra(r);
    }
}

// A worker's notice that tiles wait: back on the interface thread.
void avisa(std::uint64_t gen) {
    if (auto* app = QCoreApplication::instance())
        QMetaObject::invokeMethod(
            app,
            [gen] {
                if (aplazado && aplazado->gen_ == gen) avanza();
            },
            Qt::QueuedConnection);
}

void pide_turno(Redibujo_Aplazado& r) {
    r.turno = true;
    if (auto* app = QCoreApplication::instance())
        QMetaObject::invokeMethod(
            app,
            [gen = r.gen_] {
                if (!aplazado || aplazado->gen_ != gen) return;
                aplazado->turno = false;
                avanza();
            },
            Qt::QueuedConnection);
}

// A large plan drawing on the view's picture, nothing that the tiles cannot
// wait for under way: the redraw after a pan may be put off.
bool aplazable(gdi::Superficie& caja) {
    const auto& D = Dibujo_Actual;
    const auto& sv = servicio_vista();
    if (!Teselas_Planta.Pan_Aplazado || !QCoreApplication::instance() || &caja != sv.draw ||
        !dynamic_cast<gdi::Superficie_Imagen*>(&caja))
        return false;
    if (Vista_3D.ON || Pdf_Salida.ON || Estado_Planta.Redibujo_Suspendido || Estado_Planta.Ventana_Activa)
        return false;
    // The polygon colours paint after the fills in the same pass.
    if (Triangulos_Vista.MDT_Color_Pol || Triangulos_Vista.Tri_Color_Guardar) return false;
    const auto u = Teselas_Planta.Umbral;
    return D.Pt.nPtos >= u || std::int64_t{D.Tr.NoTri} + 1 >= u;
}

}  // namespace

void Pan_Pedido(std::int32_t dx, std::int32_t dy) {
    pan_pedido = true;
    pan_dx = dx, pan_dy = dy;
}

void Pan_Pedido_Anula() { pan_pedido = false; }

void Redibujo_Conserva_Imagen() { Pan_Pedido(0, 0); }

bool Redibujo_Aplazado_En_Curso() { return aplazado != nullptr; }

const QImage* Imagen_Provisional() {
    if (redibujos_conservando > 0 && !conservada.isNull()) return &conservada;
    return aplazado && !aplazado->provisional.isNull() ? &aplazado->provisional : nullptr;
}

void Redibujo_Aplazado_Abandona() {
    ++generacion;
    Teselas_Aplazadas::Retira();  // a pass under way no longer hands its tiles over
    if (!aplazado) return;
    if (aplazado->teselas) aplazado->teselas->Para();
    termina_barra(*aplazado);
    // A pass running (events let through by it) ends first; its stepper drops it then.
    if (!aplazado->en_paso) aplazado.reset();
}

void Tras_Redibujo(std::function<void()> f) {
    if (aplazado && aplazado->gen_ == generacion) aplazado->despues.push_back(std::move(f));
    else if (f) f();
}

bool Redibujo_Aplazado_Espera(int ms) {
    QElapsedTimer reloj;
    reloj.start();
    while (aplazado) {
        if (reloj.elapsed() > ms) return false;
        if (aplazado->teselas) aplazado->teselas->Espera(5);
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        if (aplazado && !aplazado->en_paso) avanza();  // whatever the notices did not bring yet
    }
    return true;
}

namespace {

// The view's picture, when the view is one (nullptr otherwise).
gdi::Superficie_Imagen* vista_de_imagen() { return dynamic_cast<gdi::Superficie_Imagen*>(servicio_vista().draw); }
// What the view shows now: the picture kept while a redraw runs, else its own.
QImage imagen_mostrada() {
    if (const QImage* q = Imagen_Provisional()) return *q;
    auto* v = vista_de_imagen();
    return v ? v->Imagen() : QImage();
}

// The picture `antes` moved by (dx, dy), the strip it leaves in `fondo`;
// unmoved, the same picture (shared: the surface's next stroke copies its own).
QImage movida(const QImage& antes, std::int32_t dx, std::int32_t dy, std::int32_t fondo) {
    if (dx == 0 && dy == 0) return antes;
    QImage m(antes.size(), antes.format());
    m.fill(gdi::Color_Qt(fondo));
    QPainter p(&m);
    p.drawImage(QPoint(dx, dy), antes);
    return m;
}

}  // namespace

Conserva_Vista::Conserva_Vista(gdi::Superficie_Imagen* caja, const QImage& imagen) : cuenta_(caja != nullptr) {
    if (!cuenta_ || redibujos_conservando++ > 0) return;
    caja_ = caja;
    conservada = imagen;
}

Conserva_Vista::Conserva_Vista() : Conserva_Vista(vista_de_imagen(), imagen_mostrada()) {}

Conserva_Vista::~Conserva_Vista() {
    if (!cuenta_ || --redibujos_conservando > 0 || !caja_) return;
    conservada = QImage();
    caja_->Refresh();
}

namespace {
}  // namespace

void Dibuja_Entidades(gdi::Superficie& caja, bool NoBorrar) {
    const bool pan = pan_pedido;
    pan_pedido = false;
    auto* vista = &caja == servicio_vista().draw ? dynamic_cast<gdi::Superficie_Imagen*>(&caja) : nullptr;
    const bool anidado = aplazado && aplazado->en_paso;
    // The picture the view shows now: the one shown while another redraw
    // is finished, if any, else its own.
    QImage antes;
    if (vista) {
        if (const QImage* q = Imagen_Provisional()) antes = *q;
        else antes = vista->Imagen();
    }
    // A newer picture of the view: the older one's tiles are stale. Another
    // surface (a page, an exported picture) leaves it to finish.
    if (aplazado && (&aplazado->caja_ == &caja || &caja == servicio_vista().draw)) Redibujo_Aplazado_Abandona();
    if (pan && !anidado && !NoBorrar && aplazable(caja)) {
        auto& img = *vista;  // aplazable: the view's picture
        aplazado = std::make_unique<Redibujo_Aplazado>(img, generacion);
        auto& r = *aplazado;
        // The kept picture moved by the pan, whole until the new one is
        // finished; the strip it leaves shows the background.
        r.provisional = movida(antes, pan_dx, pan_dy, caja.BackColor);
        if (r.provisional.isNull()) r.provisional = QImage(img.Imagen().size(), img.Imagen().format());
        img.Refresh();
        Proyeccion_Caduca();
        r.lote = std::make_unique<gdi::Lote_Superficie>(caja);
        r.pixeles = std::make_unique<Pixeles_de_Redibujo>();
        bool sigue = false;
        vlm::Atrapa("dibuja 1 - Error nº ", [&] { sigue = comienza(caja, NoBorrar); }, vlm::Informe_Central);
        if (sigue) r.pasos = std::size(Pasadas);
        // The passes start once the moved picture is on the screen.
        const std::uint64_t gen = generacion;
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [gen] {
                if (aplazado && aplazado->gen_ == gen) avanza();
            },
            Qt::QueuedConnection);
        return;
    }
    const auto t0 = std::chrono::steady_clock::now();
    {
        // The view keeps showing what it showed (moved by a pan) while the
        // painters refresh it and let events through, until the end.
        const Conserva_Vista conserva(vista, vista ? movida(antes, pan ? pan_dx : 0, pan ? pan_dy : 0, caja.BackColor)
                                                   : QImage());
        // The 3D view lends its projection to the points for the paint only,
        // projected afresh for it.
        Proyeccion_Caduca();
        Proyeccion_Prestada en_3d;
        En3D_Ordena_Si_Toca();  // near faces over far ones
        Lote_Superficie lote(caja);
        const Pixeles_de_Redibujo pixeles;  // the points turned to pixels once for every painter
        struct En_Curso {
            En_Curso() { ++Estado_Planta.Redibujos_En_Curso; }
            ~En_Curso() { --Estado_Planta.Redibujos_En_Curso; }
        } en_curso;
        vlm::Atrapa("dibuja 1 - Error nº ", [&] { redibuja(caja, NoBorrar); }, vlm::Informe_Central);
    }
    En3D.Duracion_Redibujo = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

void Dibuja_Entidades(bool NoBorrar) {
    auto& sv = servicio_vista();
    // Every redraw of the view passes here: the one count the autosave reads.
    ++Banderas.Contador_Redibujos;
    if (sv.Redibujo_Antes) sv.Redibujo_Antes();
    auto* d = sv.draw;
    if (d) Dibuja_Entidades(*d, NoBorrar);
    if (!aplazado || aplazado->gen_ != generacion || &aplazado->caja_ != d) tras_redibujo();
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
