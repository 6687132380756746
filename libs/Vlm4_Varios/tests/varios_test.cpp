// The entity editors: the point table's read-back rules headless, and each
// window's main path offscreen, answered from inside its modal showing.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QMouseEvent>
#include <QRadioButton>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "libs/Vlm4_Tabla/Tabla0.h"
#include "common/errores.h"
#include "libs/Vlm4_Varios/c_Area1.h"
#include "libs/Vlm4_Varios/c_Capas1.h"
#include "libs/Vlm4_Varios/c_NuEntidades1.h"
#include "libs/Vlm4_Varios/c_Tipolin1.h"
#include "libs/Vlm4_Varios/c_editP1.h"
#include "libs/Vlm4_Varios/c_Puntos1.h"
#include "libs/Vlm4_Varios/c_EditorPun1.h"
#include "libs/Vlm4_Varios/c_dibujos1.h"
#include "libs/Vlm4_Varios/tabla_puntos.h"
#include "platform/dialogs/dialogos_guion.h"
#include "vlm_test/modal.h"

using namespace vlm::varios;

namespace {

// One-based parallel arrays: slot 0 is filler, point i lives at index i of each array, and n
// counts the points without the filler. Capas follows the same scheme with nocap, so a value in
// Cap is an index into Capas.
struct Puntos {
    std::int32_t n = 0;
    VArray<double> X, Y, Z;
    VArray<std::string> Nom, Cod;
    VArray<std::int32_t> Niv;
    VArray<std::int16_t> Cap;
    std::int32_t nocap = 0;
    VArray<std::string> Capas;
    // The tests read results out of this struct after passing the ref to Lee_Celdas_Puntos, so the
    // struct must stay in place and outlive the ref.
    Puntos_Ref ref() { return {n, X, Y, Z, Nom, Cod, Niv, Cap, nocap, Capas}; }
    // The first call also creates slot 0 in the seven point arrays. Without it the first point
    // would land at index 0 and the rest would be one place off. nocap and Capas are not touched,
    // so the caller fills them to match capa.
    void añade(double x, double y, double z, const std::string& nombre, const std::string& codigo, std::int16_t capa) {
        if (X.empty()) {
            for (auto* a : {&X, &Y, &Z}) a->push_back(0);
            Nom.push_back({});
            Cod.push_back({});
            Niv.push_back(0);
            Cap.push_back(0);
        }
        // Counted before the pushes because Niv stores the point's own number: the first point
        // gets 1, not 0.
        ++n;
        X.push_back(x);
        Y.push_back(y);
        Z.push_back(z);
        Nom.push_back(nombre);
        Cod.push_back(codigo);
        Niv.push_back(n);
        Cap.push_back(capa);
    }
    // Member by member, so comparing with an earlier copy covers the counts, the layer names and
    // the filler slots as well as the coordinates.
    bool operator==(const Puntos&) const = default;
};

// Layers whose names a cleaning would touch: blanks, accents, ñ, punctuation.
Puntos muestra() {
    // Points 2 and 3 both sit at the origin. They stay two points in the point layout and collapse
    // to one in the Excel layout, so the sample gives 4 or 3 points depending on the layout.
    Puntos p;
    p.nocap = 4;
    p.Capas.assign({"", "Puntos", "Mis puntos", "Señal", "Cañería-Ñ"});
    p.añade(100.5, 200.25, 10, "1", "B", 1);
    p.añade(0, 0, 0, "2", "", 2);
    p.añade(0, 0, 0, "3", "", 3);
    // 1.0006 has more decimals than a cell shows, so a value rebuilt from the cell text would be
    // told apart from the stored one.
    p.añade(-5.125, 7, 1.0006, "P4", "V 3", 4);
    return p;
}

}  // namespace

TEST(TablaPuntos, AceptarSinCambiosDevuelveLoMismoEnAmbasDisposiciones) {
    for (Disposicion d : {Disposicion::Puntos, Disposicion::Excel}) {
        Puntos p = muestra();
        // Copied before reading, because reading writes into p through the ref.
        const Puntos antes = p;
        auto r = p.ref();
        const vlm::tabla::Celdas c = Celdas_de_Puntos(r, d, false);
        // The count handed in is the one from before the read; the new count arrives in p.n
        // through r.
        const Resultado_Lectura res = Lee_Celdas_Puntos(c, d, false, p.n, r);
        // Layer names that already exist come back as they are, blanks and accents included.
        // Cleaning applies to newly typed names.
        EXPECT_FALSE(res.nombres_cambiados);
        EXPECT_EQ(p.Capas, antes.Capas);
        EXPECT_EQ(p.nocap, antes.nocap);
        if (d == Disposicion::Puntos) {
            EXPECT_EQ(p.n, 4);
            EXPECT_EQ(p.Cap, antes.Cap);
            EXPECT_EQ(p.Nom, antes.Nom);
            EXPECT_EQ(p.Niv, antes.Niv);
        } else {
            // The Excel-type table keeps only the first zero point.
            ASSERT_EQ(p.n, 3);
            // With the second zero point gone, the fourth row lands at index 3, and its name and
            // layer move with it.
            EXPECT_EQ(p.Nom[3], "P4");
            EXPECT_EQ(p.Cap[3], 4);
        }
        EXPECT_DOUBLE_EQ(p.X[1], 100.5);
        // Indexing by p.n reaches P4 in both layouts, at 4 in the point layout and at 3 in the
        // Excel one.
        EXPECT_EQ(p.Z[p.n], 1.0006);  // every stored digit, though the cell shows three
    }
}

