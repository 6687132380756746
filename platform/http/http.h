#pragma once
// A single HTTP GET of a text address, waited for on the calling thread (the
// program's one thread). The interface holds no Qt type; the default client
// runs over QNetworkAccessManager and needs a QCoreApplication.
#include <functional>
#include <optional>
#include <string>

namespace vlm::platform {

class Http {
public:
    virtual ~Http() = default;
    // Requests `url` (already percent-encoded) and waits at most timeout_ms.
    // The reply body as text, or nothing when the request failed (no network,
    // an HTTP error status, a timeout, no application object).
    virtual std::optional<std::string> get_texto(const std::string& url, int timeout_ms) = 0;
    // The same request without waiting: `fin` runs later on the calling
    // thread's event loop with the reply or nothing (never inside this call
    // for the Qt client). The default runs get_texto and then `fin`, which is
    // what a scripted client in a test wants.
    using Fin = std::function<void(std::optional<std::string>)>;
    virtual void get_texto_async(const std::string& url, int timeout_ms, Fin fin) {
        auto r = get_texto(url, timeout_ms);
        if (fin) fin(std::move(r));
    }
};

// The process-wide client: the one set with set_http, else the Qt client.
Http& http();
// Installs `h` (not owned; nullptr goes back to the Qt client) and returns
// the previous one set, or nullptr.
Http* set_http(Http* h);

}  // namespace vlm::platform
