// The side panel's entity rows as the user meets them: each kind's display
// switch shows and hides the frame of its option icons, each option icon
// carries its command and its picture, a click on one changes its switch and
// draws the view again, and the rows stand one under the other with no empty
// band between them.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QSlider>
#include <QTest>
#include <QTreeWidget>
#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "libs/Vlm4_Ico1/IcoN.h"
#include "app/commands/barras/barras_iconos_qt.h"
#include "app/core/entities/formas.h"
#include "app/core/model/estado.h"
#include "app/core/model_ui/paneles_qt.h"
#include "common/registro.h"
#include "app/render/polilineas_marcas.h"
#include "app/render/vista_planta.h"
#include "app/shell/tests/programa_comun.h"
#include "app/shell/tests/textos_legibles.h"
#include "app/shell/ventana/panel_entidades_qt.h"

namespace {

struct Panel_Entidades : Programa_Fixture {
    Panel_Entidades() : Programa_Fixture("Carretera/Carretera 00 - Terreno.vel", 300) {}

    vlm::ventana::Panel_Entidades_Qt& p() const { return *w->Lateral; }
    IcoN* ico(int i) const {
        auto it = p().Ico2.find(i);
        return it == p().Ico2.end() ? nullptr : it->second;
    }
    bool visto(const QWidget* v) const { return v && p().FraEnti->isAncestorOf(v) && v->isVisibleTo(p().FraEnti); }
    // A left click on the icon, brought into view first as a user scrolls to it.
    void clic(int i) {
        IcoN* b = ico(i);
        ASSERT_NE(b, nullptr) << i;
        ASSERT_TRUE(visto(b)) << i;
        p().scrEnti->ensureWidgetVisible(b, 0, 0);
        pinta();
        vlm::test::clic(b, Qt::LeftButton, {}, b->rect().center());
        pinta();
    }
    // A control of the point options inside its own frame, and, scrolled to
    // as a user does, inside the part's visible room and the side panel.
    void a_la_vista(QWidget* c) {
        QWidget* vista = p().scrEnti->viewport();
        ASSERT_TRUE(vista->isAncestorOf(c)) << c->objectName().toStdString() << " is not in the panel";
        p().scrEnti->ensureWidgetVisible(c, 0, 0);
        pinta();
        EXPECT_TRUE(QRect(QPoint(0, 0), c->parentWidget()->size()).contains(c->geometry()))
            << c->objectName().toStdString();
        EXPECT_TRUE(vista->rect().contains(QRect(c->mapTo(vista, QPoint(0, 0)), c->size())))
            << c->objectName().toStdString();
        EXPECT_TRUE(QRect(QPoint(0, 0), p().fraLateral.size())
                        .contains(QRect(c->mapTo(&p().fraLateral, QPoint(0, 0)), c->size())))
            << c->objectName().toStdString();
    }
    // An entry of the box's list clicked in its open list.
    static void elige_de_la_lista(QComboBox* caja, const char* entrada) {
        const int i = caja->findText(QString::fromUtf8(entrada));
        ASSERT_GE(i, 0) << entrada;
        caja->showPopup();
        pinta();
        QAbstractItemView* lista = caja->view();
        ASSERT_TRUE(lista->isVisible());
        const QModelIndex m = lista->model()->index(i, caja->modelColumn());
        lista->scrollTo(m);
        pinta();
        vlm::test::clic(lista->viewport(), Qt::LeftButton, {}, lista->visualRect(m).center());
        pinta();
        EXPECT_FALSE(lista->isVisible());
    }
    // The longest run of pixel rows of the entity part, between its first
    // row of icons and the bottom of its last, where nothing is drawn.
    int banda_vacia(std::string& donde) const {
        const QImage img = p().FraEnti->grab().toImage().convertToFormat(QImage::Format_RGB32);
        int ultimo = 0;
        for (const auto& [i, b] : p().Ico2)
            if (visto(b)) ultimo = std::max(ultimo, b->mapTo(p().FraEnti, QPoint(0, b->height())).y());
        const int primero = ico(0)->mapTo(p().FraEnti, QPoint(0, 0)).y();
        int racha = 0, peor = 0;
        for (int y = primero; y < std::min(ultimo, img.height()); ++y) {
            const auto* fila = reinterpret_cast<const QRgb*>(img.constScanLine(y));
            bool vacia = true;
            for (int x = 1; x < img.width() && vacia; ++x) vacia = fila[x] == fila[0];
            racha = vacia ? racha + 1 : 0;
            if (racha > peor) {
                peor = racha;
                donde = "rows " + std::to_string(y - racha + 1) + " to " + std::to_string(y);
            }
        }
        return peor;
    }
};

// One icon of the entity panel: its index, its click code and the frame it
// stands in (nullptr: the entity part itself).
struct Icono_Tabla {
    int indice;
    const char* codigo;
    QWidget* marco;
};

TEST_F(Panel_Entidades, CadaClaseMuestraSusOpcionesYUnClicCambiaSuInterruptorYRedibuja) {
    w->resize(1024, 700);
    pinta();
    ASSERT_EQ(w->size(), QSize(1024, 700));
    auto& d = Dibujo_Actual;
    ASSERT_GT(d.Pt.nPtos, 0);
    ASSERT_GT(d.Cn.NoPoli, 0);
    ASSERT_GT(d.TeX.NoTex, 0);
    ASSERT_GE(d.Tr.NoTri, 0);
    ASSERT_GT(d.Cv.NoCurvas, 0);
    auto* F = &p().Fra1;

    // The whole table of the panel's icons: code, frame and picture.
    const std::vector<Icono_Tabla> tabla = {
        {0, "9101", p().FraEnti},   {11, "9131", p().FraEnti},  {89, "9355", p().FraEnti},
        {7, "9111", (*F)[4]},       {8, "9112", (*F)[4]},       {9, "9113", (*F)[4]},       {10, "9114", (*F)[4]},
        {22, "2144", (*F)[4]},      {19, "9141", p().FrsAtr},   {14, "9142", p().FrsAtr},   {17, "9143", p().FrsAtr},
        {18, "9144", p().FrsAtr},   {15, "9145", p().FrsAtr},   {16, "9146", p().FrsAtr},   {21, "9147", p().FrsAtr},
        {20, "9148", p().FrsAtr},   {13, "9121", (*F)[9]},      {12, "9122", (*F)[9]},      {1, "9201", (*F)[2]},
        {43, "9204", (*F)[5]},      {54, "9204", (*F)[5]},      {64, "9202", (*F)[5]},      {23, "2281", (*F)[5]},
        {4, "9501", (*F)[2]},       {34, "2385", (*F)[6]},      {2, "9301", (*F)[2]},       {24, "9311", (*F)[1]},
        {25, "9321", (*F)[1]},      {26, "9322", (*F)[1]},      {27, "9323", (*F)[1]},      {65, "9324", (*F)[1]},
        {68, "2615", (*F)[1]},      {28, "2641", (*F)[1]},      {3, "9401", (*F)[2]},       {83, "4315", (*F)[3]},
        {29, "9411", (*F)[3]},      {30, "9412", (*F)[3]},      {31, "9421", (*F)[3]},      {32, "9422", (*F)[3]},
        {33, "2743", (*F)[3]},      {80, "6022", (*F)[2]},      {81, "6021", (*F)[8]},      {82, "6023", (*F)[8]},
        {6, "9601", (*F)[2]},       {67, "5311", (*F)[7]},      {35, "9611", (*F)[7]},      {5, "9551", (*F)[2]},
        {74, "9258", (*F)[2]},      {92, "9055", p().fraColor}, {93, "9056", p().fraColor}, {90, "4319", p().fraColor},
    };
    for (const Icono_Tabla& t : tabla) {
        SCOPED_TRACE(std::to_string(t.indice) + ": " + t.codigo);
        IcoN* b = ico(t.indice);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->Infomacion.toStdString(), t.codigo);
        ASSERT_NE(t.marco, nullptr);
        EXPECT_EQ(b->parentWidget(), t.marco);
        // Its own picture, drawn for its command, not the blank fallback.
        const QString gif = QString::fromUtf8(VLM_RECURSOS) + "/Gif/" + t.codigo + ".gif";
        ASSERT_TRUE(QFileInfo::exists(gif));
        EXPECT_EQ(b->Imagen().toImage().convertToFormat(QImage::Format_ARGB32),
                  QImage(gif).convertToFormat(QImage::Format_ARGB32));
    }
    EXPECT_EQ(p().Slider1->parentWidget(), (*F)[9]);
    EXPECT_EQ(p().cmbEscala->parentWidget(), (*F)[9]);
    for (QWidget* f : {(*F)[4], p().FrsAtr, (*F)[9]}) EXPECT_EQ(f->parentWidget(), (*F)[0]);

