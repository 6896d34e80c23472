// Primer design of 200 generated templates of 1 to 5 kb under the default settings, on one
// and on two worker threads. compare-primer3.sh runs the same templates through the
// `amplora` command and primer3_core.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <sstream>

#include "design/design_primers.hpp"
#include "design/design_report.hpp"
#include "seq/sequence_table.hpp"
#include "settings/settings.hpp"
#include "settings/settings_model.hpp"
#include "support/bench_inputs.hpp"

namespace {

using namespace amplora;

const seq::SequenceTable& Templates() {
    static const seq::SequenceTable table = [] {
        seq::SequenceTable t;
        for (const auto& s : bench::DesignSequences()) {
            t.Append({">" + s.name + " \r\n", s.bases, {}});
        }
        return t;
    }();
    return table;
}

void BM_DesignPrimers(benchmark::State& state) {
    const seq::SequenceTable& table = Templates();
    settings::Settings settings = settings::DataLoad();
    settings::ApplyAsOk(settings);
    design::DesignInput input{table, settings, seq::MoleculeType::DnaRna,
                              static_cast<int32_t>(state.range(0))};
    base::NullProgress progress;
    for (auto _ : state) {
        design::PcrPanel panel;
        design::DesignResult result = design::DesignPrimers(input, panel, progress);
        benchmark::DoNotOptimize(result);
    }
    state.SetItemsProcessed(state.iterations() * table.Count());
}
BENCHMARK(BM_DesignPrimers)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->UseRealTime();

// Writing the text report of that design (about 5.8 MB) on one and on two threads.
void BM_DesignReport(benchmark::State& state) {
    const seq::SequenceTable& table = Templates();
    settings::Settings settings = settings::DataLoad();
    settings::ApplyAsOk(settings);
    design::DesignInput input{table, settings, seq::MoleculeType::DnaRna, 0};
    base::NullProgress progress;
    design::PcrPanel panel;
    const design::DesignResult result = design::DesignPrimers(input, panel, progress);
    const report::ReportOptions options;
    for (auto _ : state) {
        std::ostringstream out;
        design::WriteDesignReport(out, result, options, static_cast<int32_t>(state.range(0)));
        benchmark::DoNotOptimize(out);
    }
}
BENCHMARK(BM_DesignReport)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
