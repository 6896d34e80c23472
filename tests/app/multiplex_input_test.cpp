/*
 * Checks that MultiplexOptionsFor takes the set limit from the panel's GrSimText box, the dimer
 * minimums from the settings, and the remaining flags from the caller's choices.
 */
#include "app/multiplex_input.hpp"

#include <gtest/gtest.h>

namespace amplora::app {
namespace {

TEST(MultiplexOptionsFor, SetLimitComesFromTheBoxAndDimerCountsFromTheSettings) {
    const struct {
        const char* box;
        int32_t limit;
    } cases[] = {{"100", 99}, {"101", 100}, {"3", 2}, {"2", 99}, {"1002", 99}, {"abc", 99}};
    settings::Settings settings = settings::DataLoad();
    // lnAl becomes end3Min and lnb5 becomes internalMin.
    settings.lnAl = 5;
    settings.lnb5 = 12;
    design::MultiplexOptions choices;
    choices.reportSets = true;
    choices.sizeControl = false;
    for (const auto& c : cases) {
        design::PcrPanel panel;
        panel.mode = design::PanelMode::Multiplex;
        panel.GrSimText = c.box;
        const design::MultiplexOptions options = MultiplexOptionsFor(panel, settings, choices);
        EXPECT_EQ(options.setLimit, c.limit) << c.box;
        EXPECT_EQ(options.end3Min, 5);
        EXPECT_EQ(options.internalMin, 12);
        EXPECT_TRUE(options.reportSets);
        EXPECT_FALSE(options.sizeControl);
    }
}

}  // namespace
}  // namespace amplora::app
