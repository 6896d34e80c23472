#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "repeats/simple_repeats.hpp"

namespace amplora::repeats {

// The option buttons of the database filter (read, but no report depends on them).
enum class DatabaseFilter { FromList, Unknows, NoFilter };

// The boxes and switches of the "Repeat Search" window, with the window's initial values.
struct RepeatSettings {
    int32_t inKmer = 7;         // "Initial searching word size, K= 2...N, nt:"
    int32_t Bp = 15;            // "Filter minimal string length, K+1...N:"
    int32_t FilterLenght = 50;  // "Minimal alignment string length, K+2...N:"
    int32_t gText = 10;         // "Gap size between strings, 0...N, nt:"
    float Simylar = 80;         // "Local similarity, 50...100%:"
    int32_t sAlign = 500;       // "Output Length:"

    bool Direct = true;         // "Direct - Direct"
    bool AntiSense = false;     // "Direct - Antisense"
    bool AntiReverse = true;    // "Direct - Antisense Reverse"
    bool Reverse = false;       // "Direct - Reverse"
    bool Simple = true;         // "Advanced Simple Repeat Search"
    bool NearMatche = false;    // "Purine-Pyrimidines search (3 times slowly)"
    bool ShowFreeSeq = false;   // "Show Free Sequence"
    bool RepeatsCheck = false;  // "To Scan Found Repeats in Own Database"

    // Read and handed on, without effect on the report.
    bool RepeatInside = false;  // "Remove Internal Repeats"
    bool ShowAlign = false;     // "Show Alignment"
    bool GraphShow = false;     // "Graphical Overview"
    DatabaseFilter filter = DatabaseFilter::NoFilter;

    SimpleRepeatOptions simple;

    // True when at least one of the four orientation boxes is ticked.
    bool AnyBlock() const { return Direct || AntiSense || AntiReverse || Reverse; }
};

// The values a search runs with, after the corrections.
struct RepeatParameters {
    int32_t wordSize = 7;
    int32_t filterLength = 15;
    int32_t minimalLength = 50;
    int32_t gap = 10;
    float similarity = 75;  // handed to the engine: the box value minus 5
    int32_t outputWidth = 500;
};

// `Simylar` as its change rule takes it: below 5, above 100 or not a number is 80.
float CorrectedSimilarity(float value);

// `sAlign` as its change rule takes it: below 20 or above 1500 is 500.
int32_t CorrectedOutputWidth(int32_t value);

// Applies the corrections the window writes back into its boxes when a search starts: word
// size below 1 becomes 2; filter length below 1 becomes 10, then below the word size becomes
// word size + 3; gap below 1 becomes 0; the similarity and output width rules above. Returns
// one note per changed value ("word size 0 corrected to 2").
std::vector<std::string> CorrectRepeatBoxes(RepeatSettings& settings);

// The values in force for corrected boxes: a minimal alignment length below the filter length
// runs with filter length + 1 (the box keeps its value); the engine's similarity is the box
// value minus 5. `notes` receives a note when the minimal length is raised.
RepeatParameters InForce(const RepeatSettings& settings, std::vector<std::string>* notes = nullptr);

}  // namespace amplora::repeats
