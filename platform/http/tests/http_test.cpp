// The Qt client against a server on 127.0.0.1 run inside the test.
#include <gtest/gtest.h>

#include <QTcpServer>
#include <QTcpSocket>

#include "platform/http/http.h"

namespace {

// Answers every request with `body` (or `status`) and keeps the request line.
class ServidorLocal {
public:
    explicit ServidorLocal(QByteArray status = "200 OK", QByteArray body = "hola")
        : status_(std::move(status)), body_(std::move(body)) {
        server_.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&server_, &QTcpServer::newConnection, [this] {
            while (QTcpSocket* s = server_.nextPendingConnection()) {
                QObject::connect(s, &QTcpSocket::readyRead, s, [this, s] {
                    buffer_ += s->readAll();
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
    auto r = vlm::platform::http().get_texto(srv.base() + "error2024.php?ERROR=a%26b%20c&X=%23", 5000);
    ASSERT_TRUE(r.has_value());
    EXPECT_EQ(*r, "hola");
    EXPECT_EQ(srv.linea(), "GET /error2024.php?ERROR=a%26b%20c&X=%23 HTTP/1.1");
}

TEST(Http, FallosDanNada) {
    ServidorLocal srv("500 Internal Server Error", "no");
    EXPECT_FALSE(vlm::platform::http().get_texto(srv.base() + "x", 5000).has_value());
    // Nothing listens on the port of a closed server.
    quint16 libre;
    {
        QTcpServer s;
        s.listen(QHostAddress::LocalHost, 0);
        libre = s.serverPort();
    }
    EXPECT_FALSE(vlm::platform::http().get_texto("http://127.0.0.1:" + std::to_string(libre) + "/", 5000).has_value());
    EXPECT_FALSE(vlm::platform::http().get_texto("file:///etc/passwd", 5000).has_value());
    EXPECT_FALSE(vlm::platform::http().get_texto("", 5000).has_value());
}

}  // namespace
