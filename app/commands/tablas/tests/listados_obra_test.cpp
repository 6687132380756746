// The texts of the design listings that the program's own test cannot reach:
// the vertex labels as other programs' work files carry them, and the
// clearing layout of the earthworks, which the linear work's clearing depth
// selects.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/commands/tablas/listados_obra.h"
#include "common/texto.h"

namespace {

using vlm::listados::Perfil_Listado;

TEST(ListadosObra, RotulosDeLosVertices) {
    struct Caso {
        const char *codigo, *nombre, *radio, *tangente, *desarrollo, *angulo;
    };
    for (const Caso& c : {Caso{"R=250.000 L=60.000", "", "     250.000", "", "", ""},
                          Caso{"", "a=12.5/b=30/c=5,25", "", "      12.500", "      30.000", "       5.250"},
                          Caso{"Kv= 1500.000", "T=40/L=80", "    1500.000", "      40.000", "", ""},
                          Caso{"V-3", "/", "", "", "", ""},
                          Caso{"", "T=40/L=80/A", "", "      40.000", "      80.000", ""}}) {
        SCOPED_TRACE(std::string(c.codigo) + " | " + c.nombre);
        const auto r = vlm::listados::Rotulos_De(c.codigo, c.nombre);
        EXPECT_EQ(r.codigo, c.radio);
        EXPECT_EQ(r.tangente, c.tangente);
        EXPECT_EQ(r.desarrollo, c.desarrollo);
        EXPECT_EQ(r.angulo, c.angulo);
    }
}

// With a clearing depth each section takes two lines, the running totals
// on the second at column 68; a depth below 0 keeps the layout but reads
// no clearing area.
TEST(ListadosObra, VolumenesConDesbroce) {
    std::vector<Perfil_Listado> p(2);
    p[0].pk = 20, p[0].desmonte = 4, p[0].terraplen = 1, p[0].otro = "2,5";
    p[1].pk = 0, p[1].desmonte = 2, p[1].terraplen = 3, p[1].otro = "1.5";
    for (const double profundidad : {0.2, -0.2}) {
        SCOPED_TRACE(profundidad);
        const auto l = vlm::listados::Texto_Volumenes(p, 3, 20, "1/2", "izq= 2/1 dch= 3/2", profundidad);
        EXPECT_NE(l.columnas.find("Sup.T.Veg      Sup.Desm      Sup.Terr      Vol.T.Veg"), std::string::npos);
        EXPECT_NE(l.columnas.find("Talud en Desmonte 1/2 y Talud en Terraplén izq= 2/1 dch= 3/2"), std::string::npos);
        const double v0 = profundidad > 0 ? 1.5 : 0, v1 = profundidad > 0 ? 2.5 : 0;
        const double vv = (v0 + v1) * 20 / 2, vc = (2 + 4) * 20 / 2.0, vf = (3 + 1) * 20 / 2.0;
        const std::string segunda = "  0+020       " + S_FM0(20, 3, 8) + S_FM0(v1, 2, 11) + S_FM0(4, 2, 11) +
                                    S_FM0(1, 2, 11) + S_FM0(vv, 3, 11) + S_FM0(vc, 3, 11) + S_FM0(vf, 3, 11) + "\r\n" +
                                    std::string(68, ' ') + S_FM0(vv, 3, 11) + S_FM0(vc, 3, 11) + S_FM0(vf, 3, 11) +
                                    "\r\n";
        EXPECT_NE(l.lineas.find(segunda), std::string::npos) << l.lineas;
        EXPECT_NE(l.lineas.find(" Desmonte   =" + S_FM0(vc, 3, 11) + " m3"), std::string::npos);
    }
}

}  // namespace
