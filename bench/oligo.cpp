// Oligo analysis throughput: Tm of 20-mers (target >= 10 million per second on one core),
// dimer search of two 25-mers without pictograms (target >= 1 million pairs per second) and
// the primer quality score of 20-mers.
#include <benchmark/benchmark.h>

#include <random>
#include <string>
#include <vector>

#include "oligo/dimer_search.hpp"
#include "oligo/melting_temperature.hpp"
#include "oligo/primer_quality.hpp"

namespace {

using namespace amplora::oligo;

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
    for (auto _ : state) {
        benchmark::DoNotOptimize(MeltingTemperature(model, oligos[i++ & 1023], 2e-6, 0.05, 0.0015));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_MeltingTemperature20mer)->DenseRange(0, 7);

void BM_FindDimers25mers(benchmark::State& state) {
    auto oligos = RandomOligos(1024, 25);
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(FindDimers(oligos[i & 1023], oligos[(i + 1) & 1023], 80, 7, 10));
        ++i;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_FindDimers25mers);

void BM_DimerSearch25mersNoPictograms(benchmark::State& state) {
    auto oligos = RandomOligos(1024, 25);
    DimerList records;
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            DimerSearch(oligos[i & 1023], oligos[(i + 1) & 1023], 80, 7, 10, records, false));
        ++i;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_DimerSearch25mersNoPictograms);

void BM_PrimerQuality20mer(benchmark::State& state) {
    auto oligos = RandomOligos(1024, 20);
    size_t i = 0;
    for (auto _ : state) benchmark::DoNotOptimize(PrimerQuality(oligos[i++ & 1023]));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PrimerQuality20mer);

}  // namespace
