/*
 * Runs the undo, file, printer and add-drawing commands by their codes through Orden_Ejecuta and
 * checks what they leave in the global drawing and project, on disk and in the settings. Each
 * table row gets its own Tabla_Ficheros, whose scripted dialogs must be given their answers before
 * the command runs. The files to open come from escribe_obra with a point count other than the
 * three of the starting drawing, so the count tells which drawing is loaded. Where the content of
 * a saved file matters, it is decoded again.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/commands/motor/despacho.h"
#include "app/core/model/almacen.h"
#include "app/core/servicios/ventana.h"
#include "app/project/autoguardado.h"
#include "app/project/fichero_vel.h"
#include "app/project/gestion_dibujos.h"
#include "app/project/ordenes_fichero.h"
#include "common/fichero_atomico.h"
#include "common/registro.h"
#include "app/commands/motor/tests/motor_comun.h"
#include "platform/printer/impresora.h"

using namespace vlm;
using namespace vlm::ordenes;
namespace fs = std::filesystem;

namespace {

// Stands in for the printer service and notes which dialog was asked for. The tests compare the
// whole list, so a second call or the wrong dialog fails too.
struct Impresora_Falsa : platform::ServicioImpresora {
    std::vector<std::string> pedidos;
    void dialogo_impresora(QWidget*, std::int32_t) override { pedidos.push_back("impresora"); }
    bool dialogo_pagina(QWidget*) override {
        pedidos.push_back("página");
        return false;
    }
};

// One work file of n points in one plan drawing.
void escribe_obra(const std::string& ruta, int n) {
    u_Velmora2 s;
    s.N = 1;
    s.a = 1;
    // ReDim takes the highest index, not a count; drawings and points are used from 1 and slot 0
    // stays unfilled.
    s.D.ReDim(1);
    s.D[1].CLASE = "PLANTA";
    s.D[1].Nombre = "Plano";
    auto& p = s.D[1].Pt;
    p.nPtos = n;
    for (auto* a : {&p.Nmb, &p.Codigo, &p.Inform}) a->ReDim(n);
    for (auto* a : {&p.X, &p.Y, &p.z}) a->ReDim(n);
    p.CapaP.ReDim(n);
    for (int i = 1; i <= n; ++i) {
        // X is the one coordinate filled in: for n = 6 it runs from 1 to 6, while CapaP is 1
        // throughout.
        p.X[i] = i;
        p.CapaP[i] = 1;
    }
    Escribe_Fichero_Vel(ruta, s);
}

// The engine's world with a program folder, a work folder, a fake printer
// and a fresh project of one plan with three points.
struct Tabla_Ficheros {
    test::Motor_Mundo mundo;
    test::TempDir prog, obra;
    Impresora_Falsa impresora;
    platform::ServicioImpresora* previa = nullptr;
    Tabla_Ficheros() {
        // The callback reads prog through this, so the object must stay where it was built and
        // outlive its use.
        servicio_ventana().Carpeta_Programa = [this] { return prog.str(); };
        previa = platform::set_servicio_impresora(&impresora);
        Nuevo_FF();
        test::Motor_Mundo::pon_puntos(3);
    }
    // A destructor body runs before the members are destroyed, so the global service stops
    // pointing at impresora while it is still alive.
    ~Tabla_Ficheros() { platform::set_servicio_impresora(previa); }
    std::string ruta(const std::string& n) const { return (obra.path() / n).string(); }
};

// Each row with what the test arranges before it and what the drawing, the
// project or the dialogs show afterwards.
struct Caso {
    const char* nombre;
    const char* codigo;
    std::function<void(Tabla_Ficheros&)> antes;
    std::function<void(Tabla_Ficheros&)> despues;
};

TEST(TablaFicheros, FilasPorElDespachador) {
    const Caso casos[] = {
        {"nivel, deshacer y rehacer", "1001", [](Tabla_Ficheros&) {},
         [](Tabla_Ficheros&) {
             // A level of each state: undo goes back to the one before the last.
             test::Motor_Mundo::pon_puntos(5);
             // The loop has already run 1001 on three points, so this run stores the state with
             // five. 1002 then goes back to 3 and 1003 forward to 5.
             Orden_Ejecuta("1001");
             Orden_Ejecuta("1002");
             EXPECT_EQ(Dibujo_Actual.Pt.nPtos, 3);
             Orden_Ejecuta("1003");
             EXPECT_EQ(Dibujo_Actual.Pt.nPtos, 5);
         }},
        {"proyecto nuevo tras la pregunta", "1101", [](Tabla_Ficheros& t) { t.mundo.dlg.cajas.respuestas = {7}; },
         [](Tabla_Ficheros&) {
             // Answer 7 lets the command go on and replace the three points; the next row answers
             // 2 and keeps them.
             EXPECT_EQ(Dibujo_Actual.Pt.nPtos, 0);
             EXPECT_EQ(Dibujos.N, 1);
         }},
        {"proyecto nuevo cancelado", "1101", [](Tabla_Ficheros& t) { t.mundo.dlg.cajas.respuestas = {2}; },
         [](Tabla_Ficheros&) { EXPECT_EQ(Dibujo_Actual.Pt.nPtos, 3); }},
        {"sin copia que recuperar", "1102", [](Tabla_Ficheros&) {},
         [](Tabla_Ficheros& t) {
             EXPECT_TRUE(t.mundo.dlg.cajas.llamadas.empty());
             EXPECT_EQ(Dibujo_Actual.Pt.nPtos, 3);
         }},
        {"abrir", "1201",
         [](Tabla_Ficheros& t) {
             escribe_obra(t.ruta("otra.vel"), 6);
             t.mundo.dlg.cajas.respuestas = {7};
             t.mundo.dlg.ficheros.push_back(t.ruta("otra.vel"));
         },
         [](Tabla_Ficheros& t) {
             EXPECT_EQ(Dibujo_Actual.Pt.nPtos, 6);
             EXPECT_EQ(t.mundo.dlg.ficheros_pedidos.size(), 1u);
         }},
        {"abrir cancelado", "1201", [](Tabla_Ficheros& t) { t.mundo.dlg.cajas.respuestas = {7}; },
         [](Tabla_Ficheros&) { EXPECT_EQ(Dibujo_Actual.Pt.nPtos, 3); }},
        {"guardar", "1202", [](Tabla_Ficheros& t) { t.mundo.dlg.ficheros.push_back(t.ruta("plano.vel")); },
         [](Tabla_Ficheros& t) {
             // ASSERT leaves just this lambda, so a missing file is not decoded, yet the loop
             // still makes its common checks.
             ASSERT_TRUE(fs::exists(t.ruta("plano.vel")));
             EXPECT_EQ(Decodifica_Fichero_Vel(Lee_Fichero_Entero(t.ruta("plano.vel"))).almacen.D[1].Pt.nPtos, 3);
         }},
        {"guardar como", "1203", [](Tabla_Ficheros& t) { t.mundo.dlg.ficheros.push_back(t.ruta("copia.vel")); },
         [](Tabla_Ficheros& t) {
             EXPECT_EQ(t.mundo.dlg.ficheros_pedidos.at(0).titulo, "Guardar dibujo Velmora:");
             EXPECT_TRUE(fs::exists(t.ruta("copia.vel")));
         }},
        {"guardar cancelado", "1203", [](Tabla_Ficheros&) {},
         [](Tabla_Ficheros& t) { EXPECT_TRUE(fs::is_empty(t.obra.path())); }},
        {"intervalo de autoguardado", "1204",
         [](Tabla_Ficheros&) { servicio_ventana().Autoguardado_Propiedades = [](int& m) { m = 9; }; },
         [](Tabla_Ficheros&) {
             // The callback set for this row writes 9 through its reference; the command has to
             // carry it to the project state and, as text, to the stored setting.
             EXPECT_EQ(Estado_Proyecto.Minutos_Autoguardado, 9);
             EXPECT_EQ(R_Lee_un_dato_en_Win("Velmora", "Autoguardado", "Tiempo", ""), "9");
         }},
        {"exportar el dibujo", "1427", [](Tabla_Ficheros& t) { t.mundo.dlg.ficheros.push_back(t.ruta("parcela")); },
         [](Tabla_Ficheros& t) {
             EXPECT_EQ(t.mundo.dlg.prop_pedidas.at(0).titulo, "Exportar Dibujo de PLANTA (*.VEL):");
             // The name chosen was parcela without an extension, so .vel must have been added
             // before writing.
             EXPECT_EQ(Decodifica_Fichero_Vel(Lee_Fichero_Entero(t.ruta("parcela.vel"))).almacen.D[1].Pt.nPtos, 3);
         }},
        {"impresora", "1616", [](Tabla_Ficheros&) {},
         [](Tabla_Ficheros& t) { EXPECT_EQ(t.impresora.pedidos, std::vector<std::string>{"impresora"}); }},
        {"página", "1617", [](Tabla_Ficheros&) {},
         [](Tabla_Ficheros& t) { EXPECT_EQ(t.impresora.pedidos, std::vector<std::string>{"página"}); }},
        {"último fichero", "1702",
         [](Tabla_Ficheros& t) {
             escribe_obra(t.ruta("reciente.vel"), 4);
             // 1702 takes its path from this entry and 1703 from seguridad 2; four and eight
             // points tell the two files apart.
             R_Grabar_un_dato_en_Win("Velmora", "Fichero", "seguridad 1", t.ruta("reciente.vel"));
             t.mundo.dlg.cajas.respuestas = {7};
         },
         [](Tabla_Ficheros&) { EXPECT_EQ(Dibujo_Actual.Pt.nPtos, 4); }},
        {"penúltimo fichero", "1703",
         [](Tabla_Ficheros& t) {
             escribe_obra(t.ruta("segundo.vel"), 8);
             R_Grabar_un_dato_en_Win("Velmora", "Fichero", "seguridad 2", t.ruta("segundo.vel"));
             t.mundo.dlg.cajas.respuestas = {7};
         },
         [](Tabla_Ficheros&) { EXPECT_EQ(Dibujo_Actual.Pt.nPtos, 8); }},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        Tabla_Ficheros t;
        c.antes(t);
        Orden_Ejecuta(c.codigo);
        c.despues(t);
        const auto& m = t.mundo;
        EXPECT_TRUE(m.errores.empty()) << (m.errores.empty() ? "" : m.errores[0]);
        EXPECT_TRUE(m.informes.empty()) << (m.informes.empty() ? "" : m.informes[0]);
    }
}

// Each kind of drawing added from the menu becomes the current drawing.
TEST(TablaFicheros, AñadirDibujosDeCadaClase) {
    Tabla_Ficheros t;
    const std::pair<const char*, const char*> filas[] = {
        {"1511", "PLANTA"}, {"1512", "LONGITUDINAL"}, {"1513", "PERFIL"}, {"1514", "SECCION"},
        {"1515", "PLANOS"}, {"1516", "BLOQUE"},       {"1517", "OTROS"},
    };
    // The count is taken from the project, not assumed: starting at 1, the seven rows expect 2 to
    // 8.
    std::int32_t n = Dibujos.N;
    for (const auto& [codigo, clase] : filas) {
        SCOPED_TRACE(codigo);
        Orden_Ejecuta(codigo);
        // The macro evaluates ++n once, and a mismatch ends the test before D[n] is read below.
        ASSERT_EQ(Dibujos.N, ++n);
        EXPECT_EQ(Dibujos.a, n);
        EXPECT_EQ(Dibujos.D[static_cast<std::size_t>(n)].CLASE, clase);
        // For the first row the drawing left behind had three points, so zero shows that the
        // current drawing really changed.
        EXPECT_EQ(Dibujo_Actual.Pt.nPtos, 0);
    }
    EXPECT_TRUE(t.mundo.errores.empty());
}

}  // namespace
