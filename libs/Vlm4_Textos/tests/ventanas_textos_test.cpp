// The coordinate converter windows and the two editors, driven through
// their public classes as the main program calls them.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QPushButton>

#include "common/texto.h"
#include "libs/Vlm4_Sis/servicio_guionado.h"
#include "libs/Vlm4_Tabla/Tabla0.h"
#include "libs/Vlm4_Textos/c_textos1.h"
#include "libs/Vlm4_Textos/conversion_utm.h"
#include "libs/Vlm4_Textos/f_textos.h"
#include "libs/Vlm4_Textos/f_utm.h"
#include "vlm_test/modal.h"
#include "vlm_test/support.h"

using namespace vlm::textos;

namespace {

// Opens the real windows through c_Utm1 and c_Textos1 and checks what their callers' arrays hold
// afterwards. In the window tests, responde takes two functions: one acts on the window while it
// is open, the other makes the call that opens it, so results are read after responde returns. The
// fixture supplies two points on one layer and a scripted service that records message boxes and
// answers them. That service is declared before inst, which refers to it and must be destroyed
// first. Within a test, later calls start from the arrays the earlier ones left.
struct Ventanas_Textos : ::testing::Test {
    vlm::test::FreshProfile perfil;
    vlm::Servicio_Guionado guion;
    vlm::Servicio_Guionado::Instala inst{guion};
    std::int32_t n = 2, nc = 1;
    VArray<double> X, Y, Z;
    VArray<std::string> nom, cod, capas;
    VArray<std::int32_t> nivel;
    VArray<std::int16_t> capa;
    void SetUp() override {
        for (auto* a : {&X, &Y, &Z}) a->ReDim(2);
        nom.ReDim(2);
        cod.ReDim(2);
        nivel.ReDim(2);
        capa.ReDim(2);
        capas.ReDim(1);
        capas[1] = "Puntos";
        // Point 1 is latitude 40.4168, longitude -3.7038 in zone 30 on International 1924. Point
        // 2, at X 500000, lies on the central meridian, so its longitude is -3 in zone 30 and 3 in
        // zone 31.
        X[1] = 440287.752, Y[1] = 4474334.601, Z[1] = 650.25;
        X[2] = 500000, Y[2] = 4427757.21, Z[2] = 1;
        nom[1] = "M";
        nom[2] = "C";
        capa[1] = capa[2] = 1;
    }
};

TEST_F(Ventanas_Textos, UtmAGeograficasSinCambiosYConHuso) {
    c_Utm1 c;
    vlm::test::responde<f_Utm>(
        [](f_Utm& f) {
            EXPECT_EQ(f.txtHuso1->currentText(), "Huso 30 N");
            EXPECT_NEAR(S_Val(f.tblAutocro->TextMatrix(1, 6)), 40.4168, 1e-7);
            EXPECT_NEAR(S_Val(f.tblAutocro->TextMatrix(1, 7)), -3.7038, 1e-7);
            // Changing the zone is enough to recompute the latitude and longitude columns;
            // Recalcula is not clicked.
            f.txtHuso1->setCurrentText("Huso 31 N");  // recomputed for zone 31
            EXPECT_NEAR(S_Val(f.tblAutocro->TextMatrix(2, 7)), 3, 1e-7);
            f.Aceptar->click();
        },
        [&] { c.A_Editor_UTM(n, X, Y, Z, nom, cod, nivel, capa, nc, capas); });
    ASSERT_EQ(n, 2);
    // The zone change altered the displayed degrees, not the points: X, Y and Z are the table's
    // input and come back as passed.
    EXPECT_NEAR(X[1], 440287.752, 1e-9);
    EXPECT_NEAR(Z[1], 650.25, 1e-9);
    EXPECT_EQ(nivel[1], 1);
    EXPECT_EQ(nivel[2], 2);
    EXPECT_EQ(capa[2], 1);
    // A layer with characters the drawing cannot hold, then cancelled: nothing.
    vlm::test::responde<f_Utm>(
        [](f_Utm& f) {
            f.tblAutocro->TextMatrix(1, 9, "Vías 2");
            f.Cancelar->click();
        },
        [&] { c.A_Editor_UTM(n, X, Y, Z, nom, cod, nivel, capa, nc, capas); });
    // The name was already in the cell when Cancelar was clicked, so a layer added here would mean
    // the table was written back without acceptance.
    EXPECT_EQ(nc, 1);
    vlm::test::responde<f_Utm>(
        [](f_Utm& f) {
            f.tblAutocro->TextMatrix(1, 9, "Vías 2");
            f.Aceptar->click();
        },
        [&] { c.A_Editor_UTM(n, X, Y, Z, nom, cod, nivel, capa, nc, capas); });
    ASSERT_EQ(nc, 2);
    EXPECT_EQ(capas[2], "V_as_2");
    EXPECT_EQ(capa[1], 2);
    // Stops the test if no box was shown, because back() on an empty list is undefined.
    ASSERT_FALSE(guion.cajas.llamadas.empty());
    EXPECT_EQ(guion.cajas.llamadas.back().prompt, "Se han cambiado nombres de capas por contener caractener invalidos");
}

TEST_F(Ventanas_Textos, GeograficasAUtmAñadePuntos) {
    c_Utm1 c;
    vlm::test::responde<f_Geograf>(
        [](f_Geograf& f) {
            f.tblAutocro->TextMatrix(1, 1, "G1");
            f.tblAutocro->TextMatrix(1, 2, "40.4168");
            f.tblAutocro->TextMatrix(1, 3, "-3.7038");
            f.tblAutocro->TextMatrix(1, 6, "650");
            f.tblAutocro->TextMatrix(2, 1, "S1");
            f.tblAutocro->TextMatrix(2, 2, "-22.9");
            f.tblAutocro->TextMatrix(2, 3, "-43.2");
            f.tblAutocro->TextMatrix(2, 7, "Sur");
            // The zone comes from each longitude: -3.7038 falls in zone 30 and -43.2 in zone 23.
            // The latitude -22.9 selects the southern hemisphere.
            f.Calcular->click();
            // The same latitude and longitude as point 1 of the fixture, yet X is about 2.7 m
            // larger: this window works on WGS 84, the other on International 1924.
            EXPECT_NEAR(S_Val(f.tblAutocro->TextMatrix(1, 4)), 440290.458, 1e-3);
            f.Crear_Punto->click();
            EXPECT_EQ(f.tblAutocro->TextMatrix(f.tblAutocro->Rows() - 1, 1), "1");
            f.Aceptar->click();
        },
        [&] { c.A_Editor_Puntos(n, X, Y, Z, nom, cod, nivel, capa, nc, capas); });
    // Two points passed in plus G1 and S1; the row made by Crear_Punto was left without
    // coordinates and is not stored.
    ASSERT_EQ(n, 4);
    EXPECT_NEAR(X[1], 440287.752, 1e-9);  // the points passed in stay
    EXPECT_EQ(nom[3], "G1");
    // cs2cs +proj=utm +zone=30 +datum=WGS84 to the table's millimetre.
    EXPECT_NEAR(X[3], 440290.4581, 5e-4);
    EXPECT_NEAR(Y[3], 4474257.3820, 5e-4);
    EXPECT_DOUBLE_EQ(Z[3], 650);
    EXPECT_EQ(capas[capa[3]], "Puntos");
    EXPECT_GT(Y[4], 7000000);  // a southern latitude with its false northing
    EXPECT_EQ(capas[capa[4]], "Sur");
    EXPECT_EQ(nivel[3], 0);
}

TEST_F(Ventanas_Textos, ValoresActualesPregunta) {
    c_Utm1 c;
    bool b = false;
    c.Valores_actuales(0, 0, 0, b);
    // With all counts at zero there is nothing to lose, so the answer is yes with no box shown.
    EXPECT_TRUE(b);
    EXPECT_TRUE(guion.cajas.llamadas.empty());
    // The answer must be queued before the call, which asks its question and returns in one go.
    guion.cajas.respuestas.assign(1, vlm::platform::resp::No);
    c.Valores_actuales(0, 0, 3, b);
    // b was still true from the first call, so false shows that the refusal was written to it.
    EXPECT_FALSE(b);
    EXPECT_NE(guion.cajas.llamadas.back().prompt.find("Se perderan ,MDT"), std::string::npos);
}

TEST_F(Ventanas_Textos, EditorDeTextosSinCambiosYConFilaBorrada) {
    VArray<udt_capa> cap;
    cap.ReDim(1);
    cap[0].Nombre = "0";
    cap[1].Nombre = "Textos";
    VArray<T_Texto> tx;
    tx.ReDim(3);
    // The fields differ from text to text, so one that ends up on the wrong text shows in the
    // comparison; 33.33333 has more decimals than the table displays.
    for (int i = 1; i <= 3; ++i) {
        tx[i].Text = "texto " + std::to_string(i);
        tx[i].CAP = 1;
        tx[i].Alto = 0.125 * i;
        tx[i].Angl = 33.33333;
        tx[i].ancho = i;
        tx[i].JustH = static_cast<std::int16_t>(i);
    }
    std::int32_t nt = 3;
    const VArray<T_Texto> antes = tx;
    c_Textos1 c;
    vlm::test::responde<f_Textos>([](f_Textos& f) { f.Aceptar->click(); }, [&] { c.PasaDatos(nt, tx, cap); });
    ASSERT_EQ(nt, 3);
    for (int i = 1; i <= 3; ++i) EXPECT_TRUE(tx[i] == antes[i]) << i;
    // The first row deleted in the grid: the others keep their own fields.
    vlm::test::responde<f_Textos>(
        [](f_Textos& f) {
            // Row 0 is the heading, so row 1 is the first text; it is selected first because
            // Eliminar_Filas takes no row of its own.
            f.tblPol->Selecciona(1, 1);
            f.tblPol->Eliminar_Filas();
            f.Aceptar->click();
        },
        [&] { c.PasaDatos(nt, tx, cap); });
    ASSERT_EQ(nt, 2);
    // The first acceptance changed nothing, so antes still describes the texts this second window
    // was opened on.
    EXPECT_TRUE(tx[1] == antes[2]);
    EXPECT_TRUE(tx[2] == antes[3]);
}

TEST_F(Ventanas_Textos, EditorDimDiecisietePares) {
    std::int32_t np = 17;
    VArray<std::string> a, b;
    a.ReDim(17);
    b.ReDim(17);
    for (int i = 1; i <= 17; ++i) {
        a[i] = "Campo " + std::to_string(i);
        b[i] = "Valor " + std::to_string(i);
    }
    c_Textos1 c;
    vlm::test::responde<f_DIM>(
        [](f_DIM& f) {
            // Seventeen pairs and the heading row.
            EXPECT_EQ(f.tblPol->Rows(), 18);
            // Row 5, column 2 is the value of pair 5, so the edit must arrive in b[5] and leave
            // a[5] alone.
            f.tblPol->TextMatrix(5, 2, "Ingeniero");
            f.Aceptar->click();
        },
        [&] { c.Editor_DIM(np, a, b); });
    ASSERT_EQ(np, 17);
    EXPECT_EQ(a[17], "Campo 17");
    EXPECT_EQ(b[5], "Ingeniero");
    vlm::test::responde<f_DIM>([](f_DIM& f) { f.Cancelar->click(); }, [&] { c.Editor_DIM(np, a, b); });
    // The value accepted earlier survives a second window that is cancelled.
    EXPECT_EQ(b[5], "Ingeniero");
}

}  // namespace
