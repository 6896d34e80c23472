#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace amplora::align {

// The settings of the "Alignment Search" window, as numbers; the defaults are the window's
// initial texts and boxes.
struct SearchSettings {
    int32_t wSize = 5;          // "Initial searching word size, K= 2...N, nt:"
    int32_t fSize = 15;         // "Filter minimal string length, K+1...N:"
    int32_t SecFilter = 20;     // "Minimal alignment string length, K+2...N:"
    int32_t gSize = 20;         // "Gap size between strings, 0...N, nt:"
    float SimilarText = 75;     // "Local similarity, 50...100%:"
    int32_t OutputWidth = 500;  // "Output width, 10...5000, nt:"
    bool Direct = true;
    bool AntiSense = false;
    bool Reverse = false;
    bool AntiReverse = true;
    bool PUPy = false;       // "Purine-Pyrimidine's search (3 time slowly)"
    bool ShowSeq = false;    // "Extract sequence"
    bool AlignCheck = true;  // "Show alignment"
    bool CapsCheck = false;  // "Show uppercase sequence"
};

// A value corrected at the start of a search: the box (its control name) and the value it
// now shows.
struct SettingCorrection {
    std::string box;
    std::string value;
};

// Applies the start-of-search corrections in order: a word size below 2 becomes 2; a filter
// length below the word size becomes word size + 2; a minimal alignment length below the
// filter length becomes filter length + 2; a gap below 0 becomes 0; a similarity above 100 or
// below 20 becomes 80; an output width below 10 becomes 500. Returns the corrections made.
std::vector<SettingCorrection> CorrectSearchSettings(SearchSettings& settings);

// The text a similarity box shows for `value` ("75", "72.5").
std::string SimilarityText(float value);

// The similarity box's own rule, applied when its editing ends: a value below 20 or above 100
// is taken as 80.
float CorrectSimilarText(float value);

}  // namespace amplora::align