// An unedited cell keeps the stored number with every digit; an edited one
// takes what was typed; a row that no longer stands on its point (a row
// above it removed) reads as its cells show.
TEST(TablaPuntos, LaCeldaSinEditarGuardaSusDigitosYLaEditadaLoTecleado) {
    for (Disposicion d : {Disposicion::Puntos, Disposicion::Excel}) {
        // Names the layout in a failure message, since the same assertions run for both.
        SCOPED_TRACE(d == Disposicion::Puntos ? "puntos" : "excel");
        Puntos p;
        p.nocap = 1;
        p.Capas.assign({"", "Puntos"});
        p.añade(123.45678, 200.98765, 10.00049, "1", "", 1);
        p.añade(5.1234, 6.5678, 7.9999, "2", "", 1);
        auto r = p.ref();
        // The same field has a different column in each layout: X is column 3 in the point layout
        // and 2 in the Excel one. Asking for the columns lets one body serve both.
        const Columnas_Puntos k = columnas_de(d);
        vlm::tabla::Celdas c = Celdas_de_Puntos(r, d, false);
        // Only Z of row 1 is edited, so X and Y of that same row must still keep their stored
        // digits: the decision is per cell, not per row.
        c.pon(1, k.z, "650.500");
        Lee_Celdas_Puntos(c, d, false, p.n, r);
        ASSERT_EQ(p.n, 2);
        EXPECT_EQ(p.X[1], 123.45678);
        EXPECT_EQ(p.Y[1], 200.98765);
        EXPECT_EQ(p.Z[1], 650.5);
        EXPECT_EQ(p.X[2], 5.1234);
        EXPECT_EQ(p.Z[2], 7.9999);

        // The cells are rebuilt from the values just read, so the removal below starts from a grid
        // whose rows match their points again.
        c = Celdas_de_Puntos(r, d, false);
        // The row of point "2" now stands where point "1" is stored, so the stored digits no
        // longer belong to it.
        c.elimina_filas(1, 1);
        Lee_Celdas_Puntos(c, d, false, p.n, r);
        ASSERT_EQ(p.n, 1);
        EXPECT_EQ(p.Nom[1], "2");
        // Read from the cell text with three decimals: 5.1234 becomes 5.123.
        EXPECT_DOUBLE_EQ(p.X[1], 5.123);
    }
}

TEST(TablaPuntos, FilasAñadidasNombresDeCapaYNumeros) {
    Puntos p;
    p.nocap = 1;
    p.Capas.assign({"", "Puntos"});
    p.añade(1, 2, 3, "10", "", 1);
    auto r = p.ref();
    vlm::tabla::Celdas c = Celdas_de_Puntos(r, Disposicion::Puntos, false);
    // Six rows counting the heading at row 0, so rows 2 to 5 are new and blank.
    c.pon_filas(6);
    // Row 2: a typed layer with a blank and an accent becomes a cleaned new layer.
    for (auto [col, t] : std::vector<std::pair<int, std::string>>{{1, "7x"}, {2, "A3"}, {3, "5"}, {4, "6"}, {5, "7"}, {7, "Mis puntos"}})
        c.pon(2, col, t);
    // Rows 3 and 4: zero points added, only the first kept; row 5: no coordinates at all, dropped.
    for (int f : {3, 4}) c.pon(f, 3, "0"), c.pon(f, 4, "0"), c.pon(f, 5, "0"), c.pon(f, 7, "Puntos");
    // This row has a layer and nothing else. It gives no point, yet its layer name is still
    // registered, as checked below.
    c.pon(5, 7, "puntos");
    // Follows the name "10" of row 1, although row 2 already holds "A3", which is not a number.
    EXPECT_EQ(Nombre_Punto_Nuevo(c, 2), "11");
    const Resultado_Lectura res = Lee_Celdas_Puntos(c, Disposicion::Puntos, false, 1, r);
    // Reported because "Mis puntos" was stored under another spelling, "Mis_puntos".
    EXPECT_TRUE(res.nombres_cambiados);
    // Row 1, row 2 and the first zero row make 3. The second zero row and the row without
    // coordinates are dropped.
    ASSERT_EQ(p.n, 3);
    // "7x" is no number read whole, so no point's: never point 7 (the window
    // refuses it at Aceptar, naming the row).
    EXPECT_EQ(p.Niv[2], 0);
    // An added row whose number cell is blank gets 0, the same as one with unreadable text.
    EXPECT_EQ(p.Niv[3], 0);
    // "puntos" (dropped row) is still a new layer: case matters.
    EXPECT_EQ(p.nocap, 3);
    // New layers are appended in row order after the existing "Puntos": row 2 gives layer 2 and
    // row 5 gives layer 3.
    EXPECT_EQ(p.Capas[2], "Mis_puntos");
    EXPECT_EQ(p.Capas[3], "puntos");
    // The point holds the index of the cleaned name, so cleaning and indexing must agree on the
    // same spelling.
    EXPECT_EQ(p.Cap[2], 2);
    // ñ is a valid character of a layer name.
    bool cambiado = false;
    // The blank becomes an underscore while both ñ stay, and the flag passed by reference reports
    // the change.
    EXPECT_EQ(Nombre_Capa_Valido("Señal Ñ", cambiado), "Señal_Ñ");
    EXPECT_TRUE(cambiado);
    // An empty name does not stay empty; it gets a usable default.
    EXPECT_EQ(Nombre_Capa_Valido("", cambiado), "Puntos_");
}

TEST(TablaPuntos, SinFilasYSinCapas) {
    Puntos p = muestra();
    auto r = p.ref();
    // One row is just the heading, so this grid holds no points.
    vlm::tabla::Celdas vacia(1, 8);
    Lee_Celdas_Puntos(vacia, Disposicion::Puntos, false, p.n, r);
    EXPECT_EQ(p.n, 0);
    // Removing every point leaves the layer list alone: layers are not dropped for being unused.
    EXPECT_EQ(p.nocap, 4);
    Puntos q;
    // The filler slot alone, with nocap at 0. The first typed name therefore has to become layer
    // 1, and the point must refer to that index.
    q.Capas.assign({""});
    auto rq = q.ref();
    vlm::tabla::Celdas una(2, 8);
    una.pon(1, 3, "1");
    una.pon(1, 7, "Puntos");
    Lee_Celdas_Puntos(una, Disposicion::Puntos, false, 0, rq);
    EXPECT_EQ(q.nocap, 1);
    EXPECT_EQ(q.Capas[1], "Puntos");
    EXPECT_EQ(q.Cap[1], 1);
}

