// The table editors from their commands in the installed program: the point
// table, the selected points, the layer table and the drawings list, each
// opened by its command number, edited in its window and seen in the drawing.
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLibraryInfo>
#include <QMenu>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QHeaderView>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QPointer>
#include <QTranslator>
#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "app/commands/motor/despachador.h"
#include "app/core/model/almacen.h"
#include "app/core/model/borra.h"
#include "app/core/model/limpieza.h"
#include "app/core/model/transformadas.h"
#include "app/shell/vista/vista_caja.h"
#include "libs/Cmdfindr/C_Comandos_Rf.h"
#include "libs/Vlm4_Printer/f_Tril.h"
#include "libs/Vlm4_Pol_edit/C_Enf_Pol1.h"
#include "libs/Vlm4_Pol_edit/F_Enf_Pol.h"
#include "libs/Vlm4_Pol_edit/f_Pol.h"
#include "libs/Vlm4_Rad/fr_obs1.h"
#include "libs/Vlm4_Sis/servicio_dialogos.h"
#include "libs/Vlm4_prop/multidialog.h"
#include "libs/Vlm4_Textos/f_textos.h"
#include "libs/Vlm4_Textos/f_utm.h"
#include "app/shell/tests/programa_comun.h"
#include "libs/Vlm4_Tabla/Tabla0.h"
#include "libs/Vlm4_Varios/c_Capas1.h"
#include "libs/Vlm4_Varios/c_Dedevurizir1.h"
#include "libs/Vlm4_Varios/c_Puntos1.h"
#include "libs/Vlm4_Varios/c_dibujos1.h"
#include "platform/clipboard/portapapeles.h"
#include "vlm_test/clic.h"
#include "vlm_test/modal.h"

namespace {

using Editores_Programa = Programa_Fixture;
using vlm::varios::F_Capas;
using vlm::varios::f_Dibujos;
using vlm::varios::f_Puntos;

int pixeles_distintos(const QImage& a, const QImage& b) {
    if (a.size() != b.size()) return a.width() * a.height();
    int n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y)) ++n;
    return n;
}

void repara() {
    Limpia_Polis();
    Limpia_MDT();
    Limpia_Puntos();
    Limpia_Capas();
}

// A polyline that uses point p, or 0.
int polilinea_con(int p) {
    const auto& c = Dibujo_Actual.Cn;
    for (int j = 1; j <= c.NoPoli; ++j)
        for (int v = 1; v <= c.Cn[j].nVer; ++v)
            if (c.Cn[j].Ver[v] == p) return j;
    return 0;
}

}  // namespace

TEST_F(Editores_Programa, LaTablaDePuntosMueveUnPuntoYDeshacerLoDevuelve) {
    auto& d = Dibujo_Actual;
    ASSERT_TRUE(vlm::ordenes::Hay_Rama("2141"));
    ASSERT_GT(d.Pt.nPtos, 3);
    // The repairs the dispatcher runs before every command (a layer weight 0
    // becomes 1) are done first, so the comparisons see only the editor.
    repara();
    const u_Puntos antes = d.Pt;
    const u_Capas capas = d.Cp;
    const u_Conexiones pols = d.Cn;
    const QImage img0 = imagen();
    // Cancelling after an edit leaves everything as it was.
    vlm::test::responde<f_Puntos>([](f_Puntos& f) {
        f.tabla->TextMatrix(1, 3, "0");
        f.cmdCancelar->click();
    }, [] { orden("2141"); });
    EXPECT_EQ(d.Pt, antes);
    // Accepting without an edit leaves the points, layers and polylines as they were.
    vlm::test::responde<f_Puntos>([](f_Puntos& f) { f.cmdAceptar->click(); }, [] { orden("2141"); });
    EXPECT_EQ(d.Pt, antes);
    EXPECT_EQ(d.Cp, capas);
    EXPECT_EQ(d.Cn, pols);
    // Point 1 moved far to the side and its height changed: the view shows it.
    const int n = d.Pt.nPtos;
    vlm::test::responde<f_Puntos>([&](f_Puntos& f) {
        EXPECT_EQ(f.tabla->Rows(), n + 1);
        EXPECT_EQ(f.windowTitle().toStdString(), "Editor de Puntos:");
        f.tabla->TextMatrix(1, 3, std::to_string(antes.X[1] + 40));
        f.tabla->TextMatrix(1, 5, "123,5");
        f.cmdAceptar->click();
    }, [] { orden("2141"); });
    EXPECT_NEAR(d.Pt.X[1], antes.X[1] + 40, 0.001);
    EXPECT_DOUBLE_EQ(d.Pt.z[1], 123.5);
    EXPECT_EQ(d.Pt.nPtos, n);
    EXPECT_GT(pixeles_distintos(img0, imagen()), 0);
    orden("1831");
    EXPECT_EQ(d.Pt.X[1], antes.X[1]);
    EXPECT_EQ(d.Pt.z[1], antes.z[1]);
}

// A height typed with a decimal comma into the real cell editor is that
// number; every coordinate cell left as shown keeps the stored digits,
// though the table shows three decimals.
TEST_F(Editores_Programa, LaTablaDePuntosTomaLaComaDecimalYGuardaLosDigitosSinEditar) {
    auto& d = Dibujo_Actual;
    ASSERT_GT(d.Pt.nPtos, 3);
    d.Pt.Y[1] += 0.0004321;
    d.Pt.X[2] += 0.00012345;
    u_Puntos esperado = d.Pt;
    esperado.z[1] = 650.5;
    vlm::test::responde<f_Puntos>([](f_Puntos& f) {
        f.tabla->Selecciona(1, 5);
        QTest::keyClick(f.tabla->Tablero, '6');
        ASSERT_TRUE(casilla_sobre(*f.tabla, 1, 5));
        QTest::keyClicks(f.tabla->Casilla, "50,5");
        QTest::keyClick(f.tabla->Casilla, Qt::Key_Return);
        f.cmdAceptar->click();
    }, [] { orden("2141"); });
    EXPECT_EQ(d.Pt.z[1], 650.5);
    EXPECT_EQ(d.Pt.Y[1], esperado.Y[1]);
    EXPECT_EQ(d.Pt.X[2], esperado.X[2]);
    EXPECT_EQ(d.Pt, esperado);
}

// The digits typed into a cell are the value stored, however many more
// the column shows: the cell's display is no reason to round what the user
// gave. Each typed into the real cell editor, in the X, Y and Z columns.
TEST_F(Editores_Programa, LaTablaDePuntosGuardaTodasLasCifrasTecleadas) {
    auto& d = Dibujo_Actual;
    ASSERT_GT(d.Pt.nPtos, 3);
    const struct {
        std::int32_t fila, col;
        const char* tecleado;
        double valor;
    } casos[] = {
        {1, 5, "640,95178", 640.95178}, {2, 5, "640.9", 640.9},      {3, 5, "0,0004", 0.0004},
        {1, 3, "5123,1234567", 5123.1234567}, {2, 4, "77,00001", 77.00001},
    };
    vlm::test::responde<f_Puntos>([&](f_Puntos& f) {
        for (const auto& c : casos) teclea_celda(*f.tabla, c.fila, c.col, c.tecleado);
        f.cmdAceptar->click();
    }, [] { orden("2141"); });
    for (const auto& c : casos) {
        const auto i = static_cast<std::size_t>(c.fila);
        const double v = c.col == 3 ? d.Pt.X[i] : c.col == 4 ? d.Pt.Y[i] : d.Pt.z[i];
        EXPECT_EQ(v, c.valor) << c.tecleado;
    }
}

