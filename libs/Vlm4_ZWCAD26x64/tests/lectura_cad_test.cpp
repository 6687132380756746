// Reading a CAD's drawing back into drawing records: the builders' points
// and polylines, a drawing made by ezdxf read whole (blocks with their
// attributes, the plan drawing), the counts of the statistics report, the
// picked entity.
#include "libs/Vlm4_ZWCAD26x64/lectura_cad.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "libs/Vlm4_Sis/servicio_guionado.h"
#include "libs/Vlm4_ZWCAD26x64/ayudas_cad.h"
#include "libs/Vlm4_ZWCAD26x64/lee_documento_dxf.h"
#include "vlm_test/programa.h"
#include "vlm_test/support.h"

namespace {

using namespace vlm::cad;

std::size_t ix(std::int32_t i) { return static_cast<std::size_t>(i); }

struct Lectura : ::testing::Test {
    vlm::test::FreshProfile perfil;
    vlm::test::TempDir dir;
    vlm::Servicio_Guionado guion;
    vlm::Servicio_Guionado::Instala inst{guion};
    Lector_Cad L;
    Anfitrion_Cad host;
    std::unique_ptr<Document> doc;

    void SetUp() override {
        const std::string ruta = (dir.path() / "lectura.dxf").string();
        const std::string salida = vlm::test::salida_de_programa({"/usr/bin/python3", VLM_DIBUJO_LECTURA, ruta});
        ASSERT_TRUE(salida.empty()) << salida;
        doc = Lee_Documento_Dxf(ruta);
        L.Documentos = {doc.get()};
        L.Dibujo_Trabajo_Vacia();
        L.Capa_Agrega("0", true, 0, 0);
    }
    std::vector<double> p(std::int32_t i) const {
        const auto& P = L.Dibujo_Trabajo.Pt;
        return {P.X[ix(i)], P.Y[ix(i)], P.z[ix(i)]};
    }
    static std::int32_t capa(const u_Velmora1& d, const std::string& n) {
        for (std::int32_t i = 1; i <= d.Cp.nocap; ++i)
            if (d.Cp.Capas[ix(i)].Nombre == n) return i;
        return -1;
    }
};

void cerca(const std::vector<double>& v, const std::vector<double>& e, const std::string& que) {
    ASSERT_EQ(v.size(), e.size()) << que;
    for (std::size_t i = 0; i < v.size(); ++i) EXPECT_NEAR(v[i], e[i], 1e-6) << que << " [" << i << "]";
}

TEST_F(Lectura, LosConstructoresDanSusPuntosYTiposDePolilinea) {
    std::int32_t c = 1;
    // Arc: start, the middle point on the circle at height 10, end.
    L.Crea_Arco_de({0, 0, 0}, {10, 0, 0}, {0, 10, 0}, 10, c);
    const auto& C = L.Dibujo_Trabajo.Cn;
    ASSERT_EQ(C.NoPoli, 1);
    EXPECT_EQ(C.Cn[1].Ver[0], 3);
    cerca(p(C.Cn[1].Ver[2]), {7.0710678, 7.0710678, 10}, "arco");
    L.Crea_Arco_de({0, 0, 0}, {8, 6, 0}, {8, -6, 0}, 10, c);
    cerca(p(C.Cn[2].Ver[2]), {10, 0, 10}, "arco al este");
    // Circle: centre and the point due north.
    L.Crea_Circulo_de({100, 200, 5}, 2.5, c);
    EXPECT_EQ(C.Cn[3].Ver[0], 2);
    cerca(p(C.Cn[3].Ver[1]), {100, 200, 0}, "centro");
    cerca(p(C.Cn[3].Ver[2]), {100, 202.5, 0}, "norte");
    // A closed polyline repeats its first vertex; an old-style one takes its elevation.
    L.Crea_poli_2D_de({0, 0, 1, 0, 1, 1, 0, 1}, 3, c, true);
    ASSERT_EQ(C.Cn[4].nVer, 5);
    EXPECT_EQ(C.Cn[4].Ver[5], C.Cn[4].Ver[1]);
    L.Crea_poli_3D_de({0, 0, 0, 5, 5, 0}, 12.5, c, false);
    EXPECT_EQ(C.Cn[5].nVer, 2);
    EXPECT_DOUBLE_EQ(p(C.Cn[5].Ver[2])[2], 12.5);
    // A face whose fourth corner is its third: one triangle and a 4-vertex outline.
    std::int32_t a = 0, b = 0, cc = 0, d = 0;
    L.Punto_crea3D({0, 0, 0, 1, 0, 0, 1, 1, 0, 1, 1, 0}, c, a, b, cc, d);
    EXPECT_EQ(d, 0);
    L.Cara3D_crea(a, b, cc, d, c);
    EXPECT_EQ(L.Dibujo_Trabajo.Tr.NoTri, 0);
    EXPECT_EQ(C.Cn[6].nVer, 4);
    EXPECT_EQ(C.Cn[6].Ver[0], -71);
    // A line of equal ends makes nothing; a point on layer 0 goes to layer 1.
    const std::int32_t polis = C.NoPoli;
    L.crea_Pol_Linea(a, a, c, 1);
    EXPECT_EQ(C.NoPoli, polis);
    std::int32_t cero = 0;
    L.Punto_Mira(1, 2, 3, cero);
    EXPECT_EQ(cero, 1);
}

TEST_F(Lectura, CodigosDeBloqueTextosYCotasDeTextos) {
    constexpr double pi = std::numbers::pi;
    EXPECT_EQ(Lector_Cad::Codigo_Bloque("PT", 1, 0), "**PT");
    EXPECT_EQ(Lector_Cad::Codigo_Bloque("PT", 0.5, 0), "**PT/0.5");  // "." whatever the locale
    EXPECT_EQ(Lector_Cad::Codigo_Bloque("PT", -1, 0), "**PT");
    EXPECT_EQ(Lector_Cad::Codigo_Bloque("PT", 1, pi / 2), "**PT/1/300.0000");
    EXPECT_EQ(Lector_Cad::Codigo_Bloque("PT", 2, pi / 2), "**PT/2/300.0000");
    EXPECT_EQ(Lector_Cad::Azimut_dXdY(0, 0), 999);

    const struct {
        std::string entra, queda;
    } textos[] = {{"\\A1;\\lNota", "Nota"}, {"Sin códigos", "Sin códigos"}, {"\\fArial|b0;\\o\\lRaya", "Raya"},
                  {"\\lfin\\o\\l", "fin\\o\\l"}};
    std::int32_t n = 0;
    for (const auto& t : textos) {
        std::string s = t.entra;
        L.Crea_Texto_de(s, {1, 2, 0}, pi / 6, 1, 2, "Txt");
        EXPECT_EQ(L.Dibujo_Trabajo.TeX.TeX[ix(++n)].Text, t.queda) << t.entra;
    }
    EXPECT_NEAR(L.Dibujo_Trabajo.TeX.TeX[1].Angl, 366.66666, 1e-4);
    std::string vacio;
    L.Crea_Texto_de(vacio, {0, 0, 0}, 0, 1, 1, "");
    EXPECT_EQ(L.Dibujo_Trabajo.TeX.NoTex, n);

    // Heights from a number text more than 1 and less than 1.08 away.
    L.Dibujo_Trabajo_Vacia();
    std::int32_t c = 1;
    for (double x : {1.05, 1.0, 1.08}) L.Punto_Agrega(x, 0, 0, c, "");
    std::string cota = "12,5";
    L.Crea_Texto_de(cota, {0, 0, 0}, 0, 1, 1, "");
    L.Cota_Puntos_de_Textos();
    EXPECT_DOUBLE_EQ(L.Dibujo_Trabajo.Pt.z[1], 12.5);
    EXPECT_DOUBLE_EQ(L.Dibujo_Trabajo.Pt.z[2], 0);
    EXPECT_DOUBLE_EQ(L.Dibujo_Trabajo.Pt.z[3], 0);
}

TEST(AyudasCad, LosNumerosSeEscribenYLeenConPunto) {
    const struct {
        double v;
        std::int16_t d, w;
        std::string texto;
    } casos[] = {{1234.5678, 2, 6, "  1234.57"},
                 {1234.5678, 0, 0, "1235"},
                 {1234.5678, 20, 6, "       1234.567800000000000"},
                 {-3.26, 1, 4, "  -3.3"}};
    for (const auto& c : casos) EXPECT_EQ(Cad_Num_Texto(c.v, c.d, c.w), c.texto) << c.v << " " << c.d;
    EXPECT_EQ(Cad_Num_Texto(std::string("12,5"), 1, 0), "12.5");
    EXPECT_EQ(Cad_Num_Texto(1, 32766, 0), "");
    EXPECT_DOUBLE_EQ(Cad_Val("  7,25 m"), 7.25);
    EXPECT_DOUBLE_EQ(Cad_Val("sin cifras"), 0);
    EXPECT_DOUBLE_EQ(Cad_Val("1.234,5"), 1.234);
}

TEST_F(Lectura, ElErrorSeMuestraYSeAnota) {
    Cad_Error_Anota("Fallo", "16", "Lugar", false);
    ASSERT_EQ(guion.cajas.llamadas.size(), 1u);
    EXPECT_EQ(guion.cajas.llamadas[0].title, "Lugar");
    EXPECT_EQ(Cad_Lee_Valor("Velmora", "Errores", "Numero", "0"), "1");
    EXPECT_EQ(Cad_Lee_Valor("Velmora", "Errores", "Lugar 1", ""), "Fallo");
    EXPECT_EQ(Cad_Lee_Valor("Velmora", "Errores", "Error 1", ""), "Lugar");
}

TEST_F(Lectura, LasCuentasSeParten) {
    const struct {
        std::int64_t b, t;
        std::string texto;
    } casos[] = {{0, 0, "        -"},
                 {0, 12, "       12"},
                 {3, 10, "        7   en Bloques =         3"},
                 {5, 5, "        0   en Bloques =         5"}};
    for (const auto& c : casos) EXPECT_EQ(Lector_Cad::Cuenta_Texto(c.b, c.t), c.texto) << c.b << " " << c.t;
    EXPECT_EQ(Lector_Cad::Nombre_Corto("Plano1.dwg", false), "Plano...Dwg");
    EXPECT_EQ(Lector_Cad::Nombre_Corto("Plano1.dwg", true), "Plano1...Dwg");
    EXPECT_EQ(Lector_Cad::Nombre_Corto("A.dwg", false), "A.dwg");
}

TEST_F(Lectura, ElDocumentoDaSusBloquesYSuPlanta) {
    bool salir = false;
    const u_Velmora2 s = L.Lee_Document(host, salir);
    ASSERT_FALSE(salir);
    // The copy window came first, with the blocks and the statistics.
    ASSERT_EQ(guion.prop_pedidas.size(), 1u);
    EXPECT_EQ(guion.prop_pedidas[0].titulo, "Copiar - lectura.dxf:");
    ASSERT_EQ(s.N, 4);
    const char* bloques[] = {"PT", "ARBOL", "GRUPO"};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(s.D[ix(i + 1)].CLASE, "BLOQUE");
        EXPECT_EQ(s.D[ix(i + 1)].Nombre, bloques[i]);
    }
    // The block's base point in element 0; a line and a text inside it.
    const u_Velmora1& arbol = s.D[2];
    EXPECT_EQ(arbol.Pt.Nmb[0], "Bloque");
    EXPECT_DOUBLE_EQ(arbol.Pt.X[0], 10);
    EXPECT_DOUBLE_EQ(arbol.Pt.Y[0], 20);
    EXPECT_EQ(arbol.Pt.nPtos, 2);
    EXPECT_EQ(arbol.Cn.NoPoli, 1);
    EXPECT_EQ(arbol.TeX.NoTex, 1);
    EXPECT_EQ(arbol.Pr.Pun.DibujaPtos, 0);
    EXPECT_EQ(arbol.Pr.Pols.DibujaPol, 1);
    EXPECT_EQ(arbol.Pr.Pun.posNum, 1);
    // A block inside a block: its point and its attributes on its own layer.
    const u_Velmora1& grupo = s.D[3];
    ASSERT_EQ(grupo.Pt.nPtos, 1);
    EXPECT_EQ(grupo.Pt.Codigo[1], "**PT");
    ASSERT_EQ(grupo.TeX.NoTex, 2);
    EXPECT_EQ(grupo.TeX.TeX[1].Text, "90");
    EXPECT_EQ(grupo.TeX.TeX[2].Text, "12,5");
    EXPECT_EQ(grupo.TeX.TeX[1].CAP, capa(grupo, "EJE"));
    EXPECT_EQ(grupo.TeX.TeX[2].CAP, capa(grupo, "EJE"));

