#pragma once
#include <cstdint>
#include <string>

#include "base/progress.hpp"
#include "design/design_result.hpp"
#include "seq/sequence_table.hpp"
#include "settings/settings.hpp"

namespace amplora::design {

// The PCR panel: its mode and the boxes the multiplex and group-specific modes show.
struct PcrPanel {
    PanelMode mode = PanelMode::Standard;
    // Multiplex: "The minimal difference between the size of PCR products, 0...N nt:".
    // Group-specific: "Mismatches allowed in last 7 bases of 3'-end, 0..5 nt:".
    std::string mPCRfilter = std::to_string(kMultiplexBoxes.filter);
    // Multiplex: "Maximum compatible primer pairs combination reported:".
    // Group-specific: "Local similarity for primer, 50-100%:".
    std::string GrSimText = std::to_string(kMultiplexBoxes.grSim);
    // Group-specific: "Report only common primers for all sequences".
    bool ReportPairs = false;
};

// The panel as choosing `mode` sets it: the mode's boxes show their starting values.
PcrPanel PanelForMode(PanelMode mode);

// Reads the panel boxes of the chosen mode as the "Run" button does and writes corrected
// values back into them: group-specific similarity outside 50..100 becomes its starting value
// (kGroupBoxes), mismatches of 4 or more become 0 (and 0 whenever the similarity is 100); a
// multiplex size difference above 10000 becomes its starting value (kMultiplexBoxes).
PanelValues ReadPanel(PcrPanel& panel);

// What one design run works on.
struct DesignInput {
    const seq::SequenceTable& table;
    const settings::Settings& settings;
    seq::MoleculeType molecule = seq::MoleculeType::DnaRna;
    // Worker threads for the per-sequence work (0: the machine's cores). The result is the
    // same for any number.
    int32_t threads = 0;
};

// The primer design: for every sequence, the left and the right candidate search, in
// group-specific mode the group marking (primers that bind only their own sequence, or not
// all sequences when only common primers are wanted, are cleared), and the pairing with
// product sizes and annealing temperatures. In multiplex mode the combinations are numbered
// over all sequences and listed in `MultiplexPairs`; a single sequence is designed twice so
// that two of its pairs can form a set. Nothing is done without sequences. Progress: maximum
// sequence count + 4, then 3 + the number of sequences done. Throws base::OperationCancelled
// when `progress` is cancelled.
DesignResult DesignPrimers(const DesignInput& input, PcrPanel& panel, base::Progress& progress);

}  // namespace amplora::design
