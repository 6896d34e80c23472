#include "base/heap_tuning.hpp"

#include <cstdint>
#include <cstdlib>
#include <initializer_list>

#if defined(__GLIBC__) && defined(__linux__)
#include <malloc.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <unistd.h>
#endif

namespace amplora::base {
#if defined(__GLIBC__) && defined(__linux__)
namespace {

// True when the address space or the data segment is limited: reserved address space counts
// against those limits even when untouched.
bool AddressSpaceLimited() {
    for (int resource : {RLIMIT_AS, RLIMIT_DATA}) {
        rlimit limit{};
        if (getrlimit(resource, &limit) != 0 || limit.rlim_cur != RLIM_INFINITY) return true;
    }
    return false;
}

}  // namespace
#endif

void TuneHeapForLargeData() {
#if defined(__GLIBC__) && defined(__linux__)
    constexpr int kLargestHeapBlock = 32 << 20;  // the C library's upper limit for this setting
    constexpr int kGrowthStep = 1 << 30;
    constexpr int kOrdinaryStep = 128 << 10;  // the C library's own default
    constexpr uintptr_t kHugePage = uintptr_t{2} << 20;
    mallopt(M_MMAP_THRESHOLD, kLargestHeapBlock);
    mallopt(M_TRIM_THRESHOLD, 0x7fffffff);
    if (AddressSpaceLimited()) return;
    // A block larger than what the heap has left makes it take one large step, which the
    // advice covers; later steps are ordinary ones again, so that a tight address-space limit
    // only ever refuses what is really asked for (and this first step when it must).
    mallopt(M_TOP_PAD, kGrowthStep);
    void* probe = std::malloc(kHugePage);
    mallopt(M_TOP_PAD, kOrdinaryStep);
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
