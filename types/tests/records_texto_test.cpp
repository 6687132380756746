// A failed comparison of contour records names their fields, not their bytes.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "types/records_texto.h"

namespace {

udt_Curvas curvas(int vertices) {
    udt_Curvas c;
    c.NoCurvas = 1;
    c.Param.color_F = 7;
    c.Param.Maestras = 5;
    c.Param.finas = 1;
    c.Param.Z_Max = 101.25;
    c.Param.Hecho = VTrue;
    c.Cv.ReDim(0);
    auto& k = c.Cv[0];
    k.nVer = vertices;
    k.col = 3;
    k.Maest = VTrue;
    k.Ver.ReDim(vertices - 1);
    for (int i = 0; i < vertices; ++i) k.Ver.pon(static_cast<std::size_t>(i), {1.5 + i, 2.0, 100.0 + i});
    return c;
}

TEST(RegistrosEnTexto, LasCurvasSeLeenCampoACampo) {
    EXPECT_EQ(testing::PrintToString(curvas(2)),
              "udt_Curvas{NoCurvas=1, Param=u_Param{color_F=7, color_m=0, Maestras=5, finas=1, segment=0, FormacC=0, "
              "AlineaC=0, Z_Max=101.25, Z_Min=0, Hecho=-1}, Cv=[T_Curvado0{nVer=2, Ver=[(1.5, 2, 100), (2.5, 2, 101)], "
              "col=3, Maest=-1}]}");
    // A height that differs in its last digit reads apart.
    udt_Curvas a = curvas(1), b = a;
    b.Cv[0].Ver.pon(0, {1.5, 2.0, 100.00000000000001});
    EXPECT_NONFATAL_FAILURE(EXPECT_EQ(a, b), "(1.5, 2, 100.00000000000001)");
    // A long contour shows its first 32 vertices and how many more it has.
    const std::string largo = testing::PrintToString(curvas(40).Cv[0]);
    EXPECT_NE(largo.find("(32.5, 2, 131), ... (8 more)]"), std::string::npos) << largo;
    // Figures as written, whatever the locale of the test (a decimal comma, thousands grouped).
    udt_Curvas muchas = curvas(1);
    muchas.NoCurvas = 12345;
    EXPECT_EQ(testing::PrintToString(muchas).rfind("udt_Curvas{NoCurvas=12345, ", 0), 0u) << testing::PrintToString(muchas);
}

}  // namespace
