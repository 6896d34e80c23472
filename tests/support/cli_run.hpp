#pragma once
// The `amplora` command run in the test's own process (header only: only the CLI tests link
// the command), with the fixed time stamp and user name.
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "cli/run_cli.hpp"

namespace amplora::testing {

// What one run of the command gave: exit status, standard output and standard error.
struct CliRun {
    int status = 0;
    std::string out;
    std::string err;
};

// Runs `amplora <args>` with `input` as its standard input (SOURCE_DATE_EPOCH and AMPLORA_USER
// set as ctest sets them, so a run outside ctest gives the same reports).
inline CliRun Amplora(const std::vector<std::string>& args, const std::string& input = "") {
    setenv("SOURCE_DATE_EPOCH", "1700000000", 1);
    setenv("AMPLORA_USER", "tester", 1);
    std::istringstream in(input);
    std::ostringstream out, err;
    CliRun run;
    run.status = cli::RunCli(args, in, out, err);
    run.out = out.str();
    run.err = err.str();
    return run;
}

}  // namespace amplora::testing
