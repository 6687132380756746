// The bridge's drawing side over the in-memory CAD: the export driver's
// requests, layer names, points and their texts, contours, arcs and
// circles, labels in their styles, blocks at points and the terrain model;
// and the document written as DXF that ezdxf reads back clean.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <numbers>
#include <sstream>
#include <vector>

#include "common/registro.h"
#include "libs/Vlm4_Dxf_e/tests/lee_dxf.h"
#include "libs/Vlm4_Sis/carpeta_programa.h"
#include "libs/Vlm4_ZWCAD26x64/c_ZCad26x64.h"
#include "libs/Vlm4_ZWCAD26x64/documento_dxf.h"
#include "types/records_texto.h"
#include "vlm_test/programa.h"
#include "vlm_test/support.h"

using namespace vlm::cad;

namespace {

std::size_t z(std::int32_t i) { return static_cast<std::size_t>(i); }

// A plan drawing: points on layers 1..3, a polyline, an arc, a circle, two
// contours, one triangle and a text; and a block drawing "Arbol".
u_Velmora2 dibujos() {
    u_Velmora2 s;
    s.N = 2, s.a = 1;
    s.D.ReDim(2);
    u_Velmora1& d = s.D[1];
    d.CLASE = "PLANTA", d.Nombre = "Plano";
    auto& c = d.Cp;
    c.nocap = 3;
    c.Capas.ReDim(3);
    c.Capas[0].Nombre = "propiedades del dibujo";
    const char* nombres[] = {"", "Vía Ñ", "Curvas de nivel", "Apagada"};
    for (int k = 1; k <= 3; ++k) {
        c.Capas[z(k)].Nombre = nombres[k];
        c.Capas[z(k)].activa = k == 3 ? VFalse : VTrue;
        c.Capas[z(k)].Color = 0x0000FF;  // red
    }
    auto& p = d.Pt;
    const double xyz[][3] = {{100, 200, 10}, {110, 200, 11}, {110, 210, 12}, {120, 205, 13}, {130, 200, 0}, {140, 200, 0}};
    p.nPtos = 6;
    for (auto* a : {&p.X, &p.Y, &p.z}) a->ReDim(6);
    p.Nmb.ReDim(6), p.Codigo.ReDim(6), p.Inform.ReDim(6), p.CapaP.ReDim(6);
    for (int i = 1; i <= 6; ++i) {
        p.X[z(i)] = xyz[i - 1][0], p.Y[z(i)] = xyz[i - 1][1], p.z[z(i)] = xyz[i - 1][2];
        p.CapaP[z(i)] = 1;
    }
    p.Nmb[1] = "P12", p.Codigo[1] = "R";
    p.Codigo[2] = "/";
    p.Codigo[4] = "**Arbol/2/100";
    p.Codigo[5] = "**Arbol";
    p.CapaP[6] = 3;
    auto& cn = d.Cn;
    cn.NoPoli = 4;
    cn.Cn.ReDim(4);
    auto pol = [&](int n, int tipo, std::vector<int> v) {
        auto& q = cn.Cn[z(n)];
        q.nVer = static_cast<std::int32_t>(v.size());
        q.Ver.ReDim(q.nVer);
        q.Ver[0] = tipo;
        for (std::size_t k = 0; k < v.size(); ++k) q.Ver[k + 1] = v[k];
        q.Capa = 2;
    };
    pol(1, 0, {1, 2, 3});
    pol(2, 3, {1, 3, 2});  // through 3 then 2: a clockwise arc
    pol(3, 2, {1, 2});
    pol(4, -52, {1, 2, 3, 1});  // closed, hatched at 100 grads
    auto& cv = d.Cv;
    cv.NoCurvas = 2;
    cv.Cv.ReDim(2);
    for (int k = 1; k <= 2; ++k) {
        auto& l = cv.Cv[z(k)];
        l.nVer = 2;
        l.Ver.ReDim(2);
        l.Ver.pon(1, {0, 0, 10.0 * k});
        l.Ver.pon(2, {5, 5, 10.0 * k});
        l.Ver.pon(0, l.Ver[1]);  // vertices 0 to nVer, the first repeated as the contours leave it
        l.Maest = k == 1 ? VTrue : VFalse;
    }
    d.Tr.NoTri = 0;  // one triangle
    d.Tr.V1.ReDim(0), d.Tr.V2.ReDim(0), d.Tr.V3.ReDim(0);
    d.Tr.V1[0] = 1, d.Tr.V2[0] = 2, d.Tr.V3[0] = 3;
    d.TeX.NoTex = 1;
    d.TeX.TeX.ReDim(1);
    d.TeX.TeX[1].Text = "Camino#Viejo", d.TeX.TeX[1].X1 = 50, d.TeX.TeX[1].Y1 = 60, d.TeX.TeX[1].Alto = 2,
    d.TeX.TeX[1].Angl = 0, d.TeX.TeX[1].CAP = 1, d.TeX.TeX[1].estilo = "Courier New";

    u_Velmora1& b = s.D[2];
    b.CLASE = "BLOQUE", b.Nombre = "Arbol";
    b.Pt.nPtos = 3;
    for (auto* a : {&b.Pt.X, &b.Pt.Y, &b.Pt.z}) a->ReDim(3);
    b.Pt.X[0] = 10, b.Pt.Y[0] = 10;  // base point
    b.Pt.X[1] = 10, b.Pt.Y[1] = 10, b.Pt.X[2] = 11, b.Pt.Y[2] = 12, b.Pt.X[3] = 10, b.Pt.Y[3] = 12;
    b.Cp.nocap = 1;
    b.Cp.Capas.ReDim(1);
    b.Cp.Capas[1].Nombre = "Copa", b.Cp.Capas[1].activa = VTrue;
    b.Cn.NoPoli = 2;
    b.Cn.Cn.ReDim(2);
    for (std::size_t k = 1; k <= 2; ++k) {
        b.Cn.Cn[k].nVer = 2;
        b.Cn.Cn[k].Ver.ReDim(2);
        b.Cn.Cn[k].Ver[1] = 1, b.Cn.Cn[k].Ver[2] = 2, b.Cn.Cn[k].Capa = 1;
    }
    b.Cn.Cn[2].Ver[0] = 2;  // a circle: centre and a point on it
    // A closed outline hatched at 100 grads.
    b.Cn.NoPoli = 3;
    b.Cn.Cn.ReDimPreserve(3);
    b.Cn.Cn[3].nVer = 4;
    b.Cn.Cn[3].Ver.ReDim(4);
    b.Cn.Cn[3].Ver[0] = -52, b.Cn.Cn[3].Ver[1] = 1, b.Cn.Cn[3].Ver[2] = 2, b.Cn.Cn[3].Ver[3] = 3, b.Cn.Cn[3].Ver[4] = 1;
    b.Cn.Cn[3].Capa = 1;
    b.TeX.NoTex = 1;
    b.TeX.TeX.ReDim(1);
    b.TeX.TeX[1].Text = "Pino", b.TeX.TeX[1].X1 = 12, b.TeX.TeX[1].Y1 = 11, b.TeX.TeX[1].Alto = 1;
    b.TeX.TeX[1].Angl = 100, b.TeX.TeX[1].CAP = 1;
    return s;
}

struct Puente : ::testing::Test {
    vlm::test::FreshProfile perfil;
    c_ZCad26x64 cad;
    void SetUp() override {
        c_ZCad26x64::Cierra_Sesion();
        bool sigue = false;
        cad.IniciaAutocad(sigue, "DXF");
        ASSERT_TRUE(sigue);
        cad.Ventana.Aviso = [](const std::string& t, const std::string&, bool) { ADD_FAILURE() << t; };
    }
    void TearDown() override { c_ZCad26x64::Cierra_Sesion(); }
    // A fonts folder holding these font files, one subfolder down as this
    // system keeps them, named in the settings.
    vlm::test::TempDir fuentes;
    void fuentes_instaladas(const std::vector<std::string>& ficheros) {
        std::filesystem::create_directories(fuentes.path() / "truetype" / "varias");
        for (const std::string& f : ficheros) std::ofstream(fuentes.path() / "truetype" / "varias" / f) << "ttf";
        R_Grabar_un_dato_en_Win("Velmora", "Fuentes", "carpeta", std::string_view(fuentes.path().string()));
    }
    std::vector<const Entity*> de(Tipo t, const std::string& capa = "") {
        std::vector<const Entity*> r;
        for (const auto& e : cad.Documento().ModelSpace())
            if (e->tipo() == t && (capa.empty() || e->Layer() == capa)) r.push_back(e.get());
        return r;
    }
};

}  // namespace

