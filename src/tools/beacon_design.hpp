#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/progress.hpp"
#include "oligo/reaction_conditions.hpp"
#include "seq/sequence_table.hpp"
#include "tools/listed_primer.hpp"
#include "tools/panel_correction.hpp"

namespace amplora::tools {

// The values of the molecular beacon panel, with their start values.
struct BeaconParameters {
    float TmBeacon = 58;                      // "Probe Tm, 55..75", °C
    int32_t BeconLength = 20;                 // "Only probe length, > 18 nt:"
    std::string BeconStem = "cgctgc";         // "Stem sequence, 0...8 nt  5'-"
    bool LoopSearch = false;                  // native beacons (hairpins) in the sequence
    bool BeaconRun = true;                    // beacons with an artificial stem
    bool BeconDimer = false;                  // the self-dimer pictogram of each beacon
    bool BeaconCheckDuplication = false;      // remove beacons with cross homologies
    std::vector<ListedPrimer> BeaconPrimers;  // pre-designed PCR primers
};

// The stem the panel shows for the native-beacon switch: "cgc" ticked, "cgctgc" not.
std::string StemForLoopSearch(bool loopSearch);

// Corrects the panel values as the panel does: a Tm below 30 or above 85 becomes 58, a length
// below 10 becomes 20, the stem is lower-cased and cleaned; a length below 18 sets the Tm to
// length + 30 when the minimal Tm (the Tm - 0.1) is above 50. Returns what it changed.
std::vector<PanelCorrection> CorrectBeacon(BeaconParameters& parameters);

// The status text of the pre-designed primer list: "Pre-designed primer list: " and the
// count, or for one primer "Primer: ", its name, " - " and its length with "nt".
std::string BeaconPrimerStatus(const std::vector<ListedPrimer>& primers);

// The region a title's "-mb START-END" tag gives, 1-based and inclusive, on a sequence of
// `length` bases, clamped to it; the whole sequence without a (well-formed) tag.
struct Region {
    int32_t first;
    int32_t last;
};
Region BeaconRegion(std::string_view title, int32_t length);

// One designed beacon: stem + probe + the stem's reverse complement.
struct BeaconRecord {
    // The sequence's number, "F" (probe on the given strand) or "R" (on its reverse
    // complement), the probe's first position on the sequence, "_" and its last: for "R" the
    // probe covers last..first of the sequence, read on the other strand.
    std::string name;
    std::string sequence;
    int32_t stemLength = 0;
    float probeTm = 0;   // °C
    float beaconTm = 0;  // °C
    float cg = 0;        // CG% of the beacon
    int32_t quality = 0;
    std::array<std::string, 3> pictogram;  // the self-dimer, with BeconDimer
};

// One native beacon: a hairpin of the sequence closed by the stem.
struct NativeBeacon {
    std::string name;      // as BeaconRecord's, for the hairpin's stretch
    std::string sequence;  // stem (upper case) + stretch + reverse complement of the stem
    float tm = 0;          // °C
    int32_t quality = 0;
    std::array<std::string, 3> pictogram;  // the self-dimer, with BeconDimer
    float pictogramTm = 0;                 // DuplexTm of the pictogram
};

struct SequenceBeacons {
    std::string Title;
    std::vector<BeaconRecord> beacons;
    std::vector<NativeBeacon> natives;
};

struct BeaconResult {
    BeaconParameters parameters;  // as corrected
    std::vector<SequenceBeacons> sequences;
};

// Beacon design over every record of `table` (its `Dna`), both strands, within each title's
// "-mb" region: probes chosen by complexity, end stabilities, Tm, freedom from self-pairing
// and (with BeaconCheckDuplication) a single binding site, closed by the first of the 16
// stems that passes; with LoopSearch also the native beacons. Tm values use the model of
// `conditions` at the reference concentrations. The parameters are corrected first: pass them
// as the panel holds them, not corrected already, since the minimal probe Tm follows from the
// given values (TmBeacon - 0.1; exactly BeconLength + 30 when a probe shorter than 18 lowers a
// minimal Tm above 50, which a Tm already lowered no longer tells). Reports progress 0..N
// over the records and throws base::OperationCancelled when cancelled.
BeaconResult RunBeaconDesign(const seq::SequenceTable& table, BeaconParameters parameters,
                             const oligo::ReactionConditions& conditions, base::Progress& progress);

}  // namespace amplora::tools
