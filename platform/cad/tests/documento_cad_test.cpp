/*
 * Exercises a CAD drawing model: an application holds documents, and a document holds layers, text
 * styles, blocks and a model space to which entities are added. Expected failures go through
 * falla, which turns a thrown Error into its number so that it can be compared with a code. A test
 * builds its own document, and its later checks rest on what earlier lines added, so one more
 * entity shifts the counts and positions expected further down. Block definitions come before the
 * references that name them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "platform/cad/documento_cad.h"

using namespace vlm::cad;

namespace {

// Runs f and gives the number of the failure it threw, 0 when none.
int falla(const std::function<void()>& f) {
    try {
        f();
    } catch (const Error& e) {
        // Only Error is turned into a number; another exception type escapes to GoogleTest and
        // fails the test.
        return e.Number;
    }
    return 0;
}

}  // namespace

TEST(DocumentoCad, SinDocumentoAbiertoActiveDocumentFallaYAlAbrirloEsElActivo) {
    Application app;
    EXPECT_EQ(falla([&] { app.ActiveDocument(); }), ErrSinDocumento);
    Document& a = app.AddDocument("Plano1.dxf");
    Document& b = app.AddDocument("Plano2.dxf");
    // The document added last becomes the active one, until another is chosen explicitly.
    EXPECT_EQ(&app.ActiveDocument(), &b);
    app.ActiveDocument(a);
    EXPECT_EQ(app.ActiveDocument().Name(), "Plano1.dxf");
    // Positions start at 0, so with two documents 2 is the first one out of range.
    EXPECT_EQ(falla([&] { app.Documents(2); }), ErrNoExiste);
    EXPECT_GT(app.Version().size(), 3u);
}

TEST(DocumentoCad, LasColeccionesDevuelvenElElementoQueYaExisteSinMirarMayusculas) {
    Document d("x");
    LayerCad& c = d.Layers().Add("Curvas");
    c.Color = 3;
    EXPECT_EQ(&d.Layers().Add("CURVAS"), &c);
    EXPECT_EQ(d.Layers().Count(), 2);  // "0" and "Curvas"
    EXPECT_EQ(&d.TextStyles().Add("standard"), &d.TextStyles().Item("STANDARD"));
    BlockContainer& b = d.Blocks().Add({1, 2, 0}, "PT");
    // Adding a name that exists gives back the first block and ignores the new origin: the x below
    // is still 1, not 0.
    EXPECT_EQ(&d.Blocks().Add({0, 0, 0}, "pt"), &b);
    EXPECT_EQ(b.Origin()[0], 1);
    EXPECT_EQ(falla([&] { d.Layers().Item("Nada"); }), ErrNoExiste);
    EXPECT_EQ(falla([&] { d.Layers().Item(5); }), ErrNoExiste);
    EXPECT_EQ(falla([&] { d.Layers().Add(""); }), ErrArgumento);
}

TEST(DocumentoCad, CadaAltaDaSuTipoConElNombreDelCadYSuGeometria) {
    Document d("x");
    BlockContainer& m = d.ModelSpace();
    // The creation is kept as a function so that it runs inside the loop, under the trace that
    // names its kind.
    struct Caso {
        std::function<Entity&()> alta;
        const char* nombre;
        std::vector<double> coordenadas;  // empty: the kind has none
    };
    // The order matters, as the checks after the loop find entities by their position here.
    // AddPolyline takes x, y, z triples but drops the height, so its 9s come back as 0, while
    // Add3DPoly keeps them.
    const std::vector<Caso> casos = {
        {[&]() -> Entity& { return m.AddPoint({1, 2, 3}); }, "AcDbPoint", {1, 2, 3}},
        {[&]() -> Entity& { return m.AddLine({0, 0, 0}, {4, 5, 6}); }, "AcDbLine", {}},
        {[&]() -> Entity& { return m.AddLightWeightPolyline({0, 0, 1, 1}); }, "AcDbPolyline", {0, 0, 1, 1}},
        {[&]() -> Entity& { return m.AddPolyline({0, 0, 9, 1, 1, 9}); }, "AcDb2dPolyline", {0, 0, 0, 1, 1, 0}},
        {[&]() -> Entity& { return m.Add3DPoly({0, 0, 9, 1, 1, 8}); }, "AcDb3dPolyline", {0, 0, 9, 1, 1, 8}},
        {[&]() -> Entity& { return m.Add3DFace({0, 0, 1}, {1, 0, 2}, {1, 1, 3}, {1, 1, 3}); },
         "AcDbFace",
         {0, 0, 1, 1, 0, 2, 1, 1, 3, 1, 1, 3}},
        {[&]() -> Entity& { return m.AddText("A1", {1, 1, 0}, 2.5); }, "AcDbText", {}},
        {[&]() -> Entity& { return m.AddCircle({1, 1, 0}, 2); }, "AcDbCircle", {}},
        {[&]() -> Entity& { return m.AddArc({0, 0, 0}, 2, 0, M_PI / 2); }, "AcDbArc", {}},
        {[&]() -> Entity& { return m.AddHatch(0, "SOLID", true); }, "AcDbHatch", {}},
        {[&]() -> Entity& { return m.AddOther("AcDbSpline"); }, "AcDbSpline", {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        Entity& e = c.alta();
        EXPECT_EQ(e.EntityName(), c.nombre);
        EXPECT_EQ(e.Layer(), "0");
        EXPECT_EQ(e.Color(), PorCapa);
        // An empty list skips the check; it does not claim that Coordinates() would be empty or
        // fail.
        if (!c.coordenadas.empty()) {
            EXPECT_EQ(e.Coordinates(), c.coordenadas);
        }
    }
    ASSERT_EQ(m.Count(), static_cast<int>(casos.size()));
    EXPECT_EQ(m.Item(1).EndPoint(), (Punto{4, 5, 6}));
    const Entity& arco = m.Item(8);
    // The arc has radius 2 about the origin and runs from 0 to a quarter turn, so it starts at (2,
    // 0) and ends at (0, 2). The tolerance absorbs the rounding of sine and cosine.
    EXPECT_NEAR(arco.StartPoint()[0], 2, 1e-12);
    EXPECT_NEAR(arco.EndPoint()[1], 2, 1e-12);
    EXPECT_EQ(m.Item(6).TextString(), "A1");
    EXPECT_EQ(m.Item(7).radius(), 2);
    EXPECT_EQ(falla([&] { m.Item(static_cast<int>(casos.size())); }), ErrNoExiste);
}

TEST(DocumentoCad, LasPropiedadesQueUnTipoNoTieneYLosValoresMalosFallan) {
    Document d("x");
    BlockContainer& m = d.ModelSpace();
    Entity& p = m.AddPoint({0, 0, 0});
    Entity& t = m.AddText("t", {0, 0, 0}, 1);
    // Each call is paired with its expected error. The two AddPolyline cases fail for different
    // reasons: four numbers are not whole x, y, z triples, and three make a single vertex.
    const std::vector<std::pair<std::function<void()>, int>> casos = {
        {[&] { p.radius(); }, ErrPropiedad},
        {[&] { p.TextString(); }, ErrPropiedad},
        {[&] { t.Coordinates(); }, ErrPropiedad},
        {[&] { p.Layer("NoExiste"); }, ErrCapa},
        {[&] { t.StyleName("NoExiste"); }, ErrNoExiste},
        {[&] { p.Color(257); }, ErrArgumento},
        {[&] { m.AddPolyline({0, 0, 0, 1}); }, ErrArgumento},
        {[&] { m.AddPolyline({0, 0, 0}); }, ErrArgumento},
        {[&] { m.AddPoint({NAN, 0, 0}); }, ErrArgumento},
        {[&] { m.AddCircle({0, 0, 0}, 0); }, ErrArgumento},
        {[&] { m.InsertBlock({0, 0, 0}, "NoDefinido", 1, 1, 1, 0); }, ErrBloque},
        {[&] { m.AddAttribute(1, {0, 0, 0}, "Número", "CON BLANCO", ""); }, ErrArgumento},
    };
    for (std::size_t i = 0; i < casos.size(); ++i) EXPECT_EQ(falla(casos[i].first), casos[i].second) << i;
    // A failed call leaves the entity as it was.
    EXPECT_EQ(p.Layer(), "0");
    EXPECT_EQ(p.Color(), PorCapa);
    // Colour 0 is accepted, but reads back as PorCapa.
    p.Color(0);
    EXPECT_EQ(p.Color(), PorCapa);
    d.Layers().Add("Puntos");
    // The layer is found whatever the case, and the entity reports the spelling the layer was
    // created with.
    p.Layer("PUNTOS");
    EXPECT_EQ(p.Layer(), "Puntos");
}

TEST(DocumentoCad, LaPolilineaGuardaCierreYBultosPorVertice) {
    Document d("x");
    Entity& e = d.ModelSpace().AddPolyline({0, 0, 0, 10, 0, 0, 10, 10, 0});
    e.Closed(true);
    e.Elevation(105.5);
    // Bulges are indexed by vertex from 0. Nine numbers make three vertices, so 2 is the last
    // valid index and 3 fails below; vertices never given a bulge read 0.
    e.SetBulge(1, 0.5);
    EXPECT_TRUE(e.Closed());
    EXPECT_EQ(e.Elevation(), 105.5);
    EXPECT_EQ(e.GetBulge(0), 0);
    EXPECT_EQ(e.GetBulge(1), 0.5);
    EXPECT_EQ(falla([&] { e.SetBulge(3, 1); }), ErrNoExiste);
    EXPECT_EQ(falla([&] { d.ModelSpace().Add3DPoly({0, 0, 0, 1, 1, 1}).SetBulge(0, 1); }), ErrPropiedad);
}

TEST(DocumentoCad, LaReferenciaLlevaUnAtributoPorDefinicionMovidoPorInsercionEscalaYGiro) {
    Document d("x");
    d.TextStyles().Add("Romans");
    d.Layers().Add("Textos");
    // The origin is not zero, so the test notices if it is not subtracted before scaling and
    // turning.
    BlockContainer& b = d.Blocks().Add({1, 1, 0}, "PT");
    b.AddCircle({1, 1, 0}, 0.5);
    Entity& numero = b.AddAttribute(2, {3, 1, 0}, "Número", "numero", "0");
    numero.StyleName("Romans");
    numero.Layer("Textos");
    b.AddAttribute(1, {1, 2, 0}, "Cota", "COTA", "");
    Entity& r = d.ModelSpace().InsertBlock({100, 200, 50}, "pt", 2, 2, 1, M_PI / 2);
    EXPECT_EQ(r.Name(), "PT");
    ASSERT_TRUE(r.HasAttributes());
    std::vector<Entity*> at = r.GetAttributes();
    ASSERT_EQ(at.size(), 2u);
    // The pointers reach the reference's own attributes, so this text is seen again by a later
    // GetAttributes().
    at[0]->TextString("17");
    const struct {
        const char* etiqueta;
        Punto p;
        // NUMERO: (3,1) less the origin (1,1) is (2,0), scaled by 2 is (4,0), turned 90 degrees is
        // (0,4), and added to (100,200) gives (100,204). COTA goes (0,1), (0,2), (-2,0), (98,200).
        // Heights double with the scale, and the tag given as "numero" comes back in capitals.
        double altura;
    } esperado[] = {{"NUMERO", {100, 204, 50}, 4}, {"COTA", {98, 200, 50}, 2}};
    for (std::size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(esperado[i].etiqueta);
        EXPECT_EQ(at[i]->TagString(), esperado[i].etiqueta);
        for (int k = 0; k < 3; ++k) EXPECT_NEAR(at[i]->InsertionPoint()[k], esperado[i].p[k], 1e-9);
        EXPECT_EQ(at[i]->Height(), esperado[i].altura);
        EXPECT_NEAR(at[i]->Rotation(), M_PI / 2, 1e-12);
    }
    EXPECT_EQ(at[0]->StyleName(), "Romans");
    EXPECT_EQ(at[0]->Layer(), "Textos");
    // Each reference owns its attributes; the definition keeps its default.
    EXPECT_EQ(r.GetAttributes()[0]->TextString(), "17");
    EXPECT_EQ(d.ModelSpace().InsertBlock({0, 0, 0}, "PT", 1, 1, 1, 0).GetAttributes()[0]->TextString(), "0");
    EXPECT_FALSE(d.ModelSpace().InsertBlock({0, 0, 0}, "PT", 1, 1, 1, 0).GetAttributes().empty());
    // These are r and the two references inserted within the checks above; attributes are not
    // counted as entities of the model space.
    EXPECT_EQ(d.ModelSpace().Count(), 3);
}

TEST(DocumentoCad, ElRayadoCopiaSuContornoYLosLimitesSonLaExtensionSiNoSeDieron) {
    Document d("x");
    // An empty drawing without limits of its own reports this default.
    EXPECT_EQ(d.Limits(), (std::array<double, 4>{0, 0, 12, 9}));
    Entity& borde = d.ModelSpace().AddLightWeightPolyline({0, 0, 10, 0, 10, 5});
    borde.Closed(true);
    Entity& h = d.ModelSpace().AddHatch(0, "SOLID", true);
    h.AppendOuterLoop({&borde});
    h.PatternScale(2);
    ASSERT_EQ(h.Loops().size(), 1u);
    // The loop holds the outline's x, y pairs, without repeating the first vertex although the
    // outline is closed.
    EXPECT_EQ(h.Loops()[0], (std::vector<double>{0, 0, 10, 0, 10, 5}));
    EXPECT_EQ(h.PatternName(), "SOLID");
    EXPECT_EQ(falla([&] { h.AppendOuterLoop({}); }), ErrArgumento);
    d.ModelSpace().AddCircle({20, 20, 0}, 1);
    // The circle spans 19 to 21 on both axes and the outline starts at (0, 0), so together they
    // reach from 0 to 21.
    EXPECT_EQ(d.Limits(), (std::array<double, 4>{0, 0, 21, 21}));
    // Limits given explicitly win, even though the entities extend beyond them.
    d.Limits({-1, -1, 1, 1});
    EXPECT_EQ(d.Limits(), (std::array<double, 4>{-1, -1, 1, 1}));
    d.SetVariable("PDMODE", 34.0);
    EXPECT_EQ(std::get<double>(d.GetVariable("PDMODE")), 34.0);
    EXPECT_EQ(falla([&] { d.GetVariable("PDSIZE"); }), ErrNoExiste);
}

TEST(DocumentoCad, DescompExplotaLasReferenciasDeLaVentanaConSusAtributosComoTextos) {
    Document d("x");
    d.Layers().Add("PUNTOS");
    BlockContainer& pt = d.Blocks().Add({0, 0, 0}, "PT");
    pt.AddCircle({0, 0, 0}, 0.2);
    // Being on a layer other than "0", and with ends at different heights, this line shows that z
    // is carried through the explosion.
    pt.AddLine({1, 0, 0}, {2, 0, 1}).Layer("PUNTOS");
    pt.AddAttribute(0.5, {0.3, 0.3, 0}, "", "COTA", "");
    BlockContainer& grupo = d.Blocks().Add({0, 0, 0}, "GRUPO");
    grupo.InsertBlock({1, 1, 0}, "PT", 1, 1, 1, 0);
    auto& m = d.ModelSpace();
    Entity& r = m.InsertBlock({100, 50, 10}, "PT", 2, 2, 1, M_PI / 2);
    r.Layer("PUNTOS");
    r.GetAttributes()[0]->TextString("10,5");
    m.InsertBlock({10, 10, 0}, "GRUPO", 1, 1, 1, 0);
    m.InsertBlock({900, 900, 0}, "PT", 1, 1, 1, 0);   // outside the window
    m.InsertBlock({20, 20, 0}, "PT", 1, -1, 1, 0);    // mirrored: stays whole
    // The command name, two window corners and an empty line that ends the selection, each closed
    // by a carriage return. From 0,0 the window reaches 500,500, which leaves out the reference at
    // 900.
    const std::string orden = "DESCOMP\r0,0\r+500,+500\r\r";
    d.SendCommand(orden);
    // Circle, line, attribute text of the first; the nested PT of GRUPO as a reference.
    ASSERT_EQ(m.Count(), 6);
    EXPECT_EQ(m.Item(0).tipo(), Tipo::Circle);
    EXPECT_EQ(m.Item(0).Layer(), "PUNTOS");  // layer "0" takes the reference's
    EXPECT_NEAR(m.Item(0).radius(), 0.4, 1e-12);
    const Punto a = m.Item(1).StartPoint(), b = m.Item(1).EndPoint();
    // The line's start (1,0,0) doubles to (2,0,0), turns to (0,2,0) and lands on (100,52,10). Its
    // end (2,0,1) lands on (100,54,11), as the z scale is 1.
    EXPECT_NEAR(a[0], 100, 1e-9);
    EXPECT_NEAR(a[1], 52, 1e-9);
    EXPECT_NEAR(b[1], 54, 1e-9);
    EXPECT_NEAR(b[2], 11, 1e-9);
    EXPECT_EQ(m.Item(2).tipo(), Tipo::Text);
    EXPECT_EQ(m.Item(2).TextString(), "10,5");
    EXPECT_EQ(m.Item(3).tipo(), Tipo::BlockReference);
    // GRUPO was inserted at 10 and holds PT at 1, so the nested reference lands at 11.
    EXPECT_NEAR(m.Item(3).InsertionPoint()[0], 11, 1e-12);
    EXPECT_EQ(m.Item(3).GetAttributes().size(), 1u);
    EXPECT_EQ(m.Item(4).InsertionPoint()[0], 900);
    EXPECT_EQ(m.Item(5).tipo(), Tipo::BlockReference);
    // The second send explodes the level below.
    d.SendCommand(orden);
    // The pieces take the place of their reference: the nested PT at 3 becomes items 3 to 5, which
    // pushes the two untouched references to 6 and 7.
    EXPECT_EQ(m.Item(3).tipo(), Tipo::Circle);
    EXPECT_EQ(m.Item(5).tipo(), Tipo::Text);
    ASSERT_EQ(m.Count(), 8);
    EXPECT_EQ(m.Item(7).tipo(), Tipo::BlockReference);
    // Rejected in turn: nothing at all, a missing closing empty line, another command name, a
    // semicolon between coordinates, and text after the end.
    for (const char* malo : {"", "DESCOMP\r0,0\r1,1\r", "BORRA\r0,0\r1,1\r\r", "DESCOMP\r0;0\r1,1\r\r",
                             "DESCOMP\r0,0\r1,1\r\rX"})
        EXPECT_EQ(falla([&] { d.SendCommand(malo); }), ErrArgumento) << malo;
}
