#pragma once
#include <string>

#include <CLI/CLI.hpp>

namespace amplora::cli {

// The help layout of `amplora`: a flag with its negation ("--info", "--no-info") is shown as
// one "--[no-]info" with its default ("=on"); everything else as CLI11 shows it.
class HelpFormatter : public CLI::Formatter {
  public:
    std::string make_option_name(const CLI::Option* option, bool positional) const override;
    std::string make_option_opts(const CLI::Option* option) const override;
};

// Adds the flag pair "--NAME" / "--no-NAME" setting `value`, shown as "--[no-]NAME=on" (or
// "=off": the value it starts with).
CLI::Option* AddOnOffFlag(CLI::App& sub, const std::string& name, bool& value,
                          const std::string& description);

}  // namespace amplora::cli
