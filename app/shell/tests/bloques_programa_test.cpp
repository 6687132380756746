// Blocks, sheet formats, a polyline's side dimensions and the placing of
// dimensions in the installed program: each from its command number (what
// its entry, icon or key runs) through the dispatcher, clicks and mouse
// moves on the drawing area and scripted dialogs, to the drawing and the
// project's store.
#include <QFileDialog>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QStatusBar>
#include <filesystem>
#include <fstream>

#include "app/commands/entidades/bloques.h"
#include "libs/Vlm4_Ico1/IcoN.h"
#include "app/commands/motor/despachador.h"
#include "app/commands/motor/estado_interaccion.h"
#include "app/commands/motor/teclas_orden.h"
#include "app/core/entities/puntos.h"
#include "app/core/model/almacen.h"
#include "app/core/model/interaccion.h"
#include "app/core/model/transformadas.h"
#include "app/project/deshacer.h"
#include "app/shell/tests/programa_comun.h"
#include "app/shell/vista/vista_caja.h"
#include "app/shell/vista/vista_zoom.h"
#include "libs/Vlm4_Textos/f_textos.h"
#include "vlm_test/modal.h"
#include "common/registro.h"

namespace {

using vlm::ordenes::interaccion;

struct Bloques_Programa : Programa_Fixture {
    void raton(QEvent::Type t, double X, double Y) {
        auto* area = static_cast<vlm::Vista_Caja*>(w->draw);
        const QPoint p(vlm::Pantalla_X(X), vlm::Pantalla_Y(Y));
        const bool pulsa = t == QEvent::MouseButtonPress;
        const auto b = t == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent e(t, p, area->mapToGlobal(p), b, pulsa ? Qt::MouseButtons(Qt::LeftButton) : Qt::NoButton,
                      Qt::NoModifier);
        QApplication::sendEvent(area, &e);
        pinta();
    }
    void mueve(double X, double Y) { raton(QEvent::MouseMove, X, Y); }
    void clic(double X, double Y) {
        mueve(X, Y);
        raton(QEvent::MouseButtonPress, X, Y);
        raton(QEvent::MouseButtonRelease, X, Y);
    }
    void clic_punto(int n) {
        const auto& p = Dibujo_Actual.Pt;
        clic(p.X[static_cast<std::size_t>(n)], p.Y[static_cast<std::size_t>(n)]);
    }
    static void esc() {
        std::int16_t k = 27, s = 0;
        Form_KeyDown(k, s);
        pinta();
    }
    // The world size of one pixel of the view.
    static double pixel() { return Dibujo_Actual.Zm.EE; }
    // Appends a drawing of that kind and name to the store (the current one stays).
    static std::int32_t añade_dibujo(const std::string& clase, const std::string& nombre) {
        Haz_Dibujo_Actual();
        auto& S = Dibujos;
        S.N += 1;
        S.D.ReDimPreserve(S.N);
        auto& r = S.D[static_cast<std::size_t>(S.N)];
        r = S.D[static_cast<std::size_t>(S.a)];
        r.CLASE = clase;
        r.Nombre = nombre;
        return S.N;
    }
    static std::int32_t con_codigo(const std::string& codigo) {
        const auto& p = Dibujo_Actual.Pt;
        for (int i = 1; i <= p.nPtos; ++i)
            if (p.Codigo[static_cast<std::size_t>(i)] == codigo) return i;
        return 0;
    }
    void SetUp() override {
        Programa_Fixture::SetUp();
        if (HasFatalFailure()) return;
        auto& p = Dibujo_Actual.Pt;
        ASSERT_GE(p.nPtos, 9);
        // Points 1..9 along X 10 m apart, the rest far away, codes cleared.
        for (int i = 1; i <= p.nPtos; ++i) {
            const auto s = static_cast<std::size_t>(i);
            p.X[s] = i <= 9 ? 1000.0 + 10 * i : 900;
            p.Y[s] = i <= 9 ? 2000.0 : 1900;
            p.Codigo[s].clear();
        }
        Dibujo_Actual.Tr.NoTri = 0;
        Dibujo_Actual.Cn.NoPoli = 0;
        if (auto& f = vlm::servicio_vista().Dibuja_Entidades) f();
        Zoom_Ventana(990, 1960, 1110, 2060);
        pinta();
        interaccion().Snap_Punto = false;
    }
};

TEST_F(Bloques_Programa, LasOrdenesEstanRegistradas) {
    for (const char* n : {"9251", "9252", "9253", "9254", "9255", "9256", "9257", "9261", "9262", "9263", "2586"})
        EXPECT_TRUE(vlm::ordenes::Hay_Rama(n)) << n;
}

// A block of the project placed by a click, edited, moved and deleted.
TEST_F(Bloques_Programa, BloqueDelProyectoInsertadoEditadoMovidoYBorrado) {
    auto& d = Dibujo_Actual;
    añade_dibujo("BLOQUE", "Arbol");
    const std::int32_t N = Dibujos.N;
    d.Mostrar_Bloques = 0;
    // "Insertar Bloque:": the only block, scale 2.5.
    guion.propiedades.push_back({vlm::Cierre::Aceptar, {{2, "2.5"}}, {}, {}});
    orden("9251");
    ASSERT_FALSE(guion.prop_pedidas.empty());
    EXPECT_EQ(guion.prop_pedidas.back().titulo, "Insertar Bloque:");
    EXPECT_EQ(interaccion().Orden_Actual, "InsertaBloque");
    EXPECT_EQ(Insercion_Pendiente.Indice, N);
    EXPECT_FALSE(interaccion().Bloque_De_Fichero);
    EXPECT_EQ(d.Mostrar_Bloques, 1);
    const std::int32_t n0 = d.Pt.nPtos;
    // The block follows the mouse: its base point under the pointer, at the scale chosen.
    mueve(1035, 2025);
    EXPECT_NEAR(Insercion.X + Dibujo_Bloque.Pt.X[0], 1035, 2 * pixel());
    EXPECT_NEAR(Insercion.Y + Dibujo_Bloque.Pt.Y[0], 2025, 2 * pixel());
    EXPECT_DOUBLE_EQ(Insercion_Pendiente.Escala, 2.5);
    clic(1045, 2030);
    ASSERT_EQ(d.Pt.nPtos, n0 + 1);
    const auto b = static_cast<std::size_t>(n0 + 1);
    EXPECT_EQ(d.Pt.Codigo[b], "**Arbol/2.50");
    EXPECT_NEAR(d.Pt.X[b], 1045, 2 * pixel());
    EXPECT_NEAR(d.Pt.Y[b], 2030, 2 * pixel());
    EXPECT_EQ(d.Pt.z[b], 0);
    EXPECT_EQ(d.Cp.Capas[static_cast<std::size_t>(d.Pt.CapaP[b])].Nombre, "Formatos");
    EXPECT_EQ(interaccion().Orden_Actual, "");
    EXPECT_EQ(Dibujos.N, N);

    // Editing: the scale and rotation written back in the code's form.
    struct Caso {
        const char* escala;
        const char* giro;
        const char* codigo;
    };
    orden("9253");
    EXPECT_EQ(interaccion().Orden_Actual, "Insertar_Edita");
    for (const Caso& c : {Caso{"1", "30", "**Arbol/1/30.00"}, Caso{"0", "0", "**Arbol"},
                          Caso{"-3", "12,5", "**Arbol/1/12.50"}, Caso{"4", "0", "**Arbol/4.00"}}) {
        guion.propiedades.push_back({vlm::Cierre::Aceptar, {{2, c.escala}, {3, c.giro}}, {}, {}});
        clic_punto(static_cast<int>(b));
        EXPECT_EQ(guion.prop_pedidas.back().titulo, "Editar Bloques Insertados:");
        EXPECT_EQ(d.Pt.Codigo[b], c.codigo) << c.escala << " " << c.giro;
    }
    EXPECT_EQ(interaccion().Orden_Actual, "Insertar_Edita");  // stays for the next block
    // A click away from a block point says so and changes nothing.
    clic(1075, 2045);
    EXPECT_TRUE(mensaje_visto("Debes seleccionar un punto (rojo) que tenga un bloque asociado"));
    esc();

    // Moving: the block point follows the mouse to the next click.
    orden("9256");
    EXPECT_EQ(interaccion().Orden_Actual, "MoverBloque");
    clic_punto(static_cast<int>(b));
    EXPECT_EQ(interaccion().Orden_Actual, "seleccion_mover_Pto");
    mueve(1065, 2040);
    clic(1065, 2040);
    EXPECT_NEAR(d.Pt.X[b], 1065, 2 * pixel());
    EXPECT_NEAR(d.Pt.Y[b], 2040, 2 * pixel());
    EXPECT_EQ(d.Pt.Codigo[b], "**Arbol/4.00");
    esc();

    // Deleting one: the point goes, the others stay.
    orden("9257");
    EXPECT_EQ(interaccion().Orden_Actual, "EliminaBloque");
    clic_punto(static_cast<int>(b));
    EXPECT_EQ(d.Pt.nPtos, n0);
    EXPECT_EQ(con_codigo("**Arbol/4.00"), 0);
    EXPECT_EQ(Dibujos.N, N);  // the block drawing stays in the project
}

// Only "**"-prefixed codes are blocks; the undo level brings them back whole;
// a drawing without blocks records no level.
TEST_F(Bloques_Programa, BorrarTodosLosBloques) {
    auto& p = Dibujo_Actual.Pt;
    p.Codigo[1] = "**A";
    p.Codigo[2] = "X**B";
    p.Codigo[3] = "**C/2.00";
    const std::int32_t n0 = p.nPtos;
    const double x4 = p.X[4];
    orden("9261");
    EXPECT_EQ(p.nPtos, n0 - 2);
    EXPECT_EQ(con_codigo("X**B"), 1);
    EXPECT_EQ(con_codigo("**A"), 0);
    EXPECT_EQ(p.X[2], x4);  // the points after them moved down
    Deshacer(1);
    EXPECT_EQ(Dibujo_Actual.Pt.nPtos, n0);
    EXPECT_EQ(con_codigo("**A"), 1);
    EXPECT_EQ(con_codigo("**C/2.00"), 3);
    // Nothing to delete: nothing changes and no undo level.
    for (int i = 1; i <= Dibujo_Actual.Pt.nPtos; ++i) Dibujo_Actual.Pt.Codigo[static_cast<std::size_t>(i)].clear();
    const auto niveles = Estado_Proyecto.Nivel_Deshacer;
    orden("9261");
    EXPECT_EQ(Dibujo_Actual.Pt.nPtos, n0);
    EXPECT_EQ(Estado_Proyecto.Nivel_Deshacer, niveles);
}

// A sheet format of the program's library: appended, named, inserted; Esc
// removes it; an empty scale answer removes it at once.
TEST_F(Bloques_Programa, FormatoDeHojaInsertadoYCanceladoConEsc) {
    const std::int32_t N = Dibujos.N;
    const std::int32_t actual = Dibujos.a;
    const u_Puntos puntos = Dibujo_Actual.Pt;
    // "Insertar Bloque Predefinido:": format A4 (5th), scale 1/500 (16th), prefix "P".
    const auto respuesta = [] {
        return vlm::Servicio_Guionado::Respuesta_Prop{
            vlm::Cierre::Aceptar, {{4, "P"}, {6, "Si"}, {7, "No"}}, {{1, 5}, {2, 16}}, {}};
    };
    const auto formato = [] {
        vlm::test::responde<vlm::textos::f_DIM>([](vlm::textos::f_DIM& f) { f.Cancelar->click(); },
                                                [] { orden("9254"); });
    };
    guion.propiedades.push_back(respuesta());
    formato();
    ASSERT_EQ(Dibujos.N, N + 1);
    EXPECT_EQ(Dibujos.a, actual);  // back on the drawing the user was in
    EXPECT_EQ(Dibujo_Actual.Pt, puntos);
    const std::string nombre = Dibujos.D[static_cast<std::size_t>(N + 1)].Nombre;
    EXPECT_EQ(nombre, "*P_A4_E500_1");
    // The tree names it as the store does.
    {
        auto* nodo = w->FraArbol->TreeView1->Nodo("X" + std::to_string(N + 1));
        ASSERT_NE(nodo, nullptr);
        EXPECT_EQ(nodo->text(0).toStdString(), nombre);
    }
    // Stored with the format: its title block's scale, and the layer states
    // answered (grid on, north off).
    const auto& f = Dibujos.D[static_cast<std::size_t>(N + 1)];
    bool escala = false;
    for (int i = 1; i <= f.TeX.NoTex; ++i) escala |= f.TeX.TeX[static_cast<std::size_t>(i)].Text == "1/500";
    EXPECT_TRUE(escala);
    int capas = 0;
    for (int c = 1; c <= f.Cp.nocap; ++c) {
        const auto& k = f.Cp.Capas[static_cast<std::size_t>(c)];
        if (k.Nombre == "Cuadricula" || k.Nombre == "CUADRICULA") {
            EXPECT_EQ(k.activa, VTrue);
            ++capas;
        }
        if (k.Nombre == "NORTE") {
            EXPECT_EQ(k.activa, VFalse);
            ++capas;
        }
    }
    EXPECT_EQ(capas, 2);
    EXPECT_EQ(interaccion().Orden_Actual, "InsertaBloque");
    EXPECT_TRUE(interaccion().Bloque_De_Fichero);
    EXPECT_EQ(Insercion_Pendiente.Codigo, "**" + nombre + "/0.500");
    EXPECT_DOUBLE_EQ(Insercion_Pendiente.Escala, 0.5);
    esc();
    EXPECT_EQ(Dibujos.N, N);
    EXPECT_EQ(interaccion().Orden_Actual, "");

    // Placed this time: the point carries the code, the drawing stays.
    guion.propiedades.push_back(respuesta());
    formato();
    ASSERT_EQ(Dibujos.N, N + 1);
    clic(1045, 2030);
    EXPECT_GT(con_codigo("**" + nombre + "/0.500"), 0);
    EXPECT_EQ(Dibujos.N, N + 1);
    EXPECT_FALSE(interaccion().Bloque_De_Fichero);
    esc();
    EXPECT_EQ(Dibujos.N, N + 1);

    // The empty scale: the appended format goes again and nothing starts.
    guion.propiedades.push_back({vlm::Cierre::Aceptar, {{4, "Q"}}, {{1, 5}, {2, 32}}, {}});
    formato();
    EXPECT_EQ(Dibujos.N, N + 1);
    EXPECT_EQ(interaccion().Orden_Actual, "");
}

// A block of the library: the chosen file appended once under the typed
// name; a second import reuses it and its cancel removes nothing.
TEST_F(Bloques_Programa, BloqueDeLaBibliotecaSeAñadeUnaVez) {
    const std::string fichero = (carpeta.path() / "Farola.vel").string();
    std::filesystem::copy_file(std::filesystem::path(VLM_RECURSOS) / "Formatos DIM" / "A4.vel", fichero);
    const std::int32_t N = Dibujos.N;
    guion.ficheros.push_back(fichero);
    orden("9255");
    ASSERT_FALSE(guion.ficheros_pedidos.empty());
    EXPECT_NE(guion.ficheros_pedidos.back().carpeta.find("Bloques/En Planta"), std::string::npos);
    ASSERT_EQ(Dibujos.N, N + 1);
    EXPECT_EQ(Dibujos.D[static_cast<std::size_t>(N + 1)].Nombre, "Farola");
    EXPECT_EQ(Dibujos.D[static_cast<std::size_t>(N + 1)].CLASE, "BLOQUE");
    {
        auto* nodo = w->FraArbol->TreeView1->Nodo("X" + std::to_string(N + 1));
        ASSERT_NE(nodo, nullptr);
        EXPECT_EQ(nodo->text(0).toStdString(), "Farola");
    }
    EXPECT_TRUE(interaccion().Bloque_De_Fichero);
    clic(1045, 2030);
    EXPECT_GT(con_codigo("**Farola"), 0);

    // Again, in elevation: the project's block is used, nothing appended.
    guion.ficheros.push_back(fichero);
    orden("9263");
    EXPECT_NE(guion.ficheros_pedidos.back().carpeta.find("Bloques/En Alzado"), std::string::npos);
    EXPECT_EQ(Dibujos.N, N + 1);
    EXPECT_EQ(interaccion().Orden_Actual, "InsertaBloque");
    EXPECT_FALSE(interaccion().Bloque_De_Fichero);
    esc();
    EXPECT_EQ(Dibujos.N, N + 1);

    // A file that appends nothing: told, nothing changes, nothing starts.
    const std::string vacio = (carpeta.path() / "Vacio.vel").string();
    std::ofstream(vacio).close();
    guion.ficheros.push_back(vacio);
    orden("9255");
    EXPECT_EQ(Dibujos.N, N + 1);
    EXPECT_TRUE(mensaje_visto("No se ha añadido ningún dibujo de " + vacio));
    EXPECT_EQ(interaccion().Orden_Actual, "");
}

// The running program has no dialog service: the block's file is chosen in
// the program's own file dialog, typed into its name box.
TEST_F(Bloques_Programa, ElBloqueSeEligeEnElDialogoDeFicheros) {
    const std::string fichero = (carpeta.path() / "Farola.vel").string();
    std::filesystem::copy_file(std::filesystem::path(VLM_RECURSOS) / "Formatos DIM" / "A4.vel", fichero);
    const std::int32_t N = Dibujos.N;
    en_el_dialogo_de_ficheros(fichero, [&] { orden("9255"); });
    ASSERT_EQ(Dibujos.N, N + 1);
    EXPECT_EQ(Dibujos.D[static_cast<std::size_t>(N + 1)].Nombre, "Farola");
    EXPECT_EQ(interaccion().Orden_Actual, "InsertaBloque");
    esc();
}

// In a block drawing: its name and base point by the dialog and by a click.
TEST_F(Bloques_Programa, NombreYPuntoBaseDelBloque) {
    auto& p = Dibujo_Actual.Pt;
    // Not a block drawing: the click says so and nothing changes.
    orden("9262");
    const double x0 = p.X[0];
    clic_punto(2);
    EXPECT_TRUE(mensaje_visto("The current drawing is not a Block"));
    EXPECT_EQ(p.X[0], x0);
    esc();

    Dibujos.D[static_cast<std::size_t>(Dibujos.a)].CLASE = "BLOQUE";
    guion.propiedades.push_back({vlm::Cierre::Aceptar, {{1, "Pino"}, {5, "3"}}, {}, {}});
    orden("9253");
    EXPECT_EQ(guion.prop_pedidas.back().titulo, "Propiedades Bloque:");
    EXPECT_EQ(Dibujos.D[static_cast<std::size_t>(Dibujos.a)].Nombre, "Pino");
    EXPECT_EQ(p.X[0], p.X[3]);
    EXPECT_EQ(p.Y[0], p.Y[3]);
    // The point number 0 keeps the typed coordinates.
    guion.propiedades.push_back({vlm::Cierre::Aceptar, {{3, "1012.5"}, {4, "2001"}, {5, "0"}}, {}, {}});
    orden("9253");
    EXPECT_DOUBLE_EQ(p.X[0], 1012.5);
    EXPECT_DOUBLE_EQ(p.Y[0], 2001);
    // The mouse: the nearest point, and the command ends.
    orden("9262");
    EXPECT_EQ(interaccion().Orden_Actual, "PuntoInseccion");
    clic_punto(5);
    EXPECT_EQ(p.X[0], p.X[5]);
    EXPECT_EQ(p.Y[0], p.Y[5]);
    EXPECT_EQ(interaccion().Orden_Actual, "");
}

TEST_F(Bloques_Programa, DibujoDeReferencia) {
    añade_dibujo("PLANTA", "Primero");
    añade_dibujo("PLANTA", "Segundo");
    guion.propiedades.push_back({vlm::Cierre::Aceptar, {}, {{1, 2}}, {}});
    orden("9252");
    EXPECT_EQ(Dibujo_Actual.Pt.Codigo[0], "Segundo");
    guion.propiedades.push_back({vlm::Cierre::Cancelar, {}, {}, {}});
    orden("9252");
    EXPECT_EQ(Dibujo_Actual.Pt.Codigo[0], "");
}

struct Cotas_Programa : Bloques_Programa {
    // Polyline 1: the square of points 1, 3, 11, 12 (side 20); polyline 2 a
    // line of points 5 .. 7.
    void SetUp() override {
        Bloques_Programa::SetUp();
        if (HasFatalFailure()) return;
        auto& d = Dibujo_Actual;
        auto& p = d.Pt;
        ASSERT_GE(p.nPtos, 12);
        p.X[11] = 1030, p.Y[11] = 2020;
        p.X[12] = 1010, p.Y[12] = 2020;
        const std::vector<std::vector<int>> listas = {{1, 3, 11, 12, 1}, {5, 6, 7}};
        d.Cn.NoPoli = 2;
        d.Cn.Cn.ReDim(2);
        for (int k = 1; k <= 2; ++k) {
            auto& r = d.Cn.Cn[static_cast<std::size_t>(k)];
            const auto& l = listas[static_cast<std::size_t>(k - 1)];
            r.Capa = 1;
            r.nVer = static_cast<int>(l.size());
            r.Ver.ReDim(r.nVer);
            for (int i = 1; i <= r.nVer; ++i) r.Ver[static_cast<std::size_t>(i)] = l[static_cast<std::size_t>(i - 1)];
        }
        d.Pols.DibujaPol = 1;
        d.Cp.Capas[1].activa = VTrue;
        d.TeX.NoTex = 0;
        d.TeX.TeX.ReDim(0);
        if (auto& f = vlm::servicio_vista().Dibuja_Entidades) f();
        pinta();
    }
    static int textos_con(const std::string& t) {
        int n = 0;
        for (int i = 1; i <= Dibujo_Actual.TeX.NoTex; ++i) n += Dibujo_Actual.TeX.TeX[static_cast<std::size_t>(i)].Text == t;
        return n;
    }
};

TEST_F(Cotas_Programa, LadosDeUnaPolilineaYDeLaSeleccion) {
    auto& d = Dibujo_Actual;
    orden("2586");
    EXPECT_EQ(interaccion().Orden_Actual, "Acotar_poli");
    clic(1020, 2000);  // the south side of the square
    ASSERT_FALSE(guion.prop_pedidas.empty());
    EXPECT_EQ(textos_con("20.000 m"), 4);
    EXPECT_EQ(textos_con("Supef= 400.00 m2"), 1);
    EXPECT_EQ(d.Cp.Capas[static_cast<std::size_t>(d.Cp.nocap - 1)].Nombre, "Polig_lados");
    EXPECT_EQ(d.Cp.Capas[static_cast<std::size_t>(d.Cp.nocap)].Nombre, "Polig_Angulos");
    EXPECT_EQ(interaccion().Orden_Actual, "");

    // Both polylines selected: a click anywhere labels them in selection order.
    d.TeX.NoTex = 0;
    d.Sel_Pol.L.ReDim(2);
    d.Sel_Pol.L[1] = 2;
    d.Sel_Pol.L[2] = 1;
    d.Sel_Pol.n = 2;
    orden("2586");
    clic(1080, 2050);
    EXPECT_EQ(textos_con("10.000 m"), 2);
    EXPECT_EQ(textos_con("20.000 m"), 4);
    ASSERT_GE(d.TeX.NoTex, 1);
    EXPECT_EQ(d.TeX.TeX[1].Text, "10.000 m");  // polyline 2 first
}

// The side-length option and icon 77 of the status bar show one state.
TEST_F(Cotas_Programa, ElIconoDeLaCotaDeLadosSigueLaOpcion) {
    auto* ico = w->statusBar()->findChild<IcoN*>("Ico277");
    ASSERT_NE(ico, nullptr);
    const bool antes = R_Lee_un_dato_en_Win("Velmora", "Status", "Acotar Lado", true) != "False";
    EXPECT_EQ(ico->fijado(), antes ? 1 : 0);
    orden("1867");
    EXPECT_EQ(ico->fijado(), antes ? 0 : 1);
    // The icon's click is the command.
    EXPECT_EQ(ico->Infomacion, "1867");
    emit ico->Tocado(ico->Infomacion);
    pinta();
    EXPECT_EQ(ico->fijado(), antes ? 1 : 0);
    EXPECT_EQ(R_Lee_un_dato_en_Win("Velmora", "Status", "Acotar Lado", ""), antes ? "True" : "False");
}

// The dimension being placed (text 0) follows the mouse; a chain runs from
// the far end of the last dimension; each click creates one.
TEST_F(Cotas_Programa, ColocarCotasConElRaton) {
    auto& tx = Dibujo_Actual.TeX;
    tx.TeX.ReDim(1);
    tx.NoTex = 1;
    // The last dimension: X 1010 .. 1030 at Y 2000, its line at 2010. Texts
    // are read afresh after every creation, which may move the array.
    const auto L = [&tx]() -> T_Texto& { return tx.TeX[1]; };
    L().Text = "20.00";
    L().Tipo = "6";
    L().Alto = 1;
    L().CAP = 1;
    L().X1 = 1010, L().Y1 = 2000, L().X2 = 1030, L().Y2 = 2000, L().X3 = 1020, L().Y3 = 2010;
    const auto N = [&tx]() -> T_Texto& { return tx.TeX[0]; };
    N() = L();
    N().X3 = N().Y3 = 0;
    // The step the continuous horizontal dimension leaves after its first click.
    interaccion().Orden_Actual = "Acotar H";
    mueve(1045, 2005);
    EXPECT_DOUBLE_EQ(N().X1, 1030);
    EXPECT_NEAR(N().X2, 1045, 2 * pixel());
    EXPECT_DOUBLE_EQ(N().Y3, 2010);  // the chain keeps the last dimension's line
    mueve(995, 2005);
    EXPECT_NEAR(N().X1, 995, 2 * pixel());
    EXPECT_DOUBLE_EQ(N().X2, 1030);
    mueve(1020, 2005);  // between the ends: nothing moves
    EXPECT_NEAR(N().X1, 995, 2 * pixel());
    clic(1050, 2005);
    ASSERT_EQ(tx.NoTex, 2);
    EXPECT_DOUBLE_EQ(tx.TeX[2].X1, 1030);
    EXPECT_NEAR(tx.TeX[2].X2, 1050, 2 * pixel());
    EXPECT_EQ(interaccion().Orden_Actual, "Acotar H");
    mueve(1070, 2005);
    EXPECT_NEAR(N().X1, tx.TeX[2].X2, 1e-9);  // from the dimension just made
    esc();

    // A vertical chain: the last dimension from Y 2000 up to 2020 at X 1010.
    L().Tipo = "7";
    N().Tipo = "7";
    L().X1 = L().X2 = 1010, L().Y1 = 2020, L().Y2 = 2000, L().X3 = 1000, L().Y3 = 2010;
    tx.NoTex = 1;
    interaccion().Orden_Actual = "Acotar H";
    mueve(1012, 2035);
    EXPECT_DOUBLE_EQ(N().Y1, 2020);
    EXPECT_NEAR(N().Y2, 2035, 2 * pixel());
    EXPECT_DOUBLE_EQ(N().X3, 1000);
    mueve(1012, 1990);
    EXPECT_NEAR(N().Y1, 1990, 2 * pixel());
    EXPECT_DOUBLE_EQ(N().Y2, 2000);
    esc();

    // A single dimension: its line follows the mouse; the click creates it and ends.
    L().Tipo = "6";
    L().X1 = 1010, L().Y1 = 2000, L().X2 = 1030, L().Y2 = 2000, L().X3 = 1020, L().Y3 = 2010;
    N() = L();
    interaccion().Orden_Actual = "Crear_Acotar_3";
    mueve(1020, 2030);
    EXPECT_NEAR(N().Y3, 2030, 2 * pixel());
    EXPECT_DOUBLE_EQ(N().X1, 1010);
    clic(1020, 2035);
    ASSERT_EQ(tx.NoTex, 2);
    EXPECT_NEAR(tx.TeX[2].Y3, 2035, 2 * pixel());
    EXPECT_EQ(interaccion().Orden_Actual, "");
}

}  // namespace

