/*
 * Compares the dimer search limits given on the command line with what oligo::CorrectedDimerLimits
 * makes of them, and writes one stderr line for each limit that changed.
 */
#include "cli/dimer_limit_notes.hpp"

#include <ostream>

#include "oligo/dimer_search.hpp"

namespace amplora::cli {

void NoteDimerLimits(CliContext& ctx, int32_t similarity, int32_t end3, int32_t internal) {
    // The similarity is cast to float to fit DimerLimits; the two base counts stay whole numbers.
    const oligo::DimerLimits given{static_cast<float>(similarity), end3, internal};
    const oligo::DimerLimits used = oligo::CorrectedDimerLimits(given);
    // A small table of option name, given value and used value lets one loop word all three
    // limits. Doubles let the float and the whole values compare and print the same way.
    const struct {
        const char* option;
        double given;
        double used;
    } limits[] = {{"--similarity", given.similarity, used.similarity},
                  {"--end3", double(given.end3Min), double(used.end3Min)},
                  {"--internal", double(given.internalMin), double(used.internalMin)}};
    for (const auto& limit : limits) {
        // Equal values mean the search keeps the given limit, so no line is written.
        if (limit.given == limit.used) continue;
        ctx.err << "amplora: " << limit.option << " " << limit.given << " is out of range; "
                << limit.used << " is used\n";
    }
}

}  // namespace amplora::cli
