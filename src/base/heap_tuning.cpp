#include "base/heap_tuning.hpp"

#include <cstdint>
#include <cstdlib>

#if defined(__GLIBC__) && defined(__linux__)
#include <malloc.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <unistd.h>
#endif

namespace amplora::base {

void TuneHeapForLargeData() {
#if defined(__GLIBC__) && defined(__linux__)
    constexpr int kLargestHeapBlock = 32 << 20;  // the C library's upper limit for this setting
    constexpr int kGrowthStep = 1 << 30;
    constexpr uintptr_t kHugePage = uintptr_t{2} << 20;
    mallopt(M_MMAP_THRESHOLD, kLargestHeapBlock);
    mallopt(M_TRIM_THRESHOLD, 0x7fffffff);
    // Under a limit on address space (ulimit -v) a 1 GB step could fail where the memory
    // needed fits: the heap then grows as it needs.
    rlimit limit{};
    if (getrlimit(RLIMIT_AS, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY) return;
    mallopt(M_TOP_PAD, kGrowthStep);
    // A block larger than what the heap has left makes it take a step; the advice covers it.
    void* probe = std::malloc(kHugePage);
    if (probe == nullptr) return;
    const uintptr_t from = (reinterpret_cast<uintptr_t>(probe) + kHugePage - 1) & ~(kHugePage - 1);
    const uintptr_t to = reinterpret_cast<uintptr_t>(sbrk(0)) & ~(kHugePage - 1);
#if defined(MADV_HUGEPAGE)
    if (to > from) madvise(reinterpret_cast<void*>(from), to - from, MADV_HUGEPAGE);
#endif
    std::free(probe);
#endif
}

}  // namespace amplora::base
