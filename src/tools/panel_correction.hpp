#pragma once
#include <string>

namespace amplora::tools {

// A value a tool panel corrected: the box, what it held and what it holds now, as text.
struct PanelCorrection {
    const char* box;
    std::string given;
    std::string used;
};

}  // namespace amplora::tools
