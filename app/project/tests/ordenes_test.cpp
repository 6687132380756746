#include <gtest/gtest.h>

#include <cmath>

#include <signal.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <ctime>
#include <fstream>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

#include "app/core/model/almacen.h"
#include "app/core/model/estado.h"
#include "app/core/model/recientes.h"
#include "app/project/autoguardado.h"
#include "app/project/deshacer.h"
#include "app/project/fichero_vel.h"
#include "app/project/ordenes_fichero.h"
#include "app/project/proyecto.h"
#include "common/errores.h"
#include "common/fichero_atomico.h"
#include "common/registro.h"
#include "platform/dialogs/dialogos.h"
#include "libs/Vlm4_Sis/servicio_guionado.h"
#include "types/persist.h"
#include "types/records_texto.h"
#include "vlm_test/hijo.h"
#include "vlm_test/support.h"

namespace fs = std::filesystem;
using namespace vlm;

namespace {

constexpr int kSi = 6, kNo = 7, kCancelar = 2;

// One test's world: empty profile, program folder, scripted dialogs, the
// central report captured.
struct Mundo {
    test::FreshProfile perfil;
    test::TempDir prog, obra;
    Servicio_Guionado dlg;
    Servicio_Guionado::Instala inst{dlg};
    std::vector<std::string> errores;

    Mundo() {
        Estado_Reinicia();
        Proyecto_Reinicia();
        servicio_ventana().Carpeta_Programa = [this] { return prog.str(); };
        set_informe_errores([this](const std::string& m, const std::string&) { errores.push_back(m); });
        Nuevo_FF();
    }
    ~Mundo() { set_informe_errores({}); }

    std::string ruta(const std::string& n) const { return (obra.path() / n).string(); }
    std::size_t preguntas() const { return dlg.cajas.llamadas.size(); }
};

void pon_puntos(int n) {
    auto& p = Dibujo_Actual.Pt;
    p.nPtos = n;
    for (auto* a : {&p.Nmb, &p.Codigo, &p.Inform}) a->ReDim(n);
    for (auto* a : {&p.X, &p.Y, &p.z}) a->ReDim(n);
    p.CapaP.ReDim(n);
    for (int i = 1; i <= n; ++i) {
        p.Nmb[i] = std::to_string(i);
        p.X[i] = 100 + i;
        p.Y[i] = 200 + i;
        p.z[i] = i;
        p.CapaP[i] = 1;
    }
}

u_Velmora2 almacen(std::initializer_list<const char*> clases) {
    u_Velmora2 s;
    s.N = static_cast<std::int32_t>(clases.size());
    s.a = 1;
    s.D.ReDim(s.N);
    int i = 1;
    for (const char* c : clases) {
        s.D[i].CLASE = c;
        s.D[i].Nombre = std::string(c) + "_" + std::to_string(i);
        s.D[i].Pt.nPtos = 1;
        for (auto* a : {&s.D[i].Pt.Nmb, &s.D[i].Pt.Codigo, &s.D[i].Pt.Inform}) a->ReDim(1);
        for (auto* a : {&s.D[i].Pt.X, &s.D[i].Pt.Y, &s.D[i].Pt.z}) a->ReDim(1);
        s.D[i].Pt.CapaP.ReDim(1);
        s.D[i].Pt.X[1] = i;
        ++i;
    }
    return s;
}

}  // namespace

TEST(Guardar, EscribeElAlmacenYRecuerdaLaRuta) {
    Mundo m;
    pon_puntos(3);
    m.dlg.ficheros.push_back(m.ruta("plano"));
    ASSERT_TRUE(Guarda_Velmora(true));
    // A new project always asks; ".Vel" is added to a name without ".vel".
    ASSERT_EQ(m.dlg.ficheros_pedidos.size(), 1u);
    EXPECT_EQ(m.dlg.ficheros_pedidos[0].titulo, "Guardar dibujo Velmora:");
    const std::string ruta = m.ruta("plano.Vel");
    const auto c = Decodifica_Fichero_Vel(Lee_Fichero_Entero(ruta));
    EXPECT_EQ(c.almacen.N, 1);
    EXPECT_EQ(c.almacen.D[1].Pt.nPtos, 3);
    EXPECT_EQ(Caption_Actual(), "Velmora 2026 : " + ruta);
    EXPECT_EQ(Ruta_del_Titulo(), ruta);
    EXPECT_EQ(R_Lee_un_dato_en_Win("Velmora", "Fichero", "seguridad 1", ""), ruta);
    EXPECT_EQ(R_Lee_un_dato_en_Win("Velmora", "VEL", "Directorio y Nombre", ""), ruta);
    // Saved again: straight to its file, no dialog.
    pon_puntos(5);
    ASSERT_TRUE(Guarda_Velmora(true));
    EXPECT_EQ(m.dlg.ficheros_pedidos.size(), 1u);
    EXPECT_EQ(Decodifica_Fichero_Vel(Lee_Fichero_Entero(ruta)).almacen.D[1].Pt.nPtos, 5);
    EXPECT_TRUE(m.errores.empty());
}

TEST(Guardar, UnFalloNoTocaNiElFicheroNiElProyecto) {
    Mundo m;
    pon_puntos(2);
    m.dlg.ficheros.push_back(m.ruta("obra.vel"));
    ASSERT_TRUE(Guarda_Velmora(false));
    const std::string antes = Lee_Fichero_Entero(m.ruta("obra.vel"));
    const std::string titulo = Caption_Actual();
    // Saving as a folder's name fails: the report says so, the rest stays.
    fs::create_directory(m.ruta("carpeta.vel"));
    m.dlg.ficheros.push_back(m.ruta("carpeta.vel"));
    pon_puntos(4);
    EXPECT_FALSE(Guarda_Velmora(false));
    ASSERT_EQ(m.errores.size(), 1u);
    EXPECT_EQ(m.errores[0].rfind("Guarda Velmora 3-" + m.ruta("carpeta.vel") + " - Error nº ", 0), 0u) << m.errores[0];
    EXPECT_EQ(Caption_Actual(), titulo);
    EXPECT_EQ(Lee_Fichero_Entero(m.ruta("obra.vel")), antes);
    // Cancelling the dialog writes nothing.
    EXPECT_FALSE(Guarda_Velmora(false));
}

TEST(Abrir, CargaElAlmacenYDosNivelesDeDeshacer) {
    Mundo m;
    u_Velmora2 s = almacen({"PLANTA", "LONGITUDINAL"});
    s.a = 2;
    Escribe_Fichero_Vel(m.ruta("obra.vel"), s);
    Carga_Velmora(m.ruta("obra.vel"), false);
    EXPECT_TRUE(m.errores.empty());
    EXPECT_EQ(Dibujos.a, 2);
    EXPECT_EQ(Dibujo_Actual.Pt.nPtos, 1);
    EXPECT_EQ(Dibujo_Actual.Pt.X[1], 2);
    EXPECT_EQ(Caption_Actual(), "Velmora 2026: " + m.ruta("obra.vel"));
    // Opening adds no project data record: the commands that write it make it.
    EXPECT_EQ(Dibujos.N, 2);
    EXPECT_EQ(Indice_Datos1, 0);
    EXPECT_TRUE(Dibujos.D[0] == u_Velmora1{});
    // Cleared, and one level of the opened drawing (the second record finds
    // the same drawing and adds none).
    EXPECT_EQ(Estado_Proyecto.Nivel_Deshacer, 1);
    EXPECT_EQ(Estado_Proyecto.Nivel_Maximo, 1);
    EXPECT_FALSE(Proyecto_Con_Cambios());
    // A resized drawing area, a zoom or a pan is no change to save; a moved
    // point is.
    Dibujo_Actual.Zm.DrawX += 300;
    Dibujo_Actual.Zm.DrawY += 200;
    Dibujo_Actual.Zm.Ox += 50;
    Dibujo_Actual.Zm.EE *= 2;
    Dibujo_Actual.Zm.MaxX += 1;
    EXPECT_FALSE(Proyecto_Con_Cambios());
    EXPECT_NE(Dibujos.D[static_cast<std::size_t>(Dibujos.a)].Pr.Zm.DrawX, 0);  // put back after the check
    Dibujo_Actual.Pt.X[1] = 5;
    EXPECT_TRUE(Proyecto_Con_Cambios());
}

