#pragma once
// A scripted dialog service for tests: one object answers the platform's
// message and input boxes (through platform::DialogosGuionados) and every
// dialog of the dialog libraries, from queues, and records what was asked.
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "libs/Vlm4_Sis/servicio_dialogos.h"
#include "platform/dialogs/dialogos_guion.h"

namespace vlm {

class Servicio_Guionado : public Servicio_Dialogos {
public:
    // A property list's scripted answer: the edits, by row number, then how it
    // is closed.
    struct Respuesta_Prop {
        Cierre cierre = Cierre::Aceptar;
        std::map<int, std::string> textos{};
        std::map<int, std::int32_t> elegidos{};
        std::map<int, std::int32_t> colores{};
    };
    struct Mensaje_Visto {
        std::string mensaje, titulo;
        bool con_excel = false;
    };

    platform::DialogosGuionados cajas;  // MsgBox / InputBox answers and record

    // Queues; when empty: property lists and input boxes are accepted
    // untouched, the colour picker and file and font choices are cancelled.
    std::deque<Respuesta_Prop> propiedades;
    std::deque<Respuesta_Imput> imputs;
    std::deque<Respuesta_Color> colores;
    std::deque<std::string> ficheros;
    std::deque<std::optional<std::string>> fuentes;

    // Record.
    std::vector<Peticion_Prop> prop_pedidas;  // filas points at the caller's rows
    std::vector<std::string> capturas_mostradas;
    std::vector<std::pair<std::string, std::string>> imputs_pedidos;  // texto, titulo
    std::vector<Mensaje_Visto> mensajes;
    std::vector<Peticion_Color> colores_pedidos;
    std::vector<Peticion_Fichero> ficheros_pedidos;
    std::vector<std::string> avisos;

    int MsgBox(const std::string& prompt, int style, const std::string& title) override {
        return cajas.MsgBox(prompt, style, title);
    }
    std::string InputBox(const std::string& prompt, const std::string& title,
                         const std::string& default_text) override {
        return cajas.InputBox(prompt, title, default_text);
    }

    Cierre Propiedades(const Peticion_Prop& p) override {
        prop_pedidas.push_back(p);
        Respuesta_Prop r;
        if (!propiedades.empty()) {
            r = propiedades.front();
            propiedades.pop_front();
        }
        Filas_Prop& f = *p.filas;
        prepara_filas_al_cargar(f, p.nfilas);
        auto fila = [&](int n) -> T_FilaProp* {
            return (n >= 1 && n <= p.nfilas && n <= f.UBound()) ? &f[static_cast<std::size_t>(n)] : nullptr;
        };
        for (auto& [n, t] : r.textos)
            if (auto* x = fila(n)) x->Text = t;
        for (auto& [n, e] : r.elegidos)
            if (auto* x = fila(n)) x->ItemElegido = e;
        for (auto& [n, c] : r.colores)
            if (auto* x = fila(n)) x->Color = c;
        if (r.cierre == Cierre::Aceptar && p.al_aceptar) p.al_aceptar();
        return r.cierre;
    }

    void Captura_Mostrada(const std::string& titulo, const Filas_Prop&, std::int32_t) override {
        capturas_mostradas.push_back(titulo);
    }

    Respuesta_Imput Imput(const std::string& texto, const std::string& titulo,
                          const std::string&) override {
        imputs_pedidos.emplace_back(texto, titulo);
        if (imputs.empty()) return {texto, Cierre::Aceptar};
        Respuesta_Imput r = imputs.front();
        imputs.pop_front();
        return r;
    }

    void Mensaje(const std::string& mensaje, const std::string& titulo, bool con_excel) override {
        mensajes.push_back({mensaje, titulo, con_excel});
    }

    Respuesta_Color Color(const Peticion_Color& p) override {
        colores_pedidos.push_back(p);
        if (colores.empty()) return {};
        Respuesta_Color r = colores.front();
        colores.pop_front();
        return r;
    }

    std::string Fichero(const Peticion_Fichero& p) override {
        ficheros_pedidos.push_back(p);
        if (ficheros.empty()) return {};
        std::string r = ficheros.front();
        ficheros.pop_front();
        return r;
    }

    std::optional<std::string> Fuente(const std::string&) override {
        if (fuentes.empty()) return std::nullopt;
        auto r = fuentes.front();
        fuentes.pop_front();
        return r;
    }

    void Aviso(const std::string& ventana) override { avisos.push_back(ventana); }

    // Makes this service current -- for the libraries' dialogs and for the
    // platform's boxes -- while it lives.
    class Instala {
    public:
        explicit Instala(Servicio_Guionado& s)
            : previo_(set_servicio_dialogos(&s)), previo_cajas_(platform::set_dialogos(&s)) {}
        ~Instala() {
            platform::set_dialogos(previo_cajas_);
            set_servicio_dialogos(previo_);
        }
        Instala(const Instala&) = delete;
        Instala& operator=(const Instala&) = delete;

    private:
        Servicio_Dialogos* previo_;
        platform::Dialogos* previo_cajas_;
    };
};

}  // namespace vlm
