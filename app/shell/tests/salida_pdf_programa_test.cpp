// The drawing to PDF through the program's commands, read back with poppler.
#include <QPropertyAnimation>
#include <QRegularExpression>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <set>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "app/core/entities/capas.h"
#include "app/core/entities/puntos.h"
#include "app/core/model/almacen.h"
#include "app/core/model/foto_mundo.h"
#include "app/core/model/estado.h"
#include "app/core/model/dibujos.h"
#include "app/core/model/transformadas.h"
#include "app/roads/alineacion/eje_planta.h"
#include "app/roads/alineacion/parametros_obra.h"
#include "app/shell/tests/obra_comun.h"
#include "app/shell/tests/programa_comun.h"
#include "app/render/escalas_vista.h"
#include "app/render/redibujo_planta.h"
#include "app/shell/vista/vista_zoom.h"
#include "common/texto.h"
#include "libs/Vlm4_Printer/f_Tril.h"
#include "vlm_test/modal.h"

namespace {

// What a reader prints, its errors included.
std::string salida_de(const std::vector<std::string>& orden) { return vlm::test::ejecuta(orden).salida; }

struct Salida_Pdf_Programa : Programa_Fixture {
    // The page of "PDF del dibujo entero" (1614) as a small grey picture.
    std::string dibujo_entero(const std::string& nombre) {
        const std::string pdf = (carpeta.path() / nombre).string();
        guion.ficheros.push_back(pdf);
        orden("1614");
        return salida_de({"pdftoppm", "-r", "30", "-gray", pdf});
    }
};

// The whole drawing goes on the page whatever part of it the screen shows,
// and the screen keeps its view.
TEST_F(Salida_Pdf_Programa, ElDibujoEnteroNoDependeDelZoomDeLaPantalla) {
    Zoom_dibuja(2, false);
    const std::string entero = dibujo_entero("entero.pdf");
    ASSERT_GT(entero.size(), 1000u) << entero;
    for (int i = 0; i < 3; ++i) Zoom_dibuja(1, false);
    pinta();
    const u_Zoom1 vista = Dibujo_Actual.Zm;
    const std::string ampliado = dibujo_entero("ampliado.pdf");
    EXPECT_TRUE(ampliado == entero) << "the page follows the screen's zoom";
    EXPECT_EQ(Dibujo_Actual.Zm.EE, vista.EE);
    EXPECT_EQ(Dibujo_Actual.Zm.Ox, vista.Ox);
    EXPECT_EQ(Dibujo_Actual.Zm.oY, vista.oY);
}

// The axis of a linear work goes on the page with its lines: the page
// differs from the one of the same drawing with the axis's layer off.
TEST_F(Salida_Pdf_Programa, ElEjeDeUnaObraLinealSaleEnLaPagina) {
    vlm::roads::Obra_Reinicia();
    vlm::roads::Ejes_Olvida();
    M_Añade_planta("Eje en planta", false);
    auto& d = Dibujo_Actual;
    d.Cp.nocap = std::max(d.Cp.nocap, 1);
    d.Cp.Capas.ReDimPreserve(d.Cp.nocap);
    d.Cp.Capas[1].activa = VTrue;
    for (auto [x, y] : {std::pair{0.0, 0.0}, std::pair{300.0, 0.0}, std::pair{300.0, 200.0}, std::pair{0.0, 200.0}})
        Punto_crea("", x, y, 0, "", 1);
    Capas_crea("Ejes", true, 0x00FF00, 0, false, 0, true, false);
    const std::int32_t capa = d.Cp.nocap;
    VArray<std::int32_t> l;
    l.ReDim(3);
    for (auto [k, x, y] : {std::tuple{1, 20.0, 40.0}, std::tuple{2, 150.0, 120.0}, std::tuple{3, 280.0, 60.0}}) {
        Punto_crea("", x, y, 0, "", 1);
        l[k] = d.Pt.nPtos;
    }
    Pol_crea_Indices(3, l);
    d.Cn.Cn[static_cast<std::size_t>(d.Cn.NoPoli)].Ver[0] = -3001;
    d.Cn.Cn[static_cast<std::size_t>(d.Cn.NoPoli)].Capa = capa;
    d.Pols.DibujaPol = 1;
    Haz_Dibujo_Actual();
    const std::string con = dibujo_entero("con_eje.pdf");
    ASSERT_GT(con.size(), 1000u) << con;
    d.Cp.Capas[static_cast<std::size_t>(capa)].activa = VFalse;
    Haz_Dibujo_Actual();
    const std::string sin = dibujo_entero("sin_eje.pdf");
    ASSERT_EQ(sin.size(), con.size());
    EXPECT_NE(sin, con) << "the axis left nothing on the page";
}

// The sheets of the cross-sections (1612) print inside one busy state
// whatever their number: each sheet's load of its section keeps it, and
// its redraw leaves the process's bar alone. A sheet that began and ended a
// busy state of its own laid the main window out each time, and what each
// layout leaves behind until the event loop comes back (the main window's
// geometry animations) piled up over the run, making each sheet slower than
// the last.
TEST_F(Salida_Pdf_Programa, LasHojasDeTransversalesNoDejanNadaPorHoja) {
    auto lee = [&](int desde, int cuantas) {
        std::string tra;
        for (int s = desde; s < desde + cuantas; ++s)
            for (int k = 0; k < 5; ++k)
                tra += S_FM0(20.0 * s, 3) + " " + S_FM0(-10 + 5 * k, 3) + " " + S_FM0(600 + 0.1 * k * k, 3) + "\r\n";
        const auto ruta = carpeta.path() / ("obra" + std::to_string(desde) + ".tra");
        std::ofstream(ruta, std::ios::binary) << tra;
        guion.ficheros.push_back(ruta.string());
        orden("4215");
    };
    auto animaciones = [&] { return static_cast<int>(w->findChildren<QPropertyAnimation*>().size()); };
    // The layout of one run, over 2 sheets and then over 12.
    auto hojas = [&](const std::string& nombre, int paginas) {
        const std::string pdf = (carpeta.path() / nombre).string();
        guion.ficheros.push_back(pdf);
        const int antes = animaciones();
        orden("1612");
        const int dejadas = animaciones() - antes;
        // pdfinfo's "Pages:" line.
        const std::string info = "\n" + salida_de({"pdfinfo", pdf});
        const auto p = info.find("\nPages:");
        const auto cifra = p == std::string::npos ? p : info.find_first_not_of(' ', p + 7);
        EXPECT_EQ(cifra == std::string::npos ? info : info.substr(cifra, info.find('\n', cifra) - cifra),
                  std::to_string(paginas));
        return dejadas;
    };
    lee(0, 2);
    const int con_dos = hojas("dos.pdf", 2);
    lee(2, 10);
    const int con_doce = hojas("doce.pdf", 12);
    EXPECT_EQ(con_doce, con_dos) << "each sheet lays the window out again";
    EXPECT_EQ(hojas("otra.pdf", 12), con_doce) << "a second run leaves more";
}

}  // namespace

