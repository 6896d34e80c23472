// Runs the name filters and find/replace on arbitrary text, words and separators. The indexed
// filters are checked against a plain test of every pair; "Replace All" and "Find Next" must
// end, and box and widget positions must convert back and forth.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/find_replace.hpp"
#include "app/name_filters.hpp"
#include "seq/alphabet.hpp"
#include "seq/read_sequences.hpp"

using namespace amplora;

namespace {

// The filters as written out: every pair of records in modes 1 to 3.
std::string PlainFilter(const seq::SequenceTable& table, seq::MoleculeType type,
                        const app::NameFilterRequest& request, std::string& rebuilt) {
    const bool protein = type == seq::MoleculeType::Protein;
    // Sequences are 0-based while the table is 1-based, hence table[i + 1].
    std::vector<std::string> sequence;
    for (const auto& r : table) sequence.push_back(protein ? r.Protein : r.Dna);
    // A record counts as removed once its sequence is empty, so a record read with no letters is
    // skipped from the start.
    auto removed = [&](int i) { return sequence[static_cast<size_t>(i)].empty(); };
    auto remove = [&](int i) {
        // Without RemoveItem nothing is cleared, so in the pair modes a record can be written once
        // for each later match.
        if (request.RemoveItem) sequence[static_cast<size_t>(i)].clear();
    };
    std::string report;
    auto write = [&](int i) {
        report += table[i + 1].Title + sequence[static_cast<size_t>(i)] + "\r\n";
    };
    const app::NameFilterMode mode = app::ChooseNameFilterMode(request);
    const int n = table.Count();
    if (mode == app::NameFilterMode::AllWords || mode == app::NameFilterMode::AnyWord) {
        const auto words = app::SearchWords(request.SqlText, request.Separator);
        for (int i = 0; i < n; ++i) {
            if (removed(i)) continue;
            int hits = 0;
            // Empty words never count as hits, so in AllWords mode a list holding an empty word
            // matches nothing: words {"ab", ""} give at most 1 hit of 2.
            for (const auto& w : words)
                hits += !w.empty() && table[i + 1].Title.find(w) != std::string::npos;
            const bool all = hits == static_cast<int>(words.size());
            if (mode == app::NameFilterMode::AllWords ? all : hits > 0) {
                write(i);
                remove(i);
            }
        }
    } else if (mode != app::NameFilterMode::None) {
        // Each pair i < j is tested once. On a match the earlier record is written and the later
        // one removed, so with RemoveItem the first of each group survives.
        for (int i = 0; i < n - 1; ++i) {
            for (int j = i + 1; j < n; ++j) {
                if (removed(i) || removed(j)) continue;
                const auto& si = sequence[static_cast<size_t>(i)];
                const auto& sj = sequence[static_cast<size_t>(j)];
                const bool title = table[i + 1].Title == table[j + 1].Title;
                bool same = false;
                if (mode == app::NameFilterMode::SameTitle) same = title;
                if (mode == app::NameFilterMode::SameTitleOrSequence) same = title || si == sj;
                if (mode == app::NameFilterMode::SameSequence) {
                    // For DNA, a sequence whose StrandConvert with kAntiReverse equals the other
                    // one also counts as the same.
                    same =
                        si == sj || (!protein && seq::StrandConvert(sj, seq::kAntiReverse) == si);
                }
                if (same) {
                    write(i);
                    remove(j);
                }
            }
        }
    }
    for (int i = 0; i < n; ++i) {
        // Each kept record is rebuilt as a space, CR LF, its title and its sequence.
        if (!removed(i)) rebuilt += " \r\n" + table[i + 1].Title + sequence[static_cast<size_t>(i)];
    }
    return report;
}

void CheckFilters(const std::string& box, const app::NameFilterRequest& base) {
    seq::SequenceTable table(64);
    int32_t format = 0;
    seq::ReadSequences(box, table, format);
    report::ReportOptions options;
    options.ShowInfo = false;
    base::NullProgress progress;
    for (auto type : {seq::MoleculeType::DnaRna, seq::MoleculeType::Protein}) {
        // In the variant number, odd means RemoveItem and below 4 enables SqlText. Bit 1 sets
        // ANDOption, and from 4 on it also sets NameExactly. From 8 on, SeqExactly is set. For
        // example, variant 7 removes and uses AND with exact names but no sequence exactness.
        for (int variant = 0; variant < 12; ++variant) {
            app::NameFilterRequest request = base;
            request.RemoveItem = variant % 2 == 1;
            request.SqlTextEnabled = variant < 4;
            request.ANDOption = variant / 2 % 2 == 1;
            request.NameExactly = variant >= 4 && variant / 2 % 2 == 1;
            request.SeqExactly = variant >= 8;
            if (!app::HasWork(request)) continue;
            app::NameFilterResult result =
                app::RunNameFilter(table, type, request, options, progress);
            std::string rebuilt;
            if (result.Report != PlainFilter(table, type, request, rebuilt)) std::abort();
            // The rebuilt box is compared only when records are removed.
            if (request.RemoveItem && result.RebuiltBox != rebuilt) std::abort();
        }
    }
}

void CheckFind(const std::string& box, const std::string& what, const std::string& with) {
    app::ReplaceAllResult all = app::ReplaceAllNoCase(box, what, with);
    int32_t matches = 0;
    // Counts matches the plain way. Positions are 1-based and 0 means none is left. Each search
    // resumes just past the last match, so overlapping hits are not counted.
    for (int32_t at = app::FindNoCase(box, what, 1); at != 0;
         at = app::FindNoCase(box, what, at + static_cast<int32_t>(what.size()))) {
        ++matches;
    }
    // Each replacement changes the length by the difference: a 10-byte box with two "ab" replaced
    // by "x" must become 8 bytes.
    if (all.count != matches ||
        all.text.size() != box.size() + matches * (with.size() - what.size())) {
        std::abort();
    }
    app::FindReplace find;
    find.SetFindWhat(what);
    find.SetReplaceWith(with);
    std::string text = box;
    int32_t start = 1;
    int32_t length = 0;
    // An empty find text ends at once, without stepping.
    bool ended = what.empty();
    // Replays "Replace" as the widget would. A replacement is spliced in at its 1-based position
    // and becomes the selection. After 2n + 4 steps without an end, the search is taken as
    // endless.
    for (size_t step = 0; !ended && step < 2 * box.size() + 4; ++step) {
        app::FindStep next = find.Replace(text, start, length);
        if (next.kind == app::FindStep::Kind::Replace) {
            text.replace(static_cast<size_t>(next.position - 1), static_cast<size_t>(next.length),
                         next.replacement);
            start = next.position;
            length = static_cast<int32_t>(next.replacement.size());
        } else if (next.kind == app::FindStep::Kind::Select) {
            start = next.position;
            length = next.length;
        } else {
            ended = true;
        }
    }
    if (!ended) std::abort();
    // Every box offset, the end included, must map to a widget position that maps back to itself.
    for (int32_t offset = 0; offset <= static_cast<int32_t>(box.size()); ++offset) {
        const int32_t widget = app::WidgetPosition(box, offset);
        if (app::WidgetPosition(box, app::BoxOffset(box, widget)) != widget) std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Fields separated by NUL bytes: box text, search words, separator, find text, replacement.
    std::vector<std::string> fields(5);
    size_t field = 0;
    for (size_t i = 0; i < size; ++i) {
        // Only the first four NULs separate fields; later ones stay as bytes of the replacement.
        // For example, "a\0b" gives box "a", words "b" and the other fields empty.
        if (data[i] == 0 && field + 1 < fields.size()) {
            ++field;
        } else {
            fields[field] += static_cast<char>(data[i]);
        }
    }
    app::NameFilterRequest request;
    request.SqlText = fields[1];
    request.Separator = fields[2];
    CheckFilters(fields[0], request);
    CheckFind(fields[0], fields[3], fields[4]);
    return 0;
}
