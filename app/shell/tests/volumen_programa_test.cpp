// The volume between two terrain models as the user reaches it: command 5405
// and its dialog, and the polyline step, through the installed program to
// the result drawing and its document.
#include <QApplication>
#include <QCursor>
#include <QMouseEvent>

#include <cmath>

#include "app/commands/menus/paneles_menu.h"
#include "app/commands/motor/estado_interaccion.h"
#include "app/commands/motor/inicio_orden.h"
#include "app/core/entities/puntos.h"
#include "app/core/model/almacen.h"
#include "app/core/model/dibujos.h"
#include "app/core/model/propiedades.h"
#include "app/core/servicios/proceso.h"
#include "app/shell/tests/programa_comun.h"
#include "app/terrain/edicion_triangulos.h"
#include "app/services/proceso.h"
#include "app/terrain/volumen_dos_mdt.h"
#include "common/registro.h"

namespace {

using Programa = Programa_Fixture;

// A plan drawing holding a planar model over the square [0, 2a] x [0, 2a]:
// a 3 x 3 lattice of points, eight triangles. The store index is returned.
std::int32_t plano(const std::string& nombre, double a, double z0, double pendiente) {
    M_Añade_planta(nombre, false);
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) Ptos_crea_uno_NXYZC("", i * a, j * a, z0 + pendiente * i * a, "", 0);
    auto n = [](int i, int j) { return 1 + i + 3 * j; };
    for (int j = 0; j < 2; ++j)
        for (int i = 0; i < 2; ++i) {
            MDT_crear_triangulo(n(i, j), n(i + 1, j), n(i + 1, j + 1), true);
            MDT_crear_triangulo(n(i, j), n(i + 1, j + 1), n(i, j + 1), true);
        }
    Dibujo_Actual.Tri.DibujarTrianulos = 1;
    Dibujo_Actual.Tri.ColorTriangulos = 65280;  // what the triangle painter gives a model without a colour
    return Dibujos.a;
}

// The outline of the lower-left cell of `plano` as a closed polyline, in view.
void contorno_celda() {
    VArray<std::int32_t> l;
    l.ReDim(5);
    l[1] = 1, l[2] = 2, l[3] = 5, l[4] = 4, l[5] = 1;
    Pol_crea_Indices(5, l);
    if (auto& f = vlm::servicio_vista().Zoom_Extensiones) f();
    Programa_Fixture::pinta();
}

// Position of store drawing k among the plan drawings the dialog lists
// (optionally leaving one out).
std::int32_t posicion(std::int32_t k, std::int32_t sin = 0) {
    std::int32_t p = 0;
    for (std::int32_t i = 1; i <= Dibujos.N; ++i) {
        if (i == sin || (Dibujos.D[i].CLASE != "PLANTA" && !Dibujos.D[i].CLASE.empty())) continue;
        ++p;
        if (i == k) return p;
    }
    return 0;
}

// The same work, but for the probe slot 0 that point searches write into.
bool mismo_trabajo(u_Velmora1 a, u_Velmora1 b) {
    for (u_Velmora1* r : {&a, &b})
        if (r->Pt.X.UBound() >= 0 && r->Pt.Y.UBound() >= 0) r->Pt.X[0] = r->Pt.Y[0] = 0;
    return vlm::Mismo_Trabajo(a, b);
}

vlm::Servicio_Guionado::Respuesta_Prop respuesta(std::int32_t ini, std::int32_t fin, const std::string& paso,
                                                 const std::string& listado) {
    vlm::Servicio_Guionado::Respuesta_Prop r;
    r.elegidos[2] = ini;
    if (fin) r.elegidos[3] = fin;
    r.textos[4] = paso;
    r.textos[6] = "Vol prueba";
    r.textos[7] = "1.5";
    r.textos[8] = listado;
    return r;
}

}  // namespace

