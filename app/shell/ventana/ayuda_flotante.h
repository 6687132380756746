#pragma once
// The delayed panels of the main window: the help panel of a command icon
// after the mouse rests on it one second (Timer2) and gone ten seconds after
// it showed (Timer4), the sub-menu of a drop-down menu icon after one second
// (Timer3), the one-second guard after a sub-menu was built (Timesub), and the
// status bar's mouse movement that closes them. The hover handlers of the
// icons store the key and arm the delay; what a panel shows belongs to the
// menus. The timing itself is Ciclo_Ayuda's, on a clock the caller gives.
#include <QObject>
#include <QTimer>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace vlm::ventana {

// The deadlines of the hover panels, in milliseconds of any clock.
class Ciclo_Ayuda {
public:
    static constexpr std::int64_t Retardo_Ayuda = 1000;    // Timer2
    static constexpr std::int64_t Vida_Ayuda = 10000;      // Timer4
    static constexpr std::int64_t Retardo_Submenu = 1000;  // Timer3
    static constexpr std::int64_t Guarda_Submenu = 1000;   // Timesub

    // Timer2 (re)started for the help of `clave`.
    void Arma_Ayuda(const std::string& clave, std::int64_t ahora);
    // Timer2 stopped; the help, if shown, stays until Oculta or Timer4.
    void Para_Ayuda() { t2_.reset(); }
    // The help hidden: Timer2 and Timer4 stopped.
    void Oculta() {
        t2_.reset();
        t4_.reset();
        visible_ = false;
    }
    // Timer3 (re)started for the sub-menu of `clave`.
    void Arma_Submenu(const std::string& clave, std::int64_t ahora);
    void Para_Submenu() { t3_.reset(); }
    // Timesub switched on: the drop-down's entries ignore the pointer a second.
    void Pon_Guarda(std::int64_t ahora) { guarda_ = ahora + Guarda_Submenu; }
    void Quita_Guarda() { guarda_.reset(); }
    bool Guarda(std::int64_t ahora) const { return guarda_ && ahora < *guarda_; }

    struct Hechos {
        std::optional<std::string> muestra;  // fill and show the help of this code
        bool oculta = false;                 // hide the help (its ten seconds ended)
        std::optional<std::string> submenu;  // build the sub-menu of this key
    };
    // Fires every deadline reached by `ahora`, earliest first. Only a code of
    // exactly four characters shows help; Timer2 stops either way.
    Hechos Avanza(std::int64_t ahora);

    std::optional<std::int64_t> Vence_Ayuda() const { return t2_; }
    std::optional<std::int64_t> Vence_Vida() const { return t4_; }
    std::optional<std::int64_t> Vence_Submenu() const { return t3_; }
    bool Visible() const { return visible_; }
    const std::string& Orden_Ayuda() const { return ayuda_; }
    const std::string& Orden_Sub() const { return sub_; }

private:
    std::optional<std::int64_t> t2_, t3_, t4_, guarda_;
    std::string ayuda_, sub_;
    bool visible_ = false;
};

class Ayuda_Flotante : public QObject {
public:
    explicit Ayuda_Flotante(QObject* padre = nullptr);

    // Single-shot drivers armed to the cycle's deadlines.
    QTimer Timer2, Timer3;
    Ciclo_Ayuda Ciclo;
    std::string Ayuda_Codigo;   // key of the icon whose help is pending
    std::string Submenu_Clave;  // key of the drop-down menu icon under the mouse
    // The clock (milliseconds); a steady clock unless a test sets it.
    std::function<std::int64_t()> Ahora;

    // What the window does for them; empty hooks skip.
    std::function<void(int codigo)> Etiqueta_haz;       // fills the help panel
    std::function<void(bool)> Fratool_Visible;          // help panel shown / hidden (in front)
    std::function<void()> Timer4_Reinicia;              // the panel closes ten seconds later
    std::function<void(const std::string&)> Menu_Sub_Crea;
    std::function<void()> FraInf_Oculta;
    std::function<bool()> Fratool_Abierto;

    // The hover handlers' part: store the key and start the delay.
    void Icono_Encima(const std::string& clave);
    void Menu_Encima(const std::string& clave);
    // The pointer left: timers stopped, the help hidden.
    void Icono_Fuera();
    // Timesub.
    void Pon_Guarda() { Ciclo.Pon_Guarda(reloj()); }
    bool Guarda() const { return Ciclo.Guarda(reloj()); }

    // The timers' ticks: each brings the cycle to its deadline.
    void Timer2_Timer();
    void Timer3_Timer();
    void Timer4_Timer();
    // Everything due by `ahora` (tests drive the cycle with their own clock).
    void Avanza(std::int64_t ahora);
    void stbPanel_MouseMove();

private:
    std::int64_t reloj() const;
    void aplica(const Ciclo_Ayuda::Hechos& h);
    void rearma();
};

}  // namespace vlm::ventana
