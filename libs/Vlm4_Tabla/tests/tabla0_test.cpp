// The grid control offscreen, as a host window drives it: declared, filled,
// edited with keys and menus, copied, pasted, saved and read back.
#include <gtest/gtest.h>

#include <QAction>
#include <functional>
#include <QApplication>
#include <QTimer>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QTableWidget>
#include <QScreen>
#include <QGuiApplication>
#include <filesystem>
#include <QTest>
#include <cstdio>
#include <fstream>
#include <unistd.h>

#include "vlm_test/clic.h"
#include "common/errores.h"
#include "common/fichero_atomico.h"
#include "libs/Vlm4_MWheel1/MWheel0.h"
#include "libs/Vlm4_Sis/servicio_guionado.h"
#include "libs/Vlm4_Tabla/Tabla0.h"
#include "libs/Vlm4_Tabla/f_editor.h"
#include "libs/Vlm4_Tabla/tablon.h"
#include "platform/clipboard/portapapeles.h"
#include "platform/settings/settings.h"
#include "platform/shell/shell_grabador.h"
#include "vlm_test/modal.h"
#include "vlm_test/programa.h"
#include "vlm_test/support.h"

using namespace vlm::tabla;
using F = T_formato;
using A = T_Alineacion;
using Ac = T_Accion;

namespace {

// Clipboard kept in one string: a test reads t to see what the grid copied and assigns t to choose
// what it will paste. The text stays until it is replaced or cleared, so a paste after a copy in
// the same test sees that copy.
class Portapapeles_Memoria : public vlm::platform::Portapapeles {
public:
    std::string t;
    void borra() override { t.clear(); }
    void pon_texto(const std::string& x) override { t = x; }
    std::string texto() override { return t; }
};

// The locale a test runs under, put back afterwards.
struct Locale {
    // A default-built QLocale takes the default in force, and members are built before the
    // constructor body runs, so this holds the locale from before setDefault. The destructor also
    // runs when an ASSERT leaves the test early, so the next test does not inherit it.
    QLocale previo;
    explicit Locale(const char* nombre) { QLocale::setDefault(QLocale(nombre)); }
    ~Locale() { QLocale::setDefault(previo); }
};

class Tabla0Test : public ::testing::Test {
protected:
    void SetUp() override {
        vlm::platform::set_portapapeles(&pp);
        vlm::platform::set_dialogos(&cajas);
        vlm::set_servicio_dialogos(&servicio);
        vlm::platform::set_shell(&shell);
        t = std::make_unique<Tabla0>();
    }
    void TearDown() override {
        // The grid goes first, while the services it may call are still registered; the pointers
        // are then cleared in the reverse order of SetUp.
        t.reset();
        vlm::platform::set_shell(nullptr);
        vlm::set_servicio_dialogos(nullptr);
        vlm::platform::set_dialogos(nullptr);
        vlm::platform::set_portapapeles(nullptr);
    }
    // A point editor's grid, declared in the order the hosts follow.
    void puntos(std::int32_t filas = 3) {
        // filas counts the heading row: puntos(3) gives row 0 with the headings and two data rows,
        // 1 and 2. Column 0 holds the row numbers, so the seven columns leave 1 to 6 for data.
        t->Cols(7);
        t->Rows(filas);
        t->Tablero_Nombres("Editor", "Puntos L", "*.tb0");
        t->FormatoColumnas(0, false, false, F::Alfanm, 0, A::Izqda, Ac::Nada__, 4, "");
        t->FormatoColumnas(1, false, false, F::Alfanm, 0, A::Izqda, Ac::Increm, 8, "Nombre");
        t->FormatoColumnas(2, false, false, F::Real__, 3, A::Drcha, Ac::Nada__, 10, "X");
        t->FormatoColumnas(3, false, false, F::Real__, 3, A::Drcha, Ac::Repite, 10, "Z");
        t->FormatoColumnas(4, false, false, F::ListaU, 0, A::Centr, Ac::Nada__, 6, "Código");
        t->FormatoColumnas(5, false, false, F::Color_, 0, A::Centr, Ac::Nada__, 6, "Color");
        // The second flag locks the column. The tests lean on this one being the last column and
        // closed to keys, pastes and deletes, while a host can still write it with TextMatrix.
        t->FormatoColumnas(6, false, true, F::Entero, 0, A::Drcha, Ac::Nada__, 6, "Fijo");
        t->Lista(4, {"EJE", "BORDE", "ARBOL"});
        t->Ficheros_en_menu(true);
        // Comes last because it works from the declared columns and the list: it writes the
        // headings and gives empty list cells the first value, here "EJE".
        t->Tablero_establece_Formato();
    }
    // Texts of one column, headings left out: element 0 is row 1, so a grid of 4 rows gives 3
    // elements. The strings are copies and stay as they were when the grid changes.
    std::vector<std::string> columna(int c) {
        std::vector<std::string> v;
        for (int r = 1; r < t->Rows(); ++r) v.emplace_back(t->Celdas().texto(r, c));
        return v;
    }

    Portapapeles_Memoria pp;
    vlm::platform::DialogosGuionados cajas;
    vlm::Servicio_Guionado servicio;
    vlm::platform::ShellGrabador shell;
    std::unique_ptr<Tabla0> t;
};

}  // namespace

namespace {

// `llamada` run with the table's own menu (its QMenu::exec, as the user
// meets it); `paso` acts on that menu once it is up, from a timer inside its loop.
// A menu still up afterwards is closed and fails the test.
void en_el_menu(const std::function<void(QMenu&)>& paso, const std::function<void()>& llamada) {
    // Set at the first tick that finds a menu. It tells that tick from later ones, and at the end
    // tells a menu that was handled from one that did not open.
    bool dado = false;
    QTimer reloj;
    reloj.setInterval(10);
    // llamada does not return while the menu is up, so the step has to come from a timer started
    // beforehand that fires inside the menu's own loop. Ticks before the menu shows find no popup
    // and do nothing.
    QObject::connect(&reloj, &QTimer::timeout, [&] {
        auto* m = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!m) return;
        // A second tick with a menu still up means paso did not end it. Closing it lets llamada
        // return, so the test fails with a message and does not hang.
        if (dado) {
            ADD_FAILURE() << "the menu stayed up";
            m->close();
            return;
        }
        // Set before paso runs, so a tick that arrives while paso is handling events cannot run it
        // a second time.
        dado = true;
        paso(*m);
    });
    reloj.start();
    llamada();
    reloj.stop();
    EXPECT_TRUE(dado) << "no menu came up";
}

}  // namespace

// The state before a host declares anything: 4 rows including the heading, 5 columns, and the row
// numbers already written.
TEST_F(Tabla0Test, ArranqueSinColumnasHastaQueSeDeclaran) {
    EXPECT_EQ(t->Rows(), 4);
    EXPECT_EQ(t->Cols(), 5);
    EXPECT_EQ(t->A_ExtensionFche(), "*.tb0");
    EXPECT_EQ(t->A_GrabaRevoca(), "SI");
    EXPECT_FALSE(t->labNumeroFilas->isVisible());
    EXPECT_EQ(t->Celdas().texto(0, 1), "");
    // Row numbers are written with one leading blank whatever their length: " 3" here, " 80000" in
    // the test with many rows.
    EXPECT_EQ(t->Celdas().texto(3, 0), " 3");
    EXPECT_TRUE(t->Avance_Horizontal());
    EXPECT_FALSE(t->Entrada("mn_Pegar")->isEnabled());
    EXPECT_FALSE(t->Entrada("mn_Deshacer")->isVisible());
}

// Cells keep numbers with a point and the column's decimals, while TextMatrix hands them back with
// a comma. In column 2, "7,5" is stored as "7.500" and read as "7,500", with the same result under
// both locales.
TEST_F(Tabla0Test, TextMatrixIgualEnCyEnEspañol) {
    for (const char* loc : {"C", "es_ES"}) {
        Locale l(loc);
        // Each locale gets a new grid, built after the locale is set, so nothing from the previous
        // pass carries over.
        t = std::make_unique<Tabla0>();
        puntos(5);
        t->TextMatrix(3, 2, "7,5");
        EXPECT_EQ(t->Celdas().texto(3, 2), "7.500") << loc;
        EXPECT_EQ(t->TextMatrix(3, 2), "7,500") << loc;
        t->TextMatrix(3, 3, "");
        EXPECT_EQ(t->Celdas().texto(3, 3), "") << loc;  // a point without height keeps none
        EXPECT_EQ(t->TextMatrix(3, 3), "") << loc;
        // The change from point to comma is for numeric columns: in a text column the point
        // belongs to the name and stays.
        t->TextMatrix(2, 1, "P.1");
        EXPECT_EQ(t->TextMatrix(2, 1), "P.1") << loc;
        EXPECT_EQ(t->TextMatrix(0, 2), "X") << loc;
        // Five rows are numbered 0 to 4, so row 5 is outside: the write is dropped without an
        // error and the read gives an empty text.
        t->TextMatrix(5, 1, "fuera");
        EXPECT_EQ(t->TextMatrix(5, 1), "") << loc;
        // Zero rows is refused and the five remain, because the heading row has to stay. One row
        // is accepted and counts as 0 points on the label.
        t->Rows(0);
        EXPECT_EQ(t->Rows(), 5);
        t->Rows(1);
        EXPECT_EQ(t->labNumeroFilas->text().toStdString(), "Nº de Puntos L = 0");
    }
}

