// The polyline vertex editor: perimeter and area, and the events a host
// hears while the window is open (recorded by a host double).
#include <gtest/gtest.h>

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "vlm_test/clic.h"
#include "libs/Vlm4_Pol_edit/C_Enf_Pol1.h"
#include "libs/Vlm4_Pol_edit/F_Enf_Pol.h"
#include "libs/Vlm4_Pol_edit/vertices_polilinea.h"
#include "libs/Vlm4_Tabla/Tabla0.h"
#include "platform/dialogs/dialogos_guion.h"
#include "vlm_test/modal.h"

using namespace vlm::pol_edit;

namespace {

// Points 1..4 at the corners of a 10 m square, and point 5 elsewhere.
Puntos_Pol cuadrado() {
    Puntos_Pol p;
    p.Nuput = 5;
    p.X.assign({0, 0, 10, 10, 0, 50});
    p.Y.assign({0, 0, 0, 10, 10, 50});
    p.Z.assign({0, 1, 2, 3, 4, 5});
    p.Nombre.assign({"", "1", "2", "3", "4", "5"});
    p.Código.assign({"", "B", "B", "B", "B", "V"});
    p.CapaPuntos.assign({0, 1, 1, 1, 1, 1});
    p.noCapas = 1;
    p.Capas.assign({"", "Bordes"});
    return p;
}

VArray<std::int32_t> lista(std::initializer_list<std::int32_t> l) {
    VArray<std::int32_t> v;
    v.assign(std::vector<std::int32_t>(l));
    return v;
}

}  // namespace

TEST(PoliEdit, PerimetroYSuperficie) {
    const Puntos_Pol p = cuadrado();
    EXPECT_EQ(Perimetro_Superficie(lista({1, 1, 2, 3, 4, 1}), 5, p.X, p.Y),
              "Perimetro=  40.000 m,   , Superf.= 100.00 m2");
    EXPECT_EQ(Perimetro_Superficie(lista({1, 1, 2}), 2, p.X, p.Y), "Perimetro=  10.000 m, ");
    EXPECT_EQ(Numero_de_Celda(" 12ab"), 12);
    EXPECT_EQ(Numero_de_Celda("x1"), 0);
}

TEST(PoliEdit, LosCambiosLleganAlAnfitrionYUnNumeroFueraDeRangoNo) {
    Puntos_Pol p = cuadrado();
    const Puntos_Pol antes = p;
    VArray<std::int32_t> ver = lista({1, 1, 2, 3, 4, 1});
    std::vector<std::string> sucesos;
    VArray<std::int32_t> ultima;
    double z_recibida = 0;
    bool liberado = false;
    auto c = std::make_shared<C_Enf_Pol1>();
    std::weak_ptr<C_Enf_Pol1> vigila = c;
    c->eventos.EnfocaPol = [&](std::int32_t& nombre, std::int32_t&, Puntos_Pol& pts, std::int32_t&,
                               VArray<std::int32_t>& v, std::int16_t&, std::int32_t&, std::int32_t&) {
        sucesos.push_back("EnfocaPol " + std::to_string(nombre));
        if (nombre == 3) z_recibida = pts.Z[3];
        ultima = v;
    };
    c->eventos.EnfocaPuntito = [&](std::int32_t& n, std::int32_t&) { sucesos.push_back("Puntito " + std::to_string(n)); };
    c->eventos.newPolCambiala = [&](std::int32_t& pol, VArray<std::int32_t>& v, std::int16_t& capa, std::int32_t&,
                                    std::int32_t&) {
        sucesos.push_back("newPol " + std::to_string(pol));
        v = pol == 1 ? lista({1, 1, 2, 3, 4, 1}) : lista({1, 5, 1});
        capa = 1;
    };
    // The host lets go of the object from inside the cancel, as the program does.
    c->eventos.CancelarEnfoca = [&] {
        sucesos.push_back("Cancelar");
        liberado = true;
        c.reset();
    };
    auto* propio = c.get();
    auto mantiene = c;
    vlm::test::responde<F_Pol_Edt>([&](F_Pol_Edt& f) {
        EXPECT_EQ(f.labPol->text().toStdString(), " /5");
        EXPECT_EQ(f.Label4->text().toStdString(), "Perimetro=  40.000 m,   , Superf.= 100.00 m2");
        // A height typed with a comma reaches the host with the point.
        f.tblPol->Selecciona(3, 5);
        f.tblPol->TextMatrix(3, 5, "7,5");
        f.CambiaCasilla();
        // Another point named in the point cell: the row shows it and the list follows.
        f.tblPol->Selecciona(2, 1);
        f.tblPol->TextMatrix(2, 1, "5");
        f.CambiaCasilla();
        EXPECT_EQ(f.tblPol->TextMatrix(2, 2), "5");
        // A number past the points is no vertex, never an index.
        f.tblPol->Selecciona(4, 1);
        f.tblPol->TextMatrix(4, 1, "99999");
        f.CambiaCasilla();
        f.cmdAv[0]->click();
        // The row of 99999 left the list: "<" from vertex 1 goes to the last of 4.
        EXPECT_EQ(f.txtVert->text().toStdString(), "4");
        f.cmdAvP[1]->click();
        EXPECT_EQ(f.txPolis->text().toStdString(), "1");  // one polyline: wraps to itself
        f.cmdCancelar->click();
    }, [&] { propio->PasaDatos(1, nullptr, 0, p, 1, ver, 1, 1, 16777215); });
    mantiene.reset();
    EXPECT_TRUE(liberado);
    EXPECT_TRUE(vigila.expired());
    EXPECT_DOUBLE_EQ(z_recibida, 7.5);
    // The arguments are unchanged: edits travel only through the events.
    EXPECT_EQ(p.Z, antes.Z);
    ASSERT_FALSE(ultima.empty());
    for (std::size_t k = 1; k < ultima.size(); ++k) EXPECT_LE(ultima[k], 5);
    EXPECT_EQ(ultima[0], 1);
    EXPECT_EQ(sucesos.front(), "newPol 1");
    EXPECT_EQ(sucesos.back(), "Cancelar");
}

