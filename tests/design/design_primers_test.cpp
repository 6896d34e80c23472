/*
 * Runs DesignPrimers end to end on seeded random DNA with the loaded default settings and checks
 * the DesignResult. Tags in each title, such as -ipcr, -pd, -snp and -lfp, steer that sequence's
 * design. The two helpers check that each primer's text matches the DNA at its position on its
 * strand, and that each standard product is bounded by its primers. Further tests cover SNP sites,
 * fixed primers, multiplex numbering, group-specific marking, protein back-translation, thread
 * independence, cancellation, and how ReadPanel corrects and writes back the panel boxes.
 */
#include "design/design_primers.hpp"

#include <gtest/gtest.h>

#include <string>

#include "base/progress.hpp"
#include "seq/alphabet.hpp"
#include "seq/translation.hpp"
#include "settings/settings.hpp"
#include "support/random_dna.hpp"

namespace amplora::design {
namespace {

using amplora::testing::RandomDna;

seq::SequenceRecord Record(const std::string& title, std::string dna) {
    // The title takes a header form: a leading >, then the tags, a trailing space and CRLF, so the
    // last tag is followed by a space like the others.
    return {">" + title + " \r\n", std::move(dna), ""};
}

DesignResult RunDesign(const seq::SequenceTable& table, PanelMode mode, int32_t threads = 1,
                       seq::MoleculeType molecule = seq::MoleculeType::DnaRna) {
    // Settings are loaded once and shared by every call, so all runs use the same defaults.
    static const settings::Settings settings = settings::DataLoad();
    PcrPanel panel;
    panel.mode = mode;
    base::NullProgress progress;
    // Each run gets a fresh panel with only the mode set and a progress object that is never
    // cancelled.
    return DesignPrimers({table, settings, molecule, threads}, panel, progress);
}

// Every candidate's text is found at its position on its strand of `dna`.
void ExpectPrimersInPlace(const SequenceDesign& s, const std::string& dna) {
    auto check = [&](const PrimerCandidate& c) {
        ASSERT_GE(c.Position, 1) << s.Title;
        // Position is 1-based, so the site starts at index Position - 1. A reverse primer must
        // equal the anti-reverse of the site.
        std::string site = dna.substr(static_cast<size_t>(c.Position - 1), c.Sequence.size());
        EXPECT_EQ(c.Direct ? site : seq::StrandConvert(site, seq::kAntiReverse), c.Sequence)
            << s.Title << " at " << c.Position;
        EXPECT_EQ(c.SequenceIndex, s.SequenceIndex);
    };
    for (const auto& c : s.LeftPrimers) check(c);
    for (const auto& c : s.RightPrimers) check(c);
}

// Every standard product begins with the forward primer's text and ends with the reverse
// complement of the reverse primer.
void ExpectProductsBetweenTheirPrimers(const SequenceDesign& s, const std::string& dna) {
    for (const Combination& k : s.Combinations) {
        // Inverse combinations are skipped; only standard products are checked as one contiguous
        // stretch of dna.
        if (k.Inverse) continue;
        const PrimerCandidate& l = s.LeftPrimers[static_cast<size_t>(k.Left)];
        const PrimerCandidate& r = s.RightPrimers[static_cast<size_t>(k.Right)];
        // Whichever side reads the given strand is taken as forward, so the same check serves
        // standard and inverse sequences.
        const PrimerCandidate& forward = l.Direct ? l : r;
        const PrimerCandidate& reverse = l.Direct ? r : l;
        ASSERT_TRUE(forward.Direct && !reverse.Direct) << s.Title << " #" << k.Number;
        const std::string product = dna.substr(static_cast<size_t>(k.ProductStart - 1),
                                               static_cast<size_t>(k.ProductLength));
        EXPECT_TRUE(product.starts_with(forward.Sequence)) << s.Title << " #" << k.Number;
        EXPECT_TRUE(product.ends_with(seq::StrandConvert(reverse.Sequence, seq::kAntiReverse)))
            << s.Title << " #" << k.Number;
    }
}

TEST(DesignPrimersTest, EveryPrimerSitsAtItsPositionOnItsStrand) {
    const std::string dna = RandomDna(21, 1500);
    // The SNP site is the 12 bases at positions 701 to 712, taken from the same DNA so it can be
    // found.
    const std::string snp = dna.substr(700, 12);
    seq::SequenceTable table;
    for (const std::string& title :
         std::vector<std::string>{"plain", "inverse -ipcr", "region -pd200-900 ", "end -pd300-e ",
                                  "target -tag600-800 ", "snp -snp=" + snp + " ", "all -all"}) {
        table.Append(Record(title, dna));
    }
    // All seven titles run under both panel modes; the second title's -ipcr makes it inverse in
    // each.
    for (PanelMode mode : {PanelMode::Standard, PanelMode::Inverse}) {
        DesignResult result = RunDesign(table, mode);
        ASSERT_EQ(result.Sequences.size(), 7u);
        for (const auto& s : result.Sequences) {
            EXPECT_FALSE(s.LeftPrimers.empty() && s.RightPrimers.empty()) << s.Title;
            ExpectPrimersInPlace(s, dna);
            ExpectProductsBetweenTheirPrimers(s, dna);
            // Left primers read the sequence as written in standard PCR, reversed in inverse.
            for (const auto& c : s.LeftPrimers) EXPECT_EQ(c.Direct, !s.Inverse) << s.Title;
            for (const auto& c : s.RightPrimers) EXPECT_EQ(c.Direct, s.Inverse) << s.Title;
        }
        EXPECT_EQ(result.Sequences[1].Inverse, true);
    }
}

TEST(DesignPrimersTest, SnpPrimersEndOnTheSiteAndAMissingSiteIsNoted) {
    const std::string dna = RandomDna(22, 1000);
    const std::string site = dna.substr(500, 10);  // bases 501..510
    seq::SequenceTable table;
    table.Append(Record("snp -q=1 -snp=" + site + " ", dna));
    table.Append(Record("absent -lsnp=acgtacgtacgtacgtacgt ", dna));
    DesignResult result = RunDesign(table, PanelMode::Standard);

    const SequenceDesign& found = result.Sequences[0];
    ASSERT_FALSE(found.LeftPrimers.empty());
    ASSERT_FALSE(found.RightPrimers.empty());
    // Left primers end on base 510, the site's last base, and right primers start on it.
    for (const auto& c : found.LeftPrimers) EXPECT_EQ(c.EndPosition(), 510);
    for (const auto& c : found.RightPrimers) EXPECT_EQ(c.Position, 510);
    EXPECT_TRUE(found.LeftMissingSnpSite.empty());

    const SequenceDesign& absent = result.Sequences[1];
    EXPECT_TRUE(absent.LeftPrimers.empty());
    // The -lsnp tag concerns only the left side. A site that is not found leaves the left list
    // empty and records the site, while the right side is still designed; with no left primers, no
    // pair forms.
    EXPECT_EQ(absent.LeftMissingSnpSite, "acgtacgtacgtacgtacgt");
    EXPECT_FALSE(absent.RightPrimers.empty());
    EXPECT_TRUE(absent.NoPairs());
}

TEST(DesignPrimersTest, FixedPrimers) {
    const std::string dna = RandomDna(23, 1000);
    const std::string reverse = seq::StrandConvert(dna.substr(799, 20), seq::kAntiReverse);
    struct Case {
        std::string tags;
        int32_t position;
        bool direct;
    };
    // The -lfp tag gives the left primer outright. It is found on either strand, and its Position
    // is counted on the given strand: the reverse text maps to 800. A text absent from the DNA
    // still comes back, at position 1 and direct.
    for (const Case& c :
         {Case{"-lfp=" + dna.substr(99, 20) + " ", 100, true},
          Case{"-lfp=" + reverse + " ", 800, false}, Case{"-lfp=acgtacgtacgtacgtac ", 1, true}}) {
        seq::SequenceTable table;
        table.Append(Record("fixed " + c.tags, dna));
        const SequenceDesign s = RunDesign(table, PanelMode::Standard).Sequences[0];
        ASSERT_EQ(s.LeftPrimers.size(), 1u) << c.tags;
        EXPECT_EQ(s.LeftPrimers[0].Position, c.position) << c.tags;
        EXPECT_EQ(s.LeftPrimers[0].Direct, c.direct) << c.tags;
    }
    // With a design region as well, the scan of the region replaces the fixed primer.
    seq::SequenceTable table;
    // -lpd300-700 adds a left design region, and every primer the test expects then starts at 300
    // or later.
    table.Append(Record("fixed -lfp=" + dna.substr(99, 20) + " -lpd300-700 ", dna));
    const SequenceDesign s = RunDesign(table, PanelMode::Standard).Sequences[0];
    ASSERT_FALSE(s.LeftPrimers.empty());
    for (const auto& c : s.LeftPrimers) EXPECT_GE(c.Position, 300);
}

TEST(DesignPrimersTest, MultiplexNumbersCombinationsOverAllSequences) {
    seq::SequenceTable table;
    table.Append(Record("first", RandomDna(24, 1200)));
    table.Append(Record("second", RandomDna(25, 1200)));
    DesignResult result = RunDesign(table, PanelMode::Multiplex);
    const auto& first = result.Sequences[0].Combinations;
    const auto& second = result.Sequences[1].Combinations;
    ASSERT_FALSE(first.empty());
    ASSERT_FALSE(second.empty());
    // In multiplex mode the combination numbers continue from one sequence to the next instead of
    // restarting.
    EXPECT_EQ(second.front().Number, first.back().Number + 1);
    ASSERT_EQ(result.MultiplexPairs.size(), first.size() + second.size());
    const MultiplexPair& last = result.MultiplexPairs.back();
    // MultiplexPairs holds one entry per combination; Sequence is a 0-based index and Combination
    // an index into that sequence's list.
    EXPECT_EQ(last.Sequence, 1);
    EXPECT_EQ(result.Sequences[1].Combinations[static_cast<size_t>(last.Combination)].Number,
              second.back().Number);

    // Standard mode on the same table restarts numbering at 1 for each sequence and fills no
    // multiplex pairs.
    DesignResult standard = RunDesign(table, PanelMode::Standard);
    EXPECT_EQ(standard.Sequences[1].Combinations.front().Number, 1);
    EXPECT_TRUE(standard.MultiplexPairs.empty());
}

// Multiplex mode designs a lone sequence twice: the copy has index 2, the same title and the same
// primer count, while the table still holds one record.
TEST(DesignPrimersTest, MultiplexDesignsASingleSequenceTwice) {
    seq::SequenceTable table;
    table.Append(Record("only", RandomDna(26, 1000)));
    DesignResult result = RunDesign(table, PanelMode::Multiplex);
    EXPECT_EQ(result.SequenceCount, 2);
    ASSERT_EQ(result.Sequences.size(), 2u);
    EXPECT_EQ(result.Sequences[1].SequenceIndex, 2);
    EXPECT_EQ(result.Sequences[1].Title, result.Sequences[0].Title);
    EXPECT_EQ(result.Sequences[1].LeftPrimers.size(), result.Sequences[0].LeftPrimers.size());
    EXPECT_EQ(table.Count(), 1);
}

TEST(DesignPrimersTest, GroupModeMarksPrimersBeforePairing) {
    // Sequences 1 and 2 share their first 600 bases; sequence 3 shares nothing.
    const std::string shared = RandomDna(30, 600);
    seq::SequenceTable table;
    table.Append(Record("one", shared + RandomDna(31, 600)));
    table.Append(Record("two", shared + RandomDna(32, 600)));
    table.Append(Record("three", RandomDna(33, 1200)));
    DesignResult result = RunDesign(table, PanelMode::GroupSpecific);
    const SequenceDesign& one = result.Sequences[0];
    size_t kept = 0, dropped = 0;
    for (const auto* list : {&one.LeftPrimers, &one.RightPrimers}) {
        for (const auto& c : *list) {
            // Primers removed in group mode stay in the list with empty text, so indices held by
            // combinations remain valid.
            if (c.Sequence.empty()) {
                ++dropped;
                continue;
            }
            ++kept;
            // Kept primers carry the marker "_3_" and lie within the 600 bases that the first two
            // sequences share.
            EXPECT_EQ(c.GroupMarker, "_3_");
            EXPECT_LE(c.EndPosition(), 600);
        }
    }
    EXPECT_GT(kept, 0u);
    EXPECT_GT(dropped, 0u);
    // No combination refers to a removed primer.
    for (const auto& k : one.Combinations) {
        EXPECT_FALSE(one.LeftPrimers[static_cast<size_t>(k.Left)].Sequence.empty());
        EXPECT_FALSE(one.RightPrimers[static_cast<size_t>(k.Right)].Sequence.empty());
    }
}

TEST(DesignPrimersTest, ProteinIsDesignedOnItsBackTranslation) {
    const std::string protein = "mkwvtfislllfssaysrgvfrrdthksei";
    seq::SequenceTable table;
    // The record's third field holds the protein, repeated three times so that the back-translated
    // DNA is long enough for primers.
    table.Append({">prot \r\n", "", protein + protein + protein});
    DesignResult result = RunDesign(table, PanelMode::Standard, 1, seq::MoleculeType::Protein);
    const SequenceDesign& s = result.Sequences[0];
    EXPECT_FALSE(s.LeftPrimers.empty());
    // Primer positions are checked against BackTranslate of the protein, the DNA the design was
    // run on.
    ExpectPrimersInPlace(s, seq::BackTranslate(protein + protein + protein));
}

TEST(DesignPrimersTest, NothingToDoWithoutSequences) {
    seq::SequenceTable table;
    EXPECT_TRUE(RunDesign(table, PanelMode::Standard).Sequences.empty());
}

TEST(DesignPrimersTest, ResultDoesNotDependOnTheNumberOfThreads) {
    seq::SequenceTable table;
    static const char* kTags[] = {"", "-ipcr", "-np=5", "(100-300)", "-op=false", "-lq=90 "};
    // There are 200 sequences of 200 to 499 bases, each with -np=6 -npc=4 and one of six extra
    // tags in turn.
    for (uint32_t i = 0; i < 200; ++i) {
        table.Append(Record("s" + std::to_string(i) + " -np=6 -npc=4 " + kTags[i % 6],
                            RandomDna(1000 + i, 200 + (i * 37) % 300)));
    }
    // Each table is designed with one thread and with two; the lists, combination numbers, indices
    // and Ta must match element by element.
    DesignResult one = RunDesign(table, PanelMode::Multiplex, 1);
    DesignResult two = RunDesign(table, PanelMode::Multiplex, 2);
    ASSERT_EQ(one.Sequences.size(), two.Sequences.size());
    size_t combinations = 0;
    for (size_t i = 0; i < one.Sequences.size(); ++i) {
        const auto& a = one.Sequences[i];
        const auto& b = two.Sequences[i];
        ASSERT_EQ(a.LeftPrimers.size(), b.LeftPrimers.size()) << i;
        ASSERT_EQ(a.RightPrimers.size(), b.RightPrimers.size()) << i;
        ASSERT_EQ(a.Combinations.size(), b.Combinations.size()) << i;
        for (size_t k = 0; k < a.LeftPrimers.size(); ++k) {
            EXPECT_EQ(a.LeftPrimers[k].Sequence, b.LeftPrimers[k].Sequence);
            EXPECT_EQ(a.LeftPrimers[k].Position, b.LeftPrimers[k].Position);
        }
        for (size_t k = 0; k < a.RightPrimers.size(); ++k) {
            EXPECT_EQ(a.RightPrimers[k].Sequence, b.RightPrimers[k].Sequence);
        }
        for (size_t k = 0; k < a.Combinations.size(); ++k) {
            EXPECT_EQ(a.Combinations[k].Number, b.Combinations[k].Number);
            EXPECT_EQ(a.Combinations[k].Left, b.Combinations[k].Left);
            EXPECT_EQ(a.Combinations[k].Right, b.Combinations[k].Right);
            EXPECT_EQ(a.Combinations[k].Ta, b.Combinations[k].Ta);
        }
        combinations += a.Combinations.size();
    }
    // This guards against a run that designs almost nothing, which would make the comparisons
    // above empty.
    EXPECT_GT(combinations, 200u);
    EXPECT_EQ(one.MultiplexPairs.size(), combinations);
}

TEST(DesignPrimersTest, CancelledRunThrows) {
    seq::SequenceTable table;
    table.Append(Record("one", RandomDna(27, 500)));
    settings::Settings settings = settings::DataLoad();
    PcrPanel panel;
    base::NullProgress progress;
    // Cancelling the progress before the call makes DesignPrimers throw OperationCancelled instead
    // of returning.
    progress.Cancel();
    EXPECT_THROW(DesignPrimers({table, settings, seq::MoleculeType::DnaRna, 2}, panel, progress),
                 base::OperationCancelled);
}

TEST(DesignPrimersTest, PanelBoxesAreCorrectedAndWrittenBack) {
    struct Case {
        PanelMode mode;
        std::string filter, similarity;
        std::string filterAfter, similarityAfter;
    };
    // In group mode a filter of 2 or 3 stands, but 4 becomes 0, and a similarity of 100 also sets
    // the filter to 0. Similarity 120 or 49 becomes 90. In multiplex mode a filter of 10000 stands
    // and 10001 becomes 10.
    for (const Case& c : {Case{PanelMode::GroupSpecific, "2", "90", "2", "90"},
                          Case{PanelMode::GroupSpecific, "3", "120", "3", "90"},
                          Case{PanelMode::GroupSpecific, "4", "80", "0", "80"},
                          Case{PanelMode::GroupSpecific, "2", "100", "0", "100"},
                          Case{PanelMode::GroupSpecific, "2", "49", "2", "90"},
                          Case{PanelMode::Multiplex, "10000", "100", "10000", "100"},
                          Case{PanelMode::Multiplex, "10001", "100", "10", "100"}}) {
        PcrPanel panel{c.mode, c.filter, c.similarity, false};
        // ReadPanel returns the parsed values and rewrites the panel's text fields with the
        // corrected text.
        PanelValues values = ReadPanel(panel);
        EXPECT_EQ(panel.mPCRfilter, c.filterAfter) << c.filter << " " << c.similarity;
        EXPECT_EQ(panel.GrSimText, c.similarityAfter) << c.filter << " " << c.similarity;
        if (c.mode == PanelMode::Multiplex) {
            // The filter box is read as the minimum size difference in multiplex mode and as the
            // group mismatch count otherwise.
            EXPECT_EQ(values.MinSizeDifference, std::stoi(c.filterAfter));
        } else {
            EXPECT_EQ(values.GroupMismatches, std::stoi(c.filterAfter));
            EXPECT_EQ(values.GroupSimilarity, std::stof(c.similarityAfter));
        }
    }
}

}  // namespace
}  // namespace amplora::design
