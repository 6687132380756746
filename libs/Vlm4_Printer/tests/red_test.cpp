// The update check, the links window and the resources window against a
// local HTTP server, with hostile entries in what it serves.
#include <gtest/gtest.h>

#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTreeWidget>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "common/carpetas.h"
#include "libs/Vlm4_Printer/actualizacion.h"
#include "libs/Vlm4_Printer/enlaces.h"
#include "libs/Vlm4_Printer/icon_boton.h"
#include "libs/Vlm4_Printer/splash.h"
#include "libs/Vlm4_Printer/twips.h"
#include "libs/Vlm4_Sis/carpeta_programa.h"
#include "libs/Vlm4_Sis/servicio_guionado.h"
#include "modal.h"
#include "platform/settings/settings.h"
#include "platform/shell/shell_grabador.h"
#include "vlm_test/support.h"

namespace {

namespace fs = std::filesystem;
using namespace vlm::printer;

// Serves a fixed body per request path ("/version26.php", ...); 404 for any
// other; keeps the request lines. `mudo` accepts and never answers.
using Rutas = std::map<std::string, std::string>;

// Runs the update check, the links window and the resources window against an HTTP server on the
// loopback address, and checks labels, message boxes, opened links and files on disk. The Red
// fixture builds a small program folder, a cache folder and a fresh profile; a test then stores
// the server's address in the settings before it starts a check or loads a window. Server and
// client share one thread, so requests are answered only while events are processed. The
// connection state, the check and the downloaded list outlive a window and are reset around each
// test. The last test uses the real resources folder and no server.
class Servidor {
public:
    explicit Servidor(std::map<std::string, std::string> rutas, bool mudo = false) : rutas_(std::move(rutas)) {
        // Port 0 lets the system pick a free port, so runs in parallel do not collide; base()
        // reads the port back.
        servidor_.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&servidor_, &QTcpServer::newConnection, [this, mudo] {
            // One signal may stand for several waiting connections, so the queue is emptied until
            // it returns null.
            while (QTcpSocket* s = servidor_.nextPendingConnection()) {
                // The socket stays open with no reader attached, so the client sees a connection
                // that never answers and must give up by itself.
                if (mudo) continue;
                // The socket is also the context object, so the handler is dropped when the socket
                // is destroyed.
                QObject::connect(s, &QTcpSocket::readyRead, s, [this, s] {
                    // A request may arrive in several pieces, so each socket collects its own
                    // bytes until the blank line that ends the headers.
                    QByteArray& b = buffers_[s];
                    b += s->readAll();
                    if (!b.contains("\r\n\r\n")) return;
                    const std::string linea = b.left(b.indexOf("\r\n")).toStdString();
                    lineas.push_back(linea);
                    // Takes the path between "GET " and the last space. For "GET /version26.php
                    // HTTP/1.1" the last space is at 18, so 14 characters from position 4 are
                    // kept. A query string stays part of the path and so of the key in rutas_.
                    // Only three-letter methods fit the fixed 4.
                    const std::string ruta = linea.substr(4, linea.rfind(' ') - 4);
                    auto it = rutas_.find(ruta);
                    const QByteArray cuerpo = it == rutas_.end() ? QByteArray("no") : QByteArray::fromStdString(it->second);
                    const QByteArray estado = it == rutas_.end() ? "404 Not Found" : "200 OK";
                    // The length is counted in bytes of the UTF-8 body, as HTTP requires, so
                    // accented text is not cut short.
                    s->write("HTTP/1.1 " + estado + "\r\nContent-Type: text/plain\r\nContent-Length: " +
                             QByteArray::number(cuerpo.size()) + "\r\nConnection: close\r\n\r\n" + cuerpo);
                    // Qt sends what is still waiting to be written before it closes, so the answer
                    // is not lost.
                    s->disconnectFromHost();
                });
            }
        });
    }
    // Ends in a slash, so a page name can be added directly to it.
    std::string base() const { return "http://127.0.0.1:" + std::to_string(servidor_.serverPort()) + "/"; }
    // First line of each complete request, in order of arrival, so a test can check exactly what
    // was asked.
    std::vector<std::string> lineas;

private:
    QTcpServer servidor_;
    std::map<std::string, std::string> rutas_;
    std::map<QTcpSocket*, QByteArray> buffers_;
};

