/*
 * Runs the repeat search over a whole sequence list as independent tasks on a worker pool.
 * RunRepeatSearch first creates one SequenceRepeats per record. PlanTasks then adds a placeholder
 * block for every ticked orientation of each non-empty sequence and lists one task per block, plus
 * one simple-repeat task. Each worker writes only to the slot its task names, and no vector is
 * resized while the workers run, so the result does not depend on the scheduling.
 */
#include "repeats/repeat_search.hpp"

#include "base/parallel_for.hpp"

namespace amplora::repeats {
namespace {

// One unit of work: one block, or the simple-repeat search (block -1), of one sequence.
struct SearchTask {
    // 0-based, whereas the table is indexed from 1; workers add 1 when they read the table.
    int32_t sequence = 0;  // 0-based index into the result's sequences
    int32_t block = -1;    // index into that sequence's blocks
};

// The ticked blocks in report order.
std::vector<BlockKind> TickedBlocks(const RepeatSettings& settings) {
    std::vector<BlockKind> kinds;
    if (settings.Direct) kinds.push_back(BlockKind::Direct);
    if (settings.AntiSense) kinds.push_back(BlockKind::AntiSense);
    if (settings.AntiReverse) kinds.push_back(BlockKind::AntiReverse);
    if (settings.Reverse) kinds.push_back(BlockKind::Reverse);
    return kinds;
}

// Every task, and each non-empty sequence's blocks set up to receive their results.
std::vector<SearchTask> PlanTasks(const seq::SequenceTable& table, const RepeatSettings& settings,
                                  RepeatSearchResult& result) {
    const std::vector<BlockKind> kinds = TickedBlocks(settings);
    std::vector<SearchTask> tasks;
    // The table runs 1..Count() while result.sequences is 0-based, hence the i - 1 below.
    for (int32_t i = 1; i <= table.Count(); ++i) {
        if (table[i].Dna.empty()) continue;
        auto& blocks = result.sequences[static_cast<size_t>(i - 1)].blocks;
        for (BlockKind kind : kinds) {
            // The index is taken before push_back, so it equals the new block's position; with
            // Direct, AntiReverse and Simple ticked, the first sequence gets tasks {0,0}, {0,1},
            // {0,-1}.
            tasks.push_back({i - 1, static_cast<int32_t>(blocks.size())});
            // The placeholder carries only its kind; the worker reads that kind and then
            // overwrites the whole block.
            blocks.push_back({kind, 0, 1, {}, 0});
        }
        if (settings.Simple) tasks.push_back({i - 1, -1});
    }
    return tasks;
}

}  // namespace

RepeatSearchResult RunRepeatSearch(const seq::SequenceTable& table, const RepeatSettings& settings,
                                   const RepeatDatabase& database, int32_t threads,
                                   base::Progress& progress) {
    RepeatSearchResult result;
    result.parameters = InForce(settings);
    result.anyBlock = settings.AnyBlock();
    result.showFreeSeq = settings.ShowFreeSeq;
    if (settings.RepeatsCheck && database.Loaded()) result.databaseStatus = database.Status();
    // Every record gets an entry, empty ones included, so result indices stay aligned with the
    // table.
    result.sequences.reserve(static_cast<size_t>(table.Count()));
    for (const auto& record : table) {
        result.sequences.push_back(
            {record.Title, static_cast<int64_t>(record.Dna.size()), {}, std::nullopt});
    }
    const std::vector<SearchTask> tasks = PlanTasks(table, settings, result);
    const auto count = static_cast<int32_t>(tasks.size());
    // The maximum is the task count, so the simple-repeat tasks count toward progress just like
    // the blocks.
    progress.SetMaximum(count);
    progress.SetStatus("Searching repeats");
    base::ParallelFor(
        count, base::WorkerCount(threads, count), progress,
        [&](int32_t t) {
            const SearchTask& task = tasks[static_cast<size_t>(t)];
            SequenceRepeats& sequence = result.sequences[static_cast<size_t>(task.sequence)];
            const std::string& dna = table[task.sequence + 1].Dna;
            if (task.block < 0) {
                sequence.simple = SimpleRepeats(dna, settings.simple, progress);
            } else {
                RepeatBlock& block = sequence.blocks[static_cast<size_t>(task.block)];
                // The kind is read from the placeholder before the assignment replaces it.
                block = RunRepeatBlock(block.kind, dna, result.parameters, settings.NearMatche);
            }
        },
        [&](int32_t finished) { progress.SetValue(finished); });
    return result;
}

}  // namespace amplora::repeats
