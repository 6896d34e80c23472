#pragma once
// The `amplora` command run in the test's own process (header only: only the CLI tests link
// the command).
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

// Runs `amplora <args>` with `input` as its standard input.
inline CliRun Amplora(const std::vector<std::string>& args, const std::string& input = "") {
    std::istringstream in(input);
    std::ostringstream out, err;
    CliRun run;
    run.status = cli::RunCli(args, in, out, err);
    run.out = out.str();
    run.err = err.str();
    return run;
}

}  // namespace amplora::testing
