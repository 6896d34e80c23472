#pragma once
#include <cstdint>
#include <functional>

#include "base/progress.hpp"

namespace amplora::base {

// The number of worker threads for `requested` (0: the machine's cores), at most `tasks` and
// at least 1.
int32_t WorkerCount(int32_t requested, int32_t tasks);

// Runs task(i) for i = 0 .. count - 1 on `workers` threads, each taking the next index when
// it is free. `done` is called (under a lock) after each task with the number finished so
// far. Workers stop taking tasks once `progress` is cancelled; then OperationCancelled is
// thrown after all have stopped. An exception from a task is rethrown in the same way. When
// fewer threads can be started (no memory for their stacks), those started do all the tasks.
void ParallelFor(int32_t count, int32_t workers, base::Progress& progress,
                 const std::function<void(int32_t)>& task,
                 const std::function<void(int32_t)>& done = {});

}  // namespace amplora::base
