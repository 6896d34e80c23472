#include "oligo/prefix_melting_temperature.hpp"

#include <gtest/gtest.h>

#include <string>

#include "oligo/melting_temperature.hpp"

namespace amplora::oligo {
namespace {

// Every model, asked for beginnings in a jumbled order (longer, shorter, past the end), gives
// exactly MeltingTemperature of that beginning, bit for bit.
TEST(PrefixMeltingTemperature, EqualsTheTmOfEachBeginning) {
    std::string text;
    uint32_t state = 7;
    for (int i = 0; i < 3000; ++i) {
        state = state * 1664525u + 1013904223u;
        text += "acgtacgtacgtnriA"[state >> 28];
    }
    const size_t lengths[] = {25, 2000, 1, 0, 26, 3000, 5000, 1999, 2, 700};
    for (int model = 0; model <= 8; ++model) {
        ReactionConditions conditions{static_cast<uint8_t>(model), 3.5e-6, 0.07, 0.002};
        PrefixMeltingTemperature prefix(text, conditions);
        for (size_t length : lengths) {
            float expected = MeltingTemperature(text.substr(0, length), conditions);
            EXPECT_EQ(prefix.Of(length), expected) << "model " << model << ", length " << length;
        }
    }
}

}  // namespace
}  // namespace amplora::oligo
