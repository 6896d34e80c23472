/*
 * Spreads indexed tasks over worker threads that take indices from a shared atomic counter, so a
 * slow task never holds up the others. The finished count, the done callback and the first task
 * exception all sit under one mutex. A stop flag, set on cancel or on failure, ends every worker's
 * loop. The failure is rethrown, or a cancel thrown, only after all threads have joined.
 */
#include "base/parallel_for.hpp"
#include "base/thread_limit.hpp"

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

namespace amplora::base {

// A request of 0 or less means hardware_concurrency. With 8 cores and 3 tasks the result is 3, and
// 0 tasks still gives 1.
int32_t WorkerCount(int32_t requested, int32_t tasks) {
    int32_t workers =
        requested > 0 ? requested : static_cast<int32_t>(std::thread::hardware_concurrency());
    return std::max(1, std::min(workers, tasks));
}

int32_t MaxWorkers() {
    constexpr int32_t kThreadsPerCore = 4;
    return kThreadsPerCore * std::max(1, static_cast<int32_t>(std::thread::hardware_concurrency()));
}

void ParallelFor(int32_t count, int32_t workers, base::Progress& progress,
                 const std::function<void(int32_t)>& task,
                 const std::function<void(int32_t)>& done) {
    std::atomic<int32_t> next{0};
    std::atomic<bool> stop{false};
    std::mutex lock;
    int32_t finished = 0;
    std::exception_ptr failure;
    auto work = [&] {
        while (!stop.load()) {
            if (progress.Cancelled()) {
                stop.store(true);
                break;
            }
            // fetch_add gives each index to exactly one worker. An index past count ends only that
            // worker.
            int32_t i = next.fetch_add(1);
            if (i >= count) break;
            try {
                task(i);
            } catch (...) {
                std::lock_guard<std::mutex> guard(lock);
                if (!failure) failure = std::current_exception();
                stop.store(true);
                break;
            }
            std::lock_guard<std::mutex> guard(lock);
            ++finished;
            if (done) done(finished);
        }
    };
    if (workers <= 1) {
        work();
    } else {
        std::vector<std::thread> threads;
        threads.reserve(static_cast<size_t>(workers));
        for (int32_t t = 0; t < workers; ++t) {
            try {
                threads.emplace_back(work);
            } catch (const std::system_error&) {
                break;  // no room for another thread: those started share the tasks
            }
        }
        if (threads.empty()) work();
        for (auto& thread : threads) thread.join();
    }
    if (failure) std::rethrow_exception(failure);
    base::ThrowIfCancelled(progress);
}

}  // namespace amplora::base
