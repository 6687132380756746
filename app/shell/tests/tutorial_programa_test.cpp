// The tutorial of the user's guide (docs/guide/tutorial.md) walked as it is
// written, in the installed program on the examples it ships: each window
// title, button, message and count the page names is read from the program
// and looked for in the section of the page of the step that names it, so
// that neither can change, nor a claim move to another step, without the
// other.
#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <tuple>

#include "app/commands/barras/barras_iconos_qt.h"
#include "app/commands/menus/paneles_menu.h"
#include "app/commands/menus/tabla_ordenes.h"
#include "app/core/model/almacen.h"
#include "app/core/util/textos_valor.h"
#include "app/project/proyecto.h"
#include "app/shell/tests/obra_comun.h"
#include "app/shell/tests/programa_comun.h"
#include "app/shell/ventana/panel_entidades_qt.h"
#include "types/fichero_vel.h"
#include "common/texto.h"
#include "libs/Vlm4_Ascii/Frm_ascii.h"
#include "libs/Vlm4_Dxf_e/f_Dxf_e.h"
#include "libs/Vlm4_Dxf_e/tests/lee_dxf.h"
#include "libs/Vlm4_Ico1/IcoN.h"
#include "libs/Vlm4_Laz/f_Laz1.h"
#include "libs/Vlm4_Printer/enlaces.h"
#include "libs/Vlm4_Printer/f_Tril.h"
#include "libs/Vlm4_Visor1/c_visor1.h"
#include "vlm_test/modal.h"

