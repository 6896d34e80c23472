// Interpretation of a large sequence box: a generated FASTA text of 100,000 records of
// 1,000 bases (about 100 MB, LF line ends) read as a file would be and interpreted in
// DNA & RNA mode.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "app/workspace.hpp"

namespace {

// 100,000 records, each a title line and 1,000 pseudo-random bases in lines of 60.
const std::string& LargeFasta() {
    static const std::string text = [] {
        std::string out;
        out.reserve(105'000'000);
        uint32_t state = 12345;
        for (int record = 1; record <= 100'000; ++record) {
            out += ">seq" + std::to_string(record) + " generated record\n";
            for (int base = 0; base < 1000; ++base) {
                state = state * 1664525u + 1013904223u;
                out += "acgt"[state >> 30];
                if (base % 60 == 59) out += '\n';
            }
            out += '\n';
        }
        return out;
    }();
    return text;
}

void BM_InterpretFasta(benchmark::State& state) {
    const std::string& bytes = LargeFasta();
    for (auto _ : state) {
        amplora::app::Workspace ws;
        ws.SetBoxText(amplora::app::BoxTextFromBytes(bytes));
        benchmark::DoNotOptimize(ws.Table().Count());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_InterpretFasta)->Unit(benchmark::kMillisecond);

}  // namespace
