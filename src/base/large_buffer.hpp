#pragma once
// Vectors for the large working arrays of whole-genome analyses (indexes, coverage marks).
#include <cstddef>
#include <new>
#include <vector>

namespace amplora::base {

namespace detail {
// Memory for `bytes` bytes: blocks of several megabytes are mapped on their own (given back to
// the system when freed), aligned to 2 MB and, where the system offers it, backed by huge pages
// (far fewer page faults and address-translation misses on a genome-sized array); smaller ones
// come from operator new. Throws std::bad_alloc.
void* AllocateLarge(size_t bytes);
void FreeLarge(void* block, size_t bytes) noexcept;
}  // namespace detail

// An allocator handing out detail::AllocateLarge memory.
template <typename T>
struct LargeAllocator {
    using value_type = T;
    LargeAllocator() = default;
    template <typename U>
    LargeAllocator(const LargeAllocator<U>&) {}
    T* allocate(size_t n) {
        if (n > static_cast<size_t>(-1) / sizeof(T)) throw std::bad_alloc();
        return static_cast<T*>(detail::AllocateLarge(n * sizeof(T)));
    }
    void deallocate(T* block, size_t n) noexcept { detail::FreeLarge(block, n * sizeof(T)); }
    template <typename U>
    bool operator==(const LargeAllocator<U>&) const {
        return true;
    }
    template <typename U>
    bool operator!=(const LargeAllocator<U>&) const {
        return false;
    }
};

template <typename T>
using LargeVector = std::vector<T, LargeAllocator<T>>;

}  // namespace amplora::base
