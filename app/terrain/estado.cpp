// Triangulation state, the abort question and the services the builds use.
#include <array>
#include <chrono>
#include <cmath>
#include <ctime>
#include <utility>

#include "app/core/model/borra.h"
#include "app/core/model/estado.h"
#include "app/core/servicios/vista.h"
#include "app/core/util/servicios_ui.h"
#include "app/terrain/clasico.h"
#include "app/terrain/delaunay.h"
#include "app/terrain/interno.h"
#include "app/terrain/mdt.h"
#include "common/errores.h"
#include "common/hilos.h"
#include "common/informes_dados.h"
#include "common/registro.h"
#include "platform/dialogs/dialogos.h"
#include "platform/progress/progreso.h"

std::int32_t Estado_Triangulacion = 0;
double Hora_Inicio_MDT = 0;

namespace vlm::terreno {

namespace {
// The texts last given to labels 0 to 3, kept whether or not a window shows them.
std::array<std::string, 4> g_etiquetas;
Resumen_Roturas g_resumen;
std::vector<Paso_MDT> g_pasos;

}  // namespace

// The labels are emptied here without telling the window service. The step list g_pasos is left
// alone; it is the constructor of Reloj_Pasos that empties it.
void Reinicia_MDT() {
    Estado_Triangulacion = 0;
    Hora_Inicio_MDT = 0;
    Eliminar_Interiores = VFalse;
    for (auto& e : g_etiquetas) e.clear();
    g_resumen = {};
    reparto() = {};
    MDT_Modificado();
}

const std::string& Etiqueta_Actual(int i) { return g_etiquetas.at(static_cast<std::size_t>(i)); }
const Resumen_Roturas& Ultimo_Resumen_Roturas() { return g_resumen; }
Resumen_Roturas& resumen_roturas() { return g_resumen; }
const std::vector<Paso_MDT>& Ultimos_Pasos_MDT() { return g_pasos; }

// The step list is shared, so Ultimos_Pasos_MDT gives the steps of the clock started last, and two
// clocks alive at once would write into the same list.
Reloj_Pasos::Reloj_Pasos() : t_(std::chrono::steady_clock::now()), uso_(vlm::uso_proceso()) { g_pasos.clear(); }
void Reloj_Pasos::marca(const char* nombre) {
    const auto t = std::chrono::steady_clock::now();
    const auto u = vlm::uso_proceso();
    g_pasos.push_back({nombre, std::chrono::duration<double>(t - t_).count(), u - uso_});
    t_ = t;
    uso_ = u;
}
// Records a piece measured elsewhere and moves the reference forward by it, so the next marca
// counts only the rest: 10 s after the last mark, with a part of 4 s recorded, marca gives 6 s.
void Reloj_Pasos::parte(const char* nombre, double segundos, const vlm::Uso_Proceso& uso) {
    g_pasos.push_back({nombre, segundos, uso});
    t_ += std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(segundos));
    uso_ += uso;
}

// i must be 0 to 3, or at() throws. The text is stored first, so it can be read back even with no
// window service set.
void etiqueta(int i, const std::string& texto) {
    g_etiquetas.at(static_cast<std::size_t>(i)) = texto;
    if (auto& f = vlm::servicio_ventana().Etiqueta) f(i, texto);
}
void atiende_mensajes() {
    if (auto& f = vlm::servicio_proceso().Atiende_Mensajes) f();
}
void inicia(const std::string& titulo) {
    etiqueta(0, titulo);
    for (int i = 1; i < 4; ++i) etiqueta(i, "");
    if (auto& f = vlm::servicio_proceso().Inicia) f(titulo, 0);
}
void finaliza() {
    etiqueta(0, "");
    etiqueta(1, "");
    if (auto* b = vlm::platform::barra_progreso()) b->set_Visible(false);
    if (auto& f = vlm::servicio_proceso().Finaliza) f();
}

std::int32_t progreso(std::int32_t n, std::int16_t partes) {
    std::int16_t reduce = 0;
    return Progreso_Inicia_intervalo(n, partes, reduce);
}

// True on each multiple of paso, which tells the caller when to do its periodic work: with paso
// 50, i = 150 sets the bar to 3 and i = 151 gives false. A paso of 0 or less is turned away before
// the division. A value above the bar's maximum is not set, but the step still counts.
bool avanza(std::int32_t i, std::int32_t paso) {
    if (paso <= 0 || i % paso != 0) return false;
    if (auto* b = vlm::platform::barra_progreso()) {
        const double v = double(i / paso);
        if (v <= b->max()) b->set_Value(v);
    }
    return true;
}

