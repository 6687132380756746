/*
 * Fetches the text of an http or https address over Qt, either by running a local event loop until
 * the reply ends or by handing the result to a callback later. Both ways build the request through
 * the same check, keep the body only if the reply ended without error, and abort it when a timer
 * runs out. The client is reached through a process-wide pointer that can be swapped.
 */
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

// The request for an encoded http(s) address, or nothing.
std::optional<QNetworkRequest> peticion(const std::string& url, int timeout_ms) {
    // The address comes encoded; TolerantMode would re-encode a stray "%".
    QUrl u = QUrl::fromEncoded(QByteArray::fromStdString(url), QUrl::StrictMode);
    if (!u.isValid() || (u.scheme() != "http" && u.scheme() != "https")) return std::nullopt;
    QNetworkRequest req(u);
    req.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    // Zero would switch Qt's transfer timeout off, so zero and negative values become 30 seconds.
    req.setTransferTimeout(timeout_ms > 0 ? timeout_ms : 30000);
    return req;
}

class HttpQt : public Http {
public:
    void get_texto_async(const std::string& url, int timeout_ms, Fin fin) override {
        auto req = QCoreApplication::instance() ? peticion(url, timeout_ms) : std::nullopt;
        if (!req) {
            // Still later, never inside the call, as callers expect.
            if (QCoreApplication::instance())
                QTimer::singleShot(0, QCoreApplication::instance(), [fin] {
                    if (fin) fin(std::nullopt);
                });
            return;
        }
        auto* nam = new QNetworkAccessManager;
        QNetworkReply* r = nam->get(*req);
        // The transfer timeout counts idle time; a peer that trickles bytes is
        // cut by this hard bound as well.
        auto* guard = new QTimer(r);
        guard->setSingleShot(true);
        // Aborting makes the reply finish with an error, so a timeout ends in the handler below
        // and gives nothing.
        QObject::connect(guard, &QTimer::timeout, r, &QNetworkReply::abort);
        guard->start(timeout_ms > 0 ? timeout_ms : 30000);
        QObject::connect(r, &QNetworkReply::finished, r, [r, nam, fin] {
            std::optional<std::string> out;
            if (r->error() == QNetworkReply::NoError) out = r->readAll().toStdString();
            // The reply is still emitting its signal, so its deletion waits for the event loop;
            // the manager has no parent and is freed here.
            r->deleteLater();
            nam->deleteLater();
            if (fin) fin(std::move(out));
        });
    }

    std::optional<std::string> get_texto(const std::string& url, int timeout_ms) override {
        if (!QCoreApplication::instance()) return std::nullopt;
        auto req = peticion(url, timeout_ms);
        if (!req) return std::nullopt;
        QNetworkAccessManager nam;
        QNetworkReply* r = nam.get(*req);
        QEventLoop loop;
        QObject::connect(r, &QNetworkReply::finished, &loop, &QEventLoop::quit);
        QTimer guard;
        guard.setSingleShot(true);
        QObject::connect(&guard, &QTimer::timeout, r, &QNetworkReply::abort);
        guard.start(timeout_ms > 0 ? timeout_ms : 30000);
        // A reply already finished would never quit the loop. Sockets and timers run during the
        // wait, but clicks and keys are held back.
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

// Passing the returned pointer back later restores the earlier client.
Http* set_http(Http* h) { return actual.exchange(h); }

}  // namespace vlm::platform