namespace {

namespace fs = std::filesystem;

const std::string& guia() {
    static const std::string t = [] {
        std::ifstream f(fs::path(VLM_RECURSOS) / ".." / "docs" / "guide" / "tutorial.md", std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
    }();
    return t;
}

// The step of the page a check stands for: its claims are looked for in
// that step's section ("## n. ...") alone, 0 the text before the first.
int& paso_actual() {
    static int n = 0;
    return n;
}
void paso(int n) { paso_actual() = n; }

std::string seccion(int n) {
    const std::string& g = guia();
    std::size_t a = 0;
    if (n > 0) {
        a = g.find("\n## " + std::to_string(n) + ". ");
        if (a == std::string::npos) return {};
    }
    const std::size_t b = g.find("\n## ", a + 1);
    std::string t = g.substr(a, b == std::string::npos ? std::string::npos : b - a);
    // The page wraps its lines: a line break reads as a blank.
    for (char& c : t)
        if (c == '\n') c = ' ';
    return t;
}

// The step's section of the page says `texto` (a caption it quotes is looked for in its quotes).
void en_la_guia(const std::string& texto) {
    EXPECT_NE(seccion(paso_actual()).find(texto), std::string::npos)
        << "step " << paso_actual() << " of the tutorial does not say: " << texto;
}
void citado(const std::string& texto) { en_la_guia("\"" + texto + "\""); }

// A folder as a path to compare, with or without its final separator.
fs::path carpeta_de(const fs::path& p) {
    fs::path q = p.lexically_normal();
    return q.has_filename() ? q : q.parent_path();
}

// The program shows `visto` where the page names `texto`.
void muestra(const QString& visto, const std::string& texto) {
    EXPECT_EQ(visto.toStdString(), texto);
    citado(texto);
}

// The menu's path to command n as the menu writes it: its group, then each
// level of the entry ("Archivo > Importar > Puntos ASCII...").
std::string ruta_menu(std::int32_t n) {
    const T_Etiqueta* e = vlm::ordenes::Busca_Etiqueta(n);
    if (!e) return "(no entry " + std::to_string(n) + ")";
    std::string t = e->Grupo + " > " + e->Texto;
    for (std::size_t k; (k = t.find(" - ")) != std::string::npos;) t.replace(k, 3, " > ");
    return t;
}
void ruta_citada(std::int32_t n) { citado(ruta_menu(n)); }

// The width and height of a PNG file, from its header.
std::pair<int, int> tamaño_png(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    unsigned char b[24] = {};
    f.read(reinterpret_cast<char*>(b), 24);
    auto be = [&](int i) { return (b[i] << 24) | (b[i + 1] << 16) | (b[i + 2] << 8) | b[i + 3]; };
    return {be(16), be(20)};
}

// A box the program showed under `titulo` whose text holds `texto`.
bool caja_vista(const vlm::Servicio_Guionado& g, const std::string& titulo, const std::string& texto) {
    for (const auto& l : g.cajas.llamadas)
        if (l.title == titulo && l.prompt.find(texto) != std::string::npos) return true;
    return false;
}

struct Tutorial : Programa_Fixture {
    explicit Tutorial(const char* ejemplo = "Parcela.vel") : Programa_Fixture(ejemplo, 240) {}
    // No linear work of an earlier test in hand.
    void SetUp() override {
        Programa_Fixture::SetUp();
        if (HasFatalFailure()) return;
        vlm::roads::Obra_Reinicia();
        vlm::roads::Ejes_Olvida();
    }
    // A message of the program, seen and named by the page.
    void mensaje(const std::string& texto, const std::string& titulo = {}) {
        bool visto = false;
        for (const auto& l : guion.cajas.llamadas)
            visto = visto || (l.prompt.find(texto) != std::string::npos && (titulo.empty() || l.title == titulo));
        EXPECT_TRUE(visto) << "the program did not say: " << texto;
        citado(texto);
    }
    // The window of a properties list the program opened last.
    std::string ultima_lista() const { return guion.prop_pedidas.empty() ? std::string() : guion.prop_pedidas.back().titulo; }
};

// 1. Points from a text file; 2. the terrain model; 3. the contours and
// their labels; 8. the DXF out, with its options as the page says to tick them.
TEST_F(Tutorial, PuntosModeloCurvasYDxfDeLaParcela) {
    paso(0);
    citado("Velmora");
    // One click on the "Velmora" button opens the file menu, whatever tab
    // the ribbon shows.
    ASSERT_TRUE(w->Paneles && w->Barras && w->Image3);
    for (int grupo : {static_cast<int>(w->Barras->Grupos.Grupo_Iconos), 2, 9, 1}) {
        SCOPED_TRACE(grupo);
        w->Paneles->Menu011_Clic(grupo, 0);  // the ribbon's tab, as its click shows it
        w->Paneles->QuitaMenu();
        pinta();
        ASSERT_EQ(w->Barras->Grupos.Grupo_Iconos, grupo);
        ASSERT_FALSE(w->Paneles->fr_menu->isVisible());
        vlm::test::clic(w->Image3, Qt::LeftButton);
        pinta();
        EXPECT_TRUE(w->Paneles->fr_menu->isVisible());
        EXPECT_EQ(w->Paneles->Menu_Actual, "1");
        w->Paneles->QuitaMenu();
    }
    en_la_guia("one click on the \"Velmora\" button at the top left of the main window opens it, whatever");
    // The pictures' size, as the page gives it.
    for (const char* png : {"modelo_terreno.png", "puntos_ascii.png", "curvas.png"}) {
        const auto [ancho, alto] = tamaño_png(fs::path(VLM_RECURSOS) / ".." / "docs" / "guide" / "img" / png);
        EXPECT_EQ(ancho, 1280) << png;
        EXPECT_EQ(alto, 800) << png;
    }
    en_la_guia("The pictures show the main window at 1280 × 800");
    citado("Capas");
    citado("Linderos");
    // 1. The points file dialog opens beside the open project while no
    // folder of its own is stored.
    paso(1);
    ruta_citada(1312);
    R_Grabar_un_dato_en_Win("Vlm_Ascii", "Ascii Directorio y Nombre", "Directorio Defecto", std::string_view(""));
    const std::int32_t N0 = Dibujos.N;
    guion.ficheros_pedidos.clear();
    guion.ficheros.push_back(std::string(VLM_RECURSOS) + "/Ejemplos/Topo.pun");
    en_la_guia("`Topo.pun`");
    vlm::test::responde<Frm_ascii>(
        [&](Frm_ascii& a) {
            muestra(a.Op_separa[0]->text(), "Comas (,)");
            a.Op_separa[0]->click();
            a.Combo1->setFocus();
            a.Combo1->lineEdit()->selectAll();
            QTest::keyClicks(a.Combo1->lineEdit(), "NXYZC");
            en_la_guia("`NXYZC`");
            muestra(a.bt_importar->text(), "Importar");
            a.bt_importar->click();
        },
        [] { orden("1312"); });
    ASSERT_EQ(Dibujos.N, N0 + 1);
    EXPECT_EQ(Dibujo_Actual.Pt.nPtos, 100);
    en_la_guia("The 100 points of the file come in");
    ASSERT_EQ(guion.ficheros_pedidos.size(), 1u);
    EXPECT_EQ(carpeta_de(guion.ficheros_pedidos[0].carpeta), carpeta_de(carpeta.path()));
    en_la_guia("opens in the folder of the open project");
    // The next one opens where the last file was chosen (a cancel, here).
    orden("1312");
    ASSERT_EQ(guion.ficheros_pedidos.size(), 2u);
    EXPECT_EQ(carpeta_de(guion.ficheros_pedidos[1].carpeta), carpeta_de(fs::path(VLM_RECURSOS) / "Ejemplos"));
    en_la_guia("then in the folder of the last point file chosen");

    // 2. On the parcel again, from the drawings tree.
    paso(2);
    std::int32_t parcela = 0;
    for (std::int32_t i = 1; i <= Dibujos.N; ++i)
        if (Dibujos.D[static_cast<std::size_t>(i)].Nombre == "Parcela") parcela = i;
    ASSERT_GT(parcela, 0);
    citado("Parcela");
    elige(parcela);
    vlm::test::responde<f_Tril>(
        [](f_Tril& f) {
            EXPECT_EQ(f.txtDistMax->text().toStdString(), "100");
            muestra(f.IcoN1[1]->Texto(), "Aceptar");
            vlm::test::clic(f.IcoN1[1], Qt::LeftButton);
        },
        [] { orden("2611"); });
    ASSERT_GT(Dibujo_Actual.Tr.NoTri, 10);
    mensaje("Polilínea 1, tramo 1-2: mide 106.38 m, más que el lado máximo de los triángulos (100.00 m)");
    en_la_guia("100 m unless you change it");

    // 3.
    paso(3);
    orden("2711");
    EXPECT_EQ(ultima_lista(), "Curvado:");
    citado("Curvado:");
    citado("Curvas Finas :");
    citado("Curvas Maestras :");
    ASSERT_GT(Dibujo_Actual.Cv.NoCurvas, 0);
    vlm::Servicio_Guionado::Respuesta_Prop altura;
    altura.textos[3] = "2";
    guion.propiedades.push_back(altura);
    orden("2752");
    EXPECT_EQ(ultima_lista(), "Etiquetar automáticamente:");
    citado("Etiquetar automáticamente:");

    // 8. Its options as they open, then points and triangles ticked.
    paso(8);
    // The model's triangles counted apart from every count the program
    // shows: the entries of the corner arrays whose corners are three
    // different points of the drawing.
    std::int32_t triangulos = 0;
    {
        const auto& t = Dibujo_Actual.Tr;
        for (std::int32_t i = 0; i <= t.NoTri; ++i) {
            const auto k = static_cast<std::size_t>(i);
            const std::int32_t a = t.V1[k], b = t.V2[k], c = t.V3[k];
            const std::int32_t n = Dibujo_Actual.Pt.nPtos;
            triangulos += a >= 1 && b >= 1 && c >= 1 && a <= n && b <= n && c <= n && a != b && b != c && a != c;
        }
    }
    ASSERT_GT(triangulos, 10);
    vlm::servicio_vista().Dibuja_Entidades();
    pinta();
    ASSERT_NE(w->Lateral, nullptr);
    EXPECT_EQ(w->Lateral->labN[4]->text().toStdString(), vlm::Trim(Miles_con_Puntos(static_cast<long long>(triangulos)))) << "the Entidades panel";
    ruta_citada(1201);
    ruta_citada(1411);
    ruta_citada(1614);
    const std::string ruta = (carpeta.path() / "parcela.dxf").string();
    bool abierta = false;
    vlm::test::responde<f_Dxf_e>(
        [&](f_Dxf_e& w) {
            abierta = true;
            muestra(w.windowTitle(), "Crear DXF:");
            for (QCheckBox* c : {w.chkPoli, w.chkText, w.chkCurv}) {
                EXPECT_TRUE(c->isChecked()) << c->text().toStdString();
                citado(c->text().toStdString());
            }
            EXPECT_EQ(w.labTria->text().trimmed().toStdString(), vlm::Trim(Miles_con_Puntos(static_cast<long long>(triangulos)))) << "the DXF window";
            for (QCheckBox* c : {w.chkPtos, w.chkTria}) {
                EXPECT_FALSE(c->isChecked()) << c->text().toStdString();
                citado(c->text().toStdString());
                vlm::test::clic(c, Qt::LeftButton, {}, QPoint(8, c->height() / 2));
                EXPECT_TRUE(c->isChecked()) << c->text().toStdString();
            }
            muestra(w.cmdDatosaceptar->text(), "Aceptar");
            w.cmdDatosaceptar->click();
        },
        [&] { en_el_dialogo_de_ficheros(ruta, [] { orden("1411"); }); });
    ASSERT_TRUE(abierta);
    const auto l = vlm::test::lee_dxf(VLM_LEE_DXF, ruta);
    ASSERT_EQ(l.errores, 0) << l.salida.substr(0, 2000);
    EXPECT_EQ(static_cast<std::int32_t>(l.de("POINT").size()), Dibujo_Actual.Pt.nPtos);
    EXPECT_EQ(static_cast<std::int32_t>(l.de("3DFACE").size()), triangulos);
    en_la_guia("as many as the side panel's \"Entidades\" shows and the file gets (one 3DFACE each)");
    EXPECT_FALSE(l.de("POLYLINE").empty());
    EXPECT_FALSE(l.de("TEXT").empty());
}

// 4. The road example opened from the viewer, its linear work made again;
// 5. its earthworks.
TEST_F(Tutorial, LaCarreteraDesdeElVisorSuObraLinealYSusTierras) {
    paso(4);
    ruta_citada(1205);
    citado(vlm::ordenes::Busca_Etiqueta(1205)->Texto);
    ruta_citada(1201);
    // The parcel with its model, unsaved: "Sí" to the question keeps it in
    // its file for step 8.
    vlm::test::responde<f_Tril>([](f_Tril& f) { vlm::test::clic(f.IcoN1[1], Qt::LeftButton); }, [] { orden("2611"); });
    const std::int32_t triangulos = Dibujo_Actual.Tr.NoTri;
    ASSERT_GT(triangulos, 10);
    guion.cajas.llamadas.clear();
    guion.cajas.respuestas.clear();
    guion.cajas.respuestas.push_back(vlm::platform::resp::Yes);
    bool visto = false;
    vlm::test::responde<f_Visor1>(
        [&](f_Visor1& f) {
            visto = true;
            muestra(f.windowTitle(), "Velmora Viewer");
            const auto d = f.Dir1->findItems(QStringLiteral("Carretera"), Qt::MatchExactly);
            ASSERT_EQ(d.size(), 1);
            citado("Carretera");
            // Entered as a double click enters it (the list's activation).
            f.Dir1->setCurrentItem(d[0]);
            emit f.Dir1->itemActivated(d[0]);
            // The folder's first file is chosen and shown, not the one of the folder left.
            ASSERT_NE(f.File1->currentItem(), nullptr);
            EXPECT_EQ(f.File1->currentItem()->text().toStdString(), "Carretera 00 - Terreno.vel");
            en_la_guia("`Carretera 00 - Terreno.vel`, is chosen and shown");
            EXPECT_NE(f.Frame3->title().indexOf(QStringLiteral("Carretera 00 - Terreno.vel")), -1)
                << f.Frame3->title().toStdString();
            EXPECT_TRUE(f.Frame3->isVisible());
            EXPECT_NE(fs::path(f.a_Archivo).filename().string().find("Carretera 00"), std::string::npos) << f.a_Archivo;
            muestra(f.CmdAceptar->text(), "Aceptar");
            f.CmdAceptar->click();
        },
        [] { orden("1205"); });
    ASSERT_TRUE(visto);
    ASSERT_NE(vlm::Ruta_del_Titulo().find("Carretera 00 - Terreno"), std::string::npos) << vlm::Ruta_del_Titulo();
    mensaje("¿Quieres guardar los cambios?");
    en_la_guia("answer \"Sí\"");
    {
        std::ifstream f(obra, std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
        const auto guardada = vlm::Decodifica_Fichero_Vel(bytes);
        std::int32_t con_modelo = 0;
        for (std::int32_t i = 1; i <= guardada.almacen.N; ++i) {
            const auto& r = guardada.almacen.D[static_cast<std::size_t>(i)];
            if (r.Nombre == "Parcela") con_modelo = r.Entidades().Tr.NoTri;
        }
        EXPECT_EQ(con_modelo, triangulos) << "the parcel was not saved with its model";
    }
    // A work file opened, the viewer opens on its folder, not on the
    // examples: the resources window (F1) lists the examples every time,
    // and its row opens the road again.
    visto = false;
    vlm::test::responde<f_Visor1>(
        [&](f_Visor1& f) {
            visto = true;
            EXPECT_TRUE(f.Dir1->findItems(QStringLiteral("Carretera"), Qt::MatchExactly).isEmpty());
            f.close();
        },
        [] { orden("1205"); });
    ASSERT_TRUE(visto);
    en_la_guia("on the folder of the last work file");
    bool recursos = false;
    vlm::test::responde<f_Novedades>(
        [&](f_Novedades& r) {
            recursos = true;
            citado("Recursos disponibles:");
            const auto filas = r.Listas[0]->findItems(QStringLiteral("Camino: eje, bordes, modelo del terreno y perfil"),
                                                      Qt::MatchExactly | Qt::MatchRecursive, 3);
            if (filas.isEmpty()) r.close();
            ASSERT_FALSE(filas.isEmpty());
            citado("Camino: eje, bordes, modelo del terreno y perfil");
            emit r.Listas[0]->itemDoubleClicked(filas[0], 3);
        },
        [&] { QTest::keyClick(w.get(), Qt::Key_F1); });
    ASSERT_TRUE(recursos);
    en_la_guia("F1");
    ASSERT_NE(vlm::Ruta_del_Titulo().find("Carretera 00 - Terreno"), std::string::npos) << vlm::Ruta_del_Titulo();

    const std::int32_t eje = polilinea_de_tipo(-3001);
    ASSERT_GT(eje, 0);
    const auto [x, y] = medio_del_primer_tramo(eje);
    guion.cajas.llamadas.clear();
    orden("5106");
    bool ventana = false;
    vlm::test::responde<vlm::roads::f_Obra>(
        [&](vlm::roads::f_Obra& f) {
            ventana = true;
            muestra(f.windowTitle(), "Recalcular Obra Lineal");
            muestra(f.IcoN1[9]->text(), "Recalcular");
            EXPECT_EQ(S_Val(f.txtGeo[0]->text().toStdString()), 20);
            EXPECT_EQ(S_Val(f.txtGeo[2]->text().toStdString()), 30);
            EXPECT_EQ(S_Val(f.txtGeo[3]->text().toStdString()), 30);
            en_la_guia("20 in the interval and 30 in the widths to the left and right");
            f.IcoN1[9]->click();
        },
        [&] { clic(*w, x, y); });
    ASSERT_TRUE(ventana);
    mensaje("Se recalculará el Eje 1", "Linear Work");
    // The section left out at the axis's end is told in a box the user accepts.
    const std::string sin_perfil = "El terreno no llega a ambos lados del eje en el PK 0+399.991: no se ha creado su perfil";
    EXPECT_TRUE(caja_vista(guion, "Perfiles Transversales", sin_perfil)) << "no box for the section left out";
    citado("Perfiles Transversales");
    en_la_guia(sin_perfil);
    en_la_guia("press \"Aceptar\" and the work goes on");
    citado("Linear Work");
    std::int32_t secciones = 0;
    for (std::int32_t i = 1; i <= Dibujos.N; ++i) secciones += Dibujos.D[static_cast<std::size_t>(i)].CLASE == "PERFIL";
    // A section every 20 m from 0 to 380: the axis, 400 m of arc drawn by
    // chords, ends at 399.99, on the model's last row, where a section has
    // ground on its right only and is not made.
    EXPECT_EQ(secciones, 20);
    EXPECT_NEAR(vlm::roads::Obra_Actual().PK_Final, 399.99, 0.005);
    en_la_guia("400 m corridor");
    en_la_guia("20 cross-sections, one every 20 m from chainage 0 to 380");
    en_la_guia("0+399.99");

    // 5.
    paso(5);
    guion.cajas.llamadas.clear();
    vlm::test::responde<vlm::roads::f_Obra>(
        [&](vlm::roads::f_Obra& f) {
            ASSERT_TRUE(f.FraSeccTipo->isVisibleTo(&f));
            f.Combo1_1->lineEdit()->selectAll();
            QTest::keyClicks(f.Combo1_1->lineEdit(), QStringLiteral("Secciones Tipo/Camino rural.vel"));
            en_la_guia("`Secciones Tipo/Camino rural.vel`");
            muestra(f.IcoN1[4]->text(), "Añadir Sección");
            muestra(f.IcoN1[5]->text(), "Cubicar");
            f.IcoN1[5]->click();
        },
        [] { orden("5113"); });
    EXPECT_TRUE(caja_vista(guion, "Perfiles Transversales", "0+399.991")) << "no box for the section left out";
    en_la_guia("the box \"Perfiles Transversales\" of step 4 comes again for the station 0+399.991");
    for (const char* d : {"Rasante Eje 1", "Volúmenes Eje 1", "Replanteo Eje 1"}) {
        EXPECT_GT(dibujo_llamado(d), 0) << d;
        citado(d);
    }
    // The volumes the run tells, as the page gives them (its columns of
    // blanks read as one).
    mensaje("Volúmenes Eje 1 (20 Perf.)", "Obra Lineal:");
    citado("Obra Lineal:");
    std::string volumenes;
    for (const auto& l : guion.cajas.llamadas)
        if (l.title == "Obra Lineal:" && l.prompt.find("Desmonte") != std::string::npos)
            for (char c : l.prompt) {
                if (c == '\n' || c == '\r') c = ' ';
                if (c != ' ' || volumenes.empty() || volumenes.back() != ' ') volumenes += c;
            }
    for (const char* v : {"Desmonte = 482.200 m3", "Terraplén = 3055.600 m3", "T. Vegetal = 949.100 m3"}) {
        EXPECT_NE(volumenes.find(v), std::string::npos) << volumenes;
        citado(v);
    }
}

// 6. The platform example: a contour picked is told apart, the outline builds the platform.
TEST_F(Tutorial, LaPlataformaAisladaDelEjemplo) {
    paso(6);
    ruta_citada(8119);
    // With the parcel changed (its model made), the example asks first.
    vlm::test::responde<f_Tril>([](f_Tril& f) { vlm::test::clic(f.IcoN1[1], Qt::LeftButton); }, [] { orden("2611"); });
    ASSERT_GT(Dibujo_Actual.Tr.NoTri, 10);
    guion.cajas.llamadas.clear();
    guion.cajas.respuestas.clear();
    guion.cajas.respuestas.push_back(vlm::platform::resp::No);
    orden("8119");
    mensaje("¿Quieres guardar los cambios?");
    ASSERT_NE(vlm::Ruta_del_Titulo().find("Plataforma 01"), std::string::npos) << vlm::Ruta_del_Titulo();
    const auto& d = Dibujo_Actual;
    ASSERT_GE(d.Cn.NoPoli, 2);
    ASSERT_GT(d.Cv.NoCurvas, 0);
    // The contour vertex farthest from the outline (polyline 2), where no polyline is near.
    const Punto_Apartado curva = curva_lejos_de_la_polilinea(2);
    ASSERT_GT(curva.distancia, 5);
    const std::int32_t N0 = Dibujos.N;
    guion.cajas.llamadas.clear();
    orden("5411");
    clic(*w, curva.x, curva.y);
    mensaje("Lo señalado no es una polilínea: señala la polilínea cerrada del contorno de la plataforma",
            "Plataforma aislada");
    EXPECT_EQ(Dibujos.N, N0);
    // The command waits for the outline still.
    // A point of the outline away from every contour, as a user clicks on
    // the line itself, whatever the view's scale.
    const Punto_Apartado linea = polilinea_lejos_de_las_curvas(2);
    clic(*w, linea.x, linea.y);
    pinta();
    EXPECT_EQ(ultima_lista(), "Plataforma:");
    citado("Plataforma:");
    ASSERT_EQ(Dibujos.N, N0 + 1) << "no platform drawing was made";
    EXPECT_GT(dibujo_llamado("Plataforma_Aislada"), 0);
    // The pad at 645 m, 20 x 20 m from (15, 15) to (35, 35) of the survey's
    // grid, in cut all round: its side slopes, 1:1 as the window opens,
    // climb from the pad's edge to the terrain, so each vertex of the
    // contact line lies on the terrain model and as high over 645 as it is
    // far from the pad (the slopes of a square at 1:1 meet the terrain on
    // the squares around it: the distance is the larger of the two
    // offsets), worked by hand apart from the program's slopes.
    {
        const std::int32_t k = dibujo_llamado("Plataforma_Aislada");
        ASSERT_GT(k, 0);
        const auto& P = Dibujos.D[static_cast<std::size_t>(k)];
        const double x0 = 438500 + 15, x1 = 438500 + 35, y0 = 4481200 + 15, y1 = 4481200 + 35;
        std::int32_t contacto = 0;
        for (std::int32_t i = 1; i <= P.Cn.NoPoli; ++i)
            if (P.Cn.Cn[static_cast<std::size_t>(i)].Ver[0] == -200) contacto = i;
        ASSERT_GT(contacto, 0) << "no contact line";
        const auto& c = P.Cn.Cn[static_cast<std::size_t>(contacto)];
        ASSERT_GE(c.nVer, 5);
        // The terrain's height at (x, y): the plan's triangle that holds it, linearly.
        const auto& T = Dibujo_Actual;
        auto terreno = [&](double x, double y) {
            for (std::int32_t t = 0; t <= T.Tr.NoTri; ++t) {
                const auto q = static_cast<std::size_t>(t);
                const auto a = static_cast<std::size_t>(T.Tr.V1[q]), b = static_cast<std::size_t>(T.Tr.V2[q]),
                           e = static_cast<std::size_t>(T.Tr.V3[q]);
                const double det = (T.Pt.X[b] - T.Pt.X[a]) * (T.Pt.Y[e] - T.Pt.Y[a]) -
                                   (T.Pt.X[e] - T.Pt.X[a]) * (T.Pt.Y[b] - T.Pt.Y[a]);
                if (det == 0) continue;
                const double u = ((x - T.Pt.X[a]) * (T.Pt.Y[e] - T.Pt.Y[a]) - (T.Pt.X[e] - T.Pt.X[a]) * (y - T.Pt.Y[a])) / det;
                const double v = ((T.Pt.X[b] - T.Pt.X[a]) * (y - T.Pt.Y[a]) - (x - T.Pt.X[a]) * (T.Pt.Y[b] - T.Pt.Y[a])) / det;
                if (u >= -1e-9 && v >= -1e-9 && u + v <= 1 + 1e-9)
                    return T.Pt.z[a] + u * (T.Pt.z[b] - T.Pt.z[a]) + v * (T.Pt.z[e] - T.Pt.z[a]);
            }
            return std::nan("");
        };
        ASSERT_EQ(Dibujos.D[static_cast<std::size_t>(Dibujos.a)].Nombre, "Plataforma 01");
        for (std::int32_t j = 1; j <= c.nVer; ++j) {
            const auto v = static_cast<std::size_t>(c.Ver[static_cast<std::size_t>(j)]);
            const double x = P.Pt.X[v], y = P.Pt.Y[v], z = P.Pt.z[v];
            const double d = std::max(std::max({x0 - x, x - x1, 0.0}), std::max({y0 - y, y - y1, 0.0}));
            EXPECT_GT(d, 0.5) << "vertex " << j << " of the contact line is not outside the pad";
            EXPECT_NEAR(z - 645, d, 0.02) << "vertex " << j;
            EXPECT_NEAR(z, terreno(x, y), 0.02) << "vertex " << j;
        }
        double zmin = 1e9, zmax = -1e9;
        for (std::int32_t j = 1; j <= c.nVer; ++j) {
            const double z = P.Pt.z[static_cast<std::size_t>(c.Ver[static_cast<std::size_t>(j)])];
            zmin = std::min(zmin, z);
            zmax = std::max(zmax, z);
        }
        EXPECT_NEAR(zmin, 646.15, 0.005);
        EXPECT_NEAR(zmax, 650.54, 0.005);
        en_la_guia("from 646.15 m at the south-west corner to 650.54 m on the east side");
        std::int32_t en_cota = 0;
        for (std::int32_t i = 1; i <= P.Pt.nPtos; ++i) en_cota += std::abs(P.Pt.z[static_cast<std::size_t>(i)] - 645) < 1e-6;
        EXPECT_GE(en_cota, 4) << "the pad's corners at 645";
    }
    // What the user sees: the corners' slope lines in red, the contact line in magenta.
    {
        const std::int32_t k = dibujo_llamado("Plataforma_Aislada");
        ASSERT_GT(k, 0);
        const auto& capas = Dibujos.D[static_cast<std::size_t>(k)].Cp;
        auto color_de = [&](const char* nombre) {
            for (std::int32_t i = 1; i <= capas.nocap; ++i)
                if (capas.Capas[static_cast<std::size_t>(i)].Nombre == nombre) return capas.Capas[static_cast<std::size_t>(i)].Color;
            return -1;
        };
        const std::int32_t contacto = color_de("Contacto"), desmonte = color_de("Desmonte");
        const auto rgb = [](std::int32_t c) { return std::tuple{c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF}; };
        const auto [cr, cg, cb] = rgb(contacto);
        EXPECT_TRUE(contacto >= 0 && cr >= 200 && cb >= 200 && cg <= 100) << "Contacto " << contacto;
        const auto [dr, dg, db] = rgb(desmonte);
        EXPECT_TRUE(desmonte >= 0 && dr >= 200 && dg <= 60 && db <= 60) << "Desmonte " << desmonte;
    }
    en_la_guia("with the red lines from its corners, layer \"Desmonte\"");
    en_la_guia("the contact line in magenta where they meet the ground (layer \"Contacto\")");
    citado("Plataforma a 645.00");
    citado("Contacto");
    citado("Desmonte");
    citado("Plataforma_Aislada");
    en_la_guia("round hill");

    // 8. The parcel opened again with 1201: the recent entries are the files
    // in the order they were opened (the platform first), and the
    // platform's changes are asked about first.
    paso(8);
    const std::string reciente = R_Lee_un_dato_en_Win("Velmora", "Fichero", "seguridad 1", "");
    EXPECT_NE(reciente.find("Plataforma 01"), std::string::npos) << reciente;
    // The file menu's first recent entry, as the opened drop-down reads it
    // from the window's menu table: the folder's start, "..." and the
    // file's name.
    vlm::test::clic(w->Image3, Qt::LeftButton);
    pinta();
    ASSERT_TRUE(w->Paneles->fr_menu->isVisible());
    std::string primera;
    for (const T_Boton01& e : w->Menu.Frm[1].Bt)
        if (e.Info == "1702") primera = e.Texto;
    w->Paneles->QuitaMenu();
    const std::string nombre = fs::path(reciente).filename().string();
    EXPECT_EQ(nombre, "Plataforma 01.vel");
    ASSERT_GE(primera.size(), nombre.size()) << primera;
    EXPECT_EQ(primera.substr(primera.size() - nombre.size()), nombre);
    EXPECT_EQ(primera.substr(0, 6), reciente.substr(0, 3) + "...");
    EXPECT_NE(primera, vlm::ordenes::Busca_Etiqueta(1702)->Texto);
    citado(nombre);
    en_la_guia("so after step 6 the first is the platform's, not the parcel's");
    guion.cajas.llamadas.clear();
    guion.cajas.respuestas.clear();
    guion.cajas.respuestas.push_back(vlm::platform::resp::No);
    guion.ficheros.push_back(obra);
    orden("1201");
    mensaje("¿Quieres guardar los cambios?");
    en_la_guia("With the platform's changes unsaved");
    EXPECT_NE(vlm::Ruta_del_Titulo().find("Parcela"), std::string::npos) << vlm::Ruta_del_Titulo();
}

// 7. The LiDAR file the examples ship, previewed and imported as the page counts it.
TEST_F(Tutorial, ElLidarDeLosEjemplos) {
    paso(7);
    ruta_citada(1422);
    citado("Filtrado");
    en_la_guia("on a shorter one the cloud and the settings scroll");
    en_la_guia("they never scroll across");
    const fs::path las = carpeta.path() / "LIDAR_Vuelo.las";
    fs::copy_file(fs::path(VLM_RECURSOS) / "Ejemplos" / "LIDAR_Vuelo.las", las);
    en_la_guia("`LIDAR_Vuelo.las`");
    // Tens of kilobytes: it ships.
    EXPECT_LT(fs::file_size(las), 100u * 1024);
    const std::int32_t N0 = Dibujos.N;
    bool visto = false;
    vlm::test::responde<f_Laz1>(
        [&](f_Laz1& w) {
            for (int i = 0; i < 3000 && !w.Primera_Vista; ++i) QTest::qWait(10);
            ASSERT_TRUE(w.Primera_Vista);
            visto = true;
            muestra(w.Lb_filas->text(), "Nº de puntos = 1.480");
            for (auto [fila, clase, cuenta, marcada] :
                 {std::tuple{2, "Terreno", "729", true}, std::tuple{4, "Vegetación Media", "751", false}}) {
                const auto k = static_cast<std::size_t>(fila);
                EXPECT_EQ(w.Check1[k]->text().toStdString(), clase);
                EXPECT_EQ(w.Label3[k]->text().trimmed().toStdString(), cuenta);
                EXPECT_EQ(w.Check1[k]->isChecked(), marcada) << clase;
                en_la_guia("\"" + std::string(clase) + "\" " + cuenta);
            }
            // The mean spacing over the extent: sqrt(180 m x 195 m / 729) = 6.939 m.
            const std::string entrada = w.cmbFil->currentText().toStdString();
            EXPECT_EQ(entrada.rfind(" 6.94m -> hasta", 0), 0u) << entrada;
            EXPECT_NE(entrada.find(" 729 ptos"), std::string::npos) << entrada;
            citado("6.94m -> hasta");
            QTest::keyClick(&w, Qt::Key_Return);
        },
        [&] { en_el_dialogo_de_ficheros(las.string(), [] { orden("1422"); }); });
    ASSERT_TRUE(visto);
    ASSERT_EQ(Dibujos.N, N0 + 1);
    EXPECT_EQ(Dibujos.D[static_cast<std::size_t>(Dibujos.a)].Nombre, "LIDAR_Vuelo.las");
    ASSERT_EQ(Dibujo_Actual.Cp.nocap, 1);
    EXPECT_EQ(Dibujo_Actual.Cp.Capas[1].Nombre, "Laz_Terreno");
    citado("Laz_Terreno");
    // The ground points first in their squares of 6.94 m, counted apart
    // from the file's records (python's struct over the LAS): 391.
    EXPECT_EQ(Dibujo_Actual.Pt.nPtos, 391);
    mensaje("Importados 391 de 729 puntos marcados, espaciado 6.94 m", "Importar Lidar");
}

}  // namespace
