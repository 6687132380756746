// The points transformed by typed numbers in the installed program, started
// by command number with the dialog's answers scripted, against numpy's
// matrices on the same points (to 1e-9 m); each transformation followed by
// its inverse gives the points back.
#include <QApplication>
#include <QComboBox>
#include <QMouseEvent>
#include <QTest>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <locale>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/commands/motor/estado_interaccion.h"
#include "app/core/model/borra.h"
#include "app/core/entities/capas.h"
#include "app/shell/tests/programa_comun.h"
#include "app/shell/vista/vista_caja.h"
#include "app/shell/vista/vista_zoom.h"
#include "libs/Vlm4_Tabla/Tabla0.h"
#include "libs/Vlm4_Textos/f_utm.h"
#include "vlm_test/modal.h"
#include <QLabel>
#include <QPushButton>
#include "vlm_test/programa.h"

namespace {

struct Coordenadas {
    std::vector<double> x, y, z;
};

Coordenadas actuales() {
    const auto& P = Dibujo_Actual.Pt;
    Coordenadas c;
    for (int i = 1; i <= P.nPtos; ++i) {
        const auto k = static_cast<std::size_t>(i);
        c.x.push_back(P.X[k]), c.y.push_back(P.Y[k]), c.z.push_back(P.z[k]);
    }
    return c;
}

void pon(const Coordenadas& c) {
    auto& P = Dibujo_Actual.Pt;
    for (std::size_t i = 0; i < c.x.size(); ++i) P.X[i + 1] = c.x[i], P.Y[i + 1] = c.y[i], P.z[i + 1] = c.z[i];
}

std::string num(double v) {
    std::ostringstream o;
    o.imbue(std::locale::classic());
    o.precision(17);
    o << v;
    return o.str();
}

// numpy's answer: `expresion` over arrays x, y, z (the points before) gives
// X, Y, Z.
Coordenadas numpy(const Coordenadas& c, const std::string& expresion) {
    const std::string fichero = ::testing::TempDir() + "transformaciones_" + std::to_string(::getpid()) + ".py";
    {
        std::ofstream f(fichero);
        f.imbue(std::locale::classic());
        f << "import numpy as np\nx=np.array([";
        for (double v : c.x) f << num(v) << ",";
        f << "]);y=np.array([";
        for (double v : c.y) f << num(v) << ",";
        f << "]);z=np.array([";
        for (double v : c.z) f << num(v) << ",";
        f << "])\n" << expresion << "\nfor a,b,e in zip(X,Y,Z): print('%.17g %.17g %.17g' % (a,b,e))\n";
    }
    Coordenadas r;
    std::istringstream salida(vlm::test::ejecuta({"/usr/bin/python3", fichero}).salida);
    for (std::string linea; std::getline(salida, linea);) {
        std::istringstream l(linea);
        l.imbue(std::locale::classic());
        double a = 0, b = 0, e = 0;
        l >> a >> b >> e;
        r.x.push_back(a), r.y.push_back(b), r.z.push_back(e);
    }
    std::remove(fichero.c_str());
    return r;
}

void igual(const Coordenadas& a, const Coordenadas& b, double tol) {
    ASSERT_EQ(a.x.size(), b.x.size()) << "python3 with numpy is needed";
    for (std::size_t i = 0; i < a.x.size(); ++i) {
        EXPECT_NEAR(a.x[i], b.x[i], tol) << i;
        EXPECT_NEAR(a.y[i], b.y[i], tol) << i;
        EXPECT_NEAR(a.z[i], b.z[i], tol) << i;
    }
}

using Programa = Programa_Fixture;

TEST_F(Programa, LasTransformacionesPorParametrosComoNumpyYSuInversa) {
    ASSERT_GT(Dibujo_Actual.Pt.nPtos, 10);
    const Coordenadas antes = actuales();
    const std::string N = std::to_string(antes.x.size());
    using R = vlm::Servicio_Guionado::Respuesta_Prop;
    auto r = [](std::map<int, std::string> t) {
        R x;
        x.textos = std::move(t);
        return x;
    };
    struct Caso {
        const char* orden;
        R respuesta;
        std::string numpy;  // X, Y, Z from x, y, z
        const char* inversa;
        R respuesta_inversa;
    };
    // Clockwise by a grads: the azimuth from the base grows by a.
    const std::string giro =
        "a=37.5*np.pi/200;M=np.array([[np.cos(a),np.sin(a)],[-np.sin(a),np.cos(a)]]);"
        "V=M@np.vstack([x-438600,y-4475250]);X=V[0]+438600;Y=V[1]+4475250;Z=z";
    const Caso casos[] = {
        {"3051", r({{1, "2.5"}, {3, "438600"}, {4, "4475250"}, {5, "0"}}),
         "X=438600+2.5*(x-438600);Y=4475250+2.5*(y-4475250);Z=2.5*z", "3051",
         r({{1, "0.4"}, {3, "438600"}, {4, "4475250"}, {5, "0"}})},
        {"3041", r({{2, "1"}, {3, N}, {5, "438600"}, {6, "4475250"}, {8, "37.5"}}), giro, "3041",
         r({{2, "1"}, {3, N}, {5, "438600"}, {6, "4475250"}, {8, "-37.5"}})},
        {"3031", r({{2, "2"}, {3, "5"}, {5, "10.5"}, {6, "-3.25"}, {7, "1"}}),
         "X=x.copy();Y=y.copy();Z=z.copy();X[1:5]+=10.5;Y[1:5]-=3.25;Z[1:5]+=1", "3031",
         r({{2, "2"}, {3, "5"}, {5, "-10.5"}, {6, "3.25"}, {7, "-1"}})},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.orden);
        pon(antes);
        guion.propiedades.push_back(k.respuesta);
        orden(k.orden);
        igual(actuales(), numpy(antes, k.numpy), 1e-9);
        guion.propiedades.push_back(k.respuesta_inversa);
        orden(k.inversa);
        igual(actuales(), antes, 1e-9);
    }

