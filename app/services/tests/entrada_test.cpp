/*
 * Checks the start-up sequence of Main with a fake splash and logging hooks, comparing the order
 * of calls and the return value. The hooks and the splash write to one log, so their order
 * relative to each other can be read from it. A second test lets the load throw and checks the
 * reported message.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/services/entrada.h"
#include "common/errores.h"

using namespace vlm;

namespace {

struct Splash_Falso : Splash {
    bool declina = false;
    std::vector<std::string>* log;
    explicit Splash_Falso(std::vector<std::string>* l) : log(l) {}
    // True means the user declined, which makes Main return false before the load.
    bool A_Splash(const std::string& v) override {
        log->push_back("splash " + v);
        return declina;
    }
    void A_Quita() override { log->push_back("quita"); }
    void A_Spla_Unload() override { log->push_back("unload"); }
};

struct Caso {
    const char* nombre;
    bool declina, carga_falla;
    std::vector<std::string> log;
    bool resultado;
};

TEST(Entrada, SecuenciaDeArranque) {
    const Caso casos[] = {
        {"normal", false, false, {"reloj", "splash 9.0.972", "reloj", "carga", "reloj", "eventos", "quita", "normal",
                                  "unload", "normal"}, true},
        // Declining ends before the main window exists.
        {"declina", true, false, {"reloj", "splash 9.0.972"}, false},
        // A failed load reported itself; the splash still closes, no wait.
        {"carga fallida", false, true, {"reloj", "splash 9.0.972", "reloj", "carga", "reloj", "eventos", "quita",
                                        "normal", "unload", "normal"}, true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        // This is a global, left at -1 by a case that loads; without the reset the failed load
        // would look finished.
        Carga_Terminada = 0;
        std::vector<std::string> log;
        Splash_Falso s(&log);
        s.declina = c.declina;
        Entrada e;
        e.splash = &s;
        e.carga = [&] {
            log.push_back("carga");
            if (!c.carga_falla) Carga_Terminada = -1;
        };
        e.bombea = [&] { log.push_back("eventos"); };
        e.reloj = [&](bool on) { log.push_back(on ? "reloj" : "normal"); };
        EXPECT_EQ(Main(e, Version_Texto(9, 0, 972)), c.resultado);
        EXPECT_EQ(log, c.log);
    }
}

TEST(Entrada, UnErrorPropioSeInformaConSuNombre) {
    std::vector<std::string> msgs;
    set_informe_errores([&](const std::string& m, const std::string&) { msgs.push_back(m); });
    Entrada e;
    e.carga = [] { throw VbError(91, "Object variable not set"); };
    EXPECT_FALSE(Main(e, "1.0.0"));
    // Removed before the ASSERT, which can leave the test early: the reporter refers to msgs, a
    // local.
    set_informe_errores({});
    ASSERT_EQ(msgs.size(), 1u);
    EXPECT_EQ(msgs[0], "Main  - Error nº 91: Object variable not set");
}

}  // namespace
