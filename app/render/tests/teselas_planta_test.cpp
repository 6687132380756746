// The tiled drawing of large surveys (points merged per pixel, triangles on
// worker threads) against the one-painter loop on the same small drawing:
// the same picture, pixel for pixel, and nothing painted outside the view.
#include <gtest/gtest.h>

#include <QImage>
#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <thread>
#include <functional>
#include <vector>

#include <cmath>
#include <random>
#include <string>

#include "app/core/model/limpieza.h"
#include "app/core/servicios/proceso.h"
#include "app/render/estado_planta.h"
#include "app/render/flechas.h"
#include "app/render/geometria_vista.h"
#include "app/render/paleta.h"
#include "app/render/redibujo_planta.h"
#include "app/render/servicios_render.h"
#include "app/render/curvado_color.h"
#include "app/render/terreno_vista.h"
#include "app/render/teselas_planta.h"
#include "app/render/tests/comun.h"
#include "app/render/triangulos.h"
#include "app/render/vista_3d_control.h"
#include "app/render/vista_3d_orden.h"
#include "app/render/vista_planta.h"
#include "platform/gdi/gdi_qt.h"

namespace {

using namespace vlm::render;
namespace gdi = vlm::platform;

// A survey on a jittered grid whose spacing shrinks from 7 m to 0.12 m
// across the drawing, two triangles per cell: at 2.5 pixels a metre it holds
// triangles of many pixels, of a few and of less than one, and points
// several to a pixel. Layers 1-3 coloured, layer 3 hidden.
class Teselas : public vlm::test_render::Render {
protected:
    static constexpr int Ancho = 700, Alto = 420;
    // Runs `dibuja` with an Esc asked for at the first events it lets
    // through; how many times it let them through.
    static int con_esc_al_primer_pulso(const std::function<void()>& dibuja) {
        auto& p = vlm::servicio_proceso();
        const auto atiende = p.Atiende_Mensajes;
        const auto aborto = p.Aborto_Pedido;
        int pulsos = 0;
        p.Atiende_Mensajes = [&] { ++pulsos; };
        p.Aborto_Pedido = [&] { return pulsos > 0; };
        dibuja();
        p.Atiende_Mensajes = atiende;
        p.Aborto_Pedido = aborto;
        return pulsos;
    }
    void SetUp() override {
        Render::SetUp();
        Estado_Planta_Reinicia();
        Triangulos_Vista_Reinicia();
        Paleta_Actual = t_Paleta{};
        Paleta_Clases = Paleta_Pasos = 0;
        Marcas_Limpieza = "00000000";
        auto& D = Dibujo_Actual;
        vlm::test_modelo::pon_capas(D.Cp, 3);
        const std::int32_t colores[4] = {0, gdi::RGB(255, 255, 0), gdi::RGB(0, 128, 255), gdi::RGB(255, 0, 0)};
        for (int i = 0; i <= 3; ++i) D.Cp.Capas[i].activa = VTrue, D.Cp.Capas[i].Color = colores[i];
        D.Cp.Capas[3].activa = VFalse;
        // Columns at x(i), rows at y(j): the spacing falls geometrically.
        std::vector<double> xs, ys;
        for (double x = 0; x < 280; x += 0.12 + 7 * (1 - x / 280)) xs.push_back(x);
        for (double y = 0; y < 170; y += 0.12 + 5 * (1 - y / 170)) ys.push_back(y);
        const int nx = static_cast<int>(xs.size()), ny = static_cast<int>(ys.size());
        auto& P = D.Pt;
        vlm::test_modelo::pon_puntos(P, nx * ny);
        std::mt19937 azar(7);
        std::uniform_real_distribution<double> u(-0.3, 0.3);
        for (int j = 0; j < ny; ++j)
            for (int i = 0; i < nx; ++i) {
                const auto k = static_cast<std::size_t>(j * nx + i + 1);
                const double d = (i + 1 < nx ? xs[i + 1] - xs[i] : 0.12);
                P.X[k] = xs[i] + u(azar) * d - 16;
                P.Y[k] = ys[j] + u(azar) * d - 12;
                P.z[k] = 50 + 20 * std::sin(P.X[k] / 30) * std::cos(P.Y[k] / 20);
                P.CapaP[k] = static_cast<std::int16_t>(1 + (i * 7 + j * 3) % 3);
                P.Nmb[k] = std::to_string(k);
            }
        std::vector<std::array<std::int32_t, 3>> ts;
        for (int j = 0; j + 1 < ny; ++j)
            for (int i = 0; i + 1 < nx; ++i) {
                const std::int32_t a = j * nx + i + 1;
                ts.push_back({a, a + 1, a + nx + 1});
                ts.push_back({a, a + nx + 1, a + nx});
            }
        vlm::test_modelo::pon_triangulos(D.Tr, ts);
        D.Pun.DibujaPtos = 1;
        D.Pun.EstiloColor = 1;
        D.Tri.DibujarTrianulos = 1;
        D.Tri.Contorno = 0;
        D.Zm.MaxZ = 70, D.Zm.MinZ = 30;
        vista(0.4, 0, 0);
    }
    void TearDown() override {
        Vista_3D = {};
        Teselas_Planta = {};
        Triangulos_Vista_Reinicia();
        Estado_Planta_Reinicia();
        Paleta_Actual = t_Paleta{};
        Render::TearDown();
    }
    static void vista(double ee, double ox, double oy) {
        auto& z = Dibujo_Actual.Zm;
        z.EE = ee, z.Ox = ox, z.oY = oy, z.DrawX = Ancho, z.DrawY = Alto, z.Def_Vert = 1;
    }
    // A surface whose picture is not plain, so tiles must keep what lies
    // under the drawing.
    static std::unique_ptr<gdi::Superficie_Imagen> fondo() {
        auto s = std::make_unique<gdi::Superficie_Imagen>(Ancho, Alto);
        s->BackColor = 0;
        QImage& q = s->Imagen();
        for (int y = 0; y < Alto; ++y)
            for (int x = 0; x < Ancho; ++x) q.setPixel(x, y, qRgb((x * 3) & 255, (y * 5) & 255, ((x ^ y) * 7) & 255));
        return s;
    }
    // The picture drawn by `pinta` with the loop and with the tiles.
    template <class F>
    std::pair<QImage, QImage> ambos(F pinta) {
        QImage r[2];
        for (int pasada = 0; pasada < 2; ++pasada) {
            Teselas_Planta.Umbral = pasada == 0 ? (std::int64_t{1} << 40) : 1;
            Teselas_Planta.Hilos = 3;
            auto s = fondo();
            pinta(*s);
            r[pasada] = s->Imagen().copy();
        }
        return {r[0], r[1]};
    }
    static int distintos(const QImage& a, const QImage& b) {
        int n = 0;
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x) n += a.pixel(x, y) != b.pixel(x, y);
        return n;
    }
};

