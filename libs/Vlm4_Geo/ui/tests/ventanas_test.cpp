/*
 * Drives the two Qt windows as a user would, typing and clicking, and checks both the widgets and
 * the caller's data afterwards. The extremes window is filled directly and read back cell by cell.
 * The repeated-points window is modal, so its tests go through Cuando_Abra, whose handler runs
 * while the call under test is blocked. Nube supplies the same 100 points each time, three of them
 * repeats in plan. One test reaches both windows through cgeo_Matrices1 instead of creating them
 * itself.
 */
#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>

#include "vlm_test/clic.h"
#include "libs/Vlm4_Geo/cgeo_Matrices1.h"
#include "libs/Vlm4_Geo/entorno.h"
#include "libs/Vlm4_Geo/ui/f_MaxiMin.h"
#include "libs/Vlm4_Geo/ui/f_Pts_Repet.h"
#include "libs/Vlm4_Geo/ui/ventanas_qt.h"
#include "platform/dialogs/dialogos_guion.h"
#include "vlm_test/modal.h"

namespace {

// Runs `llamada`, answering the modal window it opens with `f`.
template <class L>
decltype(auto) Cuando_Abra(std::function<void(QWidget*)> f, L&& llamada) {
    // The result of the call is handed on. The handler has to close the window, or the call would
    // not return.
    return vlm::test::responde<QWidget>([f](QWidget& w) { f(&w); }, std::forward<L>(llamada));
}

// The constructor is deterministic, so a second Nube serves as the untouched original to compare
// with. Indice is left without dimensions, which lets the cancel test see that nobody wrote it.
struct Nube {
    std::int32_t n = 100;
    VArray<double> X, Y, Z;
    VArray<std::string> codigo, Nombre;
    VArray<std::int16_t> CapaP;
    VArray<std::int32_t> Indice;
    Nube() {
        X.ReDim(n); Y.ReDim(n); Z.ReDim(n); codigo.ReDim(n); Nombre.ReDim(n); CapaP.ReDim(n);
        for (int i = 1; i <= n; ++i) {
            // Distinct X, so each repeat lies next to its original in the X order.
            X[i] = 1000 + i * 0.5;
            Y[i] = 2000 + (i % 7) * 5.0;
            Z[i] = i;
            codigo[i] = "C" + std::to_string(i);
            Nombre[i] = std::to_string(i);
            CapaP[i] = static_cast<std::int16_t>(i % 3);
        }
        // Three points repeat others in plan (within a millimetre, other heights).
        for (auto [r, o] : {std::pair{40, 7}, {60, 12}, {90, 55}}) {
            // The offsets 0.0004 and 0.0003 make a plan distance of 0.0005, inside the precision
            // of 0.001. Heights stay at Z = i, so the repeat 40 lies 33 above its original 7.
            X[r] = X[o] + 0.0004;
            Y[r] = Y[o] - 0.0003;
        }
    }
};

}  // namespace

TEST(f_MaxiMin, TablaConPosiciones) {
    f_MaxiMin f;
    f.A_Let_Parametros_Mdt1(1300.25, 1234.5, 20, 10.5, 3, -0.5, 2, 5, 6, 7, 8, 9);
    EXPECT_EQ(f.windowTitle().toStdString(), "Maximos y Minimos:");
    ASSERT_EQ(f.msf_MaxMin->columnCount(), 6);
    // Checks the argument order too: the minimum 1234.5 belongs to point 7, the maximum 1300.25 to
    // point 2, and their difference is 65.75.
    const std::vector<std::string> fila1 = {"    X", "1234.500", "7", "1300.250", "2", "65.750"};
    for (int c = 0; c < 6; ++c) EXPECT_EQ(f.TextMatrix(1, c), fila1[static_cast<std::size_t>(c)]);
    EXPECT_EQ(f.TextMatrix(0, 1), "   Mínimos   ");
    // Under the decimal-comma locale of the tests: still a point.
    EXPECT_EQ(f.TextMatrix(3, 1), "-0.500");
    // The difference spans zero: from -0.5 to 3 is 3.5.
    EXPECT_EQ(f.TextMatrix(3, 5), "3.500");
    EXPECT_EQ(f.msf_MaxMin->item(1, 1)->textAlignment(), int(Qt::AlignRight | Qt::AlignVCenter));
    EXPECT_EQ(f.msf_MaxMin->item(1, 2)->textAlignment(), int(Qt::AlignHCenter | Qt::AlignVCenter));
}

TEST(f_MaxiMin, TablaSinPosicionesYBotones) {
    // A click closes the window, so each button gets a fresh one.
    for (int boton = 0; boton < 2; ++boton) {
        f_MaxiMin f;
        f.A_Let_Parametros_Mdt(10, 0.5, 2, 1, 0, 0);
        ASSERT_EQ(f.msf_MaxMin->columnCount(), 4);
        EXPECT_EQ(f.TextMatrix(1, 1), "0.500");
        EXPECT_EQ(f.TextMatrix(1, 3), "9.500");
        EXPECT_EQ(f.TextMatrix(2, 0), "    Y");
        f.show();
        vlm::test::clic(boton ? f.cmdDatosaceptar : f.bt_salir, Qt::LeftButton);
        EXPECT_FALSE(f.isVisible());
    }
}

