#include "cli/progress_output.hpp"

#include <unistd.h>

#include <iostream>

#include "report/stream_progress.hpp"

namespace amplora::cli {

std::unique_ptr<report::Progress> MakeProgress(const CliContext& ctx) {
    if (ctx.common.quiet || &ctx.err != &std::cerr || isatty(STDERR_FILENO) == 0) {
        return std::make_unique<report::NullProgress>();
    }
    return std::make_unique<report::StreamProgress>(ctx.err);
}

}  // namespace amplora::cli
