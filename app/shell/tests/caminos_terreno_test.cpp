// The terrain computations as the user reaches them: each from its command
// number, through the engine and its picks on the view, to the drawing.
#include <QApplication>
#include <QCursor>
#include <QMouseEvent>

#include <cmath>
#include <filesystem>
#include <set>

#include "app/commands/motor/despachador.h"
#include "app/commands/motor/estado_interaccion.h"
#include "app/commands/motor/teclas_orden.h"
#include "app/core/entities/polilineas.h"
#include "app/core/entities/puntos.h"
#include "app/core/model/clases.h"
#include "app/core/servicios/proceso.h"
#include "app/core/model/dibujos.h"
#include "app/render/redibujo_planta.h"
#include "app/render/teselas_planta.h"
#include "app/render/triangulos.h"
#include "app/render/vista_3d_control.h"
#include "app/shell/tests/programa_comun.h"
#include "app/profiles/insercion_dibujo.h"
#include "app/profiles/servicio_perfil.h"
#include "app/project/ordenes_fichero.h"
#include "app/project/resultados_dibujos.h"
#include "app/terrain/edicion_triangulos.h"
#include "common/registro.h"
#include "libs/Vlm4_Geo/predicados.h"
#include "libs/Vlm4_Printer/f_Tril.h"
#include "vlm_test/modal.h"

namespace {

using Programa = Programa_Fixture;

void zoom() {
    if (auto& f = vlm::servicio_vista().Zoom_Extensiones) f();
    Programa_Fixture::pinta();
}

// A new plan drawing holding a square heap: corners at 50 m, apex 3 m above
// them, four triangles, and the square's closed outline as polyline 1.
void monton() {
    M_Añade_planta("Montón", false);
    const double c[5][3] = {{0, 0, 50}, {10, 0, 50}, {10, 10, 50}, {0, 10, 50}, {5, 5, 53}};
    for (const auto& p : c) Ptos_crea_uno_NXYZC("", p[0], p[1], p[2], "", 0);
    VArray<std::int32_t> l;
    l.ReDim(5);
    for (int i = 1; i <= 4; ++i) l[i] = i;
    l[5] = 1;
    Pol_crea_Indices(5, l);
    MDT_crear_triangulo(1, 2, 5, true);
    MDT_crear_triangulo(2, 3, 5, true);
    MDT_crear_triangulo(3, 4, 5, true);
    MDT_crear_triangulo(4, 1, 5, true);
    Dibujo_Actual.Tri.DibujarTrianulos = 1;
    Dibujo_Actual.Pols.DibujaPol = 1;
    zoom();
}

// The heap with polyline 2 across it from (2, 5) to (8, 5), its points at height 0.
void monton_y_travesia() {
    monton();
    Ptos_crea_uno_NXYZC("", 2, 5, 0, "", 0);
    Ptos_crea_uno_NXYZC("", 8, 5, 0, "", 0);
    VArray<std::int32_t> l;
    l.ReDim(2);
    l[1] = 6, l[2] = 7;
    Pol_crea_Indices(2, l);
    zoom();
}

void triangula(F_vlm&) {
    vlm::test::responde<f_Tril>([](f_Tril& f) { f.Aceptar(); }, [] { Programa_Fixture::orden("2611"); });
}

}  // namespace

TEST_F(Programa, ElAcopioDeUnMontonMideSuVolumenSobreSuBase) {
    monton();
    R_Grabar_un_dato_en_Win("MDT", "Triangulación", "Distacia Maxima", std::string_view("37"));
    const std::int32_t origen = Dibujos.a, n0 = Dibujos.N;
    orden("5303");
    ASSERT_EQ(vlm::ordenes::interaccion().Orden_Actual, "Acopio");
    clic(*w, 5, 0);  // on the outline
    ASSERT_EQ(Dibujos.N, n0 + 2) << "the base and the volume drawings";
    EXPECT_EQ(Dibujos.D[n0 + 1].Nombre, "Terr. Original Pol 1");
    EXPECT_EQ(Dibujos.D[n0 + 2].Nombre, "Volumen Acopio Pol 1");
    EXPECT_EQ(Dibujos.a, origen);  // the stockpile's drawing is current again
    // and the drawings tree's header names it.
    const QString cabecera = w->FraArbol->labClase->text();
    EXPECT_TRUE(cabecera.startsWith(QString::fromStdString(Dibujos.D[origen].Nombre) + " ")) << cabecera.toStdString();
    EXPECT_TRUE(cabecera.endsWith("(" + QString::number(origen) + ")")) << cabecera.toStdString();
    // The volume drawing: thickness points and the four triangles; a pyramid
    // of base 100 m2 and height 3 m holds 100 m3.
    const auto& v = Dibujos.D[n0 + 2];
    EXPECT_EQ(v.Tr.NoTri, 3);
    bool texto = false;
    for (std::int32_t i = 1; i <= Dibujo_Actual.TeX.NoTex; ++i) {
        const std::string& t = Dibujo_Actual.TeX.TeX[i].Text;
        if (t.rfind("Terraplen =", 0) == 0) {
            texto = true;
            EXPECT_EQ(t, "Terraplen =100.000        m3  100.00        m2");
            EXPECT_NEAR(std::stod(t.substr(11)), 100.0, 100.0 * 1e-6);
        }
    }
    EXPECT_TRUE(texto);
    // The user's maximum side is back.
    EXPECT_EQ(R_Lee_un_dato_en_Win("MDT", "Triangulación", "Distacia Maxima", std::string_view("")), "37");
}

