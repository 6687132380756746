// The parcel division, the points inside a polyline and the removal of the
// points at height 0 in the installed program: started by command number
// (what the command finder runs), a real click on the picked side, the panel
// answered, to the drawing and its redraw.
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <cmath>
#include <string>
#include <vector>

#include "app/commands/motor/estado_interaccion.h"
#include "app/core/entities/acotar.h"
#include "app/core/entities/capas.h"
#include "app/core/servicios/vista.h"
#include "common/registro.h"
#include "app/shell/tests/programa_comun.h"
#include "app/shell/vista/vista_caja.h"
#include "app/shell/vista/vista_zoom.h"
#include "libs/Vlm4_prop/ventana_filas.h"
#include "vlm_test/modal.h"

namespace {

struct Parcelas_Programa : Programa_Fixture {
    void clic(double X, double Y) { clic_en_vista(*w, X, Y); }
    static void pon(int i, double X, double Y, double Z = 0) {
        auto& p = Dibujo_Actual.Pt;
        const auto s = static_cast<std::size_t>(i);
        p.X[s] = X;
        p.Y[s] = Y;
        p.z[s] = Z;
    }
    // The square 1010..1040 x 2000..2030 (900 m²), points 1 to 4, closed;
    // every other point far away.
    void SetUp() override {
        Programa_Fixture::SetUp();
        if (HasFatalFailure()) return;
        auto& d = Dibujo_Actual;
        ASSERT_GE(d.Pt.nPtos, 9);
        for (int i = 1; i <= d.Pt.nPtos; ++i) pon(i, 900, 1900, 5);
        pon(1, 1010, 2000), pon(2, 1040, 2000), pon(3, 1040, 2030), pon(4, 1010, 2030);
        d.Tr.NoTri = -1;
        d.TeX.NoTex = 0;
        d.Cn.NoPoli = 1;
        d.Cn.Cn.ReDim(1);
        auto& r = d.Cn.Cn[1];
        r.Capa = 1, r.col = 7, r.nVer = 5;
        r.Ver.ReDim(5);
        for (int k = 1; k <= 4; ++k) r.Ver[static_cast<std::size_t>(k)] = k;
        r.Ver[5] = 1;
        d.Pols.DibujaPol = 1;
        d.Cp.Capas[1].activa = VTrue;
        Zoom_Ventana(990, 1980, 1070, 2060);
        pinta();
        vlm::ordenes::interaccion().Snap_Punto = false;
    }
    static std::vector<double> areas_nuevas(int desde) {
        std::vector<double> a;
        for (int p = desde + 1; p <= Dibujo_Actual.Cn.NoPoli; ++p) {
            double per = 0;
            a.push_back(vlm::Superf_Perimetro_Pol(p, per));
        }
        return a;
    }
    // Whether the view shows colour c within 2 pixels of the world point.
    static bool color_cerca(double X, double Y, QRgb c) {
        const QImage img = imagen();
        const int px = vlm::Pantalla_X(X), py = vlm::Pantalla_Y(Y);
        for (int dx = -2; dx <= 2; ++dx)
            for (int dy = -2; dy <= 2; ++dy)
                if (img.valid(px + dx, py + dy) && (img.pixel(px + dx, py + dy) & 0xFFFFFF) == (c & 0xFFFFFF))
                    return true;
        return false;
    }
};

// The number of parts typed into the real panel; three parcels of 300 m²
// cut parallel to the picked west side, their crossing points, layer and
// labels, drawn in the parcel layer's red.
TEST_F(Parcelas_Programa, PartesIgualesTecleadasEnElPanel) {
    const QRgb rojo = qRgb(255, 0, 0);
    EXPECT_FALSE(color_cerca(1020, 2015, rojo));
    const int puntos = Dibujo_Actual.Pt.nPtos;
    orden("5413");
    ASSERT_EQ(vlm::ordenes::interaccion().Orden_Actual, "ParcelacionDiv");
    std::string titulo;
    vlm::Servicio_Dialogos* guionado = vlm::set_servicio_dialogos(nullptr);
    vlm::test::responde<vlm::prop::Ventana_Filas>(
        [&](vlm::prop::Ventana_Filas& f) {
            titulo = f.windowTitle().toStdString();
            f.Text[1]->selectAll();
            QTest::keyClicks(f.Text[1], "3");
            f.cmdAceptar->click();
        },
        [&] { clic(1010, 2012); });
    vlm::set_servicio_dialogos(guionado);
    pinta();
    EXPECT_EQ(titulo, "Parcelación en partes iguales");
    const auto& d = Dibujo_Actual;
    const auto a = areas_nuevas(1);
    ASSERT_EQ(a.size(), 3u);
    for (double v : a) EXPECT_NEAR(v, 300, 1e-4);
    ASSERT_EQ(d.Pt.nPtos, puntos + 4);
    for (int k = 1; k <= 4; ++k) {
        const auto i = static_cast<std::size_t>(puntos + k);
        EXPECT_EQ(d.Pt.Nmb[i], std::to_string(k) + "R");
        EXPECT_EQ(d.Pt.Codigo[i], "INST");
        EXPECT_NEAR(d.Pt.X[i], k <= 2 ? 1020 : 1030, 1e-9);
    }
    EXPECT_EQ(d.Cp.Capas[static_cast<std::size_t>(d.Capa_Actual)].Nombre, "Parcelas");
    ASSERT_EQ(d.TeX.NoTex, 3);
    EXPECT_EQ(d.TeX.TeX[1].Text, "S1 = 300.00 m2");
    EXPECT_EQ(vlm::ordenes::interaccion().Orden_Actual, "");
    EXPECT_TRUE(color_cerca(1020, 2015, rojo));
}

TEST_F(Parcelas_Programa, PorSuperficieDeDerechaAIzquierdaYLosCasosSinParcelas) {
    const auto& d = Dibujo_Actual;
    // 2 parcels of 200 m² from the east, the rest 500 m².
    vlm::Servicio_Guionado::Respuesta_Prop r;
    r.textos[2] = "200";
    r.textos[3] = "2";
    r.elegidos[5] = 2;
    guion.propiedades.push_back(r);
    orden("5414");
    clic(1010, 2012);
    const auto a = areas_nuevas(1);
    ASSERT_EQ(a.size(), 3u);
    EXPECT_NEAR(a[0], 200, 1e-4);
    EXPECT_NEAR(a[1], 200, 1e-4);
    EXPECT_NEAR(a[2], 500, 1e-4);
    const auto& p = d.Pt;
    EXPECT_NEAR(p.X[static_cast<std::size_t>(p.nPtos)], 1040 - 400.0 / 30, 1e-9);

    // The panel cancelled: nothing changes.
    const int pols = d.Cn.NoPoli, capa = d.Capa_Actual;
    r = {};
    r.cierre = vlm::Cierre::Cancelar;
    guion.propiedades.push_back(r);
    orden("5414");
    clic(1010, 2012);
    EXPECT_EQ(d.Cn.NoPoli, pols);
    EXPECT_EQ(d.Capa_Actual, capa);
}

// An open polyline is no surface: the message, and nothing divided.
TEST_F(Parcelas_Programa, UnaPolilineaAbiertaNoSeParcela) {
    auto& c = Dibujo_Actual.Cn.Cn[1];
    c.nVer = 4;
    c.Ver.ReDimPreserve(4);
    orden("5413");
    clic(1025, 2000);
    EXPECT_TRUE(mensaje_visto("La polilínea no es una superficie cerrada"));
    EXPECT_EQ(Dibujo_Actual.Cn.NoPoli, 1);
}

}  // namespace