namespace {

struct Zanjas_Programa : Programa_Fixture {
    Zanjas_Programa() : Programa_Fixture("Zanjas_03.vel") {}
};

// The trench example's axis runs north: its station labels, at 200 grads
// along the station lines, are turned to read from left to right in the
// redraw, and the whole drawing's PDF (1614) carries every one of them.
TEST_F(Zanjas_Programa, LosRotulosDelEjeSeLeenDerechosYSalenEnElPdf) {
    // The program's redraw of the plan, recorded primitive by primitive.
    auto* vista = vlm::servicio_vista().draw;
    ASSERT_NE(vista, nullptr);
    vlm::platform::Superficie_Grabadora grabada(vista->Ancho(), vista->Alto());
    vlm::render::Dibuja_Entidades(grabada, false);
    std::set<std::string> rotulos;
    for (const auto& t : grabada.trazos) {
        if (t.orden != "texto" || t.texto.rfind("0+0", 0) != 0) continue;
        rotulos.insert(t.texto.substr(0, 5));
        std::int32_t e = t.estilo_texto.fuente.lfEscapement % 3600;
        if (e < 0) e += 3600;
        EXPECT_TRUE(e <= 900 || e > 2700) << t.texto << " at " << e / 10.0 << " degrees reads upside down";
    }
    ASSERT_TRUE(rotulos.count("0+000") && rotulos.count("0+070")) << rotulos.size();
    const std::string pdf = (carpeta.path() / "zanjas.pdf").string();
    guion.ficheros.push_back(pdf);
    orden("1614");
    const std::string texto = salida_de({"pdftotext", pdf, "-"});
    for (const auto& r : rotulos) EXPECT_NE(texto.find(r), std::string::npos) << r << " missing from the page";
}

}  // namespace

