// The central error report: window, mail link and the posted summary, the
// endpoint a server on 127.0.0.1 run by the test.
#include <gtest/gtest.h>

#include <QTcpServer>
#include <QTcpSocket>
#include <QUrl>
#include <QUrlQuery>

#include "app/core/servicios/servicios.h"
#include "app/core/util/enlace.h"
#include "app/core/util/error_informe.h"
#include "common/errores.h"
#include "common/registro.h"
#include "platform/errorwin/ventana_error_guion.h"
#include "platform/shell/shell_grabador.h"
#include "vlm_test/support.h"

namespace {

// Keeps the request line of every GET and answers "ok".
class ServidorLocal {
public:
    ServidorLocal() {
        // Port 0 lets the system choose a free port, which base() reads back. The server lives in
        // the test's thread, so it answers just while that thread processes events.
        server_.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&server_, &QTcpServer::newConnection, [this] {
            while (QTcpSocket* s = server_.nextPendingConnection()) {
                // A request may arrive in several reads. The lambda's copy of the pointer keeps
                // the buffer alive between them, one buffer per connection.
                auto buf = std::make_shared<QByteArray>();
                QObject::connect(s, &QTcpSocket::readyRead, s, [this, s, buf] {
                    *buf += s->readAll();
                    // The blank line ends the request headers; until it has come, the request line
                    // may be incomplete.
                    if (!buf->contains("\r\n\r\n")) return;
                    // Drops "GET " (4 characters) and stops before the protocol: "GET
                    // /informes/a?b=1 HTTP/1.1" is kept as "/informes/a?b=1", still
                    // percent-encoded.
                    rutas.push_back(buf->mid(4, buf->indexOf(" HTTP/1.1") - 4).toStdString());
                    s->write("HTTP/1.1 200 OK\r\nContent-Length: 2\r\nConnection: close\r\n\r\nok");
                    s->disconnectFromHost();
                });
            }
        });
    }
    // The final slash matters because the script name follows it directly, as in
    // /informes/error2024.php.
    std::string base() const { return "http://127.0.0.1:" + std::to_string(server_.serverPort()) + "/informes/"; }
    std::vector<std::string> rutas;

private:
    QTcpServer server_;
};

// Declaration order matters here: each Instala refers to the double declared just above it, and
// members are destroyed in reverse, so the Instala goes before its double.
struct Entorno {
    vlm::test::FreshProfile perfil;
    vlm::platform::VentanaErrorGuionada ventana;
    vlm::platform::VentanaErrorGuionada::Instala iv{ventana};
    vlm::platform::ShellGrabador shell;
    vlm::platform::ShellGrabador::Instala is{shell};
    Entorno() {
        vlm::Error_Informe_Reinicia();
        // Estado_Programa is shared by the whole process; a function left there by one test would
        // feed its values into the reports of the next.
        vlm::servicio_ventana().Estado_Programa = nullptr;
    }
    ~Entorno() {
        vlm::Error_Informe_Reinicia();
        vlm::servicio_ventana().Estado_Programa = nullptr;
    }
};

// The query stays encoded until QUrlQuery has split it into pairs. Decoding first would turn the
// %26 inside a value into a separator and cut that value in two.
QUrlQuery consulta(const std::string& ruta) {
    QUrl u = QUrl::fromEncoded(QByteArray::fromStdString(ruta));
    return QUrlQuery(u.query(QUrl::FullyEncoded));
}
// Decodes a single value, after the split, so "&" and "#" come back as plain text.
std::string valor(const QUrlQuery& q, const char* clave) {
    return q.queryItemValue(clave, QUrl::FullyDecoded).toStdString();
}

