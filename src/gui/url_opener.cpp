/*
 * Routes OpenUrl through a replaceable function kept in a function-local static, and falls back to
 * QDesktopServices::openUrl while that function is empty.
 */
#include "gui/url_opener.hpp"

#include <QDesktopServices>

namespace amplora::gui {
namespace {

std::function<bool(const QUrl&)>& Opener() {
    static std::function<bool(const QUrl&)> opener;
    return opener;
}

}  // namespace

bool OpenUrl(const QUrl& url) {
    return Opener() ? Opener()(url) : QDesktopServices::openUrl(url);
}

void SetUrlOpener(std::function<bool(const QUrl&)> opener) {
    Opener() = std::move(opener);
}

}  // namespace amplora::gui