TEST_F(Editores_Programa, UnaFilaBorradaSaleDeSusPolilineasYUnaCapaTecleadaSeAñade) {
    auto& d = Dibujo_Actual;
    // A vertex of some polyline, not its only point.
    int p = 0, j = 0;
    for (int i = 1; i <= d.Pt.nPtos && !j; ++i)
        if ((j = polilinea_con(i))) p = i;
    ASSERT_GT(p, 0);
    const int n = d.Pt.nPtos, nver = d.Cn.Cn[j].nVer, nocap = d.Cp.nocap;
    const std::string nombre_siguiente = p < n ? d.Pt.Nmb[p + 1] : "";
    vlm::test::responde<f_Puntos>([&](f_Puntos& f) {
        f.tabla->TextMatrix(n, 7, "Muro nuevo");
        f.tabla->Selecciona(p, 2, p, 7);
        f.tabla->Eliminar_Filas();
        f.cmdAceptar->click();
    }, [] { orden("2141"); });
    ASSERT_EQ(d.Pt.nPtos, n - 1);
    if (p < n) { EXPECT_EQ(d.Pt.Nmb[p], nombre_siguiente); }
    // No polyline refers past the points any more, and the one that used p lost it.
    for (int k = 1; k <= d.Cn.NoPoli; ++k)
        for (int v = 1; v <= d.Cn.Cn[k].nVer; ++v) EXPECT_LE(d.Cn.Cn[k].Ver[v], d.Pt.nPtos);
    if (nver > 2 && j <= d.Cn.NoPoli) { EXPECT_LE(d.Cn.Cn[j].nVer, nver); }
    // The typed layer is appended, on and yellow, and the last point is on it.
    ASSERT_EQ(d.Cp.nocap, nocap + 1);
    EXPECT_EQ(d.Cp.Capas[nocap + 1].Nombre, "Muro_nuevo");
    EXPECT_EQ(d.Cp.Capas[nocap + 1].Color, 65535);
    EXPECT_EQ(d.Pt.CapaP[d.Pt.nPtos], nocap + 1);
}

TEST_F(Editores_Programa, ElEditorDePuntosSeleccionadosEscribeEnSuPunto) {
    auto& d = Dibujo_Actual;
    ASSERT_TRUE(vlm::ordenes::Hay_Rama("2145"));
    // Nothing selected: the message, no table.
    Sel_Anula();
    orden("2145");
    EXPECT_TRUE(mensaje_visto("No hay puntos selecionados"));
    d.Sel_Pun.n = 2;
    d.Sel_Pun.L.ReDim(2);
    d.Sel_Pun.L[1] = 2;
    d.Sel_Pun.L[2] = 3;
    const double z3 = d.Pt.z[3];
    vlm::test::responde<f_Puntos>([](f_Puntos& f) {
        EXPECT_EQ(f.windowTitle().toStdString(), "Editor de Puntos Seleccionados:");
        EXPECT_EQ(f.tabla->TextMatrix(1, 1), "2");
        f.tabla->TextMatrix(1, 5, "777");
        f.cmdAceptar->click();
    }, [] { orden("2145"); });
    EXPECT_DOUBLE_EQ(d.Pt.z[2], 777);
    EXPECT_EQ(d.Pt.z[3], z3);
    EXPECT_EQ(d.Sel_Pun.n, 0);
}

TEST_F(Editores_Programa, LaTablaDeCapasApagaYRenombraYSinCambiosNoTocaNada) {
    auto& d = Dibujo_Actual;
    ASSERT_TRUE(vlm::ordenes::Hay_Rama("2441"));
    ASSERT_GE(d.Cp.nocap, 1);
    repara();
    const u_Capas antes = d.Cp;
    const QImage img0 = imagen();
    vlm::test::responde<F_Capas>([](F_Capas& f) { f.cmdAceptar->click(); }, [] { orden("2441"); });
    EXPECT_EQ(d.Cp.nocap, antes.nocap);
    for (int i = 1; i <= antes.nocap; ++i) EXPECT_EQ(d.Cp.Capas[i], antes.Capas[i]) << i;
    // Every layer off and the first renamed: the points leave the view.
    vlm::test::responde<F_Capas>([&](F_Capas& f) {
        for (int i = 1; i <= antes.nocap; ++i) f.tabla->TextMatrix(i, 2, "No");
        f.tabla->TextMatrix(1, 1, "Señales");
        f.cmdCrear->click();
        f.cmdAceptar->click();
    }, [] { orden("2441"); });
    ASSERT_EQ(d.Cp.nocap, antes.nocap + 1);
    EXPECT_EQ(d.Cp.Capas[1].Nombre, "Señales");
    EXPECT_FALSE(d.Cp.Capas[1].activa);
    EXPECT_EQ(d.Cp.Capas[antes.nocap + 1].Nombre, "Capa" + std::to_string(antes.nocap + 1));
    EXPECT_EQ(d.Capa_Actual, antes.nocap + 1);
    EXPECT_GT(pixeles_distintos(img0, imagen()), 0);
    orden("1831");
    EXPECT_EQ(d.Cp.Capas[1].Nombre, antes.Capas[1].Nombre);
    EXPECT_EQ(d.Cp.nocap, antes.nocap);
}

TEST_F(Editores_Programa, ElEditorDeDibujosRenombraDesdeLaOrden1531) {
    ASSERT_TRUE(vlm::ordenes::Hay_Rama("1531"));
    ASSERT_GE(Dibujos.N, 1);
    const int actual = Dibujos.a;
    std::string nombre;
    vlm::test::responde<f_Dibujos>([&](f_Dibujos& f) {
        ASSERT_GE(f.tabla->Rows(), 2);
        nombre = f.tabla->TextMatrix(1, 3);
        f.tabla->TextMatrix(1, 3, "Planta renombrada");
        f.cmdAceptar->click();
    }, [] { orden("1531"); });
    bool hallado = false;
    for (int i = 1; i <= Dibujos.N; ++i) hallado = hallado || Dibujos.D[i].Nombre == "Planta renombrada";
    EXPECT_TRUE(hallado);
    EXPECT_EQ(Dibujos.a, actual);
}

TEST_F(Editores_Programa, ElEditorDeVerticesCambiaElPuntoDeUnaPolilineaPinchada) {
    auto& d = Dibujo_Actual;
    ASSERT_TRUE(vlm::ordenes::Hay_Rama("2241"));
    ASSERT_GE(d.Cn.NoPoli, 1);
    // The middle of the first polyline's first segment, in pixels of the view.
    const udt_Conexion& c = d.Cn.Cn[1];
    ASSERT_GE(c.nVer, 2);
    const int a = c.Ver[1], b = c.Ver[2];
    const double x0 = Pantalla_a_X(0), y0 = Pantalla_a_Y(0);
    const double dx = Pantalla_a_X(100) - x0, dy = Pantalla_a_Y(100) - y0;
    const QPoint medio(static_cast<int>(((d.Pt.X[a] + d.Pt.X[b]) / 2 - x0) / dx * 100),
                       static_cast<int>(((d.Pt.Y[a] + d.Pt.Y[b]) / 2 - y0) / dy * 100));
    ASSERT_TRUE(w->draw->rect().contains(medio));
    // Digits beyond the table's three decimals stay with a vertex not edited.
    d.Pt.X[b] += 0.00012345;
    d.Pt.Y[a] += 0.0004321;
    const double xa = d.Pt.X[a], ya = d.Pt.Y[a], xb = d.Pt.X[b], yb = d.Pt.Y[b];
    const double z0 = d.Pt.z[a];
    orden("2241");
    auto raton = [&](QEvent::Type t, Qt::MouseButton boton, Qt::MouseButtons botones) {
        QMouseEvent e(t, medio, w->draw->mapToGlobal(medio), boton, botones, Qt::NoModifier);
        QApplication::sendEvent(w->draw, &e);
        pinta();
    };
    std::string perimetro;
    vlm::test::responde<vlm::pol_edit::F_Pol_Edt>([&](vlm::pol_edit::F_Pol_Edt& f) {
        EXPECT_EQ(f.windowTitle().toStdString(), "Editor de polilíneas:");
        perimetro = f.Label4->text().toStdString();
        EXPECT_EQ(f.tblPol->TextMatrix(1, 1), std::to_string(a));
        // The first vertex's height: the drawing's point takes it at once.
        f.tblPol->Selecciona(1, 5);
        f.tblPol->TextMatrix(1, 5, "321,25");
        f.CambiaCasilla();
        EXPECT_DOUBLE_EQ(Dibujo_Actual.Pt.z[a], 321.25);
        // A point number past the drawing's points is no vertex.
        f.tblPol->Selecciona(2, 1);
        f.tblPol->TextMatrix(2, 1, "999999");
        f.CambiaCasilla();
        f.cmdRedibuja->click();
    }, [&] {
        raton(QEvent::MouseMove, Qt::NoButton, Qt::NoButton);
        raton(QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton);
        raton(QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton);
    });
    EXPECT_EQ(perimetro.rfind("Perimetro=  ", 0), 0u);
    EXPECT_DOUBLE_EQ(d.Pt.z[a], 321.25);
    EXPECT_EQ(d.Pt.X[a], xa);
    EXPECT_EQ(d.Pt.Y[a], ya);
    EXPECT_EQ(d.Pt.X[b], xb);
    EXPECT_EQ(d.Pt.Y[b], yb);
    for (int v = 1; v <= d.Cn.Cn[1].nVer; ++v) EXPECT_LE(d.Cn.Cn[1].Ver[v], d.Pt.nPtos);
    orden("1831");
    EXPECT_EQ(d.Pt.z[a], z0);
}

