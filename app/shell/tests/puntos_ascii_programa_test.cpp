// Point files read into the drawing from the File menu's "puntos ASCII...":
// the file chosen through the dialog, laid out and imported in the import
// window, the points in a new plan drawing named after the file, the former
// drawing untouched, and undo afterwards.
#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>

#include <fstream>

#include "app/commands/motor/despachador.h"
#include "app/core/model/almacen.h"
#include "app/shell/tests/programa_comun.h"
#include "libs/Vlm4_Ascii/Frm_ascii.h"
#include "vlm_test/modal.h"

namespace {

using Programa = Programa_Fixture;

std::string escribe(const std::filesystem::path& ruta, const std::string& texto) {
    std::ofstream f(ruta, std::ios::binary);
    f << texto;
    return ruta.string();
}

void importa(Frm_ascii& w) {
    w.Op_separa[1]->click();
    w.Combo1->setEditText("NXYZC");
    w.bt_importar_Click();
}

}  // namespace

TEST_F(Programa, PuntosAsciiEnUnDibujoNuevoYDeshacer) {
    ASSERT_TRUE(vlm::ordenes::Hay_Rama("1312"));
    const std::int32_t N0 = Dibujos.N, c = Dibujos.a, antes = Dibujo_Actual.Pt.nPtos;
    ASSERT_GT(antes, 0);
    std::string t;
    for (int i = 1; i <= 12; ++i)
        t += "P" + std::to_string(i) + " " + std::to_string(500000 + i) + ".25 " + std::to_string(4200000 + 2 * i) +
             " 10" + std::to_string(i) + ".5 ARBOL GRANDE\r\n";
    guion.ficheros.push_back(escribe(carpeta.path() / "campo.txt", t));
    vlm::test::responde<Frm_ascii>(importa, [] { orden("1312"); });

    ASSERT_EQ(Dibujos.N, N0 + 1);
    EXPECT_EQ(Dibujos.a, N0 + 1);
    const auto& P = Dibujo_Actual.Pt;
    ASSERT_EQ(P.nPtos, 12);
    EXPECT_EQ(P.Nmb[12], "P12");
    EXPECT_DOUBLE_EQ(P.X[12], 500012.25);
    EXPECT_DOUBLE_EQ(P.Y[12], 4200024);
    EXPECT_DOUBLE_EQ(P.z[12], 1012.5);
    EXPECT_EQ(P.Codigo[3], "ARBOL GRANDE");
    EXPECT_EQ(P.CapaP[7], 1);
    EXPECT_EQ(Dibujo_Actual.Cp.nocap, 1);
    EXPECT_EQ(Dibujo_Actual.Cp.Capas[1].Nombre, "Puntos");
    EXPECT_EQ(Dibujo_Actual.Cn.NoPoli, 0);
    EXPECT_EQ(Dibujos.D[static_cast<std::size_t>(N0 + 1)].Nombre, "campo.txt");
    EXPECT_EQ(Dibujos.D[static_cast<std::size_t>(N0 + 1)].CLASE, "PLANTA");
    // The drawing that was current keeps what it had.
    EXPECT_EQ(Dibujos.D[static_cast<std::size_t>(c)].Pt.nPtos, antes);

    // The undo levels belonged to the former drawing: undo leaves the new
    // one whole, and the former one too.
    orden("1002");
    EXPECT_EQ(Dibujo_Actual.Pt.nPtos, 12);
    EXPECT_EQ(Dibujo_Actual.Pt.Nmb[1], "P1");
    EXPECT_EQ(Dibujos.D[static_cast<std::size_t>(c)].Pt.nPtos, antes);
}

TEST_F(Programa, PuntosAsciiLineasMalInformadasYCancelarNoCambiaNada) {
    const std::int32_t N0 = Dibujos.N, antes = Dibujo_Actual.Pt.nPtos;
    const std::string f = escribe(carpeta.path() / "mal.txt", "A 1 2 3\r\nB 1,5 dos 3\r\nC 4 5 6\r\n");
    guion.ficheros.push_back(f);
    vlm::test::responde<Frm_ascii>([](Frm_ascii& w) { w.bt_salir_Click(); }, [] { orden("1312"); });
    EXPECT_EQ(Dibujos.N, N0);
    EXPECT_EQ(Dibujo_Actual.Pt.nPtos, antes);

    guion.ficheros.push_back(f);
    vlm::test::responde<Frm_ascii>(importa, [] { orden("1312"); });
    EXPECT_TRUE(mensaje_visto("1 línea no se ha leído"));
    EXPECT_TRUE(mensaje_visto("línea 2: B 1,5 dos 3"));
    ASSERT_EQ(Dibujo_Actual.Pt.nPtos, 2);
    EXPECT_EQ(Dibujo_Actual.Pt.Nmb[2], "C");
}
