// What opening another project does to the one open: every command that
// replaces it asks first about its unsaved work, and Cancel keeps it; an
// example opens as the user's own copy, wherever in the examples folder it
// ships; a file that cannot be read or saved is told with the system's
// reason in Spanish, and nothing is lost.
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <vector>

#include "app/commands/menus/abridores.h"
#include "app/core/entities/puntos.h"
#include "app/core/model/almacen.h"
#include "app/core/model/estado.h"
#include "app/core/servicios/proceso.h"
#include "app/project/autoguardado.h"
#include "app/project/fichero_vel.h"
#include "app/project/gestion_dibujos.h"
#include "app/project/ordenes_fichero.h"
#include "app/project/proyecto.h"
#include "app/shell/tests/programa_comun.h"
#include "common/carpetas.h"
#include "common/fichero_atomico.h"
#include "common/registro.h"
#include "libs/Vlm4_Printer/enlaces.h"
#include "libs/Vlm4_Printer/f_Tril.h"
#include "libs/Vlm4_Sis/carpeta_programa.h"
#include "libs/Vlm4_Visor1/c_visor1.h"
#include "platform/errorwin/ventana_error_guion.h"
#include "vlm_test/modal.h"

namespace {

namespace fs = std::filesystem;
using Abrir_Sobre_Proyecto = Programa_Fixture;

std::string bytes_de(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

bool pregunta_guardar(const vlm::Servicio_Guionado& g) {
    for (const auto& l : g.cajas.llamadas)
        if (l.prompt.find("¿Quieres guardar") != std::string::npos) return true;
    return false;
}

// The viewer of 1205 shows `carpeta`, then the file `nombre` is clicked and
// accepted.
void elige_en_el_visor(const fs::path& carpeta, const std::string& nombre) {
    bool visto = false;
    vlm::test::responde<f_Visor1>(
        [&](f_Visor1& f) {
            visto = true;
            f.Pon_Carpeta(carpeta.string());
            const auto h = f.File1->findItems(QString::fromStdString(nombre), Qt::MatchExactly);
            ASSERT_FALSE(h.isEmpty()) << nombre;
            f.File1->setCurrentItem(h.front());
            vlm::test::clic(f.File1->viewport(), Qt::LeftButton, {}, f.File1->visualItemRect(h.front()).center());
            vlm::test::clic(f.CmdAceptar, Qt::LeftButton);
        },
        [] { vlm::ordenes::Orden_Ejecuta("1205"); });
    EXPECT_TRUE(visto);
}

// The open example's points spread to a survey of 120 000 (its arrays are
// then read on threads), saved as `ruta` with "Guardar como".
void guarda_levantamiento(vlm::Servicio_Guionado& guion, const fs::path& ruta) {
    auto& p = Dibujo_Actual.Pt;
    const std::int32_t n = 120'000, antes = p.nPtos;
    ASSERT_GE(antes, 1);
    for (auto* a : {&p.Nmb, &p.Codigo, &p.Inform}) a->ReDimPreserve(n);
    for (auto* a : {&p.X, &p.Y, &p.z}) a->ReDimPreserve(n);
    p.CapaP.ReDimPreserve(n);
    for (std::int32_t i = antes + 1; i <= n; ++i) {
        p.Nmb[i] = "L" + std::to_string(i);
        p.X[i] = p.X[1] + 0.5 * (i % 400);
        p.Y[i] = p.Y[1] + 0.5 * (i / 400);
        p.z[i] = p.z[1] + 0.25 * (i % 13);
        p.CapaP[i] = p.CapaP[1];
    }
    p.nPtos = n;
    guion.ficheros.push_back(ruta.string());
    vlm::ordenes::Orden_Ejecuta("1203");  // "Guardar como"
    for (int i = 0; i < 5; ++i) QApplication::processEvents();
}

}  // namespace

// Each command that loads or creates a project, run on a project with
// unsaved work: it asks, and Cancel leaves the project as it was.
TEST_F(Abrir_Sobre_Proyecto, CadaOrdenQueCambiaElProyectoPreguntaYCancelarLoDeja) {
    const fs::path otra = carpeta.path() / "otra.vel";
    fs::copy_file(fs::path(VLM_RECURSOS) / "Ejemplos" / "Bloques.vel", otra);
    const fs::path ejemplos = fs::path(VLM_RECURSOS) / "Ejemplos";
    auto& herramientas = vlm::ordenes::ventanas_herramientas();
    const auto recursos = herramientas.Recursos;
    struct Caso {
        std::string orden;
        std::function<void()> corre;
        std::vector<int> respuestas;  // up to the Cancel of the save question
    };
    const auto ejecuta = [](const std::string& n) { return [n] { vlm::ordenes::Orden_Ejecuta(n.c_str()); }; };
    std::vector<Caso> casos = {
        {"1101", ejecuta("1101"), {vlm::platform::resp::Cancel}},
        {"1201", [&] { guion.ficheros.push_back(otra.string()); vlm::ordenes::Orden_Ejecuta("1201"); },
         {vlm::platform::resp::Cancel}},
        {"1205", [&] { elige_en_el_visor(ejemplos, "Bloques.vel"); }, {vlm::platform::resp::Cancel}},
        {"1702",
         [&] {
             R_Grabar_un_dato_en_Win("Velmora", "Fichero", "seguridad 1", std::string_view(otra.string()));
             vlm::ordenes::Orden_Ejecuta("1702");
         },
         {vlm::platform::resp::Cancel}},
        // The copy of a run that ended badly, taken back.
        {"1102",
         [&] {
             fs::copy_file(otra, fs::path(vlm::Carpeta_Datos_Usuario()) / "Bak.vel", fs::copy_options::overwrite_existing);
             vlm::ordenes::Orden_Ejecuta("1102");
         },
         {vlm::platform::resp::Yes, vlm::platform::resp::Cancel}},
        // An example chosen in the resources window (F1).
        {"F1",
         [&] {
             herramientas.Recursos = [&](std::int16_t) { return otra.string(); };
             Recursos();
             herramientas.Recursos = recursos;
         },
         {vlm::platform::resp::Cancel}},
    };
    for (int n = 8111; n <= 8122; ++n)
        if (!vlm::Ejemplo_Fichero(n).empty())
            casos.push_back({std::to_string(n), ejecuta(std::to_string(n)), {vlm::platform::resp::Cancel}});
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.orden);
        Carga_Velmora(obra, false);
        pinta();
        Dibujo_Actual.Pt.z[1] += 0.125;  // unsaved work
        ASSERT_TRUE(vlm::Proyecto_Con_Cambios());
        const double z = Dibujo_Actual.Pt.z[1];
        const std::int32_t n = Dibujos.N, pts = Dibujo_Actual.Pt.nPtos;
        const std::string titulo = vlm::Caption_Actual();
        guion.cajas.llamadas.clear();
        guion.cajas.respuestas.assign(c.respuestas.begin(), c.respuestas.end());
        c.corre();
        pinta();
        EXPECT_TRUE(pregunta_guardar(guion)) << "replaced the project without asking";
        EXPECT_EQ(vlm::Caption_Actual(), titulo);
        EXPECT_EQ(Dibujos.N, n);
        EXPECT_EQ(Dibujo_Actual.Pt.nPtos, pts);
        EXPECT_EQ(Dibujo_Actual.Pt.z[1], z);
        EXPECT_TRUE(vlm::Proyecto_Con_Cambios());
        guion.ficheros.clear();
        std::error_code ec;
        fs::remove(fs::path(vlm::Carpeta_Datos_Usuario()) / "Bak.vel", ec);
    }
}