TEST_F(Editores_Programa, LaVentanaDeEnfoqueCapturaSoloElPuntoMostrado) {
    auto& d = Dibujo_Actual;
    ASSERT_TRUE(vlm::ordenes::Hay_Rama("2242"));
    ASSERT_GE(d.Cn.NoPoli, 1);
    const udt_Conexion& c = d.Cn.Cn[1];
    ASSERT_GE(c.nVer, 2);
    const int a = c.Ver[1], b = c.Ver[2];
    ASSERT_NE(a, b);
    const double x0 = Pantalla_a_X(0), y0 = Pantalla_a_Y(0);
    const double dx = Pantalla_a_X(100) - x0, dy = Pantalla_a_Y(100) - y0;
    const QPoint medio(static_cast<int>(((d.Pt.X[a] + d.Pt.X[b]) / 2 - x0) / dx * 100),
                       static_cast<int>(((d.Pt.Y[a] + d.Pt.Y[b]) / 2 - y0) / dy * 100));
    ASSERT_TRUE(w->draw->rect().contains(medio));
    // Digits beyond the boxes' three decimals stay with every box not edited.
    d.Pt.Y[a] += 0.0004321;
    d.Pt.z[a] += 0.00071;
    d.Pt.Y[b] += 0.00012345;
    const double xa = d.Pt.X[a], xb = d.Pt.X[b], ya = d.Pt.Y[a], za = d.Pt.z[a], yb = d.Pt.Y[b];
    const int n = d.Pt.nPtos, vertices = c.nVer;
    orden("2242");
    auto raton = [&](QEvent::Type t, Qt::MouseButton boton, Qt::MouseButtons botones) {
        QMouseEvent e(t, medio, w->draw->mapToGlobal(medio), boton, botones, Qt::NoModifier);
        QApplication::sendEvent(w->draw, &e);
        pinta();
    };
    double durante = 0;
    vlm::test::responde<vlm::pol_edit::F_Enf_Pol>([&](vlm::pol_edit::F_Enf_Pol& f) {
        EXPECT_EQ(f.txtN->text().toStdString(), std::to_string(a));
        // Vertex 2's point edited and left: the drawing does not see it.
        f.cmdAv[1]->click();
        EXPECT_EQ(f.txtN->text().toStdString(), std::to_string(b));
        f.txtX->setText("1");
        f.cmdAv[0]->click();
        f.txtX->setText("123456,25");
        durante = Dibujo_Actual.Pt.X[a];
        f.cmdAceptar->click();
        EXPECT_DOUBLE_EQ(Dibujo_Actual.Pt.X[a], 123456.25);
        // A polyline step reloads from the drawing through the host (the
        // example's one polyline: it wraps to itself).
        f.cmdAvP[1]->click();
        const udt_Conexion& c1 = Dibujo_Actual.Cn.Cn[Dibujo_Actual.Cn.NoPoli >= 2 ? 2 : 1];
        EXPECT_EQ(f.fraPoli->title().toStdString(),
                  "Polilínea " + std::to_string(Dibujo_Actual.Cn.NoPoli >= 2 ? 2 : 1));
        EXPECT_EQ(f.labPol->text().toStdString(), " /" + std::to_string(c1.nVer));
        EXPECT_EQ(f.txtN->text().toStdString(), std::to_string(c1.Ver[1]));
        f.cmdCancelar->click();
    }, [&] {
        raton(QEvent::MouseMove, Qt::NoButton, Qt::NoButton);
        raton(QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton);
        raton(QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton);
    });
    EXPECT_EQ(durante, xa);
    EXPECT_DOUBLE_EQ(d.Pt.X[a], 123456.25);
    EXPECT_EQ(d.Pt.Y[a], ya);
    EXPECT_EQ(d.Pt.z[a], za);
    EXPECT_EQ(d.Pt.X[b], xb);
    EXPECT_EQ(d.Pt.Y[b], yb);
    EXPECT_EQ(d.Pt.nPtos, n);
    EXPECT_EQ(d.Cn.Cn[1].nVer, vertices);
    orden("1831");
    EXPECT_EQ(d.Pt.X[a], xa);
}

TEST_F(Editores_Programa, ElCroquisAutomaticoUneLosCodigosYAñadeSusCapas) {
    auto& d = Dibujo_Actual;
    ASSERT_TRUE(vlm::ordenes::Hay_Rama("2271"));
    ASSERT_GE(d.Pt.nPtos, 7);
    // A road edge "B" and a fence "V" closed as a triangle; the rest without code.
    const std::vector<std::string> codigos{"B", "V", "B", "V", "B F", "V C", "B"};
    for (int i = 1; i <= d.Pt.nPtos; ++i) d.Pt.Codigo[i] = i <= 7 ? codigos[i - 1] : "";
    const int nocap = d.Cp.nocap;
    std::vector<std::string> nombres;
    for (int i = 1; i <= nocap; ++i) nombres.push_back(d.Cp.Capas[i].Nombre);
    vlm::test::responde<vlm::varios::f_Autocroq>([](vlm::varios::f_Autocroq& f) {
        EXPECT_EQ(f.tabla->TextMatrix(1, 1), "B");
        EXPECT_EQ(f.tabla->TextMatrix(1, 3), "Lineal");
        f.cmdAceptar->click();
    }, [] { orden("2271"); });
    ASSERT_EQ(d.Cn.NoPoli, 2);
    auto lista = [&](int j) { return std::vector<int>(d.Cn.Cn[j].Ver.begin() + 1, d.Cn.Cn[j].Ver.end()); };
    EXPECT_EQ(lista(1), (std::vector<int>{1, 3, 5}));
    EXPECT_EQ(lista(2), (std::vector<int>{2, 4, 6, 2}));
    // The drawing's layers stay where they were; the sketch's come after them.
    ASSERT_GT(d.Cp.nocap, nocap);
    for (int i = 1; i <= nocap; ++i) EXPECT_EQ(d.Cp.Capas[i].Nombre, nombres[i - 1]);
    EXPECT_EQ(d.Cp.Capas[d.Cn.Cn[1].Capa].Nombre, "B");
    EXPECT_EQ(d.Pt.CapaP[2], d.Cn.Cn[2].Capa);
    for (int t = 1; t <= d.TeX.NoTex; ++t) EXPECT_LE(d.TeX.TeX[t].CAP, d.Cp.nocap);
    EXPECT_EQ(d.Pols.DibujaPol, 1);
    orden("1831");
    EXPECT_EQ(d.Cp.nocap, nocap);
}