TEST(EditorPuntos, CancelarNoCambiaNadaYAceptarLeeLaTabla) {
    Puntos p = muestra();
    const Puntos antes = p;
    c_Puntos1 c;
    // responde runs the first lambda inside the modal showing started by the second. The first
    // lambda has to close the window, or the call being tested would not return.
    vlm::test::responde<f_Puntos>(
        [](f_Puntos& f) {
            f.tabla->TextMatrix(1, 5, "99");
            f.cmdCancelar->click();
        },
        [&] { c.A_Editor_Puntos(p.n, p.X, p.Y, p.Z, p.Nom, p.Cod, p.Niv, p.Cap, p.nocap, p.Capas, nullptr); });
    // In c_Puntos1 the flag reads the other way round from its name: false after "Cancelar", true
    // after an accept that wrote the points back. c_EditorPun1 uses the same name with the
    // opposite sense.
    EXPECT_FALSE(c.Abortar);
    EXPECT_EQ(p, antes);
    vlm::test::responde<f_Puntos>(
        [](f_Puntos& f) {
            EXPECT_EQ(f.windowTitle().toStdString(), "Editor de Puntos:");
            // The heading plus four points.
            EXPECT_EQ(f.tabla->Rows(), 5);
            // Column 5 is Z in the point layout, so this sets Z of point 1.
            f.tabla->TextMatrix(1, 5, "99");
            f.cmdCrear->click();
            // The new row is appended as row 5 and already has a name: after "1", "2", "3" and
            // "P4" the proposal is "4".
            EXPECT_EQ(f.tabla->TextMatrix(5, 2), "4");
            f.tabla->TextMatrix(5, 3, "1");
            f.tabla->TextMatrix(5, 4, "2");  // a point needs its Y as well
            f.cmdAceptar->click();
        },
        [&] { c.A_Editor_Puntos(p.n, p.X, p.Y, p.Z, p.Nom, p.Cod, p.Niv, p.Cap, p.nocap, p.Capas, nullptr); });
    EXPECT_TRUE(c.Abortar);
    // Four points plus the added one: the two points at the origin both survive, since this is the
    // point layout.
    ASSERT_EQ(p.n, 5);
    EXPECT_DOUBLE_EQ(p.Z[1], 99);
    EXPECT_EQ(p.Nom[5], "4");
    EXPECT_EQ(p.Cap[5], 4);  // the layer of the row above
    EXPECT_EQ(p.Capas, antes.Capas);
}

TEST(EditorPuntos, AvisoDelEditorTipoExcel) {
    vlm::platform::DialogosGuionados guion;
    // While this object is in scope, message boxes are answered from guion and recorded in it, so
    // no real dialog blocks the test.
    vlm::platform::DialogosGuionados::Instala inst(guion);
    // The answer has to be queued before the call that asks the question.
    guion.respuestas.push_back(vlm::platform::resp::No);
    c_Puntos1 c;
    // Zero polylines, so the warning must name just the triangles and the curves.
    std::int32_t pol = 0, curv = 2, tri = 5;
    bool vale = true;
    c.Valores_actuales(pol, curv, tri, vale);
    EXPECT_FALSE(vale);
    ASSERT_EQ(guion.llamadas.size(), 1u);
    // The comma before MDT is part of the expected text: each later item carries its own comma,
    // even when the polylines are missing in front of it.
    EXPECT_NE(guion.llamadas[0].prompt.find("Se perderan ,MDT,curvado "), std::string::npos);
    // A negative triangle count counts as nothing to lose. With no curves either, no question is
    // asked, vale goes back from false to true, and the record stays at one call.
    tri = -1;
    curv = 0;
    c.Valores_actuales(pol, curv, tri, vale);
    EXPECT_TRUE(vale);
    EXPECT_EQ(guion.llamadas.size(), 1u);
}

TEST(EditorCapas, AceptarSinCambiosConservaColorYGrosorYCrearCapaAñade) {
    std::int32_t n = 3, principal = 2;
    // One-based parallel arrays again, with layer i at index i and slot 0 as filler.
    VArray<std::string> nom, est;
    VArray<std::int32_t> col, gro, tip, pun, pol, ver, tex;
    nom.assign({"", "Puntos", "Muro ñ", "Eje"});
    est.assign({"", "Si", "No", "Si"});
    col.assign({0, 0, 255, 65280});
    // Weight 0 is shown as "1" in the table, so accepting without edits would turn it into 1 if
    // the cell were read back blindly. The check after the first accept guards that.
    gro.assign({0, 0, 3, 11});
    tip.assign({0, 7, 2, -1});
    pun.assign({0, 5, 0, 0});
    pol = pun;
    ver = pun;
    tex = pun;
    c_Capas1 c;
    // Captures by reference, so each opening starts from what the previous one left: 3 layers the
    // first time, 5 by the third.
    auto llama = [&] { c.A_Editor_Capas3(n, nom, est, col, gro, tip, principal, pun, pol, ver, tex); };
    vlm::test::responde<F_Capas>([](F_Capas& f) {
        EXPECT_EQ(f.tabla->TextMatrix(1, 4), "1");
        // Layer 2 has no entities, and a zero count shows as a dash.
        EXPECT_EQ(f.tabla->TextMatrix(2, 6), "-");
        f.cmdAceptar->click();
    }, llama);
    EXPECT_TRUE(c.A_vale);
    EXPECT_EQ(n, 3);
    EXPECT_EQ(col[1], 0);
    EXPECT_EQ(gro[1], 0);
    // Type 7 returns as given as long as its cell is not edited.
    EXPECT_EQ(tip[1], 7);
    EXPECT_EQ(nom[2], "Muro ñ");
    vlm::test::responde<F_Capas>([](F_Capas& f) {
        f.cmdCrear->click();
        f.cmdCrear->click();
        // The line type is edited as a drawn pattern rather than a number; this one reads back as
        // type 2.
        f.tabla->TextMatrix(2, 5, "..................");
        f.tabla->TextMatrix(3, 4, "4");
        f.cmdAceptar->click();
    }, llama);
    ASSERT_EQ(n, 5);
    // The new name is "Capa" plus the layer's position: with 3 layers present, the two clicks give
    // 4 and 5.
    EXPECT_EQ(nom[4], "Capa4");
    EXPECT_EQ(nom[5], "Capa5");
    EXPECT_EQ(est[5], "Si");
    EXPECT_EQ(col[5], 65535);
    EXPECT_EQ(gro[3], 4);
    EXPECT_EQ(tip[2], 2);
    // Adding layers does not move the main layer.
    EXPECT_EQ(principal, 2);
    // A cancelled call keeps A_vale and the arrays.
    vlm::test::responde<F_Capas>([](F_Capas& f) { f.cmdCancelar->click(); }, llama);
    // Still true from the accept before it, so after a cancel this flag does not tell how the last
    // window was closed.
    EXPECT_TRUE(c.A_vale);
    EXPECT_EQ(n, 5);
}