TEST_F(Programa, ElVolumenEntreDosMDTDejaElDibujoDeResultadoYSuResumen) {
    const std::int32_t ini = plano("Inicial", 10, 100, 0.1);
    const std::int32_t fin = plano("Final", 10, 101, 0.1);  // 1 m above: 400 m3 of fill
    const std::int32_t n0 = Dibujos.N;
    const auto copia_ini = Dibujos.D[ini];
    guion.propiedades.push_back(respuesta(posicion(ini), posicion(fin), "2", "No"));
    orden("5405");
    ASSERT_EQ(Dibujos.N, n0 + 2) << "the result and its document, no grid drawing left";
    EXPECT_NEAR(Vol_Terraplen, 400, 1e-6);
    EXPECT_NEAR(Sup_Terraplen, 400, 1e-6);
    EXPECT_EQ(Vol_Desmonte, 0);
    EXPECT_EQ(Sup_Sin_Terreno, 0);
    // The result is current: one point per grid node with its difference,
    // coded with the final and the initial heights, on the fill layer.
    EXPECT_EQ(Dibujos.a, n0 + 1);
    const auto& r = Dibujos.D[n0 + 1];
    EXPECT_EQ(r.Nombre, "Vol prueba");
    EXPECT_EQ(r.Cb.Nombre, "Volumen");
    EXPECT_NEAR(r.Cb.Terraplen, 400, 1e-6);
    // The drawings tree's header names the drawing shown.
    const QString cabecera = w->FraArbol->labClase->text();
    EXPECT_TRUE(cabecera.startsWith("Vol prueba ")) << cabecera.toStdString();
    EXPECT_TRUE(cabecera.endsWith("(" + QString::number(n0 + 1) + ")")) << cabecera.toStdString();
    const auto& P = Dibujo_Actual.Pt;
    ASSERT_EQ(P.nPtos, 11 * 11);
    EXPECT_EQ(P.z[1], 1);
    EXPECT_EQ(P.Codigo[1], "101.000 - 100.000");
    EXPECT_EQ(P.Codigo[11], "103.000 - 102.000");  // (20, 0)
    EXPECT_EQ(Dibujo_Actual.Cp.Capas[std::size_t(P.CapaP[1])].Nombre, "Terraplen");
    EXPECT_EQ(Dibujo_Actual.Tr.NoTri, 10 * 10 * 2 - 1);
    EXPECT_EQ(Dato_Dibujo_Lee("Tierras"), "1");
    bool rotulo = false;
    for (std::int32_t i = 1; i <= Dibujo_Actual.TeX.NoTex; ++i)
        if (Dibujo_Actual.TeX.TeX[i].Text.rfind("Terraplen  =  400.000", 0) == 0) {
            rotulo = true;
            EXPECT_EQ(Dibujo_Actual.TeX.TeX[i].Y1, 0 - 3 * 1.5);
        }
    EXPECT_TRUE(rotulo);
    // The document: the title and the two totals between empty lines.
    const auto& d = Dibujos.D[n0 + 2];
    EXPECT_EQ(d.CLASE, "OTROS");
    // Its lines end in CR LF as written, after the document window showed it.
    EXPECT_EQ(d.OT, "\r\nVolumen entre Final y Inicial (cada 2.00 metros)\r\n"
                    "Terraplen  =  400.000" + std::string(7, ' ') + " m3  400.00" + std::string(7, ' ') + " m2\r\n" +
                    "Desmonte   =  0.000" + std::string(9, ' ') + " m3  0.00" + std::string(9, ' ') + " m2\r\n\r\n");
    // The models compared are left as they were; the choices are kept.
    EXPECT_TRUE(mismo_trabajo(Dibujos.D[ini], copia_ini));
    EXPECT_EQ(R_Lee_un_dato_en_Win("Velmora", "Volumen", "Intervalo", std::string_view("")), "2");
    EXPECT_EQ(R_Lee_un_dato_en_Win("Velmora", "Volumen", "H Rotulac", std::string_view("")), "1.5");
}

// Command 5405 with an interval the 20 m model is not a whole number of:
// the grid's last cells pass the model's east and north sides and count for
// their part on it, so 1 m of fill over the whole square is 400 m3 on 400 m2.
TEST_F(Programa, ElVolumenConUnIntervaloQueNoDivideElModeloLoMideEntero) {
    for (const char* paso : {"3", "7", "2.5"}) {
        SCOPED_TRACE(paso);
        const std::int32_t ini = plano(std::string("Inicial ") + paso, 10, 100, 0.1);
        const std::int32_t fin = plano(std::string("Final ") + paso, 10, 101, 0.1);
        guion.propiedades.push_back(respuesta(posicion(ini), posicion(fin), paso, "No"));
        orden("5405");
        EXPECT_NEAR(Vol_Terraplen, 400, 1e-6);
        EXPECT_NEAR(Sup_Terraplen, 400, 1e-6);
        EXPECT_EQ(Vol_Desmonte, 0);
        EXPECT_EQ(Sup_Sin_Terreno, 0);
    }
}

