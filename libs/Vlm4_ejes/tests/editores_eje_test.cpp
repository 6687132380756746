// The alignment editors' windows: what each table shows of the caller's
// arrays, what comes back on Aceptar, that a cancel or the close box hands
// nothing back, that a cell holding no number keeps the window up, and the
// typical-section chainage table's transitions.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTest>

#include <cstdlib>

#include "common/registro.h"
#include "libs/Vlm4_Sis/servicio_guionado.h"
#include "libs/Vlm4_Tabla/Tabla0.h"
#include "libs/Vlm4_ejes/c_Ejes1.h"
#include "libs/Vlm4_ejes/f_Acuerdos.h"
#include "libs/Vlm4_ejes/f_Radio.h"
#include "libs/Vlm4_ejes/tabla_eje.h"
#include "vlm_test/modal.h"
#include "vlm_test/support.h"

namespace {

using namespace vlm::ejes;

struct Editores : ::testing::Test {
    vlm::test::FreshProfile perfil;
    vlm::Servicio_Guionado guion;
    vlm::Servicio_Guionado::Instala inst{guion};
};

TEST_F(Editores, AlzadoMuestraRedondeaYDevuelve) {
    std::vector<std::string> vert;
    std::vector<double> pk{0, 0, 12.34567, 40}, z{0, 100, 101.5, 99}, kv{0, 0, 3456.7, 0};
    C_EjesV1 e;
    bool cancelar = true;
    vlm::test::responde<f_ejeV>(
        [](f_ejeV& f) {
            EXPECT_EQ(f.windowTitle().toStdString(), "Eje en Alzado");
            EXPECT_EQ(f.Text1->text().toStdString(), "0.50");
            EXPECT_EQ(f.tblEje->Rows(), 4);
            EXPECT_EQ(f.tblEje->TextMatrix(2, 1), "V-2");
            EXPECT_EQ(f.tblEje->TextMatrix(2, 2), "12,346");
            EXPECT_EQ(f.tblEje->TextMatrix(2, 4), "3457");
            // A Kv that is no number: the message, and the window stays.
            f.tblEje->TextMatrix(3, 4, "1O");
            f.cmdAceptar->click();
            EXPECT_TRUE(f.isVisible());
            // Typed into the cell's own editor.
            f.tblEje->Selecciona(3, 4);
            QTest::keyClick(f.tblEje->Tablero, '2');
            ASSERT_TRUE(f.tblEje->Casilla->isVisible());
            QTest::keyClicks(f.tblEje->Casilla, "500");
            QTest::keyClick(f.tblEje->Casilla, Qt::Key_Return);
            f.cmdAceptar->click();
        },
        [&] { e.A_EjesV(3, vert, pk, z, kv, cancelar); });
    ASSERT_EQ(guion.cajas.llamadas.size(), 1u);
    EXPECT_EQ(guion.cajas.llamadas[0].prompt, "El valor de la fila 3 no es un número");
    EXPECT_FALSE(cancelar);
    EXPECT_EQ(vert, (std::vector<std::string>{"", "V-1", "V-2", "V-3"}));
    // Shown rounded, handed back as they came where nothing was typed.
    EXPECT_EQ(pk[2], 12.34567);
    EXPECT_EQ(kv[2], 3456.7);
    EXPECT_EQ(kv[3], 2500);
    EXPECT_EQ(e.A_intervaloV, 0.5);
    // Esc cancels, like the close box: nothing changes.
    for (bool esc : {true, false}) {
        const auto antes = kv;
        e.A_intervaloV = 7;
        vlm::test::responde<f_ejeV>(
            [esc](f_ejeV& f) {
                f.tblEje->TextMatrix(1, 4, "99");
                f.Text1->setText("3");
                if (esc) QTest::keyClick(&f, Qt::Key_Escape);
                else f.close();
            },
            [&] { e.A_EjesV(3, vert, pk, z, kv, cancelar); });
        EXPECT_TRUE(cancelar);
        EXPECT_EQ(kv, antes);
        EXPECT_EQ(e.A_intervaloV, 7);
    }
}

// In the vertical editor a Kv typed with a decimal in its whole-number
// column is refused at the cell, which keeps its value, so Aceptar hands
// back the Kv as it was; a chainage or height cleared is refused at Aceptar,
// the window staying and nothing handed back. Each names its row.
TEST_F(Editores, AlzadoRechazaUnKvConDecimalesYUnaCeldaVaciada) {
    const struct {
        int fila, col;
        const char* tecleado;  // typed in the cell's editor; "" clears with Delete
        const char* mensaje;
        bool queda;  // the window stays open after Aceptar
    } casos[] = {
        {3, 4, "1500,5", "El valor < 1500,5 > de la fila 3, columna < Kv > no es un número entero.", false},
        {3, 4, "1500.5", "El valor < 1500.5 > de la fila 3, columna < Kv > no es un número entero.", false},
        {2, 2, "", "Falta el P.K. de la fila 2", true},
        {3, 3, "", "Falta la cota de la fila 3", true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.mensaje);
        std::vector<std::string> vert;
        std::vector<double> pk{0, 0, 12.5, 40}, z{0, 100, 101.5, 99}, kv{0, 0, 3000, 0};
        const auto pk0 = pk, z0 = z, kv0 = kv;
        C_EjesV1 e;
        bool cancelar = false, abierta = false;
        guion.cajas.llamadas.clear();
        vlm::test::responde<f_ejeV>(
            [&](f_ejeV& f) {
                f.show();
                f.tblEje->Selecciona(c.fila, c.col);
                f.tblEje->Tablero->setFocus();
                if (*c.tecleado) {
                    QTest::keyClick(f.tblEje->Tablero, c.tecleado[0]);
                    ASSERT_TRUE(f.tblEje->Casilla->isVisible());
                    QTest::keyClicks(f.tblEje->Casilla, c.tecleado + 1);
                    QTest::keyClick(f.tblEje->Casilla, Qt::Key_Return);
                } else {
                    QTest::keyClick(f.tblEje->Tablero, Qt::Key_Delete);
                }
                f.cmdAceptar->click();
                abierta = f.isVisible();
                if (abierta) f.cmdCancelar->click();
            },
            [&] { e.A_EjesV(3, vert, pk, z, kv, cancelar); });
        ASSERT_FALSE(guion.cajas.llamadas.empty());
        EXPECT_EQ(guion.cajas.llamadas[0].prompt, c.mensaje);
        EXPECT_EQ(abierta, c.queda);
        EXPECT_EQ(cancelar, c.queda);
        EXPECT_EQ(pk, pk0);
        EXPECT_EQ(z, z0);
        EXPECT_EQ(kv, kv0);
    }
}

TEST_F(Editores, PlantaDevuelveElRadioDeLaFilaAnteriorYRecuerdaElIntervalo) {
    std::vector<double> X{0, 10, 20, 30}, Y{0, 1, 2, 3}, A{33.123456, 0, 0}, R{250.12345, 80, 0};
    c_Ejes1 e;
    bool cancelar = true;
    vlm::test::responde<f_eje>(
        [](f_eje& f) {
            EXPECT_EQ(f.Text1->text().toStdString(), "1.00");
            EXPECT_EQ(f.tblEje->TextMatrix(1, 1), " 1");
            EXPECT_EQ(f.tblEje->TextMatrix(1, 4), "33,12350");
            EXPECT_EQ(f.tblEje->TextMatrix(1, 5), "250,123");
            f.tblEje->TextMatrix(1, 2, "999");  // shown, never handed back
            f.tblEje->TextMatrix(2, 5, "65,5");
            f.Text1->setText("2,5");
            f.cmdAceptar->click();
        },
        [&] { e.A_Ejes(3, X, Y, A, R, cancelar); });
    EXPECT_FALSE(cancelar);
    EXPECT_EQ(R, (std::vector<double>{250.12345, 65.5, 0}));
    EXPECT_EQ(X[1], 10);
    EXPECT_EQ(e.A_intervalo, 2.5);
    EXPECT_EQ(R_Lee_un_dato_en_Win("Velmora", " Eje eje", "Inter", ""), "2,5");
    // Cancel: the radii stay, the box's text is kept all the same.
    vlm::test::responde<f_eje>(
        [](f_eje& f) {
            EXPECT_EQ(f.Text1->text().toStdString(), "2.50");
            f.tblEje->TextMatrix(1, 5, "1");
            f.Text1->setText("4");
            f.cmdCancelar->click();
        },
        [&] { e.A_Ejes(3, X, Y, A, R, cancelar); });
    EXPECT_TRUE(cancelar);
    EXPECT_EQ(R[0], 250.12345);
    EXPECT_EQ(e.A_intervalo, 2.5);
    EXPECT_EQ(R_Lee_un_dato_en_Win("Velmora", " Eje eje", "Inter", ""), "4");
}

// The window comes back at the size it was left (give or take its frame),
// in the section the caption names; it cannot be maximised nor made smaller than 8000 x 4000
// twips; Ayuda shows the editor's help.
TEST_F(Editores, LaVentanaVuelveComoQuedo) {
    std::vector<double> X{0, 0}, Y{0, 0}, A{0}, R{0};
    c_Ejes1 e;
    bool cancelar = false;
    QSize tam;
    vlm::test::responde<f_eje>(
        [&](f_eje& f) {
            EXPECT_GE(f.minimumWidth() * 15, 8000);
            EXPECT_GE(f.minimumHeight() * 15, 4000);
            EXPECT_FALSE(f.windowFlags() & Qt::WindowMaximizeButtonHint);
            f.resize(f.width() + 60, f.height() + 40);
            tam = f.size();
            f.cmdAyuda->click();
            f.cmdCancelar->click();
        },
        [&] { e.A_Ejes(1, X, Y, A, R, cancelar); });
    ASSERT_EQ(guion.cajas.llamadas.size(), 1u);
    EXPECT_EQ(guion.cajas.llamadas[0].title, "Acuerdo circular en planta dando el radio");
    EXPECT_NE(R_Lee_un_dato_en_Win(" Eje Vertical6", "Eje en planta:", "Width", ""), "");
    vlm::test::responde<f_eje>(
        [&](f_eje& f) {
            EXPECT_LE(std::abs(f.width() - tam.width()), 10);
            EXPECT_LE(std::abs(f.height() - tam.height()), 10);
            f.cmdCancelar->click();
        },
        [&] { e.A_Ejes(1, X, Y, A, R, cancelar); });
}

TEST_F(Editores, ClotoidesYCircularesSinColumnaDeLongitud) {
    std::vector<double> X{0, 0, 100, 200}, Y{0, 0, 50, 0}, P{0, 0, 60, 0}, A{0, 0, 120, 0}, R{0, 0, 300, 0};
    c_Ejes1 e;
    double h = 0;
    std::int16_t datos = -1;
    bool cancelar = true;
    vlm::test::responde<f_Clo>(
        [](f_Clo& f) {
            EXPECT_EQ(f.windowTitle().toStdString(), "Acuerdos con Clotoides:");
            EXPECT_EQ(f.tblEje->Cols(), 7);
            EXPECT_EQ(f.Text1->text().toStdString(), "0.20");
            EXPECT_EQ(f.txtAltura->text().toStdString(), "0.50");
            EXPECT_TRUE(f.chcDatos->isChecked());
            f.tblEje->TextMatrix(2, 5, "250");
            f.tblEje->TextMatrix(2, 6, "45,5");
            f.txtAltura->setText("1,5");
            f.chcDatos->setChecked(false);
            f.cmdAceptar->click();
        },
        [&] { e.A_Eje_Clotoides(3, X, Y, P, A, R, h, datos, cancelar); });
    EXPECT_FALSE(cancelar);
    EXPECT_EQ(R[2], 250);
    EXPECT_EQ(P[2], 45.5);
    EXPECT_EQ(h, 1.5);
    EXPECT_EQ(datos, 0);
    EXPECT_EQ(e.A_intervalo, 0.2);
    // Circular only: no length column, the lengths come back untouched.
    vlm::test::responde<f_Clo>(
        [](f_Clo& f) {
            EXPECT_EQ(f.windowTitle().toStdString(), "Acuerdos Circulares:");
            EXPECT_EQ(f.tblEje->Cols(), 6);
            EXPECT_EQ(f.txtAltura->text().toStdString(), "1.50");  // remembered
            f.cmdAceptar->click();
        },
        [&] { e.A_Eje_Clotoides(3, X, Y, P, A, R, h, datos, cancelar, true); });
    EXPECT_EQ(P[2], 45.5);
}

Filas_PK filas(std::vector<std::pair<double, std::string>> v) {
    Filas_PK f;
    f.n = static_cast<std::int32_t>(v.size());
    f.PK = {0};
    f.Tangente = {""};
    f.Secc = {""};
    for (auto& [pk, t] : v) {
        f.PK.push_back(pk);
        f.Tangente.push_back(t);
        f.Secc.push_back("S-" + t);
    }
    return f;
}

TEST(TransicionesPK, AntesDeCadaTEYDespuesDeCadaTS) {
    Filas_PK f = filas({{0, "INICIO"}, {100, "- T.E. IZDA. 2"}, {200, "- T.S. IZDA. 2"}, {300, "FINAL"}});
    Transicion(f, 40);
    ASSERT_EQ(f.n, 6);
    const std::vector<double> pk{0, 0, 60, 100, 200, 240, 300};
    EXPECT_EQ(f.PK, pk);
    EXPECT_EQ(f.Tangente[2], "TRANS. INI - T.E. IZDA. 2");
    EXPECT_EQ(f.Secc[2], "S-- T.E. IZDA. 2");
    EXPECT_EQ(f.Tangente[5], "TRANS. FIN - T.S. IZDA. 2");
    // Again, and with another length: the old transitions go first.
    Transicion(f, 40);
    EXPECT_EQ(f.PK, pk);
    Transicion(f, 10);
    EXPECT_EQ(f.PK, (std::vector<double>{0, 0, 90, 100, 200, 210, 300}));
    // Removing: all of them, or all but the first and last rows.
    EXPECT_EQ(Sin_Transiciones(f, false), 2);
    EXPECT_EQ(f.n, 4);
    EXPECT_EQ(Sin_Transiciones(f, false), 0);

    // A T.S. followed by a T.E.: both transitions when 2L fits between
    // them, else only the T.E.'s; a row not after the previous one is dropped.
    auto etiquetas = [](const Filas_PK& f) { return std::vector<std::string>(f.Tangente.begin() + 1, f.Tangente.end()); };
    Filas_PK g = filas({{0, "INICIO"}, {100, "T.S. 1"}, {200, "T.E. 2"}, {300, "FINAL"}});
    Transicion(g, 40);
    EXPECT_EQ(etiquetas(g), (std::vector<std::string>{"INICIO", "T.S. 1", "TRANS. FIN T.S. 1", "TRANS. INI T.E. 2",
                                                      "T.E. 2", "FINAL"}));
    EXPECT_EQ(g.PK[3], 140);
    EXPECT_EQ(g.PK[4], 160);
    g = filas({{0, "INICIO"}, {100, "T.S. 1"}, {150, "T.E. 2"}, {300, "FINAL"}});
    Transicion(g, 40);
    EXPECT_EQ(etiquetas(g), (std::vector<std::string>{"INICIO", "T.S. 1", "TRANS. INI T.E. 2", "T.E. 2", "FINAL"}));
    g = filas({{0, "INICIO"}, {100, "T.S. 1"}, {90, "X"}, {300, "FINAL"}});
    Transicion(g, 40);
    EXPECT_EQ(etiquetas(g), (std::vector<std::string>{"INICIO", "T.S. 1", "FINAL"}));
    Filas_PK h = filas({{0, "T.S. 1"}, {70, "T.E. 2"}, {80, "TRANS. X"}});
    Transicion(h, 40);
    EXPECT_EQ(h.n, 2);  // the last row was a transition: dropped first
    Filas_PK u = filas({{5, "INICIO"}});
    Transicion(u, 40);
    EXPECT_EQ(u.n, 1);
    Filas_PK e = filas({{0, "TRANS. A"}, {50, "TRANS. B"}, {80, "TRANS. C"}});
    EXPECT_EQ(Sin_Transiciones(e, true), 1);
    EXPECT_EQ(e.n, 2);
}

TEST_F(Editores, ChainagesDeSeccionesTipo) {
    std::int32_t n = 3;
    std::vector<double> pk{0, 0, 100, 300};
    std::vector<std::string> tg{"", "INICIO", "T.E. 1", "FINAL"}, nombres{"", "Autovía", "Camino"},
        secc{"", "Autovía", "Otra", "Camino"};
    c_Ejes1 e;
    bool cancelar = false;
    vlm::test::responde<f_PK>(
        [](f_PK& f) {
            EXPECT_EQ(f.tblEje->TextMatrix(2, 4), "");  // not among the offered names
            EXPECT_EQ(f.tblEje->TextMatrix(3, 2), "200,000");
            f.cmdElimaTrans->click();  // nothing to remove
            f.Text1->setText("30");
            f.cmdTrans->click();
            EXPECT_EQ(f.tblEje->Rows(), 5);
            EXPECT_EQ(f.tblEje->TextMatrix(2, 3), "TRANS. INI T.E. 1");
            f.cmdAceptar->click();
        },
        [&] { e.A_Seccion_Tipo(n, pk, tg, nombres, secc, cancelar); });
    ASSERT_FALSE(guion.cajas.llamadas.empty());
    EXPECT_EQ(guion.cajas.llamadas[0].prompt, "No hay Transiciones que eliminar");
    EXPECT_FALSE(cancelar);
    EXPECT_EQ(n, 4);
    EXPECT_EQ(pk, (std::vector<double>{0, 0, 70, 100, 300}));
    EXPECT_EQ(secc[4], "Camino");
    EXPECT_EQ(R_Lee_un_dato_en_Win("Velmora", "Vértices PK", "Trans", ""), "30");
    // Cancelled, or never shown: nothing back.
    vlm::test::responde<f_PK>([](f_PK& f) { f.cmdCancelar->click(); },
                              [&] { e.A_Seccion_Tipo(n, pk, tg, nombres, secc, cancelar); });
    EXPECT_TRUE(cancelar);
    cancelar = false;
    e.A_Seccion_Tipo(n, pk, tg, nombres, secc, cancelar, true);
    EXPECT_TRUE(cancelar);
    EXPECT_EQ(n, 4);
}

TEST_F(Editores, CurvaDeUnVerticeLeidaYEscritaEnSuCodigo) {
    struct Caso {
        const char* entra;
        int opcion;            // the option selected on opening
        const char* radio;     // typed into the radius box of that option ("" leaves it)
        const char* sale;
    };
    const Caso casos[] = {
        {"R=150.000", 1, "", "R=150.000"},
        {"R=150.000 L=60.000", 0, "", "R=150.000 L=60.000"},
        {"L=60 R=150", 1, "", "R=150.000"},
        {"EJE", 2, "", ""},
        {"R=150", 1, "150,5", "R=150.500"},
        {"R=150", 1, "0", ""},
    };
    for (const Caso& c : casos) {
        std::string cod = c.entra;
        std::int32_t tipo = -1, v = 3;
        double r1 = 0, l1 = 0, rc = 0;
        vlm::test::responde<f_Radio>(
            [&](f_Radio& f) {
                EXPECT_TRUE(f.Option2[c.opcion]->isChecked()) << c.entra;
                if (*c.radio) {
                    QLineEdit* t = c.opcion == 0 ? f.Text2 : f.Text4;
                    t->selectAll();
                    QTest::keyClicks(t, c.radio);
                }
                f.findChild<QPushButton*>("cmdAceptar")->click();
            },
            [&] { c_Acuerdos().a_Editar_Vertice(tipo, r1, l1, rc, cod, v); });
        EXPECT_EQ(cod, c.sale) << c.entra;
    }
    // A clothoid shown with its boxes; a letter in the radius is refused;
    // cancel keeps the code but tells the type selected.
    std::string cod = "R=150 L=60";
    std::int32_t tipo = -1, v = 3;
    double r1 = 0, l1 = 0, rc = 0;
    vlm::test::responde<f_Radio>(
        [](f_Radio& f) {
            EXPECT_EQ(f.Text2->text().toStdString(), "150.000");
            EXPECT_EQ(f.Text1->text().toStdString(), "60.000");
            EXPECT_EQ(f.Text4->text().toStdString(), "0.000");
            f.Text2->setText("15O");
            f.findChild<QPushButton*>("cmdAceptar")->click();
            EXPECT_TRUE(f.isVisible());
            f.Option2[1]->setChecked(true);
            f.findChild<QPushButton*>("cmdCancelar")->click();
        },
        [&] { c_Acuerdos().a_Editar_Vertice(tipo, r1, l1, rc, cod, v); });
    EXPECT_EQ(cod, "R=150 L=60");
    EXPECT_EQ(tipo, 1);
    EXPECT_EQ(r1, 150);
    EXPECT_EQ(l1, 60);
}

// The curves of a whole alignment: "*VARIOS*" and the recommended maximums
// hand the caller's values back; only positive typed values replace them;
// the offsets follow their boxes even on a cancel.
TEST_F(Editores, AcuerdosDeTodaLaAlineacion) {
    struct Valores {
        std::int32_t tipo, opciones;
        double rad, lon, pk, alto, radc, izq, dch, hrec;
    };
    auto pide = [](Valores& v) {
        c_Acuerdos().a_Seleccion(v.tipo, v.opciones, v.rad, v.lon, v.pk, v.alto, v.radc, v.izq, v.dch, v.hrec);
    };
    Valores v{0, 1, -1, 60, 12.5, 0, 0, 0, 2, 1.5};
    vlm::test::responde<f_Acuerdos>(
        [](f_Acuerdos& f) {
            EXPECT_EQ(f.Combo1->count(), 3);
            EXPECT_EQ(f.Combo1->currentText().toStdString(), "Clotoides");
            EXPECT_EQ(f.Text2->text().toStdString(), "*VARIOS*");
            EXPECT_EQ(f.Text1->text().toStdString(), "60.000");
            EXPECT_EQ(f.txtpk->text().toStdString(), "12.50");
            EXPECT_EQ(f.Text3->text().toStdString(), "0.20");  // remembered default
            EXPECT_EQ(f.Label3->text().toStdString(), "Altura rotulación   (1.50)");
            EXPECT_TRUE(f.Check1[1]->isChecked());
            EXPECT_FALSE(f.Check1[0]->isChecked());
            // The maximums came back as the option used last: the boxes are off.
            EXPECT_TRUE(f.Option2[0]->isChecked());
            EXPECT_FALSE(f.Text1->isEnabled());
            f.Option2[1]->click();
            EXPECT_TRUE(f.Text1->isEnabled());
            f.Text1->setText("x");
            f.findChild<QPushButton*>("cmdAceptar")->click();
            EXPECT_TRUE(f.isVisible());  // refused with a message
            f.Text1->setText("45");
            f.txtpk->setText("0");
            f.findChild<QPushButton*>("cmdAceptar")->click();
        },
        [&] { pide(v); });
    EXPECT_EQ(guion.cajas.llamadas.size(), 1u);
    EXPECT_EQ(v.tipo, 0);
    EXPECT_EQ(v.opciones, 1);
    EXPECT_EQ(v.rad, -1);
    EXPECT_EQ(v.lon, 45);
    EXPECT_EQ(v.pk, 12.5);  // 0 typed: unchanged
    EXPECT_EQ(v.alto, 0.2);
    EXPECT_EQ(v.izq, 0);
    EXPECT_EQ(v.dch, 2);
    // Only "Sin acuerdos" on offer; a cancel after ticking an offset.
    Valores w{2, 0, 100, 50, 20, 1, 80, 0, 0, 1};
    vlm::test::responde<f_Acuerdos>(
        [](f_Acuerdos& f) {
            EXPECT_EQ(f.Combo1->count(), 1);
            EXPECT_FALSE(f.Frame2->isEnabled());
            QTest::keyClick(f.Combo1, Qt::Key_Down);  // typing in the list changes nothing
            EXPECT_EQ(f.Combo1->currentText().toStdString(), "Sin acuerdos");
            f.Check1[1]->click();
            f.TxtDc->setText("5");
            f.findChild<QPushButton*>("cmdCancelar")->click();
        },
        [&] { pide(w); });
    EXPECT_EQ(w.tipo, -1);
    EXPECT_EQ(w.dch, 5);
    EXPECT_EQ(w.rad, 100);
    // The type chosen last is offered first next time.
    Valores u{0, 0, 100, 50, 20, 1, 80, 0, 0, 1};
    vlm::test::responde<f_Acuerdos>(
        [](f_Acuerdos& f) {
            f.Combo1->setCurrentIndex(1);
            f.findChild<QPushButton*>("cmdAceptar")->click();
        },
        [&] { pide(u); });
    EXPECT_EQ(u.tipo, 1);
    EXPECT_EQ(u.radc, 80);  // maximums: unchanged
    vlm::test::responde<f_Acuerdos>(
        [](f_Acuerdos& f) {
            EXPECT_EQ(f.Combo1->currentText().toStdString(), "Circulares");
            f.findChild<QPushButton*>("cmdCancelar")->click();
        },
        [&] { pide(u); });
}

}  // namespace

