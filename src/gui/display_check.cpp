/*
 * Decides whether the window would be drawn on X, from the platform argument and then the
 * environment. If so, it tries a bare xcb connection to the chosen display and closes it at once,
 * reporting a failure as a message.
 */
#include "gui/display_check.hpp"

#include <xcb/xcb.h>

#include <QByteArray>

namespace amplora::gui {
namespace {

// Whether the window would be drawn on X.
bool DrawnOnX(const QString& platform) {
    QString chosen = platform;
    if (chosen.isEmpty()) chosen = qEnvironmentVariable("QT_QPA_PLATFORM");
    if (chosen.isEmpty()) {
        // With no platform chosen, X is assumed unless the session type is wayland or
        // WAYLAND_DISPLAY is set.
        return qEnvironmentVariable("XDG_SESSION_TYPE") != "wayland" &&
               qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
    }
    return chosen.section(':', 0, 0) == "xcb";  // "xcb:option=value" too
}

}  // namespace

QString DisplayProblem(const QString& platform, const QString& display) {
    if (!DrawnOnX(platform)) return {};
    const QString name = display.isEmpty() ? qEnvironmentVariable("DISPLAY") : display;
    if (name.isEmpty()) return "cannot open the display: DISPLAY is not set";
    const QByteArray bytes = name.toLocal8Bit();
    xcb_connection_t* connection = xcb_connect(bytes.constData(), nullptr);
    // xcb_connect returns a connection object even on failure, so the error flag is tested and the
    // connection is disconnected in either case.
    const bool failed = xcb_connection_has_error(connection) != 0;
    xcb_disconnect(connection);
    return failed ? "cannot open the display " + name : QString();
}

}  // namespace amplora::gui
