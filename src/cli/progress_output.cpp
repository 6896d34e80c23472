/*
 * Chooses how progress is shown for a run: a StreamProgress on the error stream, or a
 * NullProgress.
 */
#include "cli/progress_output.hpp"

#include <unistd.h>

#include <iostream>

#include "base/stream_progress.hpp"

namespace amplora::cli {

std::unique_ptr<base::Progress> MakeProgress(const CliContext& ctx) {
    // A line is drawn only when ctx.err is std::cerr itself and stderr is a terminal. A captured
    // or redirected stream gets NullProgress, so no rewritten progress text ends up in it.
    if (ctx.common.quiet || &ctx.err != &std::cerr || isatty(STDERR_FILENO) == 0) {
        return std::make_unique<base::NullProgress>();
    }
    return std::make_unique<base::StreamProgress>(ctx.err);
}

}  // namespace amplora::cli