namespace {

// A sheet format placed with 9254 and printed with 1613: the page is the
// format's A4 sheet (297 x 210 mm, read with pdfinfo), its title block reads
// the scale chosen (pdftotext) and the frame is drawn across the page
// (pdftoppm: dark pixels from near one edge to near the other), not the
// blank page of a format whose template stores no view.
TEST_F(Bloques_Programa, ElFormatoInsertadoSaleEnSuHojaConSuMarco) {
    guion.propiedades.push_back(vlm::Servicio_Guionado::Respuesta_Prop{
        vlm::Cierre::Aceptar, {{4, "P"}, {6, "Si"}, {7, "No"}}, {{1, 5}, {2, 16}}, {}});
    vlm::test::responde<vlm::textos::f_DIM>([](vlm::textos::f_DIM& f) { f.Cancelar->click(); }, [] { orden("9254"); });
    clic(1045, 2030);
    esc();
    const std::string pdf = (carpeta.path() / "formato.pdf").string();
    ASSERT_GT(con_codigo("***P_A4_E500_1/0.500"), 0);
    guion.cajas.respuestas.clear();
    guion.cajas.respuestas.push_back(vlm::platform::resp::Yes);  // "¿Quieres imprimirlo?"
    guion.ficheros.clear();
    guion.ficheros.push_back(pdf);
    orden("1613");
    ASSERT_TRUE(std::filesystem::exists(pdf));
    const std::string info = vlm::test::ejecuta({"pdfinfo", pdf}).salida;
    const auto p = info.find("Page size:");
    ASSERT_NE(p, std::string::npos) << info;
    double ancho = 0, alto = 0;
    ASSERT_EQ(std::sscanf(info.c_str() + p + 10, " %lf x %lf", &ancho, &alto), 2) << info;
    EXPECT_NEAR(ancho * 25.4 / 72, 297, 3) << info;
    EXPECT_NEAR(alto * 25.4 / 72, 210, 3) << info;
    const std::string texto = vlm::test::ejecuta({"pdftotext", "-layout", pdf, "-"}).salida;
    EXPECT_NE(texto.find("1/500"), std::string::npos) << texto;
    // The page as a grey picture at 20 dpi: the columns holding dark pixels.
    const std::string pgm = vlm::test::ejecuta({"pdftoppm", "-r", "20", "-gray", pdf}).salida;
    int w = 0, h = 0, maximo = 0, leidos = 0;
    ASSERT_EQ(std::sscanf(pgm.c_str(), "P5 %d %d %d%n", &w, &h, &maximo, &leidos), 3);
    const std::size_t datos = static_cast<std::size_t>(leidos) + 1;
    ASSERT_GE(pgm.size(), datos + static_cast<std::size_t>(w * h));
    int x0 = w, x1 = -1;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (static_cast<unsigned char>(pgm[datos + static_cast<std::size_t>(y * w + x)]) < 128) {
                x0 = std::min(x0, x);
                x1 = std::max(x1, x);
            }
    ASSERT_GE(x1, 0) << "a blank page";
    EXPECT_GT(x1 - x0, 0.8 * w) << x0 << " " << x1 << " of " << w;
}

}  // namespace
