#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/progress.hpp"
#include "repeats/repeat_block.hpp"
#include "repeats/repeat_database.hpp"
#include "repeats/repeat_settings.hpp"
#include "repeats/simple_repeats.hpp"
#include "seq/sequence_table.hpp"

namespace amplora::repeats {

// What the search found in one sequence of the list.
struct SequenceRepeats {
    std::string Title;   // the record's title line, as stored
    int64_t length = 0;  // letters of its `Dna`
    // The ticked blocks in the order Direct, AntiSense, AntiSense Reverse, Reverse (none for an
    // empty sequence).
    std::vector<RepeatBlock> blocks;
    // The simple-repeat search, when `Simple` is ticked and the sequence is not empty.
    std::optional<SimpleRepeatResult> simple;
};

// Everything the repeat reports and the overview picture show.
struct RepeatSearchResult {
    RepeatParameters parameters;  // the values in force
    bool anyBlock = false;        // at least one orientation ticked: the parameter lines
    bool showFreeSeq = false;
    std::string databaseStatus;              // LoadBD's status when `RepeatsCheck` names a database
    std::vector<SequenceRepeats> sequences;  // every record of the list, in order
};

// The repeat search (`Analysis`) over every record of `table`, with `settings` already
// corrected (CorrectRepeatBoxes): for each non-empty sequence the ticked alignment blocks and,
// with `Simple`, the simple-repeat search. Sequences and their blocks are independent and run
// on `threads` workers (0: the machine's cores); the result is the same for any number.
// Progress counts the finished blocks; throws base::OperationCancelled when cancelled.
RepeatSearchResult RunRepeatSearch(const seq::SequenceTable& table, const RepeatSettings& settings,
                                   const RepeatDatabase& database, int32_t threads,
                                   base::Progress& progress);

}  // namespace amplora::repeats