// Every shipped example, opened from the viewer (in its sub-folder too) and
// from its own command, then saved: the project is the user's copy, outside
// the program folder, and the shipped file keeps its bytes.
TEST_F(Abrir_Sobre_Proyecto, CadaEjemploSeAbreComoCopiaDelUsuario) {
    // The program folder is a copy of the shipped one: a faulty save must not
    // reach the sources' examples.
    vlm::test::TempDir programa;
    const fs::path ejemplos = programa.path() / "Ejemplos";
    fs::copy(fs::path(VLM_RECURSOS) / "Ejemplos", ejemplos, fs::copy_options::recursive);
    vlm::set_carpeta_programa(programa.str());
    std::map<std::string, std::int32_t> por_orden;
    for (int n = 8111; n <= 8122; ++n)
        if (!vlm::Ejemplo_Fichero(n).empty()) por_orden[vlm::Ejemplo_Fichero(n)] = n;
    auto comprueba = [&](const fs::path& ejemplo, const std::string& original) {
        guion.cajas.respuestas = {vlm::platform::resp::No};
        Dibujo_Actual.Pt.z[1] += 0.5;  // work to save
        vlm::ordenes::Orden_Ejecuta("1202");
        pinta();
        const fs::path titulo = vlm::Ruta_del_Titulo();
        EXPECT_FALSE(titulo.empty());
        EXPECT_TRUE(fs::relative(titulo, programa.path()).begin()->string() == "..") << titulo;
        EXPECT_TRUE(fs::is_regular_file(titulo)) << titulo;
        EXPECT_EQ(bytes_de(ejemplo), original) << ejemplo;
        EXPECT_FALSE(vlm::Proyecto_Con_Cambios());
    };
    int vistos = 0;
    for (const auto& e : fs::recursive_directory_iterator(ejemplos)) {
        if (e.path().extension() != ".vel") continue;
        SCOPED_TRACE(e.path().string());
        ++vistos;
        const std::string original = bytes_de(e.path());
        guion.cajas.respuestas = {vlm::platform::resp::No};
        elige_en_el_visor(e.path().parent_path(), e.path().filename().string());
        pinta();
        EXPECT_NE(vlm::Ruta_del_Titulo().find(e.path().stem().string()), std::string::npos) << vlm::Ruta_del_Titulo();
        comprueba(e.path(), original);
        const auto k = por_orden.find(e.path().filename().string());
        if (k == por_orden.end()) continue;
        guion.cajas.respuestas = {vlm::platform::resp::No};
        orden(std::to_string(k->second).c_str());
        EXPECT_NE(vlm::Ruta_del_Titulo().find(e.path().stem().string()), std::string::npos) << vlm::Ruta_del_Titulo();
        comprueba(e.path(), original);
    }
    EXPECT_GE(vistos, 13);
    vlm::set_carpeta_programa(VLM_RECURSOS);
}