TEST_F(Programa, UnAcopioSinTriangulosDentroNoCreaDibujos) {
    monton();
    // A closed outline away from the model.
    for (const auto& p : {std::pair{20.0, 0.0}, {30.0, 0.0}, {30.0, 10.0}}) Ptos_crea_uno_NXYZC("", p.first, p.second, 0, "", 0);
    VArray<std::int32_t> l;
    l.ReDim(4);
    l[1] = 6, l[2] = 7, l[3] = 8, l[4] = 6;
    Pol_crea_Indices(4, l);
    zoom();
    const std::int32_t n0 = Dibujos.N;
    orden("5303");
    clic(*w, 25, 0);
    EXPECT_EQ(Dibujos.N, n0);
    EXPECT_TRUE(mensaje_visto("No hay triángulos del MDT dentro de la polilínea nº 2"));
}

TEST_F(Programa, ElPerimetroDelMDTSeCreaDesdeElMenu) {
    triangula(*w);
    ASSERT_GT(Dibujo_Actual.Tr.NoTri, 0);
    const std::int32_t antes = Dibujo_Actual.Cn.NoPoli;
    orden("2613");
    ASSERT_EQ(Dibujo_Actual.Cn.NoPoli, antes + 1);
    const auto& c = Dibujo_Actual.Cn.Cn[Dibujo_Actual.Cn.NoPoli];
    EXPECT_EQ(c.Ver[0], -200);
    EXPECT_EQ(c.Ver[1], c.Ver[c.nVer]);
    EXPECT_TRUE(mensaje_visto("Polilínea de perímetro creada en la capa MDT_Perimetro"));
}

TEST_F(Programa, LosTriangulosFueraOdentroDeUnaPolilineaSeBorranAlSeñalarla) {
    for (const char* n : {"2625", "2626"}) {
        monton();
        // A second square over the left half.
        for (const auto& p : {std::pair{-1.0, -1.0}, {5.0, -1.0}, {5.0, 11.0}, {-1.0, 11.0}})
            Ptos_crea_uno_NXYZC("", p.first, p.second, 0, "", 0);
        VArray<std::int32_t> l;
        l.ReDim(5);
        for (int i = 1; i <= 4; ++i) l[i] = 5 + i;
        l[5] = 6;
        Pol_crea_Indices(5, l);
        zoom();
        orden(n);
        ASSERT_EQ(vlm::ordenes::interaccion().Orden_Actual, "Tri_Eli_Ext_Pol");
        clic(*w, 5, 11);
        // The inner points of the bottom and left triangles lie inside the
        // square: outside deletion keeps those two, inside deletion the others.
        const auto& T = Dibujo_Actual.Tr;
        ASSERT_EQ(T.NoTri, 1) << n;
        std::set<std::int32_t> quedan;
        for (std::int32_t t = 0; t <= T.NoTri; ++t) quedan.insert(T.V1[t]);
        EXPECT_EQ(quedan, (std::string(n) == "2625" ? std::set<std::int32_t>{1, 4} : std::set<std::int32_t>{2, 3}))
            << n;
    }
}

TEST_F(Programa, LaLineaDeMaximaPendienteUneDosVerticesDelModelo) {
    monton();
    orden("2754");
    ASSERT_EQ(vlm::ordenes::interaccion().Orden_Actual, "MaximaPte");
    const std::int32_t pol = Dibujo_Actual.Cn.NoPoli, ptos = Dibujo_Actual.Pt.nPtos;
    clic(*w, 0, 0);
    clic(*w, 5, 5);
    ASSERT_EQ(Dibujo_Actual.Cn.NoPoli, pol + 1);
    const auto& c = Dibujo_Actual.Cn.Cn[pol + 1];
    ASSERT_EQ(c.nVer, 6);
    EXPECT_EQ(c.Ver[1], 1);
    EXPECT_EQ(c.Ver[6], 5);
    EXPECT_EQ(Dibujo_Actual.Pt.nPtos, ptos + 4);
    for (int i = 2; i <= 5; ++i) {
        const auto p = c.Ver[i];
        EXPECT_EQ(Dibujo_Actual.Pt.Codigo[p], "I");
        EXPECT_NEAR(Dibujo_Actual.Pt.z[p], 50 + 3.0 * (i - 1) / 5, 1e-9);
    }
}