// Entries are separated by "@@" and hold kind, label and target between "#". The tests address
// them by position from 1: 2 to 7 must be refused, 1, 8 and 9 work, 10 has no target yet, and 11
// to 20 bring the list to 20. Adding or moving an entry shifts those numbers.
const char* kListaHostil =
    "HTM#Web buena#https://www.example.org/manual@@"
    "HTM#Fichero local#file:///etc/passwd@@"
    "PDF#Sube carpetas#..\\..\\..\\etc\\passwd@@"
    "V#Guion#javascript:alert(1)@@"
    "PDF#Programa#\\Ejemplos\\instala.exe@@"
    "VEL#Escapa#\\Ejemplos\\..\\..\\fuera.vel@@"
    "VEL#Absoluto#/etc/passwd@@"
    "VEL#Parcela#\\Ejemplos\\Parcela.vel@@"
    "PDF#Guía local#\\Recursos\\guía.pdf@@"
    "PDF#Pronto#-@@"
    "V#v11#https://v.test/11@@V#v12#https://v.test/12@@V#v13#https://v.test/13@@V#v14#https://v.test/14@@"
    "V#v15#https://v.test/15@@V#v16#https://v.test/16@@V#v17#https://v.test/17@@V#v18#https://v.test/18@@"
    "V#v19#https://v.test/19@@V#v20#https://v.test/20";

// LF line ends only, as a web server may send them.
const char* kRecursosHostiles =
    "# lista descargada\n"
    "0|vel|2024|Parcela|Ejemplos/Parcela.vel\n"
    "0|vel|2024|Escapa|..\\..\\etc\\passwd\n"
    "0|vel|2024|No existe|Ejemplos/No existe.vel\n"
    "1|youtube|2024|Vídeo|https://v.test/a\n"
    "2|archivo|2024|Fichero|file:///etc/passwd\n"
    "2|pdf|2024|Guion|javascript:alert(1)\n"
    "2|archivo|2024|Programa|Ejemplos/instala.exe\n"
    "6|pdf_local|2024|Guía|Recursos/guía.pdf\n"
    "8|Descargado hoy\n";

// The two Instala members refer to guion and shell, so each must be declared after the object it
// installs. Messages are then read from guion.cajas and opened links from shell.abiertos, with no
// real window or browser involved.
struct Red : ::testing::Test {
    vlm::test::FreshProfile perfil;
    vlm::test::TempDir prog, cache;
    vlm::Servicio_Guionado guion;
    vlm::Servicio_Guionado::Instala instala{guion};
    vlm::platform::ShellGrabador shell;
    vlm::platform::ShellGrabador::Instala instala_shell{shell};
    std::string cache_previa;
    // Tells a variable that was not set from one set to an empty text, so that TearDown can
    // restore either state.
    bool habia_cache = false;