// Opened over another project, the file replaces all of it (the old store
// and the drawing it lent are freed beside the open): nothing of the old
// project stays, and the new one saves back to the bytes it came from.
TEST(Abrir, SobreOtroProyectoLoReemplazaEntero) {
    Mundo m;
    u_Velmora2 viejo = almacen({"PLANTA", "LONGITUDINAL", "PLANTA"});
    viejo.a = 2;
    Escribe_Fichero_Vel(m.ruta("viejo.vel"), viejo);
    u_Velmora2 nuevo = almacen({"PLANTA"});
    nuevo.D[1].Nombre = "Otro";
    nuevo.D[1].Tr.TriCol = 7;
    Escribe_Fichero_Vel(m.ruta("nuevo.vel"), nuevo);
    // Saved once by the program, as every later save of it writes it.
    Carga_Velmora(m.ruta("nuevo.vel"), false);
    ASSERT_TRUE(Guarda_Velmora(true));
    const std::string guardado = Lee_Fichero_Entero(m.ruta("nuevo.vel"));
    Carga_Velmora(m.ruta("viejo.vel"), false);
    pon_puntos(3);  // an edit of the lent drawing, given up with it
    Carga_Velmora(m.ruta("nuevo.vel"), false);
    ASSERT_TRUE(m.errores.empty());
    EXPECT_EQ(Dibujos.a, 1);
    EXPECT_EQ(Dibujos.D[1].Nombre, "Otro");
    EXPECT_EQ(Dibujo_Actual.Pt.nPtos, 1);
    EXPECT_EQ(Dibujo_Actual.Pt.X[1], 1);
    EXPECT_EQ(Dibujo_Actual.Tr.TriCol, 7);
    for (std::int32_t i = 1; i <= Dibujos.N; ++i) EXPECT_NE(Dibujos.D[i].CLASE, "LONGITUDINAL") << i;
    EXPECT_FALSE(Proyecto_Con_Cambios());
    ASSERT_TRUE(Guarda_Velmora(true));
    EXPECT_EQ(Lee_Fichero_Entero(m.ruta("nuevo.vel")), guardado);
}

// The fingerprint covers every byte of a project encoded in many pieces: a
// change in the last point of the second drawing, or one byte more or less
// in a name, is seen; put back, the project is as saved again.
TEST(Abrir, UnCambioAlFinalDeUnProyectoGrandeSeVe) {
    Mundo m;
    u_Velmora2 s = almacen({"PLANTA", "PLANTA"});
    auto& p = s.D[2].Pt;
    const int n = 100000;  // several megabytes encoded
    p.nPtos = n;
    for (auto* a : {&p.Nmb, &p.Codigo, &p.Inform}) a->ReDim(n);
    for (auto* a : {&p.X, &p.Y, &p.z}) a->ReDim(n);
    p.CapaP.ReDim(n);
    for (int i = 1; i <= n; ++i) p.X[i] = p.Y[i] = i;
    Escribe_Fichero_Vel(m.ruta("grande.vel"), s);
    Carga_Velmora(m.ruta("grande.vel"), false);
    ASSERT_TRUE(m.errores.empty());
    ASSERT_EQ(Dibujos.a, 1);
    EXPECT_FALSE(Proyecto_Con_Cambios());
    auto& ultimo = Dibujos.D[2].Pt.z[n];
    for (const double v : {1e-300, -0.0, 0.0}) {
        ultimo = v;
        EXPECT_EQ(Proyecto_Con_Cambios(), v != 0.0 || std::signbit(v)) << v;
    }
    auto& nombre = Dibujos.D[2].Nombre;
    const std::string antes = nombre;
    for (const std::string& otro : {antes + "x", antes.substr(1), antes}) {
        nombre = otro;
        EXPECT_EQ(Proyecto_Con_Cambios(), otro != antes) << otro;
    }
}

// A survey-sized drawing's arrays are fingerprinted each on its own: one
// element changed in any of them, in the current drawing or in another, or
// a count, is a change; put back, the project is as saved again.
TEST(Abrir, UnCambioEnCualquierMatrizDeUnLevantamientoSeVe) {
    Mundo m;
    u_Velmora2 s = almacen({"PLANTA", "PLANTA"});
    const int n = 100000;  // from this many points the arrays are hashed apart
    for (auto& d : {&s.D[1], &s.D[2]}) {
        auto& p = d->Pt;
        p.nPtos = n;
        for (auto* a : {&p.Nmb, &p.Codigo, &p.Inform}) a->ReDim(n);
        for (auto* a : {&p.X, &p.Y, &p.z}) a->ReDim(n);
        p.CapaP.ReDim(n);
        auto& t = d->Tr;
        t.NoTri = n;
        for (auto* a : {&t.V1, &t.V2, &t.V3}) a->ReDim(n);
        for (int i = 0; i <= n; ++i) {
            p.Nmb[i] = std::to_string(i), p.X[i] = i % 317, p.Y[i] = i / 317, p.CapaP[i] = 1;
            // Triangles 0 to NoTri, each of three points of the lattice.
            t.V1[i] = i % n + 1, t.V2[i] = (i + 1) % n + 1, t.V3[i] = (i + 317) % n + 1;
        }
    }
    Escribe_Fichero_Vel(m.ruta("levantamiento.vel"), s);
    Carga_Velmora(m.ruta("levantamiento.vel"), false);
    ASSERT_TRUE(m.errores.empty());
    ASSERT_EQ(Dibujos.a, 1);
    ASSERT_EQ(Dibujo_Actual.Pt.nPtos, n);
    ASSERT_EQ(Dibujo_Actual.Tr.NoTri, n);
    ASSERT_EQ(Dibujos.D[2].Tr.NoTri, n);
    EXPECT_FALSE(Proyecto_Con_Cambios());
    for (const bool actual : {true, false}) {
        u_Puntos& p = actual ? Dibujo_Actual.Pt : Dibujos.D[2].Pt;
        u_Triangulos& t = actual ? Dibujo_Actual.Tr : Dibujos.D[2].Tr;
        const std::size_t k = actual ? 1 : n;  // first element of one, last of the other
        // Each case changes one value from what the open left and puts it back.
        const std::pair<const char*, std::function<void(bool)>> casos[] = {
            {"Nmb", [&, v = p.Nmb[k].str()](bool c) { p.Nmb[k] = c ? v + "x" : v; }},
            {"X", [&, v = p.X[k]](bool c) { p.X[k] = c ? v + 0.5 : v; }},
            {"Y", [&, v = p.Y[k]](bool c) { p.Y[k] = c ? std::nextafter(v, 1e300) : v; }},
            {"z", [&, v = p.z[k]](bool c) { p.z[k] = c ? v + 1 : v; }},
            {"Codigo", [&, v = p.Codigo[k].str()](bool c) { p.Codigo[k] = c ? v + "T" : v; }},
            {"Inform", [&, v = p.Inform[k].str()](bool c) { p.Inform[k] = c ? v + " " : v; }},
            {"CapaP", [&, v = p.CapaP[k]](bool c) { p.CapaP[k] = std::int16_t(c ? v + 1 : v); }},
            {"nPtos", [&, v = p.nPtos](bool c) { p.nPtos = c ? v - 1 : v; }},
            {"V1", [&, v = t.V1[k]](bool c) { t.V1[k] = c ? v + 1 : v; }},
            {"V2", [&, v = t.V2[k]](bool c) { t.V2[k] = c ? v + 1 : v; }},
            {"V3", [&, v = t.V3[k]](bool c) { t.V3[k] = c ? v + 1 : v; }},
            {"NoTri", [&, v = t.NoTri](bool c) { t.NoTri = c ? v - 1 : v; }},
        };
        for (const auto& [nombre, cambia] : casos) {
            cambia(true);
            EXPECT_TRUE(Proyecto_Con_Cambios()) << nombre << (actual ? " (current drawing)" : "");
            cambia(false);
            EXPECT_FALSE(Proyecto_Con_Cambios()) << nombre << (actual ? " (current drawing)" : "");
        }
    }
}