TEST_F(Programa, ElVolumenInformaDelTerrenoQueElModeloInicialNoCubre) {
    // The initial model covers [0, 10] x [0, 10] of the final's 20 x 20 m.
    const std::int32_t ini = plano("Inicial", 5, 100, 0);
    const std::int32_t fin = plano("Final", 10, 99, 0);  // 1 m below: cut
    guion.propiedades.push_back(respuesta(posicion(ini), posicion(fin), "1", "No"));
    orden("5405");
    EXPECT_NEAR(Vol_Desmonte, 100, 1e-6);
    EXPECT_NEAR(Sup_Desmonte, 100, 1e-6);
    EXPECT_NEAR(Sup_Sin_Terreno, 300, 1e-6);
    const auto& d = Dibujos.D[Dibujos.N];
    EXPECT_NE(d.OT.find("Sin terreno inicial  =  300.00"), std::string::npos) << d.OT;
    // A node off the initial model: no difference, the initial height blank.
    const auto& P = Dibujo_Actual.Pt;
    EXPECT_EQ(P.Codigo[21], "99.000 - ");  // (20, 0)
    EXPECT_EQ(P.z[21], 0);
}

TEST_F(Programa, ElVolumenRechazaLoQueNoPuedeMedirSinCrearDibujos) {
    const std::int32_t ini = plano("Inicial", 10, 100, 0);
    const std::int32_t fin = plano("Final", 10, 101, 0);
    R_Grabar_un_dato_en_Win("Velmora", "Volumen", "Intervalo", std::string_view("3"));
    struct Caso {
        std::int32_t i, f;
        const char* paso;
        const char* mensaje;
    };
    const Caso casos[] = {
        {ini, ini, "2", "Los dos MDT tienen que ser diferentes"},
        {ini, fin, "0", "El intervalo de cálculo tiene que ser mayor que 0"},
        {ini, fin, "-2", "El intervalo de cálculo tiene que ser mayor que 0"},
        {ini, fin, "0.001", "la malla tendría más de"},
    };
    for (const auto& c : casos) {
        const std::int32_t n0 = Dibujos.N, actual = Dibujos.a;
        guion.propiedades.push_back(respuesta(posicion(c.i), posicion(c.f), c.paso, "No"));
        orden("5405");
        EXPECT_EQ(Dibujos.N, n0) << c.paso;
        EXPECT_TRUE(mensaje_visto(c.mensaje)) << c.mensaje;
        if (std::string(c.paso) != "0.001") { EXPECT_EQ(Dibujos.a, actual) << c.paso; }
    }
    // Nothing measured, nothing kept.
    EXPECT_EQ(R_Lee_un_dato_en_Win("Velmora", "Volumen", "Intervalo", std::string_view("")), "3");
    EXPECT_EQ(Vol_Terraplen + Vol_Desmonte, 0);
}

TEST_F(Programa, ElVolumenDentroDeUnaPolilineaDejaElDibujoComoEstaba) {
    const std::int32_t ini = plano("Inicial", 10, 100, 0);
    const std::int32_t fin = plano("Final", 10, 102, 0);  // 2 m above
    contorno_celda();
    const std::int32_t n0 = Dibujos.N;
    guion.propiedades.push_back(respuesta(posicion(ini, fin), 0, "1", "Si"));
    // Started as the user starts it: its menu row, which the finder lists too.
    ASSERT_TRUE(w->Paneles->Habilitada("5410"));
    orden("5410");
    ASSERT_EQ(vlm::ordenes::interaccion().Orden_Actual, "Vol_Mdt_Pol");
    // The drawing as the command found it, after the repairs every command
    // starts with.
    const auto copia = [&] {
        Haz_Dibujo_Actual();
        return Dibujos.D[fin];
    }();
    clic(*w, 5, 0);  // on the outline
    ASSERT_EQ(Dibujos.N, n0 + 2);
    // Only the model inside the polyline measured: 100 m2 at 2 m.
    EXPECT_NEAR(Vol_Terraplen, 200, 1e-6);
    EXPECT_NEAR(Sup_Terraplen, 100, 1e-6);
    EXPECT_EQ(Dibujos.D[n0 + 1].Nombre, "Vol prueba");
    // The result holds the picked drawing's polyline besides the differences.
    EXPECT_GE(Dibujos.D[n0 + 1].Entidades().Cn.NoPoli, 1);
    // The listing was asked for.
    const auto& d = Dibujos.D[n0 + 2].OT;
    EXPECT_EQ(d.rfind("Número  \tSuperf.", 0), 0u) << d;
    EXPECT_NE(d.find("\tVolumen en Terraplen = 200.000"), std::string::npos) << d;
    // The picked drawing keeps its whole model.
    EXPECT_TRUE(mismo_trabajo(Dibujos.D[fin], copia));
    EXPECT_EQ(Dibujos.D[fin].Entidades().Tr.NoTri, 7);
}

