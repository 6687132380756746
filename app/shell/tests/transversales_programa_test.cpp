// Cross-sections of the terrain model through the installed program: from
// the command number, the pick of the axis and the scripted dialog to the
// section drawings, their headers and heights, and the plan's marks.
#include <QApplication>
#include <QKeyEvent>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "app/commands/motor/despachador.h"
#include "app/commands/motor/estado_interaccion.h"
#include "app/core/entities/punto_en_poligono.h"
#include "app/core/model/almacen.h"
#include "app/core/servicios/perfil_rapido.h"
#include "app/core/model/propiedades.h"
#include "app/core/model/transformadas.h"
#include "app/core/model/dibujos.h"
#include "app/shell/tests/obra_comun.h"
#include "app/shell/tests/programa_comun.h"
#include "libs/Vlm4_Perf/entorno.h"
#include "libs/Vlm4_Printer/f_Tril.h"
#include "libs/Vlm4_ejes/tabla_eje.h"
#include "common/errores.h"
#include "common/fichero_atomico.h"
#include "common/registro.h"
#include "common/texto.h"
#include "platform/errorwin/ventana_error_guion.h"
#include "vlm_test/modal.h"

namespace {

struct Transversales : Programa_Fixture {
    std::int32_t eje = 0;
    double x0 = 0, y0 = 0;  // first vertex of the axis, which runs east then north

    void SetUp() override {
        Programa_Fixture::SetUp();
        vlm::test::responde<f_Tril>([](f_Tril& f) { f.Aceptar(); }, [] { orden("2611"); });
        auto& d = Dibujo_Actual;
        ASSERT_GT(d.Tr.NoTri, 0);
        // Axis inside the model: 15 m east, then 10 m north, from a point
        // well inside the points' extents; its bend is marked "@".
        double xmin = 1e300, xmax = -1e300, ymin = 1e300, ymax = -1e300;
        for (std::int32_t t = 0; t <= d.Tr.NoTri; ++t)
            for (std::int32_t v : {d.Tr.V1[t], d.Tr.V2[t], d.Tr.V3[t]}) {
                xmin = std::min(xmin, d.Pt.X[v]);
                xmax = std::max(xmax, d.Pt.X[v]);
                ymin = std::min(ymin, d.Pt.Y[v]);
                ymax = std::max(ymax, d.Pt.Y[v]);
            }
        ASSERT_GT(xmax - xmin, 60);
        ASSERT_GT(ymax - ymin, 60);
        x0 = std::round((xmin + xmax) / 2) - 7;
        y0 = std::round((ymin + ymax) / 2) - 5;
        std::vector<std::int32_t> v = {0};
        const double xs[] = {x0, x0 + 15, x0 + 15}, ys[] = {y0, y0, y0 + 10};
        for (int k = 0; k < 3; ++k) {
            const std::int32_t p = ++d.Pt.nPtos;
            for (auto* a : {&d.Pt.X, &d.Pt.Y, &d.Pt.z}) a->ReDimPreserve(p);
            d.Pt.Nmb.ReDimPreserve(p);
            d.Pt.Codigo.ReDimPreserve(p);
            d.Pt.Inform.ReDimPreserve(p);
            d.Pt.CapaP.ReDimPreserve(p);
            d.Pt.X[p] = xs[k];
            d.Pt.Y[p] = ys[k];
            d.Pt.Codigo[p] = k == 1 ? "b@1" : "";
            d.Pt.CapaP[p] = d.Capa_Actual;
            v.push_back(p);
        }
        eje = ++d.Cn.NoPoli;
        d.Cn.Cn.ReDimPreserve(eje);
        d.Cn.Cn[eje].nVer = 3;
        d.Cn.Cn[eje].Ver.assign({v[0], v[1], v[2], v[3]});
        d.Cn.Cn[eje].Capa = d.Capa_Actual;
        // Another command's key in the plan's property string.
        Dato_Dibujo_Pon("Otra_Clave", "7");
        Haz_Dibujo_Actual();
        if (auto& f = vlm::servicio_vista().Dibuja_Entidades) f();
        pinta();
        guion.cajas.respuestas.clear();
    }

    // The dialog's answers: spacing 10, 8 m left, 6 m right (or the widths
    // given), chainage origin 0.
    void dialogo(vlm::Cierre cierre = vlm::Cierre::Aceptar, bool invertir = false, const char* izq = "8",
                 const char* dch = "6") {
        vlm::Servicio_Guionado::Respuesta_Prop r{cierre, {{3, "10"}, {4, izq}, {5, dch}, {6, "0"}}, {}, {}};
        if (invertir) r.textos[9] = "Si";
        guion.propiedades.push_back(r);
    }