void puntos(gdi::Superficie& s) { Dibuja_Puntos_1(s, 0); }
void triangulos(gdi::Superficie& s) {
    std::int32_t n = 0;
    Dibuja_Triangulos(s, n, 0);
}

// Every view (whole drawing, zoomed in, panned half out, zoomed out), point
// style and triangle style gives the loop's picture exactly: the drawing has
// no smoothing, so no tolerance is needed.
TEST_F(Teselas, SamePictureAsTheLoop) {
    struct Vista {
        double ee, ox, oy;
    } vistas[] = {{0.4, 0, 0}, {0.08, 120, 70}, {0.4, -140, 50}, {1, -100, -60}};
    struct Estilo {
        std::int32_t tam, color_puntos, estilo_tri;
        bool sombra;
    } estilos[] = {{1, 1, 4, false}, {2, 3, 3, true}, {3, 0, 2, false}, {5, 4, 4, true}};
    for (const auto& v : vistas)
        for (const auto& e : estilos) {
            SCOPED_TRACE(testing::Message() << "vista " << v.ee << " " << v.ox << " " << v.oy << ", punto " << e.tam
                                            << ", estilo " << e.estilo_tri);
            vista(v.ee, v.ox, v.oy);
            auto& D = Dibujo_Actual;
            D.Pun.Tamaño = e.tam;
            D.Pun.EstiloColor = e.color_puntos;
            D.Pun.ColorFijo = gdi::RGB(10, 200, 90);
            D.Tri.EstiloTriangulos = e.estilo_tri;
            Triangulos_Vista.MDT_Sombreado = e.sombra;
            auto [lazo, teselas] = ambos([](gdi::Superficie& s) {
                triangulos(s);
                puntos(s);
            });
            EXPECT_EQ(distintos(lazo, teselas), 0);
            const std::int32_t visibles = Puntos_Visibles;
            // The points alone, over the background, and their count.
            auto [lazo2, teselas2] = ambos(puntos);
            EXPECT_EQ(distintos(lazo2, teselas2), 0);
            EXPECT_EQ(Puntos_Visibles, visibles);
        }
}

// The full redraw through the installed painters (points, then the filled
// model over them) takes the tiles for both and gives the loops' picture.
TEST_F(Teselas, FullRedrawThroughThePainters) {
    Instala_Primitivas();
    auto& D = Dibujo_Actual;
    D.Zm.PasaMaxMin = VTrue;
    D.Pun.Tamaño = 2;
    D.Tri.EstiloTriangulos = 4;
    for (const double ee : {0.4, 0.15}) {
        vista(ee, 20, 10);
        auto [lazo, teselas] = ambos([](gdi::Superficie& s) { Dibuja_Entidades(s, true); });
        EXPECT_EQ(distintos(lazo, teselas), 0) << ee;
    }
}

