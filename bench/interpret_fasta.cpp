// Interpretation of a large sequence box: the generated FASTA text of 100,000 records of
// 1,000 bases (about 106 MB, LF line ends), read as a file would be and interpreted in
// DNA & RNA mode. compare-seqkit.sh runs the same text through the `amplora` command.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "app/workspace.hpp"
#include "support/bench_inputs.hpp"

namespace {

void BM_InterpretFasta(benchmark::State& state) {
    static const std::string bytes = amplora::bench::LargeFasta();
    for (auto _ : state) {
        amplora::app::Workspace ws;
        ws.SetBoxText(amplora::app::BoxTextFromBytes(bytes));
        benchmark::DoNotOptimize(ws.Table().Count());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_InterpretFasta)->Unit(benchmark::kMillisecond);

}  // namespace