TEST_F(Tabla0Test, NombresFormatosYLineaDeFilas) {
    // The names are checked and kept one at a time. A first name of 41 characters throws before
    // anything is stored; a second one of 31 throws when "Título" has already been kept.
    EXPECT_THROW(t->Tablero_Nombres(std::string(41, 'a'), "s", "*.tb0"), vlm::VbError);
    EXPECT_EQ(t->Nombres_Lee(1), "");
    EXPECT_THROW(t->Tablero_Nombres("Título", std::string(31, 'b'), "*.tb0"), vlm::VbError);
    EXPECT_EQ(t->Nombres_Lee(1), "Título");
    // Formats are numbered 0 to 25, so column 26 is the first one refused.
    EXPECT_THROW(t->FormatoColumnas(26, false, false, F::Alfanm, 0, A::Izqda, Ac::Nada__, 4, ""), vlm::VbError);

    t->Formatcol(1, "x", "", 4, 0, 0, 5, "Oculta");
    EXPECT_EQ(t->Formato(1).Invisible, Verdadero);
    EXPECT_EQ(t->Formato(1).Bloquea, Verdadero);
    t->Formatcol(1, "-", "-", 4, 0, 5, 5, "Vista");
    EXPECT_EQ(t->Formato(1).Invisible, Falso);

    puntos(13);
    t->Tablero_Fila_0_Off();
    // A child widget reports itself visible only when its window is shown, so the label check
    // below needs this call.
    t->show();
    t->Tablero_establece_Formato();
    EXPECT_TRUE(t->labNumeroFilas->isVisible());
    // The label counts data rows: 13 rows less the heading give 12.
    EXPECT_EQ(t->labNumeroFilas->text().toStdString(), "Puntos L: Nº de filas = 12");
    EXPECT_EQ(t->Celdas().texto(0, 4), "Código");
    // An empty list cell takes the list's first value; the others stay.
    EXPECT_EQ(t->Celdas().texto(1, 4), "EJE");

    // The case of the extension matters: "x" leaves the file entries in the menu, while "X" hides
    // them along with two of the copy and paste entries. Ficheros_en_menu(true) then brings the
    // read entry back.
    t->Tablero_Nombres("Editor", "Puntos L", "x");
    EXPECT_TRUE(t->Entrada("Mnu_Tabla_Leer")->isVisible());
    t->Tablero_Nombres("Editor", "Puntos L", "X");
    for (const char* n : {"mn_pegar_cXp", "mn_copiar_pXc", "Mnu_Tabla_Leer", "Mnu_Tabla_Guardar_como"})
        EXPECT_FALSE(t->Entrada(n)->isVisible()) << n;
    t->Ficheros_en_menu(true);
    EXPECT_TRUE(t->Entrada("Mnu_Tabla_Leer")->isVisible());

    // A list column without a list, as a saved format can make one, is no failure.
    t->FormatoColumnas(1, false, false, F::ListaU, 0, A::Izqda, Ac::Nada__, 8, "Sin lista");
    EXPECT_NO_THROW(t->Tablero_establece_Formato());
    // The view must still be repainting afterwards; with updates left off the grid would look
    // frozen without any error.
    EXPECT_TRUE(t->Tablero->updatesEnabled());
}

// Enter on the last row makes a new row and fills each column by its action: Increm counts on from
// the row above with its carry (P09 gives P10), Repite copies the value, and Nada__ leaves the
// cell empty.
TEST_F(Tabla0Test, IntroEnLaUltimaFilaAñadeUnaFilaRellenaDesdeLaDeArriba) {
    puntos(3);
    t->show();
    t->TextMatrix(1, 1, "P08");
    t->TextMatrix(2, 1, "P09");
    t->TextMatrix(2, 3, "101.250");
    t->Avance_Conmuta();  // vertical
    ASSERT_FALSE(t->Avance_Horizontal());
    // Rows 0 to 2 exist, so a vertical step down from row 2 needs a row 3. The column stays at 2.
    t->Selecciona(2, 2);
    QTest::keyClick(t->Tablero, Qt::Key_Return);
    ASSERT_EQ(t->Rows(), 4);
    EXPECT_EQ(t->Row(), 3);
    EXPECT_EQ(t->Col(), 2);
    EXPECT_EQ(t->Celdas().texto(3, 0), " 3");
    EXPECT_EQ(t->Celdas().texto(3, 1), "P10");
    EXPECT_EQ(t->Celdas().texto(3, 2), "");  // Nada__
    EXPECT_EQ(t->Celdas().texto(3, 3), "101.250");  // Repite

    // Horizontal: past the last column that takes entries, to the next row.
    t->Avance_Conmuta();
    // Column 6 is locked, which makes 5 the last column that takes entries. Row 3 is the last row,
    // so Enter here adds row 4 and lands on its column 1.
    t->Selecciona(3, 5);
    QTest::keyClick(t->Tablero, Qt::Key_Return);
    EXPECT_EQ(t->Rows(), 5);
    EXPECT_EQ(t->Row(), 4);
    EXPECT_EQ(t->Col(), 1);
    EXPECT_EQ(t->Celdas().texto(4, 1), "P11");

    // With no column that takes entries the advance stays put.
    for (int c = 1; c <= 5; ++c) {
        // f is a copy: the change counts only once Pon_Formato puts it back. Column 6 is locked
        // already, so after 1 to 5 no column is left to land on, and Enter must neither move nor
        // add a row.
        T_FormatoCol f = t->Formato(c);
        f.Bloquea = Verdadero;
        t->Pon_Formato(c, f);
    }
    t->Selecciona(2, 2);
    QTest::keyClick(t->Tablero, Qt::Key_Return);
    EXPECT_EQ(t->Row(), 2);
    EXPECT_EQ(t->Col(), 2);
}

// Follows one edit from the first key to the commit. The grid receives the first key and opens
// Casilla with it in place of the old text; later keys go to Casilla, and Enter stores the value
// in the column's format.
TEST_F(Tabla0Test, TecladoEnLaCasilla) {
    puntos(3);
    t->show();
    int cambios = 0;
    QObject::connect(t.get(), &Tabla0::CambiaCasilla, [&] { ++cambios; });
    t->TextMatrix(1, 2, "3.000");
    t->Selecciona(1, 2);
    QTest::keyClick(t->Tablero, Qt::Key_7);
    ASSERT_TRUE(t->Casilla->isVisible());
    EXPECT_EQ(t->Casilla->text().toStdString(), "7");
    QTest::keyClicks(t->Casilla, ".5x");  // a letter is refused
    EXPECT_EQ(t->Casilla->text().toStdString(), "7.5");
    // Minus and plus act on the sign of the whole number, wherever the cursor is: "7.5" becomes
    // "-7.5" and then "7.5" again, and no plus is written.
    QTest::keyClick(t->Casilla, Qt::Key_Minus);
    EXPECT_EQ(t->Casilla->text().toStdString(), "-7.5");
    QTest::keyClick(t->Casilla, Qt::Key_Plus);
    EXPECT_EQ(t->Casilla->text().toStdString(), "7.5");
    QTest::keyClick(t->Casilla, Qt::Key_Return);
    EXPECT_FALSE(t->Casilla->isVisible());
    EXPECT_EQ(t->Celdas().texto(1, 2), "7.500");
    // CambiaCasilla comes once for the committed edit, not once for each key. The Esc further down
    // leaves the count at 1.
    EXPECT_EQ(cambios, 1);
    EXPECT_EQ(t->Col(), 3);  // horizontal advance

    // Esc discards; "." on a whole column is refused at the first key.
    t->Selecciona(1, 2);
    QTest::keyClick(t->Tablero, Qt::Key_9);
    QTest::keyClick(t->Casilla, Qt::Key_Escape);
    EXPECT_EQ(t->Celdas().texto(1, 2), "7.500");
    EXPECT_EQ(cambios, 1);
    // A locked column opens nothing; a double click says why.
    t->Selecciona(1, 6);
    QTest::keyClick(t->Tablero, Qt::Key_5);
    EXPECT_FALSE(t->Casilla->isVisible());
    int salidas = 0;
    QObject::connect(t.get(), &Tabla0::Salir, [&] { ++salidas; });
    // With no box open, Esc reaches the grid itself, which emits Salir so that the host can close.
    QTest::keyClick(t->Tablero, Qt::Key_Escape);
    EXPECT_EQ(salidas, 1);
}

