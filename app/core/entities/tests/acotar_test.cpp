/*
 * Checks the labelling of polylines with area, perimeter and 3D area, and the dialog that asks for
 * the text height. Each labelling test builds points and polylines in the global current drawing,
 * calls Acotar_Pol_Superf and reads back the texts and layers it appended. Height, mode and number
 * are passed by reference, so the tests also check what the call writes into them. The dialog
 * tests queue a scripted answer before calling Acota_pol, then look at the returned height, the
 * rows shown and the stored settings.
 */
#include "app/core/entities/acotar.h"

#include <cmath>

#include "app/core/entities/tests/fixture_dibujo.h"
#include "common/registro.h"
#include "common/texto.h"

using vlm::test_dibujo::Dibujo;

namespace {

class AcotarTest : public Dibujo {
protected:
    // A 10 x 10 square 0,0 .. 10,10 closed on its first point (polyline 1).
    void cuadrado() {
        // The expected values below come from this shape: sides of 10, area 100, perimeter 40 and
        // centre (5, 5).
        puntos(4, 1);
        punto_en(1, 0, 0);
        punto_en(2, 10, 0);
        punto_en(3, 10, 10);
        punto_en(4, 0, 10);
        polilinea({1, 2, 3, 4, 1});
    }
    // Counts the layers by name instead of looking for one, so a duplicate shows up as 2.
    int capas_pol_angulos() const {
        int n = 0;
        for (int i = 1; i <= Dibujo_Actual.Cp.nocap; ++i) n += Dibujo_Actual.Cp.Capas[i].Nombre == "Pol_Angulos";
        return n;
    }
    const T_Texto& texto(int i) const { return Dibujo_Actual.TeX.TeX[i]; }
};

TEST_F(AcotarTest, CuadradoEnModoS) {
    cuadrado();
    double h = 0;
    std::string modo = "S";
    std::int32_t numero = 0;
    Acotar_Pol_Superf(1, h, modo, numero, 0, 0);
    ASSERT_TRUE(informes.empty()) << informes[0];
    // A height of 0 on entry asks for an automatic one: a fifteenth of the shortest side, written
    // back to the caller. A number of 0 likewise comes back as 1.
    EXPECT_DOUBLE_EQ(h, 10.0 / 15);
    EXPECT_EQ(numero, 1);
    ASSERT_EQ(Dibujo_Actual.TeX.NoTex, 1);
    EXPECT_EQ(texto(1).Text, "S1 = 100.00 m2");
    // The text is centred by an estimated width of 0.6 of its height per character: 14 characters
    // at height 1.0 give 8.4, so it starts 4.2 left of the centre. The height itself is 1.5 times
    // h, 1.5 * 10 / 15.
    EXPECT_NEAR(texto(1).X1, 5 - 4.2, 1e-12);
    EXPECT_EQ(texto(1).Y1, 5);
    EXPECT_NEAR(texto(1).Alto, 1.0, 1e-12);
    EXPECT_EQ(texto(1).estilo, "Arial");
    EXPECT_EQ(texto(1).Color, 1);
    EXPECT_EQ(texto(1).Angl, 0);
    EXPECT_EQ(Dibujo_Actual.Cp.nocap, 2);
    EXPECT_EQ(Dibujo_Actual.Cp.Capas[2].Nombre, "Pol_Angulos");
    EXPECT_EQ(Dibujo_Actual.Cp.Capas[2].Color, 255);
    EXPECT_EQ(Dibujo_Actual.Capa_Actual, 2);
    EXPECT_EQ(texto(1).CAP, 2);
}

// Repeated labelling finds its layer instead of adding one per call.
TEST_F(AcotarTest, UnaSolaCapaPolAngulos) {
    cuadrado();
    polilinea({1, 2, 3, 1});
    double h = 0;
    std::string modo = "S";
    std::int32_t numero = 0;
    for (int j = 1; j <= 2; ++j) {
        Acotar_Pol_Superf(j, h, modo, numero, 0, 0);
        // The call turned 0 into 1 and does not advance it further, so the caller has to step the
        // number to get S2 for the second polyline.
        ++numero;
    }
    EXPECT_EQ(capas_pol_angulos(), 1);
    ASSERT_EQ(Dibujo_Actual.TeX.NoTex, 2);
    EXPECT_EQ(texto(2).Text, "S2 = 50.00 m2");
}

TEST_F(AcotarTest, LadoDeLongitudCeroNoDaAlturaCero) {
    puntos(5, 1);
    punto_en(1, 0, 0);
    punto_en(2, 0, 0);  // repeated vertex: a side of length 0
    punto_en(3, 30, 0);
    punto_en(4, 30, 15);
    polilinea({1, 2, 3, 4, 1});
    double h = 0;
    std::string modo = "S";
    std::int32_t numero = 0;
    Acotar_Pol_Superf(1, h, modo, numero, 0, 0);
    // The zero side is left out of the minimum: the remaining sides are 30, 15 and about 33.5, and
    // 15 / 15 gives 1.
    EXPECT_DOUBLE_EQ(h, 1.0);
    EXPECT_EQ(Dibujo_Actual.TeX.NoTex, 1);
}

TEST_F(AcotarTest, ModosSPyP) {
    cuadrado();
    double h = 1;
    std::string modo = "SP";
    std::int32_t numero = 0;
    Acotar_Pol_Superf(1, h, modo, numero, 0, 0);
    ASSERT_EQ(Dibujo_Actual.TeX.NoTex, 2);
    EXPECT_EQ(texto(1).Text, "100.00 m2");
    EXPECT_EQ(texto(2).Text, "40.000 m");
    EXPECT_EQ(texto(2).X1, texto(1).X1);
    // The second line sits 2.5 times h below the first, here with h = 1.
    EXPECT_EQ(texto(2).Y1, texto(1).Y1 - 2.5);
    modo = "P";
    Acotar_Pol_Superf(1, h, modo, numero, 0, 0);
    ASSERT_EQ(Dibujo_Actual.TeX.NoTex, 3);
    EXPECT_EQ(texto(3).Text, "40.000 m");
    // The perimeter alone starts where the area text would, although it has 8 characters against
    // 9; centred on its own length it would start further right.
    EXPECT_EQ(texto(3).X1, texto(1).X1);  // placed as the area text
    EXPECT_EQ(texto(3).Y1, 5);
}

TEST_F(AcotarTest, Modo3D) {
    cuadrado();
    double h = 1;
    std::string modo = "3D";
    std::int32_t numero = 0;
    vlm::servicio_terreno().Superficie_3D_MDT = [](std::int32_t pol, std::string& t) {
        // Writing the polyline index into the text shows below that the hook received polyline 1.
        t = "Supef 3D= " + std::to_string(pol);
    };
    Acotar_Pol_Superf(1, h, modo, numero, 0, 0);
    ASSERT_EQ(Dibujo_Actual.TeX.NoTex, 2);
    EXPECT_EQ(texto(1).Text, "100.00 m2");
    EXPECT_EQ(texto(2).Text, "Supef 3D= 1");
    EXPECT_EQ(texto(2).Y1, 5 - 2.5);
    // A 3D area service that gives no text (no terrain model) still leaves
    // both lines, the second one empty.
    vlm::servicio_terreno().Superficie_3D_MDT = [](std::int32_t, std::string&) {};
    Acotar_Pol_Superf(1, h, modo, numero, 0, 0);
    ASSERT_EQ(Dibujo_Actual.TeX.NoTex, 4);
    EXPECT_EQ(texto(3).Text, "100.00 m2");
    EXPECT_EQ(texto(4).Text, "");
    EXPECT_EQ(texto(4).Y1, 5 - 2.5);
}

TEST_F(AcotarTest, AbiertaYDosVertices) {
    cuadrado();
    punto_en(1, 0, 0);
    polilinea({1, 2, 3, 4});  // open
    polilinea({1, 2});
    double h = 1;
    std::string modo = "S";
    std::int32_t numero = 0;
    // An open polyline of four vertices is passed over silently, while the one with two vertices,
    // polyline 3, brings up the message.
    Acotar_Pol_Superf(2, h, modo, numero, 0, 0);
    EXPECT_EQ(Dibujo_Actual.TeX.NoTex, 0);
    EXPECT_TRUE(guion.cajas.llamadas.empty());
    Acotar_Pol_Superf(3, h, modo, numero, 0, 0);
    ASSERT_EQ(guion.cajas.llamadas.size(), 1u);
    EXPECT_EQ(guion.cajas.llamadas[0].prompt, "Solo hay dos vertices");
    EXPECT_EQ(guion.cajas.llamadas[0].title, "Acotar Polilínea");
    // The layer exists although no text was written, so it is made before the polyline is found
    // unfit for a label.
    EXPECT_EQ(capas_pol_angulos(), 1);
    Acotar_Pol_Superf(9, h, modo, numero, 0, 0);  // beyond NoPoli: nothing
    EXPECT_EQ(Dibujo_Actual.TeX.NoTex, 0);
}

TEST_F(AcotarTest, ParcelaSS) {
    puntos(4, 1);
    punto_en(1, 0, 0);
    punto_en(2, 1234.6, 0);
    punto_en(3, 1234.6, 1);
    punto_en(4, 0, 1);
    polilinea({1, 2, 3, 4, 1});
    // With no decimals the area of 1234.6 reads 1235.
    R_Grabar_un_dato_en_Win("Velmora", "Parcela", "Decimales", 0);
    Dibujo_Actual.Capa_Actual = 1;
    struct Caso {
        double dir, ang;
    };
    // The text angle is the direction less 100 grads, turned by 200 where it would read upside
    // down: 250 gives 150 and then 350, and 200 gives 100 and then 300. 401 gives 301, which
    // stays.
    for (const Caso c : {Caso{100, 0}, Caso{250, 350}, Caso{200, 300}, Caso{401, 301}}) {
        SCOPED_TRACE(c.dir);
        double h = 0;
        std::string modo = "S";
        std::int32_t numero = 3;
        // The drawing is kept between the cases, so each one adds its text after the previous
        // ones.
        const int n = Dibujo_Actual.TeX.NoTex + 1;
        Acotar_Pol_Superf(1, h, modo, numero, c.dir, 2);
        // With a direction and a height as the last two arguments, the call changes the caller's
        // mode from S to SS, which is why modo is set again in each pass.
        EXPECT_EQ(modo, "SS");
        ASSERT_EQ(Dibujo_Actual.TeX.NoTex, n);
        EXPECT_EQ(texto(n).Text, "S3 = 1235 m2");
        EXPECT_NEAR(texto(n).Angl, c.ang, 1e-9);
        // The height comes from the last argument, 1.5 * 2, and not from h, which is 0 here.
        EXPECT_EQ(texto(n).Alto, 3);
        EXPECT_EQ(texto(n).CAP, 1);
        // The two reference points straddle the centre along the direction.
        EXPECT_NEAR((texto(n).X1 + texto(n).X2) / 2, 617.3, 1e-9);
        EXPECT_NEAR((texto(n).Y1 + texto(n).Y2) / 2, 0.5, 1e-9);
        // Half the estimated width of the 12 characters at height 3, which is 10.8; the two
        // reference points are therefore 21.6 apart.
        const double w = 12 * 2 * 1.5 * 0.6 / 2;
        EXPECT_NEAR(std::hypot(texto(n).X2 - texto(n).X1, texto(n).Y2 - texto(n).Y1), 2 * w, 1e-9);
    }
    // This mode writes on the current layer, so the angle layer is not created.
    EXPECT_EQ(capas_pol_angulos(), 0);
}

// ---- The parameter dialog ------------------------------------------------

TEST_F(AcotarTest, DialogoModoVacio) {
    vlm::Servicio_Guionado::Respuesta_Prop r;
    // Row 2 is the height in the empty mode, since row 1 shows the recommended one; the decimal
    // comma is accepted and read as 2.5. Row 3 is the azimuth switch.
    r.textos[2] = "2,5";
    r.textos[3] = "0";
    guion.propiedades.push_back(r);
    double h = 1.2;
    Acota_pol(h, "");
    EXPECT_EQ(h, 2.5);
    EXPECT_EQ(guion.prop_pedidas.at(0).titulo, "Acotar Polilínea:");
    const auto& f = guion.filas_vistas.at(0);
    EXPECT_EQ(f[1].Label, "Altura recomendada");
    EXPECT_EQ(f[1].Text, "1.20");
    EXPECT_EQ(f[2].Label, "Altura rotulación");
    EXPECT_EQ(S_Val(f[2].Text), 2);  // default text height: nothing stored yet
    EXPECT_EQ(f[3].Tipo, p4_SiNo_10);
    EXPECT_EQ(f[4].Label, "Acotar  Angulo");
    EXPECT_EQ(S_Val(R_Lee_un_dato_en_Win("Velmora", "Acotar Pol", "Alto", "")), 2.5);
    EXPECT_EQ(R_Lee_un_dato_en_Win("Velmora", "Acotar Pol", "Azimut", "x"), "0");
    // Only the settings of the rows shown are stored, so the decimals keep the fallback value
    // given to the read.
    EXPECT_EQ(R_Lee_un_dato_en_Win("Velmora", "Parcela", "Decimales", "none"), "none");
}

TEST_F(AcotarTest, DialogoOtrosModos) {
    vlm::Servicio_Guionado::Respuesta_Prop r;
    // In the other modes the height is row 1 and the decimals are row 2; the negative count is
    // stored as 0.
    r.textos[1] = "0.8";
    r.textos[2] = "-3";
    guion.propiedades.push_back(r);
    double h = 1;
    Acota_pol(h, "Auto");
    EXPECT_EQ(h, 0.8);
    EXPECT_EQ(guion.prop_pedidas.at(0).titulo, "Rotulación de Superficies");
    EXPECT_EQ(R_Lee_un_dato_en_Win("Velmora", "Parcela", "Decimales", "x"), "0");
    EXPECT_EQ(R_Lee_un_dato_en_Win("Velmora", "Acotar Pol", "Azimut", "none"), "none");
}

TEST_F(AcotarTest, DialogoCanceladoOAlturaNula) {
    // The close box is no acceptance: nothing is read or stored.
    vlm::Servicio_Guionado::Respuesta_Prop c;
    c.cierre = vlm::Cierre::Ventana;
    c.textos[1] = "7";
    guion.propiedades.push_back(c);
    double h = 1;
    Acota_pol(h, "S");
    // A returned height of 0 tells the caller that nothing was accepted, here without a message.
    EXPECT_EQ(h, 0);
    EXPECT_TRUE(guion.cajas.llamadas.empty());
    EXPECT_EQ(R_Lee_un_dato_en_Win("Velmora", "Acotar Pol", "Alto", "none"), "none");
    vlm::Servicio_Guionado::Respuesta_Prop r;
    r.textos[1] = "0";
    guion.propiedades.push_back(r);
    h = 1;
    Acota_pol(h, "S");
    EXPECT_EQ(h, 0);
    // An accepted height of 0 returns the same value but is reported; the single call recorded is
    // this one, as the closed dialog left none.
    ASSERT_EQ(guion.cajas.llamadas.size(), 1u);
    EXPECT_EQ(guion.cajas.llamadas[0].prompt, "La altura de rotulación debe ser mayor de 0.00");
    EXPECT_EQ(guion.cajas.llamadas[0].title, "Altura de rotulación");
}

}  // namespace