TEST(EditorDibujos, NombreVacioQuitaLaFilaYSinCambiosDevuelveLoMismo) {
    std::int32_t n = 3;
    VArray<std::string> nom, car;
    VArray<std::int32_t> ptos, poli, tri, tex, foto, orden;
    nom.assign({"", "Planta 1", " Perfil ", "Sección"});
    car.assign({"", "PLANTA", "PERFIL", "SECCION"});
    // Drawing 1 has 10 of everything and the others none, so both the filled and the blank count
    // cells appear.
    ptos.assign({0, 10, 0, 0});
    poli = ptos;
    tri = ptos;
    tex = ptos;
    foto = ptos;
    // Deliberately not 1, 2, 3: the gaps show that the order values travel with their drawing and
    // are not renumbered.
    orden.assign({0, 2, 5, 7});
    c_dibujos1 c;
    auto llama = [&] { c.A_Dibujos(n, nom, car, ptos, poli, tri, tex, foto, orden); };
    vlm::test::responde<f_Dibujos>([](f_Dibujos& f) {
        // A zero count is blank here, where the layer table shows a dash.
        EXPECT_EQ(f.tabla->TextMatrix(2, 4), "");
        f.cmdAceptar->click();
    }, llama);
    EXPECT_TRUE(c.A_vale);
    EXPECT_EQ(n, 3);
    // The blanks around the name are kept: it is not trimmed when written back.
    EXPECT_EQ(nom[2], " Perfil ");
    EXPECT_EQ(car[1], "PLANTA");
    EXPECT_EQ(orden[3], 7);
    vlm::test::responde<f_Dibujos>([](f_Dibujos& f) {
        // Column 3 is the name. Blanks alone count as an empty name, which removes the row.
        f.tabla->TextMatrix(2, 3, "   ");
        // Edited in row 3 but stored at index 2, because row 2 disappears in the same accept.
        f.tabla->TextMatrix(3, 2, "Sección Tipo ");
        f.cmdAceptar->click();
    }, llama);
    ASSERT_EQ(n, 2);
    EXPECT_EQ(orden[1], 2);
    // Order 5 goes away with the removed drawing, and 7 moves down from index 3 to index 2.
    EXPECT_EQ(orden[2], 7);
    EXPECT_EQ(car[2], "Sección Tipo ");
}

TEST(EditorPunto, PasosBusquedaYAceptarEnElPuntoMostrado) {
    std::int32_t punto = 3, nocap = 2;
    VArray<double> X, Y, Z;
    VArray<std::string> nom, cod, capas;
    VArray<std::int16_t> cap;
    X.assign({0, 1, 2, 3, 4, 5});
    Y = X;
    Z.assign({0, 10, 20, 30, 40, 50});
    // "B" is the name of points 2, 4 and 5, which gives the search both a first match and a repeat
    // count.
    nom.assign({"", "A", "B", "C", "B", "B"});
    cod.assign({"", "", "", "", "", ""});
    // Point 3 has layer 0, outside the valid range 1 to 2, so the accept below has a value to
    // correct.
    cap.assign({0, 1, 1, 0, 2, 2});
    capas.assign({"", "Puntos", "Eje"});
    const VArray<double> Z0 = Z;
    std::vector<std::int32_t> dibujados;
    c_EditorPun1 c;
    // Records each point number the editor asks to have drawn, so the test can tell when drawing
    // happens and for which point.
    c.DibujaPunto = [&](std::int32_t& p) { dibujados.push_back(p); };
    bool redibuja = true;
    vlm::test::responde<f_Edit_Punt>([&](f_Edit_Punt& f) {
        EXPECT_EQ(f.fraPuntos->title().toStdString(), "5 puntos");
        EXPECT_EQ(f.txtZ->text().toStdString(), "30.000");
        // Opening the window shows point 3 without asking for it to be drawn.
        EXPECT_TRUE(dibujados.empty());
        f.txtZ->setText("99");
        f.Paso(1);  // to 4: what was typed for 3 is dropped
        // 1 steps forward and 0 steps back, so this returns from 4 to 3 and shows the stored Z
        // again.
        f.Paso(0);
        EXPECT_EQ(f.txtZ->text().toStdString(), "30.000");
        // Typing the number moves to that point. From 5, the last one, the next step forward wraps
        // to 1.
        f.txtN->setText("5");
        f.Paso(1);
        EXPECT_EQ(f.txtN->text().toStdString(), "1");
        // Below the range, so it is corrected to 1 in the box itself.
        f.txtN->setText("0");
        EXPECT_EQ(f.txtN->text().toStdString(), "1");
        f.cmdBusca->click();
        f.txtBucaNom->setText("B");
        // The search moves the editor to the first match, point 2, while the label counts all
        // three.
        EXPECT_EQ(f.Actual(), 2);
        EXPECT_EQ(f.labExix->text().toStdString(), "Hay 3 repetidos.");
        f.txtBucaNom->setText("Z");
        EXPECT_EQ(f.labExix->text().toStdString(), "El nombre no existe");
        // Back to point 3, because the accept writes to the point on screen and not to the one the
        // editor was opened with.
        f.txtN->setText("3");
        // A decimal comma is read as a decimal point, giving 12.5.
        f.txtZ->setText("12,5");
        f.cmbCapa->setEditText("No existe");
        f.Aceptar();
    }, [&] { c.A_Editor_Punto(punto, 5, X, Y, Z, nom, cod, cap, nocap, capas, redibuja); });
    EXPECT_TRUE(redibuja);
    EXPECT_FALSE(c.Abortar);
    EXPECT_EQ(punto, 3);
    EXPECT_DOUBLE_EQ(Z[3], 12.5);
    // Point 4 was visited while stepping, and visiting must not write anything.
    EXPECT_EQ(Z[4], Z0[4]);
    EXPECT_EQ(cap[3], 1);  // an unknown layer keeps the point's, 0 becoming 1
    EXPECT_EQ(dibujados.back(), 3);
    // Cancelling leaves everything and says so.
    vlm::test::responde<f_Edit_Punt>([](f_Edit_Punt& f) {
        f.txtZ->setText("1");
        f.cmdCancelar->click();
    }, [&] { c.A_Editor_Punto(punto, 5, X, Y, Z, nom, cod, cap, nocap, capas, redibuja); });
    EXPECT_TRUE(c.Abortar);
    // Cancelling clears the flag that the accept left true, so the caller knows there is nothing
    // to redraw.
    EXPECT_FALSE(redibuja);
    EXPECT_DOUBLE_EQ(Z[3], 12.5);
}