// "," is the decimal mark in a real column as "." is, typed first or after
// digits. Every mark typed stays in the box: a number written with the
// groups of the user's locale is that number, any other second mark is
// refused with the cell keeping its value (nullptr), never read with a mark
// dropped ("1,2,3.4" is not 1.234, "700.000,5" not 700.0005).
TEST_F(Tabla0Test, LaComaDecimalEnUnaCasillaNumerica) {
    struct Caso {
        const char* locale;
        int col;
        const char* tecleado;
        const char* celda;
    };
    // celda is the expected stored text, or nullptr when the entry must be refused. The locale
    // decides the outcome: "700.000,5" is 700000.5 under es_ES, where the point groups thousands,
    // but is refused under en_US, where the point is the decimal mark.
    for (const Caso& c : {Caso{"es_ES", 2, "650,5", "650.500"}, Caso{"es_ES", 3, ",25", "0.250"},
                          Caso{"es_ES", 2, "1,2,3.4", nullptr}, Caso{"es_ES", 2, "700.000,5", "700000.500"},
                          Caso{"en_US", 2, "700.000,5", nullptr}, Caso{"en_US", 2, "700,000.5", "700000.500"},
                          Caso{"en_US", 3, "1.5.", nullptr}, Caso{"en_US", 3, "-4,400,000.25", "-4400000.250"}}) {
        SCOPED_TRACE(std::string(c.locale) + " " + c.tecleado);
        Locale l(c.locale);
        t = std::make_unique<Tabla0>();
        puntos(3);
        // A known earlier value, so a refused entry can be seen to leave the cell at "3.000".
        t->TextMatrix(1, c.col, "3.000");
        t->show();
        // The scripted boxes belong to the fixture and keep their calls from one case to the next;
        // they are cleared so that the counts below are for this case alone.
        cajas.llamadas.clear();
        t->Selecciona(1, c.col);
        // The first character is typed on the grid to open the box and the rest, from tecleado +
        // 1, into the box. The text check then shows that no mark was dropped or changed on either
        // way.
        QTest::keyClick(t->Tablero, c.tecleado[0]);
        ASSERT_TRUE(t->Casilla->isVisible());
        QTest::keyClicks(t->Casilla, c.tecleado + 1);
        EXPECT_EQ(t->Casilla->text().toStdString(), c.tecleado);
        QTest::keyClick(t->Casilla, Qt::Key_Return);
        if (c.celda) {
            EXPECT_EQ(t->Celdas().texto(1, c.col), c.celda);
            EXPECT_TRUE(cajas.llamadas.empty());
        } else {
            EXPECT_EQ(t->Celdas().texto(1, c.col), "3.000");
            EXPECT_EQ(cajas.llamadas.size(), 1u);
            // EXPECT does not stop the test when the count is wrong, so the index below needs its
            // own check for an empty list.
            if (!cajas.llamadas.empty()) {
                EXPECT_NE(cajas.llamadas[0].prompt.find("fila 1"), std::string::npos) << cajas.llamadas[0].prompt;
            }
        }
    }
}

// Leaving the box by losing the focus stores the text like Enter and emits the same single event,
// but the current cell stays where it was.
TEST_F(Tabla0Test, LaCasillaSeGrabaAlPerderElFoco) {
    puntos(3);
    t->show();
    t->activateWindow();
    // Widgets get focus events only in an active window. Without this wait the box might not have
    // the focus to lose.
    ASSERT_TRUE(QTest::qWaitForWindowActive(t.get()));
    int cambios = 0;
    QObject::connect(t.get(), &Tabla0::CambiaCasilla, [&] { ++cambios; });
    t->Selecciona(2, 1);
    QTest::keyClick(t->Tablero, Qt::Key_A);
    ASSERT_TRUE(t->Casilla->hasFocus());
    QTest::keyClicks(t->Casilla, "bc");
    t->Tablero->setFocus();  // a click elsewhere
    EXPECT_FALSE(t->Casilla->isVisible());
    EXPECT_EQ(t->Celdas().texto(2, 1), "abc");
    EXPECT_EQ(cambios, 1);
    EXPECT_EQ(t->Row(), 2);  // no advance
}

TEST_F(Tabla0Test, ListasAlternanYAvisan) {
    puntos(4);
    t->show();
    std::vector<std::pair<int, int>> avisos;
    int cambios = 0;
    // The signal passes row and column by reference, so the handler stores their values and not
    // the references.
    QObject::connect(t.get(), &Tabla0::ACambiadoValorCombo, [&](std::int32_t& r, std::int32_t& c) { avisos.push_back({r, c}); });
    QObject::connect(t.get(), &Tabla0::CambiaCasilla, [&] { ++cambios; });
    // Three values: the list box, committed by Enter through the commit.
    t->Selecciona(2, 4);
    QTest::keyClick(t->Tablero, Qt::Key_F2);
    ASSERT_TRUE(t->cobLista->isVisible());
    // Position 2 of EJE, BORDE, ARBOL. Choosing it does not write the cell yet; the Enter that
    // follows does.
    t->cobLista->setCurrentIndex(2);
    QTest::keyClick(t->cobLista, Qt::Key_Return);
    EXPECT_EQ(t->Celdas().texto(2, 4), "ARBOL");
    EXPECT_EQ(cambios, 1);
    // Two values toggle.
    t->Lista(4, {"SI", "NO"});
    t->Selecciona(3, 4);
    t->TextMatrix(3, 4, "SI");
    // With two values F2 opens no box: it writes the other value, SI becoming NO, and reports the
    // cell through ACambiadoValorCombo.
    QTest::keyClick(t->Tablero, Qt::Key_F2);
    EXPECT_EQ(t->Celdas().texto(3, 4), "NO");
    ASSERT_EQ(avisos.size(), 1u);
    EXPECT_EQ(avisos[0], std::make_pair(3, 4));

    // The list menu over four rows, one already holding the value: three events.
    t->Lista(4, {"EJE", "BORDE", "ARBOL"});
    for (int r = 1; r <= 3; ++r) t->TextMatrix(r, 4, "EJE");
    // Rows 1 to 3 now hold EJE, BORDE, EJE. Choosing BORDE for all three changes rows 1 and 3, and
    // a row that already has the value sends no event, so two are expected.
    t->TextMatrix(2, 4, "BORDE");
    avisos.clear();
    t->Selecciona(1, 4, 3, 4);
    // The real menu, "BORDE" (after "Cancelar" and the separator) clicked
    // where it shows.
    en_el_menu([](QMenu& m) { vlm::test::elige_entrada(&m, m.actions().at(3)); }, [&] { t->Tabla_Menú_Lista(); });
    EXPECT_EQ(columna(4)[0], "BORDE");
    EXPECT_EQ(avisos.size(), 2u);
    // After the choice the current row is the last one of the selection.
    EXPECT_EQ(t->Row(), 3);
}

// The menu offers the text of the first selected row. Incrementing keeps that row and counts up
// below it: rows 2 to 5 become P7, P8, P9 and P10, while row 1, outside the selection, stays
// empty.
TEST_F(Tabla0Test, MenuAlfanumericoIncrementa) {
    puntos(6);
    t->TextMatrix(2, 1, "P7");
    t->Selecciona(2, 1, 5, 1);
    // The real menu, read as it shows and its entry clicked where it is.
    std::vector<std::string> entradas;
    en_el_menu(
        [&](QMenu& m) {
            for (QAction* a : m.actions())
                if (a->isVisible() && !a->isSeparator()) entradas.push_back(a->text().toStdString());
            // at(3) indexes every action, separators and hidden ones too, so it does not match a
            // position in entradas, which leaves those out: the increment entry is entradas[2].
            vlm::test::elige_entrada(&m, m.actions().at(3));
        },
        [&] { t->Tabla_Menú_Alfanumérico(); });
    EXPECT_EQ(entradas, (std::vector<std::string>{"Cancelar", "P7", "Incrementar en 1  <P7>"}));
    EXPECT_EQ(columna(1), (std::vector<std::string>{"", "P7", "P8", "P9", "P10"}));
    EXPECT_EQ(t->Row(), 5);
    // Cancel changes nothing: Esc on the menu, and its "Cancelar".
    for (const bool esc : {true, false}) {
        t->Selecciona(1, 1, 3, 1);
        en_el_menu(
            [&](QMenu& m) {
                if (esc) QTest::keyClick(&m, Qt::Key_Escape);
                else vlm::test::elige_entrada(&m, m.actions().at(0));
            },
            [&] { t->Tabla_Menú_Alfanumérico(); });
        EXPECT_EQ(columna(1), (std::vector<std::string>{"", "P7", "P8", "P9", "P10"})) << esc;
        // A choice moves the current row to the end of the selection; a cancelled menu leaves it
        // at the start, row 1.
        EXPECT_EQ(t->Row(), 1);
    }
}