TEST_F(Puente, LaExportacionCreaCapasPuntosTextosCurvasPolilineasBloquesYTriangulos) {
    fuentes_instaladas({"COUR.TTF"});
    const u_Velmora2 s = dibujos();
    cad.Mete(s, {});
    Opciones_Acad o;
    o.chkNo = true;  // name, number, code and height texts
    o.Chk_Capas = true;
    bool mostrado = false;
    cad.Ventana.Muestra = [&](Opciones_Acad& op, const std::string& titulo, const Ventana_Acad::Genera& genera) {
        mostrado = true;
        EXPECT_EQ(titulo, "Generar en Velmora DXF");
        EXPECT_TRUE(op.chkBloq);  // two block points on a layer that is on
        genera(o);
    };
    cad.A_Show_Seleccion_datos1();
    ASSERT_TRUE(mostrado);
    EXPECT_EQ(cad.Num_Bloques(), 2);
    EXPECT_EQ(cad.Peticiones_Hechas,
              (std::vector<Peticion>{Peticion::aCapasPrefijo, Peticion::aCadCapas, Peticion::acadPtos,
                                     Peticion::acadRotu1, Peticion::acadTria, Peticion::acadCurv, Peticion::acadPoli,
                                     Peticion::acadText, Peticion::acadBloq}));
    Document& doc = cad.Documento();
    EXPECT_EQ(std::get<std::string>(doc.GetVariable("MODEMACRO")), "Velmora 2024");
    // Prefixed, cleaned names; the layer that is off is named but not created.
    EXPECT_EQ(cad.Capas_Creadas(), (std::vector<std::string>{"0", "3D_V_a__", "3D_Curvas_de_nivel", "3D_Apagada", "Copa"}));
    EXPECT_TRUE(doc.Layers().Existe("3D_V_a__"));
    EXPECT_FALSE(doc.Layers().Existe("3D_Apagada"));
    EXPECT_EQ(doc.Layers().Item("3D_V_a__").Color, 1);
    for (const char* l : {"3D_P_Numero", "3D_P_Nombre", "3D_P_Codigo", "3D_P_Z", "3D_Cv", "3D_Cvd", "3D_TRI"})
        EXPECT_TRUE(doc.Layers().Existe(l)) << l;

    // Points: not the one coded "/", not the one on the layer that is off.
    const auto pts = de(Tipo::Point);
    ASSERT_EQ(pts.size(), 4u);
    EXPECT_EQ(pts[0]->Coordinates(), (std::vector<double>{100, 200, 10}));
    EXPECT_EQ(pts[0]->Color(), 2);
    EXPECT_EQ(pts[0]->Layer(), "3D_V_a__");
    EXPECT_EQ(std::get<double>(doc.GetVariable("PDSIZE")), 1);

    // P12 coded R, both above, height 1: the name, then the code 4 further,
    // the number on the centre line and the height below.
    // The point's texts are the attributes of its PUNTO insert.
    auto texto = [&](const std::string& t) -> const Entity* {
        for (const auto* e : de(Tipo::Text))
            if (e->TextString() == t) return e;
        for (const auto* r : de(Tipo::BlockReference))
            for (const Entity* a : r->GetAttributes())
                if (a->TextString() == t) return a;
        return nullptr;
    };
    std::vector<const Entity*> puntos, arboles;
    for (const auto* r : de(Tipo::BlockReference)) (r->Name() == "PUNTO" ? puntos : arboles).push_back(r);
    ASSERT_EQ(puntos.size(), 4u);
    EXPECT_EQ(puntos[0]->InsertionPoint(), (Punto{100, 200, 10}));
    EXPECT_EQ(puntos[0]->Layer(), "3D_V_a__");
    std::vector<std::string> tags;
    for (const Entity* a : puntos[0]->GetAttributes()) tags.push_back(a->TagString());
    EXPECT_EQ(tags, (std::vector<std::string>{"NOMBRE", "NUMERO", "CODIGO", "COTA"}));
    const Entity* nom = texto(" P12");
    ASSERT_NE(nom, nullptr);
    EXPECT_EQ(nom->InsertionPoint(), (Punto{100.5, 201, 10}));
    EXPECT_EQ(nom->Layer(), "3D_P_Nombre");
    EXPECT_EQ(nom->Color(), PorCapa);
    ASSERT_NE(texto(" R"), nullptr);
    EXPECT_EQ(texto(" R")->InsertionPoint(), (Punto{104.5, 201, 10}));
    ASSERT_NE(texto(" 1"), nullptr);
    EXPECT_EQ(texto(" 1")->InsertionPoint(), (Punto{100.5, 199.5, 10}));
    ASSERT_NE(texto(" 10.000"), nullptr);
    EXPECT_EQ(texto(" 10.000")->InsertionPoint(), (Punto{100.5, 198, 10}));
    EXPECT_EQ(texto(" 10.000")->Layer(), "3D_P_Z");

    // Contours as 3D polylines on their layers.
    ASSERT_EQ(de(Tipo::Polyline3D, "3D_Cv").size(), 1u);
    ASSERT_EQ(de(Tipo::Polyline3D, "3D_Cvd").size(), 1u);
    EXPECT_EQ(de(Tipo::Polyline3D, "3D_Cvd")[0]->Coordinates(), (std::vector<double>{0, 0, 20, 5, 5, 20}));

    // The polyline, the arc through (110,210) to (110,200) clockwise from
    // (100,200): drawn counter-clockwise from its end, through (110,210).
    ASSERT_EQ(de(Tipo::Polyline3D, "3D_Curvas_de_nivel").size(), 2u);
    const auto tramas = de(Tipo::Hatch);
    ASSERT_EQ(tramas.size(), 1u);
    EXPECT_EQ(tramas[0]->PatternName(), "ANSI31");
    EXPECT_DOUBLE_EQ(tramas[0]->PatternAngle(), 1.570796);
    EXPECT_EQ(tramas[0]->PatternScale(), 0.1);
    EXPECT_EQ(tramas[0]->Layer(), "3D_Curvas_de_nivel");
    EXPECT_EQ(tramas[0]->Loops(), (std::vector<std::vector<double>>{{100, 200, 110, 200, 110, 210, 100, 200}}));
    const auto arcos = de(Tipo::Arc);
    ASSERT_EQ(arcos.size(), 1u);
    const Entity& a = *arcos[0];
    EXPECT_NEAR(a.center()[0], 105, 1e-9);
    EXPECT_NEAR(a.center()[1], 205, 1e-9);
    EXPECT_NEAR(a.radius(), std::sqrt(50.0), 1e-9);
    const auto dentro = [&](double x, double y) {
        double t = std::atan2(y - 205, x - 105), a0 = a.StartAngle(), a1 = a.EndAngle();
        auto norm = [](double v) { return std::fmod(std::fmod(v, 2 * std::numbers::pi) + 2 * std::numbers::pi, 2 * std::numbers::pi); };
        return norm(t - a0) <= norm(a1 - a0) + 1e-6;
    };
    EXPECT_TRUE(dentro(110, 210));
    EXPECT_FALSE(dentro(105, 190));  // the quarter it leaves out
    const auto circulos = de(Tipo::Circle);
    ASSERT_EQ(circulos.size(), 1u);
    EXPECT_EQ(circulos[0]->radius(), 10);

    // One triangle (NoTri 0) as a 3D face.
    const auto caras = de(Tipo::Face3D);
    ASSERT_EQ(caras.size(), 1u);
    EXPECT_EQ(caras[0]->Layer(), "3D_TRI");
    EXPECT_EQ(caras[0]->Coordinates(), (std::vector<double>{100, 200, 10, 110, 200, 11, 110, 210, 12, 100, 200, 10}));

    // The label: two lines, the last half a height above its point, the
    // first 1.3 heights over it; 0.9 of its height, its style with the font file.
    const Entity* viejo = texto("Viejo");
    const Entity* camino = texto("Camino");
    ASSERT_NE(viejo, nullptr);
    ASSERT_NE(camino, nullptr);
    EXPECT_DOUBLE_EQ(viejo->Height(), 1.8);
    EXPECT_EQ(viejo->StyleName(), "Courier New");
    EXPECT_EQ(doc.TextStyles().Item("Courier New").fontFile, "COUR.TTF");  // from the font list
    EXPECT_NEAR(viejo->InsertionPoint()[0], 50, 1e-9);
    EXPECT_NEAR(viejo->InsertionPoint()[1], 61, 1e-9);
    EXPECT_NEAR(camino->InsertionPoint()[1], 63.6, 1e-9);

    // One definition for both points of the block drawing.
    ASSERT_EQ(doc.Blocks().Count(), 2);
    const BlockContainer& b = doc.Blocks().Item("ARBOL");
    // The block drawing whole: its line, its circle as a circle, its
    // hatched outline with its hatch, its text.
    ASSERT_EQ(b.Count(), 5);
    EXPECT_EQ(b.Item(0).Layer(), "Copa");
    EXPECT_EQ(b.Item(0).Coordinates(), (std::vector<double>{0, 0, 0, 1, 2, 0}));
    ASSERT_EQ(b.Item(1).tipo(), Tipo::Circle);
    EXPECT_EQ(b.Item(1).center(), (Punto{0, 0, 0}));
    EXPECT_DOUBLE_EQ(b.Item(1).radius(), std::sqrt(5.0));
    EXPECT_EQ(b.Item(1).Layer(), "Copa");
    EXPECT_EQ(b.Item(2).Coordinates(), (std::vector<double>{0, 0, 0, 1, 2, 0, 0, 2, 0, 0, 0, 0}));
    ASSERT_EQ(b.Item(3).tipo(), Tipo::Hatch);
    EXPECT_EQ(b.Item(3).PatternName(), "ANSI31");
    EXPECT_EQ(b.Item(3).Layer(), "Copa");
    ASSERT_EQ(b.Item(4).tipo(), Tipo::Text);
    EXPECT_EQ(b.Item(4).TextString(), "Pino");
    EXPECT_EQ(b.Item(4).InsertionPoint(), (Punto{2, 1, 0}));
    EXPECT_EQ(b.Item(4).Layer(), "Copa");
    const auto& refs = arboles;
    ASSERT_EQ(refs.size(), 2u);
    EXPECT_EQ(refs[0]->XScaleFactor(), 2);
    EXPECT_NEAR(refs[0]->Rotation(), 300 * 0.9 * 3.141592 / 180, 1e-12);  // 100 grads clockwise
    EXPECT_EQ(refs[1]->XScaleFactor(), 1);

    // Written as DXF, ezdxf reads it clean with what was drawn.
    vlm::test::TempDir t;
    const std::string ruta = (t.path() / "plano.dxf").string();
    Guarda_Documento_Dxf(doc, ruta);
    const auto l = vlm::test::lee_dxf(VLM_LECTOR_DXF, ruta);
    ASSERT_EQ(l.errores, 0) << l.salida;
    EXPECT_NE(l.capa("3D_Curvas_de_nivel"), nullptr);
    // The block as ezdxf reads it: the line, the circle where it was, the text.
    const std::string en_bloque = vlm::test::salida_de_programa(
        {"/usr/bin/python3", "-c",
        "import ezdxf,sys; b = ezdxf.readfile(sys.argv[1]).blocks['ARBOL']; "
        "print(';'.join(e.dxftype() + ':' + (','.join(repr(float(c)) for c in list(e.dxf.center) + [e.dxf.radius]) "
        "if e.dxftype() == 'CIRCLE' else e.dxf.text + ',' + ','.join(repr(float(c)) for c in e.dxf.insert) "
        "if e.dxftype() == 'TEXT' else '') for e in b))",
        ruta});
    // Inserted at a scale of 2, the block is written with a fourth decimal:
    // sqrt(5) = 2.23607 to 2.2361, 0.1 mm of the world at most.
    EXPECT_EQ(en_bloque, "POLYLINE:;CIRCLE:0.0,0.0,0.0,2.2361;POLYLINE:;HATCH:;TEXT:Pino,2.0,1.0,0.0\n");
    EXPECT_EQ(l.de("POINT").size(), 4u);
    EXPECT_EQ(l.de("3DFACE").size(), 1u);
    const auto ins = l.de("INSERT");
    ASSERT_EQ(ins.size(), 6u);
    EXPECT_EQ(ins[0]->campos[2], "PUNTO");
    EXPECT_EQ(ins[0]->campos[6], "NOMBRE= P12;NUMERO= 1;CODIGO= R;COTA= 10.000");
    EXPECT_EQ(l.de("ARC").size(), 1u);
    ASSERT_EQ(l.de("HATCH").size(), 1u);
    EXPECT_EQ(l.de("HATCH")[0]->campos[0], "3D_Curvas_de_nivel");
}