    // The Y stretch, taken off with the help of point 3 and its former X, Y,
    // picked with a click.
    pon(antes);
    guion.propiedades.push_back(r({{1, "1.7"}}));
    orden("3052");
    igual(actuales(), numpy(antes, "m=y.min();X=x;Y=1.7*(y-m);Z=z"), 1e-9);
    Zoom_Ventana(Dibujo_Actual.Pt.X[3] - 50, Dibujo_Actual.Pt.Y[3] - 50, Dibujo_Actual.Pt.X[3] + 50,
                 Dibujo_Actual.Pt.Y[3] + 50);
    pinta();
    guion.propiedades.push_back(r({{1, "1.7"}, {3, num(antes.x[2])}, {4, num(antes.y[2])}}));
    orden("7309");
    ASSERT_EQ(vlm::ordenes::interaccion().Orden_Actual, "DeformaciónY");
    clic(*w, Dibujo_Actual.Pt.X[3], Dibujo_Actual.Pt.Y[3]);
    EXPECT_EQ(vlm::ordenes::interaccion().Orden_Actual, "");
    igual(actuales(), antes, 1e-9);
}

// The selection's points (a selected point and the vertices of a selected
// polyline, each once) move by the increments; nothing selected gives the
// message and no dialog.
TEST_F(Programa, LaSeleccionSeTrasladaPorIncrementos) {
    auto& d = Dibujo_Actual;
    ASSERT_GE(d.Cn.NoPoli, 1);
    const Coordenadas antes = actuales();
    Sel_Anula();
    guion.prop_pedidas.clear();
    orden("3034");
    EXPECT_TRUE(guion.prop_pedidas.empty());
    const auto& pol = d.Cn.Cn[1];
    std::vector<bool> mueve(antes.x.size() + 1, false);
    for (int v = 1; v <= pol.nVer; ++v) mueve[static_cast<std::size_t>(pol.Ver[static_cast<std::size_t>(v)])] = true;
    const int suelto = pol.Ver[1] == 1 ? 2 : 1;
    mueve[static_cast<std::size_t>(suelto)] = true;
    d.Sel_Pun.n = 2;
    d.Sel_Pun.L.ReDim(2);
    d.Sel_Pun.L[1] = suelto, d.Sel_Pun.L[2] = pol.Ver[1];
    d.Sel_Pol.n = 1;
    d.Sel_Pol.L.ReDim(1);
    d.Sel_Pol.L[1] = 1;
    vlm::Servicio_Guionado::Respuesta_Prop r;
    r.textos = {{5, "1.25"}, {6, "-2"}, {7, "0.5"}};
    guion.propiedades.push_back(r);
    orden("3034");
    const Coordenadas despues = actuales();
    for (std::size_t i = 0; i < antes.x.size(); ++i) {
        const bool m = mueve[i + 1];
        EXPECT_NEAR(despues.x[i], antes.x[i] + (m ? 1.25 : 0), 1e-9) << i;
        EXPECT_NEAR(despues.y[i], antes.y[i] - (m ? 2 : 0), 1e-9) << i;
        EXPECT_NEAR(despues.z[i], antes.z[i] + (m ? 0.5 : 0), 1e-9) << i;
    }
    EXPECT_EQ(d.Sel_Pun.n + d.Sel_Pol.n, 0);
}

}  // namespace

