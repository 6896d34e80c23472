#pragma once
// A small primer list for the primer list tests: a forward/reverse pair whose 3' ends pair,
// a self-complementary primer, a primer without a final "f" or "r", a forward primer without
// its partner and a record without sequence.
#include <string>
#include <utility>
#include <vector>

#include "seq/sequence_table.hpp"

namespace amplora::tools::testing {

inline seq::SequenceTable SmallPrimerList() {
    const std::vector<std::pair<std::string, std::string>> primers = {
        {"egfr_f", "ctgacgtagcatcagtgccaggtac"}, {"egfr_r", "tgcacttgagcatcgtacctggcac"},
        {"ecori_f", "ggaattcgcgaattccatgac"},    {"probe", "tcagttgcaacgtcagtcgat"},
        {"lone_f", "agtccgatcgatcctagca"},       {"empty", ""},
    };
    seq::SequenceTable table;
    for (const auto& [name, dna] : primers) table.Append({">" + name + " \r\n", dna, ""});
    return table;
}

}  // namespace amplora::tools::testing