namespace {

// The points inside the square are added after what was selected, each
// once; points on a layer that is off stay out; the points' descriptions are
// left as they were. An open polyline gets its message and adds nothing.
TEST_F(Parcelas_Programa, LosPuntosInterioresSeAñadenALaSeleccion) {
    auto& d = Dibujo_Actual;
    pon(5, 1020, 2010), pon(6, 1030, 2020), pon(7, 1025, 2025), pon(8, 1060, 2010);
    for (int i = 1; i <= 8; ++i) d.Pt.CapaP[static_cast<std::size_t>(i)] = 1;
    Capas_crea("Apagada", false, 0, 0, false, 0, false, false);
    d.Pt.CapaP[7] = d.Cp.nocap;
    for (int i = 1; i <= d.Pt.nPtos; ++i) d.Pt.Inform[static_cast<std::size_t>(i)] = "nota " + std::to_string(i);
    d.Sel_Pun.n = 2;
    d.Sel_Pun.L.ReDim(2);
    d.Sel_Pun.L[1] = 8, d.Sel_Pun.L[2] = 6;
    orden("9059");
    clic(1025, 2000);
    std::vector<int> sel;
    for (int k = 1; k <= d.Sel_Pun.n; ++k) sel.push_back(d.Sel_Pun.L[static_cast<std::size_t>(k)]);
    EXPECT_EQ(sel, (std::vector<int>{8, 6, 1, 2, 3, 4, 5}));
    for (int i = 1; i <= d.Pt.nPtos; ++i) EXPECT_EQ(d.Pt.Inform[static_cast<std::size_t>(i)], "nota " + std::to_string(i));

    auto& c = d.Cn.Cn[1];
    c.nVer = 4;
    c.Ver.ReDimPreserve(4);
    orden("9059");
    clic(1025, 2000);
    EXPECT_TRUE(mensaje_visto("La polilinea nº1 no está cerrada "));
    EXPECT_EQ(d.Sel_Pun.n, 7);
}

}  // namespace

