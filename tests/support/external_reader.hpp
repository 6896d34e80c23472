#pragma once
#include <string>

namespace amplora::testing {

// What a command printed on stdout and its exit status.
struct CommandOutput {
    int status = -1;
    std::string text;
};

// Runs `script` (Python 3 code) with the system Python and `argument` as sys.argv[1].
CommandOutput RunPython(const std::string& script, const std::string& argument);

// A path for a scratch file of this test program.
std::string ScratchPath(const std::string& name);

}  // namespace amplora::testing