// A work file named from the working folder (as on the command line) is
// remembered by its absolute path, so the recent entry opens it from anywhere.
TEST(Abrir, RutaRelativaSeRecuerdaAbsoluta) {
    Mundo m;
    fs::create_directories(m.obra.path() / "sub");
    Escribe_Fichero_Vel(m.ruta("sub/obra.vel"), almacen({"PLANTA"}));
    const std::string absoluta = (m.obra.path() / "sub" / "obra.vel").lexically_normal().string();
    const fs::path antes = fs::current_path();
    struct Vuelve {
        fs::path p;
        ~Vuelve() { fs::current_path(p); }
    } vuelve{antes};
    fs::current_path(m.obra.path());
    Carga_Velmora("sub/../sub/obra.vel", true);
    EXPECT_TRUE(m.errores.empty());
    EXPECT_EQ(R_Lee_un_dato_en_Win("Velmora", "Fichero", "seguridad 1", ""), absoluta);
    EXPECT_EQ(Caption_Actual(), "Velmora 2026: " + absoluta);
    EXPECT_EQ(Ruta_del_Titulo(), absoluta);
    fs::current_path(m.prog.path());
    Pon_Titulo(": ", "otro");
    Leer_ultimo_fichero(1);
    EXPECT_TRUE(m.errores.empty());
    EXPECT_EQ(Caption_Actual(), "Velmora 2026: " + absoluta);
    EXPECT_EQ(Estado_Proyecto.Carpeta_Trabajo, (m.obra.path() / "sub").string());
}

TEST(Abrir, FicheroDañadoNoTocaElProyecto) {
    Mundo m;
    pon_puntos(7);
    Haz_Dibujo_Actual();
    const u_Velmora2 antes = Dibujos;
    const std::string titulo = Caption_Actual();
    const std::string bytes = Bytes_Fichero_Vel(almacen({"PLANTA", "PERFIL"}));
    Guarda_Atomico(m.ruta("cortado.vel"), {std::string_view(bytes).substr(0, bytes.size() / 2)});
    Guarda_Atomico(m.ruta("otro.txt"), {"hola, mundo"});
    Guarda_Atomico(m.ruta("vacio.vel"), {""});
    Guarda_Atomico(m.ruta("futuro.vel"), {"Velmora 1.2.700"});
    // A damaged body is the file's fault: told as such, no software error.
    Carga_Velmora(m.ruta("cortado.vel"), false);
    EXPECT_TRUE(m.errores.empty());
    ASSERT_GE(m.dlg.cajas.llamadas.size(), 1u);
    const std::string dañado = m.dlg.cajas.llamadas.back().prompt;
    EXPECT_EQ(dañado.rfind("Fichero no valido  >> " + m.ruta("cortado.vel"), 0), 0u) << dañado;
    EXPECT_NE(dañado.find("está dañado"), std::string::npos) << dañado;
    EXPECT_NE(dañado.find("El proyecto abierto no ha cambiado"), std::string::npos) << dañado;
    Carga_Velmora(m.ruta("futuro.vel"), false);
    ASSERT_EQ(m.errores.size(), 1u);
    EXPECT_EQ(m.errores[0], "Carga Velmora en  - Error nº 0: ");
    Carga_Velmora(m.ruta("otro.txt"), false);
    Carga_Velmora(m.ruta("vacio.vel"), false);
    ASSERT_GE(m.dlg.cajas.llamadas.size(), 2u);
    const auto n = m.dlg.cajas.llamadas.size();
    EXPECT_EQ(m.dlg.cajas.llamadas[n - 2].prompt, "Fichero no valido  >> hola");
    EXPECT_EQ(m.dlg.cajas.llamadas[n - 1].prompt, "Fichero vacío ");
    EXPECT_TRUE(Dibujos == antes);
    EXPECT_EQ(Dibujo_Actual.Pt.nPtos, 7);
    EXPECT_EQ(Caption_Actual(), titulo);
}

TEST(Abrir, FicheroAntiguoDaUnProyectoSinRuta) {
    Mundo m;
    u_Velmora v;
    v.Vers = "Velmora 1.2.120";
    v.Pt = almacen({"PLANTA"}).D[1].Pt;
    std::string b(kCabecera_Vel_120);
    b += Codifica(v);
    Guarda_Atomico(m.ruta("viejo.vel"), {b});
    Carga_Velmora(m.ruta("viejo.vel"), false);
    EXPECT_TRUE(m.errores.empty());
    EXPECT_EQ(Dibujos.D[1].CLASE, "PLANTA");
    EXPECT_EQ(Dibujos.D[1].Nombre, "Dibujo_1");
    EXPECT_EQ(Dibujos.D[2].CLASE, "DATOS1");
    EXPECT_EQ(Dibujo_Actual.Pt.nPtos, 1);
    EXPECT_TRUE(En_Carpeta_Programa(Ruta_del_Titulo()));
}

// Opening, a new project or a recent file ask whenever there is unsaved work,
// and Cancel or a cancelled save dialog stop the command.
TEST(Cambios, SePreguntaYCancelarDetiene) {
    Mundo m;
    Escribe_Fichero_Vel(m.ruta("otra.vel"), almacen({"PLANTA"}));
    R_Grabar_un_dato_en_Win("Velmora", "Fichero", "seguridad 1", m.ruta("otra.vel"));
    EXPECT_FALSE(Proyecto_Con_Cambios());
    // No changes: no question.
    Leer_ultimo_fichero(1);
    EXPECT_EQ(m.preguntas(), 0u);
    EXPECT_EQ(Dibujo_Actual.Pt.nPtos, 1);
    // A single-drawing project with an edit: asked.
    pon_puntos(4);
    m.dlg.cajas.respuestas = {kCancelar};
    bool flag = false;
    Nuevo_fichero(flag);
    EXPECT_TRUE(flag);
    EXPECT_EQ(Dibujo_Actual.Pt.nPtos, 4);
    // Yes and then a cancelled save dialog: nothing is discarded.
    m.dlg.cajas.respuestas = {kSi};
    flag = false;
    Nuevo_fichero(flag);
    EXPECT_TRUE(flag);
    EXPECT_EQ(Dibujo_Actual.Pt.nPtos, 4);
    m.dlg.cajas.respuestas = {kCancelar};
    Leer_ultimo_fichero(1);
    EXPECT_EQ(Dibujo_Actual.Pt.nPtos, 4);
    // No: the new project starts.
    m.dlg.cajas.respuestas = {kNo};
    Nuevo_fichero(flag);
    EXPECT_FALSE(flag);
    EXPECT_EQ(Dibujo_Actual.Pt.nPtos, 0);
    EXPECT_EQ(Dibujo_Actual.Cp.Capas[1].Nombre, "Puntos");
    EXPECT_TRUE(En_Carpeta_Programa(Ruta_del_Titulo()));
}