    void SetUp() override {
        fs::create_directories(prog.path() / "Ejemplos");
        fs::create_directories(prog.path() / "Recursos");
        std::ofstream(prog.path() / "Ejemplos" / "Parcela.vel") << "Velmora ";
        // The program file really exists, so its refusal in the tests cannot be explained by a
        // missing file.
        std::ofstream(prog.path() / "Ejemplos" / "instala.exe") << "MZ";
        std::ofstream(prog.path() / "Recursos" / "guía.pdf") << "%PDF";
        // Binary mode keeps the CRLF ends as written. The byte \xED is an accented i in a
        // single-byte code page, not UTF-8. The literal is split after it because the following
        // "a" is a hex digit and would otherwise join the escape.
        std::ofstream(prog.path() / "recursos.txt", std::ios::binary)
            << "0|vel|2020|Parcela local|Ejemplos/Parcela.vel\r\n3|pdf|2020|Infograf\xED" "a|https://i.test/x\r\n";
        vlm::set_carpeta_programa(prog.str());
        // The old value is copied before setenv replaces it, since the pointer from getenv may not
        // survive the change.
        if (const char* c = std::getenv("XDG_CACHE_HOME")) habia_cache = true, cache_previa = c;
        setenv("XDG_CACHE_HOME", cache.str().c_str(), 1);
        // These three are shared by the whole process; without the reset, a test would see the
        // connection, the finished check or the list of an earlier one.
        Conectado() = 0;
        comprobacion_actualizacion().reinicia();
        Enlaces_Descargados().clear();
    }
    // Puts back the process-wide state, including the environment, for tests that do not use this
    // fixture.
    void TearDown() override {
        vlm::set_carpeta_programa("");
        if (habia_cache) setenv("XDG_CACHE_HOME", cache_previa.c_str(), 1);
        else unsetenv("XDG_CACHE_HOME");
        Enlaces_Descargados().clear();
        comprobacion_actualizacion().reinicia();
        Conectado() = 0;
    }
    // Must be called before the check or window that is to use the address, because it only writes
    // the setting.
    void servidor(const std::string& base) {
        vlm::platform::settings_save("Velmora", "Velmora Actualizaciones", "Servidor", base);
    }
    // The texts of the message boxes shown so far, oldest first, so back() is the latest.
    std::vector<std::string> mensajes() {
        std::vector<std::string> r;
        for (const auto& l : guion.cajas.llamadas) r.push_back(l.prompt);
        return r;
    }
};

// Binary, so CRLF can be told from LF. A file that cannot be opened gives an empty text, and the
// comparison that uses it fails.
std::string lee(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

}  // namespace

TEST_F(Red, ComprobacionAsincronaYLineaDeActualizacion) {
    // The answer ends in CRLF, yet the label below must show the bare version number.
    Servidor srv(Rutas{{"/version26.php", "8.1.250\r\n"}});
    servidor(srv.base());
    c_Splash s;
    bool term = true;
    s.A_Splash(term, "8.0.600");
    // The start-up goes on while the request runs.
    EXPECT_TRUE(comprobacion_actualizacion().en_curso());
    frmSplash* w = s.Ventana();
    EXPECT_FALSE(w->LabActualiza->isVisible());
    // Waiting processes events, which is what lets both the server and the check move on. The
    // ASSERT stops the test here if the check never ends.
    ASSERT_TRUE(vlm::test::espera([] { return comprobacion_actualizacion().terminada(); }));
    EXPECT_EQ(srv.lineas.at(0), "GET /version26.php HTTP/1.1");
    EXPECT_EQ(Conectado(), -1);
    EXPECT_EQ(w->LabActualiza->text().toStdString(), "Nueva actualización disponible - Velmora v8.1.250");
    EXPECT_TRUE(w->LabActualiza->isVisible());
    EXPECT_TRUE(w->IcoActualiza->isVisible());
    const Twips t(w);
    // The icon sits 200 twips to the right of the label. QRect::right() is the last pixel inside,
    // hence the + 1; one pixel is allowed for rounding.
    EXPECT_NEAR(w->IcoActualiza->x() - (w->LabActualiza->geometry().right() + 1), t.px(200), 1);
    EXPECT_FALSE(w->LabNoConectado->isVisible());
    EXPECT_TRUE(mensajes().empty());

    // The offer: the message, then the download page in the browser.
    vlm::platform::settings_save("Velmora", "Velmora Actualizaciones", "Descargas", "https://descargas.test/velmora-");
    f_Actualizar oferta("8.1.250");
    EXPECT_EQ(oferta.LabVer->text().toStdString(), "Disponible una nueva versión recomendada v8.1.250");
    oferta.Descargar();
    // An ASSERT, because the next line indexes the list.
    ASSERT_EQ(shell.abiertos.size(), 1u);
    // The address is the stored prefix with the version added: "velmora-" and "8.1.250" give
    // "velmora-8.1.250".
    EXPECT_EQ(shell.abiertos[0], "https://descargas.test/velmora-8.1.250");
    ASSERT_FALSE(guion.cajas.llamadas.empty());
    EXPECT_EQ(guion.cajas.llamadas[0].prompt,
              "Cuando termine la descarga debes cerrar el programa antes de iniciar la nueva instalación");
    EXPECT_EQ(guion.cajas.llamadas[0].title, "Actualizar Velmora");
    // A download prefix that is no web page is refused.
    vlm::platform::settings_save("Velmora", "Velmora Actualizaciones", "Descargas", "file:///tmp/instala");
    f_Actualizar mala("8.1.250");
    mala.Descargar();
    // Still the single page opened by the first offer, so the file: prefix did not reach the
    // shell.
    EXPECT_EQ(shell.abiertos.size(), 1u);
    s.A_Spla_Unload();
}

