#pragma once
#include <string>

namespace amplora::base {

// Temporary files that the program removes when SIGINT, SIGTERM, SIGHUP or SIGXFSZ ends it,
// so that an interrupted write leaves no partial file behind. A signal keeps its usual effect
// afterwards (the program ends by it). A signal that is ignored, or that already has a handler
// of the program, is left as it is. Thread-safe.

// Adds `path` to the files removed on such a signal.
void RemoveOnSignal(const std::string& path);

// Takes `path` off that list again (after it was renamed or removed).
void KeepOnSignal(const std::string& path);

}  // namespace amplora::base