TEST(PoliEdit, TextoDeVerticesConIntervalos) {
    auto pol = [](std::vector<std::int32_t> v) {
        udt_Conexion c;
        c.nVer = static_cast<std::int32_t>(v.size());
        v.insert(v.begin(), 7);
        c.Ver.assign(std::move(v));
        return c;
    };
    const std::pair<std::vector<std::int32_t>, std::string> reducidos[] = {
        {{1, 2, 3, 4, 5, 8, 7, 6}, "1 - 5 8 - 6 "}, {{1, 2, 3, 4, 1}, "1 - 4 1 "}, {{4, 5}, "4 5 "},
        {{4, 5, 6}, "4 - 6 "}, {{5, 5, 6}, "5 6 "}, {{3, 4, 5, 5, 6, 7}, "3 - 5 - 7 "}, {{3, 2, 1, 2, 3}, "3 - 1 - 3 "},
    };
    for (const auto& [v, t] : reducidos) EXPECT_EQ(Poli_Reduce(pol(v)), t);
    vlm::platform::DialogosGuionados guion;
    vlm::platform::DialogosGuionados::Instala inst(guion);
    const std::pair<std::string, std::vector<std::int32_t>> leidos[] = {
        {"1 - 4 1", {1, 2, 3, 4, 1}}, {"10 - 7", {10, 9, 8, 7}}, {"1,2  3", {1, 2, 3}}, {"5 - 5 6", {5, 6}},
        {"1 0 2", {1, 2}}, {"1.6 3", {2, 3}}, {"2.5 3.5", {2, 4}}, {"7", {}}, {"0 - 3", {1, 2, 3}},
    };
    for (const auto& [t, v] : leidos) {
        udt_Conexion c = pol({9, 9, 9});
        EXPECT_TRUE(Poli_Saca_Vertices(t, 100, c)) << t;
        EXPECT_EQ(c.nVer, static_cast<std::int32_t>(v.size())) << t;
        EXPECT_EQ(std::vector<std::int32_t>(c.Ver.begin() + 1, c.Ver.end()), v) << t;
        EXPECT_EQ(c.Ver[0], 0);
    }
    EXPECT_TRUE(guion.llamadas.empty());
    // Refusals keep the polyline and say why; a range past the points is never expanded.
    for (const char* t : {"- 5", "1 -5", "1 - 2000000000", "1 101", "1-5", "2 abc 3"}) {
        udt_Conexion c = pol({9, 8});
        EXPECT_FALSE(Poli_Saca_Vertices(t, 100, c)) << t;
        EXPECT_EQ(c.nVer, 2);
        EXPECT_EQ(c.Ver[1], 9);
    }
    ASSERT_EQ(guion.llamadas.size(), 6u);
    // A word that is no number is named, never read as its leading digits.
    EXPECT_EQ(guion.llamadas[4].prompt, "No es un número de punto: (1-5)");
    EXPECT_EQ(guion.llamadas[5].prompt, "No es un número de punto: (abc)");
    EXPECT_EQ(guion.llamadas[0].prompt, "El primer punto no puede ser el comando <->");
    EXPECT_EQ(guion.llamadas[1].prompt, "Los números tienen que ser positivos mayores de cero: (-5)");
    EXPECT_NE(guion.llamadas[2].prompt.find("(2000000000)"), std::string::npos);
    udt_Conexion c = pol({9, 8});
    EXPECT_FALSE(Poli_Saca_Vertices("   ", 100, c));
    EXPECT_EQ(c.nVer, 2);
}

