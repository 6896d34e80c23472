#pragma once
#include <string>

namespace amplora::app {

// "<program> <version> (<source revision>)", e.g. "amplora 0.1 (0123456789ab)": the
// project version and the commit of the sources at build time,
// "unknown" when that could not be found.
std::string VersionText(const std::string& program);

}  // namespace amplora::app
