// The layer list of the installed program with its context menu "Capas" and
// its mouse handling, and the triangles picked along a segment: each from the
// list's own rows and menu entries or the command number, through the
// dispatcher, to the drawing.
#include <QApplication>
#include <algorithm>
#include <QCursor>
#include <QMouseEvent>
#include <QMenu>
#include <QTest>
#include <QToolButton>

#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "app/commands/motor/despachador.h"
#include "app/commands/motor/estado_interaccion.h"
#include "app/core/entities/puntos.h"
#include "app/core/model/borra.h"
#include "app/core/entities/capas_panel.h"
#include "app/core/model/capas.h"
#include "app/core/model/dibujos.h"
#include "app/core/model/limpieza.h"
#include "app/core/model_ui/paneles_qt.h"
#include "libs/Vlm4_Ico1/IcoN.h"
#include "app/project/proyecto.h"
#include "app/commands/entidades/propiedades_ordenes.h"
#include "app/core/entities/polilineas_registros.h"
#include "common/registro.h"
#include "app/shell/tests/programa_comun.h"
#include "app/shell/edicion/f_polcrea.h"
#include "app/shell/vista/vista_zoom.h"
#include "app/shell/ventana/panel_entidades_qt.h"
#include "platform/gdi/gdi_qt.h"
#include "app/terrain/edicion_triangulos.h"
#include "libs/Vlm4_Sis/servicio_dialogos.h"
#include "libs/Vlm4_Tabla/Tabla0.h"
#include "libs/Vlm4_Varios/c_Capas1.h"
#include "libs/Vlm4_Varios/c_Puntos1.h"
#include "libs/Vlm4_prop/multidialog.h"
#include "vlm_test/modal.h"

namespace {

struct Capas_Programa : Programa_Fixture {
    vlm::Panel_Capas_Qt* lista() const { return dynamic_cast<vlm::Panel_Capas_Qt*>(w->ListView1); }

    // Three layers b, A, c; points on layers 1, 2, 3, 1, 2, ...; every
    // polyline on c, every text on b; the current layer 1. The list shown.
    void tres_capas() {
        auto& cp = Dibujo_Actual.Cp;
        cp.nocap = 3;
        cp.Capas.ReDimPreserve(3);
        const char* nombres[] = {"b", "A", "c"};
        for (int i = 1; i <= 3; ++i) {
            auto& c = cp.Capas[static_cast<std::size_t>(i)];
            c.Nombre = nombres[i - 1];
            c.activa = VTrue;
            c.Color = 100 + i;
        }
        auto& p = Dibujo_Actual.Pt;
        for (int i = 1; i <= p.nPtos; ++i)
            p.CapaP[static_cast<std::size_t>(i)] = static_cast<std::int16_t>((i - 1) % 3 + 1);
        for (int i = 1; i <= Dibujo_Actual.Cn.NoPoli; ++i) Dibujo_Actual.Cn.Cn[static_cast<std::size_t>(i)].Capa = 3;
        for (int i = 1; i <= Dibujo_Actual.TeX.NoTex; ++i) Dibujo_Actual.TeX.TeX[static_cast<std::size_t>(i)].CAP = 1;
        Dibujo_Actual.Capa_Actual = 1;
        bool b = false;
        CAPAS_ACTUALIZA(b);
        w->show();
        pinta();
    }
    // The middle of row `fila` as the list shows it, scrolled into sight
    // first as the user scrolls: the list keeps the height the side panel
    // gives it.
    QPoint centro(int fila) const {
        auto* l = lista();
        l->scrollToItem(l->topLevelItem(fila - 1));
        pinta();
        return l->visualItemRect(l->topLevelItem(fila - 1)).center();
    }
    // A mouse click on row `fila` of the list with `boton`.
    void pulsa(int fila, Qt::MouseButton boton) {
        vlm::test::clic(lista()->viewport(), boton, {}, centro(fila));
        pinta();
    }
    // The right button on a row: the row is chosen and the menu opens, up
    // for an entry picked with `elige`.
    void menu_en(int fila) {
        pulsa(fila, Qt::RightButton);
        ASSERT_TRUE(lista()->Mn_Capas->isVisible());
    }
    // An entry of the layers menu clicked where the open menu shows it; the
    // menu opened first by a right click on the chosen row when it is not up.
    void elige(QAction* a) {
        QMenu* m = lista()->Mn_Capas;
        if (!m->isVisible()) menu_en(std::max(1, lista()->Fila_Elegida()));
        ASSERT_TRUE(m->isVisible());
        vlm::test::elige_entrada(m, a);
        pinta();
        EXPECT_FALSE(m->isVisible()) << a->text().toStdString();
    }
    int puntos_en(int capa) const {
        int n = 0;
        for (int i = 1; i <= Dibujo_Actual.Pt.nPtos; ++i)
            if (Dibujo_Actual.Pt.CapaP[static_cast<std::size_t>(i)] == capa) ++n;
        return n;
    }
};

// A drawing left without layers (a damaged file) gets one before the next
// command runs: the layer creation dialog, and the layer named there current.
TEST_F(Capas_Programa, UnDibujoSinCapasPideUnaAntesDeLaOrden) {
    auto& d = Dibujo_Actual;
    d.Cp.nocap = 0;
    vlm::Marca_Pon(vlm::Marca_Capas);
    vlm::Servicio_Guionado::Respuesta_Prop r;
    r.textos[1] = "Rescate";
    guion.propiedades.push_back(r);
    orden("1867");
    ASSERT_EQ(guion.prop_pedidas.size(), 1u);
    EXPECT_EQ(guion.prop_pedidas[0].titulo, "Crear capa:");
    ASSERT_EQ(d.Cp.nocap, 1);
    EXPECT_EQ(d.Cp.Capas[1].Nombre, "Rescate");
    EXPECT_EQ(d.Capa_Actual, 1);
}

// The undo and redo icons after the menu tabs follow the undo store: undo shown
// once a command changed the drawing; a click on it undoes the change and
// shows redo, whose click brings it back.
TEST_F(Capas_Programa, LosIconosDeDeshacerYRehacerSiguenAlAlmacen) {
    auto* d = w->Frame21->findChild<IcoN*>(QStringLiteral("Ico249"));
    auto* r = w->Frame21->findChild<IcoN*>(QStringLiteral("Ico250"));
    auto* x = w->coolStatus->findChild<QLabel*>(QStringLiteral("labX"));
    ASSERT_NE(d, nullptr);
    ASSERT_NE(r, nullptr);
    ASSERT_NE(x, nullptr);
    EXPECT_FALSE(r->isVisible());  // nothing undone yet
    EXPECT_FALSE(x->isVisible());
    const std::int32_t capas = Dibujo_Actual.Cp.nocap;
    vlm::Servicio_Guionado::Respuesta_Prop nueva;
    nueva.textos[1] = "Nueva";
    guion.propiedades.push_back(nueva);
    orden("2411");
    ASSERT_EQ(Dibujo_Actual.Cp.nocap, capas + 1);
    orden("1867");  // a later command stores the changed drawing as a level too
    EXPECT_TRUE(d->isVisible());
    EXPECT_FALSE(x->isVisible());
    vlm::test::clic(d, Qt::LeftButton, {}, QPoint(3, 3));
    pinta();
    EXPECT_EQ(Dibujo_Actual.Cp.nocap, capas);
    EXPECT_TRUE(r->isVisible());
    vlm::test::clic(r, Qt::LeftButton, {}, QPoint(3, 3));
    pinta();
    EXPECT_EQ(Dibujo_Actual.Cp.nocap, capas + 1);
}

TEST_F(Capas_Programa, ElMenuCapasTieneSusEntradasEnOrden) {
    auto* l = lista();
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->Mn_Capas->title().toStdString(), "Capas");
    std::vector<std::string> vistos;
    for (QAction* a : l->Mn_Capas->actions())
        vistos.push_back(a->isSeparator() ? "-" : a->objectName().toStdString());
    const std::vector<std::string> esperados = {
        "Capa_pon_principal", "Cap_crea", "Cap_renombrar", "Cap_editor", "-", "Cap_eliminar", "-",
        "Cap_Elimiar_vacias", "Cap_Elimiar_Desactivadas", "Cap_Elimiar_todas_Aislando", "-", "Cap_invertir",
        "Cap_Ordenar", "Cap_Agrupar_Iguales", "-", "Cap_Camcelar"};
    EXPECT_EQ(vistos, esperados);
    EXPECT_EQ(l->mnAgrupar->text().toStdString(), "Agrupar capas  iguales");
    EXPECT_EQ(l->mnVacias->text().toStdString(), "Eliminar capas vacias");
    // The program gave the list what the menu runs above it.
    EXPECT_TRUE(l->Envia_Orden && l->Deshacer_Nivel && l->Renombrar_Capa && l->Editor_Capas);
}

