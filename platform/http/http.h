#pragma once
// A single HTTP GET of a text address, waited for on the calling thread (the
// program's one thread). The interface holds no Qt type; the default client
// runs over QNetworkAccessManager and needs a QCoreApplication.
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
};

// The process-wide client: the one set with set_http, else the Qt client.
Http& http();
// Installs `h` (not owned; nullptr goes back to the Qt client) and returns
// the previous one set, or nullptr.
Http* set_http(Http* h);

}  // namespace vlm::platform