TEST_F(Programa, LosObjetos3DSeBorranTodosOUnoSeñalado) {
    monton();
    auto& D = Dibujo_Actual;
    // Two solids sharing one "BIM" point, and an unrelated short polyline.
    for (const auto& p : {std::pair{20.0, 0.0}, {24.0, 0.0}, {24.0, 4.0}, {28.0, 0.0}, {28.0, 4.0}})
        Ptos_crea_uno_NXYZC("", p.first, p.second, 1, "BIM", 0);
    auto cara = [](std::vector<std::int32_t> v) {
        VArray<std::int32_t> l;
        l.ReDim(std::int32_t(v.size()));
        for (std::size_t i = 0; i < v.size(); ++i) l[i + 1] = v[i];
        Pol_crea_Indices(std::int32_t(v.size()), l);
        Dibujo_Actual.Cn.Cn[Dibujo_Actual.Cn.NoPoli].Ver[0] = -71;
    };
    cara({6, 7, 8, 6});
    cara({7, 9, 10, 7});
    zoom();
    const std::int32_t sin_solidos = D.Cn.NoPoli - 2;
    orden("5138");
    ASSERT_EQ(vlm::ordenes::interaccion().Orden_Actual, "Elimina_Un_Solido");
    clic(*w, 22, 0);  // a face of the first solid
    EXPECT_EQ(D.Cn.NoPoli, sin_solidos);
    EXPECT_EQ(D.Pt.nPtos, 5);  // both solids went, through their shared point
    cara({3, 4, 5, 3});       // a face without "BIM" points is not an object
    cara({1, 2, 5, 1});
    Ptos_crea_uno_NXYZC("", 30, 0, 1, "BIM", 0);
    guion.cajas.respuestas = {vlm::platform::resp::OK};
    orden("5135");
    EXPECT_TRUE(mensaje_visto("Se eliminaran  1 puntos y polilíneas de Objetos 3D"));
    EXPECT_EQ(D.Pt.nPtos, 5);
    EXPECT_EQ(D.Cn.NoPoli, sin_solidos + 2);  // the faces without "BIM" points stay
}

TEST_F(Programa, ElModeloSeOrdenaYSeInsertanPuntosDesdeElMenu) {
    monton();
    orden("2657");
    const auto& P = Dibujo_Actual.Pt;
    const auto& T = Dibujo_Actual.Tr;
    for (std::int32_t t = 1; t <= T.NoTri; ++t)
        EXPECT_LE(P.X[T.V1[t - 1]] + P.X[T.V2[t - 1]] + P.X[T.V3[t - 1]], P.X[T.V1[t]] + P.X[T.V2[t]] + P.X[T.V3[t]]);
    orden("2653");
    ASSERT_EQ(vlm::ordenes::interaccion().Orden_Actual, "Mdt_Inserta_Punto");
    clic(*w, 5, 2);
    EXPECT_EQ(T.NoTri, 5);
    EXPECT_EQ(P.Codigo[P.nPtos], "I");
    EXPECT_NEAR(P.z[P.nPtos], 50 + 3.0 * 2 / 5, 0.05);  // the plane's height where the click fell
}

TEST_F(Programa, InsertarYProyectarNoSeRindenConElPunteroEnMovimiento) {
    // A pointer that keeps moving gives up a read-out under it, never the
    // search of a command the user asked for.
    monton_y_travesia();
    auto& sp = vlm::servicio_proceso();
    const auto movido = sp.Movimiento_Pendiente;
    ASSERT_TRUE(movido);
    sp.Movimiento_Pendiente = [] { return true; };
    const auto& P = Dibujo_Actual.Pt;
    const auto& T = Dibujo_Actual.Tr;
    orden("2653");
    clic(*w, 5, 2);
    EXPECT_EQ(T.NoTri, 5);
    EXPECT_EQ(P.Codigo[P.nPtos], "I");
    orden("2656");
    clic(*w, 5, 5.0001);
    sp.Movimiento_Pendiente = movido;
    EXPECT_NEAR(P.z[6], 50 + 3.0 * 2 / 5, 1e-9);
    EXPECT_NEAR(P.z[7], 50 + 3.0 * 2 / 5, 1e-9);
}

TEST_F(Programa, UnPuntoSobreUnLadoParteLosDosTriangulosQueLoComparten) {
    // P lies exactly on side A-B, though the rounded cross product of A, B
    // and P is not 0.
    M_Añade_planta("Lado", false);
    const double c[5][3] = {{6.45, 9.85, 10}, {0.96, 9.49, 20}, {3, 5, 0}, {3, 14, 0}, {2.3325, 9.58, 0}};
    for (const auto& p : c) Ptos_crea_uno_NXYZC("", p[0], p[1], p[2], "", 0);
    MDT_crear_triangulo(1, 2, 3, true);
    MDT_crear_triangulo(2, 1, 4, true);
    Dibujo_Actual.Tri.DibujarTrianulos = 1;
    zoom();
    orden("2653");
    clic(*w, 2.3325, 9.58);
    const auto& P = Dibujo_Actual.Pt;
    const auto& T = Dibujo_Actual.Tr;
    ASSERT_EQ(T.NoTri, 3);
    EXPECT_NEAR(P.z[5], 17.5, 1e-9);  // on A-B, three quarters of the way to B
    int con_p = 0;
    for (std::int32_t t = 0; t <= T.NoTri; ++t) {
        const std::int32_t a = T.V1[t], b = T.V2[t], e = T.V3[t];
        EXPECT_NE(vlm::geo::pred::orient2d(P.X[a], P.Y[a], P.X[b], P.Y[b], P.X[e], P.Y[e]), 0) << t;
        con_p += a == 5 || b == 5 || e == 5;
        // No triangle keeps the whole side A-B.
        EXPECT_FALSE((a == 1 || b == 1 || e == 1) && (a == 2 || b == 2 || e == 2)) << t;
    }
    EXPECT_EQ(con_p, 4);
}

