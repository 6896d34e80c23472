#pragma once
#include <memory>

#include "base/progress.hpp"
#include "cli/common_options.hpp"

namespace amplora::cli {

// The progress of a long analysis: a rewritten line on stderr when the error stream is the
// terminal's stderr and -q is not given, otherwise nothing. Never cancelled.
std::unique_ptr<base::Progress> MakeProgress(const CliContext& ctx);

}  // namespace amplora::cli