// A save into a full disk: the central report says so in Spanish, names
// the folder and that the file on disk is unchanged; and it is.
TEST_F(Abrir_Sobre_Proyecto, GuardarEnUnDiscoLlenoLoDiceYNoTocaElFichero) {
    vlm::ordenes::Orden_Ejecuta("1202");  // the title's file, saved once as the program writes it
    const std::string antes = bytes_de(obra);
    Dibujo_Actual.Pt.z[1] += 1;
    vlm::platform::VentanaErrorGuionada informes;
    vlm::platform::VentanaErrorGuionada::Instala instala{informes};
    vlm::Simula_Fallo_Escritura(ENOSPC);
    vlm::ordenes::Orden_Ejecuta("1202");
    vlm::Simula_Fallo_Escritura(0);
    pinta();
    ASSERT_EQ(informes.llamadas.size(), 1u);  // the central error report
    const std::string informe = informes.llamadas[0].donde + "\n" + informes.llamadas[0].lugar;
    EXPECT_NE(informe.find("el disco está lleno"), std::string::npos) << informe;
    EXPECT_NE(informe.find(fs::path(obra).parent_path().string()), std::string::npos) << informe;
    EXPECT_NE(informe.find("no ha cambiado"), std::string::npos) << informe;
    EXPECT_EQ(informe.find("No space left"), std::string::npos) << informe;
    EXPECT_EQ(bytes_de(obra), antes);
    EXPECT_TRUE(vlm::Proyecto_Con_Cambios());
}