namespace {

// The points of a code moved to a new layer that is off, or deleted: the
// exact and the partial match (case counted), points on layers that are off
// left alone, the count told; a second move with the same name makes a
// second layer.
TEST_F(Programa, LosPuntosPorCodigoPasanAUnaCapaOSeBorran) {
    auto& d = Dibujo_Actual;
    ASSERT_GE(d.Pt.nPtos, 8);
    const char* codigos[] = {"E1", "E10", "TE1", "E1 muro", "e1", "", "E1", "X"};
    for (int i = 1; i <= d.Pt.nPtos; ++i) {
        d.Pt.Codigo[static_cast<std::size_t>(i)] = i <= 8 ? codigos[i - 1] : "";
        d.Pt.CapaP[static_cast<std::size_t>(i)] = 1;
        d.Pt.Nmb[static_cast<std::size_t>(i)] = "P" + std::to_string(i);
    }
    d.Cp.Capas[1].activa = VTrue;
    Capas_crea("Apagada", false, 0, 0, false, 0, false, false);
    d.Pt.CapaP[7] = d.Cp.nocap;  // off: never touched
    using R = vlm::Servicio_Guionado::Respuesta_Prop;
    R exacta;
    exacta.textos = {{1, "E1"}, {2, "Si"}, {3, "Filtro"}};
    guion.propiedades.push_back(exacta);
    const std::int32_t capas = d.Cp.nocap;
    orden("2173");
    ASSERT_EQ(d.Cp.nocap, capas + 1);
    EXPECT_EQ(d.Cp.Capas[static_cast<std::size_t>(d.Cp.nocap)].Nombre, "Filtro");
    EXPECT_FALSE(es_cierto(d.Cp.Capas[static_cast<std::size_t>(d.Cp.nocap)].activa));
    EXPECT_EQ(d.Pt.CapaP[1], d.Cp.nocap);
    EXPECT_NE(d.Pt.CapaP[7], d.Cp.nocap);
    EXPECT_TRUE(mensaje_visto("Se han cambiado de capa 1 puntos encontrados"));
    // Again: the moved point is off now, nothing found, no layer made.
    guion.propiedades.push_back(exacta);
    orden("2173");
    EXPECT_EQ(d.Cp.nocap, capas + 1);
    EXPECT_TRUE(mensaje_visto("Se han cambiado de capa 0 puntos encontrados"));

    // Partial match deletes E10, TE1 and "E1 muro" (not e1, the empty code,
    // nor the points already filtered or on a layer that is off).
    R parcial;
    parcial.textos = {{1, "E1"}, {2, "No"}};
    guion.propiedades.push_back(parcial);
    const std::int32_t n0 = d.Pt.nPtos;
    orden("2175");
    EXPECT_EQ(d.Pt.nPtos, n0 - 3);
    EXPECT_TRUE(mensaje_visto("Se han eliminado  3 puntos encontrados"));
    std::vector<std::string> quedan;
    for (int i = 1; i <= 5; ++i) quedan.push_back(d.Pt.Nmb[static_cast<std::size_t>(i)]);
    EXPECT_EQ(quedan, (std::vector<std::string>{"P1", "P5", "P6", "P7", "P8"}));
}

}  // namespace