    // Each kind: its switch off hides its frame, on shows it with its icons
    // inside the part; then one of its icons clicked.
    struct Clase {
        const char* nombre;
        int interruptor;
        QWidget* marco;
        std::vector<int> iconos;  // shown with the frame
        std::function<void()> clic_y_mira;
    };
    const auto cambia_la_vista = [&](const std::function<void()>& accion) {
        pinta();
        const QImage antes = imagen();
        accion();
        pinta();
        EXPECT_NE(imagen(), antes) << "the view was not drawn again";
    };
    // Icon 13 (pixels) or 12 (metres) clicked: its code set, the pair's
    // pressed state, and the slider or the height box in the one place.
    const auto tamaño_en = [&](bool metros) {
        clic(metros ? 12 : 13);
        EXPECT_EQ(d.Pun.posCód, metros ? 1 : 0);
        EXPECT_EQ(ico(12)->fijado(), metros ? 1 : 0);
        EXPECT_EQ(ico(13)->fijado(), metros ? 0 : 1);
        EXPECT_EQ(visto(p().Slider1), !metros);
        EXPECT_EQ(visto(p().cmbEscala), metros);
    };
    const auto dialogo = [&](int i, const std::string& titulo) {
        const std::size_t n = guion.prop_pedidas.size();
        clic(i);
        ASSERT_GT(guion.prop_pedidas.size(), n) << "no dialog";
        EXPECT_EQ(guion.prop_pedidas.back().titulo, titulo);
    };
    const std::vector<Clase> clases = {
        {"points", 0, (*F)[0], {7, 8, 9, 10, 22, 13, 12, 11},
         [&] {
             cambia_la_vista([&] { clic(8); });
             EXPECT_EQ(d.Pun.EstiloColor, 2);
             EXPECT_EQ(ico(8)->fijado(), 1);
             EXPECT_EQ(ico(7)->fijado(), 0);
             // The labels' switch opens their icons; the X label then shows.
             if (d.Pun.posNom == 1) clic(11);
             EXPECT_FALSE(visto(p().FrsAtr));
             clic(11);
             EXPECT_EQ(d.Pun.posNom, 1);
             EXPECT_TRUE(visto(p().FrsAtr));
             for (int i : {19, 14, 17, 18, 15, 16}) EXPECT_TRUE(visto(ico(i))) << i;
             EXPECT_NE(visto(ico(21)), visto(ico(20)));
             const std::int32_t x = vlm::render::Rotulos_Puntos.RotX;
             cambia_la_vista([&] { clic(17); });
             EXPECT_EQ(vlm::render::Rotulos_Puntos.RotX, x == 1 ? 0 : 1);
             EXPECT_EQ(ico(17)->fijado(), vlm::render::Rotulos_Puntos.RotX == 1 ? 1 : 0);
             // The size in metres: the label height box takes the slider's
             // place, inside the size frame and the panel as it shows.
             QComboBox* caja = p().cmbEscala;
             ASSERT_NE(caja, nullptr);
             EXPECT_EQ(caja->toolTip().toStdString(), "Altura de la rotulación en metros");
             EXPECT_FALSE(visto(caja));
             tamaño_en(true);
             ASSERT_TRUE(visto(caja));
             a_la_vista(caja);
             EXPECT_TRUE(caja->isEditable());
             EXPECT_EQ(caja->currentText().toStdString(), "0.2");
             std::vector<std::string> lista;
             for (int i = 0; i < caja->count(); ++i) lista.push_back(caja->itemText(i).toStdString());
             EXPECT_EQ(lista, (std::vector<std::string>{"0.1", "0.2", "0.4", "0.5", "1.0", "1.5", "2.0", "2.5", "3.0",
                                                        "4.0", "5.0", "10", "20", "25", "30", "40", "50", "100"}));
             // Each height of the list reads whole in the box (set by the
             // program, which applies nothing).
             const std::int32_t altura = d.Pun.posCta;
             for (int i = 0; i < caja->count(); ++i) {
                 caja->setCurrentIndex(i);
                 EXPECT_EQ(vlm::test::Textos_Cortados(*(*F)[9]), std::vector<std::string>{});
             }
             caja->setCurrentIndex(1);
             EXPECT_EQ(d.Pun.posCta, altura);
             EXPECT_EQ(caja->geometry().left(), p().Slider1->geometry().left());  // at the slider's place
             for (int i : {13, 12}) EXPECT_FALSE(caja->geometry().intersects(ico(i)->geometry())) << i;
             // The status bar holds no list of label heights any more.
             for (QComboBox* c : w->coolStatus->findChildren<QComboBox*>())
                 EXPECT_LT(c->findText("0.2"), 0) << c->objectName().toStdString();

             // A height typed key by key: each key sets it; the plan is not
             // drawn again until Enter, which gives the keys back to the view.
             ASSERT_EQ(Dibujos.D[static_cast<std::size_t>(Dibujos.a)].CLASE, "PLANTA");
             QLineEdit* texto = caja->lineEdit();
             ASSERT_NE(texto, nullptr);
             vlm::test::clic(texto, Qt::LeftButton, {}, texto->rect().center());
             QTest::keyClick(texto, Qt::Key_A, Qt::ControlModifier);
             pinta();
             const QImage antes = imagen();
             for (const auto& [tecla, milesimas] :
                  std::vector<std::pair<const char*, int>>{{"2", 2000}, {",", 2000}, {"5", 2500}}) {
                 vlm::test::teclea(texto, QString::fromUtf8(tecla));
                 pinta();
                 EXPECT_EQ(d.Pun.posCta, milesimas) << texto->text().toStdString();
             }
             EXPECT_EQ(imagen(), antes) << "typing redrew the plan";
             cambia_la_vista([&] { QTest::keyClick(texto, Qt::Key_Return); });
             EXPECT_EQ(d.Pun.posCta, 2500);
             EXPECT_EQ(caja->currentText().toStdString(), "2,5");  // as typed
             EXPECT_EQ(caja->count(), 18);                          // nothing added to the list
             EXPECT_EQ(w->focusWidget(), w->draw);
             // Enter on a height of the list applies it too.
             vlm::test::clic(texto, Qt::LeftButton, {}, texto->rect().center());
             QTest::keyClick(texto, Qt::Key_A, Qt::ControlModifier);
             vlm::test::teclea(texto, "0.4");
             EXPECT_EQ(d.Pun.posCta, 400);
             cambia_la_vista([&] { QTest::keyClick(texto, Qt::Key_Return); });
             EXPECT_EQ(caja->currentText().toStdString(), "0.4");
             EXPECT_EQ(w->focusWidget(), w->draw);
             // A height chosen from the list.
             cambia_la_vista([&] { elige_de_la_lista(caja, "5.0"); });
             EXPECT_EQ(d.Pun.posCta, 5000);
             EXPECT_EQ(caja->currentText().toStdString(), "5.0");
             // The step commands move the box along its list.
             orden("9123");
             EXPECT_EQ(caja->currentText().toStdString(), "10");
             EXPECT_EQ(d.Pun.posCta, 10000);
             orden("9124");
             EXPECT_EQ(caja->currentText().toStdString(), "5");
             EXPECT_EQ(d.Pun.posCta, 5000);

             // In pixels the slider comes back to the place and the box goes;
             // the step commands then move the slider.
             tamaño_en(false);
             a_la_vista(p().Slider1);
             const std::int32_t tamaño = d.Pun.Tamaño;
             ASSERT_LT(tamaño, p().Slider1->maximum());
             orden("9123");
             EXPECT_EQ(d.Pun.Tamaño, tamaño + 1);
             EXPECT_EQ(p().Slider1->value(), tamaño + 1);
             EXPECT_EQ(caja->currentText().toStdString(), "5");
             orden("9124");
             EXPECT_EQ(d.Pun.Tamaño, tamaño);
         }},
        {"polylines", 1, (*F)[5], {43, 64, 23},
         [&] {
             cambia_la_vista([&] { clic(43); });
             EXPECT_EQ(Ver_Sentido, -1);
             EXPECT_EQ(ico(43)->fijado(), 1);
         }},
        {"texts", 4, (*F)[6], {34}, [&] { dialogo(34, "Propiedades Textos:"); }},
        {"triangles", 2, (*F)[1], {24, 25, 26, 27, 65, 68, 28},
         [&] {
             const std::int32_t e = d.Tri.EstiloTriangulos;
             cambia_la_vista([&] { clic(26); });
             EXPECT_EQ(d.Tri.EstiloTriangulos, e == 3 ? 0 : 3);
             EXPECT_EQ(ico(26)->fijado(), d.Tri.EstiloTriangulos == 3 ? 1 : 0);
         }},
        {"contours", 3, (*F)[3], {83, 29, 30, 31, 32, 33},
         [&] {
             const std::int32_t c = d.Tri.Contorno;
             cambia_la_vista([&] { clic(31); });
             EXPECT_EQ(d.Tri.Contorno, c == 1 ? 0 : 1);
             EXPECT_EQ(ico(31)->fijado(), d.Tri.Contorno == 1 ? 1 : 0);
         }},
        {"grid", 6, (*F)[7], {67, 35}, [&] { dialogo(35, "Cuadrícula:"); }},
    };
    for (const Clase& c : clases) {
        SCOPED_TRACE(c.nombre);
        if (ico(c.interruptor)->fijado() == 1) clic(c.interruptor);
        EXPECT_EQ(ico(c.interruptor)->fijado(), 0);
        EXPECT_FALSE(visto(c.marco));
        clic(c.interruptor);
        ASSERT_EQ(ico(c.interruptor)->fijado(), 1);
        ASSERT_TRUE(visto(c.marco));
        const QRect parte(QPoint(0, 0), p().FraEnti->size());
        for (int i : c.iconos) {
            EXPECT_TRUE(visto(ico(i))) << i;
            const QRect r(ico(i)->mapTo(p().FraEnti, QPoint(0, 0)), ico(i)->size());
            EXPECT_TRUE(parte.contains(r)) << i << " at " << r.x() << "," << r.y() << " in " << parte.width();
            // Inside its own frame, not cut by it.
            EXPECT_TRUE(QRect(QPoint(0, 0), ico(i)->parentWidget()->size()).contains(ico(i)->geometry())) << i;
        }
        c.clic_y_mira();
    }
    // Every kind shown, and then the points hidden: the rows follow one
    // another with no empty band (the widest gap, the margins of two icons'
    // pictures, under half a row).
    std::string donde;
    const int media_fila = ico(0)->height() / 2;
    EXPECT_LT(banda_vacia(donde), media_fila) << donde;
    clic(0);
    EXPECT_FALSE(visto((*F)[0]));
    EXPECT_FALSE(visto(ico(11)));
    EXPECT_LT(banda_vacia(donde), media_fila) << donde;
}