// A folder, or a file that cannot be read, given on the command line: the
// message keeps its words and adds the system's reason, in Spanish.
TEST_F(Abrir_Sobre_Proyecto, UnaCarpetaOUnFicheroIlegibleDiceElMotivo) {
    w->close();
    w.reset();
    instalado = {};
    const fs::path dir = carpeta.path() / "carpeta.vel";
    fs::create_directories(dir);
    const fs::path cerrado = carpeta.path() / "cerrado.vel";
    fs::copy_file(obra, cerrado);
    ::chmod(cerrado.c_str(), 0);
    const bool legible = std::ifstream(cerrado).good();  // a super-user reads it all the same
    struct Caso {
        fs::path ruta;
        const char* motivo;
    };
    std::vector<Caso> casos = {{dir, "Motivo: es una carpeta, no un fichero."}};
    if (!legible) casos.push_back({cerrado, "Motivo: no tienes permiso de acceso."});
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.ruta.string());
        guion.cajas.llamadas.clear();
        w = std::make_unique<F_vlm>();
        instalado = vlm::Instala_Programa(*w);
        w->Form_Load("\"" + c.ruta.string() + "\"");
        pinta();
        EXPECT_TRUE(mensaje_visto("está dañado, incompleto o no es un fichero de Velmora."));
        EXPECT_TRUE(mensaje_visto(c.motivo));
        w->close();
        w.reset();
        instalado = {};
    }
    ::chmod(cerrado.c_str(), 0644);
}

// A project just opened has nothing to save, whatever it holds: each shipped
// example and a survey-sized drawing (its arrays read on threads, its saved
// mark taken while its first picture is drawn). "Nuevo" after the open asks
// nothing; a height changed and it asks.
TEST_F(Abrir_Sobre_Proyecto, UnProyectoRecienAbiertoNoPideGuardarse) {
    const fs::path ejemplos = carpeta.path() / "Ejemplos";
    fs::copy(fs::path(VLM_RECURSOS) / "Ejemplos", ejemplos, fs::copy_options::recursive);
    std::vector<fs::path> ficheros;
    for (const auto& e : fs::recursive_directory_iterator(ejemplos))
        if (e.path().extension() == ".vel") ficheros.push_back(e.path());
    std::sort(ficheros.begin(), ficheros.end());
    ASSERT_GE(ficheros.size(), 13u);
    const fs::path grande = carpeta.path() / "Levantamiento.vel";
    guarda_levantamiento(guion, grande);
    ASSERT_TRUE(fs::is_regular_file(grande));
    ficheros.push_back(grande);
    for (const fs::path& f : ficheros) {
        SCOPED_TRACE(f.string());
        guion.cajas.respuestas = {vlm::platform::resp::No};
        guion.ficheros = {f.string()};
        orden("1201");
        ASSERT_TRUE(guion.ficheros.empty());
        EXPECT_NE(vlm::Ruta_del_Titulo().find(f.stem().string()), std::string::npos) << vlm::Ruta_del_Titulo();
        EXPECT_FALSE(vlm::Proyecto_Con_Cambios());
        if (Dibujo_Actual.Pt.nPtos >= 1) {
            Dibujo_Actual.Pt.z[1] += 0.25;
            EXPECT_TRUE(vlm::Proyecto_Con_Cambios());
            Dibujo_Actual.Pt.z[1] -= 0.25;
        }
        guion.cajas.llamadas.clear();
        guion.cajas.respuestas.clear();
        orden("1101");  // "Nuevo"
        EXPECT_FALSE(pregunta_guardar(guion));
    }
}