// The requests in their fixed order for each form of the terrain model, in
// 2D and 3D, with the prefix box ticked or clear: a prefix text that is not
// blank is always handed on, empty when the box is clear.
TEST_F(Puente, LasPeticionesSiguenSuOrdenParaCadaFormaDelTerreno) {
    cad.Ventana.Aviso = [](const std::string&, const std::string&, bool) {};
    struct Caso {
        int forma;
        bool en_2d, con_prefijo;
        const char *prefijo, *capa;  // typed; the contours' layer made
        Peticion terreno;
    };
    const Caso casos[] = {{0, false, true, "3D_", "3D_Curvas_de_nivel", Peticion::acadTria},
                          {1, false, false, "3D_", "Curvas_de_nivel", Peticion::acadTriaCurv},
                          {2, true, true, " 2D_ ", "2D_Curvas_de_nivel", Peticion::acadTria},
                          {3, true, true, "   ", "Curvas_de_nivel", Peticion::acadTriaCurv}};
    for (const Caso& c : casos) {
        Opciones_Acad o;
        o.Option1 = c.forma, o.Modo2D = c.en_2d, o.chkPrefijo = c.con_prefijo, o.txtPrefijo = c.prefijo;
        cad.Mete(dibujos(), {});  // the prefix renames the working drawing's layers: each export takes it afresh
        cad.Peticiones_Hechas.clear();
        cad.Peticiones(o);
        std::vector<Peticion> esperadas;
        const bool con_texto = std::string(c.prefijo).find_first_not_of(' ') != std::string::npos;
        if (con_texto) esperadas.push_back(Peticion::aCapasPrefijo);
        esperadas.push_back(Peticion::aCadCapas);
        if (c.en_2d) esperadas.push_back(Peticion::aCad2D);
        for (Peticion p : {Peticion::acadPtos, Peticion::acadRotu1, c.terreno, Peticion::acadCurv, Peticion::acadPoli,
                           Peticion::acadText, Peticion::acadBloq})
            esperadas.push_back(p);
        EXPECT_EQ(cad.Peticiones_Hechas, esperadas) << c.forma;
        // The layers carry the trimmed prefix only while its box is ticked.
        const auto& capas = cad.Capas_Creadas();  // those of this export
        EXPECT_NE(std::find(capas.begin(), capas.end(), c.capa), capas.end()) << c.forma << " " << testing::PrintToString(capas);
    }
}

TEST_F(Puente, SinNadaQueExportarAvisaYNoMuestraLaVentana) {
    u_Velmora2 s;
    s.N = 1, s.a = 1;
    s.D.ReDim(1);
    s.D[1].Tr.NoTri = -1;
    cad.Mete(s, {});
    std::string visto;
    cad.Ventana.Aviso = [&](const std::string& t, const std::string&, bool) { visto = t; };
    cad.Ventana.Muestra = [](Opciones_Acad&, const std::string&, const Ventana_Acad::Genera&) {
        ADD_FAILURE() << "window shown";
    };
    cad.A_Show_Seleccion_datos1();
    EXPECT_EQ(visto, "No hay nada activado en el dibujo");
}

