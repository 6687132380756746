// The font list's pairs: names padded inside their quotes lose their last two
// characters and their blanks; faulty records keep the pairs read before.
#include <gtest/gtest.h>

#include "common/errores.h"
#include "libs/Vlm4_Dxf_e/lista_fuentes.h"

using vlm::dxf::Pares_Fuentes;

// Each case feeds one text to Lee_Pares_Fuentes and checks both the pairs collected and the error
// number. In the third, Arial is kept, the one-letter name raises error 5 and the valid record
// after it is not read.
TEST(ListaFuentes, LosParesYSusErrores) {
    struct Caso {
        const char* texto;
        Pares_Fuentes pares;
        int error;  // 0: none
    };
    const std::vector<Caso> casos = {
        {"\"Arial  \",ARIAL\r\n\"Courier New  \",COUR\r\n", {{"Arial", "ARIAL"}, {"Courier New", "COUR"}}, 0},
        {"\"  Romana ..\",  ROMANS \r\n", {{"Romana", "ROMANS"}}, 0},
        {"\"Arial  \",ARIAL\r\n\"A\",X\r\n\"Otra  \",O\r\n", {{"Arial", "ARIAL"}}, 5},
        {"", {}, 0},
    };
    for (const Caso& c : casos) {
        Pares_Fuentes l;
        int error = 0;
        try {
            vlm::dxf::Lee_Pares_Fuentes(c.texto, l);
        } catch (const vlm::VbError& e) {
            error = e.numero();
        }
        EXPECT_EQ(l, c.pares) << c.texto;
        EXPECT_EQ(error, c.error) << c.texto;
    }
    // One record above the 500 the list takes: the call throws, and the 500 pairs read before it
    // stay.
    std::string muchos;
    for (int i = 0; i < 501; ++i) muchos += "\"F" + std::to_string(i) + "  \",f\r\n";
    Pares_Fuentes l;
    EXPECT_THROW(vlm::dxf::Lee_Pares_Fuentes(muchos, l), vlm::VbError);
    EXPECT_EQ(l.size(), 500u);

    // The first of two equal names wins and its file name comes back without blanks; the name must
    // match in case, so "arial" gives an empty text.
    const Pares_Fuentes lista = {{"Arial", " ARIAL "}, {"Arial", "OTRA"}};
    EXPECT_EQ(vlm::dxf::Fichero_De_Fuente(lista, "Arial"), "ARIAL");
    EXPECT_EQ(vlm::dxf::Fichero_De_Fuente(lista, "arial"), "");
}
