#pragma once
#include <cstdint>
#include <string>

#include <CLI/CLI.hpp>

namespace amplora::cli {

// Reads `text` as a number strictly: the whole text, decimal or with an exponent ("2.5e2");
// false for anything else, "nan" and "inf" included.
bool ParseStrictNumber(const std::string& text, double& value);

// An option holding a whole number, parsed strictly into `target` (a usage error otherwise,
// also for a fraction or a value outside the 32-bit range).
CLI::Option* AddWholeOption(CLI::App& sub, const std::string& name, int32_t& target,
                            const std::string& description);

// An option holding a number, parsed strictly into the single-precision `target`.
CLI::Option* AddDecimalOption(CLI::App& sub, const std::string& name, float& target,
                              const std::string& description);

}  // namespace amplora::cli
