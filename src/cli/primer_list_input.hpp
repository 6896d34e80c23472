#pragma once
#include <string>
#include <vector>

#include "cli/common_options.hpp"
#include "tools/listed_primer.hpp"

namespace amplora::cli {

// Reads the primer list file `file` (`-`: stdin) into `primers`, each record's sequence
// cleaned to nucleotide letters. Returns 0, or 1 with a one-line message when the file cannot
// be read or holds no primers.
int ReadPrimerListFile(CliContext& ctx, const std::string& file,
                       std::vector<tools::ListedPrimer>& primers);

}  // namespace amplora::cli