namespace {

// The sheets of the road example's cross-sections (1612), which the
// earthwork run made and nobody opened: each page is drawn at the scale its
// title block prints, the first sheet scale whose page holds the widest and
// the tallest section of the series, worked here from the sections' points
// on the A3 the dialog offers (297 x 210 mm times 410 / 297 of paper); the
// same after one section was opened, and with the whole series moved 1 km
// to the right, wholly at X > 0 (its width is what it was, so its scale is
// too), and on the sections the linear work has just made anew. Each page
// read with pdftotext.
struct Hojas_Escala_Programa : Programa_Fixture {
    Hojas_Escala_Programa() : Programa_Fixture("Carretera/Carretera 04 - Resultados.vel") {}
    // `rotulo_oculto`: the long label on a layer of its own, switched off in
    // that section: neither printed nor counted.
    void hojas(bool abre_una, double desplaza = 0, bool rehace = false, bool rotulo_largo = false,
               bool rotulo_oculto = false) {
        if (rehace) {
            for (std::int32_t i = 1; i <= Dibujos.N; ++i)
                if (Dibujos.D[static_cast<std::size_t>(i)].CLASE == "PLANTA" &&
                    Dibujos.D[static_cast<std::size_t>(i)].Nombre == "Carretera")
                    M_Dibujo_Pon(i, false);
            pinta();
            obra_en_el_eje_del_ejemplo(*w);
            if (HasFatalFailure()) return;
        }
        const std::int32_t plan = Dibujos.a;
        for (std::int32_t i = 1; desplaza != 0 && i <= Dibujos.N; ++i) {
            auto& r = Dibujos.D[static_cast<std::size_t>(i)];
            if (r.CLASE != "PERFIL") continue;
            for (std::int32_t p = 1; p <= r.Pt.nPtos; ++p) r.Pt.X[static_cast<std::size_t>(p)] += desplaza;
            for (std::int32_t t = 1; t <= r.TeX.NoTex; ++t) r.TeX.TeX[static_cast<std::size_t>(t)].X1 += desplaza;
        }
        // A long label past a section's end widens its drawing by its length.
        for (std::int32_t i = 1; rotulo_largo && i <= Dibujos.N; ++i) {
            auto& r = Dibujos.D[static_cast<std::size_t>(i)];
            if (r.CLASE != "PERFIL" || r.Pt.nPtos < 1) continue;
            auto& T = r.TeX;
            T.TeX.ReDimPreserve(++T.NoTex);
            auto& t = T.TeX[static_cast<std::size_t>(T.NoTex)];
            t = T.TeX[1];
            t.Text = std::string(59, 'M') + " ";  // a blank: not one of the labels looked for
            t.Alto = 4, t.Angl = 0;
            if (rotulo_oculto) {
                auto& K = r.Cp;
                K.Capas.ReDimPreserve(++K.nocap);
                K.Capas[static_cast<std::size_t>(K.nocap)] = udt_capa{"Rotulo oculto", VFalse, 0xFFFFFF, 0, 0};
                t.CAP = static_cast<std::int16_t>(K.nocap);
            }
            break;
        }
        double W = 0, H = 0;
        int perfiles = 0, abierta = 0;
        std::vector<std::vector<std::string>> rotulos;  // each section's words, a page each
        for (std::int32_t i = 1; i <= Dibujos.N; ++i) {
            const auto& r = Dibujos.D[static_cast<std::size_t>(i)];
            if (r.CLASE != "PERFIL") continue;
            ++perfiles;
            if (abierta == 0) abierta = i;
            const auto e = r.Entidades();
            double x0 = 1e300, x1 = -1e300, y0 = 1e300, y1 = -1e300;
            auto cuenta = [&](double x, double y) {
                x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
            };
            for (std::int32_t p = 1; p <= e.Pt.nPtos; ++p)
                cuenta(e.Pt.X[static_cast<std::size_t>(p)], e.Pt.Y[static_cast<std::size_t>(p)]);
            // A text spans its height up and 0.7 of it per character along
            // (angles in grads).
            for (std::int32_t t = 1; t <= e.TeX.NoTex; ++t) {
                const auto& x = e.TeX.TeX[static_cast<std::size_t>(t)];
                if (x.Text.find_first_not_of(" \t\r\n") == std::string::npos) continue;
                if (x.CAP >= 1 && x.CAP <= r.Cp.nocap && r.Cp.Capas[static_cast<std::size_t>(x.CAP)].activa != VTrue)
                    continue;
                const double a = x.Angl * M_PI / 200, l = x.Alto * 0.7 * static_cast<double>(x.Text.size());
                cuenta(x.X1, x.Y1);
                cuenta(x.X1 + std::sin(a) * x.Alto, x.Y1 + std::cos(a) * x.Alto);
                cuenta(x.X1 + std::cos(a) * l, x.Y1 - std::sin(a) * l);
            }
            if (x1 >= x0) W = std::max(W, x1 - x0), H = std::max(H, y1 - y0);
            rotulos.emplace_back();
            for (std::int32_t t = 1; t <= e.TeX.NoTex; ++t) {
                const std::string& x = e.TeX.TeX[static_cast<std::size_t>(t)].Text;
                if (!x.empty() && x.find_first_of(" \t\r\n") == std::string::npos) rotulos.back().push_back(x);
            }
            if (desplaza > 0) {
                ASSERT_GT(x0, 0) << r.Nombre;
            }
        }
        ASSERT_GT(perfiles, 2);
        const double f = 410.0 / 297;
        double S = 0;
        for (double s : {20, 25, 30, 40, 50, 75, 100, 150, 200, 250, 300, 400, 500, 1000})
            if (S == 0 && W / f <= 0.297 * s + 1e-9 && H / f <= 0.210 * s + 1e-9) S = s;
        ASSERT_GT(S, 10) << W << " x " << H;
        if (abre_una) {
            M_Dibujo_Pon(abierta, false);
            pinta();
            M_Dibujo_Pon(plan, false);
            pinta();
        }
        const std::string pdf = (carpeta.path() / "hojas.pdf").string();
        guion.ficheros.push_back(pdf);
        orden("1612");
        const std::string escala = "1/" + S_FM0(S, 0);
        for (int pagina = 1; pagina <= perfiles; ++pagina) {
            SCOPED_TRACE(pagina);
            const std::string n = std::to_string(pagina);
            const std::string texto = salida_de({"pdftotext", "-f", n, "-l", n, "-layout", pdf, "-"});
            EXPECT_NE(texto.find("PERFILES TRANSVERSALES"), std::string::npos) << texto;
            EXPECT_NE(texto.find(escala + " "), std::string::npos) << escala << "\n" << texto;
            // The section itself is on its page: its labels are printed there.
            const auto& r = rotulos[static_cast<std::size_t>(pagina - 1)];
            const auto en_hoja = std::count_if(r.begin(), r.end(), [&](const std::string& x) { return texto.find(x) != std::string::npos; });
            EXPECT_GT(en_hoja * 10, static_cast<std::ptrdiff_t>(r.size()) * 9) << en_hoja << " / " << r.size() << "\n" << texto;
        }
    }
};

TEST_F(Hojas_Escala_Programa, LosPerfilesDeUnaObraSalenALaEscalaDeLoQueLlevan) { hojas(false); }
TEST_F(Hojas_Escala_Programa, LosPerfilesSalenALaMismaEscalaConUnoAbierto) { hojas(true); }
TEST_F(Hojas_Escala_Programa, LosPerfilesAUnLadoDelEjeSalenALaMismaEscala) { hojas(false, 1000); }
TEST_F(Hojas_Escala_Programa, LosPerfilesRecienHechosSalenALaEscalaDeLoQueLlevan) { hojas(false, 0, true); }
TEST_F(Hojas_Escala_Programa, UnRotuloLargoEnsanchaLaEscalaDeLaSerie) { hojas(false, 0, false, true); }
// On the sections the linear work has just made, the long label on a layer
// switched off in its section is not printed, so the series keeps the scale
// of what it prints.
TEST_F(Hojas_Escala_Programa, UnRotuloEnUnaCapaApagadaNoCambiaLaEscalaDeLaSerie) {
    hojas(false, 0, true, true, true);
}

// One table of drawings whose extents are worked by hand, read through the
// zoom to extents (1814, the view's extents after it) and through the scale
// of a series of sheets (1612, every section of the series holding the
// drawing: the scale its pages print). Layer 1 is on, layer 2 off; what lies
// on a hidden layer is neither drawn nor printed, so it does not count. An
// arc or circle record spans its curve, not its defining points.
struct Dibujo_Caso {
    struct Texto {
        const char* texto;
        double X, Y, alto, angulo;
        std::int16_t capa;
    };
    struct Poli {
        std::int32_t tipo;
        std::vector<std::int32_t> vertices;
        std::int16_t capa;
    };
    const char* nombre;
    std::vector<std::tuple<double, double, std::int16_t>> puntos;  // X, Y, layer
    std::vector<Poli> polis;
    std::vector<Texto> textos;
    std::vector<std::array<std::int32_t, 3>> triangulos;
    double MinX, MaxX, MinY, MaxY;
    bool en_serie;  // a section's own entities: blocks and the photo are the open drawing's
    bool foto = false, bloque = false;
};

std::vector<Dibujo_Caso> dibujos_de_extension() {
    const double c30 = 100 * std::cos(M_PI / 6), s20 = 100 * std::sin(M_PI / 9), c20 = 100 * std::cos(M_PI / 9);
    return {
        {"solo puntos", {{0, 0, 1}, {100, 50, 1}}, {}, {}, {}, 0, 100, 0, 50, true},
        {"solo textos", {}, {}, {{"ABCD", 1000, 2000, 2, 0, 1}}, {}, 1000, 1005.6, 2000, 2002, true},
        // Centre and a point on the rim, radius 50.
        {"un circulo", {{0, 0, 1}, {50, 0, 1}}, {{2, {1, 2}, 1}}, {}, {}, -50, 50, -50, 50, true},
        // From -30 degrees through 20 to 30 on a circle of 100 about the
        // origin: its rightmost point is at 0 degrees, no defining point.
        {"un arco", {{c30, -50, 1}, {c20, s20, 1}, {c30, 50, 1}, {-68, 0, 1}}, {{3, {1, 2, 3}, 1}}, {}, {},
         -68, 100, -50, 50, true},
        {"un rotulo largo en una capa oculta", {{0, 0, 1}, {100, 50, 1}}, {},
         {{"UN ROTULO LARGO QUE NO SE VE NI SE IMPRIME", 0, 0, 4, 0, 2}}, {}, 0, 100, 0, 50, true},
        // The same arc given the other way round, from 30 degrees to -30.
        {"un arco al reves", {{c30, 50, 1}, {c20, s20, 1}, {c30, -50, 1}, {-68, 0, 1}}, {{3, {1, 2, 3}, 1}}, {}, {},
         -68, 100, -50, 50, true},
        // The only far things on the hidden layer: a polyline through its
        // own points, and a circle about a shown point.
        {"una polilinea lejana en una capa oculta", {{0, 0, 1}, {100, 50, 1}, {5000, 5000, 2}, {6000, 5000, 2}},
         {{1, {3, 4}, 2}}, {}, {}, 0, 100, 0, 50, true},
        {"un circulo en una capa oculta", {{0, 0, 1}, {50, 0, 1}, {0, 50, 1}}, {{2, {1, 2}, 2}}, {}, {},
         0, 50, 0, 50, true},
        // A drawing's only point, far away on the hidden layer: no window
        // about it, only the text that shows.
        {"un punto solo en una capa oculta", {{10000, 10000, 2}}, {}, {{"ABCD", 1000, 2000, 2, 0, 1}}, {},
         1000, 1005.6, 2000, 2002, true},
        // The model's points on a hidden layer: the triangles show, the
        // point outside them does not.
        {"triangulos", {{0, 0, 2}, {100, 0, 2}, {0, 50, 2}, {200, 0, 2}}, {}, {}, {{1, 2, 3}}, 0, 100, 0, 50, true},
        // Two triangles, the far corner on the second.
        {"dos triangulos", {{0, 0, 2}, {100, 0, 2}, {0, 50, 2}, {100, 80, 2}, {300, 0, 2}}, {}, {},
         {{1, 2, 3}, {2, 4, 3}}, 0, 100, 0, 80, true},
        // (A drawing without layers is given one by the repair before any
        // command, so through the program an empty one keeps its layers.)
        {"vacio", {}, {}, {}, {}, -5, 60, -5, 30, false},
        // The photo 200 x 100 m from (1000, 2100) down and right.
        {"la foto", {{1050, 2050, 1}, {1060, 2060, 1}}, {}, {}, {}, 1000, 1200, 2000, 2100, false, true},
        {"un bloque", {{1050, 2050, 1}, {1060, 2060, 1}}, {}, {}, {}, 1040, 1090, 2045, 2080, false, false, true},
    };
}

// The case's entities into a drawing's parts; layer 0 (the drawing's
// properties) kept.
void pon_caso(const Dibujo_Caso& c, u_Puntos& P, u_Conexiones& C, u_Texto& T, u_Triangulos& R, u_Capas& K) {
    const std::int32_t n = static_cast<std::int32_t>(c.puntos.size());
    P = u_Puntos{};
    P.nPtos = n;
    for (auto* a : {&P.Nmb, &P.Codigo, &P.Inform}) a->ReDim(n);
    for (auto* a : {&P.X, &P.Y, &P.z}) a->ReDim(n);
    P.CapaP.ReDim(n);
    for (std::int32_t i = 1; i <= n; ++i) {
        const auto k = static_cast<std::size_t>(i);
        P.Nmb[k] = std::to_string(i);
        std::tie(P.X[k], P.Y[k], P.CapaP[k]) = c.puntos[k - 1];
        P.z[k] = 100;
    }
    C = u_Conexiones{};
    C.NoPoli = static_cast<std::int32_t>(c.polis.size());
    C.Cn.ReDim(C.NoPoli);
    for (std::size_t i = 0; i < c.polis.size(); ++i) {
        auto& q = C.Cn[i + 1];
        q.nVer = static_cast<std::int32_t>(c.polis[i].vertices.size());
        q.Ver.ReDim(q.nVer);
        q.Ver[0] = c.polis[i].tipo;
        for (std::size_t v = 0; v < c.polis[i].vertices.size(); ++v) q.Ver[v + 1] = c.polis[i].vertices[v];
        q.Capa = c.polis[i].capa;
    }
    T = u_Texto{};
    T.NoTex = static_cast<std::int32_t>(c.textos.size());
    T.TeX.ReDim(T.NoTex);
    for (std::size_t i = 0; i < c.textos.size(); ++i) {
        auto& t = T.TeX[i + 1];
        const auto& d = c.textos[i];
        t.Text = d.texto, t.X1 = d.X, t.Y1 = d.Y, t.Alto = d.alto, t.Angl = d.angulo, t.CAP = d.capa;
    }
    // Triangles run 0..NoTri: -1 is none, 0 a model of one.
    R = u_Triangulos{};
    R.NoTri = static_cast<std::int32_t>(c.triangulos.size()) - 1;
    for (auto* a : {&R.V1, &R.V2, &R.V3}) a->ReDim(std::max(R.NoTri, 0));
    for (std::size_t i = 0; i < c.triangulos.size(); ++i)
        R.V1[i] = c.triangulos[i][0], R.V2[i] = c.triangulos[i][1], R.V3[i] = c.triangulos[i][2];
    const udt_capa cero = K.Capas.UBound() >= 0 ? K.Capas[0] : udt_capa{};
    K = u_Capas{};
    K.nocap = 2;
    K.Capas.ReDim(K.nocap);
    K.Capas[0] = cero;
    K.Capas[1] = udt_capa{"Uno", VTrue, 0xFFFFFF, 0, 0};
    K.Capas[2] = udt_capa{"Oculta", VFalse, 0xFFFFFF, 0, 0};
    K.Caprincipal = 1;
}

// Everything a drawing holds shown, as the user left the switches.
template <class D>
void todo_a_la_vista(D& d) {
    d.Pun.DibujaPtos = 1, d.Pun.posNum = 1, d.Pols.DibujaPol = 1, d.Tri.DibujarTrianulos = 1;
}

TEST_F(Hojas_Escala_Programa, ElZoomAExtensionesLlegaADondeEstaLoQueSeVe) {
    for (const auto& c : dibujos_de_extension()) {
        SCOPED_TRACE(c.nombre);
        auto& D = Dibujo_Actual;
        D.Sel_Pol = {}, D.Sel_Pun = {}, D.Sel_Tex = {}, D.Sel_Tri = {};
        D.Capa_Tri = {};
        pon_caso(c, D.Pt, D.Cn, D.TeX, D.Tr, D.Cp);
        D.Capa_Actual = 1;
        todo_a_la_vista(D);
        T_Foto = t_Foto{};
        if (c.foto) {
            T_Foto.Visible = true;
            T_Foto.Ancho = 200, T_Foto.Alto = 100, T_Foto.EscalaX = T_Foto.EscalaY = 1;
            T_Foto.X1 = 1000, T_Foto.Y1 = 2100, T_Foto.X2 = 1200, T_Foto.Y2 = 2000;
        }
        // The blocks the last redraw drew: max X, min X, max Y, min Y.
        D.Mostrar_Bloques = c.bloque ? 1 : 0;
        const double bloques[4] = {1090, 1040, 2080, 2045};
        for (int i = 0; i < 4; ++i) Transitorio.Extension_Bloques[i] = c.bloque ? bloques[i] : 0;
        // What the case before left in the view is no answer.
        D.Zm.MinX = D.Zm.MaxX = D.Zm.MinY = D.Zm.MaxY = 123456;
        orden("1814");
        const auto& z = D.Zm;
        const double tol = 1e-6;
        // The repair keeps the case's model as it was made.
        EXPECT_EQ(D.Tr.NoTri, static_cast<std::int32_t>(c.triangulos.size()) - 1);
        EXPECT_NEAR(z.MinX, c.MinX, tol);
        EXPECT_NEAR(z.MaxX, c.MaxX, tol);
        EXPECT_NEAR(z.MinY, c.MinY, tol);
        EXPECT_NEAR(z.MaxY, c.MaxY, tol);
        // A look at the extents writes nothing into the drawing.
        EXPECT_EQ(D.Cp.nocap, 2);
        T_Foto = t_Foto{};
    }
}

// A layer switched off and on again by the layers' own command (2462 turns
// each layer the other way): the zoom to extents follows what shows, the
// far polyline on the second layer and then the near points on the first.
TEST_F(Hojas_Escala_Programa, ElZoomSigueALaCapaQueSeApagaYSeEnciende) {
    auto& D = Dibujo_Actual;
    D.Sel_Pol = {}, D.Sel_Pun = {}, D.Sel_Tex = {}, D.Sel_Tri = {};
    D.Capa_Tri = {};
    Dibujo_Caso c{"dos capas", {{0, 0, 1}, {100, 50, 1}, {5000, 5000, 2}, {6000, 5020, 2}}, {{1, {3, 4}, 2}},
                  {}, {}, 0, 0, 0, 0, true};
    pon_caso(c, D.Pt, D.Cn, D.TeX, D.Tr, D.Cp);
    D.Capa_Actual = 1;
    todo_a_la_vista(D);
    T_Foto = t_Foto{};
    D.Mostrar_Bloques = 0;
    for (int i = 0; i < 4; ++i) Transitorio.Extension_Bloques[i] = 0;
    const auto ve = [&](double x0, double x1, double y0, double y1) {
        orden("1814");
        const auto& z = D.Zm;
        EXPECT_NEAR(z.MinX, x0, 1e-6);
        EXPECT_NEAR(z.MaxX, x1, 1e-6);
        EXPECT_NEAR(z.MinY, y0, 1e-6);
        EXPECT_NEAR(z.MaxY, y1, 1e-6);
    };
    {
        SCOPED_TRACE("la segunda apagada");
        ve(0, 100, 0, 50);
    }
    orden("2462");
    ASSERT_EQ(D.Cp.Capas[1].activa, VFalse);
    ASSERT_EQ(D.Cp.Capas[2].activa, VTrue);
    {
        SCOPED_TRACE("solo la segunda encendida");
        ve(5000, 6000, 5000, 5020);
    }
    orden("2462");
    ASSERT_EQ(D.Cp.Capas[1].activa, VTrue);
    ASSERT_EQ(D.Cp.Capas[2].activa, VFalse);
    {
        SCOPED_TRACE("la primera encendida otra vez");
        ve(0, 100, 0, 50);
    }
}

TEST_F(Hojas_Escala_Programa, LaEscalaDeUnaSerieCuentaLoQueSeImprime) {
    int caso = 0;
    for (const auto& c : dibujos_de_extension()) {
        if (!c.en_serie) continue;
        SCOPED_TRACE(c.nombre);
        int perfiles = 0;
        for (std::int32_t i = 1; i <= Dibujos.N; ++i) {
            auto& r = Dibujos.D[static_cast<std::size_t>(i)];
            if (r.CLASE != "PERFIL") continue;
            ++perfiles;
            pon_caso(c, r.Pt, r.Cn, r.TeX, r.Tr, r.Cp);
            todo_a_la_vista(r.Pr);
        }
        ASSERT_GT(perfiles, 1);
        // The first sheet scale whose A3 page (297 x 210 mm times 410 / 297
        // of paper) holds the drawing.
        const double f = 410.0 / 297, W = c.MaxX - c.MinX, H = c.MaxY - c.MinY;
        double S = 0;
        for (double s : {20, 25, 30, 40, 50, 75, 100, 150, 200, 250, 300, 400, 500, 1000})
            if (S == 0 && W / f <= 0.297 * s + 1e-9 && H / f <= 0.210 * s + 1e-9) S = s;
        ASSERT_GT(S, 10);
        const std::string pdf = (carpeta.path() / ("serie " + std::to_string(++caso) + ".pdf")).string();
        guion.ficheros.push_back(pdf);
        orden("1612");
        const std::string texto = salida_de({"pdftotext", "-f", "1", "-l", "1", "-layout", pdf, "-"});
        EXPECT_NE(texto.find("PERFILES TRANSVERSALES"), std::string::npos) << texto;
        EXPECT_NE(texto.find("1/" + S_FM0(S, 0) + " "), std::string::npos) << S << "\n" << texto;
    }
}

}  // namespace