// The 3D view of the model, turned and tilted, depth-sorted and shaded: the
// tiles paint each tile's triangles far to near as the loop does, so near
// faces cover far ones exactly as in its picture; a frame alone and the full
// redraw through the installed painters.
TEST_F(Teselas, The3DViewSameAsTheLoop) {
    Instala_Primitivas();
    auto& D = Dibujo_Actual;
    D.Zm.PasaMaxMin = VTrue;
    D.Pun.DibujaPtos = 0;
    Vista_3D.Activa = true;
    Vista_3D.Xc = 124, Vista_3D.Yc = 73, Vista_3D.Zc = 50;
    struct Giro {
        double ra, rc, exagera, ee;
        std::int32_t estilo;
        bool sombra;
    } giros[] = {{-1.2, 0, 3, 0.5, 2, true},
                 {-0.7, 2.4, 8, 0.45, 4, true},
                 {-1.45, -0.9, 1, 0.3, 3, false},
                 {-0.3, 4.1, 12, 0.6, 2, true}};
    for (const auto& g : giros) {
        SCOPED_TRACE(testing::Message() << "giro " << g.ra << " " << g.rc << ", exagera " << g.exagera);
        Vista_3D.Ra = g.ra, Vista_3D.Rc = g.rc, Vista_3D.Exagera = g.exagera;
        D.Tri.EstiloTriangulos = g.estilo;
        Triangulos_Vista.MDT_Sombreado = g.sombra;
        vista(g.ee, -g.ee * Ancho / 2, -g.ee * Alto / 2);
        auto [lazo, teselas] = ambos([](gdi::Superficie& s) {
            Proyeccion_Caduca();
            Proyeccion_Prestada p;
            En3D_Ordenar = true;
            En3D_Ordena_Si_Toca();
            triangulos(s);
        });
        EXPECT_EQ(distintos(lazo, teselas), 0);
        auto [lazo_l, teselas_l] = ambos([](gdi::Superficie& s) {
            Proyeccion_Caduca();
            Proyeccion_Prestada p;
            Dibuja_Triangulos_Lineas(s, 0);
        });
        EXPECT_EQ(distintos(lazo_l, teselas_l), 0);
        // Something of the model is in the picture and the order matters.
        EXPECT_GT(distintos(lazo, fondo()->Imagen()), Ancho * Alto / 10);
        En3D_Ordenar = true;
        auto [lazo2, teselas2] = ambos([](gdi::Superficie& s) { Dibuja_Entidades(s, true); });
        EXPECT_EQ(distintos(lazo2, teselas2), 0);
    }
}

// The colour bands of every colouring, plain and shaded (the rendered
// style), whole and in a window of heights and places, at every view: the
// pieces cut on the workers and painted in tiles give the loop's picture,
// and the same count of level crossings.
TEST_F(Teselas, ColourBandsSameAsTheLoop) {
    Instala_Terreno_Vista();
    auto& D = Dibujo_Actual;
    auto& E = Estado_Planta;
    struct Vista {
        double ee, ox, oy;
    } vistas[] = {{0.4, 0, 0}, {0.08, 120, 70}, {0.4, -140, 50}, {1, -100, -60}};
    struct Caso {
        std::int32_t contorno;
        bool sombra, ventana;
    } casos[] = {{2, false, false}, {1, true, false}, {3, false, false}, {2, true, true}};
    // The model in rows, and in the order the build leaves it (by the mean X
    // of the corners), whose triangles read points rows apart.
    auto& T = D.Tr;
    std::vector<std::array<std::int32_t, 3>> por_x;
    for (std::int32_t t = 0; t <= T.NoTri; ++t) por_x.push_back({T.V1[t], T.V2[t], T.V3[t]});
    auto media_x = [&](const std::array<std::int32_t, 3>& t) { return D.Pt.X[t[0]] + D.Pt.X[t[1]] + D.Pt.X[t[2]]; };
    std::stable_sort(por_x.begin(), por_x.end(), [&](const auto& a, const auto& b) { return media_x(a) < media_x(b); });
    for (const bool ordenado : {false, true}) {
        if (ordenado) vlm::test_modelo::pon_triangulos(T, por_x);
        for (const auto& v : vistas)
        for (const auto& c : casos) {
            SCOPED_TRACE(testing::Message() << (ordenado ? "por X, " : "") << "vista " << v.ee << " " << v.ox << " "
                                            << v.oy << ", contorno " << c.contorno << (c.sombra ? " sombreado" : "")
                                            << (c.ventana ? " ventana" : ""));
            vista(v.ee, v.ox, v.oy);
            D.Tri.Contorno = c.contorno;
            Triangulos_Vista.MDT_Sombreado = c.sombra;
            E.Ventana_Activa = c.ventana;
            E.Ventana_MinX = 20, E.Ventana_MaxX = 200, E.Ventana_MinY = 10, E.Ventana_MaxY = 120;
            E.Ventana_MinZ = 40, E.Ventana_MaxZ = 62;
            std::int32_t cruces[2];
            int pasada = 0;
            auto [lazo, teselas] = ambos([&](gdi::Superficie& s) {
                Dibujo_Curvado_Color1(s, 0);
                cruces[pasada++] = E.Curvas_Segmentos;
            });
            EXPECT_EQ(distintos(lazo, teselas), 0);
            EXPECT_EQ(cruces[0], cruces[1]);
            // The bands cover much of the picture: the comparison is not of two blanks.
            if (v.ee == 0.4 && v.ox == 0) {
                EXPECT_GT(distintos(lazo, fondo()->Imagen()), Ancho * Alto / 4);
            }
        }
    }
    // The last triangle (painted over the others) made long, to the last
    // point, and one on no point: the first painted, the second passed over,
    // as by the loop.
    vista(0.4, 0, 0);
    D.Tri.Contorno = 2;
    Triangulos_Vista.MDT_Sombreado = false;
    E.Ventana_Activa = false;
    const QImage antes = ambos([](gdi::Superficie& s) { Dibujo_Curvado_Color1(s, 0); }).first;
    T.V1[T.NoTri] = D.Pt.nPtos, T.V2[T.NoTri] = T.V2[5], T.V3[T.NoTri] = T.V3[5];
    T.V2[40] = D.Pt.nPtos + 5;
    auto [lazo, teselas] = ambos([](gdi::Superficie& s) { Dibujo_Curvado_Color1(s, 0); });
    EXPECT_EQ(distintos(lazo, teselas), 0);
    EXPECT_GT(distintos(antes, lazo), 0);  // the long one shows
}