namespace {

// The geographic-to-UTM editor on the drawing's points: a latitude and
// longitude typed into its table become a new point, its layer a new one,
// on and yellow; the status line says the editor is open meanwhile.
TEST_F(Programa, DeGeograficasAUtmAñadeElPuntoYSuCapa) {
    auto& d = Dibujo_Actual;
    const std::int32_t n0 = d.Pt.nPtos, capas = d.Cp.nocap;
    std::string estado;
    vlm::test::responde<vlm::textos::f_Geograf>(
        [&](vlm::textos::f_Geograf& f) {
            estado = w->LabXYZ[0]->text().toStdString();
            f.tblAutocro->TextMatrix(1, 1, "G1");
            f.tblAutocro->TextMatrix(1, 2, "40.4168");
            f.tblAutocro->TextMatrix(1, 3, "-3.7038");
            f.tblAutocro->TextMatrix(1, 6, "650");
            f.tblAutocro->TextMatrix(1, 7, "Geodesia");
            f.Calcular->click();
            f.Aceptar->click();
        },
        [] { orden("2157"); });
    EXPECT_EQ(estado, "Editando " + std::to_string(n0) + " puntos...");
    ASSERT_EQ(d.Pt.nPtos, n0 + 1);
    const auto k = static_cast<std::size_t>(d.Pt.nPtos);
    EXPECT_EQ(d.Pt.Nmb[k], "G1");
    // cs2cs +proj=utm +zone=30 +datum=WGS84 to the table's millimetre, as a
    // KML file of the same point gives.
    EXPECT_NEAR(d.Pt.X[k], 440290.4581, 5e-4);
    EXPECT_NEAR(d.Pt.Y[k], 4474257.3820, 5e-4);
    ASSERT_EQ(d.Cp.nocap, capas + 1);
    const auto& c = d.Cp.Capas[static_cast<std::size_t>(d.Cp.nocap)];
    EXPECT_EQ(c.Nombre, "Geodesia");
    EXPECT_TRUE(es_cierto(c.activa));
    EXPECT_EQ(c.Color, 65535);
    EXPECT_EQ(d.Pt.CapaP[k], d.Cp.nocap);
    // Closed, the status line no longer says the editor is open.
    EXPECT_EQ(w->LabXYZ[0]->text().toStdString(), "");
}

// A longitude typed that is no longitude is refused with a word: the row
// gets no X and Y, "Aceptar" keeps the window open to mend it, and the
// drawing is as it was after "Cancelar".
TEST_F(Programa, DeGeograficasAUtmRechazaLoQueNoEsUnaLongitud) {
    auto& d = Dibujo_Actual;
    const auto puntos = d.Pt;
    bool abierta = false;
    std::string x, y;
    vlm::test::responde<vlm::textos::f_Geograf>(
        [&](vlm::textos::f_Geograf& f) {
            Tabla0& t = *f.tblAutocro;
            t.TextMatrix(1, 1, "G1");
            t.TextMatrix(1, 2, "40.4168");
            t.Selecciona(1, 3);
            t.Tablero->setFocus();
            QTest::keyClicks(t.Tablero, "9");
            QTest::keyClicks(t.Casilla, "251");
            QTest::keyClick(t.Casilla, Qt::Key_Return);
            f.Aceptar->click();
            abierta = f.isVisible();
            x = t.TextMatrix(1, 4), y = t.TextMatrix(1, 5);
            f.Cancelar->click();
        },
        [] { orden("2157"); });
    EXPECT_TRUE(abierta);
    EXPECT_EQ(x, "");
    EXPECT_EQ(y, "");
    EXPECT_TRUE(mensaje_visto("Fila 1: la longitud 9251"));
    EXPECT_TRUE(mensaje_visto("no está entre -180 y 180"));
    EXPECT_EQ(d.Pt, puntos);
    EXPECT_EQ(w->LabXYZ[0]->text().toStdString(), "");
}

}  // namespace

namespace {

// Left to right, each control's place in the window: the buttons' line
// stands at the right edge, its controls side by side.
void en_linea_a_la_derecha(QWidget& ventana, const std::vector<QWidget*>& linea) {
    ASSERT_GE(linea.size(), 2u);
    for (QWidget* c : linea) ASSERT_TRUE(c->isVisible()) << c->objectName().toStdString();
    const QRect ultimo(linea.back()->mapTo(&ventana, QPoint(0, 0)), linea.back()->size());
    EXPECT_GT(ultimo.right(), ventana.width() - 30);
    for (std::size_t i = 1; i < linea.size(); ++i) {
        const QRect a(linea[i - 1]->mapTo(&ventana, QPoint(0, 0)), linea[i - 1]->size());
        const QRect b(linea[i]->mapTo(&ventana, QPoint(0, 0)), linea[i]->size());
        EXPECT_GT(b.left(), a.right()) << i;
        EXPECT_LT(b.left() - a.right(), 20) << "a gap before control " << i;
        EXPECT_NEAR(a.center().y(), b.center().y(), 3) << i;
    }
}

}  // namespace

// The geographic window's "Calcular" gives each computed row without a
// height a Z of 0; its buttons and the UTM window's (with the zone list)
// stand side by side at the right, "Aceptar" at the edge.
TEST_F(Programa, LosConversoresGeograficosPonenZACeroYSusBotonesALaDerecha) {
    std::string z, x;
    vlm::test::responde<vlm::textos::f_Geograf>(
        [&](vlm::textos::f_Geograf& f) {
            f.resize(900, 500);
            QApplication::processEvents();
            f.tblAutocro->TextMatrix(1, 1, "G1");
            f.tblAutocro->TextMatrix(1, 2, "40.4168");
            f.tblAutocro->TextMatrix(1, 3, "-3.7038");
            vlm::test::clic(f.Calcular, Qt::LeftButton);
            x = f.tblAutocro->TextMatrix(1, 4);
            z = f.tblAutocro->TextMatrix(1, 6);
            en_linea_a_la_derecha(f, {f.Calcular, f.Crear_Punto, f.Cancelar, f.Aceptar});
            f.Cancelar->click();
        },
        [] { orden("2157"); });
    EXPECT_FALSE(x.empty());
    ASSERT_FALSE(z.empty()) << "no Z after Calcular";
    EXPECT_EQ(S_Val(z), 0.0) << z;
    vlm::test::responde<vlm::textos::f_Utm>(
        [&](vlm::textos::f_Utm& f) {
            f.resize(900, 500);
            QApplication::processEvents();
            en_linea_a_la_derecha(f, {f.Recalcula, f.txtHuso1, f.Cancelar, f.Aceptar});
            f.Cancelar->click();
        },
        [] { orden("2156"); });
}