TEST_F(Capas_Programa, ElBotonDerechoEligeLaFilaYAislarlaDejaSoloEsaCapaHastaDeshacer) {
    auto& d = Dibujo_Actual;
    ASSERT_GE(d.Pt.nPtos, 3);
    tres_capas();
    const int n0 = d.Pt.nPtos, en_a = puntos_en(2);
    ASSERT_GT(en_a, 0);
    // The right button on row 2 chooses it, names it in the menu and
    // switches nothing.
    menu_en(2);
    EXPECT_EQ(lista()->Fila_Elegida(), 2);
    EXPECT_TRUE(es_cierto(d.Cp.Capas[2].activa));
    EXPECT_EQ(lista()->mnAislar->text().toStdString(), "Eliminar todas las capas menos <A>");
    EXPECT_EQ(lista()->mnEliminar->text().toStdString(), "Eliminar la capa <A>");
    EXPECT_EQ(lista()->mnRenombrar->text().toStdString(), "Renombrar la capa <A>");
    EXPECT_EQ(lista()->mnPrincipal->text().toStdString(), "Poner como Principal la capa <A>");
    // "Eliminar todas las capas menos <A>" runs 2425 through the dispatcher.
    elige(lista()->mnAislar);
    pinta();
    ASSERT_EQ(d.Cp.nocap, 1);
    EXPECT_EQ(d.Cp.Capas[1].Nombre, "A");
    EXPECT_EQ(lista()->topLevelItemCount(), 1);
    EXPECT_LT(d.Pt.nPtos, n0);
    EXPECT_GE(d.Pt.nPtos, en_a);
    // The dispatcher recorded the undo level: undo brings the three back.
    orden("1831");
    EXPECT_EQ(d.Cp.nocap, 3);
    EXPECT_EQ(d.Pt.nPtos, n0);
}

TEST_F(Capas_Programa, LaOrden2425ActuaSobreLaFilaElegidaConElRaton) {
    auto& d = Dibujo_Actual;
    tres_capas();
    // No row chosen after the rebuild: nothing goes.
    orden("2425");
    EXPECT_EQ(d.Cp.nocap, 3);
    // A left click chooses row 3 (and switches it off, as the list does);
    // 2425 from its number keeps layer c only.
    pulsa(3, Qt::LeftButton);
    EXPECT_EQ(lista()->Fila_Elegida(), 3);
    EXPECT_FALSE(es_cierto(d.Cp.Capas[3].activa));
    orden("2425");
    ASSERT_EQ(d.Cp.nocap, 1);
    EXPECT_EQ(d.Cp.Capas[1].Nombre, "c");
    for (int i = 1; i <= d.Pt.nPtos; ++i) EXPECT_EQ(d.Pt.CapaP[static_cast<std::size_t>(i)], 1);
}

TEST_F(Capas_Programa, LosClicsIzquierdosConmutanSalvoTrasUnDobleClic) {
    auto& d = Dibujo_Actual;
    tres_capas();
    pulsa(2, Qt::LeftButton);
    EXPECT_FALSE(es_cierto(d.Cp.Capas[2].activa));
    pulsa(2, Qt::LeftButton);
    EXPECT_TRUE(es_cierto(d.Cp.Capas[2].activa));
    // A double click makes row 2 current; the release that follows it is
    // swallowed, the next click switches again.
    vlm::test::doble_clic(lista()->viewport(), Qt::LeftButton, {}, centro(2));
    pinta();
    EXPECT_EQ(d.Capa_Actual, 2);
    const bool tras_doble = es_cierto(d.Cp.Capas[2].activa);
    vlm::test::suelta(lista()->viewport(), Qt::LeftButton, {}, centro(2));
    pinta();
    EXPECT_EQ(es_cierto(d.Cp.Capas[2].activa), tras_doble);
}

TEST_F(Capas_Programa, LasEntradasDelMenuRenombranOrdenanInviertenYEliminan) {
    auto& d = Dibujo_Actual;
    tres_capas();
    auto* l = lista();
    // Rename row 3: the answer is taken as typed; an empty answer keeps it.
    menu_en(3);
    guion.imputs.push_back({"Señales", vlm::Cierre::Aceptar});
    elige(l->mnRenombrar);
    EXPECT_EQ(d.Cp.Capas[3].Nombre, "Señales");
    EXPECT_EQ(l->topLevelItem(2)->text(0).toStdString(), "Señales");
    menu_en(3);
    guion.imputs.push_back({"", vlm::Cierre::Cancelar});
    elige(l->mnRenombrar);
    EXPECT_EQ(d.Cp.Capas[3].Nombre, "Señales");
    // "Ordenar capas" runs 2452: A, b, Señales, and the points follow.
    const int en_b = puntos_en(1), en_a = puntos_en(2);
    elige(l->mnOrdenar);
    pinta();
    EXPECT_EQ(d.Cp.Capas[1].Nombre, "A");
    EXPECT_EQ(d.Cp.Capas[2].Nombre, "b");
    EXPECT_EQ(puntos_en(1), en_a);
    EXPECT_EQ(puntos_en(2), en_b);
    // "Invertir estado capas " twice gives every flag back.
    elige(l->mnInvertir);
    for (int i = 1; i <= 3; ++i) EXPECT_FALSE(es_cierto(d.Cp.Capas[static_cast<std::size_t>(i)].activa)) << i;
    elige(l->mnInvertir);
    for (int i = 1; i <= 3; ++i) EXPECT_TRUE(es_cierto(d.Cp.Capas[static_cast<std::size_t>(i)].activa)) << i;
    // "Eliminar la capa <b>" deletes row 2 with its points, and undo brings it back.
    const int n0 = d.Pt.nPtos;
    menu_en(2);
    elige(l->mnEliminar);
    pinta();
    EXPECT_EQ(d.Cp.nocap, 2);
    EXPECT_EQ(d.Cp.Capas[2].Nombre, "Señales");
    EXPECT_LT(d.Pt.nPtos, n0);
    orden("1831");
    EXPECT_EQ(d.Cp.nocap, 3);
    EXPECT_EQ(d.Pt.nPtos, n0);
    // "Crear capa" runs 2411: its dialog accepted with a name adds the layer.
    guion.propiedades.push_back({vlm::Cierre::Aceptar, {{1, "Muro"}}, {}, {}});
    elige(l->mnCrear);
    pinta();
    EXPECT_EQ(d.Cp.nocap, 4);
    EXPECT_EQ(l->topLevelItemCount(), 4);
}