TEST_F(Programa, ElReplanteoDeLosPuntosSeleccionadosEsUnDocumento) {
    monton();
    auto& D = Dibujo_Actual;
    D.Pt.Nmb[1] = "+B1";
    D.Pt.Nmb[2] = "+B2";
    D.Sel_Pun.L.ReDim(2);
    D.Sel_Pun.n = 2;
    D.Sel_Pun.L[1] = 3;
    D.Sel_Pun.L[2] = 5;
    std::string nombre = D.Pt.Nmb[5];
    const std::int32_t n0 = Dibujos.N;
    orden("2158");
    ASSERT_EQ(Dibujos.N, n0 + 1);
    const auto& r = Dibujos.D[Dibujos.N];
    EXPECT_EQ(r.CLASE, "OTROS");
    EXPECT_EQ(r.Nombre, "Replanteo 1");
    // From +B1 at (0, 0) oriented on +B2 due east (100 grads).
    EXPECT_NE(r.OT.find("   Orientacion =  +B2    Nº 2\t Ángulo = 100.00000\t   D.reducida = 10.000"), std::string::npos)
        << r.OT;
    // The apex, north-east of the base: 50 grads at 7.071 m; each number
    // followed by blanks up to its column's width.
    nombre.resize(std::max<std::size_t>(nombre.size(), 10), ' ');
    const std::string linea = "     5\t" + nombre + "5.000" + std::string(9, ' ') + "5.000" + std::string(9, ' ') +
                              "53.000" + std::string(5, ' ') + "50.000" + std::string(5, ' ') + "7.071" +
                              std::string(6, ' ') + "      ";
    EXPECT_NE(r.OT.find(linea), std::string::npos) << r.OT;
}

TEST_F(Programa, ElModeloSombreadoEn3DSeGiraYSeGuardaConSusCoordenadas) {
    triangula(*w);
    ASSERT_GT(Dibujo_Actual.Tr.NoTri, 0);
    vlm::render::Triangulos_Vista.MDT_Sombreado = false;
    orden("9055");  // the rendered (shaded) model
    EXPECT_TRUE(vlm::render::Triangulos_Vista.MDT_Sombreado);
    const auto X = Dibujo_Actual.Pt.X, Y = Dibujo_Actual.Pt.Y, Z = Dibujo_Actual.Pt.z;
    const QImage plano = imagen();
    orden("8801");
    ASSERT_TRUE(Vista_3D.Activa);
    vlm::render::Dibuja3D("Z++");
    vlm::render::Dibuja3D("X+");
    pinta();
    EXPECT_NE(imagen(), plano);
    // Painted far to near: the mean heights never fall by more than the
    // screen term can make up (0.01 m).
    const auto& T = Dibujo_Actual.Tr;
    auto media = [&](std::int32_t t) { return (Z[T.V1[t]] + Z[T.V2[t]] + Z[T.V3[t]]) / 3; };
    for (std::int32_t t = 1; t <= T.NoTri; ++t) EXPECT_GT(media(t) - media(t - 1), -0.01) << t;
    orden("8801");
    ASSERT_FALSE(Vista_3D.Activa);
    ASSERT_TRUE(Guarda_Velmora(true));
    EXPECT_EQ(Dibujo_Actual.Pt.X, X);
    EXPECT_EQ(Dibujo_Actual.Pt.Y, Y);
    EXPECT_EQ(Dibujo_Actual.Pt.z, Z);
    // The file read back holds the same plan.
    Carga_Velmora(obra, true);
    EXPECT_EQ(Dibujo_Actual.Pt.X, X);
    EXPECT_EQ(Dibujo_Actual.Pt.Y, Y);
}

TEST_F(Programa, UnaPolilineaSeCopiaEnOtroDibujoElegido) {
    const std::int32_t destino = Dibujos.a;  // the example's plan drawing
    monton();
    const std::int32_t origen = Dibujos.a;
    ASSERT_NE(origen, destino);
    const std::int32_t n_destino = Dibujos.D[destino].Cn.NoPoli, p_destino = Dibujos.D[destino].Pt.nPtos;
    // The destination list offers every drawing; the example's is the first.
    vlm::Servicio_Guionado::Respuesta_Prop r;
    r.elegidos[4] = 1;
    guion.propiedades.push_back(r);
    orden("3022");
    ASSERT_EQ(vlm::ordenes::interaccion().Orden_Actual, "Copia_Polilinea");
    clic(*w, 5, 0);
    ASSERT_EQ(Dibujos.a, destino);
    EXPECT_EQ(Dibujo_Actual.Cn.NoPoli, n_destino + 1);
    // Four new corners; the closed outline closes on its first new point.
    EXPECT_EQ(Dibujo_Actual.Pt.nPtos, p_destino + 4);
    const auto& c = Dibujo_Actual.Cn.Cn[Dibujo_Actual.Cn.NoPoli];
    ASSERT_EQ(c.nVer, 5);
    EXPECT_EQ(c.Ver[5], c.Ver[1]);
    EXPECT_EQ(Dibujo_Actual.Pt.X[c.Ver[2]], 10);
    EXPECT_EQ(Dibujo_Actual.Pt.Y[c.Ver[3]], 10);
    EXPECT_EQ(Dibujos.D[origen].Entidades().Cn.NoPoli, 1);  // the source keeps its polyline
    EXPECT_EQ(Indice_Destino("PLANTA-> Dibujo     1234"), 1234);
    EXPECT_EQ(Indice_Destino(""), 0);
}