TEST(ErrorInforme, VentanaConLugarMensajeYOrden) {
    Entorno e;
    // The order in progress is read from this setting and comes back below as v.orden.
    R_Grabar_un_dato_en_Win("Velmora", "Errores", "Cierra", std::string_view("Curvado"));
    Error_Informe("Crea Texto  - Error nº 6: ", "Velmora", "", false, false, false);
    Error_Informe("M - Error nº 1: x", "Velmora", "Vlm4_Geo", false, false, false);
    ASSERT_EQ(e.ventana.llamadas.size(), 2u);
    const auto& v = e.ventana.llamadas[0];
    EXPECT_EQ(v.lugar, "Velmora");
    EXPECT_EQ(v.donde, "Crea Texto  - Error nº 6: ");  // an empty description still ends ": "
    EXPECT_EQ(v.orden, "Curvado");
    EXPECT_EQ(v.version, vlm::Version_Programa());
    EXPECT_EQ(v.version, " v1.2.600");
    // The sentence has 23 characters and the line break 2, hence 25.
    EXPECT_EQ(v.disculpa.substr(0, 25), "Disculpa las molestias.\r\n");
    EXPECT_NE(v.ventajas.find("Te dararemos"), std::string::npos);
    EXPECT_EQ(e.ventana.llamadas[1].lugar, "Vlm4_Geo");  // the alternative source wins
    EXPECT_TRUE(e.shell.abiertos.empty());  // "Cancelar": no mail
}

TEST(ErrorInforme, EnviarAbreElCorreoCodificado) {
    Entorno e;
    R_Grabar_un_dato_en_Win("Velmora", "Proceso", "Correo Soporte", std::string_view("soporte@ejemplo.org"));
    R_Grabar_un_dato_en_Win("Velmora", "Errores", "Cierra", std::string_view("Orden & más"));
    // The scripted answer to the window: true sends the mail, whereas the test above scripts no
    // answer and no link is opened.
    e.ventana.respuestas = {true};
    Error_Informe("Guarda - Error nº 5: línea\r\notra #1", "Velmora", "", false, false, false);
    ASSERT_EQ(e.shell.abiertos.size(), 1u);
    const std::string& l = e.shell.abiertos[0];
    // rfind with position 0 can match just at the start, so this is a "begins with" check.
    EXPECT_EQ(l.rfind("mailto:soporte@ejemplo.org?subject=", 0), 0u) << l;
    // One link; the line break of the message shows as %0D%0A, "&" and "#"
    // stay inside their value.
    EXPECT_EQ(l.find('#'), std::string::npos);
    EXPECT_EQ(l.find(' '), std::string::npos);
    // "í" is the UTF-8 pair C3 AD. Spaces must be %20, because a "+" in a mailto link is a literal
    // plus sign.
    EXPECT_NE(l.find("l%C3%ADnea%0D%0Aotra%20%231"), std::string::npos);
    QUrl u = QUrl::fromEncoded(QByteArray::fromStdString(l));
    QUrlQuery q(u.query(QUrl::FullyEncoded));
    // One of the two spaces before "v1.2.600" is the leading space of Version_Programa() itself.
    EXPECT_EQ(valor(q, "subject"), "Informe de error de Velmora 2026  v1.2.600");
    std::string cuerpo = valor(q, "body");
    EXPECT_EQ(cuerpo.rfind("Hola Equipo,\r\nLes adjunto", 0), 0u);
    EXPECT_NE(cuerpo.find("\r\n\r\nVelmora: Orden & más\r\nGuarda - Error nº 5: línea\r\notra #1\r\n\r\nY esta"),
              std::string::npos);
    // The signature is 22 bytes long, so this also shows that nothing follows it in the body.
    EXPECT_EQ(cuerpo.substr(cuerpo.size() - 22), "Colaborador de Velmora");
    // Just subject and body: the "&" of "Orden & más" did not open a third parameter.
    EXPECT_EQ(q.queryItems().size(), 2);
}

TEST(ErrorInforme, SoloPublicaConConectaExactamenteUno) {
    ServidorLocal srv;
    Entorno e;
    R_Grabar_un_dato_en_Win("Velmora", "Proceso", "Direccion Informe", std::string_view(srv.base()));
    // Near misses: a trimmed or numeric comparison would accept "1 " or "01", but the setting has
    // to be the exact text "1".
    for (const char* v : {"1 ", "01", "", "si"}) {
        R_Grabar_un_dato_en_Win("Velmora", "Proceso", "conecta", std::string_view(v));
        Error_Informe("A - Error nº 1: x", "Velmora", "", false, false, false);
        EXPECT_FALSE(vlm::Conexion_Permitida()) << v;
    }
    // None of the four reports above reached the server, though its address was already set.
    EXPECT_TRUE(srv.rutas.empty());
    R_Grabar_un_dato_en_Win("Velmora", "Proceso", "conecta", std::string_view("1"));
    Error_Informe("A - Error nº 1: x", "Velmora", "", false, false, false);
    EXPECT_TRUE(vlm::Conexion_Permitida());
    // Set until the end, even when the setting changes.
    R_Grabar_un_dato_en_Win("Velmora", "Proceso", "conecta", std::string_view("0"));
    Error_Informe("B - Error nº 2: y", "Velmora", "", false, false, false);
    ASSERT_EQ(srv.rutas.size(), 2u);
    EXPECT_EQ(srv.rutas[0].rfind("/informes/error2024.php?INICIO=", 0), 0u) << srv.rutas[0];
    EXPECT_EQ(valor(consulta(srv.rutas[1]), "ERROR"), "B - Error nº 2: y");
}

