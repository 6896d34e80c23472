#pragma once
// Test helper shared by the test programs that check spreadsheets (header only, because each
// test program builds from its own folder).
#include <cstdio>
#include <cstdlib>
#include <string>

namespace amplora::report::testing {

// The standard output of a shell command.
inline std::string CaptureCommand(const std::string& command) {
    std::string output;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) return output;
    char buffer[512];
    while (fgets(buffer, sizeof buffer, pipe) != nullptr) output += buffer;
    pclose(pipe);
    return output;
}

// The lines of tests/report/dump_xlsx.py for the .xlsx file at `path`, or an empty string
// when no Python with openpyxl is available (the caller skips).
inline std::string DumpXlsx(const std::string& path) {
    for (const char* python : {"python3", "/usr/bin/python3"}) {
        const std::string probe = std::string(python) + " -c 'import openpyxl' >/dev/null 2>&1";
        if (std::system(probe.c_str()) != 0) continue;
        return CaptureCommand(std::string(python) +
                              " '" AMPLORA_SOURCE_DIR "/tests/report/dump_xlsx.py' '" + path + "'");
    }
    return "";
}

}  // namespace amplora::report::testing
