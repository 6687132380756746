/*
 * Exercises the operations on the global drawing store: adding, switching, deleting, duplicating,
 * renaming, sorting and editing drawings, and opening the example projects. A test that touches
 * the store first builds a Mundo, which resets the global state and puts scripted dialogs in place
 * of real ones. It then usually calls almacen to fill the records and load record 1, runs one
 * operation, and compares the outcome. Two things are compared separately: the stored records with
 * their current index in Dibujos, and the loaded working copy in Dibujo_Actual, which an operation
 * must keep in step.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "app/core/servicios/ventana.h"
#include "app/core/model/almacen.h"
#include "app/core/model/arbol.h"
#include "app/core/model/estado.h"
#include "app/core/model/interaccion.h"
#include "app/project/deshacer.h"
#include "app/project/fichero_vel.h"
#include "app/project/gestion_dibujos.h"
#include "app/project/ordenes_fichero.h"
#include "app/project/proyecto.h"
#include "common/carpetas.h"
#include "common/errores.h"
#include "common/fichero_atomico.h"
#include "libs/Vlm4_Sis/servicio_guionado.h"
#include "types/fichero_vel.h"
#include "types/persist.h"
#include "vlm_test/support.h"

namespace fs = std::filesystem;
using namespace vlm;

namespace {

// Button answers queued in dlg.cajas.respuestas: kSi accepts the question and kNo declines it.
constexpr int kSi = 6, kNo = 7;

// Fixture for one scenario. Member order matters: inst is built from dlg, so dlg must be declared
// before it and outlive it. The constructor's hooks capture this, so a Mundo must stay where it
// was built and not be copied or moved.
struct Mundo {
    test::FreshProfile perfil;
    test::TempDir prog;
    Servicio_Guionado dlg;
    Servicio_Guionado::Instala inst{dlg};
    // Messages passed to the error reporter; a test that expects a quiet operation checks that
    // this is empty.
    std::vector<std::string> errores;
    // Calls of Dibuja_Entidades, used to tell a switch that redraws the entities from one that
    // does not.
    int redibujos = 0;

    Mundo() {
        Estado_Reinicia();
        Proyecto_Reinicia();
        Panel_Arbol() = {};
        servicio_ventana().Carpeta_Programa = [this] { return prog.str(); };
        set_informe_errores([this](const std::string& m, const std::string&) { errores.push_back(m); });
        Nuevo_FF();
        servicio_vista().Dibuja_Entidades = [this] { ++redibujos; };
    }
    // The reporter lambda writes into this object's errores, so it has to be removed before the
    // object goes away.
    ~Mundo() { set_informe_errores({}); }
};

// A store of drawings named after their letters, record i holding i points,
// record 1 current and loaded.
void almacen(const std::vector<std::pair<std::string, std::string>>& dibujos) {
    auto& S = Dibujos;
    S.N = static_cast<std::int32_t>(dibujos.size());
    S.a = 1;
    S.D.ReDim(S.N);
    for (int i = 1; i <= S.N; ++i) {
        auto& r = S.D[i];
        // Records count from 1 and the vector from 0, hence i - 1 here and below.
        r.CLASE = dibujos[static_cast<std::size_t>(i - 1)].first;
        r.Nombre = dibujos[static_cast<std::size_t>(i - 1)].second;
        // The point count marks where a record started, so a test can tell that content travelled
        // with its name after a sort or a deletion.
        r.Pt.nPtos = i;
        for (auto* a : {&r.Pt.Nmb, &r.Pt.Codigo, &r.Pt.Inform}) a->ReDim(i);
        for (auto* a : {&r.Pt.X, &r.Pt.Y, &r.Pt.z}) a->ReDim(i);
        r.Pt.CapaP.ReDim(i);
        // Each point carries the drawing's name; cargado reads the first one to tell which record
        // is loaded.
        for (int k = 1; k <= i; ++k) r.Pt.Nmb[k] = r.Nombre;
        r.Cp.nocap = 1;
        r.Cp.Capas.ReDim(1);
        r.Cp.Capas[1].Nombre = "Puntos";
    }
    // Loads the current record into Dibujo_Actual, so it must come after the records are filled. A
    // test that then sets Dibujos.a by hand calls it again when it needs the loaded copy to match.
    Velmora_Lee1(false);
}

// One PLANTA drawing per character: "ABC" gives three plans named A, B and C. Names are cut byte
// by byte, so pass plain ASCII letters.
std::vector<std::pair<std::string, std::string>> planos(const std::string& letras) {
    std::vector<std::pair<std::string, std::string>> v;
    for (char c : letras) v.push_back({"PLANTA", std::string(1, c)});
    return v;
}

// Joins the names in store order, so one comparison checks both which records are left and their
// sequence: "ABCD" without record 2 reads "ACD".
std::string nombres() {
    std::string s;
    for (int i = 1; i <= Dibujos.N; ++i) s += Dibujos.D[i].Nombre;
    return s;
}

// Goes by the stored index alone; the loaded copy may still belong to another record, which is
// what cargado is for.
std::string actual() { return Dibujos.D[Dibujos.a].Nombre; }

// The current drawing is the record's: its first point is named after it.
std::string cargado() { return Dibujo_Actual.Pt.nPtos > 0 ? Dibujo_Actual.Pt.Nmb[1] : ""; }

// Climbs four levels from the test data folder to reach the resources folder, so it depends on
// where VLM_TEST_DATA sits in the tree.
std::string ruta_ejemplos() {
    return (fs::path(VLM_TEST_DATA) / ".." / ".." / ".." / ".." / "resources" / "Ejemplos").string();
}

}  // namespace

// The number in a new name is the count of drawings already in that class plus one, not the size
// of the store: plans A and B with section T give "TIPO 2", though the new record is the fourth.
// The lower-case "planta" case shows that the count ignores letter case.
TEST(Clases, NombresDeLosDibujosNuevos) {
    struct Caso {
        std::vector<std::pair<std::string, std::string>> antes;
        void (*añade)();
        const char* clase;
        const char* nombre;
    } casos[] = {
        {{{"PLANTA", "Dibujo_1"}}, Añadir_Planta_Velmora, "PLANTA", "Planta_2"},
        {{{"PLANTA", "A"}, {"PLANTA", "B"}, {"SECCION", "T"}}, Añade_SECCION_Velmora, "SECCION", "TIPO 2"},
        {{{"PLANTA", "A"}}, Añade_BLOQUES_Velmora, "BLOQUE", "Bloque_1"},
        {{{"planta", "A"}}, Añadir_Planta_Velmora, "PLANTA", "Planta_2"},
        {{{"PLANTA", "A"}}, Añade_LONGITUDINAL_Velmora, "LONGITUDINAL", "Longitudinal_1"},
        {{{"PLANTA", "A"}, {"PERFIL", "P"}}, Añade_PERFIL_Velmora, "PERFIL", "Perfil_2"},
        {{{"PLANTA", "A"}}, Añade_PLANOS_Velmora, "PLANOS", "Plano_1"},
        {{{"PLANTA", "A"}, {"OTROS", "O"}}, Añade_OTROS_Velmora, "OTROS", "Otros_2"},
    };
    for (auto& c : casos) {
        Mundo m;
        almacen(c.antes);
        const auto n = Dibujos.N;
        c.añade();
        SCOPED_TRACE(c.nombre);
        // Asserted rather than expected, because the lines below index the last record as the new
        // one.
        ASSERT_EQ(Dibujos.N, n + 1);
        EXPECT_EQ(Dibujos.a, Dibujos.N);
        EXPECT_EQ(Dibujos.D[Dibujos.N].CLASE, c.clase);
        EXPECT_EQ(Dibujos.D[Dibujos.N].Nombre, c.nombre);
        // The new drawing is loaded as well as stored: the working copy is now the empty one, no
        // longer record 1 with its single point.
        EXPECT_EQ(Dibujo_Actual.Pt.nPtos, 0);
        // The empty drawing's single layer "Puntos", colour 14 of the 16-colour palette.
        ASSERT_EQ(Dibujo_Actual.Cp.nocap, 1);
        EXPECT_EQ(Dibujo_Actual.Cp.Capas[1].Nombre, "Puntos");
        EXPECT_EQ(Dibujo_Actual.Cp.Capas[1].Color, 65535);
        EXPECT_EQ(Dibujo_Actual.Capa_Actual, 1);
        EXPECT_EQ(Dibujo_Actual.Zm.Def_Vert, 1);
        // The drawing that was current keeps its content.
        EXPECT_EQ(Dibujos.D[1].Entidades().Pt.nPtos, 1);
        // A drawing's tree key is "X" followed by its record number, so the first case must leave
        // "X2" selected.
        EXPECT_EQ(Arbol_Ultimo().elegido, "X" + std::to_string(Dibujos.N));
        EXPECT_TRUE(m.errores.empty());
    }
    // The table's codes and menu items.
    EXPECT_EQ(Clases_Dibujo[0].orden, 1511);
    // The order codes run in step with the table index: entry 0 has 1511, so entry 6 has 1517.
    EXPECT_EQ(Clases_Dibujo[6].orden, 1517);
    EXPECT_EQ(Clases_Dibujo[3].menu, "mn_arb_c_secc");
    EXPECT_EQ(Clases_Dibujo[6].texto_menu, "Documento");
}

// Codes 0 to 5 name a class; 6 and -1 lie outside that range and give an empty name instead of
// failing.
TEST(Clases, CodigosNumericos) {
    const char* esperado[] = {"PLANTA", "LONGITUDINAL", "PERFIL", "SECCION", "PLANOS", "OTROS", "", ""};
    for (int k = 0; k <= 6; ++k) EXPECT_EQ(Clase_de_Codigo(k), esperado[k]) << k;
    EXPECT_EQ(Clase_de_Codigo(-1), "");
}

TEST(Clases, AñadeTipoYPonRegistro) {
    {
        Mundo m;
        almacen({{"PLANTA", "A"}});
        // The text argument rewrites the class and name of record 1, while the new record takes
        // its class from the numeric code, here 1 for LONGITUDINAL, and its name from the last
        // argument.
        Dibujo_Añade_Tipo(1, "LONGITUDINAL", 1, "Guitarra");
        ASSERT_EQ(Dibujos.N, 2);
        EXPECT_EQ(Dibujos.D[1].CLASE, "LONGITUDINAL");
        EXPECT_EQ(Dibujos.D[1].Nombre, "LONGITUDINAL");
        EXPECT_EQ(Dibujos.D[1].Entidades().Pt.nPtos, 1);  // the stored current drawing
        EXPECT_EQ(Dibujos.D[2].CLASE, "LONGITUDINAL");
        EXPECT_EQ(Dibujos.D[2].Nombre, "Guitarra");
        EXPECT_EQ(Dibujos.a, 2);
    }
    {
        Mundo m;
        almacen(planos("ABC"));
        // Code 6 has no class name, so the new record's class is empty even though the text says
        // LONGITUDINAL. Record 1 keeps its own class this time.
        Dibujo_Añade_Tipo(1, "LONGITUDINAL", 6, "X");
        ASSERT_EQ(Dibujos.N, 4);
        EXPECT_EQ(Dibujos.D[1].CLASE, "PLANTA");
        EXPECT_EQ(Dibujos.D[4].CLASE, "");
        EXPECT_EQ(Dibujos.D[4].Nombre, "X");
    }
    {
        Mundo m;
        almacen(planos("AB"));
        // Index 3 is past the end of a store of two: the call shows one message box and leaves the
        // records and the current index as they were.
        Dibujo_Pon_Registro(3, u_Velmora1{});
        ASSERT_EQ(m.dlg.cajas.llamadas.size(), 1u);
        EXPECT_EQ(m.dlg.cajas.llamadas[0].prompt, "error es mayor");
        EXPECT_EQ(Dibujos.a, 1);
        EXPECT_EQ(nombres(), "AB");
    }
}

// The store order is section, plan, longitudinal, other. "+" and "-" wrap round, so 4 goes to 1
// and 1 goes to 4. "I" and "F" take the first and last record. "D" takes the given index, and 0 or
// 9, being out of range, lead to 1. A two-letter code goes to a drawing of its class, as "LN" to
// 3, and an unknown code stays put.
TEST(Cambio, CodigosDeMDibujo) {
    struct Caso {
        int actual;
        const char* codigo;
        int indice;
        int destino;
    } casos[] = {
        {4, "+", 0, 1}, {3, "+", 0, 4}, {1, "-", 0, 4}, {2, "I", 0, 1}, {1, "F", 0, 4}, {1, "D", 0, 1},
        {2, "D", 9, 1}, {1, "D", 3, 3}, {1, "PL", 0, 2}, {3, "TR", 0, 1}, {1, "OT", 0, 4},
        {1, "LN", 0, 3}, {3, "?", 0, 3},
    };
    for (auto& c : casos) {
        Mundo m;
        almacen({{"SECCION", "S"}, {"PLANTA", "P"}, {"LONGITUDINAL", "L"}, {"OTROS", "O"}});
        Dibujos.a = c.actual;
        // Brings the loaded copy in line with the index just set. A switch writes the loaded
        // drawing back to the record it leaves, so without this record 1's content would land in
        // another record.
        Velmora_Lee1(false);
        M_Dibujo(c.codigo, c.indice);
        SCOPED_TRACE(std::string(c.codigo) + " from " + std::to_string(c.actual));
        EXPECT_EQ(Dibujos.a, c.destino);
        EXPECT_EQ(cargado(), Dibujos.D[c.destino].Nombre);
        EXPECT_TRUE(m.errores.empty());
    }
}

// Follows an edit through a round trip: it exists only in the loaded copy until the switch stores
// it in record 1, and the switch back loads it again.
TEST(Cambio, LaEdicionSeGuardaYElDocumentoNoRedibuja) {
    Mundo m;
    almacen({{"PLANTA", "P"}, {"OTROS", "O"}});
    int documento = 0, oculto = 0;
    servicio_ventana().Panel_Documento_Muestra = [&] { ++documento; };
    servicio_ventana().Texto1_Oculta = [&] { ++oculto; };
    Dibujo_Actual.Pt.Nmb[1] = "editado";
    M_Dibujo("D", 2);
    EXPECT_EQ(Dibujos.D[1].Entidades().Pt.Nmb[1], "editado");
    EXPECT_EQ(documento, 1);
    // The OTROS drawing is shown in the document panel, so the entity redraw must not run for it.
    EXPECT_EQ(m.redibujos, 0);
    M_Dibujo("D", 1);
    // Going back to the plan hides the document text and redraws the entities once.
    EXPECT_EQ(oculto, 1);
    EXPECT_EQ(m.redibujos, 1);
    EXPECT_EQ(cargado(), "editado");
    // Undo offers nothing older than the switch.
    EXPECT_EQ(Estado_Proyecto.Nivel_Deshacer, 1);
}

// Same movements as M_Dibujo, but a landing on the DATOS1 record moves on. With the data record
// fourth, "F" stops at 3 and "+" from 3 wraps to 1. With it first, "-" from 2 wraps to 3 and "I"
// stops at 2.
TEST(Cambio, SaltaSinElRegistroDeDatos) {
    struct Caso {
        std::vector<std::pair<std::string, std::string>> d;
        int actual;
        const char* codigo;
        int destino;
    } casos[] = {
        {{{"PLANTA", "A"}, {"PLANTA", "B"}, {"PLANTA", "C"}, {"DATOS1", "D"}}, 1, "F", 3},
        {{{"PLANTA", "A"}, {"PLANTA", "B"}, {"PLANTA", "C"}, {"DATOS1", "D"}}, 3, "+", 1},
        {{{"DATOS1", "D"}, {"PLANTA", "A"}, {"PLANTA", "B"}}, 2, "-", 3},
        {{{"DATOS1", "D"}, {"PLANTA", "A"}, {"PLANTA", "B"}}, 3, "I", 2},
    };
    for (auto& c : casos) {
        Mundo m;
        almacen(c.d);
        Dibujos.a = c.actual;
        Velmora_Lee1(false);
        M_Dibujo_Salta(c.codigo, 0);
        EXPECT_EQ(Dibujos.a, c.destino) << c.codigo;
        EXPECT_EQ(cargado(), Dibujos.D[c.destino].Nombre);
    }
}

TEST(Arbol, ClicEnNodoYCarpeta) {
    Mundo m;
    almacen(planos("ABCDE"));
    Dibujos.a = 3;
    Velmora_Lee1(false);
    TreeView1_NodeClick("X5");
    EXPECT_EQ(Dibujos.a, 5);
    EXPECT_EQ(cargado(), "E");
    EXPECT_EQ(Panel_Arbol().labArbol, "PLANTA - ");
    EXPECT_EQ(Panel_Arbol().labClase, "E");
    // Position and total are each padded to two characters, which accounts for the double space
    // before the second 5.
    EXPECT_EQ(Panel_Arbol().labD, " 5 /  5");
    // A folder key is remembered as the key touched, but the current drawing stays at 5; the
    // position label shows 0 because no drawing is selected.
    TreeView1_NodeClick("PTL");
    EXPECT_EQ(Dibujos.a, 5);
    EXPECT_EQ(Panel_Arbol().labD, " 0 /  5");
    EXPECT_EQ(Panel_Arbol().Clave_Tocada, "PTL");
}

TEST(Arbol, TeclaSuprimirPregunta) {
    {
        // A folder of three: No leaves the store unchanged.
        Mundo m;
        almacen({{"PLANTA", "A"}, {"PLANTA", "B"}, {"PLANTA", "C"}, {"LONGITUDINAL", "L"}});
        m.dlg.cajas.respuestas = {kNo};
        // The key press names the folder node and passes its number of drawings; the question must
        // quote that 3, leaving the longitudinal drawing out of the count.
        TreeView1_KeyDown(46, "PTL", 3);
        ASSERT_EQ(m.dlg.cajas.llamadas.size(), 1u);
        EXPECT_EQ(m.dlg.cajas.llamadas[0].prompt, "¿Quieres borrar la carpeta con 3 Dibujos?");
        EXPECT_EQ(m.dlg.cajas.llamadas[0].title, "Borrar Dibujos");
        EXPECT_EQ(nombres(), "ABCL");
    }
    {
        // One drawing: asked too; Yes deletes it, No keeps it, an arrow key asks nothing.
        Mundo m;
        almacen(planos("ABC"));
        // Answers are used up in order: the first key press on X2 gets No and keeps B, the second
        // gets Yes and removes it.
        m.dlg.cajas.respuestas = {kNo, kSi};
        TreeView1_KeyDown(48, "X2", 0);
        EXPECT_EQ(nombres(), "ABC");
        TreeView1_KeyDown(46, "X2", 0);
        EXPECT_EQ(nombres(), "AC");
        TreeView1_KeyDown(40, "X1", 0);
        EXPECT_EQ(m.dlg.cajas.llamadas.size(), 2u);
        // Unanswered (Enter, or the question closed), it deletes nothing.
        m.dlg.cajas.respuestas.clear();
        TreeView1_KeyDown(48, "X1", 0);
        TreeView1_KeyDown(46, "PTL", 2);
        EXPECT_EQ(m.dlg.cajas.llamadas.size(), 4u);
        EXPECT_EQ(nombres(), "AC");
    }
}

// The data record is never made the drawing shown by a deletion: the first
// drawing is, or a new project when none is left.
TEST(Borrado, ElRegistroDeDatosNuncaQuedaActual) {
    // Deleting B at index 3 while it is current falls back to A at index 2. Deleting A at index 2
    // would fall back to index 1, which is the data record, so B, now at index 2, is shown
    // instead. In the last case another drawing is deleted and A stays current.
    struct Caso {
        int actual, indice;
        const char* nuevo_actual;
    } casos[] = {
        {2, 2, "B"},  // the drawing after the data record deleted: the next one shows
        {3, 3, "A"},
        {2, 3, "A"},
    };
    for (auto& c : casos) {
        SCOPED_TRACE(std::to_string(c.actual) + "/" + std::to_string(c.indice));
        Mundo m;
        almacen({{"DATOS1", "DATOS1"}, {"PLANTA", "A"}, {"PLANTA", "B"}, {"PLANTA", "C"}});
        Dibujos.a = c.actual;
        Dibujo_Elimina(c.indice);
        EXPECT_EQ(actual(), c.nuevo_actual);
        // The array must shrink together with the count; otherwise a stale record would remain
        // past N.
        EXPECT_EQ(Dibujos.D.UBound(), Dibujos.N);
    }
    // The only plan deleted: a new project, its plan shown.
    Mundo m;
    almacen({{"DATOS1", "DATOS1"}, {"PLANTA", "A"}});
    Dibujos.a = 2;
    Dibujo_Elimina(2);
    // Guards the lookup below: with no current drawing the index would not name a record.
    ASSERT_GE(Dibujos.a, 1);
    EXPECT_NE(Dibujos.D[static_cast<std::size_t>(Dibujos.a)].CLASE, "DATOS1");
}

TEST(Arbol, CaptionsDelMenu) {
    Mundo m;
    almacen({{"PLANTA", "A"}, {"SECCION", "S"}});
    // The arguments are the number of ticked drawings, whether the delete mode is on, and the name
    // shown in the captions. With nothing ticked and the mode off, the full menu is offered.
    auto e = Menu_Arbol(0, false, "A");
    EXPECT_FALSE(e.solo_eliminar);
    EXPECT_EQ(e.eliminar, "Eliminar Dibujos -> Activar casillas ");
    EXPECT_EQ(e.renombrar, "Renombrar <A>");
    EXPECT_EQ(e.carpeta, "Cambiar de Carpeta <A>");
    EXPECT_EQ(e.duplicar, "Duplicar  <A>");
    EXPECT_EQ(e.crea, "Crear un dibujo vacio de... ");
    EXPECT_EQ(e.exportar, "Exportar dibujo a fichero (*.Vel)");
    // With the section record current, the export caption offers the gallery instead of a *.Vel
    // file.
    Dibujos.a = 2;
    EXPECT_EQ(Menu_Arbol(0, false, "S").exportar, "Exportar Typical Cross-Section a la Galeria");
    EXPECT_EQ(Menu_Arbol(0, true, "").eliminar, "Selecciona los Dibujos a eliminar");
    EXPECT_TRUE(Menu_Arbol(0, true, "").solo_eliminar);
    EXPECT_EQ(Menu_Arbol(1, false, "").eliminar, "Eliminar 1 dibujo selecionado");
    EXPECT_EQ(Menu_Arbol(2, false, "").eliminar, "Eliminar 2 dibujos selecionados");
    EXPECT_TRUE(Menu_Arbol(2, false, "").solo_eliminar);
}

TEST(Borrado, DibujoEliminaABCD) {
    // Deleting a record before the current one shifts the index so that the same drawing stays
    // current: with C at 3, removing 2 leaves C, now at 2. Deleting the current one moves to its
    // predecessor, or to the new first record when it was the first. Indexes 0 and 5 are outside
    // the store and change nothing.
    struct Caso {
        int actual, indice;
        const char* queda;
        const char* nuevo_actual;
    } casos[] = {
        {3, 2, "ACD", "C"}, {3, 3, "ABD", "B"}, {1, 1, "BCD", "B"}, {4, 1, "BCD", "D"},
        {2, 5, "ABCD", "B"}, {2, 0, "ABCD", "B"},
    };
    for (auto& c : casos) {
        Mundo m;
        almacen(planos("ABCD"));
        // Sets the index alone and leaves A loaded, so the checks below use actual and not
        // cargado.
        Dibujos.a = c.actual;
        Dibujo_Elimina(c.indice);
        SCOPED_TRACE(std::to_string(c.actual) + "/" + std::to_string(c.indice));
        EXPECT_EQ(nombres(), c.queda);
        EXPECT_EQ(actual(), c.nuevo_actual);
        EXPECT_EQ(Dibujos.D.UBound(), Dibujos.N);
    }
}

TEST(Borrado, MarcadosABCD) {
    // When the ticked set includes the current drawing, the first remaining one becomes current: D
    // at 4 gives A at 1. Otherwise the index follows the drawing, as C goes from 3 to 2. A folder
    // key such as "PTL" and a key past the end such as "X9" delete nothing.
    struct Caso {
        int actual;
        std::vector<std::string> claves;
        const char* queda;
        const char* nuevo_actual;
        int indice;
    } casos[] = {
        {4, {"X2", "X4"}, "AC", "A", 1},
        {3, {"X2", "X4"}, "AC", "C", 2},
        {1, {"X1"}, "BCD", "B", 1},
        {2, {"PTL", "X9"}, "ABCD", "B", 2},
    };
    for (auto& c : casos) {
        Mundo m;
        almacen(planos("ABCD"));
        Dibujos.a = c.actual;
        Velmora_Lee1(false);
        // Switched on beforehand so that the check below proves the deletion turns it off.
        Panel_Arbol().Modo_Borrar = true;
        Dibujos_Elimina_Marcados(c.claves);
        EXPECT_EQ(nombres(), c.queda);
        EXPECT_EQ(Dibujos.a, c.indice);
        EXPECT_EQ(actual(), c.nuevo_actual);
        EXPECT_EQ(cargado(), c.nuevo_actual);
        EXPECT_FALSE(Panel_Arbol().Modo_Borrar);
        // Ticking some of the drawings deletes them without a question; it is asked when none
        // would be left.
        EXPECT_TRUE(m.dlg.cajas.llamadas.empty());
    }
}

TEST(Borrado, TodosLosDibujosPreguntaYEmpiezaProyectoNuevo) {
    // The data record does not count as a drawing left over: ticking both plans raises the
    // question with or without it.
    for (bool con_datos : {false, true}) {
        Mundo m;
        auto d = planos("AB");
        if (con_datos) d.push_back({"DATOS1", "Datos"});
        almacen(d);
        m.dlg.cajas.respuestas = {kNo};
        Dibujos_Elimina_Marcados({"X1", "X2"});
        EXPECT_EQ(nombres(), con_datos ? "ABDatos" : "AB");
        m.dlg.cajas.respuestas = {kSi};
        Dibujos_Elimina_Marcados({"X1", "X2"});
        // The new project replaces the whole store, data record included, so one fresh plan is all
        // that remains.
        ASSERT_EQ(Dibujos.N, 1);
        EXPECT_EQ(Dibujos.D[1].Nombre, "Dibujo_1");
        // No save was offered over the emptied project.
        EXPECT_EQ(m.dlg.cajas.llamadas.size(), 2u);
    }
}

TEST(Borrado, DuplicarYCarpetas) {
    Mundo m;
    almacen({{"PLANTA", "Planta_1"}, {"PERFIL", "P"}});
    // Changes the loaded copy only. The duplicate has to store it first, or both record 1 and the
    // copy would show the old name.
    Dibujo_Actual.Pt.Nmb[1] = "editado";
    Arb_Duplicar("X1");
    ASSERT_EQ(Dibujos.N, 3);
    EXPECT_EQ(Dibujos.a, 3);
    EXPECT_EQ(Dibujos.D[3].Nombre, "Planta_1 copia");
    EXPECT_EQ(Dibujos.D[3].CLASE, "PLANTA");
    EXPECT_EQ(Dibujos.D[3].Entidades().Pt.Nmb[1], "editado");
    EXPECT_EQ(Dibujos.D[1].Entidades().Pt.Nmb[1], "editado");
    // Folder keys are refused with a message and the store stays at three records.
    for (const char* k : {"PTL", "PER2", "BLF"}) {
        Arb_Duplicar(k);
        EXPECT_EQ(m.dlg.cajas.llamadas.back().prompt, "No se puede duplicar una carpeta, seleciona un dibujo");
    }
    EXPECT_EQ(Dibujos.N, 3);
    Arb_CambiarNombre("PTL");
    EXPECT_EQ(m.dlg.cajas.llamadas.back().prompt, "No se puede cambiar el nombre de la carpeta");
    Arb_Exportar("OTR");
    EXPECT_EQ(m.dlg.cajas.llamadas.back().prompt, "Selecciona un dibujo y no una carpeta");
    // No node clicked yet, as after opening a project: the current drawing
    // is the one meant, duplicated and renamed without a refusal.
    const std::size_t avisos = m.dlg.cajas.llamadas.size();
    // Read before the duplicate is made, because duplicating makes the copy current. The current
    // name is "Planta_1 copia", so the next copy is "Planta_1 copia copia".
    const std::string nombre = Dibujos.D[static_cast<std::size_t>(Dibujos.a)].Nombre;
    Arb_Duplicar("");
    EXPECT_EQ(Dibujos.N, 4);
    EXPECT_EQ(Dibujos.D[4].Nombre, nombre + " copia");
    Arb_CambiarNombre("");
    EXPECT_EQ(m.dlg.cajas.llamadas.size(), avisos);
}

TEST(Borrado, Renombrar) {
    Mundo m;
    almacen({{"PLANTA", "A"}, {"PLANTA", "B"}});
    // New name, no folder choice: the name alone.
    Servicio_Guionado::Respuesta_Prop r;
    // In the scripted property answer, slot 1 is the name field and slot 2 the folder choice; a
    // slot left out leaves that property unchanged.
    r.textos[1] = "Nuevo";
    m.dlg.propiedades.push_back(r);
    Arb_CambiarNombre("X1");
    EXPECT_EQ(Dibujos.D[1].Nombre, "Nuevo");
    EXPECT_EQ(Dibujos.D[1].CLASE, "PLANTA");
    ASSERT_EQ(m.dlg.prop_pedidas.size(), 1u);
    EXPECT_EQ(m.dlg.prop_pedidas[0].titulo, "Cambiar Nombre / Carpeta");
    // Choosing "SECCION" moves it to the typical-section folder.
    Servicio_Guionado::Respuesta_Prop s;
    s.elegidos[2] = 4;
    m.dlg.propiedades.push_back(s);
    Arb_CambiarNombre("X1");
    EXPECT_EQ(Dibujos.D[1].CLASE, "SECCION");
    EXPECT_EQ(Arbol_Ultimo().nodos[0].clave, "PTL");
    bool hay_sec = false;
    // Searched for by key, since the section folder's position in the tree is not part of what is
    // checked; the plan folder stays first because B is still a plan.
    for (auto& n : Arbol_Ultimo().nodos) hay_sec = hay_sec || n.clave == "SEC";
    EXPECT_TRUE(hay_sec);
    // Cancelled: nothing changes.
    Servicio_Guionado::Respuesta_Prop c;
    c.cierre = Cierre::Cancelar;
    // A new name is filled in on purpose: closing with Cancel must discard it.
    c.textos[1] = "Otro";
    m.dlg.propiedades.push_back(c);
    bool cancelado = false;
    Cambiar_nombre(cancelado);
    EXPECT_TRUE(cancelado);
    EXPECT_EQ(Dibujos.D[1].Nombre, "Nuevo");
}

// Sorts by class: plans, longitudinals, profiles, sheets, blocks, others, then the data record. On
// the way the short class names are replaced, PLNO by PLANOS and BLQU by BLOQUE, and an empty
// class becomes PLANTA, which puts V right after A.
TEST(Orden, PorClaseYPerfilesPorPk) {
    Mundo m;
    almacen({{"PERFIL", "P40"}, {"PLANTA", "A"}, {"PERFIL", "P20"}, {"OTROS", "O"}, {"LONGITUDINAL", "L"},
             {"DATOS1", "D"}, {"PLNO", "H"}, {"", "V"}, {"BLQU", "B"}});
    // The profiles are stored in falling Pk order, so they come out as P20 and then P40 only if Pk
    // decides within the class.
    Dibujos.D[1].Cb.Pk = 40;
    Dibujos.D[3].Cb.Pk = 20;
    Ordena_Dibujos();
    ASSERT_EQ(Dibujos.N, 9);
    EXPECT_EQ(nombres(), "AVLP20P40HBOD");
    EXPECT_EQ(Dibujos.D[2].CLASE, "PLANTA");
    EXPECT_EQ(Dibujos.D[6].CLASE, "PLANOS");
    EXPECT_EQ(Dibujos.D[7].CLASE, "BLOQUE");
    // Records move with their content.
    EXPECT_EQ(Dibujos.D[4].Entidades().Pt.nPtos, 3);
    EXPECT_EQ(Dibujos.D[9].CLASE, "DATOS1");
}

TEST(Editor, RenombraYQuita) {
    struct Caso {
        bool acepta;
        std::vector<std::pair<int, std::string>> filas;  // order, new name; rows left out are removed
        const char* queda;
        const char* nuevo_actual;
    } casos[] = {
        {false, {}, "ABCDatos", "C"},
        {true, {{1, "X"}, {2, "Y"}}, "XYDatos", "Y"},
        {true, {{1, "A"}, {3, "C"}}, "ACDatos", "C"},
    };
    for (auto& c : casos) {
        Mundo m;
        almacen({{"PLANTA", "A"}, {"PLANTA", "B"}, {"PLANTA", "C"}, {"DATOS1", "Datos"}});
        Dibujos.a = 3;
        Velmora_Lee1(false);
        // Keeps the list as the editor received it, to be checked after the lambda has replaced it
        // with the answer.
        Lista_Dibujos vista;
        Editor_Dibujos() = [&](Lista_Dibujos& l) {
            vista = l;
            Lista_Dibujos r;
            // The lists count from 1, so slot 0 gets a filler before the real rows.
            r.nombres.push_back("");
            r.ordenes.push_back(0);
            for (auto& [o, n] : c.filas) {
                r.nombres.push_back(n);
                // The row's order is the original record number, which is how a rename is told
                // from a removal: rows 1 and 3 mean that B goes. The data record stays although no
                // row mentions it.
                r.ordenes.push_back(o);
            }
            r.n = static_cast<std::int32_t>(c.filas.size());
            l = r;
            return c.acepta;
        };
        std::int16_t cero = 0;
        Editod_Dibujos(cero);
        // The hook captures locals of this loop by reference, so it is cleared before they go out
        // of scope.
        Editor_Dibujos() = {};
        EXPECT_EQ(vista.n, 3);  // the data record is not listed
        EXPECT_EQ(vista.puntos[3], 3);
        EXPECT_EQ(nombres(), c.queda);
        EXPECT_EQ(actual(), c.nuevo_actual);
        EXPECT_EQ(cargado(), Dibujos.D[Dibujos.a].Entidades().Pt.Nmb[1]);
    }
}

TEST(Editor, VaciarTodoNoEscribeUnDibujoVacio) {
    Mundo m;
    almacen(planos("AB"));
    Editor_Dibujos() = [](Lista_Dibujos& l) {
        l = Lista_Dibujos{};
        l.nombres.push_back("");
        l.ordenes.push_back(0);
        // Accepts a list with no rows, which would delete every drawing; the edit must be refused
        // with a message.
        return true;
    };
    std::int16_t cero = 0;
    Editod_Dibujos(cero);
    Editor_Dibujos() = {};
    ASSERT_EQ(m.dlg.cajas.llamadas.size(), 1u);
    EXPECT_EQ(m.dlg.cajas.llamadas[0].prompt, "Edicción no válida");
    EXPECT_EQ(m.dlg.cajas.llamadas[0].title, "Editor de dibujos");
    EXPECT_EQ(Dibujo_Actual.Pt.nPtos, 1);
    // Stores the loaded drawing back into record 1. Had the refused edit emptied the loaded copy,
    // this would wipe the record's point, so the check below catches it.
    Velmora_Haz();
    EXPECT_EQ(Dibujos.D[1].Entidades().Pt.nPtos, 1);
    EXPECT_EQ(nombres(), "AB");
}

TEST(Ejemplos, TablaYFicheroQueFalta) {
    EXPECT_EQ(Ejemplo_Fichero(8115), "Urbanización.vel");
    EXPECT_EQ(Ejemplo_Fichero(8117), "Topo.pun");
    EXPECT_EQ(Ejemplo_Fichero(8120), "");
    EXPECT_EQ(Ejemplo_Fichero(8122), "Plataforma 03 - Compensada.vel");
    Mundo m;
    // The temporary program folder has no examples in it, so a known file name ends in the message
    // that it does not exist.
    Ejemplo_Abre(8116);
    ASSERT_EQ(m.dlg.cajas.llamadas.size(), 1u);
    EXPECT_EQ(m.dlg.cajas.llamadas[0].prompt, "El fichero " + m.prog.str() + "/Ejemplos/Bloques.vel no existe.");
    EXPECT_EQ(m.dlg.cajas.llamadas[0].title, "Leer fichero ejemplo:");
    // This code has no file in the table: nothing is opened and no second message appears.
    Ejemplo_Abre(8120);
    EXPECT_EQ(m.dlg.cajas.llamadas.size(), 1u);
}

TEST(Ejemplos, CadaEjemploAbreConSuModelo) {
    for (int k = 8111; k <= 8122; ++k) {
        const std::string f = Ejemplo_Fichero(k);
        // Skips codes without a file, and the point file, which is not a project to open.
        if (f.empty() || f == "Topo.pun") continue;
        Mundo m;
        fs::create_directories(fs::path(m.prog.str()) / "Ejemplos");
        // Ejemplo_Abre looks under the program folder, here a temporary one, so the example is
        // copied there first. The name is read as UTF-8 because some names carry accents.
        fs::copy_file(fs::path(ruta_ejemplos()) / fs::u8path(f), fs::path(m.prog.str()) / "Ejemplos" / fs::u8path(f));
        Ejemplo_Abre(k);
        SCOPED_TRACE(f);
        EXPECT_TRUE(m.errores.empty()) << (m.errores.empty() ? "" : m.errores[0]);
        EXPECT_TRUE(m.dlg.cajas.llamadas.empty());
        // At least a plan and the data record are expected.
        ASSERT_GE(Dibujos.N, 2);
        EXPECT_EQ(Dibujos.D[1].CLASE, "PLANTA");
        EXPECT_GT(Dibujo_Actual.Pt.nPtos, 0);
        EXPECT_GE(Dibujo_Actual.Cn.NoPoli, 1);
        EXPECT_GE(Dibujo_Actual.TeX.NoTex, 1);
        // The LIDAR example is checked by its exact point count instead of by having triangles.
        if (f != "LIDAR_37000.vel") { EXPECT_GT(Dibujo_Actual.Tr.NoTri, 0); }
        else EXPECT_EQ(Dibujo_Actual.Pt.nPtos, 37000);
        // Every triangle of the model, from index 0 on, names points of the
        // drawing: the redraw finds no damaged model to repair.
        const auto& T = Dibujo_Actual.Tr;
        for (std::int32_t t = 0; t <= T.NoTri; ++t)
            for (const auto* v : {&T.V1, &T.V2, &T.V3}) {
                const std::int32_t p = (*v)[static_cast<std::size_t>(t)];
                // Stops at the first bad vertex, so that one damaged model does not print a
                // failure for each of its triangles.
                ASSERT_TRUE(p >= 1 && p <= Dibujo_Actual.Pt.nPtos) << "triangle " << t << ": point " << p;
            }
        // The project's data record: last in the files the script writes; an
        // example the program made keeps it where its first save put it.
        bool datos = false;
        for (std::int32_t i = 1; i <= Dibujos.N; ++i) datos = datos || Dibujos.D[static_cast<std::size_t>(i)].CLASE == "DATOS1";
        EXPECT_TRUE(datos);
        // Only the opened state is in the undo history.
        EXPECT_EQ(Estado_Proyecto.Nivel_Deshacer, 1);
        EXPECT_EQ(Estado_Proyecto.Nivel_Maximo, 1);
        // Opened as the user's own copy: a save goes there, and the shipped
        // example stays as it ships.
        const fs::path copia = fs::path(Carpeta_Datos_Usuario()) / "Ejemplos" / fs::path(f);
        const fs::path enviado = fs::path(m.prog.str()) / "Ejemplos" / fs::path(f);
        EXPECT_EQ(Ruta_del_Titulo(), copia.string());
        // The change is made and saved so that the two files can be told apart: the one in the
        // program folder must still match the resource byte for byte, while the user's copy
        // decodes to the new name.
        Dibujos.D[1].Nombre = "Mi_copia";
        ASSERT_TRUE(Guarda_Velmora(true));
        EXPECT_EQ(Lee_Fichero_Entero(enviado.string()), Lee_Fichero_Entero((fs::path(ruta_ejemplos()) / f).string()));
        EXPECT_EQ(Decodifica_Fichero_Vel(Lee_Fichero_Entero(copia.string())).almacen.D[1].Nombre, "Mi_copia");
        // Opened again, it is the user's copy with their change.
        Ejemplo_Abre(k);
        EXPECT_EQ(Dibujos.D[1].Nombre, "Mi_copia");
    }
    // The profile drawings of the trench examples.
    Mundo m;
    Carga_Velmora((fs::path(ruta_ejemplos()) / "Zanjas_03.vel").string(), false);
    int perfiles = 0, longitudinales = 0;
    for (int i = 1; i <= Dibujos.N; ++i) {
        // The comparison adds 1 for each match and 0 otherwise.
        perfiles += Dibujos.D[i].CLASE == "PERFIL";
        longitudinales += Dibujos.D[i].CLASE == "LONGITUDINAL";
    }
    EXPECT_EQ(longitudinales, 1);
    EXPECT_EQ(perfiles, 3);
    EXPECT_TRUE(fs::exists(fs::path(ruta_ejemplos()) / "Topo.pun"));
}

TEST(Comprobaciones, NombresAntiguosDeObraLineal) {
    Mundo m;
    almacen({{"PLANTA", "Replanteo"}, {"PLANTA", "Replanteo"}, {"OTROS", "Volumen Eje 1"},
             {"LONGITUDINAL", "Rasante Linear Work"}});
    Eje_Actual = 0;
    // Points the entity service at the loaded drawing before the check runs, so that the polyline
    // added further down is the one it finds.
    servicio_entidades().polilineas = &Dibujo_Actual.Cn;
    servicio_entidades().capas = &Dibujo_Actual.Cp;
    servicio_entidades().puntos = &Dibujo_Actual.Pt;
    Comprueba_Ali();
    // No axis polyline: only the grade line is renamed.
    EXPECT_EQ(Dibujos.D[1].Nombre, "Replanteo");
    EXPECT_EQ(Dibujos.D[3].Nombre, "Volumen Eje 1");
    EXPECT_EQ(Dibujos.D[4].Nombre, "Rasante Eje 1");
    // An axis polyline (two vertices on a layer that is on).
    auto& d = Dibujo_Actual;
    d.Cp.Capas[1].activa = VTrue;
    d.Cn.NoPoli = 1;
    d.Cn.Cn.ReDim(1);
    d.Cn.Cn[1].nVer = 2;
    d.Cn.Cn[1].Ver.ReDim(2);
    // Slot 0 is not one of the vertices: nVer is 2 and they occupy slots 1 and 2. Both name point
    // 1, the one point that record 1 has.
    d.Cn.Cn[1].Ver[0] = -3001;
    d.Cn.Cn[1].Ver[1] = 1;
    d.Cn.Cn[1].Ver[2] = 1;
    d.Cn.Cn[1].Capa = 1;
    Comprueba_Ali();
    EXPECT_EQ(Dibujos.D[1].Nombre, "Replanteo Eje 1");
    EXPECT_EQ(Dibujos.D[2].Nombre, "Replanteo");
    EXPECT_EQ(Dibujos.D[3].Nombre, "Volúmenes Eje 1");
    // With two drawings called "Replanteo", the first call renames record 1 and this second call
    // renames record 2.
    Comprueba_Ali();
    EXPECT_EQ(Dibujos.D[2].Nombre, "Replanteo Eje 1");
}

TEST(Comprobaciones, BloquesYVertices) {
    Mundo m;
    auto& p = Dibujo_Actual.Pt;
    // A code counts as a block when it starts with "**" or "##". "*A" has a single mark, "x**" has
    // the marks in the wrong place and "TN" has none, which leaves 2.
    const char* codigos[] = {"", "**Arbol", "##Otro", "*A", "x**", "TN"};
    p.nPtos = 5;
    p.Codigo.ReDim(5);
    for (int i = 1; i <= 5; ++i) p.Codigo[i] = codigos[i];
    Numero_Bloques();
    EXPECT_EQ(Bloques_Numero, 2);
    // A survey counted in ranges on the workers: insertions at its ends and
    // scattered, then an edit that takes one away and gives one.
    p.nPtos = 200000;
    p.Codigo.ReDim(p.nPtos);
    std::int32_t esperados = 0;
    // Marks points 1 to 10, then every 4999th up to 199970, which makes 50; odd points get one
    // prefix and even points the other. The mark on the last point brings the expected count to
    // 51.
    for (std::int32_t i = 1; i <= p.nPtos; i += (i < 10 ? 1 : 4999)) p.Codigo[i] = i % 2 ? "**B" : "##C", ++esperados;
    p.Codigo[p.nPtos] = "##Fin";
    // A code of one character is too short to hold either prefix and must not be counted.
    p.Codigo[p.nPtos - 1] = "#";
    ++esperados;
    Numero_Bloques();
    EXPECT_EQ(Bloques_Numero, esperados);
    p.Codigo[1] = "TN";
    Numero_Bloques();
    EXPECT_EQ(Bloques_Numero, esperados - 1);
    // This point was not marked before, so the count goes from 50 back to 51.
    p.Codigo[123457] = "**Nuevo";
    Numero_Bloques();
    EXPECT_EQ(Bloques_Numero, esperados);
    auto& cn = Dibujo_Actual.Cn;
    // Starts with some text so that the check for an empty label proves that the hook was called.
    std::string etiqueta = "v0";
    servicio_ventana().LabPol_Pon = [&](const std::string& t) { etiqueta = t; };
    cn.NoPoli = 0;
    EXPECT_EQ(Pol_Numero_Vertices(), "");
    EXPECT_EQ(etiqueta, "");
    cn.NoPoli = 2;
    cn.Cn.ReDim(2);
    cn.Cn[1].nVer = 3;
    cn.Cn[2].nVer = 4;
    EXPECT_EQ(Pol_Numero_Vertices(), "7v");
    // The total becomes 3 + 12342 = 12345, shown with a dot between the thousands, while
    // Pol_Vertices_Total keeps the plain number.
    cn.Cn[2].nVer = 12342;
    EXPECT_EQ(Pol_Numero_Vertices(), "12.345v");
    EXPECT_EQ(Pol_Vertices_Total, 12345);
}

TEST(Ejemplos, VentanaDeEnlaces) {
    Mundo m;
    int ventanas = 0, buscador = 0;
    // Captured by reference, so changing it between calls changes what the links window returns:
    // "F12" leads to the order finder and a path opens that project.
    std::string elegido = "F12";
    vlm::servicio_ventana().Enlaces_Muestra = [&](std::int16_t) {
        ++ventanas;
        return elegido;
    };
    vlm::servicio_ventana().Buscador_Ordenes = [&] { ++buscador; };
    // Given a file path as its argument, the call does not show the links window; "w2" and an
    // empty argument do.
    Ejemplos("/obra/plano.vel");
    EXPECT_EQ(ventanas, 0);
    Ejemplos("w2");
    EXPECT_EQ(ventanas, 1);
    EXPECT_EQ(buscador, 1);
    elegido = (fs::path(ruta_ejemplos()) / "Acotaciones.vel").string();
    Ejemplos("");
    EXPECT_EQ(ventanas, 2);
    EXPECT_EQ(buscador, 1);
    EXPECT_EQ(Dibujos.D[1].Nombre, "Acotaciones");
    // A chosen file that does not exist leaves the open project in place and reports no error.
    elegido = "/no/existe.vel";
    Ejemplos("");
    EXPECT_EQ(Dibujos.D[1].Nombre, "Acotaciones");
    // Both hooks refer to locals of this test, so they are removed before it ends.
    vlm::servicio_ventana().Enlaces_Muestra = {};
    vlm::servicio_ventana().Buscador_Ordenes = {};
    EXPECT_TRUE(m.errores.empty());
}