// The focus window: vertex and polyline stepping with wrap-around, typed
// numbers corrected, and "Capturar <<" handing over only the point on screen.
TEST(PoliEnfoca, PasosCorreccionesYCapturaDelPuntoMostrado) {
    Puntos_Pol p = cuadrado();
    p.noCapas = 2;
    p.Capas.assign({"", "Bordes", "Vallas"});
    p.CapaPuntos[5] = 0;  // a point on layer 0
    const Puntos_Pol antes = p;
    const VArray<std::int32_t> ver = lista({7, 2, 3, 4});
    struct Captura {
        std::int32_t punto;
        double x;
        std::int16_t capa;
        std::vector<std::int32_t> vertices;
    };
    std::vector<Captura> capturas;
    std::vector<std::int32_t> puntitos, zooms;
    std::vector<std::int32_t> cargadas;
    int cancelas = 0, actualizas = 0;
    C_Enf_Pol1 c;
    c.eventos.EnfocaPol = [&](std::int32_t& nombre, std::int32_t& n, Puntos_Pol& pts, std::int32_t&,
                              VArray<std::int32_t>& v, std::int16_t&, std::int32_t&, std::int32_t&) {
        capturas.push_back({nombre, pts.X[static_cast<std::size_t>(nombre)],
                            pts.CapaPuntos[static_cast<std::size_t>(nombre)],
                            std::vector<std::int32_t>(v.begin(), v.end())});
        n = 1;  // the host's own count: the window keeps stepping its vertices
    };
    c.eventos.EnfocaPuntito = [&](std::int32_t& n, std::int32_t&) { puntitos.push_back(n); };
    c.eventos.Zoom = [&](bool amplia, std::int32_t punto, std::int32_t) { zooms.push_back(amplia ? punto : -punto); };
    c.eventos.newPolCambiala = [&](std::int32_t& pol, VArray<std::int32_t>& v, std::int16_t& capa, std::int32_t&,
                                   std::int32_t& color) {
        cargadas.push_back(pol);
        v = pol == 1 ? lista({7, 2, 3, 4}) : pol == 2 ? lista({0, 5, 1}) : lista({0, 1, 2, 3, 4, 5});
        capa = static_cast<std::int16_t>(pol == 2 ? 2 : 1);
        color = 255;
    };
    c.eventos.CancelarEnfoca = [&] { ++cancelas; };
    vlm::test::responde<F_Enf_Pol>([&](F_Enf_Pol& f) {
        f.ActualizaPol = [&](std::int32_t&, VArray<std::int32_t>&, std::int16_t&, std::int32_t&, std::int32_t&) {
            ++actualizas;
        };
        EXPECT_EQ(f.windowTitle().toStdString(), "Enfoca y edita Polilineas");
        EXPECT_EQ(f.fraVert->title().toStdString(), "Vértice 1");
        EXPECT_EQ(f.fraPoli->title().toStdString(), "Polilínea 1");
        EXPECT_EQ(f.fraPuntos->title().toStdString(), "3 Polilíneas ");
        EXPECT_EQ(f.txtVert->text().toStdString(), "1");
        EXPECT_EQ(f.labPol->text().toStdString(), " /3");
        EXPECT_EQ(f.txtN->text().toStdString(), "2");
        EXPECT_EQ(f.txtX->text().toStdString(), "10.000");
        // Wrap-around both ways; typed numbers outside the vertices corrected.
        const std::pair<std::function<void()>, const char*> pasos[] = {
            {[&] { f.cmdAv[0]->click(); }, "3"},  {[&] { f.cmdAv[1]->click(); }, "1"},
            {[&] { f.txtVert->setText("0"); }, "1"}, {[&] { f.txtVert->setText("-4"); }, "1"},
            {[&] { f.txtVert->setText("99"); }, "3"}, {[&] { f.txtVert->setText("2,6"); }, "3"},
            // Typed on from vertex 3: "3abc" is no vertex 3, but no number,
            // and the box says so by showing the vertex it went to.
            {[&] {
                 f.txtVert->setFocus();
                 f.txtVert->selectAll();
                 QTest::keyClicks(f.txtVert, "3abc");
                 EXPECT_EQ(f.txtVert->text().toStdString(), "1");
             },
             "1"},
            {[&] { f.txtVert->setText("3"); }, "3"},
            {[&] { f.txtVert->setText("1"); }, "1"},
        };
        for (const auto& [paso, vertice] : pasos) {
            paso();
            EXPECT_EQ(f.fraVert->title().toStdString(), std::string("Vértice ") + vertice);
        }
        EXPECT_EQ(f.txtN->text().toStdString(), "2");
        // An edit of vertex 1's point survives stepping away and back, and
        // the zoom names the vertex's point, not its number.
        f.txtX->setText("12,5");
        f.cmdAv[1]->click();
        EXPECT_EQ(f.txtN->text().toStdString(), "3");
        f.txtX->setText("77");  // edited, never captured
        f.cmdZm[0]->click();
        f.cmdZm[1]->click();
        f.cmdAv[0]->click();
        EXPECT_EQ(f.txtX->text().toStdString(), "12.500");
        f.cmdRedibuja->click();  // "Aplicar" stays in the window
        f.cmdAceptar->click();
        ASSERT_EQ(capturas.size(), 1u);
        EXPECT_EQ(f.labPol->text().toStdString(), " /3");
        f.cmdAv[0]->click();
        EXPECT_EQ(f.txtVert->text().toStdString(), "3");
        // To polyline 2: its point on layer 0 shows no layer and is stored on 1.
        f.cmdAvP[1]->click();
        EXPECT_EQ(f.fraPoli->title().toStdString(), "Polilínea 2");
        EXPECT_EQ(f.labPol->text().toStdString(), " /2");
        EXPECT_EQ(f.txtN->text().toStdString(), "5");
        EXPECT_EQ(f.cmbCapa->currentIndex(), -1);
        EXPECT_EQ(f.cmbCapaPol->currentText().toStdString(), "Vallas");
        f.cmdAceptar->click();
        // Polyline steps wrap, and each keeps the layer lists to the layers.
        f.cmdAvP[0]->click();
        f.cmdAvP[0]->click();
        EXPECT_EQ(f.txPolis->text().toStdString(), "3");
        f.cmdAvP[1]->click();
        EXPECT_EQ(f.txPolis->text().toStdString(), "1");
        EXPECT_EQ(f.cmbCapa->count(), 2);
        EXPECT_EQ(f.cmbCapaPol->count(), 2);
        // A number typed past the polylines steps in from the end it passed.
        f.txPolis->setText("40");
        f.cmdAvP[0]->click();
        EXPECT_EQ(f.txPolis->text().toStdString(), "3");
        f.cmdCancelar->click();
    }, [&] { c.PasaDatos(0, nullptr, 0, p, 1, ver, 1, 3, 16777215); });
    EXPECT_EQ(c.EnfocaPol(), nullptr);
    ASSERT_EQ(capturas.size(), 2u);
    EXPECT_EQ(capturas[0].punto, 2);
    EXPECT_DOUBLE_EQ(capturas[0].x, 12.5);
    EXPECT_EQ(capturas[0].vertices, (std::vector<std::int32_t>{7, 2, 3, 4}));
    EXPECT_EQ(capturas[1].punto, 5);
    EXPECT_EQ(capturas[1].capa, 1);
    EXPECT_EQ(zooms, (std::vector<std::int32_t>{3, -3}));
    EXPECT_EQ(actualizas, 1);
    EXPECT_EQ(cancelas, 1);
    ASSERT_FALSE(cargadas.empty());
    EXPECT_EQ(cargadas.front(), 1);
    EXPECT_FALSE(puntitos.empty());
    // The caller's arrays are untouched.
    EXPECT_EQ(p.X, antes.X);
    EXPECT_EQ(p.CapaPuntos, antes.CapaPuntos);
}