// The entries that make a layer current, open the layer editor and delete
// layers wholesale, each on the list of the running program.
TEST_F(Capas_Programa, LasEntradasDeCapaPrincipalEditorYBorradosEnBloque) {
    auto& d = Dibujo_Actual;
    tres_capas();
    auto* l = lista();
    // "Poner como Principal la capa <c>".
    menu_en(3);
    elige(l->mnPrincipal);
    pinta();
    EXPECT_EQ(d.Capa_Actual, 3);
    // "Editor general " opens the layer table (2441's editor) on the three layers.
    int filas = 0;
    vlm::test::responde<vlm::varios::F_Capas>([&](vlm::varios::F_Capas& f) {
        filas = f.tabla->Rows() - 1;
        f.cmdCancelar->click();
    }, [&] { elige(l->mnEditor); });
    EXPECT_EQ(filas, 3);
    // A fourth, empty layer goes with "Eliminar capas vacias" (2421).
    d.Cp.nocap = 4;
    d.Cp.Capas.ReDimPreserve(4);
    d.Cp.Capas[4].Nombre = "Vacía";
    d.Cp.Capas[4].activa = VTrue;
    elige(l->mnVacias);
    pinta();
    EXPECT_EQ(d.Cp.nocap, 3);
    EXPECT_EQ(l->topLevelItemCount(), 3);
    // Layer A switched off goes with "Eliminar capas desactivadas", after
    // an undo level: undo brings it back.
    const int n0 = d.Pt.nPtos;
    pulsa(2, Qt::LeftButton);
    ASSERT_FALSE(es_cierto(d.Cp.Capas[2].activa));
    elige(l->mnDesactivadas);
    pinta();
    EXPECT_EQ(d.Cp.nocap, 2);
    EXPECT_EQ(d.Cp.Capas[1].Nombre, "b");
    EXPECT_EQ(d.Cp.Capas[2].Nombre, "c");
    orden("1831");
    EXPECT_EQ(d.Cp.nocap, 3);
    EXPECT_EQ(d.Pt.nPtos, n0);
}

// A 10 m square split by its diagonal 1-3 into two triangles, in a new drawing.
void cuadrado() {
    M_Añade_planta("Cuadrado", false);
    const double c[4][3] = {{0, 0, 50}, {10, 0, 52}, {10, 10, 60}, {0, 10, 58}};
    for (const auto& p : c) Ptos_crea_uno_NXYZC("", p[0], p[1], p[2], "", 0);
    MDT_crear_triangulo(1, 2, 3, true);
    MDT_crear_triangulo(1, 3, 4, true);
    if (auto& f = vlm::servicio_vista().Zoom_Extensiones) f();
    Programa_Fixture::pinta();
}

TEST_F(Capas_Programa, TriangulosAlLargoDeUnSegmentoYSuPerimetro) {
    ASSERT_TRUE(vlm::ordenes::Hay_Rama("2628"));
    cuadrado();
    auto& d = Dibujo_Actual;
    // A segment beside the square crosses nothing: no selection, the message.
    orden("2628");
    ASSERT_EQ(vlm::ordenes::interaccion().Orden_Actual, "Selecciona_MDT_alineac");
    clic(*w, 12, 2);
    clic(*w, 12, 8);
    EXPECT_TRUE(mensaje_visto("No hay triangulos seleccionados"));
    EXPECT_EQ(d.Sel_Tri.n, 0);
    EXPECT_EQ(d.Cn.NoPoli, 0);
    // A segment across both triangles: both selected, their outline drawn as
    // one polyline through the four corners, and polylines displayed.
    orden("2628");
    clic(*w, 2, 5);
    clic(*w, 8, 5);
    EXPECT_EQ(d.Sel_Tri.n, 2);
    ASSERT_EQ(d.Cn.NoPoli, 1);
    const auto& p = d.Cn.Cn[1];
    std::vector<int> v;
    for (int k = 1; k <= p.nVer; ++k) v.push_back(p.Ver[static_cast<std::size_t>(k)]);
    for (int q = 1; q <= 4; ++q) EXPECT_NE(std::find(v.begin(), v.end(), q), v.end()) << q;
    EXPECT_EQ(d.Pols.DibujaPol, 1);
    EXPECT_TRUE(vlm::ordenes::interaccion().Orden_Actual.empty());
    // Without a model the command does not start.
    Borra_MDT();
    orden("2628");
    EXPECT_NE(vlm::ordenes::interaccion().Orden_Actual, "Selecciona_MDT_alineac");
}

// The base dialog through 2119: the name's "+", the code offered as "Base"
// whatever is remembered, empty coordinates as 0, the answers remembered.
TEST_F(Capas_Programa, ElDialogoDeBasesDaSuNombreYSuCodigo) {
    auto& d = Dibujo_Actual;
    const int n0 = d.Pt.nPtos;
    R_Grabar_un_dato_en_Win("Velmora", "Puntoss", "Codigo", std::string_view("Vértice"));
    guion.propiedades.push_back({vlm::Cierre::Aceptar, {{1, "Q7"}, {2, "1,5"}, {3, "2"}, {4, "3"}}, {}, {}});
    guion.propiedades.push_back({vlm::Cierre::Aceptar, {{1, "A+B"}, {5, "Hito"}, {6, "Vértices"}}, {}, {}});
    guion.propiedades.push_back({vlm::Cierre::Aceptar, {{1, ""}}, {}, {}});
    guion.propiedades.push_back({vlm::Cierre::Aceptar, {{1, "+"}}, {}, {}});
    guion.propiedades.push_back({vlm::Cierre::Cancelar, {}, {}, {}});
    orden("2119");
    ASSERT_EQ(d.Pt.nPtos, n0 + 4);
    ASSERT_EQ(guion.prop_pedidas.size(), 5u);
    EXPECT_EQ(guion.prop_pedidas[0].titulo, "Añadir Bases");
    struct Caso {
        const char* nombre;
        const char* codigo;
        double x;
    } casos[] = {{"+Q7", "Base", 1.5}, {"A+B", "Hito", 0}, {"+", "Base", 0}, {nullptr, "Base", 0}};
    for (int k = 0; k < 4; ++k) {
        const auto i = static_cast<std::size_t>(n0 + 1 + k);
        const std::string nombre = casos[k].nombre ? casos[k].nombre : "+" + std::to_string(n0 + 4);
        EXPECT_EQ(d.Pt.Nmb[i], nombre) << k;
        EXPECT_EQ(d.Pt.Codigo[i], casos[k].codigo) << k;
        EXPECT_DOUBLE_EQ(d.Pt.X[i], casos[k].x) << k;
    }
    EXPECT_DOUBLE_EQ(d.Pt.z[static_cast<std::size_t>(n0 + 1)], 3);
    EXPECT_EQ(d.Cp.Capas[static_cast<std::size_t>(d.Pt.CapaP[static_cast<std::size_t>(n0 + 2)])].Nombre, "Vértices");
    // The last accepted answers are remembered; the cancel kept them.
    EXPECT_EQ(R_Lee_un_dato_en_Win("Velmora", "Puntoss", "Codigo", ""), "Base");
    EXPECT_EQ(R_Lee_un_dato_en_Win("Velmora", "Puntoss", "Capa", ""), "Vértices");
}