// The request is a stored setting written by abortar_escribe. With nothing stored it reads as
// "No", and only the exact text "Si" asks for a stop.
bool abortar_pedido() {
    return R_Lee_un_dato_en_Win("Velmora", "Control", "Abortar", std::string_view("No")) == "Si";
}
bool trabaja_atendiendo(const std::function<void()>& trabajo, std::atomic<bool>& parar,
                        const std::function<bool()>& pedido) {
    // Messages are served first on each turn, so a stop asked for in them is seen by pedido on
    // that same turn. Once parado is true pedido is not asked again.
    return trabaja_por_turnos(trabajo, parar, [&](bool parado) {
        atiende_mensajes();
        return !parado && pedido && pedido();
    });
}
void abortar_escribe(const char* valor) { R_Grabar_un_dato_en_Win("Velmora", "Control", "Abortar", std::string_view(valor)); }

// The settings are copied at construction and put back by the destructor unless acepta was called,
// even if aparta never was.
Modelo_Apartado::Modelo_Apartado(bool redibujar) : redibujar_(redibujar) {
    const auto& D = Dibujo_Actual;
    tri_ = D.Tri, pun_ = D.Pun, pols_ = D.Pols, cua_ = D.Cua;
}

// Swaps the arrays out instead of copying them, so the old model is held without doubling its
// memory. This must come before Borra_MDT and Borra_Curvado, which then act on what is left in the
// drawing. A second call does nothing and gives false.
bool Modelo_Apartado::aparta() {
    if (apartado_) return false;
    auto& D = Dibujo_Actual;
    tr_.NoTri = D.Tr.NoTri;
    std::swap(D.Tr.V1, tr_.V1);
    std::swap(D.Tr.V2, tr_.V2);
    std::swap(D.Tr.V3, tr_.V3);
    std::swap(D.Cv.Cv, cv_.Cv);
    cv_.NoCurvas = D.Cv.NoCurvas;
    // Arrays cleared in place keep the storage of the model they held: with
    // no model or no contours that is no part of the drawing, so only what
    // they hold is kept aside.
    if (tr_.NoTri <= 0)
        for (auto* v : {&tr_.V1, &tr_.V2, &tr_.V3}) v->vec().shrink_to_fit();
    if (cv_.NoCurvas <= 0) cv_.Cv.vec().shrink_to_fit();
    triangulos_pintados_ = Transitorio.Triangulos_Pintados;
    curvas_pintadas_[0] = Transitorio.Curvas_Pintadas[0];
    curvas_pintadas_[1] = Transitorio.Curvas_Pintadas[1];
    apartado_ = true;
    Borra_MDT();
    Borra_Curvado();
    MDT_Modificado();
    return tr_.NoTri > 0;
}

// Lets the held arrays go at once; the destructor then returns without restoring settings or
// model.
void Modelo_Apartado::acepta() {
    aceptado_ = true;
    tr_ = {};
    cv_ = {};
}

// Three ways out: accepted, nothing is done; not set aside, only the settings return; set aside,
// the model returns too. The swaps leave the build's arrays in tr_ and cv_, which are freed with
// the object.
Modelo_Apartado::~Modelo_Apartado() {
    if (aceptado_) return;
    auto& D = Dibujo_Actual;
    D.Tri = tri_, D.Pun = pun_, D.Pols = pols_, D.Cua = cua_;
    if (!apartado_) return;
    D.Tr.NoTri = tr_.NoTri;
    std::swap(D.Tr.V1, tr_.V1);
    std::swap(D.Tr.V2, tr_.V2);
    std::swap(D.Tr.V3, tr_.V3);
    std::swap(D.Cv.Cv, cv_.Cv);
    D.Cv.NoCurvas = cv_.NoCurvas;
    Transitorio.Triangulos_Pintados = triangulos_pintados_;
    Transitorio.Curvas_Pintadas[0] = curvas_pintadas_[0];
    Transitorio.Curvas_Pintadas[1] = curvas_pintadas_[1];
    // What the view kept of the build's model goes with it. The model is
    // back whatever the redraw does: its failure is reported, not thrown
    // out of a destructor.
    vlm::Atrapa("MDT Anterior - Error nº ", [&] {
        if (auto& f = vlm::servicio_vista().Olvida_Modelo) f();
        MDT_Modificado();
        if (redibujar_) dibuja_entidades();
    }, &informa);
}

