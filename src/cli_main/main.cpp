#include <iostream>

#include "base/heap_tuning.hpp"
#include "cli/run_cli.hpp"

int main(int argc, char** argv) {
    amplora::base::TuneHeapForLargeData();
    std::ios::sync_with_stdio(false);
    std::vector<std::string> args(argv + 1, argv + argc);
    int status = amplora::cli::RunCli(args, std::cin, std::cout, std::cerr);
    // Commands check their own output; this catches what is written outside them (help texts).
    if (!std::cout.flush() && status == 0) {
        std::cerr << "amplora: cannot write the standard output\n";
        status = 1;
    }
    return status;
}
