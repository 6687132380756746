// The autosave of the installed program through its own clock: a short
// minute, real edits by the point command, the program run in a process of
// its own and killed (kill -9) between two intervals, then the recovery
// offered and taken in a new run. And the interval window: what it stores,
// what a restart reads back, and a choice that takes effect at once.
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <unistd.h>

#include <QProcess>
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "app/project/autoguardado.h"
#include "app/shell/tests/punto_por_clic.h"
#include "common/fichero_atomico.h"
#include "types/fichero_vel.h"
#include "vlm_test/hijo.h"

namespace fs = std::filesystem;

namespace {

// The clock's minute in these tests: the program counts its interval in
// ticks of the clock, so a short tick makes minutes short.
constexpr int kMinuto_ms = 150;

std::string lee(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

struct Autoguardado_Programa : Programa_Fixture {
    // The clock's minute made short, the interval one minute.
    void minuto_corto() {
        Estado_Proyecto.Minutos_Autoguardado = 1;
        w->timerAutoG.setInterval(kMinuto_ms);
        w->timerAutoG.start();
    }
    // Waits, with the program running, until `cumple` holds for this run's
    // copy as decoded; whether it came.
    static bool espera_copia(const std::function<bool(const vlm::Contenido_Vel&)>& cumple, int segundos = 20) {
        const auto fin = std::chrono::steady_clock::now() + std::chrono::seconds(segundos);
        while (std::chrono::steady_clock::now() < fin) {
            QTest::qWait(50);
            const std::string copia = vlm::Ruta_Autoguardado();
            std::error_code ec;
            if (copia.empty() || !fs::exists(copia, ec)) continue;
            try {
                if (cumple(vlm::Decodifica_Fichero_Vel(lee(copia)))) return true;
            } catch (...) {
            }
        }
        return false;
    }
};

// The program in a process of its own, as a user starts it: this test binary
// again, running Autoguardado_Aparte.DISABLED_Trabaja alone on the settings
// and data folders of the test that runs it, doing the work of one case
// (VLM_PRUEBA_CASO) and then waiting to be killed.
struct Autoguardado_Aparte : Autoguardado_Programa {
    void SetUp() override {
        if (const char* d = std::getenv("VLM_PRUEBA_DATOS")) ::setenv("XDG_DATA_HOME", d, 1);
        if (const char* d = std::getenv("VLM_PRUEBA_AJUSTES")) ::setenv("XDG_CONFIG_HOME", d, 1);
        // A new start offers the copy of the run killed: "Sí".
        const char* caso = std::getenv("VLM_PRUEBA_CASO");
        if (caso && std::string(caso) == "recupera") guion.cajas.respuestas.assign({vlm::platform::resp::Yes});
        Autoguardado_Programa::SetUp();
    }
};

// `delante`: a program that runs it (the PID namespace's launcher).
QProcess* programa_aparte(const std::string& caso, QObject* dueño, const QStringList& delante = {}) {
    auto* p = new QProcess(dueño);
    QProcessEnvironment e;  // this test's own, less what its runner hands it
    for (const auto& v : vlm::test::entorno_del_hijo()) {
        const auto k = v.find('=');
        e.insert(QString::fromLocal8Bit(v.substr(0, k)), QString::fromLocal8Bit(v.substr(k + 1)));
    }
    e.insert("VLM_PRUEBA_CASO", QString::fromStdString(caso));
    e.insert("VLM_PRUEBA_DATOS", QString::fromLocal8Bit(std::getenv("XDG_DATA_HOME")));
    e.insert("VLM_PRUEBA_AJUSTES", QString::fromLocal8Bit(std::getenv("XDG_CONFIG_HOME")));
    e.insert("QT_QPA_PLATFORM", "offscreen");
    p->setProcessEnvironment(e);
    p->setProcessChannelMode(QProcess::MergedChannels);
    const QStringList prueba = {"--gtest_filter=Autoguardado_Aparte.DISABLED_Trabaja", "--gtest_also_run_disabled_tests"};
    if (delante.isEmpty()) p->start(QCoreApplication::applicationFilePath(), prueba);
    else p->start(delante[0], delante.mid(1) + QStringList{QCoreApplication::applicationFilePath()} + prueba);
    return p;
}

// What the program run apart noted of its work before it was killed: the
// points it must get back, in which drawing, and the project's path.
struct Nota_Del_Hijo {
    std::int32_t puntos = 0, dibujo = 1;
    std::string proyecto;
};

// The program run apart on case `caso` until its work is done, then killed
// (kill -9) between two intervals; its note.
Nota_Del_Hijo trabaja_y_muere(const std::string& caso, QObject& dueño) {
    Nota_Del_Hijo r;
    const fs::path listo = fs::path(vlm::Carpeta_Datos_Usuario()) / ("listo-" + caso);
    QProcess* hijo = programa_aparte(caso, &dueño);
    EXPECT_TRUE(hijo->waitForStarted(30000));
    for (int i = 0; i < 1200 && !fs::exists(listo) && hijo->state() == QProcess::Running; ++i) QTest::qWait(100);
    if (!fs::exists(listo)) {
        ADD_FAILURE() << "no note from the program run apart: " << hijo->readAll().toStdString();
        return r;
    }
    QTest::qWait(100);  // the note written whole
    // Through mata_hijo: a process already ended gives pid 0, and kill(0, ...) is the whole group.
    vlm::test::mata_hijo(static_cast<pid_t>(hijo->processId()), SIGKILL);
    EXPECT_TRUE(hijo->waitForFinished(30000));
    {
        std::ifstream f(listo);
        f >> r.puntos >> r.dibujo;
        std::getline(f >> std::ws, r.proyecto);
    }
    fs::remove(listo);
    return r;
}

// The copies in the data folder that this process did not write.
std::vector<fs::path> copias_ajenas() {
    std::vector<fs::path> r;
    const fs::path propia = vlm::Ruta_Autoguardado();
    for (const auto& e : fs::directory_iterator(vlm::Carpeta_Datos_Usuario())) {
        const std::string n = e.path().filename().string();
        if (n.rfind("Bak", 0) == 0 && e.path().extension() == ".vel" && e.path() != propia) r.push_back(e.path());
    }
    return r;
}

std::int32_t puntos_de(const u_Velmora1& d) { return d.Entidades().Pt.nPtos; }

}  // namespace

TEST_F(Autoguardado_Aparte, DISABLED_Trabaja) {
    const char* caso_c = std::getenv("VLM_PRUEBA_CASO");
    if (!caso_c) GTEST_SKIP() << "run by UnaCopiaTrasCadaIntervaloConCambiosSobreviveAUnKill9";
    const std::string caso = caso_c;
    const fs::path listo = fs::path(vlm::Carpeta_Datos_Usuario()) / ("listo-" + caso);
    minuto_corto();
    const std::int32_t n0 = Dibujo_Actual.Pt.nPtos;
    auto con = [](std::int32_t n) {
        return [n](const vlm::Contenido_Vel& c) { return c.almacen.D.UBound() >= 1 && puntos_de(c.almacen.D[1]) == n; };
    };
    if (caso == "recupera") {
        // The start offered the copy, and it was taken: what came back noted.
        std::string pregunta;
        for (const auto& l : guion.cajas.llamadas)
            if (l.prompt.find("recuperar") != std::string::npos) pregunta = l.prompt;
        const auto salto = pregunta.find('\n');
        const auto fin = pregunta.find('\n', salto + 1);
        std::ofstream(listo) << ::getpid() << " " << Dibujo_Actual.Pt.nPtos << " "
                             << (salto == std::string::npos ? std::string("-") : pregunta.substr(salto + 1, fin - salto - 1));
        return;
    }
    std::string proyecto = obra;
    if (caso == "a") {
        // Work, copied; more work after that copy, copied by a later interval.
        añade_punto(*w, -40, 0);
        espera_copia(con(n0 + 1));
        añade_punto(*w, 40, 0);
        espera_copia(con(n0 + 2));
        proyecto = std::to_string(n0 + 2) + " 1 " + obra;
    } else if (caso == "b") {
        // Saved, then work after the save.
        orden("1202");
        añade_punto(*w, -40, 0);
        espera_copia(con(n0 + 1));
        proyecto = std::to_string(n0 + 1) + " 1 " + obra;
    } else if (caso == "como" || caso == "como-y-vuelve") {
        // Work copied, then "Guardar como" from the file menu to a second
        // name typed into the file dialog, and more work after it; or, the
        // other way round, the first file opened again and worked on.
        añade_punto(*w, -40, 0);
        espera_copia(con(n0 + 1));
        // In the parent's folders, which outlive this killed run.
        const std::string nueva = (fs::path(std::getenv("VLM_PRUEBA_DATOS")) / "Otra obra.vel").string();
        auto& p = *w->Paneles;
        p.Menu011_MenuP(1, 500);
        Ico1* como = entrada_visible(p.IcoM, "1203");
        if (!como) return;  // the parent sees no note
        en_el_dialogo_de_ficheros(nueva, [como] { vlm::test::clic(como, Qt::LeftButton, {}, QPoint(3, 3)); });
        pinta();
        if (!fs::exists(nueva) || vlm::Ruta_del_Titulo() != nueva) return;
        proyecto = nueva;
        if (caso == "como-y-vuelve") {
            guion.cajas.respuestas.assign({vlm::platform::resp::No, vlm::platform::resp::No});
            guion.ficheros.push_back(obra);
            orden("1201");
            minuto_corto();
            proyecto = obra;
        }
        const std::int32_t m = Dibujo_Actual.Pt.nPtos + 1;
        añade_punto(*w, 40, 0);
        espera_copia([&](const vlm::Contenido_Vel& c) {
            return c.almacen.D.UBound() >= 1 && vlm::Trim(c.almacen.D[1].OT) == proyecto && puntos_de(c.almacen.D[1]) == m;
        });
        proyecto = std::to_string(m) + " 1 " + proyecto;
    } else {
        // Another project opened over the first one, and worked on.
        const fs::path otra = carpeta.path() / "Bloques.vel";
        fs::copy_file(fs::path(VLM_RECURSOS) / "Ejemplos" / "Bloques.vel", otra);
        guion.cajas.respuestas.assign({vlm::platform::resp::No, vlm::platform::resp::No});
        guion.ficheros.push_back(otra.string());
        orden("1201");
        const std::int32_t m0 = Dibujos.D[1].Entidades().Pt.nPtos;
        minuto_corto();
        añade_punto(*w, -40, 0);
        const std::int32_t m = Dibujo_Actual.Pt.nPtos;
        espera_copia([&](const vlm::Contenido_Vel& c) {
            return c.almacen.D.UBound() >= 1 && vlm::Trim(c.almacen.D[1].OT) == otra.string() &&
                   puntos_de(c.almacen.D[static_cast<std::size_t>(Dibujos.a)]) == m;
        });
        (void)m0;
        proyecto = std::to_string(m) + " " + std::to_string(Dibujos.a) + " " + otra.string();
    }
    // What the parent checks: the points it must get back, in which drawing, and
    // the project's path last, whole to the line's end (a folder may hold blanks).
    std::ofstream(listo) << proyecto;
    for (;;) QTest::qWait(1000);
}

// (a) more work after a copy is copied again by the next interval; (b) work
// after a save is copied (the save removed the earlier copy); (c) after
// another project was opened, the copy holds that project and names it. Each
// time the program is killed (kill -9) once the work is done, between two
// intervals; the new run offers the copy by the project it holds, and "Sí"
// brings the work back under that project's name.
TEST_F(Autoguardado_Programa, UnaCopiaTrasCadaIntervaloConCambiosSobreviveAUnKill9) {
    QObject dueño;
    for (const char* caso : {"a", "b", "c"}) {
        SCOPED_TRACE(caso);
        for (const auto& c : copias_ajenas()) fs::remove(c);
        Nota_Del_Hijo nota;
        ASSERT_NO_FATAL_FAILURE(nota = trabaja_y_muere(caso, dueño));
        const std::string proyecto = nota.proyecto;
        const std::int32_t puntos = nota.puntos, dibujo = nota.dibujo;
        ASSERT_FALSE(proyecto.empty());
        // The copy left, read whole: the last work is in it.
        const auto copias = copias_ajenas();
        ASSERT_EQ(copias.size(), 1u);
        const auto c = vlm::Decodifica_Fichero_Vel(lee(copias[0]));
        ASSERT_GE(c.almacen.D.UBound(), dibujo);
        EXPECT_EQ(vlm::Trim(c.almacen.D[1].OT), proyecto);
        EXPECT_EQ(puntos_de(c.almacen.D[static_cast<std::size_t>(dibujo)]), puntos);

        // The next run offers it, by its project, and takes it.
        guion.cajas.llamadas.clear();
        guion.cajas.respuestas.assign({vlm::platform::resp::Yes, vlm::platform::resp::No});
        orden("1102");
        ASSERT_TRUE(mensaje_visto("¿Quieres recuperar el último archivo no guardado?\n" + proyecto));
        EXPECT_EQ(vlm::Ruta_del_Titulo(), proyecto);
        ASSERT_GE(Dibujos.D.UBound(), dibujo);
        EXPECT_EQ(puntos_de(Dibujos.D[static_cast<std::size_t>(dibujo)]), puntos);
        vlm::Autoguardado_Cierre();
        EXPECT_TRUE(copias_ajenas().empty());
    }
}

// Two projects and a "Guardar como" between them: work on the first one,
// saved as a second name from the file menu, more work, and the program
// killed (kill -9). The next start asks about the copy by the project it
// holds, the second one, and when the copy was written; "Sí" brings the work
// back under that project's path, which heads the recent files (never the
// copy's). The other way round, the first file opened again after the
// "Guardar como" and worked on, the question names the first one.
TEST_F(Autoguardado_Programa, TrasGuardarComoLaCopiaNombraElProyectoQueTiene) {
    QObject dueño;
    for (const char* caso : {"como", "como-y-vuelve"}) {
        SCOPED_TRACE(caso);
        ASSERT_NO_FATAL_FAILURE(reinicia());
        for (const auto& c : copias_ajenas()) fs::remove(c);
        const fs::path nueva = fs::path(std::getenv("XDG_DATA_HOME")) / "Otra obra.vel";
        std::error_code ec;
        fs::remove(nueva, ec);
        Nota_Del_Hijo nota;
        ASSERT_NO_FATAL_FAILURE(nota = trabaja_y_muere(caso, dueño));
        const std::string proyecto = nota.proyecto;
        const std::int32_t puntos = nota.puntos;
        ASSERT_EQ(nota.dibujo, 1);  // the work went into the plan drawing
        // The second name, or the first file (the child's own copy of the example).
        if (std::string(caso) == "como") ASSERT_EQ(proyecto, nueva.string());
        else ASSERT_EQ(fs::path(proyecto).filename(), fs::path(obra).filename()) << proyecto;
        const std::string esperado = proyecto;
        const auto copias = copias_ajenas();
        ASSERT_EQ(copias.size(), 1u);
        // When the copy was written, as the file's time says, to the minute.
        const std::time_t t = std::chrono::system_clock::to_time_t(
            std::chrono::file_clock::to_sys(fs::last_write_time(copias[0])));
        std::tm tm{};
        ::localtime_r(&t, &tm);
        char hora[64];
        std::strftime(hora, sizeof hora, "%d/%m/%Y %H:%M", &tm);

        guion.cajas.llamadas.clear();
        guion.cajas.respuestas.assign({vlm::platform::resp::Yes, vlm::platform::resp::No});
        orden("1102");
        std::vector<std::string> preguntas;
        for (const auto& l : guion.cajas.llamadas)
            if (l.prompt.find("¿Quieres recuperar") != std::string::npos) preguntas.push_back(l.prompt);
        ASSERT_EQ(preguntas.size(), 1u);
        EXPECT_EQ(preguntas[0], "¿Quieres recuperar el último archivo no guardado?\n" + esperado + "\nCopia del " + hora);
        EXPECT_EQ(vlm::Ruta_del_Titulo(), esperado);
        EXPECT_NE(w->windowTitle().toStdString().find(esperado), std::string::npos) << w->windowTitle().toStdString();
        EXPECT_EQ(puntos_de(Dibujos.D[1]), puntos);
        EXPECT_EQ(R_Lee_un_dato_en_Win("Velmora", "Fichero", "seguridad 1", ""), esperado);
        for (int i = 1; i <= 3; ++i) {
            const std::string r = R_Lee_un_dato_en_Win("Velmora", "Fichero", "seguridad " + std::to_string(i), "");
            EXPECT_EQ(r.find("Bak"), std::string::npos) << i << ": " << r;
        }
        vlm::Autoguardado_Cierre();
        EXPECT_TRUE(copias_ajenas().empty());
    }
}

// " Desactivar" is stored and read back at the next start, shown chosen when
// the window opens again; a chosen interval then takes effect at once, the
// clock copying the next work after one interval.
TEST_F(Autoguardado_Programa, ElIntervaloElegidoSeGuardaYValeEnSeguida) {
    guion.propiedades.push_back({vlm::Cierre::Aceptar, {}, {{1, 10}}, {}});
    orden("1204");
    EXPECT_EQ(R_Lee_un_dato_en_Win("Velmora", "Autoguardado", "Tiempo", ""), "600");
    EXPECT_EQ(Estado_Proyecto.Minutos_Autoguardado, 600);
    ASSERT_NO_FATAL_FAILURE(reinicia());
    EXPECT_EQ(Estado_Proyecto.Minutos_Autoguardado, 600);
    EXPECT_TRUE(w->timerAutoG.isActive());
    // Opened again and accepted as it opens: the entry shown chosen is kept.
    guion.propiedades.push_back({vlm::Cierre::Aceptar, {}, {}, {}});
    orden("1204");
    EXPECT_EQ(R_Lee_un_dato_en_Win("Velmora", "Autoguardado", "Tiempo", ""), "600");
    // Switched off, no copy comes however many minutes pass.
    w->timerAutoG.setInterval(kMinuto_ms);
    añade_punto(*w, -40, 0);
    QTest::qWait(10 * kMinuto_ms);
    EXPECT_FALSE(fs::exists(vlm::Ruta_Autoguardado()));
    // "  1 minuto": the work is copied after the next minute.
    guion.propiedades.push_back({vlm::Cierre::Aceptar, {}, {{1, 1}}, {}});
    orden("1204");
    EXPECT_EQ(R_Lee_un_dato_en_Win("Velmora", "Autoguardado", "Tiempo", ""), "1");
    const std::int32_t n = Dibujo_Actual.Pt.nPtos;
    añade_punto(*w, 40, 0);
    EXPECT_TRUE(espera_copia([&](const vlm::Contenido_Vel& c) {
        return c.almacen.D.UBound() >= 1 && puntos_de(c.almacen.D[static_cast<std::size_t>(Dibujos.a)]) == n + 1;
    }));
}

// The program run as pid 1 of a PID namespace both times, as a sandboxed
// launcher runs it: killed (kill -9) after its copy was written, the next
// run, pid 1 again, offers that copy rather than taking it for its own, and
// "Sí" brings the work back.
TEST_F(Autoguardado_Programa, ComoPid1DeUnEspacioDeProcesosLaCopiaSeOfreceIgual) {
    const QStringList espacio = {"/usr/bin/unshare", "--user", "--pid", "--fork", "--map-root-user", "--kill-child"};
    {
        std::vector<std::string> prueba;
        for (const auto& a : espacio) prueba.push_back(a.toStdString());
        prueba.push_back("/bin/true");
        if (const auto r = vlm::test::ejecuta(prueba); r.estado != 0)
            GTEST_SKIP() << "this machine gives no PID namespace to an unprivileged user: " << r.salida;
    }
    QObject dueño;
    for (const auto& c : copias_ajenas()) fs::remove(c);
    const fs::path datos = vlm::Carpeta_Datos_Usuario();
    QProcess* hijo = programa_aparte("a", &dueño, espacio);
    ASSERT_TRUE(hijo->waitForStarted(30000));
    for (int i = 0; i < 1200 && !fs::exists(datos / "listo-a") && hijo->state() == QProcess::Running; ++i) QTest::qWait(100);
    ASSERT_TRUE(fs::exists(datos / "listo-a")) << hijo->readAll().toStdString();
    QTest::qWait(100);
    std::string proyecto;
    std::int32_t puntos = 0, dibujo = 1;
    {
        std::ifstream f(datos / "listo-a");
        f >> puntos >> dibujo;
        std::getline(f >> std::ws, proyecto);
    }
    fs::remove(datos / "listo-a");
    // The launcher killed; the program, pid 1 inside, goes with it.
    vlm::test::mata_hijo(static_cast<pid_t>(hijo->processId()), SIGKILL);
    ASSERT_TRUE(hijo->waitForFinished(30000));
    ASSERT_TRUE(fs::exists(datos / "Bak-1.vel"));
    // Its lock goes once the kernel has ended it.
    bool libre = false;
    for (int i = 0; i < 200 && !libre; ++i) {
        const int fd = ::open((datos / "Bak-1.vel.cerrojo").c_str(), O_RDONLY);
        libre = fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) == 0;
        if (fd >= 0) ::close(fd);
        if (!libre) QTest::qWait(50);
    }
    ASSERT_TRUE(libre);
    const std::string copia = lee(datos / "Bak-1.vel");