TEST_F(Red, RespuestaIgualOVaciaNoOfreceNada) {
    for (const char* r : {"8.0.600", ""}) {
        // The second pass would otherwise find the check of the first already finished, and the
        // wait would end at once.
        comprobacion_actualizacion().reinicia();
        // Starts as connected, so that the 0 expected after the empty answer is a visible change.
        Conectado() = -1;
        Servidor srv(Rutas{{"/version26.php", r}});
        servidor(srv.base());
        c_Splash s;
        bool term = false;
        s.A_Splash(term, "8.0.600");
        ASSERT_TRUE(vlm::test::espera([] { return comprobacion_actualizacion().terminada(); }));
        EXPECT_FALSE(s.Ventana()->LabActualiza->isVisible()) << r;
        // Only the empty answer counts as not connected: "8.0.600" keeps the state at -1 with the
        // notice hidden, "" sets it to 0 and shows the notice.
        EXPECT_EQ(s.Ventana()->LabNoConectado->isVisible(), *r == 0) << r;
        EXPECT_EQ(Conectado(), *r ? -1 : 0) << r;
        s.A_Spla_Unload();
    }
}

TEST_F(Red, ServidorQueNoContestaNoRetrasaElInicio) {
    Servidor mudo(Rutas{}, true);
    servidor(mudo.base());
    Conectado() = -1;  // from an earlier check: a failed one leaves it
    c_Splash s;
    bool term = true;
    s.A_Splash(term, "8.0.600");
    EXPECT_FALSE(term);
    EXPECT_TRUE(comprobacion_actualizacion().en_curso());  // returned without waiting for the peer
    // The server never answers, so the check can only finish through its own time limit, which
    // must be shorter than the 10 s that espera allows.
    ASSERT_TRUE(vlm::test::espera([] { return comprobacion_actualizacion().terminada(); }))
        << "the check has no timeout";
    EXPECT_EQ(Conectado(), -1);
    EXPECT_FALSE(s.Ventana()->LabActualiza->isVisible());
    ASSERT_EQ(guion.cajas.llamadas.size(), 1u);
    // Only the beginning is compared, as rfind with position 0 tests for a prefix; the error
    // number after it is left open.
    EXPECT_EQ(guion.cajas.llamadas[0].prompt.rfind("*Actualizar 2 - Error nº ", 0), 0u);
    s.A_Spla_Unload();

    // No server set: nothing is asked at all.
    comprobacion_actualizacion().reinicia();
    // An empty address switches the check off, so Comprueba returns with no request under way.
    vlm::platform::settings_save("Velmora", "Velmora Actualizaciones", "Servidor", "");
    comprobacion_actualizacion().Comprueba("8.0.600");
    EXPECT_FALSE(comprobacion_actualizacion().en_curso());
}