TEST_F(Programa, UnaPolilineaTomaLasCotasDelModeloYElModeloSeOrdenaPorYYPorAltura) {
    monton_y_travesia();
    orden("2656");
    ASSERT_EQ(vlm::ordenes::interaccion().Orden_Actual, "Proyectar Pol en MDT");
    clic(*w, 5, 5.0001);
    const auto& P = Dibujo_Actual.Pt;
    EXPECT_NEAR(P.z[6], 50 + 3.0 * 2 / 5, 1e-9);
    EXPECT_NEAR(P.z[7], 50 + 3.0 * 2 / 5, 1e-9);
    const auto& T = Dibujo_Actual.Tr;
    auto suma = [&](const VArray<double>& v, std::int32_t t) { return v[T.V1[t]] + v[T.V2[t]] + v[T.V3[t]]; };
    for (const auto& [n, eje] : {std::pair{"2658", &P.Y}, {"2659", &P.z}}) {
        orden(n);
        for (std::int32_t t = 1; t <= T.NoTri; ++t) EXPECT_LE(suma(*eje, t - 1), suma(*eje, t)) << n;
    }
}

TEST_F(Programa, BorrarUnObjeto3DDesdeSuOrdenAbreLaVista3D) {
    monton();
    orden("5137");
    EXPECT_TRUE(Vista_3D.Activa);
    EXPECT_EQ(vlm::ordenes::interaccion().Orden_Actual, "Elimina_Un_Solido");
    std::int16_t esc = 27, s = 0;
    Form_KeyDown(esc, s);
    orden("8801");
    EXPECT_FALSE(Vista_3D.Activa);
}

TEST_F(Programa, SinBasesElReplanteoTomaLasDeLaPlantaPrincipal) {
    const std::int32_t principal = Dibujos.a;
    Dibujo_Actual.Pt.Nmb[1] = "+E1";
    Dibujo_Actual.Pt.Nmb[2] = "E2@";
    monton();  // stores the example's drawing, with its two bases
    Busca_Datos1("");
    Dibujos.D[Indice_Datos1].TeX.TeX[121].CAP = static_cast<std::int16_t>(principal);
    auto& D = Dibujo_Actual;
    D.Sel_Pun.L.ReDim(1);
    D.Sel_Pun.n = 1;
    D.Sel_Pun.L[1] = 5;
    orden("2158");
    EXPECT_TRUE(mensaje_visto("Se han copiado en el dibujo actual 2 Bases de Replanteo de la planta principal "));
    ASSERT_EQ(Dibujos.D[Dibujos.N].Nombre, "Replanteo 1");
    EXPECT_NE(Dibujos.D[Dibujos.N].OT.find("Punto Base  =  +E1"), std::string::npos);
}

TEST_F(Programa, UnAcopioDeContornoTriangularTieneBaseDeUnTriangulo) {
    monton();
    // The outline (0,0)-(10,0)-(10,10): its base is one triangle, a model.
    VArray<std::int32_t> l;
    l.ReDim(4);
    l[1] = 1, l[2] = 2, l[3] = 3, l[4] = 1;
    Pol_crea_Indices(4, l);
    zoom();
    const std::int32_t n0 = Dibujos.N;
    orden("5303");
    clic(*w, 5, 5);  // on the diagonal side
    ASSERT_EQ(Dibujos.N, n0 + 2);
    const auto& base = Dibujos.D[n0 + 1];
    EXPECT_EQ(base.Pt.nPtos, 3);
    EXPECT_EQ(base.Tr.NoTri, 0);
    // Two heap triangles of 25 m2, 1 m thick on the mean over a base at 50 m.
    bool visto = false;
    for (std::int32_t i = 1; i <= Dibujo_Actual.TeX.NoTex; ++i)
        if (Dibujo_Actual.TeX.TeX[i].Text.rfind("Terraplen =", 0) == 0) {
            visto = true;
            EXPECT_NEAR(std::stod(Dibujo_Actual.TeX.TeX[i].Text.substr(11)), 50.0, 50.0 * 1e-6);
        }
    EXPECT_TRUE(visto);
}

