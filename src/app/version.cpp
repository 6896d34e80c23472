#include "app/version.hpp"

#include "build_info.hpp"  // generated at build time (see CMakeLists.txt)

namespace amplora::app {

std::string VersionText(const std::string& program) {
    return program + " " + AMPLORA_VERSION + " (" + AMPLORA_REVISION + ")";
}

}  // namespace amplora::app
