#include "platform/window/marco_gestor.h"

#include <QGuiApplication>
#include <QWidget>

// Asked through X11 where both the program and the toolkit were built with it.
#if defined(VLM_CON_XCB) && QT_CONFIG(xcb)
#define VLM_PIDE_A_X11 1
#else
#define VLM_PIDE_A_X11 0
#endif

#if VLM_PIDE_A_X11
#include <QAbstractNativeEventFilter>
#include <QSet>
#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <thread>
#endif

namespace vlm::platform {

#if VLM_PIDE_A_X11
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
// Asked for the frame of a window not on the screen, a manager may answer
// as though it had framed it there (openbox sends a ConfigureNotify of a
// frame at the screen's corner; on a desktop scaled by 1.5 it moves and
// resizes the window itself there, which the server reports): the toolkit
// would take it for the window's place and size. Any such report, sent or
// the server's, until the window is mapped, is dropped; the toolkit puts the
// window where the program placed it as it maps it.
class Sin_Falsos_Marcos : public QAbstractNativeEventFilter {
public:
    static Sin_Falsos_Marcos& uno() {
        static Sin_Falsos_Marcos* f = [] {
            auto* n = new Sin_Falsos_Marcos;
            qApp->installNativeEventFilter(n);
            return n;
        }();
        return *f;
    }
    QSet<xcb_window_t> preguntadas;
    bool nativeEventFilter(const QByteArray& tipo, void* mensaje, qintptr*) override {
        if (preguntadas.isEmpty() || tipo != "xcb_generic_event_t") return false;
        const auto* e = static_cast<const xcb_generic_event_t*>(mensaje);
        switch (e->response_type & 0x7f) {
            case XCB_CONFIGURE_NOTIFY: {
                const auto* c = reinterpret_cast<const xcb_configure_notify_event_t*>(e);
                return preguntadas.contains(c->window);
            }
            case XCB_MAP_NOTIFY:
                preguntadas.remove(reinterpret_cast<const xcb_map_notify_event_t*>(e)->window);
                return false;
            case XCB_DESTROY_NOTIFY:
                preguntadas.remove(reinterpret_cast<const xcb_destroy_notify_event_t*>(e)->window);
                return false;
            default:
                return false;
        }
    }
};
}  // namespace
#endif

std::optional<QMargins> Marco_Antes_De_Mostrar(QWidget& w, int espera_ms) {
    // A window asked to have no frame gets none from any manager.
    if (w.isWindow() && w.windowFlags().testFlag(Qt::FramelessWindowHint)) return QMargins();
#if VLM_PIDE_A_X11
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
    // A manager that ended leaves what it offered on the root window: one
    // is running while the window it names as its own still names itself.
    const xcb_atom_t control = atomo(c, "_NET_SUPPORTING_WM_CHECK");
    auto ventana_de = [&](xcb_window_t v) {
        xcb_window_t r = XCB_WINDOW_NONE;
        if (auto* p = xcb_get_property_reply(c, xcb_get_property(c, 0, v, control, XCB_ATOM_WINDOW, 0, 1), nullptr)) {
            if (xcb_get_property_value_length(p) == 4) r = *static_cast<const xcb_window_t*>(xcb_get_property_value(p));
            std::free(p);
        }
        return r;
    };
    const xcb_window_t gestor = ventana_de(raiz);
    if (gestor == XCB_WINDOW_NONE || ventana_de(gestor) != gestor) return std::nullopt;
    // Not on the screen: mapped, it is framed for real.
    if (auto* a = xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, id), nullptr)) {
        const bool en_pantalla = a->map_state != XCB_MAP_STATE_UNMAPPED;
        std::free(a);
        if (en_pantalla) return std::nullopt;
    }
    Sin_Falsos_Marcos::uno().preguntadas.insert(id);
    xcb_delete_property(c, id, nombre);
    xcb_client_message_event_t m{};
    m.response_type = XCB_CLIENT_MESSAGE;
    m.format = 32;
    m.window = id;
    m.type = pide;
    xcb_send_event(c, 0, raiz, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&m));
    xcb_flush(c);
    // The manager answers in the server's pixels; the window is placed in
    // the toolkit's, which a scaled desktop (1.5) makes larger: each side
    // rounded as the toolkit rounds the frame it later reads.
    const qreal k = w.devicePixelRatioF() > 0 ? w.devicePixelRatioF() : 1;
    const auto propios = [k](const QMargins& m) {
        return QMargins(qRound(m.left() / k), qRound(m.top() / k), qRound(m.right() / k), qRound(m.bottom() / k));
    };
    const auto fin = std::chrono::steady_clock::now() + std::chrono::milliseconds(espera_ms);
    for (;;) {
        if (auto e = extensiones(c, id, nombre)) return propios(*e);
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
