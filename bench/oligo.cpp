// Oligo analysis throughput: Tm of 20-mers (target >= 10 million per second on one core,
// no allocation), dimer search of two 25-mers without pictograms (target >= 1 million pairs
// per second) and the primer quality score of 20-mers. Each benchmark reports the heap
// allocations per call.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <random>
#include <string>
#include <vector>

#include "oligo/dimer_search.hpp"
#include "oligo/melting_temperature.hpp"
#include "oligo/primer_quality.hpp"

namespace {
std::atomic<int64_t> allocations{0};
}  // namespace

// Every allocation of the program is counted.
void* operator new(size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}
// The replaced operator new takes its memory from malloc.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, size_t) noexcept {
    std::free(p);
}
#pragma GCC diagnostic pop

namespace {

using namespace amplora::oligo;

// Reports the allocations made since `before`, per iteration.
void CountAllocations(benchmark::State& state, int64_t before) {
    state.counters["allocs/call"] =
        static_cast<double>(allocations.load() - before) / static_cast<double>(state.iterations());
}

std::vector<std::string> RandomOligos(size_t count, size_t length) {
    std::mt19937 rng(20240601);
    std::vector<std::string> oligos(count);
    for (auto& oligo : oligos) {
        for (size_t i = 0; i < length; ++i) oligo += "acgt"[rng() % 4];
    }
    return oligos;
}

void BM_MeltingTemperature20mer(benchmark::State& state) {
    auto oligos = RandomOligos(1024, 20);
    auto model = static_cast<uint8_t>(state.range(0));
    size_t i = 0;
    int64_t before = allocations.load();
    for (auto _ : state) {
        benchmark::DoNotOptimize(MeltingTemperature(model, oligos[i++ & 1023], 2e-6, 0.05, 0.0015));
    }
    CountAllocations(state, before);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_MeltingTemperature20mer)->DenseRange(0, 7);

void BM_FindDimers25mers(benchmark::State& state) {
    auto oligos = RandomOligos(1024, 25);
    size_t i = 0;
    int64_t before = allocations.load();
    for (auto _ : state) {
        benchmark::DoNotOptimize(FindDimers(oligos[i & 1023], oligos[(i + 1) & 1023], 80, 7, 10));
        ++i;
    }
    CountAllocations(state, before);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_FindDimers25mers);

void BM_DimerSearch25mersNoPictograms(benchmark::State& state) {
    auto oligos = RandomOligos(1024, 25);
    DimerList records;
    size_t i = 0;
    int64_t before = allocations.load();
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            DimerSearch(oligos[i & 1023], oligos[(i + 1) & 1023], 80, 7, 10, records, false));
        ++i;
    }
    CountAllocations(state, before);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_DimerSearch25mersNoPictograms);

void BM_PrimerQuality20mer(benchmark::State& state) {
    auto oligos = RandomOligos(1024, 20);
    size_t i = 0;
    int64_t before = allocations.load();
    for (auto _ : state) benchmark::DoNotOptimize(PrimerQuality(oligos[i++ & 1023]));
    CountAllocations(state, before);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PrimerQuality20mer);

}  // namespace
