// The installed program leaves no hook empty but those whose provider is not
// built yet: the window is created offscreen, installed through the
// composition root and loaded, as main() does.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "app/shell/programa.h"
#include "app/shell/ventana/f_vlm.h"
#include "app/shell/ventana/tests/ventana_guionada.h"

namespace {

// The hooks still waiting for their provider, each with the subsystem that
// will fill it. An entry leaves this table when its provider fills it.
struct Espera {
    const char* tabla;
    const char* gancho;
    const char* subsistema;
};
const std::vector<Espera> Esperan = {
#include "app/shell/tests/ganchos_en_espera.inc"
};

struct Ganchos_Programa_Test : Ventana_Guionada {
    Ganchos_Programa_Test() : Ventana_Guionada("ganchos del programa") {}
};

TEST_F(Ganchos_Programa_Test, ElProgramaInstaladoLlenaCadaGanchoSalvoLosQueEsperanSuProveedor) {
    F_vlm w;
    const auto instalado = vlm::Instala_Programa(w);
    ASSERT_TRUE(w.Form_Load(""));

    std::set<std::pair<std::string, std::string>> espera;
    for (const auto& e : Esperan) EXPECT_TRUE(espera.emplace(e.tabla, e.gancho).second) << e.tabla << "::" << e.gancho;

    std::set<std::pair<std::string, std::string>> vistos;
    for (const auto& t : vlm::Ganchos_Programa())
        for (const auto& g : t.ganchos) {
            const auto clave = std::make_pair(t.tabla, g.nombre);
            vistos.insert(clave);
            if (espera.count(clave))
                EXPECT_FALSE(g.lleno) << t.tabla << "::" << g.nombre
                                      << " is filled now: take it out of the table of waiting hooks";
            else
                EXPECT_TRUE(g.lleno) << t.tabla << "::" << g.nombre << " is empty in the installed program";
        }
    for (const auto& e : Esperan)
        EXPECT_TRUE(vistos.count({e.tabla, e.gancho})) << e.tabla << "::" << e.gancho << " is no hook of the program";
    w.close();
}

}  // namespace