TEST_F(Tabla0Test, Colores) {
    struct Caso {
        std::int32_t cad, pantalla;
        // Screen colours have red in the lowest byte, so 0x0000FF is red. Colours 0 and 8 share
        // 0x807C80 but not their names, so a screen colour alone cannot tell "por capa" from "8".
        // Numbers without a name show as their digits.
        const char* nombre;
    } casos[] = {{0, 0x807C80, "por capa"}, {1, 0x0000FF, "rojo"}, {3, 0x00FF00, "verde"}, {7, 0xFFFFFF, "blanco"},
                 {8, 0x807C80, "8"},        {9, 0xC0BCC0, "9"},    {255, 0xFFFFFF, "255"}};
    for (const auto& c : casos) {
        EXPECT_EQ(Color_Cad_a_Pantalla(c.cad), c.pantalla) << c.cad;
        EXPECT_EQ(Color_Cad_a_Nombre(c.cad), c.nombre) << c.cad;
    }
    EXPECT_EQ(Color_Pantalla_a_Nombre(0x000000), "7");
    EXPECT_EQ(Color_Pantalla_a_Nombre(0xC0C0C0), "7");
    EXPECT_EQ(Color_Pantalla_a_Nombre(0x0000FF), "rojo");
    // "Rojo", with its capital, comes back untouched while "magenta" becomes "6", so a caller
    // cannot take the result to be digits.
    EXPECT_EQ(Nombre_a_Color_Cad("Rojo"), "Rojo");
    EXPECT_EQ(Nombre_a_Color_Cad("magenta"), "6");
    EXPECT_EQ(Color_Plano_a_Pantalla(9), 0);

    puntos(4);
    // Colouring one cell also makes it the current cell, as the row and column checks show.
    t->Color_1Celda(2, 3, T_colores::Rojo);
    EXPECT_EQ(t->Color_Texto(2, 3), 0x0000FF);
    EXPECT_EQ(t->Row(), 2);
    EXPECT_EQ(t->Col(), 3);
    t->Color_Matrix_en_Cad_dado_N_cad(1, 5, 3);
    EXPECT_EQ(t->Celdas().texto(1, 5), "verde");
    t->A_Edicion_pon_Color();
    t->Color_Matrix_en_Cad_dado_N_cad(1, 5, 3);
    EXPECT_EQ(t->Color_Matrix(1, 5), 0x00FF00);
    t->Color_Matrix_en_Cad(2, 5, 1);  // painted red, not with the raw number 1
    EXPECT_EQ(t->Color_Matrix(2, 5), 0x0000FF);
    EXPECT_EQ(t->Celdas().texto(2, 5), "rojo");
    t->TextMatrix(2, 5, "");
    // A negative number is reported in a message box and the cell keeps its empty text; nothing is
    // thrown to the host.
    t->Color_Matrix_de_Cad(2, 5, -1);
    ASSERT_EQ(cajas.llamadas.size(), 1u);
    EXPECT_EQ(cajas.llamadas[0].prompt, "color negativo");
    EXPECT_EQ(cajas.llamadas[0].title, "Tabla color");
    EXPECT_EQ(t->Celdas().texto(2, 5), "");
    // An empty colour cell reads as by layer, without failing the host.
    Tabla0 otra;
    otra.Cols(3);
    otra.FormatoColumnas(1, false, false, F::Color_, 0, A::Izqda, Ac::Nada__, 6, "C");
    otra.TextMatrix(1, 1, "por capa");
    EXPECT_EQ(otra.Color_Matrix_en_VB(1, 1), 0x807C80);
    otra.TextMatrix(2, 1, "");
    EXPECT_EQ(otra.Color_Matrix_en_VB(2, 1), 0x807C80);
    // A cancelled picker leaves the cell as it was.
    t->Selecciona(1, 5);
    t->Edita_Celda();
    EXPECT_EQ(t->Celdas().texto(1, 5), "verde");
    // When cancelled, the picker hands back the colour it was given.
    EXPECT_EQ(t->Show_Elige_Color(255), 255);
}

TEST_F(Tabla0Test, CopiaYPegaConElSeparadorDelSistema) {
    Locale l("es_ES");
    puntos(3);
    t->TextMatrix(1, 1, "P.1");
    t->TextMatrix(1, 2, "1.5");
    t->Selecciona(1, 1, 1, 2);
    t->Copiar_Seleccion();
    // Copied numbers take the locale's decimal mark, the stored "1.500" going out as "1,500",
    // while the text "P.1" keeps its point. Fields are parted by tabs and each row ends in CR LF,
    // the last one included.
    EXPECT_EQ(pp.t, "P.1\t1,500\r\n");
    EXPECT_TRUE(t->Entrada("mn_pegar_al_final")->isEnabled());
    t->Copiar_Todo_con_Cabecera();
    // The full copy includes column 0, whose heading is empty, hence the leading tab. A copied
    // selection holds just the selected columns.
    EXPECT_EQ(pp.t.substr(0, pp.t.find("\r\n")), "\tNombre\tX\tZ\tCódigo\tColor\tFijo");

    // A paste under a comma locale keeps the comma: the formats then read it.
    pp.t = "Madrid, 2\t2,25\t\t\t\t99";
    t->Selecciona(2, 1);
    t->Pegar_Portapapeles();
    EXPECT_EQ(t->Celdas().texto(2, 1), "Madrid, 2");
    EXPECT_EQ(t->Celdas().texto(2, 2), "2.250");
    EXPECT_EQ(t->Celdas().texto(2, 6), "");  // locked column skipped
}

TEST_F(Tabla0Test, PegadoPreguntaPorLasColumnasYCrece) {
    Locale l("C");
    puntos(3);
    // Three fields pasted from column 5 have only columns 5 and 6 to go to, so one would be lost
    // and the grid asks first. The answer No is queued beforehand and nothing is written.
    pp.t = "a\tb\tc\r\nd\te\tf\r\n";
    cajas.respuestas.push_back(vlm::platform::resp::No);
    t->Selecciona(1, 5);
    t->Pegar_Portapapeles();
    ASSERT_EQ(cajas.llamadas.size(), 1u);
    EXPECT_EQ(cajas.llamadas[0].title, "No coinciden el nº de columnas:");
    EXPECT_EQ(cajas.llamadas[0].prompt,
              "Hay seleccionadas 3 columnas para copiarlas en 2 columnas\r\nSi continuas se perderán 1 columnas\r\n"
              "                 ¿Quieres seguir?");
    EXPECT_EQ(t->Celdas().texto(1, 5), "");
    pp.t = "7";  // no final line break: still pasted
    t->Selecciona(2, 1);
    t->Pegar_Portapapeles();
    EXPECT_EQ(t->Celdas().texto(2, 1), "7");
    // Four lines from row 2 need rows 2 to 5, so the grid grows from 3 rows to 6 and numbers the
    // new ones. A bare line feed ends a row just as CR LF does.
    pp.t = "1\n2\n3\n4\n";
    t->Selecciona(2, 3);
    t->Pegar_Portapapeles();
    EXPECT_EQ(t->Rows(), 6);
    EXPECT_EQ(columna(3), (std::vector<std::string>{"", "1.000", "2.000", "3.000", "4.000"}));
    EXPECT_EQ(t->Celdas().texto(5, 0), " 5");
    pp.t.clear();
    t->Pegar_al_Final();
    // With nothing on the clipboard the message is shown and the row added at the end stays, 6
    // rows becoming 7.
    EXPECT_EQ(t->Rows(), 7);
    EXPECT_EQ(cajas.llamadas.back().prompt, "No hay texto en el portapapeles");
}

