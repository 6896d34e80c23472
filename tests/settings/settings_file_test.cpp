/*
 * Checks the text format that SaveOptionsText writes and ReadSettingsText reads: a general section
 * followed by left and right sections, CRLF line ends and keys prefixed by L or R. Most cases
 * build a file from the defaults and replace one line with DefaultsWith. They read it into fresh
 * defaults and compare one field, so each case isolates one key. Other cases cover the
 * concentration boxes that only ApplyAsOk turns into values, and files too short or garbled to
 * read. They also cover SaveOptionsRun writing to disk and the error text it gives when it cannot.
 */
#include "settings/settings_file.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "settings/settings_model.hpp"

namespace amplora::settings {
namespace {

// Returns the lines of one side section, each key prefixed by x ("L" or "R"), with the default
// values in the writer's order and spacing, including the two blanks before the quality.
std::string SideBlock(const std::string& x) {
    return x + "AutoDetection = 0\r\n" + x + "DimerTest = 1\r\n" + x + "CopyTest = 1\r\n" + x +
           "minprimerlen = 20\r\n" + x + "maxprimerlen = 23\r\n" + x + "minTm = 55\r\n" + x +
           "maxTm = 70\r\n" + x + "minTm10 = 34\r\n" + x + "maxTm10 = 48\r\n" + x +
           "minCG = 45\r\n" + x + "maxCG = 65\r\n" + x + "minQuality =  70\r\n" + x +
           "SortType = 2\r\n" + x + "DimerAlingmentKmer = 7\r\n" + x +
           "DimerAlingmentInside = 10\r\n" + x + "Overlapping = 1\r\n" + x +
           "PrimersReport = 1\r\n";
}

TEST(SettingsFile, DefaultsAreWrittenInTheFileFormat) {
    Settings s = DataLoad();
    s.preferences.OutputFileName = "/tmp/temp.txt";
    // Only the right section ends with the clamp mask line, whose value is the stored mask
    // followed by a closing "<".
    std::string expected =
        "[General Primers Parameters]\r\n"
        "OutputFileName = /tmp/temp.txt\r\n"
        "SynchronizingParameters = 1\r\n"
        "MismatchAt3'End = 2\r\n"
        "PercentSimilarity = 80\r\n"
        "LimitPrimersReport = 30\r\n"
        "LimitCombinations = 50\r\n"
        "KClConcentration(M) = 0.05\r\n"
        "MgCl2Concentration(M) = 0.0015\r\n"
        "PrimerConcentration(nM) = 200\r\n"
        "NearestNeighbourModel = 0\r\n"
        "\r\n"
        "[Left Primers Parameters]\r\n" +
        SideBlock("L") + "\r\n[Right Primers Parameters]\r\n" + SideBlock("R") +
        "CGclamMask =sws wws wss ssw wsw <-<\r\n";
    EXPECT_EQ(SaveOptionsText(s), expected);
}

// Non-default values survive a save and a read (whole numbers, as the fixed widths allow).
TEST(SettingsFile, SavedSettingsReadBackUnchanged) {
    // Each changed field is saved and read back. Both Settings are then saved again and compared
    // as text, which checks every field the file holds at once.
    Settings saved = DataLoad();
    saved.SynchronicPrimer = 0;
    saved.preferences.OutputFileName = "/home/user/out.txt";
    saved.Mismatch5 = 1;
    saved.ProcentSimilar = 90;
    saved.LimitPrimers = 120;
    saved.LimitCPrimers = 7;
    saved.conditions.NearestNeighbourModel = 4;
    saved.lminprimerlen = 18;
    saved.rmaxprimerlen = 27;
    saved.lminTm = 52;
    saved.rmaxTm = 72;
    saved.lminTm10 = 30;
    saved.rmaxTm10 = 44;
    saved.lminCG = 40;
    saved.rmaxCG = 60;
    saved.rminQuality = 85;
    saved.lSortType = CandidateOrder::Tm10;
    saved.rSelfDetect = 1;
    saved.LCopyTest = 0;
    saved.rDimerTest = 0;
    saved.lnAl = 6;
    saved.rnb5 = 12;
    saved.lOverlapping = false;
    saved.RPrimerReport = false;
    saved.CGclamMask = "wss sss <-";

    Settings read = DataLoad();
    ReadSettingsText(SaveOptionsText(saved), read);
    saved.CGclamMask = "wss sss ";  // the end mark stays behind in the file
    EXPECT_EQ(SaveOptionsText(read), SaveOptionsText(saved));
}

TEST(SettingsFile, ConcentrationsFillTheBoxesAndApplyOnOk) {
    Settings saved = DataLoad();
    saved.conditions.KClConcentration = 0.07;
    saved.conditions.MgCl2Concentration = 0.002;
    saved.conditions.PrimerConcentration = 500e-8;
    Settings read = DataLoad();
    // The NH4 box is given a value so the test can show that reading the file resets it to "0".
    read.concentrationBoxes.NH4Text = "0.01";
    ReadSettingsText(SaveOptionsText(saved), read);
    // Reading fills the concentration boxes but leaves the applied KCl at the default 0.05 until
    // ApplyAsOk.
    EXPECT_EQ(read.conditions.KClConcentration, 0.05);
    EXPECT_EQ(read.concentrationBoxes.KClText, "0.07");
    EXPECT_EQ(read.concentrationBoxes.NH4Text, "0");
    ApplyAsOk(read);
    EXPECT_FLOAT_EQ(read.conditions.KClConcentration, 0.07);
    EXPECT_FLOAT_EQ(read.conditions.MgCl2Concentration, 0.002);
    EXPECT_DOUBLE_EQ(read.conditions.PrimerConcentration, 500e-8);
}

// The defaults' file with one line replaced.
std::string DefaultsWith(const std::string& key, const std::string& line) {
    Settings s = DataLoad();
    // Synchronisation is written as off so that reading back does not copy the right values over
    // the left ones, which would hide a changed left line.
    s.SynchronicPrimer = 0;
    std::string text = SaveOptionsText(s);
    // Only the first match is replaced, up to but not including its CRLF, so the key must not
    // appear earlier inside another line.
    size_t at = text.find(key);
    size_t end = text.find("\r\n", at);
    return text.replace(at, end - at, line);
}

struct KeyCase {
    const char* key;
    const char* line;
    int32_t Settings::*whole;
    int32_t expected;
};

TEST(SettingsFile, ValuesOutOfRangeKeepTheSettingOrFallBack) {
    // Lminprimerlen falls back to 21, not the default 20, both above and below its range, and the
    // other out-of-range values leave the default in place. "lminquality =  62.5" shows that keys
    // match regardless of case and that the fraction is cut to 62.
    const KeyCase cases[] = {
        {"Lminprimerlen", "Lminprimerlen = 600", &Settings::lminprimerlen, 21},
        {"Lminprimerlen", "Lminprimerlen = 6", &Settings::lminprimerlen, 21},
        {"Rmaxprimerlen", "Rmaxprimerlen = 40", &Settings::rmaxprimerlen, 40},
        {"LDimerAlingmentInside", "LDimerAlingmentInside = 12", &Settings::lnb5, 12},
        {"LDimerAlingmentInside", "LDimerAlingmentInside = 30", &Settings::lnb5, 10},
        {"MismatchAt3'End", "MismatchAt3'End = 1", &Settings::Mismatch5, 1},
        {"MismatchAt3'End", "MismatchAt3'End = 4", &Settings::Mismatch5, 2},
        {"LminQuality", "LminQuality = 101", &Settings::lminQuality, 70},
        {"LminQuality", "lminquality =  62.5", &Settings::lminQuality, 62},
        {"LimitPrimersReport", "LimitPrimersReport = 1", &Settings::LimitPrimers, 30},
        {"LimitPrimersReport", "LimitPrimersReport = 50000", &Settings::LimitPrimers, 50000},
    };
    for (const auto& c : cases) {
        Settings s = DataLoad();
        ReadSettingsText(DefaultsWith(c.key, c.line), s);
        EXPECT_EQ(s.*c.whole, c.expected) << c.line;
    }
}

// The sort keys hold the order's number; a number naming no order keeps the order.
TEST(SettingsFile, SortKeysNameAnOrderOrKeepIt) {
    const struct {
        const char* line;
        CandidateOrder expected;
    } cases[] = {
        {"RSortType = 1", CandidateOrder::Quality},
        {"RSortType = 3", CandidateOrder::Tm10},
        {"RSortType = 0", CandidateOrder::Position},
        {"RSortType = 4", CandidateOrder::Position},
    };
    // The left order stays at Position in every row, which shows that a right key touches only the
    // right side.
    for (const auto& c : cases) {
        Settings s = DataLoad();
        ReadSettingsText(DefaultsWith("RSortType", c.line), s);
        EXPECT_EQ(s.rSortType, c.expected) << c.line;
        EXPECT_EQ(s.lSortType, CandidateOrder::Position) << c.line;
    }
}

TEST(SettingsFile, FixedWidthsTruncateDecimals) {
    Settings s = DataLoad();
    // "57.9" reads as 57: the fraction is cut, not rounded.
    ReadSettingsText(DefaultsWith("LminTm ", "LminTm = 57.9"), s);
    EXPECT_EQ(s.lminTm, 57);
}

TEST(SettingsFile, ReportSwitchAndMaskLines) {
    Settings s = DataLoad();
    ReadSettingsText(DefaultsWith("RPrimersReport", "RPrimersReport = 0"), s);
    EXPECT_FALSE(s.RPrimerReport);
    EXPECT_TRUE(s.LPrimerReport);

    Settings noMark = DataLoad();
    // A mask line lacking the closing "<" is ignored, and the default mask stays.
    ReadSettingsText(DefaultsWith("CGclamMask", "CGclamMask =nnn"), noMark);
    EXPECT_EQ(noMark.CGclamMask, DataLoad().CGclamMask);
}

TEST(SettingsFile, SynchronisingCopiesRightValuesToTheLeft) {
    Settings s = DataLoad();
    std::string text = DefaultsWith("SynchronizingParameters", "SynchronizingParameters = 1");
    // "RminTm = 55" is 11 characters, so exactly that text is swapped. With synchronisation on,
    // the right value of 60 is then copied to the left.
    text = text.replace(text.find("RminTm = 55"), 11, "RminTm = 60");
    ReadSettingsText(text, s);
    EXPECT_EQ(s.lminTm, 60);
    EXPECT_EQ(s.rminTm, 60);
}

TEST(SettingsFile, ShortOrGarbledFilesLeaveTheDefaults) {
    // An empty file, one under the length limit, a run of non-text bytes and a valid header
    // followed by junk each leave the defaults. This is judged by saving the result and comparing
    // it with the saved defaults.
    const std::string texts[] = {
        "",
        "Lminprimerlen = 30\r\n",  // 500 characters or fewer are ignored
        std::string(2000, '\xff'),
        "[General Primers Parameters]\r\n" + std::string(600, 'x'),
    };
    const std::string defaults = SaveOptionsText(DataLoad());
    for (const auto& text : texts) {
        Settings s = DataLoad();
        ReadSettingsText(text, s);
        EXPECT_EQ(SaveOptionsText(s), defaults);
    }
}

TEST(SettingsFile, OutputPathIsTheRestOfItsLine) {
    Settings s = DataLoad();
    // The value runs to the line end, so dots and slashes inside the path are kept.
    ReadSettingsText(DefaultsWith("OutputFileName", "OutputFileName = /data/my.results/out.html"),
                     s);
    EXPECT_EQ(s.preferences.OutputFileName, "/data/my.results/out.html");
}

TEST(SettingsFile, SaveIsAtomicAndReadable) {
    namespace fs = std::filesystem;
    fs::path dir = fs::temp_directory_path() / "amplora-settings-test" / "sub";
    // The parent folder is removed first, so the first save aims at a folder that does not exist.
    fs::remove_all(dir.parent_path());
    Settings s = DataLoad();
    s.lminprimerlen = 19;
    s.rminprimerlen = 19;
    std::string error;
    EXPECT_FALSE(SaveOptionsRun(s, dir / "ampl.ini", error));
    EXPECT_EQ(error, "cannot write " + (dir / "ampl.ini").string() + ": the folder " +
                         dir.string() + " does not exist");
    // The failed save creates no folders along the way.
    EXPECT_FALSE(fs::exists(dir.parent_path()));
    fs::create_directories(dir);
    ASSERT_TRUE(SaveOptionsRun(s, dir / "ampl.ini", error)) << error;
    // After the save, ampl.ini is the only entry in the folder.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);
    Settings read = DataLoad();
    ASSERT_TRUE(ReadSettingsFile(dir / "ampl.ini", read));
    EXPECT_EQ(read.lminprimerlen, 19);
    EXPECT_FALSE(ReadSettingsFile(dir / "missing.ini", read));
    // A path below the file ampl.ini cannot be written, and the error again starts with "cannot
    // write".
    EXPECT_FALSE(SaveOptionsRun(s, dir / "ampl.ini" / "x", error));
    EXPECT_NE(error.find("cannot write"), std::string::npos);
    fs::remove_all(dir.parent_path());
}

}  // namespace
}  // namespace amplora::settings