// A survey's file damaged in any of its blocks (cut short in its names, its
// heights, its information texts, its middle or its last bytes, an impossible
// array descriptor in its heights)
// is refused whole with the damaged-file message: the project open keeps
// its drawings, its points and its caption, and nothing to save appears.
TEST_F(Abrir_Sobre_Proyecto, UnLevantamientoDañadoEnCualquierBloqueNoTocaElProyecto) {
    const fs::path grande = carpeta.path() / "Levantamiento.vel";
    guarda_levantamiento(guion, grande);
    const std::string bytes = bytes_de(grande);
    ASSERT_GT(bytes.size(), 3'000'000u);
    // Where the heights start: the third array of 120 001 elements.
    std::string descriptor("\x01\x00", 2);
    const std::int32_t cuenta = 120'001;
    descriptor.append(reinterpret_cast<const char*>(&cuenta), 4);
    std::vector<std::size_t> arrays;
    for (std::size_t k = bytes.find(descriptor); k != std::string::npos; k = bytes.find(descriptor, k + 1))
        arrays.push_back(k);
    ASSERT_GE(arrays.size(), 7u);
    const std::size_t alturas = arrays[3];
    std::vector<std::pair<std::string, std::string>> casos;
    for (const std::size_t corte : {arrays[0] + 1000, alturas + 8 * 60'000, arrays[5] + 20, bytes.size() / 2,
                                    bytes.size() - 40})
        casos.push_back({"cortado en " + std::to_string(corte), bytes.substr(0, corte)});
    std::string dos_dimensiones = bytes;
    dos_dimensiones[alturas] = '\x02';
    casos.push_back({"matriz de 2 dimensiones", dos_dimensiones});
    Carga_Velmora(obra, false);
    pinta();
    Haz_Dibujo_Actual();
    const u_Velmora2 antes = Dibujos;
    const std::string titulo = vlm::Caption_Actual();
    for (const auto& [que, contenido] : casos) {
        SCOPED_TRACE(que);
        const fs::path dañado = carpeta.path() / "Dañado.vel";
        vlm::Guarda_Atomico(dañado.string(), {contenido});
        guion.cajas.llamadas.clear();
        guion.ficheros = {dañado.string()};
        orden("1201");
        EXPECT_TRUE(mensaje_visto("está dañado, incompleto o no es un fichero de Velmora."));
        EXPECT_TRUE(mensaje_visto("El proyecto abierto no ha cambiado."));
        Haz_Dibujo_Actual();
        EXPECT_TRUE(Dibujos == antes);
        EXPECT_EQ(vlm::Caption_Actual(), titulo);
        EXPECT_FALSE(vlm::Proyecto_Con_Cambios());
    }
}

// The events an opened model's first picture (its colour bands) lets through
// (a key, a menu command, a close) come while the open takes its saved mark:
// one that asks about unsaved work finds none in the project just opened,
// and an edit it makes is unsaved work once the open is over.
TEST_F(Abrir_Sobre_Proyecto, UnaEdicionEnLosEventosDelPrimerDibujoQuedaSinGuardar) {
    vlm::test::responde<f_Tril>([](f_Tril& f) { f.Aceptar(); }, [] { orden("2611"); });
    ASSERT_GT(Dibujo_Actual.Tr.NoTri, 0);
    ASSERT_EQ(Dibujo_Actual.Tri.DibujarCurvado, 1);
    ASSERT_GT(Dibujo_Actual.Tri.Contorno, 0) << "the first picture is the colour bands";
    const fs::path modelo = carpeta.path() / "Modelo.vel";
    guion.ficheros = {modelo.string()};
    orden("1203");  // "Guardar como"
    ASSERT_TRUE(fs::is_regular_file(modelo));
    orden("1101");  // "Nuevo": the mark before the open is another project's

    struct Evento {
        bool llegado = false, con_cambios = true, abriendo = false;
        double z = 0;
    };
    const auto ev = std::make_shared<Evento>();  // held by the event, whenever it comes
    auto& vista = vlm::servicio_vista();
    const auto antes = vista.Redibujo_Antes;
    auto& cada_ms = vlm::Mensajes_Cada_ms();
    const int ms = cada_ms;
    cada_ms = 0;  // every pump of the picture lets the events through
    bool puesto = false;
    vista.Redibujo_Antes = [&] {
        if (antes) antes();
        if (puesto || !Estado_Proyecto.Cargando_Dibujo) return;
        puesto = true;
        QMetaObject::invokeMethod(
            qApp,
            [ev] {
                ev->llegado = true;
                ev->abriendo = Estado_Proyecto.Cargando_Dibujo;
                ev->con_cambios = vlm::Proyecto_Con_Cambios();
                if (Dibujo_Actual.Pt.nPtos >= 1) ev->z = Dibujo_Actual.Pt.z[1] += 0.125;
            },
            Qt::QueuedConnection);
    };
    guion.cajas.respuestas = {vlm::platform::resp::No};
    guion.ficheros = {modelo.string()};
    orden("1201");
    vista.Redibujo_Antes = antes;
    cada_ms = ms;

    ASSERT_TRUE(ev->llegado);
    SCOPED_TRACE(ev->abriendo ? "handled in the open's picture" : "handled after the open");
    EXPECT_FALSE(ev->con_cambios);
    ASSERT_GE(Dibujo_Actual.Pt.nPtos, 1);
    EXPECT_EQ(Dibujo_Actual.Pt.z[1], ev->z);
    EXPECT_TRUE(vlm::Proyecto_Con_Cambios());
}

