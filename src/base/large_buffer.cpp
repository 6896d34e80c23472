#include "base/large_buffer.hpp"

#include <cstdlib>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace amplora::base::detail {
namespace {

constexpr size_t kHugePage = size_t{2} << 20;
// Below this, a block is not worth a huge page of its own.
constexpr size_t kLargeBlock = 2 * kHugePage;

size_t Rounded(size_t bytes) {
    return (bytes + kHugePage - 1) / kHugePage * kHugePage;
}

}  // namespace

void* AllocateLarge(size_t bytes) {
    if (bytes < kLargeBlock) return ::operator new(bytes);
    if (bytes > static_cast<size_t>(-1) - kHugePage) throw std::bad_alloc();
    void* block = std::aligned_alloc(kHugePage, Rounded(bytes));
    if (block == nullptr) throw std::bad_alloc();
#if defined(__linux__) && defined(MADV_HUGEPAGE)
    madvise(block, Rounded(bytes), MADV_HUGEPAGE);  // advice only: failure changes nothing
#endif
    return block;
}

void FreeLarge(void* block, size_t bytes) noexcept {
    if (bytes < kLargeBlock) {
        ::operator delete(block);
    } else {
        std::free(block);
    }
}

}  // namespace amplora::base::detail