// The heights-from-texts dialog through 7307: the measured offsets and a
// tenth of the first text's height offered, the accepted tolerance
// remembered; a cancel gives no heights.
TEST_F(Capas_Programa, ElDialogoDeCotasDeTextosOfreceElDesfaseMedido) {
    cuadrado();
    auto& D = Dibujo_Actual;
    auto texto = [&](const char* t, double x, double y, double alto) {
        T_Texto r;
        r.Text = t;
        r.Alto = alto;
        r.X1 = x, r.Y1 = y, r.X2 = x + 1, r.Y2 = y, r.X3 = x, r.Y3 = y + alto;
        if (D.TeX.TeX.empty()) D.TeX.TeX.ReDim(0);
        D.TeX.TeX.ReDimPreserve(D.TeX.NoTex);
        D.TeX.TeX.push_back(r);
        D.TeX.NoTex += 1;
    };
    // Point 2 (10, 0) carries its height 71,5 at (+0.4, +0.3); point 4, 83,25
    // (0, 10) at (+0.45, +0.3), 5 cm off the example.
    texto("71,5", 10.4, 0.3, 2);
    texto("83,25", 0.45, 10.3, 2);
    vlm::servicio_vista().Dibuja_Entidades();
    pinta();
    // Cancelled: no height changes.
    guion.propiedades.push_back({vlm::Cierre::Cancelar, {}, {}, {}});
    orden("7307");
    clic(*w, 10, 0);
    clic(*w, 10.6, 0.4);
    ASSERT_EQ(guion.prop_pedidas.size(), 1u);
    EXPECT_EQ(guion.prop_pedidas[0].titulo, "Cotas de Textos");
    EXPECT_DOUBLE_EQ(D.Pt.z[2], 52);
    // Accepted untouched: the offsets of the example and a tolerance of 0.2
    // (a tenth of the first text's 2 m), which takes both texts.
    orden("7307");
    clic(*w, 10, 0);
    clic(*w, 10.6, 0.4);
    EXPECT_DOUBLE_EQ(D.Pt.z[2], 71.5);
    EXPECT_DOUBLE_EQ(D.Pt.z[4], 83.25);
    EXPECT_NEAR(S_Val(R_Lee_un_dato_en_Win("Velmora", "Cotas", "T", "")), 0.2, 1e-9);
}

// The heights-from-texts dialog in the program's own window: an offset or
// the tolerance emptied or typed as no number is named while the window
// stays open with what was typed, and its "Cancelar" then gives no heights.
TEST_F(Capas_Programa, UnDesfaseVacioOQueNoEsNumeroSeNombraYNoDaCotas) {
    cuadrado();
    auto& D = Dibujo_Actual;
    T_Texto r;
    r.Text = "71,5";
    r.Alto = 2;
    r.X1 = 10.4, r.Y1 = 0.3, r.X2 = 11.4, r.Y2 = 0.3, r.X3 = 10.4, r.Y3 = 2.3;
    if (D.TeX.TeX.empty()) D.TeX.TeX.ReDim(0);
    D.TeX.TeX.ReDimPreserve(D.TeX.NoTex);
    D.TeX.TeX.push_back(r);
    D.TeX.NoTex += 1;
    vlm::servicio_vista().Dibuja_Entidades();
    pinta();
    const u_Puntos antes = D.Pt;
    const struct {
        int fila;
        const char* tecleado;
        const char* aviso;
    } casos[] = {{1, "", "Falta el valor de < Desfase en X >."},
                 {2, "0.3abc", "El valor < 0.3abc > de < Desfase en Y > no es un número."},
                 {3, "   ", "Falta el valor de < Tolerancia >."}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.aviso);
        guion.cajas.llamadas.clear();
        bool abierta = false;
        std::string otra;
        auto* servicio = vlm::set_servicio_dialogos(nullptr);
        vlm::test::responde<MultiDialog>([&](MultiDialog& f) {
            // Another row typed first: it is still there after the refusal.
            QLineEdit* t = f.Text[static_cast<std::size_t>(c.fila == 1 ? 1 : 0)];
            t->setFocus();
            t->selectAll();
            QTest::keyClicks(t, "0.45");
            QLineEdit* e = f.Text[static_cast<std::size_t>(c.fila - 1)];
            e->setFocus();
            e->selectAll();
            if (*c.tecleado) QTest::keyClicks(e, c.tecleado);
            else QTest::keyClick(e, Qt::Key_Delete);
            vlm::test::clic(f.cmdAceptar);
            abierta = f.isVisible();
            otra = t->text().toStdString();
            if (abierta) vlm::test::clic(f.cmdCancelar);
        }, [&] {
            orden("7307");
            clic(*w, 10, 0);
            clic(*w, 10.6, 0.4);
        });
        vlm::set_servicio_dialogos(servicio);
        EXPECT_TRUE(abierta);
        EXPECT_EQ(otra, "0.45");
        EXPECT_TRUE(mensaje_visto(c.aviso));
        EXPECT_EQ(D.Pt, antes);
    }
}