TEST_F(Red, VentanaDeEnlaces) {
    // Not connected, nothing downloaded: the 32 built-in entries.
    {
        f_Enlaces w;
        w.Carga();
        EXPECT_EQ(w.windowTitle().toStdString(), "Velmora 2024 - Novedades, descargas y videos-tutoriales");
        EXPECT_EQ(w.IcoN1[32]->text().toStdString(), "Transversales  en Formato DIM A4");
        EXPECT_EQ(w.IcoN1[17]->Icono(), "1201");
        EXPECT_EQ(w.IcoN1[0]->text().toStdString(), "Cerrar");
        w.Tocado(1);  // no web address known for the built-in manuals
        EXPECT_EQ(mensajes().back(), "Disponible próximamente");
        w.Tocado(24);
        EXPECT_EQ(w.Ejemplo, "\\Ejemplos\\Bloques 01.vel");  // the caller reports a missing file
    }
    {
        f_Enlaces w;
        // "No" passed in Ejemplo asks for the window without its examples: frame 3 is hidden and
        // the window is narrower.
        w.Ejemplo = "No";
        w.Carga();
        // isVisibleTo tells whether the frame would show with its window; plain isVisible would be
        // false for any child here, because the window itself is never shown.
        EXPECT_FALSE(w.Frames[3]->isVisibleTo(&w));
        // 15 twips are one pixel at 96 dpi (1440 / 96), so the width may be off by one pixel.
        EXPECT_NEAR(Twips(&w).tw(w.width()), 7725, 15);
    }
    Servidor srv(Rutas{{"/ejemplos.php", kListaHostil}});
    servidor(srv.base());
    f_Enlaces w;
    // Has to be set before Carga, which asks the server only when connected.
    w.Conett = -1;
    w.Carga();
    ASSERT_EQ(w.Lista().n(), 20);
    EXPECT_EQ(srv.lineas.at(0), "GET /ejemplos.php HTTP/1.1");
    // The list ends at 20, so button 21 stays blank and does not keep a built-in entry.
    EXPECT_EQ(w.IcoN1[21]->text().toStdString(), "");
    guion.cajas.llamadas.clear();
    // The file: and javascript: addresses, the climbing and absolute paths and the program file.
    // Each must leave Ejemplo empty, open nothing and give one message.
    for (int n : {2, 3, 4, 5, 6, 7}) {
        w.Tocado(static_cast<std::int16_t>(n));
        EXPECT_EQ(w.Ejemplo, "") << n;
    }
    EXPECT_TRUE(shell.abiertos.empty());
    ASSERT_EQ(guion.cajas.llamadas.size(), 6u);
    for (const auto& l : guion.cajas.llamadas) EXPECT_EQ(l.prompt.rfind("Enlace no permitido: ", 0), 0u) << l.prompt;
    w.Tocado(1);
    w.Tocado(9);
    ASSERT_EQ(shell.abiertos.size(), 2u);
    EXPECT_EQ(shell.abiertos[0], "https://www.example.org/manual");
    // The program folder is resolved first, because the temporary folder may lie behind a symbolic
    // link and the window passes on the resolved path.
    EXPECT_EQ(shell.abiertos[1], (fs::weakly_canonical(prog.path()) / "Recursos" / "guía.pdf").string());
    guion.cajas.llamadas.clear();
    w.Tocado(10);
    // A button beyond the end of the list answers like an entry whose target is "-".
    w.Tocado(25);
    ASSERT_EQ(guion.cajas.llamadas.size(), 2u);
    EXPECT_EQ(guion.cajas.llamadas[1].prompt, "Disponible próximamente");
    w.Tocado(8);
    // The example comes back as written in the list, relative and with backslashes, and not as a
    // full path.
    EXPECT_EQ(w.Ejemplo, "\\Ejemplos\\Parcela.vel");

    // The download is kept for the run: a later window, not connected, uses it.
    f_Enlaces luego;
    // Conett is left alone here, so the 20 entries can only come from the list kept by the earlier
    // window.
    luego.Carga();
    EXPECT_EQ(luego.Lista().n(), 20);
}