// The line type chooser: the style and weight handed in, what the window
// selects of them, and what comes back on each way of closing it.
TEST(TipoDeLinea, EstiloYGrosorSegunLoDadoYComoSeCierra) {
    enum class Cierre { Aceptar, Cancelar, Cancelar_Tras_Elegir, Doble_Clic_Punteada };
    // The style and weight passed in, how the window is closed, and the values and change flag
    // expected afterwards.
    struct Caso {
        std::int16_t estilo;
        float grosor;
        Cierre cierre;
        std::int16_t estilo_sale;
        float grosor_sale;
        bool cambia;
    };
    // A style such as 9 or -2, or a weight of 7 or -1, falls back to 0 on accept, and that
    // correction alone counts as a change. "Cancelar" corrects nothing: 9 and 7 come back as
    // given.
    const Caso casos[] = {
        {3, 1, Cierre::Aceptar, 3, 1, false},  // the style set after the weight wins
        {9, 0, Cierre::Aceptar, 0, 0, true},
        {-2, 0, Cierre::Aceptar, 0, 0, true},
        {0, 7, Cierre::Aceptar, 0, 0, true},
        {0, -1, Cierre::Aceptar, 0, 0, true},
        {1, 2.5f, Cierre::Aceptar, 1, 2, true},  // halves to even
        {4, 3.5f, Cierre::Aceptar, 4, 4, true},
        {3, 1, Cierre::Cancelar_Tras_Elegir, 3, 1, false},
        {9, 7, Cierre::Cancelar, 9, 7, false},
        {0, 0, Cierre::Doble_Clic_Punteada, 2, 0, true},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(std::to_string(k.estilo) + " " + std::to_string(k.grosor));
        // Copies, because Tipolin writes its results into the variables it is given.
        std::int16_t estilo = k.estilo;
        float grosor = k.grosor;
        bool cambia = false;
        c_Tipolin1 c;
        vlm::test::responde<f_tipolin>([&](f_tipolin& f) {
            EXPECT_EQ(f.windowTitle().toStdString(), "Tipo de Linea:");
            EXPECT_FALSE(f.fraGrosor->isVisible());
            switch (k.cierre) {
                case Cierre::Aceptar: f.cmdAceptar->click(); break;
                case Cierre::Cancelar: f.cmdCancelar->click(); break;
                case Cierre::Cancelar_Tras_Elegir:
                    // Selects style 2 first, so that the weight chosen next has a style to
                    // override.
                    f.optEstilo[2]->click();
                    f.optGrosor[3]->click();  // a weight above 0 goes with style 0
                    EXPECT_EQ(f.A_Tipolin(), 0);
                    f.cmdCancelar->click();
                    break;
                case Cierre::Doble_Clic_Punteada: {
                    // The label has no click() to call, so a double click is built by hand at its
                    // centre, with the position in both label and screen coordinates. It must
                    // choose style 2 and close the window without "Aceptar".
                    const QPoint en = f.LabTipoL[2]->rect().center();
                    QMouseEvent e(QEvent::MouseButtonDblClick, en, f.LabTipoL[2]->mapToGlobal(en), Qt::LeftButton,
                                  Qt::LeftButton, Qt::NoModifier);
                    QApplication::sendEvent(f.LabTipoL[2], &e);
                    break;
                }
            }
        }, [&] { c.Tipolin(estilo, grosor, cambia); });
        EXPECT_EQ(estilo, k.estilo_sale);
        EXPECT_EQ(grosor, k.grosor_sale);
        EXPECT_EQ(cambia, k.cambia);
    }
    // CAMBIA is only ever set: a caller's True survives an unchanged accept.
    std::int16_t estilo = 2;
    float grosor = 0;
    // Starts at true with nothing to change, so a false afterwards would mean that the call had
    // reset it.
    bool cambia = true;
    c_Tipolin1 c;
    vlm::test::responde<f_tipolin>([](f_tipolin& f) { f.cmdAceptar->click(); },
                                   [&] { c.Tipolin(estilo, grosor, cambia); });
    EXPECT_TRUE(cambia);
    EXPECT_EQ(estilo, 2);
}

