// Point files read into the drawing from the File menu's "puntos ASCII...":
// the file chosen through the dialog, laid out and imported in the import
// window, the points in a new plan drawing named after the file, the former
// drawing untouched, and undo afterwards.
#include <QApplication>
#include <QCheckBox>
#include <QMouseEvent>
#include <QComboBox>
#include <QRadioButton>

#include <fstream>

#include "app/commands/motor/despachador.h"
#include "app/commands/motor/estado_interaccion.h"
#include "app/core/entities/puntos.h"
#include "app/core/model/almacen.h"
#include "app/shell/tests/programa_comun.h"
#include "libs/Vlm4_Ascii/Frm_ascii.h"
#include "libs/Vlm4_Tabla/Tabla0.h"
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
    const std::int32_t textos = Dibujo_Actual.TeX.NoTex;
    ASSERT_GT(antes, 0);
    ASSERT_GT(textos, 0);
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
    // The drawing that was current keeps what it had, its texts too; the new
    // one starts without them.
    EXPECT_EQ(Dibujos.D[static_cast<std::size_t>(c)].Entidades().Pt.nPtos, antes);
    EXPECT_EQ(Dibujos.D[static_cast<std::size_t>(c)].Entidades().TeX.NoTex, textos);
    EXPECT_EQ(Dibujo_Actual.TeX.NoTex, 0);

    // The undo levels belonged to the former drawing: undo leaves the new
    // one whole, and the former one too.
    orden("1002");
    EXPECT_EQ(Dibujo_Actual.Pt.nPtos, 12);
    EXPECT_EQ(Dibujo_Actual.Pt.Nmb[1], "P1");
    EXPECT_EQ(Dibujos.D[static_cast<std::size_t>(c)].Entidades().Pt.nPtos, antes);
}

// A file written in the Windows code page: the preview shows its names as
// the import reads them, and the fixed columns set over that preview still
// cut the coordinates where the user sees them.
TEST_F(Programa, PuntosAsciiEnCodigoWindowsSeVenYSeLeenPorColumnas) {
    // Name in characters 1-11, X in 12-23, Y in 24-36, Z in 37-46.
    const std::string linea = std::string("Pe\xF1" "a Ca\xED" "da") + "   500012.25   4200024.00    1012.5\r\n";
    guion.ficheros.push_back(escribe(carpeta.path() / "peñas.txt", linea + linea));
    std::string vista;
    vlm::test::responde<Frm_ascii>(
        [&](Frm_ascii& w) {
            vista = std::string(w.tabla->Celdas().texto(1, 1));
            w.Op_separa[2]->click();
            w.Combo1->setEditText("NXYZ");
            w.bt_importar_Click();
        },
        [] { orden("1312"); });
    EXPECT_EQ(vista.substr(0, 12), "Peña Caída");  // 10 characters, 12 bytes
    const auto& P = Dibujo_Actual.Pt;
    ASSERT_EQ(P.nPtos, 2);
    EXPECT_EQ(P.Nmb[1], "Peña Caída");
    EXPECT_DOUBLE_EQ(P.X[1], 500012.25);
    EXPECT_DOUBLE_EQ(P.Y[1], 4200024);
    EXPECT_DOUBLE_EQ(P.z[2], 1012.5);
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

// A point file that starts with the UTF-8 byte-order mark, as a spreadsheet
// writes it: the first point keeps its plain name.
TEST_F(Programa, PuntosAsciiConMarcaUtf8AlPrincipio) {
    guion.ficheros.push_back(
        escribe(carpeta.path() / "hoja.csv", "\xEF\xBB\xBFP1 10 20 30 TN\r\nP2 11 21 31 TN\r\n"));
    vlm::test::responde<Frm_ascii>(importa, [] { orden("1312"); });
    const auto& P = Dibujo_Actual.Pt;
    ASSERT_EQ(P.nPtos, 2);
    EXPECT_EQ(P.Nmb[1], "P1");
    EXPECT_DOUBLE_EQ(P.X[1], 10);
}

TEST_F(Programa, PuntosAsciiDentroDeUnaPolilineaSeñalada) {
    ASSERT_TRUE(vlm::ordenes::Hay_Rama("1316"));
    auto& d = Dibujo_Actual;
    auto& P = d.Pt;
    const std::int32_t antes = P.nPtos, N0 = Dibujos.N;
    // A square polyline of four new points around (x0, y0), 10 m a side.
    const double x0 = P.X[1] + 1000, y0 = P.Y[1] + 1000;
    const double esquinas[4][2] = {{x0, y0}, {x0 + 10, y0}, {x0 + 10, y0 + 10}, {x0, y0 + 10}};
    for (auto* a : {&P.X, &P.Y, &P.z}) a->ReDimPreserve(antes + 4);
    for (auto* a : {&P.Nmb, &P.Codigo, &P.Inform}) a->ReDimPreserve(antes + 4);
    P.CapaP.ReDimPreserve(antes + 4);
    for (int i = 0; i < 4; ++i) {
        P.X[antes + 1 + i] = esquinas[i][0];
        P.Y[antes + 1 + i] = esquinas[i][1];
        P.CapaP[antes + 1 + i] = 1;
    }
    P.nPtos = antes + 4;
    const std::int32_t pol = ++d.Cn.NoPoli;
    d.Cn.Cn.ReDimPreserve(pol);
    d.Cn.Cn[pol].nVer = 5;
    d.Cn.Cn[pol].Ver.assign({0, antes + 1, antes + 2, antes + 3, antes + 4, antes + 1});
    d.Cn.Cn[pol].Capa = 1;
    d.Pols.DibujaPol = 1;
    if (auto& f = vlm::servicio_vista().Zoom_Extensiones) f();
    pinta();
    std::string t;
    for (int i = 0; i < 6; ++i)  // three inside, three outside
        t += "D" + std::to_string(i) + " " + std::to_string(x0 + (i < 3 ? 2 + i : 20 + i)) + " " + std::to_string(y0 + 5) + " 7\n";
    guion.ficheros.push_back(escribe(carpeta.path() / "dentro.txt", t));

    orden("1316");
    ASSERT_EQ(vlm::ordenes::interaccion().Orden_Actual, "ASCII_Pol");
    const QPoint p(vlm::Pantalla_X(x0 + 5), vlm::Pantalla_Y(y0));
    auto* area = w->draw;
    auto raton = [&](QEvent::Type t, Qt::MouseButton boton, Qt::MouseButtons botones) {
        QMouseEvent e(t, p, area->mapToGlobal(p), boton, botones, Qt::NoModifier);
        QApplication::sendEvent(area, &e);
        pinta();
    };
    raton(QEvent::MouseMove, Qt::NoButton, Qt::NoButton);
    ASSERT_EQ(vlm::ordenes::interaccion().Pol_Resaltada, pol);
    raton(QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton);
    vlm::test::responde<Frm_ascii>(importa, [&] { raton(QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton); });

    EXPECT_EQ(Dibujos.N, N0);  // appended to the same drawing
    ASSERT_EQ(P.nPtos, antes + 4 + 3);
    EXPECT_EQ(P.Nmb[antes + 5], "D0");
    EXPECT_EQ(P.Nmb[antes + 7], "D2");
    const auto capa = static_cast<std::size_t>(P.CapaP[antes + 7]);
    EXPECT_EQ(d.Cp.Capas[capa].Nombre, "Puntos_ASCII");
    EXPECT_EQ(d.Capa_Actual, static_cast<std::int16_t>(capa));
    EXPECT_EQ(d.Cn.NoPoli, pol);
}
