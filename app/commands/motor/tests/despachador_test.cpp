#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/commands/motor/despachador.h"
#include "app/commands/motor/despacho.h"
#include "app/commands/motor/raton_dibujo.h"
#include "app/commands/motor/pasos_raton.h"
#include "app/core/util/error_informe.h"
#include "app/project/proyecto.h"
#include "common/registro.h"
#include "app/commands/motor/tests/motor_comun.h"

using namespace vlm;
using namespace vlm::ordenes;

namespace {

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
    std::int32_t niveles() const { return Estado_Proyecto.Nivel_Deshacer; }
};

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
    for (const Caso& c : casos) {
        Ramas_Reinicia();
        int corridas = 0;
        // Each run changes the drawing, so every level taken holds a state of its own.
        if (c.registrada)
            Registra_Rama(c.codigo, [&] { ++corridas; test::Motor_Mundo::pon_puntos(Dibujo_Actual.Pt.nPtos + 1); },
                          c.modifica);
        const std::int32_t antes = niveles();
        Orden_Ejecuta(c.codigo);
        EXPECT_EQ(niveles() - antes, c.niveles) << c.codigo;
        EXPECT_EQ(corridas, c.registrada ? 1 : 0) << c.codigo;
        EXPECT_FALSE(Orden_En_Curso()) << c.codigo;
        EXPECT_EQ(interaccion().Orden_Ultima, c.codigo);
    }
}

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
    EXPECT_EQ(R_Lee_un_dato_en_Win("Velmora", "Errores", "Ord-3", std::string_view("")), "4444");
    EXPECT_EQ(R_Lee_un_dato_en_Win("Velmora", "Tiempo", "Puntos", std::string_view("")), "3");
    // All six keys of the command log, the version last ("1.2.600  ").
    EXPECT_EQ(R_Lee_un_dato_en_Win("Velmora", "Errores", "CierraPuntos", std::string_view("?")).rfind("P=3 L=0", 0), 0u);
    EXPECT_EQ(R_Lee_un_dato_en_Win("Velmora", "Errores", "CierraTiempo", std::string_view("?")), "");
    const std::string version = R_Lee_un_dato_en_Win("Velmora", "Errores", "CierraOrdenes", std::string_view("?"));
    EXPECT_EQ(version, Version_Programa().substr(2) + "  ");
    EXPECT_NE(version.find('.'), std::string::npos);
    EXPECT_EQ(log, (std::vector<std::string>{"tiempo", "panel Menú nº= 1999", "tiempo", "panel Menú nº= 1000",
                                             "tiempo", "panel Menú nº= 4444"}));
}

TEST_F(Despachador, CeroSoloSeRegistra) {
    int corridas = 0;
    Registra_Rango("0", "9999", [&](const std::string&) { ++corridas; }, Modifica::Si);
    Estado_Proyecto.Autoguardado_Pendiente = true;
    R_Grabar_un_dato_en_Win("Velmora", "Errores", "Numero", 1);
    for (const char* c : {"0", ""}) {
        log.clear();
        Orden_Ejecuta(c);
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
        EXPECT_EQ(Profundidad_Ordenes(), 1);
        log.push_back("rama exterior");
    }, Modifica::Si);
    Orden_Ejecuta("3000");
    EXPECT_EQ(ocupado, (std::vector<bool>{true, true}));
    // One autosave, after the outer branch, still inside the frame.
    std::vector<std::string> hitos;
    for (const auto& l : log)
        if (l.rfind("rama", 0) == 0 || l.rfind("autoguardado", 0) == 0) hitos.push_back(l);
    EXPECT_EQ(hitos, (std::vector<std::string>{"rama interior", "rama exterior", "autoguardado ocupado"}));
    EXPECT_FALSE(Orden_En_Curso());
    EXPECT_EQ(interaccion().Orden_Ultima, "3001");  // the nested call overwrites it
    EXPECT_EQ(niveles(), 1);  // the nested call's level finds the drawing unchanged: no second one
}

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

TEST_F(Despachador, ErroresDeLibreriasUnInformeAlFinal) {
    Registra_Rama("3001", [] {
        R_Grabar_un_dato_en_Win("Velmora", "Errores", "Numero", 2);
        R_Grabar_un_dato_en_Win("Velmora", "Errores", "Lugar 1", std::string_view("Perfil"));
        R_Grabar_un_dato_en_Win("Velmora", "Errores", "Error 1", std::string_view("11 División"));
        R_Grabar_un_dato_en_Win("Velmora", "Errores", "Lugar 2", std::string_view("Rasante"));
    }, Modifica::No);
    std::size_t dentro = 99;
    Registra_Rama("3000", [&] {
        Orden_Ejecuta("3001");
        dentro = mundo.informes.size();  // not reported inside the outer command
    }, Modifica::No);
    Orden_Ejecuta("3000");
    EXPECT_EQ(dentro, 0u);
    ASSERT_EQ(mundo.informes.size(), 1u);
    EXPECT_EQ(mundo.informes[0], "Perfil\r\nRasante|# 11 División\r\n|True");
    EXPECT_EQ(R_Lee_un_dato_en_Win("Velmora", "Errores", "Numero", std::string_view("")), "0");
    Orden_Ejecuta("3000");
    EXPECT_EQ(mundo.informes.size(), 2u);  // the branch logged them again
}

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

