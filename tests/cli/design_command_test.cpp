/*
 * Runs the design command in-process and checks its primer reports, XML and workbook output, and
 * how options, title tags and settings keys shape them. Inputs are reproducible gene-like DNA
 * written to a per-process temporary folder, or fixture files; the fixture sets a fixed time stamp
 * and user name so reports can match golden files and each other byte for byte. The multiplex
 * tests show that the multiplex report goes only to a file named with --multiplex-report, that its
 * options need that file, that size control reaches the set search, and that more than 300 pairs
 * need --yes. The remaining tests cover failure statuses, correction messages and the hint for
 * sequences without pairs.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "support/cli_run.hpp"
#include "support/golden.hpp"
#include "support/random_dna.hpp"
#include "support/xlsx_reader.hpp"

namespace amplora::cli {
namespace {

using ::testing::ContainsRegex;
using ::testing::HasSubstr;

using amplora::testing::Amplora;
using amplora::testing::CliRun;

// A reproducible gene-like DNA text: no base four times in a row.
std::string GeneLikeDna(uint32_t seed, size_t length) {
    // The same seed and length always give the same text, so two files built from the same seeds
    // hold the same DNA.
    return amplora::testing::RandomDna(seed, length, 3);
}

// Whether `text` holds `part`; a failure names the missing part, not the whole text.
::testing::AssertionResult Holds(const std::string& text, const std::string& part) {
    // A failure reports only the text's length, because a full design report is too large to print
    // usefully.
    if (text.find(part) != std::string::npos) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "\"" << part << "\" is not in the " << text.size() << " characters";
}

// Whether `text` has a match of the regular expression `pattern`.
::testing::AssertionResult Matches(const std::string& text, const std::string& pattern) {
    // The pattern uses std::regex's default ECMAScript syntax and is compiled on every call.
    if (std::regex_search(text, std::regex(pattern))) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "no match of " << pattern << " in the " << text.size() << " characters";
}

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    // A file that cannot be opened reads as an empty string rather than failing.
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

class DesignCommandTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // SOURCE_DATE_EPOCH fixes the time stamp and AMPLORA_USER the user name, the two values in
        // a report that would otherwise change from run to run.
        setenv("SOURCE_DATE_EPOCH", "1700000000", 1);
        setenv("AMPLORA_USER", "tester", 1);
        dir_ = std::filesystem::temp_directory_path() /
               ("amplora_design_cli_" + std::to_string(getpid()));
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }

    // Writes a FASTA file of one record per title, each with its own gene-like DNA of
    // `length` bases, and returns its path.
    std::string Fasta(const std::string& name, const std::vector<std::string>& titles,
                      size_t length) {
        const std::filesystem::path path = dir_ / name;
        std::ofstream file(path);
        for (size_t i = 0; i < titles.size(); ++i) {
            // The seed is the record's position plus one, so files with the same number of titles
            // and the same length share their DNA record by record.
            file << ">" << titles[i] << "\n"
                 << GeneLikeDna(static_cast<uint32_t>(i + 1), length) << "\n";
        }
        return path.string();
    }

    // Records of 1000 bases with 8 candidates a side and at most `perSequence` combinations.
    std::string MultiplexFasta(const std::string& name, int sequences, int perSequence) {
        std::vector<std::string> titles;
        for (int i = 1; i <= sequences; ++i) {
            // Titles look like "m1 -np=8 -npc=3": the tags after the name set the candidates a
            // side and the cap on combinations for that record.
            titles.push_back("m" + std::to_string(i) +
                             " -np=8 -npc=" + std::to_string(perSequence));
        }
        return Fasta(name, titles, 1000);
    }

    std::filesystem::path dir_;
};

TEST_F(DesignCommandTest, TitleWithALengthInWordsStillGetsPrimerLists) {
    // "500000 bases" names no stretch of this 2 kb sequence: the whole of it is designed over.
    const std::string dna = GeneLikeDna(11, 2000);
    // The title's "500000 bases" names no stretch of the 2000 bases, so the whole sequence is
    // designed over.
    const CliRun run =
        Amplora({"design", "--defaults", "-q", "-"}, ">HS11286 500000 bases\n" + dna);
    ASSERT_EQ(run.status, 0) << run.err;
    // "( " followed by a digit from 1 to 9 means the selected-primer count in that heading is not
    // zero.
    EXPECT_TRUE(Matches(run.out, "Selected Left Primers[^\n]*\\( [1-9]"));
    EXPECT_TRUE(Matches(run.out, "Selected Right Primers[^\n]*\\( [1-9]"));
}

TEST_F(DesignCommandTest, ExampleGivesNamedPrimersAndCombinations) {
    const CliRun run = Amplora({"design", "--defaults", "--example"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    EXPECT_TRUE(Holds(run.out, "              PCR Primer Selection Results\n"));
    // Primer names follow the form 1F<digits>_<digits>, each with its Tm to one decimal and then
    // its Tm(10).
    EXPECT_TRUE(Matches(run.out, "\n>1F[0-9]+_[0-9]+ Tm=[0-9]+\\.[0-9]°C Tm\\(10\\)="));
    EXPECT_TRUE(Matches(run.out, "\n>1R[0-9]+_[0-9]+ Tm="));
    EXPECT_TRUE(Holds(run.out, "\n      Compatible combination of pair primers  = 1 \n"));
    EXPECT_TRUE(Matches(run.out, "\nLength of PCR Product= [0-9]+ \n"));
    // The report uses plain LF line ends; no carriage return appears anywhere.
    EXPECT_EQ(run.out.find('\r'), std::string::npos);
}

// Three small records: a standard design, an inverse one with its two sides in separate
// regions, and one with a product size range.
TEST_F(DesignCommandTest, SmallRunMatchesItsGoldenTextAndXml) {
    const std::string xml = (dir_ / "small.xml").string();
    // The fixture file holds the three records described above; the text and XML outputs are
    // checked against separate golden files.
    const CliRun run = Amplora({"design", "--defaults", "--xml", xml,
                                AMPLORA_SOURCE_DIR "/tests/fixtures/design_small.fa"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(amplora::testing::CompareGolden("design_run_small.txt", run.out), "");
    EXPECT_EQ(amplora::testing::CompareGolden("design_run_small.xml", ReadFile(xml)), "");
}

TEST_F(DesignCommandTest, ReportsAreByteIdenticalForAnyThreadCount) {
    // Few candidates and combinations per record keep the run short; multiplex mode numbers
    // the combinations over all records.
    static const char* const kTags[] = {"", " -ipcr -lpd100-200 -rpd250-350", " (150-400)",
                                        " -lq=90", " -op=false"};
    const std::filesystem::path path = dir_ / "many.fa";
    {
        std::ofstream file(path);
        for (uint32_t i = 0; i < 200; ++i) {
            file << ">s" << i << " -np=5 -npc=3" << kTags[i % 5] << "\n"
                 << GeneLikeDna(100 + i, 300 + (i * 53) % 151) << "\n";
        }
    }
    std::vector<CliRun> runs;
    for (const char* threads : {"1", "2"}) {
        const std::string xml = (dir_ / (std::string("t") + threads + ".xml")).string();
        // Each thread count writes its own XML file, t1.xml or t2.xml, so the two can be compared
        // afterwards.
        runs.push_back(Amplora({"design", "--defaults", "--mode", "multiplex", "--threads", threads,
                                "--xml", xml, path.string()}));
        ASSERT_EQ(runs.back().status, 0) << runs.back().err;
    }
    // The title comes out as given, tags included, followed by a trailing space.
    EXPECT_TRUE(Holds(runs[0].out, "\n>s199 -np=5 -npc=3 -op=false \n"));
    EXPECT_TRUE(Holds(runs[0].out, "Compatible combination of iPCR pair primers"));
    // EXPECT_TRUE on == rather than EXPECT_EQ, so a mismatch does not print both long reports.
    EXPECT_TRUE(runs[0].out == runs[1].out) << "the text reports differ";
    EXPECT_TRUE(ReadFile(dir_ / "t1.xml") == ReadFile(dir_ / "t2.xml")) << "the XML differs";
}

TEST_F(DesignCommandTest, XmlParsesAndTheWorkbookHoldsItsThreeSheets) {
    const std::string xml = (dir_ / "design.xml").string();
    const std::string xlsx = (dir_ / "design.xlsx").string();
    const CliRun run = Amplora({"design", "--defaults", "--example", "--xml", xml, "--xlsx", xlsx});
    ASSERT_EQ(run.status, 0) << run.err;

    using amplora::testing::CommandText;
    // The XML checks run only where xmllint is installed; the workbook checks below always run.
    if (std::system("xmllint --version >/dev/null 2>&1") == 0) {
        // --noout with no output at all means the XML parsed without errors.
        EXPECT_EQ(CommandText("xmllint --noout '" + xml + "' 2>&1"), "");
        EXPECT_EQ(CommandText("xmllint --xpath 'string(/PCR/sequence/@id)' '" + xml + "'"),
                  ">seq1\n");
        EXPECT_EQ(CommandText("xmllint --xpath "
                              "'string(/PCR/sequence/combination[1]/@id)' '" +
                              xml + "'"),
                  "1\n");
        EXPECT_THAT(CommandText("xmllint --xpath "
                                "'string(/PCR/sequence/primers/primer[1]/@name)' '" +
                                xml + "'"),
                    ContainsRegex("^1F[0-9]+_[0-9]+\n$"));
    }

    const auto read = amplora::testing::ReadXlsx(xlsx);
    ASSERT_EQ(read.status, 0) << read.text;
    const std::string& dump = read.text;
    EXPECT_TRUE(Holds(dump,
                      "sheet|Primers List\ncell|A1|'seq1 -op=false -ccm=wss<'|General|"
                      "Courier New|bold\n"));
    EXPECT_TRUE(Holds(dump, "sheet|Primer Combinations\n"));
    EXPECT_TRUE(Holds(dump, "sheet|Multiplex Primer-Dimers\n"));
    const std::vector<std::string> listHeaders = {"'Name'",
                                                  "'Sequence'",
                                                  "'Position'",
                                                  "'Length (bp)'",
                                                  "'Tm'",
                                                  "'Tm(10)'",
                                                  "'[CG%]'",
                                                  "'Molecular Weight (Dalton)'",
                                                  "'Primer Quality (0-120)'"};
    const std::vector<std::string> combinationHeaders = {
        "\"Primer's Name\"", "'Sequence'",         "'Position'", "'Length (bp)'", "'Tm'", "'Tm10'",
        "'Quality (0-120)'", "'PCR Product (bp)'", "'Ta PCR '"};
    // Position of the second sheet in the dump: list headers must appear before it and combination
    // headers after it.
    const size_t combinations = dump.find("sheet|Primer Combinations");
    for (size_t column = 0; column < 9; ++column) {
        // Builds the references A2 to I2, the header row of both sheets.
        const std::string cell = std::string("cell|") + static_cast<char>('A' + column) + "2|";
        EXPECT_LT(dump.find(cell + listHeaders[column] + "|"), combinations) << cell;
        EXPECT_NE(dump.find(cell + combinationHeaders[column] + "|", combinations),
                  std::string::npos)
            << cell;
    }
    // Row 3, column A of the first sheet holds the first primer's name.
    EXPECT_TRUE(Matches(dump, "cell\\|A3\\|'1F[0-9]+_[0-9]+'\\|"));
}

TEST_F(DesignCommandTest, MultiplexReportGoesToTheNamedFile) {
    const std::string fasta = MultiplexFasta("mplex.fa", 2, 3);
    const std::filesystem::path report = dir_ / "sets.txt";
    // --sets and --conflict-table choose what goes into the multiplex report, and
    // --multiplex-report names its file.
    const CliRun run = Amplora({"design", "--defaults", "--mode", "multiplex", "--sets",
                                "--conflict-table", "--multiplex-report", report.string(), fasta});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    // The design report itself still goes to standard output.
    EXPECT_TRUE(Holds(run.out, "Compatible combination of pair primers  = 4 \n"));
    const std::string text = ReadFile(report);
    // The multiplex report opens with its heading and a rule of 77 underscores.
    EXPECT_TRUE(text.starts_with("\n          Multiplex PCR\n" + std::string(77, '_') + "\n\n"))
        << text;
    // This expects the report's own spelling, "compatibile", exactly as it appears.
    EXPECT_THAT(text, HasSubstr("\nNon compatibile pair primers: \n"));
    EXPECT_THAT(text, HasSubstr("Compatible combination of pair primers for multiplex PCR"));
}

// No multiplex report is written unasked: a report part without --multiplex-report is a
// usage error, and the user's mPCR.txt in the current folder stays byte for byte.
TEST_F(DesignCommandTest, TheMultiplexReportIsWrittenOnlyWhereAsked) {
    const std::string fasta = MultiplexFasta("asked.fa", 2, 3);
    // A CRLF line end written in binary mode makes any rewrite of this file show as a byte
    // difference.
    const std::string users = "the user's own mPCR.txt\r\n";
    std::ofstream(dir_ / "mPCR.txt", std::ios::binary) << users;
    const std::filesystem::path before = std::filesystem::current_path();
    // The run happens inside dir_, so any file written under a relative name lands next to the
    // user's mPCR.txt.
    std::filesystem::current_path(dir_);
    const struct {
        std::vector<std::string> options;
        int status;
        std::string err;
    } cases[] = {
        {{}, 0, ""},
        {{"--sets"}, 2, "amplora: --sets requires --multiplex-report\n"},
        {{"--report-dimers"}, 2, "amplora: --report-dimers requires --multiplex-report\n"},
        {{"--conflict-table"}, 2, "amplora: --conflict-table requires --multiplex-report\n"},
        {{"--compatible-table"}, 2, "amplora: --compatible-table requires --multiplex-report\n"},
        {{"--sets", "--multiplex-report", "sets.txt"}, 0, ""},
    };
    for (const auto& c : cases) {
        std::vector<std::string> args{"design", "--defaults", "--mode", "multiplex", fasta};
        args.insert(args.end(), c.options.begin(), c.options.end());
        const CliRun run = Amplora(args);
        // With the exact stderr text, each report option given without a file must fail with
        // status 2.
        EXPECT_EQ(run.status, c.status) << run.err;
        EXPECT_EQ(run.err, c.err);
        // The user's file must be byte-identical after every case, including the successful ones.
        EXPECT_EQ(ReadFile(dir_ / "mPCR.txt"), users);
    }
    // The working folder is restored before TearDown removes dir_.
    std::filesystem::current_path(before);
    // The relative "sets.txt" of the last case was written inside dir_, where the run took place.
    EXPECT_THAT(ReadFile(dir_ / "sets.txt"), HasSubstr("Multiplex PCR"));
}

TEST_F(DesignCommandTest, SizeControlOptionsReachTheSetSearch) {
    // Products of two 1000-base records never differ by 5000 bases.
    const std::string fasta = MultiplexFasta("sizes.fa", 2, 2);
    const std::string none = "No compatible combination of pair primers for multiplex PCR found.";
    const struct {
        std::vector<std::string> options;
        bool setsFound;
    } cases[] = {
        {{}, true},
        {{"--min-size-diff", "5000"}, false},
        {{"--min-size-diff", "5000", "--no-size-control"}, true},
    };
    for (const auto& c : cases) {
        // Every case writes to the same report path; ReadFile reads what the case just wrote.
        const std::filesystem::path report = dir_ / "sizes.txt";
        std::vector<std::string> args = {"design",        "--defaults", "--mode",
                                         "multiplex",     "--sets",     "--multiplex-report",
                                         report.string(), fasta};
        args.insert(args.end(), c.options.begin(), c.options.end());
        const CliRun run = Amplora(args);
        ASSERT_EQ(run.status, 0) << run.err;
        const std::string text = ReadFile(report);
        // Holds gives an AssertionResult, compared here as a bool: the "none found" line appears
        // exactly when no sets are expected.
        EXPECT_EQ(Holds(text, none), !c.setsFound) << text;
        // A required size difference of 5000 rules out every set, and --no-size-control lifts that
        // requirement again.
        EXPECT_EQ(Holds(text, "For combination pair primers no. 1 found "), c.setsFound) << text;
    }
}

TEST_F(DesignCommandTest, MoreThanThreeHundredPairsNeedYes) {
    const std::string question = "Number of primer combinations very big for the fast analysis: ";
    const struct {
        int sequences, perSequence;
        bool yes;
        bool analysed;
    } cases[] = {
        {6, 50, false, true},
        {7, 43, false, false},
        {7, 43, true, true},
    };
    for (const auto& c : cases) {
        // 6 × 50 = 300 pairs run without asking; 7 × 43 = 301 is over the limit and needs --yes.
        const int pairs = c.sequences * c.perSequence;
        const std::string label = std::to_string(pairs) + (c.yes ? " --yes" : "");
        // The label in each file name keeps the three cases' inputs and reports apart.
        const std::string fasta = MultiplexFasta("p" + label + ".fa", c.sequences, c.perSequence);
        const std::filesystem::path report = dir_ / ("m" + label + ".txt");
        std::vector<std::string> args = {
            "design",           "--defaults",         "--mode",        "multiplex",
            "--conflict-table", "--multiplex-report", report.string(), fasta};
        if (c.yes) args.push_back("--yes");
        const CliRun run = Amplora(args);
        ASSERT_EQ(run.status, 0) << label << ": " << run.err;
        // The design report is written either way.
        ASSERT_TRUE(Holds(run.out, "pair primers  = " + std::to_string(pairs) + " \n")) << label;
        // No count one higher appears, which rules out a pair number beyond the expected count.
        EXPECT_FALSE(Holds(run.out, "pair primers  = " + std::to_string(pairs + 1))) << label;
        // The multiplex report exists only when the analysis ran, so its presence shows which path
        // was taken.
        EXPECT_EQ(std::filesystem::exists(report), c.analysed) << label;
        // When skipped, stderr explains why with the pair count and mentions --yes; the run still
        // exits 0.
        EXPECT_EQ(run.err, c.analysed ? ""
                                      : "amplora: " + question + std::to_string(pairs) +
                                            "; the multiplex analysis was skipped (--yes "
                                            "runs it)\n")
            << label;
    }
}

TEST_F(DesignCommandTest, ModesAndTagsReachTheReport) {
    const std::string dna = GeneLikeDna(7, 900);
    const std::filesystem::path group = dir_ / "group.fa";
    {
        // The second record shares the first 600 bases of the first.
        std::ofstream file(group);
        // Both records share their first 600 bases, which gives group mode a common stretch to
        // design over.
        file << ">g1\n" << dna << "\n>g2\n" << dna.substr(0, 600) << GeneLikeDna(8, 300) << "\n";
    }
    // The SNP tag names a site that does not occur in the record, so no left primers are selected
    // and hence no pairs.
    const std::string snp = Fasta("snp.fa", {"absent -lsnp=acgtacgtacgtacgtacgt"}, 800);
    const struct {
        std::vector<std::string> args;
        std::vector<std::string> found;
    } cases[] = {
        {{"--example", "--mode", "inverse"},
         {"Selected Left Primers (Reverse) for Inverse PCR: (",
          "Selected Right Primers (Reverse) for Inverse PCR: (",
          "   Compatible combination of iPCR pair primers  = 1 \n"}},
        {{group.string(), "--mode", "group"},
         {"\nThe group-specific PCR primers and combinations for all these sequences:\n\n\n",
          "\n>1F", "\n>2F"}},
        {{snp},
         {"\nThe SNP site acgtacgtacgtacgtacgt does not occur in this sequence: no left "
          "primers.\n",
          "Selected Right Primers (Forward) for Regular PCR: (",
          "\n\nNo primer pairs found for this sequence.\n\n"}},
    };
    for (const auto& c : cases) {
        // --no-info is given to every case, along with --defaults.
        std::vector<std::string> args = {"design", "--defaults", "--no-info"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const CliRun run = Amplora(args);
        ASSERT_EQ(run.status, 0) << c.args[0] << ": " << run.err;
        for (const std::string& text : c.found) EXPECT_TRUE(Holds(run.out, text)) << c.args[0];
    }
}

TEST_F(DesignCommandTest, FailuresAndCorrections) {
    const std::string missing = (dir_ / "no-such.fa").string();
    const std::string unwritable = (dir_ / "no-such-dir" / "out").string();
    // The folder check names the missing parent folder, not the file.
    const std::string noFolder =
        ": the folder " + (dir_ / "no-such-dir").string() + " does not exist\n";
    const struct {
        std::vector<std::string> args;
        int status;
        std::string err;
    } cases[] = {
        {{missing}, 1, "no-such.fa"},
        {{"--example", "-o", unwritable}, 1, "amplora: cannot write " + unwritable + noFolder},
        {{"--example", "--xml", unwritable}, 1, "amplora: cannot write " + unwritable + noFolder},
        {{"--example", "--xlsx", unwritable + ".xlsx"}, 1, "no-such-dir"},
        {{"--example", "--mode", "multiplex", "--sets", "--multiplex-report", unwritable},
         1,
         "amplora: cannot write " + unwritable + noFolder},
        {{"--example", "--mode", "bogus"}, 2, "--mode"},
        {{"--example", "--min-size-diff", "wide"}, 2, "--min-size-diff"},
        {{"--example", "--threads", "-1"}, 2, "--threads"},
        {{"--example", "--mode", "multiplex", "--max-sets", "5000"},
         0,
         "amplora: --max-sets 5000 is out of range; 100 is used\n"},
        {{"--example", "--mode", "multiplex", "--min-size-diff", "20000"},
         0,
         "amplora: --min-size-diff 20000 is out of range; 10 is used\n"},
        {{"--example", "--mode", "group", "--mismatches", "4"},
         0,
         "amplora: --mismatches 4 is out of range; 0 is used\n"},
        {{"--example", "--tags", "-lmntm10=8 -mnpl=13"},
         0,
         "amplora: seq1: left Minimal Primers Length: 13 corrected to 18\n"
         "amplora: seq1: left Minimal Tm of 3'-end primers: 8 corrected to 15\n"
         "amplora: seq1: right Minimal Primers Length: 13 corrected to 18\n"},
    };
    for (const auto& c : cases) {
        std::vector<std::string> args = {"design", "--defaults"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const CliRun run = Amplora(args);
        // The last argument labels each case in failure messages.
        const std::string label = c.args.back();
        EXPECT_EQ(run.status, c.status) << label << ": " << run.err;
        if (c.status == 0) {
            // A successful run must give exactly the expected corrections on stderr, nothing more.
            EXPECT_EQ(run.err, c.err) << label;
            continue;
        }
        EXPECT_THAT(run.err, HasSubstr(c.err)) << label;
        if (c.status == 1) {
            // A failing path gives exactly one line on stderr.
            EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
            // Paths are checked before the design runs: no report is written at all.
            EXPECT_EQ(run.out, "") << label;
        }
    }
}

TEST_F(DesignCommandTest, TagsActAsIfWrittenAtTheEndOfEveryTitle) {
    const std::string tags = "(300-1400) -npc=4";
    // written.fa and plain.fa have the same number of titles and the same length, so they hold the
    // same DNA and differ only in their titles.
    const std::string written = Fasta("written.fa", {"t1 " + tags, "t2 " + tags}, 1500);
    const std::string plain = Fasta("plain.fa", {"t1", "t2"}, 1500);
    const CliRun expected = Amplora({"design", "--defaults", "--no-info", written});
    const CliRun tagged = Amplora({"design", "--defaults", "--no-info", "--tags", tags, plain});
    ASSERT_EQ(expected.status, 0) << expected.err;
    ASSERT_EQ(tagged.status, 0) << tagged.err;
    // The product size range allows pairs, so this comparison has a design with products behind
    // it.
    EXPECT_TRUE(Holds(expected.out, "Length of PCR Product="));
    EXPECT_EQ(tagged.out, expected.out);
    // The untagged run differs, which shows the tags actually changed the design.
    EXPECT_NE(tagged.out, Amplora({"design", "--defaults", "--no-info", plain}).out);
}

TEST_F(DesignCommandTest, SetReadsKeysAsTheSettingsFileDoes) {
    // The settings file shown with the defaults is the starting text edited below.
    const CliRun shown = Amplora({"settings", "show", "--defaults"});
    ASSERT_EQ(shown.status, 0) << shown.err;
    std::string text = shown.out;
    // With synchronising on, a side's key sets its twin too; in a file the right side's line
    // comes last, so the file changes both.
    for (auto [from, to] :
         {std::pair{"LminTm = 55", "LminTm = 58"}, std::pair{"RminTm = 55", "RminTm = 58"},
          std::pair{"KClConcentration(M) = 0.05", "KClConcentration(M) = 0.1"},
          std::pair{"LmaxCG = 65", "LmaxCG = 60"}, std::pair{"RmaxCG = 65", "RmaxCG = 60"}}) {
        const size_t at = text.find(from);
        ASSERT_NE(at, std::string::npos) << from;
        // Only the first occurrence of each key line is replaced; ASSERT_NE above stops if a line
        // is missing.
        text.replace(at, std::string(from).size(), to);
    }
    const std::filesystem::path file = dir_ / "ampl.ini";
    std::ofstream(file, std::ios::binary) << text;

    const CliRun fromFile = Amplora({"design", "--settings", file.string(), "--example"});
    // Three --set options do what five file edits did: LminTm and LmaxCG also set their right-side
    // twins, and the key kclconcentration(m) matches KClConcentration(M) regardless of case.
    const CliRun fromSet = Amplora({"design", "--defaults", "--example", "--set", "LminTm=58",
                                    "--set", "kclconcentration(m)=0.1", "--set", "LmaxCG=60"});
    ASSERT_EQ(fromSet.status, 0) << fromSet.err;
    EXPECT_EQ(fromSet.err, "");
    EXPECT_EQ(fromSet.out, fromFile.out);
    // Differing from the defaults shows the keys changed the design, so the match above is not
    // trivial.
    EXPECT_NE(fromSet.out, Amplora({"design", "--defaults", "--example"}).out);
}

TEST_F(DesignCommandTest, SetRefusesUnknownKeysNamingTheClosest) {
    const struct {
        std::string set;
        std::string err;
    } cases[] = {
        {"LminTn=58", "unknown settings key \"LminTn\"; closest keys: LminTm"},
        {"minprimerlen=18", "closest keys: Lminprimerlen Rminprimerlen"},
        {"LminTm", "expected KEY=VALUE"},
        {"LminTm=5=8", "must be one line without \"=\""},
    };
    for (const auto& c : cases) {
        const CliRun run = Amplora({"design", "--defaults", "--example", "--set", c.set});
        EXPECT_EQ(run.status, 2) << c.set;
        EXPECT_THAT(run.err, HasSubstr(c.err)) << c.set;
        // A refused key stops the command before any design is written.
        EXPECT_EQ(run.out, "") << c.set;
    }
}

TEST_F(DesignCommandTest, SequencesWithoutPairsGetOneHintOnStderr) {
    // s1 and s2 allow only products of 30 to 40 bases, too short for any pair; s3 keeps the
    // default range.
    const std::string tight = Fasta("tight.fa", {"s1 (30-40)", "s2 (30-40)", "s3"}, 1200);
    const CliRun run = Amplora({"design", "--defaults", tight});
    ASSERT_EQ(run.status, 0) << run.err;
    // One summary line for both records, with their shared range and how to change it.
    EXPECT_EQ(run.err,
              "amplora: 2 of 3 sequences got no primer pairs; allowed product sizes 30-40 bp "
              "(change them with the title tag \"(MIN-MAX)\" or --tags \"(MIN-MAX)\")\n");
    EXPECT_TRUE(Holds(run.out, "No primer pairs found for this sequence."));
    // The hint appears only on stderr, never in the report.
    EXPECT_FALSE(Holds(run.out, "allowed product sizes"));

    const CliRun help = Amplora({"design", "--help"});
    // The design help mentions --tags, --set and the tags help command.
    for (const char* part : {"--tags", "--set", "amplora tags help"}) {
        EXPECT_TRUE(Holds(help.out, part)) << part;
    }
}

}  // namespace
}  // namespace amplora::cli
