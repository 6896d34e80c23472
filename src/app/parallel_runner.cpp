/*
 * Wraps base::ParallelFor as the align::TaskRunner through which analyses run their tasks.
 */
#include "app/parallel_runner.hpp"

#include <limits>

#include "base/parallel_for.hpp"

namespace amplora::app {

int32_t AnalysisWorkers(int32_t requested) {
    return base::WorkerCount(requested, std::numeric_limits<int32_t>::max());
}

align::TaskRunner ParallelRunner(int32_t workers, base::Progress& progress) {
    // Progress is captured by reference, so it must outlive every call of the runner.
    return [workers, &progress](int32_t count, const std::function<void(int32_t)>& task) {
        base::ParallelFor(count, workers, progress, task);
    };
}

}  // namespace amplora::app
