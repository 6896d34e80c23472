/*
 * Tests molecular beacon design: the panel's parameter corrections, the "-mb" region tag in
 * titles, where each probe lies according to its name, the rejection of low-complexity text and
 * strong 3' ends, native hairpins, and the report, XML and primer-status outputs. Every design
 * goes through Design, which wraps one titled sequence in a table and calls RunBeaconDesign with a
 * NullProgress.
 */
#include "tools/beacon_design.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "tools/beacon_report.hpp"
#include "tools/insilico_fixture.hpp"

namespace amplora::tools {
namespace {

using testing::Anti;
using testing::RandomBases;

BeaconResult Design(const std::string& title, const std::string& dna,
                    BeaconParameters parameters = {}) {
    seq::SequenceTable table;
    table.Append({title, dna, ""});
    base::NullProgress progress;
    return RunBeaconDesign(table, parameters, {}, progress);
}

// Each case gives the entered Tm, length and stem, the values CorrectBeacon should leave in place,
// and how many corrections it reports. For example, Tm 20 with length 5 has both values corrected,
// to 58 and 20, which counts as 2.
TEST(BeaconDesign, PanelCorrections) {
    struct Case {
        float tm;
        int32_t length;
        std::string stem;
        float tmUsed;
        int32_t lengthUsed;
        std::string stemUsed;
        size_t corrections;
    } cases[] = {
        {58, 20, "cgctgc", 58, 20, "cgctgc", 0},
        {90, 20, "cgctgc", 58, 20, "cgctgc", 1},
        {20, 5, "cgctgc", 58, 20, "cgctgc", 2},
        {58, 15, "cgc", 45, 15, "cgc", 1},  // a short probe lowers a Tm above 50
        {48, 15, "cgc", 48, 15, "cgc", 0},
        {58, 20, "CG-C1T", 58, 20, "cgct", 1},
    };
    for (const Case& c : cases) {
        BeaconParameters p;
        p.TmBeacon = c.tm;
        p.BeconLength = c.length;
        p.BeconStem = c.stem;
        // CorrectBeacon edits p in place; the size of the list it returns is the number of
        // corrections.
        EXPECT_EQ(CorrectBeacon(p).size(), c.corrections) << c.tm << " " << c.length;
        EXPECT_EQ(p.TmBeacon, c.tmUsed);
        EXPECT_EQ(p.BeconLength, c.lengthUsed);
        EXPECT_EQ(p.BeconStem, c.stemUsed);
    }
    // Loop search gets the three-base stem; otherwise the six-base stem, which is also the stem
    // the panel cases keep.
    EXPECT_EQ(StemForLoopSearch(true), "cgc");
    EXPECT_EQ(StemForLoopSearch(false), "cgctgc");
}

// A probe shorter than 18 lowers a Tm above 50 to exactly its length + 30: at 16 bases a probe
// of 45.96 °C misses 46 and one of 46.03 °C reaches it. A Tm given as 46 keeps the usual
// allowance of 0.1, which lets the first probe in.
TEST(BeaconDesign, ShortProbeMinimalTmIsLengthPlus30) {
    BeaconParameters shortProbe;
    shortProbe.BeconLength = 16;
    // Reports whether the whole 16-base text became the forward probe 1F1_16. The title has no
    // region tag, so the whole text is searched.
    const auto designed = [&](const std::string& probe, float tm) {
        BeaconParameters p = shortProbe;
        p.TmBeacon = tm;
        const BeaconResult result = Design(">p \r\n", probe, p);
        const auto& b = result.sequences.at(0).beacons;
        return std::any_of(b.begin(), b.end(),
                           [](const BeaconRecord& x) { return x.name == "1F1_16"; });
    };
    const std::string below = "tacacatccgttttca";  // Tm 45.96
    const std::string above = "cttccaagttttaggc";  // Tm 46.03
    EXPECT_FALSE(designed(below, 58));
    EXPECT_TRUE(designed(above, 58));
    EXPECT_TRUE(designed(below, 46));
}

// BeaconRegion reads "-mb<first>-<last>" from the title and checks it against a length of 500. A
// range past the end, a lone number or a negative start falls back to 1..500, while a reversed
// range such as 300-100 is kept as given.
TEST(BeaconDesign, RegionTag) {
    struct Case {
        const char* title;
        int32_t first;
        int32_t last;
    } cases[] = {
        {">s \r\n", 1, 500},          {">s -mb100-300 \r\n", 100, 300},
        {">s -mb0-900 \r\n", 1, 500}, {">s -mb100 \r\n", 1, 500},
        {">s -mb-5 \r\n", 1, 500},    {">s -mb300-100 \r\n", 300, 100},
    };
    for (const Case& c : cases) {
        const Region r = BeaconRegion(c.title, 500);
        EXPECT_EQ(r.first, c.first) << c.title;
        EXPECT_EQ(r.last, c.last) << c.title;
    }
}

// The probe of a beacon named "<n>F<a>_<b>" is the sequence's a..b; of "<n>R<a>_<b>" the
// reverse complement of b..a. Probes lie within the "-mb" region.
void ExpectProbesWhereNamed(const std::string& dna, const SequenceBeacons& s, int32_t first,
                            int32_t last) {
    for (const BeaconRecord& b : s.beacons) {
        char strand = 0;
        int32_t a = 0;
        int32_t z = 0;
        // All names start with 1, the number of the only sequence. sscanf must fill all three
        // fields, or the name is malformed.
        ASSERT_EQ(std::sscanf(b.name.c_str(), "1%c%d_%d", &strand, &a, &z), 3) << b.name;
        // The probe is the beacon's text without a stem of stemLength bases at each end.
        const std::string probe =
            b.sequence.substr(static_cast<size_t>(b.stemLength),
                              b.sequence.size() - 2 * static_cast<size_t>(b.stemLength));
        if (strand == 'F') {
            // With default parameters probes are 20 bases long, so a forward name's second number
            // is its first plus 19.
            EXPECT_EQ(probe, dna.substr(static_cast<size_t>(a - 1), 20)) << b.name;
            EXPECT_EQ(z, a + 19);
        } else {
            ASSERT_EQ(strand, 'R');
            // Reverse names count down: a is the higher position, and z is the lower one, where
            // the 20-base stretch starts.
            EXPECT_EQ(probe, Anti(dna.substr(static_cast<size_t>(z - 1), 20))) << b.name;
            EXPECT_EQ(a, z + 19);
        }
        EXPECT_GE(std::min(a, z), first) << b.name;
        EXPECT_LE(std::max(a, z), last) << b.name;
    }
}

TEST(BeaconDesign, ProbesLieWhereTheirNamesSay) {
    // Seed 41 gives 400 bases on which the default design finds probes on both strands.
    const std::string dna = RandomBases(400, 41);
    const BeaconResult whole = Design(">s \r\n", dna);
    const auto& all = whole.sequences.at(0).beacons;
    ASSERT_FALSE(all.empty());
    EXPECT_TRUE(std::any_of(all.begin(), all.end(),
                            [](const BeaconRecord& b) { return b.name[1] == 'R'; }));
    ExpectProbesWhereNamed(dna, whole.sequences[0], 1, 400);
    const BeaconResult region = Design(">s -mb101-250 \r\n", dna);
    ASSERT_FALSE(region.sequences.at(0).beacons.empty());
    // The 101..250 region must give fewer beacons than the whole text, which shows that the tag
    // narrows the search.
    EXPECT_LT(region.sequences[0].beacons.size(), all.size());
    ExpectProbesWhereNamed(dna, region.sequences[0], 101, 250);
    for (const BeaconRecord& b : all) {
        // 57.9 leaves the 0.1 allowance below the default Tm of 58.
        EXPECT_GE(b.probeTm, 57.9f);
        EXPECT_GT(b.quality, 0);
    }
}

TEST(BeaconDesign, LowComplexityAndStrongThreePrimeEnds) {
    // A run of a single base yields no probe at all.
    EXPECT_TRUE(Design(">a \r\n", std::string(200, 'a')).sequences.at(0).beacons.empty());
    // One probe of 20 bases per strand; a 3'-terminal 10-mer with a Tm of 55.7 fails it.
    BeaconParameters p;
    // Both 20-mers below share their first ten bases, so only the GC-rich last ten can tell them
    // apart. Tm 40 sets a low limit for the probe Tm.
    p.TmBeacon = 40;
    const auto named = [&](const std::string& dna, const std::string& name) {
        const BeaconResult result = Design(">p \r\n", dna, p);
        const auto& b = result.sequences.at(0).beacons;
        return std::any_of(b.begin(), b.end(),
                           [&](const BeaconRecord& x) { return x.name == name; });
    };
    EXPECT_TRUE(named("ttgcaggtcaatcgatgcat", "1F1_20"));
    EXPECT_FALSE(named("ttgcaggtcagcggcccgcg", "1F1_20"));
}

TEST(BeaconDesign, NativeHairpin) {
    // A stem of 8 bases around a loop of 24: the hairpin's stretch from the stem's first base
    // to its reverse copy's last.
    const std::string stem = "gacctgcg";
    const std::string loop = "ttaacagtgaatcatcagtaaact";
    // The stem and its reverse complement pair across the loop. Sixty random bases on each side
    // keep the hairpin away from the ends.
    const std::string dna = RandomBases(60, 42) + stem + loop + Anti(stem) + RandomBases(60, 43);
    BeaconParameters p;
    p.LoopSearch = true;
    p.BeaconRun = false;
    // Loop search takes the three-base stem that StemForLoopSearch gives it.
    p.BeconStem = StemForLoopSearch(true);
    p.TmBeacon = 40;
    const BeaconResult result = Design(">h \r\n", dna, p);
    const auto& natives = result.sequences.at(0).natives;
    ASSERT_FALSE(natives.empty());
    const auto found = std::find_if(natives.begin(), natives.end(), [&](const NativeBeacon& b) {
        return b.sequence.find(stem + loop + Anti(stem)) != std::string::npos;
    });
    ASSERT_NE(found, natives.end());
    // The stretch between the stems lies where the name says.
    int32_t first = 0;
    int32_t last = 0;
    // first..last is the 1-based stretch from the stem's first base to the last base of its
    // reverse copy.
    ASSERT_EQ(std::sscanf(found->name.c_str(), "1F%d_%d", &first, &last), 2) << found->name;
    // The reported native sequence is that stretch with CGC before it and GCG after it: the
    // loop-search stem and its reverse complement.
    EXPECT_EQ(
        "CGC" + dna.substr(static_cast<size_t>(first - 1), static_cast<size_t>(last - first + 1)) +
            "GCG",
        found->sequence);
    std::ostringstream out;
    WriteBeaconReport(out, result);
    EXPECT_THAT(out.str(), ::testing::HasSubstr("Native molecular beacon was finding ="));
}

TEST(BeaconDesign, XmlParses) {
    // The title holds & and quotes, which the XML must escape. The sequence id keeps only the
    // title's first word.
    const BeaconResult result = Design(">lambda phage & \"x\" \r\n", RandomBases(300, 44));
    std::ostringstream xml;
    WriteBeaconXml(xml, result);
    EXPECT_THAT(xml.str(), ::testing::HasSubstr("<sequence id=\"lambda\">"));
    // Python's minidom parses the file, and the exit status is 0 only if at least one beacon
    // element is present. This needs python3 on the PATH.
    const std::string path = ::testing::TempDir() + "beacons.xml";
    std::ofstream(path) << xml.str();
    const std::string command =
        "python3 -c 'import sys, xml.dom.minidom as m; d = m.parse(sys.argv[1]); "
        "sys.exit(0 if d.getElementsByTagName(\"beacon\") else 1)' " +
        path;
    EXPECT_EQ(std::system(command.c_str()), 0);
    std::remove(path.c_str());
}

TEST(BeaconDesign, PrimerListStatus) {
    // With no primers the status shows a count of 0. One primer shows its name and length, 20 nt
    // here. Two or more show only the count.
    EXPECT_EQ(BeaconPrimerStatus({}), "Pre-designed primer list: 0");
    EXPECT_EQ(BeaconPrimerStatus({{">t7 \r\n", "taatacgactcactataggg"}}), "Primer: t7 - 20nt");
    EXPECT_EQ(BeaconPrimerStatus({{">a \r\n", "acgt"}, {">b \r\n", "acgt"}}),
              "Pre-designed primer list: 2");
}

}  // namespace
}  // namespace amplora::tools