namespace {

// The run ends badly after a "Guardar como" (its autosave copy left behind
// as a dead run's), and the program starts again with no file. Right after
// the save nothing is unsaved: no recovery is offered, and the project as
// last worked on is the file saved. With more work after the save, copied by
// the clock, the recovery names the new file and restores that work under it.
TEST_F(Abrir_Sobre_Proyecto, TrasGuardarComoLaRecuperacionDevuelveElProyectoConSuUltimoNombre) {
    for (const bool trabajo_despues : {false, true}) {
        SCOPED_TRACE(trabajo_despues ? "work after the save" : "ended right after the save");
        const fs::path nueva = carpeta.path() / (trabajo_despues ? "Nueva 2.vel" : "Nueva 1.vel");
        const fs::path huerfana = fs::path(vlm::Carpeta_Datos_Usuario()) / "Bak.vel";
        // Work on the opened project, copied by the clock.
        Punto_crea("ANTES", 1, 2, 3, "", 1);
        Autoguardado_Graba();
        ASSERT_TRUE(fs::exists(vlm::Ruta_Autoguardado()));
        guion.ficheros.push_back(nueva.string());
        orden("1203");  // "Guardar como"
        ASSERT_TRUE(fs::is_regular_file(nueva));
        if (trabajo_despues) {
            Punto_crea("DESPUES", 4, 5, 6, "", 1);
            Autoguardado_Graba();
        }
        const std::int32_t puntos = Dibujo_Actual.Pt.nPtos;
        std::error_code ec;
        if (fs::exists(vlm::Ruta_Autoguardado())) fs::rename(vlm::Ruta_Autoguardado(), huerfana, ec);
        ASSERT_FALSE(ec) << ec.message();
        // The next start, with no file named.
        w->close();
        w.reset();
        instalado = {};
        vlm::Estado_Reinicia();
        vlm::Proyecto_Reinicia();
        guion.cajas.llamadas.clear();
        guion.cajas.respuestas = {vlm::platform::resp::Yes};
        w = std::make_unique<F_vlm>();
        instalado = vlm::Instala_Programa(*w);
        ASSERT_TRUE(w->Form_Load(""));
        // No copy offered back: the start ends in the links window, closed.
        if (!trabajo_despues)
            vlm::test::responde<f_Novedades>([](f_Novedades& f) { f.reject(); }, [] { pinta(); });
        pinta();
        std::vector<std::string> preguntas;
        for (const auto& l : guion.cajas.llamadas)
            if (l.prompt.find("¿Quieres recuperar") != std::string::npos) preguntas.push_back(l.prompt);
        if (!trabajo_despues) {
            EXPECT_TRUE(preguntas.empty()) << preguntas.front();
            EXPECT_NE(vlm::Ruta_del_Titulo(), obra);
        } else {
            ASSERT_EQ(preguntas.size(), 1u);
            // The project the copy holds, then when the copy was written.
            EXPECT_EQ(preguntas[0].rfind("¿Quieres recuperar el último archivo no guardado?\n" + nueva.string() + "\nCopia del ", 0), 0u)
                << preguntas[0];
            EXPECT_EQ(vlm::Ruta_del_Titulo(), nueva.string());
            ASSERT_EQ(Dibujo_Actual.Pt.nPtos, puntos);
            EXPECT_EQ(Dibujo_Actual.Pt.Nmb[puntos], "DESPUES");
        }
        // The project saved holds the work up to the save.
        const auto guardado = vlm::Decodifica_Fichero_Vel(bytes_de(nueva)).almacen;
        EXPECT_EQ(guardado.D[1].Pt.nPtos, trabajo_despues ? puntos - 1 : puntos);
        fs::remove(huerfana, ec);
        // On from the file saved for the next round.
        orden("1101");
    }
}

}  // namespace