// The wireframe of every view (whole drawing, a window zoomed in, panned
// half out, zoomed out, and so far out that a triangle is a pixel or two,
// its sides then taken straight to their pixels) and line colour, over
// filled triangles or alone,
// with the clipping box, with a damaged triangle and with one whose corner
// is repeated (two of its sides are one): its sides drawn in tiles give the
// loop's picture, which strokes each shared side once, and the same mark
// for the repair; on the model in rows, shuffled (then most triangles draw
// all their sides, as closed outlines) and in the build's order.
TEST_F(Teselas, WireframeSameAsTheLoop) {
    auto& D = Dibujo_Actual;
    struct Vista {
        double ee, ox, oy;
    } vistas[] = {{0.4, 0, 0}, {0.08, 120, 70}, {0.4, -140, 50}, {1, -100, -60}, {5, -800, -600}, {3, -500, -400}};
    struct Caso {
        std::int32_t color, relleno;
        bool caja, dañado, repetido;
    } casos[] = {{0, 0, false, false, false}, {gdi::RGB(255, 255, 255), 4, false, false, false},
                 {gdi::RGB(200, 30, 60), 0, true, false, false}, {gdi::RGB(0, 0, 0), 2, false, true, false},
                 {gdi::RGB(0, 0, 255), 0, false, false, true}};
    std::vector<std::array<std::int32_t, 3>> en_filas;
    for (std::int32_t t = 0; t <= D.Tr.NoTri; ++t) en_filas.push_back({D.Tr.V1[t], D.Tr.V2[t], D.Tr.V3[t]});
    auto barajado = en_filas, por_x = en_filas;
    std::shuffle(barajado.begin(), barajado.end(), std::mt19937(11));
    auto media_x = [&](const std::array<std::int32_t, 3>& t) { return D.Pt.X[t[0]] + D.Pt.X[t[1]] + D.Pt.X[t[2]]; };
    std::stable_sort(por_x.begin(), por_x.end(), [&](const auto& a, const auto& b) { return media_x(a) < media_x(b); });
    const struct {
        const char* nombre;
        const std::vector<std::array<std::int32_t, 3>>& tris;
    } ordenes[] = {{"en filas", en_filas}, {"barajado", barajado}, {"por X", por_x}};
    for (const auto& o : ordenes) {
    vlm::test_modelo::pon_triangulos(D.Tr, o.tris);
    const std::int32_t v1 = D.Tr.V1[5], v2 = D.Tr.V2[7];
    for (const auto& v : vistas)
        for (const auto& c : casos) {
            SCOPED_TRACE(testing::Message() << o.nombre << ", vista " << v.ee << " " << v.ox << " " << v.oy << ", color "
                                            << c.color << ", relleno " << c.relleno << (c.caja ? " caja" : "")
                                            << (c.dañado ? " dañado" : "") << (c.repetido ? " repetido" : ""));
            vista(v.ee, v.ox, v.oy);
            D.Tri.EstiloTriangulos = c.relleno;
            Caja_Recorte = {};
            if (c.caja) Caja_Recorte = {true, 20, 200, 10, 120, 40, 62};
            D.Tr.V1[5] = c.dañado ? D.Pt.nPtos + 3 : v1;
            D.Tr.V2[7] = c.repetido ? D.Tr.V1[7] : v2;
            std::string marcas[2];
            int pasada = 0;
            auto [lazo, teselas] = ambos([&](gdi::Superficie& s) {
                Marcas_Limpieza = "00000000";
                D.Tri.ColorTriangulos = c.color;
                if (c.relleno) triangulos(s);
                Dibuja_Triangulos_Lineas(s, 0);
                marcas[pasada++] = Marcas_Limpieza;
            });
            EXPECT_EQ(distintos(lazo, teselas), 0);
            EXPECT_EQ(marcas[0], marcas[1]);
            if (v.ee == 0.4 && v.ox == 0) {
                EXPECT_GT(distintos(lazo, fondo()->Imagen()), Ancho * Alto / 20);
            }
        }
    D.Tr.V1[5] = v1, D.Tr.V2[7] = v2;
    }
    Caja_Recorte = {};
}

// A large model's height-coloured fills drawn at once gather its height
// range in slices with the events between them, as their pieces, and so does
// the model's pass when it fills nothing (the wireframe's style): an Esc that
// comes with the first events stops the drawing before the range is whole
// (it is not taken at once on the interface thread) and before any tile.
TEST_F(Teselas, HeightRangeTakesEsc) {
    auto& D = Dibujo_Actual;
    Teselas_Planta.Umbral = 1;
    Teselas_Planta.Hilos = 3;
    Teselas_Planta.Recogida_ms = 0;  // one slice at a time
    for (const std::int32_t estilo : {4, 0}) {
        SCOPED_TRACE(estilo);
        D.Tri.EstiloTriangulos = estilo;
        D.Zm.MaxZ = D.Zm.MinZ = -999;
        Estado_Planta.Dibujo_Abortar = false;
        auto s = fondo();
        EXPECT_GT(con_esc_al_primer_pulso([&] { triangulos(*s); }), 0);
        EXPECT_TRUE(Estado_Planta.Dibujo_Abortar);
        EXPECT_EQ(D.Zm.MaxZ, -999);
        EXPECT_EQ(distintos(s->Imagen(), fondo()->Imagen()), 0);
    }
    // Let through to its end, the range is the model's, as taken at once.
    Estado_Planta.Dibujo_Abortar = false;
    triangulos(*fondo());
    const double mx = D.Zm.MaxZ, mn = D.Zm.MinZ;
    Teselas_Planta.Umbral = std::int64_t{1} << 40;
    D.Zm.MaxZ = D.Zm.MinZ = -999;
    triangulos(*fondo());
    EXPECT_EQ(D.Zm.MaxZ, mx);
    EXPECT_EQ(D.Zm.MinZ, mn);
    EXPECT_LT(mn, mx);
}