namespace {

// A word of a page as pdftotext -bbox places it, in points.
struct Palabra_Pdf {
    std::string texto;
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};
std::vector<Palabra_Pdf> palabras_de(const std::string& html) {
    std::vector<Palabra_Pdf> r;
    static const QRegularExpression e(
        R"re(<word xMin="([0-9.]+)" yMin="([0-9.]+)" xMax="([0-9.]+)" yMax="([0-9.]+)">([^<]*)</word>)re");
    for (auto i = e.globalMatch(QString::fromStdString(html)); i.hasNext();) {
        const auto m = i.next();
        r.push_back({m.captured(5).toStdString(), m.captured(1).toDouble(), m.captured(2).toDouble(),
                     m.captured(3).toDouble(), m.captured(4).toDouble()});
    }
    return r;
}

// The scale bar's labels on the page of the whole drawing, printed from a
// main window 900 x 600 and 1500 x 1000 pixels (the same shape, so the same
// part of the drawing on the page): each label of the same size and at the
// same height on the paper, whatever the window it was printed from, its box
// (the font's ascent to its descent) 2 to 5 mm high. (The bar's step is
// chosen from the page's scale, which may round either way.)
TEST_F(Salida_Pdf_Programa, LosRotulosDeLaEscalaSeMidenEnLaPagina) {
    vlm::render::Escalas_Vista.Escala_Grafica_Visible = true;
    const QRegularExpression de_escala(R"(^[0-9]+([.,][0-9]+)?(m|Km)$)");
    auto rotulos = [&](QSize tam) {
        w->resize(tam);
        pinta();
        const std::string pdf = (carpeta.path() / ("escala " + std::to_string(tam.width()) + ".pdf")).string();
        guion.ficheros.push_back(pdf);
        orden("1614");
        std::vector<Palabra_Pdf> r;
        for (const Palabra_Pdf& p : palabras_de(salida_de({"pdftotext", "-bbox", pdf, "-"})))
            if (de_escala.match(QString::fromStdString(p.texto)).hasMatch()) r.push_back(p);
        return r;
    };
    const auto estrecha = rotulos({900, 600}), ancha = rotulos({1500, 1000});
    ASSERT_EQ(estrecha.size(), 5u) << "the scale bar's five labels";
    ASSERT_EQ(ancha.size(), 5u);
    constexpr double mm = 72 / 25.4;
    for (std::size_t i = 0; i < estrecha.size(); ++i) {
        const Palabra_Pdf &a = estrecha[i], &b = ancha[i];
        SCOPED_TRACE(a.texto);
        EXPECT_NEAR(a.y1 - a.y0, b.y1 - b.y0, 0.2) << "the label's height follows the window";
        EXPECT_GT(a.y1 - a.y0, 2 * mm);
        EXPECT_LT(a.y1 - a.y0, 5 * mm);
        EXPECT_NEAR(a.y0, b.y0, 0.5) << "the label's height above the page's foot follows the window";
    }
}

}  // namespace

