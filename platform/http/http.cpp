#include "platform/http/http.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrl>
#include <atomic>

namespace vlm::platform {
namespace {

class HttpQt : public Http {
public:
    std::optional<std::string> get_texto(const std::string& url, int timeout_ms) override {
        if (!QCoreApplication::instance()) return std::nullopt;
        // The address comes encoded; TolerantMode would re-encode a stray "%".
        QUrl u = QUrl::fromEncoded(QByteArray::fromStdString(url), QUrl::StrictMode);
        if (!u.isValid() || (u.scheme() != "http" && u.scheme() != "https")) return std::nullopt;
        QNetworkAccessManager nam;
        QNetworkRequest req(u);
        req.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
        req.setTransferTimeout(timeout_ms > 0 ? timeout_ms : 30000);
        QNetworkReply* r = nam.get(req);
        QEventLoop loop;
        QObject::connect(r, &QNetworkReply::finished, &loop, &QEventLoop::quit);
        QTimer guard;
        guard.setSingleShot(true);
        QObject::connect(&guard, &QTimer::timeout, r, &QNetworkReply::abort);
        guard.start(timeout_ms > 0 ? timeout_ms : 30000);
        if (!r->isFinished()) loop.exec(QEventLoop::ExcludeUserInputEvents);
        std::optional<std::string> out;
        if (r->error() == QNetworkReply::NoError) out = r->readAll().toStdString();
        r->deleteLater();
        return out;
    }
};

std::atomic<Http*> actual{nullptr};

}  // namespace

Http& http() {
    if (Http* h = actual.load()) return *h;
    static HttpQt qt;
    return qt;
}

Http* set_http(Http* h) { return actual.exchange(h); }

}  // namespace vlm::platform
