#pragma once
#include <cstdint>
#include <functional>

namespace amplora::align {

// Runs task(i) for i = 0 .. count - 1 and returns when all have run, possibly on several
// threads at once; throws what a task threw, or base::OperationCancelled. The analyses that
// take one get it from their caller (app::ParallelRunner); an empty runner runs the tasks one
// after the other on the calling thread.
using TaskRunner = std::function<void(int32_t count, const std::function<void(int32_t)>& task)>;

// Runs the tasks with `runner`, or in order when it is empty.
inline void RunTasks(const TaskRunner& runner, int32_t count,
                     const std::function<void(int32_t)>& task) {
    if (runner) {
        runner(count, task);
        return;
    }
    for (int32_t i = 0; i < count; ++i) task(i);
}

}  // namespace amplora::align
