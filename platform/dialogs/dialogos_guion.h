#pragma once
// A scripted dialog service for tests: answers come from queues, every call is
// recorded. Install with DialogosGuionados::Instala for the test's lifetime.
#include <deque>
#include <string>
#include <vector>

#include "platform/dialogs/dialogos.h"

namespace vlm::platform {

class DialogosGuionados : public Dialogos {
public:
    struct Llamada {
        bool input = false;  // InputBox (true) or MsgBox (false)
        std::string prompt, title, default_text;
        int style = 0;
    };

    // Queued answers; when a queue is empty a MsgBox answers its default
    // button and an InputBox its default text.
    std::deque<int> respuestas;
    std::deque<std::string> textos;
    std::vector<Llamada> llamadas;

    int MsgBox(const std::string& prompt, int style, const std::string& title) override {
        llamadas.push_back({false, prompt, title, {}, style});
        if (respuestas.empty()) return boton_por_defecto(style);
        int r = respuestas.front();
        respuestas.pop_front();
        return r;
    }

    std::string InputBox(const std::string& prompt, const std::string& title,
                         const std::string& default_text) override {
        llamadas.push_back({true, prompt, title, default_text, 0});
        if (textos.empty()) return default_text;
        std::string r = textos.front();
        textos.pop_front();
        return r;
    }

    // Makes a scripted service current while it lives.
    class Instala {
    public:
        explicit Instala(DialogosGuionados& d) : previo_(set_dialogos(&d)) {}
        ~Instala() { set_dialogos(previo_); }
        Instala(const Instala&) = delete;
        Instala& operator=(const Instala&) = delete;

    private:
        Dialogos* previo_;
    };
};

}  // namespace vlm::platform