// A precision typed that is no number read whole is said, naming the box,
// and nothing is searched: never "0,5x" taken as 0.5 nor "abc" as 0 (the
// finest search). The cancelled window leaves the points as they were.
TEST(f_Pts_Repet, UnaPrecisionQueNoEsNumeroSeDiceYNoBusca) {
    vlm::platform::DialogosGuionados cajas;
    vlm::platform::DialogosGuionados::Instala inst(cajas);
    // Each text starts like a number or holds none at all: a stray letter, plain letters, a second
    // separator, an exponent without digits.
    for (const char* tecleado : {"0,5x", "abc", "0.1.2", "1e"}) {
        SCOPED_TRACE(tecleado);
        cajas.llamadas.clear();
        Nube d;
        bool aviso = true;
        double p = 0.001;
        f_Pts_Repet f;
        // Starts as true, so the test also fails if the handler never runs.
        bool buscado = true;
        Cuando_Abra([&](QWidget*) {
            f.TxtPresc->setFocus();
            f.TxtPresc->selectAll();
            QTest::keyClicks(f.TxtPresc, tecleado);
            vlm::test::clic(f.cmdCalcular, Qt::LeftButton);
            // Has to be read before Cancelar, because nothing is visible once the window closes. A
            // started search shows in either sign: Calcular is disabled before it runs, and the
            // label appears after it succeeds.
            buscado = f.lblEstudio->isVisible() || !f.cmdCalcular->isEnabled();
            EXPECT_EQ(f.TxtPresc->text().toStdString(), tecleado);
            vlm::test::clic(f.cmdCancelar, Qt::LeftButton);
        }, [&] { f.A_Quita_Pts_Repetidos(d.n, d.X, d.Y, d.Z, d.codigo, d.Nombre, d.CapaP, d.Indice, aviso, p); });
        EXPECT_FALSE(buscado);
        // One message for each bad text; the list is cleared at the start of every pass.
        ASSERT_EQ(cajas.llamadas.size(), 1u);
        EXPECT_EQ(cajas.llamadas[0].prompt, std::string("El valor < ") + tecleado + " > de < Precisión > no es un número.");
        EXPECT_EQ(d.n, 100);
        EXPECT_EQ(d.X.UBound(), 100);
    }
}

TEST(f_Pts_Repet, BuscaYEliminaEn2D) {
    Nube d;
    bool aviso = true;
    double p = 0.001;
    f_Pts_Repet f;
    Cuando_Abra([&](QWidget*) {
        EXPECT_EQ(f.labPuntos->text(), "100");
        EXPECT_TRUE(f.Opt3D[0]->isChecked());
        // Replaces the preset text, so the count of 3 below depends on the comma being read
        // properly.
        f.TxtPresc->setText("0,001");  // a decimal comma reads as 0.001, not 0
        vlm::test::clic(f.cmdCalcular, Qt::LeftButton);
        EXPECT_EQ(f.lblEstudio->text().toStdString(), "Hay 3 puntos repetidos");
        EXPECT_FALSE(f.cmdCalcular->isVisible());
        EXPECT_TRUE(f.cmdEliminar->isVisible());
        vlm::test::clic(f.cmdEliminar, Qt::LeftButton);
    }, [&] { f.A_Quita_Pts_Repetidos(d.n, d.X, d.Y, d.Z, d.codigo, d.Nombre, d.CapaP, d.Indice, aviso, p); });
    EXPECT_FALSE(f.A_Salir);
    // 100 points less the three repeats.
    ASSERT_EQ(d.n, 97);
    EXPECT_EQ(d.X.UBound(), 97);
    EXPECT_EQ(d.Nombre.UBound(), 97);
    // The map covers the old positions, so it keeps 100 entries while the point arrays shrink to
    // 97.
    ASSERT_EQ(d.Indice.UBound(), 100);
    const Nube o;
    for (int i = 1; i <= 100; ++i) {
        const int k = d.Indice[i];
        ASSERT_GE(k, 1);
        ASSERT_LE(k, 97);
        // Every old point maps to a kept point at its place in plan.
        EXPECT_NEAR(d.X[k], o.X[i], 0.001);
        EXPECT_NEAR(d.Y[k], o.Y[i], 0.001);
    }
    // The highest of each group stays (the repeats are the later, higher points),
    // and the kept points keep their relative order.
    EXPECT_EQ(d.Nombre[d.Indice[7]], "40");
    // Nombre holds the old position as text, so rising names mean the old order was kept.
    for (int i = 2; i <= 97; ++i) EXPECT_LT(std::stoi(d.Nombre[i - 1]), std::stoi(d.Nombre[i]));
}