// The entity counts window: every cell of the table for a few records, and
// a triangle count whose vertices pass 32 bits failing to the caller.
TEST(CuentaEntidades, CeldasSegunLosRecuentos) {
    struct Caso {
        udt_Entidades e;
        std::vector<std::vector<std::string>> filas;  // rows 1..5, columns 0..2
    };
    // The record's order is not the table's. In the second case 12 is points, 3 and 40 polylines
    // with their vertices, 2 and 900 curves with theirs, 4 triangles and 7 texts. Triangle
    // vertices are derived: 4 * 3 = 12.
    const Caso casos[] = {
        {{},
         {{"Puntos", "-", "-"}, {"Polilíneas", "-", "-"}, {"Triángulos", "-", "-"}, {"Curvas", "-", "-"},
          {"Texto", "-", ""}}},
        {{12, 3, 40, 2, 900, 4, 7},
         {{"Puntos", "12", "-"}, {"Polilíneas", "3", "40"}, {"Triángulos", "4", "12"}, {"Curvas", "2", "900"},
          {"Texto", "7", ""}}},
        // Vertices without polylines, and negative counts, show "-".
        {{-1, 0, 25, -3, 8, -4, -2},
         {{"Puntos", "-", "-"}, {"Polilíneas", "-", "-"}, {"Triángulos", "-", "-"}, {"Curvas", "-", "-"},
          {"Texto", "-", ""}}},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.e.Ptos);
        c_NuEntidades1 c;
        int boton = 0;
        // Pointers to members let the same checks run once for each of the two buttons that close
        // the window.
        for (QPushButton* f_NuEntidades::*cierre : {&f_NuEntidades::cmdDatosaceptar, &f_NuEntidades::bt_salir}) {
            vlm::test::responde<f_NuEntidades>([&](f_NuEntidades& f) {
                EXPECT_EQ(f.windowTitle().toStdString(), "Entidades:");
                EXPECT_EQ(f.Celda(0, 0), "Entidades  ");
                EXPECT_EQ(f.Celda(0, 1), " Cantidad ");
                EXPECT_EQ(f.Celda(0, 2), " Vértices ");
                // filas leaves out the heading, so table row r is compared with entry r - 1.
                for (int r = 1; r <= 5; ++r)
                    for (int col = 0; col < 3; ++col)
                        EXPECT_EQ(f.Celda(r, col), k.filas[static_cast<std::size_t>(r - 1)][static_cast<std::size_t>(col)])
                            << r << "," << col;
                (f.*cierre)->click();
                ++boton;
            }, [&] { c.A_Show_Entidades(k.e); });
        }
        // Proves that the checks inside the window ran for both buttons and were not skipped.
        EXPECT_EQ(boton, 2);
    }
    udt_Entidades grande;
    // 800000000 * 3 = 2400000000, above the 32-bit signed limit of 2147483647.
    grande.Tria = 800000000;
    c_NuEntidades1 c;
    try {
        // Called without responde because no window is expected: the error must come out of the
        // call itself.
        c.A_Show_Entidades(grande);
        ADD_FAILURE() << "no error";
    } catch (const vlm::VbError& e) {
        // Error 6 is Visual Basic's "Overflow".
        EXPECT_EQ(e.numero(), 6);
    }
}