    QProcess* otra = programa_aparte("recupera", &dueño, espacio);
    ASSERT_TRUE(otra->waitForFinished(300000));
    EXPECT_EQ(otra->exitCode(), 0) << otra->readAll().toStdString();
    std::string pid, pregunta;
    std::int32_t recuperados = 0;
    {
        std::ifstream f(datos / "listo-recupera");
        f >> pid >> recuperados;
        std::getline(f >> std::ws, pregunta);
    }
    fs::remove(datos / "listo-recupera");
    EXPECT_EQ(pid, "1");
    EXPECT_EQ(pregunta, proyecto);
    EXPECT_EQ(recuperados, puntos);
}

// A clean close takes away this instance's copy and the lock beside it, and
// leaves the copy of another instance running at the same time (its lock
// held, here by this test) as it found it.
TEST_F(Autoguardado_Programa, UnCierreLimpioQuitaSuCopiaYSuCerrojoYDejaLosDeOtraInstancia) {
    const fs::path datos = vlm::Carpeta_Datos_Usuario();
    const fs::path otra = datos / "Bak-424242.vel", cerrojo_otra = datos / "Bak-424242.vel.cerrojo";
    fs::copy_file(obra, otra);
    const int fd = ::open(cerrojo_otra.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::flock(fd, LOCK_EX | LOCK_NB), 0);
    const std::string antes = lee(otra);
    minuto_corto();
    const std::int32_t n = Dibujo_Actual.Pt.nPtos;
    añade_punto(*w, -40, 0);
    ASSERT_TRUE(espera_copia([&](const vlm::Contenido_Vel& c) {
        return c.almacen.D.UBound() >= 1 && puntos_de(c.almacen.D[static_cast<std::size_t>(Dibujos.a)]) == n + 1;
    }));
    w->close();
    pinta();
    std::vector<std::string> quedan;
    for (const auto& e : fs::directory_iterator(datos))
        if (e.path().filename().string().rfind("Bak", 0) == 0) quedan.push_back(e.path().filename().string());
    std::sort(quedan.begin(), quedan.end());
    EXPECT_EQ(quedan, (std::vector<std::string>{"Bak-424242.vel", "Bak-424242.vel.cerrojo"}));
    EXPECT_EQ(lee(otra), antes);
    ::close(fd);
}