// Short vertex lists and vertices naming no point of the drawing: the window
// opens, steps stay inside the list, and nothing is stored or handed over
// for a point that does not exist.
TEST(PoliEnfoca, ListasCortasYVerticesSinPunto) {
    struct Caso {
        VArray<std::int32_t> ver;
        const char* numero;  // the point box after loading
    };
    const Caso casos[] = {
        {lista({0}), ""},
        {lista({0, 3}), "3"},
        {lista({0, 99, 2}), ""},
        {lista({0, -4, 2}), ""},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.ver.size());
        const Puntos_Pol p = cuadrado();
        std::vector<std::int32_t> capturados;
        C_Enf_Pol1 c;
        c.eventos.EnfocaPol = [&](std::int32_t& nombre, std::int32_t&, Puntos_Pol&, std::int32_t&,
                                  VArray<std::int32_t>&, std::int16_t&, std::int32_t&, std::int32_t&) {
            capturados.push_back(nombre);
        };
        vlm::test::responde<F_Enf_Pol>([&](F_Enf_Pol& f) {
            EXPECT_EQ(f.txtN->text().toStdString(), k.numero);
            f.txtX->setText("5");
            f.cmdAv[1]->click();
            f.cmdAv[0]->click();
            f.txtVert->setText("7");
            f.cmdZm[0]->click();
            f.cmdAceptar->click();
            f.cmdCancelar->click();
        }, [&] { c.PasaDatos(0, nullptr, 0, p, 1, k.ver, 1, 1, 0); });
        ASSERT_EQ(capturados.size(), 1u);
        const std::int32_t n = std::max<std::int32_t>(k.ver.UBound(), 0);
        // The vertex shown at the end is the list's last (the 7 typed corrected).
        const std::int32_t ultimo = n >= 1 ? k.ver[static_cast<std::size_t>(n)] : 0;
        EXPECT_EQ(capturados[0], ultimo >= 1 && ultimo <= p.Nuput ? ultimo : 0);
    }
}

