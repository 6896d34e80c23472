// The command line against bad input, failing outputs, loose numbers and help requests: for
// each, the exit status, the one stderr line and the output.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "base/thread_limit.hpp"
#include "cli/number_options.hpp"
#include "cli/run_cli.hpp"

namespace amplora::cli {
namespace {

namespace fs = std::filesystem;

struct CliRun {
    int status = 0;
    std::string out, err;
};

// Runs the command line in-process, with `input` as standard input and both output streams
// captured as strings. With `brokenOutput`, the output stream has its badbit set before the run,
// so every write to it fails from the start; this is how a standard output that cannot be written
// is simulated.
CliRun Amplora(const std::vector<std::string>& args, const std::string& input = "",
               bool brokenOutput = false) {
    std::istringstream in(input);
    std::ostringstream out, err;
    if (brokenOutput) out.setstate(std::ios::badbit);
    CliRun r;
    r.status = RunCli(args, in, out, err);
    r.out = out.str();
    r.err = err.str();
    return r;
}

// One expected run. The error and output texts are compared whole, so an extra line or a missing
// newline fails the case.
struct Case {
    std::vector<std::string> args;
    int status;
    std::string err;  // the whole error stream
    std::string out;  // the whole output
};

// Every case gets the same standard input. Because `EXPECT_*` does not stop the loop, one failing
// case does not hide the others. The joined arguments, each followed by a space, are streamed into
// each failure message to name the case that failed.
void Check(const std::vector<Case>& cases, const std::string& input = "") {
    for (const Case& c : cases) {
        std::string command;
        for (const std::string& arg : c.args) command += arg + " ";
        const CliRun r = Amplora(c.args, input);
        EXPECT_EQ(r.status, c.status) << command;
        EXPECT_EQ(r.err, c.err) << command;
        EXPECT_EQ(r.out, c.out) << command;
    }
}

// Gives each test a fresh folder under the system temp directory, named by process id. Inside it
// is the subfolder `adir`, which later tests pass where a file is expected.
class HostileInput : public ::testing::Test {
  protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("amplora_hostile_" + std::to_string(getpid()));
        // Clearing first removes anything left by an earlier process with the same id, so each
        // test starts from only `adir`.
        fs::remove_all(dir_);
        fs::create_directories(dir_ / "adir");
    }
    void TearDown() override { fs::remove_all(dir_); }
    fs::path dir_;
};

// Every subcommand that reads a path, including paths given through `--settings`, must refuse a
// directory with exit 1 and exactly one stderr line. `/dev/zero` is refused as not a regular file
// instead of being read without end.
TEST_F(HostileInput, DirectoriesAndDevicesAreRefusedWithOneLine) {
    const std::string adir = (dir_ / "adir").string();
    const std::string isDir = "amplora: cannot read " + adir + ": Is a directory\n";
    Check({
        {{"interpret", adir}, 1, isDir, ""},
        {{"interpret", "--load-to-memory", adir}, 1, isDir, ""},
        {{"names", "show", adir}, 1, isDir, ""},
        {{"seq", "clean", adir}, 1, isDir, ""},
        {{"order", adir}, 1, isDir, ""},
        {{"primers", "--defaults", adir}, 1, isDir, ""},
        {{"design", "--defaults", adir}, 1, isDir, ""},
        {{"tags", "current", "--settings", adir}, 1, isDir, ""},
        {{"tm", "acgt", "--settings", adir}, 1, isDir, ""},
        {{"interpret", "/dev/zero"}, 1, "amplora: cannot read /dev/zero: Not a regular file\n", ""},
    });
}

// A FIFO is read once its writer, started a moment after the command, has written.
TEST_F(HostileInput, AFifoWaitsForItsWriter) {
    const std::string fifo = (dir_ / "fifo").string();
    // Mode 0600 makes the pipe readable and writable only by its owner. `ASSERT_EQ` ends the test
    // if the pipe cannot be made, since nothing below could run.
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    // Both the streaming read and the `--load-to-memory` read are checked against the same pipe.
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"interpret", fifo}, {"interpret", "--load-to-memory", fifo}}) {
        // The writer sleeps 300 ms so that the command opens the FIFO first. Under POSIX, opening
        // a FIFO for reading blocks until a writer opens it. The temporary `ofstream` closes at
        // the end of its statement, which gives the reader end of file.
        std::thread writer([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            std::ofstream(fifo) << ">late\nacgtacgtacgt\n";
        });
        const CliRun r = Amplora(args);
        // Joining comes after the run returns. The run cannot end before the writer closes, and a
        // `std::thread` destroyed while still joinable calls `std::terminate`.
        writer.join();
        EXPECT_EQ(r.status, 0) << args[1];
        EXPECT_EQ(r.err, "") << args[1];
        // Finding the title `late` in the output shows that the writer's record was actually read,
        // not an empty pipe.
        EXPECT_NE(r.out.find("late"), std::string::npos) << r.out;
    }
}

