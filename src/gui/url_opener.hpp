#pragma once
#include <QUrl>
#include <functional>

namespace amplora::gui {

// Opens an address or a file with the desktop's program for it ("On-Line Manual", "Update",
// a spreadsheet sent to the desktop, a report opened externally). False when the desktop could not
// open it.
bool OpenUrl(const QUrl& url);

// Replaces what OpenUrl does (tests record the addresses instead of opening them); an empty
// function restores the desktop.
void SetUrlOpener(std::function<bool(const QUrl&)> opener);

}  // namespace amplora::gui
