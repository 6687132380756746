// The sheet-format dialog and the entity statistics.
#include "app/render/estadisticas.h"
#include "app/render/formatos.h"

#include "app/render/tests/comun.h"
#include "common/registro.h"

using vlm::Cierre;

namespace {

// A test calls clase() and queues any scripted answer in guion.propiedades before pide() runs the
// dialog, then checks the returned values and what guion recorded.
class Formatos : public vlm::test_render::Render {
protected:
    // The dialog's choices count from 1 and this vector from 0, so choice 2 is A1 Plano. Its size
    // must match the 5 that pide() passes.
    std::vector<std::string> nombres{"A0 Plano", "A1 Plano", "A2 Plano", "A3 Plano", "A4 Plano"};
    void clase(const std::string& c) {
        Dibujos.D.ReDim(1);
        Dibujos.D[1].CLASE = c;
        Dibujos.N = Dibujos.a = 1;
    }
    struct Salida {
        std::string formato, escala, sufijo, prefijo;
        double giro = 0;
        bool norte = false, cuadricula = false;
    };
    // Starts from a fresh Salida, so no result of an earlier run can satisfy a later check.
    Salida pide() {
        Salida s;
        Propiedades_Bloque_Predefinido(s.formato, s.escala, s.giro, s.sufijo, s.prefijo, 5, nombres, s.norte,
                                       s.cuadricula);
        return s;
    }
};

}  // namespace

// The scale comes first, then the turn, each after a slash. 2000 gives a bare 2 but 1500 gives
// 1.500, not being a whole number of thousands. At 1000 the factor is left out, yet its slash
// stays when a turn follows, as in //50.
TEST(FormatoSufijo, BlockScaleIsTheDenominatorOverAThousand) {
    EXPECT_EQ(Formato_Sufijo("1000", 0), "");
    EXPECT_EQ(Formato_Sufijo("500", 0), "/0.500");
    EXPECT_EQ(Formato_Sufijo("2000", 0), "/2");
    EXPECT_EQ(Formato_Sufijo("1000", 50), "//50");
    EXPECT_EQ(Formato_Sufijo("1", 0), "/0.001");
    EXPECT_EQ(Formato_Sufijo("1500", 12.5), "/1.500/12.50");
    EXPECT_EQ(Formato_Sufijo("", 0), "/0");
    ASSERT_EQ(Escalas_Formato().size(), 32u);
    EXPECT_EQ(Escalas_Formato()[11], "1/200");
    EXPECT_EQ(Escalas_Formato()[31], "");
}

TEST_F(Formatos, RowsByDrawingKind) {
    // PLANTA: grid and north rows 6 and 7.
    clase("PLANTA");
    // The first pairs set a row's text, the second pick from a row's list by position: 2 in row 1
    // is A1 Plano, 17 in row 2 is scale 1000. The position is what gets stored.
    guion.propiedades.push_back({Cierre::Aceptar, {{6, "Si"}, {7, "No"}}, {{1, 2}, {2, 17}}, {}});
    Salida s = pide();
    EXPECT_EQ(s.formato, "A1 Plano");
    EXPECT_EQ(s.escala, "1000");
    EXPECT_EQ(s.sufijo, "");
    EXPECT_EQ(s.prefijo, "PLANTA");
    EXPECT_TRUE(s.cuadricula);
    EXPECT_FALSE(s.norte);
    EXPECT_EQ(guion.prop_pedidas.back().titulo, "Insertar Bloque Predefinido:");
    EXPECT_EQ(R_Lee_un_dato_en_Win("Velmora", "Bloques", "escala F", "x"), "17");
    // LONGITUDINAL: the grid is row 6, north comes back False.
    clase("LONGITUDINAL");
    // Position 12 is index 11 of Escalas_Formato, 1/200, hence 200 / 1000 = 0.200 in the suffix.
    guion.propiedades.push_back({Cierre::Aceptar, {{6, "Si"}}, {{2, 12}}, {}});
    s = pide();
    EXPECT_EQ(s.sufijo, "/0.200");
    EXPECT_TRUE(s.cuadricula);
    EXPECT_FALSE(s.norte);
    // PLANOS: neither, both False.
    clase("PLANOS");
    guion.propiedades.push_back({Cierre::Aceptar, {}, {{2, 32}}, {}});
    s = pide();
    EXPECT_EQ(s.escala, "");
    EXPECT_FALSE(s.cuadricula);
    EXPECT_FALSE(s.norte);
    // BLOQUE: the dialog does not open.
    clase("BLOQUE");
    // Taken before the call, since an unchanged count is what shows that no dialog opened.
    const auto pedidas = guion.prop_pedidas.size();
    s = pide();
    EXPECT_EQ(guion.prop_pedidas.size(), pedidas);
    EXPECT_EQ(s.formato, "");
    EXPECT_EQ(guion.cajas.llamadas.back().prompt, "No puedes insertar un bloque dentro de otro");
}

