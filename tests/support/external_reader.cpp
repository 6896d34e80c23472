#include "support/external_reader.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>

namespace amplora::testing {

std::string ScratchPath(const std::string& name) {
    return ::testing::TempDir() + "amplora_" + std::to_string(getpid()) + "_" + name;
}

CommandOutput RunPython(const std::string& script, const std::string& argument) {
    const std::string scriptPath = ScratchPath("reader.py");
    std::ofstream(scriptPath) << script;
    return RunCommand(PythonProgram() + " '" + scriptPath + "' '" + argument + "' 2>&1");
}

}  // namespace amplora::testing
