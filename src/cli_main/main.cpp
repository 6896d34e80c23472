#include <iostream>

#include "cli/run_cli.hpp"

int main(int argc, char** argv) {
    std::ios::sync_with_stdio(false);
    std::vector<std::string> args(argv + 1, argv + argc);
    return amplora::cli::RunCli(args, std::cin, std::cout, std::cerr);
}
