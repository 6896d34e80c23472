/*
 * Checks OrderList, which writes one CR LF-ended line per table record in table order. Each line
 * has the title's name, the sequence, and fixed order fields.
 */
#include "app/order_export.hpp"

#include <gtest/gtest.h>

namespace amplora::app {

TEST(OrderList, OneLinePerOligoInTableOrder) {
    seq::SequenceTable table;
    table.Append({">fwd1 -npcr \r\n", "acgtacgt", ""});
    // A record with an empty title and sequence still gets a line, with both fields empty.
    table.Append({"> \r\n", "", ""});
    table.Append({">rev1 \r\n", "ttgca", ""});
    EXPECT_EQ(OrderList(table, seq::MoleculeType::DnaRna),
              "fwd1 -npcr, acgtacgt, DNA, RPC, 0.01 \xC2\xB5mol, Unmodified, Unmodified, Solid\r\n"
              ", , DNA, RPC, 0.01 \xC2\xB5mol, Unmodified, Unmodified, Solid\r\n"
              "rev1, ttgca, DNA, RPC, 0.01 \xC2\xB5mol, Unmodified, Unmodified, Solid\r\n");
}

TEST(OrderList, ProteinModeListsTheProteinText) {
    seq::SequenceTable table;
    table.Append({">p1 \r\n", "acgt", "mkwv"});
    // In protein mode the third record field is listed instead of the DNA.
    EXPECT_EQ(OrderList(table, seq::MoleculeType::Protein),
              "p1, mkwv, DNA, RPC, 0.01 \xC2\xB5mol, Unmodified, Unmodified, Solid\r\n");
}

TEST(OrderList, EmptyTableGivesNothing) {
    EXPECT_EQ(OrderList(seq::SequenceTable(), seq::MoleculeType::DnaRna), "");
}

}  // namespace amplora::app
