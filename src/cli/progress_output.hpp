#pragma once
#include <memory>

#include "cli/common_options.hpp"
#include "report/progress.hpp"

namespace amplora::cli {

// The progress of a long analysis: a rewritten line on stderr when the error stream is the
// terminal's stderr and -q is not given, otherwise nothing. Never cancelled.
std::unique_ptr<report::Progress> MakeProgress(const CliContext& ctx);

}  // namespace amplora::cli
