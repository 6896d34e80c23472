#pragma once
#include <string>

#include "support/external_command.hpp"

namespace amplora::testing {

// Runs `script` (Python 3 code) with the system Python and `argument` as sys.argv[1].
CommandOutput RunPython(const std::string& script, const std::string& argument);

// A path for a scratch file of this test program.
std::string ScratchPath(const std::string& name);

}  // namespace amplora::testing