// The platform's dialog (its command is not built yet: it is called here as
// the command will call it).
TEST_F(Capas_Programa, ElDialogoDePlataformaLeeTaludesYRecuerdaSusValores) {
    auto& d = Dibujo_Actual;
    const int n = d.Cp.nocap;
    ASSERT_GE(n, 1);
    d.Cp.Capas[1].Color = 12345;
    // Two layers of one name: the polylines of both are counted.
    d.Cp.Capas[static_cast<std::size_t>(n)].Nombre = d.Cp.Capas[1].Nombre;
    for (int j = 1; j <= d.Cn.NoPoli; ++j) d.Cn.Cn[static_cast<std::size_t>(j)].Capa = 1;
    if (d.Cn.NoPoli >= 2) d.Cn.Cn[2].Capa = static_cast<std::int16_t>(n);
    ASSERT_GE(d.Cn.NoPoli, 1);
    struct Salida {
        double equi = -1, talh = 0, talv = 0, tmax = 105, tmin = 100, tmed = 102, pmax = 106, pmin = 99, pmed = 103;
        std::string capa_p, capa_c, mod, s11;
        std::int32_t col_p = 0, col_c = 0, s9 = 0, col_d = 0, col_t = 0, npol = 0;
        bool redondo = true;
        std::int32_t pol = 1;
        void llama() {
            Prop_Esplanada_saca(equi, pol, talh, talv, capa_p, capa_c, col_p, col_c, s9, mod, s11, tmax, tmin, tmed,
                                pmax, pmin, pmed, col_d, col_t, redondo, npol);
        }
    };
    // Accepted untouched: the defaults, the layer's colour for the platform.
    Salida a;
    a.llama();
    ASSERT_EQ(guion.prop_pedidas.size(), 1u);
    EXPECT_EQ(guion.prop_pedidas[0].titulo, "Plataforma:");
    EXPECT_DOUBLE_EQ(a.equi, 10);
    // The slopes every platform command reads with their defaults, 1/1 each.
    EXPECT_DOUBLE_EQ(a.talh, 1);
    EXPECT_DOUBLE_EQ(a.talv, 1);
    EXPECT_EQ(a.col_p, 12345);
    EXPECT_EQ(a.col_t, 0xFF0000);
    EXPECT_EQ(a.col_d, 0xFF);
    EXPECT_EQ(a.col_c, 0xFF00);
    EXPECT_EQ(a.capa_p, "Plataforma");
    EXPECT_EQ(a.capa_c, "Contacto");
    EXPECT_EQ(a.mod, "Si");
    EXPECT_FALSE(a.redondo);
    EXPECT_EQ(a.npol, d.Cn.NoPoli);
    EXPECT_DOUBLE_EQ(S_Val(R_Lee_un_dato_en_Win("Velmora", "Esplanada", "Talud Horiz", "")), 1);
    EXPECT_DOUBLE_EQ(S_Val(R_Lee_un_dato_en_Win("Velmora", "Esplanada", "Talud Vertical", "")), 1);
    EXPECT_EQ(R_Lee_un_dato_en_Win("Velmora", "Esplanada", "Talud Horiz 2", "-"), "-");
    EXPECT_EQ(R_Lee_un_dato_en_Win("Velmora", "Esplanada", "ColPlataforma", ""), "12345");
    // A new equidistance with a slope that is no "H/V": the slope's message,
    // the dialog again from what is remembered, and a cancel there gives 0
    // and leaves the settings alone.
    guion.propiedades.push_back({vlm::Cierre::Aceptar, {{6, "4"}, {7, "2-1"}}, {}, {}});
    guion.propiedades.push_back({vlm::Cierre::Cancelar, {}, {}, {}});
    Salida b;
    b.llama();
    EXPECT_TRUE(mensaje_visto("Tu Talud 2-1"));
    EXPECT_EQ(guion.prop_pedidas.size(), 3u);
    EXPECT_DOUBLE_EQ(b.equi, 0);
    EXPECT_DOUBLE_EQ(S_Val(R_Lee_un_dato_en_Win("Velmora", "Esplanada", "Distancia parcial", "")), 10);
    // A slope of 0 is refused the same way; then typed values are taken.
    guion.propiedades.push_back({vlm::Cierre::Aceptar, {{8, "0/2"}}, {}, {}});
    guion.propiedades.push_back({vlm::Cierre::Aceptar, {{6, "2,5"}, {8, "3/2"}}, {}, {{11, 777}}});
    Salida c;
    c.llama();
    EXPECT_DOUBLE_EQ(c.equi, 2.5);
    EXPECT_DOUBLE_EQ(c.talv, 1.5);
    EXPECT_EQ(c.col_t, 777);
    EXPECT_DOUBLE_EQ(S_Val(R_Lee_un_dato_en_Win("Velmora", "Esplanada", "Talud Vertical", "")), 1.5);
    EXPECT_EQ(R_Lee_un_dato_en_Win("Velmora", "Esplanada", "Talud Vertical 2", "-"), "-");
    EXPECT_DOUBLE_EQ(S_Val(R_Lee_un_dato_en_Win("Velmora", "Esplanada", "Distancia parcial", "")), 2.5);
    // The slopes another platform command remembered are the ones shown (an
    // untouched Aceptar reads its rows back) and given back as they were.
    R_Grabar_un_dato_en_Win("Velmora", "Esplanada", "Talud Horiz", std::string_view("2.5"));
    R_Grabar_un_dato_en_Win("Velmora", "Esplanada", "Talud Vertical", std::string_view("0.75"));
    guion.propiedades.push_back({vlm::Cierre::Aceptar, {}, {}, {}});
    Salida e;
    e.llama();
    EXPECT_DOUBLE_EQ(e.talh, 2.5);
    EXPECT_DOUBLE_EQ(e.talv, 0.75);
}

// Ten points 1..10 on a line, named P1..P10; triangles (1,2,3), (2,3,4),
// (4,5,6), (8,9,10), (5,6,7); polylines 2-3-4, 9-10 and 5-6-7-8.
void diez_puntos() {
    M_Añade_planta("Diez", false);
    for (int i = 1; i <= 10; ++i)
        Ptos_crea_uno_NXYZC("P" + std::to_string(i), 10.0 * i, (i % 2) * 7.0, 100 + i, "", 0);
    for (auto [a, b, c] : {std::tuple{1, 2, 3}, {2, 3, 4}, {4, 5, 6}, {8, 9, 10}, {5, 6, 7}})
        MDT_crear_triangulo(a, b, c, true);
    for (const std::vector<int>& v : {std::vector<int>{2, 3, 4}, {9, 10}, {5, 6, 7, 8}}) {
        Poli_crea(static_cast<std::int32_t>(v.size()), 0);
        auto& p = Dibujo_Actual.Cn.Cn[static_cast<std::size_t>(Dibujo_Actual.Cn.NoPoli)];
        for (std::size_t k = 0; k < v.size(); ++k) p.Ver[k + 1] = v[k];
    }
    if (auto& f = vlm::servicio_vista().Zoom_Extensiones) f();
    Programa_Fixture::pinta();
}

std::vector<int> vertices(int j) {
    const auto& p = Dibujo_Actual.Cn.Cn[static_cast<std::size_t>(j)];
    std::vector<int> v;
    for (int k = 1; k <= p.nVer; ++k) v.push_back(p.Ver[static_cast<std::size_t>(k)]);
    return v;
}
std::vector<std::vector<int>> triangulos() {
    const auto& t = Dibujo_Actual.Tr;
    std::vector<std::vector<int>> r;
    for (int k = 0; k <= t.NoTri; ++k) {
        const auto s = static_cast<std::size_t>(k);
        std::vector<int> v{t.V1[s], t.V2[s], t.V3[s]};
        std::sort(v.begin(), v.end());
        r.push_back(v);
    }
    std::sort(r.begin(), r.end());
    return r;
}