// A gathering in slices of any length, its calls of any size, does what one
// pass over every step does: each step's elements once and in order, the
// next step only once the one before is whole, on the threads too. A stop
// between slices leaves every step before the one under way whole and a
// first part of that one done.
TEST_F(Teselas, GatheringInSlicesAsOnePass) {
    struct Caso {
        std::size_t n;
        double ms;
        std::int64_t tajada;
    } casos[] = {{0, 0, 0}, {1, 0, 0}, {3000, 0, 0}, {5000, 0, 7}, {200000, 0.05, 1500}, {300000, 2, 0}};
    Teselas_Planta.Hilos = 3;
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << c.n << " elements, " << c.ms << " ms, calls of at most " << c.tajada);
        // Step 0 fills a with i % 97 over the threads; step 1 sums it in order.
        std::vector<std::int64_t> a(c.n, -1), s(c.n, -1);
        std::vector<std::size_t> hechos(2, 0);  // where each step has got to
        bool huecos = false;
        Recogida r;
        r.Paso([&] { return c.n; }, [&](std::size_t i, std::size_t j) {
            huecos = huecos || i != hechos[0];
            hechos[0] = j;
            En_Trozos(j - i, Trozos_de(j - i), [&](std::size_t u, std::size_t v, std::size_t) {
                for (std::size_t k = i + u; k < i + v; ++k) a[k] = static_cast<std::int64_t>(k % 97);
            });
        });
        r.Paso([&] { return c.n; }, [&](std::size_t i, std::size_t j) {
            huecos = huecos || i != hechos[1] || hechos[0] != c.n;
            hechos[1] = j;
            for (std::size_t k = i; k < j; ++k) s[k] = (k ? s[k - 1] : 0) + a[k];
        });
        for (int tajadas = 0; tajadas < 3 && r.Avanza(c.ms, c.tajada); ++tajadas) {
        }
        // Stopped here: a first part of one step, every one before it whole.
        EXPECT_TRUE(hechos[1] == 0 || hechos[0] == c.n);
        for (std::size_t k = 0; k < hechos[0]; ++k) ASSERT_EQ(a[k], static_cast<std::int64_t>(k % 97)) << k;
        for (std::size_t k = hechos[0]; k < c.n; ++k) ASSERT_EQ(a[k], -1) << k;
        while (r.Avanza(c.ms, c.tajada)) {
        }
        EXPECT_FALSE(huecos);
        EXPECT_EQ(hechos[0], c.n);
        EXPECT_EQ(hechos[1], c.n);
        std::int64_t suma = 0;
        for (std::size_t k = 0; k < c.n; ++k) {
            suma += static_cast<std::int64_t>(k % 97);
            ASSERT_EQ(s[k], suma) << k;
        }
    }
}

// While a tile paints the events are let through at the pacers' pace, not
// only as tiles finish: a tile that waits for two looks at them ends (a
// guard of some seconds only keeps a fault from hanging the test).
TEST_F(Teselas, TilesLetEventsThroughWhileOnePaints) {
    auto& p = vlm::servicio_proceso();
    const auto atiende = p.Atiende_Mensajes;
    std::atomic<int> pulsos{0};
    p.Atiende_Mensajes = [&] { ++pulsos; };
    Teselas_Planta.Hilos = 3;
    gdi::Superficie_Imagen s(100, 60);  // one tile
    int vistos = -1;
    EXPECT_TRUE(Pinta_en_Teselas(s, "", [&](const QRect&, QImage&) {
        for (int k = 0; k < 5000 && pulsos < 2; ++k) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        vistos = pulsos;
    }));
    p.Atiende_Mensajes = atiende;
    EXPECT_GE(vistos, 2);
}

// The slope arrows on the drawing area, as the style draws them.
void flechas(gdi::Superficie& s) {
    auto& v = vlm::servicio_vista();
    gdi::Superficie* const antes = v.draw;
    v.draw = &s;
    Dibuja_Flechas_Pendiente(s, 0);
    v.draw = antes;
}

// The slope arrows of a large model, gathered on the threads and painted in
// tiles, give the loop's picture in every view (arrows of less than a pixel
// to arrows longer than the tiles' margin), coloured by height or in one
// colour, with a thin and a thick solid pen (arrows hidden under later
// ones may be left out), a dotted one and one that inverts (every arrow
// counts); the corners' pixels turned by the arrows or read from those
// the view turned once for the redraw.
TEST_F(Teselas, SlopeArrowsSameAsTheLoop) {
    Instala_Primitivas();
    struct Vista {
        double ee, ox, oy;
    } vistas[] = {{0.4, 0, 0}, {0.08, 120, 70}, {0.4, -140, 50}, {1, -100, -60}, {0.01, 100, 60}};
    struct Pluma {
        std::int16_t ancho, estilo, modo;
    } plumas[] = {{1, gdi::PS_SOLID, gdi::vbCopyPen},
                  {2, gdi::PS_SOLID, gdi::vbCopyPen},
                  {1, gdi::PS_DOT, gdi::vbCopyPen},
                  {1, gdi::PS_SOLID, gdi::vbXorPen}};
    for (const bool por_pixeles : {true, false})
    for (const auto& v : vistas)
        for (const std::int32_t contorno : {0, 1})
            for (const Pluma& pluma : plumas) {
                SCOPED_TRACE(testing::Message() << (por_pixeles ? "" : "pixeles de la vista, ") << "vista " << v.ee
                                                << " " << v.ox << " " << v.oy << ", contorno " << contorno
                                                << ", pluma " << pluma.ancho << " " << pluma.estilo << " "
                                                << pluma.modo);
                vista(v.ee, v.ox, v.oy);
                Teselas_Planta.Por_Pixeles = por_pixeles;
                Dibujo_Actual.Tri.Contorno = contorno;
                auto [lazo, teselas] = ambos([pluma](gdi::Superficie& s) {
                    s.DrawWidth = pluma.ancho, s.DrawStyle = pluma.estilo, s.DrawMode = pluma.modo;
                    flechas(s);
                });
                EXPECT_EQ(distintos(lazo, teselas), 0);
                EXPECT_GT(distintos(lazo, fondo()->Imagen()), 0);
            }
}