    const u_Velmora1& d = s.D[4];
    EXPECT_EQ(d.CLASE, "PLANTA");
    EXPECT_EQ(d.Nombre, "lectura.dxf");
    EXPECT_EQ(d.OT, "1" + std::string(29, ' '));
    // The window's default leaves out what lies on a layer switched off.
    EXPECT_EQ(L.Copiar_Desactivadas, "0");
    EXPECT_EQ(d.Pt.nPtos, 27);
    EXPECT_EQ(d.Cn.NoPoli, 8);
    EXPECT_EQ(d.TeX.NoTex, 6);
    EXPECT_EQ(d.Tr.NoTri, 0);
    EXPECT_EQ(d.Tr.V1.size(), 1u);
    ASSERT_EQ(d.Cp.Capas.UBound(), d.Cp.nocap);
    EXPECT_GT(capa(d, "ELIPSES"), 0);
    // The surveyed points: the block code and the attribute values as texts.
    EXPECT_EQ(d.Pt.Codigo[1], "**PT");
    EXPECT_DOUBLE_EQ(d.Pt.z[1], 101.25);
    EXPECT_EQ(d.Pt.CapaP[1], capa(d, "PUNTOS"));
    EXPECT_EQ(d.TeX.TeX[1].Text, "1");
    EXPECT_EQ(d.TeX.TeX[2].Text, "101.25");
    EXPECT_EQ(d.Pt.Codigo[3], "**ARBOL/2/300.0000");
    // The closed polyline of 4 vertices at its elevation.
    const udt_Conexion& lw = d.Cn.Cn[1];
    EXPECT_EQ(lw.nVer, 5);
    EXPECT_EQ(lw.Capa, capa(d, "EJE"));
    EXPECT_DOUBLE_EQ(d.Pt.z[ix(lw.Ver[1])], 7);
    EXPECT_DOUBLE_EQ(d.Pt.z[ix(d.Cn.Cn[2].Ver[2])], 12.5);
    EXPECT_EQ(d.Cn.Cn[4].Ver[0], 3);
    EXPECT_EQ(d.Cn.Cn[5].Ver[0], 2);
    EXPECT_EQ(d.Cn.Cn[8].Ver[0], -71);
    EXPECT_EQ(d.Cn.Cn[8].nVer, 5);
    EXPECT_EQ(d.TeX.TeX[6].Text, "Nota");
    // The view from the drawing's limits.
    EXPECT_DOUBLE_EQ(d.Pr.Zm.MaxX, 200);
    EXPECT_DOUBLE_EQ(d.Pr.Zm.LonX, 220);
}