// Commands that change the drawing, then the undo and redo keys (the icons'
// 1831 and 1832, Ctrl+Z and Ctrl+Y): after each step the drawing is what
// the user expects, one undo taking back exactly the last change.
TEST_F(Despachador, DeshacerYRehacerUnaOrdenCadaVez) {
    auto& p = Dibujo_Actual.Pt;
    auto xs = [&] {
        std::vector<double> v;
        for (int i = 1; i <= p.nPtos; ++i) v.push_back(p.X[i]);
        return v;
    };
    auto crea = [&](double x) {
        const int n = p.nPtos + 1;
        p.nPtos = n;
        for (auto* a : {&p.Nmb, &p.Codigo, &p.Inform}) a->ReDimPreserve(n);
        for (auto* a : {&p.X, &p.Y, &p.z}) a->ReDimPreserve(n);
        p.CapaP.ReDimPreserve(n);
        p.X[n] = x;
        p.Y[n] = 0;
        p.CapaP[n] = 1;
    };
    double siguiente = 0;
    Registra_Rama("7001", [&] { crea(siguiente); }, Modifica::Si);      // create a point
    Registra_Rama("7002", [&] { p.X[1] += 5; }, Modifica::Si);          // move point 1
    Registra_Rama("7003", [&] { --p.nPtos; }, Modifica::Si);            // delete the last point
    Registra_Rama("7004", [] {}, Modifica::No);                         // a zoom: changes nothing
    const double a = 1010, b = 1020, c = 1030;  // the three points of the fixture
    struct Paso {
        const char* orden;
        double x;  // the new point's X, for 7001
        std::vector<double> esperado;
    } pasos[] = {
        {"7001", 1, {a, b, c, 1}},           // point A
        {"7001", 2, {a, b, c, 1, 2}},        // point B
        {"1831", 0, {a, b, c, 1}},           // undo takes B only
        {"1832", 0, {a, b, c, 1, 2}},        // redo brings B back
        {"1831", 0, {a, b, c, 1}},
        {"1831", 0, {a, b, c}},              // then A
        {"1832", 0, {a, b, c, 1}},
        {"7004", 0, {a, b, c, 1}},           // a command that changes nothing
        {"7002", 0, {a + 5, b, c, 1}},       // move
        {"1831", 0, {a, b, c, 1}},           // the zoom takes no undo of its own
        {"1832", 0, {a + 5, b, c, 1}},
        {"7003", 0, {a + 5, b, c}},          // delete
        {"1002", 0, {a + 5, b, c, 1}},
        {"1002", 0, {a, b, c, 1}},
        {"7001", 3, {a, b, c, 1, 3}},        // a new command after undo
        {"1003", 0, {a, b, c, 1, 3}},        // nothing above it to redo
        {"1831", 0, {a, b, c, 1}},
        {"1831", 0, {a, b, c}},
        {"1831", 0, {a, b, c}},              // nothing older: the drawing stays
        {"1832", 0, {a, b, c, 1}},
        {"1832", 0, {a, b, c, 1, 3}},
        {"1832", 0, {a, b, c, 1, 3}},
    };
    int n = 0;
    for (const Paso& s : pasos) {
        siguiente = s.x;
        Orden_Ejecuta(s.orden);
        EXPECT_EQ(xs(), s.esperado) << "step " << n << ": " << s.orden;
        ++n;
    }
    EXPECT_TRUE(mundo.informes.empty());
}

TEST_F(Despachador, VeinteNivelesGuardanLasDiecinueveUltimasOrdenes) {
    auto& p = Dibujo_Actual.Pt;
    Registra_Rama("7001", [&] { test::Motor_Mundo::pon_puntos(p.nPtos + 1); }, Modifica::Si);
    for (int i = 0; i < 25; ++i) Orden_Ejecuta("7001");
    ASSERT_EQ(p.nPtos, 28);
    for (int i = 0; i < 30; ++i) Orden_Ejecuta("1831");
    EXPECT_EQ(p.nPtos, 28 - 19);  // the oldest levels were dropped
    EXPECT_LE(Estado_Proyecto.Nivel_Deshacer, 20);
    for (int i = 0; i < 30; ++i) Orden_Ejecuta("1832");
    EXPECT_EQ(p.nPtos, 28);
}

}  // namespace