    // Terrain height at a plan point from the model's triangles, by plane
    // interpolation in the triangle that holds it.
    static std::optional<double> cota(double x, double y) { return cota_del_terreno(x, y); }

    // A point where a line leaves the model: the height along the model's
    // side within 0.1 mm of it (a sliver triangle of the border would
    // extrapolate its plane far too steeply to test it by containment).
    static std::optional<double> cota_en_lado(double x, double y) {
        const auto& d = Dibujo_Actual;
        for (std::int32_t t = 0; t <= d.Tr.NoTri; ++t) {
            const std::int32_t v[3] = {d.Tr.V1[t], d.Tr.V2[t], d.Tr.V3[t]};
            for (int k = 0; k < 3; ++k) {
                const std::int32_t a = v[k], b = v[(k + 1) % 3];
                const double ex = d.Pt.X[b] - d.Pt.X[a], ey = d.Pt.Y[b] - d.Pt.Y[a], l2 = ex * ex + ey * ey;
                if (l2 == 0) continue;
                const double u = std::clamp(((x - d.Pt.X[a]) * ex + (y - d.Pt.Y[a]) * ey) / l2, 0.0, 1.0);
                if (std::hypot(d.Pt.X[a] + u * ex - x, d.Pt.Y[a] + u * ey - y) < 1e-4)
                    return d.Pt.z[a] + u * (d.Pt.z[b] - d.Pt.z[a]);
            }
        }
        return std::nullopt;
    }

    static std::vector<std::int32_t> perfiles() {
        std::vector<std::int32_t> r;
        for (std::int32_t i = 1; i <= Dibujos.N; ++i)
            if (Dibujos.D[i].CLASE == "PERFIL") r.push_back(i);
        return r;
    }

    // Every terrain vertex of section drawing i lies on the model at its
    // offset along the section line; the header's centre height too. The
    // ends are the widths asked for, or (when they reach past the model)
    // inside them, where the line leaves the model.
    static void alturas_del_modelo(std::int32_t i, double izq = 8, double dch = 6) {
        const auto& r = Dibujos.D[i];
        const double ux = (r.Cb.XDch - r.Cb.XIzq), uy = (r.Cb.YDrh - r.Cb.YIzq), l = std::hypot(ux, uy);
        ASSERT_GT(l, 0);
        const auto e = r.Entidades();
        ASSERT_GE(e.Cn.NoPoli, 1);
        const auto& t = e.Cn.Cn[1];
        EXPECT_EQ(t.Ver[0], -300);
        ASSERT_GE(t.nVer, 2);
        double anterior = -1e300;
        for (std::int32_t k = 1; k <= t.nVer; ++k) {
            const std::int32_t p = t.Ver[k];
            const double o = e.Pt.X[p], z = e.Pt.Y[p];
            EXPECT_GT(o, anterior);
            anterior = o;
            const double x = r.Cb.Xeje + o * ux / l, y = r.Cb.Yeje + o * uy / l;
            auto h = cota(x, y);
            if (!h) h = cota_en_lado(x, y);
            ASSERT_TRUE(h.has_value()) << r.Nombre << " offset " << o;
            EXPECT_NEAR(z, *h, 1e-4) << r.Nombre << " offset " << o;
        }
        if (izq == 8 && dch == 6) {
            EXPECT_NEAR(e.Pt.X[t.Ver[1]], -8, 1e-6);
            EXPECT_NEAR(e.Pt.X[t.Ver[t.nVer]], 6, 1e-6);
        } else {
            EXPECT_GT(e.Pt.X[t.Ver[1]], -izq) << r.Nombre;
            EXPECT_LT(e.Pt.X[t.Ver[t.nVer]], dch) << r.Nombre;
        }
        const auto ze = cota(r.Cb.Xeje, r.Cb.Yeje);
        ASSERT_TRUE(ze.has_value());
        EXPECT_NEAR(r.Cb.ZEje, *ze, 1e-4) << r.Nombre;
    }

    void señala_eje() {
        const double xm = x0 + 7.3, ym = y0;
        clic(*w, xm, ym);
    }

    // The project's bytes once saved.
    std::string guardado() {
        orden("1202");
        return vlm::Lee_Fichero_Entero(obra);
    }

