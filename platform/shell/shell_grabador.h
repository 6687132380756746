#pragma once
// A shell for tests: records what it was asked to open and opens nothing.
#include <string>
#include <vector>

#include "platform/shell/shell.h"

namespace vlm::platform {

class ShellGrabador : public Shell {
public:
    std::vector<std::string> abiertos;
    bool respuesta = true;
    bool abrir(const std::string& destino) override {
        abiertos.push_back(destino);
        return respuesta;
    }

    class Instala {
    public:
        explicit Instala(ShellGrabador& s) : previo_(set_shell(&s)) {}
        ~Instala() { set_shell(previo_); }
        Instala(const Instala&) = delete;
        Instala& operator=(const Instala&) = delete;

    private:
        Shell* previo_;
    };
};

}  // namespace vlm::platform
