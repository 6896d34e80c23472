#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "design/design_report.hpp"
#include "design/design_report_fixture.hpp"

namespace amplora::design {
namespace {

std::string ReportOnThreads(const DesignResult& result, int32_t threads) {
    std::ostringstream out;
    report::ReportOptions options;
    options.ShowInfo = false;
    WriteDesignReport(out, result, options, threads);
    return out.str();
}

// Sections formatted on worker threads are joined in sequence order: the report is the one a
// single thread writes, whatever the number of threads and sequences.
TEST(DesignReportThreadsTest, SameTextForAnyThreadCount) {
    DesignResult result = testing::SmallDesignResult();
    const SequenceDesign first = result.Sequences.front();
    for (int i = 0; i < 12; ++i) {
        SequenceDesign copy = first;
        copy.SequenceIndex = i + 2;
        copy.Title = ">seq" + std::to_string(i + 2) + " \r\n";
        if (i % 3 == 0) copy.Combinations.clear();
        result.Sequences.push_back(copy);
    }
    result.SequenceCount = static_cast<int32_t>(result.Sequences.size());
    const std::string single = ReportOnThreads(result, 1);
    ASSERT_NE(single.find(">seq13 "), std::string::npos);
    for (int32_t threads : {0, 2, 3, 16}) {
        EXPECT_EQ(ReportOnThreads(result, threads), single) << threads << " threads";
    }
    std::ostringstream plain;
    report::ReportOptions options;
    options.ShowInfo = false;
    WriteDesignReport(plain, result, options);
    EXPECT_EQ(plain.str(), single);
}

}  // namespace
}  // namespace amplora::design