// Esc in the point table's grid, as in every window: the first one drops
// the value being typed in a cell, the second one closes the window as its
// "Cancelar" does; the points are as they were.
TEST_F(Capas_Programa, EscEnLaRejillaCancelaLaCeldaYLuegoLaVentana) {
    const auto puntos = Dibujo_Actual.Pt;
    ASSERT_GT(puntos.nPtos, 0);
    bool casilla = false, abierta = false, cerrada = false;
    std::string antes, despues;
    std::pair<int, int> celda, vista;
    vlm::test::Opciones_Respuesta pronto;
    pronto.espera_ms = 5000;
    vlm::test::responde<vlm::varios::f_Puntos>(
        [&](vlm::varios::f_Puntos& f) {
            Tabla0& t = *f.tabla;
            t.Selecciona(1, 3);
            antes = t.TextMatrix(1, 3);
            // The window active and its cell box focused, as on a desktop.
            QApplication::setActiveWindow(&f);
            t.Tablero->setFocus();
            QTest::keyClick(t.Tablero, Qt::Key_9);
            casilla = t.Casilla->isVisible() && t.Casilla->hasFocus();
            QTest::keyClick(t.Casilla, Qt::Key_Escape);
            pinta();
            abierta = f.isVisible() && !t.Casilla->isVisible();
            despues = t.TextMatrix(1, 3);
            // Esc leaves the cell where it was, in the grid's own and in the view's.
            celda = {t.Row(), t.Col()};
            vista = {t.Tablero->currentIndex().row() + 1, t.Tablero->currentIndex().column() + 1};
            QTest::keyClick(t.Tablero, Qt::Key_Escape);
            cerrada = !f.isVisible();
        },
        [] { orden("2141"); }, pronto);
    EXPECT_TRUE(casilla);
    EXPECT_TRUE(abierta);
    EXPECT_EQ(despues, antes);
    EXPECT_EQ(celda, std::make_pair(1, 3));
    EXPECT_EQ(vista, std::make_pair(1, 3));
    EXPECT_TRUE(cerrada);
    EXPECT_EQ(Dibujo_Actual.Pt, puntos);
}

// Rows 3 and 10 deleted in the point table (2141): the triangles that used
// them go, the polylines lose them, the points above move down.
TEST_F(Capas_Programa, BorrarLasFilas3Y10RenumeraTriangulosYPolilineas) {
    diez_puntos();
    auto& d = Dibujo_Actual;
    ASSERT_EQ(d.Pt.nPtos, 10);
    ASSERT_EQ(d.Tr.NoTri + 1, 5);
    vlm::test::responde<vlm::varios::f_Puntos>([](vlm::varios::f_Puntos& f) {
        f.tabla->Selecciona(10, 2, 10, 7);
        f.tabla->Eliminar_Filas();
        f.tabla->Selecciona(3, 2, 3, 7);
        f.tabla->Eliminar_Filas();
        f.cmdAceptar->click();
    }, [] { orden("2141"); });
    ASSERT_EQ(d.Pt.nPtos, 8);
    for (int i = 3; i <= 8; ++i) EXPECT_EQ(d.Pt.Nmb[static_cast<std::size_t>(i)], "P" + std::to_string(i + 1));
    // (4,5,6) and (5,6,7) are left, as (3,4,5) and (4,5,6).
    EXPECT_EQ(triangulos(), (std::vector<std::vector<int>>{{3, 4, 5}, {4, 5, 6}}));
    ASSERT_EQ(d.Cn.NoPoli, 2);
    EXPECT_EQ(vertices(1), (std::vector<int>{2, 3}));  // 2-3-4: 3 gone, old 4 is 3
    EXPECT_EQ(vertices(2), (std::vector<int>{4, 5, 6, 7}));  // 9-10 went; 5-6-7-8 moved down
}

// A row deleted and one added in the same pass keep the count; the
// references follow the rows all the same.
TEST_F(Capas_Programa, BorrarYAñadirEnUnaPasadaTambienRenumera) {
    diez_puntos();
    auto& d = Dibujo_Actual;
    vlm::test::responde<vlm::varios::f_Puntos>([](vlm::varios::f_Puntos& f) {
        f.tabla->Selecciona(3, 2, 3, 7);
        f.tabla->Eliminar_Filas();
        const std::int32_t r = f.tabla->Rows();
        f.tabla->Rows(r + 1);
        f.tabla->TextMatrix(r, 2, "Nuevo");
        f.tabla->TextMatrix(r, 3, "500");
        f.tabla->TextMatrix(r, 4, "500");
        f.tabla->TextMatrix(r, 5, "1");
        f.cmdAceptar->click();
    }, [] { orden("2141"); });
    ASSERT_EQ(d.Pt.nPtos, 10);
    EXPECT_EQ(d.Pt.Nmb[10], "Nuevo");
    EXPECT_EQ(d.Pt.Nmb[3], "P4");
    EXPECT_EQ(vertices(1), (std::vector<int>{2, 3}));
    EXPECT_EQ(vertices(2), (std::vector<int>{8, 9}));
    EXPECT_EQ(triangulos(), (std::vector<std::vector<int>>{{3, 4, 5}, {4, 5, 6}, {7, 8, 9}}));
}

// The spreadsheet-like table (2142) keeps no point numbers: after its
// warning answered Yes and an accepted table, the polylines, the model and
// the contours are gone instead of pointing at other points; a No opens
// nothing and keeps them.
TEST_F(Capas_Programa, LaTablaTipoExcelNoDejaReferenciasViejas) {
    diez_puntos();
    auto& d = Dibujo_Actual;
    guion.cajas.respuestas.clear();
    guion.cajas.respuestas.push_back(vlm::platform::resp::No);
    orden("2142");
    EXPECT_TRUE(mensaje_visto("polilineas,MDT"));
    EXPECT_EQ(d.Cn.NoPoli, 3);
    guion.cajas.respuestas.push_back(vlm::platform::resp::Yes);
    vlm::test::responde<vlm::varios::f_Puntos>([](vlm::varios::f_Puntos& f) {
        f.tabla->Selecciona(3, 1, 3, 6);
        f.tabla->Eliminar_Filas();
        f.cmdAceptar->click();
    }, [] { orden("2142"); });
    EXPECT_EQ(d.Pt.nPtos, 9);
    EXPECT_EQ(d.Pt.Nmb[3], "P4");
    EXPECT_EQ(d.Cn.NoPoli, 0);
    EXPECT_LE(d.Tr.NoTri, 0);
    EXPECT_EQ(d.Cv.NoCurvas, 0);
}

