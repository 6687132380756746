/*
 * Checks the commands that add points to the drawing and those that look for points by elevation.
 * A test sets up the global drawing through the fixture, queues scripted replies in guion, runs
 * the command, then reads the outcome from Dibujo_Actual and from the prompts and message boxes
 * that guion recorded. Replies have to be queued before the call, because the command asks for
 * them while it runs. PuntosMDTTest adds a small terrain model to that base, and PorCotasTest a
 * set of heights placed around the tolerance. Points, layers and selections are numbered from 1.
 */
#include "app/core/entities/puntos.h"

#include "app/core/entities/tests/fixture_dibujo.h"
#include "app/core/model/registros.h"
#include "common/texto.h"

using vlm::test_dibujo::Dibujo;

namespace {

class PuntosTest : public Dibujo {
protected:
    // Queues one typed answer closed with Accept. A test of a cancelled box has to push its own
    // entry with Cierre::Cancelar.
    void responde(const std::string& t) { guion.imputs.push_back({t, vlm::Cierre::Aceptar}); }
};

TEST_F(PuntosTest, CreaUnoReglaDeCapa) {
    struct Caso {
        std::int32_t capa;
        std::int16_t actual;
        std::int16_t capa_esperada, actual_esperada;
    };
    // With three layers, a requested layer from 1 to 3 is used and the current layer is left
    // alone, even at 0 (last case). Otherwise the point goes to the current layer, which is first
    // set to the highest one if it is not in the table: asking for 5 with current 4 gives 3 and 3,
    // with current 2 gives 2 and 2.
    for (const Caso c : {Caso{0, 0, 3, 3}, Caso{5, 0, 3, 3}, Caso{5, 4, 3, 3}, Caso{5, 2, 2, 2}, Caso{2, 0, 2, 0}}) {
        SCOPED_TRACE(testing::Message() << c.capa << " " << c.actual);
        // Starts again from no points, so the new point is number 1 in each case.
        puntos(0, 3);
        Dibujo_Actual.Capa_Actual = c.actual;
        Ptos_crea_uno_NXYZC("N", 1, 2, 3, "COD", c.capa);
        ASSERT_EQ(Dibujo_Actual.Pt.nPtos, 1);
        EXPECT_EQ(Dibujo_Actual.Pt.CapaP[1], c.capa_esperada);
        EXPECT_EQ(Dibujo_Actual.Capa_Actual, c.actual_esperada);
        EXPECT_EQ(Dibujo_Actual.Pt.Nmb[1], "N");
        EXPECT_EQ(Dibujo_Actual.Pt.z[1], 3);
        EXPECT_EQ(Dibujo_Actual.Pt.Codigo[1], "COD");
        EXPECT_EQ(Dibujo_Actual.Pt.Inform[1], "");
    }
}

// A drawing without user layers gets its first one: the point never lands
// on layer 0, which carries the property string.
TEST_F(PuntosTest, CreaUnoSinCapas) {
    puntos(0, 0);
    Ptos_crea_uno_NXYZC("", 1, 2, 3, "", 0);
    ASSERT_EQ(Dibujo_Actual.Cp.nocap, 1);
    EXPECT_EQ(Dibujo_Actual.Cp.Capas[1].Nombre, "Puntos");
    EXPECT_EQ(Dibujo_Actual.Pt.CapaP[1], 1);
    EXPECT_TRUE(informes.empty());
}

// While the 3D view is on the plan arrays grow with the points and keep the
// true coordinates; the point shows its projection.
TEST_F(PuntosTest, CreaUnoEnVistaTresD) {
    puntos(2);
    Vista_3D.ON = true;
    Vista_3D.Ra = 0.3;
    Vista_3D.Rb = 0.2;
    Vista_3D.Rc = 0.1;
    Vista_3D.Desfase_Z = 0;
    Vista_3D.Exagera = 2;
    // ReDim(2) leaves three slots, 0 to 2, matching the two points already there. The third point
    // therefore takes the size to 4, and the empty one added at the end to 5.
    X_Planta.ReDim(2); Y_Planta.ReDim(2); Z_Planta.ReDim(2);
    Ptos_crea_uno_NXYZC("A", 10, 20, 30, "", 1);
    ASSERT_EQ(X_Planta.size(), 4u);
    EXPECT_EQ(X_Planta[3], 10);
    EXPECT_EQ(Y_Planta[3], 20);
    EXPECT_EQ(Z_Planta[3], 30);
    double x = 0, y = 0;
    // The height handed to the projection is 30 times Exagera, that is 60, with no offset. The
    // exaggeration affects only what is shown: Z_Planta keeps the 30.
    vlm::En3D_Proyecta(10, 20, 60, 0.3, 0.2, 0.1, x, y);
    EXPECT_DOUBLE_EQ(Dibujo_Actual.Pt.X[3], x);
    EXPECT_DOUBLE_EQ(Dibujo_Actual.Pt.Y[3], y);
    EXPECT_EQ(Dibujo_Actual.Pt.z[3], 0);
    Ptos_crea_uno_vacio();
    EXPECT_EQ(Z_Planta.size(), 5u);
}

TEST_F(PuntosTest, InsertarCamposTecleados) {
    struct Caso {
        const char* texto;
        double X, Y, Z;
        const char* nombre;
        const char* codigo;
    };
    // Blanks and commas both separate fields, so a comma is not a decimal mark here: "125,145
    // 451,458" is four fields, X 125, Y 145, Z 451 and name 458. A missing Z becomes 0, and a
    // missing name or code stays empty.
    for (const Caso c : {Caso{"100 200", 100, 200, 0, "", ""}, Caso{"100,200,15.5,P7,BORDE", 100, 200, 15.5, "P7", "BORDE"},
                         Caso{"125,145 451,458", 125, 145, 451, "458", ""}}) {
        SCOPED_TRACE(c.texto);
        puntos(1);
        responde(c.texto);
        std::string titulo;
        Puntos_insertar(titulo);
        // An empty title passed in comes back filled with the default prompt, the same text the
        // input box shows.
        EXPECT_EQ(titulo, "Escribe X e Y, opcional Z N C:");
        ASSERT_EQ(Dibujo_Actual.Pt.nPtos, 2);
        EXPECT_EQ(Dibujo_Actual.Pt.X[2], c.X);
        EXPECT_EQ(Dibujo_Actual.Pt.Y[2], c.Y);
        EXPECT_EQ(Dibujo_Actual.Pt.z[2], c.Z);
        EXPECT_EQ(Dibujo_Actual.Pt.Nmb[2], c.nombre);
        EXPECT_EQ(Dibujo_Actual.Pt.Codigo[2], c.codigo);
    }
    EXPECT_EQ(guion.imputs_pedidos.back().second, "Escribe X e Y, opcional Z N C:");
    EXPECT_TRUE(guion.cajas.llamadas.empty());
}

// Refused answers create nothing: silently for too few fields, with a
// message for too many or for a coordinate that is not a number.
TEST_F(PuntosTest, InsertarRechazaSinCrear) {
    struct Caso {
        const char* texto;
        bool mensaje;
    };
    for (const Caso c : {Caso{"100", false}, Caso{"   ", false}, Caso{"", false}, Caso{"1 2 3 N C extra", true},
                         Caso{"1 abc", true}, Caso{"1 2 x3", true}}) {
        SCOPED_TRACE(c.texto);
        puntos(1);
        guion.cajas.llamadas.clear();
        responde(c.texto);
        std::string titulo = "T";
        Puntos_insertar(titulo);
        EXPECT_EQ(Dibujo_Actual.Pt.nPtos, 1);
        EXPECT_EQ(guion.cajas.llamadas.size(), c.mensaje ? 1u : 0u);
    }
    // The text would be valid, but cancelling discards it.
    guion.imputs.push_back({"1 2", vlm::Cierre::Cancelar});
    std::string titulo;
    Puntos_insertar(titulo);
    EXPECT_EQ(Dibujo_Actual.Pt.nPtos, 1);
}

// A point added to an empty drawing causes one full redraw besides its own drawing. The second
// point is only drawn itself, so the redraw count stays at 1.
TEST_F(PuntosTest, PrimerPuntoRedibujaTodo) {
    puntos(0);
    responde("1 2");
    std::string t;
    Puntos_insertar(t);
    EXPECT_EQ(redibujos, 1);
    EXPECT_EQ(puntos_dibujados, std::vector<int>{0});
    responde("3 4");
    Puntos_insertar(t);
    EXPECT_EQ(redibujos, 1);
    EXPECT_EQ(puntos_dibujados, (std::vector<int>{0, 0}));
}

class PuntosMDTTest : public PuntosTest {
protected:
    void SetUp() override {
        PuntosTest::SetUp();
        puntos(4);
        punto_en(1, 0, 0, 10);
        punto_en(2, 10, 0, 20);
        punto_en(3, 10, 10, 30);
        punto_en(4, 0, 10, 40);
        // Splits the square along the diagonal from point 1 to point 3; the last triangle repeats
        // the second.
        triangulos({{1, 2, 3}, {1, 3, 4}, {1, 3, 4}});
    }
    const std::string titulo = "Insertar X e Y y Z del MDT";
};

TEST_F(PuntosMDTTest, CotaDelTriangulo) {
    responde("10 10");
    Puntos_insertar_XY_y_Z_del_MDT();
    ASSERT_EQ(Dibujo_Actual.Pt.nPtos, 5);
    EXPECT_EQ(Dibujo_Actual.Pt.z[5], 30);  // at a vertex: exactly its Z
    EXPECT_EQ(Dibujo_Actual.Pt.Codigo[5], "Z_MDT");
    // The comma separates X 5 from Y 2.5. The place falls in triangle 1-2-3, whose plane is z = 10
    // + x + y, hence 17.5.
    responde("5,2.5");
    Puntos_insertar_XY_y_Z_del_MDT();
    ASSERT_EQ(Dibujo_Actual.Pt.nPtos, 6);
    EXPECT_NEAR(Dibujo_Actual.Pt.z[6], 17.5, 1e-9);
}

TEST_F(PuntosMDTTest, Mensajes) {
    struct Caso {
        const char* texto;
        std::string mensaje;
    };
    for (const Caso& c : {Caso{"1 2 3", "Has introducido 3 datos y son dos X e Y.\r\nEj: <125.145   451.458> o <125.145,451.458>"},
                          Caso{"50 50", "Estas fuera del MDT, no hay cota."},
                          Caso{"5 y", "El dato 2 <y> no es un número. Separa los datos con blancos o comas y usa el "
                                      "punto decimal."}}) {
        guion.cajas.llamadas.clear();
        responde(c.texto);
        Puntos_insertar_XY_y_Z_del_MDT();
        ASSERT_EQ(guion.cajas.llamadas.size(), 1u);
        EXPECT_EQ(guion.cajas.llamadas[0].prompt, c.mensaje);
        EXPECT_EQ(guion.cajas.llamadas[0].title, titulo);
        EXPECT_EQ(guion.cajas.llamadas[0].style, vlm::platform::msg::Critical);
    }
    // One triangle does not count as a terrain model for this command. The refusal comes before
    // the input box opens, so the prompts stay at the three asked for in the loop.
    Dibujo_Actual.Tr.NoTri = 1;
    guion.cajas.llamadas.clear();
    Puntos_insertar_XY_y_Z_del_MDT();
    ASSERT_EQ(guion.cajas.llamadas.size(), 1u);
    EXPECT_EQ(guion.cajas.llamadas[0].prompt, "No hay MDT creado");
    EXPECT_EQ(guion.imputs_pedidos.size(), 3u);
    EXPECT_EQ(Dibujo_Actual.Pt.nPtos, 4);
}

// ---- Selection by elevation --------------------------------------------

class PorCotasTest : public PuntosTest {
protected:
    void SetUp() override {
        PuntosTest::SetUp();
        puntos(5, 2);
        // Exactly at the tolerance below 12.5, just outside it, and exactly
        // at the tolerance above 30.
        const double z[5] = {10, 12.5 - 0.01, 12.5 - 0.011, 30 + 0.01, 99};
        for (int k = 1; k <= 5; ++k) Dibujo_Actual.Pt.z[k] = z[k - 1];
        // Point 5 has the greatest height, 99, but its layer is switched off below. It must stay
        // out of the extremes and the selection, though it still counts among the existing points.
        Dibujo_Actual.Pt.CapaP[5] = 2;
        Dibujo_Actual.Cp.Capas[2].activa = VFalse;
    }
    std::vector<int> seleccion() const {
        std::vector<int> r;
        for (int k = 1; k <= Dibujo_Actual.Sel_Pun.n; ++k) r.push_back(Dibujo_Actual.Sel_Pun.L[k]);
        return r;
    }
    // Replies to the elevation dialog. Keys 6 and 7 are the rows of the interval's maximum and
    // minimum, so they must follow the row order checked in FilasDelDialogo.
    void acepta(const std::string& maxima, const std::string& minima) {
        vlm::Servicio_Guionado::Respuesta_Prop r;
        r.textos[6] = maxima;
        r.textos[7] = minima;
        guion.propiedades.push_back(r);
    }
};

TEST_F(PorCotasTest, FilasDelDialogo) {
    // An empty reply accepts the dialog with the values it proposes.
    guion.propiedades.push_back({});
    Puntos_Elimina_por_Cotas();
    ASSERT_EQ(guion.prop_pedidas.size(), 1u);
    EXPECT_EQ(guion.prop_pedidas[0].titulo, "Eliminar puntos por cotas:");
    ASSERT_EQ(guion.filas_vistas.size(), 1u);
    const auto& f = guion.filas_vistas[0];
    ASSERT_GE(f.UBound(), 7);
    EXPECT_EQ(f[1].Label, "Puntos existentes:");
    EXPECT_EQ(f[1].Text, "5");  // layers that are off count too
    EXPECT_EQ(f[2].Tipo, p5_Encabez);
    // The maximum named is point 4 at 30.01, not point 5 at 99, since only layers that are on are
    // searched.
    EXPECT_EQ(f[3].Label, "Máxima (en nº 4)");
    EXPECT_EQ(f[4].Label, "Mínima (en nº 1)");
    EXPECT_EQ(S_Val(f[4].Text), 10);
    EXPECT_EQ(f[5].Label, "Eliminar intervalo entre:");
    EXPECT_EQ(f[6].Label, "Máxima");
    EXPECT_EQ(f[7].Tipo, p7_ValorDc);
    EXPECT_EQ(seleccion(), (std::vector<int>{1, 2, 3, 4}));  // the proposed interval: all on layers on
}

TEST_F(PorCotasTest, Tolerancias) {
    struct Caso {
        const char* maxima;
        const char* minima;
        std::vector<int> sel;
    };
    // The interval is widened by 0.01 at both ends: 12.5 to 30 takes points 2 (12.49) and 4
    // (30.01) but not 3 (12.489). Here "12,5" is read with a decimal comma, unlike typed
    // coordinates. A maximum below the minimum is not swapped and finds nothing, and 0 to 100
    // still leaves out point 5 because of its layer.
    for (const Caso& c : {Caso{"30", "12.5", {2, 4}}, Caso{"29.9", "12,5", {2}}, Caso{"5", "30", {}},
                          Caso{"100", "0", {1, 2, 3, 4}}}) {
        SCOPED_TRACE(testing::Message() << c.maxima << " " << c.minima);
        guion.cajas.llamadas.clear();
        acepta(c.maxima, c.minima);
        Puntos_Elimina_por_Cotas();
        EXPECT_EQ(seleccion(), c.sel);
        EXPECT_EQ(guion.cajas.llamadas.size(), c.sel.empty() ? 1u : 0u);
        if (c.sel.empty()) {
            EXPECT_EQ(guion.cajas.llamadas.at(0).prompt, "No se han encontrado puntos con los criterios dados");
        }
    }
}

TEST_F(PorCotasTest, CerrarDejaLaSeleccion) {
    // A selection made beforehand shows that closing the window neither clears nor replaces it.
    sel(Dibujo_Actual.Sel_Pun, {5});
    vlm::Servicio_Guionado::Respuesta_Prop r;
    r.cierre = vlm::Cierre::Ventana;
    guion.propiedades.push_back(r);
    Puntos_Elimina_por_Cotas();
    EXPECT_EQ(seleccion(), std::vector<int>{5});
}

TEST_F(PorCotasTest, Extremos) {
    double zmax = 0, zmin = 0;
    std::int32_t nmax = 0, nmin = 0;
    Dibujo_Actual.Pt.z[3] = 10;  // tie with point 1: the lower index wins
    Dibujo_Actual.Pt.z[5] = 1;   // on a layer that is off: ignored
    vlm::Cotas_Extremas(zmax, zmin, nmax, nmin);
    EXPECT_EQ(zmax, 30 + 0.01);
    EXPECT_EQ(nmax, 4);
    EXPECT_EQ(zmin, 10);
    EXPECT_EQ(nmin, 1);
}

}  // namespace
