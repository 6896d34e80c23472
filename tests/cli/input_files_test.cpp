// Sequence files read as what they are: compressed files decompressed, binary files refused,
// real files of EMBOSS and any2fasta read with every record.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/cli_run.hpp"
#include "support/golden.hpp"

namespace amplora::cli {
namespace {

using amplora::testing::Amplora;
using amplora::testing::CliRun;

std::string Fixture(const std::string& name) {
    return std::string(AMPLORA_SOURCE_DIR) + "/tests/fixtures/input/" + name;
}

std::string Bytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// A file of the test's own, removed at the end.
struct TempFile {
    explicit TempFile(const std::string& name, const std::string& bytes)
        : path(::testing::TempDir() + std::to_string(getpid()) + "_" + name) {
        std::ofstream(path, std::ios::binary) << bytes;
    }
    ~TempFile() { std::remove(path.c_str()); }
    std::string path;
};

const std::vector<std::string> kCompressed = {"records.fa.gz", "records.fa.bgz", "records.fa.xz",
                                              "records.fa.bz2", "records.fa.zst"};

// The same records, compressed five ways (gzip of two members, bgzip, xz, bzip2, zstd), give the
// interpretation of the plain file, whether named, piped in or loaded to memory; the names
// of the files play no part.
TEST(CompressedInput, ReadsAsThePlainFile) {
    const std::string plain = Fixture("compressed/records.fa");
    const CliRun expected = Amplora({"interpret", plain});
    ASSERT_EQ(expected.status, 0);
    ASSERT_NE(expected.out.find("records\t2\n"), std::string::npos) << expected.out;
    const CliRun expectedLoaded = Amplora({"interpret", "--load-to-memory", plain});
    for (const std::string& name : kCompressed) {
        const std::string path = Fixture("compressed/" + name);
        const TempFile renamed(name + ".txt", Bytes(path));
        for (const auto& args : std::vector<std::vector<std::string>>{
                 {"interpret", path}, {"interpret", renamed.path}, {"interpret", "-"}}) {
            const CliRun r = Amplora(args, Bytes(path));
            EXPECT_EQ(r.status, 0) << name;
            EXPECT_EQ(r.out, expected.out) << name << " " << args.back();
            EXPECT_EQ(r.err, "") << name;
        }
        const CliRun loaded = Amplora({"interpret", "--load-to-memory", path});
        EXPECT_EQ(loaded.out, expectedLoaded.out) << name;
        const CliRun loadedStdin = Amplora({"interpret", "--load-to-memory", "-"}, Bytes(path));
        EXPECT_EQ(loadedStdin.out, expectedLoaded.out) << name;
    }
}

// A cut or damaged compressed file ends the run with one line naming it, and no table.
TEST(CompressedInput, CutOrCorruptStreamsEndTheRun) {
    for (const std::string& name : kCompressed) {
        const std::string bytes = Bytes(Fixture("compressed/" + name));
        std::string corrupt = bytes;
        for (size_t i = 20; i < 60; ++i) corrupt[i] = static_cast<char>(corrupt[i] ^ 0x5a);
        const std::string kind = name.substr(name.rfind('.') + 1);
        const std::string what = kind == "bgz"   ? "gzip"
                                 : kind == "gz"  ? "gzip"
                                 : kind == "bz2" ? "bzip2"
                                 : kind == "zst" ? "zstd"
                                                 : "xz";
        const struct {
            std::string label;
            std::string bytes;
            std::string problem;
        } cases[] = {
            {"cut", bytes.substr(0, bytes.size() / 2), "the " + what + " data end too early"},
            {"corrupt", corrupt, "the " + what + " data are corrupt"},
        };
        for (const auto& c : cases) {
            const TempFile file(c.label + "_" + name, c.bytes);
            for (const auto& args : std::vector<std::vector<std::string>>{
                     {"interpret", file.path}, {"interpret", "--load-to-memory", file.path}}) {
                const CliRun r = Amplora(args);
                EXPECT_EQ(r.status, 1) << c.label << " " << name;
                EXPECT_EQ(r.out, "") << c.label << " " << name;
                EXPECT_EQ(r.err, "amplora: cannot read " + file.path + ": " + c.problem + "\n")
                    << c.label << " " << name;
            }
            const CliRun piped = Amplora({"interpret"}, c.bytes);
            EXPECT_EQ(piped.status, 1);
            EXPECT_EQ(piped.err, "amplora: cannot read the standard input: " + c.problem + "\n");
        }
    }
}

// A file with NUL bytes, or mostly of other control bytes, is no sequence text, whatever its
// name; text in Latin-1 or UTF-8 is.
TEST(BinaryInput, IsRefusedWhateverItsName) {
    std::string controls;
    for (int i = 0; i < 300; ++i) controls += static_cast<char>(1 + i % 8);
    const struct {
        std::string name;
        std::string bytes;
        bool refused;
    } cases[] = {
        {"nul.fa", ">a\nacgt\n" + std::string(1, '\0') + "acgt\n", true},
        {"controls.fa", ">a\n" + controls, true},
        {"latin1.fa", ">caf\xe9\nacgt\n", false},
        {"utf8.fa", ">caf\xc3\xa9\nacgt\n", false},
        {"x.gz", std::string("\x1f\x8b", 2) + "not gzip at all", true},
    };
    for (const auto& c : cases) {
        const TempFile file(c.name, c.bytes);
        for (const auto& args : std::vector<std::vector<std::string>>{
                 {"interpret", file.path}, {"interpret", "--load-to-memory", file.path}}) {
            const CliRun r = Amplora(args);
            EXPECT_EQ(r.status, c.refused ? 1 : 0) << c.name;
            if (c.refused && c.name != "x.gz") {
                EXPECT_EQ(r.err, "amplora: " + file.path + " is not a sequence text file\n");
            }
        }
    }
    const CliRun piped = Amplora({"interpret"}, std::string("\0\0\0", 3));
    EXPECT_EQ(piped.status, 1);
    EXPECT_EQ(piped.err, "amplora: the standard input is not a sequence text file\n");
}

struct Interpreted {
    std::string format;
    std::vector<std::string> names;
    std::vector<long> lengths;
};

Interpreted Interpret(const std::string& path) {
    const CliRun r = Amplora({"interpret", path});
    EXPECT_EQ(r.status, 0) << path << r.err;
    Interpreted result;
    std::istringstream lines(r.out);
    for (std::string line; std::getline(lines, line);) {
        std::vector<std::string> fields;
        std::istringstream cells(line);
        for (std::string cell; std::getline(cells, cell, '\t');) fields.push_back(cell);
        if (fields.size() == 2 && fields[0] == "format") result.format = fields[1];
        if (fields.size() == 4) {
            result.names.push_back(fields[1]);
            result.lengths.push_back(std::stol(fields[2]));
        }
    }
    return result;
}

// Real files as EMBOSS and ENA write them: every record, each as long as `seqret` reads it.
TEST(RealFiles, MsfAndEmblReadWithEveryRecord) {
    const struct {
        std::string file;
        std::string format;
        std::vector<std::string> names;
        std::vector<long> lengths;
    } cases[] = {
        {"emboss_dna.msf", "5", {"msfm1", "msfm2", "msfm3"}, {120, 120, 120}},
        {"emboss_globins.msf",
         "5",
         {"hbb_human", "hbb_horse", "hba_human", "hba_horse", "myg_phyca", "glb5_petma",
          "lgb2_luplu"},
         {164, 164, 164, 164, 164, 164, 164}},
        {"emboss_opsd.msf", "5", {"opsd_human", "opsd_xenla"}, {354, 354}},
        {"emboss_dna.embl",
         "6",
         {"fastam1 fasta format dna sequence f30001", "fastam2 fasta format dna sequence f30002",
          "fastam3 fasta format dna sequence f30003"},
         {120, 116, 120}},
        {"any2fasta_test.embl",
         "6",
         {"k02675 plasmid pwm5 (mini-plasmid derivative of chimeric r/ent plasmid pcg86 from "
          "e.coli) basic replicon repfiia/repfic region.",
          "l02679 plasmid pwm7 (mini-plasmid derivative of chimeric r/ent plasmid pcg86)"},
         {569, 569}},
    };
    for (const auto& c : cases) {
        const Interpreted r = Interpret(Fixture(c.file));
        EXPECT_EQ(r.format, c.format) << c.file;
        EXPECT_EQ(r.names, c.names) << c.file;
        EXPECT_EQ(r.lengths, c.lengths) << c.file;
    }
}

// any2fasta's GenBank file of 75 records, whose translations hold "msf" (Met-Ser-Phe), is
// GenBank: 75 records of the lengths `seqret` reads (4,594,734 bases in all).
TEST(RealFiles, GenBankWithMsfInItsTranslations) {
    const std::string path = "/usr/share/doc/any2fasta/examples/test.gbk.gz";
    if (!std::filesystem::exists(path)) GTEST_SKIP() << "any2fasta-examples is not installed";
    const Interpreted r = Interpret(path);
    EXPECT_EQ(r.format, "2");
    ASSERT_EQ(r.lengths.size(), 75u);
    long total = 0;
    for (long length : r.lengths) total += length;
    EXPECT_EQ(total, 4594734);
    EXPECT_EQ(*std::min_element(r.lengths.begin(), r.lengths.end()), 543);
    EXPECT_EQ(*std::max_element(r.lengths.begin(), r.lengths.end()), 557243);
}

}  // namespace
}  // namespace amplora::cli
