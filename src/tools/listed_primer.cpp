/*
 * Keeps the title up to its first "f \r\n" and ends it with "r \r\n" instead.
 */
#include "tools/listed_primer.hpp"

namespace amplora::tools {

std::string PartnerTitle(std::string_view title) {
    static constexpr std::string_view kForwardEnd = "f \r\n";
    const auto at = title.find(kForwardEnd);
    if (at == std::string_view::npos) return {};
    return std::string(title.substr(0, at)) + "r \r\n";
}

}  // namespace amplora::tools
