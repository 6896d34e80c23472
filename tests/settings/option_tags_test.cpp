/*
 * Checks how MakeSideDesign reads option tags from a FASTA title line into one side's settings,
 * region, fixed primer and switches. Each case starts from the DataLoad defaults over a 1000-base
 * sequence. Tags with an l or r prefix apply to that side only and win over the common form, and
 * values out of range give a fallback instead. ReadProductSizeRange, ReadReportTags and
 * ComLineLoad are checked for the product range, the report switches and the tag string written
 * from settings. The last case reads that string back as tags, which ties the writer to the
 * reader.
 */
#include "settings/option_tags.hpp"

#include <gtest/gtest.h>

#include "settings/settings_model.hpp"
#include "settings/side_settings.hpp"

namespace amplora::settings {
namespace {

// 250 repeats of "acgt" give exactly 1000 bases, so a region covering the whole sequence reads 1
// to 1000 in the cases below.
const std::string kDna1000 = [] {
    std::string dna;
    for (int i = 0; i < 250; ++i) dna += "acgt";
    return dna;
}();

SideDesign Design(const std::string& tags, Side side, bool inverse = false,
                  const std::string& dna = kDna1000) {
    // The title ends in a blank before CRLF because a value tag is read only when a blank follows
    // it, as the end of ValueTagsAndTheirRanges shows.
    return MakeSideDesign(DataLoad(), 1, ">seq1 " + tags + " \r\n", dna, side, inverse);
}

TEST(OptionTags, ValueTagsAndTheirRanges) {
    struct Case {
        const char* tags;
        Side side;
        float SideSettings::*field;
        float expected;
    };
    // Each row names the checked SideSettings member through a pointer to member, so one loop
    // covers every tag. The side matters: "-lmntm=61" binds only the left side, while the common
    // "-mntm=62" fills the right, and "-rmxcg=70" leaves the left at 65.
    const Case cases[] = {
        {"-mntm=90", Side::Left, &SideSettings::MinTm, 55},  // out of range
        {"-mntm=60", Side::Left, &SideSettings::MinTm, 60},
        {"-mntm=55.5", Side::Left, &SideSettings::MinTm, 55},  // reads 555
        {"-lmntm=61 -mntm=62", Side::Left, &SideSettings::MinTm, 61},
        {"-lmntm=61 -mntm=62", Side::Right, &SideSettings::MinTm, 62},
        {"-mxtm10=6", Side::Right, &SideSettings::MaxTm10, 6},
        {"-mncg=5", Side::Right, &SideSettings::MinCG, 45},
        {"-rmxcg=70", Side::Right, &SideSettings::MaxCG, 70},
        {"-rmxcg=70", Side::Left, &SideSettings::MaxCG, 65},
        {"-mntm=60", Side::Left, &SideSettings::MinTm, 60},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Design(c.tags, c.side).settings.*c.field, c.expected) << c.tags;
    }
    // A value tag with no blank after it is ignored.
    SideDesign d = MakeSideDesign(DataLoad(), 1, ">seq1 -mntm=60", kDna1000, Side::Left, false);
    EXPECT_EQ(d.settings.MinTm, 55);
}

TEST(OptionTags, QualityLengthAndLimit) {
    EXPECT_EQ(Design("-q=0", Side::Left).settings.MinQuality, 70);
    EXPECT_EQ(Design("-q=120", Side::Left).settings.MinQuality, 120);
    EXPECT_EQ(Design("-q=120", Side::Right).settings.MinQuality, 70);
    // "-mnpl=10" gives 15, which is neither the typed value nor the default 20 that ComLineLoad
    // writes.
    EXPECT_EQ(Design("-mnpl=10", Side::Left).settings.MinLength, 15);
    // A maximum of 25 below the minimum of 30 becomes 31, one above the minimum.
    SideDesign d = Design("-mnpl=30 -mxpl=25", Side::Right);
    EXPECT_EQ(d.settings.MinLength, 30);
    EXPECT_EQ(d.settings.MaxLength, 31);
    EXPECT_EQ(Design("-np=0", Side::Left).settings.Limit, 30);
    EXPECT_EQ(Design("-np=999", Side::Left).settings.Limit, 999);
}

TEST(OptionTags, SwitchesFalseWins) {
    // A false value wins over an earlier true, and "-rad=false" cancels the common "-ad=true" on
    // the right side.
    EXPECT_FALSE(Design("-ct=true -ct=false", Side::Left).settings.CopyTest);
    EXPECT_TRUE(Design("-ad=true", Side::Right).autoDetect);
    EXPECT_FALSE(Design("-ad=true -rad=false", Side::Right).autoDetect);
    EXPECT_FALSE(Design("-op=false", Side::Left).settings.Overlap);

    Settings noOverlap = DataLoad();
    // With overlapping switched off in the settings, "-op=true" in the title cannot turn it back
    // on.
    noOverlap.lOverlapping = false;
    SideDesign d = MakeSideDesign(noOverlap, 1, ">s -op=true \r\n", kDna1000, Side::Left, false);
    EXPECT_FALSE(d.settings.Overlap);

    // "-ipcr" after "-npcr" selects inverse PCR, and "-npcr" alone turns an inverse call back to
    // standard.
    EXPECT_TRUE(Design("-npcr -ipcr", Side::Left).inverse);
    EXPECT_FALSE(Design("-npcr", Side::Left, true).inverse);
    // A clamp mask is taken only up to a closing "<"; without one the tag is dropped and the
    // default mask stays.
    EXPECT_EQ(Design("-ccm=wss<", Side::Left).settings.ClampMask, "wss");
    EXPECT_EQ(Design("-ccm=wss", Side::Left).settings.ClampMask, DataLoad().CGclamMask);
}

TEST(OptionTags, Regions) {
    struct Case {
        std::string title;
        Side side;
        int32_t start, end;
        bool set;
    };
    // In each row, set tells whether a tag or a number pair chose the region rather than the
    // whole-sequence default. "-tag650-700" gives a left region reaching 300 bases back from 650
    // (350 to 650), cut at 1 for 100, and a right region from 700 to the end. Bare number pairs go
    // first to the left side, then to the right, and a single pair serves the right side too. A
    // parenthesised pair is the product size, not a position.
    const Case cases[] = {
        {">s -pd200-e \r\n", Side::Left, 800, 1000, true},
        {">s -lpd100-300 -pd5-50 \r\n", Side::Left, 100, 300, true},
        {">s -lpd100-300 -pd5-50 \r\n", Side::Right, 5, 50, true},
        {">s -pd100 \r\n", Side::Left, 1, 1000, false},  // no separator: ignored
        {">s -tag650-700 \r\n", Side::Left, 350, 650, true},
        {">s -tag650-700 \r\n", Side::Right, 700, 1000, true},
        {">s -tag100-200 \r\n", Side::Left, 1, 100, true},
        {">s -all \r\n", Side::Right, 1, 1000, true},
        {">s 100 300 800 1000 \r\n", Side::Left, 100, 300, true},
        {">s 100 300 800 1000 \r\n", Side::Right, 800, 1000, true},
        {">s 100 300 \r\n", Side::Right, 100, 300, true},
        {">s (400-500) 120 330 \r\n", Side::Left, 120, 330, true},
        // Numbers that are no stretch of the sequence are not positions.
        {">HS11286 500000 bases \r\n", Side::Left, 1, 1000, false},
        {">HS11286 500000 bases \r\n", Side::Right, 1, 1000, false},
        {">s 300 100 \r\n", Side::Left, 1, 1000, false},
        {">s 1200 1300 \r\n", Side::Right, 1, 1000, false},
        {">s 900 1300 \r\n", Side::Right, 900, 1300, true},
        {">s -op=false \r\n", Side::Left, 1, 1000, false},
    };
    for (const Case& c : cases) {
        SideDesign d = MakeSideDesign(DataLoad(), 1, c.title, kDna1000, c.side, false);
        EXPECT_EQ(d.region.start, c.start) << c.title;
        EXPECT_EQ(d.region.end, c.end) << c.title;
        EXPECT_EQ(d.region.set, c.set) << c.title;
    }
}

TEST(OptionTags, FixedPrimerAndSnp) {
    // Dashes and the digit are dropped from the fixed primer's letters, and a fixed primer marks
    // the region as set.
    SideDesign fixed = Design("-fp=acgt-acgt1ccgga -np=5", Side::Left);
    EXPECT_EQ(fixed.fixedPrimer, "acgtacgtccgga");
    EXPECT_EQ(fixed.settings.Limit, 5);
    EXPECT_TRUE(fixed.region.set);
    // The primer's letters are blanked before later tags are read.
    EXPECT_EQ(Design("-fp=aaaaaaaaaa-q=90 -q=80", Side::Left).settings.MinQuality, 80);
    // Here the letters left after the dashes and the digit give no fixed primer.
    EXPECT_TRUE(Design("-fp=ac-gt-ac-gt-9 ", Side::Left).fixedPrimer.empty());

    // The "gcgc" motif sits at bases 101 to 104. So the left region ends at 104 and starts 23
    // bases earlier at 81, and the right one runs from 104 to 127. An inverse left design starts
    // at 104 like a right one.
    const std::string dna = std::string(100, 'a') + "gcgc" + std::string(100, 't');
    SideDesign left = Design("-snp=gcgc", Side::Left, false, dna);
    EXPECT_TRUE(left.settings.SnpMode);
    EXPECT_EQ(left.region.start, 104 - 23);
    EXPECT_EQ(left.region.end, 104);
    SideDesign right = Design("-snp=gcgc", Side::Right, false, dna);
    EXPECT_EQ(right.region.start, 104);
    EXPECT_EQ(right.region.end, 127);
    SideDesign inverseLeft = Design("-snp=gcgc", Side::Left, true, dna);
    EXPECT_EQ(inverseLeft.region.start, 104);
}

TEST(OptionTags, ProductSizeRange) {
    struct Case {
        const char* title;
        int32_t minimum, maximum;
    };
    // Parentheses around two numbers joined by a dash or a blank give the product range, while a
    // single number or reversed parentheses leave the defaults of 30 to 10000.
    const Case cases[] = {
        {">s (400-500) \r\n", 400, 500}, {">s (400 500) \r\n", 400, 500},  {">s \r\n", 30, 10000},
        {">s (400) \r\n", 30, 10000},    {">s )400-500( \r\n", 30, 10000},
    };
    for (const Case& c : cases) {
        ProductSizeRange r = ReadProductSizeRange(c.title);
        EXPECT_EQ(r.minimum, c.minimum) << c.title;
        EXPECT_EQ(r.maximum, c.maximum) << c.title;
    }
}

TEST(OptionTags, ReportTags) {
    Settings s = DataLoad();
    s.RPrimerReport = false;
    // The right list is off through the settings, the left list through "-lpr=false" and the
    // combinations through "-pcr=false".
    ReportTags t = ReadReportTags(s, ">s -lpr=false -pcr=false \r\n");
    EXPECT_FALSE(t.leftList);
    EXPECT_FALSE(t.rightList);
    EXPECT_FALSE(t.combinations);
    t = ReadReportTags(s, ">s -rpr=true -npc=12 \r\n");
    EXPECT_TRUE(t.rightList);
    EXPECT_EQ(t.combinationLimit, 12);
    // Here the combination limit stays at the settings' 50 rather than taking 7.
    t = ReadReportTags(s, ">s -pr=false -all -npc=7 \r\n");
    EXPECT_FALSE(t.leftList);
    EXPECT_EQ(t.combinationLimit, 50);
    // A common "-pr=true" turns on the right list that the settings switched off.
    EXPECT_TRUE(ReadReportTags(s, ">s -pr=true \r\n").rightList);
}

TEST(OptionTags, WriterOfTheDefaults) {
    // Each common tag is written with its default value, and the mask ends in its "<-", whose "<"
    // closes the mask for the tag reader.
    EXPECT_EQ(ComLineLoad(DataLoad()),
              " -mnpl=20 -mxpl=23 -np=30 -ad=false -mntm10=34 -mxtm10=48 -mntm=55 -mxtm=70"
              " -mncg=45 -mxcg=65 -q=70 -ct=true -lpr=true -rpr=true -op=true -pr=true"
              " -ccm=sws wws wss ssw wsw <-");
}

// The tag string of non-default settings, read back as tags over the defaults, gives the
// same side settings.
TEST(OptionTags, TagStringReproducesTheSettings) {
    Settings s = DataLoad();
    // Synchronisation is switched off first so that the left and right values set below can
    // differ.
    SetSynchronicPrimer(s, false);
    s.lminprimerlen = 18;
    s.rminprimerlen = 22;
    s.lmaxprimerlen = 26;
    s.rmaxprimerlen = 26;
    s.LimitPrimers = 120;
    s.rSelfDetect = 1;
    s.lminTm10 = 30;
    s.rmaxTm10 = 44;
    s.lminTm = 52;
    s.rmaxTm = 72;
    s.lminCG = 40;
    s.rmaxCG = 60;
    s.lminQuality = 80;
    s.rminQuality = 85;
    s.LCopyTest = 0;
    s.lOverlapping = false;
    s.CGclamMask = "wss sss <-";
    // ComLineLoad's string starts with a blank, so it can follow ">seq1" directly, and the
    // trailing blank lets the last tag be read.
    const std::string title = ">seq1" + ComLineLoad(s) + " \r\n";
    for (Side side : {Side::Left, Side::Right}) {
        SideDesign fromTags = MakeSideDesign(DataLoad(), 1, title, kDna1000, side, false);
        SideDesign direct = MakeSideDesign(s, 1, ">seq1 \r\n", kDna1000, side, false);
        // A mask read from a tag ends before its "<", so it lacks the record's "<-".
        EXPECT_EQ(fromTags.settings.ClampMask + "<-", s.CGclamMask);
        // The masks are made equal once checked, so that the whole-design comparison below tests
        // everything else.
        fromTags.settings.ClampMask = direct.settings.ClampMask;
        // The tags name no region, so the region stays the whole sequence and unset.
        EXPECT_EQ(fromTags.region, (DesignRegion{1, 1000, false}));
        EXPECT_EQ(fromTags, direct) << (side == Side::Left ? "left" : "right");
    }
}

}  // namespace
}  // namespace amplora::settings