// A large model's colour bands, its wireframe and its slope arrows, drawn
// at once, let the events through while their pieces are gathered, not only
// once the tiles paint: an Esc that comes with the first events stops the
// drawing before any tile.
TEST_F(Teselas, GatheringTakesEsc) {
    Instala_Terreno_Vista();
    Dibujo_Actual.Tri.Contorno = 2;
    Teselas_Planta.Umbral = 1;
    Teselas_Planta.Hilos = 3;
    Teselas_Planta.Recogida_ms = 0;  // one slice at a time
    const std::function<void(gdi::Superficie&)> pintores[] = {
        [](gdi::Superficie& s) { Dibujo_Curvado_Color1(s, 0); },
        [](gdi::Superficie& s) { Dibuja_Triangulos_Lineas(s, 0); },
        [](gdi::Superficie& s) {
            Instala_Primitivas();
            flechas(s);
        }};
    for (std::size_t k = 0; k < std::size(pintores); ++k) {
        SCOPED_TRACE(k);
        Estado_Planta.Dibujo_Abortar = false;
        auto s = fondo();
        EXPECT_GT(con_esc_al_primer_pulso([&] { pintores[k](*s); }), 0);
        EXPECT_TRUE(Estado_Planta.Dibujo_Abortar);
        EXPECT_EQ(distintos(s->Imagen(), fondo()->Imagen()), 0);
    }
}

// The painter's fill of a small triangle is the same wherever it lies: the
// table made at the origin holds at the far corners of a full-HD picture.
TEST_F(Teselas, SmallTrianglesFillAsThePainterAnywhere) {
    gdi::Superficie_Imagen s(1920, 1080);
    std::mt19937 azar(3);
    std::uniform_int_distribution<int> d(0, 4);
    const int sitios[][2] = {{0, 0}, {1915, 1075}, {957, 3}, {1, 1070}};
    for (int n = 0; n < 2000; ++n) {
        const int x0 = d(azar), y0 = d(azar), x1 = d(azar), y1 = d(azar), x2 = d(azar), y2 = d(azar);
        const auto& o = sitios[n % 4];
        s.BackColor = 0;
        s.Cls();
        const gdi::POINTAPI P[4] = {{o[0] + x0, o[1] + y0}, {o[0] + x1, o[1] + y1}, {o[0] + x2, o[1] + y2},
                                    {o[0] + x0, o[1] + y0}};
        s.Rellena_Poligono(P, 4, gdi::ALTERNATE, 0xFFFFFF);
        const std::uint16_t m = Mascara_Triangulo_Pequeño(x0, y0, x1, y1, x2, y2);
        for (int v = -1; v <= 5; ++v)
            for (int u = -1; u <= 5; ++u) {
                const bool dentro = u >= 0 && v >= 0 && u < 4 && v < 4 && (m >> (v * 4 + u) & 1);
                const std::int32_t c = s.GetPixel(o[0] + u, o[1] + v);
                if (c < 0) continue;
                ASSERT_EQ(c != 0, dentro) << x0 << "," << y0 << " " << x1 << "," << y1 << " " << x2 << "," << y2
                                          << " at " << o[0] << "," << o[1] << " pixel " << u << "," << v;
            }
    }
}

