// The Qt client against a server on 127.0.0.1 run inside the test.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTcpServer>
#include <QTcpSocket>

#include "platform/http/http.h"

namespace {

// Answers every request with `body` (or `status`) and keeps the request line.
class ServidorLocal {
public:
    // The server lives on the test's own thread, so it answers only while the client's wait, or
    // the test itself, runs the event loop.
    explicit ServidorLocal(QByteArray status = "200 OK", QByteArray body = "hola")
        : status_(std::move(status)), body_(std::move(body)) {
        // Port 0 lets the system pick a free one, which base() reads back.
        server_.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&server_, &QTcpServer::newConnection, [this] {
            while (QTcpSocket* s = server_.nextPendingConnection()) {
                QObject::connect(s, &QTcpSocket::readyRead, s, [this, s] {
                    buffer_ += s->readAll();
                    // A request can arrive in several pieces, so nothing is sent until the blank
                    // line that ends its headers.
                    if (!buffer_.contains("\r\n\r\n")) return;
                    linea_ = buffer_.left(buffer_.indexOf("\r\n"));
                    s->write("HTTP/1.1 " + status_ + "\r\nContent-Type: text/plain\r\nContent-Length: " +
                             QByteArray::number(body_.size()) + "\r\nConnection: close\r\n\r\n" + body_);
                    s->disconnectFromHost();
                });
            }
        });
    }
    std::string base() const { return "http://127.0.0.1:" + std::to_string(server_.serverPort()) + "/"; }
    std::string linea() const { return linea_.toStdString(); }

private:
    QTcpServer server_;
    QByteArray status_, body_, buffer_, linea_;
};

TEST(Http, GetDevuelveElTextoYEnviaLaRutaCodificadaTalCual) {
    ServidorLocal srv;
    // Decoded on the way, %26 would split the parameter in two and %23 would start a fragment,
    // which is not sent to a server.
    auto r = vlm::platform::http().get_texto(srv.base() + "error2024.php?ERROR=a%26b%20c&X=%23", 5000);
    ASSERT_TRUE(r.has_value());
    EXPECT_EQ(*r, "hola");
    EXPECT_EQ(srv.linea(), "GET /error2024.php?ERROR=a%26b%20c&X=%23 HTTP/1.1");
}

TEST(Http, FallosDanNada) {
    ServidorLocal srv("500 Internal Server Error", "no");
    // The server does send the body "no", but status 500 sets an error on the reply, so the body
    // is dropped.
    EXPECT_FALSE(vlm::platform::http().get_texto(srv.base() + "x", 5000).has_value());
    // Nothing listens on the port of a closed server.
    quint16 libre;
    {
        QTcpServer s;
        s.listen(QHostAddress::LocalHost, 0);
        libre = s.serverPort();
    }
    EXPECT_FALSE(vlm::platform::http().get_texto("http://127.0.0.1:" + std::to_string(libre) + "/", 5000).has_value());
    // Neither this address nor the empty one has an http or https scheme, so no connection is
    // tried.
    EXPECT_FALSE(vlm::platform::http().get_texto("file:///etc/passwd", 5000).has_value());
    EXPECT_FALSE(vlm::platform::http().get_texto("", 5000).has_value());
}

}  // namespace

TEST(Http, SinEsperaNoBloqueaYTerminaPorTiempo) {
    // A peer that accepts the connection and never answers.
    QTcpServer mudo;
    ASSERT_TRUE(mudo.listen(QHostAddress::LocalHost, 0));
    bool terminado = false;
    // Starts with a value, so finding it empty later proves the callback wrote to it.
    std::optional<std::string> respuesta = std::string("sin tocar");
    vlm::platform::http().get_texto_async("http://127.0.0.1:" + std::to_string(mudo.serverPort()) + "/v.php", 300,
                                          [&](std::optional<std::string> r) {
                                              terminado = true;
                                              respuesta = std::move(r);
                                          });
    EXPECT_FALSE(terminado);  // not inside the call
    QElapsedTimer t;
    // The callback needs the event loop, which the test turns by hand. The 20 second bound is far
    // above the 300 ms asked for, so a request that hangs fails the test instead of blocking it.
    t.start();
    while (!terminado && t.elapsed() < 20000) QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    ASSERT_TRUE(terminado) << "the timeout never ended the request";
    EXPECT_FALSE(respuesta.has_value());

    ServidorLocal srv;
    // Cleared before the request, or the loop below would stop at once on the previous result.
    terminado = false;
    vlm::platform::http().get_texto_async(srv.base() + "version26.php", 5000, [&](std::optional<std::string> r) {
        terminado = true;
        respuesta = std::move(r);
    });
    t.restart();
    while (!terminado && t.elapsed() < 20000) QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    ASSERT_TRUE(terminado);
    EXPECT_EQ(respuesta, "hola");

    // A refused address answers later too.
    terminado = false;
    // No network reply exists for this address: the answer comes from a zero-delay timer, so it
    // still needs a turn of the loop.
    vlm::platform::http().get_texto_async("file:///etc/passwd", 5000, [&](std::optional<std::string> r) {
        terminado = true;
        respuesta = std::move(r);
    });
    EXPECT_FALSE(terminado);
    t.restart();
    while (!terminado && t.elapsed() < 20000) QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    EXPECT_TRUE(terminado);
    // It held "hola" from the request before, so empty means this callback delivered nothing.
    EXPECT_FALSE(respuesta.has_value());
}
