#pragma once
#include <cstdint>
#include <string>

#include "oligo/reaction_conditions.hpp"
#include "report/report_options.hpp"
#include "seq/sequence_table.hpp"
#include "settings/general_parameter_rules.hpp"
#include "settings/settings_values.hpp"
#include "settings/side_parameter_rules.hpp"

namespace amplora::settings {

// The two sides of a primer pair.
enum class Side : int32_t { Left = 0, Right = 1 };

// The six "Bases at 3'-End" check boxes from which CGcollect builds `CGclamMask`.
struct ClampBoxes {
    bool OneCheck = true;     // "One Base C or G"
    bool TwoCheck = true;     // "Two Bases C or G "
    bool ThreeCheck = false;  // "Three Bases C or G"
    bool CheckAT = true;      // "One Base A or T"
    bool CheckTwoAT = false;  // "Two Bases A or T"
    bool AnyBases = false;    // "Any"
};

// The texts of the four concentration boxes of the "Melting Temperature" tab. A settings file
// fills them; they become reaction conditions only when OK (DataReady) applies them.
struct ConcentrationBoxes {
    std::string PrimerText = GeneralNumber(kPrimerConcentration.byDefault);  // nanomolar
    std::string KClText = GeneralNumber(kKClConcentration.byDefault);        // molar
    std::string MgCl2Text = GeneralNumber(kMgCl2Concentration.byDefault);    // molar
    std::string NH4Text = GeneralNumber(kNH4Concentration.byDefault);        // (NH4)2SO4, molar
};

// Output locations and report switches of the preferences window.
struct Preferences {
    std::string OutputFileName;  // the result text file
    std::string XmlFileName;     // the XML result file
    std::string RepeatDataBase;  // FASTA file scanned by the repeat search
    report::ReportOptions report;
};

// The primer design settings: one parameter set per side (l/r twins), the general values and
// the reaction conditions. The initialisers are the defaults of DataLoad; a parameter's
// default and limits are in side_parameter_rules.hpp or general_parameter_rules.hpp.
struct Settings {
    // General.
    int32_t SynchronicPrimer = kSynchronicPrimer.byDefault;  // 1: the sides stay equal
    int32_t Synchron = 0;     // 1: repetition test against dataset entries by name
    std::string FileDataSet;  // path of the dataset file
    std::string TagSeq;       // the dataset text
    float ProcentSimilar = kProcentSimilar.byDefault;  // percent
    int32_t Mismatch5 = kMismatch5.byDefault;  // mismatches in the last 7 bases at the 3' end
    int32_t LimitPrimers = kLimitPrimers.byDefault;
    int32_t LimitCPrimers = kLimitCPrimers.byDefault;
    int32_t QualitySynchron = 0;
    bool ShowAllPrimers = false;       // "Show All Possible Primers" (Check1)
    bool ShowAllCombinations = false;  // "Show All Possible Primer Combinations" (Check2)
    ClampBoxes clamp;
    std::string CGclamMask = "sws wws wss ssw wsw <-";
    float LsimPersent = 0;
    float RsimPersent = 0;

    // Left side.
    int32_t lminprimerlen = kMinPrimerLength.byDefault;
    int32_t lmaxprimerlen = kMaxPrimerLength.byDefault;
    float lminTm = kMinTm.byDefault;  // °C
    float lmaxTm = kMaxTm.byDefault;
    float lminTm10 = kMinTm10.byDefault;
    float lmaxTm10 = kMaxTm10.byDefault;
    float lminCG = kMinCG.byDefault;  // percent
    float lmaxCG = kMaxCG.byDefault;
    int32_t lminQuality = kMinQuality.byDefault;
    CandidateOrder lSortType = kSortType.byDefault;
    int16_t lDimerTest = 1;
    int16_t lSelfDetect = 0;
    int16_t LCopyTest = 1;
    int32_t lnAl = kDimerEnd3Bases.byDefault;
    int32_t lnb5 = kDimerInternalBases.byDefault;
    int16_t lthDimerTm = 0;
    float lTmdimer = 0;
    float linTmdimer = 0;
    bool LPrimerReport = true;
    bool lOverlapping = true;
    bool LlowComplex = true;

    // Right side.
    int32_t rminprimerlen = kMinPrimerLength.byDefault;
    int32_t rmaxprimerlen = kMaxPrimerLength.byDefault;
    float rminTm = kMinTm.byDefault;
    float rmaxTm = kMaxTm.byDefault;
    float rminTm10 = kMinTm10.byDefault;
    float rmaxTm10 = kMaxTm10.byDefault;
    float rminCG = kMinCG.byDefault;
    float rmaxCG = kMaxCG.byDefault;
    int32_t rminQuality = kMinQuality.byDefault;
    CandidateOrder rSortType = kSortType.byDefault;
    int16_t rDimerTest = 1;
    int16_t rSelfDetect = 0;
    int16_t RCopyTest = 1;
    int32_t rnAl = kDimerEnd3Bases.byDefault;
    int32_t rnb5 = kDimerInternalBases.byDefault;
    int16_t rthDimerTm = 0;
    float rTmdimer = 0;
    float rinTmdimer = 0;
    bool RPrimerReport = true;
    bool rOverlapping = true;
    bool RlowComplex = true;

    // Reaction conditions in force, and the boxes OK reads them from.
    oligo::ReactionConditions conditions;
    ConcentrationBoxes concentrationBoxes;
    // Dimer base counts of the pair test, set by OK from the two sides.
    int32_t NbDimer = 7;
    int32_t zNbDimer = 10;

    // Dataset of the repetition filter: its records and total length in bases.
    seq::SequenceTable dataSet;
    int64_t dataSetBases = 0;

    Preferences preferences;
    // The option-tag string of these settings (ComLineLoad).
    std::string comline;
};

// The defaults, as the "Default" button sets them (with the tag string built).
Settings DataLoad();

}  // namespace amplora::settings
