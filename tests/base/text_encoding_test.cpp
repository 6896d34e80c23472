#include "base/text_encoding.hpp"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace amplora::base {
namespace {

TEST(DecodeInputText, KeepsUtf8AndReadsAnythingElseAsLatin1) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"acgt\r\n", "acgt\r\n"},
        {"5 \xC2\xB5l at 62 \xC2\xB0"
         "C",
         "5 \xC2\xB5l at 62 \xC2\xB0"
         "C"},
        {"\xEF\xBB\xBF>seq1", ">seq1"},                            // byte-order mark dropped
        {"\xB5l \xE9", "\xC2\xB5l \xC3\xA9"},                      // Latin-1 bytes
        {"\xC0\xAF", "\xC3\x80\xC2\xAF"},                          // overlong form
        {"\xED\xA0\x80", "\xC3\xAD\xC2\xA0\xC2\x80"},              // surrogate
        {"\xF4\x90\x80\x80", "\xC3\xB4\xC2\x90\xC2\x80\xC2\x80"},  // past U+10FFFF
        {"ab\xE2\x82", "ab\xC3\xA2\xC2\x82"},                      // cut-off sequence at the end
    };
    for (const auto& [in, out] : cases) EXPECT_EQ(DecodeInputText(in), out) << in;
}

}  // namespace
}  // namespace amplora::base
