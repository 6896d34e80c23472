#include <unistd.h>

#include <iostream>

#include "base/heap_tuning.hpp"
#include "base/terminal_text.hpp"
#include "cli/run_cli.hpp"

int main(int argc, char** argv) {
    amplora::base::TuneHeapForLargeData();
    std::ios::sync_with_stdio(false);
    std::vector<std::string> args(argv + 1, argv + argc);
    // Titles may hold terminal control sequences: a terminal is shown them, never obeys them.
    const amplora::base::TerminalSafeStream safeOut(std::cout, STDOUT_FILENO);
    const amplora::base::TerminalSafeStream safeErr(std::cerr, STDERR_FILENO);
    int status = amplora::cli::RunCli(args, std::cin, std::cout, std::cerr);
    // Commands check their own output; this catches what is written outside them (help texts).
    if (!std::cout.flush() && status == 0) {
        std::cerr << "amplora: cannot write the standard output\n";
        status = 1;
    }
    return status;
}