namespace {

// The points Q1..Q6 the last stake-out report lists.
std::vector<int> listados() {
    std::vector<int> r;
    const std::string& t = Dibujos.D[Dibujos.N].OT;
    if (Dibujos.D[Dibujos.N].Nombre != "Replanteo 1") return r;
    for (int i = 1; i <= 6; ++i)
        if (t.find("\tQ" + std::to_string(i) + " ") != std::string::npos) r.push_back(i);
    return r;
}

// The points of a code or a layer become the selection the stake-out
// report lists: partial and exact match, the code remembered, the empty
// result said.
TEST_F(Parcelas_Programa, ReplanteoPorCodigoYPorCapa) {
    auto& d = Dibujo_Actual;
    const char* codigos[] = {"EST", "est1", "Poste", " est ", "X", "est"};
    Capas_crea("Otra", true, 0, 0, false, 0, false, false);
    const std::int32_t otra = d.Cp.nocap;
    for (int i = 1; i <= d.Pt.nPtos; ++i) {
        const auto k = static_cast<std::size_t>(i);
        d.Pt.Codigo[k] = i <= 6 ? codigos[i - 1] : "";
        d.Pt.Nmb[k] = "Q" + std::to_string(i);
        d.Pt.CapaP[k] = i <= 3 ? 1 : otra;
    }
    const std::int32_t plano = Dibujos.a;
    // The report's base and orientation.
    d.Pt.Nmb[7] = "+B1";
    d.Pt.Nmb[8] = "+B2";
    struct Caso {
        const char* codigo;
        const char* exacto;
        std::vector<int> esperados;
    };
    const Caso casos[] = {
        {"est", "No", {1, 2, 4, 6}},  // "Poste" holds no "est"
        {"est", "Si", {4, 6}},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(std::string(k.codigo) + k.exacto);
        vlm::Servicio_Guionado::Respuesta_Prop r;
        r.textos[1] = k.codigo;
        r.textos[2] = k.exacto;
        guion.propiedades.push_back(r);
        guion.prop_pedidas.clear();
        orden("2289");
        ASSERT_FALSE(guion.prop_pedidas.empty());
        EXPECT_EQ(guion.prop_pedidas[0].titulo, "Replanteo por Código");
        EXPECT_EQ(listados(), k.esperados);
        elige(plano);
    }
    EXPECT_EQ(R_Lee_un_dato_en_Win("Velmora", "Replanteo", "Codigo", ""), "est");
    // Nothing matches: the message, and no report.
    const std::int32_t n = Dibujos.N;
    vlm::Servicio_Guionado::Respuesta_Prop r;
    r.textos[1] = "ZZ";
    guion.propiedades.push_back(r);
    orden("2289");
    EXPECT_TRUE(mensaje_visto("No encunetro puntos con el codigo ZZ en los puntos"));
    EXPECT_EQ(Dibujos.N, n);

    // By layer: the choice is the layer number.
    r = {};
    r.elegidos[1] = 1;
    guion.propiedades.push_back(r);
    orden("2288");
    EXPECT_EQ(listados(), (std::vector<int>{1, 2, 3}));
}

}  // namespace