// A chainage cleared, not a number or before the previous row's is refused
// with its row named, the window left open and nothing handed back; a
// table in order is taken.
TEST_F(Editores, UnPKVacioODesordenadoSeRechazaNombrandoLaFila) {
    const struct {
        int fila;
        const char* texto;
        const char* mensaje;  // nullptr: accepted
        double valor;         // row 2's chainage handed back
    } casos[] = {
        {2, "", "Falta el P.K. de la fila 2", 0},
        {3, "  ", "Falta el P.K. de la fila 3", 0},
        {3, "50", "El P.K. de la fila 3 (50.000) es menor que el de la fila anterior (100.000)", 0},
        {2, "350", "El P.K. de la fila 3 (300.000) es menor que el de la fila anterior (350.000)", 0},
        {2, "100,5", nullptr, 100.5},
        {2, "0", nullptr, 0},  // a repeated chainage is in order
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.texto));
        std::int32_t n = 3;
        std::vector<double> pk{0, 0, 100, 300};
        std::vector<std::string> tg{"", "INICIO", "T.E. 1", "FINAL"}, nombres{"", "Autovía", "Camino"},
            secc{"", "Autovía", "Camino", "Camino"};
        const auto pk0 = pk;
        c_Ejes1 e;
        bool cancelar = false, abierta = false;
        guion.cajas.llamadas.clear();
        vlm::test::responde<f_PK>(
            [&](f_PK& f) {
                if (*c.texto) {
                    f.tblEje->TextMatrix(c.fila, 1, c.texto);
                } else {  // cleared as a user does: the cell picked and Delete
                    f.tblEje->Selecciona(c.fila, 1);
                    f.tblEje->Tablero->setFocus();
                    QTest::keyClick(f.tblEje->Tablero, Qt::Key_Delete);
                    EXPECT_EQ(f.tblEje->TextMatrix(c.fila, 1), "");
                }
                f.cmdAceptar->click();
                abierta = f.isVisible();
                if (abierta) f.cmdCancelar->click();
            },
            [&] { e.A_Seccion_Tipo(n, pk, tg, nombres, secc, cancelar); });
        if (c.mensaje) {
            EXPECT_TRUE(abierta);
            ASSERT_EQ(guion.cajas.llamadas.size(), 1u);
            EXPECT_EQ(guion.cajas.llamadas[0].prompt, c.mensaje);
            EXPECT_TRUE(cancelar);
            EXPECT_EQ(pk, pk0);
        } else {
            EXPECT_FALSE(abierta);
            EXPECT_TRUE(guion.cajas.llamadas.empty());
            EXPECT_FALSE(cancelar);
            EXPECT_EQ(pk[2], c.valor);
        }
    }
}