TEST_F(Programa, ElAcopioPideSusParametrosYMarcaTriangulosYPuntos) {
    monton();
    // The view's marks as the stockpile asks for them (observed, then painted
    // by the installed renderers).
    std::vector<std::pair<std::int32_t, std::int32_t>> rellenos;
    std::vector<std::int32_t> marcas;
    auto& sv = vlm::servicio_vista();
    ASSERT_TRUE(sv.MDT_Tri_Rellena && sv.Marca_Punto);
    auto rellena = sv.MDT_Tri_Rellena;
    auto marca = sv.Marca_Punto;
    sv.MDT_Tri_Rellena = [&, rellena](std::int32_t t, std::int32_t c, double f) {
        rellenos.emplace_back(t, c);
        EXPECT_EQ(f, 2.0);
        rellena(t, c, f);
    };
    sv.Marca_Punto = [&, marca](double x, double y, std::int32_t c, std::int32_t a) {
        marcas.push_back(c);
        EXPECT_EQ(a, 4);
        marca(x, y, c, a);
    };
    // The parameters: a grid step and a label height of 3.
    vlm::Servicio_Guionado::Respuesta_Prop r;
    r.textos[1] = "1.5";
    r.textos[2] = "3";
    guion.propiedades.push_back(r);
    const std::int32_t origen = Dibujos.a;
    orden("5303");
    clic(*w, 5, 0);
    sv.MDT_Tri_Rellena = rellena;
    sv.Marca_Punto = marca;
    ASSERT_FALSE(guion.prop_pedidas.empty());
    EXPECT_EQ(guion.prop_pedidas.front().titulo, "Volumen Acopio");
    EXPECT_EQ(R_Lee_un_dato_en_Win("Velmora", "Volumen", "H Rotulac", std::string_view("")), "3");
    EXPECT_EQ(R_Lee_un_dato_en_Win("Velmora", "Acopio", "Paso", std::string_view("")), "1.5");
    // The four triangles taken, in red; the five points on the base, white.
    ASSERT_EQ(rellenos.size(), 4u);
    for (std::int32_t k = 0; k < 4; ++k) EXPECT_EQ(rellenos[std::size_t(k)], std::pair(k, 255));
    EXPECT_EQ(marcas, std::vector<std::int32_t>(5, 0xFFFFFF));
    // The labels beside the outline (corner (0, 0)) at the height asked.
    ASSERT_EQ(Dibujos.a, origen);
    std::vector<double> ys;
    for (std::int32_t i = 1; i <= Dibujo_Actual.TeX.NoTex; ++i) {
        const auto& t = Dibujo_Actual.TeX.TeX[i];
        if (Dibujo_Actual.Cp.Capas[std::size_t(t.CAP)].Nombre != "Volumen Pol1") continue;
        EXPECT_EQ(t.Alto, 3.0);
        ys.push_back(t.Y1);
    }
    EXPECT_EQ(ys, (std::vector<double>{-4.5, -9, -13.5}));
}

TEST_F(Programa, LasMarcasDelAcopioSePintanEnLaVista) {
    monton();
    pinta();
    auto& sv = vlm::servicio_vista();
    // Triangle 0 (corners (0,0), (10,0), (5,5)) filled shaded red; a point
    // marked green and one white.
    sv.MDT_Tri_Rellena(0, 255, 2.0);
    sv.Marca_Punto(5, 8, 256 * 255, 4);
    sv.Marca_Punto(2, 8, 0xFFFFFF, 4);
    const QImage im = imagen();
    ASSERT_FALSE(im.isNull());
    const QColor rojo = im.pixelColor(vlm::Pantalla_X(5), vlm::Pantalla_Y(1.5));
    EXPECT_GT(rojo.red(), 100);
    EXPECT_LT(rojo.green(), 60);
    EXPECT_LT(rojo.blue(), 60);
    EXPECT_EQ(im.pixelColor(vlm::Pantalla_X(5), vlm::Pantalla_Y(8)), QColor(0, 255, 0));
    EXPECT_EQ(im.pixelColor(vlm::Pantalla_X(2), vlm::Pantalla_Y(8)), QColor(255, 255, 255));
}

TEST_F(Programa, ElAcopioMideLoMismoConElPunteroEnMovimiento) {
    // The base heights are a batch of searches: a pointer that moves over
    // the view must not leave points without base (0.0001).
    monton();
    auto& sp = vlm::servicio_proceso();
    const auto movido = sp.Movimiento_Pendiente;
    sp.Movimiento_Pendiente = [] { return true; };
    const std::int32_t n0 = Dibujos.N;
    orden("5303");
    clic(*w, 5, 0);
    sp.Movimiento_Pendiente = movido;
    ASSERT_EQ(Dibujos.N, n0 + 2);
    const auto& v = Dibujos.D[n0 + 2].Pt;
    ASSERT_EQ(v.nPtos, 5);
    for (std::int32_t i = 1; i <= 4; ++i) EXPECT_NEAR(v.z[i], 0, 1e-9) << i;  // corners on the base
    EXPECT_NEAR(v.z[5], 3, 1e-9);                                            // the apex 3 m above it
}

