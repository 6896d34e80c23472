#pragma once
#include <string>

namespace amplora::testing {

// What a command printed and its exit status (-1 when it could not run to its end).
struct CommandOutput {
    int status = -1;
    std::string text;
};

// Runs `command` through the shell and collects its standard output (add "2>&1" to the
// command to collect its messages too).
CommandOutput RunCommand(const std::string& command);

// The standard output of `command`, run through the shell.
std::string CommandText(const std::string& command);

// The Debian Python 3, which has the modules setup-deps installs (openpyxl), when present.
std::string PythonProgram();

}  // namespace amplora::testing