namespace {

// The formwork of the 30 m square: ten new layers, the take-off listing, the
// props drawn in their layer's green.
TEST_F(Parcelas_Programa, ElEncofradoDeUnaLosa) {
    auto& d = Dibujo_Actual;
    const QRgb verde = qRgb(0, 255, 0);
    EXPECT_FALSE(color_cerca(1011, 2002, verde));
    const std::int32_t capas = d.Cp.nocap;
    guion.mensajes.clear();
    orden("5412");
    ASSERT_EQ(vlm::ordenes::interaccion().Orden_Actual, "Encofrado");
    clic(1025, 2000);
    EXPECT_EQ(vlm::ordenes::interaccion().Orden_Actual, "");
    ASSERT_EQ(d.Cp.nocap, capas + 10);
    EXPECT_EQ(d.Cp.Capas[static_cast<std::size_t>(capas + 1)].Nombre, "Sopa_4");
    EXPECT_EQ(d.Cp.Capas[static_cast<std::size_t>(capas + 10)].Nombre, "Madera");
    ASSERT_FALSE(guion.mensajes.empty());
    EXPECT_EQ(guion.mensajes.back().titulo, "Despiece Encofrado:");
    // 31 lines of 30 m (7 pieces of 4 m and one of 2 m), 30 gaps of 21 battens.
    EXPECT_NE(guion.mensajes.back().mensaje.find("        Regletas =  630 m"), std::string::npos)
        << guion.mensajes.back().mensaje;
    EXPECT_TRUE(color_cerca(1011, 2002, verde));
}

}  // namespace

namespace {

int pixeles_de(const QImage& img, QRgb c) {
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) n += (img.pixel(x, y) & 0xFFFFFF) == (c & 0xFFFFFF);
    return n;
}

// The dimensions of the picked square drawn by the program's redraw: the
// side lengths in the yellow of "Polig_lados" along the south side, the
// angles in the red of "Polig_Angulos".
TEST_F(Parcelas_Programa, LasCotasDeLaPolilineaSeVenAlRedibujar) {
    const QRgb amarillo = qRgb(255, 255, 0), rojo = qRgb(255, 0, 0);
    const QImage antes = imagen();
    orden("2586");
    clic(1025, 2000);
    EXPECT_EQ(vlm::ordenes::interaccion().Orden_Actual, "");
    const QImage despues = imagen();
    EXPECT_GT(pixeles_de(despues, amarillo), pixeles_de(antes, amarillo) + 20);
    EXPECT_GT(pixeles_de(despues, rojo), pixeles_de(antes, rojo) + 20);
    // The azimuth of the south side sits just below its middle.
    const QRect r(QPoint(vlm::Pantalla_X(1018), vlm::Pantalla_Y(2000) + 1), QPoint(vlm::Pantalla_X(1032), vlm::Pantalla_Y(1997)));
    int cerca = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            cerca += despues.valid(x, y) && (despues.pixel(x, y) & 0xFFFFFF) == (amarillo & 0xFFFFFF);
    EXPECT_GT(cerca, 10);
}

}  // namespace
