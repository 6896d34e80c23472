#pragma once
// Runs the command in-process for the command tests, with the fixed time stamp and user name.
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "cli/run_cli.hpp"

namespace amplora::cli::testing {

struct CliRun {
    int status;
    std::string out;
    std::string err;
};

inline CliRun Amplora(const std::vector<std::string>& args, const std::string& input = "") {
    setenv("SOURCE_DATE_EPOCH", "1700000000", 1);
    setenv("AMPLORA_USER", "tester", 1);
    std::istringstream in(input);
    std::ostringstream out, err;
    const int status = RunCli(args, in, out, err);
    return {status, out.str(), err.str()};
}

}  // namespace amplora::cli::testing