TEST_F(Programa, LosAcopiosSeleccionadosSeReunenEnDosDibujos) {
    // Two square heaps 20 m apart, each with its closed outline.
    M_Añade_planta("Montones", false);
    for (double x0 : {0.0, 20.0}) {
        const std::int32_t b = Dibujo_Actual.Pt.nPtos;
        const double c[5][3] = {{0, 0, 50}, {10, 0, 50}, {10, 10, 50}, {0, 10, 50}, {5, 5, 53}};
        for (const auto& p : c) Ptos_crea_uno_NXYZC("", x0 + p[0], p[1], p[2], "", 0);
        VArray<std::int32_t> l;
        l.ReDim(5);
        for (int i = 1; i <= 4; ++i) l[i] = b + i;
        l[5] = b + 1;
        Pol_crea_Indices(5, l);
        for (int i = 1; i <= 4; ++i) MDT_crear_triangulo(b + i, b + i % 4 + 1, b + 5, true);
    }
    zoom();
    const std::int32_t n0 = Dibujos.N;
    orden("5304");
    EXPECT_TRUE(mensaje_visto(" No hay polilieas de acopios selecciomadas"));
    EXPECT_EQ(Dibujos.N, n0);
    auto& sel = Dibujo_Actual.Sel_Pol;
    sel.n = 2;
    sel.L.ReDim(2);
    sel.L[1] = 1, sel.L[2] = 2;
    orden("5304");
    ASSERT_EQ(Dibujos.N, n0 + 2);
    EXPECT_EQ(Dibujos.D[n0 + 1].Nombre, "Terreno natural");
    EXPECT_EQ(Dibujos.D[n0 + 2].Nombre, "Volumen 2 Acopios");
    EXPECT_EQ(Dibujos.a, n0 + 2);
    // Both pyramids' volumes (100 m3 each) label the gathered volume drawing.
    std::int32_t informes = 0;
    for (std::int32_t i = 1; i <= Dibujo_Actual.TeX.NoTex; ++i)
        if (Dibujo_Actual.TeX.TeX[i].Text.find("Terraplen =100.000") != std::string::npos) ++informes;
    EXPECT_GE(informes, 2);
    EXPECT_GT(Dibujo_Actual.Tr.NoTri, 3);  // both heaps' triangles in one drawing
}

TEST_F(Programa, ElMDTDeOtraPlantaSeInsertaDentroDeSuPerimetro) {
    // The initial plan: flat ground at 50 m over 40 x 40 m; the plan to
    // insert: a platform at 55 m over the middle 20 x 20 m.
    auto malla = [&](const char* nombre, double desde, double hasta, double z) {
        M_Añade_planta(nombre, false);
        for (double x = desde; x <= hasta; x += 5)
            for (double y = desde; y <= hasta; y += 5) Ptos_crea_uno_NXYZC("", x, y, z, "", 0);
        zoom();
        triangula(*w);
        ASSERT_GT(Dibujo_Actual.Tr.NoTri, 0);
    };
    malla("Inicial", 0, 40, 50);
    const std::int32_t inicial = Dibujos.a;
    malla("Plataforma", 10, 30, 55);
    const std::int32_t insertar = Dibujos.a;
    std::int32_t pos_inicial = 0, pos_insertar = 0, planos = 0;
    for (std::int32_t i = 1; i <= Dibujos.N; ++i)
        if (Dibujos.D[i].CLASE == "PLANTA") {
            ++planos;
            if (i == inicial) pos_inicial = planos;
            if (i == insertar) pos_insertar = planos;
        }
    // The same plan twice is refused.
    vlm::Servicio_Guionado::Respuesta_Prop igual;
    igual.elegidos[1] = pos_insertar;
    igual.elegidos[2] = pos_insertar;
    guion.propiedades.push_back(igual);
    orden("1522");
    EXPECT_TRUE(mensaje_visto("Los dos MDT tienen que ser diferentes"));
    // The platform has no perimeter yet: the command offers it.
    vlm::Servicio_Guionado::Respuesta_Prop r;
    r.elegidos[1] = pos_inicial;
    r.elegidos[2] = pos_insertar;
    guion.propiedades.push_back(r);
    guion.cajas.respuestas.push_front(vlm::platform::resp::Yes);
    orden("1522");
    EXPECT_TRUE(mensaje_visto("No hay un perimetro definido en el MDT, quieres que lo calculemos?"));
    ASSERT_EQ(Dibujos.a, inicial);
    const auto& d = Dibujo_Actual;
    // Inside the perimeter the ground is the platform's, outside the initial one's.
    std::int32_t dentro_inicial = 0, dentro_plataforma = 0, fuera = 0;
    for (std::int32_t t = 1; t <= d.Tr.NoTri; ++t) {
        const std::int32_t v[3] = {d.Tr.V1[t], d.Tr.V2[t], d.Tr.V3[t]};
        double x = 0, y = 0, zmin = 1e9;
        for (auto p : v) x += d.Pt.X[p] / 3, y += d.Pt.Y[p] / 3, zmin = std::min(zmin, d.Pt.z[p]);
        const bool dentro = x > 10.01 && x < 29.99 && y > 10.01 && y < 29.99;
        if (dentro && zmin < 54.9) ++dentro_inicial;
        if (dentro && zmin > 54.9) ++dentro_plataforma;
        if (!dentro) ++fuera;
    }
    EXPECT_EQ(dentro_inicial, 0);
    EXPECT_GT(dentro_plataforma, 0);
    EXPECT_GT(fuera, 0);
    // The contact line stays on "Contacto"; the platform's own perimeter is gone.
    bool contacto = false;
    for (std::int32_t k = 1; k <= d.Cn.NoPoli; ++k) {
        EXPECT_NE(d.Cn.Cn[k].Ver[0], -200);
        if (d.Cp.Capas[d.Cn.Cn[k].Capa].Nombre == "Contacto") contacto = true;
    }
    EXPECT_TRUE(contacto);
    // A perimeter corner stands once, though both the contact line and the
    // platform brought it.
    std::int32_t esquinas = 0;
    for (std::int32_t p = 1; p <= d.Pt.nPtos; ++p)
        if (std::abs(d.Pt.X[p] - 10) < 1e-6 && std::abs(d.Pt.Y[p] - 10) < 1e-6 && std::abs(d.Pt.z[p] - 55) < 1e-6)
            ++esquinas;
    EXPECT_EQ(esquinas, 1);
}

