// The full redraw of the plan view (which renderers run, in which order),
// the stored contour lines, the points drawing of the selection, and an
// example project drawn offscreen and probed.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <thread>
#include <vector>

#include "app/core/model/almacen.h"
#include "app/core/model/limpieza.h"
#include "app/core/servicios/proceso.h"
#include "app/render/curvado_suavizado.h"
#include "app/render/estado_planta.h"
#include "app/render/geometria_vista.h"
#include "app/render/redibujo_planta.h"
#include "app/render/tests/comun.h"
#include "app/render/vista_planta.h"
#include "platform/gdi/gdi_qt.h"
#include "types/fichero_vel.h"

namespace {

using namespace vlm::render;
namespace gdi = vlm::platform;
namespace fs = std::filesystem;

class Redibujo : public vlm::test_render::Render {
protected:
    std::vector<std::string> orden;
    void SetUp() override {
        Render::SetUp();
        Estado_Planta_Reinicia();
        Paleta_Actual = t_Paleta{};
        Marcas_Limpieza = "00000000";
    }
    void TearDown() override {
        Estado_Planta_Reinicia();
        Paleta_Actual = t_Paleta{};
        Render::TearDown();
    }
    // Every painter hook records its name.
    void graba() {
        auto& sv = vlm::servicio_vista();
        auto pintor = [this](const char* n) {
            return [this, n](gdi::Superficie*, std::int16_t) { orden.push_back(n); };
        };
        sv.Dibuja_Puntos_1 = pintor("puntos");
        sv.Dibujo_Curvado_Color1 = pintor("bandas");
        sv.Dibuja_Curvado_Rapido = pintor("rapido");
        sv.Dibuja_Polilinea1 = pintor("polilineas");
        sv.Dibuja_Triangulos = pintor("triangulos");
        sv.Dibuja_Triangulos_Lineas = pintor("aristas");
        sv.Dibuja_Flechas_Pendiente = pintor("flechas");
        servicios_render().Dibuja_Textos = [this] { orden.push_back("textos"); };
    }
    void dibujo_con_todo() {
        vlm::test_modelo::pon_capas(Dibujo_Actual.Cp, 1);
        Dibujo_Actual.Cp.Capas[1].activa = VTrue;
        vlm::test_modelo::pon_puntos(Dibujo_Actual.Pt, 3);
        vlm::test_modelo::pon_triangulos(Dibujo_Actual.Tr, {{1, 2, 3}});
        Dibujo_Actual.Zm.PasaMaxMin = VTrue;
        auto& D = Dibujo_Actual;
        D.Pun.DibujaPtos = 1;
        D.Pun.posNum = 1;
        D.Pols.DibujaPol = 1;
        D.Tri.DibujarTrianulos = 1;
        D.Tri.DibujarCurvado = 1;
        D.Tri.EstiloCurvas = 1;
        D.Tri.Contorno = 1;
        D.Tri.ContornoCol = 1;
        D.Tri.DibujaCentroT = 1;
    }
    std::string corre(bool NoBorrar = false) {
        orden.clear();
        area.Borra_Trazos();
        Dibuja_Entidades(area, NoBorrar);
        std::string s;
        for (auto& n : orden) s += (s.empty() ? "" : " ") + n;
        return s;
    }
    bool origen_dibujado() const {
        for (const auto& t : area.trazos)
            if (t.orden == "texto" && t.texto == "Y") return true;
        return false;
    }
};

TEST_F(Redibujo, RenderersRunInTheirOrderForEachSwitch) {
    graba();
    dibujo_con_todo();
    auto& T = Dibujo_Actual.Tri;
    EXPECT_EQ(corre(), "puntos bandas rapido polilineas aristas flechas textos");
    EXPECT_TRUE(origen_dibujado());
    EXPECT_EQ(area.Cuenta("cls"), 1);
    T.DibujarCurvado = 0;  // the bands need the contours switch: filled triangles instead
    EXPECT_EQ(corre(), "puntos polilineas triangulos aristas flechas textos");
    T.DibujarCurvado = 1, T.EstiloCurvas = 0;  // bands without lines
    T.ContornoCol = 0, T.DibujaCentroT = 0;
    EXPECT_EQ(corre(), "puntos bandas polilineas textos");
    T.Contorno = 0, T.EstiloCurvas = 1;
    EXPECT_EQ(corre(true), "puntos rapido polilineas triangulos textos");
    EXPECT_EQ(area.Cuenta("cls"), 0);  // drawn over what was there
    const auto& C = Estado_Planta.Cuentas_Vistas;
    EXPECT_EQ(C[0], 3);
    EXPECT_EQ(C[2], 0);
}

TEST_F(Redibujo, EarlyWaysOut) {
    graba();
    dibujo_con_todo();
    // Suspended: nothing at all, not even the exaggeration.
    Estado_Planta.Redibujo_Suspendido = true;
    Dibujo_Actual.Zm.Def_Vert = 0;
    EXPECT_EQ(corre(), "");
    EXPECT_EQ(area.trazos.size(), 0u);
    EXPECT_EQ(Dibujo_Actual.Zm.Def_Vert, 0);
    Estado_Planta.Redibujo_Suspendido = false;
    // Extents not computed: only the origin mark.
    Dibujo_Actual.Zm.PasaMaxMin = VFalse;
    EXPECT_EQ(corre(), "");
    EXPECT_TRUE(origen_dibujado());
    EXPECT_EQ(Dibujo_Actual.Zm.Def_Vert, 1);
    // Texts and no points: past the check, texts drawn.
    Dibujo_Actual.Zm.PasaMaxMin = VTrue;
    Dibujo_Actual.Pt.nPtos = 0;
    Dibujo_Actual.TeX.NoTex = 1;
    EXPECT_EQ(corre(), "puntos bandas rapido polilineas aristas flechas textos");
    // A zero-size area draws nothing and reports nothing.
    gdi::Superficie_Grabadora nada{0, 0};
    Dibuja_Entidades(nada, false);
    EXPECT_EQ(nada.Cuenta("lineas") + nada.Cuenta("texto"), 0);
    // A new empty drawing with no scale: fitted first, then the origin mark only.
    vlm::Estado_Reinicia();
    vlm::servicio_vista().draw = &area;
    graba();
    EXPECT_EQ(corre(), "");
    EXPECT_GT(Dibujo_Actual.Zm.EE, 0);
    EXPECT_TRUE(origen_dibujado());
}

TEST_F(Redibujo, LayerColourOfTheBackgroundIsKept) {
    vlm::test_modelo::pon_capas(Dibujo_Actual.Cp, 2);
    Dibujo_Actual.Cp.Capas[1].Color = 0;
    Dibujo_Actual.Cp.Capas[2].Color = 0xFF;
    area.BackColor = 0;
    EXPECT_EQ(Color_control_por_capa(area), 1);
    EXPECT_EQ(Dibujo_Actual.Cp.Capas[1].Color, 0);  // the drawing keeps its colour
}

TEST_F(Redibujo, InstalledAsTheViewsFullRedraw) {
    Instala_Primitivas();
    dibujo_con_todo();
    auto& sv = vlm::servicio_vista();
    ASSERT_TRUE(sv.Dibuja_Entidades);
    ASSERT_TRUE(sv.Dibujo_Curvado_Color1);
    ASSERT_TRUE(sv.Dibuja_Curvado_Rapido);
    sv.Dibuja_Entidades();
    EXPECT_GT(area.Cuenta("poligono"), 0);  // the bands
    EXPECT_GT(area.Cuenta("lineas"), 0);  // contours, origin
    EXPECT_GT(area.Cuenta("elipse"), 0);  // the points
}

TEST_F(Redibujo, StoredContoursDrawWholeLines) {
    vlm::test_modelo::pon_puntos(Dibujo_Actual.Pt, 3);
    vlm::test_modelo::pon_triangulos(Dibujo_Actual.Tr, {{1, 2, 3}});
    auto& C = Dibujo_Actual.Cv;
    C.NoCurvas = 3;
    C.Cv.ReDim(3);
    auto linea = [](int n, double z, bool maestra) {
        T_Curvado0 l;
        l.nVer = n;
        l.Ver.ReDim(n);
        for (int k = 0; k <= n; ++k) l.Ver.pon(k, {10.0 * k, 5.0 * (k % 2), z});
        l.Maest = maestra ? VTrue : VFalse;
        return l;
    };
    C.Cv[1] = linea(4, 101, true);
    C.Cv[2] = linea(1, 102, false);  // one segment: not drawn, not counted
    C.Cv[3] = linea(2, 103, false);
    auto& T = Dibujo_Actual.Tri;
    T.Contorno = 1;
    Dibuja_Curvado_Suavizado(area);
    std::vector<const gdi::Trazo*> l;
    for (auto& t : area.trazos)
        if (t.orden == "lineas") l.push_back(&t);
    ASSERT_EQ(l.size(), 2u);
    EXPECT_EQ(l[0]->puntos.size(), 5u);  // vertices 0..4, the last segment too
    EXPECT_EQ(l[0]->estilo.pluma.ancho, 2);
    EXPECT_EQ(l[0]->estilo.pluma.color, 0xFFFFFF);
    EXPECT_EQ(l[1]->puntos.size(), 3u);
    EXPECT_EQ(l[1]->estilo.pluma.ancho, 1);
    EXPECT_EQ(Estado_Planta.Curvado_N_Vertices, 6);
    EXPECT_EQ(Estado_Planta.Curvado_N_Lineas, 3);
    // Unset colours are drawn in their defaults and stay unset.
    EXPECT_EQ(T.ColorFinas, 0);
    EXPECT_EQ(T.ColorMaestras, 0);
    // Lines in their own colours when Contorno is below 0.
    T.Contorno = -1;
    area.Borra_Trazos();
    Dibuja_Curvado_Suavizado(area);
    EXPECT_EQ(area.trazos[0].estilo.pluma.color, 0xC0BCC0);
    // By height (Contorno 0) within the model's range 101..103: a line below
    // the range takes the lowest class, not the class as far above it.
    T.Contorno = 0;
    C.Cv[1] = linea(2, 99, false);
    C.Cv[3] = linea(2, 101, false);
    area.Borra_Trazos();
    Dibuja_Curvado_Suavizado(area);
    ASSERT_EQ(area.trazos.size(), 2u);
    EXPECT_EQ(area.trazos[0].estilo.pluma.color, area.trazos[1].estilo.pluma.color);
    EXPECT_EQ(area.trazos[1].estilo.pluma.color, vlm::render::Paleta_Color(0));
    // Without a terrain model nothing is drawn and the counts stay.
    Dibujo_Actual.Tr.NoTri = -1;
    Estado_Planta.Curvado_N_Vertices = 77;
    area.Borra_Trazos();
    Dibuja_Curvado_Suavizado(area);
    EXPECT_EQ(area.trazos.size(), 0u);
    EXPECT_EQ(Estado_Planta.Curvado_N_Vertices, 77);
    // The count alone.
    T.DibujarCurvado = 1;
    Curvado_Numero_Vertices();
    EXPECT_EQ(Estado_Planta.Curvado_N_Vertices, 5);
}

TEST_F(Redibujo, SelectedPointsBlockMarksAndThePdfCopy) {
    vlm::test_modelo::pon_capas(Dibujo_Actual.Cp, 1);
    Dibujo_Actual.Cp.Capas[1].activa = VTrue;
    Dibujo_Actual.Cp.Capas[1].Color = 0x00FF00;
    auto& P = Dibujo_Actual.Pt;
    vlm::test_modelo::pon_puntos(P, 3);
    for (int i = 1; i <= 3; ++i) P.X[i] = 50.0 * i, P.Y[i] = 100;
    P.Codigo[2] = "**Arbol/1/0";
    auto& Pun = Dibujo_Actual.Pun;
    Pun.DibujaPtos = 1, Pun.EstiloColor = 1, Pun.Tamaño = 2, Pun.posNom = 1, Pun.RotNom = 1, Pun.RotNum = 0;
    auto& S = Dibujo_Actual.Sel_Pun;
    S.n = 1;
    S.L.ReDim(1);
    S.L[1] = 3;
    area.BackColor = 0;
    // Kind 3: only the selected point.
    Dibuja_Puntos_1(area, 3, 0);
    ASSERT_EQ(area.Cuenta("elipse"), 1);
    EXPECT_NEAR((area.trazos[0].puntos[0].x + area.trazos[0].puntos[1].x) / 2, 150, 1);
    // Kind 4: the symbol wiped by a square of the background.
    area.Borra_Trazos();
    Dibuja_Puntos_1(area, 4, 0);
    ASSERT_EQ(area.Cuenta("region"), 1);
    EXPECT_EQ(area.Cuenta("elipse"), 0);
    for (auto& t : area.trazos)
        if (t.orden == "region") { EXPECT_EQ(t.estilo.brocha.color, 0); }
    // A selected point with a layer beyond the table: marked, nothing drawn.
    P.CapaP[3] = 5;
    area.Borra_Trazos();
    Dibuja_Puntos_1(area, 3, 0);
    EXPECT_TRUE(vlm::Marca_Puesta(vlm::Marca_Puntos));
    EXPECT_EQ(area.Cuenta("elipse"), 0);
    P.CapaP[3] = 1;
    // Block insertion points are marked red while blocks are shown.
    Dibujo_Actual.Mostrar_Bloques = 1;
    area.Borra_Trazos();
    Dibuja_Puntos_1(area, 0, 0);
    int rojas = 0;
    for (auto& t : area.trazos)
        if (t.orden == "elipse" && (t.estilo.pluma.estilo == gdi::PS_NULL ? t.estilo.brocha.color : t.estilo.pluma.color) == 0x0000FF)
            ++rojas;
    EXPECT_EQ(rojas, 2);  // the mark's circle and the symbol (a dot of the pen's width), red
    // PDF copy: symbols also on the page, labels only there.
    gdi::Superficie_Grabadora papel{4000, 3000};
    hdcSalida = &papel;
    Pdf_Salida.ON = true;
    area.Borra_Trazos();
    Dibuja_Puntos_1(area, 0, 0);
    hdcSalida = nullptr;
    Pdf_Salida.ON = false;
    EXPECT_EQ(papel.Cuenta("elipse"), 3);
    EXPECT_EQ(papel.Cuenta("texto"), 3);
    EXPECT_EQ(area.Cuenta("texto"), 0);
}

TEST_F(Redibujo, BlockInsertionPointsMarkedRed) {
    vlm::test_modelo::pon_capas(Dibujo_Actual.Cp, 2);
    Dibujo_Actual.Cp.Capas[1].activa = VTrue;
    Dibujo_Actual.Cp.Capas[2].activa = VFalse;
    auto& P = Dibujo_Actual.Pt;
    vlm::test_modelo::pon_puntos(P, 3);
    P.Codigo[1] = "**Arbol/1/0";
    P.Codigo[3] = "**Casa";
    P.CapaP[3] = 2;  // hidden layer: not marked
    Dibujo_Actual.Pun.Tamaño = 0;
    Dibuja_Puntos_Asterisco();
    ASSERT_EQ(area.Cuenta("elipse"), 1);
    ASSERT_EQ(area.Cuenta("lineas"), 2);
    for (auto& t : area.trazos) {
        const bool relleno = t.estilo.pluma.estilo == gdi::PS_NULL;  // a small circle is a filled dot
        EXPECT_EQ(relleno ? t.estilo.brocha.color : t.estilo.pluma.color, 0x0000FF) << t.orden;
        if (t.orden != "lineas") continue;
        EXPECT_EQ(t.estilo.pluma.ancho, 2);
        EXPECT_DOUBLE_EQ(std::abs(t.puntos[1].x - t.puntos[0].x + t.puntos[1].y - t.puntos[0].y), 6);
    }
}

// "Plataforma 01.vel" of the examples, drawn whole into a picture and probed.
TEST_F(Redibujo, ExampleProjectRendersOffscreen) {
    const fs::path f =
        (fs::path(VLM_TEST_DATA) / ".." / ".." / ".." / ".." / "resources" / "Ejemplos" / "Plataforma 01.vel").lexically_normal();
    std::ifstream in(f, std::ios::binary);
    ASSERT_TRUE(in) << f;
    std::stringstream ss;
    ss << in.rdbuf();
    const std::string bytes = ss.str();
    Dibujos = vlm::Decodifica_Fichero_Vel(bytes).almacen;
    Dibujos.a = 1;
    ASSERT_TRUE(Velmora_Lee1(false));
    Instala_Primitivas();
    gdi::Superficie_Imagen img{400, 300};
    img.BackColor = 0;
    vlm::servicio_vista().draw = &img;
    auto& D = Dibujo_Actual;
    ASSERT_GT(D.Tr.NoTri, 0) << Dibujos.N << " " << Dibujos.D[1].CLASE << " " << Dibujos.D[1].Entidades().Tr.NoTri
                             << " " << D.Pt.nPtos;
    D.Pun.DibujaPtos = 1;
    D.Tri.DibujarCurvado = 1, D.Tri.EstiloCurvas = 1, D.Tri.Contorno = 2;
    D.Tri.EquidFinas = 1, D.Tri.EquidMaestras = 5;
    D.Zm.EE = 0;
    Dibuja_Entidades(img, false);
    ASSERT_GT(D.Zm.EE, 0);
    // The middle of a triangle shows a band colour of the height palette (or
    // a contour over it); nothing of the drawing lies outside its extents.
    int bandas = 0, probados = 0;
    for (std::int32_t t = 0; t <= D.Tr.NoTri; t += std::max(1, D.Tr.NoTri / 40)) {
        const auto k = static_cast<std::size_t>(t);
        double x = 0, y = 0;
        for (auto v : {D.Tr.V1[k], D.Tr.V2[k], D.Tr.V3[k]})
            x += D.Pt.X[static_cast<std::size_t>(v)] / 3, y += D.Pt.Y[static_cast<std::size_t>(v)] / 3;
        const std::int32_t px = vlm::Pantalla_X(x), py = vlm::Pantalla_Y(y);
        if (px < 0 || py < 0 || px >= 400 || py >= 300) continue;
        ++probados;
        const std::int32_t c = img.GetPixel(px, py);
        const auto& pal = Paleta_Actual.Colores;
        if (std::find(pal.begin(), pal.end(), c) != pal.end() || c == 0xFFFFFF) ++bandas;
    }
    ASSERT_GT(probados, 10);
    EXPECT_GE(bandas, probados * 8 / 10);
    EXPECT_EQ(img.GetPixel(1, 1), 0);  // the margin of the extents stays background
    // Point symbols are drawn under the bands: off, the points show alone.
    D.Tri.DibujarCurvado = 0;
    Dibuja_Entidades(img, false);
    const std::int32_t color_capa = D.Cp.Capas[static_cast<std::size_t>(D.Pt.CapaP[1])].Color;
    const std::int32_t px = vlm::Pantalla_X(D.Pt.X[1]), py = vlm::Pantalla_Y(D.Pt.Y[1]);
    bool visto = false;
    for (int dx = -2; dx <= 2 && !visto; ++dx)
        for (int dy = -2; dy <= 2 && !visto; ++dy) visto = img.GetPixel(px + dx, py + dy) != 0;
    EXPECT_TRUE(visto) << "layer colour " << color_capa;
}

// Every example project that ships, each plan drawn as it opens: the terrain
// model and every polyline, text and point are sound (no damage mark, so no
// repair clears the stored contours), the models carry their contour lines
// in the file and show contours (the survey's, the first plan of each file:
// a platform or a volume drawing a command made has none), and no boundary is
// an arc polyline.
TEST_F(Redibujo, EveryShippedExampleDrawsWithoutDamage) {
    const fs::path ejemplos =
        (fs::path(VLM_TEST_DATA) / ".." / ".." / ".." / ".." / "resources" / "Ejemplos").lexically_normal();
    Instala_Primitivas();
    int planos = 0, con_modelo = 0;
    for (const auto& e : fs::recursive_directory_iterator(ejemplos)) {
        if (e.path().extension() != ".vel") continue;
        SCOPED_TRACE(e.path().filename().string());
        std::ifstream in(e.path(), std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        const u_Velmora2 almacen = vlm::Decodifica_Fichero_Vel(ss.str()).almacen;
        bool primer_plano = true;
        for (std::int32_t i = 1; i <= almacen.N; ++i) {
            if (almacen.D[static_cast<std::size_t>(i)].CLASE != "PLANTA") continue;
            const bool del_levantamiento = std::exchange(primer_plano, false);
            Dibujos = almacen;
            Dibujos.a = i;
            ASSERT_TRUE(Velmora_Lee1(false));
            auto& D = Dibujo_Actual;
            gdi::Superficie_Imagen img{400, 300};
            vlm::servicio_vista().draw = &img;
            Marcas_Limpieza = "00000000";
            D.Zm.EE = 0;
            Dibuja_Entidades(img, false);
            EXPECT_EQ(Marcas_Limpieza, "00000000") << almacen.D[static_cast<std::size_t>(i)].Nombre;
            ++planos;
            for (std::int32_t k = 1; k <= D.Cn.NoPoli; ++k)
                EXPECT_NE(D.Cn.Cn[static_cast<std::size_t>(k)].Ver[0], -1) << almacen.D[static_cast<std::size_t>(i)].Nombre << " polyline " << k;
            if (D.Tr.NoTri < 0) continue;
            ++con_modelo;
            if (del_levantamiento) {
                EXPECT_GT(almacen.D[static_cast<std::size_t>(i)].Cv.NoCurvas, 0) << almacen.D[static_cast<std::size_t>(i)].Nombre;
                EXPECT_EQ(D.Tri.DibujarCurvado, 1) << almacen.D[static_cast<std::size_t>(i)].Nombre;
            }
            // The whole model shown (triangles, edges, bands, contours): still sound.
            D.Tri.DibujarTrianulos = 1, D.Tri.ContornoCol = 1, D.Tri.Contorno = 2, D.Tri.EstiloCurvas = 1;
            Dibuja_Entidades(img, false);
            EXPECT_EQ(Marcas_Limpieza, "00000000") << almacen.D[static_cast<std::size_t>(i)].Nombre;
        }
    }
    EXPECT_GE(planos, 11);
    EXPECT_GE(con_modelo, 9);
}

}  // namespace

// The pacer of a long drawing polls the user's abort request and never asks
// the abort question: a question box would run the program's events in the
// middle of a paint.
TEST_F(Redibujo, ThePacerOnlyPollsTheAbortRequest) {
    int preguntas = 0;
    bool pedido = false;
    auto& p = vlm::servicio_proceso();
    p.Pregunta_Abortar = [&](const std::string&, long, long) { return ++preguntas > 0; };
    p.Aborto_Pedido = [&] { return pedido; };
    vlm::render::Estado_Planta.Dibujo_Abortar = false;
    {
        vlm::render::Ritmo_Dibujo r(area, "Dibujando...", 10, 10);
        std::this_thread::sleep_for(std::chrono::milliseconds(120));
        EXPECT_FALSE(r.Paso(1));
        pedido = true;
        std::this_thread::sleep_for(std::chrono::milliseconds(120));
        EXPECT_TRUE(r.Paso(2));
        EXPECT_TRUE(r.Paso(3));  // stays stopped
    }
    EXPECT_EQ(preguntas, 0);
    EXPECT_TRUE(vlm::render::Estado_Planta.Dibujo_Abortar);
    vlm::render::Estado_Planta.Dibujo_Abortar = false;
    p.Pregunta_Abortar = nullptr;
    p.Aborto_Pedido = nullptr;
}