// One grid goes through the row entries in turn, so each count builds on the one before: 6 rows, 3
// after deleting three, 5 after inserting two, 6 after adding one, 4 after removing the empty
// ones.
TEST_F(Tabla0Test, OperacionesDeFilas) {
    puntos(6);
    t->show();
    for (int r = 1; r <= 5; ++r) t->TextMatrix(r, 1, std::string(1, static_cast<char>('a' + r - 1)));
    t->Selecciona(2, 1, 4, 1);
    t->Entrada("mn_eliminar_filas")->trigger();
    EXPECT_EQ(columna(1), (std::vector<std::string>{"a", "e"}));
    EXPECT_EQ(t->Celdas().texto(2, 0), " 2");
    EXPECT_EQ(t->RowSel(), t->Row());
    // Inserting adds as many rows as are selected, two here, above the selection, and renumbers
    // what moves down.
    t->Selecciona(1, 1, 2, 1);
    t->Entrada("mn_insertar_filas")->trigger();
    EXPECT_EQ(columna(1), (std::vector<std::string>{"", "", "a", "e"}));
    EXPECT_EQ(t->Celdas().texto(4, 0), " 4");
    t->Entrada("mn_añadir_filas")->trigger();
    EXPECT_EQ(t->Rows(), 6);
    // The lock holds against the user, not against TextMatrix. This 9 keeps row 2 from counting as
    // empty, so the entry below removes rows 1 and 5 and leaves the 9, "a" and "e".
    t->TextMatrix(2, 6, "9");
    t->Entrada("mn_eliminar_vacias")->trigger();
    // Row 2 keeps its locked cell; the list column's first value fills none here.
    EXPECT_EQ(t->Rows(), 4);
    t->Selecciona(1, 1, 3, 6);
    t->Entrada("mn_borrar_seleccion")->trigger();
    EXPECT_EQ(columna(1), (std::vector<std::string>{"", "", ""}));
    EXPECT_EQ(t->Celdas().texto(1, 6), "9");  // a locked column keeps its cells
    // The Delete key clears like the entry, unless the mouse menu is off.
    t->TextMatrix(1, 1, "x");
    t->Selecciona(1, 1);
    QTest::keyClick(t->Tablero, Qt::Key_Delete);
    EXPECT_EQ(t->Celdas().texto(1, 1), "");
    t->TextMatrix(1, 1, "x");
    t->A_Edicion_mn_Ratón_Off();
    QTest::keyClick(t->Tablero, Qt::Key_Delete);
    EXPECT_EQ(t->Celdas().texto(1, 1), "x");
    // Deleting all data rows leaves the heading alone. Inserting then has no data row to go above
    // and still gives one new row.
    t->Selecciona(1, 1, 3, 1);
    t->Entrada("mn_eliminar_filas")->trigger();
    EXPECT_EQ(t->Rows(), 1);
    t->Entrada("mn_insertar_filas")->trigger();
    EXPECT_EQ(t->Rows(), 2);
    t->Clear();
    EXPECT_EQ(t->Rows(), 1);
    EXPECT_EQ(t->Row(), 0);
}

TEST_F(Tabla0Test, FicherosDeTablaPorElMenu) {
    vlm::test::TempDir d;
    puntos(3);
    t->TextMatrix(1, 1, "P1");
    t->TextMatrix(2, 2, "12.5");
    const std::string ruta = (d.path() / "t.tb0").string();
    // The path the scripted file dialog will answer with; it has to be queued before the entry is
    // triggered.
    servicio.ficheros.push_back(ruta);
    t->Entrada("Mnu_Tabla_Guardar_como")->trigger();
    ASSERT_EQ(servicio.ficheros_pedidos.size(), 1u);
    EXPECT_EQ(servicio.ficheros_pedidos[0].titulo, "Guardar Tabla de Puntos L como...");
    EXPECT_EQ(servicio.ficheros_pedidos[0].filtro, "Tabla (*.tb0)|*.tb0|Todos (*.*)|*.*");
    const std::string bytes = vlm::Lee_Fichero_Entero(ruta);
    // The file begins with the table's name behind its length in two bytes, low byte first: 8, 0,
    // "Puntos L". The explicit 10 is needed because a plain C string would end at the zero byte.
    EXPECT_EQ(bytes.substr(0, 10), std::string("\x08\x00Puntos L", 10));
    // A shorter table over a longer file leaves no old tail behind.
    t->Rows(2);
    t->Tablero_Grabar(ruta);
    EXPECT_LT(vlm::Lee_Fichero_Entero(ruta).size(), bytes.size());
    t->Tablero_Grabar(ruta);
    EXPECT_EQ(std::filesystem::file_size(ruta), vlm::Lee_Fichero_Entero(ruta).size());
    t->Rows(3);
    t->TextMatrix(2, 2, "12.5");
    // A row added by Rows starts blank, while the first save had "EJE" here from the formats being
    // applied. It is written by hand so that the bytes can match exactly.
    t->TextMatrix(2, 4, "EJE");
    t->Tablero_Grabar(ruta);
    ASSERT_EQ(vlm::Lee_Fichero_Entero(ruta), bytes);

    Tabla0 otra;
    otra.Cols(3);
    otra.Tablero_Nombres("Editor", "Radiaciones L", "*.tb0");
    // The name in the file differs from this grid's own, so the read stops with a message and the
    // grid keeps its 3 columns.
    otra.Tabla_Lee_Menu(ruta);
    ASSERT_EQ(cajas.llamadas.size(), 1u);
    EXPECT_EQ(cajas.llamadas[0].prompt, "El fichero " + ruta + "\r\nno es Radiaciones L");
    EXPECT_EQ(otra.Cols(), 3);

    // Read back through the menu: every text, headings included.
    Tabla0 misma;
    misma.Tablero_Nombres("Editor", "Puntos L", "*.tb0");
    servicio.ficheros.push_back(ruta);
    // This grid declared only its names: the 3 rows, 7 columns and headings checked below come
    // from the file.
    misma.Entrada("Mnu_Tabla_Leer")->trigger();
    EXPECT_EQ(misma.Rows(), 3);
    EXPECT_EQ(misma.Cols(), 7);
    EXPECT_EQ(misma.Celdas().texto(0, 2), "X");
    EXPECT_EQ(misma.Celdas().texto(2, 2), "12.500");

    // A damaged file: the message, and the grid as it was.
    std::ofstream(ruta, std::ios::binary | std::ios::trunc) << bytes.substr(0, bytes.size() / 2);
    misma.TextMatrix(1, 1, "sigue");
    // The same damaged file by both ways in: the menu's read turns the failure into a message,
    // while Tablero_Leer throws to its caller. The cell text "sigue" survives both.
    misma.Tabla_Lee_Menu(ruta);
    EXPECT_EQ(cajas.llamadas.back().prompt.rfind("Error al leer la Tabla de Puntos L\r\nError nº=321  ", 0), 0u)
        << cajas.llamadas.back().prompt;
    EXPECT_EQ(misma.Celdas().texto(1, 1), "sigue");
    EXPECT_THROW(misma.Tablero_Leer(ruta), vlm::VbError);
    EXPECT_EQ(misma.Celdas().texto(1, 1), "sigue");
}

TEST_F(Tabla0Test, FormatosGuardados) {
    vlm::test::FreshProfile perfil;
    puntos(3);
    T_FormatoCol f = t->Formato(3);
    f.Invisible = Verdadero;
    f.Longitud = 14;
    t->Pon_Formato(3, f);
    t->Tablero_Graba_Formato_Win("Editor", "Puntos L");
    EXPECT_EQ(vlm::platform::settings_all("Editor", "Puntos L").size(), 210u);
    // The key says Visible but holds the Invisible flag: column 3 was hidden above, and the stored
    // text is "True".
    EXPECT_EQ(vlm::platform::settings_get("Editor", "Puntos L", "VisibleV3").value_or(""), "True");

    Tabla0 otra;
    otra.Cols(7);
    otra.FormatoColumnas(3, false, false, F::Real__, 3, A::Drcha, Ac::Repite, 10, "Z");
    // A section with nothing saved leaves the declared formats as they were.
    otra.Tablero_Lee_Formato_Win("Editor", "Nunca");
    EXPECT_EQ(otra.Formato(3).Invisible, Falso);
    // Flags are read in either wording: "Verdadero" here counts as true just like the "True" that
    // the grid saves.
    vlm::platform::settings_save("Editor", "Puntos L", "BloqueaB3", "Verdadero");
    otra.Tablero_Lee_Formato_Win("Editor", "Puntos L");
    EXPECT_EQ(otra.Formato(3).Invisible, Verdadero);
    EXPECT_EQ(otra.Formato(3).Bloquea, Verdadero);
    EXPECT_EQ(otra.Formato(3).Longitud, 14);
    // The declared format is kept apart from the one in force, so a saved format that hides the
    // column leaves the default as it was.
    EXPECT_EQ(otra.FormatoDefecto(3).Invisible, Falso);
}