TEST_F(Editores_Programa, ElEditorAnaliticoConservaLoNoEditadoYCreaUnaPolilinea) {
    auto& d = Dibujo_Actual;
    ASSERT_TRUE(vlm::ordenes::Hay_Rama("2243"));
    repara();
    ASSERT_GE(d.Cn.NoPoli, 1);
    ASSERT_GE(d.Pt.nPtos, 3);
    // Types the table does not list and explicit colours survive an accept without edits.
    d.Cn.Cn[1].Ver[0] = -3050;
    d.Cn.Cn[1].col = 255;
    const u_Conexiones antes = d.Cn;
    const u_Capas capas = d.Cp;
    vlm::test::responde<vlm::pol_edit::f_Pol>([](vlm::pol_edit::f_Pol& f) {
        EXPECT_EQ(f.tblPol->TextMatrix(1, 1), "Tuberia");
        f.cmdRedibuja->click();
    }, [] { orden("2243"); });
    EXPECT_EQ(d.Cn, antes);
    EXPECT_EQ(d.Cp, capas);
    // A new row "1 - 3" on a new layer, and a range past the points refused.
    const int n = d.Cn.NoPoli;
    vlm::test::responde<vlm::pol_edit::f_Pol>([&](vlm::pol_edit::f_Pol& f) {
        f.cmdAceptar->click();
        f.tblPol->TextMatrix(n + 1, 4, "1 - 3");
        f.tblPol->TextMatrix(n + 1, 2, "Nueva");
        f.cmdAceptar->click();
        f.tblPol->TextMatrix(n + 2, 4, "1 - 2000000000");
        f.cmdRedibuja->click();
    }, [] { orden("2243"); });
    ASSERT_EQ(d.Cn.NoPoli, n + 1);
    EXPECT_EQ(std::vector<int>(d.Cn.Cn[n + 1].Ver.begin(), d.Cn.Cn[n + 1].Ver.end()), (std::vector<int>{1, 1, 2, 3}));
    EXPECT_EQ(d.Cp.Capas[d.Cn.Cn[n + 1].Capa].Nombre, "Nueva");
    EXPECT_TRUE(mensaje_visto("(2000000000)"));
    orden("1831");
    EXPECT_EQ(d.Cn.NoPoli, n);
}

// While a point editor is open the status line says how many points it
// edits, the count and the word apart.
TEST_F(Editores_Programa, LaLineaDeEstadoNombraLosPuntosQueSeEditan) {
    auto& d = Dibujo_Actual;
    const std::string todos = std::to_string(d.Pt.nPtos);
    d.Sel_Pun.n = 2;
    d.Sel_Pun.L.ReDim(2);
    d.Sel_Pun.L[1] = 2;
    d.Sel_Pun.L[2] = 3;
    const struct {
        const char* orden;
        std::string estado;
    } casos[] = {{"2145", "Editando 2 puntos..."}, {"2141", "editando " + todos + " puntos..."}};
    for (const auto& c : casos) {
        std::string visto;
        vlm::test::responde<f_Puntos>([&](f_Puntos& f) {
            visto = w->LabXYZ[0]->text().toStdString();
            f.cmdCancelar->click();
        }, [&] { orden(c.orden); });
        EXPECT_EQ(visto, c.estado) << c.orden;
    }
}

// The point table's mouse menu writes each entry's key as Qt writes it in
// the user's language, the delete entry's too; that key still clears the
// selected cells.
TEST_F(Editores_Programa, ElMenuDeLaTablaEscribeSusTeclasEnLaLenguaDelUsuario) {
    QTranslator qt;
    ASSERT_TRUE(qt.load("qtbase_es", QLibraryInfo::path(QLibraryInfo::TranslationsPath)));
    const QString supr = qt.translate("QShortcut", "Del");
    ASSERT_FALSE(supr.isEmpty());
    ASSERT_NE(supr, "Del");
    std::map<std::string, std::string> entradas;
    vlm::test::responde<f_Puntos>([&](f_Puntos& f) {
        QWidget* celdas = f.tabla->Tablero->viewport();
        const QRect celda = f.tabla->Tablero->visualRect(f.tabla->Tablero->model()->index(1, 2));
        // The menu opens on the right button's release; read as it shows.
        QTimer::singleShot(300, [&] {
            if (auto* m = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
                for (QAction* a : m->actions())
                    if (!a->isSeparator())
                        entradas[a->text().toStdString()] = a->shortcut().toString(QKeySequence::NativeText).toStdString();
                m->close();
            }
        });
        vlm::test::clic(celdas, Qt::RightButton, {}, celda.center());
        f.cmdCancelar->click();
    }, [] { orden("2141"); });
    ASSERT_FALSE(entradas.empty()) << "no menu opened";
    EXPECT_EQ(entradas.count("Borrar seleccion\tDel"), 0u);
    ASSERT_EQ(entradas.count("Borrar seleccion"), 1u);
    EXPECT_EQ(entradas["Borrar seleccion"], supr.toStdString());
    for (const auto& [texto, tecla] : entradas) EXPECT_EQ(texto.find('\t'), std::string::npos) << texto;
    EXPECT_EQ(entradas["Insertar Filas"], (qt.translate("QShortcut", "Ctrl") + "+I").toStdString());
}

namespace {

// Picks an entry of the pop-up menu that the next step opens, as a user
// does: once the menu shows, a click on the entry, through each submenu
// named on the way. Counts the entries clicked; gone with the step.
class Elige_En_Menu {
public:
    explicit Elige_En_Menu(std::vector<QString> ruta) : ruta_(std::move(ruta)) {
        reloj_.setInterval(20);
        QObject::connect(&reloj_, &QTimer::timeout, [this] { mira(); });
        reloj_.start();
    }
    int elegidas = 0;

private:
    void mira() {
        if (ruta_.empty()) return reloj_.stop();
        auto* m = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!m || !m->isVisible() || m == anterior_) return;
        for (QAction* a : m->actions()) {
            if (a->isSeparator() || !a->isVisible() || a->text() != ruta_.front()) continue;
            if (!a->isEnabled()) break;  // not offered: the menu is closed below
            vlm::test::elige_entrada(m, a);
            ++elegidas;
            anterior_ = m;
            ruta_.erase(ruta_.begin());
            return;
        }
        ruta_.clear();
        m->close();
    }
    std::vector<QString> ruta_;
    QPointer<QMenu> anterior_;
    QTimer reloj_;
};

// A number's text with "." for its decimal mark, whichever mark it was
// shown or copied with.
std::string con_punto(std::string t, bool numero) {
    if (numero) std::replace(t.begin(), t.end(), ',', '.');
    return t;
}

QPushButton* boton(QWidget& w, const char* texto) {
    for (QPushButton* b : w.findChildren<QPushButton*>())
        if (b->text() == texto) return b;
    return nullptr;
}

}  // namespace

