#include "app/parallel_runner.hpp"

#include <limits>

#include "design/design_primers_parallel.hpp"

namespace amplora::app {

int32_t AnalysisWorkers(int32_t requested) {
    return design::WorkerCount(requested, std::numeric_limits<int32_t>::max());
}

align::TaskRunner ParallelRunner(int32_t workers, report::Progress& progress) {
    return [workers, &progress](int32_t count, const std::function<void(int32_t)>& task) {
        design::ParallelFor(count, workers, progress, task);
    };
}

}  // namespace amplora::app