// A reading starts from nothing: contours and display settings of the
// drawing the link held before do not come back with the next one.
TEST_F(Lectura, LaCopiaNoArrastraLasCurvasDelDibujoAnterior) {
    u_Velmora1 antes;
    antes.Cv.NoCurvas = 3;
    antes.Cv.Cv.ReDim(3);
    antes.Pr.Tri.DibujarCurvado = 1;
    L.Mete_dibujo(antes);
    bool salir = false;
    const u_Velmora2 s = L.Copia__Todo(host, false, salir);
    ASSERT_EQ(s.N, 1);
    EXPECT_EQ(s.D[1].Cv.NoCurvas, 0);
    EXPECT_EQ(s.D[1].Pr.Tri.DibujarCurvado, 0);
}

// Entities that cannot be read are told once for the whole reading.
TEST_F(Lectura, LasEntidadesFallidasSeAvisanUnaVez) {
    std::int32_t c = 1;
    for (int i = 0; i < 3; ++i) L.Crea_poli_2D_de({1, 2}, 0, c, false);
    EXPECT_EQ(L.Dibujo_Trabajo.Cn.NoPoli, 0);
    EXPECT_TRUE(guion.cajas.llamadas.empty());
    L.Errores_Informa();
    ASSERT_EQ(guion.cajas.llamadas.size(), 1u);
    EXPECT_NE(guion.cajas.llamadas[0].prompt.find("Crea_poli_2D de - Error    nº 9: Subscript out of range"), std::string::npos)
        << guion.cajas.llamadas[0].prompt;
    EXPECT_NE(guion.cajas.llamadas[0].prompt.find("(3 entidades no se han podido leer)"), std::string::npos);
    L.Errores_Informa();
    EXPECT_EQ(guion.cajas.llamadas.size(), 1u);
}