// The selected-points table (2145) on points 2, 5 and 7: the row of 5
// deleted and the Z of 7 changed; point 5 goes, the points above it move
// down and the old 7 (now 6) has the new Z. A selected polyline alone
// brings its vertices into the table.
TEST_F(Capas_Programa, LaTablaDeSeleccionadosBorraUnoYEscribeOtro) {
    diez_puntos();
    auto& d = Dibujo_Actual;
    d.Sel_Pun.n = 3;
    d.Sel_Pun.L.ReDim(3);
    d.Sel_Pun.L[1] = 2, d.Sel_Pun.L[2] = 5, d.Sel_Pun.L[3] = 7;
    vlm::test::responde<vlm::varios::f_Puntos>([](vlm::varios::f_Puntos& f) {
        ASSERT_EQ(f.tabla->Rows(), 4);
        EXPECT_EQ(f.tabla->TextMatrix(2, 1), "5");
        f.tabla->TextMatrix(3, 5, "555");
        f.tabla->Selecciona(2, 2, 2, 7);
        f.tabla->Eliminar_Filas();
        f.cmdAceptar->click();
    }, [] { orden("2145"); });
    ASSERT_EQ(d.Pt.nPtos, 9);
    EXPECT_EQ(d.Pt.Nmb[5], "P6");
    EXPECT_EQ(d.Pt.Nmb[6], "P7");
    EXPECT_DOUBLE_EQ(d.Pt.z[6], 555);
    EXPECT_DOUBLE_EQ(d.Pt.z[2], 102);
    EXPECT_EQ(vertices(3), (std::vector<int>{5, 6, 7}));  // 5-6-7-8 lost 5
    EXPECT_EQ(d.Sel_Pun.n, 0);
    // Only polyline 9-10 (now 8-9) selected: its two vertices are the rows.
    d.Sel_Pol.n = 1;
    d.Sel_Pol.L.ReDim(1);
    d.Sel_Pol.L[1] = 2;
    ASSERT_EQ(vertices(2), (std::vector<int>{8, 9}));
    std::vector<std::string> numeros;
    vlm::test::responde<vlm::varios::f_Puntos>([&](vlm::varios::f_Puntos& f) {
        for (int r = 1; r < f.tabla->Rows(); ++r) numeros.push_back(std::string(f.tabla->TextMatrix(r, 1)));
        f.cmdCancelar->click();
    }, [] { orden("2145"); });
    EXPECT_EQ(numeros, (std::vector<std::string>{"8", "9"}));
}

// The point table on an empty drawing with three rows typed: three points,
// the point display switched on.
TEST_F(Capas_Programa, LaTablaDePuntosLlenaUnDibujoVacio) {
    M_Añade_planta("Vacío", false);
    auto& d = Dibujo_Actual;
    ASSERT_EQ(d.Pt.nPtos, 0);
    d.Pun.DibujaPtos = 0;
    vlm::test::responde<vlm::varios::f_Puntos>([](vlm::varios::f_Puntos& f) {
        f.tabla->Rows(4);
        for (int r = 1; r <= 3; ++r) {
            f.tabla->TextMatrix(r, 2, "E" + std::to_string(r));
            f.tabla->TextMatrix(r, 3, std::to_string(1000 + 10 * r));
            f.tabla->TextMatrix(r, 4, std::to_string(2000 + 5 * r));
            f.tabla->TextMatrix(r, 5, "7");
        }
        f.cmdAceptar->click();
    }, [] { orden("2141"); });
    ASSERT_EQ(d.Pt.nPtos, 3);
    EXPECT_EQ(d.Pt.Nmb[3], "E3");
    EXPECT_DOUBLE_EQ(d.Pt.X[2], 1020);
    EXPECT_EQ(d.Pun.DibujaPtos, 1);
    EXPECT_EQ(d.Pt.Inform.UBound(), 3);
}

}  // namespace

namespace {

// The layers panel's second swatch shows the current layer's colour: at the
// start, after a row of the list makes another layer current, and after its
// own click gives that layer a new colour; a swatch of one flat colour inside
// its border, beside the background's, left of the layer's name.
TEST_F(Capas_Programa, LaMuestraDeLaCapaActualTomaSuColor) {
    auto* b = w->findChild<IcoN*>(QStringLiteral("Ico237"));
    auto* fondo = w->findChild<IcoN*>(QStringLiteral("Ico236"));
    ASSERT_NE(b, nullptr);
    ASSERT_NE(fondo, nullptr);
    EXPECT_EQ(b->parentWidget()->objectName().toStdString(), "FraCapas");
    EXPECT_EQ(b->Infomacion.toStdString(), "2461");
    auto en_fondo = [this](QWidget* c) { return QRect(c->mapTo(w->fondo, QPoint(0, 0)), c->size()); };
    // Only the swatch's own colour inside its border.
    auto color = [b]() -> std::optional<QColor> {
        const QImage g = b->grab().toImage();
        const QColor c = g.pixelColor(g.rect().center());
        for (int y = 3; y < g.height() - 3; ++y)
            for (int x = 3; x < g.width() - 3; ++x)
                if (g.pixelColor(x, y) != c) return std::nullopt;
        return c;
    };
    auto capa = [] { return vlm::platform::Color_Qt(Dibujo_Actual.Cp.Capas[static_cast<std::size_t>(Dibujo_Actual.Capa_Actual)].Color); };
    ASSERT_TRUE(b->isVisibleTo(w.get()));
    EXPECT_EQ(w->fondo->childAt(b->mapTo(w->fondo, b->rect().center())), b);
    EXPECT_EQ(color(), capa());
    tres_capas();
    auto& cp = Dibujo_Actual.Cp;
    cp.Capas[2].Color = 255;        // red
    cp.Capas[3].Color = 0xFF0000;   // blue
    bool hay = false;
    CAPAS_ACTUALIZA(hay);
    pinta();
    for (const auto& [fila, esperado] : {std::pair{2, QColor(255, 0, 0)}, std::pair{3, QColor(0, 0, 255)}}) {
        pulsa(fila, Qt::LeftButton);  // off and on again: the row chosen
        pulsa(fila, Qt::LeftButton);
        vlm::test::doble_clic(lista()->viewport(), Qt::LeftButton, {}, centro(fila));  // and made current
        pinta();
        ASSERT_EQ(Dibujo_Actual.Capa_Actual, fila);
        EXPECT_EQ(color(), esperado) << fila;
        // The next release after a double click is swallowed, and switches nothing.
        pulsa(fila, Qt::LeftButton);
        EXPECT_FALSE(Panel_Capas.Capas_Ignora_Clic);
        EXPECT_TRUE(es_cierto(cp.Capas[static_cast<std::size_t>(fila)].activa));
    }
    // Its click asks a colour for the current layer and shows it.
    guion.colores.push_back({true, false, std::string("3")});  // CAD colour 3, green
    vlm::test::clic(b, Qt::LeftButton, {}, b->rect().center());
    pinta();
    ASSERT_EQ(guion.colores_pedidos.size(), 1u);
    EXPECT_EQ(capa(), QColor(0, 255, 0));
    EXPECT_EQ(color(), QColor(0, 255, 0));
    // Beside the background's, clear of the frame of the layer's name, at every width.
    for (const int ancho : {700, 1024, 1280, 1920}) {
        SCOPED_TRACE(ancho);
        w->resize(ancho, 700);
        pinta();
        ASSERT_TRUE(b->isVisibleTo(w.get()));
        const QRect r = en_fondo(b);
        EXPECT_FALSE(r.intersects(en_fondo(fondo)));
        EXPECT_FALSE(r.intersects(en_fondo(w->Lateral->fraCapP)));
        EXPECT_FALSE(r.intersects(en_fondo(w->Lateral->IcoM1[5])));
        EXPECT_LT(en_fondo(fondo).right(), r.left());
        EXPECT_EQ(w->fondo->childAt(b->mapTo(w->fondo, b->rect().center())), b);
    }
}

// The swatch follows the current layer's colour however it changes: the
// layer editor's colour cell, an undo, and another project opened over this one.
TEST_F(Capas_Programa, LaMuestraDeLaCapaSigueAlEditorAlDeshacerYAlAbrirOtroProyecto) {
    auto* b = w->findChild<IcoN*>(QStringLiteral("Ico237"));
    ASSERT_NE(b, nullptr);
    auto color = [&] {
        const QImage g = w->findChild<IcoN*>(QStringLiteral("Ico237"))->grab().toImage();
        return g.pixelColor(g.rect().center());
    };
    auto capa = [] {
        return vlm::platform::Color_Qt(Dibujo_Actual.Cp.Capas[static_cast<std::size_t>(Dibujo_Actual.Capa_Actual)].Color);
    };
    tres_capas();
    auto* l = lista();
    menu_en(3);
    elige(l->mnPrincipal);
    pinta();
    ASSERT_EQ(Dibujo_Actual.Capa_Actual, 3);
    EXPECT_EQ(color(), capa());
    // The editor's colour cell of the current layer: blue.
    vlm::test::responde<vlm::varios::F_Capas>([&](vlm::varios::F_Capas& f) {
        f.tabla->Color_Matrix_en_Cad_dado_N_VB(3, 3, 0xFF0000);
        f.cmdAceptar->click();
    }, [&] { elige(l->mnEditor); });
    pinta();
    ASSERT_EQ(capa(), QColor(0, 0, 255)) << "the editor did not change the layer";
    EXPECT_EQ(color(), QColor(0, 0, 255)) << "after the editor";
    orden("1831");
    EXPECT_NE(capa(), QColor(0, 0, 255)) << "the undo left the editor's colour";
    EXPECT_EQ(color(), capa()) << "after the undo";
    // Another project: its current layer's colour.
    const std::string otra = (carpeta.path() / "Bloques.vel").string();
    std::filesystem::copy_file(std::filesystem::path(VLM_RECURSOS) / "Ejemplos" / "Bloques.vel", otra);
    guion.cajas.respuestas = {vlm::platform::resp::No};
    guion.ficheros = {otra};
    orden("1201");
    ASSERT_TRUE(guion.ficheros.empty());
    EXPECT_EQ(color(), capa()) << "after opening " << otra;
}

}  // namespace

