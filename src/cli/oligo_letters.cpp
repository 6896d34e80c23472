/*
 * Checks that every ASCII letter of an oligo typed on the command line is a nucleotide or
 * degenerate code letter, and exposes the check as a CLI11 validator.
 */
#include "cli/oligo_letters.hpp"

#include <string_view>

namespace amplora::cli {

std::string OligoLetterProblem(const std::string& oligo) {
    constexpr std::string_view kNucleotides = "acgtuinmrwsykvhdb";
    for (const char c : oligo) {
        // Only ASCII letters are tested; every other character passes.
        const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        // Upper-case letters are lowered by hand, ASCII only, with no locale involved.
        const char lower = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
        if (letter && kNucleotides.find(lower) == std::string_view::npos) {
            // Only the first offending character is reported: "acgxt" names x.
            return "the oligo " + oligo + " holds " + std::string(1, c) +
                   ", which is no nucleotide letter (a c g t u i n, degenerate m r w s y k v h "
                   "d b)";
        }
    }
    return {};
}

CLI::Validator OligoLetters() {
    return CLI::Validator(OligoLetterProblem, "OLIGO");
}

}  // namespace amplora::cli