TEST_F(Lectura, LaEstadisticaCuentaDentroYFueraDeLosBloques) {
    bool sin_ventana = true;
    L.Analiza__Todo(host, sin_ventana);
    EXPECT_TRUE(guion.prop_pedidas.empty());
    const auto& C = L.Contadores;
    EXPECT_EQ(C.Tot_Inserciones, 5);
    EXPECT_EQ(C.Blq_Inserciones, 1);
    EXPECT_EQ(C.Tot_Puntos, 37);
    EXPECT_EQ(C.Blq_Puntos, 6);
    EXPECT_EQ(C.Tot_Polilineas, 3);
    EXPECT_EQ(C.Tot_Textos, 3);
    EXPECT_EQ(C.Tot_Vertices, 4);
    const auto f = L.Filas_Estadistica(true);
    const auto valor = [&](const std::string& e) {
        for (const auto& r : f)
            if (r.etiqueta == e) return r.valor;
        return std::string("?");
    };
    EXPECT_EQ(valor("Círculos "), "        1   en Bloques =         1");
    EXPECT_EQ(valor("PoliCara3D"), "        1     Vertic.= 4");
    EXPECT_EQ(valor("Insercciones de Blq."), "        5");
    EXPECT_EQ(valor("Textos"), "        2   en Bloques =         1");

    // The analysis's own window: its title and no answer to read.
    bool salir = false;
    L.Analiza__Todo(host, salir);
    ASSERT_EQ(guion.prop_pedidas.size(), 1u);
    EXPECT_EQ(guion.prop_pedidas[0].titulo, "Información del DWG de Velmora DXF:");
    EXPECT_FALSE(salir);
}