TEST_F(Red, VentanaDeRecursos) {
    // An older cache is not read while not connected.
    std::ofstream(fs::path(Ruta_Cache_Recursos())) << "0|vel|1999|Viejo|Ejemplos/Parcela.vel\r\n";
    {
        f_Novedades w;
        w.Carga();
        EXPECT_EQ(w.windowTitle().toStdString(), "Velmora 2026 - Recursos y Tutoriales");
        // The one row comes from the recursos.txt that SetUp wrote, and not from the cache file,
        // whose row is called "Viejo".
        ASSERT_EQ(w.Listas[0]->topLevelItemCount(), 1);
        EXPECT_EQ(w.Listas[0]->topLevelItem(0)->text(3).toStdString(), "Parcela local");
        EXPECT_EQ(w.Listas[3]->topLevelItem(0)->text(3).toStdString(), "Infografía");  // system code page
        EXPECT_EQ(w.Labinfo->text().left(25).toStdString(), "Bienvenido a Velmora 2026");
        // Each sentence of the welcome stands apart from the next.
        const QString bienvenida = w.Labinfo->text();
        EXPECT_TRUE(bienvenida.contains(QStringLiteral("Velmora 2026 Software Profesional"))) << bienvenida.toStdString();
        EXPECT_TRUE(bienvenida.contains(QStringLiteral("recursos. F12 para"))) << bienvenida.toStdString();
        EXPECT_NEAR(Twips(&w).tw(w.width()), 12500, 15);
    }
    // The query is part of the key, because the server looks up everything between the method and
    // the protocol.
    Servidor srv(Rutas{{"/txt_api.php?archivo=recursos.txt", kRecursosHostiles}});
    servidor(srv.base());
    f_Novedades w;
    w.Conett = -1;
    w.Carga();
    EXPECT_EQ(srv.lineas.at(0), "GET /txt_api.php?archivo=recursos.txt HTTP/1.1");
    // The cache goes to the per-user cache, with CRLF; the program folder is
    // left alone.
    EXPECT_EQ(Ruta_Cache_Recursos(), (cache.path() / "Velmora" / "recursosINT.txt").string());
    const std::string c = lee(Ruta_Cache_Recursos());
    // The server sent bare LF, so the CRLF found here was put in when the cache was written.
    EXPECT_EQ(c.rfind("# lista descargada\r\n0|vel|2024|Parcela|Ejemplos/Parcela.vel\r\n", 0), 0u) << c;
    EXPECT_FALSE(fs::exists(prog.path() / "recursosINT.txt"));
    // The three rows of group 0 are all listed, including the two that cannot be opened: a target
    // is checked when its row is opened, not when the list is loaded.
    ASSERT_EQ(w.Listas[0]->topLevelItemCount(), 3);
    EXPECT_EQ(w.Listas[0]->topLevelItem(0)->text(0).toStdString(), "01");
    // The line of group 8 takes the place of the welcome text.
    EXPECT_EQ(w.Labinfo->text().toStdString(), "Descargado hoy\r\n");

    auto fila = [&](int tab, int n) { return w.Listas[tab]->topLevelItem(n); };
    guion.cajas.llamadas.clear();
    w.Abre_Fila(0, fila(0, 1));  // ..\ out of the program folder
    w.Abre_Fila(2, fila(2, 0));  // file:
    w.Abre_Fila(2, fila(2, 1));  // javascript:
    w.Abre_Fila(2, fila(2, 2));  // a program
    EXPECT_TRUE(shell.abiertos.empty());
    ASSERT_EQ(guion.cajas.llamadas.size(), 4u);
    for (const auto& l : guion.cajas.llamadas) EXPECT_EQ(l.prompt.rfind("Enlace no permitido: ", 0), 0u) << l.prompt;
    // This path stays inside the program folder and names an example, so it passes the link check
    // and fails only because the file is absent, with a different message.
    w.Abre_Fila(0, fila(0, 2));
    EXPECT_EQ(guion.cajas.llamadas.back().prompt.rfind("Archivo no encontrado: ", 0), 0u);
    EXPECT_EQ(w.Ejemplo, "");
    w.Abre_Fila(1, fila(1, 0));
    w.Abre_Fila(6, fila(6, 0));
    ASSERT_EQ(shell.abiertos.size(), 2u) << guion.cajas.llamadas.back().prompt;
    EXPECT_EQ(shell.abiertos[0], "https://v.test/a");
    // An example is handed back as the user's own copy, never the shipped
    // file a save would write over.
    fs::permissions(prog.path() / "Ejemplos" / "Parcela.vel", fs::perms::owner_read, fs::perm_options::replace);
    // The shipped file has just been made read-only, so the write further down also shows that the
    // copy did not take over its permissions.
    w.Abre_Fila(0, fila(0, 0));
    const fs::path copia = fs::path(vlm::Carpeta_Datos_Usuario()) / "Ejemplos" / "Parcela.vel";
    EXPECT_EQ(w.Ejemplo, copia.string());
    EXPECT_EQ(lee(copia), "Velmora ");
    std::ofstream(copia, std::ios::trunc) << "Velmora cambiado";  // the user's copy is writable
    EXPECT_EQ(lee(copia), "Velmora cambiado");
    // The change went to the user's copy alone; the shipped example still has its first content.
    EXPECT_EQ(lee(prog.path() / "Ejemplos" / "Parcela.vel"), "Velmora ");
    // Chosen again: the user's copy with their change.
    w.Ejemplo.clear();
    w.Abre_Fila(0, fila(0, 0));
    EXPECT_EQ(w.Ejemplo, copia.string());
    // An existing copy is handed back as it is. Copying again from the program folder would
    // destroy the user's work.
    EXPECT_EQ(lee(copia), "Velmora cambiado");
}

