#pragma once
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "align/alignment_search.hpp"
#include "align/list_text.hpp"
#include "align/local_align.hpp"
#include "report/line_printer.hpp"

namespace amplora::align {

// What every query of one search shares: the joined list, its prepared form and the
// corrected settings.
struct SearchContext {
    const ListText& list;
    const PreparedText& prepared;
    seq::MoleculeType molecule;
    AlignVariant variant;
    const SearchSettings& settings;
};

// The alignments of one query in each orientation (Direct, AntiSense, Reverse, AntiSense
// Reverse; empty when not ticked), side 1 always the list, and the query texts the report
// shows under the Reverse headings.
struct QueryAlignments {
    std::vector<AlignRecord> blocks[4];
    std::string shownText[4];
};

// Runs the engine for every ticked orientation of `query` with minimal length `minLength`.
QueryAlignments AlignQuery(const SearchContext& search, const seq::SequenceRecord& query,
                           int32_t minLength);

// Writes the search report's query sections one after the other (the last list title written
// carries over from one query to the next) and collects the stretches to capitalise.
class SearchReportWriter {
  public:
    SearchReportWriter(const SearchContext& search, std::string& out);

    void Query(const seq::SequenceRecord& query, const QueryAlignments& alignments);

    std::vector<CapitalStretch>& Capitals() { return capitals_; }

  private:
    void Extract(const AlignRecord& record, std::set<int32_t>& extracted);
    void Alignment(const AlignRecord& record);

    const SearchContext& search_;
    report::LinePrinter p_;
    std::string lastTitle_;
    int64_t listBase_ = 1;  // list position of the sequence start of the last placed record
    std::vector<CapitalStretch> capitals_;
};

}  // namespace amplora::align