namespace {

// A layer switched off in the list, then a polyline drawn with its toolbar's
// "Ver datos" clicked twice (each click redraws). Another layer current: the
// hidden layer stays off, the redraws draw none of its points. The hidden
// layer current: the polyline goes on it, so it is switched on at the start,
// its row checked and its points drawn at once; the redraws then change none
// of their pixels (before, the list kept it off and the picture without them
// until this redraw brought them back).
TEST_F(Capas_Programa, VerDatosDeLaBarraDePolilineaDibujaLasCapasComoLaListaLasMuestra) {
    auto& d = Dibujo_Actual;
    std::int32_t puntos_capa = 0;
    for (std::int32_t k = 1; k <= d.Cp.nocap; ++k)
        if (d.Cp.Capas[static_cast<std::size_t>(k)].Nombre == "Puntos") puntos_capa = k;
    ASSERT_GT(puntos_capa, 0);
    ASSERT_GT(puntos_en(puntos_capa), 10);
    ASSERT_GE(d.Cp.nocap, 2);
    const std::int32_t otra = puntos_capa == 1 ? 2 : 1;
    d.Pun.DibujaPtos = 1;
    w->show();
    lista()->show();
    pinta();
    std::vector<QPoint> p;
    for (std::int32_t i = 1; i <= d.Pt.nPtos; ++i)
        if (d.Pt.CapaP[static_cast<std::size_t>(i)] == puntos_capa)
            p.emplace_back(vlm::Pantalla_X(d.Pt.X[static_cast<std::size_t>(i)]),
                           vlm::Pantalla_Y(d.Pt.Y[static_cast<std::size_t>(i)]));
    auto redibujo = [] {
        Dibuja_Vista();
        pinta();
        return imagen();
    };
    // How many of the layer's points' places differ between two pictures.
    auto distintos = [&](const QImage& a, const QImage& b) {
        int n = 0;
        for (const QPoint& q : p)
            if (a.valid(q) && a.pixel(q) != b.pixel(q)) ++n;
        return n;
    };
    auto marcada = [&] { return lista()->topLevelItem(puntos_capa - 1)->checkState(0) == Qt::Checked; };
    const QImage con = redibujo();
    for (const bool actual : {false, true}) {
        SCOPED_TRACE(actual ? "the hidden layer current" : "another layer current");
        d.Capa_Actual = static_cast<std::int16_t>(actual ? puntos_capa : otra);
        bool b = false;
        CAPAS_ACTUALIZA(b);
        pinta();
        ASSERT_TRUE(es_cierto(d.Cp.Capas[static_cast<std::size_t>(puntos_capa)].activa));
        if (actual) guion.cajas.respuestas.push_front(vlm::platform::resp::Yes);  // the main layer's question
        pulsa(puntos_capa, Qt::LeftButton);
        ASSERT_FALSE(es_cierto(d.Cp.Capas[static_cast<std::size_t>(puntos_capa)].activa));
        ASSERT_FALSE(marcada());
        const QImage sin = redibujo();
        ASSERT_GT(distintos(con, sin), static_cast<int>(p.size()) / 2) << "the layer's points were not seen";
        orden("2211");
        vlm::f_polcrea* barra = vlm::Barra_Polilinea_Actual();
        ASSERT_TRUE(barra && barra->isVisible());
        QToolButton* ver = barra->Boton("VerAngDist");
        ASSERT_NE(ver, nullptr);
        EXPECT_EQ(es_cierto(d.Cp.Capas[static_cast<std::size_t>(puntos_capa)].activa), actual);
        EXPECT_EQ(marcada(), actual) << "the list does not show the layer as it is";
        const QImage al_empezar = imagen();
        EXPECT_EQ(distintos(actual ? con : sin, al_empezar), 0)
            << "the start's picture does not show the layer as it is";
        for (int vez = 1; vez <= 2; ++vez) {
            vlm::test::clic(ver, Qt::LeftButton);
            pinta();
            EXPECT_EQ(distintos(al_empezar, imagen()), 0) << "click " << vez << " redrew the layer otherwise";
        }
        EXPECT_EQ(marcada(), actual);
        QTest::keyClick(w->draw, Qt::Key_Escape);
        pinta();
        // On again for the next case.
        if (!es_cierto(d.Cp.Capas[static_cast<std::size_t>(puntos_capa)].activa)) pulsa(puntos_capa, Qt::LeftButton);
    }
}

}  // namespace