TEST_F(Red, RecursosTeclasYAjustes) {
    struct {
        int tecla;
        const char* ejemplo;
    } casos[] = {{Qt::Key_F12, "F12"}, {Qt::Key_Escape, ""}};
    for (const auto& k : casos) {
        // Must be set up before Show, which does not return until the window closes; the timer
        // fires inside that window's event loop. Capturing k by reference works because the key is
        // sent before this pass of the loop ends.
        vlm::test::responde_modal([&](QWidget* m) {
            QKeyEvent e(QEvent::KeyPress, k.tecla, Qt::NoModifier);
            QApplication::sendEvent(m, &e);
        });
        // A value that neither key returns, so both results must have been written by Show: "F12"
        // for F12 and an empty text for Escape.
        std::string ejemplo = "previo";
        std::int16_t conett = 0;
        c_Enlaces().Show(ejemplo, conett);
        EXPECT_EQ(ejemplo, k.ejemplo);
    }
    // Closing saved the place and the column widths.
    EXPECT_TRUE(vlm::platform::settings_get("Velmora", "ResourcesWindow", "Left").has_value());
    // Stored before Carga, which reads it. The number in the key is the tab, and the width applies
    // to column 3, the one with the titles.
    vlm::platform::settings_save("Velmora", "ResourcesWindow", "ColWidth_2", "7000");
    f_Novedades w;
    w.Carga();
    const Twips t(&w);
    EXPECT_NEAR(t.tw(w.Listas[2]->columnWidth(3)), 7000, 15);
    // Choosing a tab shows its frame and hides the start page.
    w.Pestaña(2);
    EXPECT_TRUE(w.Marcos[2]->isVisibleTo(&w));
    EXPECT_FALSE(w.FraIni->isVisibleTo(&w));

    // No resources file at all.
    fs::remove(prog.path() / "recursos.txt");
    guion.cajas.llamadas.clear();
    f_Novedades sin;
    // With neither a server nor a shipped list, loading reports one message and returns.
    sin.Carga();
    ASSERT_EQ(guion.cajas.llamadas.size(), 1u);
    EXPECT_EQ(guion.cajas.llamadas[0].prompt, "No se encontró recursos.txt");
}