// The Excel-compatible editor: its warning names the existing layers, the
// answer decides the write-back, and an empty point set opens only after it.
TEST(EditorExcel, AvisoEscrituraYConjuntoVacio) {
    vlm::platform::DialogosGuionados guion;
    vlm::platform::DialogosGuionados::Instala inst(guion);
    struct Caso {
        std::int32_t pol, curv, tri;
        const char* perdidas;  // nullptr: no question
    };
    // Triangles at -1 count as none, so the first two cases ask nothing. The other two pin the
    // exact wording, including the comma that stays before MDT when there are no polylines.
    const Caso casos[] = {
        {0, 0, 0, nullptr},
        {0, 0, -1, nullptr},
        {2, 1, 0, "Se perderan polilineas,curvado  y capas existentes \r\n"},
        {0, 0, 5, "Se perderan ,MDT y capas existentes \r\n"},
    };
    for (const Caso& k : casos) {
        guion.llamadas.clear();
        // Queued for each case, whether or not a question is coming.
        guion.respuestas.push_back(vlm::platform::resp::Yes);
        c_Area1 c;
        std::int32_t pol = k.pol, curv = k.curv, tri = k.tri;
        bool sigue = false;
        c.Valores_actuales(pol, curv, tri, sigue);
        EXPECT_TRUE(sigue);
        if (!k.perdidas) {
            EXPECT_TRUE(guion.llamadas.empty());
            // No question was asked, so the "Yes" is still waiting and would answer a later
            // question if it stayed.
            guion.respuestas.clear();
            continue;
        }
        ASSERT_EQ(guion.llamadas.size(), 1u);
        const auto& l = guion.llamadas[0];
        EXPECT_EQ(l.title, "Editor de puntos compatible con Excel:");
        // rfind with position 0 can match only at the start, so this tests that the prompt begins
        // with this text.
        EXPECT_EQ(l.prompt.rfind("Con el editor tipo Excel solo se pueden tener puntos.\r\n\r\n¡¡ ATENCIÓN !! ", 0), 0u);
        EXPECT_NE(l.prompt.find(k.perdidas), std::string::npos);
        EXPECT_NE(l.prompt.find("\r\n\r\n          ¿Quieres continuar?"), std::string::npos);
        EXPECT_EQ(l.style, vlm::platform::msg::YesNoCancel);
    }
    // Declined: the Excel-type table still opens, and nothing is written back.
    for (int respuesta : {vlm::platform::resp::No, vlm::platform::resp::Cancel}) {
        guion.respuestas.push_back(respuesta);
        Puntos p = muestra();
        const Puntos antes = p;
        c_Area1 c;
        std::int32_t pol = 1, curv = 0, tri = 0;
        bool sigue = true;
        c.Valores_actuales(pol, curv, tri, sigue);
        EXPECT_FALSE(sigue);
        vlm::test::responde<f_Puntos>([](f_Puntos& f) {
            // Calling Valores_actuales is what switches this object to the Excel-type table, even
            // when the answer was negative.
            EXPECT_EQ(f.windowTitle().toStdString(), "Editor Puntos tipo Excel:");
            f.tabla->TextMatrix(1, 4, "99");
            f.cmdAceptar->click();
        }, [&] { c.A_Editor_Puntos(p.n, p.X, p.Y, p.Z, p.Nom, p.Cod, p.Niv, p.Cap, p.nocap, p.Capas, nullptr); });
        EXPECT_EQ(p, antes);
        // The separate update call must respect the refusal too, not just the accept inside the
        // window.
        c.Actualiza_Valores(p.n, p.X, p.Y, p.Z, p.Nom, p.Cod, p.Niv, p.Cap, p.nocap, p.Capas);
        EXPECT_EQ(p, antes);
    }
    // No points: refused in the point table, an empty Excel-type table after the warning.
    guion.llamadas.clear();
    Puntos vacio;
    c_Area1 c;
    // Valores_actuales has not been called on this object, so it is still in point mode, where an
    // empty set gives a message and no window.
    c.A_Editor_Puntos(vacio.n, vacio.X, vacio.Y, vacio.Z, vacio.Nom, vacio.Cod, vacio.Niv, vacio.Cap, vacio.nocap,
                      vacio.Capas, nullptr);
    ASSERT_EQ(guion.llamadas.size(), 1u);
    EXPECT_EQ(guion.llamadas[0].prompt, "No hay puntos");
    EXPECT_EQ(guion.llamadas[0].title, "Editor de puntos:");
    std::int32_t cero = 0;
    bool sigue = false;
    // One variable can stand for all three counts because they are all zero; with nothing to lose,
    // sigue becomes true without a question.
    c.Valores_actuales(cero, cero, cero, sigue);
    vlm::test::responde<f_Puntos>([](f_Puntos& f) {
        f.cmdCrear->click();
        const std::int32_t r = f.tabla->Rows() - 1;
        ASSERT_GE(r, 1);
        // In this layout column 2 is X and column 3 is Y. The comma is read as a decimal mark,
        // giving 5.5.
        f.tabla->TextMatrix(r, 2, "5,5");
        f.tabla->TextMatrix(r, 3, "7");
        f.cmdAceptar->click();
    }, [&] {
        c.A_Editor_Puntos(vacio.n, vacio.X, vacio.Y, vacio.Z, vacio.Nom, vacio.Cod, vacio.Niv, vacio.Cap,
                          vacio.nocap, vacio.Capas, nullptr);
    });
    ASSERT_EQ(vacio.n, 1);
    EXPECT_DOUBLE_EQ(vacio.X[1], 5.5);
    EXPECT_DOUBLE_EQ(vacio.Y[1], 7);
    // An empty set gets its defaults here: the first point is named "1" and the layer "Puntos" is
    // created for it.
    EXPECT_EQ(vacio.Nom[1], "1");
    ASSERT_EQ(vacio.nocap, 1);
    EXPECT_EQ(vacio.Capas[1], "Puntos");
    // Without the warning the point table edits and writes back.
    Puntos p = muestra();
    // A new object, since c has already been switched to the Excel-type table.
    c_Area1 tabla;
    vlm::test::responde<f_Puntos>([](f_Puntos& f) {
        EXPECT_EQ(f.windowTitle().toStdString(), "Editor de Puntos:");
        f.tabla->TextMatrix(2, 5, "42");
        f.cmdAceptar->click();
    }, [&] { tabla.A_Editor_Puntos(p.n, p.X, p.Y, p.Z, p.Nom, p.Cod, p.Niv, p.Cap, p.nocap, p.Capas, nullptr); });
    EXPECT_DOUBLE_EQ(p.Z[2], 42);
    // Cancelling leaves the arrays whatever the mode.
    const Puntos antes = p;
    vlm::test::responde<f_Puntos>([](f_Puntos& f) {
        f.tabla->TextMatrix(2, 5, "1");
        f.cmdCancelar->click();
    }, [&] { tabla.A_Editor_Puntos(p.n, p.X, p.Y, p.Z, p.Nom, p.Cod, p.Niv, p.Cap, p.nocap, p.Capas, nullptr); });
    EXPECT_EQ(p, antes);
}