namespace {

// The colour legend of the coloured model on the page of the whole drawing,
// printed from the same two windows: its labels, the model's heights from
// its highest at the top, of the same size and place on the paper whatever
// the window, 2 to 5 mm high, down the page's left margin.
TEST_F(Salida_Pdf_Programa, LosRotulosDeLaLeyendaDeColorSeMidenEnLaPagina) {
    auto& d = Dibujo_Actual;
    vlm::test::responde<f_Tril>([](f_Tril& f) { f.Aceptar(); }, [] { orden("2611"); });
    ASSERT_GT(d.Tr.NoTri, 0);
    ASSERT_LT(d.Zm.MinZ, d.Zm.MaxZ);
    d.Tri.DibujarCurvado = 1;
    if (d.Tri.Contorno == 0) d.Tri.Contorno = 2;
    vlm::render::Escalas_Vista.Escala_Color_Visible = true;
    const QRegularExpression de_cota(R"(^-?[0-9]+[.,][0-9]{1,2}$)");
    constexpr double mm = 72 / 25.4;
    auto rotulos = [&](QSize tam) {
        w->resize(tam);
        pinta();
        const std::string pdf = (carpeta.path() / ("color " + std::to_string(tam.width()) + ".pdf")).string();
        guion.ficheros.push_back(pdf);
        orden("1614");
        std::vector<Palabra_Pdf> r;
        for (const Palabra_Pdf& p : palabras_de(salida_de({"pdftotext", "-bbox", pdf, "-"})))
            if (p.x0 < 40 * mm && de_cota.match(QString::fromStdString(p.texto)).hasMatch()) r.push_back(p);
        std::sort(r.begin(), r.end(), [](const Palabra_Pdf& a, const Palabra_Pdf& b) { return a.y0 < b.y0; });
        return r;
    };
    const auto estrecha = rotulos({900, 600}), ancha = rotulos({1500, 1000});
    ASSERT_GE(estrecha.size(), 5u) << "the legend's labels";
    ASSERT_EQ(estrecha.size(), ancha.size());
    auto cota = [](const std::string& t) { return QString::fromStdString(t).replace(',', '.').toDouble(); };
    EXPECT_NEAR(cota(estrecha.front().texto), d.Zm.MaxZ, 0.01);
    EXPECT_NEAR(cota(estrecha.back().texto), d.Zm.MinZ, 0.01);
    for (std::size_t i = 0; i < estrecha.size(); ++i) {
        const Palabra_Pdf &a = estrecha[i], &b = ancha[i];
        SCOPED_TRACE(a.texto);
        EXPECT_EQ(a.texto, b.texto);
        EXPECT_NEAR(a.y1 - a.y0, b.y1 - b.y0, 0.2) << "the label's height follows the window";
        EXPECT_GT(a.y1 - a.y0, 2 * mm);
        EXPECT_LT(a.y1 - a.y0, 5 * mm);
        EXPECT_NEAR(a.x0, b.x0, 0.5) << "the label's place across follows the window";
        EXPECT_NEAR(a.y0, b.y0, 0.5) << "the label's place down follows the window";
    }
}

}  // namespace