    // Before another run on the axis: its four sections at spacing 10 made
    // (none at the "@" bend), the plan shown again (`plano_del_eje`) and the project
    // saved (`con_perfiles`).
    std::int32_t plano_del_eje = 0;
    std::string con_perfiles;
    void con_los_perfiles_del_eje() {
        plano_del_eje = Dibujos.a;
        orden("4205");
        dialogo();
        guion.cajas.respuestas.push_back(vlm::platform::resp::No);  // no "@" sections
        señala_eje();
        ASSERT_EQ(perfiles().size(), 4u);
        M_Dibujo_Pon(plano_del_eje, true);
        pinta();
        con_perfiles = guardado();
    }
};

TEST_F(Transversales, UnPerfilPorIntervaloYOtroAlFinalConSusCabeceras) {
    ASSERT_TRUE(vlm::ordenes::Hay_Rama("4205"));
    const std::int32_t antes = Dibujos.N;
    const std::int32_t plano = Dibujos.a;
    orden("4205");
    ASSERT_EQ(vlm::ordenes::interaccion().Orden_Actual, "Perfi_Transv_Poli");
    dialogo();
    guion.cajas.respuestas.push_back(vlm::platform::resp::Yes);  // the sections at "@" vertices
    señala_eje();
    ASSERT_FALSE(guion.prop_pedidas.empty());
    EXPECT_EQ(guion.prop_pedidas.back().titulo, "Perfiles transversales a un MDT:");
    EXPECT_TRUE(mensaje_visto(" puntos con el codigo especial <@>"));
    // 0, 10, the bend at 15 ("@"), 20 and the end at 25.
    const auto p = perfiles();
    ASSERT_EQ(p.size(), 5u);
    const char* nombres[] = {"PK 0+000", "PK 0+010", "PK 0+015", "PK 0+020", "PK 0+025"};
    // The finished run laid its sections out on a sheet, left current: one
    // cell per section, a block of the section drawing each.
    const auto& hoja = Dibujos.D[Dibujos.a];
    ASSERT_EQ(hoja.CLASE, "PLANOS");
    EXPECT_EQ(hoja.Nombre, "Transversales Eje 1");
    ASSERT_EQ(Dibujo_Actual.Pt.nPtos, 5);
    for (std::int32_t k = 1; k <= 5; ++k) EXPECT_EQ(Dibujo_Actual.Pt.Codigo[k], std::string("**") + nombres[k - 1]);
    EXPECT_EQ(Dibujo_Actual.Mostrar_Bloques, 1);
    M_Dibujo_Pon(plano, true);
    pinta();
    const double pks[] = {0, 10, 15, 20, 25};
    for (std::size_t k = 0; k < p.size(); ++k) {
        const auto& r = Dibujos.D[p[k]];
        EXPECT_EQ(r.Nombre, nombres[k]);
        EXPECT_DOUBLE_EQ(r.Cb.Pk, pks[k]);
        EXPECT_EQ(r.Cb.CLASE, 1);
        // From left to right: south on the first segment (east), east on the second (north).
        const bool primero = pks[k] <= 15;
        EXPECT_EQ(r.Cb.Otro, primero ? "200.00000" : "100.00000") << r.Nombre;
        const double xe = primero ? x0 + pks[k] : x0 + 15, ye = primero ? y0 : y0 + pks[k] - 15;
        EXPECT_NEAR(r.Cb.Xeje, xe, 1e-6);
        EXPECT_NEAR(r.Cb.Yeje, ye, 1e-6);
        alturas_del_modelo(p[k]);
    }
    // The longitudinal of the axis.
    std::int32_t lon = 0;
    for (std::int32_t i = antes + 1; i <= Dibujos.N; ++i)
        if (Dibujos.D[i].CLASE == "LONGITUDINAL" && Dibujos.D[i].Nombre == "Terreno") ++lon;
    EXPECT_EQ(lon, 1);
    EXPECT_EQ(Dibujos.N, antes + 7);
    // The plan stays current: its marks on "Perfiles", the axis marked,
    // the parameters beside the other command's key.
    EXPECT_EQ(Dibujos.a, plano);
    auto& d = Dibujo_Actual;
    EXPECT_EQ(d.Cn.Cn[eje].Ver[0], -603);
    const std::int32_t capa = Capa_Indice("Perfiles");
    ASSERT_GT(capa, 0);
    std::vector<std::string> textos;
    for (std::int32_t t = 1; t <= d.TeX.NoTex; ++t)
        if (d.TeX.TeX[t].CAP == capa) textos.push_back(d.TeX.TeX[t].Text);
    EXPECT_EQ(textos, std::vector<std::string>(std::begin(nombres), std::end(nombres)));
    std::int32_t lineas = 0;
    for (std::int32_t q = 1; q <= d.Cn.NoPoli; ++q) lineas += d.Cn.Cn[q].Capa == capa && d.Cn.Cn[q].nVer == 2;
    EXPECT_EQ(lineas, 5);
    EXPECT_EQ(Dato_Dibujo_Lee("Otra_Clave"), "7");
    EXPECT_EQ(Dato_Dibujo_Lee("P_Hch"), "Si");
    EXPECT_EQ(Dato_Dibujo_Valor("P_Izq"), 8);
    EXPECT_EQ(Dato_Dibujo_Valor("P_POL"), eje);
    EXPECT_TRUE(vlm::ordenes::interaccion().Orden_Actual.empty());

    // A second run offers the stored values, deletes the earlier sections
    // after asking, and leaves no duplicates.
    R_Grabar_un_dato_en_Win("Velmora", "Transv. Terreno", "Ancho Izquda", 3.0);
    orden("4205");
    guion.propiedades.push_back({vlm::Cierre::Aceptar, {}, {}, {}});
    guion.cajas.respuestas.push_back(vlm::platform::resp::Yes);  // delete the earlier sections
    guion.cajas.respuestas.push_back(vlm::platform::resp::No);   // no "@" sections this time
    señala_eje();
    EXPECT_TRUE(mensaje_visto("Perfiles Transversales que se eliminaran"));
    const auto q = perfiles();
    ASSERT_EQ(q.size(), 4u);
    for (auto i : q) EXPECT_NEAR(Dibujos.D[i].Entidades().Pt.X[Dibujos.D[i].Entidades().Cn.Cn[1].Ver[1]], -8, 1e-6);
    EXPECT_EQ(Dibujos.D[Dibujos.a].CLASE, "PLANOS");
}

TEST_F(Transversales, LosPerfilesQueFallanSeInformanJuntosAlAcabar) {
    // Every other point of the model mistyped 10 000 km high: no sheet can
    // hold its grid, so the sections fail, and the run shows one box for
    // all of them, not one each.
    auto& d = Dibujo_Actual;
    for (std::int32_t k = 1; k < d.Pt.nPtos - 2; k += 2) d.Pt.z[k] += 1e7;
    Haz_Dibujo_Actual();
    orden("4205");
    dialogo();
    guion.cajas.respuestas.push_back(vlm::platform::resp::No);  // no sections at "@" vertices
    guion.cajas.llamadas.clear();
    señala_eje();
    std::vector<std::string> cajas;
    for (const auto& l : guion.cajas.llamadas)
        if (l.prompt.find("Overflow") != std::string::npos) cajas.push_back(l.prompt);
    ASSERT_EQ(cajas.size(), 1u);
    std::size_t n = 0;
    for (std::size_t p = 0; (p = cajas[0].find("Overflow", p)) != std::string::npos; ++p) ++n;
    EXPECT_GE(n, 2u) << cajas[0];
}

TEST_F(Transversales, CancelarElDialogoNoCambiaNada) {
    const std::int32_t antes = Dibujos.N;
    const auto& d = Dibujo_Actual;
    const std::int32_t textos = d.TeX.NoTex, polis = d.Cn.NoPoli, capas = d.Cp.nocap;
    const std::string propiedades = d.Cp.Capas[0].Nombre;
    orden("4205");
    dialogo(vlm::Cierre::Cancelar);
    señala_eje();
    ASSERT_FALSE(guion.prop_pedidas.empty());
    EXPECT_EQ(Dibujos.N, antes);
    EXPECT_EQ(d.TeX.NoTex, textos);
    EXPECT_EQ(d.Cn.NoPoli, polis);
    EXPECT_EQ(d.Cp.nocap, capas);
    EXPECT_EQ(Dato_Dibujo_Lee("Otra_Clave"), "7");
    EXPECT_TRUE(Dato_Dibujo_Lee("P_Hch").empty());
    EXPECT_NE(d.Cn.Cn[eje].Ver[0], -111);
    EXPECT_TRUE(vlm::ordenes::interaccion().Orden_Actual.empty());
}

TEST_F(Transversales, UnClicEnElEjeHaceUnPerfilDondeSeProyecta) {
    ASSERT_TRUE(vlm::ordenes::Hay_Rama("4208"));
    orden("4208");
    ASSERT_EQ(vlm::ordenes::interaccion().Orden_Actual, "Pk de Pol");
    // On the second segment, past the bend and off the line to the east.
    const double x = x0 + 15.6, y = y0 + 4;
    const QPoint px(vlm::Pantalla_X(x), vlm::Pantalla_Y(y));
    const double wx = Pantalla_a_X(static_cast<float>(px.x())), wy = Pantalla_a_Y(static_cast<float>(px.y()));
    ASSERT_GT(wx, x0 + 15.2);  // the click lies off the axis
    dialogo();
    clic(*w, x, y);
    const auto p = perfiles();
    ASSERT_EQ(p.size(), 1u);
    const auto& r = Dibujos.D[p[0]];
    const double esperado = std::round((15 + (wy - y0)) * 100) / 100;
    EXPECT_NEAR(r.Cb.Pk, esperado, 1e-9);
    EXPECT_NEAR(r.Cb.Xeje, x0 + 15, 1e-6);
    EXPECT_NEAR(r.Cb.Yeje, y0 + esperado - 15, 1e-6);
    alturas_del_modelo(p[0]);
    EXPECT_EQ(Dibujos.D[Dibujos.a].CLASE, "PLANTA");
    EXPECT_EQ(vlm::ordenes::interaccion().Orden_Actual, "Pk de Pol");
    // A second click reuses the layer and the longitudinal.
    const std::int32_t capas = Dibujo_Actual.Cp.nocap;
    dialogo();
    clic(*w, x0 + 5, y0);
    EXPECT_EQ(perfiles().size(), 2u);
    EXPECT_EQ(Dibujo_Actual.Cp.nocap, capas);
    std::int32_t lon = 0;
    for (std::int32_t i = 1; i <= Dibujos.N; ++i) lon += Dibujos.D[i].Nombre == "Longitudinales";
    EXPECT_EQ(lon, 1);
}

TEST_F(Transversales, ConElEjeInvertidoElPkCuentaDesdeElUltimoVertice) {
    orden("4208");
    dialogo(vlm::Cierre::Aceptar, true);
    clic(*w, x0 + 5, y0);
    const auto p = perfiles();
    ASSERT_EQ(p.size(), 1u);
    const auto& r = Dibujos.D[p[0]];
    // The section stays at the picked spot; its chainage runs from the end.
    const double medido = Pantalla_a_X(static_cast<float>(vlm::Pantalla_X(x0 + 5))) - x0;
    EXPECT_NEAR(r.Cb.Pk, 25 - std::round(medido * 100) / 100, 1e-9);
    EXPECT_NEAR(r.Cb.Xeje, x0 + std::round(medido * 100) / 100, 1e-6);
    EXPECT_NEAR(r.Cb.Yeje, y0, 1e-6);
    // Walking west, left is south.
    EXPECT_LT(r.Cb.YIzq, r.Cb.YDrh);
    EXPECT_EQ(Dato_Dibujo_Valor("P_Inv"), 1);
    alturas_del_modelo(p[0]);
}

// Sections far wider than the model: each is cut where its line leaves the
// model, every vertex at the model's own height, none at height 0.
TEST_F(Transversales, UnPerfilQueSaleDelModeloSeCortaEnSuBorde) {
    const std::int32_t plano = Dibujos.a;
    orden("4205");
    dialogo(vlm::Cierre::Aceptar, false, "80", "80");
    guion.cajas.respuestas.push_back(vlm::platform::resp::No);  // no sections at "@" vertices
    señala_eje();
    M_Dibujo_Pon(plano, true);  // the model the heights are checked against
    const auto p = perfiles();
    ASSERT_EQ(p.size(), 4u);
    for (const std::int32_t i : p) {
        alturas_del_modelo(i, 80, 80);
        const auto e = Dibujos.D[i].Entidades();
        const auto& t = e.Cn.Cn[1];
        for (std::int32_t k = 1; k <= t.nVer; ++k) EXPECT_NE(e.Pt.Y[t.Ver[k]], 0) << Dibujos.D[i].Nombre;
    }
}

// The longitudinal of the sections written to a file and read back: the
// same chainages and heights at the axis, to the file's millimetre. Without
// sections there is nothing to write and no file is asked for.
TEST_F(Transversales, ElLongitudinalDeLosPerfilesSeExportaYSeLeeIgual) {
    const std::string ruta = (carpeta.path() / "eje.lon").string();
    orden("4412");
    EXPECT_TRUE(mensaje_visto("No hay perfiles del Terreno"));
    EXPECT_TRUE(guion.ficheros_pedidos.empty());
    orden("4205");
    dialogo();
    guion.cajas.respuestas.push_back(vlm::platform::resp::No);  // no sections at "@" vertices
    señala_eje();
    const auto p = perfiles();
    ASSERT_EQ(p.size(), 4u);
    guion.ficheros.push_back(ruta);
    orden("4412");
    ASSERT_FALSE(guion.ficheros_pedidos.empty());
    std::string texto;
    {
        std::ifstream f(ruta, std::ios::binary);
        texto.assign(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
    }
    std::string esperado;
    for (const std::int32_t i : p)
        esperado += "\t" + S_FM0(Dibujos.D[i].Cb.Pk, 3, 8) + "\t" + S_FM0(Dibujos.D[i].Cb.ZEje, 3, 12) + "\r\n";
    EXPECT_EQ(texto, esperado + "\r\n");
    // Chainage 20: a tab, six blanks and "20.000", a tab.
    EXPECT_NE(texto.find("\r\n\t      20.000\t"), std::string::npos) << texto;
    // Read back as a longitudinal drawing.
    const std::int32_t antes = Dibujos.N;
    guion.ficheros.push_back(ruta);
    orden("4216");
    ASSERT_EQ(Dibujos.N, antes + 1);
    const auto& d = Dibujo_Actual;
    ASSERT_EQ(d.Pt.nPtos, 4);
    for (std::size_t k = 0; k < p.size(); ++k) {
        EXPECT_NEAR(d.Pt.X[k + 1], Dibujos.D[p[k]].Cb.Pk, 5e-4);
        EXPECT_NEAR(d.Pt.Y[k + 1], Dibujos.D[p[k]].Cb.ZEje, 5e-4);
    }
}

TEST_F(Transversales, SinTerrenoNoHayPerfilYSeAvisa) {
    // The axis moved well outside the model.
    auto& d = Dibujo_Actual;
    for (std::int32_t k = 1; k <= 3; ++k) d.Pt.X[d.Cn.Cn[eje].Ver[k]] += 1000;
    Haz_Dibujo_Actual();
    if (auto& f = vlm::servicio_vista().Zoom_Extensiones) f();
    pinta();
    orden("4208");
    dialogo();
    clic(*w, x0 + 1007.5, y0);
    EXPECT_TRUE(perfiles().empty());
    EXPECT_TRUE(mensaje_visto("No hay terreno en el PK 0+0"));
    EXPECT_EQ(vlm::ordenes::interaccion().Orden_Actual, "Pk de Pol");
}

}  // namespace

// A new run on the axis asks before deleting the earlier sections: declined,
// nothing goes and the plan stays current under its own name; accepted,
// only this axis's sections go, those of another axis stay.
TEST_F(Transversales, LosPerfilesAnterioresDelEjeSeEliminanSoloSiSeAcepta) {
    const std::int32_t plano = Dibujos.a;
    const std::string nombre = Dibujos.D[plano].Nombre;
    orden("4205");
    dialogo();
    guion.cajas.respuestas.push_back(vlm::platform::resp::No);  // no "@" sections
    señala_eje();
    auto p = perfiles();
    ASSERT_EQ(p.size(), 4u);
    Dibujos.D[p[0]].Cb.CLASE = 2;  // a section of another axis
    const struct {
        int respuesta;
        std::size_t perfiles, de_otro_eje;
    } casos[] = {{vlm::platform::resp::No, 4, 1}, {vlm::platform::resp::Yes, 5, 1}};
    for (const auto& c : casos) {
        M_Dibujo_Pon(plano, true);
        const std::int32_t antes = Dibujos.N;
        guion.cajas.llamadas.clear();
        orden("4205");
        guion.propiedades.push_back({vlm::Cierre::Aceptar, {}, {}, {}});
        guion.cajas.respuestas.push_back(c.respuesta);
        guion.cajas.respuestas.push_back(vlm::platform::resp::No);  // no "@" sections
        señala_eje();
        EXPECT_TRUE(mensaje_visto("Exiten  3 Perfiles Transversales que se eliminaran"));
        p = perfiles();
        EXPECT_EQ(p.size(), c.perfiles);
        EXPECT_EQ(std::count_if(p.begin(), p.end(), [](std::int32_t i) { return Dibujos.D[i].Cb.CLASE == 2; }),
                  static_cast<std::ptrdiff_t>(c.de_otro_eje));
        // Declined, the plan stays current; accepted, the new run's sheet is.
        EXPECT_EQ(Dibujos.D[Dibujos.a].CLASE, c.respuesta == vlm::platform::resp::No ? "PLANTA" : "PLANOS");
        // Declined, no sheet of the old sections either.
        if (c.respuesta == vlm::platform::resp::No) { EXPECT_EQ(Dibujos.N, antes); }
        EXPECT_EQ(Dibujos.D[plano].Nombre, nombre);
        for (std::int32_t i = 1; i <= Dibujos.N; ++i) EXPECT_NE(Dibujos.D[i].Nombre.rfind("+++", 0), 0u);
        guion.cajas.respuestas.clear();
        guion.propiedades.clear();
        vlm::ordenes::interaccion().Orden_Actual.clear();
    }
}

namespace {

// A section by chainage cancelled in its dialog leaves every polyline's type
// as it was; the axis a section was made on stays the user's when the
// circular-curve command then builds another axis, which clears only its
// own earlier work.
TEST_F(Transversales, PerfilPorPkCanceladoNoMarcaElEjeYLasCurvasNoLoBorran) {
    auto& d = Dibujo_Actual;
    const std::int32_t tipo = d.Cn.Cn[eje].Ver[0];
    const auto vertices = d.Cn.Cn[eje].Ver;
    orden("4208");
    dialogo(vlm::Cierre::Cancelar);
    clic(*w, x0 + 5, y0);
    EXPECT_TRUE(perfiles().empty());
    EXPECT_EQ(d.Cn.Cn[eje].Ver[0], tipo);
    // Now made: the axis carries the mark of a plan axis.
    dialogo();
    clic(*w, x0 + 5, y0);
    ASSERT_EQ(perfiles().size(), 1u);
    QTest::keyClick(w.get(), Qt::Key_Escape);
    pinta();
    EXPECT_TRUE(vlm::ordenes::interaccion().Orden_Actual.empty());
    EXPECT_EQ(d.Cn.Cn[eje].Ver[0], -600);
    const std::int32_t polis = d.Cn.NoPoli;
    // Another alignment south of it, with one bend.
    VArray<std::int32_t> l;
    l.ReDim(3);
    const double xs[] = {x0, x0 + 15, x0 + 30}, ys[] = {y0 - 20, y0 - 20, y0 - 10};
    for (int k = 0; k < 3; ++k) {
        Punto_crea("", xs[k], ys[k], 0, "", d.Capa_Actual);
        l[static_cast<std::size_t>(k + 1)] = d.Pt.nPtos;
    }
    Pol_crea_Indices(3, l);
    if (auto& f = vlm::servicio_vista().Dibuja_Entidades) f();
    pinta();
    orden("5101");
    vlm::test::responde<vlm::ejes::f_eje>([](vlm::ejes::f_eje& f) { f.cmdAceptar->click(); },
                                          [&] { clic(*w, x0 + 7.5, y0 - 20); });
    ASSERT_EQ(d.Cn.NoPoli, polis + 2);
    EXPECT_EQ(d.Cn.Cn[eje].Ver[0], -600);
    auto ahora = d.Cn.Cn[eje].Ver;
    ahora[0] = tipo;
    EXPECT_EQ(ahora, vertices);
    EXPECT_EQ(d.Cp.Capas[static_cast<std::size_t>(d.Cn.Cn[polis + 2].Capa)].Nombre, "Eje_Final");
}

// A second run on an axis that has sections, its earlier sections' removal
// accepted, then declined at that question, cancelled in its window, or
// stopped by Esc while the longitudinal is walked: the saved project has
// the bytes it had. Run to its end, the new spacing is taken.
TEST_F(Transversales, OtraPasadaCanceladaOParadaDejaLosPerfilesQueHabia) {
    ASSERT_NO_FATAL_FAILURE(con_los_perfiles_del_eje());
    enum class Fin { Declina, Cancela, Esc };
    for (const Fin fin : {Fin::Declina, Fin::Cancela, Fin::Esc}) {
        SCOPED_TRACE(static_cast<int>(fin));
        guion.cajas.llamadas.clear();
        guion.cajas.respuestas.clear();
        guion.propiedades.clear();
        orden("4205");
        // A spacing of 5 m: a run that went on would make other sections.
        dialogo(fin == Fin::Cancela ? vlm::Cierre::Cancelar : vlm::Cierre::Aceptar);
        guion.propiedades.back().textos[3] = "5";
        guion.cajas.respuestas.push_back(fin == Fin::Declina ? vlm::platform::resp::No
                                                             : vlm::platform::resp::Yes);  // "se eliminaran"
        guion.cajas.respuestas.push_back(vlm::platform::resp::No);                         // no "@" sections
        std::optional<Esc_En_El_Longitudinal> esc;
        if (fin == Fin::Esc) esc.emplace(*w);
        señala_eje();
        if (esc) { EXPECT_TRUE(esc->pulsada); }
        esc.reset();
        EXPECT_TRUE(mensaje_visto("Exiten  4 Perfiles Transversales que se eliminaran"));
        EXPECT_EQ(guion.propiedades.empty(), fin != Fin::Declina) << "the window was shown or not as it should";
        EXPECT_EQ(perfiles().size(), 4u);
        EXPECT_EQ(Dibujos.a, plano_del_eje);
        vlm::ordenes::interaccion().Orden_Actual.clear();
        EXPECT_TRUE(guardado() == con_perfiles) << "the saved project changed";
    }
    // Without the key the new spacing is taken: 0, 5, ... 25.
    guion.cajas.respuestas.clear();
    guion.propiedades.clear();
    orden("4205");
    dialogo();
    guion.propiedades.back().textos[3] = "5";
    guion.cajas.respuestas.push_back(vlm::platform::resp::Yes);
    guion.cajas.respuestas.push_back(vlm::platform::resp::No);
    señala_eje();
    EXPECT_EQ(perfiles().size(), 6u);
    M_Dibujo_Pon(plano_del_eje, true);
    EXPECT_FALSE(guardado() == con_perfiles);
}

// A second run that fails after it removed the earlier sections (the
// profile's picture cannot be had while the longitudinal is walked): one
// error report, and the saved project has the bytes it had before the run.
TEST_F(Transversales, OtraPasadaQueFallaDejaLosPerfilesQueHabia) {
    ASSERT_NO_FATAL_FAILURE(con_los_perfiles_del_eje());
    guion.cajas.respuestas.clear();
    guion.propiedades.clear();
    vlm::platform::VentanaErrorGuionada informes;
    {
        const vlm::platform::VentanaErrorGuionada::Instala instala{informes};
        auto& panel = vlm::servicio_perfil_rapido().Panel;
        struct Repone {
            std::function<vlm::platform::Superficie*()>& hueco;
            std::function<vlm::platform::Superficie*()> previo;
            ~Repone() { hueco = previo; }
        } repone{panel, panel};
        panel = []() -> vlm::platform::Superficie* { throw vlm::VbError(9, "Subscript out of range"); };
        orden("4205");
        dialogo();
        guion.cajas.respuestas.push_back(vlm::platform::resp::Yes);  // "se eliminaran"
        guion.cajas.respuestas.push_back(vlm::platform::resp::No);   // no "@" sections
        señala_eje();
    }
    EXPECT_TRUE(guion.propiedades.empty()) << "the window was not shown";
    ASSERT_EQ(informes.llamadas.size(), 1u);
    EXPECT_NE(informes.llamadas[0].donde.find("Error nº 9"), std::string::npos) << informes.llamadas[0].donde;
    EXPECT_EQ(perfiles().size(), 4u);
    EXPECT_EQ(Dibujos.a, plano_del_eje);
    vlm::ordenes::interaccion().Orden_Actual.clear();
    EXPECT_TRUE(guardado() == con_perfiles) << "the saved project changed";
}

// A section by chainage stopped by Esc while its longitudinal is walked:
// no section, and the saved project has the bytes it had, the first time
// (no layer of marks nor longitudinal yet) and once one was made.
TEST_F(Transversales, PerfilPorPkParadoConEscDejaElProyectoComoEstaba) {
    for (int vez = 0; vez < 2; ++vez) {
        SCOPED_TRACE(vez);
        const std::string antes = guardado();
        const std::size_t hechos = perfiles().size();
        orden("4208");
        dialogo();
        {
            Esc_En_El_Longitudinal esc(*w);
            clic(*w, x0 + 5 + vez, y0);
            EXPECT_TRUE(esc.pulsada);
        }
        EXPECT_EQ(perfiles().size(), hechos);
        vlm::ordenes::interaccion().Orden_Actual.clear();
        EXPECT_TRUE(guardado() == antes) << "the saved project changed";
        // Without the key the click makes its section.
        orden("4208");
        dialogo();
        clic(*w, x0 + 5 + vez, y0);
        EXPECT_EQ(perfiles().size(), hechos + 1);
        QTest::keyClick(w.get(), Qt::Key_Escape);
    }
}

}  // namespace