// The label height in metres travels with the drawing: saved while the
// points are sized in metres at 1.5 m, the work opened again shows the box,
// not the slider, reading "1.5".
TEST_F(Panel_Entidades, LaAlturaDeLosRotulosEnMetrosVuelveConElDibujo) {
    auto& d = Dibujo_Actual;
    if (ico(0)->fijado() == 0) clic(0);
    ASSERT_EQ(ico(0)->fijado(), 1);
    clic(12);
    ASSERT_EQ(d.Pun.posCód, 1);
    QLineEdit* texto = p().cmbEscala->lineEdit();
    ASSERT_NE(texto, nullptr);
    p().scrEnti->ensureWidgetVisible(p().cmbEscala, 0, 0);
    vlm::test::clic(texto, Qt::LeftButton, {}, texto->rect().center());
    QTest::keyClick(texto, Qt::Key_A, Qt::ControlModifier);
    vlm::test::teclea(texto, "1,5");
    QTest::keyClick(texto, Qt::Key_Return);
    pinta();
    ASSERT_EQ(d.Pun.posCta, 1500);
    orden("1202");
    reinicia();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(Dibujo_Actual.Pun.posCód, 1);
    EXPECT_EQ(Dibujo_Actual.Pun.posCta, 1500);
    ASSERT_EQ(ico(0)->fijado(), 1);
    EXPECT_TRUE(visto(p().cmbEscala));
    EXPECT_FALSE(visto(p().Slider1));
    EXPECT_EQ(ico(12)->fijado(), 1);
    EXPECT_EQ(p().cmbEscala->currentText().toStdString(), "1.5");
}

}  // namespace

