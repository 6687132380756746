/*
 * Chooses who answers a dialog: the installed service, else nobody when a QApplication exists,
 * else a console object that refuses without waiting. The choice is made anew on each call to
 * servicio_dialogos(), so callers must be ready for a null result.
 */
#include "libs/Vlm4_Sis/servicio_dialogos.h"

#include <QApplication>

#include <atomic>
#include <iostream>

namespace vlm {

namespace {

// Without a window system every dialog is answered as cancelled (the answer
// that changes nothing); boxes go to the platform's console service.
class Servicio_Consola : public Servicio_Dialogos {
public:
    int MsgBox(const std::string& p, int s, const std::string& t) override {
        return platform::dialogos().MsgBox(p, s, t);
    }
    std::string InputBox(const std::string& p, const std::string& t, const std::string& d) override {
        return platform::dialogos().InputBox(p, t, d);
    }
    Cierre Propiedades(const Peticion_Prop& p) override {
        std::cerr << p.titulo << ": property list cancelled (no window system)\n";
        return Cierre::Cancelar;
    }
    void Captura_Mostrada(const std::string&, const Filas_Prop&, std::int32_t) override {}
    Respuesta_Imput Imput(const std::string&, const std::string& titulo, const std::string&) override {
        std::cerr << titulo << ": input cancelled (no window system)\n";
        // The closing must be spelled out here, because a default Respuesta_Imput counts as
        // accepted.
        return {{}, Cierre::Cancelar};
    }
    void Mensaje(const std::string& m, const std::string& t, bool) override { std::cerr << t << ":\n" << m << '\n'; }
    Respuesta_Color Color(const Peticion_Color&) override { return {}; }
    std::string Fichero(const Peticion_Fichero&) override { return {}; }
    std::optional<std::string> Fuente(const std::string&) override { return std::nullopt; }
    void Aviso(const std::string&) override {}
};

// Not owned: an installed service must outlive its time in this pointer.
std::atomic<Servicio_Dialogos*> instalado{nullptr};

}  // namespace

Servicio_Dialogos* servicio_dialogos() {
    if (Servicio_Dialogos* s = instalado.load()) return s;
    if (qobject_cast<QApplication*>(QCoreApplication::instance())) return nullptr;
    // Built on first use and not stored in `instalado`, so set_servicio_dialogos() does not hand
    // it back as the previous service.
    static Servicio_Consola consola;
    return &consola;
}

// Swapping in one step returns exactly the pointer that was replaced, which
// Servicio_Guionado::Instala puts back when it ends.
Servicio_Dialogos* set_servicio_dialogos(Servicio_Dialogos* s) { return instalado.exchange(s); }

}  // namespace vlm
