#include "align/slot_table.hpp"

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "align/seed_context.hpp"

namespace amplora::align::detail {
namespace {

// Every way of building the table reads the index's positions and the words' contexts slot by
// slot, whether the contexts come by slot or by position, kept apart or beside the positions.
TEST(SlotTable, ReadsThePositionsAndContextsOfEverySlot) {
    std::mt19937 rng(4407);
    const std::string alphabet = "acgtacgtacgtn";
    std::uniform_int_distribution<size_t> pick(0, alphabet.size() - 1);
    std::string text;
    for (int i = 0; i < 3000; ++i) text.push_back(alphabet[pick(rng)]);
    const WordIndex index(text, 5);
    const auto byPosition = SeedContexts(text, 5);
    const auto bySlot = SlotContexts(index, byPosition);
    struct Case {
        const base::LargeVector<uint32_t>* contexts;
        SlotTable::Order order;
        bool sideBySide;
    };
    const Case cases[] = {
        {&bySlot, SlotTable::Order::BySlot, false},
        {&bySlot, SlotTable::Order::BySlot, true},
        {&byPosition, SlotTable::Order::ByPosition, false},
        {&byPosition, SlotTable::Order::ByPosition, true},
        {nullptr, SlotTable::Order::ByPosition, true},
    };
    const auto& positions = index.Positions();
    for (const Case& c : cases) {
        const SlotTable table(index, c.contexts, c.order, c.sideBySide);
        ASSERT_EQ(table.Size(), positions.size());
        for (uint32_t s = 0; s < table.Size(); ++s) {
            ASSERT_EQ(table.Position(s), positions[s]) << "slot " << s;
            if (c.contexts != nullptr) {
                ASSERT_EQ(table.Context(s), bySlot[s]) << "slot " << s;
            }
        }
    }
}

}  // namespace
}  // namespace amplora::align::detail