namespace {

// Parcela as the user opens it, for the panel's counts.
struct Cuentas_Panel : Programa_Fixture {
    vlm::ventana::Panel_Entidades_Qt& p() const { return *w->Lateral; }
    std::string texto(int i) const { return p().labN[static_cast<std::size_t>(i)]->text().trimmed().toStdString(); }
};

}  // namespace

// The points row shows, beside the count of points, those on layers that
// are on while a layer is off; the photo row shows the grid's switch.
TEST_F(Cuentas_Panel, LaFilaDePuntosCuentaLosDeCapasEncendidasYLaRejaSuInterruptor) {
    w->resize(1280, 800);
    pinta();
    auto& d = Dibujo_Actual;
    auto* lista = dynamic_cast<vlm::Panel_Capas_Qt*>(w->ListView1);
    ASSERT_NE(lista, nullptr);
    // Points by layer, counted here from the stored layers.
    std::map<int, int> por_capa;
    for (int i = 1; i <= d.Pt.nPtos; ++i) ++por_capa[d.Pt.CapaP[static_cast<std::size_t>(i)]];
    int capa = 0;
    for (const auto& [c, n] : por_capa)
        if (c >= 1 && c <= d.Cp.nocap && n < d.Pt.nPtos && es_cierto(d.Cp.Capas[static_cast<std::size_t>(c)].activa))
            capa = c;
    ASSERT_GT(capa, 0) << "no layer holds part of the points";
    for (int i : {1, 2, 8}) {
        ASSERT_NE(p().labN[static_cast<std::size_t>(i)], nullptr) << i;
        EXPECT_EQ(p().labN[static_cast<std::size_t>(i)]->objectName().toStdString(), "labN" + std::to_string(i));
        EXPECT_TRUE(p().labN[static_cast<std::size_t>(i)]->isVisibleTo(p().FraEnti)) << i;
    }
    ASSERT_LT(d.Pt.nPtos, 1000);  // no thousands' point to write
    EXPECT_EQ(texto(2), std::to_string(d.Pt.nPtos));
    EXPECT_EQ(texto(1), "");  // every point shows
    // The layer's row clicked in the list switches it off; the redraw counts.
    QTreeWidgetItem* fila = lista->topLevelItem(capa - 1);
    ASSERT_NE(fila, nullptr);
    vlm::test::clic(lista->viewport(), Qt::LeftButton, {}, lista->visualItemRect(fila).center());
    pinta();
    ASSERT_FALSE(es_cierto(d.Cp.Capas[static_cast<std::size_t>(capa)].activa));
    const int encendidos = d.Pt.nPtos - por_capa[capa];
    EXPECT_EQ(texto(1), std::to_string(encendidos));
    EXPECT_EQ(texto(2), std::to_string(d.Pt.nPtos));
    // On again: all points show and the count goes.
    vlm::test::clic(lista->viewport(), Qt::LeftButton, {}, lista->visualItemRect(fila).center());
    pinta();
    ASSERT_TRUE(es_cierto(d.Cp.Capas[static_cast<std::size_t>(capa)].activa));
    EXPECT_EQ(texto(1), "");
    // The grid's switch clicked: its label follows.
    IcoN* reja = p().Ico2.at(6);
    const std::string antes = texto(8);
    EXPECT_EQ(antes, std::to_string(d.Cua.DibujarCuadricula));
    p().scrEnti->ensureWidgetVisible(reja, 0, 0);
    vlm::test::clic(reja, Qt::LeftButton, {}, reja->rect().center());
    pinta();
    EXPECT_NE(texto(8), antes);
    EXPECT_EQ(texto(8), std::to_string(d.Cua.DibujarCuadricula));
}

