/*
 * Tests the Workspace that interprets the text box into a sequence table and fills the status
 * panels, plus the built-in example sequence and the command-line path helper. Each test builds a
 * fresh Workspace, feeds it text through SetBoxText, OpenText, InterpretStream or the LoadToMemory
 * calls, and checks the table records and the status panels. What is read depends on the molecule
 * type and on EditOrNot: while it is 0 the box is not read, and switching it back on reads the
 * current box again. Titles in the table end with a blank and CR LF.
 */
#include "app/workspace.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "app/example_sequence.hpp"
#include "seq/alphabet.hpp"

namespace amplora::app {
namespace {

TEST(Workspace, StartsInterpretingWithTheF12Hint) {
    Workspace ws;
    // A new workspace reads the box (EditOrNot 1) and has no special open mode.
    EXPECT_EQ(ws.EditOrNot, 1);
    EXPECT_EQ(ws.OpenSpecial, 0);
    EXPECT_EQ(ws.Status().Panel2, kF12Hint);
    EXPECT_EQ(ws.HintText(), kDnaHint);
}

TEST(Workspace, ExampleShowsItsCountsAndComposition) {
    Workspace ws;
    ws.Example();
    ASSERT_EQ(ws.Table().Count(), 1);
    EXPECT_EQ(ws.Table()[1].Title, ">seq1 -op=false -ccm=wss<  \r\n");
    // Panel1 holds the record count and the total bases; Panel2 the composition, e.g. R = A+G =
    // 420+265 = 685, Y = C+T = 731, R/Y = 685/731 = 0.937, CG% = (340+265)/1416 = 42.7.
    EXPECT_EQ(ws.Status().Panel1, "1 : 1416bp");
    EXPECT_EQ(ws.Status().Panel2, "A=420 T=391 C=340 G=265 N=0 R=685 Y=731 R/Y=0.937 CG%=42.7");
}

TEST(ExampleSequence, HasNoLongRunsAndNoRepeatedTwelveMer) {
    std::string_view text = ExampleSequence();
    // The raw example has one blank before CR LF; the table title in the test above has two.
    const std::string_view title = ">seq1 -op=false -ccm=wss< \r\n";
    ASSERT_TRUE(text.starts_with(title));
    ASSERT_TRUE(text.ends_with("\r\n"));
    std::string dna(text.substr(title.size(), text.size() - title.size() - 2));
    ASSERT_EQ(dna.size(), 1416u);
    EXPECT_EQ(dna.find_first_not_of("acgt"), std::string::npos);
    for (const char* run : {"aaaaa", "ccccc", "ggggg", "ttttt"}) {
        EXPECT_EQ(dna.find(run), std::string::npos) << run;
    }
    std::set<std::string> seen;
    // Every 12-base window must be new: insert returns false the second time a word is seen.
    for (size_t i = 0; i + 12 <= dna.size(); ++i) {
        EXPECT_TRUE(seen.insert(dna.substr(i, 12)).second) << "repeated at " << i;
    }
    for (const std::string& word : seen) {
        // A word equal to its own other-strand form is allowed; any other word must not appear in
        // both forms.
        std::string other = seq::StrandConvert(word, seq::kAntiReverse);
        EXPECT_TRUE(other == word || !seen.contains(other)) << word << " on both strands";
    }
}

TEST(Workspace, ProteinModeBackTranslates) {
    Workspace ws;
    ws.SetMoleculeType(seq::MoleculeType::Protein);
    EXPECT_EQ(ws.HintText(), kProteinHint);
    ws.SetBoxText(">p\r\nmk*\r\n");
    ASSERT_EQ(ws.Table().Count(), 1);
    EXPECT_EQ(ws.Table()[1].Protein, "mk*");
    // Each residue becomes three letters, so the three of mk* give 9 bases.
    EXPECT_EQ(ws.Table()[1].Dna, "atgaartar");
    EXPECT_EQ(ws.Status().Panel1, "Protein");
    EXPECT_EQ(ws.Status().Panel2, "1 : 3aa   351 D : DNA: 9bp");
    // Back to DNA: the box is read again for the new molecule type.
    ws.SetMoleculeType(seq::MoleculeType::DnaRna);
    // The same box in DNA mode keeps mk as the sequence and drops the *, giving 2 bases.
    EXPECT_EQ(ws.Table()[1].Dna, "mk");
    EXPECT_EQ(ws.Status().Panel1, "1 : 2bp");
}

TEST(Workspace, TextsWithoutAnythingToShowLeaveTheStatusAsItWas) {
    // Each case first shows the 4-base record, then sets a text that leaves nothing to show.
    const std::vector<std::pair<std::string, seq::MoleculeType>> cases = {
        {"", seq::MoleculeType::DnaRna},               // box emptied
        {">a\r\nefl\r\n", seq::MoleculeType::DnaRna},  // protein letters only: no bases
        {">a\r\nhhh\r\n", seq::MoleculeType::DnaRna},  // no sequence letters: no record
        {"> \r\n12\r\n", seq::MoleculeType::Protein},
    };
    for (const auto& [text, type] : cases) {
        Workspace ws;
        ws.SetBoxText(">a\r\nacgt\r\n");
        ws.SetMoleculeType(type);
        StatusTexts before = ws.Status();
        ws.SetBoxText(text);
        // Only in DNA mode must the table be empty; in protein mode the count is not checked.
        if (type == seq::MoleculeType::DnaRna) {
            EXPECT_EQ(ws.Table().Count(), 0) << text;
        }
        EXPECT_EQ(ws.Status().Panel1, before.Panel1) << text;
        EXPECT_EQ(ws.Status().Panel2, before.Panel2) << text;
    }
}

TEST(Workspace, AlignmentFormatsShowOnlyTheCount) {
    Workspace ws;
    ws.SetBoxText("#mega\r\n#a ac-gt\r\n#b ac-ga\r\n");
    // The # lines make Format report 3; the gap dashes stay in the Dna field and the status shows
    // only the record count 2.
    EXPECT_EQ(ws.Format(), 3);
    EXPECT_EQ(ws.Status().Panel1, "2");
    EXPECT_EQ(ws.Table()[1].Dna, "ac-gt");
    EXPECT_EQ(ws.Table()[1].Protein, "");
}

TEST(Workspace, InterpretationOffKeepsTheTableUntilSwitchedOn) {
    Workspace ws;
    ws.SetBoxText(">a\r\nacgt\r\n");
    ws.ToggleInterpretation();
    EXPECT_EQ(ws.EditOrNot, 0);
    // While interpretation is off, the box changes but the table and status keep the single 4-base
    // record.
    ws.SetBoxText(">a\r\nacgt\r\n>b\r\ngg\r\n");
    EXPECT_EQ(ws.Table().Count(), 1);
    EXPECT_EQ(ws.Status().Panel1, "1 : 4bp");
    ws.ToggleInterpretation();
    EXPECT_EQ(ws.EditOrNot, 1);
    // Switching back on reads the current box: 4 + 2 = 6 bases in 2 records.
    EXPECT_EQ(ws.Table().Count(), 2);
    EXPECT_EQ(ws.Status().Panel1, "2 : 6bp");
}

TEST(Workspace, TagRequestIsReplacedInTheBox) {
    Workspace ws;
    // comline replaces each /? in a title, both in the box text and in the table.
    ws.comline = "-npcr=2";
    ws.SetBoxText(">s1 /?\r\nacgt\r\n>s2 /?\r\ngg\r\n");
    EXPECT_EQ(ws.BoxText(), ">s1 -npcr=2\r\nacgt\r\n>s2 -npcr=2\r\ngg\r\n");
    EXPECT_EQ(ws.Table()[2].Title, ">s2 -npcr=2 \r\n");
}

TEST(Workspace, RecordsLeftOutAreShownUntilEverythingFitsAgain) {
    // The constructor argument caps the table at 2 records; the other 2 are counted in Panel3.
    Workspace ws(2);
    ws.SetBoxText(">a\r\nac\r\n>b\r\ngt\r\n>c\r\ncc\r\n>d\r\naa\r\n");
    EXPECT_EQ(ws.Table().Count(), 2);
    EXPECT_EQ(ws.Status().Panel1, "2 : 4bp");
    EXPECT_EQ(ws.Status().Panel3, "2 sequences left out: the sequence table holds at most 2");
    ws.SetBoxText(">a\r\nac\r\n");
    // Once the box fits within the cap, Panel3 is cleared.
    EXPECT_EQ(ws.Status().Panel3, "");
}

// A FASTA file read part by part ends as the box would leave it: the records, their protein
// lengths, the status and the left-out count; a text it does not take leaves the table empty.
TEST(Workspace, StreamedFastaEqualsTheBoxInterpretation) {
    // The text mixes LF, CR and CR LF ends, blank lines, capitals, U, an empty title and trailing
    // blanks, so stream and box reading must agree on each.
    const std::string text =
        " \n>a one\nACGTU\nxe\n>\nnnn\n>b\r>c\r\ngattaca   \n\n>d\nacg\n>e\nt  ";
    for (seq::MoleculeType type : {seq::MoleculeType::DnaRna, seq::MoleculeType::Protein}) {
        // Both are capped at 4 records so the left-out count is compared too.
        Workspace box(4), streamed(4);
        box.SetMoleculeType(type);
        streamed.SetMoleculeType(type);
        // The box gets the text as BoxTextFromBytes converts it, while the stream gets the raw
        // bytes.
        box.SetBoxText(BoxTextFromBytes(text));
        std::istringstream in(text);
        ASSERT_TRUE(streamed.InterpretStream(in));
        EXPECT_EQ(streamed.Format(), box.Format());
        ASSERT_EQ(streamed.Table().Count(), box.Table().Count());
        for (int32_t i = 1; i <= box.Table().Count(); ++i) {
            EXPECT_EQ(streamed.Table()[i].Title, box.Table()[i].Title);
            EXPECT_EQ(streamed.Table()[i].Dna, box.Table()[i].Dna);
            EXPECT_EQ(streamed.Table()[i].Protein, box.Table()[i].Protein);
            EXPECT_EQ(streamed.Table()[i].ProteinLength, box.Table()[i].ProteinLength);
        }
        EXPECT_EQ(streamed.Status().Panel1, box.Status().Panel1);
        EXPECT_EQ(streamed.Status().Panel2, box.Status().Panel2);
        EXPECT_EQ(streamed.Status().Panel3, box.Status().Panel3);
    }
    Workspace ws;
    ws.SetBoxText(">x\r\nacgt\r\n");
    std::istringstream genBank("LOCUS x\nACCESSION x\nORIGIN\n 1 acgt\n//\n");
    // A GenBank text is refused, and the table from the earlier box is cleared rather than kept.
    EXPECT_FALSE(ws.InterpretStream(genBank));
    EXPECT_EQ(ws.Table().Count(), 0);
}

// An RTF file is loaded as its plain text, as "&Open ..." reads it; an unreadable file is an
// error the caller shows.
TEST(Workspace, LoadToMemoryFileReadsRtfAsItsText) {
    // A folder per process keeps parallel runs apart.
    const std::string dir = ::testing::TempDir() + "amplora_load_" + std::to_string(getpid());
    std::filesystem::create_directories(dir);
    const struct {
        const char* name;
        const char* bytes;
    } files[] = {
        {"plain.txt", ">s1 first\nacgt\n>s2\nggcc\n"},
        {"doc.rtf",
         "{\\rtf1\\ansi{\\fonttbl{\\f0 Courier;}}\\f0 >s1 first\\par acgt\\par >s2\\par ggcc}"},
    };
    for (const auto& f : files) {
        const std::string path = dir + "/" + f.name;
        std::ofstream(path, std::ios::binary) << f.bytes;
        Workspace ws;
        std::string error;
        ASSERT_TRUE(ws.LoadToMemoryFile(path, error)) << error;
        ASSERT_EQ(ws.Table().Count(), 2) << f.name;
        EXPECT_EQ(ws.Table()[1].Title, ">s1 first \r\n") << f.name;
        EXPECT_EQ(ws.Table()[1].Dna, "acgt") << f.name;
        EXPECT_EQ(ws.Table()[2].Dna, "ggcc") << f.name;
    }
    Workspace ws;
    std::string error;
    EXPECT_FALSE(ws.LoadToMemoryFile(dir + "/missing.rtf", error));
    // The message joins the path with the system's error text.
    EXPECT_EQ(error, "cannot read " + dir + "/missing.rtf: No such file or directory");
    std::filesystem::remove_all(dir);
}

TEST(Workspace, LoadToMemoryReadsLinesWithoutReduction) {
    Workspace ws;
    ws.SetBoxText(">old\r\nacgt\r\n");
    // Lines before the first title are dropped, the title is lowercased and trimmed to one blank,
    // and the later lines are appended as they are, so the inner blank counts: "ac gtttt" is 8 and
    // "nnx" 3, giving 11bp.
    std::istringstream first("ignored line\n  >S1 First  \r\nAC GT\n\n");
    std::istringstream second("ttt\r>s2\rNNx\n");
    ws.LoadToMemory({&first, &second});
    // OpenSpecial 1 marks a table loaded from files: the box is emptied and later box edits are
    // not read.
    EXPECT_EQ(ws.OpenSpecial, 1);
    EXPECT_EQ(ws.BoxText(), "");
    ASSERT_EQ(ws.Table().Count(), 2);
    EXPECT_EQ(ws.Table()[1].Title, ">s1 first \r\n");
    EXPECT_EQ(ws.Table()[1].Dna, "ac gtttt");
    EXPECT_EQ(ws.Table()[2].Dna, "nnx");
    EXPECT_EQ(ws.Table()[1].Protein, "");
    EXPECT_EQ(ws.Status().Panel1, "2 : 11bp");
    // Box changes are not interpreted now; a molecule-type choice is.
    ws.SetBoxText(">x\r\nggg\r\n");
    EXPECT_EQ(ws.Table().Count(), 2);
    // Choosing a molecule type reads the box again, replacing the loaded table with the box's one
    // record.
    ws.SetMoleculeType(seq::MoleculeType::DnaRna);
    EXPECT_EQ(ws.Table().Count(), 1);
    EXPECT_EQ(ws.Table()[1].Dna, "ggg");
}

TEST(Workspace, ClearSequenceRestoresTheStartState) {
    Workspace ws;
    ws.SetMoleculeType(seq::MoleculeType::Protein);
    // OpenText also sets the file path that SecondPanel2 shows.
    ws.OpenText(">a\r\nacgt\r\n", "/data/a.fa");
    ws.Example();
    ws.ToggleInterpretation();
    // ClearSequence undoes the protein mode, the opened file, the example and the switched-off
    // interpretation in one call.
    ws.ClearSequence();
    EXPECT_EQ(ws.Table().Count(), 0);
    EXPECT_EQ(ws.BoxText(), "");
    EXPECT_EQ(ws.EditOrNot, 1);
    EXPECT_EQ(ws.MoleculeType(), seq::MoleculeType::DnaRna);
    EXPECT_EQ(ws.HintText(), kDnaHint);
    EXPECT_EQ(ws.Status().Panel1, "");
    EXPECT_EQ(ws.Status().Panel2, kF12Hint);
    EXPECT_EQ(ws.Status().SecondPanel2, "");  // the file path
}

TEST(Workspace, OpenedFilesReadTheSameInEveryEncodingAndLineEndStyle) {
    const std::string expected = ">caf\xC3\xA9 \r\n";
    // The same title in four forms, multi-byte with CR LF, single-byte with LF, single-byte with
    // CR, and RTF with an escaped byte, must all give the same title bytes.
    for (const std::string bytes :
         {">caf\xC3\xA9\r\nacgt\r\n", ">caf\xE9\nacgt\n", ">caf\xE9\racgt\r",
          "{\\rtf1\\ansi >caf\\'e9\\par acgt\\par}"}) {
        Workspace ws;
        ws.OpenText(bytes, "/data/x.fa");
        ASSERT_EQ(ws.Table().Count(), 1) << bytes;
        EXPECT_EQ(ws.Table()[1].Title, expected) << bytes;
        EXPECT_EQ(ws.Table()[1].Dna, "acgt") << bytes;
        EXPECT_EQ(ws.Status().SecondPanel2, "/data/x.fa");
    }
}

TEST(CommandLinePath, DropsSurroundingQuotesOnly) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"\"/tmp/my seq.fa\"", "/tmp/my seq.fa"},
        {"/tmp/seq.fa", "/tmp/seq.fa"},
        {"\"", "\""},
        {"", ""},
    };
    // Only a quote at both ends is removed; a lone quote and an empty argument pass through.
    for (const auto& [arg, path] : cases) EXPECT_EQ(CommandLinePath(arg), path) << arg;
}

}  // namespace
}  // namespace amplora::app
