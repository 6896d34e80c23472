#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "base/progress.hpp"
#include "oligo/dimer_search.hpp"
#include "oligo/melting_temperature.hpp"
#include "oligo/reaction_conditions.hpp"
#include "seq/sequence_table.hpp"
#include "tools/listed_primer.hpp"

namespace amplora::tools {

// Which primers of the list are tested against which ("Type of Primers Combination").
enum class CombinationMode : int32_t {
    Individual = 1,       // `Option1` "Individual primer analysis": self-dimers only
    AllAgainstAll = 2,    // `Option2` "All against  All primers"
    AgainstSelected = 3,  // `Option3` "All primers against Selected:"
    ForwardReverse = 4,   // `Option4` "Forward against Reverse (F/R)"
    AllPairs = 5,         // `Option5` "All pairs against All pairs"
};

// The values of the "Primers Test" panel.
struct PrimerListParameters {
    int32_t SimDimer = 80;  // `SimDimerText`: dimer similarity, percent
    int32_t MinBase = 7;    // `MinBaseText`: least complementary bases at a 3' end
    int32_t MaxBase = 10;   // `MaxBaseText`: least complementary internal bases
    CombinationMode mode = CombinationMode::AllAgainstAll;
    // The primer selected in `List1` (1-based) for AgainstSelected; outside 1..N no primer
    // is tested for dimers.
    int32_t selected = 1;
    bool allTmShow = false;  // `allTmShow`: the Tm of all eight models in each property block
};

// The duplexes one primer forms with a partner (itself for the self test).
struct DimerFinding {
    int32_t partner = 0;                      // 1-based index in the list
    std::vector<oligo::DimerRecord> records;  // duplexes 1..count, with pictograms
};

// What the dimer passes found for one primer, in report order. `findings` may be empty (F/R
// and all-pairs modes head every primer).
struct PrimerDimers {
    int32_t primer = 0;  // 1-based index in the list
    std::vector<DimerFinding> findings;
};

// The property block of one primer with a non-empty sequence.
struct PrimerProperties {
    int32_t primer = 0;  // 1-based index in the list
    std::string name;    // TitleToName of the title
    int32_t length = 0;
    float tm = 0;      // °C, current settings
    float tm10 = 0;    // °C, 3'-terminal 10 bases
    float cg = 0;      // CG%
    float weight = 0;  // Dalton, rounded to a whole number
    int32_t quality = 0;
    std::array<float, oligo::kModelCount>
        modelTm{};  // Tm under models 0..7 (filled with allTmShow)
};

// Everything the primer list reports show.
struct PrimerListResult {
    CombinationMode mode = CombinationMode::AllAgainstAll;
    bool allTmShow = false;
    std::vector<ListedPrimer> primers;
    std::vector<PrimerDimers> dimers;
    std::vector<PrimerProperties> properties;
};

// The primer list check ("Primers Test"): the records of `table` are the primers (title and `Dna`).
// Runs the dimer passes of `parameters.mode` with DimerSearch and computes every property block; Tm
// values use `conditions`. The primers are shared out over `threads` workers (0: the
// machine's cores); the result is the same for any number. Reports progress 0..N per pass
// and throws base::OperationCancelled when cancelled between primers.
PrimerListResult RunPrimerListCheck(const seq::SequenceTable& table,
                                    const PrimerListParameters& parameters,
                                    const oligo::ReactionConditions& conditions,
                                    base::Progress& progress, int32_t threads = 0);

}  // namespace amplora::tools