// The status strip holds the zoom window icon in fraSt(0) and the slope map
// and extents icons in Frame3, with their pictures: the slope map clicked
// there presses both it and the zoom window icon, the fixed zoom window on
// presses the extents icon.
TEST_F(Panel_Entidades, LaBarraDeEstadoTieneLosIconosDelMapaDePendientesYLaVentanaFija) {
    w->resize(1280, 800);
    pinta();
    auto& d = Dibujo_Actual;
    ASSERT_GE(d.Tr.NoTri, 1);
    const std::pair<int, const char*> iconos[] = {{84, "1813"}, {72, "4315"}, {91, "1814"}};
    for (const auto& [i, codigo] : iconos) {
        SCOPED_TRACE(i);
        IcoN* b = ico(i);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->Infomacion.toStdString(), codigo);
        EXPECT_EQ(b->parentWidget()->objectName().toStdString(), i == 84 ? "fraSt0" : "Frame3");
        EXPECT_EQ(b->parentWidget()->parentWidget(), w->coolStatus);
        EXPECT_TRUE(b->isVisibleTo(w.get()));
        EXPECT_GE(b->width(), 16);
        const QRect en_barra(b->mapTo(w->coolStatus, QPoint(0, 0)), b->size());
        EXPECT_TRUE(w->coolStatus->rect().contains(en_barra));
        const QString gif = QString::fromUtf8(VLM_RECURSOS) + "/Gif/" + codigo + ".gif";
        EXPECT_EQ(b->Imagen().toImage().convertToFormat(QImage::Format_ARGB32),
                  QImage(gif).convertToFormat(QImage::Format_ARGB32));
    }
    if (d.Tri.DibujaCentroT == 1) vlm::test::clic(ico(72), Qt::LeftButton, {}, ico(72)->rect().center());
    pinta();
    ASSERT_EQ(d.Tri.DibujaCentroT, 0);
    for (int i : {72, 84, 83}) EXPECT_EQ(ico(i)->fijado(), 0) << i;
    const QImage antes = imagen();
    vlm::test::clic(ico(72), Qt::LeftButton, {}, ico(72)->rect().center());
    pinta();
    EXPECT_EQ(d.Tri.DibujaCentroT, 1);
    EXPECT_NE(imagen(), antes) << "the slope map was not drawn";
    for (int i : {72, 84, 83}) EXPECT_EQ(ico(i)->fijado(), 1) << i;
    // The fixed zoom window round the whole drawing: on, its icon pressed;
    // its command switches it off again.
    EXPECT_EQ(ico(91)->fijado(), 0);
    std::int16_t r = 0;
    Crea_RectanguloV(-1e9, -1e9, 1e9, 1e9, r);
    ASSERT_EQ(Ventana_Fija.On, -1);
    orden("1814");
    EXPECT_EQ(ico(91)->fijado(), 1);
    orden("1816");
    ASSERT_EQ(Ventana_Fija.On, 0);
    orden("1814");
    EXPECT_EQ(ico(91)->fijado(), 0);
}