TEST(f_Pts_Repet, CancelarNoCambiaNada) {
    Nube d;
    const Nube o;
    bool aviso = true;
    double p = 0.001;
    f_Pts_Repet f;
    Cuando_Abra([&](QWidget*) {
        // Searches first, so there is a result ready to apply, and Cancelar must still discard it.
        vlm::test::clic(f.cmdCalcular, Qt::LeftButton);
        vlm::test::clic(f.cmdCancelar, Qt::LeftButton);
    }, [&] { f.A_Quita_Pts_Repetidos(d.n, d.X, d.Y, d.Z, d.codigo, d.Nombre, d.CapaP, d.Indice, aviso, p); });
    EXPECT_TRUE(f.A_Salir);
    EXPECT_EQ(d.n, 100);
    EXPECT_EQ(d.X, o.X);
    EXPECT_EQ(d.Nombre, o.Nombre);
    // Still without dimensions: the map was not written either.
    EXPECT_FALSE(d.Indice.dimensioned());
}

TEST(f_Pts_Repet, TresDNoJuntaAlturasDistintas) {
    Nube d;
    bool aviso = true;
    double p = 0.001;
    f_Pts_Repet f;
    Cuando_Abra([&](QWidget*) {
        f.Opt3D[1]->setChecked(true);
        vlm::test::clic(f.cmdCalcular, Qt::LeftButton);
        // The repeats differ in height by 33, 48 and 35, far beyond 0.001, so every point is its
        // own group. That is 100 groups and a valid result, which is why Eliminar can still be
        // pressed.
        EXPECT_EQ(f.lblEstudio->text().toStdString(), "Hay 0 puntos repetidos");
        vlm::test::clic(f.cmdEliminar, Qt::LeftButton);
    }, [&] { f.A_Quita_Pts_Repetidos(d.n, d.X, d.Y, d.Z, d.codigo, d.Nombre, d.CapaP, d.Indice, aviso, p); });
    EXPECT_EQ(d.n, 100);
}

TEST(VentanasQt, DesdeLaClaseDeMatrices) {
    vlm::platform::DialogosGuionados guion;
    vlm::platform::DialogosGuionados::Instala inst(guion);
    vlm::geo::Instala_Ventanas_Qt();
    cgeo_Matrices1 m;

    Nube d;
    // Starts at 0 to show that the value comes back from the call: the window opens with 0.001,
    // and p holds that afterwards.
    double p = 0;
    // The library creates the window itself, so the handler receives a plain QWidget and must
    // check its type before using the controls.
    Cuando_Abra([](QWidget* w) {
        auto* f = qobject_cast<f_Pts_Repet*>(w);
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->TxtPresc->text(), "0.001");
        vlm::test::clic(f->cmdCalcular, Qt::LeftButton);
        vlm::test::clic(f->cmdEliminar, Qt::LeftButton);
    }, [&] { EXPECT_EQ(m.Quita_Pts_Repetidos(d.n, d.X, d.Y, d.Z, d.codigo, d.Nombre, d.CapaP, d.Indice,
                                    false, p),
              0); });
    EXPECT_EQ(p, 0.001);
    EXPECT_EQ(d.n, 97);

    double e[6];
    VArray<double> x, y, z;
    x.ReDim(2); y.ReDim(2); z.ReDim(2);
    // The X values 1 and 3 give the difference 2.000. It is read from column 5, which exists only
    // in the table with positions.
    x[1] = 1; x[2] = 3;
    Cuando_Abra([](QWidget* w) {
        auto* f = qobject_cast<f_MaxiMin*>(w);
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->TextMatrix(1, 5), "2.000");
        vlm::test::clic(f->cmdDatosaceptar, Qt::LeftButton);
    }, [&] { m.MaxMin_3Matriz(x, y, z, e[0], e[1], e[2], e[3], e[4], e[5], true); });

    // The library's message boxes go to the platform's dialog service.
    vlm::geo::MsgBox("obsoleto");
    // A count of one also shows that neither window above raised a message.
    ASSERT_EQ(guion.llamadas.size(), 1u);
    EXPECT_EQ(guion.llamadas[0].prompt, "obsoleto");
    EXPECT_EQ(guion.llamadas[0].title, "Vlm4_Geo");
    // Clears both hooks, so the windows and the message route set up here do not carry over to
    // later tests.
    vlm::geo::Pon_Ventanas(nullptr);
    vlm::geo::Pon_Sumidero_Mensajes(nullptr);
}

TEST(f_Pts_Repet, CerrarLaVentanaTrasBuscarNoCambiaNada) {
    Nube d;
    const Nube o;
    bool aviso = true;
    double p = 0.001;
    f_Pts_Repet f;
    Cuando_Abra([&](QWidget*) {
        vlm::test::clic(f.cmdCalcular, Qt::LeftButton);
        // Ends the dialog as rejected without passing through cmdCancelar_Click, so A_Salir stays
        // false. Only the dialog result keeps the finished search from being applied.
        f.reject();  // the close box
    }, [&] { f.A_Quita_Pts_Repetidos(d.n, d.X, d.Y, d.Z, d.codigo, d.Nombre, d.CapaP, d.Indice, aviso, p); });
    EXPECT_EQ(d.n, 100);
    EXPECT_EQ(d.X, o.X);
}