TEST_F(Lectura, UnDibujoVacioOUnModoDesconocidoNoDanNada) {
    Document vacio("Plano1.dwg");
    vacio.Blocks().Add({0, 0, 0}, "A").AddPoint({1, 1, 1});
    L.Documentos = {&vacio};
    bool salir = false;
    L.Dibujo_Vacio("DXF", salir);
    EXPECT_TRUE(salir);
    EXPECT_EQ(guion.cajas.llamadas.back().prompt, "El dibujo activo <Plano1.dwg> de DXF está vacio");
    EXPECT_EQ(guion.cajas.llamadas.back().title, "Copiar de DXF");
    // Named blocks do not make up for an empty model space.
    bool sal = false;
    EXPECT_EQ(L.Bloques_Saca(host, sal, false).N, 0);
    EXPECT_TRUE(sal);
    bool sigue = false;
    L.Documentos = {doc.get()};
    EXPECT_EQ(L.Copia_Todo3(host, "todo", sigue).N, 0);
    EXPECT_FALSE(sigue);
}

// The CAD's block collection always holds the model and paper spaces: a
// drawing without blocks of its own still reads, as its plan drawing alone.
TEST_F(Lectura, UnDibujoSinBloquesDaSoloSuPlanta) {
    Document d("sin_bloques.dxf");
    d.ModelSpace().AddLine({0, 0, 0}, {1, 1, 0});
    L.Documentos = {&d};
    bool salir = false;
    const u_Velmora2 s = L.Lee_Document(host, salir);
    EXPECT_FALSE(salir);
    ASSERT_EQ(s.N, 1);
    EXPECT_EQ(s.D[1].CLASE, "PLANTA");
    EXPECT_EQ(s.D[1].Cn.NoPoli, 1);
}