// The help of an icon opens beside its own row, as the window lays its
// frames out (the entity part scrolled included), for icons of every frame:
// the side panel's rows, the horizontal bar's strip and the status strip.
TEST_F(Panel_Entidades, LaAyudaDeCadaIconoSaleJuntoASuFila) {
    w->resize(1024, 700);
    pinta();
    // Every kind shown, so the option rows stand.
    for (int i : {0, 1, 2, 3, 4, 6})
        if (ico(i)->fijado() != 1) clic(i);
    const double tpp = w->Lateral->tpp;
    auto px = [&](double twips) { return static_cast<int>(std::lround(twips / tpp)); };
    QWidget* fondo = w->Fratool->parentWidget();
    auto en_fondo = [&](QWidget* c) { return QRect(c->mapTo(fondo, QPoint(0, 0)), c->size()); };
    struct Caso {
        int indice;
        enum { Fila, Barra, Estado } donde;
    };
    const std::vector<Caso> casos = {{0, Caso::Fila},  {7, Caso::Fila},   {13, Caso::Fila},   {1, Caso::Fila},
                                     {43, Caso::Fila}, {24, Caso::Fila},  {83, Caso::Fila},   {3, Caso::Fila},
                                     {6, Caso::Fila},  {35, Caso::Fila},  {60, Caso::Barra},  {52, Caso::Barra},
                                     {84, Caso::Estado}, {72, Caso::Estado}, {91, Caso::Estado},
                                     {56, Caso::Estado}, {57, Caso::Estado}, {58, Caso::Estado},
                                     {59, Caso::Estado}, {70, Caso::Barra},  {36, Caso::Fila}};
    int vistos_filas = 0;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.indice);
        auto it = w->Barras->Ico2.find(c.indice);
        ASSERT_NE(it, w->Barras->Ico2.end());
        IcoN* b = it->second;
        ASSERT_TRUE(b->isVisibleTo(w.get()));
        if (p().FraEnti->isAncestorOf(b)) p().scrEnti->ensureWidgetVisible(b, 0, 0);
        pinta();
        w->Barras->Icono_Ultimo.clear();
        QTest::mouseMove(b, b->rect().center());
        pinta();
        const QRect caja = w->Fratool->geometry();
        const QRect boton = en_fondo(b);
        const QRect estado = en_fondo(w->coolStatus);
        switch (c.donde) {
        case Caso::Fila:
            EXPECT_NEAR(caja.right() + 1, en_fondo(&p().fraLateral).left() - px(400), 1);
            // At the icon's row, unless lifted above the status strip.
            if (caja.bottom() + 1 <= estado.top() - px(200) - 1) {
                EXPECT_NEAR(caja.top(), boton.top() - px(50), 1) << "icon at " << boton.top();
                ++vistos_filas;
            } else {
                EXPECT_NEAR(caja.bottom() + 1, estado.top() - px(200), 1);
                EXPECT_GE(boton.bottom(), caja.top()) << "lifted though its row is higher";
            }
            break;
        case Caso::Barra:
            EXPECT_NEAR(caja.left(), boton.left(), 1);
            break;
        case Caso::Estado:
            EXPECT_NEAR(caja.left(), boton.left() + px(50), 1);
            EXPECT_NEAR(caja.bottom() + 1, estado.top() - px(250), 1);
            break;
        }
        QTest::mouseMove(b, QPoint(-5, -5));
        pinta();
    }
    EXPECT_GE(vistos_filas, 5);
}

