#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include <CLI/CLI.hpp>

namespace amplora::cli {

// Reads `text` strictly as a finite decimal number, in plain or exponent form ("250",
// "2.5e2", "-0.5"). Rewrites it as plain decimal text ("250") and returns an empty string, or
// returns why it is not a number ("12abc", "nan", "inf", "1e999"), leaving it unchanged.
std::string StrictNumber(std::string& text);

// A CLI11 transform that applies StrictNumber to an option's value before it is stored, so
// that an integer option takes "2.5e2" as 250 and a box text gets the plain decimal the
// window's lenient reader reads back exactly. Values past the option's type are still
// refused by CLI11's own conversion (exit status 2).
CLI::Validator StrictNumberValidator();

// A check after StrictNumberValidator that refuses a value below 0 ("-1 is below 0").
CLI::Validator NotNegativeValidator();

// `option` with StrictNumberValidator and `typeName` ("N", "X") shown in the help.
CLI::Option* Numeric(CLI::Option* option, const std::string& typeName);

// A whole-number option `--name N` stored in `target`, parsed strictly, its default (the value
// `target` holds now) shown in the help. A fraction or a value past 32 bits is a usage error.
CLI::Option* AddWholeOption(CLI::App& sub, const std::string& name, int32_t& target,
                            const std::string& description);

// A number option `--name X` stored in the single-precision `target`, likewise.
CLI::Option* AddDecimalOption(CLI::App& sub, const std::string& name, float& target,
                              const std::string& description);

// The dimer boxes of the "Primer Test" and "Primers Test" panels: --similarity (percent),
// --end3 and --internal (bases), parsed strictly, their defaults shown in the help.
void AddDimerOptions(CLI::App& sub, int32_t& similarity, int32_t& end3, int32_t& internal);

// The number `value` as plain decimal text with the fewest digits that read back as `value`:
// no exponent ("0.00001", "250").
std::string PlainDecimal(double value);

}  // namespace amplora::cli