// With a height factor every element of the export takes it: the points,
// the coded-point blocks and the point blocks as the terrain's faces, each
// at twice its stored height (ezdxf reads the heights back).
TEST_F(Puente, ConUnFactorDeAlturasTodoElDibujoLoToma) {
    const u_Velmora2 s = dibujos();
    cad.Mete(s, {});
    Opciones_Acad o;
    o.Factor_Z = 2;
    cad.Peticiones(o);
    vlm::test::TempDir t;
    const std::string ruta = (t.path() / "factor.dxf").string();
    Guarda_Documento_Dxf(cad.Documento(), ruta);
    const std::string leido = vlm::test::ejecuta(
        {"/usr/bin/python3", "-c",
        "import ezdxf,sys\n"
        "for e in ezdxf.readfile(sys.argv[1]).modelspace():\n"
        "  t = e.dxftype()\n"
        "  if t == 'POINT': print('POINT', repr(e.dxf.location.z))\n"
        "  if t == 'INSERT': print(e.dxf.name, repr(e.dxf.insert.z))\n"
        "  if t == '3DFACE': print('3DFACE', *(repr(v.z) for v in e.wcs_vertices()))\n",
        ruta}, vlm::test::opciones().sin_errores()).salida;
    // Its lines in byte order.
    std::vector<std::string> lineas;
    std::istringstream in(leido);
    for (std::string l; std::getline(in, l);) lineas.push_back(l);
    std::sort(lineas.begin(), lineas.end());
    std::string h;
    for (const auto& l : lineas) h += l + "\n";
    // Points 1, 3, 4, 5 and 6 (10, 12, 13, 0, 0); the tree at points 4 and
    // 5; the face on points 1, 2, 3 (10, 11, 12), closed on its first.
    std::string esperado = "3DFACE 20.0 22.0 24.0 20.0\nARBOL 0.0\nARBOL 26.0\n";
    for (const char* z : {"0.0", "0.0", "20.0", "24.0", "26.0"}) esperado += std::string("POINT ") + z + "\n";
    for (const char* z : {"0.0", "0.0", "20.0", "24.0", "26.0"}) esperado += std::string("PUNTO ") + z + "\n";
    EXPECT_EQ(h, esperado);
}

TEST_F(Puente, EnDosDLasAlturasSonCeroYLasCurvasLlevanSuElevacion) {
    cad.Mete(dibujos(), {});
    Opciones_Acad o;
    o.Modo2D = true;
    o.chkBloq = false;
    o.ChkAtri = false;
    o.chkSombrea = true;  // "No hacer sombreados"
    o.txtPrefijo = "  ";  // no prefix asked
    cad.Peticiones(o);
    EXPECT_EQ(cad.Peticiones_Hechas.front(), Peticion::aCadCapas);
    EXPECT_EQ(cad.Peticiones_Hechas[1], Peticion::aCad2D);
    for (const auto* e : de(Tipo::Point)) EXPECT_EQ(e->Coordinates()[2], 0);
    EXPECT_TRUE(de(Tipo::Hatch).empty());
    // Texts, not attributes, on the point's layer in their colours.
    EXPECT_TRUE(de(Tipo::BlockReference).empty());
    std::vector<std::pair<std::string, int>> primeros;
    for (const auto* t : de(Tipo::Text, "V_a__"))
        if (primeros.size() < 3) primeros.emplace_back(t->TextString(), t->Color());
    EXPECT_EQ(primeros, (std::vector<std::pair<std::string, int>>{{" 1", 7}, {" R", 3}, {" 10.000", 1}}));
    const auto cv = de(Tipo::Polyline2D, "Cvd");
    ASSERT_EQ(cv.size(), 1u);
    EXPECT_EQ(cv[0]->Elevation(), 20);
}

// The labels' height as the user typed it, with either separator; a
// negative one is taken as 1.
TEST_F(Puente, LaAlturaDeLosRotulosAceptaComaOPunto) {
    const std::pair<const char*, double> casos[] = {{"1", 1}, {"0,5", 0.5}, {"0.5", 0.5}, {"2,25", 2.25}, {" 3", 3}, {"-2", 1},
                                                    // no height a label can be read at: the default one
                                                    {"0", 1},  {"0,0", 1},    {"", 1},      {"abc", 1}};
    double base = 0;
    for (const auto& [texto, veces] : casos) {
        c_ZCad26x64::Cierra_Sesion();
        bool sigue = false;
        cad.IniciaAutocad(sigue, "DXF");
        ASSERT_TRUE(sigue);
        cad.Mete(dibujos(), {});
        Opciones_Acad o;
        o.Modo2D = true;
        o.chkTria = o.chkCurv = o.chkPoli = o.chkText = o.chkBloq = false;
        o.ChkNu = true, o.chkCod = o.ChkZ = o.chkNo = false;
        o.ChkAtri = false;  // the labels as texts
        o.txtPrefijo.clear();
        o.txtAltura = texto;
        cad.Peticiones(o);
        const auto t = de(Tipo::Text, "V_a__");
        ASSERT_FALSE(t.empty()) << texto;
        if (base == 0) base = t[0]->Height();
        EXPECT_NEAR(t[0]->Height(), base * veces, 1e-9) << texto;
    }
    EXPECT_GT(base, 0);
}

TEST(PuenteNombres, LasCapasSeLimpianComoLasAceptaElCad) {
    const std::pair<const char*, const char*> casos[] = {
        {"Vía Ñ", "V_a__"}, {"Curvas de nivel", "Curvas_de_nivel"}, {"a-b.c", "a_b_c"}, {"¤¥_9", "¤¥_9"}};
    for (auto [de, a] : casos) EXPECT_EQ(c_ZCad26x64::Nombre_Capa_Depura(de, 7), a) << de;
    EXPECT_EQ(c_ZCad26x64::Nombre_Capa_Depura("", 7), "Capa_7");
}

TEST(PuenteArcos, TresPuntosEnLineaNoDanArco) {
    double xc, yc, r, a0, a1;
    EXPECT_FALSE(c_ZCad26x64::Arco_3_Puntos(0, 0, 1, 1, 2, 2, xc, yc, r, a0, a1));
    EXPECT_FALSE(c_ZCad26x64::Arco_3_Puntos(0, 0, 0, 5, 0, 9, xc, yc, r, a0, a1));
    // Counter-clockwise through (0,1): from 0 to pi.
    ASSERT_TRUE(c_ZCad26x64::Arco_3_Puntos(1, 0, 0, 1, -1, 0, xc, yc, r, a0, a1));
    EXPECT_NEAR(xc, 0, 1e-12);
    EXPECT_NEAR(r, 1, 1e-12);
    EXPECT_NEAR(std::fmod(a0, 2 * 3.141592), 0, 1e-6);
    EXPECT_NEAR(a1, 3.141592, 1e-6);
    // Clockwise through (0,-1): drawn from pi round to 2 pi.
    ASSERT_TRUE(c_ZCad26x64::Arco_3_Puntos(1, 0, 0, -1, -1, 0, xc, yc, r, a0, a1));
    EXPECT_NEAR(a0, 3.141592, 1e-6);
    EXPECT_NEAR(a1, 2 * 3.141592, 1e-6);
}

TEST_F(Puente, LaCuadriculaYLaEscalaGraficaSalenComoLineasYRotulos) {
    u_Velmora2 s = dibujos();
    auto& tx = s.D[1].TeX;
    tx.NoTex = 2;
    tx.TeX.ReDim(2);
    T_Texto& g = tx.TeX[1];
    g.Tipo = "11", g.X1 = 100, g.Y1 = 50, g.X2 = 0, g.Y2 = 0, g.Alto = 1, g.CAP = 1, g.Text = "*Cuadricula*";
    T_Texto& e = tx.TeX[2];
    e.Tipo = "12", e.X1 = 0, e.Y1 = 0, e.X2 = 25, e.Y2 = 0, e.Alto = 2, e.CAP = 1, e.Text = "*Escala*";
    cad.Mete(s, {});
    Opciones_Acad o;
    o.chkPtos = o.chkTria = o.chkCurv = o.chkPoli = o.chkBloq = false;
    o.txtPrefijo.clear();
    cad.Peticiones(o);
    // Crosses of arm 2 at the four corners, the bar and its two ticks.
    const auto lineas = de(Tipo::Polyline2D, "V_a__");
    ASSERT_EQ(lineas.size(), 11u);
    EXPECT_EQ(lineas[0]->Coordinates(), (std::vector<double>{-2, 0, 0, 2, 0, 0}));
    EXPECT_EQ(lineas[10]->Coordinates(), (std::vector<double>{25, -1, 0, 25, 1, 0}));
    std::map<std::string, std::vector<Punto>> textos;
    for (const auto* t : de(Tipo::Text)) textos[t->TextString()].push_back(t->InsertionPoint());
    EXPECT_EQ(textos["Y1=0.000"], (std::vector<Punto>{{0.5, -1.5, 0}}));
    ASSERT_EQ(textos["X=100.000"].size(), 2u);
    EXPECT_EQ(textos["X=100.000"][1], (Punto{101.5, 0.5, 0}));
    EXPECT_EQ(textos["0"], (std::vector<Punto>{{-1, 2, 0}}));
    EXPECT_EQ(textos["25.0"], (std::vector<Punto>{{23, 2, 0}}));
    EXPECT_EQ(textos.count("*Cuadricula*") + textos.count("*Escala*"), 0u);
}