TEST_F(Programa, ElVolumenDentroDeUnaPolilineaCuentaLasCeldasQueCruzaSoloPorSuParteDentro) {
    // A quadrilateral askew to the grid over two planes whose difference
    // grows across it (2 m at x = 0, 0.1 m more each metre east): the fill
    // is the integral of the difference over the quadrilateral, whatever
    // the grid does along its sides.
    const std::int32_t ini = plano("Inicial", 10, 100, 0);
    const std::int32_t fin = plano("Final", 10, 102, 0.1);
    const double c[4][2] = {{3.3, 2.1}, {17.2, 4.4}, {15.1, 18.3}, {2.4, 15.7}};
    const std::int32_t n = Dibujo_Actual.Pt.nPtos;
    for (const auto& p : c) Ptos_crea_uno_NXYZC("", p[0], p[1], 0, "", 0);
    VArray<std::int32_t> l;
    l.ReDim(5);
    for (int i = 1; i <= 4; ++i) l[i] = n + i;
    l[5] = n + 1;
    Pol_crea_Indices(5, l);
    if (auto& f = vlm::servicio_vista().Zoom_Extensiones) f();
    pinta();
    double area = 0, mx = 0;
    for (int i = 0; i < 4; ++i) {
        const auto& a = c[i];
        const auto& b = c[(i + 1) % 4];
        const double k = a[0] * b[1] - b[0] * a[1];
        area += k / 2;
        mx += (a[0] + b[0]) * k / 6;
    }
    const double fill = 2 * area + 0.1 * mx;  // the integral of 2 + 0.1 x
    guion.propiedades.push_back(respuesta(posicion(ini, fin), 0, "1", "No"));
    std::int16_t cancelado = 0;
    vlm::ordenes::interaccion().Orden_Ultima = "5405";
    Iniciar("POL", "Vol_Mdt_Pol", "Pol", cancelado, 0, "P1", "");
    ASSERT_EQ(vlm::ordenes::interaccion().Orden_Actual, "Vol_Mdt_Pol");
    clic(*w, (c[0][0] + c[1][0]) / 2, (c[0][1] + c[1][1]) / 2);  // on the south side
    EXPECT_NEAR(Sup_Terraplen, area, 1e-6);
    EXPECT_NEAR(Vol_Terraplen, fill, 1e-6);
    EXPECT_EQ(Vol_Desmonte, 0);
    EXPECT_EQ(Sup_Sin_Terreno, 0);
    EXPECT_EQ(Dibujos.D[fin].Entidades().Tr.NoTri, 7);
}

TEST_F(Programa, ElVolumenDentroDeUnaPolilineaAbandonadoDevuelveElModeloEntero) {
    plano("Inicial", 10, 100, 0);
    const std::int32_t fin = plano("Final", 10, 102, 0);
    contorno_celda();
    const std::int32_t n0 = Dibujos.N;
    vlm::Servicio_Guionado::Respuesta_Prop r;
    r.cierre = vlm::Cierre::Cancelar;
    guion.propiedades.push_back(r);
    std::int16_t cancelado = 0;
    vlm::ordenes::interaccion().Orden_Ultima = "5405";
    Iniciar("POL", "Vol_Mdt_Pol", "Pol", cancelado, 0, "P1", "");
    clic(*w, 5, 0);
    EXPECT_EQ(Dibujos.N, n0);
    EXPECT_EQ(Dibujos.a, fin);
    EXPECT_EQ(Dibujo_Actual.Tr.NoTri, 7);  // the cut for the run is undone
}

TEST_F(Programa, UnModeloQueFaltaSeNombraYNoDejaResultado) {
    // Either model missing: "No hay MDT creado" titled with that drawing's
    // name; no result or document is made.
    for (const bool falta_final : {true, false}) {
        const std::int32_t a = plano("Con modelo", 10, 100, 0);
        M_Añade_planta("Sin modelo", false);
        const std::int32_t b = Dibujos.a;
        const std::int32_t n0 = Dibujos.N;
        guion.cajas.llamadas.clear();
        guion.propiedades.push_back(falta_final ? respuesta(posicion(a), posicion(b), "2", "No")
                                                : respuesta(posicion(b), posicion(a), "2", "No"));
        orden("5405");
        EXPECT_EQ(Dibujos.N, n0) << falta_final;
        bool visto = false;
        for (const auto& l : guion.cajas.llamadas)
            visto |= l.prompt == "No hay MDT creado" && l.title == "Volumen:Sin modelo no tiene MDT creado";
        EXPECT_TRUE(visto) << falta_final;
    }
}