// Each entry of the grid's mouse menu, picked in the real menu by a click,
// runs once: in the point table and in the analytic polyline editor, from
// the right button on a cell and from the "Opciones" button (the only way
// in the layer table, whose cells have no mouse menu). The rows and the
// clipboard's text are what one run gives, worked out from the cells shown.
TEST_F(Editores_Programa, CadaEntradaDelMenuDeLaTablaSeEjecutaUnaVez) {
    auto& d = Dibujo_Actual;
    ASSERT_GE(d.Pt.nPtos, 6);
    ASSERT_GE(d.Cp.nocap, 2);
    pon_polilineas({{1, 2, 3}, {2, 3, 4}, {4, 5, 6}});
    enum class Desde { Celda, Opciones };
    const struct Caso {
        const char* orden;
        int col;  // the column picked
        std::vector<QString> ruta;
        Desde desde;
        int filas_de_mas;  // rows after the entry, against before
        bool corta;        // the clipboard holds the cut cell
        bool numero;       // the column holds numbers
    } casos[] = {
        {"2141", 5, {"Eliminar Filas"}, Desde::Celda, -1, false, true},
        {"2141", 5, {QString::fromUtf8("Añadir Filas")}, Desde::Celda, 1, false, true},
        {"2141", 5, {"Cortar"}, Desde::Celda, 0, true, true},
        {"2141", 5, {"Especiales", "Pegar al final"}, Desde::Celda, 1, false, true},
        {"2141", 5, {QString::fromUtf8("Añadir Filas")}, Desde::Opciones, 1, false, true},
        {"2243", 2, {"Eliminar Filas"}, Desde::Celda, -1, false, false},
        {"2243", 2, {QString::fromUtf8("Añadir Filas")}, Desde::Celda, 1, false, false},
        {"2243", 2, {"Cortar"}, Desde::Celda, 0, true, false},
        {"2243", 2, {"Especiales", "Pegar al final"}, Desde::Celda, 1, false, false},
        {"2243", 2, {"Eliminar Filas"}, Desde::Opciones, -1, false, false},
        {"2441", 1, {"Eliminar Filas"}, Desde::Opciones, -1, false, false},
        {"2441", 1, {"Cortar"}, Desde::Opciones, 0, true, false},
    };
    auto& pp = vlm::platform::portapapeles();
    for (const Caso& c : casos) {
        const std::string etiqueta = std::string(c.orden) + " " + c.ruta.back().toStdString();
        int elegidas = 0, antes = 0, despues = 0;
        std::string celda, celda_despues;
        // One cell's text for the pastes, as a spreadsheet gives it.
        pp.pon_texto("Q9\r\n");
        vlm::test::responde<QDialog>([&](QDialog& f) {
            auto* tabla = f.findChild<Tabla0*>();
            ASSERT_NE(tabla, nullptr) << etiqueta;
            Tabla0& t = *tabla;
            antes = t.Rows();
            celda = t.TextMatrix(2, c.col);
            {
                Elige_En_Menu menu(c.ruta);
                if (c.desde == Desde::Celda) {
                    const QRect q = t.Tablero->visualRect(t.Tablero->model()->index(1, c.col - 1));
                    vlm::test::clic(t.Tablero->viewport(), Qt::RightButton, {}, q.center());
                } else {
                    t.Selecciona(2, c.col);
                    QWidget* b = t.toolBar->widgetForAction(t.Boton("Propiedades"));
                    ASSERT_NE(b, nullptr);
                    const QPoint p = b->mapTo(&t, b->rect().center());
                    QWidget* visto = t.childAt(p);
                    ASSERT_EQ(visto, b) << etiqueta;
                    vlm::test::clic(visto, Qt::LeftButton, {}, visto->mapFrom(&t, p));
                }
                elegidas = menu.elegidas;
            }
            despues = t.Rows();
            celda_despues = t.TextMatrix(2, c.col);
            QPushButton* cancelar = boton(f, "Cancelar");
            ASSERT_NE(cancelar, nullptr) << etiqueta;
            cancelar->click();
        }, [&] { orden(c.orden); });
        EXPECT_EQ(elegidas, static_cast<int>(c.ruta.size())) << etiqueta;
        EXPECT_EQ(despues - antes, c.filas_de_mas) << etiqueta;
        if (c.corta) {
            ASSERT_FALSE(celda.empty()) << etiqueta;
            EXPECT_EQ(con_punto(pp.texto(), c.numero), con_punto(celda, c.numero) + "\r\n") << etiqueta;
            EXPECT_EQ(celda_despues, "") << etiqueta;
        }
    }
    // Accepted, one row deleted is one point less and the next point takes its place.
    const int n = d.Pt.nPtos;
    const std::string tercero = d.Pt.Nmb[3];
    int elegidas = 0;
    vlm::test::responde<f_Puntos>([&](f_Puntos& f) {
        Elige_En_Menu menu({"Eliminar Filas"});
        const QRect q = f.tabla->Tablero->visualRect(f.tabla->Tablero->model()->index(1, 4));
        vlm::test::clic(f.tabla->Tablero->viewport(), Qt::RightButton, {}, q.center());
        elegidas = menu.elegidas;
        f.cmdAceptar->click();
    }, [] { orden("2141"); });
    EXPECT_EQ(elegidas, 1);
    EXPECT_EQ(d.Pt.nPtos, n - 1);
    EXPECT_EQ(d.Pt.Nmb[2], tercero);
}

// In the analytic editor a row refused or naming fewer than two points keeps
// its polyline as it was, each said with its row; the rest of the edit is
// applied on Aceptar.
TEST_F(Editores_Programa, ElEditorAnaliticoConservaLaPolilineaDeUnaFilaRechazada) {
    auto& d = Dibujo_Actual;
    repara();
    ASSERT_GE(d.Pt.nPtos, 6);
    pon_polilineas({{1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 6}, {6, 1, 2}});
    const struct {
        int fila;
        const char* texto;
    } rechazos[] = {{1, "1 - 2000000000"}, {2, "abc"}, {3, "5 5"}, {4, ""}};
    const u_Conexiones antes = d.Cn;
    guion.cajas.llamadas.clear();
    vlm::test::responde<vlm::pol_edit::f_Pol>([&](vlm::pol_edit::f_Pol& f) {
        for (const auto& r : rechazos) f.tblPol->TextMatrix(r.fila, 4, r.texto);
        f.tblPol->TextMatrix(5, 4, "1 2 3");
        f.cmdRedibuja->click();
    }, [] { orden("2243"); });
    ASSERT_EQ(d.Cn.NoPoli, antes.NoPoli);
    for (const auto& r : rechazos) {
        EXPECT_EQ(d.Cn.Cn[r.fila], antes.Cn[r.fila]) << r.texto;
        EXPECT_TRUE(mensaje_visto("Fila " + std::to_string(r.fila) + ":")) << r.texto;
    }
    EXPECT_EQ(std::vector<int>(d.Cn.Cn[5].Ver.begin() + 1, d.Cn.Cn[5].Ver.end()), (std::vector<int>{1, 2, 3}));
    for (int j = 6; j <= antes.NoPoli; ++j) EXPECT_EQ(d.Cn.Cn[j], antes.Cn[j]) << j;
}

// A row copied from a Spanish spreadsheet and pasted through the table's
// menu under a Spanish locale is the numbers it shows; a row with a field
// that is no number is refused whole, its cell named, the points untouched.
// A block pasted at the end of the point table with one field that is no
// number, in its middle line, is refused whole: after Aceptar the points and
// polylines are as they were, no point added for the row the paste made.
TEST_F(Editores_Programa, UnBloquePegadoAlFinalConUnCampoMaloNoAñadeNada) {
    auto& d = Dibujo_Actual;
    ASSERT_GE(d.Pt.nPtos, 3);
    const u_Puntos puntos = d.Pt;
    const auto polis = d.Cn;
    auto& pp = vlm::platform::portapapeles();
    pp.pon_texto("Q1\t700001.5\t4400001.5\t10\r\nQ2\t700002,5\t44OO002\t11\r\nQ3\t700003\t4400003\t12\r\n");
    guion.cajas.llamadas.clear();
    int filas_antes = 0, filas_despues = 0;
    vlm::test::responde<f_Puntos>([&](f_Puntos& f) {
        filas_antes = f.tabla->Rows();
        Elige_En_Menu menu({"Especiales", "Pegar al final"});
        const QRect q = f.tabla->Tablero->visualRect(f.tabla->Tablero->model()->index(0, 2));
        vlm::test::clic(f.tabla->Tablero->viewport(), Qt::RightButton, {}, q.center());
        EXPECT_EQ(menu.elegidas, 2);
        filas_despues = f.tabla->Rows();
        f.cmdAceptar->click();
    }, [] { orden("2141"); });
    EXPECT_TRUE(mensaje_visto("44OO002"));
    EXPECT_EQ(filas_despues, filas_antes);
    EXPECT_EQ(d.Pt, puntos);
    EXPECT_EQ(d.Cn, polis);
}

