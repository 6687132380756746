#include "common/errores.h"

#include <gtest/gtest.h>

#include <new>
#include <string>
#include <vector>

#include "common/informes_dados.h"
#include "common/registro.h"
#include "platform/dialogs/dialogos_guion.h"
#include "vlm_test/support.h"

TEST(Errores, MessageAndNumbersOfEachFailure) {
    struct Caso { std::function<void()> falla; const char* mensaje; };
    const Caso casos[] = {
        {[] { throw vlm::VbError(13, "Type mismatch"); }, "P - Error nº 13: Type mismatch"},
        {[] { throw std::bad_alloc(); }, "P - Error nº 7: Out of memory"},
        {[] { std::vector<int> v; (void)v.at(3); }, "P - Error nº 9: Subscript out of range"},
        {[] { throw std::overflow_error("x"); }, "P - Error nº 6: Overflow"},
        {[] { throw std::range_error("x"); }, "P - Error nº 6: Overflow"},
        {[] { throw std::runtime_error("disco lleno"); }, "P - Error nº 5: disco lleno"},
        {[] { throw 42; }, "P - Error nº 5: Invalid procedure call or argument"},
    };
    for (const auto& c : casos) {
        std::string visto;
        int r = vlm::Atrapa("P - Error nº ", -1, [&] { c.falla(); return 1; },
                            [&](const std::string& m, const std::string&) { visto = m; });
        EXPECT_EQ(r, -1);
        EXPECT_EQ(visto, c.mensaje);
    }
    // No failure: the body's result, no report.
    bool informado = false;
    EXPECT_EQ(vlm::Atrapa("P - Error nº ", 0, [] { return 7; },
                          [&](const std::string&, const std::string&) { informado = true; }),
              7);
    EXPECT_FALSE(informado);
    // A reporter that fails does not escape either.
    vlm::Atrapa("P", [] { throw std::runtime_error("a"); },
                [](const std::string&, const std::string&) { throw std::runtime_error("b"); });
}

TEST(Errores, CentralReportHookAndItsDefault) {
    vlm::test::FreshProfile perfil;
    vlm::platform::DialogosGuionados guion;
    vlm::platform::DialogosGuionados::Instala instala(guion);
    std::string m, l;
    vlm::set_informe_errores([&](const std::string& a, const std::string& b) { m = a; l = b; });
    vlm::informe_errores("x - Error nº 5: y", "Velmora");
    EXPECT_EQ(m, "x - Error nº 5: y");
    EXPECT_EQ(l, "Velmora");
    EXPECT_TRUE(guion.llamadas.empty());
    vlm::set_informe_errores({});
    vlm::informe_errores("z", "Velmora");  // default: shown and logged as ErrBox does
    ASSERT_EQ(guion.llamadas.size(), 1u);
    EXPECT_EQ(R_Lee_un_dato_en_Win("Velmora", "Errores", "Lugar 1", ""), "z");
}

// While a command's Un_Informe is alive a failure repeated at every element
// of a loop reaches the central report once; each is counted, so the loop
// can stop at the first; the next command reports again.
TEST(Errores, UnInformePorOrdenAunqueFalleCadaElemento) {
    std::vector<std::string> vistos;
    vlm::set_informe_errores([&](const std::string& a, const std::string&) { vistos.push_back(a); });
    const std::uint64_t antes = vlm::Informes_Dados();
    {
        const vlm::Un_Informe orden;
        for (int k = 0; k < 10; ++k) {
            const vlm::Un_Informe paso;  // a nested one shares the command's
            vlm::Atrapa(
                "Paso " + std::to_string(k) + " - Error nº ", [] { throw vlm::VbError(9, "Subscript out of range"); },
                vlm::informe_errores);
        }
    }
    EXPECT_EQ(vlm::Informes_Dados() - antes, 10u);
    EXPECT_EQ(vistos, std::vector<std::string>{"Paso 0 - Error nº 9: Subscript out of range"});
    {
        const vlm::Un_Informe otra;
        vlm::informe_errores("Otra - Error nº 5: x", "Velmora");
    }
    // Outside a command every report is shown.
    vlm::informe_errores("Fuera - Error nº 5: y", "Velmora");
    vlm::informe_errores("Fuera - Error nº 5: y", "Velmora");
    EXPECT_EQ(vistos.size(), 4u);
    vlm::set_informe_errores({});
}