namespace {

// The page of the whole drawing printed from main windows of three shapes
// and sizes (wide, the default's shape at two sizes, tall): each word of the
// page, the title block's "Parcela" among them, of the same size and at the
// same place on the paper within 0.5 %, whatever the window it came from.
TEST_F(Salida_Pdf_Programa, ElDibujoEnteroOcupaLaPaginaIgualConCualquierVentana) {
    auto pagina = [&](QSize tam) {
        w->resize(tam);
        pinta();
        const std::string pdf =
            (carpeta.path() / ("entero " + std::to_string(tam.width()) + "x" + std::to_string(tam.height()) + ".pdf"))
                .string();
        guion.ficheros.push_back(pdf);
        orden("1614");
        auto r = palabras_de(salida_de({"pdftotext", "-bbox", pdf, "-"}));
        std::sort(r.begin(), r.end(), [](const Palabra_Pdf& a, const Palabra_Pdf& b) {
            return std::tie(a.texto, a.x0, a.y0) < std::tie(b.texto, b.x0, b.y0);
        });
        return r;
    };
    const auto referencia = pagina({900, 600});
    const auto titulo = std::find_if(referencia.begin(), referencia.end(),
                                     [](const Palabra_Pdf& p) { return p.texto == "Parcela"; });
    ASSERT_NE(titulo, referencia.end()) << "the title block's name on the page";
    constexpr double A4_ancho = 297 * 72 / 25.4;  // points
    for (const QSize tam : {QSize(1500, 1000), QSize(1400, 600), QSize(800, 1000)}) {
        SCOPED_TRACE(std::to_string(tam.width()) + " x " + std::to_string(tam.height()));
        const auto otra = pagina(tam);
        // The screen is drawn again in its own window's area once the page is done.
        const QImage despues = imagen();
        if (auto& f = vlm::servicio_vista().Dibuja_Entidades) f();
        pinta();
        EXPECT_TRUE(imagen() == despues) << "the screen was drawn for the page's area";
        ASSERT_EQ(otra.size(), referencia.size());
        for (std::size_t i = 0; i < otra.size(); ++i) {
            const Palabra_Pdf &a = referencia[i], &b = otra[i];
            SCOPED_TRACE(a.texto);
            EXPECT_EQ(a.texto, b.texto);
            const double alto = a.y1 - a.y0;
            EXPECT_NEAR(b.y1 - b.y0, alto, 0.005 * alto) << "the word's size follows the window";
            EXPECT_NEAR(b.x0, a.x0, 0.005 * A4_ancho) << "the word's place across follows the window";
            EXPECT_NEAR(b.y0, a.y0, 0.005 * A4_ancho) << "the word's place down follows the window";
        }
    }
}

}  // namespace