TEST(Añadir, TodoSinDatos1YFicheroAntiguo) {
    Mundo m;
    pon_puntos(2);
    Pon_Titulo(" : ", m.ruta("parcela.vel"));
    Escribe_Fichero_Vel(m.ruta("otro.vel"), almacen({"PLANTA", "DATOS1", "LONGITUDINAL"}));
    Añade_Velmora_Todo(m.ruta("otro.vel"), false);
    EXPECT_TRUE(m.errores.empty());
    ASSERT_EQ(Dibujos.N, 3);
    EXPECT_EQ(Dibujos.D[1].Nombre, "parcela");
    EXPECT_EQ(Dibujos.D[1].CLASE, "PLANTA");
    EXPECT_EQ(Dibujos.D[1].Entidades().Pt.nPtos, 2);
    EXPECT_EQ(Dibujos.D[2].CLASE, "PLANTA");
    EXPECT_EQ(Dibujos.D[3].CLASE, "LONGITUDINAL");
    EXPECT_EQ(Dibujos.a, 3);
    // An older single-drawing file adds one drawing, with an empty kind.
    u_Velmora v;
    v.Pt = almacen({"PLANTA"}).D[1].Pt;
    std::string b(kCabecera_Vel_120);
    b += Codifica(v);
    Guarda_Atomico(m.ruta("viejo.vel"), {b});
    Añade_Velmora_Todo(m.ruta("viejo.vel"), false);
    ASSERT_EQ(Dibujos.N, 4);
    EXPECT_EQ(Dibujos.D[4].CLASE, "");
    EXPECT_EQ(Dibujos.D[4].Nombre, "viejo");
    // A damaged file changes nothing.
    const u_Velmora2 antes = Dibujos;
    const std::string bytes = Bytes_Fichero_Vel(almacen({"PLANTA"}));
    Guarda_Atomico(m.ruta("roto.vel"), {std::string_view(bytes).substr(0, 40)});
    Añade_Velmora_Todo(m.ruta("roto.vel"), false);
    // The file's fault, told as such: no software error.
    EXPECT_TRUE(m.errores.empty());
    ASSERT_FALSE(m.dlg.cajas.llamadas.empty());
    EXPECT_NE(m.dlg.cajas.llamadas.back().prompt.find("está dañado"), std::string::npos);
    EXPECT_TRUE(Dibujos == antes);
}

// A missing file is reported, and reading one shows its status text.
TEST(Añadir, TodoInformaDelFicheroQueFaltaYDeLaLectura) {
    Mundo m;
    pon_puntos(2);
    std::vector<std::pair<int, std::string>> etiquetas;
    servicio_ventana().Etiqueta = [&](int i, const std::string& t) { etiquetas.emplace_back(i, t); };
    Haz_Dibujo_Actual();
    const u_Velmora2 antes = Dibujos;
    Añade_Velmora_Todo(m.ruta("no_existe.vel"), true);
    ASSERT_EQ(m.errores.size(), 1u);
    EXPECT_EQ(m.errores[0], "Añade_Velmora_Todo - Error nº 53: File not found");
    EXPECT_TRUE(Dibujos == antes);
    EXPECT_TRUE(etiquetas.empty());
    Escribe_Fichero_Vel(m.ruta("otro.vel"), almacen({"PLANTA"}));
    Añade_Velmora_Todo(m.ruta("otro.vel"), true);
    EXPECT_EQ(m.errores.size(), 1u);
    EXPECT_EQ(Dibujos.N, antes.N + 1);
    ASSERT_EQ(etiquetas.size(), 1u);
    EXPECT_EQ(etiquetas[0], (std::pair<int, std::string>{0, "Abriendo dibujo Velmora ..."}));
}

TEST(Exportar, UnDibujoEnSuPropioFichero) {
    Mundo m;
    pon_puntos(3);
    m.dlg.ficheros.push_back(m.ruta("parcela"));
    Dib_Exportar();
    ASSERT_EQ(m.dlg.prop_pedidas.size(), 1u);
    EXPECT_EQ(m.dlg.prop_pedidas[0].titulo, "Exportar Dibujo de PLANTA (*.VEL):");
    ASSERT_EQ(m.dlg.ficheros_pedidos.size(), 1u);
    EXPECT_EQ(m.dlg.ficheros_pedidos[0].titulo, "Exportar PLANTA");
    const auto c = Decodifica_Fichero_Vel(Lee_Fichero_Entero(m.ruta("parcela.vel")));
    EXPECT_EQ(c.almacen.N, 1);
    EXPECT_EQ(c.almacen.a, 1);
    EXPECT_TRUE(c.almacen.D[0] == u_Velmora1{});
    EXPECT_EQ(c.almacen.D[1].Pt.nPtos, 3);
}

// The name as typed gets ".vel" only when it lacks it, and a file of the
// completed name (the file dialog asked only about the typed one) is
// replaced only when the user says so.
TEST(Exportar, ElNombreCompletadoPreguntaAntesDeReemplazar) {
    struct Caso {
        std::string tecleado, escrito;
        bool existe;
        int respuesta;
        bool pregunta, reemplaza;
    };
    const std::vector<Caso> casos = {
        {"a.vel", "a.vel", false, vlm::platform::resp::No, false, true},
        {"b.VEL", "b.VEL", false, vlm::platform::resp::No, false, true},
        {"c", "c.vel", true, vlm::platform::resp::No, true, false},
        {"d", "d.vel", true, vlm::platform::resp::Yes, true, true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.tecleado);
        Mundo m;
        pon_puntos(3);
        if (c.existe) std::ofstream(m.ruta(c.escrito)) << "viejo";
        m.dlg.ficheros.push_back(m.ruta(c.tecleado));
        m.dlg.cajas.respuestas.assign({c.respuesta});
        Dib_Exportar();
        bool preguntado = false;
        for (const auto& l : m.dlg.cajas.llamadas) preguntado |= l.prompt.find("ya existe") != std::string::npos;
        EXPECT_EQ(preguntado, c.pregunta);
        EXPECT_FALSE(std::filesystem::exists(m.ruta(c.escrito + ".vel")));
        const std::string hay = Lee_Fichero_Entero(m.ruta(c.escrito));
        if (!c.reemplaza) {
            EXPECT_EQ(hay, "viejo");
            continue;
        }
        EXPECT_EQ(Decodifica_Fichero_Vel(hay).almacen.D[1].Pt.nPtos, 3);
    }
}