TEST_F(Editores_Programa, UnaFilaPegadaDeUnaHojaEspañolaSeLeeEnteraOSeRechaza) {
    auto& d = Dibujo_Actual;
    ASSERT_GE(d.Pt.nPtos, 3);
    const QLocale previo;
    QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
    auto& pp = vlm::platform::portapapeles();
    auto pega = [&](const char* texto, bool acepta) {
        pp.pon_texto(texto);
        vlm::test::responde<f_Puntos>([&](f_Puntos& f) {
            Elige_En_Menu menu({"Pegar"});
            const QRect q = f.tabla->Tablero->visualRect(f.tabla->Tablero->model()->index(0, 2));
            vlm::test::clic(f.tabla->Tablero->viewport(), Qt::RightButton, {}, q.center());
            EXPECT_EQ(menu.elegidas, 1);
            (acepta ? f.cmdAceptar : f.cmdCancelar)->click();
        }, [] { orden("2141"); });
    };
    const u_Puntos antes = d.Pt;
    guion.cajas.llamadas.clear();
    pega("700.000,5\tabc\t1.234,5\r\n", true);
    EXPECT_TRUE(mensaje_visto("fila 1, columna < Y >"));
    EXPECT_EQ(d.Pt, antes);
    pega("700.000,5\t4.400.000,25\t1.234,5\r\n", true);
    QLocale::setDefault(previo);
    EXPECT_EQ(d.Pt.X[1], 700000.5);
    EXPECT_EQ(d.Pt.Y[1], 4400000.25);
    EXPECT_EQ(d.Pt.z[1], 1234.5);
    EXPECT_EQ(d.Pt.nPtos, antes.nPtos);
}

// The point table hides the grid's row-number column (its points carry
// their own number in "N"): after a paste at the end, a paste into the cells
// and a row deleted, each through the real menu, the rows are still
// numbered once, by "N" alone, and the header column stays out of sight.
TEST_F(Editores_Programa, LaTablaDePuntosNumeraSusFilasUnaVezTrasPegarYBorrar) {
    auto& pp = vlm::platform::portapapeles();
    vlm::test::responde<f_Puntos>([&](f_Puntos& f) {
        Tabla0& t = *f.tabla;
        auto menu_en = [&](std::vector<QString> ruta, int fila, int col) {
            Elige_En_Menu menu(std::move(ruta));
            // Scrolled to, as the user scrolls to a row out of sight.
            const QModelIndex celda = t.Tablero->model()->index(fila, col);
            t.Tablero->scrollTo(celda);
            const QRect q = t.Tablero->visualRect(celda);
            vlm::test::clic(t.Tablero->viewport(), Qt::RightButton, {}, q.center());
            return menu.elegidas;
        };
        auto una_vez = [&](const char* cuando) {
            SCOPED_TRACE(cuando);
            EXPECT_FALSE(t.Tablero->verticalHeader()->isVisible());
            // What the user sees at each row's left: "N", its point's number.
            const QRect izquierda = t.Tablero->visualRect(t.Tablero->model()->index(0, 0));
            EXPECT_EQ(t.Tablero->viewport()->mapTo(t.Tablero, izquierda.topLeft()).x(), t.Tablero->frameWidth());
        };
        una_vez("opened");
        pp.pon_texto("Q1\t700001.5\t4400001.5\t10\r\nQ2\t700002.5\t4400002\t11\r\n");
        EXPECT_EQ(menu_en({"Especiales", "Pegar al final"}, 0, 2), 2);
        una_vez("pasted at the end");
        pp.pon_texto("R1\r\n");
        EXPECT_EQ(menu_en({"Pegar"}, 1, 1), 1);
        una_vez("pasted");
        EXPECT_EQ(menu_en({"Eliminar Filas"}, 1, 4), 1);
        una_vez("deleted");
        f.cmdCancelar->click();
    }, [] { orden("2141"); });
}

// The analytic polyline editor's row labels are the polyline numbers, under
// the heading "Numero" in the view's corner, read from the real view.
TEST_F(Editores_Programa, ElEditorAnaliticoTitulaSusFilasNumero) {
    pon_polilineas({{1, 2, 3}, {2, 3, 4}});
    vlm::test::responde<vlm::pol_edit::f_Pol>([&](vlm::pol_edit::f_Pol& f) {
        QTableView* vista = f.tblPol->Tablero;
        EXPECT_TRUE(vista->verticalHeader()->isVisible());
        auto* esquina = vista->findChild<QAbstractButton*>(QString(), Qt::FindDirectChildrenOnly);
        ASSERT_NE(esquina, nullptr);
        EXPECT_EQ(f.childAt(esquina->mapTo(&f, esquina->rect().center())), esquina);
        auto* rotulo = esquina->findChild<QLabel*>("esquina");
        ASSERT_NE(rotulo, nullptr);
        EXPECT_TRUE(rotulo->isVisible());
        EXPECT_EQ(rotulo->text().toStdString(), "Numero");
        EXPECT_LE(rotulo->fontMetrics().horizontalAdvance(rotulo->text()), rotulo->contentsRect().width());
        EXPECT_EQ(vista->model()->headerData(1, Qt::Vertical).toString().trimmed().toStdString(), "2");
        f.cmdCancelar->click();
    }, [] { orden("2243"); });
}

namespace {

// The cell emptied as a user empties it: picked, then the Delete key.
void vacia_celda(Tabla0& t, std::int32_t fila, std::int32_t col) {
    t.Selecciona(fila, col);
    t.Tablero->setFocus();
    QTest::keyClick(t.Tablero, Qt::Key_Delete);
}

}  // namespace

