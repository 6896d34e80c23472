#pragma once
#include <string>

#include <CLI/CLI.hpp>

namespace amplora::cli {

// Why an oligo typed on the command line cannot be read, or empty when it can: each of its
// letters must be a nucleotide letter, a c g t u i n or one of the degenerate code m r w s y k
// v h d b, in either case. Other characters (blanks, hyphens, digits) are passed over, as the
// oligo boxes pass them.
std::string OligoLetterProblem(const std::string& oligo);

// OligoLetterProblem as a CLI11 check: a letter outside the alphabet is a usage error.
CLI::Validator OligoLetters();

}  // namespace amplora::cli