TEST(Deshacer, NivelesLimitesYRehacer) {
    Mundo m;
    auto& e = Estado_Proyecto;
    // A level is taken before each change, as the dispatcher does.
    pon_puntos(1);
    Deshacer(0);
    pon_puntos(2);
    Deshacer(0);
    pon_puntos(3);
    EXPECT_EQ(e.Nivel_Deshacer, 2);
    Deshacer(1);  // back to before the last change; three points kept for redo
    EXPECT_EQ(Dibujo_Actual.Pt.nPtos, 2);
    Deshacer(1);
    EXPECT_EQ(Dibujo_Actual.Pt.nPtos, 1);
    Deshacer(1);  // at the oldest level: nothing restored
    EXPECT_EQ(e.Nivel_Deshacer, 1);
    EXPECT_EQ(Dibujo_Actual.Pt.nPtos, 1);
    Deshacer(2);
    EXPECT_EQ(Dibujo_Actual.Pt.nPtos, 2);
    Deshacer(2);
    EXPECT_EQ(Dibujo_Actual.Pt.nPtos, 3);
    Deshacer(2);  // nothing above
    EXPECT_EQ(Dibujo_Actual.Pt.nPtos, 3);
    // A new edit after undo: redo never brings back the abandoned state.
    Deshacer(1);
    Deshacer(0);
    pon_puntos(9);
    Deshacer(2);
    EXPECT_EQ(Dibujo_Actual.Pt.nPtos, 9);
    // Recording twice with no change between keeps one level.
    const std::int32_t n = e.Nivel_Deshacer;
    Deshacer(0);
    Deshacer(0);
    EXPECT_EQ(e.Nivel_Deshacer, n + 1);
    // Twenty-five records keep twenty levels, the oldest dropped.
    for (int i = 1; i <= 25; ++i) {
        pon_puntos(i);
        Deshacer(0);
    }
    EXPECT_EQ(e.Nivel_Deshacer, 20);
    EXPECT_EQ(e.Niveles_Deshacer[20].Pt.nPtos, 25);
    EXPECT_EQ(e.Niveles_Deshacer[1].Pt.nPtos, 6);
    // A restore keeps the view the user is looking at.
    pon_puntos(26);
    Dibujo_Actual.Zm.Ox = 777;
    Deshacer(1);
    EXPECT_EQ(Dibujo_Actual.Pt.nPtos, 25);
    EXPECT_EQ(Dibujo_Actual.Zm.Ox, 777);
    // After a clear, redo does not put an empty drawing in place of this one.
    Deshacer(-1);
    Deshacer(2);
    EXPECT_EQ(Dibujo_Actual.Pt.nPtos, 25);
}

TEST(Deshacer, DemasiadoGrandeSeAvisaUnaVez) {
    Mundo m;
    pon_puntos(kDeshacer_Max_Puntos + 1);
    Deshacer(0);
    Deshacer(0);
    EXPECT_EQ(Estado_Proyecto.Nivel_Deshacer, 0);
    EXPECT_EQ(m.preguntas(), 1u);
}

TEST(Autoguardado, RelojCopiaYRecuperacion) {
    Mundo m;
    auto& e = Estado_Proyecto;
    e.Minutos_Autoguardado = 5;
    e.Redibujos_Guardados = Banderas.Contador_Redibujos;
    for (int i = 0; i < 10; ++i) timerAutoG_Timer();
    EXPECT_FALSE(e.Autoguardado_Pendiente);  // no redraw, never due
    ++Banderas.Contador_Redibujos;
    for (int i = 0; i < 4; ++i) timerAutoG_Timer();
    EXPECT_FALSE(e.Autoguardado_Pendiente);
    timerAutoG_Timer();
    EXPECT_TRUE(e.Autoguardado_Pendiente);

    pon_puntos(3);
    Pon_Titulo(" : ", m.ruta("obra.vel"));
    Guardadolo();
    EXPECT_FALSE(e.Autoguardado_Pendiente);
    const std::string copia = Ruta_Autoguardado();
    const auto c = Decodifica_Fichero_Vel(Lee_Fichero_Entero(copia));
    EXPECT_EQ(c.almacen.D[1].OT, m.ruta("obra.vel"));
    EXPECT_EQ(c.almacen.D[1].Pt.nPtos, 3);
    // The live store keeps its own text.
    EXPECT_NE(Dibujos.D[1].OT, m.ruta("obra.vel"));
    EXPECT_EQ(R_Lee_un_dato_en_Win("Velmora", "Autoguadado", "Ruta", ""), m.ruta("obra.vel"));

    // As if this copy were left by a run that ended badly.
    const std::string huerfana = (fs::path(copia).parent_path() / "Bak.vel").string();
    fs::rename(copia, huerfana);
    Nuevo_FF();
    m.dlg.cajas.respuestas = {kCancelar};
    Leer_Bak();
    EXPECT_TRUE(Existe_Fichero(huerfana));  // Cancel keeps the copy
    EXPECT_EQ(Dibujo_Actual.Pt.nPtos, 0);
    m.dlg.cajas.respuestas = {kSi};
    Leer_Bak();
    EXPECT_EQ(Dibujo_Actual.Pt.nPtos, 3);
    EXPECT_EQ(Caption_Actual(), "Velmora 2026: " + m.ruta("obra.vel"));
    EXPECT_TRUE(Existe_Fichero(huerfana));  // kept until a clean close
    EXPECT_TRUE(Proyecto_Con_Cambios());
    Autoguardado_Cierre();
    EXPECT_FALSE(Existe_Fichero(huerfana));
    // No deletes it.
    Guarda_Atomico(huerfana, {Bytes_Fichero_Vel(almacen({"PLANTA"}))});
    m.dlg.cajas.respuestas = {kNo};
    Leer_Bak();
    EXPECT_FALSE(Existe_Fichero(huerfana));
}

TEST(Autoguardado, UnaCopiaQueNoSeEscribeSeAvisaUnaVez) {
    Mundo m;
    pon_puntos(1);
    // The copy's name taken by a folder: the write fails.
    fs::create_directories(Ruta_Autoguardado());
    Autoguardado_Graba();
    Autoguardado_Graba();
    EXPECT_EQ(m.preguntas(), 1u);
    fs::remove_all(Ruta_Autoguardado());
}

namespace {
// Runs instances of the program that autosave a survey-sized project, each
// killed inside one of its autosaves after its first one was written
// whole: each leaves its copy, and mostly a temporary of the next one.
// Gives the copies' paths, newest last.
void autoguardados_matados(int veces, std::vector<std::string>& copias) {
    pon_puntos(300000);
    copias.clear();
    for (int vez = 0; vez < veces; ++vez) {
        const auto m = test::mata_con_temporal_en_disco(Carpeta_Datos_Usuario(), [] { Autoguardado_Graba(); },
                                                        [] { Autoguardado_Graba(); });
        ASSERT_TRUE(m.empezado) << m.error;
        ASSERT_TRUE(m.primero_hecho) << "the autosaving child ended before its first copy";
        ASSERT_TRUE(m.con_temporal) << "the autosaving child wrote no temporary in a minute";
        const pid_t suyo = m.pid;
        copias.push_back(Carpeta_Datos_Usuario() + "/Bak-" + std::to_string(suyo) + ".vel");
        // Their times apart, so that the newest is plain.
        fs::last_write_time(copias.back(), fs::file_time_type::clock::now() - std::chrono::hours(veces - vez));
    }
    pon_puntos(0);
}

std::vector<std::string> en_la_carpeta_de_datos() {
    // This run's own lock, beside the copy it writes, is not a leftover.
    const std::string propio = fs::path(Cerrojo_de_Copia(Ruta_Autoguardado())).filename().string();
    std::vector<std::string> n;
    for (const auto& e : fs::directory_iterator(Carpeta_Datos_Usuario()))
        if (e.path().filename().string() != propio) n.push_back(e.path().filename().string());
    std::sort(n.begin(), n.end());
    return n;
}

// A local time as a file's time.
fs::file_time_type hora_local(int anyo, int mes, int dia, int h, int m) {
    std::tm t{};
    t.tm_year = anyo - 1900;
    t.tm_mon = mes - 1;
    t.tm_mday = dia;
    t.tm_hour = h;
    t.tm_min = m;
    t.tm_isdst = -1;
    return std::chrono::file_clock::from_sys(std::chrono::system_clock::from_time_t(std::mktime(&t)));
}
}  // namespace