TEST_F(Programa, LosModosSinDialogoTomanLosDibujosDadosYLosAjustes) {
    // Mode -1: the initial drawing given, the final the last one; below -1:
    // the initial the nearest whole number to -mode/10, the final given.
    // Both at the stored interval, named after the drawing given, no listing.
    R_Grabar_un_dato_en_Win("Velmora", "Volumen", "Intervalo", std::string_view("5"));
    R_Grabar_un_dato_en_Win("Velmora", "Volumen", "H Rotulac", std::string_view("2"));
    const std::int32_t ini = plano("Inicial", 10, 100, 0);
    const std::int32_t fin = plano("Final", 10, 100.5, 0);
    struct Caso {
        std::int32_t modo, dibujo;
        const char* nombre;
    };
    const Caso casos[] = {{-1, ini, "Vol - Inicial"}, {-10 * ini, fin, "Vol - Final"}, {-10 * ini - 4, fin, "Vol - Final"}};
    for (const auto& c : casos) {
        const std::int32_t n0 = Dibujos.N;
        Volumen_2_MDT(c.modo, c.dibujo);
        pinta();
        ASSERT_EQ(Dibujos.N, n0 + 2) << c.modo;
        EXPECT_EQ(Dibujos.D[n0 + 1].Nombre, c.nombre);
        EXPECT_NEAR(Vol_Terraplen, 200, 1e-6) << c.modo;
        EXPECT_NE(Dibujos.D[n0 + 2].OT.find("(cada 5.00 metros)"), std::string::npos);
        EXPECT_EQ(Dibujos.D[n0 + 2].OT.find("Número"), std::string::npos);
        // The result and its document dropped: the final model the last drawing again.
        Dibujos.a = fin;
        Velmora_Lee1(false);
        Dibujos.N = n0;
    }
    EXPECT_TRUE(guion.prop_pedidas.empty());
}

TEST_F(Programa, AbortarElVolumenLoDetieneDondeVa) {
    // Esc during each long step, and Yes to the question: sampling and the
    // heights under it stop before any drawing is made; the prisms stop with
    // the result drawing partly built, and no document.
    const std::int32_t ini = plano("Inicial", 10, 100, 0);
    const std::int32_t fin = plano("Final", 10, 101, 0);
    auto& sp = vlm::servicio_proceso();
    const auto pregunta = sp.Pregunta_Abortar;
    ASSERT_TRUE(pregunta);
    struct Caso {
        const char* paso;
        std::int32_t dibujos;
    };
    for (const Caso c : {Caso{"Malla ", 0}, Caso{"Volumen  dos MDT ", 0}, Caso{"Volumen de dos MDT ", 1}}) {
        std::string visto;
        sp.Pregunta_Abortar = [&, pregunta](const std::string& t, long i, long n) {
            if (t == c.paso && visto.empty()) {
                visto = t;
                vlm::Proceso_Esc();  // as the key does
            }
            return pregunta(t, i, n);
        };
        guion.cajas.respuestas = {vlm::platform::resp::Yes};
        guion.propiedades.push_back(respuesta(posicion(ini), posicion(fin), "1", "No"));
        const std::int32_t n0 = Dibujos.N;
        orden("5405");
        sp.Pregunta_Abortar = pregunta;
        EXPECT_EQ(visto, c.paso);
        EXPECT_EQ(Dibujos.N, n0 + c.dibujos) << c.paso;
        EXPECT_EQ(Vol_Terraplen, 0) << c.paso;
        EXPECT_TRUE(mensaje_visto("¿Quieres abortar el proceso en curso")) << c.paso;
        Dibujos.a = ini;
        Velmora_Lee1(false);
        Dibujos.N = n0;
    }
}

TEST_F(Programa, ElPunteroQueSeMueveNoQuitaMuestrasAlVolumen) {
    // A hover read-out gives up when the pointer moves; the volume's
    // searches must not, or each node would read as off the model.
    const std::int32_t ini = plano("Inicial", 10, 100, 0.1);
    const std::int32_t fin = plano("Final", 10, 101, 0.1);
    auto& sp = vlm::servicio_proceso();
    const auto movido = sp.Movimiento_Pendiente;
    ASSERT_TRUE(movido);
    sp.Movimiento_Pendiente = [] { return true; };  // the pointer never still
    guion.propiedades.push_back(respuesta(posicion(ini), posicion(fin), "2", "No"));
    orden("5405");
    EXPECT_FALSE(sp.Movimiento_Pendiente == nullptr);
    sp.Movimiento_Pendiente = movido;
    EXPECT_NEAR(Vol_Terraplen, 400, 1e-6);
    EXPECT_EQ(Sup_Sin_Terreno, 0);
}
