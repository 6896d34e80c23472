#include "support/external_reader.hpp"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>

namespace amplora::testing {
namespace {

// The Debian Python (which has the packages setup-deps installs) when present.
std::string PythonProgram() {
    return access("/usr/bin/python3", X_OK) == 0 ? "/usr/bin/python3" : "python3";
}

}  // namespace

std::string ScratchPath(const std::string& name) {
    return ::testing::TempDir() + "amplora_" + std::to_string(getpid()) + "_" + name;
}

CommandOutput RunPython(const std::string& script, const std::string& argument) {
    const std::string scriptPath = ScratchPath("reader.py");
    std::ofstream(scriptPath) << script;
    const std::string command = PythonProgram() + " '" + scriptPath + "' '" + argument + "' 2>&1";
    CommandOutput result;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return result;
    char buffer[4096];
    for (size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) result.text.append(buffer, n);
    int status = pclose(pipe);
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

}  // namespace amplora::testing
