// The properties panel's pages over a small drawing: what they show of the
// selection ("*VARIOS*" where it differs), stepping with wrap-around, and
// the edits a user makes in them with their undo level.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>
#include <memory>
#include <vector>

#include "app/commands/paneles/panel_propiedades.h"
#include "app/core/model/estado.h"
#include "app/project/proyecto.h"
#include "libs/Vlm4_Sis/servicio_guionado.h"
#include "vlm_test/support.h"

namespace {

struct Paginas : ::testing::Test {
    vlm::test::FreshProfile perfil;
    vlm::Servicio_Guionado guion;
    std::unique_ptr<vlm::Servicio_Guionado::Instala> inst;
    QWidget marco;
    uP* p = nullptr;
    std::vector<std::int32_t> puntitos, polilin;
    int redibujos = 0;

    void SetUp() override {
        vlm::Estado_Reinicia();
        vlm::Proyecto_Reinicia();
        inst = std::make_unique<vlm::Servicio_Guionado::Instala>(guion);
        // Points 1..6 at (k, 10k, 100 + k) named Pk, layer 1 "A" (red) or 2 "B" (blue).
        auto& d = Dibujo_Actual;
        auto& P = d.Pt;
        P.nPtos = 6;
        P.Nmb.ReDim(6); P.X.ReDim(6); P.Y.ReDim(6); P.z.ReDim(6);
        P.Codigo.ReDim(6); P.Inform.ReDim(6); P.CapaP.ReDim(6);
        for (int k = 1; k <= 6; ++k) {
            P.Nmb[k] = "P" + std::to_string(k);
            P.X[k] = k, P.Y[k] = 10.0 * k, P.z[k] = 100.0 + k;
            P.Codigo[k] = "C";
            P.CapaP[k] = 1;
        }
        d.Cp.nocap = 2;
        d.Cp.Capas.ReDim(2);
        d.Cp.Capas[1].Nombre = "A", d.Cp.Capas[1].Color = 255;
        d.Cp.Capas[2].Nombre = "B", d.Cp.Capas[2].Color = 0xFF0000;
        poli({1, 2, 3}, 1);
        poli({3, 4, 5, 6, 1}, 1);
        marco.resize(800, 600);
        p = new uP(&marco);
        p->Seleccion = [] {
            const auto& d = Dibujo_Actual;
            return Cuentas_Seleccion{d.Sel_Pun.n, d.Sel_Pol.n, d.Sel_Tex.n};
        };
        QObject::connect(p, &uP::Puntito, [this](std::int32_t q) { puntitos.push_back(q); });
        QObject::connect(p, &uP::Polilin, [this](std::int32_t q) { polilin.push_back(q); });
        QObject::connect(p, &uP::Redibuja, [this] { ++redibujos; });
    }
    void TearDown() override {
        delete p;
        inst.reset();
        vlm::Estado_Reinicia();
    }
    static void poli(std::initializer_list<int> v, int capa) {
        auto& c = Dibujo_Actual.Cn;
        c.Cn.ReDimPreserve(++c.NoPoli);
        auto& q = c.Cn[c.NoPoli];
        q.nVer = static_cast<int>(v.size());
        q.Ver.ReDim(q.nVer);
        int k = 0;
        for (int i : v) q.Ver[++k] = i;
        q.Capa = capa;
    }
    static void sel(t_Lista_Sel& s, std::initializer_list<int> v) {
        s.n = static_cast<int>(v.size());
        s.L.ReDim(s.n);
        int k = 0;
        for (int i : v) s.L[++k] = i;
    }
    std::string t(int i) const { return p->Text1[static_cast<std::size_t>(i)]->text().toStdString(); }
    void enter(int i) {
        QKeyEvent e(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(p->Text1[static_cast<std::size_t>(i)], &e);
    }
    void doble_clic(int i) { QTest::mouseDClick(p->Text1[static_cast<std::size_t>(i)], Qt::LeftButton); }
};

}  // namespace

TEST_F(Paginas, OnePointShowsItsValuesAndSeveralShowVarios) {
    auto& d = Dibujo_Actual;
    sel(d.Sel_Pun, {2});
    p->Mostrar();
    EXPECT_EQ(t(1), "2");
    EXPECT_EQ(t(17), "P2");
    EXPECT_EQ(t(16), "2.000");
    EXPECT_EQ(t(14), "102.000");
    EXPECT_EQ(p->ComboP1->currentText().toStdString(), "A");
    // Same X, different Y; the polylines page's vertex fields read *VARIOS*.
    d.Pt.X[3] = 2;
    sel(d.Sel_Pun, {2, 3});
    p->Mostrar();
    EXPECT_EQ(t(1), "*VARIOS*");
    EXPECT_EQ(t(16), "2.000");
    EXPECT_EQ(t(15), "*VARIOS*");
    EXPECT_EQ(t(4), "C");
    EXPECT_EQ(t(6), "*VARIOS*");
    // Heights equal to three decimals: the points page compares stored values.
    d.Pt.z[2] = 10.0001, d.Pt.z[3] = 10.0003;
    p->Mostrar();
    EXPECT_EQ(t(14), "*VARIOS*");
}

// A selection long enough to be scanned by ranges: a difference far into
// it shows, and an entry out of range fails the fill only where the scan in
// order reaches it before every field differs.
TEST_F(Paginas, ALongSelectionShowsVariosAsTheScanInOrderFindsIt) {
    auto& d = Dibujo_Actual;
    d.Pt.Codigo[4] = "D", d.Pt.CapaP[4] = 2;  // point 4 differs from point 2 in every field, 3 not in code or layer
    constexpr int n = 100000;
    struct Caso {
        int diferente;  // the point at entry 90 000
        bool malo;      // entry 95 000 out of range
        const char* nombre;
        const char* codigo;
    };
    for (const Caso& c : {Caso{3, false, "*VARIOS*", "C"}, Caso{3, true, "P2", "C"}, Caso{4, true, "*VARIOS*", "*VARIOS*"},
                          Caso{2, false, "P2", "C"}}) {
        SCOPED_TRACE(testing::Message() << c.diferente << " " << c.malo);
        auto& S = d.Sel_Pun;
        S.n = n;
        S.L.ReDim(n);
        for (int k = 1; k <= n; ++k) S.L[k] = 2;
        S.L[90000] = c.diferente;
        if (c.malo) S.L[95000] = 0;
        p->Mostrar();
        EXPECT_EQ(t(17), c.nombre);
        EXPECT_EQ(t(4), c.codigo);
    }
}

TEST_F(Paginas, ThePolylinesPageAndItsLayerOnTheAllPage) {
    auto& d = Dibujo_Actual;
    d.Pt.z[1] = d.Pt.z[2] = d.Pt.z[3] = 10.0001;
    d.Pt.z[2] = 10.0003;
    sel(d.Sel_Pol, {1});
    sel(d.Sel_Pun, {1, 2, 3});
    p->Mostrar();
    p->ComEnt->setCurrentText(QString::fromUtf8("Polilíneas (1)"));
    emit p->ComEnt->textActivated(p->ComEnt->currentText());
    EXPECT_EQ(p->Pagina_Visible(), 1);
    EXPECT_EQ(t(0), "1");
    EXPECT_EQ(t(10), "10.000");  // equal as three-decimal texts
    EXPECT_EQ(t(7), "*VARIOS*");
    // Points on A, the polyline on B: the all page's layer reads *VARIOS*.
    d.Cn.Cn[1].Capa = 2;
    emit p->ComEnt->textActivated("Todo (4)");
    EXPECT_EQ(p->Pagina_Visible(), 3);
    EXPECT_EQ(p->CombT->currentText().toStdString(), "*VARIOS*");
    EXPECT_EQ(p->CombTc->text().toStdString(), "*VARIOS*");
}

TEST_F(Paginas, SteppingWrapsAroundAndBringsThePointIntoView) {
    auto& d = Dibujo_Actual;
    sel(d.Sel_Pun, {2, 4, 6});
    p->Mostrar();
    auto* b = p->HScroll1[2];
    EXPECT_EQ(b->maximum(), 4);
    b->setValue(1);
    EXPECT_EQ(t(1), "2");
    b->setValue(0);  // below the first: the last
    EXPECT_EQ(t(1), "6");
    EXPECT_EQ(t(17), "P6");
    b->setValue(4);  // beyond the last: the first
    EXPECT_EQ(t(1), "2");
    EXPECT_EQ(puntitos, (std::vector<std::int32_t>{2, 6, 2}));
    // A polyline of 5 vertices: from 5 upward, vertex 1.
    sel(d.Sel_Pol, {1, 2});
    p->Mostrar();
    emit p->ComEnt->textActivated(QString::fromUtf8("Polilíneas (2)"));
    p->HScroll1[0]->setValue(2);
    EXPECT_EQ(t(0), "2 / 2");
    p->HScroll1[1]->setValue(5);
    EXPECT_EQ(t(5), "5 / 5");
    p->HScroll1[1]->setValue(6);
    EXPECT_EQ(t(5), "1 / 5");
    EXPECT_EQ(t(6), "3");
}

TEST_F(Paginas, AnIncrementAppliesAtEachEnterAndAShownValueNever) {
    auto& d = Dibujo_Actual;
    sel(d.Sel_Pun, {2});
    p->Mostrar();
    guion.imputs.push_back({"@2,5"});
    doble_clic(16);
    EXPECT_DOUBLE_EQ(d.Pt.X[2], 4.5);
    enter(16);
    enter(16);
    EXPECT_DOUBLE_EQ(d.Pt.X[2], 7.5 + 2);
    EXPECT_EQ(redibujos, 3);
    // Each apply took an undo level.
    EXPECT_GE(Estado_Proyecto.Nivel_Deshacer, 3);
    // Enter on a shown three-decimal value changes nothing.
    d.Pt.Y[2] = 20.00049;
    p->Mostrar();
    enter(15);
    EXPECT_DOUBLE_EQ(d.Pt.Y[2], 20.00049);
    // Cancelling leaves the drawing and the field alone.
    guion.imputs.push_back({"", vlm::Cierre::Cancelar});
    doble_clic(14);
    EXPECT_DOUBLE_EQ(d.Pt.z[2], 102);
    EXPECT_EQ(t(14), "102.000");
}

TEST_F(Paginas, VariosIsNeverAppliedAndARepeatedPointMovesOnce) {
    auto& d = Dibujo_Actual;
    sel(d.Sel_Pun, {1, 2, 2, 3});  // a builder's repeat
    p->Mostrar();
    EXPECT_EQ(t(14), "*VARIOS*");
    enter(14);
    EXPECT_DOUBLE_EQ(d.Pt.z[1], 101);
    guion.imputs.push_back({"@1"});
    doble_clic(14);
    EXPECT_DOUBLE_EQ(d.Pt.z[1], 102);
    EXPECT_DOUBLE_EQ(d.Pt.z[2], 103);
    EXPECT_DOUBLE_EQ(d.Pt.z[3], 104);
    // Codes and names: "@" appends on every point; a bare "@" is a value.
    guion.imputs.push_back({"@-B"});
    doble_clic(4);
    EXPECT_EQ(d.Pt.Codigo[3], "C-B");
    guion.imputs.push_back({"@"});
    doble_clic(17);
    EXPECT_EQ(d.Pt.Nmb[1], "@");
    // A selected point beyond the drawing is refused, nothing written.
    sel(d.Sel_Pun, {1, 9});
    p->Mostrar();
    guion.imputs.push_back({"100"});
    doble_clic(14);
    EXPECT_DOUBLE_EQ(d.Pt.z[1], 102);
}

TEST_F(Paginas, TheLayerPickers) {
    auto& d = Dibujo_Actual;
    sel(d.Sel_Pun, {2});
    p->Mostrar();
    emit p->ComboP1->textActivated("A");  // already there: nothing
    EXPECT_EQ(redibujos, 0);
    emit p->ComboP1->textActivated("B");
    EXPECT_EQ(d.Pt.CapaP[2], 2);
    EXPECT_EQ(redibujos, 1);
    // Polylines page: the polylines move, their points stay, one Polilin each.
    sel(d.Sel_Pol, {1, 2});
    sel(d.Sel_Pun, {1, 2, 3, 4, 5, 6});
    p->Mostrar();
    emit p->Combo1[0]->textActivated("B");
    EXPECT_EQ(d.Cn.Cn[1].Capa, 2);
    EXPECT_EQ(d.Cn.Cn[2].Capa, 2);
    EXPECT_EQ(d.Pt.CapaP[1], 1);
    EXPECT_EQ(polilin, (std::vector<std::int32_t>{1, 2}));
}