// The point browsing toolbar: what the host hears as the user steps, types,
// zooms and accepts, and the caller's arrays untouched throughout.
TEST(BarraPuntos, SucesosAlRecorrerYElPuntoAceptadoLlegaAlAnfitrion) {
    Puntos p = muestra();
    // A fifth point, so that wrapping from 1 back to the last is visible as 5.
    p.añade(9, 9, 9, "P5", "", 1);
    const Puntos antes = p;
    // What one event carried: the point announced, the count, X and layer of point 2 as they were
    // at that moment, and whether the window was showing.
    struct Suceso {
        std::int32_t punto, n;
        double x2;
        std::int16_t capa2;
        bool visible;
    };
    std::vector<Suceso> sucesos;
    std::vector<std::pair<bool, std::int32_t>> zooms;
    c_editP1 c;
    // The values are copied out during the event, because the arrays go on changing as the user
    // types.
    c.EnfocaPunto = [&](std::int32_t& nombre, std::int32_t& n, VArray<double>& X, VArray<double>&, VArray<double>&,
                        VArray<std::string>&, VArray<std::string>&, VArray<std::int16_t>& capa) {
        // The first event comes before the window shows, so the pointer is tested before it is
        // asked for its visibility.
        const bool visible = c.Ventana() && c.Ventana()->isVisible();
        sucesos.push_back({nombre, n, X[2], capa[2], visible});
    };
    c.Zoom = [&](bool& amplia, std::int32_t& punto) { zooms.emplace_back(amplia, punto); };
    QWidget* anfitrion = nullptr;
    EXPECT_FALSE(c.Visible());
    vlm::test::responde<f_editP>([&](f_editP& f) {
        EXPECT_FALSE(c.Visible());
        // Point 1 was announced before the window showed.
        ASSERT_EQ(sucesos.size(), 1u);
        EXPECT_EQ(sucesos[0].punto, 1);
        EXPECT_EQ(sucesos[0].n, 5);
        EXPECT_FALSE(sucesos[0].visible);
        EXPECT_EQ(f.fraPuntos->title().toStdString(), "5 puntos");
        EXPECT_EQ(f.txtX->text().toStdString(), "100.500");
        EXPECT_EQ(f.cmbCapa->currentText().toStdString(), "Puntos");
        // One entry per layer; the filler slot is not offered.
        EXPECT_EQ(f.cmbCapa->count(), 4);
        // Steps wrap, one event each; typed numbers are corrected.
        const std::pair<std::function<void()>, std::int32_t> pasos[] = {
            {[&] { f.cmdAv[0]->click(); }, 5}, {[&] { f.cmdAv[1]->click(); }, 1},
            {[&] { f.txtN->setText("99"); }, 5}, {[&] { f.txtN->setText("0"); }, 1},
            {[&] { f.txtN->setText("2,6"); }, 3}, {[&] { f.txtN->setText("-"); }, 1},
            {[&] { f.txtN->setText("2.6"); }, 3}, {[&] { f.txtN->setText("a"); }, 1},
        };
        // Each entry runs from the point the previous one left, so their order matters: from 1
        // back to 5, then forward to 1. Numbers out of range go to the nearest end, 2.6 rounds to
        // 3 with comma or point, and text that is no number gives 1.
        for (const auto& [paso, punto] : pasos) {
            const std::size_t antes_n = sucesos.size();
            paso();
            // At least one event is required, not exactly one, because correcting the typed number
            // may announce more than once.
            ASSERT_GT(sucesos.size(), antes_n);
            EXPECT_EQ(sucesos.back().punto, punto);
        }
        // X of point 2 typed with a comma: the next event's arrays hold it.
        f.txtN->setText("2");
        f.txtX->setText("10,5");
        f.cmbCapa->setEditText("Señal");  // the layer is stored only on "Aceptar"
        // Taken after the typing, so that the count below measures the button alone.
        const std::size_t antes_n = sucesos.size();
        f.cmdAv[1]->click();
        ASSERT_EQ(sucesos.size(), antes_n + 1);
        EXPECT_EQ(sucesos.back().punto, 3);
        EXPECT_DOUBLE_EQ(sucesos.back().x2, 10.5);
        // Still layer 2, although "Señal" was already chosen in the box: stepping stores the
        // coordinates but not the layer.
        EXPECT_EQ(sucesos.back().capa2, 2);
        f.txtN->setText("2");
        f.txtX->setText("11,25");
        // Redrawing stores what was typed without leaving the point, and writes it back into the
        // box with three decimals.
        f.cmdRedibuja->click();
        EXPECT_EQ(sucesos.back().punto, 2);
        EXPECT_DOUBLE_EQ(sucesos.back().x2, 11.25);
        EXPECT_EQ(f.txtX->text().toStdString(), "11.250");
        f.cmdZm[0]->click();
        f.cmdZm[1]->click();
        // Accepted: the point on screen, its layer too, reaches the host.
        f.cmbCapa->setEditText("Señal");
        f.txtX->setText("12");
        f.cmdAceptar->click();
    }, [&] { c.CargaBarraDibujo(anfitrion, p.n, p.X, p.Y, p.Z, p.Nom, p.Cod, p.Cap, p.nocap, p.Capas); });
    // The first button asks to enlarge and the second to reduce, both for the point on screen.
    EXPECT_EQ(zooms, (std::vector<std::pair<bool, std::int32_t>>{{true, 2}, {false, 2}}));
    ASSERT_FALSE(sucesos.empty());
    EXPECT_EQ(sucesos.back().punto, 2);
    EXPECT_DOUBLE_EQ(sucesos.back().x2, 12);
    // "Señal" is layer 3, and it reaches the host now that "Aceptar" was pressed.
    EXPECT_EQ(sucesos.back().capa2, 3);
    EXPECT_FALSE(c.Visible());
    // The edits travelled in the events' arrays; the arrays passed by the caller keep their
    // values, 100.5 and the rest.
    EXPECT_EQ(p, antes);
    // A second load starts at point 1 again; "Cancelar" stores and announces nothing.
    sucesos.clear();
    vlm::test::responde<f_editP>([&](f_editP& f) {
        EXPECT_EQ(f.txtN->text().toStdString(), "1");
        // Still 4 after the second load: the list is filled anew, not added to.
        EXPECT_EQ(f.cmbCapa->count(), 4);
        f.txtX->setText("3");
        f.cmdCancelar->click();
    }, [&] { c.CargaBarraDibujo(anfitrion, p.n, p.X, p.Y, p.Z, p.Nom, p.Cod, p.Cap, p.nocap, p.Capas); });
    // Just the announcement of point 1 at opening; the typed 3 raised no further event.
    ASSERT_EQ(sucesos.size(), 1u);
    EXPECT_EQ(sucesos[0].punto, 1);
    // No points: refused with a message, no window.
    vlm::platform::DialogosGuionados guion;
    vlm::platform::DialogosGuionados::Instala inst(guion);
    Puntos vacio;
    c_editP1 otra;
    otra.CargaBarraDibujo(anfitrion, 0, vacio.X, vacio.Y, vacio.Z, vacio.Nom, vacio.Cod, vacio.Cap, vacio.nocap,
                          vacio.Capas);
    ASSERT_EQ(guion.llamadas.size(), 1u);
    EXPECT_EQ(guion.llamadas[0].prompt, "No hay puntos");
}
