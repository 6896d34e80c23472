#pragma once
#include <iosfwd>
#include <string>
#include <vector>

namespace amplora::cli {

// Runs the `amplora` command with `args` (without the program name). Reports go to `out`,
// messages to `err`. Returns the exit status: 0 done, 1 could not be done, 2 usage error.
int RunCli(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
           std::ostream& err);

}  // namespace amplora::cli
