/*
 * Shows the help panel or sub-menu of a hovered icon after a delay and hides the help again. The
 * hover handlers store a key and set a deadline in the cycle, rearma turns the deadlines into
 * single-shot timers, and a tick runs Avanza, whose result aplica passes to the window's hooks. A
 * change to the help or sub-menu deadline must be followed by rearma, or the Qt timers keep
 * running for the old one.
 */
#include "app/shell/ventana/ayuda_flotante.h"

#include <algorithm>
#include <chrono>

#include "common/texto.h"

namespace vlm::ventana {

void Ciclo_Ayuda::Arma_Ayuda(const std::string& clave, std::int64_t ahora) {
    ayuda_ = clave;
    t2_ = ahora + Retardo_Ayuda;
}

void Ciclo_Ayuda::Arma_Submenu(const std::string& clave, std::int64_t ahora) {
    sub_ = clave;
    t2_.reset();
    t3_ = ahora + Retardo_Submenu;
}

Ciclo_Ayuda::Hechos Ciclo_Ayuda::Avanza(std::int64_t ahora) {
    Hechos h;
    if (t2_ && ahora >= *t2_) {
        // The panel's life counts from the deadline, not from the call: due at 1000 and polled at
        // 1300, it still ends at 11000.
        const std::int64_t tick = *t2_;
        t2_.reset();
        // Only command codes (four characters) have a help panel.
        if (ayuda_.size() == 4) {
            h.muestra = ayuda_;
            visible_ = true;
            t4_ = tick + Vida_Ayuda;
        }
    }
    // Tested after the show so that one late call settles both: armed at 0 and advanced to 11000,
    // the help would appear and expire at once, so muestra is withdrawn and oculta is set.
    if (t4_ && ahora >= *t4_) {
        t4_.reset();
        t2_.reset();
        if (visible_) h.oculta = true;
        visible_ = false;
        h.muestra.reset();
    }
    if (t3_ && ahora >= *t3_) {
        t3_.reset();
        h.submenu = sub_;
    }
    if (guarda_ && ahora >= *guarda_) guarda_.reset();
    return h;
}

Ayuda_Flotante::Ayuda_Flotante(QObject* padre) : QObject(padre) {
    for (QTimer* t : {&Timer2, &Timer3}) {
        t->setInterval(1000);
        t->setSingleShot(true);
    }
    connect(&Timer2, &QTimer::timeout, this, [this] { Timer2_Timer(); });
    connect(&Timer3, &QTimer::timeout, this, [this] { Timer3_Timer(); });
}

std::int64_t Ayuda_Flotante::reloj() const {
    if (Ahora) return Ahora();
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

void Ayuda_Flotante::rearma() {
    const std::int64_t t = reloj();
    auto arma = [t](QTimer& q, const std::optional<std::int64_t>& vence) {
        if (!vence) {
            q.stop();
            return;
        }
        // A deadline already past gives 0, which fires on the next pass of the event loop.
        q.start(static_cast<int>(std::clamp<std::int64_t>(*vence - t, 0, 60000)));
    };
    arma(Timer2, Ciclo.Vence_Ayuda());
    arma(Timer3, Ciclo.Vence_Submenu());
}

void Ayuda_Flotante::aplica(const Ciclo_Ayuda::Hechos& h) {
    if (h.muestra) {
        if (Etiqueta_haz) Etiqueta_haz(static_cast<int>(S_Val(*h.muestra)));
        if (Fratool_Visible) Fratool_Visible(true);
        if (Timer4_Reinicia) Timer4_Reinicia();
    }
    if (h.oculta && Fratool_Visible) Fratool_Visible(false);
    // Comes after the show, so when both fall due together the sub-menu wins and the help is
    // hidden.
    if (h.submenu) {
        if (Fratool_Visible) Fratool_Visible(false);
        if (Menu_Sub_Crea) Menu_Sub_Crea(*h.submenu);
    }
    rearma();
}

void Ayuda_Flotante::Icono_Encima(const std::string& clave) {
    Ayuda_Codigo = clave;
    Ciclo.Arma_Ayuda(clave, reloj());
    rearma();
}

void Ayuda_Flotante::Menu_Encima(const std::string& clave) {
    Submenu_Clave = clave;
    Ciclo.Oculta();
    if (Fratool_Visible) Fratool_Visible(false);
    if (FraInf_Oculta) FraInf_Oculta();
    Ciclo.Arma_Submenu(clave, reloj());
    rearma();
}

void Ayuda_Flotante::Icono_Fuera() {
    Ciclo.Oculta();
    Ciclo.Para_Submenu();
    if (Fratool_Visible) Fratool_Visible(false);
    if (FraInf_Oculta) FraInf_Oculta();
    rearma();
}

void Ayuda_Flotante::Avanza(std::int64_t ahora) { aplica(Ciclo.Avanza(ahora)); }

// A tick means its deadline came, whatever the clock says.
void Ayuda_Flotante::Timer2_Timer() {
    // A tick at 4990 for a deadline of 5000 still advances the cycle to 5000; one whose deadline
    // was cancelled meanwhile only re-arms.
    if (auto v = Ciclo.Vence_Ayuda()) Avanza(std::max(*v, reloj()));
    else rearma();
}
void Ayuda_Flotante::Timer3_Timer() {
    if (auto v = Ciclo.Vence_Submenu()) Avanza(std::max(*v, reloj()));
    else rearma();
}
void Ayuda_Flotante::Timer4_Timer() {
    if (auto v = Ciclo.Vence_Vida()) Avanza(std::max(*v, reloj()));
    else if (Fratool_Visible) Fratool_Visible(false);
}

void Ayuda_Flotante::stbPanel_MouseMove() {
    // Without the Fratool_Abierto hook the panel is told to hide on every move; with it, only
    // while open.
    if (Fratool_Visible && (!Fratool_Abierto || Fratool_Abierto())) Fratool_Visible(false);
    Ciclo.Oculta();
    rearma();
    if (FraInf_Oculta) FraInf_Oculta();
}

}  // namespace vlm::ventana
