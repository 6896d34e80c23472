#include "settings/side_parameter_rules.hpp"

#include <gtest/gtest.h>

#include "settings/settings_file.hpp"
#include "settings/settings_model.hpp"
#include "settings/side_settings.hpp"

namespace amplora::settings {
namespace {

// One typed value of a left parameter through each of its readers.
float ThroughWindow(const char* box, const char* typed, float SideParameters::*field) {
    Settings s = DataLoad();
    SetSynchronicPrimer(s, false);
    BoxTexts boxes = BoxesFromSettings(s);
    EditBox(s, boxes, box, typed);
    DataReady(s, boxes);
    return GetSide(s, Side::Left).*field;
}

float ThroughFile(const char* key, const char* value, float SideParameters::*field) {
    Settings s = DataLoad();
    SetSynchronicPrimer(s, false);
    EXPECT_TRUE(ReadSettingsKey(key, value, s)) << key;
    return GetSide(s, Side::Left).*field;
}

float ThroughTag(const std::string& tag, float SideSettings::*field) {
    const std::string title = ">seq1 " + tag + " \r\n";
    return MakeSideDesign(DataLoad(), 1, title, std::string(400, 'a'), Side::Left, false).settings.*
           field;
}

// The readers of a parameter put different values in place of the same value out of range,
// each as its column of the rule says, and take what they accept as it is.
TEST(SideParameterRules, EachReaderAppliesItsOwnColumn) {
    using P = SideParameters;
    using S = SideSettings;
    const struct {
        const char* box;
        const char* key;
        const char* tag;
        float P::*field;
        float S::*scanField;
        const char* value;
        float byWindow, byFile, byTag;
    } cases[] = {
        // The 3'-end Tm: default 34; OK falls back to 35, the file to 36; a tag below 6 is
        // ignored.
        {"LminTm10Text", "LminTm10", "-lmntm10=", &P::minTm10, &S::MinTm10, "5", 35, 36, 34},
        {"LminTm10Text", "LminTm10", "-lmntm10=", &P::minTm10, &S::MinTm10, "48", 35, 36, 48},
        {"LminTm10Text", "LminTm10", "-lmntm10=", &P::minTm10, &S::MinTm10, "30", 30, 30, 30},
        {"LmaxTm10Text", "LmaxTm10", "-lmxtm10=", &P::maxTm10, &S::MaxTm10, "51", 45, 47, 51},
        {"LminTmText", "LminTm", "-lmntm=", &P::minTm, &S::MinTm, "19", 56, 55, 19},
        {"LmaxTmText", "LmaxTm", "-lmxtm=", &P::maxTm, &S::MaxTm, "80", 80, 75, 80},
        {"LmaxCGText", "LmaxCG", "-lmxcg=", &P::maxCG, &S::MaxCG, "81", 81, 65, 65},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ThroughWindow(c.box, c.value, c.field), c.byWindow) << c.box << " " << c.value;
        EXPECT_EQ(ThroughFile(c.key, c.value, c.field), c.byFile) << c.key << " " << c.value;
        EXPECT_EQ(ThroughTag(c.tag + std::string(c.value), c.scanField), c.byTag)
            << c.tag << c.value;
    }
}

}  // namespace
}  // namespace amplora::settings