// The sides of a small triangle taken straight to its pixels are what the
// surface draws for them each alone, either way round, and as one closed
// outline, wherever the triangle lies; most triangles within two pixels each
// way are taken so (a model seen from afar). Those whose sides paint
// otherwise as one outline have each side and the outline as the surface
// draws them.
TEST_F(Teselas, SmallTrianglesSidesAsThePainterAnywhere) {
    gdi::Superficie_Imagen s(1920, 1080);
    std::mt19937 azar(5);
    const std::uint64_t* tabla = Tabla_Lados_Pequeños();
    const int sitios[][2] = {{1, 1}, {1914, 1074}, {957, 3}, {2, 1072}};
    int tomados = 0, cercanos = 0, cercanos_tomados = 0, segun_quien = 0;
    for (int n = 0; n < 3000; ++n) {
        std::uniform_int_distribution<int> d(0, n % 3 == 0 ? 4 : 1);
        std::int32_t x[3], y[3];
        const auto& o = sitios[n % 4];
        for (int e = 0; e < 3; ++e) x[e] = o[0] + d(azar), y[e] = o[1] + d(azar);
        Lados_Pequeños l;
        const Clase_Lados clase = Lados_Pequeños_de(tabla, x, y, l);
        const bool tomado = clase == Clase_Lados::Iguales;
        const gdi::POINTAPI P[4] = {{x[0], y[0]}, {x[1], y[1]}, {x[2], y[2]}, {x[0], y[0]}};
        if (clase == Clase_Lados::Segun_Quien) {
            // Each side alone, each way, and the closed outline, as the painter draws them.
            ++segun_quien;
            for (int forma = 0; forma < 7; ++forma) {
                const int e = forma / 2, f = (e + 1) % 3;
                Lados_Pequeños m;
                const bool hay = forma == 6 ? Contorno_Pequeño_de(x, y, m)
                                 : forma % 2 ? Segmento_Pequeño_de(x[f], y[f], x[e], y[e], m)
                                             : Segmento_Pequeño_de(x[e], y[e], x[f], y[f], m);
                ASSERT_TRUE(hay);
                std::vector<std::uint8_t> suyos(std::size_t(1920) * 1080, 0);
                Cubre_Lados(suyos.data(), 1920, 1080, m);
                s.BackColor = 0;
                s.Cls();
                s.DrawWidth = 1, s.DrawStyle = gdi::PS_SOLID, s.DrawMode = gdi::vbCopyPen, s.ForeColor = 0xFFFFFF;
                const gdi::POINTAPI lado[2] = {forma % 2 ? P[f] : P[e], forma % 2 ? P[e] : P[f]};
                if (forma == 6) s.Polyline(P, 4);
                else s.Polyline(lado, 2);
                for (int v = -2; v <= 6; ++v)
                    for (int u = -2; u <= 6; ++u) {
                        const int px = o[0] + u, py = o[1] + v;
                        const std::int32_t c = s.GetPixel(px, py);
                        if (c < 0) continue;
                        ASSERT_EQ(c != 0, suyos[std::size_t(py) * 1920 + std::size_t(px)] != 0)
                            << "forma " << forma << " " << x[0] << "," << y[0] << " " << x[1] << "," << y[1] << " "
                            << x[2] << "," << y[2] << " pixel " << px << "," << py;
                    }
            }
        }
        if (std::max({x[0], x[1], x[2]}) - std::min({x[0], x[1], x[2]}) <= 1 &&
            std::max({y[0], y[1], y[2]}) - std::min({y[0], y[1], y[2]}) <= 1)
            ++cercanos, cercanos_tomados += tomado;
        if (!tomado) continue;
        ++tomados;
        std::vector<std::uint8_t> cubiertos(std::size_t(1920) * 1080, 0);
        Cubre_Lados(cubiertos.data(), 1920, 1080, l);
        const gdi::POINTAPI Q[4] = {{x[0], y[0]}, {x[2], y[2]}, {x[1], y[1]}, {x[0], y[0]}};
        const struct {
            const char* como;
            std::function<void()> dibuja;
        } formas[] = {{"contorno", [&] { s.Polyline(P, 4); }},
                      {"lados", [&] { for (int e = 0; e < 3; ++e) s.Polyline(P + e, 2); }},
                      {"lados al reves", [&] { for (int e = 0; e < 3; ++e) s.Polyline(Q + e, 2); }}};
        for (const auto& f : formas) {
            s.BackColor = 0;
            s.Cls();
            s.DrawWidth = 1, s.DrawStyle = gdi::PS_SOLID, s.DrawMode = gdi::vbCopyPen, s.ForeColor = 0xFFFFFF;
            f.dibuja();
            for (int v = -2; v <= 6; ++v)
                for (int u = -2; u <= 6; ++u) {
                    const int px = o[0] + u, py = o[1] + v;
                    const std::int32_t c = s.GetPixel(px, py);
                    if (c < 0) continue;
                    ASSERT_EQ(c != 0, cubiertos[std::size_t(py) * 1920 + std::size_t(px)] != 0)
                        << f.como << " " << x[0] << "," << y[0] << " " << x[1] << "," << y[1] << " " << x[2] << ","
                        << y[2] << " pixel " << px << "," << py;
                }
        }
    }
    EXPECT_GT(tomados, 1000);
    EXPECT_GT(cercanos_tomados, cercanos * 3 / 4);
    EXPECT_GT(segun_quien, 0);  // the painter's outline of a few leaves a corner out
}

