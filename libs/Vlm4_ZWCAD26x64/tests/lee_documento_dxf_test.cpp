// A drawing that a CAD saved (ezdxf, R2000) read into the CAD document, and
// damaged files refused naming the line.
#include "libs/Vlm4_ZWCAD26x64/lee_documento_dxf.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <map>
#include <numbers>
#include <sstream>

#include "common/errores.h"
#include "vlm_test/programa.h"
#include "vlm_test/support.h"

namespace {

using namespace vlm::cad;

// Expected angles are written in degrees, but the document gives them in radians, so 90 * GRADO
// stands for pi / 2.
constexpr double GRADO = std::numbers::pi / 180;

// Runs the Python script named by VLM_DIBUJO_CAD, which gets the target path as its only argument,
// and then reads the file at that path. The script should print nothing: any output fails the test
// and is shown, but the read still goes ahead. The file name chosen here is also what the test
// expects from Name().
std::unique_ptr<Document> dibujo_de_ezdxf(vlm::test::TempDir& dir) {
    const std::string ruta = (dir.path() / "cad.dxf").string();
    const std::string salida = vlm::test::salida_de_programa({"/usr/bin/python3", VLM_DIBUJO_CAD, ruta});
    EXPECT_TRUE(salida.empty()) << salida;
    return Lee_Documento_Dxf(ruta);
}

// Compares two lists number by number, within 1e-9. ASSERT_EQ returns from this helper only, so a
// wrong size protects the indexing below but the calling test carries on. The text in que tells
// which of the many calls failed, as the failure is reported at a line in here.
void cerca(const std::vector<double>& v, const std::vector<double>& esperado, const std::string& que) {
    ASSERT_EQ(v.size(), esperado.size()) << que;
    for (std::size_t i = 0; i < v.size(); ++i) EXPECT_NEAR(v[i], esperado[i], 1e-9) << que << " [" << i << "]";
}

TEST(LeeDocumentoDxf, UnDibujoDeCadDaCapasEstilosBloquesYEntidadesConSusValores) {
    vlm::test::TempDir dir;
    const auto doc = dibujo_de_ezdxf(dir);
    ASSERT_TRUE(doc);
    EXPECT_EQ(doc->Name(), "cad.dxf");
    EXPECT_EQ(doc->Limits(), (std::array<double, 4>{-10, -20, 500, 300}));

    // DXF marks a layer that is off by negating its colour number. The reader has to split the two
    // again: Oculta is expected as colour 5 with LayerOn false, not as colour -5.
    const struct {
        const char* nombre;
        int color;
        bool encendida;
    } capas[] = {{"Curvas", 30, true}, {"Oculta", 5, false}, {"Puntos", 7, true}};
    for (const auto& k : capas) {
        ASSERT_TRUE(doc->Layers().Existe(k.nombre)) << k.nombre;
        const LayerCad& c = doc->Layers().Item(k.nombre);
        EXPECT_EQ(c.Color, k.color) << k.nombre;
        EXPECT_EQ(c.LayerOn, k.encendida) << k.nombre;
    }
    ASSERT_TRUE(doc->TextStyles().Existe("Romans"));
    EXPECT_EQ(doc->TextStyles().Item("Romans").fontFile, "romans.ttf");

    // Only the drawing's own blocks, not the layout blocks; a block may
    // refer to one defined after it.
    ASSERT_EQ(doc->Blocks().Count(), 3);
    const BlockContainer& grupo = doc->Blocks().Item("GRUPO");
    ASSERT_EQ(grupo.Count(), 1);
    EXPECT_EQ(grupo.Item(0).Name(), "HITO");
    ASSERT_EQ(doc->Blocks().Item("HITO").Count(), 1);
    EXPECT_EQ(doc->Blocks().Item("HITO").Item(0).tipo(), Tipo::Point);
    const BlockContainer& pt = doc->Blocks().Item("PT");
    ASSERT_EQ(pt.Count(), 3);
    // The attribute definition is the second of the block's three entities. Its height of 0.5
    // matters further down, where the reference's own attribute has another.
    const Entity& def = pt.Item(1);
    EXPECT_EQ(def.tipo(), Tipo::AttributeDefinition);
    EXPECT_EQ(def.TagString(), "NUMERO");
    EXPECT_EQ(def.PromptString(), "Número");
    EXPECT_DOUBLE_EQ(def.Height(), 0.5);

    // In the file's order; the paper-space line is left out.
    const BlockContainer& m = doc->ModelSpace();
    // One row per model-space entity, and the row number is the index used in every m.Item(n)
    // below. An entity added to the middle of the drawing shifts all those indices. PorCapa stands
    // where the entity has no colour of its own and takes its layer's.
    const struct {
        Tipo tipo;
        const char* capa;
        int color;
    } tipos[] = {
        {Tipo::BlockReference, "Puntos", PorCapa}, {Tipo::Point, "0", 1},
        {Tipo::Line, "Curvas", PorCapa},           {Tipo::LightWeightPolyline, "0", 4},
        {Tipo::Polyline2D, "Curvas", PorCapa},     {Tipo::Polyline3D, "0", PorCapa},
        {Tipo::Arc, "0", 30},                      {Tipo::Circle, "Oculta", PorCapa},
        {Tipo::Text, "0", PorCapa},                {Tipo::Face3D, "0", PorCapa},
        {Tipo::Text, "Puntos", PorCapa},           {Tipo::BlockReference, "0", PorCapa},
        {Tipo::Arc, "0", PorCapa},                 {Tipo::LightWeightPolyline, "0", PorCapa},
    };
    // Has to be an ASSERT: the loop runs to m.Count(), so a surplus entity would otherwise read
    // past the end of tipos.
    ASSERT_EQ(m.Count(), static_cast<int>(std::size(tipos)));
    for (int i = 0; i < m.Count(); ++i) {
        const auto& k = tipos[i];
        EXPECT_EQ(m.Item(i).tipo(), k.tipo) << i;
        EXPECT_EQ(m.Item(i).Layer(), k.capa) << i;
        EXPECT_EQ(m.Item(i).Color(), k.color) << i;
    }

    const Entity& ref = m.Item(0);
    EXPECT_EQ(ref.Name(), "PT");
    EXPECT_NEAR(ref.Rotation(), 90 * GRADO, 1e-12);
    const auto at = ref.GetAttributes();
    // Stops the test before at[0] to at[2] are used on a shorter list.
    ASSERT_EQ(at.size(), 3u);
    EXPECT_EQ(at[0]->TagString(), "NUMERO");
    EXPECT_EQ(at[0]->TextString(), "7");
    // Where the CAD left each attribute, not where the definition would put it.
    const Punto q = at[0]->InsertionPoint();
    cerca({q[0], q[1], q[2]}, {101, 203, 0}, "NUMERO");
    // The definition of NUMERO in PT is 0.5 high; the attribute hanging from this reference keeps
    // its own 0.4.
    EXPECT_DOUBLE_EQ(at[0]->Height(), 0.4);
    EXPECT_EQ(at[1]->TextString(), "101.25");
    EXPECT_NEAR(at[1]->Rotation(), 90 * GRADO, 1e-12);
    // One the block does not define is kept too.
    EXPECT_EQ(at[2]->TagString(), "NOTA");
    EXPECT_EQ(at[2]->TextString(), "sin definir");
    EXPECT_EQ(at[2]->Layer(), "Puntos");
    EXPECT_DOUBLE_EQ(at[2]->Height(), 0.3);

    cerca(m.Item(1).Coordinates(), {1, 2, 3}, "punto");
    const Punto a = m.Item(2).StartPoint(), b = m.Item(2).EndPoint();
    cerca({a[0], a[1], a[2], b[0], b[1], b[2]}, {0, 0, 1, 4, 5, 6}, "línea");

    // A light polyline gives X, Y pairs, so six numbers are three vertices, and its single Z is
    // read from Elevation. A bulge is the tangent of a quarter of the arc's angle: 0.5 means 4 *
    // atan(0.5), about 106 degrees, and 0 a straight segment.
    const Entity& lw = m.Item(3);
    cerca(lw.Coordinates(), {0, 0, 10, 0, 10, 10}, "lwpolyline");
    EXPECT_TRUE(lw.Closed());
    EXPECT_DOUBLE_EQ(lw.GetBulge(0), 0.5);
    EXPECT_DOUBLE_EQ(lw.GetBulge(1), 0);
    EXPECT_DOUBLE_EQ(lw.Elevation(), 12);

    // Unlike the light polyline, this type gives X, Y, Z triples. The Z in them stays 0 even
    // though the elevation is 105, so a caller needs Elevation for the real height. The negative
    // bulge is an arc that runs clockwise.
    const Entity& p2 = m.Item(4);
    cerca(p2.Coordinates(), {0, 0, 0, 5, 0, 0, 5, 5, 0}, "polilínea 2D");
    EXPECT_FALSE(p2.Closed());
    EXPECT_DOUBLE_EQ(p2.Elevation(), 105);
    EXPECT_DOUBLE_EQ(p2.GetBulge(0), -0.25);

    // Here each vertex carries its own Z inside the triple: 1, 2 and 3.
    const Entity& p3 = m.Item(5);
    cerca(p3.Coordinates(), {0, 0, 1, 5, 5, 2, 9, 1, 3}, "polilínea 3D");
    EXPECT_TRUE(p3.Closed());

    const Entity& arco = m.Item(6);
    const Punto c = arco.center();
    cerca({c[0], c[1], arco.radius(), arco.StartAngle(), arco.EndAngle()}, {5, 5, 2, 30 * GRADO, 120 * GRADO},
          "arco");
    EXPECT_DOUBLE_EQ(m.Item(7).radius(), 1.5);

    const Entity& t = m.Item(8);
    EXPECT_EQ(t.TextString(), "Cañada");
    EXPECT_EQ(t.StyleName(), "Romans");
    EXPECT_DOUBLE_EQ(t.Height(), 2.5);
    EXPECT_NEAR(t.Rotation(), 45 * GRADO, 1e-12);

    // Four corners as X, Y, Z triples, hence twelve numbers.
    cerca(m.Item(9).Coordinates(), {0, 0, 1, 1, 0, 2, 1, 1, 3, 0, 1, 4}, "cara");
    EXPECT_EQ(m.Item(10).EntityName(), "AcDbText");
    EXPECT_EQ(m.Item(10).TextString(), "Nota");

    // Mirrored entities in world coordinates: X and Z turned, arcs run back.
    const Entity& arco_espejo = m.Item(12);
    const Punto ce = arco_espejo.center();
    // Turning X maps an angle a to 180 - a and reverses the direction, so start and end also
    // change places. An arc from 30 to 120 degrees in its own axes becomes 180 - 120 = 60 to 180 -
    // 30 = 150.
    cerca({ce[0], ce[1], ce[2], arco_espejo.StartAngle(), arco_espejo.EndAngle()},
          {-5, 5, 0, 60 * GRADO, 150 * GRADO}, "arco en espejo");
    const Entity& lw_espejo = m.Item(13);
    // Y is untouched by the mirroring; the bulge changes sign because the arc now bends the other
    // way, and the elevation does because Z is turned.
    cerca(lw_espejo.Coordinates(), {-1, 0, -2, 0}, "lwpolyline en espejo");
    EXPECT_DOUBLE_EQ(lw_espejo.GetBulge(0), -0.5);
    EXPECT_DOUBLE_EQ(lw_espejo.Elevation(), -3);
}

// Records carrying another object inside their groups, as ezdxf writes them
// (a column MTEXT's embedded object, a multi-line attribute's MTEXT, another
// application's group "102 {…}" of numbers before a record's own): each text,
// line and polyline where ezdxf wrote it, the attribute with both its lines.
TEST(LeeDocumentoDxf, LosObjetosDentroDeUnRegistroNoCambianSusValores) {
    vlm::test::TempDir dir;
    const std::string ruta = (dir.path() / "textos.dxf").string();
    // Here the script's output is wanted: it is the list of reference values that the document is
    // compared with.
    const std::string salida = vlm::test::salida_de_programa({"/usr/bin/python3", VLM_TEXTOS_EMBEBIDOS, ruta});
    std::map<std::string, std::vector<double>> ref;
    std::map<std::string, std::string> cadenas;
    {
        // Each useful line is "layer KIND|values". For instance "C1 TEXTO|10 20 2.5 0" gives
        // ref["C1 TEXTO"] = {10, 20, 2.5, 0}, while "C1 CADENA|Hola" gives cadenas["C1"] = "Hola".
        std::istringstream in(salida);
        for (std::string l; std::getline(in, l);) {
            const auto b = l.find('|'), e = l.find(' ');
            // Skips lines without a bar or without a space before it. When there is no space at
            // all, e is npos, which is greater than any bar position, so the same test covers it.
            if (b == std::string::npos || e > b) continue;
            const std::string clave = l.substr(0, b);
            // Compares the word between the space and the bar. In "C1 CADENA|Hola", e is 2 and b
            // is 9, so the six characters from position 3 are taken.
            if (l.compare(e + 1, b - e - 1, "CADENA") == 0) {
                // Takes everything after the first bar, so spaces and further bars stay in the
                // text.
                cadenas[l.substr(0, e)] = l.substr(b + 1);
                continue;
            }
            std::istringstream n(l.substr(b + 1));
            for (std::string s; n >> s;) {
                double y = 0;
                // from_chars always reads a decimal point, whatever the locale. If the word is not
                // a number, y keeps its 0.
                std::from_chars(s.data(), s.data() + s.size(), y);
                ref[clave].push_back(y);
            }
        }
    }
    const auto doc = Lee_Documento_Dxf(ruta);
    int textos = 0;
    for (const auto& e : doc->ModelSpace()) {
        const std::string capa = e->Layer();
        SCOPED_TRACE(capa);
        if (e->tipo() == Tipo::Text) {
            ++textos;
            // The four values are X, Y, height and rotation in degrees. at() throws when the
            // script listed no such text, so a missing reference fails the test instead of
            // comparing with an empty list.
            const auto& v = ref.at(capa + " TEXTO");
            const Punto p = e->InsertionPoint();
            EXPECT_NEAR(p[0], v[0], 1e-9);
            EXPECT_NEAR(p[1], v[1], 1e-9);
            EXPECT_NEAR(e->Height(), v[2], 1e-9);
            // remainder folds the difference into -pi to pi, so the same direction written as 0
            // and as 360 degrees compares equal.
            const double d = std::remainder(e->Rotation() - v[3] * GRADO, 2 * std::numbers::pi);
            EXPECT_NEAR(d, 0, 1e-9);
            EXPECT_EQ(e->TextString(), cadenas.at(capa));
        } else if (e->tipo() == Tipo::Line) {
            const Punto a = e->StartPoint(), b = e->EndPoint();
            cerca({a[0], a[1], a[2], b[0], b[1], b[2]}, ref.at(capa + " LINEA"), capa);
        } else if (e->tipo() == Tipo::LightWeightPolyline) {
            std::vector<double> xyz;
            const auto c = e->Coordinates();
            // The reference holds triples, so each X, Y pair gets a Z of 0 before the comparison.
            for (std::size_t k = 0; k + 1 < c.size(); k += 2) xyz.insert(xyz.end(), {c[k], c[k + 1], 0});
            cerca(xyz, ref.at(capa + " POLI"), capa);
        }
    }
    // Without this count the loop would pass even if the reader had dropped the texts, since it
    // checks only what it finds.
    EXPECT_EQ(textos, 6);
    // The attribute of the insert inside the block PLANO, at its own place.
    const BlockContainer& plano = doc->Blocks().Item("PLANO");
    // Both pointers are borrowed from entities that doc owns. They start null, so the ASSERT_NE
    // checks tell "not found" before anything is dereferenced.
    const Entity* marca = nullptr;
    for (const auto& e : plano)
        if (e->tipo() == Tipo::BlockReference) marca = e.get();
    ASSERT_NE(marca, nullptr);
    const Entity* nota = nullptr;
    for (const Entity* x : marca->GetAttributes())
        if (x->TagString() == "NOTA") nota = x;
    ASSERT_NE(nota, nullptr);
    // The attribute has two entries under fixed names instead of a layer: its text under
    // "ATRIBUTO" and its X, Y and height under "ATRIBUTO NOTA".
    EXPECT_EQ(nota->TextString(), cadenas.at("ATRIBUTO"));
    const auto& a = ref.at("ATRIBUTO NOTA");
    EXPECT_NEAR(nota->InsertionPoint()[0], a[0], 1e-9);
    EXPECT_NEAR(nota->InsertionPoint()[1], a[1], 1e-9);
    EXPECT_NEAR(nota->Height(), a[2], 1e-9);
}

TEST(LeeDocumentoDxf, UnFicheroDañadoSeRechazaNombrandoLaLinea) {
    const std::string ini = "  0\nSECTION\n  2\nENTITIES\n";
    const std::string fin = "  0\nENDSEC\n  0\nEOF\n";
    const struct {
        std::string texto;
        const char* linea;
    } casos[] = {
        {ini + "  0\nCIRCLE\n  8\n0\n 10\n1.5x\n 40\n1\n" + fin, "línea 10"},  // a number that is not one
        {ini + "xx\nPOINT\n" + fin, "línea 5"},                                // a group code that is not one
        {ini + "  0\nPOINT\n 10\n1\n  0\nENDSEC\n", "línea 10"},               // cut short: no EOF
        {ini + "  0\nPOINT\n 10\n", "línea 7"},                                // a code without its value
        {ini + "  0\nPOINT\n 10\n1\n  0\nCIRCLE\n 40\n0\n" + fin, "línea 9"},  // a circle of no radius
        {ini + "  0\nINSERT\n  2\nNADA\n" + fin, "línea 5"},                   // a block never defined
        {"  0\nSECTION\n  2\nBLOCKS\n  0\nBLOCK\n  2\nB\n  0\nINSERT\n  2\nNADA\n  0\nENDBLK\n" + fin,
         "línea 9"},  // a block that refers to one never defined
    };
    for (const auto& k : casos) {
        std::unique_ptr<Document> doc;
        try {
            doc = Lee_Texto_Documento_Dxf(k.texto, "roto.dxf");
            // Reached only if the damaged text was accepted. ADD_FAILURE records that without
            // leaving the loop, so the remaining cases still run.
            ADD_FAILURE() << "leído sin error:\n" << k.texto;
        } catch (const vlm::VbError& e) {
            EXPECT_NE(std::string(e.what()).find(k.linea), std::string::npos) << e.what() << "\n" << k.texto;
        }
        // When the reader throws, the assignment never takes place, so doc must still be null
        // here.
        EXPECT_FALSE(doc);
    }
}

// The temporary directory is new, so the name cannot exist in it. A missing file must raise the
// same error type as a damaged one.
TEST(LeeDocumentoDxf, UnFicheroQueNoExisteSeRechaza) {
    vlm::test::TempDir dir;
    EXPECT_THROW(Lee_Documento_Dxf((dir.path() / "no_existe.dxf").string()), vlm::VbError);
}

}  // namespace