TEST(ErrorInforme, ConsultaCodificadaConLosValoresDelPrograma) {
    ServidorLocal srv;
    Entorno e;
    R_Grabar_un_dato_en_Win("Velmora", "Proceso", "Direccion Informe", std::string_view(srv.base()));
    R_Grabar_un_dato_en_Win("Velmora", "Proceso", "conecta", std::string_view("1"));
    // This value and the title and name below carry "&", "#" and spaces, the characters that would
    // break a query joined without encoding.
    R_Grabar_un_dato_en_Win("Velmora", "Errores", "Cierra", std::string_view("Perfil & Sección"));
    R_Grabar_un_dato_en_Win("Velmora", "Errores", "CierraPuntos", std::string_view("P=10 L=2 X=0 T=1 D=0"));
    R_Grabar_un_dato_en_Win("Velmora", "Tiempo", "Total", std::string_view("12.50"));
    R_Grabar_un_dato_en_Win("Velmora", "Tiempo", "Total T", std::string_view("300"));
    R_Grabar_un_dato_en_Win("Velmora", "Tiempo", "Ordenes", std::string_view("44"));
    R_Grabar_un_dato_en_Win("Velmora", "Tiempo", "Puntos", std::string_view("1000"));
    vlm::servicio_ventana().Estado_Programa = [] {
        vlm::EstadoPrograma s;
        // With the store dimensioned, Hora gains its " -> " part, built from a and nombre_actual.
        s.almacen_dimensionado = true;
        s.N = 3;
        s.ubound_D = 3;
        s.a = 2;
        s.nombre_actual = "Planta #2";
        // Just the file name after the last slash of this path goes into the report, not the
        // folders.
        s.titulo_ventana = "Velmora 2026 : /home/ana/obras/A&B #1.vel";
        s.etiqueta_version = "Velmora 2026";
        return s;
    };
    Error_Informe("Curvas - Error nº 9: Subscript out of range", "Velmora", "", false, false, false);
    ASSERT_EQ(srv.rutas.size(), 1u);
    const std::string& r = srv.rutas[0];
    // A raw "#" would begin a fragment, which is not sent to a server, and the rest of the query
    // would be lost.
    EXPECT_EQ(r.find('#'), std::string::npos);
    EXPECT_EQ(r.find(' '), std::string::npos);
    QUrlQuery q = consulta(r);
    // The eight keys in order, each once: nothing in a value split the query.
    std::vector<std::string> claves;
    for (const auto& it : q.queryItems()) claves.push_back(it.first.toStdString());
    EXPECT_EQ(claves, (std::vector<std::string>{"INICIO", "Hora", "ERROR", "DESCRIPCION", "PUNTOS", "ENTIDADES",
                                                "ORDEN", "VERSION"}));
    // Traced: N gives "3 -", the title gives "A&B #1.vel", then " -> " is followed by a = 2 and
    // "Planta #2".
    EXPECT_EQ(valor(q, "Hora"), "3 -A&B #1.vel -> 2 - Planta #2");
    EXPECT_EQ(valor(q, "ERROR"), "Curvas - Error nº 9: Subscript out of range");
    // The source passed to Error_Informe, then "Tiempo / Total T" with an "m" after it.
    EXPECT_EQ(valor(q, "DESCRIPCION"), "Velmora 300m");
    EXPECT_EQ(valor(q, "PUNTOS"), "P=10 L=2 X=0 T=1 D=0");
    // ENTIDADES carries the order text, while ORDEN carries the time, order and point counters.
    EXPECT_EQ(valor(q, "ENTIDADES"), "Perfil & Sección");
    EXPECT_EQ(valor(q, "ORDEN"), "12.50 Or=44 Pu=1000");
    // The label from the program state followed by Version_Programa(), whose leading space
    // separates them.
    EXPECT_EQ(valor(q, "VERSION"), "Velmora 2026 v1.2.600");
    std::string inicio = valor(q, "INICIO");
    // The moment comes from the clock, so just its shape is checked: "2026-01-02 03:04:05" has 19
    // characters, with separators at 4, 10 and 13.
    ASSERT_EQ(inicio.size(), 19u);
    EXPECT_EQ(inicio[4], '-');
    EXPECT_EQ(inicio[10], ' ');
    EXPECT_EQ(inicio[13], ':');
}