// With every kind shown, each option frame stands on its kind's row at the
// right end of the rows block, one row high (twips of the design: the rows
// 360 apart in the rows block, the photo and grid row at 1440), and no two
// visible controls of the entity part lie over one another, at two sizes.
TEST_F(Panel_Entidades, CadaMarcoDeOpcionesEstaEnSuFilaYNadaSeSolapa) {
    for (const QSize tamaño : {QSize(1024, 700), QSize(1280, 800)}) {
        SCOPED_TRACE(std::to_string(tamaño.width()));
        w->resize(tamaño);
        pinta();
        for (int i : {0, 1, 2, 3, 4, 6})
            if (ico(i)->fijado() != 1) clic(i);
        const double tpp = p().tpp;
        auto px = [&](double twips) { return static_cast<int>(std::lround(twips / tpp)); };
        auto* F = &p().Fra1;
        QWidget* filas = (*F)[2];
        struct Fila {
            const char* nombre;
            int interruptor;
            QWidget* marco;
            double daz;
        };
        const Fila tabla[] = {{"polylines", 1, (*F)[5], 0},   {"texts", 4, (*F)[6], 360},
                              {"triangles", 2, (*F)[1], 720}, {"contours", 3, (*F)[3], 1080},
                              {"grid", 6, (*F)[7], 1440}};
        for (const Fila& f : tabla) {
            SCOPED_TRACE(f.nombre);
            ASSERT_TRUE(visto(f.marco));
            ASSERT_EQ(f.marco->parentWidget(), filas);
            EXPECT_EQ(ico(f.interruptor)->y(), px(f.daz));
            EXPECT_EQ(f.marco->y(), px(f.daz));
            EXPECT_EQ(f.marco->height(), px(360));
            // Its right end at the part's, less a margin of 30 twips.
            const int derecha = f.marco->mapTo(p().FraEnti, QPoint(f.marco->width(), 0)).x();
            EXPECT_NEAR(derecha, p().FraEnti->width() - px(30), px(60) + 1);
        }
        // Every visible control, in the part's coordinates: none over another.
        std::vector<QWidget*> controles;
        for (QWidget* c : p().FraEnti->findChildren<QWidget*>()) {
            if (!c->isVisibleTo(p().FraEnti) || (qobject_cast<QFrame*>(c) && !qobject_cast<QLabel*>(c))) continue;
            if (c->parentWidget() && (qobject_cast<QComboBox*>(c->parentWidget()) || qobject_cast<QSlider*>(c->parentWidget())))
                continue;  // the parts of a control
            if (auto* l = qobject_cast<QLabel*>(c); l && l->text().trimmed().isEmpty()) continue;
            controles.push_back(c);
        }
        auto rect = [&](QWidget* c) {
            QRect r(c->mapTo(p().FraEnti, QPoint(0, 0)), c->size());
            // A label takes the room of its text.
            if (auto* l = qobject_cast<QLabel*>(c))
                r.setWidth(std::min(r.width(), l->fontMetrics().horizontalAdvance(l->text()) + 2 * l->margin()));
            return r;
        };
        ASSERT_GT(controles.size(), 30u);
        for (std::size_t i = 0; i < controles.size(); ++i)
            for (std::size_t j = i + 1; j < controles.size(); ++j) {
                QWidget *a = controles[i], *b = controles[j];
                if (a->isAncestorOf(b) || b->isAncestorOf(a)) continue;
                EXPECT_FALSE(rect(a).intersects(rect(b)))
                    << a->objectName().toStdString() << " over " << b->objectName().toStdString();
            }
    }
}