TEST_F(Tabla0Test, ColumnasAritmeticaYMatrices) {
    puntos(4);
    T_FormatoCol f = t->Formato(3);
    f.Decimales = 2;
    t->Pon_Formato(3, f);
    t->TextMatrix(1, 1, "1,5");
    t->TextMatrix(1, 2, "2");
    // 1.5 + 2 is written with the decimals of the target column, two here: "3.50". Column 1 holds
    // text, yet its "1,5" is read as a number.
    t->m_Sumar_dos_ColumnasAyB(1, 2, 3);
    EXPECT_EQ(t->Celdas().texto(1, 3), "3.50");
    // A list column is never written with numbers.
    t->m_Sumar_dos_ColumnasAyB(1, 2, 4);
    ASSERT_EQ(cajas.llamadas.size(), 1u);
    EXPECT_EQ(cajas.llamadas[0].prompt, "ERROR en Tabla.ocx:la columna no es Sumable: 4 ->Puntos L");
    EXPECT_NE(t->Celdas().texto(1, 4), "3.500000000");
    t->TextMatrix(1, 2, "10");
    t->TextMatrix(2, 2, "7");
    t->TextMatrix(3, 2, "12");
    // Each row of column 1 gets its value in column 2 less the one above: 7 - 10 = -3 and 12 - 7 =
    // 5. Row 1 has none above and is emptied, losing its "1,5". The negative result shows in red.
    t->m_Diferencia_Parcial_1Columna(2, 1, true);
    EXPECT_EQ(columna(1), (std::vector<std::string>{"", "-3.000000000", "5.000000000"}));
    EXPECT_EQ(t->Color_Texto(2, 1), 0x0000FF);
    std::vector<double> v;
    t->m_Obten_Matriz_Numerica_de_columna(2, v);
    // Elements are numbered like rows, so element 0 stands for the heading and is 0. The same
    // holds for writing: in {0, 7} the 7 goes to row 1 and the 0 is not written to a data row.
    EXPECT_EQ(v, (std::vector<double>{0, 10, 7, 12}));
    t->m_Asigna_Matriz_Numerica_a_Columna(6, {0, 7});
    EXPECT_EQ(t->Celdas().texto(1, 6), " 7");
    std::vector<std::string> s;
    t->m_Obten_Matriz_Alfanume_de_columna(1, s);
    EXPECT_EQ(s.size(), 4u);
}

TEST_F(Tabla0Test, FilasPasadasLas32767) {
    // Row numbers here pass the 16-bit limit, so a row held in a short integer anywhere on these
    // paths would show up as a wrong row or count.
    puntos(40001);
    t->Selecciona(40000, 2);
    EXPECT_EQ(t->A_fila_Activa(), 40000);
    t->TextMatrix(40000, 2, "1,25");
    EXPECT_EQ(t->TextMatrix(40000, 2), "1,250");
    std::string bloque;
    for (int i = 0; i < 40000; ++i) bloque += "P" + std::to_string(i) + "\t1\n";
    // 40000 lines added below 40000 data rows give 80001 rows with the heading, and the last line,
    // P39999, lands on row 80000.
    pp.t = bloque;
    t->Pegar_al_Final();
    EXPECT_EQ(t->Rows(), 80001);
    EXPECT_EQ(t->Celdas().texto(80000, 0), " 80000");
    EXPECT_EQ(t->Celdas().texto(80000, 1), "P39999");
    EXPECT_EQ(t->Celdas().texto(80000, 2), "1.000");
    // Rows 2 to 79999 are 79998 rows; 80001 less those leaves 3, and the old row 80000 moves up to
    // row 2.
    t->Selecciona(2, 1, 79999, 1);
    t->Eliminar_Filas();
    EXPECT_EQ(t->Rows(), 3);
    EXPECT_EQ(t->Celdas().texto(2, 1), "P39999");
}

TEST_F(Tabla0Test, PropiedadesQueRechazanValores) {
    t->A_ExtensionFche("*.pts");
    EXPECT_EQ(t->A_ExtensionFche(), "*.pts");
    // One is too short, one too long and one lacks the star. Each is ignored without an error and
    // "*.pts" stays.
    for (const char* mal : {"*.pt", "*.ptss", "a.pts"}) t->A_ExtensionFche(mal);
    EXPECT_EQ(t->A_ExtensionFche(), "*.pts");
    t->A_GrabaRevoca("si");
    EXPECT_EQ(t->A_GrabaRevoca(), "SI");
    t->A_GrabaRevoca("NO");
    EXPECT_EQ(t->A_GrabaRevoca(), "NO");
    t->MergeCells(2);
    t->MergeCells(4);
    // A value out of range, 4, is ignored and the earlier 2 stays.
    EXPECT_EQ(t->MergeCells(), 2);
    t->Width(0);
    EXPECT_NEAR(t->Width(), 1000, 20);
    t->Height(3000);
    EXPECT_NEAR(t->Height(), 3000, 20);
    t->Cols(40);  // the format table holds 26
    EXPECT_EQ(t->Cols(), 26);
}

TEST_F(Tabla0Test, RatonMenuYRechazos) {
    puntos(4);
    t->resize(700, 300);
    t->show();
    std::vector<std::string> vistos;
    QMenu* abierto = nullptr;
    // The table's own menu as it comes up: its paste entries read, left
    // with Esc.
    QTimer reloj;
    reloj.setInterval(10);
    // The menu holds the click until it closes, so its state is read from inside its loop, and Esc
    // then lets the click return.
    QObject::connect(&reloj, &QTimer::timeout, [&] {
        auto* m = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!m) return;
        abierto = m;
        for (const char* n : {"mn_Pegar", "mn_pegar_cXp", "mn_pegar_al_final"})
            vistos.push_back(std::string(n) + (t->Entrada(n)->isEnabled() ? "+" : "-"));
        QTest::keyClick(m, Qt::Key_Escape);
    });
    reloj.start();
    // The view's model does not count the headings or the row numbers, so its indexes are one less
    // than the grid's: (1, 1) here is row 2, column 2.
    const QRect celda = t->Tablero->visualRect(t->Tablero->model()->index(1, 1));
    vlm::test::clic(t->Tablero->viewport(), Qt::RightButton, {}, celda.center());
    EXPECT_EQ(abierto, t->mn_raton);
    EXPECT_EQ(vistos, (std::vector<std::string>{"mn_Pegar-", "mn_pegar_cXp-", "mn_pegar_al_final-"}));
    EXPECT_EQ(t->Entrada("Mnu_Tabla_Leer")->text().toStdString(), "Abrir Tabla de Puntos L...");
    // The paste entries follow the clipboard each time the menu opens: all three off while it was
    // empty, all three on now.
    pp.t = "x";
    vistos.clear();
    vlm::test::clic(t->Tablero->viewport(), Qt::RightButton, {}, celda.center());
    EXPECT_EQ(vistos, (std::vector<std::string>{"mn_Pegar+", "mn_pegar_cXp+", "mn_pegar_al_final+"}));
    // With the mouse menu off a right click opens nothing; "Opciones" still does.
    t->A_Edicion_mn_Ratón_Off();
    abierto = nullptr;
    vlm::test::clic(t->Tablero->viewport(), Qt::RightButton, {}, celda.center());
    EXPECT_EQ(abierto, nullptr);
    t->Boton("Propiedades")->trigger();
    EXPECT_EQ(abierto, t->mn_raton);

    // A double click on a locked column says why and opens nothing.
    const QRect fija = t->Tablero->visualRect(t->Tablero->model()->index(0, 5));
    // The click through the view, the double click as the view reports it.
    vlm::test::clic(t->Tablero->viewport(), Qt::LeftButton, {}, fija.center());
    emit t->Tablero->doubleClicked(t->Tablero->indexAt(fija.center()));
    EXPECT_FALSE(t->Casilla->isVisible());
    EXPECT_TRUE(t->labMensaje->isVisible());
    EXPECT_EQ(t->labMensaje->text().toStdString(), "La columna < Fijo > no se puede editar");
    const QRect x = t->Tablero->visualRect(t->Tablero->model()->index(0, 1));
    vlm::test::clic(t->Tablero->viewport(), Qt::LeftButton, {}, x.center());
    emit t->Tablero->doubleClicked(t->Tablero->indexAt(x.center()));
    EXPECT_TRUE(t->Casilla->isVisible());
    // Opening a cell that can be edited also takes away the message left by the locked one.
    EXPECT_FALSE(t->labMensaje->isVisible());
}

