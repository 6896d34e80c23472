/*
 * Runs the local alignment engine for one query in up to four orientations and writes the report
 * sections. AlignQuery returns a QueryAlignments with the list always on side 1.
 * SearchReportWriter::Query then writes, for each orientation with hits, a heading, optionally
 * each hit list record once, and the alignment blocks. It also collects the list stretches to
 * capitalise. The writer carries its last printed title and list base from call to call, so one
 * writer should write a search's queries in order.
 */
#include "align/search_report.hpp"

#include <algorithm>
#include <string_view>
#include <utility>

#include "align/alignment_blocks.hpp"
#include "report/line_printer.hpp"
#include "seq/alphabet.hpp"
#include "seq/translation.hpp"

namespace amplora::align {
namespace {

using report::LinePrinter;

constexpr std::string_view kRule = "__________________________________";

struct Orientation {
    // A pointer to the SearchSettings flag that switches this orientation on.
    bool SearchSettings::*ticked;
    const char* heading;
    bool showsQuery;  // writes the transformed query under the heading when extracting
};

// The order must match QueryText's index, kModes and the blocks/shownText arrays.
constexpr Orientation kOrientations[] = {
    {&SearchSettings::Direct, "   Direct Search", false},
    {&SearchSettings::AntiSense, "    AntiSense Search", false},
    {&SearchSettings::Reverse, "    Reverse Search", true},
    {&SearchSettings::AntiReverse, "   AntiSense Reverse Search", true},
};

std::string Reversed(std::string_view text) {
    return std::string(text.rbegin(), text.rend());
}

// The query text of orientation `index` (Direct, AntiSense, Reverse, AntiSense Reverse).
std::string QueryText(const seq::SequenceRecord& query, seq::MoleculeType molecule, int index) {
    // Proteins have no strand: indices 2 and 3 both give the reversed letters, and index 1
    // strand-converts the protein text and translates it.
    if (molecule == seq::MoleculeType::Protein) {
        switch (index) {
            case 0:
                return query.Protein;
            case 1:
                return seq::TranslateDNA(seq::StrandConvert(query.Protein, seq::kAntiSense));
            default:
                return Reversed(query.Protein);
        }
    }
    static constexpr seq::StrandMode kModes[] = {seq::kDirect, seq::kAntiSense, seq::kReverse,
                                                 seq::kAntiReverse};
    return seq::StrandConvert(query.Dna, kModes[index]);
}

// Counts the letters without gaps; "ac-g" gives 3.
int64_t Letters(std::string_view row) {
    return static_cast<int64_t>(row.size()) - std::count(row.begin(), row.end(), '-');
}

// A title line without its line end.
std::string_view TitleLine(std::string_view title) {
    while (!title.empty() && (title.back() == '\n' || title.back() == '\r')) title.remove_suffix(1);
    return title;
}

// Only one trailing blank is removed.
std::string_view WithoutTrailingBlank(std::string_view line) {
    if (!line.empty() && line.back() == ' ') line.remove_suffix(1);
    return line;
}

// The table is indexed by the record number that RecordAt returns.
const seq::SequenceRecord& Entry(const SearchContext& search, int32_t r) {
    return search.list.Table()[r];
}

}  // namespace

QueryAlignments AlignQuery(const SearchContext& search, const seq::SequenceRecord& query,
                           int32_t minLength) {
    const SearchSettings& s = search.settings;
    QueryAlignments result;
    for (int index = 0; index < 4; ++index) {
        const Orientation& o = kOrientations[index];
        if (!(s.*o.ticked)) continue;
        std::string text = QueryText(query, search.molecule, index);
        std::vector<AlignRecord>& records = result.blocks[index];
        LocalAlignVariant(search.variant, minLength, text, search.prepared, s.fSize, s.wSize,
                          s.SimilarText, s.gSize, records);
        // Side 1 is the longer text: a query not shorter than the list came back on side 1.
        if (text.size() >= search.list.Text().size()) {
            // Swapping starts and texts puts the list on side 1 for every record. Extract and
            // Alignment rely on this when they map Start1 back to a list record.
            for (AlignRecord& record : records) {
                std::swap(record.Start1, record.Start2);
                std::swap(record.Seq1, record.Seq2);
            }
        }
        // Text is kept only for the Reverse orientations, with Extract ticked and at least one
        // hit; it is moved because it is not read again.
        if (o.showsQuery && s.ShowSeq && !records.empty())
            result.shownText[index] = std::move(text);
    }
    return result;
}

SearchReportWriter::SearchReportWriter(const SearchContext& search, std::string& out)
    : search_(search), p_(out) {}

void SearchReportWriter::Query(const seq::SequenceRecord& query,
                               const QueryAlignments& alignments) {
    const SearchSettings& s = search_.settings;
    p_.EndLine();
    // The query header is its title followed by its DNA length.
    p_.Text(query.Title).Number(static_cast<int64_t>(query.Dna.size())).EndLine();
    if (s.ShowSeq) p_.Line(query.Dna);
    p_.EndLine();
    for (int index = 0; index < 4; ++index) {
        const std::vector<AlignRecord>& records = alignments.blocks[index];
        if (records.empty()) continue;
        const Orientation& o = kOrientations[index];
        p_.Line(kRule).Line(o.heading).Line(kRule).EndLine();
        if (o.showsQuery && s.ShowSeq) {
            p_.Text(query.Title).Text(alignments.shownText[index]).EndLine();
        }
        // The set is rebuilt for each orientation, so a record hit under two orientations is
        // extracted under both.
        std::set<int32_t> extracted;
        int64_t total = 0;
        for (const AlignRecord& record : records) {
            if (s.ShowSeq) Extract(record, extracted);
            // The total includes records that fall in no list record (r = 0).
            total += record.Length;
            if (s.AlignCheck) Alignment(record);
        }
        p_.Text("Total Alignment Length: ").Number(total).Text("bp").EndLine();
    }
}

void SearchReportWriter::Extract(const AlignRecord& record, std::set<int32_t>& extracted) {
    const int32_t r = search_.list.RecordAt(record.Start1);
    // Record 0 is skipped, and a failed insert means the record was already written under this
    // orientation.
    if (r == 0 || !extracted.insert(r).second) return;
    const seq::SequenceRecord& entry = Entry(search_, r);
    p_.EndLine();
    p_.Line(WithoutTrailingBlank(TitleLine(entry.Title)));
    p_.Line(search_.molecule == seq::MoleculeType::Protein ? entry.Protein : entry.Dna);
    p_.EndLine();
}

void SearchReportWriter::Alignment(const AlignRecord& record) {
    p_.EndLine();
    const int32_t r = search_.list.RecordAt(record.Start1);
    // A stretch is recorded for every alignment, even when r is 0. It holds the list start and the
    // letter count of the list side without gaps.
    capitals_.push_back({record.Start1, Letters(record.Seq1)});
    if (r != 0) {
        const std::string_view title = TitleLine(Entry(search_, r).Title);
        // The title prints only when it changes. lastTitle_ persists across queries, so
        // consecutive hits on one record share a single title line.
        if (title != lastTitle_) {
            p_.Line(title);
            lastTitle_ = title;
        }
        // When r is 0, listBase_ keeps its earlier value. Example: SequenceStart 1001 and Start1
        // 1050 give list position 50 in the blocks.
        listBase_ = search_.list.SequenceStart(r);
    }
    // Query positions start at Start2 as given; list positions are 1-based within the hit
    // sequence.
    WriteAlignmentBlocks(p_, record, true, {record.Start2}, {record.Start1 - listBase_ + 1},
                         search_.settings.OutputWidth);
}

}  // namespace amplora::align