// Nested closed polylines: a triangle takes the layer of the smallest one
// holding it, also inside an outline of more than 2.15 km².
TEST_F(Puente, CadaTrianguloVaALaCapaDeLaMenorPolilineaCerradaQueLoContiene) {
    u_Velmora2 s = dibujos();
    u_Velmora1& d = s.D[1];
    auto& p = d.Pt;
    // Squares of 3000 m and of 10 m, both closed, and three triangles:
    // in the small one, in the large one only, outside both.
    const double xy[][2] = {{0, 0}, {3000, 0}, {3000, 3000}, {0, 3000}, {100, 100}, {110, 100}, {110, 110}, {100, 110},
                            {101, 101}, {105, 101}, {103, 105}, {501, 501}, {505, 501}, {503, 505},
                            {4001, 1}, {4005, 1}, {4003, 5}};
    p.nPtos = 17;
    for (auto* a : {&p.X, &p.Y, &p.z}) a->ReDim(17);
    p.Nmb.ReDim(17), p.Codigo.ReDim(17), p.Inform.ReDim(17), p.CapaP.ReDim(17);
    for (int i = 1; i <= 17; ++i) p.X[z(i)] = xy[i - 1][0], p.Y[z(i)] = xy[i - 1][1], p.CapaP[z(i)] = 1;
    auto& cn = d.Cn;
    cn.NoPoli = 2;
    cn.Cn.ReDim(2);
    const std::int32_t ver[2][5] = {{1, 2, 3, 4, 1}, {5, 6, 7, 8, 5}};
    for (int k = 0; k < 2; ++k) {
        auto& c = cn.Cn[z(k + 1)];
        c.nVer = 5;
        c.Ver.ReDim(5);
        for (int v = 0; v < 5; ++v) c.Ver[z(v + 1)] = ver[k][v];
        c.Capa = k == 0 ? 1 : 2;  // the small one listed last, on layer 2
    }
    std::swap(cn.Cn[1], cn.Cn[2]);  // and first in the drawing
    d.Tr.NoTri = 2;
    d.Tr.V1.ReDim(2), d.Tr.V2.ReDim(2), d.Tr.V3.ReDim(2);
    for (int j = 0; j < 3; ++j) d.Tr.V1[z(j)] = 9 + 3 * j, d.Tr.V2[z(j)] = 10 + 3 * j, d.Tr.V3[z(j)] = 11 + 3 * j;
    cad.Mete(s, {});
    VArray<std::int32_t> dadas;
    dadas.ReDim(2);
    cad.A_Color_Tri(dadas);
    Opciones_Acad o;
    o.chkPtos = o.chkCurv = o.chkPoli = o.chkText = o.chkBloq = false;
    cad.Peticiones(o);
    EXPECT_EQ(cad.TriCapa()[0], 2);
    EXPECT_EQ(cad.TriCapa()[1], 1);
    EXPECT_EQ(cad.TriCapa()[2], 0);
    const auto caras = de(Tipo::Face3D);
    ASSERT_EQ(caras.size(), 3u);
    EXPECT_EQ(caras[0]->Layer(), "3D_Curvas_de_nivel");
    EXPECT_EQ(caras[1]->Layer(), "3D_V_a__");
    EXPECT_EQ(caras[2]->Layer(), "3D_TRI");
}

// The profile goes where the user picks: its first vertex on the point.
TEST_F(Puente, ElPerfilSeDibujaDesdeElPuntoElegido) {
    VArray<double> pk, ct;
    pk.ReDim(3), ct.ReDim(3);
    pk[1] = 0, pk[2] = 10, pk[3] = 20;
    ct[1] = 100, ct[2] = 101, ct[3] = 99;
    cad.Ventana.GetPoint = [](const std::string& prompt, const Punto&) -> std::optional<Punto> {
        EXPECT_EQ(prompt, "Perfil de Velmora: indica un punto de inserción...");
        return Punto{500, 300, 0};
    };
    ASSERT_TRUE(cad.Dibuja_perfil(3, pk, ct));
    const auto p = de(Tipo::Polyline3D);
    ASSERT_EQ(p.size(), 1u);
    EXPECT_EQ(p[0]->Coordinates(), (std::vector<double>{500, 300, 0, 510, 301, 0, 520, 299, 0}));
    // Cancelled: the failure is told and nothing is drawn.
    std::string aviso;
    cad.Ventana.Aviso = [&](const std::string& t, const std::string&, bool) { aviso = t; };
    cad.Ventana.GetPoint = [](const std::string&, const Punto&) { return std::optional<Punto>(); };
    EXPECT_FALSE(cad.Dibuja_perfil(3, pk, ct));
    EXPECT_EQ(aviso.rfind("Autocad Genera Perfil - Error    nº ", 0), 0u) << aviso;
    EXPECT_EQ(de(Tipo::Polyline3D).size(), 1u);
}

// The intake takes the store's current drawing (its index lowered to the
// count) with the contour intervals, and their colours only when the
// contours are made over triangles, onto the terrain display; the
// store-back leaves the contour lines behind; a record's load keeps the
// current layer and, when asked, the view.
TEST_F(Puente, LaTomaYLaDevolucionDelDibujoDeTrabajo) {
    struct Caso {
        const char* que;
        std::int32_t a;
        double def_vert;
        bool hecho;
        std::int32_t triangulos;  // NoTri: the last index, -1 for none
        std::int32_t color_finas;  // expected on the terrain display
        double def_vert_tomada;
    };
    const Caso casos[] = {
        {"lowered index", 5, 2.5, true, 0, 3, 2.5},
        {"no vertical exaggeration", 1, 0, true, 9, 3, 1},
        {"contours not made", 1, 1, false, 9, 7, 1},
        {"no triangles", 1, 1, true, -1, 7, 1},
    };
    for (const auto& c : casos) {
        u_Velmora2 s = dibujos();
        u_Velmora1& d = s.D[1];
        d.Nombre = "Plano";
        d.Pr.Zm.Def_Vert = c.def_vert;
        d.Cv.Param = {3, 1, 5, 1, 2, 0, 0, 20, 10, c.hecho ? VTrue : VFalse};
        d.Pr.Tri.EquidFinas = 0.5, d.Pr.Tri.EquidMaestras = 2.5, d.Pr.Tri.ColorFinas = 7, d.Pr.Tri.ColorMaestras = 8;
        d.Tr.NoTri = c.triangulos;
        s.a = c.a;
        s.N = 1;
        const u_Velmora1 t = cad.Mete(s, {});
        EXPECT_EQ(cad.Almacen_Recibido().a, 1) << c.que;
        EXPECT_EQ(t.Pt, d.Pt) << c.que;
        EXPECT_EQ(t.Pr.Zm.Def_Vert, c.def_vert_tomada) << c.que;
        EXPECT_EQ(t.Pr.Tri.EquidFinas, 1) << c.que;
        EXPECT_EQ(t.Pr.Tri.EquidMaestras, 5) << c.que;
        EXPECT_EQ(t.Pr.Tri.ColorFinas, c.color_finas) << c.que;
        EXPECT_EQ(t.Pr.Tri.ColorMaestras, c.color_finas == 3 ? 1 : 8) << c.que;
        EXPECT_EQ(t.Cv, d.Cv) << c.que;

        ASSERT_TRUE(cad.Velmora_Haz_2()) << c.que;
        const u_Velmora1& b = cad.Almacen_Recibido().D[1];
        EXPECT_EQ(b.Nombre, "Plano") << c.que;
        EXPECT_EQ(b.Cv.NoCurvas, 0) << c.que;
        EXPECT_EQ(b.Cv.Cv.UBound(), -1) << c.que;
        u_Param p = d.Cv.Param;
        p.color_F = t.Pr.Tri.ColorFinas, p.color_m = t.Pr.Tri.ColorMaestras, p.finas = 1, p.Maestras = 5;
        EXPECT_EQ(b.Cv.Param, p) << c.que;
        EXPECT_EQ(b.Pt, d.Pt) << c.que;
        EXPECT_EQ(b.TeX, d.TeX) << c.que;
    }

    // A record loaded over it: its own current layer and view kept or taken.
    u_Velmora2 s = dibujos();
    s.D[1].Cp.Caprincipal = 2;
    s.D[1].Pr.Zm.MaxX = 1000;
    cad.Mete(s, {});
    u_Velmora1 r = s.D[2];
    r.Cp.Caprincipal = 4;
    r.Pr.Zm.MaxX = 50, r.Pr.Zm.Def_Vert = 0;
    r.Cv.Param.finas = 0.25;
    cad.Cad_Lee_de_Registro(r, -1);
    EXPECT_EQ(cad.Dibujo_Trabajo().Cp.Caprincipal, 2);
    EXPECT_EQ(cad.Dibujo_Trabajo().Cp.Capas, r.Cp.Capas);
    EXPECT_EQ(cad.Dibujo_Trabajo().Pt, r.Pt);
    EXPECT_EQ(cad.Dibujo_Trabajo().Pr.Zm.MaxX, 1000);
    EXPECT_EQ(cad.Dibujo_Trabajo().Pr.Tri.EquidFinas, 0.25);
    cad.Cad_Lee_de_Registro(r, 0);
    EXPECT_EQ(cad.Dibujo_Trabajo().Pr.Zm.MaxX, 50);
    EXPECT_EQ(cad.Dibujo_Trabajo().Pr.Zm.Def_Vert, 1);
}

