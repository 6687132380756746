/*
 * Registers small branches under command codes, runs them through Orden_Ejecuta and checks what
 * the dispatcher does around them: undo levels, the record of the command, the autosave, error
 * reports and the busy state. The fixture's hooks write to one log, so a test can compare the
 * order of the steps as well as their presence. Branches capture locals of their test by reference
 * and sit in a shared table, so a branch must not run once those locals are gone.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/commands/motor/despachador.h"
#include "app/commands/motor/despacho.h"
#include "app/commands/motor/raton_dibujo.h"
#include "app/commands/motor/pasos_raton.h"
#include "app/project/proyecto.h"
#include "common/registro.h"
#include "app/commands/motor/tests/motor_comun.h"

using namespace vlm;
using namespace vlm::ordenes;

namespace {

// gtest builds a new fixture for each test, so the log starts empty; the hooks capture `this` and
// are valid only while that fixture lives.
struct Despachador : ::testing::Test {
    test::Motor_Mundo mundo;
    std::vector<std::string> log;
    void SetUp() override {
        test::Motor_Mundo::pon_puntos(3);  // an undo level needs something to keep
        fachada().Panel_Dato = [this](const std::string& t) { log.push_back("panel " + t); };
        fachada().Tiempoo = [this] { log.push_back("tiempo"); };
        // The autosave opens the busy state; that call tells it ran.
        servicio_proceso().Inicia = [this](const std::string&, int) {
            log.push_back(std::string("autoguardado") + (Orden_En_Curso() ? " ocupado" : ""));
        };
    }
    // The running counter of undo levels; a test that makes several calls has to compare it before
    // and after each one.
    std::int32_t niveles() const { return Estado_Proyecto.Nivel_Deshacer; }
};

// The Modifica flag alone does not decide: a code on the no-undo list takes no level even when its
// branch is registered as changing the drawing.
TEST_F(Despachador, NivelDeDeshacerSoloParaOrdenesQueCambianElDibujo) {
    struct Caso {
        const char* codigo;
        bool registrada;
        Modifica modifica;
        int niveles;  // undo levels the call takes
    } casos[] = {
        {"2111", true, Modifica::Si, 1},   // a drawing command
        {"9352", true, Modifica::No, 0},   // a pan
        {"9352", true, Modifica::Si, 0},   // the pan keys never take one, whatever the table says
        {"1813", true, Modifica::Si, 0},
        {"1831", true, Modifica::Si, 0},   // the exact no-undo codes
        {"1150", true, Modifica::Si, 0},   // inside "1101".."1200"
        {"1200", true, Modifica::Si, 0},
        {"1101", true, Modifica::Si, 0},
        {"1002", true, Modifica::Si, 0},   // undo itself
        {"1201", true, Modifica::Si, 2},   // open: before and after
        {"1000", true, Modifica::Si, 1},
        {"1999", false, Modifica::Si, 0},  // no branch: nothing changes
    };
    // The rows share one world, so only the difference in the counter tells what a call took. The
    // table is emptied first because the last row's branch holds a reference to a `corridas` that
    // no longer exists, and because "9352" comes twice with different flags.
    for (const Caso& c : casos) {
        Ramas_Reinicia();
        int corridas = 0;
        if (c.registrada) Registra_Rama(c.codigo, [&] { ++corridas; }, c.modifica);
        const std::int32_t antes = niveles();
        Orden_Ejecuta(c.codigo);
        EXPECT_EQ(niveles() - antes, c.niveles) << c.codigo;
        EXPECT_EQ(corridas, c.registrada ? 1 : 0) << c.codigo;
        EXPECT_FALSE(Orden_En_Curso()) << c.codigo;
        // The last command is noted even for "1999", which has no branch.
        EXPECT_EQ(interaccion().Orden_Ultima, c.codigo);
    }
}

// The first call of the session leaves "Inicia" as its text, whatever its code; later ones leave
// the code and its name. A code without a name still gets its line, with the name empty.
TEST_F(Despachador, RegistroPanelYPrimeraOrden) {
    Registra_Rama("1000", [] {}, Modifica::Si);
    Orden_Ejecuta("1999");
    EXPECT_EQ(interaccion().Orden_Texto, "Inicia");
    EXPECT_EQ(R_Lee_un_dato_en_Win("Velmora", "Errores", "Cierra", std::string_view("")), "Inicia");
    Orden_Ejecuta("1000");
    EXPECT_EQ(interaccion().Orden_Texto, "1000 - Eliminar selección");
    Orden_Ejecuta("4444");
    EXPECT_EQ(interaccion().Orden_Texto, "4444 -  <>");
    EXPECT_EQ(interaccion().Ordenes_Sesion, 3);
    // Each command is stored under its place in the session: "4444" is the third call, so its key
    // is "Ord-3".
    EXPECT_EQ(R_Lee_un_dato_en_Win("Velmora", "Errores", "Ord-3", std::string_view("")), "4444");
    EXPECT_EQ(R_Lee_un_dato_en_Win("Velmora", "Tiempo", "Puntos", std::string_view("")), "3");
    EXPECT_EQ(log, (std::vector<std::string>{"tiempo", "panel Menú nº= 1999", "tiempo", "panel Menú nº= 1000",
                                             "tiempo", "panel Menú nº= 4444"}));
}

// The range covers "0", a save is due and a library error is on record, so an ordinary command
// would run the branch, autosave and report. "0" and the empty code do none of these but still
// count in the session.
TEST_F(Despachador, CeroSoloSeRegistra) {
    int corridas = 0;
    Registra_Rango("0", "9999", [&](const std::string&) { ++corridas; }, Modifica::Si);
    Estado_Proyecto.Autoguardado_Pendiente = true;
    R_Grabar_un_dato_en_Win("Velmora", "Errores", "Numero", 1);
    for (const char* c : {"0", ""}) {
        log.clear();
        Orden_Ejecuta(c);
        // The whole log is compared: an autosave would show as a third line.
        EXPECT_EQ(log, (std::vector<std::string>{"tiempo", std::string("panel Menú nº= ") + c}));
    }
    EXPECT_EQ(corridas, 0);
    EXPECT_EQ(niveles(), 0);
    EXPECT_TRUE(mundo.informes.empty());
    EXPECT_EQ(interaccion().Ordenes_Sesion, 2);
}

TEST_F(Despachador, LlamadaAnidadaNoAutoguardaNiLiberaAMitad) {
    std::vector<bool> ocupado;
    Registra_Rama("3001", [&] {
        ocupado.push_back(Orden_En_Curso());
        Estado_Proyecto.Autoguardado_Pendiente = true;  // the timer finds a save due
        log.push_back("rama interior");
    }, Modifica::Si);
    Registra_Rama("3000", [&] {
        Orden_Ejecuta("3001");
        ocupado.push_back(Orden_En_Curso());  // still busy after the nested call
        // The nested call has given back its own depth, leaving that of the outer command.
        EXPECT_EQ(Profundidad_Ordenes(), 1);
        log.push_back("rama exterior");
    }, Modifica::Si);
    Orden_Ejecuta("3000");
    EXPECT_EQ(ocupado, (std::vector<bool>{true, true}));
    // One autosave, after the outer branch, still inside the frame.
    std::vector<std::string> hitos;
    // rfind with position 0 matches only at the start of the line, which drops the panel and time
    // lines.
    for (const auto& l : log)
        if (l.rfind("rama", 0) == 0 || l.rfind("autoguardado", 0) == 0) hitos.push_back(l);
    EXPECT_EQ(hitos, (std::vector<std::string>{"rama interior", "rama exterior", "autoguardado ocupado"}));
    EXPECT_FALSE(Orden_En_Curso());
    EXPECT_EQ(interaccion().Orden_Ultima, "3001");  // the nested call overwrites it
    // The nested command takes a level of its own besides the outer one's.
    EXPECT_EQ(niveles(), 2);
}

// The pending flag is cleared only by a save that went through, so the next command tries again.
TEST_F(Despachador, AutoguardadoEsperaSiNoPudoGuardar) {
    Registra_Rama("2111", [] {}, Modifica::Si);
    Estado_Proyecto.Autoguardado_Pendiente = true;
    Vista_3D.ON = true;  // the autosave waits in the 3D view
    Orden_Ejecuta("2111");
    EXPECT_TRUE(Estado_Proyecto.Autoguardado_Pendiente);
    Vista_3D.ON = false;
    Orden_Ejecuta("2111");
    EXPECT_FALSE(Estado_Proyecto.Autoguardado_Pendiente);
}

TEST_F(Despachador, ErrorEnUnaRamaSeInformaYLiberaElRaton) {
    Registra_Rama("2111", [] { throw VbError(9, "Subscript out of range"); }, Modifica::Si);
    Estado_Proyecto.Autoguardado_Pendiente = true;
    // Set by hand beforehand, so that finding it false afterwards shows that the error path
    // cleared it.
    Banderas.Ocupado = true;
    Orden_Ejecuta("2111");
    ASSERT_EQ(mundo.informes.size(), 1u);
    EXPECT_EQ(mundo.informes[0], "Ejecutar en 2111 en 312b M= 2111 - Error nº 9: Subscript out of range|Velmora|");
    EXPECT_FALSE(Orden_En_Curso());
    EXPECT_FALSE(Banderas.Ocupado);
    EXPECT_TRUE(Estado_Proyecto.Autoguardado_Pendiente);  // no autosave after an error
    // The drawing area still takes clicks: a one-click step runs.
    int clics = 0;
    Registra_Paso(Ruta::Un_Clic, "Pto_Prueba", [&](Clic&) { ++clics; });
    interaccion().Orden_Actual = "Pto_Prueba";
    Raton_Arriba(1, 0, 100, 100);
    EXPECT_EQ(clics, 1);
}

// The nested call catches the error itself: the outer branch goes on, still busy, and only one
// report is made. An exception that is not a VbError is reported as number 5 with its own text.
TEST_F(Despachador, ErrorAnidadoNoParaLaExterior) {
    Registra_Rama("3001", [] { throw std::runtime_error("roto"); }, Modifica::No);
    bool siguio = false;
    Registra_Rama("3000", [&] {
        Orden_Ejecuta("3001");
        siguio = Orden_En_Curso();
    }, Modifica::No);
    Orden_Ejecuta("3000");
    EXPECT_TRUE(siguio);
    ASSERT_EQ(mundo.informes.size(), 1u);
    EXPECT_EQ(mundo.informes[0], "Ejecutar en 3001 en 312b M= 3001 - Error nº 5: roto|Velmora|");
    EXPECT_FALSE(Orden_En_Curso());
}

// Libraries leave their errors in the registry: "Numero" holds the count, "Lugar n" and "Error n"
// the entries. The outermost command gathers them in one report; here the second place has no
// error text, so two places stand beside one error.
TEST_F(Despachador, ErroresDeLibreriasUnInformeAlFinal) {
    Registra_Rama("3001", [] {
        R_Grabar_un_dato_en_Win("Velmora", "Errores", "Numero", 2);
        R_Grabar_un_dato_en_Win("Velmora", "Errores", "Lugar 1", std::string_view("Perfil"));
        R_Grabar_un_dato_en_Win("Velmora", "Errores", "Error 1", std::string_view("11 División"));
        R_Grabar_un_dato_en_Win("Velmora", "Errores", "Lugar 2", std::string_view("Rasante"));
    }, Modifica::No);
    // Starts at a value the check cannot accept, so a 0 proves that the outer branch got past the
    // nested call.
    std::size_t dentro = 99;
    Registra_Rama("3000", [&] {
        Orden_Ejecuta("3001");
        dentro = mundo.informes.size();  // not reported inside the outer command
    }, Modifica::No);
    Orden_Ejecuta("3000");
    EXPECT_EQ(dentro, 0u);
    ASSERT_EQ(mundo.informes.size(), 1u);
    EXPECT_EQ(mundo.informes[0], "Perfil\r\nRasante|# 11 División\r\n|True");
    // The count goes back to 0 after the report, or the next command would report the same errors
    // again.
    EXPECT_EQ(R_Lee_un_dato_en_Win("Velmora", "Errores", "Numero", std::string_view("")), "0");
    Orden_Ejecuta("3000");
    EXPECT_EQ(mundo.informes.size(), 2u);  // the branch logged them again
}

// "9355" lies inside the range "9100" to "9900", but its own branch wins and the general one stays
// out. "9901" is just past the end, so nothing runs and nothing is reported.
TEST_F(Despachador, SalidaInmediataYRangos) {
    std::vector<std::string> corridas;
    Registra_Rango("9100", "9900", [&](const std::string& c) { corridas.push_back("general " + c); }, Modifica::No);
    Registra_Rama("9355", [&] {
        corridas.push_back("9355");
        Salida_Inmediata();
    }, Modifica::No);
    Estado_Proyecto.Autoguardado_Pendiente = true;
    Orden_Ejecuta("9355");
    EXPECT_TRUE(Estado_Proyecto.Autoguardado_Pendiente);  // no closing steps
    EXPECT_FALSE(Orden_En_Curso());
    Orden_Ejecuta("9500");
    Orden_Ejecuta("9901");
    EXPECT_EQ(corridas, (std::vector<std::string>{"9355", "general 9500"}));
    EXPECT_TRUE(mundo.informes.empty());
}

TEST_F(Despachador, Vista3DAsegura) {
    int conmuta = 0, siguio = 0;
    // The hook only counts and leaves Vista_3D.ON alone, so the branch goes on after the request
    // even though the view stays off.
    fachada().Vision3D_Conmuta = [&](int) { ++conmuta; };
    Registra_Rama("8860", [&] {
        Vista_3D_Asegura();
        ++siguio;
    }, Modifica::No);
    Orden_Ejecuta("8860");
    EXPECT_EQ(conmuta, 1);
    EXPECT_EQ(siguio, 1);
    Dibujo_Actual.Pt.nPtos = 0;
    Orden_Ejecuta("8860");
    EXPECT_EQ(siguio, 1);  // left at once: "No hay Puntos"
    EXPECT_FALSE(Orden_En_Curso());
    EXPECT_FALSE(Vista_3D.ON);
}

}  // namespace