namespace {

// After the page of the whole drawing, in a window far from the page's
// shape, the screen is the window's again: its picture, its view, and the
// fit of the whole drawing (1814) the same as before the page was printed,
// and the point under a place of the area the same.
TEST_F(Salida_Pdf_Programa, TrasElDibujoEnteroLaPantallaSigueSiendoLaDeSuVentana) {
    for (const QSize tam : {QSize(1400, 600), QSize(700, 1000)}) {
        SCOPED_TRACE(std::to_string(tam.width()) + " x " + std::to_string(tam.height()));
        w->resize(tam);
        pinta();
        orden("1814");
        const u_Zoom1 ajustada = Dibujo_Actual.Zm;
        ASSERT_GT(ajustada.EE, 0);
        for (int i = 0; i < 2; ++i) Zoom_dibuja(1, false);
        pinta();
        const u_Zoom1 vista = Dibujo_Actual.Zm;
        const QImage antes = imagen();
        ASSERT_FALSE(antes.isNull());
        const double x = Pantalla_a_X(10.0F), y = Pantalla_a_Y(10.0F);
        dibujo_entero("entero " + std::to_string(tam.width()) + ".pdf");
        EXPECT_EQ(Dibujo_Actual.Zm.EE, vista.EE);
        EXPECT_EQ(Dibujo_Actual.Zm.Ox, vista.Ox);
        EXPECT_EQ(Dibujo_Actual.Zm.oY, vista.oY);
        EXPECT_TRUE(imagen() == antes) << "the screen changed with the page";
        EXPECT_EQ(Pantalla_a_X(10.0F), x) << "a place of the area stands for another point";
        EXPECT_EQ(Pantalla_a_Y(10.0F), y) << "a place of the area stands for another point";
        orden("1814");
        EXPECT_EQ(Dibujo_Actual.Zm.EE, ajustada.EE) << "the fit after the page follows the page's shape";
        EXPECT_EQ(Dibujo_Actual.Zm.Ox, ajustada.Ox);
        EXPECT_EQ(Dibujo_Actual.Zm.oY, ajustada.oY);
    }
}

}  // namespace