TEST(TmInput, StdinLinesEndAtLfCrLfAndCr) {
    // The line ends split this input into `gatgcgatgcgatgc`, `ccgattaccgatt`, an empty line
    // (between `\r\n` and the next `\r`), and `gcgc`.
    const CliRun r = Amplora({"tm", "--defaults"}, "gatgcgatgcgatgc\rccgattaccgatt\r\n\rgcgc\n");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.err, "");
    // The same three sequences given as arguments form the reference. Equal output with exactly 3
    // newlines shows that the empty line produced no output line.
    const CliRun each = Amplora({"tm", "--defaults", "gatgcgatgcgatgc", "ccgattaccgatt", "gcgc"});
    EXPECT_EQ(r.out, each.out);
    EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 3);
}

TEST(FailedOutput, AStandardOutputThatFailsEndsWithStatusOne) {
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"design", "--defaults", "-q", "--example"},
          {"interpret", "--example"},
          {"tm", "--defaults", "acgtacgtacgt"}}) {
        const CliRun r = Amplora(args, "", true);
        EXPECT_EQ(r.status, 1) << args[0];
        // `rfind(text, 0) == 0` is a prefix test: the error must start with this text, while the
        // rest of the line is left free.
        EXPECT_EQ(r.err.rfind("amplora: cannot write the standard output", 0), 0u) << r.err;
        // Exactly one newline means the failed write is reported on one line only.
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    }
}

TEST(StrictNumbers, ValuesAreReadWholeOrRefused) {
    // `plain` is the text that `StrictNumber` must leave in its in-out argument after accepting
    // `given`.
    const struct {
        std::string given;
        std::string plain;  // empty: refused
    } cases[] = {
        {"250", "250"},      {"2.5e2", "250"}, {"+0.05", "0.05"},
        {"1E-5", "0.00001"}, {"-3", "-3"},     {"1.5e20", "150000000000000000000"},
        {"12abc", ""},       {"nan", ""},      {"inf", ""},
        {"-inf", ""},        {"1e999", ""},    {"", ""},
        {"0x10", ""},        {" 5", ""},
    };
    for (const auto& c : cases) {
        std::string text = c.given;
        // `StrictNumber` returns an empty string on success and an error text otherwise.
        const std::string error = StrictNumber(text);
        // Refusal must match the table. An empty `plain` demands a non-empty error.
        EXPECT_EQ(error.empty(), !c.plain.empty()) << c.given << ": " << error;
        if (error.empty()) {
            EXPECT_EQ(text, c.plain) << c.given;
        }
    }
}

