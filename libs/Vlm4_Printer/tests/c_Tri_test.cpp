// The triangulation parameters dialog, offscreen: what it returns and what
// it stores, shown (answered by a timer, with a hard bound) and not shown.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QTimer>
#include <functional>

#include "common/registro.h"
#include "libs/Vlm4_Printer/c_Tri.h"
#include "libs/Vlm4_Printer/f_Tril.h"
#include "libs/Vlm4_Sis/servicio_guionado.h"

namespace {

// Arguments for one call to the dialog. The defaults of -1 are markers: a field still at -1
// afterwards was not written by the call.
struct Llamada {
    double Distancia = -1, Equi = -1;
    bool Show = true, Cancela = false, Formacion = false;
    std::int32_t coortri = -1, PtosT = 250, PtosZ0 = 4, ColTri = 0;
    double MinsinZ0 = 3;
    std::string Rapido = "Clasico";
    std::string titulo;
};

// Runs the dialog; `actua` answers the form once it is shown. A form still
// open after five seconds is closed and the test fails.
void corre(Llamada& l, std::function<void(f_Tril&)> actua) {
    bool visto = false;
    QTimer t;
    // The modal form blocks the call made below, so a timer polls for it every 20 ms from inside
    // the form's own event loop.
    t.setInterval(20);
    QObject::connect(&t, &QTimer::timeout, [&] {
        if (auto* f = qobject_cast<f_Tril*>(QApplication::activeModalWidget())) {
            // The timer keeps ticking while the form stays open, and this makes `actua` run once
            // even if it leaves the form open.
            if (visto) return;
            visto = true;
            l.titulo = f->windowTitle().toStdString();
            actua(*f);
        }
    });
    t.start();
    QTimer tope;
    tope.setSingleShot(true);
    QObject::connect(&tope, &QTimer::timeout, [&] {
        // Cancelling as well as failing lets the blocked call return, so the test run goes on
        // instead of hanging.
        if (auto* f = qobject_cast<f_Tril*>(QApplication::activeModalWidget())) {
            ADD_FAILURE() << "the form was still open";
            f->Cancelar();
        }
    });
    tope.start(5000);
    C_Tri c;
    // Does not return until the form closes when Show is true, so both timers must be running
    // before it. The results come back in the fields of `l`.
    c.Parametros_Triangulacion4(l.Distancia, l.Equi, 120.5, 80.25, l.Show, l.Cancela, l.coortri, l.Formacion,
                                l.MinsinZ0, l.PtosT, l.PtosZ0, l.Rapido, l.ColTri);
    if (l.Show) { EXPECT_TRUE(visto); }
}

// An absent key reads "-", the same mark SetUp stores, so "-" means that no real value was
// written.
std::string lee(const char* clave) { return R_Lee_un_dato_en_Win("MDT", "Triangulación", clave, std::string_view("-")); }

class ParametrosTriangulacion : public ::testing::Test {
protected:
    vlm::Servicio_Guionado guion;
    // Declared after `guion` because it refers to it; members are destroyed in reverse order, so
    // this one goes first.
    vlm::Servicio_Guionado::Instala instala{guion};
    void SetUp() override {
        // Clears what an earlier test stored. Alineacion and FiltrarD keep the mark, which lets
        // the cancel test notice a write to them.
        for (const char* k : {"Distacia Maxima", "Formacion", "Alineacion", "Color", "FiltrarD"})
            R_Grabar_un_dato_en_Win("MDT", "Triangulación", k, std::string_view("-"));
        R_Grabar_un_dato_en_Win("MDT", "Triangulación", "Distacia Maxima", std::string_view("35"));
        R_Grabar_un_dato_en_Win("MDT", "Triangulación", "Color", std::string_view("255"));
        R_Grabar_un_dato_en_Win("MDT", "Triangulación", "Formacion", std::string_view("1"));
    }
};

TEST_F(ParametrosTriangulacion, SinMostrarDevuelveLoGuardado) {
    Llamada l;
    l.Show = false;
    // A null `actua` is fine here, since without a form the timer has nothing to hand it.
    corre(l, nullptr);
    EXPECT_FALSE(l.Cancela);
    EXPECT_DOUBLE_EQ(l.Distancia, 35);
    EXPECT_DOUBLE_EQ(l.Equi, 0);
    EXPECT_EQ(l.ColTri, 8454016);  // 0 on entry
    // The stored Color comes back in coortri, not in ColTri.
    EXPECT_EQ(l.coortri, 255);
    EXPECT_EQ(l.PtosZ0, 0);  // the zero-height box starts unticked
}

TEST_F(ParametrosTriangulacion, CancelarNoEscribeNada) {
    Llamada l;
    corre(l, [](f_Tril& f) {
        f.txtDistMax->setText("12");
        f.Cancelar();
    });
    EXPECT_EQ(l.titulo, "Cálculo del MDT - Método Clasico");
    EXPECT_TRUE(l.Cancela);
    // Cancelling leaves the caller's values as they were passed, unlike the call that is not
    // shown, which overwrites them.
    EXPECT_DOUBLE_EQ(l.Distancia, -1);
    EXPECT_EQ(l.coortri, -1);
    EXPECT_EQ(l.PtosZ0, 4);
    // The 12 typed into the form is dropped and the stored 35 stays.
    EXPECT_EQ(lee("Distacia Maxima"), "35");
    EXPECT_EQ(lee("Alineacion"), "-");
    EXPECT_EQ(lee("Color"), "255");
    EXPECT_EQ(lee("FiltrarD"), "-");
}

TEST_F(ParametrosTriangulacion, AceptarGuardaLasClavesYConservaDecimales) {
    Llamada l;
    l.Rapido = "Rápido";
    corre(l, [](f_Tril& f) {
        // Typed with a decimal comma: the caller gets the number 0.75, while the key keeps the
        // text "0,75".
        f.txtDistMax->setText("0,75");
        f.chkfiltrar->setChecked(true);
        f.txtEqui->setText("2,5");
        f.chkSinCota0->setChecked(true);
        f.Aceptar();
    });
    EXPECT_EQ(l.titulo, "Cálculo del MDT - Método Rápido");
    EXPECT_FALSE(l.Cancela);
    EXPECT_DOUBLE_EQ(l.Distancia, 0.75);
    EXPECT_DOUBLE_EQ(l.Equi, 2.5);
    // With the box ticked the count of 4 comes back; unticked, it returned 0.
    EXPECT_EQ(l.PtosZ0, 4);
    EXPECT_EQ(lee("Distacia Maxima"), "0,75");
    EXPECT_EQ(lee("Formacion"), "1");
    EXPECT_EQ(lee("Alineacion"), "0");
    // Accepting replaces the 255 that SetUp stored.
    EXPECT_EQ(lee("Color"), "8454016");
    EXPECT_EQ(lee("FiltrarD"), "2,5");
    // The next form shows the side with its decimals.
    f_Tril f;
    EXPECT_EQ(f.txtDistMax->text().toStdString(), "0.75");
}

TEST_F(ParametrosTriangulacion, AceptarRechazaUnLadoNoValido) {
    for (const char* malo : {"", "0", "-3", "abc"}) {
        Llamada l;
        // The script outlives each pass, so it is emptied for the count of one message below to
        // belong to this value alone.
        guion.cajas.llamadas.clear();
        corre(l, [&](f_Tril& f) {
            f.txtDistMax->setText(malo);
            f.Aceptar();
            // A refused side leaves the form open, so the test must cancel it itself for the call
            // to return.
            EXPECT_TRUE(f.isVisible()) << malo;
            f.Cancelar();
        });
        EXPECT_TRUE(l.Cancela) << malo;
        ASSERT_EQ(guion.cajas.llamadas.size(), 1u) << malo;
        EXPECT_EQ(lee("Distacia Maxima"), "35");
    }
}

TEST_F(ParametrosTriangulacion, CuentasYCotasEnElFormulario) {
    f_Tril f;
    f.A_Cota_Maxima(120.5);
    // The lowest height is 0 and the lowest without zeros is 3.25. Ticking the box switches the
    // field to 3.250 and takes the 4 zero points off the count: 250 - 4 = 246.
    f.A_Cota_Minima(0);
    f.A_Cota_MinSin0(3.25);
    f.A_Ptos(250);
    f.A_PtosZ0(4);
    EXPECT_EQ(f.txtCotaMax->text().toStdString(), "120.500");
    EXPECT_TRUE(f.chkSinCota0->isEnabled());
    EXPECT_EQ(f.chkSinCota0->text().toStdString(), "No triangular 4 puntos con Z=0.000)");
    f.chkSinCota0->click();
    EXPECT_EQ(f.txtCotaMin->text().toStdString(), "3.250");
    EXPECT_EQ(f.TxtPuntos->text().toStdString(), "246");
    // With no points at height zero there is nothing to leave out, so the box is disabled.
    f.A_PtosZ0(0);
    EXPECT_FALSE(f.chkSinCota0->isEnabled());
}

}  // namespace
