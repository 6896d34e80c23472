// Writes the generated benchmark inputs to files for the peer comparisons:
//   make_bench_input large-fasta FILE            the 100,000-record FASTA text
//   make_bench_input duplicate-fasta FILE        the 100,000 records full of duplicates
//   make_bench_input design FASTA BOULDER THERMO  the design templates for amplora and primer3_core
#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>
#include <string_view>

#include "support/bench_inputs.hpp"

namespace {

bool WriteFile(const std::string& path, const std::string& text) {
    std::ofstream file(path, std::ios::binary);
    file << text;
    file.close();
    if (!file) std::cerr << "make_bench_input: cannot write " << path << "\n";
    return static_cast<bool>(file);
}

}  // namespace

int main(int argc, char** argv) {
    using namespace amplora::bench;
    std::string_view what = argc > 1 ? argv[1] : "";
    if (what == "large-fasta" && argc == 3) return WriteFile(argv[2], LargeFasta()) ? 0 : 1;
    if (what == "duplicate-fasta" && argc == 3) return WriteFile(argv[2], DuplicateFasta()) ? 0 : 1;
    if (what == "design" && argc == 5) {
        auto sequences = DesignSequences();
        bool ok = WriteFile(argv[2], DesignFasta(sequences)) &&
                  WriteFile(argv[3], DesignBoulderIo(sequences, argv[4]));
        return ok ? 0 : 1;
    }
    std::cerr << "usage: make_bench_input large-fasta FILE | duplicate-fasta FILE | design FASTA "
                 "BOULDER THERMO_PATH\n";
    return 2;
}
