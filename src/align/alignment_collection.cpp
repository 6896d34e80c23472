/*
 * Collects fragments from a saved alignment search report and presents them as a text list and a
 * workbook sheet. ReadCollectedFragments walks the report line by line, keeping the query name in
 * force and a count of non-empty lines after each "Similarity=" line, and hands the third such
 * line to FragmentOf. Each fragment also keeps its antisense reverse. CollectedListText and
 * AddCollectionSheet only read the resulting vector.
 */
#include "align/alignment_collection.hpp"

#include <charconv>

#include "report/line_printer.hpp"
#include "report/stamp.hpp"
#include "seq/alphabet.hpp"

namespace amplora::align {
namespace {

// Cells start in column 2 and the row check stops adding once 254 are held, so the last cell lands
// in column 255.
constexpr int kLastColumn = 255;

std::string_view Trimmed(std::string_view text) {
    const size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    const size_t last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

// The whole trimmed text must parse as a double above 0: "12" passes, while "0", "12a" and an
// empty text fail.
bool IsNumberAboveZero(std::string_view text) {
    text = Trimmed(text);
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() && value > 0;
}

// The fragment of a list-side alignment line, or an empty string when the line is not one.
std::string FragmentOf(std::string_view line) {
    // For "12  ac-gt  16" the first run of two blanks is at 2 and the last at 9, giving "acgt". A
    // line with only one such run yields nothing, because the last run then starts less than two
    // letters after the first.
    const size_t first = line.find("  ");
    if (first == std::string_view::npos || !IsNumberAboveZero(line.substr(0, first))) return {};
    const size_t last = line.rfind("  ");
    if (last < first + 2) return {};
    std::string fragment;
    for (char c : Trimmed(line.substr(first + 2, last - first - 2))) {
        if (c != '-') fragment.push_back(c);
    }
    return fragment;
}

// The name column of a record: its title from the second character up to the first blank.
std::string_view RecordName(std::string_view title) {
    // ">abc def" gives "abc"; an empty title gives an empty name.
    title.remove_prefix(title.empty() ? 0 : 1);
    return title.substr(0, title.find(' '));
}

}  // namespace

std::vector<CollectedFragment> ReadCollectedFragments(std::string_view reportText) {
    std::vector<CollectedFragment> fragments;
    std::string queryName;
    int counted = -1;  // non-empty lines since "Similarity=", -1 when not counting
    size_t start = 0;
    while (start < reportText.size()) {
        size_t end = reportText.find('\n', start);
        if (end == std::string_view::npos) end = reportText.size();
        std::string_view line = reportText.substr(start, end - start);
        start = end + 1;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.empty()) continue;
        // The name line is not skipped, so when it falls among the lines counted after
        // "Similarity=" it counts as one of them.
        if (line.find('>') != std::string_view::npos) queryName = line.substr(1);
        if (line.find("Similarity=") != std::string_view::npos) {
            counted = 0;
            continue;
        }
        // The first two non-empty lines after "Similarity=" are skipped. Counting stops at the
        // third whether or not it yields a fragment, so only the first block of each alignment is
        // read.
        if (counted < 0 || ++counted < 3) continue;
        counted = -1;
        std::string text = FragmentOf(line);
        if (text.empty()) continue;
        std::string antisense = seq::StrandConvert(text, seq::kAntiReverse);
        fragments.push_back({queryName, std::move(text), std::move(antisense)});
    }
    return fragments;
}

std::string CollectedListText(const std::vector<CollectedFragment>& fragments,
                              const report::ReportOptions& options) {
    std::string out;
    report::LinePrinter p(out);
    if (options.ShowInfo) p.Line(report::ProgramTitle()).EndLine();
    p.EndLine();
    for (const CollectedFragment& fragment : fragments) {
        p.Text(fragment.queryName).Zone().Text(fragment.antisenseReverse).EndLine();
    }
    return out;
}

void AddCollectionSheet(report::Workbook& book, const seq::SequenceTable& list,
                        const std::vector<CollectedFragment>& fragments) {
    // `list` is indexed from 1, and row r of the sheet is record r.
    report::Sheet& sheet = book.AddSheet("BLAST");
    sheet.SetFont("Courier New");
    for (int32_t r = 1; r <= list.Count(); ++r) {
        const seq::SequenceRecord& record = list[r];
        sheet.Text(r, 1, RecordName(record.Title));
        std::vector<std::string> row;
        for (const CollectedFragment& fragment : fragments) {
            if (record.Dna.find(fragment.text) == std::string::npos &&
                record.Dna.find(fragment.antisenseReverse) == std::string::npos) {
                continue;
            }
            std::string cell =
                fragment.queryName + ", " + std::to_string(fragment.text.size()) + "bp";
            bool present = false;
            // The cell text holds only the query name and length, so two fragments of one query
            // with the same length fill one cell.
            for (const std::string& held : row) present = present || held == cell;
            if (present || static_cast<int>(row.size()) + 1 >= kLastColumn) continue;
            sheet.Text(r, static_cast<int>(row.size()) + 2, cell);
            row.push_back(std::move(cell));
        }
    }
}

}  // namespace amplora::align