// Every open document in turn: each one's blocks before its plan drawing.
TEST_F(Lectura, LosDocumentosAbiertosSeLeenEnOrden) {
    auto otro = Lee_Documento_Dxf((dir.path() / "lectura.dxf").string());
    L.Documentos = {doc.get(), otro.get()};
    bool salir = false;
    const u_Velmora2 s = L.Lee_Documents(host, salir);
    ASSERT_FALSE(salir);
    ASSERT_EQ(s.N, 8);
    EXPECT_EQ(s.D[4].CLASE, "PLANTA");
    EXPECT_EQ(s.D[5].Nombre, "PT");
    EXPECT_EQ(s.D[8].CLASE, "PLANTA");
    EXPECT_EQ(L.Activo, 1u);
    // The counts of both documents add up.
    EXPECT_EQ(L.Contadores.Tot_Inserciones, 10);
}

TEST_F(Lectura, CancelarLaVentanaDeCopiaNoDevuelveNada) {
    guion.propiedades.push_back({vlm::Cierre::Cancelar, {}, {}, {}});
    bool salir = false;
    const u_Velmora2 s = L.Lee_Document(host, salir);
    EXPECT_TRUE(salir);
    EXPECT_EQ(s.N, 0);
}

TEST_F(Lectura, LaEntidadElegidaSeAñadeAlDibujoRecibido) {
    u_Velmora1 dado;
    dado.CLASE = "PLANTA";
    dado.Nombre = "Obra";
    dado.Cp.nocap = 1;
    dado.Cp.Capas.ReDim(1);
    dado.Cp.Capas[1].Nombre = "TERRENO";
    dado.Pt.nPtos = 1;
    for (auto* a : {&dado.Pt.X, &dado.Pt.Y, &dado.Pt.z}) a->ReDim(1);
    L.Mete_dibujo(dado);
    const Entity* linea = nullptr;
    const Entity* circulo = nullptr;
    for (const auto& e : doc->ModelSpace()) {
        if (e->EntityName() == "AcDbLine") linea = e.get();
        if (e->EntityName() == "AcDbCircle") circulo = e.get();
    }
    L.Elige = [&](const Document&) { return linea; };
    const u_Velmora1 r = L.Copia_Pol(host);
    EXPECT_EQ(r.Nombre, "Obra");
    EXPECT_EQ(r.Pt.nPtos, 3);
    ASSERT_EQ(r.Cn.NoPoli, 1);
    EXPECT_EQ(r.Pr.Pols.DibujaPol, 1);
    EXPECT_EQ(r.Cn.Cn[1].Capa, capa(r, "0"));
    cerca({r.Pt.X[3], r.Pt.Y[3], r.Pt.z[3]}, {6, 6, 2}, "fin de la línea");

    // A circle is not a line: told, and the drawing stays.
    L.Elige = [&](const Document&) { return circulo; };
    const u_Velmora1 c = L.Copia_Pol(host);
    EXPECT_NE(guion.cajas.llamadas.back().prompt.find("AcDbCircle"), std::string::npos);
    EXPECT_EQ(c.Pt.nPtos, 3);
    // Nothing picked: the unexpected-error box and an empty record.
    L.Elige = [](const Document&) { return nullptr; };
    const u_Velmora1 e = L.Copia_Pol(host);
    EXPECT_EQ(guion.cajas.llamadas.back().prompt, "Error inesperado:");
    EXPECT_EQ(e.Pt.nPtos, 0);
}

}  // namespace