// The perimeter and area under the table follow an edited corner: the 10 m
// square with one corner moved 10 m out is a trapezium of sides 10 and 20,
// 10 high (150 m2, perimeter 40 + 10 * (sqrt 2 - 1) + 10 = 54.142 m), and
// back to the square when the corner returns.
TEST(PoliEdit, ElPerimetroYLaSuperficieSiguenALaEdicion) {
    Puntos_Pol p = cuadrado();
    VArray<std::int32_t> ver = lista({1, 1, 2, 3, 4, 1});
    auto c = std::make_shared<C_Enf_Pol1>();
    std::vector<std::string> vistos;
    vlm::test::responde<F_Pol_Edt>([&](F_Pol_Edt& f) {
        vistos.push_back(f.Label4->text().toStdString());
        for (const char* x : {"20", "10"}) {
            f.tblPol->Selecciona(3, 3);
            f.tblPol->TextMatrix(3, 3, x);
            f.CambiaCasilla();
            vistos.push_back(f.Label4->text().toStdString());
        }
        EXPECT_EQ(f.labPol->text().toStdString(), " /5");
        f.cmdCancelar->click();
    }, [&] { c->PasaDatos(1, nullptr, 0, p, 1, ver, 1, 1, 16777215); });
    EXPECT_EQ(vistos, (std::vector<std::string>{"Perimetro=  40.000 m,   , Superf.= 100.00 m2",
                                                "Perimetro=  54.142 m,   , Superf.= 150.00 m2",
                                                "Perimetro=  40.000 m,   , Superf.= 100.00 m2"}));
}