// An empty store is told, and leaves the working drawing as it was.
TEST_F(Puente, UnAlmacenVacioSeAvisa) {
    std::string visto;
    cad.Ventana.Aviso = [&](const std::string& t, const std::string&, bool) { visto = t; };
    cad.Mete({}, {});
    EXPECT_EQ(visto.rfind("Velmora Lelo  - Error  nº ", 0), 0u) << visto;
    EXPECT_EQ(cad.Dibujo_Trabajo().Pt.nPtos, 0);
}

namespace {

// Texts alone over the plan drawing's layers, measured at half the height
// per character.
struct Rotulos : Puente {
    void SetUp() override {
        Puente::SetUp();
        cad.Ventana.Texto_Ancho = [](const std::string& t, double alto, const std::string&) {
            return 0.5 * alto * static_cast<double>(t.size());
        };
    }
    const T_Texto& prepara(const std::vector<T_Texto>& textos, std::int32_t dibujar_curvado = 1) {
        u_Velmora2 s = dibujos();
        auto& tx = s.D[1].TeX;
        tx.NoTex = static_cast<std::int32_t>(textos.size());
        tx.TeX.ReDim(tx.NoTex);
        for (std::size_t k = 0; k < textos.size(); ++k) tx.TeX[k + 1] = textos[k];
        s.D[1].Pr.Tri.DibujarCurvado = dibujar_curvado;
        cad.Mete(s, {});
        cad.Rotulos_Generar = true;
        cad.Rotulos_Prepara();
        cad.Rotulos_Generar = false;
        static const T_Texto ninguno;
        return textos.empty() ? ninguno : cad.Dibujo_Trabajo().TeX.TeX[1];
    }
    static T_Texto texto(const char* tipo, double x1, double y1, double x2, double y2, double x3, double y3) {
        T_Texto t;
        t.Tipo = tipo, t.X1 = x1, t.Y1 = y1, t.X2 = x2, t.Y2 = y2, t.X3 = x3, t.Y3 = y3, t.Alto = 1, t.CAP = 1;
        t.Text = "x";
        return t;
    }
    std::vector<std::vector<double>> lineas() const {
        std::vector<std::vector<double>> r;
        for (const auto& l : cad.Rotulos_Lineas()) r.push_back({l.x1, l.y1, l.x2, l.y2});
        return r;
    }
};

void cerca(const std::vector<std::vector<double>>& a, const std::vector<std::vector<double>>& b, const char* que) {
    ASSERT_EQ(a.size(), b.size()) << que;
    for (std::size_t i = 0; i < a.size(); ++i)
        for (std::size_t k = 0; k < 4; ++k) EXPECT_NEAR(a[i][k], b[i][k], 1e-9) << que << " line " << i << " " << k;
}

}  // namespace

// Linear dimensions: the value with two decimals, the label point, the
// arrow bases, the dimension line between them or past the tips when the
// label does not fit, and the extension lines.
TEST_F(Rotulos, LasCotasLinealesColocanValorFlechasYLineas) {
    struct Caso {
        const char* que;
        T_Texto t;
        const char* valor;
        double angl, tx, ty;
        std::vector<std::vector<double>> lineas;  // dimension line, then the two extension lines
    };
    const Caso casos[] = {
        {"horizontal", texto("6", 10, 0, 20, 0, 0, 5), "10.00", 0, 13.75, 5.1,
         {{11, 5, 19, 5}, {10, 0, 10, 5.5}, {20, 0, 20, 5.5}}},
        {"horizontal from the east", texto("6", 20, 0, 10, 0, 0, 5), "10.00", 0, 13.75, 5.1,
         {{19, 5, 11, 5}, {20, 0, 20, 5.5}, {10, 0, 10, 5.5}}},
        {"horizontal, tight", texto("6", 10, 0, 13, 0, 0, -5), "3.00", 0, 10.5, -4.9,
         {{8.5, -5, 14.5, -5}, {10, 0, 10, -5.5}, {13, 0, 13, -5.5}}},
        {"vertical", texto("7", 0, 0, 0, 10, 4, 0), "10.00", -100, 3.9, 3.75,
         {{4, 1, 4, 9}, {0, 0, 4.5, 0}, {0, 10, 4.5, 10}}},
    };
    for (const auto& c : casos) {
        const T_Texto& t = prepara({c.t});
        EXPECT_EQ(t.Text, c.valor) << c.que;
        EXPECT_EQ(t.Angl, c.angl) << c.que;
        EXPECT_NEAR(t.Anch_R, c.tx, 1e-9) << c.que;
        EXPECT_NEAR(t.long_T, c.ty, 1e-9) << c.que;
        cerca(lineas(), c.lineas, c.que);
        EXPECT_EQ(cad.Rotulos_Solidos().size(), 2u) << c.que;
        // Laid out again, as the writer does before writing it: the same.
        const T_Texto antes = t;
        cad.Rotulo_Compone(1);
        EXPECT_EQ(cad.Dibujo_Trabajo().TeX.TeX[1], antes) << c.que;
        EXPECT_EQ(cad.Rotulos_Lineas().size(), 3u) << c.que;
    }
}

// The angle of dimension, leader and spot-height labels; texts of layers
// that are off, or tied to contours that are not drawn, left alone; a layer
// past the last one lowered to it.
TEST_F(Rotulos, AngulosDeLasCotasYTextosQueNoSeComponen) {
    const T_Texto& alineada = prepara({texto("5", 10, 0, 0, 0, 5, 0)});
    EXPECT_EQ(alineada.Angl, 200);  // east to west: upside down
    EXPECT_EQ(alineada.Text, "10.00");
    const T_Texto& angular = prepara({texto("8", 10, 0, 0, 0, 5, 3)});
    EXPECT_EQ(angular.Angl, 400);  // the chord points west: the half turn
    EXPECT_EQ(cad.Rotulos_Solidos().size(), 2u);
    EXPECT_EQ(cad.Rotulos_Lineas().size(), 2u);
    const T_Texto& guia = prepara({texto("1", 0, 0, 0, 0, -3, -3)});
    EXPECT_NEAR(guia.X2, 0.5, 1e-9);  // the end of "x"
    EXPECT_NEAR(guia.Y2, 0, 1e-9);
    EXPECT_EQ(cad.Rotulos_Lineas().size(), 2u);  // leader and underline
    EXPECT_EQ(cad.Rotulos_Solidos().size(), 1u);
    prepara({texto("21", 0, 0, 0, 0, 0, 0)});
    EXPECT_EQ(cad.Rotulos_Lineas().size(), 2u);

    T_Texto apagada = texto("6", 10, 0, 20, 0, 0, 5);
    apagada.CAP = 3;  // a layer that is off
    EXPECT_EQ(prepara({apagada}).Text, "x");
    T_Texto curvas = texto("6", 10, 0, 20, 0, 0, 5);
    curvas.JustV = 1;
    EXPECT_EQ(prepara({curvas}, 0).Text, "x");
    EXPECT_TRUE(cad.Rotulos_Lineas().empty());
    EXPECT_EQ(prepara({curvas}, 1).Text, "10.00");
    T_Texto alta = texto("", 0, 0, 0, 0, 0, 0);
    alta.CAP = 9;
    EXPECT_EQ(prepara({alta}).CAP, 3);
    prepara({});
    EXPECT_TRUE(cad.Rotulos_Lineas().empty());
    EXPECT_TRUE(cad.Rotulos_Solidos().empty());
}