TEST_F(Red, CacheQueNoSePuedeEscribir) {
    // The cache folder's place is taken by a file: nothing can be written.
    std::ofstream(cache.path() / "ocupado") << "x";
    // The cache path now runs through a regular file, so no folder can be created below it. This
    // fails whatever the user's permissions, and TearDown restores the variable.
    setenv("XDG_CACHE_HOME", (cache.path() / "ocupado").c_str(), 1);
    Servidor srv(Rutas{{"/txt_api.php?archivo=recursos.txt", kRecursosHostiles}});
    servidor(srv.base());
    f_Novedades w;
    w.Conett = -1;
    w.Carga();
    ASSERT_EQ(guion.cajas.llamadas.size(), 1u);
    // Only the beginning is fixed; what follows the line break is left open.
    EXPECT_EQ(guion.cajas.llamadas[0].prompt.rfind("Error al guardar el archivo:\r\n", 0), 0u);
    EXPECT_EQ(guion.cajas.llamadas[0].title, "Error de escritura");
    // The shipped list is read instead.
    ASSERT_EQ(w.Listas[0]->topLevelItemCount(), 1);
    // The downloaded list has three rows in this tab, so a single "Parcela local" shows that the
    // shipped file was read.
    EXPECT_EQ(w.Listas[0]->topLevelItem(0)->text(3).toStdString(), "Parcela local");
}

// The resources window on the program folder as it ships: its list is there,
// it names every example work file that ships, and each of its rows opens
// one (as the user's copy).
TEST(Recursos_Enviados, ListaLosEjemplosQueSeEnvianYSoloEsos) {
    // A plain TEST has no fixture, so the profile, the dialog service and the shell are set up
    // here, in the same order as in Red.
    vlm::test::FreshProfile perfil;
    vlm::Servicio_Guionado guion;
    vlm::Servicio_Guionado::Instala instala{guion};
    vlm::platform::ShellGrabador shell;
    vlm::platform::ShellGrabador::Instala instala_shell{shell};
    const fs::path programa = VLM_RECURSOS;
    vlm::set_carpeta_programa(programa.string());
    // Not connected, so the window reads the list in the program folder and asks no server.
    Conectado() = 0;
    std::set<std::string> enviados;
    for (const auto& e : fs::recursive_directory_iterator(programa / "Ejemplos"))
        if (e.is_regular_file() && e.path().extension() == ".vel") enviados.insert(e.path().filename().string());
    // Without this, an empty folder and an empty list would compare as equal and the test would
    // pass with nothing checked.
    ASSERT_FALSE(enviados.empty());
    f_Novedades w;
    w.Carga();
    // The text after << is evaluated only when the check fails, so at(0) is not reached on an
    // empty list.
    EXPECT_TRUE(guion.cajas.llamadas.empty()) << guion.cajas.llamadas.at(0).prompt;
    std::set<std::string> listados;
    int filas = 0;
    for (QTreeWidget* l : w.Listas) filas += l->topLevelItemCount();
    // The sum over all the lists equals the first one only if the others are empty.
    EXPECT_EQ(filas, w.Listas[0]->topLevelItemCount());  // examples only: nothing else ships
    for (int i = 0; i < w.Listas[0]->topLevelItemCount(); ++i) {
        QTreeWidgetItem* fila = w.Listas[0]->topLevelItem(i);
        SCOPED_TRACE(fila->text(3).toStdString());
        EXPECT_EQ(fila->text(2).toStdString(), "vel");
        // Cleared for each row, so a row that opens nothing cannot pass with the path left by the
        // one before it.
        w.Ejemplo.clear();
        w.Abre_Fila(0, fila);
        ASSERT_FALSE(w.Ejemplo.empty()) << (guion.cajas.llamadas.empty() ? "" : guion.cajas.llamadas.back().prompt);
        EXPECT_TRUE(fs::is_regular_file(w.Ejemplo));
        // The content must begin with the eight characters "Velmora ", so an empty or damaged copy
        // fails here.
        EXPECT_EQ(lee(w.Ejemplo).rfind("Velmora ", 0), 0u);
        listados.insert(fs::path(w.Ejemplo).filename().string());
    }
    // Compared by file name, since the opened paths are the user's copies in another folder.
    // Equality works both ways: a shipped example missing from the list fails, and so does a
    // listed one that does not ship.
    EXPECT_EQ(listados, enviados);
    EXPECT_TRUE(shell.abiertos.empty());
    EXPECT_TRUE(guion.cajas.llamadas.empty());
    // Put back by hand, as there is no TearDown; later tests in the same process would otherwise
    // keep this folder.
    vlm::set_carpeta_programa("");
}