// Exploding the blocks: what lands on "PUNTOS" is read, every other layer is
// switched off, the points take the heights written beside them; a drawing
// without "PUNTOS" gives nothing and switches everything off.
TEST_F(Lectura, AlDescomponerLosBloquesSeLeeLaCapaPuntosConSusCotas) {
    for (const bool con_puntos : {true, false}) {
        Document d("zombi.dxf");
        d.Layers().Add("OTRA");
        if (con_puntos) d.Layers().Add("PUNTOS");
        BlockContainer& b = d.Blocks().Add({0, 0, 0}, "P");
        b.AddPoint({0, 0, 0});
        b.AddAttribute(0.5, {1.04, 0, 0}, "", "COTA", "");
        Entity& r = d.ModelSpace().InsertBlock({10, 20, 0}, "P", 1, 1, 1, 0);
        if (con_puntos) r.Layer("PUNTOS");
        r.GetAttributes()[0]->TextString("55,5");
        d.ModelSpace().AddLine({0, 0, 0}, {1, 1, 0}).Layer("OTRA");
        L.Documentos = {&d};
        L.Dibujo_Trabajo.Pt.nPtos = 0;
        const u_Velmora1 r1 = L.Dexompon_Zombie(host, "");
        EXPECT_TRUE(guion.cajas.llamadas.empty());
        for (const auto& c : d.Layers()) EXPECT_EQ(c->LayerOn, c->Name == "PUNTOS") << c->Name;
        // The CAD drawing keeps the explode.
        EXPECT_EQ(d.ModelSpace().Item(0).tipo(), Tipo::Point);
        EXPECT_EQ(d.ModelSpace().Item(1).tipo(), Tipo::Text);
        if (!con_puntos) {
            EXPECT_EQ(r1.Pt.nPtos, 0);
            EXPECT_EQ(r1.TeX.NoTex, 0);
            continue;
        }
        ASSERT_EQ(r1.Pt.nPtos, 1);
        EXPECT_DOUBLE_EQ(r1.Pt.X[1], 10);
        EXPECT_DOUBLE_EQ(r1.Pt.z[1], 55.5);
        EXPECT_EQ(r1.TeX.NoTex, 1);
        EXPECT_EQ(r1.Cn.NoPoli, 0);  // the line on "OTRA" stays out
        EXPECT_EQ(r1.Pr.Pun.DibujaPtos, 1);
        EXPECT_EQ(r1.Pr.Pun.posNum, 1);
    }
}

// The on-screen selection goes into a new selection set named "SS" and a
// number up to 1000, which stays in the document; without a document the
// count is -1 and nothing is told.
TEST_F(Lectura, LaSeleccionQuedaEnUnConjuntoDelDocumento) {
    L.Selecciona = [](const Document& d) {
        return std::vector<const Entity*>{&d.ModelSpace().Item(0), &d.ModelSpace().Item(1)};
    };
    SelectionSet* s = nullptr;
    std::int32_t n = 0;
    L.ListSelectionSets(s, n);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(n, 2);
    ASSERT_EQ(doc->SelectionSets().Count(), 1);
    EXPECT_EQ(&doc->SelectionSets().Item(0), s);
    ASSERT_EQ(s->Name.rfind("SS", 0), 0u);
    const int k = std::stoi(s->Name.substr(2));
    EXPECT_TRUE(k >= 0 && k <= 1000) << s->Name;
    // A name already used is refused, as the CAD does.
    EXPECT_THROW(doc->SelectionSets().Add(s->Name), Error);
    L.Documentos.clear();
    L.ListSelectionSets(s, n);
    EXPECT_EQ(n, -1);
    EXPECT_TRUE(guion.cajas.llamadas.empty());
}

// The older interface's members read nothing and give empty records;
// Atributos reads the first attributed reference and changes nothing.
TEST_F(Lectura, LosMiembrosAntiguosNoCambianNada) {
    const int antes = doc->ModelSpace().Count();
    EXPECT_EQ(L.Copia_Todo2(host, "x", true), u_Velmora1{});
    EXPECT_EQ(L.Copia_Todo1(host, cadTodo), u_Velmora1{});
    EXPECT_EQ(L.Example_Documents(host).N, 0);
    std::int32_t nv = 3, np = 4;
    VArray<double> x, y, zz, x1, y1, z1;
    L.Obten_objetos1(host, nv, x, y, zz);
    L.Obten_objetos(host, nv, x, y, zz, np, x1, y1, z1);
    EXPECT_EQ(nv, 3);
    EXPECT_EQ(np, 4);
    L.Bloques_descompon();
    L.Atributos();
    EXPECT_EQ(doc->ModelSpace().Count(), antes);
    EXPECT_TRUE(guion.cajas.llamadas.empty());
    L.Documentos.clear();
    L.Atributos();
    ASSERT_EQ(guion.cajas.llamadas.size(), 1u);
    EXPECT_EQ(guion.cajas.llamadas[0].prompt.rfind("Atributos  - Error   nº ", 0), 0u) << guion.cajas.llamadas[0].prompt;
}
