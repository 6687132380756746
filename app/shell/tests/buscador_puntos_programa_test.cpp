// The point finder as the user opens it (command 2143): the drawing's points
// one at a time, a number typed, the edits applied to the drawing, the search
// for repeated names, and its end.
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTest>

#include <functional>
#include <string>

#include "app/core/model/estado.h"
#include "app/shell/cercania/enfoque.h"
#include "app/shell/tests/programa_comun.h"
#include "libs/Vlm4_Enfocar/c_enfoca1.h"
#include "vlm_test/modal.h"

namespace {

using BuscadorPuntos = Programa_Fixture;

void teclea(QLineEdit* c, const char* t) {
    c->setFocus();
    c->selectAll();
    QTest::keyClicks(c, t);
}

TEST_F(BuscadorPuntos, PuntoAPuntoConSusCambiosYSusRepetidos) {
    auto& P = Dibujo_Actual.Pt;
    ASSERT_GE(P.nPtos, 12);
    for (int i : {4, 9, 12}) P.Nmb[i] = "REP";
    const std::string nombre_1 = P.Nmb[1];
    bool visto = false;
    vlm::test::responde<F_Enfocar>(
        [&](F_Enfocar& f) {
            visto = true;
            EXPECT_EQ(f.fraPuntos->title(), QString::number(P.nPtos) + " puntos");
            EXPECT_EQ(f.txtN->text(), "1");
            EXPECT_EQ(f.txtNom->text().toStdString(), nombre_1);
            // The first point shown is edited, then another number typed and
            // the first typed again: the edit was kept and reaches the drawing.
            teclea(f.txtNom, "EDITADO");
            teclea(f.txtN, "3");
            EXPECT_EQ(f.Actual(), 3);
            teclea(f.txtN, "1");
            EXPECT_EQ(f.txtNom->text(), "EDITADO");
            EXPECT_EQ(P.Nmb[1], "EDITADO");
            // "Aplicar" takes the shown point's edits to the drawing.
            teclea(f.txtN, "2");
            teclea(f.txtcod, "CX");
            f.cmdRedibuja->click();
            EXPECT_EQ(P.Codigo[2], "CX");
            // Out of range numbers become the first or the last point.
            teclea(f.txtN, "0");
            EXPECT_EQ(f.txtN->text(), "1");
            f.cmdAv[0]->click();
            EXPECT_EQ(f.Actual(), P.nPtos);
            // The search for repeated names.
            vlm::test::clic(f.cmdBusca);
            EXPECT_TRUE(a_la_vista(f.txtBucaNom));
            teclea(f.txtBucaNom, "REP");
            EXPECT_EQ(f.labExix->text(), "Hay 3 repetidos.");
            ASSERT_EQ(f.cbxBucar->count(), 3);
            EXPECT_EQ(f.cbxBucar->itemText(2), "12");
            EXPECT_EQ(f.Actual(), 4);
            teclea(f.txtBucaNom, "rep");
            EXPECT_EQ(f.labExix->text(), "El nombre no existe");
            f.cmdCancelar->click();
        },
        [&] { orden("2143"); });
    ASSERT_TRUE(visto);
    pinta();
    EXPECT_EQ(vlm::cercania::Enfoque.EnfocaPto, nullptr);  // released once, at its end
}

}  // namespace

namespace {

template <class Cajas>
std::size_t avisos_de(const Cajas& cajas, const std::string& texto) {
    std::size_t n = 0;
    for (const auto& l : cajas.llamadas) n += l.prompt.find(texto) != std::string::npos;
    return n;
}

// The box's text replaced as a user replaces it: all selected, then typed
// over, or wiped with the Delete key.
void reescribe(QLineEdit* c, const char* t) {
    teclea(c, t);
    if (!*t) QTest::keyClick(c, Qt::Key_Delete);
}

}  // namespace

// A coordinate typed into the finder that is no number read whole is said
// once, naming its box, by each button that would take it: "Aplicar",
// "Capturar <<", the arrows and another number typed. Each leaves the box as
// typed, the window open on that point and the drawing as it was, so the user
// can mend it; once mended, the number reaches the drawing whole.
TEST_F(BuscadorPuntos, UnaCoordenadaQueNoEsNumeroSeDiceYNoSePierde) {
    auto& P = Dibujo_Actual.Pt;
    ASSERT_GE(P.nPtos, 3);
    const QLocale previo;
    QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
    const u_Puntos antes = P;
    const struct {
        const char* boton;
        std::function<void(F_Enfocar&)> pulsa;
    } botones[] = {
        {"Aplicar", [](F_Enfocar& f) { f.cmdRedibuja->click(); }},
        {"Capturar", [](F_Enfocar& f) { f.cmdAceptar->click(); }},
        {">", [](F_Enfocar& f) { f.cmdAv[1]->click(); }},
        {"<", [](F_Enfocar& f) { f.cmdAv[0]->click(); }},
        {"Nº", [](F_Enfocar& f) { teclea(f.txtN, "3"); }},
    };
    for (const char* malo : {"12abc", "1e400", "+-5", ""}) {
        for (const auto& b : botones) {
            guion.cajas.llamadas.clear();
            bool abierta = false;
            vlm::test::responde<F_Enfocar>(
                [&](F_Enfocar& f) {
                    ASSERT_EQ(f.Actual(), 1);
                    reescribe(f.txtX, malo);
                    b.pulsa(f);
                    abierta = f.isVisible();
                    EXPECT_EQ(f.Actual(), 1) << malo << ' ' << b.boton;
                    EXPECT_EQ(f.txtN->text(), "1") << malo << ' ' << b.boton;
                    EXPECT_EQ(f.txtX->text().toStdString(), malo) << b.boton;
                    f.cmdCancelar->click();
                },
                [&] { orden("2143"); });
            EXPECT_TRUE(abierta) << malo << ' ' << b.boton;
            EXPECT_EQ(avisos_de(guion.cajas, "de < X > no es un número"), 1u) << malo << ' ' << b.boton;
            EXPECT_EQ(P, antes) << malo << ' ' << b.boton;
        }
    }
    vlm::test::responde<F_Enfocar>(
        [&](F_Enfocar& f) {
            teclea(f.txtX, "700.000,5");
            f.cmdRedibuja->click();
            f.cmdCancelar->click();
        },
        [&] { orden("2143"); });
    QLocale::setDefault(previo);
    EXPECT_EQ(P.X[1], 700000.5);
    EXPECT_EQ(P.Y[1], antes.Y[1]);
}