TEST(StrictNumbers, OptionsTakeExponentsAndRefuseWhatIsNotANumber) {
    // The run with `250` is the baseline. `2.5e2` must give byte-identical output to it.
    const CliRun plain = Amplora({"tm", "--defaults", "--primer-nm", "250", "gatgcgatgcgatgc"});
    ASSERT_EQ(plain.status, 0);
    // "is not a number" and "out of the range of numbers" are separate exit-2 errors. For
    // `--threads 1e10`, the conversion error shows the plain form `10000000000` rather than the
    // exponent as typed.
    Check({
        {{"tm", "--defaults", "--primer-nm", "2.5e2", "gatgcgatgcgatgc"}, 0, "", plain.out},
        {{"tm", "--defaults", "--primer-nm", "12abc", "acgt"},
         2,
         "amplora: --primer-nm: 12abc is not a number\n",
         ""},
        {{"tm", "--defaults", "--kcl", "nan", "acgt"},
         2,
         "amplora: --kcl: nan is not a number\n",
         ""},
        {{"tm", "--defaults", "--mgcl2", "inf", "acgt"},
         2,
         "amplora: --mgcl2: inf is not a number\n",
         ""},
        {{"tm", "--defaults", "--nh4", "1e999", "acgt"},
         2,
         "amplora: --nh4: 1e999 is out of the range of numbers\n",
         ""},
        {{"design", "--example", "--threads", "1e10"},
         2,
         "amplora: Could not convert: --threads = 10000000000\n",
         ""},
        {{"oligo", "--defaults", "--similarity", "8.5e1", "gctaa"},
         0,
         "",
         Amplora({"oligo", "--defaults", "--similarity", "85", "gctaa"}).out},
    });
}

