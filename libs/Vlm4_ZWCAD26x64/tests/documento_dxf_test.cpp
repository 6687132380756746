// The CAD document saved as DXF and read back by ezdxf: audit clean, layers
// with colour and on/off, a block with attribute definitions and its
// references with their values, and every kind the model space writes;
// and the same file read back into the document.
#include "libs/Vlm4_ZWCAD26x64/documento_dxf.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "lee_dxf.h"
#include "libs/Vlm4_ZWCAD26x64/lee_documento_dxf.h"

namespace {

using namespace vlm::cad;
using vlm::test::coordenadas;
using vlm::test::numero;
using vlm::test::trozos;

// Fills a document with the shared fixture of the three tests. Insertion order is part of the
// contract: the ezdxf test picks results by position within a kind, and the round trip walks the
// model space index by index against a fixed list of kinds, so an entity added or moved here must
// be matched there.
void llena(Document& d) {
    LayerCad& curvas = d.Layers().Add("Curvas");
    curvas.Color = 30;
    d.Layers().Add("Oculta").LayerOn = false;
    d.Layers().Item("Oculta").Color = 5;
    // No colour is set on this layer, which is how the ezdxf test gets to see the default, 7.
    d.Layers().Add("Puntos");
    d.TextStyles().Add("Romans").fontFile = "romans.ttf";
    BlockContainer& b = d.Blocks().Add({0, 0, 0}, "PT");
    b.AddCircle({0, 0, 0}, 0.25);
    // The order of the definitions fixes the order of each reference's attributes: below, at[0] is
    // NUMERO, at[1] COTA and at[2] CODIGO.
    b.AddAttribute(0.5, {0.5, 0.5, 0}, "Número", "NUMERO", "0");
    b.AddAttribute(0.5, {0.5, -0.5, 0}, "Cota", "COTA", "");
    b.AddAttribute(0.5, {0.5, -1.5, 0}, "Código", "CODIGO", "");
    BlockContainer& m = d.ModelSpace();
    for (int i = 1; i <= 2; ++i) {
        // Three different coordinates per reference, so a swapped axis shows. Doubling 640.111 is
        // exact in binary, so the second height equals the literal 1280.222 and can be compared
        // without a tolerance.
        Entity& r = m.InsertBlock({100.0 * i, 200, 640.111 * i}, "PT", 1, 1, 1, 0);
        r.Layer("Puntos");
        auto at = r.GetAttributes();
        at[0]->TextString(std::to_string(i));
        at[1]->TextString(i == 1 ? "101.25" : "99.5");
        at[2]->TextString("BORDE");
    }
    // Coordinates go in x, y, z triples, three vertices here. Their z is 0, and the height comes
    // from Elevation.
    Entity& cn = m.AddPolyline({0, 0, 0, 10, 0, 0, 10, 10, 0});
    cn.Layer("Curvas");
    cn.Elevation(105);
    cn.Closed(true);
    // The index counts from 0, so the bulge belongs to the second vertex and is read back as
    // 0.0;0.5;0.0.
    cn.SetBulge(1, 0.5);
    m.Add3DPoly({0, 0, 1, 5, 5, 2}).Color(3);
    m.AddPoint({1, 2, 3}).Color(1);
    // Angles are given in radians here; the ezdxf test expects the same quarter turn as 90
    // degrees.
    Entity& arco = m.AddArc({5, 5, 0}, 2, 0, std::acos(-1.0) / 2);
    arco.Color(30);
    // Placed on the layer that is switched off: being hidden must not keep an entity out of the
    // file.
    m.AddCircle({7, 7, 0}, 1.5).Layer("Oculta");
    Entity& t = m.AddText("Cañada", {3, 4, 7.5}, 2.5);
    t.StyleName("Romans");
    t.Rotation(std::acos(-1.0) / 2);
    // The fourth corner repeats the third, the usual way to give a triangle as a four-cornered
    // face.
    m.Add3DFace({0, 0, 1}, {1, 0, 2}, {1, 1, 3}, {1, 1, 3});
}

TEST(DocumentoDxf, LoQueGuardaLoLeeEzdxfConCapasBloquesAtributosYEntidades) {
    vlm::test::TempDir dir;
    const std::string ruta = (dir.path() / "cad.dxf").string();
    Document d("cad.dxf");
    llena(d);
    Guarda_Documento_Dxf(d, ruta);
    const auto l = vlm::test::lee_dxf(VLM_LECTOR_DXF, ruta);
    // Stops here on an audit error, since the checks below index into what the reader found; its
    // output goes into the message.
    ASSERT_EQ(l.errores, 0) << l.salida;

    const struct {
        const char *nombre, *color, *encendida;
    } capas[] = {{"Curvas", "30", "1"}, {"Oculta", "5", "0"}, {"Puntos", "7", "1"}};
    for (const auto& k : capas) {
        const auto* c = l.capa(k.nombre);
        ASSERT_NE(c, nullptr) << k.nombre << "\n" << l.salida;
        EXPECT_EQ(c->campos[1], k.color) << k.nombre;
        EXPECT_EQ(c->campos[4], k.encendida) << k.nombre;
    }
    // PT alone is expected in this list, without the layout spaces that a DXF also stores as
    // blocks.
    ASSERT_EQ(l.bloques.size(), 1u) << l.salida;
    EXPECT_EQ(l.bloques[0].campos[0], "PT");
    EXPECT_EQ(l.bloques[0].campos[1], "4");  // the circle and three attribute definitions

    const auto ins = l.de("INSERT");
    ASSERT_EQ(ins.size(), 2u) << l.salida;
    EXPECT_EQ(ins[0]->campos[0], "Puntos");
    EXPECT_EQ(ins[0]->campos[2], "PT");
    EXPECT_EQ(ins[0]->campos[6], "NUMERO=1;COTA=101.25;CODIGO=BORDE");
    EXPECT_EQ(ins[1]->campos[6], "NUMERO=2;COTA=99.5;CODIGO=BORDE");
    // The references and their attributes at the heights they were given.
    EXPECT_EQ(coordenadas(ins[1]->campos[3]), (std::vector<double>{200, 200, 1280.222}));
    EXPECT_EQ(trozos(ins[1]->campos[7], ';').size(), 3u);
    // An attribute lies at the insertion point plus its definition's offset: CODIGO, at (0.5,
    // -1.5), on the reference at (200, 200) gives (200.5, 198.5).
    EXPECT_EQ(coordenadas(trozos(ins[1]->campos[7], ';')[2]), (std::vector<double>{200.5, 198.5, 1280.222}));

    const auto pol = l.de("POLYLINE");
    // DXF uses the one entity name POLYLINE for both the 2D contour and the 3D polyline; they come
    // in the order they were added, and campos[3] tells them apart.
    ASSERT_EQ(pol.size(), 2u) << l.salida;
    EXPECT_EQ(pol[0]->campos[0], "Curvas");
    EXPECT_EQ(pol[0]->campos[2], "1");  // closed
    EXPECT_EQ(pol[0]->campos[3], "0");  // 2D
    EXPECT_EQ(pol[0]->campos[6], "0.0;0.5;0.0");
    // The contour keeps its height as the 2D polyline's elevation.
    const std::string z = vlm::test::salida_de_programa({"/usr/bin/python3", "-c",
                                                        "import ezdxf,sys; "
                                                        "print(ezdxf.readfile(sys.argv[1]).modelspace()"
                                                        ".query('POLYLINE')[0].dxf.elevation.z)",
                                                        ruta});
    EXPECT_EQ(numero(z), 105) << z;
    EXPECT_EQ(pol[1]->campos[1], "3");
    EXPECT_EQ(pol[1]->campos[3], "1");
    EXPECT_EQ(coordenadas(trozos(pol[1]->campos[5], ';')[1]), (std::vector<double>{5, 5, 2}));

    const auto arcos = l.de("ARC");
    ASSERT_EQ(arcos.size(), 1u);
    EXPECT_EQ(arcos[0]->campos[1], "30");
    EXPECT_NEAR(numero(arcos[0]->campos[4]), 0, 1e-9);
    EXPECT_NEAR(numero(arcos[0]->campos[5]), 90, 1e-9);
    const auto circ = l.de("CIRCLE");
    ASSERT_EQ(circ.size(), 1u);
    EXPECT_EQ(circ[0]->campos[0], "Oculta");
    const auto txt = l.de("TEXT");
    ASSERT_EQ(txt.size(), 1u);
    EXPECT_EQ(txt[0]->campos[5], "Romans");
    EXPECT_EQ(txt[0]->campos[6], "Cañada");
    EXPECT_EQ(coordenadas(txt[0]->campos[2]), (std::vector<double>{3, 4, 7.5}));  // at its height
    EXPECT_NEAR(numero(txt[0]->campos[4]), 90, 1e-9);
    const auto pts = l.de("POINT");
    ASSERT_EQ(pts.size(), 1u);
    EXPECT_EQ(pts[0]->campos[1], "1");
    EXPECT_EQ(coordenadas(pts[0]->campos[2]), (std::vector<double>{1, 2, 3}));
    EXPECT_EQ(l.de("3DFACE").size(), 1u);
}

// What geometry and text a kind holds, flattened for comparison.
std::pair<std::vector<double>, std::string> contenido(const Entity& e) {
    // Every number of the entity goes into one list in a fixed order, so two entities of the same
    // kind can be compared position by position.
    std::vector<double> v;
    std::string t;
    auto mas = [&v](const Punto& p) { v.insert(v.end(), p.begin(), p.end()); };
    switch (e.tipo()) {
        case Tipo::Point: case Tipo::Face3D: case Tipo::Polyline3D: v = e.Coordinates(); break;
        case Tipo::Line: mas(e.StartPoint()), mas(e.EndPoint()); break;
        case Tipo::LightWeightPolyline:
        case Tipo::Polyline2D:
        {
            v = e.Coordinates();
            // Old-style 2D polylines hold three numbers per vertex, lightweight ones two. The
            // count is taken before the loop because the bulges are appended to the same vector.
            // The contour gives 9 coordinates, 3 bulges, the elevation and, further down, the
            // closed flag: 14 numbers.
            const int n = static_cast<int>(v.size() / (e.tipo() == Tipo::Polyline2D ? 3 : 2));
            for (int i = 0; i < n; ++i) v.push_back(e.GetBulge(i));
            v.push_back(e.Elevation());
            break;
        }
        case Tipo::Arc:
            mas(e.center()), v.push_back(e.radius()), v.push_back(e.StartAngle()), v.push_back(e.EndAngle());
            break;
        case Tipo::Circle: mas(e.center()), v.push_back(e.radius()); break;
        case Tipo::Text:
            mas(e.InsertionPoint()), v.push_back(e.Height()), v.push_back(e.Rotation());
            t = e.TextString() + "|" + e.StyleName();
            break;
        case Tipo::BlockReference:
            mas(e.InsertionPoint()), v.push_back(e.XScaleFactor()), v.push_back(e.Rotation());
            t = e.Name();
            // Tags and values join the block name, so the first reference reads
            // PT|NUMERO=1|COTA=101.25|CODIGO=BORDE; a lost or reordered attribute changes the
            // text.
            for (const Entity* a : e.GetAttributes()) {
                mas(a->InsertionPoint()), v.push_back(a->Height());
                t += "|" + a->TagString() + "=" + a->TextString();
            }
            break;
        // A kind without a case yields an empty list and text, which compare equal whatever the
        // entity holds; a new kind in llena needs its own case.
        default: break;
    }
    if (e.tipo() == Tipo::LightWeightPolyline || e.tipo() == Tipo::Polyline2D || e.tipo() == Tipo::Polyline3D)
        v.push_back(e.Closed());
    return {v, t};
}

TEST(DocumentoDxf, LoQueGuardaSeLeeDeVueltaComoElMismoDocumento) {
    vlm::test::TempDir dir;
    const std::string ruta = (dir.path() / "cad.dxf").string();
    Document d("cad.dxf");
    llena(d);
    Guarda_Documento_Dxf(d, ruta);
    const auto l = Lee_Documento_Dxf(ruta);
    EXPECT_EQ(l->Limits(), d.Limits());

    for (const char* n : {"Curvas", "Oculta", "Puntos"}) {
        ASSERT_TRUE(l->Layers().Existe(n)) << n;
        EXPECT_EQ(l->Layers().Item(n).Color, d.Layers().Item(n).Color) << n;
        EXPECT_EQ(l->Layers().Item(n).LayerOn, d.Layers().Item(n).LayerOn) << n;
    }
    EXPECT_EQ(l->TextStyles().Item("Romans").fontFile, "romans.ttf");
    ASSERT_EQ(l->Blocks().Count(), 1);
    const BlockContainer& pt = l->Blocks().Item("PT");
    ASSERT_EQ(pt.Count(), 4);
    // Starts at 1 because item 0 is the circle, which has no tag or prompt.
    for (int i = 1; i < 4; ++i) {
        EXPECT_EQ(pt.Item(i).TagString(), d.Blocks().Item("PT").Item(i).TagString());
        EXPECT_EQ(pt.Item(i).PromptString(), d.Blocks().Item("PT").Item(i).PromptString());
    }

    // The kinds in the order llena adds them. The old-style contour must come back as Polyline2D,
    // not as a lightweight polyline.
    const Tipo tipos[] = {Tipo::BlockReference, Tipo::BlockReference, Tipo::Polyline2D, Tipo::Polyline3D,
                          Tipo::Point,          Tipo::Arc,            Tipo::Circle,     Tipo::Text,
                          Tipo::Face3D};
    const BlockContainer& m = l->ModelSpace();
    ASSERT_EQ(m.Count(), static_cast<int>(std::size(tipos)));
    for (int i = 0; i < m.Count(); ++i) {
        const Entity &a = d.ModelSpace().Item(i), &b = m.Item(i);
        EXPECT_EQ(b.tipo(), tipos[i]) << i;
        EXPECT_EQ(b.Layer(), a.Layer()) << i;
        EXPECT_EQ(b.Color(), a.Color()) << i;
        const auto [va, ta] = contenido(a);
        const auto [vb, tb] = contenido(b);
        EXPECT_EQ(tb, ta) << i;
        // Must stop on a mismatch, because the loop below indexes vb up to the size of va.
        ASSERT_EQ(vb.size(), va.size()) << i;
        // The tolerance leaves room for decimal text and for angles, which DXF keeps in degrees
        // and the document in radians.
        for (std::size_t k = 0; k < va.size(); ++k) EXPECT_NEAR(vb[k], va[k], 1e-6) << i << " [" << k << "]";
    }
}

TEST(DocumentoDxf, UnaRutaQueNoSePuedeEscribirFallaYNoDejaFichero) {
    vlm::test::TempDir dir;
    // The folder no_existe is never created, so the file cannot be opened for writing even though
    // the temporary directory exists.
    const auto ruta = dir.path() / "no_existe" / "cad.dxf";
    Document d("cad.dxf");
    llena(d);
    EXPECT_ANY_THROW(Guarda_Documento_Dxf(d, ruta.string()));
    EXPECT_FALSE(std::filesystem::exists(ruta));
}

}  // namespace