// A value each table editor and property list needs, left empty in a row it
// would store, is no 0: "Aceptar" names the row and the window stays open
// with what was typed; its "Cancelar" then leaves the drawing as it was.
// The points' Z is the one value a point may go without (no height), read
// as the program's own are.
TEST_F(Editores_Programa, UnValorNecesarioVacioSeRechazaNombrandoSuFila) {
    auto& d = Dibujo_Actual;
    ASSERT_GE(d.Pt.nPtos, 3);
    ASSERT_GT(d.TeX.NoTex, 0);
    const u_Puntos puntos = d.Pt;
    const u_Texto textos = d.TeX;
    const auto cuadricula = d.Cua;
    // A property list in the program's own window, its rows typed into (an
    // empty text is the row emptied with Delete).
    auto lista = [](const char* codigo, std::vector<std::pair<int, const char*>> tecleo) {
        return [=] {
            bool abierta = false;
            auto* servicio = vlm::set_servicio_dialogos(nullptr);
            vlm::test::responde<MultiDialog>([&](MultiDialog& f) {
                for (auto [fila, t] : tecleo) {
                    QLineEdit* e = f.Text[static_cast<std::size_t>(fila - 1)];
                    e->setFocus();
                    e->selectAll();
                    if (*t) QTest::keyClicks(e, t);
                    else QTest::keyClick(e, Qt::Key_Delete);
                }
                vlm::test::clic(f.cmdAceptar);
                abierta = f.isVisible();
                if (abierta) vlm::test::clic(f.cmdCancelar);
            }, [=] { orden(codigo); });
            vlm::set_servicio_dialogos(servicio);
            return abierta;
        };
    };
    struct Caso {
        const char* orden;
        std::function<bool()> edita;  // true when the window stayed open
        const char* aviso;
    };
    auto puntos_sin = [](std::int32_t fila, std::int32_t col) {
        return [=] {
            bool abierta = false;
            vlm::test::responde<f_Puntos>([&](f_Puntos& f) {
                vacia_celda(*f.tabla, fila, col);
                f.cmdAceptar->click();
                abierta = f.isVisible();
                if (abierta) f.cmdCancelar->click();
            }, [] { orden("2141"); });
            return abierta;
        };
    };
    const Caso casos[] = {
        {"2141 X", puntos_sin(2, 3), "Fila 2: falta el valor de < X >"},
        {"2141 Y", puntos_sin(3, 4), "Fila 3: falta el valor de < Y >"},
        {"2156 X",
         [] {
             bool abierta = false;
             vlm::test::responde<vlm::textos::f_Utm>([&](vlm::textos::f_Utm& f) {
                 vacia_celda(*f.tblAutocro, 1, 3);
                 f.Aceptar->click();
                 abierta = f.isVisible();
                 if (abierta) f.Cancelar->click();
             }, [] { orden("2156"); });
             return abierta;
         },
         "Fila 1: falta el valor de < X >"},
        {"2157 longitud",
         [] {
             bool abierta = false;
             vlm::test::responde<vlm::textos::f_Geograf>([&](vlm::textos::f_Geograf& f) {
                 teclea_celda(*f.tblAutocro, 1, 2, "40.4168");
                 f.Aceptar->click();
                 abierta = f.isVisible();
                 if (abierta) f.Cancelar->click();
             }, [] { orden("2157"); });
             return abierta;
         },
         "Fila 1: falta el valor de < Longitud >"},
        {"2341 altura",
         [] {
             bool abierta = false;
             vlm::test::responde<vlm::textos::f_Textos>([&](vlm::textos::f_Textos& f) {
                 vacia_celda(*f.tblPol, 1, 2);
                 f.Aceptar->click();
                 abierta = f.isVisible();
                 if (abierta) f.Cancelar->click();
             }, [] { orden("2341"); });
             return abierta;
         },
         "Fila 1: falta el valor de < Altura >"},
        // The field book's known point: an emptied X would move the station.
        {"2154 X",
         [] {
             bool abierta = false;
             vlm::test::responde<vlm::rad::FR_OBS1>([&](vlm::rad::FR_OBS1& f) {
                 vacia_celda(*f.puntos, 2, 2);
                 vlm::test::clic(f.CmdAceptar);
                 abierta = f.isVisible();
                 if (abierta) vlm::test::clic(f.BT_cancelar);
             }, [] { orden("2154"); });
             return abierta;
         },
         "Fila 2: falta el valor de < X >"},
        {"2154 Y calcular",
         [this] {
             bool abierta = false;
             bool calculado = true;
             vlm::test::responde<vlm::rad::FR_OBS1>([&](vlm::rad::FR_OBS1& f) {
                 vacia_celda(*f.puntos, 1, 3);
                 vlm::test::clic(f.botRadiacion);
                 abierta = f.isVisible();
                 calculado = !mensaje_visto("Fila 1: falta el valor de < Y >");
                 vlm::test::clic(f.BT_cancelar);
             }, [] { orden("2154"); });
             return abierta && !calculado;
         },
         "Fila 1: falta el valor de < Y >"},
        // A new base's X, left as shown (empty) while its name and Y are typed.
        {"2119 X", lista("2119", {{1, "Q9"}, {3, "4400000"}}), "Falta el valor de < X >."},
        // The grid's interval, typed as text in its list.
        {"5311 Horizontal", lista("5311", {{7, ""}}), "Falta el valor de < Horizontal >."},
        {"5311 Vertical", lista("5311", {{8, "10abc"}}), "El valor < 10abc > de < Vertical > no es un número."},
    };
    for (const Caso& c : casos) {
        guion.cajas.llamadas.clear();
        EXPECT_TRUE(c.edita()) << c.orden;
        EXPECT_TRUE(mensaje_visto(c.aviso)) << c.orden;
        EXPECT_EQ(d.Pt, puntos) << c.orden;
        EXPECT_EQ(d.TeX, textos) << c.orden;
        EXPECT_EQ(d.Cua.IntervH, cuadricula.IntervH) << c.orden;
        EXPECT_EQ(d.Cua.IntervV, cuadricula.IntervV) << c.orden;
    }
    // An emptied Z is a point without height.
    EXPECT_FALSE(puntos_sin(1, 5)());
    EXPECT_EQ(d.Pt.z[1], 0.0);
    EXPECT_EQ(d.Pt.X[1], puntos.X[1]);
}

// The "N" of the selected points' table is the drawing point its row goes
// back to: typed into the real cell it is a whole number read whole, or the
// row is named and nothing moves; never "3abc" taken for point 3.
TEST_F(Editores_Programa, ElNumeroDePuntoDeUnaFilaSeLeeEnteroOSeRechaza) {
    auto& d = Dibujo_Actual;
    ASSERT_GE(d.Pt.nPtos, 4);
    const struct {
        const char* tecleado;
        bool vale;
    } casos[] = {{"3abc", false}, {"3,5", false}, {"abc", false}, {"1e3x", false}, {" 2 ", true}, {"2", true}};
    for (const auto& c : casos) {
        const u_Puntos antes = d.Pt;
        d.Sel_Pun.n = 1;
        d.Sel_Pun.L.ReDim(1);
        d.Sel_Pun.L[1] = 2;
        guion.cajas.llamadas.clear();
        bool abierta = false;
        vlm::test::responde<f_Puntos>([&](f_Puntos& f) {
            // Opened with F2, as a text starting with a blank is typed.
            Tabla0& t = *f.tabla;
            t.Selecciona(1, 1);
            t.Tablero->setFocus();
            QTest::keyClick(t.Tablero, Qt::Key_F2);
            ASSERT_TRUE(casilla_sobre(t, 1, 1));
            t.Casilla->selectAll();
            vlm::test::teclea(t.Casilla, QString::fromUtf8(c.tecleado));
            QTest::keyClick(t.Casilla, Qt::Key_Return);
            ASSERT_EQ(t.TextMatrix(1, 1), c.tecleado);
            teclea_celda(t, 1, 5, "777");
            f.cmdAceptar->click();
            abierta = f.isVisible();
            if (abierta) f.cmdCancelar->click();
        }, [] { orden("2145"); });
        EXPECT_EQ(abierta, !c.vale) << c.tecleado;
        EXPECT_EQ(mensaje_visto("Fila 1: el valor <"), !c.vale) << c.tecleado;
        u_Puntos esperado = antes;
        if (c.vale) esperado.z[2] = 777;
        EXPECT_EQ(d.Pt, esperado) << c.tecleado;
    }
}

// A number answered in the text box of a command (the current layer's line
// thickness, 1822) is read whole: one that is no number is said naming the
// question and changes nothing; an empty answer is a cancel.
TEST_F(Editores_Programa, UnNumeroRespondidoEnUnaCajaDeTextoSeLeeEnteroOSeRechaza) {
    auto& d = Dibujo_Actual;
    ASSERT_TRUE(vlm::ordenes::Hay_Rama("1822"));
    ASSERT_GE(d.Capa_Actual, 1);
    const QLocale previo;
    QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
    const struct {
        const char* respuesta;
        bool vale;
        float grosor;
    } casos[] = {{"3", true, 3},     {" 7 ", true, 7},    {"3,5", true, 4},  {"1e1", true, 10},
                 {"12abc", false, 0}, {"abc", false, 0},  {"2,5,1", false, 0}, {"", false, 0}};
    auto& capa = d.Cp.Capas[static_cast<std::size_t>(d.Capa_Actual)];
    for (const auto& c : casos) {
        capa.grosor = 2;
        guion.cajas.llamadas.clear();
        guion.imputs.push_back({c.respuesta, vlm::Cierre::Aceptar});
        orden("1822");
        EXPECT_EQ(capa.grosor, c.vale ? c.grosor : 2.0f) << c.respuesta;
        const bool dicho = mensaje_visto(std::string("El valor < ") + c.respuesta + " > de < Grosor de linea");
        EXPECT_EQ(dicho, !c.vale && *c.respuesta) << c.respuesta;
    }
    QLocale::setDefault(previo);
}

// A layer of unset width (0) is drawn 1 wide and offered as 1, in the layer
// table and in the width question; accepted as offered it stays unset, and a
// width typed over it is taken.
TEST_F(Editores_Programa, UnaCapaDeGrosorSinFijarSeOfreceComoUnoYAceptadaAsiSigueSinFijar) {
    auto& d = Dibujo_Actual;
    ASSERT_GE(d.Capa_Actual, 1);
    auto& capa = d.Cp.Capas[static_cast<std::size_t>(d.Capa_Actual)];
    const auto fila = static_cast<std::int32_t>(d.Capa_Actual);
    capa.grosor = 0;
    std::string mostrado;
    vlm::test::responde<F_Capas>([&](F_Capas& f) {
        mostrado = f.tabla->TextMatrix(fila, 4);
        f.cmdAceptar->click();
    }, [] { orden("2441"); });
    EXPECT_EQ(mostrado, "1");
    EXPECT_EQ(capa.grosor, 0.0f);
    vlm::test::responde<F_Capas>([&](F_Capas& f) {
        f.tabla->TextMatrix(fila, 4, "3");
        f.cmdAceptar->click();
    }, [] { orden("2441"); });
    EXPECT_EQ(capa.grosor, 3.0f);

    const struct {
        const char* respuesta;
        float grosor;
    } casos[] = {{"1", 0}, {"4", 4}, {"0", 0}};
    for (const auto& c : casos) {
        capa.grosor = 0;
        guion.imputs.push_back({c.respuesta, vlm::Cierre::Aceptar});
        orden("1822");
        EXPECT_EQ(capa.grosor, c.grosor) << c.respuesta;
    }
}