void acaba_parada_en_la_ordenacion() {
    // finaliza empties only labels 0 and 1, so label 2 has to be emptied here.
    for (int i : {1, 2, 0}) etiqueta(i, "");
    if (auto* b = vlm::platform::barra_progreso()) b->set_Visible(false);
    finaliza();
}

// Local time as a fraction of a day, to the millisecond: 06:00 gives 0.25.
double hora_del_dia() {
    using namespace std::chrono;
    const auto ahora = system_clock::now();
    const std::time_t t = system_clock::to_time_t(ahora);
    std::tm tm{};
    localtime_r(&t, &tm);
    const double ms = double(duration_cast<milliseconds>(ahora.time_since_epoch()).count() % 1000);
    return (tm.tm_hour * 3600.0 + tm.tm_min * 60.0 + tm.tm_sec + ms / 1000.0) / 86400.0;
}

// Rounds to the whole second before wrapping, so 0.5 gives 12:00:00, 0.999999 (86399.9 s) gives
// 0:00:00 and -0.25 gives 18:00:00.
std::string hora_texto(double dia) {
    long s = std::lround(dia * 86400.0) % 86400;
    if (s < 0) s += 86400;
    char b[16];
    std::snprintf(b, sizeof b, "%ld:%02ld:%02ld", s / 3600, (s / 60) % 60, s % 60);
    return b;
}

void Parametros_por_defecto(double& Distancia, double& Equi, double, double, bool, bool& Cancela,
                            std::int32_t& ColTri, double, std::int32_t, std::int32_t& PtosZ0, const std::string&) {
    // Without the dialog, its stored values are used as the dialog would.
    Cancela = false;
    Distancia = S_Val(R_Lee_un_dato_en_Win("MDT", "Triangulación", "Distacia Maxima", std::string_view("100")));
    Equi = 0;  // the filter distance is only ever typed in the dialog
    const std::int32_t c = CLng(S_Val(R_Lee_un_dato_en_Win("MDT", "Triangulación", "Color", std::string_view("8454016"))));
    ColTri = c;
    PtosZ0 = 0;
}

}  // namespace vlm::terreno

std::string Tiempo_Texto(double ahora, double inicio, std::int32_t& segundos) {
    // Both times are fractions of a day: from 0.9999 to 0.0001 the difference is -0.9998,
    // corrected to 0.0002, about 17 s. One midnight at most is made up for.
    double d = ahora - inicio;
    if (d < 0) d += 1;  // a build that ran past midnight
    // The 1e-6 keeps a whole second that doubles hold just short, such as 4.9999999, from being
    // floored to 4.
    segundos = static_cast<std::int32_t>(std::floor(d * 86400.0 + 1e-6));
    const long total = std::lround(d * 86400.0);
    const long h = static_cast<long>(std::floor(static_cast<float>(d * 24)));
    char b[32];
    std::snprintf(b, sizeof b, "%ld:%02ld:%02ld", h, (total / 60) % 60, total % 60);
    return b;
}

// In state 1 a Yes discards the model here and any other answer changes nothing. In the other
// states a Yes only passes the request on, and any other answer writes "No" over an earlier one.
// Exceptions end here without a message.
void Triangulacion_Abortar() {
    using namespace vlm::platform;
    try {
        if (Estado_Triangulacion == 1) {
            const int r = dialogos().MsgBox("Proceso de triángulación en curso... \r\n\r\n¿Quieres abortar?",
                                            msg::YesNoCancel | msg::Critical, "Abortar triangulacion");
            if (r != resp::Yes) return;
            // Counted here, where the stop is made: a build that keeps the
            // drawing's old model on a stop leaves no other sign of it.
            vlm::Parada_Anota();
            Borra_MDT();
            vlm::terreno::MDT_Modificado();
            // The state moves before messages are served, so whatever they run already sees the
            // stop.
            Estado_Triangulacion = 2;
            vlm::terreno::atiende_mensajes();
            vlm::terreno::abortar_escribe("Si");
        } else {
            const int r = dialogos().MsgBox("Proceso de triángulación en curso..... \n  ¿Quieres abortar?",
                                            msg::YesNoCancel | msg::Critical, "Velmora:");
            if (r == resp::Yes) {
                // Asked again in the break lines of a build whose core was
                // already stopped: that stop is counted once. A stop of the
                // contours counts: a caller building on them must not go on.
                if (Estado_Triangulacion != 2 || !vlm::terreno::abortar_pedido()) vlm::Parada_Anota();
                vlm::terreno::atiende_mensajes();
                vlm::terreno::abortar_escribe("Si");
            } else {
                vlm::terreno::abortar_escribe("No");
            }
        }
    } catch (...) {
    }
}