TEST(StrictNumbers, OutOfRangeBoxValuesAreCorrectedWithTheWindowsNote) {
    // The value `5e6` is accepted and the run succeeds with exactly one note line, and that note
    // shows the value in its plain form, `5000000`.
    const CliRun r = Amplora({"tm", "--defaults", "--primer-nm", "5e6", "gatgcgatgcgatgc"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    EXPECT_NE(r.err.find("5000000"), std::string::npos) << r.err;
}

TEST(Help, ShowsValueNamesDefaultsAndOnlyTheOptionsUsed) {
    const CliRun design = Amplora({"design", "--help"});
    EXPECT_EQ(design.status, 0);
    // Value names (`FILE`, `N`) and defaults after `=` must appear. The trailing space in
    // `"--multiplex-report FILE "` requires that no default be attached to that option.
    for (const char* shown :
         {"-o FILE", "--xml FILE", "--xlsx FILE", "--[no-]info=on", "--[no-]size-control=on",
          "=standard", "--mismatches N=2", "--multiplex-report FILE "}) {
        EXPECT_NE(design.out.find(shown), std::string::npos) << shown << "\n" << design.out;
    }
    // Defaults are written only in the `=value` form, never as "(default ...)".
    EXPECT_EQ(design.out.find("(default"), std::string::npos) << design.out;
    const struct {
        std::vector<std::string> args;
        std::vector<std::string> absent;
    } cases[] = {
        {{"interpret", "--help"}, {"--xml", "--settings", "--show-parameters", "--info"}},
        {{"seq", "--help"}, {"--xml", "--xlsx", "--show-parameters", "--threads"}},
        {{"design", "--help"}, {"--show-parameters", "--show-length"}},
        {{"primers", "--help"}, {"--show-parameters", "--info", "--show-length"}},
    };
    // Each subcommand's help must leave out the options it does not accept. Giving it
    // `--show-parameters` must also be a usage error (exit 2), so the help and the parser agree.
    for (const auto& c : cases) {
        const CliRun r = Amplora(c.args);
        EXPECT_EQ(r.status, 0);
        for (const std::string& option : c.absent) {
            EXPECT_EQ(r.out.find(option), std::string::npos) << c.args[0] << " offers " << option;
        }
        EXPECT_EQ(Amplora({c.args[0], "--show-parameters"}).status, 2);
    }
}

TEST(Help, VersionAndUnknownSubcommand) {
    const CliRun version = Amplora({"--version"});
    EXPECT_EQ(version.status, 0);
    // The version line must start with the program name and version and then an opening
    // parenthesis.
    EXPECT_EQ(version.out.rfind("amplora 0.1 (", 0), 0u) << version.out;
    EXPECT_EQ(version.out.back(), '\n');
    Check({
        {{"foo"}, 2, "amplora: unknown subcommand: foo (see amplora --help)\n", ""},
        {{"design", "--no-such-option"},
         2,
         "amplora: The following argument was not expected: --no-such-option\n",
         ""},
    });
}

// A run with output files: the exit status, the whole error stream, and the files that must
// keep their bytes (each holds "earlier <name>" before the run) or stay absent.
struct OutputCase {
    // The arguments and the expected error stream may contain `@`, which `Run` replaces with the
    // test folder.
    std::vector<std::string> args;
    int status;
    std::string err;
    // Files written with "earlier <name>" before the run whose bytes must be unchanged afterwards.
    std::vector<std::string> untouched;
    // Paths removed before the run that must still not exist after it.
    std::vector<std::string> absent;
};

// Adds two inputs that hold no sequences: `empty.fa`, with zero bytes, and `title_only.fa`, with a
// title but no letters.
class FaultTable : public HostileInput {
  protected:
    void SetUp() override {
        HostileInput::SetUp();
        Write("empty.fa", "");
        Write("title_only.fa", ">a title and no letters\n");
    }

    std::string Path(const std::string& name) const { return (dir_ / name).string(); }

    void Write(const std::string& name, const std::string& text) const {
        // Binary mode keeps the bytes exact. The temporary stream closes at the end of the
        // statement, so the file is complete before any run reads it.
        std::ofstream(dir_ / name, std::ios::binary) << text;
    }

    std::string Read(const std::string& name) const {
        std::ifstream in(dir_ / name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    // Runs each case with its untouched files written first; "@" in an argument or the
    // expected error stream stands for the test's folder.
    void Run(const std::vector<OutputCase>& cases) {
        // Replaces each `@` with the folder path, searching again from the start after every
        // replacement.
        auto expand = [this](std::string text) {
            for (size_t at; (at = text.find('@')) != std::string::npos;) {
                text.replace(at, 1, dir_.string());
            }
            return text;
        };
        for (const OutputCase& c : cases) {
            std::vector<std::string> args;
            std::string command;
            for (const std::string& arg : c.args) {
                args.push_back(expand(arg));
                // The failure label keeps the unexpanded `@` form, so it stays short and the same
                // on every machine.
                command += arg + " ";
            }
            // Setup happens per case, so an earlier case in the list cannot leave a file that a
            // later case relies on.
            for (const std::string& name : c.untouched) Write(name, "earlier " + name);
            for (const std::string& name : c.absent) fs::remove(dir_ / name);
            const CliRun r = Amplora(args);
            EXPECT_EQ(r.status, c.status) << command;
            EXPECT_EQ(r.err, expand(c.err)) << command;
            for (const std::string& name : c.untouched) {
                EXPECT_EQ(Read(name), "earlier " + name) << command << ": " << name;
            }
            for (const std::string& name : c.absent) {
                EXPECT_FALSE(fs::exists(dir_ / name)) << command << ": " << name;
            }
            // After each run, no file whose name contains `.tmp` may remain in the folder. That
            // is, no output the run made may be left in a temporary file.
            std::vector<std::string> left;
            for (const auto& entry : fs::directory_iterator(dir_)) {
                const std::string name = entry.path().filename().string();
                if (name.find(".tmp") != std::string::npos) left.push_back(name);
            }
            EXPECT_TRUE(left.empty()) << command << ": " << left.front();
        }
    }
};

// The macro is a string literal supplied at build time and joined to the suffix at compile time.
const std::string kFixtures = AMPLORA_SOURCE_DIR "/tests/fixtures/";

// In each case one output fails: `/dev/full` reports "No space left on device" on write, a folder
// is missing, or the path is a directory. The run must exit 1 with one line naming that path, and
// the `-o` report and any other outputs must keep their earlier bytes.
TEST_F(FaultTable, AFailingOutputLeavesEveryOtherOutputAsItWas) {
    const std::string repeats = kFixtures + "repeats_small.fa";
    const std::string list = kFixtures + "align_list.fa";
    const std::string queries = kFixtures + "align_queries.fa";
    // The `nodir` entry in the second case also checks that the missing folder is not created.
    Run({
        {{"repeats", "-q", "-o", "@/r.txt", "--xml", "/dev/full", repeats},
         1,
         "amplora: cannot write /dev/full: No space left on device\n",
         {"r.txt"},
         {}},
        {{"repeats", "-q", "-o", "@/r.txt", "--picture", "@/nodir/p.svg", repeats},
         1,
         "amplora: cannot write @/nodir/p.svg: the folder @/nodir does not exist\n",
         {"r.txt"},
         {"nodir"}},
        {{"align", "-q", "-o", "@/a.txt", "--uppercase", "@/nodir/u", "--query", queries, list},
         1,
         "amplora: cannot write @/nodir/u: the folder @/nodir does not exist\n",
         {"a.txt"},
         {}},
        {{"align", "-q", "-o", "@/a.txt", "--uppercase", "/dev/full", "--query", queries, list},
         1,
         "amplora: cannot write /dev/full: No space left on device\n",
         {"a.txt"},
         {}},
        {{"beacon", "--defaults", "-q", "-o", "@/b.txt", "--xml", "@/adir", "--example"},
         1,
         "amplora: cannot write @/adir: Is a directory\n",
         {"b.txt"},
         {}},
        {{"design", "--defaults", "-q", "-o", "@/d.txt", "--xml", "@/d.xml", "--xlsx", "/dev/full",
          "--example"},
         1,
         "amplora: cannot write /dev/full: Zip generic error ZIP_ERRNO while creating the xlsx "
         "file.\n",
         {"d.txt", "d.xml"},
         {}},
        {{"names", "filter", "x", "--remove", "--remaining", "/dev/full", "-o", "@/n.txt",
          kFixtures + "names.fa"},
         1,
         "amplora: cannot write /dev/full: No space left on device\n",
         {"n.txt"},
         {}},
    });
}

// An input with no sequences ends with exit 0 and one note, and every output path given keeps its
// earlier bytes. The `repeats` case shows that a title without letters also counts as no
// sequences.
TEST_F(FaultTable, NoSequencesIsOneNoteAndNothingWritten) {
    const std::string none = "amplora: no sequences; nothing written\n";
    const std::string empty = Path("empty.fa");
    Run({
        {{"names", "show", "-o", "@/out.txt", empty}, 0, none, {"out.txt"}, {}},
        {{"seq", "clean", "-o", "@/out.txt", empty}, 0, none, {"out.txt"}, {}},
        {{"order", "-o", "@/out.txt", empty}, 0, none, {"out.txt"}, {}},
        {{"cluster", "-o", "@/out.txt", empty}, 0, none, {"out.txt"}, {}},
        {{"similarity", "-o", "@/out.txt", empty}, 0, none, {"out.txt"}, {}},
        {{"align", "-o", "@/out.txt", "--query", kFixtures + "align_queries.fa", empty},
         0,
         none,
         {"out.txt"},
         {}},
        {{"names", "filter", "x", "--remove", "--remaining", "@/rest.fa", "-o", "@/out.txt", empty},
         0,
         none,
         {"out.txt", "rest.fa"},
         {}},
        {{"design", "--defaults", "-o", "@/out.txt", "--xlsx", "@/out.xlsx", empty},
         0,
         none,
         {"out.txt", "out.xlsx"},
         {}},
        {{"insilico", "--defaults", "--standard-primers", "-o", "@/out.txt", empty},
         0,
         none,
         {"out.txt"},
         {}},
        {{"reverse-pcr", "-o", "@/out.txt", empty}, 0, none, {"out.txt"}, {}},
        {{"beacon", "--defaults", "-o", "@/out.txt", "--xml", "@/out.xml", empty},
         0,
         none,
         {"out.txt", "out.xml"},
         {}},
        {{"primers", "--defaults", "-o", "@/out.txt", empty}, 0, none, {"out.txt"}, {}},
        {{"repeats", "-o", "@/out.txt", "--xml", "@/out.xml", "@/title_only.fa"},
         0,
         none,
         {"out.txt", "out.xml"},
         {}},
    });
}

TEST_F(FaultTable, ValuesOutOfTheirRangeAreRefusedOrCorrectedWithANote) {
    const std::string oligo = "gatgcgatgcgatgc";
    const std::string design = kFixtures + "design_small.fa";
    const std::string list = kFixtures + "cluster_list.fa";
    // The expected `--threads` correction depends on this machine, so it is computed from
    // `base::MaxWorkers()`.
    const std::string threads = std::to_string(base::MaxWorkers());
    // design_small.fa's third sequence gets no pairs with any settings.
    const std::string noPairs =
        "amplora: 1 of 3 sequences got no primer pairs; allowed product sizes 150-250 bp (change "
        "them with the title tag \"(MIN-MAX)\" or --tags \"(MIN-MAX)\")\n";
    // Usage errors exit 2, but the empty primer file in the `beacon` case exits 1. The `align`
    // case also requires that `out.xlsx` is never created.
    Run({
        // Usage errors: one line, exit 2, nothing written.
        {{"reverse-pcr", "-o", "@/out.txt", "--mismatches", "5", "--example"},
         2,
         "amplora: --mismatches: Value 5 not in range 0 to 3\n",
         {"out.txt"},
         {}},
        {{"design", "-o", "@/out.txt", "--defaults", "--set", "LminTm=abc", design},
         2,
         "amplora: --set: LminTm=abc is not a number\n",
         {"out.txt"},
         {}},
        {{"design", "-o", "@/out.txt", "--defaults", "--set", "LminTm=nan", design},
         2,
         "amplora: --set: LminTm=nan is not a number\n",
         {"out.txt"},
         {}},
        {{"align", "-o", "@/out.txt", "--xlsx", "@/out.xlsx", "--query", list, list},
         2,
         "amplora: --xlsx needs --collect REPORT (the search has no spreadsheet)\n",
         {"out.txt"},
         {"out.xlsx"}},
        {{"cluster", "-o", "@/out.txt", "--threads", "-1", list},
         2,
         "amplora: --threads: -1 is below 0\n",
         {"out.txt"},
         {}},
        {{"tm", "--defaults", "-o", "@/out.txt", "--mgcl2", "-1", oligo},
         2,
         "amplora: --mgcl2: -1 is below 0\n",
         {"out.txt"},
         {}},
        {{"beacon", "--defaults", "-o", "@/out.txt", "--primers", "@/empty.fa", "--example"},
         1,
         "amplora: @/empty.fa holds no primers\n",
         {"out.txt"},
         {}},
        // Corrections: the note names the option; the run goes on.
        {{"tm", "--defaults", "-o", "@/tm.txt", "--nh4", "0.5", oligo},
         0,
         "amplora: --kcl: 0.05 plus twice --nh4 0.5 corrected to 0.05\n",
         {},
         {}},
        {{"design", "-q", "-o", "@/out.txt", "--defaults", "--set", "LminTm=1e9", design},
         0,
         "amplora: --set LminTm: 1000000000 corrected to 55\n" + noPairs,
         {},
         {}},
        {{"cluster", "-q", "-o", "@/out.txt", "--similarity", "0", list},
         0,
         "amplora: --similarity runs with 90\n",
         {},
         {}},
        {{"cluster", "-q", "-o", "@/out.txt", "--similarity", "150", list},
         0,
         "amplora: --similarity runs with 90\n",
         {},
         {}},
        {{"cluster", "-q", "-o", "@/out.txt", "--threads", "100000", list},
         0,
         "amplora: --threads: 100000 corrected to " + threads + " (4 a core)\n",
         {},
         {}},
        {{"beacon", "--defaults", "-q", "-o", "@/out.txt", "--length", "5", "--example"},
         0,
         "amplora: --length 5 is read as 20\n",
         {},
         {}},
        {{"reverse-pcr", "-q", "-o", "@/out.txt", "--length", "5", "--example"},
         0,
         "amplora: --length 5 is read as 20\n",
         {},
         {}},
    });
}

// `--set` may be given more than once, and options placed after the input file must act as they do
// before it. Both orders must produce identical output.
TEST_F(FaultTable, SetTakesOneValuePerUse) {
    const std::string design = kFixtures + "design_small.fa";
    const CliRun before =
        Amplora({"design", "--defaults", "-q", "--set", "LminTm=50", "--set", "RminTm=50", design});
    EXPECT_EQ(before.status, 0) << before.err;
    const CliRun after =
        Amplora({"design", "--defaults", "-q", design, "--set", "LminTm=50", "--set", "RminTm=50"});
    EXPECT_EQ(after.status, 0) << after.err;
    EXPECT_EQ(before.out, after.out);
}

}  // namespace
}  // namespace amplora::cli
