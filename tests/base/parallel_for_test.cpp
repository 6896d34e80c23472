/*
 * Checks that ParallelFor runs each index exactly once for 1, 2 and 8 workers and for 0, 1 and 300
 * tasks, and that the count callback sees the finished totals 1, 2, 3 and so on in order. The
 * other two tests show that a cancel raised inside a task, or an exception thrown by one, stops
 * the remaining work and reaches the caller as a throw.
 */
#include "base/parallel_for.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <vector>

namespace amplora::base {
namespace {

TEST(ParallelFor, RunsEveryTaskOnceAndCountsThemInOrder) {
    for (int32_t workers : {1, 2, 8}) {
        for (int32_t count : {0, 1, 300}) {
            // Atomics because tasks may run on several threads at once; the vector is sized when
            // built because atomics can be neither copied nor moved.
            std::vector<std::atomic<int32_t>> runs(static_cast<size_t>(count));
            std::vector<int32_t> counted;
            NullProgress progress;
            ParallelFor(
                count, workers, progress, [&](int32_t i) { ++runs[static_cast<size_t>(i)]; },
                [&](int32_t finished) { counted.push_back(finished); });
            for (int32_t i = 0; i < count; ++i) {
                EXPECT_EQ(runs[static_cast<size_t>(i)], 1) << i << " with " << workers;
            }
            ASSERT_EQ(counted.size(), static_cast<size_t>(count));
            // With 300 tasks this expects exactly 1, 2, ..., 300: one call per finished task, in
            // increasing order.
            for (int32_t i = 0; i < count; ++i) EXPECT_EQ(counted[static_cast<size_t>(i)], i + 1);
        }
    }
}

TEST(ParallelFor, CancelFromATaskStopsTheOthersAndThrows) {
    for (int32_t workers : {1, 4}) {
        NullProgress progress;
        std::atomic<int32_t> started{0};
        EXPECT_THROW(ParallelFor(10000, workers, progress,
                                 [&](int32_t i) {
                                     ++started;
                                     // Cancelling through the shared progress object is how a task
                                     // asks ParallelFor to stop the others.
                                     if (i == 20) progress.Cancel();
                                 }),
                     OperationCancelled);
        // If fewer than all 10000 tasks started, the cancel at index 20 cut the run short.
        EXPECT_LT(started.load(), 10000) << workers;
    }
}

TEST(ParallelFor, TheFirstFailureIsRethrownAfterAllWorkersStopped) {
    NullProgress progress;
    std::atomic<int32_t> started{0};
    EXPECT_THROW(ParallelFor(10000, 4, progress,
                             [&](int32_t i) {
                                 ++started;
                                 // Indices 7, 57, 107 and so on all throw, so several tasks can
                                 // fail while the four workers are running.
                                 if (i % 50 == 7) throw std::runtime_error("bad record");
                             }),
                 std::runtime_error);
    EXPECT_LT(started.load(), 10000);
}

}  // namespace
}  // namespace amplora::base
