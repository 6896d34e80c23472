/*
 * Runs shell commands for the tests through popen, collects all of their standard output and turns
 * pclose's wait status into an exit code.
 */
#include "support/external_command.hpp"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>

namespace amplora::testing {

CommandOutput RunCommand(const std::string& command) {
    CommandOutput result;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) return result;
    char buffer[4096];
    for (size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) result.text.append(buffer, n);
    const int status = pclose(pipe);
    // A command killed by a signal, or a pclose that fails, gives -1, the same as a popen that
    // could not start.
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

std::string CommandText(const std::string& command) {
    return RunCommand(command).text;
}

std::string PythonProgram() {
    return access("/usr/bin/python3", X_OK) == 0 ? "/usr/bin/python3" : "python3";
}

}  // namespace amplora::testing