// A text of three lines: one text per line from the last up, in a frame
// 1.3 heights per line plus half a height high.
TEST_F(Rotulos, UnTextoDeVariasLineasSeParteEnUnMarco) {
    T_Texto t = texto("", 0, 0, 0, 0, 0, 0);
    t.Text = "A#B#C";
    prepara({t});
    const auto& tx = cad.Dibujo_Trabajo().TeX;
    ASSERT_EQ(tx.NoTex, 4);
    EXPECT_EQ(tx.TeX[1].Text, "");
    const char* filas[] = {"C", "B", "A"};
    const double y[] = {0.5, 1.8, 3.1};
    for (int r = 0; r < 3; ++r) {
        EXPECT_EQ(tx.TeX[z(2 + r)].Text, filas[r]);
        EXPECT_NEAR(tx.TeX[z(2 + r)].X1, 0, 1e-9);
        EXPECT_NEAR(tx.TeX[z(2 + r)].Y1, y[r], 1e-9);
    }
    cerca(lineas(), {{0, 0, 2, 0}, {0, 0, 0, 4.4}, {2, 0, 2, 4.4}, {0, 4.4, 2, 4.4}}, "frame");
}

// Through the writer into the CAD: the dimension's value at its label
// point, its lines and filled arrowheads, read back clean by ezdxf.
TEST_F(Rotulos, LaCotaLlegaAlCadConSusFlechasRellenas) {
    u_Velmora2 s = dibujos();
    auto& tx = s.D[1].TeX;
    tx.NoTex = 1;
    tx.TeX.ReDim(1);
    tx.TeX[1] = texto("6", 10, 0, 20, 0, 0, 5);
    s.D[1].Pr.Tri.DibujarCurvado = 1;
    cad.Mete(s, {});
    Opciones_Acad o;
    o.chkPtos = o.chkTria = o.chkCurv = o.chkPoli = o.chkBloq = false;
    o.txtPrefijo.clear();
    cad.Peticiones(o);
    const auto textos = de(Tipo::Text);
    ASSERT_EQ(textos.size(), 1u);
    EXPECT_EQ(textos[0]->TextString(), "10.00");
    EXPECT_NEAR(textos[0]->InsertionPoint()[0], 13.75, 1e-9);
    EXPECT_EQ(de(Tipo::Hatch).size(), 2u);
    vlm::test::TempDir d;
    const std::string ruta = (d.path() / "cota.dxf").string();
    Guarda_Documento_Dxf(cad.Documento(), ruta);
    const auto l = vlm::test::lee_dxf(VLM_LECTOR_DXF, ruta);
    ASSERT_EQ(l.errores, 0) << l.salida;
    EXPECT_EQ(l.de("HATCH").size(), 2u);
    EXPECT_EQ(l.de("TEXT").size(), 1u);
}

// Text styles take the font file the program folder's font list gives their
// name (a name not in the list its own name) when the fonts folder holds it,
// found whatever its case; a file it does not hold leaves the CAD's own
// font. A faulty list is told, with the pairs before the fault kept; a fonts
// folder that is not there is told, and no style finds its file. The DXF
// written passes ezdxf's audit.
TEST_F(Rotulos, LosEstilosTomanElFicheroDeLaListaQueEstaEnLaCarpetaDeFuentes) {
    struct Caso {
        const char* estilo;
        const char* fichero;      // with the fonts folder
        const char* sin_carpeta;  // with a faulty list and no fonts folder
    };
    const std::vector<Caso> casos = {
        {"Romana", "ROMANS.TTF", ""},  // blanks of the list's file dropped
        {"LEROY", "Arial.TTF", ""},    // becomes Arial, its file found whatever its case
        {"Gotica", "Gotica.ttf", ""},  // not in the list: its own name
        {"Perdida", "", ""},           // listed, but its file is not installed
    };
    struct Vuelta {
        const char* que;
        const char* lista;
        bool carpeta;
        std::vector<std::string> avisos;
    };
    const std::vector<Vuelta> vueltas = {
        {"lista sana", "\"Arial  \",ARIAL\r\n\"Romana  \",  ROMANS \r\n\"Perdida  \",PERDIDA\r\n", true, {}},
        // The third name is one character: the list stops there, Arial and Romana stay.
        {"lista rota", "\"Arial  \",ARIAL\r\n\"Romana  \",  ROMANS \r\n\"P\",PERDIDA\r\n", false,
         {"Lee:@  Error nº  5 Llamada a procedimiento o argumento no válido ",
          "Dir_Win - Error    nº 76No se ha encontrado la ruta de acceso "}},
    };
    fuentes_instaladas({"ROMANS.TTF", "Arial.TTF", "Gotica.ttf"});
    for (const Vuelta& v : vueltas) {
        c_ZCad26x64::Cierra_Sesion();
        bool sigue = false;
        cad.IniciaAutocad(sigue, "DXF");
        vlm::test::TempDir carpeta;
        const std::string lista = (carpeta.path() / "fuentesok.txt").string();
        std::ofstream(lista, std::ios::binary) << v.lista;
        vlm::set_carpeta_programa(carpeta.path().string());
        if (!v.carpeta)
            R_Grabar_un_dato_en_Win("Velmora", "Fuentes", "carpeta", std::string_view((carpeta.path() / "no").string()));
        std::vector<std::string> avisos;
        cad.Ventana.Aviso = [&](const std::string& t, const std::string&, bool error) {
            EXPECT_TRUE(error) << t;
            avisos.push_back(t);
        };
        u_Velmora2 s = dibujos();
        auto& tx = s.D[1].TeX;
        tx.NoTex = static_cast<std::int32_t>(casos.size());
        tx.TeX.ReDim(tx.NoTex);
        for (std::size_t k = 0; k < casos.size(); ++k) {
            tx.TeX[k + 1] = texto("1", 10.0 * k, 0, 0, 0, 0, 0);
            tx.TeX[k + 1].estilo = casos[k].estilo;
        }
        cad.Mete(s, {});
        Opciones_Acad o;
        o.chkPtos = o.chkTria = o.chkCurv = o.chkPoli = o.chkBloq = false;
        o.txtPrefijo.clear();
        cad.Peticiones(o);
        vlm::set_carpeta_programa("");
        std::vector<std::string> esperados;
        for (std::string a : v.avisos) {
            if (const auto k = a.find('@'); k != std::string::npos) a.replace(k, 1, lista);
            esperados.push_back(a + c_ZCad26x64::Aviso_Bits());
        }
        EXPECT_EQ(avisos, esperados) << v.que;
        vlm::test::TempDir d;
        const std::string ruta = (d.path() / "estilos.dxf").string();
        Guarda_Documento_Dxf(cad.Documento(), ruta);
        const std::string salida = vlm::test::salida_de_programa(
            {"/usr/bin/python3", "-c",
             "import ezdxf,sys; d=ezdxf.readfile(sys.argv[1]); "
             "print('errores', len(d.audit().errors)); "
             "[print(t.dxf.name + '|' + t.dxf.font) for t in d.styles]",
             ruta});
        EXPECT_NE(salida.find("errores 0\n"), std::string::npos) << salida;
        for (const Caso& c : casos) {
            const std::string nombre = std::string(c.estilo) == "LEROY" ? "Arial" : c.estilo;
            const std::string fichero = v.carpeta ? c.fichero : c.sin_carpeta;
            EXPECT_EQ(cad.Documento().TextStyles().Item(nombre).fontFile, fichero) << v.que << " " << c.estilo;
            if (!fichero.empty()) {
                EXPECT_NE(salida.find(nombre + "|" + fichero + "\n"), std::string::npos) << c.estilo << "\n" << salida;
            }
        }
    }
}

