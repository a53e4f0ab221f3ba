#include "forms/windowmanager.h"

#include <QGuiApplication>
#include <QWidget>

#if QT_CONFIG(xcb)
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <xcb/xcb.h>
#endif

namespace vb {

namespace {
#if QT_CONFIG(xcb)
xcb_atom_t atom(xcb_connection_t *connection, const char *name)
{
    xcb_intern_atom_reply_t *reply =
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, std::uint16_t(std::strlen(name)), name), nullptr);
    const xcb_atom_t a = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return a;
}

// The connection to the X server, when the program runs on one.
xcb_connection_t *x11Connection()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return nullptr;
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}
#endif

// A window on show that the window manager holds minimised is mapped again.
void bringBackIfHeldMinimised(QWidget *window)
{
#if QT_CONFIG(xcb)
    xcb_connection_t *connection = x11Connection();
    if (!connection || !window->isVisible() || !window->testAttribute(Qt::WA_WState_Created))
        return;
    const xcb_window_t id = xcb_window_t(window->winId());
    const xcb_atom_t wmState = atom(connection, "WM_STATE");
    xcb_get_property_reply_t *reply =
        xcb_get_property_reply(connection, xcb_get_property(connection, 0, id, wmState, wmState, 0, 2), nullptr);
    // The first field is the state: 3 is iconic (minimised).
    const bool iconic = reply && xcb_get_property_value_length(reply) >= 4 &&
                        *static_cast<const std::uint32_t *>(xcb_get_property_value(reply)) == 3;
    std::free(reply);
    if (iconic) {
        xcb_map_window(connection, id);
        xcb_flush(connection);
    }
#else
    Q_UNUSED(window);
#endif
}
} // namespace

void bringBack(QWidget *window, bool activate)
{
    if (window->isMinimized())
        window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    else
        bringBackIfHeldMinimised(window);
    if (!window->isVisible())
        return;
    window->raise();
    if (activate && !window->windowFlags().testFlag(Qt::WindowDoesNotAcceptFocus))
        window->activateWindow();
}

void keepOutOfTaskbar(QWidget *window)
{
#if QT_CONFIG(xcb)
    xcb_connection_t *connection = x11Connection();
    if (!connection)
        return;
    // The toolkit keeps state atoms it finds on a window that is not mapped yet. A window shown
    // again may still have them: each is added once.
    const xcb_window_t id = xcb_window_t(window->winId());
    const xcb_atom_t state = atom(connection, "_NET_WM_STATE");
    xcb_atom_t missing[2];
    int count = 0;
    xcb_get_property_reply_t *reply =
        xcb_get_property_reply(connection, xcb_get_property(connection, 0, id, state, XCB_ATOM_ATOM, 0, 64), nullptr);
    const auto *held = reply ? static_cast<const xcb_atom_t *>(xcb_get_property_value(reply)) : nullptr;
    const int heldCount = held ? xcb_get_property_value_length(reply) / int(sizeof(xcb_atom_t)) : 0;
    for (const char *name : {"_NET_WM_STATE_SKIP_TASKBAR", "_NET_WM_STATE_SKIP_PAGER"}) {
        const xcb_atom_t a = atom(connection, name);
        if (std::find(held, held + heldCount, a) == held + heldCount)
            missing[count++] = a;
    }
    std::free(reply);
    if (count > 0)
        xcb_change_property(connection, XCB_PROP_MODE_APPEND, id, state, XCB_ATOM_ATOM, 32, std::uint32_t(count),
                            missing);
    xcb_flush(connection);
#else
    Q_UNUSED(window);
#endif
}

} // namespace vb