TEST_F(Tabla0Test, RuedaYDazRow) {
    puntos(40);
    // The window is kept small so that the 39 data rows do not fit and the top row can move.
    t->resize(400, 200);
    t->show();
    t->A_RowDaz(10);
    EXPECT_EQ(t->DazRow(), 10);
    // One wheel step of 120 moves the top row three rows up, from 10 to 7, and -120 moves it back.
    // The signal is emitted directly, so no real wheel event is needed.
    emit t->MWheel1->WheelScroll1(0, 120, 0, 0);
    EXPECT_EQ(t->DazRow(), 7);
    emit t->MWheel1->WheelScroll1(0, -120, 0, 0);
    EXPECT_EQ(t->DazRow(), 10);
    t->A_RowDaz(500);
    t->A_RowDaz(-3);
    // A top row below the first data row is raised to 1.
    EXPECT_EQ(t->DazRow(), 1);
}

// The sheet is read back by another program, so cell types are checked as well as texts. Column 0
// is left out and the headings become row 1: grid column 2 of row 1 is B2, and column 5 of row 2
// is E3.
TEST_F(Tabla0Test, HojaDeCalculoLeidaPorOpenpyxl) {
    vlm::test::FreshProfile perfil;
    puntos(3);
    t->TextMatrix(1, 1, "007");
    t->TextMatrix(1, 2, "1.5");
    t->TextMatrix(2, 5, "rojo");
    t->Copiar_todo_Excel();
    ASSERT_EQ(shell.abiertos.size(), 1u);
    const std::string ruta = t->Ultima_Hoja();
    vlm::test::TempDir d;
    const std::string guion = (d.path() / "celdas.py").string();
    std::ofstream(guion) << "import sys, openpyxl\n"
                            "ws = openpyxl.load_workbook(sys.argv[1]).worksheets[0]\n"
                            "for fila in ws.iter_rows():\n"
                            "    for c in fila:\n"
                            "        if c.value is not None: print(c.coordinate, c.data_type, repr(c.value))\n";
    const std::string py = access("/usr/bin/python3", X_OK) == 0 ? "/usr/bin/python3" : "python3";
    const std::string r = vlm::test::salida_de_programa({py, guion, ruta});
    EXPECT_NE(r.find("A1 s 'Nombre'"), std::string::npos) << r;
    EXPECT_NE(r.find("A2 s '007'"), std::string::npos) << r;  // a point name stays text
    EXPECT_NE(r.find("B2 n 1.5"), std::string::npos) << r;
    EXPECT_NE(r.find("E3 s 'rojo'"), std::string::npos) << r;
}

TEST_F(Tabla0Test, VentanaDeColumnasNoOcultaLaUltimaVisible) {
    // The window works on this global table, which outlives a test, so each entry is cleared
    // before use.
    for (auto& f : Formatos_Edicion) f = {};
    Formatos_Edicion[1].Nombre = "A";
    Formatos_Edicion[1].Formato = 2;
    Formatos_Edicion[1].Decimales = 3;
    Formatos_Edicion[1].Alineacion = 5;
    Formatos_Edicion[2].Nombre = "B";
    Formatos_Edicion[2].Invisible = Verdadero;
    f_Editor w;
    w.A_Caption("Puntos L");
    w.NumeroColumnas(2);
    w.Iniciar();
    EXPECT_EQ(w.msfEditor->item(0, f_Editor::cAlineacion)->text().toStdString(), "Izquierda");
    // Iniciar replaces an alignment out of range, 5, with 0 in the table as well as on screen.
    EXPECT_EQ(Formatos_Edicion[1].Alineacion, 0);
    // Columns are numbered from 1 in Accion_Celda and from 0 in msfEditor. B is hidden, so A is
    // the last visible column and the click is refused with a message; once B is shown, the same
    // click hides A.
    w.Accion_Celda(1, f_Editor::cVisible);
    EXPECT_EQ(Formatos_Edicion[1].Invisible, Falso);
    EXPECT_EQ(w.msfEditor->item(0, f_Editor::cVisible)->text().toStdString(), "Si");
    EXPECT_EQ(w.labMensaje->text().toStdString(), "Tiene que haber una columna visible");
    w.Accion_Celda(2, f_Editor::cVisible);
    w.Accion_Celda(1, f_Editor::cVisible);
    EXPECT_EQ(Formatos_Edicion[1].Invisible, Verdadero);
    // The click steps through three alignments, so three clicks come back to 0. Visibility and
    // alignment reach the global table at once, before Aplicar.
    for (int i = 0; i < 3; ++i) w.Accion_Celda(1, f_Editor::cAlineacion);
    EXPECT_EQ(Formatos_Edicion[1].Alineacion, 0);
    // Widths 1..499, and a real column may take 0 decimals.
    for (const char* a : {"500", "0", "499"}) {
        w.Casilla_Abre(1, f_Editor::cAncho, a, false);
        w.Casilla_Acepta();
    }
    EXPECT_EQ(w.msfEditor->item(0, f_Editor::cAncho)->text().toStdString(), "499");
    // A width that only begins with a number is refused and named, not read as it.
    cajas.llamadas.clear();
    for (const char* a : {"12abc", "1,2,3", "abc"}) {
        w.Casilla_Abre(1, f_Editor::cAncho, a, false);
        w.Casilla_Acepta();
    }
    EXPECT_EQ(w.msfEditor->item(0, f_Editor::cAncho)->text().toStdString(), "499");
    ASSERT_EQ(cajas.llamadas.size(), 3u);
    EXPECT_EQ(cajas.llamadas[0].prompt, "El valor < 12abc > de la fila 1 no es un número");
    w.Casilla_Abre(1, f_Editor::cDecimales, "0", false);
    w.Casilla_Acepta();
    w.Aplicar();
    EXPECT_TRUE(Editor_Aceptado);
    EXPECT_EQ(Formatos_Edicion[1].Longitud, 499);
    EXPECT_EQ(Formatos_Edicion[1].Decimales, 0);
}

TEST_F(Tabla0Test, VentanaDeColumnasDentroDeLaPantalla) {
    vlm::test::FreshProfile perfil;
    // A saved position far outside the screen and a height of 100. The window looks under its
    // application and its caption followed by "Pos", so both are set before Iniciar.
    for (const auto& [k, v] : {std::pair{"MainLeft", "900000"}, {"MainDaz", "900000"}, {"MainWidth", "5000"}, {"MainHeight", "100"}})
        vlm::platform::settings_save("Tabla", "Puntos LPos", k, v);
    f_Editor w;
    w.A_Aplicacion("");
    w.A_Caption("Puntos L");
    w.NumeroColumnas(0);
    w.Iniciar();
    const QRect pantalla = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_TRUE(pantalla.contains(w.geometry().topLeft()));
    // The least height is 2500 units at 1440 to the inch: at 96 dots per inch 2500 * 96 / 1440
    // gives 166 pixels. On a lower screen the screen's own height is the limit.
    EXPECT_GE(w.geometry().height(), std::min(pantalla.height(), 2500 * w.logicalDpiY() / 1440));
    EXPECT_EQ(w.A_Aplicacion(), "Tabla");
}

TEST_F(Tabla0Test, ConfiguracionDesdeElMenuAplicaYReabre) {
    vlm::test::FreshProfile perfil;
    puntos(3);
    // The host reads its user's formats; what the column window accepts is
    // kept for the next window that reads them, whatever the host does.
    t->Tablero_Lee_Formato_Win("Editor prueba", "*.tb0");
    EXPECT_FALSE(vlm::platform::settings_get("Editor prueba", "*.tb0", "Datos").has_value());
    int vistas = 0;
    vlm::test::responde<f_Editor>(
        [&](f_Editor& w) {
            ++vistas;
            // Accepting applies the formats and opens the window again, so this step runs twice:
            // the first time it hides column 2, the second it sees "No" in that column's row and
            // leaves by rejecting, which ends the round.
            if (vistas == 1) {
                EXPECT_EQ(w.windowTitle().toStdString(), "Configuración de columnas:Puntos L");
                w.Accion_Celda(2, f_Editor::cVisible);
                w.Aplicar();
            } else {
                EXPECT_EQ(w.msfEditor->item(1, f_Editor::cVisible)->text().toStdString(), "No");
                w.reject();
            }
        },
        [&] { t->Entrada("MN_editor_de_columnas")->trigger(); }, {.espera_ms = 10000, .reintenta = true});
    EXPECT_EQ(vistas, 2);
    EXPECT_EQ(t->Formato(2).Invisible, Verdadero);
    // The window's place is kept under the table's own names, "Editor" and "Puntos LPos", and not
    // under the section the formats were read from.
    EXPECT_TRUE(vlm::platform::settings_get("Editor", "Puntos LPos", "MainWidth").has_value());
    Tabla0 otra;
    otra.Cols(7);
    otra.FormatoColumnas(2, false, false, F::Real__, 3, A::Drcha, Ac::Nada__, 10, "X");
    otra.Tablero_Lee_Formato_Win("Editor prueba", "*.tb0");
    EXPECT_EQ(otra.Formato(2).Invisible, Verdadero);
    EXPECT_EQ(otra.Formato(2).Nombre, "X");
}