// A T.E. exactly 2L after a T.S.: no room for both transitions, so the
// exit's is left out and the entry's stands at the T.E. minus L, the one
// point both would share; a hair more and both are there.
TEST(TransicionesPK, UnTEJustoADosLDeUnTS) {
    auto etiquetas = [](const Filas_PK& f) { return std::vector<std::string>(f.Tangente.begin() + 1, f.Tangente.end()); };
    Filas_PK g = filas({{0, "INICIO"}, {100, "T.S. 1"}, {180, "T.E. 2"}, {300, "FINAL"}});
    Transicion(g, 40);
    EXPECT_EQ(etiquetas(g), (std::vector<std::string>{"INICIO", "T.S. 1", "TRANS. INI T.E. 2", "T.E. 2", "FINAL"}));
    EXPECT_EQ(g.PK, (std::vector<double>{0, 0, 100, 140, 180, 300}));
    g = filas({{0, "INICIO"}, {100, "T.S. 1"}, {180.001, "T.E. 2"}, {300, "FINAL"}});
    Transicion(g, 40);
    EXPECT_EQ(etiquetas(g), (std::vector<std::string>{"INICIO", "T.S. 1", "TRANS. FIN T.S. 1", "TRANS. INI T.E. 2",
                                                      "T.E. 2", "FINAL"}));
}

// The transition length and the table's chainages typed as no number insert
// nothing: the box is named and the rows stay as they were.
TEST_F(Editores, UnaDistanciaDeTransicionQueNoEsNumeroNoInsertaNada) {
    std::int32_t n = 3;
    std::vector<double> pk{0, 0, 100, 300};
    std::vector<std::string> tg{"", "INICIO", "T.E. 1", "FINAL"}, nombres{"", "Autovía", "Camino"},
        secc{"", "Autovía", "Camino", "Camino"};
    c_Ejes1 e;
    bool cancelar = false;
    guion.cajas.llamadas.clear();
    int filas = 0;
    vlm::test::responde<f_PK>(
        [&](f_PK& f) {
            for (const char* t : {"30x", "3,0,1", ""}) {
                f.Text1->setText(t);
                f.cmdTrans->click();
            }
            filas = f.tblEje->Rows();
            f.cmdCancelar->click();
        },
        [&] { e.A_Seccion_Tipo(n, pk, tg, nombres, secc, cancelar); });
    EXPECT_EQ(filas, 4);
    ASSERT_EQ(guion.cajas.llamadas.size(), 3u);
    EXPECT_EQ(guion.cajas.llamadas[0].prompt, "La distancia de transición < 30x > no es un número");
}
