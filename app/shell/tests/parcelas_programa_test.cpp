// The parcel division, the points inside a polyline and the removal of the
// points at height 0 in the installed program: started by command number
// (what the command finder runs), a real click on the picked side, the panel
// answered, to the drawing and its redraw.
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <array>
#include <charconv>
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
#include "libs/Vlm4_Dxf_e/f_Dxf_e.h"
#include "libs/Vlm4_Dxf_e/tests/lee_dxf.h"
#include "libs/Vlm4_prop/ventana_filas.h"
#include "platform/errorwin/ventana_error_guion.h"
#include "app/core/entities/puntos.h"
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

namespace {

// Outlines that are not convex divided by both commands, read back from the
// drawing and from its DXF export by ezdxf, against the division worked out
// again with shapely (app/shell/tests/data/parcelas_dxf.py): every parcel
// keeps one number and, on each of its pieces, the area of all of them.
struct Forma {
    const char* nombre;
    std::vector<std::array<double, 2>> xy;  // offsets from (1000, 2000)
    int lado;                               // the picked side, from 0
    const char* orden;
    const char* pedido;  // parts, or area*quantity
};

std::vector<std::array<double, 2>> estrella() {
    std::vector<std::array<double, 2>> v;
    for (int k = 0; k < 10; ++k) {
        const double r = k % 2 ? 18 : 45, a = M_PI / 2 + k * M_PI / 5;
        v.push_back({45 + r * std::cos(a), 45 + r * std::sin(a)});
    }
    return v;
}

struct Leido {
    std::vector<std::vector<double>> esperadas;  // per parcel: its area, then its pieces' areas
    std::vector<double> piezas, perimetros;
    std::vector<std::string> textos;
};

// A number for the script, with a point whatever the locale.
std::string numero(double v) {
    char b[32];
    const auto r = std::to_chars(b, b + sizeof b, v);
    return std::string(b, r.ptr);
}

Leido lee(const std::string& dxf, const Forma& f) {
    std::string contorno;
    for (const auto& p : f.xy) {
        if (!contorno.empty()) contorno += ";";
        contorno += numero(1000 + p[0]) + "," + numero(2000 + p[1]);
    }
    const std::string s = vlm::test::salida_de_programa(
        {"/usr/bin/python3", VLM_PARCELAS_DXF, dxf, "Parcelas", contorno, std::to_string(f.lado), f.pedido});
    Leido r;
    std::istringstream in(s);
    std::string l;
    while (std::getline(in, l)) {
        // Numbers read by charconv: the program's locale may write a decimal comma.
        const auto c = vlm::test::trozos(l, ' ');
        if (c.empty()) continue;
        if (c[0] == "ESPERADA") {
            std::vector<double> v;
            for (std::size_t k = 2; k < c.size(); ++k) v.push_back(vlm::test::numero(c[k]));
            r.esperadas.push_back(v);
        } else if (c[0] == "LEIDA" && c.size() > 1) {
            r.piezas.push_back(vlm::test::numero(c[1]));
            r.perimetros.push_back(c.size() > 2 ? vlm::test::numero(c[2]) : 0);
        } else if (c[0] == "TEXTO") {
            r.textos.push_back(vlm::Trim(l.substr(6)));
        }
    }
    EXPECT_FALSE(r.esperadas.empty()) << s;
    return r;
}

TEST_F(Parcelas_Programa, LasFormasNoConvexasGuardanUnNumeroPorParcela) {
    const std::vector<Forma> formas = {
        {"U", {{0, 0}, {90, 0}, {90, 90}, {60, 90}, {60, 30}, {30, 30}, {30, 90}, {0, 90}}, 0, "5413", "3"},
        {"U por m2", {{0, 0}, {90, 0}, {90, 90}, {60, 90}, {60, 30}, {30, 30}, {30, 90}, {0, 90}}, 0, "5414",
         "2500*2"},
        {"L", {{0, 0}, {60, 0}, {60, 30}, {30, 30}, {30, 90}, {0, 90}}, 0, "5414", "1000*3"},
        {"L partes", {{0, 0}, {60, 0}, {60, 30}, {30, 30}, {30, 90}, {0, 90}}, 0, "5413", "4"},
        {"estrella", estrella(), 3, "5413", "3"},
        {"estrella por m2", estrella(), 3, "5414", "700*3"},
    };
    for (const auto& f : formas) {
        SCOPED_TRACE(f.nombre);
        auto& d = Dibujo_Actual;
        const auto n = static_cast<int>(f.xy.size());
        while (d.Pt.nPtos < n) Punto_crea("", 900, 1900, 0, "", 1);
        for (int i = 1; i <= d.Pt.nPtos; ++i) pon(i, 900, 1900, 5);
        for (int k = 0; k < n; ++k) pon(k + 1, 1000 + f.xy[static_cast<std::size_t>(k)][0],
                                        2000 + f.xy[static_cast<std::size_t>(k)][1]);
        d.TeX.NoTex = 0;
        d.Cn.NoPoli = 1;
        d.Cn.Cn.ReDim(1);
        auto& c = d.Cn.Cn[1];
        c.Capa = 1, c.col = 7, c.nVer = n + 1;
        c.Ver.ReDim(n + 1);
        for (int k = 1; k <= n; ++k) c.Ver[static_cast<std::size_t>(k)] = k;
        c.Ver[static_cast<std::size_t>(n + 1)] = 1;
        Zoom_Ventana(980, 1980, 1110, 2110);
        pinta();
        vlm::Servicio_Guionado::Respuesta_Prop r;
        const std::string pedido = f.pedido;
        const auto x = pedido.find('*');
        if (x == std::string::npos) {
            r.textos[2] = pedido;
        } else {
            r.textos[2] = pedido.substr(0, x);
            r.textos[3] = pedido.substr(x + 1);
        }
        guion.propiedades.push_back(r);
        orden(f.orden);
        const auto& a = f.xy[static_cast<std::size_t>(f.lado)];
        const auto& b = f.xy[static_cast<std::size_t>((f.lado + 1) % n)];
        clic(1000 + (a[0] + b[0]) / 2, 2000 + (a[1] + b[1]) / 2);
        pinta();

        const std::string ruta = (carpeta.path() / (std::string("parcelas ") + f.nombre + ".dxf")).string();
        vlm::test::responde<f_Dxf_e>(
            [&](f_Dxf_e& w) {
                w.cmdDatosaceptar->click();
            },
                                     [&] { en_el_dialogo_de_ficheros(ruta, [&] { orden("1411"); }); });
        const Leido l = lee(ruta, f);
        // The labels the shapely division gives: one number per parcel, on
        // each of its pieces, with the whole parcel's area.
        std::vector<std::string> esperados;
        std::vector<double> piezas;
        for (std::size_t k = 0; k < l.esperadas.size(); ++k)
            for (std::size_t p = 1; p < l.esperadas[k].size(); ++p) {
                esperados.push_back("S" + std::to_string(k + 1) + " = " + S_FM0(l.esperadas[k][0], 2) + " m2");
                piezas.push_back(l.esperadas[k][p]);
            }
        std::vector<std::string> dibujo;
        for (int t = 1; t <= d.TeX.NoTex; ++t) dibujo.push_back(d.TeX.TeX[static_cast<std::size_t>(t)].Text);
        EXPECT_EQ(dibujo, esperados);
        EXPECT_EQ(l.textos, esperados);
        // Each piece, in the drawing's order, is the piece shapely finds
        // (pieces of one parcel may come in either order).
        ASSERT_EQ(l.piezas.size(), piezas.size());
        const auto en_dibujo = areas_nuevas(1);
        ASSERT_EQ(en_dibujo.size(), piezas.size());
        std::size_t i = 0;
        for (std::size_t k = 0; k < l.esperadas.size(); ++k) {
            const auto desde = static_cast<std::ptrdiff_t>(i), hasta = static_cast<std::ptrdiff_t>(i + l.esperadas[k].size() - 1);
            // The file writes coordinates to the centimetre: a piece's area
            // moves by at most its perimeter times half a centimetre's diagonal.
            for (const auto* areas : {&l.piezas, &en_dibujo}) {
                std::vector<std::array<double, 2>> leidas;
                for (auto j = desde; j < hasta; ++j)
                    leidas.push_back({(*areas)[static_cast<std::size_t>(j)],
                                      areas == &en_dibujo ? 0 : l.perimetros[static_cast<std::size_t>(j)]});
                std::sort(leidas.begin(), leidas.end());
                for (std::size_t p = 0; p < leidas.size(); ++p)
                    EXPECT_NEAR(leidas[p][0], l.esperadas[k][p + 1], 1e-6 + leidas[p][1] * 0.005 * std::sqrt(2.0))
                        << "parcela " << k + 1 << (areas == &en_dibujo ? " en el dibujo" : " en el fichero");
            }
            i += l.esperadas[k].size() - 1;
        }
    }
}

// The U of the report worked by hand: the third parcel, 2100 m² above the
// cut at y 55, stands in both arms.
TEST_F(Parcelas_Programa, LaUEnTresPartesDaTresParcelas) {
    auto& d = Dibujo_Actual;
    const std::array<std::array<double, 2>, 8> u = {
        {{0, 0}, {90, 0}, {90, 90}, {60, 90}, {60, 30}, {30, 30}, {30, 90}, {0, 90}}};
    for (int k = 0; k < 8; ++k) pon(k + 1, 1000 + u[static_cast<std::size_t>(k)][0], 2000 + u[static_cast<std::size_t>(k)][1]);
    auto& c = d.Cn.Cn[1];
    c.nVer = 9;
    c.Ver.ReDim(9);
    for (int k = 1; k <= 8; ++k) c.Ver[static_cast<std::size_t>(k)] = k;
    c.Ver[9] = 1;
    Zoom_Ventana(980, 1980, 1110, 2110);
    pinta();
    vlm::Servicio_Guionado::Respuesta_Prop r;
    r.textos[2] = "3";
    guion.propiedades.push_back(r);
    orden("5413");
    clic(1045, 2000);
    std::vector<std::string> t;
    for (int i = 1; i <= d.TeX.NoTex; ++i) t.push_back(d.TeX.TeX[static_cast<std::size_t>(i)].Text);
    EXPECT_EQ(t, (std::vector<std::string>{"S1 = 2100.00 m2", "S2 = 2100.00 m2", "S3 = 2100.00 m2",
                                           "S3 = 2100.00 m2"}));
    EXPECT_EQ(areas_nuevas(1), (std::vector<double>{2100, 2100, 1050, 1050}));
}

// A comb of three teeth (a 150 x 30 back, teeth 30 wide and 60 high: 9900
// m2) in three parts cut parallel to the picked back: the parcel across the
// teeth' tips is in three pieces of 1100 m2, each labelled with the one
// number and the whole 3300 m2, from the back or from the tips.
TEST_F(Parcelas_Programa, UnaParcelaEnTresTrozosDesdeCadaLado) {
    auto& d = Dibujo_Actual;
    const std::array<std::array<double, 2>, 12> peine = {{{0, 0},
                                                          {150, 0},
                                                          {150, 90},
                                                          {120, 90},
                                                          {120, 30},
                                                          {90, 30},
                                                          {90, 90},
                                                          {60, 90},
                                                          {60, 30},
                                                          {30, 30},
                                                          {30, 90},
                                                          {0, 90}}};
    struct Caso {
        int orden;
        std::vector<std::string> textos;
        std::vector<double> areas;
    };
    const std::vector<Caso> casos = {
        {1,
         {"S1 = 3300.00 m2", "S2 = 3300.00 m2", "S3 = 3300.00 m2", "S3 = 3300.00 m2", "S3 = 3300.00 m2"},
         {3300, 3300, 1100, 1100, 1100}},
        {2,
         {"S1 = 3300.00 m2", "S1 = 3300.00 m2", "S1 = 3300.00 m2", "S2 = 3300.00 m2", "S3 = 3300.00 m2"},
         {1100, 1100, 1100, 3300, 3300}},
    };
    // The fixture's own points carry the comb; a round's crossing points go.
    const int n0 = d.Pt.nPtos;
    ASSERT_GE(n0, 12);
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.orden);
        d.Cn.NoPoli = 1;
        d.TeX.NoTex = 0;
        d.Pt.nPtos = n0;
        for (int k = 0; k < 12; ++k)
            pon(k + 1, 1000 + peine[static_cast<std::size_t>(k)][0], 2000 + peine[static_cast<std::size_t>(k)][1]);
        auto& c = d.Cn.Cn[1];
        c.nVer = 13;
        c.Ver.ReDim(13);
        for (int k = 1; k <= 12; ++k) c.Ver[static_cast<std::size_t>(k)] = k;
        c.Ver[13] = 1;
        Zoom_Ventana(980, 1980, 1170, 2110);
        pinta();
        vlm::Servicio_Guionado::Respuesta_Prop r;
        r.textos[2] = "3";
        r.elegidos[4] = caso.orden;
        guion.propiedades.push_back(r);
        orden("5413");
        clic(1075, 2000);
        std::vector<std::string> t;
        for (int i = 1; i <= d.TeX.NoTex; ++i) t.push_back(d.TeX.TeX[static_cast<std::size_t>(i)].Text);
        EXPECT_EQ(t, caso.textos);
        const auto a = areas_nuevas(1);
        ASSERT_EQ(a.size(), caso.areas.size());
        for (std::size_t k = 0; k < a.size(); ++k) EXPECT_NEAR(a[k], caso.areas[k], 1e-4) << k;
    }
}