TEST_F(Formatos, StoredChoicesAndAbandon) {
    clase("PLANTA");
    R_Grabar_un_dato_en_Win("Velmora", "Bloques", "usado F", 7);
    // Accepted untouched: the 4th format (7 is taken as 4) at 1/200.
    Salida s = pide();
    EXPECT_EQ(s.formato, "A3 Plano");
    EXPECT_EQ(s.escala, "200");
    EXPECT_TRUE(s.norte);  // stored default
    R_Grabar_un_dato_en_Win("Velmora", "Bloques", "giro F", 3.5);
    guion.propiedades.push_back({Cierre::Ventana, {}, {}, {}});
    s = pide();
    EXPECT_EQ(s.formato, "");
    // The accepted run wrote this 4 over the 7; closing the window leaves it alone.
    EXPECT_EQ(R_Lee_un_dato_en_Win("Velmora", "Bloques", "usado F", "x"), "4");
}

TEST_F(Formatos, RecommendedScaleFromTheDrawingsExtent) {
    vlm::test_modelo::pon_puntos(Dibujo_Actual.Pt, 2);
    Dibujo_Actual.Pt.X[2] = 250;  // 249 m wide
    std::string e = "sin";
    Dim_Escala("A4 Plano", e);
    // The quotient is the denominator itself, and it goes up to a listed scale rather than to the
    // nearest: below, 215 becomes 250 although 200 is closer.
    EXPECT_EQ(e, "1000");  // 249 / 0.267 = 933
    Dim_Escala("A0 Plano", e);
    EXPECT_EQ(e, "250");   // 249 / 1.159 = 215
    e = "sin";
    Dim_Escala("Plano", e);
    EXPECT_EQ(e, "sin");
}

// The recommendation is the plan's, the 3D view shown or not: its turned
// box is no size on paper.
TEST_F(Formatos, RecommendedScaleInThe3DViewIsThePlans) {
    vlm::test_modelo::pon_puntos(Dibujo_Actual.Pt, 2);
    Dibujo_Actual.Pt.X[2] = 250;  // 249 m wide
    // The view is global, so it is kept whole and put back at the end. EXPECT checks do not leave
    // the test, so a failed one still reaches the restore.
    const t_Vista_3D antes = Vista_3D;
    Vista_3D.Activa = true;
    Vista_3D.Exagera = 1;
    for (const double giro : {-1.2, 0.0, 0.7}) {
        SCOPED_TRACE(giro);
        Vista_3D.Ra = giro;
        std::string e = "sin";
        Dim_Escala("A4 Plano", e);
        EXPECT_EQ(e, "1000");  // 249 / 0.267 = 933
        Dim_Escala("A0 Plano", e);
        EXPECT_EQ(e, "250");   // 249 / 1.159 = 215
    }
    Vista_3D = antes;
}

TEST_F(Formatos, EntityStatistics) {
    vlm::test_modelo::pon_puntos(Dibujo_Actual.Pt, 4);
    vlm::test_modelo::pon_polis(Dibujo_Actual.Cn, {vlm::test_modelo::polilinea({1, 2, 3}),
                                                   vlm::test_modelo::polilinea({3, 4})});
    Dibujo_Actual.Tr.NoTri = -1;  // a cleared model
    Dibujo_Actual.TeX.NoTex = 0;
    const auto f = vlm::render::Entidades_Filas();
    ASSERT_EQ(f.size(), 9u);
    auto valor = [&](int i) { return std::stoll(f[static_cast<std::size_t>(i)].second); };
    EXPECT_EQ(f[1].first, "Polílíneas");
    EXPECT_EQ(valor(0), 4);
    EXPECT_EQ(valor(1), 2);
    // 3 + 2 vertices: point 3 belongs to both polylines and counts twice.
    EXPECT_EQ(valor(2), 5);
    // The cleared model's -1 is shown as it stands, not raised to zero.
    EXPECT_EQ(valor(3), -1);
    EXPECT_EQ(valor(7), 0);
    EXPECT_EQ(f[0].second.size(), 15u);
    Numero_Entidades();
    EXPECT_EQ(guion.prop_pedidas.back().titulo, "Nº de Entidades:");
    EXPECT_EQ(guion.prop_pedidas.back().nfilas, 9);
}