TEST(ErrorInforme, SinAlmacenYEnCierre) {
    Entorno e;
    R_Grabar_un_dato_en_Win("Velmora", "Proceso", "Direccion Informe", std::string_view("http://127.0.0.1:1/"));
    vlm::servicio_ventana().Estado_Programa = [] {
        // Apart from the title the state keeps its defaults, so the store counts as not
        // dimensioned and N shows as 0.
        vlm::EstadoPrograma s;
        s.titulo_ventana = "Velmora 2026 : C:\\obras\\x.vel";
        return s;
    };
    auto q = consulta(vlm::Direccion_Informe("m", "Velmora", "o", false, "2026-01-02 03:04:05"));
    // The path is cut at a backslash here and at a slash in the test above; both separators have
    // to work.
    EXPECT_EQ(valor(q, "Hora"), "0 -x.vel");  // no " -> " part
    EXPECT_EQ(valor(q, "INICIO"), "2026-01-02 03:04:05");
    // With no label in the state, the version stands alone and keeps its leading space.
    EXPECT_EQ(valor(q, "VERSION"), " v1.2.600");
    R_Grabar_un_dato_en_Win("Velmora", "Fichero", "seguridad 1", std::string_view("/home/ana/o"));
    // The fourth argument marks a report on closing: it selects the other script, and Hora is the
    // saved path "/home/ana/o" plus ".vel" instead of the window title.
    std::string cierre = vlm::Direccion_Informe("m", "Velmora", "o", true, "2026-01-02 03:04:05");
    EXPECT_EQ(cierre.rfind("http://127.0.0.1:1/error_cierre2024.php?", 0), 0u);
    EXPECT_EQ(valor(consulta(cierre), "Hora"), "/home/ana/o.vel");
    // No endpoint set: nothing to request (none is built in).
    R_Grabar_un_dato_en_Win("Velmora", "Proceso", "Direccion Informe", std::string_view(""));
    EXPECT_EQ(vlm::Direccion_Informe("m", "Velmora", "o", false, "x"), "");
    // A failing request (nothing listens on port 1) is ignored.
    R_Grabar_un_dato_en_Win("Velmora", "Proceso", "Direccion Informe", std::string_view("http://127.0.0.1:1/"));
    R_Grabar_un_dato_en_Win("Velmora", "Proceso", "conecta", std::string_view("1"));
    Error_Informe("m", "Velmora", "", false, true, false);
    // One window, for the message itself: the failed request did not raise a second report.
    EXPECT_EQ(e.ventana.llamadas.size(), 1u);
}

TEST(ErrorInforme, ErroresAtrapadosDeOtrosModulosLleganAlInforme) {
    Entorno e;
    // Atrapa completes the prefix with the error's number, ": " and its description. The source in
    // the VbError becomes the place shown, so the window names the module that failed.
    vlm::Atrapa("Capa_Elimina - Error nº ", [] { throw vlm::VbError(13, "Type mismatch", "Vlm4_Capas"); },
                vlm::informe_errores);
    ASSERT_EQ(e.ventana.llamadas.size(), 1u);
    EXPECT_EQ(e.ventana.llamadas[0].donde, "Capa_Elimina - Error nº 13: Type mismatch");
    EXPECT_EQ(e.ventana.llamadas[0].lugar, "Vlm4_Capas");
}

}  // namespace