// "Nº de partes:" below 2: one part sets up the parcel layer, made current,
// and divides nothing; none, fewer or a text is refused by the error report.
TEST_F(Parcelas_Programa, PocasPartesPreparanLaCapaOSeInforman) {
    const auto& d = Dibujo_Actual;
    for (const char* partes : {"1", "0", "-3", "abc"}) {
        SCOPED_TRACE(partes);
        vlm::platform::VentanaErrorGuionada informes;
        const vlm::platform::VentanaErrorGuionada::Instala instala{informes};
        vlm::Servicio_Guionado::Respuesta_Prop r;
        r.textos[2] = partes;
        guion.propiedades.push_back(r);
        const int puntos = d.Pt.nPtos, capa = d.Capa_Actual;
        orden("5413");
        clic(1010, 2012);
        EXPECT_EQ(d.Cn.NoPoli, 1);
        EXPECT_EQ(d.Pt.nPtos, puntos);
        EXPECT_EQ(d.TeX.NoTex, 0);
        EXPECT_EQ(d.Cp.Capas[static_cast<std::size_t>(d.Capa_Actual)].Nombre, "Parcelas");
        if (std::string(partes) == "1") {
            EXPECT_TRUE(informes.llamadas.empty());
            EXPECT_NE(d.Capa_Actual, capa);
        } else {
            ASSERT_EQ(informes.llamadas.size(), 1u);
            EXPECT_NE(informes.llamadas[0].donde.find("Parcela Poli en 7 - Error nº "), std::string::npos)
                << informes.llamadas[0].donde;
        }
        EXPECT_EQ(vlm::ordenes::interaccion().Orden_Actual, "");
    }
}

}  // namespace