#include <QAbstractButton>
#include <QTableView>
#include <QTest>
#include <QToolButton>

namespace {

// The toolbar holds its six keys in order after the vertex strip, each where
// the user sees it; the four beyond the zooms do nothing when clicked: no
// event goes to the host and the table is as it was. The corner above the
// row labels reads the heading "Vertice".
TEST(PoliEdit, LasSeisTeclasDeLaBarraYLaCabeceraVertice) {
    Puntos_Pol p = cuadrado();
    VArray<std::int32_t> ver = lista({1, 1, 2, 3, 4, 1});
    auto c = std::make_shared<C_Enf_Pol1>();
    int eventos = 0;
    vlm::test::responde<F_Pol_Edt>([&](F_Pol_Edt& f) {
        auto& e = c->eventos;
        e.EnfocaPol = [&](auto&...) { ++eventos; };
        e.EnfocaPuntito = [&](auto&...) { ++eventos; };
        e.Zoom = [&](bool, std::int32_t, std::int32_t) { ++eventos; };
        e.CancelarEnfoca = [&] { ++eventos; };
        e.newPolCambiala = [&](auto&...) { ++eventos; };
        std::vector<std::vector<std::string>> antes;
        for (int r = 0; r < f.tblPol->Rows(); ++r) {
            antes.emplace_back();
            for (int k = 0; k < f.tblPol->Cols(); ++k) antes.back().push_back(f.tblPol->TextMatrix(r, k));
        }
        int x_anterior = -1;
        for (const char* clave : {"z_amplia", "z_reduce", "Z_todo", "Elim_vert", "elim_ptos", "eli_pol"}) {
            SCOPED_TRACE(clave);
            auto* b = f.findChild<QToolButton*>(clave);
            ASSERT_NE(b, nullptr);
            ASSERT_TRUE(b->isVisible());
            const QPoint centro = b->mapTo(&f, b->rect().center());
            EXPECT_EQ(f.childAt(centro), b);
            EXPECT_GT(centro.x(), x_anterior);  // in the order of the keys
            EXPECT_GT(centro.x(), f.labPol->mapTo(&f, f.labPol->rect().center()).x());
            x_anterior = centro.x();
            if (std::string(clave).rfind("z_", 0) == 0) continue;
            EXPECT_EQ(b->text().toStdString(), clave);
            const int vistos = eventos;
            vlm::test::clic(b, Qt::LeftButton);
            EXPECT_EQ(eventos, vistos);
            EXPECT_TRUE(f.isVisible());
        }
        for (int r = 0; r < f.tblPol->Rows(); ++r)
            for (int k = 0; k < f.tblPol->Cols(); ++k) EXPECT_EQ(f.tblPol->TextMatrix(r, k), antes[r][k]) << r << " " << k;
        // The corner of the real view: its button, with the heading over it.
        QTableView* vista = f.tblPol->Tablero;
        auto* esquina = vista->findChild<QAbstractButton*>(QString(), Qt::FindDirectChildrenOnly);
        ASSERT_NE(esquina, nullptr);
        ASSERT_TRUE(esquina->isVisible());
        EXPECT_GT(esquina->width(), 0);
        const QPoint punto = esquina->mapTo(&f, esquina->rect().center());
        EXPECT_EQ(f.childAt(punto), esquina);
        auto* rotulo = esquina->findChild<QLabel*>("esquina");
        ASSERT_NE(rotulo, nullptr);
        EXPECT_TRUE(rotulo->isVisible());
        EXPECT_EQ(rotulo->text().toStdString(), "Vertice");
        EXPECT_EQ(rotulo->geometry(), esquina->rect());
        // Read whole, not cut at the corner's edge.
        EXPECT_LE(rotulo->fontMetrics().horizontalAdvance(rotulo->text()), rotulo->contentsRect().width());
        f.cmdCancelar->click();
    }, [&] { c->PasaDatos(1, nullptr, 0, p, 1, ver, 1, 1, 16777215); });
}

}  // namespace
