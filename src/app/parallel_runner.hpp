#pragma once
#include <cstdint>

#include "align/task_runner.hpp"
#include "base/progress.hpp"

namespace amplora::app {

// The worker count for `requested` threads (0: the machine's cores).
int32_t AnalysisWorkers(int32_t requested);

// Runs an analysis's tasks on `workers` threads, each taking the next task when it is free;
// stops taking tasks once `progress` is cancelled (then throws base::OperationCancelled).
// `progress` must outlive the runner's use.
align::TaskRunner ParallelRunner(int32_t workers, base::Progress& progress);

}  // namespace amplora::app