// A number pasted from a Spanish spreadsheet is read with the locale's group
// separators; a field that is no number refuses the whole block, naming its
// cell, and no cell or row changes.
TEST_F(Tabla0Test, UnNumeroPegadoSeLeeEnteroOSeRechaza) {
    Locale l("es_ES");
    puntos(3);
    pp.t = "700.000,5\t4.400.000,25\r\n1.234,5\t-0,5\r\n";
    t->Selecciona(1, 2);
    t->Pegar_Portapapeles();
    EXPECT_TRUE(cajas.llamadas.empty());
    EXPECT_EQ(columna(2), (std::vector<std::string>{"700000.500", "1234.500"}));
    EXPECT_EQ(columna(3), (std::vector<std::string>{"4400000.250", "-0.500"}));
    // A copy by value, so later changes to the grid do not reach it and each cell can be compared
    // with its earlier text.
    const vlm::tabla::Celdas antes = t->Celdas();
    const int filas = t->Rows();
    // Each block has its bad field on the third line, which would land on row 3, one past the last
    // row. The message has to name that row although the grid must not have grown to hold it.
    for (const char* malo : {"1\t2\r\n3\t4\r\nabc\t5\r\n7\t8\r\n", "1\t2\r\n3\t4\r\n5 5\t6\r\n", "1\t2\r\n3\t4\r\n12,5,1\t6\r\n"}) {
        SCOPED_TRACE(malo);
        cajas.llamadas.clear();
        pp.t = malo;
        t->Selecciona(1, 2);
        t->Pegar_Portapapeles();
        ASSERT_EQ(cajas.llamadas.size(), 1u);
        const std::string& m = cajas.llamadas[0].prompt;
        EXPECT_NE(m.find("fila 3"), std::string::npos) << m;
        EXPECT_NE(m.find("columna < X >"), std::string::npos) << m;
        EXPECT_EQ(t->Rows(), filas);
        for (int r = 0; r < filas; ++r)
            for (int c = 0; c < 7; ++c) EXPECT_EQ(t->Celdas().texto(r, c), antes.texto(r, c)) << r << "," << c;
    }
}

// Typed into a cell: the whole text is the number or the cell keeps its
// value and a message names it. A decimal typed in a column of whole
// numbers is refused, not read without its mark.
TEST_F(Tabla0Test, UnNumeroTecleadoSeLeeEnteroOSeRechaza) {
    puntos(3);
    // Declares column 6 again without the lock that puntos gives it, so that whole numbers can be
    // typed there.
    t->FormatoColumnas(6, false, false, F::Entero, 0, A::Drcha, Ac::Nada__, 6, "Kv");
    t->Tablero_establece_Formato();
    t->show();
    t->TextMatrix(1, 6, "2000");
    t->TextMatrix(1, 2, "3.000");
    const struct {
        int col;
        const char* tecleado;
        const char* celda;  // nullptr: refused
    } casos[] = {
        {6, "1500,5", nullptr}, {6, "1500.5", nullptr}, {6, "1500", "1500"}, {6, "1500,0", "1500"},
        {2, "12,5", "12.500"},  {2, "-", "0.000"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.tecleado);
        cajas.llamadas.clear();
        const std::string antes(t->Celdas().texto(1, c.col));
        t->Selecciona(1, c.col);
        QTest::keyClick(t->Tablero, c.tecleado[0]);
        ASSERT_TRUE(t->Casilla->isVisible());
        QTest::keyClicks(t->Casilla, c.tecleado + 1);
        QTest::keyClick(t->Casilla, Qt::Key_Return);
        if (c.celda) {
            EXPECT_EQ(t->Celdas().texto(1, c.col), c.celda);
            EXPECT_TRUE(cajas.llamadas.empty());
        } else {
            EXPECT_EQ(t->Celdas().texto(1, c.col), antes);
            ASSERT_EQ(cajas.llamadas.size(), 1u);
            EXPECT_NE(cajas.llamadas[0].prompt.find("fila 1"), std::string::npos) << cajas.llamadas[0].prompt;
        }
    }
}

// "Pegar al final" adds the row the block starts on; a block refused for a
// field that is no number leaves the table as it was, that row included.
// Fields a spreadsheet may hold beside plain numbers are read as written.
TEST_F(Tabla0Test, UnBloqueRechazadoAlFinalNoDejaFilaNueva) {
    Locale l("es_ES");
    puntos(3);
    t->TextMatrix(1, 1, "M-1");
    t->TextMatrix(1, 2, "10.000");
    const vlm::tabla::Celdas antes = t->Celdas();
    const int filas = t->Rows();
    // The second line is the bad one: "7 m" is not read as 7. The first line is good, yet nothing
    // of it may stay either.
    pp.t = "P1\t1\r\nP2\t7 m\r\nP3\t3\r\n";
    t->Pegar_al_Final();
    ASSERT_EQ(cajas.llamadas.size(), 1u);
    EXPECT_NE(cajas.llamadas[0].prompt.find("7 m"), std::string::npos) << cajas.llamadas[0].prompt;
    ASSERT_EQ(t->Rows(), filas);
    for (int r = 0; r < filas; ++r)
        for (int c = 0; c < 7; ++c) EXPECT_EQ(t->Celdas().texto(r, c), antes.texto(r, c)) << r << "," << c;

    cajas.llamadas.clear();
    // Read under es_ES: an exponent (1e3 is 1000), a negative number with points as group marks,
    // and a number with blanks around it. The two lines take the added row and one more, hence
    // filas + 2.
    pp.t = "P4\t1e3\t-0\r\nP5\t-1.234.567,5\t 2,5 \r\n";
    t->Pegar_al_Final();
    EXPECT_TRUE(cajas.llamadas.empty());
    ASSERT_EQ(t->Rows(), filas + 2);
    EXPECT_EQ(t->Celdas().texto(filas, 2), "1000.000");
    EXPECT_EQ(t->Celdas().texto(filas + 1, 2), "-1234567.500");
    EXPECT_EQ(t->Celdas().texto(filas + 1, 3), "2.500");
}

// The menu's shortcuts typed on the grid run their entry once, as the menu
// does: a cut leaves the cell's text on the clipboard, a row is added or
// deleted once.
TEST_F(Tabla0Test, LosAtajosDelMenuSeEjecutanUnaVez) {
    puntos(5);
    t->TextMatrix(2, 1, "M-2");
    t->TextMatrix(3, 1, "M-3");
    t->show();
    t->activateWindow();
    // Shortcuts reach the menu's actions only when the window is active and the grid has the
    // focus.
    ASSERT_TRUE(QTest::qWaitForWindowActive(t.get()));
    t->Selecciona(2, 1);
    t->Tablero->setFocus();
    QTest::keyClick(t->Tablero, Qt::Key_X, Qt::ControlModifier);
    // Running the cut twice would copy the cell again once it was blank, and "M-2" would be gone
    // from the clipboard.
    EXPECT_EQ(pp.t, "M-2\r\n");
    EXPECT_EQ(t->Celdas().texto(2, 1), "");
    const int filas = t->Rows();
    QTest::keyClick(t->Tablero, Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(t->Rows(), filas + 1);
    t->Selecciona(2, 1);
    QTest::keyClick(t->Tablero, Qt::Key_M, Qt::ControlModifier);
    EXPECT_EQ(t->Rows(), filas);
    // The row added by Ctrl+N did not push row 2 down, so Ctrl+M removes the row emptied by the
    // cut and "M-3" moves up from row 3. A second run would have taken that row too.
    EXPECT_EQ(t->Celdas().texto(2, 1), "M-3");
    pp.t = "P7\r\n";
    t->Selecciona(3, 1);
    QTest::keyClick(t->Tablero, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(t->Rows(), filas);
    EXPECT_EQ(t->Celdas().texto(3, 1), "P7");
}