// After autosaves killed in the middle, the next start removes their
// temporaries and offers each copy, newest first: a copy declined goes, a
// copy taken ends the offer and the older ones stay, unasked, for a later
// start. Cancel keeps them all.
TEST(Autoguardado, LosRestosDeAutoguardadosMatadosSeQuitanAlEmpezar) {
    Mundo m;
    std::vector<std::string> copias;
    ASSERT_NO_FATAL_FAILURE(autoguardados_matados(4, copias));
    for (const auto& c : copias) ASSERT_TRUE(Existe_Fichero(c)) << c;
    const auto antes = en_la_carpeta_de_datos();
    // The kills landed inside autosaves: their temporaries are there.
    EXPECT_GT(std::count_if(antes.begin(), antes.end(), [](const std::string& n) { return n.find(".tmp-") != std::string::npos; }),
              0);
    m.dlg.cajas.respuestas = {kCancelar};
    Leer_Bak();
    ASSERT_EQ(m.preguntas(), 1u);
    EXPECT_NE(m.dlg.cajas.llamadas[0].title.find("no se cerró correctamente"), std::string::npos);
    for (const auto& c : copias) EXPECT_TRUE(Existe_Fichero(c)) << c;
    for (const auto& n : en_la_carpeta_de_datos()) EXPECT_EQ(n.find(".tmp-"), std::string::npos) << n;
    m.dlg.cajas.respuestas = {kNo, kNo, kNo, kNo};
    Leer_Bak();
    EXPECT_EQ(m.preguntas(), 5u);
    EXPECT_EQ(en_la_carpeta_de_datos(), std::vector<std::string>{}) << antes.size();

    // Taken: the newest is opened and kept until a clean close; the older
    // ones, never asked about, stay for the next start.
    ASSERT_NO_FATAL_FAILURE(autoguardados_matados(3, copias));
    m.dlg.cajas.respuestas = {kSi};
    Leer_Bak();
    // One offer (then the question about the session's own unsaved work).
    ASSERT_GE(m.preguntas(), 6u);
    for (std::size_t k = 6; k < m.preguntas(); ++k) EXPECT_EQ(m.dlg.cajas.llamadas[k].prompt.find("recuperar"), std::string::npos);
    EXPECT_EQ(Dibujo_Actual.Pt.nPtos, 300000);
    for (const auto& c : copias) EXPECT_TRUE(Existe_Fichero(c)) << c;
    Autoguardado_Cierre();
    EXPECT_FALSE(Existe_Fichero(copias[2]));
    EXPECT_TRUE(Existe_Fichero(copias[0]));
    EXPECT_TRUE(Existe_Fichero(copias[1]));
}

// A copy belongs to a running instance while that instance holds the lock
// beside it, whatever number its name carries: a copy named after this very
// process (a new run in a PID namespace has the crashed run's number) or
// after another live process (numbers come back after a reboot) is an
// orphan, offered by the project it holds and when it was written, newest
// first, and this run never writes over it; a copy whose instance still
// runs is neither offered nor touched.
TEST(Autoguardado, UnaCopiaSeJuzgaPorSuCerrojoNoPorSuNumero) {
    Mundo m;
    test::FreshProfile otro_perfil;  // a data folder this run has not chosen a copy in yet
    const std::string dir = Carpeta_Datos_Usuario();
    struct Copia {
        std::string nombre, proyecto;
        fs::file_time_type hora;
        std::string hora_texto;
    };
    // A process number that no process has any longer.
    test::Hijo acabado([] {});
    const pid_t muerto = acabado.pid();
    acabado.espera();
    const std::vector<Copia> copias = {
        {"Bak-" + std::to_string(::getpid()) + ".vel", "/obra/igual.vel", hora_local(2026, 5, 14, 9, 30), "14/05/2026 09:30"},
        {"Bak-" + std::to_string(::getppid()) + ".vel", "/obra/ocupado.vel", hora_local(2026, 5, 14, 11, 5), "14/05/2026 11:05"},
        {"Bak-" + std::to_string(muerto) + ".vel", "/obra/muerto.vel", hora_local(2026, 5, 13, 18, 45), "13/05/2026 18:45"},
    };
    std::vector<std::string> bytes;
    for (const auto& c : copias) {
        u_Velmora2 a = almacen({"PLANTA"});
        a.D[1].OT = c.proyecto;
        Guarda_Atomico(dir + "/" + c.nombre, {Bytes_Fichero_Vel(a)});
        fs::last_write_time(dir + "/" + c.nombre, c.hora);
        bytes.push_back(Lee_Fichero_Entero(dir + "/" + c.nombre));
    }
    // A running instance's copy, its lock held by another process.
    const std::string viva = dir + "/Bak-" + std::to_string(muerto) + "-2.vel";
    Guarda_Atomico(viva, {Bytes_Fichero_Vel(almacen({"PLANTA"}))});
    test::Cerrojo_En_Otro_Proceso instancia(Cerrojo_de_Copia(viva));
    ASSERT_TRUE(instancia.tomado()) << instancia.error();

    // This run's autosave goes under a name of its own.
    const std::string propia = Ruta_Autoguardado();
    for (const auto& c : copias) EXPECT_NE(fs::path(propia).filename().string(), c.nombre);
    pon_puntos(2);
    Autoguardado_Graba();
    ASSERT_TRUE(Existe_Fichero(propia));
    for (std::size_t k = 0; k < copias.size(); ++k)
        EXPECT_EQ(Lee_Fichero_Entero(dir + "/" + copias[k].nombre), bytes[k]) << copias[k].nombre;

    m.dlg.cajas.respuestas = {kNo, kNo, kNo, kNo};
    Leer_Bak();
    ASSERT_EQ(m.preguntas(), 3u);
    // Newest first, each by its own project and time.
    for (std::size_t k : {std::size_t{0}, std::size_t{1}, std::size_t{2}}) {
        const std::size_t i = k == 0 ? 1 : k == 1 ? 0 : 2;
        const std::string& q = m.dlg.cajas.llamadas[k].prompt;
        EXPECT_NE(q.find(copias[i].proyecto), std::string::npos) << q;
        EXPECT_NE(q.find(copias[i].hora_texto), std::string::npos) << q;
    }
    for (const auto& c : copias) EXPECT_FALSE(Existe_Fichero(dir + "/" + c.nombre)) << c.nombre;
    EXPECT_TRUE(Existe_Fichero(viva));
    EXPECT_TRUE(Existe_Fichero(propia));
    // Once that instance has ended, its copy is offered.
    instancia.suelta();
    m.dlg.cajas.respuestas = {kCancelar};
    Leer_Bak();
    EXPECT_EQ(m.preguntas(), 4u);
    EXPECT_TRUE(Existe_Fichero(viva));
}

// Recovered, the project takes the name the copy holds, in the title and at
// the head of the recent files; the copy's own name is in neither.
TEST(Autoguardado, LaRecuperacionRegistraElProyectoNoLaCopia) {
    Mundo m;
    const std::string dir = Carpeta_Datos_Usuario();
    u_Velmora2 a = almacen({"PLANTA"});
    a.D[1].OT = m.ruta("p_auto.vel");
    const std::string copia = dir + "/Bak-1.vel";
    Guarda_Atomico(copia, {Bytes_Fichero_Vel(a)});
    // A later clean session saved another project.
    R_Grabar_un_dato_en_Win("Velmora", "Autoguadado", "Ruta", m.ruta("otro_guardado.vel"));
    Ficheros_Registra(m.ruta("otro_guardado.vel"));
    m.dlg.cajas.respuestas = {kSi};
    Leer_Bak();
    ASSERT_EQ(m.preguntas(), 1u);
    EXPECT_NE(m.dlg.cajas.llamadas[0].prompt.find(m.ruta("p_auto.vel")), std::string::npos);
    EXPECT_EQ(m.dlg.cajas.llamadas[0].prompt.find("otro_guardado"), std::string::npos);
    EXPECT_EQ(Caption_Actual(), "Velmora 2026: " + m.ruta("p_auto.vel"));
    EXPECT_EQ(R_Lee_un_dato_en_Win("Velmora", "Fichero", "seguridad 1", ""), m.ruta("p_auto.vel"));
    EXPECT_EQ(R_Lee_un_dato_en_Win("Velmora", "Fichero", "seguridad 2", ""), m.ruta("otro_guardado.vel"));
    for (int i = 1; i <= 3; ++i)
        EXPECT_EQ(R_Lee_un_dato_en_Win("Velmora", "Fichero", "seguridad " + std::to_string(i), "").find("Bak-"),
                  std::string::npos);
    Autoguardado_Cierre();
    EXPECT_FALSE(Existe_Fichero(copia));
}

