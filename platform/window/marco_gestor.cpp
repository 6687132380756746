#include "platform/window/marco_gestor.h"

#include <QGuiApplication>
#include <QWidget>

#if VLM_CON_XCB
#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <thread>
#endif

namespace vlm::platform {

#if VLM_CON_XCB
namespace {
xcb_atom_t atomo(xcb_connection_t* c, const char* nombre) {
    auto* r = xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, static_cast<uint16_t>(std::strlen(nombre)), nombre), nullptr);
    const xcb_atom_t a = r ? r->atom : xcb_atom_t{XCB_ATOM_NONE};
    std::free(r);
    return a;
}

// _NET_FRAME_EXTENTS of `id`, once the manager has written them.
std::optional<QMargins> extensiones(xcb_connection_t* c, xcb_window_t id, xcb_atom_t nombre) {
    auto* r = xcb_get_property_reply(c, xcb_get_property(c, 0, id, nombre, XCB_ATOM_CARDINAL, 0, 4), nullptr);
    std::optional<QMargins> m;
    if (r && xcb_get_property_value_length(r) == 16) {
        const auto* e = static_cast<const uint32_t*>(xcb_get_property_value(r));  // left, right, top, bottom
        m = QMargins(static_cast<int>(e[0]), static_cast<int>(e[2]), static_cast<int>(e[1]), static_cast<int>(e[3]));
    }
    std::free(r);
    return m;
}
}  // namespace
#endif

std::optional<QMargins> Marco_Antes_De_Mostrar(QWidget& w, int espera_ms) {
#if VLM_CON_XCB
    if (!w.isWindow() || QGuiApplication::platformName() != QLatin1String("xcb")) return std::nullopt;
    auto* x11 = qApp ? qApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t* c = x11 ? x11->connection() : nullptr;
    if (!c) return std::nullopt;
    // The native window carries the kind and decorations the manager frames
    // it by; its frame asked of the manager, which writes it on the window.
    const auto id = static_cast<xcb_window_t>(w.winId());
    const xcb_atom_t pide = atomo(c, "_NET_REQUEST_FRAME_EXTENTS"), nombre = atomo(c, "_NET_FRAME_EXTENTS");
    if (!id || pide == XCB_ATOM_NONE || nombre == XCB_ATOM_NONE) return std::nullopt;
    const xcb_window_t raiz = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    // A manager that does not offer the request would never answer.
    bool ofrece = false;
    if (auto* r = xcb_get_property_reply(
            c, xcb_get_property(c, 0, raiz, atomo(c, "_NET_SUPPORTED"), XCB_ATOM_ATOM, 0, 4096), nullptr)) {
        const auto* a = static_cast<const xcb_atom_t*>(xcb_get_property_value(r));
        for (int i = 0, n = xcb_get_property_value_length(r) / 4; i < n && !ofrece; ++i) ofrece = a[i] == pide;
        std::free(r);
    }
    if (!ofrece) return std::nullopt;
    xcb_delete_property(c, id, nombre);
    xcb_client_message_event_t m{};
    m.response_type = XCB_CLIENT_MESSAGE;
    m.format = 32;
    m.window = id;
    m.type = pide;
    xcb_send_event(c, 0, raiz, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&m));
    xcb_flush(c);
    const auto fin = std::chrono::steady_clock::now() + std::chrono::milliseconds(espera_ms);
    for (;;) {
        if (auto e = extensiones(c, id, nombre)) return e;
        if (std::chrono::steady_clock::now() > fin) return std::nullopt;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
#else
    (void)w;
    (void)espera_ms;
    return std::nullopt;
#endif
}

}  // namespace vlm::platform
