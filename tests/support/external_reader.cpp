/*
 * Writes Python scripts to scratch files in the system temp directory, named per process, and runs
 * them with the chosen interpreter. Standard error is merged into the collected text.
 */
#include "support/external_reader.hpp"

#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace amplora::testing {

std::string ScratchPath(const std::string& name) {
    const std::string file = "amplora_" + std::to_string(getpid()) + "_" + name;
    return (std::filesystem::temp_directory_path() / file).string();
}

CommandOutput RunPython(const std::string& script, const std::string& argument) {
    const std::string scriptPath = ScratchPath("reader.py");
    // Every call rewrites the one reader.py of this process.
    std::ofstream(scriptPath) << script;
    return RunCommand(PythonProgram() + " '" + scriptPath + "' '" + argument + "' 2>&1");
}

}  // namespace amplora::testing