// A save killed at any moment leaves the old file or the new one, whole.
TEST(Guardar, MatarAlGuardarUnProyectoGrande) {
    test::TempDir d;
    const std::string ruta = (d.path() / "grande.vel").string();
    u_Velmora2 a = almacen({"PLANTA"}), b = almacen({"PLANTA", "PERFIL"});
    for (auto* s : {&a, &b}) {
        auto& p = s->D[1].Pt;
        p.nPtos = 300000;
        for (auto* v : {&p.X, &p.Y, &p.z}) v->ReDim(p.nPtos);
        for (auto* v : {&p.Nmb, &p.Codigo, &p.Inform}) v->ReDim(p.nPtos);
        p.CapaP.ReDim(p.nPtos);
    }
    const std::string ba = Bytes_Fichero_Vel(a), bb = Bytes_Fichero_Vel(b);
    Escribe_Fichero_Vel(ruta, a);
    // Each child writes the other project whole once, then saves again and
    // again; it is killed while one of those saves has its temporary on disk,
    // however slow the machine (a fixed sleep may land before the first save
    // began, where the old file proves nothing).
    int a_medias = 0;
    for (int intento = 0; intento < 5; ++intento) {
        const auto m = test::mata_con_temporal_en_disco(
            d.path().string(),
            [&] {
                Escribe_Fichero_Vel(ruta, b);
                // Its first save is there whole, or the child gives up unready.
                if (Lee_Fichero_Entero(ruta) != bb) ::_exit(1);
            },
            [&, i = 0]() mutable { Escribe_Fichero_Vel(ruta, (++i % 2) ? a : b); });
        ASSERT_TRUE(m.empezado) << m.error;
        ASSERT_TRUE(m.primero_hecho) << "the child ended before its first save was read back whole, intento " << intento;
        ASSERT_TRUE(m.con_temporal) << "the saving child wrote no temporary in a minute";
        const std::string marca = ".tmp-" + std::to_string(m.pid) + "@";
        const std::string leido = Lee_Fichero_Entero(ruta);
        ASSERT_TRUE(leido == ba || leido == bb) << "intento " << intento;
        for (const auto& e : fs::directory_iterator(d.path()))
            a_medias += e.path().filename().string().find(marca) != std::string::npos;
    }
    // The kills landed inside saves: their temporaries are there.
    EXPECT_GT(a_medias, 0);
    // Opening the file again removes what the killed saves left beside it.
    Mundo m;
    Carga_Velmora(ruta, false);
    EXPECT_TRUE(m.errores.empty());
    for (const auto& e : fs::directory_iterator(d.path()))
        EXPECT_EQ(e.path().filename().string().find(".tmp-"), std::string::npos) << e.path();
}

TEST(Ejemplo, ElProyectoDeEjemploAbre) {
    Mundo m;
    const std::string ruta =
        (fs::path(VLM_TEST_DATA) / ".." / ".." / ".." / ".." / "resources" / "Ejemplos" / "Parcela.vel").string();
    ASSERT_TRUE(fs::exists(ruta)) << ruta;
    Carga_Velmora(ruta, false);
    EXPECT_TRUE(m.errores.empty());
    EXPECT_EQ(Dibujos.D[1].Nombre, "Parcela");
    EXPECT_EQ(Dibujo_Actual.Pt.nPtos, 124);  // six boundary marks and the ground points inside
    EXPECT_EQ(Dibujo_Actual.Cn.NoPoli, 1);
    ASSERT_EQ(Dibujo_Actual.Cp.Capas.UBound(), 2);
    EXPECT_EQ(Dibujo_Actual.Cp.Capas[2].Nombre, "Linderos");
    // Its record 0 is the empty record, byte for byte as the program writes it.
    const std::string bytes = Lee_Fichero_Entero(ruta);
    const Contenido_Vel c = Decodifica_Fichero_Vel(bytes);
    ASSERT_GE(c.almacen.D.UBound(), 0);
    EXPECT_TRUE(c.almacen.D[0] == u_Velmora1{});
    EXPECT_EQ(Codifica(c.almacen.D[0]), Codifica(u_Velmora1{}));
}

namespace {

// A drawing with something in every stored part: points, triangles,
// polylines (open, closed, an arc code), texts, layers, contour lines, the
// display parts, the view, the header and the block digit.
void dibujo_en_todas_sus_partes() {
    auto& d = Dibujo_Actual;
    pon_puntos(6);
    d.Pt.Codigo[2] = "ARB";
    d.Pt.Inform[3] = "nota";
    auto& t = d.Tr;
    t.NoTri = 2;
    for (auto* a : {&t.V1, &t.V2, &t.V3}) a->ReDim(2);
    // A sound model and sound layers, which the open leaves as they were.
    t.V1[0] = 3, t.V2[0] = 4, t.V3[0] = 5;
    t.V1[1] = 1, t.V2[1] = 2, t.V3[1] = 3, t.V1[2] = 2, t.V2[2] = 3, t.V3[2] = 4;
    t.TriCol = 77;
    auto pol = [](std::vector<std::int32_t> v, std::int32_t tipo, std::int32_t capa) {
        udt_Conexion c;
        c.nVer = static_cast<std::int32_t>(v.size());
        c.Ver.ReDim(c.nVer);
        c.Ver[0] = tipo;
        for (std::size_t i = 0; i < v.size(); ++i) c.Ver[i + 1] = v[i];
        c.col = 5;
        c.Capa = capa;
        return c;
    };
    d.Cn.NoPoli = 3;
    d.Cn.Cn.ReDim(3);
    d.Cn.Cn[1] = pol({1, 2, 3}, 0, 1);
    d.Cn.Cn[2] = pol({4, 5, 6, 4}, -200, 2);
    d.Cn.Cn[3] = pol({1, 6}, 3, 1);
    d.TeX.NoTex = 2;
    d.TeX.TeX.ReDim(2);
    for (int i = 1; i <= 2; ++i) {
        auto& x = d.TeX.TeX[i];
        x.Text = "texto " + std::to_string(i);
        x.CAP = 1;
        x.X1 = 100 + i, x.Y1 = 200 + i, x.Angl = 50, x.Alto = 2, x.ancho = 1.5, x.estilo = "Arial", x.Tipo = "3";
    }
    d.Cp.nocap = 2;
    d.Cp.Capas.ReDim(2);
    d.Cp.Capas[0].Nombre = "3D_Si No";
    d.Cp.Capas[1] = udt_capa{"Puntos", VTrue, 0x00FFFF, 0, 1.0f};
    d.Cp.Capas[2] = udt_capa{"Borde", VTrue, 255, 2, 0.5f};
    d.Capa_Actual = 2;
    d.Cv.NoCurvas = 2;
    d.Cv.Cv.ReDim(2);
    for (int i = 1; i <= 2; ++i) {
        auto& c = d.Cv.Cv[i];
        c.nVer = 3;
        c.Ver.ReDim(3);
        for (int j = 1; j <= 3; ++j) c.Ver.pon(j, T_vert0{100.0 + j, 200.0 + i, 10.0 * i});
        c.col = 3 + i;
        c.Maest = i == 2 ? VTrue : VFalse;
    }
    d.Cv.Param = u_Param{48383, 12631232, 5, 1, 2, 1, 1, 20, 10, VTrue};
    d.Tri.EquidFinas = 1, d.Tri.EquidMaestras = 5, d.Tri.ColorFinas = 48383, d.Tri.ColorMaestras = 12631232;
    d.Tri.DibujarCurvado = 1, d.Tri.EstiloCurvas = 2, d.Tri.ColorTriangulos = 65280;
    d.Pun.DibujaPtos = 1, d.Pun.Tamaño = 7, d.Pun.RotNom = 1, d.Pun.DecimalesZ = 3;
    d.Pols.DibujaPol = 1;
    d.Cua.IntervH = 50, d.Cua.DibujarCuadricula = 1;
    d.Pref.X = 12, d.Pref.ON = 1;
    d.Zm.Ox = 1000, d.Zm.oY = 2000, d.Zm.EE = 0.5, d.Zm.Def_Vert = 3, d.Zm.Zoom = 1;
    d.Mostrar_Bloques = 1;
}

// The stored record, part by part, so a failure names the part.
void compara_partes(const u_Velmora1& a, const u_Velmora1& b, const std::string& cuando) {
    SCOPED_TRACE(cuando);
    EXPECT_EQ(a.CLASE, b.CLASE);
    EXPECT_EQ(a.Nombre, b.Nombre);
    EXPECT_EQ(a.Cb, b.Cb);
    EXPECT_EQ(a.Entidades().Pt, b.Entidades().Pt);
    EXPECT_EQ(a.Entidades().Tr, b.Entidades().Tr);
    EXPECT_EQ(a.Entidades().Cn, b.Entidades().Cn);
    EXPECT_EQ(a.Entidades().TeX, b.Entidades().TeX);
    EXPECT_EQ(a.Cp, b.Cp);
    EXPECT_EQ(a.Entidades().Cv, b.Entidades().Cv);
    EXPECT_EQ(a.Pr.Zm, b.Pr.Zm);
    EXPECT_EQ(a.Pr.Pun, b.Pr.Pun);
    EXPECT_EQ(a.Pr.Pols, b.Pr.Pols);
    EXPECT_EQ(a.Pr.Tri, b.Pr.Tri);
    EXPECT_EQ(a.Pr.Cua, b.Pr.Cua);
    EXPECT_EQ(a.Pr.Pref, b.Pr.Pref);
    EXPECT_EQ(a.OT, b.OT);
}

}  // namespace

