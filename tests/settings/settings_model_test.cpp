/*
 * Tests the settings window model. BoxesFromSettings fills box texts from Settings, and EditBox
 * applies one typed text and returns the names of boxes whose text it rewrote. DataReady, run as
 * for OK, checks each box against its limits, writes the accepted values back and returns notes
 * when it corrected something. While synchronised, a side edit also sets the twin box and the
 * other side, and general boxes apply at once on each edit. Further cases cover the report-limit
 * check boxes, the clamp mask built from six check boxes, the pair dimer counts and
 * RestoreDefaults.
 */
#include "settings/settings_model.hpp"

#include <gtest/gtest.h>

namespace amplora::settings {
namespace {

TEST(SettingsModel, MaximalLengthBoxSetsBothSidesWhileSynchronised) {
    struct Case {
        const char* typed;
        int32_t expected;
    };
    // Below-range "5" and an empty box both give 30 for the maximal length rather than keeping the
    // default 23.
    for (const Case& c : {Case{"25", 25}, Case{"5", 30}, Case{"", 30}}) {
        Settings s = DataLoad();
        BoxTexts boxes = BoxesFromSettings(s);
        EditBox(s, boxes, "RmaxLenText", c.typed);
        EXPECT_EQ(s.rmaxprimerlen, c.expected) << c.typed;
        EXPECT_EQ(s.lmaxprimerlen, c.expected) << c.typed;
        DataReady(s, boxes);  // OK keeps the value and shows it on both tabs
        EXPECT_EQ(s.lmaxprimerlen, c.expected);
        EXPECT_EQ(boxes["LmaxLenText"], std::to_string(c.expected));
    }
}

TEST(SettingsModel, TwinBoxesFollowOnlyWhileSynchronised) {
    Settings s = DataLoad();
    BoxTexts boxes = BoxesFromSettings(s);
    // The edit returns the twin box it rewrote, and the check-box change on the right side reaches
    // lSelfDetect too.
    EXPECT_EQ(EditBox(s, boxes, "LminTmText", "58"), std::vector<std::string>{"RminTmText"});
    EXPECT_EQ(boxes["RminTmText"], "58");
    SetSideCheck(s, Side::Right, SideCheck::AutoDetect, true);
    EXPECT_EQ(s.lSelfDetect, 1);

    SetSynchronicPrimer(s, false);
    // With synchronisation off, an edit returns no other boxes and each side keeps its own values
    // through OK.
    EXPECT_TRUE(EditBox(s, boxes, "LminTmText", "60").empty());
    EditBox(s, boxes, "LmaxLenText", "26");
    SetSortType(s, Side::Left, CandidateOrder::Quality);
    DataReady(s, boxes);
    EXPECT_EQ(s.lminTm, 60);
    EXPECT_EQ(s.rminTm, 58);
    EXPECT_EQ(s.lmaxprimerlen, 26);
    EXPECT_EQ(s.rmaxprimerlen, 23);
    EXPECT_EQ(s.lSortType, CandidateOrder::Quality);
    EXPECT_EQ(s.rSortType, CandidateOrder::Position);
}

TEST(SettingsModel, OkAppliesTheLimitsOfEachBox) {
    struct Case {
        const char* box;
        const char* typed;
        const char* shown;
        bool corrected;
    };
    // Each row gives the box, the typed text, the text shown after OK and whether OK noted a
    // correction. A fallback is a fixed value per box, not always the default: "19.5" in
    // LminTmText becomes 56 while the default is 55. "abc12" is read as 12 without a note.
    const Case cases[] = {
        {"LminLenText", "11", "20", true},   {"LminLenText", "12", "12", false},
        {"LminTmText", "19.5", "56", true},  {"LminTmText", "57.5", "57.5", false},
        {"LmaxTmText", "39", "75", true},    {"LminTm10Text", "48", "35", true},
        {"LminTm10Text", "9", "35", true},   {"LmaxTm10Text", "51", "45", true},
        {"LminCGText", "9", "45", true},     {"LmaxCGText", "9", "70", true},
        {"LQualityText", "101", "50", true}, {"LComplement", "2", "7", true},
        {"lbase5", "6", "10", true},         {"lbase5", "abc12", "12", false},
    };
    for (const Case& c : cases) {
        Settings s = DataLoad();
        SetSynchronicPrimer(s, false);
        BoxTexts boxes = BoxesFromSettings(s);
        EditBox(s, boxes, c.box, c.typed);
        auto notes = DataReady(s, boxes);
        EXPECT_EQ(boxes[c.box], c.shown) << c.box << " " << c.typed;
        EXPECT_EQ(!notes.empty(), c.corrected) << c.box << " " << c.typed;
    }
}

TEST(SettingsModel, OkConcentrationRules) {
    struct Case {
        const char* primer;
        const char* kcl;
        const char* mgcl2;
        const char* nh4;
        double primerValue, kclValue, mgValue;
        const char* primerShown;
    };
    // The primer box is in nM and is stored times 1e-8, so 200 becomes 200e-8, and 250.6 keeps its
    // value but shows as 251. Negative texts lose their sign. The applied KCl also depends on the
    // NH4 box: KCl 0.05 with NH4 0.01 applies as 0.07.
    const Case cases[] = {
        {"5000", "0.05", "0.0015", "0.01", 200e-8, 0.07, 0.0015, "200"},
        {"-300", "-0.1", "2", "1.5", 300e-8, 0.1, 0.0015, "300"},
        {"0", "0", "0", "0", 200e-8, 0.05, 0.0015, "200"},
        {"250.6", "0.6", "0.003", "0.3", 250.6e-8, 0.05, 0.003, "251"},
    };
    for (const Case& c : cases) {
        Settings s = DataLoad();
        BoxTexts boxes = BoxesFromSettings(s);
        for (auto [name, text] : {std::pair{"PrimerText", c.primer},
                                  {"KClText", c.kcl},
                                  {"MgCl2Text", c.mgcl2},
                                  {"NH4Text", c.nh4}}) {
            EditBox(s, boxes, name, text);
        }
        DataReady(s, boxes);
        EXPECT_NEAR(s.conditions.PrimerConcentration, c.primerValue, 1e-12) << c.primer;
        EXPECT_NEAR(s.conditions.KClConcentration, c.kclValue, 1e-7) << c.kcl;
        EXPECT_NEAR(s.conditions.MgCl2Concentration, c.mgValue, 1e-7) << c.mgcl2;
        EXPECT_EQ(boxes["PrimerText"], c.primerShown);
    }
}

TEST(SettingsModel, GeneralBoxesApplyOnEveryChange) {
    Settings s = DataLoad();
    BoxTexts boxes = BoxesFromSettings(s);
    // General boxes take effect on each edit: a similarity of 30 becomes 85, and 120 is capped at
    // 100.
    EditBox(s, boxes, "ProcentText", "30");
    EXPECT_EQ(s.ProcentSimilar, 85);
    EditBox(s, boxes, "ProcentText", "120");
    EXPECT_EQ(s.ProcentSimilar, 100);
    // "7" is corrected to 2 in the box itself, so the box's own name is returned. "3x" loses the
    // trailing letter, and 3 is accepted.
    EXPECT_EQ(EditBox(s, boxes, "MismatchText", "7"), std::vector<std::string>{"MismatchText"});
    EXPECT_EQ(s.Mismatch5, 2);
    EXPECT_EQ(boxes["MismatchText"], "2");
    EditBox(s, boxes, "MismatchText", "3x");
    EXPECT_EQ(boxes["MismatchText"], "3");
    EXPECT_EQ(s.Mismatch5, 3);
    // The primer limit is capped at 1000.
    EditBox(s, boxes, "LimitText", "200000");
    EXPECT_EQ(s.LimitPrimers, 1000);
}

TEST(SettingsModel, ReportLimitCheckBoxes) {
    Settings s = DataLoad();
    BoxTexts boxes = BoxesFromSettings(s);
    EXPECT_EQ(boxes["LimitText"], "30");
    EXPECT_EQ(boxes["LimitCText"], "50");
    // Showing all primers sets the limit to 1000, and clearing it restores the limit from the box
    // text, 30.
    SetShowAllPrimers(s, boxes, true);
    EXPECT_EQ(s.LimitPrimers, 1000);
    SetShowAllPrimers(s, boxes, false);
    EXPECT_EQ(boxes["LimitText"], "30");
    EXPECT_EQ(s.LimitPrimers, 30);
    SetShowAllCombinations(s, boxes, true);
    EXPECT_EQ(s.LimitCPrimers, 1000);
    // Showing all combinations also sets QualitySynchron.
    EXPECT_EQ(s.QualitySynchron, 1);
}

TEST(SettingsModel, ClampMaskFromTheBoxes) {
    ClampBoxes boxes;
    // The default boxes give five triplets, and the sixth box checked yields "nnn" alone whatever
    // the others say. No checked box leaves only "<-".
    EXPECT_EQ(CGcollect(boxes), "sws wws wss ssw wsw <-");
    EXPECT_EQ(CGcollect({false, false, true, false, true, false}), "sss www sww<-");
    EXPECT_EQ(CGcollect({false, false, false, false, false, true}), "nnn<-");
    EXPECT_EQ(CGcollect({true, true, true, true, true, true}), "nnn<-");
    EXPECT_EQ(CGcollect({false, false, false, false, false, false}), "<-");

    Settings s = DataLoad();
    // Clearing OneCheck drops the first two triplets from the stored mask.
    SetClampBox(s, &ClampBoxes::OneCheck, false);
    EXPECT_EQ(s.CGclamMask, "wss ssw wsw <-");
}

TEST(SettingsModel, OkSetsThePairDimerCounts) {
    Settings s = DataLoad();
    SetSynchronicPrimer(s, false);
    BoxTexts boxes = BoxesFromSettings(s);
    // The right complement default of 7 and the left base5 default of 10 fill the other halves of
    // the averages.
    EditBox(s, boxes, "LComplement", "8");
    EditBox(s, boxes, "rbase5", "13");
    DataReady(s, boxes);
    EXPECT_EQ(s.NbDimer, 7);    // (8 + 7) / 2
    EXPECT_EQ(s.zNbDimer, 11);  // (10 + 13) / 2
}

TEST(SettingsModel, DefaultKeepsPreferencesDatasetAndAppliedConditions) {
    Settings s = DataLoad();
    s.lminQuality = 90;
    s.LPrimerReport = false;
    s.preferences.OutputFileName = "/tmp/out.txt";
    s.FileDataSet = "/tmp/data.fa";
    s.conditions.KClConcentration = 0.1;
    s.conditions.NearestNeighbourModel = 4;
    s.concentrationBoxes.KClText = "0.1";
    // RestoreDefaults resets side values, report switches, the model number and the box texts, but
    // keeps the output path, the data set file and the applied KCl.
    RestoreDefaults(s);
    EXPECT_EQ(s.lminQuality, 70);
    EXPECT_TRUE(s.LPrimerReport);
    EXPECT_EQ(s.preferences.OutputFileName, "/tmp/out.txt");
    EXPECT_EQ(s.FileDataSet, "/tmp/data.fa");
    EXPECT_EQ(s.conditions.KClConcentration, 0.1);
    EXPECT_EQ(s.conditions.NearestNeighbourModel, 0);
    EXPECT_EQ(s.concentrationBoxes.KClText, "0.05");
}

}  // namespace
}  // namespace amplora::settings