// The connection is the thread's: a later bridge finds it live and keeps
// working on the document taken when it was made, though the CAD shows
// another one since; once the session ends nothing answers.
TEST_F(Puente, UnaConexionVivaSigueEnElDocumentoTomadoAlHacerla) {
    Document* primero = &cad.Documento();
    EXPECT_TRUE(c_ZCad26x64::Mira());
    Application* app = c_ZCad26x64::Cad_Aplicacion();
    ASSERT_NE(app, nullptr);
    app->ActiveDocument(app->AddDocument("Otro.dxf"));
    c_ZCad26x64 otro;
    bool sigue = false;
    otro.IniciaAutocad(sigue, "DXF");
    ASSERT_TRUE(sigue);
    EXPECT_EQ(&otro.Documento(), primero);
    EXPECT_EQ(otro.Nombre_Cad(), "Velmora DXF");
    c_ZCad26x64::Cierra_Sesion();
    EXPECT_FALSE(c_ZCad26x64::Mira());
}

// Red in the low byte; the divisions truncate toward zero, so -1 gives red alone.
TEST(Puente_Colores, LongToRGBPartePorBytes) {
    struct Caso {
        std::int32_t color;
        std::int16_t r, g, b;
    };
    const Caso casos[] = {{0x0000FF, 255, 0, 0},  {0x00FF00, 0, 255, 0},      {0xFF0000, 0, 0, 255},
                          {0x123456, 0x56, 0x34, 0x12}, {0x7FFFFFFF, 255, 255, 255}, {-1, 255, 0, 0}};
    c_ZCad26x64 cad;
    for (const Caso& c : casos) {
        cad.LongToRGB(c.color);
        EXPECT_EQ(std::vector<std::int16_t>({cad.Rojo(), cad.Verde(), cad.Azul()}),
                  std::vector<std::int16_t>({c.r, c.g, c.b}))
            << c.color;
    }
}

// The points alone and the entities alone reach the working drawing and are
// written as a whole drawing would be.
TEST_F(Puente, PuntosYEntidadesSueltosLlenanElDibujoDeTrabajo) {
    const u_Velmora1 d = dibujos().D[1];
    const auto& p = d.Pt;
    cad.Mete_Pun(p.nPtos, p.X, p.Y, p.z, p.Codigo, p.Nmb, p.Inform, p.CapaP);
    cad.Mete_Entidades(d.Cn.NoPoli, d.Cn.Cn, d.Cv, d.Cp.nocap, d.Cp.Capas, d.Tr.NoTri, d.Tr.V1, d.Tr.V2, d.Tr.V3, 5);
    const u_Velmora1& w = cad.Dibujo_Trabajo();
    EXPECT_EQ(w.Pt, d.Pt);
    EXPECT_EQ(w.Cn, d.Cn);
    EXPECT_EQ(w.Cv, d.Cv);
    EXPECT_EQ(w.Cp.nocap, d.Cp.nocap);
    EXPECT_EQ(w.Cp.Capas, d.Cp.Capas);
    EXPECT_EQ(w.Tr.NoTri, 0);
    EXPECT_EQ(w.Tr.V3, d.Tr.V3);
    EXPECT_EQ(w.Tr.TriCol, 5);
}

// The older driver counts no texts: a drawing of texts alone is nothing to
// it, while the driver of today shows its window.
TEST_F(Puente, SoloTextosNoEsNadaParaElDriverAntiguo) {
    u_Velmora2 s;
    s.N = 1, s.a = 1;
    s.D.ReDim(1);
    s.D[1].Tr.NoTri = -1;
    s.D[1].TeX.NoTex = 1;
    s.D[1].TeX.TeX.ReDim(1);
    s.D[1].TeX.TeX[1].Text = "Rótulo";
    cad.Mete(s, {});
    for (const bool antiguo : {true, false}) {
        std::string visto;
        bool mostrada = false;
        cad.Ventana.Aviso = [&](const std::string& t, const std::string&, bool) { visto = t; };
        cad.Ventana.Muestra = [&](Opciones_Acad&, const std::string&, const Ventana_Acad::Genera&) { mostrada = true; };
        std::int32_t f[9] = {1, 1, 1, 1, 1, 1, 1, 1, 1};
        if (antiguo) cad.A_Show_Seleccion_datos(f[0], f[1], f[2], f[3], f[4], f[5], f[6], f[7], f[8]);
        else cad.A_Show_Seleccion_datos1();
        EXPECT_EQ(visto, antiguo ? "No hay nada activado en el dibujo" : "") << antiguo;
        EXPECT_EQ(mostrada, !antiguo);
    }
}

// The older point texts: the name ends left of the point, the number on it,
// the code above and the height below, whatever the position preferences.
TEST_F(Puente, LosTextosAntiguosVanAlrededorDelPunto) {
    R_Grabar_un_dato_en_Win("Velmora", "Preferencias", "Pos atributo cota", std::string_view("1"));
    cad.Mete(dibujos(), {});
    Opciones_Acad o;
    o.chkNo = true, o.ChkNu = true, o.chkCod = true, o.ChkZ = true;
    o.ChkAtri = false;
    o.TextZ = "2";
    o.chkTria = o.chkCurv = o.chkPoli = o.chkText = o.chkBloq = false;
    o.txtPrefijo.clear();
    cad.Peticiones(o);  // the writers read the window's options
    const std::size_t antes = de(Tipo::Text).size();
    std::string estado;
    cad.Ventana.Progreso_Inicia = [&](const std::string& t, double) { estado = t; };
    cad.Autocad_Genera_Textos0(1);
    EXPECT_EQ(estado, "Generando 18 textos de puntos :");
    std::map<std::string, Punto> en;
    const auto textos = de(Tipo::Text);
    for (std::size_t k = antes; k < textos.size(); ++k)
        if (textos[k]->InsertionPoint()[0] < 101) en.emplace(textos[k]->TextString(), textos[k]->InsertionPoint());
    // Point 1: P12, code R, at (100, 200, 10).
    EXPECT_EQ(en[" P12"], (Punto{96, 200, 10}));
    EXPECT_EQ(en[" 1"], (Punto{100, 200, 10}));
    EXPECT_EQ(en[" R"], (Punto{100, 201.4, 10}));
    EXPECT_EQ(en[" 10.00"], (Punto{100, 198.6, 10}));
}

// One polyline of the working drawing as a 3D polyline of model space, on
// its layer with blanks made "_"; a number that names none adds nothing.
TEST_F(Puente, UnaPolilineaVaSolaAlCadEnSuCapa) {
    cad.Mete_dibujo(dibujos().D[1]);
    EXPECT_EQ(cad.Aviso_Bits(), " \r\nCambia la versión de AutoCad seleccionada a 32 bit o a 64 bit");
    std::vector<std::string> avisos;
    cad.Ventana.Aviso = [&](const std::string& t, const std::string& titulo, bool error) {
        avisos.push_back((error ? "E " : "I ") + titulo + " " + t);
    };
    EXPECT_TRUE(cad.Pega_Polilinea(1));
    EXPECT_FALSE(cad.Pega_Polilinea(9));
    EXPECT_EQ(avisos, (std::vector<std::string>{"I Autocad: Polilinea copiada",
                                                "E Velmora Autocad Pega_Polilinea - Error    nº  2:No existe la polilínea 9"}));
    const auto pols = de(Tipo::Polyline3D);
    ASSERT_EQ(pols.size(), 1u);
    EXPECT_EQ(pols[0]->Coordinates(), (std::vector<double>{100, 200, 10, 110, 200, 11, 110, 210, 12}));
    EXPECT_EQ(pols[0]->Layer(), "Curvas_de_nivel");
    EXPECT_EQ(cad.Dibujo_Trabajo().Cp.Capas[2].Nombre, "Curvas_de_nivel");
    EXPECT_EQ(cad.Documento().Layers().Item("Curvas_de_nivel").Color, 1);  // red
}
