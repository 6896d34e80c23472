#include "base/large_buffer.hpp"

#include <cstdint>
#include <cstdlib>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace amplora::base::detail {
namespace {

constexpr size_t kHugePage = size_t{2} << 20;
// Below this, a block is not worth a mapping of its own.
constexpr size_t kLargeBlock = 2 * kHugePage;

size_t Rounded(size_t bytes) {
    return (bytes + kHugePage - 1) / kHugePage * kHugePage;
}

}  // namespace

void* AllocateLarge(size_t bytes) {
    if (bytes < kLargeBlock) return ::operator new(bytes);
    if (bytes > static_cast<size_t>(-1) / 2) throw std::bad_alloc();
    const size_t length = Rounded(bytes);
#if defined(__linux__)
    // A mapping of its own, aligned to a huge page (the slack before and after is given back),
    // so that freeing it returns the memory at once.
    void* raw = mmap(nullptr, length + kHugePage, PROT_READ | PROT_WRITE,
                     MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (raw == MAP_FAILED) throw std::bad_alloc();
    const auto start = reinterpret_cast<uintptr_t>(raw);
    const uintptr_t aligned = (start + kHugePage - 1) & ~(kHugePage - 1);
    if (aligned > start) munmap(raw, aligned - start);
    const uintptr_t slackAfter = start + length + kHugePage - (aligned + length);
    if (slackAfter > 0) munmap(reinterpret_cast<void*>(aligned + length), slackAfter);
#if defined(MADV_HUGEPAGE)
    madvise(reinterpret_cast<void*>(aligned), length, MADV_HUGEPAGE);  // advice only
#endif
    return reinterpret_cast<void*>(aligned);
#else
    void* block = std::aligned_alloc(kHugePage, length);
    if (block == nullptr) throw std::bad_alloc();
    return block;
#endif
}

void FreeLarge(void* block, size_t bytes) noexcept {
    if (bytes < kLargeBlock) {
        ::operator delete(block);
        return;
    }
#if defined(__linux__)
    munmap(block, Rounded(bytes));
#else
    std::free(block);
#endif
}

}  // namespace amplora::base::detail