namespace {

// The next property list that comes up after `f` is cancelled, as a user
// ends a command that shows its list again after each acceptance; the
// watch ends with the timer it returns.
std::unique_ptr<QTimer> cancela_la_siguiente(QPointer<MultiDialog> f) {
    auto t = std::make_unique<QTimer>();
    t->setInterval(50);
    QObject::connect(t.get(), &QTimer::timeout, t.get(), [t = t.get(), f] {
        auto* m = qobject_cast<MultiDialog*>(QApplication::activeModalWidget());
        if (m && m != f.data() && m->isVisible()) {
            t->stop();
            vlm::test::clic(m->cmdCancelar);
        }
    });
    t->start();
    return t;
}

}  // namespace

// "Añadir Bases" reached through F12's command finder: X emptied with Delete,
// typed as blanks only, as a number beyond a double ("1e400") or as a lone
// comma is named, the window stays open with what else was typed; X and Y
// typed with a decimal comma make the base where it was typed.
TEST_F(Editores_Programa, LasCoordenadasDeUnaBaseNuevaSeExigenDesdeElBuscadorDeOrdenes) {
    auto& d = Dibujo_Actual;
    const u_Puntos antes = d.Pt;
    const struct {
        const char* x;
        const char* aviso;  // nullptr: accepted
    } casos[] = {{"", "Falta el valor de < X >."},
                 {"   ", "Falta el valor de < X >."},
                 {"1e400", "El valor < 1e400 > de < X > no es un número."},
                 {",", "El valor < , > de < X > no es un número."},
                 {"700000,5", nullptr}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.x);
        guion.cajas.llamadas.clear();
        bool abierta = false;
        std::string y_visto;
        std::unique_ptr<QTimer> siguiente;
        auto* servicio = vlm::set_servicio_dialogos(nullptr);
        vlm::test::responde<MultiDialog>([&](MultiDialog& f) {
            QLineEdit* x = f.Text[1];
            QLineEdit* y = f.Text[2];
            x->setFocus();
            QTest::keyClicks(x, "123");
            x->selectAll();
            if (*c.x) QTest::keyClicks(x, c.x);
            else QTest::keyClick(x, Qt::Key_Delete);
            y->setFocus();
            QTest::keyClicks(y, "4400000,25");
            if (!c.aviso) siguiente = cancela_la_siguiente(&f);
            vlm::test::clic(f.cmdAceptar);
            abierta = f.isVisible();
            y_visto = y->text().toStdString();
            if (abierta) vlm::test::clic(f.cmdCancelar);
        }, [&] {
            vlm::test::responde<fmComandos>([](fmComandos& f) {
                f.txtBuscar->clear();
                QTest::keyClicks(f.txtBuscar, "2119");
                QTest::keyClick(f.txtBuscar, Qt::Key_Return);
            }, [&] { QTest::keyClick(w.get(), Qt::Key_F12); });
        });
        vlm::set_servicio_dialogos(servicio);
        pinta();
        if (c.aviso) {
            EXPECT_TRUE(abierta);
            EXPECT_EQ(y_visto, "4400000,25");
            EXPECT_TRUE(mensaje_visto(c.aviso));
            EXPECT_EQ(d.Pt, antes);
        } else {
            EXPECT_FALSE(abierta);
            ASSERT_EQ(d.Pt.nPtos, antes.nPtos + 1);
            EXPECT_DOUBLE_EQ(d.Pt.X[d.Pt.nPtos], 700000.5);
            EXPECT_DOUBLE_EQ(d.Pt.Y[d.Pt.nPtos], 4400000.25);
        }
    }
}

// Property lists whose number is typed as text, each from its command: the
// row left empty or typed as no number read whole is named and the window
// stays open; its "Cancelar" then changes nothing. Typed with a decimal
// comma, the number is taken whole and remembered as the number it is.
TEST_F(Editores_Programa, UnNumeroTecleadoEnUnaListaDeTextosSeLeeEnteroDesdeSuOrden) {
    vlm::test::responde<f_Tril>([](f_Tril& f) { f.Aceptar(); }, [] { orden("2611"); });
    orden("2711");
    auto ajuste = [](const char* area, const char* clave) { return R_Lee_un_dato_en_Win("Velmora", area, clave, ""); };
    const struct {
        const char* orden;
        int fila;
        const char* tecleado;
        const char* aviso;  // nullptr: accepted
        const char* area;   // where the accepted value is remembered
        const char* clave;
        const char* guardado;
    } casos[] = {
        {"2752", 3, "1e400", "El valor < 1e400 > de < Altura > no es un número.", nullptr, nullptr, nullptr},
        {"2752", 4, ",", "El valor < , > de < Decimales > no es un número.", nullptr, nullptr, nullptr},
        {"2751", 3, "", "Falta el valor de < Altura >.", nullptr, nullptr, nullptr},
        {"2385", 1, "", "Falta el valor de < Altura por defecto >.", nullptr, nullptr, nullptr},
        {"2385", 1, "2 m", "El valor < 2 m > de < Altura por defecto > no es un número.", nullptr, nullptr, nullptr},
        {"2385", 1, "0,5", nullptr, "Preferencias", "Altura textos D", "500"},
        {"2122", 2, "abc", "El valor < abc > de < Precisión de busqueda > no es un número.", nullptr, nullptr, nullptr},
        {"2122", 2, "  ", "Falta el valor de < Precisión de busqueda >.", nullptr, nullptr, nullptr},
        {"5119", 8, "", "Falta el valor de < Altura >.", nullptr, nullptr, nullptr},
        {"5119", 8, "0.3.1", "El valor < 0.3.1 > de < Altura > no es un número.", nullptr, nullptr, nullptr},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.orden) + " " + c.tecleado);
        guion.cajas.llamadas.clear();
        const u_Puntos antes = Dibujo_Actual.Pt;
        const auto textos = Dibujo_Actual.TeX;
        const std::string desbroce = ajuste("Clotoide", "Desbroce");
        bool abierta = false;
        auto* servicio = vlm::set_servicio_dialogos(nullptr);
        vlm::test::responde<MultiDialog>([&](MultiDialog& f) {
            QLineEdit* e = f.Text[static_cast<std::size_t>(c.fila - 1)];
            e->setFocus();
            e->selectAll();
            if (*c.tecleado) QTest::keyClicks(e, c.tecleado);
            else QTest::keyClick(e, Qt::Key_Delete);
            vlm::test::clic(f.cmdAceptar);
            abierta = f.isVisible();
            if (abierta) vlm::test::clic(f.cmdCancelar);
        }, [&] { orden(c.orden); });
        vlm::set_servicio_dialogos(servicio);
        EXPECT_EQ(Dibujo_Actual.Pt, antes);
        EXPECT_EQ(Dibujo_Actual.TeX, textos);
        if (c.aviso) {
            EXPECT_TRUE(abierta);
            ASSERT_EQ(guion.cajas.llamadas.size(), 1u);
            EXPECT_EQ(guion.cajas.llamadas[0].prompt, c.aviso);
            EXPECT_EQ(ajuste("Clotoide", "Desbroce"), desbroce);
        } else {
            EXPECT_FALSE(abierta);
            EXPECT_TRUE(guion.cajas.llamadas.empty());
            EXPECT_EQ(ajuste(c.area, c.clave), c.guardado);
        }
    }
}