// What is saved comes back: after a save and an open every stored part of
// the drawing is what was saved, the contour lines shown without being
// computed again; a second open and save writes the same bytes.
TEST(Guardar, CadaParteDelDibujoVuelveAlAbrir) {
    Mundo m;
    dibujo_en_todas_sus_partes();
    m.dlg.ficheros.push_back(m.ruta("todo.vel"));
    ASSERT_TRUE(Guarda_Velmora(false));
    const std::string primero = Lee_Fichero_Entero(m.ruta("todo.vel"));
    const u_Velmora2 guardado = Decodifica_Fichero_Vel(primero).almacen;
    ASSERT_GE(guardado.N, 1);
    EXPECT_EQ(guardado.D[1].Cv.NoCurvas, 2);

    Carga_Velmora(m.ruta("todo.vel"), false);
    ASSERT_TRUE(m.errores.empty()) << m.errores[0];
    const auto& d = Dibujo_Actual;
    EXPECT_EQ(d.Cv, guardado.D[1].Cv);  // shown at once
    EXPECT_EQ(d.Tri.EstiloCurvas, 2);
    EXPECT_EQ(d.Capa_Actual, 2);
    EXPECT_EQ(d.Mostrar_Bloques, 1);
    Haz_Dibujo_Actual();
    compara_partes(Dibujos.D[1], guardado.D[1], "opened");

    ASSERT_TRUE(Guarda_Velmora(true));
    const std::string segundo = Lee_Fichero_Entero(m.ruta("todo.vel"));
    Carga_Velmora(m.ruta("todo.vel"), false);
    ASSERT_TRUE(Guarda_Velmora(true));
    const std::string tercero = Lee_Fichero_Entero(m.ruta("todo.vel"));
    EXPECT_EQ(tercero, segundo);
    const u_Velmora2 otra_vez = Decodifica_Fichero_Vel(tercero).almacen;
    ASSERT_EQ(otra_vez.N, guardado.N);
    compara_partes(otra_vez.D[1], guardado.D[1], "saved again");
    EXPECT_TRUE(m.errores.empty());
}

// Open and save keep every polyline's vertices, a vertex repeated right after
// itself too (two shots at one spot are the user's; the load repairs only a
// damaged polyline), and a second open and save changes nothing more.
TEST(Guardar, AbrirYGuardarConservaLosVertices) {
    struct Forma {
        std::int32_t tipo;
        std::vector<std::int32_t> ver, queda;
    } formas[] = {
        {0, {1, 2, 3}, {1, 2, 3}},
        {0, {1, 2, 3, 1}, {1, 2, 3, 1}},  // closed: the closing vertex stays
        {0, {1, 2, 1}, {1, 2, 1}},
        {-200, {1, 2, 3, 4, 5, 1}, {1, 2, 3, 4, 5, 1}},
        {3, {4, 5}, {4, 5}},
        {-1, {6, 5, 4, 3, 2}, {6, 5, 4, 3, 2}},
        {0, {1, 2, 1, 2}, {1, 2, 1, 2}},
        {0, {1, 2, 2, 3}, {1, 2, 2, 3}},  // repeated in a row
        {0, {1, 1, 2}, {1, 1, 2}},
        {0, {2, 3, 3}, {2, 3, 3}},
    };
    for (const Forma& f : formas) {
        std::string t;
        for (auto v : f.ver) t += std::to_string(v) + " ";
        SCOPED_TRACE(t);
        Mundo m;
        pon_puntos(6);
        auto& c = Dibujo_Actual.Cn;
        c.NoPoli = 1;
        c.Cn.ReDim(1);
        c.Cn[1].nVer = static_cast<std::int32_t>(f.ver.size());
        c.Cn[1].Ver.ReDim(c.Cn[1].nVer);
        c.Cn[1].Ver[0] = f.tipo;
        for (std::size_t i = 0; i < f.ver.size(); ++i) c.Cn[1].Ver[i + 1] = f.ver[i];
        m.dlg.ficheros.push_back(m.ruta("p.vel"));
        ASSERT_TRUE(Guarda_Velmora(false));
        std::string antes;
        for (int vuelta = 0; vuelta < 2; ++vuelta) {
            Carga_Velmora(m.ruta("p.vel"), false);
            ASSERT_TRUE(Guarda_Velmora(true));
            const std::string bytes = Lee_Fichero_Entero(m.ruta("p.vel"));
            if (vuelta == 1) { EXPECT_EQ(bytes, antes) << "second open and save"; }
            antes = bytes;
        }
        const auto s = Decodifica_Fichero_Vel(antes).almacen;
        ASSERT_EQ(s.D[1].Cn.NoPoli, 1);
        const auto& r = s.D[1].Cn.Cn[1];
        std::vector<std::int32_t> quedan;
        for (std::int32_t j = 1; j <= r.nVer; ++j) quedan.push_back(r.Ver[j]);
        EXPECT_EQ(quedan, f.queda);
        EXPECT_EQ(r.Ver[0], f.tipo);
    }
}
