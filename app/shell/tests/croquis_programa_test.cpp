// The automatic sketch by point codes (2271) in the installed program: what
// it leaves when there is nothing to sketch or the user cancels.
#include <QPushButton>
#include <QTimer>
#include <string>
#include <vector>

#include "app/commands/motor/despachador.h"
#include "app/shell/tests/programa_comun.h"
#include "libs/Vlm4_Varios/c_Dedevurizir1.h"
#include "vlm_test/modal.h"

namespace {

using Croquis_Programa = Programa_Fixture;

// Names, switches, colours and line types of the layers (the width is
// evened out by the layer list on any redraw).
std::vector<std::string> capas_de(const u_Capas& c) {
    std::vector<std::string> r;
    for (int i = 1; i <= c.nocap; ++i) {
        const auto& l = c.Capas[static_cast<std::size_t>(i)];
        r.push_back(l.Nombre + " " + std::to_string(l.activa) + " " + std::to_string(l.Color) + " " +
                    std::to_string(l.tiplin));
    }
    return r;
}

TEST_F(Croquis_Programa, SinPuntosLoDiceYNoAbreLaTablaDeCodigos) {
    auto& d = Dibujo_Actual;
    // An empty drawing: no points and nothing that names one.
    d.Pt.nPtos = 0;
    d.Cn = u_Conexiones{};
    d.Tr.NoTri = -1;
    const auto capas = capas_de(d.Cp);
    // Were the code table to come up, it is closed and remembered.
    bool abierta = false;
    QTimer vigia;
    QObject::connect(&vigia, &QTimer::timeout, [&] {
        if (auto* m = qobject_cast<vlm::varios::f_Autocroq*>(QApplication::activeModalWidget())) {
            abierta = true;
            m->cmdCancelar->click();
        }
    });
    vigia.start(50);
    orden("2271");
    vigia.stop();
    EXPECT_FALSE(abierta);
    EXPECT_TRUE(mensaje_visto("No hay Puntos"));
    EXPECT_EQ(d.Cn.NoPoli, 0);
    EXPECT_EQ(capas_de(d.Cp), capas);
}

TEST_F(Croquis_Programa, CancelarLaTablaDejaPolilineasCapasYPuntosComoEstaban) {
    auto& d = Dibujo_Actual;
    ASSERT_GE(d.Pt.nPtos, 4);
    for (int i = 1; i <= 4; ++i) d.Pt.Codigo[i] = i % 2 ? "B" : "V";
    const auto polis = d.Cn;
    const auto capas = capas_de(d.Cp);
    const auto capa_puntos = d.Pt.CapaP;
    const int dibuja_pol = d.Pols.DibujaPol;
    vlm::test::responde<vlm::varios::f_Autocroq>([](vlm::varios::f_Autocroq& f) { f.cmdCancelar->click(); },
                                                 [] { orden("2271"); });
    EXPECT_EQ(d.Cn, polis);
    EXPECT_EQ(capas_de(d.Cp), capas);
    EXPECT_EQ(d.Pt.CapaP, capa_puntos);
    EXPECT_EQ(d.Pols.DibujaPol, dibuja_pol);
}

}  // namespace