// A triangle of a pixel or two whose closed outline leaves a corner's pixel
// out draws it only when it is the first triangle of its three sides; else
// its sides alone, the corner painted. Beside a lattice of such triangles
// seen from afar, alone, after a triangle on one of its sides, and before
// one: the tiles give the loop's picture.
TEST_F(Teselas, TinyOutlinesDrawnByTheFirstOfTheirSides) {
    auto& D = Dibujo_Actual;
    vista(1, 0, 0);
    // The world place of a pixel's middle, found on the view's own scale.
    auto mundo = [](int p, bool en_x) {
        auto pix = [&](double w) { return en_x ? vlm::Pantalla_X(w) : vlm::Pantalla_Y(w); };
        const bool sube = pix(1000) > pix(0);
        auto primero = [&](int q) {  // the first world place at pixel q (or past it)
            double lo = -1e5, hi = 1e5;
            for (int i = 0; i < 200; ++i) {
                const double m = (lo + hi) / 2;
                ((sube ? pix(m) >= q : pix(m) <= q) ? hi : lo) = m;
            }
            return hi;
        };
        return (primero(p) + primero(sube ? p + 1 : p - 1)) / 2;
    };
    // Corners a, b, c at pixels (0,0), (1,0), (1,1) from (200, 150); e at (2, 1) and f at
    // (0, 1) beside them; a lattice of a pixel a cell at (300, 200).
    const int bx = 200, by = 150;
    const int sitio[5][2] = {{0, 0}, {1, 0}, {1, 1}, {2, 1}, {0, 1}};
    constexpr int lado = 30;
    vlm::test_modelo::pon_puntos(D.Pt, 5 + lado * lado);
    for (int i = 0; i < 5; ++i) {
        D.Pt.X[i + 1] = mundo(bx + sitio[i][0], true), D.Pt.Y[i + 1] = mundo(by + sitio[i][1], false);
        D.Pt.z[i + 1] = 50;
    }
    for (int j = 0; j < lado; ++j)
        for (int i = 0; i < lado; ++i) {
            const auto k = static_cast<std::size_t>(6 + j * lado + i);
            D.Pt.X[k] = mundo(300, true) + 0.7 * i, D.Pt.Y[k] = mundo(200, false) + 0.7 * j, D.Pt.z[k] = 50 + i;
        }
    for (int i = 0; i < 5; ++i) {
        ASSERT_EQ(vlm::Pantalla_X(D.Pt.X[i + 1]), bx + sitio[i][0]);
        ASSERT_EQ(vlm::Pantalla_Y(D.Pt.Y[i + 1]), by + sitio[i][1]);
    }
    std::vector<std::array<std::int32_t, 3>> malla;
    for (int j = 0; j + 1 < lado; ++j)
        for (int i = 0; i + 1 < lado; ++i) {
            const std::int32_t a = 6 + j * lado + i;
            malla.push_back({a, a + 1, a + lado + 1});
            malla.push_back({a, a + lado + 1, a + lado});
        }
    const std::array<std::int32_t, 3> abc{1, 2, 3}, bec{2, 4, 3}, acf{1, 3, 5};
    const struct {
        const char* que;
        std::vector<std::array<std::int32_t, 3>> antes, despues;
    } casos[] = {{"solo", {}, {abc}}, {"tras uno de sus lados", {bec}, {abc}}, {"antes de uno", {}, {abc, bec}},
                 {"entre dos", {acf}, {abc, bec}}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.que);
        auto ts = c.antes;
        ts.insert(ts.end(), malla.begin(), malla.end());
        ts.insert(ts.end(), c.despues.begin(), c.despues.end());
        vlm::test_modelo::pon_triangulos(D.Tr, ts);
        D.Tri.EstiloTriangulos = 0;
        D.Tri.ColorTriangulos = gdi::RGB(255, 255, 255);
        auto [lazo, teselas] = ambos([&](gdi::Superficie& s) { Dibuja_Triangulos_Lineas(s, 0); });
        EXPECT_EQ(distintos(lazo, teselas), 0);
        EXPECT_GT(distintos(lazo, fondo()->Imagen()), lado * lado / 4);
    }
}

// A view beside the drawing paints nothing: the picture stays as it was.
TEST_F(Teselas, NothingOutsideTheView) {
    vista(0.4, 5000, 5000);
    Dibujo_Actual.Pun.Tamaño = 3;
    Dibujo_Actual.Tri.EstiloTriangulos = 4;
    Teselas_Planta.Umbral = 1;
    auto s = fondo();
    const QImage antes = s->Imagen().copy();
    triangulos(*s);
    puntos(*s);
    EXPECT_EQ(distintos(antes, s->Imagen()), 0);
    std::int32_t en_capas_vistas = 0;
    for (std::int32_t i = 1; i <= Dibujo_Actual.Pt.nPtos; ++i) en_capas_vistas += Dibujo_Actual.Pt.CapaP[i] != 3;
    EXPECT_EQ(Puntos_Visibles, en_capas_vistas);
}

// Points that show more than their symbol (a cross, a hidden-layer filter,
// a damaged layer) and models with damaged triangles keep the loop's
// picture and its repair marks.
TEST_F(Teselas, SpecialPointsAndDamagedRecords) {
    auto& D = Dibujo_Actual;
    D.Pun.Tamaño = 2;
    D.Tri.EstiloTriangulos = 4;
    D.Pt.Nmb[500] = "+500";
    auto [lazo, teselas] = ambos(puntos);
    EXPECT_EQ(distintos(lazo, teselas), 0);
    D.Pt.Nmb[500] = "500";
    // Only layer 3 (hidden: drawn in the background colour).
    auto [l3, t3] = ambos([](gdi::Superficie& s) {
        triangulos(s);
        Dibuja_Puntos_1(s, 0, 3);
    });
    EXPECT_EQ(distintos(l3, t3), 0);
    // A point on no layer and a triangle on no point: passed over and marked.
    D.Pt.CapaP[77] = 9;
    D.Tr.V2[40] = D.Pt.nPtos + 5;
    std::string marcas[2];
    QImage r[2];
    for (int pasada = 0; pasada < 2; ++pasada) {
        Marcas_Limpieza = "00000000";
        Teselas_Planta.Umbral = pasada == 0 ? (std::int64_t{1} << 40) : 1;
        auto s = fondo();
        triangulos(*s);
        puntos(*s);
        r[pasada] = s->Imagen().copy();
        marcas[pasada] = Marcas_Limpieza;
    }
    EXPECT_EQ(distintos(r[0], r[1]), 0);
    EXPECT_EQ(marcas[0], marcas[1]);
    EXPECT_NE(marcas[1], "00000000");
}

}  // namespace