TEST_F(Programa, LosLadosDeUnaPolilineaGananSusContactosConElTerreno) {
    M_Añade_planta("Llano", false);
    for (double x = 0; x <= 40; x += 10)
        for (double y = 0; y <= 40; y += 10) Ptos_crea_uno_NXYZC("", x, y, 50, "", 0);
    zoom();
    triangula(*w);
    // A closed square whose corners alternate 45 and 55 m: each side meets the
    // 50 m ground once, half-way; a last side from 45 to 55 and back through
    // a middle vertex at 55 crosses once too.
    const double c[5][3] = {{5, 5, 45}, {35, 5, 55}, {35, 35, 45}, {5, 35, 55}, {5, 5, 45}};
    VArray<double> X, Y, Z;
    X.ReDim(5), Y.ReDim(5), Z.ReDim(5);
    for (int i = 0; i < 5; ++i) X[i + 1] = c[i][0], Y[i + 1] = c[i][1], Z[i + 1] = c[i][2];
    Poli_crea_con_XYZ(5, X, Y, Z);
    const std::int32_t p = Dibujo_Actual.Cn.NoPoli;
    VBool no = VFalse;
    Perfil_mete(no);
    Pol_Inser_Contac_Terr(p, nullptr);
    const auto& pol = Dibujo_Actual.Cn.Cn[p];
    ASSERT_EQ(pol.nVer, 9);
    const auto& Pt = Dibujo_Actual.Pt;
    for (int k = 2; k <= 8; k += 2) {
        const auto q = pol.Ver[k];
        EXPECT_EQ(Pt.Codigo[q], "Contac 1");
        EXPECT_NEAR(Pt.z[q], 50, 1e-6);
    }
    EXPECT_NEAR(Pt.X[pol.Ver[2]], 20, 1e-6);
    EXPECT_NEAR(Pt.Y[pol.Ver[2]], 5, 1e-6);
    EXPECT_EQ(pol.Capa, Dibujo_Actual.Cp.nocap);
    // An open polyline is refused and keeps its vertices.
    Poli_crea_con_XYZ(3, X, Y, Z);
    const std::int32_t abierta = Dibujo_Actual.Cn.NoPoli;
    Pol_Inser_Contac_Terr(abierta, nullptr);
    EXPECT_EQ(Dibujo_Actual.Cn.Cn[abierta].nVer, 3);
    EXPECT_TRUE(mensaje_visto(" no está cerrada"));
}

// "Crear el MDT" switches the view to the shaded colour bands: on a small
// survey the picture the command leaves is the same whether its bands were
// cut on the worker threads and painted in tiles or painted by the loop.
TEST_F(Programa, ElMDTCreadoPintaLasMismasBandasEnTeselasQueEnElBucle) {
    M_Añade_planta("Bandas", false);
    for (int j = 0; j < 30; ++j)
        for (int i = 0; i < 40; ++i) {
            const double x = 2.5 * i + 0.7 * std::sin(i * 7.0 + j), y = 2 * j + 0.6 * std::cos(j * 5.0 + i);
            Ptos_crea_uno_NXYZC("", x, y, 50 + 8 * std::sin(x / 15) * std::cos(y / 11), "", 0);
        }
    zoom();
    auto& T = vlm::render::Teselas_Planta;
    const auto antes = T;
    QImage r[2];
    for (int pasada = 0; pasada < 2; ++pasada) {
        T.Umbral = pasada == 0 ? (std::int64_t{1} << 40) : 1;
        T.Hilos = 3;
        Dibujo_Actual.Tr.NoTri = -1;
        triangula(*w);
        ASSERT_GT(Dibujo_Actual.Tr.NoTri, 1000);
        ASSERT_EQ(Dibujo_Actual.Tri.Contorno, 2);  // the bands are what the view shows
        vlm::render::Redibujo_Aplazado_Espera();
        pinta();
        r[pasada] = imagen();
    }
    T = antes;
    ASSERT_FALSE(r[0].isNull());
    int distintos = 0, fondo = 0;
    const QRgb f = r[0].pixel(0, 0);
    for (int y = 0; y < r[0].height(); ++y)
        for (int x = 0; x < r[0].width(); ++x) {
            distintos += r[0].pixel(x, y) != r[1].pixel(x, y);
            fondo += r[0].pixel(x, y) == f;
        }
    EXPECT_EQ(distintos, 0);
    EXPECT_LT(fondo, r[0].width() * r[0].height() * 3 / 4);  // the bands fill much of the view
}
