#include "app/render/estado_planta.h"

#include <algorithm>
#include <chrono>

#include "app/core/entities/puntos.h"
#include "app/core/model/estado.h"

#include "app/core/servicios/proceso.h"
#include "app/core/servicios/ventana.h"
#include "app/core/servicios/vista.h"
#include "app/render/progreso_vista.h"
#include "app/core/servicios/reinicio.h"

namespace vlm::render {

t_Estado_Planta Estado_Planta;

void Estado_Planta_Reinicia() { Estado_Planta = t_Estado_Planta{}; }

namespace {
const bool reinicio_registrado = vlm::Reinicio_Registra(&Estado_Planta_Reinicia);
}  // namespace

namespace {
// The bar and the picture shown move at a slower pace than the looks at
// the events, a repaint of the whole view being dearer than a look.
constexpr long long kRitmo_ms = 30;
long long ahora_ms() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}
void etiqueta(int i, const std::string& t) {
    if (auto& f = servicio_ventana().Etiqueta) f(i, t);
}
// A long process (or an outer drawing) already shows its caption and bar: a
// drawing inside it leaves both as they are. Hiding the bar at the drawing's
// end would take it from the process, and each show and hide lays the main
// window out again.
bool barra_ajena() {
    auto& f = servicio_proceso().Pregunta_Ocupado;
    return f && f();
}
}  // namespace

Ritmo_Dibujo::Ritmo_Dibujo(platform::Superficie& caja, const std::string& texto, std::int64_t n,
                           std::int32_t pasos)
    : caja_(caja), n_(n), pasos_(pasos > 0 ? pasos : 1), t_barra_(ahora_ms()),
      con_barra_(!texto.empty() && !barra_ajena()) {
    por_paso_ = n_ / pasos_;
    if (por_paso_ < 1) por_paso_ = 1;
    if (con_barra_) {
        etiqueta(0, texto);
        if (auto& f = servicio_proceso().Progreso) f(0, pasos_, 0, true);
    }
}

Ritmo_Dibujo::~Ritmo_Dibujo() { Termina(); }

bool Ritmo_Dibujo::Paso(std::int64_t i) {
    if (abortado_) return true;
    if (i % por_paso_ == 0 && Sin_Eventos_ms() > Pulso_Dibujo_ms) {
        if (ahora_ms() - t_barra_ > kRitmo_ms) {
            const std::int64_t v = i / por_paso_;
            if (con_barra_ && v <= pasos_) {
                if (auto& f = servicio_proceso().Progreso) f(0, pasos_, static_cast<int>(v), true);
                etiqueta(1, "");
            }
            caja_.Refresh();
            t_barra_ = ahora_ms();
        }
        Atiende_Eventos_al_Pulso();
        // A drawing only polls the user's abort request: a question box in
        // the middle of a paint would run the program's events under it.
        if (!Estado_Planta.Dibujo_Abortar && Aborto_Pedido()) Estado_Planta.Dibujo_Abortar = true;
    }
    abortado_ = Estado_Planta.Dibujo_Abortar;
    return abortado_;
}

double Ritmo_Dibujo::Sin_Eventos_ms() const { return Ms_Desde_Eventos(inicio_); }

void Ritmo_Dibujo::Termina() {
    if (terminado_) return;
    terminado_ = true;
    if (!con_barra_) return;
    etiqueta(0, "");
    if (auto& f = servicio_proceso().Progreso) f(0, pasos_, 0, false);
}

void Pixeles_Puntos::Calcula() {
    const auto& P = Dibujo_Actual.Pt;
    const std::int32_t n = std::max(0, std::min({P.nPtos, P.X.UBound(), P.Y.UBound()}));
    x.resize(static_cast<std::size_t>(n) + 1);
    y.resize(x.size());
    const double dx = Estado_Planta.Arrastre_DX, dy = Estado_Planta.Arrastre_DY;
    for (std::int32_t i = 1; i <= n; ++i) {
        const auto k = static_cast<std::size_t>(i);
        x[k] = vlm::Pantalla_X(P.X[k] + dx);
        y[k] = vlm::Pantalla_Y(P.Y[k] + dy);
    }
}

void Pixeles_Puntos::Calcula(const std::vector<std::int32_t>& puntos) {
    const auto& P = Dibujo_Actual.Pt;
    const std::int32_t n = std::max(0, std::min({P.nPtos, P.X.UBound(), P.Y.UBound()}));
    x.resize(static_cast<std::size_t>(n) + 1);
    y.resize(x.size());
    const double dx = Estado_Planta.Arrastre_DX, dy = Estado_Planta.Arrastre_DY;
    for (const std::int32_t i : puntos) {
        if (i < 1 || i > n) continue;
        const auto k = static_cast<std::size_t>(i);
        x[k] = vlm::Pantalla_X(P.X[k] + dx);
        y[k] = vlm::Pantalla_Y(P.Y[k] + dy);
    }
}

platform::Superficie* Caja_o_Vista(platform::Superficie* caja) { return caja ? caja : servicio_vista().draw; }

}  // namespace vlm::render
